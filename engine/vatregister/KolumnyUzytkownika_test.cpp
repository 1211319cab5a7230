#include "engine/vatregister/KolumnyUzytkownika.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/ListaRejestru.h"
#include "engine/vatregister/PrzyciskiRejestru.h"
#include "engine/vatregister/okno_fixture.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/system_log.h"
#include "host/test/statements.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"

namespace vatregister {

namespace {

class KolumnyUzytkownikaTest : public vatregister::test::OknoRejestruTest {
protected:
    // The purchases of September 2026 (the customs document 1, the trade documents 21 and 24),
    // `naStronie` rows a page and one page held.
    static void wrzesien(PrzegladRejestru& p, Short naStronie = 3000) {
        p.Filtr.Rejestr = WszystkieZakupu;
        p.Filtr.lZakupSprzedaz = 1;
        p.Filtr.FirmaNumer = 1;
        p.Filtr.VATRok = 2026;
        p.Filtr.VATMiesiac = 9;
        ASSERT_TRUE(p.Przygotuj());
        p.Silnik().UstawKonfiguracje(naStronie, 1000, 100, 1);
    }
    // A column of the register's list for a layout variant, defined as the user defines it.
    static host::ui::ListCheck zdefiniuj(Long wariant, Short lp, std::string nazwa, std::string naglowek,
                                         std::string wyrazenie) {
        KolumnyUzytkownika k;
        k.Init(ProceduraOkna, wariant, NumerListyRejestru);
        UstawZrodloRejestru(k);
        host::CustomColumnDefinition d;
        d.context = wariant;
        d.position = lp;
        d.name = std::move(nazwa);
        d.header = std::move(naglowek);
        d.expression = std::move(wyrazenie);
        return k.Define(d);
    }
    static std::string tekst(const std::string& sql) { return host::valueText(host::db::scalar(sql, {})); }
    // The counterparty's tax number of a document, read here without the list.
    static std::string nip(Short typ, Long numer) {
        const std::string kolumna = typ == 3376 ? "SaN_KntNumer from HYK.SadNag where SaN_GIDNumer = "
                                                : "TrN_KntNumer from HYK.TraNag where TrN_GIDNumer = ";
        return tekst("select KnT_Nip from HYK.KntKarty where KnT_GIDNumer = (select " + kolumna +
                     std::to_string(numer) + ")");
    }
    // The reads of user columns' values (the statements that name the first column's value, as
    // the database runs them) while `krok` ran.
    template <class Krok>
    static std::vector<std::string> odczytyKolumn(Krok&& krok) {
        std::vector<std::string> odczyty;
        for (auto& sql : host::test::statementsDuring(std::forward<Krok>(krok)))
            if (sql.find("VT_Wartosc1") != std::string::npos) odczyty.push_back(std::move(sql));
        return odczyty;
    }
    // The steps of a statement's plan that read the documents' headers other than by seeking
    // each document's number.
    static std::vector<std::string> przegladania(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(host::db::connection(), ("explain query plan " + sql).c_str(), -1, &st, nullptr) != SQLITE_OK)
            return {"not prepared: " + sql};
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string krok = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
            const bool naglowki = krok.find("TraNag") != std::string::npos || krok.find("SadNag") != std::string::npos;
            if (naglowki && (krok.rfind("SEARCH", 0) != 0 || krok.find("GIDNumer=?") == std::string::npos))
                out.push_back(krok);
        }
        sqlite3_finalize(st);
        return out;
    }
    static long long ileDefinicji() {
        return host::valueInt(host::db::scalar("select count(*) from HYK.KolumnyListy", {}));
    }
};

