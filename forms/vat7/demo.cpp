// A VAT-7 family declaration made headless through the engine, for the host program's demo: a new
// declaration (or the period's own one in "Bufor" when a first run made it) is prepared, computed
// from the register, recalculated and saved, and described as text. VAT-7 (20) for a month,
// VAT-7K (14) for the latest complete quarter; VAT-7D (8), VAT-7 (17) and (18) on small registers
// of their own years; VAT-7K (13), (12) and (11) each in one quarter of those years; the versions
// of 2016 and 2015 on the registers of those years, and those of 2014 to 2012 and the oldest ones
// likewise; the older VAT-7D versions each in a quarter of its own on a small register of it.
#include <fmt/format.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vatcalc/PlatnosciVat7.h"
#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/kind_vat7d.h"
#include "forms/vat7/engine/legacy.h"
#include "forms/vat7/engine/payment_line.h"
#include "forms/vat7/versions/registry.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/seed_register.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/gid.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"

namespace {

using host::db::buf;
using vat7::Step;

std::string kwotaDemo(const Decimal& d) { return d.toString(2); }
std::string liczbaTekst(const Decimal& d) { return vat7::liczbaJakoTekst(d); }

// The tax to pay of box "Kwota podatku podlegającego wpłacie", else the surplus and what is carried.
void doZaplatyLubNadwyzka(std::string& raport, const vat7::FormData& f) {
    if (!f.Liczba[94].isZero()) raport += fmt::format("  tax to pay: {}\n", kwotaDemo(f.Liczba[94]));
    else raport += fmt::format("  surplus of input tax: {}, carried forward: {}\n", kwotaDemo(f.Liczba[97]), kwotaDemo(f.Liczba[99]));
}

}  // namespace

namespace {

// A form that never inserts a header opens the period's first declaration: the header is written
// once as an import writes it (its type, tax kind and version, the period, number 1), then the
// period's declaration is loaded as that form loads it. False when the header could not be written
// or the period's first declaration is not of this version.
bool otworzWczytywana(vat7::FormData& f, const vat7::FormVersion& v, Short rok, Short miesiac, bool zapisana,
                      std::string& jak) {
    auto& p = buf<PodNag>();
    if (!zapisana) {
        p = PodNag{};
        p.GIDTyp = v.id.gidTyp;
        p.GIDFirma = host::Grupa_konfiguracji().Firma;
        p.TypPodatku = v.id.taxKind;
        p.Rok = rok;
        p.Miesiac = miesiac;
        p.Numer = 1;
        p.Wersja = v.id.ponWersja;
        if (host::db::ADD<PodNag>() != 0) return false;
    }
    jak = zapisana ? "recomputed" : "new";
    f.ZadanieWejsciowe = f.Zadanie = 2;
    return vat7::legacy::WczytajFormularz(f, v.policies.openExisting.companyCardFirst) == 0;
}

// The period's own declaration in "Bufor" from an earlier run loaded into the form, else a new one
// prepared; `jak` says which. False when either failed.
bool otworzLubNowa(vat7::FormData& f, const vat7::FormVersion& v, Short rok, Short miesiac, std::string& jak) {
    auto& p = buf<PodNag>();
    const auto istniejaca = host::valueInt(host::db::scalar(
        "SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Wersja = ? AND PON_Rok = ? "
        "AND PON_Miesiac = ? AND PON_Status = 0",
        {std::int64_t{v.id.gidTyp}, std::int64_t{v.id.ponWersja}, std::int64_t{rok}, std::int64_t{miesiac}}));
    if (v.policies.lifeCycle == vat7::LifeCycle::OpenExisting) return otworzWczytywana(f, v, rok, miesiac, istniejaca != 0, jak);
    if (istniejaca) {
        p = PodNag{};
        p.GIDTyp = v.id.gidTyp;
        p.GIDNumer = Long(istniejaca);
        if (host::db::GET<PodNag>() != 0) return false;
        f.ZadanieWejsciowe = f.Zadanie = 2;
        jak = "recomputed";
        // As the window loads a stored declaration: the company card first, its stored items over
        // it, so that what no box stores (the annexes' short name) is the card's again.
        return f.WczytajOddzialyFirmy() == Step::GoOn && f.WczytajElementy() == Step::GoOn;
    }
    host::db::CLEAR<PodNag>();
    f.ZadanieWejsciowe = f.Zadanie = 1;
    if (f.PrzygotujNaglowek() != Step::GoOn) return false;
    f.PrzygotujNowa = true;
    jak = "new";
    return f.PrzygotujNowaDeklaracje() == Step::GoOn;
}

// v: the version; rok, miesiac: its period (the quarter on a quarterly form); id: the id the sample
// gives a new one (0: the next). 0 when saved.
Short demo(const vat7::FormVersion& v, Short rok, Short miesiac, std::string& raport, Long id = 0) {
    const host::db::FirstId<PodNag> pierwszy(id);
    vat7::FormData f(v, rok, miesiac);
    host::db::BufferGuard<PodNag> zachowany;
    auto& p = buf<PodNag>();
    std::string jak;
    if (!otworzLubNowa(f, v, rok, miesiac, jak)) return 1;
    if (f.ObliczFormularz() != Step::GoOn) return 1;
    if (f.ZapiszFormularz() != Step::GoOn) return 1;

    raport += fmt::format("{} for {} ({}), number {}, status Bufor, id {}\n", v.id.title,
                          vat7::periodText(v.period, rok, miesiac), jak, p.Numer, p.GIDNumer);
    raport += fmt::format("  taxpayer {} (NIP {}), tax office {}; sales structure {} %, indicator {}\n",
                          host::CLIP(f.Tekst[7]), host::CLIP(f.Tekst[1]), host::CLIP(f.Tekst[5]),
                          kwotaDemo(f.Wspolczynnik), int(f.WskaznikStruktury));
    for (const auto& r : f.generation().catalogue) {
        if (r.source != vat7::Source::Amount || f.Liczba.at(std::size_t(r.item)).isZero()) continue;
        raport += fmt::format("  box {:>3}  {:>14}  {}\n", vat7::shownNumber(v, r), kwotaDemo(f.Liczba.at(std::size_t(r.item))),
                              vat7::labelOf(v, r));
    }
    doZaplatyLubNadwyzka(raport, f);
    const auto elementy = host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ?",
                                                          {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}}));
    const auto zalaczniki = host::valueInt(
        host::db::scalar("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = ?", {std::int64_t{p.GIDNumer}}));
    raport += fmt::format("  stored: {} items, {} annex declaration(s)\n", elementy, zalaczniki);
    return 0;
}

}  // namespace

// rok, miesiac: the month; raport: the description. 0 when the declaration was saved.
Short VAT7_20_DEMO(Short rok, Short miesiac, std::string& raport) { return demo(vat7::v20, rok, miesiac, raport); }

// rok, miesiac: the latest complete month; the VAT-7K (14) is made for the latest quarter it
// completes (the fourth quarter of the year before for January and February).
Short VAT7K_14_DEMO(Short rok, Short miesiac, std::string& raport) {
    Short kwartal = Short(miesiac / 3);
    if (kwartal == 0) {
        kwartal = 4;
        --rok;
    }
    return demo(vat7k::v14, rok, kwartal, raport);
}

