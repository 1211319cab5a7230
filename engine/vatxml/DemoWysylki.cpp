// The demo's e-sending step: the VAT-7 (20) of the month sent through the sending window driven
// by a script, against the local stand-in gateway, with a demo CA and signer certificate made
// into <database name>-cert/ beside the database when absent; then the receipt fetched and shown.
//
//   EWYSYLKA_DEMO  Long(Short rok, Short miesiac, std::string& raport)   0 unless a step failed
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/vatxml/PobierzUPO.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "engine/vatxml/SkryptDemo.h"
#include "engine/vatxml/Wysylanie.h"
#include "host/com/edeklaracje/Component.h"
#include "host/com/edeklaracje/LocalPki.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/ui/driver.h"

namespace vatxml {
namespace {

namespace fs = std::filesystem;
using host::Long;
using host::Short;

std::string pozycja(const PodNag& n, Short nr) {
    auto& e = host::db::buf<PodElem>();
    host::db::CLEAR<PodElem>();
    e.GIDNumer = n.GIDNumer;
    e.GIDLp = nr;
    return host::db::GET<PodElem>("PrimaryNoType") == 0 ? e.Opis : std::string();
}

}  // namespace
}  // namespace vatxml

using namespace vatxml;

Long EWYSYLKA_DEMO(Short rok, Short miesiac, std::string& raport) {
    namespace edekl = host::com::edekl;
    raport += "\nE-sending of the VAT-7 (20) through the local test gateway:\n";
    const fs::path program = edekl::gatewayProgram();
    if (!fs::exists(program)) {
        raport += "  no gateway program " + program.string() + " (it is built with the host program)\n";
        return 0;
    }
    Long id = 0;
    if (host::db::EXECSQL_LONG(fmt::format("select PON_GIDNumer from HYK.PodNag where PON_GIDTyp = 2768 and "
                                           "PON_Wersja = 21 and PON_Rok = {} and PON_Miesiac = {} "
                                           "order by PON_GIDNumer desc",
                                           rok, miesiac),
                               id) != 0 ||
        id == 0) {
        raport += fmt::format("  no VAT-7 (20) for {:02}/{}\n", miesiac, rok);
        return 0;
    }
    // The demo's own CA and signer, kept beside the database for later runs.
    // Named after the database, so that demos on two databases of one folder never share them.
    const fs::path baza = fs::absolute(host::db::databasePath());
    const fs::path obok = baza.parent_path();
    const std::string rdzen = baza.stem().string();
    const fs::path certyfikaty = obok / (rdzen + "-cert");
    const bool nowe = !fs::exists(certyfikaty / "ca.pem");
    edekl::LocalPki pki(certyfikaty.string(), "HYK Demo CA");
    if (nowe || !fs::exists(certyfikaty / "podpisujacy.crt"))
        pki.issue(certyfikaty.string(), "podpisujacy", "Demo Podpisujący", -1, 730, false, "HYKOR");
    raport += "  certificates: " + certyfikaty.string() + (nowe ? " (made now)" : "") + "\n";

    edekl::GatewayProcess bramka({"--trust", pki.caFile(), "--store", (obok / (rdzen + "-gateway")).string()});
    if (bramka.address().empty()) {
        raport += "  the gateway did not start\n";
        return 1;
    }
    raport += "  gateway " + bramka.address() + " (pid " + std::to_string(bramka.pid()) + ")\n";
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, edekl::SettingsKey, "AdresBramki", bramka.address());
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, edekl::SettingsKey, "Certyfikaty", certyfikaty.string());

    auto& n = host::db::buf<PodNag>();
    host::db::CLEAR<PodNag>();
    n.GIDNumer = id;
    if (host::db::GET<PodNag>("PrimaryNoType") != 0) return 1;
    const PodNag naglowek = n;
    raport += fmt::format("  declaration {} ({:02}/{}) in the window \"Wysyłanie e-deklaracji\":\n", id, miesiac, rok);
    {
        SkryptDemo skrypt({"press ?GenerujXML", "select ?sChosenCert 1", "press ?Wyslij"}, raport);
        Wysylanie_eDeklaracji(id);
    }
    const PozycjeWysylki p = pozycjeWysylki(naglowek.GIDTyp);
    const std::string ref = pozycja(naglowek, p.refId);
    if (ref.empty()) {
        raport += "  not sent: the XML export gave no document for this declaration\n";
        return 0;
    }
    raport += "  reference id " + ref + ", status " + pozycja(naglowek, p.status) + "\n";
    n = naglowek;
    GRUPO g;
    POBIERZUPO(ref, id, &g);
    raport += "  receipt: status " + g.sStatus + " (" + g.sOpisStatusu + ")\n";
    for (auto& pole : PolaUPO)
        if (!(g.*pole.pole).empty()) raport += "    " + std::string(pole.element) + ": " + g.*pole.pole + "\n";
    raport += "  stored items:\n";
    host::db::runSql(fmt::format("select POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL from HYK.PodElem where "
                                 "POE_GIDNumer = {} and (POE_GIDLp between 161 and 164 or POE_GIDLp between 220 "
                                 "and 233) order by POE_GIDLp",
                                 id),
                     [&](const std::vector<host::Value>& r) {
                         std::string opis = host::valueText(r[2]);
                         if (host::cut(opis, 60) != opis) opis = host::cut(opis, 57) + "...";
                         raport += fmt::format("    {:>4}  {:<30} {}{}\n", host::valueText(r[0]), host::valueText(r[1]),
                                               opis, host::valueText(r[0]) == "231" ? " " + host::valueText(r[3]) : "");
                     });
    return g.sStatus == "200" ? 0 : 1;
}

HOST_EXPORT(EWYSYLKA_DEMO, "rok", "miesiac", "raport")
