// The window "Eksport na bramkę JPK" (`JPKWysylkaMF`): the JPK file of the declaration in the
// thread's PodNag buffer, generated here or picked and checked, goes to the JPK gateway through the
// e-declaration component's UploadFiles; the reference number and the time are stored as rows 801
// and 831, the file's path in PON_URL.
#include <libxml/xmlreader.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/exports/EasyWriterBaseClass.h"
#include "engine/exports/JPKWysylka.h"
#include "engine/exports/JPKXmle.h"
#include "engine/exports/PonExportClass.h"
#include "engine/exports/XMLEasyClass.h"
#include "engine/vatlist/UnikalnaNazwaPliku.h"
#include "engine/vatxml/EDeklaracje.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "host/com/edeklaracje/Component.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"
#include "host/ui/driver.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace {

namespace fs = std::filesystem;
using host::Byte;
using host::Long;
using host::ui::Window;
namespace EVENT = host::EVENT;

constexpr const char* Procedura = "JPKWysylkaMF";
const std::string Cykliczna = "Cykliczna", NaZadanie = "Na żądanie";

using host::tl;

const host::ui::WindowDef& definicjaOknaWysylki() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Eksport na bramkę JPK", Procedura,
        {
            ui::toolbar("?TOOLBAR1"), ui::end(),
            ui::sheet("?CurrentTab"),
            ui::tab("?Tab1", "Ogólne"),
            ui::option("?Typ", "Typ wysyłki"),
            ui::radio("?Typ:Cykl", "Cykliczna"),
            ui::radio("?Typ:NaZadanie", "Na żądanie"),
            ui::end(),
            ui::prompt("?cKatalog:Prompt", "Folder roboczy:"),
            ui::entry("?cKatalog", "@s255").disable(),
            ui::prompt("?cPelnaSciezka:Prompt", "Plik JPK:"),
            ui::entry("?cPelnaSciezka", "@s255").disable(),
            ui::button("?Folder:BUTTON", "..."),
            ui::button("?Plik:BUTTON", "..."),
            ui::button("?Wyslij:Button", "Wyślij na bramkę MF"),
            ui::option("?bPlikIstniejacy", "Przygotowanie pliku JPK"),
            ui::radio("?BPLIKISTNIEJACY:Gen", "Generuj plik i wyślij").value("0"),
            ui::radio("?BPLIKISTNIEJACY:NieGen", "Wyślij istniejący plik").value("1"),
            ui::end(),
            ui::prompt("?Testowa:PROMPT", "!!! Brama Testowa !!!"),
            ui::end(),
            ui::end(),
            ui::button("?Cancel", "Zamknij"),
        }};
    return def;
}

// What an existing file says of itself: the first KodFormularza, Rok, Miesiac, DataOd, DataDo, NIP.
std::map<std::string, std::string> opisPliku(const std::string& sciezka) {
    std::map<std::string, std::string> out;
    std::unique_ptr<xmlTextReader, void (*)(xmlTextReaderPtr)> r(xmlReaderForFile(sciezka.c_str(), nullptr, XML_PARSE_NONET),
                                                                 xmlFreeTextReader);
    if (!r) return out;
    static const char* const szukane[] = {"KodFormularza", "Rok", "Miesiac", "DataOd", "DataDo", "NIP"};
    while (xmlTextReaderRead(r.get()) == 1 && out.size() < 7) {
        if (xmlTextReaderNodeType(r.get()) != XML_READER_TYPE_ELEMENT) continue;
        const std::string nazwa = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(r.get()));
        if (std::find(std::begin(szukane), std::end(szukane), nazwa) == std::end(szukane) || out.count(nazwa)) continue;
        if (nazwa == "KodFormularza") {
            xmlChar* a = xmlTextReaderGetAttribute(r.get(), BAD_CAST "kodSystemowy");
            out["kodSystemowy"] = a ? reinterpret_cast<char*>(a) : "";
            xmlFree(a);
        }
        xmlChar* t = xmlTextReaderReadString(r.get());
        out[nazwa] = host::CLIP(host::LEFT(t ? reinterpret_cast<char*>(t) : ""));
        xmlFree(t);
    }
    return out;
}

std::string cyfry(std::string_view t) {
    std::string s;
    for (unsigned char c : t)
        if (std::isdigit(c)) s += char(c);
    return s;
}

class OknoJPK {
public:
    explicit OknoJPK(std::string folder) : argument_(host::CLIP(folder)) {}
    void uruchom();

private:
    [[nodiscard]] bool otworz();
    [[nodiscard]] bool zdarzenie();
    void zamknij();
    void przyciski();
    void ustalNazwyPlikow();
    void wybierzFolder();
    void wybierzPlik();
    void wyslij();
    // "" when the picked file belongs to the declaration, else the field that differs.
    std::string niezgodnosc();
    bool zapiszWynik(const std::string& ref);

