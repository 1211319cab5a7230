#include "host/test/standin/JpkGateway.h"

#include <httplib.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <zip.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace host::test {

struct JpkGateway::Impl {
    struct Sesja {
        Odbior o;
        std::string key, iv, sha, md5;
        long long length = 0, partLength = 0;
    };
    using Key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;

    bool failing(const std::string& step, httplib::Response& r) {
        std::lock_guard l(m_);
        auto it = failures_.find(step);
        if (it == failures_.end()) return false;
        r.status = it->second;
        r.set_content("odmowa", "text/plain");
        return true;
    }
    static std::string unbase64(const std::string& t) {
        std::string out(t.size(), '\0');
        int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(t.data()),
                                int(t.size()));
        if (n < 0) return {};
        std::size_t pad = 0;
        for (auto i = t.rbegin(); i != t.rend() && *i == '='; ++i) ++pad;
        out.resize(std::size_t(n) - pad);
        return out;
    }
    static std::string base64(const std::string& d) {
        std::string out(4 * ((d.size() + 2) / 3), '\0');
        out.resize(std::size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                               reinterpret_cast<const unsigned char*>(d.data()), int(d.size()))));
        return out;
    }
    static std::string digest(const std::string& d, const EVP_MD* md) {
        unsigned char b[EVP_MAX_MD_SIZE];
        unsigned n = 0;
        EVP_Digest(d.data(), d.size(), b, &n, md, nullptr);
        return base64(std::string(reinterpret_cast<char*>(b), n));
    }

    void init(const httplib::Request& q, httplib::Response& r) {
        if (failing("InitUpload", r)) return;
        std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
            xmlReadMemory(q.body.data(), int(q.body.size()), nullptr, nullptr, XML_PARSE_NONET), xmlFreeDoc);
        if (!doc) {
            r.status = 400;
            return;
        }
        // Elements by name in document order (FileName and ContentLength come twice: file, then part).
        std::multimap<std::string, std::pair<std::string, xmlNodePtr>> el;
        auto walk = [&](auto&& self, xmlNodePtr n) -> void {
            for (; n; n = n->next) {
                if (n->type != XML_ELEMENT_NODE) continue;
                xmlChar* t = xmlNodeGetContent(n);
                el.emplace(reinterpret_cast<const char*>(n->name), std::pair{std::string(reinterpret_cast<char*>(t)), n});
                xmlFree(t);
                self(self, n->children);
            }
        };
        walk(walk, xmlDocGetRootElement(doc.get()));
        auto val = [&](const char* name, int i = 0) {
            auto range = el.equal_range(name);
            for (auto it = range.first; it != range.second; ++it)
                if (i-- == 0) return it->second.first;
            return std::string();
        };
        auto attr = [&](const char* name, const char* a) {
            auto it = el.find(name);
            if (it == el.end()) return std::string();
            xmlChar* v = xmlGetProp(it->second.second, BAD_CAST a);
            std::string s = v ? reinterpret_cast<char*>(v) : "";
            xmlFree(v);
            return s;
        };
        Sesja s;
        const std::string enc = unbase64(val("EncryptionKey"));
        std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> c(EVP_PKEY_CTX_new(key_.get(), nullptr), EVP_PKEY_CTX_free);
        std::size_t len = 512;
        s.key.resize(len);
        if (EVP_PKEY_decrypt_init(c.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(c.get(), RSA_PKCS1_PADDING) != 1 ||
            EVP_PKEY_decrypt(c.get(), reinterpret_cast<unsigned char*>(s.key.data()), &len,
                             reinterpret_cast<const unsigned char*>(enc.data()), enc.size()) != 1) {
            r.status = 400;
            r.set_content("klucz", "text/plain");
            return;
        }
        s.key.resize(len);
        s.iv = unbase64(val("IV"));
        s.sha = val("HashValue", 0);
        s.md5 = val("HashValue", 1);
        s.length = std::stoll("0" + val("ContentLength", 0));
        s.partLength = std::stoll("0" + val("ContentLength", 1));
        s.o.formCode = val("FormCode");
        s.o.systemCode = attr("FormCode", "systemCode");
        s.o.schemaVersion = attr("FormCode", "schemaVersion");
        s.o.fileName = val("FileName", 0);
        s.o.onDemand = val("OnDemand") == "true";
        std::string ref;
        {
            std::lock_guard l(m_);
            ref = "REF-" + std::to_string(++next_);
            s.o.reference = ref;
            sessions_[ref] = s;
        }
        r.set_content("{\"ReferenceNumber\":\"" + ref + "\",\"TimeoutInSec\":900,\"RequestToUploadFileList\":[{"
                      "\"BlobName\":\"blob-" + ref + "\",\"FileName\":\"" + val("FileName", 1) + "\",\"Url\":\"" +
                          address() + "/upload/" + ref + "\",\"Method\":\"PUT\",\"HeaderList\":[]}]}",
                      "application/json");
    }

    void put(const httplib::Request& q, httplib::Response& r) {
        if (failing("PUT", r)) return;
        Sesja s;
        {
            std::lock_guard l(m_);
            auto it = sessions_.find(q.matches[1]);
            if (it == sessions_.end()) {
                r.status = 404;
                return;
            }
            s = it->second;
        }
        std::string& w = s.o.werdykt;
        if (digest(q.body, EVP_md5()) != s.md5) w = "MD5 części się nie zgadza";
        else if ((long long)q.body.size() != s.partLength) w = "rozmiar części się nie zgadza";
        std::string zipped(q.body.size() + 32, '\0');
        int n1 = 0, n2 = 0;
        std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> c(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
        auto* out = reinterpret_cast<unsigned char*>(zipped.data());
        if (w.empty() && (s.key.size() != 32 || s.iv.size() != 16 ||
                          EVP_DecryptInit_ex(c.get(), EVP_aes_256_cbc(), nullptr,
                                             reinterpret_cast<const unsigned char*>(s.key.data()),
                                             reinterpret_cast<const unsigned char*>(s.iv.data())) != 1 ||
                          EVP_DecryptUpdate(c.get(), out, &n1, reinterpret_cast<const unsigned char*>(q.body.data()),
                                            int(q.body.size())) != 1 ||
                          EVP_DecryptFinal_ex(c.get(), out + n1, &n2) != 1))
            w = "nie można odszyfrować części";
        zipped.resize(std::size_t(n1 + n2));
        if (w.empty()) {
            zip_error_t e;
            zip_error_init(&e);
            zip_source_t* src = zip_source_buffer_create(zipped.data(), zipped.size(), 0, &e);
            zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY, &e) : nullptr;
            if (!z || zip_get_num_entries(z, 0) != 1) {
                w = "niepoprawne archiwum";
                if (!z && src) zip_source_free(src);
            } else {
                zip_stat_t st;
                zip_stat_index(z, 0, 0, &st);
                zip_file_t* f = zip_fopen_index(z, 0, 0);
                s.o.plik.resize(std::size_t(st.size));
                if (!f || zip_fread(f, s.o.plik.data(), st.size) != zip_int64_t(st.size)) w = "nie można rozpakować";
                if (f) zip_fclose(f);
            }
            if (z) zip_discard(z);
            zip_error_fini(&e);
        }
        if (w.empty() && ((long long)s.o.plik.size() != s.length || digest(s.o.plik, EVP_sha256()) != s.sha))
            w = "skrót lub rozmiar pliku się nie zgadza";
        {
            std::lock_guard l(m_);
            received_.push_back(s.o);
        }
        if (!w.empty()) {
            r.status = 400;
            r.set_content(w, "text/plain");
        }
    }

    void finish(const httplib::Request& q, httplib::Response& r) {
        if (failing("FinishUpload", r)) return;
        const std::string k = "\"ReferenceNumber\":\"";
        const auto p = q.body.find(k);
        const std::string ref = p == std::string::npos ? std::string() : q.body.substr(p + k.size(), q.body.find('"', p + k.size()) - p - k.size());
        std::optional<Odbior> whole;
        {
            std::lock_guard l(m_);
            for (auto& o : received_)
                if (o.reference == ref && o.werdykt.empty()) whole = o;
        }
        if (!whole) {
            r.status = 400;
            r.set_content("brak przesłanej części", "text/plain");
            return;
        }
        if (przyjety_) przyjety_(*whole);
        r.set_content("{}", "application/json");
    }

    void mount(httplib::Server& s) {
        s.Post("/InitUploadSigned", [this](const httplib::Request& q, httplib::Response& r) { init(q, r); });
        s.Put(R"(/upload/([A-Za-z0-9-]+))", [this](const httplib::Request& q, httplib::Response& r) { put(q, r); });
        s.Post("/FinishUpload", [this](const httplib::Request& q, httplib::Response& r) { finish(q, r); });
    }

    Key key_{nullptr, EVP_PKEY_free};
    std::unique_ptr<httplib::Server> own_;   // the server of its own (none when mounted on the caller's)
    std::function<std::string()> address_;
    std::function<void(const Odbior&)> przyjety_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex m_;
    std::map<std::string, int> failures_;
    std::map<std::string, Sesja> sessions_;
    std::vector<Odbior> received_;
    int next_ = 0;

    std::string address() const { return address_ ? address_() : "http://127.0.0.1:" + std::to_string(port_); }

    // A key pair of its own, the public key written where the client's setting will name it.
    void makeKey(const std::string& pemPublic) {
        key_.reset(EVP_RSA_gen(2048));
        FILE* f = std::fopen(pemPublic.c_str(), "wb");
        if (f) {
            PEM_write_PUBKEY(f, key_.get());
            std::fclose(f);
        }
    }
};

