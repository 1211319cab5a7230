#pragma once
// Import of a VAT register kept by another program: a text file of comma-separated records (see
// RekordImportu.h), one document per line, each written through the host's contractor and
// document interfaces. The whole import is one transaction, committed after each batch of records
// and at the end; each record is a unit of its own: a record that fails anywhere (contractor, header,
// payment, a VAT line, the close) leaves nothing behind, is logged with its line number and the
// import goes on. A write the database refuses as a whole (a failed commit, a full disk) ends the
// import there: the batch being written is lost whole and the counts are of what was stored; a
// batch's lines go to the log once it is stored, so the log too names only what was stored.
// A document already in the register by its key (type, contractor, date and number) is skipped,
// so importing a file again after a crash or a cut adds only what is missing.
#include <optional>
#include <string>
#include <vector>

#include "host/rt/types.h"

namespace vatregister {

struct WynikImportu {
    Long zaimportowane = 0;   // documents saved
    Long odrzucone = 0;       // records refused or rolled back
    Long zaDlugieNumery = 0;  // of those, refused for a document number longer than its field
    Long wRejestrze = 0;      // records whose document is in the register already (skipped)
    Long nowiKontrahenci = 0; // contractors created (of saved records)
    Long bezOdliczenia = 0;   // VAT lines of saved purchases taken as not deductible (field 11 without 0x01, 0x02)
    bool otwarty = false;     // the file could be opened
    bool przerwany = false;   // the user stopped it through the log
    long niezapisaneOd = 0;   // a write failed: nothing from this line on was stored (0: none failed)
    Long pozaOkresem = 0;     // saved documents dated outside the window's period
    std::vector<std::string> pierwszePozaOkresem;  // the first of those, by row, for the warning
};

// The default file: the import folder of the configuration group (its trailing blanks cut) joined
// with "vat_r.txt"; a folder with or without its trailing separator gives the same name.
std::string DomyslnyPlikImportu();

// The most records written between two commits of the import. Each commit rewrites the pages the
// batch touched (a record touches some twenty indexes, several in random places), so fewer
// commits save their share of the run; a batch holds the database's write lock, so it takes as
// many records as fit in a few seconds, well within what another program waits for the lock.
inline constexpr Long RekordowNaPartie = 50000;

// The period the register window shows (days `od` to `do_`, 0: open; `opis` names it to the
// user): a document whose register date (field 3) lies outside it is imported and warned of, as it
// will not be among the documents the window shows. A whole file of another month (the window left
// on today's month) would warn on every row: one warning counts them and names the first few.
struct OkresImportu {
    Long od = 0, do_ = 0;
    std::string opis;
};

// While one lives, the connection's page cache and temporary store are those the import writes
// under (ImportujPlikRejestru holds one for its run); both put back after it.
class PamiecStronImportu {
public:
    static constexpr long long KiB = 32 * 1024;
    PamiecStronImportu();
    ~PamiecStronImportu();
    PamiecStronImportu(const PamiecStronImportu&) = delete;
    PamiecStronImportu& operator=(const PamiecStronImportu&) = delete;

private:
    static std::optional<long long> pragma(const std::string& nazwa);
    std::optional<long long> poprzednia_, magazyn_;
};

// Imports the file under the system log "Import rejestru VAT." (shown for review at the end),
// committing at least every `rekordowNaPartie` records.
WynikImportu ImportujPlikRejestru(const std::string& plik, Long rekordowNaPartie = RekordowNaPartie,
                                  const std::optional<OkresImportu>& okres = {});

// The window's command: asks for the file (cancel ends silently) and imports it, with the period
// of the register window that calls it (the command takes no parameters: the window sets it on
// its thread for the call).
void ImportRejestruVat();
class OkresOknaImportu {
public:
    explicit OkresOknaImportu(std::optional<OkresImportu> okres);
    ~OkresOknaImportu();
    OkresOknaImportu(const OkresOknaImportu&) = delete;
    OkresOknaImportu& operator=(const OkresOknaImportu&) = delete;

private:
    std::optional<OkresImportu> poprzedni_;
};

}  // namespace vatregister
