// The e-declaration component against the local stand-in gateway, with a store of certificates
// made in the test; signed documents are checked by the xmlsec1 program, independently of us.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "host/com/dispatch.h"
#include "host/com/edeklaracje/Component.h"
#include "host/com/edeklaracje/GatewayClient.h"
#include "host/svc/config.h"
#include "host/test/harness.h"
#include "host/test/pki.h"

namespace {

using namespace host;
namespace fs = std::filesystem;
namespace edekl = host::com::edekl;

std::string readTextFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
void writeFile(const fs::path& p, const std::string& t) {
    std::ofstream f(p, std::ios::binary);
    f << t;
}

std::string fixture() { return readTextFile(fs::path(HYK_SOURCE_DIR) / "host/com/edeklaracje/testdata/deklaracja.xml"); }

void setting(const char* name, const std::string& value) {
    ASSERT_TRUE(PUTINREGISTRY(HKEY_CURRENT_USER, edekl::SettingsKey, name, value));
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t p = 0, e;
    while ((e = s.find(sep, p)) != std::string::npos) {
        out.push_back(s.substr(p, e - p));
        p = e + 1;
    }
    out.push_back(s.substr(p));
    return out;
}

// Runs a command, its exit status.
int run(const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()); }

class EDeklaracje : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        dir = fs::temp_directory_path() / ("hyk_edekl_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "store");
        pki = std::make_unique<host::test::TestPki>((dir / "pki").string());
        id = pki->issue((dir / "store").string(), "jan", "Jan Kowalski", -1, 365, false, "Firma Żółć");
        setting("Certyfikaty", (dir / "store").string());
        c = CCCREATEINSTANCE<com::DispatchComponent>(edekl::ProgId);
        ASSERT_TRUE(c);
    }
    void TearDown() override {
        c.reset();
        fs::remove_all(dir);
        DbTest::TearDown();
    }
    // Through the dispatch entry, as the engine's wrapper calls it.
    std::string call(Long dispId, std::vector<com::Variant> args) {
        std::reverse(args.begin(), args.end());
        std::string r;
        CcIDispatch_InvokeMethod(dispId, c.get(), args, r);
        return r;
    }
    std::unique_ptr<host::test::TestGateway> startGateway(std::vector<std::string> extra = {}) {
        std::vector<std::string> a = {"--trust", pki->caFile(), "--store", (dir / "received").string()};
        a.insert(a.end(), extra.begin(), extra.end());
        auto g = std::make_unique<host::test::TestGateway>(a);
        EXPECT_FALSE(g->address().empty()) << host::test::gatewayProgram();
        setting("AdresBramki", g->address());
        return g;
    }
    fs::path dir;
    std::unique_ptr<host::test::TestPki> pki;
    std::string id;
    std::shared_ptr<com::DispatchComponent> c;
};

