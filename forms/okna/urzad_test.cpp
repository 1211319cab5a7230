// The tax office of a stored declaration on every registered form kind, as the user changes it in
// the window: an acronym typed, an acronym no office has typed and the list's first row taken by
// its number, an office picked by its text from the office button's list, and that list cancelled.
// After the save the declaration's office reference, the code item it files under and the name
// item it stores name the office picked, and its XML file is addressed to that office's code; the
// list cancelled changes nothing (the office, its code and its name stay). The
// VAT-7 family and the summary forms are walked through their registries and the declaration
// engine's editor through the definitions stored, so a registered form kind is covered without a
// new line here. The VAT-ZD notification keeps no office (its header is the period, the status
// and the link to its main declaration): its window has no office controls.
#include <functional>
#include <string>
#include <vector>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "engine/okna/urzad_rekord.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/summary/registry.h"
#include "forms/summary/summary_fixture.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vatzd/window.h"
#include "host/rt/exports.h"
#include "host/svc/system_log.h"
#include "host/svc/global_request.h"
#include "host/test/ui_script.h"

namespace {

using host::Long;

// The sample's offices: the declarations start addressed to the company's office, the user turns
// to the other one.
constexpr Long Pierwszy = 1, Drugi = 2;
const char* const KodPierwszego = "1438";
const char* const KodDrugiego = "1471";

std::string tekstSql(const std::string& sql) { return host::valueText(host::db::scalar(sql)); }
std::string nazwaUrzedu(Long numer) {
    return tekstSql("SELECT URZ_Nazwa FROM HYK.Urzedy WHERE URZ_GIDNumer = " + std::to_string(numer));
}

// One way to the office, and whether it ends with an office picked.
struct Sposob {
    const char* nazwa;
    std::function<void(host::test::UiScript&)> kroki;
    bool wybrany;
};
const std::vector<Sposob>& sposoby() {
    static const std::vector<Sposob> s{
        {"an acronym typed", [](host::test::UiScript& u) { u.type("?sUrzad", "1 MAZ. US WARSZAWA"); }, true},
        {"an acronym no office has, the list's first row by its number",
         [](host::test::UiScript& u) { u.type("?sUrzad", "MAZ").pick("1"); }, true},
        {"picked by its text from the office button's list",
         [](host::test::UiScript& u) { u.press("?USButton").pick("1 MAZ. US WARSZAWA"); }, true},
        {"the office button's list cancelled", [](host::test::UiScript& u) { u.press("?USButton").pick(""); }, false},
    };
    return s;
}

// Where a form kind keeps its office: the items of its code and its name (0: the form stores
// none), what its record says of the office, and whether a writer files it as XML.
struct Miejsca {
    Short kod = 0, nazwa = 0;
    okna::ZasadyUrzedu zasady;
    bool xml = false;
};

// The declaration `id` as saved after one way to the office: its reference, its code and name
// items, and the code its XML file names.
void sprawdzZapisana(Long id, const Miejsca& m, const Sposob& s, const std::string& kodPrzed = KodPierwszego,
                     const std::string& nazwaPrzed = nazwaUrzedu(Pierwszy)) {
    const std::string nr = std::to_string(id);
    auto pozycja = [&](Short lp) {
        return tekstSql("SELECT IFNULL((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = " + nr +
                        " AND POE_GIDLp = " + std::to_string(lp) + "), '')");
    };
    const Long urzad = Long(host::valueInt(host::db::scalar("SELECT PON_USNumer FROM HYK.PodNag WHERE PON_GIDNumer = " + nr)));
    if (s.wybrany) {
        EXPECT_EQ(urzad, Drugi);
        if (m.kod) {
            EXPECT_EQ(pozycja(m.kod), KodDrugiego);
        }
        if (m.nazwa) {
            EXPECT_EQ(pozycja(m.nazwa), nazwaUrzedu(Drugi));
        }
        // The file takes the code from the code item: a form that stores none files no office.
        if (m.xml && m.kod) {
            host::SystemLogClass log;
            const std::string xml =
                host::bind<std::string(Long, Byte, Long*, host::SystemLogClass*)>("EKSPORTXMLVAT7")(id, 1, nullptr, &log);
            EXPECT_NE(xml.find(std::string("KodUrzedu>") + KodDrugiego + "</"), std::string::npos)
                << host::svc::renderLog(log) << xml.substr(0, 2000);
        }
        return;
    }
    // The list cancelled changed nothing: the office, its code and its name are those it had.
    EXPECT_EQ(urzad, Pierwszy);
    if (m.kod) {
        EXPECT_EQ(pozycja(m.kod), kodPrzed);
    }
    if (m.nazwa) {
        EXPECT_EQ(pozycja(m.nazwa).rfind(nazwaPrzed, 0), 0u) << pozycja(m.nazwa);
    }
}

// The office steps on the window's first tab, then the save; the window closes after it (a question
// whether to save, asked when it did not, is answered "no" and fails the test).
void kroki(host::test::UiScript& u, const std::string& arkusz, const Sposob& s, bool przelicz = false) {
    u.select(arkusz, 1).check([](host::ui::Window& w) { EXPECT_EQ(w.text("?sUrzad"), "US W-wa Śródmieście"); });
    s.kroki(u);
    u.check([&s](host::ui::Window& w) { EXPECT_EQ(w.text("?sUrzad"), s.wybrany ? "1 MAZ. US WARSZAWA" : "US W-wa Śródmieście"); });
    // Without an office the save goes from the second page: on the first the blank acronym, which
    // the VAT-7 family requires, stops the save there.
    if (!s.wybrany) u.select(arkusz, 2);
    if (przelicz) u.press("?PrzeliczButton");
    u.press("?Cli_Zapisz");
}

bool maUrzad(const host::ui::WindowDef& d) {
    bool przycisk = false, akronim = false;
    for (const auto& c : d.controls) {
        przycisk |= c.label == "?USButton";
        akronim |= c.label == "?sUrzad";
    }
    return przycisk && akronim;
}

// What the window said, for a failure's context.
std::string pokazane() {
    std::string t;
    for (const auto& m : host::svc::shownMessages()) t += "[" + std::to_string(m.number) + "] " + m.text + "\n";
    return t;
}

std::string arkuszOkna(const host::ui::WindowDef& d) {
    for (const auto& c : d.controls)
        if (c.type == host::ui::ControlType::Sheet) return c.label;
    return "?CurrentTab";
}

// ---- the VAT-7 family ------------------------------------------------------------------------------

class UrzadRodzinyTest : public vat7::test::FormTest {};

// Every registered version of the family with a window, a declaration of its period computed and
// saved as a new one is addressed to the company's office, then opened for a change once per way.
// The office code is filed in box 155 where the version's catalogue has it, the name in box 6 (text
// 5). The oldest forms keep no office of their own (box 6 is typed or taken from the company card,
// the first form with an office is VAT-7 (8)): their windows have neither the office button nor
// its acronym, and they are the only ones.
TEST_F(UrzadRodzinyTest, EveryVersionNamesOneOfficeInItsHeaderItemsAndFile) {
    int wersje = 0;
    std::vector<std::string> bezUrzedu;
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        if (!v->window) continue;
        const std::string procedura(v->id.procedureName);
        if (!maUrzad(vat7::windowDefOf(*v))) {
            bezUrzedu.push_back(procedura);
            continue;
        }
        Miejsca m{.zasady = v->office, .xml = vatxml::wersje::wersjaDokumentu(v->id.gidTyp, v->id.ponWersja) != nullptr};
        for (const auto& r : v->generation->catalogue) {
            if (r.item == 155) m.kod = 155;
            if (r.item == 5) m.nazwa = 5;
        }
        const std::string arkusz = arkuszOkna(vat7::windowDefOf(*v));
        ++wersje;
        for (const Sposob& s : sposoby()) {
            SCOPED_TRACE(procedura + ": " + s.nazwa);
            wersja = v;
            const auto [r, okres] = vat7::test::okresWersji(*v);
            const Long id = zapisanaWersji(*v, r, okres);
            ASSERT_NE(id, 0);
            ASSERT_EQ(host::valueInt(host::db::scalar("SELECT PON_USNumer FROM HYK.PodNag WHERE PON_GIDNumer = " +
                                                      std::to_string(id))),
                      Pierwszy);
            host::svc::pushAnswer(host::ButtonNo, 1213);
            otworzWersje(*v, id, [&](host::test::UiScript& u) { kroki(u, arkusz, s); });
            EXPECT_EQ(host::svc::scriptedAnswers().pending(), 1u) << "asked whether to save\n" << pokazane();
            host::svc::scriptedAnswers().clear();
            sprawdzZapisana(id, m, s);
            host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ?", {std::int64_t{id}});
            host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}});
        }
    }
    EXPECT_GT(wersje, 30);
    EXPECT_EQ(bezUrzedu, (std::vector<std::string>{"VAT_7_4", "VAT_7_6", "VAT_7_6a", "VAT_7_7"}));
}

