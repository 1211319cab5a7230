// The window of VAT-7 (4), written out: no family window lies near it. A tool bar of print,
// e-mail, analysis and help; one sheet of four tabs in the order of the printed form (header and
// sections A-B, C, D-E.2, E.3-F); "Zapisz", "Anuluj" and the three covers. Every field's number is
// the box number of the printed form. Each section lies in its frame under its heading; each
// amount row carries its label and, per box, its number; text boxes carry one prompt with number
// and label. 304 controls: the registry hands the host 303 of them (2 to 304), the tool-bar strip
// left out. The dispatch rows are those of the open-existing life cycle (lifecycle_legacy.cpp).
#include <string>
#include <vector>

#include "forms/vat7/window/lifecycle_legacy.h"

namespace vat7 {
// Own names: the unity build joins the anonymous namespaces of neighbouring files.
namespace {
namespace okno_l4 {

namespace ui = host::ui;
using namespace zdarzenie;

constexpr const char* Kwota = "@n-21";  // signed, shown without decimals; the amount keeps its cents
constexpr const char* Tekst80 = "@s80";

std::string pole(const char* rodzaj, int n) { return std::string("?VAT7:") + rodzaj + "_" + std::to_string(n); }
std::string prompt(int n) { return "?Prompt" + std::to_string(n); }

// A text box with its prompt ("n. label").
void tekst(std::vector<ui::ControlDef>& c, int n, const char* etykieta, const char* obraz = Tekst80) {
    c.push_back(ui::prompt(prompt(n), etykieta));
    c.push_back(ui::entry(pole("Tekst", n), obraz));
}

// A row of amounts: its label, then each box after its number ("n.").
struct Wiersz {
    int netto, vat;  // vat 0: a row of one box
    const char* etykieta;
};
void wiersze(std::vector<ui::ControlDef>& c, std::initializer_list<Wiersz> w) {
    for (const auto& r : w) {
        c.push_back(ui::string("?String" + std::to_string(r.netto), r.etykieta));
        for (int n : {r.netto, r.vat}) {
            if (n == 0) continue;
            c.push_back(ui::prompt(prompt(n), std::to_string(n) + "."));
            auto s = ui::spin(pole("Liczba", n), Kwota);
            // The tax of the 0 % sales is not a box of this form: shown, never typed, stored as 0
            // (typed, it would count in box 70 while the save stores 0, and the return would not add up).
            if (n == 60 || n == 62) s.readOnly();
            c.push_back(std::move(s));
        }
    }
}

void naglowek(std::vector<ui::ControlDef>& c, const std::string& sekcja, const std::string& tekst) {
    c.push_back(ui::string("?Naglowek:" + sekcja, tekst));
}
// The frame of a section on the printed form: everything of the section lies inside it.
void ramka(std::vector<ui::ControlDef>& c, const std::string& sekcja) { c.push_back(ui::group("?Ramka:" + sekcja, "")); }
void koniec(std::vector<ui::ControlDef>& c) { c.push_back(ui::end()); }

void kolumny(std::vector<ui::ControlDef>& c, const std::string& sekcja, const char* netto, const char* vat) {
    c.push_back(ui::string("?Kolumna:" + sekcja + ":1", netto));
    c.push_back(ui::string("?Kolumna:" + sekcja + ":2", vat));
}

// A correction row of section E.2: its label, the month and year of the corrected declaration,
// the amount after its number.
void korekta(std::vector<ui::ControlDef>& c, int miesiac, const char* etykieta) {
    const int kwota = miesiac + 1;
    c.push_back(ui::string("?String" + std::to_string(miesiac), etykieta));
    c.push_back(ui::entry(pole("Tekst", miesiac), miesiac == 74 ? "@D6-" : "@d6-"));
    c.push_back(ui::prompt(prompt(kwota), std::to_string(kwota) + "."));
    c.push_back(ui::spin(pole("Liczba", kwota), Kwota));
}
void razem(std::vector<ui::ControlDef>& c, int n) {
    c.push_back(ui::string("?String" + std::to_string(n), "Razem"));
    c.push_back(ui::spin(pole("Liczba", n), Kwota));
}

constexpr const char* NaliczonyKorekta = "Korekta podatku naliczonego, związanego z zakupami opodatkowanymi";
constexpr const char* NaleznyKorekta = "Korekta podatku należnego, związanego ze sprzedażą opodatkowaną";

// Header and sections A and B: boxes 1 to 28.
void strona1(std::vector<ui::ControlDef>& c) {
    c.push_back(ui::tab("?Tab1", "&1"));
    ramka(c, "Naglowek");
    c.push_back(ui::prompt("?Prompt1", "1. Numer identyfikacyjny"));
    c.push_back(ui::entry("?VAT7:Tekst_1", "@s13"));
    // Boxes 2 and 3 of the printed form are filled by the office: their places, no fields.
    c.push_back(ui::prompt("?Prompt2", ""));
    c.push_back(ui::prompt("?Prompt3", ""));
    tekst(c, 4, "4. Miesiąc - rok", "@K##-####K");
    koniec(c);
    ramka(c, "A");
    naglowek(c, "A", "A. MIEJSCE SKŁADANIA DEKLARACJI");
    tekst(c, 5, "5. Urząd skarbowy, do którego adresowana jest deklaracja");
    koniec(c);
    ramka(c, "B");
    naglowek(c, "B", "B. DANE PODATNIKA");
    c.push_back(ui::option("?VAT7:Liczba_6", "6. Rodzaj podatnika"));
    c.push_back(ui::radio("?Option1:Radio1", "1. Podatnik nie będący osobą fizyczną").value("1"));
    c.push_back(ui::radio("?Option1:Radio2", "2. Osoba fizyczna").value("2"));
    c.push_back(ui::end());
    naglowek(c, "B.1", "B.1. DANE IDENTYFIKACYJNE / DANE PERSONALNE");
    tekst(c, 7, "7. Nazwa pełna / Nazwisko, pierwsze imię, drugie imię");
    tekst(c, 8, "8. Nazwa skrócona / Imię ojca, imię matki");
    tekst(c, 9, "9. Identyfikator REGON / Numer ew. PESEL");
    // The dates are typed as digits, day first; the picture shows the dashes.
    tekst(c, 10, "Data rozpoczęcia działalności / Data urodzenia", "@P##-##-####P");
    naglowek(c, "B.2", "B.2. ORGAN REJESTROWY");
    tekst(c, 11, "11. Nazwa organu rejestrowego");
    tekst(c, 12, "12. Nazwa rejestru");
    tekst(c, 13, "13. Data rejestracji (dzień-miesiąc-rok)", "@P##-##-####P");
    tekst(c, 14, "14. Numer w rejestrze");
    naglowek(c, "B.3", "B.3. ADRES SIEDZIBY / ADRES MIEJSCA ZAMIESZKANIA");
    tekst(c, 15, "15. Kraj");
    tekst(c, 16, "16. Województwo");
    tekst(c, 17, "17. Gmina lub dzielnica-gmina");
    tekst(c, 18, "18. Ulica");
    tekst(c, 19, "19. Numer domu");
    tekst(c, 20, "20. Numer lokalu");
    tekst(c, 21, "21. Miejscowość");
    tekst(c, 22, "22. Kod pocztowy");
    tekst(c, 23, "23. Poczta");
    tekst(c, 24, "24. Skrytka pocztowa");
    tekst(c, 25, "25. Telefon");
    tekst(c, 26, "26. Teleks");
    tekst(c, 27, "27. Faks");
    naglowek(c, "B.4", "B.4. OKRES PROWADZENIA DZIAŁALNOŚCI GOSPODARCZEJ");
    c.push_back(ui::option("?VAT7:Liczba_28",
                           "28. Liczba pełnych miesięcy jakie upłyneły od wykonania pierwszej czynności opodatkowanej"));
    c.push_back(ui::radio("?Option2:Radio1", "1. Nie więcej niż 5 miesięcy").value("1"));
    c.push_back(ui::radio("?Option2:Radio2", "2. 6 miesięcy").value("2"));
    c.push_back(ui::radio("?Option2:Radio3", "3. Powyżej 6 miesięcy").value("3"));
    c.push_back(ui::end());
    koniec(c);
    c.push_back(ui::end());
}

// A purchase section of C: its heading and columns, the fixed assets (.1) and the other
// purchases (.2), two rows each.
void zakupy(std::vector<ui::ControlDef>& c, const std::string& sekcja, const char* tytul,
            std::initializer_list<Wiersz> trwale, std::initializer_list<Wiersz> pozostale) {
    naglowek(c, sekcja, sekcja + ". " + tytul);
    kolumny(c, sekcja, "Wartość zakupu netto w zł", "Podatek naliczony w zł");
    naglowek(c, sekcja + ".1", sekcja + ".1. ZAKUPY TOWARÓW I USŁUG ZALICZANYCH U PODATNIKA DO ŚRODKÓW TRWAŁYCH");
    wiersze(c, trwale);
    naglowek(c, sekcja + ".2", sekcja + ".2. POZOSTAŁE ZAKUPY");
    wiersze(c, pozostale);
}

// Section C: boxes 29 to 54.
void strona2(std::vector<ui::ControlDef>& c) {
    c.push_back(ui::tab("?Tab2", "&2"));
    ramka(c, "C");
    naglowek(c, "C", "C. ROZLICZENIE PODATKU NALICZONEGO");
    naglowek(c, "C.1", "C.1. PRZENIESIENIA I KOREKTY");
    wiersze(c, {{29, 0, "Kwota nadwyżki z poprzedniej deklaracji"},
                {30, 0, "Korekta na podstawie decyzji administracyjnej"}});
    zakupy(c, "C.2", "ZAKUPY TOWARÓW I USŁUG NIE ROZLICZONE W POPRZ. MIESIĄCACH",
           {{31, 32, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną"},
            {33, 34, "Zakupy opodatkowane, związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną"}},
           {{35, 36, "Zakupy opodatkowane, związane wyłącznie ze sprzedażą opodatkowaną"},
            {37, 38, "Zakupy opodatkowane, związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną"}});
    zakupy(c, "C.3", "KOREKTY WYNIKAJĄCE Z FAKTUR KORYGUJĄCYCH OTRZYMANYCH W MIESIĄCU, KTÓREGO DOTYCZY DEKLARACJA",
           {{39, 40, "Korekta zakupów opodatkowanych, związanych wyłącznie ze sprzedażą opodatkowaną"},
            {41, 42, "Korekta zakupów opodatkowanych, związanych ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną"}},
           {{43, 44, "Korekta zakupów opodatkowanych, zwiazanych wyłącznie sprzedażą opodatkowaną"},
            {45, 46, "Korekta zakupów opodatkowanych, związanych ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną"}});
    zakupy(c, "C.4", "ZAKUPY TOWARÓW I USŁUG W MIESIĄCU, KTÓREGO DOTYCZY DEKLARACJA",
           {{47, 48, "Zakupy opodatkowane, związane wyłącznie ze sprzedażą opodatkowaną"},
            {49, 50, "Zakupy opodatkowane, związane ze sprzedażą zwolnioną od podatku od towarów i usług"}},
           {{51, 52, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną"},
            {53, 54, "Zakupy opodatkowane, związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną"}});
    koniec(c);
    c.push_back(ui::end());
}

// Sections D, E.1 and E.2: boxes 55 to 91.
void strona3(std::vector<ui::ControlDef>& c) {
    c.push_back(ui::tab("?Tab3", "&3"));
    ramka(c, "D");
    naglowek(c, "D", "D. ROZLICZENIE PODATKU NALEŻNEGO");
    kolumny(c, "D", "Wartość sprzedaży netto w zł", "Podatek należny w zł");
    naglowek(c, "D.1",
             "D.1. KOREKTY WYNIKAJĄCE Z WYSTAWIENIA DOKUMENTÓW KORYGUJĄCYCH W MIESIĄCU, KTÓREGO DOTYCZY DEKLARACJA");
    wiersze(c, {{55, 56, "1. Korekta sprzedaży opodatkowanej"}, {57, 0, "2. Korekta sprzedaży zwolnionej"}});
    naglowek(c, "D.2", "D.2. SPRZEDAŻ TOWARÓW I USŁUG");
    wiersze(c, {{58, 0, "3. Sprzedaż zwolniona od podatku oraz sprzedaż objęta w całości zaniechaniem ustalania i poboru"},
                {59, 60, "4. Sprzedaż eksportowa opodatkowana stawką 0%"},
                {61, 62, "5. Sprzedaż krajowa opodatkowana stawką 0%"},
                {63, 64, "6. Sprzedaż opodatkowana stawką 7%"},
                {65, 66, "7. Sprzedaż opodatkowana stawką 22%"},
                {67, 68, "8. Sprzedaż opodatkowana, objeta częściowym zaniechaniem ustalania i poboru"},
                {69, 70, "Razem"}});
    koniec(c);
    ramka(c, "E");
    naglowek(c, "E", "E. USTALENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB KWOTY RÓŻNICY PODATKU DO ZWROTU");
    naglowek(c, "E.1", "E.1. PODATEK NALICZONY - DO ODLICZENIA (w zł)");
    wiersze(c, {{71, 0, "Podatek do odliczenia od zakupów środków trwałych związanych ze sprzedażą zwolnioną i opodatkowaną"},
                {72, 0, "Podatek do odliczenia od zakupów pozostałych związanych ze sprzedażą zwolnioną i opodatkowaną"},
                {73, 0, "Kwota podatku naliczonego do odliczenia"}});
    naglowek(c, "E.2",
             "E.2. KOREKTY DEKLARACJI ZA POPRZEDNIE MIESIĄCE (wg rozliczenia załączonego przez podatnika do deklaracji)");
    kolumny(c, "E.2.1", "Miesiąc - rok", "Podatek naliczony w zł");
    for (int n : {74, 76, 78, 80}) korekta(c, n, NaliczonyKorekta);
    razem(c, 82);
    kolumny(c, "E.2.2", "Miesiąc - rok", "Podatek należny w zł");
    for (int n : {83, 85, 87, 89}) korekta(c, n, NaleznyKorekta);
    razem(c, 91);
    koniec(c);
    c.push_back(ui::end());
}

// Sections E.3 and F: boxes 92 to 104 (103, the signature, has no box).
void strona4(std::vector<ui::ControlDef>& c) {
    c.push_back(ui::tab("?Tab4", "&4"));
    ramka(c, "E.3");
    naglowek(c, "E.3", "E.3. USTALENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB KWOTY ZWROTU (w zł)");
    wiersze(c, {{92, 0, "Nadwyżka podatku należnego nad naliczonym"},
                {93, 0, "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym miesiącu"},
                {94, 0, "Kwota podatku podlegajacego wpłacie do urzędu skarbowego"},
                {95, 0, "Nadwyżka podatku naliczonego nad należnym"},
                {96, 0, "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu"},
                {97, 0, "Razem nadwyżka podatku naliczonego nad należnym"},
                {98, 0, "Kwota do zwrotu na rachunek bankowy podatnika"},
                {99, 0, "Kwota do przeniesienia na następny miesiąc"}});
    koniec(c);
    ramka(c, "F");
    naglowek(c, "F", "F. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA");
    tekst(c, 100, "100. Imię");
    tekst(c, 101, "101. Nazwisko");
    tekst(c, 102, "102. Data wypełnienia formularza", "@K##-##-####K");
    c.push_back(ui::prompt("?Prompt103", ""));  // the place of the signature, no field
    tekst(c, 104, "104. Numer telefonu podatnika lub osoby reprezentującej podatnika");
    koniec(c);
    c.push_back(ui::end());
}

// ---- dispatch: the handlers of the open-existing life cycle ------------------------------------------

constexpr Byte Zmiana = Akceptacja | NowyWybor;

const DispatchRow Dyspozycja[] = {
    {"?HelpButton", Akceptacja, false, starsze::pomoc},
    {"?Sheet1", NowyWybor, false, starsze::zakladka},
    {"?VAT7:Tekst_1", Akceptacja, true, starsze::daneFirmy},
    // Month and year in one box: accepted, and never during the pass before a save.
    {"?VAT7:Tekst_4", Akceptacja, true, starsze::okres},
    // The recalculation boxes; also while the pass before a save accepts them.
    {"?VAT7:Liczba_29", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_30", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_75", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_77", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_79", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_81", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_84", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_86", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_88", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_90", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_93", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_96", Zmiana, false, starsze::przelicz},
    {"?VAT7:Liczba_98", Zmiana, false, starsze::przelicz},
    {"?cancel", Akceptacja, false, starsze::anuluj},
};

// The ribbon tab mirrors the four tool-bar buttons.
const RibbonItem Wstega[] = {
    {"?PrintButton", "Drukuj", "~R_Drukuj.ico", "POPCLS2", 4, 0, 2},
    {"?MailButton", "Wyślij", "~R_Wyslij.ico", "POPCLS4", 4, 0, 4},
    {"?SqlButton", "Wykonanie raportu", "~R_Wykonaj.ico", "6"},
    {"?HelpButton", "Pomoc", "~R_Pomoc.ico", "7"},
};

using enum WindowObject;
constexpr WindowObject Obiekty[] = {Print, Analysis};

}  // namespace okno_l4
}  // namespace

std::vector<host::ui::ControlDef> layoutL4() {
    using namespace okno_l4;
    std::vector<ui::ControlDef> c = {
        ui::toolbar("?TOOLBAR1"),
            ui::button("?PrintButton", "Drukuj"),
            ui::check("?PrintPopupCheck", "Wybierz wydruk"),
            ui::button("?MailButton", "Wyslij"),
            ui::check("?MailPopupCheck", ""),
            ui::button("?SqlButton", "Wykonanie raportu"),
            ui::button("?HelpButton", "Pomoc"),
        ui::end(),
        ui::sheet("?Sheet1"),
    };
    strona1(c);
    strona2(c);
    strona3(c);
    strona4(c);
    c.push_back(ui::end());
    for (auto k : {ui::button("?save", "Zapisz").acceptAll(), ui::button("?cancel", "Anuluj"),
                   ui::string("?Przeslona:1", ""), ui::string("?Przeslona:2", ""), ui::string("?Przeslona:3", "")})
        c.push_back(std::move(k));
    return c;
}

// The resizer moves the sheet and the cover, and nothing else.
const Kotwica KotwiceL4[] = {{32, {"?Sheet1"}}, {2, {"?Przeslona:2"}}};

extern const WindowData L4Window;
const WindowData L4Window{
    .controls = layoutL4,
    .dispatch = okno_l4::Dyspozycja,
    .ribbon = okno_l4::Wstega,
    .objects = okno_l4::Obiekty,
    .toolbarStrip = ToolbarStrip::LeftOut,
    .anchors = KotwiceL4,
    .recalculation = starsze::przelicz,
    .anchorsAlone = true,
};

}  // namespace vat7
