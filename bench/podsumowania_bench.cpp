// The older summary forms against the newest, on generated registers of one month (March 2017).
//
// Services: at 10^4 and 10^5 foreign contractors (one invoice of one line each; contractor k % 3
// picks supplies, acquisitions or services, k % 5 = 0 triangular), the register statement of the
// older versions, OBLICZ_VATUE of a quarter in version 2 and OBLICZ_VATUE_201520 of the month in
// version 3, each next to the procedure path, OBLICZ_VATUE_201520 in version 4, of the same period
// on the same register (the rows ..._v4_Quarter and ..._v4). Counters: "ratio" (and "ratio_cpu" of
// the process's CPU time), the mean time over its reference's; "growth", the mean time at the
// larger size over the smaller one's. Targets: ratio within 1.3, growth at most 15.
//
// Stored declarations: on a register of 10^6 intra-community lines (2,700 contractors, ten lines
// an invoice, about 900 positions a section, so the older forms' cap of 999 positions a section
// holds) and 10^5 reverse-charge lines of 900 domestic buyers (goods and services each, for the
// VAT-27 forms), one round is opening a stored declaration of the month in its window, its
// recomputation and its save ("Bufor"), as a user does it. A correction is computed against the
// accepted declaration it corrects, after the lines of a tenth of the contractors and buyers
// changed. The table `Zapisane` holds one row per record, each measured against the row it names
// (VAT-UE/UEK (5), VAT-27 (2), earlier in the table); "ratio" is its mean time over that row's.
// Target: within 1.3.
//
// VAT-UE/UEK (5) file from 2020 on (a save of an earlier period is refused): theirs is March 2020,
// whose lines are those of March 2017 again (the same documents, numbered apart), so that every
// record reads the same lines in its own month.
//
// A record that serves months opens March 2017 with its monthly kind. The older forms that serve
// a quarter or a month (UE/UEK (3B), (3), (2), VAT-27 (1), VAT-27K (1)) close quarters after 2016
// but months only after June 2017 (VAT-27K (1) none): the month is open to them, its quarter would
// not be. UE/UEK (1) serve quarters only and have no closed periods: theirs is the first quarter
// of 2017, the same register lines (all in March). They have no services section and count the
// services' lines among the supplies, which would be 1,800 positions: they and the rows of (5)
// they are measured against run on a register of half the contractors (1,350: 900 supplies and
// 450 acquisitions for (1), about 450 a section for (5)). A record without a
// window of its own yet runs the same round through the form routines, in the order the window
// calls them.
//
// The stored declarations' register has the planner's statistics (ANALYZE), as an analysed
// database of the host. HYK_BENCH_PODSUMOWANIA_BEZ_STATYSTYK set: the same register without them,
// as a database the host has never analysed (no row needs them since the VAT-27 computation
// follows keys from the period's lines). The services' registers have none.
//
// HYK_BENCH_PODSUMOWANIA_MALE set: a tenth of every size (a quick run while working).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "bench/rejestr_vat_dane.h"
#include "bench/vatue_wzorzec.h"
#include "engine/vatcalc/ObliczVatUE.h"
#include "forms/summary/form_data.h"
#include "forms/summary/registry.h"
#include "host/db/connection.h"
#include "host/db/kept_statement.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/ui/driver.h"

