// The register import seen from the return: what the sample file stores must count in the VAT-7
// exactly as the same lines entered by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/vatcalc/vat_queue.h"
#include "engine/vatregister/ImportRejestruVat.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/erp/document_api.h"
#include "host/erp/vat_codes.h"
#include "host/rt/exports.h"
#include "host/test/harness.h"

namespace vatregister {

namespace {

using host::Decimal;

class ImportWDeklaracjiTest : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        host::erp::resetDocumentApi();
    }
    void TearDown() override {
        host::erp::resetDocumentApi();
        DbTest::TearDown();
    }

    // The keys of October 2026 as "ID,F,S netto/vat", in the queue's order.
    static std::vector<std::string> klucze() {
        host::db::buf<PodNag>().GIDTyp = 2768;
        VatQueue q;
        EXPECT_EQ(host::bind<ObliczVat7Sig>("OBLICZVAT7")(2026, 10, q, 0, 0), 0);
        std::vector<std::string> k;
        for (const auto& r : q)
            k.push_back(std::to_string(r.ID) + "," + std::to_string(r.FLAGAVAT) + "," + r.STAWKA.normalized().toString() +
                        " " + r.NETTO.toString(2) + "/" + r.VAT.toString(2));
        return k;
    }
};

// One stored line with what its document was entered with.
struct LiniaImportu {
    long long typ, numer, data2, data3, vatRok, vatMiesiac, expo;
    std::string akronim, rejestr, obcy;
    long long stawka, flaga, rodzaj, odliczenia, struktura, rozliczac, deklRok, deklMiesiac;
    std::string netto, vat;
};

