#include "host/com/edeklaracje/LocalPki.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <filesystem>

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "host/com/edeklaracje/CertificateStore.h"
#include "host/rt/textfile.h"

namespace host::com::edekl {

namespace {

EVP_PKEY* newKey(bool ec) {
    return ec ? EVP_EC_gen("P-256") : EVP_RSA_gen(2048);
}

// Written as the host's text file writes (a private temporary file beside the name, put in place
// whole): programs that make the same folder at once (tests in parallel) never read half a file.
// Keys are made readable by their owner only.
void writeAtomically(const std::string& path, const std::string& text, mode_t mode) {
    ZapiszPlik(path, text, mode);
}

std::string pem(const std::function<void(BIO*)>& write) {
    BIO* b = BIO_new(BIO_s_mem());
    write(b);
    char* data = nullptr;
    long n = BIO_get_mem_data(b, &data);
    std::string s = n > 0 ? std::string(data, size_t(n)) : std::string();
    BIO_free(b);
    return s;
}

void writePem(const std::string& path, X509* cert) {
    writeAtomically(path, pem([&](BIO* b) { PEM_write_bio_X509(b, cert); }), 0644);
}
void writeKey(const std::string& path, EVP_PKEY* key) {
    writeAtomically(path, pem([&](BIO* b) { PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr); }),
                    0600);
}

X509* makeCert(EVP_PKEY* key, const std::string& cn, const std::string& org, X509* issuer, EVP_PKEY* issuerKey,
               long fromDays, long toDays, long serial, bool ca) {
    X509* x = X509_new();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
    X509_gmtime_adj(X509_getm_notBefore(x), fromDays * 86400L);
    X509_gmtime_adj(X509_getm_notAfter(x), toDays * 86400L);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "C", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("PL"), -1, -1, 0);
    if (!org.empty())
        X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(org.c_str()), -1,
                                   -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer ? issuer : x, x, nullptr, nullptr, 0);
    if (X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, NID_basic_constraints,
                                                ca ? "critical,CA:TRUE" : "CA:FALSE")) {
        X509_add_ext(x, e, -1);
        X509_EXTENSION_free(e);
    }
    if (ca)
        if (X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, NID_key_usage, "critical,keyCertSign,cRLSign")) {
            X509_add_ext(x, e, -1);
            X509_EXTENSION_free(e);
        }
    X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256());
    return x;
}

}  // namespace

LocalPki::LocalPki(std::string folder, std::string caName) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    const std::string keyFile = folder_ + "/ca.key";
    if (FILE* c = std::fopen(caFile().c_str(), "rb")) {
        caCert_ = PEM_read_X509(c, nullptr, nullptr, nullptr);
        std::fclose(c);
        if (FILE* k = std::fopen(keyFile.c_str(), "rb")) {
            caKey_ = PEM_read_PrivateKey(k, nullptr, nullptr, nullptr);
            std::fclose(k);
        }
        if (caCert_ && caKey_) return;
        X509_free(static_cast<X509*>(caCert_));
        EVP_PKEY_free(static_cast<EVP_PKEY*>(caKey_));
    }
    EVP_PKEY* key = newKey(false);
    X509* cert = makeCert(key, caName, "", nullptr, nullptr, -1, 3650, 1, true);
    writePem(caFile(), cert);
    writeKey(keyFile, key);
    caCert_ = cert;
    caKey_ = key;
}

LocalPki::~LocalPki() {
    X509_free(static_cast<X509*>(caCert_));
    EVP_PKEY_free(static_cast<EVP_PKEY*>(caKey_));
}

std::string LocalPki::issue(const std::string& store, const std::string& name, const std::string& subjectCn,
                           long fromDays, long toDays, bool ec, const std::string& organisation) {
    static long serial = 1000;
    std::filesystem::create_directories(store);
    EVP_PKEY* key = newKey(ec);
    X509* cert = makeCert(key, subjectCn, organisation, static_cast<X509*>(caCert_), static_cast<EVP_PKEY*>(caKey_),
                          fromDays, toDays, ++serial, false);
    writePem(store + "/" + name + ".crt", cert);
    writeKey(store + "/" + name + ".key", key);
    std::string id = fingerprint(cert);
    X509_free(cert);
    EVP_PKEY_free(key);
    return id;
}

std::string gatewayProgram() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / "hyk-gateway").string();
}

GatewayProcess::GatewayProcess(std::vector<std::string> args) {
    int out[2];
    if (::pipe(out) != 0) return;
    const std::string program = gatewayProgram();
    args.insert(args.begin(), {program, "--listen", "127.0.0.1:0"});
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string line;
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(out[0]);
    if (line.rfind("http://", 0) == 0) address_ = line;
}

GatewayProcess::~GatewayProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
}

}  // namespace host::com::edekl
