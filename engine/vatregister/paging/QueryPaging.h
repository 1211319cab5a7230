#pragma once
// The SQL paging engine (`QueryPagingClass`): shows a list of any length through a list queue of
// bounded size, a page of about `Konf_IleNaStronie` rows at a time, at most `Konf_MaxIloscStron`
// pages held.
//
// Ranges are keyset reads of the data query itself: a page reads up to `Konf_IleNaStronie` rows
// after (before) the bound of the held range next to it, ordered by the working sort list and cut
// with TOP; the keys of its first and last row become the new range's bounds. A range already
// held is read again between its own bounds (both inclusive). Bounds are typed values and reach
// SQL as bound parameters; the pages are always cut on the rows of the data query. No server
// cursor is used and no OFFSET: every read starts at its bound through the order's index. The
// derived tables of a computed sort are composed afresh for each read (a few strings), so no flag
// remembers whether they were built.
//
// Page types (`StronaTypDane`): 15 a range read between its bounds (the first page and a held
// range), 17 a new range after the last held one (after its upper bound, up to the TOP), 14 a new
// range before the first held one. Results of the moves: 0 done, 1 not found, 2 no more rows in
// that direction (nothing changed, the direction is remembered), and a failing statement gives
// the driver's code 90 with its text in FERROR: nothing changes and no direction is remembered.
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vatregister/paging/QueryPagingInfo.h"
#include "host/db/change_stamp.h"
#include "host/rt/decimal.h"
#include "host/rt/errors.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/svc/messages.h"

namespace vatregister::paging {

// The title of the paged list's state shown on demand (its diagnostic button).
inline constexpr const char* TytulStanuNaZadanie = "Na ŻĄDANIE";

// The SQL composer: "select " + list + " from " + FROM, the non-empty conditions joined by
// " and ", each in parentheses, then GROUP BY and ORDER BY. `top` > 0 reads only that many rows.
// An empty list or FROM gives message 1002 ("Brak sekcji SELECT zapytania" / "Brak sekcji FROM
// zapytania") and an empty query.
Warunek Komponuj(std::string_view select, std::string_view from, std::string_view groupBy, std::string_view orderBy,
                 const Warunek& f1, const Warunek& f2, const Warunek& f3, long top = 0);

// The page query over a page's own FROM (`zrodlo`, see ZrodloStrony): Komponuj over its FROM, or,
// when it names the columns of a second step, that step over the first one's rows: the select
// items that are keys of the order (aliased "PK<n>_..." or "PS<n>_") and aggregates are read by
// the first step, the others by the second; the result columns keep the list's order.
Warunek KomponujStrone(std::string_view select, const ZrodloStrony& zrodlo, std::string_view groupBy,
                       std::string_view orderBy, const Warunek& f1, const Warunek& f2, const Warunek& f3, long top);

// The top-level items of a comma-separated list, trimmed (commas inside parentheses or quotes do
// not split).
std::vector<std::string> ElementyListy(std::string_view lista);

// The column lists of the working sort list (`BudujListyPol`).
struct ListyPol {
    std::string select, selectWyliczanych, orderBy, orderByOdwrotny, groupBy;
};

// The range conditions over the working sort list: `WarunekZakresu`(mode) for the modes 1, 5,
// 6, 10, 11, 12, 13 and `WarunekStrony`(type) for 14 to 17 (any other type: the mode alone).
// `od` and `do_` hold one value per column of the working list; the first column's bound empty
// (no value) makes the condition "1=1". `literal`: values written into the text (text values
// through VTQUOTE) for display; otherwise they are parameters.
Warunek WarunekZakresu(const std::vector<QTPOLAZAPYTANIA>& sortowanie, bool wyliczane, int tryb,
                       const std::vector<host::Value>& od, const std::vector<host::Value>& do_, bool literal = false);
Warunek WarunekStrony(const std::vector<QTPOLAZAPYTANIA>& sortowanie, bool wyliczane, int typ,
                      const std::vector<host::Value>& od, const std::vector<host::Value>& do_, bool* lewyDomkniety,
                      bool literal = false);
// The condition of a bound: none (typ 0) is empty, a page type its WarunekStrony, a mode its
// WarunekZakresu.
Warunek WarunekGranicy(const std::vector<QTPOLAZAPYTANIA>& sortowanie, bool wyliczane, const Granica& g);

// One aggregate of the list's totals.
struct QTAGREGATYZAPYTANIA {
    std::string NazwaPola;
    Byte RodzajAgregacji = 0;  // 0 SUM, 1 COUNT, 2 AVG
};
struct QTDODATKOWEPOLA {
    std::string Nazwa, Alias;
};

// A held key range: the keys of its first and last row.
struct QTZAKRESYZAPYTANIA {
    Long StronaID = 0;
    Byte LewyDomkniety = 0;
    std::vector<host::Value> Od, Do;
};

// Everything of the engine that does not depend on the list record's type.
class QueryPagingBase {
public:
    virtual ~QueryPagingBase() = default;
    virtual void FillOriginalBuffer() {}

