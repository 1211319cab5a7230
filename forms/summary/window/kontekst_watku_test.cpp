// A form on the summary shell started by a list on a thread of its own (through the list's record in
// the registry of global threads) works in the company and local folder of that record while its
// window is open, and hands the thread back with its own afterwards: every summary version of the
// directory, and the VAT-ZD notification.
#include <string>
#include <vector>

#include "forms/summary/registry.h"
#include "forms/summary/window/formy_fixture.h"
#include "host/rt/threads.h"
#include "host/svc/global_threads.h"
#include "host/test/ui_script.h"

namespace {

using summary::test::Forma;
using KontekstWatkuFormy = summary::test::FormyPowloki;

struct Otwierana {
    std::string eksport, procedura;
    PodNag naglowek;
    Short rodzaj = 0;
    bool zd = false;
};

TEST_F(KontekstWatkuFormy, StartedThroughTheRegistryTheRecordsCompanyAndFolderHoldWhileTheWindowIsOpen) {
    std::vector<Otwierana> formy;
    for (const summary::SummaryVersion* v : summary::registeredVersions())
        formy.push_back({std::string(v->id.exportName), std::string(v->id.procedureName), zapisanaRekordu(*v),
                         rodzajRekordu(*v)});
    for (const Forma& f : KontekstWatkuFormy::formy())
        if (f.gidTyp == vatzd::GidTypZD)
            formy.push_back({f.eksport, std::string(f.okno.procedureName), zapisana(f), f.rodzaj, true});
    ASSERT_GT(formy.size(), 10u);

    const Long watek = Long(host::THREAD()), watekListy = watek + 1000;
    for (const Otwierana& f : formy) {
        SCOPED_TRACE(f.eksport);
        if (host::exportIsStandIn(f.eksport)) continue;
        auto& rejestr = host::OGLOBALTHREADS();
        host::VTGTBufferType lista, forma;
        lista.thread = watekListy, lista.procedure = "VAT7Lista";
        forma.thread = watek, forma.procedure = f.procedura, forma.callerThread = watekListy;
        forma.callerProcedure = "VAT7Lista", forma.request = host::request::View;
        forma.company = "FIRMA2", forma.localFolder = "C:\\HYK2";
        rejestr.AddRecord(lista);
        rejestr.AddRecord(forma);
        host::db::buf<PodNag>() = f.naglowek;
        host::GLOBALREQUEST() = 0;
        bool otwarte = false;
        host::test::UiScript s;
        s.in(f.procedura).check([&](host::ui::Window&) {
            otwarte = true;
            EXPECT_EQ(host::LOKALNA_FIRMA(), "FIRMA2");
            EXPECT_EQ(host::LOKALNY_KATALOG(), "C:\\HYK2");
        });
        s.close();
        if (f.zd) {
            Short rok = f.naglowek.Rok, miesiac = f.naglowek.Miesiac;
            host::bind<void(Short&, Short&)>(f.eksport)(rok, miesiac);
        } else if (host::exportHas<Short(Short)>(f.eksport)) {
            (void)host::bind<Short(Short)>(f.eksport)(f.rodzaj);
        } else {
            (void)host::bind<Short()>(f.eksport)();
        }
        EXPECT_TRUE(otwarte);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(host::LOKALNA_FIRMA(), "1");
        EXPECT_EQ(host::LOKALNY_KATALOG(), "");
        rejestr.clear();
    }
}

}  // namespace
