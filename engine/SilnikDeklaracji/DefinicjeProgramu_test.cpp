#include "engine/SilnikDeklaracji/DefinicjeProgramu.h"

#include <gtest/gtest.h>

#include <set>

#include "host/db/connection.h"
#include "host/test/harness.h"

using namespace host;

class DefinicjeProgramuTest : public test::SeededDbTest {};

namespace {

std::string zapisany(Long id) {
    return valueText(db::scalar("SELECT DPP_Skrot FROM HYK.DefPodProgramu WHERE DPP_DPNID = ?", {std::int64_t{id}}));
}

// The database opened again, as the next run of the program opens it.
void otworzPonownie() {
    db::useDatabase(db::databasePath());
    db::connection();
}

}  // namespace

// Each shipped text is one the program knows it shipped: a database made before the program
// recorded what it wrote takes the next text only when its rows are one of these. A changed
// shipped text needs its line in DefinicjeWydane.h, which the failure gives.
TEST_F(DefinicjeProgramuTest, EveryShippedTextIsAmongTheShippedOnes) {
    std::set<Long> ids;
    for (const auto& d : DefinicjeProgramu()) {
        ids.insert(d.id);
        EXPECT_TRUE(WydanaTrescDefinicji(d.id, d.skrot))
            << d.symbol << " (" << d.wersja << ") has a text no build shipped before; add to DefinicjeWydane.h: {"
            << d.id << ", \"" << d.skrot << "\", \"COMMIT\"},";
    }
    EXPECT_EQ(ids, (std::set<Long>{1, 2, 606, 607, 608, 609, 610, 611, 612, 613}));
}

// A new database records the current text of each definition it got; one whose rows are still
// the older text the program recorded takes the current text when it opens, and the record follows.
TEST_F(DefinicjeProgramuTest, OpeningBringsTheRecordedOlderTextToTheCurrentOne) {
    for (const auto& d : DefinicjeProgramu()) EXPECT_EQ(zapisany(d.id), d.skrot) << d.symbol;
    // An older text: one expression of JPK_V7K (1) as another build wrote it, and recorded.
    db::execParams("UPDATE HYK.DefPodElem SET DPE_Wyrazenie = 'PoleZmiennej(1013,''P_68'','''')' WHERE DPE_DPNID = 607 AND DPE_ID = 568");
    const std::string starszy = SkrotDefinicji(db::connection(), 607);
    db::execParams("UPDATE HYK.DefPodProgramu SET DPP_Skrot = ? WHERE DPP_DPNID = 607", {starszy});
    // The stamp of the build that wrote it (its set of texts is another one).
    db::execRaw("UPDATE HYK.DefPodProgramu SET DPP_Skrot = 'the build before' WHERE DPP_DPNID = 0");
    otworzPonownie();
    for (const auto& d : DefinicjeProgramu()) {
        EXPECT_EQ(zapisany(d.id), d.skrot) << d.symbol;
        EXPECT_EQ(SkrotDefinicji(db::connection(), d.id), d.skrot) << d.symbol;
    }
}
