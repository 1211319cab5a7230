// The carried amount (item 29) under the monthly-only rule and under the rule that chooses the
// carried item by the predecessor's tax and corrections, on test records of generation G9.
#include "forms/vat7/engine/older_records_fixture.h"

#include <map>

namespace {

using host::db::buf;
using vat7::Step;

struct PrzypadekPoprzedniej {
    const char* opis;
    Short miesiac;                    // of the new declaration (2009)
    Short typ, typPodatku, rokP, miesiacP;
    Byte status;
    std::map<Short, int> pozycje;
    int pole29;
    bool zablokowane;
};

class Vat7CarriedAmount : public vat7::test::OlderRecordTest {
protected:
    static void wyczysc() {
        host::db::execRaw("DELETE FROM HYK.PodNag");
        host::db::execRaw("DELETE FROM HYK.PodElem");
    }
    // A stored declaration header with the items given (item -> amount).
    static Long poprzednia(Short typ, Short typPodatku, Short r, Short m, Byte status, const std::map<Short, int>& pozycje) {
        const Long id = Long(host::valueInt(host::db::scalar("SELECT ifnull(max(PON_GIDNumer), 0) + 1 FROM HYK.PodNag")));
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Status, PON_Numer, PON_Wersja) VALUES (?, 1, ?, ?, ?, ?, ?, 1, 10)",
                             {std::int64_t{typ}, std::int64_t{id}, std::int64_t{typPodatku}, std::int64_t{r},
                              std::int64_t{m}, std::int64_t{status}});
        for (auto [item, kwota] : pozycje)
            host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_KwotaL, "
                                 "POE_KwotaM) VALUES (?, 1, ?, ?, ?, 1)",
                                 {std::int64_t{typ}, std::int64_t{id}, std::int64_t{item}, Decimal(kwota)});
        return id;
    }
    // The carried amount of a new declaration of the period, and whether its entry is closed.
    std::pair<Decimal, bool> przeniesiona(const vat7::FormVersion& v, Short r, Short m) {
        forma(v, r, m);
        f->Liczba[29] = Decimal(9);
        EXPECT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
        EXPECT_EQ(buf<PodNag>().Rok, r);  // the header buffer is the form's again
        EXPECT_EQ(buf<PodNag>().Miesiac, m);
        return {f->Liczba[29], f->Pole29Zablokowane};
    }
    // Each case alone in the tables: its predecessor, then the carried amount of 2009.
    void sprawdz(const vat7::FormVersion& v, std::span<const PrzypadekPoprzedniej> przypadki) {
        for (const auto& c : przypadki) {
            SCOPED_TRACE(c.opis);
            wyczysc();
            poprzednia(c.typ, c.typPodatku, c.rokP, c.miesiacP, c.status, c.pozycje);
            EXPECT_EQ(przeniesiona(v, 2009, c.miesiac), std::make_pair(Decimal(c.pole29), c.zablokowane));
        }
    }
};

// The monthly-only rule: a VAT-7 of exactly the previous month, also at a quarter's first month
// (no quarterly form counts); a cancelled one is never taken, a missing item 99 reads 0.
TEST_F(Vat7CarriedAmount, MonthlyOnlyTakesItem99OfThePreviousMonth) {
    const PrzypadekPoprzedniej przypadki[] = {
        {"styczeń: VAT-7 grudnia", 1, 2768, 1, 2008, 12, 1, {{99, 1500}}, 1500, true},
        {"styczeń: VAT-7K IV kw. nie liczy się", 1, 7696, 15, 2008, 4, 1, {{99, 1500}}, 0, false},
        {"kwiecień: VAT-7 marca", 4, 2768, 1, 2009, 3, 0, {{99, 700}}, 700, true},
        {"marzec: dwa miesiące wstecz", 3, 2768, 1, 2009, 1, 1, {{99, 1500}}, 0, false},
        {"marzec: luty anulowany", 3, 2768, 1, 2009, 2, 3, {{99, 1500}}, 0, false},
        {"marzec: luty bez pozycji 99", 3, 2768, 1, 2009, 2, 2, {{29, 400}}, 0, true},
    };
    sprawdz(vat7::test::rekordNaG9(), przypadki);
    // A cancelled declaration of the previous month does not hide one that is not cancelled.
    wyczysc();
    poprzednia(2768, 1, 2009, 2, 1, {{99, 800}});
    poprzednia(2768, 1, 2009, 2, 3, {{99, 1500}});
    EXPECT_EQ(przeniesiona(vat7::test::rekordNaG9(), 2009, 3), std::make_pair(Decimal(800), true));
}

// The rule choosing the carried item: the predecessor's tax (70) not 0 -> its 99; else its
// corrections (132 + 133) below 0 -> its 99; else its own carried amount 29.
TEST_F(Vat7CarriedAmount, ChosenItemByTaxAndCorrectionsOfThePreviousMonth) {
    const PrzypadekPoprzedniej przypadki[] = {
        {"podatek 70", 6, 2768, 1, 2009, 5, 1, {{70, 500}, {99, 1500}, {29, 700}}, 1500, true},
        {"70 = 0, korekty -300", 6, 2768, 1, 2009, 5, 1, {{70, 0}, {132, -100}, {133, -200}, {99, 1500}, {29, 700}}, 1500, true},
        {"70 = 0, korekty 0", 6, 2768, 1, 2009, 5, 1, {{70, 0}, {132, 300}, {133, -300}, {99, 1500}, {29, 700}}, 700, true},
        {"brak 70, 132, 133", 6, 2768, 1, 2009, 5, 1, {{99, 1500}, {29, 700}}, 700, true},
        {"korekty dodatnie", 6, 2768, 1, 2009, 5, 1, {{132, 50}, {99, 1500}, {29, 700}}, 700, true},
        {"dwa miesiące wstecz", 6, 2768, 1, 2009, 4, 1, {{70, 500}, {99, 1500}}, 0, false},
        {"anulowana", 6, 2768, 1, 2009, 5, 3, {{70, 500}, {99, 1500}}, 0, false},
    };
    sprawdz(vat7::test::rekordNaG9Z140(), przypadki);
}

}  // namespace
