// The header of a summary declaration: numbers under the write lock, the search for the
// declaration of a period, the provisional header and the one-live-declaration check.
#include "forms/summary/summary_fixture.h"
#include "forms/summary/header.h"
#include "forms/vat27/record.h"
#include "forms/vatue/v1.h"
#include "forms/vatue/v3.h"
#include "forms/vatue/v3b.h"
#include "forms/vatue/v4.h"
#include "forms/summary/two_connections.h"

namespace {

using summary::Step;
using summary::SummaryData;
using summary::test::numeryZDwochPolaczen;
using summary::test::SummaryTest;

class SummaryHeader : public SummaryTest {
protected:
    static long naglowkow(const char* where) { return ile(std::string("SELECT COUNT(*) FROM HYK.PodNag WHERE ") + where); }
};

TEST_F(SummaryHeader, ProvisionalHeaderNumbersAndCancel) {
    naglowek(7686, 17, 2022, 3, 3, 7, 4);  // cancelled, still counts for the numbering
    auto f = nowa(vatue::ue5, 2022, 3);
    const auto& p = host::db::buf<PodNag>();
    EXPECT_EQ(p.Numer, 5);
    EXPECT_EQ(p.GIDTyp, 7686);
    EXPECT_EQ(p.TypPodatku, 17);
    EXPECT_EQ(p.Wersja, 7);
    EXPECT_EQ(p.Kwartal, 3);
    EXPECT_EQ(p.OpeWprNumer, host::Grupa_konfiguracji().OperatorNumer);
    EXPECT_EQ(f->NaglowekTymczasowy, p.GIDNumer);
    EXPECT_EQ(f->Nip, "525-249-86-34");  // the company's data
    EXPECT_NE(p.USNumer, 0);
    // Leaving without a save removes the header with all it owns.
    host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp) VALUES (7686, 1, ?, 16001)",
                         {std::int64_t(p.GIDNumer)});
    const Long id = p.GIDNumer;
    EXPECT_EQ(f->UsunNaglowek(), Step::GoOn);
    EXPECT_EQ(naglowkow(("PON_GIDNumer = " + std::to_string(id)).c_str()), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 0);
    EXPECT_EQ(f->NaglowekTymczasowy, 0);
}

TEST_F(SummaryHeader, TwoConnectionsNeverShareANumber) {
    const auto rozne = numeryZDwochPolaczen([] {
        SummaryData f(vatue::ue5, 17);
        host::db::CLEAR<PodNag>();
        f.Rok = 2022;
        f.Okres = 5;
        EXPECT_EQ(f.UtworzNaglowek(), Step::GoOn);
        return host::db::buf<PodNag>().Numer;
    });
    EXPECT_EQ(rozne.size(), 10u);
    EXPECT_EQ(*rozne.begin(), 1);
    EXPECT_EQ(*rozne.rbegin(), 10);
}

TEST_F(SummaryHeader, PeriodSearchTakesOverOrRefuses) {
    // An accepted VAT-UE of the month, same kind and version: loaded for change.
    const Long przyjeta = naglowek(7686, 17, 2022, 3, 1);
    auto f = nowa(vatue::ue5, 2022, 3);
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, przyjeta);
    EXPECT_EQ(f->Zadanie, 2);
    EXPECT_EQ(naglowkow("PON_Rok = 2022"), 1);
    // A live quarterly VAT-UE of the month's quarter: 8450 with the quarter and its version.
    naglowek(7686, 11, 2022, 2, 0, 6);
    SummaryData g(vatue::ue5, 17);
    EXPECT_EQ(otworzNowa(g, 2022, 5), Step::Leave);
    const auto* m = pokazano(8450);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->texts[0], "kwartale 02 2022");
    EXPECT_EQ(m->texts[1], "6");
    EXPECT_EQ(naglowkow("PON_Rok = 2022 AND PON_Miesiac = 5"), 0);
}

