// Status lists and transitions (one unit of work with their payments), the save lock, the
// availability of the controls, the refund split and term switch, the rounded boxes, the checks
// before acceptance and the e-sending state.
#include <functional>

#include "engine/vatcalc/PlatnosciVat7.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/header_fields.h"
#include "host/svc/vat_registers.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

class StatusTest : public FormTest {
protected:
    // A stored declaration with some boxes and its header fields set directly in the tables.
    Long deklaracja(Byte status, Byte zaksiegowano = 0, std::map<Short, std::string> kwoty = {}) {
        const Long id = zapisana(2020, 12);
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = " + std::to_string(status) +
                          ", PON_Zaksiegowano = " + std::to_string(zaksiegowano) + " WHERE PON_GIDNumer = " + std::to_string(id));
        // Items stored as number texts keep the value in the text, the others in the amount.
        for (auto& [item, kwota] : kwoty) {
            const bool tekst = item == 6 || item == 137 || item == 195;
            host::db::execRaw(std::string("UPDATE HYK.PodElem SET ") + (tekst ? "POE_Opis = '" + kwota + "'" : "POE_KwotaL = " + kwota) +
                              " WHERE POE_GIDLp = " + std::to_string(item) + " AND POE_GIDNumer = " + std::to_string(id));
        }
        return id;
    }
    void otworzZmiane(Long id, std::function<void(host::test::UiScript&)> kroki) {
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in("VAT_7_20");
        kroki(s);
        EXPECT_EQ(uruchom(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
    static long status(Long id) { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); }
};

TEST_F(StatusTest, StatusListsFollowStatusPostingAndCorrections) {
    struct Przypadek {
        Byte status, zaksiegowano;
        std::vector<std::string> pozycje;
        Long wybrana;
    };
    const Przypadek przypadki[] = {
        {0, 0, {"Bufor", "Zaakceptowana", "Zatwierdzona"}, 1},
        {1, 1, {"Zaakceptowana", "Zatwierdzona"}, 1},
        {1, 0, {"Bufor", "Zaakceptowana", "Zatwierdzona"}, 2},
        {2, 0, {"Zatwierdzona", "Anulowana"}, 1},
        {2, 1, {"Zatwierdzona"}, 1},
        {3, 0, {"Anulowana"}, 1},
    };
    for (const auto& p : przypadki) {
        const Long id = deklaracja(p.status, p.zaksiegowano);
        otworzZmiane(id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                EXPECT_EQ(w.from("?sStatus"), p.pozycje) << int(p.status) << "/" << int(p.zaksiegowano);
                EXPECT_EQ(w.selection("?sStatus"), p.wybrana);
                EXPECT_EQ(w.enabled("?PlatnosciTab"), p.status == 1 || p.status == 2);
                EXPECT_EQ(w.enabled("?PrzeliczButton"), p.status == 0);
                EXPECT_EQ(w.readOnly("?VAT7:Liczba_61"), p.status != 0);
                EXPECT_EQ(w.enabled("?DekretWynikowy"), p.zaksiegowano != 0);
            }).close();
        });
    }
}

TEST_F(StatusTest, AcceptanceSavesGeneratesThePaymentAndIsOneUnit) {
    // Box 94 (tax to pay) 100.00 on a December declaration: one line due 25 January.
    const Long id = deklaracja(0, 0, {{94, "100"}});
    otworzZmiane(id, [&](host::test::UiScript& s) {
        s.select("?sStatus", 2).check([&](Window& w) {
            EXPECT_EQ(status(id), 1);
            EXPECT_EQ(platnosci(id), std::vector<std::string>{"1:1:100.00:2021-01-25"});
            EXPECT_EQ(w.from("?sStatus"), (std::vector<std::string>{"Bufor", "Zaakceptowana", "Zatwierdzona"}));
            EXPECT_TRUE(w.enabled("?PlatnosciTab"));
            EXPECT_TRUE(w.readOnly("?VAT7:Liczba_61"));
        });
        // Back to "Bufor": the payment goes with it.
        s.select("?sStatus", 1).check([&](Window&) {
            EXPECT_EQ(status(id), 0);
            EXPECT_TRUE(platnosci(id).empty());
        });
        s.press("?Cli_Zapisz");
    });
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
}

