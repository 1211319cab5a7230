// The parts every summary window declares the same way.
#include "forms/summary/window/controls.h"

#include <stdexcept>

namespace summary::window::uklad {

ControlDef p(std::string l, std::string t) { return prompt(std::move(l), std::move(t)); }
ControlDef ro(std::string l, std::string pic) { return entry(std::move(l), std::move(pic)).readOnly(); }

ControlDef rokDeklaracji(Long od) { return spin("?PON:Rok", "@n04").range(od, 2100).tip("rok deklaracji"); }

Kontrolki poczatekOgolnych(const std::string& okres) {
    return {
        // The sheet as the windows are designed (dialog units): the section lists take their
        // height from it.
        sheet("?CurrentTab").at(4, 4, 452, 290),
        tab("?OgolneTab", "Ogólne"),
        p("?Prompt1", okres),
        rokDeklaracji(),
        spin("?PON:Miesiac", "@n2").range(1, 12).tip("miesiąc deklaracji"),
        p("?Prompt2", "Status:"),
        dropList("?sStatus", {"Bufor", "Zaakceptowana", "Zatwierdzona", "Anulowana"}),
    };
}

Kontrolki operatorzy(std::optional<ControlDef> poZmianie) {
    Kontrolki k{p("?WprowadzilPrompt", "Wprowadził:"), ro("?sWprowadzil", "@s20"), p("?ZmodyfikowalPrompt", "Zmodyfikował:"),
                ro("?sZmodyfikowal", "@s20")};
    if (poZmianie) k.push_back(*poZmianie);
    k.push_back(p("?ZatwierdzilPrompt", "Zatwierdził:"));
    k.push_back(ro("?sZatwierdzil", "@s20"));
    return k;
}

void dolacz(Kontrolki& v, Kontrolki czesc) {
    v.insert(v.end(), std::make_move_iterator(czesc.begin()), std::make_move_iterator(czesc.end()));
}

Kontrolki pasekNarzedzi() {
    return {
        toolbar("?TOOLBAR1"),
        button("?PrintButton").icon("R_Drukuj.ico").tip("Wydruk"),
        check("?PrintPopupCheck").icon("PopupB20.ico").tip("Wybierz wydruk"),
        button("?MailButton").icon("R_Wyslij.ico").tip("Wysłanie wydruku pocztą"),
        check("?MailPopupCheck").icon("PopupB20.ico").tip("Wybierz wydruk"),
        button("?SqlButton").icon("R_Wykonaj.ico").tip("Wykonanie raportu"),
        button("?Cli_GetPrev").icon("VCRrewind20.ico").tip("Poprzednia pozycja z listy"),
        button("?Cli_GetNext").icon("VCRfastforward20.ico").tip("Następna pozycja z listy"),
        button("?HelpButton").icon("R_Pomoc.ico").tip("Pomoc"),
        end(),
    };
}

Kontrolki urzadIWysylka() {
    return {
        button("?USButton", "Urząd skarbowy"),
        entry("?sUrzad", "@s20").req(),
        p("?Prompt39", "Kod urzędu:"),
        // The office code is display only: it comes with the office picked or typed by its
        // acronym, so a declaration never holds the code of one office and the name of another.
        ro("?sKodUrzedu", "@s4"),
        p("?StatusDeklaracjiUPOPrompt", "Status e-deklaracji:"),
        ro("?sStatusUPO", "@s100"),
        p("?NumerRefUPOPrompt", "Numer referencyjny:"),
        ro("?RefId", "@s100"),
        p("?DataWyslaniaUPOPrompt", "Data rejestracji:"),
        ro("?dataWyslaniaUPO", "@s20"),
        p("?DataOdebraniaUPOPrompt", "Data potwierdzenia:"),
        ro("?dataOdebraniaUPO", "@s20"),
    };
}

Kontrolki zakladkaDanych() {
    return {end(), tab("?DaneTab", "Dane"), p("?Prompt6", "1. Identyfikator podatkowy NIP podatnika"), p("?Prompt35", "PL"),
            entry("?NIP", "@s20").req()};
}

Kontrolki zakladkaPodpisu(int n, const std::string& naglowek) {
    const auto nr = [n](int i) { return std::to_string(n + i) + ". "; };
    return {
        tab("?OswiadczenieTab", "Podpis"),
        p("?Prompt29", naglowek),
        p("?Prompt30", nr(0) + "Imię"),
        p("?Prompt31", nr(1) + "Nazwisko"),
        p("?Prompt32", nr(2) + "Telefon kontaktowy"),
        entry("?Imie", "@s30"),
        entry("?Nazwisko", "@s81"),
        entry("?TelefonKontaktowy", "@s20"),
        p("?Prompt34", nr(3) + "Data wypełnienia"),
        entry("?DataWypelnienia", "@D06-B"),
        end(),
    };
}

Kontrolki zakladkaZalacznikow() {
    return {
        tab("?TabZalaczniki", "Załączniki"),
        listBox("?ImageBrowseQueue").tip("Przegląd danych binarnych"),
        region("?SplitImage"),
        image("?ControlImage"),
        button("?ImportImage").icon("import20.ico").tip("Wczytaj z pliku"),
        button("?ExportImage").icon("export20.ico").tip("Zapisz do pliku"),
        button("?RunImage").icon("policz20.ICO").tip("Uruchom"),
        button("?InsertImage").icon("dodaj20.ico").tip("Dodaj"),
        // The arrow beside "Dodaj" that opens its menu, declared as every summary window's pane has it.
        check("?CheckImage").icon("PopupB20.ico").tip("Rozwija menu dostępnych opcji"),
        button("?ChangeImage").icon("lupa20.ico").tip("Zmień"),
        button("?DeleteImage").icon("usun20.ico").tip("Usuń"),
        region("?RegionImage"),
        end(),
    };
}

ControlDef ponizejArkusza(const std::string& l) {
    if (l == "?Cli_Zapisz") return button(l).tip("Zapisz zmiany").acceptAll();
    if (l == "?Cli_Anuluj") return button(l).icon("ANULUJ20.ICO").tip("Anuluj");
    if (l == "?PrzeliczButton") return button(l).icon("policz20.ico").tip("Przelicz deklarację");
    if (l == "?PobierzUPO") return button(l).icon("cofknt20.ico");
    if (l == "?ReadOnlyMode") return check(l).icon("zapiso20.ICO").tip("Zablokuj możliwość zapisu zmian");
    if (l == "?Pinezka") return check(l).icon("PIN_O20.ICO").tip("Pozostaw okno na wierzchu");
    throw std::logic_error("no shared control " + l);
}

}  // namespace summary::window::uklad
