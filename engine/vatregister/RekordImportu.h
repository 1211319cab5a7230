#pragma once
// The record of a register file kept by another program: 132 comma-separated fields per line,
// texts in the Mazovia code page, dates "yy/mm/dd", decimals with a point. The record is declared
// once (`RekordBRV::layout()`); the reader and the writer of the file both go by that layout.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"

namespace vatregister {

// Fields 61..132: 18 VAT line groups of flag, rate, net and VAT.
#define HYK_BRV_GRUPA(n) \
    Byte LFLAGA_##n = 0; host::Decimal NSTAWKA_##n; host::Decimal NNETTO_##n; host::Decimal NVAT_##n;

struct RekordBRV {
    Long LID = 0; std::string SGRUPA; std::string SDATA_TR; std::string SDATA_WYST; std::string SIK;
    std::string SDOKUMENT; std::string SKOREKTA_DO; Byte LTYP = 0; Byte LKOREKTA = 0; Byte LZAKUP = 0;
    Byte LODLICZENIA = 0; Byte LKASA = 0; std::string SKON; std::string SK_NAZWA1; std::string SK_NAZWA2;
    std::string SK_ADRES1; std::string SK_KODP; std::string SK_MIASTO; std::string SNIP; std::string SKONTO;
    Byte LFIN = 0; Byte LEXPORT = 0; Long LID_O = 0; std::string SKOD_O; std::string SOPIS;
    host::Decimal NNETTO1, NNETTO2, NNETTO3, NNETTO4, NNETTO5, NVAT3, NVAT4, NVAT5;
    std::string SST5; host::Decimal NUSLUGI, NPRODUKCJA; Byte LROZLICZONO = 0; Byte LPLATNOSC = 0;
    std::string STERMIN; host::Decimal NBRUTTO, NZAPLATA; Long LID_FPP = 0; Long LNR_FPP = 0;
    host::Decimal NWARTOSC_Z, NCLO, NAKCYZA, NPOD_IMP; std::string SUSER; host::Decimal NKAUCJA;
    host::Decimal NNETTO6, NNETTO7, NVAT6, NVAT7, NX1, NX2, NX3, NX4, NX5, NWARTOSC_S, NVAT_S;
    HYK_BRV_GRUPA(1) HYK_BRV_GRUPA(2) HYK_BRV_GRUPA(3) HYK_BRV_GRUPA(4) HYK_BRV_GRUPA(5) HYK_BRV_GRUPA(6)
    HYK_BRV_GRUPA(7) HYK_BRV_GRUPA(8) HYK_BRV_GRUPA(9) HYK_BRV_GRUPA(10) HYK_BRV_GRUPA(11) HYK_BRV_GRUPA(12)
    HYK_BRV_GRUPA(13) HYK_BRV_GRUPA(14) HYK_BRV_GRUPA(15) HYK_BRV_GRUPA(16) HYK_BRV_GRUPA(17) HYK_BRV_GRUPA(18)