    void UstawKonfiguracje(Short ileNaStronie, Short ileZakresowStron, Short ileZakresow, Short maxIloscStron) {
        Konf_IleNaStronie = ileNaStronie;
        Konf_IleZakresowStron = ileZakresowStron;
        Konf_IleZakresow = ileZakresow;
        Konf_MaxIloscStron = maxIloscStron;
    }
    void UstawIloscNaStronie(Long n) { PageItems = n; }
    void WyczyscZapytanie();
    void PrzygotujZapytanie();
    void UstawDodatkowePola(std::vector<QTDODATKOWEPOLA> pola) { qDodatkowePola = std::move(pola); }
    void WyczyscDodatkowePola() { qDodatkowePola.clear(); }
    // The name a find condition (SQLZnajdz_FiltrGlowny) gives column `kolumna` of the sort FROM:
    // the column itself under plain sorting. Under computed sorting the find reads the derived
    // table, where only the sort columns, the key columns (by their aliases) and the extra fields
    // are seen: a key column is named by its alias, any other column becomes an extra field
    // ("Kon" + the name) and is named by that.
    std::string KolumnaWZnajdz(std::string_view kolumna);
    void DodajAgregat(std::string_view nazwaPola, Byte rodzaj);
    // A FROM whose rows give the same totals in fewer reads, the list's conditions already in it
    // (the definition's, when it knows one), its columns `pola` standing for the aggregates'
    // fields in their order. Cleared with the aggregates.
    void UstawZrodloSum(std::string from, std::vector<std::string> pola) {
        zrodloSum_ = {std::move(from), std::move(pola)};
    }
    // Aggregates whose fields are the list rows' own amounts (expressions over each row's group):
    // the totals are the sums of those amounts rounded as the rows show them (`skala` places),
    // row by row, so that they equal the sums of the rows shown. Cleared with the aggregates.
    void UstawSumyWierszy(int skala) { sumyWierszy_ = skala; }
    std::size_t IloscAgregatow() const { return qAgregatyPola.size(); }
    void WyczyscAgregaty();
    // 0 done or nothing to do, 1 no row, 90 a failing statement.
    Long PrzeliczAgregaty();
    // The find query into qZnajdzRekord: 0 found, 1 no row, 90 a failing statement.
    Long Znajdz();
    std::string PodajWartoscZnalezionego(Short n) const;
    Long IloscPolSortujacych() const { return Long(qSortowanie.size()); }
    Long PodajIleOstatnioZaladowano() const { return StronaIleOstatnioZaladowano; }
    // The diagnostic text of the engine's state, put on the clipboard and shown in the host's
    // message box; returned too.
    std::string PokazStan(std::string_view tytul) const;

    // A GROUP BY list with the working sort list's plain columns first, in the sort's order; with
    // `grupa` (a grouping that gives the same groups), the sort's columns of `groupBy` then `grupa`.
    std::string GrupowanieWgSortowania(std::string_view groupBy, std::string_view grupa = {}) const;

    // The page query of the last load (diagnostics and tests).
    const Warunek& OstatnieZapytanie() const { return SQLDaneKoncowy; }
    // Statements run by the engine since it was made (tests: moves inside the list run none).
    long IloscZapytan() const { return iloscZapytan_; }

