// The host program's demo of VAT-7 (17) and (18) on its register of October 2017 to March 2018:
// what the first run stores (the filings, the refund with its annex, the corrections of the two
// editions), and a rerun that recomputes the "Bufor" declarations and adds nothing; the same of the
// versions of 2016 and 2015 and of those of 2014 to 2012, whose register is added once.
#include <iterator>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/vat7/engine/vat7_fixture.h"
#include "host/db/connection.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/messages.h"

namespace {

// One run of a demo step (its year and month unused): its report.
std::string uruchomDemo(const char* krok) {
    std::string raport;
    EXPECT_EQ(host::bind<Short(Short, Short, std::string&)>(krok)(2026, 11, raport), 0) << raport;
    return raport;
}

class DemoVat7_17_18 : public vat7::test::Vat7Test {
protected:
    static std::string uruchom() { return uruchomDemo("VAT7_17_18_DEMO"); }
    // The id of the period's VAT-7 of a stored version and status; 0 when there is none.
    static Long id(int rok, int miesiac, int wersja, int status) {
        return Long(ile("SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = " +
                        std::to_string(rok) + " AND PON_Miesiac = " + std::to_string(miesiac) + " AND PON_Wersja = " +
                        std::to_string(wersja) + " AND PON_Status = " + std::to_string(status)));
    }
    static std::string kwota(Long id, int lp) {
        return tekst("SELECT printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                     " AND POE_GIDLp = " + std::to_string(lp));
    }
    static std::string stan() {
        return tekst("SELECT (SELECT COUNT(*) FROM HYK.PodNag) || '/' || (SELECT COUNT(*) FROM HYK.PodElem) || '/' || "
                     "(SELECT COUNT(*) FROM HYK.TraNag) || '/' || (SELECT COUNT(*) FROM HYK.TraPlat)");
    }
};

TEST_F(DemoVat7_17_18, StoresTheFilingsTheRefundAndItsAnnexOnceAndRecomputesOnRerun) {
    host::svc::clearShownMessages();
    const std::string pierwszy = uruchom();
    for (auto& m : host::svc::shownMessages()) ADD_FAILURE() << m.number << " " << m.text;

    const Long pazdziernik = id(2017, 10, 18, 0), listopad = id(2017, 11, 18, 1), grudzien = id(2017, 12, 18, 1),
               marzec = id(2018, 3, 19, 0);
    for (Long d : {pazdziernik, listopad, grudzien}) {
        ASSERT_NE(d, 0) << pierwszy;
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(d)), 110) << d;
    }
    ASSERT_NE(marzec, 0) << pierwszy;
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(marzec)), 115);
    EXPECT_EQ(tekst("SELECT group_concat(POE_Pozycja, ',') FROM (SELECT POE_Pozycja FROM HYK.PodElem WHERE POE_GIDNumer = " +
                    std::to_string(marzec) + " AND POE_GIDLp IN (121, 134, 195, 102) ORDER BY POE_GIDLp)"),
              "76,69,70,71");

    // The accepted filings pay their box 54 and do not hold the late invoices: November's output
    // tax is that of its two sales, 24000 at 23 % and 5000 at 0 %.
    for (Long d : {listopad, grudzien}) {
        EXPECT_EQ(tekst("SELECT group_concat(TRP_Typ || ' ' || printf('%.2f', TRP_Kwota)) FROM HYK.TraPlat WHERE "
                        "TRP_GIDTyp = 2768 AND TRP_GIDNumer = " + std::to_string(d)),
                  "1 " + kwota(d, 94))
            << d;
        EXPECT_NE(kwota(d, 94), "0.00") << d;
    }
    EXPECT_EQ(kwota(listopad, 70), "5520.00");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_GIDNumer BETWEEN 110201 AND 110202 AND TRN_VatRok = 2017"), 2);

    // March 2018 buys more than it sells: the whole surplus refunded (box 57 = box 56, nothing
    // carried), asked for by a VAT-ZZ annex of version 5 whose amount is box 57.
    EXPECT_EQ(kwota(marzec, 97), "13570.00");
    EXPECT_EQ(kwota(marzec, 98), "13570.00");
    EXPECT_EQ(kwota(marzec, 99), "0.00");
    EXPECT_EQ(elementy(marzec)[121].first, "1");  // box 69 "1. tak"
    const Long zz = Long(ile("SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = 2770 AND PON_Wersja = 5 "
                             "AND PON_Glowna = " + std::to_string(marzec)));
    ASSERT_NE(zz, 0);
    EXPECT_EQ(kwota(zz, 13), kwota(marzec, 98));

    // The corrections made by the two editions: compared with the accepted filing of their month,
    // 162 rows, the late invoice as their only differences (box 54 grows by its tax).
    const std::pair<Long, std::string> korekty[] = {{listopad, "920.00"}, {grudzien, "770.00"}};
    for (const auto& [baza, podatek] : korekty) {
        const Long k = Long(ile("SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND "
                                "PON_Status = 0 AND PON_Korekta = " + std::to_string(baza)));
        ASSERT_NE(k, 0) << pierwszy;
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(k)), 162);
        EXPECT_EQ(elementy(k)[137].first, "1");  // box 7 "2. korekta deklaracji"
        EXPECT_EQ(kwota(k, 394), podatek);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(k) +
                      " AND POE_GIDLp BETWEEN 301 AND 500 AND POE_KwotaL <> 0 AND POE_GIDLp NOT IN (363, 364, 365, 366, 370, "
                      "394, 446)"),
                  0);
    }

    const std::string przed = stan();
    const std::string drugi = uruchom();
    EXPECT_EQ(stan(), przed);
    EXPECT_NE(drugi.find("2017.10 (recomputed)"), std::string::npos) << drugi;
    EXPECT_NE(drugi.find("2018.03 (recomputed)"), std::string::npos) << drugi;
    EXPECT_NE(drugi.find("2018b for 2017.11 (recomputed)"), std::string::npos) << drugi;
    EXPECT_NE(drugi.find("(17)2018 for 2017.12 (recomputed)"), std::string::npos) << drugi;
    EXPECT_EQ(drugi.find("accepted"), std::string::npos) << drugi;
    EXPECT_EQ(id(2018, 3, 19, 0), marzec);
    // The rerun's annex takes the company card's short name as the first did (no box stores it).
    EXPECT_EQ(tekst("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDLp = 4 AND POE_GIDNumer = " + std::to_string(zz)), "HYKOR");
}

