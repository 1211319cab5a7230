// Odd/even pair correction over every column of its options: the pairs of new, changed, gone,
// unchanged and zeroed positions; the stored rows (odd "Było", even "Jest", the section's
// columns, stored sheets) and a second correction that starts from the first one's "Jest" rows.
#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "forms/summary/summary_fixture.h"
#include "forms/vatue/v4.h"

namespace {

using summary::LabelValue;
using summary::PairColumn;
using summary::Step;
using summary::StoredColumns;
using summary::SummaryData;
using summary::SummaryVersion;

// A correction record of the monthly VAT-UEK with one column of the pair options and the stored
// columns the forms of that column have.
struct RekordPar {
    std::array<summary::SectionDef, 3> sekcje;
    SummaryVersion v;
    RekordPar(PairColumn c, StoredColumns kolumny) : v(vatue::uek5) {
        for (std::size_t i = 0; i < sekcje.size(); ++i) {
            sekcje[i] = vatue::uek5.sections[i];
            sekcje[i].stored = kolumny;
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

QTTRANSAKCJE3B poz(Long knt, std::string kraj, std::string nip, std::string nazwa, const char* kwota, Long czysc = 0) {
    QTTRANSAKCJE3B w = summary::test::wiersz(std::move(kraj), std::move(nip), kwota, 0, knt);
    w.Nazwa = std::move(nazwa);
    w.CzyscKnt = czysc;
    return w;
}

std::string opis(const QTTRANSAKCJE3B& r, bool zKontrahentem = true) {
    std::string s = fmt::format("{} {}/{}/{} {} c{}", r.Jest ? 'J' : 'B', r.Kraj, r.Nip, r.Nazwa, r.Wartosc.toString(2),
                                r.CzyscKnt);
    return zKontrahentem ? s + fmt::format(" k{}", r.KntNumer) : s;
}
std::vector<std::string> opisy(const host::Queue<QTTRANSAKCJE3B>& q, bool zKontrahentem = true) {
    std::vector<std::string> v;
    for (const auto& r : q) v.push_back(opis(r, zKontrahentem));
    return v;
}

// Filed: A 100, B 50, C 30, Z zeroed by an earlier correction, E 10. Now: A 120, B under a new
// VAT number with its amount, D new, E under a new name; C and Z gone.
TEST(SummaryPairs, NewChangedGoneUnchangedAndZeroedByColumn) {
    struct Case {
        std::size_t kolumna;
        QTTRANSAKCJE3B zerowany;  // Z as the earlier correction left it in the previous state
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
    auto troj = [](QTTRANSAKCJE3B w) {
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
    static void pozycja(Long id, Short gidTyp, Short item, const StoredColumns& k, const QTTRANSAKCJE3B& w) {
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
    static void oblicz(SummaryData& f, std::initializer_list<QTTRANSAKCJE3B> wiersze) {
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