// The acceptance makes the AFW documents only where the version has them.
TEST_F(StatusTest, AcceptanceMakesTheAfwDocumentsOnlyWhereTheVersionHasThem) {
    for (bool afw : {true, false}) {
        vat7::FormVersion v = vat7::v20;
        v.features.afw = afw;
        int wywolania = 0;
        host::ExportOverride<Vat7GenerujAfwSig> generuj("VAT7_GENERUJAFW", [&](Long, Byte, Byte, WartosciDoAfwQueue&, Long&) -> Short {
            ++wywolania;
            return 0;
        });
        // A period of its own for each: the other's accepted declaration is no concern here.
        const Long id = zapisana(2020, afw ? 12 : 11);
        host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 100 WHERE POE_GIDLp = 94 AND POE_GIDNumer = " + std::to_string(id));
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in("VAT_7_20").select("?sStatus", 2).check([&](Window&) { EXPECT_EQ(status(id), 1) << afw; }).press("?Cli_Zapisz");
        vat7::Vat7Form f{v, rok, miesiac};
        EXPECT_EQ(f.run(), 0);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(wywolania, afw ? 1 : 0);
        EXPECT_EQ(platnosci(id).size(), 1u) << afw;
    }
}

TEST_F(StatusTest, RefundLinesByTermAndAFailedLineLeavesNothing) {
    // Refund 500.00: 200.00 "na rachunek VAT" and 300.00 "180 dni" -> lines 1 and 2.
    {
        const Long id = deklaracja(0, 0, {{94, "0"}, {97, "500"}, {98, "500"}, {151, "200"}, {140, "300"}, {154, "4"}});
        otworzZmiane(id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) { EXPECT_EQ(w.value("?ChkVAT7Liczba154"), host::Value{std::int64_t{1}}); });
            s.select("?sStatus", 2).check([&](Window&) {
                EXPECT_EQ(status(id), 1);
                EXPECT_EQ(platnosci(id), (std::vector<std::string>{"2:1:200.00:2021-01-25", "2:2:300.00:2021-06-29"}));
            });
            s.press("?Cli_Zapisz");
        });
    }
    // The second line fails: nothing stays, the stored status is unchanged and the list shows it.
    // (The first declaration back in "Bufor": the second is a filing of the same period.)
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 0 WHERE PON_GIDTyp = 2768 AND PON_Rok = 2020 AND PON_Miesiac = 12");
    {
        const Long id = deklaracja(0, 0, {{94, "0"}, {97, "500"}, {98, "500"}, {151, "200"}, {140, "300"}, {154, "1"}});
        int wywolania = 0;
        host::ExportOverride<GenerujPlatnosciVat7Sig> gen(
            "GENERUJPLATNOSCIVAT7", [&](std::string d, std::string u, Decimal& k, Short t, Long termin, Short lp, Byte f) -> Short {
                if (++wywolania == 2) return 0;
                return GENERUJPLATNOSCIVAT7(d, u, k, t, termin, lp, f);
            });
        otworzZmiane(id, [&](host::test::UiScript& s) {
            s.select("?sStatus", 2).check([&](Window& w) {
                EXPECT_EQ(status(id), 0);
                EXPECT_TRUE(platnosci(id).empty());
                EXPECT_EQ(w.list("?BrowseQueue")->rows(), 0u);  // nor the line written before the failure
                EXPECT_EQ(w.text("?sStatus"), "Bufor");
                EXPECT_EQ(w.selection("?sStatus"), 1);
            });
            // A retry after the failure writes each line once.
            s.select("?sStatus", 2).check([&](Window&) {
                EXPECT_EQ(status(id), 1);
                EXPECT_EQ(platnosci(id).size(), 2u);
            });
            s.press("?Cli_Zapisz");
        });
    }
}

TEST_F(StatusTest, SameStatusDoesNothingAndApprovalOfAnAcceptedOneAddsNoPayment) {
    const Long id = deklaracja(1);
    otworzZmiane(id, [&](host::test::UiScript& s) {
        s.select("?sStatus", 2).check([&](Window&) { EXPECT_EQ(historia(id), std::vector<Short>{}); });
        s.select("?sStatus", 3).check([&](Window& w) {
            EXPECT_EQ(status(id), 2);
            EXPECT_TRUE(platnosci(id).empty());
            EXPECT_EQ(w.text("?sZatwierdzil"), "ADMIN");
        });
        s.press("?Cli_Zapisz");
    });
}

