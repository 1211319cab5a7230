#include "engine/vatcalc/PlatnosciVat7.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/schema/schema.h"
#include "host/db/transaction.h"
#include "host/db/view.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

namespace {

using host::Gid;

const Gid Deklaracja{2768, 1, 501, 0};
const Gid InnaDeklaracja{2768, 1, 502, 0};
const Gid UrzadPlatnosci{4304, 1, 1, 0};  // the seed's tax office, payment form 20

class PlatnosciVat7Test : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::svc::clearReviewedLogs();
    }

    static Short generuj(const Gid& deklaracja, const char* kwota, Short typ = 1, Long termin = Termin, Short lp = 0,
                         Byte flaga = 0, const Gid& urzad = UrzadPlatnosci) {
        Decimal k = Decimal::of(kwota);
        return host::bind<GenerujPlatnosciVat7Sig>("GENERUJPLATNOSCIVAT7")(host::gidToText(deklaracja),
                                                                          host::gidToText(urzad), k, typ, termin, lp,
                                                                          flaga);
    }
    static Short kasuj(const Gid& deklaracja) {
        return host::bind<KasujPlatnosciVat7Sig>("KASUJPLATNOSCIVAT7")(host::gidToText(deklaracja));
    }

    // The payment lines of a declaration, in key order.
    static std::vector<TraPlat> platnosci(const Gid& deklaracja) { return host::erp::platnosciDokumentu(deklaracja); }

    static std::vector<Long> messageNumbers() {
        std::vector<Long> out;
        for (auto& m : host::svc::shownMessages()) out.push_back(m.number);
        return out;
    }

    static inline const Long Termin = host::dayNumber(2020, 6, 25);  // the 25th of the month after May
};

// The callers bind both by name with the signatures their interface gives, written out here as it
// gives them (not through this library's own declaration): declaration GID (12 bytes), tax-office
// GID (12 bytes), amount by reference, kind, due date, line, VAT-7D flag; and the declaration GID.
TEST_F(PlatnosciVat7Test, BindWithTheSignaturesOfTheirInterface) {
    EXPECT_TRUE((host::exportHas<Short(std::string, std::string, Decimal&, Short, Long, Short, Byte)>(
        "GENERUJPLATNOSCIVAT7")));
    EXPECT_TRUE(host::exportHas<Short(std::string)>("KASUJPLATNOSCIVAT7"));
}

TEST_F(PlatnosciVat7Test, OnePaymentLineCarriesTheDeclarationTheOfficeAndTheAmount) {
    EXPECT_EQ(generuj(Deklaracja, "1234.56", 1, Termin, 0, 0), 1);
    auto rows = platnosci(Deklaracja);
    ASSERT_EQ(rows.size(), 1u);
    const TraPlat& p = rows[0];
    const auto& konfig = host::Grupa_konfiguracji();
    EXPECT_EQ(p.GIDTyp, 2768);
    EXPECT_EQ(p.GIDFirma, 1);
    EXPECT_EQ(p.GIDNumer, 501);
    EXPECT_EQ(p.GIDLp, 1);
    EXPECT_EQ((Gid{p.KntTyp, p.KntFirma, p.KntNumer, p.KntLp}), UrzadPlatnosci);
    EXPECT_EQ(p.Waluta, konfig.Waluta);
    EXPECT_EQ(p.KursNr, 1);
    EXPECT_EQ(p.KursL, Decimal(1));
    EXPECT_EQ(p.KursM, Decimal(1));
    EXPECT_EQ(p.Typ, 1);
    EXPECT_EQ(p.Termin, Termin);
    EXPECT_EQ(p.Termin2, Termin);
    EXPECT_EQ(p.FormaNr, 20);
    EXPECT_EQ(p.FormaNazwa, "Przelew");
    EXPECT_EQ(p.Kwota, Decimal::of("1234.56"));
    EXPECT_EQ(p.Pozostaje, Decimal::of("1234.56"));
    EXPECT_EQ(p.KwotaSys, Decimal::of("1234.56"));
    EXPECT_EQ(p.PozostajeSys, Decimal::of("1234.56"));
    EXPECT_EQ(p.Status, 0);
    EXPECT_EQ((Gid{p.OpeTyp, p.OpeFirma, p.OpeNumer, p.OpeLp}), konfig.Operator());
    EXPECT_EQ(p.Opis, "");
    EXPECT_EQ((Gid{p.FplTyp, p.FplFirma, p.FplNumer, p.FplLp}), host::NUM2GID(752, konfig.Firma, 2, 0));
    EXPECT_EQ(p.Znacznik, 3);
    EXPECT_EQ(p.RachunekNr, 0);
    EXPECT_TRUE(host::svc::shownMessages().empty());
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
}

