#include "host/com/http.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include <curl/curl.h>
#include <dlfcn.h>

namespace host::com {

namespace {

// libcurl, and the two dozen libraries it needs (TLS, Kerberos, LDAP, SSH, IDN), are loaded at the
// first exchange rather than at the start of every program that links the host: most runs of the
// program send nothing, and loading them took about a fifth of a short command's start.
struct Curl {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_perform) easy_perform;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_easy_escape) easy_escape;
    decltype(&::curl_free) free;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
    decltype(&::curl_url) url;
    decltype(&::curl_url_cleanup) url_cleanup;
    decltype(&::curl_url_set) url_set;
    decltype(&::curl_url_get) url_get;
};

// The library's functions, loaded and initialised once; null (with `why`) when it cannot be loaded.
const Curl* curlLib(std::string* why = nullptr) {
    static std::string blad;
    static const Curl* const lib = []() -> const Curl* {
        void* h = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            const char* e = dlerror();
            blad = "nie można załadować biblioteki libcurl.so.4: " + std::string(e ? e : "");
            return nullptr;
        }
        static Curl c;
        bool wszystkie = true;
        const auto wez = [&](auto& f, const char* nazwa) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(h, nazwa));
            if (!f) {
                if (wszystkie) blad = std::string("biblioteka libcurl.so.4 nie ma funkcji ") + nazwa;
                wszystkie = false;
            }
        };
        wez(c.global_init, "curl_global_init");
        wez(c.easy_init, "curl_easy_init");
        wez(c.easy_cleanup, "curl_easy_cleanup");
        wez(c.easy_setopt, "curl_easy_setopt");
        wez(c.easy_perform, "curl_easy_perform");
        wez(c.easy_getinfo, "curl_easy_getinfo");
        wez(c.easy_strerror, "curl_easy_strerror");
        wez(c.easy_escape, "curl_easy_escape");
        wez(c.free, "curl_free");
        wez(c.slist_append, "curl_slist_append");
        wez(c.slist_free_all, "curl_slist_free_all");
        wez(c.url, "curl_url");
        wez(c.url_cleanup, "curl_url_cleanup");
        wez(c.url_set, "curl_url_set");
        wez(c.url_get, "curl_url_get");
        if (!wszystkie) return nullptr;
        c.global_init(CURL_GLOBAL_DEFAULT);
        return &c;
    }();
    if (!lib && why) *why = blad;
    return lib;
}

// For the calls that have no failure of their own to report: the installation lacks a library the
// program depends on.
const Curl& curlOrThrow() {
    std::string why;
    const Curl* c = curlLib(&why);
    if (!c) throw std::runtime_error(why);
    return *c;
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
    void operator()(CURLU* u) const { curlLib()->url_cleanup(u); }
};

}  // namespace

bool loopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1" || host == "[::1]") return true;
    return host.rfind("127.", 0) == 0 && host.find_first_not_of("0123456789.") == std::string::npos;
}

std::string sprawdzAdres(const std::string& address) {
    const Curl& curl = curlOrThrow();
    std::unique_ptr<CURLU, UrlFree> u(curl.url());
    if (address.empty() || curl.url_set(u.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return "niepoprawny";
    char* scheme = nullptr;
    char* host = nullptr;
    curl.url_get(u.get(), CURLUPART_SCHEME, &scheme, 0);
    curl.url_get(u.get(), CURLUPART_HOST, &host, 0);
    std::string s = scheme ? scheme : "", h = host ? host : "";
    curl.free(scheme);
    curl.free(host);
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
    const Curl* curl = curlLib(&a.blad);
    if (!curl) return a;
    std::unique_ptr<CURL, void (*)(CURL*)> c(curl->easy_init(), curl->easy_cleanup);
    if (!c) {
        a.blad = "nie można utworzyć połączenia";
        return a;
    }
    curl->easy_setopt(c.get(), CURLOPT_URL, url.c_str());
    curl->easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(c.get(), CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
    curl->easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(c.get(), CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 30000L);
    Bufor bufor{&a.body};
    curl->easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl->easy_setopt(c.get(), CURLOPT_WRITEDATA, &bufor);
    // An announced length past the limit is refused before its body is read.
    curl->easy_setopt(c.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(LimitOdpowiedzi));
    curl_slist* headers = nullptr;
    if (contentType) {
        headers = curl->slist_append(headers, ("Content-Type: " + *contentType).c_str());
        headers = curl->slist_append(headers, "Expect:");
        curl->easy_setopt(c.get(), CURLOPT_HTTPHEADER, headers);
    }
    setup(*curl, c.get());
    CURLcode rc = curl->easy_perform(c.get());
    curl->slist_free_all(headers);
    if (rc != CURLE_OK) {
        a.body.clear();
        a.body.shrink_to_fit();
        a.zaDuza = bufor.zaDuzo || rc == CURLE_FILESIZE_EXCEEDED;
        a.limitCzasu = rc == CURLE_OPERATION_TIMEDOUT;
        a.brakPolaczenia = rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST;
        a.blad = a.zaDuza ? "odpowiedź przekracza " + std::to_string(LimitOdpowiedzi >> 20) + " MB"
                          : std::string(curl->easy_strerror(rc));
        return a;
    }
    curl->easy_getinfo(c.get(), CURLINFO_RESPONSE_CODE, &a.status);
    return a;
}

}  // namespace

HttpWynik wyslijHttp(const std::string& url, const std::string* body, const std::string& contentType, long timeoutMs) {
    return exchange(url, body ? &contentType : nullptr, timeoutMs, [&](const Curl& curl, CURL* c) {
        if (!body) return;
        curl.easy_setopt(c, CURLOPT_POSTFIELDS, body->data());
        curl.easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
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
    return exchange(url, &contentType, timeoutMs, [&](const Curl& curl, CURL* c) {
        curl.easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl.easy_setopt(c, CURLOPT_READFUNCTION, &readFile);
        curl.easy_setopt(c, CURLOPT_READDATA, &in);
        curl.easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    });
}

std::string kodujUrl(const std::string& text) {
    const Curl& curl = curlOrThrow();
    char* e = curl.easy_escape(nullptr, text.c_str(), int(text.size()));
    std::string out = e ? e : "";
    curl.free(e);
    return out;
}

}  // namespace host::com
