#include "engine/vatregister/KorektaAFW.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/ListaRejestru.h"
#include "engine/vatregister/okno_fixture.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/erp/document_api.h"
#include "host/rt/date.h"
#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/svc/system_log.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatregister {

namespace {

// A trade document of the fixture: type, kind, the document it is linked to and the sales
// report it is bound to, its external number and its sale date.
struct Dok {
    Long numer;
    Short typ = 2033;
    Short rodzaj = 1;
    Long kon = 0;
    Long spi = 0;
    const char* obcy = "";
    Long data3 = 0;
};

void dokument(const Dok& d) {
    ASSERT_EQ(host::db::execParams(
                  "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_TrNNumer, "
                  "TRN_TrNRok, TRN_TrNMiesiac, TRN_SpiTyp, TRN_SpiNumer, TRN_KonTyp, TRN_KonNumer, TRN_Data2, "
                  "TRN_Data3, TRN_Stan, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_DokumentObcy) "
                  "VALUES (?, 1, ?, ?, ?, 2026, 11, ?, ?, ?, ?, ?, ?, 3, 2, 'SPRZ', 2026, 11, ?)",
                  {std::int64_t(d.typ), std::int64_t(d.numer), std::int64_t(d.rodzaj), std::int64_t(d.numer % 1000),
                   std::int64_t(d.spi ? TypRS : 0), std::int64_t(d.spi), std::int64_t(d.kon ? 2034 : 0),
                   std::int64_t(d.kon), std::int64_t(host::dayNumber(2026, 11, 5)), std::int64_t(d.data3),
                   std::string(d.obcy)}),
              1);
}

void liniaVat(Short typ, Long numer, Short lp, const char* stawka, Byte flaga, const char* netto, const char* vat) {
    ASSERT_EQ(host::db::execParams(
                  "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, "
                  "TRV_FlagaVat, TRV_NettoR, TRV_VatR) VALUES (?, 1, ?, ?, ?, ?, ?, ?)",
                  {std::int64_t(typ), std::int64_t(numer), std::int64_t(lp), std::string(stawka), std::int64_t(flaga),
                   std::string(netto), std::string(vat)}),
              1);
}

std::string id(Short typ, Long numer) { return host::gidToText(Gid{typ, 1, numer, 0}); }

Decimal DecAFW(const char* s) { return Decimal::of(s); }

class KorektaAFWTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::erp::resetDocumentApi();
        host::svc::clearReviewedLogs();
        host::svc::clearShownMessages();
        host::setToday(host::dayNumber(2026, 12, 10));
        p.Filtr.NrZakladki = Tab_VAT7;
        p.Filtr.lZakupSprzedaz = 2;
        korektWBazie = ileKorekt();
        // Receipts the documents are linked to, with their sale dates and external numbers.
        dokument({910001, 2034, 1, 0, 0, "PAR/1", host::dayNumber(2026, 11, 3)});
        dokument({910002, 2034, 1, 0, 0, "PAR/2", host::dayNumber(2026, 11, 20)});
        dokument({910003, 2034, 1, 0, 0, "", host::dayNumber(2026, 10, 1)});
        // Invoices: of kind 3 and 10 linked (they qualify), kind 1 linked and kind 3 unlinked (not).
        dokument({920001, 2033, 3, 910001});
        dokument({920002, 2041, 10, 910003});
        dokument({920003, 2033, 1, 910001});
        dokument({920004, 2033, 3, 0});
        dokument({920005, 1824, 10, 910002});
        // A sales report with a bound document linked to a receipt, and one whose bound document
        // is not linked (its own link does not count).
        dokument({930001, TypRS});
        dokument({930002, 2033, 1, 910002, 930001});
        dokument({930003, TypRSK, 1, 910001, 930003});
        dokument({930004, 2033, 1, 0, 930003});
    }
    void TearDown() override {
        host::setToday(0);
        host::erp::resetDocumentApi();
        SeededDbTest::TearDown();
    }
    // A list row of the document, its identifier as the prepared list builds it.
    QTLISTAREJESTRUVAT wierszListy(Short typ, Long numer) {
        EXPECT_TRUE(p.Przygotuj());
        QTLISTAREJESTRUVAT w;
        w.Identyfikator = std::to_string(typ) + "#1#" + std::to_string(numer);
        w.GIDTyp = typ;
        w.GIDNumer = numer;
        return w;
    }
    void zaznacz(std::initializer_list<std::pair<Short, Long>> gidy) {
        for (auto [t, n] : gidy) p.Zaznaczenia().dodaj(id(t, n));
    }
    static std::vector<std::string> linie(Short kind) {
        const auto& logi = host::svc::reviewedLogs();
        return logi.empty() ? std::vector<std::string>{} : host::svc::linesOfKind(logi.back().root, kind);
    }
    // Internal documents made by the tests (the seed has some of its own).
    Long ileKorekt() const {
        Long n = 0;
        host::db::GETSQL_LONG("SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_GIDTyp = 2036", n);
        return n - korektWBazie;
    }

    PrzegladRejestru p;
    KorektaAFW k{p};
    Long korektWBazie = 0;
};

