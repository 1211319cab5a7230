// The extension hooks every declaration window calls, through the recording extension: each window
// procedure's hooks in the host's order, and what an extension refusing the start or the open
// window does (the window ends, the extension still hears it return and end, nothing is stored).
// The VAT-7 family and the summary forms are walked through their registries, so a registered
// form kind is covered without a new line here.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "engine/vatxml/edekl_fixture.h"
#include "forms/definicje/DPEEdycja.h"
#include "forms/definicje/DPNLista.h"
#include "forms/definicje/FormulyPola.h"
#include "forms/definicje/definicje_fixture.h"
#include "forms/okna/haki.h"
#include "forms/summary/registry.h"
#include "forms/summary/summary_fixture.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vatue/callofstock/pair_editor.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/test/harness.h"
#include "host/ui/window_manager.h"
#include "host/test/hook_calls.h"
#include "host/test/ui_script.h"

namespace {

using host::Long;
using Nazwy = std::vector<std::string>;

// The window hooks of a list in the host's order.
Nazwy hakiListy(const host::HookList& l) {
    const bool jest[] = {l.onInit, l.setControlIds, l.afterWindowOpening, l.events, l.eventsAfterHandling, l.onReturn, l.onExit};
    Nazwy n;
    for (std::size_t i = 0; i < host::test::WindowHookNames.size(); ++i)
        if (jest[i]) n.emplace_back(host::test::WindowHookNames[i]);
    return n;
}

// What an extension does to a window, and the hooks the window then calls out of its list: none
// refusing (every hook), the start refused (the start and the closing ones), the open window
// refused (up to the refusal, then the closing ones).
struct Odmowa {
    const char* nazwa;
    std::function<void(host::svc::CallbackHooks&)> zainstaluj;
    std::function<Nazwy(const host::HookList&)> wywolane;
    bool oknoPracuje;  // the window reaches its event loop and takes the script's steps
    bool (*dotyczy)(const host::HookList&) = [](const host::HookList&) { return true; };
};
const std::vector<Odmowa>& odmowy() {
    static const std::vector<Odmowa> o{
        {"no refusal", [](host::svc::CallbackHooks&) {}, [](const host::HookList& l) { return hakiListy(l); }, true},
        {"the start refused", [](host::svc::CallbackHooks& h) { h.onInit = [](Long) -> Long { return 0; }; },
         [](const host::HookList& l) { return hakiListy({.onInit = l.onInit, .onReturn = l.onReturn, .onExit = l.onExit}); },
         false},
        {"the open window refused", [](host::svc::CallbackHooks& h) { h.afterWindowOpening = [](Long) -> Long { return 0; }; },
         [](const host::HookList& l) {
             return hakiListy({.onInit = l.onInit, .setControlIds = l.setControlIds, .afterWindowOpening = l.afterWindowOpening,
                               .onReturn = l.onReturn, .onExit = l.onExit});
         },
         false, [](const host::HookList& l) { return l.afterWindowOpening; }},  // a window that never asks cannot be refused
    };
    return o;
}

// One window run under each refusal: `otworz` opens it with the script's steps (played only where
// the window reaches its loop); the hooks it called are the list's, in its order, the exit last.
void sprawdzHaki(const std::string& nazwa, const host::HookList& lista, const std::function<void(host::test::UiScript&)>& kroki,
                 const std::function<void()>& otworz) {
    for (const Odmowa& o : odmowy()) {
        if (!o.dotyczy(lista)) continue;
        SCOPED_TRACE(nazwa + ": " + o.nazwa);
        host::svc::CallbackHooks h;
        // The window the extension's return hook hears it from, as "title|procedure" ("" when none
        // is open on the thread): the return comes while the window is still open.
        std::string oknoPowrotu = "-";
        h.onReturn = [&](Long) {
            const host::ui::Window* w = host::ui::topWindow();
            oknoPowrotu = w && w->isOpen() ? w->title() + "|" + w->name() : "";
        };
        o.zainstaluj(h);
        host::svc::ScopedCallbackHooks zakres(h);
        host::svc::clearCallbackCalls();
        {
            host::test::UiScript s;
            if (o.oknoPracuje) {
                s.in(nazwa);
                kroki(s);
                s.close();
            }
            otworz();
            EXPECT_EQ(s.pending(), 0u);
        }
        EXPECT_EQ(host::test::windowHooksCalled(), o.wywolane(lista));
        EXPECT_EQ(host::test::lastWindowHook(), "CALLBACKONEXIT");
        if (o.oknoPracuje && lista.onReturn) {
            EXPECT_NE(oknoPowrotu, "") << "the return hook came after the window closed";
            EXPECT_NE(oknoPowrotu.find(nazwa), std::string::npos) << oknoPowrotu;
        }
        // Every hook names the window's procedure, so that an extension knows which window it hears.
        std::set<Long> procedury;
        for (const auto& c : host::svc::callbackCalls())
            if (std::find(host::test::WindowHookNames.begin(), host::test::WindowHookNames.end(), c.name) !=
                host::test::WindowHookNames.end())
                procedury.insert(c.procedureId);
        EXPECT_EQ(procedury.size(), 1u);
        EXPECT_EQ(procedury.count(0), 0u);
    }
}

// The hook list of every declaration form, as the forms' windows call them: the start, the control
// registry, the open window, each event before and after its handling, the return and the exit.
constexpr host::HookList HakiFormy = host::AllWindowHooks;

// What an extension hears of a window's own events: each event before its handling and each after
// it, as its number and control. Every event the window handled comes back after its handling, but
// the close that ends the loop.
struct Podsluch {
    Nazwy przed, po;
    host::svc::CallbackHooks h;
    Podsluch(const Podsluch&) = delete;  // the hooks write into this object's lists
    Podsluch() {
        const auto slucha = [](Nazwy& v) {
            return [&v](Long) -> Long {
                const host::ui::Window* w = host::ui::topWindow();
                const auto* c = w ? w->find(w->field()) : nullptr;
                if (w) v.push_back(std::to_string(w->event()) + (c ? " " + c->label : ""));
                return 0;
            };
        };
        h.events = slucha(przed);
        h.eventsAfterHandling = slucha(po);
    }
    // Whether each event of the table, heard before its handling, came back after it.
    void sprawdz(const std::vector<std::pair<std::string, bool>>& tabela) const {
        for (const auto& [z, wraca] : tabela) {
            SCOPED_TRACE(z);
            ASSERT_NE(std::find(przed.begin(), przed.end(), z), przed.end());
            EXPECT_EQ(std::find(po.begin(), po.end(), z) != po.end(), wraca);
        }
    }
    // The events heard before their handling that never came back after it.
    Nazwy bezPo() const {
        Nazwy reszta = po, brak;
        for (const auto& z : przed) {
            auto i = std::find(reszta.begin(), reszta.end(), z);
            if (i == reszta.end()) brak.push_back(z);
            else reszta.erase(i);
        }
        return brak;
    }
};
const Nazwy TylkoZamkniecie{std::to_string(host::EVENT::CloseWindow)};

// ---- the VAT-7 family ------------------------------------------------------------------------------

class HakiRodzinyTest : public vat7::test::FormTest {
protected:
    // A period each version's record takes: a quarter of 2020 for the quarterly forms, a month of it
    // for the monthly ones, late 2017 for the editions of VAT-7 (17), 2016 for the VAT-7D forms.
    static std::pair<Short, Short> okres(const vat7::FormVersion& v) {
        if (v.id.procedureName.starts_with("VAT_7_17")) return {2017, 10};
        if (v.id.gidTyp == 7712) return {2016, 2};
        return {2020, Short(v.period == vat7::PeriodKind::Quarterly ? 2 : 5)};
    }
};

// Every registered version of the family with a window, a stored declaration opened for a change:
// the second tab of the window's sheet chosen reaches the event hooks; a refused start or open
// window stores nothing. Each version's declaration goes before the next: the oldest forms open
// the first declaration of their period, whatever its version.
TEST_F(HakiRodzinyTest, EveryVersionCallsTheFormsHooksInTheirOrder) {
    int okna = 0;
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        if (!v->window) continue;  // a record without its window is opened by the routines of its load
        ++okna;
        const auto [r, m] = okres(*v);
        const Long id = zapisanaWersji(*v, r, m);
        ASSERT_NE(id, 0) << v->id.procedureName;
        const std::string przed = stanBazy();
        const auto& kontrolki = vat7::windowDefOf(*v).controls;
        const auto arkusz = std::find_if(kontrolki.begin(), kontrolki.end(),
                                         [](const auto& c) { return c.type == host::ui::ControlType::Sheet; });
        ASSERT_NE(arkusz, kontrolki.end()) << v->id.procedureName;
        const std::string nazwaArkusza = arkusz->label;
        sprawdzHaki(
            std::string(v->id.procedureName), HakiFormy, [&](host::test::UiScript& s) { s.select(nazwaArkusza, 2); },
            [&] {
                czytaj(id, v->id.gidTyp);
                host::GLOBALREQUEST() = host::request::Change;
                host::svc::pushAnswer(host::ButtonNo, 1213);   // a question whether to save: no
                EXPECT_EQ(uruchom(*v), 0);
                host::svc::scriptedAnswers().clear();
            });
        EXPECT_EQ(stanBazy(), przed) << v->id.procedureName;
        host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    }
    EXPECT_GT(okna, 30);
}

