#include "engine/vatregister/OCRClass.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "engine/vatregister/WarunkiFiltru.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/erp/attachments.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/opener.h"
#include "host/svc/system_log.h"
#include "host/test/harness.h"
#include "host/test/standin/UslugaOcrStandIn.h"
#include "host/test/ui_script.h"

namespace vatregister {

namespace {

// A component standing in for the OCR service: it answers the acceptance as told, records each
// recognition, writes a result file (so that its deletion shows), gives the status set for the
// file and, when told, makes the component's requests while a file is recognised.
struct SkanerTestowy : host::com::KomponentOCR {
    Long zgoda = 1;
    int pytania = 0;
    struct Wywolanie {
        std::string plik, wynik, rejestr;
        bool wynikBylZapisany = false;
        unsigned trybFolderu = 0;   // the mode of the result file's folder while it is recognised
    };
    std::vector<Wywolanie> wywolania;
    std::map<std::string, Long> statusy;
    std::function<void(SkanerTestowy&, const std::string&)> przyRozpoznaniu;
    Komunikat komunikat;
    Zalacznik zalacznik;

    Long CzyZaakceptowano(Long& z) override {
        ++pytania;
        z = zgoda;
        return 0;
    }
    Long Rozpoznaj(const std::string& plik, const std::string& wynik, const std::string& rejestr, Long& status) override {
        std::ofstream(wynik) << "<DokumentOCR/>";
        struct stat st {};
        const unsigned tryb = ::lstat(std::filesystem::path(wynik).parent_path().c_str(), &st) == 0 && S_ISDIR(st.st_mode)
                                  ? unsigned(st.st_mode & 07777)
                                  : 0u;
        wywolania.push_back({plik, wynik, rejestr, std::filesystem::exists(wynik), tryb});
        if (przyRozpoznaniu) przyRozpoznaniu(*this, plik);
        status = statusy.count(plik) ? statusy[plik] : 0;
        return 0;
    }
    Long UstawKomunikaty(Komunikat k) override {
        komunikat = std::move(k);
        return 0;
    }
    Long UstawZalaczniki(Zalacznik z) override {
        zalacznik = std::move(z);
        return 0;
    }
};

class OCRTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::Grupa_konfiguracji().AdresZgodOCR = "https://zgody.test";
        host::svc::clearShownMessages();
        host::svc::clearReviewedLogs();
        host::svc::resetOpener();
        host::erp::resetAttachments();
        skaner = std::make_shared<SkanerTestowy>();
        host::com::registerComponent(host::com::ProgIdOCR, [s = skaner] { return s; });
        // The service's result file is named by the thread in the temporary folder: tests run
        // side by side each get a folder of their own.
        if (const char* t = std::getenv("TMPDIR")) poprzedniTmp = t;
        folder = std::filesystem::temp_directory_path() / ("ocr_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ::setenv("TMPDIR", folder.c_str(), 1);
        skan = std::filesystem::temp_directory_path() / ("ocr_skan_" + std::to_string(::getpid()) + ".pdf");
        std::ofstream(skan) << "%PDF-1.4 skan";
    }
    void TearDown() override {
        host::com::zarejestrujUslugeOCR();
        std::filesystem::remove(skan);
        if (poprzedniTmp) ::setenv("TMPDIR", poprzedniTmp->c_str(), 1);
        else ::unsetenv("TMPDIR");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        SeededDbTest::TearDown();
    }
    std::optional<std::string> poprzedniTmp;
    std::filesystem::path folder;
    std::vector<std::string> komunikaty(Long numer) {
        std::vector<std::string> out;
        for (const auto& m : host::svc::shownMessages())
            if (m.number == numer) out.push_back(m.text);
        return out;
    }
    // The log of the last command, as rendered for review.
    std::string log() {
        const auto& l = host::svc::reviewedLogs();
        return l.empty() ? std::string{} : l.back().rendered;
    }
    std::shared_ptr<SkanerTestowy> skaner;
    std::filesystem::path skan;
};

// Without the component: the window's opening and the command say so, nothing else happens.
TEST_F(OCRTest, NoComponent) {
    host::com::registerComponent(host::com::ProgIdOCR, {});
    OCRClass ocr;
    ocr.Init();
    EXPECT_EQ(komunikaty(2861), (std::vector<std::string>{"Nie znaleziono obiektu RUDOD.2020.2 (80040154)"}));
    EXPECT_EQ(ocr.ComInt, nullptr);
    StanFiltru f;
    f.lZakupSprzedaz = 1;
    f.Rejestr = "ZAKUP";
    EXPECT_TRUE(ImportujZOCR(ocr, "", f));
    EXPECT_EQ(komunikaty(2861).back(), "Brak zarejestrowanych komponentów do obsługi Quendar OCR.");
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
    // No register to import into: the all-purchase marker or the sales side.
    for (auto [strona, rejestr] : {std::pair<Long, const char*>{1, WszystkieZakupu}, {2, "SPRZ"}}) {
        f.lZakupSprzedaz = strona;
        f.Rejestr = rejestr;
        EXPECT_FALSE(ImportujZOCR(ocr, "", f));
        EXPECT_EQ(komunikaty(2862).back(), "Nie można importować  dokumentów. Nie wybrano rejestru VAT.");
    }
}

// The host's OCR client without the service's address is a component not set up: the window's
// opening says nothing, the command says that there is none. A missing one (above) is reported.
TEST_F(OCRTest, WithoutTheServiceAddressTheComponentIsAbsentSilently) {
    host::com::zarejestrujUslugeOCR();
    host::Grupa_konfiguracji().AdresOCR = "";
    EXPECT_TRUE(host::com::componentAwaitsSetting(host::com::ProgIdOCR));
    OCRClass ocr;
    ocr.Init();
    EXPECT_EQ(ocr.ComInt, nullptr);
    EXPECT_TRUE(host::svc::shownMessages().empty());
    StanFiltru f;
    f.lZakupSprzedaz = 1;
    f.Rejestr = "ZAKUP";
    EXPECT_TRUE(ImportujZOCR(ocr, "", f));
    // The setting the user lacks is named.
    EXPECT_EQ(komunikaty(2861), (std::vector<std::string>{"Brak zarejestrowanych komponentów do obsługi Quendar OCR. "
                                                          "Ustaw adres usługi OCR (ustawienie AdresOCR, docs/settings.md)."}));
    host::com::registerComponent(host::com::ProgIdOCR, {});
    EXPECT_FALSE(host::com::componentAwaitsSetting(host::com::ProgIdOCR));
}

// Terms not accepted: Yes opens the consent page and the command stops; the next command asks
// the component again; No refuses the command; once accepted the component is not asked again.
TEST_F(OCRTest, ConsentDeclinedAndAccepted) {
    OCRClass ocr;
    ocr.Init();
    ASSERT_NE(ocr.ComInt, nullptr);
    skaner->zgoda = 0;
    host::svc::pushAnswer(host::ButtonYes, 30749);
    ocr.RozpoznajPliki("ZAKUP");
    const auto otwarte = host::svc::openedTargets();
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte[0].target, "https://zgody.test/zgody/1.2/ocr/zatwierdzanie/test");
    EXPECT_EQ(skaner->pytania, 1);
    EXPECT_TRUE(skaner->wywolania.empty());
    EXPECT_EQ(komunikaty(30749).size(), 1u);
    EXPECT_EQ(komunikaty(2861), (std::vector<std::string>{"Brak zarejestrowanych komponentów do obsługi Quendar OCR."}));