namespace {

using host::db::execRaw;

constexpr Short Rok = 2017, Miesiac = 3;

long long rozmiar(long long n) { return std::getenv("HYK_BENCH_PODSUMOWANIA_MALE") ? n / 10 : n; }
bool bezStatystyk() { return std::getenv("HYK_BENCH_PODSUMOWANIA_BEZ_STATYSTYK") != nullptr; }

// ---- the register ------------------------------------------------------------------------------

// The register in the thread's database: contractors and lines as asked.
struct Rejestr {
    long long kontrahentow = 0, linii = 0, krajowych = 0, miesiecy = 0;
    Short drugiRok = 0;
    bool mieszany = false;
};
Rejestr rejestr;

// Domestic buyers of the reverse-charge part (VAT-27): goods and services each.
constexpr long long Nabywcow = 900;

// The addresses of the domestic contractors (Nabywcow of them, in PL).
void krajowi() {
    execRaw(fmt::format("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < {}) INSERT INTO "
                        "HYK.KntAdresy (KNA_GIDTyp, KNA_GIDFirma, KNA_GIDNumer, KNA_KntTyp, KNA_KntFirma, "
                        "KNA_KntNumer, KNA_KnAPierwotny, KNA_Akronim, KNA_NipPrefiks, KNA_NipE, KNA_Nip, KNA_Nazwa1) "
                        "SELECT 864, 1, 3000000 + i, 32, 1, 3000000 + i, 3000000 + i, 'NABYWCA' || i, 'PL', "
                        "1000000000 + i, 1000000000 + i, 'Nabywca ' || i FROM k",
                        Nabywcow));
}

// Invoices of `linii` lines, `naDokument` to an invoice, numbered from `od` + 1 and going to the
// cards from `karta` + 1 (their addresses from `adres` + 1) of `kontrahentow` in turn.
void faktury(long long od, long long linii, long long naDokument, long long kontrahentow, long long karta,
             long long adres, int trnTyp) {
    const long long dokumentow = (linii + naDokument - 1) / naDokument;
    execRaw(fmt::format("WITH RECURSIVE d(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM d WHERE i < {0}) INSERT INTO "
                        "HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_KntTyp, TRN_KntNumer, "
                        "TRN_KnATyp, TRN_KnANumer, TRN_Stan, TRN_Data2) SELECT 2033, 1, {1} + i, {5}, 32, {2} + 1 + "
                        "(i - 1) % {3}, 864, {4} + 1 + (i - 1) % {3}, 5, {6} + i % 28 FROM d",
                        dokumentow, od, karta, kontrahentow, adres, trnTyp, host::dayNumber(Rok, Miesiac, 1)));
}

// A fresh database with `kontrahentow` foreign contractors (a card and an address each, in DE, FR,
// CZ and AT by turns) and `linii` VAT lines of the month, `naDokument` lines to an invoice, the
// invoices going to the contractors in turn; with `krajowych` reverse-charge lines of domestic
// buyers besides (ten to an invoice, goods and services by turns); `statystyki`: with the
// planner's statistics; `miesiecy` above 1: the intra-community lines spread over that many
// declaration months up to the month (a register with history), each round of invoices to all
// contractors in a month of its own, the rounds going back a month at a time; `drugiRok` (with
// the lines all in the month): the same documents and lines once more in that year's month, for
// the forms whose files begin after the month's year; `mieszany`: a company's whole register
// instead of its intra-community lines alone (mieszanyMiesiac).
void mieszanyMiesiac(long long kontrahentow, long long linii, long long miesiecy);
void zbuduj(long long kontrahentow, long long linii, long long naDokument, long long krajowych = 0,
            bool statystyki = false, long long miesiecy = 1, Short drugiRok = 0, bool mieszany = false) {
    if (rejestr.kontrahentow == kontrahentow && rejestr.linii == linii && rejestr.krajowych == krajowych &&
        rejestr.miesiecy == miesiecy && rejestr.drugiRok == drugiRok && rejestr.mieszany == mieszany)
        return;
    host::enterHostThread();
    host::db::useFreshDatabase(true);
    host::reloadConfiguration();
    // Within the month: a new declaration proposes the current month where it takes no period.
    host::setToday(host::dayNumber(Rok, Miesiac, 25));
    const std::string k = "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " +
                          std::to_string(kontrahentow) + ") ";
    execRaw("BEGIN");
    bench::KluczeGeneratora klucze;
    execRaw(k + "INSERT INTO HYK.KntKarty (KNT_GIDTyp, KNT_GIDFirma, KNT_GIDNumer, KNT_Akronim) "
                "SELECT 32, 1, 500000 + i, 'KONTRAHENT' || i FROM k");
    execRaw(k + "INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDFirma, KNA_GIDNumer, KNA_KntTyp, KNA_KntFirma, "
                "KNA_KntNumer, KNA_KnAPierwotny, KNA_Akronim, KNA_NipPrefiks, KNA_NipE) SELECT 864, 1, 700000 + i, 32, "
                "1, 500000 + i, 700000 + i, 'ADRES' || i, CASE i % 4 WHEN 0 THEN 'DE' WHEN 1 THEN 'FR' WHEN 2 THEN "
                "'CZ' ELSE 'AT' END, 'UE' || i FROM k");
    if (mieszany) mieszanyMiesiac(kontrahentow, linii, miesiecy);
    else faktury(2000000, linii, naDokument, kontrahentow, 500000, 700000, 1);
    if (!mieszany) execRaw("WITH RECURSIVE l(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM l WHERE j < " + std::to_string(naDokument) +
            ") INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_NettoP, TRV_NettoR, "
            "TRV_ExpoNorm, TRV_RodzajZakupu, TRV_DeklRok, TRV_DeklMiesiac, TRV_RozliczacP) SELECT 2033, 1, "
            "TRN_GIDNumer, j, 100 + (TRN_GIDNumer + j) % 997 + 0.37, 0, "
            "CASE TRN_KntNumer % 3 WHEN 1 THEN (CASE WHEN TRN_KntNumer % 5 = 0 THEN 12 ELSE 10 END) "
            "ELSE (CASE WHEN TRN_KntNumer % 5 = 0 THEN 8 ELSE 6 END) END, "
            "CASE TRN_KntNumer % 3 WHEN 2 THEN 8 ELSE 1 END, " +
            fmt::format("({0} - (TRN_GIDNumer - 2000001) / {1} % {2}) / 12, ({0} - (TRN_GIDNumer - 2000001) / {1} % "
                        "{2}) % 12 + 1",
                        Rok * 12 + Miesiac - 1, kontrahentow, miesiecy) +
            ", 1 FROM HYK.TraNag, l WHERE TRN_GIDNumer > "
            "2000000 AND (TRN_GIDNumer - 2000001) * " + std::to_string(naDokument) + " + j <= " + std::to_string(linii));
    if (krajowych > 0) {
        krajowi();
        faktury(4000000, krajowych, 10, Nabywcow, 3000000, 3000000, 3);
        const std::string linie = fmt::format(
            "WITH RECURSIVE l(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM l WHERE j < 10) SELECT TRN_GIDNumer g, j, "
            "TRN_KnANumer a, 10 + (TRN_GIDNumer + j) % 89 + 0.25 kwota FROM HYK.TraNag, l WHERE TRN_GIDNumer > "
            "4000000 AND (TRN_GIDNumer - 4000001) * 10 + j <= {}",
            krajowych);
        execRaw("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, "
                "TRV_FlagaVat, TRV_ExpoNorm, TRV_KnANumer, TRV_KorektaDanych, TRV_NettoR) SELECT 2033, 1, g, j, 0, 2, "
                "20, a, 0, kwota FROM (" + linie + ")");
        execRaw(fmt::format("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, "
                            "TSV_DeklRok, TSV_DeklMiesiac, TSV_RodzajZakupu, TSV_NettoR, TSV_RozliczacP) SELECT 2033, "
                            "1, g, j, 1, {}, {}, CASE j % 2 WHEN 1 THEN 1 ELSE 5 END, kwota, 1 FROM ({})",
                            Rok, Miesiac, linie));
    }
    if (drugiRok) {
        // Numbers above every generated document's, dates moved by as many days as the month.
        const long long przesuniecie = 10'000'000;
        const long long dni = host::dayNumber(drugiRok, Miesiac, 1) - host::dayNumber(Rok, Miesiac, 1);
        for (const char* t : {"TraNag", "TraVat", "TraSVat"}) {
            const std::string p = t == std::string("TraNag") ? "TRN" : t == std::string("TraVat") ? "TRV" : "TSV";
            std::string zmiana = p + "_GIDNumer = " + p + "_GIDNumer + " + std::to_string(przesuniecie);
            if (p == "TRN") zmiana += ", TRN_Data2 = TRN_Data2 + " + std::to_string(dni);
            else zmiana += fmt::format(", {0}_DeklRok = CASE WHEN {0}_DeklRok = {1} THEN {2} ELSE {0}_DeklRok END", p, Rok, drugiRok);
            execRaw(fmt::format("CREATE TEMP TABLE kopia AS SELECT * FROM HYK.{0} WHERE {1}_GIDTyp = 2033 AND {1}_GIDNumer > "
                                "2000000; UPDATE temp.kopia SET {2}; INSERT INTO HYK.{0} SELECT * FROM temp.kopia; DROP TABLE "
                                "temp.kopia",
                                t, p, zmiana));
        }
    }
    klucze.dopisz();
    execRaw("COMMIT");
    if (statystyki) execRaw("ANALYZE HYK");
    execRaw("PRAGMA HYK.wal_checkpoint(TRUNCATE)");
    rejestr = {kontrahentow, linii, krajowych, miesiecy, drugiRok, mieszany};
}

// A company's register of `linii` lines, ten to an invoice, as its months are: of every five
// invoices one intra-community (a supply, service or acquisition by its contractor, as above:
// acquisitions on purchase documents, the others on sales), two domestic sales, one domestic
// purchase and one either an export or a service bought abroad (export kind 21 on a purchase, which
// no section counts: its lines are of an intra-community kind on a foreign address, so a statement
// that forgot the purchase rule would count them). A fifth of the lines are summed, three tenths
// are of an intra-community kind. `miesiecy` above 1: the invoices in that many declaration months
// up to the month, in turn, each month's a run of their own. Domestic invoices go to the 900
// domestic contractors of the reverse-charge part.
void mieszanyMiesiac(long long kontrahentow, long long linii, long long miesiecy) {
    const long long dokumentow = (linii + 9) / 10;
    krajowi();
    // Per invoice i: its kind r (0 intra-community, 1 and 2 domestic sales, 3 a domestic purchase,
    // 4 an export or, every other one, a service bought abroad) and its address.
    const std::string faktura = fmt::format(
        "SELECT i, CASE WHEN i % 5 = 4 AND i % 10 = 9 THEN 5 ELSE i % 5 END r, "
        "CASE WHEN i % 5 = 0 THEN (i / 5 - 1) % {0} + 1 WHEN i % 10 = 9 THEN i / 10 % {0} + 1 END ue, "
        "({1} - (i - 1) * {2} / {3}) m FROM d",
        kontrahentow, Rok * 12 + Miesiac - 1, miesiecy, dokumentow);
    // An acquisition and a service bought abroad are purchases; every other invoice a sale.
    const std::string zakup = "(r = 3 OR r = 5 OR (r = 0 AND ue % 3 = 1))";
    execRaw(fmt::format("WITH RECURSIVE d(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM d WHERE i < {0}) INSERT INTO "
                        "HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_KntTyp, TRN_KntNumer, "
                        "TRN_KnATyp, TRN_KnANumer, TRN_Stan, TRN_VatTyp, TRN_VatRok, TRN_VatMiesiac, TRN_Data2) "
                        "SELECT CASE WHEN {1} THEN 1521 ELSE 2033 END, 1, 2000000 + i, 1, 32, "
                        "CASE WHEN ue IS NULL THEN 3000001 + i % {2} ELSE 500000 + ue END, 864, "
                        "CASE WHEN ue IS NULL THEN 3000001 + i % {2} ELSE 700000 + ue END, 5, CASE WHEN {1} THEN 1 "
                        "ELSE 2 END, m / 12, m % 12 + 1, {3} + i % 28 FROM ({4})",
                        dokumentow, zakup, Nabywcow, host::dayNumber(Rok, Miesiac, 1), faktura));
    execRaw(fmt::format(
        "WITH RECURSIVE d(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM d WHERE i < {0}), l(j) AS (SELECT 1 UNION ALL "
        "SELECT j + 1 FROM l WHERE j < 10) INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, "
        "TRV_StawkaPod, TRV_NettoP, TRV_NettoR, TRV_ExpoNorm, TRV_RodzajZakupu, TRV_DeklRok, TRV_DeklMiesiac, "
        "TRV_RozliczacP) SELECT CASE WHEN {1} THEN 1521 ELSE 2033 END, 1, 2000000 + i, j, CASE WHEN r IN (1, 2, 3) "
        "THEN 23 ELSE 0 END, CASE WHEN {1} THEN 100 + (i + j) % 997 + 0.37 ELSE 0 END, CASE WHEN {1} THEN 0 ELSE 100 "
        "+ (i + j) % 997 + 0.37 END, CASE r WHEN 0 THEN (CASE WHEN ue % 3 = 1 THEN (CASE WHEN ue % 5 = 0 THEN 12 "
        "ELSE 10 END) ELSE (CASE WHEN ue % 5 = 0 THEN 8 ELSE 6 END) END) WHEN 4 THEN 2 WHEN 5 THEN 21 ELSE 1 END, "
        "CASE WHEN r = 0 AND ue % 3 = 2 THEN 8 WHEN r = 5 THEN 8 ELSE 1 END, m / 12, m % 12 + 1, 1 FROM ({2}), l "
        "WHERE (i - 1) * 10 + j <= {3}",
        dokumentow, zakup, faktura, linii));
}

// The timed rounds of a row: wall time and the process's CPU time (which a loaded machine disturbs
// less), in ms.
class Pomiar {
public:
    // Times `f` (true when the round succeeded); the round counts only then.
    template <class F>
    bool runda(benchmark::State& state, F&& f) {
        const auto w0 = std::chrono::steady_clock::now();
        const double c0 = cpu();
        if (!f()) return false;
        const double c = cpu() - c0;
        const double w = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
        state.SetIterationTime(w / 1000.0);
        wall_ += w;
        cpu_ += c;
        ++n_;
        return true;
    }
    long long rund() const { return n_; }

