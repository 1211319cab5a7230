// Opening a stored summary declaration reads only its own rows: among ten thousand declarations of
// every summary version in the directory, each with its items, every statement the window runs
// while it opens and closes (the period's sheet sum of a correction included) reaches the
// declaration tables through a key, never by a scan. A record without its window yet is opened by
// the routines the window's load calls. A new record adds a row to the table below.
#include <sqlite3.h>

#include <fmt/format.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "forms/summary/registry.h"
#include "forms/summary/summary_fixture.h"
#include "host/rt/exports.h"
#include "host/svc/global_request.h"
#include "host/test/ui_script.h"

namespace {

using host::ui::Window;

constexpr Short OpenYear = 2017, OpenMonth = 3;

// Ten thousand declarations numbered from 500001, of the directory's summary versions in turn, of
// years 2005 to 2020 (March 2017 among them), each with ten items, item 6 (the sheet counter that
// the period's sheet sum reads) one of them.
void otherDeclarations() {
    std::string versions;
    for (const summary::SummaryVersion* v : summary::registeredVersions())
        versions += fmt::format("{}({}, {}, {})", versions.empty() ? "" : ", ", v->id.gidTyp, v->id.ponWersja,
                                v->id.monthlyKind);
    ASSERT_FALSE(versions.empty());
    host::db::execRaw(
        "WITH RECURSIVE w(t, v, k) AS (VALUES " + versions +
        "), wn AS (SELECT t, v, k, row_number() OVER (ORDER BY t, v) - 1 AS r FROM w), "
        "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
        "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
        "PON_Kwartal, PON_Status, PON_Numer, PON_Wersja) SELECT t, 1, 500000 + i, k, 2005 + i % 16, 1 + i % 12, "
        "1 + i % 12, i % 3, 1 + i / 192, v FROM n JOIN wn ON wn.r = i % (SELECT COUNT(*) FROM w)");
    host::db::execRaw(
        "WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < 10) "
        "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_KwotaL, "
        "POE_KwotaM) SELECT PON_GIDTyp, 1, PON_GIDNumer, j, j, 1, 1 FROM HYK.PodNag, k WHERE PON_GIDNumer > 500000");
}

// The kind the opened declaration has, and its period: March 2017, or its quarter for a form of
// quarters only.
bool quartersOnly(const summary::SummaryVersion& v) { return v.period.kind == summary::PeriodKind::Quarterly; }
Short openKind(const summary::SummaryVersion& v) { return quartersOnly(v) ? v.id.quarterlyKind : v.id.monthlyKind; }
Short openPeriod(const summary::SummaryVersion& v) { return quartersOnly(v) ? Short((OpenMonth + 2) / 3) : OpenMonth; }

// The opened declaration of March 2017 as its save leaves it: the header items its record writes
// for a company and three positions in each section.
Long storedDeclaration(const summary::SummaryVersion& v) {
    const Long id = Long(host::valueInt(host::db::scalar("SELECT IFNULL(MAX(PON_GIDNumer), 0) + 1 FROM HYK.PodNag")));
    host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                         "PON_Miesiac, PON_Kwartal, PON_Status, PON_Numer, PON_Wersja) VALUES (?, 1, ?, ?, ?, ?, ?, 0, "
                         "99, ?)",
                         {std::int64_t{v.id.gidTyp}, std::int64_t{id}, std::int64_t{openKind(v)},
                          std::int64_t{OpenYear}, std::int64_t{openPeriod(v)}, std::int64_t{openPeriod(v)},
                          std::int64_t{v.id.ponWersja}});
    host::db::Statement st("INSERT OR IGNORE INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, "
                           "POE_Pozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 0)");
    const auto add = [&](Short item, Long ordinal, std::string nazwa, std::string opis, const char* kwota) {
        st.bindAll({std::int64_t{v.id.gidTyp}, std::int64_t{id}, std::int64_t{item}, std::int64_t{ordinal},
                    std::move(nazwa), std::move(opis), Decimal::of(kwota)});
        st.step();
        st.reset();
    };
    for (const auto& h : v.header)
        if (h.written && summary::forKind(h, 1)) add(h.item, h.ordinal, std::string(h.label), "1", "0");
    for (const auto& s : v.sections)
        for (Short k = 0; k < 3; ++k) add(Short(s.firstItem + k), s.firstItem + k, "DE", "12345" + std::to_string(k), "100");
    return id;
}

