#include "engine/vatregister/KorektaDokumentu.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/ZapisRejestru.h"
#include "engine/vatregister/okno_fixture.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/erp/editors.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"

namespace vatregister {

namespace {

using host::ui::Window;

TEST(KorektaDokumentu, CorrectionTypesAndCopies) {
    const std::pair<Short, Short> korekty[] = {{1312, 1320}, {1320, 1320}, {1520, 1528}, {1521, 1529}, {1529, 1529},
                                               {1824, 1832}, {1828, 1836}, {2033, 2041}, {2041, 2041}, {2036, 2044},
                                               {2037, 2045}, {2045, 2045}, {3376, 0},     {2035, 0},    {1489, 0}};
    for (auto [typ, korekta] : korekty) EXPECT_EQ(TypKorekty(typ), korekta) << typ;
    EXPECT_EQ(TypKorektyPowiazanego(1489, 7), 1497);
    EXPECT_EQ(TypKorektyPowiazanego(2001, 7), 2009);
    EXPECT_EQ(TypKorektyPowiazanego(2005, 7), 2013);
    EXPECT_EQ(TypKorektyPowiazanego(2034, 7), 2042);
    EXPECT_EQ(TypKorektyPowiazanego(2033, 7), 7);
    EXPECT_TRUE(CzySpinacz(2035) && CzySpinacz(1489) && !CzySpinacz(2033));

    struct Kopia {
        Long rodzaj;
        Short typ, trnTyp;
        bool wiersze, korekta, kopia;
    };
    const Kopia kopie[] = {
        {2033, 2033, 13, true, false, true},   {1521, 1521, 12, true, false, true},
        {2033, 2036, 13, true, false, true},   {2033, 2041, 13, true, false, false},  // a correction row
        {1521, 3376, 12, true, false, false},  {2033, 2033, 1, true, false, false},   // not a-vista
        {2033, 2033, 13, false, false, false}, {2033, 2033, 13, true, true, false},
        {2041, 2033, 13, true, false, false},
    };
    for (const auto& k : kopie)
        EXPECT_EQ(CzyKopiaDokumentu(k.rodzaj, k.typ, k.trnTyp, k.wiersze, k.korekta), k.kopia)
            << k.rodzaj << " " << k.typ << " " << k.trnTyp;

    TraNag n;
    n.GIDTyp = 2033, n.GIDNumer = 7, n.TrNNumer = 15, n.ZwrTyp = 2033, n.ZwrNumer = 3, n.KonTyp = 2035, n.KonNumer = 4;
    n.VatNumer = 9, n.VatZDPeDNumer = 5, n.KntTyp = 32, n.KntNumer = 11, n.TrNSeria = "AB";
    WyczyscDoKopii(n);
    EXPECT_EQ(n.GIDTyp, 2033);
    EXPECT_EQ(n.GIDNumer + n.TrNNumer + n.ZwrNumer + n.KonNumer + n.VatNumer + n.VatZDPeDNumer, 0);
    EXPECT_EQ(n.ZwrTyp + n.KonTyp, 0);
    EXPECT_EQ(n.KntNumer, 11);
    EXPECT_EQ(n.TrNSeria, "AB");
}

// The header by side and type; a correction names its source and takes its kind, series and line.
TEST(KorektaDokumentu, HeaderOfTheNewDocument) {
    TraNag zrodlo;
    zrodlo.GIDTyp = 1521, zrodlo.GIDFirma = 1, zrodlo.GIDNumer = 40, zrodlo.GIDLp = 0, zrodlo.TrNTyp = 12;
    zrodlo.TrNSeria = "ZAK", zrodlo.TrNLp = 3;
    struct Przypadek {
        const char* nazwa;
        NowyDokument d;
        bool korekta;
        Long strona;
        Short trnTyp, spiTyp, zwrTyp;
        Long zwrNumer;
        const char* seria;
    };
    const Przypadek przypadki[] = {
        {"FA on purchases", {1521, 12}, false, 1, 12, 1521, 0, 0, ""},
        {"ZDFZ keeps its kind", {1521, 34}, false, 1, 34, 1521, 0, 0, ""},
        {"FZK by hand", {1529, 12}, false, 1, 12, 1529, 1529, 0, ""},
        {"correction of a purchase", {1529, 0}, true, 1, 12, 1529, 1521, 40, "ZAK"},
        {"1497 has no second type", {1497, 0}, true, 1, 0, 0, 1521, 40, "ZAK"},
        {"FA on sales", {2033, 13}, false, 2, 13, 2033, 0, 0, ""},
        {"FW", {2036, 13}, false, 2, 13, 2036, 0, 0, ""},
        {"correction of a sale", {2041, 0}, true, 2, 12, 2041, 1521, 40, "ZAK"},
        {"2009 keeps kind and second type", {2009, 0}, true, 2, 0, 0, 1521, 40, "ZAK"},
        {"2045", {2045, 0}, true, 2, 0, 2045, 1521, 40, "ZAK"},
        {"summary correction", {2047, 0}, true, 2, 0, 0, 1521, 40, ""},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const TraNag n = NaglowekNowegoDokumentu(c.d, c.korekta, c.strona, 2026, "REJ", c.korekta ? zrodlo : TraNag{});
        EXPECT_EQ(n.GIDTyp, c.d.typ);
        EXPECT_EQ(n.GIDNumer, 0);
        EXPECT_EQ(n.VatTyp, c.strona);
        EXPECT_EQ(n.VatRok, 2026);
        EXPECT_EQ(n.VatRejestr, "REJ");
        EXPECT_EQ(n.Stan, 3);
        EXPECT_EQ(n.TrNTyp, c.trnTyp);
        EXPECT_EQ(n.SpiTyp, c.spiTyp);
        EXPECT_EQ(n.ZwrTyp, c.zwrTyp);
        EXPECT_EQ(n.ZwrNumer, c.zwrNumer);
        EXPECT_EQ(n.TrNSeria, c.seria);
    }
}

// Two purchase documents alone in a month: an a-vista invoice and its correction.
class KorektaOknaTest : public vatregister::test::OknoRejestruTest {
protected:
    void SetUp() override {
        OknoRejestruTest::SetUp();
        auto numer = [](const char* sql) { return Long(host::valueInt(host::db::scalar(sql, {}))); };
        faktura_ = numer("SELECT min(TrN_GIDNumer) FROM HYK.TraNag WHERE TrN_GIDTyp = 1521");
        korekta_ = numer("SELECT max(TrN_GIDNumer) FROM HYK.TraNag WHERE TrN_GIDTyp = 1521");
        ASSERT_NE(faktura_, korekta_);
        host::db::execParams("UPDATE HYK.TraNag SET TrN_VatRok = 2031, TrN_VatMiesiac = 9, TrN_TrNTyp = 12 "
                             "WHERE TrN_GIDNumer = ?",
                             {std::int64_t(faktura_)});
        host::db::execParams("UPDATE HYK.TraNag SET TrN_VatRok = 2031, TrN_VatMiesiac = 9, TrN_TrNTyp = 1, "
                             "TrN_GIDTyp = 1529, TrN_ZwrTyp = 1521, TrN_ZwrNumer = ? WHERE TrN_GIDNumer = ?",
                             {std::int64_t(faktura_), std::int64_t(korekta_)});
        for (const char* t : {"TraVat SET TrV_GIDTyp = 1529 WHERE TrV_GIDNumer = ?",
                              "TraSVat SET TSV_GIDTyp = 1529 WHERE TSV_GIDNumer = ?",
                              "TraPlat SET TrP_GIDTyp = 1529 WHERE TrP_GIDNumer = ?"})
            host::db::execParams(std::string("UPDATE HYK.") + t, {std::int64_t(korekta_)});
    }
    static void otworz(host::test::UiScript& s, size_t wiersze = 2) {
        s.in("ListaRejestrVAT").type("?VATRok", "2031").type("?VATMiesiac", "9").check([wiersze](Window& w) {
            ASSERT_EQ(w.list("?BrowseQueue")->rows(), wiersze);
        });
    }
    Long faktura_ = 0, korekta_ = 0;
};

struct Edycja {
    Long zadanie;
    TraNag n;
};

// The editor as the register opens it: the request and the header it was handed. A delete is
// completed and removes the document.
struct EdytorTestowy {
    std::vector<Edycja> edycje;
    host::ExportOverride<host::erp::EdycjaDokumentu> o{host::erp::EdycjaDokumentuNazwa, [this] {
        edycje.push_back({host::GLOBALREQUEST(), host::db::buf<TraNag>()});
        host::GLOBALRESPONSE() = host::response::Cancelled;
        if (host::GLOBALREQUEST() == host::request::Delete) {
            host::db::execParams("DELETE FROM HYK.TraNag WHERE TrN_GIDNumer = ?",
                                 {std::int64_t(host::db::buf<TraNag>().GIDNumer)});
            host::GLOBALRESPONSE() = host::response::Completed;
        }
    }};
};

// "Korekta" on the invoice and on its correction both prepare a correction of the invoice (the
// correction corrects what it corrects); Ctrl+Insert copies the a-vista invoice only; "Delete"
// deletes the current document in its editor, and the marked ones through the mass delete.
TEST_F(KorektaOknaTest, CorrectionCopyAndDeleteFromTheButtonsAndKeys) {
    EdytorTestowy e;
    host::test::UiScript s;
    otworz(s);
    s.press("?Korekta").key("?BrowseQueue", "Ctrl+Insert");
    s.key("?BrowseQueue", "Down").command("click ?BrowseQueue 2 right").menu("KOR").key("?BrowseQueue", "Ctrl+Insert");
    s.check([&](Window&) {
        ASSERT_EQ(e.edycje.size(), 3u);
        for (const auto& ed : e.edycje) EXPECT_EQ(ed.zadanie, host::request::Insert);
        int korekty = 0, kopie = 0;
        for (const auto& ed : e.edycje) {
            const TraNag& n = ed.n;
            EXPECT_EQ(n.GIDNumer, 0);
            if (n.GIDTyp == 1529) {
                ++korekty;
                EXPECT_EQ(n.ZwrTyp, 1521);
                EXPECT_EQ(n.ZwrNumer, faktura_);
                EXPECT_EQ(n.TrNTyp, 12);
                EXPECT_EQ(n.VatTyp, 1);
                EXPECT_EQ(n.Stan, 3);
            } else {
                ++kopie;
                EXPECT_EQ(n.GIDTyp, 1521);
                EXPECT_EQ(n.TrNTyp, 12);
                EXPECT_EQ(n.ZwrNumer, 0);
                EXPECT_EQ(n.TrNNumer, 0);
                EXPECT_NE(n.KntNumer, 0);
            }
        }
        EXPECT_EQ(korekty, 2);
        EXPECT_EQ(kopie, 1);
        e.edycje.clear();
    });
    s.press("?Delete").check([&](Window& w) {
        ASSERT_EQ(e.edycje.size(), 1u);
        EXPECT_EQ(e.edycje[0].zadanie, host::request::Delete);
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 1u);
    });
    s.key("?BrowseQueue", "Space").command("click ?BrowseQueue 1 right").menu("DEL").check([&](Window& w) {
        EXPECT_EQ(e.edycje.size(), 1u);
        EXPECT_EQ(host::erp::editorCalls(host::erp::UsuwanieDokumentowNazwa).size(), 1u);
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 0u);
    });
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.TraNag WHERE TrN_GIDNumer IN (?, ?)",
                                              {std::int64_t(faktura_), std::int64_t(korekta_)})),
              0);
}