TEST_F(StatusTest, AcceptanceNeedsTheRequiredFieldsAndARefundTerm) {
    // No tax office: the status stays "Bufor" and the focus goes to the office.
    {
        const Long id = deklaracja(0);
        host::db::execRaw("UPDATE HYK.PodNag SET PON_USNumer = 0 WHERE PON_GIDNumer = " + std::to_string(id));
        otworzZmiane(id, [&](host::test::UiScript& s) {
            // The cleared acronym opens the office list; cancelling it changes nothing: no office.
            s.type("?sUrzad", "").pick("").check([](Window&) {});
            s.select("?sStatus", 2).check([&](Window& w) {
                EXPECT_EQ(status(id), 0);
                EXPECT_EQ(w.text("?sStatus"), "Bufor");
                EXPECT_EQ(w.focus(), w.id("?sUrzad"));
            });
            s.close();  // nothing changed: the close asks nothing
        });
    }
    // A refund without a term, and parts that do not add up: refused, focus on the check or the term.
    struct Przypadek {
        std::map<Short, std::string> kwoty;
        const char* fokus;
    };
    for (const auto& p : {Przypadek{{{94, "0"}, {97, "120"}, {98, "120"}}, "?ChkVAT7Liczba154"},
                          Przypadek{{{94, "0"}, {97, "120"}, {98, "120"}, {150, "100"}, {154, "2"}}, "?VAT7:Liczba_150"}}) {
        const Long id = deklaracja(0, 0, p.kwoty);
        host::svc::clearShownMessages();
        otworzZmiane(id, [&](host::test::UiScript& s) {
            s.select("?sStatus", 2).check([&](Window& w) {
                EXPECT_EQ(status(id), 0);
                EXPECT_EQ(w.focus(), w.id(p.fokus));
                EXPECT_TRUE(host::svc::shownMessages().empty());
            });
            s.close();
        });
    }
}

// Records of the family in both kinds, for the status rules every version shares.
struct RekordStatusu {
    const vat7::FormVersion* v;
    Short rok, okres;
};
const RekordStatusu RekordyStatusu[] = {
    {&vat7::v20, 2020, 12}, {&vat7::v15, 2015, 11}, {&vat7k::v11, 2018, 4}, {&vat7::kVat7D_4, 2013, 1}};

// An approved declaration not posted offers "Anulowana" only while its VAT-ZD attachment has no
// correction documents; with one, "Zatwierdzona" stands alone. VAT-7D (4) offers the cancellation
// whatever the corrections, and refuses it when it is chosen: the status stays, stored and shown.
TEST_F(StatusTest, ApprovedWithCorrectionDocumentsOffersNoCancellation) {
    for (const auto& r : RekordyStatusu) {
        const std::string nazwa(r.v->id.exportName);
        const bool zawszeAnulowana = r.v == &vat7::kVat7D_4;
        const Long id = zapisanaWersji(*r.v, r.rok, r.okres, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
        const Long zd = f->VATZD.GIDNUMER;
        ASSERT_GT(zd, 0) << nazwa;
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
        for (bool korekta : {false, true}) {
            if (korekta)
                host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, "
                                     "TRN_VATZDPeDNumer) VALUES (2041, 1, ?, 35, ?)",
                                     {std::int64_t{80000 + id}, std::int64_t{zd}});
            otworzWersje(*r.v, id, [&](host::test::UiScript& s) {
                s.check([&](Window& w) {
                     const std::vector<std::string> oczekiwane = korekta && !zawszeAnulowana
                                                                     ? std::vector<std::string>{"Zatwierdzona"}
                                                                     : std::vector<std::string>{"Zatwierdzona", "Anulowana"};
                     EXPECT_EQ(w.from("?sStatus"), oczekiwane) << nazwa << " " << korekta;
                 });
                if (korekta && zawszeAnulowana)
                    s.select("?sStatus", 2).check([&](Window& w) {
                        EXPECT_EQ(status(id), 2) << nazwa;
                        EXPECT_EQ(w.text("?sStatus"), "Zatwierdzona") << nazwa;
                        EXPECT_EQ(w.selection("?sStatus"), 1) << nazwa;
                    });
                s.close();
            });
        }
    }
}

