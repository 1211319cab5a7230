// The demo steps of the older summary forms on the seeded database (the VAT-UE/UEK rows, then the
// VAT-27 (1) quarter): each version's declarations stored once in their periods and states, with
// the company's header rows and whole sections; the corrections carry the late supplies; a rerun
// adds nothing.
#include <string>

#include "forms/summary/summary_fixture.h"
#include "host/rt/exports.h"
#include "host/svc/messages.h"

namespace {

using summary::test::SummaryTest;

class DemoStarszeUE : public SummaryTest {
protected:
    static std::string uruchom() {
        std::string raport;
        for (const char* krok : {"VATUE_STARSZE_DEMO", "VAT27_1_DEMO"})
            EXPECT_EQ(host::bind<Short(std::string&)>(krok)(raport), 0) << krok << "\n" << raport;
        return raport;
    }
    static std::string stan() {
        return tekst("SELECT (SELECT COUNT(*) FROM HYK.PodNag) || '/' || (SELECT COUNT(*) FROM HYK.PodElem) || '/' || "
                     "(SELECT COUNT(*) FROM HYK.TraNag) || '/' || (SELECT COUNT(*) FROM HYK.TraVat)");
    }
    // The one declaration of a type, version, period and status; 0 when there is none or more.
    static Long id(int typ, int wersja, int rok, int miesiac, int status) {
        const std::string warunek = " FROM HYK.PodNag WHERE PON_GIDTyp = " + std::to_string(typ) +
                                    " AND PON_Wersja = " + std::to_string(wersja) + " AND PON_Rok = " +
                                    std::to_string(rok) + " AND PON_Miesiac = " + std::to_string(miesiac) +
                                    " AND PON_Status = " + std::to_string(status);
        return ile("SELECT COUNT(*)" + warunek) == 1 ? Long(ile("SELECT PON_GIDNumer" + warunek)) : 0;
    }
    // Positions of a declaration out of order: each section runs from its base + 1 (x001) without a
    // gap, with its item as the printed position; a correction's pairs are whole, "Było" on the odd
    // item and "Jest" on the next.
    static long bezladnePozycje(Long id, bool pary) {
        const std::string d = std::to_string(id);
        const auto jest = [&](const char* lp) {
            return "EXISTS (SELECT 1 FROM HYK.PodElem f WHERE f.POE_GIDTyp = e.POE_GIDTyp AND f.POE_GIDNumer = " + d +
                   " AND f.POE_GIDLp = " + lp + ")";
        };
        return ile("SELECT COUNT(*) FROM HYK.PodElem e WHERE e.POE_GIDNumer = " + d +
                   " AND e.POE_GIDLp >= 1000 AND (e.POE_Pozycja <> e.POE_GIDLp OR (e.POE_GIDLp % 1000 <> 1 AND NOT " +
                   jest("e.POE_GIDLp - 1") + ")" +
                   (pary ? " OR (e.POE_GIDLp % 2 = 1 AND NOT " + jest("e.POE_GIDLp + 1") + ")" : std::string()) + ")");
    }
};

TEST_F(DemoStarszeUE, StoresEachVersionsDeclarationsOnceWithTheCompanysHeaderRows) {
    struct Case {
        const char* co;
        int typ, wersja, rok, miesiac, status;
        long naglowek;  // header rows of a company taxpayer
    };
    const Case cases[] = {
        {"UE (4) 08/2017 in Bufor", 7686, 6, 2017, 8, 0, 34},
        {"UE (4) 09/2017 accepted", 7686, 6, 2017, 9, 1, 34},
        {"UEK (4) 09/2017 in Bufor", 7689, 6, 2017, 9, 0, 32},
        {"UE (3B) 04/2017 in Bufor", 7686, 5, 2017, 4, 0, 34},
        {"UE (3B) 05/2017 accepted", 7686, 5, 2017, 5, 1, 34},
        {"UEK (3B) 05/2017 in Bufor", 7689, 5, 2017, 5, 0, 32},
        {"UE (3) Q1 2015 in Bufor", 7686, 4, 2015, 1, 0, 34},
        {"UE (3) Q2 2015 accepted", 7686, 4, 2015, 2, 1, 34},
        {"UEK (3) Q2 2015 in Bufor", 7689, 4, 2015, 2, 0, 32},
        {"UE (2) Q2 2012 in Bufor", 7686, 2, 2012, 2, 0, 44},
        {"UE (2) Q3 2012 accepted", 7686, 2, 2012, 3, 1, 44},
        {"UEK (2) Q3 2012 in Bufor", 7689, 2, 2012, 3, 0, 42},
        {"UE (1) Q2 2007 in Bufor", 7686, 1, 2007, 2, 0, 27},
        {"UE (1) Q3 2007 accepted", 7686, 1, 2007, 3, 1, 27},
        {"UEK (1) Q3 2007 in Bufor", 7689, 1, 2007, 3, 0, 26},
        {"VAT-27 (1) Q3 2015 accepted", 7697, 1, 2015, 3, 1, 34},
        {"VAT-27 (1) correction of Q3 2015 in Bufor", 7697, 1, 2015, 3, 0, 34},
        {"VAT-27K (1) Q3 2015 in Bufor", 7698, 1, 2015, 3, 0, 32},
    };
    host::svc::clearShownMessages();
    const std::string raport = uruchom();
    for (auto& m : host::svc::shownMessages()) ADD_FAILURE() << m.number << " " << m.text;
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE (PON_GIDTyp IN (7686, 7689) AND PON_Wersja <= 6) OR "
                  "(PON_GIDTyp IN (7697, 7698) AND PON_Wersja = 1)"),
              long(std::size(cases)));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.co);
        const Long d = id(k.typ, k.wersja, k.rok, k.miesiac, k.status);
        ASSERT_NE(d, 0) << raport;
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDLp < 1000 AND POE_GIDNumer = " + std::to_string(d)),
                  k.naglowek);
        EXPECT_EQ(bezladnePozycje(d, k.typ == 7689 || k.typ == 7698), 0) << raport;
    }

    // The correction pairs the accepted summary's customers with the register after the late
    // supplies: MUELLER's amount raised, SOFTCLOUD new with an empty "Było" side, KOVO unchanged
    // (versions 4 and 3B list it as a pair of two equal rows, versions 3 to 1 store only changed
    // positions).
    struct Korekta {
        int wersja, rok, okres;
        const char* pary;
    };
    const Korekta korekty[] = {
        {6, 2017, 9,
         "CZ 26271315 10000.00,CZ 26271315 10000.00,DE 814562397 15000.00,DE 814562397 17500.00,  0.00,"
         "IE 3456789KH 4300.00"},
        {5, 2017, 5,
         "CZ 26271315 10000.00,CZ 26271315 10000.00,DE 814562397 15000.00,DE 814562397 17500.00,  0.00,"
         "IE 3456789KH 4300.00"},
        {4, 2015, 2, "DE 814562397 15000.00,DE 814562397 17500.00,  0.00,IE 3456789KH 4300.00"},
        {2, 2012, 3, "DE 814562397 15000.00,DE 814562397 17500.00,  0.00,IE 3456789KH 4300.00"},
        {1, 2007, 3, "DE 814562397 15000.00,DE 814562397 17500.00,  0.00,IE 3456789KH 4300.00"},
    };
    for (const auto& k : korekty) {
        const Long korekta = id(7689, k.wersja, k.rok, k.okres, 0);
        EXPECT_EQ(tekst("SELECT group_concat(w, ',') FROM (SELECT POE_Nazwa || ' ' || POE_Opis || ' ' || "
                        "printf('%.2f', POE_KwotaL) w FROM HYK.PodElem WHERE POE_GIDNumer = " +
                        std::to_string(korekta) + " AND POE_GIDLp BETWEEN 1001 AND 1999 ORDER BY POE_GIDLp)"),
                  k.pary)
            << k.wersja;
    }

    // The late supply to BUDMAX: new in the VAT-27 (1) correction beside the filed ones unchanged;
    // the only pair of the VAT-27K (1), with an empty "Było" side.
    const auto dostawy = [&](Long d) {
        return tekst("SELECT group_concat(w, ',') FROM (SELECT POE_Nazwa || ' ' || printf('%.2f', POE_KwotaL) w FROM "
                     "HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(d) +
                     " AND POE_GIDLp BETWEEN 1001 AND 1999 ORDER BY POE_GIDLp)");
    };
    EXPECT_EQ(dostawy(id(7697, 1, 2015, 3, 0)), "6770012344 4700.00,7251804372 14500.00,7792345616 8300.00");
    EXPECT_EQ(dostawy(id(7698, 1, 2015, 3, 0)), " 0.00,6770012344 4700.00");

    const std::string przed = stan();
    const std::string drugi = uruchom();
    EXPECT_EQ(stan(), przed) << drugi;
    for (const auto& k : cases) EXPECT_NE(id(k.typ, k.wersja, k.rok, k.miesiac, k.status), 0) << k.co;
}

}  // namespace
