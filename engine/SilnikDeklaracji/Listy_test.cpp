#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/SilnikDeklaracji/SledzenieList.h"
#include "engine/SilnikDeklaracji/ZapytaniaDefinicji.h"
#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "host/db/schema/posting.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/svc/config.h"
#include "host/svc/system_log.h"

using namespace host;
using namespace silnik::test;

namespace {

constexpr const char* ZapytanieListy =
    "SELECT PDT_GIDTyp, PDT_GIDNumer, PDT_Opis, PDT_Kwota FROM HYK.Predekrety WHERE PDT_DataKsiegowania >= @PONDataOd "
    "ORDER BY PDT_GIDNumer";

struct ListyTest : SilnikTest {
    Long dpn = 0, pon = 0;
    Queue<QTDEFINICJADEKLARACJI> q;
    std::unique_ptr<SilnikDeklaracjiClass> s = std::make_unique<SilnikDeklaracjiClass>();

    void dekrety(int ile) {
        db::Transaction t("dekrety");
        for (int i = 1; i <= ile; ++i) {
            db::buf<Predekrety>() = Predekrety{};
            auto& p = db::buf<Predekrety>();
            p.GIDTyp = 2033;
            p.GIDNumer = i;
            p.GIDLp = 1;
            p.Opis = "FS/" + std::to_string(i);
            p.Kwota = Decimal::of("10.50");
            p.DataKsiegowania = dayNumber(2024, 3, 5);
            ASSERT_EQ(db::ADD<Predekrety>(), 0);
        }
        t.commit();
    }
    int definicji = 0;
    void definicja(const std::string& wyrazenie, Byte agreguj = 0, Byte oblicz = 2, Short typPodatku = 700) {
        auto lista = pole(9, 2, 20, TypLista, "Dokumenty", wyrazenie, oblicz);
        lista.Agreguj = agreguj;
        dpn = dodajDefinicje(naglowek("LISTA" + std::to_string(++definicji), 1, typPodatku), {pole(1, 1, 10, TypLiczba, "a", "1"), lista},
                             {kolumna(2, 1, "Typ", 3, 1), kolumna(2, 2, "Numer", 3, 2), kolumna(2, 3, "Dokument"),
                              kolumna(2, 4, "Kwota", 2)});
        pon = dodajDeklaracje(dpn, 2024, 3, 1, 0, 0, typPodatku);
        db::buf<PodNag>().DataOd = dayNumber(2024, 3, 1);
        ASSERT_EQ(db::PUT<PodNag>(), 0);
        ASSERT_EQ(s->Init(dpn, pon, 0, q), 1);
        s->UstawOkres(2024, 3, 0);
    }
};


TEST_F(ListyTest, DetailListIsRebuiltByTheProcedureAndPagedBy300) {
    dekrety(650);
    definicja(ZapytanieListy);
    s->Oblicz(TrybOdswiez);
    ASSERT_EQ(s->OstatnieObliczenieUdane(), 1);
    std::string warunek = " FROM HYK.PodElemNagListy WHERE PEN_PONTyp=7691 AND PEN_POELp=9 AND PEN_PONNumer=" + std::to_string(pon);
    EXPECT_EQ(ile("SELECT count(*)" + warunek), 650);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemListy WHERE PEL_POELp=9 AND PEL_PONNumer=" + std::to_string(pon)), 1300);
    EXPECT_EQ(ile("SELECT count(*)" + warunek + " AND PEN_ObiTyp=2033 AND PEN_ObiNumer=PEN_ID"), 650);   // the keys
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemListy WHERE PEL_DPKId=4 AND PEL_WartoscString='10.5'"), 650);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDLp=9 AND POE_GIDNumer=" + std::to_string(pon)), 1);
    // Recomputing replaces the rows.
    s->Oblicz(TrybOdswiez);
    EXPECT_EQ(ile("SELECT count(*)" + warunek), 650);
    EXPECT_EQ(ile("SELECT max(PEN_ID)" + warunek), 650);

    // Pages of 300, the next one keyed by the last PEN_Id.
    s->PrzywrocStroneListy(0, 2, 0);
    auto wiersze = s->WierszeListy(9);
    ASSERT_TRUE(wiersze);
    ASSERT_EQ(wiersze->records(), 300u);
    EXPECT_EQ((*wiersze)[0].sPole[0], "1");
    EXPECT_EQ((*wiersze)[0].sPole[1], "2033");     // key column 1 from the head row
    EXPECT_EQ((*wiersze)[0].sPole[3], "FS/1");
    EXPECT_EQ((*wiersze)[0].sPole[4], "10.5");
    s->NastepnaStronaListy(2, 300);
    EXPECT_EQ(wiersze->records(), 600u);
    s->NastepnaStronaListy(2, 600);
    EXPECT_EQ(wiersze->records(), 650u);
    EXPECT_EQ((*wiersze)[649].sPole[0], "650");
}