    // Counters: "ms" and "cpu_ms" the means; "ratio" and "ratio_cpu" against the reference row
    // `wzor` of the same size; "growth" against this row at the smaller size `mniejszy`. The
    // references are the means over all their repetitions, so the mean of a counter over this
    // row's repetitions is the ratio of the two means.
    void liczniki(benchmark::State& state, const std::string& nazwa, const std::string& wzor, long long rozmiar,
                  std::optional<long long> mniejszy) const {
        if (n_ == 0) return;
        Suma& moja = sumy()[{nazwa, rozmiar}];
        moja.wall += wall_;
        moja.cpu += cpu_;
        moja.n += n_;
        const double w = wall_ / double(n_), c = cpu_ / double(n_);
        state.counters["ms"] = w;
        state.counters["cpu_ms"] = c;
        if (wzor != nazwa)
            if (auto r = sumy().find({wzor, rozmiar}); r != sumy().end() && r->second.n > 0) {
                state.counters["ratio"] = w / r->second.sredniaWall();
                state.counters["ratio_cpu"] = c / r->second.sredniaCpu();
            }
        if (mniejszy)
            if (auto m = sumy().find({nazwa, *mniejszy}); m != sumy().end() && m->second.n > 0)
                state.counters["growth"] = w / m->second.sredniaWall();
    }

private:
    struct Suma {
        double wall = 0, cpu = 0;
        long long n = 0;
        double sredniaWall() const { return wall / double(n); }
        double sredniaCpu() const { return cpu / double(n); }
    };
    // The rounds of the rows run so far, by row name and size.
    static std::map<std::pair<std::string, long long>, Suma>& sumy() {
        static std::map<std::pair<std::string, long long>, Suma> m;
        return m;
    }
    static double cpu() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    double wall_ = 0, cpu_ = 0;
    long long n_ = 0;
};

// ---- the services ------------------------------------------------------------------------------

struct Wywolanie {
    const char* nazwa;
    const char* wzor;   // the reference row (itself for a reference)
    Byte kwartalnie;
    Byte wersja;
    bool wersja201520;  // OBLICZ_VATUE_201520, else OBLICZ_VATUE
};
constexpr Wywolanie Wywolania[] = {
    {"VatUe_OBLICZ_VATUE_201520_v4_Quarter", "VatUe_OBLICZ_VATUE_201520_v4_Quarter", 1, 4, true},
    {"VatUe_OBLICZ_VATUE_v2_Quarter", "VatUe_OBLICZ_VATUE_201520_v4_Quarter", 1, 2, false},
    {"VatUe_OBLICZ_VATUE_201520_v4", "VatUe_OBLICZ_VATUE_201520_v4", 0, 4, true},
    {"VatUe_OBLICZ_VATUE_201520_v3", "VatUe_OBLICZ_VATUE_201520_v4", 0, 3, true},
};
const long long Kontrahenci[] = {rozmiar(10'000), rozmiar(100'000)};

template <class Row>
bool policz(Short (*f)(Short, Short, host::Queue<Row>&, host::Queue<Row>&, host::Queue<Row>&, Byte, Byte),
            const Wywolanie& w, std::size_t& wierszy) {
    host::Queue<Row> d, n, u;
    const Short okres = w.kwartalnie ? Short((Miesiac + 2) / 3) : Miesiac;
    if (f(Rok, okres, d, n, u, w.kwartalnie, w.wersja) != 1) return false;
    wierszy = d.records() + n.records() + u.records();
    return true;
}

void usluga(benchmark::State& state, Wywolanie w, std::optional<long long> mniejszy) {
    const long long n = state.range(0);
    zbuduj(n, n, 1);
    Pomiar pomiar;
    std::size_t wierszy = 0;
    // One untimed call first: the first reader of a fresh register pays for bringing it into memory.
    if (!(w.wersja201520 ? policz(&OBLICZ_VATUE_201520, w, wierszy) : policz(&OBLICZ_VATUE, w, wierszy))) {
        state.SkipWithError("the service failed");
        return;
    }
    for (auto _ : state) {
        if (!pomiar.runda(state, [&] {
                return w.wersja201520 ? policz(&OBLICZ_VATUE_201520, w, wierszy) : policz(&OBLICZ_VATUE, w, wierszy);
            })) {
            state.SkipWithError("the service failed");
            return;
        }
    }
    state.counters["rows"] = double(wierszy);
    pomiar.liczniki(state, w.nazwa, w.wzor, n, mniejszy);
}

// ---- one read of the period ----------------------------------------------------------------------

// The VAT-UE computations against the plain statement of the same positions, on a company's
// register of 10^4, 10^5 and 10^6 lines (mieszanyMiesiac: a fifth of them summed, the others
// domestic sales and purchases, exports and services bought abroad; 2,700 foreign contractors) in
// two shapes: every line in the month, and the same lines spread over 24 months. The computations:
// OBLICZ_VATUE_201601 (HYK.KsiObliczVatUE_2, the per-address rows of VAT-UE/UEK (5)),
// OBLICZ_VATUE_201520 in version 4 (HYK.KsiObliczVatUE) and in version 3 (the register statement
// of the older versions). Each computation's iterations time it and the baseline of the same shape,
// size and period in turns; "ratio" is their times' ratio. Before the timing, the computation's
// positions are checked against the baseline's (the row fails when they differ). Target: within
// 1.5 (the run fails past it).
//
// The baseline: bench::WzorzecVatUe (bench/vatue_wzorzec.h). The per-prefix and VAT number positions
// of version 3 and 4 are its groups added up per kind, prefix, number and flag and rounded to whole
// units (their register has one address a VAT number), which is work the check does, not the
// baseline.
constexpr double CelJednegoOdczytu = 1.5;
constexpr long long KontrahentowOdczytu = 2700;
const long long RozmiaryOdczytu[] = {rozmiar(10'000), rozmiar(100'000), rozmiar(1'000'000)};

enum class Droga : Byte { Wzorzec, Procedura2, Procedura, Rejestr };
struct JedenOdczyt {
    const char* nazwa;
    const char* wzor;
    long long miesiecy;  // of the register's lines: 1 (all in the month) or 24
    Byte kwartalnie;
    Droga droga;
};
constexpr JedenOdczyt JedneOdczyty[] = {
    {"Once_Month_Baseline", "Once_Month_Baseline", 1, 0, Droga::Wzorzec},
    {"Once_Month_KsiObliczVatUE_2", "Once_Month_Baseline", 1, 0, Droga::Procedura2},
    {"Once_Month_KsiObliczVatUE", "Once_Month_Baseline", 1, 0, Droga::Procedura},
    {"Once_Month_Register", "Once_Month_Baseline", 1, 0, Droga::Rejestr},
    {"Once_History_Baseline", "Once_History_Baseline", 24, 0, Droga::Wzorzec},
    {"Once_History_KsiObliczVatUE_2", "Once_History_Baseline", 24, 0, Droga::Procedura2},
    {"Once_History_KsiObliczVatUE", "Once_History_Baseline", 24, 0, Droga::Procedura},
    {"Once_History_Register", "Once_History_Baseline", 24, 0, Droga::Rejestr},
    {"Once_History_Quarter_Baseline", "Once_History_Quarter_Baseline", 24, 1, Droga::Wzorzec},
    {"Once_History_Quarter_KsiObliczVatUE_2", "Once_History_Quarter_Baseline", 24, 1, Droga::Procedura2},
};

// A position as the check compares them: kind, prefix, VAT number, triangular flag, address (0
// where the form's positions are per VAT number) and amount.
using Pozycja = std::tuple<long long, std::string, std::string, long long, long long, std::string>;

std::vector<std::vector<host::Value>> wierszeWzorca(const JedenOdczyt& o) {
    const Short okres = o.kwartalnie ? Short((Miesiac + 2) / 3) : Miesiac;
    const vatcalc::Months m = vatcalc::monthsOf(Rok, okres, o.kwartalnie, true);
    // Kept prepared between calls, as the computations' statements are.
    host::db::KeptStatement st(bench::WzorzecVatUe);
    st->bindAll({std::int64_t{Rok}, std::int64_t{m.first}, std::int64_t{m.last}});
    std::vector<std::vector<host::Value>> wiersze;
    while (st->step()) wiersze.push_back(st->row());
    return wiersze;
}

// The baseline's rows as the positions of path `droga`: per address with cents, or added up per
// VAT number and rounded to whole units.
std::vector<Pozycja> pozycjeWzorca(const JedenOdczyt& o, Droga droga) {
    std::map<std::tuple<long long, std::string, std::string, long long, long long>, Decimal> sumy;
    for (const auto& r : wierszeWzorca(o)) {
        const bool naAdres = droga == Droga::Procedura2;
        sumy[{host::valueInt(r[5]), host::valueText(r[0]), host::valueText(r[1]), host::valueInt(r[3]),
              naAdres ? host::valueInt(r[7]) : 0}] += host::valueDecimal(r[2]).value_or(Decimal{});
    }
    std::vector<Pozycja> p;
    for (const auto& [k, s] : sumy) {
        if (s.isZero()) continue;
        const auto& [rodzaj, kraj, nip, troj, adres] = k;
        p.emplace_back(rodzaj, kraj, nip, troj, adres, (droga == Droga::Procedura2 ? s.rescale(2) : s.roundWhole().rescale(2)).toString());
    }
    std::sort(p.begin(), p.end());
    return p;
}

template <class Row>
void dopiszPozycje(std::vector<Pozycja>& p, const host::Queue<Row>& q, long long rodzaj) {
    for (const auto& w : q) {
        long long adres = 0;
        if constexpr (requires { w.KnaNumer; }) adres = w.KnaNumer;
        p.emplace_back(rodzaj, host::CLIP(w.Kraj), host::CLIP(w.Nip), w.Trojstronne, adres, w.Wartosc.rescale(2).toString());
    }
}

template <class Row>
bool policzPozycje(Short (*f)(Short, Short, host::Queue<Row>&, host::Queue<Row>&, host::Queue<Row>&, Byte, Byte),
                   const Wywolanie& w, std::vector<Pozycja>& p) {
    host::Queue<Row> d, n, u;
    const Short okres = w.kwartalnie ? Short((Miesiac + 2) / 3) : Miesiac;
    if (f(Rok, okres, d, n, u, w.kwartalnie, w.wersja) != 1) return false;
    dopiszPozycje(p, d, 1);
    dopiszPozycje(p, n, 2);
    dopiszPozycje(p, u, 3);
    std::sort(p.begin(), p.end());
    return true;
}

Wywolanie wywolanie(const JedenOdczyt& o) {
    return {o.nazwa, o.wzor, o.kwartalnie,
            Byte(o.droga == Droga::Procedura2 ? 7 : o.droga == Droga::Procedura ? 4 : 3), true};
}

bool odczytaj(const JedenOdczyt& o, std::size_t& wierszy) {
    if (o.droga == Droga::Wzorzec) {
        wierszy = wierszeWzorca(o).size();
        return true;
    }
    const Wywolanie w = wywolanie(o);
    return o.droga == Droga::Procedura2 ? policz(&OBLICZ_VATUE_201601, w, wierszy) : policz(&OBLICZ_VATUE_201520, w, wierszy);
}

// A baseline alone; a computation beside its baseline, the two timed in turns in every iteration
// (rejestr_bench::Naprzemiennie), so that their ratio does not follow the machine's load between
// two rows.
void jedenOdczyt(benchmark::State& state, JedenOdczyt o) {
    const long long linii = state.range(0);
    zbuduj(KontrahentowOdczytu, linii, 10, 0, !bezStatystyk(), o.miesiecy, 0, true);
    std::size_t wierszy = 0;
    // One untimed call first: the first reader of a fresh register pays for bringing it into memory.
    if (!odczytaj(o, wierszy)) return state.SkipWithError("the computation failed");
    if (std::string_view(o.nazwa) == o.wzor) {
        Pomiar pomiar;
        for (auto _ : state)
            if (!pomiar.runda(state, [&] { return odczytaj(o, wierszy); }))
                return state.SkipWithError("the computation failed");
        state.counters["rows"] = double(wierszy);
        pomiar.liczniki(state, o.nazwa, o.wzor, linii, std::nullopt);
        return;
    }
    {
        vatcalc::VatUeQuery q;
        q.rok = Rok;
        q.months = vatcalc::monthsOf(Rok, o.kwartalnie ? Short((Miesiac + 2) / 3) : Miesiac, o.kwartalnie, true);
        q.perAddress = o.droga == Droga::Procedura2;
        // With HYK_BENCH_PLAN: how the database runs the baseline and the computation's statement.
        rejestr_bench::pokazPlan(bench::WzorzecVatUe, vatcalc::vatUeQueryParams(q));
        rejestr_bench::pokazPlan(vatcalc::vatUeQueryText(q), vatcalc::vatUeQueryParams(q));
    }
    std::vector<Pozycja> pozycje;
    const Wywolanie w = wywolanie(o);
    if (!(o.droga == Droga::Procedura2 ? policzPozycje(&OBLICZ_VATUE_201601, w, pozycje)
                                       : policzPozycje(&OBLICZ_VATUE_201520, w, pozycje)))
        return state.SkipWithError("the computation failed");
    if (pozycje.empty() || pozycje != pozycjeWzorca(o, o.droga))
        return state.SkipWithError("the computation's positions differ from the baseline's");
    const JedenOdczyt wzor{o.wzor, o.wzor, o.miesiecy, o.kwartalnie, Droga::Wzorzec};
    rejestr_bench::Naprzemiennie m([&] {
        std::size_t n = 0;
        (void)odczytaj(wzor, n);
    });
    for (auto _ : state)
        if (!m(state, [&](rejestr_bench::Pomiar& t) {
                return t([&] { return odczytaj(o, wierszy); }) ? nullptr : "the computation failed";
            }))
            return;
    m.wynik(state, wierszy, CelJednegoOdczytu);
}

// ---- stored declarations -----------------------------------------------------------------------

// A record whose stored declaration is timed: its (type, PON_Wersja); for a correction the
// (type, version) of the declaration it corrects, 0 otherwise; the row it is measured against;
// a command the new declaration's window runs before its first computation (a correction's
// switch on a form that files both), none when empty.
constexpr long long KontrahentowRejestru = 2700, LiniiNaDokument = 10;
// UE/UEK (1) count the services' lines among the supplies: their register has half the
// contractors, so that their 900 supplies stay under the 999 positions of a section.
constexpr long long KontrahentowRejestru1 = KontrahentowRejestru / 2;
struct Zapisana {
    const char* nazwa;
    Short typ, wersja;
    Short bazaTyp, bazaWersja;
    const char* wzor;
    const char* przedObliczeniem = "";
    long long kontrahentow = KontrahentowRejestru;  // of the register's 10^6 lines
};
constexpr Zapisana Zapisane[] = {
    {"VAT_UE_5", 7686, 7, 0, 0, "VAT_UE_5"},
    {"VAT_UEK_5", 7689, 7, 7686, 7, "VAT_UEK_5"},
    {"VAT_UE_4", 7686, 6, 0, 0, "VAT_UE_5"},
    {"VAT_UEK_4", 7689, 6, 7686, 6, "VAT_UEK_5"},
    {"VAT_UE_3B", 7686, 5, 0, 0, "VAT_UE_5"},
    {"VAT_UEK_3B", 7689, 5, 7686, 5, "VAT_UEK_5"},
    {"VAT_UE_3", 7686, 4, 0, 0, "VAT_UE_5"},
    {"VAT_UEK_3", 7689, 4, 7686, 4, "VAT_UEK_5"},
    {"VAT_UE_2", 7686, 2, 0, 0, "VAT_UE_5"},
    {"VAT_UEK_2", 7689, 2, 7686, 2, "VAT_UEK_5"},
    {"VAT_27_2", 7697, 3, 0, 0, "VAT_27_2"},
    {"VAT_27_1", 7697, 1, 0, 0, "VAT_27_2"},
    {"VAT_27K_1", 7698, 1, 7697, 1, "VAT_27_2"},
    // Last, on their own register (built once), with the rows of (5) they are measured against.
    {"VAT_UE_5_1350", 7686, 7, 0, 0, "VAT_UE_5_1350", "", KontrahentowRejestru1},
    {"VAT_UEK_5_1350", 7689, 7, 7686, 7, "VAT_UEK_5_1350", "", KontrahentowRejestru1},
    {"VAT_UE_1", 7686, 1, 0, 0, "VAT_UE_5_1350", "", KontrahentowRejestru1},
    {"VAT_UEK_1", 7689, 1, 7686, 1, "VAT_UEK_5_1350", "", KontrahentowRejestru1},
};
const long long LiniiRejestru = rozmiar(1'000'000);
// The reverse-charge part is a tenth of that: at 10^6 lines one VAT-27 (2) computation did not end
// within five minutes, which no run of a few minutes can hold.
const long long LiniiKrajowych = rozmiar(100'000);

// Plays the user on the form's window: the given commands in turn, then Esc on whatever is idle.
// A window idle again after its Esc refused to close (a save it refused keeps its changes, and
// the question of the close saves them again): its loop is ended, as the terminal gives such a
// window up, and the round fails, instead of Esc again without end.
class Uzytkownik : public host::ui::Driver {
public:
    explicit Uzytkownik(std::vector<std::string> kroki) : kroki_(std::move(kroki)) {}
    host::ui::IdleAction idle(host::ui::Window& w) override {
        chwile.push_back(std::chrono::steady_clock::now());
        if (i_ < kroki_.size()) {
            if (std::string r = host::ui::runCommand(w, kroki_[i_++]); !r.empty()) blad = r;
            return host::ui::IdleAction::Acted;
        }
        if (zamykane_ != &w) {
            zamykane_ = &w;
            return host::ui::IdleAction::Close;
        }
        blad = "the window \"" + w.title() + "\" refused to close";
        zamykane_ = nullptr;
        w.breakLoop();
        return host::ui::IdleAction::Acted;
    }
    Long popup(const host::ui::Menu&) override { return 0; }
    std::optional<std::string> dialog(const host::ui::DialogRequest&) override { return std::nullopt; }
    std::string blad;
    std::vector<std::chrono::steady_clock::time_point> chwile;  // each time the window was idle

private:
    std::vector<std::string> kroki_;
    std::size_t i_ = 0;
    const host::ui::Window* zamykane_ = nullptr;  // the window last given Esc
};

// The parts of one round in ms: the window open and idle, the computation, the save and close.
struct Etapy {
    double otwarcie = 0, obliczenie = 0, zapis = 0;
};

// The kind a record opens March 2017 with, and that period's number: the month, or its quarter
// for a form of quarters only.
bool kwartalami(const summary::SummaryVersion& v) { return v.period.kind == summary::PeriodKind::Quarterly; }
Short rodzaj(const summary::SummaryVersion& v) { return kwartalami(v) ? v.id.quarterlyKind : v.id.monthlyKind; }
Short okres(const summary::SummaryVersion& v) { return kwartalami(v) ? Short((Miesiac + 2) / 3) : Miesiac; }

// The record's window procedure, when it has one: most take the kind, the oldest forms none.
bool maOkno(const std::string& okno) {
    return !host::exportIsStandIn(okno) && (host::exportHas<Short(Short)>(okno) || host::exportHas<Short()>(okno));
}
void uruchomOkno(const std::string& okno, Short kind) {
    if (host::exportHas<Short(Short)>(okno)) (void)host::bind<Short(Short)>(okno)(kind);
    else (void)host::bind<Short()>(okno)();
}

// The record's window over the header in the buffer with the request: computed and saved. True
// when the form answered "completed"; `etapy` (without a command before the computation) the
// time of each part. A record without its window runs policzIZapiszFormularzem.
bool policzIZapisz(const summary::SummaryVersion& v, Long zadanie, std::string przedObliczeniem = {},
                   Etapy* etapy = nullptr);

// The same round for a record that has no window yet: the form routines the window calls, in its
// order (opening: the period and status, or the stored rows and the sending state; the
// computation; the save). A command before the computation needs a window: none here.
bool policzIZapiszFormularzem(const summary::SummaryVersion& v, Long zadanie, Etapy* etapy) {
    using summary::Step;
    using ms = std::chrono::duration<double, std::milli>;
    // Questions take their defaults, as the window's user gives them.
    Uzytkownik u({});
    struct Kierowca {
        host::ui::Driver* poprzedni = &host::ui::driver();
        ~Kierowca() { host::ui::setDriver(poprzedni); }
    } kierowca;
    host::ui::setDriver(&u);
    const auto t0 = std::chrono::steady_clock::now();
    summary::SummaryData f(v, rodzaj(v));
    f.ZadanieWejsciowe = f.Zadanie = Short(zadanie);
    f.NowaDeklaracja = zadanie == host::request::Insert;
    if (f.UstawStatus() != Step::GoOn) return false;
    if (!f.NowaDeklaracja) (void)f.UstawStatusWysylki();
    const auto t1 = std::chrono::steady_clock::now();
    if (f.ObliczFormularz() != Step::GoOn) return false;
    const auto t2 = std::chrono::steady_clock::now();
    if (f.ZapiszFormularz() != Step::GoOn) return false;
    if (etapy) {
        etapy->otwarcie += ms(t1 - t0).count();
        etapy->obliczenie += ms(t2 - t1).count();
        etapy->zapis += ms(std::chrono::steady_clock::now() - t2).count();
    }
    return true;
}

bool policzIZapisz(const summary::SummaryVersion& v, Long zadanie, std::string przedObliczeniem, Etapy* etapy) {
    const std::string okno(v.id.exportName);
    if (!maOkno(okno))
        return przedObliczeniem.empty() && policzIZapiszFormularzem(v, zadanie, etapy);
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<std::string> kroki{"press ?PrzeliczButton", "press ?Cli_Zapisz"};
    if (!przedObliczeniem.empty()) kroki.insert(kroki.begin(), std::move(przedObliczeniem));
    Uzytkownik u(std::move(kroki));
    host::ui::Driver* poprzedni = &host::ui::driver();
    host::ui::setDriver(&u);
    host::GLOBALREQUEST() = zadanie;
    host::GLOBALRESPONSE() = host::response::None;
    uruchomOkno(okno, rodzaj(v));
    host::waitForStartedThreads();
    host::ui::setDriver(poprzedni);
    if (etapy && u.chwile.size() >= 2) {
        using ms = std::chrono::duration<double, std::milli>;
        etapy->otwarcie += ms(u.chwile[0] - t0).count();
        etapy->obliczenie += ms(u.chwile[1] - u.chwile[0]).count();
        etapy->zapis += ms(std::chrono::steady_clock::now() - u.chwile[1]).count();
    }
    return u.blad.empty() && host::GLOBALRESPONSE() == host::response::Completed;
}

// The year a record's declaration is of: the register's, or the first its form's file takes (the
// register holds the same lines in that year's month too: RokNowychPlikow).
constexpr Short RokNowychPlikow = 2020;
Short rokZapisanej(const summary::SummaryVersion& v) { return std::max(Rok, v.period.fileFirstYear); }

// A new declaration of the month, computed and saved; its id, 0 when it failed or took another
// period.
Long nowa(const summary::SummaryVersion& v, const char* przedObliczeniem = "") {
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.Rok = rokZapisanej(v);
    p.Miesiac = okres(v);
    if (!policzIZapisz(v, host::request::Insert, przedObliczeniem)) return 0;
    return Long(host::valueInt(host::db::scalar(
        "SELECT IFNULL(MAX(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Wersja = ? AND PON_Rok = ? "
        "AND PON_Miesiac = ?",
        {std::int64_t{v.id.gidTyp}, std::int64_t{v.id.ponWersja}, std::int64_t{rokZapisanej(v)}, std::int64_t{okres(v)}})));
}

// The lines of a tenth of the contractors and buyers one unit more (or back).
void zmienDziesiata(int o) {
    const char* dziesiata = "SELECT TRN_GIDNumer FROM HYK.TraNag WHERE TRN_GIDNumer > 2000000 AND TRN_KntNumer % 10 = 7";
    host::db::execParams(std::string("UPDATE HYK.TraVat SET TRV_NettoP = TRV_NettoP + ? WHERE TRV_ExpoNorm <> 20 AND "
                                     "TRV_GIDNumer IN (") + dziesiata + ")",
                         {std::int64_t{o}});
    host::db::execParams(std::string("UPDATE HYK.TraSVat SET TSV_NettoR = TSV_NettoR + ? WHERE TSV_GIDNumer IN (") +
                             dziesiata + ")",
                         {std::int64_t{o}});
}

void zapisana(benchmark::State& state, Zapisana z) {
    const summary::SummaryVersion* v = summary::findVersion(z.typ, z.wersja);
    const summary::SummaryVersion* baza = z.bazaTyp ? summary::findVersion(z.bazaTyp, z.bazaWersja) : nullptr;
    if (!v || (z.bazaTyp && !baza)) {
        state.SkipWithError("the forms library has no such record");
        return;
    }
    const Short rok = rokZapisanej(*v);
    if ((baza && rokZapisanej(*baza) != rok) || (rok != Rok && rok != RokNowychPlikow)) {
        state.SkipWithError("the register holds no month of the record's year");
        return;
    }
    zbuduj(z.kontrahentow, LiniiRejestru, LiniiNaDokument, LiniiKrajowych, !bezStatystyk(), 1, RokNowychPlikow);
    // In the month after: a new declaration proposes the period being filed, the month just ended
    // (its quarter for a form of quarters), where it takes no period.
    host::setToday(host::dayNumber(rok, Miesiac + 1, 10));
    struct DzienRejestru {
        ~DzienRejestru() { host::setToday(host::dayNumber(Rok, Miesiac, 25)); }
    } dzienRejestru;
    execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689, 7697, 7698)");
    if (baza) {
        const Long b = nowa(*baza);
        if (!b) {
            state.SkipWithError("the corrected summary was not computed and saved");
            return;
        }
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{b}});
        zmienDziesiata(1);
    }
    const Long id = nowa(*v, z.przedObliczeniem);
    Etapy etapy;
    Pomiar pomiar;
    for (auto _ : state) {
        if (!id || !pomiar.runda(state, [&] {
                auto& p = host::db::buf<PodNag>();
                p = PodNag{};
                p.GIDTyp = v->id.gidTyp;
                p.GIDNumer = id;
                return host::db::GET<PodNag>() == 0 && policzIZapisz(*v, host::request::Change, {}, &etapy);
            }))
            break;
    }
    if (baza) zmienDziesiata(-1);
    const double iteracji = double(pomiar.rund());
    if (!id || pomiar.rund() < state.iterations()) {
        state.SkipWithError("the stored declaration was not opened, computed and saved");
        return;
    }
    state.counters["positions"] = double(host::valueInt(host::db::scalar(
        "SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = ? AND POE_GIDLp > 1000", {std::int64_t{id}})));
    state.counters["open_ms"] = etapy.otwarcie / iteracji;
    state.counters["compute_ms"] = etapy.obliczenie / iteracji;
    state.counters["save_ms"] = etapy.zapis / iteracji;
    pomiar.liczniki(state, z.nazwa, z.wzor, LiniiRejestru, std::nullopt);
}

