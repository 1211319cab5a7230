// hyk-gateway: the local stand-in of the tax authority's e-declaration gateway, for tests, the
// demo and reviewers. It takes signed declaration documents, checks their signature (and, with
// --trust, the signer's certificate), and answers status queries and official receipts in the
// shapes the e-declaration component reads. Never part of the module or the host library.
//
//   hyk-gateway --listen ADDR:PORT [--trust CA.pem]... [--store DIR] [--delay N] [--slow MS]
//               [--bad-answer KIND] [--nip NIP] [--ocr RESULT.xml] [--jpk KEY.pem [--jpk-refuse STEP]]
//
// --jpk also serves the JPK gateway (host/test/standin/JpkGateway.h: InitUploadSigned, the PUT of
// the part, FinishUpload) with a key pair of its own, its public key written to KEY.pem for the
// client's setting. A JPK delivered whole is accepted: the status query of its reference answers
// 200 with its receipt (of the JPK's NIP and KodFormularza), kept in --store as REF.upo.xml beside
// the file as received (REF.jpk.xml). --jpk-refuse makes the step InitUpload, PUT or FinishUpload
// refuse every sending with HTTP 400.
//
// --ocr also serves the OCR service (/ocr/zgoda: the terms accepted; /ocr/rozpoznaj: every scan
// read as the result file RESULT.xml).
//
// --bad-answer makes every answer a broken one with HTTP 200, for the client's checks: html (a
// proxy's page), empty, pipes ("|||"), long-ref (a reference of 100,000 characters), nul (an
// answer of the right shape with a NUL byte inside), huge (64 MiB with its length announced),
// endless (a chunked body that never ends); and, to receipt and status queries, answers of the
// right shape that are no receipt: no-receipt ("200||"), bad-xml (status 200 with a receipt that
// is not well-formed), junk ("200|x|junk"), server-error ("500|Blad|"), empty-receipt (status 200
// with an empty "<Potwierdzenie/>"), other-nip (a whole receipt of the queried reference, of the
// taxpayer 1111111111); a sending then gets the same body. Whole receipts of the taxpayer --nip (default 1111111111) that
// are not the queried sending's, or say it was not taken: other-ref (of the reference ffff...f),
// other-form (of the queried reference, form code VAT-UE), not-taken (Przyjeto "nie"); and
// receipts of the taxpayer 1111111111 that hold --nip elsewhere: nip-comment (in a comment),
// nip-cdata (in a CDATA block), nip-nested (in a nested element), nip-twice (in a second NIP1).
// same-ref is the queried sending's own receipt of --nip (VAT-7, Przyjeto "tak"); long-receipt is
// that receipt made longer than 10,240 characters by a comment before its end.
//
// The first stdout line is the address it serves ("http://127.0.0.1:PORT"); it serves until
// SIGTERM.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "host/test/standin/JpkGateway.h"
#include "tools/gateway/verify.h"

