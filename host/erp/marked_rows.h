#pragma once
// The marked rows of a list (the host's `ZAZNACZONEQUEUE`), as lists keep them and hand them to
// posting and to the extension hooks: the object's 12-byte identifier and the running number of
// its marking, so the rows can be taken in the order in which they were marked.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/rt/gid.h"
#include "host/rt/queue.h"

namespace host::erp {

struct Zaznaczony {
    std::string Identyfikator;   // the object's 12-byte identifier as text (the key)
    std::string KluczSortujacy;  // the running number of the marking as text
};

// The operations of a list on its marked rows. The running numbers start at 1000001, so their
// texts sort in the order of marking.
class ZaznaczoneWiersze {
public:
    explicit ZaznaczoneWiersze(Queue<Zaznaczony>& q) : q_(q) {}

    bool jest(const std::string& id) const { return pozycja(id) != 0; }
    void dodaj(const std::string& id) {
        ++klucz_;
        if (!jest(id)) q_.add(Zaznaczony{id, std::to_string(klucz_)});
    }
    void usun(const std::string& id) {
        if (size_t p = pozycja(id); p && q_.get(p)) q_.del();
    }
    // Adds an unmarked row, removes a marked one.
    void przelacz(const std::string& id) { jest(id) ? usun(id) : dodaj(id); }
    void wyczysc() { q_.free(); }
    bool puste() const { return q_.empty(); }
    Queue<Zaznaczony>& kolejka() { return q_; }

private:
    size_t pozycja(const std::string& id) const {
        return q_.find([&](const Zaznaczony& z) { return z.Identyfikator == id; });
    }
    Queue<Zaznaczony>& q_;
    long klucz_ = 1000000;
};

// The identifier text of a record's GID.
inline std::string identyfikatorObiektu(Short typ, Long firma, Long numer, Short lp) {
    return gidToText(Gid{typ, firma, numer, lp});
}

// The host's per-thread registry of marked rows (`Q_KolejkaKolejekZaznaczonych`): a picker window
// leaves the identifiers of the rows its user marked under its thread number, and the caller on
// that thread reads them after the picker closed. Identifiers are kept to 60 characters.
// Process-wide, guarded by one mutex.
class KolejkaKolejekZaznaczonych {
public:
    static constexpr size_t SzerokoscIdentyfikatora = 60;
    // Puts the identifiers under the thread: its queue is created when missing and emptied first.
    void ustaw(Long watek, const std::vector<std::string>& identyfikatory);
    // The thread's identifiers in the order they were put (empty when it has none).
    std::vector<std::string> pobierz(Long watek) const;
    bool jest(Long watek) const;
    // Removes the thread's queue.
    void usun(Long watek);
    void wyczysc();

private:
    mutable std::mutex m_;
    std::map<Long, std::vector<std::string>> kolejki_;
};
KolejkaKolejekZaznaczonych& Q_KolejkaKolejekZaznaczonych();

}  // namespace host::erp