// Ctrl+click on the new-document button copies the current a-vista invoice as Ctrl+Insert does,
// and does nothing on its correction; a plain click adds a new invoice.
TEST_F(KorektaOknaTest, CtrlClickOnTheNewDocumentButtonCopiesTheInvoice) {
    EdytorTestowy e;
    host::test::UiScript s;
    otworz(s);
    s.key("?PopupButton", "Ctrl+MouseLeft").check([&](Window&) {
        ASSERT_EQ(e.edycje.size(), 1u);
        const TraNag& n = e.edycje[0].n;
        EXPECT_EQ(e.edycje[0].zadanie, host::request::Insert);
        EXPECT_EQ(n.GIDTyp, 1521);
        EXPECT_EQ(n.GIDNumer, 0);
        EXPECT_NE(n.KntNumer, 0);  // the source's contractor: a copy, not an empty invoice
        e.edycje.clear();
    });
    s.key("?BrowseQueue", "Down").key("?PopupButton", "Ctrl+MouseLeft").check([&](Window&) {
        EXPECT_TRUE(e.edycje.empty());
    });
    s.key("?PopupButton", "MouseLeft").check([&](Window&) {
        ASSERT_EQ(e.edycje.size(), 1u);
        EXPECT_EQ(e.edycje[0].n.GIDTyp, 1521);
        EXPECT_EQ(e.edycje[0].n.KntNumer, 0);
    });
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(s.pending(), 0u);
}

