// The VAT-7 (19) window on the family form shell: opened from the declaration list, its control
// registry, its status list and posting gate, and a declaration computed and saved through it.
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include "host/erp/document_api.h"
#include "host/ui/window_manager.h"
#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

class Vat7_19Test : public FormTest {
protected:
    // A declaration of VAT-7 (19) computed and saved headless, then given a status, a posting
    // flag, a journal and a posting scheme directly in the table; its id.
    Long zapisana19(Short r, Short m, Byte status = 0, Byte zaksiegowano = 0, std::string dziennik = {}, Long schemat = 0) {
        rok = r;
        miesiac = m;
        f = std::make_unique<vat7::FormData>(vat7::v19, rok, miesiac);
        host::db::CLEAR<PodNag>();
        f->ZadanieWejsciowe = f->Zadanie = 1;
        EXPECT_EQ(f->PrzygotujNaglowek(), vat7::Step::GoOn);
        f->PrzygotujNowa = true;
        EXPECT_EQ(f->PrzygotujNowaDeklaracje(), vat7::Step::GoOn);
        EXPECT_EQ(f->ObliczFormularz(), vat7::Step::GoOn);
        const Long id = zapisz();
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = ?, PON_Zaksiegowano = ?, PON_Dziennik = ?, "
                             "PON_SchematNumer = ? WHERE PON_GIDNumer = ?",
                             {std::int64_t{status}, std::int64_t{zaksiegowano}, dziennik, std::int64_t{schemat},
                              std::int64_t{id}});
        return id;
    }
    Short uruchom19() { return host::bind<Short(Short&, Short&)>("VAT_7_19")(rok, miesiac); }
    // The buffer and the request of a new declaration of May 2019.
    void nowa19() {
        host::db::CLEAR<PodNag>();
        rok = 2019;
        miesiac = 5;
        host::GLOBALREQUEST() = 1;
    }
    // The declaration list of May 2019 opened on the stored declaration `id`; `?Change` opens it in
    // its form, where `sprawdz` looks at it. The tool bar stands in for the ribbon, so the script
    // presses its buttons.
    void zListy(Long id, std::function<void(Window&)> sprawdz) {
        czytaj(id);  // the list opens on the declaration in the buffer
        host::GLOBALREQUEST() = 0;
        const Byte wstazka = host::G_DONTUSERIBBON;
        host::G_DONTUSERIBBON = 1;
        host::setToday(host::dayNumber(2019, 5, 20));  // the list opens filtered on the month of today
        host::test::UiScript s;
        s.in("Deklaracje").check([](Window& w) { EXPECT_EQ(w.list("?List")->rows(), 1u); }).press("?Change");
        s.in("Deklaracja VAT-7 (19)").check(std::move(sprawdz)).close();
        s.in("Deklaracje").close();
        host::bind<void()>("VAT7LISTA")();
        host::G_DONTUSERIBBON = wstazka;
        EXPECT_EQ(s.pending(), 0u);
    }
};

// The list hands a stored VAT-7 (19) (PON_Wersja 20) to the dispatcher, which opens this window.
TEST_F(Vat7_19Test, ChangeFromTheDeclarationListOpensTheVersion19Window) {
    const Long id = zapisana19(2019, 5);
    EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 20);
    bool otwarta = false;
    zListy(id, [&](Window& w) {
        otwarta = true;
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);
        EXPECT_EQ(w.text("?PON:Miesiac"), "05");
        EXPECT_EQ(w.text("?PON:Rok"), "2019");
        EXPECT_EQ(w.text("?VAT7:Liczba_195"), "69. Zawiadomienie VAT-ZD");
        EXPECT_EQ(w.id("?VAT7:Liczba_156"), 0);
    });
    EXPECT_TRUE(otwarta);
}

