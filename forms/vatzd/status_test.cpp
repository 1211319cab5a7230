// Status of a VAT-ZD (2) notification: offers by posted flag and documents, the change written at
// once with AFW as one unit, and "Korekta VAT" once per side.
#include <gtest/gtest.h>

#include "engine/vatcalc/afw_queue.h"
#include "forms/vatzd/zawiadomienie.h"
#include "host/db/connection.h"
#include "host/rt/exports.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"

namespace {

using namespace vatzd;

class VatZDStatus : public host::test::SeededDbTest {
protected:
    Long id = 0;
    void SetUp() override {
        SeededDbTest::SetUp();
        host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDNumer, PON_GIDTyp, PON_GIDFirma, PON_TypPodatku, PON_Wersja, PON_Rok, "
                          "PON_Miesiac, PON_Kwartal) VALUES ((SELECT MAX(PON_GIDNumer) + 1 FROM HYK.PodNag), 7714, 1, 23, 2, 2026, 2, 1)");
        id = Long(host::valueInt(host::db::scalar("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag")));
    }
    void dokument(Long numer, Short typ) {
        host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_VATZDPeDNumer) VALUES (2033, ?, ?, ?)",
                             {std::int64_t{numer}, std::int64_t{typ}, std::int64_t{id}});
    }
    long status() { return long(host::valueInt(host::db::scalar("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)))); }
};

TEST_F(VatZDStatus, OffersByPostedFlagAndDocuments) {
    struct {
        Byte status, zaksiegowano;
        Liczniki l;
        const char* pozycje;
        Short wybrana;
    } tab[] = {
        {0, 0, {}, "Bufor|Zaakceptowana|Zatwierdzona", 1},  {1, 0, {}, "Bufor|Zaakceptowana|Zatwierdzona", 2},
        {1, 1, {}, "Zaakceptowana|Zatwierdzona", 1},         {2, 0, {}, "Zatwierdzona|Anulowana", 1},
        {2, 0, {0, 1}, "Zatwierdzona", 1},                   {2, 1, {}, "Zatwierdzona", 1},
        {3, 0, {}, "Anulowana", 1},
    };
    for (auto& c : tab) {
        PodNag p;
        p.Status = c.status;
        p.Zaksiegowano = c.zaksiegowano;
        auto s = listaStatusow(p, c.l);
        EXPECT_EQ(s.pozycje, c.pozycje) << int(c.status) << "/" << int(c.zaksiegowano);
        EXPECT_EQ(s.wybrana, c.wybrana);
    }
}

TEST_F(VatZDStatus, ChangeWithAfwIsOneUnit) {
    std::vector<std::tuple<Long, Byte, Byte>> afw;
    Short wynik = 0;
    host::ExportOverride<Vat7GenerujAfwSig> generuj("VAT7_GENERUJAFW", [&](Long rok, Byte okres, Byte kw, WartosciDoAfwQueue& q, Long&) -> Short {
        afw.emplace_back(rok, okres, kw);
        EXPECT_TRUE(q.empty());
        // The status is written in the same unit before the generation runs.
        EXPECT_EQ(status(), 1);
        return wynik;
    });
    // A notification with a position (one with none is not accepted at all).
    host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) VALUES (?, 1, 0)", {std::int64_t{id}});
    PodNag zd = *czytajDeklaracje(id);
    // A failed AFW leaves the status in force, in the database and in the header.
    wynik = 5;
    EXPECT_FALSE(ZmienStatusVatZD(zd, 1));
    EXPECT_EQ(status(), 0);
    EXPECT_EQ(zd.Status, 0);
    // The next attempt is judged on its own.
    wynik = 0;
    EXPECT_TRUE(ZmienStatusVatZD(zd, 1));
    EXPECT_EQ(status(), 1);
    ASSERT_EQ(afw.size(), 2u);
    EXPECT_EQ(afw[1], std::make_tuple(Long(2026), Byte(2), Byte(1)));  // the quarter, as a quarter
    // Accepted to approved runs no AFW.
    EXPECT_TRUE(ZmienStatusVatZD(zd, 2));
    EXPECT_EQ(afw.size(), 2u);
    // Cancelling with correction documents is refused and says why.
    dokument(777001, 35);
    EXPECT_FALSE(ZmienStatusVatZD(zd, 3));
    EXPECT_EQ(status(), 2);
    auto l = PoliczKorektyVatZD(id);
    EXPECT_EQ(l.wierzyciel, 1);
    EXPECT_EQ(l.dluznik, 0);
}

TEST_F(VatZDStatus, CorrectionDocumentsOncePerSide) {
    EXPECT_TRUE(moznaGenerowacKorekty(0, {}));
    dokument(777001, 35);
    dokument(777002, 35);
    const auto l = PoliczKorektyVatZD(id);
    EXPECT_EQ(l.wierzyciel, 2);
    EXPECT_FALSE(moznaGenerowacKorekty(0, l));
    EXPECT_EQ(host::svc::lastShownMessage()->texts[0], "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela");
    EXPECT_TRUE(moznaGenerowacKorekty(1, l));
    dokument(777003, 34);
    EXPECT_FALSE(moznaGenerowacKorekty(1, PoliczKorektyVatZD(id)));
    EXPECT_EQ(host::svc::lastShownMessage()->texts[0],
              "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela i dłużnika.");
}

// "Korekta VAT" through the service: a side with documents is refused before the service runs; a
// failed run is said with its result, and the documents it made before failing are counted.
TEST_F(VatZDStatus, CorrectionDocumentsReportAFailedRunAndCountWhatItMade) {
    using Dokumenty = Short(Long, Short, Long, const std::string&, Byte, Byte);
    int wywolan = 0;
    host::ExportOverride<Dokumenty> d("VAT7_ZD_GENERUJDOKHANDLOWE", [&](Long, Short, Long, const std::string&, Byte, Byte) -> Short {
        ++wywolan;
        dokument(777010, 34);
        return 5;
    });
    Liczniki l;
    EXPECT_FALSE(GenerujKorektyVatZD(id, 1, 20260228, "ZAK", l));
    EXPECT_EQ(wywolan, 1);
    EXPECT_EQ(l.dluznik, 1);
    EXPECT_EQ(host::svc::lastShownMessage()->number, 2862);
    EXPECT_NE(host::svc::lastShownMessage()->texts[0].find("błędem 5"), std::string::npos);
    // The debtor side has its document now: a second run is refused without calling the service.
    EXPECT_FALSE(GenerujKorektyVatZD(id, 1, 20260228, "ZAK", l));
    EXPECT_EQ(wywolan, 1);
    EXPECT_EQ(host::svc::lastShownMessage()->texts[0], "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla dłużnika.");
}

}  // namespace
