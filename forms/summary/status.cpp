// The sending state of a summary declaration: the state text, the receipt date texts and the
// take-over of a downloaded receipt; and the one copy of the texts the VAT-27 forms share.
#include "forms/summary/status.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "forms/summary/form_data.h"
#include "host/db/record.h"
#include "host/rt/date.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/translator.h"

namespace summary {

using host::db::buf;

std::string przytnij(std::string_view t) { return host::CLIP(host::LEFT(t)); }

std::string dataD06(Long dzien) {
    if (dzien == 0) return "";
    const auto d = host::calendarDate(dzien);
    return fmt::format("{:02}-{:02}-{:04}", d.day, d.month, d.year);
}

Long dataZD06(const std::string& tekst) {
    const std::string s = przytnij(tekst);
    int d = 0, m = 0, y = 0;
    if (s.size() != 10 || std::sscanf(s.c_str(), "%2d-%2d-%4d", &d, &m, &y) != 3 || !host::isValidDate(y, m, d)) return 0;
    return host::dayNumber(y, m, d);
}

std::string TekstZnacznikaCzasu(const std::string& z) {
    std::string wynik = host::CLIP(z.substr(0, std::min<std::size_t>(10, z.size())));
    // The time only past a "T" after the date, and only when it has its seconds.
    const std::size_t t = z.find('T');
    if (t != std::string::npos && t >= 10) {
        const std::size_t k1 = z.find(':', t + 1);
        const std::size_t k2 = k1 == std::string::npos ? k1 : z.find(':', k1 + 1);
        if (k2 != std::string::npos) wynik += " " + z.substr(t + 1, k2 + 3 - (t + 1));
    }
    return host::cut(host::CLIP(wynik), 20);
}

const char* stanWysylki(Short rok, Short miesiac, std::string_view refId, std::string_view kod, bool odebrano) {
    if (rok < 2008 && miesiac < 1) return "Nie dotyczy";
    if (przytnij(refId).empty()) return "Nie wysłano";
    const long s = std::strtol(przytnij(host::cut(kod, 8)).c_str(), nullptr, 10);
    if (s > 300 && s < 400) return "Wysłano/trwa przetwarzanie";
    if (s == 200) return odebrano ? "Wysłano/odebrano UPO" : "Wysłano/nie odebrano UPO";
    if (s > 100 && s < 200) return "Błąd wysyłania";
    if (s > 400 && s < 500) return "Odrzucono";
    return nullptr;
}

// A download that failed leaves the group without its reference number: the declaration keeps its own.
void przejmijOdpowiedz(const vat7::Grupo& g, std::string& refId, std::string& kod, std::string& opis, std::string& upo) {
    if (!przytnij(g.RefId).empty()) refId = g.RefId;
    kod = g.sStatus;
    opis = g.sOpisStatusu;
    upo = g.sUPO;
}

std::string_view DaneWysylki::poleUPO(Short item) const {
    // The receipt group names its fields only through a non-const lookup.
    const std::string* pole = const_cast<vat7::Grupo&>(PUPO).field(item);
    return pole ? std::string_view(*pole) : std::string_view();
}

void DaneWysylki::wyczyscWysylke() {
    RefId.clear();
    StatusKod.clear();
    OpisStatusu.clear();
    TekstUPO.clear();
    ZnacznikWyslania = Decimal{};
    PUPO = vat7::Grupo{};
}

bool DaneWysylki::wczytajWysylke(const PodElem& e) {
    switch (e.GIDLp) {
    case ItemRefId: RefId = PUPO.RefId = host::cut(e.Opis, 64); return true;
    case ItemStatus: StatusKod = PUPO.sStatus = host::cut(e.Opis, 8); return true;
    case ItemStatusText: OpisStatusu = PUPO.sOpisStatusu = host::cut(e.Opis, 128); return true;
    case ItemUpo: TekstUPO = PUPO.sUPO = host::cut(e.Opis, 255); return true;
    case ItemSendingStamp: ZnacznikWyslania = e.KwotaL; return true;
    default: break;
    }
    std::string* pole = e.GIDLp >= ItemReceiptFirst && e.GIDLp <= ItemReceiptLast ? PUPO.field(e.GIDLp) : nullptr;
    if (pole) *pole = host::cut(e.Opis, 255);
    return pole != nullptr;
}

void DaneWysylki::ustawStanWysylki(bool tlumacz) {
    const auto& p = buf<PodNag>();
    const char* t = stanWysylki(p.Rok, p.Miesiac, RefId, StatusKod, odebranoUPO([&](Short i) { return poleUPO(i); }));
    if (t) StanWysylki = tlumacz ? host::TlumaczClass().TlumaczTekst(t) : std::string(t);
    StanWysylki = host::cut(StanWysylki, 100);
}

void DaneWysylki::formatujDatyUPO() {
    DataRejestracjiTekst = TekstZnacznikaCzasu(PUPO.sDataWplyniecia);
    DataPotwierdzeniaTekst = TekstZnacznikaCzasu(PUPO.sSigningTime);
}

void DaneWysylki::przejmijUPO(bool tlumacz) {
    przejmijOdpowiedz(PUPO, RefId, StatusKod, OpisStatusu, TekstUPO);
    ustawStanWysylki(tlumacz);
    formatujDatyUPO();
}

Step SummaryData::UstawStatusWysylki() {
    ustawStanWysylki(true);
    return Step::GoOn;
}

Step SummaryData::FormatujDatyUPO() {
    formatujDatyUPO();
    return Step::GoOn;
}

Step SummaryData::PrzejmijUPO() {
    przejmijUPO(true);
    return Step::GoOn;
}

Step SummaryData::ZatwierdzPoUPO() {
    Odbior o{*this};
    okna::OknoOdbioru bezOkna;
    (void)okna::ZatwierdzPoUPO(o, bezOkna);
    return o.krok();
}

okna::ReceiptApproval SummaryData::Odbior::zatwierdzanie() const { return d_.v_->features.receiptApproval; }

void SummaryData::Odbior::przejmij() { (void)d_.PrzejmijUPO(); }

void SummaryData::Odbior::wczytajZapisany() { (void)d_.WczytajWysylke(); }

bool SummaryData::Odbior::zaakceptowana() const {
    return d_.sStatus == host::TlumaczClass().TlumaczTekst(StatusZaakceptowana);
}

bool SummaryData::Odbior::mozeZatwierdzic() const {
    return d_.Zadanie != 6 && !d_.BlokadaZapisu && host::Grupa_konfiguracji().ZmianaStatusu;
}

void SummaryData::Odbior::zatwierdz() {
    auto& p = buf<PodNag>();
    statusPrzed_ = p.Status;
    p.Status = 2;
    d_.sStatus = host::TlumaczClass().TlumaczTekst(StatusZatwierdzona);
    d_.Niezmieniony = false;
}

okna::Zapis SummaryData::Odbior::zapisz() {
    const auto& p = buf<PodNag>();
    const Gid g{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp};
    // An extension that refuses the save refuses the approval's too.
    if (idProcedury_ && host::CALLBACKBEFORESAVE(2, g, idProcedury_) == 0) return okna::Zapis::Odmowa;
    d_.zapisAutomatyczny_ = true;
    krok_ = d_.ZapiszFormularz();
    d_.zapisAutomatyczny_ = false;
    if (idProcedury_) host::CALLBACKAFTERSAVE(2, g, idProcedury_, stops(krok_) ? 0 : 1);
    return stops(krok_) ? okna::Zapis::Odmowa : okna::Zapis::Zapisano;
}

void SummaryData::Odbior::cofnij() {
    buf<PodNag>().Status = statusPrzed_;
    d_.sStatus = host::TlumaczClass().TlumaczTekst(StatusZaakceptowana);
}

}  // namespace summary
