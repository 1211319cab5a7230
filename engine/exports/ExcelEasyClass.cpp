#include "engine/exports/EasyWriterBaseClass.h"
#include "engine/exports/ExcelEasyClass.h"

#include "host/com/excel_app.h"
#include "host/rt/decimal.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"

using host::com::ExcelFormatLiczba;
using host::com::ExcelFormatTekst;

namespace {

constexpr Long ErrExport = 30415;


bool numeryczna(const std::string& v) { return Decimal::parse(v).has_value(); }

}  // namespace

namespace eksport {

std::string NazwaArkusza(const std::string& etykieta) {
    std::string out;
    for (char c : etykieta)
        if (std::string_view(":/\\[]*?").find(c) == std::string_view::npos) out += c;
    return host::cut(host::CLIP(out), 31);
}

}  // namespace eksport

ExcelEasyClass::ExcelEasyClass() = default;

ExcelEasyClass::~ExcelEasyClass() { Kill(); }

bool ExcelEasyClass::Sprawdz(const char* operacja) {
    if (!host::CCFAILED()) return true;
    bladEksportu(std::string("Arkusz kalkulacyjny. ") + operacja + " (" + std::to_string(host::CCERRNUMBER()) + ")",
                 host::CCERRDESCRIPTION());
    if (blad_ == 0) blad_ = ErrExport;
    return false;
}

Long ExcelEasyClass::Init(const std::string&, Byte, Byte, Byte, Long) {
    blad_ = 0;
    rApplication = host::CCCREATEINSTANCE<host::com::ExcelAppComponent>(host::com::ExcelAppProgId);
    if (rApplication) {
        std::string t = host::GETFROMREGISTRY(host::HKEY_CURRENT_USER, "Software\\HYK\\ZIDAR\\ExcelApp", "ArkuszKalkulacyjny");
        Byte cel = Byte(std::atoll(t.c_str()) & 0xFF);
        rApplication->SetTarget(cel <= 2 ? cel : 0);
    }
    if (!rApplication || rApplication->GetActive() == 0) {
        const Long nr = host::CCERRNUMBER();
        const std::string opis = host::CCERRDESCRIPTION();
        rApplication.reset();
        bladEksportu("Nie znaleziono aplikacji arkusza kalkulacyjnego. (" + std::to_string(nr) + ")", opis);
        blad_ = ErrExport;
        return ErrExport;
    }
    rApplication->DisplayAlerts(1);
    rApplication->ScreenUpdating(0);
    rApplication->CreateNewWorkbook();
    if (!Sprawdz("Nie utworzono skoroszytu")) return blad_;
    PrzelaczArkusz("Ogólne");
    return blad_;
}

Long ExcelEasyClass::Kill() {
    rApplication.reset();
    return 0;
}

void ExcelEasyClass::ZapiszStan() {
    if (NumOfWorksheet == 0) return;
    Arkusz* a = nullptr;
    for (auto& s : Sheets)
        if (s.ID == aktywny_) a = &s;
    if (!a) {
        Sheets.push_back({});
        a = &Sheets.back();
        a->ID = aktywny_;
    }
    *a = {aktywny_, NameOfWorksheet, nRowOffset, nColOffset, nColMax, FirstRow, FirstRowAdded};
}

void ExcelEasyClass::PrzelaczArkusz(const std::string& etykieta) {
    if (!rApplication) return;
    ZapiszStan();
    NameOfPrevWorksheet = NameOfWorksheet;
    std::string nazwa = eksport::NazwaArkusza(etykieta);
    if (nazwa.empty()) nazwa = "Lista " + std::to_string(NumOfWorksheet + 1);
    for (const auto& s : Sheets) {
        if (s.NAME != nazwa) continue;
        rApplication->ActivateWorksheetByName(nazwa);
        if (!Sprawdz("Nie przełączono arkusza")) return;
        aktywny_ = s.ID;
        NameOfWorksheet = s.NAME;
        nRowOffset = s.NROWOFFSET;
        nColOffset = s.NCOLOFFSET;
        nColMax = s.NCOLMAX;
        FirstRow = s.FIRSTROW;
        FirstRowAdded = s.FIRSTROWADDED;
        return;
    }
    ++NumOfWorksheet;
    rApplication->CreateNewWorksheet(nazwa, NumOfWorksheet);
    if (!Sprawdz("Nie utworzono arkusza")) return;
    rApplication->SetRange(1, 1);
    aktywny_ = NumOfWorksheet;
    NameOfWorksheet = nazwa;
    nRowOffset = 1;
    nColOffset = 0;
    nColMax = 0;
    FirstRow = 0;
    FirstRowAdded = 0;
}

