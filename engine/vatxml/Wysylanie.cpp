#include "engine/vatxml/Wysylanie.h"

#include "engine/vatxml/Bramka.h"

#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatxml/EDeklaracje.h"
#include "engine/vatxml/PobierzUPO.h"
#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "host/com/edeklaracje/GatewayClient.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/diagnostics.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/translator.h"
#include "host/ui/window.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/window_manager.h"

namespace vatxml {

Generowanie generowanieDla(const PodNag& n) {
    if (n.GIDTyp != TypDeklaracjiDefiniowanej) return {GeneratorVat7, 4000, 10000};
    const bool duza = (n.TypPodatku == 301 && n.Wersja >= 24) || n.TypPodatku == 701 || n.TypPodatku == 702 ||
                      (n.TypPodatku == 710 && n.Wersja >= 3);
    // The larger buffer: the reserve keeps its excess over the buffer (10000 - 4000) on 30000.
    const host::Long rozmiar = duza ? 30000 : 4000, rezerwa = duza ? 10000 - 4000 + 30000 : 10000;
    if (n.TypPodatku == 301 && n.Wersja < 24) return {GeneratorCit, rozmiar, rezerwa};
    // A PIT-4R or PIT-8AR sends the official file its list's XML export writes (every box of a
    // PIT-4R makes it larger than the small buffer).
    if (n.TypPodatku == TypPodatkuPIT4R || n.TypPodatku == TypPodatkuPIT8AR) return {GeneratorPIT, 30000, 10000 - 4000 + 30000};
    return {GeneratorDefiniowanej, rozmiar, rezerwa};
}

std::string nazwaPospolita(std::string_view pole) {
    size_t p = pole.find("CN=");
    if (p == std::string_view::npos) return {};
    p += 3;
    size_t k = pole.find(',', p);
    return std::string(pole.substr(p, k == std::string_view::npos ? std::string_view::npos : k - p));
}

std::string idCertyfikatu(std::string_view wpis) {
    size_t p = 0;
    for (int i = 0; i < 3; ++i) {
        p = wpis.find('*', p);
        if (p == std::string_view::npos) return {};
        ++p;
    }
    return std::string(wpis.substr(p));
}

namespace {

using host::Byte;
using host::Long;
using host::Short;
using host::ui::Window;
namespace EVENT = host::EVENT;

using host::tl;

// One row of the certificate list.
struct Certyfikat {
    std::string sCertificate, sCertSubject, sCertIssuer, sCertExpDate;
    static const host::Layout<Certyfikat>& layout() {
        using C = Certyfikat;
        static const host::Layout<C> l{{host::fld("sCertificate", &C::sCertificate, 1024),
                                        host::fld("sCertSubject", &C::sCertSubject, 512),
                                        host::fld("sCertIssuer", &C::sCertIssuer, 512),
                                        host::fld("sCertExpDate", &C::sCertExpDate, 12)}};
        return l;
    }
};

const char* const FormatCertyfikatow =
    "0L(2)|M~s Certificate~@s255@100L(2)|M~Wystawca~@s255@100L(2)|M~Wystawiono dla~@s255@"
    "45L(2)|M~Data Wygaśnięcia~@s12@";

const host::ui::WindowDef& definicjaOknaWysylania() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Wysyłanie e-deklaracji", WysylanieProcedura,
        {
            ui::sheet("?Sheet1"),
            ui::tab("?Tab1", "Dane i certyfikaty"),
            ui::prompt("?CertListPrompt", "Certyfikat: "),
            ui::textBox("?sXMLDekl"),
            ui::button("?GenerujXML", "Generuj deklarację w postaci xml"),
            ui::listBox("?sChosenCert", FormatCertyfikatow),
            ui::prompt("?Prompt2", "Dokument do wysłania:"),
            ui::button("?Wyslij", "Wyślij").tip("Podpisz i Wyslij"),
            ui::end(),
            ui::tab("?Tab2"),
            ui::textBox("?sSignedXml"),
            ui::button("?PodpiszXml", "Podpisz"),
            ui::end(),
            ui::end(),
        }};
    return def;
}

class OknoWysylania {
public:
    void uruchom();

private:
    [[nodiscard]] bool otworz();
    [[nodiscard]] bool zaakceptowana() const;
    [[nodiscard]] bool zdarzenie();
    void zamknij();
    void zwiazBufory();
    void przelaczWysylanie();
    void wypelnijCertyfikaty();
    [[nodiscard]] bool generuj();
    [[nodiscard]] std::string wlasnyTekst();
    [[nodiscard]] bool podpisz();
    void wyslij();
    [[nodiscard]] bool zapiszPozycje(const std::string& ref, const std::string& status, const std::string& opis);

