// A VAT-7 family declaration made headless through the engine, for the host program's demo: a new
// declaration (or the period's own one in "Bufor" when a first run made it) is prepared, computed
// from the register, recalculated and saved, and described as text. VAT-7 (20) for a month,
// VAT-7K (14) for the latest complete quarter.
#include <fmt/format.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/kind_vat7d.h"
#include "forms/vat7/versions/registry.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/seed_register.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/gid.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

namespace {

using host::db::buf;
using vat7::Step;

std::string kwotaDemo(const Decimal& d) { return d.toString(2); }
std::string liczbaTekst(const Decimal& d) { return vat7::liczbaJakoTekst(d); }

}  // namespace

namespace {

// The period's own declaration in "Bufor" from an earlier run loaded into the form, else a new one
// prepared; `jak` says which. False when either failed.
bool otworzLubNowa(vat7::FormData& f, const vat7::FormVersion& v, Short rok, Short miesiac, std::string& jak) {
    auto& p = buf<PodNag>();
    const auto istniejaca = host::valueInt(host::db::scalar(
        "SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Wersja = ? AND PON_Rok = ? "
        "AND PON_Miesiac = ? AND PON_Status = 0",
        {std::int64_t{v.id.gidTyp}, std::int64_t{v.id.ponWersja}, std::int64_t{rok}, std::int64_t{miesiac}}));
    if (istniejaca) {
        p = PodNag{};
        p.GIDTyp = v.id.gidTyp;
        p.GIDNumer = Long(istniejaca);
        if (host::db::GET<PodNag>() != 0) return false;
        f.ZadanieWejsciowe = f.Zadanie = 2;
        jak = "recomputed";
        return f.WczytajElementy() == Step::GoOn;
    }
    host::db::CLEAR<PodNag>();
    f.ZadanieWejsciowe = f.Zadanie = 1;
    if (f.PrzygotujNaglowek() != Step::GoOn) return false;
    f.PrzygotujNowa = true;
    jak = "new";
    return f.PrzygotujNowaDeklaracje() == Step::GoOn;
}

// v: the version; rok, miesiac: its period (the quarter on a quarterly form). 0 when saved.
Short demo(const vat7::FormVersion& v, Short rok, Short miesiac, std::string& raport) {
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
    if (!f.Liczba[94].isZero()) raport += fmt::format("  tax to pay: {}\n", kwotaDemo(f.Liczba[94]));
    else raport += fmt::format("  surplus of input tax: {}, carried forward: {}\n", kwotaDemo(f.Liczba[97]), kwotaDemo(f.Liczba[99]));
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

bool rejestr2016() {
    if (host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_VatRok = 2016")) > 0) return true;
    try {
        host::db::Transaction t("VAT7D_8_DEMO");
        if (!t.begun()) return false;
        host::db::execRaw(host::db::seed::rejestrVat(dokumenty2016(), 2016, 100000));
        t.commit();
    } catch (const host::db::DbError&) {
        return false;
    }
    return true;
}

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

}  // namespace

// The VAT-7D (8) of 2016 on its own small register: the third quarter made
// and accepted once (payment lines and AFW documents), the fourth computed and saved in "Bufor"
// (a rerun recomputes it). rok, miesiac: unused (the form's periods end with 2016).
Short VAT7D_8_DEMO(Short, Short, std::string& raport) {
    const vat7::FormVersion& v = vat7::kVat7D_8;
    host::db::BufferGuard<PodNag> zachowany;
    auto& p = buf<PodNag>();
    if (!rejestr2016()) {
        raport += "  the register of 2016 could not be added\n";
        return 1;
    }
    Short rok = 2016, kwartal = 3;
    const bool jestIII = host::valueInt(host::db::scalar(
                             "SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Rok = 2016 AND PON_Miesiac = 3 "
                             "AND PON_Status IN (1, 2)",
                             {std::int64_t{v.id.gidTyp}})) > 0;
    if (!jestIII) {
        vat7::FormData f(v, rok, kwartal);
        std::string jak;
        if (!otworzLubNowa(f, v, rok, kwartal, jak) || f.ObliczFormularz() != Step::GoOn ||
            f.ZapiszFormularz() != Step::GoOn)
            return 1;
        // Accepted: the payment lines and the AFW documents, then the status saved.
        f.ZadanieWejsciowe = f.Zadanie = 2;
        const std::string deklaracja = host::gidToText(Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, 0});
        const std::string urzad = host::gidToText(Gid{p.USTyp, p.USFirma, p.USNumer, 0});
        if (vat7::vat7d::generujPlatnosci(f, rok, kwartal, deklaracja, urzad) != 1) {
            raport += "  the payment lines of 2016.III could not be generated\n";
            return 1;
        }
        (void)f.GenerujAFW();
        f.sStatus = vat7::StatusZaakceptowana;
        p.Status = 1;
        if (f.ZapiszFormularz() != Step::GoOn) return 1;
        raport += fmt::format("{} for {}: number {}, accepted, id {}, {} payment line(s)\n", v.id.title,
                              vat7::periodText(v.period, rok, kwartal), p.Numer, p.GIDNumer,
                              host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = ? AND "
                                                              "TRP_GIDNumer = ?",
                                                              {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}})));
    }
    kwartal = 4;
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

HOST_EXPORT(VAT7_20_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7D_8_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7K_14_DEMO, "rok", "miesiac", "raport")
