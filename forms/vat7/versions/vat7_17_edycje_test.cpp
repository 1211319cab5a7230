// The two editions of VAT-7 (17), 2018B and 2018, on the family form shell: their records against
// VAT-7 (17), the exports a host caller binds, and what their windows do differently: the posting
// controls, the operation history, the status texts, the pre-postings' colours and the VAT-ZD tab.
#include <algorithm>
#include <map>
#include <optional>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/gen/g17.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/window_data.h"
#include "host/erp/posting.h"
#include "host/svc/diagnostics.h"
#include "host/svc/translator.h"

namespace {

using namespace vat7::test;
using host::ui::Window;
using vat7::v17;
using vat7::v17_2018;
using vat7::v17_2018b;

class EdycjeTest : public FormTest {
protected:
    // A control's own hidden flag (whatever page is shown).
    static bool ukryta(const Window& w, const std::string& c) {
        const auto* k = w.find(c);
        EXPECT_NE(k, nullptr) << c;
        return k == nullptr || k->hidden;
    }
    void SetUp() override {
        FormTest::SetUp();
        host::erp::resetPosting();
        rok = 2017;
        miesiac = 3;
    }
    // A declaration of a month of 2017 stored by the record, then its header changed in the table.
    Long zapisanaZ(const vat7::FormVersion& v, const std::string& zmiana = {},
                   std::function<void(vat7::FormData&)> przedZapisem = {}, Short m = 3) {
        const Long id = zapisanaWersji(v, 2017, m, std::move(przedZapisem));
        if (!zmiana.empty()) host::db::execRaw("UPDATE HYK.PodNag SET " + zmiana + " WHERE PON_GIDNumer = " + std::to_string(id));
        return id;
    }
    // The stored declaration opened for change in the record's window; `krok` looks at it, then the
    // window is closed without saving (or as the step left it).
    void wOknie(const vat7::FormVersion& v, Long id, const std::function<void(vat7::Vat7Form&, Window&)>& krok,
                bool zapisz = false) {
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        vat7::Vat7Form form{v, rok, miesiac};
        host::test::UiScript s;
        s.in(std::string(v.id.procedureName)).check([&](Window& w) { krok(form, w); });
        zapisz ? s.press("?Cli_Zapisz") : s.close();
        host::svc::pushAnswer(host::ButtonNo, 1213);
        EXPECT_EQ(form.run(), 0);
        host::svc::scriptedAnswers().clear();
        EXPECT_EQ(s.pending(), 0u);
    }
};

// What each edition changes in the record of VAT-7 (17); the rest (PON_Wersja 18, rule level 17,
// procedure 8681, the refund annexes, the XML writer) is the version's. Both exports have the
// signatures their callers bind: the older list's "Korekta" passes a third argument.
TEST(Vat7_17Edycje, RecordsAgainstVersion17) {
    struct Rekord {
        const vat7::FormVersion* v;
        const char* eksport;
        const char* procedura;
        const char* tytul;
        std::array<std::string_view, 3> transakcje;
        std::array<Long, 4> listy;  // payments, pre-postings, VAT-ZD totals, VAT-ZD positions
        vat7::VatZdMode vatZd;
        vat7::ZdSaveBeforeGenerating przedGeneracja;
        vat7::PostingGate bramaDostepnosci;
        bool nieKsieguj, historia, tlumaczoneStatusy, tlumaczoneTeksty, kolorKont, krokZakladki, wierzycielWgPola68;
    };
    const Rekord rekordy[] = {
        {&v17_2018b, "VAT_7_17_2018B", "VAT_7_17_2018b", "Deklaracja VAT-7 (17) 2018b",
         {"VAT_7_17_2018b_1", "VAT_7_17_2018b_2", "VAT_7_17_2018b_3"}, {283, 284, 282, 281},
         vat7::VatZdMode::GeneratedInertOptions, vat7::ZdSaveBeforeGenerating::AnnexOnly, vat7::PostingGate::Scheme,
         true, false, true, true, false, true, false},
        {&v17_2018, "VAT_7_17_2018", "VAT_7_17_2018", "Deklaracja VAT-7 (17)2018", {"VAT_7_17_2018_1", "VAT_7_17_2018_2", ""},
         {272, 273, 275, 274}, vat7::VatZdMode::Edited, vat7::ZdSaveBeforeGenerating::None, vat7::PostingGate::Journal,
         false, false, false, false, true, false, true},
    };
    for (const auto& r : rekordy) {
        SCOPED_TRACE(r.eksport);
        const auto& v = *r.v;
        EXPECT_EQ(v.id.exportName, r.eksport);
        EXPECT_EQ(v.id.procedureName, r.procedura);
        EXPECT_EQ(v.id.title, r.tytul);
        EXPECT_EQ(v.id.transactions, r.transakcje);
        EXPECT_EQ((std::array<Long, 4>{v.id.listPayments, v.id.listPrePostings, v.id.listZdSums, v.id.listZdPositions}), r.listy);
        EXPECT_EQ(v.features.vatZd, r.vatZd);
        EXPECT_EQ(v.features.zdSavedBeforeGenerating, r.przedGeneracja);
        EXPECT_EQ(v.policies.postingGate, vat7::PostingGate::Loose);
        EXPECT_EQ(v.policies.availabilityPostingGate, r.bramaDostepnosci);
        EXPECT_EQ(v.features.nieKsieguj, r.nieKsieguj);
        EXPECT_EQ(v.features.operationHistory, r.historia);
        EXPECT_EQ(v.kindData.statusTextsTranslated, r.tlumaczoneStatusy);
        EXPECT_EQ(v.kindData.translatedTexts, r.tlumaczoneTeksty);
        EXPECT_EQ(v.kindData.createdAccountColours, r.kolorKont);
        EXPECT_EQ(v.kindData.postingTabStep, r.krokZakladki);
        EXPECT_EQ(v.kindData.zdCreditorTabByBox195, r.wierzycielWgPola68);
        // As VAT-7 (17).
        EXPECT_EQ(std::make_tuple(v.id.gidTyp, v.id.ponWersja, v.id.shownVersion, v.id.ruleLevel, v.id.procedureId),
                  std::make_tuple(v17.id.gidTyp, v17.id.ponWersja, v17.id.shownVersion, v17.id.ruleLevel, v17.id.procedureId));
        EXPECT_EQ(v.features.ksiegujDeklFlags, (std::array<Byte, 3>{0, 1, 0}));
        EXPECT_EQ(v.features.zzZt, vat7::ZzZtMode::Written);
        EXPECT_EQ(v.policies.refund, vat7::RefundRule::R3);
        EXPECT_EQ(v.policies.surplus, vat7::SurplusRule::Zwn);
        EXPECT_TRUE(v.features.recalculateOnLoad);
        EXPECT_EQ(v.generation, &vat7::G17E);
        EXPECT_TRUE(v.features.differences);
        EXPECT_EQ(vat7::recentObjectText(v, 4711, 2017, 3), "2768:4711:0:VAT-7 (17) 03/2017:R_Deklaracje.ico");
        // Their declarations are written to XML as VAT-7 (17)'s.
        const auto* xml = vatxml::wersje::wersjaDokumentu(v.id.gidTyp, v.id.ponWersja);
        ASSERT_NE(xml, nullptr);
        EXPECT_EQ(std::string(xml->kodSystemowy), "VAT-7 (17)");
        EXPECT_TRUE(vat7::engineSupports(v));
    }
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7_17_2018B")));
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&, Long)>("VAT_7_17_2018")));
}

