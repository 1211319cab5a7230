#include "engine/vatxml/PozycjeWysylki.h"

#include <cstdlib>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "host/db/record.h"
#include "host/db/row_version.h"
#include "host/db/sql.h"
#include "host/rt/text.h"

namespace vatxml {

namespace {

// An item written here changes the declaration outside a window's save: its header's change count
// moves in the same transaction, so that a window holding an older copy elsewhere is refused (89)
// instead of writing that copy back over the item; this thread's own watch follows.
bool zmienionaDeklaracja(const PodNag& n) {
    return host::db::bumpRowVersion(PodNag::table(), {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}}) == 0;
}

}  // namespace


std::string CzytajPozycje(const PodNag& n, host::Short pozycja) {
    std::string opis;
    host::db::runSqlParams("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND POE_GIDLp = ?",
                           {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}, std::int64_t{pozycja}},
                           [&](const std::vector<host::Value>& r) { opis = host::valueText(r[0]); });
    return opis;
}

bool ZapiszPozycje(const PodNag& n, host::Short pozycja, std::string_view nazwa, std::string_view opis,
                   const host::Decimal& kwotaL, bool kwotaPrzyZmianie) {
    namespace db = host::db;
    auto& e = db::buf<PodElem>();
    auto ustawKlucz = [&] {
        e.GIDTyp = n.GIDTyp;
        e.GIDFirma = n.GIDFirma;
        e.GIDNumer = n.GIDNumer;
        e.GIDLp = pozycja;
    };
    db::CLEAR<PodElem>();
    ustawKlucz();
    const int odczyt = db::GET<PodElem>();
    if (odczyt == 0) {
        const PodElem przed = e;
        e.Nazwa = host::cut(nazwa, 255);
        e.Opis = host::cut(opis, 511);
        e.Pozycja = pozycja;
        if (kwotaPrzyZmianie) e.KwotaL = kwotaL;
        const bool zmiana =
            e.Nazwa != przed.Nazwa || e.Opis != przed.Opis || e.Pozycja != przed.Pozycja || e.KwotaL != przed.KwotaL;
        return db::PUT<PodElem>() == 0 && (!zmiana || zmienionaDeklaracja(n));
    }
    if (odczyt != 35) return false;
    db::CLEAR<PodElem>();
    ustawKlucz();
    e.Nazwa = host::cut(nazwa, 255);
    e.Opis = host::cut(opis, 511);
    e.KwotaL = kwotaL;
    e.KwotaM = host::Decimal(1);
    e.Pozycja = pozycja;
    e.TypPodatku = n.TypPodatku;
    e.Rok = n.Rok;
    e.Miesiac = n.Miesiac;
    return db::ADD<PodElem>() == 0 && zmienionaDeklaracja(n);
}

bool PotwierdzoneUPO(const PodNag& n) {
    const PozycjeWysylki p = pozycjeWysylki(n.GIDTyp);
    return std::atoi(host::CLIP(CzytajPozycje(n, p.status)).c_str()) == 200 && !host::CLIP(CzytajPozycje(n, p.upo)).empty();
}

namespace {
// The values of a user-defined declaration's positions that its file writes under the tag, in
// the file's order.
std::vector<std::string> wartosciZnacznika(const PodNag& n, std::string_view znacznik) {
    std::vector<std::string> w;
    host::db::runSqlParams("SELECT POE_Opis FROM HYK.PodElem JOIN HYK.DefPodElem ON DPE_DPNID = ? AND DPE_ID = POE_GIDLp "
                           "WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND DPE_XMLTagNazwa = ? ORDER BY DPE_XMLLp",
                           {std::int64_t{n.DPNID}, std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}, std::string(znacznik)},
                           [&](const std::vector<host::Value>& r) { w.push_back(host::valueText(r[0])); });
    return w;
}
}  // namespace

std::string NipDeklaracji(const PodNag& n) {
    std::vector<std::string> wartosci;
    if (n.GIDTyp == TypDeklaracjiDefiniowanej) wartosci = wartosciZnacznika(n, "NIP");
    else
        host::db::runSqlParams("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND POE_GIDLp = 1",
                               {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}},
                               [&](const std::vector<host::Value>& r) { wartosci.push_back(host::valueText(r[0])); });
    for (const std::string& t : wartosci) {
        std::string nip;
        for (char c : t)
            if (c >= '0' && c <= '9') nip += c;
        if (!nip.empty()) return nip;
    }
    return {};
}

std::string KodFormularzaDefiniowanej(const PodNag& n) {
    for (const std::string& t : wartosciZnacznika(n, "KodFormularza"))
        if (std::string kod = host::CLIP(t); !kod.empty()) return kod;
    return {};
}

}  // namespace vatxml