// Which of each version's own events reach the extensions after their handling: the opening does;
// a tab of the sheet chosen does not (its handler ends the pass without the default action), nor
// the close that ends the loop where the form's handler takes the close; the oldest forms have no
// handler of the close, so it reaches the hook before the window's default action closes it.
TEST_F(HakiRodzinyTest, EveryVersionLetsTheExtensionsHearItsEventsAfterTheirHandling) {
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        if (!v->window) continue;
        SCOPED_TRACE(std::string(v->id.procedureName));
        const auto [r, m] = okres(*v);
        const Long id = zapisanaWersji(*v, r, m);
        ASSERT_NE(id, 0);
        const auto& kontrolki = vat7::windowDefOf(*v).controls;
        const auto arkusz = std::find_if(kontrolki.begin(), kontrolki.end(),
                                         [](const auto& c) { return c.type == host::ui::ControlType::Sheet; });
        ASSERT_NE(arkusz, kontrolki.end());
        Podsluch ps;
        host::svc::ScopedCallbackHooks zakres(ps.h);
        {
            host::test::UiScript s;
            s.in(std::string(v->id.procedureName)).select(arkusz->label, 2).close();
            czytaj(id, v->id.gidTyp);
            host::GLOBALREQUEST() = host::request::Change;
            host::svc::pushAnswer(host::ButtonNo, 1213);
            EXPECT_EQ(uruchom(*v), 0);
            host::svc::scriptedAnswers().clear();
            EXPECT_EQ(s.pending(), 0u);
        }
        // The opening reaches the hook; a tab chosen ends its pass in its control's handler and the
        // close that ends the loop ends it before the hook, but on the oldest forms.
        const bool najstarsza = v->policies.lifeCycle == vat7::LifeCycle::OpenExisting;
        ps.sprawdz({{std::to_string(host::EVENT::OpenWindow), true},
                    {std::to_string(host::EVENT::NewSelection) + " " + arkusz->label, false},
                    {std::to_string(host::EVENT::CloseWindow), najstarsza}});
        host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    }
}

