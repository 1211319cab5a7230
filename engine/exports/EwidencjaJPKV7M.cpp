// The register part of the JPK_V7M (1) as the database procedure `HYK.JPK_V7M_Ewidencja` gives it
// to the shipped definition (engine/exports/definicje/JPK_V7M_1.sql):
//   exec HYK.JPK_V7M_Ewidencja list, year, month, ratio
// list 1004 returns the sales rows, 1009 the purchase rows, one per document, in the columns of the
// definition's list (Lp, the contractor, the document and its dates, the K_ columns, the margin
// column, the document's type and number); lists 1014 and 1015 return, for the JPK_V7K (1), the
// quarter's sales and purchase column totals (the sales with a row of their own for the bad-debt
// corrections). The lines are those the VAT-7 computation of the month reads, and each is
// classified by that computation's own rules into the keys of its result; a key goes to the K_
// columns of the VAT-7 (20) boxes that read it. So the file's declaration part (the columns'
// totals) is, box by box, the VAT-7 (20) of the same register.
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/vatcalc/ObliczVat7.h"
#include "engine/vatcalc/VatZDDokumenty.h"
#include "engine/vatcalc/PolaVat7.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/erp/numbers.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/svc/config.h"

// A namespace of its own: the unity build puts this file beside others with helpers of the same names.
namespace ewidencja_jpk_v7m {
namespace {

namespace db = host::db;
using host::Decimal;
using host::Value;

constexpr Long ListaSprzedazy = 1004;
constexpr Long ListaZakupow = 1009;
constexpr Long ListaSprzedazyKwartalu = 1014;
constexpr Long ListaZakupowKwartalu = 1015;

// The K_ column of a VAT-7 (20) item: its box of the file's register (vat7::g20::PolaJPK). The
// items of the boxes of the buyer's side of art. 17 ust. 1 pkt 7 and 8 (34, 35) have none in this
// schema; the item of the invoices of art. 106e (box 69) is a mark, not an amount.
constexpr int BezKolumny = -1, Pomijana = 0;

int kolumnaPozycji(Short pozycja) {
    if (pozycja == 156) return Pomijana;
    for (const auto& p : vat7::g20::PolaJPK)
        if (p.rejestr && p.item == pozycja) return p.poleJPK;
    return BezKolumny;   // an item nothing here knows (138, 139 too): never left out silently
}

// How a key's amount reaches a column: in full, or as the share of the sales structure (input
// deducted by the structure; its net only under WyliczNettoWgStruktury).
enum class Udzial : Byte { Calosc, Struktura, StrukturaNetto };

// One route of a line's key to a column: the key's net or VAT, times its share.
struct Droga {
    int kolumna;
    bool vat;
    Udzial udzial;
};

bool maKlucz(std::span<const vat7::Key> klucze, const VatQueueRow& r) {
    for (const auto& k : klucze)
        if (k.id == r.ID && k.flaga == r.FLAGAVAT && Decimal(int(k.stawka)) == r.STAWKA) return true;
    return false;
}

// The routes of one key of the computation's result, read off the VAT-7 (20) tables: the boxes
// that sum it (and those that apportion it), and the working amounts of the purchase boxes.
std::vector<Droga> drogiKlucza(const VatQueueRow& r, bool flagaVat2) {
    std::vector<Droga> d;
    for (const auto& b : vat7::g20::Boxes) {
        const bool vat = b.part == vat7::Part::Vat;
        if (maKlucz(b.keys, r) || (flagaVat2 && maKlucz(b.keysFlagaVat2, r)))
            d.push_back({kolumnaPozycji(b.item), vat, Udzial::Calosc});
        if (maKlucz(b.ratioKeys, r)) d.push_back({kolumnaPozycji(b.item), true, Udzial::Struktura});
    }
    for (const auto& w : vat7::g20::Working) {
        if (!maKlucz(w.keys, r)) continue;
        const bool vat = w.part == vat7::Part::Vat;
        for (const auto& z : vat7::g20::Purchases) {
            // The amounts added while the sales count as taxed are kinds the computation never
            // gives at this rule level; were they given, they would count in full.
            if (z.full == w.item || (z.additional && z.additional == w.item))
                d.push_back({kolumnaPozycji(z.item), vat, Udzial::Calosc});
            if (z.mixed == w.item)
                d.push_back({kolumnaPozycji(z.item), vat, z.netBySwitch ? Udzial::StrukturaNetto : Udzial::Struktura});
        }
    }
    return d;
}

// A route with its factor: the column takes factor x the line's net (or VAT).
struct Wklad {
    Droga droga;
    Decimal czynnik;
};

enum Przebieg : Byte { Zakupy, ZakupySAD, Sprzedaz, SprzedazSAD };

// One register line as the computation's pass reads it, and the document it belongs to.
struct Linia {
    Przebieg przebieg = Sprzedaz;
    vat7::WierszVat w;
    Short typ = 0;
    Long numer = 0;
    Short trnTyp = 0;   // the trade document's transaction type (0 for a customs document)
    std::string dowod, prefiks, nip, nazwa;
    Long data = 0, data2 = 0;
    // A purchase's dates as the register window shows them: "Data wyst." and "Data wpływu" (the
    // VAT date, the register's month).
    Long dataWystawienia = 0, dataWplywu = 0;
};

// The classification of a line by the computation's rules: the key's amounts are linear in the
// line's (a rule takes the net or not, and the VAT), so the routes are worked out once per kind
// of line, on a net of the line's sign and a VAT of 1, and then scaled by its amounts.
class Klasyfikacja {
public:
    explicit Klasyfikacja(const vat7::Ustawienia& u) : u_(u), flagaVat2_(host::Grupa_konfiguracji().FlagaVat2 != 0) {}

