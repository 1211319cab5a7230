#include "engine/vatregister/StatusVat.h"

#include <algorithm>
#include <exception>
#include <set>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/erp/numbers.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"
#include "host/svc/system_log.h"
#include "host/ui/driver.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatregister {
namespace {

using host::db::buf;

constexpr Short SadWewnetrzny = 3376;

bool polski(const KntAdresy& a) {
    const std::string k1 = host::CLIP(a.NipPrefiks), k2 = host::CLIP(a.Kraj);
    return host::UPPER(k1) == "PL" || (k1.empty() && host::UPPER(k2) == "PL");
}

bool czytajAdres(Long numer) {
    host::db::CLEAR<KntAdresy>();
    buf<KntAdresy>().GIDNumer = numer;
    return numer != 0 && host::db::GET<KntAdresy>() == 0;
}

// The NIP as the list and the register take it.
std::string nipListy(const KntAdresy& a) {
    std::string out;
    for (char c : a.Nip)
        if (c != '-' && c != ' ') out += c;
    return out;
}

void DodajPodatnikaDoListy(ListyStatusuVat& l, const KntAdresy& a) {
    if (!polski(a)) return;
    l.podatnicy.push_back({a.GIDNumer, nipListy(a), {}});
}

void DodajKontrahentaDoListy(ListyStatusuVat& l, Long adres, Long data, Byte strona) {
    if (!czytajAdres(adres)) {
        host::HYKERR(1010, "KntAdresy");
        return;
    }
    const KntAdresy a = buf<KntAdresy>();
    if (!polski(a) || !KsztaltNipu(a.Nip)) return;
    host::TLISTAKONTRAHENTOWVAT k{a.GIDNumer, nipListy(a), host::CLIP(a.Akronim), strona, data};
    for (const auto& e : l.kontrahenci)
        if (e.KNANUMER == k.KNANUMER && e.KNANIP == k.KNANIP && e.DATANADZIEN == k.DATANADZIEN) return;
    l.kontrahenci.push_back(k);
    if (data > 0) DodajPodatnikaDoListy(l, a);
}

void KopiujDatyVatDoKarty(const KntAdresy& a) {
    host::db::CLEAR<KntKarty>();
    buf<KntKarty>().GIDNumer = a.KntNumer;
    if (host::db::GET<KntKarty>() != 0) {
        host::HYKERR(1010, "KntKarty");
        return;
    }
    KntKarty& k = buf<KntKarty>();
    k.DataRejestracjiVat = a.DataRejestracjiVat;
    k.DataOdmowyVat = a.DataOdmowyVat;
    k.DataPrzywroceniaVat = a.DataPrzywroceniaVat;
    k.DataWykresleniaVat = a.DataWykresleniaVat;
    (void)host::db::PUT<KntKarty>();
}

void ZapiszStatusKontrahenta(const KntAdresy& a, Long dzien) {
    host::SystemLogClass& log = host::OGE().SystemLog();
    const Byte status = StatusKontrahenta(a, dzien);
    log.OtworzPoziom(host::poziomWeryfikacjiVat(a.Akronim, a.Nip, dzien));
    const host::OpisStatusuVat opis = host::opisStatusuVat(status);
    log.Dopisz(opis.rodzaj, opis.tekst);
    log.ZamknijPoziom();
}

// Exactly the addresses the checker refreshed, whatever order the two lists are in.
void ZapiszStatusyKontrahentow(const ListyStatusuVat& l, Long przetworzone) {
    std::set<Long> odswiezone;
    for (Long i = 0; i < przetworzone && std::size_t(i) < l.podatnicy.size(); ++i)
        odswiezone.insert(l.podatnicy[std::size_t(i)].KNAGIDNUMER);
    for (const auto& k : l.kontrahenci) {
        if (!odswiezone.count(k.KNANUMER)) continue;
        if (!czytajAdres(k.KNANUMER)) {
            host::HYKERR(1010, "KntAdresy");
            continue;
        }
        const KntAdresy a = buf<KntAdresy>();
        KopiujDatyVatDoKarty(a);
        ZapiszStatusKontrahenta(a, k.DATANADZIEN);
    }
}

}  // namespace

bool KsztaltNipu(std::string_view nip) {
    std::string n;
    for (char c : nip)
        if (c != '-' && c != ' ') n += c;
    if (n.size() != 10) return false;
    for (char c : n)
        if (c < '0' || c > '9') return false;
    return n[0] != '0' && !(n[1] == '0' && n[2] == '0');
}