namespace {

// A small register of July to December 2016 for the VAT-7D demo, added once: domestic sales at
// 23, 8 and 5 %, intra-community supplies to Germany and Czechia, exports to China, purchases of
// fixed assets and other purchases of goods and services. Its numbers start at 100000, clear of
// the sample register's.
constexpr Long Od2016 = 100000;

const std::vector<host::db::seed::Dokument>& dokumenty2016() {
    using namespace host::db::seed;
    using P = Platnosc;
    static const std::vector<Dokument> d = {
        // July
        {"S1", FS, 2, 7, 5, 0, 1, "", nullptr, P::Zaplacona, {{"20000.00", "23", 1, 0}}},
        {"P1", FZ, 4, 7, 6, 2, 1, "FV/2016/07/0311", nullptr, P::Zaplacona, {{"6000.00", "23", 1, 1}}},
        {"S2", FS, 3, 7, 12, 0, 1, "", nullptr, P::Zaplacona, {{"5000.00", "8", 1, 0}, {"2000.00", "5", 1, 0}}},
        {"S3", FS, 6, 7, 20, 0, 6, "", nullptr, P::Zaplacona, {{"15000.00", "0", 1, 0}}},
        // August
        {"S4", FS, 10, 8, 3, 0, 2, "", nullptr, P::Zaplacona, {{"12000.00", "0", 1, 0}}, 0},
        {"P2", FZ, 2, 8, 10, 3, 1, "FV/0874/08/2016", nullptr, P::Zaplacona, {{"30000.00", "23", 3, 1}}},
        {"S5", FS, 5, 8, 18, 0, 1, "", nullptr, P::Zaplacona, {{"1500.00", "23", 1, 0}}},
        // September
        {"S6", FS, 2, 9, 7, 0, 1, "", nullptr, P::Niezaplacona, {{"18000.00", "23", 1, 0}}},
        {"P3", FZ, 3, 9, 9, 2, 1, "ELT/09/2016/117", nullptr, P::Zaplacona,
         {{"4000.00", "23", 1, 1}, {"1000.00", "8", 5, 1}}},
        // October
        {"S7", FS, 3, 10, 4, 0, 1, "", nullptr, P::Zaplacona, {{"25000.00", "23", 1, 0}, {"3000.00", "5", 1, 0}}},
        {"P4", FZ, 4, 10, 11, 1, 1, "FV/2016/10/0402", nullptr, P::Zaplacona, {{"2500.00", "23", 1, 1}}},
        {"S8", FS, 7, 10, 19, 0, 6, "", nullptr, P::Zaplacona, {{"9000.00", "0", 1, 0}}},
        // November
        {"S9", FS, 2, 11, 8, 0, 1, "", nullptr, P::Zaplacona, {{"16000.00", "23", 1, 0}, {"4000.00", "8", 1, 0}}},
        {"P5", FZ, 3, 11, 15, 2, 1, "ELT/11/2016/342", nullptr, P::Zaplacona, {{"12000.00", "23", 3, 1}}},
        {"S10", FS, 10, 11, 22, 0, 2, "", nullptr, P::Zaplacona, {{"7000.00", "0", 1, 0}}, 0},
        // December
        {"S11", FS, 2, 12, 6, 0, 1, "", nullptr, P::Niezaplacona, {{"22000.00", "23", 1, 0}}},
        {"P6", FZ, 4, 12, 9, 2, 1, "FV/2016/12/0517", nullptr, P::Zaplacona,
         {{"3500.00", "23", 5, 1}, {"800.00", "8", 1, 1}}},
        {"S12", FS, 5, 12, 14, 0, 1, "", nullptr, P::Zaplacona, {{"900.00", "23", 1, 0}, {"300.00", "5", 1, 0}}},
    };
    return d;
}

// A demo register is added once: its documents are numbered from its own first number (clear of the
// sample's and of the other demo registers), so finding that number tells whether an earlier run
// added them.
using host::db::seed::dopiszRejestrRaz;

void pola(std::string& raport, const vat7::FormData& f, std::initializer_list<Short> pozycje) {
    for (Short i : pozycje) {
        for (const auto& r : f.generation().catalogue)
            if (r.item == i && r.only == vat7::Only::Always) {
                raport += fmt::format("  box {:>3}  {:>14}  {}\n", vat7::shownNumber(f.version(), r),
                                      kwotaDemo(f.Liczba.at(std::size_t(i))), vat7::labelOf(f.version(), r));
                break;
            }
    }
}

// The period's declaration made, computed, saved and accepted once, as its form accepts it: the
// payment lines `linie` gives written, the AFW documents made and the status saved, in one
// transaction. Nothing is done when the period has an accepted or approved declaration of the
// version. `id`: the id the sample gives it. False when a step failed.
bool zaakceptowana(const vat7::FormVersion& v, Short rok, Short okres, Long id, std::string& raport,
                   const std::function<std::optional<std::vector<vat7::LiniaPlatnosci>>(const vat7::FormData&)>& linie) {
    if (host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Wersja = ? AND "
                                        "PON_Rok = ? AND PON_Miesiac = ? AND PON_Status IN (1, 2)",
                                        {std::int64_t{v.id.gidTyp}, std::int64_t{v.id.ponWersja}, std::int64_t{rok},
                                         std::int64_t{okres}})) > 0)
        return true;
    auto& p = buf<PodNag>();
    const host::db::FirstId<PodNag> pierwszy(id);
    host::db::Transaction t(v.id.transactions[0]);
    if (!t.begun()) return false;
    vat7::FormData f(v, rok, okres);
    std::string jak;
    if (!otworzLubNowa(f, v, rok, okres, jak) || f.ObliczFormularz() != Step::GoOn || f.ZapiszFormularz() != Step::GoOn)
        return false;
    f.ZadanieWejsciowe = f.Zadanie = 2;
    const std::string deklaracja = host::gidToText(Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, 0});
    const std::string urzad = host::gidToText(Gid{p.USTyp, p.USFirma, p.USNumer, 0});
    const auto zapisz = host::bind<GenerujPlatnosciVat7Sig>("GENERUJPLATNOSCIVAT7");
    const auto l = linie(f);
    if (!l) return false;
    for (auto x : *l)
        if (zapisz(deklaracja, urzad, x.kwota, x.typ, x.termin, x.lp, x.flagaVat7D) != 1) {
            raport += fmt::format("  the payment lines of {} could not be generated\n", vat7::periodText(v.period, rok, okres));
            return false;
        }
    if (v.features.afw) (void)f.GenerujAFW();
    f.sStatus = vat7::StatusZaakceptowana;
    p.Status = 1;
    if (f.ZapiszFormularz() != Step::GoOn) return false;
    t.commit();
    raport += fmt::format("{} for {}: number {}, accepted, id {}, {} payment line(s)\n", v.id.title,
                          vat7::periodText(v.period, rok, okres), p.Numer, p.GIDNumer,
                          host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = ? AND "
                                                          "TRP_GIDNumer = ?",
                                                          {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}})));
    return true;
}

}  // namespace

// The VAT-7D (8) of 2016 on its own small register: the third quarter made
// and accepted once (payment lines and AFW documents), the fourth computed and saved in "Bufor"
// (a rerun recomputes it). rok, miesiac: unused (the form's periods end with 2016).
Short VAT7D_8_DEMO(Short, Short, std::string& raport) {
    const vat7::FormVersion& v = vat7::kVat7D_8;
    host::db::BufferGuard<PodNag> zachowany;
    auto& p = buf<PodNag>();
    if (!dopiszRejestrRaz(dokumenty2016(), 2016, Od2016, "VAT7D_8_DEMO")) {
        raport += "  the register of 2016 could not be added\n";
        return 1;
    }
    Short rok = 2016;
    Short kwartal = 3;
    if (!zaakceptowana(v, rok, kwartal, 9013, raport,
                       [&](const vat7::FormData& f) { return std::optional(vat7::vat7d::liniePlatnosci(f, rok, kwartal)); }))
        return 1;
    kwartal = 4;
    const host::db::FirstId<PodNag> pierwszy(9015);
    vat7::FormData f(v, rok, kwartal);
    std::string jak;
    if (!otworzLubNowa(f, v, rok, kwartal, jak) || f.ObliczFormularz() != Step::GoOn || f.ZapiszFormularz() != Step::GoOn)
        return 1;
    raport += fmt::format("{} for {} ({}), number {}, status Bufor, id {}; sales structure {} %\n", v.id.title,
                          vat7::periodText(v.period, rok, kwartal), jak, p.Numer, p.GIDNumer, kwotaDemo(f.Wspolczynnik));
    pola(raport, f, {70, 73, 94, 171, 172, 173, 174, 151, 175, 97, 98, 150, 147, 140, 99});
    raport += "  advances          month 1         month 2           total\n";
    raport += fmt::format("  previous quarter  {:>10}  {:>14}  {:>14}\n", kwotaDemo(f.Liczba[165]), kwotaDemo(f.Liczba[166]),
                          kwotaDemo(f.Liczba[176]));
    raport += fmt::format("  this quarter      {:>10}  {:>14}  {:>14}\n", kwotaDemo(f.Liczba[167]), kwotaDemo(f.Liczba[168]),
                          kwotaDemo(f.Liczba[177]));
    raport += fmt::format("  paid              {:>10}  {:>14}  {:>14}   (basis {})\n", kwotaDemo(f.Liczba[169]),
                          kwotaDemo(f.Liczba[170]), kwotaDemo(f.Liczba[178]), liczbaTekst(f.Liczba[179]));
    return 0;
}

