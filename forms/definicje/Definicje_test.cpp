#include "forms/definicje/Definicje.h"

#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "forms/definicje/definicje_fixture.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/transaction.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"

namespace {

using namespace definicje;
using definicje::test::DemoVat;
using definicje::test::ile;
using definicje::test::suma;

class DefinicjeTest : public host::test::SeededDbTest {};

TEST(Definicje, PeriodCodesMapByTextNotByPosition) {
    EXPECT_EQ(KodOkresu("okresu"), Byte(2));
    EXPECT_EQ(KodOkresu("roku"), Byte(1));
    EXPECT_EQ(KodOkresu("miesiąca"), Byte(3));
    EXPECT_EQ(KodOkresu("kwartału"), Byte(4));
    EXPECT_EQ(KodOkresu("tygodnia"), std::nullopt);
    EXPECT_EQ(TekstOkresu(4), "kwartału");
    EXPECT_EQ(TekstOkresu(0), std::nullopt);
    EXPECT_EQ(TekstOkresu(7), std::nullopt);
    // The drop list's order is not the code order.
    EXPECT_EQ(TekstyOkresow().front(), "okresu");
}

TEST(Definicje, TypesStyleAndColumnPictures) {
    EXPECT_EQ(KodTypu("Zmienna wielowartościowa"), Byte(18));
    EXPECT_EQ(KodTypu("Lista Drop"), Byte(12));
    EXPECT_EQ(TekstTypu(10), "Tekst multiline");
    EXPECT_EQ(TypyElementow().size(), 19u);
    EXPECT_EQ(SlowoStylu(true, false, false), 700);
    EXPECT_EQ(SlowoStylu(true, true, true), 12988);
    bool b = false, i = false, u = false;
    RozlozStyl(4096 + 8192, b, i, u);
    EXPECT_FALSE(b);
    EXPECT_TRUE(i && u);
    RozlozStyl(400, b, i, u);  // any bit of 700 reads as bold
    EXPECT_TRUE(b);
    struct {
        const char* tekst;
        Short kod;
        const char* picture;
    } kolumny[] = {{"Tekst", 1, "@s200"}, {"Liczba", 2, "@N-18.2"}, {"Liczba całkowita", 3, "@N17_"},
                   {"Flaga", 5, nullptr}, {"Data", 8, "@d17"}};
    for (auto& k : kolumny) {
        const auto* t = TypKolumnyZTekstu(k.tekst);
        ASSERT_NE(t, nullptr) << k.tekst;
        EXPECT_EQ(t->kod, k.kod);
        EXPECT_EQ(t->picture == nullptr, k.picture == nullptr) << k.tekst;
        if (k.picture) {
            EXPECT_STREQ(t->picture, k.picture);
        }
    }
    EXPECT_EQ(TekstTypuKolumny(0), "Separator");
    EXPECT_EQ(TekstTypuKolumny(11), std::nullopt);
}

TEST(Definicje, NewKindSkipsMeaningfulKindsAndStopsAt999) {
    auto z = [](std::vector<Short> rodzaje) {
        host::Queue<QTDEFINICJE> q;
        for (Short r : rodzaje) {
            q.buf = QTDEFINICJE{};
            q.buf.lTypPodatku = r;
            q.add();
        }
        return NadajNumeracje(q);
    };
    EXPECT_EQ(z({}), Short(200));
    EXPECT_EQ(z({3, 120}), Short(200));
    EXPECT_EQ(z({250}), Short(251));
    EXPECT_EQ(z({300}), Short(302));
    EXPECT_EQ(z({500}), Short(510));
    EXPECT_EQ(z({606}), Short(607));
    EXPECT_EQ(z({700}), Short(703));
    EXPECT_EQ(z({709}), Short(711));
    EXPECT_EQ(z({998}), Short(999));
    EXPECT_EQ(z({999}), std::nullopt);
}

TEST_F(DefinicjeTest, NewFieldIdsSkipTheReservedOnesAndDuplicatesAreNamed) {
    EXPECT_EQ(NastepneIdPola(DemoVat), 11);
    EXPECT_EQ(NastepneIdPola(999), 1);
    EXPECT_EQ(NastepnyNumerPola(999), 1);
    host::db::EXECSQL("UPDATE HYK.DefPodElem SET DPE_ID = 750 WHERE DPE_DPNID = 1 AND DPE_ID = 10");
    EXPECT_EQ(NastepneIdPola(DemoVat), 752);
    host::db::EXECSQL("UPDATE HYK.DefPodElem SET DPE_ID = 800 WHERE DPE_DPNID = 1 AND DPE_ID = 750");
    EXPECT_EQ(NastepneIdPola(DemoVat), 835);
    EXPECT_NE(BladIdPola(DemoVat, 99, 3), "");
    EXPECT_EQ(BladIdPola(DemoVat, 3, 3), "");  // the field's own id
    EXPECT_NE(BladIdPola(DemoVat, 99, 751), "");
    EXPECT_NE(BladIdPola(DemoVat, 99, 820), "");
    EXPECT_EQ(BladIdPola(DemoVat, 99, 0), "");
}

// A number query that fails proposes nothing: the field keeps the id and number it had (those of a
// copied field, which the id check then names), never a guessed 1.
TEST_F(DefinicjeTest, AFailedNumberQueryLeavesTheFieldsValues) {
    host::db::EXECSQL("ALTER TABLE HYK.DefPodElem RENAME TO DefPodElemX");
    EXPECT_EQ(NastepneIdPola(DemoVat, 7), 7);
    EXPECT_EQ(NastepnyNumerPola(DemoVat, 30), 30);
    EXPECT_EQ(NastepneIdPola(DemoVat), 0);
    host::db::EXECSQL("ALTER TABLE HYK.DefPodElemX RENAME TO DefPodElem");
    EXPECT_EQ(NastepneIdPola(DemoVat, 7), 11);
}

TEST_F(DefinicjeTest, LinkChecksStayInsideTheDefinition) {
    // A column of another definition naming the same Lp as its parent blocks nothing here.
    host::db::EXECSQL("INSERT INTO HYK.DefPodElemKolumny (DPK_DPNId, DPK_DPELp, DPK_Id, DPK_ParentDPELp, "
                      "DPK_ParentDPKId) VALUES (3, 1, 1, 9, 2)");
    EXPECT_FALSE(ListaMaPodrzedne(DemoVat, 9));
    EXPECT_FALSE(KolumnaMaPodrzedne(DemoVat, 9, 2));
    EXPECT_TRUE(ListaMaPodrzedne(3, 9));
    EXPECT_TRUE(KolumnaMaPodrzedne(3, 9, 2));
    EXPECT_FALSE(KolumnaMaPodrzedne(3, 9, 1));
}

TEST_F(DefinicjeTest, CopyIsWholeWithColumnsOrNothing) {
    const Long pola = ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 1");
    const Long kolumny = ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1");
    ASSERT_GT(kolumny, 0);
    EXPECT_EQ(PrzepiszDefinicjeDeklaracji(DemoVat, 50), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 50"), pola);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 50"), kolumny);
    // Equal but for the definition.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElem a JOIN HYK.DefPodElem b ON a.DPE_Lp = b.DPE_Lp AND "
                  "a.DPE_ID = b.DPE_ID AND a.DPE_Nazwa = b.DPE_Nazwa AND a.DPE_Wyrazenie = b.DPE_Wyrazenie AND "
                  "a.DPE_Numer = b.DPE_Numer WHERE a.DPE_DPNID = 1 AND b.DPE_DPNID = 50"),
              pola);
    EXPECT_EQ(PrzepiszDefinicjeDeklaracji(999, 51), 1);  // no fields
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 51"), 0);
    // A failure at a later row leaves nothing of the copy.
    host::db::EXECSQL("INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_Lp, DPE_ID) VALUES (52, 9, 900)");
    host::svc::clearShownMessages();
    EXPECT_EQ(PrzepiszDefinicjeDeklaracji(DemoVat, 52), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 52"), 1);
    ASSERT_FALSE(host::svc::shownMessages().empty());
    EXPECT_EQ(host::svc::shownMessages().back().number, 1011);
    EXPECT_NE(host::svc::shownMessages().back().text.find("ID pola 9"), std::string::npos);
}