    Long ListaPozycjaKursora = 0;
    Long OstatniKierunekBezRekordow = 0;
    Byte PagingObjID = 0;
    Byte bLewyDomkniety = 0;
    Long StronaIDMax = 0;
    Long ZakresyIlosc = 0;
    Long ZakresyLpBiezaca = 0, ZakresyLpDoczytywany = 0, ZakresyLpMax = 0, ZakresyLpMin = 0;
    Long StronaIleOstatnioZaladowano = 0;
    Long StronaTypDane = 0;
    Long PageItems = 50;
    Short Konf_IleNaStronie = 3000, Konf_IleZakresowStron = 1000, Konf_IleZakresow = 100, Konf_MaxIloscStron = 5;
    Byte SortowaniePoWyliczanych = 0;
    std::vector<QTPOLAZAPYTANIA> qSortowanie;
    std::vector<host::Value> qZnajdzRekord;
    std::vector<QTZAKRESYZAPYTANIA> qZakresy;
    std::vector<QTZAKRESYZAPYTANIA> qZaladowaneStrony;
    std::vector<QTAGREGATYZAPYTANIA> qAgregatyPola;
    std::vector<QTDODATKOWEPOLA> qDodatkowePola;
    Decimal gAgregatyWyniki[10];

    std::string SQLDaneKoncowy_Select, SQLDaneKoncowy_From, SQLDaneKoncowy_GroupBy, SQLDaneKoncowy_GroupByStrony,
        SQLDaneKoncowy_OrderBy,
        SQLDaneKoncowy_OrderByOdwrotny;
    Warunek SQLDaneKoncowy_FiltrStrony;
    Warunek SQLDaneKoncowy;
    // The read that made the last new range and its bound condition (a range is the rows of a
    // keyset read of the data query).
    Warunek SQLZakresy_FiltrStrony, SQLZakresy;
    std::string SQLZnajdz, SQLAgregacja;

protected:
    void bind(QueryPagingInfoBase& info) { info_ = &info; }
    ListyPol BudujListyPol();
    // Reads a page: rows in display order; each row's values with the working list's key values
    // split off. With `naWiersz`, each row's values go to it as they are read (in the order read,
    // the reverse of the display's when `wstecz`) and only the keys are kept. 0, or the driver's
    // code.
    struct WierszDanych {
        std::vector<host::Value> dane, klucz;
    };
    int czytajStrone(const Granica& granica, bool wstecz, long top, std::vector<WierszDanych>& out,
                     const std::function<void(std::vector<host::Value>&)>& naWiersz = {});
    Warunek stronaWyliczana(const ZrodloStrony& zrodlo, const Granica& granica, bool wstecz, long top,
                            const std::string& grupa) const;
    void wyczyscStan();
    // Rows of the list queue (the typed engine knows it).
    virtual std::size_t wierszeListy() const { return 0; }

    QueryPagingInfoBase* info_ = nullptr;
    long iloscZapytan_ = 0;
    struct ZrodloSum {
        std::string from;
        std::vector<std::string> pola;
    } zrodloSum_;
    int sumyWierszy_ = -1;  // the rows' scale, for aggregates of the rows' own amounts; -1 none
    // The totals last summed: their statement and the stamp of the rows it read.
    struct Sumy {
        std::string sql;
        std::vector<host::Value> params;
        std::optional<host::db::ChangeStamp> stan;
        Decimal wyniki[10];
        bool wiersz = false;
    } sumy_;
    std::size_t wierszeDanychStrony_ = 0;
};

template <class Row>
class QueryPagingClass : public QueryPagingBase {
public:
    // The list queue, the definition (its UstawPolaListy has run) and which engine this is. The
    // definition is required: every list row is built by its hooks, so there is no engine that
    // takes the fetched rows as they come.
    void Init(host::Queue<Row>& qLista, QueryPagingInfoClass<Row>& info, Byte pagingObjId = 0) {
        qLista_ = &qLista;
        def_ = &info;
        bind(info);
        PagingObjID = pagingObjId;
        PageItems = 50;
    }