namespace {

// The register of October 2017 to March 2018 for the demo of VAT-7 (17) and (18), added once:
// domestic sales at 23, 8, 5 and 0 %, intra-community supplies to Germany, purchases of fixed
// assets and other purchases of goods and services; in March 2018 the purchases outweigh the sales.
constexpr Long Od2017 = 110000, Od2018 = 110100, OdSpoznionych = 110200;

struct Rejestr17_18 {
    std::vector<host::db::seed::Dokument> rok2017, rok2018;
    // Two sales invoices of November and December 2017 entered after both months were filed: the
    // reason for their corrections.
    std::vector<host::db::seed::Dokument> spoznione2017;
};

const Rejestr17_18& rejestr17_18() {
    using namespace host::db::seed;
    using P = Platnosc;
    static const Rejestr17_18 r{
        {
            // October
            {"S1", FS, 2, 10, 3, 0, 1, "", nullptr, P::Zaplacona, {{"30000.00", "23", 1, 0}}},
            {"S2", FS, 3, 10, 9, 0, 1, "", nullptr, P::Zaplacona, {{"6000.00", "8", 1, 0}, {"4000.00", "5", 1, 0}}},
            {"P1", FZ, 4, 10, 12, 2, 1, "FV/2017/10/0101", nullptr, P::Zaplacona, {{"8000.00", "23", 1, 1}}},
            {"S3", FS, 6, 10, 20, 0, 6, "", nullptr, P::Zaplacona, {{"12000.00", "0", 1, 0}}},
            // November
            {"S4", FS, 2, 11, 6, 0, 1, "", nullptr, P::Zaplacona, {{"24000.00", "23", 1, 0}}},
            {"S5", FS, 5, 11, 14, 0, 1, "", nullptr, P::Zaplacona, {{"5000.00", "0", 1, 0}}},
            {"P2", FZ, 3, 11, 16, 2, 1, "FV/0921/11/2017", nullptr, P::Zaplacona, {{"20000.00", "23", 3, 1}}},
            {"P3", FZ, 4, 11, 21, 1, 1, "ELT/11/2017/208", nullptr, P::Zaplacona,
             {{"3000.00", "23", 5, 1}, {"1500.00", "8", 5, 1}}},
            // December
            {"S6", FS, 3, 12, 4, 0, 1, "", nullptr, P::Zaplacona,
             {{"28000.00", "23", 1, 0}, {"2000.00", "8", 1, 0}}},
            {"P4", FZ, 4, 12, 8, 2, 1, "FV/2017/12/0377", nullptr, P::Zaplacona, {{"6000.00", "23", 1, 1}}},
            {"S7", FS, 6, 12, 15, 0, 6, "", nullptr, P::Zaplacona, {{"9000.00", "0", 1, 0}}},
        },
        {
            // January
            {"S8", FS, 2, 1, 5, 0, 1, "", nullptr, P::Zaplacona,
             {{"26000.00", "23", 1, 0}, {"1000.00", "5", 1, 0}}},
            {"P5", FZ, 3, 1, 10, 2, 1, "FV/0044/01/2018", nullptr, P::Zaplacona, {{"7000.00", "23", 1, 1}}},
            // February
            {"S9", FS, 5, 2, 7, 0, 1, "", nullptr, P::Zaplacona, {{"22000.00", "23", 1, 0}}},
            {"P6", FZ, 4, 2, 12, 2, 1, "FV/2018/02/0215", nullptr, P::Zaplacona,
             {{"5000.00", "23", 1, 1}, {"2000.00", "8", 1, 1}}},
            // March: a machine bought, more input tax than output tax
            {"S10", FS, 2, 3, 6, 0, 1, "", nullptr, P::Zaplacona, {{"10000.00", "23", 1, 0}}},
            {"P7", FZ, 3, 3, 9, 2, 1, "FV/0213/03/2018", nullptr, P::Zaplacona, {{"60000.00", "23", 3, 1}}},
            {"P8", FZ, 4, 3, 20, 2, 1, "ELT/03/2018/051", nullptr, P::Zaplacona, {{"9000.00", "23", 5, 1}}},
        },
        {
            {"L1", FS, 5, 11, 28, 0, 1, "", nullptr, P::Zaplacona, {{"4000.00", "23", 1, 0}}},
            {"L2", FS, 3, 12, 27, 0, 1, "", nullptr, P::Zaplacona,
             {{"3000.00", "23", 1, 0}, {"1000.00", "8", 1, 0}}},
        },
    };
    return r;
}

// The period's declaration of `v` in "Bufor" made (or recomputed when an earlier run made it):
// `korekta` marks it "2. korekta deklaracji" before the computation, `poObliczeniu` takes the
// user's choices on the computed boxes; then it is recalculated and saved, and described (with
// what `opis` adds after the line of its number and items). `id`: the id the sample gives it.
bool wBuforze(const vat7::FormVersion& v, Short rok, Short miesiac, Long id, std::string& raport, bool korekta = false,
              const std::function<void(vat7::FormData&)>& poObliczeniu = {},
              const std::function<void(const vat7::FormData&)>& opis = {}) {
    const host::db::FirstId<PodNag> pierwszy(id);
    const auto& p = buf<PodNag>();
    vat7::FormData f(v, rok, miesiac);
    std::string jak;
    if (!otworzLubNowa(f, v, rok, miesiac, jak)) return false;
    if (korekta) f.Liczba[137] = Decimal(1);
    if (f.ObliczFormularz() != Step::GoOn) return false;
    if (poObliczeniu) {
        poObliczeniu(f);
        if (f.PrzeliczFormularz() != Step::GoOn) return false;
    }
    if (f.ZapiszFormularz() != Step::GoOn) return false;
    raport += fmt::format("{} for {} ({}), number {}, status Bufor, id {}, {} items", v.id.title,
                          vat7::periodText(v.period, rok, miesiac), jak, p.Numer, p.GIDNumer,
                          host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = ? AND "
                                                          "POE_GIDNumer = ?",
                                                          {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}})));
    if (korekta) raport += fmt::format(", correction of id {}", p.Korekta);
    raport += "\n";
    if (opis) opis(f);
    return true;
}

// The surplus of box 56 refunded in 60 days (box 57), asked for with a VAT-ZZ (box 69 "1. tak")
// and its justification (field 10), without which the annex's XML cannot be written.
void zwrotZVatZZ(vat7::FormData& f) {
    f.Liczba[98] = f.Liczba[97];
    f.Liczba[147] = f.Liczba[98];
    f.Liczba[121] = Decimal(1);
    f.VATZZ.LPOWODZWROTU = 1;
    f.VATZZ.SPOWODZWROTU = std::string(vat7::PowodyZwrotu[0]);
    f.VATZZ.TRESCUZASADNIENIA =
        "W marcu 2018 r. spółka kupiła maszynę (faktura FV/0213/03/2018): podatek naliczony przewyższył należny, "
        "a nadwyżka jest potrzebna na bieżące płatności.";
}

// The record registered under a procedure name; nullptr while the forms library has none.
const vat7::FormVersion* wersjaProcedury(std::string_view nazwa) {
    for (const vat7::FormVersion* v : vat7::registeredVersions())
        if (v->id.procedureName == nazwa) return v;
    return nullptr;
}

}  // namespace

