#pragma once
// The register list's keys, default sorts and header sorts (what the register browse hands to the
// paged query definition), per list variant `WariantListy`:
//   0 tab by number; 1 the same per payment; 2/3 VAT-7 purchases (per payment); 4/5 VAT-7 sales
//   (per payment); 6 summary information; 7 tax-obligation-date tab; 8 deduction-date tab.
// A user sort reaches SQL only through the mapping of `MapujKolumne`: a name it does not map adds
// nothing.
#include <string>
#include <string_view>

#include "engine/vatregister/ZapytanieRejestru.h"
#include "engine/vatregister/paging/QueryPaging.h"
#include "engine/vatregister/paging/QueryPagingInfo.h"

namespace vatregister {

// Positions of the list row's fields that carry key values.
struct PolaKluczaRejestru {
    Long GIDTYP = 0, GIDNUMER = 0, TRPGIDLP = 0, TRVDATAOPPO = 0;
};

// Registers the key columns and the default sort of the variant (both queues emptied first), the
// cheapest sort FROM (priority 1), and the page shape of the full register query (pages read over
// `z`'s full FROM narrow it to their own documents); `z` outlives the definition's use.
void DefiniujKolumny(paging::QueryPagingInfoBase& d, ZapytanieRejestru& z, Byte wariantListy, Byte dokBezVAT,
                     Long firma, const PolaKluczaRejestru& pola);

// Values the header mapping depends on.
struct MapowanieKolumn {
    Byte Platnosc = 0;
    Byte WyswietlanieDanychKontrahenta = 0;
    std::string SqlNettoPlatnosci, SqlVatPlatnosci, SqlBruttoPlatnosci;
};

// Adds the sort column of a list column (the header clicked or a column of the user order):
// 1 added, 0 a name without mapping (nothing added). Position 1 resets the FROM priority first.
Byte MapujKolumne(paging::QueryPagingInfoBase& d, ZapytanieRejestru& z, std::string_view kolumna, Long pozycja,
                  Byte malejaco, const MapowanieKolumn& m);

// Registers the list's two totals (net first, then VAT) with the main engine when totals are on:
// the settlement lines' amounts, or the payment shares in the payment mode outside the date tabs.
void DefiniujAgregaty(paging::QueryPagingBase& e, bool sumowanie, Byte platnosc, Byte nrZakladki,
                      const MapowanieKolumn& m);

}  // namespace vatregister
