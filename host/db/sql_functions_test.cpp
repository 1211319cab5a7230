#include "host/db/sql_functions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <charconv>
#include <string>
#include <vector>

namespace {

using host::db::registerSqlFunctions;

// A REAL is shown with its shortest round-trip text (and ".0" when whole), so binary noise such
// as 5.551115123125783e-17 shows up and INTEGER and REAL results stay apart.
std::string shown(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_NULL: return "NULL";
        case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(st, i));
        case SQLITE_FLOAT: {
            char buf[400];
            auto [p, ec] = std::to_chars(buf, buf + sizeof buf, sqlite3_column_double(st, i), std::chars_format::fixed);
            std::string s(buf, p);
            if (s.find_first_of(".en") == std::string::npos) s += ".0";
            return s;
        }
        default: return reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    }
}

struct FnDb {
    sqlite3* db = nullptr;
    FnDb() {
        sqlite3_open(":memory:", &db);
        registerSqlFunctions(db);
    }
    ~FnDb() { sqlite3_close(db); }

    void exec(const std::string& sql) {
        char* err = nullptr;
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        std::string msg = err ? err : "";
        sqlite3_free(err);
        ASSERT_EQ(rc, SQLITE_OK) << msg << "\n" << sql;
    }
    // Rows as text; on failure the single row {"ERROR: message"}.
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        std::vector<std::vector<std::string>> out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return {{"ERROR: " + std::string(sqlite3_errmsg(db))}};
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            out.emplace_back();
            for (int i = 0; i < sqlite3_column_count(st); ++i) out.back().push_back(shown(st, i));
        }
        if (rc != SQLITE_DONE) out = {{"ERROR: " + std::string(sqlite3_errmsg(db))}};
        sqlite3_finalize(st);
        return out;
    }
    std::string one(const std::string& sql) {
        auto r = rows(sql);
        return r.empty() || r[0].empty() ? "<no row>" : r[0][0];
    }
};

struct Case {
    const char* sql;
    const char* expected;  // first column of the first row; "ERROR: ..." matches the start of an error
};

void runCases(const std::vector<Case>& cases) {
    FnDb d;
    for (const auto& c : cases) {
        std::string got = d.one(c.sql);
        std::string want = c.expected;
        if (want.rfind("ERROR", 0) == 0)
            EXPECT_EQ(got.substr(0, want.size()), want) << c.sql;
        else
            EXPECT_EQ(got, want) << c.sql;
    }
}

// ---- money ------------------------------------------------------------------------------------

TEST(SqlFunctionsMoney, SumsAreExactDecimals) {
    runCases({
        {"select sum(v) from (select 0.10 v union all select 0.20 union all select -0.30)", "0.0"},
        {"select sum(v) from (select 0.1 v union all select 0.2 union all select 0.3 union all select -0.6)", "0.0"},
        {"select typeof(sum(v)) from (select 0.1 v union all select -0.1)", "real"},
        {"select sum(v), typeof(sum(v)) from (select 1 v union all select 2)", "3"},
        {"select typeof(sum(v)) from (select 1 v union all select 2)", "integer"},
        {"select sum(v) from (select 1 v where 0)", "NULL"},
        {"select total(v) from (select 1 v where 0)", "0.0"},
        {"select total(v) from (select 1 v union all select 2)", "3.0"},
        {"select sum(v) from (select null v union all select 0.05)", "0.05"},
        // 13-digit amounts with cents, exact cancellations, negatives
        {"select sum(v) from (select 1234567890123.45 v union all select 8765432109876.55)", "10000000000000.0"},
        {"select sum(v) from (select 9999999999999.99 v union all select 0.01)", "10000000000000.0"},
        {"select sum(v) from (select 1234567890123.45 v union all select -1234567890123.44)", "0.01"},
        {"select sum(v) from (select -0.015 v union all select -0.005)", "-0.02"},
        {"select sum(v) from (select 4503599627370.49 v union all select 0.01 union all select -4503599627370.5)",
         "0.0"},
        // each summand is snapped to 10^-6, half a unit away from zero
        {"select sum(v) from (select 0.0000005 v)", "0.000001"},
        {"select sum(v) from (select -2.0000005 v)", "-2.000001"},
        {"select sum(v) from (select 0.0000004999 v union all select 0.0000004999)", "0.0"},
        {"select sum(v) from (select 1234567.0000015 v)", "1234567.000002"},
        // per-row arithmetic noise is snapped away (0.1*3 = 0.30000000000000004)
        {"select sum(v) from (select 0.1*3 v union all select -0.3)", "0.0"},
        // a number written as text counts as that number; anything else is an error
        {"select sum(v) from (select '1.10' v union all select '2.20')", "3.3"},
        {"select sum(v) from (select 'abc' v)", "ERROR: sum: 'abc' is not a number"},
        {"select sum(v) from (select 9223372036854775807 v union all select 1)", "ERROR: integer overflow"},
        {"select avg(v) from (select 1 v union all select 2 union all select 2)", "1.666667"},
        {"select avg(v) from (select 0.1 v union all select 0.2)", "0.15"},
        {"select avg(v) from (select 1 v where 0)", "NULL"},
    });
}

