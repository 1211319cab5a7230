#include "host/db/tsql_adapter.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "host/db/sql_functions.h"
#include "host/db/tsql_script.h"

namespace {

using host::db::AdaptedStatement;
using host::db::adaptTsql;
using host::db::TsqlContext;
using host::db::TsqlError;
using Rows = std::vector<std::vector<std::string>>;

// A small register: declarations, items, contractors, documents with VAT lines, attachments,
// field definitions, register names and configuration rows. Text columns use the Polish collation
// as the connection declares them.
const char* const Fixture = R"SQL(
ATTACH ':memory:' AS HYK;
CREATE TABLE HYK.PodNag(PON_GIDTyp INTEGER, PON_GIDNumer INTEGER PRIMARY KEY, PON_TypPodatku INTEGER, PON_Rok INTEGER,
  PON_Miesiac INTEGER, PON_Numer INTEGER, PON_Status INTEGER, PON_Glowna INTEGER, PON_Korekta INTEGER, PON_Wersja INTEGER);
INSERT INTO HYK.PodNag VALUES (7714, 1, 1, 2024, 1, 1, 1, 0, 0, 3), (7714, 2, 1, 2024, 2, 2, 2, 0, 0, 3),
  (7714, 3, 1, 2024, 2, 3, 0, 0, 1, 4), (7714, 4, 23, 2024, 2, 1, 0, 2, 0, 1);
CREATE TABLE HYK.PodElem(POE_GIDTyp INTEGER, POE_GIDNumer INTEGER, POE_GIDLp INTEGER, POE_KwotaL DECIMAL(15,2),
  POE_Opis TEXT COLLATE PL);
INSERT INTO HYK.PodElem VALUES (7714, 1, 1, 100.10, 'a'), (7714, 1, 2, 200.20, NULL), (7714, 2, 1, -0.30, 'Łódź'),
  (7714, 2, 2, 12.3, 'x');
CREATE TABLE HYK.KntAdresy(KNA_GIDNumer INTEGER, KNA_Nazwa1 TEXT COLLATE PL, KNA_Nazwa2 TEXT COLLATE PL,
  KNA_Nazwa3 TEXT COLLATE PL, KNA_Miasto TEXT COLLATE PL, KNA_Akronim TEXT COLLATE PL);
INSERT INTO HYK.KntAdresy VALUES (1, 'Firma', 'Sp.', 'z o.o.', 'ŁÓDŹ', 'F1'), (2, 'Jan', 'Kowalski', '', 'Kraków', 'JK');
CREATE TABLE HYK.TraNag(TRN_GIDTyp INTEGER, TRN_GIDNumer INTEGER, TRN_SpiNumer INTEGER, TRN_KonNumer INTEGER,
  TRN_KonTyp INTEGER, TrN_DokumentObcy TEXT COLLATE PL, TRN_Data2 INTEGER, TRN_VatRok INTEGER, TRN_VatMiesiac INTEGER,
  TRN_VatDzien INTEGER, TRN_Stan INTEGER);
INSERT INTO HYK.TraNag VALUES (2033, 10, 0, 0, 0, 'FV/1/2024', 80266, 2020, 10, 1, 3),
  (2033, 11, 10, 7, 2033, 'A&B 2', 80300, 2020, 11, 4, 3), (2033, 12, 10, 8, 2033, 'FV/3', 80301, 2020, 11, 5, 3);
CREATE TABLE HYK.TraVat(TRV_GIDTyp INTEGER, TRV_GIDNumer INTEGER, TRV_GIDLp INTEGER, TRV_NettoP DECIMAL(15,2),
  TRV_NettoR DECIMAL(15,2), TRV_StawkaPod DECIMAL(5,2));
INSERT INTO HYK.TraVat VALUES (2033, 10, 1, 0.10, 0, 23), (2033, 10, 2, 0.20, 0, 23), (2033, 10, 3, -0.30, 0, 23),
  (2033, 11, 1, 100.5, 0.4, 8), (2033, 12, 1, 99.6, 0, 8);
CREATE TABLE HYK.DaneObiekty(DAO_DABId INTEGER, DAO_ObiTyp INTEGER, DAO_ObiNumer INTEGER, DAO_ObiLp INTEGER,
  DAO_ObiSubLp INTEGER, DAO_Pozycja INTEGER, DAO_Flaga INTEGER);
INSERT INTO HYK.DaneObiekty VALUES (1, 7714, 1, 0, 0, 1, NULL), (2, 7714, 1, 0, 0, 2, 1);
CREATE TABLE HYK.DefPodElem(DPE_DPNID INTEGER, DPE_Lp INTEGER, DPE_Oblicz INTEGER, DPE_Rozmiar INTEGER,
  DPE_Kolor INTEGER, DPE_ID INTEGER, DPE_Nazwa TEXT COLLATE PL);
INSERT INTO HYK.DefPodElem VALUES (5, 1, 0, 0, 0, 1, 'A'), (5, 2, 4, 2, 0, 2, 'B'), (5, 3, 4, 1, 0, 3, 'C'),
  (5, 4, 0, 0, 0, 4, 'D'), (6, 1, 0, 0, 9, 1, 'X');
CREATE TABLE HYK.Nazwy(Naz_GIDTyp INTEGER, Naz_Nazwa TEXT COLLATE PL, Naz_Nazwa1 TEXT COLLATE PL);
INSERT INTO HYK.Nazwy VALUES (576, 'REJ', '01234567890X'), (576, 'OLD', '01234567891');
CREATE TABLE HYK.Cel(C_ID INTEGER NOT NULL DEFAULT 0, C_Klucz TEXT COLLATE PL, C_Wartosc INTEGER, C_Opis TEXT);
INSERT INTO HYK.Cel VALUES (1, 'x', 10, ''), (2, 'y', 20, '');
CREATE TABLE HYK.Konfig(Kon_Numer INTEGER, Kon_Lp INTEGER, Kon_Wartosc TEXT COLLATE PL);
INSERT INTO HYK.Konfig VALUES (20110, 100, 'a'), (20110, 200, 'b');
)SQL";

const std::set<std::string> TextColumns = {"KNA_NAZWA1",  "KNA_NAZWA2",       "KNA_NAZWA3", "KNA_MIASTO",
                                           "KNA_AKRONIM", "TRN_DOKUMENTOBCY", "POE_OPIS",   "DPE_NAZWA",
                                           "NAZ_NAZWA",   "NAZ_NAZWA1",       "KON_WARTOSC"};

std::string upperAscii(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = (char)std::toupper((unsigned char)c);
    return r;
}

TsqlContext schemaContext() {
    TsqlContext ctx;
    ctx.isTextColumn = [](std::string_view c) { return TextColumns.count(upperAscii(c)) != 0; };
    ctx.identityColumn = [](std::string_view t) { return upperAscii(t) == "CEL" ? std::string("C_ID") : std::string(); };
    ctx.decimalScale = [](std::string_view c) {
        std::string u = upperAscii(c);
        return u == "POE_KWOTAL" || u == "TRV_NETTOP" || u == "TRV_NETTOR" || u == "TRV_STAWKAPOD" ? 2 : -1;
    };
    return ctx;
}

std::string shownValue(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_NULL: return "NULL";
        case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(st, i));
        case SQLITE_FLOAT: {
            char buf[400];
            auto [p, ec] = std::to_chars(buf, buf + sizeof buf, sqlite3_column_double(st, i), std::chars_format::fixed);
            std::string s(buf, p);
            if (s.find('.') == std::string::npos) s += ".0";
            return s;
        }
        default: return reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    }
}

// The database function HYK.NumerDokumentu, as the procedures layer registers it (a stand-in).
void numerDokumentu(sqlite3_context* c, int, sqlite3_value** argv) {
    std::string s = "FV-" + std::to_string(sqlite3_value_int64(argv[3]));
    sqlite3_result_text(c, s.c_str(), -1, SQLITE_TRANSIENT);
}

