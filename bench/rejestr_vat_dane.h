#pragma once
// The generated VAT register the register window's benchmarks read (10^6 documents by default;
// HYK_BENCH_REJESTR_DOKUMENTY sets another number): trade purchases with corrections, customs
// documents (on two tax offices) and sales; one to three VAT lines with a settlement line each;
// four purchase and two sales registers over two years; fifty contractors whose acronyms repeat.
// Built once per process into a database of its own, which every case selects again (another
// benchmark may have opened its own meanwhile). With HYK_BENCH_REJESTR_BAZA naming a file, the
// database is kept there, and a later run with the same number of documents reads it instead of
// generating it again (10^6 documents take minutes; an engine change that declares an index gets
// it when the file is opened). The same documents also come in a register of one month (January
// 2025), kept beside that file under its name and ".1m". A register of one month may also carry
// the purchase lines' deductions as a company's books do (`odliczenia`: most lines deducted in
// full, some in part or under a condition, a fifth not at all, and one purchase document in ten an
// internal invoice, whose lines the purchase side takes whole), a register of its own (".odl"
// after its name) whose other data are those of the plain one. And what the cases share: the
// window's browse over the purchase registers, the timing of a call beside a baseline's, the plan
// print.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/baza_rozmiaru.h"
#include "engine/vatregister/ListaRejestru.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "engine/vatregister/ZapytanieRejestru.h"
#include "engine/vatregister/paging/QueryPaging.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/db/tsql_adapter.h"
#include "host/rt/date.h"
#include "host/rt/queue.h"
#include "host/rt/threads.h"

