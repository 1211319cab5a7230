#include "engine/vatxml/EDeklaracje.h"

#include <algorithm>
#include <vector>

#include "engine/vatlist/VatListaSkladniki.h"
#include "host/com/dispatch.h"
#include "host/com/edeklaracje/Component.h"
#include "host/rt/text.h"
#include "host/svc/config.h"

namespace vatxml {

const char* const OpisEDeklaracji =
    "|queryInterface|QUERYINTERFACE(*CSTRING),LONG;|addRef|ADDREF(),LONG;|release|RELEASE(),LONG;"
    "|ShowCertificates|SHOWCERTIFICATES(),STRING;"
    "|SignXml|SIGNXML(STRING,STRING,STRING),STRING;"
    "|GetCert|GETCERT(STRING),STRING;"
    "|SendToWebService|SENDTOWEBSERVICE(STRING,STRING,STRING,STRING),STRING;"
    "|PobierzUPO|POBIERZUPO(STRING,STRING),STRING;"
    "|UploadFiles|UPLOADFILES(BOOL,STRING,STRING,BOOL,STRING),STRING;"
    "|CheckStatus|CHECKSTATUS(BOOL,STRING,STRING),STRING;"
    "|XMLValidate|XMLVALIDATE(STRING),STRING;"
    "|SendToWebService|SENDTOWEBSERVICE(STRING,STRING),STRING;";

host::Byte BramkaTestowaJPK() {
    const std::string v = host::LEFT(host::CLIP(
        host::GETFROMREGISTRY(host::HKEY_CURRENT_USER, host::com::edekl::SettingsKey, "JPK_BramkaTestowa")));
    if (v == "1" || v == "0") vatlist::g_ksi_lJPK_BramkaTestowa = v == "1" ? 1 : 0;
    return vatlist::g_ksi_lJPK_BramkaTestowa;
}

// Only within the first eight characters, for every method: a signed document or an answer whose
// data hold the word (a name, a description) is no failure.
bool czyBlad(std::string_view wynik) { return wynik.substr(0, 8).find("Error") != std::string_view::npos; }

std::string trescBledu(std::string_view wynik) {
    return wynik.size() > 7 ? std::string(wynik.substr(7)) : std::string();
}

std::string BladKomunikacji(const std::string& komunikat) {
    const std::string why = host::CLIP(host::CCERRDESCRIPTION());
    return why.empty() ? komunikat : komunikat + ": " + why;
}

bool EDeklaracje::Utworz() {
    obiekt_ = host::CCCREATEINSTANCE(EDeklaracjeProgId, OpisEDeklaracji);
    if (host::CCFAILED() || !obiekt_) {
        obiekt_.reset();
        return false;
    }
    return true;
}

std::string EDeklaracje::wywolaj(host::Long numer, std::initializer_list<std::variant<std::string, bool>> argumenty) {
    // The arguments go in reverse order, as the host's invoke takes them.
    std::vector<host::com::Variant> odwrotnie(argumenty.begin(), argumenty.end());
    std::reverse(odwrotnie.begin(), odwrotnie.end());
    std::string wynik;
    host::CcIDispatch_InvokeMethod(numer, obiekt_.get(), std::move(odwrotnie), wynik);
    return wynik;
}

std::string EDeklaracje::ShowCertificates() { return wywolaj(0, {}); }
std::string EDeklaracje::SignXml(const std::string& xml, const std::string& pierwszePole,
                                 const std::string& idCertyfikatu) {
    return wywolaj(1, {xml, pierwszePole, idCertyfikatu});
}
std::string EDeklaracje::GetCert(const std::string& tekst) { return wywolaj(2, {tekst}); }
std::string EDeklaracje::SendToWebService(const std::string& a, const std::string& b, const std::string& c,
                                          const std::string& d) {
    return wywolaj(3, {a, b, c, d});
}
std::string EDeklaracje::PobierzUPO(const std::string& refId, const std::string& sciezka) {
    return wywolaj(4, {refId, sciezka});
}
std::string EDeklaracje::UploadFiles(bool testowa, const std::string& a, const std::string& b, bool flaga,
                                     const std::string& c) {
    return wywolaj(5, {testowa, a, b, flaga, c});
}
std::string EDeklaracje::CheckStatus(bool testowa, const std::string& pusty, const std::string& refId) {
    return wywolaj(6, {testowa, pusty, refId});
}
std::string EDeklaracje::XMLValidate(const std::string& plik) { return wywolaj(7, {plik}); }
std::string EDeklaracje::SendToWebService(const std::string& xml, const std::string& idCertyfikatu) {
    return wywolaj(8, {xml, idCertyfikatu});
}

}  // namespace vatxml
