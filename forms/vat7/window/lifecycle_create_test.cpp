// The life cycle that creates the header of a new declaration when the window opens, on a test
// record of the L7 layout in a modern window: the period's first declaration decides what the
// window edits, a new one takes the starting values of the latest declaration before its period,
// the computation runs only on request, and a header the window inserted goes when it is not kept.
#include <string>
#include <vector>

#include "forms/vat7/engine/legacy.h"
#include "forms/vat7/engine/older_records_fixture.h"
#include "forms/vat7/gen/l6.h"
#include "forms/vat7/window/lifecycle_legacy_test.h"

namespace {
namespace create_on_open {

using host::db::buf;
using host::ui::Window;
using vat7::FormVersion;
using vat7::Vat7Form;
namespace legacy = vat7::legacy;

constexpr legacy::Szablon6 SzablonTworzacego{.flagaZPol = true, .ciecie31do38 = true, .wiersz2a = true, .wniosek121 = true};

// VAT-7 (12) moved onto L7 with the legacy policies, hooks and life cycle (PON_Wersja 8).
constexpr FormVersion rekordTworzacy(vat7::LifeCycle cykl, vat7::Validity waznosc, vat7::PredecessorRule regula) {
    FormVersion v = vat7::test::rekordNaG9(vat7::RoundingPolicy::T);
    v.generation = &vat7::L7;
    v.id.ponWersja = 8;
    v.policies.ratio = vat7::RatioRule::SixMonths;
    v.policies.predecessor = regula;
    v.policies.lifeCycle = cykl;
    v.policies.validity = waznosc;
    v.policies.activityFlags = vat7::L7.activityDigits == 6 ? vat7::ActivityFlags::Six : vat7::ActivityFlags::FivePlain;
    v.hooks.afterCompute = &legacy::inneStawki6<SzablonTworzacego>;
    v.hooks.recalculation = &legacy::przelicz6<SzablonTworzacego>;
    v.features.receipt = vat7::ReceiptMode::None;
    v.features.eSending = false;
    v.features.recalculateOnLoad = false;
    return v;
}
constexpr FormVersion Tworzacy =
    rekordTworzacy(vat7::LifeCycle::CreateOnOpen, vat7::Validity::FirstDeclarationDecides, vat7::PredecessorRule::L6);
// The life cycle needs the period's first declaration to decide and the legacy module's predecessor
// (the starting values); the modern life cycle never lets the first declaration decide.
static_assert(vat7::engineSupports(Tworzacy));
static_assert(!vat7::engineSupports(
    rekordTworzacy(vat7::LifeCycle::CreateOnOpen, vat7::Validity::None, vat7::PredecessorRule::L6)));
static_assert(!vat7::engineSupports(
    rekordTworzacy(vat7::LifeCycle::CreateOnOpen, vat7::Validity::FirstDeclarationDecides, vat7::PredecessorRule::MonthlyOnly)));
static_assert(!vat7::engineSupports(
    rekordTworzacy(vat7::LifeCycle::Modern, vat7::Validity::FirstDeclarationDecides, vat7::PredecessorRule::L6)));

class Vat7CreateOnOpen : public vat7::test::StarszaFormaTest {
protected:
    void SetUp() override {
        StarszaFormaTest::SetUp();
        host::setToday(host::dayNumber(2004, 4, 12));
        host::db::execRaw("DELETE FROM HYK.PodNag");
    }
    void TearDown() override {
        host::svc::scriptedAnswers().clear();
        StarszaFormaTest::TearDown();
    }
    static long naglowki(Short r, Short m) {
        return ile("SELECT count(*) FROM HYK.PodNag WHERE PON_Rok = " + std::to_string(r) + " AND PON_Miesiac = " +
                   std::to_string(m));
    }
    // The form of the test record for 03/2004 with the request; the buffer as the dispatcher leaves it
    // (cleared for an insert, and for a change after an old form found nothing of the period).
    Short uruchomNowa(Long zadanie, const std::function<void(Vat7Form&, host::test::UiScript&)>& kroki) {
        host::db::CLEAR<PodNag>();
        rok = 2004;
        miesiac = 3;
        host::GLOBALREQUEST() = zadanie;
        Vat7Form forma{Tworzacy, rok, miesiac};
        host::test::UiScript s;
        s.in(std::string(Tworzacy.id.procedureName));
        kroki(forma, s);
        const Short wynik = forma.run();
        EXPECT_EQ(s.pending(), 0u);
        return wynik;
    }
};

// After an old form found no declaration of the period the dispatcher opens this one for a change
// with an empty header: it runs as the period's new declaration. Its header is inserted and
// numbered at opening, box 29 carries the previous month's 99 read-only, and the other values start
// as the latest declaration before the period left them (not the company's latest of any period).
TEST_F(Vat7CreateOnOpen, NoDeclarationOpensVersion7AsInsert) {
    (void)naglowek(2004, 2, 8, 0, {{70, "100"}, {99, "500"}, {117, "40"}});
    (void)naglowek(2004, 5, 8, 0, {{117, "999"}});
    const Short wynik = uruchomNowa(host::request::Change, [&](Vat7Form& f, host::test::UiScript& s) {
        s.check([&](Window&) {
             EXPECT_EQ(f.zadanie, host::request::Insert);
             EXPECT_EQ(naglowki(2004, 3), 1);
             const auto& p = buf<PodNag>();
             EXPECT_EQ(std::make_tuple(p.Wersja, p.Numer, p.TypPodatku), std::make_tuple(Short(8), Long(1), Short(1)));
             EXPECT_EQ(f.d.Liczba[29], Decimal(500));
             EXPECT_TRUE(f.d.Pole29Zablokowane);
             EXPECT_EQ(f.d.Liczba[117], Decimal(40));
         }).press("?Cli_Zapisz");
    });
    EXPECT_EQ(wynik, 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    ASSERT_EQ(naglowki(2004, 3), 1);
    const Long id = Long(ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_Rok = 2004 AND PON_Miesiac = 3"));
    EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 8);
    const auto e = elementy(id);
    EXPECT_EQ(e.at(29).second, "500.00");
    EXPECT_EQ(e.at(117).second, "40.00");
}

// The period set-up at opening and after the month is changed from 03 to 04: the first declaration
// of the period that is not cancelled decides. Of this version it is edited and the window's own
// header goes; of another version the window closes with that version for the dispatcher, the
// declaration in the buffer and the own header gone; with none the own header is the period's.
TEST_F(Vat7CreateOnOpen, PeriodSetUpTakesThePeriodsFirstDeclaration) {
    struct Przypadek {
        const char* nazwa;
        bool poZmianie;     // after the month is changed, else at opening
        Short wersja;       // PON_Wersja of the period's declaration
        Byte status;
        Short wynik;
        bool edytowana;     // the window edits the stored declaration
    };
    const Przypadek Przypadki[] = {
        {"opening: this version", false, 8, 0, 0, true},
        {"opening: another version", false, 9, 0, 9, false},
        {"opening: cancelled", false, 9, 3, 0, false},
        {"change: this version", true, 8, 0, 0, true},
        {"change: another version", true, 9, 0, 9, false},
        {"change: cancelled", true, 9, 3, 0, false},
    };
    for (const auto& c : Przypadki) {
        SCOPED_TRACE(c.nazwa);
        host::db::execRaw("DELETE FROM HYK.PodNag");
        const Short mc = c.poZmianie ? 4 : 3;
        const Long id = naglowek(2004, mc, c.wersja, c.status, {{117, "70"}});
        host::svc::pushAnswer(host::ButtonNo, 1213);
        const Short wynik = uruchomNowa(host::request::Insert, [&](Vat7Form& f, host::test::UiScript& s) {
            if (c.poZmianie) s.type("?PON:Miesiac", "4");
            if (c.wynik != 0) return;
            s.check([&](Window&) {
                 EXPECT_EQ(f.zadanie, c.edytowana ? host::request::Change : host::request::Insert);
                 EXPECT_EQ(buf<PodNag>().GIDNumer == id, c.edytowana);
                 EXPECT_EQ(f.d.Liczba[117], Decimal(c.edytowana ? 70 : 0));
                 EXPECT_EQ(buf<PodNag>().Miesiac, mc);
                 EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodNag"), c.edytowana ? 1 : 2);
             }).close();
        });
        EXPECT_EQ(wynik, c.wynik);
        if (c.wynik != 0) {
            EXPECT_EQ(buf<PodNag>().GIDNumer, id);
        }
        // Only the stored declaration is left: the window's own header went with the set-up or the cancel.
        EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodNag"), 1);
        EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 1);
        host::svc::scriptedAnswers().clear();
    }
}

// Cancelling a new declaration that was never saved deletes its header and answers "cancelled".
TEST_F(Vat7CreateOnOpen, CancelDeletesTheNeverSavedHeader) {
    const Short wynik = uruchomNowa(host::request::Insert, [&](Vat7Form&, host::test::UiScript& s) {
        s.check([&](Window&) { EXPECT_EQ(naglowki(2004, 3), 1); }).press("?Cli_Anuluj");
    });
    EXPECT_EQ(wynik, 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodNag"), 0);
}

// A header that cannot be inserted is said (message 25) and the form answers 0, not the message's
// number: the dispatcher would take that for a version to open.
TEST_F(Vat7CreateOnOpen, InsertFailureIsToldAndAnswers0) {
    host::db::execRaw("CREATE TEMP TRIGGER bez_naglowkow BEFORE INSERT ON HYK.PodNag BEGIN SELECT RAISE(ABORT, 'zablokowane'); END");
    host::svc::pushAnswer(host::ButtonCancel, 25);
    const Short wynik = uruchomNowa(host::request::Insert, [](Vat7Form&, host::test::UiScript&) {});
    host::db::execRaw("DROP TRIGGER bez_naglowkow");
    EXPECT_EQ(wynik, 0);
    EXPECT_TRUE(pokazano(25));
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodNag"), 0);
}

// Opening never computes; "Przelicz deklarację" and F5 do, and after a computation the period can
// no longer be changed.
TEST_F(Vat7CreateOnOpen, ComputesOnlyOnRequestAndThenKeepsThePeriod) {
    int obliczenia = 0;
    const std::vector<vat7::test::LiniaRejestru> linie = {{0, 1, 22, "1000.00", "220.00"}};
    auto rejestr = vat7::test::obliczZLinii(linie, [&](Short, Byte, Byte, Byte) -> Short {
        ++obliczenia;
        return 0;
    });
    host::svc::pushAnswer(host::ButtonNo, 1213);
    (void)uruchomNowa(host::request::Insert, [&](Vat7Form& f, host::test::UiScript& s) {
        s.check([&](Window& w) {
             EXPECT_EQ(obliczenia, 0);
             EXPECT_TRUE(w.enabled("?PON:Miesiac"));
         })
            .press("?PrzeliczButton")
            .check([&](Window& w) {
                EXPECT_EQ(obliczenia, 1);
                EXPECT_EQ(f.d.Liczba[66], Decimal(220));
                EXPECT_FALSE(w.enabled("?PON:Miesiac"));
                EXPECT_FALSE(w.enabled("?PON:Rok"));
            })
            .key("?Cli_Zapisz", "F5")
            .check([&](Window&) { EXPECT_EQ(obliczenia, 2); })
            .close();
    });
}

}  // namespace create_on_open
}  // namespace
