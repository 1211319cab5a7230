#pragma once
// Purchase documents read from scans through the OCR component (host/com/ocr.h): the component is
// created when the register window opens, the user's acceptance of the service's terms is asked
// (and the consent page offered) until it is given, the chosen files are handed over one at a
// time with a temporary result file (always deleted), and the component's two requests are
// served: log entries, and the source file attached to the document it made.
#include <memory>
#include <string>
#include <vector>

#include "host/com/ocr.h"
#include "host/rt/types.h"

namespace vatregister {

struct StanFiltru;

class OCRClass {
public:
    OCRClass() = default;
    ~OCRClass() { Kill(); }
    OCRClass(const OCRClass&) = delete;
    OCRClass& operator=(const OCRClass&) = delete;

    void Init();
    Byte SprawdzZgode();
    Byte CzyGotowy();
    void RozpoznajPliki(const std::string& rejestr);
    // The command's work on files already chosen (the dialog's list, or the demo's scan): one
    // log, a level per file in the list's order.
    void RozpoznajListe(const std::string& rejestr, const std::vector<std::string>& pliki);
    void RozpoznajPlik(const std::string& rejestr, const std::string& plik);
    void Kill();
    // The component's requests.
    void ZapiszKomunikatOCR(Long rodzaj, const std::string& tekst, const std::string& obiekt);
    void DolaczPlikOCR(const std::string& sciezka, const std::string& nazwa, const std::string& obiekt);

    // The name of this thread's temporary result file. It is made in a folder of the run's own
    // (one per file, removed after it), never in the shared temporary folder itself: a name that
    // anyone can foresee there could be a link or a pipe planted by another user.
    static std::string NazwaPlikuWyniku();

    std::shared_ptr<host::com::KomponentOCR> ComInt;
    Long InitializedErr = -1;
    Byte CzyZainstalowano = 0;

private:
    void UstawWywolania();
    std::vector<std::string> wybrane_;  // the files of the running command
    bool odmowaPliku_ = false;          // the component said why it stored nothing of the file being read
};

// The window's command: the register for the new documents is the register chosen for OCR, else
// the window's purchase register (not the all-register marker); without one, message 2862.
// True when the command ran (the caller reloads its page).
bool ImportujZOCR(OCRClass& ocr, const std::string& rejestrOCR, const StanFiltru& filtr);

}  // namespace vatregister
