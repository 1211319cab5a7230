#include "host/com/edeklaracje/Component.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "host/com/edeklaracje/CertificateStore.h"
#include "host/com/edeklaracje/GatewayClient.h"
#include "host/com/edeklaracje/XadesSigner.h"
#include "host/rt/textfile.h"
#include "host/svc/config.h"

namespace host::com::edekl {

namespace {

const std::string Unsupported = "Error: nieobsługiwane";

std::string setting(const char* name) { return GETFROMREGISTRY(HKEY_CURRENT_USER, SettingsKey, name); }

long timeoutMs() {
    std::string t = setting("LimitCzasu");
    try {
        long v = t.empty() ? 0 : std::stol(t);
        return v > 0 ? v : 30000;
    } catch (...) {
        return 30000;
    }
}

std::string fail(const std::string& why) { return "Error: " + why; }

// An answer of another shape than `check` takes is a failed exchange, as an HTTP error is: the
// caller gets "Error: ..." and stores nothing of it.
std::string shaped(const HttpAnswer& a, std::string (*check)(std::string_view)) {
    if (!a.ok) return fail(a.error);
    if (auto why = check(a.body); !why.empty()) return fail("niepoprawna odpowiedź bramki: " + why);
    return a.body;
}

std::string gateway(const char* settingName, std::string& error) {
    std::string a = setting(settingName);
    if (a.empty()) {
        error = fail(std::string("nie ustawiono adresu bramki (") + settingName + ")");
        return {};
    }
    if (auto why = checkAddress(a); !why.empty()) {
        error = fail(why);
        return {};
    }
    while (!a.empty() && a.back() == '/') a.pop_back();
    return a;
}

std::string text(const std::vector<Variant>& args, size_t i) {
    if (i >= args.size()) return {};
    if (auto* s = std::get_if<std::string>(&args[i])) return *s;
    return std::get<bool>(args[i]) ? "1" : "0";
}
bool flag(const std::vector<Variant>& args, size_t i) {
    if (i >= args.size()) return false;
    if (auto* b = std::get_if<bool>(&args[i])) return *b;
    return std::get<std::string>(args[i]) == "1";
}

}  // namespace

std::string EDeklaracjeComponent::InvokeMethod(Long dispId, const std::vector<Variant>& args) {
    static const char* const names[] = {"ShowCertificates", "SignXml", "GetCert", "SendToWebService", "PobierzUPO",
                                        "UploadFiles", "CheckStatus", "XMLValidate", "SendToWebService"};
    if (dispId < 0 || dispId > 8) {
        setError("Nieznany numer metody: " + std::to_string(dispId), E_FAIL_);
        return {};
    }
    if (enter(names[dispId]) != Injected::None) return {};
    switch (dispId) {
    case ShowCertificates: return showCertificates();
    case SignXml: return signXml(text(args, 0), text(args, 2));
    case PobierzUPO: return pobierzUPO(text(args, 0), text(args, 1));
    case CheckStatus: return checkStatus(flag(args, 0), text(args, 2));
    case SendToWebService: return sendToWebService(text(args, 0), text(args, 1));
    case UploadFiles: return uploadFiles(flag(args, 0), text(args, 1), text(args, 2), flag(args, 3));
    case XMLValidate: return xmlValidate(text(args, 0));
    default: return Unsupported;
    }
}

std::string EDeklaracjeComponent::showCertificates() {
    const std::string folder = setting("Certyfikaty");
    if (folder.empty()) return {};
    std::string error;
    auto all = CertificateStore(folder).entries(error);
    if (!error.empty()) return fail(error);
    std::string out;
    for (auto& e : all) out += e.issuer + "*" + e.subject + "*" + e.expiry + "*" + e.id + "|";
    return out;
}

std::string EDeklaracjeComponent::signXml(const std::string& xml, const std::string& certId) {
    const std::string folder = setting("Certyfikaty");
    if (folder.empty()) return fail("nie ustawiono magazynu certyfikatów (Certyfikaty)");
    std::string error;
    auto id = CertificateStore(folder).load(certId, error);
    if (!id) return fail(error);
    std::string out;
    if (!edekl::signXml(xml, id->cert.get(), id->key.get(), std::time(nullptr), out, error)) return fail(error);
    return out;
}

std::string EDeklaracjeComponent::sendToWebService(const std::string& xml, const std::string& certId) {
    std::string error;
    const std::string base = gateway("AdresBramki", error);
    if (base.empty()) return error;
    std::string signedXml = signXml(xml, certId);
    if (signedXml.rfind("Error: ", 0) == 0) return signedXml;
    return shaped(httpRequest(base + "/dokumenty", &signedXml, timeoutMs()), checkSendAnswer);
}

std::string EDeklaracjeComponent::pobierzUPO(const std::string& refId, const std::string& path) {
    std::string error;
    const std::string base = gateway("AdresBramki", error);
    if (base.empty()) return error;
    if (!validRefId(refId)) return fail("niepoprawny numer referencyjny: " + refId);
    std::string answer = shaped(httpRequest(base + "/dokumenty/" + refId + "/upo", nullptr, timeoutMs()), checkReceiptAnswer);
    // A status 200 ("0200" as well: callers read it as a number) says the receipt is issued:
    // without a receipt document the answer is no confirmation and takes the place of none (the
    // caller's stored receipt, the file below).
    const size_t k1 = answer.find('|');
    if (k1 == std::string::npos || std::atoi(answer.substr(0, k1).c_str()) != 200) return answer;
    const std::string receipt = answer.substr(answer.find('|', k1 + 1) + 1);
    ReceiptValues fields;
    if (auto why = readReceiptDocument(receipt, fields); !why.empty()) return fail("niepoprawna odpowiedź bramki: " + why);
    // The receipt of another reference answers another question: neither it nor its file is this one's.
    if (fields["NumerReferencyjny"] != refId)
        return fail("niepoprawna odpowiedź bramki: potwierdzenie UPO innej wysyłki (numer referencyjny " +
                    fields["NumerReferencyjny"] + ")");
    if (!path.empty()) {
        if (const ZapisPliku zapis = ZapiszPlik(path + "_UPO.xml", receipt); !zapis.zapisany)
            return fail("nie można zapisać potwierdzenia: " + path + "_UPO.xml: " + zapis.blad);
    }
    return answer;
}

std::string EDeklaracjeComponent::checkStatus(bool testGateway, const std::string& refId) {
    std::string error;
    const std::string base = gateway(testGateway ? "AdresBramkiTestowej" : "AdresBramki", error);
    if (base.empty()) return error;
    if (!validRefId(refId)) return fail("niepoprawny numer referencyjny: " + refId);
    return shaped(httpRequest(base + "/dokumenty/" + refId + "/status", nullptr, timeoutMs()), checkReceiptAnswer);
}

namespace {
const bool edeklRegistered = (registerComponent(ProgId, [] { return std::make_shared<EDeklaracjeComponent>(); }), true);
}

}  // namespace host::com::edekl
