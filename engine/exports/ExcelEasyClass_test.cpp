#include "engine/exports/ExcelEasyClass.h"

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

#include "engine/exports/JPKXmle.h"
#include "engine/exports/eksport_fixture.h"
#include "host/com/excel_app.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_threads.h"

using namespace eksport_test;

namespace {

// One part of an .xlsx file (a ZIP) as text, through the unzip tool; nullopt without the tool.
std::optional<std::string> czescSkoroszytu(const std::string& plik, const std::string& czesc) {
    if (std::system("command -v unzip >/dev/null 2>&1") != 0) return std::nullopt;
    std::string cmd = "unzip -p '" + plik + "' '" + czesc + "'";
    std::FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return std::nullopt;
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    return out;
}

}  // namespace

class ExcelEksportTest : public EksportTest {
protected:
    void SetUp() override {
        EksportTest::SetUp();
        host::PUTINREGISTRY(host::HKEY_CURRENT_USER, "Software\\HYK\\ZIDAR\\Intrastat", "Katalog", dir.string());
    }
    std::string skoroszyt() const {
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".xlsx") return e.path().string();
        return {};
    }
};

TEST_F(ExcelEksportTest, SheetNames) {
    struct Case {
        std::string etykieta, nazwa;
    };
    const Case cases[] = {{"a/b:c", "abc"}, {"[x]*?\\", "x"}, {std::string(40, 'z'), std::string(31, 'z')},
                          {"Sprzedaż", "Sprzedaż"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(eksport::NazwaArkusza(c.etykieta), c.nazwa);
}

TEST_F(ExcelEksportTest, ListsGetSheetsWithHeadersAndValuesFollowTheLastList) {
    ExcelEasyClass w;
    ASSERT_EQ(w.Init("", 0, 0, 0, 0), 0);
    w.AddElement("Kod", "Kod", "007", "", 0);          // numeric: a number
    w.OpenList("", "", "", 0);                          // an empty label: "Lista 2"
    w.OpenRecord("W", "", 0);
    w.AddField("Numer", "N", "007", "", 0, 0);          // a text column keeps its zeros
    w.AddEmptyField("Pusta");
    w.CloseRecord();
    w.OpenRecord("W", "", 0);
    w.AddField("Numer", "N", "008", "", 0, 0);
    w.AddEmptyField("Pusta");
    w.CloseRecord();
    w.OpenList("Druga/lista", "", "", 0);
    w.OpenRecord("W", "", 0);
    w.AddField("Kwota", "K", "12.5", "", 1, 0);
    w.CloseRecord();
    w.OpenList("Drugalista", "", "", 0);                // the same sheet again: continues below
    w.OpenRecord("W", "", 0);
    w.AddField("Kwota", "K", "1", "", 1, 0);
    w.CloseRecord();
    w.AddElement("Po liście", "X", "tekst", "", 0);     // stays on the list's sheet
    w.Finish();
    EXPECT_EQ(w.Blad(), 0);
    const std::string plik = w.sciezka();
    ASSERT_FALSE(plik.empty());
    EXPECT_TRUE(fs::exists(plik));
    auto ksiega = czescSkoroszytu(plik, "xl/workbook.xml");
    if (!ksiega) GTEST_SKIP() << "no unzip";
    EXPECT_NE(ksiega->find("name=\"Ogólne\""), std::string::npos);
    EXPECT_NE(ksiega->find("name=\"Lista 2\""), std::string::npos);
    EXPECT_NE(ksiega->find("name=\"Drugalista\""), std::string::npos);
    auto lista2 = *czescSkoroszytu(plik, "xl/worksheets/sheet2.xml");
    auto teksty = *czescSkoroszytu(plik, "xl/sharedStrings.xml");
    EXPECT_NE(teksty.find("<t>007</t>"), std::string::npos);  // the list cell, as a text
    EXPECT_NE(lista2.find("<c r=\"A1\" t=\"s\">"), std::string::npos);  // header in row 1
    EXPECT_NE(lista2.find("<c r=\"A3\" t=\"s\">"), std::string::npos);  // second record in row 3
    EXPECT_NE(lista2.find("<c r=\"B1\" t=\"s\">"), std::string::npos);  // the empty field's header
    EXPECT_EQ(lista2.find("r=\"B2\""), std::string::npos);             // and no value
    auto ogolne = *czescSkoroszytu(plik, "xl/worksheets/sheet1.xml");
    EXPECT_NE(ogolne.find("<c r=\"B2\"><v>7</v></c>"), std::string::npos) << ogolne;  // "007" by AddElement: a number
    auto druga = *czescSkoroszytu(plik, "xl/worksheets/sheet3.xml");
    EXPECT_NE(druga.find("<c r=\"A3\"><v>1</v></c>"), std::string::npos) << druga;
    EXPECT_NE(druga.find("r=\"B4\""), std::string::npos);  // "Po liście" below the list's rows
}

TEST_F(ExcelEksportTest, AListPastTheRowLimitIsRefused) {
    ExcelEasyClass w;
    ASSERT_EQ(w.Init("", 0, 0, 0, 0), 0);
    w.OpenList("Duża", "", "", 0);
    Long wynik = 0;
    for (Long i = 0; i < host::com::ExcelMaxWierszy && wynik == 0; ++i) {
        w.OpenRecord("W", "", 0);
        wynik = w.AddField("A", "A", "", "", 0, 0);
        w.CloseRecord();
    }
    EXPECT_EQ(wynik, 30415);
    EXPECT_NE(wszystkieKomunikaty().find("Lista \"Duża\" ma więcej wierszy"), std::string::npos);
}

TEST_F(ExcelEksportTest, NoSpreadsheetApplication) {
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, "Software\\HYK\\ZIDAR\\Intrastat", "Katalog", (dir / "brak").string());
    ExcelEasyClass w;
    EXPECT_EQ(w.Init("", 0, 0, 0, 0), 30415);
    EXPECT_NE(wszystkieKomunikaty().find("Nie znaleziono aplikacji arkusza kalkulacyjnego."), std::string::npos);
}

TEST_F(ExcelEksportTest, JPKWorkbookOnItsThreadAndItsRecordGoesAtTheEnd) {
    zaladuj("jpk_v7m.sql");
    Long watek = 0;
    bool bylRekord = false;
    host::START([&] {
        watek = Long(host::THREAD());
        host::VTGTBufferType r;
        r.thread = watek;
        r.procedure = "JPKExportToExcel";
        host::OGLOBALTHREADS().AddRecord(r);
        bylRekord = host::OGLOBALTHREADS().peek("JPKExportToExcel", watek).has_value();
        host::bind<void(std::string)>("JPKExportToExcel")("600");
    });
    host::waitForStartedThreads();
    EXPECT_TRUE(bylRekord);
    EXPECT_FALSE(host::OGLOBALTHREADS().peek("JPKExportToExcel", watek).has_value());
    const std::string plik = skoroszyt();
    ASSERT_FALSE(plik.empty());
    auto ksiega = czescSkoroszytu(plik, "xl/workbook.xml");
    if (!ksiega) GTEST_SKIP() << "no unzip";
    EXPECT_NE(ksiega->find("name=\"Sprzedaż\""), std::string::npos);
    EXPECT_NE(ksiega->find("name=\"Zakup\""), std::string::npos);
    auto teksty = *czescSkoroszytu(plik, "xl/sharedStrings.xml");
    EXPECT_NE(teksty.find("<t>Pole nr - 51</t>"), std::string::npos);
    EXPECT_NE(teksty.find("<t>Odbiorca A</t>"), std::string::npos);
    EXPECT_NE(teksty.find("<t>LpSprzedazy</t>"), std::string::npos);
    EXPECT_EQ(teksty.find("<t>Ewidencja</t>"), std::string::npos);  // the register container is not shown
    EXPECT_NE(teksty.find("<t>Pole P_38</t>"), std::string::npos);
}

// A workbook the disk does not take (the file-size limit stands in for a full disk, its signal
// ignored so that the write fails): the export fails, saying so, and leaves no empty or cut file.
TEST_F(ExcelEksportTest, AWorkbookThatCannotBeWrittenLeavesNoFile) {
    zaladuj("jpk_v7m.sql");
    rlimit przed{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &przed), 0);
    auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit mala = przed;
    mala.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &mala), 0);
    const Long wynik = host::bind<Long(Long, Byte, std::string)>("_JPKExportToExcel")(600, 0, "");
    ::setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, sygnal);
    EXPECT_NE(wynik, 0);
    EXPECT_NE(wszystkieKomunikaty().find("Nie można zapisać skoroszytu"), std::string::npos) << wszystkieKomunikaty();
    EXPECT_EQ(skoroszyt(), "");
}