class TsqlFixture {
public:
    TsqlFixture() {
        sqlite3_open(":memory:", &db_);
        host::db::registerSqlFunctions(db_);
        sqlite3_create_function_v2(db_, "NumerDokumentu", 7, SQLITE_UTF8, nullptr, numerDokumentu, nullptr, nullptr,
                                   nullptr);
        exec(Fixture);
        host::db::setGetDateOverride("2024-05-06 07:08:09.010");
    }
    ~TsqlFixture() {
        host::db::setGetDateOverride(std::nullopt);
        sqlite3_close(db_);
    }

    void exec(const std::string& sql) {
        char* err = nullptr;
        int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
        std::string msg = err ? err : "";
        sqlite3_free(err);
        if (rc != SQLITE_OK) throw std::runtime_error(msg + " in: " + sql);
    }

    // Runs one SQLite statement; its rows.
    Rows query(const std::string& sql) {
        Rows out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in: " + sql);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            out.emplace_back();
            for (int i = 0; i < sqlite3_column_count(st); ++i) out.back().push_back(shownValue(st, i));
        }
        std::string err = sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) throw std::runtime_error(err + " in: " + sql);
        return out;
    }

    // Adapts and runs a T-SQL batch; the rows of its last statement that returns columns.
    Rows run(std::string_view tsql) {
        Rows last;
        for (const auto& st : adaptTsql(tsql, schemaContext())) {
            if (st.kind != AdaptedStatement::Kind::Sql) continue;
            sqlite3_stmt* probe = nullptr;
            sqlite3_prepare_v2(db_, st.sql.c_str(), -1, &probe, nullptr);
            bool returnsRows = probe && sqlite3_column_count(probe) > 0;
            sqlite3_finalize(probe);
            Rows r = query(st.sql);
            if (returnsRows) last = r;
        }
        return last;
    }

    // Runs a T-SQL script; the rows of its last statement that returns columns.
    Rows script(std::string_view tsql) {
        Rows last;
        host::db::ScriptSink sink;
        sink.columns = [&](const std::vector<std::string>&) { last.clear(); };
        sink.row = [&](std::vector<host::Value>&& r) {
            last.emplace_back();
            for (const auto& v : r) last.back().push_back(host::valueIsNull(v) ? "NULL" : host::valueText(v));
        };
        host::db::runTsqlScript(db_, tsql, schemaContext(), sink);
        return last;
    }

private:
    sqlite3* db_ = nullptr;
};

struct AdapterRow {
    const char* name;  // the construct
    const char* tsql;
    Rows expected;                // the batch's rows, or those of `check`
    const char* check = nullptr;  // a SQLite query run after the batch (statements that change rows)
};

