#include "host/rt/expr/expr.h"

#include <gtest/gtest.h>

#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/schema/posting.h"
#include "host/rt/date.h"
#include "host/rt/expr/accounting.h"
#include "host/test/harness.h"

using namespace host;
using namespace host::expr;

namespace {

struct Case {
    const char* text;
    const char* expected;   // the result text, or the error text for a failure
    Long code = 0;
};

void check(const Case& c) {
    std::string out;
    Long rc = OBLICZWYRAZENIE(c.text, out);
    EXPECT_EQ(rc, c.code) << c.text << " -> " << out;
    EXPECT_EQ(out, c.expected) << c.text;
}

}  // namespace

TEST(Expr, PrecedenceAndArithmetic) {
    const Case cases[] = {
        {"1+2*3", "7"},
        {"(1+2)*3", "9"},
        {"10-4-3", "3"},                    // left associative
        {"2*3%4", "2"},                     // * and % on one level, left to right
        {"-2*3", "-6"},
        {"+5", "5"},
        {"1+2=3", "1"},                     // arithmetic binds tighter than comparison
        {"1 & 2 + 3", "15"},                // & below +
        {"1+2 & 'x' = '3x'", "1"},          // & above comparison
        {"NOT 1=2", "1"},                   // NOT below comparison
        {"~ 0", "1"},
        {"1 OR 0 AND 0", "1"},              // AND binds tighter than OR
        {"(1 OR 0) AND 0", "0"},
        {"0.1+0.2-0.3", "0"},               // exact
        {"12.50", "12.5"},
        {"300.000", "300"},
        {"0-0.01", "-0.01"},
        {"1/3", "0.3333333333"},            // 10 places
        {"2/3", "0.6666666667"},            // half away from zero
        {"-2/3", "-0.6666666667"},
        {"5/0", "0"},                       // a fresh declaration holds zeros
        {"5%0", "0"},
        {"7%3", "1"},
        {"-7%3", "-1"},
        {"7.5%2", "1.5"},
        {"0.000001*0.000001", "0.000000000001"},
        {"123456789012.34*1000", "123456789012340"},
    };
    for (auto& c : cases) check(c);
}

TEST(Expr, ConversionsAndComparisons) {
    const Case cases[] = {
        {"'12.5'+1", "13.5"},
        {"' 7 '*2", "14"},                  // trimmed
        {"''+3", "3"},                      // empty text is 0
        {"'abc'+3", "3"},                   // not a number: 0
        {"'1e3'+0", "0"},                   // only plain decimals are numbers
        {"'5.'+0", "0"},
        {"'-2.50'*2", "-5"},
        {"'+4'+0", "4"},
        {"1 & 2", "12"},
        {"2.50 & 'x'", "2.5x"},
        {"'it''s'", "it's"},
        {"'abc' = 'abc   '", "1"},          // trailing blanks ignored
        {"'abc' = 'ABC'", "0"},             // case-sensitive
        {"'ą' < 'b'", "1"},                 // Polish order: a ą b
        {"'ź' < 'ż'", "1"},
        {"'z' < 'ź'", "1"},
        {"'b' > 'ą'", "1"},
        {"'10' = 10", "1"},                 // number against text: numerically
        {"'10.0' = 10", "1"},
        {"'9' < 10", "1"},
        {"'9' < '10'", "0"},                // two texts: as texts
        {"1 <> 2", "1"},
        {"1 ~= 1", "0"},
        {"2 >= 2", "1"},
        {"2 <= 1", "0"},
        {"'x' AND 1", "0"},                 // a text counts by its numeric value
        {"'2' AND 1", "1"},
    };
    for (auto& c : cases) check(c);
}

