// The sums of the JPK_V7M (1) and JPK_V7K (1) as the shipped definitions read them
// (engine/exports/definicje/JPK_V7M_1.sql), two database procedures:
//   exec HYK.JPK_V7M_Sumy declaration, sales list, purchase list
// the register's totals from the lists' stored cells, read once: the declaration part's register
// boxes (P_10..P_36, P_40..P_47: the K_ column totals in whole złoty), the control sums, the
// moment the file's data were made and the creditor's bad-debt correction (P_68, P_69);
//   exec HYK.JPK_V7M_Deklaracja 'P_10', ..., 'P_69'
// the declaration part's totals (P_37, P_38, P_48, P_51, P_53, P_62) from its boxes as they stand,
// the ones the user typed included, by the texts of the schema's elements.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/SilnikDeklaracji/DefinicjeProgramu.h"
#include "engine/SilnikDeklaracji/SledzenieList.h"
#include "host/db/connection.h"
#include "engine/exports/JPKXmle.h"
#include "host/db/sql.h"
#include "host/db/tsql_adapter.h"
#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

// A namespace of its own: the unity build puts this file beside others with helpers of the same names.
namespace sumy_jpk_v7m {
namespace {

namespace db = host::db;
using host::Decimal;
using host::Value;

constexpr std::int64_t TypDeklaracji = 7691;

Value kwota(const Decimal& d) { return Value(d.normalized()); }
Value kwotaLubPusto(const Decimal& d) { return d.isZero() ? Value{} : kwota(d); }

std::int64_t liczba(const std::vector<db::ProcArg>& a, std::size_t i, const char* procedura) {
    if (i >= a.size()) throw db::DbError(1, std::string(procedura) + ": za mało argumentów");
    const std::string t = host::CLIP(a[i].text);
    char* koniec = nullptr;
    const long long v = std::strtoll(t.c_str(), &koniec, 10);
    if (t.empty() || *koniec != '\0')
        throw db::DbError(1, std::string(procedura) + ": argument " + std::to_string(i + 1) + " nie jest liczbą: " + t);
    return v;
}

// One list's cells taken row by row, by the read of the stored cells or as the list's writer stores
// them. A cell's amount is read at the grosz. The sales list's row marked as the creditor's bad-debt
// correction (column 39, "1") adds its base and tax columns (K_15..K_20) to P_68 and P_69 where they
// are a reduction (art. 89a ust. 1): the same mark on the base taken back after the invoice was paid
// (ust. 4, positive) stays in the rate boxes only, as P_68 and P_69 are the reductions' alone.
class SumyListy : public SledzenieListy {
public:
    // `numery`: the K_ number of each column (by its id) as the definition tags it, where its tags are
    // not the shipped ones; empty: the shipped layout (the sales list's column n is K_(n + 1), the
    // purchases' K_(n + 31)).
    explicit SumyListy(bool sprzedaz, std::map<std::int64_t, int> numery = {})
        : sprzedaz_(sprzedaz), numery_(std::move(numery)) {}
    std::int64_t ostatniaKolumna() const { return sprzedaz_ ? 39 : 16; }
    // s[n] += the list's total of column K_n; the relief's bases and tax likewise.
    void dodajDo(std::array<Decimal, 48>& s, Decimal& ulgaPodstawa, Decimal& ulgaPodatek, bool& jestPodstawa,
                 bool& jestPodatek) const {
        for (std::size_t n = 0; n < s.size(); ++n) s[n] += s_[n];
        ulgaPodstawa += ulgaPodstawa_, ulgaPodatek += ulgaPodatek_;
        jestPodstawa = jestPodstawa || jestPodstawa_, jestPodatek = jestPodatek || jestPodatek_;
        ulgaWiersza(ulgaPodstawa, ulgaPodatek, jestPodstawa, jestPodatek);   // the last row's
    }
    // A cell the writer stored that the read would not take as the read takes it (no amount, or
    // blanks only, which the stored cells' collation may count as empty): the read decides.
    bool pewne() const { return !niepewne_; }
    // The read's cell: an amount that is none is the procedure's error.
    void czytana(std::int64_t wiersz, std::int64_t kolumna, const char* tekst, std::int64_t lista) {
        if (!dodaj(wiersz, kolumna, tekst ? tekst : ""))
            throw db::DbError(1, std::string("JPK_V7M_Sumy: komórka K_ listy ") + std::to_string(lista) +
                                     " nie jest kwotą: " + (tekst ? tekst : ""));
    }
    void komorka(std::int64_t wiersz, std::int64_t kolumna, const std::string& tekst) override {
        if (kolumna < 9 || kolumna > ostatniaKolumna() || tekst.empty()) return;
        if (host::CLIP(tekst).empty() || !dodaj(wiersz, kolumna, tekst)) niepewne_ = true;
    }

private:
    // The row's mark is taken with the row, whatever order its writer stored its cells in.
    bool dodaj(std::int64_t wiersz, std::int64_t kolumna, const std::string& tekst) {
        if (wiersz != wiersz_) {
            ulgaWiersza(ulgaPodstawa_, ulgaPodatek_, jestPodstawa_, jestPodatek_);
            ulgi_.fill(std::nullopt), oznaczony_ = false, wiersz_ = wiersz;
        }
        if (kolumna == 39) {
            if (host::CLIP(tekst) == "1") oznaczony_ = true;
            return true;
        }
        if (kolumna > 35) return true;
        int n = int(kolumna) + (sprzedaz_ ? 1 : 31);
        if (!numery_.empty()) {
            // A column the definition tags with no K_ number is no part of any box.
            const auto it = numery_.find(kolumna);
            if (it == numery_.end()) return true;
            n = it->second;
        }
        const std::optional<Decimal> d = Decimal::parse(tekst);
        if (!d) return false;
        const Decimal kwotaKomorki = d->round(2);
        s_[std::size_t(n)] += kwotaKomorki;
        if (sprzedaz_ && n >= 15 && n <= 20) ulgi_[std::size_t(n - 15)] = kwotaKomorki;
        return true;
    }
    void ulgaWiersza(Decimal& podstawa, Decimal& podatek, bool& jestPodstawa, bool& jestPodatek) const {
        if (!oznaczony_) return;
        for (std::size_t k = 0; k < ulgi_.size(); ++k) {
            if (!ulgi_[k] || ulgi_[k]->sign() > 0) continue;
            (k % 2 == 0 ? podstawa : podatek) += *ulgi_[k];
            (k % 2 == 0 ? jestPodstawa : jestPodatek) = true;
        }
    }
    bool sprzedaz_;
    std::map<std::int64_t, int> numery_;
    std::array<Decimal, 48> s_{};
    Decimal ulgaPodstawa_, ulgaPodatek_;
    bool jestPodstawa_ = false, jestPodatek_ = false, niepewne_ = false, oznaczony_ = false;
    std::int64_t wiersz_ = -1;
    std::array<std::optional<Decimal>, 6> ulgi_{};   // the row's K_15..K_20 (columns 14..19) it has
};

// The K_ numbers of list `lista`'s columns as the declaration's definition tags them (the file writes
// each cell under its column's tag), so that each box is the total of the cells the file writes
// under its K_ tag; empty where they are the shipped ones (also for a list of no such columns).
std::map<std::int64_t, int> numeryKolumn(std::int64_t deklaracja, std::int64_t lista, bool sprzedaz) {
    std::map<std::int64_t, int> numery;
    bool wlasne = false;
    db::runSqlParams("SELECT K.DPK_Id, K.DPK_XMLTagNazwa FROM HYK.PodNag N JOIN HYK.DefPodElem E ON E.DPE_DPNID = "
                     "N.PON_DPNID AND E.DPE_ID = ? JOIN HYK.DefPodElemKolumny K ON K.DPK_DPNId = N.PON_DPNID AND "
                     "K.DPK_DPELp = E.DPE_Lp WHERE N.PON_GIDNumer = ?",
                     {lista, deklaracja}, [&](const std::vector<Value>& r) {
                         const std::int64_t id = host::valueInt(r[0]);
                         const std::string tag = host::CLIP(host::valueText(r[1]));
                         const int zwykly = int(id) + (sprzedaz ? 1 : 31);
                         int n = 0;
                         if (tag.size() > 2 && tag.starts_with("K_")) n = std::atoi(tag.c_str() + 2);
                         const bool wRejestrze = id >= 9 && id <= (sprzedaz ? 35 : 16);
                         if (n >= 10 && n <= 47 && wRejestrze) numery[id] = n;
                         if (wRejestrze ? n != zwykly : n != 0) wlasne = true;
                     });
    return wlasne ? numery : std::map<std::int64_t, int>{};
}

// exec HYK.JPK_V7M_Sumy declaration, sales list, purchase list. Each box is its column's total
// rounded to whole złoty. The two boxes of a pair (net and VAT), and a box with its "of which" box,
// are written together or not at all; a single box is left out when 0. The tax totals of the
// control sums are the cells' own, to the grosz. A list this process has just written, with no row
// of the database written since, is taken as its writer stored it; any other is read from its
// stored cells, once, and its next write in this process is followed.
// `zKopii`: a list its writer has just shown may be taken from that; else every list is read from
// its stored cells and nothing is followed.
db::ResultSet sumy(const std::vector<db::ProcArg>& a, bool zKopii) {
    const char* nazwa = "JPK_V7M_Sumy";
    const std::int64_t deklaracja = liczba(a, 0, nazwa), sprzedaz = liczba(a, 1, nazwa), zakupy = liczba(a, 2, nazwa);
    std::array<Decimal, 48> s{};   // s[n]: the total of column K_n, n = 10..47
    Decimal ulgaPodstawa, ulgaPodatek;
    bool jestPodstawa = false, jestPodatek = false;
    std::int64_t wierszySprzedazy = 0, wierszyZakupow = 0;
    std::optional<db::Statement> komorki;
    for (const bool zListySprzedazy : {true, false}) {
        const std::int64_t lista = zListySprzedazy ? sprzedaz : zakupy;
        std::int64_t& wierszy = zListySprzedazy ? wierszySprzedazy : wierszyZakupow;
        const std::map<std::int64_t, int> numery = numeryKolumn(deklaracja, lista, zListySprzedazy);
        const auto* zapisane = zKopii && numery.empty()
                                   ? dynamic_cast<const SumyListy*>(ListaBezZmian(Long(deklaracja), Long(lista), wierszy))
                                   : nullptr;
        if (zapisane && zapisane->pewne()) {
            zapisane->dodajDo(s, ulgaPodstawa, ulgaPodatek, jestPodstawa, jestPodatek);
            continue;
        }
        SumyListy czytane(zListySprzedazy, numery);
        if (!komorki)
            komorki.emplace("SELECT PEL_PENId, PEL_DPKId, PEL_WartoscString FROM HYK.PodElemListy WHERE PEL_PONTyp=? AND "
                            "PEL_PONNumer=? AND PEL_POELp=? AND PEL_DPKId BETWEEN 9 AND ? AND PEL_WartoscString<>'' ORDER "
                            "BY PEL_PENId, PEL_DPKId");
        komorki->reset();
        komorki->bindAll({TypDeklaracji, deklaracja, lista, czytane.ostatniaKolumna()});
        while (komorki->step()) {
            sqlite3_stmt* st = komorki->handle();
            czytane.czytana(sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1),
                            reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), lista);
        }
        czytane.dodajDo(s, ulgaPodstawa, ulgaPodatek, jestPodstawa, jestPodatek);
        wierszy = host::valueInt(db::scalar("SELECT count(*) FROM HYK.PodElemNagListy WHERE PEN_PONTyp=? AND "
                                            "PEN_PONNumer=? AND PEN_POELp=?",
                                            {TypDeklaracji, deklaracja, lista}));
        if (zKopii)
            SledzListe(Long(deklaracja), Long(lista), [zListySprzedazy] { return std::make_unique<SumyListy>(zListySprzedazy); });
    }
    std::array<Decimal, 48> z{};
    for (std::size_t n = 10; n < z.size(); ++n) z[n] = s[n].round(0);
    db::ResultSet rs;
    auto kolumna = [&](std::string nazwaKolumny, Value v) {
        rs.columns.push_back(std::move(nazwaKolumny));
        rs.rows.back().push_back(std::move(v));
    };
    rs.rows.emplace_back();
    // The pairs: their first box's number, the second's follows.
    auto para = [](int n) {
        return n == 11 || n == 13 || n == 15 || n == 17 || n == 19 || n == 23 || n == 25 || n == 27 || n == 29 ||
               n == 31 || n == 40 || n == 42;
    };
    for (int n = 10; n <= 47; ++n) {
        if (n >= 37 && n <= 39) continue;
        const std::string p = "P_" + std::to_string(n);
        if (para(n)) {
            const bool jest = !z[std::size_t(n)].isZero() || !z[std::size_t(n + 1)].isZero();
            // Box 12 goes with 11, and box 15's pair is 15 and 16 as the others.
            kolumna(p, jest ? kwota(z[std::size_t(n)]) : Value{});
            if (n != 11 && n != 13) kolumna("P_" + std::to_string(n + 1), jest ? kwota(z[std::size_t(n + 1)]) : Value{});
            else kolumna("P_" + std::to_string(n + 1), kwotaLubPusto(z[std::size_t(n + 1)]));
            ++n;
            continue;
        }
        kolumna(p, kwotaLubPusto(z[std::size_t(n)]));
    }
    Decimal nalezny, naliczony;
    for (int n : {16, 18, 20, 24, 26, 28, 30, 32, 33, 34}) nalezny += s[std::size_t(n)];
    for (int n : {35, 36}) nalezny -= s[std::size_t(n)];
    for (int n : {41, 43, 44, 45, 46, 47}) naliczony += s[std::size_t(n)];
    kolumna("LiczbaWierszySprzedazy", wierszySprzedazy);
    kolumna("PodatekNalezny", kwota(nalezny));
    kolumna("LiczbaWierszyZakupow", wierszyZakupow);
    kolumna("PodatekNaliczony", kwota(naliczony));
    Value chwila;
    if (db::runSql("SELECT REPLACE(CONVERT(VARCHAR(19),GETDATE(),120),' ','T')",
                   [&](const std::vector<Value>& r) { chwila = r.at(0); }) != 0)
        throw db::DbError(1, std::string(nazwa) + ": " + host::FERROR());
    kolumna("DataWytworzeniaJPK", chwila);
    // The creditor's bad-debt correction (art. 89a ust. 1): its bases and its tax in whole złoty,
    // none where the register has no such row.
    kolumna("P_68", jestPodstawa ? kwota(ulgaPodstawa.round(0)) : Value{});
    kolumna("P_69", jestPodatek ? kwota(ulgaPodatek.round(0)) : Value{});
    return rs;
}