TEST_F(ListyTest, EngineReadListsAndRefusedSql) {
    dekrety(3);
    // An aggregate list outside the final pass is read for display and not stored.
    definicja(ZapytanieListy, 1, 3);
    s->Oblicz(TrybStart);
    auto wiersze = s->WierszeListy(9);
    ASSERT_TRUE(wiersze);
    EXPECT_EQ(wiersze->records(), 3u);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemNagListy"), 0);

    // A list formula that writes is refused and nothing runs.
    definicja("DELETE FROM HYK.Predekrety");
    svc::clearShownMessages();
    s->Oblicz(TrybOdswiez);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.Predekrety"), 3);
    EXPECT_TRUE(pokazano(2861, "Przeliczanie listy - wystąpił błąd podczas przeliczania zawartości listy Dokumenty"));
    EXPECT_TRUE(pokazano(2861, "zapytanie pola ID=9: zapytanie zmienia dane"));
    EXPECT_EQ(db::OTRANS().depth(), 0);

    // Two statements are refused too.
    definicja("exec HYK.DPEListaPrzywroc 1, 9, 0, 10, ''; DELETE FROM HYK.Predekrety");
    s->Oblicz(TrybOdswiez);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.Predekrety"), 3);
}

// A list whose SQL would attach a file is refused, one that never ends is cancelled at the query
// time-out: each with the message of a failed list, nothing stored, no transaction left open,
// and the next computation of a proper list runs as ever.
TEST_F(ListyTest, ListSqlThatEscapesOrNeverEndsIsStopped) {
    dekrety(3);
    PUTINREGISTRY(HKEY_CURRENT_USER, KluczLimituCzasu, NazwaLimituCzasu, "200");
    const auto plik = std::filesystem::temp_directory_path() / ("hyk-lista-" + std::to_string(::getpid()) + ".db");
    definicja("ATTACH DATABASE '" + plik.string() + "' AS X");
    svc::clearShownMessages();
    s->Oblicz(TrybOdswiez);
    EXPECT_TRUE(pokazano(2861, "zapytanie pola ID=9: zapytanie może tylko czytać tabele modułu, niedozwolone: ATTACH"));
    EXPECT_FALSE(std::filesystem::exists(plik));

    definicja("WITH c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT 2033, max(x), 'a', 1 FROM c");
    svc::clearShownMessages();
    const auto start = std::chrono::steady_clock::now();
    s->Oblicz(TrybOdswiez);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(pokazano(2861, "zapytanie pola ID=9: zapytanie przerwano: przekroczyło limit czasu 200 ms"));
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemNagListy"), 0);
    EXPECT_EQ(db::OTRANS().depth(), 0);

    definicja(ZapytanieListy);
    s->Oblicz(TrybOdswiez);
    EXPECT_EQ(s->OstatnieObliczenieUdane(), 1);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemNagListy WHERE PEN_PONNumer=" + std::to_string(pon)), 3);
}

TEST_F(ListyTest, RowFilterOfChildLists) {
    definicja(ZapytanieListy);
    db::buf<PodNag>().TypPodatku = 700;
    s->qListyRelacje.free();
    // A key column of rank 1 fed by the parent, and two non-key columns fed by one parent column.
    s->qListyRelacje.add(RelacjaListy{5, 1, 2, 1, "3", "2033", 1});
    s->qListyRelacje.add(RelacjaListy{5, 3, 2, 3, "1", "O'Neil", 0});
    s->qListyRelacje.add(RelacjaListy{5, 3, 2, 4, "2", "10.5", 0});
    std::string f = s->FiltrListy(2);
    EXPECT_EQ(f.find(" AND PEN_ObiTyp= 2033"), 0u) << f;
    EXPECT_EQ(std::count(f.begin(), f.end(), '(') - std::count(f.begin(), f.end(), ')'), 0);
    EXPECT_NE(f.find(" AND (exists("), std::string::npos) << f;
    EXPECT_NE(f.find(" OR  exists("), std::string::npos) << f;
    EXPECT_NE(f.find("l.PEL_WartoscString='O''Neil'"), std::string::npos) << f;
    EXPECT_EQ(s->qRelPozostalePolaParent.records(), 1u);
    // A key value that is not an integer matches no row instead of entering the SQL.
    s->qListyRelacje.free();
    s->qListyRelacje.add(RelacjaListy{5, 1, 2, 1, "3", "1 OR 1=1", 1});
    EXPECT_EQ(s->FiltrListy(2), " AND PEN_ObiTyp= NULL");
    // JPK_V7: the first parent relation names a "K_" column, quoted.
    db::buf<PodNag>().TypPodatku = 606;
    s->qListyRelacje.free();
    s->qListyRelacje.add(RelacjaListy{5, 1, 2, 1, "3", "P_1'", 0});
    f = s->FiltrListy(2);
    EXPECT_NE(f.find("k1.DPK_NazwaPola = 'K_P_1'''"), std::string::npos) << f;

    // The filter runs inside the page procedure.
    dekrety(4);
    db::buf<PodNag>().TypPodatku = 700;
    s->Oblicz(TrybOdswiez);
    s->qListyRelacje.free();
    s->qListyRelacje.add(RelacjaListy{5, 2, 2, 2, "3", "3", 2});
    s->PrzywrocStroneListy(0, 2, 0);
    auto wiersze = s->WierszeListy(9);
    ASSERT_EQ(wiersze->records(), 1u);
    EXPECT_EQ((*wiersze)[0].sPole[3], "FS/3");
}