    const std::vector<Wklad>& wklady(const Linia& l) {
        const auto& w = l.w;
        const int znak = w.NETTO.sign();
        // Amounts by value: 23 and 23.00 are one rate.
        const Klucz klucz{int(l.przebieg), w.GIDTYP, w.STAWKAPOD, w.FLAGAVAT, w.RODZAJZAKUPU, w.ODLICZENIAVAT,
                          w.VATKOREKTA, w.EXPONORM, w.ZRODLOWA, w.ROLNIKRYCZALT, w.KOREKTAODLICZ, w.DOKUMENTSAD,
                          w.TRNTYP, w.VATNALOD, w.MPP, znak};
        auto it = znane_.find(klucz);
        if (it != znane_.end()) return it->second;
        vat7::Przebiegi p;
        host::Queue<vat7::WierszVat>& q = l.przebieg == Zakupy      ? p.zakupy
                                          : l.przebieg == ZakupySAD ? p.zakupySAD
                                          : l.przebieg == Sprzedaz  ? p.sprzedaz
                                                                    : p.sprzedazSAD;
        q.buf = w;
        q.buf.NETTO = Decimal(znak);
        q.buf.VAT = Decimal(1);
        q.add();
        VatQueue wynik;
        vat7::klasyfikujPrzebiegi(p, u_, wynik);
        std::vector<Wklad> wklady;
        for (const VatQueueRow& r : wynik) {
            const Decimal netto = znak < 0 ? -r.NETTO : r.NETTO;
            for (const Droga& d : drogiKlucza(r, flagaVat2_)) {
                const Decimal czynnik = d.vat ? r.VAT : netto;
                if (!czynnik.isZero() || d.kolumna == BezKolumny) wklady.push_back({d, czynnik});
            }
        }
        return znane_.emplace(klucz, std::move(wklady)).first->second;
    }

private:
    using Klucz = std::tuple<int, Long, Decimal, Byte, Byte, Byte, Byte, Byte, Decimal, Long, Byte, Short, Short, Byte,
                             Byte, int>;
    const vat7::Ustawienia& u_;
    const bool flagaVat2_;
    std::map<Klucz, std::vector<Wklad>> znane_;   // by the line's attributes and the sign of its net
};

Decimal kwotaWartosci(const Value& v) { return host::valueDecimal(v).value_or(Decimal{}).round(2); }

// The month's read: its values taken straight from the statement's columns, as the row's Value
// would give them, without a copy of the row.
class Kolumny {
public:
    explicit Kolumny(const db::Statement& st) : st_(st), h_(st.handle()) {}
    std::int64_t liczba(int i) const {
        return sqlite3_column_type(h_, i) == SQLITE_INTEGER ? sqlite3_column_int64(h_, i) : host::valueInt(st_.column(i));
    }
    // An amount at the grosz (a REAL read through its shortest text, as the row's value reads).
    Decimal kwota(int i) const {
        if (sqlite3_column_type(h_, i) == SQLITE_FLOAT) return Decimal::fromDouble(sqlite3_column_double(h_, i), 9).round(2);
        return kwotaWartosci(st_.column(i));
    }
    std::string_view tekst(int i) const {
        if (sqlite3_column_type(h_, i) == SQLITE_NULL) return {};
        if (sqlite3_column_type(h_, i) != SQLITE_TEXT) return zapas_ = host::valueText(st_.column(i));
        const auto* p = static_cast<const char*>(sqlite3_column_blob(h_, i));
        return p ? std::string_view(p, std::size_t(sqlite3_column_bytes(h_, i))) : std::string_view{};
    }

private:
    const db::Statement& st_;
    sqlite3_stmt* h_;
    mutable std::string zapas_;   // a text of another type's value, while it is read
};

// The day number of a date given by its parts; 0 for no date (as the database's date of them
// reads for parts that make none).
Long dzienDaty(std::int64_t rok, std::int64_t miesiac, std::int64_t dzien) {
    if (rok < 1 || rok > 9999 || miesiac < 1 || miesiac > 12 || dzien < 1 || dzien > 31) return 0;
    return host::isValidDate(int(rok), int(miesiac), int(dzien)) ? host::dayNumber(int(rok), int(miesiac), int(dzien)) : 0;
}

// The lines of the month that the computation's passes read: the period's splits to settle of the
// documents in a register, purchases of flag 1 (rate 0 too under ZakupyStawkaZero), customs
// documents of both sides, with the net and VAT the computation takes. Both sides in one read (but see `tylkoZakupy`).
// A document's evidence is the number it was issued under: a purchase's is the supplier's own
// number; a sale's the system's, but for an invoice that came in with another program's register
// (its number is kept as the external one, which no sale made here carries): transaction kinds
// other than 1, the module's own corrections, keep the numbers of the documents they correct there.
// The system's number and a trade document's VAT date are made here from the document's columns,
// not by the database's functions once per line.
// The lines are handed over one at a time as they are read, in the order asked for: a document's
// lines come together, so its row is summed as they come and none of the month is held.
// `tylkoZakupy` reads the purchase documents' lines alone: the sales rules give no key that a
// purchase column (K_40..K_47) sums, so a sale adds nothing to the purchase list, whereas a
// purchase (an acquisition, a reverse charge) does add to the sales columns.
enum class Porzadek : Byte { Dowolny, NumerTyp, TypNumer };
void linieMiesiaca(Short rok, Short miesiac, const vat7::Ustawienia& u, Porzadek porzadek, bool tylkoZakupy,
                   const std::function<void(const Linia&)>& linia) {
    const std::string kwoty =
        "CASE WHEN (TSV_NettoP+TSV_VatP)<>0 THEN TSV_NettoP ELSE TSV_NettoR END, "
        "CASE WHEN (TSV_NettoP+TSV_VatP)<>0 THEN TSV_VatP ELSE TSV_VatR END";
    const std::string linie = " FROM HYK.TraSVat JOIN HYK.TraVat ON TRV_GIDTyp = TSV_GIDTyp AND TRV_GIDNumer = TSV_GIDNumer "
                              "AND TRV_GIDLp = TSV_GIDLp ";
    const std::string okres = " WHERE TSV_Rozliczac = 1 AND TSV_DeklRok = ? AND TSV_DeklMiesiac = ? ";
    const std::string zakup = " AND TRV_FlagaVat = 1" + std::string(u.zakupyStawkaZero ? "" : " AND TRV_StawkaPod <> 0");
    // Column 26: the contractor's number (27..29 and 34 are left 0: its texts are read by it, not sorted
    // with every line). Columns 35 to 41: whether the evidence is the system's number, the number's parts
    // and the VAT day.
    const std::string sql =
        "SELECT 1, B.TRN_VatTyp, TRV_GIDTyp, TRV_StawkaPod, TRV_FlagaVat, TSV_DeklRok, TSV_DeklMiesiac, TSV_RodzajZakupu, "
        "TSV_OdliczeniaVat, TRV_Struktura, B.TRN_VatRok, B.TRN_VatMiesiac, B.TRN_VatKorekta, TRV_ExpoNorm, TRV_Zrodlowa, "
        "B.TRN_RolnikRyczalt, B.TRN_KorektaOdlicz, 0, B.TRN_TrNTyp, TRV_VatNalOd, B.TRN_MPP, B.TRN_GIDTyp, B.TRN_GIDNumer, "
        "B.TRN_DokumentObcy, B.TRN_Data2, B.TRN_Data3, B.TRN_KnANumer, 0, 0, 0, " + kwoty +
        ", CASE WHEN B.TRN_Data3 > 0 THEN B.TRN_Data3 ELSE B.TRN_Data2 END, 0, 0, "
        "CASE WHEN B.TRN_DokumentObcy <> '' AND (B.TRN_VatTyp = 1 OR B.TRN_TrNTyp = 1) THEN 0 ELSE 1 END, B.TRN_SpiTyp, "
        "B.TRN_TrNNumer, B.TRN_TrNRok, B.TRN_TrNSeria, B.TRN_TrNMiesiac, B.TRN_VatDzien" +
        // The purchases alone: a split's header is read first, so a sale's line is passed over
        // without reading its VAT row (when most lines are sales, most of the work).
        (tylkoZakupy ? " FROM HYK.TraSVat CROSS JOIN HYK.TraNag B ON B.TRN_GIDTyp = TSV_GIDTyp AND B.TRN_GIDNumer = TSV_GIDNumer "
                       "CROSS JOIN HYK.TraVat ON TRV_GIDTyp = TSV_GIDTyp AND TRV_GIDNumer = TSV_GIDNumer AND TRV_GIDLp = TSV_GIDLp"
                     : linie + "JOIN HYK.TraNag B ON B.TRN_GIDTyp = TRV_GIDTyp AND B.TRN_GIDNumer = TRV_GIDNumer") + okres +
        "AND B.TRN_VatRejestr <> ''" + (u.tylkoZaksiegowane ? " AND B.TRN_Zaksiegowano = 1" : "") +
        (tylkoZakupy ? " AND B.TRN_VatTyp = 1" + zakup : " AND (B.TRN_VatTyp = 2 OR (B.TRN_VatTyp = 1" + zakup + "))") +
        " UNION ALL "
        "SELECT 2, SAN_VatTyp, TRV_GIDTyp, TRV_StawkaPod, TRV_FlagaVat, TSV_DeklRok, TSV_DeklMiesiac, TSV_RodzajZakupu, "
        "TSV_OdliczeniaVat, TRV_Struktura, SAN_VatRok, SAN_VatMiesiac, 0, TRV_ExpoNorm, TRV_Zrodlowa, 0, 0, "
        "CASE WHEN SAN_GIDTyp IN (3376, 3378) THEN 1 ELSE 0 END, 0, 0, 0, SAN_GIDTyp, SAN_GIDNumer, SAN_NumerSAD, "
        "SAN_DataZgloszenia, SAN_DataWplywu, SAN_KNANumer, 0, 0, 0, " + kwoty +
        ", CASE WHEN SAN_GIDTyp = 3376 THEN SAN_DataZgloszenia ELSE SAN_DataWplywu END, SAN_DataWplywu, 0, "
        "0, 0, 0, 0, '', 0, 0"
        // The month's split rows meet the few customs documents first: a trade document's line is
        // passed over by its header's key alone, without reading its VAT row.
        " FROM HYK.TraSVat CROSS JOIN HYK.SadNag ON SAN_GIDTyp = TSV_GIDTyp AND SAN_GIDNumer = TSV_GIDNumer "
        "JOIN HYK.TraVat ON TRV_GIDTyp = TSV_GIDTyp AND TRV_GIDNumer = TSV_GIDNumer AND TRV_GIDLp = TSV_GIDLp "
        "AND TRV_GIDFirma = SAN_GIDFirma" + okres +
        "AND SAN_VatRejestr <> ''" + (u.tylkoZaksiegowane ? " AND SAN_Zaksiegowano = 1" : "") +
        (tylkoZakupy ? " AND SAN_VatTyp = 1" + zakup
                     : " AND ((SAN_VatTyp = 1" + zakup + ") OR (SAN_VatTyp = 2 AND SAN_GIDTyp IN (3379, 3387)))") +
        // By the document's number and type (the 23rd and 22nd columns), or its type and number.
        (porzadek == Porzadek::NumerTyp ? " ORDER BY 23, 22" : porzadek == Porzadek::TypNumer ? " ORDER BY 22, 23" : "");
    const std::vector<Value> parametry = {std::int64_t{rok}, std::int64_t{miesiac}, std::int64_t{rok}, std::int64_t{miesiac}};
    Linia l;
    // The contractors of the month's documents, read by their numbers as they first come: a month
    // has far fewer of them than lines, and the lines are sorted without their texts. A document
    // whose contractor is missing has none (empty texts).
    struct Kontrahent {
        std::string prefiks, nip, nazwa;
    };
    std::unordered_map<std::int64_t, Kontrahent> kontrahenci;
    db::Statement adres("SELECT KnA_NipPrefiks, KnA_NipE, KnA_Nazwa1, KnA_Nazwa2, KnA_Nazwa3 FROM HYK.KntAdresy "
                        "WHERE KnA_GIDNumer = ?");
    const auto kontrahent = [&](std::int64_t numer) -> const Kontrahent& {
        auto it = kontrahenci.find(numer);
        if (it != kontrahenci.end()) return it->second;
        // Bounded: a month of very many contractors keeps only the latest ones.
        if (kontrahenci.size() >= 8192) kontrahenci.clear();
        Kontrahent k;
        adres.reset();
        adres.bind(1, Value(numer));
        if (adres.step()) {
            const Kolumny a(adres);
            k.prefiks.assign(a.tekst(0));
            k.nip.assign(a.tekst(1));
            // The contractor's name of all its lines: a long name goes on in the second and third.
            for (int i : {2, 3, 4}) {
                const std::string linia = host::CLIP(a.tekst(i));
                if (!linia.empty()) (k.nazwa += k.nazwa.empty() ? "" : " ") += linia;
            }
        }
        adres.reset();
        return kontrahenci.emplace(numer, std::move(k)).first->second;
    };
    // The number's symbol by the document's type, its source's and its transaction's.
    std::map<std::tuple<Short, Short, Short>, std::string> symbole;
    const int rc = db::runSqlParamsReading(sql, parametry, [&](const db::Statement& st) {
        const Kolumny r(st);
        auto n = [&](int i) { return r.liczba(i); };
        l.w = vat7::WierszVat{};
        const bool celny = n(0) == 2;
        const bool zakupu = n(1) == 1;
        l.przebieg = celny ? (zakupu ? ZakupySAD : SprzedazSAD) : (zakupu ? Zakupy : Sprzedaz);
        auto& w = l.w;
        // Each pass fills the attributes its own query reads; the others stay 0.
        w.GIDTYP = Long(n(2));
        w.STAWKAPOD = r.kwota(3);
        w.FLAGAVAT = Byte(n(4));
        w.RODZAJZAKUPU = Byte(n(7));
        w.EXPONORM = Byte(n(13));
        if (zakupu) {
            w.DEKLROK = Short(n(5));
            w.DEKLMIESIAC = Short(n(6));
            w.ODLICZENIAVAT = Byte(n(8));
            w.VATROK = Short(n(10));
            w.VATMIESIAC = Short(n(11));
            w.VATKOREKTA = Byte(n(12));
            w.ROLNIKRYCZALT = Long(n(15));
            w.KOREKTAODLICZ = Byte(n(16));
            w.DOKUMENTSAD = Short(n(17));
            w.TRNTYP = Short(n(18));
        } else {
            w.ODLICZENIAVAT = Byte(n(9));
            w.VATKOREKTA = Byte(n(12));
            w.ZRODLOWA = r.kwota(14);
            w.VATNALOD = Byte(n(19));
            w.MPP = Byte(n(20));
        }
        w.NETTO = r.kwota(30);
        w.VAT = r.kwota(31);
        l.typ = Short(n(21));
        l.numer = Long(n(22));
        l.trnTyp = Short(n(18));
        if (n(35) == 1 && l.typ != 0) {
            const std::tuple<Short, Short, Short> rodzaj{l.typ, Short(n(36)), l.trnTyp};
            auto s = symbole.find(rodzaj);
            if (s == symbole.end()) s = symbole.emplace(rodzaj, symbolDokumentu(l.typ, Short(n(36)), l.trnTyp)).first;
            l.dowod = numerDokumentuSymbolu(s->second, Long(n(37)), Short(n(38)), r.tekst(39), Short(n(40)));
        } else if (n(35) == 1) {
            l.dowod.clear();
        } else
            l.dowod.assign(r.tekst(23));
        l.data = Long(n(24));
        l.data2 = Long(n(25));
        const Kontrahent& k = kontrahent(n(26));
        l.prefiks.assign(k.prefiks);
        l.nip.assign(k.nip);
        l.nazwa.assign(k.nazwa);
        l.dataWystawienia = Long(n(32));
        // A trade document's VAT date from its parts; a customs document's as it is stored.
        l.dataWplywu = celny ? Long(n(33)) : dzienDaty(n(10), n(11), n(41));
        if (l.dataWplywu <= 0) l.dataWplywu = l.dataWystawienia;
        linia(l);
    });
    if (rc != 0) throw db::DbError(rc, "JPK_V7M_Ewidencja: odczyt rejestru VAT nie powiódł się: " + host::FERROR());
}

std::string dataTekst(Long dzien) {
    const auto d = host::calendarDate(dzien);
    return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day);
}

std::string kwotaTekst(const Decimal& d) { return d.normalized().toString(); }

// One row of a list: a document, its columns' sums.
struct Wiersz {
    Linia naglowek;
    std::map<int, Decimal> kolumny;
};

Long liczbaArgumentu(const std::vector<db::ProcArg>& a, std::size_t i) {
    if (i >= a.size()) throw db::DbError(1, "JPK_V7M_Ewidencja: za mało argumentów");
    const std::string t = host::CLIP(a[i].text);
    char* koniec = nullptr;
    const long v = std::strtol(t.c_str(), &koniec, 10);
    if (t.empty() || *koniec != '\0') throw db::DbError(1, "JPK_V7M_Ewidencja: argument " + std::to_string(i + 1) + " nie jest liczbą: " + t);
    return Long(v);
}

// The rows of one side of one month, handed to `wiersz` in the list's order: each line classified
// by the computation's rules, its amounts summed into its document's row. Sales by number, then
// type; purchases by type, then number. A row is handed over when its document's last line is
// read. Without `wgDokumentow` (for totals only) the lines come in any order, a row per line.
void wierszeMiesiaca(bool sprzedaz, Short rok, Short miesiac, const Decimal& struktura, const vat7::Ustawienia& u,
                     const std::function<void(const Wiersz&)>& wiersz, bool wgDokumentow = true) {
    const bool nettoWgStruktury = host::Grupa_konfiguracji().WyliczNettoWgStruktury == 1;
    const int od = sprzedaz ? 10 : 40, do_ = sprzedaz ? 36 : 47;
    Klasyfikacja klasyfikacja(u);
    Wiersz biezacy;
    std::pair<Long, Long> biezacyId{};
    bool jest = false;   // `biezacy` holds a document's row
    auto oddaj = [&] {
        if (jest) wiersz(biezacy);
        jest = false;
    };
    const Porzadek porzadek = !wgDokumentow ? Porzadek::Dowolny : sprzedaz ? Porzadek::NumerTyp : Porzadek::TypNumer;
    linieMiesiaca(rok, miesiac, u, porzadek, !sprzedaz, [&](const Linia& l) {
        const auto id = sprzedaz ? std::make_pair(l.numer, Long(l.typ)) : std::make_pair(Long(l.typ), l.numer);
        if (jest && (id != biezacyId || !wgDokumentow)) oddaj();
        for (const Wklad& k : klasyfikacja.wklady(l)) {
            if (k.droga.kolumna == BezKolumny) {
                // Only the sales side has such boxes; the purchase list leaves the line to it.
                if (!sprzedaz) continue;
                throw db::DbError(1, "Dokument " + l.dowod + ": pozycja bez kolumny JPK_V7M");
            }
            if (k.droga.kolumna < od || k.droga.kolumna > do_) continue;
            Decimal kwota = k.czynnik * (k.droga.vat ? l.w.VAT : l.w.NETTO);
            if (k.droga.udzial == Udzial::Struktura || (k.droga.udzial == Udzial::StrukturaNetto && nettoWgStruktury))
                kwota = (kwota * struktura).round(2);
            if (!jest) {
                biezacy.naglowek = l;
                biezacy.kolumny.clear();
                biezacyId = id;
                jest = true;
            }
            biezacy.kolumny[k.droga.kolumna] += kwota;
        }
    });
    oddaj();
}

// Lists 1014 (sales) and 1015 (purchases): the side's K_ column totals (K_10..K_36, K_40..K_47)
// of the quarter that the month closes, its three months read as their monthly lists are; none for
// a month inside a quarter. The quarterly file's declaration part is these totals, as the VAT-7K's
// boxes are the quarter's register. The creditor's bad-debt corrections of the quarter, whichever
// month they are dated in, are a sales row of their own, marked as the month's rows of them are
// (KorektaPodstawyOpodt "1"): the declaration part's P_68 and P_69 are the quarter's too. The base
// taken back after a relieved invoice was paid (a correction of positive amounts) is a marked row
// apart, so that it does not net the reductions those boxes hold.
db::ResultSet sumyKwartalu(bool sprzedaz, Short rok, Short miesiac, const Decimal& struktura, const vat7::Ustawienia& u) {
    db::ResultSet rs;
    const int od = sprzedaz ? 10 : 40, do_ = sprzedaz ? 36 : 47;
    for (int k = od; k <= do_; ++k) rs.columns.push_back("K_" + std::to_string(k));
    if (sprzedaz) rs.columns.push_back("KorektaPodstawyOpodt");
    if (miesiac % 3 != 0) return rs;
    // [1]: the bad-debt reductions, [2]: the base taken back after payment
    std::array<std::map<int, Decimal>, 3> sumy;
    std::array<bool, 3> jest{true, false, false};
    for (Short m = Short(miesiac - 2); m <= miesiac; ++m)
        wierszeMiesiaca(sprzedaz, rok, m, struktura, u, [&](const Wiersz& w) {
            std::size_t rodzaj = 0;
            if (sprzedaz && w.naglowek.trnTyp == vatzd::TrnTypKorektyWierzyciela) {
                Decimal suma;
                for (const auto& [kolumna, kwota] : w.kolumny) suma += kwota;
                rodzaj = suma.sign() > 0 ? 2 : 1;
            }
            jest[rodzaj] = true;
            for (const auto& [kolumna, kwota] : w.kolumny) sumy[rodzaj][kolumna] += kwota;
        }, false);
    for (std::size_t rodzaj = 0; rodzaj < sumy.size(); ++rodzaj) {
        if (!jest[rodzaj]) continue;
        std::vector<Value> r;
        for (int k = od; k <= do_; ++k) {
            const Decimal s = sumy[rodzaj][k];
            if (s.isZero()) r.emplace_back();
            else r.emplace_back(kwotaTekst(s));
        }
        // (Each cell built in place: a conditional's temporary variant made GCC warn falsely.)
        if (sprzedaz && rodzaj != 0) r.emplace_back(std::string("1"));
        else if (sprzedaz) r.emplace_back();
        rs.rows.push_back(std::move(r));
    }
    return rs;
}

// exec HYK.JPK_V7M_Ewidencja list, year, month, ratio. A month's list hands its rows over as it
// makes them: a month of a million documents is not held twice.
void JPK_V7M_Ewidencja(const std::vector<db::ProcArg>& a, std::vector<std::string>& kolumny,
                       const std::function<void(std::vector<Value>&&)>& wiersz) {
    const Long lista = liczbaArgumentu(a, 0);
    if (lista != ListaSprzedazy && lista != ListaZakupow && lista != ListaSprzedazyKwartalu && lista != ListaZakupowKwartalu)
        throw db::DbError(1, "JPK_V7M_Ewidencja: nieznana lista " + std::to_string(lista));
    const Short rok = Short(liczbaArgumentu(a, 1)), miesiac = Short(liczbaArgumentu(a, 2));
    if (miesiac < 1 || miesiac > 12) throw db::DbError(1, "JPK_V7M_Ewidencja: miesiąc spoza 1..12: " + std::to_string(miesiac));
    const std::optional<Decimal> wskaznik = a.size() > 3 ? Decimal::parse(a[3].text) : std::nullopt;
    if (!wskaznik) throw db::DbError(1, "JPK_V7M_Ewidencja: brak współczynnika struktury sprzedaży");
    const Decimal struktura = wskaznik->div(Decimal(100), 8);
    const vat7::Ustawienia u = vat7::ustawieniaZKonfiguracji(20);
    if (lista == ListaSprzedazyKwartalu || lista == ListaZakupowKwartalu) {
        db::ResultSet rs = sumyKwartalu(lista == ListaSprzedazyKwartalu, rok, miesiac, struktura, u);
        kolumny = std::move(rs.columns);
        for (auto& r : rs.rows) wiersz(std::move(r));
        return;
    }
    const bool sprzedaz = lista == ListaSprzedazy;
    const int od = sprzedaz ? 10 : 40, do_ = sprzedaz ? 36 : 47;

    kolumny = {sprzedaz ? "LpSprzedazy" : "LpZakupu", "KodKrajuNadaniaTIN", sprzedaz ? "NrKontrahenta" : "NrDostawcy",
                  sprzedaz ? "NazwaKontrahenta" : "NazwaDostawcy", sprzedaz ? "DowodSprzedazy" : "DowodZakupu",
                  sprzedaz ? "DataWystawienia" : "DataZakupu", sprzedaz ? "DataSprzedazy" : "DataWplywu",
                  sprzedaz ? "TypDokumentu" : "DokumentZakupu"};
    for (int k = od; k <= do_; ++k) kolumny.push_back("K_" + std::to_string(k));
    kolumny.insert(kolumny.end(), {sprzedaz ? "SprzedazVAT_Marza" : "ZakupVAT_Marza", "TypDokumentuZrodlowego",
                                         "NumerDokumentuZrodlowego"});
    // The mark of the creditor's bad-debt correction (art. 89a ust. 1 and 4), a sales row's only.
    if (sprzedaz) kolumny.push_back("KorektaPodstawyOpodt");
    const std::size_t typZrodla = 8 + std::size_t(do_ - od) + 2;
    // The pairs of a net and its VAT: of a pair whose other half is not 0, a 0 is written "0.0".
    auto para = [&](int k) {
        if (sprzedaz) return (k >= 15 && k <= 20) || (k >= 23 && k <= 32) ? (k % 2 ? k + 1 : k - 1) : 0;
        return k <= 43 ? (k % 2 ? k - 1 : k + 1) : 0;
    };
    std::int64_t lp = 0;
    wierszeMiesiaca(sprzedaz, rok, miesiac, struktura, u, [&](const Wiersz& w) {
        const Linia& n = w.naglowek;
        // Every cell empty (NULL) first; the columns are those of `kolumny`.
        std::vector<Value> r(kolumny.size());
        r[0] = ++lp;
        r[1] = n.prefiks;
        // A document of no contractor (the module's summary correction of a VAT-ZD attachment) is
        // written as the schema's "BRAK", its name as its number: the schema takes no empty text.
        r[2] = n.nip.empty() ? std::string("BRAK") : n.nip;
        r[3] = n.nazwa.empty() ? std::string("BRAK") : n.nazwa;
        r[4] = n.dowod;
        if (sprzedaz) {
            // The sale's second date always: the issue date when it has none of its own.
            r[5] = dataTekst(n.data);
            r[6] = dataTekst(n.data2 > 0 ? n.data2 : n.data);
        } else {
            // A purchase was bought on the day its document was issued (TRN_Data3, the import's
            // second date; its date where it has none) and received on its VAT date: both on
            // every row (the schema makes the receipt date optional; "Walidacja" asks for it).
            r[5] = dataTekst(n.dataWystawienia);
            r[6] = dataTekst(n.dataWplywu);
        }
        if (n.typ == 2036 || n.typ == 2044) r[7] = std::string("WEW");
        auto suma = [&sumy = w.kolumny](int k) {
            auto it = sumy.find(k);
            return it == sumy.end() ? Decimal{} : it->second;
        };
        for (int k = od; k <= do_; ++k) {
            const Decimal s = suma(k);
            if (!s.isZero()) r[size_t(8 + k - od)] = kwotaTekst(s);
            else if (para(k) && !suma(para(k)).isZero()) r[size_t(8 + k - od)] = std::string("0.0");
        }
        r[typZrodla] = std::int64_t{n.typ};
        r[typZrodla + 1] = std::int64_t{n.numer};
        if (sprzedaz && n.trnTyp == vatzd::TrnTypKorektyWierzyciela) r[typZrodla + 2] = std::string("1");
        wiersz(std::move(r));
    });
}

const bool ewidencjaZarejestrowana =
    (db::registerRowProcedure("JPK_V7M_Ewidencja", JPK_V7M_Ewidencja, db::ProcedureAccess::ReadsOnly), true);

}  // namespace
}  // namespace ewidencja_jpk_v7m