// A definition is outside text: its name, header, width and expression are checked before it is
// stored, and a refused one stores nothing and says why.
TEST_F(KolumnyUzytkownikaTest, BadDefinitionsAreRefusedWithTheirReason) {
    struct Przypadek {
        const char* nazwa;
        const char* naglowek;
        const char* wyrazenie;
        const char* powod;
    } przypadki[] = {
        {"Nip", "NIP", "KNT.KnT_Nip", "musi zaczynać się od VT_"},
        {"VT_", "NIP", "KNT.KnT_Nip", "musi zaczynać się od VT_"},
        {"VT_a b", "NIP", "KNT.KnT_Nip", "musi zaczynać się od VT_"},
        {"VT_Nip", "", "KNT.KnT_Nip", "nagłówek"},
        {"VT_Nip", "N~I~P", "KNT.KnT_Nip", "nagłówek"},
        {"VT_Nip", "NIP", "KnT_Nipp", "wyrażenie kolumny VT_Nip"},
        {"VT_Nip", "NIP", "KNT.KnT_Nip; delete from HYK.TraNag", "wyrażenie kolumny VT_Nip"},
        {"VT_Nip", "NIP", "(select min(Ope_Ident) from HYK.OpeKarty)", "wyrażenie kolumny VT_Nip"},
        {"VT_Nip", "NIP", "KNT.KnT_Nip /* uwaga */", "wyrażenie kolumny VT_Nip"},
        {"VT_Nip", "NIP", "", "wyrażenie kolumny VT_Nip"},
    };
    for (const auto& p : przypadki) {
        const host::ui::ListCheck c = zdefiniuj(1, 1, p.nazwa, p.naglowek, p.wyrazenie);
        EXPECT_EQ(c.code, host::ui::ErrBadExpression) << p.nazwa << " " << p.wyrazenie;
        EXPECT_NE(c.message.find(p.powod), std::string::npos) << c.message;
    }
    EXPECT_EQ(ileDefinicji(), 0);

    // Two columns of one name on one list are refused too.
    ASSERT_TRUE(zdefiniuj(1, 1, "VT_Nip", "NIP", "KNT.KnT_Nip"));
    const auto dwie = zdefiniuj(1, 2, "vt_nip", "NIP 2", "KNT.KnT_Nip");
    EXPECT_FALSE(dwie);
    EXPECT_NE(dwie.message.find("już jest"), std::string::npos) << dwie.message;
    EXPECT_EQ(ileDefinicji(), 1);

    // A stored definition that no longer passes (written past the check) is left out of the list
    // with a warning naming it; the good one stays.
    host::db::execRaw("insert into HYK.KolumnyListy (KOL_ID, KOL_ProcId, KOL_Kontekst, KOL_ListaNr, KOL_Lp, KOL_Nazwa, "
                      "KOL_Naglowek, KOL_Wyrazenie, KOL_Szerokosc) values (99, 2700, 1, 12, 2, 'VT_Zly', 'Zły', "
                      "'(select count(*) from HYK.OpeKarty)', 60)");
    host::OGE().SystemLog().Czysc();
    PrzegladRejestru p;
    wrzesien(p);
    ASSERT_EQ(p.Kolumny.Lista.columns().size(), 1u);
    EXPECT_EQ(p.Kolumny.Lista.columns()[0].spec.name, "VT_Nip");
    const auto ostrzezenia = host::svc::linesOfKind(host::OGE().SystemLog().root(), host::LogOstrzezenie);
    ASSERT_EQ(ostrzezenia.size(), 1u);
    EXPECT_NE(ostrzezenia[0].find("VT_Zly (Zły)"), std::string::npos) << ostrzezenia[0];
}

