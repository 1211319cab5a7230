// The sending window driven by scripted users, with a recording component and generator
// doubles where the text protocol is the point.
#include "engine/vatxml/Wysylanie.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "engine/vatxml/edekl_fixture.h"
#include "host/db/connection.h"
#include "host/rt/exports.h"
#include "host/svc/diagnostics.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"

namespace {

using namespace host;
using namespace vatxml;
using namespace vatxml::test;
using host::test::UiScript;

const std::string Xml = "<?xml version=\"1.0\"?><Deklaracja><Naglowek/></Deklaracja>";
const std::string Certyfikaty = "CN=B,O=y*CN=A,O=x*2030-01-01 12:00:00*ID1|CN=C*CN=D*2031-02-03 00:00:00*ID2|reszta";

// The export of the VAT-7 family in sending mode: "Brak pamieci" with the length needed when the
// buffer is smaller.
struct GeneratorTestowy {
    std::string xml = Xml;
    std::vector<Long> rozmiary;
    ExportOverride<GeneratorBufora> o{GeneratorVat7, [this](Long, Byte tryb, Long* rozmiar, SystemLogClass* log) {
                                          EXPECT_EQ(tryb, 1);
                                          EXPECT_NE(log, nullptr);
                                          rozmiary.push_back(*rozmiar);
                                          if (Long(xml.size()) > *rozmiar) {
                                              *rozmiar = Long(xml.size());
                                              return std::string("Brak pamieci");
                                          }
                                          return xml;
                                      }};
};

// Counts the times a window was idle with no step left (the script then closes it as a user would).
struct SkryptLiczacy : UiScript {
    int bezczynneBezKrokow = 0;
    ui::IdleAction idle(ui::Window& w) override {
        if (pending() == 0) ++bezczynneBezKrokow;
        return UiScript::idle(w);
    }
};

class Wysylanie : public host::test::SeededDbTest {
protected:
    KomponentNagrywajacy komponent;
    // The window's own steps are tried with stand-in documents; one test shuts the gate again.
    std::optional<BramkaOtwarta> bramka{std::in_place};
    std::vector<std::string> komunikaty() {
        std::vector<std::string> out;
        for (auto& m : svc::shownMessages()) out.push_back(std::to_string(m.number) + " " + m.texts[1]);
        return out;
    }
    void SetUp() override {
        SeededDbTest::SetUp();
        komponent.odpowiedzi[0] = Certyfikaty;
    }
};

TEST_F(Wysylanie, OpensWithItsControlsAndTheCertificateList) {
    deklaracja(2768, 1, 2026, 11);
    UiScript s;
    s.in("Wysyłanie e-deklaracji").check([](ui::Window& w) {
        const std::vector<std::pair<const char*, ui::ControlType>> kontrolki = {
            {"?Sheet1", ui::ControlType::Sheet},       {"?Tab1", ui::ControlType::Tab},
            {"?CertListPrompt", ui::ControlType::Prompt}, {"?sXMLDekl", ui::ControlType::Text},
            {"?GenerujXML", ui::ControlType::Button},  {"?sChosenCert", ui::ControlType::List},
            {"?Prompt2", ui::ControlType::Prompt},     {"?Wyslij", ui::ControlType::Button},
            {"?Tab2", ui::ControlType::Tab},           {"?sSignedXml", ui::ControlType::Text},
            {"?PodpiszXml", ui::ControlType::Button}};
        for (size_t i = 0; i < kontrolki.size(); ++i) {
            EXPECT_EQ(w.id(kontrolki[i].first), Long(i + 1)) << kontrolki[i].first;
            EXPECT_EQ(w.find(kontrolki[i].first)->type, kontrolki[i].second) << kontrolki[i].first;
        }
        EXPECT_EQ(w.caption("?Tab1"), "Dane i certyfikaty");
        EXPECT_EQ(w.caption("?GenerujXML"), "Generuj deklarację w postaci xml");
        EXPECT_EQ(w.tip("?Wyslij"), "Podpisz i Wyslij");
        EXPECT_FALSE(w.enabled("?Wyslij"));
        EXPECT_EQ(host::test::shownRows(w, "?sChosenCert", 4),
                  (std::vector<std::string>{"CN=B,O=y*CN=A,O=x*2030-01-01 12:00:00*ID1|B|A|2030-01-01",
                                            "CN=C*CN=D*2031-02-03 00:00:00*ID2|C|D|2031-02-03"}));
    });
    Wysylanie_eDeklaracji(0);
    EXPECT_TRUE(komunikaty().empty());
    EXPECT_EQ(GLOBALRESPONSE(), 2);
}

TEST_F(Wysylanie, CertificateAnswersThatGiveNoRows) {
    deklaracja(2768, 1, 2026, 11);
    struct P {
        std::string odpowiedz;
        std::vector<std::string> komunikaty;
    };
    for (auto& p : {P{"Error: no store", {"1002 no store"}},
                    P{"CN=A*CN=B*2030-01-01*ID", {"1002 Brak zainstalowanych certyfikatów."}},
                    P{"", {"1002 Brak zainstalowanych certyfikatów."}}}) {
        svc::clearShownMessages();
        komponent.odpowiedzi[0] = p.odpowiedz;
        UiScript s;
        s.in("Wysyłanie e-deklaracji").check([](ui::Window& w) { EXPECT_EQ(w.list("?sChosenCert")->rows(), 0u); });
        Wysylanie_eDeklaracji(0);
        EXPECT_EQ(komunikaty(), p.komunikaty) << p.odpowiedz;
    }
}

TEST_F(Wysylanie, GeneratesTwiceWhenTheBufferIsTooSmallAndSendsPerType) {
    struct P {
        Short gidTyp, refId, status, opis, ts;
    };
    for (auto p : {P{2768, 161, 162, 163, 231}, P{7712, 181, 182, 183, 231}}) {
        SCOPED_TRACE(p.gidTyp);
        PodNag n = deklaracja(p.gidTyp, 1, 2026, 11);
        GeneratorTestowy g;
        g.xml = Xml + "<!--" + std::string(9000 - Xml.size() - 7, 'x') + "-->";
        komponent.odpowiedzi[8] = "REF123|301|W trakcie";
        komponent.wywolania.clear();
        const Long przed = TIMESTAMP();
        UiScript s;
        s.in("Wysyłanie e-deklaracji")
            .press("?GenerujXML")
            .check([&](ui::Window& w) {
                EXPECT_EQ(w.text("?sXMLDekl"), g.xml);
                EXPECT_TRUE(w.enabled("?Wyslij"));
            })
            .select("?sChosenCert", 1)
            .press("?Wyslij");
        Wysylanie_eDeklaracji(n.GIDNumer);
        EXPECT_EQ(s.pending(), 0u) << "the window closes after a sending";
        EXPECT_EQ(g.rozmiary, (std::vector<Long>{4000, 9000}));
        ASSERT_EQ(komponent.wywolania.back().numer, 8);
        EXPECT_EQ(tekst(komponent.wywolania.back().argumenty[0]), g.xml);
        EXPECT_EQ(tekst(komponent.wywolania.back().argumenty[1]), "ID1");
        auto el = vatxml::test::pozycje(n);
        EXPECT_EQ(el[p.refId], std::make_pair(std::string("RefId"), std::string("REF123")));
        EXPECT_EQ(el[p.status], std::make_pair(std::string("Status"), std::string("301")));
        EXPECT_EQ(el[p.opis], std::make_pair(std::string("Opis Satusu"), std::string("W trakcie")));
        EXPECT_EQ(el[p.ts], std::make_pair(std::string("<TSWyslania>"), std::string()));
        EXPECT_EQ(el.size(), 4u);
        db::buf<PodElem>().GIDTyp = n.GIDTyp;
        db::buf<PodElem>().GIDFirma = n.GIDFirma;
        db::buf<PodElem>().GIDNumer = n.GIDNumer;
        db::buf<PodElem>().GIDLp = p.ts;
        ASSERT_EQ(db::GET<PodElem>(), 0);
        EXPECT_GE(db::buf<PodElem>().KwotaL, Decimal(przed));
        EXPECT_EQ(db::buf<PodElem>().KwotaM, Decimal(1));
        const auto& log = svc::reviewedLogs().back();
        EXPECT_EQ(log.title, "Wysyłanie dokumentu");
        for (const char* l : {"Dokument pomyślnie wysłany", "RefId dokumentu: REF123", "Status:301", "Opis statusu: W trakcie"})
            EXPECT_NE(log.rendered.find(l), std::string::npos) << l;
        EXPECT_EQ(svc::diagnosticTrace().back(), "eDekl wys 1");
    }
}

TEST_F(Wysylanie, UserDefinedDeclarationThroughItsGeneratorWithoutRetry) {
    PodNag n = deklaracja(7691, 301, 2026, 0, 24);
    std::vector<std::vector<Long>> wywolania;
    ExportOverride<GeneratorDeklaracji> o(GeneratorDefiniowanej, [&](Long id, Byte dialog, Byte wysylka, Long max) {
        wywolania.push_back({id, dialog, wysylka, max});
        return Xml;
    });
    komponent.odpowiedzi[8] = "R7691|302|Przetwarzanie";
    UiScript s;
    s.in("Wysyłanie e-deklaracji").press("?GenerujXML").select("?sChosenCert", 2).press("?Wyslij");
    Wysylanie_eDeklaracji(n.GIDNumer);
    EXPECT_EQ(wywolania, (std::vector<std::vector<Long>>{{n.GIDNumer, 0, 1, 30000}}));
    auto el = vatxml::test::pozycje(n);
    EXPECT_EQ(el[801].second, "R7691");
    EXPECT_EQ(el[802].second, "302");
    EXPECT_EQ(el[803].second, "Przetwarzanie");
    EXPECT_EQ(el[831].first, "<TSWyslania>");
    EXPECT_EQ(el.size(), 4u);
}

TEST_F(Wysylanie, GeneratorAndBufferPerDeclaration) {
    struct P {
        Short gidTyp, typPodatku, wersja;
        std::string generator;
        Long rozmiar, rezerwa;
    };
    for (auto& p : {P{2768, 1, 21, GeneratorVat7, 4000, 10000}, P{7691, 301, 24, GeneratorDefiniowanej, 30000, 36000},
                    P{7691, 301, 23, GeneratorCit, 4000, 10000}, P{7691, 701, 1, GeneratorDefiniowanej, 30000, 36000},
                    P{7691, 702, 1, GeneratorDefiniowanej, 30000, 36000},
                    P{7691, 710, 3, GeneratorDefiniowanej, 30000, 36000},
                    P{7691, 710, 2, GeneratorDefiniowanej, 4000, 10000}, P{7691, 207, 3, GeneratorPIT, 30000, 36000},
                    P{7691, 209, 1, GeneratorPIT, 30000, 36000}}) {
        PodNag n{};
        n.GIDTyp = p.gidTyp;
        n.TypPodatku = p.typPodatku;
        n.Wersja = p.wersja;
        auto g = generowanieDla(n);
        EXPECT_EQ(g.generator, p.generator) << p.typPodatku << "/" << p.wersja;
        EXPECT_EQ(g.rozmiarXml, p.rozmiar) << p.typPodatku << "/" << p.wersja;
        EXPECT_EQ(g.rezerwa, p.rezerwa) << p.typPodatku << "/" << p.wersja;
    }
    // The CIT export of a return without values: its log, no text, nothing to send, no 8090.
    PodNag n = deklaracja(7691, 301, 2026, 0, 23);
    UiScript s;
    s.in("Wysyłanie e-deklaracji").press("?GenerujXML").check([](ui::Window& w) {
        EXPECT_EQ(w.text("?sXMLDekl"), "");
        EXPECT_FALSE(w.enabled("?Wyslij"));
    });
    Wysylanie_eDeklaracji(n.GIDNumer);
    for (const auto& m : svc::shownMessages()) EXPECT_NE(m.number, 8090);
}

TEST_F(Wysylanie, SendingSwitchFollowsTheText) {
    deklaracja(2768, 1, 2026, 11);
    GeneratorTestowy g;
    g.xml = "";
    UiScript s;
    s.in("Wysyłanie e-deklaracji")
        .press("?GenerujXML")
        .check([](ui::Window& w) { EXPECT_FALSE(w.enabled("?Wyslij")); })
        .type("?sXMLDekl", "<Deklaracja>wklejona</Deklaracja>")
        .check([](ui::Window& w) { EXPECT_TRUE(w.enabled("?Wyslij")); })
        .type("?sXMLDekl", "<Inny/>")
        .check([](ui::Window& w) { EXPECT_FALSE(w.enabled("?Wyslij")); });
    Wysylanie_eDeklaracji(0);
}

TEST_F(Wysylanie, FailedOrRefusedSendingStoresNothingAndStaysOpen) {
    PodNag n = deklaracja(2768, 1, 2026, 11);
    GeneratorTestowy g;
    komponent.odpowiedzi[0] = "CN=X*bez gwiazdek|";
    komponent.odpowiedzi[8] = "Error: timeout";
    std::unique_ptr<com::FailureInjection> awaria;
    UiScript s;
    s.in("Wysyłanie e-deklaracji")
        .press("?GenerujXML")
        .select("?sChosenCert", 1)
        .press("?Wyslij")
        .check([&](ui::Window&) {
            EXPECT_EQ(komunikaty().back(), "1002 Komunikat błędu: timeout");
            EXPECT_EQ(svc::diagnosticTrace().back(), "eDekl wys 2");
            EXPECT_EQ(tekst(komponent.wywolania.back().argumenty[1]), "") << "fewer than three \"*\": no id";
            // The call fails as it does without libcurl: the loader's reason reaches the user.
            awaria = std::make_unique<com::FailureInjection>();
            awaria->failNth("metoda8", 1, BrakLibcurl);
        })
        .press("?Wyslij")
        .check([&](ui::Window& w) {
            EXPECT_EQ(komunikaty().back(), "1002 Błąd komunikacji z obiektem COM: " + std::string(BrakLibcurl));
            EXPECT_TRUE(w.isOpen());
        })
        .close();
    Wysylanie_eDeklaracji(n.GIDNumer);
    EXPECT_TRUE(vatxml::test::pozycje(n).empty());
}

// What is sent is what the text box holds when "Wyślij" is pressed: an edited text that the
// declaration's schema refuses is not signed nor sent, the message names the element and the rule,
// and nothing is stored.
TEST_F(Wysylanie, AnEditedTextTheSchemaRefusesIsNotSent) {
    bramka.reset();
    PodNag n = deklaracja(2768, 1, 2026, 11, 21);
    GeneratorTestowy g;
    UiScript s;
    s.in("Wysyłanie e-deklaracji")
        .press("?GenerujXML")
        .select("?sChosenCert", 1)
        .type("?sXMLDekl",
              "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2019/11/08/8836/\"><Naglowek><KodFormularza>VAT-7</KodFormularza>"
              "</Naglowek></Deklaracja>")
        .press("?Wyslij")
        .check([&](ui::Window& w) {
            ASSERT_FALSE(komunikaty().empty());
            EXPECT_TRUE(komunikaty().back().starts_with("1002 Dokument jest niezgodny ze schematem i nie zostanie wysłany: "))
                << komunikaty().back();
            EXPECT_NE(komunikaty().back().find("KodFormularza"), std::string::npos) << komunikaty().back();
            EXPECT_TRUE(w.isOpen());
        })
        .close();
    Wysylanie_eDeklaracji(n.GIDNumer);
    for (const auto& wywolanie : komponent.wywolania) EXPECT_NE(wywolanie.numer, 8) << "sent";
    EXPECT_TRUE(vatxml::test::pozycje(n).empty());
}

TEST_F(Wysylanie, SigningPreviewAndItsFailures) {
    PodNag n = deklaracja(2768, 1, 2026, 11);
    GeneratorTestowy g;
    komponent.odpowiedzi[1] = "<Deklaracja>podpisana</Deklaracja>";
    std::unique_ptr<com::FailureInjection> awaria;
    SkryptLiczacy s;
    s.in("Wysyłanie e-deklaracji")
        .press("?GenerujXML")
        .select("?sChosenCert", 1)
        .press("?Tab2")
        .press("?PodpiszXml")
        .check([&](ui::Window& w) {
            EXPECT_EQ(w.text("?sSignedXml"), "<Deklaracja>podpisana</Deklaracja>");
            auto& a = komponent.wywolania.back().argumenty;
            EXPECT_EQ(tekst(a[0]), Xml);
            EXPECT_EQ(tekst(a[1]), "CN=B,O=y");
            EXPECT_EQ(tekst(a[2]), "ID1");
            komponent.odpowiedzi[1] = "Error: zły klucz";
        })
        .press("?PodpiszXml")
        .check([&](ui::Window& w) {
            EXPECT_EQ(komunikaty().back(), "1002 zły klucz");
            EXPECT_EQ(w.text("?sSignedXml"), "");
            awaria = std::make_unique<com::FailureInjection>();
            awaria->failNth("metoda1", 1);
        })
        .press("?PodpiszXml");   // a failed call closes the window itself
    const size_t przed = svc::shownMessages().size();
    Wysylanie_eDeklaracji(n.GIDNumer);
    EXPECT_EQ(s.bezczynneBezKrokow, 0) << "the script had to close the window";
    EXPECT_EQ(svc::shownMessages().size(), przed + 1) << "no message after the failed call";
    EXPECT_TRUE(vatxml::test::pozycje(n).empty());
}

TEST_F(Wysylanie, AWriteFailureKeepsTheReferenceIdInTheMessageAndLog) {
    PodNag n = deklaracja(2768, 1, 2026, 11);
    GeneratorTestowy g;
    komponent.odpowiedzi[8] = "REF999|301|W trakcie";
    db::execRaw("CREATE TRIGGER HYK.blokada BEFORE INSERT ON PodElem WHEN NEW.POE_GIDLp = 231 "
                "BEGIN SELECT RAISE(ABORT, 'awaria zapisu'); END");
    UiScript s;
    s.in("Wysyłanie e-deklaracji").press("?GenerujXML").select("?sChosenCert", 1).press("?Wyslij");
    Wysylanie_eDeklaracji(n.GIDNumer);
    EXPECT_EQ(komunikaty().back(), "1002 Dokument wysłany, ale nie zapisano numeru referencyjnego: REF999");
    EXPECT_TRUE(vatxml::test::pozycje(n).empty()) << "nothing half-stored";
    const auto bledy = svc::linesOfKind(svc::reviewedLogs().back().root, LogBlad);
    EXPECT_NE(std::find(bledy.begin(), bledy.end(), "RefId dokumentu: REF999"), bledy.end());
    EXPECT_NE(std::find(bledy.begin(), bledy.end(), "Status:301"), bledy.end());
}

TEST_F(Wysylanie, EndsAtOnceWithoutItsComponentOrUnderAMessage) {
    deklaracja(2768, 1, 2026, 11);
    {
        com::FailureInjection awaria;
        awaria.failFor("create", com::edekl::ProgId);
        Wysylanie_eDeklaracji(0);   // no script: nothing may be left open
    }
    EXPECT_TRUE(komunikaty().empty());
    EXPECT_EQ(komponent.utworzone, 0);
    ++G_OTWARTEOKNOHYKERR;
    Wysylanie_eDeklaracji(0);
    --G_OTWARTEOKNOHYKERR;
    EXPECT_EQ(komponent.utworzone, 0);
}

TEST(WysylanieWpis, CommonNameAndId) {
    EXPECT_EQ(nazwaPospolita("CN=B,O=y"), "B");
    EXPECT_EQ(nazwaPospolita("O=y,CN=Jan Kowalski"), "Jan Kowalski");
    EXPECT_EQ(nazwaPospolita("O=y"), "");
    EXPECT_EQ(idCertyfikatu("a*b*c*ID1"), "ID1");
    EXPECT_EQ(idCertyfikatu("a*b*c*ID*X"), "ID*X");
    EXPECT_EQ(idCertyfikatu("a*b*c"), "");
}

}  // namespace

