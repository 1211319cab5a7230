#include "forms/definicje/KolumnyElementu.h"

#include "host/db/record.h"
#include "host/db/schema/declarations.h"

namespace definicje {

const host::Layout<WierszKolumny>& WierszKolumny::layout() {
    using W = WierszKolumny;
    using host::fld;
    static const host::Layout<W> l{{
        fld("DPK:Id", &W::Id), fld("DPK:NazwaPola", &W::NazwaPola, 100), fld("DPK:NazwaNaglowka", &W::NazwaNaglowka, 150),
        fld("DPK:Typ", &W::Typ), fld("DPK:NrKolumny", &W::NrKolumny), fld("DPK:PusteGdy0", &W::PusteGdy0),
        fld("DPK:Ukryta", &W::Ukryta), fld("DPK:KluczGlowny", &W::KluczGlowny), fld("DPK:PominKolumne", &W::PominKolumne),
        fld("DPK:Sortowanie", &W::Sortowanie), fld("DPK:ParentDPELp", &W::ParentDPELp),
        fld("DPK:ParentDPKId", &W::ParentDPKId), fld("DPK:XMLLp", &W::XMLLp),
        fld("DPK:PrezentujWartoscWyr", &W::PrezentujWartoscWyr, 1023), fld("DPK:DPNId", &W::DPNId),
        fld("DPK:DPELp", &W::DPELp), fld("Position", &W::Position, 2048),
    }};
    return l;
}

KolumnyElementu::KolumnyElementu()
    : lista_("DefPodElemKolumny", "BRW8:", [](const std::vector<host::Value>& v, WierszKolumny& r) {
          DefPodElemKolumny k{};
          DefPodElemKolumny::table().layout.fill(k, v);
          r.Id = k.Id, r.NazwaPola = k.NazwaPola, r.NazwaNaglowka = k.NazwaNaglowka, r.Typ = k.Typ;
          r.NrKolumny = k.NrKolumny, r.PusteGdy0 = k.PusteGdy0, r.Ukryta = k.Ukryta, r.KluczGlowny = k.KluczGlowny;
          r.PominKolumne = k.PominKolumne, r.Sortowanie = k.Sortowanie, r.ParentDPELp = k.ParentDPELp;
          r.ParentDPKId = k.ParentDPKId, r.XMLLp = k.XMLLp, r.PrezentujWartoscWyr = k.PrezentujWartoscWyr;
          r.DPNId = k.DPNId, r.DPELp = k.DPELp;
          return true;
      }) {}

void KolumnyElementu::wczytaj(Long dpnId, Long dpeLp) {
    lista_.otworz("DPK:DPNId,DPK:DPELp,DPK:Id",
                  "( DPK_DPNId= " + std::to_string(dpnId) + " AND DPK_DPELp= " + std::to_string(dpeLp) + ")");
}

void KolumnyElementu::biezacy() {
    const auto* r = lista_.wybrany();
    if (!r) return;
    host::db::CLEAR<DefPodElemKolumny>();
    auto& k = host::db::buf<DefPodElemKolumny>();
    k.DPNId = r->DPNId, k.DPELp = r->DPELp, k.Id = r->Id;
    if (host::db::GET<DefPodElemKolumny>() != 0) host::db::CLEAR<DefPodElemKolumny>();
}

}  // namespace definicje