// The oldest forms, which open the period's stored declaration: every event of their own handled,
// the opening-done event, the refreshes the host sends, its procedure-ban event, the end of the
// pass "Zapisz" with its save and the close it posts, reaches the extensions after its handling.
TEST_F(HakiRodzinyTest, TheOldestFormsLetTheExtensionsHearTheirOwnEventsAfterTheirHandling) {
    int formy = 0;
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        if (!v->window || v->policies.lifeCycle != vat7::LifeCycle::OpenExisting) continue;
        ++formy;
        SCOPED_TRACE(std::string(v->id.procedureName));
        const auto [r, m] = okres(*v);
        const Long id = zapisanaWersji(*v, r, m);
        ASSERT_NE(id, 0);
        Podsluch ps;
        host::svc::ScopedCallbackHooks zakres(ps.h);
        {
            host::test::UiScript s;
            s.in(std::string(v->id.procedureName))
                .check([](host::ui::Window& w) {
                    for (const Long z : {Long(0x501), Long(0x502), Long(0x50D)}) w.post(z);
                })
                .press("?save");
            czytaj(id, v->id.gidTyp);
            host::GLOBALREQUEST() = host::request::Change;
            EXPECT_EQ(uruchom(*v), 0);
            EXPECT_EQ(s.pending(), 0u);
        }
        EXPECT_EQ(ps.bezPo(), Nazwy{}) << ::testing::PrintToString(ps.przed);
        ps.sprawdz({{std::to_string(host::EVENT::OpenWindow), true},
                    {"4094", true},  // the form's own opening-done event
                    {"1281", true},
                    {"1282", true},
                    {"1293", true},
                    {std::to_string(host::EVENT::Completed), true},
                    {std::to_string(host::EVENT::CloseWindow), true}});  // posted by the save that went through
        host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    }
    EXPECT_EQ(formy, 3);
}