TEST_F(KorektaAFWTest, QualificationOfADocument) {
    struct Przypadek {
        Short typ;
        Long numer;
        bool tak;
    };
    const Przypadek przypadki[] = {
        {2033, 920001, true},   {2041, 920002, true},  {2033, 920003, false}, {2033, 920004, false},
        {1824, 920005, true},   {TypRS, 930001, true}, {TypRSK, 930003, false},
        {2033, 930001, false},  // the number of a report under another type reads nothing
        {2033, 999999, false},  {2034, 910001, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::to_string(c.typ) + "/" + std::to_string(c.numer));
        EXPECT_EQ(PozycjaDoKorektyAFW(Gid{c.typ, 1, c.numer, 0}), c.tak);
    }
}

// The availability: only on the tax-return tab; the marked rows up to the first that qualifies,
// or the current row, whose GID the command then uses.
TEST_F(KorektaAFWTest, AvailabilityByTabMarkedRowsAndCurrentRow) {
    const QTLISTAREJESTRUVAT wiersz = wierszListy(2033, 920001);
    const std::string gid = p.GidWiersza(wiersz);
    ASSERT_EQ(host::gidFromText(gid).Numer, 920001) << "the row identifier of the fixture";

    p.Filtr.NrZakladki = Tab_WgNumeru;
    EXPECT_FALSE(k.SprawdzDostepnoscKorektyAFW(&wiersz));
    p.Filtr.NrZakladki = Tab_VAT7;
    EXPECT_TRUE(k.SprawdzDostepnoscKorektyAFW(&wiersz));
    EXPECT_FALSE(k.SprawdzDostepnoscKorektyAFW(nullptr));

    zaznacz({{2033, 920003}, {2033, 920004}});
    EXPECT_FALSE(k.SprawdzDostepnoscKorektyAFW(&wiersz)) << "marked rows decide, not the current row";
    zaznacz({{TypRS, 930001}});
    EXPECT_TRUE(k.SprawdzDostepnoscKorektyAFW(&wiersz));
    EXPECT_TRUE(k.Dostepna());
}

