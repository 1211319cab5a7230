// The VAT-7D (8) window on the family form shell: opened through its export for a quarter of 2016,
// computed and saved as the engine saves it headless, its own box handlers (the refund of box 63,
// the VAT-ZD notice of box 75), the NAD-ZP tab and the 2017 limit of the compute button.
#include <fmt/format.h>

#include <map>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "forms/vat7/versions/podpowiedzi_test.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/window_data.h"

namespace {

using host::ui::Window;

class Vat7D8Okno : public vat7::test::FormTest {
protected:
    void SetUp() override {
        wersja = &vat7::kVat7D_8;
        rok = 2016;
        miesiac = 3;
        FormTest::SetUp();
        host::setToday(host::dayNumber(2016, 10, 12));
    }
    // A quarter computed and saved headless by the engine; its id.
    Long kwartal(Short r, Short k, const std::function<void(vat7::FormData&)>& przedZapisem = {}) {
        rok = r;
        miesiac = k;
        f = std::make_unique<vat7::FormData>(vat7::kVat7D_8, rok, miesiac);
        nowa();
        f->PrzygotujNowa = true;
        EXPECT_EQ(f->PrzygotujNowaDeklaracje(), vat7::Step::GoOn);
        EXPECT_EQ(f->ObliczFormularz(), vat7::Step::GoOn);
        if (przedZapisem) przedZapisem(*f);
        return zapisz();
    }
    static void wBuforze(Long id) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = 7712;
        p.GIDNumer = id;
        ASSERT_EQ(host::db::GET<PodNag>(), 0);
    }
    static void ustawPozycje(Long id, std::initializer_list<std::pair<int, const char*>> kwoty) {
        for (auto [pozycja, kwota] : kwoty)
            host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = ?, POE_Opis = ? WHERE POE_GIDLp = ? AND POE_GIDNumer = ?",
                                 {std::string(kwota), std::string(kwota), std::int64_t{pozycja}, std::int64_t{id}});
    }
    Short uruchom7d() { return host::bind<Short(Short&, Short&)>("VAT_7D_8")(rok, miesiac); }
    // The stored declaration opened for change; `skrypt` drives the window, which is then left
    // without saving.
    void zmien(Long id, const std::function<void(host::test::UiScript&)>& skrypt) {
        wBuforze(id);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        skrypt(s);
        s.in("VAT_7D_8").close();
        host::svc::pushAnswer(host::ButtonNo, 1213);
        EXPECT_EQ(uruchom7d(), 0);
        EXPECT_EQ(s.pending(), 0u);
        host::svc::scriptedAnswers().clear();
    }
    static std::map<Short, std::string> kwoty(Long id) {
        std::map<Short, std::string> m;
        for (auto& [lp, e] : elementy(id)) m[lp] = e.second;
        return m;
    }
};

