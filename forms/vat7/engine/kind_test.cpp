// The period kinds: texts, last days and the previous declaration of a month and of a quarter.
#include <gtest/gtest.h>

#include "forms/vat7/engine/kind.h"
#include "forms/vat7/versions/registry.h"
#include "host/rt/date.h"

namespace {

using vat7::PeriodKind;
using host::dayNumber;

TEST(Vat7Kind, PeriodTexts) {
    struct Przypadek {
        Short kwartal;
        const char* tekst;
    };
    for (auto c : {Przypadek{1, "I"}, Przypadek{2, "II"}, Przypadek{3, "III"}, Przypadek{4, "IV"}, Przypadek{0, "IV"},
                   Przypadek{5, "IV"}, Przypadek{-1, "IV"}})
        EXPECT_EQ(vat7::quarterText(c.kwartal), c.tekst) << c.kwartal;
    EXPECT_EQ(vat7::periodText(PeriodKind::Quarterly, 2020, 3), "2020.III");
    EXPECT_EQ(vat7::periodText(PeriodKind::Monthly, 2020, 3), "2020.03");
    EXPECT_EQ(vat7::recentPeriodText(PeriodKind::Quarterly, 2020, 2), "II/2020");
    EXPECT_EQ(vat7::recentPeriodText(PeriodKind::Monthly, 2020, 5), "05/2020");
    EXPECT_EQ(vat7::recentObjectText(vat7k::v14, 877, 2020, 2), "7696:877:0:VAT-7K (14) II/2020:R_Deklaracje.ico");
    EXPECT_EQ(vat7::recentObjectText(vat7k::v14, 877, 2020, 9), "7696:877:0:VAT-7K (14) IV/2020:R_Deklaracje.ico");
    EXPECT_EQ(vat7::recentObjectText(vat7::v20, 12, 2020, 5), "2768:12:0:VAT-7 (20) 05/2020:R_Deklaracje.ico");
}

// The last day of the period (the default VAT-ZD correction date); the due dates of the payment
// lines are the window's payments tests'.
TEST(Vat7Kind, LastDayOfPeriod) {
    struct Przypadek {
        PeriodKind k;
        Short rok, okres;
        Long ostatni;
    };
    const Przypadek przypadki[] = {
        {PeriodKind::Quarterly, 2021, 1, dayNumber(2021, 3, 31)}, {PeriodKind::Quarterly, 2021, 3, dayNumber(2021, 9, 30)},
        {PeriodKind::Quarterly, 2020, 4, dayNumber(2020, 12, 31)}, {PeriodKind::Monthly, 2020, 12, dayNumber(2020, 12, 31)},
        {PeriodKind::Monthly, 2024, 2, dayNumber(2024, 2, 29)},
    };
    for (auto& c : przypadki) EXPECT_EQ(vat7::lastDayOfPeriod(c.k, c.rok, c.okres), c.ostatni) << c.rok << "/" << c.okres;
    EXPECT_EQ(vat7::quarterlyFlag(PeriodKind::Quarterly), 1);
    EXPECT_EQ(vat7::quarterlyFlag(PeriodKind::Monthly), 0);
}

TEST(Vat7Kind, QuarterlyPredecessor) {
    EXPECT_EQ(vat7::predecessorFilter(vat7::PredecessorRule::Quarterly, 2021, 1, 55),
              " (((PON_TypPodatku=16 OR PON_TypPodatku=15)  AND 4*PON_Rok+PON_Miesiac=8084)  OR (PON_TypPodatku=1 AND "
              "12*PON_Rok+PON_Miesiac=24252))  AND PON_GIDNumer<>55 AND PON_Status<>3");
    EXPECT_NE(vat7::predecessorFilter(vat7::PredecessorRule::Quarterly, 2021, 3, 0).find("4*PON_Rok+PON_Miesiac=8086)"),
              std::string::npos);
    EXPECT_NE(vat7::predecessorFilter(vat7::PredecessorRule::Quarterly, 2021, 3, 0).find("12*PON_Rok+PON_Miesiac=24258)"),
              std::string::npos);
    struct Przypadek {
        const char* opis;
        Short typPodatku, rok, miesiac;
        Byte status;
        bool przyjety;
    };
    // Candidates for the first quarter of 2021.
    for (auto c : {Przypadek{"VAT-7K IV/2020", 15, 2020, 4, 1, true}, Przypadek{"VAT-7D IV/2020", 16, 2020, 4, 2, true},
                   Przypadek{"VAT-7 12/2020", 1, 2020, 12, 0, true}, Przypadek{"VAT-7 11/2020", 1, 2020, 11, 1, false},
                   Przypadek{"VAT-7K III/2020", 15, 2020, 3, 1, false},
                   Przypadek{"VAT-7 4/2021 (quarter number as a month)", 1, 2020, 4, 1, false},
                   Przypadek{"VAT-7K IV/2020 anulowana", 15, 2020, 4, 3, false}}) {
        PodNag r;
        r.TypPodatku = c.typPodatku;
        r.Rok = c.rok;
        r.Miesiac = c.miesiac;
        r.Status = c.status;
        EXPECT_EQ(vat7::acceptsPredecessor(vat7::PredecessorRule::Quarterly, 2021, 1, r), c.przyjety) << c.opis;
    }
}

}  // namespace
