// The register's pages read in their own shape (each arm walking the index of the sort: the
// header's, the stored keys', the settlement lines') give the rows of the full query in its order,
// under every tab and sort of the window, and the stored keys follow every write they are made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/vatregister/ListaRejestru.h"
#include "host/db/connection.h"
#include "host/db/schema/vatregister.h"
#include "host/db/sql.h"
#include "host/db/tsql_adapter.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/test/harness.h"

namespace vatregister {

namespace {

// Purchases of March 2026 in register "ZAK" and sales in "SPR": trade documents on contractors
// whose names differ by case and Polish letters (ties too), customs documents of two offices and
// of an address, data-correction documents whose lines carry contractors of their own, documents
// with lines settled on two dates, and sales of type 2041 with a receipt date.
class KluczeRejestruTest : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        const char* akronimy[] = {"alfa", "Alfa", "ĆMA", "beta", "Żuk", "beta", "", "Ąbc"};
        const char* miasta[] = {"Łódź", "Radom", "kraków", "Radom", "Opole", "Ełk", "", "łódź"};
        for (int k = 0; k < 8; ++k)
            host::db::execParams("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_Akronim, KNA_Nazwa1, KNA_Nazwa2,"
                                 " KNA_Miasto) VALUES (864, ?1, ?2, ?3, ?4, ?5)",
                                 {std::int64_t{100 + k}, std::string(akronimy[k]), "Firma " + std::to_string(7 - k),
                                  std::string(k % 3 ? "" : "Sp. z o.o."), std::string(miasta[k])});
        host::db::execRaw("INSERT INTO HYK.Urzedy (URZ_GIDTyp, URZ_GIDNumer, URZ_Akronim, URZ_Nazwa, URZ_Nazwa1, URZ_Miasto)"
                          " VALUES (4304, 1, 'US Ełk', 'Urząd', 'Ełk', 'Ełk'), (4304, 2, 'alfa', 'Izba', '', 'Radom')");
        for (int i = 1; i <= 60; ++i) dokument(i);
        // Own document numbers that differ by case and Polish letters (ties too), empty ones, OCR.
        host::db::execRaw("UPDATE HYK.TraNag SET TRN_DokumentObcy = CASE TRN_GIDNumer % 6 WHEN 0 THEN 'FV/1' WHEN 1 THEN"
                          " 'fv/1' WHEN 2 THEN 'Ćma/2' WHEN 3 THEN '' WHEN 4 THEN 'ab/3' ELSE 'Źle/4' END,"
                          " TRN_OCR = TRN_GIDNumer % 3 = 1");
        host::db::execRaw("UPDATE HYK.SadNag SET SAN_NumerSAD = CASE SAN_GIDNumer % 3 WHEN 0 THEN 'SAD/1' WHEN 1 THEN"
                          " 'ćma/2' ELSE '' END");
        // The data-correction documents show the contractor of their lines (one of them missing).
        host::db::execRaw("UPDATE HYK.TraVat SET TRV_KnANumer = 100 + (TRV_GIDNumer + 4) % 9 WHERE TRV_GIDNumer IN"
                          " (SELECT TRN_GIDNumer FROM HYK.TraNag WHERE TRN_KorektaDanych = 1)");
    }

    static Long data(int dzien) { return host::dayNumber(2026, 3, dzien); }

    void dokument(int i) {
        const bool sprzedaz = i % 5 == 0, celny = !sprzedaz && i % 7 == 0;
        const Long gid = 1000 + i;
        const int dzien = 1 + (i * 11) % 28;
        const Short typ = celny ? (i % 2 ? 3376 : 3378) : sprzedaz ? (i % 3 ? 2033 : 2041) : (i % 4 ? 1521 : 1529);
        if (celny) {
            host::db::execParams(
                "INSERT INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDFirma, SAN_GIDNumer, SAN_SaNTyp, SAN_SaNNumer, SAN_SaNRok,"
                " SAN_SaNMiesiac, SAN_SaNSeria, SAN_VatTyp, SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac, SAN_VatDzien,"
                " SAN_VatNumer, SAN_DataZgloszenia, SAN_DataWplywu, SAN_DataPO, SAN_PdmTyp, SAN_PdmNumer, SAN_KNANumer)"
                " VALUES (?1, 1, ?2, 1, ?3, 2026, 3, 'C', 1, 'ZAK', 2026, 3, ?4, ?3, ?5, ?5, ?5, 4304, ?6, ?7)",
                {std::int64_t{typ}, std::int64_t{gid}, std::int64_t{i}, std::int64_t{dzien}, std::int64_t{data(dzien)},
                 std::int64_t{1 + i % 2}, std::int64_t{100 + i % 8}});
        } else {
            host::db::execParams(
                "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer,"
                " TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac,"
                " TRN_VatDzien, TRN_VatNumer, TRN_Data2, TRN_Data3, TRN_DataPO, TRN_DataOdb, TRN_KnANumer,"
                " TRN_KorektaDanych) VALUES (?1, 1, ?2, ?1, 1, ?3, 2026, 3, ?4, ?5, ?6, 2026, 3, ?7, ?8, ?9, ?9, ?10, ?11,"
                " ?12, ?13)",
                {std::int64_t{typ}, std::int64_t{gid}, std::int64_t{i % 13}, std::string(i % 2 ? "A" : "b"),
                 std::int64_t{sprzedaz ? 2 : 1}, std::string(sprzedaz ? "SPR" : "ZAK"), std::int64_t{dzien},
                 std::int64_t{i % 9}, std::int64_t{data(dzien)}, std::int64_t{data(29 - dzien)},
                 std::int64_t{typ == 2041 && i % 2 ? data(28) : 0}, std::int64_t{100 + i % 9},
                 std::int64_t{i % 11 == 3 ? 1 : 0}});
        }
        // One or two lines; a second line settled on another date in half the documents.
        for (int lp = 1; lp <= 1 + i % 2; ++lp) {
            const Long op = data(lp == 2 && i % 4 == 1 ? 1 + (dzien + 9) % 28 : dzien);
            host::db::execParams(
                "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_NettoP, TRV_VatP,"
                " TRV_NettoR, TRV_VatR, TRV_FlagaVat, TRV_StawkaPod, TRV_ExpoNorm) VALUES (?1, 1, ?2, ?3, ?4, ?5, ?6, ?7,"
                " ?3, 23, 1)",
                {std::int64_t{typ}, std::int64_t{gid}, std::int64_t{lp}, std::int64_t{sprzedaz ? 0 : 10 * lp},
                 std::int64_t{sprzedaz ? 0 : 2 * lp}, std::int64_t{sprzedaz ? 10 * lp : 0},
                 std::int64_t{sprzedaz ? 2 * lp : 0}});
            host::db::execParams(
                "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_NettoP, TSV_VatP,"
                " TSV_NettoR, TSV_VatR, TSV_DataOP, TSV_DataPO, TSV_DeklRok, TSV_DeklMiesiac, TSV_Rozliczac,"
                " TSV_RozliczacP, TSV_OdliczeniaVat, TSV_RodzajZakupu) VALUES (?1, 1, ?2, ?3, 1, ?4, ?5, ?6, ?7, ?8, ?9, 2026, 3,"
                " ?10, 1, 1, 1)",
                {std::int64_t{typ}, std::int64_t{gid}, std::int64_t{lp}, std::int64_t{sprzedaz ? 0 : 10 * lp},
                 std::int64_t{sprzedaz ? 0 : 2 * lp}, std::int64_t{sprzedaz ? 10 * lp : 0},
                 std::int64_t{sprzedaz ? 2 * lp : 0}, std::int64_t{op}, std::int64_t{op + lp - 1},
                 std::int64_t{i % 6 == 1 && lp == 1 ? 0 : 1}});
        }
    }

    struct Wiersz {
        std::string id;
        std::string netto;
        bool operator==(const Wiersz&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& o, const Wiersz& w) { return o << w.id << " " << w.netto; }

