// A formula result that the amount column cannot hold: the save is refused naming the field, and
// nothing of the declaration is stored (nor paid).
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"

#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "host/db/connection.h"
#include "host/db/transaction.h"
#include "host/svc/messages.h"

using namespace host;
using namespace silnik::test;

TEST_F(SilnikTest, AResultBeyondTheAmountColumnIsRefusedNamingTheField) {
    struct Przypadek {
        const char* formula;
        bool zapisana;
        const char* kwota;
    } przypadki[] = {
        {"12345678901234567.89", false, "12345678901234567.89"},
        {"-10000000000000", false, "-10000000000000.00"},
        {"9999999999999.995", false, "10000000000000.00"},  // rounded to the cent it no longer fits
        {"9999999999999.99", true, "9999999999999.99"},
        {"-9999999999999.994", true, "-9999999999999.99"},
    };
    int n = 0;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.formula);
        Long id = dodajDefinicje(naglowek("ZAKRES" + std::to_string(++n)),
                                 {pole(1, 1, 10, TypLiczba, "dobra", "5"), pole(2, 2, 11, TypLiczba, "Podatek do zapłaty", c.formula)});
        Long pon = dodajDeklaracje(id, 2024, 3);
        Queue<QTDEFINICJADEKLARACJI> q;
        SilnikDeklaracjiClass s;
        ASSERT_EQ(s.Init(id, pon, 0, q), 1);
        s.Oblicz(TrybOdswiez);
        svc::clearShownMessages();
        EXPECT_EQ(s.Zapis(), c.zapisana ? 1 : 0);
        EXPECT_EQ(db::OTRANS().depth(), 0);
        const std::string gdzie = " WHERE POE_GIDNumer=" + std::to_string(pon);
        if (c.zapisana) {
            EXPECT_TRUE(svc::shownMessages().empty());
            EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem" + gdzie + " AND POE_GIDLp=2 AND printf('%.2f', POE_KwotaL)='" +
                          c.kwota + "'"),
                      1);
        } else {
            EXPECT_TRUE(pokazano(2861, std::string("Błąd zapisu pozycji 11 (Podatek do zapłaty). Wartość ") + c.kwota +
                                           " nie mieści się w polu kwoty (DECIMAL(15,2))"))
                << (svc::shownMessages().empty() ? "" : svc::shownMessages().back().text);
            EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem" + gdzie), 0);
        }
    }
}