    Window w_{definicjaOknaWysylki()};
    host::HYKWindowManagerClass wm_;
    host::VTProcedureManagerClass pm_;
    vatxml::EDeklaracje e_;
    PodNag naglowek_;
    std::string argument_, cKatalog_, cPelnaSciezka_, typ_, domyslna_;
    std::string folderRoboczy_;   // the user's own folder under the temporary one, when no folder was given
    Byte bPlikIstniejacy_ = 0;
    Long idProcedury_ = 0;
    // The window's procedure calls every window hook of the host.
    host::WindowHooks haki_{host::AllWindowHooks, 0};
    bool oknoOtwarte_ = false, zamkniete_ = false;
};

void OknoJPK::uruchom() {
    if (host::G_OTWARTEOKNOHYKERR) return;
    if (!otworz()) return zamknij();
    while (w_.next()) {
        if (!zdarzenie()) break;
    }
    zamknij();
}

bool OknoJPK::otworz() {
    pm_.UstawInfoProcedury(Procedura);
    idProcedury_ = pm_.PodajProceduraID();
    if (!host::db::checkOpenAll({"PodElem", "PodNag"})) return false;
    if (!pm_.Inicjalizacja()) return false;
    wm_.WINDOW = &w_;
    wm_.SPROCEDURENAME = Procedura;
    wm_.OPROCEDUREMGR = &pm_;
    if (!wm_.ProcedureSetup()) return false;
    haki_.setProcedureId(idProcedury_);
    if (!haki_.Start()) return false;
    wm_.BeforeWindowOpening();
    const bool testowa = vatxml::BramkaTestowaJPK() != 0;
    w_.setTitle(tl("Wysyłanie sprawozdania JPK na bramkę Ministerstwa Finansów RP") +
                (testowa ? tl(". !!!! Bramka Testowa !!!!") : std::string()));
    host::ZarejestrujKontrolkiOkna(w_, haki_, Procedura);
    naglowek_ = host::db::buf<PodNag>();
    typ_ = naglowek_.TypPodatku == 602 || naglowek_.TypPodatku == 606 ? Cykliczna : NaZadanie;
    w_.use("?Typ", host::ui::UseVar(typ_, 20));
    w_.use("?bPlikIstniejacy", host::ui::UseVar(bPlikIstniejacy_));
    w_.use("?cKatalog", host::ui::UseVar(cKatalog_, 255));
    w_.use("?cPelnaSciezka", host::ui::UseVar(cPelnaSciezka_, 255));
    w_.open();
    oknoOtwarte_ = true;
    if (!haki_.Opened()) return false;
    wm_.Init();
    (void)wm_.RestoreWindowPos();
    wm_.AfterWindowOpening();
    if (testowa) w_.unhide("?Testowa:PROMPT");
    else w_.hide("?Testowa:PROMPT");
    przyciski();

    // The default name as the exporter proposes it.
    {
        PonExportClass eksport;
        XMLEasyClass writer;
        eksport.Init(&writer, naglowek_.GIDNumer, std::nullopt, std::string("Jednolity Plik Kontrolny %1"), Byte(1));
        domyslna_ = eksport.PodajDomyslnaNazwePliku();
    }
    std::string folder = argument_;
    if (folder.empty()) {
        // No folder given: one of the user's own under the temporary folder, never a shared one
        // (nobody else may read the file or put a folder where its ZIP goes).
        std::error_code ec;
        const fs::path tmp = fs::temp_directory_path(ec);
        folder = (tmp / ("hyk-jpk-" + std::to_string(::geteuid()))).string();
        // A folder that cannot be prepared closes the window with the reason: with empty paths
        // nothing could be generated or sent.
        if (const std::string why = ec ? ec.message() : host::com::edekl::privateFolder(folder); !why.empty()) {
            bladEksportu(tl("Nie można przygotować folderu roboczego wysyłki: ") + why);
            return false;
        }
        folderRoboczy_ = folder;
    }
    {
        cPelnaSciezka_ = UnikalnaNazwaPliku(1, (fs::path(folder) / (domyslna_ + ".xml")).string());
        ustalNazwyPlikow();
    }
    if (!e_.Utworz()) return false;
    w_.display();
    return true;
}

void OknoJPK::zamknij() {
    if (zamkniete_) return;
    zamkniete_ = true;
    haki_.Return();
    e_.Zwolnij();
    wm_.FinishWindow(oknoOtwarte_);
    pm_.Zakonczenie();
    host::GLOBALRESPONSE() = 2;
    haki_.Exit();
}

