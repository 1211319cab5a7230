#include "engine/vatregister/paging/QueryPagingInfo.h"

#include <charconv>

namespace vatregister::paging {

namespace {
std::string bezSpacjiNaKoncu(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// A part read as an integer: leading blanks and sign allowed, anything after the digits ignored.
std::int64_t liczba(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    std::int64_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}
}  // namespace

void QueryPagingInfoBase::DodajPoleSortujace(std::string_view nazwa, Byte typPola, Byte malejaco,
                                             std::string_view wyrazenie, Byte wyrazenieGrupujace) {
    QTPOLAZAPYTANIA p;
    p.Lp = Long(qPolaSortujace.size()) + 1;
    p.Nazwa = bezSpacjiNaKoncu(nazwa);
    p.TypPola = typPola;
    p.Malejaco = malejaco ? 1 : 0;
    p.Wyrazenie = bezSpacjiNaKoncu(wyrazenie);
    p.WyrazenieGrupujace = wyrazenieGrupujace;
    qPolaSortujace.push_back(std::move(p));
}

void QueryPagingInfoBase::DodajKlucz(std::string_view nazwa, std::string_view wyrazenie, Byte typPola,
                                     Long posPolaWKolejce, Byte posGid) {
    QTPOLAZAPYTANIA p;
    p.Lp = Long(qUnikalne.size()) + 1;
    p.Nazwa = bezSpacjiNaKoncu(nazwa);
    p.Wyrazenie = bezSpacjiNaKoncu(wyrazenie);
    p.TypPola = typPola;
    p.PosPolaWKolejce = posPolaWKolejce;
    p.PosGID = posGid;
    qUnikalne.push_back(std::move(p));
}

Gid QueryPagingInfoBase::PodajGIDWartosc(std::string_view identyfikator) const {
    Gid g;
    std::string_view id = identyfikator;
    while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
    if (id.empty()) return g;
    std::size_t i = 0;
    for (;;) {
        std::size_t hash = id.find('#');
        std::string_view part = id.substr(0, hash);
        if (i >= qUnikalne.size()) return Gid{};
        const auto v = liczba(part);
        switch (qUnikalne[i].PosGID) {
            case 1: g.Typ = Short(v); break;
            case 2: g.Firma = Long(v); break;
            case 3: g.Numer = Long(v); break;
            case 4: g.Lp = Short(v); break;
            default: break;
        }
        ++i;
        if (hash == std::string_view::npos) break;
        id.remove_prefix(hash + 1);
    }
    return g;
}

std::string QueryPagingInfoBase::PodajGID(std::string_view identyfikator) const {
    std::string_view id = identyfikator;
    while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
    if (id.empty()) return {};
    std::size_t parts = 1;
    for (char c : id) parts += c == '#';
    if (parts > qUnikalne.size()) return {};
    std::string t = host::gidToText(PodajGIDWartosc(identyfikator), 12);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

}  // namespace vatregister::paging
