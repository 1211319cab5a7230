#pragma once
// The host's text file for writers that hand it their text line by line.
//
// Mode 4 (`Zapis`) makes a new file that replaces a regular file of that name (anything else under
// the name is refused: a device, a pipe, a folder, a link): the text goes to a
// private temporary file beside it, which `Zamknij` puts in place only when every line was
// written, so a failed or abandoned run leaves the earlier file as it was. A temporary file of the
// name that a killed run left behind (no live writer holds it) is removed by the next `Init`. Lines are written as
// given, without a line ending of their own (the writers' lines end where their format allows).
// The file put in place gets the mode `TrybPlikuDanych` (owner-only), also where it replaces a file
// of another mode.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/rt/types.h"

namespace host {

// The mode of every new file the program writes (declarations' XML, JPK files, receipts, register
// files, workbooks): they hold a company's tax data, so they are their owner's only, as the
// databases are, whatever the umask.
constexpr unsigned TrybPlikuDanych = 0600;

class PlikTekstowyClass {
public:
    static constexpr Long Zapis = 4;

    PlikTekstowyClass() = default;
    PlikTekstowyClass(const PlikTekstowyClass&) = delete;
    PlikTekstowyClass& operator=(const PlikTekstowyClass&) = delete;
    ~PlikTekstowyClass();  // an open file is abandoned

    // Opens the file for `mode`; 1 on success, 0 on failure (its reason in `OstatniBlad`).
    // An earlier file still open is abandoned first.
    Long Init(Long mode, std::string_view fileName);
    // Appends one line; 1 on success, 0 on failure (a failed file stays failed until `Init`).
    Long DodajWiersz(std::string_view line);
    // Puts the file in place; 1 when it is there with every line, 0 otherwise (the temporary file
    // is removed and the earlier file stays). With `sprawdz` the written file is first handed to
    // it by its temporary name, and put in place only when it says true (a file that fails its
    // check never appears under the name).
    Long Zamknij(const std::function<bool(const std::string&)>& sprawdz = {});
    // Drops what was written; the earlier file stays. Harmless when nothing is open.
    void Porzuc();
    // Gives the file to be put in place the mode `mode` instead (a private file: 0600).
    void UstawTryb(unsigned mode);

    bool Otwarty() const { return plik_ != nullptr; }
    const std::string& NazwaPliku() const { return nazwa_; }
    const std::string& OstatniBlad() const { return blad_; }
    // Whether the last failure was the name refused: something that is not a regular file is
    // under it (callers report it as a wrong file name, 904).
    bool CelOdrzucony() const { return odrzucony_; }

private:
    std::FILE* plik_ = nullptr;
    std::string nazwa_, tymczasowy_, blad_;
    bool nieudany_ = false;
    bool odrzucony_ = false;
    int slot_ = -1;  // the temporary file's name held for removal on a signal
    int zamek_ = -1;  // the temporary file held locked while it is ours
    void zwolnij();   // lets go of the temporary file's name, slot and lock
};

// For a writer that must hand a library a file name to write (the workbook writer): the file is
// written as `Plik()` in a folder of this process's own made beside the target (mode 0700, a
// unique name: nothing can be planted in it), and `Umiesc` puts it in place by the rule above (a
// name that holds no regular file refused, owner-only whatever it replaces). The folder and
// what is left in it go with the object.
class PlikWFolderzeRoboczym {
public:
    PlikWFolderzeRoboczym() = default;
    PlikWFolderzeRoboczym(const PlikWFolderzeRoboczym&) = delete;
    PlikWFolderzeRoboczym& operator=(const PlikWFolderzeRoboczym&) = delete;
    ~PlikWFolderzeRoboczym();

    // 1 when the folder is made (a name that holds no regular file is refused first), else 0.
    Long Init(std::string_view fileName);
    // The name to write the file under.
    const std::string& Plik() const { return plik_; }
    // 1 when the file written as `Plik()` is in place, else 0 (the earlier file stays).
    Long Umiesc();

    const std::string& OstatniBlad() const { return blad_; }
    bool CelOdrzucony() const { return odrzucony_; }

private:
    void Usun();
    std::string nazwa_, folder_, plik_, blad_;
    bool odrzucony_ = false;
};

// The whole text written as the file `fileName` by the rule above (a private temporary file beside
// it, put in place when complete; a name that holds no regular file refused), for writers that
// have their text at once. `mode` is the mode of the file put in place (0: `TrybPlikuDanych`).
struct ZapisPliku {
    bool zapisany = false;
    bool odrzucony = false;   // the name holds something that is not a regular file
    std::string blad;         // why not, when not
};
ZapisPliku ZapiszPlik(std::string_view fileName, std::string_view text, unsigned mode = 0);
// Whether a file may be written under `fileName`: nothing is there, or a regular file; else false
// with the reason (a folder, a link, a device under the name), as the writers above refuse it.
bool NazwaDoZapisu(std::string_view fileName, std::string& blad);

// A folder of this process's own in the temporary folder (mode 0700, a unique name made by
// mkdtemp), for the program's scratch files: nobody else can plant anything in it, so a fixed file
// name inside it is safe. It goes, with what it holds, when the object goes, and so do the folder
// and the files named through `Plik` when a signal ends the process (as the text file's
// temporaries: host/rt/scratch_files.h).
class FolderTymczasowy {
public:
    explicit FolderTymczasowy(std::string_view przedrostek);
    FolderTymczasowy(const FolderTymczasowy&) = delete;
    FolderTymczasowy& operator=(const FolderTymczasowy&) = delete;
    ~FolderTymczasowy();

    // Whether the folder was made (else `OstatniBlad` says why).
    bool Jest() const { return !folder_.empty(); }
    const std::string& Folder() const { return folder_; }
    // The path of the file `nazwa` in the folder ("" when there is no folder).
    std::string Plik(std::string_view nazwa) const;
    const std::string& OstatniBlad() const { return blad_; }

private:
    std::string folder_, blad_;
    int slot_ = -1;  // the folder's name held for removal on a signal
    // The files named in it, each held likewise (a name asked for again is held once).
    mutable std::vector<std::pair<std::string, int>> pliki_;
};

}  // namespace host
