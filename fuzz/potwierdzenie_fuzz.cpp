// The receipt reader that POBIERZUPO and the e-declaration component share: any text is read as an
// official receipt with every field, or refused with the reason; a refused one gives no fields.
#include <string>

#include "fuzz/support.h"
#include "host/com/edeklaracje/GatewayClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace e = host::com::edekl;
    e::ReceiptValues pola{{"stare", "pole"}};
    const std::string why = e::readReceiptDocument(fuzz::bytes(data, size), pola);
    if (!why.empty()) {
        if (!pola.empty()) fuzz::fault("a refused receipt left fields: " + why);
        return 0;
    }
    for (std::string_view f : e::ReceiptFields) {
        const auto it = pola.find(f);
        if (it == pola.end() || it->second.find_first_not_of(" \t\r\n") == std::string::npos)
            fuzz::fault("an accepted receipt without " + std::string(f));
    }
    return 0;
}