// A call without a request opens the declaration in the buffer for viewing; the third argument of
// edition 2018 changes nothing, whatever the caller passes.
TEST_F(EdycjeTest, WithoutARequestTheDeclarationIsOnlyShown) {
    const Long id = zapisanaZ(v17);
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        for (Long trzeci : {Long(0), id, Long(-5)}) {
            SCOPED_TRACE(std::string(v->id.exportName) + " " + std::to_string(trzeci));
            czytaj(id);
            host::GLOBALREQUEST() = 0;
            host::test::UiScript s;
            s.in(std::string(v->id.procedureName)).check([&](Window& w) {
                EXPECT_EQ(w.title(), v->id.title);
                EXPECT_FALSE(w.enabled("?sStatus"));  // a view
            });
            s.close();
            const std::string eksport(v->id.exportName);
            const Short wynik = v == &v17_2018 ? host::bind<Short(Short&, Short&, Long)>(eksport)(rok, miesiac, trzeci)
                                               : host::bind<Short(Short&, Short&)>(eksport)(rok, miesiac);
            EXPECT_EQ(wynik, 0);
            EXPECT_EQ(s.pending(), 0u);
            EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
        }
    }
}

// Neither edition keeps an operation history: a change saved there leaves none, where VAT-7 (17)
// records it.
TEST_F(EdycjeTest, OperationHistoryOnlyOutsideEdition2018) {
    for (const vat7::FormVersion* v : {&v17, &v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaZ(*v);
        otworzWersje(*v, id, [](host::test::UiScript& s) { s.select("?CurrentTab", 2).type("?VAT7:Liczba_129", "7").press("?Cli_Zapisz"); });
        EXPECT_EQ(historia(id), v == &v17 ? std::vector<Short>{12} : std::vector<Short>{});
        EXPECT_EQ(elementy(id)[129].second, "7.00");
    }
}

// PON_TStamp, the time the declaration lists show as "Data obliczenia", in both editions: a
// computation in the window stamps it (the annexes written by the save take the same stamp), a save
// without a computation keeps the stamp the declaration has.
TEST_F(EdycjeTest, AComputationStampsTheTimeTheListsShow) {
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        const Long id = zapisanaZ(*v);
        const std::string gdzie = " WHERE PON_GIDNumer = " + std::to_string(id);
        for (bool licz : {false, true}) {
            SCOPED_TRACE(std::string(v->id.exportName) + (licz ? " computed and saved" : " saved"));
            host::db::execRaw("UPDATE HYK.PodNag SET PON_TStamp = 1000" + gdzie);
            otworzWersje(*v, id, [&](host::test::UiScript& s) {
                if (licz) s.press("?PrzeliczButton");
                s.select("?CurrentTab", 2).type("?VAT7:Liczba_129", licz ? "8" : "7").press("?Cli_Zapisz");
            });
            const Long stempel = ile("SELECT PON_TStamp FROM HYK.PodNag" + gdzie);
            EXPECT_EQ(stempel != 1000, licz);
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = " + std::to_string(id) +
                          " AND PON_TStamp <> " + std::to_string(stempel)),
                      0);
            EXPECT_GT(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = " + std::to_string(id)), 0);
        }
    }
}

// Under a translation edition 2018 shows, compares and stores its status texts as written, and
// still accepts a declaration; edition 2018B translates them as the family does.
TEST_F(EdycjeTest, StatusTextsOfEdition2018AreUsedAsWritten) {
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        const bool tlumaczone = v == &v17_2018b;
        const std::string t = tlumaczone ? "[T]" : "";
        const Long id = zapisanaZ(*v, {}, {}, tlumaczone ? 3 : 4);  // one accepted filing a month
        host::svc::PrefixingTranslator tlumacz;
        wOknie(*v, id, [&](vat7::Vat7Form& f, Window& w) {
            EXPECT_EQ(f.d.sStatus, t + "Bufor");
            EXPECT_EQ(w.from("?sStatus").front(), t + "Bufor");
            EXPECT_EQ(f.d.sZDStatus, t + "Bufor");
            w.setSelection("?sStatus", 2);
        });
        // The choice of the list is stored as the status it names.
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.select("?sStatus", 2).check([&](Window& w) { EXPECT_EQ(w.text("?sStatus"), t + "Zaakceptowana"); });
            s.press("?Cli_Zapisz");
        });
        EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
    }
}

// The posting button of each edition follows its availability rows: a posting scheme with
// pre-postings in 2018B, a journal with pre-postings in 2018. In 2018, which has no "Nie księguj"
// switch and no posting-tab step, a declaration stored as not to be posted keeps the scheme, the
// journal, the button and the pre-posting actions closed, and its flag is saved unchanged.
TEST_F(EdycjeTest, PostingControlsByEachEditionsGate) {
    struct Przypadek {
        const vat7::FormVersion* v;
        const char* opis;
        const char* naglowek;  // the stored header
        bool predekrety;
        bool przycisk, pozostale;  // ?KsiegujButton; the scheme, journal and pre-posting actions
    };
    const Przypadek przypadki[] = {
        {&v17_2018b, "schemat z predekretami", "PON_SchematNumer = 5, PON_Dziennik = ''", true, true, true},
        {&v17_2018b, "dziennik bez schematu", "PON_Dziennik = 'VAT'", true, false, true},
        {&v17_2018b, "schemat bez predekretów", "PON_SchematNumer = 5", false, false, true},
        {&v17_2018, "dziennik z predekretami", "PON_Dziennik = 'VAT'", true, true, true},
        {&v17_2018, "schemat bez dziennika", "PON_SchematNumer = 5, PON_Dziennik = ''", true, false, true},
        {&v17_2018, "dziennik bez predekretów", "PON_Dziennik = 'VAT'", false, false, true},
        {&v17_2018, "nie księgować", "PON_Dziennik = 'VAT', PON_NieKsiegowac = 1", false, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.v->id.exportName) + ": " + p.opis);
        const Long id = zapisanaZ(*p.v, std::string("PON_Status = 1, ") + p.naglowek);
        if (p.predekrety) predekret(id, 1, "221", "222", "100.00");
        wOknie(*p.v, id, [&](vat7::Vat7Form& f, Window& w) {
            // 2018B's posting-tab step (run by the pre-posting list) opens the button loosely; the
            // availability's rows close it again.
            if (p.v == &v17_2018b) {
                EXPECT_FALSE(f.UstawDostepnoscKontrolek());
            }
            EXPECT_EQ(w.enabled("?KsiegujButton"), p.przycisk);
            for (auto c : {"?sSchemat", "?PON:Dziennik", "?Insert", "?DeleteGroup"}) EXPECT_EQ(w.enabled(c), p.pozostale) << c;
            if (!p.pozostale) {
                EXPECT_FALSE(w.enabled("?Change"));
            }
            EXPECT_EQ(w.id("?PON:NieKsiegowac") != 0, p.v == &v17_2018b);
        }, true);
        EXPECT_EQ(ile("SELECT PON_NieKsiegowac FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)),
                  p.pozostale ? 0 : 1);
    }
}

// The pre-postings of edition 2018B show an account to be created in the default colours; edition
// 2018 draws it green as the family does.
TEST_F(EdycjeTest, AccountsToBeCreatedAreGreenOnlyInEdition2018) {
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaZ(*v, "PON_Status = 1");
        predekret(id, 1, "221-1", "", "100.00", 1);
        const Long kolor = v == &v17_2018 ? 0x8000 : -1, wybrany = v == &v17_2018 ? 0xFF00 : -1;
        wOknie(*v, id, [&](vat7::Vat7Form& f, Window& w) {
            f.listaPredekretow.Odswiez();
            EXPECT_EQ(w.cellColors("?List", 1, 1).normalFG, kolor);
            EXPECT_EQ(w.cellColors("?List", 1, 1).selectedFG, wybrany);
        });
    }
}

