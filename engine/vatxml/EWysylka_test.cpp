// Sending and the receipt end to end: the window with the real component, a store of test
// certificates and the local stand-in gateway on loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/vatxml/PobierzUPO.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "engine/vatxml/Wysylanie.h"
#include "engine/vatxml/edekl_fixture.h"
#include "host/com/edeklaracje/Component.h"
#include "host/db/connection.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "engine/vatxml/Bramka.h"
#include "host/test/harness.h"
#include "host/test/pki.h"
#include "host/test/ui_script.h"

namespace {

using namespace host;
using namespace vatxml;
namespace fs = std::filesystem;

using vatxml::test::czytaj;

class EWysylka : public host::test::SeededDbTest {
protected:
    // The sending's path through the gateway is tried with a stand-in document of the test data.
    vatxml::BramkaOtwarta bramkaOtwarta;
    void SetUp() override {
        SeededDbTest::SetUp();
        dir = fs::temp_directory_path() / ("hyk_ewysylka_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "katalog");
        pki = std::make_unique<host::test::TestPki>((dir / "pki").string());
        pki->issue((dir / "store").string(), "jan", "Jan Kowalski");
        bramka = std::make_unique<host::test::TestGateway>(
            std::vector<std::string>{"--trust", pki->caFile(), "--store", (dir / "bramka").string(), "--delay", "1"});
        ASSERT_FALSE(bramka->address().empty());
        auto ustaw = [](const char* nazwa, const std::string& v) {
            ASSERT_TRUE(PUTINREGISTRY(HKEY_CURRENT_USER, com::edekl::SettingsKey, nazwa, v));
        };
        ustaw("AdresBramki", bramka->address());
        ustaw("Certyfikaty", (dir / "store").string());
        ASSERT_TRUE(PUTINREGISTRY(HKEY_CURRENT_USER, "Software\\HYK\\ZIDAR\\Intrastat", "Katalog",
                                  (dir / "katalog").string()));
    }
    void TearDown() override {
        bramka.reset();
        fs::remove_all(dir);
        SeededDbTest::TearDown();
    }
    // The VAT-7 generator gives the tests' document (in a buffer of the size it needs).
    std::unique_ptr<ExportOverride<GeneratorBufora>> generatorTestowy() {
        const std::string xml = czytaj(fs::path(HYK_SOURCE_DIR) / "host/com/edeklaracje/testdata/deklaracja.xml");
        return std::make_unique<ExportOverride<GeneratorBufora>>(GeneratorVat7, [wzor = xml](Long id, Byte, Long* rozmiar,
                                                                                             SystemLogClass*) {
            // The document is the taxpayer's of the declaration, when it names one: the gateway's
            // receipt then carries its NIP.
            std::string xml = wzor;
            PodNag n;
            n.GIDTyp = 2768, n.GIDNumer = id;
            if (const std::string nip = vatxml::NipDeklaracji(n); !nip.empty())
                xml.replace(xml.find("5252248481"), 10, nip);
            if (Long(xml.size()) > *rozmiar) {
                *rozmiar = Long(xml.size());
                return std::string("Brak pamieci");
            }
            return xml;
        });
    }
    // The declaration through the window as a user sends it.
    static void wyslij(const PodNag& n) {
        host::db::buf<PodNag>() = n;
        host::test::UiScript s;
        s.in("Wysyłanie e-deklaracji").press("?GenerujXML").select("?sChosenCert", 1).press("?Wyslij");
        Wysylanie_eDeklaracji(n.GIDNumer);
    }
    // The documents the gateway received.
    int odebrane() const {
        int ile = 0;
        if (fs::exists(dir / "bramka"))
            for (auto& p : fs::directory_iterator(dir / "bramka")) ile += !p.path().string().ends_with(".upo.xml");
        return ile;
    }
    fs::path dir;
    std::unique_ptr<host::test::TestPki> pki;
    std::unique_ptr<host::test::TestGateway> bramka;
};

TEST_F(EWysylka, SendsThroughTheWindowAndStoresTheReceipt) {
    const std::string xml = czytaj(fs::path(HYK_SOURCE_DIR) / "host/com/edeklaracje/testdata/deklaracja.xml");
    ExportOverride<GeneratorBufora> generator(GeneratorVat7, [&](Long, Byte, Long* rozmiar, SystemLogClass*) {
        if (Long(xml.size()) > *rozmiar) {
            *rozmiar = Long(xml.size());
            return std::string("Brak pamieci");
        }
        return xml;
    });
    PodNag n = vatxml::test::deklaracja(2768, 1, 2026, 11);
    host::test::UiScript s;
    s.in("Wysyłanie e-deklaracji").press("?GenerujXML").select("?sChosenCert", 1).press("?Wyslij");
    Wysylanie_eDeklaracji(n.GIDNumer);
    EXPECT_TRUE(svc::shownMessages().empty()) << svc::shownMessages().front().text;
    auto el = vatxml::test::pozycje(n);
    const std::string ref = el[161].second;
    EXPECT_TRUE(std::regex_match(ref, std::regex("[0-9a-f]{32}"))) << ref;
    EXPECT_EQ(el[162].second, "301");
    EXPECT_EQ(el[163].second, "Dokument w trakcie przetwarzania");
    EXPECT_TRUE(fs::exists(dir / "bramka" / (ref + ".xml")));

    // First still in progress, then the receipt: the status 301 becomes 200.
    GRUPO g;
    POBIERZUPO(ref, n.GIDNumer, &g);
    EXPECT_EQ(g.sStatus, "302");
    EXPECT_EQ(vatxml::test::pozycje(n)[162].second, "302");
    POBIERZUPO(ref, n.GIDNumer, &g);
    EXPECT_TRUE(svc::shownMessages().empty());
    EXPECT_EQ(g.sStatus, "200");
    EXPECT_EQ(g.sNIP1, "5252248481");
    EXPECT_EQ(g.sKodFormularza, "VAT-7");
    EXPECT_EQ(g.sPrzyjeto, "tak");
    el = vatxml::test::pozycje(n);
    EXPECT_EQ(el[161].second, ref);
    EXPECT_EQ(el[162].second, "200");
    EXPECT_EQ(el[163], std::make_pair(std::string("Opis Statusu"), std::string("Dokument przyjęty")));
    EXPECT_EQ(el[226].second, "5252248481");
    EXPECT_EQ(el[232].second, "1471");
    EXPECT_EQ(el[220].second, "Bramka testowa");
    EXPECT_EQ(czytaj(dir / "katalog" / "VAT7_2026_11_UPO.xml"), czytaj(dir / "bramka" / (ref + ".upo.xml")));
}

// Only an accepted (or approved) declaration goes out; a draft or a cancelled one is refused
// before anything is generated or sent; one already sent goes again only when the user says so.
TEST_F(EWysylka, SendsOnlyAnAcceptedDeclarationAndAsksBeforeSendingItAgain) {
    auto generator = generatorTestowy();
    for (Short status : {0, 3}) {
        SCOPED_TRACE(status);
        svc::clearShownMessages();
        PodNag n = vatxml::test::deklaracja(2768, 1, 2026, 11, 20, 0, status);
        struct Obserwator : host::test::UiScript {
            int okna = 0;
            ui::IdleAction idle(ui::Window& w) override {
                ++okna;
                return UiScript::idle(w);
            }
        } s;
        Wysylanie_eDeklaracji(n.GIDNumer);
        EXPECT_EQ(s.okna, 0) << "the window opened";
        ASSERT_EQ(svc::shownMessages().size(), 1u);
        EXPECT_EQ(svc::shownMessages()[0].text, "Wysłać można tylko zaakceptowaną deklarację. Zmień jej status na "
                                                "\"Zaakceptowana\".");
        EXPECT_TRUE(vatxml::test::pozycje(n).empty());
        EXPECT_EQ(GLOBALRESPONSE(), 2);
    }
    EXPECT_EQ(odebrane(), 0);

    PodNag n = vatxml::test::deklaracja(2768, 1, 2026, 11, 20, 0, 2);
    svc::clearShownMessages();
    wyslij(n);
    EXPECT_TRUE(svc::shownMessages().empty());
    const std::string pierwszy = vatxml::test::pozycje(n)[161].second;
    ASSERT_FALSE(pierwszy.empty());
    EXPECT_EQ(odebrane(), 1);

    // "No": nothing goes out and the stored reference stays.
    svc::pushAnswer(ButtonNo, 30468);
    wyslij(n);
    ASSERT_EQ(svc::shownMessages().size(), 1u);
    EXPECT_EQ(svc::shownMessages()[0].text,
              "Deklaracja została już wysłana (numer referencyjny " + pierwszy + "). Czy wysłać ją ponownie?");
    EXPECT_EQ(odebrane(), 1);
    EXPECT_EQ(vatxml::test::pozycje(n)[161].second, pierwszy);
    // "Yes": a second document, whose reference the declaration keeps.
    svc::pushAnswer(ButtonYes, 30468);
    wyslij(n);
    EXPECT_EQ(odebrane(), 2);
    const std::string drugi = vatxml::test::pozycje(n)[161].second;
    EXPECT_NE(drugi, pierwszy);
    EXPECT_TRUE(fs::exists(dir / "bramka" / (drugi + ".xml")));
}

// A gateway that answers HTTP 200 with a body of another shape: the sending stores nothing, and a
// receipt download overwrites none of the confirmed receipt's items.
TEST_F(EWysylka, AnswersOfAnotherShapeLeaveTheStoredItems) {
    auto generator = generatorTestowy();
    PodNag n = vatxml::test::deklaracja(2768, 1, 2026, 11);
    wyslij(n);
    const std::string ref = vatxml::test::pozycje(n)[161].second;
    GRUPO g;
    POBIERZUPO(ref, n.GIDNumer, &g);
    POBIERZUPO(ref, n.GIDNumer, &g);
    ASSERT_EQ(g.sStatus, "200");
    const auto przyjete = vatxml::test::pozycje(n);
    ASSERT_EQ(przyjete.at(163).second, "Dokument przyjęty");
    PodNag niewyslana = vatxml::test::deklaracja(2768, 1, 2026, 12);

    for (const char* rodzaj : {"html", "empty", "pipes", "long-ref", "nul", "huge", "endless"}) {
        SCOPED_TRACE(rodzaj);
        host::test::TestGateway zla({"--bad-answer", rodzaj});
        ASSERT_FALSE(zla.address().empty());
        ASSERT_TRUE(PUTINREGISTRY(HKEY_CURRENT_USER, com::edekl::SettingsKey, "AdresBramki", zla.address()));
        svc::clearShownMessages();
        wyslij(niewyslana);
        ASSERT_EQ(svc::shownMessages().size(), 1u);
        EXPECT_EQ(svc::shownMessages()[0].number, 1002);
        EXPECT_NE(svc::shownMessages()[0].text.find("Komunikat błędu: "), std::string::npos);
        EXPECT_TRUE(vatxml::test::pozycje(niewyslana).empty());

        svc::clearShownMessages();
        host::db::buf<PodNag>() = n;
        GRUPO h = g;
        POBIERZUPO(ref, n.GIDNumer, &h);
        ASSERT_EQ(svc::shownMessages().size(), 1u);
        EXPECT_EQ(svc::shownMessages()[0].number, 1002);
        EXPECT_EQ(h, g);
        EXPECT_EQ(vatxml::test::pozycje(n), przyjete);
    }
}

}  // namespace

namespace {

// The demo's step, given the register's latest complete month (11/2026): it files the month before
// the register's first of the year (05/2026), whose register is empty, so that no month the other
// steps and the example scripts work on gets a filing. Its draft made earlier by the form engine is
// the one accepted in its form and sent through the window (certificates made beside the
// database, the gateway started and ended), its receipt stored; a second run sends nothing.
TEST_F(EWysylka, DemoStepAcceptsAndSendsTheMonthsDeclarationOnce) {
    auto generator = generatorTestowy();
    using DemoSig = Short(Short, Short, std::string&);
    std::string vat7;
    ASSERT_EQ(host::bind<DemoSig>("VAT7_20_DEMO")(2026, 5, vat7), 0) << vat7;
    const std::string okres =
        " FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 21 AND PON_Rok = 2026 AND PON_Miesiac = 5";
    const Long id = Long(host::valueInt(host::db::scalar("SELECT PON_GIDNumer" + okres)));
    // The VAT-7 declarations of the other months, which the step leaves as they are.
    auto inne = [] {
        return host::valueInt(host::db::scalar(
            "SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND (PON_Rok <> 2026 OR PON_Miesiac <> 5)"));
    };
    const auto wczesniejsze = inne();
    auto status = [&] {
        return host::valueInt(host::db::scalar("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}}));
    };
    ASSERT_EQ(status(), 0);
    std::string raport;
    EXPECT_EQ(host::bind<Long(Short, Short, std::string&)>("EWYSYLKA_DEMO")(2026, 11, raport), 0) << raport;
    EXPECT_EQ(status(), 1) << raport;
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT COUNT(*)" + okres)), 1) << raport;
    EXPECT_EQ(inne(), wczesniejsze);
    const fs::path baza = fs::absolute(host::db::databasePath());
    const fs::path obok = baza.parent_path(), cert = obok / (baza.stem().string() + "-cert"),
                   odebrane = obok / (baza.stem().string() + "-gateway");
    EXPECT_TRUE(fs::exists(cert / "podpisujacy.key"));
    EXPECT_EQ(fs::status(cert / "podpisujacy.key").permissions() & fs::perms::others_read, fs::perms::none);
    for (const char* l : {"the month filed: 05/2026", "2026.05 (recomputed)", "> select ?sStatus Zaakceptowana\n",
                          "> press ?GenerujXML\n", "> press ?Wyslij\n", ", status 301\n", "receipt: status 200",
                          "NIP1: 5252498634", "162  Status"})
        EXPECT_NE(raport.find(l), std::string::npos) << l << "\n" << raport;
    host::db::CLEAR<PodNag>();
    host::db::buf<PodNag>().GIDNumer = id;
    ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    const PodNag n = host::db::buf<PodNag>();
    const std::string ref = vatxml::test::pozycje(n)[161].second;
    ASSERT_FALSE(ref.empty());
    EXPECT_EQ(vatxml::test::pozycje(n)[162].second, "200");
    auto wyslane = [&] { return std::distance(fs::directory_iterator(odebrane), fs::directory_iterator()); };
    const auto poPierwszym = wyslane();

    std::string drugi;
    EXPECT_EQ(host::bind<Long(Short, Short, std::string&)>("EWYSYLKA_DEMO")(2026, 11, drugi), 0) << drugi;
    EXPECT_NE(drugi.find("was sent before: reference id " + ref + ", status 200; nothing is sent again"), std::string::npos)
        << drugi;
    EXPECT_EQ(wyslane(), poPierwszym);
    EXPECT_EQ(vatxml::test::pozycje(n)[161].second, ref);
    fs::remove_all(cert);
    fs::remove_all(odebrane);
}

}  // namespace
