// Rows of the VAT-27 position lists; see lists.h.
#include "forms/vat27/lists.h"

#include "host/rt/picture.h"
#include "host/rt/text.h"

namespace vat27 {

namespace {

// Colours by the change bits: column 1 is red for a changed amount in the services list, and only
// for a new contractor (all three bits) in the supplies list.
void pomaluj(WierszListy& w, bool uslugi) {
    const Byte b = w.bity;
    const bool kraj = uslugi ? (b & ZmKwota) != 0 : (b & ZmNowy) == ZmNowy;
    w.kolorKraj = kraj ? Czerwony : BezKoloru;
    w.kolorNazwa = (b & ZmNazwa) ? Czerwony : BezKoloru;
    w.kolorNip = (b & ZmNip) ? Czerwony : BezKoloru;
    w.kolorKwot = (b & ZmKwota) ? Czerwony : BezKoloru;
}

std::string kwota(const Decimal& d) { return host::LEFT(host::CLIP(host::FORMAT(d, "@n-21.2"))); }

// The older forms head their sheets: "VAT-27 [k]", "VAT-27K KOR [k]" ... A record whose lists are
// sorted orders them by the row number first (the headings then go in at their places): a number,
// so that row 10 follows row 9.
std::vector<WierszListy> zNaglowkami(std::vector<WierszListy> v, bool uslugi, const Record& rec, Short typPodatku, bool korekta) {
    const summary::SectionDef& sekcja = uslugi ? sekcjaUslug(rec) : sekcjaDostaw(rec);
    if (sekcja.listsSorted)
        std::stable_sort(v.begin(), v.end(), [malejaco = sekcja.groupsDescending](const WierszListy& a, const WierszListy& b) {
            const long x = std::stol(a.Kraj), y = std::stol(b.Kraj);
            return malejaco ? y < x : x < y;
        });
    const std::string poczatek = std::string(typPodatku == KindQuarterly ? "VAT-27K" : "VAT-27") + (korekta ? " KOR [" : " [");
    return naArkuszach(std::move(v), sekcja.sheetRule, [&](Long k) {
        WierszListy h;
        h.Kraj = poczatek + std::to_string(k) + "]";
        h.poziom = 1;
        h.ikona = 0;
        return h;
    });
}

}  // namespace

std::vector<WierszListy> wierszeListy(const Pozycje& q, bool uslugi) {
    std::vector<WierszListy> v;
    v.reserve(q.records());
    int n = 0;
    for (const auto& r : q) {
        WierszListy w;
        w.Kraj = std::to_string(++n);
        w.Nazwa = r.Nazwa;
        w.Nip = r.Nip;
        w.Wartosc = w.Jest = r.Wartosc;
        w.Bylo = r.WartoscBylo;
        w.Roznica = r.Wartosc - r.WartoscBylo;
        w.KntNumer = r.KntNumer;
        w.bity = r.ZmianaDanych;
        w.ikona = w.bity != 0 ? 2 : 1;
        pomaluj(w, uslugi);
        v.push_back(std::move(w));
    }
    return v;
}

std::vector<WierszListy> wierszeListy(const Grupy& g, bool uslugi, const Record& rec, Short typPodatku, bool korekta) {
    std::vector<WierszListy> v;
    int n = 0;
    for (const auto& x : g) {
        WierszListy w;
        w.Kraj = std::to_string(++n);
        w.Nazwa = x.Nazwa;
        w.Nip = x.Nip;
        w.Wartosc = w.Jest = x.Wartosc;
        w.Roznica = x.Wartosc - x.WartoscB;
        w.ByloTekst = kwota(x.WartoscB);
        if (x.WartoscBElem != x.WartoscB) w.ByloTekst += "(" + kwota(x.WartoscBElem) + ")";
        w.IdGrupyNip = x.IdGrupyNip;
        w.bity = x.ZmianaDanych;
        w.ikona = w.bity != 0 && w.bity != eNazwaGrupy ? 2 : 1;
        pomaluj(w, uslugi);
        v.push_back(std::move(w));
    }
    return zNaglowkami(std::move(v), uslugi, rec, typPodatku, korekta);
}

std::vector<WierszListy> wierszeListy(const Pozycje& q, bool uslugi, const Record& rec, Short typPodatku, bool korekta) {
    return zNaglowkami(wierszeListy(q, uslugi), uslugi, rec, typPodatku, korekta);
}

const host::Layout<WierszKorekty>& WierszKorekty::layout() {
    using R = WierszKorekty;
    using host::fld;
    static const host::Layout<R> l{{fld("Deklaracja", &R::Deklaracja, 10), fld("Poziom", &R::Poziom),
                                    fld("Nazwa", &R::Nazwa, 300), fld("Nip", &R::Nip, 20), fld("Wartosc", &R::Wartosc, 15, 2),
                                    fld("KntNumer", &R::KntNumer), fld("Identyfikator", &R::Identyfikator, 512)}};
    return l;
}

std::vector<WierszKorekty> wierszeKorekty(const summary::WierszeSekcji& pary, const summary::SheetRule& arkusz) {
    std::vector<WierszKorekty> v;
    v.reserve(pary.records());
    // The label follows the row's side alone.
    for (const auto& r : pary) v.push_back({r.Jest == 1 ? "Jest" : "Było", 2, r.Nazwa, r.Nip, r.Wartosc, r.KntNumer, "1"});
    return naArkuszach(std::move(v), arkusz, [](Long k) {
        WierszKorekty h;
        h.Deklaracja = "VAT-27K/" + std::to_string(k);
        h.Poziom = 1;
        return h;
    });
}

}  // namespace vat27
