#include "host/db/schema/schema.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/test/harness.h"

using namespace host::db;
using host::FieldType;
using host::Value;
using host::valueDecimal;
using host::valueInt;
using host::valueText;

namespace {

long long countOf(const std::string& sql) { return valueInt(scalar(sql)); }

Decimal dec(const Value& v, int scale = 2) { return valueDecimal(v).value_or(Decimal{}).rescale(scale); }

std::set<std::string> storedColumns(const std::string& table) {
    std::set<std::string> cols;
    Statement st("SELECT lower(name) FROM pragma_table_info(?, 'HYK')");
    st.bind(1, table);
    while (st.step()) cols.insert(valueText(st.column(0)));
    return cols;
}

std::string lower(std::string s) {
    for (auto& c : s) c = char(std::tolower((unsigned char)c));
    return s;
}

class Schema : public host::test::DbTest {};
class SeededSchema : public host::test::SeededDbTest {};


// Stored data, the module's SQL texts and the tax office's files depend on these names.
TEST_F(Schema, TableAndColumnNamesArePinned) {
    struct Case {
        const char* table;
        const char* prefix;
        std::vector<const char*> columns;
    };
    const Case cases[] = {
        {"PodNag", "PON", {"PON_GIDTyp", "PON_GIDNumer", "PON_USNumer", "PON_TypPodatku", "PON_Rok", "PON_Miesiac",
                           "PON_Kwartal", "PON_Status", "PON_Wersja", "PON_Korekta", "PON_Glowna", "PON_TStamp",
                           "PON_Zaksiegowano", "PON_Dziennik", "PON_StrukturaSprzedazy", "PON_TrescUzasadnienia", "PON_URL"}},
        {"PodElem", "POE", {"POE_GIDTyp", "POE_GIDFirma", "POE_GIDNumer", "POE_GIDLp", "POE_Pozycja", "POE_SubPozycja",
                            "POE_KwotaL", "POE_KwotaM", "POE_Opis", "POE_KNAIdGrupy"}},
        {"PodElemDok", "PED", {"PED_PONNumer", "PED_Lp", "PED_StronaWD", "PED_TRPTyp", "PED_TRPNumer", "PED_TRPLp",
                               "PED_NrFaktury", "PED_TerminPlat"}},
        {"PodElemDokVat", "PEV", {"PEV_PONNumer", "PEV_PEDLp", "PEV_Lp", "PEV_StawkaPod", "PEV_FlagaVat", "PEV_Netto", "PEV_Vat"}},
        {"PodElemNagListy", "PEN", {"PEN_ID", "PEN_PONNumer", "PEN_POELp", "PEN_ObiLp1"}},
        {"PodElemListy", "PEL", {"PEL_PENId", "PEL_DPKId", "PEL_LpKolumny", "PEL_WartoscString"}},
        {"DefPodNag", "DPN", {"DPN_ID", "DPN_Symbol", "DPN_Wersja", "DPN_SumaKontrolna", "DPN_XMLTagAtrybuty"}},
        {"DefPodElem", "DPE", {"DPE_DPNID", "DPE_ID", "DPE_Lp", "DPE_Wyrazenie", "DPE_XMLPusteGdyBrakRownoleglychElem"}},
        {"DefPodElemKolumny", "DPK", {"DPK_DPNId", "DPK_DPELp", "DPK_Id", "DPK_PrezentujWartoscWyr"}},
        {"TraNag", "TRN", {"TRN_GIDTyp", "TRN_GIDNumer", "TRN_TrNTyp", "TRN_VatTyp", "TRN_VatRejestr", "TRN_VatRok",
                           "TRN_VatMiesiac", "TRN_VatKorekta", "TRN_ExpoNorm", "TRN_Stan", "TRN_Aktywny",
                           "TRN_Zaksiegowano", "TRN_MPP", "TRN_NettoR", "TRN_VatZDPeDNumer", "TRN_VatZDPeDLp"}},
        {"TraVat", "TRV", {"TRV_GIDTyp", "TRV_GIDNumer", "TRV_GIDLp", "TRV_StawkaPod", "TRV_FlagaVat", "TRV_Struktura",
                           "TRV_Zrodlowa", "TRV_VatNalOd", "TRV_ExpoNorm", "TRV_DeklRok", "TRV_DeklMiesiac",
                           "TRV_Rozliczac", "TRV_RozliczacP", "TRV_KorektaDanych"}},
        {"TraSVat", "TSV", {"TSV_DeklRok", "TSV_DeklMiesiac", "TSV_RodzajZakupu", "TSV_OdliczeniaVat", "TSV_NettoP",
                            "TSV_VatR", "TSV_Rozliczac", "TSV_RozliczacP", "TSV_DataPO", "TSV_DataOP"}},
        {"SadNag", "SAN", {"SAN_GIDTyp", "SAN_GIDNumer", "SAN_VatTyp", "SAN_VatRejestr", "SAN_VatRok", "SAN_VatMiesiac",
                           "SAN_NumerSAD", "SAN_DstAdres", "SAN_Zaksiegowano"}},
        {"TraPlat", "TRP", {"TRP_GIDTyp", "TRP_GIDFirma", "TRP_GIDNumer", "TRP_GIDLp", "TRP_Typ", "TRP_Termin", "TRP_Kwota",
                            "TRP_KwotaSys", "TRP_ProlZrdTyp", "TRP_KorektaDanych", "TRP_Rozliczona"}},
        {"Rozrachunki", "ROZ", {"ROZ_GIDNumer", "ROZ_TrpNumer", "ROZ_Kwota"}},
        {"Rozliczenia", "R2", {"R2_ID", "R2_Dok1Typ", "R2_Dok2Numer", "R2_DataRozliczenia", "R2_KwotaSys", "R2_RK",
                               "R2_RKStrona"}},
        {"Przelewy", "PPX", {"PPX_ID", "PPX_TrpNumer"}},
        {"PrzelewyElem", "PPE", {"PPE_ID", "PPE_PPNId"}},
        {"PrzelewyNag", "PPN", {"PPN_ID", "PPN_Numer"}},
        {"KntKarty", "KNT", {"KNT_GIDNumer", "KNT_Akronim", "KNT_PlatnikVat", "KNT_StanPostep"}},
        {"KntAdresy", "KNA", {"KNA_GIDTyp", "KNA_GIDNumer", "KNA_KntTyp", "KNA_KntNumer", "KNA_KnAPierwotny", "KNA_Akronim",
                              "KNA_Nazwa1", "KNA_Nazwa3", "KNA_Miasto", "KNA_NIP", "KNA_NipPrefiks", "KNA_NipE"}},
        {"KntVat", "KNV", {"KNV_KNATyp", "KNV_KNANumer", "KNV_Data", "KNV_VatWynik"}},
        {"Urzedy", "URZ", {"URZ_GIDTyp", "URZ_GIDNumer", "URZ_Akronim", "URZ_Nazwa", "URZ_Nazwa1", "URZ_Miasto"}},
        {"Firma", "FRM", {"FRM_Pozycja", "FRM_DataArc", "FRM_KntNumer", "FRM_UrzNumerVAT", "FRM_DataRozpoczecia",
                          "FRM_OrganRejestrowy", "FRM_NazwaRejestru", "FRM_DataRejestracji", "FRM_NrRejestru",
                          "FRM_SkrytkaPocztowa", "FRM_Teleks", "FRM_Faks"}},
        {"Konfig", "Kon", {"Kon_Numer", "Kon_Lp", "Kon_Wartosc"}},
        {"KrajeCelne", "KPC", {"KPC_Kod", "KPC_NazwaPL", "KPC_gkrID"}},
        {"FormatyList", "FOL", {"FOL_ID", "FOL_Format"}},
        {"OpeKarty", "OPE", {"OPE_GIDNumer", "OPE_Ident"}},
        {"Predekrety", "PDT", {"PDT_GIDTyp", "PDT_GIDNumer", "PDT_GIDLp", "PDT_Opis", "PDT_Kwota", "PDT_KwotaWal",
                               "PDT_KontoDebet", "PDT_KontoCredit", "PDT_ZalozKontoDebet", "PDT_ZalozKontoCredit"}},
        {"Dziennik", "DZK", {"DZK_GIDTyp", "DZK_GIDNumer", "DZK_Identyfikator"}},
        {"Zrodla", "ZRO", {"ZRO_DTTyp", "ZRO_DTNumer", "ZRO_TrnNumer"}},
        {"DokDefinicje", "DOK", {"DOK_GIDTyp", "DOK_FrsID", "DOK_Nieksiegowac"}},
        {"DaneBinarne", "DAB", {"DAB_ID", "DAB_Nazwa"}},
        {"DaneObiekty", "DAO", {"DAO_DABId", "DAO_ObiTyp", "DAO_ObiNumer", "DAO_ObiLp", "DAO_ObiSubLp", "DAO_Pozycja"}},
        {"UstawieniaUzytkownika", "USU", {"USU_OpeNumer", "USU_Klucz", "USU_Nazwa", "USU_Wartosc"}},
        {"Rejestry", "KAR", {"KAR_Seria", "KAR_GIDNumer", "KAR_Nazwa", "KAR_Typ", "KAR_RachunekVAT"}},
        {"Magazyny", "MAG", {"MAG_Kod", "MAG_GIDTyp", "MAG_GIDNumer", "MAG_Nazwa", "MAG_Typ", "MAG_Wykluczony", "MAG_Ostrzezenie"}},
        {"SkladyCelne", "SC", {"SC_Kod", "SC_GIDTyp", "SC_GIDNumer", "SC_Nazwa"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.table);
        auto* t = findTable(c.table);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->name, c.table);   // exact spelling: it is the stored table name
        EXPECT_EQ(t->prefix, c.prefix);
        auto stored = storedColumns(c.table);
        for (auto* col : c.columns) {
            EXPECT_NE(t->findColumn(col), nullptr) << col;
            EXPECT_TRUE(stored.count(lower(col))) << col << " missing in the database";
        }
    }
}

// Types and widths the documents give; amounts keep their scale, texts their width in characters.
TEST_F(Schema, ColumnTypesFollowTheDocuments) {
    struct Case {
        const char* table;
        const char* column;
        FieldType type;
        int width, scale;
    };
    const Case cases[] = {
        {"PodNag", "PON_GIDTyp", FieldType::Short, 0, 0},
        {"PodNag", "PON_GIDNumer", FieldType::Long, 0, 0},
        {"PodNag", "PON_Status", FieldType::Byte, 0, 0},
        {"PodNag", "PON_StrukturaSprzedazy", FieldType::Decimal, 7, 2},
        {"PodNag", "PON_Dziennik", FieldType::String, 5, 0},
        {"PodNag", "PON_NrProtokolu", FieldType::String, 80, 0},
        {"PodNag", "PON_TrescUzasadnienia", FieldType::String, 3500, 0},
        {"PodNag", "PON_URL", FieldType::String, 1000, 0},
        {"PodElem", "POE_KwotaL", FieldType::Decimal, 15, 2},
        {"PodElem", "POE_KwotaM", FieldType::Decimal, 5, 0},
        {"PodElem", "POE_Nazwa", FieldType::String, 255, 0},
        {"PodElem", "POE_Opis", FieldType::String, 511, 0},
        {"PodElemDok", "PED_NrFaktury", FieldType::String, 50, 0},
        {"PodElemDokVat", "PEV_StawkaPod", FieldType::Decimal, 5, 2},
        {"PodElemDokVat", "PEV_FlagaVat", FieldType::Short, 0, 0},
        {"PodElemListy", "PEL_WartoscString", FieldType::String, 511, 0},
        {"DefPodElem", "DPE_Wyrazenie", FieldType::String, 4000, 0},
        {"TraNag", "TRN_VatRejestr", FieldType::String, 5, 0},
        {"TraNag", "TRN_DokumentObcy", FieldType::String, 40, 0},
        {"TraNag", "TRN_VatZDPeDLp", FieldType::Short, 0, 0},
        {"TraNag", "TRN_Aktywny", FieldType::Long, 0, 0},
        {"TraVat", "TRV_StawkaPod", FieldType::Decimal, 5, 2},
        {"TraVat", "TRV_NettoR", FieldType::Decimal, 15, 2},
        {"TraPlat", "TRP_Kwota", FieldType::Decimal, 15, 2},
        {"TraPlat", "TRP_FormaNazwa", FieldType::String, 15, 0},
        {"TraPlat", "TRP_Opis", FieldType::String, 200, 0},
        {"KntKarty", "KNT_Akronim", FieldType::String, 20, 0},
        {"Predekrety", "PDT_Kwota", FieldType::Decimal, 21, 2},
        {"Predekrety", "PDT_KontoDebet", FieldType::String, 30, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.column);
        auto* t = findTable(c.table);
        ASSERT_NE(t, nullptr);
        auto* col = t->findColumn(c.column);
        ASSERT_NE(col, nullptr);
        EXPECT_EQ(col->spec.type, c.type);
        if (c.type == FieldType::String || c.type == FieldType::Decimal) {
            EXPECT_EQ(col->spec.width, c.width);
        }
        if (c.type == FieldType::Decimal) {
            EXPECT_EQ(col->spec.scale, c.scale);
        }
    }
}

TEST_F(Schema, KeysTheModuleNames) {
    struct Case {
        const char* table;
        const char* key;
        std::vector<std::string> fields;
        bool unique;
    };
    const Case cases[] = {
        {"PodNag", "Primary", {"GIDTyp", "GIDNumer"}, true},
        {"PodNag", "PrimaryNoType", {"GIDNumer"}, true},
        {"PodNag", "KeyMiesiac", {"TypPodatku", "Rok", "Miesiac", "GIDTyp", "GIDNumer"}, false},
        {"PodNag", "KeyGlowna", {"Glowna", "GIDTyp", "GIDNumer"}, false},
        {"PodNag", "KeyNumer", {"TypPodatku", "Rok", "Miesiac", "Numer"}, false},
        {"PodElem", "Primary", {"GIDTyp", "GIDFirma", "GIDNumer", "GIDLp"}, true},
        {"PodElem", "PrimaryNoType", {"GIDNumer", "GIDLp"}, true},
        {"PodElem", "KeyPozycja", {"GIDTyp", "GIDFirma", "GIDNumer", "Pozycja", "SubPozycja"}, false},
        {"PodElemDok", "Primary", {"PONNumer", "Lp"}, true},
        {"PodElemDokVat", "Primary", {"PONNumer", "PEDLp", "Lp"}, true},
        {"DefPodNag", "KeyWersja", {"Symbol", "Wersja"}, true},
        {"DefPodElem", "Primary", {"DPNID", "Lp"}, true},
        {"DefPodElemKolumny", "Primary", {"DPNId", "DPELp", "Id"}, true},
        {"TraNag", "KeyVATZDPeD", {"VatZDPeDNumer", "VatZDPeDLp"}, false},
        {"TraNag", "KeyVatOkres", {"VatRok", "VatMiesiac", "VatDzien", "GIDTyp", "GIDNumer"}, false},
        {"TraNag", "KeyNumer", {"GIDTyp", "TrNTyp", "TrNRok", "TrNMiesiac", "TrNSeria", "TrNNumer"}, false},
        {"TraVat", "Primary", {"GIDTyp", "GIDNumer", "GIDLp"}, true},
        {"TraSVat", "KeyDekl", {"DeklRok", "DeklMiesiac"}, false},
        {"TraSVat", "KeyDataOP", {"DataOP", "GIDTyp", "GIDNumer"}, false},
        {"TraSVat", "KeyDataPO", {"DataPO", "GIDTyp", "GIDNumer"}, false},
        {"SadNag", "KeyVatOkres", {"VatRok", "VatMiesiac", "VatDzien", "GIDTyp", "GIDNumer"}, false},
        {"TraPlat", "Primary", {"GIDTyp", "GIDFirma", "GIDNumer", "GIDLp"}, true},
        {"Rozrachunki", "KeyTRP", {"TrpTyp", "TrpFirma", "TrpNumer", "TrpLp"}, false},
        {"Przelewy", "KeyTrp", {"TrpTyp", "TrpFirma", "TrpNumer", "TrpLp"}, false},
        {"Predekrety", "Primary", {"GIDTyp", "GIDNumer", "GIDLp"}, true},
        {"Predekrety", "KeySumy", {"GIDTyp", "GIDNumer", "KontoDebet", "KontoCredit", "Kwota"}, false},
        {"Urzedy", "Primary", {"GIDNumer"}, true},
        {"Urzedy", "KeyAkronim", {"Akronim"}, false},
        {"KntAdresy", "Primary", {"GIDNumer"}, true},
        {"KntKarty", "KeyAkronim", {"Akronim"}, false},
        {"KrajeCelne", "Primary", {"Kod"}, true},
        {"KrajeCelne", "KeyNazwa", {"NazwaPL"}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + ":" + c.key);
        auto* t = findTable(c.table);
        ASSERT_NE(t, nullptr);
        auto* k = t->key(c.key);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->fields, c.fields);
        EXPECT_EQ(k->unique, c.unique);
    }
    // Every key is an index of the database, named prefix_key.
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.sqlite_master WHERE type = 'index' AND name = 'TRN_KeyVATZDPeD'"), 1);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.sqlite_master WHERE type = 'index' AND name = 'TSV_KeyDekl'"), 1);
    // A new document's next number is one seek of the numbering key, not a pass over the year's
    // documents (which made an import slower with every document it added).
    std::string plan;
    Statement st("EXPLAIN QUERY PLAN SELECT max(TRN_TrNNumer) FROM HYK.TraNag WHERE TRN_GIDTyp = ? AND "
                 "TRN_TrNTyp = ? AND TRN_TrNRok = ? AND TRN_TrNMiesiac = ? AND TRN_TrNSeria = ?");
    while (st.step()) plan += valueText(st.column(3)) + "\n";
    EXPECT_NE(plan.find("USING COVERING INDEX TRN_KeyNumer (TRN_GIDTyp=? AND TRN_TrNTyp=? AND TRN_TrNRok=? AND "
                        "TRN_TrNMiesiac=? AND TRN_TrNSeria=?)"),
              std::string::npos)
        << plan;
    // The totals of a document's pre-postings read the index alone, not each table row after it.
    plan.clear();
    Statement sumy("EXPLAIN QUERY PLAN SELECT PDT_KontoDebet, PDT_KontoCredit, PDT_Kwota FROM HYK.Predekrety "
                   "WHERE PDT_GIDTyp = ? AND PDT_GIDNumer = ?");
    while (sumy.step()) plan += valueText(sumy.column(3)) + "\n";
    EXPECT_NE(plan.find("USING COVERING INDEX PDT_KeySumy (PDT_GIDTyp=? AND PDT_GIDNumer=?)"), std::string::npos)
        << plan;
}