    host::svc::pushAnswer(host::ButtonNo, 30749);
    ocr.RozpoznajPliki("ZAKUP");
    EXPECT_EQ(skaner->pytania, 2);
    EXPECT_EQ(komunikaty(2861).size(), 2u);
    EXPECT_EQ(host::svc::openedTargets().size(), 1u);
    EXPECT_EQ(ocr.CzyZainstalowano, 0);

    skaner->zgoda = 1;
    {
        host::test::UiScript s;
        s.file("");  // the files dialog cancelled: nothing runs
        ocr.RozpoznajPliki("ZAKUP");
    }
    EXPECT_EQ(ocr.CzyZainstalowano, 1);
    EXPECT_EQ(ocr.CzyGotowy(), 1);
    EXPECT_EQ(skaner->pytania, 3);
    EXPECT_TRUE(skaner->wywolania.empty());
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
}

// Three files in the dialog's order, each with its level and the register cut of blanks; a file
// the service refuses is logged and the next one follows; every result file is deleted.
TEST_F(OCRTest, ThreeFilesInOrderWithARefusedOne) {
    OCRClass ocr;
    ocr.Init();
    skaner->statusy["C:\\skany\\b.png"] = 422;
    {
        host::test::UiScript s;
        s.file("a.pdf|C:\\skany\\b.png|skany/c.jpg");
        ocr.RozpoznajPliki("ZAKUP  ");
    }
    ASSERT_EQ(skaner->wywolania.size(), 3u);
    const std::string nazwa = OCRClass::NazwaPlikuWyniku();
    EXPECT_EQ(nazwa.rfind("OCRDOkument_", 0), 0u) << nazwa;
    EXPECT_TRUE(nazwa.ends_with(host::Grupa_konfiguracji().TekstPlikuOCR + "_" +
                                std::to_string(host::Grupa_konfiguracji().DostepAPI) + ".xml"))
        << nazwa;
    // Each file's result under that name in a folder of the run's own in the temporary folder
    // (0700, never the shared folder itself), gone with the file.
    const auto tmp = std::filesystem::temp_directory_path();
    const char* pliki[] = {"a.pdf", "C:\\skany\\b.png", "skany/c.jpg"};
    std::set<std::string> foldery;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::filesystem::path wynik = skaner->wywolania[i].wynik;
        EXPECT_EQ(skaner->wywolania[i].plik, pliki[i]);
        EXPECT_EQ(skaner->wywolania[i].rejestr, "ZAKUP");
        EXPECT_EQ(wynik.filename(), nazwa);
        EXPECT_EQ(wynik.parent_path().parent_path(), tmp) << wynik;
        EXPECT_EQ(skaner->wywolania[i].trybFolderu, 0700u) << wynik;
        EXPECT_TRUE(skaner->wywolania[i].wynikBylZapisany);
        EXPECT_FALSE(std::filesystem::exists(wynik.parent_path())) << wynik;
        foldery.insert(wynik.parent_path().string());
    }
    EXPECT_EQ(foldery.size(), 3u);
    const std::string l = log();
    const auto a = l.find("Przetwarzanie pliku a.pdf"), b = l.find("Przetwarzanie pliku b.png"),
               c = l.find("Przetwarzanie pliku c.jpg"), odmowa = l.find("Nie rozpoznano dokumentu (422)");
    ASSERT_NE(a, std::string::npos) << l;
    ASSERT_NE(b, std::string::npos) << l;
    ASSERT_NE(c, std::string::npos) << l;
    ASSERT_NE(odmowa, std::string::npos) << l;
    EXPECT_LT(a, b);
    EXPECT_LT(b, odmowa);
    EXPECT_LT(odmowa, c);
    EXPECT_EQ(host::svc::reviewedLogs().back().root.children.size(), 3u);
}

