// The VAT-ZD tab: positions and totals by rate, amounts edited in place, generation for the side
// and for marked payments, deletion of positions and the correction documents.
#include <optional>

#include "forms/vat7/window/form_test.h"
#include "host/erp/editors.h"
#include "host/erp/marked_rows.h"
#include "host/rt/picture.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/system_log.h"
#include "host/ui/window_manager.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

using GenerujPozycjeSig = Short(Long&, Byte, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>, std::optional<Byte>,
                                std::optional<Byte>, std::string*);
using AktualizujKwotySig = Short(Long, Short, const std::string&, Byte, const std::string&, const std::string&, Byte);

class VatZdTabTest : public FormTest {
protected:
    Long zd = 0;
    // A December 2020 declaration in "Bufor" with box 195 "tak": its VAT-ZD child exists.
    Long zZalacznikiem() {
        const Long id = zapisana(2020, 12, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
        zd = f->VATZD.GIDNUMER;
        EXPECT_GT(zd, 0);
        return id;
    }
    // A position of a side with its rate lines (rate, VAT flag, net, VAT).
    void pozycja(Short lp, Byte strona, std::vector<std::tuple<int, int, const char*, const char*>> linie,
                 const char* faktura = "FS-1/12/2020") {
        const Long adres = Long(ile("SELECT min(KNA_GIDNumer) FROM HYK.KntAdresy"));
        host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_TRPNumer, "
                             "PED_NrFaktury, PED_DataWystawienia) VALUES (?, ?, ?, ?, ?, ?, ?)",
                             {std::int64_t{zd}, std::int64_t{lp}, std::int64_t{strona}, std::int64_t{adres}, std::int64_t{lp},
                              std::string(faktura), std::int64_t{host::dayNumber(2020, 6, lp)}});
        Short n = 0;
        for (auto [stawka, flaga, netto, vat] : linie)
            host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, "
                                 "PEV_Netto, PEV_Vat) VALUES (?, ?, ?, ?, ?, ?, ?)",
                                 {std::int64_t{zd}, std::int64_t{lp}, std::int64_t{++n}, std::int64_t{stawka},
                                  std::int64_t{flaga}, Decimal::of(netto), Decimal::of(vat)});
    }
    static std::string komorka(const Window& w, const char* lista, Long wiersz, const char* pole) {
        const auto* l = w.list(lista);
        return host::valueText(l->cell(size_t(wiersz), size_t(l->fieldIndex(pole))));
    }
    static std::string kwota(const Window& w, const char* lista, Long wiersz, const char* pole) {
        const auto* l = w.list(lista);
        return host::valueDecimal(l->cell(size_t(wiersz), size_t(l->fieldIndex(pole)))).value_or(Decimal{}).toString(2);
    }
};

