#include "forms/definicje/ListaElementow.h"

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "forms/definicje/Definicje.h"
#include "host/db/schema/declarations.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"

namespace definicje {

const host::Layout<WierszElementu>& WierszElementu::layout() {
    using W = WierszElementu;
    using host::fld;
    static const host::Layout<W> l{{
        KOMORKA_LISTY(W, "CDPENUMER", CDPENUMER, 19), KOMORKA_LISTY(W, "DPE:ID", ID),
        KOMORKA_LISTY(W, "DPE:Strona", Strona), KOMORKA_LISTY(W, "DPE:Nazwa", Nazwa, 200),
        KOMORKA_LISTY(W, "DPE:Wyrazenie", Wyrazenie, 4000), KOMORKA_LISTY(W, "DPE:XMLLp", XMLLp),
        KOMORKA_LISTY(W, "DPE:XMLParTagNazwa", XMLParTagNazwa, 100),
        KOMORKA_LISTY(W, "DPE:XMLTagNazwa", XMLTagNazwa, 100),
        KOMORKA_LISTY(W, "DPE:XMLRekordTagNazwa", XMLRekordTagNazwa, 100),
        KOMORKA_LISTY(W, "DPE:Definiowalne", Definiowalne), KOMORKA_LISTY(W, "DPE:Numer", Numer),
        KOMORKA_LISTY(W, "DPE:OpisNrPodpoziomu", OpisNrPodpoziomu), KOMORKA_LISTY(W, "DPE:DPNID", DPNID),
        KOMORKA_LISTY(W, "DPE:Lp", Lp), host::fld("Position", &W::Position, 2048),
    }};
    return l;
}

std::string FormatListyElementowZKolorami() {
    return "30L(2)|M~Numer~R(2)@s19@*30R(2)|M~ID~" + host::USTAWFORMAT("@n5b") + "@*32R(2)|M~Strona~R(1)" +
           host::USTAWFORMAT("@n-7") + "@*50L(2)|M*~Opis~@s200@100L(2)|M~Wyrażenie~@s255@*12L(2)|M~XML Lp~L(0)" +
           host::USTAWFORMAT("@n3") + "@*100L(2)|M~XML Nazwa nadrz.~L(0)@s100@*100L(2)|M~XML Nazwa~L(0)@s100@*"
           "100L(2)|M~XML Nazwa Rekordu~L(0)@s100@*";
}

ListaElementow::ListaElementow()
    : lista_("DefPodElem", "BRW2:", [this](const std::vector<host::Value>& v, WierszElementu& r) {
          DefPodElem e{};
          DefPodElem::table().layout.fill(e, v);
          r.CDPENUMER = SilnikDeklaracjiClass::PodajNumerPozycji(poziomy_, e.Numer);
          r.ID = e.ID, r.Strona = e.Strona, r.Nazwa = e.Nazwa, r.Wyrazenie = e.Wyrazenie, r.XMLLp = e.XMLLp;
          r.XMLParTagNazwa = e.XMLParTagNazwa, r.XMLTagNazwa = e.XMLTagNazwa, r.XMLRekordTagNazwa = e.XMLRekordTagNazwa;
          r.Definiowalne = e.Definiowalne, r.Numer = e.Numer, r.OpisNrPodpoziomu = e.OpisNrPodpoziomu;
          r.DPNID = e.DPNID, r.Lp = e.Lp;
          const bool wXml = !host::CLIP(e.XMLTagNazwa).empty() || !host::CLIP(e.XMLParTagNazwa).empty() ||
                            !host::CLIP(e.XMLRekordTagNazwa).empty() || e.XMLLp != 0;
          if (xml_ && wXml) {
              r.NazwaNormalFG = r.NazwaSelectedFG = Zielony;
          } else if (e.Definiowalne) {
              r.NazwaNormalFG = Niebieski;
              r.NazwaSelectedFG = Turkusowy;
          }
          return true;
      }) {}

void ListaElementow::ustaw(Long dpnId, Byte poziomy, bool zakladkaXml, bool malejaco, bool tylkoXml, bool wymus) {
    const KolejnoscElementow k = kolejnoscElementow(dpnId, zakladkaXml, malejaco, tylkoXml);
    poziomy_ = poziomy;
    xml_ = zakladkaXml;
    const bool inna = !zaladowana_ || k.numer != k_.numer || dpnId != dpnId_;
    if (!inna && !wymus) {
        (void)lista_.wybrany();
        return;
    }
    const WierszElementu* w = zaladowana_ && dpnId == dpnId_ ? lista_.wybrany() : nullptr;
    DefPodElem e{};
    if (w) e.DPNID = w->DPNID, e.Lp = w->Lp, e.XMLLp = w->XMLLp;
    k_ = k;
    dpnId_ = dpnId;
    zaladowana_ = true;
    if (!w) {
        lista_.otworz(k_.porzadek, k_.filtr);
    } else {
        lista_.otworzNa(k_.porzadek, k_.filtr, e);
    }
}

void ListaElementow::podlacz(host::ui::Window& w, Long zdarzenieOdswiezenia, std::function<void()> poZmianie) {
    lista_.podlacz(w, "?List", zdarzenieOdswiezenia);
    (void)w.setFormat("?List", FormatListyElementowZKolorami());
    lista_.paski(ProceduraEdytora, NumerListyPol, "DPE:Nazwa");
    // The number column orders by the field's number; the definition and the ordinal keep the
    // order unique.
    lista_.sortujNaglowkiem({"DPE:DPNID", "DPE:Lp"}, {"DPE:Numer"}, std::move(poZmianie));
}

}  // namespace definicje