// Two accepted positions with lines at the same rate and flag give one line of the negated sums;
// 6.5 % and 7 % stay apart; a refused position is named by its register number and skipped. The
// saved document carries the corrected numbers, the linked documents' external numbers and the
// latest linked sale date.
TEST_F(KorektaAFWTest, MarkedPositionsMakeOneCorrection) {
    liniaVat(2033, 920001, 1, "23.00", 2, "100.00", "23.00");
    liniaVat(2033, 920001, 2, "6.50", 2, "10.00", "0.65");
    liniaVat(2033, 930002, 1, "23.00", 2, "50.00", "11.50");  // a bound document's line: not the report's
    liniaVat(TypRS, 930001, 1, "23.00", 2, "200.00", "46.00");
    liniaVat(TypRS, 930001, 2, "7.00", 2, "20.00", "1.40");
    liniaVat(TypRS, 930001, 3, "23.00", 1, "1.00", "0.23");
    liniaVat(3376, 930001, 1, "23.00", 2, "999.00", "229.77");  // a customs line of the same number
    QTLISTAREJESTRUVAT odrzucony;
    odrzucony.GIDNumer = 920003;
    odrzucony.VatNumer = 17;
    p.Lista().add(odrzucony);
    zaznacz({{2033, 920001}, {2033, 920003}, {TypRS, 930001}});

    const Gid g = k.GenerujKorekteAFW();
    ASSERT_NE(g.Numer, 0);
    EXPECT_EQ(g.Typ, TypKorektyAFW);
    EXPECT_EQ(host::SYSTEMPROP(host::PropWlasciwoscPaska), 1);
    EXPECT_EQ(k.Zaakceptowane().size(), 2u);
    ASSERT_EQ(k.Linie().size(), 4u);
    struct Oczekiwana {
        const char* stawka;
        Byte flaga;
        const char* brutto;
        const char* vat;
    };
    const Oczekiwana oczekiwane[] = {{"23.00", 2, "-369.00", "-69.00"},
                                     {"6.50", 2, "-10.65", "-0.65"},
                                     {"7.00", 2, "-21.40", "-1.40"},
                                     {"23.00", 1, "-1.23", "-0.23"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k.Linie()[i].LSTAWKA, DecAFW(oczekiwane[i].stawka));
        EXPECT_EQ(k.Linie()[i].BFLAGA, oczekiwane[i].flaga);
        EXPECT_EQ(k.Linie()[i].LWARTOSC, DecAFW(oczekiwane[i].brutto));
        EXPECT_EQ(k.Linie()[i].LVAT, DecAFW(oczekiwane[i].vat));
    }
    EXPECT_EQ(k.OstatniaDataPowiazanych(), host::dayNumber(2026, 11, 20));

    std::vector<host::Value> n;
    host::db::runSqlParams("SELECT TRN_Opis, TRN_DokumentObcy, TRN_Data3, TRN_Data2, TRN_TrNSeria FROM HYK.TraNag"
                           " WHERE TRN_GIDNumer = ?",
                           {std::int64_t(g.Numer)}, [&](const std::vector<host::Value>& w) { n = w; });
    ASSERT_EQ(n.size(), 5u);
    EXPECT_EQ(host::valueText(n[0]), "FS-1/11/2026, 2035-1/11/2026");
    EXPECT_EQ(host::valueText(n[1]), "PAR/1, PAR/2");
    EXPECT_EQ(host::valueInt(n[2]), host::dayNumber(2026, 11, 20));
    EXPECT_EQ(host::valueInt(n[3]), host::dayNumber(2026, 12, 10));
    EXPECT_EQ(host::valueText(n[4]), "<PUS>");

    std::vector<std::string> zapisane;
    host::db::runSqlParams("SELECT TRV_StawkaPod, TRV_FlagaVat, TRV_NettoR, TRV_VatR FROM HYK.TraVat"
                           " WHERE TRV_GIDTyp = 2036 AND TRV_GIDNumer = ? ORDER BY TRV_GIDLp",
                           {std::int64_t(g.Numer)}, [&](const std::vector<host::Value>& w) {
                               auto d = [&](int i) { return host::valueDecimal(w[i]).value_or(Decimal{}).toString(2); };
                               zapisane.push_back(d(0) + " " + host::valueText(w[1]) + " " + d(2) + " " + d(3));
                           });
    EXPECT_EQ(zapisane, (std::vector<std::string>{"23.00 2 -300.00 -69.00", "6.50 2 -10.00 -0.65",
                                                  "7.00 2 -20.00 -1.40", "23.00 1 -1.00 -0.23"}));

    ASSERT_EQ(host::svc::reviewedLogs().size(), 1u);
    EXPECT_EQ(host::svc::reviewedLogs()[0].title, "korekta A`FW");
    EXPECT_EQ(linie(host::LogInformacja),
              (std::vector<std::string>{"Pozycja zostanie dodana.", "Pozycja zostanie dodana."}));
    EXPECT_EQ(linie(host::LogOstrzezenie),
              (std::vector<std::string>{"Pozycja 17 tabeli VAT dokument FS-3/11/2026 nie została skorygowana "
                                        "dokumentem A’FW ponieważ nie jest powiązana z RS/RSK."}));
}

// The command without marks takes the row the availability test kept; a position with no VAT
// lines is accepted and adds none; a refused position outside the list gets the short message.
TEST_F(KorektaAFWTest, CurrentRowAndPositionsWithoutLines) {
    const QTLISTAREJESTRUVAT wiersz = wierszListy(2041, 920002);
    ASSERT_TRUE(k.SprawdzDostepnoscKorektyAFW(&wiersz));
    const Gid g = k.GenerujKorekteAFW();
    EXPECT_NE(g.Numer, 0);
    EXPECT_TRUE(k.Linie().empty());
    EXPECT_EQ(linie(host::LogInformacja), std::vector<std::string>{"Pozycja zostanie dodana."});
    EXPECT_EQ(k.OstatniaDataPowiazanych(), host::dayNumber(2026, 10, 1));

    zaznacz({{2033, 920004}});
    EXPECT_EQ(k.GenerujKorekteAFW().Numer, 0);
    EXPECT_EQ(linie(host::LogOstrzezenie),
              (std::vector<std::string>{"Pozycja nie może zostać dodana.",
                                        "Żadna pozycja nie została przyjęta: dokument korekty nie został utworzony."}));
    EXPECT_EQ(ileKorekt(), 1);
}

