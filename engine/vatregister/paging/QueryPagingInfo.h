#pragma once
// The definition of one paged list (`QueryPagingInfoClass`): the SQL parts of its data query,
// its sort columns and the key columns that identify a row, and the hooks that turn a fetched
// SQL row into a list record. The paging engine (QueryPaging.h) reads it.
//
// SQL parts are fragments without their keywords; conditions are joined by the engine, each in
// parentheses of its own. Texts are never cut: a long query stays whole.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"

namespace vatregister::paging {

// One column of a sort, a key or the engine's working sort list.
struct QTPOLAZAPYTANIA {
    std::string Nazwa;             // the column as the SQL names it
    Byte TypPola = 0;              // 0 integer, 1 text, 2 decimal
    Byte Malejaco = 0;             // 1: sorts descending
    std::string Alias;             // name in generated queries (filled by the engine)
    Byte Unikalne = 0;             // 1: a key column (working list only)
    Long PosPolaWKolejce = 0;      // key: field of the list record holding its value; 0 constant;
                                   // -1 a key of the order only (DodajKluczKolejnosci)
    std::string Wyrazenie;         // sort: computing expression; constant key: its text
    Byte WyrazenieGrupujace = 0;   // 1: the expression is not wrapped in an aggregate
    Long Lp = 0;                   // order of addition, from 1
    Byte PosGID = 0;               // key: 1 type, 2 company, 3 number, 4 line of the GID; 0 none
};

// A condition with its bound values (`?` placeholders, in the order of the text).
struct Warunek {
    std::string sql;
    std::vector<host::Value> params;
    bool empty() const { return sql.empty(); }
};

// The FROM of one page read in the list's own shape, and for each column of the working sort list
// the expression over that FROM that gives its value (empty: the engine's own names), so that a
// computed sort can group and order the page's rows in one pass.
//
// With `wiersze`, the page is read in two steps: first its keys (the sort's and the row's keys, the
// aggregates over its lines and the columns `niesione` names: the select items of the FROM the
// second step reads again) grouped, ordered and cut at the page over `from`; then, for those rows
// only, the other columns of the list through `wiersze`, a FROM in which "{strona}" stands for
// the first step as a derived table (without parameters of its own). The rows keep the first
// step's order: every join of `wiersze` after it is a left join on a unique key.
struct ZrodloStrony {
    Warunek from;
    std::vector<std::string> kolumny;
    std::string niesione, wiersze;
    bool empty() const { return from.empty(); }
};

// The bound of a page read over the working sort list: a condition mode of WarunekZakresu (1 to
// 13), a page type of WarunekStrony (14 to 17), or none (0), with the lower and upper values.
struct Granica {
    int typ = 0;
    std::vector<host::Value> od, do_;
};

inline constexpr Byte TypCalkowity = 0;
inline constexpr Byte TypTekst = 1;
inline constexpr Byte TypDziesietny = 2;

class QueryPagingInfoBase {
public:
    virtual ~QueryPagingInfoBase() = default;

    // Virtual slots other than the row builder (which needs the list record's type).
    // Called after the identifier is stored in the built row; non-zero skips the row.
    virtual Long PoWypelnieniuWiersza() { return 0; }
    virtual void FillOriginalBuffer() {}
    // Fills the user-defined columns of the built row (gRekordListy) from the row's description
    // (a row read alone; a page's rows: WypelnijKolumnyStrony).
    virtual void FillNewQueueFields(const std::string& opisWiersza) { (void)opisWiersza; }
    virtual std::string DodatkowyWarunek() { return {}; }
    // A text describing the current row (the register: the condition that identifies it).
    virtual std::string PodajOpisWiersza(Byte /*pagingObjId*/, Byte /*option*/) { return {}; }

    void UstawPolaListy(Long poleStronaId, Long poleIdIdentyfikator) {
        ListaPoleStronaID = poleStronaId;
        ListaPoleIDIdentyfikator = poleIdIdentyfikator;
    }
    void DodajPoleSortujace(std::string_view nazwa, Byte typPola, Byte malejaco, std::string_view wyrazenie = {},
                            Byte wyrazenieGrupujace = 0);
    void DodajKlucz(std::string_view nazwa, std::string_view wyrazenie, Byte typPola, Long posPolaWKolejce,
                    Byte posGid);
    void DodajKluczStaly(std::string_view nazwa, std::string_view wyrazenie, Byte posGid) {
        DodajKlucz(nazwa, wyrazenie, TypCalkowity, 0, posGid);
    }
    void DodajKluczZKolejki(std::string_view nazwa, Byte typPola, Long posPolaWKolejce, Byte posGid) {
        DodajKlucz(nazwa, {}, typPola, posPolaWKolejce, posGid);
    }
    // A key that only tells apart rows the identifying keys share (a row's value of it is the
    // query's, in no field of the list record): the order and the pages' bounds take it, the row
    // identifier does not. Added after the identifying keys, so that the identifier's parts stay
    // those keys in their order.
    void DodajKluczKolejnosci(std::string_view nazwa, Byte typPola) { DodajKlucz(nazwa, {}, typPola, KluczKolejnosci, 0); }
    static constexpr Long KluczKolejnosci = -1;
    // The row identifier turned back into a GID, as its 12-byte text with trailing blanks
    // removed; "" for an empty identifier or one with more parts than key columns.
    std::string PodajGID(std::string_view identyfikator) const;
    // The same as a GID value (the empty GID where the text is "").
    Gid PodajGIDWartosc(std::string_view identyfikator) const;