// Every row built gets its columns' values, read by the condition that names the row in its
// layout variant: one row per document reads the document; on the VAT-7 tab a purchase row
// stands for a document and its deduction date; each variant has its own columns.
TEST_F(KolumnyUzytkownikaTest, RowsCarryTheirValuesByTheirVariant) {
    ASSERT_TRUE(zdefiniuj(1, 1, "VT_Nip", "NIP kontrahenta", "KNT.KnT_Nip"));
    ASSERT_TRUE(zdefiniuj(1, 2, "VT_Typ", "Typ", "case when DokGIDTyp = 3376 then 'SAD' else TrN_VatRejestr end"));
    ASSERT_TRUE(zdefiniuj(2, 1, "VT_DataPO", "Data odliczenia", "TSV_DataPO"));
    PrzegladRejestru p;
    wrzesien(p, 1);  // a page of one row: every page's rows are built, not only the first
    ASSERT_EQ(p.Silnik().NaPoczatek(), 0);
    std::vector<std::vector<std::string>> wartosci;
    std::vector<std::vector<std::string>> oczekiwane;
    for (Long rc = 0; rc == 0; rc = p.Silnik().WierszWDol()) {
        const QTLISTAREJESTRUVAT& r = p.Lista()[std::size_t(p.Silnik().ListaPozycjaKursora) - 1];
        wartosci.push_back(r.PolaUzytkownika);
        oczekiwane.push_back({nip(r.GIDTyp, r.GIDNumer), r.GIDTyp == 3376 ? "SAD" : r.VatRejestr});
    }
    ASSERT_EQ(wartosci.size(), 3u);
    EXPECT_EQ(wartosci, oczekiwane);
    EXPECT_FALSE(oczekiwane[1][0].empty());

    // VAT-7, purchases: the variant with the deduction date; the date column of that variant.
    p.Filtr.NrZakladki = Tab_VAT7;
    ASSERT_TRUE(p.Przygotuj());
    EXPECT_EQ(p.Definicja().WariantFormatu, 2);
    ASSERT_EQ(p.Kolumny.Lista.columns().size(), 1u);
    EXPECT_EQ(p.Kolumny.Lista.GetFieldHeader(1), "Data odliczenia");
    p.Silnik().UstawKonfiguracje(3000, 1000, 100, 1);
    ASSERT_EQ(p.Silnik().NaPoczatek(), 0);
    ASSERT_GT(p.Lista().records(), 0u);
    for (const auto& r : p.Lista()) {
        ASSERT_EQ(r.PolaUzytkownika.size(), 1u);
        EXPECT_EQ(r.PolaUzytkownika[0], std::to_string(r.DataVat)) << r.NumerFaktury;
    }

    // Back on the tab by number: the variant's own two columns again.
    p.Filtr.NrZakladki = Tab_WgNumeru;
    ASSERT_TRUE(p.Przygotuj());
    EXPECT_EQ(p.Kolumny.Lista.columns().size(), 2u);

    // One row per payment: a row reads its own payment, not another of its document's.
    ASSERT_TRUE(zdefiniuj(4, 1, "VT_Kwota", "Kwota płatności", "TrP_Kwota"));
    p.Filtr.Platnosc = 1;
    p.Filtr.PlatnoscRodzaj = 2;
    p.Filtr.PlatnoscPrezentacja = 0;
    ASSERT_TRUE(p.Przygotuj());
    EXPECT_EQ(p.Definicja().WariantFormatu, 4);
    ASSERT_EQ(p.Silnik().NaPoczatek(), 0);
    ASSERT_GT(p.Lista().records(), 0u);
    for (const auto& r : p.Lista()) {
        ASSERT_EQ(r.PolaUzytkownika.size(), 1u);
        const std::string kwota = tekst("select TrP_Kwota from HYK.TraPlat where TrP_GIDTyp = " + std::to_string(r.TRPGIDTyp) +
                                        " and TrP_GIDNumer = " + std::to_string(r.TRPGIDNumer) +
                                        " and TrP_GIDLp = " + std::to_string(r.TRPGIDLp));
        EXPECT_FALSE(kwota.empty());
        EXPECT_EQ(r.PolaUzytkownika[0], kwota) << r.NumerFaktury;
    }
}

