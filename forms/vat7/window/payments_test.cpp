// The payments tab: the tree of payment lines and settlements, the add menu with settlements and
// compensations, the deletion of a settlement and the drill-down into the document of a row.
#include <array>
#include <map>

#include "forms/okna/klawisze.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"
#include "host/erp/editors.h"
#include "host/erp/settlements.h"
#include "host/svc/config.h"
#include "host/svc/translator.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

using RozliczajSig = Long(Gid, Gid, std::string, Decimal&, Long, Long, Long);

class PaymentsTabTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        host::erp::resetSettlements();
        host::erp::resetEditors();
    }
    // An accepted December 2020 declaration (or one of the record's period) with one payment line
    // of 800.00 to its tax office.
    Long zPlatnoscia(Byte zaksiegowano = 0, const vat7::FormVersion& v = vat7::v20, Short r = 2020, Short okres = 12) {
        const Long id = zaakceptowana(v, r, okres, zaksiegowano);
        platnosc = Gid{v.id.gidTyp, host::Grupa_konfiguracji().Firma, id, 1};
        linia(platnosc, 1, "800.00", host::dayNumber(2021, 1, 25));
        return id;
    }
    // A stored declaration of the version made accepted (and posted when asked), its tax office kept.
    Long zaakceptowana(const vat7::FormVersion& v, Short r, Short okres, Byte zaksiegowano = 0) {
        const Long id = zapisanaWersji(v, r, okres);
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1, PON_Zaksiegowano = " + std::to_string(zaksiegowano) +
                          " WHERE PON_GIDNumer = " + std::to_string(id));
        urzad = Gid{Short(ile("SELECT PON_USTyp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id))), 1,
                    Long(ile("SELECT PON_USNumer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id))), 0};
        return id;
    }
    void linia(const Gid& g, Short strona, const char* kwota, Long termin, const char* forma = "Przelew") {
        host::db::execParams(
            "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, TRP_KntNumer, "
            "TRP_Waluta, TRP_KursL, TRP_KursM, TRP_Typ, TRP_Termin, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje, TRP_KwotaSys, "
            "TRP_PozostajeSys) VALUES (?, ?, ?, ?, ?, ?, ?, 'PLN', 1, 1, ?, ?, ?, ?, ?, ?, ?)",
            {std::int64_t(g.Typ), std::int64_t(g.Firma), std::int64_t(g.Numer), std::int64_t(g.Lp), std::int64_t(urzad.Typ),
             std::int64_t(urzad.Firma), std::int64_t(urzad.Numer), std::int64_t(strona), std::int64_t(termin), std::string(forma),
             Decimal::of(kwota), Decimal::of(kwota), Decimal::of(kwota), Decimal::of(kwota)});
    }
    // A bank entry of the tax office: money paid out (rp 2) or received (rp 1).
    Gid zapis(Long numer, Byte rp, const char* kwota) {
        host::db::execParams(
            "INSERT INTO HYK.Zapisy (KAZ_GIDTyp, KAZ_GIDFirma, KAZ_GIDNumer, KAZ_GIDLp, KAZ_Rejestr, KAZ_Numer, KAZ_Rok, KAZ_Data, "
            "KAZ_RP, KAZ_Kwota, KAZ_Pozostaje, KAZ_Waluta, KAZ_KntTyp, KAZ_KntFirma, KAZ_KntNumer, KAZ_KntLp, KAZ_Opis, "
            "KAZ_Znacznik) VALUES (784, 1, ?, 0, 'BNK', ?, 2021, ?, ?, ?, ?, 'PLN', ?, ?, ?, 0, 'VAT', 0)",
            {std::int64_t(numer), std::int64_t(numer), std::int64_t(host::dayNumber(2021, 1, 20)), std::int64_t(rp),
             Decimal::of(kwota), Decimal::of(kwota), std::int64_t(urzad.Typ), std::int64_t(urzad.Firma),
             std::int64_t(urzad.Numer)});
        return Gid{784, 1, numer, 0};
    }
    void rozlicz(const Gid& a, const Gid& b, const char* kwota) {
        Decimal k = Decimal::of(kwota);
        ASSERT_EQ(host::bind<RozliczajSig>("Rozliczaj")(a, b, "", k, 0, 1, 0), 0);
    }
    void otworz(Long id, Long zadanie, std::function<void(host::test::UiScript&)> kroki) { FormTest::otworz(id, kroki, zadanie); }
    static std::vector<std::string> wiersze(const Window& w) { return host::test::shownRows(w, "?BrowseQueue", 5); }
    static long rozrachunki() { return ile("SELECT count(*) FROM HYK.Rozrachunki"); }

    Gid urzad, platnosc;
};

// Accepting a declaration makes its lines, due on the days counted from the first day of the month
// after the period (its 25th; the 60th and the 180th day for those refund terms), and the tab lists
// them at once; back in "Bufor" the lines and their rows are gone. Monthly and quarterly.
TEST_F(PaymentsTabTest, TheStatusChangeMakesTheLinesOfTheTermsAndTheTabListsThem) {
    // After the last period of the cases: the acceptance of a period still running would ask first.
    host::setToday(host::dayNumber(2024, 2, 10));
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
        std::map<Short, std::string> kwoty;
        std::vector<std::string> linie;  // side:line:amount:due
    };
    const std::map<Short, std::string> zwrot{{94, "0"}, {97, "500"}, {98, "500"}, {154, "4"}};
    auto z = [&](std::map<Short, std::string> terminy) {
        auto m = zwrot;
        m.insert(terminy.begin(), terminy.end());
        return m;
    };
    const Przypadek przypadki[] = {
        {&vat7::v20, 2020, 12, {{94, "100"}}, {"1:1:100.00:2021-01-25"}},
        {&vat7::v20, 2024, 1, z({{151, "200"}, {147, "100"}, {140, "200"}}),
         {"2:1:200.00:2024-02-25", "2:2:100.00:2024-03-31", "2:3:200.00:2024-07-29"}},
        {&vat7::v20, 2021, 1, z({{150, "300"}, {140, "200"}}), {"2:1:300.00:2021-02-25", "2:2:200.00:2021-07-30"}},
        {&vat7k::v14, 2020, 4, {{94, "100"}}, {"1:1:100.00:2021-01-25"}},
        {&vat7k::v14, 2021, 1, z({{147, "300"}, {140, "200"}}), {"2:1:300.00:2021-05-30", "2:2:200.00:2021-09-27"}},
    };
    // The row the tab shows for a line: due date, receivable (a refund), liability (tax to pay).
    auto wiersz = [](const std::string& linia) {
        const auto strona = linia.substr(0, 1);
        const auto kwota = linia.substr(4, linia.rfind(':') - 4);
        const auto termin = linia.substr(linia.rfind(':') + 1);
        return termin.substr(8, 2) + "." + termin.substr(5, 2) + "." + termin.substr(0, 4) + "|" +
               (strona == "2" ? kwota : "") + "|" + (strona == "1" ? kwota : "");
    };
    auto pokazane = [](const Window& w) {
        std::vector<std::string> r;
        for (const auto& x : wiersze(w)) {
            const auto od = x.find('|') + 1;
            r.push_back(x.substr(od, x.rfind('|') - od));
        }
        return r;
    };
    for (const auto& p : przypadki) {
        const std::string nazwa = std::string(p.v->id.exportName) + " " + std::to_string(p.rok) + "/" + std::to_string(p.okres);
        const Long id = zapisanaWersji(*p.v, p.rok, p.okres);
        for (const auto& [item, kwota] : p.kwoty)
            host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = " + kwota + " WHERE POE_GIDLp = " + std::to_string(item) +
                              " AND POE_GIDNumer = " + std::to_string(id));
        std::vector<std::string> oczekiwane;
        for (const auto& l : p.linie) oczekiwane.push_back(wiersz(l));
        otworzWersje(*p.v, id, [&](host::test::UiScript& s) {
            s.select("?sStatus", 2).check([&](Window& w) {
                EXPECT_EQ(platnosci(id), p.linie) << nazwa;
                EXPECT_EQ(pokazane(w), oczekiwane) << nazwa;
            });
            s.select("?sStatus", 1).check([&](Window& w) {
                EXPECT_TRUE(platnosci(id).empty()) << nazwa;
                EXPECT_TRUE(wiersze(w).empty()) << nazwa;
            });
            s.press("?Cli_Zapisz");
        });
    }
}

// A period whose filing is accepted takes no second filing: its acceptance is refused with a message
// that names the filing and the way (a correction), nothing is saved or paid; the same declaration
// marked as a correction is accepted. A correction's line carries only the difference to what the
// period's accepted declarations made payable: none when unchanged, a refund when lower, the rest
// when higher. A quarter whose month is filed takes no filing either.
TEST_F(PaymentsTabTest, ASecondFilingIsRefusedAndACorrectionPaysTheDifference) {
    auto zPodatkiem = [&](const char* kwota, bool korekta) {
        const Long id = zapisana(2020, 12);
        auto ustaw = [&](Short item, const std::string& kolumna, const std::string& wartosc) {
            host::db::execRaw("UPDATE HYK.PodElem SET " + kolumna + " = " + wartosc + " WHERE POE_GIDLp = " +
                              std::to_string(item) + " AND POE_GIDNumer = " + std::to_string(id));
        };
        ustaw(94, "POE_KwotaL", kwota);
        if (korekta) ustaw(137, "POE_Opis", "'1'");
        return id;
    };
    auto status = [&](Long id) { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); };
    auto zaakceptuj = [&](Long id, const vat7::FormVersion& v = vat7::v20) {
        otworzWersje(v, id, [&](host::test::UiScript& s) { s.select("?sStatus", 2).press("?Cli_Zapisz"); });
    };
    const Long zlozenie = zPodatkiem("100", false);
    zaakceptuj(zlozenie);
    ASSERT_EQ(platnosci(zlozenie), std::vector<std::string>{"1:1:100.00:2021-01-25"});

    const Long drugie = zPodatkiem("100", false);
    otworz(drugie, 2, [&](host::test::UiScript& s) {
        s.select("?sStatus", 2).check([&](Window& w) {
            const auto* m = host::svc::lastShownMessage();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->number, 2861);
            EXPECT_NE(m->text.find("Za okres 2020.12 złożono już deklarację VAT-7 (numer 1, status \"Zaakceptowana\")"),
                      std::string::npos) << m->text;
            EXPECT_NE(m->text.find("korektą (cel złożenia \"2. korekta deklaracji\")"), std::string::npos) << m->text;
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
            EXPECT_EQ(status(drugie), 0);
            EXPECT_TRUE(platnosci(drugie).empty());
        });
        // Marked as a correction of the same amounts it is accepted and owes nothing more.
        s.select("?CurrentTab", 2).press("?Option5:Radio4").select("?CurrentTab", 1).select("?sStatus", 2).check([&](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
            EXPECT_EQ(status(drugie), 1);
            EXPECT_TRUE(platnosci(drugie).empty());
        });
        s.press("?Cli_Zapisz");
    });

    const Long nizsza = zPodatkiem("60", true);
    zaakceptuj(nizsza);
    EXPECT_EQ(platnosci(nizsza), std::vector<std::string>{"2:1:40.00:2021-01-25"});
    const Long wyzsza = zPodatkiem("150", true);
    zaakceptuj(wyzsza);
    EXPECT_EQ(platnosci(wyzsza), std::vector<std::string>{"1:1:90.00:2021-01-25"});

    // The quarter of the filed month.
    const Long kwartal = zapisanaWersji(vat7k::v14, 2020, 4);
    zaakceptuj(kwartal, vat7k::v14);
    EXPECT_EQ(status(kwartal), 0);
    EXPECT_EQ(host::svc::lastShownMessage()->number, 2861);
    EXPECT_TRUE(platnosci(kwartal).empty());
}