// Every construct the adapter changes, run on a real database.
const AdapterRow Cases[] = {
    // TOP n
    {"top", "select top 1 PON_GIDNumer from HYK.PodNag order by PON_GIDNumer desc", {{"4"}}},
    {"top (n)", "SELECT TOP (2) PON_GIDNumer FROM HYK.PodNag ORDER BY PON_GIDNumer", {{"1"}, {"2"}}},
    {"distinct top",
     "select distinct top 2 PON_Rok, PON_Miesiac from hyk.PodNag order by PON_Miesiac desc",
     {{"2024", "2"}, {"2024", "1"}}},
    {"top in a subquery",
     "select isnull((select top 1 PON_Numer from hyk.PodNag where PON_Miesiac = 2 order by PON_Numer desc),0)",
     {{"3"}}},
    {"top in a derived table",
     "select count(*) from (select top 2 * from HYK.PodNag order by PON_GIDNumer) a",
     {{"2"}}},
    {"top in one union member",
     "select top 1 PON_GIDNumer from HYK.PodNag where PON_GIDNumer >= 2 union all select PON_GIDNumer from HYK.PodNag "
     "where PON_GIDNumer > 2 order by 1",
     {{"2"}, {"3"}, {"4"}}},
    {"top with its config query",
     "SELECT top 1 Kon_Wartosc FROM HYK.Konfig WHERE Kon_Numer = 20110 AND Kon_Lp >= 150 ORDER BY Kon_Lp",
     {{"b"}}},
    {"top 1 case in isnull",
     "select  isnull((select top 1 case when PON_Numer>1 then 1 else 0 end from hyk.PodNag where PON_GIDTyp = 7714 "
     "and PON_Miesiac = 2 order by PON_Numer desc),0) JestJeszczeZaakceptowana;",
     {{"1"}}},
    // IF [NOT] EXISTS ... SELECT a ELSE SELECT b
    {"if exists",
     "IF EXISTS(SELECT 1 FROM HYK.PodNag WHERE PON_GIDTyp= 7714 AND PON_Status=1) SELECT 1 ELSE SELECT 0",
     {{"1"}}},
    {"if exists false", "if exists (select 1 from hyk.PodNag where PON_Rok = 1999)   select 1 else select 0 ", {{"0"}}},
    {"if not exists",
     "if not exists(select 1 from hyk.PodNag where PON_Rok = 1999 and PON_Wersja in (3,4) )  select 0 else select 1",
     {{"0"}}},
    {"if with or not exists",
     "if  exists(select 1 from hyk.PodNag where PON_Rok = 1999) or not exists(select 1 from hyk.PodNag where PON_Rok = "
     "2024) select 0 else select 1 ",
     {{"1"}}},
    {"if with a query branch",
     "IF EXISTS(SELECT 1 FROM HYK.PodNag) SELECT MAX(PON_Numer) FROM HYK.PodNag ELSE SELECT 0",
     {{"3"}}},
    {"if ... else if",
     "if exists(select 1 from hyk.PodNag where PON_Rok=1) select 1 else if exists(select 1 from hyk.PodNag "
     "where PON_Rok=2024) select 2 else select 3",
     {{"2"}}},
    {"if without else (true)", "if exists(select 1 from hyk.PodNag) select 'yes'", {{"yes"}}},
    {"if without else (false)", "if exists(select 1 from hyk.PodNag where PON_Rok = 1999) select 'yes'", {}},
    // ISNULL
    {"isnull", "select isnull(null, 5)", {{"5"}}},
    {"isnull of max + 1", "SELECT ISNULL(MAX(DPE_ID),0)+1 FROM HYK.DefPodElem WHERE DPE_DPNID=7", {{"1"}}},
    {"isnull of a text max", "SELECT isnull(MAX(DPE_Nazwa),'') FROM HYK.DefPodElem WHERE DPE_DPNID=7", {{""}}},
    {"isnull of an exact sum", "SELECT ISNULL(SUM(TRV_NettoP),0) FROM HYK.TraVat WHERE TRV_GIDNumer = 10", {{"0.0"}}},
    {"1 - isnull toggle",
     "Update HYK.DaneObiekty SET DAO_Flaga = 1 - isnull( DAO_Flaga ,0)  WHERE DAO_DABId = 1",
     {{"1", "1"}, {"2", "1"}},
     "select DAO_DABId, DAO_Flaga from HYK.DaneObiekty order by 1"},
    // CONVERT / CAST
    {"convert int truncates a sum",
     "select convert(int, SUM(TRV_NettoP+TRV_NettoR) ) from HYK.TraVat where TRV_GIDNumer in (11,12)",
     {{"200"}}},
    {"round of a sum",
     "select ROUND(SUM(TRV_NettoP+TRV_NettoR),0) from HYK.TraVat where TRV_GIDNumer in (11,12)",
     {{"201.0"}}},
    {"convert int toward zero", "select convert(int, -2.7), CONVERT(bigint, 7.9)", {{"-2", "7"}}},
    {"convert decimal", "select convert(decimal(15,2), '12.345'), convert(numeric(15,2), 2.675)", {{"12.35", "2.68"}}},
    {"convert decimal in a condition",
     "select case when convert(decimal(15,2), '0.001') <> 0.00 then 1 else 0 end, "
     "case when convert(decimal(15,2), '0.005') <> 0.00 then 1 else 0 end",
     {{"0", "1"}}},
    {"convert decimal(19,4) of a sum",
     "select convert(decimal(19,4),sum(isnull((TRV_NettoP / 3),0))) from HYK.TraVat where TRV_GIDNumer = 11",
     {{"33.5"}}},
    {"cast decimal column as varchar",
     "SELECT CAST(POE_KwotaL AS VARCHAR(20)) FROM HYK.PodElem WHERE POE_GIDNumer=2 AND POE_GIDLp=2",
     {{"12.30"}}},
    {"cast isnull as varchar",
     "SELECT CAST(ISNULL(POE_KwotaL,0) AS VARCHAR(20)) FROM HYK.PodElem WHERE POE_GIDNumer=1 AND POE_GIDLp=1",
     {{"100.10"}}},
    {"case with cast",
     "SELECT CASE WHEN POE_GIDLp IN(1,7) THEN POE_Opis ELSE CAST(POE_KwotaL AS VARCHAR(20)) END FROM HYK.PodElem "
     "WHERE POE_GIDNumer=1 ORDER BY POE_GIDLp",
     {{"a"}, {"200.20"}}},
    {"cast as nvarchar without length + text",
     "select cast(PON_GIDNumer as nvarchar)+',' from HYK.PodNag where PON_GIDNumer=1",
     {{"1,"}}},
    {"cast as char pads", "select cast('ab' as char(4)) + '|'", {{"ab  |"}}},
    {"convert datetime",
     "select convert(datetime, '20201001'), CAST('2020-10-01 12:00' AS date)",
     {{"2020-10-01 00:00:00.000", "2020-10-01 00:00:00.000"}}},
    {"convert with a date style",
     "select convert(varchar(8), dateadd(d, TRN_Data2, '18001228'), 112) from HYK.TraNag where TRN_GIDNumer=10",
     {{"20201001"}}},
    // string +
    {"literal + column", "select 'a' + KNA_Nazwa1 from HYK.KntAdresy where KNA_GIDNumer = 1", {{"aFirma"}}},
    {"name + ' ' + name",
     "SELECT KNA_Nazwa1 + ' ' + KNA_Nazwa2 + ' ' + KNA_Nazwa3 FROM HYK.KntAdresy WHERE KNA_GIDNumer=1",
     {{"Firma Sp. z o.o."}}},
    {"qualified text columns",
     "SELECT ka.KNA_Nazwa1+' '+ka.KNA_Nazwa2 FROM HYK.KntAdresy ka WHERE ka.KNA_GIDNumer=2",
     {{"Jan Kowalski"}}},
    {"text columns known from the schema",
     "select KNA_Nazwa1 + KNA_Nazwa2 from hyk.KntAdresy where KNA_GIDNumer=2",
     {{"JanKowalski"}}},
    {"numeric + stays +",
     "select PON_Rok + PON_Miesiac, PON_Rok + PON_Miesiac * 2 from hyk.PodNag where PON_GIDNumer=2",
     {{"2026", "2028"}}},
    {"+ of text functions",
     "select ltrim(PON_Rok) + rtrim(PON_Miesiac), left(KNA_Akronim, 1) + right(KNA_Miasto, 2) "
     "from hyk.PodNag, hyk.KntAdresy where PON_GIDNumer = 1 and KNA_GIDNumer = 1",
     {{"20241", "FDŹ"}}},
    {"+ with arithmetic inside",
     "select 'n=' + cast(PON_Rok * 2 + 1 as varchar(10)) + '.' from hyk.PodNag where PON_GIDNumer=1",
     {{"n=4049."}}},
    {"+ inside case inside isnull",
     "select isnull((case when KNA_GIDNumer=2 then KNA_Nazwa1+' '+KNA_Nazwa2 else KNA_Akronim end ),'') from "
     "HYK.KntAdresy "
     "order by KNA_GIDNumer",
     {{"F1"}, {"Jan Kowalski"}}},
    {"+ of a database text function",
     "select HYK.NumerDokumentu(TRN_GIDTyp,0,0,TRN_GIDNumer,2020,'',10) + '!' from HYK.TraNag "
     "where TRN_GIDNumer = 10",
     {{"FV-10!"}}},
    {"+ with a NULL text",
     "select 'a' + POE_Opis from HYK.PodElem where POE_GIDNumer = 1 and POE_GIDLp = 2",
     {{"NULL"}}},
    // table hints
    {"with (nolock)", "SELECT MAX(PON_Numer) FROM HYK.PodNag WITH (NOLOCK) WHERE  PON_TypPodatku=1", {{"3"}}},
    {"with(nolock) after aliases and index hints",
     "select count(*) from HYK.TraNag TRN with(nolock) join HYK.TraVat with (nolock, index(ix_1)) on TRV_GIDNumer = "
     "TRN.TRN_GIDNumer",
     {{"5"}}},
    {"bare (nolock)", "select count(*) from HYK.TraNag (nolock) where TRN_Stan >= 3", {{"3"}}},
    // SET NOCOUNT and batches
    {"set nocount batch swapping positions",
     "SET NOCOUNT ON; update hyk.DaneObiekty set DAO_Pozycja = 0 where DAO_Pozycja = 2 AND DAO_ObiTyp = 7714 AND "
     "DAO_ObiNumer = 1;  update hyk.DaneObiekty set DAO_Pozycja = 2 where DAO_Pozycja = 1 AND DAO_ObiTyp = 7714 AND "
     "DAO_ObiNumer = 1 ;  update hyk.DaneObiekty set DAO_Pozycja = 1 where  DAO_Pozycja = 0  AND DAO_ObiTyp = 7714 AND "
     "DAO_ObiNumer = 1 SET NOCOUNT OFF;",
     {{"1", "2"}, {"2", "1"}},
     "select DAO_DABId, DAO_Pozycja from HYK.DaneObiekty order by 1"},
    // ;with CTE, ROW_NUMBER() OVER, UPDATE alias FROM cte JOIN table alias
    {";with ... update alias from join",
     ";with a1 as ( select ROW_NUMBER() over (partition by DPE_DPNID Order by DPE_DPNID, case when DPE_Oblicz<>4 then "
     "0 "
     "else DPE_Rozmiar end, DPE_Lp) rn, DPE_Lp, DPE_DPNID from hyk.DefPodElem) update dpe set DPE_Kolor = rn from a1 "
     "join "
     "hyk.DefPodElem dpe on a1.DPE_Lp=dpe.DPE_Lp and a1.DPE_DPNID=dpe.DPE_DPNID where dpe.DPE_DPNID = 5",
     {{"5", "1", "1"}, {"5", "2", "4"}, {"5", "3", "3"}, {"5", "4", "2"}, {"6", "1", "9"}},
     "select DPE_DPNID, DPE_Lp, DPE_Kolor from HYK.DefPodElem order by 1, 2"},
    {"update alias set alias.col from table alias join",
     "update trg set trg.DPE_Nazwa = src.Naz_Nazwa from HYK.DefPodElem trg join HYK.Nazwy src on src.Naz_GIDTyp = 576 "
     "and src.Naz_Nazwa = 'REJ' where trg.DPE_DPNID = 6",
     {{"REJ"}},
     "select DPE_Nazwa from HYK.DefPodElem where DPE_DPNID = 6"},
    {";with select",
     ";with lastDok as ( SELECT TrN_GIDNumer, KNA_Nazwa1 + ' ' + KNA_Nazwa2 KNANazwa, ROW_NUMBER() over "
     "(partition by TRN_Stan order by TRN_Data2 desc, TRN_GIDNumer desc) rn FROM HYK.TraNag JOIN HYK.KntAdresy "
     "ON KNA_GIDNumer = 2) select TrN_GIDNumer, KNANazwa from lastDok where rn=1 ",
     {{"12", "Jan Kowalski"}}},
    {"row_number in a derived table",
     "select PON_GIDNumer from (\tselect pon_gidtyp, pon_gidnumer, pon_status , row_number() over (order by "
     "PON_GIDNumer "
     "desc) rowNr from hyk.podnag where pon_miesiac = 2 and Pon_rok = 2024 and pon_status in (1,2) and pon_gidtyp= "
     "7714 ) a "
     "where rowNr = 1 ",
     {{"2"}}},
    // names and literals
    {"square brackets", "select [PON_Numer] from [HYK].[PodNag] where [PON_GIDNumer] = 2", {{"2"}}},
    {"N'text' against a Polish text column", "select count(*) from HYK.KntAdresy where KNA_Miasto = N'łódź'", {{"1"}}},
    {"a string as a column alias",
     "select PON_GIDNumer, 77777 'PON_DataObliczenia' from hyk.PodNag where PON_GIDNumer = 1",
     {{"1", "77777"}}},
    {"count (*)", "select count (*) from HYK.tranag where TrN_SpiNumer = 10", {{"2"}}},
    {"schema.table.*",
     "select count(*) from ( select u10_0.*, HYK.TraVat.* from(select TRN_GIDNumer g from HYK.TraNag "
     "with(nolock)) u10_0  join HYK.TraVat on g = TRV_GIDNumer) u",
     {{"5"}}},
    // functions
    {"getdate",
     "select year(getdate()), month(GETDATE()), CURRENT_TIMESTAMP",
     {{"2024", "5", "2024-05-06 07:08:09.010"}}},
    {"SubString", "select count(*) from HYK.Nazwy where Naz_GIDTyp=576 and SubString(Naz_Nazwa1,11,1)='0'", {{"1"}}},
    {"exists with SubString",
     "select count(*) from HYK.TraNag where exists (select * from HYK.Nazwy where Naz_GIDTyp=576 and "
     "SubString(Naz_Nazwa1,11,1)='1' and Naz_Nazwa = 'OLD')",
     {{"3"}}},
    {"len",
     "select len('abc   '), len(N'łódź'), LEN(TrN_DokumentObcy) from HYK.TraNag where TRN_GIDNumer = 10",
     {{"3", "4", "9"}}},
    {"dateadd d / year / month / day",
     "select year(dateadd(d,TRN_Data2,'18001228')), month(dateadd(d,TRN_Data2,'18001228')), day(dateadd(day, "
     "TRN_Data2, "
     "'18001228')) from HYK.TraNag where TRN_GIDNumer=10",
     {{"2020", "10", "1"}}},
    {"dateadd m / yy",
     "select dateadd(m, 1, '2024-01-31'), dateadd(yy, -1, '2024-02-29'), DATEADD(month, 2, '20241231')",
     {{"2024-02-29 00:00:00.000", "2023-02-28 00:00:00.000", "2025-02-28 00:00:00.000"}}},
    {"datediff with HYK.ymd",
     "select datediff(d, '18001228',HYK.ymd(TRN_VatRok,TRN_VatMiesiac,TRN_VatDzien)) TTV_DataVat from "
     "HYK.TraNag where TRN_GIDNumer = 10",
     {{"80266"}}},
    {"datediff m / yy",
     "select datediff(m, '2024-01-31', '2024-03-01'), datediff(yy, '2023-12-31', '2024-01-01'), "
     "DATEPART(q, '2024-05-05')",
     {{"2", "1", "2"}}},
    {"year() of day numbers in a condition",
     "select count(*) from HYK.TraNag where year(dateadd(d,TRN_Data2,'18001228')) = 2020 and "
     "month(dateadd(d,TRN_Data2,'18001228')) = 11",
     {{"2"}}},
    {"charindex",
     "select charindex('/', TrN_DokumentObcy), charindex('/', TrN_DokumentObcy, 4), CHARINDEX('x', 'abc') from "
     "HYK.TraNag where TRN_GIDNumer=10",
     {{"3", "5", "0"}}},
    {"left / right",
     "select Left(TrN_DokumentObcy, 2), RIGHT(TrN_DokumentObcy, 4) from HYK.TraNag where TRN_GIDNumer=10",
     {{"FV", "2024"}}},
    {"like is case-insensitive", "select count(*) from HYK.KntAdresy where KNA_Miasto LIKE 'łó%'", {{"1"}}},
    {"like on a number column",
     "select count(*) from HYK.PodNag where PON_Miesiac LIKE '%2%' OR PON_Rok LIKE '%1999%'",
     {{"3"}}},
    // FOR XML PATH('') concatenation
    {"for xml path of texts",
     "select Left(a.a,Len(a.a)-2)from(select(select TrN_DokumentObcy+', '[text()]from HYK.TraNag where trn_gidnumer "
     "in(11,12)For XML PATH(''))a)a",
     {{"A&amp;B 2, FV/"}}},  // LEN ignores the trailing blank of ", ": the host database cuts one more
    {"for xml path of numbers",
     "select Left(a.a,Len(a.a)-1)from(select(select cast(trn_konnumer as nvarchar)+','[text()]from HYK.TraNag where "
     "trn_spinumer=10and trn_kontyp<>0For XML PATH(''))a)a",
     {{"7,8"}}},
    {"for xml path of no rows",
     "select Left(a.a,Len(a.a)-1)from(select(select cast(trn_konnumer as nvarchar)+','[text()]from HYK.TraNag where "
     "trn_spinumer=999 For XML PATH(''))a)a",
     {{"NULL"}}},
    {"for xml path ordered",
     "select (select ',' + TrN_DokumentObcy from HYK.TraNag order by TRN_GIDNumer desc for xml path(''))",
     {{",FV/3,A&amp;B 2,FV/1/2024"}}},
    // UNION ALL, CASE WHEN, a ratio of exact sums
    {"union all in a derived table",
     "select count(*) from (SELECT TRN_GIDTyp GIDTyp FROM HYK.TraNag WHERE TRN_Stan>=3 UNION ALL SELECT PON_GIDTyp "
     "FROM "
     "HYK.PodNag) u",
     {{"7"}}},
    {"case when over exact sums",
     "select 100*isnull(a.licznik,1)/isnull(case a.mianownik when 0 then 1 else a.mianownik end,1) from (select "
     "sum(case when TRV_StawkaPod=8 then TRV_NettoP else 0 end) licznik, sum(TRV_NettoP) mianownik from hyk.TraVat) a",
     {{"100.0"}}},
    // statement forms
    {"delete without from", "DELETE HYK.PodElem WHERE POE_GIDNumer = 2", {{"2"}}, "select count(*) from HYK.PodElem"},
    {"insert without into",
     "INSERT HYK.Konfig (Kon_Numer, Kon_Lp, Kon_Wartosc) VALUES (1, 2, N'x')",
     {{"x"}},
     "select Kon_Wartosc from HYK.Konfig where Kon_Numer = 1"},
    {"truncate table", "TRUNCATE TABLE HYK.Konfig", {{"0"}}, "select count(*) from HYK.Konfig"},
};

