#include "engine/vatregister/paging/QueryPaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "host/db/connection.h"
#include "host/rt/gid.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"

namespace vatregister::paging {

namespace {

using host::Value;

struct QTTEST {
    Long Id = 0;
    std::string Tekst;
    Long Liczba = 0;
    std::string Identyfikator;
    Long StronaID = 0;

    static const host::Layout<QTTEST>& layout() {
        using host::fld;
        static const host::Layout<QTTEST> l{{fld("Id", &QTTEST::Id), fld("Tekst", &QTTEST::Tekst, 20),
                                             fld("Liczba", &QTTEST::Liczba), fld("Identyfikator", &QTTEST::Identyfikator, 200),
                                             fld("StronaID", &QTTEST::StronaID)}};
        return l;
    }
};

class Definicja : public QueryPagingInfoClass<QTTEST> {
public:
    Long WypelnijWiersz(const std::vector<Value>& w) override {
        gRekordListy.Id = Long(host::valueInt(w.at(0)));
        gRekordListy.Tekst = host::valueText(w.at(1));
        gRekordListy.Liczba = Long(host::valueInt(w.at(2)));
        return 0;
    }
};

std::vector<QTPOLAZAPYTANIA> kolumny(std::vector<std::tuple<std::string, Byte, Byte>> c) {
    std::vector<QTPOLAZAPYTANIA> out;
    for (auto& [n, t, d] : c) {
        QTPOLAZAPYTANIA p;
        p.Nazwa = p.Alias = n;
        p.TypPola = t;
        p.Malejaco = d;
        out.push_back(p);
    }
    return out;
}

TEST(WarunekZakresuTest, TextsOfTheModes) {
    auto ab = kolumny({{"A", 0, 0}, {"B", 0, 0}});
    std::vector<Value> od{std::int64_t(1), std::int64_t(2)}, do_{std::int64_t(5), std::int64_t(6)};
    EXPECT_EQ(WarunekZakresu(ab, false, 10, od, do_, true).sql, "( A >= 1 and ( A <> 1 or ( A = 1 and ( B > 2 ) ) ) )");
    EXPECT_EQ(WarunekZakresu(ab, false, 12, od, do_, true).sql, "( A <= 5 and ( A <> 5 or ( A = 5 and ( B < 6 ) ) ) )");
    EXPECT_EQ(WarunekZakresu(ab, false, 1, od, do_, true).sql, "( A <= 1 and ( A <> 1 or ( A = 1 and ( B <= 2 ) ) ) )");
    EXPECT_EQ(WarunekZakresu(ab, false, 5, od, do_, true).sql, "( A >= 5 and ( A <> 5 or ( A = 5 and ( B >= 6 ) ) ) )");
    // A descending column flips its own operators only.
    auto adb = kolumny({{"A", 0, 1}, {"B", 0, 0}});
    EXPECT_EQ(WarunekZakresu(adb, false, 10, od, do_, true).sql, "( A <= 1 and ( A <> 1 or ( A = 1 and ( B > 2 ) ) ) )");
    // No first bound: everything.
    EXPECT_EQ(WarunekZakresu(ab, false, 10, {}, do_, true).sql, "1=1");
    EXPECT_EQ(WarunekZakresu(ab, false, 10, {Value{}, std::int64_t(2)}, do_, true).sql, "1=1");
    // Text bounds are quoted for display and bound as parameters for the query.
    auto t = kolumny({{"T", 1, 0}});
    EXPECT_EQ(WarunekZakresu(t, false, 11, {std::string("O'Neil")}, {}, true).sql, "( T >= 'O''Neil' )");
    Warunek p = WarunekZakresu(t, false, 11, {std::string("O'Neil")}, {});
    EXPECT_EQ(p.sql, "( T >= ? )");
    ASSERT_EQ(p.params.size(), 1u);
    EXPECT_EQ(std::get<std::string>(p.params[0]), "O'Neil");
    // Page types join two modes.
    bool lewy = false;
    EXPECT_EQ(WarunekStrony(t, false, 15, {std::string("a")}, {std::string("b")}, &lewy, true).sql,
              "( T >= 'a' ) and ( T <= 'b' )");
    EXPECT_TRUE(lewy);
    EXPECT_EQ(WarunekStrony(t, false, 16, {std::string("a")}, {std::string("b")}, &lewy, true).sql,
              "( T > 'a' ) and ( T < 'b' )");
    EXPECT_FALSE(lewy);
}

TEST(KomponujTest, ConditionsInParenthesesAndMissingParts) {
    Warunek a{"x = 1 or y = 2", {}}, b{"z > ?", {std::int64_t(3)}};
    Warunek q = Komponuj("a, b", "T", "a", "a desc", a, {}, b, 10);
    EXPECT_EQ(q.sql, "select top 10 a, b from T where (x = 1 or y = 2) and (z > ?) group by a order by a desc");
    EXPECT_EQ(q.params.size(), 1u);
    EXPECT_EQ(Komponuj("a", "T", {}, {}, {}, {}, {}).sql, "select a from T");
}

class KomponujDbTest : public host::test::DbTest {};
TEST_F(KomponujDbTest, EmptySelectShowsMessage1002) {
    EXPECT_TRUE(Komponuj("", "T", {}, {}, {}, {}, {}).empty());
    ASSERT_NE(host::svc::lastShownMessage(), nullptr);
    EXPECT_EQ(host::svc::lastShownMessage()->number, 1002);
    EXPECT_EQ(host::svc::lastShownMessage()->texts[0], "Brak sekcji SELECT zapytania");
}

// The grouping takes the sort's plain columns first, in the sort's order (the groups stay the
// same); a sort column the grouping lacks ends the move, a computed sort leaves it as it is. A
// page's grouping of fewer terms keeps the sort's columns in front.
TEST(GrupowanieTest, SortColumnsFirst) {
    QueryPagingBase e;
    auto kol = [](const char* n, const char* w = "") {
        QTPOLAZAPYTANIA k;
        k.Nazwa = n;
        k.Wyrazenie = w;
        return k;
    };
    e.qSortowanie = {kol("TTV_VatRok"), kol("ttv_gidnumer")};
    EXPECT_EQ(e.GrupowanieWgSortowania(" ttv_VatRejestr, ttv_vatrok, isnull(a,(b, c)), TTV_GIDNumer"),
              " ttv_vatrok, TTV_GIDNumer, ttv_VatRejestr, isnull(a,(b, c))");
    e.qSortowanie = {kol("TTV_VatRok"), kol("X"), kol("ttv_gidnumer")};
    EXPECT_EQ(e.GrupowanieWgSortowania("a, ttv_gidnumer, ttv_vatrok"), " ttv_vatrok, a, ttv_gidnumer");
    // With the page's grouping: the sort's columns of the whole grouping, then the page's terms.
    e.qSortowanie = {kol("TTV_VatRok"), kol("ttv_gidnumer")};
    EXPECT_EQ(e.GrupowanieWgSortowania(" ttv_VatRejestr, ttv_vatrok, isnull(a,(b, c)), TTV_GIDNumer",
                                       " ttv_gidtyp, ttv_gidnumer, isnull(a,(b, c))"),
              " ttv_vatrok, TTV_GIDNumer, ttv_gidtyp, isnull(a,(b, c))");
    e.SortowaniePoWyliczanych = 1;
    EXPECT_EQ(e.GrupowanieWgSortowania("a, ttv_vatrok"), "a, ttv_vatrok");
    EXPECT_EQ(e.GrupowanieWgSortowania("a, ttv_vatrok", "ttv_gidnumer, a"), " ttv_gidnumer, a");
}

TEST(PodajGIDTest, PartsByKeyPositions) {
    Definicja d;
    d.DodajKluczZKolejki("TTV_GIDTyp", 0, 1, 1);
    d.DodajKluczStaly("GIDFirma", "1 ", 2);
    d.DodajKluczZKolejki("TTV_GIDNumer", 0, 3, 3);
    Gid g = d.PodajGIDWartosc("2033#1#4711");
    EXPECT_EQ(g, (Gid{2033, 1, 4711, 0}));
    EXPECT_EQ(host::gidFromText(d.PodajGID("2033#1#4711")), (Gid{2033, 1, 4711, 0}));
    EXPECT_EQ(d.PodajGIDWartosc("2033#7"), (Gid{2033, 7, 0, 0}));  // two parts, three keys
    EXPECT_EQ(d.PodajGID("1#2#3#4"), "");                             // more parts than keys
    EXPECT_EQ(d.PodajGID("   "), "");
    Definicja e;
    e.DodajKluczZKolejki("X", 0, 1, 0);  // PosGID 0: in the text only
    e.DodajKluczZKolejki("N", 0, 3, 3);
    EXPECT_EQ(e.PodajGIDWartosc("99#5"), (Gid{0, 0, 5, 0}));
    QTTEST r;
    r.Id = 12;
    r.Liczba = 7;
    EXPECT_EQ(d.Identyfikator(r), "12#1#7");
    // A key of the order only is in neither the identifier nor the GID it gives.
    d.DodajKluczKolejnosci("lower(n)", 1);
    EXPECT_EQ(d.Identyfikator(r), "12#1#7");
    EXPECT_EQ(host::gidFromText(d.PodajGID("2033#1#4711")), (Gid{2033, 1, 4711, 0}));
}

// A generated table and a brute-force reference of its order.
class PagingTest : public host::test::DbTest {
protected:
    struct Ref {
        Long id;
        std::string t;
        Long n;
    };
    void wypelnij(int ile, bool polskie = false) {
        host::db::execRaw("CREATE TABLE IF NOT EXISTS HYK.TestStr (id INTEGER PRIMARY KEY, t TEXT, n INTEGER)");
        static const char* teksty[] = {"Łódź", "Zażółć", "O'Neil", "ABC", "abc", "Ąb", "Zebra", "", "O''x", "ść"};
        host::db::execRaw("BEGIN");
        for (int i = 1; i <= ile; ++i) {
            std::string t = polskie ? teksty[(i * 7) % 10] : "t" + std::to_string(i);
            host::db::execParams("INSERT INTO HYK.TestStr VALUES (?1, ?2, ?3)",
                                 {std::int64_t(i), t, std::int64_t(i % 13)});
            ref.push_back({i, t, i % 13});
        }
        host::db::execRaw("COMMIT");
    }
    void definiuj(bool poTekscie = false, bool malejaco = false) {
        d.SQLDane_Select = "id, t, n";
        d.SQLDane_From = "HYK.TestStr";
        d.SQLZakresySortowania_From = "HYK.TestStr";
        d.qPolaSortujace.clear();
        d.qUnikalne.clear();
        if (poTekscie) d.DodajPoleSortujace("t", TypTekst, malejaco ? 1 : 0);
        d.DodajKluczZKolejki("id", TypCalkowity, 1, 3);
        d.UstawPolaListy(5, 4);
        e.Init(lista, d);
        e.PrzygotujZapytanie();
    }
    std::vector<Long> oczekiwane(bool poTekscie, bool malejaco) {
        auto r = ref;
        if (poTekscie)
            std::stable_sort(r.begin(), r.end(), [&](const Ref& a, const Ref& b) {
                return malejaco ? std::tie(b.t, a.id) < std::tie(a.t, b.id) : std::tie(a.t, a.id) < std::tie(b.t, b.id);
            });
        std::vector<Long> ids;
        for (auto& x : r) ids.push_back(x.id);
        return ids;
    }
    Long biezacy() const { return lista[std::size_t(e.ListaPozycjaKursora) - 1].Id; }