// A manual correction is not corrected again (2041); an anonymised contractor stops the
// correction (2861); a collective document's correction is made to the related document the
// user picks, nothing when the pick is cancelled or the host's list offers no document.
TEST_F(KorektaOknaTest, RefusedCorrectionsAndCollectiveDocuments) {
    host::db::execParams("UPDATE HYK.TraNag SET TrN_ZwrNumer = 0, TrN_ZwrTyp = 0 WHERE TrN_GIDNumer = ?",
                         {std::int64_t(korekta_)});
    host::db::execParams("UPDATE HYK.TraNag SET TrN_GIDTyp = 1489 WHERE TrN_GIDNumer = ?", {std::int64_t(faktura_)});
    for (const char* t : {"TraVat SET TrV_GIDTyp = 1489 WHERE TrV_GIDNumer = ?",
                          "TraSVat SET TSV_GIDTyp = 1489 WHERE TSV_GIDNumer = ?"})
        host::db::execParams(std::string("UPDATE HYK.") + t, {std::int64_t(faktura_)});
    EdytorTestowy e;
    // The window's own messages (the OCR component's 2861 at opening aside).
    auto komunikaty = [](Long numer) {
        int n = 0;
        for (const auto& m : host::svc::shownMessages())
            n += m.number == numer && (numer != 2861 || m.text.find("zanonimizowany") != std::string::npos);
        return n;
    };
    host::test::UiScript s;
    otworz(s);
    // Both rows in turn: the manual correction gives 2041; the collective document gathers no
    // document, so the host's list offers none and nothing is corrected.
    s.press("?Korekta").key("?BrowseQueue", "Down").press("?Korekta").check([&](Window&) {
        EXPECT_TRUE(e.edycje.empty());
        EXPECT_EQ(komunikaty(2041), 1);
        EXPECT_EQ(komunikaty(8090), 0);
    });
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);

    Long odpowiedz = host::response::Cancelled;
    std::vector<std::string> pytania;
    host::ExportOverride<ListaZwiazanych> lista(ListaZwiazanychNazwa, [&](std::string gid, Long zadanie) {
        pytania.push_back(gid);
        EXPECT_EQ(zadanie, host::request::Select);
        host::db::buf<TraNag>().GIDNumer = 777;  // the related document picked
        return odpowiedz;
    });
    Byte anonim = 1;
    host::ExportOverride<CzyAnonim> anonimizacja(CzyAnonimNazwa, [&](Short, Long) { return anonim; });
    host::test::UiScript s2;
    otworz(s2);
    auto obaWiersze = [&] { s2.key("?BrowseQueue", "Home").press("?Korekta").key("?BrowseQueue", "Down").press("?Korekta"); };
    obaWiersze();
    s2.check([&](Window&) {
        EXPECT_TRUE(pytania.empty());
        EXPECT_EQ(komunikaty(2861), 2);
        anonim = 0;
    });
    obaWiersze();
    s2.check([&](Window&) {
        EXPECT_EQ(pytania.size(), 1u);
        EXPECT_TRUE(e.edycje.empty());
        odpowiedz = host::response::Completed;
    });
    obaWiersze();
    s2.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    ASSERT_EQ(pytania.size(), 2u);
    EXPECT_EQ(host::gidFromText(pytania[0]).Numer, faktura_);
    ASSERT_EQ(e.edycje.size(), 1u);
    EXPECT_EQ(e.edycje[0].n.GIDTyp, 1497);
    EXPECT_EQ(e.edycje[0].n.ZwrNumer, 777);
}

}  // namespace

