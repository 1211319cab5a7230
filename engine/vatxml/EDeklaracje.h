#pragma once
// The binding of the e-declaration component (ProgID "HYK.VTVTeDeklaracje"): the interface
// description the engine library registers once when it loads, and the wrapper every user makes
// its own instance of. After creating and after each call the user tests `CCFAILED`.
//
// Results are texts; a result is a failure when "Error" stands within its first eight characters
// (`czyBlad`), and its message starts at the eighth character (`trescBledu`).
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "host/com/com.h"
#include "host/rt/types.h"

namespace vatxml {

inline constexpr const char* EDeklaracjeProgId = "HYK.VTVTeDeklaracje";
// The description: the three interface methods, then the nine methods in dispatch order.
extern const char* const OpisEDeklaracji;

// The switch of the test gateway (vatlist::g_ksi_lJPK_BramkaTestowa) as the setting
// JPK_BramkaTestowa (key Software\HYK\ZIDAR\eDeklaracje) has it: "1" on, "0" off, absent leaves
// it as it is (0 unless set). Read whenever a sending starts: settings live in the database, which
// is not open yet when the library loads. Decision: the switch is set by this setting rather than
// left at 0 for good, so that a JPK sending and its status check (the receipt download of a JPK)
// can be tried against the test gateway without a rebuild; with the setting absent, as in a new
// installation, every call goes to the production gateway.
host::Byte BramkaTestowaJPK();

bool czyBlad(std::string_view wynik);
std::string trescBledu(std::string_view wynik);

// A call of the component that failed (`CCFAILED`): `komunikat` followed by why, as the call
// says it (a library the exchange needs that cannot be loaded, a failure the component raised),
// so that the user learns what to mend; `komunikat` alone when the call says nothing.
std::string BladKomunikacji(const std::string& komunikat);

class EDeklaracje {
public:
    // Creates the instance; false when creating failed or gave none.
    bool Utworz();
    bool utworzony() const { return obiekt_ != nullptr; }
    void Zwolnij() { obiekt_.reset(); }

    std::string ShowCertificates();                                                             // 0
    std::string SignXml(const std::string& xml, const std::string& pierwszePole, const std::string& idCertyfikatu);  // 1
    std::string GetCert(const std::string& tekst);                                              // 2
    std::string SendToWebService(const std::string& a, const std::string& b, const std::string& c,
                                 const std::string& d);                                         // 3
    std::string PobierzUPO(const std::string& refId, const std::string& sciezka);               // 4
    std::string UploadFiles(bool testowa, const std::string& a, const std::string& b, bool flaga,
                            const std::string& c);                                              // 5
    std::string CheckStatus(bool testowa, const std::string& pusty, const std::string& refId);  // 6
    std::string XMLValidate(const std::string& plik);                                           // 7
    std::string SendToWebService(const std::string& xml, const std::string& idCertyfikatu);     // 8

private:
    std::string wywolaj(host::Long numer, std::initializer_list<std::variant<std::string, bool>> argumenty);
    std::shared_ptr<host::com::Component> obiekt_;
};

}  // namespace vatxml