// Each row on a fresh fixture.
template <size_t N>
void runRows(const AdapterRow (&rows)[N]) {
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TsqlFixture db;
        try {
            Rows got = db.run(r.tsql);
            if (r.check) {
                EXPECT_TRUE(got.empty()) << r.tsql;
                EXPECT_EQ(db.query(r.check), r.expected) << r.tsql;
            } else {
                EXPECT_EQ(got, r.expected) << r.tsql;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << "\n" << r.tsql;
        }
    }
}

TEST(TsqlAdapter, EveryConstructRunsOnSqlite) {
    runRows(Cases);
}

// Arithmetic over decimal values is exact wherever it stands (a result column, a comparison in
// WHERE, ON, CASE WHEN or HAVING, a GROUP BY key); division follows T-SQL.
const AdapterRow ExactArithmetic[] = {
    {"result column", "select 0.1+0.2-0.3, 1.1*1.1, 100.00/3", {{"0.0", "1.21", "33.333333"}}},
    {"case when", "select case when 0.1+0.2=0.3 then 1 else 0 end, case when 0.1+0.2<>0.3 then 1 else 0 end",
     {{"1", "0"}}},
    {"integer division stays integer", "select 7/2, -7/2, 7 % 3, 100*PON_Rok+PON_Miesiac from HYK.PodNag where PON_GIDNumer=2",
     {{"3", "-3", "1", "202402"}}},
    {"decimal column / integer", "select TRV_NettoP / 3, TRV_NettoP / 0.5 from HYK.TraVat where TRV_GIDNumer=11",
     {{"33.5", "201.0"}}},
    {"where", "select TRV_GIDLp from HYK.TraVat where TRV_NettoP * 3 = 0.3", {{"1"}}},
    {"where on two columns", "select TRV_GIDNumer from HYK.TraVat where TRV_NettoP + TRV_NettoR = 100.9", {{"11"}}},
    {"on", "select count(*) from HYK.TraVat a join HYK.TraVat b on a.TRV_NettoP + b.TRV_NettoP = 0.3 "
           "where a.TRV_GIDNumer = 10 and b.TRV_GIDNumer = 10",
     {{"2"}}},
    {"having", "select TRV_GIDNumer from HYK.TraVat group by TRV_GIDNumer having max(TRV_NettoP) + min(TRV_NettoP) = -0.1",
     {{"10"}}},
    {"group by key",
     "insert into HYK.TraVat values (2033, 13, 1, 0.1, 0.8, 8), (2033, 13, 2, 0.7, 0.2, 8); "
     "select TRV_NettoP + TRV_NettoR, count(*) from HYK.TraVat where TRV_GIDNumer = 13 "
     "group by TRV_NettoP + TRV_NettoR",
     {{"0.9", "2"}}},
    {"inside a sum", "select sum(TRV_NettoP * 3) - 0.3 from HYK.TraVat where TRV_GIDNumer = 10 and TRV_GIDLp < 3",
     {{"0.6"}}},
    // 1 / decimal(38,2): 35 places on the host database, 18 here
    {"a division by a sum is never an integer division",
     "select 1 / sum(TRV_NettoP + TRV_NettoR) from HYK.TraVat where TRV_GIDNumer = 12", {{"0.010040160642570281"}}},
    {"null stays null", "select 1.5 + NULL, NULL / 0", {{"NULL", "NULL"}}},
    {"update set", "update HYK.TraVat set TRV_NettoR = TRV_NettoP * 3 where TRV_GIDNumer = 10",
     {{"0.3"}, {"0.6"}, {"-0.9"}}, "select TRV_NettoR from HYK.TraVat where TRV_GIDNumer = 10 order by TRV_GIDLp"},
};

