#include "host/db/row_reader.h"

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/rt/errors.h"
#include "host/test/harness.h"

namespace {

class RowReader : public host::test::DbTest {};

// A row read in place gives what a record's field gets from the same value: integers from numbers
// and numeric text, decimals rounded half away from zero to the field's scale, texts cut to the
// field's characters (never inside a UTF-8 sequence) with trailing blanks clipped; NULL as 0 or "".
TEST_F(RowReader, ColumnsAsARecordFieldKeepsThem) {
    const struct {
        const char* wyrazenie;
        int szerokosc, skala;
    } przypadki[] = {
        {"42", 0, 0},          {"'17'", 0, 2},         {"NULL", 5, 2},       {"'12.345'", 0, 2},
        {"'-12.345'", 0, 2},   {"2.5", 0, 0},          {"'abc   '", 0, 0},    {"'Zażółć gęślą'", 4, 0},
        {"'ab  cd  '", 3, 0},  {"''", 3, 1},           {"'ą'", 1, 0},
    };
    for (const auto& c : przypadki) {
        const std::string sql = std::string("SELECT ") + c.wyrazenie + ", ?";
        host::Value wartosc;
        {
            host::db::Statement st(sql);
            st.bind(1, host::Value(std::int64_t{7}));
            ASSERT_TRUE(st.step());
            wartosc = st.column(0);
        }
        const host::FieldSpec tekst{"T", host::FieldType::String, c.szerokosc, 0};
        const host::FieldSpec liczba{"D", host::FieldType::Decimal, 15, c.skala};
        std::string oczekiwanyTekst;
        Decimal oczekiwanaLiczba;
        Long oczekiwanaCalkowita = 0;
        host::assignField(oczekiwanyTekst, wartosc, tekst);
        host::assignField(oczekiwanaLiczba, wartosc, liczba);
        host::assignField(oczekiwanaCalkowita, wartosc, liczba);
        int wierszy = 0;
        std::string t = "stale contents";
        EXPECT_EQ(host::db::readRows(sql, {host::Value(std::int64_t{7})},
                                     [&](const host::db::RowView& r) {
                                         ++wierszy;
                                         r.textInto(0, t, c.szerokosc);
                                         EXPECT_EQ(t, oczekiwanyTekst) << c.wyrazenie;
                                         EXPECT_EQ(r.decimal(0, c.skala).toString(c.skala), oczekiwanaLiczba.toString(c.skala))
                                             << c.wyrazenie;
                                         EXPECT_EQ(r.integer(0), oczekiwanaCalkowita) << c.wyrazenie;
                                         EXPECT_EQ(r.isNull(0), host::valueIsNull(wartosc));
                                         EXPECT_EQ(r.integer(1), 7);
                                     }),
                  0);
        EXPECT_EQ(wierszy, 1);
    }
}

// A statement the driver refuses hands no row and answers the file error with the driver's text.
TEST_F(RowReader, AFailureAnswersTheFileError) {
    int wierszy = 0;
    EXPECT_EQ(host::db::readRows("SELECT nieznana FROM HYK.NieMaTakiejTabeli", {}, [&](const host::db::RowView&) { ++wierszy; }),
              host::ErrFileSystem);
    EXPECT_EQ(wierszy, 0);
    EXPECT_NE(host::FERROR().find("NieMaTakiejTabeli"), std::string::npos) << host::FERROR();
}

}  // namespace
