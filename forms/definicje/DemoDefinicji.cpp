// The definitions of the sample as the definition list shows them, for `make demo`: symbol,
// version, validity, fields, list columns and the state of the checksum the engine would find.
#include <fmt/format.h>

#include "engine/SilnikDeklaracji/Podpis.h"
#include "host/db/view.h"
#include "host/rt/picture.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/db/sql.h"

namespace {

std::string data(Long d) { return d ? host::FORMAT(d, "@d17") : ""; }

}  // namespace

// "zgodny" (signed and the checksum matches), "brak" (never signed), "niezgodny" (changed since).
std::string StanPodpisuDefinicji(const DefPodNag& n) {
    if (host::CLIP(n.SumaKontrolna).empty()) return "brak";
    return PodpisDefinicji(n) == host::CLIP(n.SumaKontrolna) ? "zgodny" : "niezgodny";
}

Short DEFINICJE_DEMO(std::string& raport) {
    raport = "\nDefinitions of user-defined declarations (symbol | version | valid | fields | list columns | checksum):\n";
    std::vector<DefPodNag> naglowki;
    {
        host::db::BufferGuard<DefPodNag> g;
        host::db::ViewBrowser<DefPodNag> v;
        v.SetOrder("DPN_Symbol, DPN_Wersja");
        int rc = v.Open();
        while (rc == 0 && (rc = v.Next()) == 0) naglowki.push_back(host::db::buf<DefPodNag>());
    }
    for (const auto& n : naglowki) {
        Long pola = 0, kolumny = 0;
        host::db::runSqlParams("SELECT (SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID=?), (SELECT COUNT(*) FROM "
                               "HYK.DefPodElemKolumny WHERE DPK_DPNId=?)",
                               {std::int64_t{n.ID}, std::int64_t{n.ID}}, [&](const std::vector<host::Value>& r) {
                                   pola = Long(host::valueInt(r[0]));
                                   kolumny = Long(host::valueInt(r[1]));
                               });
        const std::string okres = n.DataOd || n.DataDo ? data(n.DataOd) + " - " + data(n.DataDo) : "bez dat";
        raport += fmt::format("  {} | {} | {} | {} | {} | {}\n", host::CLIP(n.Symbol), n.Wersja, okres, pola, kolumny,
                              StanPodpisuDefinicji(n));
    }
    return 0;
}
HOST_EXPORT(DEFINICJE_DEMO, "raport")
