#include "host/svc/global_threads.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "host/svc/global_request.h"
#include "host/svc/test_support.h"

namespace host::svc {
namespace {

using GlobalThreads = test::ServicesTest;

VTGTBufferType formRecord(Long thread) {
    VTGTBufferType r;
    r.thread = thread;
    r.procedure = "VAT_7_20";
    r.callerThread = 1;
    r.callerProcedure = "VAT7Lista";
    r.code = 0x602;
    r.control = 31;
    r.request = request::Change;
    r.position = "POS-877";
    r.company = "FIRMA";
    r.localFolder = "C:\\HYK";
    return r;
}

TEST_F(GlobalThreads, RecordsAreKeyedByNameAndThread) {
    EXPECT_EQ(OGLOBALTHREADS().AddRecord(formRecord(7), 1, 0), 0);
    EXPECT_EQ(OGLOBALTHREADS().AddRecord(formRecord(8)), 0);
    EXPECT_EQ(OGLOBALTHREADS().size(), 2u);

    Long error = -1;
    EXPECT_EQ(OGLOBALTHREADS().GetRecord("vat_7_20 ", 7, error), 0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(GLOBALTHREADS(), formRecord(7));

    // A miss leaves the buffer as it was.
    EXPECT_EQ(OGLOBALTHREADS().GetRecord("VAT_7_20", 9, error), VTGlobalThreadsClass::NotFound);
    EXPECT_EQ(error, VTGlobalThreadsClass::NotFound);
    EXPECT_EQ(GLOBALTHREADS().thread, 7);

    // Writing a command into the record and storing it back.
    GLOBALTHREADS().code = 0x600;
    EXPECT_EQ(OGLOBALTHREADS().PutRecord("VAT_7_20", 7), 0);
    EXPECT_EQ(OGLOBALTHREADS().peek("VAT_7_20", 7)->code, 0x600);
    EXPECT_EQ(OGLOBALTHREADS().peek("VAT_7_20", 8)->code, 0x602);

    EXPECT_EQ(OGLOBALTHREADS().DeleteRecord("VAT_7_20", 7), 0);
    EXPECT_EQ(OGLOBALTHREADS().DeleteRecord("VAT_7_20", 7), VTGlobalThreadsClass::NotFound);
    EXPECT_FALSE(OGLOBALTHREADS().peek("VAT_7_20", 7).has_value());
}

TEST_F(GlobalThreads, PutAddsARecordThatIsNotThereYet) {
    VTGTBufferType r = formRecord(3);
    EXPECT_EQ(OGLOBALTHREADS().PutRecord("VAT_27_2Grp", 3, r), 0);
    EXPECT_EQ(OGLOBALTHREADS().GetRecord("VAT_27_2GRP", 3), 0);
}

TEST_F(GlobalThreads, TextsAreCutToTheirWidths) {
    VTGTBufferType r = formRecord(4);
    r.procedure = std::string(60, 'P');
    r.objectText = std::string(300, 'o');
    r.position = std::string(259, 'x') + "ąę";  // widths count characters
    r.company = "ŻÓŁW " + std::string(30, 'f');
    r.localFolder = std::string(150, 'k');
    OGLOBALTHREADS().PutRecord("IstotneObiekty", 4, r);
    auto stored = OGLOBALTHREADS().peek("IstotneObiekty", 4);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->procedure.size(), 50u);
    EXPECT_EQ(stored->objectText.size(), 260u);
    EXPECT_EQ(stored->position, std::string(259, 'x') + "ą");
    EXPECT_EQ(stored->company, "ŻÓŁW " + std::string(15, 'f'));
    EXPECT_EQ(stored->localFolder.size(), 100u);
}

TEST_F(GlobalThreads, FindLooksForAnotherWindowsRecord) {
    VTGTBufferType a = formRecord(11);
    a.procedure = "TrNZewEdycja";
    a.callerProcedure = "ListaRejestrVAT";
    a.callerThread = 2;
    VTGTBufferType b = a;
    b.thread = 12;
    b.callerThread = 5;
    VTGTBufferType c = b;
    c.thread = 13;
    c.control = 40;
    for (const auto& r : {a, b, c}) OGLOBALTHREADS().AddRecord(r);

    EXPECT_EQ(OGLOBALTHREADS().FindRecord("TrNZewEdycja"), 0);
    EXPECT_EQ(GLOBALTHREADS().thread, 11);
    EXPECT_EQ(OGLOBALTHREADS().FindRecord("TrNZewEdycja", "ListaRejestrVAT", 5, 31), 0);
    EXPECT_EQ(GLOBALTHREADS().thread, 12);
    EXPECT_EQ(OGLOBALTHREADS().FindRecord("TrNZewEdycja", "listarejestrvat", 5, 40), 0);
    EXPECT_EQ(GLOBALTHREADS().thread, 13);
    EXPECT_EQ(OGLOBALTHREADS().FindRecord("TrNZewEdycja", "PonListaJPK"), VTGlobalThreadsClass::NotFound);
    EXPECT_EQ(OGLOBALTHREADS().FindRecord("SaNEdycja"), VTGlobalThreadsClass::NotFound);
    EXPECT_EQ(GLOBALTHREADS().thread, 13);
}

TEST_F(GlobalThreads, ThreadsShareTheRegistryButNotTheBuffer) {
    constexpr int threads = 8, rounds = 200;
    std::vector<std::thread> pool;
    std::vector<int> misses(threads, 0);
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([t, &misses] {
            for (int i = 0; i < rounds; ++i) {
                VTGTBufferType r = formRecord(100 + t);
                r.code = i;
                OGLOBALTHREADS().PutRecord("VAT_7_20", 100 + t, r);
                if (OGLOBALTHREADS().GetRecord("VAT_7_20", 100 + t) != 0 || GLOBALTHREADS().code != i) ++misses[t];
                OGLOBALTHREADS().GetRecord("VAT_7_20", 100 + (t + 1) % threads);
            }
        });
    for (auto& th : pool) th.join();
    EXPECT_EQ(misses, std::vector<int>(threads, 0));
    EXPECT_EQ(OGLOBALTHREADS().size(), std::size_t(threads));
    EXPECT_EQ(GLOBALTHREADS(), VTGTBufferType{});  // this thread's buffer untouched
}

TEST_F(GlobalThreads, RequestAndResponseArePerThread) {
    GLOBALREQUEST() = request::Delete;
    GLOBALRESPONSE() = response::Completed;
    Long otherRequest = -1, otherResponse = -1;
    std::thread t([&] {
        otherRequest = GLOBALREQUEST();
        otherResponse = GLOBALRESPONSE();
        GLOBALREQUEST() = request::Insert;
    });
    t.join();
    EXPECT_EQ(otherRequest, 0);
    EXPECT_EQ(otherResponse, 0);
    EXPECT_EQ(GLOBALREQUEST(), 3);
    EXPECT_EQ(GLOBALRESPONSE(), 1);
}

// A window started through the registry works in its record's company and folder while it runs;
// the thread gets its own back afterwards, also from nested ones, and other threads never see them.
TEST_F(GlobalThreads, ThreadContextHoldsWhileTheObjectLives) {
    EXPECT_EQ(LOKALNY_KATALOG(), "");
    {
        KontekstWatku zewnetrzny("FIRMA2", "C:\\HYK2");
        EXPECT_EQ(LOKALNA_FIRMA(), "FIRMA2");
        EXPECT_EQ(LOKALNY_KATALOG(), "C:\\HYK2");
        {
            KontekstWatku wewnetrzny("FIRMA3", "");
            EXPECT_EQ(LOKALNA_FIRMA(), "FIRMA3");
            EXPECT_EQ(LOKALNY_KATALOG(), "");
        }
        EXPECT_EQ(LOKALNA_FIRMA(), "FIRMA2");
        EXPECT_EQ(LOKALNY_KATALOG(), "C:\\HYK2");
        std::string innyWatek = "?";
        std::thread([&] { innyWatek = LOKALNY_KATALOG(); }).join();
        EXPECT_EQ(innyWatek, "");
    }
    EXPECT_EQ(LOKALNY_KATALOG(), "");
}

}  // namespace
}  // namespace host::svc
