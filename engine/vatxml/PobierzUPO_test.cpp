// The receipt download: what it asks the component, what it stores, what the caller's group
// holds, with a recording component in place of the real one.
#include "engine/vatxml/PobierzUPO.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/vatxml/PozycjeWysylki.h"
#include "engine/vatxml/edekl_fixture.h"
#include "host/com/com.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/svc/system_log.h"
#include "host/test/harness.h"

namespace {

using namespace host;
using namespace vatxml;
using namespace vatxml::test;
namespace fs = std::filesystem;

// An official receipt of the reference REF1 and the form code given.
std::string potwierdzenie(const std::string& kod) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Potwierdzenie>\r\n"
    "<NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów</NazwaPodmiotuPrzyjmujacego>\r\n"
    "<NumerReferencyjny>REF1</NumerReferencyjny>\r\n<SkrotDokumentu>abc=</SkrotDokumentu>\r\n"
    "<SkrotZlozonejStruktury>def=</SkrotZlozonejStruktury>\r\n"
    "<NazwaStrukturyLogicznej>http://crd.gov.pl/wzor/2021/12/27/11148/schemat.xsd</NazwaStrukturyLogicznej>\r\n"
    "<DataWplyniecia>2026-12-17T10:11:12</DataWplyniecia>\r\n<StempelCzasu>2026-12-17T10:11:13</StempelCzasu>\r\n"
    "<NIP1>5252248481</NIP1>\r\n<NIP2>1234567890</NIP2>\r\n<KodUrzedu>1471</KodUrzedu>\r\n"
           "<KodFormularza>" + kod + "</KodFormularza>\r\n<Przyjeto>tak</Przyjeto>\r\n"
           "<SigningTime>2026-12-17T09:00:00Z</SigningTime>\r\n<Blad>Error w nazwie nie jest błędem</Blad>\r\n"
           "</Potwierdzenie>";
}
const std::string Potwierdzenie = potwierdzenie("VAT-7");

// A VAT-7 (20) whose sending stored the reference REF1.
PodNag wyslana() {
    PodNag n = deklaracja(2768, 1, 2026, 11);
    EXPECT_TRUE(ZapiszPozycje(n, 161, "RefId", "REF1", {}, false));
    return n;
}

class Upo : public host::test::SeededDbTest {
protected:
    KomponentNagrywajacy komponent;
    std::string komunikat() {
        auto* m = svc::lastShownMessage();
        return m ? std::to_string(m->number) + " [" + m->texts[0] + "] " + m->texts[1] : "";
    }
};