namespace {

// A certificate entry longer than 512 characters keeps its id: the chosen entry is held whole.
TEST_F(Wysylanie, LongCertificateEntryKeepsItsId) {
    PodNag n = deklaracja(2768, 1, 2026, 11);
    GeneratorTestowy g;
    const std::string dn = "CN=Jan Kowalski,O=" + std::string(300, 'x');
    komponent.odpowiedzi[0] = dn + "*" + dn + "*2030-01-01 00:00:00*IDDLUGI|";
    komponent.odpowiedzi[8] = "R|301|ok";
    UiScript s;
    s.in("Wysyłanie e-deklaracji").press("?GenerujXML").select("?sChosenCert", 1).press("?Wyslij");
    Wysylanie_eDeklaracji(n.GIDNumer);
    EXPECT_EQ(tekst(komponent.wywolania.back().argumenty[1]), "IDDLUGI");
}

// A generator that asks for room without asking for more than it had would be called for ever:
// the window ends as on a failed allocation.
TEST_F(Wysylanie, BufferRequestThatDoesNotGrowEndsTheWindow) {
    PodNag n = deklaracja(2768, 1, 2026, 11);
    int wywolania = 0;
    ExportOverride<GeneratorBufora> o(GeneratorVat7, [&](Long, Byte, Long*, SystemLogClass*) {
        ++wywolania;
        return std::string("Brak pamieci");
    });
    SkryptLiczacy s;
    s.in("Wysyłanie e-deklaracji").press("?GenerujXML");
    Wysylanie_eDeklaracji(n.GIDNumer);
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(s.bezczynneBezKrokow, 0);
    EXPECT_TRUE(vatxml::test::pozycje(n).empty());
}

}  // namespace