namespace {

struct Document {
    gateway::Verdict verdict;
    std::string receipt;      // the receipt text of a document taken (200)
    int waiting = 0;          // requests still answered "in progress"
    bool jpk = false;         // a JPK sending: its status query carries the receipt
};

struct Options {
    std::string host = "127.0.0.1";
    int port = 0;
    std::vector<std::string> trust;
    std::string store;
    int delay = 0;
    int slowMs = 0;
    std::string bad;
    std::string nip = "1111111111";
    std::string ocr;   // --ocr: the result XML the OCR service answers with
    std::string jpk, jpkRefuse;   // --jpk: where the JPK gateway's public key goes; --jpk-refuse: the refusing step
};

const char* const BadKinds[] = {"html",       "empty",  "pipes", "long-ref",    "nul", "huge", "endless",
                                "no-receipt", "bad-xml", "junk", "server-error", "empty-receipt", "other-nip"};
// The kinds whose answer is a whole receipt of the --nip taxpayer's (receiptOfKind).
const char* const ReceiptKinds[] = {"other-ref", "other-form", "not-taken", "nip-comment",
                                    "nip-cdata", "nip-nested", "nip-twice", "same-ref", "long-receipt"};

bool oneOf(const auto& kinds, const std::string& kind) {
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// A whole receipt of a kind that is a receipt (other-ref ... same-ref) to a query of `queried`.
std::string receiptOfKind(const std::string& kind, const std::string& queried, const std::string& nip) {
    const bool hidden = kind.rfind("nip-", 0) == 0;
    gateway::Verdict v;
    v.status = 200, v.description = "Dokument przyjęty", v.nip1 = hidden ? "1111111111" : nip;
    v.kodFormularza = kind == "other-form" ? "VAT-UE" : "VAT-7";
    v.kodUrzedu = "1471", v.canonicalDigest = gateway::base64Sha256("obcy"), v.signingTime = "2026-01-01T00:00:00Z";
    std::string r = gateway::receiptText(kind == "other-ref" ? std::string(32, 'f') : queried, "obcy", v, std::time(nullptr));
    auto replace = [&r](const std::string& from, const std::string& to) {
        if (auto p = r.find(from); p != std::string::npos) r.replace(p, from.size(), to);
    };
    const std::string nipLine = "<NIP1>" + nip + "</NIP1>";
    if (kind == "not-taken") replace("<Przyjeto>tak</Przyjeto>", "<Przyjeto>nie</Przyjeto>");
    else if (kind == "nip-comment") replace("</Potwierdzenie>", "<!--\r\n" + nipLine + "\r\n-->\r\n</Potwierdzenie>");
    else if (kind == "nip-cdata") replace("</Potwierdzenie>", "<Blad><![CDATA[\r\n" + nipLine + "\r\n]]></Blad>\r\n</Potwierdzenie>");
    else if (kind == "nip-nested") replace("</Potwierdzenie>", "<Dodatek>\r\n" + nipLine + "\r\n</Dodatek>\r\n</Potwierdzenie>");
    else if (kind == "nip-twice") replace("</Potwierdzenie>", nipLine + "\r\n</Potwierdzenie>");
    else if (kind == "long-receipt") replace("</Potwierdzenie>", "<!-- " + std::string(12000, 'x') + " -->\r\n</Potwierdzenie>");
    return "200|Dokument przyjęty|" + r;
}

// The broken answer of a kind, to a sending (true) or to a receipt or status query.
void badAnswer(httplib::Response& res, const Options& o, bool sending, const std::string& queried = "") {
    const std::string& kind = o.bad;
    res.status = 200;
    const std::string ref = "0123456789abcdef0123456789abcdef";
    std::string body;
    if (kind == "html") body = "<html><head><title>Bramka</title></head><body>Przerwa techniczna</body></html>";
    else if (kind == "pipes") body = "|||";
    else if (kind == "long-ref") body = std::string(100000, 'a') + "|301|Dokument w trakcie przetwarzania";
    else if (kind == "nul")
        body = sending ? ref + "|301|Dokument w trakcie" + std::string(1, '\0') + "przetwarzania"
                       : "200|Dokument przyjęty|<Potwierdzenie>" + std::string(1, '\0') + "</Potwierdzenie>";
    else if (kind == "no-receipt") body = "200||";
    else if (kind == "bad-xml") body = "200|Dokument przyjęty|<Potwierdzenie><x>&bad;</Potwierdzenie";
    else if (kind == "junk") body = "200|x|junk";
    else if (kind == "server-error") body = "500|Blad|";
    else if (kind == "empty-receipt") body = "200|Dokument przyjęty|<Potwierdzenie/>";
    else if (kind == "other-nip") {
        gateway::Verdict v;
        v.status = 200, v.description = "Dokument przyjęty", v.nip1 = "1111111111", v.kodFormularza = "VAT-UE";
        v.kodUrzedu = "1471", v.canonicalDigest = gateway::base64Sha256("obcy"), v.signingTime = "2026-01-01T00:00:00Z";
        body = "200|Dokument przyjęty|" + gateway::receiptText(sending ? ref : queried, "obcy", v, std::time(nullptr));
    } else if (oneOf(ReceiptKinds, kind)) {
        body = receiptOfKind(kind, sending ? ref : queried, o.nip);
    }
    if (kind == "huge" || kind == "endless") {
        static const std::string chunk(64 * 1024, 'x');
        auto provide = [](size_t, httplib::DataSink& sink) { return sink.write(chunk.data(), chunk.size()); };
        if (kind == "huge")
            res.set_content_provider(size_t(64) << 20, "text/plain",
                                     [](size_t, size_t length, httplib::DataSink& sink) {
                                         return sink.write(chunk.data(), std::min(length, chunk.size()));
                                     });
        else
            res.set_chunked_content_provider("text/plain", provide);
        return;
    }
    res.set_content(body, "text/plain; charset=UTF-8");
}

std::string randomRef() {
    unsigned char r[16];
    std::FILE* f = std::fopen("/dev/urandom", "rb");
    if (!f || std::fread(r, 1, sizeof r, f) != sizeof r) std::abort();
    std::fclose(f);
    static const char hex[] = "0123456789abcdef";
    std::string s;
    for (unsigned char c : r) {
        s += hex[c >> 4];
        s += hex[c & 15];
    }
    return s;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream o(path, std::ios::binary);
    o << text;
}

int usage() {
    std::cerr << "usage: hyk-gateway --listen ADDR:PORT [--trust CA.pem]... [--store DIR] [--delay N] [--slow MS] "
                 "[--bad-answer html|empty|pipes|long-ref|nul|huge|endless|no-receipt|bad-xml|junk|server-error|"
                 "empty-receipt|other-nip|other-ref|other-form|not-taken|nip-comment|nip-cdata|nip-nested|nip-twice|"
                 "same-ref|long-receipt] [--nip NIP] [--ocr RESULT.xml] "
                 "[--jpk KEY.pem [--jpk-refuse InitUpload|PUT|FinishUpload]]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    bool listen = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--listen") {
            std::string v = value();
            auto colon = v.rfind(':');
            if (colon == std::string::npos) return usage();
            o.host = v.substr(0, colon);
            o.port = std::atoi(v.c_str() + colon + 1);
            listen = true;
        } else if (a == "--trust") {
            o.trust.push_back(value());
        } else if (a == "--store") {
            o.store = value();
        } else if (a == "--delay") {
            o.delay = std::atoi(value().c_str());
        } else if (a == "--slow") {
            o.slowMs = std::atoi(value().c_str());
        } else if (a == "--nip") {
            o.nip = value();
        } else if (a == "--ocr") {
            o.ocr = value();
        } else if (a == "--jpk") {
            o.jpk = value();
        } else if (a == "--jpk-refuse") {
            o.jpkRefuse = value();
            if (o.jpkRefuse != "InitUpload" && o.jpkRefuse != "PUT" && o.jpkRefuse != "FinishUpload") return usage();
        } else if (a == "--bad-answer") {
            o.bad = value();
            if (!oneOf(BadKinds, o.bad) && !oneOf(ReceiptKinds, o.bad)) return usage();
        } else {
            return usage();
        }
    }
    if (!listen || (!o.jpkRefuse.empty() && o.jpk.empty())) return usage();
    gateway::Verifier verifier;
    for (auto& t : o.trust)
        if (!verifier.trust(t)) {
            std::cerr << "hyk-gateway: cannot read trusted certificate " << t << "\n";
            return 1;
        }
    if (!o.store.empty()) std::filesystem::create_directories(o.store);

