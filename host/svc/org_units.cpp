#include "host/svc/org_units.h"

#include <utility>

#include "host/rt/text.h"
#include "host/svc/shared_rows.h"

namespace host {
namespace {

WspolneWiersze<Centrum>& centra() {
    static WspolneWiersze<Centrum> k;
    return k;
}
WspolneWiersze<Seria>& serie() {
    static WspolneWiersze<Seria> k;
    return k;
}

}  // namespace

std::vector<Centrum> g_adm_qCentra() { return centra().kopia(); }

void UstawCentra(std::vector<Centrum> wiersze) {
    for (auto& c : wiersze) {
        c.Nazwa = cut(c.Nazwa, 255);
        c.Kod = cut(c.Kod, 12);
        c.KodNadrzednego = cut(c.KodNadrzednego, 12);
    }
    centra().ustaw(std::move(wiersze));
}

bool WczytajCentra() {
    return wczytajWiersze<Centrum>(
        "SELECT FRS_ID, FRS_Nazwa, FRS_Warstwa, FRS_GRONumer FROM HYK.FrmStruktura ORDER BY FRS_ID", {},
        [](const std::vector<Value>& r) {
            Centrum c;
            c.Id = Long(valueInt(r[0]));
            c.Nazwa = CLIP(valueText(r[1]));
            c.Rodzaj = Byte(valueInt(r[2]));
            c.Kod = std::to_string(c.Id);
            const Long nadrzedny = Long(valueInt(r[3]));
            if (nadrzedny != 0 && nadrzedny != c.Id) c.KodNadrzednego = std::to_string(nadrzedny);
            return c;
        },
        UstawCentra);
}

std::vector<Seria> g_spr_qSerie() { return serie().kopia(); }

void UstawSerie(std::vector<Seria> wiersze) {
    for (auto& s : wiersze) {
        for (auto* t : {&s.cNazwa, &s.cZwrot, &s.cRejestrZakupu, &s.cRejestrSprzedazy}) *t = cut(*t, 5);
        s.cOpis = cut(s.cOpis, 60);
    }
    serie().ustaw(std::move(wiersze));
}

bool WczytajSerie() {
    return wczytajWiersze<Seria>(
        "SELECT TrN_TrNSeria AS s FROM HYK.TraNag WHERE TrN_TrNSeria <> '' UNION "
        "SELECT SaN_SaNSeria FROM HYK.SadNag WHERE SaN_SaNSeria <> '' ORDER BY s",
        {},
        [](const std::vector<Value>& r) {
            Seria s;
            s.cNazwa = CLIP(valueText(r[0]));
            return s;
        },
        UstawSerie);
}

std::string DOKCENTRAWSPOLNE(Long centrum, Long, Long, const std::string&) { return std::to_string(centrum); }

}  // namespace host