TEST_F(VatZdTabTest, PositionsByRateAndTheirTotals) {
    const Long id = zZalacznikiem();
    pozycja(1, 0, {{23, 1, "100.00", "23.00"}, {0, 1, "50.00", "0"}, {0, 0, "30.00", "0"}, {0, 2, "20.00", "0"},
                   {3, 1, "10.00", "0.30"}});
    pozycja(2, 0, {{8, 1, "0.40", "0.03"}});
    pozycja(3, 1, {{23, 1, "999.00", "229.77"}});  // the debtor's: not on the creditor tab
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab").check([&](Window& w) {
            ASSERT_EQ(w.list("?bqWierzyciel")->rows(), 2u);
            EXPECT_EQ(kwota(w, "?bqWierzyciel", 1, "QBWNETTO0"), "50.00");
            EXPECT_EQ(kwota(w, "?bqWierzyciel", 1, "QBWNETTOZW"), "30.00");
            EXPECT_EQ(kwota(w, "?bqWierzyciel", 1, "QBWNETTONP"), "20.00");
            // Rate 3 counts in the totals of the row only.
            EXPECT_EQ(kwota(w, "?bqWierzyciel", 1, "QBWNETTO"), "210.00");
            EXPECT_EQ(kwota(w, "?bqWierzyciel", 1, "QBWVAT"), "23.30");
            EXPECT_EQ(komorka(w, "?bqWierzyciel", 1, "IDENTYFIKATOR"), std::to_string(zd) + ";1");
            // Totals: 210.40 net rounded to 210.00, 23.33 VAT to 23.00; the unrounded kept.
            EXPECT_EQ(kwota(w, "?bqWierzycielSumy", 1, "NETTOZ"), "210.00");
            EXPECT_EQ(kwota(w, "?bqWierzycielSumy", 1, "NETTONZ"), "210.40");
            EXPECT_EQ(kwota(w, "?bqWierzycielSumy", 1, "VATZ"), "23.00");
            EXPECT_EQ(kwota(w, "?bqWierzycielSumy", 1, "VATNZ"), "23.33");
            EXPECT_EQ(kwota(w, "?bqWierzycielSumy", 1, "VAT8"), "0.03");
            EXPECT_FALSE(w.enabled("?InsertEIP"));
            EXPECT_FALSE(w.enabled("?DeleteEIP"));
        });
        s.select("?CurrentTabZD", 2).check([&](Window& w) {
            ASSERT_EQ(w.list("?bqWierzyciel")->rows(), 1u);
            EXPECT_EQ(kwota(w, "?bqWierzycielSumy", 1, "NETTONZ"), "999.00");
        });
    });
}

// The stripes an operator set for the two VAT-ZD lists (their list settings): VAT-7 (20) paints the
// positions and the one totals row by them, VAT-7 (17) paints every row plain.
TEST_F(VatZdTabTest, ListStripesByTheVersion) {
    const struct {
        const vat7::FormVersion* wersja;
        Short rok, miesiac;
        const char *tlo1, *tlo2, *tloSum;
    } Przypadki[] = {{&vat7::v20, 2020, 12, "255", "65280", "16711680"}, {&vat7::v17, 2017, 10, "-1", "-1", "-1"}};
    auto ustawienia = [](const vat7::FormVersion& v, Long lista, const char* kolor1) {
        const std::string klucz = "Listy\\" + std::to_string(v.id.procedureId) + "\\" + std::to_string(lista);
        for (auto [nazwa, wartosc] : {std::pair{"Zebra", "1"}, {"Kolor1", kolor1}, {"Kolor2", "65280"}})
            ASSERT_TRUE(host::PUTCONFIGW(host::ui::ApplicationKey, klucz, nazwa, wartosc));
    };
    for (const auto& p : Przypadki) {
        const auto& v = *p.wersja;
        SCOPED_TRACE(std::string(v.id.exportName));
        ustawienia(v, v.id.listZdPositions, "255");
        ustawienia(v, v.id.listZdSums, "16711680");
        const Long id = zapisanaWersji(v, p.rok, p.miesiac, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
        zd = f->VATZD.GIDNUMER;
        ASSERT_GT(zd, 0);
        pozycja(1, 0, {{23, 1, "100.00", "23.00"}});
        pozycja(2, 0, {{23, 1, "10.00", "2.30"}});
        otworzWersje(v, id, [&](host::test::UiScript& s) {
            s.press("?VatZDTab").check([&](Window& w) {
                ASSERT_EQ(w.list("?bqWierzyciel")->rows(), 2u);
                EXPECT_EQ(komorka(w, "?bqWierzyciel", 1, "QBWNRFAKTURY:NormalBG"), p.tlo1);
                EXPECT_EQ(komorka(w, "?bqWierzyciel", 2, "QBWNRFAKTURY:NormalBG"), p.tlo2);
                EXPECT_EQ(komorka(w, "?bqWierzycielSumy", 1, "NETTOZ:NormalBG"), p.tloSum);
            });
        });
    }
}

// A selection made while the window is still opening (before it is told it is open) runs no
// handler: the debtor's tab chosen then leaves the creditor's positions in the list, until the
// open window shows the tab.
TEST_F(VatZdTabTest, ASelectionBeforeTheWindowIsOpenRunsNothing) {
    const Long id = zZalacznikiem();
    pozycja(1, 0, {{23, 1, "100.00", "23.00"}}, "FS-W");
    pozycja(2, 1, {{23, 1, "999.00", "229.77"}}, "FS-D");
    host::svc::CallbackHooks h;
    bool wybrano = false;
    h.afterWindowOpening = [&](Long) -> Long {
        // As the runtime does when the tab is chosen (the sheet is not shown yet).
        if (auto* w = host::ui::topWindow()) {
            w->setSelection("?CurrentTabZD", 2);
            w->post(host::EVENT::NewSelection, "?CurrentTabZD");
            wybrano = w->selectedTab("?CurrentTabZD") != w->id("?WierzycielTab");
        }
        return 1;
    };
    std::optional<host::svc::ScopedCallbackHooks> hooks(std::in_place, h);
    otworz(id, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
            hooks.reset();
            EXPECT_TRUE(wybrano);
            ASSERT_EQ(w.list("?bqWierzyciel")->rows(), 1u);
            EXPECT_EQ(komorka(w, "?bqWierzyciel", 1, "QBWNRFAKTURY"), "FS-W");
        });
        // Showing the tab on the open window takes the side its sheet shows.
        s.press("?VatZDTab").check([&](Window& w) {
            ASSERT_EQ(w.list("?bqWierzyciel")->rows(), 1u);
            EXPECT_EQ(komorka(w, "?bqWierzyciel", 1, "QBWNRFAKTURY"), "FS-D");
        });
    });
}

