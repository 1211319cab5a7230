#pragma once
// The register's spreadsheet export (`EksportRejestru`): the whole query of the list, read a row
// at a time through the browse's auxiliary read (not the pages the window holds), one sheet line
// per row: number, register, issue date, receipt (purchases) or sale date (sales), the tax date
// unless the list has no tax-date column, invoice and document numbers, counterparty acronym and
// city, then net, VAT and gross as numbers.
#include <memory>
#include <string>

#include "engine/vatregister/ListaRejestru.h"
#include "host/ui/export_queue.h"

namespace vatregister {

class EksportRejestru : public host::ExportExcelQueueClass {
public:
    // `przeglad` is the window's browse (its query of the moment); `bezKolumnyDaty`: the list has
    // no tax-date column; `dataPrawaDoOdliczenia`: that column holds the deduction-right date.
    EksportRejestru(PrzegladRejestru& przeglad, bool bezKolumnyDaty, bool dataPrawaDoOdliczenia)
        : p_(przeglad), bezKolumnyDaty_(bezKolumnyDaty), dataPrawa_(dataPrawaDoOdliczenia) {}

    // Starts the read from the first row of the whole query.
    void Init() { lista_ = std::make_unique<ListaPomocnicza>(p_.Definicja()); }

    void DefineColumns() override;
    Long NextRecord() override;
    void FillLine(host::EksportLinia& line) override;

private:
    PrzegladRejestru& p_;
    bool bezKolumnyDaty_, dataPrawa_;
    std::unique_ptr<ListaPomocnicza> lista_;
};

}  // namespace vatregister
