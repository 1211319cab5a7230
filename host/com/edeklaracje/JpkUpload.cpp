// UploadFiles: a JPK file to the JPK gateway. The file is zipped into the working folder, the ZIP
// encrypted with AES-256-CBC under a fresh key and IV, the key encrypted with the gateway's RSA
// public key; InitUpload announces the file (form code, sizes, SHA-256 of the file, MD5 of the
// encrypted part), the part is PUT where the gateway says, FinishUpload closes the upload, all
// through the host's HTTP client (host/com/http.h). Files are streamed, never held whole. The AES key lives in memory only and is wiped after use.
//
// Settings (key Software\HYK\ZIDAR\eDeklaracje): AdresBramkiJPK, AdresBramkiJPKTestowej (no
// defaults), KluczBramkiJPK, KluczBramkiJPKTestowej (PEM files of the gateways' public keys).
// The reply is the reference number, or "ERROR: <step>: <why>".
#include <libxml/xmlreader.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "host/com/edeklaracje/Component.h"
#include "host/com/edeklaracje/GatewayClient.h"
#include "host/com/http.h"
#include "host/svc/config.h"

namespace host::com::edekl {

namespace {

namespace fs = std::filesystem;

std::string uploadSetting(const char* name) { return GETFROMREGISTRY(HKEY_CURRENT_USER, SettingsKey, name); }

std::string base64(const unsigned char* d, std::size_t n) {
    std::string out(4 * ((n + 2) / 3), '\0');
    const int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), d, int(n));
    out.resize(std::size_t(len));
    return out;
}

// The root's KodFormularza: its text and attributes kodSystemowy and wersjaSchemy (read up to it).
struct Kod {
    std::string kod, kodSystemowy, wersjaSchemy;
};
bool kodFormularza(const std::string& path, Kod& k) {
    std::unique_ptr<xmlTextReader, void (*)(xmlTextReaderPtr)> r(
        xmlReaderForFile(path.c_str(), nullptr, XML_PARSE_NONET), xmlFreeTextReader);
    if (!r) return false;
    while (xmlTextReaderRead(r.get()) == 1) {
        if (xmlTextReaderNodeType(r.get()) != XML_READER_TYPE_ELEMENT) continue;
        const xmlChar* name = xmlTextReaderConstLocalName(r.get());
        if (!name || std::string(reinterpret_cast<const char*>(name)) != "KodFormularza") continue;
        auto attr = [&](const char* a) {
            xmlChar* v = xmlTextReaderGetAttribute(r.get(), BAD_CAST a);
            std::string s = v ? reinterpret_cast<const char*>(v) : "";
            xmlFree(v);
            return s;
        };
        k.kodSystemowy = attr("kodSystemowy");
        k.wersjaSchemy = attr("wersjaSchemy");
        xmlChar* t = xmlTextReaderReadString(r.get());
        k.kod = t ? reinterpret_cast<const char*>(t) : "";
        xmlFree(t);
        return true;
    }
    return false;
}

// Streams a file through a digest; false when it cannot be read.
bool skrot(const fs::path& p, const EVP_MD* md, std::string& b64) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> c(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(c.get(), md, nullptr);
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) EVP_DigestUpdate(c.get(), buf, std::size_t(in.gcount()));
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    EVP_DigestFinal_ex(c.get(), d, &n);
    b64 = base64(d, n);
    return true;
}

// Encrypts `src` into `dst` with AES-256-CBC (PKCS#7 padding).
bool szyfruj(const fs::path& src, const fs::path& dst, const unsigned char* key, const unsigned char* iv) {
    std::ifstream in(src, std::ios::binary);
    std::ofstream out(dst, std::ios::binary | std::ios::trunc);
    if (!in || !out) return false;
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> c(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (EVP_EncryptInit_ex(c.get(), EVP_aes_256_cbc(), nullptr, key, iv) != 1) return false;
    char buf[65536];
    unsigned char enc[65536 + 32];
    int n = 0;
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        if (EVP_EncryptUpdate(c.get(), enc, &n, reinterpret_cast<unsigned char*>(buf), int(in.gcount())) != 1) return false;
        out.write(reinterpret_cast<char*>(enc), n);
    }
    if (EVP_EncryptFinal_ex(c.get(), enc, &n) != 1) return false;
    out.write(reinterpret_cast<char*>(enc), n);
    return bool(out.flush());
}