// A page's rows read their columns together, each row with exactly the values its own read
// gives: the first source row of its condition, "" for NULL or no row, at most 100 characters;
// a condition that is not the document's keys alone is read by itself; a set of columns naming
// only the header reads as one naming the lines and the counterparty.
TEST_F(KolumnyUzytkownikaTest, APagesRowsReadTheirColumnsTogetherAsEachAlone) {
    std::vector<std::string> warunki;
    std::set<Short> typy;
    host::db::runSqlParams("select TrN_GIDTyp, TrN_GIDNumer from HYK.TraNag union all select SaN_GIDTyp, SaN_GIDNumer "
                           "from HYK.SadNag",
                           {}, [&](const std::vector<host::Value>& r) {
                               typy.insert(Short(host::valueInt(r[0])));
                               warunki.push_back(WarunekWiersza(1, Short(host::valueInt(r[0])), Long(host::valueInt(r[1])),
                                                                0, 0, 0, 0));
                           });
    ASSERT_GE(warunki.size(), 3u);
    const std::string brak = WarunekWiersza(1, 1521, 987654, 0, 0, 0, 0);
    const std::string dataPO = WarunekWiersza(2, 1521, 21, 0, 20260915, 0, 0);
    const std::string obce[] = {dataPO, WarunekWiersza(4, 1521, 21, 1521, 0, 1, 21), "", "1=0",
                                "DokGIDTyp=1521 and DokGIDNumer=-21", "DokGIDTyp=1521 or DokGIDNumer=21"};
    // Several chunks and a short rest, the same document more than once, the others between.
    std::vector<std::string> strona;
    for (std::size_t i = 0; strona.size() < 900; ++i) {
        strona.push_back(warunki[i % warunki.size()]);
        if (i % 17 == 3) strona.push_back(brak);
        if (i % 29 == 5) strona.push_back(obce[(i / 29) % std::size(obce)]);
    }
    const std::string dlugi(150, 'x');
    const std::vector<std::vector<std::pair<const char*, std::string>>> zestawy = {
        {{"VT_Obcy", "TrN_DokumentObcy"}, {"VT_Dok", "DokGIDNumer"}},
        {{"VT_Netto", "TSV_NettoP"},
         {"VT_Nip", "KNT.KnT_Nip"},
         {"VT_Dlugi", "case when DokGIDTyp = 3376 then null else '" + dlugi + "' end"},
         {"VT_Sad", "SaN_GIDNumer"},
         {"VT_Plat", "(select count(*) from HYK.TraPlat where TrP_GIDNumer = DokGIDNumer)"}},
    };
    for (const auto& zestaw : zestawy) {
        KolumnyUzytkownika k;
        k.Init(ProceduraOkna, 1, NumerListyRejestru);
        UstawZrodloRejestru(k);
        Short lp = 0;
        for (const auto& [nazwa, wyrazenie] : zestaw) ASSERT_TRUE(zdefiniuj(1, ++lp, nazwa, nazwa, wyrazenie)) << wyrazenie;
        ASSERT_EQ(k.GenerateQueue(), Long(zestaw.size()));
        std::vector<std::vector<std::string>> razem;
        const auto odczyty = odczytyKolumn([&] { razem = k.FillNewQueueFields(strona); });
        ASSERT_EQ(razem.size(), strona.size());
        std::size_t osobne = 0;
        for (std::size_t i = 0; i < strona.size(); ++i) {
            EXPECT_EQ(razem[i], k.FillNewQueueFields(strona[i])) << strona[i];
            osobne += std::find(std::begin(obce), std::end(obce), strona[i]) != std::end(obce) ? 1 : 0;
        }
        // A chunk of rows of a document type a read, each seeking its documents by their keys.
        EXPECT_LE(odczyty.size(), osobne + typy.size() + strona.size() / 32) << "one read a row";
        for (const auto& sql : odczyty) {
            if (sql.find(" in (") != std::string::npos) {
                EXPECT_EQ(przegladania(sql), std::vector<std::string>{}) << sql;
            }
        }
        EXPECT_EQ(k.FillNewQueueFields(std::vector<std::string>{brak}),
                  (std::vector<std::vector<std::string>>{std::vector<std::string>(zestaw.size())}));
        for (Short i = 1; i <= lp; ++i) EXPECT_TRUE(k.Remove(1, i));
    }
    // The edges the values met: a long text cut at 100, a NULL and no row as "".
    KolumnyUzytkownika k;
    k.Init(ProceduraOkna, 1, NumerListyRejestru);
    UstawZrodloRejestru(k);
    ASSERT_TRUE(zdefiniuj(1, 1, "VT_Dlugi", "Długi", "case when DokGIDTyp = 3376 then null else '" + dlugi + "' end"));
    k.GenerateQueue();
    const auto w = k.FillNewQueueFields(std::vector<std::string>{WarunekWiersza(1, 1521, 21, 0, 0, 0, 0),
                                                                 WarunekWiersza(1, 3376, 1, 0, 0, 0, 0), brak});
    EXPECT_EQ(w, (std::vector<std::vector<std::string>>{{dlugi.substr(0, 100)}, {""}, {""}}));
}

// The list's page reads its rows' columns by document type, not one read a row.
TEST_F(KolumnyUzytkownikaTest, TheListsPageReadsItsColumnsByDocumentType) {
    ASSERT_TRUE(zdefiniuj(1, 1, "VT_Nip", "NIP kontrahenta", "KNT.KnT_Nip"));
    PrzegladRejestru p;
    p.Filtr.Rejestr = WszystkieZakupu;
    p.Filtr.lZakupSprzedaz = 1;
    p.Filtr.FirmaNumer = 1;
    p.Filtr.VATRok = 2026;
    p.Filtr.VATMiesiac = 8;  // three trade purchases
    ASSERT_TRUE(p.Przygotuj());
    const auto odczyty = odczytyKolumn([&] { ASSERT_EQ(p.Silnik().NaPoczatek(), 0); });
    std::set<Short> typy;
    for (const auto& r : p.Lista()) {
        typy.insert(r.GIDTyp);
        EXPECT_EQ(r.PolaUzytkownika, std::vector<std::string>{nip(r.GIDTyp, r.GIDNumer)}) << r.GIDNumer;
    }
    ASSERT_GT(p.Lista().records(), typy.size());
    EXPECT_EQ(odczyty.size(), typy.size());
}