TEST(SqlFunctionsMoney, LongSumsOfCentsStayExact) {
    FnDb d;
    // 100000 cents, and 30000 lines of 0.10 + 0.20 - 0.30: the built-in sum drifts on both.
    EXPECT_EQ(d.one("with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000) "
                    "select sum(0.01) from n"),
              "1000.0");
    EXPECT_EQ(
        d.one("with recursive n(i) as (select 1 union all select i + 1 from n where i < 30000) "
              "select sum(v) from (select 0.10 v from n union all select 0.20 from n union all select -0.30 from n)"),
        "0.0");
    EXPECT_EQ(d.one("with recursive n(i) as (select 1 union all select i + 1 from n where i < 10000) "
                    "select total(i * 0.37) from n"),
              "18501850.0");
}

TEST(SqlFunctionsMoney, SumWorksAsAWindowFunction) {
    FnDb d;
    d.exec("create table t(i integer, v); insert into t values (1, 0.1), (2, 0.2), (3, 0.3), (4, -0.6)");
    auto r = d.rows(
        "select sum(v) over (order by i rows between 1 preceding and current row), "
        "sum(v) over (order by i) from t order by i");
    std::vector<std::vector<std::string>> want = {{"0.1", "0.1"}, {"0.3", "0.3"}, {"0.5", "0.6"}, {"-0.3", "0.0"}};
    EXPECT_EQ(r, want);
    EXPECT_EQ(d.one("select group_concat(s) from (select sum(v) over (partition by i % 2) s from t order by i)"),
              "0.4,-0.4,0.4,-0.4");
}

// A total a double cannot hold at its scale is refused: above 2^46 the spacing of doubles is wider
// than a cent, and 71000000000000.07 would come back as .06. Up to that bound every amount in
// cents goes through unchanged.
TEST(SqlFunctionsMoney, SumRefusesATotalADoubleCannotHold) {
    runCases({
        {"select sum(v) from (select 70000000000000 v union all select 1000000000000.07)", "ERROR: decimal overflow"},
        {"select total(v) from (select 70000000000000 v union all select 1000000000000.07)", "ERROR: decimal overflow"},
        {"select sum(v) from (select 70000000000000 v union all select 368744177663.99)", "70368744177663.99"},
        {"select sum(v) from (select -70000000000000 v union all select -368744177663.99)", "-70368744177663.99"},
        {"select sum(v) from (select 70000000000000 v union all select 1000000000000.06)", "71000000000000.06"},
        {"select sum(v) over () from (select 70000000000000 v union all select 1000000000000.07)",
         "ERROR: decimal overflow"},
        // whole amounts and integer sums are held far beyond it
        {"select sum(v) from (select 70000000000000.5 v union all select 0.5)", "70000000000001.0"},
        {"select sum(v) from (select 9007199254740993 v union all select 0)", "9007199254740993"},
    });
}

