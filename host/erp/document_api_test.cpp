#include "host/erp/document_api.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/gid.h"
#include "host/rt/threads.h"
#include "host/test/harness.h"

namespace {

using namespace host;
using host::db::buf;

class DocumentApiTest : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        erp::resetDocumentApi();
    }
    void TearDown() override {
        erp::resetDocumentApi();
        DbTest::TearDown();
    }

    static std::int64_t count(const std::string& table) {
        return valueInt(db::scalar("SELECT count(*) FROM HYK." + table));
    }
    static std::int64_t rows() { return count("TraNag") + count("TraVat") + count("TraSVat") + count("TraPlat"); }
    static std::string text(const std::string& sql, const std::vector<Value>& params = {}) {
        return valueText(db::scalar(sql, params));
    }

    // A contractor card with an address, for documents that name their contractor.
    static void addCard(Long numer, const std::string& akronim, Long adres) {
        db::CLEAR<KntKarty>();
        auto& k = buf<KntKarty>();
        k.GIDTyp = 32;
        k.GIDFirma = currentCompany();
        k.GIDNumer = numer;
        k.Akronim = akronim;
        k.KnANumer = adres;
        ASSERT_EQ(db::ADD<KntKarty>(), 0);
    }

    // A creditor-side bad-debt correction dated on the given day.
    static NagDokumentuAPI correction(Long data) {
        NagDokumentuAPI h;
        h.TYP = 35;
        h.REJESTR = "SPRZ";
        h.KNTTYP = 32;
        h.KNTFIRMA = currentCompany();
        h.KNTNUMER = 0;
        h.VATZDPEDNUMER = 7;
        h.VATZDPEDLP = 3;
        h.EXPONORM = 1;
        h.DATA = h.DATASPR = h.DATAVAT = h.DATAMAG = data;
        h.MIESIACVAT = MONTH(data);
        h.ROKVAT = YEAR(data);
        h.WALUTA = "PLN";
        h.FORMA = 10;
        h.AVISTA = 1;
        return h;
    }
    static VatDokumentuAPI line(Long rate, const std::string& net, const std::string& vat) {
        VatDokumentuAPI v;
        v.STAWKAPOD = rate;
        v.FLAGAVAT = 1;
        v.DEKLROK = 2021;
        v.DEKLMIESIAC = 6;
        v.RODZAJZAKUPU = 1;
        v.ODLICZENIAVAT = 1;
        v.ROZLICZAC = 1;
        v.WARTOSC = net;
        v.WARTOSCVAT = vat;
        v.FLAGANB = "N";
        return v;
    }
    // Opens, fills with one line and saves a document; returns its GID.
    static GIDDokumentuAPI saveOne(NagDokumentuAPI h) {
        Long handle = 0;
        EXPECT_EQ(NOWYDOKUMENT(1, handle, h), ApiOk);
        auto v = line(2300, "100.00", "23.00");
        EXPECT_EQ(DODAJVAT(handle, v, 1), ApiOk);
        GIDDokumentuAPI gid;
        EXPECT_EQ(ZAMKNIJDOKUMENT(handle, gid, 1, 1, 0, 0, 0, 0, 0, 2), ApiOk) << FERROR();
        return gid;
    }
    static void removeDocuments() {
        for (const char* t : {"TraSVat", "TraVat", "TraPlat", "TraNag"}) db::execRaw(std::string("DELETE FROM HYK.") + t);
    }
    static Long numberOf(Long gidNumer) {
        return Long(valueInt(db::scalar("SELECT TRN_TrNNumer FROM HYK.TraNag WHERE TRN_GIDNumer = ?", {std::int64_t(gidNumer)})));
    }

    const Long june30 = dayNumber(2021, 6, 30);
};