    std::vector<Ref> ref;
    Definicja d;
    host::Queue<QTTEST> lista;
    QueryPagingClass<QTTEST> e;
};

TEST_F(PagingTest, WalksSevenAndAHalfThousandRowsByIdWithDefaults) {
    wypelnij(7500);
    definiuj();
    ASSERT_EQ(e.NaPoczatek(), 0);
    EXPECT_EQ(e.ListaPozycjaKursora, 1);
    EXPECT_EQ(biezacy(), 1);
    EXPECT_EQ(e.StronaTypDane, 15);
    for (Long id = 2; id <= 7500; ++id) {
        ASSERT_EQ(e.WierszWDol(), 0) << id;
        ASSERT_EQ(biezacy(), id);
        ASSERT_LE(e.qZaladowaneStrony.size(), 5u);
    }
    EXPECT_EQ(e.WierszWDol(), 2);
    EXPECT_EQ(biezacy(), 7500);
    // Page down at the end: the first time 0 on the last row, then 2 without a query.
    ASSERT_EQ(e.StronaWDol(), 0);
    EXPECT_EQ(biezacy(), 7500);
    const long n = e.IloscZapytan();
    EXPECT_EQ(e.StronaWDol(), 2);
    EXPECT_EQ(e.IloscZapytan(), n);
    // From the end, backwards through every row.
    ASSERT_EQ(e.NaKoniec(), 0);
    EXPECT_EQ(biezacy(), 7500);
    for (Long id = 7499; id >= 1; --id) {
        ASSERT_EQ(e.WierszWGore(), 0) << id;
        ASSERT_EQ(biezacy(), id);
    }
    EXPECT_EQ(e.WierszWGore(), 2);
    EXPECT_EQ(e.ListaPozycjaKursora, 1);
}

TEST_F(PagingTest, TextKeysWithPolishLettersApostrophesAndTies) {
    wypelnij(61, true);
    for (bool malejaco : {false, true}) {
        definiuj(true, malejaco);
        e.UstawKonfiguracje(7, 1000, 100, 3);
        const auto ids = oczekiwane(true, malejaco);
        ASSERT_EQ(e.NaPoczatek(), 0);
        std::vector<Long> got{biezacy()};
        while (e.WierszWDol() == 0) got.push_back(biezacy());
        EXPECT_EQ(got, ids) << "malejaco " << malejaco;
        // Page moves over the same rows: every page starts where the reference says.
        e.UstawIloscNaStronie(5);
        ASSERT_EQ(e.NaPoczatek(), 0);
        std::size_t at = 0;
        while (e.StronaWDol() == 0 && at + 5 < ids.size()) {
            at += 5;
            ASSERT_EQ(biezacy(), ids[at]);
        }
        std::vector<Long> wstecz{};
        ASSERT_EQ(e.NaKoniec(), 0);
        wstecz.push_back(biezacy());
        while (e.WierszWGore() == 0) wstecz.push_back(biezacy());
        std::reverse(wstecz.begin(), wstecz.end());
        EXPECT_EQ(wstecz, ids);
    }
}

TEST_F(PagingTest, EmptyResult) {
    wypelnij(0);
    definiuj();
    EXPECT_EQ(e.NaPoczatek(), 1);
    EXPECT_EQ(e.OstatniKierunekBezRekordow, 7);
    EXPECT_EQ(lista.records(), 0u);
}

TEST_F(PagingTest, FivePagesHeldThenTheFirstIsDropped) {
    wypelnij(100);
    definiuj();
    e.UstawKonfiguracje(10, 1000, 100, 5);
    e.UstawIloscNaStronie(10);
    ASSERT_EQ(e.NaPoczatek(), 0);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(e.ZaladujStrone(6), 0);
    EXPECT_EQ(e.qZaladowaneStrony.size(), 5u);
    EXPECT_EQ(lista.records(), 50u);
    EXPECT_EQ(e.ZakresyLpMin, 1);
    e.ListaPozycjaKursora = 45;
    ASSERT_EQ(e.ZaladujStrone(6), 0);
    EXPECT_EQ(e.qZaladowaneStrony.size(), 5u);
    EXPECT_EQ(e.ZakresyLpMin, 2);
    EXPECT_EQ(e.ZakresyLpMax, 6);
    EXPECT_EQ(e.ListaPozycjaKursora, 35);  // shifted up by the ten rows removed
    EXPECT_EQ(lista[0].Id, 11);
    EXPECT_EQ(lista[49].Id, 60);
    // Back up: the held range 1 is read again between its bounds.
    e.ListaPozycjaKursora = 1;
    ASSERT_EQ(e.ZaladujStrone(5), 0);
    EXPECT_EQ(lista[0].Id, 1);
    EXPECT_EQ(lista[49].Id, 50);
    EXPECT_EQ(e.ZakresyLpMin, 1);
    EXPECT_EQ(e.StronaTypDane, 15);
}

TEST_F(PagingTest, LocateFindAndReloadFromTheFoundRow) {
    wypelnij(200);
    definiuj();
    e.UstawKonfiguracje(20, 1000, 100, 3);
    ASSERT_EQ(e.NaPoczatek(), 0);
    ASSERT_EQ(e.Lokalizuj("5"), 0);
    EXPECT_EQ(biezacy(), 5);
    EXPECT_EQ(e.Lokalizuj("150"), 1);
    EXPECT_EQ(host::svc::lastShownMessage()->texts[0], "Błąd lokalizacji rekordu");
    EXPECT_EQ(biezacy(), 5);

    d.SQLZnajdz_FiltrGlowny = "id = 120";
    ASSERT_EQ(e.Znajdz(), 0);
    EXPECT_EQ(e.PodajWartoscZnalezionego(1), "120");
    ASSERT_EQ(e.ZaladujOdZnalezionego(), 0);
    EXPECT_EQ(biezacy(), 120);
    EXPECT_EQ(e.PodajIdentyfikator(), "120");
    // Rows before the found one come in front.
    ASSERT_EQ(e.WierszWGore(), 0);
    EXPECT_EQ(biezacy(), 119);
    d.SQLZnajdz_FiltrGlowny = "id = 9999";
    EXPECT_EQ(e.Znajdz(), 1);

    // A row the main filter leaves out is found but shows nothing: not found, the list kept.
    d.SQL_FiltrGlowny = "id < 100";
    ASSERT_EQ(e.NaPoczatek(), 0);
    ASSERT_EQ(e.Lokalizuj("7"), 0);
    d.SQLZnajdz_FiltrGlowny = "id = 150";
    ASSERT_EQ(e.Znajdz(), 0);
    EXPECT_EQ(e.ZaladujOdZnalezionego(), 1);
    EXPECT_EQ(biezacy(), 7);
    EXPECT_GT(lista.records(), 0u);
    ASSERT_EQ(e.WierszWDol(), 0);
    EXPECT_EQ(biezacy(), 8);
}

TEST_F(PagingTest, FailingStatementKeepsTheListAndRemembersNoDirection) {
    wypelnij(40);
    definiuj();
    e.UstawKonfiguracje(10, 1000, 100, 5);
    e.UstawIloscNaStronie(10);
    ASSERT_EQ(e.NaPoczatek(), 0);
    d.SQL_FiltrGlowny = "no_such_column = 1";
    EXPECT_EQ(e.StronaWDol(), 90);
    EXPECT_FALSE(host::FERROR().empty());
    EXPECT_EQ(lista.records(), 10u);
    EXPECT_EQ(e.OstatniKierunekBezRekordow, 0);
    EXPECT_EQ(e.NaPoczatek(), 90);
    EXPECT_EQ(lista.records(), 10u);
    EXPECT_EQ(biezacy(), 1);
    d.SQL_FiltrGlowny = "";
    EXPECT_EQ(e.StronaWDol(), 0);
}

// A main filter with "or" stays inside its parentheses; the totals cover the whole filter.
TEST_F(PagingTest, FilterWithOrAndTotals) {
    wypelnij(100);
    definiuj();
    d.SQL_FiltrGlowny = "n = 1 or n = 2";
    d.SQL_FiltrUsera = "id > 50";
    e.DodajAgregat("n", 0);
    e.DodajAgregat("id", 1);
    ASSERT_EQ(e.NaPoczatek(), 0);
    std::vector<Long> got;
    for (std::size_t i = 0; i < lista.records(); ++i) got.push_back(lista[i].Id);
    std::vector<Long> want;
    long suma = 0;
    for (auto& r : ref)
        if ((r.n == 1 || r.n == 2) && r.id > 50) {
            want.push_back(r.id);
            suma += r.n;
        }
    EXPECT_EQ(got, want);
    EXPECT_EQ(e.gAgregatyWyniki[0].toString(0), std::to_string(suma));
    EXPECT_EQ(e.gAgregatyWyniki[1].toString(0), std::to_string(want.size()));
}

// The totals are summed once for the filter: a page read or a new order takes them as they were
// (one statement per page, none for the totals), a changed filter or a written row sums again.
TEST_F(PagingTest, TotalsSummedOncePerFilterAndAgainAfterAWrite) {
    wypelnij(7000);
    definiuj();
    e.DodajAgregat("n", 0);
    long suma = 0;
    for (auto& r : ref) suma += r.n;
    ASSERT_EQ(e.NaPoczatek(), 0);
    EXPECT_EQ(e.gAgregatyWyniki[0].toString(0), std::to_string(suma));
    long n = e.IloscZapytan();
    e.ListaPozycjaKursora = Long(lista.records());
    ASSERT_EQ(e.StronaWDol(), 0);
    EXPECT_EQ(e.IloscZapytan(), n + 1);
    EXPECT_EQ(e.gAgregatyWyniki[0].toString(0), std::to_string(suma));
    definiuj(true, true);
    n = e.IloscZapytan();
    ASSERT_EQ(e.NaPoczatek(), 0);
    EXPECT_EQ(e.IloscZapytan(), n + 1);
    EXPECT_EQ(lista[0].Id, oczekiwane(true, true).front());
    EXPECT_EQ(e.gAgregatyWyniki[0].toString(0), std::to_string(suma));
    host::db::execRaw("UPDATE HYK.TestStr SET n = n + 1000 WHERE id = 1");
    ASSERT_EQ(e.NaPoczatek(), 0);
    EXPECT_EQ(e.gAgregatyWyniki[0].toString(0), std::to_string(suma + 1000));
    d.SQL_FiltrGlowny = "id <= 10";
    ASSERT_EQ(e.NaPoczatek(), 0);
    long dziesiec = 1000;
    for (auto& r : ref)
        if (r.id <= 10) dziesiec += r.n;
    EXPECT_EQ(e.gAgregatyWyniki[0].toString(0), std::to_string(dziesiec));
}

// A computed sort column reads from the derived tables and compares the aliases.
TEST_F(PagingTest, ComputedSortUsesTheDerivedTable) {
    wypelnij(50);
    d.SQLDane_Select = "id, t, n, (n * 100 - id) as Wyl";
    d.SQLDane_From = "HYK.TestStr";
    d.SQLZakresySortowania_From = "HYK.TestStr";
    d.DodajPoleSortujace("Wyl", TypCalkowity, 1, "n * 100 - id", 1);
    d.DodajKluczZKolejki("id", TypCalkowity, 1, 3);
    d.UstawPolaListy(5, 4);
    e.Init(lista, d);
    e.PrzygotujZapytanie();
    e.UstawKonfiguracje(8, 1000, 100, 2);
    ASSERT_EQ(e.NaPoczatek(), 0);
    EXPECT_NE(e.OstatnieZapytanie().sql.find("u_WyliczeniaDane"), std::string::npos);
    EXPECT_NE(std::find_if(e.qSortowanie.begin(), e.qSortowanie.end(),
                           [](auto& k) { return k.Alias == "PK1_id"; }),
              e.qSortowanie.end());
    std::vector<Long> got{biezacy()};
    while (e.WierszWDol() == 0) got.push_back(biezacy());
    auto r = ref;
    std::sort(r.begin(), r.end(), [](const Ref& a, const Ref& b) {
        return std::make_tuple(-(a.n * 100 - a.id), a.id) < std::make_tuple(-(b.n * 100 - b.id), b.id);
    });
    std::vector<Long> want;
    for (auto& x : r) want.push_back(x.id);
    EXPECT_EQ(got, want);
    EXPECT_NE(e.OstatnieZapytanie().sql.find("Wyl"), std::string::npos);
}

}  // namespace

}  // namespace vatregister::paging
