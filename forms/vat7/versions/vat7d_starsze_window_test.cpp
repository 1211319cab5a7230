// The older VAT-7D windows on the family form shell, one table row per version: the registered
// controls in the window's order, the box captions and pictures of the version, the period after
// 2016 (computed, never saved: a refused save undoes the status change that started it), the
// credit option on the host's end-of-edit event, the refund split, the sending state and the way
// back to "Bufor"; VAT-7D (7)'s own steps: no journal list, the "PESEL" label by the taxpayer kind.
#include <functional>
#include <map>
#include <vector>

#include "engine/vatcalc/PlatnosciVat7.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/rejestr_okna_test.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/klawisze_oczekiwane.h"
#include "host/erp/posting.h"

namespace {

using host::ui::Window;

struct OknoStarsze {
    const vat7::FormVersion* rekord;
    bool odmowaPo2016;                          // every save of a period after 2016 refused
    bool zdPoAnulowaniu;                        // the VAT-ZD sheets recounted after a cancelled register
    const char* kartaPola129 = "?Tab1";         // the page that holds the box of item 129
    Short rokRejestruZD = 2016;                 // the year the VAT-ZD tab opens the VAT register with
    const char* kartaPola195 = nullptr;         // the page of the VAT-ZD notice (none: the third tab)
};

const std::vector<OknoStarsze>& okna() {
    static const std::vector<OknoStarsze> t = {
        {&vat7::kVat7D_7, true, false},
        {&vat7::kVat7D_6, false, true},
        {&vat7::kVat7D_5, false, true},
        {&vat7::kVat7D_4, false, true, "?Tab1", 0, "?Tab3"},
        {&vat7::kVat7D_3, false, true, "?Tab2"},
        {&vat7::kVat7D_2, false, true, "?Tab2"},
        {&vat7::kVat7D_1, false, true, "?Tab1", 2016, nullptr},
    };
    return t;
}

class Vat7DStarszeOkno : public vat7::test::FormTest, public ::testing::WithParamInterface<OknoStarsze> {
protected:
    void SetUp() override {
        wersja = GetParam().rekord;
        rok = 2016;
        miesiac = 2;
        FormTest::SetUp();
        host::setToday(host::dayNumber(2016, 10, 12));
    }
    std::string procedura() const { return std::string(GetParam().rekord->id.exportName); }
    // A quarter computed and saved headless by the engine; its id.
    Long kwartal(Short r, Short k, const std::function<void(vat7::FormData&)>& przedZapisem = {}) {
        rok = r;
        miesiac = k;
        f = std::make_unique<vat7::FormData>(*GetParam().rekord, rok, miesiac);
        nowa();
        f->PrzygotujNowa = true;
        EXPECT_EQ(f->PrzygotujNowaDeklaracje(), vat7::Step::GoOn);
        EXPECT_EQ(f->ObliczFormularz(), vat7::Step::GoOn);
        if (przedZapisem) przedZapisem(*f);
        return zapisz();
    }
    // The window run over the stored declaration opened for change (or a new one of the period set,
    // `zadanie` 1): `skrypt` drives it, then it is left (a question to save answered "no") or, with
    // `zapisz`, saved.
    void uruchomOkno(Long id, const std::function<void(host::test::UiScript&)>& skrypt, Long zadanie = 2,
                     bool zapisz = false) {
        if (zadanie == 2) czytaj(id, 7712);
        host::GLOBALREQUEST() = zadanie;
        host::test::UiScript s;
        s.in(procedura());
        skrypt(s);
        zapisz ? s.press("?Cli_Zapisz") : s.close();
        host::svc::pushAnswer(host::ButtonNo, 1213);
        EXPECT_EQ(uruchom(*GetParam().rekord), 0);
        EXPECT_EQ(s.pending(), 0u);
        host::svc::scriptedAnswers().clear();
    }
};

void PrintTo(const OknoStarsze& c, std::ostream* os) { *os << c.rekord->id.exportName; }

std::string nazwaOkna(const ::testing::TestParamInfo<OknoStarsze>& i) {
    std::string n(i.param.rekord->id.exportName);
    for (char& c : n)
        if (c == '_') c = 'x';
    return n;
}

// The box of the transport tax (item 129, deducted from the tax due) recalculates when accepted.
TEST_P(Vat7DStarszeOkno, TransportTaxBoxRecalculatesWhenAccepted) {
    uruchomOkno(kwartal(2016, 2), [&](host::test::UiScript& s) {
        s.press(GetParam().kartaPola129)
            .check([](Window& w) { EXPECT_EQ(w.text("?VAT7:Liczba_70"), "0.00"); })
            .type("?VAT7:Liczba_129", "100")
            .check([](Window& w) { EXPECT_EQ(w.text("?VAT7:Liczba_70"), "-100.00"); });
    });
}

// A stored declaration of 2017 where the version limits the period: the compute button stays, the
// acceptance is a save and is refused with 2862 (status text, list and PON_Status back to "Bufor",
// no payment line), and leaving with "save" answered keeps the window open with its edits. Where
// it does not, the acceptance is saved.
TEST_P(Vat7DStarszeOkno, PeriodAfter2016ComputesButNeverSaves) {
    const Long id = kwartal(2016, 4);
    host::db::execParams("UPDATE HYK.PodNag SET PON_Rok = 2017, PON_Miesiac = 1 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    // After the quarter: the acceptance of a quarter still running would ask first.
    host::setToday(host::dayNumber(2017, 5, 10));
    if (!GetParam().odmowaPo2016) {
        uruchomOkno(
            id,
            [&](host::test::UiScript& s) {
                s.press("?PrzeliczButton").select("?sStatus", 2).check([&](Window& w) {
                    for (const auto& m : host::svc::shownMessages()) EXPECT_NE(m.number, 2862) << m.text;
                    EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
                    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
                });
            },
            2, true);
        return;
    }
    czytaj(id, 7712);
    host::GLOBALREQUEST() = 2;
    const Long platnosci = ile("SELECT COUNT(*) FROM HYK.TraPlat");
    host::test::UiScript s;
    s.in(procedura())
        .check([](Window& w) { EXPECT_TRUE(w.enabled("?PrzeliczButton")); })
        .press("?PrzeliczButton")
        .select("?sStatus", 2)
        .check([&](Window& w) {
            ASSERT_NE(host::svc::lastShownMessage(), nullptr);
            EXPECT_EQ(host::svc::lastShownMessage()->number, 2862);
            EXPECT_NE(host::svc::lastShownMessage()->text.find("okres 1.2017"), std::string::npos);
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
            EXPECT_EQ(w.selection("?sStatus"), 1);
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.TraPlat"), platnosci);
            host::svc::clearShownMessages();
        })
        .press("?Cli_Zapisz")
        .check([&](Window&) {
            ASSERT_NE(host::svc::lastShownMessage(), nullptr);
            EXPECT_EQ(host::svc::lastShownMessage()->number, 2862);
            host::svc::clearShownMessages();
        })
        .select("?CurrentTab", 2)
        .type("?VAT7:Liczba_29", "100")
        .close()
        .check([&](Window& w) {
            // "Save the changes?" answered yes: the save is refused and the window stays.
            ASSERT_NE(host::svc::lastShownMessage(), nullptr);
            EXPECT_EQ(host::svc::lastShownMessage()->number, 2862);
            EXPECT_TRUE(w.enabled("?PrzeliczButton"));
            EXPECT_EQ(w.text("?VAT7:Liczba_29"), "100.00");
        })
        .close();
    host::svc::pushAnswer(host::ButtonYes, 1213);
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(uruchom(*GetParam().rekord), 0);
    EXPECT_EQ(s.pending(), 0u);
    host::svc::scriptedAnswers().clear();
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
}

// The advances to pay are typed only for the source "Innych", the credited overpayment only while
// the credit is chosen; after the acceptance the source, the advances, the overpayment amount and
// box 74 are closed.
TEST_P(Vat7DStarszeOkno, AdvancesAndOverpaymentOpenOnlyWhereTyped) {
    auto otwarte = [](Window& w, std::initializer_list<const char*> c) {
        std::vector<bool> r;
        for (const char* k : c) r.push_back(w.enabled(k));
        return r;
    };
    uruchomOkno(
        kwartal(2016, 2),
        [&](host::test::UiScript& s) {
            s.press("?ZaliczkiTab")
                .select("?VAT7:Liczba_179", 3)
                .check([&](Window& w) {
                    EXPECT_EQ(otwarte(w, {"?VAT7:Liczba_169", "?VAT7:Liczba_170", "?VAT7:Liczba_179", "?Group4"}),
                              (std::vector<bool>{true, true, true, true}));
                })
                .select("?VAT7:Liczba_179", 1)
                .check([&](Window& w) {
                    EXPECT_EQ(otwarte(w, {"?VAT7:Liczba_169", "?VAT7:Liczba_170"}), (std::vector<bool>{false, false}));
                })
                .select("?CurrentTab", 3)
                .select("?VAT7:Liczba_151", 2)
                .check([&](Window& w) { EXPECT_FALSE(w.enabled("?VAT7:Liczba_175")); })
                .select("?VAT7:Liczba_151", 1)
                .check([&](Window& w) { EXPECT_TRUE(w.enabled("?VAT7:Liczba_175")); })
                .select("?CurrentTab", 1)
                .select("?sStatus", 2)
                .check([&](Window& w) {
                    EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
                    EXPECT_EQ(otwarte(w, {"?VAT7:Liczba_169", "?VAT7:Liczba_170", "?VAT7:Liczba_179", "?Group4",
                                          "?VAT7:Liczba_175"}),
                              (std::vector<bool>{false, false, false, false, false}));
                });
        },
        2, true);
}

// "Dodaj pozycję" with the register window cancelled: the VAT-ZD sheets (box of item 196) are
// counted again from the one position where the version recounts whatever the answer; elsewhere
// only a taken answer recounts them. The register opens for the declaration's year, or for year 0
// where the version says so.
TEST_P(Vat7DStarszeOkno, VatZdSheetsAfterACancelledRegisterWindow) {
    if (GetParam().rekord->features.vatZd == vat7::VatZdMode::None) GTEST_SKIP() << "no VAT-ZD attachment";
    const Long id = kwartal(2016, 2, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
    const Long zd = f->VATZD.GIDNUMER;
    ASSERT_GT(zd, 0);
    const Long adres = Long(ile("SELECT min(KNA_GIDNumer) FROM HYK.KntAdresy"));
    host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_NrFaktury) "
                         "VALUES (?, 1, 0, ?, 'FS-7/05/2016')",
                         {std::int64_t{zd}, std::int64_t{adres}});
    host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, "
                         "PEV_Vat) VALUES (?, 1, 1, 23, 1, 100, 23)",
                         {std::int64_t{zd}});
    host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = 5 WHERE POE_GIDLp = 196 AND POE_GIDNumer = ?", {std::int64_t{id}});
    std::vector<Short> lata;
    host::ExportOverride<void(Byte, Long, Short)> rejestr("LISTAREJESTRVAT", [&](Byte, Long, Short rokRejestru) {
        lata.push_back(rokRejestru);
        host::GLOBALRESPONSE() = host::response::Cancelled;
    });
    const std::string oczekiwane = GetParam().zdPoAnulowaniu ? "1.00" : "5.00";
    uruchomOkno(id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab")
            .check([](Window& w) { EXPECT_EQ(w.text("?VAT7:Liczba_196"), "5.00"); })
            .press("?btnWZDDodajPlatnosc")
            .check([&](Window& w) { EXPECT_EQ(w.text("?VAT7:Liczba_196"), oczekiwane); });
    });
    EXPECT_EQ(lata, std::vector<Short>{GetParam().rokRejestruZD});
}

// An approved declaration whose payments cannot be deleted is not cancelled: the status text, the
// drop list and PON_Status go back to "Zatwierdzona", and the close that follows saves nothing.
TEST_P(Vat7DStarszeOkno, RefusedCancellationKeepsTheStoredStatus) {
    const Long id = kwartal(2016, 2);
    host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    host::ExportOverride<KasujPlatnosciVat7Sig> kasuj("KASUJPLATNOSCIVAT7", [](std::string) -> Short { return 0; });
    const std::string status = "SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id);
    uruchomOkno(id, [&](host::test::UiScript& s) {
        s.check([](Window& w) { EXPECT_EQ(w.from("?sStatus"), (std::vector<std::string>{"Zatwierdzona", "Anulowana"})); })
            .select("?sStatus", 2)
            .check([&](Window& w) {
                EXPECT_EQ(w.text("?sStatus"), "Zatwierdzona");
                EXPECT_EQ(w.selection("?sStatus"), 1);
                EXPECT_EQ(ile(status), 2);
            });
    });
    EXPECT_EQ(ile(status), 2);
}