    // Every row of the list in its order, walked one row at a time from the start (from the end
    // when `wstecz`), pages of `naStronie` rows; the full query when `pelny`. `ksztalt` tells
    // whether the last page was read in its own shape.
    std::vector<Wiersz> wiersze(bool pelny, Short naStronie, bool wstecz, bool* ksztalt = nullptr) {
        PrzegladRejestru p;
        przygotuj(p, pelny, naStronie);
        auto& e = p.Silnik();
        std::vector<Wiersz> out;
        Long rc = wstecz ? e.NaKoniec() : e.NaPoczatek();
        while (rc == 0) {
            const auto& r = p.Lista()[std::size_t(e.ListaPozycjaKursora) - 1];
            out.push_back({r.Identyfikator, r.Netto.toString()});
            rc = wstecz ? e.WierszWGore() : e.WierszWDol();
        }
        EXPECT_TRUE(rc == 2 || (rc == 1 && out.empty())) << rc << " " << host::FERROR();
        if (wstecz) std::reverse(out.begin(), out.end());
        if (ksztalt) *ksztalt = e.OstatnieZapytanie().sql.find("RVW1") != std::string::npos;
        return out;
    }

    // The browse of the case's filter, order and names, in pages of `naStronie` rows (the full
    // query when `pelny`).
    void przygotuj(PrzegladRejestru& p, bool pelny, Short naStronie) {
        p.Filtr = filtr;
        p.WyswietlanieDanychKontrahenta = pelneNazwy;
        p.UstawSortowanie(sortowanie);
        EXPECT_TRUE(p.Przygotuj());
        if (pelny) p.Definicja().FromStrony = nullptr;
        p.Silnik().UstawKonfiguracje(naStronie, 1000, 100, 3);
    }

    // The shaped pages give the full query's rows in both directions, pages of 1 to 7 rows.
    void porownaj(const std::string& opis, bool ksztaltOczekiwany = true) {
        SCOPED_TRACE(opis);
        const auto wzor = wiersze(true, 3000, false);
        ASSERT_FALSE(wzor.empty());
        for (bool wstecz : {false, true})
            for (Short n : {1, 2, 3, 7}) {
                bool ksztalt = false;
                const auto w = wiersze(false, n, wstecz, &ksztalt);
                EXPECT_EQ(w, wzor) << n << (wstecz ? " wstecz" : "");
                EXPECT_EQ(ksztalt, ksztaltOczekiwany) << n;
            }
    }

    // Every stored key row, one text each, in the table's order.
    static std::vector<std::string> klucze() {
        std::vector<std::string> out;
        EXPECT_EQ(host::db::runSqlParams("SELECT KRV_GIDTyp || '/' || KRV_GIDNumer || '/' || KRV_Lp || '/' || "
                                         "ifnull(KRV_NumerDokumentu, '-') || '/' || ifnull(KRV_DataPO, '-') || '/' || "
                                         "ifnull(KRV_DataVat, '-') || '/' || ifnull(KRV_Akronim, '-') || '/' || "
                                         "ifnull(KRV_Nazwa, '-') || '/' || ifnull(KRV_Miasto, '-') || '/' || "
                                         "ifnull(KRV_Linie, '-') || '/' || ifnull(KRV_DataWyst, '-') || '/' || "
                                         "ifnull(KRV_DataWplyw, '-') || '/' || ifnull(KRV_DokumentObcy, '-') || '/' || "
                                         "ifnull(KRV_OCR, '-') || '/' || ifnull(KRV_VatRejestr, '-') || '/' || "
                                         "ifnull(KRV_VatNumer, '-') || '/' || ifnull(KRV_SumNetto, '-') || '/' || "
                                         "ifnull(KRV_SumVat, '-') || '/' || ifnull(KRV_SumBrutto, '-') || '/' || "
                                         "ifnull(KRV_KatDatyOP, '-') || '/' || ifnull(KRV_ExpoNorm, '-') || '/' || "
                                         "ifnull(KRV_SumNettoOdl, '-') || '/' || ifnull(KRV_SumVatOdl, '-') FROM "
                                         "HYK.KluczeRejestruVat ORDER BY KRV_GIDTyp, "
                                         "KRV_GIDNumer, KRV_Lp",
                                         {}, [&](const std::vector<host::Value>& r) { out.push_back(host::valueText(r[0])); }),
                  0);
        return out;
    }
    // The key rows made again from scratch, as a new table of keys is filled.
    static std::vector<std::string> kluczeOdNowa() {
        host::db::execRaw("DELETE FROM HYK.KluczeRejestruVat");
        for (const char* t : {"TraNag", "SadNag"})
            for (const auto& s : kluczeRejestruVatDdl(t))
                if (s.rfind("INSERT", 0) == 0) host::db::execRaw(s);
        return klucze();
    }

    // How the database runs the last page the list read.
    static std::string planOstatniego(PrzegladRejestru& p) {
        const auto& zapytanie = p.Silnik().OstatnieZapytanie();
        std::string plan;
        for (auto& a : host::db::adaptTsql(zapytanie.sql)) {
            host::db::Statement st("EXPLAIN QUERY PLAN " + a.sql);
            for (std::size_t i = 0; i < zapytanie.params.size(); ++i) st.bind(int(i) + 1, zapytanie.params[i]);
            while (st.step()) plan += host::valueText(st.column(3)) + "\n";
        }
        return plan;
    }

    // The purchase registers on the tab by number, over the whole period.
    void zakupyWgNumeru() {
        filtr.lZakupSprzedaz = 1;
        filtr.Rejestr = "ZAK";
        filtr.FirmaNumer = 1;
        filtr.MiesiacCzyKwartal = 2;
    }
    // The registers of a side (1 purchase "ZAK", 2 sale "SPR") on a tab, March 2026 (the tab by
    // number over the whole period), in an order, the contractors by acronym or by full name.
    void ustaw(Long strona, Byte zakladka, const char* s, Byte pelne) {
        filtr = {};
        filtr.lZakupSprzedaz = strona;
        filtr.Rejestr = strona == 1 ? "ZAK" : "SPR";
        filtr.NrZakladki = zakladka;
        filtr.FirmaNumer = 1;
        filtr.MiesiacCzyKwartal = zakladka == Tab_WgNumeru ? 2 : 0;
        filtr.VATRok = 2026;
        filtr.VATMiesiac = 3;
        sortowanie = s;
        pelneNazwy = pelne;
    }
    // Three thousand more purchases of March on three contractors (a town, a day, an acronym
    // shared by a thousand or more documents), analysed.
    static void wieleDokumentow() {
        host::db::execRaw("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO HYK.TraNag"
                          " (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_TrNNumer, TRN_TrNRok, TRN_VatTyp,"
                          " TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien, TRN_DataPO, TRN_KnANumer) SELECT 1521, 1,"
                          " 5000 + i, 1, i, 2026, 1, 'ZAK', 2026, 3, 1 + i % 28, 1 + i % 28, 100 + i % 3 FROM n");
        host::db::execRaw("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO HYK.TraVat"
                          " (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_NettoP) SELECT 1521, 1, 5000 + i, 1, 1 FROM n");
        host::db::execRaw("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO HYK.TraSVat"
                          " (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_NettoP, TSV_DeklRok, TSV_DeklMiesiac)"
                          " SELECT 1521, 1, 5000 + i, 1, 1, 1, 2026, 3 FROM n");
        host::db::execRaw("ANALYZE");
    }

