#pragma once
// The e-declaration component's certificate store: a folder holding NAME.crt (PEM certificate)
// beside NAME.key (PEM private key, unencrypted, readable by its owner only). Private keys stay
// inside the component: callers see entries and ids, never a key.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace host::com::edekl {

struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

struct CertificateEntry {
    std::string issuer;    // RFC 2253
    std::string subject;   // RFC 2253
    std::string expiry;    // "YYYY-MM-DD hh:mm:ss" (UTC)
    std::string id;        // SHA-256 fingerprint, 64 upper-case hex digits
    std::string name;      // file name without ".crt"
};

// A certificate with its private key, loaded for one signing.
struct SigningIdentity {
    X509Ptr cert;
    PkeyPtr key;
};

// Text forms of a certificate's parts.
std::string distinguishedName(const X509_NAME* name);   // RFC 2253, UTF-8 kept
std::string fingerprint(const X509* cert);               // SHA-256, upper-case hex
std::string expiryText(const X509* cert);                // "YYYY-MM-DD hh:mm:ss"
std::string serialText(const X509* cert);                // decimal

class CertificateStore {
public:
    explicit CertificateStore(std::string folder) : folder_(std::move(folder)) {}
    // The store's certificates in file-name order; "" error when the folder is readable. A file
    // that is no certificate is skipped.
    std::vector<CertificateEntry> entries(std::string& error) const;
    // The certificate of the id with its key; nullopt with `error` (no "Error: " prefix) when the
    // id is unknown or the key is missing, unreadable, readable by others or does not match.
    std::optional<SigningIdentity> load(std::string_view id, std::string& error) const;

private:
    std::string folder_;
};

}  // namespace host::com::edekl
