#include "host/ui/file_name.h"

#include <filesystem>
#include <vector>

#include "host/rt/text.h"
#include "host/svc/messages.h"
#include "host/ui/driver.h"

namespace fs = std::filesystem;

namespace host {

bool ZastapicPlik(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(fs::symlink_status(path, ec))) return true;
    if (HYKERR(8095, path) == ButtonYes) return true;
    HYKERR(8096, path);
    return false;
}

Long NazwaPlikuClass::Init(Long mode, std::string_view proposed, std::string_view filter) {
    tryb_ = mode;
    nazwa_ = std::string(proposed);
    filtr_ = std::string(filter);
    blad_.clear();
    if (mode != Zapis) {
        blad_ = "nieobsługiwany tryb nazwy pliku " + std::to_string(mode);
        return 0;
    }
    return 1;
}

Long NazwaPlikuClass::PytajONazwe() {
    std::vector<FileFilter> filtry;
    std::vector<std::string> czesci;
    std::string czesc;
    for (char c : filtr_) {
        if (c == '|') {
            czesci.push_back(czesc);
            czesc.clear();
        } else {
            czesc += c;
        }
    }
    if (!filtr_.empty()) czesci.push_back(czesc);
    for (std::size_t i = 0; i + 1 < czesci.size(); i += 2) filtry.push_back({czesci[i], czesci[i + 1]});
    const std::string rozszerzenie = filtry.empty() ? std::string() : filtry.front().pattern;
    std::string wybrana = nazwa_;
    if (!HYKFILEDIALOG(0, "Zapisz jako", wybrana, filtry, rozszerzenie, PlikDoZapisu)) return 0;
    nazwa_ = CLIP(wybrana);
    return 1;
}

void NazwaPlikuClass::UstawNazwe(std::string_view name) {
    nazwa_ = CLIP(name);
    blad_.clear();
}

Long NazwaPlikuClass::SprawdzNazwe() {
    blad_.clear();
    const fs::path p(nazwa_);
    std::error_code ec;
    if (tryb_ != Zapis) {
        blad_ = "nieobsługiwany tryb nazwy pliku " + std::to_string(tryb_);
        return 0;
    }
    if (p.filename().empty() || fs::is_directory(p, ec)) {
        blad_ = "to nie jest nazwa pliku";
        return 0;
    }
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) {
        blad_ = "folder nie istnieje";
        return 0;
    }
    return 1;
}

}  // namespace host
