#include "engine/vatregister/StanPoczatkowy.h"
#include "engine/vatregister/ZapytanieRejestru.h"

#include <gtest/gtest.h>

#include "host/rt/date.h"

namespace vatregister {

namespace {

using host::dayNumber;

TEST(StanPoczatkowyTest, KindTable) {
    const Long dzis = dayNumber(2024, 5, 17);
    // Request 103 of a VAT form: purchases up to the form's date.
    StanPoczatkowy s = UstawStanPoczatkowy(2, 80266, 2020, 0, dzis);
    EXPECT_EQ(s.Rejestr, "<-Z->");
    EXPECT_EQ(s.Zakladka, Tab_WgNumeru);
    EXPECT_EQ(s.MiesiacCzyKwartal, 2);
    EXPECT_EQ(s.VATOkresOd, dayNumber(2018, 1, 1));
    EXPECT_EQ(s.VATOkresDo, 80266);
    EXPECT_EQ(s.Platnosc, 1);
    EXPECT_EQ(s.lZakupSprzedaz, 1);
    EXPECT_EQ(s.OdliczenieVAT, 5);
    EXPECT_EQ(s.DataRozliczenia, 80266);
    // Kind 1 with date 0: no upper bound, settled as of today.
    s = UstawStanPoczatkowy(1, 0, 2020, 0, dzis);
    EXPECT_EQ(s.Rejestr, "<-S->");
    EXPECT_EQ(s.lZakupSprzedaz, 2);
    EXPECT_EQ(s.VATOkresDo, 0);
    EXPECT_EQ(s.DataRozliczenia, dzis);
    EXPECT_EQ(s.OdliczenieVAT, 1);
    // Bad-debt views.
    s = UstawStanPoczatkowy(11, 0, 2020, 12, dzis);
    EXPECT_EQ(s.VATOkresDo, dayNumber(2020, 12, 31));
    EXPECT_EQ(s.TypyDokumentow, 1);
    EXPECT_EQ(s.Skorygowane, 3);
    EXPECT_EQ(s.PrzeterminowaneRadio, 1);
    s = UstawStanPoczatkowy(13, 0, 2024, 2, dzis);
    EXPECT_EQ(s.Zakladka, Tab_VAT7);
    EXPECT_EQ(s.Rejestr, "<-Z->");
    EXPECT_EQ(s.VATOkresOd, dayNumber(2024, 2, 1));
    EXPECT_EQ(s.VATOkresDo, dayNumber(2024, 2, 29));
    EXPECT_EQ(s.DeklVat7, 2);
    EXPECT_EQ(s.OdliczenieVAT, 5);
    EXPECT_EQ(s.TypyDokumentow, 2);
    EXPECT_EQ(s.Platnosc, 0);
    EXPECT_EQ(s.VATKwartal, 1);
    s = UstawStanPoczatkowy(23, 0, 2024, 2, dzis);
    EXPECT_EQ(s.Rejestr, "<-S->");
    EXPECT_EQ(s.lZakupSprzedaz, 2);
    EXPECT_EQ(s.TypyDokumentow, 8);
    s = UstawStanPoczatkowy(22, 0, 2021, 6, dzis);
    EXPECT_EQ(s.Skorygowane, 2);
    EXPECT_EQ(s.lZakupSprzedaz, 2);
    // Unknown kinds are the general view.
    for (Byte k : {Byte(5), Byte(99), Byte(255)}) {
        s = UstawStanPoczatkowy(k, 0, 2020, 1, dzis);
        EXPECT_EQ(s.Rodzaj, 0);
        EXPECT_EQ(s.Zakladka, -1);
        EXPECT_EQ(s.VATOkresOd, dayNumber(2024, 1, 1));
        EXPECT_EQ(s.VATOkresDo, dayNumber(2024, 12, 31));
        // The month shown is the one being filed (the month before today), not the range's last.
        EXPECT_EQ(s.VATRok, 2024);
        EXPECT_EQ(s.VATMiesiac, 4);
        EXPECT_EQ(s.VATKwartal, 2);
        EXPECT_EQ(s.DeklVat7, 1);
        EXPECT_EQ(s.PlatnikVAT, 0);
    }
    // In January the period being filed is December: its year's range and month.
    s = UstawStanPoczatkowy(0, 0, 0, 0, dayNumber(2027, 1, 3));
    EXPECT_EQ(s.VATOkresOd, dayNumber(2026, 1, 1));
    EXPECT_EQ(s.VATOkresDo, dayNumber(2026, 12, 31));
    EXPECT_EQ(s.VATRok, 2026);
    EXPECT_EQ(s.VATMiesiac, 12);
    EXPECT_EQ(s.VATKwartal, 4);
}

}  // namespace

}  // namespace vatregister
