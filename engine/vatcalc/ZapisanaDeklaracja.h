#pragma once
// A stored declaration is checked before a form shows it and before a file is written of it: its
// period must be one its forms take (the ranges of the period arguments and spins) and every stored
// amount of its items, and of its VAT-ZD rate rows, a number its column holds. A header or an item written past the forms would
// otherwise open as a period that does not exist or as 0, be recomputed to nothing and saved over,
// or go into the file; it is refused with a text that names the declaration and what is wrong.
// The forms (VAT-7 family, summaries, VAT-ZD) and the XML export share these checks, so that what
// one refuses the others refuse too.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/vatcalc/OkresArgumentu.h"
#include "engine/vatlist/Dispatcher.h"
#include "host/db/row_reader.h"
#include "host/db/row_version.h"
#include "host/db/schema/declarations.h"
#include "host/rt/layout.h"
#include "host/svc/messages.h"

namespace vatcalc::zapisana {

// The declaration as the texts name it: its kind and its id.
inline std::string nazwaDeklaracji(const PodNag& n) {
    namespace typ = vatlist::typ;
    const char* rodzaj = "";
    switch (n.GIDTyp) {
    case typ::VAT7: rodzaj = "VAT-7 "; break;
    case typ::VAT7K: rodzaj = "VAT-7K "; break;
    case typ::VAT7D: rodzaj = "VAT-7D "; break;
    case typ::VATUE: case typ::VATUEA: case typ::VATUEB: rodzaj = "VAT-UE "; break;
    case typ::VATUEK: rodzaj = "VAT-UEK "; break;
    case typ::VAT27: rodzaj = "VAT-27 "; break;
    case typ::VAT27K: rodzaj = "VAT-27K "; break;
    case typ::VATZD: rodzaj = "VAT-ZD "; break;
    default: break;
    }
    return fmt::format("Deklaracja {}o numerze {}", rodzaj, n.GIDNumer);
}

// Whether PON_Miesiac holds a quarter: VAT-7K and VAT-7D, and the quarterly tax kinds of the
// summaries (VAT-UE 11, VAT-UEK 14, VAT-27 24 and its correction 25).
inline bool kwartalna(const PodNag& n) {
    namespace typ = vatlist::typ;
    switch (n.GIDTyp) {
    case typ::VAT7K: case typ::VAT7D: return true;
    case typ::VATUE: case typ::VATUEA: case typ::VATUEB: case typ::VATUEK: case typ::VAT27: case typ::VAT27K:
        return n.TypPodatku == 11 || n.TypPodatku == 14 || n.TypPodatku == 24 || n.TypPodatku == 25;
    default: return false;
    }
}

// The refusal of a stored period outside the forms' ranges; empty when the period is one (or the
// declaration is of a kind these forms do not open). A VAT-ZD takes the month range whatever its
// quarter mark: a quarter 1 to 4 is within it.
inline std::string bladOkresu(const PodNag& n) {
    namespace typ = vatlist::typ;
    switch (n.GIDTyp) {
    case typ::VAT7: case typ::VAT7K: case typ::VAT7D: case typ::VATUE: case typ::VATUEA: case typ::VATUEB:
    case typ::VATUEK: case typ::VAT27: case typ::VAT27K: case typ::VATZD: break;
    default: return {};
    }
    const bool kwartal = kwartalna(n);
    const long ostatni = kwartal ? okres::OstatniKwartal : okres::OstatniMiesiac;
    if (n.Rok >= okres::PierwszyRok && n.Rok <= okres::OstatniRok && n.Miesiac >= 1 && n.Miesiac <= ostatni) return {};
    const char* czym = kwartal ? "kwartał" : "miesiąc";
    return fmt::format("{}: zapisany okres ({} {}, rok {}) nie istnieje: {} 1..{}, rok {}..{}.", nazwaDeklaracji(n),
                       czym, n.Miesiac, n.Rok, czym, ostatni, okres::PierwszyRok, okres::OstatniRok);
}

namespace detail {

// What is wrong with one stored amount cell (columns `typ`, the SQLite type name, and `wartosc`)
// of a DECIMAL(precision, scale) column, as its readers would take it; empty when it is an amount
// the column holds.
inline std::string bladWartosci(const host::db::RowView& r, int typ, int wartosc, const host::FieldSpec& pole,
                                std::string_view kolumna) {
    const std::string_view rodzaj = r.text(typ);
    if (rodzaj == "null") return {};
    bool liczba = true, miesci = true;
    if (rodzaj == "text") {
        const auto v = Decimal::parse(r.text(wartosc));
        liczba = v.has_value();
        miesci = liczba && v->fits(pole.width, pole.scale);
    } else if (rodzaj == "integer" || rodzaj == "real") {
        // A magnitude past the exact range is read as an overflow, never as an amount.
        try {
            miesci = r.decimal(wartosc, pole.scale).fits(pole.width, pole.scale);
        } catch (const std::overflow_error&) {
            miesci = false;
        }
    } else {
        liczba = false;
    }
    if (!liczba) return fmt::format("wartość \"{}\" ({}) nie jest liczbą", host::clipText(r.text(wartosc), 40), kolumna);
    if (miesci) return {};
    return host::outsideDecimalText(r.text(wartosc), kolumna, pole);
}

// "Deklaracja ... , pozycja LP (poz. P formularza) "NAME": WHAT." The box of the paper form is named
// where it is another number than the item.
inline std::string bladPozycji(const PodNag& n, std::int64_t lp, std::int64_t pole, std::string_view nazwa,
                               const std::string& co) {
    const std::string gdzie = pole > 0 && pole != lp ? fmt::format(" (poz. {} formularza)", pole) : std::string();
    return fmt::format("{}, pozycja {}{} \"{}\": {}.", nazwaDeklaracji(n), lp, gdzie, host::clipText(nazwa, 80), co);
}

// A bound a little below the largest value a column holds: the check in code decides.
inline double granica(const host::FieldSpec& p) {
    double g = 1;
    for (int i = 0; i < p.width - p.scale; ++i) g *= 10;
    return g - 1;
}

}  // namespace detail

// The refusal of the first item of the declaration whose stored amount (POE_KwotaL) or divisor
// (POE_KwotaM) is no number, or one its column cannot hold; empty when every item is readable.
// One query over the declaration's key range that hands over only such rows.
inline std::string bladKwot(const PodNag& n) {
    const auto& uklad = PodElem::table().layout;
    const host::FieldSpec& kwota = *uklad.find(&PodElem::KwotaL);
    const host::FieldSpec& dzielnik = *uklad.find(&PodElem::KwotaM);
    using detail::granica;
    static const std::string sql =
        "SELECT POE_GIDLp, POE_Nazwa, typeof(POE_KwotaL), POE_KwotaL, typeof(POE_KwotaM), POE_KwotaM, POE_Pozycja "
        "FROM HYK.PodElem "
        "WHERE POE_GIDTyp = ? AND POE_GIDFirma = ? AND POE_GIDNumer = ? AND ("
        "typeof(POE_KwotaL) NOT IN ('integer', 'real', 'null') OR abs(POE_KwotaL) >= ? OR "
        "typeof(POE_KwotaM) NOT IN ('integer', 'real', 'null') OR abs(POE_KwotaM) >= ?) ORDER BY POE_GIDLp";
    std::string blad;
    (void)host::db::readRows(sql,
                             {host::Value(std::int64_t{n.GIDTyp}), host::Value(std::int64_t{n.GIDFirma}),
                              host::Value(std::int64_t{n.GIDNumer}), host::Value(granica(kwota)),
                              host::Value(granica(dzielnik))},
                             [&](const host::db::RowView& r) {
                                 if (!blad.empty()) return;
                                 const auto& t = PodElem::table();
                                 std::string co = detail::bladWartosci(r, 2, 3, kwota, t.column(kwota.name));
                                 if (co.empty()) co = detail::bladWartosci(r, 4, 5, dzielnik, t.column(dzielnik.name));
                                 if (co.empty()) return;
                                 blad = detail::bladPozycji(n, r.integer(0), r.integer(6), r.text(1), co);
                             });
    return blad;
}

// The refusal of an item about to be written whose amount (KwotaL) or divisor (KwotaM) its column
// cannot hold, in the words the stored check uses; empty when both fit. A save refuses such an
// item rather than store what no form could open again.
inline std::string bladZapisu(const PodNag& n, const PodElem& e) {
    const auto& uklad = PodElem::table().layout;
    const std::pair<const host::FieldSpec*, const Decimal*> kwoty[] = {
        {uklad.find(&PodElem::KwotaL), &e.KwotaL}, {uklad.find(&PodElem::KwotaM), &e.KwotaM}};
    for (const auto& [pole, wartosc] : kwoty)
        if (!wartosc->fits(pole->width, pole->scale))
            return detail::bladPozycji(n, e.GIDLp, e.Pozycja, e.Nazwa,
                                       host::outsideDecimalText(wartosc->toString(), PodElem::table().column(pole->name), *pole));
    return {};
}

// For a save about to write item `e` of declaration `n`: true when it may; otherwise the refusal is
// shown (2861) and the caller rolls its whole save back.
inline bool doZapisu(const PodNag& n, const PodElem& e) {
    const std::string b = bladZapisu(n, e);
    if (b.empty()) return true;
    host::HYKERR(2861, b, "Deklaracja nie zostanie zapisana.");
    return false;
}

namespace detail {

// The values a whole-number field holds, by its type.
inline std::pair<std::int64_t, std::int64_t> zakresCalkowitej(host::FieldType t) {
    switch (t) {
    case host::FieldType::Byte: return {0, std::numeric_limits<std::uint8_t>::max()};
    case host::FieldType::Short: return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
    case host::FieldType::Long: return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    default: return {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    }
}

// What is wrong with one stored whole-number cell of the header, as bladWartosci tells it of an
// amount: no number, a fraction, or outside [najmniejsza, najwieksza].
inline std::string bladLiczbyCalkowitej(const host::db::RowView& r, int typ, int wartosc, std::string_view kolumna,
                                        std::int64_t najmniejsza, std::int64_t najwieksza) {
    const std::string_view rodzaj = r.text(typ);
    if (rodzaj == "null") return {};
    const std::string tekst(r.text(wartosc));
    const auto pozaZakresem = [&] {
        return fmt::format("wartość {} ({}) nie mieści się w typie kolumny: liczba całkowita od {} do {}", tekst,
                           kolumna, najmniejsza, najwieksza);
    };
    const bool liczbowa = rodzaj == "integer" || rodzaj == "real";
    const std::optional<Decimal> liczba = liczbowa || rodzaj == "text" ? Decimal::parse(tekst) : std::nullopt;
    if (!liczba) {
        // A number past the exact range (stored as one, or as its text) is out of any range.
        char* koniec = nullptr;
        const char* poczatek = tekst.c_str();
        (void)std::strtod(poczatek, &koniec);
        const bool tekstLiczby = rodzaj == "text" && koniec != poczatek && *koniec == '\0';
        if (liczbowa || tekstLiczby) return pozaZakresem();
        return fmt::format("wartość \"{}\" ({}) nie jest liczbą", host::clipText(tekst, 40), kolumna);
    }
    if (*liczba != liczba->truncateWhole()) return fmt::format("wartość {} ({}) nie jest liczbą całkowitą", tekst, kolumna);
    if (liczba->fitsInt64() && liczba->toInt64() >= najmniejsza && liczba->toInt64() <= najwieksza) return {};
    return pozaZakresem();
}

// A stored sales-structure ratio is a percentage: what its entry takes, 0 to 100.
inline std::string bladWskaznika(const host::db::RowView& r, int typ, int wartosc, std::string_view kolumna) {
    if (r.text(typ) == "null") return {};
    const Decimal w = r.decimal(wartosc, 2);
    if (w >= Decimal(0) && w <= Decimal(100)) return {};
    return fmt::format("wartość {} ({}) nie mieści się w zakresie wskaźnika struktury sprzedaży: od 0 do 100",
                       r.text(wartosc), kolumna);
}

}  // namespace detail

// The VAT returns, whose forms edit the sales-structure ratio.
inline bool rodzinaVat7(const PodNag& n) {
    namespace typ = vatlist::typ;
    return n.GIDTyp == typ::VAT7 || n.GIDTyp == typ::VAT7K || n.GIDTyp == typ::VAT7D;
}

// The refusal of the first number column of the header (its change counter among them) that holds
// no number, or one its field cannot hold (on a VAT return, a sales-structure ratio outside 0-100);
// empty when every one is readable. A header written past the forms (1e300 in a date, text in the
// counter, a ratio of 150) would otherwise be read as another value or make the declaration one no
// save can write, or be saved again as it stands.
inline std::string bladNaglowka(const PodNag& n) {
    struct Kolumna {
        std::string nazwa;
        const host::FieldSpec* pole;  // null: the change counter
    };
    static const std::vector<Kolumna> kolumny = [] {
        std::vector<Kolumna> k;
        for (const auto& c : PodNag::table().columns)
            if (c.spec.type != host::FieldType::String) k.push_back({c.column, &c.spec});
        if (const std::string& licznik = host::db::rowVersionColumn(PodNag::table()); !licznik.empty())
            k.push_back({licznik, nullptr});
        return k;
    }();
    static const std::string sql = [] {
        std::string s;
        for (const auto& k : kolumny) s += (s.empty() ? "" : ", ") + fmt::format("typeof(\"{0}\"), \"{0}\"", k.nazwa);
        return "SELECT " + s + " FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDFirma = ? AND PON_GIDNumer = ?";
    }();
    std::string blad;
    (void)host::db::readRows(sql,
                             {host::Value(std::int64_t{n.GIDTyp}), host::Value(std::int64_t{n.GIDFirma}),
                              host::Value(std::int64_t{n.GIDNumer})},
                             [&](const host::db::RowView& r) {
                                 for (std::size_t i = 0; i < kolumny.size() && blad.empty(); ++i) {
                                     const int typ = int(2 * i), wartosc = typ + 1;
                                     const auto& k = kolumny[i];
                                     std::string co;
                                     if (!k.pole) {
                                         // A count every save moves by one.
                                         co = detail::bladLiczbyCalkowitej(r, typ, wartosc, k.nazwa, 0,
                                                                           std::numeric_limits<std::int64_t>::max() - 1);
                                     } else if (k.pole->type == host::FieldType::Decimal) {
                                         co = detail::bladWartosci(r, typ, wartosc, *k.pole, k.nazwa);
                                         if (co.empty() && k.pole->name == "StrukturaSprzedazy" && rodzinaVat7(n))
                                             co = detail::bladWskaznika(r, typ, wartosc, k.nazwa);
                                     } else if (k.pole->type != host::FieldType::Real) {
                                         const auto [od, do_] = detail::zakresCalkowitej(k.pole->type);
                                         co = detail::bladLiczbyCalkowitej(r, typ, wartosc, k.nazwa, od, do_);
                                     }
                                     if (!co.empty()) blad = fmt::format("{}: {}.", nazwaDeklaracji(n), co);
                                 }
                             });
    return blad;
}

// The refusal of the first VAT-ZD rate row whose net amount or tax (PEV_Netto, PEV_Vat) is no
// number, or one its column cannot hold: of the notification itself, or of the VAT-ZD notifications
// and annexes filed with a declaration; empty when every row is readable. Such a row would be summed
// into nothing, and the declaration filed as reporting a VAT-ZD without its invoices.
inline std::string bladStawekVatZD(const PodNag& n) {
    const auto& uklad = PodElemDokVat::table().layout;
    const host::FieldSpec& netto = *uklad.find(&PodElemDokVat::Netto);
    const host::FieldSpec& vat = *uklad.find(&PodElemDokVat::Vat);
    static const std::string sql =
        "SELECT PEV_PONNumer, PEV_PEDLp, PEV_Lp, typeof(PEV_Netto), PEV_Netto, typeof(PEV_Vat), PEV_Vat "
        "FROM HYK.PodElemDokVat WHERE PEV_PONNumer IN (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = ? AND "
        "(PON_GIDNumer = ? OR PON_Glowna = ?)) AND ("
        "typeof(PEV_Netto) NOT IN ('integer', 'real', 'null') OR abs(PEV_Netto) >= ? OR "
        "typeof(PEV_Vat) NOT IN ('integer', 'real', 'null') OR abs(PEV_Vat) >= ?) ORDER BY PEV_PONNumer, PEV_PEDLp, PEV_Lp";
    std::string blad;
    (void)host::db::readRows(sql,
                             {host::Value(std::int64_t{vatlist::typ::VATZD}), host::Value(std::int64_t{n.GIDNumer}),
                              host::Value(std::int64_t{n.GIDNumer}), host::Value(detail::granica(netto)),
                              host::Value(detail::granica(vat))},
                             [&](const host::db::RowView& r) {
                                 if (!blad.empty()) return;
                                 const auto& t = PodElemDokVat::table();
                                 std::string co = detail::bladWartosci(r, 3, 4, netto, t.column(netto.name));
                                 if (co.empty()) co = detail::bladWartosci(r, 5, 6, vat, t.column(vat.name));
                                 if (co.empty()) return;
                                 blad = fmt::format("{}, VAT-ZD {}, pozycja {}, wiersz stawki {}: {}.", nazwaDeklaracji(n),
                                                    r.integer(0), r.integer(1), r.integer(2), co);
                             });
    return blad;
}

// The first refusal of the checks; empty when the declaration may be shown and written.
inline std::string blad(const PodNag& n) {
    std::string b = bladNaglowka(n);
    if (b.empty()) b = bladOkresu(n);
    if (b.empty()) b = bladKwot(n);
    return b.empty() ? bladStawekVatZD(n) : b;
}

// For a form about to show the stored declaration `n`: true when it may; otherwise the refusal is
// shown (2861) and nothing of the declaration is read, recomputed or saved.
inline bool doOtwarcia(const PodNag& n) {
    const std::string b = blad(n);
    if (b.empty()) return true;
    host::HYKERR(2861, b, "Deklaracja nie zostanie otwarta.");
    return false;
}

}  // namespace vatcalc::zapisana