// The key under the gateway's RSA public key (PKCS#1 v1.5), base64.
bool kluczRSA(const std::string& pem, const unsigned char* key, std::size_t n, std::string& b64, std::string& why) {
    FILE* f = std::fopen(pem.c_str(), "rb");
    if (!f) {
        why = "nie można odczytać klucza publicznego bramki: " + pem;
        return false;
    }
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> pk(PEM_read_PUBKEY(f, nullptr, nullptr, nullptr), EVP_PKEY_free);
    std::fclose(f);
    if (!pk) {
        why = "niepoprawny klucz publiczny bramki: " + pem;
        return false;
    }
    std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> c(EVP_PKEY_CTX_new(pk.get(), nullptr), EVP_PKEY_CTX_free);
    std::size_t len = 0;
    if (!c || EVP_PKEY_encrypt_init(c.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(c.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_encrypt(c.get(), nullptr, &len, key, n) != 1) {
        why = "nie można zaszyfrować klucza";
        return false;
    }
    std::string out(len, '\0');
    if (EVP_PKEY_encrypt(c.get(), reinterpret_cast<unsigned char*>(out.data()), &len, key, n) != 1) {
        why = "nie można zaszyfrować klucza";
        return false;
    }
    b64 = base64(reinterpret_cast<const unsigned char*>(out.data()), len);
    return true;
}

std::string xmlText(const std::string& s) {
    std::string o;
    for (char c : s) {
        switch (c) {
            case '&': o += "&amp;"; break;
            case '<': o += "&lt;"; break;
            case '>': o += "&gt;"; break;
            case '"': o += "&quot;"; break;
            default: o += c;
        }
    }
    return o;
}

// A string value of the reply's JSON object by its key ("" when absent).
std::string jsonText(const std::string& json, const std::string& key) {
    const std::string k = "\"" + key + "\"";
    auto p = json.find(k);
    if (p == std::string::npos) return {};
    p = json.find(':', p + k.size());
    if (p == std::string::npos) return {};
    p = json.find('"', p);
    if (p == std::string::npos) return {};
    std::string out;
    for (++p; p < json.size() && json[p] != '"'; ++p) {
        if (json[p] == '\\' && p + 1 < json.size()) ++p;
        out += json[p];
    }
    return out;
}

// The shared HTTP client's answer as a step's failure: "" when a 2xx answer came.
std::string niepowodzenie(const HttpWynik& a) {
    if (!a.dotarla()) return a.blad;
    if (a.status < 200 || a.status > 299) return "HTTP " + std::to_string(a.status);
    return {};
}

}  // namespace

std::string privateFolder(const std::string& path) {
    if (path.empty()) return "brak folderu roboczego";
    std::error_code ec;
    const fs::path p(path);
    if (p.has_parent_path() && p.parent_path() != p) fs::create_directories(p.parent_path(), ec);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return "nie można utworzyć folderu " + path + ": " + std::strerror(errno);
    // What is there now, the name itself (a link is not followed), is checked before anything
    // goes into it.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "nie można odczytać folderu " + path + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "pod nazwą folderu roboczego " + path + " jest coś innego niż folder";
    if (st.st_uid != ::geteuid()) return "folder roboczy " + path + " należy do innego użytkownika";
    if ((st.st_mode & 07777) != 0700 && ::chmod(path.c_str(), 0700) != 0)
        return "nie można zastrzec folderu " + path + ": " + std::strerror(errno);
    return {};
}

std::string EDeklaracjeComponent::uploadFiles(bool testGateway, const std::string& workFolder,
                                              const std::string& filePath, bool onDemand) {
    auto blad = [](const std::string& krok, const std::string& why) { return "ERROR: " + krok + ": " + why; };
    std::string adres = uploadSetting(testGateway ? "AdresBramkiJPKTestowej" : "AdresBramkiJPK");
    if (adres.empty()) return "ERROR: brak adresu bramki JPK";
    if (auto why = checkAddress(adres); !why.empty()) return blad("adres", why);
    while (!adres.empty() && adres.back() == '/') adres.pop_back();
    const std::string pem = uploadSetting(testGateway ? "KluczBramkiJPKTestowej" : "KluczBramkiJPK");

    const fs::path plik(filePath);
    std::error_code ec;
    if (!fs::is_regular_file(plik, ec)) return blad("plik", "nie znaleziono pliku " + filePath);
    Kod kod;
    if (!kodFormularza(filePath, kod) || kod.kod.empty()) return blad("plik", "brak KodFormularza w pliku " + filePath);
    const fs::path folder(workFolder.empty() ? plik.parent_path() / ("TEMP_" + plik.stem().string()) : fs::path(workFolder));
    if (auto why = privateFolder(folder.string()); !why.empty()) return blad("folder", why);
    const std::string nazwaZip = plik.stem().string() + ".zip";
    const fs::path zipPath = folder / nazwaZip, czesc = folder / (nazwaZip + ".aes");
    // The ZIP and its encrypted part go on every way out.
    struct Sprzatanie {
        const fs::path &zip, &czesc;
        ~Sprzatanie() {
            std::error_code e;
            fs::remove(czesc, e);
            fs::remove(zip, e);
        }
    } sprzatanie{zipPath, czesc};

    // 1. ZIP (libzip reads the file when the archive is closed).
    {
        int err = 0;
        zip_t* z = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        if (!z) return blad("zip", "nie można utworzyć " + zipPath.string());
        zip_source_t* s = zip_source_file(z, filePath.c_str(), 0, -1);
        if (!s || zip_file_add(z, plik.filename().c_str(), s, ZIP_FL_ENC_UTF_8) < 0) {
            if (s) zip_source_free(s);
            zip_discard(z);
            return blad("zip", "nie można dodać pliku");
        }
        if (zip_close(z) != 0) {
            const std::string why = zip_strerror(z);
            zip_discard(z);
            return blad("zip", why);
        }
    }
    // 2.-4. The encrypted part, the key under RSA, the digests.
    unsigned char key[32], iv[16];
    if (RAND_bytes(key, sizeof key) != 1 || RAND_bytes(iv, sizeof iv) != 1) return blad("klucz", "brak losowości");
    const bool zaszyfrowany = szyfruj(zipPath, czesc, key, iv);
    std::string kluczB64, why;
    const bool kluczOk = zaszyfrowany && kluczRSA(pem, key, sizeof key, kluczB64, why);
    OPENSSL_cleanse(key, sizeof key);
    if (!zaszyfrowany) return blad("szyfrowanie", "nie można zaszyfrować " + zipPath.string());
    if (!kluczOk) return blad("klucz", why);
    std::string sha, md5;
    if (!skrot(plik, EVP_sha256(), sha) || !skrot(czesc, EVP_md5(), md5)) return blad("skrót", "nie można odczytać pliku");
    const auto rozmiar = fs::file_size(plik, ec), rozmiarCzesci = fs::file_size(czesc, ec);

    // 5. InitUpload.
    const std::string init =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<InitUpload xmlns=\"http://e-dokumenty.mf.gov.pl\">\n"
        "  <DocumentType>JPK</DocumentType>\n  <Version>01.02.01.20160617</Version>\n"
        "  <EncryptionKey algorithm=\"RSA\" mode=\"ECB\" padding=\"PKCS#1\" encoding=\"Base64\">" + kluczB64 +
        "</EncryptionKey>\n  <DocumentList>\n    <Document>\n"
        "      <FormCode systemCode=\"" + xmlText(kod.kodSystemowy) + "\" schemaVersion=\"" + xmlText(kod.wersjaSchemy) +
        "\">" + xmlText(kod.kod) + "</FormCode>\n"
        "      <FileName>" + xmlText(plik.filename().string()) + "</FileName>\n"
        "      <ContentLength>" + std::to_string(rozmiar) + "</ContentLength>\n"
        "      <HashValue algorithm=\"SHA-256\" encoding=\"Base64\">" + sha + "</HashValue>\n"
        "      <FileSignatureList filesNumber=\"1\">\n"
        "        <Packaging><SplitZip type=\"split\" mode=\"zip\"/></Packaging>\n"
        "        <Encryption><AES size=\"256\" block=\"16\" mode=\"CBC\" padding=\"PKCS#7\">"
        "<IV bytes=\"16\" encoding=\"Base64\">" + base64(iv, sizeof iv) + "</IV></AES></Encryption>\n"
        "        <FileSignature><OrdinalNumber>1</OrdinalNumber><FileName>" + xmlText(czesc.filename().string()) +
        "</FileName><ContentLength>" + std::to_string(rozmiarCzesci) + "</ContentLength>"
        "<HashValue algorithm=\"MD5\" encoding=\"Base64\">" + md5 + "</HashValue></FileSignature>\n"
        "      </FileSignatureList>\n    </Document>\n  </DocumentList>\n"
        "  <OnDemand>" + std::string(onDemand ? "true" : "false") + "</OnDemand>\n"
        "</InitUpload>\n";
    const long limit = 30000;
    HttpWynik o = wyslijHttp(adres + "/InitUploadSigned", &init, "application/xml", limit);
    if (auto why = niepowodzenie(o); !why.empty()) return blad("InitUpload", why);
    const std::string ref = jsonText(o.body, "ReferenceNumber"), url = jsonText(o.body, "Url"),
                      blob = jsonText(o.body, "BlobName");
    if (ref.empty() || url.empty()) return blad("InitUpload", "niepełna odpowiedź bramki");
    // The part may go only where the gateway itself is reached, under the same rules.
    if (auto w = checkAddress(url); !w.empty()) return blad("PUT", w);
    // 6. The part.
    o = wyslijPlikHttp(url, czesc.string(), "application/octet-stream", limit);
    if (auto why = niepowodzenie(o); !why.empty()) return blad("PUT", why);
    // 7. FinishUpload.
    const std::string fin = "{\"ReferenceNumber\":\"" + ref + "\",\"AzureBlobNameList\":[\"" + blob + "\"]}";
    o = wyslijHttp(adres + "/FinishUpload", &fin, "application/json", limit);
    if (auto why = niepowodzenie(o); !why.empty()) return blad("FinishUpload", why);
    return ref;
}

}  // namespace host::com::edekl