// VAT-7 (17) and (18) on their own register of October 2017 to March 2018: October filed in
// "Bufor"; November and December filed and accepted once with their payment lines; then a late
// sales invoice of each of those months entered; March 2018 filed in "Bufor" with its surplus
// refunded and a VAT-ZZ annex; November and December corrected in "Bufor" by the two editions of
// version 17 (the differences against the accepted filings stored). A rerun recomputes the "Bufor"
// declarations and adds nothing. rok, miesiac: unused (the versions' periods are 2017 and 2018).
Short VAT7_17_18_DEMO(Short, Short, std::string& raport) {
    host::db::BufferGuard<PodNag> zachowany;
    const char* transakcja = "VAT7_17_18_DEMO";
    if (!dopiszRejestrRaz(rejestr17_18().rok2017, 2017, Od2017, transakcja) ||
        !dopiszRejestrRaz(rejestr17_18().rok2018, 2018, Od2018, transakcja)) {
        raport += "  the register of 2017 and 2018 could not be added\n";
        return 1;
    }
    if (!wBuforze(vat7::v17, 2017, 10, 9043, raport)) return 1;
    for (auto [miesiac, id] : {std::pair{Short(11), Long(9045)}, std::pair{Short(12), Long(9047)}})
        if (!zaakceptowana(vat7::v17, 2017, miesiac, id, raport,
                           [](const vat7::FormData& f) { return f.LiniePlatnosci(); }))
            return 1;
    if (!dopiszRejestrRaz(rejestr17_18().spoznione2017, 2017, OdSpoznionych, transakcja)) {
        raport += "  the late invoices of 2017 could not be added\n";
        return 1;
    }
    if (!wBuforze(vat7::v18, 2018, 3, 9049, raport, false, zwrotZVatZZ)) return 1;
    const auto& p = buf<PodNag>();
    const auto kwota57 = host::valueDecimal(host::db::scalar(
        "SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND POE_GIDLp = 98",
        {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}}));
    raport += fmt::format("  box 57 refunded: {}, VAT-ZZ annexes: {}\n", kwotaDemo(kwota57.value_or(Decimal{})),
                          host::valueInt(host::db::scalar(
                              "SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = ? AND PON_GIDTyp = 2770",
                              {std::int64_t{p.GIDNumer}})));
    const std::tuple<std::string_view, Short, Long> korekty[] = {{"VAT_7_17_2018b", 11, 9052}, {"VAT_7_17_2018", 12, 9055}};
    for (auto [procedura, miesiac, id] : korekty) {
        const vat7::FormVersion* v = wersjaProcedury(procedura);
        if (!v) {
            raport += fmt::format("  {} is not in this forms library: 2017.{} is not corrected\n", procedura, miesiac);
            continue;
        }
        if (!wBuforze(*v, 2017, miesiac, id, raport, true)) return 1;
    }
    return 0;
}

// The register of the second quarter of 2019 for the demo of VAT-7K (13), added once: domestic
// sales at 23 and 8 %, a purchase of goods at 23 % and a fixed asset. Its numbers start at 120000,
// clear of the sample's and the other demo registers'; the suppliers' numbers end in "/K13".
constexpr Long Od2019 = 120000;

const std::vector<host::db::seed::Dokument>& dokumenty2019() {
    using namespace host::db::seed;
    using P = Platnosc;
    static const std::vector<Dokument> d = {
        {"S1", FS, 2, 4, 4, 0, 1, "", nullptr, P::Zaplacona, {{"18000.00", "23", 1, 0}}},
        {"P1", FZ, 4, 4, 10, 2, 1, "FV/2019/04/0133/K13", nullptr, P::Zaplacona, {{"4200.00", "23", 1, 1}}},
        {"S2", FS, 3, 5, 7, 0, 1, "", nullptr, P::Zaplacona, {{"9500.00", "23", 1, 0}, {"3000.00", "8", 1, 0}}},
        {"P2", FZ, 3, 5, 16, 2, 1, "ELT/05/2019/077/K13", nullptr, P::Zaplacona, {{"12000.00", "23", 3, 1}}},
        {"S3", FS, 2, 6, 11, 0, 1, "", nullptr, P::Zaplacona, {{"6400.00", "8", 1, 0}}},
    };
    return d;
}

// The first quarter of 2018 of the register above has no domestic sale at 8 %: one for the demo
// of VAT-7K (12), added once, numbered from 120100.
constexpr Long Od2018K12 = 120100;

const std::vector<host::db::seed::Dokument>& dokumenty2018K12() {
    using namespace host::db::seed;
    static const std::vector<Dokument> d = {
        {"S1", FS, 5, 2, 21, 0, 1, "", nullptr, Platnosc::Zaplacona, {{"4500.00", "8", 1, 0}}},
    };
    return d;
}

// The quarterly returns of versions 13, 12 and 11, each in its own quarter, oldest first so that a
// later quarter finds the one before it: made (or recomputed when an earlier run made them),
// computed and saved in "Bufor", and described as the VAT-7K (14) step does. Versions 12 and 11
// use the register of October 2017 to March 2018 (added here when the step of versions 17 and 18
// has not run; version 12 with its sale at 8 %), version 13 the register of 2019 above. A version the forms library does not hold
// is named and skipped. rok, miesiac: unused (the quarters are fixed).
Short VAT7K_13_12_11_DEMO(Short, Short, std::string& raport) {
    struct Kwartalna {
        std::string_view procedura;
        Short rok, kwartal;
        Long id;  // the id the sample gives it
    };
    static constexpr Kwartalna kwartalne[] = {
        {"VAT_7K_11", 2017, 4, 9058}, {"VAT_7K_12", 2018, 1, 9060}, {"VAT_7K_13", 2019, 2, 9062}};
    host::db::BufferGuard<PodNag> zachowany;
    if (!dopiszRejestrRaz(rejestr17_18().rok2017, 2017, Od2017, "VAT7K_13_12_11_DEMO") ||
        !dopiszRejestrRaz(rejestr17_18().rok2018, 2018, Od2018, "VAT7K_13_12_11_DEMO") ||
        !dopiszRejestrRaz(dokumenty2018K12(), 2018, Od2018K12, "VAT7K_13_12_11_DEMO") ||
        !dopiszRejestrRaz(dokumenty2019(), 2019, Od2019, "VAT7K_13_12_11_DEMO")) {
        raport += "  the registers of 2017 to 2019 could not be added\n";
        return 1;
    }
    for (const auto& k : kwartalne) {
        const vat7::FormVersion* v = wersjaProcedury(k.procedura);
        if (!v) {
            raport += fmt::format("  {} is not in this forms library: {} is not made\n", k.procedura,
                                  vat7::periodText(vat7::PeriodKind::Quarterly, k.rok, k.kwartal));
            continue;
        }
        if (demo(*v, k.rok, k.kwartal, raport, k.id) != 0) return 1;
    }
    return 0;
}

