#include "engine/vatcalc/ObliczVat7.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "engine/vatcalc/ObliczVatUE.h"
#include "engine/vatcalc/OkresArgumentu.h"
#include "engine/vatcalc/vatue_queues.h"
#include "host/db/change_stamp.h"
#include "host/db/connection.h"
#include "host/db/kept_statement.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/services.h"

namespace vat7 {

long Okres::oknoOd() const {
    int m0 = ostatniMiesiac() - 5;
    int y0 = rok;
    if (m0 < 1) {
        m0 += 12;
        y0 -= 1;
    }
    return 100L * y0 + m0;
}

namespace {

// The three switches are bytes of the configuration group that GrupaKonfiguracji does not carry
// yet; they are read from the same settings rows (operator 0, key "Grupa_konfiguracji") under the
// names the group's fields will have, so nothing moves when the group gains them.
Ustawienia przelaczniki() {
    Ustawienia u;
    host::db::runSqlParams(
        "SELECT USU_Nazwa, USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_OpeNumer = 0 AND "
        "USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa IN ('FlagaVat2', 'ZakupyStawkaZero', 'Rodzaj23') "
        "ORDER BY USU_ID",
        {}, [&](const std::vector<host::Value>& r) {
            const std::string nazwa = host::valueText(r[0]);
            const auto wartosc = host::valueInt(r[1]);
            if (host::iequals(nazwa, "FlagaVat2")) u.flagaVat2 = wartosc != 0;
            if (host::iequals(nazwa, "ZakupyStawkaZero")) u.zakupyStawkaZero = wartosc == 1;
            if (host::iequals(nazwa, "Rodzaj23")) u.rodzaj23 = wartosc != 0;
        });
    return u;
}

}  // namespace

Ustawienia ustawieniaZKonfiguracji(Byte poziom) {
    Ustawienia u = przelaczniki();
    u.tylkoZaksiegowane = vatcalc::postedOnly();
    u.poziom = poziom;
    return u;
}

const host::Layout<WierszVat>& WierszVat::layout() {
    using host::fld;
    using W = WierszVat;
    static const host::Layout<W> l{{
        fld("GIDTYP", &W::GIDTYP), fld("NETTO", &W::NETTO, 15, 2), fld("VAT", &W::VAT, 15, 2),
        fld("STAWKAPOD", &W::STAWKAPOD, 5, 2), fld("FLAGAVAT", &W::FLAGAVAT), fld("DEKLROK", &W::DEKLROK),
        fld("DEKLMIESIAC", &W::DEKLMIESIAC), fld("RODZAJZAKUPU", &W::RODZAJZAKUPU),
        fld("ODLICZENIAVAT", &W::ODLICZENIAVAT), fld("VATROK", &W::VATROK), fld("VATMIESIAC", &W::VATMIESIAC),
        fld("VATKOREKTA", &W::VATKOREKTA), fld("EXPONORM", &W::EXPONORM), fld("ZRODLOWA", &W::ZRODLOWA, 5, 2),
        fld("ROLNIKRYCZALT", &W::ROLNIKRYCZALT), fld("KOREKTAODLICZ", &W::KOREKTAODLICZ),
        fld("DOKUMENTSAD", &W::DOKUMENTSAD), fld("TRNTYP", &W::TRNTYP), fld("VATNALOD", &W::VATNALOD),
        fld("MPP", &W::MPP),
    }};
    return l;
}

// ---- the one read of the register ---------------------------------------------------------------
//
// Each pass of the computation is an aggregate of the register: the lines that its conditions
// select, grouped by the attributes its rules read, with the exact sums of their net and VAT. The
// read walks the lines of the six-month window once (the period lies inside it), each joined to its
// trade header (type and number) and to its customs header (full key, company included; only for
// lines of the period, as the customs passes read no others). The database marks each line with
// the passes whose conditions select it; each marked line is then added to the groups of its
// passes here, keyed by the pass's own attributes compared as the database compares them in a
// GROUP BY, its amounts added exactly as the database's exact `sum` adds them. So each pass gets
// the very rows (attributes and sums) that its own aggregate query of the register would give,
// without sorting the window once per pass.

namespace {

// The columns of the read; the passes' rows are built from them.
enum Kolumna : int {
    kTyp, kStawka, kFlaga, kDeklRok, kDeklMiesiac, kRodzaj, kOdliczenia, kStruktura, kExpo, kZrodlowa, kNalOd,
    kTrnVatRok, kTrnVatMiesiac, kTrnKorekta, kTrnRolnik, kTrnKorektaOdlicz, kTrnTyp, kTrnMpp, kSadVatRok,
    kSadVatMiesiac, kSadDokument, kZnak, kMaska, kNetto, kVat, kLiczbaKolumn,
    kZero = -1,   // a constant 0 of a pass's row
};

const char* const WyrazeniaKolumn[kMaska] = {
    "TRV_GIDTyp", "TRV_StawkaPod", "TRV_FlagaVat", "TSV_DeklRok", "TSV_DeklMiesiac", "TSV_RodzajZakupu",
    "TSV_OdliczeniaVat", "TRV_Struktura", "TRV_ExpoNorm", "TRV_Zrodlowa", "TRV_VatNalOd", "B.TRN_VatRok",
    "B.TRN_VatMiesiac", "B.TRN_VatKorekta", "B.TRN_RolnikRyczalt", "B.TRN_KorektaOdlicz", "B.TRN_TrNTyp",
    "B.TRN_MPP", "SAN_VatRok", "SAN_VatMiesiac", "CASE WHEN SAN_GIDTyp IN (3376, 3378) THEN 1 ELSE 0 END",
    // The purchase pass's extra grouping (company 110339 from level 17): transaction type 34 split by
    // the sign of the amounts.
    "CASE WHEN B.TRN_TrNTyp = 34 THEN CASE WHEN TSV_NettoP >= 0 AND TSV_NettoR >= 0 THEN 1 ELSE 0 END ELSE 0 END",
};

// The passes, as bits of the mark.
enum Przebieg : int { pSzesciuMiesiecy, pZakupy, pZakupySAD, pSprzedaz, pSprzedazSAD, kLiczbaPrzebiegow };

// A pass's row, column by column (its query's select list): a column of the read, kNetto, kVat or
// kZero. The columns of the read that a row names are exactly the pass's grouping attributes (the
// purchase pass adds the sign split where it applies).
struct OpisPrzebiegu {
    std::vector<int> wiersz;
    host::Queue<WierszVat> Przebiegi::*kolejka;
};

const OpisPrzebiegu Przebiegi_[kLiczbaPrzebiegow] = {
    {{kTyp, kNetto, kVat, kZero, kFlaga, kDeklRok, kDeklMiesiac}, &Przebiegi::szesciuMiesiecy},
    {{kTyp, kNetto, kVat, kStawka, kFlaga, kDeklRok, kDeklMiesiac, kRodzaj, kOdliczenia, kTrnVatRok, kTrnVatMiesiac,
      kTrnKorekta, kExpo, kZero, kTrnRolnik, kTrnKorektaOdlicz, kZero, kTrnTyp},
     &Przebiegi::zakupy},
    {{kTyp, kNetto, kVat, kStawka, kFlaga, kDeklRok, kDeklMiesiac, kRodzaj, kOdliczenia, kSadVatRok, kSadVatMiesiac,
      kZero, kExpo, kZero, kZero, kZero, kSadDokument},
     &Przebiegi::zakupySAD},
    {{kTyp, kNetto, kVat, kStawka, kFlaga, kZero, kZero, kRodzaj, kStruktura, kZero, kZero, kTrnKorekta, kExpo,
      kZrodlowa, kZero, kZero, kZero, kZero, kNalOd, kTrnMpp},
     &Przebiegi::sprzedaz},
    {{kTyp, kNetto, kVat, kStawka, kFlaga, kZero, kZero, kRodzaj, kStruktura, kZero, kZero, kZero, kExpo, kZrodlowa},
     &Przebiegi::sprzedazSAD},
};

bool dzieliZnakiem(const Ustawienia& u) { return u.poziom >= 17 && u.tylkoZaksiegowane; }

// The grouping columns of a pass, in the order of its row.
std::vector<int> kluczPrzebiegu(int przebieg, const Ustawienia& u) {
    std::vector<int> k;
    for (int kolumna : Przebiegi_[przebieg].wiersz)
        if (kolumna >= 0 && kolumna < kMaska) k.push_back(kolumna);
    if (przebieg == pZakupy && dzieliZnakiem(u)) k.push_back(kZnak);
    return k;
}

std::string liczba(long v) { return std::to_string(v); }

}  // namespace

namespace {

// Declaration months from `od` to `do_` (100*year+month, at most two years apart) as conditions on
// TraSVat (" AND ..."): on the declaration period, and on the same months as a range of the index
// of TraSVat's declaration period.
std::string warunekMiesiecy(long od, long do_) {
    std::string s = " AND 100*TSV_DeklRok+TSV_DeklMiesiac BETWEEN " + liczba(od) + " AND " + liczba(do_);
    // The same rows, but read through the index of TraSVat's declaration period instead of a scan
    // of the whole register.
    const long y0 = od / 100, m0 = od % 100, y = do_ / 100, m = do_ % 100;
    if (y0 == y)
        s += " AND TSV_DeklRok=" + liczba(y) + " AND TSV_DeklMiesiac BETWEEN " + liczba(m0) + " AND " + liczba(m);
    else
        s += " AND (TSV_DeklRok=" + liczba(y0) + " AND TSV_DeklMiesiac>=" + liczba(m0) + " OR TSV_DeklRok=" +
             liczba(y) + " AND TSV_DeklMiesiac<=" + liczba(m) + ")";
    return s;
}

}  // namespace

std::string warunekOkna(const Okres& o) { return warunekMiesiecy(o.oknoOd(), o.oknoDo()); }

namespace {

// The read of zapytanieOkresu over the declaration months from `od` to `do_` of the window.
std::string zapytanieMiesiecy(const Okres& o, const Ustawienia& u, long od, long do_) {
    const std::string okres = "TSV_DeklRok=" + liczba(o.rok) + " AND TSV_DeklMiesiac BETWEEN " +
                              liczba(o.pierwszyMiesiac()) + " AND " + liczba(o.ostatniMiesiac());
    const std::string zakup = " AND TRV_FlagaVat=1" + std::string(u.zakupyStawkaZero ? "" : " AND TRV_StawkaPod<>0");
    // The mark: the sum of the bits of the passes whose conditions hold (the six-month sales read the
    // whole window, the other passes the period). A header's register and posting are tested once.
    const std::string maska =
        "(CASE WHEN B.TRN_VatRejestr<>''" + std::string(u.tylkoZaksiegowane ? " AND B.TRN_Zaksiegowano = 1" : "") +
        " THEN CASE WHEN B.TRN_VatTyp=2 THEN CASE WHEN " + okres + " THEN " +
        liczba((1 << pSzesciuMiesiecy) | (1 << pSprzedaz)) + " ELSE " + liczba(1 << pSzesciuMiesiecy) +
        " END WHEN B.TRN_VatTyp=1 AND " + okres + zakup + " THEN " + liczba(1 << pZakupy) +
        " ELSE 0 END ELSE 0 END + CASE WHEN SAN_VatRejestr<>''" +
        std::string(u.tylkoZaksiegowane ? " AND SAN_Zaksiegowano = 1" : "") + " THEN CASE WHEN SAN_VatTyp=1 AND " +
        okres + zakup + " THEN " + liczba(1 << pZakupySAD) + " WHEN SAN_VatTyp=2 AND " + okres +
        " AND SAN_GIDTyp IN (3379, 3387) THEN " + liczba(1 << pSprzedazSAD) + " ELSE 0 END ELSE 0 END)";
    std::string s = "SELECT ";
    for (int k = 0; k < kMaska; ++k) s += (k == kZnak && !dzieliZnakiem(u) ? "0" : WyrazeniaKolumn[k]) + std::string(", ");
    s += maska + ", ";
    s += "CASE WHEN (TSV_NettoP+TSV_VatP)<>0 THEN TSV_NettoP ELSE TSV_NettoR END, CASE WHEN (TSV_NettoP+TSV_VatP)<>0 "
         "THEN TSV_VatP ELSE TSV_VatR END";
    // The + leaves the type out of the header's index search, so that the outer join looks the header
    // up by its unique number (one probe) rather than by the two-column key (which it must scan on).
    s += " FROM HYK.TraSVat JOIN HYK.TraVat ON TRV_GIDTyp = TSV_GIDTyp AND TRV_GIDNumer = TSV_GIDNumer AND "
         "TRV_GIDLp = TSV_GIDLp LEFT JOIN HYK.TraNag B ON TRV_GIDTyp=+B.TRN_GIDTyp AND TRV_GIDNumer=B.TRN_GIDNumer "
         "LEFT JOIN HYK.SadNag ON TRV_GIDTyp=SAN_GIDTyp AND TRV_GIDFirma=SAN_GIDFirma AND TRV_GIDNumer=SAN_GIDNumer "
         "AND " + okres;
    s += " WHERE TSV_Rozliczac=1" + warunekMiesiecy(od, do_);
    // Only sales are read outside the period (the mark is 0 for any other line there).
    s += " AND (B.TRN_VatTyp=2 OR " + okres + ")";
    return s;
}

}  // namespace

std::string zapytanieOkresu(const Okres& o, const Ustawienia& u) { return zapytanieMiesiecy(o, u, o.oknoOd(), o.oknoDo()); }

namespace {

// A value as the database groups it: NULL; a number (an integer and a real of the same value are
// one group, -0.0 and 0 too); any other real by its bits; a text or a blob by its bytes.
struct Wartosc {
    enum : std::uint8_t { Null, Calkowita, Rzeczywista, Tekst, Blob } rodzaj = Null;
    std::int64_t bity = 0;   // the integer, the real's bits, or the number of the text / blob
    auto operator<=>(const Wartosc&) const = default;
};

struct KluczGrupy {
    std::array<Wartosc, 15> w{};
    std::uint8_t n = 0;   // the values in use
    auto operator<=>(const KluczGrupy&) const = default;
};

struct HashKlucza {
    size_t operator()(const KluczGrupy& k) const {
        std::uint64_t h = 0x9e3779b97f4a7c15ull;
        for (std::uint8_t i = 0; i < k.n; ++i) {
            const Wartosc& w = k.w[i];
            h ^= std::uint64_t(w.bity) + w.rodzaj + (h << 6) + (h >> 2);
            h *= 0xff51afd7ed558ccdull;
        }
        return size_t(h ^ (h >> 31));
    }
};

struct Sumy {
    Decimal netto, vat;
};

// Texts and blobs met in grouping columns, numbered (they occur only in damaged data).
struct Teksty {
    std::map<std::pair<bool, std::string>, std::int64_t> numery;
    std::vector<std::pair<bool, std::string>> teksty;

