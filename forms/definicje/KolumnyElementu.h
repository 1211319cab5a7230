#pragma once
// The columns of a list field on the tab "Kolumny" of the field editor: a page-loaded list of
// DefPodElemKolumny of one field; the selected column is read into its buffer before an action.
#include <string>

#include "forms/definicje/ListaStron.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"

namespace definicje {

struct WierszKolumny {
    Short Id = 0;
    std::string NazwaPola, NazwaNaglowka;
    Short Typ = 0;
    Byte NrKolumny = 0, PusteGdy0 = 0;
    Short Ukryta = 0;
    Byte KluczGlowny = 0, PominKolumne = 0, Sortowanie = 0;
    Long ParentDPELp = 0, ParentDPKId = 0;
    Byte XMLLp = 0;
    std::string PrezentujWartoscWyr;
    Long DPNId = 0, DPELp = 0;
    std::string Position;
    static const host::Layout<WierszKolumny>& layout();
};

inline constexpr const char* FormatListyKolumn =
    "20R(2)|M~Id~@n5@60L(2)|M~Nazwa Pola~@s100@60L(2)|M~Nazwa Naglowka~@s150@20R(2)|M~Typ~@n3@"
    "20R(2)|M~Nr Kolumny~@n3@20R(2)|M~Puste Gdy 0~@n3@20R(2)|M~Ukryta~@n3@20R(2)|M~Nr w kluczu gł.~@n3@"
    "20R(2)|M~Pomin Kolumnę~@n3@20R(2)|M~Sortowanie~@n3@[20R(2)|M~Id listy~@n7@20R(2)|M~Id pola~@n7@](40)|M~Lista nadrzędna~"
    "20R(2)|M~XML Lp~@n3@100L(2)|M~Prezentuj wartość~@s255@";

class KolumnyElementu {
public:
    KolumnyElementu();
    void podlacz(host::ui::Window& w) { lista_.podlacz(w, "?ListKolumny"); }
    void wczytaj(Long dpnId, Long dpeLp);
    void przewin(Long zdarzenie) { lista_.przewin(zdarzenie); }
    bool klawiszPrzewijania(Long klawisz) { return lista_.klawiszPrzewijania(klawisz); }
    const WierszKolumny* wybrany() { return lista_.wybrany(); }
    // The selected column, read whole into the DefPodElemKolumny buffer.
    void biezacy();
    bool pusta() const { return lista_.pusta(); }

private:
    ListaStron<WierszKolumny> lista_;
};

}  // namespace definicje
