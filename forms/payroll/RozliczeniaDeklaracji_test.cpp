// The payments tab of the payroll editor: the tree of payment lines and settlements, settling
// against cash records and other payment lines, deleting a settlement and the drill-down.
#include "forms/payroll/RozliczeniaDeklaracji.h"

#include <gtest/gtest.h>

#include "forms/payroll/DeklDodajPlatnosc.h"
#include "forms/payroll/DeklEdycja.h"
#include "forms/payroll/payroll_fixture.h"
#include "host/db/connection.h"
#include "host/erp/editors.h"
#include "host/erp/settlements.h"
#include "host/erp/test_dialogs.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"

namespace {

using host::ui::Window;
using payroll::test::deklaracja;
using payroll::test::platnosci;

using host::erp::sygnatury::RozliczajSig;

class RozliczeniaTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::G_DONTUSERIBBON = 1;
        host::erp::resetSettlements();
        host::erp::resetEditors();
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        SeededDbTest::TearDown();
    }
    // A DRA of version 4 for 05/2021 with its payment lines: 500.00 on ZUS account 1 (line 1) and
    // 200.00 on account 2 (line 2).
    Gid draZPlatnosciami() {
        const Gid d = deklaracja(6400, 120, 2021, 5, 4, {{16, "500.00"}, {18, "200.00"}});
        EXPECT_EQ(host::bind<DeklDodajPlatnoscSig>("DeklDodajPlatnosc")(host::gidToText(d)), 1);
        return d;
    }
    // A bank record of the ZUS office: money paid out (rp 2) or received (rp 1).
    static Gid zapis(Long numer, Byte rp, const char* kwota, Byte znacznik = 0) {
        host::db::execParams(
            "INSERT INTO HYK.Zapisy (KAZ_GIDTyp, KAZ_GIDFirma, KAZ_GIDNumer, KAZ_GIDLp, KAZ_Rejestr, KAZ_Numer, KAZ_Rok, "
            "KAZ_Data, KAZ_RP, KAZ_Kwota, KAZ_Pozostaje, KAZ_Waluta, KAZ_KntTyp, KAZ_KntFirma, KAZ_KntNumer, KAZ_KntLp, "
            "KAZ_Opis, KAZ_Znacznik) VALUES (784, 1, ?, 0, 'BNK', ?, 2021, ?, ?, ?, ?, 'PLN', 4304, 1, 10, 0, 'ZUS', ?)",
            {std::int64_t{numer}, std::int64_t{numer}, std::int64_t{host::dayNumber(2021, 6, 10)}, std::int64_t{rp},
             Decimal::of(kwota), Decimal::of(kwota), std::int64_t{znacznik}});
        return Gid{784, 1, numer, 0};
    }
    static void rozlicz(const Gid& platnosc, const Gid& druga, const char* kwota) {
        Decimal k = Decimal::of(kwota);
        ASSERT_EQ(host::bind<RozliczajSig>("Rozliczaj")(platnosc, druga, "", k, 0, 0, 0), 0);
    }
    static Long edytuj(const Gid& d) { return payroll::test::edytujDeklaracje(d); }
    static std::vector<std::string> wiersze(const Window& w) { return host::test::shownRows(w, "?BrowseQueue", 6); }
    static Long ile(const std::string& sql) { return Long(host::valueInt(host::db::scalar(sql))); }
    static Decimal pozostaje(const Gid& d, Short lp) {
        for (const auto& t : platnosci(d))
            if (t.GIDLp == lp) return t.Pozostaje;
        return Decimal{-1};
    }
};

constexpr const char* Zus1 = "Zakład Ubezpieczeń Społecznych";

TEST_F(RozliczeniaTest, PayeeNamesCarryTheAccountOfTheSocialInsuranceOffice) {
    struct Przypadek {
        Long urzad;
        Short konto;
        std::string nazwa;
    };
    const std::string zus = Zus1;
    for (const auto& p : std::vector<Przypadek>{{10, 5, zus},
                                                {10, 2, host::cut(zus + " (ubezp. zdrow.)", 30)},
                                                {10, 4, host::cut(zus + " (FEP)", 30)},
                                                {10, 0, zus}}) {
        SCOPED_TRACE(p.konto);
        EXPECT_EQ(payroll::nazwaPlatnika(Gid{4304, 1, p.urzad, 0}, p.konto), p.nazwa);
    }
    // Another office never gets a suffix; a payee that is no office has no name here.
    EXPECT_EQ(payroll::nazwaPlatnika(Gid{4304, 1, 11, 0}, 1).find(" ("), std::string::npos);
    EXPECT_EQ(payroll::nazwaPlatnika(Gid{32, 1, 10, 0}, 1), "");
}