JpkGateway::JpkGateway(const std::string& pemPublic) : impl_(std::make_unique<Impl>()) {
    Impl& i = *impl_;
    i.makeKey(pemPublic);
    i.own_ = std::make_unique<httplib::Server>();
    i.mount(*i.own_);
    i.port_ = i.own_->bind_to_any_port("127.0.0.1");
    // Bound and listening already: connections wait in the backlog until the thread accepts them.
    i.thread_ = std::thread([&i] { i.own_->listen_after_bind(); });
}

JpkGateway::JpkGateway(const std::string& pemPublic, httplib::Server& server, std::function<std::string()> address,
                       std::function<void(const Odbior&)> przyjety)
    : impl_(std::make_unique<Impl>()) {
    impl_->makeKey(pemPublic);
    impl_->address_ = std::move(address);
    impl_->przyjety_ = std::move(przyjety);
    impl_->mount(server);
}

JpkGateway::~JpkGateway() {
    if (impl_->own_) impl_->own_->stop();
    if (impl_->thread_.joinable()) impl_->thread_.join();
}

std::string JpkGateway::address() const { return impl_->address(); }

void JpkGateway::fail(const std::string& step, int status) {
    std::lock_guard l(impl_->m_);
    impl_->failures_[step] = status;
}

std::vector<JpkGateway::Odbior> JpkGateway::received() const {
    std::lock_guard l(impl_->m_);
    return impl_->received_;
}

}  // namespace host::test