TEST_F(VatZdTabTest, AnEditedAmountGoesToTheServiceOrBackToTheCell) {
    const Long id = zZalacznikiem();
    pozycja(1, 0, {{8, 1, "125.00", "10.00"}});
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab").command("edit ?bqWierzyciel 1 14 12.50").check([&](Window& w) {
            EXPECT_EQ(ile("SELECT PEV_Vat * 100 FROM HYK.PodElemDokVat WHERE PEV_PONNumer = " + std::to_string(zd)), 1250);
            EXPECT_EQ(kwota(w, "?bqWierzyciel", 1, "QBWVAT8"), "12.50");
            EXPECT_EQ(kwota(w, "?bqWierzyciel", 1, "QBWVAT"), "10.00");  // until the list is read again
            EXPECT_EQ(kwota(w, "?bqWierzycielSumy", 1, "VAT8"), "12.50");
            EXPECT_EQ(kwota(w, "?bqWierzycielSumy", 1, "VATNZ"), "12.50");
        });
        s.press("?Cli_Zapisz");
    });
    // A refused amount: message 2862, the cell and the totals as stored.
    std::vector<std::string> wywolanie;
    host::ExportOverride<AktualizujKwotySig> odmowa(
        "VAT7_ZD_AKTUALIZUJKWOTY",
        [&](Long, Short lp, const std::string& stawka, Byte flaga, const std::string& przed, const std::string& po, Byte rodzaj) -> Short {
            wywolanie = {std::to_string(lp), stawka, std::to_string(flaga), przed, po, std::to_string(rodzaj)};
            return 1;
        });
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab").command("edit ?bqWierzyciel 1 13 130").check([&](Window& w) {
            EXPECT_EQ(host::svc::lastShownMessage()->number, 2862);
            EXPECT_EQ(kwota(w, "?bqWierzyciel", 1, "QBWNETTO8"), "125.00");
            EXPECT_EQ(kwota(w, "?bqWierzycielSumy", 1, "NETTO8"), "125.00");
        });
    });
    EXPECT_EQ(wywolanie, (std::vector<std::string>{"1", "8", "1", "125.00", "130.00", "0"}));
}

