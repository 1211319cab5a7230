#include "host/db/record_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "host/db/connection.h"

namespace host::db {
namespace {

// The lock files this process opened. Each goes when the process ends, if no window of any process
// holds a row of it then; a window opening the file meanwhile finds it gone and makes it anew.
std::mutex plikiMutex;
std::set<std::string>& pliki() {
    static std::set<std::string> p;
    return p;
}

// Whether the open file is still the one at the path (not removed by an ending process meanwhile).
bool tenSamPlik(int fd, const std::string& sciezka) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::stat(sciezka.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock file of the current database, made when `tworz`; -1 when it cannot be opened.
int otworzPlik(std::string& sciezka, bool tworz) {
    sciezka = databasePath() + "-lock";
    {
        std::lock_guard lock(plikiMutex);
        pliki().insert(sciezka);
    }
    // A link under the lock file's name is not followed (it would make or lock a file elsewhere).
    return ::open(sciezka.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (tworz ? O_CREAT : 0), 0600);
}

// A process that ends takes the write lock of the whole file to remove it; windows take read locks
// of one byte only.
bool usuwany(const struct flock& f) { return f.l_type == F_WRLCK && f.l_start == 0 && f.l_len == 0; }

// Removes the lock file when no window holds a row of it: the whole file's write lock is taken
// only then, and held while the file goes, so that a window opening it meanwhile waits and then
// sees it gone.
void usunJesliWolny(const std::string& sciezka) {
    const int fd = ::open(sciezka.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    struct flock f {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &f) == 0 && tenSamPlik(fd, sciezka)) ::unlink(sciezka.c_str());
    ::close(fd);
}

struct UsuwaniePlikow {
    // The set is built first, so it is destroyed after this object has used it.
    UsuwaniePlikow() { pliki(); }
    ~UsuwaniePlikow() {
        std::lock_guard lock(plikiMutex);
        for (const auto& p : pliki()) usunJesliWolny(p);
    }
} usuwaniePlikow;

// The row's byte: the GID type above the number, so that rows of two types never share one.
struct flock bajt(short rodzaj, Short gidTyp, Long gidNumer) {
    struct flock f {};
    f.l_type = rodzaj;
    f.l_whence = SEEK_SET;
    f.l_start = off_t((std::uint64_t(std::uint16_t(gidTyp)) << 32) | std::uint32_t(gidNumer));
    f.l_len = 1;
    return f;
}

}  // namespace

BlokadaRekordu& BlokadaRekordu::operator=(BlokadaRekordu&& o) noexcept {
    if (this != &o) {
        zwolnij();
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

bool BlokadaRekordu::zaloz(Short gidTyp, Long gidNumer) {
    zwolnij();
    for (;;) {
        std::string sciezka;
        const int fd = otworzPlik(sciezka, true);
        if (fd < 0) return false;
        // A lock of the open file itself (not of the process): a window on another thread of this
        // process is told apart, and closing the file lets it go. Read locks do not keep each other
        // out, so the wait is only for an ending process removing the file.
        struct flock f = bajt(F_RDLCK, gidTyp, gidNumer);
        int rc;
        while ((rc = ::fcntl(fd, F_OFD_SETLKW, &f)) != 0 && errno == EINTR) {
        }
        if (rc == 0 && tenSamPlik(fd, sciezka)) {
            fd_ = fd;
            return true;
        }
        ::close(fd);
        if (rc != 0) return false;
    }
}

void BlokadaRekordu::zwolnij() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool rekordZablokowany(Short gidTyp, Long gidNumer) {
    for (;;) {
        std::string sciezka;
        const int fd = otworzPlik(sciezka, false);
        // No lock file: no window holds a row (a window keeps the file open, and it goes only when
        // no row is held).
        if (fd < 0) return errno != ENOENT;
        struct flock f = bajt(F_WRLCK, gidTyp, gidNumer);
        const bool odczytana = ::fcntl(fd, F_OFD_GETLK, &f) == 0;
        const bool ten = tenSamPlik(fd, sciezka);
        ::close(fd);
        if (!odczytana) return true;
        if (!ten) continue;
        if (usuwany(f)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        return f.l_type != F_UNLCK;
    }
}

}  // namespace host::db
