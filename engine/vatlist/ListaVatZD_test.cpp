#include "engine/vatlist/ListaVatZD.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatlist {

namespace {

using host::ui::Window;
using Numery = std::vector<Long>;
using Teksty = std::vector<std::string>;

// The controls the VAT-ZD part works on, laid out as the list area of the window: ?List above,
// the bar, ?BrowseQueue below.
const host::ui::WindowDef& okno() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Deklaracje", "VAT7Lista_Nowa_VAT7Kor",
        {
            ui::listBox("?List").at(0, 40, 300, 100),
            ui::region("?SplitRegion").at(0, 140, 300, 4),
            ui::listBox("?BrowseQueue").at(0, 144, 300, 100),
            ui::dropList("?sTypDeklaracji", {"VAT-7", "VAT-7K", "Wszystkie"}),
            ui::check("?VATZDCheck"),
            ui::check("?bInformacje"),
            ui::dropList("?sVZDRodzaj", {vatlist::VatZDWgDeklaracji, vatlist::VatZDWszystkie}),
            ui::dropList("?sPokazZDPowiazane",
                         {vatlist::VatZDPowiazane, vatlist::VatZDNiepowiazane, vatlist::VatZDWszystkie}),
        }};
    return def;
}

// The window with the list's variables bound to their controls, as the list binds them.
struct OknoZD {
    Window w{okno()};
    Byte informacje = 0, vatZD = 0;
    std::string typ, rodzaj, powiazane;
    OknoZD() {
        w.use("?bInformacje", informacje);
        w.use("?VATZDCheck", vatZD);
        w.use("?sTypDeklaracji", typ);
        w.use("?sVZDRodzaj", rodzaj);
        w.use("?sPokazZDPowiazane", powiazane);
    }
};

class ListaVatZDTest : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        host::ui::clearUiActions();
        // VAT-ZD declarations of 2020 and 2021, linked to a return or not, and a VAT-7 beside them.
        zd(501, 2020, 5, 9001, 0, 1, host::dayNumber(2020, 6, 3));
        zd(502, 2020, 5, 0, 1, 0, host::dayNumber(2020, 6, 4));
        zd(503, 2020, 6, 0, 0, 2, host::dayNumber(2020, 7, 10));
        zd(504, 2020, 7, 9002, 0, 3, host::dayNumber(2020, 8, 11));
        zd(505, 2021, 5, 0, 0, 0);
        wiersz(9001, vatlist::typ::VAT7, 1, 2020, 5, 0, 0, 1, 0);
    }
    static void wiersz(Long numer, Short gidTyp, Short typPodatku, Short rok, Short miesiac, Long glowna, Long korekta,
                       Byte status, Long dataObliczenia) {
        host::db::execParams(
            "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
            "PON_Glowna, PON_Korekta, PON_Status, PON_Wersja, PON_DataObliczenia) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, 2, ?)",
            {std::int64_t{gidTyp}, std::int64_t{numer}, std::int64_t{typPodatku}, std::int64_t{rok},
             std::int64_t{miesiac}, std::int64_t{glowna}, std::int64_t{korekta}, std::int64_t{status},
             std::int64_t{dataObliczenia}});
    }
    static void zd(Long numer, Short rok, Short miesiac, Long glowna, Long korekta, Byte status, Long data = 0) {
        wiersz(numer, vatlist::typ::VATZD, 23, rok, miesiac, glowna, korekta, status, data);
    }

    static FiltrVatZD filtr(Long filtrRok, Long filtrMiesiac, Short kodTypu, Short miesiac, Short kwartal,
                            const char* rodzaj = vatlist::VatZDWgDeklaracji,
                            const char* powiazane = vatlist::VatZDWszystkie) {
        FiltrVatZD f;
        f.filtrRok = filtrRok;
        f.filtrMiesiac = filtrMiesiac;
        f.rok = 2020;
        f.miesiac = miesiac;
        f.kwartal = kwartal;
        f.kodTypu = kodTypu;
        f.rodzajZD = rodzaj;
        f.powiazane = powiazane;
        return f;
    }
    static Numery wczytane(const FiltrVatZD& f) {
        host::Queue<vatlist::WynikVatZD> q;
        EXPECT_TRUE(vatlist::WczytajListeVatZD(f, q));
        Numery r;
        for (auto& w : q) r.push_back(w.lGIDNumer);
        std::sort(r.begin(), r.end());
        return r;
    }
    // The rows of the sub-list as shown, columns joined by "|".
    static Teksty wiersze(Window& w) { return host::test::shownRows(w, "?BrowseQueue", 6); }
};

