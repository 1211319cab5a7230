#include "host/erp/editors.h"

#include <gtest/gtest.h>

#include <string>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/transaction.h"
#include "host/erp/document_api.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/svc/global_request.h"
#include "host/test/harness.h"

namespace {

using namespace host;

class EditorsTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        erp::resetEditors();
        erp::resetDocumentApi();
        db::execRaw("INSERT INTO HYK.KntKarty (KNT_GIDTyp, KNT_GIDFirma, KNT_GIDNumer, KNT_Akronim) VALUES (32, 1, 7, 'ALFA')");
    }
    void TearDown() override {
        erp::resetEditors();
        erp::resetDocumentApi();
        DbTest::TearDown();
    }
    // A sales invoice with a VAT line and a payment, saved through the document interface.
    static Gid faktura() {
        NagDokumentuAPI h;
        h.TYP = 2033;
        h.KNTTYP = 32;
        h.KNTNUMER = 7;
        h.DATA = dayNumber(2026, 9, 10);
        Long uchwyt = 0;
        EXPECT_EQ(NOWYDOKUMENT(1, uchwyt, h), 0);
        VatDokumentuAPI v;
        v.STAWKAPOD = 2300;
        v.FLAGAVAT = 2;
        v.WARTOSC = "100.00";
        v.WARTOSCVAT = "23.00";
        v.FLAGANB = "N";
        EXPECT_EQ(DODAJVAT(uchwyt, v), 0);
        PlatnoscDokumentuAPI p;
        p.FORMA = 10;
        p.KWOTA = "123.00";
        EXPECT_EQ(DODAJPLATNOSC(uchwyt, p), 0);
        GIDDokumentuAPI g;
        EXPECT_EQ(ZAMKNIJDOKUMENT(uchwyt, g, 1), 0);
        return Gid{g.TTYP, g.TFIRMA, g.TNUMER, g.TLP};
    }
    static std::int64_t wiersze(Long numer) {
        std::int64_t n = 0;
        for (const char* t : {"TraNag WHERE TrN_GIDNumer = ?", "TraVat WHERE TrV_GIDNumer = ?",
                              "TraSVat WHERE TSV_GIDNumer = ?", "TraPlat WHERE TrP_GIDNumer = ?"})
            n += valueInt(db::scalar(std::string("SELECT count(*) FROM HYK.") + t, {std::int64_t(numer)}));
        return n;
    }
};

TEST_F(EditorsTest, TheDeletionRemovesTheWholeDocumentUnlessTheRuleRefusesIt) {
    const Gid a = faktura(), b = faktura();
    ASSERT_EQ(wiersze(a.Numer), 4);
    {
        ExportOverride<Short(Long)> regula("VAT7_ZD_MOZNAUSUNACKOREKTE", [&](Long n) -> Short { return n == a.Numer; });
        Queue<erp::Identyfikator> q;
        q.add(erp::Identyfikator{gidToText(a)});
        q.add(erp::Identyfikator{gidToText(b)});
        q.add(erp::Identyfikator{gidToText(Gid{2033, 1, 999, 0})});
        EXPECT_EQ(bind<erp::UsuwanieDokumentow>(erp::UsuwanieDokumentowNazwa)(q), 1);
    }
    EXPECT_EQ(wiersze(a.Numer), 0);
    EXPECT_EQ(wiersze(b.Numer), 4) << "refused by the rule";
}

TEST_F(EditorsTest, NoDocumentIsDeletedWithoutATransactionOfItsOwn) {
    const Gid a = faktura();
    {
        // A caller's transaction that an inner step rolled back: nothing may be written under it.
        db::Transaction zewnetrzna("zewnetrzna");
        { db::Transaction wewnetrzna("wewnetrzna"); }
        Queue<erp::Identyfikator> q;
        q.add(erp::Identyfikator{gidToText(a)});
        EXPECT_EQ(bind<erp::UsuwanieDokumentow>(erp::UsuwanieDokumentowNazwa)(q), 0);
    }
    EXPECT_EQ(wiersze(a.Numer), 4);
}

TEST_F(EditorsTest, TheEditorDeletesOnlyWhenTheUserCompletes) {
    const Gid a = faktura();
    db::buf<TraNag>().GIDTyp = a.Typ;
    db::buf<TraNag>().GIDFirma = a.Firma;
    db::buf<TraNag>().GIDNumer = a.Numer;
    const auto edycja = bind<erp::EdycjaDokumentu>(erp::EdycjaDokumentuNazwa);
    GLOBALREQUEST() = request::Delete;
    edycja();
    EXPECT_EQ(GLOBALRESPONSE(), response::Cancelled);
    EXPECT_EQ(wiersze(a.Numer), 4);
    erp::setEditorResponse(response::Completed);
    edycja();
    EXPECT_EQ(GLOBALRESPONSE(), response::Completed);
    EXPECT_EQ(wiersze(a.Numer), 0);
    ASSERT_EQ(erp::editorCalls("TRNZEWEDYCJA").size(), 2u);
    EXPECT_EQ(erp::editorCalls("TRNZEWEDYCJA")[1].request, request::Delete);
}

