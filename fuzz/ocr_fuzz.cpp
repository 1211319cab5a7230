// The OCR service's answer to a scan, through the host's component into the sample database: any
// answer makes its purchase document or is refused, and a refused one stores nothing.
#include <fstream>
#include <memory>
#include <string>

#include "fuzz/support.h"
#include "host/com/ocr.h"
#include "host/db/connection.h"
#include "host/erp/document_api.h"
#include "host/svc/config.h"
#include "host/test/standin/UslugaOcrStandIn.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::standin::UslugaOcrStandIn usluga;
    const std::string skan = "skan.png";
    fuzz::freshSample();
    fuzz::resetServices();
    host::reloadConfiguration();
    host::erp::resetDocumentApi();
    host::com::zarejestrujUslugeOCR();
    host::Grupa_konfiguracji().AdresOCR = usluga.adres();
    std::ofstream(skan, std::ios::binary | std::ios::trunc) << "skan";
    usluga.dodaj("skan", std::string(fuzz::bytes(data, size)));
    auto ocr = host::CCCREATEINSTANCE<host::com::KomponentOCR>(host::com::ProgIdOCR);
    if (!ocr) fuzz::fault("no OCR component");
    std::string bledy;
    ocr->UstawKomunikaty([&](Long rodzaj, const std::string& t, const std::string&) {
        if (rodzaj == 4) bledy += t + "\n";
    });
    const long long przed = fuzz::documentRows();
    Long status = -1;
    if (ocr->Rozpoznaj(skan, "wynik.xml", "ZAKUP", status) != 0) fuzz::fault("Rozpoznaj failed as a call");
    if (status != 0 && fuzz::documentRows() != przed) fuzz::fault("a refused answer stored rows: " + bledy);
    if (status != 0 && bledy.empty() && status != 4) fuzz::fault("a refused answer without its reason");
    if (status == 0 && fuzz::documentRows() == przed) fuzz::fault("a document made without rows");
    ocr.reset();
    host::db::closeThreadConnection();
    return 0;
}
