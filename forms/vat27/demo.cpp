// VAT-27 (2) in the host program's demo: for the latest complete month of the register with
// domestic reverse-charge lines, a filing computed and saved, accepted, and its correction
// computed and saved as number 2; both described with their rows and totals. A second run finds
// the stored declarations and only describes them.
#include <fmt/format.h>

#include <string>

#include "forms/vat27/form.h"
#include "forms/vatue/demo_starsze.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/seed_register.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"

namespace vat27 {
namespace {

using host::db::buf;

// The live VAT-27 of a record's version, kind and period; `korekta` 0 the filing, else a correction.
Long znajdz(const Record& rec, Short rodzaj, Short rok, Short miesiac, Long korekta) {
    return Long(host::valueInt(host::db::scalar(
        "SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Wersja = ? AND PON_TypPodatku = ? "
        "AND PON_Rok = ? AND PON_Miesiac = ? AND PON_Korekta = ? AND PON_Status <> 3",
        {std::int64_t{rec.id.gidTyp}, std::int64_t{rec.id.ponWersja}, std::int64_t{rodzaj}, std::int64_t{rok},
         std::int64_t{miesiac}, std::int64_t{korekta}})));
}

bool czytaj(Long id) {
    auto& p = buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = GidTyp;
    p.GIDNumer = id;
    return host::db::GET<PodNag>() == 0;
}

// A new declaration of the record's kind and period, computed and saved; `korekta` makes it a
// correction.
bool nowa(const Record& rec, Short rodzaj, Short rok, Short miesiac, Long korekta, Byte status, std::string& r) {
    auto& p = buf<PodNag>();
    p = PodNag{};
    p.Korekta = korekta;
    Formularz f(rec, rodzaj);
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

void opisz(const Record& rec, Long id, std::string& r) {
    if (!czytaj(id)) return;
    const auto& p = buf<PodNag>();
    Formularz f(rec, p.TypPodatku);
    f.Zadanie = 2;
    f.WczytajElementy();
    r += fmt::format("  {} {:04}/{:02} number {} ({}), {}\n", p.Korekta ? rec.id.titleCorrection : rec.id.title, p.Rok,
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

// VAT-27 (1): domestic reverse-charge supplies and services of the third quarter of 2015, added
// once (documents from 609000, clear of the sample's and the other demo registers) by the VAT-27
// step, before any declaration of 2015 is computed. A step of its own at the end of the demo,
// after the steps whose declaration ids the scripts name, files the quarter accepted, enters one
// late supply for it (the range's second fifty) and stores the VAT-27 (1) correction and the
// quarterly VAT-27K (1) of the quarter in "Bufor" (the list shows VAT-27K rows of the quarterly
// kind only). A rerun takes the stored declarations as they are.
constexpr Long OdWersji1 = 609000, SpoznioneWersji1 = OdWersji1 + 50;
constexpr Short RokWersji1 = 2015, KwartalWersji1 = 3;

bool rejestrWersji1() {
    using namespace host::db::seed;
    using P = Platnosc;
    const std::vector<Dokument> d = {
        {"K1", FS, 3, 7, 14, 0, 20, "", nullptr, P::Zaplacona, {{"12400.00", "np", 1, 0}}, 1, 3},
        {"K2", FS, 4, 8, 6, 0, 20, "", nullptr, P::Zaplacona, {{"8300.00", "np", 1, 0}}, 1, 3},
        {"K3", FS, 3, 9, 18, 0, 20, "", nullptr, P::Zaplacona, {{"2100.00", "np", 1, 0}}, 1, 3},
        {"K4", FS, 4, 9, 24, 0, 20, "", nullptr, P::Zaplacona, {{"3600.00", "np", 5, 0}}, 1, 3},
    };
    return dopiszRejestrRaz(d, RokWersji1, OdWersji1, "VAT27_1_DEMO");
}

// The supply to BUDMAX, a customer the filing does not name, entered after the filing.
bool spoznionaWersji1() {
    using namespace host::db::seed;
    const std::vector<Dokument> d = {
        {"K5", FS, 2, 9, 29, 0, 20, "", nullptr, Platnosc::Zaplacona, {{"4700.00", "np", 1, 0}}, 1, 3},
    };
    return dopiszRejestrRaz(d, RokWersji1, SpoznioneWersji1, "VAT27_1_DEMO");
}

bool wersja1(std::string& r) {
    r += "VAT-27 (1) of the third quarter of 2015:\n";
    if (!rejestrWersji1()) return false;  // already there, unless the VAT-27 step did not run
    const auto zapisana = [&](Long korekta, Byte status) {
        return znajdz(v1, KindQuarterly, RokWersji1, KwartalWersji1, korekta) != 0 ||
               nowa(v1, KindQuarterly, RokWersji1, KwartalWersji1, korekta, status, r);
    };
    if (!zapisana(0, 1) || !spoznionaWersji1() || !zapisana(1, 0)) return false;
    for (Long korekta : {0, 1}) opisz(v1, znajdz(v1, KindQuarterly, RokWersji1, KwartalWersji1, korekta), r);
    return vatue::deklaracjaDemo(k1, KindQuarterlyK, RokWersji1, KwartalWersji1, 0, r);
}

}  // namespace
}  // namespace vat27

// rok, miesiac: the demo's latest complete month; raport: the description. 0 when done (also when
// the register has no reverse-charge lines).
Short VAT27_DEMO(Short rok, Short miesiac, std::string& raport) {
    using namespace vat27;  // here, not at file scope: a batched source must not pass it on
    host::db::BufferGuard<PodNag> zachowany;
    // The older form's register first: in place before the declarations of 2015.
    if (!rejestrWersji1()) return 1;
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
    for (auto [korekta, status] : {std::pair<Long, Byte>{0, 1}, {1, 0}})
        if (znajdz(v2, KindMonthly, r, m, korekta) == 0 && !nowa(v2, KindMonthly, r, m, korekta, status, raport)) return 1;
    for (Long korekta : {0, 1}) opisz(v2, znajdz(v2, KindMonthly, r, m, korekta), raport);
    return 0;
}
HOST_EXPORT(VAT27_DEMO, "rok", "miesiac", "raport")

// raport: the description. 0 when the older forms' declarations of the quarter are stored (or
// found stored).
Short VAT27_1_DEMO(std::string& raport) {
    host::db::BufferGuard<PodNag> zachowany;
    return vat27::wersja1(raport) ? 0 : 1;
}
HOST_EXPORT(VAT27_1_DEMO, "raport")
