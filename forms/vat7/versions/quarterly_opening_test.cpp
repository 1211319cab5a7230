// Opening a stored declaration of the older versions (quarterly, VAT-7D, and the monthly ones of 2016
// to 2009) reads only its own rows: among ten thousand other declarations with items, payments, VAT-ZD
// positions and pre-postings, every statement the window runs while it opens and closes reaches the
// declaration tables through a key, never by a scan.
#include <sqlite3.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "forms/vat7/window/form_test.h"
#include "host/test/statements.h"

namespace {

using host::ui::Window;

// The tables whose scan would grow with the other declarations.
constexpr const char* Tabele[] = {"PodNag", "PodElem", "PodElemDok", "PodElemDokVat", "TraPlat", "Predekrety"};

// The other declarations, numbered from 500001: half monthly, half quarterly, of years before the
// opened one, each with ten items, a payment, two VAT-ZD positions with a rate row each and two
// pre-postings.
void inneDeklaracje() {
    const char* sql[] = {
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
        "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
        "PON_Status, PON_Numer, PON_Wersja) SELECT CASE i % 2 WHEN 0 THEN 7696 ELSE 2768 END, 1, 500000 + i, "
        "CASE i % 2 WHEN 0 THEN 15 ELSE 1 END, 2000 + i % 15, 1 + i % 4, i % 2, 1 + i / 60, 14 FROM n",
        "WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < 10) "
        "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_KwotaL, POE_KwotaM) "
        "SELECT PON_GIDTyp, 1, PON_GIDNumer, 90 + j, j, 100, 1 FROM HYK.PodNag, k WHERE PON_GIDNumer > 500000",
        "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, TRP_Kwota, TRP_Pozostaje) "
        "SELECT PON_GIDTyp, 1, PON_GIDNumer, 1, 1, 100, 100 FROM HYK.PodNag WHERE PON_GIDNumer > 500000",
        "WITH k(j) AS (VALUES (1), (2)) INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) "
        "SELECT PON_GIDNumer, j, j - 1 FROM HYK.PodNag, k WHERE PON_GIDNumer > 500000",
        "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_Netto, PEV_Vat) "
        "SELECT PED_PONNumer, PED_Lp, 1, 100, 23 FROM HYK.PodElemDok WHERE PED_PONNumer > 500000",
        "WITH k(j) AS (VALUES (1), (2)) INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, "
        "PDT_Kwota) SELECT PON_GIDTyp, 1, PON_GIDNumer, j, 100 FROM HYK.PodNag, k WHERE PON_GIDNumer > 500000",
    };
    for (const char* s : sql) host::db::execRaw(s);
}

// The plan lines of a statement that scan one of the tables above (under its name or its alias).
std::vector<std::string> skany(const std::string& sql) {
    std::vector<std::string> wynik;
    host::db::Statement st("EXPLAIN QUERY PLAN " + sql);
    while (st.step()) {
        const std::string linia = host::valueText(st.column(3));
        if (linia.rfind("SCAN ", 0) != 0) continue;
        const std::string nazwa = linia.substr(5, linia.find(' ', 5) - 5);
        for (const char* t : Tabele) {
            const std::regex alias(std::string("\\b") + t + "\\s+(AS\\s+)?" + nazwa + "\\b", std::regex::icase);
            if (nazwa == t || std::regex_search(sql, alias)) wynik.push_back(linia);
        }
    }
    return wynik;
}

// A version opened and the year of its declaration (of the second quarter, or February): 2019, or
// 2016 for the VAT-7D versions, whose periods end with that year.
struct Otwierana {
    const vat7::FormVersion* v;
    Short rok = 2019;
};

class OtwarcieDeklaracji : public vat7::test::FormTest, public ::testing::WithParamInterface<Otwierana> {};

TEST_P(OtwarcieDeklaracji, OpeningReadsOnlyTheDeclarationsOwnRows) {
    const vat7::FormVersion& v = *GetParam().v;
    inneDeklaracje();
    const Long id = zapisanaWersji(v, GetParam().rok, 2);
    czytaj(id, v.id.gidTyp);
    host::GLOBALREQUEST() = 2;

    host::test::UiScript skrypt;
    skrypt.in(std::string(v.id.procedureName)).check([&](Window& w) { EXPECT_EQ(w.title(), v.id.title); }).close();
    Short rok = GetParam().rok, okres = 2;
    Short wynik = -1;
    const auto wykonane = host::test::statementsDuring(
        [&] { wynik = host::bind<Short(Short&, Short&)>(std::string(v.id.exportName))(rok, okres); });
    const std::set<std::string> zapytania(wykonane.begin(), wykonane.end());
    EXPECT_EQ(wynik, 0);
    EXPECT_EQ(skrypt.pending(), 0u);

    // The opening read the declaration's items and, where the form has them, its payments.
    const auto czyta = [&](const char* tabela) {
        for (const auto& z : zapytania)
            if (z.find(tabela) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(czyta("PodElem"));
    EXPECT_EQ(czyta("TraPlat"), v.features.payments);
    for (const auto& sql : zapytania) {
        const auto s = skany(sql);
        EXPECT_TRUE(s.empty()) << sql << "\n" << (s.empty() ? "" : s.front());
    }
}

const Otwierana Otwierane[] = {
    {&vat7k::v13}, {&vat7k::v12}, {&vat7k::v11}, {&vat7k::v10}, {&vat7k::v9}, {&vat7k::v8},  {&vat7k::v7},
    {&vat7k::v6},  {&vat7k::v5},  {&vat7k::v3},  {&vat7::v16},  {&vat7::v15}, {&vat7::v14},  {&vat7::v13},
    {&vat7::v12},  {&vat7::v11},  {&vat7::v10},  {&vat7::v4},   {&vat7::v6},  {&vat7::v6a},  {&vat7::v7},
    {&vat7::v8},   {&vat7::v9},   {&vat7::kVat7D_8, 2016},      {&vat7::kVat7D_7, 2016},
    {&vat7::kVat7D_6, 2016},       {&vat7::kVat7D_5, 2016},      {&vat7::kVat7D_4, 2016},  {&vat7::kVat7D_3, 2016},
    {&vat7::kVat7D_2, 2016},       {&vat7::kVat7D_1, 2016},
};

INSTANTIATE_TEST_SUITE_P(Wersje, OtwarcieDeklaracji, ::testing::ValuesIn(Otwierane),
                         [](const auto& i) { return std::string(i.param.v->id.exportName); });

}  // namespace