    std::int64_t numer(bool blob, std::string t) {
        auto [it, nowy] = numery.try_emplace({blob, std::move(t)}, std::int64_t(teksty.size()));
        if (nowy) teksty.push_back(it->first);
        return it->second;
    }
};

Wartosc wartosc(sqlite3_value* v, Teksty& teksty) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return {Wartosc::Calkowita, sqlite3_value_int64(v)};
        case SQLITE_FLOAT: {
            const double d = sqlite3_value_double(v);
            if (d == std::trunc(d) && d >= -0x1p63 && d < 0x1p63) return {Wartosc::Calkowita, std::int64_t(d)};
            std::int64_t bity;
            std::memcpy(&bity, &d, sizeof d);
            return {Wartosc::Rzeczywista, bity};
        }
        case SQLITE_NULL: return {};
        default: {
            const bool blob = sqlite3_value_type(v) == SQLITE_BLOB;
            const char* p = static_cast<const char*>(blob ? sqlite3_value_blob(v) : (const void*)sqlite3_value_text(v));
            return {blob ? Wartosc::Blob : Wartosc::Tekst,
                    teksty.numer(blob, std::string(p ? p : "", size_t(sqlite3_value_bytes(v))))};
        }
    }
}

host::Value doWartosci(const Wartosc& w, const Teksty& teksty) {
    switch (w.rodzaj) {
        case Wartosc::Calkowita: return w.bity;
        case Wartosc::Rzeczywista: {
            double d;
            std::memcpy(&d, &w.bity, sizeof d);
            return d;
        }
        case Wartosc::Tekst:
        case Wartosc::Blob: return teksty.teksty[size_t(w.bity)].second;
        default: return std::monostate{};
    }
}

