#include "tools/gateway/verify.h"

#include <cstring>
#include <memory>

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/pem.h>
#include <openssl/x509_vfy.h>
#include <xmlsec/buffer.h>
#include <xmlsec/crypto.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

namespace gateway {

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct CtxFree {
    void operator()(xmlSecDSigCtx* c) const { xmlSecDSigCtxDestroy(c); }
};
struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};

bool initOnce() {
    static bool ok = [] {
        xmlInitParser();
        if (xmlSecInit() < 0) return false;
        xmlSecBufferSetDefaultAllocMode(xmlSecAllocModeDouble, 1024);   // no quadratic growth
        return xmlSecCheckVersion() == 1 && xmlSecCryptoAppInit(nullptr) >= 0 &&
               xmlSecCryptoInit() >= 0;
    }();
    return ok;
}

std::string content(xmlNode* n) {
    if (!n) return {};
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    xmlFree(c);
    return s;
}

// The first element of that local name below `from` (depth first), in any namespace.
xmlNode* findLocal(xmlNode* from, const char* name) {
    for (xmlNode* n = from ? from->children : nullptr; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (!std::strcmp(reinterpret_cast<const char*>(n->name), name)) return n;
        if (xmlNode* f = findLocal(n, name)) return f;
    }
    return nullptr;
}

std::string base64(const unsigned char* d, size_t n) {
    std::string out(4 * ((n + 2) / 3) + 1, '\0');
    out.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), d, int(n))));
    return out;
}

std::string decodeBase64(std::string text) {
    std::string clean;
    for (char c : text)
        if (!isspace(static_cast<unsigned char>(c))) clean += c;
    std::string out(clean.size(), '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(clean.data()), int(clean.size()));
    if (n < 0) return {};
    size_t pad = 0;
    if (!clean.empty() && clean.back() == '=') ++pad;
    if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++pad;
    out.resize(size_t(n) - pad);
    return out;
}

}  // namespace

Verifier::Verifier() : store_(X509_STORE_new()) {}
Verifier::~Verifier() { X509_STORE_free(store_); }

bool Verifier::trust(const std::string& pemFile) {
    FILE* f = std::fopen(pemFile.c_str(), "rb");
    if (!f) return false;
    X509* x = PEM_read_X509(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    if (!x) return false;
    X509_STORE_add_cert(store_, x);
    X509_free(x);
    any_ = true;
    return true;
}

std::string base64Sha256(const std::string& bytes) {
    unsigned char md[32];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), md);
    return base64(md, sizeof md);
}

Verdict Verifier::verify(const std::string& document) const {
    Verdict v;
    if (!initOnce()) return v;
    std::unique_ptr<xmlDoc, DocFree> doc(
        xmlReadMemory(document.data(), int(document.size()), "dokument.xml", nullptr, XML_PARSE_NONET));
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root) return v;

    // What the receipt reports of the document.
    xmlChar* c14n = nullptr;
    int len = xmlC14NDocDumpMemory(doc.get(), nullptr, XML_C14N_1_0, nullptr, 0, &c14n);
    if (len >= 0) v.canonicalDigest = base64Sha256(std::string(reinterpret_cast<const char*>(c14n), size_t(len)));
    xmlFree(c14n);
    v.rootNamespace = root->ns && root->ns->href ? reinterpret_cast<const char*>(root->ns->href) : "";
    v.nip1 = content(findLocal(findLocal(root, "Podmiot1"), "NIP"));
    xmlNode* naglowek = findLocal(root, "Naglowek");
    v.kodUrzedu = content(findLocal(naglowek, "KodUrzedu"));
    v.kodFormularza = content(findLocal(naglowek, "KodFormularza"));
    v.signingTime = content(findLocal(root, "SigningTime"));

    v.status = 401;
    v.description = "Weryfikacja podpisu negatywna";
    xmlNode* sign = xmlSecFindNode(root, xmlSecNodeSignature, xmlSecDSigNs);
    if (!sign) return v;
    const xmlChar* ids[] = {X("Id"), nullptr};
    xmlSecAddIDs(doc.get(), root, ids);
    const std::string der = decodeBase64(content(findLocal(sign, "X509Certificate")));
    if (der.empty()) return v;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
    std::unique_ptr<X509, X509Free> cert(d2i_X509(nullptr, &p, long(der.size())));
    if (!cert) return v;
    // The signature is checked with the key of the certificate it carries; whether that
    // certificate is trusted is a separate verdict (403).
    std::unique_ptr<xmlSecDSigCtx, CtxFree> ctx(xmlSecDSigCtxCreate(nullptr));
    if (!ctx) return v;
    ctx->signKey = xmlSecOpenSSLAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(der.data()),
                                                 static_cast<xmlSecSize>(der.size()), xmlSecKeyDataFormatCertDer, nullptr,
                                                 nullptr, nullptr);
    if (!ctx->signKey) return v;
    if (xmlSecDSigCtxVerify(ctx.get(), sign) < 0 || ctx->status != xmlSecDSigStatusSucceeded) return v;
    // The signature must cover the whole document, not only its own properties.
    bool wholeDocument = false;
    for (xmlSecSize i = 0; i < xmlSecPtrListGetSize(&ctx->signedInfoReferences); ++i) {
        auto* r = static_cast<xmlSecDSigReferenceCtxPtr>(xmlSecPtrListGetItem(&ctx->signedInfoReferences, i));
        if (r && r->uri && !*r->uri && r->status == xmlSecDSigStatusSucceeded) wholeDocument = true;
    }
    if (!wholeDocument) return v;

    if (any_) {
        X509_STORE_CTX* sctx = X509_STORE_CTX_new();
        X509_STORE_CTX_init(sctx, store_, cert.get(), nullptr);
        const bool trusted = X509_verify_cert(sctx) == 1;
        X509_STORE_CTX_free(sctx);
        if (!trusted) {
            v.status = 403;
            v.description = "Certyfikat niezaufany";
            return v;
        }
    }
    v.status = 200;
    v.description = "Dokument przyjęty";
    return v;
}

std::string receiptText(const std::string& ref, const std::string& received, const Verdict& v, std::time_t when) {
    std::tm tm{};
    gmtime_r(&when, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &tm);
    auto line = [](const char* name, const std::string& value) {
        std::string v;
        for (char c : value) v += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
        return std::string("<") + name + ">" + v + "</" + name + ">";
    };
    std::vector<std::string> lines = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        "<Potwierdzenie>",
        line("NazwaPodmiotuPrzyjmujacego", "Bramka testowa"),
        line("NumerReferencyjny", ref),
        line("SkrotDokumentu", base64Sha256(received)),
        line("SkrotZlozonejStruktury", v.canonicalDigest),
        line("NazwaStrukturyLogicznej", v.rootNamespace + "schemat.xsd"),
        line("DataWplyniecia", stamp),
        line("StempelCzasu", stamp),
        line("NIP1", v.nip1),
        line("KodUrzedu", v.kodUrzedu),
        line("KodFormularza", v.kodFormularza),
        line("Przyjeto", "tak"),
        line("SigningTime", v.signingTime),
        "</Potwierdzenie>",
    };
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\r\n" : "") + lines[i];
    return out;
}

}  // namespace gateway
