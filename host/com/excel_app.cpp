#include "host/com/excel_app.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/text.h"
#include "host/rt/textfile.h"
#include "host/svc/config.h"

namespace fs = std::filesystem;

namespace host::com {

struct ExcelAppComponent::Impl {
    lxw_workbook* wb = nullptr;
    std::string file;
    // The workbook is written in a folder of our own beside the file and put in place when made
    // visible (the host's file rule): what stands under the name is never written through.
    PlikWFolderzeRoboczym roboczy;
    struct Sheet {
        lxw_worksheet* ws = nullptr;
        std::map<Long, std::size_t> width;  // widest text per column
    };
    std::map<std::string, Sheet> sheets;
    std::string active;
};

namespace {

// The export folder and a file name in it that does not exist yet.
std::string newWorkbookPath() {
    std::string folder = GETFROMREGISTRY(HKEY_CURRENT_USER, "Software\\HYK\\ZIDAR\\Intrastat", "Katalog");
    std::error_code ec;
    fs::path dir = folder.empty() ? fs::current_path(ec) : fs::path(folder);
    std::string stem = "Arkusz_" + formatIsoDate(TODAY()) + "_" + std::to_string(::getpid());
    fs::path p = dir / (stem + ".xlsx");
    // A name is taken by whatever stands under it, a link to nothing too.
    auto zajeta = [&ec](const fs::path& x) { return fs::exists(fs::symlink_status(x, ec)); };
    for (int n = 1; zajeta(p) && n < 10000; ++n) p = dir / (stem + "(" + std::to_string(n) + ").xlsx");
    return p.string();
}

}  // namespace

ExcelAppComponent::ExcelAppComponent() : impl_(std::make_unique<Impl>()) {}

ExcelAppComponent::~ExcelAppComponent() {
    // A workbook never made visible is dropped with its working folder.
    if (impl_->wb) workbook_close(impl_->wb);
}

Long ExcelAppComponent::GetActive() {
    if (enter("GetActive") != Injected::None) return 0;
    if (impl_->file.empty()) impl_->file = newWorkbookPath();
    std::error_code ec;
    fs::path dir = fs::path(impl_->file).parent_path();
    if (dir.empty()) dir = ".";
    return (fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) == 0) ? 1 : 0;
}

void ExcelAppComponent::CreateNewWorkbook() {
    if (enter("CreateNewWorkbook") != Injected::None) return;
    if (impl_->file.empty()) impl_->file = newWorkbookPath();
    lxw_workbook_options o{};
    o.constant_memory = LXW_FALSE;
    if (!impl_->roboczy.Init(impl_->file)) {
        setError("Nie można utworzyć skoroszytu " + impl_->file + ": " + impl_->roboczy.OstatniBlad(), E_FAIL_);
        return;
    }
    impl_->wb = workbook_new_opt(impl_->roboczy.Plik().c_str(), &o);
    if (!impl_->wb) setError("Nie można utworzyć skoroszytu " + impl_->file, E_FAIL_);
}

void ExcelAppComponent::CreateNewWorksheet(const std::string& name, Long) {
    if (enter("CreateNewWorksheet", name) != Injected::None) return;
    if (!impl_->wb) {
        setError("Brak skoroszytu", E_FAIL_);
        return;
    }
    lxw_worksheet* ws = workbook_add_worksheet(impl_->wb, name.c_str());
    if (!ws) {
        setError("Nie można dodać arkusza " + name, E_FAIL_);
        return;
    }
    impl_->sheets[name].ws = ws;
    impl_->active = name;
}

void ExcelAppComponent::ActivateWorksheetByName(const std::string& name) {
    if (enter("ActivateWorksheetByName", name) != Injected::None) return;
    if (!impl_->sheets.count(name)) {
        setError("Nie ma arkusza " + name, E_FAIL_);
        return;
    }
    impl_->active = name;
}

void ExcelAppComponent::SetRange(Long, Long) { enter("SetRange"); }

void ExcelAppComponent::SetCell(Long row, Long column, const std::string& text, Long format, Long) {
    auto it = impl_->sheets.find(impl_->active);
    if (it == impl_->sheets.end() || row < 1 || column < 1) return;
    auto& s = it->second;
    lxw_row_t r = lxw_row_t(row - 1);
    lxw_col_t c = lxw_col_t(column - 1);
    auto d = format == ExcelFormatLiczba ? Decimal::parse(text) : std::nullopt;
    if (d)
        worksheet_write_number(s.ws, r, c, d->toDouble(), nullptr);
    else
        worksheet_write_string(s.ws, r, c, text.c_str(), nullptr);
    auto& w = s.width[column];
    w = std::max(w, charLength(text));
}

void ExcelAppComponent::AutoFitColumn(Long column) {
    auto it = impl_->sheets.find(impl_->active);
    if (it == impl_->sheets.end() || column < 1) return;
    double w = double(std::min<std::size_t>(it->second.width[column] + 2, 80));
    worksheet_set_column(it->second.ws, lxw_col_t(column - 1), lxw_col_t(column - 1), w, nullptr);
}

void ExcelAppComponent::SetVisible(Byte flag) {
    if (enter("SetVisible") != Injected::None) return;
    if (!flag || !impl_->wb) return;
    lxw_error e = workbook_close(impl_->wb);
    impl_->wb = nullptr;
    if (e != LXW_NO_ERROR) {
        // What a failed write left in the working folder (an empty or cut workbook) goes with it.
        setError(std::string("Nie można zapisać skoroszytu ") + impl_->file + ": " + lxw_strerror(e), E_FAIL_);
        return;
    }
    if (!impl_->roboczy.Umiesc()) {
        setError(std::string("Nie można zapisać skoroszytu ") + impl_->file + ": " + impl_->roboczy.OstatniBlad(), E_FAIL_);
        return;
    }
    path_ = impl_->file;
}

namespace {
const bool registered = (registerComponent(ExcelAppProgId, [] { return std::make_shared<ExcelAppComponent>(); }), true);
}

}  // namespace host::com
