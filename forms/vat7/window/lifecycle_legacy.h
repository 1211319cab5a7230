#pragma once
// The open-existing life cycle of the oldest monthly forms (lifecycle_legacy.cpp): such a form
// never creates a declaration; it opens the one its period has in its own version, shows the
// stored values, computes on F5, saves on "Zapisz" and hands every other period back to the
// dispatcher with the version that opens it (8, the form that inserts, when there is none).
// The handlers below are the dispatch rows of these forms' windows.
#include "forms/vat7/window/window_data.h"

namespace vat7 {
class FormData;
}  // namespace vat7

namespace vat7 {
// The VAT-7 (6) window (layout_l6.cpp), the base of the oldest forms' windows.
extern const WindowData L6Window;
std::vector<host::ui::ControlDef> layoutL6();
}  // namespace vat7

namespace vat7::starsze {

// A recalculation box changed: the dependent sums again (also during the accept-all pass).
Wynik przelicz(Vat7Form& f);
// The month or the year changed: the declaration of the new period, or the form ends.
Wynik okres(Vat7Form& f);
// The tax id typed: the taxpayer's boxes from the company card.
Wynik daneFirmy(Vat7Form& f);
// "Anuluj": the window closes, nothing is saved.
Wynik anuluj(Vat7Form& f);
// The tab sheet: a new tab chosen ends the event.
Wynik zakladka(Vat7Form& f);
// "Pomoc".
Wynik pomoc(Vat7Form& f);

// afterLoad of these records: the period and the day of filling are never read back; the boxes
// show the form's period (month with two digits, year with four) and today.
void polaOkresu(FormData& d);

}  // namespace vat7::starsze