// --- declarations through the record buffers -------------------------------------------------


class Declarations : public Schema {
protected:
    Long addDeclaration(Short typ, Short rok, Short miesiac, Long glowna = 0) {
        CLEAR<PodNag>();
        auto& p = buf<PodNag>();
        p.GIDTyp = typ;
        p.GIDFirma = 1;
        p.TypPodatku = typ == 2768 ? 1 : 0;
        p.Rok = rok;
        p.Miesiac = miesiac;
        p.Glowna = glowna;
        EXPECT_EQ(ADD<PodNag>(), 0) << host::FERROR();
        return p.GIDNumer;
    }
    void addItem(Short typ, Long numer, Short lp, const char* kwota = "1.00") {
        CLEAR<PodElem>();
        auto& e = buf<PodElem>();
        e.GIDTyp = typ;
        e.GIDFirma = 1;
        e.GIDNumer = numer;
        e.GIDLp = lp;
        e.KwotaL = Decimal::of(kwota);
        ASSERT_EQ(ADD<PodElem>(), 0) << host::FERROR();
    }
    void addPosition(Long pon, Short lp, Byte strona, int stawki) {
        CLEAR<PodElemDok>();
        buf<PodElemDok>().PONNumer = pon;
        buf<PodElemDok>().Lp = lp;
        buf<PodElemDok>().StronaWD = strona;
        ASSERT_EQ(ADD<PodElemDok>(), 0) << host::FERROR();
        for (Short i = 1; i <= stawki; ++i) {
            CLEAR<PodElemDokVat>();
            buf<PodElemDokVat>().PONNumer = pon;
            buf<PodElemDokVat>().PEDLp = lp;
            buf<PodElemDokVat>().Lp = i;
            buf<PodElemDokVat>().StawkaPod = Decimal(i == 1 ? 23 : 8);
            ASSERT_EQ(ADD<PodElemDokVat>(), 0) << host::FERROR();
        }
    }
    std::map<std::tuple<Short, Long, Short>, Long> listRows;
    Long addListRow(Short typ, Long pon, Short poeLp, int komorki) {
        CLEAR<PodElemNagListy>();
        buf<PodElemNagListy>().PONTyp = typ;
        buf<PodElemNagListy>().PONNumer = pon;
        buf<PodElemNagListy>().POELp = poeLp;
        buf<PodElemNagListy>().ID = ++listRows[{typ, pon, poeLp}];   // numbered per list
        EXPECT_EQ(ADD<PodElemNagListy>(), 0) << host::FERROR();
        Long id = buf<PodElemNagListy>().ID;
        for (int i = 1; i <= komorki; ++i) {
            CLEAR<PodElemListy>();
            buf<PodElemListy>().PONTyp = typ;
            buf<PodElemListy>().PONNumer = pon;
            buf<PodElemListy>().POELp = poeLp;
            buf<PodElemListy>().PENId = id;
            buf<PodElemListy>().DPKId = i;
            buf<PodElemListy>().WartoscString = "komórka " + std::to_string(i);
            EXPECT_EQ(ADD<PodElemListy>(), 0) << host::FERROR();
        }
        return id;
    }
};


