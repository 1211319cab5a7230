// Records whose positions are the rows the older computation service delivers: the service asked
// with the record's version (or a correction's working version), each row a position with its
// cents, sections of 999 positions that refuse a 1000th, the contractor as the only stored
// identity column, and the working version a correction takes from what it corrects.
#include <array>

#include "forms/summary/summary_fixture.h"
#include "forms/vatue/v4.h"
#include "host/rt/exports.h"

namespace {

using summary::SectionDef;
using summary::Step;
using summary::SummaryData;
using summary::SummaryVersion;
using summary::test::SummaryTest;
using summary::test::wiersz;
using summary::test::Oblicz2;
constexpr auto w2 = &summary::test::wiersz2;

// Sections 1001/2001/3001 of 999 positions each, storing the contractor (and a correction's
// clearing flag) but no address ids.
std::array<SectionDef, 3> sekcje999(const SummaryVersion& baza) {
    std::array<SectionDef, 3> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = baza.sections[i];
        s[i].firstItem = Short(1001 + 1000 * i);
        s[i].lastItem = Short(1999 + 1000 * i);
        s[i].stored.address = false;
        s[i].stored.rowStatus = baza.correction != summary::Correction::None;
    }
    return s;
}

// The working version of a correction: that of the last declaration of the period read.
void wersjaOkresu(SummaryData& d) {
    if (d.WersjaOkresu) d.Wersja = d.WersjaOkresu;
}

SummaryVersion wierszeUslugi(const SummaryVersion& baza, std::span<const SectionDef> sekcje) {
    SummaryVersion v = baza;
    v.id.ponWersja = 4;
    v.adapter = summary::Adapter::VatUe201520;
    v.groupKey = summary::GroupKey::AsComputed;
    v.rounding = summary::Rounding::None;
    v.sections = sekcje;
    v.period.firstYear = 2008;
    v.period.fileFirstYear = 2013;   // the file of the version-3 forms
    if (v.correction != summary::Correction::None) {
        v.period.minWersja = 3;
        v.period.maxWersja = 4;
        v.hooks.workingVersion = &wersjaOkresu;
    }
    return v;
}

const std::array<SectionDef, 3> SekcjeUe = sekcje999(vatue::ue4);
const std::array<SectionDef, 3> SekcjeUek = sekcje999(vatue::uek4);
const SummaryVersion Ue = wierszeUslugi(vatue::ue4, SekcjeUe);
const SummaryVersion Uek = wierszeUslugi(vatue::uek4, SekcjeUek);

TEST(SummaryServiceRowsRecord, TheEngineCarriesItOut) {
    EXPECT_TRUE(summary::engineSupports(Ue));
    EXPECT_TRUE(summary::engineSupports(Uek));
    // The working-version hook belongs to a correction; the older service with form groups does not exist.
    SummaryVersion bezKorekty = Ue;
    bezKorekty.hooks.workingVersion = &wersjaOkresu;
    EXPECT_FALSE(summary::engineSupports(bezKorekty));
    SummaryVersion grupy = Ue;
    grupy.groupKey = summary::GroupKey::CountryNipTriangular;
    EXPECT_FALSE(summary::engineSupports(grupy));
}

class SummaryServiceRows : public SummaryTest {
protected:
    summary::test::Wywolanie wywolanie;
    std::function<Oblicz2> dubel(std::vector<QTTRANSAKCJE2> dostawy, Short wynik = 1) {
        return summary::test::usluga2(wywolanie, std::move(dostawy), wynik);
    }
    void SetUp() override {
        SummaryTest::SetUp();
        host::setToday(host::dayNumber(2015, 4, 20));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
    }
};

