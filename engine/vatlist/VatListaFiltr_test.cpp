#include "engine/vatlist/VatListaFiltr.h"

#include <string>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "host/db/connection.h"
#include "host/db/schema/schema.h"
#include "host/test/harness.h"
#include "host/ui/paged_list.h"

namespace vatlist {

namespace {

using Numery = std::vector<Long>;

StanFiltru vat7(Short kod, Long filtrRok, Long filtrMiesiac, Short rok = 2020, Short miesiac = 8, Short kwartal = 3) {
    StanFiltru s;
    s.zakladka = Zakladka::VAT7;
    s.kodTypu = kod;
    s.filtrRok = filtrRok;
    s.filtrMiesiac = filtrMiesiac;
    s.rok = rok;
    s.miesiac = miesiac;
    s.kwartal = kwartal;
    s.rodzajListy = kod == 15 || kod == 16 ? rodzaj::Kwartalne : rodzaj::VAT7;
    return s;
}

StanFiltru podsumowania(Long okres, Byte ue, Byte uek, Byte v27, Byte v27k, const char* grupowanie,
                        Long filtrMiesiac = 1, Long filtrRok = 1) {
    StanFiltru s;
    s.zakladka = Zakladka::Podsumowania;
    s.okresUE = okres;
    s.vatUE = ue;
    s.vatUEK = uek;
    s.vat27 = v27;
    s.vat27K = v27k;
    s.grupowanie = grupowanie;
    s.filtrMiesiac = filtrMiesiac;
    s.filtrRok = filtrRok;
    s.rok = 2020;
    s.miesiac = 8;
    s.kwartal = 3;
    s.rodzajListy = rodzaj::Podsumowania;
    return s;
}

TEST(DeclarationListFilter, TextsOfTheTabsAndPeriodsAreTheListsOwn) {
    // All kinds of a quarter: the quarterly kinds by quarter, the monthly by its three months.
    auto f = vatlist::ZbudujFiltrListy(vat7(0, 1, 1), {});
    EXPECT_EQ(f.warunekVAT7,
              "PON_Rok=2020 and ((PON_TypPodatku IN (15,16) AND PON_Miesiac= 3) OR  (PON_TypPodatku= 1 AND PON_Miesiac "
              "BETWEEN 7 AND 9))");
    EXPECT_EQ(f.filtrSQL, "(" + f.warunekVAT7 + ")");
    EXPECT_EQ(f.porzadek, vatlist::PorzadekMiesieczny);
    // The month filter does nothing without the year filter.
    EXPECT_EQ(vatlist::ZbudujFiltrListy(vat7(1, 0, 1), {}).filtrSQL, "( PON_TypPodatku= 1)");
    EXPECT_EQ(vatlist::ZbudujFiltrListy(vat7(1, 1, 1), {}).filtrSQL,
              "(PON_Rok=2020 and PON_Miesiac= 8 and PON_TypPodatku= 1)");
    // VAT-7K and VAT-7D lists filter by the quarter in PON_Miesiac.
    EXPECT_EQ(vatlist::ZbudujFiltrListy(vat7(15, 1, 1), {}).filtrSQL,
              "(PON_Rok=2020 and PON_Miesiac=3 and PON_TypPodatku in(15))");
    auto zd = vat7(16, 1, 0);
    zd.vatZD = 1;
    f = vatlist::ZbudujFiltrListy(zd, {});
    EXPECT_EQ(f.filtrSQL, "(PON_Rok=2020 and PON_TypPodatku in(16) AND  exists(select 1 from hyk.PodNag ZD where "
                          "A.PON_GIDNumer = ZD.PON_Glowna and ZD.PON_TypPodatku = 23))");
    EXPECT_EQ(f.warunekVatZD, " exists(select 1 from hyk.PodNag ZD where A.PON_GIDNumer = ZD.PON_Glowna and "
                              "ZD.PON_TypPodatku = 23)");

    // Summaries.
    EXPECT_EQ(vatlist::ZbudujFiltrListy(podsumowania(11, 0, 0, 1, 0, "dowolne"), {}).filtrSQL,
              "(PON_Rok=2020 AND  PON_Miesiac= 3 AND  PON_TypPodatku IN (24))");
    EXPECT_EQ(vatlist::ZbudujFiltrListy(podsumowania(17, 1, 1, 1, 1, "dowolne", 0), {}).filtrSQL,
              "(PON_Rok=2020 AND ( PON_TypPodatku IN (17, 18, 26) ))");
    EXPECT_EQ(vatlist::ZbudujFiltrListy(podsumowania(0, 0, 0, 1, 0, "jednej karty kontrahenta", 0), {}).filtrSQL,
              "(PON_Rok=2020 AND ( PON_TypPodatku IN (24)  or ( (PON_TypPodatku= 26 and PON_Wersja = 3 and "
              "PON_Korekta = 0))))");
    EXPECT_EQ(vatlist::ZbudujFiltrListy(podsumowania(17, 0, 0, 0, 0, "dowolne"), {}).filtrSQL,
              "(PON_Rok=2020 AND  PON_Miesiac= 8 AND ( PON_TypPodatku= 0))");

    // The primary-key list takes the panel's texts alone; an unknown kind keeps what there was.
    auto pk = vat7(1, 1, 1);
    pk.rodzajListy = rodzaj::KluczGlowny;
    pk.filtrUzytkownika2 = "PON_Status = 1";
    f = vatlist::ZbudujFiltrListy(pk, {});
    EXPECT_EQ(f.filtrSQL, "PON_Status = 1");
    EXPECT_EQ(f.porzadek, vatlist::PorzadekKluczGlowny);
    auto inny = vat7(1, 1, 1);
    inny.rodzajListy = rodzaj::Przeladuj;
    EXPECT_EQ(vatlist::ZbudujFiltrListy(inny, f).filtrSQL, "PON_Status = 1");
}

TEST(DeclarationListFilter, AChangedFilterTextDropsTheMarks) {
    bool zmieniony = true;
    auto f = vatlist::ZbudujFiltrListy(vat7(1, 1, 1), {});
    vatlist::ZbudujFiltrListy(vat7(1, 1, 1), f, &zmieniony);
    EXPECT_FALSE(zmieniony);
    vatlist::ZbudujFiltrListy(vat7(1, 1, 1, 2020, 9), f, &zmieniony);
    EXPECT_TRUE(zmieniony);
    auto u = vat7(1, 1, 1);
    u.filtrUzytkownika1 = "PON_Status=1";  // the printed text alone also counts
    vatlist::ZbudujFiltrListy(u, f, &zmieniony);
    EXPECT_TRUE(zmieniony);
}

// The texts as the list's view runs them, on declarations of every kind.
class DeclarationListFilterRows : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // id: tax kind, year, month (or quarter), version, correction, main declaration
        struct D {
            Long id;
            Short typPodatku, rok, miesiac, wersja;
            Long korekta, glowna;
        };
        const D d[] = {
            {1, 1, 2020, 7, 21, 0, 0},  {2, 1, 2020, 9, 21, 0, 0},  {3, 1, 2020, 10, 21, 0, 0},
            {4, 15, 2020, 3, 14, 0, 0}, {5, 16, 2020, 3, 8, 0, 0},  {6, 15, 2020, 2, 14, 0, 0},
            {7, 1, 2019, 8, 20, 0, 0},  {8, 23, 2020, 9, 2, 0, 2},  {9, 24, 2020, 3, 2, 0, 0},
            {10, 26, 2020, 8, 3, 0, 0}, {11, 26, 2020, 8, 3, 1, 0}, {12, 26, 2020, 8, 4, 0, 0},
            {13, 17, 2020, 8, 7, 0, 0}, {14, 11, 2020, 3, 7, 0, 0}, {15, 27, 2020, 8, 1, 1, 0},
        };
        for (auto& x : d) {
            host::db::execParams(
                "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
                "PON_Wersja, PON_Korekta, PON_Glowna) VALUES (2768, 1, ?, ?, ?, ?, ?, ?, ?)",
                {std::int64_t{x.id}, std::int64_t{x.typPodatku}, std::int64_t{x.rok}, std::int64_t{x.miesiac},
                 std::int64_t{x.wersja}, std::int64_t{x.korekta}, std::int64_t{x.glowna}});
        }
        ASSERT_TRUE(q.from("hyk.PodNag", "A"));
    }
    Numery wiersze(const StanFiltru& s) {
        auto f = vatlist::ZbudujFiltrListy(s, {});
        auto c = q.setFilterText(f.filtrSQL);
        EXPECT_TRUE(c) << f.filtrSQL << ": " << c.message;
        EXPECT_TRUE(q.setOrder("PON:GIDNumer"));
        EXPECT_EQ(q.open(), 0);
        std::vector<host::ui::FetchedRow> r;
        EXPECT_EQ(q.fetch(nullptr, host::ui::ListDirection::Forward, false, 100, r), 0);
        Numery n;
        for (auto& w : r) n.push_back(Long(host::valueInt(w.values[2])));
        return n;
    }
    host::ui::PagedQuery q;
};