namespace {

// The register of October to December 2015 for the demo of VAT-7 (15) and VAT-7K (9), added once:
// domestic sales at 23, 8 and 5 %, an intra-community supply to Germany, an export to China, a
// supply for which the buyer is the taxpayer (not subject here), purchases of goods deducted in
// full and a fixed asset deducted by the sales structure. Its numbers start at 200000, clear of the
// sample's and the other demo registers'.
constexpr Long Od2015 = 200000;

const std::vector<host::db::seed::Dokument>& dokumenty2015() {
    using namespace host::db::seed;
    using P = Platnosc;
    static const std::vector<Dokument> d = {
        // October
        {"S1", FS, 2, 10, 5, 0, 1, "", nullptr, P::Zaplacona, {{"21000.00", "23", 1, 0}}},
        {"S2", FS, 3, 10, 13, 0, 1, "", nullptr, P::Zaplacona, {{"4000.00", "8", 1, 0}, {"1500.00", "5", 1, 0}}},
        {"P1", FZ, 4, 10, 8, 2, 1, "FV/2015/10/0210", nullptr, P::Zaplacona, {{"7000.00", "23", 1, 1}}},
        // November
        {"S3", FS, 2, 11, 4, 0, 1, "", nullptr, P::Zaplacona,
         {{"18000.00", "23", 1, 0}, {"3000.00", "8", 1, 0}, {"2000.00", "5", 1, 0}}},
        {"S4", FS, 6, 11, 10, 0, 6, "", nullptr, P::Zaplacona, {{"11000.00", "0", 1, 0}}},
        {"S5", FS, 10, 11, 17, 0, 2, "", nullptr, P::Zaplacona, {{"8000.00", "0", 1, 0}}, 0},
        {"S6", FS, 5, 11, 23, 0, 20, "", nullptr, P::Zaplacona, {{"6500.00", "np", 1, 0}}, 1, 3},
        {"P2", FZ, 3, 11, 12, 2, 1, "FV/1102/11/2015", nullptr, P::Zaplacona, {{"9000.00", "23", 1, 1}}},
        {"P3", FZ, 4, 11, 19, 3, 1, "ELT/11/2015/088", nullptr, P::Zaplacona, {{"25000.00", "23", 3, 3}}},
        // December
        {"S7", FS, 3, 12, 3, 0, 1, "", nullptr, P::Niezaplacona, {{"16000.00", "23", 1, 0}}},
        {"P4", FZ, 4, 12, 9, 2, 1, "FV/2015/12/0455", nullptr, P::Zaplacona, {{"3000.00", "8", 1, 1}}},
    };
    return d;
}

// One declaration of a version in "Bufor": its procedure and its period (the quarter on a
// quarterly form), on the register of that year.
struct WersjaWBuforze {
    std::string_view procedura;
    Short rok, okres;
    Long id;  // the id the sample gives it
};

// The versions of the generation after 2016's and of 2015's: adding a version is a row here.
constexpr WersjaWBuforze WersjeG16G15[] = {
    {"VAT_7_16", 2016, 11, 9064},
    {"VAT_7K_10", 2016, 3, 9066},
    {"VAT_7K_9", 2015, 4, 9068},
    {"VAT_7_15", 2015, 11, 9070},
};

// Each row's declaration made (or recomputed when an earlier run made it), computed and saved in
// "Bufor", and described by its totals and its tax to pay or surplus. A version the forms library
// does not hold is named and skipped. False when a step failed.
bool wBuforzeWiersze(std::span<const WersjaWBuforze> wiersze, std::string& raport) {
    for (const auto& w : wiersze) {
        const vat7::FormVersion* v = wersjaProcedury(w.procedura);
        if (!v) {
            raport += fmt::format("  {} is not in this forms library: its declaration of {} is not made\n", w.procedura,
                                  w.rok);
            continue;
        }
        const auto opis = [&](const vat7::FormData& f) {
            pola(raport, f, {146, 70, 73});
            doZaplatyLubNadwyzka(raport, f);
        };
        if (!wBuforze(*v, w.rok, w.okres, w.id, raport, false, {}, opis)) return false;
    }
    return true;
}

}  // namespace

// VAT-7 (16) of November 2016 on the register of 2016 of the VAT-7D (8) step (added here when that
// step has not run), and the versions of 2015 on their register of October to December 2015.
// rok, miesiac: unused (the periods are fixed).
Short VAT7_G16_G15_DEMO(Short, Short, std::string& raport) {
    host::db::BufferGuard<PodNag> zachowany;
    if (!dopiszRejestrRaz(dokumenty2016(), 2016, Od2016, "VAT7_G16_G15_DEMO") ||
        !dopiszRejestrRaz(dokumenty2015(), 2015, Od2015, "VAT7_G16_G15_DEMO")) {
        raport += "  the registers of 2015 and 2016 could not be added\n";
        return 1;
    }
    return wBuforzeWiersze(WersjeG16G15, raport) ? 0 : 1;
}

