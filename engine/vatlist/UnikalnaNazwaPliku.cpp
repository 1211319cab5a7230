#include "engine/vatlist/UnikalnaNazwaPliku.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "host/rt/text.h"
#include "host/rt/textfile.h"

namespace vatlist {
namespace {

std::string przytnijNazwe(std::string_view t) { return host::CLIP(host::LEFT(t)); }

// Taken unless we know nothing is there: a folder we cannot look into does not give free names.
bool zajeta(const std::string& sciezka) {
    std::error_code ec;
    auto st = std::filesystem::symlink_status(sciezka, ec);
    if (ec) return ec != std::errc::no_such_file_or_directory;
    return st.type() != std::filesystem::file_type::not_found;
}

// The n-th candidate: the name as given, then the name with "(n)" before the extension.
std::string kandydat(std::string_view podana, const CzesciSciezki& c, int n) {
    if (n == 0) return std::string(podana);
    return przytnijNazwe(c.folder + c.nazwa) + "(" + std::to_string(n) + ")" + host::CLIP(c.rozszerzenie);
}

}  // namespace

CzesciSciezki PodzielSciezke(std::string_view sciezka) {
    CzesciSciezki c;
    auto ukosnik = sciezka.rfind('/');
    std::string_view plik = sciezka;
    if (ukosnik != std::string_view::npos) {
        c.folder = std::string(sciezka.substr(0, ukosnik + 1));
        plik = sciezka.substr(ukosnik + 1);
    }
    // A leading dot names a file (".profile"); it does not start an extension.
    auto kropka = plik.rfind('.');
    if (kropka != std::string_view::npos && kropka > 0) {
        c.nazwa = std::string(plik.substr(0, kropka));
        c.rozszerzenie = std::string(plik.substr(kropka));
    } else {
        c.nazwa = std::string(plik);
    }
    return c;
}

}  // namespace vatlist

std::string UnikalnaNazwaPliku(Byte PelnaSciezka, std::string_view NazwaPliku) {
    using namespace vatlist;
    if (przytnijNazwe(NazwaPliku).empty() || host::charLength(NazwaPliku) > MaksymalnaDlugoscSciezki) return {};
    const CzesciSciezki c = PodzielSciezke(NazwaPliku);
    for (int n = 0; n <= MaksymalnyLicznikNazwy; ++n) {
        std::string nazwa = kandydat(NazwaPliku, c, n);
        if (zajeta(przytnijNazwe(nazwa))) continue;  // blanks around a name are no part of the file's name
        if (PelnaSciezka) return nazwa;
        return n ? c.nazwa + "(" + std::to_string(n) + ")" : c.nazwa;
    }
    // Every form is taken: no name rather than one that may overwrite a file.
    return {};
}

namespace vatlist {

NowyPlik::NowyPlik(NowyPlik&& o) noexcept
    : sciezka_(std::move(o.sciezka_)), fd_(o.fd_), blad_(std::move(o.blad_)) {
    o.fd_ = -1;
}

NowyPlik& NowyPlik::operator=(NowyPlik&& o) noexcept {
    if (this != &o) {
        zamknij();
        sciezka_ = std::move(o.sciezka_);
        blad_ = std::move(o.blad_);
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

NowyPlik::~NowyPlik() { zamknij(); }

int NowyPlik::przejmij() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

void NowyPlik::zamknij() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string SprawdzSciezke(std::string_view sciezka) {
    const std::string s = przytnijNazwe(sciezka);
    if (s.empty()) return "Nie podano nazwy pliku.";
    for (unsigned char ch : s)
        if (ch < 0x20 || ch == 0x7f) return "Nazwa pliku zawiera niedozwolone znaki: " + s;
    if (host::charLength(s) > MaksymalnaDlugoscSciezki)
        return "Ścieżka pliku jest za długa (ponad " + std::to_string(MaksymalnaDlugoscSciezki) + " znaków): " + s;
    const CzesciSciezki c = PodzielSciezke(s);
    const std::string plik = c.nazwa + c.rozszerzenie;
    if (plik.empty() || plik == "." || plik == "..") return "Brak nazwy pliku w ścieżce: " + s;
    if (!c.folder.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(c.folder, ec)) return "Folder nie istnieje: " + c.folder;
    }
    return {};
}

NowyPlik UtworzPlikWylacznie(std::string_view sciezka) {
    if (auto blad = SprawdzSciezke(sciezka); !blad.empty()) return NowyPlik::blad(blad);
    std::string s = przytnijNazwe(sciezka);
    // O_EXCL refuses anything already there, a dangling link included.
    int fd = ::open(s.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, host::TrybPlikuDanych);
    if (fd < 0) {
        int e = errno;
        if (e == EEXIST) return NowyPlik::blad("Plik już istnieje: " + s);
        return NowyPlik::blad("Nie można utworzyć pliku " + s + ": " + std::system_category().message(e));
    }
    return NowyPlik(s, fd);
}

NowyPlik UtworzUnikalnyPlik(std::string_view sciezka) {
    if (auto blad = SprawdzSciezke(sciezka); !blad.empty()) return NowyPlik::blad(blad);
    const std::string s = przytnijNazwe(sciezka);
    const CzesciSciezki c = PodzielSciezke(s);
    for (int n = 0; n <= MaksymalnyLicznikNazwy; ++n) {
        std::string nazwa = kandydat(s, c, n);
        int fd = ::open(nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, host::TrybPlikuDanych);
        if (fd >= 0) return NowyPlik(nazwa, fd);
        int e = errno;
        if (e != EEXIST)
            return NowyPlik::blad("Nie można utworzyć pliku " + nazwa + ": " + std::system_category().message(e));
    }
    return NowyPlik::blad("Brak wolnej nazwy pliku dla " + s + " (zajęte do (" +
                          std::to_string(MaksymalnyLicznikNazwy) + ")).");
}

}  // namespace vatlist