// ---- the summary forms -----------------------------------------------------------------------------

class UrzadPodsumowanTest : public summary::test::SummaryTest {};

Short pozycjaZrodla(const summary::SummaryVersion& v, summary::Source zrodlo) {
    for (const auto& h : v.header)
        if (h.source == zrodlo && h.written) return h.item;
    return 0;
}

// Every registered summary record with its window (VAT-UE/UEK, VAT-27 with its grouped forms,
// VAT-27K), a stored declaration of March 2017, or of the first year of its form's file (its
// quarter on a form of quarters), addressed to
// the company's office, opened for a change once per way.
TEST_F(UrzadPodsumowanTest, EveryRecordNamesOneOfficeInItsHeaderItemsAndFile) {
    int okna = 0;
    for (const summary::SummaryVersion* v : summary::registeredVersions()) {
        const auto okno = summary::test::oknoRekordu(*v);
        if (!okno) continue;
        ++okna;
        const Miejsca m{pozycjaZrodla(*v, summary::Source::OfficeCode), pozycjaZrodla(*v, summary::Source::OfficeText),
                        v->office, vatxml::wersje::wersjaDokumentu(v->id.gidTyp, v->id.ponWersja) != nullptr};
        const bool kwartaly = v->period.kind == summary::PeriodKind::Quarterly;
        const Short rodzaj = rodzajRekordu(*v);
        // A correction is computed against the accepted summary of its period, made beside it.
        const bool korekta = summary::previousKinds(*v, rodzaj).correction == rodzaj;
        const Short rodzajBazy = summary::previousKinds(*v, rodzaj).summary;
        Short typBazy = 0;
        for (const summary::SummaryVersion* b : summary::registeredVersions())
            if (b->id.monthlyKind == rodzajBazy || b->id.quarterlyKind == rodzajBazy) typBazy = b->id.gidTyp;
        for (const Sposob& s : sposoby()) {
            SCOPED_TRACE(std::string(v->id.procedureName) + ": " + s.nazwa);
            host::svc::clearShownMessages();
            Long baza = 0;
            if (korekta) {
                ASSERT_NE(typBazy, 0);
                baza = naglowek(typBazy, rodzajBazy, rokRekordu(*v), kwartaly ? 1 : 3, 1, v->period.maxWersja);
            }
            const PodNag p = zapisanaRekordu(*v);
            host::db::execParams("UPDATE HYK.PodNag SET PON_USTyp = 4304, PON_USFirma = 1, PON_USNumer = ? WHERE PON_GIDNumer = ?",
                                 {std::int64_t{Pierwszy}, std::int64_t{p.GIDNumer}});
            host::db::buf<PodNag>() = p;
            ASSERT_EQ(host::db::GET<PodNag>(), 0);
            {
                host::test::UiScript u;
                u.in(std::string(v->id.procedureName));
                kroki(u, "?CurrentTab", s);
                host::GLOBALREQUEST() = host::request::Change;
                host::svc::pushAnswer(host::ButtonNo, 1213);
                (void)okno(rodzaj);
                EXPECT_EQ(u.pending(), 0u);
                EXPECT_EQ(host::svc::scriptedAnswers().pending(), 1u) << "asked whether to save\n" << pokazane();
                host::svc::scriptedAnswers().clear();
            }
            // The declaration made here has no items: a cancelled list leaves it without them.
            sprawdzZapisana(p.GIDNumer, m, s, "", "");
            for (Long id : {p.GIDNumer, baza}) {
                host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ?", {std::int64_t{id}});
                host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}});
            }
        }
    }
    EXPECT_GT(okna, 10);
    EXPECT_FALSE(maUrzad(summary::window::windowDefOf(vatzd::ZdDesc)));
}