TEST_F(VatZdTabTest, ThreeMarkedPaymentsThreeSavesThreeCallsOneLog) {
    const Long id = zZalacznikiem();
    host::svc::clearReviewedLogs();
    std::vector<std::optional<Gid>> platnosci;
    host::ExportOverride<GenerujPozycjeSig> generuj(
        "VAT7_ZD_GENERUJPOZYCJE", [&](Long&, Byte, Long, std::optional<Gid> p, Byte tryb, Short, std::optional<Byte>,
                                      std::optional<Byte>, std::optional<Byte>, std::string*) -> Short {
            EXPECT_EQ(tryb, 1);  // a picked payment goes into the form's log
            platnosci.push_back(p);
            return 0;
        });
    host::ExportOverride<void(Byte, Long, Short)> rejestr("LISTAREJESTRVAT", [&](Byte strona, Long, Short) {
        EXPECT_EQ(strona, 1);
        EXPECT_EQ(host::GLOBALREQUEST(), 103);
        std::vector<std::string> ids;
        for (Long n : {11, 12, 13}) ids.push_back(host::gidToText(Gid{2033, 1, n, 1}, 60));
        host::erp::Q_KolejkaKolejekZaznaczonych().ustaw(Long(host::THREAD()), ids);
        host::GLOBALRESPONSE() = 1;
    });
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab").press("?btnWZDDodajPlatnosc").check([&](Window&) {
            ASSERT_EQ(platnosci.size(), 3u);
            EXPECT_EQ(platnosci[2]->Numer, 13);
            EXPECT_EQ(host::svc::reviewedLogs().size(), 1u);
            EXPECT_EQ(host::svc::reviewedLogs().back().title, "Generacja pozycji VAT-ZD");
        });
        s.press("?Cli_Zapisz");
    });
}

// A register that never opens answers nothing: an earlier window's "completed" must not make the
// payment left in the buffer a picked one.
TEST_F(VatZdTabTest, RegisterThatNeverOpenedPicksNothing) {
    const Long id = zZalacznikiem();
    Long wywolania = 0;
    host::ExportOverride<GenerujPozycjeSig> generuj(
        "VAT7_ZD_GENERUJPOZYCJE", [&](Long&, Byte, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>,
                                      std::optional<Byte>, std::optional<Byte>, std::string*) -> Short {
            ++wywolania;
            return 0;
        });
    host::ExportOverride<void(Byte, Long, Short)> rejestr("LISTAREJESTRVAT", [](Byte, Long, Short) {});
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab").check([](Window&) {
            host::erp::Q_KolejkaKolejekZaznaczonych().usun(Long(host::THREAD()));
            TraPlat platnosc;
            platnosc.GIDTyp = 2033;
            platnosc.GIDFirma = 1;
            platnosc.GIDNumer = 77;
            platnosc.GIDLp = 1;
            host::db::buf<TraPlat>() = platnosc;
            host::GLOBALRESPONSE() = host::response::Completed;
        });
        s.press("?btnWZDDodajPlatnosc").check([&](Window&) { EXPECT_EQ(wywolania, 0); });
        s.press("?Cli_Zapisz");
    });
}