void OknoJPK::przyciski() {
    if (bPlikIstniejacy_ == 0) {
        w_.disable("?Plik:BUTTON");
        w_.enable("?Folder:BUTTON");
    } else {
        w_.enable("?Plik:BUTTON");
        w_.disable("?Folder:BUTTON");
    }
}

void OknoJPK::ustalNazwyPlikow() {
    const fs::path p(cPelnaSciezka_);
    // A folder's answer keeps its last component: a path ending in a separator is all folder.
    const fs::path folder = p.has_filename() ? p.parent_path() : p;
    if (bPlikIstniejacy_ == 0) {
        // The free name comes back without its extension: taken as it is, a dot in the
        // declaration's symbol stays part of the name.
        const std::string bazowa = UnikalnaNazwaPliku(0, (folder / (domyslna_ + ".xml")).string());
        cPelnaSciezka_ = (folder / (bazowa + ".xml")).string();
        cKatalog_ = (folder / ("TEMP_" + bazowa)).string();
    } else if (p.has_filename()) {
        cKatalog_ = (folder / ("TEMP_" + p.stem().string())).string();
    }
    // A folder written with doubled separators is shown, sent and stored with single ones.
    for (std::string* s : {&cPelnaSciezka_, &cKatalog_})
        s->erase(std::unique(s->begin(), s->end(), [](char a, char b) { return a == '/' && b == '/'; }), s->end());
    w_.display();
}

void OknoJPK::wybierzFolder() {
    std::string wybrany = fs::path(cPelnaSciezka_).parent_path().string();
    // The folder dialog answers with a trailing separator: the split below keeps the whole folder.
    if (!host::HYKDIRDIALOG(tl("Katalog roboczy do wysyłki JPK"), wybrany, 1)) return;
    cPelnaSciezka_ = wybrany;
    ustalNazwyPlikow();
}

void OknoJPK::wybierzPlik() {
    std::string wybrany = cPelnaSciezka_;
    if (!host::FILEDIALOG(tl("Wskaż plik do wysyłki"), wybrany, "XML|*.xml", 6148)) return;
    cPelnaSciezka_ = wybrany;
    ustalNazwyPlikow();
}

std::string OknoJPK::niezgodnosc() {
    const auto f = opisPliku(cPelnaSciezka_);
    std::string symbol;
    host::db::runSqlParams("SELECT DPN_Symbol, DPN_Wersja FROM HYK.DefPodNag WHERE DPN_ID = ?",
                           {host::Value(std::int64_t(naglowek_.DPNID))}, [&](const std::vector<host::Value>& r) {
                               symbol = host::CLIP(host::valueText(r[0])) + " (" + std::to_string(host::valueInt(r[1])) + ")";
                           });
    auto pole = [&](const char* n) { auto it = f.find(n); return it == f.end() ? std::string() : it->second; };
    if (symbol.empty() || pole("kodSystemowy") != symbol) return "KodFormularza";
    if (!pole("Rok").empty() && pole("Rok") != std::to_string(naglowek_.Rok)) return "Rok";
    if (!pole("Miesiac").empty() && host::valueInt(host::Value(pole("Miesiac"))) != naglowek_.Miesiac) return "Miesiac";
    if (!pole("DataOd").empty() && naglowek_.DataOd && pole("DataOd") != host::formatIsoDate(naglowek_.DataOd)) return "DataOd";
    if (!pole("DataDo").empty() && naglowek_.DataDo && pole("DataDo") != host::formatIsoDate(naglowek_.DataDo)) return "DataDo";
    // The subject's NIP as the declaration holds it (its position tagged NIP).
    const std::string nip = vatxml::NipDeklaracji(naglowek_);
    if (!nip.empty() && cyfry(pole("NIP")) != nip) return "NIP";
    return {};
}

// The path and both rows are one transaction: a transaction that does not start, or a read, write
// or add that fails, stores none of them (no half-stored sending), and the caller shows and logs
// the reference number so it is not lost.
bool OknoJPK::zapiszWynik(const std::string& ref) {
    host::db::Transaction t(Procedura);
    bool ok = t.begun();
    if (ok && !argument_.empty())
        ok = host::db::runSqlParams("UPDATE HYK.PodNag SET PON_URL = ? WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
                                    {host::Value(cPelnaSciezka_), host::Value(std::int64_t(naglowek_.GIDTyp)),
                                     host::Value(std::int64_t(naglowek_.GIDNumer))}) == 0;
    ok = ok && vatxml::ZapiszPozycje(naglowek_, 801, "RefId", host::cut(ref, 512), {}, true);
    ok = ok && vatxml::ZapiszPozycje(naglowek_, 831, "<TSWyslania>", "", host::Decimal(host::TIMESTAMP()), true);
    ok = ok && t.commit();
    return ok;
}