TEST_F(ImportWDeklaracjiTest, SampleFileCountsAsTheSameLinesEnteredByHand) {
    const auto wynik = vatregister::ImportujPlikRejestru(std::string(HYK_SOURCE_DIR) + "/shell/samples/vat_r.txt");
    ASSERT_EQ(wynik.zaimportowane, 2);
    const std::vector<std::string> zImportu = klucze();
    // The sale 15/FS/IMP is ordinary domestic output VAT at 23 % and 8 %, nothing of it under the
    // key of turnover reported apart.
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.TraVat WHERE TRV_Zrodlowa <> 0")), 0);
    EXPECT_NE(std::find(zImportu.begin(), zImportu.end(), "0,1,23 500.00/115.00"), zImportu.end());
    EXPECT_NE(std::find(zImportu.begin(), zImportu.end(), "0,1,8 400.00/32.00"), zImportu.end());
    for (const auto& k : zImportu) EXPECT_NE(k.rfind("118,", 0), 0u) << k;

    // The same documents typed in by hand: every field of each line as stored, the source rate
    // left empty as the document window leaves it.
    std::vector<LiniaImportu> linie;
    ASSERT_EQ(host::db::runSqlParams(
                  "SELECT N.TRN_GIDTyp, N.TRN_GIDNumer, N.TRN_Data2, N.TRN_Data3, N.TRN_VatRok, N.TRN_VatMiesiac, "
                  "(SELECT KNT_Akronim FROM HYK.KntKarty WHERE KNT_GIDNumer = N.TRN_KntNumer), N.TRN_ExpoNorm, N.TRN_VatRejestr, N.TRN_DokumentObcy, "
                  "CAST(round(V.TRV_StawkaPod * 100) AS INTEGER), V.TRV_FlagaVat, V.TRV_RodzajZakupu, "
                  "V.TRV_OdliczeniaVat, V.TRV_Struktura, V.TRV_Rozliczac, V.TRV_DeklRok, V.TRV_DeklMiesiac, "
                  "printf('%.2f', V.TRV_NettoP + V.TRV_NettoR), printf('%.2f', V.TRV_VatP + V.TRV_VatR) "
                  "FROM HYK.TraNag N JOIN HYK.TraVat V ON V.TRV_GIDTyp = N.TRN_GIDTyp AND V.TRV_GIDNumer = N.TRN_GIDNumer "
                  "ORDER BY N.TRN_GIDNumer, V.TRV_GIDLp",
                  {},
                  [&](const std::vector<host::Value>& r) {
                      auto i = [&](int c) { return (long long)host::valueInt(r[c]); };
                      linie.push_back({i(0), i(1), i(2), i(3), i(4), i(5), i(7), host::valueText(r[6]),
                                       host::valueText(r[8]), host::valueText(r[9]), i(10), i(11), i(12), i(13), i(14), i(15), i(16), i(17),
                                       host::valueText(r[18]), host::valueText(r[19])});
                  }),
              0);
    ASSERT_EQ(linie.size(), 5u);
    for (const char* t : {"TraNag", "TraVat", "TraSVat", "TraPlat"})
        host::db::execRaw(std::string("DELETE FROM HYK.") + t);
    for (size_t a = 0; a < linie.size();) {
        const LiniaImportu& d = linie[a];
        host::NagDokumentuAPI nag;
        nag.TYP = Long(d.typ);
        nag.DATA = Long(d.data2);
        nag.DATASPR = Long(d.data3);
        nag.ROKVAT = Long(d.vatRok);
        nag.MIESIACVAT = Long(d.vatMiesiac);
        nag.AKRONIM = d.akronim;
        nag.EXPONORM = Long(d.expo);
        nag.REJESTR = d.rejestr;
        nag.DOKUMENTOBCY = d.obcy;
        Long uchwyt = 0;
        ASSERT_EQ(host::NOWYDOKUMENT(0, uchwyt, nag), host::ApiOk) << d.obcy;
        for (; a < linie.size() && linie[a].numer == d.numer; ++a) {
            const LiniaImportu& l = linie[a];
            host::VatDokumentuAPI v;
            v.STAWKAPOD = Long(l.stawka);
            v.FLAGAVAT = Long(l.flaga);
            v.RODZAJZAKUPU = Long(l.rodzaj);
            v.ODLICZENIAVAT = Long(l.odliczenia);
            v.STRUKTURA = Long(l.struktura);
            v.ROZLICZAC = Long(l.rozliczac);
            v.ROZLICZACP = -1;
            v.DEKLROK = Long(l.deklRok);
            v.DEKLMIESIAC = Long(l.deklMiesiac);
            v.WARTOSC = l.netto;
            v.WARTOSCVAT = l.vat;
            ASSERT_EQ(host::DODAJVAT(uchwyt, v), host::ApiOk) << l.obcy;
        }
        host::GIDDokumentuAPI gid;
        ASSERT_EQ(host::ZAMKNIJDOKUMENT(uchwyt, gid, 1), host::ApiOk) << d.obcy;
    }
    EXPECT_EQ(klucze(), zImportu);
}

// A rate derived from another one keeps its source rate through the conversion of an import line;
// an ordinary rate has none, and an unknown flag is refused.
TEST(KonwertujWartosciVatExp, SourceRateOnlyForADerivedRate) {
    auto zapas = host::QueueGrpPod();
    host::QueueGrpPod().push_back({Decimal(9), Decimal(7), 1});
    struct Przypadek {
        Byte flaga;
        int stawka;
        bool wynik;
        int zrodlowa;
    } przypadki[] = {{1, 23, true, 0}, {1, 8, true, 0}, {1, 5, true, 0}, {0, 0, true, 0},
                     {2, 0, true, 0},  {1, 9, true, 7},  {1, 17, true, 0}, {3, 23, false, 0}};
    for (const auto& p : przypadki) {
        host::GrupaVatExp g{p.flaga, Decimal(p.stawka), {}};
        EXPECT_EQ(host::KONWERTUJWARTOSCIVATEXP(g), p.wynik) << p.stawka;
        EXPECT_EQ(g.NZRODLOWA.normalized().toString(), std::to_string(p.zrodlowa)) << p.stawka;
    }
    host::QueueGrpPod() = zapas;
}

}  // namespace

}  // namespace vatregister