// An extension that takes the close of an oldest form after its handling keeps the window open:
// "Anuluj" refused so stays with the declaration and what the user typed; the next close, let
// through, ends the form, which stores nothing.
TEST_F(HakiRodzinyTest, TheOldestFormsStayOpenWhenTheExtensionTakesTheirClose) {
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        if (!v->window || v->policies.lifeCycle != vat7::LifeCycle::OpenExisting) continue;
        SCOPED_TRACE(std::string(v->id.procedureName));
        const auto [r, m] = okres(*v);
        const Long id = zapisanaWersji(*v, r, m);
        ASSERT_NE(id, 0);
        const std::string przed = stanBazy();
        host::svc::CallbackHooks h;
        int zamkniecia = 0;
        h.eventsAfterHandling = [&](Long) -> Long {
            const host::ui::Window* w = host::ui::topWindow();
            return w && w->event() == host::EVENT::CloseWindow && ++zamkniecia == 1 ? 1 : 0;
        };
        host::svc::ScopedCallbackHooks zakres(h);
        bool otwarte = false;
        std::string opis;
        {
            host::test::UiScript s;
            s.in(std::string(v->id.procedureName))
                .type("?VAT7:Tekst_5", "Po odmowie")
                .press("?CANCEL")
                .check([&](host::ui::Window& w) {
                    otwarte = w.isOpen();
                    opis = w.text("?VAT7:Tekst_5");
                })
                .close();
            czytaj(id, v->id.gidTyp);
            host::GLOBALREQUEST() = host::request::Change;
            EXPECT_EQ(uruchom(*v), 0);
            EXPECT_EQ(s.pending(), 0u);
        }
        EXPECT_TRUE(otwarte);
        EXPECT_EQ(opis, "Po odmowie");
        EXPECT_EQ(zamkniecia, 2);
        EXPECT_EQ(stanBazy(), przed);
        host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    }
}

// ---- the summary forms -----------------------------------------------------------------------------

class HakiPodsumowanTest : public summary::test::SummaryTest {};