db::ResultSet JPK_V7M_Sumy(const std::vector<db::ProcArg>& a) { return sumy(a, true); }

// exec HYK.JPK_V7M_Deklaracja with the boxes P_10..P_69 in their order (a box's text: empty, or an
// amount, typed ones perhaps with grosze, taken in whole złoty as the file writes them).
db::ResultSet JPK_V7M_Deklaracja(const std::vector<db::ProcArg>& a) {
    constexpr int Pierwszy = 10, Ostatni = 69;
    if (a.size() != std::size_t(Ostatni - Pierwszy + 1))
        throw db::DbError(1, "JPK_V7M_Deklaracja: oczekiwano pól P_10..P_69, podano " + std::to_string(a.size()));
    auto p = [&](int n) {
        const std::string t = host::CLIP(a[std::size_t(n - Pierwszy)].text);
        if (t.empty()) return Decimal{};
        const std::optional<Decimal> d = Decimal::parse(t);
        if (!d) throw db::DbError(1, "JPK_V7M_Deklaracja: pole P_" + std::to_string(n) + " nie jest kwotą: " + t);
        return d->round(0);
    };
    Decimal p37, p38, p48;
    for (int n : {10, 11, 13, 15, 17, 19, 21, 22, 23, 25, 27, 29, 31}) p37 += p(n);
    for (int n : {16, 18, 20, 24, 26, 28, 30, 32, 33, 34}) p38 += p(n);
    p38 -= p(35) + p(36);
    for (int n : {39, 41, 43, 44, 45, 46, 47}) p48 += p(n);
    // What is to pay: the tax less the input, the cash registers' relief (P_49) and the tax waived
    // (P_50); the surplus: the input less the tax, with the relief still due (P_52); carried to the
    // next period: the surplus less its refund (P_54).
    const Decimal p51 = p38 > p48 ? p38 - p48 - p(49) - p(50) : Decimal{};
    std::optional<Decimal> p53;
    if (p48 >= p38 && !(p48 - p38 + p(52)).isZero()) p53 = p48 - p38 + p(52);
    db::ResultSet rs;
    rs.columns = {"P_37", "P_38", "P_48", "P_51", "P_53", "P_62"};
    rs.rows.push_back({kwotaLubPusto(p37), kwota(p38), kwotaLubPusto(p48), kwota(p51), p53 ? kwota(*p53) : Value{},
                       p53 ? kwotaLubPusto(*p53 - p(54)) : Value{}});
    return rs;
}