// The creditor tab of VAT-ZD: always open in 2018B, only with box 68 ticked in 2018.
TEST_F(EdycjeTest, CreditorTabFollowsBox68OnlyInEdition2018) {
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        for (int pole68 : {0, 1}) {
            SCOPED_TRACE(std::string(v->id.exportName) + " " + std::to_string(pole68));
            const Long id = zapisanaZ(*v, {}, [&](vat7::FormData& d) { d.Liczba[195] = Decimal(pole68); });
            wOknie(*v, id, [&](vat7::Vat7Form&, Window& w) {
                EXPECT_EQ(w.enabled("?WierzycielTab"), v == &v17_2018b || pole68 == 1);
            });
        }
    }
}

// The windows: 498 controls in 2018B and 490 in 2018, each with the attachment list's two arrows;
// the differences view on both pages (a number and an entry for each of the 52 boxes, all hidden
// at first), the VAT-ZD totals group and 2018B's presentation options; 2018 without the "Nie
// księguj" switch, the totals' caption and the options.
TEST_F(EdycjeTest, ControlRegistriesOfTheEditionWindows) {
    struct Okno {
        const vat7::FormVersion* v;
        std::size_t kontrolek;
        const char* sumy;
        std::vector<const char*> sa, brak;
    };
    const Okno okna[] = {
        {&v17_2018b, 498, "?GROUP1", {"?PON:NieKsiegowac", "?PromptPodsumowanie", "?GROUP2", "?bVZDPrezentujPozycjeZD"},
         {"?ListZDTypKor", "?PromptZDKorektaTypDok", "?GrpVZDSuma"}},
        {&v17_2018, 490, "?GrpVZDSuma", {}, {"?PON:NieKsiegowac", "?PromptPodsumowanie", "?GROUP2", "?GROUP1", "?ListZDTypKor"}},
    };
    for (const auto& o : okna) {
        SCOPED_TRACE(o.v->id.exportName);
        const Long id = zapisanaZ(*o.v);
        const Rejestr kolejka = rejestrKontrolek(
            id, std::string(o.v->id.procedureName),
            [&](Window& w) {
                EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), o.v->id.procedureName);
                EXPECT_EQ(w.title(), o.v->id.title);
                for (auto c : {"?PromptRKs1", "?LINE1", "?V7RPrompt_58", "?V7Roznice:Liczba_58"})
                    EXPECT_EQ(w.parent(c), w.id("?Tab1")) << c;
                for (auto c : {"?PromptRKs2", "?LINE2", "?V7RPrompt_99", "?V7Roznice:Liczba_140"})
                    EXPECT_EQ(w.parent(c), w.id("?Tab2")) << c;
                EXPECT_EQ(w.text("?V7RPrompt_58"), "10.");
                EXPECT_EQ(w.text("?V7RPrompt_140"), "60.");
                EXPECT_TRUE(ukryta(w, "?V7Roznice:Liczba_58"));
                EXPECT_EQ(w.parent(o.sumy), w.id("?WierzycielTab"));
            },
            std::string(o.v->id.exportName));
        ASSERT_EQ(kolejka.size(), o.kontrolek + 2);
        std::map<std::string, Long> numer;
        for (auto& [nazwa, n] : kolejka) numer[nazwa] = n;
        for (std::size_t i = 0; i < o.kontrolek; ++i) EXPECT_EQ(kolejka[i].second, Long(i + 1));
        std::size_t widok = 0;
        for (auto& [nazwa, n] : kolejka) widok += nazwa.starts_with("?V7RPrompt_") || nazwa.starts_with("?V7Roznice:Liczba_");
        EXPECT_EQ(widok, 104u);
        EXPECT_EQ(numer["?btnPokazRoznice"], Long(o.kontrolek));
        for (auto c : o.sa) EXPECT_EQ(numer.count(c), 1u) << c;
        for (auto c : o.brak) EXPECT_EQ(numer.count(c), 0u) << c;
    }
}

