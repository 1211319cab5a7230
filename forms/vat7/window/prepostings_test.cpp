// The posting tab: the paged pre-posting list with its totals and colours, its actions through the
// host's editor, the scheme choice and reset, and the posting with its journal identifier.
#include "engine/vatcalc/PlatnosciVat7.h"
#include "forms/vat7/window/form_test.h"
#include "host/db/schema/posting.h"
#include "host/erp/posting.h"
#include "host/rt/text.h"
#include "host/svc/config.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

class PrePostingsTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        host::erp::resetPosting();
    }
    Long zaakceptowana(const char* dziennik = "") {
        const Long id = zapisana(2020, 12);
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1, PON_Dziennik = ? WHERE PON_GIDNumer = ?",
                             {std::string(dziennik), std::int64_t{id}});
        return id;
    }
    static std::vector<std::string> opisy(const Window& w) {
        std::vector<std::string> r;
        for (auto& wiersz : host::test::shownRows(w, "?List", 5)) r.push_back(wiersz.substr(wiersz.rfind('|') + 1));
        return r;
    }
    static std::vector<std::string> naglowki(const Window& w) {
        auto f = w.listFormat("?List");
        return {host::CLIP(host::LEFT(f->columns[2].header)), host::CLIP(host::LEFT(f->columns[3].header)), f->columns[4].header};
    }
    static long wywolania(const std::string& nazwa) {
        long n = 0;
        for (auto& c : host::erp::postingCalls()) n += c.name == nazwa;
        return n;
    }
};

TEST_F(PrePostingsTest, OnePageInTheQueueAndScrollingReadsTheNext) {
    const Long id = zaakceptowana();
    for (Short lp = 1; lp <= 30; ++lp) predekret(id, lp, "221", "", "10.00");
    auto wiersze = [](int od, int ile) {
        std::vector<std::string> r;
        for (int i = od; i < od + ile; ++i) r.push_back("Wiersz " + std::to_string(i));
        return r;
    };
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?KsiegowoscTab").check([&](Window& w) {
            EXPECT_EQ(opisy(w), wiersze(1, 10));
            EXPECT_EQ(host::db::buf<Predekrety>().GIDLp, 1);
        });
        s.key("?List", "PgDn").check([&](Window& w) { EXPECT_EQ(opisy(w), wiersze(11, 10)); });
        s.key("?List", "Ctrl+End").check([&](Window& w) {
            EXPECT_EQ(opisy(w), wiersze(21, 10));
            EXPECT_EQ(w.selection("?List"), 10);
            EXPECT_EQ(host::db::buf<Predekrety>().GIDLp, 30);
        });
        s.key("?List", "Up").check([&](Window&) { EXPECT_EQ(host::db::buf<Predekrety>().GIDLp, 29); });
        s.key("?List", "Home").check([&](Window& w) { EXPECT_EQ(opisy(w), wiersze(1, 10)); });
    });
}

// A page that cannot be read is reported under the list's own name (the quarterly list is BRW7)
// and closes the form.
TEST_F(PrePostingsTest, AReadFailureIsReportedUnderTheListsNameAndClosesTheForm) {
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
        const char* lista;
    };
    for (auto p : {Przypadek{&vat7::v20, 2020, 12, "BRW13:"}, Przypadek{&vat7k::v14, 2020, 4, "BRW7:"}}) {
        const Long id = zapisanaWersji(*p.v, p.rok, p.okres);
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
        for (Short lp = 1; lp <= 30; ++lp) predekret(id, lp, "221", "", "10.00", 0, p.v->id.gidTyp);
        host::svc::clearShownMessages();
        bool zgloszono = false;
        otworzWersje(*p.v, id, [&](host::test::UiScript& s) {
            s.press("?KsiegowoscTab").check([&](Window& w) {
                EXPECT_EQ(opisy(w).size(), 10u);
                host::db::execRaw("ALTER TABLE HYK.Predekrety RENAME TO PredekretyX");
            });
            s.key("?List", "PgDn");
        });
        host::db::execRaw("ALTER TABLE HYK.PredekretyX RENAME TO Predekrety");
        for (const auto& m : host::svc::shownMessages())
            if (m.number == 120) {
                zgloszono = true;
                EXPECT_EQ(m.texts[0], "Predekrety");
                EXPECT_EQ(m.texts[1], p.lista);
                EXPECT_EQ(m.texts[2], "Next/Previous");
            }
        EXPECT_TRUE(zgloszono) << p.lista;
    }
}