    Long NaPoczatek() {
        StronaIleOstatnioZaladowano = 0;
        Long rc = zaladujPoWyczyszczeniu(7);
        if (rc) return rc;
        ListaPozycjaKursora = 1;
        return UstawBiezacy();
    }
    Long NaKoniec() {
        StronaIleOstatnioZaladowano = 0;
        Long rc = zaladujPoWyczyszczeniu(8);
        if (rc) return rc;
        ListaPozycjaKursora = Long(qLista_->records());
        return UstawBiezacy();
    }
    // The list from the row found by Znajdz on, that row first.
    Long ZaladujOdZnalezionego() {
        StronaIleOstatnioZaladowano = 0;
        // The find reads without the list's main filter: a row that filter leaves out is found but
        // loads nothing. That is "not found" (1), with the list kept as it was.
        if (Long rc = zaladujPoWyczyszczeniu(0, true)) return rc;
        ListaPozycjaKursora = 1;
        return UstawBiezacy();
    }
    Long WierszWGore() {
        StronaIleOstatnioZaladowano = 0;
        if (ListaPozycjaKursora <= 0) return 2;
        if (ListaPozycjaKursora == 1) {
            if (OstatniKierunekBezRekordow == 3) return 2;
            if (Long rc = ZaladujStrone(3)) return rc;
            OstatniKierunekBezRekordow = 0;
        }
        --ListaPozycjaKursora;
        UstawBiezacy();
        return 0;
    }
    Long WierszWDol() {
        StronaIleOstatnioZaladowano = 0;
        if (ListaPozycjaKursora > Long(qLista_->records())) return 2;
        if (ListaPozycjaKursora == Long(qLista_->records())) {
            if (OstatniKierunekBezRekordow == 4) return 2;
            if (Long rc = ZaladujStrone(4)) return rc;
            OstatniKierunekBezRekordow = 0;
        }
        ++ListaPozycjaKursora;
        return UstawBiezacy();
    }
    Long StronaWGore() {
        StronaIleOstatnioZaladowano = 0;
        if (ListaPozycjaKursora - PageItems - 1 <= 0) {
            if (OstatniKierunekBezRekordow == 5) return 2;
            Long rc = ZaladujStrone(5);
            if (rc == 0) OstatniKierunekBezRekordow = 0;
            else if (rc != 2) return rc;
        }
        ListaPozycjaKursora = std::max<Long>(ListaPozycjaKursora - PageItems, 1);
        return UstawBiezacy();
    }
    Long StronaWDol() {
        StronaIleOstatnioZaladowano = 0;
        if (Long(qLista_->records()) < ListaPozycjaKursora + PageItems + 1) {
            if (OstatniKierunekBezRekordow == 6) return 2;
            Long rc = ZaladujStrone(6);
            if (rc == 0) OstatniKierunekBezRekordow = 0;
            else if (rc != 2) return rc;
        }
        ListaPozycjaKursora = std::min<Long>(ListaPozycjaKursora + PageItems, Long(qLista_->records()));
        return UstawBiezacy();
    }
    // The cursor on the loaded row with that identifier; 1 with message 1002 when it is not loaded.
    Long Lokalizuj(std::string_view identyfikator) {
        std::size_t at = qLista_->find([&](const Row& r) { return identyfikatorWiersza(r) == identyfikator; });
        if (!at) {
            host::HYKERR(1002, "Błąd lokalizacji rekordu");
            return 1;
        }
        FillOriginalBuffer();
        ListaPozycjaKursora = Long(at);
        return UstawBiezacy();
    }
    // Removes the current row from the list (not from the database).
    Long UsunBiezacy() {
        if (ListaPozycjaKursora < 1 || ListaPozycjaKursora > Long(qLista_->records())) return 1;
        qLista_->get(std::size_t(ListaPozycjaKursora));
        qLista_->del();
        ListaPozycjaKursora = std::min<Long>(ListaPozycjaKursora, Long(qLista_->records()));
        return UstawBiezacy();
    }
    // The row at the cursor into the list's buffer; 1 when there is none. The page record of that
    // row is not made current: its one use would be the bound of a range loaded in front of the
    // list (whether the current row's page holds its lower bound). Here a held range is read again
    // between its own first and last keys, both included, and a new range in front strictly before
    // the first held key, so no page record decides a bound and a current page would be a state
    // that nothing reads.
    Long UstawBiezacy() {
        if (!qLista_->get(std::size_t(std::max<Long>(ListaPozycjaKursora, 0)))) return 1;
        FillOriginalBuffer();
        return 0;
    }
    // The identifier of the current row.
    std::string PodajIdentyfikator() const {
        if (ListaPozycjaKursora < 1 || ListaPozycjaKursora > Long(qLista_->records())) return {};
        return identyfikatorWiersza((*qLista_)[std::size_t(ListaPozycjaKursora) - 1]);
    }
    // The page number of a list row (its field at ListaPoleStronaID).
    Long StronaWiersza(const Row& r) const {
        const auto& f = Row::layout().fields;
        const Long pos = def_->ListaPoleStronaID;
        return pos > 0 && std::size_t(pos) <= f.size() ? Long(host::valueInt(f[std::size_t(pos) - 1].get(r))) : 0;
    }