TEST(Expr, BuiltIns) {
    setToday(dayNumber(2024, 3, 15));
    const Case cases[] = {
        {"CHOOSE(1>0,'a','b')", "a"},
        {"choose(0,'a','b')", "b"},
        {"CHOOSE(2,'a','b','c')", "b"},
        {"CHOOSE(7,'a','b','c')", "c"},      // out of range: the last value
        {"CHOOSE(0,'a','b','c')", "c"},
        {"CHOOSE(1, 1, 1/0)", "1"},
        {"INLIST('b','a','b','b')", "2"},
        {"INLIST('z','a','b')", "0"},
        {"INLIST(2,'1','2.0')", "2"},
        {"ABS(-3.5)", "3.5"},
        {"INT(-3.7)", "-3"},
        {"INT(3.7)", "3"},
        {"ROUND(2.5,1)", "3"},
        {"ROUND(-2.5,1)", "-3"},
        {"ROUND(1.235,0.01)", "1.24"},
        {"ROUND(1234,100)", "1200"},
        {"ROUND(1250,100)", "1300"},
        {"ROUND(2.499999999999,1)", "2"},   // decided exactly, not after a division
        {"ROUND(5,0)", "5"},
        {"MIN(3,1,2)", "1"},
        {"MAX(3,'7',2)", "7"},
        {"NUMERIC('12.5')", "1"},
        {"NUMERIC('12,5')", "0"},
        {"NUMERIC('')", "0"},
        {"SUB('Łódź',2,2)", "ód"},          // characters, not bytes
        {"SUB('abcdef',-2,2)", "ef"},
        {"SUB('abc',2,10)", "bc"},
        {"SUB('abc',5,1)", ""},
        {"LEN('Łódź')", "4"},
        {"CLIP('ab  ') & '|'", "ab|"},
        {"LEFT('  ab') & '|'", "ab|"},
        {"LEFT('  ab',4) & '|'", "ab  |"},
        {"UPPER('zażółć')", "ZAŻÓŁĆ"},
        {"LOWER('ŹDŹBŁO')", "źdźbło"},
        {"DATE(13,1,2023) = DATE(1,1,2024)", "1"},   // month 13 rolls over
        {"YEAR(DATE(2,29,2024))", "2024"},
        {"MONTH(DATE(2,29,2024))", "2"},
        {"DAY(DATE(2,29,2024))", "29"},
        {"TODAY() = DATE(3,15,2024)", "1"},
        {"FORMAT(1234.5,'@n-12.2')", "     1234.50"},
        {"FORMAT(DATE(3,15,2024),'@d17')", "15.03.2024"},
        {"FORMAT('ab','@s4')", "ab  "},
    };
    for (auto& c : cases) check(c);
    clearToday();
}

