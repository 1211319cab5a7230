// Truncation in every period against whole units from December 2005, and the previous year's
// ratio as the service rounds it, on test records of generation G9.
#include "forms/vat7/engine/older_records_fixture.h"

#include "host/rt/exports.h"

namespace {

using host::db::buf;
using vat7::RoundingPolicy;
using vat7::Step;
using vat7::test::LiniaRejestru;

class Vat7Truncation : public vat7::test::OlderRecordTest {
protected:
    std::vector<LiniaRejestru> linie;
    std::unique_ptr<host::ExportOverride<ObliczVat7Sig>> oblicz;
    std::unique_ptr<host::ExportOverride<StrukturaSprzedazySig>> struktura;
    std::vector<Byte> bezZaokraglenia;  // the no-rounding byte of every structure call

    void SetUp() override {
        OlderRecordTest::SetUp();
        oblicz = vat7::test::obliczZLinii(linie);
        struktura = std::make_unique<host::ExportOverride<StrukturaSprzedazySig>>(
            "STRUKTURASPRZEDAZY", [this](Short, Byte b) {
                bezZaokraglenia.push_back(b);
                return 100.0;
            });
    }
    void TearDown() override {
        oblicz.reset();
        struktura.reset();
        OlderRecordTest::TearDown();
    }
};

// Boxes 28/29 (items 65/66) from the 22 % key, item 142 from kind 140 (a row the rounding leaves
// alone) and the output tax before rounding (211), by rounding policy and period.
TEST_F(Vat7Truncation, TruncationCutsInEveryPeriodWholeUnitsRoundFromDecember2005) {
    struct Przypadek {
        RoundingPolicy zaokraglanie;
        Short rok, miesiac;
        const char *netto, *vat;
        int pole65, pole66;
        Long trybCalych;
    };
    const Przypadek przypadki[] = {
        {RoundingPolicy::T, 2009, 3, "1000.99", "230.23", 1000, 230, 0},
        {RoundingPolicy::W, 2009, 3, "1000.99", "230.23", 1001, 230, 1},
        // INT keeps the sign: -10.50 is cut to -10, rounded to -11.
        {RoundingPolicy::T, 2005, 12, "12.50", "-10.50", 12, -10, 0},
        {RoundingPolicy::W, 2005, 12, "12.50", "-10.50", 13, -11, 1},
        {RoundingPolicy::W, 2005, 11, "12.99", "-10.50", 12, -10, 0},
    };
    for (const auto& c : przypadki) {
        const std::string opis = std::string(c.zaokraglanie == RoundingPolicy::T ? "T " : "W ") + std::to_string(c.rok) +
                                 "/" + std::to_string(c.miesiac);
        forma(vat7::test::rekordNaG9Z140(c.zaokraglanie), c.rok, c.miesiac);
        linie = {{0, 1, 22, c.netto, c.vat}, {140, 0, 0, "0", "123.45"}};
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn) << opis;
        EXPECT_EQ(f->ZaokraglanieDoPelnych, c.trybCalych) << opis;
        EXPECT_EQ(L(65), Decimal(c.pole65)) << opis;
        EXPECT_EQ(L(66), Decimal(c.pole66)) << opis;
        EXPECT_EQ(L(211), Decimal::of(c.vat)) << opis;
        EXPECT_EQ(L(142), Decimal::of("123.45")) << opis;
    }
    // The rounding of typed boxes and of the recalculation's shares cuts as well.
    forma(vat7::test::rekordNaG9Z140(RoundingPolicy::T), 2009, 3);
    ASSERT_EQ(f->UstawZaokraglanie(), Step::GoOn);
    EXPECT_EQ(f->R(Decimal::of("-10.50")), Decimal(-10));
    EXPECT_EQ(f->R(Decimal::of("99.99")), Decimal(99));
    f->dodatkowa(202) = Decimal::of("1000.99");
    buf<PodNag>().Szacunkowy = 1;
    buf<PodNag>().StrukturaSprzedazy = Decimal(100);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(48), Decimal(1000));
}

// The previous year's ratio is rounded up by the service, never by the form: a computation asks
// for the structure with the no-rounding byte 0 (the limits are in the ratio table of the
// recalculation tests).
TEST_F(Vat7Truncation, PreviousYearRatioRoundedByTheService) {
    forma(vat7::test::rekordNaG9(), 2009, 3);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(bezZaokraglenia, std::vector<Byte>{0});
    EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal(100));
}

}  // namespace