// The demos of the versions of 2016 and 2015, of those of 2014 to 2012 and of the oldest ones: one declaration of each
// in "Bufor", stored by the first run and recomputed by a rerun that adds nothing, its items as the
// taxpayer kind of the company card calls for (a company its Regon, a person the name parts and the
// birth date), its VAT-ZD attachment where its form has one, and the country of the taxpayer's
// address where its form has the address section.
struct WersjaDemo {
    Short typ, wersja, rok, okres;
    const char* opis;             // the line the report starts the declaration with, without "(new)"
    long wierszy[3];              // items by taxpayer kind: company, person, none
    const char* pola;             // the amounts of its step's items
    long vatZd;                   // VAT-ZD attachments
    const char* kraj = nullptr;   // item 15 at ordinal 10, where the form has the address section
    const char* etykiety = nullptr;  // "item:label" of the stored items 161 and 231, where the test asks
};

// Items 70, 73, 80, 94, 97: the tax due, the input tax, the supplies for which the buyer is the
// taxpayer (box 31), the tax to pay, the surplus.
constexpr WersjaDemo WersjeG16G15[] = {
    {2768, 17, 2016, 11, "Deklaracja VAT-7 (16) for 2016.11", {102, 105, 100}, "4000.00 2760.00 0.00 1240.00 0.00", 1},
    {7696, 10, 2016, 3, "Deklaracja VAT-7K (10) for 2016.III", {102, 105, 100}, "9585.00 9280.00 0.00 305.00 0.00", 1},
    {7696, 9, 2015, 4, "Deklaracja VAT-7K (9) for 2015.IV", {101, 104, 99}, "13385.00 9670.00 6500.00 3715.00 0.00", 1},
    {2768, 16, 2015, 11, "Deklaracja VAT-7 (15) for 2015.11", {101, 104, 99}, "4480.00 7820.00 6500.00 0.00 3340.00", 1},
};

