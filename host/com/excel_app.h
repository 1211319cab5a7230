#pragma once
// The spreadsheet component, ProgID "ZIDAR.ExcelApp", on libxlsxwriter. There is no visible
// spreadsheet application here: the workbook is written as an .xlsx file when it is made visible
// (SetVisible 1), in the export folder (setting Software\HYK\ZIDAR\Intrastat / Katalog, else the
// current folder), under a name that does not exist yet; `path()` tells where. Rows and columns
// are 1-based as the callers count them; format 5 writes a number, any other a text.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/com/com.h"
#include "host/rt/types.h"

namespace host::com {

inline constexpr const char* ExcelAppProgId = "ZIDAR.ExcelApp";
inline constexpr Long ExcelFormatLiczba = 5;
inline constexpr Long ExcelFormatTekst = 8;
// The sheet's last row.
inline constexpr Long ExcelMaxWierszy = 1048576;

class ExcelAppComponent : public Component {
public:
    ExcelAppComponent();
    ~ExcelAppComponent() override;

    void CreateNewWorkbook();
    void CreateNewWorksheet(const std::string& name, Long number);
    void ActivateWorksheetByName(const std::string& name);
    void SetCell(Long row, Long column, const std::string& text, Long format, Long option = 0);
    void SetVisible(Byte flag);
    void AutoFitColumn(Long column);
    // 1 while the component can write its workbook, 0 when its file cannot be created.
    Long GetActive();
    void SetTarget(Byte kind) { target_ = kind; }
    void SetRange(Long row, Long column);
    void DisplayAlerts(Byte put) { alerts_ = put; }
    void ScreenUpdating(Byte put) { updating_ = put; }

    // The written workbook ("" until SetVisible wrote it).
    const std::string& path() const { return path_; }
    Byte target() const { return target_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
    Byte target_ = 0, alerts_ = 0, updating_ = 1;
};

}  // namespace host::com