TEST(TsqlAdapter, ArithmeticOverDecimalsIsExact) {
    runRows(ExactArithmetic);
}

TEST(TsqlAdapter, DivisionByZeroIsAnError) {
    for (const char* tsql : {"select 1/0", "select 1.5/0", "select TRV_NettoP / TRV_NettoR from HYK.TraVat",
                             "select 5 % 0", "select case when 10 / (PON_Miesiac - 1) > 0 then 1 end from HYK.PodNag"}) {
        TsqlFixture db;
        try {
            db.run(tsql);
            ADD_FAILURE() << "no error: " << tsql;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("Divide by zero error encountered."), std::string::npos) << e.what();
        }
    }
}

// The SQLite text: decimal arithmetic becomes calls, integer and untyped arithmetic stays.
// The SQLite text of one statement, with the fixture's column types.
std::string adaptedWithSchema(std::string_view tsql) {
    auto v = adaptTsql(tsql, schemaContext());
    return v.size() == 1 ? v[0].sql : std::string("?");
}

TEST(TsqlAdapter, ExactArithmeticText) {
    const std::pair<const char*, const char*> cases[] = {
        {"select 100*PON_Rok+PON_Miesiac from t where a - 1 > b", "select 100*PON_Rok+PON_Miesiac from t where a - 1 > b"},
        {"select a + 0.5 - b from t", "select tsql_sub(tsql_add(a, 0.5), b) from t"},
        {"select x from t where (TRV_NettoP+TRV_NettoR)<>0", "select x from t where (tsql_add(TRV_NettoP, TRV_NettoR))<>0"},
        {"select a + TRV_NettoP * 2 from t", "select tsql_add(a, tsql_mul(TRV_NettoP, 2)) from t"},
        {"select a / b, 7 / 2, 1.0 / 3 from t",
         "select tsql_div(a, b, -1, -1), tsql_div(7, 2, 10100, 10100), tsql_div(1.0, 3, 201, 10100) from t"},
        // a column compared with arithmetic of constants keeps its index
        {"select x from t where TRV_NettoP = 0.1 + 0.2", "select x from t where TRV_NettoP = tsql_add(0.1, 0.2)"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(adaptedWithSchema(in), out) << in;
}

// Text expressions compare, sort and group by the Polish case-insensitive rules of the columns
// (byte order would put "madryt" and "Łódź" after "Zabrze" and tell "MADRYT" from "madryt").
#define MORE_TOWNS \
    "insert into HYK.KntAdresy values (3, 'łukasz', '', '', 'Lublin', 'L1'), (4, 'Marek', '', '', 'madryt', 'M1'), " \
    "(5, 'Ola', '', '', 'MADRYT', 'M2'), (6, 'Zenon', '', '', 'Zabrze', 'Z1'); "

const AdapterRow PolishCollation[] = {
    {"literals", "select case when 'Łódź' = 'ŁÓDŹ' then 1 else 0 end, case when N'żółw' < N'Zebra' then 1 else 0 end",
     {{"1", "0"}}},
    {"concatenation compared",
     "select KNA_GIDNumer from HYK.KntAdresy where KNA_Nazwa1 + ' ' + KNA_Nazwa2 = 'FIRMA SP.'", {{"1"}}},
    {"upper compared", "select KNA_GIDNumer from HYK.KntAdresy where upper(KNA_Miasto) = 'kraków'", {{"2"}}},
    {"in and between",
     "select KNA_GIDNumer from HYK.KntAdresy where ltrim(KNA_Miasto) in ('łódź', 'KRAKÓW') or "
     "rtrim(KNA_Akronim) between 'jj' and 'jl' order by 1",
     {{"1"}, {"2"}}},
    {"order by expression",
     MORE_TOWNS "select KNA_Miasto from HYK.KntAdresy where KNA_GIDNumer <> 5 order by ltrim(KNA_Miasto)",
     {{"Kraków"}, {"Lublin"}, {"ŁÓDŹ"}, {"madryt"}, {"Zabrze"}}},
    {"order by alias",
     MORE_TOWNS "select KNA_Miasto + '' m, KNA_Akronim from HYK.KntAdresy where KNA_GIDNumer in (1, 3, 4, 6) "
                "order by m desc",
     {{"Zabrze", "Z1"}, {"madryt", "M1"}, {"ŁÓDŹ", "F1"}, {"Lublin", "L1"}}},
    {"order by position",
     MORE_TOWNS "select KNA_Miasto + '' from HYK.KntAdresy where KNA_GIDNumer in (1, 3, 4, 6) order by 1",
     {{"Lublin"}, {"ŁÓDŹ"}, {"madryt"}, {"Zabrze"}}},
    {"group by expression",
     MORE_TOWNS "select count(*) from (select count(*) n from HYK.KntAdresy group by ltrim(KNA_Miasto)) a",
     {{"5"}}},
    {"window partition",
     MORE_TOWNS "select max(n) from (select row_number() over (partition by upper(KNA_Miasto) order by KNA_GIDNumer) n "
         "from HYK.KntAdresy) a",
     {{"2"}}},
};

TEST(TsqlAdapter, TextExpressionsUseThePolishCollation) {
    runRows(PolishCollation);
}

// Bare columns keep their own collation untouched (their indexes serve as before); only
// expressions get one.
TEST(TsqlAdapter, CollationTextLeavesBareColumnsAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"select x from t where KNA_Miasto = 'a' and 'b' <> a.KNA_Akronim and KNA_Nazwa1 = upper(KNA_Nazwa2) "
         "order by KNA_Miasto, 2 group by KNA_Nazwa1",
         "select x from t where KNA_Miasto = 'a' and 'b' <> a.KNA_Akronim and KNA_Nazwa1 = upper(KNA_Nazwa2) "
         "order by KNA_Miasto, 2 group by KNA_Nazwa1"},
        {"select x from t where upper(KNA_Miasto) = 'A'", "select x from t where upper(KNA_Miasto) COLLATE PL = 'A'"},
        {"select x from t where KNA_Nazwa1 + KNA_Nazwa2 > 'a'",
         "select x from t where (KNA_Nazwa1 || KNA_Nazwa2) COLLATE PL > 'a'"},
        {"select KNA_Nazwa1 + '' n from t order by n desc, KNA_Miasto",
         "select KNA_Nazwa1 || '' n from t order by n COLLATE PL desc, KNA_Miasto"},
        {"select a from t group by ltrim(a) order by count(*)", "select a from t group by ltrim(a) COLLATE PL order by count(*)"},
        // numbers are not texts
        {"select x from t where len(KNA_Miasto) = 3 order by len(KNA_Miasto)",
         "select x from t where len(KNA_Miasto) = 3 order by len(KNA_Miasto)"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(adaptedWithSchema(in), out) << in;
}

TEST(TsqlAdapter, SqliteTextOfTheCommonForms) {
    auto sql = [](std::string_view t) {
        auto v = adaptTsql(t);
        EXPECT_EQ(v.size(), 1u) << t;
        return v.empty() ? std::string() : v[0].sql;
    };
    EXPECT_EQ(sql("SELECT MAX(PON_Numer) FROM HYK.PodNag WITH (NOLOCK) WHERE PON_TypPodatku=1"),
              "SELECT MAX(PON_Numer) FROM HYK.PodNag WHERE PON_TypPodatku=1");
    EXPECT_EQ(sql("select top 1 x from t order by x"), "select x from t order by x LIMIT 1");
    EXPECT_EQ(sql("IF EXISTS(SELECT 1 FROM HYK.PodNag) SELECT 1 ELSE SELECT 0"),
              "SELECT CASE WHEN EXISTS(SELECT 1 FROM HYK.PodNag) THEN 1 ELSE 0 END");
    EXPECT_EQ(sql("select isnull(a, N'x') + 'y' from [t]"), "select ifnull(a, 'x') || 'y' from \"t\"");
    EXPECT_EQ(sql("select 'a' + x - y + 'b'"), "select ('a' || x - y) || 'b'");
    EXPECT_EQ(sql("select a * 2 + 'b'"), "select (a * 2) || 'b'");
    EXPECT_EQ(sql("select dateadd(d, x, '18001228')"), "select dateadd('d', x, '18001228')");
    EXPECT_EQ(sql("select convert(int, x)"), "select tsql_convert('int', x)");
    EXPECT_EQ(sql("select 1 -- it's a comment\n from t /* block */"), "select 1 from t");
}

TEST(TsqlAdapter, TextInsideLiteralsAndQuotedNamesIsNeverRewritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"select 'TOP 5 WITH (NOLOCK) isnull(a,b) + ''x''' from t",
         "select 'TOP 5 WITH (NOLOCK) isnull(a,b) + ''x''' from t"},
        {"select 'don''t -- no comment' + x from t", "select 'don''t -- no comment' || x from t"},
        {"select '/* not */', 'getdate()', 'exec HYK.X', 'SET NOCOUNT ON' from t",
         "select '/* not */', 'getdate()', 'exec HYK.X', 'SET NOCOUNT ON' from t"},
        {"select x from t where a = 'ISNULL(' + b + ')'", "select x from t where a = 'ISNULL(' || b || ')'"},
        {"select [my top], [a]]b], \"c\"\"d\" from [with (nolock)]",
         "select \"my top\", \"a]b\", \"c\"\"d\" from \"with (nolock)\""},
        {"select top 3 'top 2' from t", "select 'top 2' from t LIMIT 3"},
    };
    for (auto [in, out] : cases) {
        auto v = adaptTsql(in);
        ASSERT_EQ(v.size(), 1u) << in;
        EXPECT_EQ(v[0].sql, out) << in;
    }
}

