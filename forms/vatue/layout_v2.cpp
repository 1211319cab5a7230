// The windows of VAT-UE (2) and VAT-UEK (2) as patches of the version-3 windows: the data tab
// gains the PESEL and the taxpayer's address (boxes 10-19, the correction's 11-20; the country a
// drop list of the customs countries), the later boxes move ten further and the signature
// section is the taxpayer's statement.
#include "forms/summary/window/controls.h"
#include "forms/vatue/window.h"

namespace vatue {

using namespace summary::window::uklad;
using vat7::LayoutPatch;
using Op = LayoutPatch::Op;

namespace {

// The PESEL beside the birth date, then the address section from box `pierwszy`.
std::vector<ControlDef> peselIAdres(int pierwszy) {
    static constexpr std::pair<const char*, const char*> pola[] = {
        {"Kraj", "@s30"},        {"Województwo", "@s30"}, {"Powiat", "@s30"},      {"Gmina", "@s30"},
        {"Ulica", "@s50"},       {"Nr domu", "@s20"},     {"Nr lokalu", "@s20"},   {"Miejscowość", "@s40"},
        {"Kod pocztowy", "@s20"}, {"Poczta", "@s40"}};
    static constexpr const char* kontrolki[] = {"?Kraj",   "?Wojewodztwo", "?Powiat",      "?Gmina",  "?Ulica",
                                                "?NrDomu", "?NrLokalu",    "?Miejscowosc", "?KodPocztowy", "?Poczta"};
    std::vector<ControlDef> k{p("?PromptPesel", "PESEL"), entry("?sPesel", "@s20"),
                              p("?PromptAdres", "B.2. ADRES SIEDZIBY / ADRES ZAMIESZKANIA")};
    for (std::size_t i = 0; i < std::size(pola); ++i) {
        k.push_back(p(std::string("?PromptAdres") + std::to_string(i + 1),
                      std::to_string(pierwszy + int(i)) + ". " + pola[i].first));
        // The country is chosen from the customs countries (the window fills the list when it opens).
        k.push_back(i == 0 ? dropList(kontrolki[i]) : entry(kontrolki[i], pola[i].second));
    }
    return k;
}
std::vector<ControlDef> adresUe2() { return peselIAdres(10); }
std::vector<ControlDef> adresUek2() { return peselIAdres(11); }

ControlDef daneIdentyfikacyjne() { return p("?Prompt13", "B.1. DANE IDENTYFIKACYJNE"); }

// Both windows: section B's heading over its own B.1 line (so the controls number as extensions
// of these forms address them: the right-edge buttons from 137 on VAT-UE and 150 on VAT-UEK).
constexpr LayoutPatch Wspolne2[] = {
    {Op::Text, "?Prompt10:2", "B. DANE PODATNIKA"},
    {Op::InsertAfter, "?Prompt10:2", {}, daneIdentyfikacyjne},
};

constexpr LayoutPatch Ue2Own[] = {
    {Op::Text, "?Prompt1", "Deklaracja VAT-UE za kwartał:"},
    {Op::Text, "?Prompt6", "1. Numer Identyfikacji Podatkowej podatnika"},
    {Op::Text, "?OswiadczenieTab", "Oświadczenie"},
    {Op::Text, "?Prompt14", "9. Nazwa pełna, REGON / Nazwisko, pierwsze imię, data urodzenia, PESEL"},
    {Op::InsertAfter, "?sDataUrodzenia", {}, nullptr, adresUe2},
    {Op::Text, "?Prompt27", "20. VAT-UE/A"},
    {Op::Text, "?Prompt28", "21. VAT-UE/B"},
    {Op::Text, "?Prompt48", "22. VAT-UE/C"},
    {Op::Text, "?Prompt29", "G. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENT. PODATNIKA"},
    {Op::Text, "?Prompt30", "23. Imię"},
    {Op::Text, "?Prompt31", "24. Nazwisko"},
    {Op::Text, "?Prompt32", "25. Telefon kontaktowy"},
    {Op::Text, "?Prompt34", "26. Data wypełnienia"},
};
constexpr LayoutPatch Uek2Own[] = {
    {Op::Text, "?Prompt1", "Deklaracja VAT-UEK za kwartał:"},
    {Op::Text, "?OswiadczenieTab", "Oświadczenie"},
    {Op::Text, "?Prompt14", "10. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"},
    {Op::InsertAfter, "?sDataUrodzenia", {}, nullptr, adresUek2},
    {Op::Text, "?Prompt29", "F. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENT. PODATNIKA"},
    {Op::Text, "?Prompt30", "21. Imię"},
    {Op::Text, "?Prompt31", "22. Nazwisko"},
    {Op::Text, "?Prompt32", "23. Telefon kontaktowy"},
    {Op::Text, "?Prompt34", "24. Data wypełnienia"},
};

constexpr auto Ue2Patch = vat7::polacz(Wspolne2, Ue2Own);
constexpr auto Uek2Patch = vat7::polacz(Wspolne2, Uek2Own);

}  // namespace

const vat7::WindowData Ue2Window{.base = &Ue3Window, .layout = Ue2Patch};
const vat7::WindowData Uek2Window{.base = &Uek3Window, .layout = Uek2Patch};

}  // namespace vatue