// Back to "Bufor" from an accepted declaration whose payments cannot be deleted: the payments go
// first, so nothing else happens: the status text, the drop list and PON_Status stay
// "Zaakceptowana" and the posting engine is not called.
TEST_P(Vat7DStarszeOkno, BackToBufferWithUndeletablePaymentsKeepsTheStatus) {
    EXPECT_EQ(GetParam().rekord->policies.backToBuffer, vat7::BackToBuffer::DeleteThenReset);
    const Long id = kwartal(2016, 2);
    host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    int usuniecia = 0;
    host::ExportOverride<KasujPlatnosciVat7Sig> kasuj("KASUJPLATNOSCIVAT7", [&](std::string) -> Short {
        ++usuniecia;
        return 0;
    });
    host::erp::resetPosting();
    const std::string status = "SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id);
    uruchomOkno(id, [&](host::test::UiScript& s) {
        s.select("?sStatus", 1).check([&](Window& w) {
            EXPECT_EQ(usuniecia, 1);
            EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
            EXPECT_EQ(host::db::buf<PodNag>().Status, 1);
            for (const auto& c : host::erp::postingCalls()) EXPECT_NE(c.name, "PREDEKRETACJADOKUMENTU");
        });
    });
    EXPECT_EQ(ile(status), 1);
}

// The pre-posting list answers Ctrl+Shift with every digit and Ctrl with 1 to 8, and 9 where the
// window takes it (VAT-7D (1), (3), (4) and (6)).
TEST_P(Vat7DStarszeOkno, PrePostingListAlertsEveryDigit) {
    const auto* klawisze = vat7::test::klawiszeOkna(GetParam().rekord->id.procedureName);
    ASSERT_NE(klawisze, nullptr);
    const bool ctrl9 = klawisze->ctrl9;
    uruchomOkno(kwartal(2016, 2), [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
            using namespace host::KEY;
            for (Long c = Digit0 + 1; c <= Digit0 + 9; ++c) {
                EXPECT_EQ(w.alerted(Ctrl + c, w.id("?List")), c < Digit0 + 9 || ctrl9) << c;
                EXPECT_TRUE(w.alerted(Ctrl + Shift + c, w.id("?List"))) << c;
            }
        });
    });
}

// A new declaration moved into the quarter after one that credited an overpayment of 300 takes the
// credit into box of item 172 and is recalculated once after it: the overpayment (item 174) is the
// carried credit with nothing to pay.
TEST_P(Vat7DStarszeOkno, PeriodChangeRecalculatesAfterTheCarry) {
    const Long poprzednia = kwartal(2016, 1);
    for (auto [pozycja, wartosc] : {std::pair{151, "1"}, std::pair{175, "300"}})
        host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = ?, POE_Opis = ? WHERE POE_GIDLp = ? AND POE_GIDNumer = ?",
                             {std::string(wartosc), std::string(wartosc), std::int64_t{pozycja}, std::int64_t{poprzednia}});
    host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{poprzednia}});
    host::db::CLEAR<PodNag>();
    rok = 2016;
    miesiac = 3;
    uruchomOkno(0, [](host::test::UiScript& s) {
        s.check([](Window& w) { EXPECT_EQ(w.text("?VAT7:Liczba_172"), "0.00"); })
            .type("?PON:Miesiac", "2")
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_172"), "300.00");
                EXPECT_EQ(w.text("?VAT7:Liczba_174"), "300.00");
                EXPECT_EQ(w.text("?VAT7:Liczba_173"), "0.00");
            });
    }, 1);
}

// Refund terms that do not add up to the refund refuse the acceptance: the status text, its place
// in the drop list and PON_Status stay "Bufor", the focus goes to the 60-day term.
TEST_P(Vat7DStarszeOkno, RefusedRefundSplitPutsTheStatusBack) {
    const Long id = kwartal(2016, 2);
    for (auto [pozycja, kwota] : std::initializer_list<std::pair<int, const char*>>{
             {96, "2000"}, {97, "2000"}, {98, "100"}, {150, "60"}, {147, "30"}, {140, "0"}})
        host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = ? WHERE POE_GIDLp = ? AND POE_GIDNumer = ?",
                             {std::string(kwota), std::int64_t{pozycja}, std::int64_t{id}});
    uruchomOkno(id, [&](host::test::UiScript& s) {
        s.select("?sStatus", 2).check([&](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
            EXPECT_EQ(w.selection("?sStatus"), 1);
            EXPECT_EQ(w.focus(), w.id("?VAT7:Liczba_147"));
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
        });
    });
}

// The refund terms are checked against the refund after the 25-day and 60-day terms are typed, not
// after the 180-day one: terms not adding up move the focus to the 60-day term only then.
TEST_P(Vat7DStarszeOkno, RefundSplitCheckedAfterThe25And60DayTermsOnly) {
    const Long id = kwartal(2016, 2);
    for (auto [pozycja, kwota] : std::initializer_list<std::pair<int, const char*>>{
             {96, "2000"}, {97, "2000"}, {98, "100"}, {150, "60"}, {147, "30"}, {140, "10"}})
        host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = ? WHERE POE_GIDLp = ? AND POE_GIDNumer = ?",
                             {std::string(kwota), std::int64_t{pozycja}, std::int64_t{id}});
    uruchomOkno(id, [&](host::test::UiScript& s) {
        s.select("?CurrentTab", 3)
            .type("?VAT7:Liczba_140", "5")
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_140"), "5.00");
                EXPECT_NE(w.focus(), w.id("?VAT7:Liczba_147"));
            })
            .type("?VAT7:Liczba_150", "50")
            .check([](Window& w) { EXPECT_EQ(w.focus(), w.id("?VAT7:Liczba_147")); });
    });
}

// The sending state comes from the kind's items 181-184: a reference with the status 200 and a
// receipt field stored there is "sent, receipt received"; the same under the monthly items 161-164
// is no sending of this form.
TEST_P(Vat7DStarszeOkno, SendingStateFromTheKindsItems) {
    // A form that re-reads the receipt from the items shows no sending state of its own.
    if (GetParam().rekord->features.receipt != vat7::ReceiptMode::GroupAndApproval) GTEST_SKIP() << "no receipt group";
    for (Short od : {181, 161}) {
        const Long id = kwartal(2016, 2);
        for (auto [pozycja, tekst] : {std::pair{Short(od), "REF-7D"}, std::pair{Short(od + 1), "200"},
                                      std::pair{Short(220), "Pierwszy Urząd Skarbowy"}}) {
            host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDLp = ? AND POE_GIDNumer = ?",
                                 {std::int64_t{pozycja}, std::int64_t{id}});
            host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, "
                                 "POE_KwotaL, POE_KwotaM) VALUES (7712, 1, ?, ?, ?, 0, 1)",
                                 {std::int64_t{id}, std::int64_t{pozycja}, std::string(tekst)});
        }
        uruchomOkno(id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                EXPECT_EQ(w.text("?sStatusUPO"), od == 181 ? "Wysłano/odebrano UPO" : "Nie wysłano") << od;
            });
        });
    }
}

// The option of the overpayment's credit (item 151) recalculates on the host's end-of-edit event as
// when accepted; the event on another box does nothing. The box of item 129 is set without an
// event of its own, so only a recalculation shows it in the box of item 70.
TEST_P(Vat7DStarszeOkno, CreditOptionRecalculatesOnTheEndOfAnEdit) {
    uruchomOkno(kwartal(2016, 2), [&](host::test::UiScript& s) {
        s.press(GetParam().kartaPola129)
            .check([](Window& w) {
                ASSERT_TRUE(w.setText("?VAT7:Liczba_129", "100"));
                w.post(vat7::zd::KoniecEdycji, "?VAT7:Liczba_129");
            })
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_70"), "0.00");
                w.post(vat7::zd::KoniecEdycji, "?VAT7:Liczba_151");
            })
            .check([](Window& w) { EXPECT_EQ(w.text("?VAT7:Liczba_70"), "-100.00"); });
    });
}

// The refund reasons of the VAT-ZZ tab are the annex's own texts, the fourth without a stray quote.
TEST_P(Vat7DStarszeOkno, RefundReasonsAsTheAnnexStoresThem) {
    if (GetParam().rekord->features.zzZt != vat7::ZzZtMode::Written) GTEST_SKIP() << "no VAT-ZZ annex on this form";
    uruchomOkno(kwartal(2016, 2), [](host::test::UiScript& s) {
        s.check([](Window& w) {
            EXPECT_EQ(w.from("?VatZZ:sPowodZwrotu"), std::vector<std::string>(vat7::PowodyZwrotu.begin(), vat7::PowodyZwrotu.end()));
        });
    });
}

// The VAT-ZD notice answered "2. nie" in "Bufor" empties the number of VAT-ZD sheets and closes its
// group.
TEST_P(Vat7DStarszeOkno, VatZdNoticeNoEmptiesTheSheets) {
    if (GetParam().rekord->features.vatZd == vat7::VatZdMode::None) GTEST_SKIP() << "no VAT-ZD notice on this form";
    const Long id = kwartal(2016, 2);
    for (auto [pozycja, wartosc] : {std::pair{195, "1"}, std::pair{196, "2"}})
        host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = ?, POE_Opis = ? WHERE POE_GIDLp = ? AND POE_GIDNumer = ?",
                             {std::string(wartosc), std::string(wartosc), std::int64_t{pozycja}, std::int64_t{id}});
    uruchomOkno(id, [](host::test::UiScript& s) {
        const char* karta = GetParam().kartaPola195;
        (karta ? s.press(karta) : s.select("?CurrentTab", 3))
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_196"), "2.00");
                EXPECT_TRUE(w.enabled("?Group196"));
            })
            .press("?Option195:Radio2")
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_196"), "0.00");
                EXPECT_FALSE(w.enabled("?Group196"));
            });
    });
}

INSTANTIATE_TEST_SUITE_P(Records, Vat7DStarszeOkno, ::testing::ValuesIn(okna()), nazwaOkna);

// VAT-7D (7)'s own steps of the window.
class Vat7D7Okno : public vat7::test::FormTest {
protected:
    void SetUp() override {
        wersja = &vat7::kVat7D_7;
        rok = 2016;
        miesiac = 2;
        FormTest::SetUp();
        host::setToday(host::dayNumber(2016, 10, 12));
    }
    // The second quarter computed and saved headless, opened for a change.
    void otworz() {
        czytaj(zapisanaWersji(*wersja, rok, miesiac), 7712);
        host::GLOBALREQUEST() = 2;
    }
};