TEST_F(ListaVatZDTest, ConditionFollowsPeriodKindAndLinkChoice) {
    EXPECT_EQ(vatlist::WarunekListyVatZD(filtr(1, 1, 15, 5, 2, vatlist::VatZDWgDeklaracji, vatlist::VatZDPowiazane)),
              "PON_Rok=2020 AND  (PON_Kwartal<>1 AND PON_Miesiac BETWEEN 4 AND 6 OR PON_Kwartal=1 AND PON_Miesiac= 2) "
              "and  PON_Glowna>0  and  PON_GIDTyp= 7714 and  (PON_Wersja= 2 OR PON_Glowna=0) ");
    // Every kind stands on the month, as VAT-7 does; only the quarterly kinds take the quarter. A
    // quarterly notification stands in its quarter: with every kind under each of its months, never
    // under VAT-7's month of its quarter's number.
    EXPECT_EQ(vatlist::WarunekListyVatZD(filtr(1, 1, 0, 5, 2, vatlist::VatZDWszystkie, vatlist::VatZDWszystkie)),
              "PON_Rok=2020 AND  (PON_Kwartal<>1 AND PON_Miesiac= 5 OR PON_Kwartal=1 AND PON_Miesiac= 2) and  "
              "PON_GIDTyp= 7714 and  (PON_Wersja= 2 OR PON_Glowna=0) ");
    EXPECT_EQ(vatlist::WarunekListyVatZD(filtr(1, 1, 1, 5, 2, vatlist::VatZDWszystkie, vatlist::VatZDWszystkie)),
              "PON_Rok=2020 AND  PON_Kwartal<>1 AND PON_Miesiac= 5 and  PON_GIDTyp= 7714 and  "
              "(PON_Wersja= 2 OR PON_Glowna=0) ");
    EXPECT_EQ(vatlist::WarunekListyVatZD(filtr(0, 1, 1, 5, 2, vatlist::VatZDWszystkie, vatlist::VatZDNiepowiazane)),
              " PON_GIDTyp= 7714 and  (PON_Wersja= 2 OR PON_Glowna=0) ");
    EXPECT_EQ(vatlist::ZapytanieListyVatZD(filtr(1, 0, 1, 5, 2, vatlist::VatZDWgDeklaracji, vatlist::VatZDNiepowiazane)),
              "select PON_GIDNumer, PON_TypPodatku, PON_Korekta, PON_Miesiac, PON_Rok, PON_Wersja, PON_DataObliczenia, "
              "PON_Status from hyk.PodNag where PON_Rok=2020 and  PON_Glowna=0  and  PON_GIDTyp= 7714 and  "
              "(PON_Wersja= 2 OR PON_Glowna=0)");
}

TEST_F(ListaVatZDTest, ReadsTheVatZdDeclarationsOfTheFilter) {
    using vatlist::VatZDNiepowiazane;
    using vatlist::VatZDPowiazane;
    using vatlist::VatZDWgDeklaracji;
    using vatlist::VatZDWszystkie;
    struct Przypadek {
        const char* opis;
        FiltrVatZD f;
        Numery oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"the year", filtr(1, 0, 1, 5, 2), {501, 502, 503, 504}},
        {"May, VAT-7", filtr(1, 1, 1, 5, 2), {501, 502}},
        // Every kind takes the month, whatever quarter the list holds beside it.
        {"May, every kind", filtr(1, 1, 0, 5, 3), {501, 502}},
        {"August, every kind", filtr(1, 1, 0, 8, 2), {}},
        {"July, every kind", filtr(1, 1, 0, 7, 2), {504}},
        {"second quarter, VAT-7K", filtr(1, 1, 15, 5, 2), {501, 502, 503}},
        {"third quarter, VAT-7D", filtr(1, 1, 16, 5, 3), {504}},
        // The month filter means nothing without the year's.
        {"no year", filtr(0, 1, 1, 5, 2), {501, 502, 503, 504, 505}},
        {"by declaration, linked", filtr(1, 0, 1, 5, 2, VatZDWgDeklaracji, VatZDPowiazane), {501, 504}},
        {"by declaration, unlinked", filtr(1, 0, 1, 5, 2, VatZDWgDeklaracji, VatZDNiepowiazane), {502, 503}},
        {"by declaration, all", filtr(1, 0, 1, 5, 2, VatZDWgDeklaracji, VatZDWszystkie), {501, 502, 503, 504}},
        {"every VAT-ZD, linked", filtr(1, 0, 1, 5, 2, VatZDWszystkie, VatZDPowiazane), {501, 502, 503, 504}},
        {"linked in May", filtr(1, 1, 1, 5, 2, VatZDWgDeklaracji, VatZDPowiazane), {501}},
    };
    for (auto& p : przypadki) EXPECT_EQ(wczytane(p.f), p.oczekiwane) << p.opis;
}

