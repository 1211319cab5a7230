#include "host/com/edeklaracje/XadesSigner.h"

#include <memory>
#include <mutex>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/rand.h>
#include <xmlsec/buffer.h>
#include <xmlsec/crypto.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include "host/com/edeklaracje/CertificateStore.h"

namespace host::com::edekl {

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
const xmlChar* X(const std::string& s) { return X(s.c_str()); }

struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct CtxFree {
    void operator()(xmlSecDSigCtx* c) const { xmlSecDSigCtxDestroy(c); }
};

std::string base64Of(const unsigned char* data, size_t n) {
    std::string out(4 * ((n + 2) / 3) + 1, '\0');
    int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, int(n));
    out.resize(size_t(len));
    return out;
}

std::string randomId(const char* prefix) {
    unsigned char r[8];
    RAND_bytes(r, sizeof r);
    static const char hex[] = "0123456789abcdef";
    std::string s = prefix;
    for (unsigned char c : r) {
        s += hex[c >> 4];
        s += hex[c & 15];
    }
    return s;
}

std::string utcText(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char out[32];
    std::strftime(out, sizeof out, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return out;
}

}  // namespace

bool initXmlSec() {
    static bool ok = [] {
        xmlInitParser();
        if (xmlSecInit() < 0) return false;
        // Transform buffers grow by doubling: growing them exactly copies a large document over and
        // over (quadratic at several megabytes).
        xmlSecBufferSetDefaultAllocMode(xmlSecAllocModeDouble, 1024);
        if (xmlSecCheckVersion() != 1) return false;
        if (xmlSecCryptoAppInit(nullptr) < 0) return false;
        return xmlSecCryptoInit() >= 0;
    }();
    return ok;
}

