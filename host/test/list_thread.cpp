#include "host/test/list_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/rt/threads.h"
#include "host/svc/global_request.h"

namespace host::test {

namespace {
const ui::WindowDef& definicjaListy() {
    static const ui::WindowDef d{"Lista testowa", "LISTA", {ui::button("?Powiadomienie", "")}};
    return d;
}
}  // namespace

ListaNaWatku::ListaNaWatku(Long komunikat, Long zamknieto, Long zmieniono)
    : komunikat_(komunikat), zamknieto_(zamknieto), zmieniono_(zmieniono), okno_(definicjaListy()) {
    okno_.open();
    watekListy_ = Long(THREAD());
    VTGTBufferType r;
    r.thread = watekListy_;
    r.procedure = "LISTA";
    OGLOBALTHREADS().AddRecord(r);
}

ListaNaWatku::~ListaNaWatku() {
    // A test that failed before the list ran still lets its procedure end.
    if (!puszczona_) brama_->count_down();
    if (okno_.isOpen()) okno_.close();
    waitForStartedThreads();
    OGLOBALTHREADS().DeleteRecord("LISTA", watekListy_);
}

void ListaNaWatku::uruchom(std::string procedura, Long zadanie, std::string pozycja, Long flagi,
                           std::function<void()> cialo, Long zostawBufor) {
    procedura_ = std::move(procedura);
    watek_ = START([brama = brama_, cialo = std::move(cialo)] {
        brama->wait();
        GLOBALREQUEST() = 0;
        cialo();
    });
    VTGTBufferType r;
    r.thread = Long(watek_);
    r.procedure = procedura_;
    r.callerThread = watekListy_;
    r.callerProcedure = "LISTA";
    r.control = okno_.id("?Powiadomienie");
    r.request = zadanie;
    r.flags = flagi;
    r.keepBuffer = zostawBufor;
    r.position = std::move(pozycja);
    OGLOBALTHREADS().AddRecord(r);
}

std::function<void(ui::Window&)> ListaNaWatku::czekaj(int ile) {
    // The procedure goes idle while the list answers on its own thread: the step waits for the
    // answer, which is then the procedure's next event.
    return [this, ile](ui::Window&) {
        for (int i = 0; i < 500 && obsluzone_.load() < ile; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_GE(obsluzone_.load(), ile);
    };
}

std::vector<Long> ListaNaWatku::obsluguj(const Odpowiedz& odpowiedz) {
    std::vector<Long> otrzymane;
    puszczona_ = true;
    brama_->count_down();
    while (okno_.next()) {
        const Long ev = okno_.event();
        if (ev == zamknieto_) {
            otrzymane.push_back(ev);
            okno_.breakLoop();
            continue;
        }
        if (zmieniono_ != 0 && ev == zmieniono_) {
            otrzymane.push_back(ev);
            continue;
        }
        if (ev != komunikat_) continue;
        auto listy = OGLOBALTHREADS().peek("LISTA", watekListy_);
        if (!listy) {
            ADD_FAILURE() << "the list's record is gone";
            break;
        }
        otrzymane.push_back(listy->code);
        // The procedure may post its last command and close (dropping its record) before the list
        // gets to the event: the command is still the list's to read, only the answer has no one
        // to go to (writing it back would bring the closed procedure's record back).
        auto procedury = OGLOBALTHREADS().peek(procedura_, Long(watek_));
        VTGTBufferType zamknietej;
        const bool odpisz = odpowiedz(*listy, procedury ? *procedury : zamknietej);
        if (procedury && odpisz) {
            OGLOBALTHREADS().PutRecord(procedura_, Long(watek_), *procedury);
            POST(komunikat_, 0, watek_);
        }
        ++obsluzone_;
    }
    okno_.close();
    waitForStartedThreads();
    return otrzymane;
}

bool ListaNaWatku::rekordProcedury() const { return bool(OGLOBALTHREADS().peek(procedura_, Long(watek_))); }

std::string pozycjaNaglowka(Long id) {
    auto& p = db::buf<PodNag>();
    p = PodNag{};
    p.GIDNumer = id;
    EXPECT_EQ(db::GET<PodNag>("PrimaryNoType"), 0);
    return db::POSITION<PodNag>();
}

}  // namespace host::test
