#include "engine/SilnikDeklaracji/Podpis.h"

#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "host/rt/codepage.h"
#include "host/rt/digest.h"
#include "host/rt/text.h"

using namespace host;
using namespace silnik::test;

namespace {

// The checksum of a definition after `zmiana` changed one of its field rows.
std::string podpisPo(Long id, Long lp, const std::function<void(DefPodElem&)>& zmiana) {
    db::buf<DefPodElem>() = DefPodElem{};
    db::buf<DefPodElem>().DPNID = id;
    db::buf<DefPodElem>().Lp = lp;
    EXPECT_EQ(db::GET<DefPodElem>(), 0);
    zmiana(db::buf<DefPodElem>());
    EXPECT_EQ(db::PUT<DefPodElem>(), 0);
    db::buf<DefPodNag>() = DefPodNag{};
    db::buf<DefPodNag>().ID = id;
    EXPECT_EQ(db::GET<DefPodNag>(), 0);
    return PodpisDefinicji(db::buf<DefPodNag>());
}

}  // namespace

TEST_F(SilnikTest, ChecksumCoversWhatAScriptInstallsLessUserFormulas) {
    auto def = pole(2, 2, 11, TypLiczba, "definiowalna", "1");
    def.Definiowalne = 1;
    Long id = dodajDefinicje(naglowek("PODPIS"), {pole(1, 1, 10, TypLiczba, "stala", "1"), def,
                                                  pole(3, 3, 12, TypLista, "lista", "select 1")},
                             {kolumna(3, 1, "Kolumna")});
    db::buf<DefPodNag>() = DefPodNag{};
    db::buf<DefPodNag>().ID = id;
    ASSERT_EQ(db::GET<DefPodNag>(), 0);
    const std::string bazowy = PodpisDefinicji(db::buf<DefPodNag>());
    EXPECT_EQ(bazowy, db::buf<DefPodNag>().SumaKontrolna);
    EXPECT_EQ(bazowy.size(), 32u);
    EXPECT_EQ(bazowy.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The canonical text: the header, then "\r\n*" and the values for every field row.
    std::string tekst = TekstKanonicznyDefinicji(db::buf<DefPodNag>());
    EXPECT_EQ(tekst.rfind("'PODPIS',1,", 0), 0u) << tekst;
    EXPECT_NE(tekst.find("\r\n*1,1,10,2,1,'stala'"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.substr(tekst.size() - 3), "\r\n*");   // a list row adds no values

    EXPECT_EQ(podpisPo(id, 2, [](DefPodElem& e) { e.Wyrazenie = "2"; }), bazowy);    // a definable field's formula
    EXPECT_EQ(podpisPo(id, 1, [](DefPodElem& e) { e.DFNID = 9; }), bazowy);           // the formula link
    EXPECT_EQ(podpisPo(id, 3, [](DefPodElem& e) { e.Nazwa = "inna lista"; }), bazowy); // a list row
    const std::string poKwocie = podpisPo(id, 1, [](DefPodElem& e) { e.DFNKwotaWmr = 1; });
    EXPECT_NE(poKwocie, bazowy);
    EXPECT_NE(podpisPo(id, 1, [](DefPodElem& e) { e.Wyrazenie = "2"; }), poKwocie);   // a fixed formula
    // The stored checksum itself is not part of the text.
    db::buf<DefPodNag>().SumaKontrolna = "cokolwiek";
    EXPECT_EQ(TekstKanonicznyDefinicji(db::buf<DefPodNag>()), TekstKanonicznyDefinicji(db::buf<DefPodNag>()));
}

TEST_F(SilnikTest, ChecksAndFieldCountBeforeDrawing) {
    Long podpisana = dodajDefinicje(naglowek("OK"), {pole(1, 1, 10, TypLiczba, "a", "1")});
    Long bez = dodajDefinicje(naglowek("BEZ"), {pole(1, 1, 10, TypLiczba, "a", "1")}, {}, false);
    Long zla = dodajDefinicje(naglowek("ZLA"), {pole(1, 1, 10, TypLiczba, "a", "1")});
    db::execParams("UPDATE HYK.DefPodElem SET DPE_Nazwa='zmieniona' WHERE DPE_DPNID=?", {std::int64_t(zla)});

    Queue<QTDEFINICJADEKLARACJI> q;
    SilnikDeklaracjiClass s;
    ASSERT_EQ(s.Init(podpisana, 0, 0, q), 1);
    svc::clearShownMessages();
    EXPECT_EQ(s.SprawdzPodpis(), 1);
    EXPECT_TRUE(svc::shownMessages().empty());
    ASSERT_EQ(s.Init(bez, 0, 0, q), 1);
    EXPECT_EQ(s.SprawdzPodpis(), 1);
    EXPECT_EQ(s.Nieautoryzowana, 1);
    EXPECT_TRUE(pokazano(8356));
    ASSERT_EQ(s.Init(zla, 0, 0, q), 1);
    EXPECT_EQ(s.SprawdzPodpis(), 0);
    EXPECT_EQ(s.Bledna, 1);
    EXPECT_TRUE(pokazano(8357));

    // 999 positions pass the count; 1000 are refused (a definition that big never initialises,
    // see Init, so the drawing's check meets a queue grown after it).
    std::vector<DefPodElem> pola;
    for (Long i = 1; i <= 999; ++i) pola.push_back(pole(i, i, i, TypLiczba, "p", ""));
    Long duza = dodajDefinicje(naglowek("DUZA"), pola, {}, false);
    ASSERT_EQ(s.Init(duza, 0, 0, q), 1);
    EXPECT_EQ(s.SprawdzLiczbePol(), 1);
    q.add(QTDEFINICJADEKLARACJI{});
    svc::clearShownMessages();
    EXPECT_EQ(s.SprawdzLiczbePol(), 0);
    EXPECT_EQ(s.Bledna, 1);
    EXPECT_TRUE(pokazano(1002, "Ilość pól deklaracji przekracza 1000."));
    EXPECT_TRUE(pokazano(1002, "Rysuj"));
}

// The value slots hold 999 positions: a definition of 1000 is refused as it loads, before the
// editor's first computation (which comes before its drawing) or an export's, which would write
// past them. 999 positions load and compute into their last slot.
TEST_F(SilnikTest, ADefinitionOfAThousandPositionsIsRefusedByInit) {
    struct Przypadek {
        Long pozycji;
        Byte init;
    };
    for (const Przypadek& c : {Przypadek{999, 1}, Przypadek{1000, 0}, Przypadek{1200, 0}}) {
        SCOPED_TRACE(c.pozycji);
        std::vector<DefPodElem> pola;
        for (Long i = 1; i <= c.pozycji; ++i) pola.push_back(pole(i, i, i, TypTekst, "p", "'x" + std::to_string(i) + "'", 1));
        Long id = dodajDefinicje(naglowek("DUZA" + std::to_string(c.pozycji)), pola);
        Queue<QTDEFINICJADEKLARACJI> q;
        SilnikDeklaracjiClass s;
        svc::clearShownMessages();
        ASSERT_EQ(s.Init(id, 0, 0, q), c.init);
        EXPECT_EQ(pokazano(1002, "Ilość pól deklaracji przekracza 1000."), c.init == 0);
        EXPECT_EQ(s.CzyZainicjalizowany(), c.init);
        EXPECT_EQ(q.records(), c.init ? std::size_t(c.pozycji) : 0u);
        s.ObliczStart(0);
        EXPECT_EQ(s.OstatnieObliczenieUdane(), c.init);
        if (c.init) {
            EXPECT_EQ(s.sSlot(999), "x999");
        }
        EXPECT_EQ(s.Odczyt(), c.init);
    }
}

TEST_F(SilnikTest, TheSeedsSampleDefinitionsAreSigned) {
    Queue<QTDEFINICJADEKLARACJI> q;
    SilnikDeklaracjiClass s;
    std::vector<Long> definicje;
    db::runSql("SELECT DPN_ID FROM HYK.DefPodNag ORDER BY DPN_ID",
               [&](const std::vector<Value>& r) { definicje.push_back(Long(valueInt(r[0]))); });
    ASSERT_EQ(definicje, (std::vector<Long>{1, 2, 606, 607, 608, 609, 610, 611, 612, 613}));
    for (Long id : definicje) {
        ASSERT_EQ(s.Init(id, 0, 0, q), 1) << id;
        std::string podpis;
        ASSERT_EQ(s.Podpis(podpis), 1);
        EXPECT_EQ(podpis, s.SumaKontrolna) << s.PodajSymbol();
        svc::clearShownMessages();
        EXPECT_EQ(s.SprawdzPodpis(), 1);
        EXPECT_EQ(s.Nieautoryzowana, 0);
    }
    ASSERT_EQ(s.Init(1, 0, 0, q), 1);
    EXPECT_EQ(s.PodajSymbol(), "DEMO-VAT");
    EXPECT_EQ(s.MaZalaczniki, 1);
    EXPECT_EQ(q.records(), 10u);
}

// The checksum digested field by field is the digest of the whole canonical text: Polish letters
// as one CP1250 byte each, and a text past its length cut at the same character.
TEST_F(SilnikTest, TheChecksumOfTheFieldsAsTheyComeIsThatOfTheWholeText) {
    auto calosc = [](const DefPodNag& n) {
        return MD5String(utf8ToCp1250(std::string(ZnacznikPodpisu) + TekstKanonicznyDefinicji(n)));
    };
    auto sprawdz = [&](Long id) {
        db::buf<DefPodNag>() = DefPodNag{};
        db::buf<DefPodNag>().ID = id;
        ASSERT_EQ(db::GET<DefPodNag>(), 0);
        EXPECT_EQ(PodpisDefinicji(db::buf<DefPodNag>()), calosc(db::buf<DefPodNag>()));
    };
    auto def = pole(2, 2, 11, TypLiczba, "Podatek należny", "ŻÓŁĆ + 1");
    def.Definiowalne = 1;
    auto pusta = pole(4, 4, 13, TypTekst, "", "");
    sprawdz(dodajDefinicje(naglowek("ZAŻÓŁĆ"), {pole(1, 1, 10, TypLiczba, "Gęślą jaźń", "p2*2"), def,
                                                 pole(3, 3, 12, TypLista, "lista", "select 1"), pusta}));

    // Over a million characters with two-byte letters among them: the cut falls inside a field.
    std::vector<DefPodElem> dlugie;
    for (Long i = 1; i <= 260; ++i)
        dlugie.push_back(pole(i, i, 10 + i, TypLiczba, std::string(198, 'a') + "ź",
                              std::string(3000, 'x') + "ąęś" + std::string(900, 'x')));
    const Long id = dodajDefinicje(naglowek("DLUGA"), dlugie);
    db::buf<DefPodNag>() = DefPodNag{};
    db::buf<DefPodNag>().ID = id;
    ASSERT_EQ(db::GET<DefPodNag>(), 0);
    ASSERT_EQ(charLength(TekstKanonicznyDefinicji(db::buf<DefPodNag>())), 999999u);
    sprawdz(id);
}