TEST_F(Declarations, AddAssignsTheIdAndGetNextReadByKey) {
    Long a = addDeclaration(2768, 2026, 7);
    Long b = addDeclaration(2768, 2026, 6);
    Long c = addDeclaration(7696, 2026, 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);

    // The primary key takes the type with the number; the key without type the number alone.
    CLEAR<PodNag>();
    buf<PodNag>().GIDTyp = 2768;
    buf<PodNag>().GIDNumer = b;
    ASSERT_EQ(GET<PodNag>("PON:Primary"), 0);
    EXPECT_EQ(buf<PodNag>().Miesiac, 6);
    buf<PodNag>().GIDTyp = 7696;
    EXPECT_EQ(GET<PodNag>("PON:Primary"), host::ErrNotFound);
    ASSERT_EQ(GET<PodNag>("PON:PrimaryNoType"), 0);
    EXPECT_EQ(buf<PodNag>().GIDTyp, 2768);

    // KeyMiesiac: tax kind, year, month, then the id.
    CLEAR<PodNag>();
    SET<PodNag>("PON:KeyMiesiac", false);
    std::vector<Long> order;
    while (NEXT<PodNag>() == 0) order.push_back(buf<PodNag>().GIDNumer);
    EXPECT_EQ(order, (std::vector<Long>{c, b, a}));
    EXPECT_EQ(host::ERRORCODE(), host::ErrNoRecords);

    // A second row with a taken id is a duplicate of both primary keys.
    CLEAR<PodNag>();
    buf<PodNag>().GIDTyp = 2769;
    buf<PodNag>().GIDNumer = a;
    EXPECT_EQ(ADD<PodNag>(), host::ErrDuplicateKey);
}

