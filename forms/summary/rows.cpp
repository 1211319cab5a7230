// The position row of the summary engine and its copies of the services' rows.
#include "forms/summary/rows.h"

namespace summary {

WierszSekcji::WierszSekcji(const QTTRANSAKCJE3B& r)
    : Kraj(r.Kraj), Nip(r.Nip), Wartosc(r.Wartosc), Trojstronne(r.Trojstronne), Jest(r.Jest), KntNumer(r.KntNumer),
      KnaNumer(r.KnaNumer), KnaPierwotny(r.KnaPierwotny), CzyscKnt(r.CzyscKnt), Akronim(r.Akronim), IdGrupa1(r.IdGrupa1),
      IdGrupa2(r.IdGrupa2) {}

WierszSekcji::WierszSekcji(const QTTRANSVAT27& r)
    : Kraj(r.Kraj), Nip(r.Nip), Nazwa(r.Nazwa), Wartosc(r.Wartosc), Jest(r.Jest), KntNumer(r.KntNumer),
      ZmianaDanych(r.ZmianaDanych), WartoscBylo(r.WartoscBylo) {}

WierszSekcji::WierszSekcji(const QTTRANSVAT27B& r)
    : Kraj(r.Kraj), Nip(r.Nip), Nazwa(r.Nazwa), Wartosc(r.Wartosc), Jest(r.Jest), KntNumer(r.KntNumer), KnaNumer(r.KnaNumer),
      KnaPierwotny(r.KnaPierwotny), ZmianaDanych(r.ZmianaDanych), CzyscKnt(r.CzyscKnt), WartoscBylo(r.WartoscBylo),
      IdGrupa1(r.IdGrupa1), IdGrupa2(r.IdGrupa2) {}

const host::Layout<WierszSekcji>& WierszSekcji::layout() {
    using R = WierszSekcji;
    using host::fld;
    static const host::Layout<R> l{
        {fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20), fld("Nazwa", &R::Nazwa, 299), fld("Wartosc", &R::Wartosc, 15, 2),
         fld("Trojstronne", &R::Trojstronne), fld("Jest", &R::Jest), fld("KntNumer", &R::KntNumer),
         fld("KnaNumer", &R::KnaNumer), fld("KnaPierwotny", &R::KnaPierwotny), fld("ZmianaDanych", &R::ZmianaDanych),
         fld("CzyscKnt", &R::CzyscKnt), fld("WartoscBylo", &R::WartoscBylo, 15, 2), fld("Akronim", &R::Akronim, 50),
         fld("IdGrupa1", &R::IdGrupa1), fld("IdGrupa2", &R::IdGrupa2)}};
    return l;
}

}  // namespace summary