// Every registered summary record with its window (VAT-UE/UEK, VAT-27, VAT-27K), a stored
// declaration of March 2017 (its quarter on a form of quarters) opened for a change.
TEST_F(HakiPodsumowanTest, EveryRecordCallsTheFormsHooksInTheirOrder) {
    int okna = 0;
    for (const summary::SummaryVersion* v : summary::registeredVersions()) {
        const std::string eksport(v->id.exportName);
        const bool zRodzajem = host::exportHas<Short(Short)>(eksport);
        if (host::exportIsStandIn(eksport) || !(zRodzajem || host::exportHas<Short()>(eksport))) continue;
        ++okna;
        const bool kwartaly = v->period.kind == summary::PeriodKind::Quarterly;
        const Short rodzaj = kwartaly ? v->id.quarterlyKind : v->id.monthlyKind;
        PodNag p;
        p.GIDTyp = v->id.gidTyp;
        p.GIDNumer = naglowek(v->id.gidTyp, rodzaj, 2017, kwartaly ? 1 : 3, 0, v->id.ponWersja);
        host::db::buf<PodNag>() = p;
        ASSERT_EQ(host::db::GET<PodNag>(), 0) << eksport;
        p = host::db::buf<PodNag>();
        const Long przed = ile("SELECT PON_Wersja + 10 * PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " +
                               std::to_string(p.GIDNumer));
        sprawdzHaki(
            std::string(v->id.procedureName), HakiFormy, [](host::test::UiScript& s) { s.select("?CurrentTab", 2); },
            [&] {
                host::db::buf<PodNag>() = p;
                host::GLOBALREQUEST() = host::request::Change;
                host::svc::pushAnswer(host::ButtonNo, 1213);
                (void)(zRodzajem ? host::bind<Short(Short)>(eksport)(rodzaj) : host::bind<Short()>(eksport)());
                host::svc::scriptedAnswers().clear();
            });
        EXPECT_EQ(ile("SELECT PON_Wersja + 10 * PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(p.GIDNumer)),
                  przed);
    }
    EXPECT_GT(okna, 10);
}

// Each summary form's own events reach the extensions after their handling: the opening, the form's
// opening-done event, a tab chosen; only the close that ends the loop does not come back.
TEST_F(HakiPodsumowanTest, EveryRecordLetsTheExtensionsHearItsEventsAfterTheirHandling) {
    for (const summary::SummaryVersion* v : summary::registeredVersions()) {
        const std::string eksport(v->id.exportName);
        const bool zRodzajem = host::exportHas<Short(Short)>(eksport);
        if (host::exportIsStandIn(eksport) || !(zRodzajem || host::exportHas<Short()>(eksport))) continue;
        SCOPED_TRACE(eksport);
        const bool kwartaly = v->period.kind == summary::PeriodKind::Quarterly;
        const Short rodzaj = kwartaly ? v->id.quarterlyKind : v->id.monthlyKind;
        PodNag p;
        p.GIDTyp = v->id.gidTyp;
        p.GIDNumer = naglowek(v->id.gidTyp, rodzaj, 2017, kwartaly ? 1 : 3, 0, v->id.ponWersja);
        Podsluch ps;
        host::svc::ScopedCallbackHooks zakres(ps.h);
        {
            host::test::UiScript s;
            s.in(std::string(v->id.procedureName)).select("?CurrentTab", 2).close();
            host::db::buf<PodNag>() = p;
            ASSERT_EQ(host::db::GET<PodNag>(), 0);
            host::GLOBALREQUEST() = host::request::Change;
            host::svc::pushAnswer(host::ButtonNo, 1213);
            (void)(zRodzajem ? host::bind<Short(Short)>(eksport)(rodzaj) : host::bind<Short()>(eksport)());
            host::svc::scriptedAnswers().clear();
            EXPECT_EQ(s.pending(), 0u);
        }
        EXPECT_EQ(ps.bezPo(), TylkoZamkniecie) << ::testing::PrintToString(ps.przed);
        ps.sprawdz({{std::to_string(host::EVENT::OpenWindow), true},
                    {"4094", true},  // the form's own opening-done event
                    {std::to_string(host::EVENT::GainFocus), true},
                    {std::to_string(host::EVENT::NewSelection) + " ?CurrentTab", true},
                    {std::to_string(host::EVENT::CloseWindow), false}});
    }
}

// ---- the other windows -------------------------------------------------------------------------------

// The windows of the declaration engine, the payroll, the designer and the call-off stock, each
// opened by its export as its callers open it, with the hook list its procedure calls: the window, its steps (an
// event of a control, which the window handles and closes after its handling) and the list.
class HakiOkienTest : public summary::test::SummaryTest {
protected:
    void TearDown() override {
        host::waitForStartedThreads();  // the recent-objects thread of an editor
        SummaryTest::TearDown();
    }
};

// The stored row that `klucz` names, read into the thread's buffer of its table.
template <class T, class Klucz>
void naWierszu(const Klucz& klucz, std::string_view indeks = {}) {
    host::db::CLEAR<T>();
    klucz(host::db::buf<T>());
    ASSERT_EQ(host::db::GET<T>(indeks), 0) << T::table().name;
}
// The declaration `gid` in the PodNag buffer, as a list or a form leaves it for the window.
void naDeklaracji(Long gid) {
    naWierszu<PodNag>([gid](PodNag& n) { n.GIDNumer = gid; }, "PrimaryNoType");
}

// The designer's record editors, each opened for view on a row of the sample definition: the
// definition, its field 3, the first column of its list field 9.
enum EdytorProjektanta { EdytorDefinicji, EdytorPola, EdytorKolumny };
void edytorProjektanta(EdytorProjektanta e) {
    using definicje::test::DemoVat;
    if (e != EdytorKolumny) naWierszu<DefPodNag>([](DefPodNag& n) { n.ID = DemoVat; });
    if (e != EdytorDefinicji)
        naWierszu<DefPodElem>([e](DefPodElem& p) { p.DPNID = DemoVat, p.Lp = e == EdytorPola ? 3 : 9; });
    if (e == EdytorKolumny) naWierszu<DefPodElemKolumny>([](DefPodElemKolumny& k) { k.DPNId = DemoVat, k.DPELp = 9, k.Id = 1; });
    host::GLOBALREQUEST() = host::request::View;
    e == EdytorDefinicji ? DPNEdycja() : e == EdytorPola ? DPEEdycja() : DPKEdycja();
}

TEST_F(HakiOkienTest, EachWindowCallsItsProceduresHooksInTheirOrder) {
    struct Okno {
        const char* nazwa;  // as the script finds it
        std::function<void(host::test::UiScript&)> kroki;
        std::function<void()> otworz;
        host::HookList haki;
    };
    const auto zakladka = [](host::test::UiScript& s) { s.select("?CurrentTab", 1); };
    std::string rejestr;
    Long data = 0;
    // A declaration of the seed's user-defined VAT declaration, shown in its editor.
    const Long zdefiniowana = silnik::test::dodajDeklaracje(definicje::test::DemoVat, 2022, 3);
    // A call-off stock row of a VAT-UE (5) declaration, shown in its editor.
    const Long ue = naglowek(7686, 17, 2026, 10, 0);
    host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, "
                         "POE_Pozycja, POE_SubPozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer) VALUES "
                         "(7686, 1, ?, 16001, 17, 16001, 1, 'DE814562397           MUELLER', '', 0, 0, 6)",
                         {std::int64_t{ue}});
    // A VAT-UEK (5) declaration of the same month, for its pair editor.
    const Long uek = naglowek(7689, 18, 2026, 10, 0);
    const std::vector<Okno> okna{
        // The VAT declaration list and the register window.
        {"Deklaracje", zakladka, [] { host::bind<void()>("VAT7LISTA")(); }, host::AllWindowHooks},
        {"ListaRejestrVAT", [](host::test::UiScript& s) { s.type("?VATMiesiac", "9"); },
         [] { host::bind<void(Byte, Long, Short)>("LISTAREJESTRVAT")(0, 0, 0); }, host::AllWindowHooks},
        // The list of the bad-debt corrections.
        {"VAT7_ZD_ListaKorekt", zakladka, [] { host::bind<void(Long, Short)>("VAT7_ZD_LISTAKOREKT")(0, 1); },
         host::AllWindowHooks},
        // The engine's declaration list and definition list.
        {"PonLista", zakladka, [] { host::bind<void(Byte)>("PONLISTA")(0); }, host::AllWindowHooks},
        {"DPNLista", zakladka, [] { host::bind<void()>("DPNLISTA")(); }, host::AllWindowHooks},
        // The payroll list.
        {"Kwoty z deklaracji od wynagrodzeń", zakladka, [] { host::bind<void()>("DEKLLISTA")(); }, host::AllWindowHooks},
        // The payroll editor on a new DRA.
        {"DeklEdycja", [](host::test::UiScript& s) { s.press("?TABKWOTYDRA"); },
         [] {
             host::db::CLEAR<PodNag>();
             auto& p = host::db::buf<PodNag>();
             p.GIDTyp = 6400, p.TypPodatku = 120, p.Rok = 2021, p.Miesiac = 5, p.Wersja = 5;
             host::GLOBALREQUEST() = host::request::Insert;
             host::bind<void()>("DEKLEDYCJA")();
         },
         host::AllWindowHooks},
        // The payroll import window: the init hook, the control registry, the after-opening hook that
        // may refuse it, the return and the exit, and the events before their handling only.
        {"Import deklaracji z ZA VU", zakladka, [] { (void)host::bind<Short()>("ImportDeklDTS")(); },
         {.onInit = true, .setControlIds = true, .afterWindowOpening = true, .events = true, .onReturn = true,
          .onExit = true}},
        // The register and date of the bad-debt corrections: the callbacks on init, events and exit
        // with the control registry; the date of the VAT-status check: around init,
        // events, return and exit with the control registry. Neither has the hook of
        // the open window.
        {"VAT_ParametryZD", [](host::test::UiScript& s) { s.select("?Rejestr", 1); },
         [&] { host::bind<void(Byte, std::string&, Long&)>("VAT_ParametryZD")(1, rejestr, data); },
         {.onInit = true, .setControlIds = true, .events = true, .eventsAfterHandling = true, .onExit = true}},
        {"SprawdzStatusVatParam", [](host::test::UiScript& s) { s.type("?dataParam", "2016-05-04"); },
         [] { (void)host::bind<Long()>("SPRAWDZSTATUSVATPARAM")(); },
         {.onInit = true, .setControlIds = true, .events = true, .eventsAfterHandling = true, .onReturn = true,
          .onExit = true}},
        // The declaration editor: every hook, the control registry and the open window's hook before
        // the declaration is read, and the after-handling hook of each event.
        {"PonEdycja", zakladka,
         [&] {
             host::db::CLEAR<PodNag>();
             host::db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
             host::db::buf<PodNag>().GIDNumer = zdefiniowana;
             host::GLOBALREQUEST() = host::request::View;
             host::bind<void()>("PONEDYCJA")();
         },
         host::AllWindowHooks},
        // The JPK sending window on a declaration in the buffer.
        {"", zakladka,
         [&] {
             naDeklaracji(ue);
             host::bind<void(std::string)>("JPKWysylkaMF")("");
         },
         host::AllWindowHooks},
        // The call-off stock position editor and the VAT-UEK element editor: every hook, the events
        // before and after their handling too.
        {"VATUEEdycjaPoz", zakladka,
         [&] {
             naDeklaracji(ue);
             auto& e = host::db::buf<PodElem>();
             e = PodElem{};
             e.GIDTyp = 7686;
             e.GIDNumer = ue;
             e.GIDLp = 16001;
             host::GLOBALREQUEST() = host::request::View;
             host::bind<void()>("VATUEEDYCJAPOZ")();
         },
         host::AllWindowHooks},
        {"VATUEKEdycjaElem", [](host::test::UiScript& s) { s.select("?CurrentTab", 1); },
         [] { host::bind<void(std::string)>("VATUEKEDYCJAELEM")(""); }, host::AllWindowHooks},
        // The VAT-UEK pair editor on a pair of the declaration, shown as the form shows it once the declaration
        // left "Bufor".
        {"VATUEKEdycjaPoz", zakladka,
         [&] {
             naDeklaracji(uek);
             vatue::cos::PozycjaVATUEK para;
             para.GidNumer = uek;
             para.para.Pozycja = 16001;
             para.para.B.GidLp = 16001, para.para.B.SubPozycja = 1;
             para.para.J.GidLp = 16002, para.para.J.SubPozycja = 2;
             host::GLOBALREQUEST() = host::request::View;
             vatue::cos::VATUEKEdycjaPoz(para);
         },
         host::AllWindowHooks},
        // The e-declaration sending window on an accepted declaration in the buffer: the hooks at
        // init, after opening, around events, on return and on exit; its controls are registered
        // for translation and subclassing only, so no control registry reaches the extensions.
        {"Wysyłanie e-deklaracji", [](host::test::UiScript& s) { s.select("?Sheet1", 2); },
         [&] {
             vatxml::test::KomponentNagrywajacy komponent;
             const PodNag n = vatxml::test::deklaracja(2768, 1, 2026, 11);
             host::bind<void(Long)>("Wysylanie_eDeklaracji")(n.GIDNumer);
             host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{n.GIDNumer}});
         },
         {.onInit = true, .afterWindowOpening = true, .events = true, .eventsAfterHandling = true, .onReturn = true,
          .onExit = true}},
        // The designer's record editors, each on a row of the sample definition opened for view: the
        // definition, its field and a column of its list field.
        {"DPNEdycja", zakladka, [] { edytorProjektanta(EdytorDefinicji); }, host::AllWindowHooks},
        {"DPEEdycja", zakladka, [] { edytorProjektanta(EdytorPola); }, host::AllWindowHooks},
        {"DPKEdycja", zakladka, [] { edytorProjektanta(EdytorKolumny); }, host::AllWindowHooks},
        // The field definition window: the hooks around init, events and exit, no control registry
        // and no hook of the open window.
        {"ZdefiniujPole", zakladka,
         [] {
             Byte kwoty = 0;
             Long filtr = 0;
             std::string wyrazenie = "p1";
             (void)ZdefiniujPole(definicje::test::DemoVat, 3, 11, 4001, kwoty, filtr, 1, wyrazenie);
         },
         {.onInit = true, .events = true, .eventsAfterHandling = true, .onReturn = true, .onExit = true}},
        // The field reference picker the formula popup opens: the host's window hooks.
        {"WprowadzPoleDeklaracji", zakladka,
         [] {
             std::string symbol;
             Long pole = 0, okres = 0, wersja = 0;
             (void)WPROWADZPOLEDEKLARACJI(3, definicje::test::DemoVat, symbol, pole, okres, wersja);
         },
         host::AllWindowHooks},
    };
    for (const Okno& o : okna) sprawdzHaki(o.nazwa, o.haki, o.kroki, o.otworz);
}

