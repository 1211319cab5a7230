#include "host/rt/textfile.h"

#include "host/rt/scratch_files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace host {

namespace {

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

// The folder a file of `cel` is written in first (beside it: the rename stays within one file
// system).
fs::path folderCelu(const fs::path& cel) { return cel.has_parent_path() ? cel.parent_path() : fs::path("."); }

// Puts the finished file `gotowy` in place of `cel` when the name holds no other thing than a
// regular file (checked again: it may have been taken while the file was written); the file is
// removed when it is not put there.
bool umiesc(const std::string& gotowy, const std::string& cel, std::string& blad, bool& odrzucony) {
    std::error_code ec;
    const bool naMiejsce = zwyklyCel(cel, blad);
    if (!naMiejsce) odrzucony = true;
    else fs::rename(gotowy, cel, ec);
    if (naMiejsce && !ec) return true;
    if (ec) blad = ec.message();
    fs::remove(gotowy, ec);
    return false;
}

// The temporaries of `cel` that a writer killed mid-run left behind (no handler runs for SIGKILL):
// ".NAME.XXXXXX" beside it, a regular file of this user's that no live writer holds (each keeps its
// own locked until it is put in place or dropped). A link or anything else under such a name is
// left alone.
void usunPorzucone(const fs::path& cel) {
    const std::string przedrostek = "." + cel.filename().string() + ".";
    std::error_code ec;
    for (fs::directory_iterator it(folderCelu(cel), ec), koniec; !ec && it != koniec; it.increment(ec)) {
        const std::string nazwa = it->path().filename().string();
        if (nazwa.size() != przedrostek.size() + 6 || nazwa.compare(0, przedrostek.size(), przedrostek) != 0) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

}  // namespace

PlikTekstowyClass::~PlikTekstowyClass() { Porzuc(); }

void PlikTekstowyClass::zwolnij() {
    releaseScratch(std::exchange(slot_, -1));
    tymczasowy_.clear();
    if (zamek_ >= 0) ::close(std::exchange(zamek_, -1));
}

Long PlikTekstowyClass::Init(Long mode, std::string_view fileName) {
    Porzuc();
    nazwa_ = std::string(fileName);
    blad_.clear();
    nieudany_ = false;
    odrzucony_ = false;
    if (mode != Zapis) {
        blad_ = "nieobsługiwany tryb pliku " + std::to_string(mode);
        return 0;
    }
    if (nazwa_.empty()) {
        blad_ = "brak nazwy pliku";
        return 0;
    }
    const fs::path cel(nazwa_);
    if (!zwyklyCel(cel, blad_)) {
        odrzucony_ = true;
        return 0;
    }
    usunPorzucone(cel);
    const fs::path folder = folderCelu(cel);
    const std::string wzor = (folder / ("." + cel.filename().string() + ".XXXXXX")).string();
    std::vector<char> bufor(wzor.begin(), wzor.end());
    bufor.push_back('\0');
    const int fd = ::mkstemp(bufor.data());
    if (fd < 0) {
        blad_ = std::strerror(errno);
        return 0;
    }
    // Private while it is written and in place, whatever stood at the name before (a file another
    // user could read or write does not hand its mode on to tax data).
    std::error_code ec;
    ::fchmod(fd, TrybPlikuDanych);
    tymczasowy_ = bufor.data();
    slot_ = holdScratch(tymczasowy_);  // removed too when a signal ends the process mid-run
    // Held locked until it is put in place or dropped: a later writer of the name takes only a
    // file nobody holds for one left behind.
    zamek_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (zamek_ >= 0) (void)::flock(zamek_, LOCK_EX | LOCK_NB);
    plik_ = ::fdopen(fd, "wb");
    if (!plik_) {
        blad_ = std::strerror(errno);
        ::close(fd);
        fs::remove(tymczasowy_, ec);
        zwolnij();
        return 0;
    }
    // A file of many lines (a register's, a million of them) goes to the disk in large writes,
    // not a system call each block of the file system's size.
    std::setvbuf(plik_, nullptr, _IOFBF, 1 << 16);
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

Long PlikTekstowyClass::Zamknij(const std::function<bool(const std::string&)>& sprawdz) {
    if (!plik_) {
        if (blad_.empty()) blad_ = "plik nie jest otwarty";
        return 0;
    }
    errno = 0;
    bool zapisany = !nieudany_ && std::fflush(plik_) == 0;
    if (!zapisany && !nieudany_) blad_ = errno ? std::strerror(errno) : "błąd zapisu";
    if (std::fclose(plik_) != 0 && zapisany) {
        zapisany = false;
        blad_ = errno ? std::strerror(errno) : "błąd zapisu";
    }
    plik_ = nullptr;
    if (zapisany && sprawdz && !sprawdz(tymczasowy_)) {
        zapisany = false;
        blad_ = "plik nie przeszedł sprawdzenia";
    }
    std::error_code ec;
    if (!zapisany) fs::remove(tymczasowy_, ec);
    const bool naMiejscu = zapisany && umiesc(tymczasowy_, nazwa_, blad_, odrzucony_);
    zwolnij();
    return naMiejscu ? 1 : 0;
}

void PlikTekstowyClass::UstawTryb(unsigned mode) {
    if (plik_) ::fchmod(::fileno(plik_), static_cast<mode_t>(mode) & 07777);
}

void PlikTekstowyClass::Porzuc() {
    if (!plik_) return;
    std::fclose(plik_);
    plik_ = nullptr;
    std::error_code ec;
    fs::remove(tymczasowy_, ec);
    zwolnij();
}

PlikWFolderzeRoboczym::~PlikWFolderzeRoboczym() { Usun(); }

void PlikWFolderzeRoboczym::Usun() {
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
    folder_.clear();
    plik_.clear();
}

Long PlikWFolderzeRoboczym::Init(std::string_view fileName) {
    Usun();
    nazwa_ = std::string(fileName);
    blad_.clear();
    odrzucony_ = false;
    const fs::path cel(nazwa_);
    if (nazwa_.empty() || cel.filename().empty()) {
        blad_ = "brak nazwy pliku";
        return 0;
    }
    if (!zwyklyCel(cel, blad_)) {
        odrzucony_ = true;
        return 0;
    }
    std::string wzor = (folderCelu(cel) / ("." + cel.filename().string() + ".XXXXXX")).string();
    if (!::mkdtemp(wzor.data())) {   // mode 0700
        blad_ = std::strerror(errno);
        return 0;
    }
    folder_ = wzor;
    plik_ = (fs::path(folder_) / cel.filename()).string();
    return 1;
}

Long PlikWFolderzeRoboczym::Umiesc() {
    if (plik_.empty()) {
        if (blad_.empty()) blad_ = "plik nie jest otwarty";
        return 0;
    }
    // Owner-only, whatever stood at the name (as the text file gives it).
    ::chmod(plik_.c_str(), TrybPlikuDanych);
    const bool naMiejscu = umiesc(plik_, nazwa_, blad_, odrzucony_);
    Usun();
    return naMiejscu ? 1 : 0;
}

ZapisPliku ZapiszPlik(std::string_view fileName, std::string_view text, unsigned mode) {
    PlikTekstowyClass plik;
    ZapisPliku w;
    w.zapisany = plik.Init(PlikTekstowyClass::Zapis, fileName) == 1;
    if (w.zapisany && mode != 0) plik.UstawTryb(mode);
    w.zapisany = w.zapisany && plik.DodajWiersz(text) == 1 && plik.Zamknij() == 1;
    if (!w.zapisany) {
        plik.Porzuc();
        w.odrzucony = plik.CelOdrzucony();
        w.blad = plik.OstatniBlad();
    }
    return w;
}

FolderTymczasowy::FolderTymczasowy(std::string_view przedrostek) {
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    if (ec) {
        blad_ = ec.message();
        return;
    }
    std::string wzor = (tmp / (std::string(przedrostek) + "XXXXXX")).string();
    if (!::mkdtemp(wzor.data())) {   // mode 0700
        blad_ = std::strerror(errno);
        return;
    }
    folder_ = wzor;
    slot_ = holdScratch(folder_, true);
}

FolderTymczasowy::~FolderTymczasowy() {
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
    for (const auto& p : pliki_) releaseScratch(p.second);
    releaseScratch(slot_);
}

std::string FolderTymczasowy::Plik(std::string_view nazwa) const {
    if (folder_.empty()) return {};
    std::string p = (fs::path(folder_) / std::string(nazwa)).string();
    if (std::none_of(pliki_.begin(), pliki_.end(), [&](const auto& h) { return h.first == p; }))
        pliki_.emplace_back(p, holdScratch(p));
    return p;
}

bool NazwaDoZapisu(std::string_view fileName, std::string& blad) { return zwyklyCel(fs::path(fileName), blad); }

}  // namespace host
