// The declaration editor driven as a user would: new declarations, numbering, status changes with
// their payments, the period change, delete, save and cancel.
#include "engine/declarations/PonEdycja.h"

#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "engine/declarations/PonLista.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/ledger.h"
#include "host/db/schema/payments.h"
#include "host/erp/editors.h"
#include "host/erp/settlements.h"
#include "host/svc/global_threads.h"
#include "host/svc/history.h"
#include "host/rt/threads.h"
#include "host/svc/opener.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/test/list_thread.h"
#include "host/test/ui_script.h"
#include "host/ui/hand_over.h"

using namespace host;
using namespace silnik::test;
using host::ui::Window;

namespace {

constexpr Long DemoVat = 1, JpkV7 = 3;

class PonEdycjaTest : public SilnikTest {
protected:
    void SetUp() override {
        SilnikTest::SetUp();
        reloadConfiguration();
        G_DONTUSERIBBON = 1;
    }
    void TearDown() override {
        G_DONTUSERIBBON = 0;
        SilnikTest::TearDown();
    }
    static Long nowa(Long definicja, Short rok, Short miesiac) {
        db::CLEAR<PodNag>();
        db::buf<PodNag>().Rok = rok;
        db::buf<PodNag>().Miesiac = miesiac;
        deklaracje::DefinicjaNowejDeklaracji() = definicja;
        deklaracje::KontekstGlownaDeklaracji() = 0;
        return edytuj(request::Insert);
    }
    static Long otworz(Long gid, Long zadanie) {
        db::CLEAR<PodNag>();
        db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
        db::buf<PodNag>().GIDNumer = gid;
        return edytuj(zadanie);
    }
    static Long edytuj(Long zadanie) {
        GLOBALREQUEST() = zadanie;
        PONEDYCJA();
        return GLOBALRESPONSE();
    }
    static Long ostatnia() { return Long(ile("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp=7691")); }
    static std::int64_t pole(Long gid, const char* kolumna) {
        return ile(std::string("SELECT ") + kolumna + " FROM HYK.PodNag WHERE PON_GIDNumer=" + std::to_string(gid));
    }
    // A new DEMO-VAT declaration of November 2026, computed, accepted and saved: one payment line
    // to the tax office, payable, 5805.20, due 20 December 2026.
    static Long zaakceptowana() {
        test::UiScript s;
        s.in("PonEdycja").press("?PrzeliczButton").select("?sStatus", 2).press("?Cli_Zapisz");
        EXPECT_EQ(nowa(DemoVat, 2026, 11), response::Completed);
        const Long gid = ostatnia();
        EXPECT_EQ(platnosci(gid), 1);
        return gid;
    }
    static std::int64_t platnosci(Long gid) {
        return ile("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp=7691 AND TRP_GIDNumer=" + std::to_string(gid));
    }
};


// Numbers 1..4 of the kind and period make the next one 5; the new declaration is computed,
// accepted (one payment line for "Do zapłaty", its remaining amount equal to its amount) and saved.
TEST_F(PonEdycjaTest, ANewDeclarationIsNumberedComputedAcceptedAndSaved) {
    for (Long n = 1; n <= 4; ++n) dodajDeklaracje(DemoVat, 2026, 11, n);
    test::UiScript s;
    s.in("PonEdycja").check([](Window& w) {
        EXPECT_EQ(w.title(), "Deklaracja DEMO-VAT/5/11/2026");
        EXPECT_EQ(w.text("?sStatus"), "Bufor");
        EXPECT_EQ(w.from("?sStatus"), (std::vector<std::string>{"Bufor", "Zaakceptowana", "Zatwierdzona"}));
    });
    s.press("?PrzeliczButton").select("?sStatus", 2).press("?Cli_Zapisz");
    EXPECT_EQ(nowa(DemoVat, 2026, 11), response::Completed);
    const Long gid = ostatnia();
    EXPECT_EQ(pole(gid, "PON_Numer"), 5);
    EXPECT_EQ(pole(gid, "PON_Status"), 1);
    EXPECT_EQ(platnosci(gid), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDNumer=" + std::to_string(gid) +
                  " AND TRP_Pozostaje=TRP_Kwota AND TRP_Kwota>0"),
              1);
    // The engine's values were stored with the header.
    EXPECT_GT(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp=7691 AND POE_GIDNumer=" + std::to_string(gid)), 0);
}

// A stored declaration opened for change or view heads the operator's recent objects; a new one
// does not.
TEST_F(PonEdycjaTest, AnOpenedDeclarationHeadsTheOperatorsRecentObjects) {
    host::clearRecentObjects();
    const Long gid = zaakceptowana();
    host::waitForStartedThreads();
    EXPECT_TRUE(host::OSTATNIEOBIEKTY(Grupa_konfiguracji().OperatorNumer).empty());
    for (Long zadanie : {request::Change, request::View}) {
        host::clearRecentObjects();
        test::UiScript s;
        s.in("PonEdycja").press("?Cli_Anuluj");
        otworz(gid, zadanie);
        host::waitForStartedThreads();
        const auto ostatnie = host::OSTATNIEOBIEKTY(Grupa_konfiguracji().OperatorNumer);
        ASSERT_EQ(ostatnie.size(), 1u) << zadanie;
        EXPECT_EQ(ostatnie.front(), "7691:" + std::to_string(gid) + ":0:DEKL-1/11/2026:R_Deklaracje.ico");  // the host's number text
    }
    host::clearRecentObjects();
}

TEST_F(PonEdycjaTest, AMissingDefinitionOpensNothing) {
    const auto przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    EXPECT_EQ(nowa(999, 2026, 11), response::Cancelled);
    EXPECT_TRUE(pokazano(1002, "PonEdycja ID=999"));  // the routine first, then the value
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);
}

TEST_F(PonEdycjaTest, AnInsertClosedUnsavedTakesItsRowAway) {
    const auto przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    test::UiScript s;
    s.in("PonEdycja").press("?Cli_Anuluj");
    EXPECT_EQ(nowa(DemoVat, 2026, 11), response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);
}


// The cells of a list row (1-based) as shown, "|"-joined, and a cell's normal background.
std::string wiersz(const Window& w, Long n) { return test::shownRows(w, "?BrowseQueue", 5).at(std::size_t(n - 1)); }
Long tlo(const Window& w, Long n, int kolumna) { return w.cellColors("?BrowseQueue", n, kolumna).normalBG; }

// A bank entry `numer` of `kwota` on the side that settles the declaration's payment line, for the
// line's payee, dated 1 December 2026 plus `dni`.
void wplataNaLinie(Long gid, Long zapis, Long numer, const char* kwota, Long dni = 0) {
    db::execParams("INSERT INTO HYK.Zapisy (KAZ_GIDTyp, KAZ_GIDFirma, KAZ_GIDNumer, KAZ_Rejestr, KAZ_Numer, KAZ_Rok, KAZ_Data, "
                   "KAZ_RP, KAZ_Kwota, KAZ_Pozostaje, KAZ_Waluta, KAZ_KntTyp, KAZ_KntFirma, KAZ_KntNumer) "
                   "SELECT 784, 1, ?, 'BANK', ?, 2026, ?, 3 - TRP_Typ, ?, ?, 'PLN', TRP_KntTyp, TRP_KntFirma, TRP_KntNumer "
                   "FROM HYK.TraPlat WHERE TRP_GIDTyp=7691 AND TRP_GIDNumer=?",
                   {std::int64_t{zapis}, std::int64_t{numer}, std::int64_t{dayNumber(2026, 12, 1) + dni}, Decimal::of(kwota),
                    Decimal::of(kwota), std::int64_t{gid}});
}

std::string pozostaje(const char* sql) { return valueDecimal(db::scalar(sql))->toString(2); }


// The line (5805.20, payable) settled first in part through the arrow's "Dodaj częściowe
// rozliczenie" (1000.00 asked for) and then in full through the button: one payment row with its
// two settlements under it, striped first, second, first colour; nothing remains, so "Dodaj" and
// its arrow are off on the line. The host's cash window got the line's side, currency, remaining
// amount and the declaration's number, and nothing could be cancelled afterwards.
TEST_F(PonEdycjaTest, ALineSettledInPartAndThenInFullListsBothSettlementsStriped) {
    const Long gid = zaakceptowana();
    wplataNaLinie(gid, 7001, 5, "1000.00");
    wplataNaLinie(gid, 7002, 6, "9000.00", 1);
    erp::resetSettlements();
    test::UiScript z;
    z.in("PonEdycja").select("?CurrentTab", 15).select("?BrowseQueue", 1).check([](Window& w) {
        for (const char* c : {"?PopupButton", "?PopupCheck", "?Platnosc:Change"}) EXPECT_TRUE(w.enabled(c)) << c;
        EXPECT_FALSE(w.enabled("?Platnosc:Delete"));
    });
    z.press("?PopupCheck").menu("ROZCZ").pick("1").pick("1000.00").check([](Window& w) {
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 2u);
        EXPECT_EQ(wiersz(w, 1), "Przelew|20.12.2026||5805.20|4805.20");
    });
    z.select("?BrowseQueue", 1).press("?PopupButton").pick("1").select("?BrowseQueue", 1).check([](Window& w) {
        ASSERT_EQ(w.list("?BrowseQueue")->rows(), 3u);
        EXPECT_EQ(wiersz(w, 1), "Przelew|20.12.2026||5805.20|");
        EXPECT_EQ(wiersz(w, 2), "BANK-5/2026|01.12.2026||1000.00|");
        EXPECT_EQ(wiersz(w, 3), "BANK-6/2026|02.12.2026||4805.20|");
        for (int kolumna = 1; kolumna <= 5; ++kolumna) {
            EXPECT_EQ(tlo(w, 1, kolumna), -1);
            EXPECT_EQ(tlo(w, 2, kolumna), 16316664);  // light grey: 248, 248, 248
            EXPECT_EQ(tlo(w, 3, kolumna), -1);
        }
        EXPECT_FALSE(w.enabled("?PopupButton"));
        EXPECT_FALSE(w.enabled("?PopupCheck"));
    });
    z.press("?Cli_Anuluj").check([](Window& w) { EXPECT_TRUE(w.isOpen()); }).press("?Cli_Zapisz");
    otworz(gid, request::Change);
    const auto wywolania = erp::settlementCalls();
    std::vector<std::string> nazwy, kasa;
    for (const auto& c : wywolania) {
        nazwy.push_back(c.name);
        if (c.name == "KASAKONTRAHENTA") kasa.push_back(c.values.at(0) + " " + c.values.at(1) + " " + c.values.at(3) + " " + c.values.at(4));
    }
    EXPECT_EQ(nazwy, (std::vector<std::string>{"KASAKONTRAHENTA", "RozliczajCzesciowo", "KASAKONTRAHENTA", "Rozliczaj"}));
    EXPECT_EQ(kasa, (std::vector<std::string>{"1 PLN 5805.20 DEKL-1/11/2026", "1 PLN 4805.20 DEKL-1/11/2026"}));
    EXPECT_EQ(wywolania.at(3).values.at(1), "0.00");  // the full settlement asks for the smaller remaining amount
    EXPECT_EQ(pozostaje("SELECT TRP_Pozostaje FROM HYK.TraPlat WHERE TRP_GIDTyp=7691"), "0.00");
    EXPECT_EQ(pozostaje("SELECT KAZ_Pozostaje FROM HYK.Zapisy WHERE KAZ_GIDNumer=7002"), "4194.80");
}

