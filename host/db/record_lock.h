#pragma once
// Rows shown in an editor. A window holds the lock of the row it shows (shared: two windows may
// show one row), and anyone may ask whether some window holds it, on this thread, another thread
// or in another process on the same database. The lock is the operating system's, on one byte per
// GID type and number of a file beside the database ("<database>-lock"), taken through an open
// file of its own: it goes with the window, and with its process however that ends, so a row
// left behind by a killed window is told from one a window is working on.
#include "host/rt/types.h"

namespace host::db {

class BlokadaRekordu {
public:
    BlokadaRekordu() = default;
    ~BlokadaRekordu() { zwolnij(); }
    BlokadaRekordu(BlokadaRekordu&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    BlokadaRekordu& operator=(BlokadaRekordu&& o) noexcept;
    BlokadaRekordu(const BlokadaRekordu&) = delete;
    BlokadaRekordu& operator=(const BlokadaRekordu&) = delete;

    // Takes the lock of the row (a lock held before is let go first); false when the lock file
    // cannot be opened or locked.
    bool zaloz(Short gidTyp, Long gidNumer);
    void zwolnij();
    bool zalozona() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Whether a window holds the lock of the row. Also true when that cannot be told (no lock file can
// be opened): nothing is done to a row on the guess that nobody shows it.
bool rekordZablokowany(Short gidTyp, Long gidNumer);

}  // namespace host::db
