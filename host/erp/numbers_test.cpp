#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "host/erp/numbers.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/test/harness.h"

namespace {

class NumerDokumentuTest : public host::test::DbTest {};

TEST_F(NumerDokumentuTest, FormatFromTheNumberFields) {
    struct Przypadek {
        Short gidTyp, spiTyp, trnTyp;
        Long numer;
        Short rok;
        const char* seria;
        Short miesiac;
        const char* tekst;
    };
    // The empty schema has no DokDefinicje rows: the built-in symbols apply.
    const Przypadek przypadki[] = {
        {2033, 2033, 1, 12, 2026, "A", 11, "FS-12/11/2026/A"},
        {2033, 2033, 1, 7, 2026, "", 3, "FS-7/03/2026"},
        {1521, 0, 1, 1, 2021, "  ", 1, "FZ-1/01/2021"},
        {2041, 2041, 1, 3, 2026, "B  ", 12, "FSK-3/12/2026/B"},
        {2033, 2033, 35, 4, 2021, "", 6, "KZDS-4/06/2021"},
        {1521, 1521, 34, 2, 2021, "", 6, "KZDZ-2/06/2021"},
        {2036, 2036, 22, 1, 2020, "", 5, "AFW-1/05/2020"},
        {0, 2033, 0, 5, 2026, "", 1, ""},
        {2033, 2033, 1, 9, 2026, "", 0, "FS-9/2026"},
        {7777, 0, 1, 5, 2026, "", 2, "7777-5/02/2026"},
        {7777, 2033, 1, 5, 2026, "", 2, "FS-5/02/2026"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(numerDokumentu(p.gidTyp, p.spiTyp, p.trnTyp, p.numer, p.rok, p.seria, p.miesiac), p.tekst)
            << p.tekst;
}

TEST_F(NumerDokumentuTest, DefinitionSymbolWinsOverTheBuiltInOne) {
    host::db::execParams(
        "INSERT INTO HYK.DokDefinicje (DOK_GIDTyp, DOK_FrsID, DOK_Symbol, DOK_Nazwa) VALUES (2033, 1, 'FV', 'Faktura')");
    EXPECT_EQ(numerDokumentu(2033, 2033, 1, 12, 2026, "A", 11), "FV-12/11/2026/A");
    EXPECT_EQ(numerDokumentu(2033, 2033, 35, 12, 2026, "", 11), "KZDS-12/11/2026");
}

TEST_F(NumerDokumentuTest, SqlFunctionWithSchemaPrefixGivesTheSameText) {
    TraNag& n = host::db::buf<TraNag>();
    n = TraNag{};
    n.GIDTyp = 2033;
    n.GIDNumer = 41;
    n.TrNTyp = 1;
    n.SpiTyp = 2033;
    n.TrNNumer = 12;
    n.TrNRok = 2026;
    n.TrNMiesiac = 11;
    n.TrNSeria = "A";
    ASSERT_EQ(host::db::ADD<TraNag>(), 0);

    std::vector<std::string> wyniki;
    ASSERT_EQ(host::db::runSql("select HYK.NumerDokumentu(TRN_GIDTyp, TRN_SpiTyp, TRN_TrnTyp, TRN_TrnNumer, "
                               "TRN_TrNRok, TRN_TrnSeria, TRN_TrnMiesiac) + '!' from HYK.TraNag",
                               [&](const std::vector<host::Value>& w) { wyniki.push_back(host::valueText(w[0])); }),
              0)
        << host::FERROR();
    ASSERT_EQ(wyniki.size(), 1u);
    EXPECT_EQ(wyniki[0], "FS-12/11/2026/A!");
    EXPECT_EQ(FORMATUJNUMERDOKUMENTU(n), "FS-12/11/2026/A");
    EXPECT_EQ(FORMATUJNUMERDOKUMENTU(), "FS-12/11/2026/A");

    // Null arguments (an outer join that found nothing) give the empty text.
    std::string pusty = "x";
    ASSERT_EQ(host::db::EXECSQL_STRING("select HYK.NumerDokumentu(isnull(NULL, 0), 0, 0, 0, 0, '', 0)", pusty), 0);
    EXPECT_EQ(pusty, "");
}

}  // namespace

namespace {

class NumerObiektuTest : public host::test::SeededDbTest {};

TEST_F(NumerObiektuTest, EntriesDeclarationsAndOtherHeadersHaveTheirTexts) {
    Zapisy z;
    z.GIDNumer = 1;
    z.Rejestr = "BNK  ";
    z.Numer = 41;
    z.Rok = 2026;
    EXPECT_EQ(FORMATUJNUMERZAPISU(z), "BNK-41/2026");
    EXPECT_EQ(FORMATUJNUMERZAPISU(Zapisy{}), "");
    PodNag p;
    p.GIDTyp = 2768;
    p.Numer = 3;
    p.Rok = 2026;
    p.Miesiac = 11;
    EXPECT_EQ(FORMATUJNUMERDOKUMENTUDEKL(p), "VAT-7-3/11/2026");
    p.GIDTyp = 7696;
    p.Miesiac = 0;
    p.Kwartal = 4;
    EXPECT_EQ(FORMATUJNUMERDOKUMENTUDEKL(p), "VAT-7K-3/4K/2026");
    p.GIDTyp = 7691;
    p.Miesiac = 5;
    p.Kwartal = 0;
    EXPECT_EQ(FORMATUJNUMERDOKUMENTUGUS(p), "DEKL-3/2026");
    // The payroll declarations: one GID type for both tax advances, told apart by the tax kind.
    const std::tuple<Short, Short, const char*> placowe[] = {
        {6272, 3, "PIT-4-3/05/2026"}, {6272, 6, "PIT-8A-3/05/2026"}, {6400, 120, "DRA-3/05/2026"},
        {6402, 500, "PPK-3/05/2026"}};
    for (auto [typ, podatek, tekst] : placowe) {
        p.GIDTyp = typ;
        p.TypPodatku = podatek;
        EXPECT_EQ(FORMATUJNUMERDOKUMENTUDEKL(p), tekst) << typ << "/" << podatek;
    }

    host::db::execRaw("INSERT INTO HYK.MemNag (MEN_GIDTyp, MEN_GIDFirma, MEN_GIDNumer, MEN_Numer, MEN_Data) "
                      "VALUES (4144, 1, 7, 15, 82537)");
    struct Przypadek {
        Short typ;
        Long numer;
        Byte znaleziony;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {784, 101, 1, "BNK-41/2026"}, {4144, 7, 1, "PK-15/2026"}, {4144, 8, 0, "?"},
        {2768, 999999, 0, "?"},       {1, 1, 0, "?"},
    };
    for (const auto& c : przypadki) {
        std::string tekst;
        Long data = -1;
        EXPECT_EQ(PARAMETRYDOKUMENTU(c.typ, c.numer, tekst, data), c.znaleziony) << c.typ << ":" << c.numer;
        EXPECT_EQ(tekst, c.tekst) << c.typ << ":" << c.numer;
        if (!c.znaleziony) {
            EXPECT_EQ(data, 0);
        }
    }
    std::string tekst;
    Long data = 0;
    EXPECT_EQ(PARAMETRYDOKUMENTU(784, 103, tekst, data), 1);
    EXPECT_EQ(data, host::dayNumber(2026, 12, 25));
}

TEST_F(NumerObiektuTest, TableCodesAndCorrections) {
    namespace t = host::erp::tabela;
    const std::pair<Short, Short> kody[] = {
        {2033, t::TraNag}, {1529, t::TraNag}, {784, t::Zapisy},   {3376, t::SadNag},  {4144, t::MemNag},
        {4608, t::KompNag}, {5632, t::PikNag}, {3392, t::ImpNag}, {3840, t::UpoNag},  {4096, t::PozycjaBO},
        {2768, t::PodNag}, {7691, t::PodNag}, {7714, t::PodNag},  {4304, t::Brak},    {0, t::Brak},
        {6272, t::PodNag}, {6400, t::PodNag}, {6402, t::PodNag},  {6401, t::Brak},
    };
    for (auto [typ, kod] : kody) EXPECT_EQ(GIDTYP2TABELA(typ), kod) << typ;
    for (Short typ : {2041, 1529, 2044}) EXPECT_EQ(CZYKOREKTA(typ), 1) << typ;
    for (Short typ : {2033, 1521, 2036, 2768}) EXPECT_EQ(CZYKOREKTA(typ), 0) << typ;
}

}  // namespace