TEST_F(Declarations, HeaderValuesKeepTheirScaleAndWidth) {
    addDeclaration(2768, 2026, 9);
    auto& p = buf<PodNag>();
    p.StrukturaSprzedazy = Decimal::of("76.005");   // rounded to the column's scale on the way in
    p.Dziennik = "SPRZEDAZ";                        // a journal symbol holds 5 characters
    p.NrProtokolu = "Protokół Łódź 1";
    ASSERT_EQ(PUT<PodNag>(), 0);
    Long id = p.GIDNumer;
    CLEAR<PodNag>();
    buf<PodNag>().GIDNumer = id;
    ASSERT_EQ(GET<PodNag>("PON:PrimaryNoType"), 0);
    EXPECT_EQ(p.StrukturaSprzedazy.toString(), "76.01");
    EXPECT_EQ(p.Dziennik, "SPRZE");
    EXPECT_EQ(p.NrProtokolu, "Protokół Łódź 1");
}

TEST_F(Declarations, AmountsRoundTripExactly) {
    const char* kwoty[] = {"1234567890123.45", "-1234567890123.45", "0.01", "999999999999.99", "-0.05"};
    Short lp = 0;
    for (auto* k : kwoty) addItem(2768, 1, ++lp, k);
    lp = 0;
    for (auto* k : kwoty) {
        SCOPED_TRACE(k);
        CLEAR<PodElem>();
        buf<PodElem>().GIDNumer = 1;
        buf<PodElem>().GIDLp = ++lp;
        ASSERT_EQ(GET<PodElem>("POE:PrimaryNoType"), 0);
        EXPECT_EQ(buf<PodElem>().KwotaL.toString(), k);
        auto v = scalar("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDLp = ?", {std::int64_t(lp)});
        EXPECT_EQ(dec(v).toString(), k);
    }
    // The two large amounts cancel exactly in a sum.
    EXPECT_EQ(dec(scalar("SELECT sum(POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDLp <= 2")).toString(), "0.00");
}