TEST(Expr, ErrorsNameTheirKindAndPosition) {
    const Case cases[] = {
        {"1 + p99", "nieznana nazwa 'p99' (znak 5)", ExprUnknownName},
        {"p1 + (2 * p99)", "nieznana nazwa 'p1' (znak 1)", ExprUnknownName},
        {"CHOOSE(1, 1, zz)", "nieznana nazwa 'zz' (znak 14)", ExprUnknownName},   // also in a branch not taken
        {"Nieznana(1)", "nieznana funkcja 'Nieznana' (znak 1)", ExprUnknownName},
        {"1 +", "błąd składni: nieoczekiwany koniec wyrażenia (znak 4)", ExprSyntax},
        {"(1 + 2", "błąd składni: brak ')' (znak 7)", ExprSyntax},
        {"1 2", "błąd składni: nieoczekiwane '2' (znak 3)", ExprSyntax},
        {"'abc", "błąd składni: niezakończony tekst (znak 1)", ExprSyntax},
        {"1 < 2 < 3", "błąd składni: nieoczekiwane '<' (znak 7)", ExprSyntax},
        {"--1", "błąd składni: nieoczekiwane '-' (znak 2)", ExprSyntax},
        {"1 # 2", "błąd składni: niedozwolony znak '#' (znak 3)", ExprSyntax},
        {"ż # 2", "błąd składni: niedozwolony znak '#' (znak 3)", ExprSyntax},    // positions count characters
        {".5", "błąd składni: niedozwolony znak '.' (znak 1)", ExprSyntax},
        {"5.", "błąd składni: niepełna liczba (znak 1)", ExprSyntax},
        {"12ab", "błąd składni: niepełna liczba (znak 1)", ExprSyntax},
        {"PON:", "błąd składni: oczekiwano nazwy pola po ':' (znak 5)", ExprSyntax},
        {"", "błąd składni: nieoczekiwany koniec wyrażenia (znak 1)", ExprSyntax},
        {"AND", "błąd składni: nieoczekiwane 'AND' (znak 1)", ExprSyntax},
        {"ABS(1,2)", "zła liczba argumentów funkcji 'ABS': 2 (znak 1)", ExprArgumentCount},
        {"CHOOSE(1,2)", "zła liczba argumentów funkcji 'CHOOSE': 2 (znak 1)", ExprArgumentCount},
        {"TODAY(1)", "zła liczba argumentów funkcji 'TODAY': 1 (znak 1)", ExprArgumentCount},
        {"1000000000000000000000000 + 1", "przekroczony limit: liczba poza zakresem (znak 1)", ExprLimit},
        {"100000000000000000000000 * 10", "przekroczony limit: liczba poza zakresem (znak 26)", ExprLimit},
        // A text beyond the range where only its truth or its choice is read.
        {"NOT'99999999999999999999999999999'", "przekroczony limit: liczba poza zakresem (znak 1)", ExprLimit},
        {"CHOOSE('99999999999999999999999999999', 1, 2)", "przekroczony limit: liczba poza zakresem (znak 1)", ExprLimit},
        {"CHOOSE('99999999999999999999999999999', 1, 2, 3)", "przekroczony limit: liczba poza zakresem (znak 1)", ExprLimit},
    };
    for (auto& c : cases) check(c);
}

// A formula read without computing it: its syntax and the variable names the caller knows; a
// function is not looked at, nothing is bound or evaluated.
TEST(Expr, CheckReadsAFormulaWithoutComputingIt) {
    const struct {
        const char* text;
        Long code;
        const char* error;
    } cases[] = {
        {"p2 * 2", ExprOk, ""},
        {"p2+", ExprSyntax, "błąd składni: nieoczekiwany koniec wyrażenia (znak 4)"},
        {"p99*2", ExprUnknownName, "nieznana nazwa 'p99' (znak 1)"},
        {"CHOOSE(p2 > 0, p99, 0)", ExprUnknownName, "nieznana nazwa 'p99' (znak 16)"},
        {"Nieznana(p2) / 0", ExprOk, ""},
    };
    for (const auto& c : cases) {
        std::string blad;
        EXPECT_EQ(host::expr::check(c.text, [](std::string_view n) { return n != "p99"; }, blad), c.code) << c.text;
        EXPECT_EQ(blad, c.error) << c.text;
    }
}

