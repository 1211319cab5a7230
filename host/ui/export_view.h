#pragma once
// The spreadsheet export of a list's view (`ExportExcelViewClass`): a list defines its columns,
// hands over its records one at a time and fills one line per record; the export collects the
// sheet. The spreadsheet component that would write the workbook is not part of this host, so
// the sheet is kept for the terminal and tests (`lastExport`) and the run is recorded as a ui
// action ("export <title>: <n> rows").
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/queue.h"
#include "host/rt/types.h"

namespace host {

// One exported line: FIELD1 .. FIELD10 of the host's export queue, as texts.
struct EksportLinia {
    std::vector<std::string> pola;
};

// Column types of the export.
inline constexpr Long KolumnaTekst = 1;
inline constexpr Long KolumnaLiczba = 2;
inline constexpr Long KolumnaKwota = 5;

class ExportExcelViewClass {
public:
    virtual ~ExportExcelViewClass() = default;
    // Slots in the host's order. DefineColumns adds the columns (DodajKolumne); NextRecord
    // fetches the next record of the view: 0 a record, anything else ends the export; FillLine
    // fills the line of that record.
    virtual void DefineColumns() {}
    virtual Long NextRecord() { return ErrNoRecords; }
    virtual void FillLine(EksportLinia& line) { (void)line; }

    void DodajKolumne(std::string_view name, Long type);
    // Runs the export under a title and a procedure id; the number of lines written.
    Long Run(std::string_view title, Long procedureId);

    struct Arkusz {
        std::string title;
        Long procedureId = 0;
        std::vector<std::pair<std::string, Long>> columns;
        std::vector<EksportLinia> lines;
    };
    const Arkusz& arkusz() const { return sheet_; }

private:
    static constexpr Long ErrNoRecords = 33;
    Arkusz sheet_;
};

// The sheet of the calling thread's last export.
const ExportExcelViewClass::Arkusz& lastExport();

}  // namespace host