// --- ownership: what deleting a row removes ---------------------------------------------------

TEST_F(Declarations, DeletingADeclarationDeletesWhatItOwns) {
    Long main = addDeclaration(2768, 2026, 10);
    Long zd = addDeclaration(7714, 2026, 10, main);       // VAT-ZD attachment
    Long zz = addDeclaration(2770, 2026, 10, main);       // another attachment
    Long nested = addDeclaration(2769, 2026, 10, zz);     // an attachment of an attachment
    Long other = addDeclaration(2768, 2026, 11);          // must survive
    for (Short lp = 1; lp <= 3; ++lp) {
        addItem(2768, main, lp);
        addItem(2768, other, lp);
    }
    addItem(7714, zd, 1);
    addItem(2770, zz, 1);
    addItem(2769, nested, 1);
    addItem(2770, main, 99);     // same number, other type: not an item of the declaration
    addPosition(zd, 1, 0, 2);
    addPosition(zd, 2, 1, 1);
    addPosition(other, 1, 0, 1);
    addPosition(-1, 1, 0, 2);    // a register correction's temporary position: no declaration owns it
    addListRow(2768, main, 5, 3);
    addListRow(2768, other, 5, 2);

    CLEAR<PodNag>();
    buf<PodNag>().GIDTyp = 2768;
    buf<PodNag>().GIDNumer = main;
    ASSERT_EQ(GET<PodNag>(), 0);
    ASSERT_EQ(DELETE<PodNag>(), 0) << host::FERROR();

    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodNag"), 1);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(other)), 1);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(other)), 3);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDNumer <> " + std::to_string(other)), 1);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDTyp = 2770 AND POE_GIDLp = 99"), 1);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemDok"), 2);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = " + std::to_string(zd)), 0);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemDokVat"), 3);   // other's one and the temporary two
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemNagListy"), 1);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemListy"), 2);
}

