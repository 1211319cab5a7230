// The VAT-7 (18) window: the VAT-7 (19) window with the change of generation G18 (the refund
// requests on "Strona &3", the VAT-ZD notice numbered 71, the refund reasons the VAT-ZZ annex
// stores). The requests have handlers of their own; the boxes of the refund terms check the split
// as they are typed (the handlers of the VAT-7 (19) window).
#include "forms/vat7/versions/window_18.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "host/db/record.h"

namespace vat7 {
namespace {

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch WlasneDyspozycji18[] = {
    // The help opens with "1", "0", unlike the VAT-7 (19) window's.
    {DOp::Replace, {"?HelpButton", Akceptacja, false, obsluga::pomocJedenZero}},
    {DOp::Add, {"?VAT7:Liczba_121", Akceptacja, false, obsluga::przeliczIDostepnosc}},
    {DOp::Add, {"?VAT7:Liczba_134", Akceptacja, false, obsluga::dostepnosc}},
};
// Unlike the VAT-7 (19) window it is built on, its typed amounts round and recalculate in the
// save's accept-all pass as well, so a box typed without a handler of its own is stored beside
// totals that count it.
constexpr auto Dyspozycja18 = polacz(KwotyWPrzebieguAkceptacji, WlasneDyspozycji18);

// The requests 69 and 70 move section H two boxes on: the texts of the VAT-7 (19) window it is
// built on would number the contact fields as that form does.
constexpr LayoutPatch SekcjaH18[] = {
    {LayoutPatch::Op::Text, "?Prompt89", "72. Imię"},
    {LayoutPatch::Op::Text, "?Prompt90", "73. Nazwisko"},
    {LayoutPatch::Op::Text, "?Prompt95", "74. Adres e-mail"},
    {LayoutPatch::Op::Text, "?Prompt90:2", "75. Telefon kontaktowy"},
    {LayoutPatch::Op::Text, "?Prompt91", "76. Data wypełnienia formularza"},
};
constexpr auto Uklad18 = polacz(ZamianaG18, SekcjaH18);

}  // namespace

void dostepnoscWnioskowG18(Vat7Form& f) {
    const bool bufor = f.BoksyEdytowalne();
    const bool szybszy = bufor && f.d.Liczba[98] > Decimal(0) && f.ChkVAT7Liczba154 == 0;
    for (auto c : {"?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2"}) bufor ? f.w.enable(c) : f.w.disable(c);
    for (auto c : {"?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2"})
        szybszy ? f.w.enable(c) : f.w.disable(c);
}

extern const WindowData G19Window;  // window_19.cpp

extern const WindowData G18Window;
const WindowData G18Window{
    .base = &G19Window,
    .layout = Uklad18,
    .dispatchPatches = Dyspozycja18,
    .availability = dostepnoscWnioskowG18,
    // Its pre-posting list sorts by the column header.
    .prePostingSort = PrePostingSort::Bound,
    .boxLabels = EtykietyPodatnika,  // the taxpayer's boxes with their captions
};

}  // namespace vat7