TEST(Expr, Limits) {
    std::string out;
    // 64 levels of parentheses are allowed, 65 are not.
    std::string ok = std::string(64, '(') + "1" + std::string(64, ')');
    EXPECT_EQ(OBLICZWYRAZENIE(ok, out), ExprOk);
    EXPECT_EQ(out, "1");
    std::string deep = std::string(65, '(') + "1" + std::string(65, ')');
    EXPECT_EQ(OBLICZWYRAZENIE(deep, out), ExprLimit);
    EXPECT_EQ(out, "przekroczony limit: zagnieżdżenie ponad 64 (znak 65)");
    // Function calls nest too.
    std::string calls;
    for (int i = 0; i < 65; ++i) calls += "ABS(";
    calls += "1" + std::string(65, ')');
    EXPECT_EQ(OBLICZWYRAZENIE(calls, out), ExprLimit);

    // 32 arguments are allowed, 33 are not.
    std::string args32 = "MAX(1";
    for (int i = 2; i <= 32; ++i) args32 += "," + std::to_string(i);
    EXPECT_EQ(OBLICZWYRAZENIE(args32 + ")", out), ExprOk);
    EXPECT_EQ(out, "32");
    EXPECT_EQ(OBLICZWYRAZENIE(args32 + ",33)", out), ExprLimit);
    EXPECT_EQ(out.rfind("przekroczony limit: ponad 32 argumentów", 0), 0u) << out;

    // 10,000 characters, counted as characters.
    std::string text = "'" + std::string(9998, 'a') + "'";
    EXPECT_EQ(OBLICZWYRAZENIE(text, out, 20000), ExprOk);
    EXPECT_EQ(out.size(), 9998u);
    std::string polish = "'";
    for (int i = 0; i < 9998; ++i) polish += "ą";
    EXPECT_EQ(OBLICZWYRAZENIE(polish + "'", out, 20000), ExprOk);
    EXPECT_EQ(OBLICZWYRAZENIE(text + " ", out), ExprLimit);
    EXPECT_EQ(out, "przekroczony limit: wyrażenie dłuższe niż 10000 znaków (znak 10001)");

    // The result is cut to the caller's capacity, in characters.
    EXPECT_EQ(OBLICZWYRAZENIE("'ąęćżźół'", out, 3), ExprOk);
    EXPECT_EQ(out, "ąęć");
}

TEST(Expr, BoundVariablesAreReadLiveAndScoped) {
    Decimal p3 = Decimal::of("10.50");
    std::string p1 = "tekst";
    Long rok = 2024;
    Short miesiac = 3;
    Byte typ = 2;
    BindScope outer;
    expr::bind("p3", p3);
    expr::bind("p1", p1);
    expr::bind("Rok", rok);
    expr::bind("Miesiąc", miesiac);
    expr::bind("TypUrzedu", typ);
    expr::bind("IlośćZałączników", rok);
    std::string out;
    EXPECT_EQ(OBLICZWYRAZENIE("P3 * 2", out), ExprOk);
    EXPECT_EQ(out, "21");
    p3 = Decimal::of("1.25");                       // read at evaluation, not copied
    EXPECT_EQ(OBLICZWYRAZENIE("p3 * 2", out), ExprOk);
    EXPECT_EQ(out, "2.5");
    EXPECT_EQ(OBLICZWYRAZENIE("MIESIĄC + miesiąc + rok + typurzedu", out), ExprOk);
    EXPECT_EQ(out, "2032");
    EXPECT_EQ(OBLICZWYRAZENIE("ILOŚĆZAŁĄCZNIKÓW = ilośćzałączników", out), ExprOk);
    EXPECT_EQ(out, "1");
    EXPECT_EQ(OBLICZWYRAZENIE("p1 & '!'", out), ExprOk);
    EXPECT_EQ(out, "tekst!");
    {
        Decimal inner = Decimal(99);
        BindScope scope;
        expr::bind("p3", inner);                          // the innermost scope wins
        EXPECT_EQ(OBLICZWYRAZENIE("p3", out), ExprOk);
        EXPECT_EQ(out, "99");
        Decimal only = Decimal(1);
        expr::bind("tylkoTutaj", only);
    }
    EXPECT_EQ(OBLICZWYRAZENIE("p3", out), ExprOk);
    EXPECT_EQ(out, "1.25");
    EXPECT_EQ(OBLICZWYRAZENIE("tylkoTutaj", out), ExprUnknownName);
}

