// The component's binding: the description registered at load, and each wrapper reaching its
// dispatch number with its arguments in order.
#include "engine/vatxml/EDeklaracje.h"

#include <gtest/gtest.h>

#include "engine/vatxml/edekl_fixture.h"
#include "host/com/dispatch.h"

namespace {

using namespace vatxml;
using namespace vatxml::test;

TEST(EDeklaracjeWiazanie, DescriptionRegisteredAtLoad) {
    const std::string opis = host::CcRegisteredDescription(EDeklaracjeProgId);
    EXPECT_EQ(opis.rfind("|queryInterface|QUERYINTERFACE(*CSTRING),LONG;|addRef|ADDREF(),LONG;|release|RELEASE(),LONG;", 0),
              0u);
    EXPECT_EQ(opis, OpisEDeklaracji);
    EXPECT_EQ(host::CcDescriptionMethods(opis),
              (std::vector<std::string>{"ShowCertificates", "SignXml", "GetCert", "SendToWebService", "PobierzUPO",
                                        "UploadFiles", "CheckStatus", "XMLValidate", "SendToWebService"}));
    EXPECT_NE(opis.find("|SendToWebService|SENDTOWEBSERVICE(STRING,STRING),STRING;"), std::string::npos);
    EXPECT_NE(opis.find("|UploadFiles|UPLOADFILES(BOOL,STRING,STRING,BOOL,STRING),STRING;"), std::string::npos);
}

TEST(EDeklaracjeWiazanie, WrappersByDispatchNumber) {
    KomponentNagrywajacy k;
    for (host::Long n = 0; n <= 8; ++n) k.odpowiedzi[n] = "wynik " + std::to_string(n);
    EDeklaracje e;
    ASSERT_TRUE(e.Utworz());
    EXPECT_EQ(e.ShowCertificates(), "wynik 0");
    EXPECT_EQ(e.SignXml("x", "p", "c"), "wynik 1");
    EXPECT_EQ(e.GetCert("g"), "wynik 2");
    EXPECT_EQ(e.SendToWebService("a", "b", "c", "d"), "wynik 3");
    EXPECT_EQ(e.PobierzUPO("r", "s"), "wynik 4");
    EXPECT_EQ(e.UploadFiles(true, "a", "b", false, "c"), "wynik 5");
    EXPECT_EQ(e.CheckStatus(false, "", "r"), "wynik 6");
    EXPECT_EQ(e.XMLValidate("f"), "wynik 7");
    EXPECT_EQ(e.SendToWebService("xml", "id"), "wynik 8");
    EXPECT_FALSE(host::CCFAILED());
    const std::vector<std::vector<std::string>> argumenty = {
        {}, {"x", "p", "c"}, {"g"}, {"a", "b", "c", "d"}, {"r", "s"}, {"true", "a", "b", "false", "c"},
        {"false", "", "r"}, {"f"}, {"xml", "id"}};
    ASSERT_EQ(k.wywolania.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(k.wywolania[i].numer, host::Long(i));
        std::vector<std::string> a;
        for (auto& v : k.wywolania[i].argumenty) a.push_back(tekst(v));
        EXPECT_EQ(a, argumenty[i]) << i;
    }
    // A failed call is told by CCFAILED, with an empty result.
    host::com::FailureInjection awaria;
    awaria.failNth("metoda8", 1);
    EXPECT_EQ(e.SendToWebService("xml", "id"), "");
    EXPECT_TRUE(host::CCFAILED());
}

TEST(EDeklaracjeWiazanie, FailureOnlyWithinTheFirstEightCharacters) {
    struct P {
        const char* wynik;
        bool blad;
        const char* tresc;
    };
    for (auto p : {P{"Error: brak", true, "brak"}, P{"xxError:z", true, ":z"}, P{"ERROR: x", false, ""},
                   P{"REF|301|Firma Error sp.", false, ""}, P{"200|OK|<Blad>Error</Blad>", false, ""},
                   P{"", false, ""}}) {
        EXPECT_EQ(czyBlad(p.wynik), p.blad) << p.wynik;
        if (p.blad) {
            EXPECT_EQ(trescBledu(p.wynik), p.tresc);
        }
    }
}

}  // namespace