TEST_F(PrePostingsTest, TotalsDifferenceAndColours) {
    const Long id = zaakceptowana();
    predekret(id, 1, "221-1", "", "1000.00", 1);
    predekret(id, 2, "", "222", "999.50");
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?KsiegowoscTab").check([&](Window& w) {
            EXPECT_EQ(naglowki(w), (std::vector<std::string>{"1000.00", "999.50", "Różnica: 0.50"}));
            EXPECT_EQ(host::test::shownRows(w, "?List", 4),
                      (std::vector<std::string>{"221-1||1000.00|", "|222||999.50"}));
            // An account the posting will create is green.
            EXPECT_EQ(w.cellColors("?List", 1, 1).normalFG, 0x8000);
            EXPECT_EQ(w.cellColors("?List", 1, 1).selectedFG, 0xFF00);
            EXPECT_EQ(w.cellColors("?List", 2, 1).normalFG, -1);
            EXPECT_FALSE(w.enabled("?PON:NieKsiegowac"));  // the list holds rows
        });
        // Totals off: the header lines are empty.
        s.press(vat7::labelOf(vat7::G20Window, "?BRW13::TotalWorking")).check([&](Window& w) {
            EXPECT_EQ(naglowki(w), (std::vector<std::string>{"", "", ""}));
        });
    });
    // Equal sums: no difference.
    const Long rowne = zaakceptowana();
    predekret(rowne, 1, "221", "", "5.00");
    predekret(rowne, 2, "", "222", "5.00");
    otworz(rowne, [&](host::test::UiScript& s) {
        s.check([&](Window& w) { EXPECT_EQ(naglowki(w)[2], ""); });
    });
}

TEST_F(PrePostingsTest, AnEmptyListDisablesChangeAndDelete) {
    const Long id = zaakceptowana("VAT");
    otworz(id, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
            EXPECT_EQ(w.list("?List")->rows(), 0u);
            EXPECT_FALSE(w.enabled("?Change"));
            EXPECT_FALSE(w.enabled("?Delete"));
            EXPECT_TRUE(w.enabled("?PON:NieKsiegowac"));
            EXPECT_TRUE(w.enabled("?Insert"));
        });
    });
}

// A list with rows opens its change button; the delete button only where the form was not opened
// for selecting a record (requests 4 and 103).
TEST_F(PrePostingsTest, AFormOpenedForSelectingDeletesNoPrePosting) {
    const Long id = zaakceptowana("VAT");
    predekret(id, 1, "221", "222", "10.00");
    const struct {
        Long zadanie;
        bool usun;
    } przypadki[] = {{host::request::Change, true}, {host::request::Select, false}, {host::request::SelectMany, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zadanie);
        otworz(
            id,
            [&](host::test::UiScript& s) {
                s.press("?KsiegowoscTab").check([&](Window& w) {
                    EXPECT_EQ(w.list("?List")->rows(), 1u);
                    EXPECT_TRUE(w.enabled("?Change"));
                    EXPECT_EQ(w.enabled("?Delete"), p.usun);
                });
            },
            p.zadanie);
    }
}

TEST_F(PrePostingsTest, InsertAndChangeThroughTheEditorAndAPostedDeclarationOnlyShows) {
    const Long id = zaakceptowana("VAT");
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?KsiegowoscTab").press("?Insert");
        s.in("Predekret - dodawanie").type("?PDT:KontoDebet", "221").type("?PDT:Kwota", "12.50").type("?PDT:Opis", "Ręczny").press("?OK");
        s.in("VAT_7_20").check([&](Window& w) {
            EXPECT_EQ(host::test::shownRows(w, "?List", 3), std::vector<std::string>{"221||12.50"});
            EXPECT_TRUE(w.enabled("?Change"));
            EXPECT_EQ(naglowki(w)[0], "12.50");
        });
        s.press("?Change");
        s.in("Predekret - zmiana").type("?PDT:Kwota", "20.00").press("?OK");
        s.in("VAT_7_20").check([&](Window& w) { EXPECT_EQ(host::test::shownRows(w, "?List", 3), std::vector<std::string>{"221||20.00"}); });
    });
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.Predekrety WHERE PDT_GIDNumer = " + std::to_string(id)), 1);
    // Posted: the editor shows the row only.
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Zaksiegowano = 1 WHERE PON_GIDNumer = " + std::to_string(id));
    host::erp::resetPosting();
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?KsiegowoscTab").check([](Window& w) { EXPECT_TRUE(w.enabled("?Change")); }).command("click ?List 1 1 double");
        s.in("Predekret - podgląd").press("?Cancel");
    });
    ASSERT_EQ(wywolania("PDTEDYCJA"), 1);
    EXPECT_EQ(host::erp::postingCalls().back().request, 6);
}