bool signXml(const std::string& xml, X509* cert, EVP_PKEY* key, std::time_t signingTime, std::string& out,
             std::string& error) {
    out.clear();
    if (!initXmlSec()) {
        error = "błąd podpisu: nie można zainicjować biblioteki podpisu";
        return false;
    }
    std::unique_ptr<xmlDoc, DocFree> doc(
        xmlReadMemory(xml.data(), int(xml.size()), "dokument.xml", nullptr, XML_PARSE_NONET | XML_PARSE_COMPACT));
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root) {
        error = "błąd podpisu: dokument nie jest poprawnym XML";
        return false;
    }
    const int type = EVP_PKEY_base_id(key);
    xmlSecTransformId method = type == EVP_PKEY_EC ? xmlSecTransformEcdsaSha256Id : xmlSecTransformRsaSha256Id;
    if (type != EVP_PKEY_EC && type != EVP_PKEY_RSA) {
        error = "błąd podpisu: nieobsługiwany rodzaj klucza";
        return false;
    }
    const std::string sigId = randomId("Signature-"), propsId = randomId("SignedProperties-");
    xmlNode* sign = xmlSecTmplSignatureCreateNsPref(doc.get(), xmlSecTransformInclC14NId, method, X(sigId), X("ds"));
    if (!sign) {
        error = "błąd podpisu: szablon podpisu";
        return false;
    }
    xmlAddChild(root, sign);
    xmlNode* ref = xmlSecTmplSignatureAddReference(sign, xmlSecTransformSha256Id, nullptr, X(""), nullptr);
    xmlNode* propsRef = xmlSecTmplSignatureAddReference(sign, xmlSecTransformSha256Id, nullptr,
                                                        X("#" + propsId), X(SignedPropertiesType));
    xmlNode* keyInfo = xmlSecTmplSignatureEnsureKeyInfo(sign, nullptr);
    xmlNode* x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
    xmlNode* object = xmlSecTmplSignatureAddObject(sign, nullptr, nullptr, nullptr);
    if (!ref || !propsRef || !x509 || !xmlSecTmplX509DataAddCertificate(x509) || !object ||
        !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId)) {
        error = "błąd podpisu: szablon podpisu";
        return false;
    }

    // The signed XAdES properties inside the signature's Object.
    xmlNs* ds = xmlSearchNsByHref(doc.get(), sign, xmlSecDSigNs);
    xmlNode* qp = xmlNewChild(object, nullptr, X("QualifyingProperties"), nullptr);
    xmlNs* xa = xmlNewNs(qp, X(XadesNs), X("xades"));
    xmlSetNs(qp, xa);
    xmlNewProp(qp, X("Target"), X("#" + sigId));
    xmlNode* sp = xmlNewChild(qp, xa, X("SignedProperties"), nullptr);
    xmlAttr* idAttr = xmlNewProp(sp, X("Id"), X(propsId));
    xmlAddID(nullptr, doc.get(), X(propsId), idAttr);
    xmlNode* ssp = xmlNewChild(sp, xa, X("SignedSignatureProperties"), nullptr);
    xmlNewTextChild(ssp, xa, X("SigningTime"), X(utcText(signingTime)));
    xmlNode* certNode = xmlNewChild(xmlNewChild(ssp, xa, X("SigningCertificate"), nullptr), xa, X("Cert"), nullptr);
    xmlNode* digest = xmlNewChild(certNode, xa, X("CertDigest"), nullptr);
    xmlNewProp(xmlNewChild(digest, ds, X("DigestMethod"), nullptr), X("Algorithm"), xmlSecHrefSha256);
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int mdLen = 0;
    X509_digest(cert, EVP_sha256(), md, &mdLen);
    xmlNewTextChild(digest, ds, X("DigestValue"), X(base64Of(md, mdLen)));
    xmlNode* issuerSerial = xmlNewChild(certNode, xa, X("IssuerSerial"), nullptr);
    xmlNewTextChild(issuerSerial, ds, X("X509IssuerName"), X(distinguishedName(X509_get_issuer_name(cert))));
    xmlNewTextChild(issuerSerial, ds, X("X509SerialNumber"), X(serialText(cert)));

    // The key: its own reference for xmlsec, with the certificate for X509Data.
    EVP_PKEY_up_ref(key);
    xmlSecKeyDataPtr data = xmlSecOpenSSLEvpKeyAdopt(key);
    if (!data) {
        EVP_PKEY_free(key);
        error = "błąd podpisu: klucz";
        return false;
    }
    xmlSecKeyPtr secKey = xmlSecKeyCreate();
    if (!secKey || xmlSecKeySetValue(secKey, data) < 0) {
        if (secKey) xmlSecKeyDestroy(secKey);
        xmlSecKeyDataDestroy(data);
        error = "błąd podpisu: klucz";
        return false;
    }
    unsigned char* der = nullptr;
    int derLen = i2d_X509(cert, &der);
    const bool certOk = derLen > 0 && xmlSecOpenSSLAppKeyCertLoadMemory(secKey, der, static_cast<xmlSecSize>(derLen),
                                                                       xmlSecKeyDataFormatDer) >= 0;
    OPENSSL_free(der);
    if (!certOk) {
        xmlSecKeyDestroy(secKey);
        error = "błąd podpisu: certyfikat";
        return false;
    }
    std::unique_ptr<xmlSecDSigCtx, CtxFree> ctx(xmlSecDSigCtxCreate(nullptr));
    if (!ctx) {
        xmlSecKeyDestroy(secKey);
        error = "błąd podpisu: kontekst";
        return false;
    }
    ctx->signKey = secKey;   // owned by the context from here
    if (xmlSecDSigCtxSign(ctx.get(), sign) < 0) {
        error = "błąd podpisu: podpisanie dokumentu nie powiodło się";
        return false;
    }
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc.get(), &mem, &size, "UTF-8");
    if (!mem) {
        error = "błąd podpisu: zapis dokumentu";
        return false;
    }
    out.assign(reinterpret_cast<const char*>(mem), size_t(size));
    xmlFree(mem);
    return true;
}

}  // namespace host::com::edekl
