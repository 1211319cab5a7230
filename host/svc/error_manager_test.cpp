#include "host/svc/error_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "host/rt/errors.h"
#include "host/svc/test_support.h"

namespace host::svc {
namespace {

class ErrorManager : public test::ServicesTest {
protected:
    void TearDown() override {
        clearError();
        test::ServicesTest::TearDown();
    }
};

TEST_F(ErrorManager, SetErrorsTakesOverTheSlotsBeforeTheyChange) {
    setFileError(ErrFileSystem, "File System Error", "40001", "Naruszenie ograniczenia UNIQUE");
    OGE().SetErrors();
    clearError();  // a rollback afterwards clears the slots
    EXPECT_EQ(SAVEERRORCODE(), 90);
    EXPECT_EQ(SAVEERROR(), "File System Error");
    EXPECT_EQ(SAVEFILEERRORCODE(), "40001");
    EXPECT_EQ(SAVEFILEERROR(), "Naruszenie ograniczenia UNIQUE");

    EXPECT_EQ(OGE().Throw(), ButtonOk);
    const ShownMessage* m = lastShownMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->number, ErrorManagerClass::ErrorMessageNumber);
    EXPECT_EQ(m->texts[0], "90");
    EXPECT_EQ(m->texts[3], "Naruszenie ograniczenia UNIQUE");
    EXPECT_EQ(m->text, "Błąd operacji na danych (kod 90): File System Error 40001 Naruszenie ograniczenia UNIQUE");
}

TEST_F(ErrorManager, SavedTextsAreCutToTheirSlots) {
    setFileError(ErrFileSystem, std::string(300, 'e'), "1", std::string(3500, 'f'));
    OGE().SetErrors();
    EXPECT_EQ(SAVEERROR().size(), 255u);
    EXPECT_EQ(SAVEFILEERROR().size(), 3000u);
}

TEST_F(ErrorManager, ThrowWithoutNumberReportsThePendingErrorFirst) {
    setError(ErrNotFound);
    OGE().SetErrors();
    OGE().SetPendingError(1002, "PON:Rok", "1799");
    EXPECT_TRUE(OGE().HasPendingError());
    OGE().Throw();
    EXPECT_EQ(lastShownMessage()->number, 1002);
    EXPECT_FALSE(OGE().HasPendingError());
    OGE().Throw();
    EXPECT_EQ(lastShownMessage()->number, ErrorManagerClass::ErrorMessageNumber);
    EXPECT_EQ(lastShownMessage()->texts[1], "Nie znaleziono rekordu");
}

TEST_F(ErrorManager, ThrowWithNumberIsTheNumberedMessage) {
    pushAnswer(ButtonCancel, 1213);
    EXPECT_EQ(OGE().Throw(1213), ButtonCancel);
    EXPECT_TRUE(lastShownMessage()->question());
    EXPECT_EQ(OGE().Throw(120, "PodNag", "2768:1:5:0", "VAT_7 - Delete()"), ButtonOk);
    EXPECT_EQ(lastShownMessage()->texts[2], "VAT_7 - Delete()");
}

TEST_F(ErrorManager, CaptureModeWritesMessagesIntoTheLog) {
    SystemLogClass& log = OGE().SystemLog();
    log.Start(1, 0, "Generacja pozycji VAT-ZD");
    log.OtworzPoziom("Generacja pozycji VAT-ZD");
    Short saved = OGE().GetCaptureMode();
    OGE().SetCaptureMode(1, 1, 1);
    EXPECT_EQ(OGE().GetCaptureMode(), 1);

    EXPECT_EQ(HYKERR(8321), ButtonOk);             // error -> kind 4
    EXPECT_EQ(HYKERR(2862, "Uwaga"), ButtonOk);    // warning -> kind 3
    EXPECT_EQ(HYKERR(8048, "FS/1/2020"), ButtonOk);  // information -> kind 2
    EXPECT_EQ(STANDARDWARNING(35, "Predekrety"), ButtonOk);
    pushAnswer(ButtonYes, 31023);
    EXPECT_EQ(HYKERR(31023), ButtonYes);  // a question is still asked

    EXPECT_EQ(log.IloscZdarzen(4), 2);
    EXPECT_EQ(log.IloscZdarzen(3), 1);
    EXPECT_EQ(log.IloscZdarzen(2), 1);
    const LogEntry& level = log.root().children.at(0);
    ASSERT_EQ(level.children.size(), 4u);
    EXPECT_EQ(level.children[0].text, "Nie znaleziono urzędu skarbowego.");
    EXPECT_EQ(level.children[2].text, "Zmieniono numer dokumentu: FS/1/2020");
    ASSERT_EQ(shownMessages().size(), 5u);
    EXPECT_TRUE(shownMessages()[0].captured);
    EXPECT_FALSE(shownMessages()[4].captured);

    OGE().SetCaptureMode(saved);
    HYKERR(8321);
    EXPECT_FALSE(lastShownMessage()->captured);
    EXPECT_EQ(log.IloscZdarzen(4), 2);
}

TEST_F(ErrorManager, CaptureWithTitleRunsItsOwnLog) {
    // The renumbering run: capture on with a title starts the idle log, capture off ends it.
    OGE().SetCaptureMode(1, "Renumeracja rejestru VAT [SPR]");
    SystemLogClass& log = OGE().SystemLog();
    EXPECT_EQ(log.PodajPoziom(), 1);
    log.OtworzProgres();
    log.OtworzPoziom("Trwa renumeracja ... ");
    HYKERR(8048, "FS/7/2020");
    log.ZamknijPoziom(1);
    OGE().SetCaptureMode(0);
    EXPECT_EQ(log.PodajPoziom(), 0);
    EXPECT_TRUE(log.root().children.empty());
    EXPECT_FALSE(log.progressOpen());
    ASSERT_EQ(reviewedLogs().size(), 1u);
    EXPECT_EQ(reviewedLogs()[0].rendered,
              "Renumeracja rejestru VAT [SPR]\n"
              "  + Trwa renumeracja ... \n"
              "    [I] Zmieniono numer dokumentu: FS/7/2020\n");
}

TEST_F(ErrorManager, CaptureWithTitleInsideARunningLogOnlyCaptures) {
    SystemLogClass& log = OGE().SystemLog();
    log.Start(1, 0, "Zewnętrzna operacja");
    OGE().SetCaptureMode(1, "Wewnętrzna");
    OGE().SetCaptureMode(0);
    EXPECT_TRUE(log.running());
    EXPECT_EQ(log.title(), "Zewnętrzna operacja");
    EXPECT_TRUE(reviewedLogs().empty());
}

TEST_F(ErrorManager, AProcedureLogCanBeAttachedAndIsForgottenWhenDestroyed) {
    auto own = std::make_unique<SystemLogClass>();
    OGE().SetSystemLog(own.get());
    EXPECT_TRUE(OGE().HasAttachedLog());
    EXPECT_EQ(&OGE().SystemLog(), own.get());
    OGE().SetCaptureMode(1);
    own->Start(1, 8, "Import danych deklaracji");
    HYKERR(120, "PodNag", "1:2:3:4", "Delete");
    EXPECT_EQ(own->IloscZdarzen(4), 1);
    EXPECT_EQ(OGE().OwnSystemLog().IloscZdarzen(4), 0);

    OGE().SetSystemLog();  // detach
    EXPECT_EQ(&OGE().SystemLog(), &OGE().OwnSystemLog());
    OGE().SetSystemLog(own.get());
    own.reset();  // destroyed while attached: the manager goes back to its own log
    EXPECT_FALSE(OGE().HasAttachedLog());
    HYKERR(8321);
    EXPECT_EQ(OGE().SystemLog().IloscZdarzen(4), 1);
    OGE().SetCaptureMode(0);
}

TEST_F(ErrorManager, EachThreadHasItsOwnManager) {
    OGE().SetCaptureMode(1);
    Short otherMode = -1;
    std::thread t([&] {
        // A log made before the thread's manager outlives it at thread end; its destructor must
        // not touch the manager that is already gone.
        thread_local SystemLogClass earlyLog;
        earlyLog.Start();
        otherMode = OGE().GetCaptureMode();
        OGE().SetSystemLog(&earlyLog);
    });
    t.join();
    EXPECT_EQ(otherMode, 0);
    EXPECT_EQ(OGE().GetCaptureMode(), 1);
    OGE().SetCaptureMode(0);
}

}  // namespace
}  // namespace host::svc