TEST_F(RozliczeniaTest, APaymentWithTwoSettlementsIsOneRowWithTwoBelowIt) {
    const Gid d = draZPlatnosciami();
    const Gid linia1{d.Typ, d.Firma, d.Numer, 1};
    rozlicz(linia1, zapis(41, 2, "300.00"), "300.00");
    rozlicz(linia1, zapis(42, 2, "200.00"), "200.00");
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABPLATNOSCI").check([](Window& w) {
        const auto r = wiersze(w);
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(r[0], "Przelew|Zakład Ubezpieczeń S|15.06.2021||500.00|0.00");
        EXPECT_EQ(r[1], "BNK-41/2021||10.06.2021||300.00|0.00");
        EXPECT_EQ(r[2], "BNK-42/2021||10.06.2021||200.00|0.00");
        EXPECT_EQ(r[3], "Przelew|Zakład Ubezpieczeń S|15.06.2021||200.00|200.00");
        const auto* l = w.list("?BrowseQueue");
        const auto podmiot = size_t(l->fieldIndex("SPODMIOT"));
        EXPECT_EQ(host::valueText(l->cell(1, podmiot)), host::cut(std::string(Zus1) + " (ubezp. społ.)", 30));
        EXPECT_EQ(host::valueText(l->cell(2, podmiot)), "");
        for (Long row : {1, 4}) EXPECT_EQ(w.cellIcon("?BrowseQueue", row, 1), 2);
        for (Long row : {2, 3}) EXPECT_EQ(w.cellIcon("?BrowseQueue", row, 1), 1);
        EXPECT_EQ(w.cellLevel("?BrowseQueue", 2, 1), 2);
    });
    // A fully settled payment and a settlement row offer nothing to add; an open payment does.
    for (auto [row, dostepny] : {std::pair{1, false}, std::pair{2, false}, std::pair{4, true}}) {
        s.select("?BrowseQueue", row).check([row, dostepny](Window& w) {
            EXPECT_EQ(w.enabled("?PopupButton"), dostepny) << row;
            EXPECT_EQ(w.enabled("?PopupCheck"), dostepny) << row;
        });
    }
    s.press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(d), host::response::Cancelled);
}

TEST_F(RozliczeniaTest, SettlingAgainstACashRecordInFullAndPartially) {
    const Gid d = draZPlatnosciami();
    zapis(41, 2, "120.00");
    zapis(42, 2, "300.00");
    zapis(43, 1, "999.00");  // money received: it does not settle a liability
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABPLATNOSCI").select("?BrowseQueue", 2).press("?PopupButton").pick("1");
    s.check([](Window& w) {
        EXPECT_EQ(wiersze(w).size(), 3u);
        EXPECT_EQ(wiersze(w)[2], "BNK-41/2021||10.06.2021||120.00|0.00");
    });
    // The partial choice asks the amount.
    s.select("?BrowseQueue", 1).press("?PopupCheck").menu("ROZCZ").pick("1").pick("50.00");
    // The database changed behind the declaration: leaving asks for a save first.
    s.press("?Cli_Anuluj").check([](Window& w) {
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(host::svc::lastShownMessage()->number, 102);
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(d), host::response::Completed);
    EXPECT_EQ(pozostaje(d, 2), Decimal::of("80.00"));
    EXPECT_EQ(pozostaje(d, 1), Decimal::of("450.00"));
    const auto w = host::erp::settlementCalls();
    ASSERT_GE(w.size(), 4u);
    EXPECT_EQ(w[0].name, "KASAKONTRAHENTA");
    EXPECT_EQ(w[0].values[3], "200.00");  // the remaining amount as text, then the row's form
    EXPECT_EQ(w[0].values[4], platnosci(d)[1].FormaNazwa);
    EXPECT_EQ(w[1].name, "Rozliczaj");
    EXPECT_EQ(w[3].name, "RozliczajCzesciowo");
}

TEST_F(RozliczeniaTest, CompensationListsThePayeesLinesOfTheOtherDirection) {
    const Gid d = draZPlatnosciami();
    // A refund of the same office on another declaration: a receivable of 150.00.
    const Gid zwrot = deklaracja(6400, 120, 2021, 4, 4, {});
    host::db::execParams(
        "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, "
        "TRP_KntNumer, TRP_Waluta, TRP_KursL, TRP_KursM, TRP_Typ, TRP_Termin, TRP_FormaNazwa, TRP_Kwota, "
        "TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys) VALUES (?, ?, ?, 1, 4304, 1, 10, 'PLN', 1, 1, 2, ?, 'Przelew', "
        "150, 150, 150, 150)",
        {std::int64_t{zwrot.Typ}, std::int64_t{zwrot.Firma}, std::int64_t{zwrot.Numer},
         std::int64_t{host::dayNumber(2021, 5, 15)}});
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABPLATNOSCI").select("?BrowseQueue", 1).press("?PopupCheck").menu("KOMP").pick("1");
    s.check([](Window& w) { EXPECT_EQ(wiersze(w).size(), 3u); });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(d), host::response::Completed);
    EXPECT_EQ(pozostaje(d, 1), Decimal::of("350.00"));
    EXPECT_EQ(pozostaje(zwrot, 1), Decimal::of("0.00"));
    const auto w = host::erp::settlementCalls();
    ASSERT_GE(w.size(), 2u);
    EXPECT_EQ(w.back().name, "ROZLICZWIELE");
    // The list's text: currency (3), the row's form (30), a blank, the remaining amount (19).
    const std::string& t = host::GLOBALTHREADS().objectText;
    ASSERT_EQ(t.size(), 53u);
    EXPECT_EQ(t.substr(0, 3), "PLN");
    EXPECT_EQ(t.substr(34), std::string(13, ' ') + "500.00");
}

