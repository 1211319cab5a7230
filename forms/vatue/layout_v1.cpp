// The windows of VAT-UE (1) and VAT-UEK (1) as patches of the version-2 windows: quarters only, no
// e-sending fields, no services and no per-contractor lists, no REGON or PESEL; the taxpayer's
// address has a customs-country drop list and its own captions, the boxes are numbered as the
// oldest paper form numbers them and the signature tab is the taxpayer's statement.
#include "forms/summary/window/controls.h"
#include "forms/vatue/window.h"

namespace vatue {

using namespace summary::window::uklad;
using vat7::LayoutPatch;
using Op = LayoutPatch::Op;

namespace {

// The quarter of the general tab: a spin of one digit.
ControlDef kwartalV1() { return spin("?PON:Miesiac", "@n1").range(1, 4).tip("miesiąc deklaracji"); }
// The customs countries (name and code), a drop list over the country of the address.
ControlDef krajV1() { return dropList("?Kraj").tip("Kraj"); }

// The address captions: box `n` and the two after it behind the country, four behind the district,
// three behind the flat number (the order the window lists them in).
template <int n>
std::vector<ControlDef> poKrajuV1() {
    return {p("?Prompt16", std::to_string(n) + ". Kraj"), p("?Prompt17", std::to_string(n + 1) + ". Województwo"),
            p("?Prompt18", std::to_string(n + 2) + ". Powiat")};
}
template <int n>
std::vector<ControlDef> poPowiecieV1() {
    return {p("?Prompt19", std::to_string(n + 3) + ". Gmina"), p("?Prompt20", std::to_string(n + 4) + ". Ulica"),
            p("?Prompt21", std::to_string(n + 5) + ". Nr domu"), p("?Prompt22", std::to_string(n + 6) + ". Nr lokalu")};
}
template <int n>
std::vector<ControlDef> poLokaluV1() {
    return {p("?Prompt23", std::to_string(n + 7) + ". Miejscowość"), p("?Prompt24", std::to_string(n + 8) + ". Kod pocztowy"),
            p("?Prompt25", std::to_string(n + 9) + ". Poczta")};
}

// VAT-UEK: the sheet counters are hidden spins.
ControlDef iloscKorektV1() { return spin("?IloscKorekt", "@n5").readOnly().hide(); }
ControlDef lZalacznikowV1() { return spin("?lZalacznikow", "@n5").readOnly().hide(); }

// Both windows: a quarter, no e-sending fields, no REGON, the version-2 PESEL and address
// captions go (the address entries stay, the country becomes the drop list), no services (version 2
// has no per-contractor lists either).
constexpr LayoutPatch WspolneV1[] = {
    {Op::Drop, "?PON:Miesiac"},
    {Op::InsertAfter, "?PON:Rok", {}, kwartalV1},
    {Op::Drop, "?StatusDeklaracjiUPOPrompt"},
    {Op::Drop, "?sStatusUPO"},
    {Op::Drop, "?NumerRefUPOPrompt"},
    {Op::Drop, "?RefId"},
    {Op::Drop, "?DataWyslaniaUPOPrompt"},
    {Op::Drop, "?dataWyslaniaUPO"},
    {Op::Drop, "?DataOdebraniaUPOPrompt"},
    {Op::Drop, "?dataOdebraniaUPO"},
    {Op::Text, "?Prompt6", "1. Numer Identyfikacji Podatkowej podatnika"},
    {Op::Text, "?Prompt8", "4. Kwartał"},
    {Op::Text, "?Prompt9", "5. Rok"},
    {Op::Picture, "?PON:Miesiac:2", "@n1"},
    {Op::Text, "?Prompt10", "A. MIEJSCE SKŁADANIA INFORMACJI"},
    {Op::Drop, "?PromptRegon"},
    {Op::Drop, "?sRegon"},
    {Op::Drop, "?PromptPesel"},
    {Op::Drop, "?sPesel"},
    {Op::Rename, "?PromptAdres", "?Prompt13:2"},
    {Op::Drop, "?PromptAdres1"},
    {Op::Drop, "?PromptAdres2"},
    {Op::Drop, "?PromptAdres3"},
    {Op::Drop, "?PromptAdres4"},
    {Op::Drop, "?PromptAdres5"},
    {Op::Drop, "?PromptAdres6"},
    {Op::Drop, "?PromptAdres7"},
    {Op::Drop, "?PromptAdres8"},
    {Op::Drop, "?PromptAdres9"},
    {Op::Drop, "?PromptAdres10"},
    {Op::Drop, "?Kraj"},
    {Op::Drop, "?UslugiROTab"},
    {Op::Text, "?OswiadczenieTab", "Oświadczenie"},
    {Op::Text, "?Prompt29", "F. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENT. PODATNIKA"},
};

constexpr LayoutPatch UeOwnV1[] = {
    {Op::Text, "?Prompt1", "Informacja VAT-UE za kwartał:"},
    // The heading of the data tab is the supplies and acquisitions of goods.
    {Op::Drop, "?Prompt49"},
    {Op::MoveAfter, "?Prompt43", "?Prompt7"},
    {Op::Text, "?Prompt43", " WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH/NABYCIACH TOWARÓW"},
    {Op::Text, "?Prompt11", "6. Urząd skarbowy, do którego adresowana jest informacja"},
    {Op::Text, "?RodzajPodatnika", "7. Rodzaj podatnika"},
    {Op::Text, "?Prompt14", "8. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"},
    {Op::Text, "?Prompt40", "8. Nazwisko"},
    {Op::Text, "?Prompt13:2", "B.2. ADRES SIEDZIBY / ZAMIESZKANIA"},
    {Op::InsertAfter, "?Prompt13:2", {}, krajV1},
    {Op::InsertAfter, "?Kraj", {}, nullptr, poKrajuV1<9>},
    {Op::InsertAfter, "?Powiat", {}, nullptr, poPowiecieV1<9>},
    {Op::InsertAfter, "?NrLokalu", {}, nullptr, poLokaluV1<9>},
    // Section E: the two sheet counts (the first caption as the paper form prints it).
    {Op::Text, "?Prompt26", "E. INFORMACJA O ZAŁĄCZNIKACH"},
    {Op::Text, "?Prompt27", "19. VA-UE/A"},
    {Op::Text, "?Prompt28", "20. VAT-UE/B"},
    {Op::Drop, "?Prompt48"},
    {Op::Drop, "?VATUEC"},
    {Op::Text, "?Prompt30", "21. Imię"},
    {Op::Text, "?Prompt31", "22. Nazwisko"},
    {Op::Text, "?Prompt32", "23. Telefon kontaktowy"},
    {Op::Text, "?Prompt34", "24. Data wypełnienia"},
};

constexpr LayoutPatch UekOwnV1[] = {
    {Op::Text, "?Prompt1", "Informacja VAT-UEK za kwartał:"},
    {Op::Rename, "?Prompt44", "?Prompt41"},
    {Op::Text, "?Prompt41", " WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH/NABYCIACH TOWARÓW"},
    {Op::Text, "?Prompt33", "Ilość deklaracji"},
    {Op::Drop, "?IloscKorekt"},
    {Op::InsertAfter, "?IloscK", {}, iloscKorektV1},
    {Op::Drop, "?lZalacznikow"},
    {Op::InsertAfter, "?Prompt10", {}, lZalacznikowV1},
    {Op::Text, "?Prompt11", "7. Urząd skarbowy, do którego adresowana jest informacja"},
    {Op::Text, "?RodzajPodatnika", "8. Rodzaj podatnika"},
    {Op::Text, "?Prompt14", "9. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"},
    {Op::Text, "?Prompt38", "9. Nazwisko"},
    // The correction lists the country before the heading of the address.
    {Op::Text, "?Prompt13:2", "B.2. ADRES SIEDZIBY / ADRES ZAMIESZKANIA"},
    {Op::InsertAfter, "?sDataUrodzenia", {}, krajV1},
    {Op::InsertAfter, "?Prompt13:2", {}, nullptr, poKrajuV1<10>},
    {Op::InsertAfter, "?Powiat", {}, nullptr, poPowiecieV1<10>},
    {Op::InsertAfter, "?NrLokalu", {}, nullptr, poLokaluV1<10>},
    {Op::Text, "?Prompt30", "20. Imię"},
    {Op::Text, "?Prompt31", "21. Nazwisko"},
    {Op::Text, "?Prompt32", "22. Telefon kontaktowy"},
    {Op::Text, "?Prompt34", "23. Data wypełnienia"},
    {Op::Picture, "?Nazwisko", "@s30"},
};

constexpr auto Ue1Patch = vat7::polacz(WspolneV1, UeOwnV1);
constexpr auto Uek1Patch = vat7::polacz(WspolneV1, UekOwnV1);

// The section lists: the amount headed by the section (the triangular flag an icon).
constexpr vat7::ListFormat Ue1Lists[] = {
    {"?BrowseDostawy", "77L(2)|MT~Deklaracja/Kod kraju~@s20@81L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@71R(2)|M~Kwota dostaw w zł~@n-18.2b@56L(2)J~Transakcje trójstronne~@s1@"},
    {"?BrowseNabycia", "77L(2)|MT~Deklaracja/Kod kraju~@s20@81L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@71R(2)|M~Kwota nabyć w zł~@n-18.2b@56L(2)J~Transakcje trójstronne~@s1@"},
};
constexpr vat7::ListFormat Uek1Lists[] = {
    {"?BrowseDostawy", "50L(2)|MT~Deklaracja~@s10@35L(2)|M~Kod kraju~@s2@137L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@71R(2)|M~Kwota dostaw w zł~@n-18.2b@92L(2)J~Transakcje trójstronne~@s1@"},
    {"?BrowseNabycia", "50L(2)|MT~Deklaracja~@s10@35L(2)|M~Kod kraju~@s2@137L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@71R(2)|M~Kwota nabyć w zł~@n-18.2b@92L(2)J~Transakcje trójstronne~@s1@"},
};

}  // namespace

const vat7::WindowData Ue1Window{.base = &Ue2Window, .layout = Ue1Patch, .listFormats = Ue1Lists};
const vat7::WindowData Uek1Window{.base = &Uek2Window, .layout = Uek1Patch, .listFormats = Uek1Lists};

}  // namespace vatue