    Window w_{definicjaOknaWysylania()};
    host::HYKWindowManagerClass wm_;
    host::WindowResizerClass resizer_;
    host::VTProcedureManagerClass pm_;
    host::SystemLogClass log_;
    EDeklaracje e_;
    host::Queue<Certyfikat> certyfikaty_;
    PodNag naglowek_;
    Generowanie gen_{};
    std::string xml_, podpisany_, wybrany_;
    std::string wygenerowany_;   // the text the last generation put into the text box
    Long idProcedury_ = 0;
    // The hooks at init, after opening, around events, on return and on exit: the controls are
    // registered with the host for translation and subclassing, not handed to the extensions.
    host::WindowHooks haki_{{.onInit = true, .afterWindowOpening = true, .events = true, .eventsAfterHandling = true,
                             .onReturn = true, .onExit = true},
                            0};
    bool oknoOtwarte_ = false, zamkniete_ = false;
};

void OknoWysylania::uruchom() {
    if (host::G_OTWARTEOKNOHYKERR) return;
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = 0;
    if (!otworz()) return zamknij();
    while (w_.next()) {
        if (!zdarzenie()) break;
    }
    zamknij();
}

bool OknoWysylania::otworz() {
    pm_.UstawInfoProcedury(WysylanieProcedura);
    idProcedury_ = pm_.PodajProceduraID();
    if (!host::db::checkOpenAll({"PodElem", "PodNag"})) return false;
    naglowek_ = host::db::buf<PodNag>();
    if (!zaakceptowana()) return false;
    if (!pm_.Inicjalizacja()) return false;
    wm_.WINDOW = &w_;
    wm_.SPROCEDURENAME = WysylanieProcedura;
    wm_.OPROCEDUREMGR = &pm_;
    if (!wm_.ProcedureSetup()) return false;
    haki_.setProcedureId(idProcedury_);
    if (!haki_.Start()) return false;

    wm_.BeforeWindowOpening();
    w_.setTitle(tl(w_.title()));
    w_.bindList("?sChosenCert", certyfikaty_);
    host::ZarejestrujKontrolkiOkna(w_, haki_, WysylanieProcedura);
    w_.open();
    oknoOtwarte_ = true;
    if (!haki_.Opened()) return false;
    resizer_.WINDOW = &w_;
    wm_.SetWindowResizer(resizer_);
    wm_.Init();
    for (const char* c : {"?Sheet1", "?Tab1", "?Tab2", "?sXMLDekl", "?sSignedXml"}) resizer_.DodajKontrolke(c, 64);
    for (const char* c : {"?GenerujXML", "?Wyslij", "?PodpiszXml"}) resizer_.DodajKontrolke(c, 4);
    resizer_.DodajKontrolke("?sChosenCert", 16);
    (void)wm_.RestoreWindowPos();
    wm_.AfterWindowOpening();

    gen_ = generowanieDla(naglowek_);
    if (!e_.Utworz()) return false;
    przelaczWysylanie();
    wypelnijCertyfikaty();
    zwiazBufory();
    return true;
}

// Only an accepted (or approved) declaration goes to the tax office: the status is read from the
// database, as another window may have changed it since the caller read the row.
bool OknoWysylania::zaakceptowana() const {
    Long status = -1;
    host::db::runSqlParams("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
                           {std::int64_t{naglowek_.GIDTyp}, std::int64_t{naglowek_.GIDNumer}},
                           [&](const std::vector<host::Value>& r) { status = Long(host::valueInt(r[0])); });
    if (status == 1 || status == 2) return true;
    host::HYKERR(2861, tl("Wysłać można tylko zaakceptowaną deklarację."),
                 status < 0 ? tl("Nie znaleziono deklaracji.") : tl("Zmień jej status na \"Zaakceptowana\"."));
    return false;
}

void OknoWysylania::zwiazBufory() {
    w_.use("?sXMLDekl", host::ui::UseVar(xml_, int(gen_.rozmiarXml)));
    w_.use("?sSignedXml", host::ui::UseVar(podpisany_, int(gen_.rozmiarXml + gen_.rezerwa)));
}

void OknoWysylania::zamknij() {
    if (zamkniete_) return;
    zamkniete_ = true;
    haki_.Return();
    e_.Zwolnij();
    xml_.clear();
    podpisany_.clear();
    wm_.FinishWindow(oknoOtwarte_);
    pm_.Zakonczenie();
    host::GLOBALRESPONSE() = 2;
    host::OGLOBALTHREADS().DeleteRecord(WysylanieProcedura, Long(host::THREAD()));
    kursor(false);
    haki_.Exit();
}

