// The VAT-27K (1) window as a patch of the plain VAT-27 (1) window: every declaration of it is a
// correction, so the filing/correction switch, the number and the services tab go; the data tab
// names the correction's boxes (the period is box 5, the correction count box 7 with its three
// fields), the supplies tab heads its totals "Jest", "Było", "Różnica", and the signature tab is
// section D from box 11 on.
#include "forms/summary/window/controls.h"
#include "forms/vat27/window.h"

namespace vat27 {

using namespace summary::window::uklad;
using vat7::LayoutPatch;
using Op = LayoutPatch::Op;

namespace {

std::vector<ControlDef> iloscDeklaracji() {
    return {p("?PromptIloscK", "7. Ilość deklaracji"), ro("?IloscK", "@n14"), ro("?IloscKorekt", "@n5"),
            ro("?lZalacznikow", "@n5")};
}
ControlDef kolumnaJest() { return p("?String1", "Jest"); }

constexpr LayoutPatch K1Patch[] = {
    {Op::Drop, "?PON:Korekta"},
    {Op::Drop, "?PON:Numer"},
    {Op::Drop, "?CelZlozeniaFormularza:2"},
    {Op::Drop, "?UslugiTab"},
    {Op::Text, "?Prompt1", "Informacja VAT-27K za kwartał:"},
    {Op::Text, "?USButton", "Urzad Skarbowy"},
    {Op::Rename, "?Prompt39", "?Prompt37"},
    {Op::Rename, "?sKodUrzedu", "?sKodUS"},
    {Op::Text, "?Prompt7", "KOREKTA INFORMACJI PODSUMOWUJĄCEJ O DOKONANYCH"},
    {Op::Text, "?Prompt49", "TRANSAKCJACH W OBROCIE KRAJOWYM"},
    {Op::Text, "?Prompt8", "5. Kwartał"},
    {Op::Text, "?Prompt9", "6. Rok"},
    {Op::InsertAfter, "?PON:Rok:2", {}, nullptr, iloscDeklaracji},
    {Op::Text, "?Prompt10", "A. MIEJSCE SKŁADANIA KOREKTY INFORMACJI"},
    {Op::Text, "?Prompt11", "8. Urząd skarbowy, do którego adresowana jest informacja"},
    {Op::Text, "?RodzajPodatnika", "9. Rodzaj podatnika"},
    {Op::Text, "?GroupnNazwaPelna", "10. Nazwa pełna, REGON / Nazwisko, pierwsze imię, data urodzenia"},
    {Op::Picture, "?sDataUrodzenia", "@d17"},
    // The totals under three column headings.
    {Op::Rename, "?PromptDostawyBylo", "?String2"},
    {Op::Text, "?String2", "Było"},
    {Op::Rename, "?PromptDostawyRoznica", "?String3"},
    {Op::Text, "?String3", "Różnica"},
    {Op::InsertAfter, "?String3", {}, kolumnaJest},
    {Op::MoveBefore, "?String1", "?DostawyPrompt"},
    {Op::MoveBefore, "?String2", "?DostawyPrompt"},
    {Op::MoveBefore, "?String3", "?DostawyPrompt"},
    {Op::Text, "?Prompt29", "D. PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"},
    {Op::Text, "?Prompt30", "11. Imię"},
    {Op::Text, "?Prompt31", "12. Nazwisko"},
    {Op::Text, "?Prompt32", "13. Telefon kontaktowy"},
    {Op::Text, "?Prompt34", "14. Data wypełnienia"},
    {Op::Picture, "?Nazwisko", "@s30"},
};

// One tree column of "Jest"/"Było" rows under the sheet headings; the amount keeps its own fixed
// picture.
constexpr vat7::ListFormat K1Lists[] = {
    {"?BrowseDostawy", "50L(2)|MT~Deklaracja~@s10@124L(2)|M~Nazwa lub nazwisko i imię~@s200@81L(2)|M~"
                       "Identyfikator podatkowy NIP podatnika~@s20@71R(2)|M~Kwota transakcji w zł~@n-18.2B@"},
};

}  // namespace

const vat7::WindowData Vat27K1Window{.base = &Vat27Plain1Window, .layout = K1Patch, .listFormats = K1Lists};

}  // namespace vat27