// Items 70, 73, 94, 97, 99: the tax due, the input tax, the tax to pay, the surplus, the amount
// carried forward.
constexpr WersjaDemo WersjeG14G12[] = {
    {2768, 13, 2012, 12, "Deklaracja VAT-7 (12) for 2012.12", {105, 108, 103}, "6540.00 4140.00 2400.00 0.00 0.00", 0, "Polska"},
    {7696, 6, 2012, 4, "Deklaracja VAT-7K (6) for 2012.IV", {105, 108, 103}, "17540.00 48070.00 0.00 30530.00 30530.00", 0, "Polska"},
    {2768, 14, 2013, 3, "Deklaracja VAT-7 (13) for 2013.03", {108, 111, 106}, "6230.00 5382.00 848.00 0.00 0.00", 1, "Polska"},
    {7696, 7, 2013, 1, "Deklaracja VAT-7K (7) for 2013.I", {108, 111, 106}, "15800.00 41772.00 0.00 25972.00 25972.00", 1, "Polska"},
    {2768, 15, 2014, 9, "Deklaracja VAT-7 (14) for 2014.09", {98, 101, 96}, "6810.00 5078.00 1732.00 0.00 0.00", 1},
    {7696, 8, 2014, 3, "Deklaracja VAT-7K (8) for 2014.III", {98, 101, 96}, "19850.00 15939.00 3911.00 0.00 0.00", 1},
};

// Items 70, 73, 94, 97, 99 as above (the same items on the oldest forms' layouts); the receipt
// reference and sending stamp labelled as each form labels them (G10 and G9 store the reference
// unlabelled and have no stamp).
constexpr WersjaDemo WersjeNajstarsze[] = {
    {2768, 4, 2002, 6, "Deklaracja VAT-7 (4) for 2002.06", {102, 102, 102}, "4810.00 5144.00 0.00 334.00 334.00", 0},
    {2768, 6, 2003, 6, "Deklaracja VAT-7 (6) for 2003.06", {70, 70, 70}, "5754.00 3703.00 2051.00 0.00 0.00", 0},
    {2768, 7, 2003, 11, "Deklaracja VAT-7 (6a) for 2003.11", {73, 73, 73}, "5300.00 21053.00 0.00 15753.00 15753.00", 0},
    {2768, 8, 2004, 3, "Deklaracja VAT-7 (7) for 2004.03", {68, 68, 68}, "6083.00 3705.00 2378.00 0.00 0.00", 0},
    {2768, 9, 2005, 11, "Deklaracja VAT-7 (8) for 2005.11", {77, 77, 77}, "5997.00 3850.00 2147.00 0.00 0.00", 0, "Polska"},
    {2768, 10, 2008, 11, "Deklaracja VAT-7 (9) for 2008.11", {84, 87, 83}, "7162.00 4620.00 2542.00 0.00 0.00", 0, "Polska", "161:"},
    {2768, 11, 2009, 11, "Deklaracja VAT-7 (10) for 2009.11", {88, 91, 86}, "6925.00 4147.00 2778.00 0.00 0.00", 0, "Polska", "161:"},
    {2768, 12, 2010, 11, "Deklaracja VAT-7 (11) for 2010.11", {105, 108, 103}, "7282.00 4473.00 2809.00 0.00 0.00", 0, "Polska", "161:RefId|231:<WyslanoTS>"},
    {7696, 4, 2009, 3, "Deklaracja VAT-7K (4) for 2009.III", {88, 91, 86}, "20283.00 23434.00 0.00 3151.00 3151.00", 0, "Polska", "161:"},
    {7696, 5, 2010, 3, "Deklaracja VAT-7K (5) for 2010.III", {105, 108, 103}, "21983.00 25604.00 0.00 3621.00 3621.00", 0, "Polska", "161:RefId|231:<TSWyslania>"},
};