namespace {

using host::ui::Window;

// The register file of a document of an anonymised contractor is refused (2861); otherwise it
// is written (8094).
TEST_F(KorektaOknaTest, RegisterFileOfAnAnonymisedContractorsDocumentIsRefused) {
    const auto folder = std::filesystem::temp_directory_path() / ("rejestr_anonim_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    host::Grupa_konfiguracji().FolderEksportu = folder.string();
    Byte anonim = 1;
    host::ExportOverride<CzyAnonim> anonimizacja(CzyAnonimNazwa, [&](Short, Long) { return anonim; });
    auto ile = [](Long numer, const char* tekst) {
        int n = 0;
        for (const auto& m : host::svc::shownMessages())
            n += m.number == numer && m.text.find(tekst) != std::string::npos;
        return n;
    };
    host::test::UiScript s;
    otworz(s);
    s.press("?EksportButton").check([&](Window&) {
        EXPECT_EQ(ile(2861, "zanonimizowany"), 1);
        EXPECT_EQ(ile(8094, ""), 0);
        anonim = 0;
    });
    s.press("?EksportButton");
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    EXPECT_EQ(ile(2861, "zanonimizowany"), 1);
    EXPECT_EQ(ile(8094, ""), 1);
    std::filesystem::remove_all(folder);
    host::reloadConfiguration();
}

// Ctrl+click on the export button writes the register file of the window's register for the year
// the window shows (09/2031, not today's 2026), of its month only when the configuration's
// seven-character text is there in full; a plain press still writes the current document alone.
TEST_F(KorektaOknaTest, CtrlClickExportsTheWholeRegisterOfTheYearShown) {
    const auto folder = std::filesystem::temp_directory_path() / ("rejestr_calosc_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    host::Grupa_konfiguracji().FolderEksportu = folder.string();
    // Each export after the first replaces its file: asked each time, and answered yes.
    for (int i = 0; i < 3; ++i) host::svc::pushAnswer(host::ButtonYes, 8095);
    // A third document of the window's register in another month of 2031: the year is not the month.
    ASSERT_EQ(host::db::EXECSQL("UPDATE HYK.TraNag SET TrN_VatRok = 2031, TrN_VatMiesiac = 3 WHERE TrN_GIDNumer = "
                                "(SELECT MIN(n.TrN_GIDNumer) FROM HYK.TraNag n WHERE n.TrN_VatRok = 2026 AND EXISTS "
                                "(SELECT 1 FROM HYK.TraNag o WHERE o.TrN_VatRok = 2031 AND o.TrN_VatRejestr = "
                                "n.TrN_VatRejestr AND o.TrN_VatTyp = n.TrN_VatTyp))"),
              0);
    std::vector<std::string> zapisane;
    auto ostatni = [&] {
        for (const auto& m : host::svc::shownMessages())
            if (m.number == 8094) zapisane.push_back(m.texts[1]);
        host::svc::clearShownMessages();
    };
    host::test::UiScript s;
    otworz(s);
    s.key("?EksportButton", "Ctrl+MouseLeft").check([&](Window&) {
        ostatni();
        host::Grupa_konfiguracji().TekstEksportuRejestru = "ABCDEFG";
    });
    s.key("?EksportButton", "Ctrl+MouseLeft").check([&](Window&) {
        ostatni();
        host::Grupa_konfiguracji().TekstEksportuRejestru = "ABCDEF ";
    });
    s.key("?EksportButton", "Ctrl+MouseLeft").check([&](Window& w) {
        ostatni();
        EXPECT_EQ(w.list("?BrowseQueue")->rows(), 2u);  // reloaded
    });
    s.key("?EksportButton", "Enter").check([&](Window&) { ostatni(); });
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    const std::string rejestr = host::GETCONFIGW(std::string(host::ui::ApplicationKey), NazwaOknaRejestru, "Rejestr", "");
    const auto& konfig = host::Grupa_konfiguracji();
    const Long rok = ZapiszPlikRejestru(konfig.Firma, 0, "*", 2031, 0, 0, rejestr).zapisane;
    const Long wrzesien = ZapiszPlikRejestru(konfig.Firma, 0, "*", 2031, 9, 0, rejestr).zapisane;
    EXPECT_EQ(rok, 3);
    EXPECT_EQ(wrzesien, 2);
    EXPECT_EQ(zapisane, (std::vector<std::string>{std::to_string(rok), std::to_string(wrzesien), std::to_string(rok), "1"}));
    std::filesystem::remove_all(folder);
    host::reloadConfiguration();
}

}  // namespace

}  // namespace vatregister