// A new declaration of the third quarter of 2016 through the window: the quarter, the advance and
// NAD-ZP tabs, no posting exclusion; computed and saved it stores what the engine stores headless.
TEST_F(Vat7D8Okno, InsertComputesAndSavesTheQuarter) {
    host::db::CLEAR<PodNag>();
    rok = 2016;
    miesiac = 3;
    host::GLOBALREQUEST() = 1;
    Long id = 0;
    vat7::test::KolejkaKontrolek kolejka;
    host::test::UiScript s;
    s.in("Deklaracja VAT-7D (8)")
        .check([&](Window& w) {
            id = host::db::buf<PodNag>().GIDNumer;
            EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7D_8");
            EXPECT_EQ(w.text("?PON:Miesiac"), "3");
            EXPECT_NE(w.id("?ZaliczkiTab"), 0);
            EXPECT_NE(w.id("?VAT7:Liczba_171"), 0);
            EXPECT_NE(w.id("?VAT7:Tekst_159"), 0);
            for (auto c : {"?PON:NieKsiegowac", "?VAT7:Liczba_154", "?ChkVAT7Liczba154", "?TAB3", "?VAT7:Tekst_104"})
                EXPECT_EQ(w.id(c), 0) << c;
            EXPECT_EQ(w.parent("?VAT7:Liczba_195"), w.id("?Tab2"));
            EXPECT_EQ(w.parent("?VAT7:Tekst_102"), w.id("?Tab2"));
            EXPECT_TRUE(w.hidden("?NadZPTab"));
            EXPECT_TRUE(w.enabled("?PrzeliczButton"));
        })
        .press("?PrzeliczButton")
        .select("?CurrentTab", 2)
        .type("?VAT7:Liczba_29", "100")  // box 42 (page 1), typed: the save's accept-all pass keeps it
        .press("?Cli_Zapisz");
    EXPECT_EQ(uruchom7d(), 0);
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_GT(id, 0);
    EXPECT_EQ(tekst("SELECT PON_GIDTyp || '/' || PON_TypPodatku || '/' || PON_Wersja || '/' || PON_Rok || '/' || PON_Miesiac "
                    "FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)),
              "7712/16/8/2016/3");
    const auto okno = kwoty(id);
    EXPECT_EQ(okno.size(), 125u);  // 123 rows and the two of a company
    EXPECT_EQ(okno.at(29), "100.00");
    EXPECT_EQ(okno, kwoty(kwartal(2016, 3, [](vat7::FormData& d) {
                  d.Liczba[29] = Decimal(100);
                  EXPECT_EQ(d.PrzeliczFormularz(), vat7::Step::GoOn);
              })));
    // The registry: the window's controls and the two arrows.
    ASSERT_GE(kolejka.wpisy.size(), 2u);
    EXPECT_EQ(kolejka.wpisy.back().first, "UpButtonDaneBinarneFEQ:18");
}

// The registry holds the window's 443 controls, numbered in the window's order, from the tool bar
// with its pin to the cover strings, then the two arrows. Page 1 ends with box 42, page 2 starts
// with box 43; the tabs, the payment buttons and the VAT-ZD lists stand in the window's order.
TEST_F(Vat7D8Okno, ControlRegistryInTheWindowOrder) {
    wBuforze(kwartal(2016, 3));
    host::GLOBALREQUEST() = 6;
    vat7::test::KolejkaKontrolek rejestr;
    host::test::UiScript s;
    s.in("VAT_7D_8").check([](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7D_8");
        EXPECT_EQ(w.parent("?Pinezka"), 0);
        EXPECT_EQ(w.parent("?VAT7:Liczba_29"), w.id("?Tab1"));
        EXPECT_EQ(w.parent("?VAT7:Liczba_130"), w.id("?Tab1"));
        EXPECT_EQ(w.parent("?VAT7:Liczba_47"), w.id("?Tab2"));
        EXPECT_EQ(w.parent("?VAT7:Tekst_102"), w.id("?Tab2"));
        EXPECT_EQ(w.parent("?Option195:Radio1"), w.id("?VAT7:Liczba_195"));
        EXPECT_EQ(w.parent("?Prompt147"), w.id("?ZaliczkiTab"));
        EXPECT_EQ(w.text("?f567"), "68. art. 119 ustawy");
    });
    EXPECT_EQ(uruchom7d(), 0);
    EXPECT_EQ(s.pending(), 0u);
    const auto& q = rejestr.wpisy;
    ASSERT_EQ(q.size(), 445u);
    std::map<std::string, Long> numer;
    for (std::size_t i = 0; i < 443; ++i) {
        EXPECT_EQ(q[i].second, Long(i + 1)) << q[i].first;
        EXPECT_TRUE(numer.emplace(q[i].first, q[i].second).second) << "twice: " << q[i].first;
    }
    EXPECT_EQ(q[0].first, "?TOOLBAR1");
    EXPECT_EQ(numer.at("?PobierzUPO"), 14);
    EXPECT_EQ(numer.at("?Pinezka"), 15);
    EXPECT_EQ(numer.at("?CurrentTab"), 16);
    // The tabs in their order, and what the window declares in one run.
    auto poKolei = [&](std::initializer_list<const char*> etykiety, bool obokSiebie) {
        Long poprzedni = 0;
        for (const char* e : etykiety) {
            ASSERT_TRUE(numer.count(e)) << e;
            if (poprzedni) {
                EXPECT_TRUE(obokSiebie ? numer.at(e) == poprzedni + 1 : numer.at(e) > poprzedni) << e;
            }
            poprzedni = numer.at(e);
        }
    };
    poKolei({"?OgolneTab", "?Tab1", "?Tab2", "?PlatnosciTab", "?KsiegowoscTab", "?ZaliczkiTab", "?OrdZUTab", "?VatZZTab",
             "?VatZTTab", "?NadZPTab", "?VatZDTab", "?TabZalaczniki"},
            false);
    poKolei({"?VAT7:Liczba_29", "?Tab2"}, true);
    poKolei({"?PlatnosciTab", "?BrowseQueue", "?Platnosc:Change", "?Platnosc:Delete", "?PopupButton", "?PopupCheck"}, true);
    poKolei({"?VatZDTab", "?bqWierzyciel", "?GroupZDKorektaVat"}, true);
    poKolei({"?btnWZDDelete", "?PromptPodsumowanie", "?bqWierzycielSumy", "?BrowseQueueEIPRegion"}, true);
    poKolei({"?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1", "?Przeslona:2", "?Przeslona:3"}, true);
    EXPECT_EQ(numer.at("?Przeslona:3"), 443);
    EXPECT_EQ(q[443].first, "DownButtonDaneBinarneFEQ:18");
    EXPECT_EQ(q[444].first, "UpButtonDaneBinarneFEQ:18");
}

// Box 63 typed outside the accept-all pass puts the whole refund under 60 days (box 65); a term
// typed beyond what box 63 leaves is refused as typed, and the split stays as it was.
TEST_F(Vat7D8Okno, RefundOfBox63GoesToSixtyDays) {
    const Long id = kwartal(2016, 3);
    // Box 61 (item 96) carries the surplus of box 62 through the recalculation.
    ustawPozycje(id, {{96, "2000"}, {97, "2000"}, {98, "1000"}, {150, "600"}, {147, "300"}, {140, "100"}});
    zmien(id, [](host::test::UiScript& s) {
        s.in("VAT_7D_8")
            .select("?CurrentTab", 3)
            .check([](Window& w) { EXPECT_EQ(w.text("?VAT7:Liczba_150"), "600.00"); })
            .type("?VAT7:Liczba_98", "1000")
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_147"), "1000.00");
                EXPECT_EQ(w.text("?VAT7:Liczba_150"), "0.00");
                EXPECT_EQ(w.text("?VAT7:Liczba_140"), "0.00");
            })
            // 300 more under 25 days, where box 65 leaves nothing of box 63: the entry refuses it,
            // so the split adds up and is not refused.
            .check([](Window& w) {
                bool wziete = true;
                EXPECT_TRUE(w.userType("?VAT7:Liczba_150", "300", &wziete));
                EXPECT_FALSE(wziete);
            })
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_150"), "0.00");
                EXPECT_EQ(w.text("?VAT7:Liczba_147"), "1000.00");
                EXPECT_NE(w.focus(), w.id("?VAT7:Liczba_147"));
            });
    });
}