TEST_F(ListaVatZDTest, SubListShowsItsRowsWithStripes) {
    Window w(okno());
    FiltrVatZD f = filtr(1, 0, 1, 5, 2);
    vatlist::ListaVatZD lista(w, [&] { return f; }, 8629);
    lista.AfterWindowOpening();
    lista.zebra = 1;
    lista.kolor2 = 16316664;
    lista.RefreshWindow(1);
    EXPECT_EQ(wiersze(w), (Teksty{"VAT-ZD||2020.05|2|03.06.2020|Zaakceptowana", "VAT-ZD|Tak|2020.05|2|04.06.2020|Bufor",
                                  "VAT-ZD||2020.06|2|10.07.2020|Zatwierdzona", "VAT-ZD||2020.07|2|11.08.2020|Anulowana"}));
    EXPECT_EQ(lista.kolejka[0].Identyfikator, "501");
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(w.cellColors("?BrowseQueue", 1, k).normalBG, -1);
        EXPECT_EQ(w.cellColors("?BrowseQueue", 2, k).normalBG, 16316664);
        EXPECT_EQ(w.cellColors("?BrowseQueue", 2, k).selectedBG, -1);
    }
    EXPECT_EQ(lista.PobierzCustSQLFilter(), "1=0");
    auto& akcje = host::ui::uiActions();
    EXPECT_NE(std::find(akcje.begin(), akcje.end(), "USTAWLISTE 8629 272 " + std::to_string(w.id("?BrowseQueue"))),
              akcje.end());

    // A refresh without force keeps the rows until the sub-list is marked for reloading.
    f.powiazane = vatlist::VatZDPowiazane;
    lista.RefreshWindow();
    EXPECT_EQ(wiersze(w).size(), 4u);
    lista.ZaladujPonownie();
    lista.RefreshWindow();
    EXPECT_EQ(wiersze(w).size(), 2u);
}

TEST_F(ListaVatZDTest, VatZdFormReloadsTheSubListWhenItSaved) {
    Window w(okno());
    vatlist::ListaVatZD lista(w, [] { return filtr(1, 1, 1, 5, 2); });
    lista.AfterWindowOpening();
    lista.KolejkaZaladuj();
    ASSERT_EQ(lista.kolejka.records(), 2u);

    struct Wywolanie {
        Long zadanie;
        Short rok, miesiac;
        Long gidNumer;
    };
    std::vector<Wywolanie> wywolania;
    Long odpowiedz = host::response::Completed;
    host::ExportOverride<vatlist::FormularzVatZDSyg> formularz(
        vatlist::FormularzVatZDNazwa, [&](Short& rok, Short& miesiac) {
            wywolania.push_back({host::GLOBALREQUEST(), rok, miesiac, host::db::buf<PodNag>().GIDNumer});
            zd(510 + Long(wywolania.size()), rok, miesiac, 0, 0, 0);
            host::GLOBALRESPONSE() = odpowiedz;
        });

    Short rok = 2020, miesiac = 5;
    EXPECT_TRUE(lista.Dodaj(rok, miesiac));
    EXPECT_EQ(lista.kolejka.records(), 3u);
    // Cancelled: the sub-list keeps what it shows.
    odpowiedz = host::response::Cancelled;
    EXPECT_FALSE(lista.Dodaj(rok, miesiac));
    EXPECT_EQ(lista.kolejka.records(), 3u);

    // The selected row opens in the form with its header in the buffer.
    odpowiedz = host::response::Completed;
    w.setSelection("?BrowseQueue", 2);
    EXPECT_TRUE(lista.Zmien(rok, miesiac));
    EXPECT_EQ(lista.kolejka.records(), 5u);
    ASSERT_EQ(wywolania.size(), 3u);
    EXPECT_EQ(wywolania[0].zadanie, host::request::Insert);
    EXPECT_EQ(wywolania[0].rok, 2020);
    EXPECT_EQ(wywolania[0].miesiac, 5);
    EXPECT_EQ(wywolania[2].zadanie, host::request::Change);
    EXPECT_EQ(wywolania[2].gidNumer, 502);
    EXPECT_EQ(host::db::buf<PodNag>().Korekta, 1);

    // No row selected: the header cannot be read, the form does not open.
    w.setSelection("?BrowseQueue", 0);
    EXPECT_FALSE(lista.Zmien(rok, miesiac));
    EXPECT_EQ(wywolania.size(), 3u);
    auto& akcje = host::ui::uiActions();
    EXPECT_NE(std::find(akcje.begin(), akcje.end(), "MS No i co"), akcje.end());
}