TEST_F(EDeklaracje, StoreEntriesCarryRfc2253NamesExpiryAndFingerprint) {
    std::string ecId = pki->issue((dir / "store").string(), "ola", "Ola Nowak", -1, 30, true);
    // A certificate without its key is still listed; a file that is no certificate is not.
    writeFile(dir / "store" / "smiec.crt", "nie certyfikat");
    std::string answer = call(edekl::ShowCertificates, {});
    auto entries = split(answer, '|');
    ASSERT_EQ(entries.size(), 3u) << answer;   // two entries and the empty text after the last "|"
    EXPECT_EQ(entries[2], "");
    auto jan = split(entries[0], '*');
    ASSERT_EQ(jan.size(), 4u);
    EXPECT_EQ(jan[0], "CN=Test CA,C=PL");
    EXPECT_EQ(jan[1], "CN=Jan Kowalski,O=Firma Żółć,C=PL");
    EXPECT_TRUE(std::regex_match(jan[2], std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << jan[2];
    EXPECT_EQ(jan[3], id);
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9A-F]{64}")));
    auto ola = split(entries[1], '*');
    EXPECT_EQ(ola[1], "CN=Ola Nowak,C=PL");
    EXPECT_EQ(ola[3], ecId);
    EXPECT_FALSE(CCFAILED());

    setting("Certyfikaty", "");
    EXPECT_EQ(call(edekl::ShowCertificates, {}), "");
    setting("Certyfikaty", (dir / "brak").string());
    EXPECT_EQ(call(edekl::ShowCertificates, {}).rfind("Error: brak magazynu certyfikatów", 0), 0u);
}

TEST_F(EDeklaracje, SignedDocumentVerifiesWithXmlsec1AndFailsOnceAByteChanges) {
    std::string ecId = pki->issue((dir / "store").string(), "ola", "Ola Nowak", -1, 30, true);
    for (const std::string& cert : {id, ecId}) {
        std::string signedXml = call(edekl::SignXml, {fixture(), std::string("CN=Test CA"), cert});
        ASSERT_EQ(signedXml.find("Error"), std::string::npos) << signedXml;
        EXPECT_NE(signedXml.find("<ds:Signature"), std::string::npos);
        EXPECT_NE(signedXml.find("http://uri.etsi.org/01903#SignedProperties"), std::string::npos);
        EXPECT_NE(signedXml.find("<xades:SigningTime>"), std::string::npos);
        EXPECT_NE(signedXml.find("</ds:Signature></Deklaracja>"), std::string::npos) << "the root's last child";
        EXPECT_EQ(signedXml.find("PRIVATE KEY"), std::string::npos);
        writeFile(dir / "signed.xml", signedXml);
        const std::string verify = "xmlsec1 --verify --trusted-pem " + pki->caFile() +
                                   " --id-attr:Id http://uri.etsi.org/01903/v1.3.2#:SignedProperties ";
        EXPECT_EQ(run(verify + (dir / "signed.xml").string()), 0);
        std::string tampered = signedXml;
        tampered.replace(tampered.find("<P_10>1000"), 10, "<P_10>1001");
        writeFile(dir / "tampered.xml", tampered);
        EXPECT_NE(run(verify + (dir / "tampered.xml").string()), 0);
    }
}

TEST_F(EDeklaracje, EveryFailureAnswersErrorText) {
    auto g = startGateway();
    const std::string xml = fixture();
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string certId;
        std::string expected;
    };
    const Case cases[] = {
        {"no address", [] { setting("AdresBramki", ""); }, id, "Error: nie ustawiono adresu bramki (AdresBramki)"},
        {"plain http to another host", [] { setting("AdresBramki", "http://example.invalid:8080"); }, id,
         "Error: połączenie bez szyfrowania dozwolone tylko lokalnie"},
        {"refused", [] { setting("AdresBramki", "http://127.0.0.1:1"); }, id, "Error: brak połączenia z bramką"},
        {"unknown certificate", [] {}, "00FF", "Error: nieznany certyfikat: 00FF"},
        {"empty certificate id", [] {}, "", "Error: nieznany certyfikat: "},
        {"key readable by others", [this] { fs::permissions(dir / "store" / "jan.key", fs::perms::others_read,
                                                            fs::perm_options::add); },
         id, "Error: klucz prywatny dostępny dla innych użytkowników: jan.key"},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        setting("AdresBramki", g->address());
        fs::permissions(dir / "store" / "jan.key", fs::perms::owner_read | fs::perms::owner_write);
        k.prepare();
        std::string r = call(edekl::SendToWebService, {xml, k.certId});
        EXPECT_EQ(r.rfind(k.expected, 0), 0u) << r;
        EXPECT_FALSE(CCFAILED()) << "a failure of the component is an answer, not a failed call";
    }
    fs::permissions(dir / "store" / "jan.key", fs::perms::owner_read | fs::perms::owner_write);
    // Nothing reached the gateway.
    EXPECT_FALSE(fs::exists(dir / "received") && !fs::is_empty(dir / "received"));

    // A gateway slower than the time limit.
    auto slow = startGateway({"--slow", "1500"});
    setting("LimitCzasu", "300");
    std::string r = call(edekl::SendToWebService, {xml, id});
    EXPECT_EQ(r, "Error: przekroczono limit czasu połączenia z bramką");
    EXPECT_EQ(call(edekl::PobierzUPO, {std::string("0123abcd"), std::string()}).rfind("Error: przekroczono", 0), 0u);

    // Texts that must not reach an address path.
    setting("AdresBramki", g->address());
    EXPECT_EQ(call(edekl::PobierzUPO, {std::string("../x"), std::string()}),
              "Error: niepoprawny numer referencyjny: ../x");
    // Methods this component leaves to others.
    EXPECT_EQ(call(edekl::GetCert, {std::string()}), "Error: nieobsługiwane");
    EXPECT_EQ(call(edekl::XMLValidate, {std::string("a.xml")}), "1|Nie można odczytać pliku a.xml");
    EXPECT_EQ(call(edekl::UploadFiles, {false, std::string(), std::string(), false, std::string()}),
              "ERROR: brak adresu bramki JPK");
}