TEST_F(DocumentApiTest, SavedSalesDocumentWritesHeaderLinesAndSplits) {
    NagDokumentuAPI h = correction(june30);
    Long handle = 0;
    ASSERT_EQ(NOWYDOKUMENT(1, handle, h), ApiOk);
    EXPECT_NE(handle, 0);
    EXPECT_EQ(h.GIDTYP, 2033);
    EXPECT_EQ(h.GIDFIRMA, currentCompany());
    EXPECT_GT(h.GIDNUMER, 0);
    EXPECT_EQ(h.GIDLP, 0);
    // The number is known as soon as the document is open.
    EXPECT_EQ(buf<TraNag>().GIDNumer, h.GIDNUMER);
    EXPECT_EQ(buf<TraNag>().TrNNumer, 1);
    EXPECT_EQ(rows(), 0);

    auto a = line(2300, "-1000.00", "-230.00");
    auto b = line(800, "-500.5", "-40.04");
    ASSERT_EQ(DODAJVAT(handle, a, 1), ApiOk);
    ASSERT_EQ(DODAJVAT(handle, b, 1), ApiOk);
    EXPECT_EQ(rows(), 0) << "nothing is written before the document is saved";

    GIDDokumentuAPI gid;
    ASSERT_EQ(ZAMKNIJDOKUMENT(handle, gid, 1, 1, 0, 0, 0, 0, 0, 2), ApiOk);
    EXPECT_EQ(gid.TTYP, 2033);
    EXPECT_EQ(gid.TFIRMA, currentCompany());
    EXPECT_EQ(gid.TNUMER, h.GIDNUMER);
    EXPECT_EQ(gid.TLP, 0);
    EXPECT_EQ(erp::openDocumentCount(), 0u);
    EXPECT_EQ(buf<TraNag>().GIDNumer, gid.TNUMER);

    db::Statement s(
        "SELECT TRN_GIDTyp, TRN_TrNTyp, TRN_VatTyp, TRN_Stan, TRN_Aktywny, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac,"
        " TRN_VatDzien, TRN_VatNumer, TRN_ExpoNorm, TRN_VatZDPeDNumer, TRN_VatZDPeDLp, TRN_KntTyp, TRN_KntNumer,"
        " TRN_NettoR, TRN_VatR, TRN_NettoP, TRN_VatP, TRN_TrNNumer, TRN_TrNRok, TRN_TrNMiesiac, TRN_Data2,"
        " TRN_VatKorekta FROM HYK.TraNag");
    ASSERT_TRUE(s.step());
    auto r = s.row();
    EXPECT_EQ(valueInt(r[0]), 2033);
    EXPECT_EQ(valueInt(r[1]), 35);
    EXPECT_EQ(valueInt(r[2]), 2);
    EXPECT_EQ(valueInt(r[3]), 3);
    EXPECT_EQ(valueInt(r[4]), 0);
    EXPECT_EQ(valueText(r[5]), "SPRZ");
    EXPECT_EQ(valueInt(r[6]), 2021);
    EXPECT_EQ(valueInt(r[7]), 6);
    EXPECT_EQ(valueInt(r[8]), 30);
    EXPECT_EQ(valueInt(r[9]), 1);
    EXPECT_EQ(valueInt(r[10]), 1);
    EXPECT_EQ(valueInt(r[11]), 7);
    EXPECT_EQ(valueInt(r[12]), 3);
    EXPECT_EQ(valueInt(r[13]), 32);
    EXPECT_EQ(valueInt(r[14]), 0);
    // Header totals are the sums of the lines, on the sales side.
    EXPECT_EQ(*valueDecimal(r[15]), Decimal::of("-1500.50"));
    EXPECT_EQ(*valueDecimal(r[16]), Decimal::of("-270.04"));
    EXPECT_TRUE(valueDecimal(r[17])->isZero());
    EXPECT_TRUE(valueDecimal(r[18])->isZero());
    EXPECT_EQ(valueInt(r[19]), 1);
    EXPECT_EQ(valueInt(r[20]), 2021);
    EXPECT_EQ(valueInt(r[21]), 6);
    EXPECT_EQ(valueInt(r[22]), june30);
    EXPECT_EQ(valueInt(r[23]), 1);
    EXPECT_FALSE(s.step());

    db::Statement v(
        "SELECT TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat, TRV_NettoR, TRV_VatR, TRV_NettoP, TRV_DeklRok, TRV_DeklMiesiac,"
        " TRV_RodzajZakupu, TRV_OdliczeniaVat, TRV_Rozliczac, TRV_ExpoNorm, TRV_FlagaNB, TRV_GIDNumer, TRV_GIDTyp,"
        " TSV_NettoR, TSV_VatR, TSV_DeklRok, TSV_DeklMiesiac, TSV_Rozliczac, TSV_Lp"
        " FROM HYK.TraVat JOIN HYK.TraSVat ON TSV_GIDTyp = TRV_GIDTyp AND TSV_GIDNumer = TRV_GIDNumer"
        " AND TSV_GIDLp = TRV_GIDLp ORDER BY TRV_GIDLp");
    struct Expected { int lp; const char* rate; const char* net; const char* vat; };
    const Expected expected[] = {{1, "23.00", "-1000.00", "-230.00"}, {2, "8.00", "-500.50", "-40.04"}};
    for (auto& e : expected) {
        SCOPED_TRACE(e.lp);
        ASSERT_TRUE(v.step());
        auto l = v.row();
        EXPECT_EQ(valueInt(l[0]), e.lp);
        EXPECT_EQ(*valueDecimal(l[1]), Decimal::of(e.rate));
        EXPECT_EQ(valueInt(l[2]), 1);
        EXPECT_EQ(*valueDecimal(l[3]), Decimal::of(e.net));
        EXPECT_EQ(*valueDecimal(l[4]), Decimal::of(e.vat));
        EXPECT_TRUE(valueDecimal(l[5])->isZero());
        EXPECT_EQ(valueInt(l[6]), 2021);
        EXPECT_EQ(valueInt(l[7]), 6);
        EXPECT_EQ(valueInt(l[8]), 1);
        EXPECT_EQ(valueInt(l[9]), 1);
        EXPECT_EQ(valueInt(l[10]), 1);
        EXPECT_EQ(valueInt(l[11]), 1);
        EXPECT_EQ(valueText(l[12]), "N");
        EXPECT_EQ(valueInt(l[13]), gid.TNUMER);
        EXPECT_EQ(valueInt(l[14]), 2033);
        EXPECT_EQ(*valueDecimal(l[15]), Decimal::of(e.net));
        EXPECT_EQ(*valueDecimal(l[16]), Decimal::of(e.vat));
        EXPECT_EQ(valueInt(l[17]), 2021);
        EXPECT_EQ(valueInt(l[18]), 6);
        EXPECT_EQ(valueInt(l[19]), 1);
        EXPECT_EQ(valueInt(l[20]), 1);
    }
    EXPECT_FALSE(v.step());
}

