#include "engine/vatcalc/VatZDRejestr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/erp/document_api.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/threads.h"
#include "host/svc/services.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"

namespace {

using host::dayNumber;
using host::svc::linesOfKind;
using vatzd::PlatnoscZaznaczona;

using GenerujDokumentyZD = Long(host::Queue<PlatnoscZaznaczona>&, Byte, Byte, Long, const std::string&, Short, Byte,
                                Byte, Byte);
using ParametryZD = void(Byte, std::string&, Long&);
using GenerujPozycje = Short(Long&, Byte, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>,
                             std::optional<Byte>, std::optional<Byte>, std::string*);

const auto generujDokumentyZD = host::bind<GenerujDokumentyZD>("VAT_GenerujDokumentyZD");
const auto czyOdPazdziernika = host::bind<Byte(Long)>("CzyDataOdPazdziernika2020");

const Long dataOdniesieniaRejestru = dayNumber(2026, 10, 31);

// Sales invoices of July 2026 made through the document interface on top of the seed: A and C
// are due so that their 90th day falls in October 2026, B's falls in November.
class VatZDRejestrTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::erp::resetDocumentApi();
        a_ = faktura(2, {{dayNumber(2026, 7, 15), "1230.00"}});
        b_ = faktura(4, {{dayNumber(2026, 8, 20), "1230.00"}});
        c_ = faktura(3, {{dayNumber(2026, 7, 20), "1230.00"}});
        host::erp::resetDocumentApi();
        host::svc::clearReviewedLogs();
    }
    void TearDown() override {
        host::erp::resetDocumentApi();
        SeededDbTest::TearDown();
    }

    // One line of 1000.00 at 23 %; one payment line per (due date, amount).
    static Long faktura(Long knt, const std::vector<std::pair<Long, const char*>>& platnosci) {
        host::NagDokumentuAPI h;
        h.TYP = 2033;
        h.KNTTYP = 32;
        h.KNTNUMER = knt;
        h.DATA = dayNumber(2026, 7, 1);
        h.REJESTR = "SPRZ";
        h.WALUTA = "PLN";
        Long uchwyt = 0;
        EXPECT_EQ(host::NOWYDOKUMENT(1, uchwyt, h), 0);
        host::VatDokumentuAPI v;
        v.STAWKAPOD = 2300;
        v.FLAGAVAT = 1;
        v.RODZAJZAKUPU = v.ODLICZENIAVAT = v.ROZLICZAC = v.ROZLICZACP = v.STRUKTURA = -1;
        v.WARTOSC = "1000.00";
        v.WARTOSCVAT = "230.00";
        v.FLAGANB = "N";
        EXPECT_EQ(host::DODAJVAT(uchwyt, v), 0);
        for (auto& [termin, kwota] : platnosci) {
            host::PlatnoscDokumentuAPI p;
            p.FORMA = 20;
            p.DATA = termin;
            p.KWOTA = kwota;
            EXPECT_EQ(host::DODAJPLATNOSC(uchwyt, p), 0);
        }
        host::GIDDokumentuAPI g;
        EXPECT_EQ(host::ZAMKNIJDOKUMENT(uchwyt, g, 1), 0);
        return g.TNUMER;
    }
    static host::Queue<PlatnoscZaznaczona> zaznaczone(const std::vector<Long>& faktury, Short lp = 1) {
        host::Queue<PlatnoscZaznaczona> q;
        int n = 0;
        for (Long f : faktury) q.add({host::gidToText(Gid{2033, 1, f, lp}, 60), std::to_string(++n)});
        return q;
    }
    static std::string numerFaktury(Long gidNumer) {
        std::string tekst;
        host::db::EXECSQL_STRING("SELECT HYK.NumerDokumentu(TRN_GIDTyp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer, "
                                 "TRN_TrNRok, TRN_TrNSeria, TRN_TrNMiesiac) FROM HYK.TraNag WHERE TRN_GIDNumer = " +
                                     std::to_string(gidNumer),
                                 tekst);
        return tekst;
    }
    static std::int64_t ile(const std::string& sql) { return host::valueInt(host::db::scalar(sql)); }
    // Correction documents as (temporary id, position, register, date), in id order.
    struct Korekta {
        Long id;
        Short lp;
        std::string rejestr;
        Long data;
        Long kntNumer;
        bool operator==(const Korekta&) const = default;
    };
    static std::vector<Korekta> korekty() {
        std::vector<Korekta> w;
        host::db::Statement st("SELECT TRN_VatZDPeDNumer, TRN_VatZDPeDLp, TRN_VatRejestr, TRN_Data2, TRN_KntNumer "
                               "FROM HYK.TraNag WHERE TRN_TrNTyp = 35 ORDER BY TRN_VatZDPeDNumer DESC");
        while (st.step())
            w.push_back({Long(host::valueInt(st.column(0))), Short(host::valueInt(st.column(1))),
                         host::valueText(st.column(2)), Long(host::valueInt(st.column(3))),
                         Long(host::valueInt(st.column(4)))});
        return w;
    }
    static Long uruchom(host::Queue<PlatnoscZaznaczona>& q, Byte pytaj = 0, const std::string& rejestr = "SPRZ",
                        Short rok = 2026, Byte kwartalny = 0, Byte miesiac = 10, Byte kwartal = 0) {
        return generujDokumentyZD(q, pytaj, 0, dataOdniesieniaRejestru, rejestr, rok, kwartalny, miesiac, kwartal);
    }
    static std::vector<std::string> liniePrzegladu(Short rodzaj) {
        const auto& logi = host::svc::reviewedLogs();
        return logi.empty() ? std::vector<std::string>{} : linesOfKind(logi.back().root, rodzaj);
    }

    Long a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(VatZDRejestrTest, DateTestStartsOnTheFirstOfOctober2020) {
    EXPECT_EQ(dayNumber(2020, 10, 1), 80266);
    EXPECT_EQ(czyOdPazdziernika(80265), 0);
    EXPECT_EQ(czyOdPazdziernika(80266), 1);
    EXPECT_EQ(czyOdPazdziernika(dayNumber(2026, 1, 1)), 1);
    EXPECT_EQ(czyOdPazdziernika(0), 0);
}

