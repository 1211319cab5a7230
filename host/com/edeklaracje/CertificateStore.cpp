#include "host/com/edeklaracje/CertificateStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/pem.h>

namespace host::com::edekl {

namespace fs = std::filesystem;

namespace {

struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;

std::string bioText(BIO* b) {
    char* data = nullptr;
    long n = BIO_get_mem_data(b, &data);
    return n > 0 ? std::string(data, size_t(n)) : std::string();
}

X509Ptr readCertificate(const fs::path& file) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    X509* x = PEM_read_X509(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    return X509Ptr(x);
}

}  // namespace

std::string distinguishedName(const X509_NAME* name) {
    BioPtr b(BIO_new(BIO_s_mem()));
    // RFC 2253 order and escaping, but UTF-8 characters kept as they are (Polish names).
    X509_NAME_print_ex(b.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    return bioText(b.get());
}

std::string fingerprint(const X509* cert) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    X509_digest(cert, EVP_sha256(), md, &n);
    static const char hex[] = "0123456789ABCDEF";
    std::string s;
    for (unsigned i = 0; i < n; ++i) {
        s += hex[md[i] >> 4];
        s += hex[md[i] & 15];
    }
    return s;
}

std::string expiryText(const X509* cert) {
    std::tm tm{};
    if (!ASN1_TIME_to_tm(X509_get0_notAfter(cert), &tm)) return {};
    char out[64];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return out;
}

std::string serialText(const X509* cert) {
    BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr);
    if (!bn) return {};
    char* dec = BN_bn2dec(bn);
    std::string s = dec ? dec : "";
    OPENSSL_free(dec);
    BN_free(bn);
    return s;
}

std::vector<CertificateEntry> CertificateStore::entries(std::string& error) const {
    error.clear();
    std::vector<CertificateEntry> out;
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) {
        error = "brak magazynu certyfikatów: " + folder_;
        return out;
    }
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(folder_, ec))
        if (e.path().extension() == ".crt" && e.is_regular_file(ec)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        auto x = readCertificate(f);
        if (!x) continue;
        out.push_back({distinguishedName(X509_get_issuer_name(x.get())),
                       distinguishedName(X509_get_subject_name(x.get())), expiryText(x.get()), fingerprint(x.get()),
                       f.stem().string()});
    }
    return out;
}

std::optional<SigningIdentity> CertificateStore::load(std::string_view id, std::string& error) const {
    std::string err;
    auto all = entries(err);
    if (!err.empty()) {
        error = err;
        return std::nullopt;
    }
    auto it = std::find_if(all.begin(), all.end(), [&](const CertificateEntry& e) { return !id.empty() && e.id == id; });
    if (it == all.end()) {
        error = "nieznany certyfikat: " + std::string(id);
        return std::nullopt;
    }
    SigningIdentity s;
    s.cert = readCertificate(fs::path(folder_) / (it->name + ".crt"));
    const std::string keyName = it->name + ".key";
    // Opened once and checked through the open descriptor, so the file checked is the file read.
    int fd = ::open((fs::path(folder_) / keyName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error = "nie można odczytać klucza prywatnego: " + keyName;
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "nie można odczytać klucza prywatnego: " + keyName;
        return std::nullopt;
    }
    if (st.st_mode & (S_IRWXG | S_IRWXO)) {
        ::close(fd);
        error = "klucz prywatny dostępny dla innych użytkowników: " + keyName;
        return std::nullopt;
    }
    FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        error = "nie można odczytać klucza prywatnego: " + keyName;
        return std::nullopt;
    }
    // No passphrase callback: an encrypted key is refused rather than prompting.
    s.key.reset(PEM_read_PrivateKey(f, nullptr, [](char*, int, int, void*) { return 0; }, nullptr));
    std::fclose(f);
    if (!s.key || !s.cert) {
        error = "nie można odczytać klucza prywatnego: " + keyName;
        return std::nullopt;
    }
    if (X509_check_private_key(s.cert.get(), s.key.get()) != 1) {
        error = "klucz prywatny nie pasuje do certyfikatu: " + keyName;
        return std::nullopt;
    }
    return s;
}

}  // namespace host::com::edekl