// The sum kept beside the rows it is made of: SUM(a) + SUM(b) + ... exactly as the adapter's
// arithmetic gives it, or NULL (never an error) where that would be NULL or fail.
TEST(SqlFunctionsMoney, SumOrNullIsTheSumOfSumsOrNothing) {
    runCases({
        {"select sum_or_null(a, b) from (select 0.1 a, 0.2 b union all select 0.7, 0.01)", "1.01"},
        {"select sum_or_null(a, b) = tsql_add(sum(a), sum(b)) from (select 0.1 a, 0.2 b union all select"
         " 1234567890123.45, 0.07 union all select '1.10', -0.0000005 union all select 0, 0.0000005)",
         "1"},
        {"select sum_or_null(a, b, c) = tsql_add(tsql_add(sum(a), sum(b)), sum(c)) from (select 0.3 a, 0.6 b, 0.1 c"
         " union all select 0.1, 0.2, -0.3)",
         "1"},
        {"select sum_or_null(a, b) from (select 1 a, null b union all select null, 2)", "3.0"},
        // where the list's sum is NULL or an error, none
        {"select sum_or_null(a, b) from (select 1 a, null b)", "NULL"},
        {"select sum_or_null(a) from (select 1 a where 0)", "NULL"},
        {"select sum_or_null(a, b) from (select 1 a, 'abc' b union all select 2, 3)", "NULL"},
        {"select sum_or_null(a) from (select 70000000000000 a union all select 1000000000000.07)", "NULL"},
        {"select sum_or_null(a) from (select 9223372036854775807 a union all select 9223372036854775807)", "NULL"},
    });
}

// Row arithmetic the adapter routes here: exact decimals snapped to 10^-6 as summands are, T-SQL's
// division (integers as integers, decimals cut to the result scale of the declared types).
TEST(SqlFunctionsMoney, ExactRowArithmetic) {
    runCases({
        {"select tsql_sub(tsql_add(0.1, 0.2), 0.3)", "0.0"},
        {"select tsql_add(0.1, 0.2) = 0.3", "1"},
        {"select tsql_mul(1.1, 1.1)", "1.21"},
        {"select tsql_mul(0.1, 3) = 0.3", "1"},
        {"select tsql_mul(0.001, 0.0005)", "0.000001"},  // a product is rounded half away to 10^-6
        {"select tsql_sub('1.10', 0.1)", "1.0"},
        {"select tsql_add(null, 0.1)", "NULL"},
        {"select tsql_add('x', 0.1)", "ERROR: +: 'x' is not a number"},
        {"select tsql_add(70000000000000, 1000000000000.07)", "ERROR: decimal overflow"},
        {"select tsql_mul(4503599627370496, 4503599627370496)", "ERROR: decimal overflow"},
        // division: the scale of the declared types (-1: taken from the value)
        {"select tsql_div(100.00, 3, 502, 10001)", "33.333333"},           // 100.00 / 3
        {"select tsql_div(2.0, 3, 201, 10100)", "0.666666"},               // cut, not rounded
        {"select tsql_div(-2.0, 3, 201, 10100)", "-0.666666"},
        {"select tsql_div(1.00, 7, 1502, 11000)", "0.1428571428571"},      // decimal(15,2) / int: 13 places
        {"select tsql_div(1, 3.0, 10100, 201)", "0.333333"},
        {"select tsql_div(7, 2, -1, -1), typeof(tsql_div(7, 2, -1, -1))", "3"},
        {"select typeof(tsql_div(7, 2, -1, -1))", "integer"},
        {"select tsql_div(-7, 2, -1, -1)", "-3"},
        {"select tsql_div(7.0, 2, -1, -1)", "3.5"},
        {"select tsql_div(200.1, 200.1, -1, -1)", "1.0"},
        {"select tsql_div(null, 0, -1, -1)", "NULL"},
        {"select tsql_div(1, 0, -1, -1)", "ERROR: Divide by zero error encountered."},
        {"select tsql_div(1.5, 0.0, -1, -1)", "ERROR: Divide by zero error encountered."},
        {"select tsql_div(-9223372036854775808, -1, -1, -1)", "ERROR: Arithmetic overflow"},
        {"select tsql_mod(-7, 3, -1, -1)", "-1"},
        {"select tsql_mod(7.5, 2, -1, -1)", "1.5"},
        {"select tsql_mod(7, 0, -1, -1)", "ERROR: Divide by zero error encountered."},
    });
}

