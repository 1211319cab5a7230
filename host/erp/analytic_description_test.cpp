#include "host/erp/analytic_description.h"

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/db/transaction.h"
#include "host/test/harness.h"

namespace {

using host::QOpisWiersz;
using host::WymDekretacjaClass;

const Gid Dokument{6400, 1, 77, 0};

// The sample's dimensions: MPK (column 1: ADM 11, PROD 12) and Projekt (column 2: P-1 21).
class OpisAnalityczny : public host::test::SeededDbTest {
protected:
    static Long ile(const std::string& sql) { return Long(host::valueInt(host::db::scalar(sql))); }

    // A description of the document with one row: 40 % for ADM / P-1.
    static void opisz(WymDekretacjaClass& o) {
        o.Wczytaj(Dokument, "DRA 05/2021");
        o.UstawKwote(Decimal::of("1000.00"));
        QOpisWiersz w;
        w.SNAZWA = "DRA 05/2021";
        w.SWYMIAR1 = "ADM";
        w.ID[0] = 11;
        w.SWYMIAR2 = "P-1";
        w.ID[1] = 21;
        w.SELEMENT[1] = "etap 2";
        w.NPROCENT = Decimal::of("40.00");
        w.NWARTOSC = Decimal::of("400.00");
        w.SKONTRAHENTDOC = "K-7";
        o.QOPIS.add(w);
        o.Zmieniono();
    }
};

TEST_F(OpisAnalityczny, WhatIsSavedIsReadBackWithEveryTypedValue) {
    WymDekretacjaClass o;
    opisz(o);
    o.DATAANALITYCZNA = 80000;
    o.KATEGORIA = 3;
    ASSERT_TRUE(o.ZapisWymagany());
    EXPECT_EQ(o.Save(), 1);
    EXPECT_FALSE(o.ZapisWymagany());

    WymDekretacjaClass p;
    p.Wczytaj(Dokument, "DRA 05/2021");
    ASSERT_EQ(p.QOPIS.records(), 1u);
    const QOpisWiersz& w = p.QOPIS[0];
    EXPECT_EQ(w.SNAZWA, "DRA 05/2021");
    EXPECT_EQ(w.SWYMIAR1, "ADM");
    EXPECT_EQ(w.ID[0], 11);
    EXPECT_EQ(w.SWYMIAR2, "P-1");
    EXPECT_EQ(w.SELEMENT[1], "etap 2");
    EXPECT_EQ(w.NPROCENT, Decimal::of("40.00"));
    EXPECT_EQ(w.NWARTOSC, Decimal::of("400.00"));
    EXPECT_EQ(w.SKONTRAHENTDOC, "K-7");
    EXPECT_EQ(p.DATAANALITYCZNA, 80000);
    EXPECT_EQ(p.KATEGORIA, 3);
    EXPECT_EQ(p.NROZBITO, Decimal::of("400.00"));

    // Saving again replaces the rows; an emptied description leaves none.
    p.QOPIS.free();
    p.Zmieniono();
    EXPECT_EQ(p.Save(), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisElem"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisElemWymiary"), 0);
}

// Inside a caller's unit the description goes with it: a rolled-back save leaves nothing.
TEST_F(OpisAnalityczny, ASaveInsideARolledBackUnitLeavesNothing) {
    WymDekretacjaClass o;
    opisz(o);
    {
        host::db::Transaction t("DeklEdycja");
        ASSERT_TRUE(t.begun());
        EXPECT_EQ(o.Save(), 1);
        t.rollback();
    }
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisElem"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisNag"), 0);
}

TEST_F(OpisAnalityczny, ADocumentWithoutANumberCannotBeSaved) {
    WymDekretacjaClass o;
    o.Wczytaj(Gid{6400, 1, 0, 0}, "");
    o.Zmieniono();
    EXPECT_EQ(o.Save(), 0);
}

