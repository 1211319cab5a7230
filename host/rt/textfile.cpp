#include "host/rt/textfile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace host {

namespace {

// The process's file-creation mask, read without changing it (umask() would, for every thread).
mode_t umaskProcesu() {
    std::ifstream in("/proc/self/status");
    std::string linia;
    while (std::getline(in, linia))
        if (linia.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtol(linia.c_str() + 6, nullptr, 8));
    return 022;
}

// Whether `cel` may be replaced: absent or a regular file. A device, a pipe, a folder or a link
// under the name is never swapped for a file of ours (of a link the link itself would go, not what
// it names): false, with the reason in `blad`.
bool zwyklyCel(const fs::path& cel, std::string& blad) {
    std::error_code ec;
    const auto stan = fs::symlink_status(cel, ec);
    if (!fs::exists(stan) || fs::is_regular_file(stan)) return true;
    blad = "pod tą nazwą istnieje coś, co nie jest zwykłym plikiem";
    return false;
}

}  // namespace

PlikTekstowyClass::~PlikTekstowyClass() { Porzuc(); }

Long PlikTekstowyClass::Init(Long mode, std::string_view fileName) {
    Porzuc();
    nazwa_ = std::string(fileName);
    blad_.clear();
    nieudany_ = false;
    if (mode != Zapis) {
        blad_ = "nieobsługiwany tryb pliku " + std::to_string(mode);
        return 0;
    }
    if (nazwa_.empty()) {
        blad_ = "brak nazwy pliku";
        return 0;
    }
    const fs::path cel(nazwa_);
    if (!zwyklyCel(cel, blad_)) return 0;
    const fs::path folder = cel.has_parent_path() ? cel.parent_path() : fs::path(".");
    const std::string wzor = (folder / ("." + cel.filename().string() + ".XXXXXX")).string();
    std::vector<char> bufor(wzor.begin(), wzor.end());
    bufor.push_back('\0');
    const int fd = ::mkstemp(bufor.data());
    if (fd < 0) {
        blad_ = std::strerror(errno);
        return 0;
    }
    // Private while it is written; in place it gets the mode of an ordinary new file (or of the
    // file it replaces).
    std::error_code ec;
    const auto stary = fs::status(cel, ec);
    ::fchmod(fd, fs::exists(stary) ? static_cast<mode_t>(stary.permissions()) & 07777 : 0666 & ~umaskProcesu());
    tymczasowy_ = bufor.data();
    plik_ = ::fdopen(fd, "wb");
    if (!plik_) {
        blad_ = std::strerror(errno);
        ::close(fd);
        fs::remove(tymczasowy_, ec);
        tymczasowy_.clear();
        return 0;
    }
    return 1;
}

Long PlikTekstowyClass::DodajWiersz(std::string_view line) {
    if (!plik_) {
        if (blad_.empty()) blad_ = "plik nie jest otwarty";
        return 0;
    }
    if (nieudany_) return 0;
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), plik_) != line.size()) {
        nieudany_ = true;
        blad_ = errno ? std::strerror(errno) : "błąd zapisu";
        return 0;
    }
    return 1;
}

Long PlikTekstowyClass::Zamknij() {
    if (!plik_) {
        if (blad_.empty()) blad_ = "plik nie jest otwarty";
        return 0;
    }
    errno = 0;
    const bool zapisany = !nieudany_ && std::fflush(plik_) == 0;
    if (!zapisany && !nieudany_) blad_ = errno ? std::strerror(errno) : "błąd zapisu";
    std::fclose(plik_);
    plik_ = nullptr;
    std::error_code ec;
    // Checked again: the name may have been taken by something else while the file was written.
    const bool naMiejsce = zapisany && zwyklyCel(nazwa_, blad_);
    if (naMiejsce) fs::rename(tymczasowy_, nazwa_, ec);
    if (!naMiejsce || ec) {
        if (ec) blad_ = ec.message();
        fs::remove(tymczasowy_, ec);
        tymczasowy_.clear();
        return 0;
    }
    tymczasowy_.clear();
    return 1;
}

void PlikTekstowyClass::Porzuc() {
    if (!plik_) return;
    std::fclose(plik_);
    plik_ = nullptr;
    std::error_code ec;
    fs::remove(tymczasowy_, ec);
    tymczasowy_.clear();
}

}  // namespace host