TEST_F(PlatnosciVat7Test, OnlyFlagOneDescribesTheVat7DDifference) {
    struct Case { Byte flaga; Long numer; const char* opis; };
    const Case cases[] = {{0, 601, ""},
                          {1, 602, "Płatność wynikająca z różnicy wartości pozycji 59 i 61 deklaracji VAT-7D"},
                          {2, 603, ""}};
    for (const auto& c : cases) {
        const Gid d{2768, 1, c.numer, 0};
        EXPECT_EQ(generuj(d, "10.00", 1, Termin, 0, c.flaga), 1);
        auto rows = platnosci(d);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Opis, c.opis) << int(c.flaga);
    }
}

TEST_F(PlatnosciVat7Test, LineNumberDefaultsToOne) {
    struct Case { Short lp; Long numer; Short oczekiwana; };
    const Case cases[] = {{0, 611, 1}, {-1, 612, 1}, {3, 613, 3}};
    for (const auto& c : cases) {
        const Gid d{2768, 1, c.numer, 0};
        EXPECT_EQ(generuj(d, "10.00", 2, Termin, c.lp), 1);
        auto rows = platnosci(d);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].GIDLp, c.oczekiwana) << c.lp;
        EXPECT_EQ(rows[0].Typ, 2);
    }
}

TEST_F(PlatnosciVat7Test, ZeroAmountOrAnotherKindAddsNothingAndSaysNothing) {
    struct Case { const char* kwota; Short typ; };
    // An amount below half a grosz is 0 as the DECIMAL(15,2) argument holds it.
    const Case cases[] = {{"0.00", 1}, {"100.00", 3}, {"100.00", 0}, {"0.004", 1}, {"-0.004", 2}};
    for (const auto& c : cases) EXPECT_EQ(generuj(Deklaracja, c.kwota, c.typ), 0) << c.kwota << " " << c.typ;
    EXPECT_TRUE(platnosci(Deklaracja).empty());
    EXPECT_TRUE(host::svc::shownMessages().empty());
}

TEST_F(PlatnosciVat7Test, MissingTaxOfficeShows8321AndAddsNothing) {
    EXPECT_EQ(generuj(Deklaracja, "100.00", 1, Termin, 0, 0, Gid{4304, 1, 99, 0}), 0);
    EXPECT_TRUE(platnosci(Deklaracja).empty());
    EXPECT_EQ(messageNumbers(), std::vector<Long>{8321});
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
}

// A tax office whose payment form is not among the payment forms still gets cash, with a warning
// in the system log; the office's form number is kept.
TEST_F(PlatnosciVat7Test, OfficeWithoutAKnownPaymentFormGetsCashWithALogWarning) {
    for (int forma : {0, 99}) {
        SCOPED_TRACE(forma);
        host::svc::clearReviewedLogs();
        host::db::execParams("UPDATE HYK.Urzedy SET URZ_FormaNr = ? WHERE URZ_GIDNumer = 1", {std::int64_t{forma}});
        const Gid d{2768, 1, 700 + forma, 0};
        EXPECT_EQ(generuj(d, "500.00"), 1);
        auto rows = platnosci(d);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].FormaNr, forma);
        EXPECT_EQ(rows[0].FormaNazwa, "Gotówka");
        EXPECT_EQ((Gid{rows[0].FplTyp, rows[0].FplFirma, rows[0].FplNumer, rows[0].FplLp}),
                  host::NUM2GID(752, host::Grupa_konfiguracji().Firma, 0, 0));
        EXPECT_TRUE(host::svc::shownMessages().empty());
        ASSERT_EQ(host::svc::reviewedLogs().size(), 1u);
        auto warnings = host::svc::linesOfKind(host::svc::reviewedLogs()[0].root, 3);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("US W-wa Śródmieście"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("\"Gotówka\""), std::string::npos) << warnings[0];
    }

    // Within a caller's running log the warning is one more line of it.
    host::svc::clearReviewedLogs();
    auto& log = host::OGE().SystemLog();
    log.Start(0, 0, "Deklaracja");
    EXPECT_EQ(generuj(Deklaracja, "500.00"), 1);
    EXPECT_EQ(host::svc::linesOfKind(log.root(), 3).size(), 1u);
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
    log.Czysc();
}

