// The VAT-7 (14) window: the VAT-7 (15) window with the change of generation G14 (window_14.h),
// shared with VAT-7K (8), and without the monthly window's own prompts of the dropped boxes.
#include "forms/vat7/versions/window_14.h"

#include "forms/vat7/versions/podpowiedzi_naglowka.h"
#include "forms/vat7/versions/vat7_14.h"
#include "forms/vat7/window/annex_prompts.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/handlers.h"

namespace vat7 {

std::vector<host::ui::ControlDef> podatekRolnyG14() {
    namespace ui = host::ui;
    // Two decimals, as the other typed amounts keep (see `Zmiany16`): a whole-unit picture would
    // drop the grosze the user types into box 38.
    return {ui::prompt("?Prompt200a", "Kwota podatku naliczonego wynikającego ze spisu z natury, o którym mowa"),
            ui::prompt("?Prompt200b", "w art. 113 ust. 5 ustawy"), ui::prompt("?Prompt92:22", "38."),
            ui::spin("?VAT7:Liczba_117", "@n-15.2")};
}

namespace {

using Op = LayoutPatch::Op;
constexpr LayoutPatch Zmiany14[] = {
    // No supplies taxed by the buyer under art. 17 ust. 1 pkt 5, 7, 8 (boxes 80 to 82 of G15).
    {Op::Drop, "?Prompt217a"},
    {Op::Drop, "?VAT7:Liczba_80"},
    {Op::Drop, "?Prompt218"},
    {Op::Drop, "?Prompt218a"},
    {Op::Drop, "?Prompt218b"},
    {Op::Drop, "?Prompt218c"},
    {Op::Drop, "?Prompt218d"},
    {Op::Drop, "?VAT7:Liczba_81"},
    {Op::Drop, "?VAT7:Liczba_82"},
    {Op::MoveAfter, "?Prompt217", "?Prompt214"},
    // No correction of art. 89b ust. 1 (box 83).
    {Op::Drop, "?VAT7:Liczba_83"},
    {Op::InsertAfter, "?VAT7:Liczba_29", {}, nullptr, podatekRolnyG14},
    // The boxes from 56 on as the generation numbers them.
    {Op::Text, "?f567", "56. art. 119 ustawy"},
    {Op::Text, "?f562", "57. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f563", "58. art. 122 ustawy"},
    {Op::Text, "?f564", "59. art. 136 ustawy"},
    {Op::Text, "?VAT7:Liczba_194", "60. Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89b ust. 4"},
    {Op::Text, "?VAT7:Liczba_121", "61. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "62. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?VAT7:Liczba_195", "63. Zawiadomienie VAT-ZD"},
    {Op::Text, "?Group196", "64. Liczba załączników VAT-ZD"},
};

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
// Decision: box 38 (item 117) keeps out of the save's accept-all pass, although VAT-7 (14) lists it
// with the amounts that recalculate there too (`KwotyWPrzebieguAkceptacji`): it stands on the page
// of box 11 (item 144), which recalculates in the pass already, and the typed box recalculated when
// it was typed, so the pass would repeat a recalculation and no stored value differs.
constexpr DispatchPatch Dyspozycja14[] = {
    {DOp::Add, {"?VAT7:Liczba_117", Akceptacja, true, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_117", NowyWybor, false, obsluga::przelicz}},
};

const WindowData MiesiecznyG14{.base = &G15Window, .layout = Zmiany14, .dispatchPatches = Dyspozycja14};

// The monthly window's own prompts of the dropped boxes.
constexpr LayoutPatch Okno14[] = {
    {Op::Drop, "?Prompt64:11"},
    {Op::Drop, "?Prompt217b"},
    {Op::Drop, "?Prompt111"},
    {Op::Drop, "?Prompt111a"},
};

}  // namespace

const std::span<const LayoutPatch> ZamianaG14 = Zmiany14;
const std::span<const DispatchPatch> DyspozycjaG14 = Dyspozycja14;

// The text of each box's row on the two pages, after the box's number (a row's two boxes share it).
constexpr BoxLabel EtykietyPodpisu14[] = {
    {"?VAT7:Tekst_100", "65. Imię"},
    {"?VAT7:Tekst_101", "66. Nazwisko"},
    {"?VAT7:Tekst_135", "68. Telefon kontaktowy"},
    {"?VAT7:Tekst_102", "69. Data wypełnienia formularza"},
};
constexpr auto Etykiety14 = polacz(EtykietyNaglowkaMiesiecznego, EtykietaUrzedu, EtykietyPodatnika, EtykietyPierwszychDostaw, EtykietyStawki5_14, EtykietyStawek, EtykietyDostawINabyc,
                                   EtykietyDostawINaliczonego14, EtykietyNabyc, EtykietyZobowiazania, EtykietyKasDoZwrotu, EtykietyNadwyzkiIZwrotu, EtykietyPodpisu14);

// The general tab's caption with its blank, the headings of the pages and the prompts of the annex
// tabs as this form prints them (the older windows built on this one name theirs themselves;
// VAT-7K (7) takes the same headings); over VAT-7 (15)'s tips, the contact texts', the lists' and
// the annex amounts'.
constexpr LayoutPatch Wlasne14[] = {
    {Op::Text, "?OgolneTab", " &Ogólne"},
    {Op::Text, "?Prompt4", "&B. DANE IDENTYFIKACYJNE PODATNIKA"},
};
constexpr auto Naglowki14 = polacz(Wlasne14, BezPrzyciskowEdycjiZD, TytulDeklaracji14, NaglowkiOdC14, PodpisyZakladekZalacznikow,
                                   PodpowiedziKontaktu, PodpowiedziList, PodpowiedziKwotZalacznikow);

extern const WindowData G14Window;
// The refund boxes follow the surplus, as on VAT-7 (15) (the availability steps are not inherited).
// The help opens with "1", "0", unlike the VAT-7 (15) window's.
constexpr DispatchPatch Pomoc14[] = {{DOp::Replace, {"?HelpButton", Akceptacja, false, obsluga::pomocJedenZero}}};
const WindowData G14Window{.base = &MiesiecznyG14, .layout = Okno14, .dispatchPatches = Pomoc14, .availability = obsluga::terminyZwrotuZNadwyzka};

// Decision: the VAT-ZD positions list keeps the family's column groups ("Podatnik" over the
// contractor's acronym and city, each rate's net and VAT paired) where this form lists the same
// columns ungrouped: the columns, their order, captions and pictures are this form's; a group only
// heads them.
extern const WindowData V14Window;
const WindowData V14Window{.base = &G14Window,
                           .layout = Naglowki14,
                           .availability = obsluga::terminyZwrotuZNadwyzka,
                           .boxLabels = Etykiety14};

}  // namespace vat7
