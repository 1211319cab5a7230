#pragma once
// The HTTP client of the tax gateway (libcurl). TLS peer and host verification stay as libcurl
// sets them; a plain http:// address is taken only for a loopback host; loopback never goes
// through a proxy; no redirects are followed.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace host::com::edekl {

struct HttpAnswer {
    bool ok = false;          // a 200 answer arrived
    std::string body;         // the answer's body when ok
    std::string error;        // else why (no "Error: ")
};

// True for 127.0.0.0/8, ::1 and "localhost".
bool loopbackHost(const std::string& host);
// "" when the address may be used, else why not.
std::string checkAddress(const std::string& address);

// A reference id of the gateway's form: 1 to 128 letters, digits and '-' (it goes into an
// address path).
bool validRefId(std::string_view refId);

// The shapes of the gateway's answers. Anything else that comes with HTTP 200 (a proxy's page, an
// empty or cut body, junk) is a failed exchange, never data to store: each check gives "" for an
// answer of its shape, else why not. A sending: "refId|status|description"; a receipt or status:
// "status|description|receipt text". The status is a number of 1 to 4 digits, the description
// one line, and no part holds a NUL byte.
std::string checkSendAnswer(std::string_view answer);
std::string checkReceiptAnswer(std::string_view answer);
// The fields every official receipt carries, each a child of "Potwierdzenie" with a text.
inline constexpr std::string_view ReceiptFields[] = {"NazwaPodmiotuPrzyjmujacego", "NumerReferencyjny",
                                                     "SkrotDokumentu",             "NazwaStrukturyLogicznej",
                                                     "DataWplyniecia",             "StempelCzasu",
                                                     "NIP1",                       "KodFormularza"};
// A receipt's fields: each child element of the root by its (local) name, with its text.
using ReceiptValues = std::map<std::string, std::string, std::less<>>;
// The one reader of a receipt text (that of a receipt answer with status 200): the official
// receipt document, a well-formed XML document whose root element is "Potwierdzenie" and which
// holds every field of ReceiptFields, each once. "" when it is one, with its fields in `fields`;
// else why not (an empty text, junk, a cut or broken document, an empty "Potwierdzenie" is no
// receipt, whatever the status says; nor is one that gives a field twice). A field's text is that
// of the document (CDATA is text, comments are none); what stands elsewhere in the document (a
// comment, a nested element) is no field.
std::string readReceiptDocument(std::string_view receipt, ReceiptValues& fields);

// GET (body null) or POST of `body` to the address; `timeoutMs` bounds the whole exchange.
HttpAnswer httpRequest(const std::string& url, const std::string* body, long timeoutMs);

}  // namespace host::com::edekl