// The payment is refreshed in the database before a settlement or a compensation; when that fails
// the message names the form's context: the monthly form "MenEdycja", VAT-7D its own (which passes
// the word "aktualizuj" through the translator in the compensation, as VAT-7K and VAT-7 (17) do in
// both; VAT-7 (17)'s editions 2018 and 2018B keep the word as it stands). Nothing is settled.
TEST_F(PaymentsTabTest, AFailedRefreshOfThePaymentNamesTheFormsContext) {
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
        bool kompensata;
        const char* kontekst;
    };
    const Przypadek przypadki[] = {
        {&vat7::v20, 2020, 12, false, "MenEdycja - DodajKaz - aktualizuj KwotaSys"},
        {&vat7::v20, 2020, 12, true, "MenEdycja - DodajKaz - aktualizuj KwotaSys"},
        {&vat7::kVat7D_8, 2016, 2, false, "VAT_7D_8 - DodajKaz - aktualizuj KwotaSys"},
        {&vat7::kVat7D_8, 2016, 2, true, "VAT_7D_8 - DodajKaz - [T]aktualizuj KwotaSys"},
        {&vat7::v17, 2017, 12, false, "MenEdycja - DodajKaz - [T]aktualizuj KwotaSys"},
        {&vat7::v17, 2017, 12, true, "MenEdycja - DodajKaz - [T]aktualizuj KwotaSys"},
        {&vat7::v17_2018, 2017, 12, false, "MenEdycja - DodajKaz - aktualizuj KwotaSys"},
        {&vat7::v17_2018, 2017, 12, true, "MenEdycja - DodajKaz - aktualizuj KwotaSys"},
        {&vat7::v17_2018b, 2017, 12, false, "MenEdycja - DodajKaz - aktualizuj KwotaSys"},
        {&vat7::v17_2018b, 2017, 12, true, "MenEdycja - DodajKaz - aktualizuj KwotaSys"},
    };
    const host::svc::PrefixingTranslator tlumacz;
    for (const auto& p : przypadki) {
        const std::string nazwa = std::string(p.v->id.exportName) + (p.kompensata ? " KOMP" : " ROZ");
        const Long id = zaakceptowana(*p.v, p.rok, p.okres);
        linia(Gid{p.v->id.gidTyp, host::Grupa_konfiguracji().Firma, id, 1}, 1, "800.00", host::dayNumber(2021, 1, 25));
        host::svc::clearShownMessages();
        host::erp::resetSettlements();
        otworzWersje(*p.v, id, [&](host::test::UiScript& s) {
            s.press("?PlatnosciTab").select("?BrowseQueue", 1).check([](Window&) {
                host::db::execRaw("ALTER TABLE HYK.TraPlat RENAME TO TraPlatX");
            });
            if (p.kompensata) s.command("menu KOMP");
            else s.press("?PopupButton");
            s.check([&](Window&) {
                host::db::execRaw("ALTER TABLE HYK.TraPlatX RENAME TO TraPlat");
                const auto* m = host::svc::lastShownMessage();
                ASSERT_NE(m, nullptr) << nazwa;
                EXPECT_EQ(m->number, 120) << nazwa;
                EXPECT_EQ(m->texts[0], "TraPlat") << nazwa;
                EXPECT_EQ(m->texts[2], p.kontekst) << nazwa;
                EXPECT_EQ(rozrachunki(), 0) << nazwa;
            });
            s.press("?Cli_Zapisz");
        });
        EXPECT_TRUE(host::erp::settlementCalls().empty()) << nazwa;
    }
}