    // A page load in a direction (0, 3 to 8): 0, 1, 2 or the driver's code.
    Long ZaladujStrone(int kierunek);

private:
    std::size_t wierszeListy() const override { return qLista_ ? qLista_->records() : 0; }

    // A load into a fresh engine state: a failing statement (or, with `pustaTo1`, a load that
    // leaves the list empty, which then gives 1) puts the list back as it was.
    Long zaladujPoWyczyszczeniu(int kierunek, bool pustaTo1 = false) {
        Stan zapas = zdejmij();
        Long rc = ZaladujStrone(kierunek);
        if (rc == 0) OstatniKierunekBezRekordow = 0;
        if (pustaTo1 && (rc == 0 || rc == 2) && qLista_->records() == 0) rc = 1;
        else if (rc == 2) rc = 0;  // an empty list: UstawBiezacy tells (no row 1)
        if (rc) przywroc(std::move(zapas));
        return rc;
    }

    struct Stan {
        std::vector<Row> wiersze;
        std::vector<QTZAKRESYZAPYTANIA> zakresy, strony;
        Long kursor, idMax, lpB, lpMin, lpMax, ilosc;
    };
    // The list and the engine's state taken out (the rows moved, not copied), leaving them fresh.
    Stan zdejmij() {
        Stan s{std::vector<Row>(std::make_move_iterator(qLista_->begin()), std::make_move_iterator(qLista_->end())),
               std::move(qZakresy), std::move(qZaladowaneStrony), ListaPozycjaKursora, StronaIDMax, ZakresyLpBiezaca,
               ZakresyLpMin, ZakresyLpMax, ZakresyIlosc};
        qLista_->free();
        wyczyscStan();
        return s;
    }
    void przywroc(Stan s) {
        qLista_->free();
        for (auto& r : s.wiersze) qLista_->add(r);
        qZakresy = std::move(s.zakresy);
        qZaladowaneStrony = std::move(s.strony);
        ListaPozycjaKursora = s.kursor;
        StronaIDMax = s.idMax;
        ZakresyLpBiezaca = s.lpB;
        ZakresyLpMin = s.lpMin;
        ZakresyLpMax = s.lpMax;
        ZakresyIlosc = s.ilosc;
        UstawBiezacy();
    }

    // The list rebuilt in one pass: `nowe` in front of the held rows, less the first `pominiete`.
    void przestaw(std::vector<Row> nowe, std::size_t pominiete, bool naPoczatku) {
        std::vector<Row> dotychczasowe(
            std::make_move_iterator(qLista_->begin() + long(std::min(pominiete, qLista_->records()))),
            std::make_move_iterator(qLista_->begin() + long(qLista_->records())));
        qLista_->free();
        dodaj(nowe);
        dodaj(dotychczasowe);
        if (naPoczatku && qLista_->records()) qLista_->get(1);
    }

    // Appends `wiersze`, each moved in: the queue adds a copy of its buffer, so an empty row goes
    // in and the row is moved over it (no copy of each value of a page of thousands of rows). The
    // buffer is left as adding them leaves it: the last row.
    void dodaj(std::vector<Row>& wiersze) {
        if (wiersze.empty()) return;
        qLista_->buf = Row{};
        for (auto& r : wiersze) {
            qLista_->add();
            (*qLista_)[qLista_->records() - 1] = std::move(r);
        }
        qLista_->buf = (*qLista_)[qLista_->records() - 1];
    }

    std::string identyfikatorWiersza(const Row& r) const {
        const auto& f = Row::layout().fields;
        const Long pos = def_->ListaPoleIDIdentyfikator;
        return pos > 0 && std::size_t(pos) <= f.size() ? host::valueText(f[std::size_t(pos) - 1].get(r)) : std::string();
    }

