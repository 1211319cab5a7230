#include "engine/exports/JPKXmle.h"

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/declarations/RejestrOdPrzeliczenia.h"
#include "engine/exports/ExcelEasyClass.h"
#include "engine/exports/PolaFirmy.h"
#include "engine/exports/PonExportClass.h"
#include "engine/exports/SesjaLogu.h"
#include "engine/exports/XMLEasyClass.h"
#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/EDeklaracje.h"
#include "engine/exports/EasyWriterBaseClass.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/decimal.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/textfile.h"
#include "host/rt/threads.h"
#include "host/svc/error_manager.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"

namespace {

constexpr Long ErrExportJpk = 30415;


std::string tekstPliku(const std::string& plik) {
    std::ifstream f(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The JPK XML exporter: the written file is validated before it takes its name (one that fails
// is not left there), and that is the generation's result.
// With `uwagi` the file is only checked: the findings go there and the file never takes its name.
class JPKPonExportXMLClass : public PonExportClass {
public:
    explicit JPKPonExportXMLClass(XMLEasyClass& writer, std::vector<std::string>* uwagi = nullptr) : writer_(writer) {
        if (uwagi) {
            writer_.UstawSprawdzenie([uwagi](const std::string& tymczasowy) {
                eksport::WalidujWgSchemy(tymczasowy, uwagi);
                // The taxpayer's NIP the card gave the file: the schema takes any ten digits, the
                // office only a number whose check digit is right.
                if (const auto nip = vatxml::UwagaNipuPodatnika(tekstPliku(tymczasowy)))
                    uwagi->push_back("1|" + nip->tekst());
                return Long(1);
            });
            return;
        }
        writer_.UstawSprawdzenie([this](const std::string& tymczasowy) {
            const Long wynik = eksport::WalidujWgSchemy(tymczasowy, nullptr, PodajNazwePliku());
            if (wynik != 0)
                host::OGE().SystemLog().Dopisz(host::LogBlad, host::OTLUMACZ().TlumaczZmiennyTekst(
                                                                  "Plik %1 nie został zapisany: nie przeszedł walidacji.",
                                                                  PodajNazwePliku()));
            return wynik;
        });
    }
    Long PoGeneracji() override { return writer_.WynikSprawdzenia(); }

private:
    XMLEasyClass& writer_;
};

// The JPK spreadsheet exporter: a workbook has no root element.
class JPKPonExportExcelClass : public PonExportClass {
public:
    Long DodajNaglowek() override { return 0; }
    Long Zakoncz() override { return 0; }
};

// The JPK spreadsheet writer: for a JPK_V7 the register container (1001) is not shown, and the
// boxes of position 551 are labelled by their number.
class JPKExcelEasyClass : public ExcelEasyClass {
public:
    explicit JPKExcelEasyClass(const PonExportClass& eksport) : eksport_(eksport) {}
    void OpenElement(const std::string& label, const std::string& name, const std::string& attributes, Byte noAttributes,
                     std::optional<Byte> skip, std::optional<Long> number, std::optional<Long> id) override {
        if (eksport_.PodajTypPodatku() == 606 && id == 1001) return;
        ExcelEasyClass::OpenElement(label, name, attributes, noAttributes, skip, number, id);
    }
    Long AddElement(const std::string& label, const std::string& name, const std::string& value,
                    const std::string& attributes, Byte noAttributes, std::optional<Byte> notCounted,
                    std::optional<Long> number, std::optional<Long> id, std::optional<Byte> skip) override {
        std::string etykieta = host::CLIP(label);
        if (eksport_.PodajTypPodatku() == 606 && id == 551) {
            std::string n = host::CLIP(name);
            etykieta = "Pole nr - " + (n.size() >= 2 ? n.substr(n.size() - 2) : n);
        }
        return ExcelEasyClass::AddElement(etykieta, name, value, attributes, noAttributes, notCounted, number, id, skip);
    }

private:
    const PonExportClass& eksport_;
};

}  // namespace

namespace eksport {

std::vector<std::string> BrakiOsobyFizycznej(Long ponGidNumer) {
    std::vector<std::string> braki;
    bool osoba = false;
    host::db::runSqlParams(
        "SELECT E.DPE_XMLParTagNazwa, E.DPE_XMLTagNazwa, E.DPE_Nazwa, E.DPE_Typ, COALESCE(V.POE_Opis, ''), "
        "COALESCE(V.POE_KwotaL, 0) FROM HYK.PodNag N JOIN HYK.DefPodElem E ON E.DPE_DPNID = N.PON_DPNID LEFT JOIN "
        "HYK.PodElem V ON V.POE_GIDTyp = N.PON_GIDTyp AND V.POE_GIDNumer = N.PON_GIDNumer AND V.POE_GIDLp = E.DPE_ID "
        "WHERE N.PON_GIDNumer = ? AND (E.DPE_XMLParTagNazwa = 'OsobaFizyczna' OR (E.DPE_XMLParTagNazwa = 'Podmiot1' "
        "AND E.DPE_Nazwa = 'Rodzaj podatnika')) ORDER BY E.DPE_XMLLp, E.DPE_Lp",
        {std::int64_t{ponGidNumer}}, [&](const std::vector<host::Value>& r) {
            const std::string tag = host::CLIP(host::valueText(r[1]));
            const Decimal kwota = host::valueDecimal(r[5]).value_or(Decimal{});
            if (host::CLIP(host::valueText(r[0])) == "Podmiot1") {
                osoba = kwota == Decimal(2);
                return;
            }
            const bool tekst = host::valueInt(r[3]) != 8;
            if (tekst ? !host::CLIP(host::valueText(r[4])).empty() : !kwota.isZero()) return;
            if (const char* pole = eksport::poleFirmy(tag)) braki.push_back(pole);
        });
    if (!osoba) braki.clear();
    return braki;
}

Byte WalidujWgSchemy(const std::string& plikNazwa, std::vector<std::string>* wyniki, const std::string& nazwa) {
    host::Procedura procedura("XMLWalidacjaWgSchemy");
    if (!procedura.dziala()) return 1;
    const std::string plik = host::CLIP(plikNazwa);
    const std::string pokazana = nazwa.empty() ? plik : host::CLIP(nazwa);
    std::optional<SesjaLogu> sesja;
    if (!wyniki) {
        const std::string tytul = host::OTLUMACZ().TlumaczZmiennyTekst("Walidacja pliku XML - %1", pokazana);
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
    if (pokazana != plik)
        for (auto& w : wpisy) w = host::SSTRINGREPLACE(w, plik, pokazana);
    for (const auto& w : wpisy) {
        // The status "1" is an error of the file; another status is logged as an error line but
        // does not make the file invalid.
        if (w.starts_with('1')) wynik = 1;
        if (sesja) {
            std::string tekst = host::cut(host::CLIP(w.size() > 2 ? w.substr(2) : std::string()), 255);
            sesja->log().Dopisz(w.starts_with('0') ? host::LogOstrzezenie : host::LogBlad, tekst);
        }
    }
    if (wyniki) *wyniki = std::move(wpisy);
    return wynik;
}

}  // namespace eksport

Byte XMLWalidacjaWgSchemy(std::string PlikNazwa) { return eksport::WalidujWgSchemy(PlikNazwa, nullptr); }

namespace {

// A generation that wrote no file has failed: the terminal ends its command with status 1.
Long wynikGeneracji(const char* procedura, Long PonGIDNumer, Long wynik) {
    if (wynik != 0)
        host::svc::noteFailedOperation(procedura, std::string(procedura) + " " + std::to_string(PonGIDNumer) +
                                                      ": plik nie został zapisany (" + std::to_string(wynik) + ")");
    return wynik;
}

// The declaration's stored header (an empty one where the row is gone), the caller's buffer kept.
PodNag naglowekPliku(Long PonGIDNumer) {
    host::db::BufferGuard<PodNag> g;
    auto& b = host::db::buf<PodNag>();
    b = PodNag{};
    b.GIDNumer = PonGIDNumer;
    return host::db::GET<PodNag>("PrimaryNoType") == 0 ? b : PodNag{};
}

Long generacjaXML(Long PonGIDNumer, Byte ZDialogiem, std::string PlikNazwa) {
    XMLEasyClass writer;
    JPKPonExportXMLClass eksport(writer);
    host::Procedura procedura("JPKGeneracjaXML");
    if (!procedura.dziala()) return ErrExportJpk;
    if (const auto braki = eksport::BrakiOsobyFizycznej(PonGIDNumer); !braki.empty()) {
        std::string lista;
        for (const auto& b : braki) lista += (lista.empty() ? "" : ", ") + b;
        bladEksportu("Podatnik jest osobą fizyczną, a w danych firmy brak: " + lista +
                     ". Uzupełnij dane firmy i przelicz plik JPK; plik nie został zapisany.");
        return ErrExportJpk;
    }
    // The file carries the stored boxes and rows: never when they disagree.
    if (const std::string blad = eksport::NiezgodnaSumaJPK(PonGIDNumer); !blad.empty()) {
        bladEksportu(blad, "Plik nie został zapisany.");
        return ErrExportJpk;
    }
    // A draft computed before its month's register changed only on the user's word.
    if (!deklaracje::eksportWgRejestru(naglowekPliku(PonGIDNumer))) {
        bladEksportu("Rejestr VAT okresu zmienił się od przeliczenia pliku: przelicz go.", "Plik nie został zapisany.");
        return ErrExportJpk;
    }
    std::optional<std::string> plik;
    if (!ZDialogiem) plik = PlikNazwa;
    eksport.Init(&writer, PonGIDNumer, plik, std::string("Jednolity Plik Kontrolny %1"), Byte(1), Long(0), Byte(0), Byte(1));
    return eksport.Generuj();
}

// The file made as the export makes it, in a scratch folder of its own, with the export's messages
// caught in a log of this check's own: nothing is shown and no file is left behind.

std::vector<std::string> uwagiPlikuJPK(Long PonGIDNumer) {
    std::vector<std::string> uwagi;
    host::FolderTymczasowy folder("hyk-jpk-sprawdzenie-");
    if (!folder.Jest()) return {"nie można przygotować folderu sprawdzenia pliku: " + folder.OstatniBlad()};
    host::SystemLogClass log;
    auto& ge = host::OGE();
    host::SystemLogClass* dolaczony = ge.HasAttachedLog() ? &ge.SystemLog() : nullptr;
    const Short przechwytywanie = ge.GetCaptureMode();
    ge.SetSystemLog(&log);
    ge.SetCaptureMode(1);
    std::vector<std::string> wpisy;
    Long wynik = 0;
    {
        XMLEasyClass writer;
        JPKPonExportXMLClass eksport(writer, &wpisy);
        eksport.Init(&writer, PonGIDNumer, folder.Plik("JPK.xml"), std::string("Jednolity Plik Kontrolny %1"), Byte(1),
                     Long(0), Byte(0), Byte(1));
        wynik = eksport.Generuj();
    }
    ge.SetCaptureMode(przechwytywanie);
    ge.SetSystemLog(dolaczony);
    for (const auto& w : wpisy)
        if (w.starts_with('1')) uwagi.push_back(host::CLIP(w.substr(std::min<std::size_t>(2, w.size()))));
    if (!uwagi.empty() || wynik == 0 || wynik == 1) return uwagi;
    // The export stopped before the file was complete: its own errors say why.
    std::function<void(const host::LogEntry&)> bledy = [&](const host::LogEntry& e) {
        if (!e.level && e.kind == host::LogBlad) uwagi.push_back(e.text);
        for (const auto& c : e.children) bledy(c);
    };
    bledy(log.root());
    if (uwagi.empty()) uwagi.push_back("plik JPK nie został wygenerowany (" + std::to_string(wynik) + ")");
    return uwagi;
}

Long eksportDoExcela(Long PonGIDNumer, Byte ZDialogiem, std::string PlikNazwa) {
    JPKPonExportExcelClass eksport;
    JPKExcelEasyClass writer(eksport);
    host::Procedura procedura("_JPKExportToExcel");
    if (!procedura.dziala()) return ErrExportJpk;
    std::optional<std::string> plik;
    if (!ZDialogiem) plik = PlikNazwa;
    eksport.Init(&writer, PonGIDNumer, plik, std::string("Jednolity Plik Kontrolny %1"), std::nullopt, std::nullopt, Byte(1));
    return eksport.Generuj();
}

}  // namespace

std::string UWAGIPLIKUJPK(Long PonGIDNumer) {
    std::string linie;
    for (const auto& l : uwagiPlikuJPK(PonGIDNumer)) linie += (linie.empty() ? "" : "\n") + l;
    return linie;
}

Long JPKGeneracjaXML(Long PonGIDNumer, Byte ZDialogiem, std::string PlikNazwa) {
    return wynikGeneracji("JPKGeneracjaXML", PonGIDNumer, generacjaXML(PonGIDNumer, ZDialogiem, std::move(PlikNazwa)));
}

Long _JPKExportToExcel(Long PonGIDNumer, Byte ZDialogiem, std::string PlikNazwa) {
    return wynikGeneracji("_JPKExportToExcel", PonGIDNumer,
                          eksportDoExcela(PonGIDNumer, ZDialogiem, std::move(PlikNazwa)));
}

void JPKExportToExcel(std::string PonGIDNumer) {
    {
        host::Procedura procedura("JPKExportToExcel");
        if (procedura.dziala()) _JPKExportToExcel(Long(std::atol(PonGIDNumer.c_str())), 1, {});
    }
    // The editor recorded this thread; the record goes with it unless the host still needs it.
    if (host::OGLOBALTHREADS().GetRecord("JPKExportToExcel", Long(host::THREAD())) == 0)
        host::OGLOBALTHREADS().DeleteRecord("JPKExportToExcel", Long(host::THREAD()));
}

HOST_EXPORT(JPKGeneracjaXML, "PonGIDNumer", "ZDialogiem", "PlikNazwa")
HOST_EXPORT(XMLWalidacjaWgSchemy, "PlikNazwa")
HOST_EXPORT(UWAGIPLIKUJPK, "PonGIDNumer")
HOST_EXPORT(JPKExportToExcel, "PonGIDNumer")
HOST_EXPORT(_JPKExportToExcel, "PonGIDNumer", "ZDialogiem", "PlikNazwa")