// One amount as the database's exact `sum` takes it: an integer exactly; a real through its
// shortest round-trip text rounded half away from zero to 10^-6 (below 2^40 the scaled double
// rounds to the same integer, the quick way); a text that reads as a number as that number (with
// a fraction or an exponent, rounded to 10^-6); NULL adds nothing. Anything else fails the read,
// as it fails the sum.
std::optional<Decimal> skladnik(sqlite3_value* v) {
    constexpr int Skala = 6;
    constexpr double Granica = 1e30;
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return std::nullopt;
        case SQLITE_INTEGER: return Decimal((long long)sqlite3_value_int64(v));
        case SQLITE_FLOAT: {
            const double d = sqlite3_value_double(v);
            const double r = d * 1e6;
            if (std::fabs(r) < 0x1p40) {
                const double k = std::nearbyint(r);
                if (std::fabs(r - k) < 0.49) return Decimal::raw((long long)k, Skala);
            }
            if (!std::isfinite(d) || std::fabs(d) >= Granica)
                throw std::runtime_error("sum: value out of range for exact decimal arithmetic");
            return Decimal::fromDouble(d, Skala);
        }
        case SQLITE_TEXT: {
            std::string_view t(reinterpret_cast<const char*>(sqlite3_value_text(v)), size_t(sqlite3_value_bytes(v)));
            while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
            while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
            const bool calkowity = t.find_first_of(".eE") == std::string_view::npos;
            double proba = 0;
            const auto [koniec, ec] = std::from_chars(t.data(), t.data() + t.size(), proba);
            const auto d = Decimal::parse(t);
            if (!d || (!calkowity && (ec != std::errc() || std::fabs(proba) >= Granica)))
                throw std::runtime_error("sum: '" + std::string(t.substr(0, 60)) + "' is not a number");
            return calkowity ? *d : d->round(Skala);
        }
        default: throw std::runtime_error("sum: a binary value is not a number");
    }
}

}  // namespace

namespace {

using Grupy = std::array<std::unordered_map<KluczGrupy, Sumy, HashKlucza>, kLiczbaPrzebiegow>;

// Reads the lines of a register read and adds each marked line to the groups of its passes.
void czytajDoGrup(const std::string& tsql, const std::vector<int> (&klucze)[kLiczbaPrzebiegow], Grupy& grupy,
                  Teksty& teksty) {
    // A form computes the same period again and again: each text is adapted and prepared once.
    thread_local std::unordered_map<std::string, std::string> adaptowane;
    auto it = adaptowane.find(tsql);
    if (it == adaptowane.end()) {
        const auto zdania = host::db::adaptTsql(tsql, host::db::schemaTsqlContext());
        if (zdania.size() != 1 || zdania[0].kind != host::db::AdaptedStatement::Kind::Sql)
            throw std::logic_error("VAT register read: not one query");
        if (adaptowane.size() > 64) adaptowane.clear();
        it = adaptowane.emplace(tsql, zdania[0].sql).first;
    }
    host::db::KeptStatement zapytanie(it->second);
    if (zapytanie->columnCount() != kLiczbaKolumn) throw std::logic_error("VAT register read: unexpected columns");
    sqlite3_stmt* st = zapytanie->handle();
    // The line's columns, each read once when a pass first needs it.
    Wartosc linia[kMaska];
    std::uint32_t przeczytane = 0;
    auto kolumna = [&](int k) -> const Wartosc& {
        if (!(przeczytane & (1u << k))) {
            linia[k] = wartosc(sqlite3_column_value(st, k), teksty);
            przeczytane |= 1u << k;
        }
        return linia[k];
    };
    while (zapytanie->step()) {
        const std::int64_t maska = sqlite3_column_int64(st, kMaska);
        if (maska == 0) continue;
        const std::optional<Decimal> netto = skladnik(sqlite3_column_value(st, kNetto));
        const std::optional<Decimal> vat = skladnik(sqlite3_column_value(st, kVat));
        przeczytane = 0;
        for (int i = 0; i < kLiczbaPrzebiegow; ++i) {
            if (!(maska & (1 << i))) continue;
            KluczGrupy k;
            k.n = std::uint8_t(klucze[i].size());
            for (std::uint8_t j = 0; j < k.n; ++j) k.w[j] = kolumna(klucze[i][j]);
            Sumy& s = grupy[size_t(i)][k];
            if (netto) s.netto += *netto;
            if (vat) s.vat += *vat;
        }
    }
}

// The groups of the window's months before the period (only six-month sales lines are marked
// there), as read before while no write has touched a line of those months since: computing a
// period again, also after a document of the period was written or a declaration saved, reads only
// the period's own lines. Groups holding a text value are not kept (their numbers belong to one
// read).
struct GrupyPrzedOkresem {
    std::string tsql;
    host::db::ChangeStamp stan;
    Grupy grupy;
};
thread_local std::optional<GrupyPrzedOkresem> przedOkresem;

// The months from `od` to `do_` (100*year+month) as a range of the register's counted months.
host::db::MonthRange zakres(long od, long do_) { return {od / 100, od % 100, do_ / 100, do_ % 100}; }

void czytajPrzedOkresem(const std::string& tsql, const host::db::MonthRange& miesiace,
                        const std::vector<int> (&klucze)[kLiczbaPrzebiegow], Grupy& grupy, Teksty& teksty) {
    const std::optional<host::db::ChangeStamp> stan = host::db::changeStamp(tsql, miesiace);
    if (stan && przedOkresem && przedOkresem->tsql == tsql && przedOkresem->stan == *stan) {
        grupy = przedOkresem->grupy;
        return;
    }
    przedOkresem.reset();
    czytajDoGrup(tsql, klucze, grupy, teksty);
    if (stan && teksty.teksty.empty() && host::db::changeStamp(tsql, miesiace) == stan)
        przedOkresem = {tsql, *stan, grupy};
}

long miesiacPrzed(long rokMiesiac) { return rokMiesiac % 100 == 1 ? rokMiesiac - 100 + 11 : rokMiesiac - 1; }

}  // namespace