TEST(Expr, ScopeClosesWhenAComputationFails) {
    std::string out;
    try {
        BindScope scope;
        Decimal x = Decimal(5);
        expr::bind("zmiennaObliczenia", x);
        throw std::runtime_error("obliczenie przerwane");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(OBLICZWYRAZENIE("zmiennaObliczenia", out), ExprUnknownName);
}

TEST(Expr, BoundFunctions) {
    BindScope scope;
    std::vector<std::vector<std::string>> calls;
    bindFunction("PoleNadrzędnej", 1, ResultKind::Text, [&](const std::vector<std::string>& a) {
        calls.push_back(a);
        return std::string("12.50");
    });
    bindFunction("IlośćZałączników", 2, ResultKind::Long, [&](const std::vector<std::string>& a) {
        calls.push_back(a);
        return std::string("3");
    }, 1);
    bindFunction("Kolor", 1, ResultKind::Text, [](const std::vector<std::string>&) { return std::string("0"); });
    bindFunction("Psuj", 1, ResultKind::Text, [](const std::vector<std::string>&) -> std::string {
        throw FunctionError("brak przeliczonej zmiennej");
    });
    Decimal p3 = Decimal(4);
    expr::bind("p3", p3);
    std::string out;
    EXPECT_EQ(OBLICZWYRAZENIE("PoleNadrzędnej(2) + p3", out), ExprOk);
    EXPECT_EQ(out, "16.5");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::vector<std::string>{"2"});          // arguments arrive as texts
    EXPECT_EQ(OBLICZWYRAZENIE("Kolor(255) + (p3>0)", out), ExprOk);
    EXPECT_EQ(out, "1");
    EXPECT_EQ(OBLICZWYRAZENIE("polenadrzędnej(1.50) & ''", out), ExprOk);
    EXPECT_EQ(calls.back(), std::vector<std::string>{"1.5"});
    EXPECT_EQ(OBLICZWYRAZENIE("IlośćZałączników('DEMO-ZAL') * 2", out), ExprOk);
    EXPECT_EQ(out, "6");
    EXPECT_EQ(calls.back(), (std::vector<std::string>{"DEMO-ZAL", ""}));   // the omitted one is empty
    EXPECT_EQ(OBLICZWYRAZENIE("IlośćZałączników()", out), ExprArgumentCount);
    EXPECT_EQ(OBLICZWYRAZENIE("IlośćZałączników(1,2,3)", out), ExprArgumentCount);
    EXPECT_EQ(OBLICZWYRAZENIE("1 + Psuj(1)", out), ExprFunctionFailed);
    EXPECT_EQ(out, "błąd funkcji 'Psuj': brak przeliczonej zmiennej (znak 5)");
    EXPECT_EQ(OBLICZWYRAZENIE("Kolor", out), ExprUnknownName);      // a function is called with ()
    EXPECT_EQ(OBLICZWYRAZENIE("p3(1)", out), ExprUnknownName);       // a variable is not a function
}

TEST(Expr, RecordsAreBoundAsPrefixedFields) {
    BindScope scope;
    PodNag pon;
    pon.Rok = 2021;
    pon.Miesiac = 3;
    pon.StrukturaSprzedazy = Decimal::of("97.20");
    pon.ParamS1 = "a'b";
    bindRecord(pon);
    std::string out;
    EXPECT_EQ(OBLICZWYRAZENIE("PON:Rok * 100 + pon:miesiac", out), ExprOk);
    EXPECT_EQ(out, "202103");
    EXPECT_EQ(OBLICZWYRAZENIE("PON:StrukturaSprzedazy", out), ExprOk);
    EXPECT_EQ(out, "97.2");
    EXPECT_EQ(OBLICZWYRAZENIE("PON:ParamS1", out), ExprOk);
    EXPECT_EQ(out, "a'b");
    pon.Rok = 2022;
    EXPECT_EQ(OBLICZWYRAZENIE("PON:Rok", out), ExprOk);
    EXPECT_EQ(out, "2022");
    EXPECT_EQ(OBLICZWYRAZENIE("PON:Brak", out), ExprUnknownName);
}

TEST(Expr, AccountingFunctionMenu) {
    EXPECT_EQ(POPUPFUNKCJIKSIEGOWEJ(), "Obroty Wn|Obroty Ma|Saldo Wn|Saldo Ma");
    EXPECT_EQ(WYBIERZFUNKCJE(1), "ObrotyWn('')");
    EXPECT_EQ(WYBIERZFUNKCJE(4), "SaldoMa('')");
    EXPECT_EQ(WYBIERZFUNKCJE(5), "");
}

