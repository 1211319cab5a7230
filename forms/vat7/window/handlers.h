#pragma once
// Handlers of the G20 dispatch that the dispatch patches of other windows reuse by name.
#include <string_view>

#include "forms/vat7/window/window_data.h"

namespace vat7::obsluga {

Wynik przelicz(Vat7Form& f);              // recalculation, the window redisplayed
Wynik dostepnosc(Vat7Form& f);            // control availability
Wynik przeliczIDostepnosc(Vat7Form& f);   // both
// Recalculation, then the refund split checked: a wrong split selects the chosen term's box and
// ends the event.
Wynik przeliczISprawdzPodzial(Vat7Form& f);
// The VAT-ZD notice of the windows with the count of its attachments (?Group196): without the
// notice the count is 0 and closed, with it the notice's status starts as "Bufor"; outside "Bufor"
// the count is only closed.
Wynik zawiadomienieZD(Vat7Form& f);
// The refund without a VAT account (R3), after the window's own recalculation `przelicz`: a typed
// box 98 puts the whole refund into the 60-day term (not in the accept-all pass); a typed term
// recalculates and checks that the three terms add up to box 98.
Wynik zwrotR3(Vat7Form& f, Handler przelicz);
Wynik terminZwrotuR3(Vat7Form& f, Handler przelicz);
template <Handler P> Wynik zwrot(Vat7Form& f) { return zwrotR3(f, P); }
template <Handler P> Wynik terminZwrotu(Vat7Form& f) { return terminZwrotuR3(f, P); }
// The availability step of the R3 windows: the three refund terms are typed in "Bufor" only while
// there is a surplus (item 97 above 0), as the refund itself.
void terminyZwrotuZNadwyzka(Vat7Form& f);
Wynik struktura(Vat7Form& f);             // the typed ratio: recalculation and the ratio's spin step
Wynik okres(Vat7Form& f);                 // the period changed
Wynik oblicz(Vat7Form& f);                // the compute button
Wynik rejestrZD(Vat7Form& f);             // the register of the VAT-ZD corrections, for the side shown
Wynik typKorektyZD(Vat7Form& f);          // their type, for the side shown
Wynik poleVatZD(Vat7Form& f);             // box 195, the VAT-ZD notice, answered
Wynik klawiszPlatnosci(Vat7Form& f);      // the payments' keys: the menu, and "?Platnosc:Change" on a double click where the version opens it
// The help of the window: POKAZPOMOC with the window's two texts.
Wynik pomoc(Vat7Form& f, std::string_view a, std::string_view b);
// The two orders the windows of the family pass them in: "0", "1" (the G20 window's) and "1", "0"
// (the quarterly windows' and the monthly ones of VAT-7 (12) and (13)).
Wynik pomocZeroJeden(Vat7Form& f);
Wynik pomocJedenZero(Vat7Form& f);

}  // namespace vat7::obsluga
