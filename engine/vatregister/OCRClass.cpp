#include "engine/vatregister/OCRClass.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/vatregister/WarunkiFiltru.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/rt/textfile.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/opener.h"
#include "host/svc/translator.h"
#include "host/ui/driver.h"

namespace vatregister {

namespace {

constexpr Long RodzajDanychOCR = 155;  // the predefined attachment data kind of OCR sources
constexpr const char* SciezkaZgody = "/zgody/1.2/ocr/zatwierdzanie/test";
constexpr const char* FiltrPlikow =
    "*.pdf, Wszystkie pliki obrazów|*.png;*.jpeg;*.gif;*.jpg;*.bmp;*.tiff;*.tif;*.pdf|"
    "*.png;*.jpeg;*.gif;*.jpg;*.bmp;*.tiff;*.tif;*.pdf";

std::string hex(Long kod) { return fmt::format("{:08X}", std::uint32_t(kod)); }

// "type;company;number;position" as a GID: every part a whole number, else nullopt.
std::optional<host::Gid> gidObiektu(const std::string& tekst) {
    std::vector<long long> czesci;
    std::size_t od = 0;
    for (;;) {
        const auto kon = tekst.find(';', od);
        const std::string c = host::CLIP(tekst.substr(od, kon == std::string::npos ? std::string::npos : kon - od));
        if (c.empty() || c.size() > 10 || !std::all_of(c.begin(), c.end(), [](char z) { return z >= '0' && z <= '9'; }))
            return std::nullopt;
        czesci.push_back(std::stoll(c));
        if (kon == std::string::npos) break;
        od = kon + 1;
    }
    if (czesci.size() != 4 || czesci[0] > 32767 || czesci[3] > 32767) return std::nullopt;
    return host::Gid{Short(czesci[0]), Long(czesci[1]), Long(czesci[2]), Short(czesci[3])};
}

// A trade document of this company with that type and number.
bool dokumentIstnieje(const host::Gid& g) {
    return host::valueInt(host::db::scalar(
               "SELECT count(*) FROM HYK.TraNag WHERE TRN_GIDTyp = ? AND TRN_GIDFirma = ? AND TRN_GIDNumer = ?",
               {std::int64_t{g.Typ}, std::int64_t{g.Firma}, std::int64_t{g.Numer}})) > 0;
}

}  // namespace

void OCRClass::Init() {
    CzyZainstalowano = 0;
    if (!host::com::componentRegistered(host::com::ProgIdOCR)) {
        // The service's client without the service's address is a component the user has not
        // set up, not a broken installation: the window opens without it, and the OCR button
        // says that there is none when pressed.
        if (host::com::componentAwaitsSetting(host::com::ProgIdOCR)) return;
        host::HYKERR(2861, std::string("Nie znaleziono obiektu ") + host::com::ProgIdOCR + " (" +
                               hex(host::com::REGDB_E_CLASSNOTREG_) + ")");
        return;
    }
    InitializedErr = 0;
    ComInt = host::CCCREATEINSTANCE<host::com::KomponentOCR>(host::com::ProgIdOCR);
    if (!ComInt) {
        const Long blad = host::CCERRNUMBER();
        InitializedErr = -1;
        host::HYKERR(2861, std::string("Nie utworzono obiektu ") + host::com::ProgIdOCR + " (" + hex(blad) + ")");
    }
}

Byte OCRClass::SprawdzZgode() {
    if (!ComInt) return 0;
    Long zaakceptowano = 0;
    if (ComInt->CzyZaakceptowano(zaakceptowano) == 0 && zaakceptowano) {
        CzyZainstalowano = 1;
        return 1;
    }
    const auto& tl = host::OTLUMACZ();
    const Short odp = host::HYKERR(
        30749, tl.TlumaczTekst("Aby test korzystać z usługi Quendar OCR konieczna jest akceptacja regulaminu i umowy "
                               "powierzenia przetwarzania danych osobowych. Czy chcesz przejść do strony regulaminu i "
                               "aktywować usługę ?"));
    if (odp == host::ButtonYes) {
        host::bind<Long(Long, Long, std::string)>("WYWOLAJURL")(0, 0, host::Grupa_konfiguracji().AdresZgodOCR + SciezkaZgody);
        return 0;
    }
    CzyZainstalowano = 0;
    return 0;
}

Byte OCRClass::CzyGotowy() { return ComInt && (CzyZainstalowano || SprawdzZgode()); }

void OCRClass::UstawWywolania() {
    ComInt->UstawKomunikaty(
        [this](Long rodzaj, const std::string& tekst, const std::string& obiekt) { ZapiszKomunikatOCR(rodzaj, tekst, obiekt); });
    ComInt->UstawZalaczniki([this](const std::string& sciezka, const std::string& nazwa, const std::string& obiekt) {
        DolaczPlikOCR(sciezka, nazwa, obiekt);
    });
}

void OCRClass::RozpoznajPliki(const std::string& rejestr) {
    const auto& tl = host::OTLUMACZ();
    if (!CzyGotowy()) {
        // Without the service's address the component is not set up: the refusal names the setting.
        const bool bezAdresu = host::com::componentAwaitsSetting(host::com::ProgIdOCR);
        host::HYKERR(2861, tl.TlumaczTekst("Brak zarejestrowanych komponentów do obsługi Quendar OCR.") +
                               (bezAdresu ? " " + tl.TlumaczTekst("Ustaw adres usługi OCR (ustawienie AdresOCR, "
                                                                  "docs/settings.md).")
                                          : std::string()));
        return;
    }
    UstawWywolania();
    std::string pliki;
    if (!host::FILEDIALOG(tl.TlumaczTekst("Wskaż pliki do rozpoznania"), pliki, FiltrPlikow)) return;
    std::vector<std::string> lista;
    for (std::size_t od = 0; od <= pliki.size();) {
        const auto kon = std::min(pliki.find('|', od), pliki.size());
        if (kon > od) lista.push_back(pliki.substr(od, std::min<std::size_t>(kon - od, 40240)));
        od = kon + 1;
    }
    RozpoznajListe(rejestr, lista);
}

void OCRClass::RozpoznajListe(const std::string& rejestr, const std::vector<std::string>& pliki) {
    if (pliki.empty() || !CzyGotowy()) return;
    const auto& tl = host::OTLUMACZ();
    UstawWywolania();
    wybrane_ = pliki;
    auto& oge = host::OGE();
    host::SystemLogClass& log = oge.SystemLog();
    const bool zaczal = log.Start(0, 0, tl.TlumaczTekst("OCR"), host::GID2NORM(host::Grupa_konfiguracji().Operator())) != 0;
    log.UstawMozliwoscPrzerwania(1);
    const Short przechwytywanie = oge.GetCaptureMode();
    oge.SetCaptureMode(1);
    log.OtworzProgres();
    for (const auto& plik : wybrane_) {
        if (!log.Dalej()) break;
        const auto ukosnik = plik.find_last_of("\\/");
        log.OtworzPoziom(tl.TlumaczTekst("Przetwarzanie pliku") + " " +
                         (ukosnik == std::string::npos ? plik : plik.substr(ukosnik + 1)));
        RozpoznajPlik(rejestr, plik);
        log.ZamknijPoziom();
    }
    log.ZamknijProgres();
    oge.SetCaptureMode(przechwytywanie);
    if (zaczal) {
        log.Stop();
        log.Przeglad();
        log.Czysc();
    }
    wybrane_.clear();
}

std::string OCRClass::NazwaPlikuWyniku() {
    const auto& cfg = host::Grupa_konfiguracji();
    return "OCRDOkument_" + std::to_string(host::THREAD()) + host::CLIP(cfg.TekstPlikuOCR) + "_" +
           std::to_string(cfg.DostepAPI) + ".xml";
}

void OCRClass::RozpoznajPlik(const std::string& rejestr, const std::string& plik) {
    if (!CzyGotowy()) return;
    host::SystemLogClass& log = host::OGE().SystemLog();
    const auto& tl = host::OTLUMACZ();
    // The folder, and the result file in it, go when the file is done.
    const host::FolderTymczasowy folder("hyk-ocr-");
    if (!folder.Jest()) {
        log.Dopisz(host::LogOstrzezenie, tl.TlumaczTekst("Nie udało się utworzyć pliku tymczasowego"));
        return;
    }
    Long status = 0;
    odmowaPliku_ = false;
    const Long rc = ComInt->Rozpoznaj(plik, folder.Plik(NazwaPlikuWyniku()), host::CLIP(rejestr), status);
    if (rc != 0 && status == 0) status = rc;
    // A refusal the component gave its reason for (a duplicate, a correction, a refused card) is
    // one line: the bare status only where nothing was said.
    if (status != 0 && !odmowaPliku_)
        log.Dopisz(host::LogOstrzezenie, tl.TlumaczTekst("Nie rozpoznano dokumentu") + " (" + std::to_string(status) + ")");
}

void OCRClass::Kill() {
    if (InitializedErr == 0 || InitializedErr == 1) {
        ComInt.reset();
        InitializedErr = -1;
    }
}

// The component's entries go to the running log; an object that names no document is noted in
// the text (the log keeps no links of its own).
void OCRClass::ZapiszKomunikatOCR(Long rodzaj, const std::string& tekst, const std::string& obiekt) {
    host::SystemLogClass& log = host::OGE().SystemLog();
    const Short kind = rodzaj >= host::LogInformacja && rodzaj <= host::LogBlad ? Short(rodzaj) : host::LogInformacja;
    if (kind == host::LogBlad) odmowaPliku_ = true;
    if (host::CLIP(obiekt).empty()) {
        log.Dopisz(kind, tekst);
        return;
    }
    const auto g = gidObiektu(obiekt);
    log.Dopisz(kind, g ? tekst + " [" + host::GID2NORM(*g) + "]" : tekst);
}

// Only a file of the running command, and only for a document that exists: anything else would
// attach a file the user never chose, or attach it to nothing.
void OCRClass::DolaczPlikOCR(const std::string& sciezka, const std::string& nazwa, const std::string& obiekt) {
    if (host::CLIP(obiekt).empty()) return;
    const auto& cfg = host::Grupa_konfiguracji();
    if (!cfg.OCRZalacznikPliku) return;
    host::SystemLogClass& log = host::OGE().SystemLog();
    if (std::find(wybrane_.begin(), wybrane_.end(), sciezka) == wybrane_.end()) {
        log.Dopisz(host::LogOstrzezenie, "Nie dołączono pliku " + sciezka + ": nie był wskazany do rozpoznania.");
        return;
    }
    const auto g = gidObiektu(obiekt);
    if (!g || !dokumentIstnieje(*g)) {
        log.Dopisz(host::LogOstrzezenie,
                   "Nie dołączono pliku " + nazwa + ": obiekt \"" + obiekt + "\" nie wskazuje istniejącego dokumentu.");
        return;
    }
    // The data kind of OCR sources; a database without it attaches the file with no kind.
    const Long rodzaj = Long(host::valueInt(host::db::scalar(
        "SELECT coalesce((SELECT DBR_ID FROM HYK.DaneBinarneRodzaje WHERE DBR_Predefiniowany = ?), 0)",
        {std::int64_t{RodzajDanychOCR}})));
    using Sig = Long(Short, Long, Short, Long, std::string, std::string, Byte);
    const Long id = host::bind<Sig>("DANEBINARNEWSTAW")(g->Typ, g->Numer, g->Lp, rodzaj, nazwa, sciezka,
                                                         Byte(cfg.OCRZalacznikWyniku == 1 ? 1 : 0));
    if (!id) log.Dopisz(host::LogOstrzezenie, "Nie dołączono pliku " + nazwa + ": " + host::FERROR());
}

bool ImportujZOCR(OCRClass& ocr, const std::string& rejestrOCR, const StanFiltru& filtr) {
    std::string rejestr = host::CLIP(rejestrOCR);
    if (rejestr.empty() && filtr.lZakupSprzedaz == 1 && filtr.Rejestr != WszystkieZakupu) rejestr = filtr.Rejestr;
    if (rejestr.empty()) {
        host::HYKERR(2862, "Nie można importować  dokumentów. Nie wybrano rejestru VAT.");
        return false;
    }
    ocr.RozpoznajPliki(rejestr);
    return true;
}

}  // namespace vatregister