TEST_F(EditorsTest, AManualCorrectionIsACorrectionThatNamesNoCorrectedDocument) {
    struct Przypadek {
        const char* opis;
        Short typ, trnTyp;
        Byte korekta;
        Long korygowany;
        Byte reczna;
    };
    const Przypadek przypadki[] = {
        {"sales correction without its invoice", 2041, 1, 1, 0, 1},
        {"sales correction of an invoice", 2041, 1, 1, 55, 0},
        {"purchase correction without its invoice", 1529, 1, 1, 0, 1},
        {"invoice marked as a correction", 2033, 1, 1, 0, 1},
        {"bad-debt correction", 2033, 35, 1, 0, 0},
        {"plain invoice", 2033, 1, 0, 0, 0},
    };
    Long numer = 100;
    for (const auto& p : przypadki) {
        ++numer;
        db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_VatKorekta) "
                       "VALUES (?, 1, ?, ?, ?)",
                       {std::int64_t(p.typ), std::int64_t(numer), std::int64_t(p.trnTyp), std::int64_t(p.korekta)});
        const std::string korygowany = p.korygowany ? gidToText(Gid{2033, 1, p.korygowany, 0}) : gidToText(Gid{});
        EXPECT_EQ(bind<erp::KorektaReczna>(erp::KorektaRecznaNazwa)(gidToText(Gid{p.typ, 1, numer, 0}), korygowany),
                  p.reczna)
            << p.opis;
    }
}

}  // namespace

namespace {

using namespace host;

class DrillDownEditorsTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        erp::resetEditors();
    }
    void TearDown() override {
        erp::resetEditors();
        DbTest::TearDown();
    }
};

template <class T>
void wBuforze(const Gid& g) {
    auto& b = db::buf<T>();
    b = T{};
    b.GIDTyp = g.Typ;
    b.GIDFirma = g.Firma;
    b.GIDNumer = g.Numer;
    b.GIDLp = g.Lp;
}

// Each editor of the drill-down reads the request and its table's buffer and answers.
TEST_F(DrillDownEditorsTest, EachEditorRecordsItsBuffersObjectAndAnswers) {
    struct Przypadek {
        const char* nazwa;
        void (*bufor)(const Gid&);
        Gid gid;
    };
    const Przypadek przypadki[] = {
        {"TRNZEWEDYCJA_CALL", &wBuforze<TraNag>, {2033, 1, 11, 0}}, {"KAZEDYCJA_CALL", &wBuforze<Zapisy>, {784, 1, 101, 0}},
        {"PINEDYCJA_CALL", &wBuforze<PikNag>, {5632, 1, 2, 0}},     {"SANEDYCJA_CALL", &wBuforze<SadNag>, {3376, 1, 3, 0}},
        {"IMNEDYCJA_CALL", &wBuforze<ImpNag>, {3392, 1, 4, 0}},     {"MENEDYCJA", &wBuforze<MemNag>, {4144, 1, 5, 0}},
        {"UPNEDYCJA_CALL", &wBuforze<UpoNag>, {3840, 1, 6, 0}},     {"KMNEDYCJA_CALL", &wBuforze<KompNag>, {4608, 1, 7, 0}},
    };
    erp::setEditorResponse(response::Completed);
    for (const auto& p : przypadki) {
        p.bufor(p.gid);
        GLOBALREQUEST() = request::View;
        GLOBALRESPONSE() = 0;
        bind<void()>(p.nazwa)();
        EXPECT_EQ(GLOBALRESPONSE(), response::Completed) << p.nazwa;
        auto calls = erp::editorCalls(p.nazwa);
        ASSERT_EQ(calls.size(), 1u) << p.nazwa;
        EXPECT_EQ(calls[0].request, request::View) << p.nazwa;
        EXPECT_EQ(gidFromText(calls[0].ids.at(0)), p.gid) << p.nazwa;
    }

    // The payment editor with its optional arguments; the others with theirs.
    erp::setEditorResponse(response::Cancelled);
    wBuforze<TraPlat>(Gid{2768, 1, 900, 1});
    GLOBALREQUEST() = request::Change;
    bind<void(Short, Byte, std::string)>("TRPEDYCJA")(0, 0, "");
    EXPECT_EQ(GLOBALRESPONSE(), response::Cancelled);
    auto trp = erp::editorCalls("TRPEDYCJA");
    ASSERT_EQ(trp.size(), 1u);
    EXPECT_EQ(trp[0].request, request::Change);
    EXPECT_EQ(gidFromText(trp[0].ids.at(0)), (Gid{2768, 1, 900, 1}));
    bind<void(Gid, Long)>("POKAZPOZYCJEBO")(Gid{4096, 1, 9, 2}, 6);
    EXPECT_EQ(gidFromText(erp::editorCalls("POKAZPOZYCJEBO").at(0).ids.at(0)), (Gid{4096, 1, 9, 2}));
    bind<void(Short, Long, Long, Short, Long, Byte)>("FORMATKADOKUMENTU")(2033, 1, 11, 0, 6, 1);
    auto f = erp::editorCalls("FORMATKADOKUMENTU").at(0);
    EXPECT_EQ(gidFromText(f.ids.at(0)), (Gid{2033, 1, 11, 0}));
    EXPECT_EQ(f.numbers, (std::vector<Long>{6, 1}));
    bind<void(std::string, std::string)>("POKAZPOMOC")("0", "1");
    EXPECT_EQ(erp::editorCalls("POKAZPOMOC").at(0).ids, (std::vector<std::string>{"0", "1"}));
}

}  // namespace
