#include "engine/vatcalc/VatZDDokumenty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/erp/document_api.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

namespace {

using host::dayNumber;
using host::erp::DocumentApiCall;
using host::svc::linesOfKind;

using GenerujDokHandlowe = Short(Long, Short, Long, const std::string&, Byte, Byte);
const auto generuj = host::bind<GenerujDokHandlowe>("VAT7_ZD_GENERUJDOKHANDLOWE");

const Long koniecWrzesnia = dayNumber(2026, 9, 30);

struct Stawka {
    const char *stawka, *netto, *vat;
};

struct Dokument {
    Short gidTyp = 0, trnTyp = 0, zdLp = 0, vatMiesiac = 0;
    Long gidNumer = 0, zdNumer = 0, kntNumer = 0, knaNumer = 0, data2 = 0;
    Byte korekta = 0, expo = 0;
    std::string rejestr, obcy, numer;
};
struct LiniaVat {
    Decimal stawka, netto, vat;
    Short flaga = 0, deklRok = 0, deklMiesiac = 0;
};

// Positions written directly (as the position generation leaves them) over the seed's register:
// the unpaid sales invoices of 18 June, 10 September and 12 November 2026.
class VatZDDokumentyTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::erp::resetDocumentApi();
        host::svc::clearReviewedLogs();
        for (Long data : {dayNumber(2026, 6, 18), dayNumber(2026, 9, 10), dayNumber(2026, 11, 12)})
            faktury_.push_back(Long(host::valueInt(host::db::scalar(
                "SELECT TRN_GIDNumer FROM HYK.TraNag WHERE TRN_GIDTyp = 2033 AND TRN_Data2 = ?",
                {std::int64_t(data)}))));
        // The positions below take more than the seed leaves unpaid: the invoices owe enough here,
        // so that only the tests about what remains meet that rule.
        for (Long f : faktury_)
            host::db::execParams("UPDATE HYK.TraPlat SET TRP_Pozostaje = 99999, TRP_PozostajeSys = 99999 WHERE "
                                 "TRP_GIDTyp = 2033 AND TRP_GIDNumer = ?", {std::int64_t(f)});
    }
    void TearDown() override {
        host::erp::resetDocumentApi();
        SeededDbTest::TearDown();
    }

    static void pozycja(Long id, Short lp, Long faktura, Long termin, Long knt, Byte strona,
                        const std::vector<Stawka>& stawki, Byte expo = 1, Short linia = 1) {
        host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, "
                             "PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_TerminPlat, "
                             "PED_StronaWD) VALUES (?, ?, 2033, 1, ?, ?, ?, ?, 'NR-' || ?, ?, ?)",
                             {std::int64_t(id), std::int64_t(lp), std::int64_t(faktura), std::int64_t(linia), std::int64_t(knt),
                              std::int64_t(knt), std::int64_t(faktura), std::int64_t(termin), std::int64_t(strona)});
        // The position's payment line, owing enough for the position (the seed has line 1 only).
        host::db::execParams("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, TRP_Kwota, "
                             "TRP_Pozostaje, TRP_PozostajeSys) SELECT 2033, 1, ?1, ?2, 2, 99999, 99999, 99999 WHERE NOT "
                             "EXISTS (SELECT 1 FROM HYK.TraPlat WHERE TRP_GIDTyp = 2033 AND TRP_GIDNumer = ?1 AND "
                             "TRP_GIDLp = ?2)",
                             {std::int64_t(faktura), std::int64_t(linia)});
        Short n = 0;
        for (const auto& s : stawki)
            host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, "
                                 "PEV_FlagaVat, PEV_RodzajZakupu, PEV_OdliczeniaVat, PEV_ExpoNorm, PEV_Netto, PEV_Vat) "
                                 "VALUES (?, ?, ?, ?, 1, 1, 1, ?, ?, ?)",
                                 {std::int64_t(id), std::int64_t(lp), std::int64_t(++n), std::string(s.stawka),
                                  std::int64_t(expo), std::string(s.netto), std::string(s.vat)});
    }
    // Three positions of attachment 500, creditor side, one payment line each.
    void trzyPozycje() {
        pozycja(500, 1, faktury_[0], dayNumber(2026, 7, 2), 3, 0, {{"8.00", "1000.00", "80.00"}});
        pozycja(500, 2, faktury_[1], dayNumber(2026, 6, 24), 2, 0, {{"23.00", "9990.00", "2297.70"}});
        pozycja(500, 3, faktury_[2], dayNumber(2026, 6, 26), 2, 0, {{"23.00", "100.00", "23.00"}});
    }

    static std::vector<Dokument> dokumenty(Long id) {
        std::vector<Dokument> w;
        host::db::Statement st("SELECT TRN_GIDTyp, TRN_TrNTyp, TRN_VatZDPeDLp, TRN_VatMiesiac, TRN_GIDNumer, "
                               "TRN_VatZDPeDNumer, TRN_KntNumer, TRN_KnANumer, TRN_Data2, TRN_VatKorekta, TRN_ExpoNorm, "
                               "TRN_VatRejestr, TRN_DokumentObcy, TRN_SpiTyp, TRN_TrNNumer, TRN_TrNRok, TRN_TrNSeria, "
                               "TRN_TrNMiesiac FROM HYK.TraNag WHERE TRN_VatZDPeDNumer = ? ORDER BY TRN_VatZDPeDLp, "
                               "TRN_GIDNumer");
        st.bindAll({std::int64_t(id)});
        auto i = [&](int k) { return host::valueInt(st.column(k)); };
        while (st.step()) {
            Dokument d;
            d.gidTyp = Short(i(0));
            d.trnTyp = Short(i(1));
            d.zdLp = Short(i(2));
            d.vatMiesiac = Short(i(3));
            d.gidNumer = Long(i(4));
            d.zdNumer = Long(i(5));
            d.kntNumer = Long(i(6));
            d.knaNumer = Long(i(7));
            d.data2 = Long(i(8));
            d.korekta = Byte(i(9));
            d.expo = Byte(i(10));
            d.rejestr = host::valueText(st.column(11));
            d.obcy = host::valueText(st.column(12));
            d.numer = numerDokumentu(d.gidTyp, Short(i(13)), d.trnTyp, Long(i(14)), Short(i(15)),
                                     host::valueText(st.column(16)), Short(i(17)));
            w.push_back(d);
        }
        return w;
    }
    static std::vector<LiniaVat> linie(Long gidNumer) {
        std::vector<LiniaVat> w;
        host::db::Statement st("SELECT TRV_StawkaPod, TRV_NettoR, TRV_VatR, TRV_FlagaVat, TRV_DeklRok, TRV_DeklMiesiac "
                               "FROM HYK.TraVat WHERE TRV_GIDNumer = ? ORDER BY TRV_GIDLp");
        st.bindAll({std::int64_t(gidNumer)});
        auto d = [&](int k) { return host::valueDecimal(st.column(k)).value_or(Decimal{}).rescale(2); };
        while (st.step())
            w.push_back({d(0), d(1), d(2), Short(host::valueInt(st.column(3))), Short(host::valueInt(st.column(4))),
                         Short(host::valueInt(st.column(5)))});
        return w;
    }
    static std::vector<Byte> funkcje() {
        std::vector<Byte> w;
        for (const DocumentApiCall& c : host::erp::documentApiCalls()) w.push_back(c.function);
        return w;
    }
    static std::vector<std::string> liniePrzegladu(Short rodzaj) {
        const auto& logi = host::svc::reviewedLogs();
        return logi.empty() ? std::vector<std::string>{} : linesOfKind(logi.back().root, rodzaj);
    }
    static std::string numerFaktury(Long gidNumer) {
        std::string tekst;
        host::db::EXECSQL_STRING("SELECT HYK.NumerDokumentu(TRN_GIDTyp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer, "
                                 "TRN_TrNRok, TRN_TrNSeria, TRN_TrNMiesiac) FROM HYK.TraNag WHERE TRN_GIDNumer = " +
                                     std::to_string(gidNumer),
                                 tekst);
        return tekst;
    }

    std::vector<Long> faktury_;
};