TEST_F(DefinicjeTest, ADefinitionInUseIsNotDeletedAndADeleteTakesItsFieldsAndColumns) {
    PrzepiszDefinicjeDeklaracji(DemoVat, 60);
    host::db::EXECSQL("INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja) VALUES (60, 'KOPIA', 1)");
    host::db::EXECSQL("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_DPNID) VALUES (7691, 1, "
                      "88001, 60)");
    host::svc::clearShownMessages();
    EXPECT_FALSE(UsunDefinicje(60));
    ASSERT_FALSE(host::svc::shownMessages().empty());
    EXPECT_EQ(host::svc::shownMessages().back().number, 2861);
    EXPECT_NE(host::svc::shownMessages().back().text.find(": 1."), std::string::npos);
    host::db::EXECSQL("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = 88001");
    EXPECT_TRUE(UsunDefinicje(60));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodNag WHERE DPN_ID = 60"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 60"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 60"), 0);
    // A field goes with its columns.
    EXPECT_TRUE(UsunPole(DemoVat, 9));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9"), 0);
}

TEST_F(DefinicjeTest, MovingAFieldTakesItsColumnsAndSignsTheDefinitionAgain) {
    const std::string przed = suma(DemoVat);
    const Long kolumny = ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9");
    ASSERT_TRUE(PrzesunPole(DemoVat, 9, true, kolejnoscElementow(DemoVat, false, false, false)));
    EXPECT_EQ(ile("SELECT DPE_ID FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_Lp = 8"), 9);
    EXPECT_EQ(ile("SELECT DPE_ID FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_Lp = 9"), 8);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 8"), kolumny);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9"), 0);
    const std::string po = suma(DemoVat);
    EXPECT_NE(po, przed);
    EXPECT_EQ(po.size(), 32u);
    // The engine still accepts the definition.
    host::Queue<QTDEFINICJADEKLARACJI> q;
    SilnikDeklaracjiClass s;
    ASSERT_TRUE(s.Init(DemoVat, 0, 0, q));
    std::string podpis;
    ASSERT_TRUE(s.Podpis(podpis));
    EXPECT_EQ(podpis, po);
    // The first field cannot go up; in a descending list "up" is towards higher Lp.
    EXPECT_FALSE(PrzesunPole(DemoVat, 1, true, kolejnoscElementow(DemoVat, false, false, false)));
    EXPECT_FALSE(PrzesunPole(DemoVat, 10, true, kolejnoscElementow(DemoVat, false, true, false)));
    EXPECT_TRUE(PrzesunPole(DemoVat, 9, true, kolejnoscElementow(DemoVat, false, true, false)));
    EXPECT_EQ(ile("SELECT DPE_ID FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_Lp = 10"), 8);
}

}  // namespace
