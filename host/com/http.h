#pragma once
// The HTTP client of the host's remote components (libcurl): the tax gateway, the VAT taxpayer
// register, the OCR service. TLS peer and host verification stay as libcurl sets them; a plain
// http:// address is taken only for a loopback host (the local stand-ins); loopback never goes
// through a proxy; no redirects are followed; one attempt per call (the callers decide retries).
// An answer's body is held in memory only up to `LimitOdpowiedzi`: a larger one ends the exchange
// as a failure, so a peer cannot make the process buffer without end.
#include <cstddef>
#include <string>

namespace host::com {

// The largest answer body taken (bytes): far above any receipt, status or OCR result.
inline constexpr std::size_t LimitOdpowiedzi = std::size_t(4) << 20;

struct HttpWynik {
    long status = 0;      // the HTTP status of the answer; 0 when none arrived
    std::string body;     // the answer's body (any status)
    std::string blad;     // transport failure (status 0): why, in the user's words
    bool limitCzasu = false;
    bool brakPolaczenia = false;
    bool zaDuza = false;  // the body grew past LimitOdpowiedzi (nothing of it is kept)
    bool dotarla() const { return status != 0; }
};

// True for 127.0.0.0/8, ::1 and "localhost".
bool loopbackHost(const std::string& host);
// "" when the address may be used; else "niepoprawny" (not an http(s) URL) or "bez szyfrowania"
// (plain http to a host that is not loopback).
std::string sprawdzAdres(const std::string& address);

// GET (body null) or POST of `body` with its content type; `timeoutMs` bounds the whole exchange.
HttpWynik wyslijHttp(const std::string& url, const std::string* body, const std::string& contentType, long timeoutMs);

// PUT of a file streamed from disk (never held whole in memory), under the same rules.
HttpWynik wyslijPlikHttp(const std::string& url, const std::string& path, const std::string& contentType, long timeoutMs);

// A text put into a URL path or query (percent-encoded).
std::string kodujUrl(const std::string& text);

}  // namespace host::com