TEST_F(VatZDDokumentyTest, Variant1MakesOneDocumentPerPositionLinkedBack) {
    trzyPozycje();
    ASSERT_EQ(generuj(500, 0, koniecWrzesnia, "SPRZ", 1, 0), 0);
    const auto d = dokumenty(500);
    ASSERT_EQ(d.size(), 3u);
    const Long knt[] = {3, 2, 2};
    for (Short i = 0; i < 3; ++i) {
        EXPECT_EQ(d[i].gidTyp, 2033);
        EXPECT_EQ(d[i].trnTyp, 35);
        EXPECT_EQ(d[i].zdNumer, 500);
        EXPECT_EQ(d[i].zdLp, i + 1);
        EXPECT_EQ(d[i].kntNumer, knt[i]);
        EXPECT_EQ(d[i].knaNumer, knt[i]);
        EXPECT_EQ(d[i].data2, koniecWrzesnia);
        EXPECT_EQ(d[i].vatMiesiac, 9);
        EXPECT_EQ(d[i].rejestr, "SPRZ");
        EXPECT_EQ(d[i].korekta, 1);
        EXPECT_EQ(d[i].expo, 1);
        // The invoice's system number, from the database function.
        EXPECT_EQ(d[i].obcy, numerFaktury(faktury_[i]));
    }
    EXPECT_EQ(d[0].obcy, "FS-2/06/2026");
    // Rate 8.00 travels as 800; net 1000.00 and VAT 80.00 come back negative.
    const auto l = linie(d[0].gidNumer);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].stawka, Decimal::of("8.00"));
    EXPECT_EQ(l[0].netto, Decimal::of("-1000.00"));
    EXPECT_EQ(l[0].vat, Decimal::of("-80.00"));
    EXPECT_EQ(l[0].flaga, 1);
    EXPECT_EQ(l[0].deklRok, 2026);
    EXPECT_EQ(l[0].deklMiesiac, 9);

    // Each document is saved before the next one is started.
    using host::FnDodajVat, host::FnNowyDokument, host::FnZamknijDokument;
    EXPECT_EQ(funkcje(), (std::vector<Byte>{FnNowyDokument, FnDodajVat, FnZamknijDokument, FnNowyDokument, FnDodajVat,
                                            FnZamknijDokument, FnNowyDokument, FnDodajVat, FnZamknijDokument}));
    ASSERT_FALSE(host::svc::reviewedLogs().empty());
    EXPECT_EQ(host::svc::reviewedLogs().back().title, "Generacja dokumentów na podstawie załącznika VAT-ZD");
    EXPECT_EQ(liniePrzegladu(2), (std::vector<std::string>{"Wygenerowano dokument " + d[0].numer,
                                                            "Wygenerowano dokument " + d[1].numer,
                                                            "Wygenerowano dokument " + d[2].numer}));
    EXPECT_EQ(d[0].numer, "KZDS-1/09/2026");
    const auto& poziomy = host::svc::reviewedLogs().back().root.children;
    ASSERT_EQ(poziomy.size(), 1u);
    EXPECT_EQ(poziomy[0].text, "Generacja dokumentów na podstawie załącznika VAT-ZD");
    ASSERT_EQ(poziomy[0].children.size(), 3u);
    EXPECT_EQ(poziomy[0].children[0].text, "Generowanie dokumentu dla pozycji NR-" + std::to_string(faktury_[0]) + "/1");
    EXPECT_EQ(host::OGE().GetCaptureMode(), 0);

    // A rerun finds every position with its document and makes nothing.
    host::erp::resetDocumentApi();
    ASSERT_EQ(generuj(500, 0, koniecWrzesnia, "SPRZ", 1, 0), 0);
    EXPECT_EQ(dokumenty(500).size(), 3u);
    EXPECT_TRUE(funkcje().empty());
}

