#pragma once
// What the quarterly windows (VAT-7K, VAT-7D) say of the header's fields where the monthly window
// says nothing: the tool-tips of the period, number, ratio and journal fields, and the mail
// button's arrow named as the print button's.
#include "forms/vat7/window/window_data.h"

namespace vat7 {

inline constexpr LayoutPatch PodpowiedziKwartalne[] = {
    {LayoutPatch::Op::Text, "?MailPopupCheck", "Wybierz wydruk"},
    {LayoutPatch::Op::Tip, "?PON:Rok", "rok deklaracji"},
    {LayoutPatch::Op::Tip, "?PON:Miesiac", "miesiąc deklaracji"},
    {LayoutPatch::Op::Tip, "?PON:Numer", "Numer w ramach roku"},
    {LayoutPatch::Op::Tip, "?PON:Szacunkowy", "Czy wskaźnik struktury jest szacunkowy"},
    {LayoutPatch::Op::Tip, "?PON:StrukturaSprzedazy", "Wskaźnik struktury sprzedaży w procentach"},
    {LayoutPatch::Op::Tip, "?PON:Dziennik", "Dziennik księgowań"},
};

}  // namespace vat7
