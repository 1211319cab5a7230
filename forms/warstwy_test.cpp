// The folders of forms/ include one way: a shell stands on the layers below it and none of them
// includes it back, directly or through a third folder. The VAT-7 family (forms/vat7) is below
// the summary shell and its forms (summary, vatue, vat27, vatzd), the shared window rules
// (forms/okna) below every shell, and the declaration engine (engine/) below all of forms/. This
// scan of the sources (tests and their fixtures left out: they may include from above) fails when
// such an include comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool zrodlo(const fs::path& p) {
    const std::string e = p.extension().string(), n = p.filename().string();
    return (e == ".cpp" || e == ".h") && !n.ends_with("_test.cpp") && !n.ends_with("_fixture.h");
}

// Each include of a forms/ header in the sources under `czesc`: the including file and the folder
// of forms/ it includes from.
struct Wlaczenie {
    std::string plik, folder;
};
std::vector<Wlaczenie> wlaczeniaForm(const std::string& czesc) {
    static const std::regex wzor(R"(^\s*#\s*include\s*"forms/([A-Za-z0-9_]+)/)");
    const fs::path korzen = HYK_SOURCE_DIR;
    std::vector<Wlaczenie> w;
    for (const auto& e : fs::recursive_directory_iterator(korzen / czesc)) {
        if (!e.is_regular_file() || !zrodlo(e.path())) continue;
        std::ifstream in(e.path());
        std::string linia;
        std::smatch m;
        while (std::getline(in, linia))
            if (std::regex_search(linia, m, wzor)) w.push_back({fs::relative(e.path(), korzen).generic_string(), m[1]});
    }
    return w;
}

// The folder of forms/ a source file lies in ("" for a file of forms/ itself).
std::string folderPliku(const std::string& plik) {
    const auto a = plik.find('/'), b = plik.find('/', a + 1);
    return b == std::string::npos ? std::string() : plik.substr(a + 1, b - a - 1);
}

std::string zakazane(const std::vector<Wlaczenie>& w, const std::function<bool(const Wlaczenie&)>& zle) {
    std::string t;
    for (const auto& x : w)
        if (zle(x)) t += x.plik + " includes forms/" + x.folder + "/\n";
    return t;
}

TEST(WarstwyForm, TheFamilyAndTheSharedRulesIncludeNoShellAboveThem) {
    const auto w = wlaczeniaForm("forms");
    const std::set<std::string> nadRodzina = {"summary", "vatue", "vat27", "vatzd"};
    const std::set<std::string> powlokiNadOknami = {"vat7", "summary", "vatue", "vat27", "vatzd"};
    EXPECT_EQ(zakazane(w, [&](const Wlaczenie& x) { return folderPliku(x.plik) == "vat7" && nadRodzina.count(x.folder); }), "");
    EXPECT_EQ(zakazane(w, [&](const Wlaczenie& x) { return folderPliku(x.plik) == "okna" && powlokiNadOknami.count(x.folder); }),
              "");
    EXPECT_EQ(zakazane(wlaczeniaForm("engine"), [](const Wlaczenie&) { return true; }), "");
}

TEST(WarstwyForm, NoTwoFoldersIncludeEachOtherThroughAnyPath) {
    std::map<std::string, std::map<std::string, std::string>> krawedzie;  // folder -> folder -> one file that includes
    for (const auto& x : wlaczeniaForm("forms")) {
        const auto od = folderPliku(x.plik);
        if (!od.empty() && od != x.folder) krawedzie[od].emplace(x.folder, x.plik);
    }
    // Depth first: a folder met again while it is on the path closes a cycle.
    std::map<std::string, int> stan;  // 1 on the path, 2 done
    std::vector<std::string> sciezka;
    std::string cykl;
    std::function<void(const std::string&)> odwiedz = [&](const std::string& f) {
        stan[f] = 1;
        sciezka.push_back(f);
        for (const auto& [do_, plik] : krawedzie[f]) {
            if (!cykl.empty()) break;
            if (stan[do_] == 1) {
                for (auto i = std::find(sciezka.begin(), sciezka.end(), do_); i != sciezka.end(); ++i) cykl += *i + " -> ";
                cykl += do_ + " (last step: " + plik + ")";
            } else if (stan[do_] == 0) {
                odwiedz(do_);
            }
        }
        sciezka.pop_back();
        stan[f] = 2;
    };
    for (const auto& [f, _] : krawedzie)
        if (stan[f] == 0 && cykl.empty()) odwiedz(f);
    EXPECT_EQ(cykl, "");
}

}  // namespace
