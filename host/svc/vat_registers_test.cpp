#include "host/svc/vat_registers.h"

#include <gtest/gtest.h>

#include "host/db/sql.h"
#include "host/test/harness.h"

namespace {
class VatRegisters : public host::test::SeededDbTest {};

TEST_F(VatRegisters, OpeningTheCompanyListsTheRegistersInUsePurchasesFirst) {
    ASSERT_TRUE(host::WczytajRejestryVat());
    const std::vector<host::RejestrVat> oczekiwane = {
        {"ZAKUP", "", host::RejestrZakupu, 0}, {"SPRZ", "", host::RejestrSprzedazy, 0},
        {"WEWN", "", host::RejestrSprzedazy, 0}};
    EXPECT_EQ(host::RejestryVat_Queue(), oczekiwane);
}

TEST_F(VatRegisters, AnUnreadableRegisterLeavesTheQueueAsItWas) {
    host::UstawRejestryVat({{"KOR", "Korekty", host::RejestrSprzedazy, 0}});
    ASSERT_EQ(host::db::runSql("ALTER TABLE HYK.TraNag RENAME COLUMN TrN_VatRejestr TO TrN_Stary"), 0);
    EXPECT_FALSE(host::WczytajRejestryVat());
    ASSERT_EQ(host::RejestryVat_Queue().size(), 1u);
    EXPECT_EQ(host::RejestryVat_Queue()[0].Symbol, "KOR");
    host::UstawRejestryVat({});
}

}  // namespace
