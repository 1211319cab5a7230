// The value forms of the KEDU documents, the one writer of their section tables, and the loader
// of a declaration's components.
#include <cctype>
#include <cstdio>

#include "engine/exports/ZUS.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/svc/translator.h"

namespace zus {

namespace forma {

std::string tekst(std::string_view v) { return host::CLIP(v); }

std::string nip(std::string_view v) {
    std::string s;
    for (char c : v)
        if (c != '-' && c != ' ') s += c;
    return s;
}

std::string nrDokumentu(std::string_view v) {
    std::string s;
    for (unsigned char c : v)
        if (std::isalnum(c) && s.size() < 9) s += char(c);
    return s;
}

Decimal liczba(std::string_view v) {
    auto d = Decimal::parse(host::CLIP(host::LEFT(v)));
    return d ? *d : Decimal{};
}

std::string data(Long dzien) { return dzien > 0 ? host::formatIsoDate(dzien) : std::string(); }

std::string kodPocztowy(std::string_view v) {
    // A code reads as the number its digits make: "80-180" is 80180.
    std::string cyfry;
    for (unsigned char c : v)
        if (std::isdigit(c)) cyfry += char(c);
    const auto n = liczba(cyfry).toInt64();
    return n > 0 ? forma::cyfry(n, 5) : std::string();
}

std::string kwota2(const Decimal& d) { return d.toString(2); }

std::string liczbaKwoty(const Decimal& d) { return d.toPlainString(); }

std::string cyfry(std::int64_t n, int ile) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", ile, static_cast<long long>(n));
    return b;
}

std::string okres(Short rok, Short miesiac) { return std::to_string(rok) + "-" + cyfry(miesiac, 2); }

}  // namespace forma

namespace {

const Skladnik& pusty() {
    static const Skladnik s;
    return s;
}

std::string wartoscPola(const Wezel& w, const Zrodlo& z) {
    const Skladnik* p = w.skladnik ? z.skladnik(w.skladnik) : nullptr;
    const Skladnik& s = p ? *p : pusty();
    const Naglowek& n = z.naglowek ? *z.naglowek : Naglowek{};
    using namespace forma;
    switch (w.forma) {
        case F::Grupa: return {};
        case F::Tekst:
        case F::Kraj: return tekst(s.Opis);
        case F::NIP: return nip(tekst(s.Opis));
        case F::NrDok: return nrDokumentu(s.Opis);
        case F::Data: return data(Long(liczba(s.Opis).toInt64()));
        case F::KodPocztowy: return kodPocztowy(s.Opis);
        case F::Flaga: return "true";
        case F::LiczbaZTekstu: return std::to_string(liczba(s.Opis).toInt64());
        case F::Liczba: return liczbaKwoty(s.KwotaL);
        case F::Kwota2: return kwota2(s.KwotaL);
        case F::Zero: return kwota2(Decimal{});
        case F::DataKwoty: return data(Long(s.KwotaL.toInt64()));
        case F::KodLubZero: return tekst(s.Opis).empty() ? "0" : tekst(s.Opis);
        case F::TrzyCyfry: return cyfry(s.KwotaL.round(0).toInt64(), 3);
        case F::DataStempla: return data(host::TSDATE(z.stempel));
        case F::NumerDwieCyfry: return cyfry(n.Numer, 2);
        case F::Okres: return okres(n.Rok, n.Miesiac);
        case F::ZnakDecyzji: return tekst(n.ZnakNrDecyzjiPok);
        case F::DataCzlonka: {
            const Skladnik* r = z.skladnik(27);
            const Skladnik* d = z.skladnik(r && liczba(r->Opis) == Decimal(1) ? 28 : 29);
            return d && !tekst(d->Opis).empty() ? data(Long(liczba(d->Opis).toInt64())) : std::string();
        }
    }
    return {};
}

// The value as the element writes it: from a scratch text, at most 80 characters.
std::string wartosc(const Wezel& w, const Zrodlo& z, bool brudnopis) {
    std::string v = wartoscPola(w, z);
    return brudnopis ? host::CLIP(host::cut(v, 80)) : v;
}

// A value that the element would write (a country "PL" is no value of its own).
bool maWartosc(const Wezel& w, const std::string& v) { return !v.empty() && !(w.forma == F::Kraj && v == "PL"); }

bool pisany(const Wezel& w, const std::string& v, const Zrodlo& z, bool brudnopis) {
    auto skl = [&]() -> const Skladnik& {
        const Skladnik* p = z.skladnik(w.warunekZ ? w.warunekZ : w.skladnik);
        return p ? *p : pusty();
    };
    if (w.gdyPusty) {
        const Skladnik* p = z.skladnik(w.gdyPusty);
        if (p && !forma::tekst(p->Opis).empty()) return false;
    }
    // Any descendant (through nested groups) that the rule counts.
    auto dzieci = [&](auto&& liczy) {
        auto szukaj = [&](auto&& self, std::span<const Wezel> ws) -> bool {
            for (const Wezel& d : ws)
                if (d.forma == F::Grupa ? self(self, d.dzieci) : liczy(d, wartosc(d, z, brudnopis))) return true;
            return false;
        };
        return szukaj(szukaj, w.dzieci);
    };
    switch (w.warunek) {
        case W::Zawsze: return true;
        case W::NiePusty: return maWartosc(w, v);
        case W::Dodatni: return forma::liczba(skl().Opis).sign() > 0;
        case W::NieZero: return !forma::liczba(skl().Opis).isZero();
        case W::KwotaNieZero: return !skl().KwotaL.isZero();
        case W::KwotaDodatnia: return skl().KwotaL.sign() > 0;
        case W::Jeden: return forma::liczba(skl().Opis) == Decimal(1);
        case W::Dowolny: return dzieci([](const Wezel&, const std::string& d) { return !d.empty(); });
        case W::Adres: return dzieci([](const Wezel& d, const std::string& t) { return maWartosc(d, t); });
        case W::DowolnyTekst:
            return dzieci([](const Wezel& d, const std::string& t) { return d.forma == F::Tekst && !t.empty(); });
    }
    return false;
}

}  // namespace