TEST(TsqlAdapter, BatchesSplitIntoStatements) {
    auto v = adaptTsql("SET NOCOUNT ON; update t set a = 1 where b = 'x;y' ; update t set a = (2) SET NOCOUNT OFF;;");
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].kind, AdaptedStatement::Kind::Ignored);
    EXPECT_EQ(v[1].sql, "update t set a = 1 where b = 'x;y'");
    EXPECT_EQ(v[2].sql, "update t set a = (2)");
    EXPECT_EQ(v[3].kind, AdaptedStatement::Kind::Ignored);
    EXPECT_TRUE(adaptTsql(" ; ;\r\n").empty());
}

host::db::ProcArg arg(std::string name, std::string text, bool quoted) {
    host::db::ProcArg a;
    a.name = std::move(name);
    a.text = std::move(text);
    a.quoted = quoted;
    return a;
}

TEST(TsqlAdapter, ExecBecomesAProcedureCall) {
    struct ExecRow {
        const char* tsql;
        const char* procedure;
        std::vector<host::db::ProcArg> args;
    };
    const ExecRow rows[] = {
        {"exec HYK.KsiObliczVatUE 2024, 3, 1, 0, 0, 1, 0",
         "KsiObliczVatUE",
         {arg("", "2024", false), arg("", "3", false), arg("", "1", false), arg("", "0", false), arg("", "0", false),
          arg("", "1", false), arg("", "0", false)}},
        {"exec hyk.RenumerujVat 1, 'REJ ''A''', 2024, -3;",
         "RenumerujVat",
         {arg("", "1", false), arg("", "REJ 'A'", true), arg("", "2024", false), arg("", "-3", false)}},
        {"exec HYK.DPEListaPrzywroc @PONGIDNumer= 5, @POEGIDLp= 2, @PENIDMin= 0, @RecordsCount= 300, "
         "@Filtr= 'pen.PEN_Id > @PONGIDNumer and x = N''ż'''",
         "DPEListaPrzywroc",
         {arg("PONGIDNumer", "5", false), arg("POEGIDLp", "2", false), arg("PENIDMin", "0", false),
          arg("RecordsCount", "300", false), arg("Filtr", "pen.PEN_Id > @PONGIDNumer and x = N'ż'", true)}},
        {"EXECUTE [HYK].[KsiVATZD_ImportTRP] 1, 0, 2024, 3, 0, 80266, 0, 0, NULL",
         "KsiVATZD_ImportTRP",
         {arg("", "1", false), arg("", "0", false), arg("", "2024", false), arg("", "3", false), arg("", "0", false),
          arg("", "80266", false), arg("", "0", false), arg("", "0", false), arg("", "NULL", false)}},
        {"EXEC HYK.ImportListPlacLumeno 17, 2", "ImportListPlacLumeno", {arg("", "17", false), arg("", "2", false)}},
        {"exec hyk.FakturySprzedazyVatJPK 3, 2024",
         "FakturySprzedazyVatJPK",
         {arg("", "3", false), arg("", "2024", false)}},
        {"exec KsiObliczVatUE_2", "KsiObliczVatUE_2", {}},
    };
    for (const auto& r : rows) {
        auto v = adaptTsql(r.tsql);
        ASSERT_EQ(v.size(), 1u) << r.tsql;
        EXPECT_EQ(v[0].kind, AdaptedStatement::Kind::Exec) << r.tsql;
        EXPECT_EQ(v[0].procedure, r.procedure) << r.tsql;
        ASSERT_EQ(v[0].args.size(), r.args.size()) << r.tsql;
        for (size_t i = 0; i < r.args.size(); ++i) {
            EXPECT_EQ(v[0].args[i].name, r.args[i].name) << r.tsql << " #" << i;
            EXPECT_EQ(v[0].args[i].text, r.args[i].text) << r.tsql << " #" << i;
            EXPECT_EQ(v[0].args[i].quoted, r.args[i].quoted) << r.tsql << " #" << i;
            EXPECT_FALSE(v[0].args[i].table);
        }
    }
}

