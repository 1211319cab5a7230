#pragma once
// The register's print, graph and SQL-analysis buttons and its spreadsheet export.
//
// The buttons hand the host's managers what is particular to the register: the marked rows as
// object identifiers, the conditions of the query in effect and, for prints, the named report
// variables that carry the window's filter values (read from the browse's filter and from the
// window's controls at the moment the print runs).
//
// The spreadsheet export (`EksportRejestru`): the whole query of the list, read a row
// at a time through the browse's auxiliary read (not the pages the window holds), one sheet line
// per row: number, register, issue date, receipt (purchases) or sale date (sales), the tax date
// unless the list has no tax-date column, invoice and document numbers, counterparty acronym and
// city, then net, VAT and gross as numbers, then the list's user-defined columns of the layout
// variant (their headers; each row's values read for that row).
#include <memory>
#include <string>
#include <vector>

#include "engine/vatregister/ListaRejestru.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/buttons.h"
#include "host/ui/export_queue.h"
#include "host/ui/list_companions.h"

namespace vatregister {

// The marked rows of the browse, in marking order, as object identifiers.
std::vector<std::string> ZaznaczoneGidy(PrzegladRejestru& p);

// The report variables of a print after "HYK_Tekst1".."HYK_Tekst3", in order, with their flags
// and values as text. `okno` is the register window (drop lists hidden or disabled give -1,
// check boxes and the owner are read from it); without one those read as not shown, 0 or empty.
std::vector<host::DynamicVariable> ZmienneWydruku(const PrzegladRejestru& p, const host::ui::Window* okno);

// The graph: the register's condition as the first condition, the marked rows.
class PrzyciskWykresu : public host::PrzyciskWykresuOkna {
public:
    explicit PrzyciskWykresu(PrzegladRejestru& p);
};

// The analyses of the register take no conditions of the window.
class PrzyciskAnalizy : public host::PrzyciskAnalizyOkna {
public:
    PrzyciskAnalizy(PrzegladRejestru&, host::VTProcedureManagerClass& pm)
        : PrzyciskAnalizyOkna(pm, [] { return std::string("''"); }) {}
};

// Print and mail: the user's filter, the marked rows, the three condition texts and the
// variables of `ZmienneWydruku`; the register's print processes run before the print.
class PrzyciskWydruku : public host::PrzyciskWydrukuOkna {
public:
    PrzyciskWydruku(PrzegladRejestru& p, host::VTProcedureManagerClass& pm);
};

class EksportRejestru : public host::ExportExcelQueueClass {
public:
    // `przeglad` is the window's browse (its query of the moment); `bezKolumnyDaty`: the list has
    // no tax-date column; `dataPrawaDoOdliczenia`: that column holds the deduction-right date.
    EksportRejestru(PrzegladRejestru& przeglad, bool bezKolumnyDaty, bool dataPrawaDoOdliczenia)
        : p_(przeglad), bezKolumnyDaty_(bezKolumnyDaty), dataPrawa_(dataPrawaDoOdliczenia) {}

    // Starts the read from the first row of the whole query; its rows carry the export's
    // user-defined columns.
    void Init() { lista_ = std::make_unique<ListaPomocnicza>(p_.Definicja(), &p_.Kolumny.EksportWiersze); }

    void DefineColumns() override;
    Long NextRecord() override;
    void FillLine(host::EksportLinia& line) override;

private:
    PrzegladRejestru& p_;
    bool bezKolumnyDaty_, dataPrawa_;
    std::unique_ptr<ListaPomocnicza> lista_;
};

}  // namespace vatregister
