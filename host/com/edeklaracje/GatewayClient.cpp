#include "host/com/edeklaracje/GatewayClient.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <memory>
#include <utility>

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

bool validRefId(std::string_view r) {
    return !r.empty() && r.size() <= 128 &&
           r.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-") == std::string_view::npos;
}

namespace {

bool numericStatus(std::string_view s) {
    return !s.empty() && s.size() <= 4 && s.find_first_not_of("0123456789") == std::string_view::npos;
}

bool oneLine(std::string_view s) { return s.find_first_of("\r\n") == std::string_view::npos; }

// A sending's "refId|status|description", or a receipt's "status|description|receipt".
std::string checkAnswer(std::string_view a, bool sending) {
    if (a.empty()) return "pusta odpowiedź";
    if (a.find('\0') != std::string_view::npos) return "odpowiedź zawiera bajt NUL";
    const size_t k1 = a.find('|');
    const size_t k2 = k1 == std::string_view::npos ? k1 : a.find('|', k1 + 1);
    if (k2 == std::string_view::npos) return sending ? "brak części numer|status|opis" : "brak części status|opis|potwierdzenie";
    const std::string_view first = a.substr(0, k1), second = a.substr(k1 + 1, k2 - k1 - 1), third = a.substr(k2 + 1);
    if (sending && !validRefId(first)) return "niepoprawny numer referencyjny";
    if (!numericStatus(sending ? second : first)) return "status nie jest liczbą";
    if (!oneLine(sending ? third : second)) return "opis statusu w kilku wierszach";
    return {};
}

}  // namespace

std::string checkSendAnswer(std::string_view a) { return checkAnswer(a, true); }
std::string checkReceiptAnswer(std::string_view a) { return checkAnswer(a, false); }

std::string readReceiptDocument(std::string_view r, ReceiptValues& fields) {
    fields.clear();
    if (r.find_first_not_of(" \t\r\n") == std::string_view::npos) return "brak potwierdzenia UPO";
    if (r.size() > INT_MAX) return "potwierdzenie UPO jest za duże";
    // Read offline and silently: a receipt names no DTD or entity worth fetching, and what the
    // parser would say goes into the one reason given.
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctxt(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!ctxt) return "brak pamięci na odczyt potwierdzenia UPO";
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        xmlCtxtReadMemory(ctxt.get(), r.data(), int(r.size()), "upo.xml", nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!doc || !ctxt->wellFormed) return "potwierdzenie UPO nie jest poprawnym dokumentem XML";
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || xmlStrcmp(root->name, reinterpret_cast<const xmlChar*>("Potwierdzenie")) != 0)
        return "potwierdzenie UPO bez elementu Potwierdzenie";
    ReceiptValues read;
    for (const xmlNode* c = root->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        const std::string name = reinterpret_cast<const char*>(c->name);
        std::unique_ptr<xmlChar, void (*)(void*)> t(xmlNodeGetContent(c), xmlFree);
        // Two values of one field leave the receipt's own unknown.
        if (!read.emplace(name, t ? reinterpret_cast<const char*>(t.get()) : "").second)
            return "potwierdzenie UPO z polem " + name + " więcej niż raz";
    }
    for (std::string_view field : ReceiptFields) {
        const auto it = read.find(field);
        if (it == read.end() || it->second.find_first_not_of(" \t\r\n") == std::string::npos)
            return "potwierdzenie UPO bez pola " + std::string(field);
    }
    fields = std::move(read);
    return {};
}

HttpAnswer httpRequest(const std::string& url, const std::string* body, long timeoutMs) {
    HttpAnswer a;
    const HttpWynik w = wyslijHttp(url, body, "application/xml; charset=UTF-8", timeoutMs);
    if (w.limitCzasu) {
        a.error = "przekroczono limit czasu połączenia z bramką";
    } else if (w.brakPolaczenia) {
        a.error = "brak połączenia z bramką: " + url;
    } else if (w.zaDuza) {
        a.error = "odpowiedź bramki jest za duża (" + w.blad + ")";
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
