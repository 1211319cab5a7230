#include "host/ui/export_queue.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <filesystem>

#include "host/rt/decimal.h"
#include "host/rt/errors.h"
#include "host/rt/textfile.h"
#include "host/svc/messages.h"
#include "host/ui/window_manager.h"

namespace host {

namespace {
thread_local ExportExcelQueueClass::Wynik ostatni;
}

const ExportExcelQueueClass::Wynik& lastQueueExport() { return ostatni; }

void ExportExcelQueueClass::DodajKolumne(std::string_view name, Long type) {
    wynik_.columns.emplace_back(std::string(name), type);
}

Long ExportExcelQueueClass::Export(std::string_view title, std::string_view path, Long procedureId) {
    wynik_ = {};
    wynik_.title = std::string(title);
    wynik_.path = std::string(path);
    wynik_.procedureId = procedureId;
    DefineColumns();
    const std::filesystem::path cel(path);
    // The workbook library opens its file by name: it writes in a folder of this process's own
    // beside the target, and the finished file takes the name by the host's text-file rule.
    PlikWFolderzeRoboczym roboczy;
    lxw_workbook* wb = nullptr;
    auto blad = [&](Long kod, const std::string& powod) {
        if (wb) workbook_close(wb);
        if (kod == 90) setError(90, powod);
        // A name that holds no regular file is a wrong file name, said as the other writers say it.
        if (roboczy.CelOdrzucony()) HYKERR(904, cel.string(), powod);
        else HYKERR(1002, "Eksport do arkusza przerwany po " + std::to_string(wynik_.rows) + " wierszach:", powod);
        ostatni = wynik_;
        return kod;
    };
    if (!roboczy.Init(cel.string()))
        return blad(90, roboczy.CelOdrzucony() ? roboczy.OstatniBlad()
                                               : "nie można utworzyć pliku " + cel.string() + ": " + roboczy.OstatniBlad());
    lxw_workbook_options opcje{};
    opcje.constant_memory = LXW_TRUE;
    wb = workbook_new_opt(roboczy.Plik().c_str(), &opcje);
    if (!wb) return blad(90, "nie można utworzyć pliku " + cel.string());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (std::size_t c = 0; c < wynik_.columns.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), wynik_.columns[c].first.c_str(), nullptr);
    for (;;) {
        const Long rc = NextRecord();
        if (rc == 33) break;
        if (rc != 0) return blad(rc, ERRORCODE() ? FERROR() : "błąd odczytu wiersza");
        EksportLinia linia;
        FillLine(linia);
        const lxw_row_t w = lxw_row_t(wynik_.rows + 1);
        for (std::size_t c = 0; c < linia.pola.size(); ++c) {
            const Long typ = c < wynik_.columns.size() ? wynik_.columns[c].second : KolumnaTekst;
            const std::string& v = linia.pola[c];
            auto liczba = Decimal::parse(v);
            if ((typ == KolumnaLiczba || typ == KolumnaKwota) && liczba)
                worksheet_write_number(ws, w, lxw_col_t(c), liczba->toDouble(), nullptr);
            else
                worksheet_write_string(ws, w, lxw_col_t(c), v.c_str(), nullptr);
        }
        if (wynik_.lines.size() < ZachowaneLinie) wynik_.lines.push_back(std::move(linia));
        ++wynik_.rows;
    }
    const lxw_error e = workbook_close(wb);
    wb = nullptr;
    if (e != LXW_NO_ERROR) return blad(90, lxw_strerror(e));
    if (!roboczy.Umiesc()) return blad(90, roboczy.OstatniBlad());
    ui::recordAction("export " + wynik_.title + ": " + std::to_string(wynik_.rows) + " rows -> " + cel.string());
    ostatni = wynik_;
    return 0;
}

}  // namespace host