TEST_F(SummaryHeader, CorrectionsByKindAndTheirPeriodCheck) {
    naglowek(7686, 17, 2022, 3, 1);  // the VAT-UE they correct
    const Long pierwsza = naglowek(7689, 18, 2022, 3, 0);
    auto f = nowa(vatue::uek5, 2022, 3);
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, pierwsza);  // still in the buffer: taken over
    ustawStatus(pierwsza, 1);
    auto g = nowa(vatue::uek5, 2022, 3);
    EXPECT_NE(host::db::buf<PodNag>().GIDNumer, pierwsza);
    EXPECT_EQ(host::db::buf<PodNag>().Numer, 2);
    EXPECT_EQ(g->ZapiszFormularz(), Step::GoOn);  // several kind-18 corrections may live together
    // A live quarterly correction of the month's quarter refuses the monthly one, named; one of
    // another form version says so (8450).
    const Long kwartalna = naglowek(7689, 14, 2022, 1, 0);
    EXPECT_EQ(g->ZapiszFormularz(), Step::Refused);
    const auto* m = pokazano(2861);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->texts[0], "W kwartale 2022/1 zapisano już deklarację VAT-UEK (numer 1, status \"Bufor\"). Drugiej "
                           "deklaracji za ten okres nie można zapisać.");
    host::db::execParams("UPDATE HYK.PodNag SET PON_Wersja = 6 WHERE PON_GIDNumer = ?", {std::int64_t(kwartalna)});
    host::svc::clearShownMessages();
    EXPECT_EQ(g->ZapiszFormularz(), Step::Refused);
    EXPECT_NE(pokazano(8450), nullptr);
}

// The period search run again for a new correction (the period typed back to the one it has) does
// not take over the header this window made: the declaration stays an insert, and leaving it
// removes every header it made.
TEST_F(SummaryHeader, APeriodSearchAgainLeavesTheWindowsOwnHeaderAnInsert) {
    naglowek(7686, 17, 2022, 3, 1);  // the VAT-UE it corrects
    for (const summary::SummaryVersion* v : {&vatue::uek5, &vatue::uek3b}) {
        SCOPED_TRACE(v->id.title);
        auto f = nowa(*v, 2022, 3, v->id.monthlyKind);
        ASSERT_NE(f->NaglowekTymczasowy, 0);
        EXPECT_EQ(f->WczytajFormularz(), Step::GoOn);
        EXPECT_EQ(f->Zadanie, 1);
        EXPECT_TRUE(f->NowaDeklaracja);
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, f->NaglowekTymczasowy);
        EXPECT_EQ(f->UsunNaglowek(), Step::GoOn);
        EXPECT_EQ(naglowkow("PON_GIDTyp = 7689"), 0);
    }
}

// VAT-UEK (4) refuses a new correction of a period that a summary or correction of version 7
// serves (8450, the header removed); only those two types count (a VAT-7K of version 7 does not),
// and not when cancelled. VAT-UEK (5) has no such check.
TEST_F(SummaryHeader, NewCorrectionRefusedWhereANewerSummaryServesThePeriod) {
    const summary::SummaryVersion& starsza = vatue::uek4;
    struct Case {
        const summary::SummaryVersion* v;
        Short gidTyp, kind, wersja;
        int status;
        bool refused;
    };
    const Case cases[] = {
        {&starsza, 7686, 17, 7, 1, true},
        {&starsza, 7689, 18, 7, 0, true},
        {&starsza, 7686, 17, 7, 3, false},
        {&starsza, 7696, 15, 7, 1, false},  // a quarterly VAT-7K of version 7
        {&starsza, 7686, 17, 6, 1, false},
        {&vatue::uek5, 7686, 17, 8, 1, false},
    };
    for (const auto& k : cases) {
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Rok = 2022");
        naglowek(k.gidTyp, k.kind, 2022, 3, k.status, k.wersja);
        host::svc::clearShownMessages();
        SummaryData f(*k.v, 18);
        EXPECT_EQ(otworzNowa(f, 2022, 3), k.refused ? Step::Leave : Step::GoOn) << k.gidTyp << "/" << k.wersja;
        const std::string wlasne = "PON_GIDTyp = 7689 AND PON_Wersja = " + std::to_string(k.v->id.ponWersja);
        EXPECT_EQ(naglowkow(wlasne.c_str()), k.refused ? 0 : 1);
        const auto* m = pokazano(8450);
        ASSERT_EQ(m != nullptr, k.refused);
        if (m) {
            EXPECT_EQ(m->texts[0], "kwartale 03 2022");
            EXPECT_EQ(m->texts[1], "6");
        }
    }
}