// "Dokument źródłowy" opens the document of the selected row of a detail list: its type and number
// come from the row's key columns, one row after another, and the last loaded row too.
TEST_F(PonEdycjaTest, TheSourceDocumentButtonOpensTheDocumentOfTheSelectedListRow) {
    erp::resetEditors();
    std::vector<std::string> wiersze;
    std::vector<std::string> otwarte;
    auto otworzWiersz = [&](test::UiScript& s, int wiersz) {
        s.select("?p9", wiersz).press("?DokumentZrodlowyButton").check([&](Window&) {
            const auto c = erp::editorCalls("FORMATKADOKUMENTU");
            ASSERT_FALSE(c.empty());
            otwarte.push_back(c.back().ids.at(0));
        });
    };
    // A JPK file (the button is its) listing three sales documents by their type and number.
    auto lista = silnik::test::pole(9, 2, 20, TypLista, "Dokumenty",
                                    "SELECT TrN_GIDTyp, TrN_GIDNumer, TrN_TrNSeria FROM HYK.TraNag ORDER BY TrN_GIDNumer "
                                    "LIMIT 3",
                                    2);
    lista.Strona = 1;
    const Long jpk = dodajDefinicje(naglowek("JPK-LISTA", 1, 601), {silnik::test::pole(1, 1, 10, TypLiczba, "a", "1"), lista},
                                    {kolumna(2, 1, "Typ", 3, 1), kolumna(2, 2, "Numer", 3, 2), kolumna(2, 3, "Dokument")});
    svc::pushAnswer(ButtonYes, 30468);   // the JPK computation may take long: go on
    svc::pushAnswer(ButtonNo, 1213);     // left unsaved
    test::UiScript s;
    s.in("PonEdycja").press("?PrzeliczButton").select("?CurrentTab", 2).press("?p9:Opis").check([&](Window& w) {
        wiersze = test::shownRows(w, "?p9", 3);
    });
    otworzWiersz(s, 2);
    otworzWiersz(s, 1);
    otworzWiersz(s, 3);
    s.press("?Cli_Anuluj");
    nowa(jpk, 2026, 11);
    ASSERT_EQ(wiersze.size(), 3u);
    std::vector<std::string> oczekiwane;
    for (int i : {1, 0, 2}) {
        const std::string& w = wiersze[std::size_t(i)];   // "PEN_Id|type|number"
        const std::size_t a = w.find('|'), b = w.find('|', a + 1);
        oczekiwane.push_back(gidToText(Gid{Short(std::stoi(w.substr(a + 1, b - a - 1))), Grupa_konfiguracji().Firma,
                                            host::Long(std::stol(w.substr(b + 1))), 0}));
    }
    EXPECT_EQ(otwarte, oczekiwane);
}

// The list's keys and the opening of its rows: a double click opens the line in the host's payment
// editor for a change, Ctrl+Enter on a settlement the cash entry's form for viewing, Delete deletes
// the settlement after the question (the line is open again), and Insert settles through the cash
// window, which here makes no entry: nothing is settled. A posted declaration's line opens for
// viewing only.
TEST_F(PonEdycjaTest, TheKeysOfThePaymentsListOpenDeleteAndSettle) {
    const Long gid = zaakceptowana();
    wplataNaLinie(gid, 7001, 5, "5805.20");
    erp::resetEditors();
    erp::resetSettlements();
    svc::pushAnswer(ButtonOk, 932);
    test::UiScript z;
    z.in("PonEdycja").select("?CurrentTab", 15).select("?BrowseQueue", 1).press("?PopupButton").pick("1");
    z.select("?BrowseQueue", 2).key("?BrowseQueue", "Ctrl+Enter").check([](Window&) {
        const auto c = erp::editorCalls("FORMATKADOKUMENTU");
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].ids, (std::vector<std::string>{gidToText(Gid{784, 1, 7001, 0})}));
        EXPECT_EQ(c[0].numbers, (std::vector<Long>{request::View, 1}));
    });
    z.select("?BrowseQueue", 1).key("?BrowseQueue", "DoubleClick").check([&](Window&) {
        const auto c = erp::editorCalls("TRPEDYCJA");
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].request, request::Change);
        EXPECT_EQ(c[0].ids, (std::vector<std::string>{gidToText(Gid{7691, 1, gid, 1})}));
        EXPECT_EQ(db::buf<PodNag>().GIDNumer, gid);  // the declaration read again
    });
    z.select("?BrowseQueue", 2).key("?BrowseQueue", "Delete").check([](Window& w) {
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 1u);
        EXPECT_EQ(wiersz(w, 1), "Przelew|20.12.2026||5805.20|5805.20");
    });
    z.select("?BrowseQueue", 1).key("?BrowseQueue", "Insert").pick("").check([](Window& w) {
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 1u);
    });
    z.press("?Cli_Zapisz");
    otworz(gid, request::Change);
    std::vector<std::string> nazwy;
    for (const auto& c : erp::settlementCalls()) nazwy.push_back(c.name + " " + std::to_string(c.result));
    EXPECT_EQ(nazwy, (std::vector<std::string>{"KASAKONTRAHENTA 1", "Rozliczaj 0", "KASUJROZLICZENIE 0", "KASAKONTRAHENTA 0"}));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.Rozrachunki"), 0);

    db::runSqlParams("UPDATE HYK.PodNag SET PON_Zaksiegowano=1 WHERE PON_GIDNumer=?", {std::int64_t{gid}});
    erp::resetEditors();
    test::UiScript p;
    p.in("PonEdycja").select("?CurrentTab", 15).select("?BrowseQueue", 1).press("?Platnosc:Change").check([](Window&) {
        const auto c = erp::editorCalls("TRPEDYCJA");
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].request, request::View);
    });
    otworz(gid, request::Change);
}

// "Dodaj kompensatę" hands the payee's list the line turned to the other side with request 103
// and the currency, number and remaining amount in the thread's record; the chosen line settles
// the smaller remaining amount.
TEST_F(PonEdycjaTest, ACompensationSettlesTheLineWithTheChosenPaymentOfThePayee) {
    const Long gid = zaakceptowana();
    db::execParams("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, "
                   "TRP_KntNumer, TRP_Waluta, TRP_KursL, TRP_KursM, TRP_Typ, TRP_Termin, TRP_FormaNazwa, TRP_Kwota, "
                   "TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys) SELECT 2768, 1, 901, 1, TRP_KntTyp, TRP_KntFirma, "
                   "TRP_KntNumer, 'PLN', 1, 1, 3 - TRP_Typ, TRP_Termin, 'Zwrot', 100, 100, 100, 100 FROM HYK.TraPlat "
                   "WHERE TRP_GIDTyp=7691 AND TRP_GIDNumer=?",
                   {std::int64_t{gid}});
    Long zadanie = 0, strona = 0;
    std::string parametry;
    ExportOverride<void()> lista("LISTAPLATNOSCIKONTRAHENTA_CALL", [&] {
        zadanie = GLOBALREQUEST();
        strona = db::buf<TraPlat>().Typ;
        parametry = GLOBALTHREADS().objectText;
        db::buf<TraPlat>() = TraPlat{};
        db::buf<TraPlat>().GIDTyp = 2768, db::buf<TraPlat>().GIDFirma = 1, db::buf<TraPlat>().GIDNumer = 901;
        db::buf<TraPlat>().GIDLp = 1;
        ASSERT_EQ(db::GET<TraPlat>(), 0);
        GLOBALRESPONSE() = response::Completed;
    });
    test::UiScript z;
    z.in("PonEdycja").select("?CurrentTab", 15).select("?BrowseQueue", 1).press("?PopupCheck").menu("KOMP");
    z.check([](Window& w) {
        ASSERT_EQ(w.list("?BrowseQueue")->rows(), 2u);
        EXPECT_EQ(wiersz(w, 2), "Zwrot|20.12.2026|100.00||");
        EXPECT_EQ(wiersz(w, 1), "Przelew|20.12.2026||5805.20|5705.20");
    });
    z.press("?Cli_Zapisz");
    otworz(gid, request::Change);
    EXPECT_EQ(zadanie, 103);
    EXPECT_EQ(strona, 2);  // our line is payable: the list offers the receivables
    // The currency (3), the number (30), a blank and the remaining amount (19).
    EXPECT_EQ(parametry, "PLN" "DEKL-1/11/2026" + std::string(16 + 1 + 12, ' ') + "5805.20");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.Rozrachunki WHERE ROZ_Kwota=100"), 1);
}