class ExprDb : public host::test::DbTest {};

TEST_F(ExprDb, AccountingFunctionsReadPrePostingsInTheRange) {
    auto post = [](Short lp, const char* wn, const char* ma, const char* amount, Long day) {
        auto& p = db::buf<Predekrety>();
        p = Predekrety{};
        p.GIDTyp = 1;
        p.GIDNumer = 1;
        p.GIDLp = lp;
        p.KontoDebet = wn;
        p.KontoCredit = ma;
        p.Kwota = Decimal::of(amount);
        p.DataKsiegowania = day;
        ASSERT_EQ(db::ADD<Predekrety>(), 0);
    };
    Long jan = dayNumber(2024, 1, 10), feb = dayNumber(2024, 2, 10), mar = dayNumber(2024, 3, 10);
    post(1, "201-01", "700", "100.10", jan);
    post(2, "201-02", "700", "50.20", feb);
    post(3, "700", "201-01", "30.00", feb);
    post(4, "2010", "700", "7.00", feb);       // "2010" starts with "201" too
    post(5, "201_x", "700", "1.00", feb);      // '_' is no wildcard
    post(6, "201-01", "700", "999.00", mar);   // after the range

    USTAWDATYFUNKCJI(dayNumber(2024, 2, 1), dayNumber(2024, 2, 29));
    RESETUJZESTAWIENIE(1);
    std::string out;
    EXPECT_EQ(OBLICZWYRAZENIE("ObrotyWn('201-')", out), ExprOk);
    EXPECT_EQ(out, "50.20");
    EXPECT_EQ(OBLICZWYRAZENIE("obrotyma('201')", out), ExprOk);
    EXPECT_EQ(out, "30.00");
    EXPECT_EQ(OBLICZWYRAZENIE("ObrotyWn('201_')", out), ExprOk);
    EXPECT_EQ(out, "1.00");
    // Balances run up to the end date: debit 100.10+50.20+7+1, credit 30.
    EXPECT_EQ(OBLICZWYRAZENIE("SaldoWn('201')", out), ExprOk);
    EXPECT_EQ(out, "128.30");
    EXPECT_EQ(OBLICZWYRAZENIE("SaldoMa('201')", out), ExprOk);
    EXPECT_EQ(out, "0.00");
    EXPECT_EQ(OBLICZWYRAZENIE("SaldoMa('700')", out), ExprOk);
    EXPECT_EQ(out, "128.30");

    // Cached until RESETUJZESTAWIENIE.
    post(7, "201-09", "700", "5.00", feb);
    EXPECT_EQ(OBLICZWYRAZENIE("ObrotyWn('201-')", out), ExprOk);
    EXPECT_EQ(out, "50.20");
    RESETUJZESTAWIENIE(1);
    EXPECT_EQ(OBLICZWYRAZENIE("ObrotyWn('201-')", out), ExprOk);
    EXPECT_EQ(out, "55.20");

    // A quote in the prefix is a value, not SQL.
    EXPECT_EQ(OBLICZWYRAZENIE("ObrotyWn('x'' OR 1=1 --')", out), ExprOk);
    EXPECT_EQ(out, "0.00");

    // Buffer mode and the formula link are kept, restorable and recorded, and change nothing.
    Long before = USTAWBUFORFUNKCJI(1);
    FormulaLink prev = setFormulaLink({5, 1});
    accountingCallLog().clear();
    EXPECT_EQ(OBLICZWYRAZENIE("ObrotyWn('201-')", out), ExprOk);
    EXPECT_EQ(out, "55.20");
    ASSERT_EQ(accountingCallLog().size(), 1u);
    EXPECT_NE(accountingCallLog()[0].find("bufor=1 DFNID=5 KwotaWmr=1"), std::string::npos) << accountingCallLog()[0];
    setFormulaLink(prev);
    EXPECT_EQ(USTAWBUFORFUNKCJI(before), 1);
    EXPECT_EQ(formulaLink().dfnId, prev.dfnId);
}