// A DRA whose refund exceeds what it pays is a receivable from ZUS: it is settled by money received
// (the payee's receipts are offered, not its payments), and compensated, partially, by one of the
// payee's liabilities (the partial choice lists one line and asks the amount).
TEST_F(RozliczeniaTest, AReceivableIsSettledByAReceiptAndCompensatedPartiallyByALiability) {
    const Gid zobowiazanie = deklaracja(6400, 120, 2021, 4, 4, {{16, "80.00"}});
    ASSERT_EQ(host::bind<DeklDodajPlatnoscSig>("DeklDodajPlatnosc")(host::gidToText(zobowiazanie)), 1);
    const Gid d = deklaracja(6400, 120, 2021, 5, 4, {{15, "300.00"}, {16, "100.00"}});
    ASSERT_EQ(host::bind<DeklDodajPlatnoscSig>("DeklDodajPlatnosc")(host::gidToText(d)), 1);
    ASSERT_EQ(platnosci(d).size(), 1u);
    ASSERT_EQ(platnosci(d)[0].Typ, 2);
    zapis(41, 2, "500.00");  // money paid out: it does not settle a receivable
    zapis(42, 1, "150.00");
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABPLATNOSCI").check([](Window& w) {
        EXPECT_EQ(wiersze(w), (std::vector<std::string>{"Przelew|Zakład Ubezpieczeń S|15.06.2021|200.00||200.00"}));
    });
    s.select("?BrowseQueue", 1).press("?PopupButton").pick("1");
    s.check([](Window& w) { EXPECT_EQ(wiersze(w).at(1), "BNK-42/2021||10.06.2021|150.00||0.00"); });
    s.select("?BrowseQueue", 1).press("?PopupCheck").menu("KOMPCZ").pick("1").pick("30.00");
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(d), host::response::Completed);
    EXPECT_EQ(pozostaje(d, 1), Decimal::of("20.00"));
    EXPECT_EQ(pozostaje(zobowiazanie, 1), Decimal::of("50.00"));
    const auto w = host::erp::settlementCalls();
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0].name, "KASAKONTRAHENTA");
    EXPECT_EQ(w[0].values[0], "2");  // the line's direction
    EXPECT_EQ(w[0].values[3], "200.00");
    EXPECT_EQ(w[1].name, "Rozliczaj");
    EXPECT_EQ(w[1].ids.at(1), (Gid{784, 1, 42, 0}));
    EXPECT_EQ(w[2].name, "LISTAPLATNOSCIKONTRAHENTA_CALL");
    EXPECT_EQ(w[2].values[0], "4");  // one line to choose
    const Gid linia{d.Typ, d.Firma, d.Numer, 1}, druga{zobowiazanie.Typ, zobowiazanie.Firma, zobowiazanie.Numer, 1};
    EXPECT_EQ(w[3].name, "RozliczajCzesciowo");
    EXPECT_EQ(w[3].ids, (std::vector<Gid>{druga, linia}));  // the chosen line first
}