TEST_F(VatZDDokumentyTest, DateZeroIsTheEndOfTheMonthOf90DaysAfterTheDueDate) {
    pozycja(501, 1, faktury_[0], dayNumber(2021, 3, 15), 3, 0, {{"23.00", "100.00", "23.00"}});
    ASSERT_EQ(generuj(501, 0, 0, "SPRZ", 1, 0), 0);
    const auto d = dokumenty(501);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].data2, dayNumber(2021, 6, 30));  // 15 March + 90 days = 13 June
    EXPECT_EQ(d[0].vatMiesiac, 6);
    EXPECT_EQ(linie(d[0].gidNumer)[0].deklMiesiac, 6);
}

TEST_F(VatZDDokumentyTest, FailingLineDiscardsItsDocumentAndStopsTheRun) {
    trzyPozycje();
    host::erp::failDocumentApiCall(host::FnDodajVat, 2, host::ApiInvalidAmount);
    EXPECT_EQ(generuj(500, 0, koniecWrzesnia, "SPRZ", 1, 0), host::ApiInvalidAmount);
    // One run is one save: the document saved before the failure is not kept either.
    EXPECT_TRUE(dokumenty(500).empty());
    EXPECT_EQ(host::erp::openDocumentCount(), 0u);
    using host::FnDodajVat, host::FnNowyDokument, host::FnZamknijDokument;
    EXPECT_EQ(funkcje(), (std::vector<Byte>{FnNowyDokument, FnDodajVat, FnZamknijDokument, FnNowyDokument, FnDodajVat,
                                            FnZamknijDokument}));
    EXPECT_EQ(host::erp::documentApiCalls().back().result, 0);  // the discard
    const auto bledy = liniePrzegladu(4);
    ASSERT_EQ(bledy.size(), 3u);
    EXPECT_EQ(bledy[0], "Błąd podczas generowania rekordu w tabeli TraVat: 503");
    EXPECT_EQ(bledy[1], host::HYKAPIKOMUNIKATY(host::FnDodajVat, host::ApiInvalidAmount));
    EXPECT_EQ(bledy[2], "Zapis dokumentów korekty VAT-ZD został wycofany.");
    const auto info = liniePrzegladu(2);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[1], "Usunięto dokument KZDS-2/09/2026");
    // The discard has its level, under the text the users know.
    EXPECT_NE(host::svc::reviewedLogs().back().rendered.find("Usywanie wygenerowanych dokumentów"), std::string::npos)
        << host::svc::reviewedLogs().back().rendered;
}

