#include "host/ui/export_view.h"

#include "host/ui/window_manager.h"

namespace host {
namespace {
ExportExcelViewClass::Arkusz& threadExport() {
    thread_local ExportExcelViewClass::Arkusz a;
    return a;
}
}  // namespace

void ExportExcelViewClass::DodajKolumne(std::string_view name, Long type) { sheet_.columns.emplace_back(name, type); }

Long ExportExcelViewClass::Run(std::string_view title, Long procedureId) {
    sheet_ = {};
    sheet_.title = std::string(title);
    sheet_.procedureId = procedureId;
    DefineColumns();
    while (NextRecord() == 0) {
        EksportLinia line;
        line.pola.resize(sheet_.columns.size());
        FillLine(line);
        sheet_.lines.push_back(std::move(line));
    }
    threadExport() = sheet_;
    ui::recordAction("export " + sheet_.title + ": " + std::to_string(sheet_.lines.size()) + " rows");
    return Long(sheet_.lines.size());
}

const ExportExcelViewClass::Arkusz& lastExport() { return threadExport(); }

}  // namespace host