// The component's requests: log entries with and without an object; the source file attached to
// the document it names. A file not chosen in this command, an object of three parts or one
// that names no document is a warning and attaches nothing.
TEST_F(OCRTest, CallbacksAndRefusedAttachments) {
    OCRClass ocr;
    ocr.Init();
    const std::string plik = skan.string();
    skaner->przyRozpoznaniu = [&](SkanerTestowy& s, const std::string& p) {
        s.komunikat(2, "Utworzono dokument FZ-1", "1521;1;21;0");
        s.komunikat(3, "Bez obiektu", "");
        s.zalacznik(p, "skan.pdf", "1521;1;21;0");
        s.zalacznik("/etc/passwd", "passwd", "1521;1;21;0");
        s.zalacznik(p, "skan.pdf", "1521;1;21");
        s.zalacznik(p, "skan.pdf", "1521;1;99999;0");
        s.zalacznik(p, "skan.pdf", "");  // no object: nothing, silently
    };
    {
        host::test::UiScript s;
        s.file(plik);
        ocr.RozpoznajPliki("ZAKUP");
    }
    const std::string l = log();
    EXPECT_NE(l.find("Utworzono dokument FZ-1"), std::string::npos) << l;
    EXPECT_NE(l.find("Bez obiektu"), std::string::npos) << l;
    EXPECT_NE(l.find("Nie dołączono pliku /etc/passwd: nie był wskazany do rozpoznania."), std::string::npos) << l;
    EXPECT_NE(l.find("obiekt \"1521;1;21\" nie wskazuje istniejącego dokumentu."), std::string::npos) << l;
    EXPECT_NE(l.find("obiekt \"1521;1;99999;0\" nie wskazuje istniejącego dokumentu."), std::string::npos) << l;
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.DaneBinarne")), 1);
    EXPECT_EQ(host::valueText(host::db::scalar(
                  "SELECT B.DAB_Nazwa || '|' || B.DAB_Dane || '|' || O.DAO_ObiTyp || '|' || O.DAO_ObiNumer || '|' || "
                  "R.DBR_Predefiniowany FROM HYK.DaneBinarne B JOIN HYK.DaneObiekty O ON O.DAO_DABId = B.DAB_ID JOIN "
                  "HYK.DaneBinarneRodzaje R ON R.DBR_ID = B.DAB_RodzajId")),
              "skan.pdf|%PDF-1.4 skan|1521|21|155");

    // With the path switch the attachment keeps the path; with attachments off nothing is added.
    host::Grupa_konfiguracji().OCRZalacznikWyniku = 1;
    skaner->przyRozpoznaniu = [&](SkanerTestowy& s, const std::string& p) { s.zalacznik(p, "skan.pdf", "1529;1;24;0"); };
    {
        host::test::UiScript s;
        s.file(plik);
        ocr.RozpoznajPliki("ZAKUP");
    }
    EXPECT_EQ(host::valueText(host::db::scalar("SELECT DAB_URL || '|' || length(DAB_Dane) FROM HYK.DaneBinarne B JOIN "
                                               "HYK.DaneObiekty O ON O.DAO_DABId = B.DAB_ID WHERE O.DAO_ObiNumer = 24")),
              plik + "|0");
    host::Grupa_konfiguracji().OCRZalacznikPliku = 0;
    {
        host::test::UiScript s;
        s.file(plik);
        ocr.RozpoznajPliki("ZAKUP");
    }
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.DaneBinarne")), 2);

    // A database without the OCR data kind still attaches the file, with no kind.
    host::Grupa_konfiguracji().OCRZalacznikPliku = 1;
    host::db::execParams("DELETE FROM HYK.DaneBinarneRodzaje WHERE DBR_Predefiniowany = 155");
    skaner->przyRozpoznaniu = [&](SkanerTestowy& s, const std::string& p) { s.zalacznik(p, "bez.pdf", "1521;1;21;0"); };
    {
        host::test::UiScript s;
        s.file(plik);
        ocr.RozpoznajPliki("ZAKUP");
    }
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT DAB_RodzajId FROM HYK.DaneBinarne WHERE DAB_Nazwa = 'bez.pdf'")), 0);
}

