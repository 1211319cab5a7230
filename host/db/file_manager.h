#pragma once
// The host's table file manager (`VTFileManager`): saved copies of a table's record buffer by
// handle, buffer comparison, the change watch on the row in the buffer, the insert that primes
// and adds a row, and writes and re-reads that report through the host's last error
// (`POBIERZBLAD`). Per thread, like the buffers themselves.
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/rt/errors.h"

namespace host::db {

// Last error of a file manager's operation: 89 the row was changed by another user since it was
// read, 8364 the row is gone, any other value a driver failure (0 none).
inline constexpr Long BladZmienionyPrzezInnego = ErrChangedByOther;
inline constexpr Long BladWierszUsuniety = 8364;
inline Long POBIERZBLAD() {
    switch (ERRORCODE()) {
    case ErrNone: return 0;
    case ErrChangedByOther: return BladZmienionyPrzezInnego;
    case ErrNotFound: return BladWierszUsuniety;
    default: return ERRORCODE();
    }
}

template <class T>
class VTFileManager {
public:
    // A copy of the thread's buffer; the handle is never 0.
    Long SaveBuffer() {
        saved_[++last_] = buf<T>();
        return last_;
    }
    // Puts a saved copy back into the buffer (the copy stays until FreeBuffer).
    void RestoreBuffer(Long handle) {
        if (auto it = saved_.find(handle); it != saved_.end()) buf<T>() = it->second;
    }
    void FreeBuffer(Long handle) { saved_.erase(handle); }
    // 1 when the buffer equals the saved copy field by field, 0 otherwise or for an unknown handle.
    Long EqualBuffer(Long handle) const {
        auto it = saved_.find(handle);
        if (it == saved_.end()) return 0;
        return detail::values(it->second) == detail::values(buf<T>()) ? 1 : 0;
    }

    // Arms the change watch on the row last read or added, as it is stored (the buffer may already
    // hold the user's unwritten changes, which are no one else's): 1 armed, 0 when there is no such
    // row. Only another connection's change is seen; this thread's own writes move the watch along.
    Long ArmWatch() {
        const std::string pozycja = POSITION<T>();
        if (!wierszIstnieje("rowid = ?", {std::int64_t{std::atoll(pozycja.c_str())}})) return 0;
        const T bufor = buf<T>();
        if (REGET<T>(pozycja) == 0) WATCH<T>();
        buf<T>() = bufor;
        return 1;
    }

    // The watch (and place) as it stands before a write that may be rolled back; put back after the
    // rollback, when the stored row is again the one that was read: re-reading it instead would
    // take another station's change in between for the row this one read.
    std::shared_ptr<const void> SaveWatch() const { return detail::savePlace(T::table()); }
    void RestoreWatch(const std::shared_ptr<const void>& miejsce) const {
        if (miejsce) detail::restorePlace(T::table(), miejsce);
    }

    // Adds the buffer as primed (the identity field is numbered); non-zero when the row was added.
    Long InsertPrime(Long = 1) { return ADD<T>() == 0 ? 1 : 0; }
    // Rewrites the row; 1 when written, else 0 with the reason in POBIERZBLAD().
    Long TryUpdate() {
        const int rc = PUT<T>();
        if (rc == 0) return 1;
        // A watched row that is no longer there is gone, not changed.
        if (rc == ErrChangedByOther || rc == ErrNotFound) {
            const auto& t = T::table();
            const auto v = detail::values(buf<T>());
            std::string warunek;
            std::vector<Value> klucz;
            for (auto& f : t.primary().fields) {
                warunek += (warunek.empty() ? "\"" : " AND \"") + t.column(f) + "\" = ?";
                for (std::size_t i = 0; i < t.columns.size(); ++i)
                    if (t.columns[i].spec.name == f) klucz.push_back(v[i]);
            }
            if (!wierszIstnieje(warunek, klucz)) setError(BladWierszUsuniety);
        }
        return 0;
    }
    // Re-reads the row at a position; 1 when read.
    Long TryReGet(const std::string& pos) { return REGET<T>(pos) == 0 ? 1 : 0; }
    std::string Position() const { return POSITION<T>(); }

private:
    static bool wierszIstnieje(const std::string& warunek, const std::vector<Value>& parametry) {
        try {
            return valueInt(scalar("SELECT count(*) FROM HYK.\"" + T::table().name + "\" WHERE " + warunek, parametry)) > 0;
        } catch (const DbError&) {
            return false;
        }
    }

    std::map<Long, T> saved_;
    Long last_ = 0;
};

// The thread's file manager of PodNag.
inline VTFileManager<PodNag>& OPODNAG() {
    thread_local VTFileManager<PodNag> m;
    return m;
}

// The thread's file manager of PodElem.
inline VTFileManager<PodElem>& OPODELEM() {
    thread_local VTFileManager<PodElem> m;
    return m;
}

}  // namespace host::db