TEST_F(PlatnosciVat7Test, FailedAddShows120AndKeepsWhatWasThere) {
    EXPECT_EQ(generuj(Deklaracja, "100.00", 1, Termin, 2), 1);
    EXPECT_EQ(generuj(Deklaracja, "999.00", 1, Termin, 2), 0);
    const auto* m = host::svc::lastShownMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->number, 120);
    EXPECT_EQ(m->texts[0], "TraPlat");
    EXPECT_EQ(m->texts[1], "2768:1:501:2");
    EXPECT_EQ(m->texts[2], "GenerujPlatnosciVAT7 - Add");
    auto rows = platnosci(Deklaracja);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Kwota, Decimal::of("100.00"));
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
}

TEST_F(PlatnosciVat7Test, RefusedProceduresChangeNothing) {
    host::svc::denyProcedure("GenerujPlatnosciVAT7");
    EXPECT_EQ(generuj(Deklaracja, "100.00"), 0);
    EXPECT_TRUE(platnosci(Deklaracja).empty());
    host::svc::allowProcedure("GenerujPlatnosciVAT7");
    EXPECT_EQ(generuj(Deklaracja, "100.00"), 1);
    host::svc::denyProcedure("KasujPlatnosciVAT7");
    EXPECT_EQ(kasuj(Deklaracja), 0);
    EXPECT_EQ(platnosci(Deklaracja).size(), 1u);
    host::svc::allowProcedure("KasujPlatnosciVAT7");

    // Inside a caller's transaction that was already rolled back neither transaction starts.
    auto& trans = host::db::OTRANS();
    ASSERT_NE(trans.Start("Wywolujacy"), 0);
    ASSERT_NE(trans.Start("Wewnetrzna"), 0);
    trans.Rollback();
    EXPECT_EQ(generuj(InnaDeklaracja, "100.00"), 0);
    EXPECT_EQ(kasuj(Deklaracja), 0);
    EXPECT_EQ(trans.Commit(), 0);
    EXPECT_EQ(trans.depth(), 0);
    EXPECT_TRUE(platnosci(InnaDeklaracja).empty());
    EXPECT_EQ(platnosci(Deklaracja).size(), 1u);
    EXPECT_TRUE(host::svc::shownMessages().empty());
}

TEST_F(PlatnosciVat7Test, DeclarationWithoutPaymentsIsDeletedTrivially) {
    EXPECT_EQ(kasuj(Deklaracja), 1);
    EXPECT_TRUE(host::svc::shownMessages().empty());
}

TEST_F(PlatnosciVat7Test, DeleteRemovesEveryLineOfTheDeclarationAndNoOther) {
    for (Short lp : {1, 2, 3}) EXPECT_EQ(generuj(Deklaracja, "100.00", 2, Termin + lp, lp), 1);
    EXPECT_EQ(generuj(InnaDeklaracja, "50.00"), 1);
    EXPECT_EQ(generuj(Gid{2769, 1, 501, 0}, "50.00"), 1);
    EXPECT_EQ(kasuj(Deklaracja), 1);
    EXPECT_TRUE(platnosci(Deklaracja).empty());
    EXPECT_EQ(platnosci(InnaDeklaracja).size(), 1u);
    EXPECT_EQ(platnosci(Gid{2769, 1, 501, 0}).size(), 1u);
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
}