// The items of "Dodaj": the partial ones only while the configuration allows partial settlements,
// each text followed by eight blanks; with no payment lines every item and both buttons are off.
TEST_F(PonEdycjaTest, ThePopupOffersThePartialItemsOnlyWhenAllowedAndNothingOnAnEmptyList) {
    auto pozycje = [](const Window& w) {
        std::vector<std::string> out;
        for (const auto& i : w.menuOf("?PopupCheck").items) out.push_back(i.name + (i.enabled ? "" : "~") + "|" + i.text);
        return out;
    };
    const Long gid = zaakceptowana();
    const Long pusta = dodajDeklaracje(DemoVat, 2026, 10, 1, 1);
    const std::string b(8, ' ');
    for (const Byte czesciowe : {1, 0}) {
        Grupa_konfiguracji().RozliczeniaCzesciowe = czesciowe;
        test::UiScript z;
        z.in("PonEdycja").select("?CurrentTab", 15).select("?BrowseQueue", 1).check([&](Window& w) {
            if (czesciowe)
                EXPECT_EQ(pozycje(w), (std::vector<std::string>{"ROZ|Dodaj rozliczenie" + b, "ROZCZ|Dodaj częściowe rozliczenie" + b,
                                                                "KOMP|Dodaj kompensatę" + b, "KOMPCZ|Dodaj częściową kompensatę" + b}));
            else
                EXPECT_EQ(pozycje(w), (std::vector<std::string>{"ROZ|Dodaj rozliczenie" + b, "KOMP|Dodaj kompensatę" + b}));
        });
        otworz(gid, request::Change);
    }
    Grupa_konfiguracji().RozliczeniaCzesciowe = 1;
    test::UiScript z;
    z.in("PonEdycja").select("?CurrentTab", 15).check([&](Window& w) {
        EXPECT_TRUE(w.enabled("?BrowseQueue"));
        for (const char* c : {"?PopupButton", "?PopupCheck", "?Platnosc:Change", "?Platnosc:Delete"}) EXPECT_FALSE(w.enabled(c)) << c;
        EXPECT_EQ(pozycje(w), (std::vector<std::string>{"ROZ~|Dodaj rozliczenie" + b, "ROZCZ~|Dodaj częściowe rozliczenie" + b,
                                                        "KOMP~|Dodaj kompensatę" + b, "KOMPCZ~|Dodaj częściową kompensatę" + b}));
    });
    otworz(pusta, request::Change);
}

// A statistical report hands the host's cash window its own number: the number and the year.
TEST_F(PonEdycjaTest, AStatisticalReportHandsTheCashWindowItsOwnNumber) {
    const Long gid = dodajDeklaracje(DemoVat, 2026, 10, 4, 1, 0, 501);
    db::execRaw("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, "
                "TRP_KntNumer, TRP_Waluta, TRP_Typ, TRP_Termin, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje) VALUES "
                "(7691, 1, " + std::to_string(gid) + ", 1, 4304, 1, 1, 'PLN', 1, 82542, 'Przelew', 500, 500)");
    erp::resetSettlements();
    test::UiScript z;
    z.in("PonEdycja").select("?CurrentTab", 15).select("?BrowseQueue", 1).press("?PopupButton").pick("").press("?Cli_Zapisz");
    otworz(gid, request::Change);
    const auto c = erp::settlementCalls();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].values.at(4), "DEKL-4/2026");
}

// What the list shows of rows it cannot read as they should be: a settlement with a correction
// document negated on the other side while the configuration asks for it (as it stands otherwise),
// a cash entry of an unknown direction and a line of an unknown kind reported (1002) with no amount.
TEST_F(PonEdycjaTest, ACorrectionIsShownNegatedAndUnknownSidesShowNoAmount) {
    const Long gid = dodajDeklaracje(DemoVat, 2026, 10, 1, 1);
    const std::string g = std::to_string(gid);
    db::execRaw("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, "
                "TRP_KntNumer, TRP_Waluta, TRP_Typ, TRP_Termin, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje) VALUES "
                "(7691, 1, " + g + ", 1, 4304, 1, 1, 'PLN', 1, 82542, 'Przelew', 500, 0), "
                "(7691, 1, " + g + ", 2, 4304, 1, 1, 'PLN', 3, 82542, 'Inna', 50, 50), "
                "(2041, 1, 5001, 1, 4304, 1, 1, 'PLN', 2, 82500, 'Korekta', 200, 0)");
    db::execRaw("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp) VALUES (2041, 1, 5001, 1)");
    db::execRaw("INSERT INTO HYK.Zapisy (KAZ_GIDTyp, KAZ_GIDFirma, KAZ_GIDNumer, KAZ_Rejestr, KAZ_Numer, KAZ_Rok, KAZ_Data, "
                "KAZ_RP, KAZ_Kwota, KAZ_Pozostaje) VALUES (784, 1, 7001, 'KASA', 3, 2026, 82545, 3, 300, 0)");
    db::execRaw("INSERT INTO HYK.Rozrachunki (ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_DokTyp, ROZ_DokFirma, "
                "ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, ROZ_Kwota, ROZ_KwotaSys, ROZ_Data) "
                "VALUES (436, 1, 1, 0, 2041, 1, 5001, 1, 7691, 1, " + g + ", 1, 200, 200, 0), "
                "(436, 1, 2, 0, 784, 1, 7001, 0, 7691, 1, " + g + ", 1, 300, 300, 0)");
    for (const Byte przeciwnie : {1, 0}) {
        Grupa_konfiguracji().KorektyPrzeciwnie = przeciwnie;
        svc::clearShownMessages();
        test::UiScript z;
        z.in("PonEdycja").select("?CurrentTab", 15).check([&](Window& w) {
            ASSERT_EQ(w.list("?BrowseQueue")->rows(), 4u);
            const std::string korekta = wiersz(w, 2);
            EXPECT_EQ(korekta.substr(korekta.find('|', korekta.find('|') + 1)), przeciwnie ? "||-200.00|" : "|200.00||")
                << korekta;
            EXPECT_EQ(wiersz(w, 3), "KASA-3/2026|28.12.2026|||");
            EXPECT_EQ(wiersz(w, 4), "Inna|25.12.2026|||50.00");
        });
        otworz(gid, request::Change);
        EXPECT_TRUE(pokazano(1002, "PonEdycja KAZ:RP=3"));
        EXPECT_TRUE(pokazano(1002, "PonEdycja TRP:Typ=3"));
    }
    Grupa_konfiguracji().KorektyPrzeciwnie = 1;
}