namespace rejestr_bench {

using namespace vatregister;

inline long long iloscDokumentow() {
    const char* e = std::getenv("HYK_BENCH_REJESTR_DOKUMENTY");
    const long long n = e ? std::atoll(e) : 0;
    return n >= 10'000 ? n : 1'000'000;
}
inline const long long Dokumenty = iloscDokumentow();
inline constexpr Short NaStronie = 3000;

struct Dane {
    std::string plik;
    // The documents of the purchase side in the list's order (type, number), for the positions.
    std::vector<std::pair<Long, Long>> kolejnosc;
};

// The registers built, by their number of documents, of months and whether their purchase lines
// carry deductions, and the one the case reads now.
inline std::map<std::tuple<long long, int, bool>, Dane>& bazy() {
    static std::map<std::tuple<long long, int, bool>, Dane> b;
    return b;
}
inline Dane*& biezaca() {
    static Dane* d = nullptr;
    return d;
}
inline Dane& dane() { return *biezaca(); }

inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// The register of `dokumenty` documents over `miesiace` months (24 from January 2025, or 1),
// built at its first call; every case reads it next. With HYK_BENCH_REJESTR_BAZA, a register of
// another size than the run's is kept beside that file (its name and ".N"), one of one month
// under its name and ".1m" (and ".odl" with the deductions).
inline void zbuduj(long long dokumenty = Dokumenty, int miesiace = 24, bool odliczenia = false) {
    host::enterHostThread();
    auto& d = bazy()[{dokumenty, miesiace, odliczenia}];
    biezaca() = &d;
    if (!d.plik.empty()) {
        host::db::forgetThreadPlaces();
        host::db::closeThreadConnection();
        host::db::useDatabase(d.plik);
        return;
    }
    // The purchase side's documents in the list's order.
    auto czytajKolejnosc = [&] {
        host::db::Statement st(
            "SELECT t, g FROM (SELECT TRN_VatRejestr r, TRN_VatRok y, TRN_VatMiesiac m, TRN_VatNumer v, TRN_GIDTyp t,"
            " TRN_GIDNumer g FROM HYK.TraNag WHERE TRN_VatTyp = 1 UNION ALL SELECT SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac,"
            " SAN_VatNumer, SAN_GIDTyp, SAN_GIDNumer FROM HYK.SadNag WHERE SAN_VatTyp = 1) ORDER BY r, y, m, v, t, g");
        while (st.step()) d.kolejnosc.emplace_back(Long(host::valueInt(st.column(0))), Long(host::valueInt(st.column(1))));
    };
    const char* zachowana = std::getenv("HYK_BENCH_REJESTR_BAZA");
    if (zachowana && *zachowana) {
        d.plik = (dokumenty == Dokumenty ? std::string(zachowana) : std::string(zachowana) + "." + std::to_string(dokumenty)) +
                 (miesiace == 24 ? "" : "." + std::to_string(miesiace) + "m") + (odliczenia ? ".odl" : "");
        const bool jest = std::filesystem::exists(d.plik);
        host::db::useDatabase(d.plik, host::db::NewDatabase::Empty);
        if (jest) {
            host::db::Statement ile("SELECT (SELECT count(*) FROM HYK.TraNag) + (SELECT count(*) FROM HYK.SadNag)");
            if (!ile.step() || host::valueInt(ile.column(0)) != dokumenty) {
                std::fprintf(stderr, "%s holds another number of documents than %lld: remove it or name another file\n",
                             d.plik.c_str(), dokumenty);
                std::exit(2);
            }
            czytajKolejnosc();
            return;
        }
    } else {
        d.plik = bench::trwalaBaza(false);
    }
    std::mt19937 rng(20260601);
    auto los = [&](int n) { return int(rng() % unsigned(n)); };
    // The deductions draw from a sequence of their own: the other data stay those of the register
    // without them.
    std::mt19937 rngOdliczen(20270102);
    auto losOdliczen = [&](int n) { return int(rngOdliczen() % unsigned(n)); };
    host::db::execRaw("BEGIN");
    // Fifty contractors (their acronyms repeat: a sort by them has ties) and two tax offices.
    const char* miasta[] = {"Warszawa", "Łódź", "Kraków", "Radom", "Ełk", "Opole", "Gdańsk"};
    for (int k = 0; k < 50; ++k)
        host::db::execParams("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_Akronim, KNA_Nazwa1, KNA_Miasto)"
                             " VALUES (864, ?, ?, ?, ?)",
                             {std::int64_t{k}, "KNT" + std::to_string(k % 37), "Kontrahent " + std::to_string(k),
                              std::string(miasta[k % 7])});
    host::db::execRaw("INSERT INTO HYK.Urzedy (URZ_GIDTyp, URZ_GIDNumer, URZ_Akronim, URZ_Nazwa, URZ_Miasto) VALUES"
                      " (4304, 1, 'UC Warszawa', 'Urząd Celny', 'Warszawa'), (4304, 2, 'UC Gdynia', 'Urząd Celny', 'Gdynia')");
    host::db::Statement nag(
        "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer,"
        " TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien,"
        " TRN_VatNumer, TRN_Data2, TRN_DataPO, TRN_KnANumer, TRN_Stan) VALUES (?, 1, ?, 0, ?, 1, ?, ?, ?, 'A', ?, ?, ?, ?,"
        " ?, ?, ?, ?, ?, 3)");
    host::db::Statement sad(
        "INSERT INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDFirma, SAN_GIDNumer, SAN_GIDLp, SAN_SaNTyp, SAN_SaNNumer, SAN_SaNRok,"
        " SAN_SaNMiesiac, SAN_SaNSeria, SAN_VatTyp, SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac, SAN_VatDzien,"
        " SAN_VatNumer, SAN_DataZgloszenia, SAN_DataWplywu, SAN_PdmTyp, SAN_PdmNumer, SAN_Stan) VALUES (?, 1, ?, 0, 1, ?, ?,"
        " ?, '', ?, ?, ?, ?, ?, ?, ?, ?, 4304, ?, 3)");
    // The deduction, of a register with them, is the lines' last column.
    const std::string odliczenieKolumna = odliczenia ? ", ?" : "";
    host::db::Statement vat(
        "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat,"
        " TRV_NettoP, TRV_VatP, TRV_NettoR, TRV_VatR, TRV_ExpoNorm, TRV_Rozliczac" +
        std::string(odliczenia ? ", TRV_OdliczeniaVat" : "") + ") VALUES (?, 1, ?, ?, 23, ?, ?, ?, ?, ?, ?, 1" +
        odliczenieKolumna + ")");
    host::db::Statement svat(
        "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_NettoP, TSV_VatP,"
        " TSV_NettoR, TSV_VatR, TSV_DataOP, TSV_DataPO, TSV_DeklRok, TSV_DeklMiesiac, TSV_Rozliczac, TSV_RozliczacP,"
        " TSV_RodzajZakupu" +
        std::string(odliczenia ? ", TSV_OdliczeniaVat" : "") + ") VALUES (?, 1, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 1" +
        odliczenieKolumna + ")");
    const char* zakupy[] = {"ZAK", "IMP", "KOSZ", "ŚRT"};
    const char* sprzedaz[] = {"SPRZ", "EXP"};
    std::map<std::string, Long> numery;  // per register and month
    Long numerTra = 0, numerSad = 0;
    bench::KluczeGeneratora klucze;
    for (long long i = 0; i < dokumenty; ++i) {
        const int m = int(i * miesiace / dokumenty);
        const int rok = 2025 + m / 12, mies = m % 12 + 1, dzien = 1 + los(28);
        const Long data = host::dayNumber(rok, mies, dzien);
        const int r = los(100);
        Short typ;
        Byte vatTyp;
        std::string rejestr;
        if (r < 60) typ = los(10) == 0 ? 1529 : 1521, vatTyp = 1, rejestr = zakupy[los(4)];
        else if (r < 75) typ = 3376, vatTyp = 1, rejestr = zakupy[los(2)];
        else typ = los(10) == 0 ? 2041 : 2033, vatTyp = 2, rejestr = sprzedaz[los(2)];
        // An internal invoice of a purchase (an intra-community acquisition, an import of services),
        // its correction one in ten.
        if (odliczenia && typ != 3376 && vatTyp == 1 && losOdliczen(10) == 0) typ = losOdliczen(10) ? 2037 : 2045;
        const Long vatNumer = ++numery[rejestr + "/" + std::to_string(m)];
        const bool celny = typ == 3376;
        const Long gid = celny ? ++numerSad : ++numerTra;
        klucze.dokument(celny);
        if (celny) {
            sad.reset();
            sad.bindAll({std::int64_t{typ}, std::int64_t{gid}, std::int64_t{gid}, std::int64_t{rok}, std::int64_t{mies},
                         std::int64_t{vatTyp}, rejestr, std::int64_t{rok}, std::int64_t{mies}, std::int64_t{data},
                         std::int64_t{vatNumer}, std::int64_t{data}, std::int64_t{data}, std::int64_t{1 + los(2)}});
            sad.step();
        } else {
            nag.reset();
            nag.bindAll({std::int64_t{typ}, std::int64_t{gid}, std::int64_t{typ}, std::int64_t{gid}, std::int64_t{rok},
                         std::int64_t{mies}, std::int64_t{vatTyp}, rejestr, std::int64_t{rok}, std::int64_t{mies},
                         std::int64_t{data}, std::int64_t{vatNumer}, std::int64_t{data}, std::int64_t{data},
                         std::int64_t{los(50)}});
            nag.step();
        }
        // Lines: mostly domestic and counted in the return; one in five an intra-community one.
        const int ile = 1 + los(3);
        for (int lp = 1; lp <= ile; ++lp) {
            const double netto = double(100 + los(1000000)) / 100, podatek = double(std::int64_t(netto * 23)) / 100;
            const bool zakup = vatTyp == 1;
            // Deducted in full (1) mostly, in part (2) or under a condition (3) some, a fifth not at
            // all (0); an internal invoice's lines none (its kind takes them whole).
            std::int64_t odliczenie = 0;
            if (odliczenia && zakup && typ != 2037 && typ != 2045) {
                const int o = losOdliczen(20);
                odliczenie = o < 4 ? 0 : o < 18 ? 1 : o < 19 ? 2 : 3;
            }
            const host::Value np = zakup ? netto : 0.0, vp = zakup ? podatek : 0.0, nr = zakup ? 0.0 : netto,
                              vr = zakup ? 0.0 : podatek;
            std::vector<host::Value> linia{std::int64_t{typ}, std::int64_t{gid}, std::int64_t{lp}, std::int64_t{los(10) ? 1 : 2},
                                           np, vp, nr, vr, std::int64_t{los(5) ? 1 : 6}};
            if (odliczenia) linia.push_back(odliczenie);
            vat.reset();
            vat.bindAll(linia);
            vat.step();
            linia = {std::int64_t{typ}, std::int64_t{gid}, std::int64_t{lp}, np, vp, nr, vr, std::int64_t{data},
                     std::int64_t{data}, std::int64_t{rok}, std::int64_t{mies}};
            if (odliczenia) linia.push_back(odliczenie);
            svat.reset();
            svat.bindAll(linia);
            svat.step();
        }
    }
    // The registers are defined and none is archived.
    Long n = 0;
    for (const char* rej : {"ZAK", "IMP", "KOSZ", "ŚRT", "SPRZ", "EXP"})
        host::db::execParams("INSERT INTO HYK.Nazwy (NAZ_GIDTyp, NAZ_GIDNumer, NAZ_Nazwa, NAZ_Nazwa1) VALUES (576, ?, ?, "
                             "'          0')",
                             {std::int64_t{++n}, std::string(rej)});
    klucze.dopisz();
    host::db::execRaw("COMMIT");
    host::db::execRaw("ANALYZE");
    czytajKolejnosc();
}

inline const std::vector<std::pair<Long, Long>>& kolejnosc() { return dane().kolejnosc; }

// The window's browse over the purchase registers: tab, period and sort of the case (the tab by
// number over the whole period, the other tabs over March 2026); its rows are the list's own
// (QTLISTAREJESTRUVAT, built with colours and marks).
struct Lista {
    PrzegladRejestru p;
    paging::QueryPagingClass<QTLISTAREJESTRUVAT>& e = p.Silnik();
    host::Queue<QTLISTAREJESTRUVAT>& q = p.Lista();