TEST_F(VatZDDokumentyTest, FailingHeaderOrSaveGivesItsCode) {
    struct Przypadek {
        Byte funkcja;
        Long kod;
        std::string blad;
    };
    const Przypadek przypadki[] = {
        {host::FnNowyDokument, host::ApiMissingContractor, "Błąd podczas generowania nagłówka dokumentu: 102"},
        {host::FnZamknijDokument, host::ApiDatabaseError,
         "Błąd podczad zamykania dokumentu: 702 - " + host::HYKAPIKOMUNIKATY(host::FnZamknijDokument, 702)},
    };
    pozycja(502, 1, faktury_[0], dayNumber(2026, 7, 2), 3, 0, {{"23.00", "100.00", "23.00"}});
    for (const auto& p : przypadki) {
        host::erp::resetDocumentApi();
        host::svc::clearReviewedLogs();
        host::erp::failDocumentApiCall(p.funkcja, 1, p.kod);
        EXPECT_EQ(generuj(502, 0, koniecWrzesnia, "SPRZ", 1, 0), p.kod);
        EXPECT_TRUE(dokumenty(502).empty());
        EXPECT_EQ(host::erp::openDocumentCount(), 0u);
        const auto bledy = liniePrzegladu(4);
        EXPECT_NE(std::find(bledy.begin(), bledy.end(), p.blad), bledy.end()) << p.blad;
    }
}

TEST_F(VatZDDokumentyTest, Variant0MakesOneSummaryDocumentOnce) {
    pozycja(510, 1, faktury_[0], dayNumber(2026, 7, 2), 3, 0, {{"23.00", "100.00", "23.00"}, {"8.00", "0.00", "5.00"}});
    pozycja(510, 2, faktury_[1], dayNumber(2026, 6, 24), 2, 0, {{"23.00", "200.00", "46.00"}, {"5.00", "0.00", "0.00"}});
    pozycja(510, 3, faktury_[2], dayNumber(2026, 6, 26), 2, 1, {{"23.00", "999.00", "229.77"}});  // debtor side
    ASSERT_EQ(generuj(510, 0, koniecWrzesnia, "SPRZ", 0, 0), 0);
    const auto d = dokumenty(510);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].zdLp, 0);
    EXPECT_EQ(d[0].trnTyp, 35);
    EXPECT_EQ(d[0].kntNumer, 0);
    EXPECT_EQ(d[0].expo, 1);
    EXPECT_EQ(d[0].obcy, "");
    // 23 % summed over the side's positions; 8 % with VAT only is kept; 5 % with nothing is skipped.
    const auto l = linie(d[0].gidNumer);
    ASSERT_EQ(l.size(), 2u);
    const LiniaVat* l23 = l[0].stawka == Decimal(23) ? &l[0] : &l[1];
    const LiniaVat* l8 = l[0].stawka == Decimal(23) ? &l[1] : &l[0];
    EXPECT_EQ(l23->netto, Decimal::of("-300.00"));
    EXPECT_EQ(l23->vat, Decimal::of("-69.00"));
    EXPECT_EQ(l8->stawka, Decimal(8));
    EXPECT_EQ(l8->netto, Decimal{});
    EXPECT_EQ(l8->vat, Decimal::of("-5.00"));

    // A second summary document for the attachment and side is refused.
    host::svc::clearReviewedLogs();
    host::erp::resetDocumentApi();
    EXPECT_EQ(generuj(510, 0, koniecWrzesnia, "SPRZ", 0, 0), vatzd::WynikDokumentZbiorczyIstnieje);
    EXPECT_EQ(dokumenty(510).size(), 1u);
    EXPECT_TRUE(funkcje().empty());
    EXPECT_EQ(liniePrzegladu(4),
              std::vector<std::string>{"Dokument zbiorczy dla załącznika VAT-ZD już istnieje: " + d[0].numer});

    // The other side has its own summary document.
    ASSERT_EQ(generuj(510, 0, koniecWrzesnia, "ZAKUP", 0, 1), 0);
    const auto oba = dokumenty(510);
    ASSERT_EQ(oba.size(), 2u);
    EXPECT_EQ(oba[1].trnTyp, 34);
    EXPECT_EQ(oba[1].gidTyp, 1521);
}

