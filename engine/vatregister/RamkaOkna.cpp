#include "engine/vatregister/RamkaOkna.h"

#include "engine/vatregister/ZapytanieRejestru.h"
#include "host/svc/global_request.h"

namespace vatregister {

Long TrybKotwicy(Long k) {
    auto w = [k](Long od, Long doK) { return k >= od && k <= doK; };
    if (w(15, 20) || k == 31) return 64;
    if (w(21, 30)) return 1;
    if (k == 34 || k == 41 || k == 43) return 18;
    if (k == 33 || k == 39 || k == 40 || k == 42 || w(45, 61) || w(68, 139) || w(141, 157)) return 2;
    if (w(35, 38) || k == 44 || w(62, 66) || w(158, 172) || w(174, 176)) return 4;
    return 0;
}

Long KontekstZakladki(Byte nr) {
    switch (nr) {
        case Tab_WgDatyObowPodat: return 2;
        case Tab_WgPrawaDoOdliczenia: return 3;
        case Tab_VAT7: return 4;
        case Tab_VATUE: return 5;
        default: return 1;
    }
}

void ZmianaRozmiaru::Init() {
    host::WindowResizerClass::Init();
    for (Long k = 1; k <= OstatniaKontrolkaOkna; ++k)
        if (const Long tryb = TrybKotwicy(k)) DodajKontrolke(k, tryb, 100, 100);
}

}  // namespace vatregister

namespace vatregister {

void ZapisStanuOkna::DefineControls() {
    constexpr Long Lista = 31, ZakladkaWgNumeru = 16;
    constexpr Long KodListy = 14, KodZakladek = 37;
    AddControl(Lista, KodListy);
    AddControl(ZakladkaWgNumeru, KodZakladek);
    MAINSHEETCONTROL = ZakladkaWgNumeru;
    AddFirstField(0, Lista);
    RESTOREMAINSHEET = zadanie_ == host::request::Insert ? 0 : 1;
}

}  // namespace vatregister
