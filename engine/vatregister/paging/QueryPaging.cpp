#include "engine/vatregister/paging/QueryPaging.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "host/db/change_stamp.h"
#include "host/db/sql.h"
#include "host/rt/text.h"
#include "host/svc/message_box.h"
#include "host/svc/messages.h"
#include "host/ui/clipboard.h"

namespace vatregister::paging {

namespace {

std::string bezKoncowych(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

bool pusty(const std::vector<host::Value>& v) {
    if (v.empty() || std::holds_alternative<std::monostate>(v.front())) return true;
    return false;
}

const Warunek& bezWarunku() {
    static const Warunek w;
    return w;
}

void dolacz(Warunek& out, const Warunek& w) {
    if (w.empty()) return;
    out.sql += out.sql.empty() ? "(" : " and (";
    out.sql += w.sql + ")";
    out.params.insert(out.params.end(), w.params.begin(), w.params.end());
}

std::string odwroc(std::string op) {
    for (char& c : op) c = c == '<' ? '>' : c == '>' ? '<' : c;
    return op;
}

bool rowneBezWielkosci(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The alias of key column `i` in generated queries: named after its column (a qualified name
// without the qualifier's dot, which no alias may hold), or by its place alone when it is an
// expression.
std::string aliasKlucza(std::size_t i, const std::string& nazwa) {
    const bool kolumna = std::all_of(nazwa.begin(), nazwa.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    });
    std::string alias = fmt::format("PK{}_{}", i + 1, kolumna ? nazwa : std::string());
    std::replace(alias.begin(), alias.end(), '.', '_');
    return alias;
}

std::string literal(const host::Value& v, Byte typ) {
    if (typ == TypTekst) return host::VTQUOTE(host::valueText(v), 1, 0, 1);
    return host::valueText(v);
}

}  // namespace

Warunek Komponuj(std::string_view select, std::string_view from, std::string_view groupBy, std::string_view orderBy,
                 const Warunek& f1, const Warunek& f2, const Warunek& f3, long top) {
    Warunek out;
    const std::string s = bezKoncowych(select), f = bezKoncowych(from);
    if (s.empty() || f.empty()) {
        host::HYKERR(1002, s.empty() ? "Brak sekcji SELECT zapytania" : "Brak sekcji FROM zapytania");
        return out;
    }
    Warunek where;
    dolacz(where, f1);
    dolacz(where, f2);
    dolacz(where, f3);
    out.sql = "select " + (top > 0 ? fmt::format("top {} ", top) : std::string()) + s + " from " + f;
    if (!where.empty()) out.sql += " where " + where.sql;
    if (!bezKoncowych(groupBy).empty()) out.sql += " group by " + bezKoncowych(groupBy);
    if (!bezKoncowych(orderBy).empty()) out.sql += " order by " + bezKoncowych(orderBy);
    out.params = std::move(where.params);
    return out;
}

namespace {

// The name a select item gives its column: its last word when that follows a blank and is a name,
// else the item itself (a bare column).
std::string aliasElementu(const std::string& e) {
    const auto b = e.find_last_of(' ');
    const std::string ostatnie = b == std::string::npos ? e : e.substr(b + 1);
    const bool nazwa = !ostatnie.empty() && std::all_of(ostatnie.begin(), ostatnie.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    return nazwa ? ostatnie : e;
}

bool kluczStrony(const std::string& alias) {
    if (alias.size() < 4 || (std::toupper(static_cast<unsigned char>(alias[0])) != 'P')) return false;
    const char k = char(std::toupper(static_cast<unsigned char>(alias[1])));
    if (k != 'K' && k != 'S') return false;
    std::size_t i = 2;
    while (i < alias.size() && std::isdigit(static_cast<unsigned char>(alias[i]))) ++i;
    return i > 2 && i < alias.size() && alias[i] == '_';
}

bool agregat(const std::string& e) {
    std::string m;
    for (char c : e)
        if (c != ' ') m += char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* f : {"sum(", "max(", "min(", "count(", "avg(", "total("})
        for (std::size_t at = m.find(f); at != std::string::npos; at = m.find(f, at + 1))
            if (at == 0 || !(std::isalnum(static_cast<unsigned char>(m[at - 1])) || m[at - 1] == '_')) return true;
    return false;
}

}  // namespace

Warunek KomponujStrone(std::string_view select, const ZrodloStrony& zrodlo, std::string_view groupBy,
                       std::string_view orderBy, const Warunek& f1, const Warunek& f2, const Warunek& f3, long top) {
    if (zrodlo.wiersze.empty()) return Komponuj(select, zrodlo.from.sql, groupBy, orderBy, f1, f2, f3, top);
    std::string pierwszy = zrodlo.niesione, drugi;
    int n = 0;
    for (const std::string& e : ElementyListy(select)) {
        if (e.empty()) continue;
        const std::string alias = aliasElementu(e);
        std::string wynik;
        if (kluczStrony(alias)) {
            pierwszy += (pierwszy.empty() ? "" : ", ") + e;
            wynik = alias;
        } else if (agregat(e)) {
            // An aggregate is the first step's, under a name of its own; the second gives it its name.
            const std::string a = fmt::format("RVA{}_", ++n);
            const std::string wyrazenie = alias == e ? e : e.substr(0, e.size() - alias.size());
            pierwszy += (pierwszy.empty() ? "" : ", ") + wyrazenie + " " + a;
            wynik = a + (alias == e ? std::string() : " " + alias);
        } else {
            wynik = e;
        }
        drugi += (drugi.empty() ? "" : ", ") + wynik;
    }
    Warunek out = Komponuj(pierwszy, zrodlo.from.sql, groupBy, orderBy, f1, f2, f3, top);
    if (out.empty()) return out;
    std::string from = zrodlo.wiersze;
    const auto at = from.find("{strona}");
    if (at == std::string::npos) return Komponuj(select, zrodlo.from.sql, groupBy, orderBy, f1, f2, f3, top);
    from.replace(at, 8, "(" + out.sql + ")");
    out.sql = "select " + drugi + " from " + from;
    return out;
}

Warunek WarunekZakresu(const std::vector<QTPOLAZAPYTANIA>& sortowanie, bool wyliczane, int tryb,
                       const std::vector<host::Value>& od, const std::vector<host::Value>& do_, bool lit) {
    const char* op2 = ">=";
    const char* op1 = ">=";
    bool zOd = true;
    switch (tryb) {
        case 1: op2 = "<="; op1 = "<="; break;
        case 5: zOd = false; break;
        case 6: case 11: break;
        case 10: op1 = ">"; break;
        case 12: op2 = "<="; op1 = "<"; zOd = false; break;
        case 13: op2 = "<="; op1 = "<="; zOd = false; break;
        default: return {"1=1", {}};
    }
    const std::vector<host::Value>& granica = zOd ? od : do_;
    Warunek w;
    if (pusty(granica) || sortowanie.empty()) return {"1=1", {}};
    const std::size_t n = std::min(sortowanie.size(), granica.size());
    auto wartosc = [&](std::size_t k) {
        if (lit) return literal(granica[k], sortowanie[k].TypPola);
        w.params.push_back(granica[k]);
        return std::string("?");
    };
    for (std::size_t k = 0; k < n; ++k) {
        const QTPOLAZAPYTANIA& p = sortowanie[k];
        const std::string& F = wyliczane ? p.Alias : p.Nazwa;
        const bool desc = p.Malejaco != 0;
        if (k + 1 < n) {
            std::string o2 = desc ? odwroc(op2) : op2;
            w.sql += "( " + F + " " + o2 + " " + wartosc(k) + " and ( " + F + " <> " + wartosc(k) + " or ( " + F +
                     " = " + wartosc(k) + " and ";
        } else {
            std::string o1 = desc ? odwroc(op1) : op1;
            w.sql += "( " + F + " " + o1 + " " + wartosc(k) + " )";
        }
    }
    for (std::size_t k = 0; k + 1 < n; ++k) w.sql += " ) ) )";
    return w;
}

Warunek WarunekStrony(const std::vector<QTPOLAZAPYTANIA>& sortowanie, bool wyliczane, int typ,
                      const std::vector<host::Value>& od, const std::vector<host::Value>& do_, bool* lewyDomkniety,
                      bool lit) {
    int dolny = 0, gorny = 0;
    bool lewy = false;
    switch (typ) {
        case 14: dolny = 11; gorny = 12; lewy = true; break;
        case 15: dolny = 11; gorny = 13; lewy = true; break;
        case 16: dolny = 10; gorny = 12; break;
        case 17: dolny = 10; gorny = 13; break;
        default:
            if (lewyDomkniety) *lewyDomkniety = false;
            return WarunekZakresu(sortowanie, wyliczane, typ, od, do_, lit);
    }
    if (lewyDomkniety) *lewyDomkniety = lewy;
    Warunek a = WarunekZakresu(sortowanie, wyliczane, dolny, od, do_, lit);
    Warunek b = WarunekZakresu(sortowanie, wyliczane, gorny, od, do_, lit);
    Warunek w;
    w.sql = a.sql + " and " + b.sql;
    w.params = std::move(a.params);
    w.params.insert(w.params.end(), b.params.begin(), b.params.end());
    return w;
}

Warunek WarunekGranicy(const std::vector<QTPOLAZAPYTANIA>& sortowanie, bool wyliczane, const Granica& g) {
    if (g.typ == 0) return {};
    if (g.typ >= 14 && g.typ <= 17) return WarunekStrony(sortowanie, wyliczane, g.typ, g.od, g.do_, nullptr);
    return WarunekZakresu(sortowanie, wyliczane, g.typ, g.od, g.do_);
}

ListyPol QueryPagingBase::BudujListyPol() {
    ListyPol l;
    qSortowanie.clear();
    SortowaniePoWyliczanych = 0;
    for (const auto& p : info_->qPolaSortujace) {
        QTPOLAZAPYTANIA k = p;
        k.Alias = k.Nazwa;
        k.Unikalne = 0;
        if (!k.Wyrazenie.empty()) SortowaniePoWyliczanych = 1;
        qSortowanie.push_back(std::move(k));
    }
    for (std::size_t i = 0; i < info_->qUnikalne.size(); ++i) {
        QTPOLAZAPYTANIA& k = info_->qUnikalne[i];
        if (k.PosPolaWKolejce == 0) continue;
        k.Alias = aliasKlucza(i, k.Nazwa);
        QTPOLAZAPYTANIA c = k;
        c.Unikalne = 1;
        qSortowanie.push_back(std::move(c));
    }
    const bool wyl = SortowaniePoWyliczanych != 0;
    bool first = true;
    for (const auto& k : qSortowanie) {
        const std::string sep = first ? "" : ",";
        if (k.Wyrazenie.empty() || k.Unikalne) {
            l.select += sep + " " + (wyl ? k.Alias : k.Nazwa);
            l.selectWyliczanych += sep + " " + k.Nazwa;
        } else {
            l.select += sep + " " + k.Alias;
            l.selectWyliczanych += sep + " " + (k.WyrazenieGrupujace ? k.Wyrazenie : "MAX(" + k.Wyrazenie + ")") +
                                   " as " + k.Nazwa;
        }
        if (k.Unikalne) (wyl ? l.selectWyliczanych : l.select) += " as " + k.Alias;
        l.orderBy += sep + " " + k.Alias + (k.Malejaco ? " desc" : "");
        l.orderByOdwrotny += sep + " " + k.Alias + (k.Malejaco ? "" : " desc");
        // A key column is a plain column: the computed find groups by it, one row per key.
        if (k.Wyrazenie.empty() || k.Unikalne) l.groupBy += (l.groupBy.empty() ? "" : ", ") + k.Nazwa;
        first = false;
    }
    for (const auto& d : qDodatkowePola) {
        l.select += wyl ? "," + d.Alias : "," + d.Nazwa + " as " + d.Alias;
        l.selectWyliczanych += ", MAX(" + d.Nazwa + ") " + d.Alias;
    }
    return l;
}

std::string QueryPagingBase::KolumnaWZnajdz(std::string_view kolumna) {
    const bool wyliczane = std::any_of(info_->qPolaSortujace.begin(), info_->qPolaSortujace.end(),
                                       [](const QTPOLAZAPYTANIA& k) { return !k.Wyrazenie.empty(); });
    if (!wyliczane) return std::string(kolumna);
    for (std::size_t i = 0; i < info_->qUnikalne.size(); ++i) {
        const QTPOLAZAPYTANIA& k = info_->qUnikalne[i];
        if (k.PosPolaWKolejce == 0 || !rowneBezWielkosci(k.Nazwa, kolumna)) continue;
        return aliasKlucza(i, k.Nazwa);
    }
    std::string alias = "Kon" + std::string(kolumna);
    std::replace(alias.begin(), alias.end(), '.', '_');
    if (std::none_of(qDodatkowePola.begin(), qDodatkowePola.end(),
                     [&](const QTDODATKOWEPOLA& d) { return rowneBezWielkosci(d.Alias, alias); }))
        qDodatkowePola.push_back({std::string(kolumna), alias});
    return alias;
}

void QueryPagingBase::wyczyscStan() {
    qZaladowaneStrony.clear();
    qZakresy.clear();
    for (auto& d : gAgregatyWyniki) d = Decimal{};
    StronaIDMax = ZakresyIlosc = ZakresyLpBiezaca = ZakresyLpMin = ZakresyLpMax = 0;
    ListaPozycjaKursora = 0;
}

void QueryPagingBase::WyczyscZapytanie() {
    SQLDaneKoncowy_Select.clear();
    SQLDaneKoncowy_From.clear();
    SQLDaneKoncowy_GroupBy.clear();
    SQLDaneKoncowy_GroupByStrony.clear();
    SQLDaneKoncowy_OrderBy.clear();
    SQLDaneKoncowy_OrderByOdwrotny.clear();
    SQLDaneKoncowy_FiltrStrony = {};
    SQLDaneKoncowy = {};
    SQLZakresy = {};
    SQLZakresy_FiltrStrony = {};
    SQLZnajdz.clear();
    SQLAgregacja.clear();
    if (info_) {
        info_->SQL_FiltrGlowny.clear();
        info_->SQL_FiltrUsera.clear();
    }
    qDodatkowePola.clear();
    WyczyscAgregaty();
}

std::vector<std::string> ElementyListy(std::string_view lista) {
    std::vector<std::string> out(1);
    int glebokosc = 0;
    bool cudzyslow = false;
    for (char c : lista) {
        if (c == '\'') cudzyslow = !cudzyslow;
        if (!cudzyslow) {
            if (c == '(') ++glebokosc;
            else if (c == ')') --glebokosc;
            else if (c == ',' && glebokosc == 0) {
                out.emplace_back();
                continue;
            }
        }
        out.back() += c;
    }
    for (auto& e : out) {
        const auto b = e.find_first_not_of(' '), k = e.find_last_not_of(' ');
        e = b == std::string::npos ? std::string() : e.substr(b, k - b + 1);
    }
    return out;
}

// The grouping with the sort's columns first, in the sort's order: the groups are the same, and
// the grouping's sort then compares the page's keys first (about a tenth off a register page).
std::string QueryPagingBase::GrupowanieWgSortowania(std::string_view groupBy, std::string_view grupa) const {
    if (groupBy.empty() || (SortowaniePoWyliczanych && grupa.empty())) return std::string(groupBy);
    std::vector<std::string> elementy = ElementyListy(groupBy), przod;
    for (const auto& k : qSortowanie) {
        if (SortowaniePoWyliczanych) break;
        auto it = std::find_if(elementy.begin(), elementy.end(), [&](const std::string& e) { return rowneBezWielkosci(e, k.Nazwa); });
        if (it == elementy.end()) break;  // the rest of the sort cannot follow the grouping
        przod.push_back(std::move(*it));
        elementy.erase(it);
    }
    // The sort's columns are terms of the grouping: put before an equal one they split nothing.
    if (!grupa.empty()) {
        elementy.clear();
        for (auto& e : ElementyListy(grupa))
            if (std::none_of(przod.begin(), przod.end(), [&](const std::string& p) { return rowneBezWielkosci(p, e); }))
                elementy.push_back(std::move(e));
    }
    std::string out;
    for (auto* lista : {&przod, &elementy})
        for (const auto& e : *lista) out += (out.empty() ? " " : ", ") + e;
    return out;
}

void QueryPagingBase::PrzygotujZapytanie() {
    ListyPol l = BudujListyPol();
    SQLDaneKoncowy_Select = info_->SQLDane_Select;
    for (const auto& k : info_->qUnikalne) {
        if (k.PosPolaWKolejce == 0) continue;
        SQLDaneKoncowy_Select += (SQLDaneKoncowy_Select.empty() ? "" : ", ") + k.Nazwa + " as " + k.Alias;
    }
    SQLDaneKoncowy_From = info_->SQLDane_From;
    SQLDaneKoncowy_GroupBy = GrupowanieWgSortowania(info_->SQLDane_GroupBy);
    SQLDaneKoncowy_GroupByStrony = info_->SQLDane_GroupByStrony.empty()
                                       ? SQLDaneKoncowy_GroupBy
                                       : GrupowanieWgSortowania(info_->SQLDane_GroupBy, info_->SQLDane_GroupByStrony);
    SQLDaneKoncowy_OrderBy = l.orderBy;
    SQLDaneKoncowy_OrderByOdwrotny = l.orderByOdwrotny;
}

// A page under a computed sort over a FROM that holds only the page's rows: the computed values
// are the expressions the FROM names for them, and the page is grouped by those, then by the rest
// of the grouping, and ordered by the same terms, so that one sort both groups and orders it (a
// derived table sorted again costs a second sort of every column of the page). The sort's values
// follow the groups (each is one value per document, or a term of the grouping), so the groups
// are those of the grouping alone; the terms after the sort's keys only order the rows the keys
// tie on.
Warunek QueryPagingBase::stronaWyliczana(const ZrodloStrony& zrodlo, const Granica& granica, bool wstecz, long top,
                                         const std::string& grupa) const {
    const std::vector<std::string>& wartosci = zrodlo.kolumny;
    std::vector<QTPOLAZAPYTANIA> kolumny = qSortowanie;
    std::string klucze, terminy, order;
    for (std::size_t k = 0; k < kolumny.size(); ++k) {
        kolumny[k].Nazwa = wartosci[k];
        klucze += fmt::format(", {} as PS{}_", wartosci[k], k + 1);
        terminy += (k ? ", " : "") + wartosci[k];
        order += (k ? ", " : "") + wartosci[k] + ((kolumny[k].Malejaco != 0) != wstecz ? " desc" : "");
    }
    for (const auto& e : ElementyListy(grupa)) {
        if (e.empty() || std::any_of(wartosci.begin(), wartosci.end(), [&](const std::string& w) { return rowneBezWielkosci(w, e); }))
            continue;
        terminy += ", " + e;
        order += ", " + e + (wstecz ? " desc" : "");
    }
    const Warunek glowny{info_->SQL_FiltrGlowny, {}}, user{info_->SQL_FiltrUsera, {}};
    return KomponujStrone(SQLDaneKoncowy_Select + klucze, zrodlo, terminy, order, glowny,
                          WarunekGranicy(kolumny, false, granica), user, top);
}

int QueryPagingBase::czytajStrone(const Granica& granica, bool wstecz, long top, std::vector<WierszDanych>& out,
                                  const std::function<void(std::vector<host::Value>&)>& naWiersz) {
    out.clear();
    const bool wyl = SortowaniePoWyliczanych != 0;
    const Warunek warunek = WarunekGranicy(qSortowanie, wyl, granica);
    const Warunek glowny{info_->SQL_FiltrGlowny, {}}, user{info_->SQL_FiltrUsera, {}};
    // The page also returns the working list's key values, behind the data columns.
    std::string klucze;
    for (std::size_t k = 0; k < qSortowanie.size(); ++k)
        klucze += fmt::format(", {} as PS{}_", wyl ? qSortowanie[k].Alias : qSortowanie[k].Nazwa, k + 1);
    const std::string& order = wstecz ? SQLDaneKoncowy_OrderByOdwrotny : SQLDaneKoncowy_OrderBy;
    // A list that reads a page in its own shape narrows the FROM to the page's rows first.
    ZrodloStrony zrodlo;
    if (info_->FromStrony) zrodlo = info_->FromStrony(*info_, qSortowanie, granica, wstecz, top);
    const Warunek& strona = zrodlo.from;
    const std::string& from = strona.empty() ? SQLDaneKoncowy_From : strona.sql;
    const std::string& grupa = strona.empty() ? SQLDaneKoncowy_GroupBy : SQLDaneKoncowy_GroupByStrony;
    if (wyl && !strona.empty() && zrodlo.kolumny.size() == qSortowanie.size()) {
        SQLDaneKoncowy = stronaWyliczana(zrodlo, granica, wstecz, top, grupa);
    } else if (!wyl) {
        // Key columns are compared by their expression: their alias is not visible in WHERE.
        SQLDaneKoncowy = strona.empty() ? Komponuj(SQLDaneKoncowy_Select + klucze, from, grupa, order, glowny, warunek, user, top)
                                        : KomponujStrone(SQLDaneKoncowy_Select + klucze, zrodlo, grupa, order, glowny, warunek,
                                                         user, top);
    } else {
        // A page of its own shape in two steps groups the page's keys and values alone, then reads
        // the columns the list shows for its rows; the engine orders and cuts them after.
        Warunek wew = strona.empty() ? Komponuj(SQLDaneKoncowy_Select, from, grupa, {}, glowny, bezWarunku(), user)
                                     : KomponujStrone(SQLDaneKoncowy_Select, zrodlo, grupa, {}, glowny, bezWarunku(), user, 0);
        if (wew.empty()) return 1;
        SQLDaneKoncowy = Komponuj("*" + klucze, "(" + wew.sql + ") u_WyliczeniaDane", {}, order, bezWarunku(),
                                  warunek, bezWarunku(), top);
    }
    if (!strona.empty() && !SQLDaneKoncowy.empty())
        SQLDaneKoncowy.params.insert(SQLDaneKoncowy.params.begin(), strona.params.begin(), strona.params.end());
    if (SQLDaneKoncowy.empty()) return 1;
    const std::size_t nk = qSortowanie.size();
    ++iloscZapytan_;
    // A page of a few thousand rows of some fifty values: each row's values are taken, not copied.
    out.reserve(std::size_t(std::clamp(top, 0L, 10000L)));
    int rc = host::db::runSqlParamsTaking(SQLDaneKoncowy.sql, SQLDaneKoncowy.params, [&](std::vector<host::Value>&& r) {
        WierszDanych w;
        const std::size_t nd = r.size() >= nk ? r.size() - nk : 0;
        w.klucz.assign(std::make_move_iterator(r.begin() + long(nd)), std::make_move_iterator(r.end()));
        r.resize(nd);
        if (naWiersz) naWiersz(r);
        else w.dane = std::move(r);
        out.push_back(std::move(w));
    });
    if (rc) {
        out.clear();
        return rc;
    }
    if (wstecz) std::reverse(out.begin(), out.end());
    wierszeDanychStrony_ = out.size();
    return 0;
}

void QueryPagingBase::DodajAgregat(std::string_view nazwaPola, Byte rodzaj) {
    qAgregatyPola.push_back({bezKoncowych(nazwaPola), rodzaj});
}

void QueryPagingBase::WyczyscAgregaty() {
    for (auto& d : gAgregatyWyniki) d = Decimal{};
    qAgregatyPola.clear();
    zrodloSum_ = {};
    sumyWierszy_ = -1;
}

Long QueryPagingBase::PrzeliczAgregaty() {
    for (auto& d : gAgregatyWyniki) d = Decimal{};
    if (qAgregatyPola.empty()) {
        SQLAgregacja.clear();
        return 0;
    }
    const bool zrodlo = !zrodloSum_.from.empty() && zrodloSum_.pola.size() == qAgregatyPola.size();
    std::string wyl, zew;
    for (std::size_t i = 0; i < qAgregatyPola.size() && i < 10; ++i) {
        const auto& a = qAgregatyPola[i];
        const std::string ai = fmt::format("AGR{}", i + 1);
        const char* f = a.RodzajAgregacji == 1 ? "COUNT" : a.RodzajAgregacji == 2 ? "AVG" : "SUM";
        const std::string pole = zrodlo ? zrodloSum_.pola[i]
                                 : sumyWierszy_ >= 0 ? fmt::format("round({}, {})", a.NazwaPola, sumyWierszy_)
                                                     : a.NazwaPola;
        wyl += (i ? ", " : "") + pole + " as " + ai;
        zew += (i ? ", " : "") + std::string(f) + "(" + ai + ")";
    }
    const Warunek glowny{info_->SQL_FiltrGlowny, {}}, user{info_->SQL_FiltrUsera, {}};
    Warunek wew = zrodlo ? Komponuj(wyl, zrodloSum_.from, {}, {}, bezWarunku(), bezWarunku(), bezWarunku())
                         : Komponuj(wyl, SQLDaneKoncowy_From, sumyWierszy_ >= 0 ? SQLDaneKoncowy_GroupBy : std::string(),
                                    {}, glowny, user, bezWarunku());
    if (wew.empty()) return 1;
    Warunek q = Komponuj(zew, "(" + wew.sql + ") u_WyliczeniaDane", {}, {}, bezWarunku(), bezWarunku(), bezWarunku());
    SQLAgregacja = q.sql;
    // The totals cover the filter's rows whatever the page or the order: a page read or a new sort
    // takes the ones summed before while the statement and the rows it reads are the same.
    const std::optional<host::db::ChangeStamp> stan = host::db::changeStamp(q.sql);
    if (stan && sumy_.stan == stan && sumy_.sql == q.sql && sumy_.params == q.params) {
        std::copy(std::begin(sumy_.wyniki), std::end(sumy_.wyniki), std::begin(gAgregatyWyniki));
        return sumy_.wiersz ? 0 : 1;
    }
    sumy_ = {};
    bool wiersz = false;
    ++iloscZapytan_;
    int rc = host::db::runSqlParams(q.sql, q.params, [&](const std::vector<host::Value>& r) {
        wiersz = true;
        for (std::size_t i = 0; i < r.size() && i < 10; ++i)
            gAgregatyWyniki[i] = host::valueDecimal(r[i]).value_or(Decimal{}).rescale(4);
    });
    if (rc) return rc;
    if (stan) {
        sumy_ = {q.sql, std::move(q.params), stan, {}, wiersz};
        std::copy(std::begin(gAgregatyWyniki), std::end(gAgregatyWyniki), std::begin(sumy_.wyniki));
    }
    return wiersz ? 0 : 1;
}

Long QueryPagingBase::Znajdz() {
    ListyPol l = BudujListyPol();
    const bool wyl = SortowaniePoWyliczanych != 0;
    const Warunek glowny{info_->SQL_FiltrGlowny, {}}, user{info_->SQL_FiltrUsera, {}},
        znajdz{info_->SQLZnajdz_FiltrGlowny, {}}, zrodla{info_->SQLZnajdz_FiltrZrodla, {}};
    Warunek q;
    if (wyl) {
        Warunek wew = Komponuj(l.selectWyliczanych, info_->SQLZakresySortowania_From, l.groupBy, {}, glowny, zrodla, user);
        if (wew.empty()) return 1;
        q = Komponuj(l.select, "(" + wew.sql + ") u_Wyliczenia", {}, {}, znajdz, bezWarunku(), bezWarunku(), 1);
    } else {
        // The find condition names the row; the user's filter still applies.
        q = Komponuj(l.select, info_->SQLZakresySortowania_From, {}, {}, znajdz, bezWarunku(), user, 1);
    }
    SQLZnajdz = q.sql;
    qZnajdzRekord.clear();
    if (q.empty()) return 1;
    ++iloscZapytan_;
    int rc = host::db::runSqlParams(q.sql, q.params, [&](const std::vector<host::Value>& r) {
        if (qZnajdzRekord.empty()) qZnajdzRekord = r;
    });
    if (rc) return rc;
    return qZnajdzRekord.empty() ? 1 : 0;
}

std::string QueryPagingBase::PodajWartoscZnalezionego(Short n) const {
    if (n < 1 || std::size_t(n) > qZnajdzRekord.size()) return {};
    std::string s = host::valueText(qZnajdzRekord[std::size_t(n) - 1]);
    auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string QueryPagingBase::PokazStan(std::string_view tytul) const {
    std::string t;
    if (!tytul.empty()) t += std::string(tytul) + "\n\n";
    auto pole = [&](std::string_view etykieta, const std::string& wartosc) {
        t += " " + std::string(etykieta) + " " + wartosc + "\n";
    };
    auto liczba = [](auto n) { return std::to_string(n); };
    const QTZAKRESYZAPYTANIA* zakres =
        ZakresyLpBiezaca >= 1 && std::size_t(ZakresyLpBiezaca) <= qZakresy.size() ? &qZakresy[std::size_t(ZakresyLpBiezaca) - 1]
        : qZakresy.empty()                                                         ? nullptr
                                                                                   : &qZakresy.front();
    auto granica = [&](bool od) {
        if (!zakres) return std::string();
        const auto& v = od ? zakres->Od : zakres->Do;
        return v.empty() ? std::string() : host::valueText(v[0]);
    };
    pole("ListaPozycjaKursora", liczba(ListaPozycjaKursora));
    t += "\n";
    pole("SQL_FiltrGlowny", info_ ? info_->SQL_FiltrGlowny : std::string());
    pole("SQL_FiltrUsera", info_ ? info_->SQL_FiltrUsera : std::string());
    t += "\n";
    pole("SQLZakresy_FiltrStrony", SQLZakresy_FiltrStrony.sql);
    pole("SQLZakresy", SQLZakresy.sql);
    t += "\n";
    pole("SQLDaneKoncowy_FiltrStrony", SQLDaneKoncowy_FiltrStrony.sql);
    pole("SQLDane_Select", info_ ? info_->SQLDane_Select : std::string());
    pole("SQLDaneKoncowy", SQLDaneKoncowy.sql);
    t += "\n";
    pole("SELF.PageItems", liczba(PageItems));
    pole("records(SELF.qLista)", liczba(wierszeListy()));
    pole("records(SELF.qDaneStrony)", liczba(wierszeDanychStrony_));
    pole("records(SELF.qZaladowaneStrony)", liczba(qZaladowaneStrony.size()));
    pole("records(SELF.qZakresy)", liczba(qZakresy.size()));
    t += "\n";
    pole("ZakresyLpBiezaca", liczba(ZakresyLpBiezaca));
    pole("ZakresyLpDoczytywany", liczba(ZakresyLpDoczytywany));
    pole("ZakresyLpMax", liczba(ZakresyLpMax));
    pole("ZakresyLpMin", liczba(ZakresyLpMin));
    t += "\n";
    pole("qZakresyPole1Od", granica(true));
    pole("qZakresyPole1Do", granica(false));
    t += "\n";
    pole("gAgregatyWyniki.Wynik1", gAgregatyWyniki[0].toString());
    pole("gAgregatyWyniki.Wynik2", gAgregatyWyniki[1].toString());
    t = host::cut(t, 20000);
    host::SETCLIPBOARD(t);
    host::MS(t);
    return t;
}

}  // namespace vatregister::paging
