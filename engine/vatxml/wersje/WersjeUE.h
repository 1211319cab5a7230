#pragma once
// What the VAT-UE and VAT-UEK documents vary by internal version (PON_Wersja 1..7; any other value
// is written as version 1 with its own variant), each record the previous one plus its changes.
#include <string>

#include "engine/vatxml/Eksport.h"

namespace vatxml::wersje {

// Which group writers (and readers) a version uses.
enum class GrupyUE : Byte { G1, G2, G3B, G5 };

struct WersjaUE {
    Short wersja = 1;
    const char* kodUE = nullptr;           // kodSystemowy of VAT-UE
    const char* kodUEK = nullptr;          // and of VAT-UEK
    const char* wersjaSchemy = nullptr;    // null: no attribute
    Short wariant = 1;
    const char* przestrzenUE = nullptr;    // form namespace path (null: the old schema)
    const char* przestrzenUEK = nullptr;
    const char* typy = nullptr;            // types namespace path
    const char* starySchemat = nullptr;    // old schema path (versions 1 and 2 before the new period)
    bool tylkoNowyOkres = false;           // namespace and wersjaSchemy only for a new-period declaration
    const char* zamkniecie = "Oswiadczenie";
    const char* tekst = nullptr;           // the closing text
    Short rokMinimalny = 2007;
    GrupyUE grupy = GrupyUE::G1;
    Short zakresy[4][2] = {{1000, 1999}, {2000, 2999}, {0, -1}, {0, -1}};   // supplies, acquisitions, services, call-off stock
    bool etd = false;                      // subject prefix (version 2: only in the new period)
    bool regon = false;                    // REGON written (9 characters)
    bool czytajRegon = false;              // item 56 read
    bool adres = false;
    bool sprawdzKraj = true;
    bool odmowaUE = false, odmowaUEK = false;   // unrounded amounts refuse the export
    bool czytajFlagi = false;              // items 171, 172 read
    bool zaokraglaj = false;               // amounts rounded to whole units

    constexpr WersjaUE v(Short w) const { auto c = *this; c.wersja = w; c.wariant = w; return c; }
    constexpr WersjaUE kody(const char* ue, const char* uek) const { auto c = *this; c.kodUE = ue; c.kodUEK = uek; return c; }
    constexpr WersjaUE schemy(const char* s) const { auto c = *this; c.wersjaSchemy = s; return c; }
    constexpr WersjaUE war(Short w) const { auto c = *this; c.wariant = w; return c; }
    constexpr WersjaUE ns(const char* ue, const char* uek, const char* t) const {
        auto c = *this; c.przestrzenUE = ue; c.przestrzenUEK = uek; c.typy = t; return c;
    }
    constexpr WersjaUE stary(const char* s, bool nowyOkres) const {
        auto c = *this; c.starySchemat = s; c.tylkoNowyOkres = nowyOkres; return c;
    }
    constexpr WersjaUE koniec(const char* el, const char* t) const { auto c = *this; c.zamkniecie = el; c.tekst = t; return c; }
    constexpr WersjaUE rok(Short r) const { auto c = *this; c.rokMinimalny = r; return c; }
    constexpr WersjaUE gr(GrupyUE g, Short a0, Short a1, Short b0, Short b1, Short c0, Short c1, Short d0 = 0,
                          Short d1 = -1) const {
        auto c = *this;
        c.grupy = g;
        c.zakresy[0][0] = a0, c.zakresy[0][1] = a1, c.zakresy[1][0] = b0, c.zakresy[1][1] = b1;
        c.zakresy[2][0] = c0, c.zakresy[2][1] = c1, c.zakresy[3][0] = d0, c.zakresy[3][1] = d1;
        return c;
    }
    constexpr WersjaUE podmiot(bool e, bool reg, bool adr) const {
        auto c = *this; c.etd = e; c.regon = reg; c.adres = adr; c.sprawdzKraj = adr; return c;
    }
    constexpr WersjaUE czyta(bool regonu, bool flag) const { auto c = *this; c.czytajRegon = regonu; c.czytajFlagi = flag; return c; }
    constexpr WersjaUE odmowa(bool ue, bool uek, bool zaokr) const {
        auto c = *this; c.odmowaUE = ue; c.odmowaUEK = uek; c.zaokraglaj = zaokr; return c;
    }
};

// The record of a PON_Wersja (outside 1..7: version 1 with that variant).
WersjaUE wersjaUE(Short wersja);
// A declaration of the period from which version 2 is namespaced: after 2011, or 2011 from its
// fourth quarter (kinds 11, 14) or from October (monthly kinds).
bool nowyOkresUE(const PodNag& n);

}  // namespace vatxml::wersje