// Deletion is all or nothing: the second of three lines is refused, and the first, deleted
// already, comes back with the rollback.
TEST_F(PlatnosciVat7Test, RefusedSecondLineKeepsAllThree) {
    auto wDrugiej = [](const std::string& set) {
        host::db::execRaw("UPDATE HYK.TraPlat SET " + set + " WHERE TRP_GIDNumer = 501 AND TRP_GIDLp = 2");
    };
    struct Case {
        const char* nazwa;
        std::function<void()> przygotuj;
        Long komunikat;
        const char* tekst;
    };
    const Case cases[] = {
        {"partly settled", [&] { wDrugiej("TRP_Pozostaje = 40, TRP_PozostajeSys = 40"); }, 8322, ""},
        {"settled and sent, settlement first", [&] { wDrugiej("TRP_Pozostaje = 0, TRP_Status = 2"); }, 8322, ""},
        {"sent", [&] { wDrugiej("TRP_Status = 2"); }, 2861,
         "Operacja anulowana. Płatność deklaracji posiada status 'Wysłana'"},
        {"in a transfer package",
         [] {
             host::db::execRaw(
                 "INSERT INTO HYK.PrzelewyNag (PPN_ID, PPN_Numer, PPN_Rok, PPN_Miesiac, PPN_Seria) VALUES (7, 12, 2020, "
                 "6, 'BANK');"
                 "INSERT INTO HYK.PrzelewyElem (PPE_ID, PPE_PPNId, PPE_Lp, PPE_Kwota) VALUES (70, 7, 1, 100);"
                 "INSERT INTO HYK.Przelewy (PPX_ID, PPX_TrpTyp, PPX_TrpFirma, PPX_TrpNumer, PPX_TrpLp, PPX_PPEId, "
                 "PPX_Kwota) VALUES (700, 2768, 1, 501, 2, 70, 100);");
         },
         2861, "Operacja anulowana. Płatność deklaracji została powiązana z paczką przelewów PP-12/06/20/BANK"},
        // The delete itself fails: the caller is told, with the line and the database's reason.
        {"delete fails",
         [] {
             host::db::execRaw("CREATE TRIGGER HYK.trp_blokada BEFORE DELETE ON TraPlat WHEN old.TRP_GIDLp = 2 "
                               "BEGIN SELECT RAISE(ABORT, 'blokada usuwania'); END;");
         },
         1013, "Błąd usuwania rekordu z tabeli TraPlat. Płatność 2768:1:501:2: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nazwa);
        host::db::execRaw("DROP TRIGGER IF EXISTS HYK.trp_blokada; DELETE FROM HYK.TraPlat; DELETE FROM HYK.Przelewy;"
                          "DELETE FROM HYK.PrzelewyElem; DELETE FROM HYK.PrzelewyNag;");
        host::svc::clearShownMessages();
        for (Short lp : {1, 2, 3}) ASSERT_EQ(generuj(Deklaracja, "100.00", 1, Termin, lp), 1);
        c.przygotuj();
        EXPECT_EQ(kasuj(Deklaracja), 0);
        EXPECT_EQ(platnosci(Deklaracja).size(), 3u);
        EXPECT_EQ(messageNumbers(), std::vector<Long>{c.komunikat});
        const auto* m = host::svc::lastShownMessage();
        ASSERT_NE(m, nullptr);
        EXPECT_NE(m->text.find(c.tekst), std::string::npos) << m->text;
        EXPECT_EQ(host::db::OTRANS().depth(), 0);
    }
    // The reason of the failed delete reaches the text too.
    EXPECT_NE(host::svc::lastShownMessage()->text.find("blokada usuwania"), std::string::npos);
}

TEST_F(PlatnosciVat7Test, PackageNumberText) {
    auto& p = host::db::buf<PrzelewyNag>();
    p = PrzelewyNag{};
    p.Numer = 5;
    p.Rok = 2021;
    p.Miesiac = 11;
    EXPECT_EQ(vatcalc::numerPaczkiPrzelewow(), "PP-5/11/21");
    p.Seria = "PKO";
    EXPECT_EQ(vatcalc::numerPaczkiPrzelewow(), "PP-5/11/21/PKO");
}

}  // namespace
