// Each version's control numbers against its window's own registration list: the data files of
// forms/vat7/versions/kontrolki (one per version whose list is written down, named by the form's
// procedure) are compared, number by number, with every control the open window hands to the
// extension hooks. A registered version with a file is checked without a new line here.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;
using host::Long;
namespace fs = std::filesystem;

const fs::path Katalog = fs::path(HYK_SOURCE_DIR) / "forms/vat7/versions/kontrolki";

// A file's rows "number label" (lines beginning with '#' are its note).
std::map<Long, std::string> listaZPliku(const fs::path& plik) {
    std::map<Long, std::string> r;
    std::ifstream in(plik);
    for (std::string wiersz; std::getline(in, wiersz);) {
        if (wiersz.empty() || wiersz[0] == '#') continue;
        std::istringstream s(wiersz);
        Long numer = 0;
        std::string etykieta;
        s >> numer >> etykieta;
        EXPECT_TRUE(r.emplace(numer, etykieta).second) << plik << ": " << numer << " twice";
    }
    return r;
}

class KontrolkiWersji : public FormTest {};

TEST_F(KontrolkiWersji, EachVersionRegistersTheControlsOfItsList) {
    std::set<std::string> pliki;
    for (const auto& p : fs::directory_iterator(Katalog))
        if (p.path().extension() == ".txt") pliki.insert(p.path().stem().string());
    std::set<std::string> sprawdzone;
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        const std::string procedura(v->id.procedureName);
        if (!v->window || !pliki.count(procedura)) continue;
        SCOPED_TRACE(procedura);
        const auto lista = listaZPliku(Katalog / (procedura + ".txt"));
        ASSERT_FALSE(lista.empty());
        wersja = v;
        const auto [r, okres] = okresWersji(*v);
        const Long id = zapisanaWersji(*v, r, okres);
        const Rejestr rejestr = rejestrKontrolek(id, procedura, [](host::ui::Window&) {});
        // The controls the window makes at run time (the attachment arrows) have no number of the
        // window's list.
        const Long ostatni = lista.rbegin()->first;
        std::map<Long, std::string> zarejestrowane;
        for (const auto& [etykieta, numer] : rejestr)
            if (numer >= 1 && numer <= ostatni) EXPECT_TRUE(zarejestrowane.emplace(numer, etykieta).second) << numer << " twice";
        std::vector<std::string> rozne;
        for (Long n = 1; n <= ostatni; ++n) {
            const auto a = lista.find(n);
            const auto b = zarejestrowane.find(n);
            const std::string oczekiwana = a == lista.end() ? "-" : a->second;
            const std::string jest = b == zarejestrowane.end() ? "-" : b->second;
            if (oczekiwana != jest) rozne.push_back(std::to_string(n) + " " + oczekiwana + " / " + jest);
        }
        EXPECT_EQ(rozne, std::vector<std::string>{});
        sprawdzone.insert(procedura);
    }
    // Every file names a registered version with a window.
    EXPECT_EQ(sprawdzone, pliki);
}

}  // namespace