// In every record a chosen payment row enables the add button and the settlement goes through;
// the messages of the settlements name the list's context when its rows are filled and the form's
// own context when a routine of the form fails.
TEST_F(PaymentsTabTest, EveryRecordSettlesAChosenPaymentAndNamesItsContexts) {
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
        const char* kontekst;  // the form's routines
        std::vector<std::string> flagi;  // the last three values of the full settlement
        const char* kontekstRozliczenia = nullptr;  // the settlement's own, where it is not `kontekst`
        const char* kontekstListy = "VAT_7_8";      // the list's, of the declaration's own payment
    };
    const Przypadek przypadki[] = {
        {&vat7::v20, 2020, 12, "VAT_7_8", {"0", "1", "0"}},
        {&vat7k::v14, 2020, 4, "VAT_7K_3", {"0", "1", "0"}},
        {&vat7::kVat7D_8, 2016, 2, "VAT_7D_8", {"0", "0", "1"}},
        {&vat7::kVat7D_7, 2016, 1, "VAT_7K_3", {"0", "1", "0"}},
        {&vat7k::v11, 2017, 4, "VAT_7K_3", {"0", "0", "1"}},
        {&vat7::v15, 2015, 11, "VAT_7_8", {"0", "1", "0"}},
        {&vat7k::v10, 2016, 3, "VAT_7K_3", {"0", "1", "0"}},
        {&vat7k::v9, 2015, 4, "VAT_7K_3", {"0", "1", "0"}},
        {&vat7::v13, 2013, 3, "VAT_7_8", {"0", "1", "0"}},
        {&vat7k::v7, 2013, 1, "VAT_7K_3", {"0", "0", "1"}},
        {&vat7::v14, 2014, 9, "VAT_7_8", {"0", "1", "0"}},
        {&vat7k::v8, 2014, 3, "VAT_7K_3", {"0", "1", "0"}},
        {&vat7::v12, 2012, 12, "VAT_7_8", {"0", "1", "0"}},
        {&vat7k::v6, 2012, 4, "VAT_7K_3", {"0", "1", "0"}},
        {&vat7::kVat7D_3, 2012, 4, "VAT_7K_3", {"0", "1", "0"}},
        {&vat7::v11, 2010, 11, "VAT_7_8", {"0", "1", "0"}},
        {&vat7k::v5, 2010, 4, "VAT_7K_3", {"0", "1", "0"}},
        {&vat7::kVat7D_2, 2010, 4, "VAT_7K_3", {"0", "1", "0"}},
        {&vat7::v10, 2009, 11, "VAT_7_8", {"0", "1", "0"}},
        {&vat7k::v3, 2009, 3, "VAT_7K_3", {"0", "1", "0"}},
        {&vat7::kVat7D_1, 2009, 2, "VAT_7K_3", {"0", "1", "0"}},
        // VAT-7 (9) names itself in the drill-down and in the list and keeps "VAT_7_8" in the settlement.
        {&vat7::v9, 2008, 11, "VAT_7_9", {"0", "1", "0"}, "VAT_7_8", "VAT_7_9"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.v->id.exportName);
        const Long id = zaakceptowana(*p.v, p.rok, p.okres);
        const Gid linia1{p.v->id.gidTyp, host::Grupa_konfiguracji().Firma, id, 1};
        linia(linia1, 1, "800.00", host::dayNumber(2021, 1, 25));
        linia(Gid{p.v->id.gidTyp, host::Grupa_konfiguracji().Firma, id, 2}, 3, "5.00", host::dayNumber(2021, 1, 25));
        // A settlement with an object of a type no table keeps.
        host::db::execRaw(
            "INSERT INTO HYK.Rozrachunki (ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_DokTyp, ROZ_DokFirma, "
            "ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, ROZ_Kwota, ROZ_KwotaSys, ROZ_Data) "
            "VALUES (436, 1, " + std::to_string(91000 + 10 * id) + ", 0, 9999, 1, 5, 0, " + std::to_string(p.v->id.gidTyp) + ", 1, " +
            std::to_string(id) + ", 1, 10, 10, 0)");
        const Gid wplata = zapis(Long(8000 + id), 2, "500.00");
        host::svc::clearShownMessages();
        host::erp::resetSettlements();
        otworzWersje(*p.v, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                ASSERT_EQ(w.list("?BrowseQueue")->rows(), 3u);
                // The payment line of no known direction, told with the list's context.
                std::vector<std::string> kierunki;
                for (const auto& m : host::svc::shownMessages())
                    if (m.number == 1002) kierunki.push_back(m.texts[0] + " " + m.texts[1]);
                EXPECT_EQ(kierunki, std::vector<std::string>{std::string(p.kontekstListy) + " TRP:Typ=3"});
            });
            s.press("?PlatnosciTab").select("?BrowseQueue", 2).press("?Platnosc:Change").check([&](Window&) {
                const auto* m = host::svc::lastShownMessage();
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(m->number, 1002);
                EXPECT_EQ(m->texts[0], p.kontekst);
                EXPECT_EQ(m->texts[1], "GIDTyp=9999");
            });
            s.select("?BrowseQueue", 1).check([](Window& w) {
                EXPECT_TRUE(w.enabled("?PopupButton"));
                EXPECT_TRUE(w.enabled("?PopupCheck"));
            });
            s.press("?PopupButton").pick("1").check([&](Window&) {
                EXPECT_EQ(ile("SELECT count(*) FROM HYK.Rozrachunki WHERE ROZ_DokNumer = " + std::to_string(wplata.Numer)), 1);
                const auto wywolania = host::erp::settlementCalls();
                ASSERT_FALSE(wywolania.empty());
                EXPECT_EQ(wywolania.back().name, "Rozliczaj");
                EXPECT_EQ(std::vector<std::string>(wywolania.back().values.end() - 3, wywolania.back().values.end()), p.flagi);
            });
            // The payment gone behind the form's back: its read fails in the settlement and the drill-down.
            s.select("?BrowseQueue", 1).check([&](Window&) {
                host::db::execRaw("DELETE FROM HYK.TraPlat WHERE TRP_GIDNumer = " + std::to_string(id) + " AND TRP_GIDLp = 1");
            });
            s.press("?PopupButton").check([&](Window&) {
                const auto* m = host::svc::lastShownMessage();
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(m->number, 120);
                EXPECT_EQ(m->texts[2], std::string(p.kontekstRozliczenia ? p.kontekstRozliczenia : p.kontekst) + " - DodajKaz");
            });
            s.press("?Platnosc:Change").check([&](Window&) {
                const auto* m = host::svc::lastShownMessage();
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(m->number, 120);
                EXPECT_EQ(m->texts[2], std::string(p.kontekst) + " - LupaRoz");
                // The header is read again after the failed read: the next save writes this declaration.
                EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);
            });
            s.press("?Cli_Zapisz");
        });
    }
}