// ---- the declaration engine's editor ---------------------------------------------------------------

class UrzadEdytoraTest : public summary::test::SummaryTest {};

// Every declaration of the seed's definitions (the user-defined declarations and the JPK ones; an
// attachment is filed with its declaration and names no office of its own) in "Bufor" of March
// 2022, addressed to the company's office, opened in the editor for a change once per way. The
// editor keeps the office's code in item 751 and no name; the list cancelled clears the reference
// and the code. It refuses the save of a declaration without an office (8321), so its stored office
// stays; a JPK file (tax kinds 601 to 606) is saved without one. A JPK file is computed again before
// the save: it takes a changed office only so.
TEST_F(UrzadEdytoraTest, EveryDefinitionNamesOneOfficeInItsHeaderAndCodeItem) {
    struct Definicja {
        Long id;
        Short typPodatku;
    };
    std::vector<Definicja> definicje;
    host::db::runSql("SELECT DPN_ID, DPN_TypPodatku FROM HYK.DefPodNag WHERE DPN_Zalacznik = 0 ORDER BY DPN_ID",
                     [&](const std::vector<host::Value>& r) {
                         definicje.push_back({Long(host::valueInt(r[0])), Short(host::valueInt(r[1]))});
                     });
    ASSERT_GE(definicje.size(), 2u);
    const Miejsca m{.kod = Short(PozycjaKodUrzedu), .nazwa = 0, .zasady = {.nazwa = okna::NazwaUrzedu::Brak}, .xml = false};
    for (const Definicja& d : definicje) {
        for (const Sposob& s : sposoby()) {
            const bool jpk = d.typPodatku >= 601 && d.typPodatku <= 606;
            SCOPED_TRACE("definition " + std::to_string(d.id) + " (tax kind " + std::to_string(d.typPodatku) + "): " + s.nazwa);
            host::svc::clearShownMessages();
            const Long id = silnik::test::dodajDeklaracje(d.id, 2022, 3, 1, 0, 0, d.typPodatku);
            host::db::execParams("UPDATE HYK.PodNag SET PON_USTyp = 4304, PON_USFirma = 1, PON_USNumer = ? WHERE PON_GIDNumer = ?",
                                 {std::int64_t{Pierwszy}, std::int64_t{id}});
            {
                host::test::UiScript u;
                u.in("PonEdycja");
                kroki(u, "?CurrentTab", s, jpk);
                host::db::CLEAR<PodNag>();
                host::db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
                host::db::buf<PodNag>().GIDNumer = id;
                host::GLOBALREQUEST() = host::request::Change;
                host::svc::pushAnswer(host::ButtonNo, 1213);
                host::bind<void()>("PONEDYCJA")();
                EXPECT_EQ(u.pending(), 0u);
                // Nothing is left unsaved: the close asks nothing.
                EXPECT_EQ(host::svc::scriptedAnswers().pending(), 1u) << pokazane();
                host::svc::scriptedAnswers().clear();
            }
            if (s.wybrany || jpk) {
                sprawdzZapisana(id, m, s);
            } else {
                // The cancelled list kept the office: the save is not refused for want of one.
                EXPECT_EQ(pokazane().find("[8321]"), std::string::npos) << pokazane();
                EXPECT_EQ(host::valueInt(host::db::scalar("SELECT PON_USNumer FROM HYK.PodNag WHERE PON_GIDNumer = " +
                                                          std::to_string(id))),
                          Pierwszy);
            }
            host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ?", {std::int64_t{id}});
            host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}});
        }
    }
}

}  // namespace
