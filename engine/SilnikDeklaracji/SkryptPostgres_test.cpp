// The PostgreSQL definition script run on a real, throwaway server: socket only, in a temporary
// folder, stopped and removed on every way out.
#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/serwer_postgres.h"
#include "engine/SilnikDeklaracji/silnik_fixture.h"

using namespace host;
using namespace silnik::test;
using namespace silnik::test::pg;

TEST_F(SilnikTest, PostgreSqlScriptInstallsOnARealServer) {
    fs::path bin = binaria();
    if (bin.empty()) GTEST_SKIP() << "no PostgreSQL server binaries";
    Serwer pg(bin);
    ASSERT_TRUE(pg.dziala());
    auto [rc, out] = pg.psql(tabeleDefinicji());
    ASSERT_EQ(rc, 0) << out;

    auto def = pole(2, 2, 11, TypLiczba, "definiowalne O'Neil", "p1 * 2");
    def.Definiowalne = 1;
    auto lista = pole(3, 3, 12, TypLista, "lista", "select 1");
    Long id = dodajDefinicje(naglowek("PGTEST"), {pole(1, 1, 10, TypLiczba, "stale", "1"), def, lista},
                             {kolumna(3, 1, "A"), kolumna(3, 2, "B")});
    auto skrypt = [&] { return skryptDefinicji(id, 1); };
    const std::string stan = StanDefinicji;
    std::tie(rc, out) = pg.psql(skrypt() + "\n" + stan);
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(out, "1/3/2\n");

    // A second run changes nothing; a user's formula in the target survives it.
    std::tie(rc, out) = pg.psql("UPDATE hyk.DefPodElem SET DPE_Wyrazenie='uzytkownika' WHERE DPE_ID=2;\n" + skrypt() + "\n" +
                                "SELECT DPE_Wyrazenie FROM hyk.DefPodElem WHERE DPE_ID=2;\n" + stan);
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(out, "uzytkownika\n1/3/2\n");

    // A changed definition reinstalls: the fields and columns are replaced, the user's formula kept.
    db::execParams("UPDATE HYK.DefPodElem SET DPE_Nazwa='zmienione' WHERE DPE_DPNID=? AND DPE_ID=1", {std::int64_t(id)});
    db::execParams("UPDATE HYK.DefPodNag SET DPN_SumaKontrolna='inna' WHERE DPN_ID=?", {std::int64_t(id)});
    std::tie(rc, out) = pg.psql(skrypt() + "\n" + "SELECT DPE_Nazwa FROM hyk.DefPodElem WHERE DPE_ID=1;\n" +
                                "SELECT DPE_Wyrazenie FROM hyk.DefPodElem WHERE DPE_ID=2;\n" + stan);
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(out, "zmienione\nuzytkownika\n1/3/2\n");
}
