#pragma once
// The fields of the definition being edited, on the tab "Pozycje" of the definition editor: a
// page-loaded list of DefPodElem in the order of position (ascending or descending) or of the XML
// export (all fields or only those in the XML), with the field's number as the engine shows it.
#include <functional>
#include <string>

#include "host/db/schema/declarations.h"

#include "forms/definicje/Definicje.h"
#include "forms/definicje/ListaStron.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"

namespace definicje {

// A row of the list: fourteen fields, each with its four colours, and the row's position.
struct WierszElementu {
    LISTA_KOMORKA(std::string, CDPENUMER, {})
    LISTA_KOMORKA(Long, ID, 0)
    LISTA_KOMORKA(Short, Strona, 0)
    LISTA_KOMORKA(std::string, Nazwa, {})
    LISTA_KOMORKA(std::string, Wyrazenie, {})
    LISTA_KOMORKA(Byte, XMLLp, 0)
    LISTA_KOMORKA(std::string, XMLParTagNazwa, {})
    LISTA_KOMORKA(std::string, XMLTagNazwa, {})
    LISTA_KOMORKA(std::string, XMLRekordTagNazwa, {})
    LISTA_KOMORKA(Byte, Definiowalne, 0)
    LISTA_KOMORKA(Long, Numer, 0)
    LISTA_KOMORKA(Byte, OpisNrPodpoziomu, 0)
    LISTA_KOMORKA(Long, DPNID, 0)
    LISTA_KOMORKA(Long, Lp, 0)
    std::string Position;
    static const host::Layout<WierszElementu>& layout();
};

inline constexpr const char* FormatListyElementow =
    "30L(2)|M~Numer~R(2)@s19@30R(2)|M~ID~@n5b@32R(2)|M~Strona~R(1)@n-7@50L(2)|M*~Opis~@s200@"
    "100L(2)|M~Wyrażenie~@s255@12L(2)|M~XML Lp~L(0)@n3@100L(2)|M~XML Nazwa nadrz.~L(0)@s100@"
    "100L(2)|M~XML Nazwa~L(0)@s100@100L(2)|M~XML Nazwa Rekordu~L(0)@s100@";
// The columns as the editor sets them when it opens: colours per cell in every column, the number
// pictures after the host's number settings.
std::string FormatListyElementowZKolorami();

class ListaElementow {
public:
    ListaElementow();
    // `zdarzenieOdswiezenia`: the window's forced refresh; `poZmianie` runs after a column header
    // changed the order.
    void podlacz(host::ui::Window& w, Long zdarzenieOdswiezenia, std::function<void()> poZmianie);
    host::SortHeaderClassType& naglowek() { return lista_.naglowek(); }
    // Chooses the order and reloads when the order, the definition or `wymus` asks for it; else
    // only follows the selection. `poziomy` is the definition's number of sub-levels.
    void ustaw(Long dpnId, Byte poziomy, bool zakladkaXml, bool malejaco, bool tylkoXml, bool wymus);
    // Reloads keeping the selection; rebuilds on a field (its values of the order's key).
    void odswiez() { lista_.odswiez(); }
    void znajdz(const DefPodElem& e) { lista_.znajdz(e); }
    void przewin(Long zdarzenie) { lista_.przewin(zdarzenie); }
    bool klawiszPrzewijania(Long klawisz) { return lista_.klawiszPrzewijania(klawisz); }
    const WierszElementu* wybrany() { return lista_.wybrany(); }
    bool pusta() const { return lista_.pusta(); }
    const KolejnoscElementow& kolejnosc() const { return k_; }
    host::Queue<WierszElementu>& strona() { return lista_.strona(); }

private:
    ListaStron<WierszElementu> lista_;
    KolejnoscElementow k_;
    Long dpnId_ = 0;
    Byte poziomy_ = 0;
    bool xml_ = false;
    bool zaladowana_ = false;
};

}  // namespace definicje