void OknoJPK::wyslij() {
    // What the sending makes for itself goes when it ends, sent or not: its working folder (the
    // ZIP and its part are removed by the upload; a folder holding anything else stays), and the
    // file it generated in the temporary folder, which no declaration names (a file generated in
    // a folder of the user's is the declaration's file and stays).
    struct Sprzatanie {
        const OknoJPK& o;
        ~Sprzatanie() {
            std::error_code ec;
            if (!o.cKatalog_.empty() && fs::is_directory(fs::symlink_status(o.cKatalog_, ec))) fs::remove(o.cKatalog_, ec);
            const fs::path plik(o.cPelnaSciezka_);
            if (o.bPlikIstniejacy_ == 0 && !o.folderRoboczy_.empty() && plik.has_filename() &&
                plik.parent_path() == fs::path(o.folderRoboczy_) && fs::is_regular_file(fs::symlink_status(plik, ec)))
                fs::remove(plik, ec);
        }
    } sprzatanie{*this};
    if (bPlikIstniejacy_ == 0) {
        if (JPKGeneracjaXML(naglowek_.GIDNumer, 0, cPelnaSciezka_) != 0) return;
    } else {
        if (host::HYKERR(30468, tl("Upewnij się, że wybrany plik XML jest wygenerowany na podstawie wskazanego "
                                   "dokumentu JPK. Czy kontynuować wysyłkę ?")) == host::ButtonNo)
            return;
        // A file of another declaration is never sent, even when confirmed: its reference number
        // would be stored with this declaration and its receipt asked for under it.
        if (const std::string pole = niezgodnosc(); !pole.empty()) {
            bladEksportu(host::OTLUMACZ().TlumaczZmiennyTekst(
                                    "Plik nie odpowiada deklaracji: niezgodne pole %1.", pole));
            return;
        }
        if (XMLWalidacjaWgSchemy(host::CLIP(cPelnaSciezka_)) != 0) return;
    }
    std::string odp = e_.UploadFiles(vatxml::BramkaTestowaJPK() != 0, cKatalog_, cPelnaSciezka_,
                                     typ_ != Cykliczna, "");
    odp = host::cut(odp, 512);
    if (host::CCFAILED()) {
        bladEksportu(vatxml::BladKomunikacji(tl("Błąd komunikacji z obiektem COM")));
        return;
    }
    if (odp.find("ERROR:") != std::string::npos) {
        bladEksportu(odp.size() > 7 ? odp.substr(7) : std::string());
        return;
    }
    if (!zapiszWynik(odp)) {
        // The file is at the gateway: its reference number must not be lost.
        host::SystemLogClass log;
        log.Start(1, 0, tl("Wysyłanie pliku JPK"), host::cut(host::Grupa_konfiguracji().OperatorAkronim, 12));
        log.Dopisz(host::LogBlad, tl("Nie zapisano wyniku wysyłki. Numer referencyjny: ") + odp);
        log.Przeglad();
        bladEksportu(tl("Nie zapisano wyniku wysyłki. Numer referencyjny: ") + odp);
    }
    host::HYKERR(30414, host::OTLUMACZ().TlumaczZmiennyTekst("Poprawnie wysłano plik JPK. Numer referencyjny: %1", odp));
}

bool OknoJPK::zdarzenie() {
    if (wm_.OfferEvent(haki_)) {
        w_.cycle();
        return true;
    }
    const Long ev = w_.event(), f = w_.field();
    auto jest = [&](const char* l) { return f != 0 && f == w_.id(l); };
    if (ev == EVENT::Accepted || ev == EVENT::NewSelection) {
        if (jest("?bPlikIstniejacy") || jest("?BPLIKISTNIEJACY:Gen") || jest("?BPLIKISTNIEJACY:NieGen")) przyciski();
        if (jest("?Folder:BUTTON") && bPlikIstniejacy_ == 0) wybierzFolder();
        if (jest("?Plik:BUTTON") && bPlikIstniejacy_ == 1) wybierzPlik();
        if (jest("?Wyslij:Button")) wyslij();
        if (jest("?Cancel")) return false;
    }
    if (wm_.AfterHandling(haki_, nullptr)) w_.cycle();
    return true;
}

}  // namespace

void JPKWysylkaMF(std::string Folder) {
    OknoJPK okno(std::move(Folder));
    okno.uruchom();
    host::GLOBALRESPONSE() = 2;
}

HOST_EXPORT(JPKWysylkaMF, "Folder=")
