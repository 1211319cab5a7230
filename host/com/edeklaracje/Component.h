#pragma once
// The e-declaration component, ProgID "HYK.VTVTeDeklaracje": lists the certificates of the
// store, signs declaration documents and sends them to the tax gateway, fetches the official
// receipt and the status of a sent document. Methods by dispatch number, texts in, one text out;
// every failure of the component answers "Error: " + why.
//
// Settings (per user, key Software\HYK\ZIDAR\eDeklaracje): AdresBramki (the gateway of sending
// and receipts, no default), AdresBramkiTestowej (CheckStatus/UploadFiles with the test flag),
// Certyfikaty (the store folder; empty = no certificates), LimitCzasu (ms, default 30000).
//
// Answers (a gateway answer of another shape, or past the HTTP client's size limit, is an
// "Error: ..." like an HTTP error; see checkSendAnswer / checkReceiptAnswer):
//   0 ShowCertificates()               "issuer DN*subject DN*YYYY-MM-DD hh:mm:ss*id|" per certificate
//   1 SignXml(xml, first field, id)     the signed document
//   4 PobierzUPO(refId, path)           "status|description|receipt"; status 200 only with a
//                                       receipt document (readReceiptDocument) of refId (its
//                                       NumerReferencyjny), which is then also written to
//                                       path + "_UPO.xml" when a path is given
//   6 CheckStatus(test, "", refId)      "status|description|"
//   8 SendToWebService(xml, id)         "refId|status|description"
//   7 XMLValidate(path)                "" when valid, else "status|text" entries joined by "#@#"
//                                       (schema folder: setting KatalogSchematow, default the
//                                       project's xsd/; see XmlValidate.cpp)
//   5 UploadFiles(test, work folder, file, on demand, "")  the JPK gateway's reference number, or
//                                       "ERROR: step: why" (see JpkUpload.cpp)
//   2 GetCert, 3 SendToWebService (four texts) "Error: nieobsługiwane".
#include <string>
#include <vector>

#include "host/com/dispatch.h"

namespace host::com::edekl {

inline constexpr const char* ProgId = "HYK.VTVTeDeklaracje";
inline constexpr const char* SettingsKey = "Software\\HYK\\ZIDAR\\eDeklaracje";

enum DispId : Long {
    ShowCertificates = 0, SignXml = 1, GetCert = 2, SendToWebService4 = 3, PobierzUPO = 4, UploadFiles = 5,
    CheckStatus = 6, XMLValidate = 7, SendToWebService = 8
};

class EDeklaracjeComponent : public DispatchComponent {
public:
    std::string InvokeMethod(Long dispId, const std::vector<Variant>& args) override;

    std::string showCertificates();
    std::string signXml(const std::string& xml, const std::string& certId);
    std::string sendToWebService(const std::string& xml, const std::string& certId);
    std::string pobierzUPO(const std::string& refId, const std::string& path);
    std::string checkStatus(bool testGateway, const std::string& refId);
    std::string xmlValidate(const std::string& path);
    std::string uploadFiles(bool testGateway, const std::string& workFolder, const std::string& filePath,
                            bool onDemand);
};

// The schema folder (holding catalog.xml): the setting KatalogSchematow, else the project's xsd/
// beside the program's build folder or in the current folder; "" when there is none.
std::string schemaFolder();

// Makes `path` a folder only this user can enter (mode 0700), or checks that the one already
// there is: a directory (not a link) of this user, whose mode is then narrowed to 0700. "" when it
// is, else why not (another user's folder, a file or a link under the name, a folder that cannot
// be made).
std::string privateFolder(const std::string& path);

}  // namespace host::com::edekl
