#include "engine/exports/JPKXmle.h"

#include "engine/exports/PonExportClass.h"
#include "engine/exports/SesjaLogu.h"
#include "engine/exports/XMLEasyClass.h"
#include "engine/vatxml/EDeklaracje.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/procedure_manager.h"

namespace {

constexpr Long ErrExport = 30415;

std::string rclip(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

// The JPK XML exporter: the written file is validated, and that is the generation's result.
class JPKPonExportXMLClass : public PonExportClass {
public:
    Long PoGeneracji() override { return eksport::WalidujWgSchemy(PodajNazwePliku(), nullptr); }
};

}  // namespace

namespace eksport {

Byte WalidujWgSchemy(const std::string& plikNazwa, std::vector<std::string>* wyniki) {
    host::Procedura procedura("XMLWalidacjaWgSchemy");
    if (!procedura.dziala()) return 1;
    const std::string plik = rclip(plikNazwa);
    std::optional<SesjaLogu> sesja;
    if (!wyniki) {
        const std::string tytul = "Walidacja pliku XML - " + plik;
        sesja.emplace(tytul, tytul);
    }
    vatxml::EDeklaracje komponent;
    std::vector<std::string> wpisy;
    Byte wynik = 0;
    if (!komponent.Utworz()) {
        // A check that cannot run is a failure, never a silent success.
        wpisy.push_back("1|Nie można utworzyć komponentu e-Deklaracji (" + std::string(vatxml::EDeklaracjeProgId) + ")");
    } else {
        std::string odpowiedz = komponent.XMLValidate(plik);
        if (vatxml::czyBlad(odpowiedz)) odpowiedz = "1|" + vatxml::trescBledu(odpowiedz);
        if (!odpowiedz.empty()) wpisy = host::splitText(odpowiedz, "#@#");
    }
    for (const auto& w : wpisy) {
        if (!w.starts_with('0')) wynik = 1;
        if (sesja) {
            std::string tekst = host::cut(rclip(w.size() > 2 ? w.substr(2) : std::string()), 255);
            sesja->log().Dopisz(w.starts_with('0') ? host::LogOstrzezenie : host::LogBlad, tekst);
        }
    }
    if (wyniki) *wyniki = std::move(wpisy);
    return wynik;
}

}  // namespace eksport

Byte XMLWalidacjaWgSchemy(std::string PlikNazwa) { return eksport::WalidujWgSchemy(PlikNazwa, nullptr); }

Long JPKGeneracjaXML(Long PonGIDNumer, Byte ZDialogiem, std::string PlikNazwa) {
    JPKPonExportXMLClass eksport;
    XMLEasyClass writer;
    host::Procedura procedura("JPKGeneracjaXML");
    if (!procedura.dziala()) return ErrExport;
    std::optional<std::string> plik;
    if (!ZDialogiem) plik = PlikNazwa;
    eksport.Init(&writer, PonGIDNumer, plik, std::string("Jednolity Plik Kontrolny %1"), Byte(1), Long(0), Byte(0), Byte(1));
    return eksport.Generuj();
}

HOST_EXPORT(JPKGeneracjaXML, "PonGIDNumer", "ZDialogiem", "PlikNazwa")
HOST_EXPORT(XMLWalidacjaWgSchemy, "PlikNazwa")