// A change save failing with a driver error refuses the status change as a refused insert does:
// the stored status, its text and the drop list stay, no payment line is written; once the save
// can write, the same choice accepts.
TEST_F(StatusTest, AChangeSaveFailingWithADriverErrorRefusesTheStatusChange) {
    for (const auto& r : RekordyStatusu) {
        const std::string nazwa(r.v->id.exportName);
        // Tax due of 100 more than the register's: a payment line at the acceptance.
        const Long id = zapisanaWersji(*r.v, r.rok, r.okres, [](vat7::FormData& d) {
            d.Liczba[112] += Decimal(100);
            ASSERT_EQ(d.PrzeliczFormularz(), vat7::Step::GoOn);
            ASSERT_GT(d.Liczba[94], Decimal(0));
        });
        host::db::execRaw("CREATE TRIGGER HYK.awaria BEFORE UPDATE ON PodNag WHEN NEW.PON_Status = 1 AND NEW.PON_GIDNumer = " +
                          std::to_string(id) + " BEGIN SELECT RAISE(ABORT, 'awaria zapisu'); END");
        otworzWersje(*r.v, id, [&](host::test::UiScript& s) {
            s.select("?sStatus", 2).check([&](Window& w) {
                EXPECT_EQ(status(id), 0) << nazwa;
                EXPECT_EQ(w.text("?sStatus"), "Bufor") << nazwa;
                EXPECT_EQ(w.selection("?sStatus"), 1) << nazwa;
                EXPECT_TRUE(platnosci(id).empty()) << nazwa;
                host::db::execRaw("DROP TRIGGER HYK.awaria");
            });
            s.select("?sStatus", 2).check([&](Window& w) {
                EXPECT_EQ(status(id), 1) << nazwa;
                EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana") << nazwa;
                EXPECT_FALSE(platnosci(id).empty()) << nazwa;
            });
            s.press("?Cli_Zapisz");
        });
    }
}

// A refund whose terms do not add up to box 57 refuses the acceptance: the drop list goes back to
// "Bufor" and the focus to the term to mend (the chosen term with a refund kind, the 60-day term
// without one).
TEST_F(StatusTest, ARefusedRefundSplitPutsTheDropListBack) {
    for (const auto& r : RekordyStatusu) {
        const std::string nazwa(r.v->id.exportName);
        const Long id = zapisanaWersji(*r.v, r.rok, r.okres, [](vat7::FormData& d) {
            d.Liczba[29] = Decimal(1000);
            d.Liczba[98] = Decimal(100);
            for (Short i : {147, 140, 150}) d.Liczba[std::size_t(i)] = Decimal(30);
            d.Liczba[154] = Decimal(2);
        });
        const bool rodzaj = r.v->policies.refund != vat7::RefundRule::R3;
        otworzWersje(*r.v, id, [&](host::test::UiScript& s) {
            s.select("?sStatus", 2).check([&](Window& w) {
                EXPECT_EQ(status(id), 0) << nazwa;
                EXPECT_EQ(w.text("?sStatus"), "Bufor") << nazwa;
                EXPECT_EQ(w.selection("?sStatus"), 1) << nazwa;
                EXPECT_EQ(w.focus(), w.id(rodzaj ? "?VAT7:Liczba_150" : "?VAT7:Liczba_147")) << nazwa;
                EXPECT_TRUE(platnosci(id).empty()) << nazwa;
            });
            s.close();
        });
    }
}

TEST_F(StatusTest, LockRefusesUnsavedBoxEditsAndLocksAnUnchangedForm) {
    const Long id = deklaracja(0);
    otworzZmiane(id, [&](host::test::UiScript& s) {
        s.press("?ReadOnlyMode").check([](Window& w) {
            EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
            EXPECT_EQ(w.icon("?ReadOnlyMode"), "~zapisZ20.ico");
            EXPECT_EQ(w.tip("?ReadOnlyMode"), "Pozwól na zapis zmian");
        });
        s.press("?ReadOnlyMode").check([](Window& w) { EXPECT_TRUE(w.enabled("?Cli_Zapisz")); });
        s.select("?CurrentTab", 3).type("?VAT7:Liczba_116", "10").press("?ReadOnlyMode").check([](Window& w) {
            EXPECT_EQ(w.value("?ReadOnlyMode"), host::Value{std::int64_t{0}});
            EXPECT_EQ(w.text("?VAT7:Liczba_116"), "10.00");
        });
        host::svc::pushAnswer(host::ButtonNo, 1213);
        s.close();
    });
    bool ostrzezenie = false;
    for (auto& m : host::svc::shownMessages()) ostrzezenie = ostrzezenie || (m.origin == host::svc::MessageOrigin::StandardWarning && m.number == 102);
    EXPECT_TRUE(ostrzezenie);
}