    // The first page and the page after it of the purchases in register "ZAK" under each order
    // (pages of 50 rows): the plan of each read names the order's index, and `sprawdz` gets the
    // plan, the index's line of it and whether it is the second page. `domyslneZakupu`: under the
    // filters the purchase window opens with (deductions 1-3, every purchase kind: conditions on
    // the lines).
    template <std::size_t N, class F>
    void planyStron(const std::pair<const char*, const char*> (&przypadki)[N], F&& sprawdz, bool domyslneZakupu = false) {
        for (const auto& [s, indeks] : przypadki) {
            SCOPED_TRACE(s);
            PrzegladRejestru p;
            p.Filtr.lZakupSprzedaz = 1;
            p.Filtr.Rejestr = "ZAK";
            p.Filtr.FirmaNumer = 1;
            p.Filtr.MiesiacCzyKwartal = 2;
            if (domyslneZakupu) p.Filtr.OdliczenieVAT = 1, p.Filtr.RodzajZakupu = 1;
            p.UstawSortowanie(s);
            ASSERT_TRUE(p.Przygotuj());
            auto& e = p.Silnik();
            e.UstawKonfiguracje(50, 1000, 100, 3);
            ASSERT_EQ(e.NaPoczatek(), 0) << host::FERROR();
            for (bool nastepna : {false, true}) {
                if (nastepna) {
                    e.ListaPozycjaKursora = Long(p.Lista().records());
                    ASSERT_EQ(e.StronaWDol(), 0) << host::FERROR();
                }
                const std::string plan = planOstatniego(p);
                const auto at = plan.find(indeks);
                ASSERT_NE(at, std::string::npos) << nastepna << "\n" << plan;
                sprawdz(plan, plan.substr(at, plan.find('\n', at) - at), nastepna);
            }
        }
    }

    // The sorts by a sum of the document's lines, both directions.
    static constexpr const char* SortySum[] = {"NETTO", "-NETTO", "VAT", "-BRUTTO"};