    // The FROM of one page read, when the list can read a page in a shape of its own: given the
    // working sort list, the page's bound over it, the direction and the number of rows (0: the
    // rows between the bounds), it answers a FROM that yields at least every row of that page
    // (the engine still applies its conditions, grouping, order and TOP over it; under computed
    // sorting inside the derived table, or grouped and ordered by the expressions it names for the
    // sort's columns), or an empty one to use SQLDane_From.
    std::function<ZrodloStrony(const QueryPagingInfoBase&, const std::vector<QTPOLAZAPYTANIA>&, const Granica&, bool, long)>
        FromStrony;
    // The grouping that gives the same groups as SQLDane_GroupBy over a FROM of FromStrony (fewer
    // terms: those the FROM's rows differ in); empty: SQLDane_GroupBy.
    std::string SQLDane_GroupByStrony;

    Long ListaPoleStronaID = 0;
    Long ListaPoleIDIdentyfikator = 0;
    Byte CustomColumns = 0;
    std::string SQLZakresySortowania_From;
    std::string SQLZnajdz_FiltrGlowny;
    // The find's condition over the sort FROM's own columns (may be empty): under computed
    // sorting it narrows the derived table the find reads to the rows it can find.
    std::string SQLZnajdz_FiltrZrodla;
    std::string SQLDane_Select;
    std::string SQLDane_From;
    std::string SQLDane_GroupBy;
    std::string SQL_FiltrUsera;
    std::string SQL_FiltrGlowny;
    std::vector<QTPOLAZAPYTANIA> qUnikalne;
    std::vector<QTPOLAZAPYTANIA> qPolaSortujace;
};

// The definition with the list record's type. `WypelnijWiersz` builds the new row in
// `gRekordListy` from a fetched row (the data query's values in select-list order); 0 keeps
// the row.
template <class Row>
class QueryPagingInfoClass : public QueryPagingInfoBase {
public:
    virtual Long WypelnijWiersz(const std::vector<host::Value>& wiersz) = 0;
    // The user-defined columns of a page's new rows at once (while `CustomColumns` is set), each
    // row with the description PodajOpisWiersza gave when it was built. By default row by row
    // through FillNewQueueFields, each row as gRekordListy.
    virtual void WypelnijKolumnyStrony(std::vector<Row>& wiersze, const std::vector<std::string>& opisy) {
        for (std::size_t i = 0; i < wiersze.size() && i < opisy.size(); ++i) {
            gRekordListy = std::move(wiersze[i]);
            FillNewQueueFields(opisy[i]);
            wiersze[i] = std::move(gRekordListy);
        }
    }

    // The row identifier of a built row: the key columns joined by "#" (a field for a key taken
    // from the record, the trimmed constant for a constant key part), at most 200 characters.
    std::string Identyfikator(const Row& r) const {
        std::string out;
        const auto& fields = Row::layout().fields;
        for (std::size_t i = 0; i < qUnikalne.size(); ++i) {
            const QTPOLAZAPYTANIA& k = qUnikalne[i];
            if (k.PosPolaWKolejce < 0) continue;
            if (i) out += '#';
            if (k.PosPolaWKolejce > 0 && std::size_t(k.PosPolaWKolejce) <= fields.size())
                out += trim(host::valueText(fields[std::size_t(k.PosPolaWKolejce) - 1].get(r)));
            else if (k.PosPolaWKolejce == 0)
                out += trim(k.Wyrazenie);
        }
        if (out.size() > 200) out.resize(200);
        return out;
    }

    Row gRekordListy{};

private:
    static std::string trim(std::string s) {
        auto b = s.find_first_not_of(' ');
        if (b == std::string::npos) return {};
        auto e = s.find_last_not_of(' ');
        return s.substr(b, e - b + 1);
    }
};

}  // namespace vatregister::paging
