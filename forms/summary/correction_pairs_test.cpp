// Odd/even pair correction over every column of its options: the pairs of new, changed, gone,
// unchanged and zeroed positions; the stored rows (odd "Było", even "Jest", the section's
// columns, stored sheets) and a second correction that starts from the first one's "Jest" rows.
// Last, the pair lists sorted by a column: whole pairs move, "Było" stays over "Jest", the sheet
// headings keep their rows, equal keys keep the build order.
#include <fmt/format.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "forms/summary/summary_fixture.h"
#include "forms/summary/window/pair_sort.h"
#include "forms/vatue/v4.h"

namespace {

using summary::LabelValue;
using summary::PairColumn;
using summary::Step;
using summary::StoredColumns;
using summary::SummaryData;
using summary::SummaryVersion;
using summary::WierszSekcji;

// A correction record of the monthly VAT-UEK with one column of the pair options and the stored
// columns the forms of that column have.
struct RekordPar {
    std::array<summary::SectionDef, 3> sekcje;
    SummaryVersion v;
    RekordPar(PairColumn c, StoredColumns kolumny) : v(vatue::uek5) {
        for (std::size_t i = 0; i < sekcje.size(); ++i) {
            sekcje[i] = vatue::uek5.sections[i];
            sekcje[i].stored = kolumny;
            sekcje[i].sheetColumn = kolumny.sheetRows != 0;
        }
        v.sections = sekcje;
        v.correction = summary::Correction::OddEvenPairs;
        v.pairs = summary::pairColumn(c);
        v.features.callOffStock = false;
        v.callOffStock = {};
    }
};

struct Kolumna {
    const char* nazwa;
    PairColumn kolumna;
    StoredColumns kolumny;
};
// Country and VAT number only; with the contractor and the clearing byte; VAT number and name.
constexpr StoredColumns KrajNip{LabelValue::CountryNip, true, false, false, false, 0};
constexpr StoredColumns Kontrahent{LabelValue::CountryNip, true, true, false, true, 0};
constexpr StoredColumns NipNazwa{LabelValue::NipName, false, true, false, false, 60};
const Kolumna Kolumny[] = {
    {"country/VAT number", PairColumn::CountryNip, KrajNip},
    {"country/VAT number, cleared", PairColumn::CountryNipCleared, Kontrahent},
    {"contractor and triangular", PairColumn::Contractor, Kontrahent},
    {"contractor", PairColumn::ContractorOnly, NipNazwa},
};

WierszSekcji poz(Long knt, std::string kraj, std::string nip, std::string nazwa, const char* kwota, Long czysc = 0) {
    WierszSekcji w = summary::test::wiersz(std::move(kraj), std::move(nip), kwota, 0, knt);
    w.Nazwa = std::move(nazwa);
    w.CzyscKnt = czysc;
    return w;
}

std::string opis(const WierszSekcji& r, bool zKontrahentem = true) {
    std::string s = fmt::format("{} {}/{}/{} {} c{}", r.Jest ? 'J' : 'B', r.Kraj, r.Nip, r.Nazwa, r.Wartosc.toString(2),
                                r.CzyscKnt);
    return zKontrahentem ? s + fmt::format(" k{}", r.KntNumer) : s;
}
std::vector<std::string> opisy(const summary::WierszeSekcji& q, bool zKontrahentem = true) {
    std::vector<std::string> v;
    for (const auto& r : q) v.push_back(opis(r, zKontrahentem));
    return v;
}

// Filed: A 100, B 50, C 30, Z zeroed by an earlier correction, E 10. Now: A 120, B under a new
// VAT number with its amount, D new, E under a new name; C and Z gone.
TEST(SummaryPairs, NewChangedGoneUnchangedAndZeroedByColumn) {
    struct Case {
        std::size_t kolumna;
        WierszSekcji zerowany;  // Z as the earlier correction left it in the previous state
        std::vector<std::string> pary;
        const char *jest, *bylo;
    };
    const Case cases[] = {
        {0, poz(4, "DE", "Z", "Zeta", "0"),
         {"B DE/A/Alfa 100.00 c0 k1", "J DE/A/Alfa 120.00 c0 k1", "B // 0.00 c0 k2", "J DE/B2/Beta 50.00 c0 k2",
          "B // 0.00 c0 k5", "J FR/D/Delta 40.00 c0 k5", "B DE/B/Beta 50.00 c0 k2", "J DE/B/Beta 0.00 c0 k2",
          "B DE/C/Gamma 30.00 c0 k3", "J DE/C/Gamma 0.00 c0 k3"},
         "210", "180"},
        {1, poz(4, "DE", "Z", "Zeta", "0"),
         {"B DE/A/Alfa 100.00 c0 k1", "J DE/A/Alfa 120.00 c0 k1", "B // 0.00 c1 k2", "J DE/B2/Beta 50.00 c0 k2",
          "B // 0.00 c1 k5", "J FR/D/Delta 40.00 c0 k5", "B DE/B/Beta 50.00 c0 k2", "J DE/B/Beta 0.00 c0 k2",
          "B DE/C/Gamma 30.00 c0 k3", "J DE/C/Gamma 0.00 c0 k3"},
         "210", "180"},
        // The new VAT number is a change of the contractor's position; the cleared Z stays gone.
        {2, poz(4, "", "", "Zeta", "0", 1),
         {"B DE/A/Alfa 100.00 c0 k1", "J DE/A/Alfa 120.00 c0 k1", "B DE/B/Beta 50.00 c0 k2", "J DE/B2/Beta 50.00 c0 k2",
          "B // 0.00 c1 k5", "J FR/D/Delta 40.00 c0 k5", "B DE/C/Gamma 30.00 c0 k3", "J // 0.00 c1 k3"},
         "210", "180"},
        // The name counts; the contractor zeroed earlier gets its 0/0 pair again.
        {3, poz(4, "DE", "Z", "Zeta", "0"),
         {"B DE/A/Alfa 100.00 c0 k1", "J DE/A/Alfa 120.00 c0 k1", "B DE/B/Beta 50.00 c0 k2", "J DE/B2/Beta 50.00 c0 k2",
          "B // 0.00 c0 k5", "J FR/D/Delta 40.00 c0 k5", "B DE/E/Epsilon 10.00 c0 k6", "J DE/E/Eta 10.00 c0 k6",
          "B DE/C/Gamma 30.00 c0 k3", "J // 0.00 c0 k3", "B DE/Z/Zeta 0.00 c0 k4", "J // 0.00 c0 k4"},
         "220", "190"},
    };
    for (const auto& k : cases) {
        const auto& kol = Kolumny[k.kolumna];
        SCOPED_TRACE(kol.nazwa);
        RekordPar r(kol.kolumna, kol.kolumny);
        SummaryData f(r.v, 18);
        auto& c = f.sekcja('C');
        for (auto p : {poz(1, "DE", "A", "Alfa", "100"), poz(2, "DE", "B", "Beta", "50"), poz(3, "DE", "C", "Gamma", "30"),
                       k.zerowany, poz(6, "DE", "E", "Epsilon", "10")})
            c.poprzedni.add(p);
        for (auto w : {poz(1, "DE", "A", "Alfa", "120"), poz(2, "DE", "B2", "Beta", "50"), poz(5, "FR", "D", "Delta", "40"),
                       poz(6, "DE", "E", "Eta", "10")})
            c.wyniki.add(w);
        f.ZbudujKorekte(c);
        f.SumujKorekty();
        EXPECT_EQ(opisy(c.detale), k.pary);
        EXPECT_EQ(c.jestN, Decimal::of(k.jest));
        EXPECT_EQ(c.byloN, Decimal::of(k.bylo));
        EXPECT_EQ(c.korektaN, Decimal::of(k.jest) - Decimal::of(k.bylo));
        // Computing again from the same state gives the same pairs, not doubled ones.
        for (auto w : {poz(1, "DE", "A", "Alfa", "120"), poz(2, "DE", "B2", "Beta", "50"), poz(5, "FR", "D", "Delta", "40"),
                       poz(6, "DE", "E", "Eta", "10")})
            c.wyniki.add(w);
        f.ZbudujKorekte(c);
        EXPECT_EQ(opisy(c.detale), k.pary);
    }
}

// Triangular and plain rows of one VAT number are two positions where the key holds the flag,
// and the sums split by it.
TEST(SummaryPairs, TriangularFlagSeparatesPositionsAndSums) {
    RekordPar r(PairColumn::CountryNip, KrajNip);
    SummaryData f(r.v, 18);
    auto& c = f.sekcja('C');
    auto troj = [](WierszSekcji w) {
        w.Trojstronne = 1;
        return w;
    };
    c.poprzedni.add(poz(0, "DE", "A", "", "100"));
    c.wyniki.add(poz(0, "DE", "A", "", "100"));
    c.wyniki.add(troj(poz(0, "DE", "A", "", "70")));
    f.ZbudujKorekte(c);
    f.SumujKorekty();
    ASSERT_EQ(c.detale.records(), 2u);
    EXPECT_EQ(c.detale[0].Trojstronne, 1);  // the new triangular position's was side keeps its flag
    EXPECT_EQ(c.jestT, Decimal(70));
    EXPECT_EQ(c.byloT, Decimal(0));
    EXPECT_EQ(c.korektaN, Decimal(0));
}

class SummaryPairsStored : public summary::test::SummaryTest {
protected:
    // A stored row of section C as the record's columns store it.
    static void pozycja(Long id, Short gidTyp, Short item, const StoredColumns& k, const WierszSekcji& w) {
        const bool nipNazwa = k.labelValue == LabelValue::NipName;
        host::db::execParams(
            "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
            "POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer, POE_StatusWiersza) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 0, ?, ?)",
            {std::int64_t(gidTyp), std::int64_t(id), std::int64_t(item), std::int64_t(item),
             nipNazwa ? w.Nip : w.Kraj, nipNazwa ? w.Nazwa : w.Nip, w.Wartosc,
             std::int64_t(k.contractor ? w.KntNumer : 0), std::int64_t(k.rowStatus ? w.CzyscKnt : 0)});
    }
    // A new correction of March 2022 with its previous state read.
    std::unique_ptr<SummaryData> korekta(const SummaryVersion& v) {
        auto f = nowa(v, 2022, 3);
        EXPECT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
        return f;
    }
    static void oblicz(SummaryData& f, std::initializer_list<WierszSekcji> wiersze) {
        auto& c = f.sekcja('C');
        for (const auto& w : wiersze) c.wyniki.add(w);
        f.ZbudujKorekte(c);
        f.SumujKorekty();
    }
    static std::vector<std::string> zapisane(Long id) {
        std::vector<std::string> v;
        host::db::runSqlParams(
            "SELECT POE_GIDLp, POE_SubPozycja, POE_StatusWiersza, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KntNumer FROM "
            "HYK.PodElem WHERE POE_GIDNumer = ? AND POE_GIDLp > 1000 ORDER BY POE_GIDLp",
            {std::int64_t(id)}, [&](const std::vector<host::Value>& r) {
                v.push_back(fmt::format("{} s{} c{} {}|{} {} k{}", host::valueInt(r[0]), host::valueInt(r[1]),
                                        host::valueInt(r[2]), host::valueText(r[3]), host::valueText(r[4]),
                                        host::valueDecimal(r[5]).value_or(Decimal{}).toString(2), host::valueInt(r[6])));
            });
        return v;
    }
};

// The base: A 100 and C 30. The first correction: A 120, D new, C gone; stored and accepted.
// The second correction reads the base overlaid by the first one's "Jest" rows (never its "Było"
// rows) and, computed again alike, has nothing to correct but where a gone contractor always
// gets a pair.
TEST_F(SummaryPairsStored, SecondCorrectionStartsFromTheFirstOnesJestRows) {
    struct Case {
        std::size_t kolumna;
        std::vector<std::string> pierwsza;  // the first correction's stored rows
        std::vector<std::string> stan;      // the second one's previous state
        std::vector<std::string> druga;     // its pairs
    };
    const Case cases[] = {
        {0,
         {"1001 s0 c0 DE|A 100.00 k0", "1002 s0 c0 DE|A 120.00 k0", "1003 s0 c0 | 0.00 k0", "1004 s0 c0 FR|D 40.00 k0",
          "1005 s0 c0 DE|C 30.00 k0", "1006 s0 c0 DE|C 0.00 k0"},
         {"B DE/A/ 120.00 c0", "B DE/C/ 0.00 c0", "B FR/D/ 40.00 c0"},
         {}},
        {1,
         {"1001 s0 c0 DE|A 100.00 k1", "1002 s0 c0 DE|A 120.00 k1", "1003 s0 c1 | 0.00 k5", "1004 s0 c0 FR|D 40.00 k5",
          "1005 s0 c0 DE|C 30.00 k3", "1006 s0 c0 DE|C 0.00 k3"},
         {"B DE/A/ 120.00 c0", "B DE/C/ 0.00 c0", "B FR/D/ 40.00 c0"},
         {}},
        // The cleared C comes back with its country and number empty and stays gone.
        {2,
         {"1001 s0 c0 DE|A 100.00 k1", "1002 s0 c0 DE|A 120.00 k1", "1003 s0 c1 | 0.00 k5", "1004 s0 c0 FR|D 40.00 k5",
          "1005 s0 c0 DE|C 30.00 k3", "1006 s0 c1 | 0.00 k3"},
         {"B DE/A/ 120.00 c0", "B // 0.00 c1", "B FR/D/ 40.00 c0"},
         {}},
        // The name and number of C stay those of the base (only amounts are laid over): its 0/0
        // pair comes again.
        {3,
         {"1001 s1 c0 A|Alfa 100.00 k1", "1002 s1 c0 A|Alfa 120.00 k1", "1003 s1 c0 | 0.00 k5",
          "1004 s1 c0 D|Delta 40.00 k5", "1005 s1 c0 C|Gamma 30.00 k3", "1006 s1 c0 | 0.00 k3"},
         {"B /A/Alfa 120.00 c0", "B /C/Gamma 0.00 c0", "B /D/Delta 40.00 c0"},
         {"B /C/Gamma 0.00 c0", "J // 0.00 c0"}},
    };
    for (const auto& k : cases) {
        const auto& kol = Kolumny[k.kolumna];
        SCOPED_TRACE(kol.nazwa);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Rok = 2022");
        host::db::execRaw("DELETE FROM HYK.PodElem WHERE POE_GIDNumer NOT IN (SELECT PON_GIDNumer FROM HYK.PodNag)");
        RekordPar r(kol.kolumna, kol.kolumny);
        const bool nipNazwa = kol.kolumny.labelValue == LabelValue::NipName;
        // Each form keeps what its rows store: a country, or a name.
        const std::string kraj = nipNazwa ? "" : "DE", fr = nipNazwa ? "" : "FR";
        auto nazwa = [&](const char* n) { return nipNazwa ? std::string(n) : std::string(); };
        const Long baza = naglowek(7686, 17, 2022, 3, 1);
        pozycja(baza, 7686, 1001, kol.kolumny, poz(1, kraj, "A", nazwa("Alfa"), "100"));
        pozycja(baza, 7686, 1002, kol.kolumny, poz(3, kraj, "C", nazwa("Gamma"), "30"));

        auto f = korekta(r.v);
        oblicz(*f, {poz(1, kraj, "A", nazwa("Alfa"), "120"), poz(5, fr, "D", nazwa("Delta"), "40")});
        const Long pierwsza = zapisz(*f);
        EXPECT_EQ(zapisane(pierwsza), k.pierwsza);
        // Read back: odd items are "Było", even ones "Jest", as built.
        const auto zbudowane = opisy(f->sekcja('C').detale, kol.kolumny.contractor);
        auto wczytana = otworz(r.v, pierwsza);
        EXPECT_EQ(opisy(wczytana->sekcja('C').detale, kol.kolumny.contractor), zbudowane);
        EXPECT_EQ(wczytana->sekcja('C').jestN, f->sekcja('C').jestN);
        ustawStatus(pierwsza, 1);

        auto g = korekta(r.v);
        EXPECT_EQ(opisy(g->sekcja('C').poprzedni, false), k.stan);
        oblicz(*g, {poz(1, kraj, "A", nazwa("Alfa"), "120"), poz(5, fr, "D", nazwa("Delta"), "40")});
        EXPECT_EQ(opisy(g->sekcja('C').detale, false), k.druga);
    }
}

// A stored sheet holds 60 rows where the record says so, whatever the list shows per sheet.
TEST_F(SummaryPairsStored, StoredSheetGrowsEverySixtyRows) {
    RekordPar r(PairColumn::ContractorOnly, NipNazwa);
    naglowek(7686, 17, 2022, 3, 1);
    auto f = korekta(r.v);
    auto& c = f->sekcja('C');
    for (Long i = 1; i <= 31; ++i) c.wyniki.add(poz(i, "", fmt::format("N{}", i), "Firma", "10"));
    f->ZbudujKorekte(c);
    const Long id = zapisz(*f);
    const auto rows = zapisane(id);
    ASSERT_EQ(rows.size(), 62u);
    EXPECT_EQ(rows[59].substr(0, 7), "1060 s1");
    EXPECT_EQ(rows[60].substr(0, 7), "1061 s2");
    EXPECT_EQ(rows[61].substr(0, 7), "1062 s2");
}

// What the engine refuses of a pair record: no options, a key its stored rows cannot hold.
TEST(SummaryPairs, EngineRefusesPairRecordsItCannotCarryOut) {
    RekordPar dobry(PairColumn::Contractor, Kontrahent);
    EXPECT_TRUE(summary::engineSupports(dobry.v));
    RekordPar bezOpcji(PairColumn::Contractor, Kontrahent);
    bezOpcji.v.pairs = nullptr;
    EXPECT_FALSE(summary::engineSupports(bezOpcji.v));
    RekordPar bezKontrahenta(PairColumn::Contractor, KrajNip);
    EXPECT_FALSE(summary::engineSupports(bezKontrahenta.v));
    RekordPar krajNip(PairColumn::CountryNip, KrajNip);
    EXPECT_TRUE(summary::engineSupports(krajNip.v));
}

}  // namespace