TEST_F(Upo, WithAGroupStoresTheAnswerAndTheReceiptFieldsPerType) {
    struct Przypadek {
        Short gidTyp, typPodatku, wersja;
        Short status, pierwszePole, ts;
        const char* kod;   // the form code its document and so its receipt carry
    };
    for (auto p : {Przypadek{2768, 1, 20, 162, 220, 231, "VAT-7"}, Przypadek{7712, 3, 8, 182, 220, 231, "VAT-7D"},
                   Przypadek{7691, 207, 3, 802, 820, 831, "PIT-4R"}}) {
        SCOPED_TRACE(p.gidTyp);
        PodNag n = deklaracja(p.gidTyp, p.typPodatku, 2026, 11, p.wersja);
        const std::string Potwierdzenie = potwierdzenie(p.kod);
        // The sending's items are there already: the receipt overwrites the status.
        ASSERT_TRUE(ZapiszPozycje(n, Short(p.status - 1), "RefId", "REF1", {}, false));
        ASSERT_TRUE(ZapiszPozycje(n, p.status, "Status", "301", {}, false));
        ASSERT_TRUE(ZapiszPozycje(n, p.ts, "<TSWyslania>", "", Decimal(123), false));
        komponent.odpowiedzi[4] = "200|Przyjęto|" + Potwierdzenie;
        GRUPO g;
        g.sBlad = "stare";
        POBIERZUPO("REF1", n.GIDNumer, &g);
        EXPECT_EQ(komunikat(), "");
        EXPECT_EQ(g.RefId, "REF1");
        EXPECT_EQ(g.sStatus, "200");
        EXPECT_EQ(g.sOpisStatusu, "Przyjęto");
        EXPECT_EQ(g.sUPO, host::cut(Potwierdzenie, 255));
        EXPECT_EQ(g.sNazPodmPrzyjmujacego, "Ministerstwo Finansów");
        EXPECT_EQ(g.sNIP2, "1234567890");
        EXPECT_EQ(g.sKodUrzedu, "1471");
        EXPECT_EQ(g.sBlad, "Error w nazwie nie jest błędem") << "\"Error\" after the eighth character is no failure";
        auto el = vatxml::test::pozycje(n);
        const Short b = p.pierwszePole;
        EXPECT_EQ(el[Short(p.status - 1)], std::make_pair(std::string("RefId"), std::string("REF1")));
        EXPECT_EQ(el[p.status], std::make_pair(std::string("Status"), std::string("200")));
        EXPECT_EQ(el[Short(p.status + 1)], std::make_pair(std::string("Opis Statusu"), std::string("Przyjęto")));
        EXPECT_EQ(el[Short(p.status + 2)].first, "UPO");
        EXPECT_EQ(el[Short(p.status + 2)].second, host::cut(Potwierdzenie, 511));
        EXPECT_EQ(el[b], std::make_pair(std::string("<NazwaPodmiotuPrzyjmujacego>"), std::string("Ministerstwo Finansów")));
        EXPECT_EQ(el[Short(b + 6)], std::make_pair(std::string("<NIP1>"), std::string("5252248481")));
        EXPECT_EQ(el[Short(b + 10)], std::make_pair(std::string("<Blad>"), std::string("Error w nazwie nie jest błędem")));
        EXPECT_EQ(el[Short(b + 12)], std::make_pair(std::string("<KodUrzedu>"), std::string("1471")));
        EXPECT_EQ(el[Short(b + 13)], std::make_pair(std::string("<KodFormularza>"), std::string(p.kod)));
        EXPECT_EQ(el[p.ts], std::make_pair(std::string("<TSWyslania>"), std::string()));
        EXPECT_EQ(el.size(), 4u + 13u + 1u);
        EXPECT_EQ(el.count(Short(b + 14)), 0u) << "item 834 is never written";
        // The log shows each line of the receipt and the answer.
        ASSERT_FALSE(svc::reviewedLogs().empty());
        const auto& log = svc::reviewedLogs().back();
        EXPECT_EQ(log.title, "Pobieranie UPO");
        EXPECT_NE(log.rendered.find("Status: <NIP1>5252248481</NIP1>"), std::string::npos);
        EXPECT_NE(log.rendered.find("Status: 200"), std::string::npos);
        EXPECT_NE(log.rendered.find("Opis statusu: Przyjęto"), std::string::npos);
        // The real path of the declaration went to the component.
        ASSERT_FALSE(komponent.wywolania.empty());
        EXPECT_EQ(komponent.wywolania.back().numer, 4);
        EXPECT_EQ(tekst(komponent.wywolania.back().argumenty[0]), "REF1");
        komponent.wywolania.clear();
        svc::clearReviewedLogs();
    }
}

TEST_F(Upo, WithoutAGroupOnlyTheFirstBlock) {
    PodNag n = wyslana();
    ASSERT_TRUE(ZapiszPozycje(n, 220, "<NazwaPodmiotuPrzyjmujacego>", "bez zmian", {}, false));
    komponent.odpowiedzi[4] = "200|Przyjęto|" + Potwierdzenie;
    POBIERZUPO("REF1", n.GIDNumer, nullptr);
    auto el = vatxml::test::pozycje(n);
    EXPECT_EQ(el.size(), 5u);
    EXPECT_EQ(el[162].second, "200");
    EXPECT_EQ(el[163].first, "Opis Statusu");
    EXPECT_EQ(el[164].first, "UPO");
    EXPECT_EQ(el[220].second, "bez zmian");
}