void OknoWysylania::przelaczWysylanie() {
    if (xml_.find("Deklaracja") != std::string::npos)
        w_.enable("?Wyslij");
    else
        w_.disable("?Wyslij");
}

void OknoWysylania::wypelnijCertyfikaty() {
    certyfikaty_.free();
    const std::string odpowiedz = host::cut(e_.ShowCertificates(), 8000);
    if (czyBlad(odpowiedz)) {
        host::HYKERR(1002, "", trescBledu(odpowiedz));
        return;
    }
    size_t p = 0, k;
    while ((k = odpowiedz.find('|', p)) != std::string::npos) {
        const std::string wpis = odpowiedz.substr(p, k - p);
        p = k + 1;
        const size_t g1 = wpis.find('*');
        const size_t g2 = g1 == std::string::npos ? g1 : wpis.find('*', g1 + 1);
        auto& c = certyfikaty_.buf;
        c = Certyfikat{};
        c.sCertificate = host::cut(wpis, 1024);
        c.sCertSubject = host::cut(nazwaPospolita(wpis.substr(0, g1)), 512);
        if (g1 != std::string::npos)
            c.sCertIssuer = host::cut(nazwaPospolita(wpis.substr(g1 + 1, g2 == std::string::npos ? g2 : g2 - g1 - 1)), 512);
        if (g2 != std::string::npos) c.sCertExpDate = host::cut(wpis.substr(g2 + 1), 10);
        certyfikaty_.add();
    }
    // An empty list says why: without a certificate nothing can be signed or sent.
    if (certyfikaty_.empty()) host::HYKERR(1002, "", tl("Brak zainstalowanych certyfikatów") + ".");
}

bool OknoWysylania::generuj() {
    const Long id = naglowek_.GIDNumer;
    for (;;) {
        kursor(true);
        std::string wynik;
        bool buforowy = gen_.generator != std::string_view(GeneratorDefiniowanej);
        if (buforowy) {
            if (!host::exportHas<GeneratorBufora>(gen_.generator) || host::exportIsStandIn(gen_.generator)) {
                kursor(false);
                host::HYKERR(vatlist::KomunikatBrakProcedury, tl("generowanie deklaracji XML"), gen_.generator);
                return true;
            }
            Long rozmiar = gen_.rozmiarXml;
            wynik = host::bind<GeneratorBufora>(gen_.generator)(id, 1, &rozmiar, &log_);
            if (wynik == tl("Brak pamieci")) {
                // The generator wrote back the length it needs: larger buffers, and again. A size
                // that does not grow would never fit: the window ends as on a failed allocation.
                log_.Stop();
                if (rozmiar <= gen_.rozmiarXml) {
                    if (log_.openLevels()) log_.ZamknijPoziom();
                    log_.ZamknijProgres();
                    return false;
                }
                gen_.rozmiarXml = rozmiar;
                xml_.clear();
                podpisany_.clear();
                zwiazBufory();
                continue;
            }
        } else {
            if (!host::exportHas<GeneratorDeklaracji>(gen_.generator) || host::exportIsStandIn(gen_.generator)) {
                kursor(false);
                host::HYKERR(vatlist::KomunikatBrakProcedury, tl("generowanie deklaracji XML"), gen_.generator);
                return true;
            }
            kursor(false);
            wynik = host::bind<GeneratorDeklaracji>(gen_.generator)(id, 0, 1, gen_.rozmiarXml);
            if (wynik.empty()) host::HYKERR(1002, "", tl("Nie wygenerowano dokumentu XML."));
        }
        xml_ = host::cut(wynik, size_t(gen_.rozmiarXml));
        wygenerowany_ = xml_;
        break;
    }
    kursor(false);
    if (log_.running()) {
        if (!log_.progressOpen()) {
            log_.OtworzProgres();
            log_.ZamknijProgres();
        }
        log_.Przeglad();
        log_.Stop();
    }
    przelaczWysylanie();
    return true;
}

