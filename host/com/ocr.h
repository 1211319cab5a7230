#pragma once
// The interface of the OCR component of purchase documents (ProgID "RUDOD.2020.2"): the register
// window creates it by its ProgID, asks whether the user accepted the service's terms, hands it
// one file at a time with a result file name and the VAT register, and serves two callbacks
// through which the component writes to the system log and attaches the source file to the
// document it made. What a component recognises and which documents it makes are its own.
//
// A component registers its factory under the ProgID (host/com/com.h). While none is registered
// the lookup fails as a class that is not registered (0x80040154). The host's own component, a
// client of the OCR service (host/com/ocr.cpp), registers when the library loads and counts as
// installed only while the service's address (`AdresOCR`) is configured.
#include <functional>
#include <string>

#include "host/com/com.h"
#include "host/rt/types.h"

namespace host::com {

inline constexpr const char* ProgIdOCR = "RUDOD.2020.2";
inline constexpr Long REGDB_E_CLASSNOTREG_ = Long(0x80040154);

class KomponentOCR : public Component {
public:
    // kind (2 information, 3 warning, 4 error), text, object ("type;company;number;position" or "")
    using Komunikat = std::function<void(Long rodzaj, const std::string& tekst, const std::string& obiekt)>;
    // source path, name, object
    using Zalacznik = std::function<void(const std::string& sciezka, const std::string& nazwa, const std::string& obiekt)>;

    // Each operation returns 0 when the call went through (an HRESULT-like code otherwise).
    // `zaakceptowano`: non-zero when the user accepted the service's terms.
    virtual Long CzyZaakceptowano(Long& zaakceptowano) = 0;
    // Recognises `plik`, writing the service's result into `plikWyniku`; `status` 0 when the file
    // was recognised (and its document made).
    virtual Long Rozpoznaj(const std::string& plik, const std::string& plikWyniku, const std::string& rejestr,
                           Long& status) = 0;
    virtual Long UstawKomunikaty(Komunikat k) = 0;
    virtual Long UstawZalaczniki(Zalacznik z) = 0;
};

// Registers the host's component of the OCR service under the ProgID again (after a test put
// another component there).
void zarejestrujUslugeOCR();

}  // namespace host::com
