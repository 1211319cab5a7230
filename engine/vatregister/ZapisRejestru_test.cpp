#include "engine/vatregister/ZapisRejestru.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/vatregister/ImportRejestruVat.h"
#include "engine/vatregister/RekordImportu.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/erp/document_api.h"
#include "host/rt/decimal.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"

namespace vatregister {

namespace {

using host::Decimal;

std::string tekstRejestru(const std::string& sql) { return host::valueText(host::db::scalar(sql)); }

RekordBRV rekord(Byte typ, const std::string& numer, const std::string& akronim) {
    RekordBRV r;
    r.SGRUPA = typ == 1 ? "ZAK" : "SPRZ";
    r.SDATA_TR = "26/10/05";
    r.SDATA_WYST = "26/10/03";
    r.SDOKUMENT = numer;
    r.LTYP = typ;
    r.LZAKUP = 1;
    r.SKON = akronim;
    r.SK_NAZWA1 = "Hurtownia Łódzka";
    r.SNIP = "1234567890";
    r.STERMIN = "26/10/19";
    return r;
}

// The documents as the register holds them: header, contractor, lines by rate and flag, payments.
std::string dokumentyRejestru() {
    return tekstRejestru(
        "SELECT group_concat(d, char(10)) FROM (SELECT n.TRN_GIDTyp || ' ' || n.TRN_VatRejestr || ' ' || n.TRN_TrNNumer "
        "|| '/' || n.TRN_TrNSeria || ' ' || n.TRN_Data2 || ' ' || n.TRN_Data3 || ' ' || n.TRN_VatMiesiac || '-' || "
        "n.TRN_VatDzien || ' e' || n.TRN_ExpoNorm || ' ' || n.TRN_Kraj || ' ' || coalesce(k.KNT_Akronim, '-') || ' [' || "
        "(SELECT group_concat(l, ' ') FROM (SELECT printf('%g/%d:%.2f+%.2f', TRV_StawkaPod, TRV_FlagaVat, "
        "sum(TRV_NettoP + TRV_NettoR), sum(TRV_VatP + TRV_VatR)) AS l FROM HYK.TraVat v WHERE v.TRV_GIDNumer = "
        "n.TRN_GIDNumer GROUP BY TRV_StawkaPod, TRV_FlagaVat ORDER BY TRV_StawkaPod, TRV_FlagaVat)) || '] ' || "
        "coalesce((SELECT printf('%.2f@%d/%d', TRP_Kwota, TRP_Termin, TRP_FormaNr) FROM HYK.TraPlat p WHERE "
        "p.TRP_GIDNumer = n.TRN_GIDNumer), 'bez płatności') AS d FROM HYK.TraNag n LEFT JOIN HYK.KntKarty k ON "
        "k.KNT_GIDNumer = n.TRN_KntNumer ORDER BY n.TRN_VatTyp, n.TRN_DokumentObcy)");
}

class ZapisRejestruTest : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        host::erp::resetDocumentApi();
        folder_ = std::filesystem::temp_directory_path() / ("rejestr_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        host::Grupa_konfiguracji().FolderEksportu = folder_.string();
        if (host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.KrajeCelne WHERE KPC_Kod = 'DE'")) == 0) {
            ASSERT_EQ(host::db::EXECSQL("INSERT INTO HYK.KrajeCelne (KPC_Kod, KPC_NazwaPL, KPC_gkrID) VALUES ('DE', "
                                        "'Niemcy', 1)"),
                      0);
        }
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        host::reloadConfiguration();
        host::erp::resetDocumentApi();
        DbTest::TearDown();
    }
    void importuj(const std::vector<RekordBRV>& rekordy) {
        const auto plik = folder_ / "wejscie.txt";
        {
            std::ofstream out(plik, std::ios::binary);
            for (auto& r : rekordy) out << ZapiszWiersz(r) << "\r\n";
        }
        importujPlik(plik.string());
    }
    static void importujPlik(const std::string& plik) {
        const WynikImportu w = ImportujPlikRejestru(plik);
        ASSERT_EQ(w.odrzucone, 0);
    }
    std::filesystem::path folder_;
};

// What the writer writes, the import reads back into the same documents.
TEST_F(ZapisRejestruTest, RoundTripGivesTheSameDocuments) {
    RekordBRV zakup = rekord(1, "FV 7/2026", "HURT");
    zakup.NBRUTTO = Decimal::of("177.01");
    ustawGrupeBRV(zakup, 1, {1, Decimal::of("23"), Decimal::of("100"), Decimal::of("23")});
    ustawGrupeBRV(zakup, 2, {1, Decimal::of("8"), Decimal::of("50"), Decimal::of("4")});
    RekordBRV sprzedaz = rekord(2, "15/FS/ABC", "ODBIORCA");
    sprzedaz.NBRUTTO = Decimal::of("110.00");
    sprzedaz.LPLATNOSC = 1;
    ustawGrupeBRV(sprzedaz, 1, {1, Decimal::of("5"), Decimal::of("100"), Decimal::of("5")});
    ustawGrupeBRV(sprzedaz, 2, {0, Decimal::of("0"), Decimal::of("5"), Decimal::of("0")});
    RekordBRV wewnetrzna = rekord(2, "3/FW/", "");
    wewnetrzna.LFIN = 0x02;
    wewnetrzna.NBRUTTO = Decimal::of("12.30");
    ustawGrupeBRV(wewnetrzna, 1, {1, Decimal::of("23"), Decimal::of("10"), Decimal::of("2.30")});
    RekordBRV unijny = rekord(1, "DE-2026-1", "DEKNT");
    unijny.SNIP = "DE123456789";
    unijny.LEXPORT = 3;
    unijny.NBRUTTO = Decimal::of("100.00");
    unijny.NNETTO5 = Decimal::of("100");  // the fixed layout: read back as line groups
    unijny.SST5 = "0";
    importuj({zakup, sprzedaz, wewnetrzna, unijny});
    const std::string przed = dokumentyRejestru();
    ASSERT_EQ(std::count(przed.begin(), przed.end(), '\n'), 3) << przed;

    const WynikZapisuRejestru w = ZapiszPlikRejestru(1, 0, "*", 2026, 10, 0, "<-W->");
    EXPECT_EQ(w.blad, "");
    EXPECT_EQ(w.zapisane, 4);
    EXPECT_EQ(w.plik, (folder_ / "vat_r.txt").string());
    for (const auto& e : std::filesystem::directory_iterator(folder_))   // no temporary file stays
        EXPECT_FALSE(e.path().filename().string().starts_with(".vat_r.txt")) << e.path();
    std::ifstream in(w.plik, std::ios::binary);
    const std::string zawartosc{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(zawartosc.find("Hurtownia \x9C\xA2""dzka"), std::string::npos);  // Mazovia

    ASSERT_EQ(host::db::EXECSQL("DELETE FROM HYK.TraNag; DELETE FROM HYK.TraVat; DELETE FROM HYK.TraSVat; DELETE FROM "
                                "HYK.TraPlat"),
              0);
    importujPlik(w.plik);
    EXPECT_EQ(dokumentyRejestru(), przed);
}

// One document by its identifier; a register, a month; a document the file cannot hold is left
// out and reported, never cut.
TEST_F(ZapisRejestruTest, SelectionAndDocumentsLeftOut) {
    RekordBRV a = rekord(1, "A", "HURT");
    a.NBRUTTO = Decimal::of("123.00");
    ustawGrupeBRV(a, 1, {1, Decimal::of("23"), Decimal::of("100"), Decimal::of("23")});
    RekordBRV b = a;
    b.SDOKUMENT = "B";
    b.SGRUPA = "ZAK2";
    importuj({a, b});
    const Long gidA = Long(host::valueInt(host::db::scalar("SELECT TRN_GIDNumer FROM HYK.TraNag WHERE TRN_DokumentObcy = 'A'")));
    EXPECT_EQ(ZapiszPlikRejestru(1, 1521, "", 0, 0, gidA, "").zapisane, 1);
    EXPECT_EQ(ZapiszPlikRejestru(1, 0, "ZAK2", 2026, 10, 0, "").zapisane, 1);
    EXPECT_EQ(ZapiszPlikRejestru(1, 0, "*", 2026, 0, 0, "ZAK").zapisane, 1);
    EXPECT_EQ(ZapiszPlikRejestru(1, 0, "*", 2026, 0, 0, "<-Z->").zapisane, 2);
    EXPECT_EQ(ZapiszPlikRejestru(1, 0, "*", 2026, 9, 0, "<-Z->").zapisane, 0);

    // Nineteen rates on one document, its lines of one kind and deduction (one record).
    for (int i = 1; i <= 18; ++i)
        ASSERT_EQ(host::db::EXECSQL("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, "
                                    "TRV_StawkaPod, TRV_FlagaVat, TRV_NettoP, TRV_VatP, TRV_RodzajZakupu, "
                                    "TRV_OdliczeniaVat, TRV_Struktura, TRV_RozliczacP) SELECT 1521, 1, " +
                                    std::to_string(gidA) + ", " + std::to_string(10 + i) + ", " + std::to_string(i) +
                                    ".5, 1, 1, 0, TRV_RodzajZakupu, TRV_OdliczeniaVat, TRV_Struktura, TRV_RozliczacP "
                                    "FROM HYK.TraVat WHERE TRV_GIDTyp = 1521 AND TRV_GIDNumer = " +
                                    std::to_string(gidA) + " AND TRV_GIDLp = 1"),
                  0);
    host::svc::clearShownMessages();
    const WynikZapisuRejestru w = ZapiszPlikRejestru(1, 0, "*", 2026, 10, 0, "");
    EXPECT_EQ(w.zapisane, 1);
    EXPECT_EQ(w.pominiete, 1);
    ASSERT_FALSE(host::svc::shownMessages().empty());
    EXPECT_NE(host::svc::shownMessages().back().text.find("19 grup stawek (plik mieści 18)"), std::string::npos);
}

// Bad-debt relief corrections (the creditor's and the debtor's kind) have no record: the file
// would read them back as ordinary corrections. Many documents left out for one reason are one
// message, counting them all and naming the first five by their numbers.
TEST_F(ZapisRejestruTest, ReliefCorrectionsAreLeftOutInOneMessage) {
    std::vector<RekordBRV> rekordy;
    for (int i = 1; i <= 8; ++i) {
        RekordBRV r = rekord(i <= 7 ? 2 : 1, std::to_string(i) + "/FS/ZD", "HURT");
        r.NBRUTTO = Decimal::of("123.00");
        ustawGrupeBRV(r, 1, {1, Decimal::of("23"), Decimal::of("100"), Decimal::of("23")});
        rekordy.push_back(r);
    }
    importuj(rekordy);
    ASSERT_EQ(host::db::EXECSQL("UPDATE HYK.TraNag SET TRN_TrNTyp = 35 WHERE TRN_VatTyp = 2 AND TRN_DokumentObcy <> "
                                "'7/FS/ZD'; UPDATE HYK.TraNag SET TRN_TrNTyp = 34 WHERE TRN_VatTyp = 1"),
              0);
    host::svc::clearShownMessages();
    const WynikZapisuRejestru w = ZapiszPlikRejestru(1, 0, "*", 2026, 10, 0, "<-W->");
    EXPECT_EQ(w.zapisane, 1);
    EXPECT_EQ(w.pominiete, 7);
    std::vector<std::string> teksty;
    for (const auto& m : host::svc::shownMessages())
        if (m.number == 2862) teksty.push_back(m.text);
    ASSERT_EQ(teksty.size(), 1u) << (teksty.empty() ? "" : teksty.back());
    EXPECT_NE(teksty[0].find("Dokumenty pominięte w pliku rejestru (7): KZDZ-1/10/2026 (8/FS/ZD), KZDS-1/10/2026/ZD "
                             "(1/FS/ZD), KZDS-2/10/2026/ZD (2/FS/ZD), KZDS-3/10/2026/ZD (3/FS/ZD), KZDS-4/10/2026/ZD (4/FS/ZD) i "
                             "2 innych: dokument korekty ulgi na złe długi nie ma rekordu w pliku"),
              std::string::npos)
        << teksty[0];

    ASSERT_EQ(host::db::EXECSQL("DELETE FROM HYK.TraNag; DELETE FROM HYK.TraVat; DELETE FROM HYK.TraSVat; DELETE FROM "
                                "HYK.TraPlat"),
              0);
    importujPlik(w.plik);
    EXPECT_EQ(tekstRejestru("SELECT group_concat(TRN_DokumentObcy) FROM HYK.TraNag"), "7/FS/ZD");
}

// An export that would write no document writes no file: the file already under the name stays as
// it was, nothing is asked (a "Tak" ready for the question is never used) and the message says so;
// one with documents asks and, answered yes, replaces it.
TEST_F(ZapisRejestruTest, ExportOfNoDocumentLeavesTheFileAndAsksNothing) {
    RekordBRV a = rekord(1, "A", "HURT");
    a.NBRUTTO = Decimal::of("123.00");
    ustawGrupeBRV(a, 1, {1, Decimal::of("23"), Decimal::of("100"), Decimal::of("23")});
    importuj({a});
    const auto plik = folder_ / "vat_r.txt";
    auto zawartosc = [&] {
        std::ifstream in(plik, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    { std::ofstream(plik, std::ios::binary) << "plik importu\r\n"; }
    auto liczba = [](Long numer) {
        int n = 0;
        for (const auto& m : host::svc::shownMessages()) n += m.number == numer;
        return n;
    };
    host::svc::clearShownMessages();
    host::svc::pushAnswer(host::ButtonYes, 8095);
    REJVAT2COMMA(1, 0, "*", 2025, 0, 0, "");
    EXPECT_EQ(liczba(8095), 0);
    EXPECT_EQ(liczba(8094), 0);
    ASSERT_EQ(liczba(8097), 1);
    EXPECT_NE(host::svc::shownMessages().back().text.find("rejestr <-W-> za rok 2025 nie ma dokumentów do zapisu"),
              std::string::npos);
    EXPECT_EQ(zawartosc(), "plik importu\r\n");

    // The answer left waiting is the one the export with a document takes.
    REJVAT2COMMA(1, 0, "*", 2026, 10, 0, "");
    EXPECT_EQ(liczba(8095), 1);
    EXPECT_EQ(liczba(8094), 1);
    EXPECT_NE(zawartosc().find("Hurtownia"), std::string::npos);
}

// The file keeps the register's order: by number in the register, and documents of one number (a
// register the order takes for the same, whatever the letters' case) by their own numbers, not by
// their types; each document's rate groups in the order of its lines' numbers, whatever order the
// lines were stored in.
TEST_F(ZapisRejestruTest, DocumentsOfOneRegisterNumberComeInTheRegistersOrder) {
    struct Dok {
        int gid, typ;
        const char* rejestr;
        int numer;
    };
    // Types against numbers: the register's index gives 40 before 30 and 35 (type first).
    for (const Dok& d : {Dok{40, 1521, "ZAK", 5}, Dok{30, 1529, "ZAK", 5}, Dok{35, 1529, "zak", 5}, Dok{50, 1521, "ZAK", 4},
                         Dok{20, 1521, "ZAL", 1}}) {
        ASSERT_EQ(host::db::EXECSQL(fmt::format(
                      "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_TrNTyp, TRN_TrNNumer, "
                      "TRN_TrNRok, TRN_TrNMiesiac, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien, "
                      "TRN_VatNumer, TRN_Data2, TRN_Data3, TRN_DokumentObcy, TRN_Forma) VALUES ({1}, 1, {0}, 0, 1, {0}, "
                      "2026, 3, 1, '{2}', 2026, 3, 10, {3}, 0, 0, 'D{0}', 20)",
                      d.gid, d.typ, d.rejestr, d.numer)),
                  0);
        // The second line (8 %) stored before the first (23 %).
        for (const auto& [lp, stawka] : {std::pair{2, 8}, std::pair{1, 23}})
            ASSERT_EQ(host::db::EXECSQL(fmt::format("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, "
                                                    "TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat, TRV_NettoP, TRV_VatP) "
                                                    "VALUES ({}, 1, {}, {}, {}, 2, 100, {})",
                                                    d.typ, d.gid, lp, stawka, stawka)),
                      0);
    }
    const WynikZapisuRejestru w = ZapiszPlikRejestru(1, 0, "*", 2026, 0, 0, "<-Z->");
    ASSERT_EQ(w.blad, "");
    ASSERT_EQ(w.zapisane, 5);
    std::ifstream in(w.plik, std::ios::binary);
    std::string kolejnosc;
    for (std::string linia; std::getline(in, linia);) {
        const WynikOdczytu o = OdczytajWiersz(linia);
        ASSERT_TRUE(o.ok()) << o.blad;
        const RekordBRV& r = o.rekord;
        kolejnosc += r.SDOKUMENT + ":" + grupaBRV(r, 1).stawka.toString(0) + "," + grupaBRV(r, 2).stawka.toString(0) + " ";
    }
    EXPECT_EQ(kolejnosc, "D50:23,8 D30:23,8 D35:23,8 D40:23,8 D20:23,8 ");
}

// The warnings come in the order of the documents they name, whichever of them were written: a
// character the file's code page lacks (the first and the last document) before the document left
// out between them.
TEST_F(ZapisRejestruTest, WarningsFollowTheDocumentsOrder) {
    struct Dok {
        int gid, typ, strona, expo;
        const char* obcy;
    };
    for (const Dok& d : {Dok{1, 1521, 1, 1, "FV ř 1"}, Dok{2, 2036, 2, 10, ""}, Dok{3, 2033, 2, 1, "3/ř"}}) {
        ASSERT_EQ(host::db::EXECSQL(fmt::format(
                      "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_TrNTyp, TRN_TrNNumer, "
                      "TRN_TrNRok, TRN_TrNMiesiac, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien, "
                      "TRN_VatNumer, TRN_Data2, TRN_Data3, TRN_DokumentObcy, TRN_ExpoNorm, TRN_Forma) VALUES ({1}, 1, {0}, 0, "
                      "1, {0}, 2026, 3, {2}, 'R', 2026, 3, 10, {0}, 0, 0, '{4}', {3}, 20)",
                      d.gid, d.typ, d.strona, d.expo, d.obcy)),
                  0);
        ASSERT_EQ(host::db::EXECSQL(fmt::format("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, "
                                                "TRV_StawkaPod, TRV_FlagaVat, TRV_NettoP, TRV_VatP) VALUES ({}, 1, {}, 1, 23, "
                                                "2, 100, 23)",
                                                d.typ, d.gid)),
                  0);
    }
    host::svc::clearShownMessages();
    const WynikZapisuRejestru w = ZapiszPlikRejestru(1, 0, "*", 2026, 3, 0, "");
    ASSERT_EQ(w.blad, "");
    EXPECT_EQ(w.zapisane, 2);
    EXPECT_EQ(w.pominiete, 1);
    std::vector<std::string> uwagi;
    for (const auto& m : host::svc::shownMessages())
        if (m.number == 2862) uwagi.push_back(m.text);
    ASSERT_EQ(uwagi.size(), 2u);
    EXPECT_NE(uwagi[0].find("(2)"), std::string::npos) << uwagi[0];
    EXPECT_NE(uwagi[0].find("Mazovia"), std::string::npos) << uwagi[0];
    EXPECT_NE(uwagi[1].find("pominięty w pliku rejestru"), std::string::npos) << uwagi[1];
}

// Every register kind a line may hold is written as a value of field 10 that the import reads back
// as the same kind, on every side; the other program's values read as they always were.
TEST(KodyRodzajuBRV, EachKindReadsBackOnEverySide) {
    const auto wczytany = [](StronaBRV s, Byte kod) {
        const Long r = RodzajZakupuBRV(s, kod);
        return r < 0 ? RodzajDomyslnyBRV : r;
    };
    for (StronaBRV s : {StronaBRV::Zakup, StronaBRV::SprzedazWewnetrzna, StronaBRV::Sprzedaz})
        for (Long rodzaj = 1; rodzaj <= 8; ++rodzaj)
            EXPECT_EQ(wczytany(s, LZakupRodzaju(s, rodzaj)), rodzaj) << "side " << int(s) << " kind " << rodzaj;
    // As the other program's files give them.
    EXPECT_EQ(RodzajZakupuBRV(StronaBRV::Zakup, 5), 3);
    EXPECT_EQ(RodzajZakupuBRV(StronaBRV::Zakup, 6), 4);
    EXPECT_EQ(RodzajZakupuBRV(StronaBRV::Zakup, 9), -1);
    EXPECT_EQ(RodzajZakupuBRV(StronaBRV::SprzedazWewnetrzna, 4), 5);
    EXPECT_EQ(RodzajZakupuBRV(StronaBRV::SprzedazWewnetrzna, 5), 6);
    EXPECT_EQ(RodzajZakupuBRV(StronaBRV::SprzedazWewnetrzna, 9), 9);
    EXPECT_EQ(RodzajZakupuBRV(StronaBRV::Sprzedaz, 4), 5);
    EXPECT_EQ(RodzajZakupuBRV(StronaBRV::Sprzedaz, 1), -1);
}

}  // namespace

}  // namespace vatregister