TEST_F(VatZDRejestrTest, PeriodsEndingBeforeOctober2020AreRefusedWith30414) {
    struct Przypadek {
        Byte kwartalny, miesiac, kwartal;
        Long wynik;
    };
    const Przypadek przypadki[] = {{0, 9, 0, 2}, {1, 0, 3, 2}, {0, 10, 0, 0}, {1, 0, 4, 0}};
    for (const auto& p : przypadki) {
        host::svc::clearShownMessages();
        auto q = zaznaczone({a_});
        EXPECT_EQ(uruchom(q, 0, "SPRZ", 2020, p.kwartalny, p.miesiac, p.kwartal), p.wynik);
        if (p.wynik == 2) {
            ASSERT_NE(host::svc::lastShownMessage(), nullptr);
            EXPECT_EQ(host::svc::lastShownMessage()->number, 30414);
            EXPECT_EQ(host::svc::lastShownMessage()->texts[0],
                      "Generacja dokumentów korekt ZD przed datą 2020-10-01 odbywa się z poziomu zgłoszenia Vat-ZD");
        }
    }
    // Nothing was created: the 2020 periods accepted find no qualifying row for a 2026 invoice.
    EXPECT_TRUE(host::erp::documentApiCalls().empty());
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok"), 0);
    EXPECT_FALSE(host::OGE().HasAttachedLog());
    EXPECT_EQ(host::OGE().GetCaptureMode(), 0);
}

TEST_F(VatZDRejestrTest, EachPaymentGetsItsDocumentAndOneThatDoesNotQualifyIsLogged) {
    auto q = zaznaczone({a_, b_, c_});
    ASSERT_EQ(uruchom(q), 0);
    // The date is taken from each due date (end of October), the register from the invoice.
    const Long koniecPazdziernika = dayNumber(2026, 10, 31);
    EXPECT_EQ(korekty(), (std::vector<Korekta>{{-1, 1, "SPRZ", koniecPazdziernika, 2},
                                               {-2, 1, "SPRZ", koniecPazdziernika, 3}}));
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok"), 2);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok WHERE PED_TRPNumer = " + std::to_string(b_)), 0);

    ASSERT_EQ(host::svc::reviewedLogs().size(), 1u);
    EXPECT_EQ(host::svc::reviewedLogs().back().title, "Generacja dokumentów korekt ZD");
    EXPECT_EQ(liniePrzegladu(4),
              std::vector<std::string>{"Pozycja rejestru VAT " + numerFaktury(b_) +
                                       "/1 nie spełnia ustawowych kryteriów ujęcia na zgłoszeniu VAT-ZD."});
    const auto info = liniePrzegladu(2);
    EXPECT_EQ(std::count_if(info.begin(), info.end(),
                            [](const std::string& s) { return s.rfind("Wygenerowano dokument ", 0) == 0; }),
              2);
    EXPECT_EQ(host::OGE().GetCaptureMode(), 0);
    EXPECT_FALSE(host::OGE().HasAttachedLog());

    // A second run finds the payments corrected already and makes nothing.
    host::svc::clearReviewedLogs();
    ASSERT_EQ(uruchom(q), 0);
    EXPECT_EQ(korekty().size(), 2u);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok"), 2);
    const auto bledy = liniePrzegladu(4);
    ASSERT_EQ(bledy.size(), 3u);
    EXPECT_EQ(bledy[0], "Dla płatności dokumentu " + numerFaktury(a_) + "/1 wygenerowano już dokument korekty");
}