// A settlement writes the declaration first. An accepted declaration unchanged and in step needs
// no write, so the first settlement asks no extension and goes on; after it the declaration is out
// of step, and the next settlement writes it first: a refusal of that save ends the settlement (no
// cash entry asked for, nothing settled, nothing written); allowed, the settlement goes on.
TEST_F(PaymentsTabTest, ASettlementEndsWhenItsSaveIsRefused) {
    struct Rekord {
        const vat7::FormVersion* v;
        Short rok, okres;
    };
    const Rekord Rekordy[] = {
        {&vat7::v20, 2020, 12},  {&vat7k::v14, 2020, 4}, {&vat7::kVat7D_8, 2016, 2}, {&vat7k::v11, 2017, 4},
        {&vat7::v15, 2015, 11},  {&vat7k::v10, 2016, 3}, {&vat7k::v9, 2015, 4},       {&vat7::v13, 2013, 3},
        {&vat7k::v7, 2013, 1},   {&vat7::v14, 2014, 9},  {&vat7k::v8, 2014, 3},       {&vat7::v12, 2012, 12},
        {&vat7k::v6, 2012, 4},   {&vat7::v11, 2010, 11}, {&vat7k::v5, 2010, 4},       {&vat7::v10, 2009, 11},
        {&vat7k::v3, 2009, 3},   {&vat7::v9, 2008, 11},  {&vat7::kVat7D_3, 2012, 4},  {&vat7::kVat7D_2, 2010, 4},
        {&vat7::kVat7D_1, 2009, 2},
    };
    int zapytania = 0;
    bool odmowa = false;
    host::svc::CallbackHooks h;
    h.beforeSave = [&](Long, const Gid&, Long, const void*) -> Long {
        ++zapytania;
        return odmowa ? 0 : 1;
    };
    host::svc::ScopedCallbackHooks hooks(h);
    auto kasy = [] {
        long n = 0;
        for (const auto& c : host::erp::settlementCalls()) n += c.name == "KASAKONTRAHENTA";
        return n;
    };
    for (const auto& r : Rekordy) {
        SCOPED_TRACE(r.v->id.exportName);
        const Long id = zPlatnoscia(0, *r.v, r.rok, r.okres);
        host::db::execRaw("DELETE FROM HYK.Zapisy WHERE KAZ_GIDNumer IN (41, 42)");
        host::db::execRaw("DELETE FROM HYK.Rozrachunki");
        zapis(41, 2, "100.00");
        zapis(42, 2, "100.00");
        host::erp::resetSettlements();
        zapytania = 0;
        odmowa = false;
        std::string przed;
        otworzWersje(*r.v, id, [&](host::test::UiScript& s) {
            s.press("?PlatnosciTab").select("?BrowseQueue", 1).press("?PopupButton").pick("1").check([&](Window&) {
                EXPECT_EQ(zapytania, 0);
                EXPECT_EQ(rozrachunki(), 1);
                EXPECT_EQ(kasy(), 1);
                odmowa = true;
                przed = stanBazy();
            });
            s.select("?BrowseQueue", 1).press("?PopupButton").check([&](Window&) {
                EXPECT_EQ(zapytania, 1);
                EXPECT_EQ(kasy(), 1);
                EXPECT_EQ(rozrachunki(), 1);
                EXPECT_EQ(stanBazy(), przed);
                odmowa = false;
            });
            s.select("?BrowseQueue", 1).press("?PopupButton").pick("1").check([&](Window&) {
                EXPECT_EQ(zapytania, 2);
                EXPECT_EQ(kasy(), 2);
            });
            s.press("?Cli_Zapisz");
        });
    }
}

TEST_F(PaymentsTabTest, APaymentSettledByTwoEntriesIsATreeWithItsSettlements) {
    const Long id = zPlatnoscia();
    rozlicz(platnosc, zapis(41, 2, "500.00"), "500.00");
    rozlicz(platnosc, zapis(42, 2, "300.00"), "300.00");
    // Open for change: a view deletes no settlement.
    otworz(id, 2, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
            EXPECT_EQ(wiersze(w), (std::vector<std::string>{"Przelew|25.01.2021||800.00|", "BNK-41/2021|20.01.2021||500.00|",
                                                            "BNK-42/2021|20.01.2021||300.00|"}));
            EXPECT_EQ(w.cellIcon("?BrowseQueue", 1, 1), 2);
            EXPECT_EQ(w.cellIcon("?BrowseQueue", 2, 1), 1);
            const auto* l = w.list("?BrowseQueue");
            EXPECT_EQ(l->cell(1, size_t(l->fieldIndex("DOKUMENT:LEVEL"))), host::Value{std::int64_t{1}});
            EXPECT_EQ(l->cell(2, size_t(l->fieldIndex("DOKUMENT:LEVEL"))), host::Value{std::int64_t{2}});
            // Stripes: no colour on the first row, the grey on the second.
            EXPECT_EQ(w.cellColors("?BrowseQueue", 1, 1).normalBG, -1);
            EXPECT_EQ(w.cellColors("?BrowseQueue", 2, 1).normalBG, 16316664);
        });
        // A fully settled payment: nothing to add; its settlement rows may be deleted.
        s.press("?PlatnosciTab").select("?BrowseQueue", 1).check([](Window& w) {
            EXPECT_TRUE(w.enabled("?Platnosc:Change"));
            EXPECT_FALSE(w.enabled("?PopupButton"));
            EXPECT_FALSE(w.enabled("?PopupCheck"));
            EXPECT_FALSE(w.enabled("?Platnosc:Delete"));
        });
        s.press("?PlatnosciTab").select("?BrowseQueue", 3).check([](Window& w) {
            EXPECT_FALSE(w.enabled("?PopupButton"));
            EXPECT_TRUE(w.enabled("?Platnosc:Delete"));
        });
    });
    // An entry of no known direction, and one deleted behind the settlement's back: each told once.
    host::db::execRaw("UPDATE HYK.Zapisy SET KAZ_RP = 3 WHERE KAZ_GIDNumer = 41");
    host::db::execRaw("DELETE FROM HYK.Zapisy WHERE KAZ_GIDNumer = 42");
    host::svc::clearShownMessages();
    otworz(id, 6, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
            EXPECT_EQ(w.list("?BrowseQueue")->rows(), 3u);
            std::vector<std::string> pokazane;
            for (const auto& m : host::svc::shownMessages())
                pokazane.push_back(std::to_string(m.number) + " " + m.texts[m.number == 1002 ? 1 : 0]);
            EXPECT_EQ(pokazane, (std::vector<std::string>{"1002 KAZ:RP=3", "120 Zapisy"}));
        });
    });
}