// The registry of edition 2018B, as the extensions and the popups receive it: every declared
// control under its number and name, in the window's order, then the attachment list's two arrows
// under their run-time numbers (down, then up), which an extension addresses them by. Edition
// 2018, which opens the same way, registers its arrows by their numbers too; its differences view
// stands on 2018B's numbers.
TEST_F(EdycjeTest, Edition2018BRegistersEveryControlInOrderAndTheArrowsByTheirNumbers) {
    static const char* const Nazwy[] = {
    "?TOOLBAR1", "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton",
    "?GraphPopupCheck", "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton", "?VatButton",
    "?PobierzUPO", "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt", "?PON:Miesiac",
    "?NumerPrompt", "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy",
    "?PON:Szacunkowy:Radio1", "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy",
    "?PON:NrProtokolu:Prompt", "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155",
    "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt",
    "?sZatwierdzil", "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt", "?RefId",
    "?DataWyslaniaUPOPrompt", "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO", "?Tab1",
    "?Prompt1", "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4", "?VAT7:Tekst_109",
    "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3", "?Option5:Radio4", "?VAT7:Tekst_5",
    "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2", "?String7", "?String101", "?VAT7:Tekst_157",
    "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?VAT7:Tekst_160", "?VAT7:Tekst_7", "?VAT7:Tekst_9", "?String28",
    "?String30", "?String31", "?String100", "?Prompt51a", "?Prompt63a", "?Prompt63b", "?VAT7:Liczba_58",
    "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8", "?VAT7:Liczba_125", "?VAT7:Liczba_126",
    "?VAT7:Liczba_144", "?Prompt120", "?Prompt121", "?Prompt64:10a", "?Prompt64:10b", "?Prompt92:19", "?Prompt63:2a",
    "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212", "?VAT7:Liczba_191", "?VAT7:Liczba_145", "?Prompt92:20",
    "?Prompt92:24", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9", "?Prompt64:11", "?Prompt213", "?Prompt214",
    "?Prompt215", "?Prompt216", "?VAT7:Liczba_192", "?VAT7:Liczba_193", "?Prompt217", "?Prompt217a", "?Prompt217b",
    "?VAT7:Liczba_80", "?Prompt218", "?Prompt218a", "?Prompt218b", "?Prompt218c", "?VAT7:Liczba_81", "?Prompt218d",
    "?VAT7:Liczba_82", "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148",
    "?VAT7:Liczba_128", "?Prompt92:23", "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64", "?VAT7:Liczba_65",
    "?VAT7:Liczba_66", "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116", "?Prompt92:15",
    "?VAT7:Liczba_138", "?Prompt92:16", "?Prompt158", "?Prompt92", "?Prompt92:2", "?Prompt92:3", "?Prompt92:4",
    "?Prompt92:14", "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11", "?Prompt64:4a",
    "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139", "?VAT7:Liczba_123",
    "?Prompt92:6", "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b", "?Prompt258", "?Prompt92:7",
    "?Prompt160:2a", "?Prompt160:2b", "?Prompt161", "?VAT7:Liczba_122", "?Prompt158:2a", "?Prompt158:2b",
    "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt158:2a:2", "?Prompt92:21", "?VAT7:Liczba_130", "?Prompt159",
    "?Prompt92:26", "?Prompt92:25", "?VAT7:Liczba_70", "?VAT7:Liczba_146", "?Prompt70:2", "?Prompt6", "?Prompt7",
    "?Prompt92:22", "?VAT7:Liczba_29", "?PromptRKs1", "?V7RPrompt_58", "?V7Roznice:Liczba_58", "?V7RPrompt_144",
    "?V7Roznice:Liczba_144", "?V7RPrompt_191", "?V7Roznice:Liczba_191", "?V7RPrompt_61", "?V7Roznice:Liczba_61",
    "?V7RPrompt_145", "?V7Roznice:Liczba_145", "?V7RPrompt_111", "?V7RPrompt_112", "?V7Roznice:Liczba_111",
    "?V7Roznice:Liczba_112", "?V7RPrompt_63", "?V7RPrompt_64", "?V7Roznice:Liczba_63", "?V7Roznice:Liczba_64",
    "?V7RPrompt_65", "?V7RPrompt_66", "?V7Roznice:Liczba_65", "?V7Roznice:Liczba_66", "?V7RPrompt_123",
    "?V7Roznice:Liczba_123", "?V7RPrompt_59", "?V7Roznice:Liczba_59", "?V7RPrompt_125", "?V7RPrompt_126",
    "?V7Roznice:Liczba_125", "?V7Roznice:Liczba_126", "?V7RPrompt_148", "?V7RPrompt_149", "?V7Roznice:Liczba_149",
    "?V7Roznice:Liczba_148", "?V7RPrompt_127", "?V7RPrompt_128", "?V7Roznice:Liczba_127", "?V7Roznice:Liczba_128",
    "?V7RPrompt_192", "?V7RPrompt_193", "?V7Roznice:Liczba_192", "?V7Roznice:Liczba_193", "?V7RPrompt_80",
    "?V7Roznice:Liczba_80", "?V7RPrompt_81", "?V7Roznice:Liczba_81", "?V7RPrompt_82", "?V7Roznice:Liczba_82",
    "?V7RPrompt_138", "?V7Roznice:Liczba_138", "?V7RPrompt_139", "?V7Roznice:Liczba_139", "?V7RPrompt_116",
    "?V7Roznice:Liczba_116", "?V7RPrompt_122", "?V7Roznice:Liczba_122", "?V7RPrompt_129", "?V7Roznice:Liczba_129",
    "?V7RPrompt_130", "?V7Roznice:Liczba_130", "?V7RPrompt_70", "?V7RPrompt_146", "?V7Roznice:Liczba_70",
    "?V7Roznice:Liczba_146", "?V7RPrompt_29", "?V7Roznice:Liczba_29", "?LINE1", "?Tab2", "?Prompt58a", "?Prompt58b",
    "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2", "?VAT7:Liczba_48",
    "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8", "?Prompt107", "?Prompt108",
    "?Prompt59", "?VAT7:Liczba_132", "?Prompt124", "?Prompt125", "?VAT7:Liczba_150", "?Prompt109", "?Prompt60",
    "?VAT7:Liczba_133", "?Prompt111", "?Prompt111a", "?VAT7:Liczba_83", "?Prompt111:2", "?Prompt111b",
    "?VAT7:Liczba_84", "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a",
    "?Prompt72b", "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73",
    "?Prompt82", "?VAT7:Liczba_94", "?Prompt83", "?PROMPT5", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76",
    "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?VAT7:Liczba_147", "?VAT7:Liczba_140",
    "?Prompt86:2", "?Prompt79:3", "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptRKs2", "?V7RPrompt_47",
    "?V7RPrompt_48", "?V7Roznice:Liczba_47", "?V7Roznice:Liczba_48", "?V7RPrompt_51", "?V7RPrompt_52",
    "?V7Roznice:Liczba_51", "?V7Roznice:Liczba_52", "?V7RPrompt_132", "?V7Roznice:Liczba_132", "?V7RPrompt_133",
    "?V7Roznice:Liczba_133", "?V7RPrompt_83", "?V7Roznice:Liczba_83", "?V7RPrompt_84", "?V7Roznice:Liczba_84",
    "?V7RPrompt_73", "?V7Roznice:Liczba_73", "?V7RPrompt_93", "?V7Roznice:Liczba_93", "?V7RPrompt_118",
    "?V7Roznice:Liczba_118", "?V7RPrompt_94", "?V7Roznice:Liczba_94", "?V7RPrompt_96", "?V7Roznice:Liczba_96",
    "?V7RPrompt_97", "?V7Roznice:Liczba_97", "?V7RPrompt_98", "?V7Roznice:Liczba_98", "?V7RPrompt_150",
    "?V7Roznice:Liczba_150", "?V7RPrompt_147", "?V7Roznice:Liczba_147", "?V7Roznice:Liczba_140", "?V7RPrompt_99",
    "?V7RPrompt_140", "?V7Roznice:Liczba_99", "?LINE2", "?PromptF:2", "?Group3", "?f567", "?f562", "?f563", "?f564",
    "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134",
    "?Option69:Radio1:2", "?Option69:Radio2:2", "?VAT7:Liczba_195", "?Option71:Radio1", "?Option71:Radio2",
    "?Group196", "?VAT7:Liczba_196", "?Prompt88a", "?Prompt88b", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90",
    "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt79:2", "?Prompt91", "?Prompt87:2",
    "?VAT7:Tekst_102", "?PlatnosciTab", "?BrowseQueue", "?PopupButton", "?PopupCheck", "?Platnosc:Change",
    "?Platnosc:Delete", "?KsiegowoscTab", "?IdKsiegowePrompt", "?DZKIdentyfikator", "?List", "?SchematPrompt",
    "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?BRW13::TotalWorking", "?Insert", "?Change",
    "?DeleteGroup", "?Delete", "?PON:NieKsiegowac", "?OrdZUTab", "?OrdZUTabPrompt1", "?OrdZUTabPrompt2",
    "?OrdZU:TrescUzasadnienia", "?VatZZTab", "?VatZZTabPrompt1", "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu",
    "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw", "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab",
    "?VatZTTabPrompt1", "?VatZTTabPrompt2", "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3",
    "?VatZT:TrescUzasadnienia", "?VatZDTab", "?bqWierzyciel", "?PromptPodsumowanie", "?bqWierzycielSumy",
    "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr", "?RejestrWierz",
    "?btnWZDGenerujKorVat", "?dZDNaDzien", "?bWZDSuma", "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok",
    "?btnWZDDodajPlatnosc", "?btnWZDPodgladPlat", "?BrowseQueueEIPRegion", "?InsertEIP", "?ChangeEIP", "?DeleteEIP",
    "?btnWZDDelete", "?CurrentTabZD", "?WierzycielTab", "?VatZDTabPrompt1a", "?VatZDTabPrompt1b", "?GROUP1",
    "?PomptVZDSumaVat", "?PomptVZDKorSumaVat", "?PomptVZDSumaNetto", "?PomptVZDKorSumaNetto", "?dVZDSumaNetto",
    "?dVZDSumaVat", "?dVZDKorSumaNetto", "?dVZDKorSumaVat", "?GROUP2", "?bVZDPrezentujPozycjeKoryg",
    "?bVZDPrezentujPozycjeVZDOp", "?BVZDPREZENTUJPOZYCJEVZDOP:RADIO1", "?BVZDPREZENTUJPOZYCJEVZDOP:RADIO2",
    "?bVZDPrezentujPozycjeZD", "?DluznikTab", "?VatZDTabPrompt2a", "?VatZDTabPrompt2b", "?PromptZDStatus",
    "?sZDStatus", "?TabZalaczniki", "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage",
    "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage",
    "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode", "?Pinezka", "?Przeslona:1", "?Przeslona:2",
    "?Przeslona:3", "?btnPokazRoznice"
    };
    static_assert(std::size(Nazwy) == 498);
    for (const auto* v : {&v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaZ(*v);
        Long dol = -1, gora = -1;
        const Rejestr kolejka = rejestrKontrolek(
            id, std::string(v->id.procedureName),
            [&](Window& w) {
                dol = w.id("?DownButtonDaneBinarne");
                gora = w.id("?UpButtonDaneBinarne");
            },
            std::string(v->id.exportName));
        ASSERT_GE(kolejka.size(), 2u);
        const std::size_t zadeklarowane = kolejka.size() - 2;
        // The registry against the names expected at each number, the differences view's in the
        // window's own order too; the count of the view's entries (where `wWidoku` says).
        auto porownaj = [&](const std::vector<std::string>& oczekiwane, auto wWidoku) {
            std::size_t widok = 0;
            for (std::size_t i = 0; i < zadeklarowane; ++i) {
                const Long n = Long(i + 1);
                EXPECT_EQ(kolejka[i], (std::pair<std::string, Long>{oczekiwane[i], n})) << n;
                widok += wWidoku(n) && kolejka[i].first.starts_with("?V7R");
            }
            return widok;
        };
        if (v == &v17_2018b) {
            ASSERT_EQ(zadeklarowane, std::size(Nazwy));
            // The differences view holds numbers 194 to 360.
            EXPECT_EQ(porownaj(std::vector<std::string>(std::begin(Nazwy), std::end(Nazwy)),
                               [](Long n) { return n >= 194 && n <= 360; }),
                      104u);
        }
        if (v == &v17_2018) {
            // Edition 2018 numbers 490 controls: page 1's boxes (86 to 171), page 2's first boxes
            // (266 to 318) and the tabs from the annexes on (413 to 490) in an order of its own, the
            // rest on 2018B's numbers, the differences view (193 to 260, 322 to 361) among them.
            struct Odcinek {
                Long od;
                std::vector<const char*> nazwy;
            };
            const Odcinek wlasne[] = {
        {86, {"?Prompt92", "?VAT7:Liczba_58", "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt92:2", "?VAT7:Liczba_144", "?Prompt212", "?VAT7:Liczba_191"}},
        {96, {"?Prompt64a", "?Prompt64b", "?Prompt92:23", "?VAT7:Liczba_61", "?Prompt64:10a", "?Prompt64:10b", "?Prompt92:19", "?VAT7:Liczba_145", "?Prompt64:2a", "?Prompt64:2b"}},
        {106, {"?Prompt92:20", "?Prompt92:3", "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11", "?Prompt92:4", "?VAT7:Liczba_63", "?VAT7:Liczba_64"}},
        {116, {"?Prompt64:4a", "?Prompt64:4b", "?Prompt92:14", "?Prompt92:10", "?VAT7:Liczba_65", "?VAT7:Liczba_66", "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_123", "?Prompt64:7"}},
        {126, {"?Prompt92:7", "?VAT7:Liczba_59", "?Prompt64:8", "?Prompt92:8", "?Prompt92:12", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?Prompt120", "?Prompt121", "?Prompt92:9"}},
        {136, {"?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148", "?Prompt64:9", "?Prompt64:11", "?Prompt92:6", "?Prompt92:18", "?VAT7:Liczba_127", "?VAT7:Liczba_128", "?Prompt213"}},
        {146, {"?Prompt214", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192", "?VAT7:Liczba_193", "?Prompt217", "?Prompt217a", "?Prompt217b", "?VAT7:Liczba_80", "?Prompt218"}},
        {156, {"?Prompt218a", "?Prompt218b", "?Prompt218c", "?VAT7:Liczba_81", "?Prompt218d", "?VAT7:Liczba_82", "?Prompt64:6a", "?Prompt64:6b", "?Prompt258", "?Prompt92:15"}},
        {166, {"?VAT7:Liczba_138", "?Prompt92:16", "?VAT7:Liczba_139", "?Prompt158", "?Prompt92:24", "?VAT7:Liczba_116"}},
        {266, {"?Prompt30:2", "?Prompt30:8", "?VAT7:Liczba_47", "?VAT7:Liczba_48", "?Prompt56:3", "?Prompt30:4", "?Prompt30:6", "?VAT7:Liczba_51", "?VAT7:Liczba_52", "?Prompt107"}},
        {276, {"?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133", "?Prompt111", "?Prompt111a", "?VAT7:Liczba_83", "?Prompt111:2"}},
        {286, {"?Prompt111b", "?VAT7:Liczba_84", "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b", "?Prompt81"}},
        {296, {"?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82", "?VAT7:Liczba_94", "?PROMPT5", "?Prompt83", "?VAT7:Liczba_96"}},
        {306, {"?Prompt76", "?Prompt84", "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?Prompt86:2", "?VAT7:Liczba_150", "?Prompt125", "?Prompt124"}},
        {316, {"?Prompt79:3", "?VAT7:Liczba_147", "?VAT7:Liczba_140"}},
        {413, {"?OrdZUTab", "?OrdZUTabPrompt1", "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia", "?VatZZTab", "?VatZZTabPrompt1", "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw"}},
        {423, {"?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab", "?VatZTTabPrompt1", "?VatZTTabPrompt2", "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia", "?VatZDTab", "?bqWierzyciel"}},
        {433, {"?bqWierzycielSumy", "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr", "?RejestrWierz", "?btnWZDGenerujKorVat", "?dZDNaDzien", "?bWZDSuma", "?btnWZDNaDzien"}},
        {443, {"?btnPrzelczVATZD", "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc", "?btnWZDPodgladPlat", "?BrowseQueueEIPRegion", "?InsertEIP", "?ChangeEIP", "?DeleteEIP", "?btnWZDDelete", "?CurrentTabZD"}},
        {453, {"?WierzycielTab", "?VatZDTabPrompt1a", "?VatZDTabPrompt1b", "?GrpVZDSuma", "?dVZDSumaNetto", "?PomptVZDSumaVat", "?PomptVZDSumaNetto", "?dVZDKorSumaNetto", "?dVZDSumaVat", "?PomptVZDKorSumaVat"}},
        {463, {"?dVZDKorSumaVat", "?PomptVZDKorSumaNetto", "?DluznikTab", "?VatZDTabPrompt2a", "?VatZDTabPrompt2b", "?PromptZDStatus", "?sZDStatus", "?TabZalaczniki", "?ImageBrowseQueue", "?SplitImage"}},
        {473, {"?ControlImage", "?ImportImage", "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage", "?Cli_Zapisz"}},
        {483, {"?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode", "?Pinezka", "?Przeslona:1", "?Przeslona:2", "?Przeslona:3", "?btnPokazRoznice"}},
            };
            std::vector<std::string> oczekiwane(Nazwy, Nazwy + 490);
            for (const auto& o : wlasne)
                for (std::size_t i = 0; i < o.nazwy.size(); ++i) oczekiwane[std::size_t(o.od) - 1 + i] = o.nazwy[i];
            ASSERT_EQ(zadeklarowane, 490u);
            EXPECT_EQ(porownaj(oczekiwane, [](Long n) { return (n >= 193 && n <= 260) || (n >= 322 && n <= 361); }), 104u);
        }
        EXPECT_GT(dol, Long(zadeklarowane));
        EXPECT_GT(gora, Long(zadeklarowane));
        EXPECT_EQ(kolejka[zadeklarowane], (std::pair<std::string, Long>{"DownButtonDaneBinarneFEQ:18", dol}));
        EXPECT_EQ(kolejka[zadeklarowane + 1], (std::pair<std::string, Long>{"UpButtonDaneBinarneFEQ:18", gora}));
    }
}

// The resizer of the editions' windows anchors the differences view's foot and right-hand pairs,
// the button at the window's foot, the VAT-ZD totals and (2018B) the presentation options, each
// with one flag: the totals list moves with the lower edge only.
TEST_F(EdycjeTest, ResizerAnchorsOfTheEditionWindows) {
    struct Przypadek {
        const vat7::FormVersion* v;
        std::vector<std::pair<const char*, Long>> sa;
        std::vector<const char*> brak;
    };
    const Przypadek przypadki[] = {
        {&v17_2018b,
         {{"?btnPokazRoznice", 1}, {"?V7RPrompt_140", 1}, {"?V7Roznice:Liczba_99", 1}, {"?bqWierzycielSumy", 2},
          {"?GROUP2", 2}, {"?BVZDPREZENTUJPOZYCJEVZDOP:RADIO2", 2}, {"?V7Roznice:Liczba_147", 4}, {"?GROUP1", 4},
          {"?dVZDKorSumaVat", 4}, {"?V7RPrompt_150", 64}, {"?LINE2", 64}, {"?Cli_Zapisz", 1}, {"?Pinezka", 4}},
         {}},
        {&v17_2018, {{"?btnPokazRoznice", 1}, {"?bqWierzycielSumy", 2}, {"?GrpVZDSuma", 4}, {"?LINE2", 64}}, {"?GROUP2"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.v->id.exportName);
        wOknie(*p.v, zapisanaZ(*p.v), [&](vat7::Vat7Form& f, Window& w) {
            std::map<Long, std::vector<Long>> flagi;
            for (const auto& a : f.chrom.rozmiar.anchors()) flagi[a.control].push_back(a.flags);
            for (const auto& [c, flaga] : p.sa) EXPECT_EQ(flagi[w.id(c)], std::vector<Long>{flaga}) << c;
            for (auto c : p.brak) EXPECT_EQ(w.find(c), nullptr) << c;
        });
    }
}

// The view of a compared correction (PON_Korekta set): the headers, and a box's number and entry
// (yellow) where its difference is not 0, both lines while any is shown, and the view's debug
// log; a declaration never compared shows none of it, also when the window held a compared one
// before.
// (yellow) where its difference is not 0, both lines while any is shown; a declaration never
// compared shows none of it, also when the window held a compared one before.
// The attachments' split bar of each window moves sideways (the list beside the preview) and keeps
// its place under the window's own procedure name.
TEST_F(EdycjeTest, AttachmentSplitBarOfEachWindow) {
    for (const vat7::FormVersion* v : {&v17, &v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.procedureName);
        const Long id = zapisanaZ(*v);
        wOknie(*v, id, [&](vat7::Vat7Form& f, Window&) {
            EXPECT_EQ(f.podzialOkna.ORIENTATION, "X");
            EXPECT_EQ(f.podzialOkna.PROCEDURENAME, v->id.procedureName);
            EXPECT_EQ(f.podzialOkna.REGIONNAME, "SplitRegion");
        });
    }
}

TEST_F(EdycjeTest, DifferencesViewFollowsTheStoredDifferences) {
    struct Przypadek {
        const char* opis;
        bool porownana;
        std::map<Short, const char*> roznice;
        std::vector<Short> widoczne;
    };
    const Przypadek przypadki[] = {
        {"same zera", true, {}, {}},
        {"tylko pole 60", true, {{140, "-150.00"}}, {140}},
        {"pola 61 i 10", true, {{99, "20.00"}, {58, "1.00"}}, {99, 58}},
        {"nieporównana z różnicą", false, {{140, "5.00"}}, {}},
    };
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(v->id.exportName) + ": " + p.opis);
            const Long id = zapisanaZ(*v, p.porownana ? "PON_Korekta = 99" : "");
            for (auto [item, kwota] : p.roznice)
                host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = " + std::string(kwota) + " WHERE POE_GIDNumer = " +
                                  std::to_string(id) + " AND POE_GIDLp = " + std::to_string(item + 300));
            wOknie(*v, id, [&](vat7::Vat7Form& f, Window& w) {
                for (auto c : {"?PromptRKs1", "?PromptRKs2"}) EXPECT_EQ(ukryta(w, c), !p.porownana) << c;
                for (auto c : {"?LINE1", "?LINE2"}) EXPECT_EQ(ukryta(w, c), p.widoczne.empty()) << c;
                for (Short n : {Short(58), Short(99), Short(140), Short(94)}) {
                    const bool widac = std::find(p.widoczne.begin(), p.widoczne.end(), n) != p.widoczne.end();
                    const std::string kwota = "?V7Roznice:Liczba_" + std::to_string(n);
                    EXPECT_EQ(ukryta(w, kwota), !widac) << n;
                    EXPECT_EQ(ukryta(w, "?V7RPrompt_" + std::to_string(n)), !widac) << n;
                    if (p.porownana) {
                        EXPECT_EQ(w.background(kwota), widac ? 65535 : 16777215) << n;
                    }
                }
                // Each pass over a compared declaration's view writes its debug log: every value of
                // the group, then the two look-ups of each pair found.
                host::svc::clearDiagnosticTrace();
                EXPECT_FALSE(f.UstawDostepnoscKontrolek());
                const auto slad = host::svc::diagnosticTrace();
                const auto ile = [&](std::string_view t) {
                    return std::count_if(slad.begin(), slad.end(), [&](const std::string& l) { return l.starts_with(t); });
                };
                EXPECT_EQ(ile("qx1      i#= "), p.porownana ? 200 : 0);
                EXPECT_EQ(ile("qx2      i#= "), p.porownana ? 52 : 0);
                EXPECT_EQ(ile("qx3      i#= "), p.porownana ? 52 : 0);
                if (p.porownana) {
                    const auto przy140 = std::find(slad.begin(), slad.end(), "qx1      i#= 140");
                    ASSERT_NE(przy140, slad.end());
                    const std::vector<std::string> dalej(przy140, przy140 + 4);
                    EXPECT_EQ(dalej, (std::vector<std::string>{"qx1      i#= 140",
                                                               "  V7Roznice:Liczba[i#]= " + f.d.Roznice[140].toString(),
                                                               "qx2      i#= 140", "qx3      i#= 140"}));
                    EXPECT_EQ(std::find(slad.begin(), slad.end(), "qx2      i#= 141"), slad.end());
                    ASSERT_GE(slad.size(), 2u);
                    EXPECT_EQ(std::vector<std::string>(slad.end() - 2, slad.end()), (std::vector<std::string>{"qx5", "qx6"}));
                }
                // The window moved on to a declaration never compared: nothing of the view stays.
                host::db::buf<PodNag>().Korekta = 0;
                EXPECT_FALSE(f.UstawDostepnoscKontrolek());
                for (auto c : {"?PromptRKs1", "?PromptRKs2", "?LINE1", "?LINE2", "?V7Roznice:Liczba_140", "?V7RPrompt_140"})
                    EXPECT_TRUE(ukryta(w, c)) << c;
            });
        }
    }
}

// Loading a declaration of either edition writes each stored item above 200 that it has no field
// for (the differences, the rounded totals 212 and 214) to the debug log, and none of the others.
TEST_F(EdycjeTest, TheLoadTracesTheItemsItHasNoFieldFor) {
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaZ(*v);
        host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 12.5 WHERE POE_GIDLp = 440 AND POE_GIDNumer = " + std::to_string(id));
        host::svc::clearDiagnosticTrace();
        wOknie(*v, id, [](vat7::Vat7Form&, Window&) {});
        std::vector<std::string> slad;
        for (const auto& l : host::svc::diagnosticTrace())
            if (l.starts_with("POE:GIDLp= ")) slad.push_back(l);
        EXPECT_EQ(slad.size(), 52u + 2u);
        EXPECT_NE(std::find(slad.begin(), slad.end(), "POE:GIDLp= 440 POE:KwotaM= 1 POE:KwotaL= 12.50 max(V7R)= 200"), slad.end());
        for (Short n : {Short(212), Short(214), Short(358)})
            EXPECT_EQ(std::count_if(slad.begin(), slad.end(),
                                    [&](const std::string& l) { return l.starts_with("POE:GIDLp= " + std::to_string(n) + " "); }),
                      1) << n;
        for (Short n : {Short(201), Short(211), Short(231), Short(251), Short(224)})
            EXPECT_EQ(std::count_if(slad.begin(), slad.end(),
                                    [&](const std::string& l) { return l.starts_with("POE:GIDLp= " + std::to_string(n) + " "); }),
                      0) << n;
    }
}

// Both editions declare the edit-in-place region of the VAT-ZD positions with its buttons and the
// empty prompt beside the period hidden; an amount is still edited in its cell and stored.
TEST_F(EdycjeTest, TheEditInPlaceButtonsOfTheVatZdTabAreNotShown) {
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaZ(*v, {}, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
        const Long zd = f->VATZD.GIDNUMER;
        ASSERT_GT(zd, 0);
        pozycjaZD(zd, 1, 0);
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.press("?VatZDTab").check([&](Window& w) {
                for (auto c : {"?Prompt118", "?BrowseQueueEIPRegion", "?InsertEIP", "?ChangeEIP", "?DeleteEIP"})
                    EXPECT_TRUE(ukryta(w, c)) << c;
                EXPECT_TRUE(w.enabled("?ChangeEIP"));
            });
            s.command("edit ?bqWierzyciel 1 11 150").press("?Cli_Zapisz");
        });
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = " + std::to_string(zd) +
                      " AND PEV_StawkaPod = 23 AND PEV_Netto = 150"),
                  1);
    }
}

