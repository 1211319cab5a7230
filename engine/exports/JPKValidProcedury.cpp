// The seven JPK data checks of the host database (`HYK.JPK_Valid_...`), as C++ procedures. Each
// reads the list rows the declaration engine stored for a declaration: a list is the list
// position's DPE_ID (= PEN_POELp), a column is named by its DPK_NazwaPola in the declaration's
// definition. A cell is "filled" when it exists and is not blank; a text that is not a number
// sums as 0. Values compare without regard to case and trailing blanks, as the host database's
// collation does. A field name that names no column of the list counts as an empty cell in
// JPK_Valid_IstnieniePol (its "@#@" marker) and is not reported by the missing-field checks (the
// definition has no such field to fill). Each check is one pass over the list in row order.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/decimal.h"
#include "host/rt/text.h"

namespace db = host::db;
using host::Value;

namespace {


std::string klucz(std::string_view s) { return host::LOWER(host::CLIP(s)); }

std::int64_t liczba(const db::ProcArg& a) { return std::atoll(a.text.c_str()); }

Decimal kwota(const std::string& t) { return Decimal::parse(t).value_or(Decimal{}); }

const db::ProcArg& arg(const std::vector<db::ProcArg>& a, std::size_t i, const char* proc) {
    if (i >= a.size()) throw db::DbError(1, std::string("JPK_Valid_") + proc + ": za mało argumentów");
    return a[i];
}

// The cells of one list of a declaration, read row by row with the named columns side by side.
class KursorListy {
public:
    KursorListy(std::int64_t pon, std::int64_t lista, const std::vector<std::string>& kolumny) {
        std::int64_t typ = 0, dpn = 0;
        {
            db::Statement s("SELECT PON_GIDTyp, PON_DPNID FROM HYK.PodNag WHERE PON_GIDNumer=?");
            s.bind(1, pon);
            if (s.step()) {
                typ = host::valueInt(s.column(0));
                dpn = host::valueInt(s.column(1));
            }
        }
        std::map<std::string, std::int64_t> ids;
        {
            db::Statement s("SELECT DPK_NazwaPola, DPK_Id FROM HYK.DefPodElemKolumny JOIN HYK.DefPodElem ON DPE_DPNID=DPK_DPNId "
                            "AND DPE_Lp=DPK_DPELp WHERE DPK_DPNId=? AND DPE_ID=?");
            s.bind(1, dpn).bind(2, lista);
            while (s.step()) ids.emplace(klucz(host::valueText(s.column(0))), host::valueInt(s.column(1)));
        }
        std::string sql = "SELECT pen.PEN_ID, pen.PEN_ObiTyp";
        std::string joins;
        std::vector<Value> params;
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
            auto it = kolumny[i].empty() ? ids.end() : ids.find(klucz(kolumny[i]));
            istnieje_.push_back(it != ids.end());
            if (it == ids.end()) {
                sql += ", NULL";
                continue;
            }
            std::string a = "c" + std::to_string(i);
            sql += ", " + a + ".PEL_WartoscString";
            joins += " LEFT JOIN HYK.PodElemListy " + a + " ON " + a + ".PEL_PONTyp=pen.PEN_PONTyp AND " + a +
                     ".PEL_PONNumer=pen.PEN_PONNumer AND " + a + ".PEL_POELp=pen.PEN_POELp AND " + a +
                     ".PEL_PENId=pen.PEN_ID AND " + a + ".PEL_DPKId=" + std::to_string(it->second);
        }
        sql += " FROM HYK.PodElemNagListy pen" + joins +
               " WHERE pen.PEN_PONTyp=? AND pen.PEN_PONNumer=? AND pen.PEN_POELp=? ORDER BY pen.PEN_ID";
        st_ = std::make_unique<db::Statement>(sql);
        st_->bind(1, typ).bind(2, pon).bind(3, lista);
        wartosci_.resize(kolumny.size());
        wypelniona_.resize(kolumny.size());
    }
    bool next() {
        if (!st_->step()) return false;
        obiTyp_ = host::valueInt(st_->column(1));
        for (std::size_t i = 0; i < wartosci_.size(); ++i) {
            Value v = st_->column(int(i) + 2);
            wypelniona_[i] = !std::holds_alternative<std::monostate>(v) && !host::CLIP(host::valueText(v)).empty();
            wartosci_[i] = std::holds_alternative<std::monostate>(v) ? std::string() : host::valueText(v);
        }
        return true;
    }
    const std::string& wartosc(std::size_t i) const { return wartosci_[i]; }
    bool wypelniona(std::size_t i) const { return wypelniona_[i]; }
    bool istnieje(std::size_t i) const { return istnieje_[i]; }
    std::int64_t obiTyp() const { return obiTyp_; }

private:
    std::unique_ptr<db::Statement> st_;
    std::vector<std::string> wartosci_;
    std::vector<bool> wypelniona_, istnieje_;
    std::int64_t obiTyp_ = 0;
};

