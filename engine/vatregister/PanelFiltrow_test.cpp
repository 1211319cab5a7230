#include "engine/vatregister/PanelFiltrow.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "engine/vatregister/ZapytanieRejestru.h"
#include "engine/vatregister/okno_fixture.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"

namespace vatregister {

namespace {

class FiltrUzytkownikaTest : public host::test::DbTest {};

// Outside text: accepted over the register's tables and the union's columns, refused otherwise;
// a refused text keeps the previous filter and says why.
TEST_F(FiltrUzytkownikaTest, CheckedOverTheRegisterTables) {
    for (const char* dobry : {"TrN_VatRejestr = 'ZAK' or TTV_VatNumer > 3", "KNA.KnA_Akronim like 'AB%'",
                              "ttv_uTyp = 10 and SaN_NumerSAD <> ''", "TSV_DataOP between 80000 and 80100",
                              "exists (select 1 from HYK.TraPlat p where p.TRP_GIDNumer = TTV_GIDNumer)"}) {
        auto c = SprawdzFiltrUzytkownika(dobry);
        EXPECT_TRUE(c) << dobry << ": " << c.message;
    }
    for (const char* zly : {"1=1; delete from HYK.TraNag", "TrN_VatRejestr = 'A' -- komentarz",
                            "exists (select 1 from HYK.Operatorzy)", "KnA_Akronim = 'x'", "NIE_MA_KOLUMNY = 1",
                            "1=1) or (1=1", "exists (select 1 from HYK.KntVat where KNV_KNANumer = KNA.KnA_GIDNumer)"}) {
        auto c = SprawdzFiltrUzytkownika(zly);
        EXPECT_FALSE(c) << zly;
        EXPECT_FALSE(c.message.empty()) << zly;
    }
    std::string filtr = "TTV_VatNumer = 1";
    EXPECT_FALSE(UstawFiltrUzytkownika(filtr, "TTV_VatNumer = 1; drop table x"));
    EXPECT_EQ(filtr, "TTV_VatNumer = 1");
    ASSERT_NE(host::svc::lastShownMessage(), nullptr);
    EXPECT_EQ(host::svc::lastShownMessage()->number, 1002);
    EXPECT_TRUE(UstawFiltrUzytkownika(filtr, "TTV_VatNumer = 2"));
    EXPECT_NE(filtr.find("2"), std::string::npos);
    EXPECT_TRUE(UstawFiltrUzytkownika(filtr, "  "));
    EXPECT_EQ(filtr, "");
}

TEST(SprawdzRodzajTransakcjiTest, Cases) {
    struct P {
        Byte kod, rodzaj, pod, rodzajPo, podPo;
    } przypadki[] = {
        {1, 1, 2, 1, 0},   // domestic code, other sub-kind: sub-kind cleared
        {1, 1, 1, 1, 1},
        {20, 3, 0, 0, 0},  // domestic code under "foreign": kind cleared
        {23, 4, 0, 4, 0},
        {6, 4, 0, 0, 0},
        {14, 2, 0, 0, 0},
        {10, 2, 5, 2, 5},
        {0, 0, 0, 0, 0},
    };
    for (auto p : przypadki) {
        Byte r = p.rodzaj, s = p.pod;
        SprawdzRodzajTransakcji(p.kod, r, s);
        EXPECT_EQ(r, p.rodzajPo) << int(p.kod);
        EXPECT_EQ(s, p.podPo) << int(p.kod);
    }
}

TEST(CzyMoznaGenerowacZDTest, PeriodEndFromOctober2020) {
    StanZD s;
    s.Platnosc = 1;
    s.TerminPlusLiczbaDni = 1;
    s.Skorygowane = 3;
    s.Rok = 2020;
    s.Miesiac = 9;
    EXPECT_EQ(CzyMoznaGenerowacZD(s), 0);
    s.Miesiac = 10;
    EXPECT_EQ(CzyMoznaGenerowacZD(s), 1);
    s.Kwartalnie = true;
    s.Kwartal = 3;
    EXPECT_EQ(CzyMoznaGenerowacZD(s), 0);
    s.Kwartal = 4;
    EXPECT_EQ(CzyMoznaGenerowacZD(s), 1);
    s.Skorygowane = 2;
    EXPECT_EQ(CzyMoznaGenerowacZD(s), 0);
}

}  // namespace

namespace {

TEST(ZbudujFiltrLokatoraTest, QuotedPatternAndDisplayForm) {
    auto w = vatregister::ZbudujFiltrLokatora("O'Neil  ");
    EXPECT_EQ(w.sql.rfind("TrN_Data2 LIKE '%O''Neil%' ESCAPE '\\' OR TrN_Data3 LIKE '%O''Neil%' ESCAPE '\\' OR ", 0), 0u)
        << w.sql;
    EXPECT_NE(w.sql.find(" OR SaN_NumerSAD LIKE '%O''Neil%' ESCAPE '\\' "), std::string::npos) << w.sql;
    EXPECT_EQ(w.isam.rfind("INSTRING('O''Neil',TrN_Data2,1,1) OR ", 0), 0u) << w.isam;
    EXPECT_NE(w.isam.find("INSTRING('O''Neil',SaN_NumerSAD,1,1) "), std::string::npos);
    EXPECT_NE(vatregister::ZbudujFiltrLokatora("5%_\\").sql.find("TrN_VatP LIKE '%5\\%\\_\\\\%'"), std::string::npos);
    auto pusty = vatregister::ZbudujFiltrLokatora("");
    EXPECT_TRUE(pusty.sql.empty());
    EXPECT_TRUE(pusty.isam.empty());
}

}  // namespace

namespace {

TEST(PanelFiltrow, QualificationLayoutAndPeriod) {
    struct Przypadek {
        Long strona;
        Byte zakladka, wariant, ujeto, ujetoZ, ujetoS;
        bool zakres;
        const char* etykieta;
    };
    const Przypadek przypadki[] = {
        {2, Tab_WgDatyObowPodat, 0, 0, 1, 1, true, ""},          // sales, tax obligation, "Ujęto" 0
        {2, Tab_WgDatyObowPodat, 0, 1, 0, 0, false, "Data VAT"},  // the chosen value is not 0
        {2, Tab_WgDatyObowPodat, 1, 1, 0, 1, true, ""},           // the variant picks the second value
        {2, Tab_WgDatyObowPodat, 2, 0, 0, 1, false, "Data VAT"},
        {1, Tab_WgPrawaDoOdliczenia, 0, 0, 0, 0, true, ""},
        {1, Tab_WgDatyObowPodat, 0, 0, 0, 0, false, "Data"},      // purchases on the tax-obligation tab
        {2, Tab_WgPrawaDoOdliczenia, 0, 0, 0, 0, false, "Data"},
        {1, Tab_VAT7, 0, 1, 1, 1, true, ""},
        {1, Tab_WgNumeru, 0, 0, 0, 0, false, "Data VAT"},
        {2, Tab_VATUE, 0, 0, 0, 0, false, "Data"},
    };
    for (const auto& p : przypadki) {
        StanFiltru f;
        f.lZakupSprzedaz = p.strona;
        f.NrZakladki = p.zakladka;
        f.WariantUjetoNaZakladce = p.wariant;
        f.UjetoNaZakladce = p.ujeto, f.UjetoNaZakladceZ = p.ujetoZ, f.UjetoNaZakladceS = p.ujetoS;
        const UkladKwalifikacji u = WybierzUkladKwalifikacji(f);
        EXPECT_EQ(u.zakres, p.zakres) << int(p.strona) << " " << int(p.zakladka) << " " << int(p.wariant);
        EXPECT_STREQ(u.etykieta, p.etykieta) << int(p.strona) << " " << int(p.zakladka);
    }

    StanFiltru f;
    f.VATRok = 2026, f.VATMiesiac = 9, f.VATKwartal = 3, f.VATOkresOd = 81000, f.VATOkresDo = 81030;
    f.KwalifikacjaDataVATOption = 1;
    KopiujOkresDoKwalifikacji(f);
    EXPECT_EQ(f.KwalifikacjaDataVATRok, 2026);
    EXPECT_EQ(f.KwalifikacjaDataVATMc, 9);
    EXPECT_EQ(f.KwalifikacjaDataVATKwartal, 3);
    EXPECT_EQ(f.KwalifikacjaDataVATOd, 81000);
    EXPECT_EQ(f.KwalifikacjaDataVATDo, 81030);
    EXPECT_EQ(f.KwalifikacjaDataVATOption, 0);
}

}  // namespace

// The owners: the operator's unit first, its kind-1 subordinates at any depth and the unit 0
// (by request and operator) sorted by name; missing units are skipped.
TEST(PanelFiltrow, OwnerListFromTheUnits) {
    const std::vector<host::Centrum> centra = {
        {"Centrala", 0, 1, 7, "0", ""},        {"Firma", 1, 1, 0, "1", ""},
        {"Zakład B", 2, 1, 0, "2", "1"},       {"Magazyn", 3, 2, 0, "3", "1"},   // kind 2: not an owner
        {"Dział A", 4, 1, 0, "4", "2"},        {"Obcy", 5, 1, 0, "5", "9"},
        {"Pętla", 6, 1, 0, "1", "4"}};                                            // leads back to the operator's code
    auto nazwy = [](const std::vector<PozycjaWlasciciela>& l) {
        std::vector<std::string> n;
        for (const auto& p : l) n.push_back(p.Nazwa);
        return n;
    };
    struct Przypadek {
        Long operatora;
        bool wstaw;
        std::vector<std::string> oczekiwane;
    };
    for (const auto& p : std::vector<Przypadek>{
             {1, false, {"Firma", "Centrala", "Dział A", "Pętla", "Zakład B"}},
             {1, true, {"Firma", "Dział A", "Pętla", "Zakład B"}},
             {2, false, {"Zakład B", "Centrala", "Dział A", "Pętla", "Zakład B"}},
             {0, false, {"Centrala"}},
             {42, false, {"Centrala"}},
             {42, true, {}}}) {
        EXPECT_EQ(nazwy(WypelnijListeWlascicieli(centra, p.operatora, p.wstaw)), p.oczekiwane)
            << p.operatora << " " << p.wstaw;
    }
    const auto l = WypelnijListeWlascicieli(centra, 0, false);
    EXPECT_EQ(l.front(), (PozycjaWlasciciela{"Centrala", 0, 7}));
}

TEST(PanelFiltrow, SeriesWithoutBranchAndSharedUnitIds) {
    std::vector<host::Seria> serie(3);
    serie[0].cNazwa = "FV";
    serie[1].cNazwa = "ODD";
    serie[1].lOddzial = 4;
    serie[2].cNazwa = "AB";
    const auto bez = DodajSerieBezOddzialu(serie);
    ASSERT_EQ(bez.size(), 2u);
    EXPECT_EQ(bez[0].cNazwa, "FV");
    EXPECT_EQ(bez[1].cNazwa, "AB");

    EXPECT_EQ(CentraWspolne("3, 4,5  "), (std::vector<Long>{3, 4, 5}));
    EXPECT_EQ(CentraWspolne("1) OR 1=1 --,2"), (std::vector<Long>{2}));
    EXPECT_EQ(CentraWspolne(""), (std::vector<Long>{}));
}

namespace {

using host::ui::Window;

class KwalifikacjaOknaTest : public vatregister::test::OknoRejestruTest {};

// The qualification filter in the window: its period follows the register period, its controls
// are enabled with "Data", the declaration period narrows the list, and the VAT-7 tab shows the
// day range instead.
TEST_F(KwalifikacjaOknaTest, QualificationPeriodFollowsTheRegisterAndNarrowsTheList) {
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").check([](Window& w) {
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 3u);
        EXPECT_EQ(host::valueInt(w.value("?KwalifikacjaDoDeklaracji:DataVAT:Rok")), 2026);
        EXPECT_EQ(host::valueInt(w.value("?KwalifikacjaDoDeklaracji:DataVAT:Mc")), 9);
        EXPECT_TRUE(w.hidden("?KwalifikacjaDoDeklaracji:DataVATOd"));
        EXPECT_FALSE(w.hidden("?KwalifikacjaDoDeklaracji:DataVAT:Rok"));
        EXPECT_TRUE(w.hidden("?KwalifikacjaDoDeklaracji:DataVAT:Kwartal"));
        EXPECT_FALSE(w.enabled("?KwalifikacjaDoDeklaracji:DataVAT:Rok"));
        EXPECT_EQ(w.caption("?KwalifikacjaDoDeklaracji:DataVAT"), "Data VAT");
    });
    s.press("?KwalifikacjaDoDeklaracji:DataVAT").check([](Window& w) {
        EXPECT_TRUE(w.enabled("?KwalifikacjaDoDeklaracji:DataVAT:Rok"));
    });
    s.type("?KwalifikacjaDoDeklaracji:DataVAT:Rok", "2031").check([](Window& w) {
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 0u);
    });
    s.press("?KWALIFIKACJADODEKLARACJI:DATAVAT:OPTION:Kwartal").check([](Window& w) {
        EXPECT_FALSE(w.hidden("?KwalifikacjaDoDeklaracji:DataVAT:Kwartal"));
        EXPECT_TRUE(w.hidden("?KwalifikacjaDoDeklaracji:DataVAT:Mc"));
    });
    s.press("?KwalifikacjaDoDeklaracji:Nieistotne").check([](Window& w) {
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 3u);
    });
    s.select("?CurrentTab", 4).check([](Window& w) {
        EXPECT_FALSE(w.hidden("?KwalifikacjaDoDeklaracji:DataVATOd"));
        EXPECT_TRUE(w.hidden("?KwalifikacjaDoDeklaracji:DataVAT:Rok"));
        EXPECT_EQ(w.caption("?KwalifikacjaDoDeklaracji:DataVAT"), "");
    });
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(s.pending(), 0u);
}