// A sums position an earlier text computed by a query of its own (SELECT ... P_10, ...): run over the
// stored cells, the stored boxes it names in place (''@pNNN'' as the text, @pNNN as the amount),
// as the computation ran it. Empty where the query names what the stored rows do not hold (another
// parameter of the computation) or is no query.
std::optional<db::ResultSet> zapytanieSum(std::string tekst, const std::map<std::int64_t, std::string>& pola) {
    if (!host::UPPER(host::CLIP(tekst)).starts_with("SELECT ")) return std::nullopt;
    std::string wynik;
    for (std::size_t i = 0;;) {
        const std::size_t at = tekst.find("@p", i);
        if (at == std::string::npos) {
            wynik += tekst.substr(i);
            break;
        }
        std::size_t k = at + 2;
        while (k < tekst.size() && k - (at + 2) < 5 && tekst[k] >= '0' && tekst[k] <= '9') ++k;
        if (k == at + 2) return std::nullopt;
        const auto p = pola.find(std::strtoll(tekst.c_str() + at + 2, nullptr, 10));
        const std::string wartosc = p == pola.end() ? std::string() : p->second;
        wynik += tekst.substr(i, at - i);
        if (at > 0 && tekst[at - 1] == '\'' && k < tekst.size() && tekst[k] == '\'') {
            wynik += host::VTQUOTE(wartosc, 1, 0, 0);
        } else {
            const std::optional<Decimal> d = wartosc.empty() ? Decimal{} : Decimal::parse(wartosc);
            if (!d) return std::nullopt;
            wynik += d->toString();
        }
        i = k;
    }
    std::vector<db::ResultSet> zbiory;
    if (db::runSqlSets(wynik, {}, zbiory) != 0 || zbiory.size() != 1)
        throw db::DbError(1, "Sumy deklaracji: " + host::ERROR());
    return std::move(zbiory[0]);
}

