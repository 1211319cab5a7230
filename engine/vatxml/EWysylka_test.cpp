// Sending and the receipt end to end: the window with the real component, a store of test
// certificates and the local stand-in gateway on loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/vatxml/PobierzUPO.h"
#include "engine/vatxml/Wysylanie.h"
#include "engine/vatxml/edekl_fixture.h"
#include "host/com/edeklaracje/Component.h"
#include "host/db/connection.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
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

}  // namespace

namespace {

// The demo's step: certificates made beside the database, the gateway started and ended, the
// declaration sent through the window and its receipt stored.
TEST_F(EWysylka, DemoStepSendsTheMonthsDeclaration) {
    const std::string xml = czytaj(fs::path(HYK_SOURCE_DIR) / "host/com/edeklaracje/testdata/deklaracja.xml");
    ExportOverride<GeneratorBufora> generator(GeneratorVat7, [&](Long, Byte, Long* rozmiar, SystemLogClass*) {
        if (Long(xml.size()) > *rozmiar) {
            *rozmiar = Long(xml.size());
            return std::string("Brak pamieci");
        }
        return xml;
    });
    PodNag n = vatxml::test::deklaracja(2768, 1, 2031, 5, 21);
    std::string raport;
    EXPECT_EQ(host::bind<Long(Short, Short, std::string&)>("EWYSYLKA_DEMO")(2031, 5, raport), 0) << raport;
    const fs::path baza = fs::absolute(host::db::databasePath());
    const fs::path obok = baza.parent_path(), cert = obok / (baza.stem().string() + "-cert");
    EXPECT_TRUE(fs::exists(cert / "podpisujacy.key"));
    EXPECT_EQ(fs::status(cert / "podpisujacy.key").permissions() & fs::perms::others_read,
              fs::perms::none);
    for (const char* l : {"> press ?GenerujXML\n", "> press ?Wyslij\n", ", status 301\n", "receipt: status 200",
                          "NIP1: 5252248481", "162  Status"})
        EXPECT_NE(raport.find(l), std::string::npos) << l << "\n" << raport;
    EXPECT_EQ(vatxml::test::pozycje(n)[162].second, "200");
    fs::remove_all(cert);
    fs::remove_all(obok / (baza.stem().string() + "-gateway"));
}

}  // namespace
