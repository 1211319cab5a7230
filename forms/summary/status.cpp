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

void przejmijOdpowiedz(const vat7::Grupo& g, std::string& refId, std::string& kod, std::string& opis, std::string& upo) {
    if (!przytnij(g.RefId).empty()) refId = g.RefId;
    kod = g.sStatus;
    opis = g.sOpisStatusu;
    upo = g.sUPO;
}

Step SummaryData::UstawStatusWysylki() {
    const auto& p = buf<PodNag>();
    const char* t = stanWysylki(p.Rok, p.Miesiac, RefId, StatusKod, odebranoUPO([&](Short i) { return *PUPO.field(i); }));
    if (t) StanWysylki = host::TlumaczClass().TlumaczTekst(t);
    StanWysylki = host::cut(StanWysylki, 100);
    return Step::GoOn;
}

Step SummaryData::FormatujDatyUPO() {
    DataRejestracjiTekst = TekstZnacznikaCzasu(PUPO.sDataWplyniecia);
    DataPotwierdzeniaTekst = TekstZnacznikaCzasu(PUPO.sSigningTime);
    return Step::GoOn;
}

Step SummaryData::PrzejmijUPO() {
    przejmijOdpowiedz(PUPO, RefId, StatusKod, OpisStatusu, TekstUPO);
    (void)UstawStatusWysylki();
    return FormatujDatyUPO();
}

Step SummaryData::ZatwierdzPoUPO() {
    auto& p = buf<PodNag>();
    if (v_->features.receiptApproval == ReceiptApproval::None) return Step::GoOn;
    if (sStatus != host::TlumaczClass().TlumaczTekst(StatusZaakceptowana) || przytnij(StatusKod) != "200")
        return Step::GoOn;
    // Approved and saved only where the window may save; otherwise the receipt fields alone are
    // taken over (PrzejmijUPO).
    if (Zadanie == 6 || BlokadaZapisu || !host::Grupa_konfiguracji().ZmianaStatusu) return Step::GoOn;
    const Byte przed = p.Status;
    p.Status = 2;
    sStatus = host::TlumaczClass().TlumaczTekst(StatusZatwierdzona);
    Niezmieniony = false;
    if (v_->features.receiptApproval == ReceiptApproval::InForm) return Step::GoOn;
    zapisAutomatyczny_ = true;
    const Step zapis = ZapiszFormularz();
    zapisAutomatyczny_ = false;
    if (Step s = zapis; stops(s)) {
        p.Status = przed;
        sStatus = host::TlumaczClass().TlumaczTekst(StatusZaakceptowana);
        return s;
    }
    return Step::GoOn;
}

}  // namespace summary