TEST_F(EDeklaracje, SendsFetchesTheReceiptAndWritesItBesideTheDeclaration) {
    auto g = startGateway({"--delay", "1"});
    std::string sent = call(edekl::SendToWebService, {fixture(), id});
    auto parts = split(sent, '|');
    ASSERT_EQ(parts.size(), 3u) << sent;
    const std::string ref = parts[0];
    EXPECT_TRUE(std::regex_match(ref, std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(parts[1], "301");
    EXPECT_EQ(parts[2], "Dokument w trakcie przetwarzania");
    // The gateway stored what it received; xmlsec1 accepts it.
    EXPECT_EQ(run("xmlsec1 --verify --trusted-pem " + pki->caFile() +
                  " --id-attr:Id http://uri.etsi.org/01903/v1.3.2#:SignedProperties " +
                  (dir / "received" / (ref + ".xml")).string()),
              0);

    const std::string path = (dir / "VAT7_2026_11").string();
    EXPECT_EQ(call(edekl::PobierzUPO, {ref, path}), "302|Dokument w trakcie przetwarzania|");
    EXPECT_FALSE(fs::exists(path + "_UPO.xml"));
    std::string upo = call(edekl::PobierzUPO, {ref, path});
    ASSERT_EQ(upo.rfind("200|Dokument przyjęty|<?xml", 0), 0u) << upo;
    const std::string receipt = upo.substr(upo.find('|', 4) + 1);
    EXPECT_EQ(readTextFile(path + "_UPO.xml"), receipt);
    EXPECT_FALSE(fs::exists(dir / "VAT7_2026_11.xml")) << "the declaration's own file name is never used";
    for (const char* line : {"<NazwaPodmiotuPrzyjmujacego>Bramka testowa</NazwaPodmiotuPrzyjmujacego>\r\n",
                             "<NIP1>5252248481</NIP1>\r\n", "<KodUrzedu>1471</KodUrzedu>\r\n",
                             "<KodFormularza>VAT-7</KodFormularza>\r\n", "<Przyjeto>tak</Przyjeto>\r\n",
                             "<NazwaStrukturyLogicznej>http://crd.gov.pl/wzor/2021/12/27/11148/schemat.xsd<"})
        EXPECT_NE(receipt.find(line), std::string::npos) << line;
    EXPECT_NE(receipt.find("<NumerReferencyjny>" + ref + "</NumerReferencyjny>"), std::string::npos);
    EXPECT_EQ(call(edekl::CheckStatus, {false, std::string(), ref}), "200|Dokument przyjęty|");
    EXPECT_EQ(call(edekl::CheckStatus, {false, std::string(), std::string("ffff")}), "404|Nieznany numer referencyjny|");
    // The test gateway of CheckStatus is a setting of its own.
    EXPECT_EQ(call(edekl::CheckStatus, {true, std::string(), ref}),
              "Error: nie ustawiono adresu bramki (AdresBramkiTestowej)");
}

// The receipt's file takes the name only where no other thing than a regular file is: a FIFO or a
// link to another file under `PATH_UPO.xml` is refused by name and stays as it was (the file the
// link names too), and no temporary file is left in the folder.
TEST_F(EDeklaracje, TheReceiptFileRefusesANameThatHoldsNoRegularFile) {
    auto g = startGateway({"--delay", "1"});
    auto parts = split(call(edekl::SendToWebService, {fixture(), id}), '|');
    ASSERT_EQ(parts.size(), 3u);
    const std::string ref = parts[0];
    fs::create_directories(dir / "cele");
    const std::string path = (dir / "cele" / "VAT7_2026_11").string();
    {
        std::ofstream(dir / "cele" / "ofiara.txt") << "ofiara";
    }
    ASSERT_EQ(call(edekl::PobierzUPO, {ref, path}).rfind("302|", 0), 0u);
    for (const char* rodzaj : {"fifo", "link"}) {
        SCOPED_TRACE(rodzaj);
        fs::remove(path + "_UPO.xml");
        if (std::string(rodzaj) == "fifo") ASSERT_EQ(::mkfifo((path + "_UPO.xml").c_str(), 0600), 0);
        else fs::create_symlink("ofiara.txt", path + "_UPO.xml");
        const std::string odp = call(edekl::PobierzUPO, {ref, path});
        EXPECT_EQ(odp, "Error: nie można zapisać potwierdzenia: " + path +
                           "_UPO.xml: pod tą nazwą istnieje coś, co nie jest zwykłym plikiem");
        const auto stan = fs::symlink_status(path + "_UPO.xml");
        EXPECT_EQ(stan.type(), std::string(rodzaj) == "fifo" ? fs::file_type::fifo : fs::file_type::symlink);
        EXPECT_EQ(readTextFile((dir / "cele" / "ofiara.txt").string()), "ofiara");
        std::size_t pliki = 0;
        for (const auto& e : fs::directory_iterator(dir / "cele")) pliki += e.path().filename() != "ofiara.txt";
        EXPECT_EQ(pliki, 1u);
    }
}

// The stand-in gateway's verdicts on documents posted to it as they are.
TEST_F(EDeklaracje, GatewayVerdicts) {
    host::test::TestPki other((dir / "other").string(), "Obce CA");
    const std::string obcy = other.issue((dir / "store").string(), "obcy", "Obcy");
    const std::string wygasly = pki->issue((dir / "store").string(), "stary", "Stary", -30, -1);
    auto g = startGateway();
    auto sign = [&](const std::string& cert) { return call(edekl::SignXml, {fixture(), std::string(), cert}); };
    std::string tampered = sign(id);
    tampered.replace(tampered.find("<P_11>230"), 9, "<P_11>231");
    std::string badSignature = sign(id);
    size_t v = badSignature.find("<ds:SignatureValue>") + 19;
    badSignature[v] = badSignature[v] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string body;
        std::string verdict;
    };
    const Case cases[] = {
        {"signed by a trusted certificate", sign(id), "200|Dokument przyjęty|"},
        {"no signature", fixture(), "401|Weryfikacja podpisu negatywna|"},
        {"a byte of the document changed", tampered, "401|Weryfikacja podpisu negatywna|"},
        {"signature value changed", badSignature, "401|Weryfikacja podpisu negatywna|"},
        {"issued by a CA not trusted", sign(obcy), "403|Certyfikat niezaufany|"},
        {"expired", sign(wygasly), "403|Certyfikat niezaufany|"},
        {"not XML", "<Deklaracja><a></Deklaracja>", "405|Dokument nie jest poprawnym XML|"},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto posted = edekl::httpRequest(g->address() + "/dokumenty", &k.body, 5000);
        ASSERT_TRUE(posted.ok) << posted.error;
        const std::string ref = posted.body.substr(0, posted.body.find('|'));
        EXPECT_EQ(posted.body, ref + "|301|Dokument w trakcie przetwarzania");
        auto status = edekl::httpRequest(g->address() + "/dokumenty/" + ref + "/status", nullptr, 5000);
        EXPECT_EQ(status.body, k.verdict);
        auto upo = edekl::httpRequest(g->address() + "/dokumenty/" + ref + "/upo", nullptr, 5000);
        EXPECT_EQ(upo.body.rfind(k.verdict, 0), 0u);
        EXPECT_EQ(upo.body.size() > k.verdict.size(), k.verdict[0] == '2') << "a receipt only for a taken document";
        EXPECT_EQ(fs::exists(dir / "received" / (ref + ".upo.xml")), k.verdict[0] == '2');
        EXPECT_EQ(readTextFile(dir / "received" / (ref + ".xml")), k.body);
    }
    auto unknown = edekl::httpRequest(g->address() + "/dokumenty/0123456789abcdef0123456789abcdef/upo", nullptr, 5000);
    EXPECT_EQ(unknown.body, "404|Nieznany numer referencyjny|");
}

// HTTP 200 with a body of another shape is a failed exchange like an HTTP error: each method
// answers "Error: ..." and writes no receipt file; a body past the limit ends the exchange at once
// (announced or not) instead of being buffered.
TEST_F(EDeklaracje, AnswersOfAnotherShapeOrPastTheLimitAreErrors) {
    const std::string path = (dir / "VAT7_2026_11").string();
    for (const std::string rodzaj : {"html", "empty", "pipes", "long-ref", "nul", "huge", "endless"}) {
        SCOPED_TRACE(rodzaj);
        auto g = startGateway({"--bad-answer", rodzaj});
        const bool zaDuza = rodzaj == "huge" || rodzaj == "endless";
        const std::string blad = zaDuza ? "Error: odpowiedź bramki jest za duża" : "Error: niepoprawna odpowiedź bramki: ";
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& r : {call(edekl::SendToWebService, {fixture(), id}),
                                     call(edekl::PobierzUPO, {std::string("0123abcd"), path}),
                                     call(edekl::CheckStatus, {false, std::string(), std::string("0123abcd")})})
            EXPECT_EQ(r.rfind(blad, 0), 0u) << r.substr(0, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_FALSE(fs::exists(path + "_UPO.xml"));
    }
}

// A receipt answer with status 200 carries the receipt document: without one (or with a broken one)
// it is an error and no receipt file is written; a status query has no receipt to carry.
TEST_F(EDeklaracje, AStatus200ReceiptWithoutAReceiptDocumentIsAnError) {
    const std::string path = (dir / "VAT7_2026_11").string();
    struct Case {
        const char* kind;
        const char* upo;     // PobierzUPO's answer
        const char* status;  // CheckStatus's answer
    };
    for (const Case& k : {Case{"no-receipt", "Error: niepoprawna odpowiedź bramki: brak potwierdzenia UPO", "200||"},
                          Case{"bad-xml", "Error: niepoprawna odpowiedź bramki: potwierdzenie UPO nie jest poprawnym dokumentem XML",
                               "200|Dokument przyjęty|<Potwierdzenie><x>&bad;</Potwierdzenie"},
                          Case{"junk", "Error: niepoprawna odpowiedź bramki: potwierdzenie UPO nie jest poprawnym dokumentem XML",
                               "200|x|junk"},
                          Case{"server-error", "500|Blad|", "500|Blad|"},
                          Case{"other-ref",
                               "Error: niepoprawna odpowiedź bramki: potwierdzenie UPO innej wysyłki (numer referencyjny "
                               "ffffffffffffffffffffffffffffffff)",
                               nullptr}}) {
        SCOPED_TRACE(k.kind);
        auto g = startGateway({"--bad-answer", k.kind});
        EXPECT_EQ(call(edekl::PobierzUPO, {std::string("0123abcd"), path}), k.upo);
        if (k.status) {
            EXPECT_EQ(call(edekl::CheckStatus, {false, std::string(), std::string("0123abcd")}), k.status);
        }
        EXPECT_FALSE(fs::exists(path + "_UPO.xml"));
    }
    auto checkReceiptDocument = [](std::string_view r) {
        edekl::ReceiptValues fields;
        return edekl::readReceiptDocument(r, fields);
    };
    EXPECT_EQ(checkReceiptDocument(
                  "<?xml version=\"1.0\"?>\r\n<Potwierdzenie>\r\n<NazwaPodmiotuPrzyjmujacego>Bramka</NazwaPodmiotuPrzyjmujacego>\r\n"
                  "<NumerReferencyjny>0123abcd</NumerReferencyjny>\r\n"
                  "<SkrotDokumentu>a</SkrotDokumentu>\r\n<NazwaStrukturyLogicznej>s.xsd</NazwaStrukturyLogicznej>\r\n"
                  "<DataWplyniecia>2026-01-01T00:00:00</DataWplyniecia>\r\n<StempelCzasu>2026-01-01T00:00:00</StempelCzasu>\r\n"
                  "<NIP1>1</NIP1>\r\n<KodFormularza>VAT-7</KodFormularza>\r\n</Potwierdzenie>"),
              "");
    // A receipt without the fields of one: nothing to take as the official receipt.
    EXPECT_EQ(checkReceiptDocument("<?xml version=\"1.0\"?>\r\n<Potwierdzenie>\r\n<NIP1>1</NIP1>\r\n</Potwierdzenie>"),
              "potwierdzenie UPO bez pola NazwaPodmiotuPrzyjmujacego");
    EXPECT_EQ(checkReceiptDocument("<Potwierdzenie/>"), "potwierdzenie UPO bez pola NazwaPodmiotuPrzyjmujacego");
    EXPECT_EQ(checkReceiptDocument("<Potwierdzenie/><Potwierdzenie/>"), "potwierdzenie UPO nie jest poprawnym dokumentem XML");
    EXPECT_EQ(checkReceiptDocument("<html><body>200</body></html>"), "potwierdzenie UPO bez elementu Potwierdzenie");
    EXPECT_EQ(checkReceiptDocument(" \r\n"), "brak potwierdzenia UPO");
}

TEST(EDeklaracjeOdpowiedzi, ShapesOfTheGatewaysAnswers) {
    struct Case {
        std::string answer;
        const char* send;      // checkSendAnswer
        const char* receipt;   // checkReceiptAnswer
    };
    const Case cases[] = {
        {"0123abcd-EF|301|Dokument w trakcie przetwarzania", "", "status nie jest liczbą"},
        {"200|Dokument przyjęty|<a>\r\n<b>|x</b>", "status nie jest liczbą", ""},
        {"302|Dokument w trakcie przetwarzania|", "status nie jest liczbą", ""},
        {"abc|301|", "", "status nie jest liczbą"},
        {"", "pusta odpowiedź", "pusta odpowiedź"},
        {"abc|301", "brak części numer|status|opis", "brak części status|opis|potwierdzenie"},
        {"|||", "niepoprawny numer referencyjny", "status nie jest liczbą"},
        {std::string(129, 'a') + "|301|x", "niepoprawny numer referencyjny", "status nie jest liczbą"},
        {"a.b|301|x", "niepoprawny numer referencyjny", "status nie jest liczbą"},
        {"abc|30100|x", "status nie jest liczbą", "status nie jest liczbą"},
        {"abc|301|a\nb", "opis statusu w kilku wierszach", "status nie jest liczbą"},
        {"200|a\rb|x", "status nie jest liczbą", "opis statusu w kilku wierszach"},
        {std::string("200|x|a\0b", 9), "odpowiedź zawiera bajt NUL", "odpowiedź zawiera bajt NUL"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(edekl::checkSendAnswer(c.answer), c.send) << c.answer;
        EXPECT_EQ(edekl::checkReceiptAnswer(c.answer), c.receipt) << c.answer;
    }
}

TEST(EDeklaracjeAdres, LoopbackHosts) {
    for (auto [h, yes] : std::vector<std::pair<std::string, bool>>{
             {"127.0.0.1", true}, {"127.1.2.3", true}, {"localhost", true}, {"::1", true}, {"[::1]", true},
             {"127.0.0.1.example.com", false}, {"10.0.0.1", false}, {"example.com", false}})
        EXPECT_EQ(edekl::loopbackHost(h), yes) << h;
    EXPECT_EQ(edekl::checkAddress("https://bramka.example.pl/api"), "");
    EXPECT_EQ(edekl::checkAddress("http://[::1]:8080"), "");
    EXPECT_EQ(edekl::checkAddress("ftp://127.0.0.1/"), "niepoprawny adres bramki: ftp://127.0.0.1/");
}

}  // namespace
