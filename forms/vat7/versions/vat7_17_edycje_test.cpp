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
         true, true, true, true, false, true, false},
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

// Edition 2018 keeps no operation history: a change saved there leaves none, where VAT-7 (17) and
// edition 2018B record it.
TEST_F(EdycjeTest, OperationHistoryOnlyOutsideEdition2018) {
    for (const vat7::FormVersion* v : {&v17, &v17_2018b, &v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaZ(*v);
        otworzWersje(*v, id, [](host::test::UiScript& s) { s.select("?CurrentTab", 2).type("?VAT7:Liczba_129", "7").press("?Cli_Zapisz"); });
        EXPECT_EQ(historia(id), v == &v17_2018 ? std::vector<Short>{} : std::vector<Short>{12});
        EXPECT_EQ(elementy(id)[129].second, "7.00");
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

// The view of a compared correction (PON_Korekta set): the headers, and a box's number and entry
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
                // The window moved on to a declaration never compared: nothing of the view stays.
                host::db::buf<PodNag>().Korekta = 0;
                EXPECT_FALSE(f.UstawDostepnoscKontrolek());
                for (auto c : {"?PromptRKs1", "?PromptRKs2", "?LINE1", "?LINE2", "?V7Roznice:Liczba_140", "?V7RPrompt_140"})
                    EXPECT_TRUE(ukryta(w, c)) << c;
            });
        }
    }
}

using GenerujPozycjeSig = Short(Long&, Byte, Long, std::optional<host::Gid>, Byte, Short, std::optional<Byte>,
                                std::optional<Byte>, std::optional<Byte>, std::string*);

// A VAT-ZD position of the attachment `zd` on a side, with one rate line.
void pozycjaZD(Long zd, Short lp, Byte strona) {
    const Long adres = Long(host::valueInt(host::db::scalar("SELECT min(KNA_GIDNumer) FROM HYK.KntAdresy")));
    host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_TRPNumer, "
                         "PED_NrFaktury, PED_DataWystawienia) VALUES (?, ?, ?, ?, ?, 'FS', ?)",
                         {std::int64_t{zd}, std::int64_t{lp}, std::int64_t{strona}, std::int64_t{adres}, std::int64_t{lp},
                          std::int64_t{host::dayNumber(2017, 1, lp)}});
    host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, "
                         "PEV_Netto, PEV_Vat) VALUES (?, ?, 1, 23, 1, 100, 23)",
                         {std::int64_t{zd}, std::int64_t{lp}});
}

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
