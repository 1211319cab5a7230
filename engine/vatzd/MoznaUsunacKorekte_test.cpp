#include <gtest/gtest.h>

#include "engine/vatzd/ListaKorekt.h"
#include "engine/vatzd/vatzd_fixture.h"
#include "host/db/connection.h"
#include "host/rt/exports.h"
#include "host/test/harness.h"

namespace {

using namespace vatzd::test;

const auto moznaUsunac = host::bind<Short(Long)>("VAT7_ZD_MOZNAUSUNACKOREKTE");

class MoznaUsunacKorekteTest : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        deklaracjaZZalacznikiem(100, 101, 1);  // posted main declaration
        deklaracjaZZalacznikiem(200, 201, 0);  // not posted
    }
};

TEST_F(MoznaUsunacKorekteTest, RefusesOnlyCorrectionsOfAPostedDeclaration) {
    struct Przypadek {
        const char* opis;
        Dokument d;
        Short wynik;
    };
    const Przypadek przypadki[] = {
        {"creditor correction, main declaration posted", {.numer = 1, .gidTyp = 2033, .trnTyp = 35, .zdNumer = 101}, 0},
        {"debtor correction, main declaration posted", {.numer = 2, .gidTyp = 1521, .trnTyp = 34, .zdNumer = 101}, 0},
        {"correction, main declaration not posted", {.numer = 3, .gidTyp = 2033, .trnTyp = 35, .zdNumer = 201}, 1},
        {"ordinary transaction type 33", {.numer = 4, .gidTyp = 2033, .trnTyp = 33, .zdNumer = 101}, 1},
        {"a correction of an invoice (2041)", {.numer = 5, .gidTyp = 2041, .trnTyp = 35, .zdNumer = 101}, 1},
        {"no VAT-ZD link", {.numer = 6, .gidTyp = 2033, .trnTyp = 35, .zdNumer = 0}, 1},
    };
    for (const auto& p : przypadki) dokument(p.d);
    for (const auto& p : przypadki) EXPECT_EQ(moznaUsunac(p.d.numer), p.wynik) << p.opis;
    EXPECT_EQ(moznaUsunac(999), 1) << "a number of no document";
}

TEST_F(MoznaUsunacKorekteTest, AFailedQueryRefusesTheDeletion) {
    dokument({.numer = 3, .gidTyp = 2033, .trnTyp = 35, .zdNumer = 201});
    ASSERT_EQ(moznaUsunac(3), 1);
    host::db::execRaw("DROP TABLE HYK.PodNag");
    EXPECT_EQ(moznaUsunac(3), 0);
}

}  // namespace