// The register picker of "Dodaj pozycję" gets the declaration's year, or 0 where the record says
// so: the rule, then the records (the year on VAT-7 (14) and VAT-7K (8), 0 on VAT-7 (13) and
// VAT-7K (7)).
TEST_F(VatZdTabTest, RegisterPickerYearByTheRecord) {
    std::vector<Short> lata;
    host::ExportOverride<void(Byte, Long, Short)> rejestr("LISTAREJESTRVAT", [&](Byte, Long, Short rok) {
        lata.push_back(rok);
        host::GLOBALRESPONSE() = 2;
    });
    auto dodaj = [&](const vat7::FormVersion& v, Long id) {
        czytaj(id, v.id.gidTyp);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in(std::string(v.id.procedureName)).press("?VatZDTab").press("?btnWZDDodajPlatnosc").close();
        vat7::Vat7Form f{v, rok, miesiac};
        EXPECT_EQ(f.run(), 0);
        EXPECT_EQ(s.pending(), 0u);
    };
    const Long id = zZalacznikiem();
    for (auto rokRejestru : {vat7::ZdRegisterYear::PeriodYear, vat7::ZdRegisterYear::Zero}) {
        vat7::FormVersion v = vat7::v20;
        v.kindData.zdRegisterYear = rokRejestru;
        ASSERT_TRUE(vat7::engineSupports(v));
        dodaj(v, id);
    }
    EXPECT_EQ(lata, (std::vector<Short>{2020, 0}));
    struct Rekord {
        const vat7::FormVersion* v;
        Short rok, okres, rokRejestru;
    };
    for (const auto& r : {Rekord{&vat7::v14, 2014, 9, 2014}, Rekord{&vat7k::v8, 2014, 3, 2014}, Rekord{&vat7::v13, 2013, 3, 0},
                          Rekord{&vat7k::v7, 2013, 1, 0}}) {
        SCOPED_TRACE(r.v->id.exportName);
        lata.clear();
        const Long rid = zapisanaWersji(*r.v, r.rok, r.okres, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
        ASSERT_GT(f->VATZD.GIDNUMER, 0);
        dodaj(*r.v, rid);
        EXPECT_EQ(lata, std::vector<Short>{r.rokRejestru});
    }
}

// The whole side is generated under the service's own log (mode 0, no payment).
TEST_F(VatZdTabTest, WholeSideGenerationLeavesTheLogToTheService) {
    const Long id = zZalacznikiem();
    std::vector<std::pair<std::optional<Gid>, Byte>> wywolania;
    host::ExportOverride<GenerujPozycjeSig> generuj(
        "VAT7_ZD_GENERUJPOZYCJE", [&](Long&, Byte, Long, std::optional<Gid> p, Byte tryb, Short, std::optional<Byte>,
                                      std::optional<Byte>, std::optional<Byte>, std::string*) -> Short {
            wywolania.emplace_back(p, tryb);
            return 0;
        });
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab").press("?btnPrzelczVATZD").check([&](Window&) {
            ASSERT_EQ(wywolania.size(), 1u);
            EXPECT_FALSE(wywolania[0].first.has_value());
            EXPECT_EQ(wywolania[0].second, 0);
        });
        s.press("?Cli_Zapisz");
    });
}

TEST_F(VatZdTabTest, DeletingWithNothingMarkedTakesTheSelectedPosition) {
    const Long id = zZalacznikiem();
    for (Short lp = 1; lp <= 3; ++lp) pozycja(lp, 0, {{23, 1, "100.00", "23.00"}});
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab").select("?bqWierzyciel", 2).press("?btnWZDDelete").check([&](Window& w) {
            EXPECT_EQ(w.list("?bqWierzyciel")->rows(), 2u);
            EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok WHERE PED_Lp = 2 AND PED_PONNumer = " + std::to_string(zd)), 0);
        });
        // Marked rows go, the selected one stays.
        s.select("?bqWierzyciel", 1).key("?bqWierzyciel", "Space").select("?bqWierzyciel", 2).key("?bqWierzyciel", "Space");
        s.press("?btnWZDDelete").check([&](Window& w) { EXPECT_EQ(w.list("?bqWierzyciel")->rows(), 0u); });
        s.press("?Cli_Zapisz");
    });
}

