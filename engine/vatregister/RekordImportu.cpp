#include "engine/vatregister/RekordImportu.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "host/rt/codepage.h"
#include "host/rt/date.h"
#include "host/rt/text.h"

namespace vatregister {

#define HYK_BRV_POLA_GRUPY(n)                                                                      \
    host::fld("LFLAGA_" #n, &R::LFLAGA_##n), host::fld("NSTAWKA_" #n, &R::NSTAWKA_##n, 5, 2),       \
        host::fld("NNETTO_" #n, &R::NNETTO_##n, 15, 2), host::fld("NVAT_" #n, &R::NVAT_##n, 15, 2)

const host::Layout<RekordBRV>& RekordBRV::layout() {
    using R = RekordBRV;
    using host::fld;
    static const host::Layout<R> l{{
        fld("LID", &R::LID), fld("SGRUPA", &R::SGRUPA, 5), fld("SDATA_TR", &R::SDATA_TR, 8),
        fld("SDATA_WYST", &R::SDATA_WYST, 8), fld("SIK", &R::SIK, 14), fld("SDOKUMENT", &R::SDOKUMENT, DlugoscNumeruBRV),
        fld("SKOREKTA_DO", &R::SKOREKTA_DO, DlugoscNumeruBRV), fld("LTYP", &R::LTYP), fld("LKOREKTA", &R::LKOREKTA),
        fld("LZAKUP", &R::LZAKUP), fld("LODLICZENIA", &R::LODLICZENIA), fld("LKASA", &R::LKASA),
        fld("SKON", &R::SKON, 20), fld("SK_NAZWA1", &R::SK_NAZWA1, 40), fld("SK_NAZWA2", &R::SK_NAZWA2, 200),
        fld("SK_ADRES1", &R::SK_ADRES1, 40), fld("SK_KODP", &R::SK_KODP, 6), fld("SK_MIASTO", &R::SK_MIASTO, 30),
        fld("SNIP", &R::SNIP, 15), fld("SKONTO", &R::SKONTO, 3), fld("LFIN", &R::LFIN), fld("LEXPORT", &R::LEXPORT),
        fld("LID_O", &R::LID_O), fld("SKOD_O", &R::SKOD_O, 8), fld("SOPIS", &R::SOPIS, 40),
        fld("NNETTO1", &R::NNETTO1, 11, 2), fld("NNETTO2", &R::NNETTO2, 11, 2), fld("NNETTO3", &R::NNETTO3, 11, 2),
        fld("NNETTO4", &R::NNETTO4, 11, 2), fld("NNETTO5", &R::NNETTO5, 11, 2), fld("NVAT3", &R::NVAT3, 11, 2),
        fld("NVAT4", &R::NVAT4, 11, 2), fld("NVAT5", &R::NVAT5, 11, 2), fld("SST5", &R::SST5, 3),
        fld("NUSLUGI", &R::NUSLUGI, 11, 2), fld("NPRODUKCJA", &R::NPRODUKCJA, 11, 2),
        fld("LROZLICZONO", &R::LROZLICZONO), fld("LPLATNOSC", &R::LPLATNOSC), fld("STERMIN", &R::STERMIN, 8),
        fld("NBRUTTO", &R::NBRUTTO, 11, 2), fld("NZAPLATA", &R::NZAPLATA, 11, 2), fld("LID_FPP", &R::LID_FPP),
        fld("LNR_FPP", &R::LNR_FPP), fld("NWARTOSC_Z", &R::NWARTOSC_Z, 11, 2), fld("NCLO", &R::NCLO, 5, 2),
        fld("NAKCYZA", &R::NAKCYZA, 5, 2), fld("NPOD_IMP", &R::NPOD_IMP, 5, 2), fld("SUSER", &R::SUSER, 4),
        fld("NKAUCJA", &R::NKAUCJA, 11, 2), fld("NNETTO6", &R::NNETTO6, 11, 2), fld("NNETTO7", &R::NNETTO7, 11, 2),
        fld("NVAT6", &R::NVAT6, 11, 2), fld("NVAT7", &R::NVAT7, 11, 2), fld("NX1", &R::NX1, 11, 2),
        fld("NX2", &R::NX2, 11, 2), fld("NX3", &R::NX3, 11, 2), fld("NX4", &R::NX4, 11, 2), fld("NX5", &R::NX5, 11, 2),
        fld("NWARTOSC_S", &R::NWARTOSC_S, 11, 2), fld("NVAT_S", &R::NVAT_S, 11, 2),
        HYK_BRV_POLA_GRUPY(1), HYK_BRV_POLA_GRUPY(2), HYK_BRV_POLA_GRUPY(3), HYK_BRV_POLA_GRUPY(4),
        HYK_BRV_POLA_GRUPY(5), HYK_BRV_POLA_GRUPY(6), HYK_BRV_POLA_GRUPY(7), HYK_BRV_POLA_GRUPY(8),
        HYK_BRV_POLA_GRUPY(9), HYK_BRV_POLA_GRUPY(10), HYK_BRV_POLA_GRUPY(11), HYK_BRV_POLA_GRUPY(12),
        HYK_BRV_POLA_GRUPY(13), HYK_BRV_POLA_GRUPY(14), HYK_BRV_POLA_GRUPY(15), HYK_BRV_POLA_GRUPY(16),
        HYK_BRV_POLA_GRUPY(17), HYK_BRV_POLA_GRUPY(18),
    }};
    return l;
}
#undef HYK_BRV_POLA_GRUPY

namespace {

// Field index (0-based) of the flag of group n: field 57 + 4n in the file's 1-based count.
std::size_t poczatekGrupy(int n) { return std::size_t(56 + 4 * n); }

bool sameCyfry(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string_view bezSpacji(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A decimal of the field's precision and scale: an optional sign, digits, optionally a point and
// at most `scale` digits (at least one digit in all); blank is 0. Read in one pass: what passes
// has at most `precision` significant digits, so its mantissa at the field's scale comes straight
// from them.
std::optional<host::Decimal> liczba(std::string_view t, int precyzja, int skala) {
    t = bezSpacji(t);
    if (t.empty()) return host::Decimal{};
    std::string_view s = t;
    const bool minus = s.front() == '-';
    if (s.front() == '-' || s.front() == '+') s.remove_prefix(1);
    bool kropka = false;
    int cyfryCalosci = 0, cyfryUlamka = 0;  // whole digits past the leading zeros; decimals
    bool cyfra = false;
    std::int64_t m = 0;
    for (char c : s) {
        if (c == '.' && !kropka) {
            kropka = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        cyfra = true;
        if (kropka) {
            if (++cyfryUlamka > skala) return std::nullopt;
        } else if (c != '0' || cyfryCalosci > 0) {
            if (++cyfryCalosci > precyzja - skala) return std::nullopt;
        }
        if (precyzja <= 18) m = m * 10 + (c - '0');
    }
    if (!cyfra) return std::nullopt;
    if (precyzja > 18) {
        auto d = host::Decimal::parse(t);
        if (!d) return std::nullopt;
        return d->rescale(skala);
    }
    for (int i = cyfryUlamka; i < skala; ++i) m *= 10;
    return host::Decimal::raw(minus ? -m : m, skala);
}

std::optional<std::int64_t> calkowita(std::string_view t, std::int64_t min, std::int64_t max) {
    t = bezSpacji(t);
    if (t.empty()) return 0;
    bool minus = false;
    if (t.front() == '-' || t.front() == '+') {
        minus = t.front() == '-';
        t.remove_prefix(1);
    }
    if (!sameCyfry(t) || t.size() > 10) return std::nullopt;
    std::int64_t v = 0;
    for (char c : t) v = v * 10 + (c - '0');
    if (minus) v = -v;
    if (v < min || v > max) return std::nullopt;
    return v;
}

// The text fields the reader checks apart, by their place in the layout.
struct PolaSzczegolne {
    std::size_t numer = 0, akronim = 0;
    std::array<bool, PolaBRV> data{}, nazwa{};
};
const PolaSzczegolne& polaSzczegolne() {
    static const PolaSzczegolne p = [] {
        const auto& l = RekordBRV::layout();
        if (l.fields.size() != std::size_t(PolaBRV)) throw std::logic_error("the record's layout is not its line's");
        auto miejsce = [&](std::string RekordBRV::*m) { return std::size_t(l.find(m) - l.fields.data()); };
        PolaSzczegolne s;
        s.numer = miejsce(&RekordBRV::SDOKUMENT);
        s.akronim = miejsce(&RekordBRV::SKON);
        for (auto m : {&RekordBRV::SDATA_TR, &RekordBRV::SDATA_WYST, &RekordBRV::STERMIN}) s.data[miejsce(m)] = true;
        for (auto m : {&RekordBRV::SK_NAZWA1, &RekordBRV::SK_NAZWA2}) s.nazwa[miejsce(m)] = true;
        return s;
    }();
    return p;
}

}  // namespace

GrupaBRV grupaBRV(const RekordBRV& r, int n) {
    const auto& f = RekordBRV::layout().fields;
    const std::size_t i = poczatekGrupy(n);
    const auto kwota = [&](std::size_t k) -> const host::Decimal& {
        return r.*std::get<host::Decimal RekordBRV::*>(f[k].ptr);
    };
    return {Byte(host::valueInt(f[i].get(r))), kwota(i + 1), kwota(i + 2), kwota(i + 3)};
}

void ustawGrupeBRV(RekordBRV& r, int n, const GrupaBRV& g) {
    const auto& f = RekordBRV::layout().fields;
    const std::size_t i = poczatekGrupy(n);
    f[i].set(r, std::int64_t(g.flaga));
    f[i + 1].set(r, g.stawka);
    f[i + 2].set(r, g.netto);
    f[i + 3].set(r, g.vat);
}

namespace {

// Each field of a line in turn to `f`, as a view of the line or, for a quoted one, of `bufor`
// (which takes the fields without their quotes; made only for a line with a quote, at the line's
// size, so that no view into it moves). False for an unclosed quote.
template <class F>
bool dzielWiersz(std::string_view w, std::string& bufor, F&& f) {
    if (!w.empty() && w.back() == '\r') w.remove_suffix(1);
    const bool cudzyslowy = w.find('"') != std::string_view::npos;
    if (cudzyslowy) bufor.reserve(bufor.size() + w.size());
    std::size_t i = 0;
    for (;;) {
        std::string_view pole;
        if (cudzyslowy && i < w.size() && w[i] == '"') {
            const std::size_t od = bufor.size();
            ++i;
            bool zamkniete = false;
            while (i < w.size()) {
                if (w[i] == '"') {
                    if (i + 1 < w.size() && w[i + 1] == '"') {
                        bufor += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    zamkniete = true;
                    break;
                }
                bufor += w[i++];
            }
            if (!zamkniete) return false;
            // Up to the comma (after a closing quote, what is left there belongs to the field too).
            const std::size_t koniec = std::min(w.find(',', i), w.size());
            bufor.append(w.substr(i, koniec - i));
            i = koniec;
            pole = std::string_view(bufor).substr(od);
        } else {
            std::size_t koniec = i;  // fields are short: a plain loop beats a library search
            while (koniec < w.size() && w[koniec] != ',') ++koniec;
            pole = w.substr(i, koniec - i);
            i = koniec;
        }
        f(pole);
        if (i >= w.size()) break;
        ++i;  // the comma
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> PolaWiersza(std::string_view w) {
    std::string bufor;
    std::vector<std::string> pola;
    pola.reserve(PolaBRV);
    if (!dzielWiersz(w, bufor, [&](std::string_view p) { pola.emplace_back(p); })) return std::nullopt;
    return pola;
}

WynikOdczytu OdczytajWiersz(std::string_view wiersz) {
    WynikOdczytu w;
    std::string bufor;
    std::array<std::string_view, PolaBRV> pola;
    std::size_t ile = 0;
    if (!dzielWiersz(wiersz, bufor, [&](std::string_view p) {
            if (ile < pola.size()) pola[ile] = p;
            ++ile;
        })) {
        w.blad = "niezamknięty cudzysłów";
        return w;
    }
    if (ile != std::size_t(PolaBRV)) {
        w.blad = fmt::format("wiersz ma {} pól zamiast {}", ile, PolaBRV);
        return w;
    }
    const auto& fields = RekordBRV::layout().fields;
    // A NUL byte is no character of any field: a line holding one is refused whole, before any
    // text of it reaches a record (or the message).
    const bool nul = wiersz.find('\0') != std::string_view::npos;
    for (std::size_t i = 0; nul && i < fields.size(); ++i)
        if (pola[i].find('\0') != std::string_view::npos) {
            w.blad = fmt::format("pole BRV:{} zawiera bajt NUL (znak 0)", fields[i].name);
            return w;
        }
    // Nor is any other control character one of a text: the line is refused naming the field, so
    // that no text reaches the register (or a file written from it) holding one. Whether a text
    // holds a byte past ASCII is noted on the way: only such a text needs converting.
    std::array<bool, PolaBRV> ascii{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].type != host::FieldType::String) continue;
        bool a = true;
        for (unsigned char c : pola[i]) {
            if (c < 0x20 || c == 0x7F) {
                w.blad = fmt::format("pole BRV:{} zawiera znak sterujący (kod {})", fields[i].name, int(c));
                return w;
            }
            a = a && c < 0x80;
        }
        ascii[i] = a;
    }
    host::CodepageConverter mazovia(host::Codepage::Mazovia, host::Codepage::Utf8);
    const PolaSzczegolne& szczegolne = polaSzczegolne();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& f = fields[i];
        const std::string_view t = pola[i];
        // The field name is built only for an error, not for every field of every line.
        const auto nazwa = [&] { return "BRV:" + f.name; };
        switch (f.type) {
            case host::FieldType::String: {
                // A cut number would name another document (and the register's duplicate test would
                // find that one), a cut acronym another contractor (two acronyms alike up to the
                // field's width would meet on one card): refused. One Mazovia byte is one
                // character; trailing blanks are no part of either.
                if (const bool numer = i == szczegolne.numer; numer || i == szczegolne.akronim) {
                    const std::size_t dlugosc = t.find_last_not_of(" \t") + 1;  // npos + 1: 0
                    if (dlugosc > std::size_t(f.width)) {
                        w.blad = fmt::format("pole {}: {} \"{}\" ma {} znaków, a pole mieści {}; {} się nie skraca",
                                             nazwa(), numer ? "numer dokumentu" : "akronim kontrahenta",
                                             mazovia.convert(t.substr(0, dlugosc)), dlugosc, f.width,
                                             numer ? "numeru" : "akronimu");
                        w.zaDlugiNumer = numer;
                        return w;
                    }
                }
                // A date longer than its field is no "rr/mm/dd" one: refused as the file gives it,
                // not as the first characters the field holds.
                if (szczegolne.data[i]) {
                    const std::size_t dlugosc = t.find_last_not_of(" \t") + 1;  // npos + 1: 0
                    if (dlugosc > std::size_t(f.width)) {
                        w.blad = fmt::format("pole {}: \"{}\" nie jest datą rr/mm/dd", nazwa(),
                                             mazovia.convert(t.substr(0, dlugosc)));
                        return w;
                    }
                }
                if (szczegolne.nazwa[i]) {
                    const std::size_t dlugosc = t.find_last_not_of(" \t") + 1;  // npos + 1: 0
                    if (dlugosc > std::size_t(f.width)) w.zaDlugieNazwy.push_back({nazwa(), dlugosc, f.width});
                }
                // Held as the field holds texts (cut to its width, trailing blanks dropped); ASCII
                // is its own UTF-8.
                std::string& cel = w.rekord.*std::get<std::string RekordBRV::*>(f.ptr);
                if (ascii[i]) {
                    cel.assign(t.substr(0, f.width > 0 ? host::clippedBytes(t, f.width) : t.size()));
                } else {
                    cel = mazovia.convert(t);
                    if (f.width > 0) cel.resize(host::clippedBytes(cel, f.width));
                }
                break;
            }
            case host::FieldType::Decimal: {
                auto d = liczba(t, f.width, f.scale);
                if (!d) {
                    w.blad = fmt::format("pole {}: \"{}\" nie jest kwotą DECIMAL({},{})", nazwa(),
                                         mazovia.convert(t), f.width, f.scale);
                    return w;
                }
                w.rekord.*std::get<host::Decimal RekordBRV::*>(f.ptr) = *d;
                break;
            }
            default: {
                const bool bajt = f.type == host::FieldType::Byte;
                auto v = calkowita(t, bajt ? 0 : -2147483648LL, bajt ? 255 : 2147483647LL);
                if (!v) {
                    w.blad = fmt::format("pole {}: \"{}\" nie jest liczbą {}", nazwa(), mazovia.convert(t),
                                         bajt ? "0-255" : "całkowitą");
                    return w;
                }
                std::visit(
                    [&](auto p) {
                        using M = std::remove_cvref_t<decltype(w.rekord.*p)>;
                        if constexpr (std::is_integral_v<M> || std::is_floating_point_v<M>)
                            w.rekord.*p = static_cast<M>(*v);
                    },
                    f.ptr);
                break;
            }
        }
    }
    return w;
}

namespace {
// A text as one line of the file: a line break (CR LF, CR or LF) and any other control character
// become one blank, as the reader refuses them; `zmieniony` is set when one did.
std::string jednaLinia(std::string t, bool& zmieniony) {
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c >= 0x20 && c != 0x7F) {
            out += t[i];
            continue;
        }
        zmieniony = true;
        if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        out += ' ';
    }
    return out;
}

// A text field as the line holds it: quoted when it holds a comma or a quote (a quote doubled).
void dopiszTekst(std::string& out, std::string_view t) {
    if (t.find_first_of(",\"") == std::string_view::npos) {
        out += t;
        return;
    }
    out += '"';
    for (char c : t) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}
// Zero at each scale as a decimal field writes it: most of a record's amounts are zero.
const std::array<std::string, 10>& zera() {
    static const std::array<std::string, 10> z = [] {
        std::array<std::string, 10> t;
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = host::Decimal::raw(0, int(i)).toString();
        return t;
    }();
    return z;
}
// Whether every byte of `t` is a printable ASCII character: the text is then its own Mazovia
// bytes, with nothing to convert, lose or break.
bool samAscii(std::string_view t) {
    for (unsigned char c : t)
        if (c < 0x20 || c >= 0x7F) return false;
    return true;
}
}  // namespace

std::string ZapiszWiersz(const RekordBRV& r, bool* utracone, bool* zlamane) {
    bool strata = false, linie = false;
    std::string out;
    out.reserve(1024);
    // Made for the first text that needs it: most records hold printable ASCII only.
    std::optional<host::CodepageConverter> mazovia;
    const auto& fields = RekordBRV::layout().fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        const auto& f = fields[i];
        if (const auto* tekst = std::get_if<std::string RekordBRV::*>(&f.ptr)) {
            std::string_view t = r.**tekst;
            if (f.width > 0) t = t.substr(0, host::clippedBytes(t, f.width));
            if (samAscii(t)) {
                dopiszTekst(out, t);
                continue;
            }
            if (!mazovia) mazovia.emplace(host::Codepage::Utf8, host::Codepage::Mazovia);
            bool l = false;
            dopiszTekst(out, mazovia->convert(jednaLinia(std::string(t), linie), &l));
            strata = strata || l;
        } else if (const auto* kwota = std::get_if<host::Decimal RekordBRV::*>(&f.ptr)) {
            const host::Decimal& d = r.**kwota;
            if (d.isZero() && f.scale >= 0 && f.scale < int(zera().size())) out += zera()[std::size_t(f.scale)];
            else out += d.scale() == f.scale ? d.toString() : d.rescale(f.scale).toString();
        } else {
            char b[24];
            const auto [koniec, ec] = std::to_chars(b, b + sizeof b, host::valueInt(f.get(r)));
            out.append(b, koniec);
        }
    }
    if (utracone) *utracone = strata;
    if (zlamane) *zlamane = linie;
    return out;
}

std::string NipRekorduBRV(std::string_view prefiks, std::string_view nip, std::string_view nipE) {
    const std::string p = host::CLIP(prefiks), n = host::CLIP(nip), e = host::CLIP(nipE);
    const auto zPrefiksem = [&](const std::string& t) { return host::UPPER(t.substr(0, p.size())) == host::UPPER(p); };
    if (p.empty() || (!n.empty() && zPrefiksem(n))) return n;
    const std::string bez = e.empty() ? n : e;
    if (bez.empty()) return {};
    return zPrefiksem(bez) ? bez : p + bez;
}

std::string PierwszaLiniaNazwy(const std::string& pole14, const std::string& pole15, std::string& reszta) {
    const std::string n1 = host::CLIP(pole14);
    reszta = pole15;
    if (host::charLength(n1) != SzerokoscNazwyBRV || pole15.empty()) return n1;
    if (pole15.front() == ' ') {
        reszta.erase(0, 1);
        return n1;
    }
    // The rest of field 14's last word onto the first line, where the card's line holds it; else
    // that word whole to the next line (a first line of one word stays as it is).
    const std::size_t spacja = pole15.find(' ');
    const std::string dalszy = pole15.substr(0, spacja);
    if (host::charLength(n1) + host::charLength(dalszy) <= SzerokoscNazwyKarty) {
        reszta = spacja == std::string::npos ? std::string() : pole15.substr(spacja + 1);
        return n1 + dalszy;
    }
    const std::size_t koniec = n1.rfind(' ');
    if (koniec == std::string::npos) return n1;
    reszta = n1.substr(koniec + 1) + pole15;
    return host::CLIP(n1.substr(0, koniec));
}

void PolaNazwyBRV(const std::string& linia1, const std::string& dalej, std::string& pole14, std::string& pole15) {
    const std::string n1 = host::CLIP(linia1);
    if (host::charLength(n1) < SzerokoscNazwyBRV) {
        pole14 = n1;
        pole15 = dalej;
        return;
    }
    // A first line of the field's width or longer: field 15 goes on with its characters past 40,
    // then a blank before the next lines (a blank first when the line ends at 40).
    const std::size_t ciecie = host::clippedBytes(n1, int(SzerokoscNazwyBRV));
    pole14 = n1.substr(0, ciecie);
    pole15 = n1.substr(ciecie);
    if (!dalej.empty()) pole15 += " " + dalej;
}

namespace {
// The kinds each value of field 10 gives a purchase, an internal sale and a sales invoice;
// the writer takes the first row that gives its line's kind back.
struct KodRodzaju {
    Byte kod;
    Long zakup, wewnetrzna, sprzedaz;
};
constexpr KodRodzaju KodyRodzajow[] = {
    {1, 1, 1, -1}, {2, 2, 2, -1}, {3, 3, 3, -1}, {4, 4, 5, 5}, {5, 3, 6, -1}, {6, 4, 6, -1}, {7, -1, 7, -1},
    {8, -1, 8, -1}, {12, 2, 2, 2}, {13, 3, 3, 3}, {14, 4, 4, 4}, {15, 5, 5, 5}, {16, 6, 6, 6}, {17, 7, 7, 7},
    {18, 8, 8, 8},
};
Long rodzajStrony(const KodRodzaju& k, StronaBRV s) {
    return s == StronaBRV::Zakup ? k.zakup : s == StronaBRV::SprzedazWewnetrzna ? k.wewnetrzna : k.sprzedaz;
}
}  // namespace

Long RodzajZakupuBRV(StronaBRV strona, Byte lzakup) {
    for (const KodRodzaju& k : KodyRodzajow)
        if (k.kod == lzakup) return rodzajStrony(k, strona);
    // Another value: the default, but an internal sale keeps it as it stands.
    return strona == StronaBRV::SprzedazWewnetrzna ? Long(lzakup) : -1;
}

Byte LZakupRodzaju(StronaBRV strona, Long rodzaj) {
    for (const KodRodzaju& k : KodyRodzajow)
        if (rodzajStrony(k, strona) == rodzaj) return k.kod;
    // The default kind is a field of 0 on every side but an internal sale's (its 1 is in the table).
    return 0;
}

bool TenSamDokumentBRV(const RekordBRV& d, const RekordBRV& n) {
    constexpr Byte transakcja = Byte(~BityLiniiBRV);
    return d.LID != 0 && n.LID == d.LID && n.LTYP == d.LTYP && n.LKOREKTA == d.LKOREKTA && n.LFIN == d.LFIN &&
           n.LEXPORT == d.LEXPORT && (n.LODLICZENIA & transakcja) == (d.LODLICZENIA & transakcja) &&
           n.SGRUPA == d.SGRUPA && n.SDOKUMENT == d.SDOKUMENT && n.SKON == d.SKON && n.SDATA_TR == d.SDATA_TR &&
           n.SDATA_WYST == d.SDATA_WYST && n.NBRUTTO == d.NBRUTTO;
}

std::optional<Long> DataBRV(std::string_view t) {
    if (t.size() != 8 || t[2] != '/' || t[5] != '/') return std::nullopt;
    const std::string_view yy = t.substr(0, 2), mm = t.substr(3, 2), dd = t.substr(6, 2);
    if (!sameCyfry(yy) || !sameCyfry(mm) || !sameCyfry(dd)) return std::nullopt;
    const auto dwie = [](std::string_view c) { return (c[0] - '0') * 10 + (c[1] - '0'); };
    const int y = dwie(yy), m = dwie(mm), d = dwie(dd);
    const int rok = y < 80 ? 2000 + y : 1900 + y;
    if (m < 1 || m > 12 || d < 1 || d > host::daysInMonth(rok, m)) return std::nullopt;
    return host::DATE(m, d, rok);
}

std::string TekstDatyBRV(Long dzien) {
    if (dzien <= 0) return {};
    const host::YearMonthDay d = host::calendarDate(dzien);
    return fmt::format("{:02}/{:02}/{:02}", d.year % 100, d.month, d.day);
}

}  // namespace vatregister