// The view's entries follow the pages' rule: in "Bufor" a difference is typed and stored as its
// item (box 60's as item 440), in an accepted declaration the entry is read-only.
TEST_F(EdycjeTest, ADifferenceTypedInTheViewIsStoredWhileTheDeclarationIsInBufor) {
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        for (Byte status : {Byte(0), Byte(1)}) {
            SCOPED_TRACE(std::string(v->id.exportName) + (status == 0 ? " Bufor" : " Zaakceptowana"));
            const Long id = zapisanaZ(*v, "PON_Korekta = 99, PON_Status = " + std::to_string(status));
            host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 5 WHERE POE_GIDLp = 440 AND POE_GIDNumer = " +
                              std::to_string(id));
            otworzWersje(*v, id, [&](host::test::UiScript& s) {
                s.select("?CurrentTab", 3).check([&](Window& w) {
                    EXPECT_FALSE(ukryta(w, "?V7Roznice:Liczba_140"));
                    EXPECT_EQ(w.readOnly("?V7Roznice:Liczba_140"), status != 0);
                    EXPECT_EQ(w.readOnly("?V7Roznice:Liczba_58"), status != 0);
                });
                if (status == 0) s.type("?V7Roznice:Liczba_140", "25").press("?Cli_Zapisz");
                else s.close();
            });
            EXPECT_EQ(elementy(id)[440].second, status == 0 ? "25.00" : "5.00");
        }
    }
}