// An extension hears each event of a designer's editor twice, before and after the window's own
// handling, whatever the window did with it: the window opening, a tab chosen, a button pressed,
// the close. Each event as the extension sees it: its number and its control.
TEST_F(HakiOkienTest, TheDesignersEditorsLetTheExtensionsHearEachEventAfterItsHandling) {
    struct Edytor {
        const char* nazwa;
        EdytorProjektanta e;
    };
    for (const Edytor& o : {Edytor{"DPNEdycja", EdytorDefinicji}, Edytor{"DPEEdycja", EdytorPola},
                            Edytor{"DPKEdycja", EdytorKolumny}}) {
        SCOPED_TRACE(o.nazwa);
        Podsluch ps;
        const Nazwy &przed = ps.przed, &po = ps.po;
        host::svc::ScopedCallbackHooks zakres(ps.h);
        {
            host::test::UiScript s;
            s.in(o.nazwa).select("?CurrentTab", 1).press("?Cli_Anuluj");
            edytorProjektanta(o.e);
            EXPECT_EQ(s.pending(), 0u);
        }
        const std::string wybor = std::to_string(host::EVENT::NewSelection) + " ?CurrentTab",
                          przycisk = std::to_string(host::EVENT::Accepted) + " ?Cli_Anuluj",
                          otwarcie = std::to_string(host::EVENT::OpenWindow),
                          zamkniecie = std::to_string(host::EVENT::CloseWindow);
        for (const std::string& z : {otwarcie, wybor, przycisk, zamkniecie})
            EXPECT_NE(std::find(przed.begin(), przed.end(), z), przed.end()) << z;
        EXPECT_EQ(po, przed);
    }
}