// Box 75 "2. nie" in "Bufor" empties box 76 and closes its group; box 74 (item 136) shows the NAD-ZP
// tab, whose amount and text the window binds.
TEST_F(Vat7D8Okno, NoticeBox75AndTheNadZpTab) {
    const Long id = kwartal(2016, 3);
    ustawPozycje(id, {{195, "1"}, {196, "2"}});
    zmien(id, [](host::test::UiScript& s) {
        s.in("VAT_7D_8")
            .select("?CurrentTab", 3)
            .check([](Window& w) { EXPECT_EQ(w.text("?VAT7:Liczba_196"), "2.00"); })
            .press("?Option195:Radio2")  // "2. nie"
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_196"), "0.00");
                EXPECT_FALSE(w.enabled("?Group196"));
            });
    });
    ustawPozycje(id, {{136, "1"}});
    zmien(id, [](host::test::UiScript& s) {
        s.in("VAT_7D_8").check([](Window& w) {
            EXPECT_FALSE(w.hidden("?NadZPTab"));
            EXPECT_NE(w.id("?NadZP:KwotaNadplat"), 0);
        });
    });
}

// From 2017 the quarter cannot be computed: the button stays disabled on a "Bufor" declaration,
// and neither "Zaakceptowana" nor "Zatwierdzona" is taken: the drop list silently goes back to its
// first entry, the stored status stays and nothing is saved.
TEST_F(Vat7D8Okno, NoComputationNorAcceptanceFrom2017) {
    const Long id = kwartal(2016, 4);
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Rok = 2017, PON_Miesiac = 1 WHERE PON_GIDNumer = " + std::to_string(id));
    rok = 2017;  // the form is opened for the stored period
    miesiac = 1;
    const std::string stan = "SELECT PON_Status || '/' || PON_TStamp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id);
    const std::string przed = tekst(stan);
    zmien(id, [&](host::test::UiScript& s) {
        auto bezZmian = [&](Window& w) {
            EXPECT_EQ(w.selection("?sStatus"), 1);
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
            EXPECT_TRUE(host::svc::shownMessages().empty());
            EXPECT_EQ(tekst(stan), przed);
            EXPECT_TRUE(platnosci(id).empty());
        };
        s.in("VAT_7D_8")
            .check([](Window& w) {
                EXPECT_FALSE(w.enabled("?PrzeliczButton"));
                host::svc::clearShownMessages();
            })
            .select("?sStatus", 2)
            .check(bezZmian)
            .select("?sStatus", 3)
            .check(bezZmian);
    });
}