TEST_F(PaymentsTabTest, AnEmptyListDisablesItsButtons) {
    const Long id = zapisana(2020, 12);
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(id));
    otworz(id, 6, [&](host::test::UiScript& s) {
        s.check([](Window& w) {
            EXPECT_TRUE(w.list("?BrowseQueue")->rows() == 0);
            for (auto c : {"?Platnosc:Change", "?PopupButton", "?PopupCheck", "?Platnosc:Delete"}) EXPECT_FALSE(w.enabled(c)) << c;
        });
    });
}

TEST_F(PaymentsTabTest, SettlementAgainstABankEntryFullAndPartial) {
    const Long id = zPlatnoscia();
    zapis(41, 2, "500.00");
    zapis(43, 1, "999.00");  // money received: it does not settle our payment
    otworz(id, 2, [&](host::test::UiScript& s) {
        // The plain press settles the chosen entry in full (the smaller remaining amount).
        s.press("?PlatnosciTab").select("?BrowseQueue", 1).press("?PopupButton").pick("1").check([&](Window& w) {
            EXPECT_EQ(rozrachunki(), 1);
            EXPECT_EQ(wiersze(w).size(), 2u);
            EXPECT_EQ(wiersze(w)[0], "Przelew|25.01.2021||800.00|300.00");
        });
        s.press("?Cli_Zapisz");
    });
    const auto wywolania = host::erp::settlementCalls();
    ASSERT_GE(wywolania.size(), 2u);
    EXPECT_EQ(wywolania[0].name, "KASAKONTRAHENTA");
    EXPECT_EQ(wywolania[0].values[3], "800.00");  // the remaining amount, as text
    EXPECT_EQ(wywolania[0].values[4], "VAT-7-1/12/2020");
    EXPECT_EQ(wywolania[1].name, "Rozliczaj");
}

TEST_F(PaymentsTabTest, PartialSettlementAndTheMenuFollowTheSwitch) {
    const Long id = zPlatnoscia();
    zapis(41, 2, "500.00");
    auto pozycje = [](vat7::Vat7Form& f) {
        std::vector<std::string> r;
        for (auto& i : f.popupRozliczen.BuildMenu().items) r.push_back(i.name);
        return r;
    };
    for (Byte czesciowe : {Byte(1), Byte(0)}) {
        host::Grupa_konfiguracji().RozliczeniaCzesciowe = czesciowe;
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        vat7::Vat7Form f{vat7::v20, rok, miesiac};
        host::test::UiScript s;
        s.in("VAT_7_20").press("?PlatnosciTab").select("?BrowseQueue", 1).check([&](Window&) {
            EXPECT_EQ(pozycje(f), czesciowe ? (std::vector<std::string>{"ROZ", "ROZCZ", "KOMP", "KOMPCZ"})
                                            : (std::vector<std::string>{"ROZ", "KOMP"}));
        });
        if (czesciowe) {
            s.command("menu ROZCZ").pick("1").pick("120,50").check([&](Window& w) {
                EXPECT_EQ(ile("SELECT count(*) FROM HYK.Rozrachunki WHERE ROZ_Kwota = 120.5"), 1);
                EXPECT_EQ(wiersze(w)[0], "Przelew|25.01.2021||800.00|679.50");
                EXPECT_EQ(wiersze(w)[1], "BNK-41/2021|20.01.2021||120.50|");
                EXPECT_EQ(f.RozliczenieCzesciowe, 0);
            });
            s.press("?Cli_Zapisz");
        }
        EXPECT_EQ(f.run(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
}

TEST_F(PaymentsTabTest, CompensationWithARefundOfTheSameOffice) {
    const Long id = zPlatnoscia();
    const Gid zwrot{2768, host::Grupa_konfiguracji().Firma, 777, 1};
    linia(zwrot, 2, "200.00", host::dayNumber(2021, 2, 25), "Zwrot");
    otworz(id, 2, [&](host::test::UiScript& s) {
        s.press("?PlatnosciTab").select("?BrowseQueue", 1).command("menu KOMP").pick("1").check([&](Window& w) {
            EXPECT_EQ(rozrachunki(), 1);
            ASSERT_EQ(wiersze(w).size(), 2u);
            EXPECT_EQ(wiersze(w)[0], "Przelew|25.01.2021||800.00|600.00");
            // The other payment, on its own side's column.
            EXPECT_EQ(wiersze(w)[1].substr(wiersze(w)[1].find('|')), "|25.02.2021|200.00||");
        });
        s.press("?Cli_Zapisz");
    });
    auto lista = host::erp::settlementCalls();
    bool pelna = false;
    for (auto& c : lista)
        if (c.name == "LISTAPLATNOSCIKONTRAHENTA_CALL") {
            EXPECT_EQ(c.values[0], "103");
            EXPECT_EQ(c.values[1].substr(0, 3), "PLN");
            EXPECT_EQ(c.values[1].size(), 53u);
        } else if (c.name == "ROZLICZWIELE") {
            pelna = true;
        }
    EXPECT_TRUE(pelna);
}

TEST_F(PaymentsTabTest, DeletingASettlementAsksAndGivesTheAmountBack) {
    const Long id = zPlatnoscia();
    rozlicz(platnosc, zapis(41, 2, "500.00"), "500.00");
    for (Short odpowiedz : {host::ButtonCancel, host::ButtonOk}) {
        host::svc::pushAnswer(odpowiedz, 932);
        otworz(id, 2, [&](host::test::UiScript& s) {
            s.press("?PlatnosciTab").select("?BrowseQueue", 2).press("?Platnosc:Delete").check([&](Window& w) {
                EXPECT_EQ(rozrachunki(), odpowiedz == host::ButtonOk ? 0 : 1);
                EXPECT_EQ(wiersze(w).size(), odpowiedz == host::ButtonOk ? 1u : 2u);
            });
            if (odpowiedz == host::ButtonOk) s.press("?Cli_Zapisz");
        });
    }
    EXPECT_EQ(ile("SELECT TRP_Pozostaje FROM HYK.TraPlat WHERE TRP_GIDNumer = " + std::to_string(id)), 800);
}

TEST_F(PaymentsTabTest, DrillDownOpensTheEditorOfTheRowsTable) {
    // A payment row: change and reload on completion when not posted; view when posted.
    for (Byte zaksiegowano : {Byte(0), Byte(1)}) {
        host::erp::resetEditors();
        const Long id = zPlatnoscia(zaksiegowano);
        otworz(id, 2, [&](host::test::UiScript& s) {
            s.press("?PlatnosciTab").select("?BrowseQueue", 1).press("?Platnosc:Change").check([&](Window&) {
                auto c = host::erp::editorCalls("TRPEDYCJA");
                ASSERT_EQ(c.size(), 1u);
                EXPECT_EQ(c[0].request, zaksiegowano ? 6 : 2);
                EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);  // our declaration is current again
            });
        });
    }
    // A window opened for view opens the payment of an unposted declaration for view too, and one
    // whose saving is locked likewise.
    for (bool zamek : {false, true}) {
        host::erp::resetEditors();
        const Long id = zPlatnoscia();
        otworz(id, zamek ? 2 : 6, [&](host::test::UiScript& s) {
            if (zamek) s.press("?ReadOnlyMode");
            s.press("?PlatnosciTab").select("?BrowseQueue", 1).press("?Platnosc:Change").check([&](Window&) {
                auto c = host::erp::editorCalls("TRPEDYCJA");
                ASSERT_EQ(c.size(), 1u);
                EXPECT_EQ(c[0].request, 6);
            });
        });
    }
    // Settlement rows: a bank entry, a user-defined declaration, a VAT-7, a type without a table.
    const Long id = zPlatnoscia();
    rozlicz(platnosc, zapis(41, 2, "100.00"), "100.00");
    host::db::execRaw("INSERT INTO HYK.Rozrachunki (ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_DokTyp, ROZ_DokFirma, "
                      "ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, ROZ_Kwota, ROZ_KwotaSys, ROZ_Data) "
                      "VALUES (436, 1, 9001, 0, 9999, 1, 5, 0, 2768, 1, " +
                      std::to_string(id) + ", 1, 10, 10, 0)");
    otworz(id, 2, [&](host::test::UiScript& s) {
        s.check([](Window& w) { EXPECT_EQ(w.list("?BrowseQueue")->rows(), 3u); });
        s.press("?PlatnosciTab").select("?BrowseQueue", 2).press("?Platnosc:Change").check([&](Window&) {
            auto c = host::erp::editorCalls("KAZEDYCJA_CALL");
            ASSERT_EQ(c.size(), 1u);
            EXPECT_EQ(c[0].request, 6);
        });
        // A type this host keeps no table of: message 1002 and nothing opened.
        s.press("?PlatnosciTab").select("?BrowseQueue", 3).press("?Platnosc:Change").check([&](Window&) {
            const auto* m = host::svc::lastShownMessage();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->number, 1002);
            EXPECT_EQ(m->texts[1], "GIDTyp=9999");
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);
        });
        s.press("?Cli_Zapisz");
    });
}