TEST(TsqlAdapter, TableVariableOfTheBatchTravelsWithTheExec) {
    auto v = adaptTsql(
        "declare @TVP hyk.NumerTableType;insert into @TVP select 2039 union all select 2047;"
        "exec hyk.JPK_Valid_IstnieniePolZWartosciami 12,'LpSprzedazy','DataWystawienia','',1004,"
        "'NrKontrahenta','BRAK',@TVP");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].kind, AdaptedStatement::Kind::Exec);
    EXPECT_EQ(v[0].procedure, "JPK_Valid_IstnieniePolZWartosciami");
    ASSERT_EQ(v[0].args.size(), 8u);
    EXPECT_EQ(v[0].args[3].text, "");
    EXPECT_TRUE(v[0].args[3].quoted);
    const auto& tvp = v[0].args[7];
    EXPECT_TRUE(tvp.table);
    EXPECT_EQ(tvp.text, "@TVP");
    EXPECT_EQ(tvp.rows, (std::vector<std::string>{"2039", "2047"}));
    auto w = adaptTsql("SET NOCOUNT ON; exec hyk.X 1 SET NOCOUNT OFF");
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[1].kind, AdaptedStatement::Kind::Exec);
    EXPECT_EQ(w[1].args.size(), 1u);
}

TEST(TsqlAdapter, RefusesWhatItCannotExpress) {
    struct Refused {
        const char* tsql;
        const char* names;  // part of the error message
    };
    const Refused rows[] = {
        {"DECLARE cursIdx CURSOR DYNAMIC READ_ONLY SCROLL FOR select 1", "cursors"},
        {"FETCH RELATIVE 5 FROM cursIdx INTO @a", "cursors"},
        {"WHILE (@@fetch_status <> -1) BEGIN select 1 END", "WHILE"},
        {"if exists(select 1 from t) begin select 1 end", "BEGIN"},
        {"Merge hyk.DefPodNag as trg using (values(1)) as src(a) on 1=1 when not matched by source then delete;",
         "WHEN NOT MATCHED BY SOURCE"},
        {"merge t using (values(1)) as s(a) on t.a = s.a when matched then update set a = 1 when matched and 1 = 1 then "
         "delete;",
         "two WHEN MATCHED"},
        {"merge t using (values(1)) as s(a) on t.a = s.a when matched then update set a = 1 output deleted.a;",
         "OUTPUT deleted.a of an update"},
        {"merge t using (values(1)) as s(a) on t.a = s.a when matched then delete output inserted.a into x;",
         "OUTPUT ... INTO outside a script"},
        {"merge t using (values(1)) s on t.a = 1 when matched then delete;", "without column names"},
        {"select $action", "$action outside a MERGE"},
        {"merge t using (values(?)) as s(a) on t.a = s.a when matched then delete;", "parameters (?)"},
        {"select * into ##DefPodElem from hyk.DefPodElem where DPE_DPNID = 1", "temporary table ##DefPodElem"},
        {"select * into kopia from hyk.DefPodElem", "SELECT ... INTO"},
        {"delete from hyk.DefPodElem where DPE_DPNID = 1\r\nGO\r\n", "GO"},
        {"DO $$\r\nDECLARE _DPNId int := 0; begin end $$", "DO $$"},
        {"SELECT @ID=DPN_ID FROM HYK.DefPodNag WHERE DPN_Symbol = 'x'", "variables (@ID)"},
        {"DECLARE @ID INT", "variables"},
        {"declare @tmpDecl table( Action varchar(10), ID int)", "variables"},
        {"IF isnull(@ID,0)=0 return", "IF without a SELECT branch"},
        {"select top 10 percent * from hyk.PodNag", "TOP ... PERCENT"},
        {"select top 1 with ties x from t order by x", "WITH TIES"},
        {"select top (@n) x from t", "variables (@n)"},
        {"select top (1 + 1) x from t", "TOP with an expression"},
        {"select getdate() + 1", "datetime arithmetic"},
        {"select datename(month, getdate())", "DATENAME"},
        {"select datediff(xx, a, b)", "date part XX"},
        {"update b set x = 1 from hyk.T a left join hyk.U b on a.i = b.i", "outer join"},
        {"delete a from hyk.T a join hyk.U b on a.i = b.i", "DELETE through a join"},
        {"select x from t option (recompile)", "OPTION"},
        {"select x from t for xml path('row')", "FOR XML other than PATH('')"},
        {"select (select x + '' from t for xml path(''), type)", "TYPE, ROOT"},
        {"select (select x from t for xml path(''))", "named column"},
        {"select x from t for update", "FOR update"},
        {"exec @rc = hyk.Proc 1", "return value"},
        {"exec hyk.Proc @a OUTPUT", "OUTPUT"},
        {"exec ('select 1')", "dynamic SQL"},
        {"exec hyk.Proc 1 + 2", "expression"},
        {"select object_id('tempdb..#x')", "OBJECT_ID"},
        {"SET DATEFORMAT dmy", "SET DATEFORMAT"},
        {"select a from t cross apply f(t.x)", "APPLY"},
        {"select 'a' collate Polish_CI_AS", "COLLATE"},
        {"select convert(xml, 'a')", "type xml"},
        {"select cast(x as varchar(10, 2))", "type varchar"},
        {"update top (5) t set a = 1", "UPDATE TOP"},
        {"select (1", "unbalanced"},
        {"select 'abc", "unterminated string"},
        {"select case when 1 then 2", "CASE without END"},
    };
    for (const auto& r : rows) {
        try {
            adaptTsql(r.tsql);
            ADD_FAILURE() << "accepted: " << r.tsql;
        } catch (const TsqlError& e) {
            EXPECT_NE(std::string(e.what()).find(r.names), std::string::npos) << e.what() << "\nfor: " << r.tsql;
        }
    }
}

// Nesting is limited before anything recurses into it: 8,000 parentheses or CASEs are an error,
// never a crash; the deepest statement allowed still runs.
TEST(TsqlAdapter, DeepNestingIsRefusedNotACrash) {
    auto nawiasy = [](int n) { return "select " + std::string(size_t(n), '(') + "1" + std::string(size_t(n), ')'); };
    std::string przypadki;
    for (int i = 0; i < 8000; ++i) przypadki += "case when 1 = 1 then ";
    przypadki = "select " + przypadki + "1";
    for (int i = 0; i < 8000; ++i) przypadki += " end";
    for (const std::string& tsql : {nawiasy(8000), nawiasy(65), przypadki, "select " + std::string(8000, '(')}) {
        try {
            adaptTsql(tsql);
            ADD_FAILURE() << "accepted: " << tsql.substr(0, 60);
        } catch (const TsqlError& e) {
            EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
        }
    }
    TsqlFixture db;
    EXPECT_EQ(db.run(nawiasy(64)), (Rows{{"1"}}));
}

}  // namespace

