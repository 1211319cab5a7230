#include "engine/vatregister/paging/TypeInfo.h"

#include <gtest/gtest.h>

namespace paging {

namespace {

// Builds a description byte by byte.
struct Opis {
    std::string s;
    Opis& b(int v) { return s.push_back(char(v)), *this; }
    Opis& l(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b(int((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Opis& t(const std::string& x) { return s += x, s.push_back('\0'), *this; }
    // A group entry: name, size, entries nested.
    Opis& grupa(const std::string& nazwa, std::uint32_t rozmiar, std::uint32_t wpisy) {
        return b(TypGrupy).b(2).l(rozmiar).l(wpisy).l(0).t(nazwa);
    }
    Opis& pole(int typ, const std::string& nazwa) { return b(typ).b(2).t(nazwa); }
};

// A record with a group inside: the group's children have offsets relative to the group, the
// fields after it continue after its size; a string's packed length, a decimal's size and places,
// an array's total size, a picture and a label.
TEST(TypeInfoTest, NestedGroupOffsetsAndSizes) {
    Opis o;
    o.grupa("Rek", 30, 6);
    o.pole(4, "a");                                  // LONG at 0
    o.grupa("g", 6, 2);                              // at 4
    o.pole(2, "x");                                  //   SHORT at 0 of the group
    o.b(18).b(2).b(4).t("s");                        //   STRING(4) at 2
    o.b(10).b(2 | 4 | 1 | 16).b(6).b(2).t("@n-12.2").t("kwota").t("Kwota").b(2).b(2).b(1);  // DECIMAL(11,2) x2
    o.pole(1, "b");                                  // BYTE after the array
    TypeInfo ti;
    ASSERT_TRUE(ti.Wczytaj(o.s));
    ASSERT_EQ(ti.Fields.Ilosc(), 7);
    struct Oczekiwane {
        const char* nazwa;
        Long offset, rozmiar, calosc;
        const char* nad;
    };
    const Oczekiwane oczekiwane[] = {{"REK", 0, 30, 30, ""}, {"A", 0, 4, 4, "REK"}, {"G", 4, 6, 6, "REK"},
                                     {"X", 0, 2, 2, "G"},    {"S", 2, 4, 4, "G"},   {"KWOTA", 10, 6, 12, "REK"},
                                     {"B", 22, 1, 1, "REK"}};
    for (Long i = 1; i <= 7; ++i) {
        const FieldInfo* f = ti.Fields.Pobierz(i);
        const auto& e = oczekiwane[i - 1];
        SCOPED_TRACE(e.nazwa);
        EXPECT_EQ(f->Name, e.nazwa);
        EXPECT_EQ(f->Offset, e.offset);
        EXPECT_EQ(f->UnitSize, e.rozmiar);
        EXPECT_EQ(f->TotalSize, e.calosc);
        EXPECT_EQ(f->UpLevel ? f->UpLevel->Name : std::string(), e.nad);
        EXPECT_EQ(f->OverField, nullptr);
    }
    const FieldInfo* kwota = ti.Fields.Pobierz(6);
    EXPECT_EQ(kwota->Info, 2);
    EXPECT_EQ(kwota->Picture, "@n-12.2");
    EXPECT_EQ(kwota->Label, "Kwota");
    EXPECT_EQ(kwota->LiczbaElementow(), 2);
    EXPECT_EQ(static_cast<const GroupFieldInfo*>(ti.Fields.Pobierz(3))->Nested, 2);
}

// A field declared over another (a negative step back into the space used) points at it; a
// description that ends inside an entry or whose counts do not add up is refused and leaves no
// field.
TEST(TypeInfoTest, OverFieldAndTruncatedDescriptions) {
    Opis o;
    o.grupa("R", 8, 3);
    o.pole(4, "l");
    o.pole(2, "w");
    o.b(18).b(2 | 8).b(4).t("t").b(0x80 | 6);  // STRING(4) at 6 - 6 = 0, over L
    TypeInfo ti;
    ASSERT_TRUE(ti.Wczytaj(o.s));
    const FieldInfo* t = ti.Fields.Pobierz(4);
    EXPECT_EQ(t->Offset, 0);
    ASSERT_NE(t->OverField, nullptr);
    EXPECT_EQ(t->OverField->Name, "L");

    for (std::size_t n : {std::size_t(0), std::size_t(5), o.s.size() - 1}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(ti.Wczytaj(o.s.substr(0, n)));
        EXPECT_EQ(ti.Fields.Ilosc(), 0);
    }
    Opis za_malo;
    za_malo.grupa("R", 4, 2).pole(4, "l");  // two entries announced, one there
    EXPECT_FALSE(ti.Wczytaj(za_malo.s));
}

// The packed numbers: extra bytes appended below, the top bit making the value negative.
TEST(TypeInfoTest, PackedLengthsOfOneToFourBytes) {
    Opis o;
    o.grupa("R", 0, 2);
    o.b(18).b(2).b(0x20 | 1).b(0x2C).t("s1");     // 1 << 8 | 0x2C = 300
    o.b(18).b(2).b(0x40 | 1).b(0).b(0).t("s2");   // 65536
    TypeInfo ti;
    ASSERT_TRUE(ti.Wczytaj(o.s));
    EXPECT_EQ(ti.Fields.Pobierz(2)->UnitSize, 300);
    EXPECT_EQ(ti.Fields.Pobierz(3)->UnitSize, 65536);
    EXPECT_EQ(ti.Fields.Pobierz(3)->Offset, 300);
}

struct Klucz : KluczTypu {
    std::string opis;
    std::string OpisTypu() const override { return opis; }
};

struct Liczony : TypeInfo {
    explicit Liczony(int& zwolnione) : zwolnione_(zwolnione) {}
    ~Liczony() override { ++zwolnione_; }
    int& zwolnione_;
};

// The cache keeps the 16 most recent: the 17th insert releases entry 16's description; a look-up
// moves its entry to the front; without a description one is read from the key.
TEST(TypeInfoTest, CacheKeepsSixteenMostRecent) {
    TypeInfoCache c;
    int zwolnione = 0;
    std::vector<Klucz> klucze(17);
    for (int i = 0; i < 16; ++i) c.Zapamietaj(&klucze[std::size_t(i)], std::make_unique<Liczony>(zwolnione));
    EXPECT_EQ(c.LruItems(), 16);
    EXPECT_EQ(c.Klucz(16), &klucze[0]);
    TypeInfo* drugi = c.Przesun(c.Znajdz(&klucze[1]));  // the second one to the front
    EXPECT_EQ(drugi, c.Wartosc(1));
    EXPECT_EQ(c.Klucz(1), &klucze[1]);
    EXPECT_EQ(c.Klucz(16), &klucze[0]);
    c.Zapamietaj(&klucze[16], std::make_unique<Liczony>(zwolnione));
    EXPECT_EQ(zwolnione, 1);
    EXPECT_EQ(c.Znajdz(&klucze[0]), 0);
    EXPECT_EQ(c.LruItems(), 16);
    EXPECT_EQ(c.Przesun(17), nullptr);

    Klucz z;
    z.opis = Opis().grupa("R", 4, 1).pole(4, "l").s;
    TypeInfo* t = c.Zapamietaj(&z);
    EXPECT_EQ(zwolnione, 2);
    EXPECT_EQ(t->Fields.Ilosc(), 2);
    c.Kill();
    EXPECT_EQ(zwolnione, 17);
    EXPECT_EQ(&PamiecTypow(), &PamiecTypow());
}

}  // namespace

}  // namespace paging
