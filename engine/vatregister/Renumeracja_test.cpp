#include "engine/vatregister/Renumeracja.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/system_log.h"
#include "host/test/harness.h"

namespace vatregister {

namespace {

class RenumeracjaTest : public host::test::DbTest {
protected:
    // A trade header of a register month; numbers are given, the rest is neutral.
    void trn(Long gid, Byte vatTyp, const std::string& rej, Long dzien, Long numer, Long trnNumer,
             Short rok = 2020, Byte mies = 12) {
        host::db::execParams(
            "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_SpiTyp, TRN_TrNTyp,"
            " TRN_TrNNumer, TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok,"
            " TRN_VatMiesiac, TRN_VatDzien, TRN_VatNumer) VALUES (?1, 1, ?2, 0, ?1, 1, ?3, ?4, ?5, 'A', ?6, ?7, ?4,"
            " ?5, ?8, ?9)",
            {std::int64_t(vatTyp == 2 ? 2033 : 1521), std::int64_t(gid), std::int64_t(trnNumer), std::int64_t(rok),
             std::int64_t(mies), std::int64_t(vatTyp), rej, std::int64_t(dzien), std::int64_t(numer)});
    }
    void sad(Long gid, Byte vatTyp, const std::string& rej, Long dzien, Long numer) {
        host::db::execParams(
            "INSERT INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDFirma, SAN_GIDNumer, SAN_GIDLp, SAN_SaNTyp, SAN_SaNNumer,"
            " SAN_SaNRok, SAN_SaNMiesiac, SAN_SaNSeria, SAN_VatTyp, SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac,"
            " SAN_VatDzien, SAN_VatNumer) VALUES (3376, 1, ?1, 0, 1, ?1, 2020, 12, '', ?2, ?3, 2020, 12, ?4, ?5)",
            {std::int64_t(gid), std::int64_t(vatTyp), rej, std::int64_t(dzien), std::int64_t(numer)});
    }
    Long numerTrn(Long gid) {
        return Long(host::valueInt(host::db::scalar("SELECT TRN_VatNumer FROM HYK.TraNag WHERE TRN_GIDNumer = ?1",
                                                        {std::int64_t(gid)})));
    }
    Long numerSad(Long gid) {
        return Long(host::valueInt(host::db::scalar("SELECT SAN_VatNumer FROM HYK.SadNag WHERE SAN_GIDNumer = ?1",
                                                        {std::int64_t(gid)})));
    }
    std::vector<std::string> komunikaty8048() {
        std::vector<std::string> out;
        for (auto& m : host::svc::shownMessages())
            if (m.number == 8048) out.push_back(m.texts[0]);
        return out;
    }
};

TEST_F(RenumeracjaTest, StatementTextPassesTheSymbolAsOneLiteral) {
    EXPECT_EQ(ZapytanieRenumeracji(2, "SPR  ", 2020, 12), "exec hyk.RenumerujVat 2,'SPR  ',2020,12");
    EXPECT_EQ(ZapytanieRenumeracji(1, "A'B", 2021, 1), "exec hyk.RenumerujVat 1,'A''B',2021,1");
}

// Order: VAT day, then the old number, then the GID number; both header tables; only the side,
// register (without trailing blanks), year and month asked; the result names changed documents
// in their new order, each reported with 8048 inside the log level.
TEST_F(RenumeracjaTest, NumbersBothTablesInDateOrderAndReportsChanges) {
    trn(10, 2, "SPR", 80400, 1, 101);   // day 2 -> 2
    trn(11, 2, "SPR", 80399, 5, 102);   // day 1 -> 1
    trn(12, 2, "SPR", 80400, 1, 103);   // day 2, same old number, later GID -> 3
    sad(20, 2, "SPR", 80401, 4);        // day 3 -> 4 (already 4: unchanged)
    trn(13, 2, "SPR", 80402, 9, 104);   // -> 5
    trn(14, 1, "SPR", 80390, 7, 105);   // purchase side: untouched
    trn(15, 2, "INNY", 80390, 7, 106);  // other register: untouched
    trn(16, 2, "SPR", 80390, 7, 107, 2020, 11);  // other month: untouched

    RenumeracjaRejestrowVAT(2, "SPR  ", 2020, 12);

    EXPECT_EQ(numerTrn(11), 1);
    EXPECT_EQ(numerTrn(10), 2);
    EXPECT_EQ(numerTrn(12), 3);
    EXPECT_EQ(numerSad(20), 4);
    EXPECT_EQ(numerTrn(13), 5);
    EXPECT_EQ(numerTrn(14), 7);
    EXPECT_EQ(numerTrn(15), 7);
    EXPECT_EQ(numerTrn(16), 7);

    auto m = komunikaty8048();
    ASSERT_EQ(m.size(), 4u);  // 11, 10, 12, 13 changed; the customs document kept its number
    EXPECT_NE(m[0].find("102"), std::string::npos) << m[0];
    EXPECT_NE(m[1].find("101"), std::string::npos) << m[1];
    EXPECT_NE(m[2].find("103"), std::string::npos) << m[2];
    EXPECT_NE(m[3].find("104"), std::string::npos) << m[3];

    const auto& logs = host::svc::reviewedLogs();
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().title, "Renumeracja rejestru VAT [SPR]");
    EXPECT_NE(logs.back().rendered.find("Trwa renumeracja ... "), std::string::npos);
    auto lines = host::svc::linesOfKind(logs.back().root, host::LogInformacja);
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(RenumeracjaTest, ApostropheSymbolStaysOneLiteral) {
    trn(10, 1, "A'B", 80400, 3, 1);
    trn(11, 1, "A", 80400, 3, 2);
    RenumeracjaRejestrowVAT(1, "A'B", 2020, 12);
    EXPECT_EQ(numerTrn(10), 1);
    EXPECT_EQ(numerTrn(11), 3);
}

TEST_F(RenumeracjaTest, WithoutTheRightNothingRuns) {
    trn(10, 2, "SPR", 80400, 3, 1);
    host::svc::denyRight(vatregister::ProceduraRenumeracji);
    RenumeracjaRejestrowVAT(2, "SPR", 2020, 12);
    host::svc::resetRights();
    EXPECT_EQ(numerTrn(10), 3);
    EXPECT_TRUE(host::svc::reviewedLogs().empty());
}

TEST_F(RenumeracjaTest, EmptyMonthOpensAndClosesTheLogWithoutMessages) {
    RenumeracjaRejestrowVAT(2, "SPR", 2020, 12);
    EXPECT_TRUE(komunikaty8048().empty());
    ASSERT_FALSE(host::svc::reviewedLogs().empty());
}

// A failure inside the procedure (the table cannot be written) rolls back every number and is
// logged as an error.
TEST_F(RenumeracjaTest, FailureRollsBackAndIsLogged) {
    trn(10, 2, "SPR", 80400, 2, 1);
    trn(11, 2, "SPR", 80401, 1, 2);
    host::db::execRaw(
        "CREATE TRIGGER HYK.t_stop BEFORE UPDATE OF TRN_VatNumer ON TraNag WHEN NEW.TRN_GIDNumer = 11"
        " BEGIN SELECT RAISE(ABORT, 'zablokowane'); END");
    RenumeracjaRejestrowVAT(2, "SPR", 2020, 12);
    EXPECT_EQ(numerTrn(10), 2);
    EXPECT_EQ(numerTrn(11), 1);
    EXPECT_TRUE(komunikaty8048().empty());
    ASSERT_FALSE(host::svc::reviewedLogs().empty());
    auto errors = host::svc::linesOfKind(host::svc::reviewedLogs().back().root, host::LogBlad);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("zablokowane"), std::string::npos) << errors[0];
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
}

}  // namespace

}  // namespace vatregister
