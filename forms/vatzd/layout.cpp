// The window of the VAT-ZD (2) notification as data: 82 controls in the order of their ids.
#include "forms/vatzd/window.h"

namespace vatzd {

using namespace host::ui;

namespace {
ControlDef pr(std::string l, std::string t = {}) { return prompt(std::move(l), std::move(t)); }
}  // namespace

std::vector<ControlDef> layoutVatZD() {
    return {
        toolbar("?TOOLBAR1"),
        end(),
        sheet("?CurrentTab").at(4, 4, 452, 290),
        tab("?TabOgolne", "Ogólne"),
        pr("?PROMPTNaglowek", "ZAWIADOMIENIE VAT-ZD/KOREKTA PODATKU NALICZONEGO"),
        group("?grpWierzycielDluznik"),
        check("?bWierzyciel", "Wierzyciel (VAT-ZD)"),
        check("?bDluznik", "Dłużnik"),
        end(),
        group("?GROUPZawiadomienie", "Zawiadomienie"),
        option("?PON:Kwartal", "za:").tip("kwartał (w przypadku deklaracji kwartalnych)"),
        radio("?PON:Kwartal:Radio1", "miesiąc").value("0"),
        radio("?PON:Kwartal:Radio2", "kwartał").value("1"),
        end(),
        pr("?PROMPTRok", "Rok:"),
        pr("?PROMPTMiesiac", "Miesiąc:"),
        spin("?PON:Rok", "@n04").range(1990, 2100).tip("rok deklaracji"),
        spin("?PON:Miesiac", "@n02").range(1, 12).tip("miesiąc deklaracji"),
        button("?btnDataNaDzien", "Na dzień:"),
        spin("?PON:DataNaDzien", "@D06-B").tip("dla deklaracji zgłoszeniowych ZUS - data na dzień"),
        pr("?PROMPTWprowadzil", "Wprowadził:"),
        pr("?PROMPTZmodyfikowal", "Zmodyfikował:"),
        pr("?PROMPTZatwierdzil", "Zatwierdził"),
        pr("?PROMPTStatusEDekl", "Status e-deklaracji"),
        pr("?PROMPTNumerRef", "Numer referencyjny:"),
        pr("?PROMPTDataRej", "Data rejestracji:"),
        pr("?PROMPTDataPotw", "Data potwierdzenia:"),
        entry("?sWprowadzil", "@s30").readOnly(),
        entry("?sZmodyfikowal", "@s30").readOnly(),
        entry("?sZatwierdzil", "@s30").readOnly(),
        entry("?sStatusEDekl", "@s30").readOnly(),
        entry("?sNumerRef", "@s30").readOnly(),
        entry("?lDataRej", "@s30").readOnly(),
        entry("?lDataPotw", "@s30").readOnly(),
        dropList("?sStatus", {"Bufor", "Zaakceptowana", "Zatwierdzona", "Anulowana"}),
        pr("?PROMPTStatus", "Status:"),
        button("?PopupButton", "Do deklaracji:"),
        check("?PopupCheck").tip("Rozwija menu dostępnych opcji"),
        entry("?sDeklaracjaGlownaRodzaj", "@s20").readOnly(),
        entry("?sDeklaracjaGlownaOkres", "@s20").readOnly(),
        entry("?sDeklaracjaGlownaStatus", "@s20").readOnly(),
        option("?bKorekta", "Korekta").readOnly(),
        radio("?bKorekta:Radio1", "tak").value("1"),
        radio("?bKorekta:Radio2", "nie").value("0"),
        end(),
        end(),
        end(),
        tab("?TABWierzyciel", "Wierzyciel"),
        listBox("?qbWierzyciel"),
        pr("?VatZDTabPrompt2a", "B. DANE IDENTYFIKACYJNE WIERZYCIELA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY "),
        pr("?VatZDTabPrompt2b", "OPODATKOWANIA ORAZ PODATKU NALICZONEGO"),
        group("?GroupZDKorektaVat", "Korekta VAT"),
        button("?btnWZDKorNaDzien", "Na dzień:"),
        spin("?dZDNaDzien_Kor", "@D06-B"),
        pr("?PromptZDKorektaRejestr", "Rejestr:"),
        dropList("?RejestrWierz"),
        button("?btnWZDGenerujKorVat", "Korekta VAT"),
        end(),
        group("?GroupZDPrezentujPozycje"),
        option("?bVZDPrezentujPozycjeVZDOp"),
        radio("?bVZDPrezentujPozycjeVZDOp:Radio1", "Bieżące").value("0"),
        radio("?bVZDPrezentujPozycjeVZDOp:Radio2", "Różnicowo").value("1"),
        end(),
        check("?bVZDPrezentujPozycjeZD", "Prezentuj pozycje VAT-ZD"),
        check("?bVZDPrezentujPozycjeKoryg", "Prezentuj pozycje korygujące"),
        end(),
        button("?btnWZDNaDzien", "Na dzień:"),
        spin("?dZDNaDzien", "@D06-B"),
        button("?btnPrzelczVATZD").icon("policz20.ico").tip("Generuj pozycje"),
        button("?btnWZDDodajPlatnosc").icon("Dodaj20.ico").tip("Dodaj płatność"),
        button("?btnWZDPodgladDok").icon("lupa20.ico").tip("Podgląd dokumentu"),
        button("?btnWZDPodgladPlat").icon("lupa20.ico").tip("Podgląd płatności"),
        button("?btnWZDDelete").icon("usun20.ico").tip("Usuń"),
        check("?bWZDSuma").icon("suma20.ico"),
        group("?GroupZDPodsumowanie", "Podsumowanie"),
        pr("?PROMPTSumaVat", "VAT:"),
        pr("?PROMPTKorSumaVat", "VAT:"),
        pr("?PROMPTSumaNetto", "Netto:"),
        pr("?PROMPTKorSumaNetto", "Netto:"),
        spin("?dVZDSumaNetto", "@N-15.2").readOnly(),
        spin("?dVZDSumaVat", "@N-15.2").readOnly(),
        spin("?dVZDKorSumaNetto", "@N-15.2").readOnly(),
        spin("?dVZDKorSumaVat", "@N-15.2").readOnly(),
        end(),
        end(),
        tab("?TABDluznik", "Dłużnik"),
        end(),
        end(),
        button("?Cli_GetPrev").icon("VCRrewind20.ico").tip("Poprzednia pozycja z listy"),
        button("?Cli_GetNext").icon("VCRfastforward20.ico").tip("Następna pozycja z listy"),
        button("?Cli_Zapisz").tip("Zapisz zmiany").acceptAll(),
        button("?Cli_Anuluj").icon("ANULUJ20.ICO").tip("Anuluj"),
        check("?ReadOnlyMode").icon("zapiso20.ICO").tip("Zablokuj możliwość zapisu zmian"),
        check("?Pinezka").icon("PIN_O20.ICO").tip("Pozostaw okno na wierzchu"),
        button("?SqlButton").icon("R_Wykonaj.ico").tip("Wykonanie raportu"),
    };
}

namespace {
// The positions: the mark, the contractor, the invoice and its dates, the corrections of the base
// and of VAT, then net and VAT per rate in stacked pairs (the list rows' fields in order).
constexpr vat7::ListFormat ZdLists[] = {
    {"?qbWierzyciel",
     "10R(2)I@n-14@*10R(2)|M~Lp.~L@n-7@*[55R(2)|M~Akronim~L@s20@*55R(2)|M~Miasto~L@s30@*]|M~Podatnik~"
     "40R(2)|M~NIP~C@s13@*50R(2)|M~Nr Faktury~C@s50@*50R(2)|M~Data wystawienia~C@D17B@*49R(2)|M~Termin~C@D17B@*"
     "60R(2)|M~Korekta podst. opodatk.~C@n-21.2@*60R(2)|M~Korekta VAT~C@n-21.2@*"
     "[50R(2)|M~Netto 23%~C@n-21.2@/*60R(2)|M~Vat 23%~C@n-21.2@/*]"
     "[50R(2)|M~Netto 8%~C@n-21.2@/*60R(2)|M~Vat 8%~C@n-21.2@/*]"
     "[50R(2)|M~Netto 7%~C@n-21.2@/*60R(2)|M~Vat 7%~C@n-21.2@/*]"
     "[50R(2)|M~Netto 5%~C@n-21.2@/*60R(2)|M~Vat 5%~C@n-21.2@/*]"
     "[50R(2)|M~Netto 0~C@n-21.2@/*60R(2)|M~Netto ZW~C@n-21.2@/*60R(2)|M~Netto NP~C@n-21.2@/*]"},
};
}  // namespace

const vat7::WindowData ZdWindow{.controls = layoutVatZD, .listFormats = ZdLists, .icon = "R_Deklaracje.ico"};

}  // namespace vatzd
