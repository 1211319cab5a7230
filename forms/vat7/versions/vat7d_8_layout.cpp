// The VAT-7D (8) window as differences from the G20 window without the VAT account and the refund
// kind (refund_r3.h), in its own declaration order: the
// quarter, the advance-payment and NAD-ZP tabs, boxes 36-42 on "Strona 1", the overpayment boxes
// 55-60 in place of the refund kind and the VAT account, boxes 72-76 with section H on "Strona 2",
// no posting exclusion, the tabs with the VAT-7D forms' blanks; and its dispatch: typed amounts are
// never rounded by the window and most boxes act in the accept-all pass too.
#include "forms/vat7/engine/kind_vat7d.h"
#include "forms/vat7/versions/podpowiedzi_naglowka.h"
#include "forms/vat7/versions/quarterly.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7d_window.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/controls.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/refund_r3.h"
#include "forms/vat7/window/window_data.h"
#include "host/db/record.h"

namespace vat7 {
namespace {

namespace ui = host::ui;
using Op = LayoutPatch::Op;

using kontrolki::takNie;

// Prompts of the window's own, each empty or with its text.
void prompty(std::vector<ui::ControlDef>& c, std::initializer_list<const char*> etykiety) {
    for (const char* e : etykiety) c.push_back(ui::prompt(e, ""));
}

// Boxes 55 to 60 after box 54, each after its prompts: advances, overpaid advances, to pay,
// overpayment, its credit (59, an option) and amount.
std::vector<ui::ControlDef> nadplata() {
    std::vector<ui::ControlDef> c;
    prompty(c, {"?PROMPT5", "?PROMPT8", "?Prompt95"});
    c.push_back(ui::spin("?VAT7:Liczba_171", "@n-15.2"));
    prompty(c, {"?Prompt96", "?Prompt101"});
    c.push_back(ui::spin("?VAT7:Liczba_172", "@n-15.2"));
    prompty(c, {"?Prompt102", "?Prompt103", "?Prompt104"});
    c.push_back(ui::spin("?VAT7:Liczba_173", "@n-15.2"));
    prompty(c, {"?Prompt105", "?Prompt106", "?Prompt112"});
    c.push_back(ui::spin("?VAT7:Liczba_174", "@n-21.2"));
    prompty(c, {"?Prompt113", "?Prompt116"});
    for (auto& o : takNie("?VAT7:Liczba_151", "?Option70", "Zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych"))
        c.push_back(std::move(o));
    prompty(c, {"?Prompt114", "?Prompt115"});
    c.push_back(ui::spin("?VAT7:Liczba_175", "@n-15.2"));
    return c;
}

// Boxes 72 to 74 after the headings of section G: the annex requests and the overpayment request.
std::vector<ui::ControlDef> zalaczniki() {
    std::vector<ui::ControlDef> c =
        kontrolki::wnioskiZwrotu("72. Wniosek o zwrot podatku", "73. Wniosek o przyspieszenie terminu zwrotu podatku");
    for (auto& o : {ui::group("?Group4", "74. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"),
                    ui::check("?VAT7:Liczba_75_Tak", "tak"), ui::check("?VAT7:Liczba_75_Nie", "nie"), ui::end()})
        c.push_back(o);
    return c;
}

std::vector<ui::ControlDef> liczbaZalacznikow() {
    return kontrolki::liczbaZalacznikowZD("76. Jeżeli w poz. 75 zaznaczono kwadrat nr1 należy podać liczbę załączników VAT-ZD");
}

// The advance payments of the quarter: the notes, the source, the grid of proposals and what is to
// pay (a row's label lines around its three amounts), the remarks.
std::vector<ui::ControlDef> zaliczki() {
    std::vector<ui::ControlDef> c{
        ui::tab("?ZaliczkiTab", " Zaliczki "),
        ui::prompt("?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 55"),
        ui::prompt("?Prompt152", "deklaracji  VAT-7D. Kwoty zaliczek nie generują płatności, pomniejszane są"),
        ui::prompt("?Prompt157", "o nadpłatę zaliczek wykazaną w polu 58 deklaracji VAT-7D za poprzedni kwartał."),
        ui::prompt("?Prompt150", "Zaliczka na podstawie danych z :"),
        ui::option("?VAT7:Liczba_179"),
        ui::radio("?OptionZaliczki:Radio1", "poprzedniego kwartału").value("0"),
        ui::radio("?OptionZaliczki:Radio2", "bieżącego kwartału").value("1"),
        ui::radio("?OptionZaliczki:Radio3", "Innych").value("2"),
        ui::end(),
        ui::prompt("?Prompt147", "I m-c kwartału"),
        ui::prompt("?Prompt148", "II m-c kwartału"),
        ui::prompt("?Prompt149", "Razem")};
    auto kwoty = [&](std::initializer_list<int> pola) {
        for (int pole : pola) c.push_back(ui::spin("?VAT7:Liczba_" + std::to_string(pole), "@n-15.2"));
    };
    prompty(c, {"?Prompt137", "?Prompt140a", "?Prompt140b"});
    kwoty({165, 166, 176});
    prompty(c, {"?Prompt140c", "?Prompt161", "?Prompt140d", "?Prompt160", "?Prompt138", "?Prompt141a"});
    kwoty({167, 168, 177});
    prompty(c, {"?Prompt141b", "?Prompt141c", "?Prompt139", "?Prompt142"});
    kwoty({169, 170, 178});
    c.push_back(ui::prompt("?Prompt155", "Uwagi:"));
    c.push_back(ui::textBox("?PON:Uwagi"));
    c.push_back(ui::end());
    return c;
}

std::vector<ui::ControlDef> nadZp() {
    return {ui::tab("?NadZPTab", " NAD-ZP "),
            ui::prompt("?NadZPTabPrompt1", "B. Treść wniosku"),
            ui::prompt("?NadZPTabPrompt2", "8. Kwota nadpłat:"),
            ui::spin("?NadZP:KwotaNadplat", "@n-21.2"),
            ui::prompt("?NadZPTabPrompt3", "9. Uzasadnienie wniosku:"),
            ui::textBox("?NadZP:TrescUzasadnienia"),
            ui::end()};
}

ui::ControlDef dataUrodzeniaD8() { return ui::entry("?VAT7:Tekst_159", "@D17"); }

// The window in its own declaration order (443 controls): the pin right after the receipt button; page 1
// holds boxes 1 to 42 (the reference declares 36 to 42 on page 2), page 2 boxes 43 to 81 with
// sections G and H (the reference's third page); box-number prompts of its own where boxes came
// or went; the payment buttons before the popup; the VAT-ZD lists after the tab's buttons.
constexpr LayoutPatch OknoDoPodpisu[] = {
    {Op::Text, "?PrintButton", "Wydruk"},
    {Op::Text, "?MailButton", "Wysłanie wydruku pocztą"},
    {Op::MoveAfter, "?Pinezka", "?PobierzUPO"},
    {Op::Text, "?MiesiacPrompt", "Kwartał:"},
    {Op::Picture, "?PON:Miesiac", "@n01"},
    // The narrower boxes of the quarterly form with advances (every older VAT-7D keeps them): the
    // sales abroad and the refunds in 16 characters, the typed taxes of pages 1 and 2 in 15 (two
    // decimals kept, as everywhere), so an amount wider than the box is refused where it is typed.
    {Op::Picture, "?VAT7:Liczba_144", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_191", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_145", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_98", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_150", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_140", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_147", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_116", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_122", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_129", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_130", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_29", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_93", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_118", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_96", "@n-15.2"},
    // Section B: the company's name and REGON, the person's labels, then the person's boxes.
    {Op::InsertAfter, "?VAT7:Tekst_158", {}, dataUrodzeniaD8},
    {Op::MoveAfter, "?VAT7:Tekst_7", "?String7"},
    {Op::MoveAfter, "?String28", "?VAT7:Tekst_7"},
    {Op::MoveAfter, "?String30", "?String28"},
    {Op::InsertAfter, "?String30", {}, [] { return ui::string("?String31", "Data urodzenia"); }},
    {Op::MoveAfter, "?String100", "?String31"},
    {Op::MoveAfter, "?String101", "?VAT7:Tekst_160"},
    {Op::MoveAfter, "?VAT7:Tekst_9", "?String101"},
    // Sections C and D.1.
    {Op::MoveAfter, "?Prompt120", "?Prompt64:8"},
    {Op::MoveAfter, "?Prompt121", "?Prompt120"},
    {Op::MoveAfter, "?Prompt92:24", "?Prompt92:20"},
    {Op::Rename, "?Prompt64:11", "?Prompt64:9b"},
    {Op::Rename, "?Prompt217a", "?Prompt217d"},
    {Op::MoveAfter, "?Prompt217d", "?Prompt217b"},
    {Op::MoveAfter, "?Prompt218a", "?Prompt218c"},
    {Op::Rename, "?Prompt218d", "?Prompt218e"},
    {Op::Rename, "?Prompt218a", "?Prompt218d"},
    {Op::MoveAfter, "?VAT7:Liczba_116", "?VAT7:Liczba_112"},
    {Op::MoveAfter, "?Prompt158", "?Prompt92:16"},
    {Op::Drop, "?Prompt160:2a"},
    {Op::Drop, "?Prompt160:2b"},
    {Op::Drop, "?Prompt161"},
    {Op::MoveAfter, "?Prompt158:2a", "?Prompt92:7"},
    {Op::MoveAfter, "?Prompt158:2b", "?Prompt158:2a"},
    {Op::MoveAfter, "?Prompt92:17", "?Prompt158:2b"},
    {Op::MoveAfter, "?VAT7:Liczba_122", "?Prompt92:17"},
    {Op::MoveAfter, "?Prompt158:2a:2", "?VAT7:Liczba_122"},
    {Op::InsertAfter, "?Prompt158:2a:2", {}, [] { return ui::prompt("?Prompt158:2b:2", ""); }},
    {Op::MoveAfter, "?Prompt92:21", "?Prompt158:2b:2"},
    {Op::MoveAfter, "?VAT7:Liczba_129", "?Prompt92:21"},
    {Op::MoveAfter, "?Prompt158:2a:3", "?VAT7:Liczba_129"},
    {Op::InsertAfter, "?Prompt158:2a:3", {}, [] { return ui::prompt("?Prompt92:27", ""); }},
    {Op::MoveAfter, "?VAT7:Liczba_130", "?Prompt92:27"},
    {Op::MoveAfter, "?Prompt159", "?VAT7:Liczba_130"},
    {Op::MoveAfter, "?Prompt92:25", "?Prompt159"},
    {Op::MoveAfter, "?Prompt92:26", "?Prompt92:25"},
    {Op::MoveAfter, "?VAT7:Liczba_146", "?Prompt92:26"},
    {Op::MoveAfter, "?VAT7:Liczba_70", "?VAT7:Liczba_146"},
    {Op::MoveAfter, "?Prompt70:2", "?VAT7:Liczba_70"},
    {Op::MoveAfter, "?Prompt6", "?Prompt70:2"},
    {Op::MoveAfter, "?Prompt7", "?Prompt6"},
    {Op::MoveAfter, "?Prompt92:22", "?Prompt7"},
    {Op::MoveAfter, "?VAT7:Liczba_29", "?Prompt92:22"},
    // Section D.3 on page 2.
    {Op::Rename, "?Prompt111", "?Prompt219"},
    {Op::Rename, "?Prompt111a", "?Prompt219a"},
    // Sections F, G and H: no e-mail; G and H come from the third page.
    {Op::Text, "?Group3", "Podatnik wykonywał w okresie rozliczeniowym czynności, o których mowa w"},
    {Op::Text, "?f567", "68. art. 119 ustawy"},
    {Op::Text, "?f562", "69. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f563", "70. art. 122 ustawy"},
    {Op::Text, "?f564", "71. art. 136 ustawy"},
    {Op::MoveAfter, "?PromptF", "?Group3"},
    {Op::MoveAfter, "?Prompt76:2", "?PromptF"},
    {Op::InsertAfter, "?Prompt76:2", {}, nullptr, zalaczniki},
    {Op::MoveAfter, "?VAT7:Liczba_195", "?Group4"},
    {Op::Text, "?VAT7:Liczba_195", "75. Zawiadomienie VAT-ZD"},
    {Op::Rename, "?Option71:Radio1", "?Option195:Radio1"},
    {Op::Rename, "?Option71:Radio2", "?Option195:Radio2"},
    {Op::InsertAfter, "?VAT7:Liczba_195", {}, nullptr, liczbaZalacznikow},
};
constexpr LayoutPatch OknoPoPodpisie[] = {
    {Op::MoveAfter, "?Prompt91", "?VAT7:Tekst_135"},
    {Op::MoveAfter, "?VAT7:Tekst_102", "?Prompt91"},
    {Op::Drop, "?TAB3"},
    // Section E: the advances and the overpayment after box 54; the refund terms in the order 25,
    // 180, 60 days.
    {Op::Drop, "?Prompt124"},
    {Op::Drop, "?Prompt125"},
    {Op::Rename, "?PROMPT5", "?PROMPT9"},
    {Op::InsertAfter, "?VAT7:Liczba_94", {}, nullptr, nadplata},
    {Op::MoveAfter, "?VAT7:Liczba_150", "?VAT7:Liczba_98"},
    {Op::MoveAfter, "?VAT7:Liczba_140", "?VAT7:Liczba_150"},
    {Op::MoveAfter, "?VAT7:Liczba_147", "?VAT7:Liczba_140"},
    {Op::MoveAfter, "?Prompt86:2", "?VAT7:Liczba_147"},
    {Op::InsertAfter, "?Prompt79:2", {}, [] { return ui::prompt("?Prompt86:3", ""); }},
    {Op::InsertAfter, "?Prompt87:2", {}, [] { return ui::prompt("?Prompt79:4", ""); }},
    // The payment buttons before the popup.
    {Op::MoveAfter, "?Platnosc:Change", "?BrowseQueue"},
    {Op::MoveAfter, "?Platnosc:Delete", "?Platnosc:Change"},
    // Posting without the exclusion box; the pre-posting list is BRW7 (its buttons' captions are
    // the version's, from the table of list keys); the advances follow.
    {Op::Drop, "?PON:NieKsiegowac"},
    {Op::Rename, "?BRW13::TotalWorking", "?BRW7::TotalWorking"},
    {Op::InsertAfter, "?KsiegowoscTab", {}, nullptr, zaliczki},
    // The refund request lists its four reasons; the NAD-ZP request follows the VAT-ZT one.
    {Op::Drop, "?VatZZ:sPowodZwrotu"},
    {Op::InsertAfter, "?VatZZTabPrompt2", {}, kontrolki::powodZwrotu},
    {Op::InsertAfter, "?VatZTTab", {}, nullptr, nadZp},
    // VAT-ZD: the totals under the tab's buttons.
    {Op::MoveAfter, "?btnWZDDelete", "?btnWZDPodgladPlat"},
    {Op::MoveAfter, "?PromptPodsumowanie", "?btnWZDDelete"},
    {Op::MoveAfter, "?bqWierzycielSumy", "?PromptPodsumowanie"},
};
// The tool-tips of the window's own fields besides the header's (the totals switches keep their
// captions too; the remarks of the advances tab and the text boxes of section H say what they hold,
// the correction's date button what it does).
constexpr LayoutPatch PodpowiedziD8[] = {
    {Op::Tip, "?btnWZDKorNaDzien", "Wybierz datę"},
    {Op::Tip, "?PON:Uwagi", "Wykorzystywane na deklaracjach VAT-7D, pole Uwagi na zakładce Zaliczki"},
};
constexpr auto OknoD8 = polacz(OknoDoPodpisu, PodpisPoZalacznikachZD, OknoPoPodpisie, PodpowiedziNaglowka,
                                 PodpowiedzProtokolu, PodpowiedzKwot, PodpowiedziSumowania, PodpowiedziD8, PodpowiedziKontaktu,
                                 ZakladkiD);

// The texts the form prints beside its boxes, box by box (the heading of a section stays with its
// section); the two boxes of a row share its text.
constexpr BoxLabel EtykietyStawki5D8[] = {
    {"?VAT7:Liczba_111", "4. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 5%"},
    {"?VAT7:Liczba_112", "4. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 5%"},
};
constexpr BoxLabel EtykietyDostawINaliczonegoD8[] = {
    {"?VAT7:Liczba_127", "11. Import usług z wyłączeniem usług, do których stosuje się art. 28b ustawy"},
    {"?VAT7:Liczba_128", "11. Import usług z wyłączeniem usług, do których stosuje się art. 28b ustawy"},
    {"?VAT7:Liczba_192", "12. Import usług do których stosuje się art. 28b ustawy"},
    {"?VAT7:Liczba_193", "12. Import usług do których stosuje się art. 28b ustawy"},
    {"?VAT7:Liczba_80", "13. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie z "
                        "art. 17 ust. 1 pkt 7 lub 8 ustawy (wypełnia dostawca)"},
    {"?VAT7:Liczba_81", "14. Dostawa towarów, dla których podatnikiem jest nabywca o którym jest mowa w art. 17 ust. 1 "
                        "pkt 5 ustawy (wypełnia nabywca)"},
    {"?VAT7:Liczba_82", "14. Dostawa towarów, dla których podatnikiem jest nabywca o którym jest mowa w art. 17 ust. 1 "
                        "pkt 5 ustawy (wypełnia nabywca)"},
    {"?VAT7:Liczba_138", "15. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca, o którym "
                         "jest mowa w art. 17 ust.1 pkt 7 lub 8 ustawy (wypełnia nabywca)"},
    {"?VAT7:Liczba_139", "15. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca, o którym "
                         "jest mowa w art. 17 ust.1 pkt 7 lub 8 ustawy (wypełnia nabywca)"},
    {"?VAT7:Liczba_116", "16. Podatek należny od towarów objętych spisem z natury"},
    {"?VAT7:Liczba_122", "17. Zwrot odliczonej lub zwróconej kwoty wydatkowanej na zakup kas rejestrujących, o którym "
                         "mowa w art. 111 ust. 6 ustawy"},
    {"?VAT7:Liczba_129", "18. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu wykazanego "
                         "w poz. 24"},
    {"?VAT7:Liczba_130", "19. Kwota podatku od wewnątrzwspólnotowego nabycia paliw silnikowych"},
    {"?VAT7:Liczba_146", "Razem podstawa opodatkowania/podatek należny"},
    {"?VAT7:Liczba_70", "Razem podstawa opodatkowania/podatek należny"},
    {"?VAT7:Liczba_29", "Kwota nadwyżki z poprzedniej deklaracji"},
    {"?VAT7:Liczba_47", "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych"},
    {"?VAT7:Liczba_48", "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych"},
    {"?VAT7:Liczba_51", "Nabycie towarów i usług pozostałych"},
    {"?VAT7:Liczba_52", "Nabycie towarów i usług pozostałych"},
    {"?VAT7:Liczba_132", "Korekta podatku naliczonego od nabycia środków trwałych"},
    {"?VAT7:Liczba_133", "Korekta podatku naliczonego od pozostałych nabyć"},
    {"?VAT7:Liczba_83", "Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy"},
    {"?VAT7:Liczba_84", "Korekta podatku naliczonego, o której mowa w art. 89b ust. 4 ustawy"},
};
constexpr BoxLabel EtykietyZaliczekD8[] = {
    {"?VAT7:Liczba_171", "Suma zaliczek na podatek wpłaconych w kwartale, którego deklaracja dotyczy"},
    {"?VAT7:Liczba_172", "Kwota nadpłaconych zaliczek w poprzednich okresach rozliczeniowych"},
    {"?VAT7:Liczba_173", "Do zapłaty - różnica pomiędzy należnym zobowiązaniem podatkowym podlegającym wpłacie do "
                         "urzędu skarbowego a sumą zaliczek wpłaconych"},
    {"?VAT7:Liczba_174", "Nadpłata - różnica pomiędzy sumą zaliczek wpłaconych a należnym zobowiązaniem podatkowym "
                         "podlegającym wpłacie do urzędu skarbowego"},
    {"?VAT7:Liczba_151", "Zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych"},
    {"?VAT7:Liczba_175", "Zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych"},
};
constexpr BoxLabel EtykietyPodpisuD8[] = {
    {"?VAT7:Liczba_121", "72. Wniosek o zwrot podatku"},
    {"?VAT7:Liczba_134", "73. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {"?VAT7:Liczba_195", "75. Zawiadomienie VAT-ZD"},
    {"?VAT7:Tekst_100", "77. Imię"},
    {"?VAT7:Tekst_101", "78. Nazwisko"},
    {"?VAT7:Tekst_135", "80. Telefon kontaktowy"},
    {"?VAT7:Tekst_102", "81. Data wypełnienia formularza"},
};
constexpr auto EtykietyD8 = polacz(EtykietyNaglowkaKwartalnego, EtykietyNaglowkaD, EtykietyPodatnika, EtykietyPierwszychDostaw,
                                   EtykietyStawki5D8, EtykietyStawek, EtykietyDostawINabyc,
                                   EtykietyDostawINaliczonegoD8, EtykietyZobowiazania, EtykietyZaliczekD8, EtykietyKasDoZwrotu, EtykietyNadwyzkiIZwrotu,
                                   EtykietyPodpisuD8, EtykietySiatkiZaliczek);

// ---- the dispatch ---------------------------------------------------------------------------------

void ustaw175(Vat7Form& f, bool on) { on ? f.w.enable("?VAT7:Liczba_175") : f.w.disable("?VAT7:Liczba_175"); }

// What the recalculation decides on the window: box 61 (item 96) and box 60 (item 175) open or
// closed, box 74's two check boxes (its request 1 ticks "tak", its refusal 2 ticks "nie": the
// refusal flag holds 2 where the check box takes 1 for ticked, and is shown ticked all the same,
// as the paper form's box is) and the NAD-ZP tab, shown for the request. Box 61 follows the sign
// of box 51 - box 41 as the boxes hold it: a stored declaration is shown as stored, with no
// recalculation behind its opening.
void pokazNadplate(Vat7Form& f) {
    f.DostepnoscPola55();
    const Decimal wniosek = f.d.Liczba[136];
    f.w.setValue("?VAT7:Liczba_75_Tak", std::int64_t{wniosek == Decimal(1)});
    f.w.setValue("?VAT7:Liczba_75_Nie", std::int64_t{wniosek == Decimal(2)});
    wniosek == Decimal(1) ? f.w.unhide("?NadZPTab") : f.w.hide("?NadZPTab");
}

}  // namespace

Wynik przeliczD8(Vat7Form& f) {
    if (Wynik r = obsluga::przelicz(f); r != Wynik::Dalej) return r;
    pokazNadplate(f);
    ustaw175(f, f.d.Wlaczone175);
    return Wynik::Dalej;
}

// The steps of the availability that differ from the family's: box 59 is an option the taxpayer
// chooses (the family's item 151 is a refund part no one types), box 60 opens with it, the advance
// source and box 74 open in "Bufor", the advances to pay only for the source "Innych", the NAD-ZP
// request is edited in "Bufor", box 76 is closed outside it. What the computation and the
// recalculation work out is never typed, in any status: the proposals of the advance grid and
// their totals, the advances, the overpaid advances, the amount to pay, the overpayment and box
// 74's two check boxes.
void dostepnoscD8(Vat7Form& f) {
    const bool bufor = host::db::buf<PodNag>().Status == 0;
    auto ustaw = [&](std::string_view c, bool on) { on ? f.w.enable(c) : f.w.disable(c); };
    for (int pole : {165, 166, 167, 168, 171, 172, 173, 174, 176, 177, 178})
        f.w.setReadOnly("?VAT7:Liczba_" + std::to_string(pole), true);
    for (auto c : {"?VAT7:Liczba_75_Tak", "?VAT7:Liczba_75_Nie"}) f.w.setReadOnly(c, true);
    pokazNadplate(f);
    for (auto c : {"?VAT7:Liczba_151", "?VAT7:Liczba_179", "?Group4", "?NadZP:KwotaNadplat", "?NadZP:TrescUzasadnienia"})
        ustaw(c, bufor);
    ustaw175(f, bufor && !f.d.Liczba[151].isZero());
    const Decimal zrodlo = f.d.Liczba[179];
    for (auto c : {"?VAT7:Liczba_169", "?VAT7:Liczba_170"}) {
        if (!bufor || zrodlo == Decimal(0) || zrodlo == Decimal(1)) f.w.disable(c);
        else if (zrodlo == Decimal(2)) f.w.enable(c);
    }
    // Box 76 counts the sheets of a filed notice: without box 75's "tak" it is closed (and 0).
    if (!bufor || (f.v.features.vatZd != VatZdMode::None && f.d.Liczba[195] != Decimal(1))) f.w.disable("?Group196");
}

namespace {

Wynik obliczD8(Vat7Form& f) {
    if (Wynik r = obsluga::oblicz(f); r != Wynik::Dalej) return r;
    pokazNadplate(f);
    ustaw175(f, f.d.Wlaczone175);
    return Wynik::Dalej;
}

// The period in the accept-all pass too; from 2017 nothing can be computed where the version
// closes those periods (a version that only refuses their save computes them).
Wynik okresD8(Vat7Form& f) {
    // The period routine itself does nothing in the accept-all pass: it would prime the boxes of a
    // new period over what was computed.
    if (!f.wPrzebiegu())
        if (Wynik r = obsluga::okres(f); r != Wynik::Dalej) return r;
    if (f.v.policies.validity == Validity::ClosedFrom2017 && vat7d::okresZamkniety(host::db::buf<PodNag>().Rok))
        f.w.disable("?PrzeliczButton", vat7d::ObliczenieCzekaNaOkres);
    else if (f.d.sStatus == f.tlumaczStatus(StatusBufor)) f.w.enable("?PrzeliczButton");
    return Wynik::Dalej;
}

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
constexpr Byte AkcNowyD8 = Akceptacja | NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch DyspozycjaD8[] = {
    {DOp::Replace, {"?PrzeliczButton", Akceptacja, false, obliczD8}},
    {DOp::Replace, {"?PON:Rok", AkcNowyD8, false, okresD8}},
    {DOp::Replace, {"?PON:Miesiac", AkcNowyD8, false, okresD8}},
    {DOp::Replace, {"?PON:StrukturaSprzedazy", AkcNowyD8, false, obsluga::struktura}},
    // Typed amounts only recalculate, in the accept-all pass too.
    {DOp::Replace, {"?VAT7:Liczba_144", AkcNowyD8, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_145", AkcNowyD8, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_116", Akceptacja, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_29", Akceptacja, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_93", Akceptacja, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_118", Akceptacja, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_122", Akceptacja, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_130", Akceptacja, false, przeliczD8}},
    {DOp::Drop, {"?VAT7:Liczba_129", Akceptacja}},
    {DOp::Drop, {"?VAT7:Liczba_122", NowyWybor}},
    {DOp::Drop, {"?VAT7:Liczba_94", Akceptacja}},
    {DOp::Replace, {"?VAT7:Liczba_96", Akceptacja, false, przeliczD8}},
    // A new selection recalculates through the window's own recalculation as acceptance does, so
    // that box 74, its NAD-ZP tab and boxes 60 and 61 follow it.
    {DOp::Replace, {"?VAT7:Liczba_116", NowyWybor, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_29", NowyWybor, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_118", NowyWybor, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_93", NowyWybor, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_96", NowyWybor, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_98", NowyWybor, false, przeliczD8}},
    {DOp::Add, {"?VAT7:Liczba_175", AkcNowyD8, false, przeliczD8}},
    {DOp::Add, {"?VAT7:Liczba_140", AkcNowyD8, false, przeliczD8}},
    {DOp::Add, {"?VAT7:Liczba_169", AkcNowyD8, false, przeliczD8}},
    {DOp::Add, {"?VAT7:Liczba_170", AkcNowyD8, false, przeliczD8}},
    // Box 59 recalculates when accepted and when the host's framework ends an edit on it.
    {DOp::Add, {"?VAT7:Liczba_151", Akceptacja | zdarzenie::KoniecEdycji, false, przeliczD8}},
    // The annex requests show or hide their tabs; the advance source; the VAT-ZD notice.
    {DOp::Add, {"?VAT7:Liczba_121", Akceptacja, false, obsluga::przeliczIDostepnosc}},
    {DOp::Add, {"?VAT7:Liczba_134", Akceptacja, false, obsluga::dostepnosc}},
    {DOp::Add, {"?VAT7:Liczba_179", Akceptacja, true, obsluga::przeliczIDostepnosc}},
    {DOp::Replace, {"?VAT7:Liczba_195", Akceptacja, true, obsluga::zawiadomienieZD}},
    {DOp::Drop, {"?PON:NieKsiegowac", Akceptacja}},
    // The VAT-ZD correction register and type are taken in the accept-all pass too.
    {DOp::Replace, {"?RejestrWierz", Akceptacja, false, obsluga::rejestrZD}},
    {DOp::Replace, {"?ListZDTypKor", Akceptacja, false, obsluga::typKorektyZD}},
};

// The pre-posting list's columns (as the quarterly VAT-7K shows them, all five with the row colours)
// and the VAT-ZD lists. The totals switch beside the list shows its caption where a graphical
// window draws the icon SUMA20.ICO (the terminal host draws no icons), and the journal drop list
// holds its symbols without the column format "10L(1)|@s5@" (a drop list shows one text per entry).
constexpr ListFormat FormatyD8[] = {
    {"?List",
     "60L|M*~Konto debet~L(2)@s30@60L|M*~Konto credit~L(2)@s30@[60R(2)|M~Kwota DT~@n-21.2@*](59)|M~Kwota debet~R(2)"
     "[60R(2)|M~Kwota CT~@n-21.2@*](59)|M~Kwota credit~R(2)[160L(2)@s40@*](145)|M~Opis~L(2)"},
    {"?bqWierzyciel", VAT7D_POZYCJE_ZD_JAK_D8},
    {"?bqWierzycielSumy",
     "60R(2)|M~Korekta podst. podat. (zaokrąglone)~C@n-21.2@/*84R(2)|M~(niezaokrąglone)~C@n-21.2@/*"
     "84R(2)|M~Korekta VAT (zaokrąglone)~C@n-21.2@/*84R(2)|M~(niezaokrąglone)~C@n-21.2@/*"
     "60R(2)|M~Netto 23%~C@n-21.2@/*60R(2)|M~VAT 23%~C@n-21.2@/*60R(2)|M~Netto 8%~C@n-21.2@/*"
     "60R(2)|M~VAT 8%~C@n-21.2@/*60R(2)|M~Netto 7%~C@n-21.2@/*60R(2)|M~VAT 7%~C@n-21.2@/*"
     "60R(2)|M~Netto 5%~C@n-21.2@/*60R(2)|M~VAT 5%~C@n-21.2@/*60R(2)|M~Netto 0%~C@n-21.2@/*"
     "60R(2)|M~Netto ZW~C@n-21.2@/*60R(2)|M~Netto NP~C@n-21.2@/*"},
};

// The window manager's objects: the graph button before the analysis one, the settlement popup
// right after the three buttons, the pin after the three lists; the split bar runs along X. An
// accepted event that a list manager takes leaves "Zapisz" as it is.
using enum WindowObject;
constexpr WindowObject ObiektyD8[] = {Print,       Graph,    Analysis, SettlementPopup, Settlements, ZdPositions,
                                    ZdTotals,    Pin,      Attachments, SplitBar,     AttachmentPopup};

}  // namespace

extern const WindowData D8Window;
const WindowData D8Window{.base = &ZwrotR3Window<przeliczD8>,
                          .layout = OknoD8,
                          .dispatchPatches = DyspozycjaD8,
                          .listFormats = FormatyD8,
                          // The ribbon names print and mail as this window's tool bar does.
                          .ribbon = vat7k::quarterly::ribbon,
                          .availability = dostepnoscD8,
                          .objects = ObiektyD8,
                          .splitOrientation = "X",
                          .saveReenabling = SaveReenabling::AfterTakers,
                          .boxLabels = EtykietyD8,
                          .tables = TabeleZPozycjamiDokumentowZD};

}  // namespace vat7