// A sums position's procedure run over what is stored: its expression with the declaration's number
// and the stored boxes it names (''@pNNN'') in place, the lists' cells read from the database.
// Empty for a position that is no sums position of the two procedures above.
std::optional<db::ResultSet> zapisaneSumy(const std::string& wyrazenie, std::int64_t deklaracja,
                                          const std::map<std::int64_t, std::string>& pola) {
    const std::string tekst = host::SSTRINGREPLACE(wyrazenie, "@PONGIDNumer", std::to_string(deklaracja));
    std::vector<db::AdaptedStatement> polecenia;
    try {
        polecenia = db::adaptTsql(tekst);
    } catch (const db::TsqlError&) {
        return std::nullopt;   // no statement: no sums position
    }
    if (polecenia.size() != 1) return std::nullopt;
    if (polecenia[0].kind == db::AdaptedStatement::Kind::Sql) return zapytanieSum(tekst, pola);
    if (polecenia[0].kind != db::AdaptedStatement::Kind::Exec) return std::nullopt;
    const std::string procedura = host::LOWER(polecenia[0].procedure);
    std::vector<db::ProcArg> argumenty = polecenia[0].args;
    if (procedura == "jpk_v7m_sumy") return sumy(argumenty, false);
    if (procedura != "jpk_v7m_deklaracja") return std::nullopt;
    for (auto& a : argumenty) {
        const std::string t = host::CLIP(a.text);
        if (t.size() < 3 || !t.starts_with("@p")) continue;
        const auto it = pola.find(std::strtoll(t.c_str() + 2, nullptr, 10));
        a.text = it == pola.end() ? std::string() : it->second;
    }
    return JPK_V7M_Deklaracja(argumenty);
}

} // namespace
} // namespace sumy_jpk_v7m

