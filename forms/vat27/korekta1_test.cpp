// VAT-27K (1) on the summary engine: its catalogue and the rows a save writes, the pairs by
// contractor against the VAT-27 (1) filing of the period and the earlier corrections' "Jest" rows.
#include <fmt/format.h>

#include "forms/summary/summary_fixture.h"
#include "forms/summary/registry.h"
#include "forms/vat27/record.h"

namespace {

using summary::Step;
using summary::SummaryData;

class Vat27K1 : public summary::test::SummaryTest {
protected:
    // A VAT-27 of the month with supplies (NIP, name, amount, contractor) from item 1001.
    struct Dostawa {
        const char* nip;
        const char* nazwa;
        const char* kwota;
        Long knt;
    };
    static Long zlozona(Short wersja, int status, std::initializer_list<Dostawa> d, Short gidTyp = vat27::GidTyp,
                      Short kind = vat27::KindMonthly, Long numer = 1) {
        const Long id = naglowek(gidTyp, kind, 2015, 8, status, wersja, numer);
        Short item = 1001;
        for (const auto& r : d)
            host::db::execParams(
                "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
                "POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer, POE_SubPozycja) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 7, ?, 1)",
                {std::int64_t(gidTyp), std::int64_t(id), std::int64_t(item), std::int64_t(item), std::string(r.nip),
                 std::string(r.nazwa), *Decimal::parse(r.kwota), std::int64_t(r.knt)}),
                ++item;
        return id;
    }
    static summary::WierszSekcji dostawa(const Dostawa& d) {
        summary::WierszSekcji w;
        w.Kraj = "PL";
        w.Nip = d.nip;
        w.Nazwa = d.nazwa;
        w.Wartosc = *Decimal::parse(d.kwota);
        w.KntNumer = d.knt;
        return w;
    }
    std::unique_ptr<SummaryData> korekta(std::initializer_list<Dostawa> teraz) {
        auto f = nowa(vat27::k1, 2015, 8);
        EXPECT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
        auto& c = f->sekcja('C');
        for (const auto& d : teraz) c.wyniki.add(dostawa(d));
        f->ZbudujKorekte(c);
        f->SumujKorekty();
        return f;
    }
    static std::vector<std::string> pozycje(Long id) {
        std::vector<std::string> v;
        for (const auto& [item, w] : elementy(id))
            if (item > 1000) v.push_back(fmt::format("{} {}|{} {}", item, w.nazwa, w.opis, w.kwotaL));
        return v;
    }
};

TEST_F(Vat27K1, RecordAndTheHeaderRowsOfASave) {
    const auto& r = vat27::k1;
    EXPECT_EQ(summary::findVersion(7698, 1), &r);
    EXPECT_EQ(r.id.exportName, "VAT_27K_1");
    EXPECT_EQ(r.id.procedureId, 8672);
    EXPECT_EQ(r.id.title, "Informacja VAT-27K (1)");
    EXPECT_EQ(r.id.monthlyKind, 27);
    EXPECT_EQ(r.id.quarterlyKind, 25);
    EXPECT_EQ(r.sections[0].groupListId, 194);
    // The list heads a sheet every 30 rows, one more after a full one: INT(rows / 30) + 1.
    for (auto [n, arkusze] : {std::pair{0, 1}, {29, 1}, {30, 2}, {61, 3}})
        EXPECT_EQ(r.sections[0].sheetRule.sheets(n), arkusze) << n;
    zlozona(1, 1, {{"111", "Alfa", "100", 1}});
    struct Case {
        Short rodzaj;
        long wiersze;
    };
    for (const Case& k : {Case{1, 32}, Case{2, 34}}) {
        auto f = korekta({});
        f->RodzajPodatnika = k.rodzaj;
        const Long id = zapisz(*f);
        const auto e = elementy(id);
        long naglowka = 0;
        for (const auto& [item, w] : e) naglowka += item < 1000;
        EXPECT_EQ(naglowka, k.wiersze) << k.rodzaj;
        // A withdrawn in full: its 0/0 side pair.
        EXPECT_EQ(pozycje(id), (std::vector<std::string>{"1001 111|Alfa 100.00", "1002 | 0.00"}));
        EXPECT_EQ(e.at(4).nazwa, "Kwartał");
        EXPECT_EQ(e.at(4).pozycja, 5);
        EXPECT_EQ(e.at(58).pozycja, 4);
        EXPECT_EQ(e.at(6).nazwa, "Ilość korekt");
        EXPECT_EQ(e.at(7).nazwa, "Urząd Skarbowy");
        EXPECT_EQ(e.at(23).pozycja, 14);
        EXPECT_EQ(e.count(171) + e.count(172), 0u);
    }
}

// Filed A 100, B 50, C 30; now A 120, B 50, D 40: pairs A, D, C on items 1001-1006 and none for B;
// a second correction starts from the first one's "Jest" rows. A grouped VAT-27 (1) of the month
// (another version) is no part of the state.
TEST_F(Vat27K1, PairsByContractorAgainstTheFilingAndTheEarlierCorrection) {
    zlozona(1, 1, {{"111", "Alfa", "100", 1}, {"222", "Beta", "50", 2}, {"333", "Gamma", "30", 3}});
    zlozona(2, 1, {{"999", "Obca", "70", 9}}, vat27::GidTyp, vat27::KindMonthly, 2);
    auto f = korekta({{"111", "Alfa", "120", 1}, {"222", "Beta", "50", 2}, {"444", "Delta", "40", 4}});
    const Long pierwsza = zapisz(*f);
    EXPECT_EQ(pozycje(pierwsza), (std::vector<std::string>{"1001 111|Alfa 100.00", "1002 111|Alfa 120.00",
                                                           "1003 | 0.00", "1004 444|Delta 40.00",
                                                           "1005 333|Gamma 30.00", "1006 | 0.00"}));
    EXPECT_EQ(f->sekcja('C').jestN, Decimal(160));
    EXPECT_EQ(f->sekcja('C').byloN, Decimal(130));
    ustawStatus(pierwsza, 1);
    // B's name changes now: a pair; C, withdrawn before, gets its 0/0 pair again.
    auto g = korekta({{"111", "Alfa", "120", 1}, {"222", "Beta SA", "50", 2}, {"444", "Delta", "40", 4}});
    const Long druga = zapisz(*g);
    EXPECT_EQ(pozycje(druga), (std::vector<std::string>{"1001 222|Beta 50.00", "1002 222|Beta SA 50.00",
                                                        "1003 333|Gamma 0.00", "1004 | 0.00"}));
}

// The computation is the VAT-27 service's over the period: a month without reverse-charge
// supplies withdraws what was filed.
TEST_F(Vat27K1, ComputedByTheVat27ServiceOfThePeriod) {
    zlozona(1, 1, {{"111", "Alfa", "100", 1}});
    auto f = nowa(vat27::k1, 2015, 8);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    const auto& d = f->sekcja('C').detale;
    ASSERT_EQ(d.records(), 2u);
    EXPECT_EQ(d[0].Nip, "111");
    EXPECT_EQ(d[0].Wartosc, Decimal(100));
    EXPECT_EQ(d[1].Nip, "");
    EXPECT_EQ(d[1].Wartosc, Decimal(0));
    EXPECT_FALSE(f->Niezmieniony);
}

}  // namespace