    static const host::Layout<RekordBRV>& layout();
};
#undef HYK_BRV_GRUPA

inline constexpr int PolaBRV = 132;
inline constexpr int GrupyBRV = 18;
inline constexpr int DlugoscNumeruBRV = 40;  // characters of BRV:SDOKUMENT and of BRV:SKOREKTA_DO, which names one
inline constexpr int DlugoscSymboluRejestru = 5;  // characters of a VAT register symbol (TrN_VatRejestr)

// One VAT line group of the record (n = 1..18).
struct GrupaBRV {
    Byte flaga = 0;
    host::Decimal stawka, netto, vat;
};
GrupaBRV grupaBRV(const RekordBRV& r, int n);
void ustawGrupeBRV(RekordBRV& r, int n, const GrupaBRV& g);

// Field 14 is the fixed-width first part of the contractor's name (40 characters) and field 15
// goes on with it: where field 14 is full to its width the other program cut the name there, and
// field 15 goes on without a blank added (up to its first blank, the end of field 14's word); a
// field 15 that begins with a blank begins a new word; a shorter field 14 ends its words. The
// card's first line (50 characters) from fields 14 and 15, and in `reszta` what of field 15 is
// left for the next lines. The writer's counterpart: `PolaNazwyBRV`.
inline constexpr std::size_t SzerokoscNazwyBRV = 40, SzerokoscNazwyKarty = 50;
std::string PierwszaLiniaNazwy(const std::string& pole14, const std::string& pole15, std::string& reszta);
// Fields 14 and 15 of a card's first line and the text of its next lines (`dalej`, as field 15
// holds it), read back by `PierwszaLiniaNazwy` as the same name.
void PolaNazwyBRV(const std::string& linia1, const std::string& dalej, std::string& pole14, std::string& pole15);

// The register kind of a record's VAT lines (TRV_RodzajZakupu) that field 10 `LZAKUP` gives, by
// the side of the document; and the value of the field that gives a kind back on that side. One
// table serves the reader and the writer: the other program's values 1 to 8 as they are read,
// and 12 to 18 for kinds 2 to 8 where none of those gives the kind back (a purchase's services,
// an internal sale's real estate). -1: the register's default (1 Towar, the kind of a line the
// field does not name).
enum class StronaBRV { Zakup, SprzedazWewnetrzna, Sprzedaz };
inline constexpr Long RodzajDomyslnyBRV = 1;
Long RodzajZakupuBRV(StronaBRV strona, Byte lzakup);
Byte LZakupRodzaju(StronaBRV strona, Long rodzaj);

// Whether record `nastepny` is a further record of the document of record `dokument`: a document
// whose lines are of several kinds (field 10) or deductions (bits 0x01, 0x02 and 0x40 of field 11)
// is written one record a kind, each with the document's identifier (field 1, not 0), fields,
// transaction bits and gross total (field 40), and its own lines.
bool TenSamDokumentBRV(const RekordBRV& dokument, const RekordBRV& nastepny);
inline constexpr Byte BityLiniiBRV = 0x01 | 0x02 | 0x40;  // bits of field 11 that are the lines'

// The comma-separated fields of one line: double quotes may enclose a field (a doubled quote
// inside stands for one); a trailing CR is dropped. nullopt when a quote is left open.
std::optional<std::vector<std::string>> PolaWiersza(std::string_view wiersz);

// A line read into the record: the texts converted from Mazovia to UTF-8 and cut to their widths,
// but for the document number, which names the document (and finds it in the register again), and
// the contractor's acronym, which names its card: either longer than its field is refused, never
// cut (`zaDlugiNumer` for the number). On a malformed line (a NUL
// byte in any field, a control character in a text among the faults) `blad` names the field
// ("BRV:NNETTO_1") and the reason, and the record is not to be used. `zaDlugieNazwy` names each
// line of the contractor's name (SK_NAZWA1, SK_NAZWA2) that was cut to its field, for the import
// to say so where the name goes onto a card.
struct ObcietaNazwa {
    std::string pole;          // "BRV:SK_NAZWA1"
    std::size_t dlugosc = 0;   // characters in the file, trailing blanks left out
    int szerokosc = 0;         // characters the field holds
};
struct WynikOdczytu {
    RekordBRV rekord;
    std::string blad;
    bool zaDlugiNumer = false;
    std::vector<ObcietaNazwa> zaDlugieNazwy;
    bool ok() const { return blad.empty(); }
};
WynikOdczytu OdczytajWiersz(std::string_view wiersz);

// The line of a record in Mazovia (no line end); a text holding a comma or a quote is quoted.
// `utracone` is set when a character of a text has no Mazovia byte (written as '?'); `zlamane`
// when a text held a line break or another control character, written as a blank (each record is
// one line, and the reader refuses control characters).
std::string ZapiszWiersz(const RekordBRV& r, bool* utracone = nullptr, bool* zlamane = nullptr);

// The contractor's NIP as field 19 holds it: the card's EU prefix and the bare number (`nipE`), or
// the card's NIP as it stands when it already begins with the prefix (the prefix is never written
// twice); without a prefix the card's NIP. The import splits an EU prefix off again.
std::string NipRekorduBRV(std::string_view prefiks, std::string_view nip, std::string_view nipE);

// A date of the file ("yy/mm/dd") as a day number: years 00-79 are 2000-2079, 80-99 are 1980-1999.
// nullopt when the text is no such date.
std::optional<Long> DataBRV(std::string_view tekst);
// A day number as the file writes it.
std::string TekstDatyBRV(Long dzien);

}  // namespace vatregister