namespace eksport {

namespace db = host::db;
using host::Decimal;
using host::Value;

// What the declaration's definition and stored boxes say, read once; a sums position's result
// computed once, from the stored rows and boxes.
struct SumyZapisaneJPK::Stan {
    std::int64_t deklaracja = 0;
    std::map<std::int64_t, std::string> wyrazenia, pola;
    std::set<std::int64_t> wpisane;
    std::map<std::int64_t, std::optional<db::ResultSet>> wyniki;
};

SumyZapisaneJPK::SumyZapisaneJPK(Long ponGidNumer) : s_(std::make_unique<Stan>()) {
    s_->deklaracja = ponGidNumer;
    std::int64_t typ = 0;
    db::runSqlParams("SELECT PON_DPNID, PON_GIDTyp FROM HYK.PodNag WHERE PON_GIDNumer = ?", {s_->deklaracja},
                     [&](const std::vector<Value>& r) { definicja_ = Long(host::valueInt(r[0])), typ = host::valueInt(r[1]); });
    db::runSqlParams("SELECT DPE_ID, DPE_Wyrazenie FROM HYK.DefPodElem WHERE DPE_DPNID = ?", {std::int64_t{definicja_}},
                     [&](const std::vector<Value>& r) { s_->wyrazenia[host::valueInt(r[0])] = host::CLIP(host::valueText(r[1])); });
    db::runSqlParams("SELECT POE_GIDLp, POE_Opis, POE_Flaga FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ?",
                     {typ, s_->deklaracja}, [&](const std::vector<Value>& r) {
                         s_->pola[host::valueInt(r[0])] = host::CLIP(host::valueText(r[1]));
                         if (host::valueInt(r[2]) != 0) s_->wpisane.insert(host::valueInt(r[0]));
                     });
}
SumyZapisaneJPK::~SumyZapisaneJPK() = default;

std::string SumyZapisaneJPK::zapisana(Long element) const {
    const auto it = s_->pola.find(element);
    return it == s_->pola.end() ? std::string() : it->second;
}
bool SumyZapisaneJPK::wpisana(Long element) const { return s_->wpisane.count(element) != 0; }

std::optional<std::string> SumyZapisaneJPK::suma(Long element) {
    static const std::regex kolumnaSum(R"(^PoleZmiennej\((\d+),'([^']*)',''\)$)");
    const auto w = s_->wyrazenia.find(element);
    std::smatch m;
    if (w == s_->wyrazenia.end() || !std::regex_match(w->second, m, kolumnaSum)) return std::nullopt;
    const std::int64_t zrodlo = std::strtoll(m[1].str().c_str(), nullptr, 10);
    auto wynik = s_->wyniki.find(zrodlo);
    if (wynik == s_->wyniki.end()) {
        const auto z = s_->wyrazenia.find(zrodlo);
        wynik = s_->wyniki
                    .emplace(zrodlo, z == s_->wyrazenia.end() ? std::nullopt
                                                               : sumy_jpk_v7m::zapisaneSumy(z->second, s_->deklaracja, s_->pola))
                    .first;
    }
    if (!wynik->second || wynik->second->rows.empty()) return std::nullopt;
    const auto& rs = *wynik->second;
    const auto k = std::find(rs.columns.begin(), rs.columns.end(), m[2].str());
    if (k == rs.columns.end()) return std::nullopt;
    return host::valueText(rs.rows[0][std::size_t(k - rs.columns.begin())]);
}

// The first stored box that takes a column of a sums position (PoleZmiennej(N,'COLUMN','')) and
// holds another amount than that position computes from the stored rows and boxes; a box the user
// typed keeps what was typed and is not compared, nor is a value that is no amount (the moment the
// data were made).
std::string NiezgodnaSumaJPK(Long ponGidNumer, bool zOslona, int tylkoKontrolne) {
    // A file filed with an earlier text of the definition is what was filed: the current text's sums
    // do not judge it, as long as nothing of it changed since.
    if (zOslona && ZlozonaWedlugWczesniejszejTresci(ponGidNumer)) return {};
    SumyZapisaneJPK sumy(ponGidNumer);
    struct Pozycja {
        std::int64_t id;
        std::string nazwa, tag;
    };
    std::vector<Pozycja> pozycje;
    db::runSqlParams("SELECT DPE_ID, DPE_Nazwa, DPE_XMLTagNazwa FROM HYK.DefPodElem WHERE DPE_DPNID = ? ORDER BY DPE_Lp, DPE_ID",
                     {std::int64_t{sumy.definicja()}}, [&](const std::vector<Value>& r) {
                         pozycje.push_back({host::valueInt(r[0]), host::CLIP(host::valueText(r[1])),
                                            host::CLIP(host::valueText(r[2]))});
                     });
    // The register's boxes, whose cells the file writes under their K_ tags.
    std::set<std::string> rejestru;
    db::runSqlParams("SELECT DISTINCT 'P_' || substr(DPK_XMLTagNazwa, 3) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = ? "
                     "AND substr(DPK_XMLTagNazwa, 1, 2) = 'K_'",
                     {std::int64_t{sumy.definicja()}},
                     [&](const std::vector<Value>& r) { rejestru.insert(host::CLIP(host::valueText(r[0]))); });
    for (const Pozycja& p : pozycje) {
        if (sumy.wpisana(Long(p.id))) continue;
        const bool boksRejestru = rejestru.count(p.tag) != 0;
        if (tylkoKontrolne == 2 && p.tag.starts_with("P_")) continue;
        std::optional<std::string> suma;
        try {
            suma = sumy.suma(Long(p.id));
        } catch (const std::exception& e) {
            // A stored box that is no amount, a cell that is none: the sums cannot be made of them.
            return e.what();
        }
        if (!suma) continue;
        const std::string zapisana = sumy.zapisana(Long(p.id));
        const std::optional<Decimal> s = suma->empty() ? Decimal{} : Decimal::parse(*suma);
        const std::optional<Decimal> z = zapisana.empty() ? Decimal{} : Decimal::parse(zapisana);
        if (!s || !z || *s == *z) continue;
        // Under the text a file was filed with, a register box no row carries may be what the user
        // typed (a stock-taking tax with no row): builds before that text did not record typing. A
        // box the rows carry and that differs from them contradicts the file's own rows.
        if (tylkoKontrolne == 1 && boksRejestru && s->isZero()) continue;
        return host::NiezgodnaSuma(p.tag.empty() ? std::to_string(p.id) : p.tag, p.nazwa, zapisana.empty() ? "0" : zapisana,
                                   suma->empty() ? "0" : *suma);
    }
    return {};
}

} // namespace eksport