// The registry: the procedure name, the 382 controls of VAT-7 (19) in its order (the birth date
// after the first name, no box of art. 106e) and the two arrows.
TEST_F(Vat7_19Test, ControlRegistryOfTheVersion19Window) {
    const Long id = zapisana19(2019, 5);
    const Rejestr kolejka = rejestrKontrolek(id, "VAT_7_19", [](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7_19");
        EXPECT_EQ(w.find(w.id("?String31"))->text, "Data urodzenia");
        EXPECT_EQ(w.parent("?VAT7:Tekst_159"), w.id("?Tab1"));
        EXPECT_EQ(w.parent("?VAT7:Liczba_153"), w.id("?Group3"));
    });
    ASSERT_EQ(kolejka.size(), 384u);
    const std::map<std::size_t, std::string> miejsca{{73, "?VAT7:Tekst_158"}, {74, "?VAT7:Tekst_159"},
                                                     {75, "?VAT7:Tekst_160"}, {80, "?String31"},
                                                     {180, "?Prompt158:2a:2"}, {182, "?VAT7:Liczba_130"},
                                                     {272, "?VAT7:Liczba_153"}, {273, "?TAB3"},
                                                     {381, "?Przeslona:3"}, {382, "DownButtonDaneBinarneFEQ:18"}};
    for (auto& [i, nazwa] : miejsca) EXPECT_EQ(kolejka[i].first, nazwa) << i;
    for (std::size_t i = 0; i < 382; ++i) EXPECT_EQ(kolejka[i].second, Long(i + 1));
    for (auto& [nazwa, n] : kolejka) EXPECT_TRUE(nazwa != "?VAT7:Liczba_156" && nazwa != "?Prompt158:2a:3") << nazwa;
}

// The captions the terminal does not print (group captions and headings, a captioned button's tip,
// prompts that stand two over one field) or shows only on a posting tab that a new declaration
// keeps shut: the group of section F, the pre-postings' totals switch, the headings and numbered
// rows of the annexes' pages, the heading of the attachments' availability flags and the tips of
// the calendar buttons.
TEST_F(Vat7_19Test, CaptionsTheTerminalDoesNotShow) {
    const Long id = zapisana19(2019, 5);
    zListy(id, [](Window& w) {
        std::vector<std::pair<const char*, const char*>> podpisy = {
            {"?Group3", "Podatnik wykonywał w okresie rozliczeniowym czynności, o których mowa w"},
            {"?BRW13::TotalWorking", "Włącz/Wyłącz sumowanie"},
        };
        podpisy.insert(podpisy.end(), std::begin(PodpisyStronZalacznikow), std::end(PodpisyStronZalacznikow));
        for (auto [kontrolka, tekst] : podpisy) {
            const auto* c = w.find(w.id(kontrolka));
            ASSERT_NE(c, nullptr) << kontrolka;
            EXPECT_EQ(c->text, tekst) << kontrolka;
        }
        const auto zalaczniki = w.listFormat("?ImageBrowseQueue");
        ASSERT_TRUE(zalaczniki);
        EXPECT_NE(zalaczniki->text().find("]|M~Dostępność w aplikacjach~"), std::string::npos);
        for (const char* kalendarz : {"?btnWZDKorNaDzien", "?btnWZDNaDzien"}) {
            const auto* c = w.find(w.id(kalendarz));
            ASSERT_NE(c, nullptr) << kalendarz;
            EXPECT_EQ(c->tip, "Wybierz datę") << kalendarz;
        }
    });
}

// The row texts of the official form's pages stand several prompts over several boxes, which the
// terminal does not pair with a box: every prompt of "Strona 1" to "Strona 3" carries its text,
// and the position numbers of the boxes are each shown once, on the page of their boxes.
TEST_F(Vat7_19Test, RowTextsAndPositionNumbersOfThePages) {
    std::map<std::string, std::vector<std::string>> teksty;  // tab: its prompts' texts
    std::string strona;
    int glebokosc = 0;
    for (const auto& k : vat7::controlsOf(*vat7::v19.window)) {
        if (k.type == host::ui::ControlType::Tab) strona = k.label, glebokosc = 0;
        else if (k.type == host::ui::ControlType::Group || k.type == host::ui::ControlType::Option) ++glebokosc;
        else if (k.type == host::ui::ControlType::End && glebokosc-- == 0) strona.clear();
        if (k.type != host::ui::ControlType::Prompt || (strona != "?Tab1" && strona != "?Tab2" && strona != "?TAB3"))
            continue;
        EXPECT_FALSE(k.text.empty()) << strona << " " << k.label;
        teksty[strona].push_back(k.text);
    }
    const std::tuple<const char*, int, int> strony[] = {{"?Tab1", 10, 35}, {"?Tab2", 36, 62}, {"?TAB3", 0, -1}};
    for (auto [tab, od, doPoz] : strony) {
        std::vector<int> numery;
        for (const auto& t : teksty[tab])
            if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos) numery.push_back(std::stoi(t));
        std::sort(numery.begin(), numery.end());
        std::vector<int> oczekiwane;
        for (int n = od; n <= doPoz; ++n) oczekiwane.push_back(n);
        EXPECT_EQ(numery, oczekiwane) << tab;
    }
    for (const char* t : {"W tym kwota do zwrotu:", "na rachunek VAT", "25 dni (art. 87 ust. 6)", "60 dni", "180 dni",
                          "Razem kwota podatku naliczonego do odliczenia", "&F. INFORMACJE DODATKOWE"})
        EXPECT_NE(std::find(teksty["?Tab2"].begin(), teksty["?Tab2"].end(), t), teksty["?Tab2"].end()) << t;
    for (const char* t : {"&C. ROZLICZENIE PODATKU NALEŻNEGO", "8. Eksport towarów", "(wypełnia nabywca)"})
        EXPECT_NE(std::find(teksty["?Tab1"].begin(), teksty["?Tab1"].end(), t), teksty["?Tab1"].end()) << t;
}