TEST_F(Declarations, DeletingByPlainSqlCascadesToo) {
    Long main = addDeclaration(2768, 2026, 10);
    Long zd = addDeclaration(7714, 2026, 10, main);
    addItem(7714, zd, 1);
    addPosition(zd, 1, 0, 2);
    addPosition(zd, 2, 1, 2);
    addPosition(zd, 3, 0, 1);

    // Clearing one side's positions before they are rebuilt takes their rate rows with them.
    execParams("DELETE FROM HYK.PodElemDok WHERE PED_PONNumer = ? AND PED_StronaWD = 0", {std::int64_t(zd)});
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemDok"), 1);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemDokVat"), 2);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemDokVat WHERE PEV_PEDLp = 2"), 2);

    // Attachments deleted through a view or plain SQL take their rows along.
    execParams("DELETE FROM HYK.PodNag WHERE PON_Glowna = ?", {std::int64_t(main)});
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodNag"), 1);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElem"), 0);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemDok"), 0);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemDokVat"), 0);
}

TEST_F(Declarations, AListRowOwnsItsCells) {
    Long a = addListRow(7691, 4, 801, 3);
    Long b = addListRow(7691, 4, 801, 2);
    Long other = addListRow(7691, 5, 801, 4);   // another declaration's list has the same row number
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(other, 1);
    CLEAR<PodElemNagListy>();
    buf<PodElemNagListy>().PONTyp = 7691;
    buf<PodElemNagListy>().PONNumer = 4;
    buf<PodElemNagListy>().POELp = 801;
    buf<PodElemNagListy>().ID = a;
    ASSERT_EQ(GET<PodElemNagListy>(), 0);
    ASSERT_EQ(DELETE<PodElemNagListy>(), 0);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemListy"), 6);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemListy WHERE PEL_PONNumer = 4 AND PEL_PENId = " + std::to_string(b)), 2);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.PodElemListy WHERE PEL_PONNumer = 5"), 4);
}

// --- the seed -----------------------------------------------------------------------------------

TEST(Dates, DayNumbersOfTheSample) {
    EXPECT_EQ(host::dayNumber(1990, 1, 1), 69035);
    EXPECT_EQ(host::dayNumber(2026, 1, 1), 82184);
    EXPECT_EQ(host::dayNumber(2026, 6, 1), 82335);
}