// The owner list starts on "<Wszystkie>" (no owner filter); an owner narrows the list to the
// documents of the units it shares, and the locator offers the documents' series.
TEST_F(KwalifikacjaOknaTest, OwnerListFiltersByUnitAndLocatorOffersTheSeries) {
    host::UstawCentra({{"Firma", 1, 1, 0, "1", ""}, {"Oddział", 3, 1, 0, "3", "1"}});
    host::Seria fv;
    fv.cNazwa = "FV";
    host::Seria oddzial = fv;
    oddzial.cNazwa = "ODD";
    oddzial.lOddzial = 3;
    host::UstawSerie({fv, oddzial});
    host::Grupa_konfiguracji().StrukturaFirmy = 1;
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").check([](Window& w) {
        EXPECT_EQ(w.from("?cWlasciciel"), (std::vector<std::string>{"<Wszystkie>", "Firma", "Oddział"}));
        EXPECT_EQ(w.selection("?cWlasciciel"), 1);
        EXPECT_EQ(w.tip("?cWlasciciel"), "<Wszystkie>");
        EXPECT_EQ(w.from("?LOK::Seria"), (std::vector<std::string>{"FV"}));
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 3u);
    });
    s.select("?cWlasciciel", 3).check([](Window& w) {
        EXPECT_EQ(w.tip("?cWlasciciel"), "Oddział");
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 0u);
    });
    s.select("?cWlasciciel", 2).check([](Window& w) {
        EXPECT_EQ(w.tip("?cWlasciciel"), "Firma");
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 3u);
    });
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(s.pending(), 0u);
}