TEST_F(Upo, JpkAsksCheckStatusWithNoPath) {
    PodNag n = deklaracja(7691, 603, 2026, 11);
    komponent.odpowiedzi[6] = "200|Przetworzono|";
    GRUPO g;
    POBIERZUPO("JPKREF", n.GIDNumer, &g);
    ASSERT_EQ(komponent.wywolania.size(), 1u);
    auto& w = komponent.wywolania[0];
    EXPECT_EQ(w.numer, 6);
    ASSERT_EQ(w.argumenty.size(), 3u);
    EXPECT_EQ(tekst(w.argumenty[0]), "false");   // the JPK test-gateway switch is 0
    EXPECT_EQ(tekst(w.argumenty[1]), "");
    EXPECT_EQ(tekst(w.argumenty[2]), "JPKREF");
    EXPECT_EQ(g.sStatus, "200");
    EXPECT_EQ(vatxml::test::pozycje(n)[802].second, "200");
}

TEST_F(Upo, FailuresStoreNothingAndLeaveTheGroup) {
    PodNag n = wyslana();
    const auto wyslane = vatxml::test::pozycje(n);
    GRUPO g;
    g.RefId = "jak było";
    g.sStatus = "301";
    const GRUPO przed = g;

    komponent.odpowiedzi[4] = "Error: przekroczono limit czasu";
    POBIERZUPO("REF1", n.GIDNumer, &g);
    EXPECT_EQ(komunikat(), "1002 [] przekroczono limit czasu");
    EXPECT_EQ(g, przed);
    EXPECT_EQ(vatxml::test::pozycje(n), wyslane);

    {
        com::FailureInjection awaria;
        awaria.failNth("metoda4", 1, BrakLibcurl);
        POBIERZUPO("REF1", n.GIDNumer, &g);
    }
    EXPECT_EQ(komunikat(), "1002 [] Bład komunikacji z obiektem COM: " + std::string(BrakLibcurl) + ".");
    EXPECT_EQ(g, przed);
    EXPECT_EQ(vatxml::test::pozycje(n), wyslane);

    // A write that fails inside the transaction: nothing of it stays, the group comes back.
    komponent.odpowiedzi[4] = "200|Przyjęto|" + Potwierdzenie;
    db::execRaw("CREATE TRIGGER HYK.blokada BEFORE INSERT ON PodElem WHEN NEW.POE_GIDLp = 225 "
                "BEGIN SELECT RAISE(ABORT, 'awaria zapisu'); END");
    POBIERZUPO("REF1", n.GIDNumer, &g);
    EXPECT_EQ(komunikat(), "1002 [] Nie zapisano potwierdzenia UPO.");
    EXPECT_EQ(g, przed);
    EXPECT_EQ(vatxml::test::pozycje(n), wyslane);

    // A component that cannot be created: nothing shown.
    svc::clearShownMessages();
    {
        com::FailureInjection awaria;
        awaria.failFor("create", com::edekl::ProgId);
        POBIERZUPO("REF1", n.GIDNumer, &g);
    }
    EXPECT_EQ(komunikat(), "");
}

// Whatever component gives it, an answer that is not "status|description|receipt" with a numeric
// status is an error: the confirmed receipt's items and the caller's group stay as they were.
TEST_F(Upo, AnAnswerOfAnotherShapeOverwritesNothing) {
    PodNag n = wyslana();
    komponent.odpowiedzi[4] = "200|Dokument przyjęty|" + Potwierdzenie;
    GRUPO g;
    POBIERZUPO("REF1", n.GIDNumer, &g);
    const auto przyjete = vatxml::test::pozycje(n);
    ASSERT_EQ(przyjete.at(162).second, "200");
    for (const std::string& odpowiedz : {std::string("<html><body>Przerwa techniczna</body></html>"), std::string(),
                                         std::string("|||"), std::string("OK|Dokument przyjęty|"),
                                         std::string("200|Dokument") + '\0' + "przyjęty|"}) {
        komponent.odpowiedzi[4] = odpowiedz;
        GRUPO h = g;
        POBIERZUPO("REF1", n.GIDNumer, &h);
        EXPECT_EQ(komunikat().rfind("1002 [] Niepoprawna odpowiedź bramki: ", 0), 0u) << komunikat();
        EXPECT_EQ(h, g);
        EXPECT_EQ(vatxml::test::pozycje(n), przyjete);
    }
}