// The two variants never correct the same invoice twice: after a summary document no position
// gets its own, and after a position's document no summary is made.
TEST_F(VatZDDokumentyTest, OneVariantsDocumentsBlockTheOther) {
    struct Przypadek {
        Byte pierwszy, drugi;
    };
    for (const auto& c : {Przypadek{0, 1}, Przypadek{1, 0}}) {
        SCOPED_TRACE(int(c.pierwszy));
        const Long id = 520 + c.pierwszy;
        // Payment lines of their own: the other case's documents do not correct them.
        const Short linia = Short(1 + c.pierwszy);
        pozycja(id, 1, faktury_[0], dayNumber(2026, 7, 2), 3, 0, {{"23.00", "100.00", "23.00"}}, 1, linia);
        pozycja(id, 2, faktury_[1], dayNumber(2026, 6, 24), 2, 0, {{"23.00", "200.00", "46.00"}}, 1, linia);
        ASSERT_EQ(generuj(id, 0, koniecWrzesnia, "SPRZ", c.pierwszy, 0), 0);
        const auto przed = dokumenty(id);
        ASSERT_EQ(przed.size(), c.pierwszy == 0 ? 1u : 2u);
        host::svc::clearReviewedLogs();
        host::erp::resetDocumentApi();
        EXPECT_EQ(generuj(id, 0, koniecWrzesnia, "SPRZ", c.drugi, 0), vatzd::WynikDokumentZbiorczyIstnieje);
        EXPECT_EQ(dokumenty(id).size(), przed.size());
        EXPECT_TRUE(funkcje().empty());
        EXPECT_EQ(liniePrzegladu(4),
                  std::vector<std::string>{"Dokument zbiorczy dla załącznika VAT-ZD już istnieje: " + przed[0].numer});
    }
}

// A rate group of the summary document is left out only when both its net and its VAT add up to
// 0: a group with net only (0 %) and one with VAT only stay; one whose positions cancel out goes.
TEST_F(VatZDDokumentyTest, Variant0SkipsARateGroupOnlyWhenNetAndVatAreBothZero) {
    pozycja(530, 1, faktury_[0], dayNumber(2026, 7, 2), 3, 0,
            {{"23.00", "100.00", "23.00"}, {"0.00", "50.00", "0.00"}, {"5.00", "10.00", "0.50"}});
    pozycja(530, 2, faktury_[1], dayNumber(2026, 6, 24), 2, 0, {{"8.00", "0.00", "5.00"}, {"5.00", "-10.00", "-0.50"}});
    ASSERT_EQ(generuj(530, 0, koniecWrzesnia, "SPRZ", 0, 0), 0);
    const auto d = dokumenty(530);
    ASSERT_EQ(d.size(), 1u);
    auto l = linie(d[0].gidNumer);
    std::sort(l.begin(), l.end(), [](const LiniaVat& a, const LiniaVat& b) { return a.stawka < b.stawka; });
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].stawka, Decimal{});
    EXPECT_EQ(l[0].netto, Decimal::of("-50.00"));
    EXPECT_EQ(l[0].vat, Decimal{});
    EXPECT_EQ(l[1].stawka, Decimal(8));
    EXPECT_EQ(l[1].netto, Decimal{});
    EXPECT_EQ(l[1].vat, Decimal::of("-5.00"));
    EXPECT_EQ(l[2].stawka, Decimal(23));

    // With every group at 0 there is nothing to correct: no document, and no failure.
    pozycja(531, 1, faktury_[0], dayNumber(2026, 7, 2), 3, 0, {{"23.00", "0.00", "0.00"}}, 1, 2);
    host::erp::resetDocumentApi();
    ASSERT_EQ(generuj(531, 0, koniecWrzesnia, "SPRZ", 0, 0), 0);
    EXPECT_TRUE(dokumenty(531).empty());
    EXPECT_TRUE(funkcje().empty());
}