TEST(SqlFunctionsMoney, RoundIsDecimalHalfAwayFromZero) {
    runCases({
        {"select round(2.5, 0)", "3.0"},
        {"select round(-2.5, 0)", "-3.0"},
        {"select round(1.005, 2)", "1.01"},
        {"select round(-1.005, 2)", "-1.01"},
        {"select round(2.675, 2)", "2.68"},
        {"select round(0.125, 2)", "0.13"},
        {"select round(0.5, 0)", "1.0"},
        {"select round(0.49999999, 0)", "0.0"},
        {"select round(1.15 * 3, 1)", "3.5"},  // 3.4499999999999997 is binary noise of 3.45
        {"select round(1234567890123.455, 2)", "1234567890123.46"},
        {"select round(-1234567890123.445, 2)", "-1234567890123.45"},
        {"select round(2.5)", "3.0"},
        {"select round(5, 2), typeof(round(5, 2))", "5"},
        {"select typeof(round(5, 2))", "integer"},
        {"select round('2.345', 2)", "2.35"},
        {"select round(null, 2)", "NULL"},
        // negative places round to tens, hundreds...
        {"select round(1234.5678, -2)", "1200.0"},
        {"select round(1250, -2)", "1300"},
        {"select round(-1250, -2)", "-1300"},
        {"select round(149.99, -2)", "100.0"},
        {"select round(150, -2)", "200"},
        {"select round(748.58, -4)", "0.0"},
        // a third argument other than 0 truncates
        {"select round(1.999, 2, 1)", "1.99"},
        {"select round(-1.999, 2, 1)", "-1.99"},
        {"select round(1299, -2, 1)", "1200"},
        {"select round(sum(v), 0) from (select 0.25 v union all select 0.25)", "1.0"},
    });
}

// A number outside the exact range is an error, never a wrapped or zero amount, never a signal:
// a REAL below the finest unit (as above ExactLimit), a text whose exponent leaves the range, and
// every text with an exponent converted to DECIMAL (the host database converts none).
TEST(SqlFunctionsMoney, NumbersOutsideTheExactRangeAreErrors) {
    runCases({
        {"select round(1e-200, 2)", "ERROR: round: value out of range for exact decimal arithmetic"},
        {"select round(-1e-200, 2)", "ERROR: round: value out of range for exact decimal arithmetic"},
        {"select round(1e-19, 2)", "ERROR: round: value out of range for exact decimal arithmetic"},
        {"select round(1e-18, 2)", "0.0"},
        {"select round(0.1 + 0.2 - 0.3, 2)", "0.0"},  // binary noise of 5.6e-17 is inside the range
        {"select round('1e-200', 2)", "ERROR: round: '1e-200' is not a number"},
        {"select round('1e39', 2)", "ERROR: round: '1e39' is not a number"},
        {"select round('1e300', 2)", "ERROR: round: '1e300' is not a number"},
        {"select round('nan', 2)", "ERROR: round: 'nan' is not a number"},
        {"select round('-inf', 2)", "ERROR: round: '-inf' is not a number"},
        {"select tsql_convert('decimal(15,2)', '1e2')", "ERROR: Error converting data type varchar to numeric"},
        {"select tsql_convert('decimal(15,2)', '1e-200')", "ERROR: Error converting data type varchar to numeric"},
        {"select tsql_convert('decimal(38,2)', '1e39')", "ERROR: Error converting data type varchar to numeric"},
        {"select tsql_convert('decimal(15,2)', 1e-200)", "ERROR: Error converting data type varchar to numeric"},
        {"select tsql_convert('decimal(15,2)', 1e2)", "100.0"},
        {"select sum(v) from (select 1e39 v)", "ERROR"},
    });
}