// A stored declaration of version 3 computed again: the service is asked for version 4 and the
// month; two rows of one VAT number stay two positions, a row of 0 stays, cents stay; the save
// writes PON_Wersja 4, the positions from 1001, 2001, 3001 and their contractors, no address ids.
TEST_F(SummaryServiceRows, EachRowAPositionWithItsCentsInTheRecordsVersion) {
    const Long id = naglowek(7686, 17, 2015, 3, 0, 3);
    auto f = otworz(Ue, id);
    EXPECT_EQ(f->Wersja, 3);
    host::ExportOverride<Oblicz2> o("OBLICZ_VATUE_201520",
                                    dubel({w2("DE", "1", "100.40", 0, 5), w2("DE", "1", "20.00", 0, 6),
                                           w2("FR", "2", "0.00", 1, 7), w2("IT", "3", "7.25", 1, 4)}));
    const std::string przed = stanBazy();
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(stanBazy(), przed);
    EXPECT_EQ(wywolanie.rok, 2015);
    EXPECT_EQ(wywolanie.okres, 3);
    EXPECT_EQ(wywolanie.kwartalnie, 0);
    EXPECT_EQ(wywolanie.wersja, 4);
    EXPECT_EQ(f->Wersja, 4);
    auto& c = f->sekcja('C');
    ASSERT_EQ(c.grupy.records(), 4u);
    EXPECT_EQ(c.sumaN, Decimal::of("120.40"));
    EXPECT_EQ(c.sumaT, Decimal::of("7.25"));
    EXPECT_EQ(f->sekcja('E').sumaN, Decimal::of("3.50"));
    // Address ids the rows carry are not the record's to store.
    c.detale[0].KnaPierwotny = c.detale[0].KnaNumer = 77;
    zapisz(*f);
    EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 4);
    const auto e = elementy(id);
    std::vector<Short> pozycje;
    for (const auto& [lp, w] : e)
        if (lp >= 1000) pozycje.push_back(lp);
    EXPECT_EQ(pozycje, (std::vector<Short>{1001, 1002, 1003, 1004, 2001, 3001}));
    EXPECT_EQ(e.at(1001).kwotaL, "100.40");
    EXPECT_EQ(e.at(1002).kwotaL, "20.00");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                  " AND POE_GIDLp >= 1000 AND (POE_KNAIdGrupy <> 0 OR POE_KNAId <> 0)"),
              0);
    EXPECT_EQ(ile("SELECT POE_KntNumer FROM HYK.PodElem WHERE POE_GIDLp = 1002 AND POE_GIDNumer = " + std::to_string(id)),
              6);
    auto g = otworz(Ue, id);
    EXPECT_EQ(g->sekcja('C').grupy.records(), 4u);
    EXPECT_EQ(g->sekcja('C').sumaN, Decimal::of("120.40"));
    EXPECT_EQ(g->sekcja('D').sumaT, Decimal::of("7.25"));
    EXPECT_EQ(g->sekcja('C').wyniki[1].KntNumer, 6);
}

// A failed computation leaves the version as it was, with everything else.
TEST_F(SummaryServiceRows, FailedComputationKeepsTheVersion) {
    const Long id = naglowek(7686, 17, 2015, 3, 0, 3);
    auto f = otworz(Ue, id);
    host::ExportOverride<Oblicz2> o("OBLICZ_VATUE_201520", dubel({}, 0));
    EXPECT_EQ(f->ObliczFormularz(), Step::Refused);
    EXPECT_EQ(f->Wersja, 3);
    EXPECT_NE(pokazano(2861), nullptr);
}