// Choosing to settle saves the declaration first; the database then changes behind it, so closing
// asks for a save even when nothing was chosen in the end.
TEST_F(RozliczeniaTest, ChoosingToSettleSavesAndAsksForASaveOnClosingEvenWhenNothingIsChosen) {
    const Gid d = draZPlatnosciami();
    zapis(41, 2, "120.00");
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABPLATNOSCI").select("?BrowseQueue", 1).press("?PopupButton").pick("");
    s.press("?Cli_Anuluj").check([](Window& w) {
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(host::svc::lastShownMessage()->number, 102);
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(d), host::response::Completed);
    EXPECT_EQ(pozostaje(d, 1), Decimal::of("500.00"));
    ASSERT_EQ(host::erp::settlementCalls().size(), 1u);
    EXPECT_EQ(host::erp::settlementCalls()[0].result, 0);
}

TEST_F(RozliczeniaTest, ARefusedSaveSettlesNothing) {
    const Gid d = draZPlatnosciami();
    zapis(41, 2, "120.00");
    host::ExportOverride<DeklDodajPlatnoscSig> odmowa("DeklDodajPlatnosc", [](std::string) { return Short(-1); });
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKWOTYDRACD").type("?DRA:KWOTA_VI_02", "900");
    s.press("?TABPLATNOSCI").select("?BrowseQueue", 1).press("?PopupButton").check([](Window& w) {
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(host::svc::lastShownMessage()->number, 30414);
    });
    s.press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(d), host::response::Cancelled);
    EXPECT_TRUE(host::erp::settlementCalls().empty());
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.Rozrachunki"), 0);
}

TEST_F(RozliczeniaTest, DeletingASettlementAsksFirstAndOnlyOnASettlementRow) {
    const Gid d = draZPlatnosciami();
    rozlicz(Gid{d.Typ, d.Firma, d.Numer, 1}, zapis(41, 2, "100.00"), "100.00");
    host::svc::pushAnswer(host::ButtonCancel, 932);
    host::svc::pushAnswer(host::ButtonOk, 932);
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABPLATNOSCI").select("?BrowseQueue", 1).press("?Platnosc:Delete");
    s.select("?BrowseQueue", 2).press("?Platnosc:Delete").check([](Window& w) { EXPECT_EQ(wiersze(w).size(), 3u); });
    s.select("?BrowseQueue", 2).press("?Platnosc:Delete").check([](Window& w) { EXPECT_EQ(wiersze(w).size(), 2u); });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(d), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.Rozrachunki"), 0);
    EXPECT_EQ(pozostaje(d, 1), Decimal::of("500.00"));
    // The payment row asked nothing; the settlement row asked twice.
    int pytania = 0;
    for (const auto& m : host::svc::shownMessages()) pytania += m.number == 932;
    EXPECT_EQ(pytania, 2);
}

TEST_F(RozliczeniaTest, DrillDownOpensTheRowsObjectAsTheDeclarationAllows) {
    const Gid d = draZPlatnosciami();
    rozlicz(Gid{d.Typ, d.Firma, d.Numer, 1}, zapis(41, 2, "100.00", 1), "100.00");
    auto otworz = [&](Long wiersz) {
        host::test::UiScript s;
        s.in("DeklEdycja").press("?TABPLATNOSCI").select("?BrowseQueue", wiersz).press("?Platnosc:Change");
        s.press("?Cli_Anuluj");
        (void)edytuj(d);
    };
    // A record closed for viewing needs the right.
    otworz(2);
    EXPECT_EQ(host::svc::lastShownMessage()->number, 30419);
    EXPECT_TRUE(host::erp::editorCalls("KAZEDYCJA_CALL").empty());
    host::Grupa_konfiguracji().SlowoPraw = 256;
    otworz(2);
    ASSERT_EQ(host::erp::editorCalls("KAZEDYCJA_CALL").size(), 1u);
    EXPECT_EQ(host::erp::editorCalls("KAZEDYCJA_CALL")[0].request, host::request::View);
    // A payment line: changed on an open declaration, only shown on a posted one.
    otworz(3);
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Zaksiegowano = 1 WHERE PON_GIDNumer = " + std::to_string(d.Numer));
    otworz(3);
    const auto t = host::erp::editorCalls("TRPEDYCJA");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].request, host::request::Change);
    EXPECT_EQ(t[0].numbers, (std::vector<Long>{0, 0}));
    EXPECT_EQ(t[1].request, host::request::View);
    EXPECT_EQ(t[1].numbers, (std::vector<Long>{0, 1}));
}

