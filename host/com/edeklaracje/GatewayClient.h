#pragma once
// The HTTP client of the tax gateway (libcurl). TLS peer and host verification stay as libcurl
// sets them; a plain http:// address is taken only for a loopback host; loopback never goes
// through a proxy; no redirects are followed.
#include <string>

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

// GET (body null) or POST of `body` to the address; `timeoutMs` bounds the whole exchange.
HttpAnswer httpRequest(const std::string& url, const std::string* body, long timeoutMs);

}  // namespace host::com::edekl
