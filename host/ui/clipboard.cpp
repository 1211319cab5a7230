#include "host/ui/clipboard.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "host/rt/textfile.h"
#include "host/ui/window_manager.h"

namespace host {
namespace {
std::mutex& zamek() {
    static std::mutex m;
    return m;
}
std::optional<std::string>& schowek() {
    static std::optional<std::string> s;
    return s;
}
}  // namespace

void SETCLIPBOARD(std::string_view text) {
    {
        std::lock_guard<std::mutex> l(zamek());
        schowek() = std::string(text);
    }
    ui::recordAction("SETCLIPBOARD " + std::to_string(text.size()));
}

std::string CLIPBOARD() {
    std::lock_guard<std::mutex> l(zamek());
    return schowek().value_or(std::string());
}

void WSPOLRZEDNEPOPUP(Long control, Long& x, Long& y) {
    x = 0;
    y = 0;
    ui::recordAction("WSPOLRZEDNEPOPUP " + std::to_string(control));
}

namespace ui {
std::string clipboardFile() {
    const char* plik = std::getenv("HYK_CLIPBOARD");
    return plik ? plik : "";
}

bool writeClipboardFile(std::string* blad) {
    const std::string plik = clipboardFile();
    if (plik.empty()) return true;
    std::string tekst;
    {
        std::lock_guard<std::mutex> l(zamek());
        if (!schowek()) return true;
        tekst = *schowek();
    }
    // By the host's file rule: a link, a pipe or a device under the name is refused, not written.
    const ZapisPliku zapis = ZapiszPlik(plik, tekst);
    if (!zapis.zapisany && blad) *blad = plik + ": " + zapis.blad;
    return zapis.zapisany;
}
}  // namespace ui

}  // namespace host
