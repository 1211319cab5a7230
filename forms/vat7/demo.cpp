// A VAT-7 family declaration made headless through the engine, for the host program's demo: a new
// declaration (or the period's own one in "Bufor" when a first run made it) is prepared, computed
// from the register, recalculated and saved, and described as text. VAT-7 (20) for a month,
// VAT-7K (14) for the latest complete quarter.
#include <fmt/format.h>

#include <string>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/versions/registry.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

namespace {

using host::db::buf;
using vat7::Step;

std::string kwota(const Decimal& d) { return d.toString(2); }

}  // namespace

namespace {

// v: the version; rok, miesiac: its period (the quarter on a quarterly form). 0 when saved.
Short demo(const vat7::FormVersion& v, Short rok, Short miesiac, std::string& raport) {
    vat7::FormData f(v, rok, miesiac);
    host::db::BufferGuard<PodNag> zachowany;
    auto& p = buf<PodNag>();
    // The month's own declaration in "Bufor" from an earlier run, else a new one.
    const auto istniejaca = host::valueInt(host::db::scalar(
        "SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Wersja = ? AND PON_Rok = ? "
        "AND PON_Miesiac = ? AND PON_Status = 0",
        {std::int64_t{v.id.gidTyp}, std::int64_t{v.id.ponWersja}, std::int64_t{rok}, std::int64_t{miesiac}}));
    std::string jak;
    if (istniejaca) {
        p = PodNag{};
        p.GIDTyp = v.id.gidTyp;
        p.GIDNumer = Long(istniejaca);
        if (host::db::GET<PodNag>() != 0) return 1;
        f.ZadanieWejsciowe = f.Zadanie = 2;
        if (f.WczytajElementy() != Step::GoOn) return 1;
        jak = "recomputed";
    } else {
        host::db::CLEAR<PodNag>();
        f.ZadanieWejsciowe = f.Zadanie = 1;
        if (f.PrzygotujNaglowek() != Step::GoOn) return 1;
        f.PrzygotujNowa = true;
        if (f.PrzygotujNowaDeklaracje() != Step::GoOn) return 1;
        jak = "new";
    }
    if (f.ObliczFormularz() != Step::GoOn) return 1;
    if (f.ZapiszFormularz() != Step::GoOn) return 1;

    raport += fmt::format("{} for {} ({}), number {}, status Bufor, id {}\n", v.id.title,
                          vat7::periodText(v.period, rok, miesiac), jak, p.Numer, p.GIDNumer);
    raport += fmt::format("  taxpayer {} (NIP {}), tax office {}; sales structure {} %, indicator {}\n",
                          host::CLIP(f.Tekst[7]), host::CLIP(f.Tekst[1]), host::CLIP(f.Tekst[5]),
                          kwota(f.Wspolczynnik), int(f.WskaznikStruktury));
    for (const auto& r : f.generation().catalogue) {
        if (r.source != vat7::Source::Amount || f.Liczba.at(std::size_t(r.item)).isZero()) continue;
        raport += fmt::format("  box {:>3}  {:>14}  {}\n", vat7::shownNumber(v, r), kwota(f.Liczba.at(std::size_t(r.item))),
                              vat7::labelOf(v, r));
    }
    if (!f.Liczba[94].isZero()) raport += fmt::format("  tax to pay: {}\n", kwota(f.Liczba[94]));
    else raport += fmt::format("  surplus of input tax: {}, carried forward: {}\n", kwota(f.Liczba[97]), kwota(f.Liczba[99]));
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

HOST_EXPORT(VAT7_20_DEMO, "rok", "miesiac", "raport")
HOST_EXPORT(VAT7K_14_DEMO, "rok", "miesiac", "raport")