TEST_F(DocumentApiTest, DebtorCorrectionIsAPurchaseWithDeductionCorrection) {
    NagDokumentuAPI h = correction(june30);
    h.TYP = 34;
    auto gid = saveOne(h);
    EXPECT_EQ(gid.TTYP, 1521);
    db::Statement s(
        "SELECT TRN_TrNTyp, TRN_VatTyp, TRN_KorektaOdlicz, TRN_NettoP, TRN_VatP, TRN_NettoR, TRV_NettoP, TRV_VatP,"
        " TSV_NettoP, TRV_DataPO FROM HYK.TraNag JOIN HYK.TraVat ON TRV_GIDNumer = TRN_GIDNumer"
        " JOIN HYK.TraSVat ON TSV_GIDNumer = TRN_GIDNumer");
    ASSERT_TRUE(s.step());
    auto r = s.row();
    EXPECT_EQ(valueInt(r[0]), 34);
    EXPECT_EQ(valueInt(r[1]), 1);
    EXPECT_EQ(valueInt(r[2]), 1);
    EXPECT_EQ(*valueDecimal(r[3]), Decimal::of("100.00"));
    EXPECT_EQ(*valueDecimal(r[4]), Decimal::of("23.00"));
    EXPECT_TRUE(valueDecimal(r[5])->isZero());
    EXPECT_EQ(*valueDecimal(r[6]), Decimal::of("100.00"));
    EXPECT_EQ(*valueDecimal(r[7]), Decimal::of("23.00"));
    EXPECT_EQ(*valueDecimal(r[8]), Decimal::of("100.00"));
    EXPECT_EQ(valueInt(r[9]), june30);
}

TEST_F(DocumentApiTest, NumbersFollowInSequencePerTypeMonthAndSeries) {
    // Two documents open at once get distinct identifiers and numbers.
    NagDokumentuAPI a = correction(june30), b = correction(june30);
    Long ha = 0, hb = 0;
    ASSERT_EQ(NOWYDOKUMENT(1, ha, a), ApiOk);
    ASSERT_EQ(NOWYDOKUMENT(1, hb, b), ApiOk);
    EXPECT_NE(ha, hb);
    EXPECT_NE(a.GIDNUMER, b.GIDNUMER);
    GIDDokumentuAPI ga, gb;
    ASSERT_EQ(ZAMKNIJDOKUMENT(hb, gb, 1), ApiOk);
    ASSERT_EQ(ZAMKNIJDOKUMENT(ha, ga, 1), ApiOk);
    EXPECT_EQ(numberOf(ga.TNUMER), 1);
    EXPECT_EQ(numberOf(gb.TNUMER), 2);
    EXPECT_EQ(numberOf(saveOne(correction(june30)).TNUMER), 3);

    // A new month, another series or another type starts at 1.
    EXPECT_EQ(numberOf(saveOne(correction(dayNumber(2021, 7, 1))).TNUMER), 1);
    NagDokumentuAPI seria = correction(june30);
    seria.SERIA = "ZD";
    EXPECT_EQ(numberOf(saveOne(seria).TNUMER), 1);
    NagDokumentuAPI afw = correction(june30);
    afw.TYP = 22;
    EXPECT_EQ(numberOf(saveOne(afw).TNUMER), 1);
    EXPECT_EQ(numberOf(saveOne(correction(june30)).TNUMER), 4);

    // Register numbers run per register and month, in the order the documents were saved.
    EXPECT_EQ(text("SELECT group_concat(TRN_VatNumer) FROM (SELECT TRN_VatNumer FROM HYK.TraNag"
                   " WHERE TRN_VatTyp = 2 AND TRN_VatMiesiac = 6 ORDER BY TRN_VatNumer)"),
              "1,2,3,4,5,6");
    EXPECT_EQ(text("SELECT TRN_VatNumer FROM HYK.TraNag WHERE TRN_GIDNumer = ?", {std::int64_t(gb.TNUMER)}), "1");
    EXPECT_EQ(text("SELECT TRN_VatNumer FROM HYK.TraNag WHERE TRN_VatMiesiac = 7"), "1");
}

TEST_F(DocumentApiTest, NumberTakenOutsideTheInterfaceIsSkippedAtSave) {
    // Where the document is opened and saved: outside any transaction; both inside one caller's
    // transaction (the row is written by the same connection in between); opened in one and saved
    // in the next (another transaction committed in between).
    enum class Gdzie { BezTransakcji, JednaTransakcja, DwieTransakcje };
    for (Gdzie gdzie : {Gdzie::BezTransakcji, Gdzie::JednaTransakcja, Gdzie::DwieTransakcje}) {
        SCOPED_TRACE(int(gdzie));
        db::execRaw("DELETE FROM HYK.TraNag");
        auto outer = std::make_unique<db::Transaction>("CALLER");
        if (gdzie == Gdzie::BezTransakcji) outer.reset();
        NagDokumentuAPI h = correction(june30);
        Long handle = 0;
        ASSERT_EQ(NOWYDOKUMENT(1, handle, h), ApiOk);
        if (gdzie == Gdzie::DwieTransakcje) {
            ASSERT_TRUE(outer->commit());
        }
        // Someone writes a document with the reserved identifier and number meanwhile.
        db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_TrNNumer, TRN_TrNRok,"
                       " TRN_TrNMiesiac, TRN_TrNSeria) VALUES (2033, ?, 35, 1, 2021, 6, '')",
                       {std::int64_t(h.GIDNUMER)});
        if (gdzie == Gdzie::DwieTransakcje) outer = std::make_unique<db::Transaction>("CALLER");
        GIDDokumentuAPI gid;
        ASSERT_EQ(ZAMKNIJDOKUMENT(handle, gid, 1), ApiOk);
        EXPECT_EQ(gid.TNUMER, h.GIDNUMER + 1);
        EXPECT_EQ(numberOf(gid.TNUMER), 2);
        if (outer) {
            ASSERT_TRUE(outer->commit());
        }
    }
}

