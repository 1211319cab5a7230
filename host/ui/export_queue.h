#pragma once
// The spreadsheet export of a whole query (`ExportExcelQueueClass`): the list defines its columns,
// hands over its records one at a time (from its own query, not from the rows it has loaded) and
// fills one line per record; the export writes each line into the workbook as it comes
// (libxlsxwriter in its constant-memory mode), so a list of any length takes the same memory.
// The workbook is written in a private folder beside the target and put in place when complete by
// the host's text-file rule (PlikWFolderzeRoboczym: a name that holds no regular file is refused,
// 904): a failed export leaves no sheet that could pass for the whole list. The header, the first lines
// and the count are kept for the terminal and tests (`lastQueueExport`).
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"
#include "host/ui/export_view.h"

namespace host {

class ExportExcelQueueClass {
public:
    // Lines kept for inspection.
    static constexpr std::size_t ZachowaneLinie = 100;

    virtual ~ExportExcelQueueClass() = default;
    // DefineColumns adds the columns (DodajKolumne). NextRecord: 0 a record, 33 the end, any other
    // code a failure that ends the export (the rows written are reported). FillLine fills the
    // line of the current record.
    virtual void DefineColumns() {}
    virtual Long NextRecord() { return 33; }
    virtual void FillLine(EksportLinia& line) { (void)line; }

    void DodajKolumne(std::string_view name, Long type);
    // Writes the workbook to `path` (an empty list gives the header alone): 0 done, the record
    // source's failure code, or 90 when the workbook cannot be written (FERROR has the reason). A failure
    // shows message 1002 naming the rows written; the file at `path` is left untouched.
    Long Export(std::string_view title, std::string_view path, Long procedureId);

    struct Wynik {
        std::string title, path;
        Long procedureId = 0;
        std::vector<std::pair<std::string, Long>> columns;
        std::vector<EksportLinia> lines;  // the first ZachowaneLinie lines
        long rows = 0;
    };
    const Wynik& wynik() const { return wynik_; }

private:
    Wynik wynik_;
};

// The calling thread's last queue export.
const ExportExcelQueueClass::Wynik& lastQueueExport();

}  // namespace host