using GenerujPozycjeSig = Short(Long&, Byte, Long, std::optional<host::Gid>, Byte, Short, std::optional<Byte>,
                                std::optional<Byte>, std::optional<Byte>, std::string*);

// Edition 2018 only shows and edits the creditor's VAT-ZD positions: the debtor's tab leaves them
// listed and the generating, adding and deleting buttons do nothing; 2018B switches sides. In both
// box 69 keeps its stored count until the annex's status is chosen, which recounts it (9 creditor
// positions make 2 annexes).
TEST_F(EdycjeTest, VatZdPositionsOfEdition2018AreOnlyShownAndEdited) {
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        const bool edycja = v == &v17_2018;
        const Long id = zapisanaZ(*v, {}, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
        const Long zd = f->VATZD.GIDNUMER;
        ASSERT_GT(zd, 0);
        for (Short lp = 1; lp <= 11; ++lp) pozycjaZD(zd, lp, lp <= 9 ? 0 : 1);
        int generacje = 0;
        host::ExportOverride<GenerujPozycjeSig> generuj(
            "VAT7_ZD_GENERUJPOZYCJE", [&](Long&, Byte, Long, std::optional<host::Gid>, Byte, Short, std::optional<Byte>,
                                          std::optional<Byte>, std::optional<Byte>, std::string*) -> Short {
                ++generacje;
                return 0;
            });
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        vat7::Vat7Form form{*v, rok, miesiac};
        host::test::UiScript s;
        s.in(std::string(v->id.procedureName)).press("?VatZDTab").check([&](Window& w) {
            EXPECT_EQ(w.list("?bqWierzyciel")->rows(), 9u);
            EXPECT_TRUE(form.d.Liczba[196].isZero());  // as stored (before any position)
        });
        s.select("?CurrentTabZD", 2).check([&](Window& w) { EXPECT_EQ(w.list("?bqWierzyciel")->rows(), edycja ? 9u : 2u); });
        if (edycja)
            for (auto c : {"?btnPrzelczVATZD", "?btnWZDDodajPlatnosc", "?btnWZDDelete", "?btnWZDNaDzien"}) s.press(c);
        // Choosing "Zaakceptowana" for the annex sets its flag and recounts box 69, in both editions.
        s.select("?sZDStatus", 2).check([&](Window&) {
            EXPECT_EQ(form.d.VATZD.STATUS, 1);
            EXPECT_EQ(form.d.Liczba[196], Decimal(2));
        });
        s.close();
        host::svc::pushAnswer(host::ButtonNo, 1213);
        EXPECT_EQ(form.run(), 0);
        host::svc::scriptedAnswers().clear();
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(generacje, 0);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = " + std::to_string(zd)), 11);
    }
}

