// The sending state of a summary declaration: the state text, the receipt date texts and the
// take-over of a downloaded receipt.
#include "forms/summary/form_data.h"
#include "host/db/record.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/translator.h"

namespace summary {

using host::db::buf;

Step SummaryData::UstawStatusWysylki() {
    const auto& p = buf<PodNag>();
    const host::TlumaczClass t;
    if (p.Rok < 2008 && p.Miesiac < 1) {
        StanWysylki = t.TlumaczTekst("Nie dotyczy");
        return Step::GoOn;
    }
    if (przytnij(RefId).empty()) {
        StanWysylki = t.TlumaczTekst("Nie wysłano");
        return Step::GoOn;
    }
    long s = 0;
    try {
        s = przytnij(StatusKod).empty() ? 0 : std::stol(przytnij(host::cut(StatusKod, 8)));
    } catch (...) {
        s = 0;
    }
    if (s > 300 && s < 400) {
        StanWysylki = t.TlumaczTekst("Wysłano/trwa przetwarzanie");
    } else if (s == 200) {
        const bool potwierdzenie =
            !PUPO.sNazPodmPrzyjmujacego.empty() || !PUPO.sSkrotDokumentu.empty() || !PUPO.sSkrotZlStrukt.empty() ||
            !PUPO.sNazwaStruktLog.empty() || !PUPO.sDataWplyniecia.empty() || !PUPO.sStempelCzasu.empty() ||
            !PUPO.sNIP1.empty() || !PUPO.sPrzyjeto.empty() || !PUPO.sSigningTime.empty();
        StanWysylki = t.TlumaczTekst(potwierdzenie ? "Wysłano/odebrano UPO" : "Wysłano/nie odebrano UPO");
    } else if (s > 100 && s < 200) {
        StanWysylki = t.TlumaczTekst("Błąd wysyłania");
    } else if (s > 400 && s < 500) {
        StanWysylki = t.TlumaczTekst("Odrzucono");
    }
    StanWysylki = host::cut(StanWysylki, 100);
    return Step::GoOn;
}

namespace {
// "date T time": the date (10 characters) and, past a "T" after it, the time up to the seconds.
std::string dataZCzasem(const std::string& s, bool potwierdzenie) {
    const std::string data = host::CLIP(host::cut(s, 10));
    const int t = host::INSTRING("T", s);
    if (t <= 10) return data;
    // INSTRING counts from its start position: the positions below are absolute.
    const int r1 = host::INSTRING(":", s, 1, t + 1);
    const int c1 = r1 ? t + r1 : 0;
    const int r2 = c1 ? host::INSTRING(":", s, 1, c1 + 1) : 0;
    const int c2 = r2 ? c1 + r2 : 0;
    const int koniec = c2 ? c2 + 2 : t;
    if (potwierdzenie && koniec <= t) return data;
    const std::string czas = host::cut(std::string_view(s).substr(host::cut(s, std::size_t(t)).size()), std::size_t(koniec - t));
    return host::cut(host::CLIP(data + " " + czas), 20);
}
}  // namespace

Step SummaryData::FormatujDatyUPO() {
    DataRejestracjiTekst = dataZCzasem(PUPO.sDataWplyniecia, false);
    DataPotwierdzeniaTekst = dataZCzasem(PUPO.sSigningTime, true);
    return Step::GoOn;
}

Step SummaryData::PrzejmijUPO() {
    // A download that returned no reference number keeps the declaration's own.
    if (!przytnij(PUPO.RefId).empty()) RefId = PUPO.RefId;
    StatusKod = PUPO.sStatus;
    OpisStatusu = PUPO.sOpisStatusu;
    TekstUPO = PUPO.sUPO;
    (void)UstawStatusWysylki();
    return FormatujDatyUPO();
}

Step SummaryData::ZatwierdzPoUPO() {
    auto& p = buf<PodNag>();
    if (sStatus != host::TlumaczClass().TlumaczTekst(StatusZaakceptowana) || przytnij(StatusKod) != "200")
        return Step::GoOn;
    // Approved and saved only where the window may save; otherwise the receipt fields alone are
    // taken over (PrzejmijUPO).
    if (Zadanie == 6 || BlokadaZapisu || !host::Grupa_konfiguracji().ZmianaStatusu) return Step::GoOn;
    const Byte przed = p.Status;
    p.Status = 2;
    sStatus = host::TlumaczClass().TlumaczTekst(StatusZatwierdzona);
    Niezmieniony = false;
    if (Step s = ZapiszFormularz(); stops(s)) {
        p.Status = przed;
        sStatus = host::TlumaczClass().TlumaczTekst(StatusZaakceptowana);
        return s;
    }
    return Step::GoOn;
}

}  // namespace summary