// A payment another attachment's document already corrects (a correction declaration's VAT-ZD
// listing the invoices of the filed one) gets no second document in either variant: it is named in
// the log and left out; the other payments still get theirs.
TEST_F(VatZDDokumentyTest, APaymentCorrectedFromAnotherAttachmentIsLeftOut) {
    pozycja(540, 1, faktury_[0], dayNumber(2026, 7, 2), 3, 0, {{"23.00", "100.00", "23.00"}});
    ASSERT_EQ(generuj(540, 0, koniecWrzesnia, "SPRZ", 1, 0), 0);
    ASSERT_EQ(dokumenty(540).size(), 1u);
    for (const Byte wariant : {Byte(1), Byte(0)}) {
        SCOPED_TRACE(int(wariant));
        const Long id = 541 + wariant;
        pozycja(id, 1, faktury_[0], dayNumber(2026, 7, 2), 3, 0, {{"23.00", "100.00", "23.00"}});
        pozycja(id, 2, faktury_[1], dayNumber(2026, 6, 24), 2, 0, {{"23.00", "200.00", "46.00"}}, 1, Short(3 + wariant));
        host::svc::clearReviewedLogs();
        EXPECT_EQ(generuj(id, 0, koniecWrzesnia, "SPRZ", wariant, 0), vatzd::WynikPlatnoscSkorygowana);
        const auto d = dokumenty(id);
        ASSERT_EQ(d.size(), 1u);
        const auto l = linie(d[0].gidNumer);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].netto, Decimal::of("-200.00"));
        EXPECT_EQ(l[0].vat, Decimal::of("-46.00"));
        EXPECT_EQ(liniePrzegladu(4), std::vector<std::string>{"Dla płatności dokumentu NR-" + std::to_string(faktury_[0]) +
                                                              "/1 wygenerowano już dokument korekty"});
    }
}

TEST_F(VatZDDokumentyTest, WrongParametersAreRefusedBeforeAnyDocument) {
    pozycja(520, 1, faktury_[0], dayNumber(2026, 7, 2), 3, 0, {{"23.00", "100.00", "23.00"}});
    struct Przypadek {
        Long data;
        Byte wariant, strona;
    };
    for (const auto& p : {Przypadek{0, 0, 0}, Przypadek{koniecWrzesnia, 2, 0}, Przypadek{koniecWrzesnia, 1, 2}}) {
        host::svc::clearShownMessages();
        EXPECT_EQ(generuj(520, 0, p.data, "SPRZ", p.wariant, p.strona), 2861);
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 2861);
        EXPECT_EQ(host::svc::lastShownMessage()->texts[0], "Błędne parametry funkcji VAT7_ZD_GenerujDokHandlowe");
    }
    EXPECT_TRUE(funkcje().empty());
    EXPECT_TRUE(dokumenty(520).empty());
}

TEST_F(VatZDDokumentyTest, TemporaryRunHasNoOuterLevel) {
    pozycja(-3, 1, faktury_[0], dayNumber(2026, 7, 2), 3, 0, {{"23.00", "100.00", "23.00"}});
    ASSERT_EQ(generuj(-3, 0, 0, "SPRZ", 1, 0), 0);
    ASSERT_EQ(dokumenty(-3).size(), 1u);
    const auto& poziomy = host::svc::reviewedLogs().back().root.children;
    ASSERT_EQ(poziomy.size(), 1u);
    EXPECT_EQ(poziomy[0].text, "Generowanie dokumentu dla pozycji NR-" + std::to_string(faktury_[0]) + "/1");
}

}  // namespace