const bool zarejestrowane = [] {
    for (std::size_t i = 0; i < std::size(Kontrahenci); ++i)
        for (const auto& w : Wywolania)
            benchmark::RegisterBenchmark(w.nazwa, usluga, w,
                                         i ? std::optional<long long>(Kontrahenci[i - 1]) : std::nullopt)
                ->Arg(Kontrahenci[i])
                ->UseManualTime()
                ->Iterations(i ? 1 : 3)
                ->Unit(benchmark::kMillisecond);
    // By size, then by shape: each register is built once. A read of 10^4 lines takes under a
    // millisecond: ten times the rounds, so that a ratio does not follow a moment's load.
    for (const long long linii : RozmiaryOdczytu)
        for (const long long miesiecy : {1, 24})
            for (const auto& o : JedneOdczyty) {
                if (o.miesiecy != miesiecy) continue;
                auto* b = benchmark::RegisterBenchmark((std::string("Summary_") + o.nazwa).c_str(), jedenOdczyt, o)
                              ->Arg(linii)
                              ->Iterations(linii < 100'000 ? 30 : 3);
                if (std::string_view(o.nazwa) == o.wzor) b->UseManualTime()->Unit(benchmark::kMillisecond);
                else rejestr_bench::naprzemienny(b);
            }
    for (const auto& z : Zapisane)
        benchmark::RegisterBenchmark((std::string("Summary_Stored_") + z.nazwa).c_str(), zapisana, z)
            ->Arg(LiniiRejestru)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