// The birth date goes with the other person fields of the taxpayer kind (box 8).
TEST_F(Vat7_19Test, BirthDateFollowsTheTaxpayerKind) {
    for (const std::string rodzaj : {"1", "2"}) {
        const bool osoba = rodzaj == "2";
        const Long id = zapisana19(2019, 5);
        host::db::execRaw("UPDATE HYK.PodElem SET POE_Opis = '" + rodzaj + "' WHERE POE_GIDLp = 6 AND POE_GIDNumer = " +
                          std::to_string(id));
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in("VAT_7_19").check([&](Window& w) {
            for (auto c : {"?VAT7:Tekst_159", "?String31", "?VAT7:Tekst_157", "?VAT7:Tekst_158"})
                EXPECT_EQ(w.enabled(c), osoba) << c << " " << rodzaj;
            EXPECT_EQ(w.enabled("?VAT7:Tekst_7"), !osoba);
        });
        host::svc::pushAnswer(host::ButtonNo, 1213);  // in case the load counts as a change
        s.close();
        EXPECT_EQ(uruchom19(), 0);
        EXPECT_EQ(s.pending(), 0u);
        host::svc::scriptedAnswers().clear();
    }
}

// A typed birth date is kept as its day number; the person rows carry it (item 159, and item 7
// after the name); text that is no date is refused by the entry and changes nothing.
TEST_F(Vat7_19Test, TypedBirthDateIsSavedWithThePerson) {
    const Long id = zapisana19(2019, 5);
    host::db::execRaw("UPDATE HYK.PodElem SET POE_Opis = '2' WHERE POE_GIDLp = 6 AND POE_GIDNumer = " + std::to_string(id));
    czytaj(id);
    host::GLOBALREQUEST() = 2;
    host::test::UiScript s;
    s.in("VAT_7_19")
        .select("?CurrentTab", 2)
        .type("?VAT7:Tekst_157", "Kowalski")
        .type("?VAT7:Tekst_158", "Jan")
        .type("?VAT7:Tekst_159", "1980-03-05")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?VAT7:Tekst_159"), "05.03.1980");
            EXPECT_FALSE(w.setText("?VAT7:Tekst_159", "jutro"));
            EXPECT_EQ(w.text("?VAT7:Tekst_159"), "05.03.1980");
        })
        .press("?Cli_Zapisz");
    EXPECT_EQ(uruchom19(), 0);
    EXPECT_EQ(s.pending(), 0u);
    auto opis = [&](int pozycja) {
        return host::valueText(host::db::scalar("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDLp = " + std::to_string(pozycja) +
                                                " AND POE_GIDNumer = " + std::to_string(id)));
    };
    EXPECT_EQ(opis(159), std::to_string(host::dayNumber(1980, 3, 5)));
    EXPECT_EQ(opis(7), "Kowalski Jan   1980-03-05");
}