TEST_F(SeededSchema, CompanyOfficesAndConfiguration) {
    // The company's tax office, as the AFW documents and the forms find it.
    Statement st("SELECT FRM_KntNumer, URZ_Kod, URZ_Nazwa FROM HYK.Firma LEFT JOIN HYK.Urzedy ON FRM_UrzNumerVAT = "
                 "URZ_GIDNumer WHERE FRM_DataArc = 0 ORDER BY FRM_Pozycja LIMIT 1");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(valueInt(st.column(0)), 1);
    EXPECT_EQ(valueText(st.column(1)), "1438");
    EXPECT_EQ(valueText(st.column(2)), "Urząd Skarbowy Warszawa-Śródmieście");
    // Three tax and customs offices, the social insurance office and the PPK institution.
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.Urzedy"), 5);
    EXPECT_EQ(valueText(scalar("SELECT KNT_Akronim FROM HYK.KntKarty WHERE KNT_GIDNumer = 1")), "HYKOR");

    // The sales-structure indicator in force for June 2026 (first row dated on or after the period).
    auto od = std::int64_t(host::dayNumber(2026, 6, 1) - host::DayOf1990);
    EXPECT_EQ(valueText(scalar("SELECT Kon_Wartosc FROM HYK.Konfig WHERE Kon_Numer = 20110 AND Kon_Lp >= ? "
                               "ORDER BY Kon_Lp LIMIT 1", {od})),
              "1");
    EXPECT_EQ(valueText(scalar("SELECT KPC_Kod FROM HYK.KrajeCelne WHERE KPC_NazwaPL = 'POLSKA'")), "PL");
}

TEST_F(SeededSchema, ContractorsAtHomeAndInTheUnion) {
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.KntKarty"), 10);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.KntAdresy a JOIN HYK.KntKarty k ON KNA_KntNumer = KNT_GIDNumer"), 10);
    // EU contractors carry the prefix of a member state; every address of a VAT payer has a NIP.
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.KntAdresy JOIN HYK.KrajeCelne ON KPC_Kod = KNA_NipPrefiks "
                    "WHERE KPC_gkrID = 1 AND KNA_NipPrefiks IN ('DE', 'CZ', 'FR', 'IE')"),
              4);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.KntKarty WHERE KNT_PlatnikVat = 1 AND KNT_NipE = ''"), 0);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.KntKarty WHERE KNT_OsobaFizyczna = 1"), 1);
    // Text columns compare as the host database does.
    EXPECT_EQ(valueText(scalar("SELECT KNA_Akronim FROM HYK.KntAdresy WHERE KNA_Miasto = 'ŁÓDŹ'")), "ELTECH");
}

TEST_F(SeededSchema, RegisterAddsUp) {
    // Header totals are the sums of the document's VAT lines, trade and customs documents alike.
    for (const char* header : {"TraNag|TRN", "SadNag|SAN"}) {
        std::string t(header, std::string(header).find('|')), p(std::string(header).substr(t.size() + 1));
        Statement st("SELECT " + p + "_GIDNumer, " + p + "_NettoP, " + p + "_NettoR, " + p + "_VatP, " + p +
                     "_VatR, (SELECT total(TRV_NettoP) FROM HYK.TraVat WHERE TRV_GIDTyp = h." + p +
                     "_GIDTyp AND TRV_GIDNumer = h." + p + "_GIDNumer), (SELECT total(TRV_NettoR) FROM HYK.TraVat "
                     "WHERE TRV_GIDTyp = h." + p + "_GIDTyp AND TRV_GIDNumer = h." + p + "_GIDNumer), (SELECT "
                     "total(TRV_VatP) FROM HYK.TraVat WHERE TRV_GIDTyp = h." + p + "_GIDTyp AND TRV_GIDNumer = h." +
                     p + "_GIDNumer), (SELECT total(TRV_VatR) FROM HYK.TraVat WHERE TRV_GIDTyp = h." + p +
                     "_GIDTyp AND TRV_GIDNumer = h." + p + "_GIDNumer), (SELECT count(*) FROM HYK.TraVat WHERE "
                     "TRV_GIDTyp = h." + p + "_GIDTyp AND TRV_GIDNumer = h." + p + "_GIDNumer) FROM HYK." + t + " h");
        int documents = 0;
        while (st.step()) {
            ++documents;
            SCOPED_TRACE(t + " " + valueText(st.column(0)));
            EXPECT_GT(valueInt(st.column(9)), 0);
            for (int i = 1; i <= 4; ++i) EXPECT_EQ(dec(st.column(i)), dec(st.column(i + 4))) << "column " << i;
        }
        EXPECT_GT(documents, 0) << t;
    }
    // Each VAT line is split into exactly one period row with the same amounts.
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.TraVat"), countOf("SELECT count(*) FROM HYK.TraSVat"));
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.TraVat JOIN HYK.TraSVat ON TSV_GIDTyp = TRV_GIDTyp AND "
                    "TSV_GIDNumer = TRV_GIDNumer AND TSV_GIDLp = TRV_GIDLp WHERE TSV_NettoP <> TRV_NettoP OR "
                    "TSV_NettoR <> TRV_NettoR OR TSV_VatP <> TRV_VatP OR TSV_VatR <> TRV_VatR OR "
                    "TSV_DeklRok <> TRV_DeklRok OR TSV_DeklMiesiac <> TRV_DeklMiesiac"),
              0);
    // VAT of a taxed line is its net at the rate, rounded half away from zero to the grosz.
    Statement lines("SELECT TRV_StawkaPod, TRV_NettoP + TRV_NettoR, TRV_VatP + TRV_VatR, TRV_FlagaVat FROM HYK.TraVat");
    while (lines.step()) {
        auto netto = dec(lines.column(1)), vat = dec(lines.column(2));
        auto expected = valueInt(lines.column(3)) == 1 ? (netto * dec(lines.column(0))).div(Decimal(100), 2) : Decimal{};
        EXPECT_EQ(vat, expected) << netto.toString();
    }
}

