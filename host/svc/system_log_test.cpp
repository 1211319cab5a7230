#include "host/svc/system_log.h"

#include <gtest/gtest.h>

#include "host/svc/test_support.h"

namespace host::svc {
namespace {

using SystemLog = test::ServicesTest;

TEST_F(SystemLog, LevelTellsWhoStartedTheLog) {
    SystemLogClass log;
    EXPECT_EQ(log.PodajPoziom(), 0);
    EXPECT_EQ(log.Start(1, 0, "Generacja pozycji VAT-ZD", "OPE1"), 1);
    EXPECT_EQ(log.PodajPoziom(), 1);
    EXPECT_EQ(log.OtworzPoziom("Generacja pozycji VAT-ZD"), 2);

    // A nested operation finds the log running: its Start changes nothing, it only adds a level.
    EXPECT_EQ(log.Start(1, 0, "Generacja dokumentów"), 0);
    EXPECT_EQ(log.title(), "Generacja pozycji VAT-ZD");
    EXPECT_EQ(log.OtworzPoziom("Generacja dokumentów"), 3);
    log.Dopisz(2, "Wygenerowano pozycję na kwotę 10.00");
    EXPECT_EQ(log.ZamknijPoziom(2), 2);
    EXPECT_NE(log.PodajPoziom(), 1);  // so the nested operation does not stop the log

    EXPECT_EQ(log.ZamknijPoziom(2), 1);  // the outer operation is back at level 1
    EXPECT_EQ(log.ZamknijPoziom(2), 1);  // nothing left to close
    log.Stop();
    EXPECT_EQ(log.PodajPoziom(), 0);
    EXPECT_FALSE(log.running());
    EXPECT_EQ(log.root().children.size(), 1u);  // the tree stays until Czysc
    log.Czysc();
    EXPECT_TRUE(log.root().children.empty());
}

TEST_F(SystemLog, TreeAndRendering) {
    SystemLogClass log;
    log.Start(1, 8, "Import danych deklaracji");
    log.Dopisz(2, "Przygotowanie operacji");
    log.OtworzPoziom("Import danych");
    log.OtworzPoziom("Wczytywanie danych");
    log.Dopisz(3, "Nie można przenieść deklaracji PIT-4 2020/01.");
    log.Dopisz(4, "Błąd autonumeracji tabeli PodElem");
    log.ZamknijPoziom(2);
    log.Dopisz(7, "inny rodzaj");
    log.Stop();  // closes the open level

    const LogEntry& top = log.root();
    ASSERT_EQ(top.children.size(), 2u);
    EXPECT_FALSE(top.children[0].level);
    const LogEntry& import = top.children[1];
    EXPECT_TRUE(import.level);
    EXPECT_FALSE(import.open);
    EXPECT_EQ(import.kind, 0);  // closed by Stop
    ASSERT_EQ(import.children.size(), 2u);
    EXPECT_EQ(import.children[0].kind, 2);  // closed with 2
    EXPECT_EQ(import.children[0].children.size(), 2u);

    EXPECT_EQ(renderLog(log),
              "Import danych deklaracji\n"
              "  [I] Przygotowanie operacji\n"
              "  + Import danych\n"
              "    + Wczytywanie danych\n"
              "      [W] Nie można przenieść deklaracji PIT-4 2020/01.\n"
              "      [E] Błąd autonumeracji tabeli PodElem\n"
              "    [7] inny rodzaj\n");
    // Without a title the top entries start at the margin.
    EXPECT_TRUE(renderLog(log.root()).starts_with("[I] Przygotowanie operacji\n+ Import danych\n  + Wczytywanie"));
    EXPECT_EQ(linesOfKind(log.root(), 4), std::vector<std::string>{"Błąd autonumeracji tabeli PodElem"});
}

TEST_F(SystemLog, CountsLinesByKindSinceStart) {
    SystemLogClass log;
    log.Start();
    log.Dopisz(4, "a");
    log.OtworzPoziom("x");
    log.Dopisz(4, "b");
    log.Dopisz(2, "c");
    EXPECT_EQ(log.IloscZdarzen(4), 2);
    EXPECT_EQ(log.IloscZdarzen(2), 1);
    EXPECT_EQ(log.IloscZdarzen(3), 0);
    log.Stop();
    log.Start();  // a new run starts a fresh tree
    EXPECT_EQ(log.IloscZdarzen(4), 0);
    EXPECT_TRUE(log.root().children.empty());
}

TEST_F(SystemLog, BreakingOffNeedsAnInterruptibleRun) {
    SystemLogClass log;
    log.Start();
    log.requestInterrupt();
    EXPECT_EQ(log.Dalej(), 1);  // interruption not allowed
    log.UstawMozliwoscPrzerwania(1);
    EXPECT_EQ(log.Dalej(), 0);
    log.OtworzProgres();
    EXPECT_TRUE(log.progressOpen());
    log.ZamknijProgres();
    EXPECT_FALSE(log.progressOpen());
}

TEST_F(SystemLog, ReviewKeepsWhatTheUserSaw) {
    SystemLogClass log;
    log.Start(1, 0, "OCR");
    log.Dopisz(4, "Brak pliku");
    log.Stop();
    log.Przeglad();
    log.Czysc();
    ASSERT_EQ(reviewedLogs().size(), 1u);
    EXPECT_EQ(reviewedLogs()[0].title, "OCR");
    EXPECT_EQ(reviewedLogs()[0].rendered, "OCR\n  [E] Brak pliku\n");
    ASSERT_EQ(reviewedLogs()[0].root.children.size(), 1u);
}

TEST_F(SystemLog, LinesWithoutStartAreKeptAtTheTop) {
    SystemLogClass log;
    EXPECT_EQ(log.OtworzPoziom("poziom"), 0);  // idle: no level number, but the level is kept
    log.Dopisz(2, "linia");
    EXPECT_EQ(log.ZamknijPoziom(), 0);
    EXPECT_EQ(renderLog(log), "+ poziom\n  [I] linia\n");
}

// A log written as it goes gives the user the same text as one kept whole, whatever the limit
// (a write mid-level, at every line, never), and keeps no more than its open levels past it.
class ZapisLogu : public AnswerSource {
public:
    std::optional<Short> answer(const ShownMessage&) override { return std::nullopt; }
    void logReviewed(std::string_view title, std::string_view rendered) override {
        shown += std::string(title) + "|" + std::string(rendered);
    }
    std::string shown;
};

TEST_F(SystemLog, WrittenAsItGoesTheLogShowsTheSameText) {
    auto fill = [](SystemLogClass& log, std::size_t limit, const std::string& title) {
        log.Start(0, 0, title);
        if (limit) log.PiszNaBiezaco(limit);
        log.OtworzPoziom("Przygotowanie importu.");
        log.ZamknijPoziom();
        log.OtworzPoziom("Importowanie.");
        for (int i = 0; i < 300; ++i) {
            log.OtworzPoziom("Dokument: FV " + std::to_string(i));
            if (i % 3 == 0) log.Dopisz(LogInformacja, "Dodano kontrahenta: K" + std::to_string(i));
            if (i % 7 == 0) {
                log.OtworzPoziom("Linie");
                log.Dopisz(LogOstrzezenie, "Brak stawki");
                log.ZamknijPoziom();
            }
            log.Dopisz(i % 11 ? LogInformacja : LogBlad, "Zaimportowano: FZ-" + std::to_string(i));
            log.ZamknijPoziom();
        }
        log.ZamknijPoziom();
        log.Dopisz(LogInformacja, "Zaimportowano dokumentów: 300.");
    };
    for (const std::string title : {"Import rejestru VAT.", ""}) {
        SystemLogClass whole;
        fill(whole, 0, title);
        const std::string expected = whole.text();
        for (std::size_t limit : {std::size_t(1), std::size_t(200), std::size_t(5000), std::size_t(1) << 30}) {
            SCOPED_TRACE(testing::Message() << "title \"" << title << "\", limit " << limit);
            SystemLogClass log;
            fill(log, limit, title);
            EXPECT_EQ(log.text(), expected);
            EXPECT_EQ(log.IloscZdarzen(LogBlad), whole.IloscZdarzen(LogBlad));
            if (limit < 5000) {
                EXPECT_LT(log.root().children.size(), 3u);
            }
            ZapisLogu driver;
            setAnswerSource(&driver);
            log.Stop();
            log.Przeglad();
            setAnswerSource(nullptr);
            EXPECT_EQ(driver.shown, title + "|" + expected);
            log.Czysc();
            EXPECT_EQ(log.text(), "");
        }
    }
}

}  // namespace
}  // namespace host::svc