TEST_F(PrePostingsTest, SchemeChosenOnceAndResetGoingBackToBuffer) {
    const Long id = zaakceptowana("VAT");
    host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 100 WHERE POE_GIDLp = 94 AND POE_GIDNumer = " + std::to_string(id));
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?KsiegowoscTab").check([&](Window& w) {
            ASSERT_GE(w.from("?sSchemat").size(), 2u);
            EXPECT_EQ(w.from("?sSchemat")[0], host::erp::BrakSchematu);
            EXPECT_EQ(w.text("?sSchemat"), host::erp::BrakSchematu);
        });
        s.select("?sSchemat", 2).check([&](Window&) {
            EXPECT_EQ(wywolania("PREDEKRETACJADOKUMENTU"), 1);
            EXPECT_NE(host::db::buf<PodNag>().SchematNumer, 0);
        });
        // The same scheme again makes the pre-postings again.
        s.select("?sSchemat", 2).check([&](Window&) { EXPECT_EQ(wywolania("PREDEKRETACJADOKUMENTU"), 2); });
        // Back to "Bufor": the scheme goes (mode 1), then the payments.
        s.press("?OgolneTab").select("?sStatus", 1).check([&](Window& w) {
            EXPECT_EQ(wywolania("PREDEKRETACJADOKUMENTU"), 3);
            EXPECT_EQ(host::erp::postingCalls().back().numbers, std::vector<Long>{1});
            EXPECT_EQ(w.text("?sSchemat"), host::erp::BrakSchematu);
        });
        s.press("?Cli_Zapisz");
    });
    // A declaration without a scheme going back to "Bufor": no call of the posting engine.
    host::erp::resetPosting();
    const Long bez = zaakceptowana();
    otworz(bez, [&](host::test::UiScript& s) { s.select("?sStatus", 1).press("?Cli_Zapisz"); });
    EXPECT_EQ(wywolania("PREDEKRETACJADOKUMENTU"), 0);
}

// Where going back to "Bufor" only deletes the payment lines, the scheme and its pre-postings
// stay: the posting engine is not called again and the choice keeps the scheme.
TEST_F(PrePostingsTest, BackToBufferDeletingOnlyThePaymentsKeepsTheScheme) {
    vat7::FormVersion rekord = vat7::v20;
    rekord.policies.backToBuffer = vat7::BackToBuffer::DeleteOnly;
    ASSERT_TRUE(vat7::engineSupports(rekord));
    const Long id = zapisanaWersji(rekord, 2020, 12);
    host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1, PON_Dziennik = 'VAT' WHERE PON_GIDNumer = ?",
                         {std::int64_t{id}});
    host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 100 WHERE POE_GIDLp = 94 AND POE_GIDNumer = " + std::to_string(id));
    int usuniecia = 0;
    host::ExportOverride<KasujPlatnosciVat7Sig> kasuj("KASUJPLATNOSCIVAT7", [&](std::string) -> Short {
        ++usuniecia;
        return 1;
    });
    std::string schemat;
    uruchomFormeWersji(rekord, id, 2, [&](vat7::Vat7Form&, host::test::UiScript& s) {
        s.press("?KsiegowoscTab").select("?sSchemat", 2).check([&](Window& w) {
            EXPECT_EQ(wywolania("PREDEKRETACJADOKUMENTU"), 1);
            schemat = w.text("?sSchemat");
            EXPECT_NE(schemat, host::erp::BrakSchematu);
        });
        s.press("?OgolneTab").select("?sStatus", 1).check([&](Window& w) {
            EXPECT_EQ(usuniecia, 1);
            EXPECT_EQ(wywolania("PREDEKRETACJADOKUMENTU"), 1);
            EXPECT_EQ(w.text("?sSchemat"), schemat);
            EXPECT_NE(host::db::buf<PodNag>().SchematNumer, 0);
            EXPECT_EQ(host::db::buf<PodNag>().Status, 0);
        });
        s.press("?Cli_Zapisz");
    });
}