// A change between the creditor and debtor tabs brings the window up to date in both editions
// (2018 keeps the creditor's side): a payment line written meanwhile by another window is listed
// on the payments tab after the change. Only another window or station writes it while this one
// is open, which no terminal script can do.
TEST_F(EdycjeTest, ChangingTheVatZdSideTabRefreshesTheWindow) {
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaZ(*v, {}, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
        const auto urzad = [&](const char* kol) {
            return std::int64_t(ile(std::string("SELECT ") + kol + " FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)));
        };
        uruchomFormeWersji(*v, id, 2, [&](vat7::Vat7Form&, host::test::UiScript& s) {
            s.press("?VatZDTab").check([&](Window& w) {
                EXPECT_EQ(w.list("?BrowseQueue")->rows(), 0u);
                host::db::execParams(
                    "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, "
                    "TRP_KntNumer, TRP_Waluta, TRP_KursL, TRP_KursM, TRP_Typ, TRP_Termin, TRP_FormaNazwa, TRP_Kwota, "
                    "TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys) VALUES (2768, ?, ?, 1, ?, ?, ?, 'PLN', 1, 1, 1, ?, "
                    "'Przelew', 800, 800, 800, 800)",
                    {std::int64_t{host::Grupa_konfiguracji().Firma}, std::int64_t{id}, urzad("PON_USTyp"), urzad("PON_USFirma"),
                     urzad("PON_USNumer"), std::int64_t{host::dayNumber(2017, 4, 25)}});
            });
            s.select("?CurrentTabZD", 2).check([&](Window& w) { EXPECT_EQ(w.list("?BrowseQueue")->rows(), 1u); });
            s.close();
        });
    }
}

// The VAT-ZD totals switch: in 2018B it resizes the positions list and hides the totals; in 2018
// it has no handler (the layout is set when the declaration loads), so neither moves. Heights are
// not shown in the terminal.
TEST_F(EdycjeTest, VatZdTotalsSwitchOfEachEdition) {
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        const bool edycja = v == &v17_2018;
        const Long id = zapisanaZ(*v, {}, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
        Long wysokosc = 0;
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.press("?VatZDTab").check([&](Window& w) { wysokosc = w.find("?bqWierzyciel")->h; });
            s.press("?bWZDSuma").check([&](Window& w) {
                EXPECT_EQ(w.find("?bqWierzyciel")->h == wysokosc, edycja);
                EXPECT_EQ(ukryta(w, "?bqWierzycielSumy"), !edycja);
            });
            s.close();
        });
    }
}