// The declaration's own text as its generator makes it now, made without a word (its log is the
// window's own and not shown); "" when it cannot be made.
std::string OknoWysylania::wlasnyTekst() {
    const Long id = naglowek_.GIDNumer;
    if (gen_.generator == std::string_view(GeneratorDefiniowanej)) {
        if (!host::exportHas<GeneratorDeklaracji>(gen_.generator) || host::exportIsStandIn(gen_.generator)) return {};
        return host::bind<GeneratorDeklaracji>(gen_.generator)(id, 0, 1, gen_.rozmiarXml);
    }
    if (!host::exportHas<GeneratorBufora>(gen_.generator) || host::exportIsStandIn(gen_.generator)) return {};
    Long rozmiar = gen_.rozmiarXml;
    // Once more with the room the generator asked for, as the generation does.
    for (int proba = 0; proba < 2; ++proba) {
        host::SystemLogClass log;
        const Long dotad = rozmiar;
        std::string wynik = host::bind<GeneratorBufora>(gen_.generator)(id, 1, &rozmiar, &log);
        if (wynik != tl("Brak pamieci")) return wynik;
        if (rozmiar <= dotad) break;
    }
    return {};
}

bool OknoWysylania::podpisz() {
    const std::string pierwszePole = wybrany_.substr(0, wybrany_.find('*'));
    const std::string wynik = e_.SignXml(xml_, pierwszePole, idCertyfikatu(wybrany_));
    if (host::CCFAILED()) return false;
    if (czyBlad(wynik)) {
        podpisany_.clear();
        host::HYKERR(1002, "", trescBledu(wynik));
        return true;
    }
    podpisany_ = host::cut(wynik, size_t(gen_.rozmiarXml + gen_.rezerwa));
    w_.display();
    przelaczWysylanie();
    return true;
}

bool OknoWysylania::zapiszPozycje(const std::string& ref, const std::string& status, const std::string& opis) {
    kursor(true);
    const PozycjeWysylki p = pozycjeWysylki(naglowek_.GIDTyp);
    host::db::Transaction t(WysylanieProcedura);
    bool ok = t.begun();
    ok = ok && ZapiszPozycje(naglowek_, p.refId, "RefId", ref, {}, true);
    ok = ok && ZapiszPozycje(naglowek_, p.status, "Status", status, {}, true);
    ok = ok && ZapiszPozycje(naglowek_, p.opisStatusu, "Opis Satusu", opis, {}, true);
    ok = ok && ZapiszPozycje(naglowek_, p.tsWyslania, "<TSWyslania>", "", host::Decimal(host::TIMESTAMP()), true);
    ok = ok && t.commit();
    kursor(false);
    return ok;
}

