#pragma once
// JPK control files: `JPKGeneracjaXML` writes the XML file of a JPK declaration and validates it
// against its official schema; `XMLWalidacjaWgSchemy` validates any XML file through the
// e-declaration component; `JPKExportToExcel` shows the same data in a workbook on a thread of
// its own.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/rt/types.h"

// 0 = file written and valid; 1 = the schema check found errors (or could not run: the file is then
// not put under the name, an earlier file of that name stays) or the dialog was cancelled; 30415 = ended before generating; else the exporter's code.
Long JPKGeneracjaXML(Long PonGIDNumer, Byte ZDialogiem, std::string PlikNazwa);
// What keeps the JPK file of a declaration from being written, one a line ("\n" between): the
// schema check's errors of the file made as the export makes it (in a scratch folder, never put in
// place, its messages caught), or the export's own errors when it stopped before the file was
// complete. "" when the export would write the file. Acceptance asks it by name.
std::string UWAGIPLIKUJPK(Long PonGIDNumer);
// 1 when the validation reported an error or could not run, else 0. Logs its findings.
Byte XMLWalidacjaWgSchemy(std::string PlikNazwa);

// The thread procedure of the declaration editor: the workbook of the declaration whose number is
// given as text; the path of the written .xlsx is in the generation's log.
void JPKExportToExcel(std::string PonGIDNumer);
// The spreadsheet export itself: 0 done, else the exporter's or the writer's code.
Long _JPKExportToExcel(Long PonGIDNumer, Byte ZDialogiem, std::string PlikNazwa);

namespace eksport {
// The company fields missing from the stored subject of a natural person (kind 2 as computed) of a
// JPK declaration, as `PolaFirmy` names them: the file would leave the element empty and the tax
// office refuse it. Empty for a company.
std::vector<std::string> BrakiOsobyFizycznej(Long ponGidNumer);
// The refusal of a JPK_V7 whose stored box differs from what its rows and its other boxes give (a
// register box, a total of the declaration part, a control sum), naming the first such box; "" when
// they agree. Read from the stored rows and boxes, never from a writer's copy of them. A declaration
// filed with an earlier text and unchanged since (ZlozonaWedlugWczesniejszejTresci) agrees, unless
// `zOslona` is false: a declaration being filed now is judged by the current text. `tylkoKontrolne`
// 1: the register's boxes (a P_n whose cells are written under K_n) are not judged, only the control
// sums (the row counts and tax totals) and the boxes computed from others (the totals, the relief's);
// 2: only the control sums.
std::string NiezgodnaSumaJPK(Long ponGidNumer, bool zOslona = true, int tylkoKontrolne = 0);
// The stored JPK_V7's boxes beside what the stored rows and boxes give them: a box that takes a
// column of a sums position (PoleZmiennej(N,'COLUMN','')) gets that column as position N computes
// it from what is stored. One reading of the definition and boxes; each position computed once.
class SumyZapisaneJPK {
public:
    explicit SumyZapisaneJPK(Long ponGidNumer);
    ~SumyZapisaneJPK();
    Long definicja() const { return definicja_; }
    // The sums' text for box `element` (its DPE_ID); none for a box that takes no sums column.
    // Throws where a stored value the sums need is no amount.
    std::optional<std::string> suma(Long element);
    std::string zapisana(Long element) const;   // the box as stored
    bool wpisana(Long element) const;           // typed by the user
private:
    struct Stan;
    std::unique_ptr<Stan> s_;
    Long definicja_ = 0;
};
// XMLWalidacjaWgSchemy with a result queue: the entries go to `wyniki` and nothing is logged.
// `nazwa` is the name the file is shown by (the one it will take, for a file checked before it is
// put in place); empty: its own.
Byte WalidujWgSchemy(const std::string& plik, std::vector<std::string>* wyniki, const std::string& nazwa = {});
}  // namespace eksport