// 999 positions fit a section; a 1000th refuses the save with 2861 naming the section, and nothing
// is written.
TEST_F(SummaryServiceRows, ASectionHolds999Positions) {
    struct Case {
        char sekcja;
        int pozycji;
        bool zapisano;
    };
    const Case cases[] = {{'C', 999, true}, {'C', 1000, false}, {'E', 1000, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(1, k.sekcja) + " " + std::to_string(k.pozycji));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7686");
        auto f = nowa(Ue, 2015, 3);
        auto& s = f->sekcja(k.sekcja);
        for (int i = 0; i < k.pozycji; ++i) s.wyniki.add(wiersz("DE", std::to_string(i), "1.00"));
        f->GrupujPozycjeSekcji(s);
        const std::string przed = stanBazy();
        host::svc::clearShownMessages();
        if (k.zapisano) {
            const Long id = zapisz(*f);
            EXPECT_EQ(ile("SELECT MAX(POE_GIDLp) FROM HYK.PodElem WHERE POE_GIDLp < 2000 AND POE_GIDNumer = " +
                          std::to_string(id)),
                      1999);
            continue;
        }
        EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
        const auto* m = pokazano(2861);
        ASSERT_NE(m, nullptr);
        EXPECT_NE(m->texts[0].find(std::string("Sekcja ") + k.sekcja + ": 1000 pozycji, mieści 999."), std::string::npos)
            << m->texts[0];
        EXPECT_EQ(stanBazy(), przed);
    }
}

// The working version of a correction: 4 when new, then that of the last declaration of the
// period (summary or correction, of version 3 or 4, not cancelled) at every read of what it
// corrects; the service is asked for it and the save writes it.
TEST_F(SummaryServiceRows, CorrectionWorksInTheVersionOfWhatItCorrects) {
    struct Deklaracja {
        Short typ, kind;
        int status;
        Short wersja;
    };
    struct Case {
        const char* nazwa;
        std::vector<Deklaracja> okres;
        Short wersja;
    };
    const Case cases[] = {
        {"a version-3 summary", {{7686, 17, 1, 3}}, 3},
        {"a version-4 summary", {{7686, 17, 2, 4}}, 4},
        {"a version-4 correction after it", {{7686, 17, 1, 3}, {7689, 18, 1, 4}}, 4},
        {"a cancelled correction after it", {{7686, 17, 1, 3}, {7689, 18, 3, 4}}, 3},
        {"a summary of another version", {{7686, 17, 1, 3}, {7686, 17, 1, 6}}, 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.nazwa);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        Long numer = 0;
        for (const auto& d : k.okres) naglowek(d.typ, d.kind, 2015, 3, d.status, d.wersja, ++numer);
        auto f = nowa(Uek, 2015, 3);
        EXPECT_EQ(f->Wersja, 4);
        host::ExportOverride<Oblicz2> o("OBLICZ_VATUE_201520", dubel({w2("DE", "1", "10.00", 0, 5)}));
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        EXPECT_EQ(wywolanie.wersja, k.wersja);
        const Long id = zapisz(*f);
        EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), k.wersja);
        // Opened again, it works in its stored version until the next read.
        auto g = otworz(Uek, id);
        EXPECT_EQ(g->Wersja, k.wersja);
    }
}

// Without a declaration to correct the working version stays; a draft correction of the period in
// either version is taken over with its own version.
TEST_F(SummaryServiceRows, WorkingVersionWithoutABaseAndOfATakenDraft) {
    naglowek(7686, 17, 2015, 3, 0, 3);  // a draft summary: nothing to correct yet
    auto f = nowa(Uek, 2015, 3);
    host::ExportOverride<Oblicz2> o("OBLICZ_VATUE_201520", dubel({}));
    host::svc::clearShownMessages();
    EXPECT_EQ(f->ObliczFormularz(), Step::Refused);
    EXPECT_NE(pokazano(8331), nullptr);
    EXPECT_EQ(wywolanie.ile, 0);
    const Long szkic = host::db::buf<PodNag>().GIDNumer;
    host::db::execParams("UPDATE HYK.PodNag SET PON_Wersja = 3 WHERE PON_GIDNumer = ?", {std::int64_t{szkic}});
    f->NaglowekTymczasowy = 0;  // the draft stays when the next window opens
    f->BlokadaNaglowka.zwolnij();
    auto g = nowa(Uek, 2015, 3);
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, szkic);
    EXPECT_EQ(g->Zadanie, 2);
    EXPECT_EQ(g->Wersja, 3);
}

}  // namespace
