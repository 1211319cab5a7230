// VAT-UEK: row statuses against the previous state, grouping of pairs whose identity changed,
// the correction sums, and the previous state read from the declarations of the period.
#include "forms/summary/summary_fixture.h"
#include "forms/vat27/record.h"
#include "forms/vatue/v4.h"

namespace {

using summary::Step;
using summary::SummaryData;
using summary::test::SummaryTest;
using summary::test::wiersz;

struct GrupaKorekty {
    std::string b, j;  // VAT numbers of the two sides
    const char* wb;
    const char* wj;
    int statusB, statusJ;
};

void expectGroups(const summary::Section& s, std::initializer_list<GrupaKorekty> want) {
    ASSERT_EQ(s.pary.records(), want.size());
    std::size_t i = 0;
    for (const auto& w : want) {
        const auto& g = s.pary[i++];
        EXPECT_EQ(g.NipB, w.b) << i;
        EXPECT_EQ(g.NipJ, w.j) << i;
        EXPECT_EQ(g.WartoscB, Decimal::of(w.wb)) << i;
        EXPECT_EQ(g.WartoscJ, Decimal::of(w.wj)) << i;
        EXPECT_EQ(g.StatusWierszaB, w.statusB) << i;
        EXPECT_EQ(g.StatusWierszaJ, w.statusJ) << i;
    }
}

TEST(SummaryCorrection, StatusesOfNewChangedWithdrawnAndUnchanged) {
    SummaryData f(vatue::uek5, 18);
    auto& c = f.sekcja('C');
    // Filed: A 100, B 50, D 20. Now: A 100, B 70, C 30.
    c.poprzedni.add(wiersz("DE", "A", "100.00", 0, 1, 1, 1));
    c.poprzedni.add(wiersz("DE", "B", "50.00", 0, 2, 2, 2));
    c.poprzedni.add(wiersz("DE", "D", "20.00", 0, 4, 4, 4));
    c.wyniki.add(wiersz("DE", "A", "100.00", 0, 1, 1, 1));
    c.wyniki.add(wiersz("DE", "B", "70.00", 0, 2, 2, 2));
    c.wyniki.add(wiersz("DE", "C", "30.00", 0, 3, 3, 3));
    f.ZbudujKorekte(c);
    f.SumujKorekty();
    // Sorted by the is side first: the withdrawn D (blank is side) leads.
    expectGroups(c, {{"D", "", "20", "0", 3, 3},
                     {"A", "A", "100", "100", 5, 5},
                     {"B", "B", "50", "70", 4, 4},
                     {"", "C", "0", "30", 1, 1}});
    // A (unchanged) is not counted.
    EXPECT_EQ(c.jestN, Decimal(100));
    EXPECT_EQ(c.byloN, Decimal(70));
    EXPECT_EQ(c.korektaN, Decimal(30));
    ASSERT_EQ(c.detale.records(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(c.detale[i].Jest, Long(i % 2)) << i;
    // The new contractor's was row keeps its contractor and address, blank texts, status 1.
    const auto& bylo = c.detale[4];  // pass 1: A, B; pass 2: C, then the withdrawn D
    EXPECT_EQ(bylo.Kraj, "");
    EXPECT_EQ(bylo.KntNumer, 3);
    EXPECT_EQ(bylo.CzyscKnt, 1);
}

TEST(SummaryCorrection, ChangedVatNumberJoinsTheGroupOfItsOldNumber) {
    SummaryData f(vatue::uek5, 18);
    auto& c = f.sekcja('C');
    // Contractor 2 filed as B, now B2; contractor 5 still files under B.
    c.poprzedni.add(wiersz("DE", "B", "50.00", 0, 2, 2, 2));
    c.poprzedni.add(wiersz("DE", "B", "10.00", 0, 5, 5, 5));
    c.wyniki.add(wiersz("DE", "B2", "70.00", 0, 2, 2, 2));
    c.wyniki.add(wiersz("DE", "B", "10.00", 0, 5, 5, 5));
    c.wyniki.add(wiersz("FR", "X", "5.00", 0, 7, 7, 7));  // new: a group of its own
    f.ZbudujKorekte(c);
    // The old amount went to the group that has B on its was side; the new number is a group
    // with a blank was side.
    expectGroups(c, {{"B", "B", "60", "10", 5, 5}, {"", "B2", "0", "70", 2, 2}, {"", "X", "0", "5", 1, 1}});
    const auto& d = c.detale;
    ASSERT_EQ(d.records(), 6u);
    // The second group number is set per pair: the next pair's rows name no unrelated group.
    EXPECT_EQ(d[4].KntNumer, 7);
    EXPECT_EQ(d[4].IdGrupa2, 0);
    EXPECT_EQ(d[5].IdGrupa2, 0);
    // Contractor 5 (pass 1) first, then contractor 2 listed under both groups.
    EXPECT_EQ(d[2].KntNumer, 2);
    EXPECT_EQ(d[2].IdGrupa1, 2);
    EXPECT_EQ(d[2].IdGrupa2, 1);
    // Without such a group the pair is a group of its own, old number was, new number is.
    SummaryData g(vatue::uek5, 18);
    auto& gc = g.sekcja('C');
    gc.poprzedni.add(wiersz("DE", "B", "50.00", 0, 2, 2, 2));
    gc.wyniki.add(wiersz("DE", "B2", "70.00", 0, 2, 2, 2));
    g.ZbudujKorekte(gc);
    expectGroups(gc, {{"B", "B2", "50", "70", 2, 2}});
    EXPECT_EQ(gc.detale[0].IdGrupa2, 0);
}

TEST(SummaryCorrection, WithdrawnByAnEarlierCorrectionIsNotRepeatedAndRoundingBySide) {
    SummaryData f(vatue::uek5, 18);
    f.NieZaokraglaj = 0;
    f.NieZaokraglajBylo = 1;
    auto& e = f.sekcja('E');
    e.poprzedni.add(wiersz("", "", "0", 0, 9, 9, 9));  // withdrawn earlier
    e.poprzedni.add(wiersz("AT", "U1", "10.40", 1, 3, 3, 3));
    e.wyniki.add(wiersz("AT", "U1", "12.60", 1, 3, 3, 3));
    f.ZbudujKorekte(e);
    f.SumujKorekty();
    expectGroups(e, {{"U1", "U1", "10.40", "13", 4, 4}});
    // Services are summed without the triangular split.
    EXPECT_EQ(e.jestN, Decimal(13));
    EXPECT_EQ(e.byloN, Decimal::of("10.40"));
    EXPECT_EQ(e.korektaT, Decimal(0));
}

class SummaryPrevious : public SummaryTest {
protected:
    // A stored declaration with section C rows (item, VAT number, amount, contractor).
    struct Row {
        Short item;
        const char* nip;
        const char* amount;
        Long knt;
    };
    Long stored(Short gidTyp, Short kind, int status, Long numer, std::initializer_list<Row> rows, Short wersja = 7,
                int rok = 2022, int miesiac = 3) {
        const Long id = naglowek(gidTyp, kind, rok, miesiac, status, wersja, numer);
        for (const auto& r : rows)
            host::db::execParams(
                "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
                "POE_Opis, POE_KwotaL, POE_KntNumer, POE_KNAIdGrupy) VALUES (?, 1, ?, ?, ?, 'DE', ?, ?, ?, ?)",
                {std::int64_t(gidTyp), std::int64_t(id), std::int64_t(r.item), std::int64_t(r.item), std::string(r.nip),
                 *Decimal::parse(r.amount), std::int64_t(r.knt), std::int64_t(r.knt)});
        return id;
    }
};

TEST_F(SummaryPrevious, LaterCorrectionWinsAndWasRowsOfCorrectionsAreNotUsed) {
    stored(7686, 17, 1, 1, {{1001, "A", "100", 1}, {1002, "B", "50", 2}});
    stored(7689, 18, 1, 1, {{1001, "A", "100", 1}, {1002, "A", "80", 1}});
    stored(7689, 18, 2, 2, {{1001, "A", "80", 1}, {1002, "A", "60", 1}, {1003, "Z", "999", 9}, {1004, "", "0", 9}});
    stored(7686, 17, 0, 2, {{1001, "Q", "5", 4}});  // in the buffer: not previous state
    auto f = nowa(vatue::uek5, 2022, 3);
    ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
    EXPECT_TRUE(f->Znaleziono);
    const auto& p = f->sekcja('C').poprzedni;
    ASSERT_EQ(p.records(), 3u);
    EXPECT_EQ(p[0].Nip, "A");
    EXPECT_EQ(p[0].Wartosc, Decimal(60));
    EXPECT_EQ(p[1].Nip, "B");
    EXPECT_EQ(p[2].KntNumer, 9);
    EXPECT_EQ(p[2].Nip, "");  // withdrawn by the second correction
}

// The previous state counts the record's versions in both passes: the found flag and the rows
// read. A version-5 summary of the month is no state of a version-7 correction, nor of a
// VAT-UEK (4), which counts version 6 only (a version-7 summary refuses it before, see the header).
TEST_F(SummaryPrevious, VersionsOfTheRecordInBothPasses) {
    struct Case {
        const summary::SummaryVersion* v;
        std::vector<Short> wersje;        // accepted VAT-UE of the month, one row each
        std::vector<std::string> stan;    // VAT numbers of the previous state
    };
    const Case cases[] = {
        {&vatue::uek5, {5, 6, 7}, {"B", "C"}},
        {&vatue::uek4, {5, 6}, {"B"}},
        {&vatue::uek4, {5}, {}},  // nothing to correct: 8331
    };
    for (const auto& k : cases) {
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Rok = 2022");
        static constexpr const char* nip[] = {"A", "B", "C"};
        for (std::size_t i = 0; i < k.wersje.size(); ++i) {
            const Short w = k.wersje[i];
            stored(7686, 17, 1, Long(i + 1), {{1001, nip[w - 5], "10", Long(w)}}, w);
        }
        auto f = nowa(*k.v, 2022, 3);
        host::svc::clearShownMessages();
        const Step s = f->ZnajdzPoprzedniaDeklaracje();
        EXPECT_EQ(s, k.stan.empty() ? Step::Refused : Step::GoOn);
        EXPECT_EQ(pokazano(8331) != nullptr, k.stan.empty());
        std::vector<std::string> stan;
        for (const auto& r : f->sekcja('C').poprzedni) stan.push_back(r.Nip);
        EXPECT_EQ(stan, k.stan) << k.v->period.minWersja << ".." << k.v->period.maxWersja;
    }
}

// A quarterly correction reads the quarterly summary and corrections of its quarter, a monthly
// one those of its month, whatever the other periodicity holds under the same period number.
TEST_F(SummaryPrevious, KindsOfThePreviousStateFollowTheFormsKind) {
    stored(7686, 11, 1, 1, {{1001, "Q", "10", 1}}, 7, 2022, 1);
    stored(7689, 14, 1, 1, {{1001, "Q", "10", 1}, {1002, "Q", "15", 1}}, 7, 2022, 1);
    stored(7686, 17, 1, 1, {{1001, "M", "20", 2}}, 7, 2022, 1);
    struct Case {
        Short kind;
        const char* nip;
        const char* amount;
    };
    for (const Case& k : {Case{14, "Q", "15"}, Case{18, "M", "20"}}) {
        auto f = nowa(vatue::uek5, 2022, 1, k.kind);
        ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn) << k.kind;
        const auto& p = f->sekcja('C').poprzedni;
        ASSERT_EQ(p.records(), 1u) << k.kind;
        EXPECT_EQ(p[0].Nip, k.nip);
        EXPECT_EQ(p[0].Wartosc, Decimal::of(k.amount));
    }
}

// The corrections that refuse a move back to "Bufor": the record's versions, or those of the
// version the form works in.
TEST(SummaryLaterCorrections, VersionsOfTheRecordOrOfTheWorkingVersion) {
    summary::SummaryVersion roboczej = vatue::uek5;
    roboczej.checks.laterOfWorkingVersion = true;
    SummaryData v5(vatue::uek5, 18), v4(vatue::uek4, 18), w(roboczej, 18);
    w.Wersja = 3;
    EXPECT_EQ(v5.wersjePozniejszychKorekt(), (std::pair<Short, Short>{7, 7}));
    EXPECT_EQ(v4.wersjePozniejszychKorekt(), (std::pair<Short, Short>{6, 7}));
    EXPECT_EQ(w.wersjePozniejszychKorekt(), (std::pair<Short, Short>{3, 3}));
}

TEST_F(SummaryPrevious, NoAcceptedVatUeRefusesAndChangesNothing) {
    struct Case {
        Short kind;
        std::vector<int> statuses;  // VAT-UE declarations of the month
        Short wersja;
        const char* text;
    };
    const Case cases[] = {{18, {0, 3}, 7, "miesiącu 2022/03"}, {18, {1}, 5, "miesiącu 2022/03"},
                          {14, {}, 7, "kwartale 2022/3"}};
    for (const auto& k : cases) {
        for (int s : k.statuses) stored(7686, 17, s, 1, {{1001, "A", "1", 1}}, k.wersja);
        auto f = nowa(vatue::uek5, 2022, 3, k.kind);
        f->sekcja('C').pary.add(summary::QTParyNIP{});
        host::svc::clearShownMessages();
        EXPECT_EQ(f->ObliczFormularz(), Step::Refused);
        EXPECT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::Refused);
        const auto* m = pokazano(8331);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->texts[0], k.text);
        EXPECT_EQ(m->text, std::string("Nie znaleziono zaakceptowanej deklaracji VAT-UE w ") + k.text +
                               ". Korekta nie może zostać wyliczona.");
        EXPECT_EQ(f->sekcja('C').pary.records(), 1u);
        // Nor can the correction be saved.
        EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
        host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_Rok = 2022");
    }
}

// The message names the form in hand: a VAT-27K correction finds no accepted VAT-27, not VAT-UE.
TEST_F(SummaryPrevious, NoBaseMessageNamesTheFormCorrected) {
    struct Case {
        const summary::SummaryVersion* v;
        Short rok, okres;
        const char* text;
    };
    const Case cases[] = {
        {&vatue::uek5, 2022, 3, "Nie znaleziono zaakceptowanej deklaracji VAT-UE w miesiącu 2022/03."},
        {&vat27::k1, 2015, 3, "Nie znaleziono zaakceptowanej deklaracji VAT-27 w "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        auto f = nowa(*k.v, k.rok, k.okres);
        host::svc::clearShownMessages();
        EXPECT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::Refused);
        const auto* m = pokazano(8331);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->text.rfind(k.text, 0), 0u) << m->text;
    }
}

}  // namespace