void OknoWysylania::wyslij() {
    if (!zaakceptowana()) return;
    // A second sending makes a second filing at the tax office: only when the user says so.
    const std::string wyslana = host::CLIP(CzytajPozycje(naglowek_, pozycjeWysylki(naglowek_.GIDTyp).refId));
    if (!wyslana.empty() &&
        host::HYKERR(30468, tl("Deklaracja została już wysłana (numer referencyjny") + " " + wyslana + ").",
                     tl("Czy wysłać ją ponownie?")) != host::ButtonYes)
        return;
    // The text box can be edited after the generation: what is sent is a document of the
    // declaration's own form and version, and passes the schema gate again.
    if (const std::string inny = InnyFormularz(naglowek_, xml_); !inny.empty()) {
        host::HYKERR(1002, "", tl(inny));
        return;
    }
    // A text of the same form may still be another declaration's (another period, taxpayer or
    // purpose), or this one's with other values (another office, other amounts): it is checked
    // against the declaration's own text, made again unless the text box holds the one just
    // generated. The header first, then the schema, which says best what is wrong with a text
    // it refuses, then every other element.
    std::string wlasny;
    if (xml_ != wygenerowany_) {
        kursor(true);
        wlasny = wlasnyTekst();
        kursor(false);
        if (wlasny.empty()) {
            host::HYKERR(1002, "", tl("Nie wygenerowano dokumentu deklaracji: nie można sprawdzić, czy tekst do wysłania "
                                      "jest jej dokumentem. Tekst nie zostanie wysłany."));
            return;
        }
        if (const std::string inna = InnaDeklaracja(wlasny, xml_); !inna.empty()) {
            host::HYKERR(1002, "", tl(inna));
            return;
        }
    }
    if (const WynikBramki b = SprawdzDeklaracje(naglowek_, xml_); !b.ok()) {
        host::HYKERR(1002, "", tl("Dokument jest niezgodny ze schematem i nie zostanie wysłany: ") + b.uwagi.front().tekst());
        return;
    }
    if (!wlasny.empty()) {
        if (const std::string inny = InnyTekst(wlasny, xml_); !inny.empty()) {
            host::HYKERR(1002, "", tl(inny));
            return;
        }
    }
    const std::string id = idCertyfikatu(wybrany_);
    host::DV(id.empty() ? "eDekl wys 2" : "eDekl wys 1");
    std::string wynik = e_.SendToWebService(xml_, id);
    if (host::CCFAILED()) {
        host::HYKERR(1002, "", BladKomunikacji(tl("Błąd komunikacji z obiektem COM")));
        return;
    }
    if (czyBlad(host::cut(wynik, 512))) {
        host::HYKERR(1002, "", tl("Komunikat błędu: ") + trescBledu(host::cut(wynik, 512)));
        return;
    }
    // Whatever gives this answer, one of another shape is stored nowhere.
    if (const std::string why = host::com::edekl::checkSendAnswer(wynik); !why.empty()) {
        host::HYKERR(1002, "", tl("Komunikat błędu: ") + tl("niepoprawna odpowiedź bramki: ") + tl(why));
        return;
    }
    wynik = host::cut(wynik, 512);
    const size_t k1 = wynik.find('|');
    const size_t k2 = k1 == std::string::npos ? k1 : wynik.find('|', k1 + 1);
    const std::string ref = host::cut(wynik.substr(0, k1), 128);
    const std::string status =
        k1 == std::string::npos ? std::string() : host::cut(wynik.substr(k1 + 1, k2 == std::string::npos ? k2 : k2 - k1 - 1), 4);
    const std::string opis = k2 == std::string::npos ? std::string() : host::cut(wynik.substr(k2 + 1), 255);

    host::SystemLogClass log;
    log.Start(1, 0, tl("Wysyłanie dokumentu"), host::cut(host::Grupa_konfiguracji().OperatorAkronim, 12));
    log.UstawMozliwoscPrzerwania(0);
    log.OtworzProgres();
    log.OtworzPoziom(tl("Trwa wykonywanie"));
    log.ZamknijPoziom();
    log.OtworzPoziom(tl("Wysyłanie dokumentu"));
    log.ZamknijPoziom();
    log.OtworzPoziom(tl("Dokument pomyślnie wysłany"));
    log.Dopisz(host::LogInformacja, tl("Otrzymano dane") + ": ");
    log.Dopisz(host::LogInformacja, tl("RefId dokumentu") + ": " + ref);
    log.Dopisz(host::LogInformacja, tl("Status") + ":" + status);
    log.Dopisz(host::LogInformacja, tl("Opis statusu") + ": " + opis);
    const bool zapisano = zapiszPozycje(ref, status, opis);
    if (!zapisano) {
        // The document is at the gateway: its reference id must not be lost with the items.
        log.Dopisz(host::LogBlad, tl("Nie zapisano danych wysyłki deklaracji"));
        log.Dopisz(host::LogBlad, tl("RefId dokumentu") + ": " + ref);
        log.Dopisz(host::LogBlad, tl("Status") + ":" + status);
        log.Dopisz(host::LogBlad, tl("Opis statusu") + ": " + opis);
    }
    log.ZamknijPoziom();
    log.ZamknijProgres();
    log.Przeglad();
    if (!zapisano) host::HYKERR(1002, "", tl("Dokument wysłany, ale nie zapisano numeru referencyjnego: ") + ref);
    w_.post(EVENT::CloseWindow);
}

bool OknoWysylania::zdarzenie() {
    if (wm_.OfferEvent(haki_)) {
        w_.cycle();
        return true;
    }
    const Long ev = w_.event(), f = w_.field();
    auto jest = [&](const char* l) { return f != 0 && f == w_.id(l); };
    if (ev == EVENT::NewSelection && jest("?sChosenCert")) {
        const Long r = w_.selection("?sChosenCert");
        if (r > 0 && certyfikaty_.get(size_t(r))) wybrany_ = certyfikaty_.buf.sCertificate;
        przelaczWysylanie();
    } else if (ev == EVENT::NewSelection && jest("?Sheet1")) {
        w_.display();
    } else if (ev == EVENT::Accepted) {
        if (jest("?sXMLDekl")) przelaczWysylanie();
        if (jest("?GenerujXML") && !generuj()) return false;
        if (jest("?PodpiszXml") && !podpisz()) return false;
        if (jest("?Wyslij")) wyslij();
    }
    if (wm_.AfterHandling(haki_, nullptr)) w_.cycle();
    return true;
}

}  // namespace
}  // namespace vatxml

void Wysylanie_eDeklaracji(host::Long PonGIDNumer) {
    (void)PonGIDNumer;   // the declaration is the one in PodNag's buffer
    vatxml::OknoWysylania okno;
    okno.uruchom();
}

HOST_EXPORT(Wysylanie_eDeklaracji, "PonGIDNumer")