// Typing on the owner list finds the owner by the beginning of its name, as picking it would:
// the keys add up while they find an owner, a key that finds none after them starts again from
// itself, and a pick by the mouse starts the next search afresh.
TEST_F(KwalifikacjaOknaTest, TypingOnTheOwnerListFindsTheOwnerByItsName) {
    host::UstawCentra({{"Firma", 1, 1, 0, "1", ""}, {"Oddział", 3, 1, 0, "3", "1"}, {"Filia", 5, 1, 0, "5", "1"}});
    host::Grupa_konfiguracji().StrukturaFirmy = 1;
    auto wybrany = [](const char* nazwa, long wiersze) {
        return [=](Window& w) {
            EXPECT_EQ(w.text("?cWlasciciel"), nazwa);
            EXPECT_EQ(w.tip("?cWlasciciel"), nazwa);
            if (wiersze >= 0) {
                EXPECT_EQ(long(w.list("?BrowseQueue")->rows()), wiersze) << nazwa;
            }
        };
    };
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").check([](Window& w) {
        EXPECT_EQ(w.from("?cWlasciciel"), (std::vector<std::string>{"<Wszystkie>", "Firma", "Filia", "Oddział"}));
    });
    s.key("?cWlasciciel", "F").check(wybrany("Firma", 3));
    s.key("?cWlasciciel", "i").check(wybrany("Firma", 3));
    s.key("?cWlasciciel", "L").check(wybrany("Filia", -1));
    s.key("?cWlasciciel", "O").check(wybrany("Oddział", 0));
    s.key("?cWlasciciel", "Z").check(wybrany("Oddział", 0));  // nothing begins so: the owner stays
    s.select("?cWlasciciel", 1).check(wybrany("<Wszystkie>", 3));
    s.key("?cWlasciciel", "F").key("?cWlasciciel", "Backspace").key("?cWlasciciel", "O").check(wybrany("Oddział", 0));
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace

}  // namespace vatregister
