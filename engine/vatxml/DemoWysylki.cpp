// The demo's e-sending step: a VAT-7 (20) filed as a user files it, accepted in its form and sent
// through the sending window driven by a script, against the local stand-in gateway, with a demo CA
// and signer certificate made into <database name>-cert/ beside the database when absent; then the
// receipt fetched and shown. A declaration sent by an earlier run is not sent again.
//
// The month filed is the one before the register's first month of the latest complete month's
// year: it has no register lines, so its filing meets none of the months the other steps and the
// example scripts compute, accept and correct (a second filing of a period is refused, and a month
// meets its quarter).
//
//   EWYSYLKA_DEMO  Long(Short rok, Short miesiac, std::string& raport)   0 unless a step failed
//                  rok, miesiac: the latest complete month of the register
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/vatlist/Dispatcher.h"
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
#include "host/svc/global_request.h"
#include "host/ui/driver.h"

namespace vatxml {
namespace {

namespace fs = std::filesystem;
using host::Long;
using host::Short;

constexpr Short TypVat7 = 2768;

// The declaration accepted as a user does it: its form opened from the list, the status
// "Zaakceptowana" chosen (which saves it with its payment), the form closed. True when it is.
bool zaakceptuj(PodNag& n, std::string& raport) {
    const PodNag naglowek = n;
    raport += "  accepted in its form before sending:\n";
    {
        SkryptDemo skrypt({"select ?sStatus Zaakceptowana", "press ?Cli_Zapisz"}, raport);
        host::GLOBALREQUEST() = host::request::Change;
        VAT_7();
    }
    host::db::CLEAR<PodNag>();
    n.GIDTyp = naglowek.GIDTyp;
    n.GIDNumer = naglowek.GIDNumer;
    return host::db::GET<PodNag>() == 0 && n.Status == 1;
}

// The month before the register's first month of the year of (rok, miesiac).
std::pair<Short, Short> miesiacWysylki(Short rok, Short miesiac) {
    Long pierwszy = 0;
    if (host::db::EXECSQL_LONG(fmt::format("select min(TSV_DeklMiesiac) from HYK.TraSVat where TSV_Rozliczac = 1 and "
                                           "TSV_DeklRok = {} and TSV_DeklMiesiac <= {}",
                                           rok, miesiac),
                               pierwszy) != 0 ||
        pierwszy < 1)
        pierwszy = miesiac;
    return pierwszy == 1 ? std::pair<Short, Short>{Short(rok - 1), 12} : std::pair<Short, Short>{rok, Short(pierwszy - 1)};
}

// The latest VAT-7 (20) of the month whose status meets `status` (an SQL condition); 0 when none.
Long deklaracja(Short rok, Short miesiac, const char* status) {
    Long id = 0;
    if (host::db::EXECSQL_LONG(fmt::format("select PON_GIDNumer from HYK.PodNag where PON_GIDTyp = {} and PON_Wersja = "
                                           "21 and PON_Rok = {} and PON_Miesiac = {} and PON_Status {} order by "
                                           "PON_GIDNumer desc",
                                           TypVat7, rok, miesiac, status),
                               id) != 0)
        return 0;
    return id;
}

}  // namespace
}  // namespace vatxml

using namespace vatxml;

Long EWYSYLKA_DEMO(Short rok, Short miesiac, std::string& raport) {
    namespace edekl = host::com::edekl;
    raport += "\nE-sending of a VAT-7 (20) through the local test gateway:\n";
    const fs::path program = edekl::gatewayProgram();
    if (!fs::exists(program)) {
        raport += "  no gateway program " + program.string() + " (it is built with the host program)\n";
        return 0;
    }
    std::tie(rok, miesiac) = miesiacWysylki(rok, miesiac);
    raport += fmt::format("  the month filed: {:02}/{}, the month before the register's first of the year\n", miesiac,
                          rok);
    // The month's filing, else its draft.
    Long id = deklaracja(rok, miesiac, "IN (1, 2)");
    if (id == 0) id = deklaracja(rok, miesiac, "= 0");
    auto& n = host::db::buf<PodNag>();
    auto wczytaj = [&] {
        host::db::CLEAR<PodNag>();
        n.GIDNumer = id;
        return host::db::GET<PodNag>("PrimaryNoType") == 0;
    };
    if (id != 0 && !wczytaj()) return 1;
    const PozycjeWysylki p = pozycjeWysylki(TypVat7);
    // Sent once: a second run shows what the first stored and sends nothing.
    if (const std::string ref = id != 0 ? host::CLIP(CzytajPozycje(n, p.refId)) : std::string(); !ref.empty()) {
        raport += fmt::format("  declaration {} ({:02}/{}) was sent before: reference id {}, status {}; nothing is "
                              "sent again\n",
                              id, miesiac, rok, ref, CzytajPozycje(n, p.status));
        return 0;
    }
    if (id == 0 || n.Status == 0) {
        // Not filed yet: the month's declaration made (or recomputed) in "Bufor" by the form engine,
        // then accepted in its form.
        using DemoSig = Short(Short, Short, std::string&);
        if (!host::exportHas<DemoSig>("VAT7_20_DEMO")) {
            raport += "  the forms library has no VAT-7 (20) engine\n";
            return 0;
        }
        std::string vat7;
        const Short rc = host::bind<DemoSig>("VAT7_20_DEMO")(rok, miesiac, vat7);
        for (size_t i = 0, k; i < vat7.size(); i = k + 1) {
            k = vat7.find('\n', i);
            if (k == std::string::npos) k = vat7.size();
            raport += "  " + vat7.substr(i, k - i) + "\n";
        }
        if (rc != 0 || (id = deklaracja(rok, miesiac, "= 0")) == 0 || !wczytaj()) {
            raport += fmt::format("  no VAT-7 (20) for {:02}/{} could be made\n", miesiac, rok);
            return 1;
        }
        if (!zaakceptuj(n, raport)) {
            raport += "  the declaration was not accepted: nothing is sent\n";
            return 1;
        }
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

    const PodNag naglowek = n;
    raport += fmt::format("  declaration {} ({:02}/{}) in the window \"Wysyłanie e-deklaracji\":\n", id, miesiac, rok);
    {
        SkryptDemo skrypt({"press ?GenerujXML", "select ?sChosenCert 1", "press ?Wyslij"}, raport);
        Wysylanie_eDeklaracji(id);
    }
    const std::string ref = CzytajPozycje(naglowek, p.refId);
    if (ref.empty()) {
        raport += "  not sent: the XML export gave no document for this declaration\n";
        return 0;
    }
    raport += "  reference id " + ref + ", status " + CzytajPozycje(naglowek, p.status) + "\n";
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
