// The gateway client's answer: an answer of a sending ("refId|status|description") or of a receipt
// or status ("status|description|receipt") is taken only in its shape, and a receipt answer's
// document goes to the receipt reader. Whatever else arrives is refused with the reason.
#include <string>

#include "fuzz/support.h"
#include "host/com/edeklaracje/GatewayClient.h"

namespace {

namespace e = host::com::edekl;

bool liczba(std::string_view s) {
    return !s.empty() && s.size() <= 4 && s.find_first_not_of("0123456789") == std::string_view::npos;
}
bool jedenWiersz(std::string_view s) { return s.find_first_of("\r\n") == std::string_view::npos; }

// The parts of an answer at its first two '|'; false when it has fewer.
bool czesci(std::string_view a, std::string_view& p1, std::string_view& p2, std::string_view& p3) {
    const size_t k1 = a.find('|');
    if (k1 == std::string_view::npos) return false;
    const size_t k2 = a.find('|', k1 + 1);
    if (k2 == std::string_view::npos) return false;
    p1 = a.substr(0, k1);
    p2 = a.substr(k1 + 1, k2 - k1 - 1);
    p3 = a.substr(k2 + 1);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view a = fuzz::bytes(data, size);
    std::string_view p1, p2, p3;
    const bool podzielona = czesci(a, p1, p2, p3);
    const bool nul = a.find('\0') != std::string_view::npos;
    if (e::checkSendAnswer(a).empty() &&
        (nul || !podzielona || !e::validRefId(p1) || !liczba(p2) || !jedenWiersz(p3)))
        fuzz::fault("a sending's answer out of its shape taken");
    if (e::checkReceiptAnswer(a).empty()) {
        if (nul || !podzielona || !liczba(p1) || !jedenWiersz(p2)) fuzz::fault("a receipt answer out of its shape taken");
        e::ReceiptValues pola;
        (void)e::readReceiptDocument(p3, pola);
    }
    return 0;
}
