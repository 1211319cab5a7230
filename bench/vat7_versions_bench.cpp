// The VAT-7 versions side by side on the generated register of 10^4 to 10^6 lines: for VAT-7 (20),
// (18), (17), the two editions of version 17, the versions of 2016 to 2012, the oldest ones and the
// quarterly VAT-7K versions, a stored "Bufor" declaration of its row's month of 2020 (of the quarter that
// month ends or falls in on a quarterly form) loaded, computed from the register and saved,
// headless, as its form does it (a correction of an edition with its comparison base, the accepted
// VAT-7 (17) of the month). Each kind's reference runs first in each month, VAT-7 (20) for the
// monthly forms and VAT-7K (14) for the quarterly ones; every other version reports the counters
// "ratio", its mean time over that of all its reference's runs of the same process and month, and
// "ratio_cpu", the same of the process's CPU time, which a loaded machine disturbs less. A version
// the forms library does not have is skipped.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "bench/rejestr_vat7_dane.h"
#include "bench/vat7_deklaracje.h"
#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/versions/registry.h"
#include "host/db/connection.h"
#include "host/db/record.h"

namespace {

using host::db::buf;
using vat7::Step;

constexpr Short Rok = 2020;

// The period of a version's declaration in a month: the month, or the quarter it falls in.
Short okres(const vat7::FormVersion& v, Short miesiac) {
    return v.period == vat7::PeriodKind::Quarterly ? Short((miesiac + 2) / 3) : miesiac;
}

// The version a version's times are compared with: the newest of its kind.
const vat7::FormVersion& wzorzec(const vat7::FormVersion& v) {
    return v.period == vat7::PeriodKind::Quarterly && v.kind == vat7::FormKind::Vat7K ? vat7k::v14 : vat7::v20;
}

// A new declaration of the period of the month computed and saved; its id (0 when a step failed).
Long nowa(const vat7::FormVersion& v, Short wMiesiacu, bool korekta) {
    return bench_vat7::nowaDeklaracja(v, Rok, okres(v, wMiesiacu), korekta);
}

// The stored declaration each version works on in a month, made once per register (the editions'
// after the accepted VAT-7 (17) of June they are compared with).
constexpr Short MiesiacKorekt = 6;
std::map<std::pair<const vat7::FormVersion*, Short>, Long> deklaracje;
long long deklaracjeRejestru = -1;

Long deklaracja(const vat7::FormVersion& v, Short miesiac, bool korekta) {
    if (deklaracjeRejestru != rejestr_vat7::budowa) {
        deklaracje.clear();
        deklaracjeRejestru = rejestr_vat7::budowa;
        const Long baza = nowa(vat7::v17, MiesiacKorekt, false);
        if (baza == 0) return 0;
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{baza}});
    }
    auto [it, nowy] = deklaracje.try_emplace({&v, miesiac}, 0);
    if (nowy) it->second = nowa(v, miesiac, korekta);
    return it->second;
}

// Times and CPU times of rounds, in ms; those of every round of a reference version of this
// process by register size and month.
struct Czasy {
    double ms = 0, cpuMs = 0;
    long long n = 0;
};
std::map<std::tuple<const vat7::FormVersion*, long long, Short>, Czasy> wzorce;

double cpuMs() { return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC; }

void wersjaBench(benchmark::State& state, long long linie, std::string_view procedura, Short miesiac, bool korekta) {
    const vat7::FormVersion* v = bench_vat7::wersja(procedura);
    if (!v) {
        state.SkipWithError("the forms library has no such version");
        return;
    }
    rejestr_vat7::zbuduj(linie);
    const Long id = deklaracja(*v, miesiac, korekta);
    if (id == 0) {
        state.SkipWithError("the declaration could not be made");
        return;
    }
    Czasy c;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMs();
        Short rok = Rok, okresF = okres(*v, miesiac);
        vat7::FormData f(*v, rok, okresF);
        auto& p = buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = v->id.gidTyp;
        p.GIDNumer = id;
        f.ZadanieWejsciowe = f.Zadanie = 2;
        if (host::db::GET<PodNag>() != 0 || f.WczytajElementy() != Step::GoOn) state.SkipWithError("the load failed");
        if (f.ObliczFormularz() != Step::GoOn) state.SkipWithError("the computation failed");
        if (f.ZapiszFormularz() != Step::GoOn) state.SkipWithError("the save failed");
        c.cpuMs += cpuMs() - c0;
        c.ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++c.n;
    }
    if (c.n == 0) return;
    Czasy& b = wzorce[{&wzorzec(*v), linie, miesiac}];
    if (v == &wzorzec(*v)) {
        b.ms += c.ms;
        b.cpuMs += c.cpuMs;
        b.n += c.n;
    } else if (b.n > 0) {
        state.counters["ratio"] = (c.ms / double(c.n)) / (b.ms / double(b.n));
        state.counters["ratio_cpu"] = (c.cpuMs / double(c.n)) / (b.cpuMs / double(b.n));
    }
    state.counters["items"] = double(host::valueInt(
        host::db::scalar("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = ?", {std::int64_t{id}})));
}

// The rows: procedure, month of 2020 (the quarterly forms the second quarter, which June ends), a
// correction. Each month's reference comes first; the monthly versions of 2016 to 2012 are
// compared in May, VAT-7 (11) and the older ones in June.
struct Wiersz {
    const char* procedura;
    Short miesiac;
    bool korekta;
};
constexpr Wiersz Wiersze[] = {
    {"VAT_7_20", 6, false},  {"VAT_7_18", 6, false},  {"VAT_7_17", 6, false}, {"VAT_7_17_2018b", MiesiacKorekt, true},
    {"VAT_7_17_2018", MiesiacKorekt, true},          {"VAT_7_11", 6, false},  {"VAT_7_10", 6, false}, {"VAT_7_4", 6, false}, {"VAT_7_6", 6, false}, {"VAT_7_6a", 6, false}, {"VAT_7_7", 6, false}, {"VAT_7_8", 6, false}, {"VAT_7_9", 6, false},
    {"VAT_7K_14", 6, false}, {"VAT_7K_13", 6, false},
    {"VAT_7K_12", 6, false}, {"VAT_7K_11", 6, false}, {"VAT_7K_10", 6, false}, {"VAT_7K_9", 6, false},
    {"VAT_7K_8", 6, false}, {"VAT_7K_7", 6, false},  {"VAT_7K_6", 6, false},  {"VAT_7K_5", 6, false},
    {"VAT_7K_3", 6, false},
    {"VAT_7_20", 5, false},  {"VAT_7_16", 5, false},  {"VAT_7_15", 5, false},
    {"VAT_7_14", 5, false},  {"VAT_7_13", 5, false},  {"VAT_7_12", 5, false},
};

const bool zarejestrowane = [] {
    for (long long n : {10'000LL, 100'000LL, 1'000'000LL})
        for (const auto& w : Wiersze) {
            // Appended, not prefixed: GCC 12 at -O3 warns falsely (-Wrestrict) on "text" + std::string.
            std::string nazwa = "VAT7_Version_";
            nazwa += w.procedura;
            nazwa += "/";
            nazwa += std::to_string(Rok);
            nazwa += w.miesiac < 10 ? ".0" : ".";
            nazwa += std::to_string(w.miesiac);
            nazwa += "/";
            nazwa += std::to_string(n);
            benchmark::RegisterBenchmark(nazwa.c_str(), wersjaBench, n, std::string_view(w.procedura), w.miesiac, w.korekta)
                ->Unit(benchmark::kMillisecond);
        }
    return true;
}();

}  // namespace