// A definition whose field greys itself through a condition that calls Kolor: the editor shows
// the field yellow whether the condition greys it or not, and the field next to it keeps the
// window's colour.
TEST_F(PonEdycjaTest, AFieldsGreyingConditionWithKolorPaintsTheField) {
    auto kwota = silnik::test::pole(1, 1, 10, TypLiczba, "kwota", "", 0);
    auto nadwyzka = silnik::test::pole(2, 2, 11, TypLiczba, "nadwyżka", "p1 - 100");
    nadwyzka.Nieaktywne = "Kolor(65535) + (p1 <= 100)";
    const Long dpn = dodajDefinicje(naglowek("KOLORY"), {kwota, nadwyzka});
    test::UiScript s;
    s.in("PonEdycja").check([](Window& w) {
        EXPECT_EQ(w.background("?p2"), 65535);
        EXPECT_TRUE(w.readOnly("?p2"));
        EXPECT_EQ(w.background("?p1"), -1);
    });
    s.select("?CurrentTab", 2).type("?p1", "150").press("?PrzeliczButton").check([](Window& w) {
        EXPECT_EQ(w.background("?p2"), 65535);
        EXPECT_TRUE(w.enabled("?p2"));
        EXPECT_EQ(w.background("?p1"), -1);
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(nowa(dpn, 2026, 11), response::Completed);
}


// The field rules on the editor's controls: a greying condition leaves the field shown but not
// editable (read-only, not disabled: an option group takes no click); a text over its length limit
// is cut and one under its lower limit kept; a status change that would lock the
// declaration with a required field empty is refused with the user at that field (an option
// group's first option); once locked, every field is disabled and the stored status follows.
TEST_F(PonEdycjaTest, FieldRulesGreyLimitAndRequireOnTheEditorsControls) {
    auto kwota = silnik::test::pole(1, 1, 10, TypLiczba, "kwota", "", 0);
    auto wynik = silnik::test::pole(2, 2, 11, TypLiczba, "wynik", "p1");
    wynik.Nieaktywne = "p1 > 100";
    auto opis = silnik::test::pole(3, 3, 12, TypTekst, "opis", "", 0);
    opis.Ograniczenie = "5";
    opis.OgraniczenieDolne = "3";
    auto zgoda = silnik::test::pole(4, 4, 13, TypFlaga, "zgoda", "", 0);
    zgoda.Wymagane = "1";
    auto cel = silnik::test::pole(5, 5, 14, TypOpcja, "Cel|złożenie|korekta", "", 0);
    cel.Wymagane = " 1";
    cel.Nieaktywne = "p1 > 100";
    const Long dpn = dodajDefinicje(naglowek("REGULY"), {kwota, wynik, opis, zgoda, cel});
    test::UiScript s;
    s.in("PonEdycja").select("?CurrentTab", 2).type("?p1", "150").press("?PrzeliczButton").check([](Window& w) {
        EXPECT_TRUE(w.enabled("?p2"));
        EXPECT_TRUE(w.readOnly("?p2"));
        EXPECT_NE(w.text("?p2").find("150.00"), std::string::npos);
        EXPECT_FALSE(w.readOnly("?p1"));
        EXPECT_FALSE(w.userType("?p2", "7"));
        EXPECT_TRUE(w.readOnly("?p5"));
        EXPECT_FALSE(w.userPress("?p5:2"));
    });
    s.type("?p3", "abcdefgh").check([](Window& w) {
        EXPECT_EQ(deklaracje::trim(w.text("?p3")), "abcde");
    });
    s.type("?p1", "50").type("?p3", "ab").check([](Window& w) {
        EXPECT_FALSE(w.readOnly("?p2"));
        EXPECT_EQ(deklaracje::trim(w.text("?p3")), "ab");
    });
    s.select("?CurrentTab", 1).select("?sStatus", 2).check([](Window& w) {
        EXPECT_EQ(w.text("?sStatus"), "Bufor");
        EXPECT_EQ(w.focus(), w.id("?p4"));
    });
    s.select("?CurrentTab", 2).press("?p4").select("?CurrentTab", 1).select("?sStatus", 2).check([](Window& w) {
        EXPECT_EQ(w.text("?sStatus"), "Bufor");
        EXPECT_EQ(w.focus(), w.id("?p5:1"));
    });
    s.select("?CurrentTab", 2).press("?p5:2").select("?CurrentTab", 1).select("?sStatus", 2).check([](Window& w) {
        EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
        for (const char* pole : {"?p1", "?p2", "?p3", "?p4"}) EXPECT_FALSE(w.enabled(pole)) << pole;
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(nowa(dpn, 2026, 11), response::Completed);
    EXPECT_EQ(pole(ostatnia(), "PON_Status"), 1);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDLp=3 AND trim(POE_Opis)='ab' AND POE_GIDNumer=" +
                  std::to_string(ostatnia())),
              1);
}

// A declaration of October 2026 with its tax office and two linked files: 501 a document carrying
// the analytics flag, 502 a web address.
Long deklaracjaZPlikami() {
    const Long gid = dodajDeklaracje(DemoVat, 2026, 10);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_Wersja=1, PON_USTyp=4304, "
                     "PON_USNumer=(SELECT MIN(URZ_GIDNumer) FROM HYK.Urzedy) WHERE PON_GIDNumer=?",
                     {std::int64_t{gid}});
    db::execRaw("INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozmiar, DAB_URL, DAB_Dane) VALUES "
                "(501, 'umowa.pdf', 2, 3, '', 'abc'), (502, 'Strona urzędu', 0, 0, 'https://www.podatki.gov.pl', '')");
    db::execParams("INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, "
                   "DAO_Domyslna, DAO_Analizy) VALUES (501, 7691, ?, 0, 0, 1, 1, 1), (502, 7691, ?, 0, 0, 2, 0, 0)",
                   {std::int64_t{gid}, std::int64_t{gid}});
    return gid;
}

std::int64_t flaga(Long plik, const char* kolumna) {
    return ile(std::string("SELECT ifnull(") + kolumna + ", 0) FROM HYK.DaneObiekty WHERE DAO_DABId=" + std::to_string(plik));
}


// Attached files: listed in their order with the buttons each row allows; a file moves one place
// by exchanging two positions; the lock disables what changes files; a delete goes through the
// host's question and the window is then left by saving.
TEST_F(PonEdycjaTest, AttachedFilesAreListedMovedAndDeleted) {
    const Long gid = deklaracjaZPlikami();
    auto pozycja = [&](Long id) {
        return ile("SELECT DAO_Pozycja FROM HYK.DaneObiekty WHERE DAO_DABId=" + std::to_string(id));
    };
    test::UiScript s;
    s.in("PonEdycja").select("?CurrentTab", 17).check([](Window& w) {
        const auto rows = test::shownRows(w, "?ImageBrowseQueue", 1);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NE(rows[0].find("umowa.pdf"), std::string::npos) << rows[0];
        EXPECT_EQ(w.selection("?ImageBrowseQueue"), 1);  // the default file
        EXPECT_FALSE(w.enabled("?ImageUp"));
        EXPECT_TRUE(w.enabled("?ImageDown"));
        EXPECT_TRUE(w.enabled("?RunImage"));
    });
    s.select("?ImageBrowseQueue", 2).check([](Window& w) {
        EXPECT_FALSE(w.enabled("?RunImage"));  // an address has no content
        EXPECT_FALSE(w.enabled("?ImageDown"));
    });
    s.press("?ImageUp").check([](Window& w) {
        const auto rows = test::shownRows(w, "?ImageBrowseQueue", 1);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NE(rows[0].find("Strona urzędu"), std::string::npos) << rows[0];
        EXPECT_EQ(w.selection("?ImageBrowseQueue"), 1);  // the moved file stays selected
    });
    s.press("?ReadOnlyMode").check([](Window& w) {
        for (const char* c : {"?InsertImage", "?ChangeImage", "?DeleteImage", "?ImportImage"}) EXPECT_FALSE(w.enabled(c)) << c;
        EXPECT_TRUE(w.enabled("?ExportImage") || !w.enabled("?RunImage"));
    });
    s.press("?ReadOnlyMode").select("?ImageBrowseQueue", 2).press("?DeleteImage").check([](Window& w) {
        EXPECT_EQ(test::shownRows(w, "?ImageBrowseQueue", 1).size(), 1u);
    });
    s.press("?Cli_Anuluj").check([](Window& w) { EXPECT_TRUE(w.isOpen()); }).press("?Cli_Zapisz");
    svc::pushAnswer(ButtonOk, 932);
    otworz(gid, request::Change);
    EXPECT_EQ(pozycja(502), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DaneObiekty WHERE DAO_DABId=501"), 0);
}


// A click on an availability cell switches that flag of the file's link; the analytics flag is
// held by one file at most (switching it on clears it on the other file, switching it off touches
// nothing else); the lock switches nothing. The address column opens the address, an empty one
// nothing.
TEST_F(PonEdycjaTest, AFileFlagIsSwitchedByItsCellAndTheAnalyticsFlagIsExclusive) {
    const Long gid = deklaracjaZPlikami();
    svc::resetOpener();
    test::UiScript s;
    s.in("PonEdycja").select("?CurrentTab", 17).check([](Window& w) {
        EXPECT_EQ(w.listFormat("?ImageBrowseQueue")->columns.size(), 12u);
        EXPECT_EQ(w.cellIcon("?ImageBrowseQueue", 1, 4), 3);  // analytics on: the ticked icon
        EXPECT_EQ(w.cellIcon("?ImageBrowseQueue", 2, 4), 2);
    });
    s.command("click ?ImageBrowseQueue 2 4").check([](Window& w) {
        EXPECT_EQ(flaga(501, "DAO_Analizy"), 0);
        EXPECT_EQ(flaga(502, "DAO_Analizy"), 1);
        EXPECT_EQ(w.selection("?ImageBrowseQueue"), 2);  // the clicked file stays selected
        EXPECT_EQ(w.cellIcon("?ImageBrowseQueue", 2, 4), 3);
    });
    s.command("click ?ImageBrowseQueue 2 4").command("click ?ImageBrowseQueue 1 5").check([](Window&) {
        EXPECT_EQ(flaga(501, "DAO_Analizy"), 0);
        EXPECT_EQ(flaga(502, "DAO_Analizy"), 0);
        EXPECT_EQ(flaga(501, "DAO_Mobile"), 1);
        EXPECT_EQ(flaga(502, "DAO_Mobile"), 0);
    });
    s.command("click ?ImageBrowseQueue 1 2").command("click ?ImageBrowseQueue 2 2");
    s.press("?ReadOnlyMode").command("click ?ImageBrowseQueue 1 12").check([](Window&) {
        EXPECT_EQ(flaga(501, "DAO_Archiwum"), 0);
    });
    s.press("?Cli_Anuluj");
    otworz(gid, request::Change);
    const auto otwarte = svc::openedTargets();
    ASSERT_EQ(otwarte.size(), 1u);  // the empty address of 501 opened nothing
    EXPECT_EQ(otwarte[0].target, "https://www.podatki.gov.pl");
}

// "Pobierz" (the scanner) from the popup of "Dodaj" and from the list's menu reloads the files on
// the file selected before, not on the declaration's default one.
TEST_F(PonEdycjaTest, AScanKeepsTheSelectedFile) {
    const Long gid = deklaracjaZPlikami();
    int skany = 0;
    ExportOverride<Long(Short, Long, Short, Long, Long)> skaner("DANEBINARNESKANUJ", [&](Short, Long, Short, Long, Long) {
        ++skany;
        return Long(0);
    });
    test::UiScript s;
    s.in("PonEdycja").select("?CurrentTab", 17).select("?ImageBrowseQueue", 2);
    s.press("?CheckImage").menu("Pobierz").check([](Window& w) {
        EXPECT_EQ(w.selection("?ImageBrowseQueue"), 2);  // not the default file 501
    });
    s.command("click ?ImageBrowseQueue 2 1 right").menu("Pobierz").check([](Window& w) {
        EXPECT_EQ(w.selection("?ImageBrowseQueue"), 2);
    });
    s.press("?Cli_Anuluj");
    otworz(gid, request::Change);
    EXPECT_EQ(skany, 2);
}

// The keys of the file list, "Dodaj" with its default item and its popup, and the list's context
// menu: each reaches the host's editor in its mode only while its button can be pressed.
TEST_F(PonEdycjaTest, FileKeysThePopupAndTheContextMenuRunTheHostsEditorInTheirModes) {
    const Long gid = deklaracjaZPlikami();
    std::vector<Long> tryby;
    ExportOverride<Long(Long, Long, Short, std::string&, Short, Long)> edytor(
        "DANEBINARNEEDYTUJPOZYCJE", [&](Long tryb, Long, Short, std::string&, Short, Long) {
            tryby.push_back(tryb);
            return Long(0);
        });
    test::UiScript s;
    s.in("PonEdycja").select("?CurrentTab", 17).select("?ImageBrowseQueue", 1);
    s.key("?ImageBrowseQueue", "Ctrl+Enter").command("click ?ImageBrowseQueue 1 1 double");
    s.command("click ?ImageBrowseQueue 1 4 double");  // a flag column: no change of the file
    s.key("?ImageBrowseQueue", "Delete").key("?ImageBrowseQueue", "Insert").key("?ImageBrowseQueue", "Ctrl+Insert");
    s.press("?InsertImage").press("?CheckImage").menu("Wybierz z listy");
    s.command("click ?ImageBrowseQueue 1 1 right").menu("Ustaw domyślny");
    s.command("click ?ImageBrowseQueue 1 1 right").menu("Na dół").check([](Window& w) {
        EXPECT_NE(test::shownRows(w, "?ImageBrowseQueue", 1)[1].find("umowa.pdf"), std::string::npos);
    });
    s.press("?ReadOnlyMode").check([](Window& w) {
        EXPECT_FALSE(w.enabled("?InsertImage"));
        EXPECT_FALSE(w.enabled("?CheckImage"));
    });
    s.key("?ImageBrowseQueue", "Insert").key("?ImageBrowseQueue", "Delete").key("?ImageBrowseQueue", "Ctrl+Insert");
    s.press("?Cli_Anuluj");
    otworz(gid, request::Change);
    EXPECT_EQ(tryby, (std::vector<Long>{2, 2, 3, 1, 11, 1, 103, 100}));
}

// The split bar between the file list and the preview stays between 172 from the top and 50
// above the window's bottom; the list, the buttons and the preview follow it, the preview is
// refitted, and the position is kept for the next opening.
TEST_F(PonEdycjaTest, TheFileSplitBarStaysInItsLimitsMovesTheTabAndIsKept) {
    const Long gid = deklaracjaZPlikami();
    erp::resetAttachments();
    using deklaracje::PodzialPlikow;
    const Long najnizej = PodzialPlikow::WysokoscOkna - PodzialPlikow::OdDolu;
    test::UiScript s;
    s.in("PonEdycja").select("?CurrentTab", 17).check([](Window& w) {
        EXPECT_EQ(w.find("?SplitRegion")->y, PodzialPlikow::PoczatekPaska);
        w.find("?SplitRegion")->y = 900;
        w.post(EVENT::Sized);
    });
    s.check([&](Window& w) {
        const Long o = najnizej - PodzialPlikow::PoczatekPaska;
        EXPECT_EQ(w.find("?SplitRegion")->y, najnizej);
        EXPECT_EQ(w.find("?ImageBrowseQueue")->h, 148 + o);
        EXPECT_EQ(w.find("?ChangeImage")->y, 176 + o);
        EXPECT_EQ(w.find("?RegionImage")->y, 194 + o);
        w.find("?SplitRegion")->y = 100;
        w.post(EVENT::Sized);
    });
    s.check([](Window& w) {
        EXPECT_EQ(w.find("?SplitRegion")->y, PodzialPlikow::PoczatekPaska);
        EXPECT_EQ(w.find("?ImageBrowseQueue")->h, 148);
        EXPECT_EQ(w.find("?RegionImage")->y, 194);
        EXPECT_EQ(w.find("?RegionImage")->h, 170);
        w.find("?SplitRegion")->y = 250;
        w.post(EVENT::Sized);
    });
    s.press("?Cli_Anuluj");
    otworz(gid, request::Change);
    long dopasowania = 0;
    for (const auto& c : erp::attachmentCalls()) dopasowania += c.name == "DANEBINARNEUSTALROZMIAR";
    EXPECT_EQ(dopasowania, 3);
    test::UiScript z;
    z.in("PonEdycja").check([](Window& w) {
        EXPECT_EQ(w.find("?SplitRegion")->y, 250);
        EXPECT_EQ(w.find("?ImageBrowseQueue")->h, 148 + 250 - PodzialPlikow::PoczatekPaska);
    });
    z.press("?Cli_Anuluj");
    otworz(gid, request::Change);
}

// Attached declarations: "Dodaj" runs its default item, the last definition valid today (one valid
// only from tomorrow is offered in the popup but is no default); the nested editor saves the
// attachment and the main declaration is computed again; a single attachment cannot be added
// twice (8363), one allowing several copies can; the keys press the buttons; "Usuń" is off once
// the main declaration is accepted.
TEST_F(PonEdycjaTest, AttachedDeclarationsAreAddedByTheDefaultItemAndReachedByKeys) {
    const Long gid = deklaracjaZPlikami();
    DefPodNag jutro = naglowek("DEMO-ZAL2");
    jutro.Zalacznik = 2;
    jutro.Nadrzedna = "DEMO-VAT";
    jutro.WersjaNadrzednej = 1;
    jutro.DataOd = TODAY() + 1;
    dodajDefinicje(jutro, {silnik::test::pole(1, 1, 10, 2, "Kwota", "")});
    auto zalaczniki = [&] { return ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna=" + std::to_string(gid)); };
    test::UiScript s;
    s.in("PonEdycja").check([](Window& w) {
        EXPECT_TRUE(w.enabled("?PopupZalacznikButton"));
        EXPECT_TRUE(w.enabled("?PopupZalacznikCheck"));
        EXPECT_FALSE(w.enabled("?EdytujZalacznikButton"));
    });
    s.press("?PopupZalacznikButton");
    s.in("PonEdycja").check([](Window& w) { EXPECT_EQ(w.title().substr(0, 19), "Deklaracja DEMO-ZAL"); }).press("?Cli_Zapisz");
    s.in("PonEdycja").check([](Window& w) {
        EXPECT_EQ(test::shownRows(w, "?BrowseZalaczniki", 1), (std::vector<std::string>{"DEMO-ZAL"}));
        EXPECT_TRUE(w.enabled("?KasujZalacznikButton"));
    });
    s.key("?BrowseZalaczniki", "Insert").check([](Window&) { EXPECT_TRUE(pokazano(8363, "DEMO-ZAL")); });
    for (int i = 0; i < 2; ++i) {
        s.press("?PopupZalacznikCheck").menu("DEMO-ZAL2");
        s.in("PonEdycja").press("?Cli_Zapisz");
        s.in("PonEdycja");
    }
    s.check([](Window& w) { EXPECT_EQ(test::shownRows(w, "?BrowseZalaczniki", 1).size(), 3u); });
    s.select("?BrowseZalaczniki", 1).key("?BrowseZalaczniki", "Ctrl+Enter");
    s.in("PonEdycja").check([](Window& w) { EXPECT_EQ(w.title().substr(0, 19), "Deklaracja DEMO-ZAL"); }).press("?Cli_Anuluj");
    s.in("PonEdycja").key("?BrowseZalaczniki", "Delete");
    s.press("?Cli_Zapisz");
    svc::pushAnswer(ButtonYes, 31023);
    EXPECT_EQ(otworz(gid, request::Change), response::Completed);
    EXPECT_EQ(zalaczniki(), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag JOIN HYK.DefPodNag ON PON_DPNID=DPN_ID WHERE DPN_Symbol='DEMO-ZAL'"), 0);

    // Accepted: an attachment can be opened but neither added nor deleted.
    db::runSqlParams("UPDATE HYK.PodNag SET PON_Status=1 WHERE PON_GIDNumer=?", {std::int64_t{gid}});
    test::UiScript a;
    a.in("PonEdycja").check([](Window& w) {
        EXPECT_FALSE(w.enabled("?PopupZalacznikButton"));
        EXPECT_FALSE(w.enabled("?PopupZalacznikCheck"));
        EXPECT_FALSE(w.enabled("?KasujZalacznikButton"));
        EXPECT_TRUE(w.enabled("?EdytujZalacznikButton"));
    });
    a.key("?BrowseZalaczniki", "Delete").key("?BrowseZalaczniki", "Insert").press("?Cli_Anuluj");
    otworz(gid, request::Change);
    EXPECT_EQ(zalaczniki(), 2);
}

// "Karta" of an attachment that another user deleted meanwhile: the failed read is said (1010) and
// the window closes, as the editor cannot go on without its rows.
TEST_F(PonEdycjaTest, AnAttachmentGoneMeanwhileIsSaidAndTheWindowCloses) {
    const Long gid = dodajDeklaracje(DemoVat, 2026, 10);
    const Long zalacznik = dodajDeklaracje(DemoVat, 2026, 10, 2, 0, gid);
    bool otwarte = false;
    test::UiScript s;
    s.in("PonEdycja").check([&](Window& w) {
        otwarte = true;
        EXPECT_EQ(test::shownRows(w, "?BrowseZalaczniki", 1).size(), 1u);
        db::runSqlParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer=?", {std::int64_t{zalacznik}});
    });
    s.select("?BrowseZalaczniki", 1).press("?EdytujZalacznikButton");
    s.closeWhenDone(false);
    EXPECT_EQ(otworz(gid, request::Change), response::Cancelled);
    EXPECT_TRUE(otwarte);
    EXPECT_TRUE(pokazano(1010, "PodNag"));
}

// Delete: refused for a posted declaration and one with payment lines; otherwise it asks, and
// Yes deletes the row with its values without starting the engine.
TEST_F(PonEdycjaTest, DeleteAsksAndRefusesPostedOrPaidDeclarations) {
    Long gid = dodajDeklaracje(DemoVat, 2026, 10);
    dodajWartosc(gid, 2, "", "10.00");
    svc::pushAnswer(ButtonNo, 31023);
    EXPECT_EQ(otworz(gid, request::Delete), response::Cancelled);
    EXPECT_EQ(pole(gid, "COUNT(*)"), 1);
    svc::pushAnswer(ButtonYes, 31023);
    EXPECT_EQ(otworz(gid, request::Delete), response::Completed);
    EXPECT_EQ(pole(gid, "COUNT(*)"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp=7691 AND POE_GIDNumer=" + std::to_string(gid)), 0);

    Long zaksiegowana = dodajDeklaracje(DemoVat, 2026, 9);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_Zaksiegowano=1 WHERE PON_GIDNumer=?", {std::int64_t{zaksiegowana}});
    EXPECT_EQ(otworz(zaksiegowana, request::Delete), response::Cancelled);
    EXPECT_TRUE(pokazano(2861, "zaksięgowana"));
    EXPECT_EQ(pole(zaksiegowana, "COUNT(*)"), 1);
}

// Approving a declaration whose payment line is partly settled is refused (8322): the status
// stays "Zaakceptowana" in the window and the row, and no second set of lines is made.
TEST_F(PonEdycjaTest, ARefusedTransitionLeavesRowAndPaymentsAsTheyWere) {
    test::UiScript s;
    s.in("PonEdycja").press("?PrzeliczButton").select("?sStatus", 2).press("?Cli_Zapisz");
    ASSERT_EQ(nowa(DemoVat, 2026, 11), response::Completed);
    const Long gid = ostatnia();
    ASSERT_EQ(platnosci(gid), 1);
    db::runSqlParams("UPDATE HYK.TraPlat SET TRP_Pozostaje=1 WHERE TRP_GIDTyp=7691 AND TRP_GIDNumer=?",
                     {std::int64_t{gid}});
    test::UiScript z;
    z.in("PonEdycja").select("?sStatus", 3).check([](Window& w) {
        EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
    });
    z.press("?Cli_Anuluj");
    otworz(gid, request::Change);
    EXPECT_TRUE(pokazano(8322));
    EXPECT_EQ(pole(gid, "PON_Status"), 1);
    EXPECT_EQ(platnosci(gid), 1);
    EXPECT_EQ(pole(gid, "PON_OpeZatNumer"), 0);
}

// Accepting without a tax office: 8321, the status reverts, nothing is written.
TEST_F(PonEdycjaTest, AcceptingWithoutATaxOfficeIsRefused) {
    Long gid = dodajDeklaracje(DemoVat, 2026, 11);
    db::runSql("UPDATE HYK.Urzedy SET URZ_Kod='' ");
    db::runSqlParams("UPDATE HYK.PodNag SET PON_USTyp=4304, PON_USNumer=(SELECT MIN(URZ_GIDNumer) FROM HYK.Urzedy) "
                     "WHERE PON_GIDNumer=?",
                     {std::int64_t{gid}});
    test::UiScript s;
    s.in("PonEdycja").select("?sStatus", 2).check([](Window& w) { EXPECT_EQ(w.text("?sStatus"), "Bufor"); });
    s.press("?Cli_Anuluj");
    otworz(gid, request::Change);
    EXPECT_TRUE(pokazano(8321));
    EXPECT_EQ(pole(gid, "PON_Status"), 0);
    EXPECT_EQ(platnosci(gid), 0);
}

// A period change renumbers the same row: its id stays, the number is the new period's next one.
TEST_F(PonEdycjaTest, APeriodChangeRenumbersTheSameRow) {
    dodajDeklaracje(DemoVat, 2026, 10, 1);
    dodajDeklaracje(DemoVat, 2026, 10, 2);
    const auto przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    Long gid = 0;
    test::UiScript s;
    s.in("PonEdycja").check([&](Window&) { gid = db::buf<PodNag>().GIDNumer; }).type("?PON:Miesiac", "10");
    s.check([&](Window& w) {
        EXPECT_EQ(w.title(), "Deklaracja DEMO-VAT/3/10/2026");
        EXPECT_EQ(db::buf<PodNag>().GIDNumer, gid);
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(nowa(DemoVat, 2026, 11), response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed + 1);
    EXPECT_EQ(pole(gid, "PON_Miesiac"), 10);
    EXPECT_EQ(pole(gid, "PON_Numer"), 3);
}

// Closing: a header change asks 1213; an engine value changed alone gives the warning 102 and the
// window stays.
TEST_F(PonEdycjaTest, CancelAsksAboutUnsavedChanges) {
    Long gid = dodajDeklaracje(DemoVat, 2026, 11);
    svc::pushAnswer(ButtonNo, 1213);
    test::UiScript s;
    s.in("PonEdycja").type("?PON:Uwagi", "uwaga").close();
    EXPECT_EQ(otworz(gid, request::Change), response::Cancelled);
    EXPECT_TRUE(pokazano(1213));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Uwagi='uwaga'"), 0);

    test::UiScript z;
    z.in("PonEdycja").press("?PrzeliczButton").close().check([](Window& w) { EXPECT_TRUE(w.isOpen()); });
    z.press("?Cli_Zapisz");
    EXPECT_EQ(otworz(gid, request::Change), response::Completed);
    EXPECT_TRUE(pokazano(102));
}

// An extension's word on the save: an untouched declaration is written when an extension forces
// the save or will not let the window be left without one; such a window cannot be cancelled
// (102), and a forced save asks 1213 on a cancel. Without the extension nothing is written.
TEST_F(PonEdycjaTest, AnExtensionMayForceTheSaveOfAnUntouchedDeclaration) {
    Long gid = dodajDeklaracje(DemoVat, 2026, 11);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_USTyp=4304, PON_USNumer=(SELECT MIN(URZ_GIDNumer) FROM HYK.Urzedy), "
                     "PON_OpeModNumer=0 WHERE PON_GIDNumer=?",
                     {std::int64_t{gid}});
    auto zapisana = [&] { return pole(gid, "PON_OpeModNumer") != 0; };
    auto zapisz = [&] {
        test::UiScript s;
        s.in("PonEdycja").press("?Cli_Zapisz");
        return otworz(gid, request::Change);
    };
    EXPECT_EQ(zapisz(), response::Cancelled);
    EXPECT_FALSE(zapisana());
    for (const bool wymus : {true, false}) {
        db::runSqlParams("UPDATE HYK.PodNag SET PON_OpeModNumer=0 WHERE PON_GIDNumer=?", {std::int64_t{gid}});
        svc::CallbackHooks h;
        h.forceSave = [wymus](Long, Byte& f, Byte& m) { wymus ? f = 1 : m = 0; };
        svc::ScopedCallbackHooks hooks(h);
        EXPECT_EQ(zapisz(), response::Completed) << wymus;
        EXPECT_TRUE(zapisana()) << wymus;
    }
    {
        svc::CallbackHooks h;
        h.forceSave = [](Long, Byte&, Byte& m) { m = 0; };
        svc::ScopedCallbackHooks hooks(h);
        svc::clearShownMessages();
        test::UiScript s;
        s.in("PonEdycja").close().check([](Window& w) { EXPECT_TRUE(w.isOpen()); }).press("?Cli_Zapisz");
        EXPECT_EQ(otworz(gid, request::Change), response::Completed);
        EXPECT_TRUE(pokazano(102));
    }
    {
        svc::CallbackHooks h;
        h.forceSave = [](Long, Byte& f, Byte&) { f = 1; };
        svc::ScopedCallbackHooks hooks(h);
        svc::clearShownMessages();
        svc::pushAnswer(ButtonNo, 1213);
        test::UiScript s;
        s.in("PonEdycja").close();
        EXPECT_EQ(otworz(gid, request::Change), response::Cancelled);
        EXPECT_TRUE(pokazano(1213));
    }
}

// A save whose engine part fails (a position on a reserved item number) stores nothing: the
// header change is rolled back with the values, and the window stays.
TEST_F(PonEdycjaTest, ASaveIsOneTransaction) {
    Long dpn = dodajDefinicje(naglowek("REZ"), {silnik::test::pole(751, 1, 1, TypLiczba, "Zła", "5")});
    Long gid = dodajDeklaracje(dpn, 2026, 11);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_USTyp=4304, PON_USNumer=(SELECT MIN(URZ_GIDNumer) FROM HYK.Urzedy) "
                     "WHERE PON_GIDNumer=?",
                     {std::int64_t{gid}});
    test::UiScript s;
    s.in("PonEdycja").type("?PON:Uwagi", "nowa uwaga").press("?Cli_Zapisz").check([](Window& w) {
        EXPECT_TRUE(w.isOpen());
    });
    s.press("?Cli_Anuluj");
    svc::pushAnswer(ButtonNo, 1213);
    EXPECT_EQ(otworz(gid, request::Change), response::Cancelled);
    EXPECT_TRUE(pokazano(2861, "systemowa"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Uwagi='nowa uwaga'"), 0);
}

// JPK_V7: a new file of a month with an accepted filing is a correction; with a correction in
// "Bufor" as well it is refused and not kept; a "K" file cannot join an "M" one.
TEST_F(PonEdycjaTest, JpkV7CorrectionAndVariantRules) {
    ASSERT_EQ(dodajJpkV7(), JpkV7);
    Long zlozenie = dodajDeklaracje(JpkV7, 2026, 11, 1, 1, 0, 606);
    test::UiScript s;
    s.in("PonEdycja").check([](Window&) {}).press("?Cli_Anuluj");
    nowa(JpkV7, 2026, 11);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku=606"), 1);  // an abandoned insert goes

    Long korekta = dodajDeklaracje(JpkV7, 2026, 11, 2, 0, 0, 606);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_Korekta=1 WHERE PON_GIDNumer=?", {std::int64_t{korekta}});
    EXPECT_EQ(nowa(JpkV7, 2026, 11), response::Cancelled);
    EXPECT_TRUE(pokazano(2861, "Nie można wystawić kolejnej korekty"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku=606"), 2);

    db::runSqlParams("UPDATE HYK.PodNag SET PON_Status=3 WHERE PON_GIDNumer=?", {std::int64_t{korekta}});
    test::UiScript k;
    k.in("PonEdycja").check([](Window&) { EXPECT_EQ(db::buf<PodNag>().Korekta, 1); }).press("?Cli_Anuluj");
    nowa(JpkV7, 2026, 11);

    db::CLEAR<PodNag>();
    db::buf<PodNag>().Rok = 2026, db::buf<PodNag>().Miesiac = 11, db::buf<PodNag>().ParamL1 = 1;
    deklaracje::DefinicjaNowejDeklaracji() = JpkV7;
    EXPECT_EQ(edytuj(request::Insert), response::Cancelled);
    EXPECT_TRUE(pokazano(2861, "JPK_V7K gdy istnieje już JPK_V7M"));
    (void)zlozenie;
}

// A JPK_V7 moved into a month whose correction still waits in "Bufor" is refused and stays in its
// own month, ruled by that month's files again: it can be accepted there as a filing.
TEST_F(PonEdycjaTest, ARefusedMoveOfAJpkV7LeavesItTheRulesOfItsOwnMonth) {
    // The fixture's definition makes no file the office's schema takes: its check is not the point.
    host::ExportOverride<std::string(Long)> bezPliku("UWAGIPLIKUJPK", [](Long) { return std::string(); });
    ASSERT_EQ(dodajJpkV7(), JpkV7);
    const Long plik = dodajDeklaracje(JpkV7, 2026, 10, 1, 0, 0, 606);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_USTyp=4304, PON_USNumer=(SELECT MIN(URZ_GIDNumer) FROM HYK.Urzedy) "
                     "WHERE PON_GIDNumer=?",
                     {std::int64_t{plik}});
    dodajDeklaracje(JpkV7, 2026, 11, 1, 1, 0, 606);
    const Long korekta = dodajDeklaracje(JpkV7, 2026, 11, 2, 0, 0, 606);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_Korekta=1 WHERE PON_GIDNumer=?", {std::int64_t{korekta}});
    test::UiScript s;
    s.in("PonEdycja").type("?PON:Miesiac", "11").check([](Window& w) {
        EXPECT_EQ(db::buf<PodNag>().Miesiac, 10);
        EXPECT_TRUE(w.enabled("?sStatus"));
        EXPECT_TRUE(w.enabled("?lUzgodnijVAT7:0"));
    });
    // A change of tab refreshes the controls by the state the editor holds.
    s.select("?CurrentTab", 2).select("?CurrentTab", 1).check([](Window& w) {
        EXPECT_TRUE(w.enabled("?sStatus"));
        EXPECT_TRUE(w.enabled("?lUzgodnijVAT7:0"));
    });
    s.select("?sStatus", 2).press("?Cli_Zapisz");
    EXPECT_EQ(otworz(plik, request::Change), response::Completed);
    EXPECT_TRUE(pokazano(2861, "Nie można wystawić kolejnej korekty"));
    EXPECT_EQ(pole(plik, "PON_Miesiac"), 10);
    EXPECT_EQ(pole(plik, "PON_Numer"), 1);
    EXPECT_EQ(pole(plik, "PON_Status"), 1);
    EXPECT_EQ(pole(plik, "PON_Korekta"), 0);
}

TEST(PonEdycjaTeksty, StatusOfTheSendingAndTheListFilter) {
    EXPECT_EQ(deklaracje::TekstZnacznikaCzasu("2021-02-25T10:15:30.123+01:00"), "2021-02-25 10:15:30");
    EXPECT_EQ(deklaracje::TekstZnacznikaCzasu("2021-02-25"), "2021-02-25");
    EXPECT_EQ(deklaracje::FiltrListy(1, 2021, 1, 3, "AAA", 2, 0),
              "(PON_Rok=2021 and (PON_Miesiac=3 OR PON_Miesiac=0) and DPN_Symbol='AAA' and PON_GIDTyp=7691 and "
              "PON_Wersja= 2)");
    EXPECT_EQ(deklaracje::FiltrListy(0, 2021, 0, 3, "O'Neil", 1, 0),
              "(DPN_Symbol='O''Neil' and PON_GIDTyp=7691 and PON_Wersja= 1)");
}

TEST_F(PonEdycjaTest, StatusOfTheSendingFromItsRows) {
    ASSERT_EQ(dodajJpkV7(), JpkV7);
    Long gid = dodajDeklaracje(JpkV7, 2026, 11, 1, 2, 0, 606);
    PodNag n;
    n.GIDNumer = gid;
    n.TypPodatku = 606;
    EXPECT_EQ(deklaracje::WczytajStatusWysylki(n, true).Status, "Nie wysłano");
    n.TypPodatku = 501;
    EXPECT_EQ(deklaracje::WczytajStatusWysylki(n, false).Status, "Nie dotyczy");
    n.TypPodatku = 606;
    dodajWartosc(gid, 801, "REF-1", "0");
    struct Przypadek {
        const char* kod;
        const char* tekst;
    };
    for (auto [kod, tekst] : {Przypadek{"200", "Wysłano/nie odebrano UPO"}, Przypadek{"350", "Wysłano/trwa przetwarzanie"},
                              Przypadek{"401", "Odrzucono"}, Przypadek{"120", "Trwa weryfikacja dokumentu"},
                              Przypadek{"300", ""}}) {
        db::runSqlParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer=? AND POE_GIDLp=802", {std::int64_t{gid}});
        dodajWartosc(gid, 802, kod, "0");
        EXPECT_EQ(deklaracje::WczytajStatusWysylki(n, true).Status, tekst) << kod;
    }
    db::runSqlParams("UPDATE HYK.PodElem SET POE_Opis='200' WHERE POE_GIDNumer=? AND POE_GIDLp=802", {std::int64_t{gid}});
    dodajWartosc(gid, 824, "2021-02-25T10:15:30.123+01:00", "0");
    auto st = deklaracje::WczytajStatusWysylki(n, true);
    EXPECT_EQ(st.Status, "Wysłano/odebrano UPO");
    EXPECT_EQ(st.DataRejestracji, "2021-02-25 10:15:30");
    EXPECT_EQ(st.NrRef, "REF-1");
}

// Pre-postings: a scheme chosen on the posting tab pre-posts the accepted declaration (the
// debit and credit totals agree, so no difference shows) and the posting button posts it.
TEST_F(PonEdycjaTest, AChosenSchemePrePostsAndTheDeclarationIsPosted) {
    db::runSql("INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, SCH_Nazwa, "
               "SCH_Dziennik) VALUES (432, 1, 2, 0, 7691, 'DEMO-VAT', 'VAT')");
    db::runSql("INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, "
               "SCE_Element) VALUES (2, 1, '221-1', '222', 'Do zapłaty', 13)");  // item 13: "Do zapłaty"
    test::UiScript s;
    s.in("PonEdycja").press("?PrzeliczButton").select("?sStatus", 2).press("?Cli_Zapisz");
    ASSERT_EQ(nowa(DemoVat, 2026, 11), response::Completed);
    const Long gid = ostatnia();
    test::UiScript z;
    z.in("PonEdycja").select("?CurrentTab", 16).select("?sSchemat", 2).check([](Window& w) {
        EXPECT_EQ(w.list("?List")->rows(), 1u);
        EXPECT_EQ(w.listFormat("?List")->columns[4].header, "");
        EXPECT_TRUE(w.enabled("?KsiegujButton"));
    });
    z.press("?KsiegujButton").press("?Cli_Zapisz");  // after posting the editor can no longer be cancelled
    EXPECT_EQ(otworz(gid, request::Change), response::Completed);
    EXPECT_EQ(pole(gid, "PON_Zaksiegowano"), 1);
    EXPECT_EQ(pole(gid, "PON_SchematNumer"), 2);
    auto roznica = [](const char* dt, const char* ct) {
        return erp::naglowkiSumPredekretow({Decimal::of(dt), Decimal::of(ct), true}, USTAWFORMAT("@n-18.2"))[2];
    };
    EXPECT_EQ(roznica("100.00", "87.50"), "Różnica: 12.50");
    EXPECT_EQ(roznica("87.50", "100.00"), "Różnica: -12.50");
    EXPECT_EQ(roznica("1.00", "1.00"), "");
}

// The operator's stripes of the pre-posting list (list 16 of the editor's procedure) colour every
// cell of the even rows.
TEST_F(PonEdycjaTest, TheOperatorsStripesColourThePrePostingList) {
    ASSERT_TRUE(host::PUTCONFIGW(host::ui::ApplicationKey, "Listy\\8638\\16", "Zebra", "1"));
    ASSERT_TRUE(host::PUTCONFIGW(host::ui::ApplicationKey, "Listy\\8638\\16", "Kolor2", "15000000"));
    const Long gid = dodajDeklaracje(DemoVat, 2026, 11, 1, 1);
    for (int lp = 1; lp <= 3; ++lp)
        db::execParams("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, "
                       "PDT_KontoDebet, PDT_KontoCredit) VALUES (7691, ?, ?, 'x', 10, '404', '229')",
                       {std::int64_t{gid}, std::int64_t{lp}});
    test::UiScript s;
    s.in("PonEdycja").select("?CurrentTab", 16).check([](Window& w) {
        ASSERT_EQ(w.list("?List")->rows(), 3u);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(w.cellColors("?List", 1, k).normalBG, -1) << k;
            EXPECT_EQ(w.cellColors("?List", 2, k).normalBG, 15000000) << k;
            EXPECT_EQ(w.cellColors("?List", 3, k).normalBG, -1) << k;
        }
    });
    s.press("?Cli_Anuluj");
    (void)otworz(gid, request::Change);
    EXPECT_EQ(s.pending(), 0u);
}

// Started by a list on a thread of its own: the editor asks the list for the next declaration.
// Unsaved changes ask first: Cancel keeps the declaration and tells the list so; Yes saves it and
// only then asks the list again for the declaration it offered, which is shown; a list with no
// further row turns both moves off; the close is told to the list.
TEST_F(PonEdycjaTest, AListOnAnotherThreadMovesTheEditorThroughItsDeclarations) {
    namespace p = przekazanie;
    const Long a = dodajDeklaracje(DemoVat, 2026, 10), b = dodajDeklaracje(DemoVat, 2026, 11);
    auto pozycja = [](Long gid) {
        db::CLEAR<PodNag>();
        db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
        db::buf<PodNag>().GIDNumer = gid;
        EXPECT_EQ(db::GET<PodNag>(), 0);
        return db::POSITION<PodNag>();
    };
    const std::string doA = pozycja(a), doB = pozycja(b);
    db::CLEAR<PodNag>();

    test::ListaNaWatku lista(p::Komunikat, p::Zamknieto);
    Long odpowiedz = 0;
    lista.uruchom("PonEdycja", request::Change, doA, 1, [&odpowiedz] {
        PONEDYCJA();
        odpowiedz = GLOBALRESPONSE();
    });
    test::UiScript s;
    s.in("PonEdycja")
        .check([&](Window& w) {
            EXPECT_EQ(db::buf<PodNag>().GIDNumer, a);
            EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
            EXPECT_TRUE(w.enabled("?Cli_GetNext"));
            EXPECT_TRUE(w.enabled("?Pinezka"));
            svc::pushAnswer(ButtonCancel, 1213);
        })
        .type("?PON:Uwagi", "uwaga")
        .press("?Cli_GetNext")
        .check(lista.czekaj(1))   // the request; the editor then tells the list the row it keeps
        .check(lista.czekaj(2))
        .check([&](Window& w) {
            EXPECT_EQ(db::buf<PodNag>().GIDNumer, a);
            EXPECT_EQ(w.text("?PON:Uwagi"), "uwaga");
            EXPECT_TRUE(w.enabled("?Cli_GetNext"));
            svc::pushAnswer(ButtonYes, 1213);
        })
        .press("?Cli_GetNext")
        // The request; the save, with the row kept; then the offered row asked for again.
        .check(lista.czekaj(3))
        .check(lista.czekaj(4))
        .check(lista.czekaj(5))
        .check([&](Window& w) {
            EXPECT_EQ(db::buf<PodNag>().GIDNumer, b);
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Uwagi='uwaga' AND PON_GIDNumer=" + std::to_string(a)), 1);
            EXPECT_TRUE(w.enabled("?Cli_GetPrev"));
            EXPECT_TRUE(w.isOpen());
        })
        .press("?Cli_GetNext")
        .check(lista.czekaj(6))
        .check([](Window& w) {
            EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
            EXPECT_FALSE(w.enabled("?Cli_GetNext"));
        })
        .close();
    s.closeWhenDone(false);
    int pytania = 0;
    std::vector<std::string> pozycje;   // the rows the editor said it shows
    const auto otrzymane = lista.obsluguj([&](const VTGTBufferType& listy, VTGTBufferType& edytor) {
        if (listy.code == p::Nastepny) {
            edytor.code = pytania++ < 2 ? p::PokazWiersz : p::BrakWiersza;
            edytor.position = doB;
            edytor.flags = 0;
            return true;
        }
        if (listy.code != p::BiezacyWiersz) return false;
        // The list selects the row the editor names and offers it back.
        pozycje.push_back(listy.position);
        edytor.code = p::PokazWiersz;
        edytor.position = listy.position;
        edytor.flags = listy.position == doA ? 1 : 0;
        return true;
    });
    EXPECT_EQ(otrzymane, (std::vector<Long>{p::Nastepny, p::BiezacyWiersz, p::Nastepny, p::BiezacyWiersz,
                                            p::BiezacyWiersz, p::Nastepny, p::Zamknieto}));
    EXPECT_EQ(pozycje, (std::vector<std::string>{doA, doA, doB}));
    EXPECT_EQ(odpowiedz, response::Completed);   // one save on the way
    EXPECT_FALSE(lista.rekordProcedury());
}

// A new declaration left without a save takes its row away again; when the database refuses that,
// the standard warning 18 asks: "Cancel" keeps the window open, "No" keeps the row, which then
// counts as saved (the caller hears 1).
TEST_F(PonEdycjaTest, ANewRowThatCannotBeRemovedIsTheUsersToKeepOrToStayWith) {
    db::execParams("CREATE TRIGGER HYK.pon_bez_usuwania BEFORE DELETE ON PodNag BEGIN SELECT RAISE(ABORT, 'zablokowane'); END",
                   {});
    const auto przed = ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp=7691");
    int pytania = 0;
    test::UiScript s;
    s.in("PonEdycja")
        .check([](Window&) { svc::pushWarningAnswer(ButtonCancel, 18); })
        .close()
        .check([&](Window& w) {
            EXPECT_TRUE(w.isOpen());
            for (auto& m : svc::shownMessages()) pytania += m.number == 18 ? 1 : 0;
            svc::pushWarningAnswer(ButtonNo, 18);
        })
        .close();
    EXPECT_EQ(nowa(DemoVat, 2026, 11), response::Completed);
    EXPECT_EQ(pytania, 1);
    EXPECT_TRUE(pokazano(18, "PodNag"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp=7691"), przed + 1);
}

// Started by a list on a thread of its own, the editor works in the company and local folder of its
// record while its window is open (the threads it starts and the recent objects take them from
// there), and the thread has its own again once it closed.
TEST_F(PonEdycjaTest, StartedThroughTheRegistryTheRecordsCompanyAndFolderHoldWhileTheWindowIsOpen) {
    namespace p = przekazanie;
    const Long a = dodajDeklaracje(DemoVat, 2026, 10);
    db::CLEAR<PodNag>();
    db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
    db::buf<PodNag>().GIDNumer = a;
    ASSERT_EQ(db::GET<PodNag>(), 0);
    const std::string pozycja = db::POSITION<PodNag>();
    db::CLEAR<PodNag>();

    test::ListaNaWatku lista(p::Komunikat, p::Zamknieto);
    std::string firmaPo, katalogPo;
    lista.uruchom("PonEdycja", request::View, pozycja, 3, [&] {
        PONEDYCJA();
        firmaPo = LOKALNA_FIRMA();
        katalogPo = LOKALNY_KATALOG();
    });
    ASSERT_EQ(OGLOBALTHREADS().FindRecord("PonEdycja"), VTGlobalThreadsClass::Found);
    VTGTBufferType r = GLOBALTHREADS();
    r.company = "FIRMA2";
    r.localFolder = "C:\\HYK2";
    OGLOBALTHREADS().PutRecord(r.procedure, r.thread, r);
    bool otwarte = false;
    test::UiScript s;
    s.in("PonEdycja")
        .check([&](Window&) {
            otwarte = true;
            EXPECT_EQ(db::buf<PodNag>().GIDNumer, a);
            EXPECT_EQ(LOKALNA_FIRMA(), "FIRMA2");
            EXPECT_EQ(LOKALNY_KATALOG(), "C:\\HYK2");
        })
        .close();
    s.closeWhenDone(false);
    (void)lista.obsluguj([](const VTGTBufferType&, VTGTBufferType&) { return false; });
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(firmaPo, std::to_string(Grupa_konfiguracji().Firma));
    EXPECT_EQ(katalogPo, "");
}

// The host's notification 280 ends the editor at once: no question about the unsaved new
// declaration, whose empty header does not stay behind, and the caller hears 2. On the way the
// host's registration event enters the editor in the ban list.
TEST_F(PonEdycjaTest, TheHostsNotificationEndsTheEditorWithoutAQuestion) {
    const auto przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    OBANPROCEDURESMANAGER().reset();
    bool otwarte = false;
    test::UiScript s;
    s.in("PonEdycja")
        .check([](Window& w) { w.post(0x50D); })
        .check([&](Window& w) {
            otwarte = true;
            EXPECT_EQ(OBANPROCEDURESMANAGER().added(), std::vector<Long>{8638});
            EXPECT_TRUE(NOTIFY(280, w.thread()));
            w.post(EVENT::Completed);   // a save asked after it is not done
        });
    EXPECT_EQ(nowa(DemoVat, 2026, 11), response::Cancelled);
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);
}

// The editor opens on its save button, and a change of the tab brings the focus back to it.
TEST_F(PonEdycjaTest, TheEditorOpensOnTheSaveButtonAndATabChangeReturnsThere) {
    const Long gid = dodajDeklaracje(DemoVat, 2026, 11, 1);
    Long przyOtwarciu = 0, poWpisaniu = 0, poZmianieZakladki = 0;
    Long zapisz = 0;
    test::UiScript s;
    s.in("PonEdycja")
        .check([&](Window& w) {
            zapisz = w.id("?Cli_Zapisz");
            przyOtwarciu = w.focus();
        })
        .check([&](Window& w) {
            w.select("?PON:Uwagi");   // the user moves into the remarks
            poWpisaniu = w.focus();
        })
        .select("?CurrentTab", 2)
        .check([&](Window& w) { poZmianieZakladki = w.focus(); })
        .press("?Cli_Anuluj");
    (void)otworz(gid, request::View);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_NE(zapisz, 0);
    EXPECT_EQ(przyOtwarciu, zapisz);
    EXPECT_NE(poWpisaniu, zapisz);
    EXPECT_EQ(poZmianieZakladki, zapisz);
}

// The editor prints and reports its declaration: both filters name it, the reports learn whether
// its official receipt was fetched (row 804), and the printout runs after the print processes of
// the editor's procedure.
TEST_F(PonEdycjaTest, ThePrintAndTheReportNameTheDeclarationAndItsReceipt) {
    const Long gid = dodajDeklaracje(DemoVat, 2026, 11, 1, 1);
    const std::string filtr = "filter PON_GIDNumer=" + std::to_string(gid);
    auto ostatni = [](const char* poczatek) {
        std::string w;
        for (const auto& a : ui::uiActions())
            if (a.rfind(poczatek, 0) == 0) w = a;
        return w;
    };
    std::string bezUPO, zUPO, procesy, raport, ksiegowosc;
    test::UiScript s;
    s.in("PonEdycja")
        .press("?PrintButton")
        .check([&](Window&) {
            bezUPO = ostatni("print ");
            procesy = ostatni("PROCESYDRUKOWANIE");
            dodajWartosc(gid, 804, "UPO", "0");
            db::execParams("UPDATE HYK.PodElem SET POE_Opis='<potwierdzenie/>' WHERE POE_GIDNumer=? AND POE_GIDLp=804",
                           {std::int64_t{gid}});
        })
        .press("?PrintButton")
        .check([&](Window&) {
            zUPO = ostatni("print ");
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDLp=804 AND POE_GIDNumer=" + std::to_string(gid)), 1);
        })
        .press("?SqlButton")
        .check([&](Window&) { raport = ostatni("analysis "); })
        .select("?CurrentTab", 16)
        .press("?PrintButton")
        .check([&](Window& w) {
            EXPECT_EQ(w.selectedTab("?CurrentTab"), w.id("?KsiegowoscTab"));
            ksiegowosc = ostatni("print ");
        })
        .press("?Cli_Anuluj");
    (void)otworz(gid, request::View);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_NE(bezUPO.find(filtr), std::string::npos) << bezUPO;
    EXPECT_NE(bezUPO.find("PobranoUPO=0"), std::string::npos) << bezUPO;
    EXPECT_NE(zUPO.find("PobranoUPO=1"), std::string::npos) << zUPO;
    EXPECT_EQ(procesy, "PROCESYDRUKOWANIE 8638");
    EXPECT_EQ(raport, "analysis PON_GIDNumer=" + std::to_string(gid) + " | '' | ''");
    // The printouts of the tab "Księgowość" are those of its own context.
    EXPECT_EQ(bezUPO.rfind("print context 1 ", 0), 0u) << bezUPO;
    EXPECT_EQ(ksiegowosc.rfind("print context 2 ", 0), 0u) << ksiegowosc;
}

}  // namespace
