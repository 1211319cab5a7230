#pragma once
// Enveloped XML signatures of declaration documents: `ds:Signature` appended as the root's last
// child, C14N 1.0, SHA-256 digests, RSA-SHA256 (ECDSA-SHA256 for EC keys), one reference to the
// whole document (URI "" with the enveloped transform) and one to the XAdES `SignedProperties`
// (signing time in UTC, SHA-256 of the certificate, its issuer and serial), the certificate in
// KeyInfo/X509Data. Signing works on libxmlsec1 with OpenSSL.
#include <ctime>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace host::com::edekl {

// Initialises libxmlsec1 and its OpenSSL engine once per process; false when it cannot.
bool initXmlSec();

inline constexpr const char* XadesNs = "http://uri.etsi.org/01903/v1.3.2#";
inline constexpr const char* SignedPropertiesType = "http://uri.etsi.org/01903#SignedProperties";

// Signs the document text; the signed document in `out`, or false with `error` (no "Error: ").
bool signXml(const std::string& xml, X509* cert, EVP_PKEY* key, std::time_t signingTime, std::string& out,
             std::string& error);

}  // namespace host::com::edekl
