#pragma once
// The CIT-8 (23) return with its CIT-8/O (10) attachment, built on the export frame of the official
// declaration files (engine/vatxml/Eksport.h): the frame gives the modes, the capacity protocol, the
// folder, the dialog, the log and the ending; this file adds the values and the document.
//
//   EKSPORTXMLCIT  std::string(Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora, SystemLogClass*)
//     Tryb 0: the file the user confirms ("OK"); other: the XML text ("Brak pamieci" with the needed
//     length in *RozmiarBufora when it does not fit). "" when the export failed or was cancelled.
//     The text begins with the XML declaration: the host's document object writes it into every
//     text (host/com/xmldom.h), as for every other declaration export.
#include <string>
#include <string_view>
#include <vector>

#include "engine/vatxml/Eksport.h"

std::string EKSPORTXMLCIT(Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora, host::SystemLogClass* SystemLog);

namespace cit8 {

inline constexpr Short TypPodatkuCIT = 301;
inline constexpr Short WersjaCIT8 = 23;
// The form's namespace (version 23); the attachment's lives under the domain schemas.
inline constexpr const char* NamespaceCIT8 = "http://crd.gov.pl/wzor/2016/01/15/3111/";
// The year of that form (its namespace's date).
inline constexpr Short RokWzoruCIT8 = 2016;

// The taxpayer's elements of the return's file (Podmiot1) and the items of the return they are
// read from; pozycjaPodmiotu gives 0 for an element no item makes.
struct PolePodmiotu {
    const char* element;
    Short pozycja;
};
inline constexpr PolePodmiotu PolaPodmiotu[] = {
    {"NIP", 1},     {"PelnaNazwa", 8}, {"REGON", 9},  {"KodKraju", 10},    {"Wojewodztwo", 11},
    {"Powiat", 12}, {"Gmina", 13},     {"Ulica", 14}, {"NrDomu", 15},      {"NrLokalu", 16},
    {"Miejscowosc", 17}, {"KodPocztowy", 18}, {"Poczta", 19},
};
constexpr Short pozycjaPodmiotu(std::string_view element) {
    for (const auto& p : PolaPodmiotu)
        if (element == p.element) return p.pozycja;
    return 0;
}

// One value row of an attachment declaration of the return.
struct PozycjaZalacznika {
    Long GIDNumer = 0;
    Short TypPodatku = 0;
    Short GIDLp = 0;
    Long Pozycja = 0;
    Decimal KwotaL, KwotaM;
    std::string Nazwa, Opis;
};

// What the return's document needs besides the frame's context.
struct StanCIT {
    vatxml::KontekstEksportu& k;
    std::string KodKraju;
    // Sorted by item, then by attachment declaration: the lowest declaration's row of an item wins.
    std::vector<PozycjaZalacznika> qPozycjeZalacznikow;
    const PozycjaZalacznika* wiersz(Short lp) const;
};

// Reads the return's values into k (texts, amounts, office code) and the attachment rows; a failed
// read writes its error line and sets the flag.
void WczytajWartosciCIT(StanCIT& s);
// The whole document (saved through the frame in Tryb 0).
void UtworzDokumentCIT8(StanCIT& s);
void DodajZalacznikCIT8O(StanCIT& s);

// The value forms of the document: a plain amount (1234.5, 300, -7, 0.5) and an ISO date of a day
// number ("" for 0 or less). The date is always yyyy-mm-dd, the schema's date type (and the Polish
// short date format), never the format of whatever locale the host runs under.
std::string kwota(const Decimal& d);
std::string data(const Decimal& dzien);

// The shipped definitions a return and its attachment are declarations of (the editor reads a
// declaration through its definition): CIT-8 (23), DPN_ID 608, and its CIT-8/O (10), 609. The SQL
// that installs the one of the symbol given, or both ("").
std::string SqlDefinicjiCIT(const std::string& symbol = {});

}  // namespace cit8