// ---- dates ------------------------------------------------------------------------------------

TEST(SqlFunctionsDates, DayNumbersAndDatetimes) {
    runCases({
        {"select dateadd('d', 80266, '18001228')", "2020-10-01 00:00:00.000"},
        {"select dateadd('day', 69035, '18001228')", "1990-01-01 00:00:00.000"},
        {"select datediff('d', '18001228', '2020-10-01 00:00:00.000')", "80266"},
        {"select datediff('d', '18001228', '20201001')", "80266"},
        {"select datediff('d', '18001228', dateadd('d', 12345, '18001228'))", "12345"},
        {"select datediff('d', '18001228', ymd(2020, 10, 1))", "80266"},
        {"select ymd(2024, 2, 29)", "2024-02-29 00:00:00.000"},
        {"select ymd(2023, 2, 29)", "NULL"},
        {"select year(dateadd('d', 80266, '18001228')), month(dateadd('d', 80266, '18001228'))", "2020"},
        {"select month(dateadd('d', 80266, '18001228'))", "10"},
        {"select day('2020-10-01 13:14:15.123')", "1"},
        {"select year(0)", "1900"},  // a number as a datetime counts days from 1900-01-01
        {"select dateadd('d', 1, 0)", "1900-01-02 00:00:00.000"},
        // month and year steps keep the day, clipped to the month
        {"select dateadd('m', 1, '2024-01-31')", "2024-02-29 00:00:00.000"},
        {"select dateadd('month', -1, '2024-03-31')", "2024-02-29 00:00:00.000"},
        {"select dateadd('yy', 1, '2024-02-29')", "2025-02-28 00:00:00.000"},
        {"select dateadd('q', 1, '2024-11-30')", "2025-02-28 00:00:00.000"},
        {"select dateadd('hh', 25, '2024-01-01 00:00')", "2024-01-02 01:00:00.000"},
        {"select dateadd('ms', 1500, '2024-01-01T23:59:59')", "2024-01-02 00:00:00.500"},
        {"select dateadd('d', 2.9, '2024-01-01')", "2024-01-03 00:00:00.000"},
        // datediff counts the boundaries crossed
        {"select datediff('m', '2024-01-31', '2024-02-01')", "1"},
        {"select datediff('yy', '2023-12-31', '2024-01-01')", "1"},
        {"select datediff('month', '2024-03-15', '2023-12-01')", "-3"},
        {"select datediff('d', '2024-01-01 23:59', '2024-01-02 00:01')", "1"},
        {"select datediff('ww', '2024-01-06', '2024-01-07')", "1"},
        {"select datediff('ww', '2024-01-07', '2024-01-13')", "0"},
        {"select datediff('hh', '2024-01-01 10:59', '2024-01-01 11:00')", "1"},
        {"select datepart('q', '2024-05-05')", "2"},
        {"select datepart('dy', '2024-12-31')", "366"},
        {"select datepart('weekday', '2024-12-31')", "ERROR: datepart: week and weekday"},
        {"select dateadd('xx', 1, '2024-01-01')", "ERROR: unknown date part 'xx'"},
        {"select year('2024-13-01')", "ERROR: Conversion failed"},
        {"select year('garbage')", "ERROR: Conversion failed"},
        {"select dateadd('yy', 9000, '2024-01-01')", "ERROR: Adding a value"},
        {"select year(null), dateadd('d', null, '2024-01-01')", "NULL"},
        {"select '2020-10-01 00:00:00.000' < dateadd('d', 1, '2020-10-01')", "1"},
    });
}

