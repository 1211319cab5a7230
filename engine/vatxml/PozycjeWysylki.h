#pragma once
// The sending and receipt items of a declaration (`PodElem` rows keyed by the declaration and
// the item number) and the one rule that writes an item, shared by the sending window and the
// receipt download.
//
//   items (other types / VAT-7D / user-defined 7691)
//   161/181/801 "RefId"   162/182/802 "Status"   163/183/803 "Opis Satusu" (sending) or
//   "Opis Statusu" (receipt)   164/184/804 "UPO"   220-230, 232, 233 / same / 820-830, 832, 833 the
//   receipt's fields "<Name>"   231/231/831 "<TSWyslania>" (time stamp in POE_KwotaL)
#include <string>
#include <string_view>

#include "engine/vatlist/Dispatcher.h"
#include "host/db/schema/declarations.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace vatxml {

inline constexpr host::Short TypDeklaracjiDefiniowanej = 7691;

struct PozycjeWysylki {
    host::Short refId, status, opisStatusu, upo;   // the first block
    host::Short pierwszePoleUPO;                   // the second block: 220 or 820
    host::Short tsWyslania;                        // 231 or 831
};
// The items of a declaration of the type; inline: the windows of both libraries read them when a
// declaration goes back to "Bufor" (engine/okna/przyjeta_przez_urzad.h).
inline PozycjeWysylki pozycjeWysylki(host::Short gidTyp) {
    if (gidTyp == TypDeklaracjiDefiniowanej) return {801, 802, 803, 804, 820, 831};
    if (gidTyp == vatlist::typ::VAT7D) return {181, 182, 183, 184, 220, 231};
    return {161, 162, 163, 164, 220, 231};
}

// The value text of one item of the declaration; "" when it has none.
std::string CzytajPozycje(const PodNag& naglowek, host::Short pozycja);

// Writes one item of the declaration in `naglowek` inside the caller's open transaction: read by
// key; found: label, value, POE_Pozycja (and POE_KwotaL when `kwotaPrzyZmianie`) rewritten; not
// found (35): inserted with POE_KwotaL, POE_KwotaM 1, POE_Pozycja, the header's kind, year and
// month. Labels cut to 255 characters, values to 511. An item that changes moves the header's
// change counter (PON_LicznikZmian) in the same transaction. False when the read fails otherwise
// or a write fails.
[[nodiscard]] bool ZapiszPozycje(const PodNag& naglowek, host::Short pozycja, std::string_view nazwa,
                                 std::string_view opis, const host::Decimal& kwotaL, bool kwotaPrzyZmianie);

// The taxpayer's NIP as the declaration holds it, digits only: item 1 of the VAT forms, the first
// position tagged NIP (with digits) of a user-defined declaration; "" when it holds none.
std::string NipDeklaracji(const PodNag& naglowek);

// The form code a user-defined declaration's file writes (its first position tagged
// KodFormularza, e.g. "JPK_VAT" of a JPK_V7); "" when it holds none.
std::string KodFormularzaDefiniowanej(const PodNag& naglowek);
// Whether a sending's stored status (item 162) says the tax office refused it (400-499, "Odrzucono")
// or the sending failed (100-199): the declaration was never filed, and its content may change.
inline bool WysylkaOdrzucona(std::string_view status) {
    std::size_t i = 0;
    while (i < status.size() && status[i] == ' ') ++i;
    int kod = 0;
    for (; i < status.size() && status[i] >= '0' && status[i] <= '9' && kod < 1000; ++i) kod = kod * 10 + (status[i] - '0');
    return (kod >= 100 && kod <= 199) || (kod >= 400 && kod <= 499);
}

// Whether a sending holds the declaration's content as it went out: it has a reference id and was
// neither refused nor failed, so the office has taken it (200) or may still take it (301-399).
// Every sent form keeps its boxes, computation and positions locked then, even in "Bufor".
inline bool WysylkaBlokuje(std::string_view refId, std::string_view status) {
    return refId.find_first_not_of(' ') != std::string_view::npos && !WysylkaOdrzucona(status);
}

// Whether the declaration holds a confirmed official receipt: its status item reads 200 and its
// receipt item is not empty.
bool PotwierdzoneUPO(const PodNag& naglowek);

}  // namespace vatxml