TEST_F(SeededSchema, RegisterCoversTheVatPath) {
    // Purchases (1) and sales (2) in every month from June to November 2026, in registers.
    Statement st("SELECT TRN_VatMiesiac, count(DISTINCT TRN_VatTyp) FROM HYK.TraNag WHERE TRN_VatRok = 2026 "
                 "AND TRN_VatRejestr <> '' GROUP BY TRN_VatMiesiac ORDER BY 1");
    std::vector<long long> months;
    while (st.step()) {
        months.push_back(valueInt(st.column(0)));
        EXPECT_EQ(valueInt(st.column(1)), 2) << "month " << months.back();
    }
    EXPECT_EQ(months, (std::vector<long long>{6, 7, 8, 9, 10, 11}));
    // Rates 23, 8, 5 and 0 and the exempt and not-subject lines.
    for (const char* rate : {"23", "8", "5", "0"})
        EXPECT_GT(countOf(std::string("SELECT count(*) FROM HYK.TraVat WHERE TRV_FlagaVat = 1 AND TRV_StawkaPod = ") + rate), 0)
            << rate;
    EXPECT_GT(countOf("SELECT count(*) FROM HYK.TraVat WHERE TRV_FlagaVat = 0"), 0);
    EXPECT_GT(countOf("SELECT count(*) FROM HYK.TraVat WHERE TRV_FlagaVat = 2"), 0);
    // Corrections point at the document they correct and are marked as corrections.
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.TraNag k JOIN HYK.TraNag o ON o.TRN_GIDNumer = k.TRN_ZwrNumer "
                    "AND o.TRN_GIDTyp = k.TRN_ZwrTyp WHERE k.TRN_GIDTyp IN (2041, 1529) AND k.TRN_VatKorekta = 1"),
              3);
    // Intra-community supply and acquisition, import of services, a customs document.
    EXPECT_GT(countOf("SELECT count(*) FROM HYK.TraVat WHERE TRV_GIDTyp = 2033 AND TRV_ExpoNorm = 6"), 0);
    EXPECT_GT(countOf("SELECT count(*) FROM HYK.TraVat WHERE TRV_GIDTyp = 1521 AND TRV_ExpoNorm = 10"), 0);
    EXPECT_GT(countOf("SELECT count(*) FROM HYK.TraVat WHERE TRV_GIDTyp = 2036 AND TRV_RodzajZakupu = 8"), 0);
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.SadNag JOIN HYK.TraVat ON TRV_GIDTyp = SAN_GIDTyp AND "
                    "TRV_GIDNumer = SAN_GIDNumer WHERE SAN_VatTyp = 1 AND SAN_VatRejestr <> ''"),
              1);
    // A draft is not in the register yet.
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.TraNag WHERE TRN_Stan < 3 AND TRN_VatRejestr = ''"), 1);
}

TEST_F(SeededSchema, PaymentsAndTheirSettlements) {
    // A trade document's payment is its gross amount; what remains is what no settlement covered.
    EXPECT_EQ(countOf("SELECT count(*) FROM HYK.TraPlat JOIN HYK.TraNag ON TRN_GIDTyp = TRP_GIDTyp AND "
                    "TRN_GIDNumer = TRP_GIDNumer WHERE TRP_Kwota <> TRN_NettoP + TRN_NettoR + TRN_VatP + TRN_VatR"),
              0);
    Statement st("SELECT TRP_Kwota, TRP_Pozostaje, (SELECT total(R2_KwotaSys) FROM HYK.Rozliczenia WHERE "
                 "R2_Dok1Typ = TRP_GIDTyp AND R2_Dok1Numer = TRP_GIDNumer AND R2_Dok1Lp = TRP_GIDLp), "
                 "TRP_Rozliczona FROM HYK.TraPlat");
    int n = 0;
    while (st.step()) {
        ++n;
        EXPECT_EQ(dec(st.column(0)) - dec(st.column(2)), dec(st.column(1)));
        EXPECT_EQ(valueInt(st.column(3)), dec(st.column(1)).isZero() ? 1 : 0);
    }
    EXPECT_GT(n, 20);
    // Unpaid sales and purchases long past their due date, for the bad-debt relief.
    auto cutoff = std::int64_t(host::dayNumber(2026, 10, 1));
    EXPECT_GE(countOf("SELECT count(*) FROM HYK.TraPlat WHERE TRP_Typ = 2 AND TRP_Pozostaje > 0 AND TRP_Termin < " +
                    std::to_string(cutoff - 90)),
              1);
    EXPECT_GE(countOf("SELECT count(*) FROM HYK.TraPlat WHERE TRP_Typ = 1 AND TRP_Pozostaje > 0 AND TRP_Termin < " +
                    std::to_string(cutoff)),
              1);
}

}  // namespace