struct KrokDemo {
    const char* nazwa;   // the step's export and the test's name
    const char* pozycje;  // the items `pola` holds, in item order
    std::span<const WersjaDemo> wersje;
};

constexpr KrokDemo KrokiDemo[] = {
    {"VAT7_G16_G15_DEMO", "70, 73, 80, 94, 97", WersjeG16G15},
    {"VAT7_G14_G12_DEMO", "70, 73, 94, 97, 99", WersjeG14G12},
    {"VAT7_NAJSTARSZE_DEMO", "70, 73, 94, 97, 99", WersjeNajstarsze},
};

class DemoWersji : public vat7::test::Vat7Test, public ::testing::WithParamInterface<std::tuple<const KrokDemo*, int>> {
protected:
    static std::string stan() {
        return tekst("SELECT (SELECT COUNT(*) FROM HYK.PodNag) || '/' || (SELECT COUNT(*) FROM HYK.PodElem) || '/' || "
                     "(SELECT COUNT(*) FROM HYK.TraNag)");
    }
};

TEST_P(DemoWersji, StoresEachVersionOnceAndRecomputesOnRerun) {
    const auto& [krok, rodzaj] = GetParam();  // rodzaj: item 6, 1 company, 2 person, 0 none
    const std::size_t kolumna = rodzaj == 1 ? 0 : rodzaj == 2 ? 1 : 2;
    host::db::execParams("UPDATE HYK.Firma SET FRM_RodzajPodatnika = ?, FRM_DataUrodzenia = ?",
                         {std::int64_t{rodzaj}, std::int64_t{host::dayNumber(1970, 3, 5)}});
    host::svc::clearShownMessages();
    const std::string pierwszy = uruchomDemo(krok->nazwa);
    for (auto& m : host::svc::shownMessages()) ADD_FAILURE() << m.number << " " << m.text;
    EXPECT_EQ(pierwszy.find("is not in this forms library"), std::string::npos) << pierwszy;
    for (const char* pole : {"Podstawa opodatkowania", "Razem podatek należny", "Razem kwota podatku naliczonego do odliczenia"})
        EXPECT_NE(pierwszy.find(pole), std::string::npos) << pole << "\n" << pierwszy;

    std::vector<Long> ids;
    for (const auto& w : krok->wersje) {
        SCOPED_TRACE(w.opis);
        EXPECT_NE(pierwszy.find(std::string(w.opis) + " (new)"), std::string::npos) << pierwszy;
        const std::string gdzie = " FROM HYK.PodNag WHERE PON_GIDTyp = " + std::to_string(w.typ) + " AND PON_Wersja = " +
                                  std::to_string(w.wersja);
        ASSERT_EQ(tekst("SELECT group_concat(PON_Rok || '.' || PON_Miesiac || ' ' || PON_Status)" + gdzie),
                  std::to_string(w.rok) + "." + std::to_string(w.okres) + " 0");
        const Long id = Long(ile("SELECT PON_GIDNumer" + gdzie));
        ids.push_back(id);
        const std::string elementy = " FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id);
        EXPECT_EQ(ile("SELECT COUNT(*)" + elementy), w.wierszy[kolumna]);
        EXPECT_EQ(tekst("SELECT group_concat(printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_KwotaL" + elementy +
                        " AND POE_GIDLp IN (" + krok->pozycje + ") ORDER BY POE_GIDLp)"),
                  w.pola);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = " + std::to_string(id)),
                  w.vatZd);
        if (w.kraj) {
            EXPECT_EQ(tekst("SELECT POE_Pozycja || ' ' || POE_Opis" + elementy + " AND POE_GIDLp = 15"),
                      std::string("10 ") + w.kraj);
        }
        if (w.etykiety) {
            EXPECT_EQ(tekst("SELECT group_concat(POE_GIDLp || ':' || POE_Nazwa, '|') FROM (SELECT POE_GIDLp, POE_Nazwa" + elementy +
                            " AND POE_GIDLp IN (161, 231) ORDER BY POE_GIDLp)"),
                      w.etykiety);
        }
    }

    const std::string przed = stan();
    const std::string drugi = uruchomDemo(krok->nazwa);
    EXPECT_EQ(stan(), przed);
    for (std::size_t i = 0; i < krok->wersje.size(); ++i) {
        const auto& w = krok->wersje[i];
        EXPECT_NE(drugi.find(std::string(w.opis) + " (recomputed), number 1, status Bufor, id " + std::to_string(ids[i]) +
                             ", " + std::to_string(w.wierszy[kolumna]) + " items"),
                  std::string::npos)
            << drugi;
    }
}

