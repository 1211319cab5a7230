// The windows of the VAT-27 forms as data: the plain window whole, the grouped window of version 2
// as its patch (two detail lists, the heading prompt and the per-contractor switch), and the
// grouped version 1 window as a patch of the grouped one (its box numbers one higher from the office
// on); the plain version 1 window is the plain one with the same patch.
#include "forms/summary/window/controls.h"
#include "forms/vat27/window.h"

namespace vat27 {

using namespace summary::window::uklad;
using vat7::LayoutPatch;
using Op = LayoutPatch::Op;

std::vector<ControlDef> layoutVat27() {
    Kontrolki k = pasekNarzedzi();
    dolacz(k, poczatekOgolnych("Informacja VAT-27 KOR za miesiąc:"));
    dolacz(k, {
        option("?PON:Korekta", "Cel złożenia formularza:").tip("korekta deklaracji"),
        radio("?PON:Korekta:Radio1", "złożenie informacji").value("0"),
        radio("?PON:Korekta:Radio2", "korekta informacji").value("1"),
        end(),
    });
    // The number is the form's own (the next of the period, a correction's renumbering, the save's
    // check in its transaction): shown, not typed.
    dolacz(k, operatorzy(spin("?PON:Numer", "@n-14").readOnly().tip("Numer w ramach roku")));
    dolacz(k, urzadIWysylka());
    dolacz(k, zakladkaDanych());
    dolacz(k, {
        p("?Prompt7", "INFORMACJA PODSUMOWUJĄCA/KOREKTA INFORMACJI"),
        p("?Prompt49", "PODSUMOWUJĄCEJ W OBROCIE KRAJOWYM"),
        p("?Prompt8", "4. Kwartał"),
        p("?Prompt9", "5. Rok"),
        // The data tab shows the period; it is changed on the general tab, whose spins run the period
        // step (its checks, the number, the compute button): no step follows these two.
        ro("?PON:Miesiac:2", "@n2").tip("miesiąc deklaracji"),
        ro("?PON:Rok:2", "@n04").tip("rok deklaracji"),
        p("?Prompt10", "A. MIEJSCE SKŁADANIA INFORMACJI"),
        p("?Prompt11", "6. Urząd skarbowy, do którego adresowana jest informacja"),
        entry("?UrzadSkarbowy", "@s255"),
        option("?CelZlozeniaFormularza:2", "7. Cel złożenia formularza:"),
        radio("?CelZlozeniaFormularza:Radio1:2", "1. złożenie informacji").value("0"),
        radio("?CelZlozeniaFormularza:Radio2:2", "2. korekta informacji").value("1"),
        end(),
        p("?Prompt10:2", "B. DANE IDENTYFIKACYJNE PODATNIKA"),
        option("?RodzajPodatnika", "8. Rodzaj podatnika"),
        radio("?Option1:Radio1", "podatnik niebędący osobą fizyczną").value("1"),
        radio("?Option1:Radio2", "osoba fizyczna").value("2"),
        end(),
        entry("?NazwaPelna", "@s128"),
        p("?PromptRegon", "REGON"),
        entry("?sRegon", "@s19"),
        p("?Prompt40", "Nazwisko"),
        p("?Prompt41", "Imię"),
        p("?Prompt42", "Data Urodzenia"),
        group("?GroupnNazwaPelna", "9. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"),
        p("?Prompt36", "Nazwa pełna"),
        entry("?sNazwisko", "@s81"),
        entry("?sImie", "@s30"),
        entry("?sDataUrodzenia", "@d17"),
        end(),
        end(),
        tab("?DostawyTab", "Dostawy"),
        listBox("?BrowseDostawy").tip("Przegląd danych"),
        group("?RazemDostawyGroup", "Razem"),
        // The totals are the lists' sums: shown, never typed (read-only entries, not spins).
        p("?DostawyPrompt", "Dostawy:"),
        ro("?nDostawy", "@n-21.2"),
        p("?PromptDostawyBylo", "Było:"),
        ro("?nDostawyBylo", "@n-21.2"),
        p("?PromptDostawyRoznica", "Różnica:"),
        ro("?nDostawyRoznica", "@n-21.2"),
        end(),
        end(),
        tab("?UslugiTab", "Usługi"),
        listBox("?BrowseUslugi").tip("Przegląd danych"),
        group("?RazemUslugiGroup", "Razem"),
        p("?UslugiPrompt", "Usługi:"),
        ro("?nUslugi", "@N-18.2"),
        p("?PromptUslugiBylo", "Było:"),
        ro("?nUslugiBylo", "@n-21.2"),
        p("?PromptUslugiRoznica", "Różnica:"),
        ro("?nUslugiRoznica", "@n-21.2"),
        end(),
        end(),
    });
    dolacz(k, zakladkaPodpisu(12, "E. PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"));
    dolacz(k, zakladkaZalacznikow());
    k.push_back(end());
    k.push_back(ponizejArkusza("?PrzeliczButton"));
    k.push_back(ponizejArkusza("?PobierzUPO"));
    k.push_back(ponizejArkusza("?Cli_Zapisz"));
    k.push_back(ponizejArkusza("?Cli_Anuluj"));
    k.push_back(ponizejArkusza("?ReadOnlyMode"));
    k.push_back(ponizejArkusza("?Pinezka"));
    return k;
}

namespace {

ControlDef mDostawyDet() { return listBox("?BrowseDostawyDet"); }
ControlDef mUslugiDet() { return listBox("?BrowseQueue:UslugiRODet").tip("Przegląd danych"); }
ControlDef mPrompt3() { return p("?Prompt3", "aaa"); }
ControlDef mWgKontrahentow() { return check("?WgKontrahentow", "Według kontrahentów"); }

// The grouped window: the detail lists under the totals, the heading prompt and the switch.
constexpr LayoutPatch GrpPatch[] = {
    {Op::InsertAfter, "?RazemDostawyGroup", {}, mDostawyDet},
    {Op::InsertAfter, "?RazemUslugiGroup", {}, mUslugiDet},
    {Op::InsertAfter, "?Pinezka", {}, mPrompt3},
    {Op::InsertAfter, "?Prompt3", {}, mWgKontrahentow},
    {Op::Text, "?Prompt8", "4. Miesiąc"},
};
// Version 1: the period is a quarter and the boxes are one higher from the office on.
constexpr LayoutPatch V1Patch[] = {
    {Op::Text, "?Prompt1", "Informacja VAT-27 KOR za kwartał:"},
    {Op::Text, "?Prompt8", "4. Kwartał"},
    {Op::Text, "?Prompt11", "7. Urząd skarbowy, do którego adresowana jest informacja"},
    {Op::Text, "?CelZlozeniaFormularza:2", "8. Cel złożenia formularza:"},
    {Op::Text, "?RodzajPodatnika", "9. Rodzaj podatnika"},
    {Op::Text, "?GroupnNazwaPelna", "10. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"},
    {Op::Text, "?Prompt30", "13. Imię"},
    {Op::Text, "?Prompt31", "14. Nazwisko"},
    {Op::Text, "?Prompt32", "15. Telefon kontaktowy"},
    {Op::Text, "?Prompt34", "16. Data wypełnienia"},
};

constexpr std::string_view Dostawy2 =
    "80L(2)|M*T~Wiersz~@s20@57L(2)|MJ~Zmiana danych~@s1@80L(2)|M*~Nazwa lub nazwisko i imię nabywcy~@s150@80R(2)|M*~"
    "Identyfikator podatkowy NIP~@s20@84R(2)|M~Kwota transakcji w zł, gr~@N-21.2B@[84R(2)|M*~Różnica~@N-21.2B@84R(2)|M*~"
    "Było~@N-21.2B@84R(2)|M*~Jest~@n-21.2B@]M~Kwota transakcji w zł, gr~";
constexpr std::string_view Uslugi2 =
    "80L(2)|M*T~Wiersz~@s20@58C(2)|MJ~Zmiana danych~@s1@80L(2)|M*~Nazwa lub nazwisko i imię nabywcy~@s150@80R(2)|M*~"
    "Indetyfikator podatkowy NIP~@s20@116R(2)|M~Kwota transakcji w zł, gr~@N-18.2B@[84R(2)|M*~Różnica~@N-18.2B@84R(2)|M*~"
    "Było~@N-18.2B@84R(2)|M*~Jest~@n-21.2B@]M~Kwota transakcji w zł, gr~";
constexpr std::string_view DostawyGrp =
    "80L(2)|M*T~Wiersz~@s20@57L(2)|MJ~Zmiana danych~@s1@80L(2)|M*~Nazwa lub nazwisko i imię nabywcy~@s150@80R(2)|M*~"
    "Identyfikator podatkowy NIP~@s20@84R(2)|M~Kwota transakcji w zł, gr~@N-21.2B@[84R(2)|M*~Różnica~@N-21.2B@80R(2)|M*~"
    "Było~@s40@84R(2)|M*~Jest~@n-21.2B@]M~Kwota transakcji w zł, gr~";
constexpr std::string_view UslugiGrp =
    "80L(2)|M*T~Nr załącznika/pozycji~@s20@58C(2)|MJ~Zmiana danych~@s1@80L(2)|M*~Nazwa lub nazwisko i imię nabywcy~@s150@"
    "80R(2)|M*~Indetyfikator podatkowy NIP~@s20@116R(2)|M~Kwota transakcji w zł, gr~@N-18.2B@[84R(2)|M*~Różnica~@N-18.2B@"
    "80R(2)|M*~Było~@s40@84R(2)|M*~Jest~@n-21.2B@]M~Kwota transakcji w zł, gr~";
constexpr std::string_view DostawyV1 =
    "80L(2)|M*T~Nr załącznika/pozycji~@s20@57L(2)|MJ~Zmiana danych~@s1@80L(2)|M*~Nazwa lub nazwisko i imię nabywcy~@s150@"
    "80R(2)|M*~Identyfikator podatkowy NIP~@s20@84R(2)|M~Kwota transakcji w zł, gr~@N-21.2B@[84R(2)|M*~Różnica~@N-21.2B@"
    "80R(2)|M*~Było~@s40@84R(2)|M*~Jest~@n-21.2B@]M~Kwota transakcji w zł, gr~";

constexpr vat7::ListFormat PlainLists[] = {{"?BrowseDostawy", Dostawy2}, {"?BrowseUslugi", Uslugi2}};
constexpr vat7::ListFormat GrpLists[] = {
    {"?BrowseDostawy", DostawyGrp},
    {"?BrowseUslugi", UslugiGrp},
    {"?BrowseDostawyDet", "36L(2)|M@s9@*54L(2)|M~NIP~@s20@*80L(2)|M~Nazwa~@s199@*88R(2)|M~Wartość~@n-21.2@*"},
    {"?BrowseQueue:UslugiRODet", "36L(2)|M@s9@*53L(2)|M~NIP~@s20@*93L(2)|M~Nazwa~@s199@*56R(2)|M~Wartość~@N-21.2@*"},
};
constexpr vat7::ListFormat V1Lists[] = {{"?BrowseDostawy", DostawyV1}};
// The plain version-1 lists: the first column numbers sheets and positions.
constexpr std::string_view Dostawy1 =
    "80L(2)|M*T~Nr załącznika/pozycji~@s20@57L(2)|MJ~Zmiana danych~@s1@80L(2)|M*~Nazwa lub nazwisko i imię nabywcy~@s150@"
    "80R(2)|M*~Identyfikator podatkowy NIP~@s20@84R(2)|M~Kwota transakcji w zł, gr~@N-21.2B@[84R(2)|M*~Różnica~@N-21.2B@"
    "84R(2)|M*~Było~@N-21.2B@84R(2)|M*~Jest~@n-21.2B@]M~Kwota transakcji w zł, gr~";
constexpr std::string_view Uslugi1 =
    "80L(2)|M*T~Nr załącznika/pozycji~@s20@58C(2)|MJ~Zmiana danych~@s1@80L(2)|M*~Nazwa lub nazwisko i imię nabywcy~@s150@"
    "80R(2)|M*~Indetyfikator podatkowy NIP~@s20@116R(2)|M~Kwota transakcji w zł, gr~@N-18.2B@[84R(2)|M*~Różnica~@N-18.2B@"
    "84R(2)|M*~Było~@N-18.2B@84R(2)|M*~Jest~@n-21.2B@]M~Kwota transakcji w zł, gr~";
constexpr vat7::ListFormat Plain1Lists[] = {{"?BrowseDostawy", Dostawy1}, {"?BrowseUslugi", Uslugi1}};

}  // namespace

const vat7::WindowData Vat27Window{.controls = layoutVat27, .listFormats = PlainLists, .icon = "R_Deklaracje.ico"};
const vat7::WindowData Vat27GrpWindow{.base = &Vat27Window, .layout = GrpPatch, .listFormats = GrpLists};
const vat7::WindowData Vat27V1Window{.base = &Vat27GrpWindow, .layout = V1Patch, .listFormats = V1Lists};
const vat7::WindowData Vat27Plain1Window{.base = &Vat27Window, .layout = V1Patch, .listFormats = Plain1Lists};

}  // namespace vat27