// A declaration once sent keeps the boxes it was sent with even in "Bufor" (sent by an older build,
// or set back after sending): its entries are read-only and it is not recomputed; its receipt is
// fetched only once it leaves "Bufor" again.
TEST_F(StatusTest, ASentDeclarationInBuforKeepsItsBoxes) {
    const Long id = deklaracja(0);
    const std::string nr = std::to_string(id);
    host::db::execRaw("DELETE FROM HYK.PodElem WHERE POE_GIDLp = 161 AND POE_GIDNumer = " + nr);
    host::db::execRaw("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, POE_Opis) "
                      "SELECT PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, 161, 'RefId', 'REF-1' FROM HYK.PodNag WHERE "
                      "PON_GIDNumer = " + nr);
    otworzZmiane(id, [&](host::test::UiScript& s) {
        s.check([](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
            EXPECT_FALSE(w.enabled("?PrzeliczButton"));
            EXPECT_TRUE(w.readOnly("?VAT7:Liczba_61"));
            EXPECT_FALSE(w.enabled("?PON:Rok"));
            EXPECT_FALSE(w.enabled("?PobierzUPO"));
        }).close();
    });
}

TEST_F(StatusTest, AvailabilityFollowsTheBoxes) {
    struct Przypadek {
        std::map<Short, std::string> kwoty;
        std::vector<std::pair<const char*, bool>> wlaczone;
    };
    const Przypadek przypadki[] = {
        {{{97, "0"}}, {{"?VAT7:Liczba_98", false}, {"?ChkVAT7Liczba154", false}, {"?OPTION1:RADIO3", false}}},
        {{{97, "50"}, {98, "0"}}, {{"?VAT7:Liczba_98", true}, {"?ChkVAT7Liczba154", false}, {"?OPTION1:RADIO5", false}}},
        {{{97, "50"}, {98, "50"}, {154, "3"}}, {{"?ChkVAT7Liczba154", true}, {"?OPTION1:RADIO5", true}}},
        {{{94, "10"}}, {{"?VAT7:Liczba_96", false}}},
        {{{195, "0"}, {196, "2"}}, {{"?WierzycielTab", false}}},
        {{{6, "2"}}, {{"?VAT7:Tekst_157", true}, {"?VAT7:Tekst_7", false}, {"?String30", true}, {"?String101", false}}},
        {{{6, "1"}}, {{"?VAT7:Tekst_157", false}, {"?VAT7:Tekst_7", true}}},
    };
    for (const auto& p : przypadki) {
        const Long id = deklaracja(0, 0, p.kwoty);
        otworzZmiane(id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                for (auto [c, on] : p.wlaczone) EXPECT_EQ(w.enabled(c), on) << c;
                for (auto c : {"?VAT7:Liczba_140", "?VAT7:Liczba_147", "?VAT7:Liczba_150", "?VAT7:Liczba_151", "?VAT7:Tekst_1"})
                    EXPECT_FALSE(w.enabled(c)) << c;
                EXPECT_TRUE(w.hidden("?VatZZTab"));
            });
            host::svc::pushAnswer(host::ButtonNo, 1213);  // box 196 := 0 with box 195 "2. nie" is a change
            s.close();
        });
        host::svc::scriptedAnswers().clear();
    }
}