// Acceptance writes the VAT-7D payment line: the tax of box 57 (item 173) due the 25th of the month
// after the quarter.
TEST_F(Vat7D8Okno, AcceptanceWritesTheQuarterlyPaymentLine) {
    const Long id = kwartal(2016, 2);
    ustawPozycje(id, {{94, "1200"}, {173, "1200"}});
    wBuforze(id);
    // The table stands on another row than the buffer, as after a list read its page.
    {
        const PodNag naglowek = host::db::buf<PodNag>();
        host::db::buf<PodNag>().GIDNumer = Long(ile("SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDNumer <> " + std::to_string(id)));
        host::db::buf<PodNag>().GIDTyp = Short(ile("SELECT PON_GIDTyp FROM HYK.PodNag WHERE PON_GIDNumer = " +
                                                   std::to_string(host::db::buf<PodNag>().GIDNumer)));
        ASSERT_EQ(host::db::GET<PodNag>(), 0);
        host::db::buf<PodNag>() = naglowek;
    }
    host::GLOBALREQUEST() = 2;
    host::test::UiScript s;
    s.in("VAT_7D_8")
        .select("?sStatus", 2)
        .check([&](Window&) {
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
            EXPECT_EQ(platnosci(id), (std::vector<std::string>{"1:1:1200.00:2016-07-25"}));
            host::svc::clearShownMessages();
        })
        .select("?sStatus", 1)  // back to "Bufor": the payment line goes first, then the pre-postings
        .check([&](Window& w) {
            EXPECT_TRUE(host::svc::shownMessages().empty());
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
            EXPECT_TRUE(platnosci(id).empty());
        })
        .press("?Cli_Zapisz");
    EXPECT_EQ(uruchom7d(), 0);
    EXPECT_EQ(s.pending(), 0u);
}

