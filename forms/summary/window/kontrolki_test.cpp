// Each summary form's control numbers against its window's own registration list: the data files
// of forms/summary/kontrolki (one per form whose list is written down, named by the form's
// procedure) are compared, number by number and then the run-time controls in their order, with
// what the open window hands to the extension hooks. A registered record with a file is checked
// without a new line here.
#include <filesystem>
#include <set>

#include "forms/summary/registry.h"
#include "forms/summary/summary_fixture.h"
#include "host/svc/global_request.h"
#include "host/test/control_list.h"
#include "host/test/ui_script.h"

namespace {

using host::Long;
namespace fs = std::filesystem;

const fs::path Katalog = fs::path(HYK_SOURCE_DIR) / "forms/summary/kontrolki";

class KontrolkiPodsumowan : public summary::test::SummaryTest {};

// A stored declaration of March 2017 (its quarter on a form of quarters) opened for view.
TEST_F(KontrolkiPodsumowan, EachRecordRegistersTheControlsOfItsList) {
    const std::set<std::string> pliki = host::test::plikiList(Katalog);
    std::set<std::string> sprawdzone;
    for (const summary::SummaryVersion* v : summary::registeredVersions()) {
        const std::string procedura(v->id.procedureName);
        const auto okno = summary::test::oknoRekordu(*v);
        if (!okno || !pliki.count(procedura)) continue;
        SCOPED_TRACE(procedura);
        const auto lista = host::test::listaKontrolekZPliku(Katalog / (procedura + ".txt"));
        const Short rodzaj = rodzajRekordu(*v);
        (void)zapisanaRekordu(*v);
        host::test::KolejkaKontrolek kolejka;
        {
            host::test::UiScript s;
            s.in(procedura).check([](host::ui::Window&) {});
            host::GLOBALREQUEST() = host::request::View;
            (void)okno(rodzaj);
            EXPECT_EQ(s.pending(), 0u);
        }
        EXPECT_EQ(host::test::rozniceKontrolek(lista, kolejka.wpisy), std::vector<std::string>{});
        sprawdzone.insert(procedura);
    }
    // Every file names a registered record with a window.
    EXPECT_EQ(sprawdzone, pliki);
}

}  // namespace