TEST_F(ListyTest, CleanUpOfStoredRowsByMode) {
    dekrety(5);
    auto szczegoly = pole(9, 2, 20, TypLista, "Szczegóły", ZapytanieListy, 2);
    auto agregat = pole(10, 3, 21, TypLista, "Agregat", ZapytanieListy, 2);
    agregat.Agreguj = 1;
    dpn = dodajDefinicje(naglowek("SPRZATANIE"), {pole(1, 1, 10, TypLiczba, "a", "1"), szczegoly, agregat},
                         {kolumna(2, 1, "Typ", 3, 1), kolumna(2, 2, "Numer", 3, 2), kolumna(2, 3, "Dokument"),
                          kolumna(3, 1, "Typ", 3, 1), kolumna(3, 2, "Numer", 3, 2), kolumna(3, 3, "Dokument")});
    pon = dodajDeklaracje(dpn, 2024, 3);
    db::buf<PodNag>().DataOd = dayNumber(2024, 3, 1);
    ASSERT_EQ(db::PUT<PodNag>(), 0);
    ASSERT_EQ(s->Init(dpn, pon, 0, q), 1);
    s->UstawOkres(2024, 3, 0);
    s->Oblicz(TrybOdswiez);   // the detail list is stored; the aggregate (not an end field) is only shown
    auto wiersze = [&](int poe) {
        return ile("SELECT count(*) FROM HYK.PodElemNagListy WHERE PEN_PONNumer=" + std::to_string(pon) +
                   " AND PEN_POELp=" + std::to_string(poe));
    };
    EXPECT_EQ(wiersze(9), 5);
    EXPECT_EQ(wiersze(10), 0);
    EXPECT_EQ(s->UsunZawartoscList(0), 0);   // stores the aggregate that had no rows, deletes the detail list's
    EXPECT_EQ(wiersze(9), 0);
    EXPECT_EQ(wiersze(10), 5);
    EXPECT_FALSE(svc::reviewedLogs().empty());
    EXPECT_EQ(s->UsunZawartoscList(1), 0);
    EXPECT_EQ(wiersze(10), 0);
    s->Oblicz(TrybOdswiez);
    EXPECT_EQ(s->UsunZawartoscList(0), 0);
    EXPECT_EQ(wiersze(10), 5);
    EXPECT_EQ(s->UsunZawartoscList(2), 0);
    EXPECT_EQ(wiersze(9) + wiersze(10), 0);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemListy WHERE PEL_PONNumer=" + std::to_string(pon)), 0);
}

// A row the engine read that cannot be stored names the record that failed: the head row, or the
// cell with its column, and nothing of the list is stored.
TEST_F(ListyTest, AFailedStoreOfAReadRowNamesTheHeadRowOrTheCell) {
    struct Przypadek {
        const char* tabela;
        const char* tekst;
    };
    for (auto p : {Przypadek{"PodElemNagListy", "Pozycja nagłówka listy 20 : PodElemNagListy - POE:GID ("},
                   Przypadek{"PodElemListy", "Pozycja listy 20 : PodElemListy - POE:GID ("}}) {
        SCOPED_TRACE(p.tabela);
        dekrety(2);
        // "exec" in the formula: the engine reads the rows itself and stores them.
        definicja("SELECT PDT_GIDTyp, PDT_GIDNumer, PDT_Opis AS opis_exec, PDT_Kwota FROM HYK.Predekrety ORDER BY PDT_GIDNumer");
        db::execRaw(std::string("CREATE TRIGGER HYK.odmowa BEFORE INSERT ON ") + p.tabela +
                    " BEGIN SELECT RAISE(ABORT, 'odmowa'); END");
        svc::clearShownMessages();
        s->Oblicz(TrybOdswiez);
        EXPECT_TRUE(pokazano(1011, p.tekst));
        if (std::string(p.tabela) == "PodElemListy") {
            EXPECT_TRUE(pokazano(1011, "POE:Nazwa=Dokumenty PEL:DPKId=3"));
        }
        EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemNagListy"), 0);
        db::execRaw("DROP TRIGGER HYK.odmowa");
        db::EXECSQL("DELETE FROM HYK.Predekrety");
    }
}