namespace {

// The register of October 2012 to March 2013 and of July to September 2014 for the demo of the
// versions of those years, added once, one block of numbers a year from 300000 (clear of the
// sample's and the other demo registers'). Each month: domestic sales at 23 and 8 %, an exempt
// service, an intra-community supply (to Germany or Czechia) or an export (to China), a purchase of
// goods deducted in full and a fixed asset deducted by the sales structure. November 2012 stocks up
// for the season, so the fourth quarter of 2012 ends in a surplus that the next quarter carries.
// The exempt sales of 2014 stay under one per cent of its sales: the ratio of 2015, rounded up from
// them, stays the 100 % the declarations of 2015 are made with.
constexpr Long Od2012 = 300000, Od2013 = 300100, Od2014 = 300200;

struct Rejestr12_14 {
    std::vector<host::db::seed::Dokument> rok2012, rok2013, rok2014;
};

const Rejestr12_14& rejestr12_14() {
    using namespace host::db::seed;
    using P = Platnosc;
    static const Rejestr12_14 r{
        {
            // October 2012
            {"S1", FS, 2, 10, 3, 0, 1, "", nullptr, P::Zaplacona, {{"24000.00", "23", 1, 0}}},
            {"P1", FZ, 4, 10, 8, 2, 1, "FV/2012/10/0188", nullptr, P::Zaplacona, {{"9000.00", "23", 1, 1}}},
            {"S2", FS, 3, 10, 9, 0, 1, "", nullptr, P::Zaplacona, {{"6000.00", "8", 1, 0}}},
            {"S3", FS, 5, 10, 15, 0, 1, "", nullptr, P::Zaplacona, {{"2000.00", "zw", 5, 0}}},
            {"S4", FS, 6, 10, 18, 0, 6, "", nullptr, P::Zaplacona, {{"14000.00", "0", 1, 0}}},
            {"P2", FZ, 3, 10, 22, 3, 1, "ELT/10/2012/064", nullptr, P::Zaplacona, {{"30000.00", "23", 3, 3}}},
            // November 2012
            {"S5", FS, 2, 11, 5, 0, 1, "", nullptr, P::Zaplacona, {{"20000.00", "23", 1, 0}}},
            {"P3", FZ, 4, 11, 6, 2, 1, "FV/2012/11/0215", nullptr, P::Zaplacona, {{"140000.00", "23", 1, 1}}},
            {"S6", FS, 4, 11, 12, 0, 1, "", nullptr, P::Zaplacona, {{"5000.00", "8", 1, 0}}},
            {"S7", FS, 5, 11, 14, 0, 1, "", nullptr, P::Zaplacona, {{"1500.00", "zw", 5, 0}}},
            {"P4", FZ, 2, 11, 19, 2, 1, "FV/1127/11/2012", nullptr, P::Zaplacona, {{"12000.00", "23", 3, 3}}},
            {"S8", FS, 10, 11, 20, 0, 2, "", nullptr, P::Zaplacona, {{"11000.00", "0", 1, 0}}, 0},
            // December 2012
            {"S9", FS, 3, 12, 4, 0, 1, "", nullptr, P::Niezaplacona, {{"26000.00", "23", 1, 0}}},
            {"P5", FZ, 4, 12, 5, 2, 1, "FV/2012/12/0251", nullptr, P::Zaplacona, {{"8000.00", "23", 1, 1}}},
            {"S10", FS, 2, 12, 10, 0, 1, "", nullptr, P::Zaplacona, {{"7000.00", "8", 1, 0}}},
            {"S11", FS, 5, 12, 12, 0, 1, "", nullptr, P::Zaplacona, {{"2500.00", "zw", 5, 0}}},
            {"P6", FZ, 3, 12, 13, 2, 1, "ELT/12/2012/097", nullptr, P::Zaplacona, {{"10000.00", "23", 3, 3}}},
            {"S12", FS, 7, 12, 17, 0, 6, "", nullptr, P::Zaplacona, {{"9000.00", "0", 1, 0}}},
        },
        {
            // January 2013
            {"S1", FS, 2, 1, 7, 0, 1, "", nullptr, P::Zaplacona, {{"18000.00", "23", 1, 0}}},
            {"P1", FZ, 4, 1, 9, 2, 1, "FV/2013/01/0012", nullptr, P::Zaplacona, {{"6000.00", "23", 1, 1}}},
            {"S2", FS, 3, 1, 10, 0, 1, "", nullptr, P::Zaplacona, {{"4000.00", "8", 1, 0}}},
            {"S3", FS, 5, 1, 16, 0, 1, "", nullptr, P::Zaplacona, {{"1200.00", "zw", 5, 0}}},
            {"S4", FS, 6, 1, 21, 0, 6, "", nullptr, P::Zaplacona, {{"10000.00", "0", 1, 0}}},
            {"P2", FZ, 2, 1, 23, 2, 1, "FV/0088/01/2013", nullptr, P::Zaplacona, {{"8000.00", "23", 3, 3}}},
            // February 2013
            {"S5", FS, 3, 2, 5, 0, 1, "", nullptr, P::Zaplacona, {{"21000.00", "23", 1, 0}}},
            {"P3", FZ, 4, 2, 7, 2, 1, "FV/2013/02/0047", nullptr, P::Zaplacona, {{"7000.00", "23", 1, 1}}},
            {"S6", FS, 4, 2, 11, 0, 1, "", nullptr, P::Zaplacona, {{"3500.00", "8", 1, 0}}},
            {"S7", FS, 5, 2, 13, 0, 1, "", nullptr, P::Zaplacona, {{"1800.00", "zw", 5, 0}}},
            {"S8", FS, 10, 2, 19, 0, 2, "", nullptr, P::Zaplacona, {{"12500.00", "0", 1, 0}}, 0},
            {"P4", FZ, 3, 2, 20, 2, 1, "ELT/02/2013/021", nullptr, P::Zaplacona, {{"5000.00", "23", 3, 3}}},
            // March 2013
            {"S9", FS, 2, 3, 6, 0, 1, "", nullptr, P::Niezaplacona, {{"25000.00", "23", 1, 0}}},
            {"P5", FZ, 4, 3, 8, 2, 1, "FV/2013/03/0079", nullptr, P::Zaplacona, {{"9000.00", "23", 1, 1}}},
            {"S10", FS, 3, 3, 12, 0, 1, "", nullptr, P::Zaplacona, {{"6000.00", "8", 1, 0}}},
            {"S11", FS, 5, 3, 14, 0, 1, "", nullptr, P::Zaplacona, {{"900.00", "zw", 5, 0}}},
            {"S12", FS, 7, 3, 20, 0, 6, "", nullptr, P::Zaplacona, {{"8000.00", "0", 1, 0}}},
            {"P6", FZ, 2, 3, 22, 2, 1, "FV/0301/03/2013", nullptr, P::Zaplacona, {{"15000.00", "23", 3, 3}}},
        },
        {
            // July 2014
            {"S1", FS, 2, 7, 3, 0, 1, "", nullptr, P::Zaplacona, {{"30000.00", "23", 1, 0}}},
            {"P1", FZ, 4, 7, 8, 2, 1, "FV/2014/07/0142", nullptr, P::Zaplacona, {{"12000.00", "23", 1, 1}}},
            {"S2", FS, 4, 7, 9, 0, 1, "", nullptr, P::Zaplacona, {{"8000.00", "8", 1, 0}}},
            {"S3", FS, 5, 7, 15, 0, 1, "", nullptr, P::Zaplacona, {{"300.00", "zw", 5, 0}}},
            {"P2", FZ, 3, 7, 17, 2, 1, "ELT/07/2014/055", nullptr, P::Zaplacona, {{"20000.00", "23", 3, 3}}},
            {"S4", FS, 6, 7, 21, 0, 6, "", nullptr, P::Zaplacona, {{"16000.00", "0", 1, 0}}},
            // August 2014
            {"S5", FS, 3, 8, 5, 0, 1, "", nullptr, P::Zaplacona, {{"22000.00", "23", 1, 0}}},
            {"P3", FZ, 4, 8, 6, 2, 1, "FV/2014/08/0163", nullptr, P::Zaplacona, {{"10000.00", "23", 1, 1}}},
            {"S6", FS, 2, 8, 12, 0, 1, "", nullptr, P::Zaplacona, {{"5500.00", "8", 1, 0}}},
            {"S7", FS, 5, 8, 13, 0, 1, "", nullptr, P::Zaplacona, {{"250.00", "zw", 5, 0}}},
            {"S8", FS, 10, 8, 20, 0, 2, "", nullptr, P::Zaplacona, {{"9500.00", "0", 1, 0}}, 0},
            {"P4", FZ, 2, 8, 25, 2, 1, "FV/0812/08/2014", nullptr, P::Zaplacona, {{"6000.00", "23", 3, 3}}},
            // September 2014
            {"S9", FS, 2, 9, 4, 0, 1, "", nullptr, P::Niezaplacona, {{"27000.00", "23", 1, 0}}},
            {"P5", FZ, 4, 9, 9, 2, 1, "FV/2014/09/0188", nullptr, P::Zaplacona, {{"8500.00", "23", 1, 1}}},
            {"S10", FS, 3, 9, 10, 0, 1, "", nullptr, P::Zaplacona, {{"7500.00", "8", 1, 0}}},
            {"S11", FS, 5, 9, 16, 0, 1, "", nullptr, P::Zaplacona, {{"200.00", "zw", 5, 0}}},
            {"P6", FZ, 3, 9, 18, 2, 1, "ELT/09/2014/073", nullptr, P::Zaplacona, {{"14000.00", "23", 3, 3}}},
            {"S12", FS, 7, 9, 22, 0, 6, "", nullptr, P::Zaplacona, {{"11000.00", "0", 1, 0}}},
        },
    };
    return r;
}

// The versions of 2014 to 2012, in the order that lets each quarter find the one before it: adding
// a version is a row here.
constexpr WersjaWBuforze WersjeG14G12[] = {
    {"VAT_7_12", 2012, 12, 9072},
    {"VAT_7K_6", 2012, 4, 9073},
    {"VAT_7_13", 2013, 3, 9074},
    {"VAT_7K_7", 2013, 1, 9076},
    {"VAT_7_14", 2014, 9, 9078},
    {"VAT_7K_8", 2014, 3, 9080},
};

}  // namespace

// The versions of 2014 to 2012 on their register of those years (above), made after every other
// demo declaration so that the ids the example scripts name stay. rok, miesiac: unused (the periods
// are fixed).
Short VAT7_G14_G12_DEMO(Short, Short, std::string& raport) {
    host::db::BufferGuard<PodNag> zachowany;
    const char* transakcja = "VAT7_G14_G12_DEMO";
    if (!dopiszRejestrRaz(rejestr12_14().rok2012, 2012, Od2012, transakcja) ||
        !dopiszRejestrRaz(rejestr12_14().rok2013, 2013, Od2013, transakcja) ||
        !dopiszRejestrRaz(rejestr12_14().rok2014, 2014, Od2014, transakcja)) {
        raport += "  the register of 2012 to 2014 could not be added\n";
        return 1;
    }
    return wBuforzeWiersze(WersjeG14G12, raport) ? 0 : 1;
}

