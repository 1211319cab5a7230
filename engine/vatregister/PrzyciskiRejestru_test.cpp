#include "engine/vatregister/PrzyciskiRejestru.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"

namespace {

using namespace vatregister;

class EksportRejestruTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        plik = std::filesystem::temp_directory_path() / ("rejestr_" + std::to_string(::getpid()) + ".xlsx");
        std::filesystem::remove(plik);
    }
    void TearDown() override {
        std::filesystem::remove(plik);
        SeededDbTest::TearDown();
    }
    // September 2026 of a side, the list loaded one row per page.
    void wrzesien(PrzegladRejestru& p, Long strona) {
        p.Filtr.Rejestr = strona == 2 ? WszystkieSprzedazy : WszystkieZakupu;
        p.Filtr.lZakupSprzedaz = strona;
        p.Filtr.FirmaNumer = 1;
        p.Filtr.VATRok = 2026;
        p.Filtr.VATMiesiac = 9;
        ASSERT_TRUE(p.Przygotuj());
        p.Silnik().UstawKonfiguracje(1, 1000, 100, 1);
        ASSERT_EQ(p.Silnik().NaPoczatek(), 0);
        ASSERT_EQ(p.Lista().records(), 1u);
    }
    std::vector<std::string> naglowki(const host::ExportExcelQueueClass& e) {
        std::vector<std::string> out;
        for (auto& [n, t] : e.wynik().columns) out.push_back(n);
        return out;
    }
    std::filesystem::path plik;
};

// The whole query is written, not the page the window holds; the columns follow the side and the
// tax-date column; amounts are the rows' own.
TEST_F(EksportRejestruTest, WholeQueryWithTheColumnsOfTheSide) {
    PrzegladRejestru p;
    wrzesien(p, 1);
    EksportRejestru e(p, false, true);
    e.Init();
    ASSERT_EQ(e.Export("Rejestr VAT", plik.string(), 2700), 0);
    EXPECT_TRUE(std::filesystem::exists(plik));
    EXPECT_FALSE(std::filesystem::exists(plik.string() + ".tmp"));
    EXPECT_EQ(e.wynik().rows, 3);
    EXPECT_EQ(naglowki(e), (std::vector<std::string>{"Numer", "Rejestr", "Data wyst/odpraw.", "Data wpływu",
                                                     "Data powstania prawa do odliczenia", "Numer faktury",
                                                     "Numer dokumentu", "Kontrahent Akronim", "Kontrahent Miasto",
                                                     "Netto", "Vat", "Brutto"}));
    ASSERT_EQ(e.wynik().lines.size(), 3u);
    EXPECT_EQ(e.wynik().lines[0].pola, (std::vector<std::string>{"1", "SAD", "16.09.2026", "17.09.2026", "17.09.2026",
                                                                 "SAD-1/09/2026", "26PL443010E0123456", "SHENZHEN",
                                                                 "Shenzhen", "32500.00", "7475.00", "39975.00"}));

    PrzegladRejestru s;
    wrzesien(s, 2);
    EksportRejestru e2(s, true, false);
    e2.Init();
    ASSERT_EQ(e2.Export("Rejestr VAT", plik.string(), 2700), 0);
    EXPECT_EQ(e2.wynik().rows, 4);
    EXPECT_EQ(naglowki(e2)[3], "Data sprzedaży");
    EXPECT_EQ(naglowki(e2)[4], "Numer faktury");  // no tax-date column
    EXPECT_EQ(e2.wynik().lines[0].pola[4], "FS-11/09/2026");
}

// A row that cannot be read ends the export with a message naming the rows written; the file
// that was there stays as it was and no partial sheet is left.
TEST_F(EksportRejestruTest, AFailingReadLeavesNoSheet) {
    PrzegladRejestru p;
    wrzesien(p, 1);
    { std::ofstream(plik) << "poprzedni"; }
    host::db::execRaw("DROP TABLE HYK.TraSVat");
    host::svc::clearShownMessages();
    EksportRejestru e(p, false, true);
    e.Init();
    EXPECT_EQ(e.Export("Rejestr VAT", plik.string(), 2700), 90);
    EXPECT_EQ(std::filesystem::file_size(plik), 9u);
    EXPECT_FALSE(std::filesystem::exists(plik.string() + ".tmp"));
    const auto* m = host::svc::lastShownMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->number, 1002);
    EXPECT_NE(m->text.find("po 0 wierszach"), std::string::npos) << m->text;
}

}  // namespace

namespace {

// The demo's step, played in the window: the month's first page of both sides with the totals of
// the whole filter, and the renumbering with its messages rolled back (the numbers stay as they
// were).
TEST_F(EksportRejestruTest, DemoStepPrintsBothSidesAndRollsTheRenumberingBack) {
    host::db::execRaw("UPDATE HYK.TraNag SET TRN_VatNumer = 7 WHERE TRN_GIDNumer = 21");
    std::string raport;
    ASSERT_EQ((host::bind<Short(Short, Short, std::string&)>("REJESTRVAT_DEMO")(2026, 9, raport)), 0) << raport;
    for (const char* t : {"> type ?VATMiesiac 9", "Rejestr VAT   [<-Z->]", "SAD-1/09/2026",
                          "totals (net | VAT | gross): 33020.00 | 7594.60 | 40614.60", "Rejestr VAT   [<-S->]",
                          "FS-13/09/2026", "renumbering of register ZAKUP 09/2026", "> press ?Renumeruj", "[8048]"})
        EXPECT_NE(raport.find(t), std::string::npos) << t << "\n" << raport;
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT TRN_VatNumer FROM HYK.TraNag WHERE TRN_GIDNumer = 21", {})), 7);
}

}  // namespace