// Deleting goes to the VAT-ZD form with the delete request and the selected row in the buffer.
TEST_F(ListaVatZDTest, DeleteHandsTheSelectedRowToTheFormWithTheDeleteRequest) {
    Window w(okno());
    vatlist::ListaVatZD lista(w, [] { return filtr(1, 1, 1, 5, 2); });
    lista.AfterWindowOpening();
    lista.KolejkaZaladuj();
    std::vector<std::pair<Long, Long>> wywolania;
    host::ExportOverride<vatlist::FormularzVatZDSyg> formularz(vatlist::FormularzVatZDNazwa, [&](Short&, Short&) {
        wywolania.push_back({host::GLOBALREQUEST(), host::db::buf<PodNag>().GIDNumer});
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = 502");
        host::GLOBALRESPONSE() = host::response::Completed;
    });
    Short rok = 2020, miesiac = 5;
    w.setSelection("?BrowseQueue", 2);
    EXPECT_TRUE(lista.Usun(rok, miesiac));
    EXPECT_EQ(wywolania, (std::vector<std::pair<Long, Long>>{{host::request::Delete, 502}}));
    EXPECT_EQ(lista.kolejka.records(), 1u);
}

// The correction documents open side by side: each side that has any, the creditor's when none has.
TEST_F(ListaVatZDTest, CorrectionsOpenTheListOfEachSideThatHasDocuments) {
    struct Przypadek {
        std::vector<Short> typy;   // documents of the selected VAT-ZD
        std::vector<Short> strony;
    };
    const Przypadek przypadki[] = {{{}, {0}}, {{2033}, {0}}, {{1521}, {1}}, {{1521, 2033, 2033}, {0, 1}}};
    for (const auto& p : przypadki) {
        host::db::execRaw("DELETE FROM HYK.TraNag");
        Long numer = 0;
        for (Short typ : p.typy)
            host::db::execParams("INSERT INTO HYK.TraNag (TrN_GIDTyp, TrN_GIDFirma, TrN_GIDNumer, TrN_VatZDPeDNumer) "
                                 "VALUES (?, 1, ?, 502)",
                                 {std::int64_t{typ}, std::int64_t{++numer}});
        // Another VAT-ZD's document does not count.
        host::db::execParams("INSERT INTO HYK.TraNag (TrN_GIDTyp, TrN_GIDFirma, TrN_GIDNumer, TrN_VatZDPeDNumer) "
                             "VALUES (1521, 1, 99, 501)");
        Window w(okno());
        vatlist::ListaVatZD lista(w, [] { return filtr(1, 1, 1, 5, 2); });
        lista.AfterWindowOpening();
        lista.KolejkaZaladuj();
        std::vector<std::pair<Long, Short>> listy;
        host::ExportOverride<vatlist::ListaKorektSyg> korekty(
            vatlist::ListaKorektNazwa, [&](Long id, Short strona) { listy.push_back({id, strona}); });
        w.setSelection("?BrowseQueue", 2);
        lista.Korekty();
        std::vector<std::pair<Long, Short>> oczekiwane;
        for (Short strona : p.strony) oczekiwane.push_back({502, strona});
        EXPECT_EQ(listy, oczekiwane) << p.typy.size();

        // Without a selected row nothing opens.
        listy.clear();
        w.setSelection("?BrowseQueue", 0);
        lista.Korekty();
        EXPECT_TRUE(listy.empty());
    }
}