INSTANTIATE_TEST_SUITE_P(RodzajPodatnika, DemoWersji,
                         ::testing::Combine(::testing::ValuesIn([] {
                                                std::vector<const KrokDemo*> k;
                                                for (const auto& x : KrokiDemo) k.push_back(&x);
                                                return k;
                                            }()),
                                            ::testing::Values(1, 2, 0)),
                         [](const auto& i) {
                             const int rodzaj = std::get<1>(i.param);
                             return std::string(std::get<0>(i.param)->nazwa) + "_" +
                                    (rodzaj == 1 ? "Firma" : rodzaj == 2 ? "Osoba" : "BezRodzaju");
                         });

}  // namespace

namespace {

// The register of 2012 to 2014 added beside every other demo register: each of its years in its own
// block of a hundred numbers from 300000, the documents of the other registers as they were (and
// the declarations of 2015, whose sales-structure ratio the exempt sales of 2014 could lower,
// recomputed to the same boxes); a rerun adds nothing.
class DemoRejestr12_14 : public vat7::test::Vat7Test {
protected:
    // The documents by block of a hundred numbers: block, count, first and last VAT month.
    static std::string bloki() {
        return tekst("SELECT group_concat(b, ' ') FROM (SELECT (TRN_GIDNumer / 100) || ':' || COUNT(*) || ':' || "
                     "min(TRN_VatRok * 100 + TRN_VatMiesiac) || '-' || max(TRN_VatRok * 100 + TRN_VatMiesiac) AS b "
                     "FROM HYK.TraNag GROUP BY TRN_GIDNumer / 100 ORDER BY TRN_GIDNumer / 100)");
    }
    static std::string stan() {
        return tekst("SELECT (SELECT COUNT(*) FROM HYK.TraNag) || '/' || (SELECT COUNT(*) FROM HYK.TraVat) || '/' || "
                     "(SELECT COUNT(*) FROM HYK.TraSVat) || '/' || (SELECT COUNT(*) FROM HYK.TraPlat) || '/' || "
                     "(SELECT COUNT(*) FROM HYK.Rozliczenia) || '/' || (SELECT COUNT(*) FROM HYK.PodNag) || '/' || "
                     "(SELECT COUNT(*) FROM HYK.PodElem)");
    }
    // Items 70, 73, 94, 97, 99 of the stored declarations of those years.
    static std::string deklaracje(int odRoku, int doRoku) {
        return tekst("SELECT group_concat(printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_KwotaL FROM HYK.PodElem JOIN "
                     "HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_Rok BETWEEN " +
                     std::to_string(odRoku) + " AND " + std::to_string(doRoku) +
                     " AND POE_GIDLp IN (70, 73, 94, 97, 99) ORDER BY PON_GIDNumer, POE_GIDLp)");
    }
};

TEST_F(DemoRejestr12_14, AddedOnceInItsOwnNumbersBesideTheOtherRegisters) {
    for (const char* krok : {"VAT7_G16_G15_DEMO", "VAT7K_13_12_11_DEMO", "VAT7_17_18_DEMO"}) uruchomDemo(krok);
    const std::string inne = bloki(), przed2015 = deklaracje(2015, 2015);
    ASSERT_NE(przed2015, "");

    uruchomDemo("VAT7_G14_G12_DEMO");
    EXPECT_EQ(bloki(), inne + " 3000:18:201210-201212 3001:18:201301-201303 3002:18:201407-201409");
    uruchomDemo("VAT7_G16_G15_DEMO");
    EXPECT_EQ(deklaracje(2015, 2015), przed2015);

    const std::string po = stan();
    uruchomDemo("VAT7_G14_G12_DEMO");
    EXPECT_EQ(stan(), po);
}

}  // namespace