namespace {

// The register of the oldest versions' periods, added once, one block of a hundred numbers a year
// from 400000 (clear of the sample's and the other demo registers'). Each month: domestic sales at
// 22, 7 and 3 %, an exempt service, an export to China, a purchase of goods deducted in full and a
// fixed asset deducted by the sales structure, all in the month's VAT register. In November 2003
// and in August of 2009 and 2010 the fixed asset outweighs the month's output tax.
constexpr Long OdNajstarszych = 400000;

struct MiesiacNajstarszych {
    int rok, miesiac;
    const char *s22, *s7, *s3, *zwolniona, *eksport, *towary, *srodek;  // net amounts
    const char *obcyTowary, *obcySrodek;                              // the suppliers' numbers
};

constexpr MiesiacNajstarszych MiesiaceNajstarszych[] = {
    {2002, 6, "20000.00", "5000.00", "2000.00", "1500.00", "8000.00", "9000.00", "15000.00", "FV/2002/06/0114", "ELT/06/2002/031"},
    {2003, 6, "24000.00", "6000.00", "1800.00", "1200.00", "10000.00", "11000.00", "6000.00", "FV/2003/06/0152", "ELT/06/2003/044"},
    {2003, 11, "22000.00", "5500.00", "2500.00", "1000.00", "12000.00", "8000.00", "90000.00", "FV/2003/11/0298", "ELT/11/2003/090"},
    {2004, 3, "26000.00", "4500.00", "1600.00", "900.00", "9500.00", "10000.00", "7000.00", "FV/2004/03/0071", "ELT/03/2004/019"},
    {2005, 11, "25000.00", "6200.00", "2100.00", "1300.00", "11000.00", "9500.00", "8000.00", "FV/2005/11/0263", "ELT/11/2005/082"},
    {2008, 11, "30000.00", "7000.00", "2400.00", "1100.00", "14000.00", "12000.00", "9000.00", "FV/2008/11/0307", "ELT/11/2008/095"},
    {2009, 7, "28000.00", "6500.00", "2200.00", "1000.00", "13000.00", "11000.00", "8000.00", "FV/2009/07/0188", "ELT/07/2009/057"},
    {2009, 8, "26000.00", "6000.00", "2000.00", "900.00", "12000.00", "10500.00", "60000.00", "FV/2009/08/0203", "ELT/08/2009/063"},
    {2009, 9, "31000.00", "7200.00", "2600.00", "1200.00", "15000.00", "12500.00", "6000.00", "FV/2009/09/0231", "ELT/09/2009/071"},
    {2009, 11, "29000.00", "6800.00", "2300.00", "1050.00", "13500.00", "11500.00", "7500.00", "FV/2009/11/0276", "ELT/11/2009/086"},
    {2010, 7, "32000.00", "7500.00", "2700.00", "1100.00", "16000.00", "13000.00", "9000.00", "FV/2010/07/0191", "ELT/07/2010/058"},
    {2010, 8, "27000.00", "6300.00", "2100.00", "950.00", "12500.00", "10000.00", "65000.00", "FV/2010/08/0209", "ELT/08/2010/066"},
    {2010, 9, "33000.00", "7800.00", "2900.00", "1250.00", "15500.00", "14000.00", "7000.00", "FV/2010/09/0236", "ELT/09/2010/074"},
    {2010, 11, "30500.00", "7100.00", "2500.00", "1150.00", "14500.00", "12000.00", "8500.00", "FV/2010/11/0281", "ELT/11/2010/089"},
};

// The register's years in order, each with the documents of its months in date order.
const std::map<int, std::vector<host::db::seed::Dokument>>& rejestrNajstarszych() {
    using namespace host::db::seed;
    static const auto r = [] {
        std::map<int, std::vector<Dokument>> lata;
        for (const auto& m : MiesiaceNajstarszych) {
            const auto sprzedaz = [&](Long knt, int dzien, const char* netto, const char* stawka, Byte rodzaj, Byte expo) {
                Dokument d{"S", FS, knt, m.miesiac, dzien, 0, expo, "", nullptr, Platnosc::Zaplacona, {{netto, stawka, rodzaj, 0}}};
                if (expo == 2) d.rozliczacP = 0;
                return d;
            };
            const auto zakup = [&](Long knt, int dzien, const char* obcy, const char* netto, Byte rodzaj, Byte odliczenia) {
                return Dokument{"P", FZ, knt, m.miesiac, dzien, 2, 1, obcy, nullptr, Platnosc::Zaplacona,
                                {{netto, "22", rodzaj, odliczenia}}};
            };
            auto& d = lata[m.rok];
            d.push_back(sprzedaz(2, 3, m.s22, "22", 1, 1));
            d.push_back(zakup(4, 5, m.obcyTowary, m.towary, 1, 1));
            d.push_back(sprzedaz(3, 8, m.s7, "7", 1, 1));
            d.push_back(sprzedaz(4, 10, m.s3, "3", 1, 1));
            d.push_back(sprzedaz(5, 13, m.zwolniona, "zw", 5, 1));
            d.push_back(zakup(3, 16, m.obcySrodek, m.srodek, 3, 3));
            d.push_back(sprzedaz(10, 20, m.eksport, "0", 1, 2));
        }
        return lata;
    }();
    return r;
}

// The oldest versions, one declaration each in "Bufor" for its period on the register above:
// adding a version is a row here.
constexpr WersjaWBuforze WersjeNajstarsze[] = {
    {"VAT_7_4", 2002, 6, 9082},
    {"VAT_7_6", 2003, 6, 9083},
    {"VAT_7_6a", 2003, 11, 9084},
    {"VAT_7_7", 2004, 3, 9085},
    {"VAT_7_8", 2005, 11, 9086},
    {"VAT_7_9", 2008, 11, 9087},
    {"VAT_7_10", 2009, 11, 9088},
    {"VAT_7_11", 2010, 11, 9089},
    {"VAT_7K_3", 2009, 3, 9090},
    {"VAT_7K_5", 2010, 3, 9091},
};

}  // namespace

// The oldest versions on their register (above), made after every other demo declaration so that
// the ids the example scripts name stay. rok, miesiac: unused (the periods are fixed).
Short VAT7_NAJSTARSZE_DEMO(Short, Short, std::string& raport) {
    host::db::BufferGuard<PodNag> zachowany;
    Long od = OdNajstarszych;
    for (const auto& [rok, dokumenty] : rejestrNajstarszych()) {
        if (!dopiszRejestrRaz(dokumenty, rok, od, "VAT7_NAJSTARSZE_DEMO")) {
            raport += fmt::format("  the register of {} could not be added\n", rok);
            return 1;
        }
        od += 100;
    }
    return wBuforzeWiersze(WersjeNajstarsze, raport) ? 0 : 1;
}