TEST_F(VatZDRejestrTest, ParametersWindowChoosesRegisterAndDateOrCancels) {
    std::vector<std::pair<Byte, std::string>> zapytania;
    Long proponowanaData = 0;
    Long odpowiedz = host::response::Completed;
    host::ExportOverride<ParametryZD> okno("VAT_ParametryZD", [&](Byte rodzaj, std::string& rejestr, Long& data) {
        zapytania.push_back({rodzaj, rejestr});
        proponowanaData = data;
        rejestr = "KOR";
        data = dayNumber(2026, 11, 5);
        host::GLOBALRESPONSE() = odpowiedz;
    });
    auto q = zaznaczone({a_});
    ASSERT_EQ(uruchom(q, 1, "SPRZ  "), 0);
    ASSERT_EQ(zapytania.size(), 1u);
    EXPECT_EQ(zapytania[0], (std::pair<Byte, std::string>{2, "SPRZ"}));  // sales registers for the creditor
    EXPECT_EQ(proponowanaData, dayNumber(2026, 10, 31));
    EXPECT_EQ(korekty(), (std::vector<Korekta>{{-1, 1, "KOR", dayNumber(2026, 11, 5), 2}}));

    odpowiedz = host::response::Cancelled;
    host::erp::resetDocumentApi();
    host::svc::clearReviewedLogs();
    auto q2 = zaznaczone({c_});
    EXPECT_EQ(uruchom(q2, 1), 1);
    EXPECT_TRUE(host::erp::documentApiCalls().empty());
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok"), 1);
    EXPECT_TRUE(host::svc::reviewedLogs().empty());

    // The debtor side is offered the purchase registers.
    generujDokumentyZD(q2, 1, 1, dataOdniesieniaRejestru, "ZAKUP", 2026, 0, 10, 0);
    EXPECT_EQ(zapytania.back(), (std::pair<Byte, std::string>{1, "ZAKUP"}));
}

// The parameters window itself, driven as a user would.
TEST_F(VatZDRejestrTest, ParametersWindowCancelledMakesNothing) {
    host::test::UiScript s;
    s.in("Wg parametrów").press("?Cancel");
    auto q = zaznaczone({a_, c_});
    EXPECT_EQ(uruchom(q, 1), 1);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_TRUE(host::erp::documentApiCalls().empty());
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok"), 0);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDokVat"), 0);
    EXPECT_TRUE(korekty().empty());
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
    EXPECT_EQ(host::OGE().GetCaptureMode(), 0);
    EXPECT_FALSE(host::OGE().HasAttachedLog());
}

TEST_F(VatZDRejestrTest, ParametersWindowAcceptedMakesTheDocumentsWithItsRegisterAndDate) {
    host::UstawRejestryVat({{"SPRZ", "Sprzedaż krajowa", 2, 0},
                            {"ZAKUP", "Zakupy krajowe", 1, 0},
                            {"KOR", "Korekty ulgi na złe długi", 2, 0}});
    host::test::UiScript s;
    s.in("Wg parametrów")
        .check([](host::ui::Window& w) {
            // The register filter and the period end are proposed.
            EXPECT_EQ(w.selection("?Rejestr"), 1);
            EXPECT_EQ(w.text("?Data"), "31.10.2026");
        })
        .select("?Rejestr", 2)
        .press("?btnData")
        .calendar("2026-11-05")
        .press("?AcceptButton");
    auto q = zaznaczone({a_, b_, c_});
    ASSERT_EQ(uruchom(q, 1, "SPRZ"), 0);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(korekty(), (std::vector<Korekta>{{-1, 1, "KOR", dayNumber(2026, 11, 5), 2},
                                               {-2, 1, "KOR", dayNumber(2026, 11, 5), 3}}));
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok"), 2);
    ASSERT_EQ(host::svc::reviewedLogs().size(), 1u);
    EXPECT_EQ(liniePrzegladu(4).size(), 1u);  // B does not qualify
}