// VAT-7 (13), VAT-7 (12), VAT-7K (6) and VAT-7K (5) open a payment from their list on a double click only;
// Enter, which the list also takes, opens nothing there, where VAT-7 (20) opens the payment on any
// key the list takes. (The payment editor shows nothing the terminal prints: its calls are read here.)
TEST_F(PaymentsTabTest, TheListsKeysThatOpenAPayment) {
    struct Przypadek {
        const vat7::FormVersion& v;
        Short rok, okres;
        const char* klawisz;
        std::size_t otwarte;
    } przypadki[] = {{vat7::v13, 2013, 3, "Enter", 0}, {vat7::v13, 2013, 3, "MouseLeft2", 1},
                     {vat7::v12, 2012, 3, "Enter", 0}, {vat7::v12, 2012, 3, "MouseLeft2", 1},
                     {vat7k::v6, 2012, 4, "Enter", 0}, {vat7k::v6, 2012, 4, "MouseLeft2", 1},
                     {vat7k::v5, 2010, 4, "Enter", 0}, {vat7k::v5, 2010, 4, "MouseLeft2", 1},
                     {vat7::v20, 2020, 12, "Enter", 0}, {vat7::v20, 2020, 12, "MouseLeft2", 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.v.id.procedureName) + " " + p.klawisz);
        host::erp::resetEditors();
        const Long id = zPlatnoscia(0, p.v, p.rok, p.okres);
        otworzWersje(p.v, id, [&](host::test::UiScript& s) {
            s.press("?PlatnosciTab").select("?BrowseQueue", 1).key("?BrowseQueue", p.klawisz).check([&](Window&) {
                EXPECT_EQ(host::erp::editorCalls("TRPEDYCJA").size(), p.otwarte);
            });
        }, 2);
    }
}

// The context keys of the payments list and of both VAT-ZD lists on every registered version that
// has them: a double click opens the selected payment in its editor where the version's row says
// so, and nothing elsewhere; Enter opens nothing; Shift+F10 and the right button show the list's
// menu, whose "Zapisz układ kolumn" stores the list's layout under the version's own list number.
TEST_F(PaymentsTabTest, EachVersionsListsOpenWhatTheirKeysAskFor) {
    auto uklady = [](Long lista) {
        return ile("SELECT count(*) FROM HYK.FormatyList WHERE FOL_ListaNr = " + std::to_string(lista));
    };
    int zListamiZD = 0;
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        if (!v->window || !v->features.payments) continue;
        const std::string procedura(v->id.procedureName);
        SCOPED_TRACE(procedura);
        const okna::KlawiszeWersji* wiersz = okna::klawiszeWersji(procedura);
        ASSERT_NE(wiersz, nullptr);
        const bool zd = v->features.vatZd != vat7::VatZdMode::None;
        host::db::execRaw("DELETE FROM HYK.FormatyList");
        host::erp::resetEditors();
        const auto [r, okres] = okresWersji(*v);
        const Long id = zPlatnoscia(0, *v, r, okres);
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.press("?PlatnosciTab").select("?BrowseQueue", 1).key("?BrowseQueue", "MouseLeft2").check([&](Window&) {
                EXPECT_EQ(host::erp::editorCalls("TRPEDYCJA").size(), wiersz->dwuklikOtwieraPlatnosc ? 1u : 0u);
            });
            s.key("?BrowseQueue", "Enter").key("?BrowseQueue", "Shift+F10").menu("Zapisz układ kolumn").check([&](Window&) {
                EXPECT_EQ(host::erp::editorCalls("TRPEDYCJA").size(), wiersz->dwuklikOtwieraPlatnosc ? 1u : 0u);
                EXPECT_EQ(uklady(v->id.listPayments), 1);
            });
            // The right button selects the row under it and shows the same menu.
            s.command("click ?BrowseQueue 1 1 right").menu("Zapisz układ kolumn").check([&](Window& w) {
                EXPECT_EQ(host::erp::editorCalls("TRPEDYCJA").size(), wiersz->dwuklikOtwieraPlatnosc ? 1u : 0u);
                EXPECT_TRUE(w.enabled("?Platnosc:Change"));
            });
            if (!zd) return;
            s.press("?VatZDTab");
            s.key("?bqWierzyciel", "Shift+F10").menu("Zapisz układ kolumn");
            s.command("click ?bqWierzycielSumy 1 1 right").menu("Zapisz układ kolumn").check([&](Window&) {
                EXPECT_EQ(uklady(v->id.listZdPositions), 1);
                EXPECT_EQ(uklady(v->id.listZdSums), 1);
            });
        });
        zListamiZD += zd;
    }
    EXPECT_GT(zListamiZD, 20);
}

