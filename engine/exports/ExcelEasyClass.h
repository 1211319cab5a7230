#pragma once
// The spreadsheet writer of the declaration exports: plain values become label/value rows on the
// worksheet "Ogólne", containers title rows, and every list a worksheet of its own with a header
// row. It drives the spreadsheet component "ZIDAR.ExcelApp", which writes the workbook as an
// .xlsx file when the export finishes (there is no application to show it in).
//
// Worksheet names are cut to the 31 characters a sheet name may have; a list with more rows than
// a sheet holds is refused (30415 naming the list) instead of being cut silently.
#include <memory>
#include <string>
#include <vector>

#include "engine/exports/EasyWriterBaseClass.h"

namespace host::com {
class ExcelAppComponent;
}

class ExcelEasyClass : public EasyWriterBaseClass {
public:
    ExcelEasyClass();
    ~ExcelEasyClass() override;

    Long Init(const std::string& fileName, Byte utf8, Byte newLine, Byte noFile, Long maxSize) override;
    Long AddElement(const std::string& label, const std::string& name, const std::string& value,
                    const std::string& attributes, Byte noAttributes, std::optional<Byte> notCounted = {},
                    std::optional<Long> number = {}, std::optional<Long> id = {},
                    std::optional<Byte> skip = {}) override;
    void OpenElement(const std::string& label, const std::string& name, const std::string& attributes,
                     Byte noAttributes, std::optional<Byte> skip = {}, std::optional<Long> number = {},
                     std::optional<Long> id = {}) override;
    void CloseElement(const std::string&, Byte) override {}
    Long RememberElement(const std::string& label, const std::string& name, const std::string& value,
                         const std::string& attributes, Byte noAttributes) override;
    void OpenList(const std::string& label, const std::string& name, const std::string& attributes, Byte noAttributes,
                  Long id = 0, Long number = 0) override;
    void OpenRecord(const std::string& name, const std::string& attributes, Byte noAttributes) override;
    void CloseRecord() override;
    Long AddField(const std::string& label, const std::string& name, const std::string& value,
                  const std::string& attributes, Byte numeric, Byte notCounted) override;
    std::string GetKind() override { return "Excel"; }
    Long Kill() override;
    void Finish() override;
    void AddEmptyField(const std::string& label) override;
    std::string GetContent() override { return {}; }
    Long BeginSection(const std::string&) override { return 0; }
    Long EndSection(const std::string& name) override;
    std::string AskFileName(const std::string&, const std::string&) override { return {}; }
    std::string GetText() override { return {}; }
    Long Blad() const override { return blad_; }

    // The written workbook ("" until Finish wrote it).
    const std::string& sciezka() const { return sciezka_; }

protected:
    struct Arkusz {
        Byte ID = 0;
        std::string NAME;
        Long NROWOFFSET = 0, NCOLOFFSET = 0, NCOLMAX = 0;
        Byte FIRSTROW = 0, FIRSTROWADDED = 0;
    };
    // Switches to the worksheet of that name, creating it when there is none.
    void PrzelaczArkusz(const std::string& nazwa);
    void ZapiszStan();
    [[nodiscard]] bool Sprawdz(const char* operacja);

    std::shared_ptr<host::com::ExcelAppComponent> rApplication;
    Long nRowOffset = 0, nColOffset = 0, nColMax = 0;
    Byte FirstRow = 0, FirstRowAdded = 0;
    Byte NumOfWorksheet = 0;
    Byte aktywny_ = 0;
    std::string NameOfWorksheet, NameOfPrevWorksheet;
    std::vector<Arkusz> Sheets;
    std::string etykietaListy_;
    std::string sciezka_;
    Long blad_ = 0;
};

namespace eksport {
// A worksheet name: without : / \ [ ] * ? and at most 31 characters.
std::string NazwaArkusza(const std::string& etykieta);
}  // namespace eksport