TEST(SqlFunctionsDates, GetDateReadsTheClockOrTheOverride) {
    FnDb d;
    host::db::setGetDateOverride("2024-05-06 07:08:09.010");
    EXPECT_EQ(d.one("select getdate()"), "2024-05-06 07:08:09.010");
    EXPECT_EQ(d.one("select year(getdate()) * 100 + month(getdate())"), "202405");
    host::db::setGetDateOverride(std::nullopt);
    std::string now = d.one("select getdate()");
    ASSERT_EQ(now.size(), 23u) << now;
    EXPECT_EQ(now[4], '-');
    EXPECT_EQ(now[19], '.');
    EXPECT_GE(std::stoi(now.substr(0, 4)), 2024);
}

TEST(SqlFunctionsDates, DayNumberHelpers) {
    EXPECT_EQ(host::db::sqlDateTimeOfDayNumber(0), "1800-12-28 00:00:00.000");
    EXPECT_EQ(host::db::sqlDateTimeOfDayNumber(69035), "1990-01-01 00:00:00.000");
    EXPECT_EQ(host::db::sqlDateTimeOfDayNumber(80266), "2020-10-01 00:00:00.000");
    EXPECT_EQ(host::db::dayNumberOfSqlDateTime("19900101"), 69035);
    EXPECT_EQ(host::db::dayNumberOfSqlDateTime("2020-10-01 23:59:59.997"), 80266);
    EXPECT_EQ(host::db::dayNumberOfSqlDateTime("2020-02-30"), std::nullopt);
}

// ---- text -------------------------------------------------------------------------------------

TEST(SqlFunctionsText, CharacterFunctions) {
    runCases({
        {"select len('abc   ')", "3"},
        {"select len('  łódź')", "6"},
        {"select len(12.5)", "4"},
        {"select len(null)", "NULL"},
        {"select tsql_left('Łódź', 2)", "Łó"},
        {"select tsql_right('Łódź', 2)", "dź"},
        {"select tsql_left('abc', 10) || tsql_right('abc', 10)", "abcabc"},
        {"select tsql_left('abc', -1)", "ERROR: Invalid length parameter passed to the LEFT function."},
        {"select tsql_substring('abcdef', 2, 3)", "bcd"},
        {"select tsql_substring('abcdef', 0, 3)", "ab"},
        {"select tsql_substring('abcdef', -1, 3)", "a"},
        {"select tsql_substring('zażółć', 3, 3)", "żół"},
        {"select tsql_substring('abc', 5, 2)", ""},
        {"select charindex('B', 'abcb')", "2"},
        {"select charindex('b', 'abcb', 3)", "4"},
        {"select charindex('Ż', 'zażółć')", "3"},
        {"select charindex('x', 'abc')", "0"},
        {"select charindex('', 'abc')", "0"},
        {"select upper('zażółć gęślą jaźń')", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"select lower('ŁÓDŹ')", "łódź"},
        {"select upper(null)", "NULL"},
        {"select tsql_xml_text('A&B <x>')", "A&amp;B &lt;x&gt;"},
    });
}

