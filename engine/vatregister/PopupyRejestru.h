#pragma once
// The register window's button menus that create documents: the new-document menu (by the
// register's side and the company) with the type each item creates, and the bad-debt relief
// corrections, whose positions come from the marked rows (or the current row) and go to the
// bad-debt service bound by name.
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace vatregister {

class PrzegladRejestru;

struct PozycjaMenu {
    std::string tekst, nazwa;
    bool wlaczona = true;
};

// The company whose register offers the manual bad-debt documents "(ZD)FS" and "(ZD)FZ".
inline constexpr Long FirmaDokumentowZD = 110339;

// The new-document menu of the side (1 purchases, 2 sales) for the company number, with the
// correction to fiscal documents when it is available. The default item is "FA".
std::vector<PozycjaMenu> PozycjeNowegoDokumentu(Long strona, Long firma, bool korektaAFW);
// The document type an item of the menu creates (0: none) and its document kind: "FA" 1521 (kind
// 12) on purchases and 2033 (kind 13) on sales, "FW" 2036 (13), "FSK" 2041, "FWK" 2044, "FZK" 1529,
// "ZDFS" a 2033 of kind 35 and "ZDFZ" a 1521 of kind 34.
struct NowyDokument {
    Short typ = 0;
    Short rodzaj = 0;
};
NowyDokument DokumentPozycji(std::string_view nazwa, Long strona);

// The bad-debt relief menu: both items disabled when corrections may not be generated now.
std::vector<PozycjaMenu> PozycjeKorektyZD(bool mozna);

// The result-posting menu of the current document, after the window's separator: its result
// posting and, when it is posted, the deletion of that posting (disabled without a document). A
// click on the button runs the result posting.
std::vector<PozycjaMenu> PozycjeDekretuWynikowego(bool dokument, bool zaksiegowany);
inline constexpr const char* PozycjaDekretu = "DEKRET";
inline constexpr const char* PozycjaUsunieciaDekretu = "KASUJDEKRET";

// The VAT-status menu (a click on the button runs its first item) and the check mode of an item:
// 1 on the document's issue date, 0 today, 2 on a day the user gives; -1 for any other name.
std::vector<PozycjaMenu> PozycjeStatusuVat();
int TrybStatusuVat(std::string_view nazwa);

// Signature of the bad-debt service as the window binds it ("VAT_GenerujDokumentyZD").
inline constexpr const char* GenerujDokumentyZDNazwa = "VAT_GenerujDokumentyZD";

// Collects the positions (the marked rows' GID texts in the order of marking, or the current
// row's `biezacy` when none is marked) and hands them with the window's payment period, side
// and register (empty for the all-register markers) to the bad-debt service. Returns the
// service's result, or -1 when there was nothing to correct (the service is not called); 8090
// (shown) when the service is missing.
Long GenerujKorekteZD(PrzegladRejestru& p, const std::string& biezacy, Byte zParametrami);

}  // namespace vatregister
