// The windows of VAT-UE (5) and VAT-UEK (5) as data: the VAT-UE window whole, in declaration order,
// and the VAT-UEK window as its patch.
#include "forms/summary/window/controls.h"
#include "forms/vatue/window.h"

namespace vatue {

using namespace summary::window::uklad;
using vat7::LayoutPatch;
using Op = LayoutPatch::Op;

namespace {
// The numbers the window only shows (the period's copies on the data tab, the totals, the
// correction's counts) are display-only spins in the pictures the window gives them when it opens:
// a total of 13 digits with its separators fits.
ControlDef total(std::string label, std::string picture = "@n-21.2") {
    return spin(std::move(label), std::move(picture)).readOnly();
}
}  // namespace

std::vector<ControlDef> layoutUe5() {
    Kontrolki k = pasekNarzedzi();
    dolacz(k, poczatekOgolnych("Informacja VAT-UE za miesiąc:"));
    dolacz(k, operatorzy());
    dolacz(k, urzadIWysylka());
    dolacz(k, zakladkaDanych());
    dolacz(k, {
        p("?Prompt49", " WEWNĄTRZWSPÓLNOTOWYCH TRANSAKCJACH"),
        p("?Prompt8", "4. Miesiąc"),
        p("?Prompt9", "5. Rok"),
        total("?PON:Miesiac:2", "@n2"),
        total("?PON:Rok:2", "@n04"),
        p("?Prompt10", "A. MIEJSCE SKŁADANIA INFORMACJI"),
        p("?Prompt11", "6. Urząd skarbowy, do którego adresowana jest informacja"),
        entry("?UrzadSkarbowy", "@s255"),
        p("?Prompt10:2", "B. DANE IDENTYFIKACYJNE PODATNIKA"),
        option("?RodzajPodatnika", "7. Rodzaj podatnika"),
        radio("?Option1:Radio1", "podatnik niebędący osobą fizyczną").value("1"),
        radio("?Option1:Radio2", "osoba fizyczna").value("2"),
        end(),
        p("?Prompt14", "8. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"),
        entry("?NazwaPelna", "@s128"),
        p("?PromptRegon", "REGON"),
        entry("?sRegon", "@s19"),
        p("?Prompt40", "8. Nazwisko"),
        p("?Prompt41", "Imię"),
        p("?Prompt42", "Data Urodzenia"),
        entry("?sNazwisko", "@s81"),
        entry("?sImie", "@s30"),
        entry("?sDataUrodzenia", "@D17"),
        p("?PROMPT3", "I PRZEMIESZCZENIU TOWARÓW W PROCEDURZE"),
        p("?PROMPT4", "MAGAZYNU TYPU CALL-OFF STOCK"),
        p("?PROMPT5", "INFORMACJA PODSUMOWUJĄCA O DOKONANYCH"),
        end(),
        tab("?DostawyTab", "Dostawy"),
        listBox("?BrowseDostawy").tip("Przegląd danych"),
        group("?RazemDostawyGroup", "Razem"),
        p("?DostawyPrompt", "Dostawy:"),
        total("?nDostawy"),
        p("?DostawyTrojPrompt", "Trójstronne:"),
        total("?nDostawyTroj"),
        end(),
        listBox("?BrowseQueue:DostawyDet"),
        end(),
        tab("?NabyciaTab", "Nabycia"),
        p("?Prompt43"),
        listBox("?BrowseNabycia").tip("Przegląd danych"),
        group("?RazemNabyciaGroup", "Razem"),
        p("?NabyciaPrompt", "Nabycia:"),
        total("?nNabycia"),
        p("?NabyciaTrojPrompt", "Trójstronne:"),
        total("?nNabyciaTroj"),
        end(),
        listBox("?BrowseQueue:NabyciaDet"),
        end(),
        tab("?UslugiROTab", "Usługi"),
        listBox("?BrowseQueue").tip("Przegląd danych"),
        group("?GroupUslugiRO", "Razem"),
        p("?UslugiROPrompt", "Usługi:"),
        total("?nUslugiRO"),
        p("?UslugiROTrojPrompt", "Trójstronne:"),
        total("?nUslugiROTroj"),
        end(),
        listBox("?BrowseQueue:UslugiRODet"),
        end(),
        tab("?CallOfStockTab", "Call-off stock"),
        listBox("?List").tip("rezerwowe pole do pozycji"),
        button("?Insert").icon("Dodaj20.ico").tip("Dodaj"),
        button("?Change").icon("lupa20.ico").tip("Zmień"),
        button("?Delete").icon("usun20.ico").tip("Usuń"),
        button("?PopupButton").icon("Dodaj20.ico"),
        button("?PopupCheck").icon("PopupB20.ico").tip("Rozwija menu dostępnych opcji"),
        button("?PopupButton:3").icon("lupa20.ico"),
        button("?PopupCheck:3").icon("PopupB20.ico").tip("Rozwija menu dostępnych opcji"),
        end(),
    });
    dolacz(k, zakladkaPodpisu(9, "F. PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"));
    dolacz(k, zakladkaZalacznikow());
    k.push_back(end());
    k.push_back(ponizejArkusza("?Cli_Zapisz"));
    k.push_back(ponizejArkusza("?Cli_Anuluj"));
    k.push_back(ponizejArkusza("?PrzeliczButton"));
    k.push_back(ponizejArkusza("?PobierzUPO"));
    k.push_back(ponizejArkusza("?ReadOnlyMode"));
    k.push_back(ponizejArkusza("?Pinezka"));
    k.push_back(check("?WgKontrahentow", "Wg kontrahentów"));
    return k;
}

namespace {

// The VAT-UEK window: the same skeleton, its own data tab, was/is totals, its lists and the
// call-off stock pair list.
ControlDef promptNew(std::string l, std::string t) { return p(std::move(l), std::move(t)); }

// Controls the VAT-UEK window adds, each made where a patch inserts it.
#define UEK_MAKE(name, expr) \
    ControlDef name() { return expr; }
UEK_MAKE(mPrompt7, promptNew("?Prompt7", "KOREKTA INFORMACJI PODSUMOWUJĄCEJ O DOKONANYCH"))
UEK_MAKE(mPrompt44, promptNew("?Prompt44", " WEWNĄTRZWSPÓLNOTOWYCH TRANSAKCJACH"))
UEK_MAKE(mPrompt33, promptNew("?Prompt33", "7. Ilość deklaracji"))
UEK_MAKE(mIloscK, total("?IloscK", "@n-14"))
UEK_MAKE(mIloscKorekt, total("?IloscKorekt", "@n5"))
UEK_MAKE(mlZalacznikow, total("?lZalacznikow", "@n5"))
UEK_MAKE(mString1, string("?String1", "Jest"))
UEK_MAKE(mString2, string("?String2", "Było"))
UEK_MAKE(mString3, string("?String3", "Różnica"))
UEK_MAKE(mString4, string("?String4", "Jest"))
UEK_MAKE(mString5, string("?String5", "Było"))
UEK_MAKE(mString6, string("?String6", "Różnica"))
UEK_MAKE(mString7, string("?String7", "Jest"))
UEK_MAKE(mString8, string("?String8", "Było"))
UEK_MAKE(mString9, string("?String9", "Różnica"))
UEK_MAKE(mnDostawyBylo, total("?nDostawyBylo"))
UEK_MAKE(mnDostawyRoznica, total("?nDostawyRoznica"))
UEK_MAKE(mnDostawyTrojBylo, total("?nDostawyTrojBylo"))
UEK_MAKE(mnDostawyTrojRoznica, total("?nDostawyTrojRoznica"))
UEK_MAKE(mnNabyciaBylo, total("?nNabyciaBylo"))
UEK_MAKE(mnNabyciaRoznica, total("?nNabyciaRoznica"))
UEK_MAKE(mnNabyciaTrojBylo, total("?nNabyciaTrojBylo"))
UEK_MAKE(mnNabyciaTrojRoznica, total("?nNabyciaTrojRoznica"))
UEK_MAKE(mnUslugiROBylo, total("?nUslugiROBylo"))
UEK_MAKE(mnUslugiRORoznica, total("?nUslugiRORoznica"))
#undef UEK_MAKE

constexpr LayoutPatch UekPatch[] = {
    {Op::Rename, "?Prompt39", "?Prompt37"},
    {Op::Rename, "?sKodUrzedu", "?sKodUS"},
    {Op::Text, "?Prompt1", "Informacja VAT-UEK za miesiąc:"},
    {Op::Text, "?USButton", "Urzad Skarbowy"},
    {Op::Drop, "?Prompt49"},
    {Op::InsertAfter, "?NIP", {}, mPrompt7},
    {Op::InsertAfter, "?Prompt7", {}, mPrompt44},
    {Op::InsertAfter, "?Prompt9", {}, mPrompt33},
    {Op::InsertAfter, "?PON:Rok:2", {}, mIloscK},
    {Op::InsertAfter, "?IloscK", {}, mIloscKorekt},
    {Op::InsertAfter, "?Prompt10", {}, mlZalacznikow},
    {Op::Rename, "?Prompt40", "?Prompt38"},
    {Op::Rename, "?Prompt41", "?Prompt39"},
    {Op::Rename, "?Prompt42", "?Prompt40"},
    {Op::Picture, "?sDataUrodzenia", "@d17"},
    {Op::Picture, "?Nazwisko", "@s30"},
    {Op::Drop, "?PROMPT5"},
    // Supplies: column captions, then the was and difference totals beside each total.
    {Op::InsertAfter, "?DostawyPrompt", {}, mString1},
    {Op::InsertAfter, "?String1", {}, mString2},
    {Op::InsertAfter, "?String2", {}, mString3},
    {Op::MoveAfter, "?DostawyPrompt", "?String3"},
    {Op::InsertAfter, "?nDostawy", {}, mnDostawyBylo},
    {Op::InsertAfter, "?nDostawyBylo", {}, mnDostawyRoznica},
    {Op::InsertAfter, "?nDostawyTroj", {}, mnDostawyTrojBylo},
    {Op::InsertAfter, "?nDostawyTrojBylo", {}, mnDostawyTrojRoznica},
    // Acquisitions.
    {Op::Drop, "?Prompt43"},
    {Op::InsertAfter, "?NabyciaPrompt", {}, mString4},
    {Op::InsertAfter, "?String4", {}, mString5},
    {Op::InsertAfter, "?String5", {}, mString6},
    {Op::MoveAfter, "?NabyciaPrompt", "?String6"},
    {Op::InsertAfter, "?nNabycia", {}, mnNabyciaBylo},
    {Op::InsertAfter, "?nNabyciaBylo", {}, mnNabyciaRoznica},
    {Op::InsertAfter, "?nNabyciaTroj", {}, mnNabyciaTrojBylo},
    {Op::InsertAfter, "?nNabyciaTrojBylo", {}, mnNabyciaTrojRoznica},
    // Services: no triangular total.
    {Op::Rename, "?BrowseQueue", "?BrowseUslugiRO"},
    {Op::Rename, "?GroupUslugiRO", "?RazemUslugiROGroup"},
    {Op::Drop, "?UslugiROTrojPrompt"},
    {Op::Drop, "?nUslugiROTroj"},
    {Op::InsertAfter, "?UslugiROPrompt", {}, mString7},
    {Op::InsertAfter, "?String7", {}, mString8},
    {Op::InsertAfter, "?String8", {}, mString9},
    {Op::MoveAfter, "?UslugiROPrompt", "?String9"},
    {Op::InsertAfter, "?nUslugiRO", {}, mnUslugiROBylo},
    {Op::InsertAfter, "?nUslugiROBylo", {}, mnUslugiRORoznica},
    {Op::Rename, "?BrowseQueue:UslugiRODet", "?BrowseQueue:UslugiDet"},
    // Call-off stock: the pair list and its three buttons.
    {Op::Rename, "?CallOfStockTab", "?CallOffStockTab"},
    {Op::Rename, "?List", "?BrowseQueue:2"},
    {Op::Rename, "?Insert", "?BtnCoSInsert"},
    {Op::Rename, "?Change", "?BtnCoSChange"},
    {Op::Rename, "?Delete", "?BtnCoSDelete"},
    {Op::Drop, "?PopupButton"},
    {Op::Drop, "?PopupCheck"},
    {Op::Drop, "?PopupButton:3"},
    {Op::Drop, "?PopupCheck:3"},
};

// The lists: the per-section groups and their contractors.
constexpr vat7::ListFormat Ue5Lists[] = {
    {"?BrowseDostawy", "77L(2)|MT~Deklaracja/Kod kraju~@s20@81L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@71R(2)|M~Kwota transakcji w zł~@n-18.2b@56L(2)J~Transakcje trójstronne~@s1@"},
    {"?BrowseQueue:DostawyDet", "30L(2)|M~Kod kraju~@s9@41L(2)|M~Numer Identyfikacyjny VAT klienta~@s21@50L(2)|M~Kontrahent~@s50@70R(2)|M~Kwota transakcji w zł~@n-21.2@12L(2)|MJ~Transakcje trójstronne~@s1@"},
    {"?BrowseNabycia", "77L(2)|MT~Deklaracja/Kod kraju~@s20@81L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@71R(2)|M~Kwota transakcji w zł~@N-18.2b@56L(2)J~Transakcje trójstronne~@s1@"},
    {"?BrowseQueue:NabyciaDet", "30L(2)|M~Kod kraju~@s20@50L(2)|M~Numer Identyfikacyjny VAT klienta~L(0)@s20@61L(2)|M~Kontrahent~L(0)@s50@70R(2)|M~Kwota transakcji w zł~@n-21.2@12L(2)|MJ~Transakcje trójstronne~L(0)@s1@"},
    {"?BrowseQueue", "75L(2)|MT~Deklaracja/Kod kraju~@s20@111L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@80R(2)|M~Kwota transakcji w zł~@n-18.2b@"},
    {"?BrowseQueue:UslugiRODet", "40L(2)|M~Kod kraju~@s10@25L(2)|M~Numer Indentyfikacyjny VAT klienta~@s20@51L(2)|M~Kontrahent~L(0)@s50@70R(2)|M~Kwota transakcji w zł~@n-21.2@"},
    {"?List", "33C(2)|MI~Kod kraju~@s3@80L(2)|M~Numer Identyfikacji VAT klienta~C(2)@s20@80L(2)|M~Akronim klienta~C(0)@s20@80L(2)|M~Numer Identyfikacji VAT klienta zastąpionego~C(2)@s20@99L(2)|M~Akronim klienta zastąpionego~C(0)@s20@12C(2)|MJ~Powrotne przemieszczenie~@s10@"},
};
// The VAT-UEK lists show was/is rows one under the other: a single-line layout per row here, the
// label of each line a tree column.
constexpr vat7::ListFormat Uek5Lists[] = {
    {"?BrowseDostawy", "50L(2)|MT~Deklaracja~@s10@35L(2)|M~Kod kraju~@s2@137L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@71R(2)|M~Kwota transakcji w zł~@n-18.2b@92L(2)J~Transakcje trójstronne~@s1@"},
    {"?BrowseQueue:DostawyDet", "27L(2)|M~Deklaracja~@s10@20L(2)|M~Kod kraju~@s20@50L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@80L(2)|M~Kontrahent~@s50@70R(2)|M~Kwota transakcji w zł~R(12)@n-21.2@80L(2)|MJ~Transakcje trójstronne~@s20@"},
    {"?BrowseNabycia", "50L(2)|MT~Deklaracja~@s10@35L(2)|M~Kod kraju~@s2@81L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@71R(2)|M~Kwota transakcji w zł~@N-18.2b@56L(2)J~Transakcje trójstronne~@s1@"},
    {"?BrowseQueue:NabyciaDet", "25L(2)|M~Deklaracja~@s20@25L(2)|M~Kod kraju~@s20@60L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@100L(2)|M~Kontrahent~@s50@60R(2)|M~Kwota transakcji w zł~@n-21.2@12L(2)|MJ~Transakcje trójstronne~@s1@"},
    {"?BrowseUslugiRO", "40L(2)|MT~Deklaracja~@s10@80L(2)|M~Kod kraju~@s20@80L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@88R(2)|M~Kwota transakcji w zł~@n-21.2B@"},
    {"?BrowseQueue:UslugiDet", "30L(2)|M~Deklaracja~@s20@30L(2)|M~Kod kraju~@s2@50L(2)|M~Numer Identyfikacyjny VAT klienta~L(0)@s20@80L(2)|M~Kontrahent~@s50@88R(2)|M~Kwota transakcji w zł~@n-21.2@"},
    {"?BrowseQueue:2", "60L(2)|M~Deklaracja~@s4@80L(2)|M~Kod kraju~@s2@80L(2)|M~Numer identyfikacyjny VAT klienta~@s20@80L(2)|M~Akronim klienta~@s20@80L(2)|M~Numer identyfikacyjny VAT klienta zastąpionego~@s20@80L(2)|M~Akronim klienta zastąpionego~@s20@12L(2)|M~Powrotne przemieszczenie~@n3@"},
};

}  // namespace

const vat7::WindowData Ue5Window{.controls = layoutUe5, .listFormats = Ue5Lists, .icon = "R_Deklaracje.ico"};
const vat7::WindowData Uek5Window{.base = &Ue5Window, .layout = UekPatch, .listFormats = Uek5Lists};

}  // namespace vatue