TEST_F(SummaryHeader, NewDeclarationYearIsLiftedStoredOneKeepsItsYear) {
    auto f = nowa(vatue::ue5, 2016, 5);
    EXPECT_EQ(host::db::buf<PodNag>().Rok, 2017);
    const Long stara = naglowek(7686, 17, 2016, 6, 1);
    auto g = otworz(vatue::ue5, stara);
    EXPECT_EQ(host::db::buf<PodNag>().Rok, 2016);
    // Kept, it is not saved again: the form's file begins with 2020.
    host::svc::clearShownMessages();
    EXPECT_EQ(g->ZapiszFormularz(), Step::Refused);
    ASSERT_NE(pokazano(2862), nullptr);
    EXPECT_EQ(pokazano(2862)->texts[0],
              "Informacja VAT-UE (5) obejmuje okresy od 2020 roku: deklaracji za 2016 rok nie można zapisać.");
    EXPECT_EQ(ile("SELECT PON_Rok FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(stara)), 2016);
}

// The new-period proposal by record: the period being filed, the month before today (December of
// the year before in January); its quarter for a quarterly kind of a form that serves quarters; the
// VAT-27 forms and VAT-27K (1) never before July 2015 (the third quarter); a form whose years are
// over, its last period.
TEST_F(SummaryHeader, NewPeriodProposalByRecordAndKind) {
    struct {
        const summary::SummaryVersion* v;
        Long dzis;
        bool kwartalna;
        Short rok, okres;
    } tab[] = {
        {&vatue::ue5, host::dayNumber(2014, 5, 3), true, 2014, 4},  // a monthly form proposes the month for either kind
        {&vatue::ue5, host::dayNumber(2027, 1, 3), false, 2026, 12},
        {&vatue::ue3b, host::dayNumber(2016, 5, 3), true, 2016, 2},
        {&vatue::ue3b, host::dayNumber(2016, 5, 3), false, 2016, 4},
        {&vatue::ue3b, host::dayNumber(2016, 7, 1), true, 2016, 2},  // June's quarter, not July's
        {&vatue::ue3b, host::dayNumber(2027, 1, 3), true, 2016, 4},  // past its years: its last quarter
        {&vat27::v2, host::dayNumber(2014, 11, 3), false, 2015, 7},
        {&vat27::v1, host::dayNumber(2015, 2, 3), true, 2015, 3},
        {&vat27::v1, host::dayNumber(2015, 11, 3), true, 2015, 4},
        {&vat27::v1, host::dayNumber(2015, 11, 3), false, 2015, 10},
        {&vat27::k1, host::dayNumber(2014, 11, 3), true, 2015, 3},
        {&vat27::k1, host::dayNumber(2015, 3, 3), false, 2015, 7},
        {&vat27::k1, host::dayNumber(2016, 1, 3), false, 2015, 12},  // December of the floor's year
        {&vat27::k1, host::dayNumber(2016, 2, 3), false, 2016, 1},
    };
    for (const auto& c : tab) {
        host::setToday(c.dzis);
        Short rok = 0, okres = 0;
        summary::proponowanyOkres(*c.v, c.kwartalna, rok, okres);
        EXPECT_EQ(rok, c.rok) << c.v->id.exportName << " " << c.dzis;
        EXPECT_EQ(okres, c.okres) << c.v->id.exportName << " " << c.dzis;
    }
}

}  // namespace

namespace {

TEST_F(SummaryHeader, PersonsNameIsSplitAndTrimmed) {
    // At the first comma (both parts trimmed), or where the record says so at the first blank.
    struct Case {
        const summary::SummaryVersion* v;
        const char* nazwa;
        const char* nazwisko;
        const char* imie;
    };
    const Case cases[] = {{&vatue::ue5, "Abc, Def", "Abc", "Def"},
                          {&vatue::ue5, "Abc, Def, Ghi", "Abc", "Def"},
                          {&vatue::ue5, "Abc Xyz ,  Def ", "Abc Xyz", "Def"},
                          {&vatue::ue5, "Kowalski", "Kowalski", ""},
                          {&vatue::ue1, "Kowalski Jan Maria", "Kowalski", "Jan Maria"},
                          {&vatue::ue1, "Kowal, Jan", "Kowal,", "Jan"},
                          {&vatue::ue1, "Kowalski", "", "Kowalski"},
                          {&vatue::ue3, "Kowalski Jan", "", "Kowalski Jan"},
                          {&vatue::ue3, "Kowal,Jan", "Kowal", "Jan"}};
    for (const auto& k : cases) {
        host::db::execParams("UPDATE HYK.Firma SET FRM_Nazwa = ?, FRM_RodzajPodatnika = 2 WHERE FRM_DataArc = 0",
                             {std::string(k.nazwa)});
        SummaryData f(*k.v, k.v->id.monthlyKind);
        host::db::CLEAR<PodNag>();
        ASSERT_EQ(f.WczytajOddzialyFirmy(), Step::GoOn);
        EXPECT_EQ(f.Nazwisko, k.nazwisko) << k.nazwa;
        EXPECT_EQ(f.Imie, k.imie) << k.nazwa;
        EXPECT_EQ(f.NazwaPelna, "");
        EXPECT_EQ(f.RodzajPodatnika, 2);
    }
}

}  // namespace