// A MERGE where the user meets it: run as a script on the fixture, then the target read back. The
// target HYK.Cel holds (1, x, 10) and (2, y, 20); C_ID is its identity.
TEST(TsqlAdapter, MergeRunsAsTsqlDoes) {
    struct MergeRow {
        const char* name;
        std::string tsql;
        Rows expected;  // of `check`, or of the script's last result when check is empty
        const char* check = "SELECT C_ID, C_Klucz, C_Wartosc, C_Opis FROM HYK.Cel ORDER BY C_ID";
    };
    const char* const upsert =
        " AS s (k, w, o) ON t.C_Klucz = s.k WHEN MATCHED THEN UPDATE SET t.C_Wartosc = s.w, t.C_Opis = s.o "
        "WHEN NOT MATCHED BY TARGET THEN INSERT (C_Klucz, C_Wartosc, C_Opis) VALUES (s.k, s.w, s.o);";
    const std::string m = "MERGE INTO HYK.Cel AS t USING (VALUES ";
    const std::vector<MergeRow> rows = {
        {"not matched: inserted with the next identity", (m + "('a', 1, 'n'))" + upsert),
         {{"1", "x", "10", ""}, {"2", "y", "20", ""}, {"3", "a", "1", "n"}}},
        {"matched: updated, nothing inserted", (m + "('x', 11, 'u'))" + upsert),
         {{"1", "x", "11", "u"}, {"2", "y", "20", ""}}},
        {"both, a source of several rows", (m + "('y', 21, ''), ('b', 2, ''), ('c', 3, '')" + ")" + upsert),
         {{"1", "x", "10", ""}, {"2", "y", "21", ""}, {"3", "b", "2", ""}, {"4", "c", "3", ""}}},
        {"quoting: a value holds what the script's syntax holds",
         (m + "('x', 5, 'it''s; WHEN MATCHED THEN DELETE --'), ('q', 6, '\r\nGO\r\n$action /* ')" + ")" + upsert),
         {{"1", "x", "5", "it's; WHEN MATCHED THEN DELETE --"}, {"2", "y", "20", ""}, {"3", "q", "6", "\r\nGO\r\n$action /* "}}},
        {"matching is decided on the target as it was: a key the update changes is not inserted again",
         "merge HYK.Cel t using (values ('x')) s (k) on t.C_Klucz = s.k when matched then update set C_Klucz = 'x2' "
         "when not matched then insert (C_Klucz, C_Wartosc) values (s.k, 0);",
         {{"1", "x2", "10", ""}, {"2", "y", "20", ""}}},
        {"a condition on the match; OUTPUT into a table variable of the rows changed",
         "DECLARE @ID INT\r\ndeclare @zmiany table( Action varchar(10), ID int)\r\n"
         "merge HYK.Cel as trg using (values('x', 10), ('y', 22), ('d', 4)) as src (k, w) on (trg.C_Klucz = src.k)\r\n"
         "when matched and (trg.C_Wartosc <> src.w) then update set trg.C_Wartosc = src.w\r\n"
         "when not matched by target then insert (C_Klucz, C_Wartosc) values (src.k, src.w)\r\n"
         "output $action action, inserted.C_ID ID into @zmiany;\r\n"
         "select Action, ID from @zmiany order by ID",
         {{"UPDATE", "2"}, {"INSERT", "3"}},
         nullptr},
        {"a source query, the rows deleted; OUTPUT to the caller",
         "merge into HYK.Cel using (select 'y' as k union all select 'z') as s on Cel.C_Klucz = s.k "
         "when matched then delete output $action, deleted.C_Klucz, inserted.C_ID;",
         {{"DELETE", "y", "NULL"}},
         nullptr},
    };
    for (const auto& r : rows) {
        TsqlFixture f;
        Rows got = f.script(r.tsql);
        if (r.check) got = f.query(r.check);
        EXPECT_EQ(got, r.expected) << r.name;
    }
}

// A target row that two source rows match is refused, as T-SQL refuses it, and the script changes
// nothing: not the rows the MERGE would have inserted, nor what ran before it.
TEST(TsqlAdapter, MergeOfATargetRowMatchedTwiceChangesNothing) {
    TsqlFixture f;
    const char* const tsql =
        "update HYK.Cel set C_Opis = 'przed' where C_ID = 2\r\nGO\r\n"
        "merge HYK.Cel t using (values ('x', 1), ('x', 2), ('n', 3)) s (k, w) on t.C_Klucz = s.k "
        "when matched then update set C_Wartosc = s.w when not matched then insert (C_Klucz, C_Wartosc) values (s.k, s.w);";
    try {
        f.script(tsql);
        ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("more than one row of the source"), std::string::npos) << e.what();
    }
    EXPECT_EQ(f.query("SELECT C_ID, C_Klucz, C_Wartosc, C_Opis FROM HYK.Cel ORDER BY C_ID"),
              (Rows{{"1", "x", "10", ""}, {"2", "y", "20", ""}}));
}

// The rest of what a definition's script holds: batches between GO lines (not one inside a literal
// or a comment), variables of a batch, IF ... RETURN and BEGIN ... END, RAISERROR, a global
// temporary table that outlives its batch, UPDATE ... FROM it, and statements without ';'.
TEST(TsqlAdapter, ScriptBatchesVariablesAndBlocks) {
    struct ScriptRow {
        const char* name;
        const char* tsql;
        Rows expected;  // the last result
        const char* error = nullptr;
    };
    const ScriptRow rows[] = {
        {"variables and statements without ';'",
         "DECLARE @n INT, @k VARCHAR(10) = 'y'\r\nSELECT @n = C_Wartosc FROM HYK.Cel WHERE C_Klucz = @k\r\n"
         "SET @n = @n + 1\r\nINSERT INTO HYK.Cel (C_Klucz, C_Wartosc) VALUES ('n', @n)\r\n"
         "INSERT INTO HYK.Cel (C_Klucz, C_Wartosc) VALUES ('m', @n + 1)\r\nselect C_ID, C_Wartosc from HYK.Cel where C_ID > 2",
         {{"3", "21"}, {"4", "22"}}},
        {"IF ... RETURN ends the batch, not the script",
         "declare @id int\r\nselect top 1 @id = C_ID from HYK.Cel where C_Klucz = 'none'\r\n"
         "if isnull(@id,0)=0 return;\r\nselect 'po return'\r\nGO\r\nselect 'druga partia'",
         {{"druga partia"}}},
        {"IF ... BEGIN ... END ELSE",
         "IF EXISTS (SELECT 1 FROM HYK.Cel WHERE C_Klucz = 'x')\r\nBEGIN\r\nupdate HYK.Cel set C_Opis = 'tak' where C_ID = 1\r\n"
         "select 'then'\r\nEND\r\nELSE select 'else'",
         {{"then"}}},
        {"a global temporary table over batches, UPDATE ... FROM it, OBJECT_ID",
         "select * into ##Kopia from HYK.Cel;\r\nupdate HYK.Cel set C_Opis = 'z'\r\nGO\r\n"
         "if object_id('tempdb..##Kopia') is null\r\n return\r\n"
         "update trg set trg.C_Opis = src.C_Klucz from HYK.Cel trg join ##Kopia src on trg.C_ID = src.C_ID where trg.C_ID = 2\r\n"
         "drop table ##Kopia\r\nGO\r\nselect C_Opis, (select count(*) from temp.sqlite_master) from HYK.Cel order by C_ID",
         {{"z", "0"}, {"y", "0"}}},
        {"GO inside a literal and a comment is text",
         "select 'a\r\nGO\r\nb' /*\r\nGO\r\n*/ -- GO\r\n",
         {{"a\r\nGO\r\nb"}}},
        {"RAISERROR fails the script and it changes nothing",
         "update HYK.Cel set C_Opis = 'x'\r\nGO\r\nIF 1 = 1\r\nBEGIN\r\nRAISERROR('Nie znaleziono dodawanej definicji',16,1)\r\nRETURN\r\nEND",
         {}, "Nie znaleziono dodawanej definicji"},
        {"a variable of another batch is refused before anything runs",
         "update HYK.Cel set C_Opis = 'x'\r\nDECLARE @ID INT\r\nGO\r\nselect @ID", {}, "not declared in the batch"},
    };
    for (const auto& r : rows) {
        TsqlFixture f;
        try {
            EXPECT_EQ(f.script(r.tsql), r.expected) << r.name;
            EXPECT_EQ(r.error, nullptr) << r.name << ": ran";
        } catch (const std::exception& e) {
            ASSERT_NE(r.error, nullptr) << r.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(r.error), std::string::npos) << r.name << ": " << e.what();
            EXPECT_EQ(f.query("SELECT count(*) FROM HYK.Cel WHERE C_Opis <> ''"), (Rows{{"0"}})) << r.name;
        }
    }
}
