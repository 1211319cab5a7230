#pragma once
// What the stand-in gateway checks of a received document, and the receipt it answers.
#include <ctime>
#include <string>
#include <vector>

#include <openssl/x509.h>

namespace gateway {

struct Verdict {
    int status = 405;
    std::string description = "Dokument nie jest poprawnym XML";
    // Read from a well-formed document.
    std::string canonicalDigest;   // base64 SHA-256 of the C14N 1.0 form
    std::string rootNamespace, nip1, kodUrzedu, kodFormularza, signingTime;
};

class Verifier {
public:
    Verifier();
    ~Verifier();
    Verifier(const Verifier&) = delete;
    Verifier& operator=(const Verifier&) = delete;
    // Adds a trusted CA (PEM file); false when it cannot be read.
    bool trust(const std::string& pemFile);
    // 405 not XML; 401 no signature, or a digest or signature value that does not verify;
    // 403 (with trusted CAs) a signer not issued by one of them, or expired; else 200.
    Verdict verify(const std::string& document) const;

private:
    X509_STORE* store_ = nullptr;
    bool any_ = false;
};

std::string base64Sha256(const std::string& bytes);
// The receipt text, lines joined by CR LF.
std::string receiptText(const std::string& ref, const std::string& received, const Verdict& v, std::time_t when);

}  // namespace gateway