    // Builds a list row from a fetched row, its description for the user-defined columns into
    // `opisy` while the definition has them; false skips it.
    bool zbuduj(const std::vector<host::Value>& dane, Long stronaId, Row& out, std::vector<std::string>& opisy) {
        def_->gRekordListy = Row{};
        if (def_->WypelnijWiersz(dane)) return false;
        const auto& f = Row::layout().fields;
        const Long idPos = def_->ListaPoleIDIdentyfikator, sPos = def_->ListaPoleStronaID;
        if (idPos > 0 && std::size_t(idPos) <= f.size())
            f[std::size_t(idPos) - 1].set(def_->gRekordListy, def_->Identyfikator(def_->gRekordListy));
        if (def_->PoWypelnieniuWiersza()) return false;
        if (sPos > 0 && std::size_t(sPos) <= f.size())
            f[std::size_t(sPos) - 1].set(def_->gRekordListy, std::int64_t(stronaId));
        if (def_->CustomColumns) opisy.push_back(def_->PodajOpisWiersza(PagingObjID, 0));
        out = std::move(def_->gRekordListy);
        return true;
    }

    host::Queue<Row>* qLista_ = nullptr;
    QueryPagingInfoClass<Row>* def_ = nullptr;
};

template <class Row>
Long QueryPagingClass<Row>::ZaladujStrone(int kierunek) {
    const bool wyl = SortowaniePoWyliczanych != 0;
    const bool wPrzod = kierunek % 2 == 1 || kierunek == 0;  // new page goes in front (0 as 7)
    const long n = Konf_IleNaStronie > 0 ? Konf_IleNaStronie : 1;
    StronaTypDane = 0;
    ZakresyLpDoczytywany = 0;
    bool lewy = false;

    // Which rows: a held range between its bounds, or a new range beyond the held ones.
    Granica granica;
    bool wstecz = false;
    long top = n;
    long nowyZakres = 0;  // 1 appended, -1 inserted in front, 0 a held range
    long lp = 0;
    if (kierunek == 7 || kierunek == 8 || kierunek == 0 || qZakresy.empty()) {
        if (kierunek == 0 && !qZnajdzRekord.empty())
            granica = {11, qZnajdzRekord, {}};
        wstecz = kierunek == 8;
        StronaTypDane = 15;
        lewy = true;
        nowyZakres = wstecz ? -1 : 1;
    } else {
        const bool wDol = kierunek == 4 || kierunek == 6;
        const long c = wDol ? ZakresyLpMax + 1 : ZakresyLpMin - 1;
        if (c >= 1 && c <= long(qZakresy.size())) {
            const auto& z = qZakresy[std::size_t(c) - 1];
            granica = {15, z.Od, z.Do};
            top = 0;
            StronaTypDane = 15;
            lewy = true;
            lp = c;
        } else if (wDol) {
            granica = {10, qZakresy.back().Do, {}};
            StronaTypDane = 17;
            nowyZakres = 1;
        } else {
            granica = {12, {}, qZakresy.front().Od};
            wstecz = true;
            StronaTypDane = 14;
            lewy = true;
            nowyZakres = -1;
        }
    }
    bLewyDomkniety = lewy ? 1 : 0;
    const Warunek warunek = WarunekGranicy(qSortowanie, wyl, granica);
    SQLDaneKoncowy_FiltrStrony = warunek;

    // Each row is built as it is read, while its values are at hand (a page's values, read all
    // before any is built, would be read again from memory: about a tenth of a page's time). The
    // page's number is the next one; a read that adds no page builds nothing it keeps.
    std::vector<WierszDanych> wiersze;
    std::vector<Row> nowe;
    std::vector<std::string> opisy;
    nowe.reserve(std::size_t(std::clamp(top > 0 ? top : n, 0L, 10000L)));
    const Long nowaStrona = StronaIDMax + 1;
    const auto naWiersz = [&](std::vector<host::Value>& dane) {
        Row r{};
        if (zbuduj(dane, nowaStrona, r, opisy)) nowe.push_back(std::move(r));
    };
    if (int rc = czytajStrone(granica, wstecz, top, wiersze, naWiersz)) return rc;
    if (wstecz) {
        std::reverse(nowe.begin(), nowe.end());
        std::reverse(opisy.begin(), opisy.end());
    }
    if (wiersze.empty()) {
        if (nowyZakres == 0) {
            // The held range has no rows any more: forget it and the ranges beyond it.
            const bool wDol = kierunek == 4 || kierunek == 6;
            if (wDol) qZakresy.resize(std::size_t(lp) - 1);
            else {
                qZakresy.erase(qZakresy.begin(), qZakresy.begin() + lp);
                ZakresyLpMin -= Long(lp);
                ZakresyLpMax -= Long(lp);
                ZakresyLpBiezaca -= Long(lp);
            }
            return ZaladujStrone(kierunek);
        }
        if (qZakresy.empty()) WyczyscAgregaty();
        OstatniKierunekBezRekordow = kierunek;
        return 2;
    }
    StronaIleOstatnioZaladowano = Long(wiersze.size());
    if (Long rc = PrzeliczAgregaty()) return rc;

    if (nowyZakres != 0) {
        SQLZakresy = SQLDaneKoncowy;
        SQLZakresy_FiltrStrony = warunek;
        QTZAKRESYZAPYTANIA z;
        z.Od = wiersze.front().klucz;
        z.Do = wiersze.back().klucz;
        if (nowyZakres > 0) {
            qZakresy.push_back(std::move(z));
            lp = Long(qZakresy.size());
            // Keep the held ranges bounded: drop from the front, never the loaded pages' ranges.
            while (long(qZakresy.size()) > Konf_IleZakresowStron && ZakresyLpMin > 1) {
                qZakresy.erase(qZakresy.begin());
                --ZakresyLpMin;
                --ZakresyLpMax;
                --ZakresyLpBiezaca;
                --lp;
            }
        } else {
            qZakresy.insert(qZakresy.begin(), std::move(z));
            lp = 1;
            if (ZakresyLpMin) ++ZakresyLpMin;
            if (ZakresyLpMax) ++ZakresyLpMax;
            if (ZakresyLpBiezaca) ++ZakresyLpBiezaca;
            while (long(qZakresy.size()) > Konf_IleZakresowStron && long(qZakresy.size()) > ZakresyLpMax + 1)
                qZakresy.pop_back();
        }
        ZakresyIlosc = Long(qZakresy.size());
    }
    ZakresyLpDoczytywany = lp;

    // Add the page.
    ++StronaIDMax;
    QTZAKRESYZAPYTANIA strona = qZakresy[std::size_t(lp) - 1];
    strona.StronaID = StronaIDMax;
    strona.LewyDomkniety = bLewyDomkniety;
    const bool przod = wPrzod;
    if (przod) {
        // Put in front of the held rows in one pass.
        if (def_->CustomColumns) def_->WypelnijKolumnyStrony(nowe, opisy);
        const Long wstawione = Long(nowe.size());
        przestaw(std::move(nowe), 0, true);
        ListaPozycjaKursora += wstawione;
        qZaladowaneStrony.insert(qZaladowaneStrony.begin(), strona);
        while (long(qZaladowaneStrony.size()) > Konf_MaxIloscStron) {
            const Long id = qZaladowaneStrony.back().StronaID;
            // A row's user-defined columns leave with it: nothing to restore or fill.
            while (qLista_->records() && StronaWiersza((*qLista_)[qLista_->records() - 1]) == id) {
                qLista_->get(qLista_->records());
                qLista_->del();
            }
            qZaladowaneStrony.pop_back();
            --ZakresyLpMax;
        }
    } else {
        if (def_->CustomColumns) def_->WypelnijKolumnyStrony(nowe, opisy);
        dodaj(nowe);
        qZaladowaneStrony.push_back(strona);
        while (long(qZaladowaneStrony.size()) > Konf_MaxIloscStron) {
            const Long id = qZaladowaneStrony.front().StronaID;
            std::size_t usuniete = 0;
            while (usuniete < qLista_->records() && StronaWiersza((*qLista_)[usuniete]) == id) ++usuniete;
            // The page's rows leave the front of the list in one pass.
            przestaw({}, usuniete, false);
            qZaladowaneStrony.erase(qZaladowaneStrony.begin());
            ++ZakresyLpMin;
            ListaPozycjaKursora -= Long(usuniete);
        }
    }
    ZakresyLpBiezaca = ZakresyLpDoczytywany;
    if (przod) ZakresyLpMin = ZakresyLpBiezaca;
    else ZakresyLpMax = ZakresyLpBiezaca;
    if (!ZakresyLpMin) ZakresyLpMin = ZakresyLpBiezaca;
    if (!ZakresyLpMax) ZakresyLpMax = ZakresyLpBiezaca;
    return 0;
}

}  // namespace vatregister::paging