// A position whose delete fails is named by its table alone, and the other marked ones still go.
TEST_F(VatZdTabTest, APositionThatCannotBeDeletedIsNamedAndTheOtherMarkedOnesGo) {
    const Long id = zZalacznikiem();
    for (Short lp = 1; lp <= 3; ++lp) pozycja(lp, 0, {{23, 1, "100.00", "23.00"}});
    host::db::execRaw("CREATE TRIGGER HYK.t_pozycja1 BEFORE DELETE ON PodElemDok WHEN OLD.PED_Lp = 1 "
                      "BEGIN SELECT RAISE(ABORT, 'pozycja zablokowana'); END");
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab").select("?bqWierzyciel", 1).key("?bqWierzyciel", "Space").select("?bqWierzyciel", 2);
        s.key("?bqWierzyciel", "Space").press("?btnWZDDelete").check([&](Window& w) {
            const auto* m = host::svc::lastShownMessage();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->number, 120);
            EXPECT_EQ(m->texts, (std::array<std::string, 4>{"PodElemDok", "", "", ""}));
            EXPECT_EQ(w.list("?bqWierzyciel")->rows(), 2u);
            EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok WHERE PED_Lp IN (1, 3) AND PED_PONNumer = " + std::to_string(zd)), 2);
        });
        s.press("?Cli_Zapisz");
    });
}

TEST_F(VatZdTabTest, CorrectionDocumentsAlreadyThereAreNamedBySide) {
    const Long id = zZalacznikiem();
    pozycja(1, 0, {{23, 1, "100.00", "23.00"}});
    auto dokument = [&](int typ, Long numer) {
        host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_VATZDPeDNumer) "
                             "VALUES (2041, 1, ?, ?, ?)",
                             {std::int64_t{numer}, std::int64_t{typ}, std::int64_t{zd}});
    };
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(zd));
    dokument(35, 900001);
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab").check([](Window& w) { EXPECT_FALSE(w.enabled("?btnWZDGenerujKorVat")); });
    });
    // The message of a second generation, through the routine itself.
    for (bool obie : {false, true}) {
        if (obie) dokument(34, 900002);
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        vat7::Vat7Form form{vat7::v20, rok, miesiac};
        host::test::UiScript s;
        s.in("VAT_7_20").check([&](Window&) {
            ASSERT_FALSE(form.GenerujKorektyVatZD());
            EXPECT_EQ(host::svc::lastShownMessage()->number, 2862);
            EXPECT_EQ(host::svc::lastShownMessage()->texts[0],
                      std::string("Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla ") +
                          (obie ? "wierzyciela i dłużnika." : "wierzyciela"));
        });
        EXPECT_EQ(form.run(), 0);
    }
}

// Which sides the message names, by the two counts: the monthly rule takes a count above 0 as
// documents of that side, the VAT-7D (8) rule only a count of exactly 1.
TEST_F(VatZdTabTest, TheExistingCorrectionsMessageNamesTheSidesByTheRecordsRule) {
    const Long id = zZalacznikiem();
    struct Przypadek {
        bool dluznik;  // the side shown
        Byte w, d;     // creditor and debtor counts
        const char* miesieczny;
        const char* vat7d;
    };
    const Przypadek przypadki[] = {
        {false, 1, 0, "wierzyciela", "wierzyciela"},
        {false, 2, 0, "wierzyciela", "dłużnika."},
        {false, 1, 1, "wierzyciela i dłużnika.", "wierzyciela i dłużnika."},
        {false, 2, 2, "wierzyciela i dłużnika.", "dłużnika."},
        {false, 2, 1, "wierzyciela i dłużnika.", "dłużnika."},
        {false, 1, 3, "wierzyciela i dłużnika.", "wierzyciela"},
        {true, 0, 1, "dłużnika.", "dłużnika."},
        {true, 0, 2, "dłużnika.", "dłużnika."},
    };
    // VAT-7 (20) with the VAT-7D (8) record's own data of the kind.
    vat7::FormVersion z7d = vat7::v20;
    z7d.kindData = vat7::kVat7D_8.kindData;
    for (const auto* v : {&vat7::v20, static_cast<const vat7::FormVersion*>(&z7d)}) {
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        vat7::Vat7Form form{*v, rok, miesiac};
        host::test::UiScript s;
        s.in("VAT_7_20").check([&](Window&) {
            for (const auto& p : przypadki) {
                SCOPED_TRACE(testing::Message() << (v == &vat7::v20 ? "monthly " : "VAT-7D ") << int(p.w) << "/" << int(p.d));
                form.d.StronaDluznika = p.dluznik;
                form.d.StronaW.bTypKorekt = form.d.StronaD.bTypKorekt = 0;
                form.d.LiczbaKorektW = p.w;
                form.d.LiczbaKorektD = p.d;
                host::svc::clearShownMessages();
                ASSERT_FALSE(form.GenerujKorektyVatZD());
                const auto* m = host::svc::lastShownMessage();
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(m->number, 2862);
                EXPECT_EQ(m->texts[0], std::string("Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla ") +
                                           (v == &vat7::v20 ? p.miesieczny : p.vat7d));
            }
            form.d.StronaDluznika = false;
            form.d.LiczbaKorektW = form.d.LiczbaKorektD = 0;
        });
        EXPECT_EQ(form.run(), 0);
    }
}

