#include "host/svc/progress.h"

#include <gtest/gtest.h>

#include "host/svc/system_log.h"
#include "host/svc/test_support.h"

namespace host::svc {
namespace {

using Progress = test::ServicesTest;

TEST(ProgressLine, ShowsTitleLevelsBarsAndTime) {
    const ProgressView importu{"Import rejestru VAT.", {"Importowanie.", "Dokument: FV 1/2026 26/10/03"}, {3, 2}, {4, 1}, 12};
    struct Case {
        ProgressView view;
        std::size_t width;
        std::string line;
    } cases[] = {
        {importu, 0,
         "Import rejestru VAT. | Importowanie. > Dokument: FV 1/2026 26/10/03 | step 2/3 66% | record 1/4 25% | 12 s"},
        // A narrow terminal keeps the bars and the end of the innermost level.
        {importu, 68, "~Dokument: FV 1/2026 26/10/03 | step 2/3 66% | record 1/4 25% | 12 s"},
        {{"Generacja pliku JPK_V7", {"Żółć"}, {}, {}, 0, true}, 0, "Generacja pliku JPK_V7 | Żółć | 0 s | Esc stops"},
        {{"Wysyłanie dokumentu", {}, {5, 5}, {}, 3}, 0, "Wysyłanie dokumentu | step 5/5 100% | 3 s"},
        // Narrower than the bars: the line is cut at the width, by characters.
        {{"Żółć", {}, {3, 1}, {}, 1}, 12, "Żółć | step "},
    };
    for (const Case& c : cases) EXPECT_EQ(formatProgress(c.view, c.width), c.line);
}

TEST(ProgressPacing, NothingInTheFirstSecondThenAtMostOncePerInterval) {
    ProgressPacer pacer(1.0);
    EXPECT_FALSE(pacer.due(0.2));
    EXPECT_FALSE(pacer.due(0.99));
    EXPECT_FALSE(pacer.drawn());
    EXPECT_TRUE(pacer.due(1.0));
    EXPECT_FALSE(pacer.due(1.5));
    EXPECT_FALSE(pacer.due(1.99));
    EXPECT_TRUE(pacer.due(2.2));
    EXPECT_FALSE(pacer.due(3.1));
    EXPECT_TRUE(pacer.due(3.2));
    EXPECT_TRUE(pacer.drawn());
}

TEST_F(Progress, BreakReachesOnlyAnInterruptibleRunShowingItsWindow) {
    SystemLogClass log;
    log.Start(1, 0, "Import rejestru VAT.");
    log.UstawMozliwoscPrzerwania(1);
    EXPECT_FALSE(breakableRunShowing());  // no window yet: Esc has nothing to break off
    log.OtworzProgres();
    EXPECT_TRUE(breakableRunShowing());
    EXPECT_EQ(log.Dalej(), 1);
    requestBreak();
    EXPECT_EQ(log.Dalej(), 0);
    log.ZamknijProgres();
    EXPECT_FALSE(breakableRunShowing());
    EXPECT_FALSE(breakRequested());  // the break went with the run it was for

    SystemLogClass wysylka;  // a run that may not be interrupted ignores the key
    wysylka.Start(1, 0, "Wysyłanie dokumentu");
    wysylka.UstawMozliwoscPrzerwania(0);
    wysylka.OtworzProgres();
    EXPECT_FALSE(breakableRunShowing());
    EXPECT_EQ(wysylka.Dalej(), 1);
    wysylka.ZamknijProgres();
    log.Stop();
    wysylka.Stop();
}

TEST_F(Progress, BarsStartEmptyWithEachRun) {
    SystemLogClass log;
    log.Start(1, 0, "Import rejestru VAT.");
    log.setProgressSteps(3);
    log.setRecordSteps(4);
    log.OtworzProgres();
    log.setProgressStep(2);
    log.setRecordStep(9);  // past the end: the bar is full
    EXPECT_EQ(log.progressDone(), 2);
    EXPECT_EQ(log.recordDone(), 4);
    log.advanceProgress();
    log.advanceProgress();
    EXPECT_EQ(log.progressDone(), 3);
    log.ZamknijProgres();
    EXPECT_EQ(log.progressSteps(), 0);
    log.Stop();
}

}  // namespace
}  // namespace host::svc
