#include "host/erp/transfer_key.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/rand.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace host::erp {
namespace {

constexpr const char* NazwaPliku = "klucz-transferu";

std::string folderKlucza() {
    if (const char* e = std::getenv("HYK_KLUCZE"); e && *e) return e;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') return std::string(x) + "/hyk";
    const char* dom = std::getenv("HOME");
    if (!dom || !*dom) {
        const passwd* pw = ::getpwuid(::geteuid());
        dom = pw ? pw->pw_dir : nullptr;
    }
    return dom && *dom ? std::string(dom) + "/.config/hyk" : std::string();
}

std::string hex(const KluczTransferu& k) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (unsigned char b : k) {
        s += d[b >> 4];
        s += d[b & 15];
    }
    return s;
}

int cyfra(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string powod(int err) { return std::strerror(err); }

// The key of an open file, after the checks that make it the user's own.
std::optional<KluczTransferu> czytaj(int fd, const std::string& plik, std::string& blad) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        blad = "plik klucza haseł " + plik + " nie jest zwykłym plikiem";
        return std::nullopt;
    }
    if (st.st_uid != ::geteuid()) {
        blad = "plik klucza haseł " + plik + " należy do innego użytkownika";
        return std::nullopt;
    }
    if (st.st_mode & (S_IRWXG | S_IRWXO)) {
        char prawa[8];
        std::snprintf(prawa, sizeof prawa, "%04o", unsigned(st.st_mode & 07777));
        blad = "plik klucza haseł " + plik + " jest dostępny dla innych użytkowników (prawa " + prawa +
               ", dozwolone 0600)";
        return std::nullopt;
    }
    char tekst[160];
    const ssize_t n = ::read(fd, tekst, sizeof tekst);
    std::size_t dl = n > 0 ? std::size_t(n) : 0;
    while (dl && (tekst[dl - 1] == '\n' || tekst[dl - 1] == '\r' || tekst[dl - 1] == ' ')) --dl;
    KluczTransferu k{};
    bool dobry = dl == 2 * k.size();
    for (std::size_t i = 0; dobry && i < k.size(); ++i) {
        const int a = cyfra(tekst[2 * i]), b = cyfra(tekst[2 * i + 1]);
        dobry = a >= 0 && b >= 0;
        k[i] = (unsigned char)(a * 16 + b);
    }
    if (!dobry) {
        blad = "plik klucza haseł " + plik + " jest uszkodzony (oczekiwano 64 cyfr szesnastkowych)";
        return std::nullopt;
    }
    return k;
}

// Writes the key into a private temporary file of the folder and links it in under the key's
// name: the key file appears whole or not at all, and a process that made one first keeps it.
bool zapisz(const std::string& folder, const std::string& plik, const KluczTransferu& k, std::string& blad) {
    std::error_code ec;
    const std::filesystem::path f(folder);
    if (f.has_parent_path()) std::filesystem::create_directories(f.parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        blad = "nie można utworzyć folderu klucza haseł " + folder + ": " + powod(errno);
        return false;
    }
    std::string wzor = folder + "/." + NazwaPliku + ".XXXXXX";
    const int fd = ::mkstemp(wzor.data());  // mode 0600
    if (fd < 0) {
        blad = "nie można zapisać pliku klucza haseł w " + folder + ": " + powod(errno);
        return false;
    }
    const std::string tekst = hex(k) + "\n";
    int err = 0;
    if (::write(fd, tekst.data(), tekst.size()) != ssize_t(tekst.size())) err = errno ? errno : EIO;
    else if (::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::link(wzor.c_str(), plik.c_str()) != 0 && errno != EEXIST) err = errno;
    const bool ok = err == 0;
    ::unlink(wzor.c_str());
    if (!ok) blad = "nie można zapisać pliku klucza haseł " + plik + ": " + powod(err);
    return ok;
}

}  // namespace

std::string plikKluczaTransferu() {
    const std::string folder = folderKlucza();
    return folder.empty() ? std::string() : folder + "/" + NazwaPliku;
}

std::optional<KluczTransferu> kluczTransferu(bool utworz, std::string& blad, const KluczTransferu* nowy) {
    blad.clear();
    const std::string folder = folderKlucza();
    if (folder.empty()) {
        blad = "nie ustalono folderu klucza haseł (brak HOME i HYK_KLUCZE)";
        return std::nullopt;
    }
    const std::string plik = folder + "/" + NazwaPliku;
    for (int proba = 0; proba < 2; ++proba) {
        // Not followed when a link: the file checked is the file read.
        const int fd = ::open(plik.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            auto k = czytaj(fd, plik, blad);
            ::close(fd);
            return k;
        }
        if (errno == ELOOP) {
            blad = "plik klucza haseł " + plik + " jest dowiązaniem";
            return std::nullopt;
        }
        if (errno != ENOENT) {
            blad = "nie można odczytać pliku klucza haseł " + plik + ": " + powod(errno);
            return std::nullopt;
        }
        if (!utworz || proba > 0) {
            blad = "brak pliku klucza haseł " + plik;
            return std::nullopt;
        }
        KluczTransferu k{};
        if (nowy) k = *nowy;
        else if (RAND_bytes(k.data(), int(k.size())) != 1) {
            blad = "brak losowości dla klucza haseł";
            return std::nullopt;
        }
        if (!zapisz(folder, plik, k, blad)) return std::nullopt;
        // Read back: another process may have made the file first, and then its key holds.
    }
    return std::nullopt;
}

}  // namespace host::erp