// The pair lists sorted by a column.
namespace {
namespace sortowanie_par {

struct WierszPary {
    std::string Deklaracja;  // "Było", "Jest" or a heading's text
    Long Poziom = 2;
    std::string Kraj;
    Decimal Wartosc;
    Short Para = 0;  // which pair of the build order (0: a heading)
    static const host::Layout<WierszPary>& layout() {
        using host::fld;
        static const host::Layout<WierszPary> l{{fld("Deklaracja", &WierszPary::Deklaracja, 10),
                                                 fld("Poziom", &WierszPary::Poziom), fld("Kraj", &WierszPary::Kraj, 10),
                                                 fld("Wartosc", &WierszPary::Wartosc, 15, 2), fld("Para", &WierszPary::Para)}};
        return l;
    }
};
constexpr int PoleKraju = 2, PoleKwoty = 3, PolePoziomu = 1;

// Pair k of the build order: its was and is lines (country and amount of each).
struct Para {
    const char *krajB, *kwotaB, *krajJ, *kwotaJ;
};

// "VAT-UEK/1", four pairs, "VAT-UEK/2", the rest (eight rows a sheet).
host::Queue<WierszPary> lista(const std::vector<Para>& pary) {
    host::Queue<WierszPary> q;
    auto naglowek = [&](const char* t) { q.add(WierszPary{t, 1, {}, {}, 0}); };
    naglowek("VAT-UEK/1");
    for (std::size_t k = 0; k < pary.size(); ++k) {
        if (k == 4) naglowek("VAT-UEK/2");
        const auto& p = pary[k];
        q.add(WierszPary{"Było", 2, p.krajB, Decimal::of(p.kwotaB), Short(k + 1)});
        q.add(WierszPary{"Jest", 2, p.krajJ, Decimal::of(p.kwotaJ), Short(k + 1)});
    }
    return q;
}

// The rows as "Było 3" (pair 3's was line) or the heading's text.
std::vector<std::string> wiersze(const host::Queue<WierszPary>& q) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < q.records(); ++i)
        v.push_back(q[i].Para ? q[i].Deklaracja + " " + std::to_string(q[i].Para) : q[i].Deklaracja);
    return v;
}
std::vector<std::string> oczekiwane(const std::vector<int>& kolejnosc) {
    std::vector<std::string> v{"VAT-UEK/1"};
    for (std::size_t k = 0; k < kolejnosc.size(); ++k) {
        if (k == 4) v.push_back("VAT-UEK/2");
        v.push_back("Było " + std::to_string(kolejnosc[k]));
        v.push_back("Jest " + std::to_string(kolejnosc[k]));
    }
    return v;
}