TEST(UpoLinie, LinesAndElements) {
    EXPECT_EQ(liniePotwierdzenia("a\r\nb\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(liniePotwierdzenia("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(liniePotwierdzenia("bez końca"), (std::vector<std::string>{"bez końca"}));
    EXPECT_EQ(liniePotwierdzenia(""), (std::vector<std::string>{""}));
}

// The fields are the document's: its root's children, each once, as XML reads them (a comment is
// no text, CDATA is, attributes change nothing); the same values are checked and stored.
TEST_F(Upo, TheFieldsAreReadFromTheDocument) {
    PodNag n = wyslana();
    const std::string pola = "<NazwaPodmiotuPrzyjmujacego>MF</NazwaPodmiotuPrzyjmujacego>\r\n"
                             "<NumerReferencyjny>REF1</NumerReferencyjny>\r\n<SkrotDokumentu>a</SkrotDokumentu>\r\n"
                             "<NazwaStrukturyLogicznej>s</NazwaStrukturyLogicznej>\r\n<DataWplyniecia>d</DataWplyniecia>\r\n"
                             "<StempelCzasu>t</StempelCzasu>\r\n<KodFormularza>VAT-7</KodFormularza>\r\n";
    komponent.odpowiedzi[4] = "200|OK|<Potwierdzenie>" + pola +
                              "<KodUrzedu x=\"1\">9999</KodUrzedu>\r\n<NIP1>11<!-- 22 -->1</NIP1>\r\n"
                              "<NIP2><![CDATA[3<3>3]]></NIP2>\r\n<Przyjeto>tak</Przyjeto></Potwierdzenie>";
    GRUPO g;
    POBIERZUPO("REF1", n.GIDNumer, &g);
    EXPECT_EQ(komunikat(), "");
    EXPECT_EQ(g.sKodUrzedu, "9999");
    EXPECT_EQ(g.sNIP1, "111");
    EXPECT_EQ(g.sNIP2, "3<3>3");
    EXPECT_EQ(vatxml::test::pozycje(n)[226].second, "111");
    // A field given twice is no receipt: nothing of it is stored.
    const auto przed = vatxml::test::pozycje(n);
    komponent.odpowiedzi[4] = "200|OK|<Potwierdzenie>" + pola + "<NIP1>111</NIP1><NIP1>222</NIP1><Przyjeto>tak</Przyjeto></Potwierdzenie>";
    POBIERZUPO("REF1", n.GIDNumer, &g);
    EXPECT_EQ(komunikat(), "1002 [] niepoprawna odpowiedź bramki: potwierdzenie UPO z polem NIP1 więcej niż raz");
    EXPECT_EQ(vatxml::test::pozycje(n), przed);
}

TEST_F(Upo, ReceiptPathsPerType) {
    const fs::path folder = fs::temp_directory_path() / ("hyk_upo_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ASSERT_TRUE(PUTINREGISTRY(HKEY_CURRENT_USER, "Software\\HYK\\ZIDAR\\Intrastat", "Katalog", folder.string()));
    const std::string f = folder.string() + "/";
    struct P {
        Short gidTyp, typPodatku, miesiac;
        std::string sciezka;
    };
    for (auto& p : {P{2768, 1, 11, f + "VAT7_2026_11"}, P{7696, 2, 3, f + "VAT7K_2026_3"},
                    P{7712, 3, 2, f + "VAT7D_2026_2"}, P{7686, 11, 3, f + "VATUE_2026_Kwartal_3"},
                    P{7686, 17, 7, f + "VATUE_2026_Miesiac_07"}, P{7689, 18, 7, f + "VATUEK_2026_Miesiac_07"},
                    P{7691, 207, 0, f + "PIT4R_2026"}, P{7691, 209, 0, f + "PIT8AR_2026"}, P{7691, 301, 0, ""},
                    P{7697, 26, 7, f + "VAT27_2026_Miesiac_07"}}) {
        PodNag n{};
        n.GIDTyp = p.gidTyp;
        n.TypPodatku = p.typPodatku;
        n.Rok = 2026;
        n.Miesiac = p.miesiac;
        EXPECT_EQ(sciezkaUPO(n), p.sciezka) << p.gidTyp << " " << p.typPodatku;
    }
    fs::remove_all(folder);
}

}  // namespace