void ExcelEasyClass::OpenList(const std::string& label, const std::string&, const std::string&, Byte, Long, Long) {
    etykietaListy_ = label;
    PrzelaczArkusz(label);
}

void ExcelEasyClass::OpenRecord(const std::string&, const std::string&, Byte) {
    ++nRowOffset;
    nColOffset = 0;
    if (!FirstRowAdded) FirstRow = 1;
    if (nRowOffset > host::com::ExcelMaxWierszy && blad_ == 0) {
        bladEksportu("Lista \"" + host::CLIP(etykietaListy_) + "\" ma więcej wierszy, niż mieści arkusz (" +
                                    std::to_string(host::com::ExcelMaxWierszy - 1) + ")");
        blad_ = ErrExport;
    }
}

void ExcelEasyClass::CloseRecord() {
    FirstRowAdded = 1;
    FirstRow = 0;
}

Long ExcelEasyClass::AddField(const std::string& label, const std::string&, const std::string& value, const std::string&,
                              Byte numeric, Byte) {
    if (blad_) return blad_;
    if (!rApplication) return 0;
    ++nColOffset;
    nColMax = std::max(nColMax, nColOffset);
    if (FirstRow) rApplication->SetCell(nRowOffset - 1, nColOffset, label, ExcelFormatTekst);
    rApplication->SetCell(nRowOffset, nColOffset, value, numeric ? ExcelFormatLiczba : ExcelFormatTekst);
    return 0;
}

void ExcelEasyClass::AddEmptyField(const std::string& label) {
    if (!rApplication) return;
    ++nColOffset;
    nColMax = std::max(nColMax, nColOffset);
    if (FirstRow) rApplication->SetCell(nRowOffset - 1, nColOffset, label, ExcelFormatTekst);
}

void ExcelEasyClass::OpenElement(const std::string& label, const std::string&, const std::string&, Byte,
                                 std::optional<Byte> skip, std::optional<Long>, std::optional<Long>) {
    if (skip.value_or(0) || !rApplication) return;
    nRowOffset += 2;
    nColOffset = 1;
    nColMax = std::max<Long>(nColMax, 1);
    rApplication->SetCell(nRowOffset, 1, label, ExcelFormatTekst);
}

Long ExcelEasyClass::AddElement(const std::string& label, const std::string&, const std::string& value, const std::string&,
                                Byte, std::optional<Byte>, std::optional<Long>, std::optional<Long>, std::optional<Byte> skip) {
    if (skip.value_or(0) || !rApplication) return 0;
    ++nRowOffset;
    rApplication->SetCell(nRowOffset, 1, label, ExcelFormatTekst);
    rApplication->SetCell(nRowOffset, 2, value, numeryczna(value) ? ExcelFormatLiczba : ExcelFormatTekst);
    nColMax = std::max<Long>(nColMax, 2);
    return 0;
}

Long ExcelEasyClass::RememberElement(const std::string& label, const std::string& name, const std::string& value,
                                     const std::string& attributes, Byte noAttributes) {
    return AddElement(label, name, value, attributes, noAttributes);
}

Long ExcelEasyClass::EndSection(const std::string&) {
    if (!NameOfPrevWorksheet.empty()) PrzelaczArkusz(NameOfPrevWorksheet);
    return 0;
}

void ExcelEasyClass::Finish() {
    if (!rApplication || blad_) return;
    for (Long k = 1; k <= nColMax; ++k) rApplication->AutoFitColumn(k);
    rApplication->SetVisible(1);
    if (!Sprawdz("Nie zapisano skoroszytu")) return;
    sciezka_ = rApplication->path();
    host::OGE().SystemLog().Dopisz(host::LogInformacja, "Zapisano arkusz: " + sciezka_);
}
