#include "engine/vatregister/StanPoczatkowy.h"

#include "engine/exports/Daty.h"
#include "engine/vatlist/Dispatcher.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "engine/vatregister/ZapytanieRejestru.h"
#include "host/rt/date.h"

namespace vatregister {

Byte NormalizujRodzaj(Byte r) {
    switch (r) {
        case 0: case 1: case 2: case 3: case 11: case 12: case 13: case 21: case 22: case 23: return r;
        default: return 0;
    }
}

StanPoczatkowy UstawStanPoczatkowy(Byte rodzaj, Long data, Short rok, Short miesiac, Long dzis) {
    StanPoczatkowy s;
    const Byte k = s.Rodzaj = NormalizujRodzaj(rodzaj);
    const bool sprzedaz = k == 1 || k == 21 || k == 22 || k == 23;
    s.lZakupSprzedaz = sprzedaz ? 2 : 1;
    const Byte m = Byte(miesiac);
    // The general view opens on the period being filed now (the month just ended), as the
    // declaration lists and their new declarations propose it: the documents a user imports or
    // enters for the return at hand fall in the window's month, not in the running one.
    const vatlist::OkresNowejDeklaracji skladany = vatlist::ProponowanyOkres(dzis);
    switch (k) {
        case 0:
            s.VATOkresOd = host::dayNumber(skladany.rok, 1, 1);
            s.VATOkresDo = host::dayNumber(skladany.rok, 12, 31);
            break;
        case 1:
        case 2:
            s.Rejestr = k == 1 ? WszystkieSprzedazy : WszystkieZakupu;
            s.Zakladka = Tab_WgNumeru;
            s.MiesiacCzyKwartal = 2;
            s.VATOkresOd = host::dayNumber(rok - 2, 1, 1);
            s.VATOkresDo = data;
            break;
        case 11: case 12: case 21: case 22:
            s.Rejestr = k < 20 ? WszystkieZakupu : WszystkieSprzedazy;
            s.Zakladka = Tab_WgNumeru;
            s.MiesiacCzyKwartal = 2;
            s.VATOkresOd = host::dayNumber(rok - 2, 1, 1);
            s.VATOkresDo = OstatniDzienMiesiaca(rok, m);
            break;
        default:  // 3, 13, 23: the declaration month on the VAT-7 tab
            if (k == 13) s.Rejestr = WszystkieZakupu;
            if (k == 23) s.Rejestr = WszystkieSprzedazy;
            s.Zakladka = Tab_VAT7;
            s.VATOkresOd = host::dayNumber(rok, m, 1);
            s.VATOkresDo = OstatniDzienMiesiaca(rok, m);
            break;
    }
    if (s.MiesiacCzyKwartal == 2) s.lKrajoweZagraniczne = 1, s.KrajoweRodzaj = 1;
    // The register period is the month of the range's end; the general view's range is the whole
    // year of the period being filed, its month that period's.
    s.VATRok = k == 0 ? skladany.rok : Short(host::YEAR(s.VATOkresDo));
    s.VATMiesiac = k == 0 ? Byte(skladany.miesiac) : Byte(host::MONTH(s.VATOkresDo));
    s.VATKwartal = Byte((s.VATMiesiac - 1) / 3 + 1);

    // Presets of the filter panel by kind.
    const bool zd = k == 11 || k == 12 || k == 21 || k == 22;
    s.DeklVat7 = k == 0 ? 1 : 2;
    s.DeklVatZD = k == 1 || k == 2 ? 3 : 1;
    if (k == 2 || k == 3 || k == 11 || k == 12 || k == 13) s.OdliczenieVAT = 5;
    if (zd) s.TypyDokumentow = 1;
    if (k == 13) s.TypyDokumentow = 2;
    if (k == 23) s.TypyDokumentow = 8;
    s.Platnosc = s.PlatnoscRodzaj = (k == 1 || k == 2 || zd) ? 1 : 0;
    s.DataRozliczenia = k == 0 || data == 0 ? dzis : data;
    s.Przeterminowane = (k == 1 || k == 2 || zd || k == 13 || k == 23) ? 1 : 0;
    s.PrzeterminowaneRadio = zd ? 1 : 0;
    if (k == 1 || k == 2) s.Skorygowane = 3;
    if (k == 11 || k == 21) s.Skorygowane = 3;
    if (k == 12 || k == 22) s.Skorygowane = 2;
    if (k == 13 || k == 23) s.Skorygowane = 0;
    s.PlatnikVAT = s.UpadlCheck = k == 0 ? 0 : 1;
    return s;
}

}  // namespace vatregister