// The payment editor's flag for the payment of a posted declaration, opened for view: 1 (read-only)
// on VAT-7K (9), VAT-7 (9), VAT-7 (8) (written on VAT-7 (9)'s record) and VAT-7K (3); left 0 on
// VAT-7 (20) and on VAT-7K (8), whose record is written on VAT-7K (9)'s. An unposted declaration's
// payment opens for change with 0 on each.
TEST_F(PaymentsTabTest, PostedDeclarationsPaymentOpensWithTheVersionsViewFlag) {
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
        Long flagaWidoku;
    };
    const Przypadek przypadki[] = {{&vat7::v20, 2020, 12, 0}, {&vat7k::v9, 2015, 4, 1}, {&vat7k::v8, 2014, 3, 0},
                                   {&vat7::v9, 2008, 11, 1},  {&vat7::v8, 2005, 11, 1}, {&vat7k::v3, 2009, 3, 1}};
    for (const auto& p : przypadki) {
        for (Byte zaksiegowano : {Byte(0), Byte(1)}) {
            SCOPED_TRACE(std::string(p.v->id.exportName) + (zaksiegowano ? " zaksięgowana" : " niezaksięgowana"));
            host::erp::resetEditors();
            const Long id = zPlatnoscia(zaksiegowano, *p.v, p.rok, p.okres);
            otworzWersje(*p.v, id, [&](host::test::UiScript& s) {
                s.press("?PlatnosciTab").select("?BrowseQueue", 1).press("?Platnosc:Change").check([&](Window&) {
                    const auto c = host::erp::editorCalls("TRPEDYCJA");
                    ASSERT_EQ(c.size(), 1u);
                    EXPECT_EQ(c[0].request, zaksiegowano ? 6 : 2);
                    EXPECT_EQ(c[0].numbers, (std::vector<Long>{0, zaksiegowano ? p.flagaWidoku : 0}));
                });
            });
        }
    }
}

// A cash entry with the marker: the version's refusal decides, with the rights word's bit 0x100
// for the third kind. A refusal shows 30419 with no texts and opens nothing; either way the form's
// own declaration is current again. The rules first, then the records that carry them.
TEST_F(PaymentsTabTest, DrillIntoAMarkedCashEntryFollowsTheVersionsRefusal) {
    using enum vat7::DrillRefusal;
    struct Przypadek {
        vat7::DrillRefusal odmowa;
        Byte znacznik;
        Long bit;
        bool odmawia;
    };
    constexpr Przypadek Przypadki[] = {
        {None, 0, 0, false},           {None, 0, 0x100, false},           {None, 1, 0, false},
        {None, 1, 0x100, false},       {Marker, 0, 0, false},             {Marker, 0, 0x100, false},
        {Marker, 1, 0, true},          {Marker, 1, 0x100, true},          {MarkerAndBit100, 0, 0, false},
        {MarkerAndBit100, 0, 0x100, false}, {MarkerAndBit100, 1, 0, true}, {MarkerAndBit100, 1, 0x100, false},
    };
    static const auto wersje = [] {
        std::array<vat7::FormVersion, 3> w{vat7::v20, vat7::v20, vat7::v20};
        for (auto r : {None, Marker, MarkerAndBit100}) w[std::size_t(r)].policies.drillRefusal = r;
        return w;
    }();
    const Long slowo = host::Grupa_konfiguracji().SlowoPraw;
    auto lupa = [&](const vat7::FormVersion& v, Long id, Byte znacznik, Long bit, bool odmawia) {
        host::db::execRaw("UPDATE HYK.Zapisy SET KAZ_Znacznik = " + std::to_string(znacznik) + " WHERE KAZ_GIDNumer = 41");
        host::Grupa_konfiguracji().SlowoPraw = bit | 0x1;
        host::erp::resetEditors();
        host::svc::clearShownMessages();
        czytaj(id, v.id.gidTyp);
        host::GLOBALREQUEST() = host::request::Change;
        host::test::UiScript s;
        s.in(std::string(v.id.procedureName))
            .press("?PlatnosciTab")
            .select("?BrowseQueue", 2)
            .press("?Platnosc:Change")
            .check([&](Window&) {
                const auto edytory = host::erp::editorCalls("KAZEDYCJA_CALL");
                const auto* m = host::svc::lastShownMessage();
                if (odmawia) {
                    EXPECT_TRUE(edytory.empty());
                    ASSERT_NE(m, nullptr);
                    EXPECT_EQ(m->number, 30419);
                    EXPECT_EQ(m->texts, (std::array<std::string, 4>{}));
                } else {
                    ASSERT_EQ(edytory.size(), 1u);
                    EXPECT_EQ(edytory[0].request, host::request::View);
                    EXPECT_TRUE(m == nullptr || m->number != 30419);
                }
                EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);  // our declaration is current again
            });
        s.press("?Cli_Zapisz");
        vat7::Vat7Form f{v, rok, miesiac};
        EXPECT_EQ(f.run(), 0);
        EXPECT_EQ(s.pending(), 0u);
    };
    const Long id = zPlatnoscia();
    rozlicz(platnosc, zapis(41, 2, "100.00"), "100.00");
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(testing::Message() << "refusal " << int(p.odmowa) << " marker " << int(p.znacznik) << " bit " << p.bit);
        lupa(wersje[std::size_t(p.odmowa)], id, p.znacznik, p.bit, p.odmawia);
    }
    // The marked entry under each record: VAT-7K (8) and VAT-7D (6), (5) always refuse, VAT-7K (7),
    // (6), (5) and (3), VAT-7D (2), (1) and VAT-7 (9) while the bit is clear, the other monthly forms never.
    struct Rekord {
        const vat7::FormVersion* v;
        Short rok, okres;
        bool bezBitu, zBitem;  // refused with the bit clear, set
    };
    const Rekord Rekordy[] = {
        {&vat7::kVat7D_6, 2015, 4, true, true}, {&vat7::kVat7D_5, 2013, 2, true, true},
        {&vat7k::v8, 2014, 3, true, true},    {&vat7k::v7, 2013, 1, true, false}, {&vat7k::v6, 2012, 4, true, false},
        {&vat7::v14, 2014, 9, false, false},  {&vat7::v13, 2013, 3, false, false}, {&vat7::v12, 2012, 12, false, false},
        {&vat7k::v5, 2010, 4, true, false},   {&vat7::kVat7D_2, 2010, 4, true, false}, {&vat7::v11, 2010, 11, false, false},
        {&vat7k::v3, 2009, 3, true, false},   {&vat7::v10, 2009, 11, false, false},
        {&vat7::v9, 2008, 11, true, false},   {&vat7::v8, 2005, 11, false, false},
        {&vat7::kVat7D_1, 2009, 2, true, false},
    };
    for (const auto& r : Rekordy) {
        const Long rid = zPlatnoscia(0, *r.v, r.rok, r.okres);
        host::db::execRaw("DELETE FROM HYK.Zapisy WHERE KAZ_GIDNumer = 41");
        rozlicz(platnosc, zapis(41, 2, "100.00"), "100.00");
        for (const Long bit : {Long(0), Long(0x100)}) {
            SCOPED_TRACE(testing::Message() << r.v->id.exportName << " bit " << bit);
            lupa(*r.v, rid, 1, bit, bit ? r.zBitem : r.bezBitu);
        }
    }
    host::Grupa_konfiguracji().SlowoPraw = slowo;
}

