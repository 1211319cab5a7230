#include "host/svc/org_units.h"

#include <mutex>
#include <utility>

#include "host/db/sql.h"
#include "host/rt/text.h"

namespace host {
namespace {

struct Kolejki {
    std::mutex mutex;
    std::vector<Centrum> centra;
    std::vector<Seria> serie;
};
Kolejki& kolejki() {
    static Kolejki k;
    return k;
}

}  // namespace

std::vector<Centrum> g_adm_qCentra() {
    auto& k = kolejki();
    std::lock_guard lock(k.mutex);
    return k.centra;
}

void UstawCentra(std::vector<Centrum> centra) {
    for (auto& c : centra) {
        c.Nazwa = cut(c.Nazwa, 255);
        c.Kod = cut(c.Kod, 12);
        c.KodNadrzednego = cut(c.KodNadrzednego, 12);
    }
    auto& k = kolejki();
    std::lock_guard lock(k.mutex);
    k.centra = std::move(centra);
}

bool WczytajCentra() {
    std::vector<Centrum> centra;
    const int rc = db::runSqlParams(
        "SELECT FRS_ID, FRS_Nazwa, FRS_Warstwa, FRS_GRONumer FROM HYK.FrmStruktura ORDER BY FRS_ID", {},
        [&](const std::vector<Value>& r) {
            Centrum c;
            c.Id = Long(valueInt(r[0]));
            c.Nazwa = CLIP(valueText(r[1]));
            c.Rodzaj = Byte(valueInt(r[2]));
            c.Kod = std::to_string(c.Id);
            const Long nadrzedny = Long(valueInt(r[3]));
            if (nadrzedny != 0 && nadrzedny != c.Id) c.KodNadrzednego = std::to_string(nadrzedny);
            centra.push_back(std::move(c));
        });
    if (rc != 0) return false;
    UstawCentra(std::move(centra));
    return true;
}

std::vector<Seria> g_spr_qSerie() {
    auto& k = kolejki();
    std::lock_guard lock(k.mutex);
    return k.serie;
}

void UstawSerie(std::vector<Seria> serie) {
    for (auto& s : serie) {
        for (auto* t : {&s.cNazwa, &s.cZwrot, &s.cRejestrZakupu, &s.cRejestrSprzedazy}) *t = cut(*t, 5);
        s.cOpis = cut(s.cOpis, 60);
    }
    auto& k = kolejki();
    std::lock_guard lock(k.mutex);
    k.serie = std::move(serie);
}

bool WczytajSerie() {
    std::vector<Seria> serie;
    const int rc = db::runSqlParams(
        "SELECT TrN_TrNSeria AS s FROM HYK.TraNag WHERE TrN_TrNSeria <> '' UNION "
        "SELECT SaN_SaNSeria FROM HYK.SadNag WHERE SaN_SaNSeria <> '' ORDER BY s",
        {}, [&](const std::vector<Value>& r) {
            Seria s;
            s.cNazwa = CLIP(valueText(r[0]));
            serie.push_back(std::move(s));
        });
    if (rc != 0) return false;
    UstawSerie(std::move(serie));
    return true;
}

std::string DOKCENTRAWSPOLNE(Long centrum, Long, Long, const std::string&) { return std::to_string(centrum); }

}  // namespace host