// The positions' calendar button puts the chosen day into the date the side hands to the
// generation (a cancelled calendar keeps it); a generation the service refuses is told once, with
// the service's answer.
TEST_F(VatZdTabTest, CalendarDatesReachTheGenerationAndItsFailureIsTold) {
    const Long id = zZalacznikiem();
    std::vector<Long> daty;
    host::ExportOverride<GenerujPozycjeSig> generuj(
        "VAT7_ZD_GENERUJPOZYCJE", [&](Long&, Byte, Long data, std::optional<Gid>, Byte, Short, std::optional<Byte>,
                                      std::optional<Byte>, std::optional<Byte>, std::string*) -> Short {
            daty.push_back(data);
            return 7;
        });
    host::svc::clearShownMessages();
    const Long dzien = host::dayNumber(2021, 5, 10);
    auto pokazana = [](const Window& w, const char* pole, Long d) {
        EXPECT_EQ(w.text(pole), host::FORMAT(d, w.find(pole)->picture)) << pole;
    };
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab");
        s.press("?btnWZDNaDzien").calendar("2021-05-10").check([&](Window& w) { pokazana(w, "?dZDNaDzien", dzien); });
        s.press("?btnWZDNaDzien").calendar("").check([&](Window& w) { pokazana(w, "?dZDNaDzien", dzien); });  // cancelled
        s.press("?btnPrzelczVATZD").check([&](Window&) {
            EXPECT_EQ(daty, (std::vector<Long>{dzien}));
            int bledy = 0;
            for (auto& m : host::svc::shownMessages())
                if (m.number == 2862) {
                    ++bledy;
                    EXPECT_NE(m.text.find("Generacja pozycji VAT-ZD: 7"), std::string::npos) << m.text;
                }
            EXPECT_EQ(bledy, 1);
        });
        s.press("?Cli_Zapisz");
    });
}

// The previews of the selected position: its document in its own window for view (the declaration
// stays current), its payment in the payment editor for view (a missing payment is told with 1010).
TEST_F(VatZdTabTest, PreviewsOpenThePositionsDocumentAndPaymentForView) {
    const Long id = zZalacznikiem();
    pozycja(1, 0, {{23, 1, "100.00", "23.00"}});
    host::db::execParams("UPDATE HYK.PodElemDok SET PED_TRPTyp = 2033, PED_TRPNumer = 987654, PED_TRPLp = 1 WHERE PED_PONNumer = ?", {std::int64_t{zd}});
    host::erp::resetEditors();
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab").select("?bqWierzyciel", 1).press("?btnWZDPodgladDok").check([&](Window&) {
            const auto dokument = host::erp::editorCalls("FORMATKADOKUMENTU");
            ASSERT_EQ(dokument.size(), 1u);
            EXPECT_EQ(dokument[0].request, host::request::View);
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);
            host::svc::clearShownMessages();
        });
        // The payment preview: a missing payment is told with 1010 and opens nothing.
        s.press("?btnWZDPodgladPlat").check([&](Window&) {
            ASSERT_NE(host::svc::lastShownMessage(), nullptr);
            EXPECT_EQ(host::svc::lastShownMessage()->number, 1010);
            EXPECT_TRUE(host::erp::editorCalls("TRPEDYCJA").empty());
            host::db::execParams("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, TRP_Kwota) "
                                 "VALUES (2033, ?, 987654, 1, 2, 123)",
                                 {std::int64_t{host::Grupa_konfiguracji().Firma}});
        });
        s.press("?btnWZDPodgladPlat").check([&](Window&) {
            const auto platnosc = host::erp::editorCalls("TRPEDYCJA");
            ASSERT_EQ(platnosc.size(), 1u);
            EXPECT_EQ(platnosc[0].request, host::request::View);
        });
        s.close();
    });
}

