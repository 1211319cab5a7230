#pragma once
// The texts of the sending state and of the stored dates that every summary form (VAT-UE, VAT-UEK,
// VAT-27) shows and stores, written once.
#include <string>
#include <string_view>

#include "forms/vat7/engine/form_data.h"
#include "host/db/schema/declarations.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace summary {

// Text comparison of the forms: leading and trailing blanks do not count.
std::string przytnij(std::string_view t);

// "dd-mm-yyyy" of a day number (empty for 0), and back (0 for a text that is no date).
std::string dataD06(Long dzien);
Long dataZD06(const std::string& tekst);

// A receipt time stamp "date T time" as "date time" (up to the seconds), or the date alone.
std::string TekstZnacznikaCzasu(const std::string& znacznik);

// The receipt items whose presence says that the receipt came.
inline constexpr Short PolaOdbioru[] = {220, 221, 222, 223, 224, 225, 226, 228, 229};
// Whether a receipt came: `pole(item)` gives the text of a receipt item.
template <class Pole>
bool odebranoUPO(Pole&& pole) {
    for (Short i : PolaOdbioru)
        if (!przytnij(pole(i)).empty()) return true;
    return false;
}

// The sending state of a declaration of a period, untranslated: from its reference number, the
// sending's status code and whether the receipt came; nullptr for a code that names no state
// (the state shown stays as it was).
const char* stanWysylki(Short rok, Short miesiac, std::string_view refId, std::string_view kod, bool odebrano);

// Takes over a downloaded receipt's reference number (a download without one keeps the form's,
// so item 161 is never blanked), status code, description and receipt text.
void przejmijOdpowiedz(const vat7::Grupo& g, std::string& refId, std::string& kod, std::string& opis, std::string& upo);

// The e-sending and receipt data of a declaration (items 161-164 and 220-233) and the texts shown
// from them; every summary form holds one.
struct DaneWysylki {
    std::string RefId, StatusKod, OpisStatusu, TekstUPO;
    Decimal ZnacznikWyslania;  // item 231
    vat7::Grupo PUPO;          // the receipt fields (and a download's reply)
    std::string StanWysylki;   // sending state text
    std::string DataRejestracjiTekst, DataPotwierdzeniaTekst;

    // The text of receipt item 220-233 (empty for the sending time stamp 231).
    std::string_view poleUPO(Short item) const;
    // Before a load: nothing of another declaration stays.
    void wyczyscWysylke();
    // Takes a stored sending or receipt item (each cut to its width); false for any other item.
    bool wczytajWysylke(const PodElem& e);
    // The sending state of the declaration in the header buffer (translated when `tlumacz`); a
    // code that names no state keeps the text shown.
    void ustawStanWysylki(bool tlumacz);
    void formatujDatyUPO();
    // Takes over the downloaded reply held in PUPO; then the state and the date texts.
    void przejmijUPO(bool tlumacz);
};

}  // namespace summary