Value tekst(const std::string& s) { return Value(host::cut(s, 49)); }

// A row's condition: a column and what its value must be.
struct Warunek {
    std::string kolumna;
    std::function<bool(const std::string&)> spelniony;
};

// (k1, k2, k3, field) for each named field that is empty, on rows where the condition holds.
db::ResultSet brakPol(std::int64_t pon, const std::vector<std::string>& k, std::int64_t lista,
                      const std::vector<std::string>& pola, const std::optional<Warunek>& warunek) {
    std::vector<std::string> kolumny = k;
    kolumny.insert(kolumny.end(), pola.begin(), pola.end());
    if (warunek) kolumny.push_back(warunek->kolumna);
    KursorListy c(pon, lista, kolumny);
    db::ResultSet rs;
    rs.columns = {"Pole1", "Pole2", "Pole3", "Pole4"};
    while (c.next()) {
        if (warunek && !warunek->spelniony(c.wartosc(kolumny.size() - 1))) continue;
        for (std::size_t i = 0; i < pola.size(); ++i) {
            std::size_t j = 3 + i;
            if (pola[i].empty() || !c.istnieje(j) || c.wypelniona(j)) continue;
            rs.rows.push_back({tekst(c.wartosc(0)), tekst(c.wartosc(1)), tekst(c.wartosc(2)), tekst(pola[i])});
        }
    }
    return rs;
}

std::vector<std::string> teksty(const std::vector<db::ProcArg>& a, std::size_t od, std::size_t ile = SIZE_MAX) {
    std::vector<std::string> out;
    for (std::size_t i = od; i < a.size() && out.size() < ile; ++i)
        if (!a[i].table) out.push_back(a[i].text);
    return out;
}

// exec hyk.JPK_Valid_BrakPola N, k1, k2, k3, list, fields...
db::ResultSet BrakPola(const std::vector<db::ProcArg>& a) {
    return brakPol(liczba(arg(a, 0, "BrakPola")), teksty(a, 1, 3), liczba(arg(a, 4, "BrakPola")), teksty(a, 5), std::nullopt);
}

// exec hyk.JPK_Valid_BrakPolaZWarunkiem N, k1, k2, k3, list, f1..f9, condition column, value
db::ResultSet BrakPolaZWarunkiem(const std::vector<db::ProcArg>& a) {
    const char* p = "BrakPolaZWarunkiem";
    const std::string wartosc = klucz(arg(a, 15, p).text);
    return brakPol(liczba(arg(a, 0, p)), teksty(a, 1, 3), liczba(arg(a, 4, p)), teksty(a, 5, 9),
                   Warunek{arg(a, 14, p).text, [wartosc](const std::string& v) { return klucz(v) == wartosc; }});
}

// exec hyk.JPK_Valid_BrakPolaPrzyKwocie N, k1, k2, k3, list, amount column, fields...: the fields
// of the rows whose amount is not 0.
db::ResultSet BrakPolaPrzyKwocie(const std::vector<db::ProcArg>& a) {
    const char* p = "BrakPolaPrzyKwocie";
    return brakPol(liczba(arg(a, 0, p)), teksty(a, 1, 3), liczba(arg(a, 4, p)), teksty(a, 6),
                   Warunek{arg(a, 5, p).text, [](const std::string& v) { return !kwota(v).isZero(); }});
}