TEST_F(DocumentApiTest, DocumentsOfOneTransactionKeepTheirReservedNumbers) {
    // Opened and saved one after another inside a caller's transaction, as a batch does.
    db::Transaction outer("CALLER");
    for (Long n = 1; n <= 3; ++n) {
        NagDokumentuAPI h = correction(june30);
        const GIDDokumentuAPI gid = saveOne(h);
        EXPECT_EQ(numberOf(gid.TNUMER), n);
    }
    ASSERT_TRUE(outer.commit());
    EXPECT_EQ(text("SELECT group_concat(TRN_VatNumer) FROM (SELECT TRN_VatNumer FROM HYK.TraNag ORDER BY TRN_GIDNumer)"),
              "1,2,3");
}

// Documents saved one after another in a caller's transaction, with something between two of
// them that the next save must see: the numbers it gets are those the database gives then.
TEST_F(DocumentApiTest, NumbersOfABatchFollowWhatWasWrittenOrUndoneBetweenSaves) {
    struct Przypadek {
        const char* nazwa;
        std::function<void()> pomiedzy;  // after the first document
        Long numer, numerVat;            // of the second document
        const char* rejestr;             // of the second document
    };
    const Przypadek przypadki[] = {
        {"nothing", [] {}, 2, 2, "SPRZ"},
        {"a row written outside the interface",
         [] {
             db::execRaw("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_TrNNumer, TRN_TrNRok,"
                         " TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac,"
                         " TRN_VatNumer) VALUES (2033, 500, 35, 2, 2021, 6, '', 2, 'SPRZ', 2021, 6, 2)");
         },
         3, 3, "SPRZ"},
        {"a document saved and rolled back",
         [] {
             db::Transaction wewnatrz("INNER", db::Transaction::Granica{});
             saveOne(correction(dayNumber(2021, 6, 30)));
             wewnatrz.rollback();
         },
         2, 2, "SPRZ"},
        {"a row removed outside the interface",
         [] {
             for (const char* t : {"TraSVat WHERE TSV_GIDNumer", "TraVat WHERE TRV_GIDNumer", "TraNag WHERE TRN_GIDNumer"})
                 db::execRaw(std::string("DELETE FROM HYK.") + t +
                             " IN (SELECT TRN_GIDNumer FROM HYK.TraNag WHERE TRN_TrNNumer = 1)");
         },
         1, 1, "SPRZ"},
        {"the register spelled otherwise", [] {}, 2, 2, "sprz"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        removeDocuments();
        db::Transaction outer("CALLER");
        saveOne(correction(june30));
        p.pomiedzy();
        NagDokumentuAPI h = correction(june30);
        h.REJESTR = p.rejestr;
        const GIDDokumentuAPI gid = saveOne(h);
        EXPECT_EQ(numberOf(gid.TNUMER), p.numer);
        EXPECT_EQ(text("SELECT TRN_VatNumer FROM HYK.TraNag WHERE TRN_GIDNumer = ?", {std::int64_t(gid.TNUMER)}),
                  std::to_string(p.numerVat));
        // The register's sequence compares its name as the database does, whichever spelling came last.
        const GIDDokumentuAPI trzeci = saveOne(correction(june30));
        EXPECT_EQ(text("SELECT TRN_VatNumer FROM HYK.TraNag WHERE TRN_GIDNumer = ?", {std::int64_t(trzeci.TNUMER)}),
                  std::to_string(p.numerVat + 1));
        EXPECT_EQ(text("SELECT count(*) - count(DISTINCT TRN_GIDNumer) FROM HYK.TraNag"), "0");
        ASSERT_TRUE(outer.commit());
    }
}

TEST_F(DocumentApiTest, DiscardWritesNothingAndFreesTheNumber) {
    NagDokumentuAPI h = correction(june30);
    Long handle = 0;
    ASSERT_EQ(NOWYDOKUMENT(1, handle, h), ApiOk);
    auto v = line(2300, "10.00", "2.30");
    ASSERT_EQ(DODAJVAT(handle, v, 1), ApiOk);
    PlatnoscDokumentuAPI p{10, june30, "12.30", 0};
    ASSERT_EQ(DODAJPLATNOSC(handle, p, 1), ApiOk);
    GIDDokumentuAPI gid;
    ASSERT_EQ(ZAMKNIJDOKUMENT(handle, gid, -1), ApiOk);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(gid.TNUMER, 0);
    EXPECT_EQ(erp::openDocumentCount(), 0u);
    EXPECT_EQ(ZAMKNIJDOKUMENT(handle, gid, -1), ApiUnknownHandle);
    EXPECT_EQ(numberOf(saveOne(correction(june30)).TNUMER), 1);
}

TEST_F(DocumentApiTest, ImportedInvoiceTakesDefaultsGrossLinesAndPayment) {
    addCard(5, "HURT-POL", 55);
    NagDokumentuAPI h;
    h.TYP = 2033;
    h.AKRONIM = "hurt-pol";   // acronyms compare without case
    h.NUMER = 15;
    h.SERIA = "ABC";
    h.DATA = dayNumber(2021, 3, 10);
    h.DATASPR = dayNumber(2021, 3, 8);
    h.DATAVAT = dayNumber(2021, 3, 9);
    h.REJESTR = "SPRZ";
    h.WALUTA = "PLN";
    h.EXPONORM = 1;
    Long handle = 0;
    ASSERT_EQ(NOWYDOKUMENT(1, handle, h), ApiOk);
    PlatnoscDokumentuAPI p{20, dayNumber(2021, 3, 24), "        1353.00", 0};
    ASSERT_EQ(DODAJPLATNOSC(handle, p, 1), ApiOk);
    VatDokumentuAPI v;
    v.STAWKAPOD = 2300;
    v.FLAGAVAT = 1;
    v.DEKLROK = v.DEKLMIESIAC = v.RODZAJZAKUPU = v.ODLICZENIAVAT = v.ROZLICZAC = v.STRUKTURA = v.ROZLICZACP = -1;
    v.IGNORUJVAT = 1;
    v.WARTOSC = "1000.00";
    v.WARTOSCVAT = "230.00";
    ASSERT_EQ(DODAJVAT(handle, v, 1), ApiOk);
    VatDokumentuAPI gross = v;
    gross.STAWKAPOD = 0;
    gross.FLAGAVAT = 2;
    gross.FLAGANB = "B";
    gross.WARTOSC = "123.00";
    gross.WARTOSCVAT = "";
    ASSERT_EQ(DODAJVAT(handle, gross, 1), ApiOk);
    GIDDokumentuAPI gid;
    ASSERT_EQ(ZAMKNIJDOKUMENT(handle, gid, 0, 1), ApiOk);

    db::Statement s("SELECT TRN_TrNNumer, TRN_TrNSeria, TRN_KntTyp, TRN_KntNumer, TRN_KnANumer, TRN_Data3,"
                    " TRN_VatDzien, TRN_NettoR, TRN_VatR, TRN_Stan FROM HYK.TraNag");
    ASSERT_TRUE(s.step());
    auto r = s.row();
    EXPECT_EQ(valueInt(r[0]), 15);
    EXPECT_EQ(valueText(r[1]), "ABC");
    EXPECT_EQ(valueInt(r[2]), 32);
    EXPECT_EQ(valueInt(r[3]), 5);
    EXPECT_EQ(valueInt(r[4]), 55);
    EXPECT_EQ(valueInt(r[5]), dayNumber(2021, 3, 8));
    EXPECT_EQ(valueInt(r[6]), 9);
    EXPECT_EQ(*valueDecimal(r[7]), Decimal::of("1123.00"));
    EXPECT_EQ(*valueDecimal(r[8]), Decimal::of("230.00"));
    EXPECT_EQ(valueInt(r[9]), 3);

    // Lines given as -1 take the document's VAT period and the defaults.
    EXPECT_EQ(text("SELECT group_concat(x, '|') FROM (SELECT TRV_GIDLp || ':' || TRV_DeklRok || '/' || TRV_DeklMiesiac"
                   " || ' r' || TRV_RodzajZakupu || ' o' || TRV_OdliczeniaVat || ' s' || TRV_Rozliczac || TRV_RozliczacP"
                   " || ' st' || TRV_Struktura || ' ' || TRV_FlagaNB || ' kna' || TRV_KnANumer AS x"
                   " FROM HYK.TraVat ORDER BY TRV_GIDLp)"),
              "1:2021/3 r1 o1 s11 st0 N kna55|2:2021/3 r1 o1 s11 st0 B kna55");
    EXPECT_EQ(*valueDecimal(db::scalar("SELECT TRV_NettoR FROM HYK.TraVat WHERE TRV_GIDLp = 2")), Decimal::of("123.00"));

    db::Statement pay("SELECT TRP_GIDTyp, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, TRP_Kwota, TRP_Pozostaje, TRP_Termin,"
                      " TRP_FormaNr, TRP_KntNumer, TRP_SpiTyp, TRP_SpiNumer, TRP_ProlZrdTyp, TRP_ProlZrdNumer,"
                      " TRP_ProlZrdLp FROM HYK.TraPlat");
    ASSERT_TRUE(pay.step());
    auto t = pay.row();
    EXPECT_EQ(valueInt(t[0]), 2033);
    EXPECT_EQ(valueInt(t[1]), gid.TNUMER);
    EXPECT_EQ(valueInt(t[2]), 1);
    EXPECT_EQ(valueInt(t[3]), 2);
    EXPECT_EQ(*valueDecimal(t[4]), Decimal::of("1353.00"));
    EXPECT_EQ(*valueDecimal(t[5]), Decimal::of("1353.00"));
    EXPECT_EQ(valueInt(t[6]), dayNumber(2021, 3, 24));
    EXPECT_EQ(valueInt(t[7]), 20);
    EXPECT_EQ(valueInt(t[8]), 5);
    EXPECT_EQ(valueInt(t[9]), 2033);
    EXPECT_EQ(valueInt(t[10]), gid.TNUMER);
    EXPECT_EQ(valueInt(t[11]), 2033);
    EXPECT_EQ(valueInt(t[12]), gid.TNUMER);
    EXPECT_EQ(valueInt(t[13]), 1);

    // The same number again in the same series and month is refused at once.
    Long again = 0;
    EXPECT_EQ(NOWYDOKUMENT(1, again, h), ApiNumberExists);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(HYKAPIKOMUNIKATY(FnNowyDokument, ApiNumberExists, h.FLAGI), "Dokument o takim numerze już istnieje.");
    // So is a number that another open document holds.
    h.NUMER = 16;
    Long first = 0, second = 0;
    ASSERT_EQ(NOWYDOKUMENT(1, first, h), ApiOk);
    EXPECT_EQ(NOWYDOKUMENT(1, second, h), ApiNumberExists);
}

TEST_F(DocumentApiTest, RefusedHeaders) {
    addCard(5, "HURT-POL", 55);
    struct Case {
        const char* what;
        void (*change)(NagDokumentuAPI&);
        Long code;
    };
    const Case cases[] = {
        {"unknown type", [](NagDokumentuAPI& h) { h.TYP = 99; }, ApiUnknownType},
        {"invoice without contractor", [](NagDokumentuAPI& h) { h.TYP = 2033; h.KNTTYP = 0; }, ApiMissingContractor},
        {"unknown acronym", [](NagDokumentuAPI& h) { h.TYP = 1521; h.KNTTYP = 0; h.AKRONIM = "NIKT"; },
         ApiUnknownContractor},
        {"no date", [](NagDokumentuAPI& h) { h.DATA = 0; }, ApiMissingDate},
        {"month 13", [](NagDokumentuAPI& h) { h.MIESIACVAT = 13; }, ApiInvalidVatPeriod},
        {"negative month", [](NagDokumentuAPI& h) { h.MIESIACVAT = -1; }, ApiInvalidVatPeriod},
        {"year 99", [](NagDokumentuAPI& h) { h.ROKVAT = 99; }, ApiInvalidVatPeriod},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        NagDokumentuAPI h = correction(june30);
        c.change(h);
        Long handle = 77;
        EXPECT_EQ(NOWYDOKUMENT(1, handle, h), c.code);
        EXPECT_EQ(handle, 0);
        EXPECT_EQ(h.GIDNUMER, 0);
        EXPECT_EQ(erp::openDocumentCount(), 0u);
    }
    // Types without a contractor of their own, and a contractor named by acronym, are accepted.
    NagDokumentuAPI afw = correction(june30);
    afw.TYP = 22;
    afw.KNTTYP = 0;
    Long handle = 0;
    EXPECT_EQ(NOWYDOKUMENT(1, handle, afw), ApiOk);
    NagDokumentuAPI named = correction(june30);
    named.TYP = 1521;
    named.KNTTYP = 0;
    named.AKRONIM = "HURT-POL";
    EXPECT_EQ(NOWYDOKUMENT(1, handle, named), ApiOk);
    EXPECT_EQ(rows(), 0);
}

TEST_F(DocumentApiTest, RefusedLinesPaymentsAndCloses) {
    NagDokumentuAPI h = correction(june30);
    Long handle = 0;
    ASSERT_EQ(NOWYDOKUMENT(1, handle, h), ApiOk);
    struct Case {
        const char* what;
        void (*change)(VatDokumentuAPI&);
        Long code;
    };
    const Case cases[] = {
        {"no rate flag", [](VatDokumentuAPI& v) { v.FLAGAVAT = -1; }, ApiInvalidVatFlag},
        {"flag 3", [](VatDokumentuAPI& v) { v.FLAGAVAT = 3; }, ApiInvalidVatFlag},
        {"negative rate", [](VatDokumentuAPI& v) { v.STAWKAPOD = -2300; }, ApiInvalidRate},
        {"rate above 999.99", [](VatDokumentuAPI& v) { v.STAWKAPOD = 100000; }, ApiInvalidRate},
        {"net not a number", [](VatDokumentuAPI& v) { v.WARTOSC = "12,30"; }, ApiInvalidAmount},
        {"three decimals", [](VatDokumentuAPI& v) { v.WARTOSCVAT = "2.305"; }, ApiInvalidAmount},
        {"fourteen digits", [](VatDokumentuAPI& v) { v.WARTOSC = "10000000000000"; }, ApiInvalidAmount},
        {"declaration month 13", [](VatDokumentuAPI& v) { v.DEKLMIESIAC = 13; }, ApiInvalidDeclarationPeriod},
        {"declaration year 20", [](VatDokumentuAPI& v) { v.DEKLROK = 20; }, ApiInvalidDeclarationPeriod},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = line(2300, "10.00", "2.30");
        c.change(v);
        EXPECT_EQ(DODAJVAT(handle, v, 1), c.code);
    }
    auto good = line(2300, "10.00", "2.30");
    EXPECT_EQ(DODAJVAT(handle + 1000, good, 1), ApiUnknownHandle);
    PlatnoscDokumentuAPI noAmount{10, june30, " ", 0};
    EXPECT_EQ(DODAJPLATNOSC(handle, noAmount, 1), ApiInvalidAmount);
    EXPECT_EQ(DODAJPLATNOSC(handle + 1000, noAmount, 1), ApiUnknownHandle);
    GIDDokumentuAPI gid;
    EXPECT_EQ(ZAMKNIJDOKUMENT(handle, gid, 2), ApiInvalidMode);
    EXPECT_EQ(ZAMKNIJDOKUMENT(handle + 1000, gid, 1), ApiUnknownHandle);

    // The refusals added nothing; the document is still open and saves with its one good line.
    ASSERT_EQ(DODAJVAT(handle, good, 1), ApiOk);
    ASSERT_EQ(ZAMKNIJDOKUMENT(handle, gid, 1), ApiOk);
    EXPECT_EQ(count("TraVat"), 1);
    EXPECT_EQ(count("TraPlat"), 0);
}

TEST_F(DocumentApiTest, HandlesBelongToTheirThread) {
    NagDokumentuAPI h = correction(june30);
    Long handle = 0;
    ASSERT_EQ(NOWYDOKUMENT(1, handle, h), ApiOk);
    Long elsewhere = -1;
    std::thread t([&] {
        auto v = line(2300, "10.00", "2.30");
        elsewhere = DODAJVAT(handle, v, 1);
    });
    t.join();
    EXPECT_EQ(elsewhere, ApiUnknownHandle);
}

TEST_F(DocumentApiTest, ThreadsSavingAtOnceGetDistinctNumbers) {
    constexpr int perThread = 6;
    // Documents saved one by one, or in batches of the thread's own transactions (the other
    // thread commits between two batches).
    for (int wPartii : {1, 3}) {
        SCOPED_TRACE(wPartii);
        removeDocuments();
        std::vector<Long> numbers[2];
        auto work = [&](std::vector<Long>& out) {
            enterHostThread();
            for (int i = 0; i < perThread; i += wPartii) {
                std::optional<db::Transaction> partia;
                if (wPartii > 1) partia.emplace("BATCH");
                for (int j = 0; j < wPartii; ++j) out.push_back(numberOf(saveOne(correction(june30)).TNUMER));
                if (partia) {
                    EXPECT_TRUE(partia->commit());
                }
                std::this_thread::yield();
            }
            db::closeThreadConnection();
            leaveHostThread();
        };
        std::thread a(work, std::ref(numbers[0])), b(work, std::ref(numbers[1]));
        a.join();
        b.join();
        std::set<Long> all(numbers[0].begin(), numbers[0].end());
        all.insert(numbers[1].begin(), numbers[1].end());
        EXPECT_EQ(all, (std::set<Long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(count("TraNag"), 2 * perThread);
        EXPECT_EQ(text("SELECT count(DISTINCT TRN_GIDNumer) || ',' || count(DISTINCT TRN_VatNumer) FROM HYK.TraNag"),
                  "12,12");
    }
}

// Each function failing at its second call: the first document goes through, the second fails at
// that point, and a failure of the save leaves no row and an open document that can be dropped.
TEST_F(DocumentApiTest, InjectedFailuresAtEachFunction) {
    for (Byte fn : {FnNowyDokument, FnDodajVat, FnDodajPlatnosc, FnZamknijDokument}) {
        SCOPED_TRACE(int(fn));
        db::execRaw("DELETE FROM HYK.TraNag; DELETE FROM HYK.TraVat; DELETE FROM HYK.TraSVat; DELETE FROM HYK.TraPlat;");
        erp::resetDocumentApi();
        erp::failDocumentApiCall(fn, 2, 4242);
        Long firstResult = 0, failedAt = 0, handle = 0;
        for (int doc = 1; doc <= 2 && failedAt == 0; ++doc) {
            NagDokumentuAPI h = correction(june30);
            Long rc = NOWYDOKUMENT(1, handle, h);
            if (rc) { failedAt = FnNowyDokument; firstResult = rc; break; }
            auto v = line(2300, "10.00", "2.30");
            if ((rc = DODAJVAT(handle, v, 1))) { failedAt = FnDodajVat; firstResult = rc; break; }
            PlatnoscDokumentuAPI p{10, june30, "12.30", 0};
            if ((rc = DODAJPLATNOSC(handle, p, 1))) { failedAt = FnDodajPlatnosc; firstResult = rc; break; }
            GIDDokumentuAPI gid;
            if ((rc = ZAMKNIJDOKUMENT(handle, gid, 1, 1, 0, 0, 0, 0, 0, 2))) {
                failedAt = FnZamknijDokument;
                firstResult = rc;
                EXPECT_EQ(gid.TNUMER, 0);
                break;
            }
        }
        EXPECT_EQ(failedAt, fn);
        EXPECT_EQ(firstResult, 4242);
        // Only the first document is in the database.
        EXPECT_EQ(count("TraNag"), 1);
        EXPECT_EQ(count("TraVat"), 1);
        EXPECT_EQ(count("TraSVat"), 1);
        EXPECT_EQ(count("TraPlat"), 1);
        auto calls = erp::documentApiCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().function, fn);
        EXPECT_EQ(calls.back().result, 4242);
        if (fn == FnNowyDokument) {
            EXPECT_EQ(handle, 0);
            EXPECT_EQ(calls.back().handle, 0);
            EXPECT_EQ(erp::openDocumentCount(), 0u);
        } else {
            EXPECT_EQ(calls.back().handle, handle);
            EXPECT_EQ(erp::openDocumentCount(), 1u);
            GIDDokumentuAPI gid;
            EXPECT_EQ(ZAMKNIJDOKUMENT(handle, gid, -1), ApiOk);
            EXPECT_EQ(count("TraNag"), 1);
        }
    }
}

TEST_F(DocumentApiTest, FailedSaveRollsBackAndCanBeRetried) {
    erp::failDocumentApiCall(FnZamknijDokument, 1, ApiDatabaseError);
    NagDokumentuAPI h = correction(june30);
    Long handle = 0;
    ASSERT_EQ(NOWYDOKUMENT(1, handle, h), ApiOk);
    const Long numberShown = buf<TraNag>().TrNNumer;
    auto a = line(2300, "10.00", "2.30"), b = line(800, "5.00", "0.40");
    ASSERT_EQ(DODAJVAT(handle, a, 1), ApiOk);
    ASSERT_EQ(DODAJVAT(handle, b, 1), ApiOk);
    PlatnoscDokumentuAPI p{10, june30, "17.70", 0};
    ASSERT_EQ(DODAJPLATNOSC(handle, p, 1), ApiOk);
    GIDDokumentuAPI gid;
    EXPECT_EQ(ZAMKNIJDOKUMENT(handle, gid, 1), ApiDatabaseError);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(gid.TNUMER, 0);
    EXPECT_EQ(db::OTRANS().depth(), 0);
    // The failure was spent: the same document saves, with the number it was shown under.
    ASSERT_EQ(ZAMKNIJDOKUMENT(handle, gid, 1), ApiOk);
    EXPECT_EQ(count("TraVat"), 2);
    EXPECT_EQ(count("TraPlat"), 1);
    EXPECT_EQ(numberOf(gid.TNUMER), numberShown);
}

TEST_F(DocumentApiTest, SaveInsideACallersTransactionIsASavepoint) {
    db::Transaction outer("CALLER");
    ASSERT_TRUE(outer.begun());
    saveOne(correction(june30));
    EXPECT_EQ(count("TraNag"), 1);
    outer.rollback();
    EXPECT_EQ(count("TraNag"), 0);
}

TEST_F(DocumentApiTest, CallLogRecordsEveryCallInOrder) {
    NagDokumentuAPI h = correction(june30);
    Long handle = 0;
    ASSERT_EQ(NOWYDOKUMENT(1, handle, h), ApiOk);
    auto v = line(2300, "10.00", "2.30");
    ASSERT_EQ(DODAJVAT(handle, v, 1), ApiOk);
    v.FLAGAVAT = 7;
    ASSERT_EQ(DODAJVAT(handle, v, 1), ApiInvalidVatFlag);
    GIDDokumentuAPI gid;
    ASSERT_EQ(ZAMKNIJDOKUMENT(handle, gid, 1), ApiOk);
    const std::vector<erp::DocumentApiCall> expected = {
        {FnNowyDokument, handle, ApiOk},
        {FnDodajVat, handle, ApiOk},
        {FnDodajVat, handle, ApiInvalidVatFlag},
        {FnZamknijDokument, handle, ApiOk},
    };
    EXPECT_EQ(erp::documentApiCalls(), expected);
    erp::resetDocumentApi();
    EXPECT_TRUE(erp::documentApiCalls().empty());
}

// The log is the tests': a program that never asks for it (an import of a million documents,
// six calls each) keeps none of its calls, where it held them all to its end. Run in a fresh
// process, which no test has reset; after a reset the calls are kept again.
TEST(DocumentApiCallLogDeathTest, AProgramThatNeverResetsKeepsNoCalls) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            VatDokumentuAPI v;
            for (int i = 0; i < 3; ++i) (void)DODAJVAT(-1, v, 1);
            const bool bezLogu = erp::documentApiCalls().empty();
            erp::resetDocumentApi();
            (void)DODAJVAT(-1, v, 1);
            const bool zLogiem = erp::documentApiCalls().size() == 1;
            std::fprintf(stderr, "kept before a reset: %s, after: %s\n", bezLogu ? "none" : "some",
                         zLogiem ? "one" : "not one");
            std::exit(bezLogu && zLogiem ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "kept before a reset: none, after: one");
}

TEST_F(DocumentApiTest, ResultTexts) {
    struct Case {
        Byte function;
        Long code;
        const char* text;
    };
    const Case cases[] = {
        {FnNowyDokument, ApiNumberExists, "Dokument o takim numerze już istnieje."},
        {FnNowyDokument, ApiMissingContractor, "Dokument tego typu wymaga kontrahenta."},
        {FnNowyDokument, ApiInvalidVatPeriod, "Niepoprawny okres VAT dokumentu (miesiąc 1-12, rok 1801-9999)."},
        {FnDodajVat, ApiInvalidVatFlag, "Niepoprawna flaga VAT pozycji (dozwolone 0, 1, 2)."},
        {FnDodajVat, ApiUnknownHandle, "Nie ma otwartego dokumentu o podanym identyfikatorze."},
        {FnZamknijDokument, ApiDatabaseError, "Błąd bazy danych; dokument nie został zapisany."},
        {FnZamknijDokument, ApiInvalidMode, "Niepoprawny tryb zamknięcia dokumentu (1 lub 0 zapis, -1 usunięcie)."},
        {FnZamknijDokument, 4242, "Nieznany kod błędu 4242 funkcji 7 interfejsu dokumentów."},
    };
    for (auto& c : cases) EXPECT_EQ(HYKAPIKOMUNIKATY(c.function, c.code, 0, 2), c.text) << c.code;
    // Every code the interface returns has a text of its own.
    for (Long code : {ApiUnknownHandle, ApiNumberExists, ApiUnknownType, ApiMissingContractor, ApiUnknownContractor,
                      ApiMissingDate, ApiInvalidVatPeriod, ApiInvalidVatFlag, ApiInvalidRate, ApiInvalidAmount,
                      ApiInvalidDeclarationPeriod, ApiInvalidMode, ApiDatabaseError})
        EXPECT_EQ(HYKAPIKOMUNIKATY(FnDodajVat, code).find("Nieznany"), std::string::npos) << code;
}

}  // namespace
