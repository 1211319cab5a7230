#include "host/ui/export_view.h"

#include "host/svc/translator.h"
#include "host/ui/driver.h"
#include "host/ui/export_queue.h"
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
    // The sheet goes into a workbook the user names, written as the whole-query export writes it.
    std::string plik = sheet_.title + ".xlsx";
    if (!FILEDIALOG(OTLUMACZ().TlumaczTekst("Eksport do arkusza kalkulacyjnego"), plik, "*.xlsx", PlikDoZapisu))
        return Long(sheet_.lines.size());
    class Zapis : public ExportExcelQueueClass {
    public:
        explicit Zapis(const Arkusz& a) : a_(a) {}
        void DefineColumns() override {
            for (const auto& [nazwa, typ] : a_.columns) DodajKolumne(nazwa, typ);
        }
        Long NextRecord() override { return i_ < a_.lines.size() ? (++i_, 0) : 33; }
        void FillLine(EksportLinia& line) override { line = a_.lines[i_ - 1]; }

    private:
        const Arkusz& a_;
        std::size_t i_ = 0;
    } zapis(sheet_);
    (void)zapis.Export(sheet_.title, plik, procedureId);
    return Long(sheet_.lines.size());
}

const ExportExcelViewClass::Arkusz& lastExport() { return threadExport(); }

}  // namespace host