// exec hyk.JPK_Valid_IstnieniePol N, mode, k1, k2, k3, list, condition column, value, fields...
db::ResultSet IstnieniePol(const std::vector<db::ProcArg>& a) {
    const char* p = "IstnieniePol";
    const std::int64_t tryb = liczba(arg(a, 1, p));
    std::vector<std::string> kolumny = teksty(a, 2, 3);
    kolumny.push_back(arg(a, 6, p).text);
    std::vector<std::string> pola = teksty(a, 8);
    kolumny.insert(kolumny.end(), pola.begin(), pola.end());
    KursorListy c(liczba(arg(a, 0, p)), liczba(arg(a, 5, p)), kolumny);
    const std::string wartosc = klucz(arg(a, 7, p).text);
    db::ResultSet rs;
    rs.columns = {"Pole1", "Pole2", "Pole3"};
    while (c.next()) {
        if (klucz(c.wartosc(3)) != wartosc) continue;
        std::size_t wypelnione = 0;
        for (std::size_t i = 0; i < pola.size(); ++i) wypelnione += c.wypelniona(4 + i) ? 1 : 0;
        bool zglos = tryb == 0 ? wypelnione == 0 : wypelnione < pola.size();
        if (zglos) rs.rows.push_back({tekst(c.wartosc(0)), tekst(c.wartosc(1)), tekst(c.wartosc(2))});
    }
    return rs;
}

// exec hyk.JPK_Valid_IstnieniePolZWartosciami N, k1, k2, k3, list, column, value[, @TVP]
// The table lists the source document types whose rows are left out.
db::ResultSet IstnieniePolZWartosciami(const std::vector<db::ProcArg>& a) {
    const char* p = "IstnieniePolZWartosciami";
    std::vector<std::string> kolumny = teksty(a, 1, 3);
    const std::string kolumna = arg(a, 5, p).text;
    kolumny.push_back(kolumna);
    std::set<std::int64_t> pominTypy;
    for (const auto& x : a)
        if (x.table)
            for (const auto& r : x.rows) pominTypy.insert(std::atoll(r.c_str()));
    KursorListy c(liczba(arg(a, 0, p)), liczba(arg(a, 4, p)), kolumny);
    const std::string wartosc = klucz(arg(a, 6, p).text);
    db::ResultSet rs;
    rs.columns = {"Pole1", "Pole2", "Pole3", "Pole4"};
    while (c.next()) {
        if (!c.wypelniona(3) || klucz(c.wartosc(3)) != wartosc || pominTypy.count(c.obiTyp())) continue;
        rs.rows.push_back({tekst(c.wartosc(0)), tekst(c.wartosc(1)), tekst(c.wartosc(2)), tekst(kolumna)});
    }
    return rs;
}

// exec hyk.JPK_Valid_IstnieniePozycji N, header key, '', header list, line list, header link, line link
db::ResultSet IstnieniePozycji(const std::vector<db::ProcArg>& a) {
    const char* p = "IstnieniePozycji";
    const std::int64_t pon = liczba(arg(a, 0, p));
    std::set<std::string> powiazane;
    {
        KursorListy linie(pon, liczba(arg(a, 4, p)), {arg(a, 6, p).text});
        while (linie.next())
            if (linie.wypelniona(0)) powiazane.insert(klucz(linie.wartosc(0)));
    }
    KursorListy nag(pon, liczba(arg(a, 3, p)), {arg(a, 1, p).text, arg(a, 5, p).text});
    db::ResultSet rs;
    rs.columns = {"Pole1"};
    while (nag.next())
        if (!powiazane.count(klucz(nag.wartosc(1)))) rs.rows.push_back({tekst(nag.wartosc(0))});
    return rs;
}

// exec HYK.JPK_Valid_ZgodnoscSumNagPoz N, hk1, hk2, header list, line list, header value, line value,
// header link, line link
db::ResultSet ZgodnoscSumNagPoz(const std::vector<db::ProcArg>& a) {
    const char* p = "ZgodnoscSumNagPoz";
    const std::int64_t pon = liczba(arg(a, 0, p));
    std::map<std::string, Decimal> sumy;
    {
        KursorListy linie(pon, liczba(arg(a, 4, p)), {arg(a, 8, p).text, arg(a, 6, p).text});
        while (linie.next()) sumy[klucz(linie.wartosc(0))] += kwota(linie.wartosc(1));
    }
    KursorListy nag(pon, liczba(arg(a, 3, p)), {arg(a, 1, p).text, arg(a, 2, p).text, arg(a, 5, p).text, arg(a, 7, p).text});
    db::ResultSet rs;
    rs.columns = {"Pole1", "Pole2", "Pole3", "Pole4"};
    while (nag.next()) {
        Decimal wartosc = kwota(nag.wartosc(2));
        auto it = sumy.find(klucz(nag.wartosc(3)));
        Decimal suma = it == sumy.end() ? Decimal{} : it->second;
        if (wartosc != suma)
            rs.rows.push_back({tekst(nag.wartosc(0)), tekst(nag.wartosc(1)), tekst(wartosc.toString(2)), tekst(suma.toString(2))});
    }
    return rs;
}