// The window manager's objects in the VAT-7D order (graph before analysis, the settlement popup
// after the buttons, the pin after the lists), and the split bar along X; the VAT-7 (20) window
// keeps its own order.
TEST_F(Vat7D8Okno, WindowObjectsInTheirOrder) {
    const Long id = kwartal(2016, 3);
    wBuforze(id);
    host::GLOBALREQUEST() = 2;
    host::test::UiScript s;
    vat7::Vat7Form okno{vat7::kVat7D_8, rok, miesiac};
    s.in("VAT_7D_8")
        .check([&](Window& w) {
            auto& f = okno;
            EXPECT_EQ(vat7::test::zarejestrowaneObiekty(f), vat7::test::obiektyOknaVat7D(f));
            EXPECT_EQ(f.podzialOkna.ORIENTATION, "X");
            EXPECT_EQ(f.podzialOkna.PROCEDURENAME, "VAT_7D_8");
            EXPECT_EQ(f.podzialOkna.REGIONNAME, "SplitRegion");
            // The resizer moves the remarks of the advance-payment tab and the NAD-ZP justification
            // with the annexes' texts, and the pre-posting list's total box under its name here.
            std::map<std::string, Long> flagi;
            for (auto& a : f.chrom.rozmiar.anchors()) flagi[w.find(a.control)->label] = a.flags;
            for (auto c : {"?PON:Uwagi", "?NadZP:TrescUzasadnienia", "?VatZT:TrescUzasadnienia"}) EXPECT_EQ(flagi[c], 16) << c;
            EXPECT_EQ(flagi["?BRW7::TotalWorking"], 4);
        })
        .close();
    EXPECT_EQ(okno.run(), 0);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(vat7::objectsOf(vat7::G20Window).front(), vat7::WindowObject::Print);
    EXPECT_EQ(vat7::objectsOf(vat7::G20Window)[1], vat7::WindowObject::Analysis);
    EXPECT_EQ(vat7::splitOrientationOf(vat7::G20Window), "X");
    // The monthly forms hand the window manager their objects in one order, the quarterly ones in
    // another (the host offers the events to them in that order).
    using O = vat7::WindowObject;
    auto kolejnosc = [](const vat7::FormVersion& v) {
        const auto o = vat7::objectsOf(*v.window);
        return std::vector<O>(o.begin(), o.end());
    };
    const std::vector<O> miesieczne = {O::Print,    O::Analysis,        O::Graph,       O::Pin,
                                       O::Settlements, O::ZdPositions,  O::ZdTotals,    O::SettlementPopup,
                                       O::Attachments, O::SplitBar,     O::AttachmentPopup};
    const std::vector<O> kwartalne = {O::Print,       O::Graph,       O::Analysis, O::SettlementPopup,
                                      O::Settlements, O::ZdPositions, O::ZdTotals, O::Pin,
                                      O::Attachments, O::SplitBar,    O::AttachmentPopup};
    for (const auto* v : {&vat7::v20, &vat7::v19, &vat7::v18}) EXPECT_EQ(kolejnosc(*v), miesieczne) << v->id.exportName;
    for (const auto* v : {&vat7k::v14, &vat7k::v13, &vat7k::v12, &vat7k::v10, &vat7k::v9, &vat7k::v8, &vat7k::v7})
        EXPECT_EQ(kolejnosc(*v), kwartalne) << v->id.exportName;
    // VAT-7K (3): the analysis before the graph, the settlements' popup and list, then the pin.
    EXPECT_EQ(kolejnosc(vat7k::v3), (std::vector<O>{O::Print, O::Analysis, O::Graph, O::SettlementPopup, O::Settlements,
                                                    O::Pin, O::Attachments, O::SplitBar, O::AttachmentPopup}));
}

// An accepted event that a list manager (an event taker) takes does not enable "Zapisz" again on
// this window; one that goes on to the form does.
TEST_F(Vat7D8Okno, SaveEnabledAgainOnlyAfterTheListManagers) {
    const Long id = kwartal(2016, 3);
    wBuforze(id);
    host::GLOBALREQUEST() = 2;
    vat7::Vat7Form okno{vat7::kVat7D_8, rok, miesiac};
    struct Przejmujacy : host::EventTaker {
        Window* w = nullptr;
        Long TakeEvents() override {
            return w->event() == host::EVENT::Accepted && w->field() == w->id("?PrzeliczButton") ? 1 : 0;
        }
    } przejmujacy;
    przejmujacy.w = &okno.w;
    okno.wm.AddEventTaker(przejmujacy);
    host::test::UiScript s;
    s.in("VAT_7D_8")
        .check([](Window& w) { w.disable("?Cli_Zapisz"); })
        .press("?PrzeliczButton")
        .check([](Window& w) {
            EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
        })
        .select("?CurrentTab", 2)
        .type("?VAT7:Liczba_29", "7")
        .check([](Window& w) { EXPECT_TRUE(w.enabled("?Cli_Zapisz")); })
        .close();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(okno.run(), 0);
    EXPECT_EQ(s.pending(), 0u);
    host::svc::scriptedAnswers().clear();
}

