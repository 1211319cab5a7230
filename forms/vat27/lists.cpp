// Rows of the VAT-27 position lists; see lists.h.
#include "forms/vat27/lists.h"

#include <algorithm>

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

// The older forms head their sheets: sheet k's heading ("VAT-27 [k]", "VAT-27K KOR [k]" ...) at
// row (k - 1) x (perSheet + 1) + 1, as many as the section's sheet rule gives for the positions;
// an empty list has none.
std::vector<WierszListy> zNaglowkami(std::vector<WierszListy> v, bool uslugi, const Record& rec, Short typPodatku, bool korekta) {
    const auto& arkusz = (uslugi ? sekcjaUslug(rec) : sekcjaDostaw(rec)).sheetRule;
    if (!arkusz.headings || v.empty()) return v;
    const size_t naArkusz = size_t(arkusz.perSheet);
    const size_t arkuszy = size_t(arkusz.sheets(Long(v.size())));
    const std::string poczatek = std::string(typPodatku == KindQuarterly ? "VAT-27K" : "VAT-27") + (korekta ? " KOR [" : " [");
    std::vector<WierszListy> z;
    z.reserve(v.size() + arkuszy);
    for (size_t k = 0; k < arkuszy; ++k) {
        WierszListy h;
        h.Kraj = poczatek + std::to_string(k + 1) + "]";
        h.poziom = 1;
        h.ikona = 0;
        z.push_back(std::move(h));
        for (size_t i = k * naArkusz; i < std::min(v.size(), (k + 1) * naArkusz); ++i) z.push_back(std::move(v[i]));
    }
    return z;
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

}  // namespace vat27