// 2018B's presentation options change nothing and open only for a compared correction: the
// "Prezentuj pozycje VAT-ZD" box (on after loading) while PON_Korekta is set, its option while the
// box is on too.
TEST_F(EdycjeTest, PresentationOptionsOpenOnlyForACorrectionWithItsBase) {
    for (bool porownana : {false, true}) {
        SCOPED_TRACE(porownana);
        const Long id = zapisanaZ(v17_2018b, porownana ? "PON_Korekta = 99" : "");
        otworzWersje(v17_2018b, id, [&](host::test::UiScript& s) {
            s.press("?VatZDTab").check([&](Window& w) {
                EXPECT_EQ(w.enabled("?bVZDPrezentujPozycjeZD"), porownana);
                EXPECT_EQ(w.enabled("?bVZDPrezentujPozycjeVZDOp"), porownana);
                EXPECT_EQ(w.enabled("?BVZDPREZENTUJPOZYCJEVZDOP:RADIO2"), porownana);
            });
            if (porownana)
                s.press("?bVZDPrezentujPozycjeZD").check([&](Window& w) {
                    EXPECT_TRUE(w.enabled("?bVZDPrezentujPozycjeZD"));
                    EXPECT_FALSE(w.enabled("?bVZDPrezentujPozycjeVZDOp"));
                });
            s.close();
        });
    }
}

// What the editions' entries react to. Edition 2018 reacts to boxes 36, 53, 52, 55, 57 and the
// refund terms as VAT-7 (17) does, and besides to box 32 and to the difference of box 55; 2018B
// to the differences of boxes 28 and 29. No difference entry deletes anything: the one of box 60
// has no row at all.
TEST(Vat7_17Edycje, ReactionsOfTheBoxesAndDifferenceEntries) {
    auto wiersze = [](const vat7::WindowData& okno, std::string_view kontrolka) {
        std::vector<std::pair<Byte, vat7::Handler>> r;
        for (const auto& w : vat7::dispatchOf(okno))
            if (w.label == kontrolka) r.emplace_back(w.events, w.handler);
        return r;
    };
    const vat7::WindowData& w17 = *v17.window;
    const vat7::WindowData& w2018b = *v17_2018b.window;
    const vat7::WindowData& w2018 = *v17_2018.window;
    for (auto c : {"?VAT7:Liczba_144", "?VAT7:Liczba_145", "?VAT7:Liczba_116", "?VAT7:Liczba_118", "?VAT7:Liczba_93",
                   "?VAT7:Liczba_96", "?VAT7:Liczba_98", "?VAT7:Liczba_150", "?VAT7:Liczba_147", "?VAT7:Liczba_140",
                   "?VAT7:Liczba_129", "?sZDStatus"}) {
        EXPECT_FALSE(wiersze(w17, c).empty()) << c;
        EXPECT_EQ(wiersze(w2018, c), wiersze(w17, c)) << c;
        EXPECT_EQ(wiersze(w2018b, c), wiersze(w17, c)) << c;
    }
    struct Wlasne {
        const char* kontrolka;
        std::size_t w2018b, w2018;
    };
    for (auto [c, b, e] : {Wlasne{"?VAT7:Liczba_81", 0, 1}, Wlasne{"?V7Roznice:Liczba_96", 0, 2},
                           Wlasne{"?V7Roznice:Liczba_128", 1, 0}, Wlasne{"?V7Roznice:Liczba_192", 1, 0},
                           Wlasne{"?V7Roznice:Liczba_140", 0, 0}, Wlasne{"?btnPokazRoznice", 0, 0},
                           Wlasne{"?PON:NieKsiegowac", 1, 0}}) {
        EXPECT_EQ(wiersze(w2018b, c).size(), b) << c;
        EXPECT_EQ(wiersze(w2018, c).size(), e) << c;
    }
}

// Computing a correction in either edition compares it with the accepted declaration of its period:
// PON_Korekta takes that declaration's id, the box that differs shows its difference beside it
// (box 41: 0 computed against 100 stored), the others stay hidden, and the save stores both.
TEST_F(EdycjeTest, ComputingACorrectionComparesItAndShowsItsDifferences) {
    Short m = 5;
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        ++m;
        const Long id = zapisanaZ(*v, {}, {}, m);
        const Long baza = zapisanaZ(v17, "PON_Status = 1", {}, m);
        host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 100 WHERE POE_GIDLp = 70 AND POE_GIDNumer = " + std::to_string(baza));
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        vat7::Vat7Form form{*v, rok, miesiac};
        host::test::UiScript s;
        s.in(std::string(v->id.procedureName)).check([&](Window& w) {
            EXPECT_TRUE(ukryta(w, "?PromptRKs1"));
            form.d.Liczba[137] = Decimal(1);  // "2. korekta deklaracji" chosen
        });
        s.press("?PrzeliczButton").check([&](Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().Korekta, baza);
            EXPECT_EQ(form.d.Roznice[70], Decimal(-100));
            for (auto c : {"?PromptRKs1", "?PromptRKs2", "?LINE1", "?LINE2", "?V7Roznice:Liczba_70", "?V7RPrompt_70"})
                EXPECT_FALSE(ukryta(w, c)) << c;
            EXPECT_TRUE(ukryta(w, "?V7Roznice:Liczba_94"));
            EXPECT_EQ(w.text("?V7RPrompt_70"), "41.");
        });
        s.press("?Cli_Zapisz");
        EXPECT_EQ(form.run(), 0);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(ile("SELECT PON_Korekta FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), baza);
        EXPECT_EQ(elementy(id)[370].second, "-100.00");
    }
}

// Edition 2018 marks the progress of a computation in the host's debug log at six more points than
// the working ratio; edition 2018B marks only the ratio. Its required-entries check lists the
// registered controls first and names the control it stops at.
TEST_F(EdycjeTest, Edition2018TracesTheComputationAndTheRequiredEntriesCheck) {
    for (const vat7::FormVersion* v : {&v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaZ(*v);
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        vat7::Vat7Form form{*v, rok, miesiac};
        host::test::UiScript s;
        s.in(std::string(v->id.procedureName)).check([&](Window&) { host::svc::clearDiagnosticTrace(); });
        s.press("?PrzeliczButton").check([&](Window& w) {
            std::vector<std::string> kroki;
            for (const auto& l : host::svc::diagnosticTrace())
                if (l.rfind("qq", 0) == 0 || l.rfind(" q1", 0) == 0) kroki.push_back(l.substr(0, 3));
            const std::vector<std::string> oczekiwane =
                v == &v17_2018 ? std::vector<std::string>{" q1", "qq2", "qq3", "qq4", "qq5", "qq7", "qq8"}
                               : std::vector<std::string>{" q1"};
            EXPECT_EQ(kroki, oczekiwane);

            // A required entry of the general tab left blank stops the check there.
            const Long ogolna = w.id("?OgolneTab");
            Long pusta = 0;
            for (Long n : w.numbers()) {
                const auto* c = w.find(n);
                if (c && c->required && c->parent == ogolna && c->type == host::ui::ControlType::Entry && w.enabled(n)) {
                    pusta = n;
                    break;
                }
            }
            ASSERT_NE(pusta, 0);
            w.setValue(pusta, host::Value{std::string{}});
            host::svc::clearDiagnosticTrace();
            EXPECT_FALSE(form.SprawdzWymaganePola());
            const auto& slady = host::svc::diagnosticTrace();
            std::vector<std::string> lista, wskazana;
            for (const auto& l : slady) {
                if (l.rfind("quoooje i= ", 0) == 0) lista.push_back(l);
                if (l.rfind("    j(prop:name)= ", 0) == 0) wskazana.push_back(l);
            }
            if (v == &v17_2018) {
                ASSERT_EQ(lista.size(), form.ostatniaKolejkaKontrolek.size());
                EXPECT_EQ(lista.front(), "quoooje i= 1 qKontrolkiTmp.sLabel= " + form.ostatniaKolejkaKontrolek.front().first);
                EXPECT_EQ(wskazana, std::vector<std::string>{"    j(prop:name)= " + w.find(pusta)->label});
            } else {
                EXPECT_TRUE(lista.empty());
                EXPECT_TRUE(wskazana.empty());
            }
        });
        s.close();
        host::svc::pushAnswer(host::ButtonNo, 1213);
        EXPECT_EQ(form.run(), 0);
        host::svc::scriptedAnswers().clear();
        EXPECT_EQ(s.pending(), 0u);
    }
}

}  // namespace
