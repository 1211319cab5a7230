#include "host/com/http.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include <curl/curl.h>

namespace host::com {

namespace {

void initCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The body as it arrives, up to the limit; a chunk past it makes libcurl end the exchange.
struct Bufor {
    std::string* tresc;
    bool zaDuzo = false;
};

size_t collect(char* data, size_t size, size_t n, void* out) {
    auto* b = static_cast<Bufor*>(out);
    if (b->tresc->size() + size * n > LimitOdpowiedzi) {
        b->zaDuzo = true;
        return 0;
    }
    b->tresc->append(data, size * n);
    return size * n;
}

struct UrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

}  // namespace

bool loopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1" || host == "[::1]") return true;
    return host.rfind("127.", 0) == 0 && host.find_first_not_of("0123456789.") == std::string::npos;
}

std::string sprawdzAdres(const std::string& address) {
    initCurl();
    std::unique_ptr<CURLU, UrlFree> u(curl_url());
    if (address.empty() || curl_url_set(u.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return "niepoprawny";
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(u.get(), CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(u.get(), CURLUPART_HOST, &host, 0);
    std::string s = scheme ? scheme : "", h = host ? host : "";
    curl_free(scheme);
    curl_free(host);
    if (s == "https") return {};
    if (s == "http") return loopbackHost(h) ? std::string() : "bez szyfrowania";
    return "niepoprawny";
}

namespace {

size_t readFile(char* data, size_t size, size_t n, void* in) {
    auto* f = static_cast<std::ifstream*>(in);
    f->read(data, std::streamsize(size * n));
    return size_t(f->gcount());
}

// One exchange: the common options, then `setup` adds the request's own (body, method); the
// answer or why there was none.
template <class Setup>
HttpWynik exchange(const std::string& url, const std::string* contentType, long timeoutMs, Setup&& setup) {
    HttpWynik a;
    initCurl();
    std::unique_ptr<CURL, void (*)(CURL*)> c(curl_easy_init(), curl_easy_cleanup);
    if (!c) {
        a.blad = "nie można utworzyć połączenia";
        return a;
    }
    curl_easy_setopt(c.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c.get(), CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 30000L);
    Bufor bufor{&a.body};
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &bufor);
    // An announced length past the limit is refused before its body is read.
    curl_easy_setopt(c.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(LimitOdpowiedzi));
    curl_slist* headers = nullptr;
    if (contentType) {
        headers = curl_slist_append(headers, ("Content-Type: " + *contentType).c_str());
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(c.get(), CURLOPT_HTTPHEADER, headers);
    }
    setup(c.get());
    CURLcode rc = curl_easy_perform(c.get());
    curl_slist_free_all(headers);
    if (rc != CURLE_OK) {
        a.body.clear();
        a.body.shrink_to_fit();
        a.zaDuza = bufor.zaDuzo || rc == CURLE_FILESIZE_EXCEEDED;
        a.limitCzasu = rc == CURLE_OPERATION_TIMEDOUT;
        a.brakPolaczenia = rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST;
        a.blad = a.zaDuza ? "odpowiedź przekracza " + std::to_string(LimitOdpowiedzi >> 20) + " MB"
                          : std::string(curl_easy_strerror(rc));
        return a;
    }
    curl_easy_getinfo(c.get(), CURLINFO_RESPONSE_CODE, &a.status);
    return a;
}

}  // namespace

HttpWynik wyslijHttp(const std::string& url, const std::string* body, const std::string& contentType, long timeoutMs) {
    return exchange(url, body ? &contentType : nullptr, timeoutMs, [&](CURL* c) {
        if (!body) return;
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
    });
}

HttpWynik wyslijPlikHttp(const std::string& url, const std::string& path, const std::string& contentType, long timeoutMs) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!in || ec) {
        HttpWynik a;
        a.blad = "nie można odczytać pliku " + path;
        return a;
    }
    return exchange(url, &contentType, timeoutMs, [&](CURL* c) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &readFile);
        curl_easy_setopt(c, CURLOPT_READDATA, &in);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    });
}

std::string kodujUrl(const std::string& text) {
    initCurl();
    char* e = curl_easy_escape(nullptr, text.c_str(), int(text.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

}  // namespace host::com