    StanFiltru filtr;
    std::string sortowanie;
    Byte pelneNazwy = 0;
};

struct PrzypadekKlucza {
    Long strona;
    Byte zakladka;
    const char* sortowanie;
    Byte pelneNazwy;
};

TEST_F(KluczeRejestruTest, EveryTabAndSortPagesAsTheFullQuery) {
    const PrzypadekKlucza przypadki[] = {
        {1, Tab_WgNumeru, "", 0},
        {1, Tab_WgNumeru, "-VATNUMER", 0},
        {1, Tab_WgNumeru, "NUMERFAKTURY", 0},
        {1, Tab_WgNumeru, "-NUMERFAKTURY", 0},
        {1, Tab_WgNumeru, "DATAVAT", 0},
        {1, Tab_WgNumeru, "KNAAKRONIM", 0},
        {1, Tab_WgNumeru, "-KNAAKRONIM", 1},
        {1, Tab_WgNumeru, "KNAMIASTO", 0},
        {2, Tab_WgNumeru, "DATAVAT", 0},
        {2, Tab_WgNumeru, "-NUMERFAKTURY", 0},
        // The header's columns: each side's own dates, the own number, OCR, register, number.
        {1, Tab_WgNumeru, "DATAWYST", 0},
        {1, Tab_WgNumeru, "-DATAWYST", 0},
        {2, Tab_WgNumeru, "DATAWYST", 0},
        {1, Tab_WgNumeru, "DATAWPLYW", 0},
        {2, Tab_WgNumeru, "-DATAWPLYW", 0},
        {1, Tab_WgNumeru, "NUMERDOKUMENTU", 0},
        {1, Tab_WgNumeru, "-NUMERDOKUMENTU", 0},
        {1, Tab_WgNumeru, "OCR", 0},
        {2, Tab_WgNumeru, "-OCR", 0},
        {1, Tab_WgNumeru, "VATREJESTR", 0},
        {1, Tab_WgNumeru, "-VATREJESTR", 0},
        {1, Tab_WgNumeru, "VATNUMER", 0},
        {2, Tab_WgNumeru, "VATNUMER", 0},
        {1, Tab_WgDatyObowPodat, "DATAWYST", 0},
        // The sums of a document's lines (a correction's rows each their own).
        {1, Tab_WgNumeru, "NETTO", 0},
        {1, Tab_WgNumeru, "-BRUTTO", 0},
        {2, Tab_WgNumeru, "VAT", 0},
        {1, Tab_WgNumeru, "-VAT", 1},
        {1, Tab_VAT7, "-NUMERDOKUMENTU", 0},
        {1, Tab_WgDatyObowPodat, "", 0},
        {1, Tab_WgDatyObowPodat, "-DATAVAT", 0},
        {1, Tab_WgDatyObowPodat, "NUMERFAKTURY", 0},
        {1, Tab_WgDatyObowPodat, "KNAMIASTO", 0},
        {2, Tab_WgPrawaDoOdliczenia, "", 0},
        {1, Tab_WgPrawaDoOdliczenia, "-KNAAKRONIM", 0},
        {1, Tab_VAT7, "", 0},
        {2, Tab_VAT7, "", 0},
        {2, Tab_VAT7, "DATAVAT", 0},
        {1, Tab_VAT7, "NUMERFAKTURY", 0},
        {1, Tab_VATUE, "", 0},
        {2, Tab_VATUE, "DATAVAT", 0},
    };
    for (const auto& p : przypadki) {
        ustaw(p.strona, p.zakladka, p.sortowanie, p.pelneNazwy);
        // The summary-information tab lists only the lines of its transaction kinds.
        if (p.zakladka == Tab_VATUE) host::db::execRaw("UPDATE HYK.TraVat SET TRV_ExpoNorm = 6");
        porownaj(std::to_string(p.strona) + "/" + std::to_string(p.zakladka) + " " + p.sortowanie +
                 (p.pelneNazwy ? " (pełne nazwy)" : ""));
        if (p.zakladka == Tab_VATUE) host::db::execRaw("UPDATE HYK.TraVat SET TRV_ExpoNorm = 1");
    }
}

// Writes of every table the keys are made of: a contractor's new name, an office's, a document's
// new number, a document type's symbol, a correction line's contractor, a document that becomes a
// data correction, a sale moved to a purchase register, a deleted document, lines and splits that
// come, move and go.
const char* const ZapisyKluczy[] = {
    "UPDATE HYK.KntAdresy SET KNA_Akronim = 'zzz', KNA_Miasto = 'Aaa' WHERE KNA_GIDNumer = 102",
    "DELETE FROM HYK.KntAdresy WHERE KNA_GIDNumer = 103",
    "INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_Akronim, KNA_Miasto) VALUES (864, 108, 'Nowy', 'Nowe')",
    "UPDATE HYK.Urzedy SET URZ_Akronim = 'A-US', URZ_Miasto = 'Zgierz' WHERE URZ_GIDNumer = 1",
    "UPDATE HYK.TraNag SET TRN_TrNNumer = 999, TRN_KnANumer = 104 WHERE TRN_GIDNumer = 1002",
    "INSERT INTO HYK.DokDefinicje (DOK_GIDTyp, DOK_FrsID, DOK_Symbol) VALUES (1521, 1, 'AZ')",
    "UPDATE HYK.TraVat SET TRV_KnANumer = 107 WHERE TRV_GIDNumer = 1036 AND TRV_GIDLp = 1",
    "UPDATE HYK.TraNag SET TRN_KorektaDanych = 1 WHERE TRN_GIDNumer = 1006",
    "UPDATE HYK.SadNag SET SAN_PdmNumer = 1 WHERE SAN_GIDNumer = 1021",
    "UPDATE HYK.TraNag SET TRN_VatTyp = 1, TRN_VatRejestr = 'ZAK' WHERE TRN_GIDNumer = 1010",
    "DELETE FROM HYK.TraNag WHERE TRN_GIDNumer = 1001",
    // The header's own columns the list sorts by: a purchase's and a sale's dates, own number,
    // OCR, register number; a customs document's dates and number.
    "UPDATE HYK.TraNag SET TRN_Data2 = 1, TRN_DokumentObcy = 'Ąa', TRN_OCR = 1, TRN_VatNumer = 99 WHERE TRN_GIDNumer = 1004",
    "UPDATE HYK.TraNag SET TRN_Data3 = 2, TRN_ExpoNorm = 3, TRN_DataOdprawyPotwierdzenia = 3 WHERE TRN_GIDNumer = 1005",
    "UPDATE HYK.TraNag SET TRN_VatDzien = 2 WHERE TRN_GIDNumer = 1008",
    // A split's amounts and date category.
    "UPDATE HYK.TraSVat SET TSV_NettoP = 7, TSV_VatP = 0.5 WHERE TSV_GIDNumer IN (1004, 1021)",
    "UPDATE HYK.TraSVat SET TSV_KatDatyOP = 9 WHERE TSV_GIDNumer = 1009 AND TSV_GIDLp = 2",
    // A line's deduction: none, and back (a sale's, whose kind keeps every line, and a customs
    // document's); another line's taken.
    "UPDATE HYK.TraSVat SET TSV_OdliczeniaVat = 0 WHERE TSV_GIDNumer IN (1004, 1010, 1014) AND TSV_GIDLp = 1",
    "UPDATE HYK.TraSVat SET TSV_OdliczeniaVat = 3 WHERE TSV_GIDNumer IN (1004, 1013) AND TSV_GIDLp = 1",
    // A line's trade kind.
    "UPDATE HYK.TraVat SET TRV_ExpoNorm = 4 WHERE TRV_GIDNumer = 1009 AND TRV_GIDLp = 2",
    "UPDATE HYK.SadNag SET SAN_DataWplywu = 5, SAN_DataZgloszenia = 4, SAN_NumerSAD = 'a' WHERE SAN_GIDNumer IN (1007, 1014)",
    // A correction's line without its split, then the split moved to the other line.
    "DELETE FROM HYK.TraSVat WHERE TSV_GIDNumer = 1003 AND TSV_GIDLp = 2",
    "UPDATE HYK.TraSVat SET TSV_GIDLp = 2 WHERE TSV_GIDNumer = 1003 AND TSV_GIDLp = 1",
    // A document without splits; a split without its line; the line; the line moved to another
    // document; a customs document without lines.
    "DELETE FROM HYK.TraSVat WHERE TSV_GIDNumer = 1002",
    ("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_NettoP, TSV_DeklRok,"
     " TSV_DeklMiesiac) VALUES (1521, 1, 1002, 2, 1, 5, 2026, 3)"),
    "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_NettoP) VALUES (1521, 1, 1002, 2, 5)",
    "UPDATE HYK.TraVat SET TRV_GIDNumer = 1006 WHERE TRV_GIDNumer = 1002 AND TRV_GIDLp = 2",
    "DELETE FROM HYK.TraVat WHERE TRV_GIDNumer = 1007",
};

// The stored keys follow the writes of every table they are made of: a contractor's new name,
// an office's, a document's new number, a document type's symbol, a correction line's contractor,
// a document that becomes a data correction, a sale moved to a purchase register, a deleted
// document, and whether a document (a correction's line) has a line with its settlement split as
// lines and splits come, move and go; the keys are those made from scratch, and pages still give
// the full query's rows.
TEST_F(KluczeRejestruTest, KeysFollowTheWritesTheyAreMadeOf) {
    filtr.lZakupSprzedaz = 1;
    filtr.Rejestr = "ZAK";
    filtr.FirmaNumer = 1;
    filtr.MiesiacCzyKwartal = 2;
    for (const char* zapis : ZapisyKluczy) {
        host::db::execRaw(zapis);
        const auto zTriggerow = klucze();
        EXPECT_EQ(zTriggerow, kluczeOdNowa()) << zapis;
        for (const char* s : {"KNAAKRONIM", "-KNAMIASTO", "NUMERFAKTURY", "DATAWYST", "-DATAWPLYW", "NUMERDOKUMENTU",
                              "-VATNUMER", "NETTO", "-BRUTTO", "-KATDATYOP:OPIS"}) {
            sortowanie = s;
            porownaj(std::string(zapis) + " | " + s);
        }
    }
}

// A data-correction document whose lines have two contractors is two rows, each with the sums of
// its own lines: under a sort by a sum each row takes its own place (the stored sums hold none for
// it), in both directions and across pages.
TEST_F(KluczeRejestruTest, ASumSortPlacesEachRowOfADataCorrectionByItsOwnSums) {
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_KnANumer = 101 WHERE TRV_GIDNumer = 1003 AND TRV_GIDLp = 2");
    zakupyWgNumeru();
    for (const char* s : SortySum) {
        sortowanie = s;
        porownaj(s);
        const auto w = wiersze(false, 3000, false);
        EXPECT_EQ(std::count_if(w.begin(), w.end(), [](const Wiersz& r) { return r.id == "1521#1#1003"; }), 2) << s;
    }
}

// A data-correction document whose two lines name two contractors is two rows sharing the
// document's keys: one with no address and "Alfa" of Radom, "Ąbc" of łódź and "beta" of Radom
// (the same town), "beta" of Radom and "beta" of Ełk (the same acronym). Under every sort where
// the two rows tie, a page boundary between them (one row a page) must still give both, in the
// full query's order, both ways.
TEST_F(KluczeRejestruTest, TheRowsOfADataCorrectionWithTwoContractorsAllPage) {
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_KnANumer = 101 WHERE TRV_GIDNumer = 1003 AND TRV_GIDLp = 2");
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_KnANumer = 103 WHERE TRV_GIDNumer = 1047 AND TRV_GIDLp = 2");
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_KnANumer = 105 WHERE TRV_GIDNumer = 1025 AND TRV_GIDLp = 2");
    const PrzypadekKlucza przypadki[] = {
        {1, Tab_WgNumeru, "", 0},
        {1, Tab_WgNumeru, "-VATNUMER", 0},
        {1, Tab_WgNumeru, "NUMERFAKTURY", 0},
        {1, Tab_WgNumeru, "-NUMERFAKTURY", 0},
        {1, Tab_WgNumeru, "DATAVAT", 0},
        {1, Tab_WgNumeru, "-DATAVAT", 0},
        {1, Tab_WgNumeru, "KNAAKRONIM", 0},
        {1, Tab_WgNumeru, "-KNAAKRONIM", 1},
        {1, Tab_WgNumeru, "KNAMIASTO", 0},
        {1, Tab_WgNumeru, "-KNAMIASTO", 0},
        {1, Tab_WgNumeru, "DATAWYST", 0},
        {1, Tab_WgNumeru, "-DATAWPLYW", 0},
        {1, Tab_WgNumeru, "NUMERDOKUMENTU", 0},
        {1, Tab_WgNumeru, "OCR", 0},
        {1, Tab_WgNumeru, "-VATREJESTR", 0},
        {1, Tab_WgNumeru, "VATNUMER", 1},
        {2, Tab_WgNumeru, "", 0},
        {2, Tab_WgNumeru, "KNAMIASTO", 0},
        {2, Tab_WgNumeru, "-NUMERFAKTURY", 0},
        {1, Tab_WgDatyObowPodat, "", 0},
        {1, Tab_WgDatyObowPodat, "NUMERFAKTURY", 0},
        {2, Tab_WgPrawaDoOdliczenia, "-KNAAKRONIM", 0},
    };
    for (const auto& p : przypadki) {
        ustaw(p.strona, p.zakladka, p.sortowanie, p.pelneNazwy);
        const std::string opis = std::to_string(p.strona) + "/" + std::to_string(p.zakladka) + " " + p.sortowanie;
        // The fixture holds the case: the full query shows the document twice (on the date tabs at
        // least twice, its rows per date too).
        const auto wzor = wiersze(true, 3000, false);
        const std::string dokument = p.strona == 1 ? "1521#1#1003" : "2033#1#1025";
        EXPECT_GE(std::count_if(wzor.begin(), wzor.end(), [&](const Wiersz& r) { return r.id.rfind(dokument, 0) == 0; }), 2)
            << opis;
        porownaj(opis);
    }
}

// A page shows of each row what the full query shows: every column of the list (its numbers,
// dates, register, document and own numbers, contractor or office by acronym or full name and
// town, sums, category, OCR, colours), not only its documents and order, under the tabs and sorts
// that read a page's keys first and its rows' columns after; a data correction with two
// contractors shows each of its rows with that row's own.
TEST_F(KluczeRejestruTest, APageShowsEveryColumnOfTheFullQuerysRows) {
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_KnANumer = 101 WHERE TRV_GIDNumer = 1003 AND TRV_GIDLp = 2");
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_KnANumer = 105 WHERE TRV_GIDNumer = 1025 AND TRV_GIDLp = 2");
    // The lines of a document differ in their date categories: a row shows the highest of its own.
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_KatDatyOP = (TSV_GIDNumer + TSV_GIDLp) % 4");
    auto kolumny = [&](bool pelny, Short naStronie) {
        PrzegladRejestru p;
        przygotuj(p, pelny, naStronie);
        auto& e = p.Silnik();
        const auto& pola = QTLISTAREJESTRUVAT::layout().fields;
        std::vector<std::string> out;
        for (Long rc = e.NaPoczatek(); rc == 0; rc = e.WierszWDol()) {
            const auto& r = p.Lista()[std::size_t(e.ListaPozycjaKursora) - 1];
            std::string w;
            // Every field but the page number (the pages differ) and its colours.
            for (std::size_t i = 0; i < pola.size(); ++i)
                if (i + 1 < std::size_t(PoleStronaID) || i + 1 > std::size_t(PoleStronaID) + 4)
                    w += host::valueText(pola[i].get(r)) + "|";
            out.push_back(w);
        }
        return out;
    };
    const PrzypadekKlucza przypadki[] = {
        {1, Tab_WgNumeru, "", 0},
        {1, Tab_WgNumeru, "", 1},
        {2, Tab_WgNumeru, "", 0},
        {1, Tab_WgNumeru, "-NUMERFAKTURY", 0},
        {1, Tab_WgNumeru, "KNAAKRONIM", 1},
        {1, Tab_WgNumeru, "DATAWYST", 0},
        {1, Tab_WgNumeru, "VATREJESTR,-DATAWYST", 0},
        {1, Tab_WgNumeru, "NETTO", 0},
        {1, Tab_WgDatyObowPodat, "", 0},
        // The date tabs' rows summed by the walk over the lines (a correction's rows: its lines).
        {1, Tab_WgPrawaDoOdliczenia, "", 0},
        {2, Tab_WgDatyObowPodat, "", 0},
        {2, Tab_WgPrawaDoOdliczenia, "-KNAAKRONIM", 0},
        {1, Tab_WgPrawaDoOdliczenia, "KATDATYOP:OPIS", 0},
        {1, Tab_VAT7, "", 0},
        {2, Tab_VAT7, "DATAVAT", 0},
    };
    for (const auto& p : przypadki) {
        ustaw(p.strona, p.zakladka, p.sortowanie, p.pelneNazwy);
        SCOPED_TRACE(std::to_string(p.strona) + "/" + std::to_string(p.zakladka) + " " + p.sortowanie +
                     (p.pelneNazwy ? " (pełne nazwy)" : ""));
        const auto wzor = kolumny(true, 3000);
        ASSERT_FALSE(wzor.empty());
        for (Short n : {Short(3000), Short(7)}) EXPECT_EQ(kolumny(false, n), wzor) << n;
    }
}

// The date-category column shows the highest category of a row's lines: sorted by it (both
// ways), a page's bound compares rows by that value, never a line's own (which would leave a
// row's other lines out of its sums, or the row out), as the full query orders them; on the tab
// by number the stored category of each document gives the order (a correction's rows, one with
// two contractors here, join each page); on the tabs that read the lines (rows per document and
// date, or the period on the lines) the walk takes each row's category over its own lines (a
// document's two dates are two rows, each with its lines' highest), also after another column.
TEST_F(KluczeRejestruTest, TheDateCategorySortPagesByEachRowsHighestCategory) {
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_KatDatyOP = (TSV_GIDNumer * 7 + TSV_GIDLp * 3) % 5");
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_KnANumer = 101 WHERE TRV_GIDNumer = 1003 AND TRV_GIDLp = 2");
    EXPECT_EQ(host::valueText(host::db::scalar("SELECT ifnull(KRV_KatDatyOP, '-') FROM HYK.KluczeRejestruVat WHERE"
                                                " KRV_GIDNumer = 1009 AND KRV_Lp = 0")),
              "4");  // lines 1 and 2: (7063 + 3) % 5 = 1, (7063 + 6) % 5 = 4
    const std::pair<Byte, const char*> przypadki[] = {
        {Tab_WgNumeru, "KATDATYOP:OPIS"},           {Tab_WgNumeru, "-KATDATYOP:OPIS"},
        {Tab_WgDatyObowPodat, "KATDATYOP:OPIS"},    {Tab_WgDatyObowPodat, "-KATDATYOP:OPIS"},
        {Tab_WgPrawaDoOdliczenia, "KATDATYOP:OPIS"}, {Tab_VAT7, "-KATDATYOP:OPIS"},
        {Tab_VATUE, "KATDATYOP:OPIS"},              {Tab_WgDatyObowPodat, "KATDATYOP:OPIS,-KNAMIASTO"},
        {Tab_WgPrawaDoOdliczenia, "NUMERFAKTURY,-KATDATYOP:OPIS"}};
    for (Long strona : {1, 2})
        for (const auto& [zakladka, s] : przypadki) {
            ustaw(strona, zakladka, s, 0);
            if (zakladka == Tab_VATUE) host::db::execRaw("UPDATE HYK.TraVat SET TRV_ExpoNorm = 6");
            porownaj(std::to_string(strona) + "/" + std::to_string(zakladka) + " " + s);
            if (zakladka == Tab_VATUE) host::db::execRaw("UPDATE HYK.TraVat SET TRV_ExpoNorm = 1");
        }
}

// Amounts as they come: fractions that sum in binary to a neighbour of their decimal sum, a
// number held as text and one finer than the stored scale, a 13-digit amount, a customs document
// with such amounts. The stored sums are those the list computes, so each document takes the
// place the full query gives it. An amount that is no number is still written (the register keeps
// reading it): its document keeps no sums, and the list fails on it as the full query does.
TEST_F(KluczeRejestruTest, SumSortsOfUnusualAmountsPageAsTheFullQuery) {
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_NettoP = 0.1, TSV_NettoR = 0.2, TSV_VatP = 0.7 WHERE TSV_GIDNumer IN (1002, 1006)");
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_NettoP = 0.3 WHERE TSV_GIDNumer = 1008");
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_NettoR = '12.3456789' WHERE TSV_GIDNumer = 1004");
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_VatP = 1234567890123.45 WHERE TSV_GIDNumer = 1009");
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_VatR = '0.25', TSV_NettoP = 0.05 WHERE TSV_GIDNumer IN (1011, 1014)");
    auto sumy = [](Long numer) {
        return host::valueText(host::db::scalar("SELECT ifnull(KRV_SumNetto, '-') || '/' || ifnull(KRV_SumVat, '-') || '/' ||"
                                                " ifnull(KRV_SumBrutto, '-') FROM HYK.KluczeRejestruVat WHERE KRV_GIDNumer"
                                                " = ? AND KRV_Lp = 0",
                                                {std::int64_t{numer}}));
    };
    EXPECT_EQ(sumy(1002), "0.3/0.7/1.0");
    EXPECT_EQ(sumy(1004), "22.345679/2.0/24.345679");  // summands snapped to 10^-6, as the list sums them
    zakupyWgNumeru();
    for (const char* s : SortySum) {
        sortowanie = s;
        porownaj(s);
    }
    // The other orders show the stored sums too (a page's documents read no lines for them).
    for (const char* s : {"", "NUMERFAKTURY", "-KNAAKRONIM"}) {
        sortowanie = s;
        porownaj(s);
    }
    EXPECT_NO_THROW(host::db::execRaw("UPDATE HYK.TraSVat SET TSV_NettoR = 'abc' WHERE TSV_GIDNumer = 1004"));
    EXPECT_EQ(host::valueText(host::db::scalar("SELECT TSV_NettoR FROM HYK.TraSVat WHERE TSV_GIDNumer = 1004")), "abc");
    EXPECT_EQ(sumy(1004), "-/-/-");
    for (const char* s : {"NETTO", ""}) {
        SCOPED_TRACE(s);
        sortowanie = s;
        PrzegladRejestru p;
        p.Filtr = filtr;
        p.UstawSortowanie(sortowanie);
        ASSERT_TRUE(p.Przygotuj());
        EXPECT_NE(p.Silnik().NaPoczatek(), 0);
        EXPECT_NE(host::FERROR().find("abc"), std::string::npos) << host::FERROR();
    }
}

// A filter on the lines (those not counted in the return: the first line of one document in six)
// keeps only the documents with such a line under every computed sort, as the full query does;
// with no such condition, the stored keys tell which documents have lines.
TEST_F(KluczeRejestruTest, ALineConditionOfTheFilterIsCheckedOnTheLines) {
    filtr.lZakupSprzedaz = 1;
    filtr.Rejestr = "ZAK";
    filtr.FirmaNumer = 1;
    filtr.MiesiacCzyKwartal = 2;
    for (Byte deklaracja : {Byte(3), Byte(1)})
        for (const char* s : {"KNAMIASTO", "-NUMERFAKTURY", "DATAVAT"}) {
            filtr.DeklVat7 = deklaracja;
            sortowanie = s;
            porownaj(std::to_string(deklaracja) + " " + s);
        }
}

// Over all the purchase registers, a register that is archived stays out of the pages as out of
// the full query, whatever the tab and sort; shown, its documents page as in the full query, its
// name ordered as the Polish alphabet orders it (before "ZAK", whose bytes come first).
TEST_F(KluczeRejestruTest, AnArchivedRegisterStaysOutOfEveryWalk) {
    host::db::execRaw("INSERT INTO HYK.Nazwy (NAZ_GIDTyp, NAZ_GIDNumer, NAZ_Nazwa, NAZ_Nazwa1) VALUES (576, 1, 'ZAK',"
                      " '          0'), (576, 2, 'ŁUK', '          1')");
    host::db::execRaw("UPDATE HYK.TraNag SET TRN_VatRejestr = 'ŁUK' WHERE TRN_GIDNumer % 3 = 0");
    host::db::execRaw("UPDATE HYK.SadNag SET SAN_VatRejestr = 'ŁUK' WHERE SAN_GIDNumer % 2 = 0");
    const std::pair<Byte, const char*> przypadki[] = {
        {Tab_WgNumeru, ""}, {Tab_WgNumeru, "KNAMIASTO"}, {Tab_WgNumeru, "-NUMERFAKTURY"}, {Tab_WgNumeru, "DATAVAT"},
        {Tab_WgDatyObowPodat, ""}, {Tab_VAT7, ""}, {Tab_WgNumeru, "VATREJESTR"}, {Tab_WgNumeru, "-DATAWPLYW"},
    };
    for (const auto& [zakladka, s] : przypadki) {
        filtr = {};
        filtr.lZakupSprzedaz = 1;
        filtr.Rejestr = WszystkieZakupu;
        filtr.NrZakladki = zakladka;
        filtr.FirmaNumer = 1;
        filtr.MiesiacCzyKwartal = zakladka == Tab_WgNumeru ? 2 : 0;
        filtr.VATRok = 2026;
        filtr.VATMiesiac = 3;
        sortowanie = s;
        porownaj(std::to_string(zakladka) + " " + s);
        // The archived register's documents are there to leave out.
        const auto bez = wiersze(true, 3000, false).size();
        filtr.bPokazArchiwalne = 1;
        EXPECT_LT(bez, wiersze(true, 3000, false).size()) << zakladka << " " << s;
        // With it, two registers in the pages.
        porownaj(std::to_string(zakladka) + " " + s + " z archiwalnymi");
    }
}

// The summary-information tab is ordered by the register date with its period on the lines, and
// the date tabs sorted by the date category (a value of each row's lines) group the lines of
// their month: each arm of a page starts from the period's lines, whatever the database would
// guess from the tables' sizes (a scan of every header, or of every line, grows with the register).
TEST_F(KluczeRejestruTest, TheTabsOfAPeriodWalkFromThePeriodsLines) {
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_ExpoNorm = 6");
    host::db::execRaw("INSERT INTO HYK.Nazwy (NAZ_GIDTyp, NAZ_GIDNumer, NAZ_Nazwa, NAZ_Nazwa1) VALUES (576, 1, 'ZAK',"
                      " '          0')");
    // Documents of other months, with lines, many more than the lines of one month.
    host::db::execRaw("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO HYK.SadNag"
                      " (SAN_GIDTyp, SAN_GIDFirma, SAN_GIDNumer, SAN_VatTyp, SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac)"
                      " SELECT 3376, 1, 5000 + i, 1, 'ZAK', 2024 + i % 2, 1 + i % 12 FROM n");
    host::db::execRaw("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO HYK.TraSVat"
                      " (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_DeklRok, TSV_DeklMiesiac, TSV_RozliczacP,"
                      " TSV_DataOP, TSV_DataPO) SELECT 3376, 1, 5000 + i, 1, 1, 2024 + i % 2, 1 + i % 12, 1, 80000 + i % 700,"
                      " 80000 + i % 700 FROM n");
    host::db::execRaw("ANALYZE");
    const std::pair<Byte, const char*> przypadki[] = {
        {Tab_VATUE, ""}, {Tab_WgDatyObowPodat, "KATDATYOP:OPIS"}, {Tab_WgPrawaDoOdliczenia, "-KATDATYOP:OPIS"}};
    for (const auto& [zakladka, s] : przypadki) {
        SCOPED_TRACE(s);
        filtr = {};
        filtr.lZakupSprzedaz = 1;
        filtr.Rejestr = WszystkieZakupu;
        filtr.NrZakladki = zakladka;
        filtr.FirmaNumer = 1;
        filtr.VATRok = 2026;
        filtr.VATMiesiac = 3;
        PrzegladRejestru p;
        p.Filtr = filtr;
        p.UstawSortowanie(s);
        ASSERT_TRUE(p.Przygotuj());
        ASSERT_EQ(p.Silnik().NaPoczatek(), 0) << host::FERROR();
        const std::string plan = planOstatniego(p);
        EXPECT_EQ(plan.find("SCAN HYK.SadNag"), std::string::npos) << plan;
        EXPECT_EQ(plan.find("SCAN TRN"), std::string::npos) << plan;
        EXPECT_EQ(plan.find("SCAN HYK.TraSVat"), std::string::npos) << plan;
        EXPECT_EQ(plan.find("SCAN TraSVat"), std::string::npos) << plan;
    }
}

// A second click on a computed column (or a header's column) sorts it descending before the
// ascending document keys: the first page and the page after it walk that order's descending index
// from their bound, never every document of one value (a town, a day, an acronym) sorted first;
// many documents share a town (a date, a register) here, so such a sort would read them all. A
// header's column ascending walks its own index too, not the headers sorted.
TEST_F(KluczeRejestruTest, ADescendingComputedSortWalksItsOwnIndex) {
    wieleDokumentow();
    const std::pair<const char*, const char*> przypadki[] = {
        {"-KNAMIASTO", "KRV_WgMiastaMalejaco"},
        {"-KNAAKRONIM", "KRV_WgAkronimuMalejaco"},
        {"-DATAVAT", "KRV_WgDatyPOMalejaco"},
        {"-NUMERFAKTURY", "KRV_WgNumeruDokumentuMalejaco"},
        {"-DATAWYST", "KRV_WgDataWystMalejaco"},
        {"-DATAWPLYW", "KRV_WgDataWplywMalejaco"},
        {"-NUMERDOKUMENTU", "KRV_WgDokumentObcyMalejaco"},
        {"-OCR", "KRV_WgOCRMalejaco"},
        {"-VATREJESTR", "KRV_WgVatRejestrMalejaco"},
        {"-VATNUMER", "KRV_WgVatNumerMalejaco"},
        {"-NETTO", "KRV_WgSumNettoMalejaco"},
        {"-KATDATYOP:OPIS", "KRV_WgKatDatyOPMalejaco"},
        // Ascending: the order's own index, where the headers would be read and sorted.
        {"DATAWYST", "KRV_WgDataWyst"},
        {"NUMERDOKUMENTU", "KRV_WgDokumentObcy"},
        {"VATREJESTR", "KRV_WgVatRejestr"},
        {"BRUTTO", "KRV_WgSumBrutto"},
        {"KATDATYOP:OPIS", "KRV_WgKatDatyOP"},
    };
    planyStron(przypadki, [](const std::string& plan, const std::string& wiersz, bool nastepna) {
        EXPECT_EQ(plan.find("RIGHT PART OF ORDER BY"), std::string::npos) << nastepna << "\n" << plan;
        // The page after the first starts at its bound: a seek, not a pass over the rows before it.
        if (nastepna) {
            EXPECT_TRUE(wiersz.find("<?") != std::string::npos || wiersz.find(">(?") != std::string::npos) << plan;
        }
    });
}

// A walk of a stored key's order reads a page of keys and the header of each: the database never
// builds a filter over every header of a table first (here the customs table, which has fewer
// headers than the purchase side has keys: the database, counting no page, expects the walk to
// pass them all, as at a million documents), on either arm, ascending or descending, the first
// page or the next.
TEST_F(KluczeRejestruTest, AStoredKeysWalkReadsOnlyThePagesHeaders) {
    wieleDokumentow();
    const std::pair<const char*, const char*> przypadki[] = {
        {"NUMERFAKTURY", "KRV_WgNumeruDokumentu"}, {"-KNAMIASTO", "KRV_WgMiastaMalejaco"},
        {"DATAWPLYW", "KRV_WgDataWplyw"},          {"-DATAWYST", "KRV_WgDataWystMalejaco"},
        {"VATNUMER", "KRV_WgVatNumer"},            {"-VAT", "KRV_WgSumVatMalejaco"},
        {"DATAVAT,NUMERFAKTURY", "KRV_WgDatyPO"},
    };
    planyStron(przypadki, [](const std::string& plan, const std::string&, bool nastepna) {
        EXPECT_EQ(plan.find("BLOOM FILTER"), std::string::npos) << nastepna << "\n" << plan;
        EXPECT_EQ(plan.find("SCAN HYK.SadNag"), std::string::npos) << nastepna << "\n" << plan;
    });
}

// The two arms of a walk (the trade and the customs headers) by a stored key or in the register's
// own order are merged as each walks its index, both ways, the first page and the next: no arm's
// rows are sorted, and neither is the merge, so the merge stops at the page and an arm reads only
// its share of it. So under the purchase window's default filters, conditions on the lines: the
// walk looks at the lines of the documents it passes only.
TEST_F(KluczeRejestruTest, AStoredKeysWalkMergesItsArmsInTheirIndexsOrder) {
    wieleDokumentow();
    const std::pair<const char*, const char*> przypadki[] = {
        {"DATAVAT", "KRV_WgDatyPO"}, {"-DATAVAT", "KRV_WgDatyPOMalejaco"}, {"NUMERFAKTURY", "KRV_WgNumeruDokumentu"},
        {"-KNAMIASTO", "KRV_WgMiastaMalejaco"}, {"NETTO", "KRV_WgSumNetto"},
        // The register's own order: its headers' index.
        {"", "TRN_KeyRejestr"}, {"-VATNUMER", "KRV_WgVatNumerMalejaco"}};
    // (A sum over the lines that pass has no stored key.)
    const std::pair<const char*, const char*> zFiltramiLinii[] = {
        {"DATAVAT", "KRV_WgDatyPO"}, {"-DATAVAT", "KRV_WgDatyPOMalejaco"}, {"NUMERFAKTURY", "KRV_WgNumeruDokumentu"},
        {"-KNAMIASTO", "KRV_WgMiastaMalejaco"}, {"", "TRN_KeyRejestr"}, {"-VATNUMER", "KRV_WgVatNumerMalejaco"}};
    auto bezSortowania = [](const std::string& plan, const std::string&, bool nastepna) {
        const auto scal = plan.find("MERGE (UNION ALL)");
        ASSERT_NE(scal, std::string::npos) << nastepna << "\n" << plan;
        const auto strona = plan.find("SCAN a\n", scal);
        ASSERT_NE(strona, std::string::npos) << nastepna << "\n" << plan;
        // (The ties of a bound's leading columns may be ordered as they come: "RIGHT PART OF ORDER BY".)
        EXPECT_EQ(plan.substr(0, strona).find("TEMP B-TREE FOR ORDER BY"), std::string::npos) << nastepna << "\n" << plan;
    };
    planyStron(przypadki, bezSortowania);
    planyStron(zFiltramiLinii, bezSortowania, true);
}

// An order of two columns (a second column chosen after the first): each page walks the first
// column's order from its bound and sorts the documents that tie on it by the second, so the
// pages give the full query's rows both ways, pages of 1 to 7 rows whose bounds fall inside the
// ties of the first column (few towns, days and registers here).
TEST_F(KluczeRejestruTest, TwoColumnOrdersPageAsTheFullQuery) {
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_KnANumer = 101 WHERE TRV_GIDNumer = 1003 AND TRV_GIDLp = 2");
    const PrzypadekKlucza przypadki[] = {
        {1, Tab_WgNumeru, "KNAMIASTO,DATAVAT", 0},
        {1, Tab_WgNumeru, "-KNAMIASTO,NUMERFAKTURY", 0},
        {1, Tab_WgNumeru, "KNAAKRONIM,-DATAWYST", 1},
        {1, Tab_WgNumeru, "DATAVAT,NUMERFAKTURY", 0},
        {1, Tab_WgNumeru, "-DATAVAT,KNAAKRONIM", 0},
        {1, Tab_WgNumeru, "NUMERFAKTURY,-DATAVAT", 0},
        {1, Tab_WgNumeru, "VATREJESTR,-DATAWYST", 0},
        {1, Tab_WgNumeru, "-DATAWPLYW,VATNUMER", 0},
        {1, Tab_WgNumeru, "NUMERDOKUMENTU,OCR", 0},
        {1, Tab_WgNumeru, "OCR,KNAMIASTO", 0},
        {1, Tab_WgNumeru, "VATNUMER,-VATREJESTR", 0},
        {1, Tab_WgNumeru, "KATDATYOP:OPIS,NUMERFAKTURY", 0},
        {1, Tab_WgNumeru, "NETTO,DATAVAT", 0},
        {1, Tab_WgNumeru, "DATAVAT,-BRUTTO", 0},
        {2, Tab_WgNumeru, "KNAMIASTO,-DATAWPLYW", 0},
        {2, Tab_WgNumeru, "DATAWYST,NUMERFAKTURY", 0},
        {1, Tab_WgDatyObowPodat, "KNAMIASTO,NUMERFAKTURY", 0},
        {1, Tab_VAT7, "NUMERFAKTURY,KNAAKRONIM", 0},
    };
    for (const auto& p : przypadki) {
        ustaw(p.strona, p.zakladka, p.sortowanie, p.pelneNazwy);
        porownaj(std::to_string(p.strona) + "/" + std::to_string(p.zakladka) + " " + p.sortowanie);
    }
}

// An order of two columns walks the first column's own index (each direction its own) from the
// page's bound and sorts only the documents of the values it passes by the second column, never
// every document of the register sorted; the page after the first seeks to its bound.
TEST_F(KluczeRejestruTest, ATwoColumnOrderWalksTheFirstColumnsIndex) {
    wieleDokumentow();
    const std::pair<const char*, const char*> przypadki[] = {
        {"KNAMIASTO,DATAVAT", "KRV_WgMiasta"},
        {"-DATAVAT,KNAAKRONIM", "KRV_WgDatyPOMalejaco"},
        {"VATREJESTR,-DATAWYST", "KRV_WgVatRejestr"},
        {"NUMERFAKTURY,-VATNUMER", "KRV_WgNumeruDokumentu"},
        {"NETTO,DATAVAT", "KRV_WgSumNetto"},
    };
    // The list's own order by number (the register, its year, month and number) is the order of
    // the headers' register index: that index is walked, not the register's stored key with each
    // register's documents sorted.
    const std::pair<const char*, const char*> wlasny[] = {{"", "KeyRejestr"}};
    planyStron(wlasny, [](const std::string& plan, const std::string&, bool) {
        EXPECT_EQ(plan.find("KRV_Wg"), std::string::npos) << plan;
    });
    planyStron(przypadki, [](const std::string& plan, const std::string& wiersz, bool nastepna) {
        EXPECT_EQ(plan.find("SCAN TRN"), std::string::npos) << plan;
        EXPECT_EQ(plan.find("SCAN HYK.TraNag"), std::string::npos) << plan;
        if (nastepna) {
            EXPECT_TRUE(wiersz.find("<?") != std::string::npos || wiersz.find(">?") != std::string::npos) << plan;
        }
    });
}

// A new table of keys is filled for the documents already there: the keys made again from
// scratch are the ones the triggers kept.
TEST_F(KluczeRejestruTest, KeysOfExistingDocumentsAreFilledWhenTheTableIsMade) {
    const auto zTriggerow = klucze();
    ASSERT_EQ(zTriggerow.size(), 60u + 8u);  // each document, and each line of the corrections
    EXPECT_EQ(kluczeOdNowa(), zTriggerow);
    // Keys made before the header's columns were kept get them when the database is opened.
    host::db::execRaw("UPDATE HYK.KluczeRejestruVat SET KRV_DataWyst = NULL, KRV_DataWplyw = NULL, KRV_DokumentObcy = NULL,"
                      " KRV_OCR = NULL, KRV_VatRejestr = NULL, KRV_VatNumer = NULL");
    for (const char* t : {"TraNag", "SadNag"})
        for (const auto& s : kluczeRejestruVatDdl(t))
            if (s.rfind("INSERT", 0) == 0) host::db::execRaw(s);
    EXPECT_EQ(klucze(), zTriggerow);
    // ... and the sums (a data correction none).
    host::db::execRaw("UPDATE HYK.KluczeRejestruVat SET KRV_SumNetto = NULL, KRV_SumVat = NULL, KRV_SumBrutto = NULL,"
                      " KRV_KatDatyOP = NULL, KRV_ExpoNorm = NULL");
    for (const auto& s : kluczeRejestruVatDdl("TraSVat"))
        if (s.rfind("UPDATE", 0) == 0) host::db::execRaw(s);
    EXPECT_EQ(klucze(), zTriggerow);
    // ... and the deduction filter's sums, before the totals are made from them.
    for (const char* t : {"TraSVat", "TraNag"}) {
        host::db::execRaw("UPDATE HYK.KluczeRejestruVat SET KRV_SumNettoOdl = NULL, KRV_SumVatOdl = NULL");
        for (const auto& s : kluczeRejestruVatDdl(t))
            if (s.rfind("UPDATE", 0) == 0) host::db::execRaw(s);
        EXPECT_EQ(klucze(), zTriggerow) << t;
    }
}

// The totals per register side, register and month are the sums of the lines of the documents
// that keep their sums (not a data correction), all and those the purchase list's default
// deduction filter takes, after every write, and are made again from the
// key rows when the schema is brought up to date: after keys made before the period was kept, and
// over totals gone astray.
TEST_F(KluczeRejestruTest, TheTotalsPerRegisterAndMonthAreTheLinesSums) {
    // The lines the purchase list's default deduction filter takes.
    static const char* const Odliczane = "(h.t IN (2033, 2041, 2037, 2045, 2039, 2047) OR s.TSV_OdliczeniaVat IN (1, 2, 3))";
    auto wiersze = [](const std::string& sql) {
        std::vector<std::string> out;
        EXPECT_EQ(host::db::runSqlParams(sql, {}, [&](const std::vector<host::Value>& r) { out.push_back(host::valueText(r[0])); }), 0);
        return out;
    };
    auto zapisane = [&] {
        return wiersze("SELECT printf('%d/%s/%d/%d/%.2f/%.2f/%.2f/%.2f', SRV_VatTyp, SRV_VatRejestr, SRV_VatRok, SRV_VatMiesiac,"
                       " SRV_Netto, SRV_Vat, SRV_NettoOdl, SRV_VatOdl) FROM HYK.SumyRejestruVat WHERE SRV_Netto <> 0 OR SRV_Vat <> 0"
                       " OR SRV_NettoOdl <> 0 OR SRV_VatOdl <> 0 ORDER BY 1");
    };
    auto zLinii = [&] {
        return wiersze(
            "SELECT printf('%d/%s/%d/%d/%.2f/%.2f/%.2f/%.2f', y, r, m1, m2, n, v, no, vo) FROM (SELECT h.y, h.r, h.m1, h.m2,"
            " sum(s.TSV_NettoP + s.TSV_NettoR) n, sum(s.TSV_VatP + s.TSV_VatR) v, sum(CASE WHEN " + std::string(Odliczane) +
            " THEN s.TSV_NettoP + s.TSV_NettoR ELSE 0 END) no, sum(CASE WHEN " + Odliczane + " THEN s.TSV_VatP + s.TSV_VatR"
            " ELSE 0 END) vo FROM (SELECT TRN_GIDTyp t, TRN_GIDNumer g, TRN_VatTyp y,"
            " TRN_VatRejestr r, TRN_VatRok m1, TRN_VatMiesiac m2 FROM HYK.TraNag WHERE TRN_GIDTyp = 3376 OR TRN_KorektaDanych = 0"
            " UNION ALL SELECT SAN_GIDTyp, SAN_GIDNumer, SAN_VatTyp, SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac FROM HYK.SadNag) h"
            " JOIN HYK.TraVat l ON l.TRV_GIDTyp = h.t AND l.TRV_GIDNumer = h.g JOIN HYK.TraSVat s ON s.TSV_GIDTyp = l.TRV_GIDTyp"
            " AND s.TSV_GIDNumer = l.TRV_GIDNumer AND s.TSV_GIDLp = l.TRV_GIDLp GROUP BY h.y, h.r, h.m1, h.m2) WHERE n <> 0 OR"
            " v <> 0 OR no <> 0 OR vo <> 0 ORDER BY 1");
    };
    ASSERT_GE(zapisane().size(), 2u);
    EXPECT_EQ(zapisane(), zLinii());
    for (const char* zapis : ZapisyKluczy) {
        host::db::execRaw(zapis);
        EXPECT_EQ(zapisane(), zLinii()) << zapis;
    }
    host::db::execRaw("UPDATE HYK.TraNag SET TRN_VatMiesiac = 4 WHERE TRN_GIDNumer IN (1004, 1006, 1008)");
    const auto poZapisach = zLinii();
    EXPECT_EQ(zapisane(), poZapisach);
    host::db::execRaw("UPDATE HYK.KluczeRejestruVat SET KRV_VatRok = NULL, KRV_VatMiesiac = NULL WHERE KRV_GIDNumer % 2 = 0");
    host::db::execRaw("UPDATE HYK.SumyRejestruVat SET SRV_Netto = 1, SRV_Vat = 2");
    for (const char* t : {"TraNag", "SadNag"})
        for (const auto& s : kluczeRejestruVatDdl(t))
            if (s.rfind("INSERT", 0) == 0 || s.rfind("DELETE", 0) == 0) host::db::execRaw(s);
    EXPECT_EQ(zapisane(), poZapisach);
}

}  // namespace

}  // namespace vatregister