Byte StatusKontrahenta(const KntAdresy& adres, Long t) {
    const Long a = adres.DataRejestracjiVat, c = adres.DataPrzywroceniaVat, d = adres.DataWykresleniaVat;
    auto historia = [&]() -> Byte {
        Byte wynik = 0;
        (void)host::db::runSqlParams(
            "select KnV_VatWynik from HYK.KntVat where KnV_KNANumer= ? and KnV_VatWynik in (0,1,2,9) and KnV_Data = "
            "(select Min(KnV_Data) from HYK.KntVat where KnV_KNANumer= ? AND KnV_Data >= ? AND KnV_VatWynik in "
            "(0,1,2,9));",
            {std::int64_t(adres.GIDNumer), std::int64_t(adres.GIDNumer), std::int64_t(t)},
            [&](const std::vector<host::Value>& w) { wynik = Byte(host::valueInt(w[0])); });
        return wynik;
    };
    if (a == 0) return historia();
    if (t < a) return 0;
    if (c != 0 && d == 0 && t < c) return 0;
    if (d != 0 && t > d) return (c == 0 || t < c) ? 0 : historia();
    if (d != 0 && t < d && t >= a) return 1;
    return historia();
}

ListyStatusuVat PrzygotujListeKontrahentow(const std::vector<std::string>& zaznaczone, Byte tryb, Long data,
                                           Byte zakupSprzedaz) {
    ListyStatusuVat l;
    for (const std::string& id : zaznaczone) {
        const host::Gid g = host::gidFromText(id);
        Long adres = 0;
        Long dzien = data;
        if (GIDTYP2TABELA(g.Typ) == host::erp::tabela::TraNag) {
            host::db::CLEAR<TraNag>();
            buf<TraNag>().GIDNumer = g.Numer;
            if (host::db::GET<TraNag>() != 0 || buf<TraNag>().GIDTyp != g.Typ) {
                host::HYKERR(1010, "TraNag");
                continue;
            }
            adres = buf<TraNag>().KnANumer;
            if (tryb == StatusNaDzienDokumentu) dzien = buf<TraNag>().Data2;
        } else {
            host::db::CLEAR<SadNag>();
            buf<SadNag>().GIDNumer = g.Numer;
            if (host::db::GET<SadNag>() != 0 || buf<SadNag>().GIDTyp != g.Typ) {
                host::HYKERR(1010, "SadNag");
                continue;
            }
            const SadNag& s = buf<SadNag>();
            adres = s.GIDTyp == SadWewnetrzny
                        ? host::NUM2GID(864, host::Grupa_konfiguracji().Firma, s.DstAdres).Numer
                        : s.KNANumer;
            if (tryb == StatusNaDzienDokumentu) dzien = s.DataZgloszenia;
        }
        DodajKontrahentaDoListy(l, adres, dzien, zakupSprzedaz);
    }
    std::stable_sort(l.kontrahenci.begin(), l.kontrahenci.end(), [](const auto& x, const auto& y) {
        return x.DATANADZIEN != y.DATANADZIEN ? x.DATANADZIEN < y.DATANADZIEN : x.KNANIP < y.KNANIP;
    });
    return l;
}

void SprawdzStatusVat(Byte tryb, const std::vector<std::string>& zaznaczone, Byte zakupSprzedaz) {
    host::StatusWVatCheckerClass checker;
    Long data = 0;
    if (tryb == StatusNaDzien) {
        data = SPRAWDZSTATUSVATPARAM();
        if (host::GLOBALRESPONSE() == host::response::Cancelled) return;
    }
    if (zaznaczone.empty()) return;
    host::ErrorManagerClass& oge = host::OGE();
    host::SystemLogClass& log = oge.SystemLog();
    const bool zaczal = log.Start(0, 0, "Sprawdzanie statusu w VAT", host::GID2NORM(host::Grupa_konfiguracji().Operator())) != 0;
    log.UstawMozliwoscPrzerwania(1);
    if (zaczal) oge.SetCaptureMode(1);
    log.OtworzProgres();
    log.OtworzPoziom("Przygotowywanie listy kontrahentów");
    ListyStatusuVat l = PrzygotujListeKontrahentow(zaznaczone, tryb, data, zakupSprzedaz);
    log.ZamknijPoziom();
    if (tryb == StatusNaDzienDokumentu || tryb == StatusNaDzien) {
        std::string tekst;
        Long przetworzone = 0;
        (void)checker.AktualizujWieluPodatnikowPoNipach(l.podatnicy, tekst, przetworzone);
        ZapiszStatusyKontrahentow(l, przetworzone);
        if (przetworzone < Long(l.podatnicy.size())) (void)checker.SprawdzSeryjnieStatusVATKontrahenta(l.kontrahenci);
    } else {
        (void)checker.SprawdzSeryjnieStatusVATKontrahenta(l.kontrahenci);
    }
    if (zaczal && log.PodajPoziom() == 1) {
        log.ZamknijProgres();
        log.Stop();
        log.Przeglad();
        log.Czysc();
        oge.SetCaptureMode(0);
    }
}