// VAT-7 (12), (11) and (10): the chosen scheme is reset (mode 1) on the way back to "Bufor" only; an
// approved declaration cancelled keeps its scheme and calls no pre-posting.
TEST_F(PrePostingsTest, SchemeResetGoingBackToBufferAndNotOnCancellation) {
    struct Rekord {
        const vat7::FormVersion* v;
        Short rok, okres;
        bool doBuforu;
    };
    for (const auto& r : {Rekord{&vat7::v12, 2012, 12, true}, Rekord{&vat7::v12, 2012, 12, false},
                          Rekord{&vat7::v11, 2010, 11, true}, Rekord{&vat7::v11, 2010, 11, false},
                          Rekord{&vat7::v10, 2009, 11, true}, Rekord{&vat7::v10, 2009, 11, false}}) {
        const vat7::FormVersion& v = *r.v;
        const bool doBuforu = r.doBuforu;
        SCOPED_TRACE(std::string(v.id.exportName) + (doBuforu ? " back to Bufor" : " cancelled"));
        host::erp::resetPosting();
        const Long id = zapisanaWersji(v, r.rok, r.okres);
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = ? WHERE PON_GIDNumer = ?",
                             {std::int64_t{doBuforu ? 1 : 2}, std::int64_t{id}});
        std::string schemat;
        otworzWersje(v, id, [&](host::test::UiScript& s) {
            s.press("?KsiegowoscTab").select("?sSchemat", 2).check([&](Window& w) {
                EXPECT_EQ(wywolania("PREDEKRETACJADOKUMENTU"), 1);
                schemat = w.text("?sSchemat");
                EXPECT_NE(schemat, host::erp::BrakSchematu);
            });
            // From "Zaakceptowana" the first entry is "Bufor"; from "Zatwierdzona" the second is
            // "Anulowana".
            s.press("?OgolneTab").select("?sStatus", doBuforu ? 1 : 2).check([&](Window& w) {
                EXPECT_EQ(host::db::buf<PodNag>().Status, doBuforu ? 0 : 3);
                EXPECT_EQ(wywolania("PREDEKRETACJADOKUMENTU"), doBuforu ? 2 : 1);
                if (doBuforu) {
                    EXPECT_EQ(host::erp::postingCalls().back().numbers, std::vector<Long>{1});
                }
                EXPECT_EQ(w.text("?sSchemat"), doBuforu ? std::string(host::erp::BrakSchematu) : schemat);
            });
            s.press("?Cli_Zapisz");
        });
    }
}

// A scheme whose pre-posting did not go through (a failed pre-posting, a save refused before it)
// is not taken: the choice shows the declaration's scheme again and the same choice retries.
TEST_F(PrePostingsTest, ASchemeNotAppliedGoesBackAndTheSameChoiceRetries) {
    using PredekretacjaSig = Long(Byte, Gid, Gid);
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
    };
    for (const auto& c : {Przypadek{&vat7::v20, 2020, 12}, Przypadek{&vat7::v19, 2019, 11}, Przypadek{&vat7::v15, 2015, 11}}) {
        const std::string nazwa(c.v->id.exportName);
        const Long id = zapisanaWersji(*c.v, c.rok, c.okres);
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
        Long odpowiedz = 0;
        int wywolania = 0, odmowySave = 0;
        host::ExportOverride<PredekretacjaSig> predekretacja("PREDEKRETACJADOKUMENTU", [&](Byte, Gid, Gid) -> Long {
            ++wywolania;
            return odpowiedz;
        });
        // Every save is written (not skipped as unchanged); the hook refuses the one asked to.
        host::svc::CallbackHooks h;
        h.forceSave = [](Long, Byte& wymus, Byte&) { wymus = 1; };
        h.beforeSave = [&](Long, const Gid&, Long, const void*) -> Long { return odmowySave > 0 ? (--odmowySave, 0) : 1; };
        host::svc::ScopedCallbackHooks hooks(h);
        auto wrocil = [&](Window& w, int oczekiwane) {
            EXPECT_EQ(wywolania, oczekiwane) << nazwa;
            EXPECT_EQ(w.selection("?sSchemat"), 1) << nazwa;
            EXPECT_EQ(w.text("?sSchemat"), host::erp::BrakSchematu) << nazwa;
            EXPECT_EQ(host::db::buf<PodNag>().SchematNumer, 0) << nazwa;
        };
        otworzWersje(*c.v, id, [&](host::test::UiScript& s) {
            s.press("?KsiegowoscTab").select("?sSchemat", 2).check([&](Window& w) { wrocil(w, 1); });
            s.check([&](Window&) { odmowySave = 1; }).select("?sSchemat", 2).check([&](Window& w) { wrocil(w, 1); });
            s.check([&](Window&) { odpowiedz = 1; }).select("?sSchemat", 2).check([&](Window& w) {
                EXPECT_EQ(wywolania, 2) << nazwa;
                EXPECT_EQ(w.selection("?sSchemat"), 2) << nazwa;
                EXPECT_NE(host::db::buf<PodNag>().SchematNumer, 0) << nazwa;
            });
            s.press("?Cli_Zapisz");
        });
    }
}