// The form copies no journal list from the host: its journal drop list stays empty while the host
// has journals, and a save keeps the journal the declaration holds.
TEST_F(Vat7D7Okno, JournalListNotCopied) {
    host::Queue<host::erp::QDziennik> dzienniki;
    host::erp::ODZIENNIKI().QUEUE.GetQCopy(dzienniki);
    ASSERT_GT(dzienniki.records(), 0u);
    const Long id = zapisanaWersji(*wersja, rok, miesiac);
    host::db::execParams("UPDATE HYK.PodNag SET PON_Dziennik = 'VAT' WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    czytaj(id, 7712);
    host::GLOBALREQUEST() = 2;
    host::test::UiScript s;
    s.in("VAT_7D_7").check([](Window& w) { EXPECT_TRUE(w.from("?PON:Dziennik").empty()); }).press("?Cli_Zapisz");
    EXPECT_EQ(uruchom(vat7::kVat7D_7), 0);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(tekst("SELECT PON_Dziennik FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), "VAT");
}

// The "PESEL" label follows the taxpayer kind with the person's fields.
TEST_F(Vat7D7Okno, PeselLabelFollowsTheTaxpayerKind) {
    otworz();
    host::test::UiScript s;
    s.in("VAT_7D_7")
        .select("?CurrentTab", 2)
        .select("?VAT7:Liczba_6", 2)
        .check([](Window& w) { EXPECT_TRUE(w.enabled("?String100")); })
        .select("?VAT7:Liczba_6", 1)
        .check([](Window& w) { EXPECT_FALSE(w.enabled("?String100")); })
        .close();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(uruchom(vat7::kVat7D_7), 0);
    EXPECT_EQ(s.pending(), 0u);
    host::svc::scriptedAnswers().clear();
}

}  // namespace

namespace {

// VAT-7D (1)'s own steps of the window.
class Vat7D1Okno : public vat7::test::FormTest {
protected:
    void SetUp() override {
        wersja = &vat7::kVat7D_1;
        rok = 2009;
        miesiac = 4;
        FormTest::SetUp();
        host::setToday(host::dayNumber(2010, 1, 12));
    }
    // The window over the stored declaration opened for a change, then left without saving, or
    // saved (`zapisz`).
    void uruchomOkno(const vat7::FormVersion& v, Long id, const std::function<void(host::test::UiScript&)>& skrypt,
                     bool zapisz = false) {
        czytaj(id, 7712);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in(std::string(v.id.exportName));
        skrypt(s);
        zapisz ? s.press("?Cli_Zapisz") : s.close();
        host::svc::pushAnswer(host::ButtonNo, 1213);
        EXPECT_EQ(uruchom(v), 0);
        EXPECT_EQ(s.pending(), 0u);
        host::svc::scriptedAnswers().clear();
    }
    static void ustawElement(Long id, Short item, const char* wartosc) {
        host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = ?, POE_Opis = ? WHERE POE_GIDLp = ? AND POE_GIDNumer = ?",
                             {std::string(wartosc), std::string(wartosc), std::int64_t{item}, std::int64_t{id}});
    }
};

// Page 3 (sections G and H) is checked before an acceptance and locked after it like pages 1 and
// 2: a refund request whose value no radio offers stops the acceptance with the request selected,
// and the signing person's boxes are read-only once accepted, while the remarks of the advances tab
// stay open. VAT-7D (2) takes the rule from VAT-7D (4) and (3), whose page 3 is the same.
TEST_F(Vat7D1Okno, ThirdPageCheckedAndLockedWithTheBoxPages) {
    // After both quarters: the acceptance of a quarter still running would ask first.
    host::setToday(host::dayNumber(2011, 1, 12));
    for (const vat7::FormVersion* v : {&vat7::kVat7D_1, &vat7::kVat7D_2}) {
        SCOPED_TRACE(v->id.exportName);
        wersja = v;
        const Short r = v == &vat7::kVat7D_1 ? 2009 : 2010;
        const Long id = zapisanaWersji(*v, r, 4);
        ustawElement(id, 121, "2");
        uruchomOkno(*v, id, [&](host::test::UiScript& s) {
            s.select("?sStatus", 2).check([&](Window& w) {
                EXPECT_EQ(w.text("?sStatus"), "Bufor");
                EXPECT_EQ(w.focus(), w.id("?VAT7:Liczba_121"));
            });
            s.press("?Tab3")
                .press("?Option69:Radio2")
                .select("?CurrentTab", 1)
                .select("?sStatus", 2)
                .check([](Window& w) {
                    EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
                    EXPECT_TRUE(w.readOnly("?VAT7:Tekst_100"));
                    EXPECT_TRUE(w.readOnly("?VAT7:Tekst_102"));
                    EXPECT_FALSE(w.enabled("?VAT7:Liczba_121"));
                    EXPECT_TRUE(w.enabled("?PON:Uwagi"));
                    EXPECT_FALSE(w.readOnly("?PON:Uwagi"));
                });
        }, true);
    }
}

// The year is taken from 2004 to 2100, the quarter (in the header and in box 4) from 1 to 4.
TEST_F(Vat7D1Okno, PeriodWithinItsRanges) {
    const Long id = zapisanaWersji(vat7::kVat7D_1, 2009, 4);
    uruchomOkno(vat7::kVat7D_1, id, [](host::test::UiScript& s) {
        s.check([](Window& w) {
            using Zakres = std::optional<std::pair<Decimal, Decimal>>;
            EXPECT_EQ(w.range("?PON:Rok"), (Zakres{{Decimal(2004), Decimal(2100)}}));
            EXPECT_EQ(w.range("?PON:Miesiac"), (Zakres{{Decimal(1), Decimal(4)}}));
            EXPECT_EQ(w.range("?VAT7:Tekst_4"), (Zakres{{Decimal(1), Decimal(4)}}));
            EXPECT_EQ(w.text("?VAT7:Tekst_4"), "04");
        });
    });
}

// A refund split that fails its check and then adds up: the second acceptance goes through, the
// failure of the first leaving nothing behind.
TEST_F(Vat7D1Okno, APassingSplitCheckClearsItsMark) {
    const Long id = zapisanaWersji(vat7::kVat7D_1, 2009, 4);
    for (auto [pozycja, kwota] : std::initializer_list<std::pair<Short, const char*>>{
             {96, "2000"}, {97, "2000"}, {98, "100"}, {150, "60"}, {147, "30"}, {140, "0"}})
        ustawElement(id, pozycja, kwota);
    uruchomOkno(vat7::kVat7D_1, id, [](host::test::UiScript& s) {
        s.select("?sStatus", 2)
            .check([](Window& w) { EXPECT_EQ(w.text("?sStatus"), "Bufor"); })
            .select("?CurrentTab", 3)
            .type("?VAT7:Liczba_147", "40")
            .select("?CurrentTab", 1)
            .select("?sStatus", 2)
            .check([](Window& w) { EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana"); });
    }, true);
}

// The VAT-ZD tab's lists: the not-subject net column of the positions is headed "Netto NP" (the
// amount edit finds its rate from it), the totals keep the rounded correction headers.
TEST_F(Vat7D7Okno, VatZdListHeaders) {
    otworz();
    host::test::UiScript s;
    s.in("VAT_7D_7").press("?VatZDTab").check([](Window& w) {
        const auto pozycje = w.listFormat("?bqWierzyciel");
        ASSERT_TRUE(pozycje);
        ASSERT_EQ(pozycje->columns.size(), 21u);
        EXPECT_EQ(pozycje->columns[1].header, "Lp.");
        EXPECT_EQ(pozycje->columns[7].header, "Termin");
        EXPECT_EQ(pozycje->columns[20].header, "Netto NP");
        const auto sumy = w.listFormat("?bqWierzycielSumy");
        ASSERT_TRUE(sumy);
        EXPECT_EQ(sumy->columns[0].header, "Korekta podst. podat. (zaokrąglone)");
        EXPECT_EQ(sumy->columns[2].header, "Korekta VAT (zaokrąglone)");
    }).press("?Cli_Anuluj");
    EXPECT_EQ(uruchom(vat7::kVat7D_7), 0);
}

}  // namespace

namespace {

// The window's identity as the host's control registry, the extension hooks and the print
// processes get it: the numbers of the controls its own Part names, the window objects in their
// order with the split bar of this procedure, and the resizer holding the advances' remarks and the
// NAD-ZP justification with the annexes' texts.
TEST_F(Vat7D7Okno, ControlNumbersAndWindowObjects) {
    otworz();
    host::test::UiScript s;
    vat7::Vat7Form okno{vat7::kVat7D_7, rok, miesiac};
    s.in("VAT_7D_7")
        .check([&](Window& w) {
            const std::pair<const char*, Long> numery[] = {
                {"?PopupButton", 313}, {"?PopupCheck", 314}, {"?OrdZUTab", 365},   {"?VatZZTab", 369},
                {"?VatZTTab", 377},    {"?NadZPTab", 383},   {"?VatZDTab", 389},   {"?SplitImage", 424},
                {"?ControlImage", 425}, {"?RegionImage", 433}, {"?InsertImage", 429}, {"?CheckImage", 430},
                {"?List", 318}};
            for (auto [etykieta, numer] : numery) EXPECT_EQ(w.id(etykieta), numer) << etykieta;
            auto& f = okno;
            EXPECT_EQ(vat7::test::zarejestrowaneObiekty(f), vat7::test::obiektyOknaVat7D(f));
            EXPECT_EQ(f.podzialOkna.PROCEDURENAME, "VAT_7D_7");
            EXPECT_EQ(f.podzialOkna.ORIENTATION, "X");
            EXPECT_EQ(f.podzialOkna.REGIONNAME, "SplitRegion");
            std::map<std::string, Long> flagi;
            for (auto& a : f.chrom.rozmiar.anchors()) flagi[w.find(a.control)->label] = a.flags;
            for (auto c : {"?PON:Uwagi", "?NadZP:TrescUzasadnienia"}) EXPECT_EQ(flagi[c], 16) << c;
        })
        .close();
    EXPECT_EQ(okno.run(), 0);
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace

namespace vat7::test {

// The registry holds the window's controls numbered in the window's order from its first, then the
// two arrows of the attachment list (none on VAT-7D (1)); the captions and pictures are the
// version's, the period the stored quarter.
RejestrOkna rejestrVat7D7() {
    RejestrOkna r{.rekord = &vat7::kVat7D_7, .rok = 2016, .okres = 2, .dzis = host::dayNumber(2016, 10, 12),
                  .pierwszy = 1, .ile = 440};
    r.kontrolki = {
        "?TOOLBAR1", "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton",
        "?GraphPopupCheck", "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton",
        "?VatButton", "?PobierzUPO", "?Pinezka", "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok",
        "?MiesiacPrompt", "?PON:Miesiac", "?NumerPrompt", "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup",
        "?PON:Szacunkowy", "?PON:Szacunkowy:Radio1", "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy",
        "?PON:StrukturaSprzedazy", "?PON:NrProtokolu:Prompt", "?PON:NrProtokolu", "?USButton", "?sUrzad",
        "?String32", "?VAT7:Tekst_155", "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal",
        "?ZatwierdzilPrompt", "?sZatwierdzil", "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt",
        "?RefId", "?DataWyslaniaUPOPrompt", "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO",
        "?Tab1", "?Prompt1", "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4",
        "?VAT7:Tekst_109", "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3",
        "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2",
        "?String7", "?VAT7:Tekst_7", "?String28", "?String30", "?String31", "?String100", "?VAT7:Tekst_157",
        "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?VAT7:Tekst_160", "?String101", "?VAT7:Tekst_9", "?Prompt51a",
        "?Prompt63a", "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8",
        "?Prompt120", "?Prompt121", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a",
        "?Prompt64:10b", "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212",
        "?VAT7:Liczba_191", "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:24", "?Prompt92:8", "?Prompt92:12",
        "?Prompt64:9", "?Prompt64:9b", "?Prompt213", "?Prompt214", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192",
        "?VAT7:Liczba_193", "?Prompt217", "?Prompt217b", "?Prompt217d", "?VAT7:Liczba_80", "?Prompt218",
        "?Prompt218b", "?Prompt218c", "?Prompt218d", "?VAT7:Liczba_81", "?Prompt218e", "?VAT7:Liczba_82",
        "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148",
        "?VAT7:Liczba_128", "?Prompt92:23", "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64",
        "?VAT7:Liczba_65", "?VAT7:Liczba_66", "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116",
        "?Prompt92:15", "?VAT7:Liczba_138", "?Prompt92:16", "?Prompt158", "?Prompt92", "?Prompt92:2", "?Prompt92:3",
        "?Prompt92:4", "?Prompt92:14", "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b",
        "?Prompt92:11", "?Prompt64:4a", "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5",
        "?VAT7:Liczba_139", "?VAT7:Liczba_123", "?Prompt92:6", "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a",
        "?Prompt64:6b", "?Prompt258", "?Prompt92:7", "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17",
        "?VAT7:Liczba_122", "?Prompt158:2a:2", "?Prompt158:2b:2", "?Prompt92:21", "?VAT7:Liczba_129", "?Prompt159",
        "?Prompt92:25", "?Prompt92:26", "?VAT7:Liczba_146", "?VAT7:Liczba_70", "?Prompt70:2", "?Prompt6", "?Prompt7",
        "?Prompt92:22", "?VAT7:Liczba_29", "?Tab2", "?Prompt58a", "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b",
        "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2", "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51",
        "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8", "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132",
        "?Prompt109", "?Prompt60", "?VAT7:Liczba_133", "?Prompt219", "?Prompt219a", "?VAT7:Liczba_83", "?Prompt110",
        "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b", "?Prompt81",
        "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82",
        "?VAT7:Liczba_94", "?PROMPT5", "?PROMPT8", "?Prompt95", "?VAT7:Liczba_171", "?Prompt96", "?Prompt101",
        "?VAT7:Liczba_172", "?Prompt102", "?Prompt103", "?Prompt104", "?VAT7:Liczba_173", "?Prompt105", "?Prompt106",
        "?Prompt112", "?VAT7:Liczba_174", "?Prompt113", "?Prompt116", "?VAT7:Liczba_151", "?Option70:Radio1",
        "?Option70:Radio2", "?Prompt114", "?Prompt115", "?VAT7:Liczba_175", "?Prompt83", "?PROMPT9", "?Prompt84",
        "?VAT7:Liczba_96", "?Prompt76", "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98",
        "?VAT7:Liczba_150", "?VAT7:Liczba_140", "?VAT7:Liczba_147", "?Prompt86:2", "?Prompt79:2", "?Prompt86:3",
        "?Prompt79:3", "?Prompt87:2", "?Prompt79:4", "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2",
        "?Group3", "?f567", "?f562", "?f563", "?f564", "?VAT7:Liczba_194", "?Option194:Radio1", "?Option194:Radio2",
        "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134",
        "?Option69:Radio1:2", "?Option69:Radio2:2", "?Group4", "?VAT7:Liczba_75_Tak", "?VAT7:Liczba_75_Nie",
        "?VAT7:Liczba_195", "?Option195:Radio1", "?Option195:Radio2", "?Group196", "?VAT7:Liczba_196", "?Prompt88a",
        "?Prompt88b", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101", "?Prompt90:2",
        "?VAT7:Tekst_135", "?Prompt91", "?VAT7:Tekst_102", "?PlatnosciTab", "?BrowseQueue", "?Platnosc:Change",
        "?Platnosc:Delete", "?PopupButton", "?PopupCheck", "?KsiegowoscTab", "?IdKsiegowePrompt",
        "?DZKIdentyfikator", "?List", "?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik",
        "?KsiegujButton", "?BRW7::TotalWorking", "?Insert", "?Change", "?DeleteGroup", "?Delete", "?ZaliczkiTab",
        "?Prompt151", "?Prompt152", "?Prompt157", "?Prompt150", "?VAT7:Liczba_179", "?OptionZaliczki:Radio1",
        "?OptionZaliczki:Radio2", "?OptionZaliczki:Radio3", "?Prompt147", "?Prompt148", "?Prompt149", "?Prompt137",
        "?Prompt140a", "?Prompt140b", "?VAT7:Liczba_165", "?VAT7:Liczba_166", "?VAT7:Liczba_176", "?Prompt140c",
        "?Prompt161", "?Prompt140d", "?Prompt160", "?Prompt138", "?Prompt141a", "?VAT7:Liczba_167",
        "?VAT7:Liczba_168", "?VAT7:Liczba_177", "?Prompt141b", "?Prompt141c", "?Prompt139", "?Prompt142",
        "?VAT7:Liczba_169", "?VAT7:Liczba_170", "?VAT7:Liczba_178", "?Prompt155", "?PON:Uwagi", "?OrdZUTab",
        "?OrdZUTabPrompt1", "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia", "?VatZZTab", "?VatZZTabPrompt1",
        "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw",
        "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab", "?VatZTTabPrompt1", "?VatZTTabPrompt2",
        "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia", "?NadZPTab", "?NadZPTabPrompt1",
        "?NadZPTabPrompt2", "?NadZP:KwotaNadplat", "?NadZPTabPrompt3", "?NadZP:TrescUzasadnienia", "?VatZDTab",
        "?bqWierzyciel", "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr",
        "?RejestrWierz", "?PromptZDKorektaTypDok", "?ListZDTypKor", "?btnWZDGenerujKorVat", "?dZDNaDzien",
        "?bWZDSuma", "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc",
        "?btnWZDPodgladPlat", "?btnWZDDelete", "?PromptPodsumowanie", "?bqWierzycielSumy", "?BrowseQueueEIPRegion",
        "?InsertEIP", "?ChangeEIP", "?DeleteEIP", "?CurrentTabZD", "?WierzycielTab", "?VatZDTabPrompt1a",
        "?VatZDTabPrompt1b", "?DluznikTab", "?VatZDTabPrompt2a", "?VatZDTabPrompt2b", "?PromptZDStatus",
        "?sZDStatus", "?TabZalaczniki", "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage",
        "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage",
        "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1", "?Przeslona:2",
        "?Przeslona:3",
         };
    r.strzalki = Strzalki::Nazwy;
    r.teksty = {{"?Group4", "73. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
          {"?VAT7:Liczba_121", "71. Wniosek o zwrot podatku"},
          {"?VAT7:Liczba_195", "74. Zawiadomienie VAT-ZD"},
          {"?Group196", "75. Jeżeli w poz. 74 zaznaczono kwadrat nr1 należy podać liczbę załączników VAT-ZD"},
          {"?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 53."},
          {"?Prompt152", "deklaracji  VAT-7D. Kwoty zaliczek nie generują płatności, pomniejszane są"},
          {"?Prompt157", "o nadpłatę zaliczek wykazaną w polu 56 deklaracji VAT-7D za poprzedni kwartał."},
          {"?MiesiacPrompt", "Kwartał:"},
          {"?PON:Miesiac", "2"}};
    r.obrazy = {};
    return r;
}

RejestrOkna rejestrVat7D6() {
    RejestrOkna r{.rekord = &vat7::kVat7D_6, .rok = 2016, .okres = 2, .dzis = host::dayNumber(2016, 10, 12),
                  .pierwszy = 2, .ile = 432};
    r.kontrolki = {
        "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton", "?GraphPopupCheck",
        "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton", "?VatButton", "?PobierzUPO",
        "?Pinezka", "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt", "?PON:Miesiac",
        "?NumerPrompt", "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy",
        "?PON:Szacunkowy:Radio1", "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy",
        "?PON:NrProtokolu:Prompt", "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155",
        "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt",
        "?sZatwierdzil", "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt", "?RefId",
        "?DataWyslaniaUPOPrompt", "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO", "?Tab1",
        "?Prompt1", "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4",
        "?VAT7:Tekst_109", "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3",
        "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2",
        "?String7", "?VAT7:Tekst_7", "?String28", "?String30", "?String31", "?String100", "?VAT7:Tekst_157",
        "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?VAT7:Tekst_160", "?String101", "?VAT7:Tekst_9", "?Prompt51a",
        "?Prompt63a", "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8",
        "?Prompt120", "?Prompt121", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a",
        "?Prompt64:10b", "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212",
        "?VAT7:Liczba_191", "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:24", "?Prompt92:8", "?Prompt92:12",
        "?Prompt64:9", "?Prompt64:9b", "?Prompt213", "?Prompt214", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192",
        "?VAT7:Liczba_193", "?Prompt217", "?Prompt217b", "?Prompt217d", "?VAT7:Liczba_80", "?Prompt218", "?Prompt218b",
        "?Prompt218c", "?Prompt218d", "?VAT7:Liczba_81", "?Prompt218e", "?VAT7:Liczba_82", "?Prompt92:9",
        "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148", "?VAT7:Liczba_128", "?Prompt92:23",
        "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64", "?VAT7:Liczba_65", "?VAT7:Liczba_66",
        "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116", "?Prompt92:15", "?VAT7:Liczba_138", "?Prompt92:16",
        "?Prompt158", "?Prompt92", "?Prompt92:2", "?Prompt92:3", "?Prompt92:4", "?Prompt92:14", "?Prompt64:2a",
        "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11", "?Prompt64:4a", "?Prompt64:4b", "?Prompt92:10",
        "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139", "?VAT7:Liczba_123", "?Prompt92:6", "?Prompt64:7",
        "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b", "?Prompt258", "?Prompt92:7", "?Prompt158:2a", "?Prompt158:2b",
        "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt159", "?Prompt92:25", "?Prompt92:26", "?VAT7:Liczba_146",
        "?VAT7:Liczba_70", "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:21", "?VAT7:Liczba_29", "?Tab2",
        "?Prompt58a", "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133",
        "?Prompt219", "?Prompt219a", "?VAT7:Liczba_83", "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a",
        "?Prompt70b", "?Prompt72a", "?Prompt72b", "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202",
        "?VAT7:Liczba_118", "?Prompt73", "?Prompt82", "?VAT7:Liczba_94", "?Prompt95", "?VAT7:Liczba_171", "?Prompt96",
        "?Prompt101", "?VAT7:Liczba_172", "?Prompt102", "?Prompt103", "?Prompt104", "?VAT7:Liczba_173", "?Prompt105",
        "?Prompt106", "?Prompt112", "?VAT7:Liczba_174", "?Prompt113", "?Prompt116", "?VAT7:Liczba_151",
        "?Option70:Radio1", "?Option70:Radio2", "?Prompt114", "?Prompt115", "?VAT7:Liczba_175", "?Prompt83",
        "?Prompt84", "?VAT7:Liczba_96", "?Prompt76", "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98",
        "?VAT7:Liczba_150", "?VAT7:Liczba_140", "?VAT7:Liczba_147", "?Prompt86:2", "?Prompt79:2", "?Prompt86:3",
        "?Prompt79:3", "?Prompt87:2", "?Prompt79:4", "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2",
        "?Group3", "?f567", "?f562", "?f563", "?f564", "?VAT7:Liczba_194", "?Option194:Radio1", "?Option194:Radio2",
        "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134",
        "?Option69:Radio1:2", "?Option69:Radio2:2", "?Group4", "?VAT7:Liczba_75_Tak", "?VAT7:Liczba_75_Nie",
        "?VAT7:Liczba_195", "?Option195:Radio1", "?Option195:Radio2", "?Group196", "?VAT7:Liczba_196", "?Prompt88a",
        "?Prompt88b", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135",
        "?Prompt91", "?VAT7:Tekst_102", "?PlatnosciTab", "?BrowseQueue", "?Platnosc:Change", "?Platnosc:Delete",
        "?PopupButton", "?PopupCheck", "?KsiegowoscTab", "?IdKsiegowePrompt", "?DZKIdentyfikator", "?List",
        "?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?BRW7::TotalWorking",
        "?Insert", "?Change", "?DeleteGroup", "?Delete", "?ZaliczkiTab", "?Prompt151", "?Prompt152", "?Prompt157",
        "?Prompt150", "?VAT7:Liczba_179", "?OptionZaliczki:Radio1", "?OptionZaliczki:Radio2", "?OptionZaliczki:Radio3",
        "?Prompt147", "?Prompt148", "?Prompt149", "?Prompt137", "?Prompt140a", "?Prompt140b", "?VAT7:Liczba_165",
        "?VAT7:Liczba_166", "?VAT7:Liczba_176", "?Prompt140c", "?Prompt161", "?Prompt140d", "?Prompt160", "?Prompt138",
        "?Prompt141a", "?VAT7:Liczba_167", "?VAT7:Liczba_168", "?VAT7:Liczba_177", "?Prompt141b", "?Prompt141c",
        "?Prompt139", "?Prompt142", "?VAT7:Liczba_169", "?VAT7:Liczba_170", "?VAT7:Liczba_178", "?Prompt155",
        "?PON:Uwagi", "?OrdZUTab", "?OrdZUTabPrompt1", "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia", "?VatZZTab",
        "?VatZZTabPrompt1", "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw",
        "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab", "?VatZTTabPrompt1", "?VatZTTabPrompt2",
        "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia", "?NadZPTab", "?NadZPTabPrompt1",
        "?NadZPTabPrompt2", "?NadZP:KwotaNadplat", "?NadZPTabPrompt3", "?NadZP:TrescUzasadnienia", "?VatZDTab",
        "?bqWierzyciel", "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr",
        "?RejestrWierz", "?PromptZDKorektaTypDok", "?ListZDTypKor", "?btnWZDGenerujKorVat", "?dZDNaDzien", "?bWZDSuma",
        "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc", "?btnWZDPodgladPlat",
        "?btnWZDDelete", "?PromptPodsumowanie", "?bqWierzycielSumy", "?BrowseQueueEIPRegion", "?InsertEIP",
        "?ChangeEIP", "?DeleteEIP", "?CurrentTabZD", "?WierzycielTab", "?VatZDTabPrompt1a", "?VatZDTabPrompt1b",
        "?DluznikTab", "?VatZDTabPrompt2a", "?VatZDTabPrompt2b", "?PromptZDStatus", "?sZDStatus", "?TabZalaczniki",
        "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage", "?ExportImage", "?RunImage",
        "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage", "?Cli_Zapisz", "?Cli_Anuluj",
        "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1", "?Przeslona:2", "?Przeslona:3",
         };
    r.strzalki = Strzalki::Nazwy;
    r.teksty = {{"?Group4", "72. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
          {"?VAT7:Liczba_121", "70. Wniosek o zwrot podatku"},
          {"?VAT7:Liczba_134", "71. Wniosek o przyspieszenie terminu zwrotu podatku"},
          {"?VAT7:Liczba_195", "73. Zawiadomienie VAT-ZD"},
          {"?Group196", "74. Liczba załączników VAT-ZD"},
          {"?f567", "65. art. 119 ustawy"},
          {"?f564", "68. art. 136 ustawy"},
          {"?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 52."},
          {"?Prompt157", "o nadpłatę zaliczek wykazaną w polu 55 deklaracji VAT-7D za poprzedni kwartał."},
          {"?MiesiacPrompt", "Kwartał:"},
          {"?PON:Miesiac", "2"}};
    r.obrazy = {{"?VAT7:Liczba_150", "@n-16.2"}, {"?VAT7:Liczba_174", "@n-21.2"}, {"?VAT7:Liczba_171", "@n-15.2"}};
    return r;
}

RejestrOkna rejestrVat7D5() {
    RejestrOkna r{.rekord = &vat7::kVat7D_5, .rok = 2016, .okres = 2, .dzis = host::dayNumber(2016, 10, 12),
                  .pierwszy = 2, .ile = 422};
    r.kontrolki = {
        "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton", "?GraphPopupCheck",
        "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton", "?VatButton", "?PobierzUPO",
        "?Pinezka", "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt", "?PON:Miesiac",
        "?NumerPrompt", "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy",
        "?PON:Szacunkowy:Radio1", "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy",
        "?PON:NrProtokolu:Prompt", "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155",
        "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt",
        "?sZatwierdzil", "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt", "?RefId",
        "?DataWyslaniaUPOPrompt", "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO", "?Tab1",
        "?Prompt1", "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4",
        "?VAT7:Tekst_109", "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3",
        "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2",
        "?String7", "?VAT7:Tekst_7", "?String28", "?String30", "?String31", "?String100", "?VAT7:Tekst_157",
        "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?VAT7:Tekst_160", "?String101", "?VAT7:Tekst_9", "?Prompt51a",
        "?Prompt63a", "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8",
        "?Prompt120", "?Prompt121", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a",
        "?Prompt64:10b", "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212",
        "?VAT7:Liczba_191", "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:24", "?Prompt92:8", "?Prompt92:12",
        "?Prompt64:9", "?Prompt213", "?Prompt214", "?Prompt217", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192",
        "?VAT7:Liczba_193", "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148",
        "?VAT7:Liczba_128", "?Prompt92:23", "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64", "?VAT7:Liczba_65",
        "?VAT7:Liczba_66", "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116", "?Prompt92:15",
        "?VAT7:Liczba_138", "?Prompt92:16", "?Prompt158", "?Prompt92", "?Prompt92:2", "?Prompt92:3", "?Prompt92:4",
        "?Prompt92:14", "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11", "?Prompt64:4a",
        "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139", "?VAT7:Liczba_123",
        "?Prompt92:6", "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b", "?Prompt258", "?Prompt92:7",
        "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt159", "?Prompt92:25",
        "?Prompt92:26", "?VAT7:Liczba_146", "?VAT7:Liczba_70", "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:21",
        "?VAT7:Liczba_29", "?Prompt200a", "?Prompt200b", "?Prompt92:22", "?VAT7:Liczba_117", "?Tab2", "?Prompt58a",
        "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133",
        "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b",
        "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82",
        "?VAT7:Liczba_94", "?Prompt95", "?VAT7:Liczba_171", "?Prompt96", "?Prompt101", "?VAT7:Liczba_172",
        "?Prompt102", "?Prompt103", "?Prompt104", "?VAT7:Liczba_173", "?Prompt105", "?Prompt106", "?Prompt112",
        "?VAT7:Liczba_174", "?Prompt113", "?Prompt116", "?VAT7:Liczba_151", "?Option70:Radio1", "?Option70:Radio2",
        "?Prompt114", "?Prompt115", "?VAT7:Liczba_175", "?Prompt83", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76",
        "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?VAT7:Liczba_150", "?VAT7:Liczba_140",
        "?VAT7:Liczba_147", "?Prompt86:2", "?Prompt79:2", "?Prompt86:3", "?Prompt79:3", "?Prompt87:2", "?Prompt79:4",
        "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2", "?Group3", "?f567", "?f562", "?f563", "?f564",
        "?VAT7:Liczba_194", "?Option194:Radio1", "?Option194:Radio2", "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121",
        "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2",
        "?Group4", "?VAT7:Liczba_75_Tak", "?VAT7:Liczba_75_Nie", "?VAT7:Liczba_195", "?Option195:Radio1",
        "?Option195:Radio2", "?Group196", "?VAT7:Liczba_196", "?Prompt88a", "?Prompt88b", "?Prompt89",
        "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt91",
        "?VAT7:Tekst_102", "?PlatnosciTab", "?BrowseQueue", "?Platnosc:Change", "?Platnosc:Delete", "?PopupButton",
        "?PopupCheck", "?KsiegowoscTab", "?IdKsiegowePrompt", "?DZKIdentyfikator", "?List", "?SchematPrompt",
        "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?BRW7::TotalWorking", "?Insert", "?Change",
        "?DeleteGroup", "?Delete", "?ZaliczkiTab", "?Prompt151", "?Prompt152", "?Prompt157", "?Prompt150",
        "?VAT7:Liczba_179", "?OptionZaliczki:Radio1", "?OptionZaliczki:Radio2", "?OptionZaliczki:Radio3", "?Prompt147",
        "?Prompt148", "?Prompt149", "?Prompt137", "?Prompt140a", "?Prompt140b", "?VAT7:Liczba_165", "?VAT7:Liczba_166",
        "?VAT7:Liczba_176", "?Prompt140c", "?Prompt161", "?Prompt140d", "?Prompt160", "?Prompt138", "?Prompt141a",
        "?VAT7:Liczba_167", "?VAT7:Liczba_168", "?VAT7:Liczba_177", "?Prompt141b", "?Prompt141c", "?Prompt139",
        "?Prompt142", "?VAT7:Liczba_169", "?VAT7:Liczba_170", "?VAT7:Liczba_178", "?Prompt155", "?PON:Uwagi",
        "?OrdZUTab", "?OrdZUTabPrompt1", "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia", "?VatZZTab",
        "?VatZZTabPrompt1", "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw",
        "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab", "?VatZTTabPrompt1", "?VatZTTabPrompt2",
        "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia", "?NadZPTab", "?NadZPTabPrompt1",
        "?NadZPTabPrompt2", "?NadZP:KwotaNadplat", "?NadZPTabPrompt3", "?NadZP:TrescUzasadnienia", "?VatZDTab",
        "?bqWierzyciel", "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr",
        "?RejestrWierz", "?PromptZDKorektaTypDok", "?ListZDTypKor", "?btnWZDGenerujKorVat", "?dZDNaDzien", "?bWZDSuma",
        "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc", "?btnWZDPodgladPlat",
        "?btnWZDDelete", "?PromptPodsumowanie", "?bqWierzycielSumy", "?BrowseQueueEIPRegion", "?InsertEIP",
        "?ChangeEIP", "?DeleteEIP", "?CurrentTabZD", "?WierzycielTab", "?VatZDTabPrompt1a", "?VatZDTabPrompt1b",
        "?DluznikTab", "?VatZDTabPrompt2a", "?VatZDTabPrompt2b", "?PromptZDStatus", "?sZDStatus", "?TabZalaczniki",
        "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage", "?ExportImage", "?RunImage",
        "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage", "?Cli_Zapisz", "?Cli_Anuluj",
        "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1", "?Przeslona:2", "?Przeslona:3",
         };
    r.strzalki = Strzalki::ZOkna;
    r.teksty = {{"?Group4", "69. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
          {"?VAT7:Liczba_194", "66. Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89b ust.4 "},
          {"?VAT7:Liczba_121", "67. Wniosek o zwrot podatku"},
          {"?VAT7:Liczba_134", "68. Wniosek o przyspieszenie terminu zwrotu podatku"},
          {"?VAT7:Liczba_195", "70. Zawiadomienie VAT-ZD"},
          {"?Group196", "71. Liczba załączników VAT-ZD"},
          {"?f567", "62. art. 119 ustawy"},
          {"?f564", "65. art. 136 ustawy"},
          {"?Prompt200a", "Kwota podatku naliczonego wynikającego ze spisu z natury, o którym mowa"},
          {"?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 49."},
          {"?Prompt157", "o nadpłatę zaliczek wykazaną w polu 52 deklaracji VAT-7D za poprzedni kwartał."},
          {"?MiesiacPrompt", "Kwartał:"},
          {"?PON:Miesiac", "2"}};
    r.obrazy = {{"?VAT7:Liczba_98", "@n-16.2"}, {"?VAT7:Liczba_150", "@n-16.2"}, {"?VAT7:Liczba_147", "@n-16.2"},
          {"?VAT7:Liczba_140", "@n-16.2"}, {"?VAT7:Liczba_117", "@n-15.2"}, {"?VAT7:Liczba_144", "@n-16.2"},
          {"?VAT7:Liczba_191", "@n-16.2"}, {"?VAT7:Liczba_145", "@n-16.2"}, {"?VAT7:Liczba_116", "@n-15.2"},
          {"?VAT7:Liczba_129", "@n-15.2"}, {"?VAT7:Liczba_29", "@n-15.2"}, {"?VAT7:Liczba_93", "@n-15.2"},
          {"?VAT7:Liczba_118", "@n-15.2"}, {"?VAT7:Liczba_96", "@n-15.2"}, {"?VAT7:Liczba_174", "@n-21.2"},
          {"?VAT7:Liczba_97", "@n-21.2"}, {"?VAT7:Liczba_99", "@n-21.2"},
          // the rest of the form's picture table (amounts with their grosze, settled)
          {"?VAT7:Liczba_58", "@n-21.2"}, {"?VAT7:Liczba_59", "@n-21.2"}, {"?VAT7:Liczba_125", "@n-21.2"},
          {"?VAT7:Liczba_126", "@n-21.2"}, {"?VAT7:Liczba_192", "@n-21.2"}, {"?VAT7:Liczba_193", "@n-21.2"},
          {"?VAT7:Liczba_127", "@n-21.2"}, {"?VAT7:Liczba_149", "@n-21.2"}, {"?VAT7:Liczba_148", "@n-21.2"},
          {"?VAT7:Liczba_128", "@n-21.2"}, {"?VAT7:Liczba_61", "@n-21.2"}, {"?VAT7:Liczba_63", "@n-21.2"},
          {"?VAT7:Liczba_64", "@n-21.2"}, {"?VAT7:Liczba_65", "@n-21.2"}, {"?VAT7:Liczba_66", "@n-21.2"},
          {"?VAT7:Liczba_111", "@n-21.2"}, {"?VAT7:Liczba_112", "@n-21.2"}, {"?VAT7:Liczba_138", "@n-21.2"},
          {"?VAT7:Liczba_139", "@n-21.2"}, {"?VAT7:Liczba_123", "@n-21.2"}, {"?VAT7:Liczba_146", "@n-21.2"},
          {"?VAT7:Liczba_70", "@n-21.2"}, {"?VAT7:Liczba_47", "@n-21.2"}, {"?VAT7:Liczba_48", "@n-21.2"},
          {"?VAT7:Liczba_51", "@n-21.2"}, {"?VAT7:Liczba_52", "@n-21.2"}, {"?VAT7:Liczba_132", "@n-21.2"},
          {"?VAT7:Liczba_133", "@n-21.2"}, {"?VAT7:Liczba_73", "@n-21.2"}, {"?VAT7:Liczba_94", "@n-21.2"},
          {"?VAT7:Liczba_196", "@n-21.2"}, {"?VAT7:Liczba_171", "@n-15.2"},
          {"?VAT7:Liczba_172", "@n-15.2"}, {"?VAT7:Liczba_173", "@n-15.2"}, {"?VAT7:Liczba_175", "@n-15.2"},
          {"?VAT7:Liczba_165", "@n-15.2"}, {"?VAT7:Liczba_166", "@n-15.2"}, {"?VAT7:Liczba_176", "@n-15.2"},
          {"?VAT7:Liczba_167", "@n-15.2"}, {"?VAT7:Liczba_168", "@n-15.2"}, {"?VAT7:Liczba_177", "@n-15.2"},
          {"?VAT7:Liczba_169", "@n-15.2"}, {"?VAT7:Liczba_170", "@n-15.2"}, {"?VAT7:Liczba_178", "@n-15.2"},
          {"?VatZZ:WnioskowanaKwotaZw", "@n-21.2"}, {"?VatZT:KwotaZwrotu25dni", "@n-21.2"},
          {"?NadZP:KwotaNadplat", "@n-21.2"}, {"?PON:Rok", "@n04"}, {"?VAT7:Tekst_109", "@n04"},
          {"?PON:Miesiac", "@n01"}, {"?PON:Numer", "@n5"}, {"?VAT7:Tekst_4", "@n02"}};
    return r;
}

RejestrOkna rejestrVat7D4() {
    RejestrOkna r{.rekord = &vat7::kVat7D_4, .rok = 2016, .okres = 2, .dzis = host::dayNumber(2016, 10, 12),
                  .pierwszy = 2, .ile = 444};
    r.kontrolki = {
        "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton", "?GraphPopupCheck",
        "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton", "?VatButton", "?PobierzUPO",
        "?Pinezka", "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt", "?PON:Miesiac",
        "?NumerPrompt", "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy",
        "?PON:Szacunkowy:Radio1", "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy",
        "?PON:NrProtokolu:Prompt", "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155",
        "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt",
        "?sZatwierdzil", "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt", "?RefId",
        "?DataWyslaniaUPOPrompt", "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO", "?Tab1",
        "?Prompt1", "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4",
        "?VAT7:Tekst_109", "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3",
        "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2",
        "?String7", "?VAT7:Tekst_7", "?String28", "?String30", "?String31", "?String100", "?VAT7:Tekst_157",
        "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?VAT7:Tekst_160", "?VAT7:Tekst_15", "?String101", "?VAT7:Tekst_9",
        "?String19", "?String20", "?VAT7:Tekst_16", "?String21", "?VAT7:Tekst_122", "?String22", "?VAT7:Tekst_17",
        "?String23", "?VAT7:Tekst_18", "?String24", "?VAT7:Tekst_19", "?String25", "?VAT7:Tekst_20", "?String26",
        "?VAT7:Tekst_21", "?String27", "?VAT7:Tekst_22", "?String29", "?VAT7:Tekst_23", "?Prompt51a", "?Prompt63a",
        "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8", "?Prompt120",
        "?Prompt121", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a", "?Prompt64:10b",
        "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212", "?VAT7:Liczba_191",
        "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:24", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9",
        "?Prompt213", "?Prompt214", "?Prompt217", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192", "?VAT7:Liczba_193",
        "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148",
        "?VAT7:Liczba_128", "?Prompt92:23", "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64",
        "?VAT7:Liczba_65", "?VAT7:Liczba_66", "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116",
        "?Prompt92:15", "?VAT7:Liczba_138", "?Prompt92:16", "?Prompt158", "?Prompt92", "?Prompt92:2", "?Prompt92:3",
        "?Prompt92:4", "?Prompt92:14", "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:2c", "?Prompt64:3a",
        "?Prompt64:3b", "?Prompt64:3c", "?Prompt92:11", "?Prompt64:4a", "?Prompt64:4b", "?Prompt64:4c",
        "?Prompt92:10", "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139", "?VAT7:Liczba_123", "?Prompt92:6",
        "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b", "?Prompt258", "?Prompt92:7", "?Prompt158:2a",
        "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt159", "?Prompt92:25", "?Prompt92:26",
        "?VAT7:Liczba_146", "?VAT7:Liczba_70", "?Tab2", "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:21",
        "?VAT7:Liczba_29", "?Prompt200a", "?Prompt200b", "?Prompt92:22", "?VAT7:Liczba_117", "?Prompt58a",
        "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133",
        "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b",
        "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82",
        "?VAT7:Liczba_94", "?Prompt95", "?VAT7:Liczba_171", "?Prompt96", "?Prompt101", "?VAT7:Liczba_172",
        "?Prompt102", "?Prompt103", "?Prompt104", "?VAT7:Liczba_173", "?Prompt105", "?Prompt106", "?Prompt112",
        "?VAT7:Liczba_174", "?Prompt113", "?Prompt116", "?VAT7:Liczba_151", "?Option70:Radio1", "?Option70:Radio2",
        "?Prompt114", "?Prompt115", "?VAT7:Liczba_175", "?Prompt83", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76",
        "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?VAT7:Liczba_150", "?VAT7:Liczba_140",
        "?VAT7:Liczba_147", "?Prompt86:2", "?Prompt79:2", "?Prompt86:3", "?Prompt79:3", "?Prompt87:2", "?Prompt79:4",
        "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2", "?Group3", "?f567", "?f562", "?f563", "?f564",
        "?VAT7:Liczba_194", "?Option194:Radio1", "?Option194:Radio2", "?Tab3", "?PromptF", "?Prompt76:2",
        "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134", "?Option69:Radio1:2",
        "?Option69:Radio2:2", "?Prompt88a", "?Prompt88b", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90",
        "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt91", "?VAT7:Tekst_102", "?Group4",
        "?VAT7:Liczba_75_Tak", "?VAT7:Liczba_75_Nie", "?VAT7:Liczba_195", "?Option195:Radio1", "?Option195:Radio2",
        "?Group196", "?VAT7:Liczba_196", "?PlatnosciTab", "?BrowseQueue", "?Platnosc:Change", "?Platnosc:Delete",
        "?PopupButton", "?PopupCheck", "?KsiegowoscTab", "?IdKsiegowePrompt", "?DZKIdentyfikator", "?List",
        "?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?BRW7::TotalWorking",
        "?Insert", "?Change", "?DeleteGroup", "?Delete", "?ZaliczkiTab", "?Prompt151", "?Prompt152", "?Prompt157",
        "?Prompt150", "?VAT7:Liczba_179", "?OptionZaliczki:Radio1", "?OptionZaliczki:Radio2",
        "?OptionZaliczki:Radio3", "?Prompt147", "?Prompt148", "?Prompt149", "?Prompt137", "?Prompt140a",
        "?Prompt140b", "?VAT7:Liczba_165", "?VAT7:Liczba_166", "?VAT7:Liczba_176", "?Prompt140c", "?Prompt161",
        "?Prompt140d", "?Prompt160", "?Prompt138", "?Prompt141a", "?VAT7:Liczba_167", "?VAT7:Liczba_168",
        "?VAT7:Liczba_177", "?Prompt141b", "?Prompt141c", "?Prompt139", "?Prompt142", "?VAT7:Liczba_169",
        "?VAT7:Liczba_170", "?VAT7:Liczba_178", "?Prompt155", "?PON:Uwagi", "?OrdZUTab", "?OrdZUTabPrompt1",
        "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia", "?VatZZTab", "?VatZZTabPrompt1", "?VatZZTabPrompt2",
        "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw", "?VatZZTabPrompt4",
        "?VatZZ:TrescUzasadnienia", "?VatZTTab", "?VatZTTabPrompt1", "?VatZTTabPrompt2", "?VatZT:KwotaZwrotu25dni",
        "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia", "?NadZPTab", "?NadZPTabPrompt1", "?NadZPTabPrompt2",
        "?NadZP:KwotaNadplat", "?NadZPTabPrompt3", "?NadZP:TrescUzasadnienia", "?VatZDTab", "?bqWierzyciel",
        "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr", "?RejestrWierz",
        "?PromptZDKorektaTypDok", "?ListZDTypKor", "?btnWZDGenerujKorVat", "?dZDNaDzien", "?bWZDSuma",
        "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc", "?btnWZDPodgladPlat",
        "?btnWZDDelete", "?PromptPodsumowanie", "?bqWierzycielSumy", "?BrowseQueueEIPRegion", "?InsertEIP",
        "?ChangeEIP", "?DeleteEIP", "?CurrentTabZD", "?WierzycielTab", "?VatZDTabPrompt1", "?DluznikTab",
        "?VatZDTabPrompt2", "?PromptZDStatus", "?sZDStatus", "?TabZalaczniki", "?ImageBrowseQueue", "?SplitImage",
        "?ControlImage", "?ImportImage", "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage",
        "?DeleteImage", "?RegionImage", "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode",
        "?Przeslona:1", "?Przeslona:2", "?Przeslona:3",
         };
    r.strzalki = Strzalki::ZOkna;
    r.teksty = {{"?Group4", "79. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
          {"?VAT7:Liczba_121", "77. Wniosek o zwrot podatku"},
          {"?VAT7:Liczba_134", "78. Wniosek o przyspieszenie terminu zwrotu podatku"},
          {"?VAT7:Liczba_194", "76. Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89b ust.4 "},
          {"?VAT7:Liczba_195", "80. Zawiadomienie VAT-ZD"},
          {"?Group196", "81. Liczba załączników VAT-ZD"},
          {"?f567", "72. art. 119 ustawy"},
          {"?f564", "75. art. 136 ustawy"},
          {"?Tab3", " Strona &3 "},
          {"?String19", "10. Kraj"},
          {"?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 56."},
          {"?Prompt157", "o nadpłatę zaliczek wykazaną w polu 61 deklaracji VAT-7D za poprzedni kwartał."},
          {"?MiesiacPrompt", "Kwartał:"},
          {"?PON:Miesiac", "2"}};
    r.obrazy = {{"?VAT7:Liczba_150", "@n-16.2"}, {"?VAT7:Liczba_174", "@n-21.2"}, {"?VAT7:Liczba_171", "@n-15.2"}};
    return r;
}

RejestrOkna rejestrVat7D3() {
    RejestrOkna r{.rekord = &vat7::kVat7D_3, .rok = 2016, .okres = 2, .dzis = host::dayNumber(2016, 10, 12),
                  .pierwszy = 2, .ile = 406};
    r.kontrolki = {
        "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton", "?GraphPopupCheck",
        "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton", "?PobierzUPO", "?Pinezka",
        "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt", "?PON:Miesiac", "?NumerPrompt",
        "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy", "?PON:Szacunkowy:Radio1",
        "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy", "?PON:NrProtokolu:Prompt",
        "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155", "?WprowadzilPrompt",
        "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt", "?sZatwierdzil",
        "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt", "?RefId", "?DataWyslaniaUPOPrompt",
        "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO", "?Tab1", "?Prompt1", "?VAT7:Tekst_1",
        "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4", "?VAT7:Tekst_109", "?Prompt118",
        "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3", "?Option5:Radio4", "?VAT7:Tekst_5",
        "?Prompt4", "?String12", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2", "?String7", "?VAT7:Tekst_7",
        "?String28", "?String30", "?String31", "?String100", "?VAT7:Tekst_157", "?VAT7:Tekst_158", "?VAT7:Tekst_159",
        "?VAT7:Tekst_160", "?VAT7:Tekst_15", "?String101", "?VAT7:Tekst_9", "?String18", "?String19", "?String20",
        "?VAT7:Tekst_16", "?String21", "?VAT7:Tekst_122", "?String22", "?VAT7:Tekst_17", "?String23",
        "?VAT7:Tekst_18", "?String24", "?VAT7:Tekst_19", "?String25", "?VAT7:Tekst_20", "?String26",
        "?VAT7:Tekst_21", "?String27", "?VAT7:Tekst_22", "?String29", "?VAT7:Tekst_23", "?Prompt51a", "?Prompt63a",
        "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8", "?Prompt120",
        "?Prompt121", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a", "?Prompt64:10b",
        "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212", "?VAT7:Liczba_191",
        "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:24", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9",
        "?Prompt213", "?Prompt214", "?Prompt217", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192", "?VAT7:Liczba_193",
        "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148",
        "?VAT7:Liczba_128", "?Prompt92:23", "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64",
        "?VAT7:Liczba_65", "?VAT7:Liczba_66", "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116",
        "?Prompt92:15", "?VAT7:Liczba_138", "?Prompt92:16", "?Prompt158", "?Prompt92", "?Prompt92:2", "?Prompt92:3",
        "?Prompt92:4", "?Prompt92:14", "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:2c", "?Prompt64:3a",
        "?Prompt64:3b", "?Prompt64:3c", "?Prompt92:11", "?Prompt64:4a", "?Prompt64:4b", "?Prompt64:4c",
        "?Prompt92:10", "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139", "?VAT7:Liczba_123", "?Prompt92:6",
        "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b", "?Prompt258", "?Prompt92:7", "?Tab2",
        "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt159", "?Prompt92:25",
        "?Prompt92:26", "?VAT7:Liczba_146", "?VAT7:Liczba_70", "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:21",
        "?VAT7:Liczba_29", "?Prompt200a", "?Prompt200b", "?Prompt92:22", "?VAT7:Liczba_117", "?Prompt58a",
        "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133",
        "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b",
        "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82",
        "?VAT7:Liczba_94", "?Prompt95", "?VAT7:Liczba_171", "?Prompt96", "?Prompt101", "?VAT7:Liczba_172",
        "?Prompt102", "?Prompt103", "?Prompt104", "?VAT7:Liczba_173", "?Prompt105", "?Prompt106", "?Prompt112",
        "?VAT7:Liczba_174", "?Prompt113", "?Prompt116", "?VAT7:Liczba_151", "?Option70:Radio1", "?Option70:Radio2",
        "?Prompt114", "?Prompt115", "?VAT7:Liczba_175", "?Prompt83", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76",
        "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?VAT7:Liczba_150", "?VAT7:Liczba_140",
        "?VAT7:Liczba_147", "?Prompt86:2", "?Prompt79:2", "?Prompt86:3", "?Prompt79:3", "?Prompt87:2", "?Prompt79:4",
        "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2", "?Group3", "?f567", "?f562", "?f563", "?f564",
        "?Tab3", "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2",
        "?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2", "?Prompt88a", "?Prompt88b", "?Prompt89",
        "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt91",
        "?VAT7:Tekst_102", "?Group4", "?VAT7:Liczba_75_Tak", "?VAT7:Liczba_75_Nie", "?PlatnosciTab", "?BrowseQueue",
        "?Platnosc:Change", "?Platnosc:Delete", "?PopupButton", "?PopupCheck", "?KsiegowoscTab", "?IdKsiegowePrompt",
        "?DZKIdentyfikator", "?List", "?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik",
        "?KsiegujButton", "?BRW7::TotalWorking", "?Insert", "?Change", "?DeleteGroup", "?Delete", "?ZaliczkiTab",
        "?Prompt151", "?Prompt152", "?Prompt157", "?Prompt150", "?VAT7:Liczba_179", "?OptionZaliczki:Radio1",
        "?OptionZaliczki:Radio2", "?OptionZaliczki:Radio3", "?Prompt147", "?Prompt148", "?Prompt149", "?Prompt137",
        "?Prompt140a", "?Prompt140b", "?VAT7:Liczba_165", "?VAT7:Liczba_166", "?VAT7:Liczba_176", "?Prompt140c",
        "?Prompt161", "?Prompt140d", "?Prompt160", "?Prompt138", "?Prompt141a", "?VAT7:Liczba_167",
        "?VAT7:Liczba_168", "?VAT7:Liczba_177", "?Prompt141b", "?Prompt141c", "?Prompt139", "?Prompt142",
        "?VAT7:Liczba_169", "?VAT7:Liczba_170", "?VAT7:Liczba_178", "?Prompt155", "?PON:Uwagi", "?OrdZUTab",
        "?OrdZUTabPrompt1", "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia", "?VatZZTab", "?VatZZTabPrompt1",
        "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw",
        "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab", "?VatZTTabPrompt1", "?VatZTTabPrompt2",
        "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia", "?NadZPTab", "?NadZPTabPrompt1",
        "?NadZPTabPrompt2", "?NadZP:KwotaNadplat", "?NadZPTabPrompt3", "?NadZP:TrescUzasadnienia", "?TabZalaczniki",
        "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage", "?ExportImage", "?RunImage",
        "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage", "?Cli_Zapisz", "?Cli_Anuluj",
        "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1", "?Przeslona:2", "?Przeslona:3",
         };
    r.strzalki = Strzalki::ZOkna;
    r.teksty = {{"?Group4", "78. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
          {"?VAT7:Liczba_121", "76. Wniosek o zwrot podatku"},
          {"?VAT7:Liczba_134", "77. Wniosek o przyspieszenie terminu zwrotu podatku"},
          {"?f567", "72. art. 119 ustawy"},
          {"?f564", "75. art. 136 ustawy"},
          {"?Tab3", " Strona &3 "},
          {"?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 56."},
          {"?MiesiacPrompt", "Kwartał:"},
          {"?PON:Miesiac", "2"}};
    r.obrazy = {{"?VAT7:Liczba_150", "@n-16.2"}, {"?VAT7:Liczba_174", "@n-21.2"}, {"?VAT7:Liczba_171", "@n-15.2"}};
    return r;
}

RejestrOkna rejestrVat7D2() {
    RejestrOkna r{.rekord = &vat7::kVat7D_2, .rok = 2016, .okres = 2, .dzis = host::dayNumber(2016, 10, 12),
                  .pierwszy = 2, .ile = 403};
    r.kontrolki = {
        "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton", "?GraphPopupCheck",
        "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton", "?PobierzUPO", "?Pinezka",
        "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt", "?PON:Miesiac", "?NumerPrompt",
        "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy", "?PON:Szacunkowy:Radio1",
        "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy", "?PON:NrProtokolu:Prompt",
        "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155", "?WprowadzilPrompt",
        "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt", "?sZatwierdzil",
        "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt", "?RefId", "?DataWyslaniaUPOPrompt",
        "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO", "?Tab1", "?Prompt1", "?VAT7:Tekst_1",
        "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4", "?VAT7:Tekst_109", "?Prompt118", "?Prompt3",
        "?String6", "?VAT7:Liczba_137", "?Option5:Radio3", "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4",
        "?String12", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2", "?String7", "?VAT7:Tekst_7", "?String28",
        "?String30", "?String31", "?String100", "?VAT7:Tekst_157", "?VAT7:Tekst_158", "?VAT7:Tekst_159",
        "?VAT7:Tekst_160", "?VAT7:Tekst_15", "?String101", "?VAT7:Tekst_9", "?String18", "?String19", "?String20",
        "?VAT7:Tekst_16", "?String21", "?VAT7:Tekst_122", "?String22", "?VAT7:Tekst_17", "?String23",
        "?VAT7:Tekst_18", "?String24", "?VAT7:Tekst_19", "?String25", "?VAT7:Tekst_20", "?String26", "?VAT7:Tekst_21",
        "?String27", "?VAT7:Tekst_22", "?String29", "?VAT7:Tekst_23", "?Prompt51a", "?Prompt63a", "?Prompt63b",
        "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8", "?Prompt120", "?Prompt121",
        "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a", "?Prompt64:10b", "?Prompt92:19",
        "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212", "?VAT7:Liczba_191",
        "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:24", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9",
        "?Prompt213", "?Prompt214", "?Prompt217", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192", "?VAT7:Liczba_193",
        "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148", "?VAT7:Liczba_128",
        "?Prompt92:23", "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64", "?VAT7:Liczba_65", "?VAT7:Liczba_66",
        "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116", "?Prompt92:15", "?VAT7:Liczba_138",
        "?Prompt92:16", "?Prompt158", "?Prompt92", "?Prompt92:2", "?Prompt92:3", "?Prompt92:4", "?Prompt92:14",
        "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11", "?Prompt64:4a",
        "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139", "?VAT7:Liczba_123",
        "?Prompt92:6", "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b", "?Prompt92:7", "?Tab2",
        "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt159", "?Prompt92:25",
        "?Prompt92:26", "?VAT7:Liczba_146", "?VAT7:Liczba_70", "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:21",
        "?VAT7:Liczba_29", "?Prompt200a", "?Prompt200b", "?Prompt92:22", "?VAT7:Liczba_117", "?Prompt58a",
        "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133",
        "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b",
        "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82",
        "?VAT7:Liczba_94", "?Prompt95", "?VAT7:Liczba_171", "?Prompt96", "?Prompt101", "?VAT7:Liczba_172",
        "?Prompt102", "?Prompt103", "?Prompt104", "?VAT7:Liczba_173", "?Prompt105", "?Prompt106", "?Prompt112",
        "?VAT7:Liczba_174", "?Prompt113", "?Prompt116", "?VAT7:Liczba_151", "?Option70:Radio1", "?Option70:Radio2",
        "?Prompt114", "?Prompt115", "?VAT7:Liczba_175", "?Prompt83", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76",
        "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?VAT7:Liczba_150", "?VAT7:Liczba_140",
        "?VAT7:Liczba_147", "?Prompt86:2", "?Prompt79:2", "?Prompt86:3", "?Prompt79:3", "?Prompt87:2", "?Prompt79:4",
        "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2", "?Group3", "?f567", "?f562", "?f563", "?f564",
        "?f565", "?Tab3", "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2",
        "?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2", "?Prompt88a", "?Prompt88b", "?Prompt89",
        "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt91",
        "?VAT7:Tekst_102", "?Group4", "?VAT7:Liczba_75_Tak", "?VAT7:Liczba_75_Nie", "?PlatnosciTab", "?BrowseQueue",
        "?Platnosc:Change", "?Platnosc:Delete", "?PopupButton", "?PopupCheck", "?KsiegowoscTab", "?IdKsiegowePrompt",
        "?DZKIdentyfikator", "?List", "?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik",
        "?KsiegujButton", "?BRW7::TotalWorking", "?Insert", "?Change", "?DeleteGroup", "?Delete", "?ZaliczkiTab",
        "?Prompt151", "?Prompt152", "?Prompt157", "?Prompt150", "?VAT7:Liczba_179", "?OptionZaliczki:Radio1",
        "?OptionZaliczki:Radio2", "?OptionZaliczki:Radio3", "?Prompt147", "?Prompt148", "?Prompt149", "?Prompt137",
        "?Prompt140a", "?Prompt140b", "?VAT7:Liczba_165", "?VAT7:Liczba_166", "?VAT7:Liczba_176", "?Prompt140c",
        "?Prompt161", "?Prompt140d", "?Prompt160", "?Prompt138", "?Prompt141a", "?VAT7:Liczba_167",
        "?VAT7:Liczba_168", "?VAT7:Liczba_177", "?Prompt141b", "?Prompt141c", "?Prompt139", "?Prompt142",
        "?VAT7:Liczba_169", "?VAT7:Liczba_170", "?VAT7:Liczba_178", "?Prompt155", "?PON:Uwagi", "?OrdZUTab",
        "?OrdZUTabPrompt1", "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia", "?VatZZTab", "?VatZZTabPrompt1",
        "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw",
        "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab", "?VatZTTabPrompt1", "?VatZTTabPrompt2",
        "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia", "?NadZPTab", "?NadZPTabPrompt1",
        "?NadZPTabPrompt2", "?NadZP:KwotaNadplat", "?NadZPTabPrompt3", "?NadZP:TrescUzasadnienia", "?TabZalaczniki",
        "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage", "?ExportImage", "?RunImage",
        "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage", "?Cli_Zapisz", "?Cli_Anuluj",
        "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1", "?Przeslona:2", "?Przeslona:3",
         };
    r.strzalki = Strzalki::ZOkna;
    r.teksty = {{"?Group4", "79. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
          {"?VAT7:Liczba_121", "77. Wniosek o zwrot podatku"},
          {"?VAT7:Liczba_134", "78. Wniosek o przyspieszenie terminu zwrotu podatku"},
          {"?f567", "72. art. 86 ust. 8 pkt 1"},
          {"?f562", "73. art. 119"},
          {"?f565", "76. art. 136"},
          {"?Tab3", " Strona &3 "},
          {"?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 56."},
          {"?Prompt157", "o nadpłatę zaliczek wykazaną w polu 61 deklaracji VAT-7D za poprzedni kwartał."},
          {"?MiesiacPrompt", "Kwartał:"},
          {"?PON:Miesiac", "2"}};
    // Every box's picture, as the form states them.
    r.obrazy = {{"?VAT7:Liczba_58", "@n-21.2"}, {"?VAT7:Liczba_61", "@n-21.2"}, {"?VAT7:Liczba_111", "@n-21.2"},
          {"?VAT7:Liczba_112", "@n-21.2"}, {"?VAT7:Liczba_63", "@n-21.2"}, {"?VAT7:Liczba_64", "@n-21.2"},
          {"?VAT7:Liczba_65", "@n-21.2"}, {"?VAT7:Liczba_66", "@n-21.2"}, {"?VAT7:Liczba_123", "@n-21.2"},
          {"?VAT7:Liczba_59", "@n-21.2"}, {"?VAT7:Liczba_125", "@n-21.2"}, {"?VAT7:Liczba_126", "@n-21.2"},
          {"?VAT7:Liczba_148", "@n-21.2"}, {"?VAT7:Liczba_149", "@n-21.2"}, {"?VAT7:Liczba_127", "@n-21.2"},
          {"?VAT7:Liczba_128", "@n-21.2"}, {"?VAT7:Liczba_192", "@n-21.2"}, {"?VAT7:Liczba_193", "@n-21.2"},
          {"?VAT7:Liczba_138", "@n-21.2"}, {"?VAT7:Liczba_139", "@n-21.2"}, {"?VAT7:Liczba_146", "@n-21.2"},
          {"?VAT7:Liczba_70", "@n-21.2"}, {"?VAT7:Liczba_47", "@n-21.2"}, {"?VAT7:Liczba_48", "@n-21.2"},
          {"?VAT7:Liczba_51", "@n-21.2"}, {"?VAT7:Liczba_52", "@n-21.2"}, {"?VAT7:Liczba_132", "@n-21.2"},
          {"?VAT7:Liczba_133", "@n-21.2"}, {"?VAT7:Liczba_73", "@n-21.2"}, {"?VAT7:Liczba_94", "@n-21.2"},
          {"?VAT7:Liczba_174", "@n-21.2"}, {"?VAT7:Liczba_97", "@n-21.2"}, {"?VAT7:Liczba_99", "@n-21.2"},
          {"?VAT7:Liczba_144", "@n-16.2"}, {"?VAT7:Liczba_191", "@n-16.2"}, {"?VAT7:Liczba_145", "@n-16.2"},
          {"?VAT7:Liczba_98", "@n-16.2"}, {"?VAT7:Liczba_150", "@n-16.2"}, {"?VAT7:Liczba_147", "@n-16.2"},
          {"?VAT7:Liczba_140", "@n-16.2"},
          {"?VAT7:Liczba_116", "@n-15.2"}, {"?VAT7:Liczba_129", "@n-15.2"}, {"?VAT7:Liczba_29", "@n-15.2"},
          {"?VAT7:Liczba_117", "@n-15.2"}, {"?VAT7:Liczba_93", "@n-15.2"}, {"?VAT7:Liczba_118", "@n-15.2"},
          {"?VAT7:Liczba_171", "@n-15.2"}, {"?VAT7:Liczba_172", "@n-15.2"}, {"?VAT7:Liczba_173", "@n-15.2"},
          {"?VAT7:Liczba_175", "@n-15.2"}, {"?VAT7:Liczba_96", "@n-15.2"}};
    return r;
}

RejestrOkna rejestrVat7D1() {
    RejestrOkna r{.rekord = &vat7::kVat7D_1, .rok = 2016, .okres = 2, .dzis = host::dayNumber(2016, 10, 12),
                  .pierwszy = 2, .ile = 348};
    r.kontrolki = {
        "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton", "?GraphPopupCheck",
        "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton", "?PobierzUPO", "?Pinezka",
        "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt", "?PON:Miesiac", "?NumerPrompt",
        "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy", "?PON:Szacunkowy:Radio1",
        "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy", "?PON:NrProtokolu:Prompt",
        "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155", "?WprowadzilPrompt", "?sWprowadzil",
        "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt", "?sZatwierdzil", "?Tab1", "?Prompt1",
        "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4", "?VAT7:Tekst_109",
        "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3", "?Option5:Radio4", "?VAT7:Tekst_5",
        "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2", "?String7", "?VAT7:Tekst_7", "?Prompt120",
        "?Prompt92:25", "?String28", "?Prompt92:26", "?String30", "?String31", "?String100", "?Prompt121",
        "?VAT7:Tekst_157", "?String12", "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?VAT7:Tekst_160", "?VAT7:Tekst_15",
        "?String101", "?VAT7:Tekst_9", "?String18", "?String19", "?String20", "?VAT7:Tekst_16", "?String21",
        "?VAT7:Tekst_122", "?String22", "?VAT7:Tekst_17", "?String23", "?VAT7:Tekst_18", "?String24", "?VAT7:Tekst_19",
        "?String25", "?VAT7:Tekst_20", "?String26", "?VAT7:Tekst_21", "?String27", "?VAT7:Tekst_22", "?String29",
        "?VAT7:Tekst_23", "?Prompt51a", "?Prompt63a", "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b",
        "?VAT7:Liczba_59", "?Prompt64:8", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a",
        "?Prompt64:10b", "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b", "?VAT7:Liczba_145", "?Prompt92:20",
        "?Prompt92:24", "?VAT7:Liczba_146", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9", "?Prompt92:9",
        "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148", "?VAT7:Liczba_128", "?Prompt92:23",
        "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64", "?VAT7:Liczba_65", "?VAT7:Liczba_66",
        "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116", "?Prompt92:15", "?Prompt158:2a", "?Prompt158:2b",
        "?VAT7:Liczba_138", "?Prompt92:16", "?VAT7:Liczba_129", "?Prompt159", "?Prompt92:17", "?Prompt158",
        "?VAT7:Liczba_70", "?Prompt92", "?Prompt92:2", "?Prompt92:3", "?Prompt92:4", "?Prompt92:14", "?Prompt64:2a",
        "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11", "?Prompt64:4a", "?Prompt64:4b", "?Prompt92:10",
        "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139", "?VAT7:Liczba_123", "?Prompt92:6", "?Prompt64:7",
        "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b", "?Prompt92:7", "?Tab2", "?Prompt70:2", "?Prompt6", "?Prompt7",
        "?Prompt92:21", "?VAT7:Liczba_29", "?Prompt200a", "?Prompt200b", "?Prompt92:22", "?VAT7:Liczba_117",
        "?Prompt58a", "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133",
        "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b",
        "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82",
        "?VAT7:Liczba_94", "?Prompt95", "?VAT7:Liczba_171", "?Prompt96", "?Prompt101", "?VAT7:Liczba_172", "?Prompt102",
        "?Prompt103", "?Prompt104", "?VAT7:Liczba_173", "?Prompt105", "?Prompt106", "?Prompt112", "?VAT7:Liczba_174",
        "?Prompt113", "?Prompt116", "?VAT7:Liczba_151", "?Option70:Radio1", "?Option70:Radio2", "?Prompt114",
        "?Prompt115", "?VAT7:Liczba_175", "?Prompt83", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76", "?VAT7:Liczba_97",
        "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?VAT7:Liczba_150", "?VAT7:Liczba_140", "?VAT7:Liczba_147",
        "?Prompt86:2", "?Prompt79:2", "?Prompt86:3", "?Prompt79:3", "?Prompt87:2", "?Prompt79:4", "?Prompt79",
        "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2", "?Group3", "?f562", "?f563", "?f564", "?f565", "?Tab3",
        "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134",
        "?Option69:Radio1:2", "?Option69:Radio2:2", "?Prompt88a", "?Prompt88b", "?Prompt89", "?VAT7:Tekst_100",
        "?Prompt90", "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt91", "?VAT7:Tekst_102", "?Group4",
        "?VAT7:Liczba_75_Tak", "?VAT7:Liczba_75_Nie", "?PlatnosciTab", "?BrowseQueue", "?Platnosc:Change",
        "?Platnosc:Delete", "?PopupButton", "?PopupCheck", "?KsiegowoscTab", "?IdKsiegowePrompt", "?DZKIdentyfikator",
        "?List", "?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton",
        "?BRW7::TotalWorking", "?Insert", "?Change", "?DeleteGroup", "?Delete", "?ZaliczkiTab", "?Prompt151",
        "?Prompt152", "?Prompt157", "?Prompt150", "?VAT7:Liczba_179", "?OptionZaliczki:Radio1",
        "?OptionZaliczki:Radio2", "?OptionZaliczki:Radio3", "?Prompt147", "?Prompt148", "?Prompt149", "?Prompt137",
        "?Prompt140a", "?Prompt140b", "?VAT7:Liczba_165", "?VAT7:Liczba_166", "?VAT7:Liczba_176", "?Prompt140c",
        "?Prompt161", "?Prompt140d", "?Prompt160", "?Prompt138", "?Prompt141a", "?VAT7:Liczba_167", "?VAT7:Liczba_168",
        "?VAT7:Liczba_177", "?Prompt141b", "?Prompt141c", "?Prompt139", "?Prompt142", "?VAT7:Liczba_169",
        "?VAT7:Liczba_170", "?VAT7:Liczba_178", "?Prompt155", "?PON:Uwagi", "?Cli_Zapisz", "?Cli_Anuluj",
        "?PrzeliczButton", "?ButtonTabUp", "?ButtonTabDown", "?ReadOnlyMode", "?Przeslona:1", "?Przeslona:2",
         };
    r.strzalki = Strzalki::Brak;
    r.teksty = {{"?Group4", "75. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
          {"?VAT7:Liczba_121", "73. Wniosek o zwrot podatku"},
          {"?VAT7:Liczba_134", "74. Wniosek o przyspieszenie terminu zwrotu podatku"},
          {"?f562", "69. art. 119"},
          {"?f563", "70. art. 120 ust. 4 lub 5"},
          {"?f564", "71. art. 122"},
          {"?f565", "72. art. 136"},
          {"?Tab1", "Strona &1"},
          {"?Tab2", "Strona &2"},
          {"?Tab3", "Strona &3"},
          {"?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 56."},
          {"?Prompt152", "deklaracji  VAT-7D. Kwoty zaliczek nie generują płatności, pomniejszane są"},
          {"?Prompt157", "o nadpłatę zaliczek wykazaną w polu 61 deklaracji VAT-7D za poprzedni kwartał."},
          {"?Prompt150", "Zaliczka na podstawie danych z :"},
          {"?MiesiacPrompt", "Kwartał:"},
          {"?Insert", "Nowy"},
          {"?Change", "Karta"},
          {"?PON:Miesiac", "2"}};
    r.obrazy = {{"?PON:Rok", "@n04"},
          {"?VAT7:Liczba_171", "@n-15.2"}, {"?VAT7:Liczba_172", "@n-15.2"}, {"?VAT7:Liczba_173", "@n-15.2"},
          {"?VAT7:Liczba_175", "@n-15.2"}, {"?VAT7:Liczba_174", "@n-21.2"},
          {"?VAT7:Liczba_98", "@n-16.2"}, {"?VAT7:Liczba_150", "@n-16.2"}, {"?VAT7:Liczba_147", "@n-16.2"},
          {"?VAT7:Liczba_140", "@n-16.2"},
          {"?VAT7:Liczba_165", "@n-15.2"}, {"?VAT7:Liczba_166", "@n-15.2"}, {"?VAT7:Liczba_176", "@n-15.2"},
          {"?VAT7:Liczba_167", "@n-15.2"}, {"?VAT7:Liczba_168", "@n-15.2"}, {"?VAT7:Liczba_177", "@n-15.2"},
          {"?VAT7:Liczba_169", "@n-15.2"}, {"?VAT7:Liczba_170", "@n-15.2"}, {"?VAT7:Liczba_178", "@n-15.2"}};
    return r;
}

}  // namespace vat7::test