int czytajPrzebiegi(const Okres& o, const Ustawienia& u, Przebiegi& p) {
    for (const auto& opis : Przebiegi_) (p.*opis.kolejka).free();
    std::vector<int> klucze[kLiczbaPrzebiegow];
    for (int i = 0; i < kLiczbaPrzebiegow; ++i) klucze[i] = kluczPrzebiegu(i, u);
    Grupy grupy;
    Teksty teksty;
    try {
        // The window in two reads: its months before the period (kept between computations), then
        // the period. Their lines are those of the window's one read; no month is in both.
        const long poczatek = 100L * o.rok + o.pierwszyMiesiac();
        if (o.oknoOd() < poczatek)
            czytajPrzedOkresem(zapytanieMiesiecy(o, u, o.oknoOd(), miesiacPrzed(poczatek)),
                               zakres(o.oknoOd(), miesiacPrzed(poczatek)), klucze, grupy, teksty);
        czytajDoGrup(zapytanieMiesiecy(o, u, poczatek, o.oknoDo()), klucze, grupy, teksty);
    } catch (const std::exception& e) {
        host::setFileError(host::ErrFileSystem, {}, std::to_string(host::ErrFileSystem), e.what());
        return host::ErrFileSystem;
    }
    for (int i = 0; i < kLiczbaPrzebiegow; ++i) {
        std::vector<std::pair<KluczGrupy, Sumy>> wiersze(grupy[i].begin(), grupy[i].end());
        std::sort(wiersze.begin(), wiersze.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        host::Queue<WierszVat>& q = p.*Przebiegi_[i].kolejka;
        for (const auto& [klucz, sumy] : wiersze) {
            std::vector<host::Value> wartosci;
            size_t j = 0;
            for (int k : Przebiegi_[i].wiersz)
                wartosci.push_back(k == kZero    ? host::Value(std::int64_t{0})
                                   : k == kNetto ? host::Value(sumy.netto)
                                   : k == kVat   ? host::Value(sumy.vat)
                                                 : doWartosci(klucz.w[j++], teksty));
            q.buf = WierszVat{};
            q.fillBuffer(wartosci);
            q.add();
        }
    }
    return 0;
}

namespace {

// ---- one aggregated line ----------------------------------------------------------------------

// The rates a key keeps (S*); any other rate is keyed as 0.
bool stawkaZachowana(const Decimal& s) {
    static const Decimal zachowane[] = {Decimal(0), Decimal(3), Decimal(5), Decimal(7), Decimal(8), Decimal(22), Decimal(23)};
    for (auto& z : zachowane)
        if (s == z) return true;
    return false;
}

// ---- rule tables --------------------------------------------------------------------------------
//
// A pass classifies each line by a table of steps. A step is a list of rules of which the first
// whose conditions all hold fires: it adds its keys, and then either ends the line (Stop) or goes
// on with the next step (Dalej). When no rule of a step holds, the line goes on with the next step.
// The rule level, the switches and the line's attributes are all conditions of the same kind, so
// one table serves every form generation.

enum class Cecha : Byte {
    Brak,
    Typ,            // T, GIDTYP
    Expo,           // E, EXPONORM
    Rodzaj,         // R, RODZAJZAKUPU
    Flaga,          // F, the line's flag as the rules have left it so far
    KlasaStawki,    // S: 0 zero, 1 a kept rate (3, 5, 7, 8, 22, 23), 2 any other rate
    Odliczenia,     // D, ODLICZENIAVAT
    Korekta,        // VATKOREKTA
    KorektaOdlicz,  // KOREKTAODLICZ
    TrnTyp,         // TRNTYP
    Rolnik,         // ROLNIKRYCZALT
    Sad,            // DOKUMENTSAD
    Zrodlowa,       // ZRODLOWA (as 0 / 1)
    NalOd,          // VATNALOD
    ZnakNetto,      // -1, 0, 1
    Poziom,         // L, the rule level
    FlagaVat2,      // switch 0 / 1
    Rodzaj23,       // switch 0 / 1
};

struct Zbior {
    enum class Jak : Byte { W, Poza, Od } jak = Jak::W;
    std::array<long, 8> v{};
    Byte n = 0;

    bool zawiera(long x) const {
        if (jak == Jak::Od) return x >= v[0];
        bool jest = false;
        for (Byte i = 0; i < n; ++i) jest = jest || v[i] == x;
        return jak == Jak::W ? jest : !jest;
    }
};
template <class... V>
Zbior w(V... v) {
    return {Zbior::Jak::W, {long(v)...}, Byte(sizeof...(V))};
}
template <class... V>
Zbior poza(V... v) {
    return {Zbior::Jak::Poza, {long(v)...}, Byte(sizeof...(V))};
}
Zbior od(long n) { return {Zbior::Jak::Od, {n}, 1}; }

struct Warunek {
    Cecha cecha = Cecha::Brak;
    Zbior zbior;
};

enum class Stawka : Byte {
    Zero,         // 0
    Linii,        // the line's rate
    Zachowana,    // S*: the line's rate when it is a kept one, else 0
    GdyZFlaga,    // the line's rate unless the line's flag is now 0 or 2
};
inline constexpr Short FlagaLinii = -1;

struct Klucz {
    Short id = 0;
    Short flaga = 0;   // FlagaLinii: the line's flag as the rules have left it
    Stawka stawka = Stawka::Zero;
};

enum class Potem : Byte { Stop, Dalej };
enum class Kwoty : Byte { Linii, TylkoVat };

struct RegulaVat7 {
    std::vector<Warunek> kiedy;
    std::vector<Klucz> dodaj;
    Potem potem = Potem::Stop;
    Kwoty kwoty = Kwoty::Linii;
    bool doSumySprzedazy = false;   // the line's net enters the running sales total
    Short nowaFlaga = FlagaLinii;   // the line's flag becomes this before its keys are added
};
using Krok = std::vector<RegulaVat7>;
using TablicaRegul = std::vector<Krok>;

RegulaVat7 stop(std::vector<Warunek> kiedy, std::vector<Klucz> dodaj = {}) { return {std::move(kiedy), std::move(dodaj)}; }
RegulaVat7 dalej(std::vector<Warunek> kiedy, std::vector<Klucz> dodaj = {}) {
    return {std::move(kiedy), std::move(dodaj), Potem::Dalej};
}
RegulaVat7 doSumy(RegulaVat7 r) {
    r.doSumySprzedazy = true;
    return r;
}
RegulaVat7 tylkoVat(RegulaVat7 r) {
    r.kwoty = Kwoty::TylkoVat;
    return r;
}
RegulaVat7 zmienFlage(Short flaga, RegulaVat7 r) {
    r.nowaFlaga = flaga;
    return r;
}
Klucz K(Short id, Short flaga = 0, Stawka stawka = Stawka::Zero) { return {id, flaga, stawka}; }

using enum Cecha;
const Zbior GA = w(2036, 2044);
const Zbior GS = w(3379, 3387);
const Zbior G4 = w(2036, 2044, 3379, 3387);
const Zbior GP = w(1521, 1529);
const Zbior StawkaZero = w(0);
const Zbior StawkaNieZero = poza(0);
const Zbior StawkaZachowanaNieZero = w(1);
constexpr Short F = FlagaLinii;

// Purchase and customs purchase: the deduction groups of goods and of fixed assets.
const Krok OdliczeniaSrodkowTrwalych = {
    stop({{Rodzaj, w(3, 4, 6)}, {Odliczenia, w(1)}}, {K(109)}),
    stop({{Rodzaj, w(6)}, {Odliczenia, w(2)}}, {K(141)}),
    stop({{Rodzaj, w(6)}, {Odliczenia, w(3)}}, {K(142)}),
    stop({{Rodzaj, w(3, 4)}, {Odliczenia, w(3)}}, {K(110)}),
    stop({{Rodzaj, w(3, 4, 6)}}),
};

const TablicaRegul RegulyZakupow = {
    // Transaction type 34 of the debtor side: the deduction corrections.
    {
        stop({{Typ, GP}, {TrnTyp, w(34)}, {Poziom, w(16)}, {KorektaOdlicz, w(1)}}, {K(158)}),
        stop({{Typ, GP}, {TrnTyp, w(34)}, {Poziom, od(17)}, {ZnakNetto, w(-1)}, {Odliczenia, w(1)}}, {K(165)}),
        stop({{Typ, GP}, {TrnTyp, w(34)}, {Poziom, od(17)}, {ZnakNetto, w(-1)}, {Odliczenia, w(3)}}, {K(166)}),
        stop({{Typ, GP}, {TrnTyp, w(34)}, {Poziom, od(17)}, {ZnakNetto, w(-1)}}),
        stop({{Typ, GP}, {TrnTyp, w(34)}, {Poziom, od(17)}, {ZnakNetto, w(1)}, {Odliczenia, w(1)}}, {K(163)}),
        stop({{Typ, GP}, {TrnTyp, w(34)}, {Poziom, od(17)}, {ZnakNetto, w(1)}, {Odliczenia, w(3)}}, {K(164)}),
        stop({{Typ, GP}, {TrnTyp, w(34)}, {Poziom, od(17)}, {ZnakNetto, w(1)}}),
    },
    {stop({{Typ, w(3379)}, {Flaga, w(2)}})},
    // Corrections of the deduction.
    {
        stop({{KorektaOdlicz, poza(0)}, {TrnTyp, poza(34)}, {Rodzaj, w(3, 4, 6)}, {Odliczenia, w(1)}}, {K(131)}),
        stop({{KorektaOdlicz, poza(0)}, {TrnTyp, poza(34)}, {Rodzaj, w(3, 4, 6)}, {Odliczenia, w(3)}}, {K(132)}),
        stop({{KorektaOdlicz, poza(0)}, {TrnTyp, poza(34)}, {Rodzaj, w(1, 2, 5, 7, 8)}, {Odliczenia, w(1)}}, {K(133)}),
        stop({{KorektaOdlicz, poza(0)}, {TrnTyp, poza(34)}, {Rodzaj, w(1, 2, 5, 7, 8)}, {Odliczenia, w(3)}}, {K(134)}),
        stop({{KorektaOdlicz, poza(0)}, {TrnTyp, poza(34)}}),
    },
    // Intra-community acquisitions (also counted as due tax).
    {
        dalej({{Expo, w(8, 9)}, {Rodzaj, w(6)}}, {K(128)}),
        dalej({{Expo, w(8, 9)}}, {K(126)}),
    },
    OdliczeniaSrodkowTrwalych,
    {
        dalej({{Rodzaj, w(5)}, {Typ, G4}}, {K(127)}),
        dalej({{Rodzaj, w(8)}, {Typ, G4}}, {K(152)}),
    },
    {
        dalej({{Rodzaj, w(1, 2, 5, 7, 8)}, {Odliczenia, w(1)}}, {K(111)}),
        dalej({{Rodzaj, w(7)}, {Odliczenia, w(2)}}, {K(140)}),
        dalej({{Rodzaj, w(1, 2, 5, 7, 8)}, {Odliczenia, w(3)}}, {K(112)}),
        stop({{Rodzaj, poza(1, 2, 5, 7, 8)}}),
    },
    // Purchases from flat-rate farmers.
    {
        stop({{Rolnik, poza(0)}, {Odliczenia, w(1)}}, {K(129)}),
        stop({{Rolnik, poza(0)}, {Odliczenia, w(3)}}, {K(130)}),
    },
};

const TablicaRegul RegulyZakupowSAD = {
    {stop({{Typ, w(3379)}, {Flaga, w(2)}})},
    // Import declared by an agent (not a customs document of type 3376/3378) is deducted elsewhere.
    {stop({{Rodzaj, w(1, 2, 3, 4, 6, 7, 8)}, {Expo, w(2)}, {Sad, w(0)}})},
    OdliczeniaSrodkowTrwalych,
    {
        stop({{Odliczenia, w(1)}}, {K(111)}),
        stop({{Rodzaj, w(7)}, {Odliczenia, w(2)}}, {K(140)}),
        stop({{Odliczenia, w(3)}}, {K(112)}),
    },
};

const Zbior ExpoWewnatrzwspolnotowe = w(10, 11, 12, 13, 14, 15, 24, 25);
const Zbior ExpoEksportowe = w(6, 7, 8, 9, 16, 17);

const TablicaRegul RegulySprzedazy = {
    // Internal documents of the taxpayer-buyer kinds, from the level that has their boxes: VAT only.
    {
        tylkoVat(stop({{Typ, GA}, {NalOd, w(1)}, {Poziom, od(17)}}, {K(167)})),
        tylkoVat(stop({{Typ, GA}, {NalOd, w(2)}, {Poziom, od(17)}}, {K(168)})),
        tylkoVat(stop({{Typ, GA}, {NalOd, w(3)}, {Poziom, od(17)}}, {K(169)})),
        tylkoVat(stop({{Typ, GA}, {NalOd, w(4)}, {Poziom, od(17)}}, {K(170)})),
    },
    // Acquisitions of means of transport: counted here and classified again below.
    {doSumy(dalej({{Expo, w(10, 11, 12, 13)}, {Rodzaj, w(7)}, {Typ, G4}}, {K(162)}))},
    {
        stop({{Expo, w(15)}, {Flaga, w(2)}, {Typ, GA}}),
        doSumy(stop({{Expo, w(14, 15)}, {Typ, GA}, {Rodzaj, poza(5)}, {Flaga, poza(2)}}, {K(150)})),
    },
    {
        stop({{Typ, GS}, {Expo, w(2)}, {Flaga, w(2)}}),
        doSumy(stop({{Typ, GS}, {Expo, w(2)}, {Rodzaj, poza(5)}}, {K(150)})),
    },
    {doSumy(dalej({}))},
    // Supplies for which the buyer is the taxpayer.
    {
        stop({{Expo, w(20)}, {Typ, G4}}, {K(135), K(155, F, Stawka::Linii), K(154, 2)}),
        stop({{Expo, w(20)}}, {K(135), K(156, F, Stawka::Linii), K(154, F, Stawka::Linii)}),
    },
    // Services with the place of supply abroad.
    {
        stop({{Expo, w(21)}, {Rodzaj, w(8)}}, {K(151, F, Stawka::Zachowana)}),
        stop({{Expo, w(21)}, {Rodzaj, w(1, 5)}, {KlasaStawki, StawkaZero}, {Flaga, w(2)}}, {K(143, 2), K(153, 2)}),
        stop({{Expo, w(21)}, {Rodzaj, w(1, 5)}, {KlasaStawki, StawkaZero}, {Flaga, w(0)}}, {K(115), K(160)}),
        stop({{Expo, w(21)}, {Rodzaj, w(1, 5)}, {KlasaStawki, StawkaZero}, {Flaga, w(1)}, {Poziom, od(16)}}, {K(159, 1)}),
        stop({{Expo, w(21)}, {Rodzaj, w(1, 5)}, {KlasaStawki, StawkaZero}, {Flaga, w(1)}}, {K(0, 1)}),
        stop({{Expo, w(21)}, {Rodzaj, w(1, 5)}, {KlasaStawki, StawkaZachowanaNieZero}, {Flaga, w(1)}},
             {K(0, 1, Stawka::Linii)}),
        stop({{Expo, w(21)}}),
    },
    {
        stop({{Expo, w(22)}, {Flaga, w(1)}, {KlasaStawki, StawkaZero}}, {K(144, 1)}),
        stop({{Expo, w(22)}, {Flaga, w(1)}}, {K(0, 1, Stawka::Linii)}),
        stop({{Expo, w(22)}}),
    },
    {
        dalej({{Expo, w(23)}, {Flaga, w(1)}, {KlasaStawki, StawkaZero}, {Rodzaj23, w(1)}}, {K(0, 1)}),
        dalej({{Expo, w(23)}}, {K(143, 2)}),
    },
    {
        stop({{Expo, w(23)}, {Rodzaj, w(1, 5, 8)}, {KlasaStawki, StawkaZero}, {Flaga, w(0, 1, 2)}}, {K(153, F)}),
        stop({{Expo, w(23)}, {Rodzaj, w(1, 5, 8)}, {Flaga, w(1)}, {KlasaStawki, StawkaZachowanaNieZero}},
             {K(153, 1, Stawka::Linii)}),
        stop({{Expo, w(23)}}),
    },
    // Intra-community supplies and acquisitions. A line of kind 5 or 8 outside G4 has no box here
    // and is skipped.
    {
        stop({{Expo, ExpoWewnatrzwspolnotowe}, {Flaga, poza(2)}, {Rodzaj, w(5)}, {Typ, G4}}, {K(127)}),
        stop({{Expo, ExpoWewnatrzwspolnotowe}, {Flaga, poza(2)}, {Rodzaj, w(8)}, {Typ, G4}}, {K(152)}),
        stop({{Expo, ExpoWewnatrzwspolnotowe}, {Flaga, poza(2)}, {Rodzaj, w(6)}, {KlasaStawki, StawkaNieZero}}, {K(128)}),
        stop({{Expo, ExpoWewnatrzwspolnotowe}, {Flaga, poza(2)}, {Rodzaj, w(6)}, {Typ, G4}}, {K(128)}),
        stop({{Expo, w(24, 25)}, {Flaga, poza(2)}, {Rodzaj, w(1)}, {KlasaStawki, StawkaNieZero}}, {K(157)}),
        stop({{Expo, w(24, 25)}, {Flaga, poza(2)}, {Rodzaj, w(1)}, {Typ, G4}}, {K(157)}),
        stop({{Expo, ExpoWewnatrzwspolnotowe}, {Flaga, poza(2)}, {Rodzaj, poza(5, 6, 8)}, {KlasaStawki, StawkaNieZero}},
             {K(126)}),
        stop({{Expo, ExpoWewnatrzwspolnotowe}, {Flaga, poza(2)}, {Rodzaj, poza(5, 6, 8)}, {Typ, G4}}, {K(126)}),
        stop({{Expo, w(13)}, {Flaga, w(2)}, {Typ, GA}, {Poziom, od(17)}, {Rodzaj, w(1)}}, {K(126)}),
        stop({{Expo, w(12)}, {Flaga, w(2)}, {Typ, GS}, {Poziom, od(17)}, {Rodzaj, w(1)}}, {K(126)}),
        stop({{Expo, ExpoWewnatrzwspolnotowe}}),
    },
    // Export and intra-community supplies of goods.
    {dalej({{Expo, ExpoEksportowe}, {Rodzaj, w(8)}}, {K(151, F, Stawka::Zachowana)})},
    {
        stop({{Expo, ExpoEksportowe}, {KlasaStawki, StawkaNieZero}, {Flaga, w(1)}, {Rodzaj, w(1, 5)}}, {K(0, 1, Stawka::Linii)}),
        stop({{Expo, ExpoEksportowe}, {KlasaStawki, StawkaNieZero}, {Flaga, w(1)}}),
        stop({{Expo, ExpoEksportowe}, {KlasaStawki, StawkaZero}, {Flaga, w(2)}, {Rodzaj, w(1, 5)}}, {K(143, 2)}),
        stop({{Expo, ExpoEksportowe}, {KlasaStawki, StawkaZero}, {Flaga, w(2)}}),
    },
    {dalej({{Expo, ExpoEksportowe}, {Rodzaj, w(1)}, {KlasaStawki, StawkaZero}, {Flaga, w(1)}}, {K(124)})},
    {dalej({{Expo, w(8, 9)}}, {K(125)})},
    {dalej({{Expo, ExpoEksportowe}, {Rodzaj, w(1, 5)}, {Flaga, w(0)}}, {K(0, 0)})},
    {dalej({{Expo, ExpoEksportowe}, {Rodzaj, w(5)}, {Flaga, w(1)}}, {K(0, 1)})},
    {stop({{Expo, ExpoEksportowe}})},
    // Any other kind: import of goods of customs sales documents.
    {stop({{Typ, GS}, {Expo, w(2)}}, {K(127)})},
    // Correction documents, taxable lines.
    {
        dalej({{Korekta, poza(0)}, {Flaga, w(1)}, {KlasaStawki, StawkaZero}, {Expo, w(2, 4)}}, {K(114, 1)}),
        dalej({{Korekta, poza(0)}, {Flaga, w(1)}, {Rodzaj, w(8)}}),
        dalej({{Korekta, poza(0)}, {Flaga, w(1)}, {Rodzaj, w(1)}, {KlasaStawki, StawkaZero}, {Expo, w(18, 19)}}),
        dalej({{Korekta, poza(0)}, {Flaga, w(1)}}, {K(113, 1, Stawka::Linii)}),
    },
    {
        stop({{Korekta, poza(0)}, {Flaga, w(1)}, {Expo, w(18, 19)}, {Rodzaj, w(8)}}, {K(151, 1, Stawka::Zachowana)}),
        stop({{Korekta, poza(0)}, {Flaga, w(1)}, {Expo, w(18, 19)}, {Rodzaj, w(1)}, {KlasaStawki, StawkaZero}}, {K(124)}),
        stop({{Korekta, poza(0)}, {Flaga, w(1)}}),
    },
    // Correction documents, exempt (0) and not-taxed (2) lines.
    {
        dalej({{Korekta, poza(0)}, {Flaga, w(0)}, {Rodzaj, w(1, 5)}, {Poziom, od(16)}}, {K(161)}),
        dalej({{Korekta, poza(0)}, {Flaga, w(0)}, {Rodzaj, w(1, 5)}}, {K(115)}),
        dalej({{Korekta, poza(0)}, {Flaga, w(0)}}, {K(255)}),
        dalej({{Korekta, poza(0)}, {Flaga, w(2)}, {FlagaVat2, w(0)}}, {K(255, 2)}),
        zmienFlage(1, dalej({{Korekta, poza(0)}, {Flaga, w(2)}, {Odliczenia, w(0)}, {Rodzaj, w(1, 5)}}, {K(113, 1)})),
        zmienFlage(0, dalej({{Korekta, poza(0)}, {Flaga, w(2)}, {Odliczenia, w(2)}, {Rodzaj, w(1, 5)}, {Poziom, od(16)}},
                            {K(161)})),
        zmienFlage(0, dalej({{Korekta, poza(0)}, {Flaga, w(2)}, {Odliczenia, w(2)}, {Rodzaj, w(1, 5)}}, {K(115)})),
        dalej({{Korekta, poza(0)}, {Flaga, w(2)}}, {K(255, 2)}),
        stop({{Korekta, poza(0)}}),
    },
    {
        stop({{Korekta, poza(0)}, {Expo, w(18, 19)}, {Rodzaj, w(1, 5)}, {Flaga, w(2)}}, {K(143, 2, Stawka::Linii)}),
        stop({{Korekta, poza(0)}, {Expo, w(18, 19)}, {Rodzaj, w(8)}}, {K(151, F, Stawka::Zachowana)}),
        stop({{Korekta, poza(0)}}),
    },
    // Other documents.
    {
        stop({{Flaga, w(1)}, {KlasaStawki, StawkaZero}, {Expo, w(2, 4)}}, {K(100, 1)}),
        stop({{Flaga, w(1)}, {Zrodlowa, w(1)}}, {K(118, 1, Stawka::Linii)}),
        stop({{Flaga, w(2)}, {FlagaVat2, w(0)}}, {K(255, 2)}),
        zmienFlage(1, stop({{Flaga, w(2)}, {Odliczenia, w(0)}}, {K(0, 1, Stawka::Linii)})),
        stop({{Flaga, w(2)}, {Odliczenia, w(2)}}, {K(0, 2)}),
        stop({{Flaga, w(2)}}, {K(255, 2)}),
        stop({}, {K(0, F, Stawka::GdyZFlaga)}),
    },
};

// ---- one computation ---------------------------------------------------------------------------

class Obliczenie {
public:
    Obliczenie(VatQueue& kolejka, const Ustawienia& u) : q_(kolejka), u_(u) {}

    // Adds to a key, inserting it at its place in key order (DodajDoKolejkiVat).
    void dodaj(Byte id, Byte flaga, const Decimal& stawka, const Decimal& netto, const Decimal& vat) {
        q_.buf = VatQueueRow{};
        q_.buf.ID = id;
        q_.buf.FLAGAVAT = flaga;
        q_.buf.STAWKA = stawka.rescale(2);
        if (!q_.getBy(&VatQueueRow::ID, &VatQueueRow::FLAGAVAT, &VatQueueRow::STAWKA)) {
            q_.buf.NETTO = Decimal(0).rescale(2);
            q_.buf.VAT = Decimal(0).rescale(2);
            q_.addSorted(&VatQueueRow::ID, &VatQueueRow::FLAGAVAT, &VatQueueRow::STAWKA);
        }
        q_.buf.NETTO = (q_.buf.NETTO + netto).rescale(2);
        q_.buf.VAT = (q_.buf.VAT + vat).rescale(2);
        q_.put();
    }

    // SumujSprzedazSzesciuMiesiecy
    void szesciuMiesiecy(const host::Queue<WierszVat>& wiersze) {
        Decimal opodatkowana, ogolem;
        for (const WierszVat& w : wiersze) {
            if (w.FLAGAVAT == 1) opodatkowana += w.NETTO;
            if (w.FLAGAVAT != 2 || u_.flagaVat2) ogolem += w.NETTO;
        }
        dodaj(117, 0, Decimal{}, ogolem, Decimal{});
        dodaj(116, 0, Decimal{}, opodatkowana, Decimal{});
    }

    void klasyfikuj(const host::Queue<WierszVat>& wiersze, const TablicaRegul& reguly) {
        for (const WierszVat& w : wiersze) klasyfikujLinie(w, reguly);
    }

    // KlasyfikujSprzedaz over one pass, then its running-total key. No line of the diagnostic
    // trace per sales line, nor the text of the read: the trace keeps every line for the thread's
    // life, and a computation's hundreds of lines and its read of some kilobytes would bury the
    // few lines of the forms (the working ratio, the advances) that the trace is read for.
    void klasyfikujSprzedaz(const host::Queue<WierszVat>& wiersze) {
        for (const WierszVat& w : wiersze) {
            if (w.MPP != 0) mpp_ = true;
            klasyfikujLinie(w, RegulySprzedazy);
        }
        // (119) carries the running total once, however many sales passes added to it.
        dodaj(119, 0, Decimal{}, sumaSprzedazy_ - sumaW119_, Decimal{});
        sumaW119_ = sumaSprzedazy_;
    }

    // DodajZnacznikMPP
    void znacznikMPP() { dodaj(171, 0, Decimal{}, Decimal(mpp_ ? 1 : 0), Decimal{}); }

private:
    long cecha(Cecha c, const WierszVat& w, Short flaga) const {
        switch (c) {
            case Brak: return 0;
            case Typ: return w.GIDTYP;
            case Expo: return w.EXPONORM;
            case Rodzaj: return w.RODZAJZAKUPU;
            case Flaga: return flaga;
            case KlasaStawki: return w.STAWKAPOD.isZero() ? 0 : (stawkaZachowana(w.STAWKAPOD) ? 1 : 2);
            case Odliczenia: return w.ODLICZENIAVAT;
            case Korekta: return w.VATKOREKTA;
            case KorektaOdlicz: return w.KOREKTAODLICZ;
            case TrnTyp: return w.TRNTYP;
            case Rolnik: return w.ROLNIKRYCZALT;
            case Sad: return w.DOKUMENTSAD;
            case Zrodlowa: return w.ZRODLOWA.isZero() ? 0 : 1;
            case NalOd: return w.VATNALOD;
            case ZnakNetto: return w.NETTO.sign();
            case Poziom: return u_.poziom;
            case FlagaVat2: return u_.flagaVat2 ? 1 : 0;
            case Rodzaj23: return u_.rodzaj23 ? 1 : 0;
        }
        return 0;
    }

    bool spelnia(const RegulaVat7& r, const WierszVat& w, Short flaga) const {
        for (const Warunek& k : r.kiedy)
            if (!k.zbior.zawiera(cecha(k.cecha, w, flaga))) return false;
        return true;
    }

    void klasyfikujLinie(const WierszVat& w, const TablicaRegul& reguly) {
        Short flaga = w.FLAGAVAT;
        for (const Krok& krok : reguly) {
            const RegulaVat7* r = nullptr;
            for (const RegulaVat7& kandydat : krok)
                if (spelnia(kandydat, w, flaga)) {
                    r = &kandydat;
                    break;
                }
            if (!r) continue;
            if (r->doSumySprzedazy) sumaSprzedazy_ += w.NETTO;
            if (r->nowaFlaga != FlagaLinii) flaga = r->nowaFlaga;
            for (const Klucz& k : r->dodaj) {
                const Short f = k.flaga == FlagaLinii ? flaga : k.flaga;
                Decimal stawka;
                switch (k.stawka) {
                    case Stawka::Zero: break;
                    case Stawka::Linii: stawka = w.STAWKAPOD; break;
                    case Stawka::Zachowana: stawka = stawkaZachowana(w.STAWKAPOD) ? w.STAWKAPOD : Decimal{}; break;
                    case Stawka::GdyZFlaga: stawka = (flaga == 0 || flaga == 2) ? Decimal{} : w.STAWKAPOD; break;
                }
                dodaj(Byte(k.id), Byte(f), stawka, r->kwoty == Kwoty::TylkoVat ? Decimal{} : w.NETTO, w.VAT);
            }
            if (r->potem == Potem::Stop) return;
        }
    }

    VatQueue& q_;
    const Ustawienia& u_;
    Decimal sumaSprzedazy_;
    Decimal sumaW119_;
    bool mpp_ = false;
};

std::string opisOkresu(const Okres& o) {
    return std::string(o.kwartalny ? "kwartał " : "miesiąc ") + std::to_string(o.p) + "/" + std::to_string(o.rok);
}

// Ends the procedure manager's run on every way out.
struct KoniecProcedury {
    host::VTProcedureManagerClass& pm;
    ~KoniecProcedury() { pm.Zakonczenie(); }
};

}  // namespace

void klasyfikujPrzebiegi(const Przebiegi& p, const Ustawienia& u, VatQueue& kolejka) {
    kolejka.free();
    kolejka.buf = VatQueueRow{};
    Obliczenie obl(kolejka, u);
    obl.szesciuMiesiecy(p.szesciuMiesiecy);
    obl.klasyfikuj(p.zakupy, RegulyZakupow);
    obl.klasyfikuj(p.zakupySAD, RegulyZakupowSAD);
    obl.klasyfikujSprzedaz(p.sprzedaz);
    obl.znacznikMPP();
    obl.klasyfikujSprzedaz(p.sprzedazSAD);
}

}  // namespace vat7

