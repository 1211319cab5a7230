// The form started by a list on a thread of its own: the list's next-row request and its answers
// (another row, no further row), and the notice when the form closes.
#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

TEST_F(FormTest, ListThreadNavigation) {
    const Long pierwsza = zapisana(2021, 3);
    const Long druga = zapisana(2021, 4);
    czytaj(druga);
    const std::string pozycjaDrugiej = host::db::POSITION<PodNag>();
    czytaj(pierwsza);
    const std::string pozycjaPierwszej = host::db::POSITION<PodNag>();

    // The calling list: a window of its own on this thread, with the control it is notified at.
    static const host::ui::WindowDef listaDef{"Lista testowa", "LISTA", {host::ui::button("?Powiadomienie", "")}};
    Window lista{listaDef};
    lista.open();
    const Long watekListy = Long(host::THREAD());
    host::VTGTBufferType rl;
    rl.thread = watekListy;
    rl.procedure = "LISTA";
    host::OGLOBALTHREADS().AddRecord(rl);

    auto brama = std::make_shared<std::latch>(1);
    Long bladFormy = -1;
    const long watekFormy = host::START([brama, &bladFormy] {
        brama->wait();
        host::GLOBALREQUEST() = 0;
        Short r = 0, m = 0;
        bladFormy = host::bind<Short(Short&, Short&)>("VAT_7_20")(r, m);
    });
    host::VTGTBufferType rf;
    rf.thread = Long(watekFormy);
    rf.procedure = "VAT_7_20";
    rf.callerThread = watekListy;
    rf.callerProcedure = "LISTA";
    rf.control = lista.id("?Powiadomienie");
    rf.request = 2;
    rf.position = pozycjaPierwszej;
    host::OGLOBALTHREADS().AddRecord(rf);

    std::vector<Long> otrzymane;  // what the list was told, in order
    int pytania = 0;
    std::atomic<int> odpowiedzi{0};
    // The form goes idle while the list answers on its thread: the next step waits for the answer,
    // which is then the next event of the form.
    auto czekaj = [&](int ile) {
        return [&, ile](Window&) {
            for (int i = 0; i < 500 && odpowiedzi.load() < ile; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_GE(odpowiedzi.load(), ile);
        };
    };
    host::test::UiScript s;
    s.in("VAT_7_20")
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, pierwsza);
            EXPECT_TRUE(w.enabled("?Cli_GetNext"));
            EXPECT_TRUE(w.enabled("?Pinezka"));  // opened from a list thread
        })
        .press("?Cli_GetNext")
        .check(czekaj(1))
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, druga);
            EXPECT_EQ(w.text("?PON:Miesiac"), "04");
        })
        .press("?Cli_GetNext")
        .check(czekaj(2))
        .check([&](Window& w) {
            EXPECT_FALSE(w.enabled("?Cli_GetNext"));
            EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
        })
        .close();
    s.closeWhenDone(false);
    brama->count_down();
    while (lista.next()) {
        if (lista.event() != vat7::zd::Komunikat && lista.event() != vat7::zd::Zamknieto) continue;
        if (lista.event() == vat7::zd::Zamknieto) {
            otrzymane.push_back(vat7::zd::Zamknieto);
            lista.breakLoop();
            continue;
        }
        auto wlasny = host::OGLOBALTHREADS().peek("LISTA", watekListy);
        ASSERT_TRUE(wlasny);
        otrzymane.push_back(wlasny->code);
        auto forma = host::OGLOBALTHREADS().peek("VAT_7_20", Long(watekFormy));
        if (!forma || wlasny->code != vat7::komunikat::Nastepny) continue;
        // The first request gets the next row, the second the answer that there is none.
        forma->code = pytania++ == 0 ? vat7::komunikat::PokazWiersz : vat7::komunikat::BrakWiersza;
        forma->position = pozycjaDrugiej;
        host::OGLOBALTHREADS().PutRecord("VAT_7_20", Long(watekFormy), *forma);
        host::POST(vat7::zd::Komunikat, 0, watekFormy);
        ++odpowiedzi;
    }
    lista.close();
    host::waitForStartedThreads();
    EXPECT_EQ(bladFormy, 0);
    EXPECT_EQ(otrzymane, (std::vector<Long>{vat7::komunikat::Nastepny, vat7::komunikat::Nastepny, vat7::zd::Zamknieto}));
    EXPECT_FALSE(host::OGLOBALTHREADS().peek("VAT_7_20", Long(watekFormy)));
    host::OGLOBALTHREADS().DeleteRecord("LISTA", watekListy);
}

}  // namespace
