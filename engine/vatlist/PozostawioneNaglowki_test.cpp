// Headers a killed VAT-UE, VAT-UEK or VAT-ZD window left behind go when the declaration list opens
// next; the list never takes one a window is working on, a saved one, one holding anything or
// another user's for such a leftover.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/vatlist/PozostawioneNaglowki.h"
#include "engine/vatlist/VatLista.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/record_lock.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/gid.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window_manager.h"

namespace vatlist {

namespace {

class PozostawioneNaglowki : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::db::CLEAR<PodNag>();
        host::setToday(host::dayNumber(2026, 7, 15));
        host::G_DONTUSERIBBON = 1;
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        host::clearToday();
        SeededDbTest::TearDown();
    }
    // A header as a form adds it at opening (entered by `wprowadzil`), saved when `zmodyfikowal` is
    // given.
    static void naglowek(Short typ, Long numer, Long wprowadzil, Long zmodyfikowal = 0, int status = 0) {
        const Short op = host::Grupa_konfiguracji().Operator().Typ;
        host::db::execParams(
            "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
            "PON_Status, PON_OpeWprTyp, PON_OpeWprNumer, PON_OpeModTyp, PON_OpeModNumer) VALUES (?, 1, ?, ?, 2026, 6, ?, "
            "?, ?, ?, ?)",
            {std::int64_t{typ}, std::int64_t{numer}, std::int64_t{typ == 7714 ? 23 : typ == 7689 ? 18 : 17},
             std::int64_t{status}, std::int64_t{op}, std::int64_t{wprowadzil}, std::int64_t{zmodyfikowal ? op : 0},
             std::int64_t{zmodyfikowal}});
    }
    static std::vector<Long> numery() {
        std::vector<Long> r;
        host::db::runSql("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDNumer BETWEEN 500 AND 599 ORDER BY 1",
                         [&](const std::vector<host::Value>& w) { r.push_back(Long(host::valueInt(w[0]))); });
        return r;
    }
    static void otworzListe() {
        host::GLOBALREQUEST() = 0;
        host::test::UiScript s;
        s.in("Deklaracje").close();
        VAT7LISTA();
        EXPECT_EQ(s.pending(), 0u);
    }
};

TEST_F(PozostawioneNaglowki, TheNextListOpeningRemovesOnlyTheOperatorsEmptyNeverSavedHeadersNoWindowShows) {
    const Long ja = host::Grupa_konfiguracji().Operator().Numer;
    naglowek(7686, 501, ja);          // VAT-UE left behind
    naglowek(7689, 502, ja);          // VAT-UEK left behind
    naglowek(7714, 503, ja);          // VAT-ZD left behind
    naglowek(7686, 504, ja);          // a window shows it now
    naglowek(7686, 505, ja, ja);      // saved, and empty
    naglowek(7686, 506, ja + 1);      // another user's
    naglowek(7686, 507, ja, 0, 1);    // accepted
    naglowek(7686, 508, ja);          // with an item
    host::db::execRaw("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp) VALUES (7686, 1, 508, 1)");
    naglowek(7714, 509, ja);          // with a generated VAT-ZD position
    host::db::execRaw("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp) VALUES (509, 1)");
    naglowek(7686, 510, ja);          // with an annex
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_Glowna) VALUES (7687, 1, 610, 510)");
    naglowek(2768, 511, ja);          // a VAT-7: its form adds no header at opening

    host::db::BlokadaRekordu okno;
    ASSERT_TRUE(okno.zaloz(7686, 504));
    otworzListe();
    EXPECT_EQ(numery(), (std::vector<Long>{504, 505, 506, 507, 508, 509, 510, 511}));

    // The window is killed: its lock goes with it, and the next opening takes its header.
    okno.zwolnij();
    EXPECT_FALSE(host::db::rekordZablokowany(7686, 504));
    EXPECT_EQ(vatlist::UsunPozostawioneNaglowki(), 1);
    EXPECT_EQ(numery(), (std::vector<Long>{505, 506, 507, 508, 509, 510, 511}));
}

// The lock of a row is seen from any other open of the lock file, on any thread, and goes with
// its holder.
TEST_F(PozostawioneNaglowki, ARowsLockIsSeenUntilItsHolderLetsItGo) {
    EXPECT_FALSE(host::db::rekordZablokowany(7686, 7));
    {
        host::db::BlokadaRekordu a, b;
        ASSERT_TRUE(a.zaloz(7686, 7));
        ASSERT_TRUE(b.zaloz(7686, 7));  // two windows may show one row
        EXPECT_TRUE(host::db::rekordZablokowany(7686, 7));
        EXPECT_FALSE(host::db::rekordZablokowany(7686, 8));
        EXPECT_FALSE(host::db::rekordZablokowany(7714, 7));
        a.zwolnij();
        bool zInnegoWatku = false;
        std::thread t([&] { zInnegoWatku = host::db::rekordZablokowany(7686, 7); });
        t.join();
        EXPECT_TRUE(zInnegoWatku);
    }
    EXPECT_FALSE(host::db::rekordZablokowany(7686, 7));
}

}  // namespace

}  // namespace vatlist