    explicit Lista(Byte tab = Tab_WgNumeru, const char* naglowek = nullptr, bool pelnyFrom = false) {
        auto& f = p.Filtr;
        f.Rejestr = WszystkieZakupu;
        f.lZakupSprzedaz = 1;
        f.NrZakladki = tab;
        f.FirmaNumer = 1;
        if (tab == Tab_WgNumeru) {
            f.MiesiacCzyKwartal = 2;  // "Okres" with no bounds: the whole period
        } else {
            f.MiesiacCzyKwartal = 0;
            f.VATRok = 2026;
            f.VATMiesiac = 3;
        }
        if (naglowek) p.UstawSortowanie(naglowek);
        p.Przygotuj();
        if (pelnyFrom) p.Definicja().FromStrony = nullptr;
    }
    // The list loaded from the document at a share of the list (Znajdz and the load from it).
    bool od(double udzial) {
        const auto& [typ, numer] = kolejnosc()[std::size_t(double(kolejnosc().size() - 1) * udzial)];
        return p.Znajdz("ttv_gidtyp = " + std::to_string(typ) + " and ttv_gidnumer = " + std::to_string(numer)) == 0;
    }
};

// Whether a loaded list holds a run of the register's documents in the list's order, as the plain
// query over the headers gives it: its rows are the documents from its first one on.
inline bool wKolejnosci(const host::Queue<QTLISTAREJESTRUVAT>& q) {
    const auto& k = kolejnosc();
    if (q.records() == 0) return false;
    const std::pair<Long, Long> pierwszy{Long(q[0].GIDTyp), Long(q[0].GIDNumer)};
    std::size_t i = 0;
    while (i < k.size() && k[i] != pierwszy) ++i;
    if (k.size() - i < q.records()) return false;
    for (const auto& r : q)
        if (k[i++] != std::pair<Long, Long>(Long(r.GIDTyp), Long(r.GIDNumer))) return false;
    return true;
}

// The baseline's statement of the window's first page: the plainest SQLite work giving its rows,
// each table's headers walked in the list's order through its index and cut at a page, only those
// documents' lines and names joined; the number shown through the schema's own NumerDokumentu, the
// one SQL expression of it, paid per row as by the list (`warunek`: more of its headers' conditions,
// " AND ..." over the prefix {p}; `linie`: a condition over the lines v (TraVat) and s (TraSVat),
// which then take a document only with a line that passes it and sum those). Each arm reads its
// headers in the list's order through KeyRejestr, cut at a page; only their lines and names are
// joined; one row per document with what the list shows of it (register, numbers, document
// number, counterparty, net, VAT, gross).
// `handlowe`: more columns of the trade headers the page shows (expressions over {p}, named
// x1, x2, ...; a customs document's are NULL, as a left join to them gives).
inline std::string sqlStronyBazowej(const std::string& warunek = {}, const std::string& linie = {},
                                    const std::vector<std::string>& handlowe = {}) {
    // The line condition is checked on the headers as they come in order, up to a page of those
    // that pass (the ordered headers a subquery of their own, unbounded, which keeps it out of
    // their sort).
    const std::string ograniczenie = " LIMIT " + std::to_string(NaStronie);
    const std::string galaz = std::string(linie.empty() ? "" : "SELECT * FROM (") +
        "SELECT * FROM (SELECT {p}_VatRejestr r, {p}_VatRok y, {p}_VatMiesiac m, {p}_VatNumer v, {p}_GIDTyp t,"
        " {p}_GIDNumer g, {s} s, {p}_{n}Typ tt, {p}_{n}Numer tn, {p}_{n}Rok tr, {p}_{n}Seria ts, {p}_{n}Miesiac tm,"
        " {p}_KnANumer k{x} FROM HYK.{t} WHERE {p}_VatTyp = 1" + warunek + " ORDER BY r, y, m, v, t, g" +
        (linie.empty() ? ograniczenie + ")"
                       : " LIMIT -1) WHERE EXISTS (SELECT 1 FROM HYK.TraVat v JOIN HYK.TraSVat s ON s.TSV_GIDTyp ="
                         " v.TRV_GIDTyp AND s.TSV_GIDNumer = v.TRV_GIDNumer AND s.TSV_GIDLp = v.TRV_GIDLp WHERE"
                         " v.TRV_GIDTyp = t AND v.TRV_GIDNumer = g AND " + linie + ")" + ograniczenie + ")");
    auto arm = [&](const char* p, const char* t, const char* spi, const char* n) {
        std::string s = galaz, x;
        for (std::size_t i = 0; i < handlowe.size(); ++i)
            x += ", " + (std::string(t) == "TraNag" ? handlowe[i] : std::string("NULL")) + " x" + std::to_string(i + 1);
        s.replace(s.find("{x}"), 3, x);
        for (std::size_t at; (at = s.find("{p}")) != std::string::npos;) s.replace(at, 3, p);
        for (std::size_t at; (at = s.find("{n}")) != std::string::npos;) s.replace(at, 3, n);
        s.replace(s.find("{s}"), 3, spi);
        s.replace(s.find("{t}"), 3, t);
        return s;
    };
    return "SELECT h.r, h.v, h.t, h.g, HYK.NumerDokumentu(h.t, h.s, h.tt, h.tn, h.tr, h.ts, h.tm), a.KnA_Akronim,"
           " SUM(s.TSV_NettoP + s.TSV_NettoR), SUM(s.TSV_VatP + s.TSV_VatR),"
           " SUM(s.TSV_NettoP + s.TSV_NettoR + s.TSV_VatP + s.TSV_VatR)" + [&] {
               std::string x;
               for (std::size_t i = 0; i < handlowe.size(); ++i) x += ", h.x" + std::to_string(i + 1);
               return x;
           }() + " FROM (" +
           arm("TRN", "TraNag", "TRN_SpiTyp", "TrN") + " UNION ALL " + arm("SAN", "SadNag", "0", "SaN") +
           ") h JOIN HYK.TraVat v ON v.TRV_GIDTyp = h.t AND v.TRV_GIDNumer = h.g JOIN HYK.TraSVat s ON"
           " s.TSV_GIDTyp = v.TRV_GIDTyp AND s.TSV_GIDNumer = v.TRV_GIDNumer AND s.TSV_GIDLp = v.TRV_GIDLp"
           " LEFT JOIN HYK.KntAdresy a ON a.KnA_GIDNumer = h.k" + (linie.empty() ? std::string() : " WHERE " + linie) +
           " GROUP BY h.r, h.y, h.m, h.v, h.t, h.g ORDER BY h.r, h.y, h.m, h.v, h.t, h.g LIMIT " +
           std::to_string(NaStronie);
}

// The documents of a page of that statement, in its order.
inline std::vector<std::pair<Long, Long>> dokumentyStronyBazowej(const std::string& sql) {
    std::vector<std::pair<Long, Long>> wiersze;
    host::db::runSqlParams(sql, {}, [&](const std::vector<host::Value>& r) {
        wiersze.emplace_back(Long(host::valueInt(r[2])), Long(host::valueInt(r[3])));
    });
    return wiersze;
}

// The targets the run checks at its end (bench/cele.h): each page within twice its baseline, and a
// page of the register ten times as large within 1.3 times the smaller one's.
inline constexpr double CelStosunku = 2.0;
inline constexpr double CelWzrostu = 1.3;

// The mean time of timed calls (the counters "ratio" and, of the process's CPU time, which a
// loaded machine disturbs less, "ratio_cpu" compare two of them).
struct Pomiar {
    double suma = 0, sumaCpu = 0;
    long long n = 0;
    template <class F>
    auto operator()(F&& f) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = rejestr_bench::cpuMs();
        auto rc = f();
        sumaCpu += rejestr_bench::cpuMs() - c0;
        suma += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++n;
        return rc;
    }
    void dodaj(const Pomiar& p) { suma += p.suma, sumaCpu += p.sumaCpu, n += p.n; }
    double ms() const { return n ? suma / double(n) : 0; }
    double cpuMs() const { return n ? sumaCpu / double(n) : 0; }
};