// Acceptance checks the refund split after the required fields: 60 + 30 + 0 under a refund of 100
// keeps "Bufor" with the focus on box 65 (the recalculation of the accept-all pass cuts nothing
// that is below its caps); 60 + 40 + 0 is accepted.
TEST_F(Vat7D8Okno, AcceptanceRefusedUntilTheRefundSplitAddsUp) {
    const Long id = kwartal(2016, 3);
    ustawPozycje(id, {{96, "2000"}, {97, "2000"}, {98, "100"}, {150, "60"}, {147, "30"}, {140, "0"}});
    wBuforze(id);
    host::GLOBALREQUEST() = 2;
    host::test::UiScript s;
    s.in("VAT_7D_8")
        .select("?sStatus", 2)
        .check([&](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
            EXPECT_EQ(w.focus(), w.id("?VAT7:Liczba_147"));
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
        })
        .select("?CurrentTab", 3)
        .type("?VAT7:Liczba_147", "40")
        .select("?CurrentTab", 1)
        .select("?sStatus", 2)
        .check([&](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
        })
        .press("?Cli_Zapisz");
    EXPECT_EQ(uruchom7d(), 0);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(kwoty(id).at(147), "40.00");
}

// The VAT-ZD tab of the quarter: its own column headers, the "(zaokrąglone)" totals rounded unless
// the company keeps cents (whatever the declaration's flags), the "Netto Np" column edited as rate 0
// not subject to tax, and box 76 recounted also when the register window was cancelled.
TEST_F(Vat7D8Okno, VatZdTabOfTheQuarter) {
    Long zd = 0;
    const Long id = kwartal(2016, 3, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
    zd = f->VATZD.GIDNUMER;
    ASSERT_GT(zd, 0);
    const Long adres = Long(ile("SELECT min(KNA_GIDNumer) FROM HYK.KntAdresy"));
    host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_NrFaktury) "
                         "VALUES (?, 1, 0, ?, 'FS-7/09/2016')",
                         {std::int64_t{zd}, std::int64_t{adres}});
    host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, "
                         "PEV_Vat) VALUES (?, 1, 1, 0, 2, 10.49, 0)",
                         {std::int64_t{zd}});
    ustawPozycje(id, {{196, "5"}});
    std::vector<std::string> kwoty;
    host::ExportOverride<Short(Long, Short, const std::string&, Byte, const std::string&, const std::string&, Byte)> aktualizacja(
        "VAT7_ZD_AKTUALIZUJKWOTY",
        [&](Long, Short lp, const std::string& stawka, Byte flaga, const std::string& przed, const std::string& po, Byte rodzaj) -> Short {
            kwoty = {std::to_string(lp), stawka, std::to_string(flaga), przed, po, std::to_string(rodzaj)};
            return 0;
        });
    host::ExportOverride<void(Byte, Long, Short)> rejestr("LISTAREJESTRVAT", [](Byte, Long, Short) {
        host::GLOBALRESPONSE() = host::response::Cancelled;
    });
    auto suma = [](const Window& w, const char* pole) {
        const auto* l = w.list("?bqWierzycielSumy");
        return host::valueDecimal(l->cell(1, size_t(l->fieldIndex(pole)))).value_or(Decimal{}).toString(2);
    };
    for (bool firma257 : {false, true}) {
        ustaw("Firma", firma257 ? 257 : 1);
        zmien(id, [&](host::test::UiScript& s) {
            s.in("VAT_7D_8").press("?VatZDTab").check([&](Window& w) {
                const auto format = w.listFormat("?bqWierzyciel");
                ASSERT_TRUE(format);
                ASSERT_EQ(format->columns.size(), 21u);
                EXPECT_EQ(format->columns[5].header, "Numer faktury");
                EXPECT_EQ(format->columns[8].header, "Korekta podst. podat.");
                EXPECT_EQ(format->columns[20].header, "Netto Np");
                EXPECT_EQ(w.listFormat("?bqWierzycielSumy")->columns[0].header, "Korekta podst. podat. (zaokrąglone)");
                EXPECT_EQ(suma(w, "NETTOZ"), firma257 ? "10.49" : "10.00") << firma257;
                EXPECT_EQ(suma(w, "NETTONZ"), "10.49");
                EXPECT_EQ(w.text("?VAT7:Liczba_196"), "5.00");
            });
            if (firma257) return;
            s.command("edit ?bqWierzyciel 1 21 12.00")
                .check([&](Window& w) { EXPECT_EQ(suma(w, "NETTONP"), "12.00"); })
                .press("?btnWZDDodajPlatnosc")
                .check([](Window& w) { EXPECT_EQ(w.text("?VAT7:Liczba_196"), "1.00"); });
        });
    }
    EXPECT_EQ(kwoty, (std::vector<std::string>{"1", "0", "2", "10.49", "12.00", "0"}));
}