// The box handlers themselves, on a form that is built but not run.
TEST_F(StatusTest, RefundSplitTermSwitchAndRoundedBoxes) {
    vat7::Vat7Form f{vat7::v20, rok, miesiac};
    auto& L = f.d.Liczba;
    auto terminy = [&] { return std::vector<std::string>{L[151].toString(2), L[150].toString(2), L[147].toString(2), L[140].toString(2)}; };
    L[98] = Decimal(1000);
    f.ChkVAT7Liczba154 = 1;
    f.PrzelaczTerminZwrotu();  // ticking chooses 60 days
    EXPECT_EQ(L[154], Decimal(3));
    EXPECT_EQ(terminy(), (std::vector<std::string>{"0.00", "0.00", "1000.00", "0.00"}));
    L[154] = Decimal(2);
    f.PodzialZwrotu();
    EXPECT_EQ(terminy(), (std::vector<std::string>{"0.00", "1000.00", "0.00", "0.00"}));
    f.ChkVAT7Liczba154 = 0;
    f.PrzelaczTerminZwrotu();
    EXPECT_EQ(L[154], Decimal(0));
    EXPECT_EQ(terminy(), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    f.ChkVAT7Liczba154 = 1;
    L[154] = Decimal(1);
    f.PodzialZwrotu();
    EXPECT_EQ(terminy(), (std::vector<std::string>{"1000.00", "0.00", "0.00", "0.00"}));

    for (auto [bez, typed, wynik] : {std::tuple{0, "1234.56", "1235.00"}, std::tuple{0, "1234.40", "1234.00"},
                                     std::tuple{0, "-2.50", "-3.00"}, std::tuple{1, "1234.56", "1234.56"}}) {
        f.d.NieZaokraglajKwot = Byte(bez);
        for (Short item : {116, 122, 129, 130, 29, 118, 93}) {
            L[std::size_t(item)] = Decimal::of(typed);
            f.ZaokraglijPole(item);
            EXPECT_EQ(L[std::size_t(item)].toString(2), wynik) << item << " " << typed;
        }
    }
}

TEST_F(StatusTest, ESendingStateTexts) {
    struct Przypadek {
        const char* kod;
        bool odebrano;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {"301", false, "Wysłano/trwa przetwarzanie"}, {"300", false, "Nie wysłano"}, {"500", false, "Nie wysłano"},
        {"200", false, "Wysłano/nie odebrano UPO"},   {"200", true, "Wysłano/odebrano UPO"}, {"401", false, "Odrzucono"},
        {"150", false, "Błąd wysyłania"},
    };
    for (const auto& p : przypadki) {
        const Long id = deklaracja(1);
        host::ExportOverride<vat7::PobierzUpoSig> upo(vat7::PobierzUpoNazwa, [&](std::string, Long, vatxml::GRUPO* g) {
            *g = vatxml::GRUPO{};
            g->RefId = "REF-1";
            g->sStatus = p.kod;
            if (p.odebrano) g->sPrzyjeto = "tak";
        });
        otworzZmiane(id, [&](host::test::UiScript& s) {
            s.check([](Window& w) { EXPECT_EQ(w.text("?sStatusUPO"), "Nie wysłano"); });
            s.check([](Window& w) { w.enable("?PobierzUPO"); }).press("?PobierzUPO").check([&](Window& w) {
                // "Nie wysłano" was the text before: codes 300 and 500 keep it.
                EXPECT_EQ(w.text("?sStatusUPO"), p.tekst) << p.kod;
            });
            s.close();
        });
        // Code 200 on an accepted declaration approves it (with the right) and saves that alone.
        EXPECT_EQ(status(id), std::string(p.kod) == "200" ? 2 : 1) << p.kod;
    }
}

TEST_F(StatusTest, ApprovalAfterAReceiptNeedsTheRight) {
    const Long id = deklaracja(1);
    host::Grupa_konfiguracji().ZmianaStatusu = 0;
    host::ExportOverride<vat7::PobierzUpoSig> upo(vat7::PobierzUpoNazwa, [](std::string, Long, vatxml::GRUPO* g) {
        g->RefId = "REF-1";
        g->sStatus = "200";
    });
    otworzZmiane(id, [&](host::test::UiScript& s) {
        s.check([](Window& w) { w.enable("?PobierzUPO"); }).press("?PobierzUPO").check([](Window& w) {
            EXPECT_EQ(w.text("?sStatusUPO"), "Wysłano/nie odebrano UPO");
            EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
        });
        s.close();
    });
    EXPECT_EQ(status(id), 1);
}

}  // namespace