// Going back to "Bufor" while the removal of the scheme does not go through: the scheme stays in
// force and the choice shows it, so that choosing it again once accepted calls nothing (no second
// pre-posting by the same scheme).
TEST_F(PrePostingsTest, AFailedResetKeepsTheSchemeShownAndInForce) {
    using PredekretacjaSig = Long(Byte, Gid, Gid);
    const Long id = zaakceptowana("VAT");
    host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 100 WHERE POE_GIDLp = 94 AND POE_GIDNumer = " + std::to_string(id));
    Long odpowiedz = 1;
    std::vector<Byte> tryby;
    host::ExportOverride<PredekretacjaSig> predekretacja("PREDEKRETACJADOKUMENTU", [&](Byte tryb, Gid, Gid) -> Long {
        tryby.push_back(tryb);
        return odpowiedz;
    });
    std::string schemat;
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?KsiegowoscTab").select("?sSchemat", 2).check([&](Window& w) {
            schemat = w.text("?sSchemat");
            EXPECT_NE(schemat, host::erp::BrakSchematu);
            odpowiedz = 0;
        });
        s.press("?OgolneTab").select("?sStatus", 1).check([&](Window& w) {
            EXPECT_EQ(tryby, (std::vector<Byte>{0, 1}));
            EXPECT_EQ(host::db::buf<PodNag>().Status, 0);
            EXPECT_NE(host::db::buf<PodNag>().SchematNumer, 0);
            EXPECT_EQ(w.text("?sSchemat"), schemat);
            EXPECT_EQ(w.selection("?sSchemat"), 2);
        });
        // Accepted again, the scheme in force chosen again pre-posts again (refused here: it stays).
        s.select("?sStatus", 2).press("?KsiegowoscTab").select("?sSchemat", 2).check([&](Window& w) {
            EXPECT_EQ(tryby, (std::vector<Byte>{0, 1, 0}));
            EXPECT_EQ(w.text("?sSchemat"), schemat);
        });
        s.press("?Cli_Zapisz");
    });
}

TEST_F(PrePostingsTest, PostingShowsTheJournalIdentifier) {
    const Long id = zaakceptowana("VAT");
    predekret(id, 1, "221", "222", "100.00");
    otworz(id, [&](host::test::UiScript& s) {
        s.press("?KsiegowoscTab").check([&](Window& w) {
            EXPECT_TRUE(w.enabled("?KsiegujButton"));
            EXPECT_EQ(w.text("?DZKIdentyfikator"), "");
        });
        s.press("?KsiegujButton").check([&](Window& w) {
            EXPECT_EQ(ile("SELECT PON_Zaksiegowano FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
            EXPECT_EQ(w.text("?DZKIdentyfikator").substr(0, 9), "VAT/2021/");
            EXPECT_FALSE(w.enabled("?KsiegujButton"));
            EXPECT_FALSE(w.enabled("?Insert"));
            EXPECT_TRUE(w.enabled("?DekretWynikowy"));
        });
        s.press("?Cli_Zapisz");
    });
}

}  // namespace