// Box 74 shows the request of the recalculation on its two check boxes and opens the NAD-ZP tab;
// box 59 is the taxpayer's choice in "Bufor" and box 60 opens with it.
TEST_F(Vat7D8Okno, Box74AndTheOverpaymentBoxes) {
    const Long id = kwartal(2016, 3);
    // An empty quarter (box 54 is 0) with advances of 250 + 250 typed ("Innych"): an overpayment of
    // 500 in box 58, not credited (box 74 = 2).
    ustawPozycje(id, {{179, "2"}, {169, "250"}, {170, "250"}, {171, "500"}, {174, "500"}, {151, "0"}, {136, "2"}});
    zmien(id, [](host::test::UiScript& s) {
        s.in("VAT_7D_8")
            .select("?CurrentTab", 3)
            .check([](Window& w) {
                EXPECT_TRUE(w.enabled("?VAT7:Liczba_151"));
                EXPECT_FALSE(w.enabled("?VAT7:Liczba_175"));
                EXPECT_EQ(w.text("?VAT7:Liczba_174"), "500.00");
                EXPECT_EQ(host::valueInt(w.value("?VAT7:Liczba_75_Tak")), 0);
                EXPECT_EQ(host::valueInt(w.value("?VAT7:Liczba_75_Nie")), 1);
                EXPECT_TRUE(w.hidden("?NadZPTab"));
            })
            .press("?Option70:Radio1")  // "1. tak": the overpayment is credited
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_175"), "500.00");
                EXPECT_TRUE(w.enabled("?VAT7:Liczba_175"));
                EXPECT_EQ(host::valueInt(w.value("?VAT7:Liczba_75_Tak")), 1);
                EXPECT_EQ(host::valueInt(w.value("?VAT7:Liczba_75_Nie")), 0);
                EXPECT_FALSE(w.hidden("?NadZPTab"));
                EXPECT_EQ(w.text("?NadZP:KwotaNadplat"), "500.00");
            });
    });
}

// A new declaration of 2017: the save is refused with 2862 and nothing is written; leaving it
// without saving takes away the row the window primed, as for any declaration never saved.
TEST_F(Vat7D8Okno, NewDeclarationOf2017IsNeitherSavedNorLeftBehind) {
    host::db::CLEAR<PodNag>();
    host::GLOBALREQUEST() = 1;
    const Long przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    host::test::UiScript s;
    s.in("Deklaracja VAT-7D (8)")
        .type("?PON:Rok", "2017")
        .type("?PON:Miesiac", "1")
        .check([](Window& w) { EXPECT_FALSE(w.enabled("?PrzeliczButton")); })
        .press("?Cli_Zapisz")
        .check([&](Window&) {
            ASSERT_NE(host::svc::lastShownMessage(), nullptr);
            EXPECT_EQ(host::svc::lastShownMessage()->number, 2862);
            EXPECT_NE(host::svc::lastShownMessage()->text.find("okres 1.2017"), std::string::npos);
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Rok = 2017"), 0);
            host::svc::clearShownMessages();
        })
        .close();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(uruchom7d(), 0);
    EXPECT_EQ(s.pending(), 0u);
    for (auto& m : host::svc::shownMessages()) EXPECT_NE(m.number, 18) << m.text;
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);
    host::svc::scriptedAnswers().clear();
}