TEST_F(ListaVatZDTest, FormsThatAreNotThereAreReportedAsNotAvailable) {
    Window w(okno());
    vatlist::ListaVatZD lista(w, [] { return filtr(1, 1, 1, 5, 2); });
    lista.AfterWindowOpening();
    lista.KolejkaZaladuj();
    host::svc::clearShownMessages();
    // The VAT-ZD form is there (a double that cancels); the VAT-7 correction form is not.
    host::ExportHidden bezKorekty(vatlist::KorektaVat7Nazwa);
    host::ExportOverride<vatlist::FormularzVatZDSyg> vatzd(vatlist::FormularzVatZDNazwa, [](Short&, Short&) {
        host::GLOBALRESPONSE() = host::response::Cancelled;
    });
    Short rok = 2020, miesiac = 5;
    EXPECT_FALSE(lista.Dodaj(rok, miesiac));
    vatlist::KorektaVat7();
    w.setSelection("?BrowseQueue", 1);
    EXPECT_FALSE(lista.Usun(rok, miesiac));
    auto& komunikaty = host::svc::shownMessages();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].number, vatlist::KomunikatBrakProcedury);
    EXPECT_EQ(komunikaty[0].texts[1], "VAT_7_17_2018");
}

TEST_F(ListaVatZDTest, CorrectionFormGetsThePeriodAndIdOfTheBuffer) {
    host::db::CLEAR<PodNag>();
    auto& p = host::db::buf<PodNag>();
    p.GIDNumer = 9001;
    p.Rok = 2020;
    p.Miesiac = 5;
    std::vector<std::vector<Long>> wywolania;
    host::ExportOverride<vatlist::KorektaVat7Syg> korekta(vatlist::KorektaVat7Nazwa,
                                                          [&](Short& rok, Short& miesiac, Long id) -> Short {
                                                              wywolania.push_back({rok, miesiac, id});
                                                              miesiac = 6;  // by reference: the buffer's own field
                                                              return 0;
                                                          });
    vatlist::KorektaVat7();
    EXPECT_EQ(wywolania, (std::vector<std::vector<Long>>{{2020, 5, 9001}}));
    EXPECT_EQ(host::db::buf<PodNag>().Miesiac, 6);
}

TEST_F(ListaVatZDTest, SettingsDefaultsAndRoundTrip) {
    {
        OknoZD o;
        // Nothing stored: the first kind, the information on, by declaration, linked or not.
        vatlist::OdczytajUstawieniaListy(o.w, "VAT7Lista_Nowa_VAT7Kor");
        EXPECT_EQ(o.typ, "VAT-7");
        EXPECT_EQ(o.informacje, 1);
        EXPECT_EQ(o.vatZD, 0);
        EXPECT_EQ(o.rodzaj, vatlist::VatZDWgDeklaracji);
        EXPECT_EQ(o.powiazane, vatlist::VatZDWszystkie);

        o.w.setSelection("?sTypDeklaracji", 2);
        o.informacje = 0;
        o.vatZD = 1;
        o.w.setSelection("?sPokazZDPowiazane", 2);
        EXPECT_FALSE(vatlist::ZapiszUstawieniaListy(o.w, "VAT7Lista_Nowa_VAT7Kor"));
    }
    OknoZD o;
    vatlist::OdczytajUstawieniaListy(o.w, "VAT7Lista_Nowa_VAT7Kor");
    EXPECT_EQ(o.typ, "VAT-7K");
    EXPECT_EQ(o.w.selection("?sTypDeklaracji"), 2);
    EXPECT_EQ(o.informacje, 0);
    EXPECT_EQ(o.vatZD, 1);
    EXPECT_EQ(o.powiazane, vatlist::VatZDNiepowiazane);
    // A stored kind the drop list no longer offers gives way to the first one.
    host::PUTCONFIGW(host::ui::ApplicationKey, "VAT7Lista_Nowa_VAT7Kor", "sTypDeklaracji", "VAT-7D");
    OknoZD inne;
    vatlist::OdczytajUstawieniaListy(inne.w, "VAT7Lista_Nowa_VAT7Kor");
    EXPECT_EQ(inne.typ, "VAT-7");
    EXPECT_EQ(inne.vatZD, 1);
    // Kept under the procedure's name; another procedure has its own.
    EXPECT_EQ(host::GETCONFIGW(host::ui::ApplicationKey, "VAT7Lista_Nowa_VAT7Kor", "sVZDRodzaj"), vatlist::VatZDWgDeklaracji);
    EXPECT_EQ(host::GETCONFIGW(host::ui::ApplicationKey, "VAT7Lista", "sTypDeklaracji"), "");
}