TEST_F(PaymentsTabTest, DrillDownIntoAnotherDeclarationOpensItForView) {
    const Long inna = zapisana(2020, 11);
    const Long id = zPlatnoscia();
    const Gid druga{2768, host::Grupa_konfiguracji().Firma, inna, 1};
    linia(druga, 2, "50.00", host::dayNumber(2020, 12, 25));
    rozlicz(platnosc, druga, "50.00");
    std::vector<std::pair<Long, Long>> otwarte;  // (request, number) of the opened declaration
    host::ExportOverride<void()> vat7("VAT_7", [&] {
        otwarte.emplace_back(host::GLOBALREQUEST(), host::db::buf<PodNag>().GIDNumer);
    });
    otworz(id, 2, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
            ASSERT_EQ(wiersze(w).size(), 2u);
            EXPECT_EQ(wiersze(w)[1], "VAT-7-1/11/2020|25.12.2020|50.00||");
        });
        s.press("?PlatnosciTab").select("?BrowseQueue", 2).press("?Platnosc:Change").check([&](Window&) {
            EXPECT_EQ(otwarte, (std::vector<std::pair<Long, Long>>{{6, inna}}));
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);
            host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(inna));
        });
        // No longer there: message 120, nothing opened, and the own declaration is current again,
        // so that the save writes the own row.
        s.press("?PlatnosciTab").select("?BrowseQueue", 2).press("?Platnosc:Change").check([&](Window&) {
            EXPECT_EQ(otwarte.size(), 1u);
            const auto* m = host::svc::lastShownMessage();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->number, 120);
            EXPECT_EQ(m->texts[0], "PodNag");
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);
        });
        s.press("?Cli_Zapisz");
    });
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(inna)), 0);
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
}

// The quarterly return with advances drills into another declaration as the monthly one does: a
// VAT-7K declaration settled against the VAT-7D (6) payment opens through the dispatcher for view,
// and the own declaration is current again afterwards.
TEST_F(PaymentsTabTest, DrillDownFromTheQuarterlyReturnWithAdvancesIntoAnotherDeclaration) {
    const Long inna = zapisanaWersji(vat7k::v9, 2016, 1);
    const Long id = zPlatnoscia(0, vat7::kVat7D_6, 2016, 2);
    const Gid druga{7696, host::Grupa_konfiguracji().Firma, inna, 1};
    linia(druga, 2, "50.00", host::dayNumber(2016, 4, 25));
    rozlicz(platnosc, druga, "50.00");
    std::vector<std::pair<Long, Long>> otwarte;  // (request, number) of the opened declaration
    host::ExportOverride<void()> vat7("VAT_7", [&] {
        otwarte.emplace_back(host::GLOBALREQUEST(), host::db::buf<PodNag>().GIDNumer);
    });
    otworzWersje(vat7::kVat7D_6, id, [&](host::test::UiScript& s) {
        s.press("?PlatnosciTab").select("?BrowseQueue", 2).press("?Platnosc:Change").check([&](Window&) {
            EXPECT_EQ(otwarte, (std::vector<std::pair<Long, Long>>{{6, inna}}));
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);
        });
        s.press("?Cli_Zapisz");
    });
}

// A settlement with a trade correction shows its amount negated on the other side while the
// correction switch is on, as it stands otherwise.
TEST_F(PaymentsTabTest, CorrectionDocumentIsShownNegatedOnTheOtherSide) {
    const Long id = zPlatnoscia();
    host::db::execRaw("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp) VALUES (2041, 1, 5001, 1)");
    const Gid korekta{2041, 1, 5001, 1};
    linia(korekta, 2, "100.00", host::dayNumber(2021, 1, 10));
    rozlicz(platnosc, korekta, "100.00");
    for (const Byte przeciwnie : {1, 0}) {
        host::Grupa_konfiguracji().KorektyPrzeciwnie = przeciwnie;
        otworz(id, 6, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                const auto r = wiersze(w);
                ASSERT_EQ(r.size(), 2u);
                // The settlement row's amounts: receivable | liability | remaining.
                const std::string kwoty = r[1].substr(r[1].find('|', r[1].find('|') + 1) + 1);
                EXPECT_EQ(kwoty, przeciwnie ? "|-100.00|" : "100.00||") << int(przeciwnie);
            });
        });
    }
    host::Grupa_konfiguracji().KorektyPrzeciwnie = 1;
}

// The list names what it cannot show: the declaration's own payment of no known side and its
// settling cash entry that is gone with the version's context (VAT-7 (9) its own name), a settling
// payment of another document of no known side with "VAT_7_8" in every version. The rows are
// still listed.
TEST_F(PaymentsTabTest, TheListsMessagesNameTheVersionForTheOwnPayment) {
    const struct {
        const vat7::FormVersion* v;
        Short rok, okres;
        const char* kontekst;
    } przypadki[] = {
        {&vat7::v9, 2009, 11, "VAT_7_9"},
        {&vat7::v8, 2008, 11, "VAT_7_8"},
        {&vat7k::v3, 2009, 3, "VAT_7_8"},
        {&vat7::v10, 2009, 11, "VAT_7_8"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.v->id.exportName);
        const Long id = zaakceptowana(*p.v, p.rok, p.okres);
        const Long firma = host::Grupa_konfiguracji().Firma;
        linia(Gid{p.v->id.gidTyp, firma, id, 1}, 3, "800.00", host::dayNumber(2021, 1, 25));
        // Another declaration's payment of no known side, settling ours.
        const Gid obca{2768, firma, 70000 + id, 1};
        linia(obca, 3, "50.00", host::dayNumber(2021, 1, 20));
        auto rozrachunek = [&](Long numer, const Gid& druga) {
            host::db::execRaw(
                "INSERT INTO HYK.Rozrachunki (ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_DokTyp, ROZ_DokFirma, "
                "ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, ROZ_Kwota, ROZ_KwotaSys, ROZ_Data) "
                "VALUES (436, 1, " + std::to_string(numer) + ", 0, " + std::to_string(druga.Typ) + ", " +
                std::to_string(druga.Firma) + ", " + std::to_string(druga.Numer) + ", " + std::to_string(druga.Lp) + ", " +
                std::to_string(p.v->id.gidTyp) + ", " + std::to_string(firma) + ", " + std::to_string(id) + ", 1, 10, 10, 0)");
        };
        // A cash entry that is not there (deleted behind the list's back), then the other payment.
        rozrachunek(90000 + 10 * id, Gid{784, 1, 60000 + id, 0});
        rozrachunek(90001 + 10 * id, obca);
        host::svc::clearShownMessages();
        otworzWersje(*p.v, id, [&](host::test::UiScript& s) {
            s.press("?PlatnosciTab").check([&](Window& w) {
                EXPECT_EQ(w.list("?BrowseQueue")->rows(), 3u);
                std::vector<std::string> pokazane;
                for (const auto& m : host::svc::shownMessages())
                    if (m.number == 1002) pokazane.push_back("1002 " + m.texts[0] + " " + m.texts[1]);
                    else if (m.number == 120) pokazane.push_back("120 " + m.texts[0] + " " + m.texts[2]);
                const std::string k = p.kontekst;
                // Each settlement row starts from its payment: the payment's side, then the other side's.
                EXPECT_EQ(pokazane, (std::vector<std::string>{"1002 " + k + " TRP:Typ=3", "120 Zapisy " + k + " - Get",
                                                              "1002 " + k + " TRP:Typ=3", "1002 VAT_7_8 TRP:Typ=3"}));
            });
            s.press("?Cli_Anuluj");
        });
    }
}

}  // namespace