// ---- the window "Data" -------------------------------------------------------------------------

namespace {

namespace EVENT = host::EVENT;
constexpr std::string_view ProceduraDaty = "SprawdzStatusVatParam";

const host::ui::WindowDef& oknoDaty() {
    namespace ui = host::ui;
    static const ui::WindowDef def{"Data",
                                   std::string(ProceduraDaty),
                                   {
                                       ui::toolbar("?TOOLBAR1"),
                                       ui::end(),
                                       ui::sheet("?CurrentTab"),
                                           ui::tab("?Tab1", "Ogólne"),
                                               ui::button("?BUTTONData", "Data"),
                                               ui::entry("?dataParam", "@d17"),
                                           ui::end(),
                                       ui::end(),
                                       ui::button("?AcceptButton", "Zatwierdź"),
                                       ui::button("?Cancel", "Anuluj"),
                                   }};
    return def;
}

class OknoDaty {
public:
    Long run() {
        host::GLOBALRESPONSE() = host::response::Cancelled;
        if (!haki_.Start()) return koniec();
        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = std::string(ProceduraDaty);
        wm_.BeforeWindowOpening();
        // The host keeps no window height: only the bar goes.
        if (host::PasekOknaUkryty()) w_.hide("?TOOLBAR1");
        host::OTLUMACZ().TlumaczOkno(w_);
        w_.use("?dataParam", data_);
        std::vector<std::pair<std::string, Long>> kontrolki;
        for (const char* k : {"?TOOLBAR1", "?CurrentTab", "?Tab1", "?BUTTONData", "?dataParam", "?AcceptButton", "?Cancel"})
            host::DODAJKONTROLKEDOKOLEJKI(kontrolki, w_.id(k), k);
        haki_.ControlIds(&kontrolki);
        w_.setProp(Long(0), "NazwaProcedury", std::string(ProceduraDaty));
        w_.setProp(Long(0), "Nazwa", "");
        otwarte_ = true;
        wm_.Init();
        (void)wm_.RestoreWindowPos();
        w_.open();
        wm_.AfterWindowOpening();
        while (w_.next()) {
            if (wm_.OfferEvent(haki_)) {
                w_.cycle();
                continue;
            }
            if (w_.event() == EVENT::Accepted) {
                const Long f = w_.field();
                if (f == w_.id("?BUTTONData")) {
                    data_ = host::KALENDARZ(data_);
                    w_.display(Long(w_.id("?dataParam")));
                } else if (f == w_.id("?AcceptButton")) {
                    odpowiedz_ = host::response::Completed;
                    break;
                } else if (f == w_.id("?Cancel")) {
                    data_ = 0;
                    odpowiedz_ = host::response::Cancelled;
                    break;
                }
            }
            if (wm_.AfterHandling(haki_, nullptr)) w_.cycle();
        }
        if (odpowiedz_ == 0) data_ = 0;  // closed without an answer
        return koniec();
    }

private:
    Long koniec() {
        haki_.Return();
        if (otwarte_) wm_.FinishWindow(true);
        host::GLOBALRESPONSE() = odpowiedz_ != 0 ? odpowiedz_ : host::response::Cancelled;
        host::OGLOBALTHREADS().DeleteRecord(ProceduraDaty, Long(host::THREAD()));
        haki_.Exit();
        return odpowiedz_ == host::response::Completed ? data_ : 0;
    }

    Long data_ = host::TODAY();
    Long odpowiedz_ = 0;
    bool otwarte_ = false;
    const Long id_ = host::svc::procedureIdFor(ProceduraDaty);
    // The callbacks around init, events, return and exit and the control registry; no after-opening hook.
    host::WindowHooks haki_{{.onInit = true, .setControlIds = true, .events = true, .eventsAfterHandling = true,
                             .onReturn = true, .onExit = true},
                            id_};
    host::ui::Window w_{oknoDaty()};
    host::HYKWindowManagerClass wm_;
};

}  // namespace

Long SPRAWDZSTATUSVATPARAM() {
    try {
        OknoDaty okno;
        return okno.run();
    } catch (const std::exception& e) {
        host::GLOBALRESPONSE() = host::response::Cancelled;
        host::HYKERR(1002, std::string(ProceduraDaty), e.what());
        return 0;
    }
}

}  // namespace vatregister

using vatregister::SPRAWDZSTATUSVATPARAM;
HOST_EXPORT(SPRAWDZSTATUSVATPARAM)