TEST_F(RozliczeniaTest, RegetPutsTheRememberedHeaderBackAlsoWhenTheRowIsGone) {
    const Gid d = deklaracja(6272, 3, 2020, 3, 0, {});
    host::db::buf<PodNag>().Miesiac = 7;  // an unsaved value of the editor
    const PodNag przed = host::db::buf<PodNag>();
    {
        const payroll::PamiecNaglowka p;
        host::db::buf<PodNag>().Miesiac = 1;
        EXPECT_TRUE(p.Reget());
        EXPECT_EQ(host::db::buf<PodNag>().Miesiac, 7);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(d.Numer));
        host::db::CLEAR<PodNag>();
        EXPECT_FALSE(p.Reget());
    }
    EXPECT_EQ(host::svc::lastShownMessage()->number, 120);
    EXPECT_EQ(host::svc::lastShownMessage()->texts.at(2), "DeklEdycja-Reget");
    EXPECT_EQ(host::db::buf<PodNag>().Miesiac, przed.Miesiac);
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, przed.GIDNumer);
}

// The objects on a window of their own: a collapsed payment keeps the add button; the menu
// follows the partial-settlement switch.
class ObiektyTest : public RozliczeniaTest {
protected:
    struct Edytor final : payroll::EdytorDeklaracji {
        explicit Edytor(Window& w) : w_(w) {}
        Window& okno() override { return w_; }
        Long zadanie() const override { return 2; }
        bool zapiszNiejawnie() override { return ++zapisy > 0; }
        void zmienionoWBazie() override { zmieniono = true; }
        bool blokadaZapisu() const override { return false; }
        void odswiezPelne() override {}
        Window& w_;
        int zapisy = 0;
        bool zmieniono = false;
    };
    static const host::ui::WindowDef& okno() {
        namespace ui = host::ui;
        static const ui::WindowDef def{"Test", "Test",
                                       {ui::listBox("?BrowseQueue"), ui::button("?PopupButton", "Dodaj"),
                                        ui::check("?PopupCheck", ""), ui::button("?Platnosc:Change", "Zmień"),
                                        ui::button("?Platnosc:Delete", "Usuń")}};
        return def;
    }
};

// A collapsed payment row is a payment row: it is settled like an open one.
TEST_F(ObiektyTest, ACollapsedPaymentRowIsSettledLikeAnOpenOne) {
    const Gid d = draZPlatnosciami();
    zapis(41, 2, "120.00");
    Window w{okno()};
    Edytor e{w};
    payroll::RozliczeniaDeklaracji r{e};
    r.lista.AfterWindowOpening();
    r.lista.KolejkaZaladuj();
    ASSERT_EQ(r.lista.kolejka.records(), 2u);
    r.lista.kolejka[0].LEVEL = -1;
    w.setSelection("?BrowseQueue", 1);
    host::test::DialogAnswers odpowiedzi;
    odpowiedzi.answer("1");
    r.DodajRoz();
    EXPECT_EQ(pozostaje(d, 1), Decimal::of("380.00"));
    EXPECT_EQ(e.zapisy, 1);
    EXPECT_TRUE(e.zmieniono);
}

TEST_F(ObiektyTest, ACollapsedPaymentKeepsTheAddButtonAndTheMenuFollowsTheSwitch) {
    Window w{okno()};
    Edytor e{w};
    payroll::RozliczeniaDeklaracji r{e};
    r.lista.AfterWindowOpening();
    payroll::WierszPlatnosci p;
    p.LEVEL = -1;  // collapsed, fully settled
    r.lista.kolejka.add(p);
    w.setSelection("?BrowseQueue", 1);
    r.lista.OnNewSelection();
    EXPECT_TRUE(w.enabled("?PopupButton"));
    r.lista.kolejka[0].LEVEL = 1;
    r.lista.OnNewSelection();
    EXPECT_FALSE(w.enabled("?PopupButton"));

    r.popup.Init(w.id("?PopupButton"), w.id("?PopupCheck"));
    for (Byte czesciowe : {Byte(1), Byte(0)}) {
        host::Grupa_konfiguracji().RozliczeniaCzesciowe = czesciowe;
        std::vector<std::string> pozycje;
        for (auto& i : r.popup.BuildMenu().items) pozycje.push_back(i.name);
        const std::vector<std::string> oczekiwane =
            czesciowe ? std::vector<std::string>{"ROZ", "ROZCZ", "KOMP", "KOMPCZ"} : std::vector<std::string>{"ROZ", "KOMP"};
        EXPECT_EQ(pozycje, oczekiwane);
    }
}

}  // namespace