TEST(SqlFunctionsText, LikeIsCaseInsensitiveForPolishLetters) {
    struct Row {
        const char* text;
        const char* pattern;
        const char* escape;  // nullptr: no ESCAPE clause
        const char* expected;
    };
    const Row rows[] = {
        {"ŁÓDŹ", "łódź", nullptr, "1"}, {"Łódź", "ł%", nullptr, "1"},
        {"Łódź", "%DŹ", nullptr, "1"},  {"Lodz", "łódź", nullptr, "0"},  // accents count
        {"abc", "a_c", nullptr, "1"},   {"ac", "a_c", nullptr, "0"},
        {"ążb", "_Ż_", nullptr, "1"},   {"50%", "50!%", "!", "1"},
        {"505", "50!%", "!", "0"},      {"a_b", "a\\_b", "\\", "1"},
        {"axb", "a\\_b", "\\", "0"},    {"a1", "a[0-9]", nullptr, "1"},
        {"ab", "a[0-9]", nullptr, "0"}, {"ab", "a[^0-9]", nullptr, "1"},
        {"aŁ", "a[ćł]", nullptr, "1"},  {"a[b", "a[b", nullptr, "1"},  // no closing bracket: a plain '['
        {"abc  ", "abc", nullptr, "1"},                                // trailing blanks of the text are ignored
        {"abc", "abc ", nullptr, "0"},  {"", "%", nullptr, "1"},
        {"aaab", "%a%b", nullptr, "1"}, {"aaac", "%a%b", nullptr, "0"},
    };
    FnDb d;
    for (const auto& r : rows) {
        std::string sql = std::string("select '") + r.text + "' like '" + r.pattern + "'";
        if (r.escape) sql += std::string(" escape '") + r.escape + "'";
        EXPECT_EQ(d.one(sql), r.expected) << sql;
    }
    EXPECT_EQ(d.one("select null like 'a'"), "NULL");
    EXPECT_EQ(d.one("select 2024 like '%24'"), "1");
    EXPECT_EQ(d.one("select 'a' like 'a' escape 'xy'"), "ERROR: ESCAPE expression must be a single character");
    d.exec("create table t(n text); insert into t values ('Łódź'), ('łomża'), ('Lublin'), ('ŁAŃCUT')");
    EXPECT_EQ(d.one("select count(*) from t where n like 'Ł%'"), "3");
    EXPECT_EQ(d.one("select count(*) from t where n not like '%Ń%'"), "3");
}

TEST(SqlFunctionsText, PolishCollation) {
    FnDb d;
    d.exec("create table t(n text collate PL)");
    d.exec(
        "insert into t values ('ż'), ('ź'), ('z'), ('ś'), ('s'), ('ó'), ('o'), ('ń'), ('n'), ('ł'), ('l'), "
        "('ę'), ('e'), ('ć'), ('c'), ('b'), ('ą'), ('a'), ('Ą'), ('B')");
    auto r = d.rows("select group_concat(n, ' ') from (select n from t order by n, n collate binary)");
    EXPECT_EQ(r[0][0], "a Ą ą B b c ć e ę l ł n ń o ó s ś z ź ż");
    EXPECT_EQ(d.one("select 'ŁÓDŹ' = 'łódź' collate PL"), "1");
    EXPECT_EQ(d.one("select 'Łódź   ' = 'łódź' collate PL"), "1");
    EXPECT_EQ(d.one("select 'lodz' = 'łódź' collate PL"), "0");
    EXPECT_EQ(d.one("select 'a' < 'ą' collate PL and 'ą' < 'b' collate PL"), "1");
    d.exec(
        "create table c(n text collate PL); insert into c values ('Żory'), ('Zabrze'), ('Źródła'), ('Mława'), "
        "('Łódź'), ('Lublin'), ('Kraków')");
    EXPECT_EQ(d.one("select group_concat(n, ',') from (select n from c order by n)"),
              "Kraków,Lublin,Łódź,Mława,Zabrze,Źródła,Żory");
    d.exec("insert into c values ('KRAKÓW')");
    EXPECT_EQ(d.one("select count(*) from c where n = 'kraków'"), "2");
    EXPECT_EQ(d.one("select count(distinct n) from c where n like 'k%'"), "1");
}