namespace {

// The older VAT-7D versions: each in a quarter of its own, on a small register of that quarter
// added once (three to five documents: sales at the rates of the period, an export or an
// intra-community supply, a fixed asset and another purchase, and in some an exempt service), each register in its own block of a
// hundred numbers from 500000, clear of the sample's and the other demo registers', and its documents
// in a series of their own ("D" and the version, as the suppliers' numbers end): the monthly demo
// registers of 2012, 2013 and 2015 number their invoices of the same months from 1 too. Oldest first,
// so that a quarter finds the one before it; adding a version is a row here. They keep clear of the
// months of the monthly demo declarations (November 2009, 2010 and 2015, December 2012, March 2013),
// and their exempt sales keep the sales-structure ratios of 2009, 2012 and 2013 (98, 96 and 97 %)
// that the next years' demo declarations deduct by; the quarterly demo declarations of the fourth
// quarters of 2012 and 2015 and of the first of 2013 count them too.
constexpr Long OdVat7DStarszych = 500000;

struct KwartalVat7D {
    Short wersja, rok, kwartal;
    Long id;  // the id the sample gives its declaration
    std::vector<host::db::seed::Dokument> dokumenty;
};

const std::vector<KwartalVat7D>& kwartalyVat7D() {
    using namespace host::db::seed;
    using P = Platnosc;
    static const std::vector<KwartalVat7D> k = {
        {1, 2009, 4, 9092, {
            {"S1", FS, 2, 10, 5, 0, 1, "", nullptr, P::Zaplacona, {{"21000.00", "22", 1, 0}, {"4000.00", "7", 1, 0}}},
            {"P1", FZ, 4, 10, 12, 2, 1, "FV/2009/10/0512/D1", nullptr, P::Zaplacona, {{"7000.00", "22", 1, 1}}},
            {"S2", FS, 3, 10, 20, 0, 1, "", nullptr, P::Zaplacona, {{"3000.00", "3", 1, 0}, {"1500.00", "zw", 5, 0}}},
            {"S3", FS, 10, 12, 2, 0, 2, "", nullptr, P::Zaplacona, {{"9000.00", "0", 1, 0}}, 0},
            {"P2", FZ, 3, 12, 7, 2, 1, "ELT/12/2009/144/D1", nullptr, P::Zaplacona, {{"15000.00", "22", 3, 1}}},
        }},
        {2, 2010, 4, 9093, {
            {"S1", FS, 3, 10, 6, 0, 1, "", nullptr, P::Zaplacona, {{"26000.00", "22", 1, 0}}},
            {"S2", FS, 2, 10, 14, 0, 1, "", nullptr, P::Zaplacona, {{"5000.00", "7", 1, 0}, {"2500.00", "3", 1, 0}}},
            {"P1", FZ, 4, 12, 1, 2, 1, "FV/2010/12/0633/D2", nullptr, P::Zaplacona, {{"8000.00", "22", 1, 1}}},
            {"S3", FS, 10, 12, 6, 0, 2, "", nullptr, P::Zaplacona, {{"11000.00", "0", 1, 0}}, 0},
            {"P2", FZ, 2, 12, 9, 2, 1, "ELT/12/2010/158/D2", nullptr, P::Zaplacona, {{"12000.00", "22", 3, 1}}},
        }},
        {3, 2012, 4, 9094, {
            {"S1", FS, 2, 10, 11, 0, 1, "", nullptr, P::Zaplacona, {{"19000.00", "23", 1, 0}, {"3000.00", "8", 1, 0}}},
            {"P2", FZ, 3, 10, 24, 2, 1, "ELT/10/2012/121/D3", nullptr, P::Zaplacona, {{"20000.00", "23", 3, 1}}},
            {"S2", FS, 6, 11, 7, 0, 6, "", nullptr, P::Zaplacona, {{"8000.00", "0", 1, 0}}},
            {"P1", FZ, 4, 11, 13, 2, 1, "FV/2012/11/0377/D3", nullptr, P::Zaplacona, {{"6000.00", "23", 1, 1}}},
            {"S3", FS, 5, 11, 20, 0, 1, "", nullptr, P::Zaplacona, {{"1000.00", "zw", 5, 0}}},
        }},
        {4, 2013, 1, 9095, {
            {"S1", FS, 3, 1, 14, 0, 1, "", nullptr, P::Zaplacona, {{"23000.00", "23", 1, 0}, {"1500.00", "5", 1, 0}}},
            {"P1", FZ, 4, 1, 22, 2, 1, "FV/2013/01/0145/D4", nullptr, P::Zaplacona, {{"9000.00", "23", 1, 1}}},
            {"S2", FS, 2, 2, 6, 0, 1, "", nullptr, P::Zaplacona, {{"4000.00", "8", 1, 0}, {"1500.00", "zw", 5, 0}}},
            {"P2", FZ, 3, 2, 12, 2, 1, "ELT/02/2013/042/D4", nullptr, P::Zaplacona, {{"10000.00", "23", 3, 1}}},
            {"S3", FS, 10, 2, 21, 0, 2, "", nullptr, P::Zaplacona, {{"7500.00", "0", 1, 0}}, 0},
        }},
        {5, 2013, 2, 9097, {
            {"S1", FS, 2, 4, 8, 0, 1, "", nullptr, P::Zaplacona, {{"27000.00", "23", 1, 0}, {"2000.00", "5", 1, 0}}},
            {"S2", FS, 7, 5, 13, 0, 6, "", nullptr, P::Zaplacona, {{"10000.00", "0", 1, 0}}},
            {"P1", FZ, 4, 5, 15, 2, 1, "FV/2013/05/0218/D5", nullptr, P::Zaplacona, {{"5000.00", "23", 1, 1}}},
            {"P2", FZ, 3, 6, 4, 2, 1, "ELT/06/2013/067/D5", nullptr, P::Zaplacona, {{"14000.00", "23", 3, 1}}},
            {"S3", FS, 5, 6, 12, 0, 1, "", nullptr, P::Zaplacona, {{"1000.00", "zw", 5, 0}}},
        }},
        {6, 2015, 4, 9099, {
            {"S1", FS, 3, 10, 7, 0, 1, "", nullptr, P::Zaplacona, {{"17000.00", "23", 1, 0}}},
            {"P1", FZ, 4, 10, 12, 2, 1, "FV/2015/10/0561/D6", nullptr, P::Zaplacona, {{"4000.00", "23", 1, 1}}},
            {"S2", FS, 2, 10, 20, 0, 1, "", nullptr, P::Zaplacona, {{"6000.00", "8", 1, 0}}},
            {"P2", FZ, 3, 12, 3, 2, 1, "ELT/12/2015/133/D6", nullptr, P::Zaplacona, {{"25000.00", "23", 3, 1}}},
            {"S3", FS, 10, 12, 9, 0, 2, "", nullptr, P::Zaplacona, {{"9500.00", "0", 1, 0}}, 0},
        }},
        {7, 2016, 2, 9101, {
            {"S1", FS, 2, 4, 6, 0, 1, "", nullptr, P::Zaplacona, {{"24000.00", "23", 1, 0}, {"3500.00", "8", 1, 0}}},
            {"S2", FS, 6, 5, 10, 0, 6, "", nullptr, P::Zaplacona, {{"12000.00", "0", 1, 0}}},
            {"P1", FZ, 4, 5, 17, 2, 1, "FV/2016/05/0244/D7", nullptr, P::Zaplacona, {{"7500.00", "23", 1, 1}}},
            {"S3", FS, 5, 6, 8, 0, 1, "", nullptr, P::Zaplacona, {{"2000.00", "5", 1, 0}}},
            {"P2", FZ, 3, 6, 14, 2, 1, "ELT/06/2016/089/D7", nullptr, P::Zaplacona, {{"18000.00", "23", 3, 1}}},
        }},
    };
    return k;
}

}  // namespace

// The registers of the older VAT-7D versions' quarters (above), each added once. The demo adds them
// before it computes any declaration: the quarterly declarations of the fourth quarters of 2012 and
// 2015 and of the first of 2013 count their documents, so a first run and a rerun give those the
// same boxes. rok, miesiac: unused (the quarters are fixed).
Short VAT7D_STARSZE_REJESTRY_DEMO(Short, Short, std::string& raport) {
    Long od = OdVat7DStarszych;
    for (const auto& k : kwartalyVat7D()) {
        const std::string seria = "D" + std::to_string(k.wersja);
        if (!dopiszRejestrRaz(k.dokumenty, k.rok, od, "VAT7D_STARSZE_DEMO", seria.c_str())) {
            raport += fmt::format("  the register of {} could not be added\n",
                                  vat7::periodText(vat7::PeriodKind::Quarterly, k.rok, k.kwartal));
            return 1;
        }
        od += 100;
    }
    return 0;
}

// The older VAT-7D versions on their registers (added above when the registers step has not run):
// one declaration of each version the forms library holds, made (or recomputed when an earlier run
// made it), computed and saved in "Bufor" for the company, and described by its boxes of the tax
// due and input tax, the tax to pay and the advance block. Made after every other demo declaration
// so that the ids the example scripts name stay. rok, miesiac: unused (the quarters are fixed).
Short VAT7D_STARSZE_DEMO(Short rok, Short miesiac, std::string& raport) {
    host::db::BufferGuard<PodNag> zachowany;
    if (VAT7D_STARSZE_REJESTRY_DEMO(rok, miesiac, raport) != 0) return 1;
    for (const auto& k : kwartalyVat7D()) {
        const vat7::FormVersion* v = vat7::findVersion(vat7::vat7d::TypVat7D, k.wersja);
        if (!v) {
            raport += fmt::format("  VAT-7D ({}) is not in this forms library: {} is not made\n", k.wersja,
                                  vat7::periodText(vat7::PeriodKind::Quarterly, k.rok, k.kwartal));
            continue;
        }
        const auto opis = [&](const vat7::FormData& f) { pola(raport, f, {70, 73, 94, 171, 173, 174}); };
        if (!wBuforze(*v, k.rok, k.kwartal, k.id, raport, false, {}, opis)) return 1;
    }
    return 0;
}

HOST_EXPORT(VAT7_20_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7D_8_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7K_14_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7_17_18_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7K_13_12_11_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7_G16_G15_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7_G14_G12_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7_NAJSTARSZE_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7D_STARSZE_REJESTRY_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7D_STARSZE_DEMO, "rok", "miesiac", "raport")