// A refused document, line or save leaves nothing saved and no document open; the save's
// failure is shown as message 2861.
TEST_F(KorektaAFWTest, RefusalsOfTheDocumentInterfaceSaveNothing) {
    liniaVat(2033, 920001, 1, "23.00", 2, "100.00", "23.00");
    liniaVat(2033, 920001, 2, "8.00", 2, "10.00", "0.80");
    struct Przypadek {
        Byte funkcja;
        const char* ostrzezenie;  // the start of the log's warning ("" none)
        bool komunikat2861;
    };
    const Przypadek przypadki[] = {
        {host::FnNowyDokument, "Nie powiodło się dodawanie dokumentu korekty: ", false},
        {host::FnDodajVat, "Nie powiodło się dodawanie pozycji vat: ", false},
        {host::FnZamknijDokument, "", true},
    };
    zaznacz({{2033, 920001}});
    for (const auto& c : przypadki) {
        SCOPED_TRACE(int(c.funkcja));
        host::erp::resetDocumentApi();
        host::svc::clearShownMessages();
        host::erp::failDocumentApiCall(c.funkcja, c.funkcja == host::FnDodajVat ? 2 : 1, host::ApiDatabaseError);
        EXPECT_EQ(k.GenerujKorekteAFW().Numer, 0);
        EXPECT_EQ(ileKorekt(), 0);
        EXPECT_EQ(host::erp::openDocumentCount(), 0u);
        const auto w = linie(host::LogOstrzezenie);
        if (*c.ostrzezenie) {
            ASSERT_FALSE(w.empty());
            EXPECT_EQ(w[0].rfind(c.ostrzezenie, 0), 0u) << w[0];
        } else {
            EXPECT_TRUE(w.empty());
        }
        const auto* m = host::svc::lastShownMessage();
        EXPECT_EQ(m && m->number == 2861 && m->texts[0].rfind("Nie powiodło się zapisywanie dokumentu: ", 0) == 0,
                  c.komunikat2861);
        EXPECT_EQ(host::SYSTEMPROP(host::PropWlasciwoscPaska), 1);
    }
}

TEST(KorektaAFW, ListsAreCutAtASeparator) {
    struct Przypadek {
        std::vector<std::string> czesci;
        std::size_t maks;
        std::string wynik;
    };
    const std::string dlugi(45, 'x');
    const Przypadek przypadki[] = {
        {{}, 40, ""},
        {{"FS-1/11/2026", "FS-2/11/2026"}, 40, "FS-1/11/2026, FS-2/11/2026"},
        {{"FS-1/11/2026", "FS-2/11/2026", "FS-3/11/2026"}, 39, "FS-1/11/2026, FS-2/11/2026"},
        {{"ąćęłńóśźż12345678901234567890", "Ż"}, 32, "ąćęłńóśźż12345678901234567890, Ż"},
        {{dlugi, "A"}, 40, std::string(40, 'x')},
    };
    for (const auto& c : przypadki) EXPECT_EQ(ZlaczDoDlugosci(c.czesci, ", ", c.maks), c.wynik);
}

}  // namespace

namespace {

using host::ui::Window;

class KorektaAFWOknaTest : public vatregister::test::OknoRejestruTest {};

// In the window: the sales register's new-document menu on the tax-return tab offers the
// correction when the current row qualifies; choosing it saves one correction of the row's
// document, shows the run's log and keeps the list on its row.
TEST_F(KorektaAFWOknaTest, NewDocumentMenuRunsTheCorrection) {
    Long przed = 0;
    host::db::GETSQL_LONG("SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_GIDTyp = 2036", przed);
    // The sales invoices of September (and their corrections) become invoices for receipts.
    host::db::execParams("UPDATE HYK.TraNag SET TRN_TrNTyp = 10, TRN_KonTyp = 2034, TRN_KonNumer = TRN_GIDNumer"
                         " WHERE TRN_GIDTyp IN (2033, 2041) AND TRN_VatRok = 2026 AND TRN_VatMiesiac = 9");
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").select("?Rejestr", 4).select("?CurrentTab", 4);
    s.check([&](Window& w) { ASSERT_EQ(w.list("?BrowseQueue")->rows(), 4u); }).key("?BrowseQueue", "Down");
    s.press("?InsertPopupCheck").menu("AFWK");
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    Long po = 0;
    host::db::GETSQL_LONG("SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_GIDTyp = 2036", po);
    EXPECT_EQ(po, przed + 1);
    // The document of the second row, named in the correction.
    std::string opis;
    host::db::EXECSQL_STRING("SELECT TRN_Opis FROM HYK.TraNag WHERE TRN_GIDTyp = 2036 ORDER BY TRN_GIDNumer DESC LIMIT 1",
                             opis);
    EXPECT_EQ(opis.rfind("FS", 0), 0u) << opis;
    ASSERT_EQ(host::svc::reviewedLogs().size(), 1u);
    EXPECT_EQ(host::svc::linesOfKind(host::svc::reviewedLogs()[0].root, host::LogInformacja),
              std::vector<std::string>{"Pozycja zostanie dodana."});
}

}  // namespace

}  // namespace vatregister