// The payroll list and editor: the window's own events (the opening, the list's opening-done event)
// and a tab chosen reach the extensions after their handling; only the close that ends the loop does
// not come back.
TEST_F(HakiOkienTest, ThePayrollListAndEditorLetTheExtensionsHearTheirEventsAfterTheirHandling) {
    struct Okno {
        const char* nazwa;
        Long zakladka;  // a shown tab of the sheet
        std::function<void()> otworz;
        std::vector<std::pair<std::string, bool>> zdarzenia;
    };
    const std::string otwarcie = std::to_string(host::EVENT::OpenWindow),
                      wybor = std::to_string(host::EVENT::NewSelection) + " ?CurrentTab",
                      zamkniecie = std::to_string(host::EVENT::CloseWindow);
    const std::vector<Okno> okna{
        {"Kwoty z deklaracji od wynagrodzeń", 2, [] { host::bind<void()>("DEKLLISTA")(); },
         {{otwarcie, true}, {"4094", true}, {wybor, true}, {zamkniecie, false}}},
        {"DeklEdycja", 7,  // a new DRA, its payments' tab
         [] {
             host::db::CLEAR<PodNag>();
             auto& p = host::db::buf<PodNag>();
             p.GIDTyp = 6400, p.TypPodatku = 120, p.Rok = 2021, p.Miesiac = 5, p.Wersja = 5;
             host::GLOBALREQUEST() = host::request::Insert;
             host::bind<void()>("DEKLEDYCJA")();
         },
         {{otwarcie, true}, {wybor, true}}},
    };
    for (const Okno& o : okna) {
        SCOPED_TRACE(o.nazwa);
        Podsluch ps;
        host::svc::ScopedCallbackHooks zakres(ps.h);
        {
            host::test::UiScript s;
            s.in(o.nazwa).select("?CurrentTab", o.zakladka).close();
            o.otworz();
            host::svc::scriptedAnswers().clear();
            EXPECT_EQ(s.pending(), 0u);
        }
        EXPECT_EQ(ps.bezPo(), TylkoZamkniecie) << ::testing::PrintToString(ps.przed);
        ps.sprawdz(o.zdarzenia);
    }
}

}  // namespace
