// Each version's control numbers against its window's own registration list: the data files of
// forms/vat7/versions/kontrolki (one per version whose list is written down, named by the form's
// procedure) are compared, number by number, with every control the open window hands to the
// extension hooks. A registered version with a file is checked without a new line here.
#include <filesystem>
#include <set>

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;
using host::Long;
namespace fs = std::filesystem;

const fs::path Katalog = fs::path(HYK_SOURCE_DIR) / "forms/vat7/versions/kontrolki";

class KontrolkiWersji : public FormTest {};

TEST_F(KontrolkiWersji, EachVersionRegistersTheControlsOfItsList) {
    const std::set<std::string> pliki = host::test::plikiList(Katalog);
    std::set<std::string> sprawdzone;
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        const std::string procedura(v->id.procedureName);
        if (!v->window || !pliki.count(procedura)) continue;
        SCOPED_TRACE(procedura);
        const auto lista = host::test::listaKontrolekZPliku(Katalog / (procedura + ".txt"));
        ASSERT_FALSE(lista.numerowane.empty());
        wersja = v;
        const auto [r, okres] = okresWersji(*v);
        const Long id = zapisanaWersji(*v, r, okres);
        const Rejestr rejestr = rejestrKontrolek(id, procedura, [](host::ui::Window&) {});
        // The controls the window makes at run time (the attachment arrows) have no number of the
        // window's list.
        EXPECT_EQ(host::test::rozniceKontrolek(lista, rejestr), std::vector<std::string>{});
        sprawdzone.insert(procedura);
    }
    // Every file names a registered version with a window.
    EXPECT_EQ(sprawdzone, pliki);
}

}  // namespace