// exec hyk.JPK_Valid_ZgodnoscSum N, key, list, A, B
db::ResultSet ZgodnoscSum(const std::vector<db::ProcArg>& a) {
    const char* p = "ZgodnoscSum";
    KursorListy c(liczba(arg(a, 0, p)), liczba(arg(a, 2, p)), {arg(a, 1, p).text, arg(a, 3, p).text, arg(a, 4, p).text});
    std::vector<std::string> kolejnosc;
    std::map<std::string, std::pair<Decimal, Decimal>> sumy;
    std::map<std::string, std::string> nazwy;
    while (c.next()) {
        std::string k = klucz(c.wartosc(0));
        if (!sumy.count(k)) {
            kolejnosc.push_back(k);
            nazwy[k] = c.wartosc(0);
        }
        sumy[k].first += kwota(c.wartosc(1));
        sumy[k].second += kwota(c.wartosc(2));
    }
    db::ResultSet rs;
    rs.columns = {"Pole1", "Pole2", "Pole3"};
    for (const auto& k : kolejnosc) {
        const auto& [A, B] = sumy[k];
        if (A != B) rs.rows.push_back({tekst(nazwy[k]), tekst(A.toString(2)), tekst(B.toString(2))});
    }
    return rs;
}

// exec hyk.JPK_Valid_KolejnoscDat N, k1, k2, k3, list, EARLIER, LATER: (k1, k2, EARLIER, LATER) for each
// row whose EARLIER date (yyyy-mm-dd, as the file writes it) comes after its LATER one, both given.
db::ResultSet KolejnoscDat(const std::vector<db::ProcArg>& a) {
    const char* p = "KolejnoscDat";
    KursorListy c(liczba(arg(a, 0, p)), liczba(arg(a, 4, p)),
                  {arg(a, 1, p).text, arg(a, 2, p).text, arg(a, 3, p).text, arg(a, 5, p).text, arg(a, 6, p).text});
    db::ResultSet rs;
    rs.columns = {"Pole1", "Pole2", "Pole3", "Pole4"};
    while (c.next()) {
        if (!c.wypelniona(3) || !c.wypelniona(4)) continue;
        const std::string wczesniej = host::CLIP(c.wartosc(3)), pozniej = host::CLIP(c.wartosc(4));
        if (wczesniej > pozniej) rs.rows.push_back({tekst(c.wartosc(0)), tekst(c.wartosc(1)), tekst(wczesniej), tekst(pozniej)});
    }
    return rs;
}

const bool walidacjaZarejestrowana = [] {
    db::registerProcedure("JPK_Valid_BrakPola", BrakPola, db::ProcedureAccess::ReadsOnly);
    db::registerProcedure("JPK_Valid_BrakPolaZWarunkiem", BrakPolaZWarunkiem, db::ProcedureAccess::ReadsOnly);
    db::registerProcedure("JPK_Valid_BrakPolaPrzyKwocie", BrakPolaPrzyKwocie, db::ProcedureAccess::ReadsOnly);
    db::registerProcedure("JPK_Valid_IstnieniePol", IstnieniePol, db::ProcedureAccess::ReadsOnly);
    db::registerProcedure("JPK_Valid_IstnieniePolZWartosciami", IstnieniePolZWartosciami, db::ProcedureAccess::ReadsOnly);
    db::registerProcedure("JPK_Valid_IstnieniePozycji", IstnieniePozycji, db::ProcedureAccess::ReadsOnly);
    db::registerProcedure("JPK_Valid_ZgodnoscSumNagPoz", ZgodnoscSumNagPoz, db::ProcedureAccess::ReadsOnly);
    db::registerProcedure("JPK_Valid_ZgodnoscSum", ZgodnoscSum, db::ProcedureAccess::ReadsOnly);
    db::registerProcedure("JPK_Valid_KolejnoscDat", KolejnoscDat, db::ProcedureAccess::ReadsOnly);
    return true;
}();

}  // namespace
