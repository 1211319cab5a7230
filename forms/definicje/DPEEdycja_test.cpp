#include "forms/definicje/DPEEdycja.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "forms/definicje/DPNLista.h"
#include "forms/definicje/Definicje.h"
#include "forms/definicje/definicje_fixture.h"
#include "host/db/record.h"
#include "host/db/connection.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace {

using host::ui::Window;
using namespace definicje;
using definicje::test::akcjaOkna;
using definicje::test::DemoVat;
using definicje::test::ile;
using definicje::test::tekst;

TEST(RegulyTypu, EachTypeSwitchesItsControlsAndClearsWhatItCannotHold) {
    struct Przypadek {
        Byte typ;
        bool numer, id, strona, definicja, precyzja, kolumny, kolumnyAktywne, pusteGdy0, platnosc, wyrazenie;
    } przypadki[] = {
        // typ                numer  id     strona definicja precyzja kolumny aktywne pusteGdy0 platnosc wyrazenie
        {TypSeparator,        false, false, true,  true,     false,   false,  false,  false,    false,   false},
        {TypTekst,            true,  true,  true,  true,     false,   false,  false,  false,    false,   true},
        {TypLiczba,           true,  true,  true,  true,     true,    false,  false,  true,     true,    true},
        {TypLiczbaCalk,       true,  true,  true,  true,     false,   false,  false,  true,     true,    true},
        {TypProcent,          true,  true,  true,  true,     false,   false,  false,  true,     false,   true},
        {TypData,             true,  true,  true,  true,     false,   false,  false,  true,     false,   true},
        {TypZmienna,          false, true,  false, true,     false,   false,  false,  false,    false,   true},
        {TypZmiennaWielowart, false, true,  false, true,     false,   true,   false,  false,    false,   false},
        {TypLista,            true,  true,  true,  true,     true,    true,   true,   false,    false,   false},
        {TypListaDrop,        true,  true,  true,  true,     false,   true,   true,   false,    false,   false},
        {TypZakladka,         true,  true,  true,  false,    false,   false,  false,  false,    false,   true},
        {TypZakladkaPozioma,  true,  true,  true,  true,     false,   false,  false,  false,    false,   false},
        {TypXMLTag,           false, false, false, false,    false,   false,  false,  false,    false,   true},
        {TypXMLGrupa,         false, false, false, false,    false,   false,  false,  false,    false,   true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(TekstTypu(p.typ));
        DefPodElem e;
        e.Typ = p.typ, e.ID = 7, e.Numer = 7, e.Precyzja = 3, e.PusteGdy0 = 1, e.Definiowalne = 1, e.Bezwzgledne = 1;
        const auto s = RegulyTypu(e, 1);
        EXPECT_EQ(s.numer, p.numer);
        EXPECT_EQ(s.id, p.id);
        EXPECT_EQ(s.strona, p.strona);
        EXPECT_EQ(s.definicja, p.definicja);
        EXPECT_EQ(s.precyzja, p.precyzja);
        EXPECT_EQ(s.kolumny, p.kolumny);
        EXPECT_EQ(s.kolumnyAktywne, p.kolumnyAktywne);
        EXPECT_EQ(s.pusteGdy0, p.pusteGdy0);
        EXPECT_EQ(s.platnosc, p.platnosc);
        EXPECT_EQ(s.wyrazenie, p.wyrazenie);
        EXPECT_EQ(e.Numer, p.numer ? 7 : 0);
        EXPECT_EQ(e.ID, p.id ? 7 : 0);
        // Separators, variables and XML nodes lose their precision; other types only hide it.
        EXPECT_EQ(e.Precyzja, !p.numer ? 0 : 3);
        if (!p.pusteGdy0 && p.numer) {
            EXPECT_EQ(e.PusteGdy0, 0);
        }
    }
    // Payments only where the definition generates them; a variable or XML node is never required.
    DefPodElem e;
    e.Typ = TypLiczba;
    EXPECT_FALSE(RegulyTypu(e, 0).platnosc);
    e.Typ = TypZmienna;
    e.Wymagane = "p1>0";
    RegulyTypu(e, 1);
    EXPECT_EQ(e.Wymagane, "0");
    EXPECT_EQ(e.Definiowalne, 0);
}

TEST(RegulyTypu, NumberBoxes) {
    EXPECT_EQ(ZlozNumer(2, 5, 3, 7, 0), 5003007);
    EXPECT_EQ(ZlozNumer(0, 12, 3, 7, 9), 12);
    EXPECT_EQ(ZlozNumer(3, 1, 2, 3, 4), 1002003004);
    Long a = 0;
    Byte b = 0, c = 0, d = 0;
    RozlozNumer(2, 5003007, a, b, c, d);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(d, 0);
}

class DPEEdycjaTest : public definicje::test::OknaTest {
protected:
    void SetUp() override {
        OknaTest::SetUp();
        naglowek(DemoVat);
    }
    static void naglowek(Long dpn) {
        host::db::CLEAR<DefPodNag>();
        host::db::buf<DefPodNag>().ID = dpn;
        host::db::GET<DefPodNag>();
    }
    static Long pole(Long zadanie, Long lp) {
        host::db::CLEAR<DefPodElem>();
        host::db::buf<DefPodElem>().DPNID = host::db::buf<DefPodNag>().ID;
        if (lp) {
            host::db::buf<DefPodElem>().Lp = lp;
            host::db::GET<DefPodElem>();
        }
        host::GLOBALREQUEST() = zadanie;
        DPEEdycja();
        return host::GLOBALRESPONSE();
    }
    // The buffers on list field `dpeLp` of DEMO-VAT and on its column `id` (0: none), as the
    // columns tab leaves them.
    static void naKolumnie(Long dpeLp, Long id) {
        host::db::CLEAR<DefPodElem>();
        host::db::buf<DefPodElem>().DPNID = DemoVat;
        host::db::buf<DefPodElem>().Lp = dpeLp;
        host::db::GET<DefPodElem>();
        host::db::CLEAR<DefPodElemKolumny>();
        if (id) {
            auto& k = host::db::buf<DefPodElemKolumny>();
            k.DPNId = DemoVat, k.DPELp = dpeLp, k.Id = Short(id);
            host::db::GET<DefPodElemKolumny>();
        }
    }
    static Long kolumna(Long zadanie, Long dpeLp, Long id) {
        naKolumnie(dpeLp, id);
        host::GLOBALREQUEST() = zadanie;
        DPKEdycja();
        return host::GLOBALRESPONSE();
    }
};

TEST_F(DPEEdycjaTest, ANewFieldOfAnEmptyDefinitionIsOneAndACancelRemovesIt) {
    host::db::EXECSQL("INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja) VALUES (40, 'PUSTA', 1)");
    naglowek(40);
    host::test::UiScript s;
    s.in("DPEEdycja").check([](Window& w) {
        const auto& e = host::db::buf<DefPodElem>();
        EXPECT_EQ(e.ID, 1);
        EXPECT_EQ(e.Numer, 1);
        EXPECT_EQ(e.Typ, TypTekst);
        EXPECT_EQ(w.text("?sTyp"), "Tekst");
        EXPECT_TRUE(w.hidden("?lPoleNumer2"));
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 40"), 1);
    });
    s.close();
    EXPECT_EQ(pole(host::request::Insert, 0), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 40"), 0);
}

TEST_F(DPEEdycjaTest, TypeStyleAndNumberControlsWriteTheRecord) {
    host::db::EXECSQL("UPDATE HYK.DefPodNag SET DPN_NrPozIloscPodpoziomow = 2 WHERE DPN_ID = 1");
    naglowek(DemoVat);
    host::test::UiScript s;
    s.in("DPEEdycja").select("?sTyp", 1).check([](Window& w) {
        EXPECT_EQ(host::db::buf<DefPodElem>().ID, 0);
        EXPECT_EQ(host::db::buf<DefPodElem>().Numer, 0);
        EXPECT_TRUE(w.hidden("?lPoleNumer1"));
        // A separator has no limits: the entries go grey with their prompts.
        for (auto c : {"?DPE:Ograniczenie", "?DPE:Ograniczenie:Prompt", "?DPE:OgraniczenieDolne:Prompt"})
            EXPECT_FALSE(w.enabled(c)) << c;
    });
    s.select("?sTyp", 2).check([](Window& w) {
        EXPECT_EQ(host::db::buf<DefPodElem>().ID, 0);  // stays 0: the designer types it again
        EXPECT_TRUE(w.enabled("?DPE:Ograniczenie:Prompt"));
    });
    s.select("?sTyp", 4).check([](Window&) { host::db::buf<DefPodElem>().Precyzja = 5; });
    s.select("?sTyp", 4).check([](Window& w) {
        EXPECT_EQ(host::db::buf<DefPodElem>().Precyzja, 2);
        EXPECT_FALSE(w.hidden("?lPoleNumer3"));
        EXPECT_TRUE(w.hidden("?lPoleNumer4"));
    });
    s.type("?DPE:ID", "11").type("?lPoleNumer1", "5").type("?lPoleNumer2", "3").type("?lPoleNumer3", "7");
    s.press("?bBold").check([](Window&) { EXPECT_EQ(host::db::buf<DefPodElem>().OpisStyl, 700); });
    s.press("?bItalic").press("?bUnderline").check([](Window&) {
        EXPECT_EQ(host::db::buf<DefPodElem>().OpisStyl, 12988);
        EXPECT_EQ(host::db::buf<DefPodElem>().Numer, 5003007);
    });
    s.select("?CurrentTab", 2).select("?sTypOgraniczenia", 3).press("?Cli_Zapisz");
    EXPECT_EQ(pole(host::request::Insert, 0), host::response::Completed);
    EXPECT_EQ(ile("SELECT DPE_Numer FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_ID = 11"), 5003007);
    EXPECT_EQ(ile("SELECT DPE_TypOgraniczenia FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_ID = 11"), 2);
}

// A right click on a condition or a limit offers the expression popup; the expression itself is
// completed through its button only (a right click there offers nothing).
TEST_F(DPEEdycjaTest, ARightClickOffersThePopupOnTheConditionsNotOnTheExpression) {
    host::test::UiScript s;
    s.in("DPEEdycja").select("?CurrentTab", 2).key("?DPE:Wyrazenie", "MouseRight").key("?DPE:Nieaktywne", "MouseRight");
    s.menu("");
    s.key("?DPE:OgraniczenieDolne", "MouseRight").menu("").close();
    EXPECT_EQ(pole(host::request::Change, 3), host::response::Cancelled);
    EXPECT_EQ(s.pending(), 0u);
}

// The field editor opens on the tab it was left on (a new field on "Ogólne", a tab the type does
// not offer gives way to "Ogólne") with the user in that tab's first field; the column editor
// starts in the column's name.
TEST_F(DPEEdycjaTest, TheEditorsOpenOnTheirLastTabInItsFirstField) {
    // Each opening: the request, the field's Lp, the tab and first field it opens with, the tab
    // the user leaves it on.
    const struct {
        Long zadanie, lp, zakladka;
        const char* pierwsze;
        Long zostawiona;
    } kroki[] = {
        {host::request::Change, 3, 1, "?sTyp", 2},
        {host::request::Change, 3, 2, "?WyrazenieCheck", 2},  // the tab it was left on
        {host::request::Insert, 0, 1, "?sTyp", 2},            // a new field starts on "Ogólne"
        {host::request::Change, 9, 2, "?WyrazenieCheck", 3},  // the list, left on its columns
        {host::request::Change, 3, 1, "?sTyp", 1},            // a number field has no "Kolumny"
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.lp);
        host::test::UiScript z;
        z.in("DPEEdycja").check([&](Window& w) {
            EXPECT_EQ(w.selection("?CurrentTab"), k.zakladka);
            EXPECT_EQ(w.focus(), w.id(k.pierwsze));
        });
        if (k.zostawiona != k.zakladka) z.select("?CurrentTab", k.zostawiona);
        z.close();
        EXPECT_EQ(pole(k.zadanie, k.lp), host::response::Cancelled);
    }
    host::test::UiScript c;
    c.in("DPKEdycja").check([](Window& w) { EXPECT_EQ(w.focus(), w.id("?DPK:NazwaPola")); }).close();
    EXPECT_EQ(kolumna(host::request::Change, 9, 1), host::response::Cancelled);
}

TEST_F(DPEEdycjaTest, ACopiedSeparatorBecomesTextAndAPinnedInsertNumbersEveryField) {
    const Long przed = ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 1");
    host::db::CLEAR<DefPodElem>();
    host::test::UiScript s;
    s.in("DPEEdycja").check([](Window&) { EXPECT_EQ(host::db::buf<DefPodElem>().Typ, TypTekst); });
    s.press("?Pinezka").type("?DPE:Nazwa", "Pierwsze").press("?Cli_Zapisz").check([](Window&) {
        EXPECT_EQ(host::db::buf<DefPodElem>().ID, 12);
    });
    s.close();
    // The caller's buffer holds a separator to copy.
    host::db::buf<DefPodElem>().DPNID = DemoVat;
    host::db::buf<DefPodElem>().Typ = TypSeparator;
    host::GLOBALREQUEST() = host::request::Insert;
    DPEEdycja();
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 1"), przed + 1);
    EXPECT_EQ(tekst("SELECT DPE_Nazwa FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_ID = 11"), "Pierwsze");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_ID = 12"), 0);
}

TEST_F(DPEEdycjaTest, AnUnchangedSaveWritesNothingAndADuplicateIdIsRefused) {
    host::test::UiScript s;
    s.in("DPEEdycja").press("?Cli_Zapisz");
    EXPECT_EQ(pole(host::request::Change, 3), host::response::Cancelled);
    host::test::UiScript d;
    d.in("DPEEdycja").type("?DPE:ID", "4").press("?Cli_Zapisz").check([](Window&) {
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 2861);
        EXPECT_NE(host::svc::lastShownMessage()->text.find("ID pola 4"), std::string::npos);
    });
    d.type("?DPE:ID", "751").press("?Cli_Zapisz").close();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(pole(host::request::Change, 3), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT DPE_ID FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_Lp = 3"), 3);
}

TEST_F(DPEEdycjaTest, TheDatabaseBacksTheIdCheckAndTheEditorSpeaksFirst) {
    // The editor refuses the repeated id with its own message before the database sees it.
    host::svc::clearShownMessages();
    host::test::UiScript d;
    d.in("DPEEdycja").type("?DPE:ID", "4").press("?Cli_Zapisz").close();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(pole(host::request::Change, 3), host::response::Cancelled);
    ASSERT_FALSE(host::svc::shownMessages().empty());
    EXPECT_EQ(host::svc::shownMessages().front().number, 2861);
    EXPECT_NE(host::svc::shownMessages().front().text.find("ID pola 4"), std::string::npos);
    for (const auto& m : host::svc::shownMessages()) EXPECT_EQ(m.text.find("UNIQUE"), std::string::npos) << m.text;
    // A write that bypasses the editor is refused by the index; id 0 (no value) may repeat, and
    // another definition may use the id.
    struct Case {
        Long dpn, id, lp;
        bool przyjety;
    };
    const Case cases[] = {{DemoVat, 4, 900, false}, {DemoVat, 0, 901, true}, {DemoVat, 0, 902, true}, {2, 4, 903, true}};
    for (const auto& c : cases)
        EXPECT_EQ(host::db::EXECSQL("INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp) VALUES (" + std::to_string(c.dpn) +
                                    ", " + std::to_string(c.id) + ", " + std::to_string(c.lp) + ")") == 0,
                  c.przyjety)
            << c.dpn << "/" << c.id;
}

TEST_F(DPEEdycjaTest, AParentListIsNotDeletedAndADeleteTakesTheColumns) {
    host::db::EXECSQL("INSERT INTO HYK.DefPodElemKolumny (DPK_DPNId, DPK_DPELp, DPK_Id, DPK_ParentDPELp, "
                      "DPK_ParentDPKId) VALUES (1, 2, 1, 9, 2)");
    EXPECT_EQ(pole(host::request::Delete, 9), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_Lp = 9"), 1);
    host::db::EXECSQL("DELETE FROM HYK.DefPodElemKolumny WHERE DPK_DPELp = 2");
    host::svc::pushAnswer(host::ButtonYes, 31023);
    EXPECT_EQ(pole(host::request::Delete, 9), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9"), 0);
}

TEST_F(DPEEdycjaTest, AlignmentToADeletedFieldKeepsTheBoxWithNoRow) {
    host::db::EXECSQL("UPDATE HYK.DefPodElem SET DPE_WspXPoleNumer = 99 WHERE DPE_DPNID = 1 AND DPE_Lp = 3");
    host::test::UiScript s;
    s.in("DPEEdycja").check([](Window& w) {
        EXPECT_EQ(w.value("?bDopasujX"), host::Value{std::int64_t{1}});
        EXPECT_EQ(w.selection("?WspXPoleNumer"), 0);
        EXPECT_TRUE(w.hidden("?DPE:WspX"));
    });
    s.press("?bDopasujX").check([](Window& w) {
        EXPECT_EQ(host::db::buf<DefPodElem>().WspXPoleNumer, 0);
        EXPECT_FALSE(w.hidden("?DPE:WspX"));
    });
    s.close();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    pole(host::request::Change, 3);
}

// The ribbon's print and mail drop-downs take the field being edited; its print processes run first.
TEST_F(DPEEdycjaTest, PrintAndMailFromTheRibbonTakeTheFieldBeingEdited) {
    const Long id = ile("SELECT DPE_ID FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_Lp = 3");
    host::G_DONTUSERIBBON = 0;
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in("DPEEdycja").check([](Window& w) { EXPECT_TRUE(w.hidden("?TOOLBAR1")); });
    definicje::test::drukujIWyslijZWstegi(s);
    EXPECT_EQ(pole(host::request::Change, 3), host::response::Cancelled);
    const std::string filtr = "filter DPE_DPNID=1 AND DPE_ID=" + std::to_string(id);
    EXPECT_EQ(akcjaOkna("print "), "print context 1 " + filtr);
    EXPECT_EQ(akcjaOkna("mail "), "mail context 1 " + filtr);
    EXPECT_FALSE(akcjaOkna("PROCESYDRUKOWANIE " + std::to_string(ProceduraPola)).empty());
}

TEST_F(DPEEdycjaTest, ViewOpensLockedAndTheColumnsTabShowsForLists) {
    host::test::UiScript s;
    s.in("DPEEdycja").check([](Window& w) {
        EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
        EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
        EXPECT_FALSE(w.hidden("?Tab3"));
        EXPECT_EQ(host::test::shownRows(w, "?ListKolumny", 2).size(), 5u);
        EXPECT_TRUE(w.enabled("?ChangeKol"));
        // The parent list's two columns under their group's header.
        const std::string f = w.format("?ListKolumny");
        const auto grupa = f.find("["), naglowek = f.find("~Lista nadrzędna~");
        ASSERT_NE(grupa, std::string::npos) << f;
        ASSERT_NE(naglowek, std::string::npos) << f;
        EXPECT_LT(f.find("~Sortowanie~"), grupa);
        EXPECT_LT(grupa, f.find("~Id listy~"));
        EXPECT_LT(f.find("~Id pola~"), naglowek);
    });
    s.close();
    EXPECT_EQ(pole(0, 9), host::response::Cancelled);
}

TEST_F(DPEEdycjaTest, ANewColumnIsNumberedAfterTheLastWithItsDefaults) {
    host::test::UiScript s;
    s.in("DPKEdycja").check([](Window& w) {
        const auto& k = host::db::buf<DefPodElemKolumny>();
        EXPECT_EQ(k.NrKolumny, 6);
        EXPECT_EQ(k.Id, 6);
        EXPECT_EQ(k.NazwaPola, "Pole6");
        EXPECT_EQ(k.NazwaNaglowka, "Pole 6");
        EXPECT_EQ(k.Picture, "@s20");
        EXPECT_EQ(k.Typ, 1);
        EXPECT_EQ(w.text("?sTyp"), "Tekst");
    });
    s.select("?sTyp", 2).check([](Window&) { EXPECT_EQ(host::db::buf<DefPodElemKolumny>().Picture, "@N-18.2"); });
    s.select("?sTyp", 4).check([](Window&) { EXPECT_EQ(host::db::buf<DefPodElemKolumny>().Picture, "@N-18.2"); });
    s.select("?sTyp", 5).check([](Window&) { EXPECT_EQ(host::db::buf<DefPodElemKolumny>().Picture, "@d17"); });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(kolumna(host::request::Insert, 9, 0), host::response::Completed);
    EXPECT_EQ(ile("SELECT DPK_Typ FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9 AND DPK_Id = 6"), 8);
}

// The column editor's tool-tips, control by control as the window gives them.
TEST_F(DPEEdycjaTest, TheColumnEditorsToolTips) {
    host::test::UiScript s;
    s.in("DPKEdycja").check([](Window& w) {
        const std::pair<const char*, const char*> podpowiedzi[] = {
            {"?DPK:NazwaPola", "description"},
            {"?DPK:NazwaNaglowka", "Nazwa nagłówka kolumny"},
            {"?DPK:NrKolumny", "Numer kolumny/kolejność kolumn"},
            {"?DPK:Picture", "Format tekstu"},
            {"?DPK:PrezentujWartoscWyr", "Wyrażenie w języku wyrażeń systemu, które daje prezentowane wartości "
                                         "(dla list wypełnianych przez procedury)"},
            {"?DPK:Ukryta", "Kolumna zwracana i zapisywana, ale nie będzie prezentowana na liście."},
            {"?DPK:PominKolumne", "Kolumna jest zwracana przez zapytanie/procedurę, ale wartości z niej mają być pomijane"},
            {"?DPK:KluczGlowny", "0 - pole nie należy do klucza głównego, 1-4 - pole należy do klucza głównego numer "
                                 "określa kolejność w kluczu."},
            {"?DPK:PusteGdy0", "puste gdy zero"},
            {"?DPK:XMLLp", "Kolejność elementów"},
            {"?DPK:Sortowanie", "Numer kolumny przy sortowaniu"},
        };
        for (auto [kontrolka, tekst] : podpowiedzi) EXPECT_EQ(w.tip(kontrolka), tekst) << kontrolka;
        for (auto [kontrolka, tekst] : {std::pair{"?DPK:XMLTagNazwa:Prompt", "Tag Nazwa:"},
                                        {"?DPK:XMLTagAtrybuty:Prompt", "Tag Atrybuty:"}, {"?DPK:XMLLp:Prompt", "XML Lp:"}})
            EXPECT_EQ(w.find(kontrolka) ? w.find(kontrolka)->text : "", tekst) << kontrolka;
    });
    s.close();
    EXPECT_EQ(kolumna(host::request::View, 9, 1), host::response::Cancelled);
}

// The field editor's prompts and tool-tips, as the window gives them.
TEST_F(DPEEdycjaTest, TheFieldEditorsPromptsAndToolTips) {
    naglowek(DemoVat);
    host::test::UiScript s;
    s.in("DPEEdycja").check([](Window& w) {
        const std::pair<const char*, const char*> podpisy[] = {
            {"?DPE:WspX:Prompt", "Wsp X:"},          {"?DPE:WspY:Prompt", "Wsp Y:"},
            {"?DPE:Szerokosc:Prompt", "Szerokość:"}, {"?DPE:Wysokosc:Prompt", "Wysokość:"},
            {"?DPE:OpisWspX:Prompt", "Wsp X:"},      {"?DPE:OpisKolor:Prompt", "Kolor:"},
            {"?DPE:OpisNrPodpoziomu:Prompt", "Podpoziom jako numer do opisu"},
            {"?DPE:OpisRozmiar:Prompt", "Rozmiar:"}, {"?DPE:XMLTagNazwa:Prompt", "Tag Nazwa:"},
            {"?DPE:XMLTagAtrybuty:Prompt", "Tag Atrybuty:"}, {"?DPE:XMLRekordTagNazwa:Prompt", "Rekord Tag Nazwa:"},
            {"?DPE:XMLRekordTagAtrybuty:Prompt", "Rekord Tag Atrybuty:"},
            {"?DPE:XMLParTagNazwa:Prompt", "XML Par Tag Nazwa:"}, {"?DPE:XMLLp:Prompt", "XML Lp:"},
            {"?DPE:Czcionka:Prompt", "Nie dodawaj tego i podległych gdy:"},
        };
        for (auto [kontrolka, tekst] : podpisy) EXPECT_EQ(w.find(kontrolka) ? w.find(kontrolka)->text : "", tekst) << kontrolka;
        const std::pair<const char*, const char*> podpowiedzi[] = {
            {"?DPE:Bezwzgledne", "Czy współrzędne traktować jako bezwzględne"},
            {"?DPE:Agreguj", "Na potrzeby kontrolki listy: 0 - lista szczegółowa, 1 - lista agregująca (działa na "
                             "zapisanych danych); Dla kontrolek innych niż lista, parametr ignorowany"},
            {"?DPE:OpisRozmiar", "Rozmiar czcionki nazwy. 0 - rozmiar domyślny"},
            {"?DPE:XMLRekordTagNazwa", "Tag rekordu dla kontrolki typu lista"},
            {"?DPE:XMLParTagNazwa", "Tag nadrzędny"},
            {"?DPE:XMLLp", "kolejność elementów w danej gałęzi"},
            {"?DPE:Wymagane", "Czy pole musi być wypełnione - wyrażenie definiujące warunek wymagalności"},
            {"?DPE:Definiowalne", "Czy wyrażenie definiowalne przez użytkownika"},
            {"?DPE:PusteGdy0", "Wyczyść pole gdy zero"},
            {"?DPE:Oblicz", "Kiedy obliczać wyrażenie"},
        };
        for (auto [kontrolka, tekst] : podpowiedzi) EXPECT_EQ(w.tip(kontrolka), tekst) << kontrolka;
    });
    s.close();
    EXPECT_EQ(pole(host::request::View, 9), host::response::Cancelled);
}

TEST_F(DPEEdycjaTest, TheProgramsReadOnlyModeShowsAChangeAndWarnsBeforeAnInsert) {
    host::Grupa_konfiguracji().TrybTylkoDoOdczytu = 1;
    host::test::UiScript s;
    s.in("DPKEdycja").check([](Window& w) { EXPECT_FALSE(w.enabled("?Cli_Zapisz")); }).close();
    EXPECT_EQ(kolumna(host::request::Change, 9, 3), host::response::Cancelled);
    host::test::UiScript n;
    n.in("DPKEdycja").check([](Window&) {
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 115);
    });
    n.close();
    EXPECT_EQ(kolumna(host::request::Insert, 9, 0), host::response::Cancelled);
    host::Grupa_konfiguracji().TrybTylkoDoOdczytu = 0;
}

TEST_F(DPEEdycjaTest, ACopiedColumnLosesKeyLinkAndHiding) {
    host::db::EXECSQL("UPDATE HYK.DefPodElemKolumny SET DPK_KluczGlowny = 1, DPK_Ukryta = 1, DPK_ParentDPELp = 5 "
                      "WHERE DPK_DPNId = 1 AND DPK_DPELp = 9 AND DPK_Id = 4");
    naKolumnie(9, 4);
    host::test::UiScript s;
    s.in("DPKEdycja").check([](Window&) {
        const auto& k = host::db::buf<DefPodElemKolumny>();
        EXPECT_EQ(k.NazwaPola, "Netto");
        EXPECT_EQ(k.Typ, 2);
        EXPECT_EQ(k.Picture, "@s20");
        EXPECT_EQ(k.KluczGlowny, 0);
        EXPECT_EQ(k.Ukryta, 0);
        EXPECT_EQ(k.ParentDPELp, 0);
    });
    s.close();
    host::GLOBALREQUEST() = host::request::Insert;
    DPKEdycja();
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9"), 5);
}

TEST_F(DPEEdycjaTest, SkippingAColumnClearsItsLinkAndAParentColumnIsNotDeleted) {
    host::db::EXECSQL("INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_Lp, DPE_ID, DPE_Typ, DPE_Nazwa) VALUES (1, 20, 20, 11, "
                      "'Podrzędna')");
    host::db::EXECSQL("INSERT INTO HYK.DefPodElemKolumny (DPK_DPNId, DPK_DPELp, DPK_Id, DPK_NazwaPola, DPK_ParentDPELp, "
                      "DPK_ParentDPKId, DPK_KluczGlowny) VALUES (1, 20, 1, 'Rodzic', 9, 2, 1)");
    host::test::UiScript s;
    s.in("DPKEdycja").check([](Window& w) {
        EXPECT_EQ(w.from("?ParentLista").size(), 2u);  // "<Brak>" and field 9, never the edited one
        EXPECT_EQ(w.selection("?ParentLista"), 2);
        EXPECT_EQ(w.selection("?ParentKolumna"), 2);
    });
    s.press("?DPK:PominKolumne").check([](Window& w) {
        const auto& k = host::db::buf<DefPodElemKolumny>();
        EXPECT_EQ(k.Ukryta, 1);
        EXPECT_EQ(k.KluczGlowny, 0);
        EXPECT_EQ(k.ParentDPELp, 0);
        EXPECT_FALSE(w.enabled("?ParentLista"));
        EXPECT_FALSE(w.enabled("?ParentKolumna"));
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(kolumna(host::request::Change, 20, 1), host::response::Completed);
    EXPECT_EQ(ile("SELECT DPK_ParentDPELp FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 20"), 0);
    // A column that another list names as its parent column is refused without the question.
    host::db::EXECSQL("UPDATE HYK.DefPodElemKolumny SET DPK_ParentDPELp = 9, DPK_ParentDPKId = 2 WHERE DPK_DPELp = 20");
    EXPECT_EQ(kolumna(host::request::Delete, 9, 2), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9 AND DPK_Id = 2"), 1);
    host::svc::pushAnswer(host::ButtonYes, 31023);
    EXPECT_EQ(kolumna(host::request::Delete, 9, 3), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9 AND DPK_Id = 3"), 0);
}

// The save and cancel hooks the editors called, in order, each with its action.
std::vector<std::string> hakiZapisuIAnulowania() {
    std::vector<std::string> v;
    for (const auto& c : host::svc::callbackCalls())
        if (c.name.find("SAVE") != std::string::npos || c.name.find("CANCEL") != std::string::npos)
            v.push_back(c.name + "(" + std::to_string(c.action) + ")");
    return v;
}

// The database refuses every removal of a column while `tak` holds.
void odmowaUsunieciaKolumny(bool tak) {
    host::db::execRaw(tak ? "CREATE TRIGGER HYK.odmowa_usuniecia BEFORE DELETE ON DefPodElemKolumny "
                            "BEGIN SELECT RAISE(ABORT, 'odmowa'); END"
                          : "DROP TRIGGER HYK.odmowa_usuniecia");
}

// A column delete that does not happen is told to the after-cancel hook: the question answered
// "Nie", and a delete the database refuses; a done delete is not. The field editor's delete tells
// that hook nothing.
TEST_F(DPEEdycjaTest, AColumnDeleteThatDoesNotHappenIsToldToTheAfterCancelHook) {
    struct Przypadek {
        const char* nazwa;
        Short odpowiedz;
        bool odmowaBazy;
        Long wynik;
        Long zostaje;
        std::vector<std::string> haki;
    } przypadki[] = {
        {"nie", host::ButtonNo, false, host::response::Cancelled, 1, {"CALLBACKAFTERCANCEL(3)"}},
        {"odmowa bazy", host::ButtonYes, true, host::response::Cancelled, 1,
         {"CALLBACKBEFORESAVE(3)", "CALLBACKAFTERSAVE(3)", "CALLBACKAFTERCANCEL(3)"}},
        {"usunieta", host::ButtonYes, false, host::response::Completed, 0, {"CALLBACKBEFORESAVE(3)", "CALLBACKAFTERSAVE(3)"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        if (p.odmowaBazy) odmowaUsunieciaKolumny(true);
        host::svc::clearCallbackCalls();
        host::svc::pushAnswer(p.odpowiedz, 31023);
        EXPECT_EQ(kolumna(host::request::Delete, 9, 3), p.wynik);
        EXPECT_EQ(hakiZapisuIAnulowania(), p.haki);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9 AND DPK_Id = 3"),
                  p.zostaje);
        if (p.odmowaBazy) odmowaUsunieciaKolumny(false);
    }
    host::svc::clearCallbackCalls();
    host::svc::pushAnswer(host::ButtonNo, 31023);
    EXPECT_EQ(pole(host::request::Delete, 9), host::response::Cancelled);
    EXPECT_TRUE(hakiZapisuIAnulowania().empty());
}

// A new column asks the init hook before it is numbered: a numbering that cannot be read (the
// table gone from under the editor, as the hook leaves it) keeps the copied column's number,
// not 1; the id cannot be read either, so the editor closes and nothing is added.
TEST_F(DPEEdycjaTest, ANumberingThatCannotBeReadKeepsTheCopiedColumnsNumber) {
    host::db::EXECSQL("UPDATE HYK.DefPodElemKolumny SET DPK_NrKolumny = 7 WHERE DPK_DPNId = 1 AND DPK_DPELp = 9 AND DPK_Id = 4");
    naKolumnie(9, 4);
    host::svc::CallbackHooks h = host::svc::callbackHooks();
    h.beforeInit = [](Long, const Gid&, Long, const void*) -> Long {
        host::db::execRaw("ALTER TABLE HYK.DefPodElemKolumny RENAME TO DefPodElemKolumny_x");
        return 1;
    };
    {
        host::svc::ScopedCallbackHooks zakres(h);
        host::GLOBALREQUEST() = host::request::Insert;
        DPKEdycja();
    }
    host::db::execRaw("ALTER TABLE HYK.DefPodElemKolumny_x RENAME TO DefPodElemKolumny");
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_EQ(host::db::buf<DefPodElemKolumny>().NrKolumny, 7);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9"), 5);
}

// What the extensions hear of a removal is the removal's own answer. The column editor removes a
// column (a delete, or the provisional row of a cancelled new one) through referential integrity:
// 0 when it went, else the error code; the field editor's relation manager answers 1 when done.
TEST_F(DPEEdycjaTest, TheHooksHearTheRemovalsOwnAnswer) {
    const Long odmowa = -1;  // any error code: not 0, which says the row went
    struct Przypadek {
        const char* nazwa;
        std::function<void()> krok;
        bool odmowaBazy;
        const char* hak;
        Long akcja, wynik;
    } przypadki[] = {
        {"kolumna usunieta", [] { host::svc::pushAnswer(host::ButtonYes, 31023); (void)kolumna(host::request::Delete, 9, 3); },
         false, "CALLBACKAFTERSAVE", 3, 0},
        {"kolumna nieusunieta", [] { host::svc::pushAnswer(host::ButtonYes, 31023); (void)kolumna(host::request::Delete, 9, 4); },
         true, "CALLBACKAFTERSAVE", 3, odmowa},
        {"nowa kolumna anulowana",
         [] {
             host::test::UiScript s;
             s.in("DPKEdycja").press("?Cli_Anuluj");
             (void)kolumna(host::request::Insert, 9, 0);
         },
         false, "CALLBACKAFTERCANCEL", 1, 0},
        {"nowa kolumna zostaje",
         [] {
             host::test::UiScript s;
             s.in("DPKEdycja").press("?Cli_Anuluj");
             host::svc::pushWarningAnswer(host::ButtonNo, 18);
             (void)kolumna(host::request::Insert, 9, 0);
         },
         true, "CALLBACKAFTERCANCEL", 1, odmowa},
        {"pole usuniete", [] { host::svc::pushAnswer(host::ButtonYes, 31023); (void)pole(host::request::Delete, 9); }, false,
         "CALLBACKAFTERSAVE", 3, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        if (p.odmowaBazy) odmowaUsunieciaKolumny(true);
        host::svc::clearCallbackCalls();
        p.krok();
        if (p.odmowaBazy) odmowaUsunieciaKolumny(false);
        const auto* k = host::svc::findCallbackCall(p.hak, p.akcja);
        ASSERT_NE(k, nullptr);
        if (p.wynik == odmowa) EXPECT_NE(k->result, 0);
        else EXPECT_EQ(k->result, p.wynik);
    }
}

// An editor opened for view on a row another user deleted does not open (the row cannot be
// watched): the definition, the field and the column editor alike, and no event of a shown
// window reaches the extensions.
TEST_F(DPEEdycjaTest, AViewOfARowThatIsGoneDoesNotOpen) {
    struct Przypadek {
        const char* nazwa;
        std::function<void()> naWierszu;
        const char* usun;
        void (*edytor)();
    } przypadki[] = {
        {"pole", [] { naKolumnie(3, 0); }, "DELETE FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_Lp = 3", DPEEdycja},
        {"kolumna", [] { naKolumnie(9, 3); },
         "DELETE FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9 AND DPK_Id = 3", DPKEdycja},
        {"definicja", [] { naglowek(DemoVat); }, "DELETE FROM HYK.DefPodNag WHERE DPN_ID = 1", DPNEdycja},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        naglowek(DemoVat);
        p.naWierszu();
        host::db::execRaw(p.usun);
        host::svc::clearCallbackCalls();
        host::test::UiScript s;  // a window that opened would be closed at once
        host::GLOBALREQUEST() = host::request::View;
        p.edytor();
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
        const auto& c = host::svc::callbackCalls();
        EXPECT_TRUE(std::none_of(c.begin(), c.end(), [](const auto& k) { return k.name == "CALLBACKEVENTS"; }));
    }
}

}  // namespace
