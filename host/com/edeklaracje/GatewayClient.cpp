#include "host/com/edeklaracje/GatewayClient.h"

#include "host/com/http.h"

namespace host::com::edekl {

bool loopbackHost(const std::string& host) { return com::loopbackHost(host); }

std::string checkAddress(const std::string& address) {
    if (address.empty()) return "nie ustawiono adresu bramki";
    const std::string why = sprawdzAdres(address);
    if (why.empty()) return {};
    if (why == "bez szyfrowania") return "połączenie bez szyfrowania dozwolone tylko lokalnie";
    return "niepoprawny adres bramki: " + address;
}

HttpAnswer httpRequest(const std::string& url, const std::string* body, long timeoutMs) {
    HttpAnswer a;
    const HttpWynik w = wyslijHttp(url, body, "application/xml; charset=UTF-8", timeoutMs);
    if (w.limitCzasu) {
        a.error = "przekroczono limit czasu połączenia z bramką";
    } else if (w.brakPolaczenia) {
        a.error = "brak połączenia z bramką: " + url;
    } else if (!w.dotarla()) {
        a.error = "błąd połączenia z bramką: " + w.blad;
    } else if (w.status != 200) {
        a.error = "bramka odpowiedziała kodem HTTP " + std::to_string(w.status);
    } else {
        a.ok = true;
        a.body = w.body;
    }
    return a;
}

}  // namespace host::com::edekl