// A print from the NAD-ZP tab prints the NAD-ZP annex (type 7713 and its id); from the VAT-ZD tab
// and the others the declaration itself.
TEST_F(Vat7D8Okno, PrintFromTheNadZpTabPrintsTheAnnex) {
    const Long id = kwartal(2016, 3, [](vat7::FormData& d) {
        d.Liczba[136] = Decimal(1);
        d.NADZP.KWOTANADPLAT = Decimal(500);
        d.NADZP.TRESCUZASADNIENIA = "Zaliczenie nadpłaty";
    });
    const Long nad = Long(ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7713 AND PON_Glowna = " + std::to_string(id)));
    ASSERT_GT(nad, 0);
    ustawPozycje(id, {{179, "2"}, {169, "250"}, {170, "250"}, {171, "500"}, {174, "500"}, {151, "1"}, {175, "500"}, {136, "1"}});
    host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    wBuforze(id);
    host::GLOBALREQUEST() = 2;
    host::test::UiScript s;
    vat7::Vat7Form okno{vat7::kVat7D_8, rok, miesiac};
    const std::string wlasny =
        fmt::format("POE_GIDtyp=7712 AND POE_GIDFirma={} AND POE_GIDNumer={}", host::Grupa_konfiguracji().Firma, id);
    const std::pair<const char*, std::string> przypadki[] = {
        {"?NadZPTab", fmt::format("POE_GIDtyp=7713 AND POE_GIDNumer={}", nad)},
        {"?VatZDTab", wlasny},
        {"?OgolneTab", wlasny},
    };
    s.in("VAT_7D_8").check([](Window& w) { EXPECT_FALSE(w.hidden("?NadZPTab")); });
    for (auto& [zakladka, filtr] : przypadki)
        s.press(zakladka).press("?PrintButton").check([&, zakladka = zakladka, filtr = filtr](Window&) {
            SCOPED_TRACE(zakladka);
            EXPECT_EQ(okno.chrom.wydruk.POPRINTMANAGER->filter1, filtr);
            EXPECT_EQ(okno.chrom.wydruk.POPRINTMANAGER->filter2, filtr);
        });
    s.close();
    EXPECT_EQ(okno.run(), 0);
    EXPECT_EQ(s.pending(), 0u);
}

// The window's tool-tips where the user points at the header's, the journal's, the totals' and the
// remarks' fields, and the mail button's arrow named as the print button's; the older VAT-7D
// windows built on this one down to VAT-7D (4) show the same (the year spin they make anew too).
TEST_F(Vat7D8Okno, FieldTipsAndTheMailArrow) {
    std::vector<std::pair<const char*, const char*>> podpowiedzi(std::begin(vat7::test::PodpowiedziPolNaglowka),
                                                                  std::end(vat7::test::PodpowiedziPolNaglowka));
    podpowiedzi.insert(podpowiedzi.end(), {
        {"?BRW7::TotalWorking", "Włącz/Wyłącz sumowanie"},
        {"?bWZDSuma", "Włącz/Wyłącz sumowanie"},
        {"?btnWZDKorNaDzien", "Wybierz datę"},
        {"?PON:Uwagi", "Wykorzystywane na deklaracjach VAT-7D, pole Uwagi na zakładce Zaliczki"},
        {"?VAT7:Liczba_58", "liczba"},
        {"?VAT7:Liczba_66", "liczba"},
        {"?VAT7:Tekst_100", "tekst pozycji"},
        {"?VAT7:Tekst_135", "tekst pozycji"},
        {"?VAT7:Tekst_102", ""},
    });
    zmien(kwartal(2016, 3), [&](host::test::UiScript& s) {
        s.in("VAT_7D_8").check([&](Window& w) {
            for (const auto& [k, t] : podpowiedzi) EXPECT_EQ(w.tip(k), t) << k;
            EXPECT_EQ(w.text("?MailPopupCheck"), "Wybierz wydruk");
            EXPECT_EQ(w.text("?PrintPopupCheck"), "Wybierz wydruk");
        });
    });
    for (const vat7::FormVersion* v : {&vat7::kVat7D_7, &vat7::kVat7D_6, &vat7::kVat7D_5, &vat7::kVat7D_4}) {
        std::map<std::string, std::string> tipy, napisy;
        for (const auto& c : vat7::controlsOf(*v->window)) {
            tipy[c.label] = c.tipText;
            napisy[c.label] = c.text;
        }
        for (const auto& [k, t] : podpowiedzi) EXPECT_EQ(tipy[k], t) << v->id.exportName << " " << k;
        EXPECT_EQ(napisy["?MailPopupCheck"], "Wybierz wydruk") << v->id.exportName;
    }
}

}  // namespace