// What a list's writer showed stands for the stored rows only while no row changed since: a row of
// another table this connection writes keeps it (the update hook counts it), a cell of a list it
// writes does not (the hook sees it), nor every cell emptied at once (which the hook does not see:
// only the count of changes tells), nor another connection's commit, also when another list was
// written after it.
TEST_F(ListyTest, AWrittenListStandsOnlyWhileNoRowChanged) {
    struct Komorki : SledzenieListy {
        void komorka(std::int64_t, std::int64_t, const std::string&) override {}
    };
    dekrety(3);
    const char* zapytanie =
        "SELECT PDT_GIDTyp, PDT_GIDNumer, PDT_Opis AS opis_exec, PDT_Kwota FROM HYK.Predekrety ORDER BY PDT_GIDNumer";
    auto wInnymPolaczeniu = [](std::string sql) {
        std::thread([sql] {
            db::execRaw(sql);
            db::closeThreadConnection();
        }).join();
    };
    auto komorka = [&] {
        return "UPDATE HYK.PodElemListy SET PEL_WartoscString = '99' WHERE PEL_PONNumer = " + std::to_string(pon) +
               " AND PEL_DPKId = 4 AND PEL_PENId = 1";
    };
    const struct {
        const char* nazwa;
        std::function<void()> zmiana;
        bool stoi;
    } przypadki[] = {
        {"nothing written", [] {}, true},
        {"a row of another table", [] { db::execRaw("UPDATE HYK.Predekrety SET PDT_Opis = 'FS/x' WHERE PDT_GIDNumer = 1"); },
         true},
        {"a cell of the list", [&] { db::execRaw(komorka()); }, false},
        {"every cell at once", [] { db::execRaw("DELETE FROM HYK.PodElemListy"); }, false},
        {"another connection's commit", [&] { wInnymPolaczeniu(komorka()); }, false},
        {"another connection's commit, then another list written",
         [&] {
             wInnymPolaczeniu(komorka());
             const Long pierwsza = pon;
             const Long druga = dodajDeklaracje(dpn, 2024, 3, 2);
             Queue<QTDEFINICJADEKLARACJI> q2;
             SilnikDeklaracjiClass s2;
             ASSERT_EQ(s2.Init(dpn, druga, 0, q2), 1);
             s2.UstawOkres(2024, 3, 0);
             SledzListe(druga, 9, [] { return std::make_unique<Komorki>(); });
             s2.Oblicz(TrybOdswiez);
             std::int64_t wierszy = 0;
             EXPECT_NE(ListaBezZmian(druga, 9, wierszy), nullptr) << "the second list's write stands";
             EXPECT_EQ(wierszy, 3);
             pon = pierwsza;
         },
         false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        definicja(zapytanie);
        SledzListe(pon, 9, [] { return std::make_unique<Komorki>(); });
        s->Oblicz(TrybOdswiez);
        ASSERT_EQ(s->OstatnieObliczenieUdane(), 1);
        std::int64_t wierszy = 0;
        ASSERT_NE(ListaBezZmian(pon, 9, wierszy), nullptr);
        EXPECT_EQ(wierszy, 3);
        p.zmiana();
        EXPECT_EQ(ListaBezZmian(pon, 9, wierszy) != nullptr, p.stoi);
    }
}

// A list row's column text: 0 for no row or no column, empty beyond the rows or the 80 fields.
TEST(ListyKolumny, ColumnTextOfARow) {
    Queue<WierszListy> q;
    WierszListy w;
    w.sPole[0] = "7";
    w.sPole[1] = "2033";
    w.sPole[79] = "ostatnia";
    q.add(w);
    const struct {
        Long wiersz;
        Short kolumna;
        const char* tekst;
    } przypadki[] = {{1, 1, "7"}, {1, 2, "2033"}, {1, 80, "ostatnia"}, {1, 3, ""}, {0, 2, "0"}, {1, 0, "0"},
                     {2, 1, ""},  {-1, 1, ""},    {1, 81, ""},         {1, -1, ""}};
    for (const auto& p : przypadki)
        EXPECT_EQ(PodajWartoscKolumny(q, p.wiersz, p.kolumna), p.tekst) << p.wiersz << "/" << p.kolumna;
}

}  // namespace