    std::mutex m;
    std::map<std::string, Document> documents;
    httplib::Server server;
    auto slow = [&] {
        if (o.slowMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(o.slowMs));
    };
    auto text = [](httplib::Response& res, const std::string& body) {
        res.status = 200;
        res.set_content(body, "text/plain; charset=UTF-8");
    };

    server.Post("/dokumenty", [&](const httplib::Request& req, httplib::Response& res) {
        slow();
        if (!o.bad.empty()) return badAnswer(res, o, true);
        const std::string ref = randomRef();
        Document d;
        d.verdict = verifier.verify(req.body);
        d.waiting = o.delay;
        if (d.verdict.status == 200) d.receipt = gateway::receiptText(ref, req.body, d.verdict, std::time(nullptr));
        {
            std::lock_guard lock(m);
            documents[ref] = d;
        }
        if (!o.store.empty()) {
            writeFile(o.store + "/" + ref + ".xml", req.body);
            if (!d.receipt.empty()) writeFile(o.store + "/" + ref + ".upo.xml", d.receipt);
        }
        text(res, ref + "|301|Dokument w trakcie przetwarzania");
    });
    auto query = [&](bool withReceipt) {
        return [&, withReceipt](const httplib::Request& req, httplib::Response& res) {
            slow();
            const std::string ref = req.matches[1];
            if (!o.bad.empty()) return badAnswer(res, o, false, ref);
            std::lock_guard lock(m);
            auto it = documents.find(ref);
            if (it == documents.end()) return text(res, "404|Nieznany numer referencyjny|");
            Document& d = it->second;
            if (d.waiting > 0) {
                --d.waiting;
                return text(res, "302|Dokument w trakcie przetwarzania|");
            }
            text(res, std::to_string(d.verdict.status) + "|" + d.verdict.description + "|" +
                          (withReceipt || d.jpk ? d.receipt : std::string()));
        };
    };
    // The OCR service's stand-in: the terms accepted, and every scan read as the --ocr file says.
    if (!o.ocr.empty()) {
        std::ifstream f(o.ocr, std::ios::binary);
        std::ostringstream wynik;
        wynik << f.rdbuf();
        if (!f) {
            std::cerr << "hyk-gateway: cannot read " << o.ocr << "\n";
            return 1;
        }
        server.Get("/ocr/zgoda", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"zaakceptowano\": true}", "application/json");
        });
        server.Post("/ocr/rozpoznaj", [w = wynik.str()](const httplib::Request&, httplib::Response& res) {
            res.set_content(w, "application/xml");
        });
    }
    server.Get(R"(/dokumenty/([0-9a-zA-Z-]+)/upo)", query(true));
    server.Get(R"(/dokumenty/([0-9a-zA-Z-]+)/status)", query(false));

    // The JPK gateway: a JPK delivered whole is accepted, with a receipt of what it declares.
    int port = 0;
    std::unique_ptr<host::test::JpkGateway> jpk;
    if (!o.jpk.empty()) {
        jpk = std::make_unique<host::test::JpkGateway>(
            o.jpk, server, [&] { return "http://" + o.host + ":" + std::to_string(port); },
            [&](const host::test::JpkGateway::Odbior& odbior) {
                Document d;
                d.jpk = true;
                d.verdict = verifier.verify(odbior.plik);   // what the file declares (it carries no signature)
                d.verdict.status = 200;
                d.verdict.description = "Przetwarzanie dokumentu zakończone poprawnie";
                d.receipt = gateway::receiptText(odbior.reference, odbior.plik, d.verdict, std::time(nullptr));
                d.waiting = o.delay;
                {
                    std::lock_guard lock(m);
                    documents[odbior.reference] = d;
                }
                if (!o.store.empty()) {
                    writeFile(o.store + "/" + odbior.reference + ".jpk.xml", odbior.plik);
                    writeFile(o.store + "/" + odbior.reference + ".upo.xml", d.receipt);
                }
            });
        if (!o.jpkRefuse.empty()) jpk->fail(o.jpkRefuse, 400);
    }

    port = o.port == 0 ? server.bind_to_any_port(o.host) : (server.bind_to_port(o.host, o.port) ? o.port : -1);
    if (port <= 0) {
        std::cerr << "hyk-gateway: cannot listen on " << o.host << ":" << o.port << "\n";
        return 1;
    }
    std::cout << "http://" << o.host << ":" << port << std::endl;
    server.listen_after_bind();
    return 0;
}
