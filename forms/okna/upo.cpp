// The receipt download and its approval (see upo.h).
#include "forms/okna/upo.h"

#include <cstdlib>

#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/rt/text.h"

namespace okna {

namespace {

// The receipt's status code as a number (blanks around it ignored; anything else is not 200).
long kod(const std::string& t) {
    const std::string s = host::CLIP(t);
    char* koniec = nullptr;
    const long n = std::strtol(s.c_str(), &koniec, 10);
    return koniec && *koniec == '\0' && !s.empty() ? n : 0;
}

}  // namespace

Wynik ZatwierdzPoUPO(DaneOdbioru& d, OknoOdbioru& o) {
    const ReceiptApproval tryb = d.zatwierdzanie();
    if (tryb == ReceiptApproval::None) return Wynik::BezZmian;
    if (!d.zaakceptowana() || kod(d.kodStatusu()) != 200) return Wynik::BezZmian;
    // Approved only where the window's user may change the status and the window may save;
    // anyone else takes over the receipt fields only.
    if (!d.mozeZatwierdzic() || !o.wolnoZatwierdzic()) return Wynik::BezZmian;
    d.zatwierdz();
    o.zatwierdzajacy();
    if (tryb == ReceiptApproval::InForm) {
        o.zmieniona();
        o.zatwierdzona(false);
        return Wynik::Zatwierdzona;
    }
    const Zapis z = d.zapisz();
    if (z == Zapis::Koniec) return Wynik::Koniec;
    if (z == Zapis::Odmowa) {
        // Not stored: the declaration stays accepted, in the buffer and in the window.
        d.cofnij();
        o.cofnijZatwierdzajacego();
        return Wynik::Odmowa;
    }
    o.zatwierdzona(true);
    return Wynik::Zatwierdzona;
}

Wynik PobierzUPO(DaneOdbioru& d, OknoOdbioru& o) {
    const bool zGrupa = d.zatwierdzanie() != ReceiptApproval::None;
    if (!WywolajPobieranieUPO(d.numerReferencyjny(), host::db::buf<PodNag>().GIDNumer, zGrupa ? &d.grupa() : nullptr))
        return Wynik::BezZmian;
    if (!zGrupa) {
        d.wczytajZapisany();
        o.pokaz();
        return Wynik::BezZmian;
    }
    d.przejmij();
    const Wynik w = ZatwierdzPoUPO(d, o);
    if (w != Wynik::Koniec) o.pokaz();
    return w;
}

}  // namespace okna