namespace sumy_jpk_v7m {
namespace {

// The shipped definitions' lists (the month's sales 1004 and purchases 1009, the quarter's 1014 and
// 1015) are followed from their first write: the sums after "Przelicz" come from the rows written,
// also where the opening read no sums (the editor's opening of a stored declaration puts them off).
const bool zarejestrowane = (SledzListyPozycji(1004, [] { return std::make_unique<SumyListy>(true); }),
                             SledzListyPozycji(1009, [] { return std::make_unique<SumyListy>(false); }),
                             SledzListyPozycji(1014, [] { return std::make_unique<SumyListy>(true); }),
                             SledzListyPozycji(1015, [] { return std::make_unique<SumyListy>(false); }),
                             // A definition that takes another text seals only a file whose rows agree with the
                             // control sums of the text it had, and whose boxes computed from others (the
                             // totals, the relief's) agree with that text's formulas. A register box no row
                             // carries may hold what the user typed, which builds before that text did not
                             // record: it is not judged.
                             RejestrujSprawdzenieSum([](Long n, bool tekstZlozenia) {
                                 return eksport::NiezgodnaSumaJPK(n, false, tekstZlozenia ? 1 : 2);
                             }),
                             db::registerProcedure("JPK_V7M_Sumy", JPK_V7M_Sumy, db::ProcedureAccess::ReadsOnly),
                             db::registerProcedure("JPK_V7M_Deklaracja", JPK_V7M_Deklaracja, db::ProcedureAccess::ReadsOnly),
                             true);

}  // namespace
}  // namespace sumy_jpk_v7m