// The hint is what is left of the amount; with nothing to describe the percent is 0.
TEST_F(OpisAnalityczny, TheHintIsWhatIsLeftOfTheAmount) {
    struct Case {
        const char* kwota;
        const char* opisano;
        const char* wartosc;
        const char* procent;
    } cases[] = {
        {"1000.00", "0", "1000.00", "100.00"},
        {"1000.00", "400.00", "600.00", "60.00"},
        {"1000.00", "1200.00", "0.00", "0.00"},
        {"0.00", "0", "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kwota) + " / " + c.opisano);
        WymDekretacjaClass o;
        o.Wczytaj(Dokument, "DRA");
        o.UstawKwote(Decimal::of(c.kwota));
        if (!Decimal::of(c.opisano).isZero()) {
            QOpisWiersz w;
            w.NWARTOSC = Decimal::of(c.opisano);
            o.QOPIS.add(w);
        }
        QOpisWiersz nowy;
        o.PodpowiedzKwote(nowy);
        EXPECT_EQ(nowy.NWARTOSC, Decimal::of(c.wartosc));
        EXPECT_EQ(nowy.NPROCENT, Decimal::of(c.procent));
    }
}

TEST_F(OpisAnalityczny, FieldsAreAcceptedOnlyWithKnownElementsAndWhileNotApproved) {
    WymDekretacjaClass o;
    o.Wczytaj(Dokument, "DRA 05/2021");
    o.ILOSCWYMIAROW = 2;
    std::string tekst = "x";
    struct Case {
        const char* pole;
        Long id;
        Byte wynik;
    } cases[] = {
        {"SWYMIAR1", 11, 1}, {"SWYMIAR1", 21, 0},  // an element of another dimension
        {"SWYMIAR2", 21, 1}, {"SWYMIAR2", 0, 0},   {"SWYMIAR3", 11, 0},  // a dimension not in use
        {"NPROCENT", 0, 1},  {"NWARTOSC", 0, 1},   {"SKONTRAHENTDOC", 0, 1}, {"LP", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pole) + " " + std::to_string(c.id));
        EXPECT_EQ(o.AcceptField(c.pole, c.id, tekst), c.wynik);
        EXPECT_EQ(tekst, "");
    }
    o.QOPIS.buf.SNAZWA = "DRA 05/2021";
    EXPECT_EQ(o.AcceptField("SNAZWA", 0, tekst), 1);
    o.QOPIS.buf.SNAZWA = "Inna pozycja";
    EXPECT_EQ(o.AcceptField("SNAZWA", 0, tekst), 0);

    EXPECT_EQ(o.KolumnaEdytowalna(1), 1);
    EXPECT_EQ(o.KolumnaEdytowalna(3), 0);
    EXPECT_EQ(o.elementy(1).records(), 2u);

    o.LZATWIERDZONO = 1;
    EXPECT_EQ(o.WolnoOpisywac(), 0);
    EXPECT_EQ(o.AcceptField("NWARTOSC", 0, tekst), 0);
    o.LZATWIERDZONO = 0;
    o.TYLKOODCZYT = 1;
    EXPECT_EQ(o.AcceptField("SWYMIAR1", 11, tekst), 0);
}

// Approval by hand is stored at once with its operator and day; a posted document's stored
// description is approved by the posting's routine, also when it has none yet.
TEST_F(OpisAnalityczny, ApprovalIsStoredAtOnce) {
    WymDekretacjaClass o;
    opisz(o);
    ASSERT_EQ(o.Save(), 1);
    EXPECT_EQ(o.ZatwierdzRecznieOpisAnalityczny(Dokument), 1);
    EXPECT_EQ(ile("SELECT OPN_Zatwierdzono FROM HYK.OpisNag WHERE OPN_GIDNumer = 77"), 1);
    WymDekretacjaClass p;
    p.Wczytaj(Dokument, "DRA 05/2021");
    EXPECT_EQ(p.LZATWIERDZONO, 1);
    EXPECT_NE(p.OPEZATW, 0);
    EXPECT_EQ(p.QOPIS.records(), 1u);

    EXPECT_EQ(host::ZATWIERDZAUTOMATYCZNIEOPISANALITYCZNY(Gid{6272, 1, 78, 0}), 1);
    EXPECT_EQ(ile("SELECT OPN_Zatwierdzono FROM HYK.OpisNag WHERE OPN_GIDNumer = 78"), 1);
    EXPECT_EQ(host::KasujOpisAnalityczny(Dokument), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisNag WHERE OPN_GIDNumer = 77"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisElem"), 0);
}

TEST_F(OpisAnalityczny, FillingGivesEachPositionItsWholeAmount) {
    WymDekretacjaClass o;
    o.Wczytaj(Dokument, "DRA 05/2021");
    o.UstawKwote(Decimal::of("250.00"));
    o.Wypelnij();
    ASSERT_EQ(o.QOPIS.records(), 1u);
    EXPECT_EQ(o.QOPIS[0].SNAZWA, "DRA 05/2021");
    EXPECT_EQ(o.QOPIS[0].NWARTOSC, Decimal::of("250.00"));
    EXPECT_EQ(o.QOPIS[0].NPROCENT, Decimal::of("100.00"));
    EXPECT_TRUE(o.ZapisWymagany());
    EXPECT_EQ(o.NPOZOSTAJE, Decimal{});
}

}  // namespace