TEST_F(DeclarationListFilterRows, EachTabAndPeriodAdmitsItsDeclarations) {
    EXPECT_EQ(wiersze(vat7(0, 1, 1)), (Numery{1, 2, 4, 5}));      // quarter 3 of 2020, every kind
    EXPECT_EQ(wiersze(vat7(1, 0, 1)), (Numery{1, 2, 3, 7}));      // VAT-7 of every year and month
    EXPECT_EQ(wiersze(vat7(15, 1, 0)), (Numery{4, 6}));           // VAT-7K of 2020
    auto zd = vat7(0, 1, 1);
    zd.vatZD = 1;
    EXPECT_EQ(wiersze(zd), Numery{2});                            // only the one with a VAT-ZD attachment
    EXPECT_EQ(wiersze(podsumowania(11, 0, 0, 1, 0, "dowolne")), Numery{9});  // kind 24 only, never 26
    EXPECT_EQ(wiersze(podsumowania(0, 0, 0, 1, 0, "jednej karty kontrahenta", 0)), (Numery{9, 10}));
    EXPECT_EQ(wiersze(podsumowania(17, 1, 1, 1, 1, "wielu kart kontrahenta")), (Numery{12, 13}));
    EXPECT_EQ(wiersze(podsumowania(0, 1, 1, 1, 1, "dowolne")), (Numery{9, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(wiersze(podsumowania(0, 0, 0, 0, 0, "dowolne")).empty());  // nothing ticked: no row, no error
}

// The older list joins the VAT-27 kinds by its own rules: corrections are kinds 25 and 27, the
// grouping condition goes in without parentheses, and PON_Korekta takes no part.
TEST_F(DeclarationListFilterRows, TheOlderListsVat27Kinds) {
    auto starsza = [](StanFiltru s) {
        s.lista = vatlist::Lista::Starsza;
        return s;
    };
    EXPECT_EQ(vatlist::ZbudujFiltrListy(starsza(podsumowania(17, 0, 0, 1, 1, "jednej karty kontrahenta")), {}).filtrSQL,
              "(PON_Rok=2020 AND  PON_Miesiac= 8 AND ( PON_TypPodatku IN (27)  or (PON_TypPodatku= 26 and PON_Wersja = "
              "3)))");
    EXPECT_EQ(wiersze(starsza(podsumowania(17, 1, 1, 1, 1, "dowolne"))), (Numery{10, 11, 12, 13, 15}));
    EXPECT_EQ(wiersze(starsza(podsumowania(17, 0, 0, 1, 0, "jednej karty kontrahenta"))), (Numery{10, 11}));
    EXPECT_EQ(wiersze(starsza(podsumowania(11, 0, 0, 0, 1, "dowolne"))), Numery{});  // kind 25: none here
}

// Outside text never changes what the list's SQL does: the panel's text must be one expression
// over the list's own tables (it cannot close the parentheses it is put in), and the user's column
// order names only the list's columns.
TEST_F(DeclarationListFilterRows, TheUsersTextsAreCheckedBeforeTheyJoinTheList) {
    bool odrzucony = false;
    EXPECT_FALSE(vatlist::SprawdzonyWarunekUzytkownika(q, "PON_Wersja = 14  ", &odrzucony).empty());
    EXPECT_FALSE(odrzucony);
    for (const char* zly : {"1=1) OR (1=1", "PON_Status = 0; DELETE FROM HYK.PodNag", "PON_Status = 0 --",
                            "exists(select 1 from sqlite_master)", "PON_Haslo = 'x'", "load_extension('x') = 1"}) {
        EXPECT_EQ(vatlist::SprawdzonyWarunekUzytkownika(q, zly, &odrzucony), "") << zly;
        EXPECT_TRUE(odrzucony) << zly;
    }
    // The first text, written with the module's column names, is checked and rebuilt the same way;
    // a colon inside a quoted text stays as it is.
    EXPECT_EQ(vatlist::SprawdzonyOpisUzytkownika(q, "PON:Status=1 and PON:Uwagi <> 'a:b'", &odrzucony),
              "PON_Status = 1 AND PON_Uwagi <> 'a:b'");
    EXPECT_FALSE(odrzucony);
    for (const char* zly : {"PON:Status=1; DELETE FROM HYK.PodNag", "PON:Status=1) OR (1=1", "PON:Haslo = 1"}) {
        EXPECT_EQ(vatlist::SprawdzonyOpisUzytkownika(q, zly, &odrzucony), "") << zly;
        EXPECT_TRUE(odrzucony) << zly;
    }
    auto s = vat7(15, 1, 0);
    s.filtrUzytkownika2 = vatlist::SprawdzonyWarunekUzytkownika(q, "PON_Miesiac = 2");
    EXPECT_EQ(wiersze(s), Numery{6});

    const std::string zanim = q.orderSignature();
    for (const char* zly : {"PON:Status; DROP TABLE PodNag", "(select 1)", "PON_Haslo"})
        EXPECT_FALSE(q.setOrder(vatlist::PorzadekUzytkownika(zly))) << zly;
    EXPECT_EQ(q.orderSignature(), zanim);
    EXPECT_EQ(vatlist::PorzadekUzytkownika("PON:Status"), "PON:Status,PON:GIDNumer");
    EXPECT_EQ(vatlist::PorzadekUzytkownika("-pon:gidnumer"), "-pon:gidnumer");
    EXPECT_EQ(vatlist::PorzadekUzytkownika(""), "");
}

TEST(DeclarationListRow, TextsByTabTypeAndVersion) {
    struct Case {
        Zakladka z;
        Short gidTyp, typPodatku, rok, miesiac, wersja;
        Byte status;
        Long korekta;
        const char *rodzaj, *data, *status_, *wersja_;
    };
    using vatlist::typ::VAT27;
    using vatlist::typ::VAT7;
    using vatlist::typ::VAT7D;
    using vatlist::typ::VAT7K;
    const Zakladka V = Zakladka::VAT7, P = Zakladka::Podsumowania;
    const Case cases[] = {
        {V, VAT7, 1, 2020, 7, 21, 1, 0, "VAT-7", "2020.07", "Zaakceptowana", "20"},
        {V, VAT7, 1, 2020, 7, 7, 2, 0, "VAT-7", "2020.07", "", "6a"},       // up to version 8: no status
        {V, VAT7, 1, 2020, 7, 5, 0, 0, "VAT-7", "2020.07", "", ""},         // version 5: no text
        {V, VAT7, 1, 2020, 7, 9, 3, 0, "VAT-7", "2020.07", "Anulowana", "8"},
        {V, VAT7, 1, 2020, 7, 23, 7, 0, "VAT-7", "2020.07", "Bufor", ""},
        {V, VAT7K, 15, 2020, 0, 11, 0, 0, "VAT-7K", "2020 IV", "Bufor", "11"},
        {V, VAT7K, 15, 2020, 4, 3, 2, 0, "VAT-7K", "2020 IV", "Zatwierdzona", "3"},
        {V, VAT7D, 16, 2016, 2, 9, 1, 0, "VAT-7D", "2016 II", "Zaakceptowana", ""},
        {P, vatlist::typ::VATUE, 11, 2020, 3, 7, 1, 0, "VAT-UE", "2020 III", "Zaakceptowana", "5"},
        {P, vatlist::typ::VATUEK, 18, 2020, 8, 8, 0, 0, "VAT-UEK", "2020.08", "Bufor", "3"},
        {P, VAT27, 24, 2020, 3, 2, 0, 1, "VAT-27K KOR", "2020.03", "Bufor", "1"},
        {P, VAT27, 26, 2020, 8, 4, 0, 0, "VAT-27", "2020.08", "Bufor", "2"},
        {P, vatlist::typ::VAT27K, 27, 2020, 8, 1, 0, 0, "", "2020.08", "Bufor", "1"},
    };
    for (auto& c : cases) {
        PodNag p;
        SCOPED_TRACE(c.rodzaj);
        p.GIDTyp = c.gidTyp;
        p.TypPodatku = c.typPodatku;
        p.Rok = c.rok;
        p.Miesiac = c.miesiac;
        p.Wersja = c.wersja;
        p.Status = c.status;
        p.Korekta = c.korekta;
        auto t = vatlist::TekstyWierszaListy(p, c.z);
        const std::string opis = std::to_string(c.gidTyp) + " v" + std::to_string(c.wersja);
        EXPECT_EQ(t.rodzaj, c.rodzaj) << opis;
        EXPECT_EQ(t.data, c.data) << opis;
        EXPECT_EQ(t.status, c.status_) << opis;
        EXPECT_EQ(t.wersja, c.wersja_) << opis;
    }
}

TEST(DeclarationListRow, TheOlderListKnowsFewerVersions) {
    PodNag p;
    p.GIDTyp = vatlist::typ::VAT7;
    p.TypPodatku = 1;
    for (auto [wersja, tekst] : {std::pair<Short, const char*>{18, "17"}, {19, ""}, {21, ""}}) {
        p.Wersja = wersja;
        EXPECT_EQ(vatlist::TekstyWierszaListy(p, Zakladka::VAT7, vatlist::Lista::Starsza).wersja, tekst) << wersja;
    }
    p.GIDTyp = vatlist::typ::VATUE;
    p.TypPodatku = 17;
    p.Wersja = 7;
    EXPECT_EQ(vatlist::TekstyWierszaListy(p, Zakladka::Podsumowania, vatlist::Lista::Starsza).wersja, "3");
    EXPECT_EQ(vatlist::TekstyWierszaListy(p, Zakladka::Podsumowania).wersja, "5");
}

TEST(DeclarationListRow, ValuesTheRowCannotHoldAreNamed) {
    std::vector<host::Value> w(PodNag::table().layout.fields.size(), std::int64_t{0});
    EXPECT_FALSE(vatlist::WartoscPozaZakresem(w));
    const int rok = PodNag::table().layout.indexOf("Rok"), status = PodNag::table().layout.indexOf("Status");
    w[size_t(rok)] = std::string("2020");  // numeric text converts
    EXPECT_FALSE(vatlist::WartoscPozaZakresem(w));
    w[size_t(rok)] = std::int64_t{40000};
    EXPECT_EQ(*vatlist::WartoscPozaZakresem(w), "PON_Rok: wartość poza zakresem (40000)");
    w[size_t(rok)] = std::int64_t{2020};
    w[size_t(status)] = 1.5;
    EXPECT_TRUE(vatlist::WartoscPozaZakresem(w));
    w[size_t(status)] = std::string("x");
    EXPECT_TRUE(vatlist::WartoscPozaZakresem(w));
}

}  // namespace

}  // namespace vatlist