TEST_F(ListaVatZDTest, ControlStatesAndLayoutFollowTheTwoCheckBoxes) {
    OknoZD o;
    Window& w = o.w;
    auto stan = [&] {
        std::string s;
        for (const char* k : {"?sTypDeklaracji", "?VATZDCheck", "?bInformacje", "?sVZDRodzaj", "?sPokazZDPowiazane"})
            s += w.enabled(k) ? '1' : '0';
        return s;
    };
    auto ulozenie = [&] {
        std::string s;
        for (const char* k : {"?List", "?SplitRegion", "?BrowseQueue"}) s += w.hidden(k) ? '-' : '+';
        return s;
    };
    // Information on, VAT-ZD off: the VAT-ZD choices wait for the check box; ?List alone.
    w.setValue("?bInformacje", std::int64_t{1});
    w.setValue("?VATZDCheck", std::int64_t{0});
    vatlist::UstawKontrolkiVatZD(w);
    EXPECT_EQ(stan(), "11000");
    vatlist::UlozListyVatZD(w, true);
    EXPECT_EQ(ulozenie(), "+--");
    EXPECT_EQ(w.find("?List")->h, 204);

    // Both on: everything enabled; the two lists share the area with the bar between.
    w.setValue("?VATZDCheck", std::int64_t{1});
    vatlist::UstawKontrolkiVatZD(w);
    EXPECT_EQ(stan(), "11111");
    vatlist::UlozListyVatZD(w, true);
    EXPECT_EQ(ulozenie(), "+++");
    EXPECT_EQ(w.find("?List")->h, 100);
    EXPECT_EQ(w.find("?BrowseQueue")->y, 144);
    EXPECT_EQ(w.find("?BrowseQueue")->h, 100);
    // On the summaries tab only ?List.
    vatlist::UlozListyVatZD(w, false);
    EXPECT_EQ(ulozenie(), "+--");

    // Information off: every VAT-ZD, the sub-list takes the whole area.
    w.setValue("?bInformacje", std::int64_t{0});
    w.setValue("?VATZDCheck", std::int64_t{0});
    w.setSelection("?sPokazZDPowiazane", 1);
    vatlist::UstawKontrolkiVatZD(w);
    EXPECT_EQ(stan(), "00101");
    EXPECT_EQ(o.vatZD, 1);
    EXPECT_EQ(o.rodzaj, vatlist::VatZDWszystkie);
    EXPECT_EQ(o.powiazane, vatlist::VatZDWszystkie);
    vatlist::UlozListyVatZD(w, true);
    EXPECT_EQ(ulozenie(), "--+");
    EXPECT_EQ(w.find("?BrowseQueue")->y, 40);
    EXPECT_EQ(w.find("?BrowseQueue")->h, 204);
    // With the VAT-ZD check box already on, the link choice stays as it was.
    w.setSelection("?sPokazZDPowiazane", 1);
    vatlist::UstawKontrolkiVatZD(w);
    EXPECT_EQ(o.powiazane, vatlist::VatZDPowiazane);
}

TEST_F(ListaVatZDTest, SplitBarMovesHeightBetweenTheLists) {
    Window w(okno());
    vatlist::PodzialOkna pasek(w, "VAT7Lista_Nowa_VAT7Kor");
    pasek.AfterWindowOpening();
    EXPECT_EQ(pasek.REGIONCONTROL, w.id("?SplitRegion"));
    EXPECT_EQ(pasek.PROCEDURENAME, "VAT7Lista_Nowa_VAT7Kor");
    pasek.DELTA = 30;
    pasek.MoveControls();
    EXPECT_EQ(w.find("?List")->h, 130);
    EXPECT_EQ(w.find("?BrowseQueue")->y, 174);
    EXPECT_EQ(w.find("?BrowseQueue")->h, 70);
    EXPECT_FALSE(w.hidden("?BrowseQueue"));
}

}  // namespace

}  // namespace vatlist