// The names a statement reaches PodNag and PodElem by: the tables and their aliases.
std::set<std::string> declarationNames(const std::string& sql) {
    std::set<std::string> names{"PodNag", "PodElem"};
    static const std::regex alias(R"re(\b(PodNag|PodElem)"?\s+(AS\s+)?(\w+))re", std::regex::icase);
    static const std::set<std::string> keywords{"WHERE", "ON", "JOIN", "LEFT", "INNER", "SET", "VALUES", "ORDER",
                                                "GROUP", "AND", "OR", "USING", "INDEXED", "NOT", "DEFAULT", "SELECT"};
    for (std::sregex_iterator i(sql.begin(), sql.end(), alias), e; i != e; ++i) {
        std::string a = (*i)[3];
        std::string upper = a;
        for (auto& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (!keywords.contains(upper)) names.insert(a);
    }
    return names;
}

// The plan lines of a statement that scan PodNag or PodElem (with or without an index).
std::vector<std::string> declarationScans(const std::string& sql) {
    std::vector<std::string> scans;
    const auto names = declarationNames(sql);
    host::db::Statement st("EXPLAIN QUERY PLAN " + sql);
    while (st.step()) {
        const std::string line = host::valueText(st.column(3));
        if (!line.starts_with("SCAN ")) continue;
        std::string target = line.substr(5, line.find(' ', 5) - 5);
        target.erase(0, target.rfind('.') + 1);  // the schema ("HYK.PodElem")
        if (names.contains(target)) scans.push_back(line);
    }
    return scans;
}

// The check finds a scan however the statement names the table.
class OpeningPlanCheck : public host::test::DbTest {};

TEST_F(OpeningPlanCheck, FindsAScanOfADeclarationTable) {
    for (const char* sql : {"SELECT POE_Opis FROM HYK.PodElem WHERE POE_Nazwa = ?",
                            "SELECT e.POE_Opis FROM HYK.PodElem e WHERE e.POE_Nazwa = ?",
                            "SELECT 1 FROM HYK.PodNag AS n JOIN HYK.PodElem ON POE_GIDNumer = n.PON_GIDNumer WHERE "
                            "n.PON_Uwagi = ?"})
        EXPECT_FALSE(declarationScans(sql).empty()) << sql;
    EXPECT_TRUE(declarationScans("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = ?").empty());
}

// Every statement the thread's connection prepares while it lives, by its text.
class StatementLog {
public:
    explicit StatementLog(std::set<std::string>& texts) {
        sqlite3_trace_v2(host::db::connection(), SQLITE_TRACE_STMT, &StatementLog::onStatement, &texts);
    }
    ~StatementLog() { sqlite3_trace_v2(host::db::connection(), 0, nullptr, nullptr); }
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;

private:
    static int onStatement(unsigned, void* texts, void* statement, void*) {
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement)))
            static_cast<std::set<std::string>*>(texts)->insert(sql);
        return 0;
    }
};

// A record opened from a stored declaration; `sheetSum`: its load sums the period's sheets.
struct Opened {
    Short gidTyp, ponWersja;
    bool sheetSum = false;
};

class OpeningPlan : public summary::test::SummaryTest, public ::testing::WithParamInterface<Opened> {};

TEST_P(OpeningPlan, OpeningReadsOnlyTheDeclarationsOwnRows) {
    const summary::SummaryVersion* v = summary::findVersion(GetParam().gidTyp, GetParam().ponWersja);
    ASSERT_NE(v, nullptr);
    otherDeclarations();
    const Long id = storedDeclaration(*v);
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = v->id.gidTyp;
    p.GIDNumer = id;
    ASSERT_EQ(host::db::GET<PodNag>(), 0);
    host::GLOBALREQUEST() = host::request::Change;

    std::set<std::string> statements;
    Short result = -1;
    const std::string okno(v->id.exportName);
    // The window procedure takes the kind; the oldest forms' takes none.
    const bool withKind = host::exportHas<Short(Short)>(okno);
    if (!host::exportIsStandIn(okno) && (withKind || host::exportHas<Short()>(okno))) {
        const StatementLog log(statements);
        host::test::UiScript script;
        script.in(std::string(v->id.procedureName))
            .check([&](Window& w) {
                // A window may name the periodicity of the kind it opened in its title.
                const auto poOkresie = openKind(*v) == v->id.quarterlyKind ? v->id.titleQuarterly : v->id.titleMonthly;
                EXPECT_EQ(w.title(), poOkresie.empty() ? v->id.title : poOkresie);
            })
            .close();
        result = withKind ? host::bind<Short(Short)>(okno)(openKind(*v)) : host::bind<Short()>(okno)();
        EXPECT_EQ(script.pending(), 0u);
    } else {
        // A record without its window yet opens through the routines the window's load calls.
        const StatementLog log(statements);
        summary::SummaryData f(*v, openKind(*v));
        f.ZadanieWejsciowe = f.Zadanie = Short(host::request::Change);
        result = f.UstawStatus() == summary::Step::GoOn ? 0 : 1;
        (void)f.UstawStatusWysylki();
    }
    EXPECT_EQ(result, 0);

    const auto ran = [&](const char* piece) {
        for (const auto& s : statements)
            if (s.find(piece) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(ran("PodElem"));
    EXPECT_EQ(ran("POE_GIDLp = 6"), GetParam().sheetSum);
    for (const auto& sql : statements) {
        if (sql.starts_with("--")) continue;  // a trigger's own statements are traced under its name
        const auto scans = declarationScans(sql);
        EXPECT_TRUE(scans.empty()) << sql << "\n" << (scans.empty() ? "" : scans.front());
    }
}

const Opened Records[] = {
    {7686, 7},        // VAT-UE (5)
    {7689, 7, true},  // VAT-UEK (5)
    {7686, 6},        // VAT-UE (4)
    {7689, 6, true},  // VAT-UEK (4)
    {7686, 5},        // VAT-UE (3B)
    {7689, 5, true},  // VAT-UEK (3B)
    {7686, 4},        // VAT-UE (3)
    {7689, 4, true},  // VAT-UEK (3)
    {7686, 2},        // VAT-UE (2)
    {7689, 2, true},  // VAT-UEK (2)
    {7686, 1},        // VAT-UE (1)
    {7689, 1, true},  // VAT-UEK (1)
    {7697, 3},        // VAT-27 (2)
    {7697, 1},        // VAT-27 (1)
    {7698, 1, true},  // VAT-27K (1), a correction: it sums the period's sheets as well
};

INSTANTIATE_TEST_SUITE_P(Records, OpeningPlan, ::testing::ValuesIn(Records), [](const auto& i) {
    const summary::SummaryVersion* v = summary::findVersion(i.param.gidTyp, i.param.ponWersja);
    return v ? std::string(v->id.exportName) : fmt::format("{}_{}", i.param.gidTyp, i.param.ponWersja);
});

}  // namespace
