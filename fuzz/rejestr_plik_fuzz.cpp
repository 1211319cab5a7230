// A whole register import file into the sample database: any file is imported record by record,
// and a run that saved no document leaves no document, VAT line, payment nor contractor behind.
#include <fstream>
#include <string>

#include "engine/vatregister/ImportRejestruVat.h"
#include "fuzz/support.h"
#include "host/db/connection.h"
#include "host/erp/document_api.h"
#include "host/svc/system_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::freshSample();
    fuzz::resetServices();
    host::erp::resetDocumentApi();
    host::svc::clearReviewedLogs();
    const std::string plik = "vat_r.txt";
    std::ofstream(plik, std::ios::binary | std::ios::trunc) << fuzz::bytes(data, size);
    const long long przed = fuzz::documentRows();
    const vatregister::WynikImportu w = vatregister::ImportujPlikRejestru(plik);
    if (!w.otwarty) fuzz::fault("the file written could not be opened");
    if (w.zaimportowane == 0 && fuzz::documentRows() != przed) fuzz::fault("rows stored by an import that saved no document");
    if (w.zaimportowane < 0 || w.odrzucone < 0 || w.wRejestrze < 0) fuzz::fault("negative counts");
    host::db::closeThreadConnection();
    return 0;
}