// VAT-7 (19) offers approval only once the declaration is posted.
TEST_F(Vat7_19Test, StatusListOfVersion19) {
    struct Przypadek {
        Byte status, zaksiegowano;
        std::vector<std::string> pozycje;
        Long wybrana;
    };
    const Przypadek przypadki[] = {
        {0, 0, {"Bufor", "Zaakceptowana"}, 1},
        {1, 0, {"Bufor", "Zaakceptowana"}, 2},
        {1, 1, {"Zaakceptowana", "Zatwierdzona"}, 1},
        {2, 0, {"Zatwierdzona", "Anulowana"}, 1},
        {2, 1, {"Zatwierdzona"}, 1},
        {3, 0, {"Anulowana"}, 1},
    };
    for (const auto& p : przypadki) {
        const Long id = zapisana19(2019, 5, p.status, p.zaksiegowano);
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in("VAT_7_19")
            .check([&](Window& w) {
                EXPECT_EQ(w.from("?sStatus"), p.pozycje) << int(p.status) << "/" << int(p.zaksiegowano);
                EXPECT_EQ(w.selection("?sStatus"), p.wybrana);
            })
            .close();
        EXPECT_EQ(uruchom19(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
}

// The posting controls open for a chosen posting scheme in VAT-7 (19), for a chosen journal in
// VAT-7 (20).
TEST_F(Vat7_19Test, PostingGateFollowsTheVersion) {
    struct Przypadek {
        bool v19;
        const char* dziennik;
        Long schemat;
        bool otwarte;
    };
    const Przypadek przypadki[] = {
        {true, "", 0, false}, {true, "DZ1", 0, false}, {true, "", 7, true},
        {false, "", 7, false}, {false, "DZ1", 0, true}, {false, "0", 7, false},
    };
    for (const auto& p : przypadki) {
        Long id = 0;
        if (p.v19) {
            id = zapisana19(2019, 5, 1, 0, p.dziennik, p.schemat);
        } else {
            id = zapisana(2021, 3);
            host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1, PON_Dziennik = ?, PON_SchematNumer = ? "
                                 "WHERE PON_GIDNumer = ?",
                                 {std::string(p.dziennik), std::int64_t{p.schemat}, std::int64_t{id}});
        }
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in(p.v19 ? "VAT_7_19" : "VAT_7_20")
            .check([&](Window& w) {
                for (auto c : {"?KsiegujButton", "?Insert", "?DeleteGroup"})
                    EXPECT_EQ(w.enabled(c), p.otwarte) << c << " " << p.v19 << " '" << p.dziennik << "' " << p.schemat;
            })
            .close();
        EXPECT_EQ(p.v19 ? uruchom19() : uruchom(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
}

// A new VAT-7 (19) computed and saved through its window: PON_Wersja 20, 111 items plus the two
// of a company.
TEST_F(Vat7_19Test, InsertComputesAndSavesThroughTheWindow) {
    nowa19();
    Long id = 0;
    host::test::UiScript s;
    s.in("Deklaracja VAT-7 (19)")
        .check([&](Window&) { id = host::db::buf<PodNag>().GIDNumer; })
        .press("?PrzeliczButton")
        .press("?Cli_Zapisz");
    EXPECT_EQ(uruchom19(), 0);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    ASSERT_GT(id, 0);
    const std::string gdzie = " WHERE POE_GIDNumer = " + std::to_string(id);
    EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 20);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem" + gdzie), 113);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem" + gdzie + " AND POE_GIDLp = 156"), 0);
    EXPECT_EQ(historia(id), std::vector<Short>{11});
}

// A small register of May 2019: sales at 23 %, 8 % and 5 %, and one purchase at 23 %.
void rejestrMaja2019() {
    struct Linia {
        Long typ;
        const char* rejestr;
        Long stawka;
        const char *netto, *vat;
    };
    for (const Linia& l : {Linia{2033, "SPRZ", 2300, "1000.49", "230.11"}, Linia{2033, "SPRZ", 800, "500.00", "40.00"},
                           Linia{2033, "SPRZ", 500, "200.00", "10.00"}, Linia{1521, "ZAKUP", 2300, "400.00", "92.00"}}) {
        host::NagDokumentuAPI h;
        h.TYP = l.typ;
        h.KNTTYP = 32;
        h.KNTNUMER = 3;
        h.DATA = host::dayNumber(2019, 5, 10);
        h.REJESTR = l.rejestr;
        h.WALUTA = "PLN";
        Long uchwyt = 0;
        ASSERT_EQ(host::NOWYDOKUMENT(1, uchwyt, h), 0);
        host::VatDokumentuAPI v;
        v.STAWKAPOD = l.stawka;
        v.FLAGAVAT = 1;
        v.RODZAJZAKUPU = v.ODLICZENIAVAT = v.ROZLICZAC = v.ROZLICZACP = v.STRUKTURA = -1;
        v.WARTOSC = l.netto;
        v.WARTOSCVAT = l.vat;
        v.FLAGANB = "N";
        ASSERT_EQ(host::DODAJVAT(uchwyt, v), 0);
        host::GIDDokumentuAPI g;
        ASSERT_EQ(host::ZAMKNIJDOKUMENT(uchwyt, g, 1), 0);
    }
}

// May 2019 through the window, today 15 June 2019: a new declaration computed from the register,
// a box and a text edited, saved (number 1, PON_Wersja 20, the G19 rows); reopened from the list
// with what was saved; opened for view; deleted; and a new one left without saving.
TEST_F(Vat7_19Test, May2019FromTheRegisterToDeletion) {
    host::setToday(host::dayNumber(2019, 6, 15));
    rejestrMaja2019();
    nowa19();
    Long id = 0;
    {
        host::test::UiScript s;
        s.in("Deklaracja VAT-7 (19)")
            .check([&](Window& w) {
                id = host::db::buf<PodNag>().GIDNumer;
                EXPECT_EQ(w.text("?PON:Miesiac"), "05");
                EXPECT_EQ(w.text("?PON:Numer"), "1");
            })
            .press("?PrzeliczButton")
            .select("?CurrentTab", 3)
            .type("?VAT7:Liczba_29", "120.40")  // box 42, open without an April declaration
            .select("?CurrentTab", 4)
            .type("?VAT7:Tekst_100", "Ewa")
            .press("?Cli_Zapisz");
        EXPECT_EQ(uruchom19(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
    ASSERT_GT(id, 0);
    const std::string ten = " WHERE PON_GIDNumer = " + std::to_string(id);
    EXPECT_EQ(tekst("SELECT PON_GIDTyp || '/' || PON_TypPodatku || '/' || PON_Wersja || '/' || PON_Numer || '/' || "
                    "PON_Rok || '/' || PON_Miesiac FROM HYK.PodNag" + ten),
              "2768/1/20/1/2019/5");
    // Stored by box (ordinal): the register's amounts, whole, and the edits.
    std::map<Short, std::pair<std::string, std::string>> pola;
    {
        host::db::Statement st("SELECT POE_Pozycja, POE_GIDLp, POE_Opis, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = ?");
        st.bind(1, std::int64_t{id});
        while (st.step())
            pola[Short(host::valueInt(st.column(0)))] = {
                host::valueText(st.column(1)) + ":" + host::valueText(st.column(2)),
                host::valueDecimal(st.column(3)).value_or(Decimal{}).toString(2)};
    }
    EXPECT_EQ(pola.size(), 113u);
    const std::map<Short, std::string> kwoty{{15, "200.00"}, {16, "10.00"},   {17, "500.00"}, {18, "40.00"},
                                             {19, "1000.00"}, {20, "230.00"}, {42, "120.00"}, {45, "400.00"},
                                             {46, "92.00"}};
    for (auto& [pole, kwota] : kwoty) EXPECT_EQ(pola[pole].second, kwota) << "box " << pole;
    const std::map<Short, std::string> pozycje{{69, "195:"}, {70, "100:Ewa"}, {71, "101:"}, {72, "104:"}, {73, "135:"}};
    for (auto& [pole, p] : pozycje) EXPECT_EQ(pola[pole].first.substr(0, p.size()), p) << "box " << pole;
    EXPECT_EQ(pola[74].first.substr(0, 4), "102:");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDLp = 156 AND POE_GIDNumer = " + std::to_string(id)), 0);

    // Reopened from the list, the window shows what was saved.
    zListy(id, [](Window& w) {
        EXPECT_EQ(w.text("?VAT7:Liczba_65"), "1000.00");
        EXPECT_EQ(w.text("?VAT7:Liczba_66"), "230.00");
        EXPECT_EQ(w.text("?VAT7:Liczba_29"), "120.00");
        EXPECT_EQ(w.text("?VAT7:Tekst_100"), "Ewa");
    });
    // View: nothing can be saved, nothing is written.
    {
        czytaj(id);
        const std::string przed = stanBazy();
        host::GLOBALREQUEST() = 6;
        host::test::UiScript s;
        s.in("VAT_7_19").check([](Window& w) { EXPECT_FALSE(w.enabled("?Cli_Zapisz")); }).close();
        EXPECT_EQ(uruchom19(), 0);
        EXPECT_EQ(stanBazy(), przed);
    }
    // Delete: asked with 31023, then the header and its rows go.
    {
        czytaj(id);
        host::GLOBALREQUEST() = 3;
        host::svc::pushAnswer(host::ButtonYes, 31023);
        host::test::UiScript s;
        EXPECT_EQ(uruchom19(), 0);
        EXPECT_EQ(host::GLOBALRESPONSE(), 1);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag" + ten), 0);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 0);
        EXPECT_EQ(historia(id), (std::vector<Short>{11, 13}));
    }
    // A new declaration left without saving leaves no row behind.
    {
        const long przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
        host::db::CLEAR<PodNag>();
        host::GLOBALREQUEST() = 1;
        host::svc::pushAnswer(host::ButtonNo, 1213);
        host::test::UiScript s;
        s.in("VAT_7_19").press("?PrzeliczButton").close();
        EXPECT_EQ(uruchom19(), 0);
        EXPECT_EQ(host::GLOBALRESPONSE(), 2);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);
    }
}

}  // namespace