Short OBLICZVAT7(Short rok, Byte miesiac, VatQueue& kolejka, Byte cichy, Byte poziomRegul) {
    using namespace vat7;
    // A month (a quarterly form hands over its quarter, which is one of these numbers too).
    vatcalc::okres::miesiacLubKwartal(2, "miesiac", miesiac, false);
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury("ObliczVAT7");
    if (!pm.Inicjalizacja()) return WynikOdmowa;
    KoniecProcedury koniec{pm};
    Long uzytkownicy = 0;
    for (const char* tabela : {"PodElem", "TraNag", "TraVat"})
        if (host::db::VTCHECKOPEN("", tabela, uzytkownicy) != 0) return WynikOdmowa;

    try {
        const Ustawienia u = ustawieniaZKonfiguracji(poziomRegul);
        const Short typ = cichy ? TypVat7 : host::db::buf<PodNag>().GIDTyp;
        if (typ != TypVat7 && typ != TypVat7K && typ != TypVat7D) {
            host::OGE().SystemLog().Dopisz(host::LogBlad, "Obliczanie deklaracji VAT-7: nieznany typ deklaracji " +
                                                  std::to_string(typ) + " w PON_GIDTyp");
            return WynikNieznanyTyp;
        }
        const Okres o{rok, miesiac, typ != TypVat7};

        kolejka.free();
        kolejka.buf = VatQueueRow{};
        Przebiegi przebiegi;
        if (czytajPrzebiegi(o, u, przebiegi) != 0) {
            host::OGE().SystemLog().Dopisz(host::LogBlad, "Obliczanie deklaracji VAT-7 (" + opisOkresu(o) +
                                                  "): odczyt rejestru VAT nie powiódł się: " + host::FERROR());
            return WynikBladZapytania;
        }
        klasyfikujPrzebiegi(przebiegi, u, kolejka);
        // Silent mode leaves PON_GIDTyp as the caller had it: its one caller works on a VAT-7D
        // buffer (7712 already), and no other caller's buffer may change type under it.
        return 0;
    } catch (const std::exception& e) {
        host::OGE().SystemLog().Dopisz(host::LogBlad, std::string("Obliczanie deklaracji VAT-7: ") + e.what());
        return WynikBladZapytania;
    }
}

// Called without a declaration open (from the host program), it computes a monthly VAT-7 at the
// newest form's rule level.
HOST_EXPORT(OBLICZVAT7, "rok", "miesiac", "kolejka", "cichy=1", "poziomRegul=20")