namespace {

// The register of the oldest versions added beside every other demo register: its documents in the
// VAT months of its periods (seven a month), numbered in one block of a hundred a year from 400000,
// the other registers' documents as they were and the declarations of 2012 to 2014 recomputed to the
// same boxes; a rerun adds nothing.
class DemoRejestrNajstarszych : public DemoRejestr12_14 {
protected:
    // The documents by VAT month: month, count, first and last block of a hundred numbers.
    static std::string miesiace() {
        return tekst("SELECT group_concat(m, ' ') FROM (SELECT (TRN_VatRok * 100 + TRN_VatMiesiac) || ':' || COUNT(*) || ':' || "
                     "min(TRN_GIDNumer / 100) || '-' || max(TRN_GIDNumer / 100) AS m FROM HYK.TraNag WHERE TRN_GIDNumer > "
                     "400000 GROUP BY TRN_VatRok * 100 + TRN_VatMiesiac ORDER BY 1)");
    }
};

TEST_F(DemoRejestrNajstarszych, AddedOnceInItsOwnNumbersBesideTheOtherRegisters) {
    for (const char* krok : {"VAT7_G16_G15_DEMO", "VAT7K_13_12_11_DEMO", "VAT7_17_18_DEMO", "VAT7_G14_G12_DEMO"})
        uruchomDemo(krok);
    const std::string inne = bloki(), przed12_14 = deklaracje(2012, 2014);
    ASSERT_NE(przed12_14, "");

    uruchomDemo("VAT7_NAJSTARSZE_DEMO");
    EXPECT_EQ(miesiace(),
              "200206:7:4000-4000 200306:7:4001-4001 200311:7:4001-4001 200403:7:4002-4002 200511:7:4003-4003 "
              "200811:7:4004-4004 200907:7:4005-4005 200908:7:4005-4005 200909:7:4005-4005 200911:7:4005-4005 "
              "201007:7:4006-4006 201008:7:4006-4006 201009:7:4006-4006 201011:7:4006-4006");
    EXPECT_EQ(bloki(), inne + " 4000:7:200206-200206 4001:14:200306-200311 4002:7:200403-200403 4003:7:200511-200511 "
                              "4004:7:200811-200811 4005:28:200907-200911 4006:28:201007-201011");
    uruchomDemo("VAT7_G14_G12_DEMO");
    EXPECT_EQ(deklaracje(2012, 2014), przed12_14);

    const std::string po = stan();
    uruchomDemo("VAT7_NAJSTARSZE_DEMO");
    EXPECT_EQ(stan(), po);
}

// The oldest forms' declarations of the step, whose headers it writes as an import does: one each,
// number 1 of its period; VAT-7 (4) stores every item at its printed box number, VAT-7 (6a) its
// row 2a (item 119) as the first sub-position.
TEST_F(DemoRejestrNajstarszych, HeadersWrittenOnceAndTheOldLayoutsStoredAsTheirForms) {
    uruchomDemo("VAT7_NAJSTARSZE_DEMO");
    uruchomDemo("VAT7_NAJSTARSZE_DEMO");
    EXPECT_EQ(tekst("SELECT group_concat(PON_Wersja || ':' || PON_Rok || '.' || PON_Miesiac || ':' || PON_Numer, ' ') FROM "
                    "(SELECT * FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja IN (4, 6, 7) ORDER BY PON_GIDNumer)"),
              "4:2002.6:1 6:2003.6:1 7:2003.11:1");
    const std::string v4 = " FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE "
                           "PON_Wersja = 4 AND PON_GIDTyp = 2768";
    EXPECT_EQ(ile("SELECT COUNT(*)" + v4), 102);
    EXPECT_EQ(ile("SELECT COUNT(*)" + v4 + " AND POE_Pozycja <> POE_GIDLp"), 0);
    EXPECT_EQ(tekst("SELECT POE_Pozycja || '/' || POE_SubPozycja FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp "
                    "AND PON_GIDNumer = POE_GIDNumer WHERE PON_Wersja = 7 AND PON_GIDTyp = 2768 AND POE_GIDLp = 119"),
              "20/1");
}

}  // namespace