// A VAT-ZD (2) notification made as the older list makes it (new, linked by the lookup, its positions
// generated from the register, accepted, saved) for a VAT-7 (20) saved before, which holds the empty
// VAT-ZD annex of that save; the VAT-7 then computed and saved. The notification is the
// declaration's one VAT-ZD: the tab shows its position and status, box 70 is 1, no second VAT-ZD
// is made, and the XML read back carries the notification's invoice.
TEST_F(VatZdTabTest, ALinkedNotificationIsTheDeclarationsOneVatZd) {
    host::setToday(host::dayNumber(2026, 12, 18));
    const Long id = zapisana(2026, 11);
    const std::string dzieci = "SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = " + std::to_string(id);
    ASSERT_EQ(ile(dzieci), 1);
    host::GLOBALREQUEST() = 1;
    {
        host::test::UiScript s;
        s.in("VATZD_2").press("?PopupCheck").menu("Powiąż z deklaracją").command("set ?bWierzyciel on").select("?CurrentTab", 2).press("?btnPrzelczVATZD");
        s.select("?CurrentTab", 1).command("select ?sStatus Zaakceptowana").press("?Cli_Zapisz");
        Short r = 2026, m = 11;
        host::bind<void(Short&, Short&)>("VATZD_2")(r, m);
        EXPECT_EQ(s.pending(), 0u);
    }
    const Long zawiadomienie = Long(ile("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Wersja = 2 "
                                        "AND PON_Status = 1 AND PON_Glowna = " + std::to_string(id)));
    ASSERT_GT(zawiadomienie, 0);
    const std::string pozycje = "SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = " + std::to_string(zawiadomienie);
    ASSERT_EQ(ile(pozycje), 1);
    otworz(id, [&](host::test::UiScript& s) {
        s.select("?CurrentTab", 4).check([&](Window& w) {
            EXPECT_EQ(host::valueDecimal(w.value("?VAT7:Liczba_195")), Decimal(1));
            EXPECT_FALSE(w.enabled("?Option71:Radio2"));
        });
        s.press("?VatZDTab").check([&](Window& w) {
            ASSERT_EQ(w.list("?bqWierzyciel")->rows(), 1u);
            EXPECT_EQ(komorka(w, "?bqWierzyciel", 1, "QBWNRFAKTURY"), "FS-22/08/2026");
            EXPECT_EQ(w.text("?sZDStatus"), "Zaakceptowana");
            EXPECT_FALSE(w.enabled("?sZDStatus"));
        });
        s.press("?PrzeliczButton").press("?Cli_Zapisz");
    });
    EXPECT_EQ(ile(dzieci), 1);
    EXPECT_EQ(ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = " + std::to_string(id)),
              zawiadomienie);
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(zawiadomienie)), 1);
    EXPECT_EQ(ile(pozycje), 1);
    EXPECT_EQ(elementy(id).at(195).first, "1");
    host::SystemLogClass log;
    const std::string xml =
        host::bind<std::string(Long, Byte, Long*, host::SystemLogClass*)>("EKSPORTXMLVAT7")(id, 1, nullptr, &log);
    EXPECT_NE(xml.find("<P_70>1</P_70>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<vzd:P_BD1>FS-22/08/2026</vzd:P_BD1>"), std::string::npos) << xml;
}

}  // namespace