namespace {

using namespace vat7::test;
using host::ui::Window;

// The VAT-ZD correction panel: the last day of the month as the correction date, today as the
// positions date, and the first register of the side's kind that is not archived.
TEST_F(FormTest, VatZdCorrectionDefaults) {
    const auto przed = host::RejestryVat_Queue();
    host::UstawRejestryVat({{"ARCH", "Archiwalny", host::RejestrSprzedazy, 1},
                            {"ZAK", "Zakupy", host::RejestrZakupu, 0},
                            {"SPR", "Sprzedaż", host::RejestrSprzedazy, 0},
                            {"SPR2", "Sprzedaż 2", host::RejestrSprzedazy, 0}});
    const Long id = zapisana(2020, 12);
    czytaj(id);
    host::GLOBALREQUEST() = 6;
    host::test::UiScript s;
    s.in("VAT_7_20").check([](Window& w) {
        EXPECT_EQ(w.value("?dZDNaDzien_Kor"), host::Value{std::int64_t{host::dayNumber(2020, 12, 31)}});
        EXPECT_EQ(w.value("?dZDNaDzien"), host::Value{std::int64_t{host::TODAY()}});
        EXPECT_EQ(w.from("?RejestrWierz"), (std::vector<std::string>{"SPR", "SPR2"}));
        EXPECT_EQ(w.text("?RejestrWierz"), "SPR");
        EXPECT_EQ(w.selection("?ListZDTypKor"), 1);
    }).close();
    EXPECT_EQ(uruchom(), 0);
    host::UstawRejestryVat(przed);
}

// A new declaration whose VAT-ZD attachment is accepted cannot be dropped by cancelling.
TEST_F(FormTest, CancelOfANewDeclarationWithAnAcceptedVatZdIsRefused) {
    nowyBufor();
    host::GLOBALREQUEST() = 1;
    host::test::UiScript s;
    s.in("VAT_7_20")
        .check([](Window& w) { w.setValue("?sZDStatus", host::Value{std::string("Zaakceptowana")}); })
        .close()
        .check([](Window& w) {
            EXPECT_TRUE(w.isOpen());
            const auto* m = host::svc::lastShownMessage();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->number, 2862);
            EXPECT_EQ(m->texts[0], "Nie można usunąć dokumentu: deklaracja posiada zaakceptowany załącznik VAT-ZD.");
            w.setValue("?sZDStatus", host::Value{std::string("Bufor")});
        });
    s.close();
    EXPECT_EQ(uruchom(), 0);
}

// The taxpayer kind switches the PESEL caption with the person's boxes where the form does so:
// enabled for "2. Osoba fizyczna", disabled for the other kind; the forms that leave it keep it as
// the window has it. (The terminal lists no unbound caption, so no script can see it.)
TEST_F(StatusTest, TaxpayerKindSwitchesThePeselCaptionWhereTheFormDoes) {
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
        bool przelacza;
    };
    const Przypadek przypadki[] = {{&vat7::v12, 2012, 12, true}, {&vat7::v11, 2010, 11, true}, {&vat7::v10, 2009, 11, true},
                                   {&vat7::v9, 2008, 11, false}, {&vat7::v13, 2013, 3, false},
                                   {&vat7::kVat7D_8, 2016, 3, true}, {&vat7::kVat7D_7, 2016, 2, true}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.v->id.exportName);
        const Long id = zapisanaWersji(*c.v, c.rok, c.okres);
        // The checks run when the form runs, after the steps' lambda has returned: what they keep
        // lives out here.
        bool przed = true;
        uruchomFormeWersji(*c.v, id, 2, [&](vat7::Vat7Form&, host::test::UiScript& s) {
            s.press("?Tab1").check([&](host::ui::Window& w) { przed = w.enabled("?String100"); });
            s.press("?Option1:Radio2").check([&](host::ui::Window& w) {
                EXPECT_TRUE(w.enabled("?VAT7:Tekst_157"));
                EXPECT_EQ(w.enabled("?String100"), c.przelacza ? true : przed);
            });
            s.press("?Option1:Radio1").check([&](host::ui::Window& w) {
                EXPECT_FALSE(w.enabled("?VAT7:Tekst_157"));
                EXPECT_EQ(w.enabled("?String100"), c.przelacza ? false : przed);
            });
            s.close();
        });
    }
}

}  // namespace