TEST(PairListSort, WholePairsMoveAndHeadingsStay) {
    // 1 DE 150 → 170; 2 new FR 40; 3 AT 10 gone; 4 CZ 55 → 20; 5 IT 5 → 20 (ties with 4 on "Jest",
    // its "Było" smaller); 6 NL 90 → 40 (ties with 2 on "Jest").
    const std::vector<Para> pary{{"DE", "150", "DE", "170"}, {"", "0", "FR", "40"}, {"AT", "10", "AT", "0"},
                                 {"CZ", "55", "CZ", "20"},   {"IT", "5", "IT", "20"}, {"NL", "90", "NL", "40"}};
    struct Case {
        const char* opis;
        int pole;
        bool malejaco;
        std::vector<int> kolejnosc;
    };
    const Case cases[] = {
        {"amount ascending: by Jest, then Było", PoleKwoty, false, {3, 5, 4, 2, 6, 1}},
        {"amount descending", PoleKwoty, true, {1, 6, 2, 4, 5, 3}},
        {"country: a new pair's blank Było side does not count before its Jest side", PoleKraju, false,
         {3, 4, 1, 2, 5, 6}},
        {"the was/is column: every pair alike, the build order kept", 0, false, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.opis);
        auto q = lista(pary);
        host::ui::QueueBinding<WierszPary> l(q);
        summary::window::sortujPary(l, k.pole, k.malejaco, PolePoziomu);
        EXPECT_EQ(wiersze(q), oczekiwane(k.kolejnosc));
        // Every row keeps all its fields (the heading rows their level).
        EXPECT_EQ(q[0].Poziom, 1);
        EXPECT_EQ(q[9].Poziom, 1);
        for (std::size_t i = 0; i < q.records(); ++i) {
            if (q[i].Para != 1) continue;
            EXPECT_EQ(q[i].Wartosc, Decimal::of(q[i].Deklaracja == "Było" ? "150" : "170"));
        }
    }
}

// A list without headings sorts all its rows as pairs; a row left alone before a heading or at
// the end moves alone and never takes a row of another pair.
TEST(PairListSort, WithoutHeadingsAndAnOddRowLeft) {
    host::Queue<WierszPary> q;
    for (auto [d, kwota, para] : {std::tuple{"Było", "30", 1}, {"Jest", "31", 1}, {"Było", "10", 2}, {"Jest", "11", 2},
                                  {"Jest", "5", 3}})
        q.add(WierszPary{d, 2, "DE", Decimal::of(kwota), Short(para)});
    host::ui::QueueBinding<WierszPary> l(q);
    summary::window::sortujPary(l, PoleKwoty, false, -1);
    EXPECT_EQ(wiersze(q), (std::vector<std::string>{"Jest 3", "Było 2", "Jest 2", "Było 1", "Jest 1"}));
}

}  // namespace sortowanie_par
}  // namespace
