#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "host/db/sql.h"
#include "host/rt/text.h"

using namespace host;
using namespace silnik::test;

namespace {

DefPodElem definiowalne(Long id, Long lp, const char* wyrazenieUzytkownika) {
    auto e = pole(id, lp, 10 + id, TypLiczba, "pole", wyrazenieUzytkownika);
    e.Definiowalne = 1;
    return e;
}

std::string wyrazenieUzytkownika(Long dpn, Long id) {
    std::string w;
    db::EXECSQL_STRING("SELECT DPE_Wyrazenie FROM HYK.DefPodElem WHERE DPE_DPNID=" + std::to_string(dpn) +
                           " AND DPE_ID=" + std::to_string(id),
                       w);
    return w;
}

}  // namespace

TEST_F(SilnikTest, FormulasComeFromTheHighestEarlierVersionSharingAField) {
    dodajDefinicje(naglowek("KOPIA", 1), {definiowalne(1, 1, "p9 * 1"), definiowalne(2, 2, "p9 * 2"), definiowalne(3, 3, "125")});
    dodajDefinicje(naglowek("KOPIA", 2), {definiowalne(1, 1, "p9 * 10"), pole(2, 2, 12, TypLiczba, "stale", "p9 * 20")});
    auto niedefiniowalne = pole(4, 4, 14, TypLiczba, "stale", "7");
    Long v3 = dodajDefinicje(naglowek("KOPIA", 3), {definiowalne(1, 1, ""), definiowalne(2, 2, "wlasne"),
                                                     definiowalne(3, 3, "moje"), niedefiniowalne});
    Queue<QTDEFINICJADEKLARACJI> q;
    SilnikDeklaracjiClass s;
    ASSERT_EQ(s.Init(v3, 0, 0, q), 1);
    svc::pushAnswer(ButtonYes, 8528);
    svc::clearShownMessages();
    EXPECT_EQ(s.KopiujWyrazenia(), 0);
    EXPECT_TRUE(pokazano(8527));
    EXPECT_EQ(wyrazenieUzytkownika(v3, 1), "p9 * 10");   // from version 2, the highest sharing a definable field
    EXPECT_EQ(wyrazenieUzytkownika(v3, 2), "wlasne");    // version 2 has it, but not definable
    EXPECT_EQ(wyrazenieUzytkownika(v3, 3), "moje");      // only version 1 has it
    EXPECT_EQ(wyrazenieUzytkownika(v3, 4), "7");

    // Declined: nothing changes and the answer is 1.
    svc::pushAnswer(ButtonNo, 8528);
    EXPECT_EQ(s.KopiujWyrazenia(), 1);

    // A numeric source formula is not copied; a definition without earlier versions changes nothing.
    Long w1 = dodajDefinicje(naglowek("LICZBA", 1), {definiowalne(1, 1, "1e5"), definiowalne(2, 2, "p1+1")});
    Long w2 = dodajDefinicje(naglowek("LICZBA", 2), {definiowalne(1, 1, "stare"), definiowalne(2, 2, "stare")});
    ASSERT_EQ(s.Init(w2, 0, 0, q), 1);
    svc::pushAnswer(ButtonYes, 8528);
    EXPECT_EQ(s.KopiujWyrazenia(), 0);
    EXPECT_EQ(wyrazenieUzytkownika(w2, 1), "stare");
    EXPECT_EQ(wyrazenieUzytkownika(w2, 2), "p1+1");
    ASSERT_EQ(s.Init(w1, 0, 0, q), 1);
    svc::pushAnswer(ButtonYes, 8528);
    EXPECT_EQ(s.KopiujWyrazenia(), 0);
    EXPECT_EQ(wyrazenieUzytkownika(w1, 1), "1e5");
}

TEST_F(SilnikTest, IsNumericFollowsTheHostDatabase) {
    struct Case { const char* text; int expected; };
    const Case cases[] = {{"1e5", 1}, {"$", 1}, {".", 1}, {"+", 1}, {"1,000.5", 1}, {" 12 ", 1}, {"1d2", 1},
                          {"", 0},    {" ", 0}, {"e5", 0}, {"1e", 0}, {"abc", 0},    {"p1+1", 0}, {"12a", 0}};
    for (auto& c : cases) {
        Long v = -1;
        db::EXECSQL_LONG(std::string("SELECT ISNUMERIC(") + VTQUOTE(c.text) + ")", v);
        EXPECT_EQ(v, c.expected) << c.text;
    }
}

TEST_F(SilnikTest, ComputationOrderPutsEndFieldsLast) {
    auto koniec = pole(1, 1, 10, TypLiczba, "koniec", "1", 4);
    koniec.Rozmiar = 2;
    auto koniec2 = pole(2, 2, 11, TypLiczba, "koniec wcześniej", "1", 4);
    koniec2.Rozmiar = 1;
    Long id = dodajDefinicje(naglowek("KOLEJNOSC"), {koniec, koniec2, pole(3, 3, 12, TypLiczba, "zwykle", "1")});
    Queue<QTDEFINICJADEKLARACJI> q;
    SilnikDeklaracjiClass s;
    ASSERT_EQ(s.Init(id, 0, 0, q), 1);
    ASSERT_EQ(s.UstalKolejnoscObliczen(), 1);
    auto kolor = [&](Long lp) {
        return ile("SELECT DPE_Kolor FROM HYK.DefPodElem WHERE DPE_DPNID=" + std::to_string(id) + " AND DPE_Lp=" +
                   std::to_string(lp));
    };
    EXPECT_EQ(kolor(3), 1);
    EXPECT_EQ(kolor(2), 2);
    EXPECT_EQ(kolor(1), 3);

    // An order that stands writes nothing; a write that fails half way leaves the order as it was.
    db::execRaw("CREATE TRIGGER HYK.\"BlokadaKolejnosci\" BEFORE UPDATE OF DPE_Kolor ON \"DefPodElem\" "
                "WHEN NEW.DPE_Lp = 2 BEGIN SELECT RAISE(ABORT, 'kolejność zablokowana'); END");
    EXPECT_EQ(s.UstalKolejnoscObliczen(), 1);
    db::execRaw("UPDATE HYK.DefPodElem SET DPE_Rozmiar = 3 WHERE DPE_DPNID = " + std::to_string(id) + " AND DPE_Lp = 2");
    EXPECT_EQ(s.UstalKolejnoscObliczen(), 0);
    EXPECT_EQ(kolor(1), 3);
    EXPECT_EQ(kolor(2), 2);
    db::execRaw("DROP TRIGGER HYK.\"BlokadaKolejnosci\"");
    EXPECT_EQ(s.UstalKolejnoscObliczen(), 1);
    EXPECT_EQ(kolor(3), 1);
    EXPECT_EQ(kolor(1), 2);
    EXPECT_EQ(kolor(2), 3);
}