// The host's component against the stand-in service, through the window's command: a recognised
// scan becomes a document of the chosen register with the scan attached to it; a scan the
// service refuses is logged; the result file is gone afterwards.
TEST_F(OCRTest, ScansThroughTheService) {
    host::com::zarejestrujUslugeOCR();
    host::standin::UslugaOcrStandIn usluga;
    host::Grupa_konfiguracji().AdresOCR = usluga.adres();
    usluga.dodaj("%PDF-1.4 skan",
                 "<DokumentOCR><Numer>FV 12/2026</Numer><DataWystawienia>2026-10-30</DataWystawienia>"
                 "<Termin>2026-11-13</Termin><Sprzedawca nip=\"525-249-86-34\" nazwa=\"HYKOR\"/>"
                 "<Pozycja stawka=\"23\" netto=\"200.00\" vat=\"46.00\"/></DokumentOCR>");
    const auto nieznany = std::filesystem::path(skan).replace_filename("nieznany.png");
    std::ofstream(nieznany) << "inny skan";
    OCRClass ocr;
    ocr.Init();
    ASSERT_NE(ocr.ComInt, nullptr);
    StanFiltru f;
    f.lZakupSprzedaz = 1;
    f.Rejestr = "ZAKUP";
    // The run's temporary folder a folder of the test's own, to see that nothing stays in it.
    const std::filesystem::path tmp = skan.parent_path() / ("ocr_tmp_" + std::to_string(::getpid()));
    std::filesystem::create_directories(tmp);
    const char* dawnyTmp = std::getenv("TMPDIR");
    const std::string dawny = dawnyTmp ? dawnyTmp : "";
    ::setenv("TMPDIR", tmp.c_str(), 1);
    {
        host::test::UiScript s;
        s.file(skan.string() + "|" + nieznany.string());
        EXPECT_TRUE(ImportujZOCR(ocr, "", f));
    }
    if (dawnyTmp) ::setenv("TMPDIR", dawny.c_str(), 1);
    else ::unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
    std::filesystem::remove_all(tmp);
    std::filesystem::remove(nieznany);
    const std::string l = log();
    EXPECT_NE(l.find("Dodano dokument: FZ-"), std::string::npos) << l;
    EXPECT_NE(l.find("Przetwarzanie pliku nieznany.png"), std::string::npos) << l;
    EXPECT_NE(l.find("Nie rozpoznano dokumentu (422)"), std::string::npos) << l;
    EXPECT_EQ(host::valueText(host::db::scalar(
                  "SELECT N.TRN_VatRejestr || '|' || N.TRN_OCR || '|' || K.KNT_Akronim || '|' || B.DAB_Nazwa || '|' || "
                  "B.DAB_Dane FROM HYK.TraNag N JOIN HYK.KntKarty K ON K.KNT_GIDNumer = N.TRN_KntNumer JOIN "
                  "HYK.DaneObiekty O ON O.DAO_ObiTyp = N.TRN_GIDTyp AND O.DAO_ObiNumer = N.TRN_GIDNumer JOIN "
                  "HYK.DaneBinarne B ON B.DAB_ID = O.DAO_DABId WHERE N.TRN_DokumentObcy = 'FV 12/2026'")),
              "ZAKUP|1|HYKOR|" + skan.filename().string() + "|%PDF-1.4 skan");
    EXPECT_EQ(usluga.zapytania().size(), 3u);  // the consent, then the two scans
}

}  // namespace

}  // namespace vatregister