host::com::XmlElement dodaj(KontekstKEDU& c, host::com::XmlElement rodzic, std::string_view nazwa,
                            std::string_view tekst) {
    host::com::XmlElement e = host::XMLDODAJWEZEL(*c.k.DokumentXML, rodzic, nazwa, tekst);
    if (!e) c.k.BladEksportu = 1;
    return e;
}

namespace {

bool piszWezly(KontekstKEDU& c, host::com::XmlElement rodzic, std::span<const Wezel> wezly, const Zrodlo& z,
               bool brudnopis) {
    for (const Wezel& w : wezly) {
        const std::string v = wartosc(w, z, brudnopis);
        const bool podBrudnopisem = brudnopis || w.brudnopis;
        if (!pisany(w, v, z, podBrudnopisem)) continue;
        host::com::XmlElement e = dodaj(c, rodzic, w.nazwa, v);
        if (!e) return false;
        if (!w.dzieci.empty() && !piszWezly(c, e, w.dzieci, z, podBrudnopisem)) return false;
    }
    return true;
}

}  // namespace

bool piszWezly(KontekstKEDU& c, host::com::XmlElement rodzic, std::span<const Wezel> wezly, const Zrodlo& z) {
    return piszWezly(c, rodzic, wezly, z, false);
}

Skladniki wczytajSkladniki(KontekstKEDU& c, Long gidNumer, Short typPodatku) {
    Skladniki out;
    const int rc = host::db::runSqlParams(
        "SELECT POS_GIDLp, POS_TypSkladnika, POS_Opis, POS_KwotaL FROM HYK.PodSElem "
        "INNER JOIN HYK.PodNag ON PON_GIDNumer = POS_GIDNumer "
        "WHERE PON_GIDNumer = ? AND PON_TypPodatku = ? AND PON_Status IN (1, 2, 0) "
        "ORDER BY POS_GIDNumer, POS_GIDLp, POS_TypSkladnika",
        {host::Value(std::int64_t(gidNumer)), host::Value(std::int64_t(typPodatku))},
        [&](const std::vector<host::Value>& r) {
            Skladnik s;
            s.Opis = host::valueText(r[2]);
            s.KwotaL = host::valueDecimal(r[3]).value_or(Decimal{});
            out[{Short(host::valueInt(r[0])), Short(host::valueInt(r[1]))}] = std::move(s);
        });
    if (rc != 0) {
        const std::string tekst = host::FERROR().empty() ? host::ERROR() : host::FERROR();
        c.k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczTekst("Błąd odczytu składników deklaracji: ") + tekst);
    }
    return out;
}

}  // namespace zus
