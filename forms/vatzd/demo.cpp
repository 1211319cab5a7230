// VAT-ZD (2) in the host program's demo: the notification of the latest complete month (made once),
// the declaration the lookup names for it, and, when it names one, the link and the creditor
// positions generated through the bad-debt service, with their rate columns, and what the
// declaration then files of it.
#include <fmt/format.h>

#include <string>

#include "forms/vatzd/zawiadomienie.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"

// rok, miesiac: the demo's latest complete month; raport: the description. 0 when done.
Short VATZD_2_DEMO(Short rok, Short miesiac, std::string& raport) {
    using namespace vatzd;
    raport += "\nVAT-ZD (2) notification:\n";
    Long id = Long(host::valueInt(host::db::scalar(
        "SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Wersja = 2 AND PON_Rok = ? AND "
        "PON_Miesiac = ? AND PON_Kwartal = 0",
        {std::int64_t{rok}, std::int64_t{miesiac}})));
    if (id == 0) {
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDNumer, PON_GIDTyp, PON_GIDFirma, PON_TypPodatku, PON_Wersja, PON_Rok, "
                             "PON_Miesiac, PON_Kwartal, PON_Numer, PON_DataNaDzien) VALUES ((SELECT ifnull(max(PON_GIDNumer), 0) + 1 "
                             "FROM HYK.PodNag), 7714, 1, 23, 2, ?, ?, 0, 1, ?)",
                             {std::int64_t{rok}, std::int64_t{miesiac}, std::int64_t{host::TODAY()}});
        id = Long(host::valueInt(host::db::scalar("SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7714")));
        raport += fmt::format("  new notification {} for {:04}.{:02}\n", id, rok, miesiac);
    }
    auto zd = czytajDeklaracje(id);
    if (!zd) return 1;
    const Long glowna = VATZD_PRZYLACZ(id, rok, Byte(miesiac), 0);
    raport += fmt::format("  notification {}: VATZD_PRZYLACZ({}, {}, {}, 0) = {}\n", id, id, rok, miesiac, glowna);
    if (glowna == 0) {
        raport += "  no open VAT-7 of the month without another VAT-ZD: nothing linked, nothing generated\n";
        return 0;
    }
    const auto g = czytajDeklaracje(glowna);
    TekstyGlownej t;
    if (g) {
        t = tekstyGlownej(*g);
        raport += fmt::format("  linked to {} {} {}\n", t.rodzaj, t.okres, t.status);
    }
    zd->Glowna = glowna;
    Generacja gen;
    gen.wierzyciel = true;
    gen.data = host::TODAY();
    const auto w = GenerujPozycjeVatZD(*zd, gen);
    if (w.blad != 0) return 1;
    PozycjeZD q;
    if (WczytajPozycjeVatZD(id, 0, q) != 0) return 1;
    raport += fmt::format("  creditor positions: {}\n", q.records());
    raport += "    Lp  Akronim          Nr faktury       Netto      Vat   Netto23  Vat23  Netto8  Vat8  Netto5  Vat5  Netto0  ZW  NP\n";
    for (const auto& r : q)
        raport += fmt::format("    {:<3} {:<16} {:<14} {:>9} {:>8} {:>9} {:>6} {:>7} {:>5} {:>7} {:>5} {:>7} {} {}\n", r.Lp, r.Akronim,
                              r.NrFaktury, r.Netto.toString(2), r.Vat.toString(2), r.Netto23.toString(2), r.Vat23.toString(2),
                              r.Netto8.toString(2), r.Vat8.toString(2), r.Netto5.toString(2), r.Vat5.toString(2), r.Netto0.toString(2),
                              r.NettoZW.toString(2), r.NettoNP.toString(2));
    // What the declaration now files: its one VAT-ZD and the box that reports it.
    std::string zawiadomienie, liczba, zalaczniki;
    host::db::runSqlParams("SELECT POE_GIDLp, POE_Opis, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND "
                           "POE_GIDLp IN (195, 196)",
                           {std::int64_t{g ? g->GIDTyp : 0}, std::int64_t{glowna}}, [&](const std::vector<host::Value>& r) {
                               if (host::valueInt(r[0]) == 195) zawiadomienie = host::valueText(r[1]);
                               else liczba = host::valueDecimal(r[2]).value_or(Decimal{}).toString(0);
                           });
    host::db::runSqlParams("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_Glowna = ? AND PON_GIDTyp = 7714 ORDER BY PON_GIDNumer",
                           {std::int64_t{glowna}}, [&](const std::vector<host::Value>& r) {
                               zalaczniki += (zalaczniki.empty() ? "" : ", ") + std::to_string(host::valueInt(r[0]));
                           });
    raport += fmt::format("  {} {} files: Zawiadomienie VAT-ZD {}, Liczba załączników VAT-ZD {}, VAT-ZD {}\n", t.rodzaj, t.okres,
                          zawiadomienie, liczba, zalaczniki);
    return 0;
}
HOST_EXPORT(VATZD_2_DEMO, "rok", "miesiac", "raport")
