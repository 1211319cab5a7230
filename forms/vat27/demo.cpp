// VAT-27 (2) in the host program's demo: for the latest complete month of the register with
// domestic reverse-charge lines, a filing computed and saved, accepted, and its correction
// computed and saved as number 2; both described with their rows and totals. A second run finds
// the stored declarations and only describes them.
#include <fmt/format.h>

#include <string>

#include "forms/vat27/form.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"

namespace vat27 {
namespace {

using host::db::buf;

Long znajdz(Short rok, Short miesiac, Long korekta) {
    return Long(host::valueInt(host::db::scalar(
        "SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Wersja = 3 AND PON_TypPodatku = 26 "
        "AND PON_Rok = ? AND PON_Miesiac = ? AND PON_Korekta = ? AND PON_Status <> 3",
        {std::int64_t{rok}, std::int64_t{miesiac}, std::int64_t{korekta}})));
}

bool czytaj(Long id) {
    auto& p = buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = GidTyp;
    p.GIDNumer = id;
    return host::db::GET<PodNag>() == 0;
}

// A new declaration of the period, computed and saved; `korekta` makes it a correction.
bool nowa(Short rok, Short miesiac, Long korekta, Byte status, std::string& r) {
    auto& p = buf<PodNag>();
    p = PodNag{};
    p.Korekta = korekta;
    Formularz f(v2, KindMonthly);
    if (f.PrzygotujRekord() != Krok::Dalej || f.OdpowiedzFormularza != 1) return false;
    p.Rok = rok;
    p.Miesiac = miesiac;
    f.ZmienOkres();
    f.DaneFirmy();
    if (korekta && f.UstalNumerKorekty() != Krok::Dalej) return false;
    if (f.Przelicz() != Krok::Dalej) {
        (void)f.UsunNowyNaglowek();
        return false;
    }
    p.Status = status;
    if (f.ZapiszFormularz() != Krok::Dalej) {
        (void)f.UsunNowyNaglowek();
        return false;
    }
    r += fmt::format("  saved {} number {}\n", korekta ? "the correction" : "the filing", p.Numer);
    return true;
}

void opisz(Long id, std::string& r) {
    if (!czytaj(id)) return;
    const auto& p = buf<PodNag>();
    Formularz f(v2, p.TypPodatku);
    f.Zadanie = 2;
    f.WczytajElementy();
    r += fmt::format("  {} {:04}/{:02} number {} ({}), {}\n", p.Korekta ? "Informacja VAT-27 KOR (2)" : "Informacja VAT-27 (2)", p.Rok,
                     p.Miesiac, p.Numer, p.Status == 1 ? "Zaakceptowana" : p.Status == 2 ? "Zatwierdzona" : "Bufor",
                     f.dane.NazwaPelna);
    for (auto [q, nazwa] : {std::pair{&f.QDostawy, "Dostawy"}, std::pair{&f.QUslugi, "Usługi"}}) {
        r += fmt::format("    {}:\n", nazwa);
        for (const auto& w : *q)
            r += p.Korekta ? fmt::format("      {:<12} {:<30} Było {:>12} Jest {:>12} zmiany {}\n", w.Nip, w.Nazwa, w.WartoscBylo.toString(2),
                                         w.Wartosc.toString(2), int(w.ZmianaDanych))
                           : fmt::format("      {:<12} {:<30} {:>12}\n", w.Nip, w.Nazwa, w.Wartosc.toString(2));
    }
    r += fmt::format("    Razem dostawy {} (było {}), usługi {} (było {})\n", f.sumy.dostawy.jest.toString(2), f.sumy.dostawy.bylo.toString(2),
                     f.sumy.uslugi.jest.toString(2), f.sumy.uslugi.bylo.toString(2));
}

}  // namespace
}  // namespace vat27

// rok, miesiac: the demo's latest complete month; raport: the description. 0 when done (also when
// the register has no reverse-charge lines).
Short VAT27_DEMO(Short rok, Short miesiac, std::string& raport) {
    using namespace vat27;  // here, not at file scope: a batched source must not pass it on
    host::db::BufferGuard<PodNag> zachowany;
    raport += "\nVAT-27 (2) through the form engine:\n";
    // The latest complete month with domestic reverse-charge lines, up to the demo's month.
    const Long okres = Long(host::valueInt(host::db::scalar(
        "SELECT ifnull(max(TSV_DeklRok * 100 + TSV_DeklMiesiac), 0) FROM HYK.TraSVat JOIN HYK.TraVat ON TRV_GIDTyp = TSV_GIDTyp AND "
        "TRV_GIDNumer = TSV_GIDNumer AND TRV_GIDLp = TSV_GIDLp WHERE TRV_ExpoNorm = 20 AND TRV_FlagaVat = 2 AND TRV_StawkaPod = 0 "
        "AND TSV_RozliczacP = 1 AND TSV_RodzajZakupu IN (1, 5) AND TSV_DeklRok * 100 + TSV_DeklMiesiac <= ?",
        {std::int64_t{rok * 100 + miesiac}})));
    if (okres == 0) {
        raport += "  the register has no domestic reverse-charge lines\n";
        return 0;
    }
    const Short r = Short(okres / 100), m = Short(okres % 100);
    raport += fmt::format("  month {:04}/{:02}\n", r, m);
    if (znajdz(r, m, 0) == 0 && !nowa(r, m, 0, 1, raport)) return 1;
    if (znajdz(r, m, 1) == 0 && !nowa(r, m, 1, 0, raport)) return 1;
    opisz(znajdz(r, m, 0), raport);
    opisz(znajdz(r, m, 1), raport);
    return 0;
}
HOST_EXPORT(VAT27_DEMO, "rok", "miesiac", "raport")