namespace {

// The demo of the older VAT-7D versions: the registers of their seven quarters added once, each in
// its own block of a hundred numbers from 500000; one declaration of each version the forms library
// holds in "Bufor" of the company, described by its boxes; a rerun recomputes it and adds nothing.
// The monthly demo declarations of those years and the declarations deducting by those years'
// ratios keep their boxes. The VAT-7D (8) step still adds its register of 2016 afterwards: its own
// numbers, not the lines of the year, tell whether it is there.
struct DemoD {
    Short wersja, rok, kwartal;
    const char* opis;  // the line the report starts the declaration with, without "(new)"
    long wierszy;
    const char* pola;  // items 70, 73, 94, 171, 173, 174
};

constexpr DemoD WersjeD[] = {
    {7, 2016, 2, "Deklaracja VAT-7D (7) for 2016.II", 119, "5900.00 5865.00 35.00 0.00 35.00 0.00"},
    {6, 2015, 4, "Deklaracja VAT-7D (6) for 2015.IV", 118, "17775.00 16340.00 1435.00 0.00 1435.00 0.00"},
    // The first three carry the surplus of the one before into their input tax.
    {5, 2013, 2, "Deklaracja VAT-7D (5) for 2013.II", 115, "6310.00 30397.00 0.00 0.00 0.00 0.00"},
    {4, 2013, 1, "Deklaracja VAT-7D (4) for 2013.I", 125, "21485.00 47512.00 0.00 0.00 0.00 0.00"},
    {3, 2012, 4, "Deklaracja VAT-7D (3) for 2012.IV", 122, "22150.00 54050.00 0.00 0.00 0.00 0.00"},
    {2, 2010, 4, "Deklaracja VAT-7D (2) for 2010.IV", 122, "13427.00 12494.00 933.00 0.00 933.00 0.00"},
    // The first carries the surplus of the quarter before into its input tax.
    {1, 2009, 4, "Deklaracja VAT-7D (1) for 2009.IV", 105, "11915.00 12138.00 0.00 0.00 0.00 0.00"},
};

class DemoVat7DStarszych : public DemoRejestr12_14 {
protected:
    static std::string kwartaly() {
        return tekst("SELECT group_concat(b, ' ') FROM (SELECT (TRN_GIDNumer / 100) || ':' || COUNT(*) || ':' || "
                     "min(TRN_VatRok * 100 + TRN_VatMiesiac) || '-' || max(TRN_VatRok * 100 + TRN_VatMiesiac) AS b "
                     "FROM HYK.TraNag WHERE TRN_GIDNumer > 500000 GROUP BY TRN_GIDNumer / 100 ORDER BY 1)");
    }
};

TEST_F(DemoVat7DStarszych, EachVersionOnceOnItsQuarterAndTheRegisterOf2016StillAdded) {
    // The other demo declarations whose periods the registers stay clear of, or which deduct by
    // the ratio of a year the registers add to: the monthly ones of 2009 to 2016 and every other one
    // of 2010 and 2014. They recompute to the same boxes afterwards.
    const auto inne = [] {
        return tekst("SELECT group_concat(printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_KwotaL FROM HYK.PodElem JOIN "
                     "HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE (PON_GIDTyp = 2768 AND "
                     "PON_Rok BETWEEN 2009 AND 2016 OR PON_GIDTyp <> 7712 AND PON_Rok IN (2010, 2014)) AND POE_GIDLp IN "
                     "(70, 73, 94, 97, 99) "
                     "ORDER BY PON_GIDNumer, POE_GIDLp)");
    };
    const char* kroki[] = {"VAT7_G16_G15_DEMO", "VAT7_G14_G12_DEMO", "VAT7_NAJSTARSZE_DEMO"};
    for (const char* krok : kroki) uruchomDemo(krok);
    const std::string przedInne = inne();
    ASSERT_NE(przedInne, "");

    host::svc::clearShownMessages();
    const std::string pierwszy = uruchomDemo("VAT7D_STARSZE_DEMO");
    for (auto& m : host::svc::shownMessages()) ADD_FAILURE() << m.number << " " << m.text;
    EXPECT_EQ(kwartaly(), "5000:5:200910-200912 5001:5:201010-201012 5002:5:201210-201211 5003:5:201301-201302 "
                          "5004:5:201304-201306 5005:5:201510-201512 5006:5:201604-201606");

    std::vector<Long> ids;
    for (const auto& w : WersjeD) {
        if (!vat7::findVersion(7712, w.wersja)) continue;  // not built yet: the demo names it and goes on
        SCOPED_TRACE(w.opis);
        EXPECT_NE(pierwszy.find(std::string(w.opis) + " (new)"), std::string::npos) << pierwszy;
        const std::string gdzie =
            " FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Glowna = 0 AND PON_Wersja = " + std::to_string(w.wersja);
        ASSERT_EQ(tekst("SELECT group_concat(PON_Rok || '.' || PON_Miesiac || ' ' || PON_Status)" + gdzie),
                  std::to_string(w.rok) + "." + std::to_string(w.kwartal) + " 0");
        const Long id = Long(ile("SELECT PON_GIDNumer" + gdzie));
        ids.push_back(id);
        const std::string elementy = " FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id);
        EXPECT_EQ(ile("SELECT COUNT(*)" + elementy), w.wierszy);
        EXPECT_EQ(tekst("SELECT group_concat(printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_KwotaL" + elementy +
                        " AND POE_GIDLp IN (70, 73, 94, 171, 173, 174) ORDER BY POE_GIDLp)"),
                  w.pola);
    }

    const std::string przed = stan();
    const std::string drugi = uruchomDemo("VAT7D_STARSZE_DEMO");
    EXPECT_EQ(stan(), przed);
    std::size_t i = 0;
    for (const auto& w : WersjeD) {
        if (!vat7::findVersion(7712, w.wersja)) continue;
        EXPECT_NE(drugi.find(std::string(w.opis) + " (recomputed), number 1, status Bufor, id " + std::to_string(ids[i++])),
                  std::string::npos)
            << drugi;
    }

    for (const char* krok : kroki) uruchomDemo(krok);
    EXPECT_EQ(inne(), przedInne);

    // The lines of April to June 2016 do not stop the register of the second half of 2016.
    const std::string d8 = uruchomDemo("VAT7D_8_DEMO");
    EXPECT_NE(d8.find("2016.III: number 1, accepted"), std::string::npos) << d8;
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_GIDNumer BETWEEN 100001 AND 100099"), 18);
}

}  // namespace
