#include "host/db/record_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "host/db/connection.h"

namespace host::db {
namespace {

int otworzPlik() {
    const std::string sciezka = databasePath() + "-lock";
    return ::open(sciezka.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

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
    const int fd = otworzPlik();
    if (fd < 0) return false;
    // A lock of the open file itself (not of the process): a window on another thread of this
    // process is told apart, and closing the file lets it go.
    struct flock f = bajt(F_RDLCK, gidTyp, gidNumer);
    if (::fcntl(fd, F_OFD_SETLK, &f) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void BlokadaRekordu::zwolnij() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool rekordZablokowany(Short gidTyp, Long gidNumer) {
    const int fd = otworzPlik();
    if (fd < 0) return true;
    struct flock f = bajt(F_WRLCK, gidTyp, gidNumer);
    const bool zablokowany = ::fcntl(fd, F_OFD_GETLK, &f) != 0 || f.l_type != F_UNLCK;
    ::close(fd);
    return zablokowany;
}

}  // namespace host::db
