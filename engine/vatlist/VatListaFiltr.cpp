#include "engine/vatlist/VatListaFiltr.h"

#include <stdexcept>

#include "engine/vatlist/Dispatcher.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/translator.h"

namespace vatlist {
namespace {

std::string num(long v) { return std::to_string(v); }

std::string trimBoth(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

// CLIP(list) + ", " + number, the separator only after a non-empty list.
void dopisz(std::string& lista, long numer) {
    lista = host::CLIP(lista);
    if (!lista.empty()) lista += ", ";
    lista += num(numer);
}

std::string warunekVAT7(const StanFiltru& s) {
    const long t = s.kodTypu, y = s.rok, m = s.miesiac, q = s.kwartal;
    std::string w;
    if (s.filtrRok == 1) {
        if (s.filtrMiesiac == 1) {
            if (t == 0)
                w = "PON_Rok=" + num(y) + " and ((PON_TypPodatku IN (" + num(podatek::VAT7K) + "," + num(podatek::VAT7D) +
                    ") AND PON_Miesiac= " + num(q) + ") OR " + " (PON_TypPodatku= " + num(podatek::VAT7) +
                    " AND PON_Miesiac BETWEEN " + num(3 * q - 2) + " AND " + num(3 * q) + "))";
            else if (t == podatek::VAT7K || t == podatek::VAT7D)
                w = "PON_Rok=" + num(y) + " and PON_Miesiac= " + num(q) + " and PON_TypPodatku= " + num(t);
            else
                w = "PON_Rok=" + num(y) + " and PON_Miesiac= " + num(m) + " and PON_TypPodatku= " + num(t);
        } else if (t == 0) {
            w = "PON_Rok=" + num(y) + " and PON_TypPodatku IN (" + num(podatek::VAT7) + "," + num(podatek::VAT7K) + "," +
                num(podatek::VAT7D) + ")";
        } else {
            w = "PON_Rok=" + num(y) + " and PON_TypPodatku= " + num(t);
        }
    } else if (t == 0) {
        w = " PON_TypPodatku IN (" + num(podatek::VAT7) + "," + num(podatek::VAT7K) + "," + num(podatek::VAT7D) + ")";
    } else {
        w = " PON_TypPodatku= " + num(t);
    }
    return w;
}

const std::string WarunekVatZD =
    " exists(select 1 from hyk.PodNag ZD where A.PON_GIDNumer = ZD.PON_Glowna and ZD.PON_TypPodatku = " +
    std::to_string(podatek::VATZD) + ")";

std::string warunekUE(const StanFiltru& s) {
    std::string miesieczne, kwartalne, vat27;
    if (s.vatUE == 1) {
        miesieczne = num(podatek::VATUEM);
        kwartalne = num(podatek::VATUEKw);
    }
    if (s.vatUEK == 1) {
        dopisz(miesieczne, podatek::VATUEKM);
        dopisz(kwartalne, podatek::VATUEKKw);
    }
    const std::string g = trimBoth(s.grupowanie);
    const auto& tl = host::OTLUMACZ();
    const bool jednaKarta = g == tl.TlumaczTekst(GrupowanieJednaKarta);
    const bool wieleKart = g == tl.TlumaczTekst(GrupowanieWieleKart);
    const std::string v3 = num(WersjaVAT27JednaKarta), v4 = num(WersjaVAT27WieleKart), m27 = num(podatek::VAT27M);
    if (s.lista == Lista::Starsza) {
        // The older list: filings by the grouping, corrections as their own kinds, no PON_Korekta.
        if (s.vat27 == 1) {
            dopisz(kwartalne, podatek::VAT27Kw);
            if (jednaKarta) vat27 = "(PON_TypPodatku= " + m27 + " and PON_Wersja = " + v3 + ")";
            else if (wieleKart) vat27 = " (PON_TypPodatku= " + m27 + " and PON_Wersja = " + v4 + ") ";
            else dopisz(miesieczne, podatek::VAT27M);
        }
        if (s.vat27K == 1) {
            dopisz(miesieczne, podatek::VAT27KM);
            dopisz(kwartalne, podatek::VAT27KKw);
        }
    } else if (s.vat27 == 1 && s.vat27K == 1) {
        dopisz(kwartalne, podatek::VAT27Kw);
        if (jednaKarta) vat27 = "(PON_TypPodatku= " + m27 + " and PON_Wersja = " + v3 + ")";
        else if (wieleKart) vat27 = " (PON_TypPodatku= " + m27 + " and PON_Wersja = " + v4 + ") ";
        else dopisz(miesieczne, podatek::VAT27M);
    } else if (s.vat27 == 1) {
        dopisz(kwartalne, podatek::VAT27Kw);
        if (jednaKarta) vat27 = " (PON_TypPodatku= " + m27 + " and PON_Wersja = " + v3 + " and PON_Korekta = 0) ";
        else if (wieleKart) vat27 = " (PON_TypPodatku= " + m27 + " and PON_Wersja = " + v4 + " and PON_Korekta = 0) ";
        else vat27 = " (PON_TypPodatku= " + m27 + " and PON_Korekta = 0) ";
    } else if (s.vat27K == 1) {
        dopisz(kwartalne, podatek::VAT27KKw);
        if (jednaKarta) vat27 = " (PON_TypPodatku= " + m27 + " and PON_Wersja = " + v3 + " and PON_Korekta = 1) ";
        else if (wieleKart) vat27 = " (PON_TypPodatku= " + m27 + " and PON_Wersja = " + v4 + " and PON_Korekta = 1) ";
        else vat27 = " (PON_TypPodatku= " + m27 + " and PON_Korekta = 1) ";
    }

    auto IN = [](const std::string& lista) {
        std::string l = host::CLIP(lista);
        return l.empty() ? std::string(" PON_TypPodatku= 0") : " PON_TypPodatku IN (" + l + ") ";
    };
    std::string or27;
    if (!host::CLIP(vat27).empty())
        or27 = s.lista == Lista::Starsza ? " or " + host::CLIP(vat27) : " or (" + host::CLIP(vat27) + ")";
    const long m = s.miesiac, q = s.kwartal;
    std::string w;
    if (s.okresUE == podatek::VATUEM) {
        w = "(" + IN(miesieczne) + or27 + ") ";
        if (s.filtrMiesiac == 1) w = " PON_Miesiac= " + num(m) + " AND " + host::CLIP(w);
    } else if (s.okresUE == podatek::VATUEKw) {
        w = IN(kwartalne);
        if (s.filtrMiesiac == 1) w = " PON_Miesiac= " + num(q) + " AND " + host::CLIP(w);
    } else if (s.filtrMiesiac == 1) {
        w = "( ( (" + IN(miesieczne) + or27 + ") " + " AND PON_Miesiac BETWEEN " + num(3 * q - 2) + " AND " + num(3 * q) +
            ") OR " + "(" + IN(kwartalne) + " AND PON_Miesiac= " + num(q) + ") ) ";
    } else {
        std::string kody;
        for (const std::string& l : {host::CLIP(miesieczne), host::CLIP(kwartalne)})
            if (!l.empty()) kody += (kody.empty() ? "" : ",") + l;
        std::string k = kody.empty() ? std::string(" PON_TypPodatku= 0") : " PON_TypPodatku IN (" + kody + ") ";
        w = "(" + k + or27 + ") ";
    }
    if (s.filtrRok == 1) w = "PON_Rok=" + num(s.rok) + " AND " + host::CLIP(w);
    return w;
}

std::string dodajWarunek(const std::string& u) {
    std::string c = host::CLIP(u);
    return c.empty() ? std::string() : " AND (" + c + ")";
}

std::string rokMiesiac(const PodNag& p) { return host::FORMAT(p.Rok, "@n04") + "." + host::FORMAT(p.Miesiac, "@n02"); }
std::string rokKwartal(const PodNag& p) { return host::FORMAT(p.Rok, "@n04") + " " + KwartalRzymski(p.Miesiac); }

}  // namespace

FiltrListy ZbudujFiltrListy(const StanFiltru& stan, const FiltrListy& poprzedni, bool* zmieniony) {
    FiltrListy f = poprzedni;
    if (stan.zakladka == Zakladka::VAT7) {
        f.warunekVAT7 = warunekVAT7(stan);
        if (stan.vatZD == 1) {
            f.warunekVAT7 += (f.warunekVAT7.empty() ? "" : " and ") + WarunekVatZD;
            f.warunekVatZD = WarunekVatZD;
        } else {
            f.warunekVatZD.clear();
        }
    } else if (stan.zakladka == Zakladka::Podsumowania) {
        f.warunekUE = warunekUE(stan);
    }

    std::string baza;
    switch (stan.rodzajListy) {
    case rodzaj::KluczGlowny:
        f.porzadek = PorzadekKluczGlowny;
        f.filtrListy = stan.filtrUzytkownika1;
        f.filtrSQL = stan.filtrUzytkownika2;
        break;
    case rodzaj::Kwartalne: {
        std::string p;
        if (stan.filtrRok == 1)
            p = "PON_Rok=" + num(stan.rok) + (stan.filtrMiesiac == 1 ? " and PON_Miesiac=" + num(stan.kwartal) : "") + " and ";
        std::string z = stan.vatZD == 1 ? " AND " + f.warunekVatZD : std::string();
        baza = "(" + p + "PON_TypPodatku in(" + num(stan.kodTypu) + ")" + z + ")";
        break;
    }
    case rodzaj::Podsumowania: baza = "(" + f.warunekUE + ")"; break;
    case rodzaj::VAT7: baza = "(" + f.warunekVAT7 + ")"; break;
    default: break;
    }
    if (stan.rodzajListy >= rodzaj::Kwartalne && stan.rodzajListy <= rodzaj::VAT7) {
        f.porzadek = PorzadekMiesieczny;
        f.filtrListy = baza + dodajWarunek(stan.filtrUzytkownika1);
        f.filtrSQL = baza + dodajWarunek(stan.filtrUzytkownika2);
    }
    if (zmieniony) *zmieniony = f.filtrListy != poprzedni.filtrListy || f.filtrSQL != poprzedni.filtrSQL;
    return f;
}

std::string PorzadekUzytkownika(std::string_view porzadek) {
    std::string p(porzadek);
    if (p.empty()) return p;
    if (host::UPPER(p).find("PON:GIDNUMER") == std::string::npos) p += ",PON:GIDNumer";
    return p;
}

std::string MalejacoCalaKolumna(std::string_view porzadek) {
    if (porzadek.empty() || porzadek[0] != '-') return std::string(porzadek);
    std::string r;
    size_t od = 0;
    while (od <= porzadek.size()) {
        size_t przecinek = porzadek.find(',', od);
        if (przecinek == std::string_view::npos) przecinek = porzadek.size();
        std::string czesc = trimBoth(porzadek.substr(od, przecinek - od));
        if (!czesc.empty()) {
            if (czesc[0] != '-' && czesc[0] != '+') czesc = "-" + czesc;
            r += (r.empty() ? "" : ",") + czesc;
        }
        od = przecinek + 1;
    }
    return r;
}

std::optional<std::string> WartoscPozaZakresem(const std::vector<host::Value>& wiersz) {
    const auto& pola = PodNag::table().layout.fields;
    for (size_t i = 0; i < wiersz.size() && i < pola.size(); ++i) {
        const auto& pole = pola[i];
        long long min = 0, max = 0;
        switch (pole.type) {
        case host::FieldType::Byte: min = 0, max = 255; break;
        case host::FieldType::Short: min = -32768, max = 32767; break;
        case host::FieldType::Long: min = -2147483648LL, max = 2147483647LL; break;
        case host::FieldType::Decimal: break;
        default: continue;
        }
        const host::Value& v = wiersz[i];
        if (host::valueIsNull(v)) continue;
        const std::string pozaZakresem = "PON_" + pole.name + ": wartość poza zakresem (" + host::valueText(v) + ")";
        std::optional<Decimal> d;
        try {
            d = host::valueDecimal(v);
        } catch (const std::overflow_error&) {
            return pozaZakresem;  // a magnitude past every number the row holds
        }
        if (pole.type == host::FieldType::Decimal) {
            if (d && !d->fits(pole.width, pole.scale)) return pozaZakresem;
            continue;
        }
        const bool liczba = d && *d == d->rescale(0);
        const long long w = liczba ? d->toInt64() : 0;
        if (!liczba || w < min || w > max) return pozaZakresem;
    }
    return std::nullopt;
}

std::string KwartalRzymski(Long kwartal) {
    switch (kwartal) {
    case 1: return "I";
    case 2: return "II";
    case 3: return "III";
    default: return "IV";
    }
}

TekstyWiersza TekstyWierszaListy(const PodNag& p, Zakladka zakladka, Lista lista) {
    const bool starsza = lista == Lista::Starsza;
    TekstyWiersza t;
    const bool vat7 = zakladka == Zakladka::VAT7, podsumowania = zakladka == Zakladka::Podsumowania;
    const Short w = p.Wersja;

    if (vat7) {
        if (p.GIDTyp == typ::VAT7) t.data = rokMiesiac(p);
        else if (p.GIDTyp == typ::VAT7K || p.GIDTyp == typ::VAT7D) t.data = rokKwartal(p);
    } else if (podsumowania) {
        t.data = p.TypPodatku == podatek::VATUEKw || p.TypPodatku == podatek::VATUEKKw ? rokKwartal(p) : rokMiesiac(p);
    }

    if (vat7) {
        if (p.GIDTyp == typ::VAT7) {
            switch (w) {
            case 4: t.wersja = "4"; break;
            case 6: t.wersja = "6"; break;
            case 7: t.wersja = "6a"; break;
            case 8: t.wersja = "7"; break;
            case 9: t.wersja = "8"; break;
            case 10: t.wersja = "9"; break;
            default:
                if (w >= 11 && w <= (starsza ? 18 : 22)) t.wersja = num(w - 1);
            }
        } else if (p.GIDTyp == typ::VAT7K) {
            t.wersja = num(w);
        } else if (p.GIDTyp == typ::VAT7D) {
            if (w >= 1 && w <= 8) t.wersja = num(w);
        }
    } else if (podsumowania) {
        if (p.GIDTyp == typ::VATUE || p.GIDTyp == typ::VATUEK) {
            if (w == 7) t.wersja = starsza ? "3" : "5";
            else if (w == 6) t.wersja = "4";
            else if (w == 4 || w == 5 || w >= 8) t.wersja = "3";
            else t.wersja = num(w);
        } else if (p.GIDTyp == typ::VAT27 || p.GIDTyp == typ::VAT27K) {
            if (w == 2) t.wersja = "1";
            else if (w == 3 || w == 4) t.wersja = "2";
            else t.wersja = num(w);
        } else {
            t.wersja = num(w);
        }
    }

    if (podsumowania || (vat7 && (w >= 9 || p.GIDTyp == typ::VAT7K || p.GIDTyp == typ::VAT7D))) {
        const char* s = p.Status == 1 ? "Zaakceptowana" : p.Status == 2 ? "Zatwierdzona" : p.Status == 3 ? "Anulowana" : "Bufor";
        t.status = host::OTLUMACZ().TlumaczTekst(s);
    }

    const std::string kor = p.Korekta != 0 ? " KOR" : "";
    switch (p.GIDTyp) {
    case typ::VAT7: t.rodzaj = "VAT-7"; break;
    case typ::VATUE: t.rodzaj = "VAT-UE"; break;
    case typ::VATUEK: t.rodzaj = "VAT-UEK"; break;
    case typ::VAT7K: t.rodzaj = "VAT-7K"; break;
    case typ::VAT7D: t.rodzaj = "VAT-7D"; break;
    case typ::VAT27: t.rodzaj = (p.TypPodatku == podatek::VAT27Kw ? "VAT-27K" : "VAT-27") + kor; break;
    default: break;
    }
    return t;
}

}  // namespace vatlist