// A row and its baseline measured in the same repetition, so that their ratio does not follow
// what the machine and its caches did between two rows: every iteration times the row's call and
// the baseline's once, the baseline first in every other one (neither always reads what the
// other left warm), both after one untimed call. The row's time is the one the benchmark reports
// (the timer stops for the baseline); the repetition's counters are its ratio to the baseline and
// the baseline's mean time ("base_ms"), whose spread over the repetitions the run prints.
class Naprzemiennie {
public:
    // `przygotuj` (when given) runs untimed before every call of the baseline: what the calls
    // before it left that the baseline must not find.
    explicit Naprzemiennie(std::function<void()> bazowa, std::function<void()> przygotuj = {})
        : bazowa_(std::move(bazowa)), przygotuj_(std::move(przygotuj)) {
        if (przygotuj_) przygotuj_();
        bazowa_();
    }

    // One iteration. `wiersz(pomiar)` prepares the row's call (untimed) and times it with
    // `pomiar`, giving nullptr, or the error that stops the case (false).
    template <class W>
    bool operator()(benchmark::State& state, W&& wiersz) {
        const bool bazowaNajpierw = iteracja_++ % 2 == 0;
        if (bazowaNajpierw) zmierzBazowa(state);
        if (const char* blad = wiersz(wiersz_)) {
            state.SkipWithError(blad);
            return false;
        }
        if (!bazowaNajpierw) zmierzBazowa(state);
        return true;
    }
    const Pomiar& wiersz() const { return wiersz_; }
    // `cel`: the row's target ratio (0: none).
    void wynik(benchmark::State& state, std::size_t wiersze, double cel = CelStosunku) const {
        state.counters["rows"] = double(wiersze);
        if (wiersz_.n && czasBazowej_.suma > 0) state.counters["ratio"] = wiersz_.suma / czasBazowej_.suma;
        if (wiersz_.n && czasBazowej_.sumaCpu > 0) state.counters["ratio_cpu"] = wiersz_.sumaCpu / czasBazowej_.sumaCpu;
        state.counters["base_ms"] = czasBazowej_.ms();
        if (cel > 0) state.counters["max_ratio"] = cel;
    }

private:
    void zmierzBazowa(benchmark::State& state) {
        state.PauseTiming();
        if (przygotuj_) przygotuj_();
        czasBazowej_([&] { return bazowa_(), 0; });
        state.ResumeTiming();
    }
    std::function<void()> bazowa_, przygotuj_;
    Pomiar wiersz_, czasBazowej_;
    long long iteracja_ = 0;
};

// A row measured by Naprzemiennie: in milliseconds, and over the repetitions the lowest and the
// highest of its time and counters beside the library's mean, median and cv.
inline benchmark::internal::Benchmark* naprzemienny(benchmark::internal::Benchmark* b) {
    return b->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

// The register sizes a step is timed at, as the user's month grows: 10^4, 10^5 and 10^6 documents.
inline void trzyRozmiary(benchmark::internal::Benchmark* b) { b->Arg(10'000)->Arg(100'000)->Arg(1'000'000); }

// With HYK_BENCH_PLAN set: a statement as the database runs it and its plan.
inline void pokazPlan(const std::string& sql, const std::vector<host::Value>& params = {}) {
    if (!std::getenv("HYK_BENCH_PLAN")) return;
    for (auto& a : host::db::adaptTsql(sql)) {
        std::fprintf(stderr, "%s\n", a.sql.c_str());
        host::db::Statement st("EXPLAIN QUERY PLAN " + a.sql);
        for (std::size_t i = 0; i < params.size(); ++i) st.bind(int(i) + 1, params[i]);
        while (st.step()) std::fprintf(stderr, "  %s\n", host::valueText(st.column(3)).c_str());
    }
}

}  // namespace rejestr_bench