// In the window the columns follow the list's own, with their headers and the rows' values; a
// header click on one adds nothing to the order (the list's order is the query's) and says
// nothing. The columns are loaded with the window and with each change of the layout variant: a
// removed column stays until then; a variant without columns shows the register row alone.
TEST_F(KolumnyUzytkownikaTest, TheWindowShowsTheColumnsAfterItsOwn) {
    ASSERT_TRUE(zdefiniuj(1, 1, "VT_Nip", "NIP kontrahenta", "KNT.KnT_Nip"));
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").check([&](host::ui::Window& w) {
        const auto f = w.listFormat("?BrowseQueue");
        ASSERT_TRUE(f);
        ASSERT_EQ(f->columns.size(), 17u);
        EXPECT_EQ(f->columns[16].header, "NIP kontrahenta");
        EXPECT_EQ(f->valueField(17), 157);
        auto* l = w.list("?BrowseQueue");
        ASSERT_EQ(l->fields(), 158u);
        EXPECT_EQ(l->fieldSpec(157).name, "VT_Nip");
        ASSERT_EQ(l->rows(), 3u);
        const int numer = l->fieldIndex("GIDNumer");
        const Long dok = Long(host::valueInt(l->cell(2, std::size_t(numer))));
        EXPECT_EQ(w.cellText("?BrowseQueue", 2, 17), nip(1521, dok));
        EXPECT_EQ(w.renderRow("?BrowseQueue", 2).back(), nip(1521, dok));
        host::svc::clearShownMessages();
    });
    s.command("header ?BrowseQueue 17").check([&](host::ui::Window& w) {
        EXPECT_TRUE(host::svc::shownMessages().empty());
        auto* l = w.list("?BrowseQueue");
        const int numer = l->fieldIndex("GIDNumer");
        std::vector<Long> numery;
        for (std::size_t r = 1; r <= l->rows(); ++r) numery.push_back(Long(host::valueInt(l->cell(r, std::size_t(numer)))));
        EXPECT_EQ(numery, (std::vector<Long>{1, 21, 24}));  // the default order of the tab
        KolumnyUzytkownika k;
        k.Init(ProceduraOkna, 1, NumerListyRejestru);
        EXPECT_TRUE(k.Remove(1, 1));
    });
    s.type("?VATMiesiac", "10").check([&](host::ui::Window& w) {
        EXPECT_EQ(w.listFormat("?BrowseQueue")->columns.size(), 17u);
    });
    s.select("?CurrentTab", 4).type("?VATMiesiac", "9").select("?CurrentTab", 1).check([&](host::ui::Window& w) {
        const auto f = w.listFormat("?BrowseQueue");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->columns.size(), 16u);
        EXPECT_EQ(w.list("?BrowseQueue")->fields(), 157u);  // the register row alone
    });
    s.close();
    vatregister::ListaRejestrVAT(0, 0, 0, 0);
}

// The spreadsheet export writes the columns of the layout variant after its own, with the values
// of every row of the query, also of the rows the window does not hold.
TEST_F(KolumnyUzytkownikaTest, TheExportCarriesTheColumnsOverTheWholeQuery) {
    ASSERT_TRUE(zdefiniuj(1, 1, "VT_Nip", "NIP kontrahenta", "KNT.KnT_Nip"));
    ASSERT_TRUE(zdefiniuj(1, 2, "VT_Dok", "Dokument", "DokGIDNumer"));
    PrzegladRejestru p;
    wrzesien(p, 1);
    ASSERT_EQ(p.Silnik().NaPoczatek(), 0);
    ASSERT_EQ(p.Lista().records(), 1u);
    const auto plik = std::filesystem::temp_directory_path() / ("kolumny_" + std::to_string(::getpid()) + ".xlsx");
    EksportRejestru e(p, true, false);
    e.Init();
    ASSERT_EQ(e.Export("Rejestr VAT", plik.string(), ProceduraOkna), 0);
    std::filesystem::remove(plik);
    const auto& k = e.wynik().columns;
    ASSERT_EQ(k.size(), 13u);
    EXPECT_EQ(k[11].first, "NIP kontrahenta");
    EXPECT_EQ(k[12].first, "Dokument");
    const std::pair<Short, Long> dokumenty[] = {{3376, 1}, {1521, 21}, {1529, 24}};
    ASSERT_EQ(e.wynik().lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& pola = e.wynik().lines[i].pola;
        ASSERT_EQ(pola.size(), 13u);
        EXPECT_EQ(pola[11], nip(dokumenty[i].first, dokumenty[i].second)) << i;
        EXPECT_EQ(pola[12], std::to_string(dokumenty[i].second)) << i;
    }
}

}  // namespace

}  // namespace vatregister