TEST_F(VatZDRejestrTest, FailedDocumentRemovesItsTemporaryPositionAndTheRunGoesOn) {
    host::erp::failDocumentApiCall(host::FnDodajVat, 1, host::ApiInvalidAmount);
    auto q = zaznaczone({a_, c_});
    ASSERT_EQ(uruchom(q), 0);
    // A's position (-1) was removed, so C's takes -1 again.
    EXPECT_EQ(korekty(), (std::vector<Korekta>{{-1, 1, "SPRZ", dayNumber(2026, 10, 31), 3}}));
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok"), 1);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDok WHERE PED_TRPNumer = " + std::to_string(a_)), 0);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = -1"), 1);
}

TEST_F(VatZDRejestrTest, TemporaryPositionThatCannotBeRemovedEndsTheRunWith1013) {
    host::db::execRaw("CREATE TRIGGER HYK.test_blad_usuwania BEFORE DELETE ON PodElemDok "
                      "BEGIN SELECT RAISE(ABORT, 'odmowa testowa'); END");
    host::erp::failDocumentApiCall(host::FnDodajVat, 1, host::ApiInvalidAmount);
    auto q = zaznaczone({a_, c_});
    EXPECT_EQ(uruchom(q), 1013);
    const auto& m = host::svc::shownMessages();
    auto it = std::find_if(m.begin(), m.end(), [](const auto& s) { return s.number == 1013; });
    ASSERT_NE(it, m.end());
    EXPECT_EQ(it->texts[0], "PodElemDok");
    // C was not taken.
    const auto wywolania = host::erp::documentApiCalls();
    ASSERT_FALSE(wywolania.empty());
    EXPECT_EQ(wywolania.front().function, host::FnNowyDokument);
    EXPECT_EQ(std::count_if(wywolania.begin(), wywolania.end(),
                            [](const auto& c) { return c.function == host::FnNowyDokument; }),
              1);
    EXPECT_TRUE(korekty().empty());
    EXPECT_EQ(host::OGE().GetCaptureMode(), 0);
}

TEST_F(VatZDRejestrTest, EmptyQueueRunsTheLogAndEndsWith0) {
    host::Queue<PlatnoscZaznaczona> q;
    ASSERT_EQ(uruchom(q), 0);
    ASSERT_EQ(host::svc::reviewedLogs().size(), 1u);
    const auto& poziomy = host::svc::reviewedLogs().back().root.children;
    ASSERT_EQ(poziomy.size(), 1u);
    EXPECT_EQ(poziomy[0].text, "Generacja dokumentów korekt ZD");
}

TEST_F(VatZDRejestrTest, ConcurrentCorrectionRunsNeverShareATemporaryId) {
    std::vector<std::pair<Long, const char*>> linie;
    for (int i = 0; i < 12; ++i) linie.push_back({dayNumber(2026, 7, 15), "102.50"});
    const Long f = faktura(2, linie);
    std::mutex m;
    std::vector<Long> idy;
    std::vector<Short> wyniki;
    for (int watek = 0; watek < 2; ++watek)
        host::START([&, watek] {
            const auto generuj = host::bind<GenerujPozycje>("VAT7_ZD_GENERUJPOZYCJE");
            for (Short lp = Short(watek * 6 + 1); lp <= watek * 6 + 6; ++lp) {
                Long id = 0;
                const Short w = generuj(id, 0, dataOdniesieniaRejestru, Gid{2033, 1, f, lp}, 0, 2026, Byte(0), Byte(10),
                                        Byte(0), nullptr);
                std::lock_guard lock(m);
                wyniki.push_back(w);
                idy.push_back(id);
            }
        });
    host::waitForStartedThreads();
    EXPECT_EQ(wyniki, std::vector<Short>(12, 0));
    EXPECT_EQ(std::set<Long>(idy.begin(), idy.end()).size(), 12u);
    EXPECT_EQ(ile("SELECT count(DISTINCT PED_PONNumer) FROM HYK.PodElemDok"), 12);
    EXPECT_EQ(ile("SELECT min(PED_PONNumer) FROM HYK.PodElemDok"), -12);
}

}  // namespace