// The collation's key compares by bytes as the texts compare under "PL" (whatever collation a
// derived column ends with), equal exactly where "PL" is; NULL first and apart from "".
TEST(SqlFunctionsText, PolishSortKeyComparesAsTheCollation) {
    FnDb d;
    d.exec("create table t(n text)");
    d.exec("insert into t values ('ż'), ('Z'), ('Łódź'), ('lublin'), ('ĄBC'), ('beta'), ('Alfa'), ('alfa  '), (''), (null)");
    EXPECT_EQ(d.one("select group_concat(ifnull(n, '-'), ',') from (select n from t order by pl_sort_key(n) collate binary,"
                    " n collate binary)"),
              "-,,Alfa,alfa  ,ĄBC,beta,lublin,Łódź,Z,ż");
    EXPECT_EQ(d.one("select count(*) from t a join t b on a.rowid < b.rowid where (pl_sort_key(a.n) = pl_sort_key(b.n))"
                    " <> coalesce(a.n = b.n collate PL, a.n is b.n)"),
              "0");
    EXPECT_EQ(d.one("select pl_sort_key(null) = '' and pl_sort_key('') > ''"), "1");
}

// ---- CONVERT / CAST -----------------------------------------------------------------------

TEST(SqlFunctionsConvert, HostDatabaseResults) {
    runCases({
        {"select tsql_convert('int', 2.7)", "2"},
        {"select tsql_convert('int', -2.7)", "-2"},
        {"select tsql_convert('int', 2.9999999)", "2"},
        {"select tsql_convert('int', 0.1 * 3 * 10)", "3"},
        {"select tsql_convert('int', ' 12 ')", "12"},
        {"select tsql_convert('int', '12.5')", "ERROR: Conversion failed when converting the varchar value '12.5'"},
        {"select tsql_convert('int', 3000000000)", "ERROR: Arithmetic overflow"},
        {"select tsql_convert('bigint', 3000000000)", "3000000000"},
        {"select tsql_convert('decimal(15,2)', '12.345')", "12.35"},
        {"select tsql_convert('decimal(15,2)', 2.675)", "2.68"},
        {"select tsql_convert('decimal(15,2)', 'x')", "ERROR: Error converting data type varchar to numeric"},
        {"select tsql_convert('decimal(5,2)', 1234.5)", "ERROR: Arithmetic overflow"},
        {"select tsql_convert('decimal(15,0)', 2.5), typeof(tsql_convert('decimal(15,0)', 2.5))", "3"},
        {"select tsql_convert('numeric', 7.5)", "8"},
        {"select tsql_convert('float', '1.5')", "1.5"},
        {"select tsql_convert('bit', 5)", "1"},
        {"select tsql_convert('varchar(20)', 12.3, null, 2)", "12.30"},
        {"select tsql_convert('varchar(20)', 12, null, 2)", "12.00"},
        {"select tsql_convert('varchar(20)', 12.3)", "12.3"},
        {"select tsql_convert('nvarchar(30)', 0.1 + 0.2)", "0.3"},
        {"select tsql_convert('varchar(2)', 123)", "*"},
        {"select tsql_convert('varchar(3)', 'abcdef')", "abc"},
        {"select tsql_convert('varchar(3)', 'żółw')", "żół"},
        {"select tsql_convert('char(5)', 'ab') || '|'", "ab   |"},
        {"select tsql_convert('datetime', '20201001')", "2020-10-01 00:00:00.000"},
        {"select tsql_convert('date', '2020-10-01 13:14:15')", "2020-10-01 00:00:00.000"},
        {"select tsql_convert('varchar(10)', '2020-10-01 00:00:00.000', 112)", "20201001"},
        {"select tsql_convert('varchar(10)', '2020-10-01 00:00:00.000', 104)", "01.10.2020"},
        {"select tsql_convert('varchar(30)', dateadd('d', 80266, '18001228'), 120)", "2020-10-01 00:00:00"},
        {"select tsql_convert('int', null)", "NULL"},
        {"select tsql_convert('xml', 1)", "ERROR: CONVERT: type 'xml' is not supported"},
    });
}

}  // namespace
