// The person's name taken from the company card by the record's split rule, the one name box of a
// form that stores no surname and first name, the card's registration fields of the oldest layout,
// and item 141 stored with the generation's number of activity digits. Shown on VAT-7 (12) and on
// records made from it here with the slot changed.
#include <map>
#include <string>

#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/gen/g10.h"
#include "forms/vat7/gen/l4.h"
#include "forms/vat7/versions/vat7_12.h"
#include "host/rt/text.h"

namespace {

using namespace vat7;
using host::db::buf;

constexpr FormVersion zPodzialem(NameSplit podzial) {
    FormVersion v = V12;
    v.policies.nameSplit = podzial;
    return v;
}
constexpr FormVersion VPrzecinek = zPodzialem(NameSplit::FirstComma);
constexpr FormVersion VSpacja = zPodzialem(NameSplit::FirstBlank);
static_assert(engineSupports(VSpacja));

// G10 with the five check boxes of a form whose every stored flag has one.
constexpr ActivityBox PiecPol[] = {{"?f561", 1}, {"?f562", 2}, {"?f563", 3}, {"?f564", 4}, {"?f565", 5}};
constexpr Generation G10Jawne = [] {
    Generation g = G10;
    g.activityBoxes = PiecPol;
    return g;
}();
// On G10 the receipt is read back from the stored items (it has no receipt fields of its own).
constexpr FormVersion zFlagami(const Generation& g, ActivityFlags flagi) {
    FormVersion v = V12;
    v.generation = &g;
    v.policies.activityFlags = flagi;
    v.features.receipt = ReceiptMode::Reread;
    return v;
}
constexpr FormVersion VUkryta = zFlagami(G10, ActivityFlags::FiveHiddenFirst);
constexpr FormVersion VJawne = zFlagami(G10Jawne, ActivityFlags::FivePlain);
static_assert(engineSupports(VUkryta) && engineSupports(VJawne));
// The digits the rule names are the ones the generation stores, and a box shows a stored digit
// other than a hidden one.
static_assert(!engineSupports(zFlagami(G10, ActivityFlags::Six)));
static_assert(!engineSupports(zFlagami(G12, ActivityFlags::FiveHiddenFirst)));
static_assert(!engineSupports(zFlagami(G10Jawne, ActivityFlags::FiveHiddenFirst)));
constexpr Generation G10ZaDaleko = [] {
    Generation g = G10;
    g.activityBoxes = G12.activityBoxes;  // a box on digit 6
    return g;
}();
static_assert(!engineSupports(zFlagami(G10ZaDaleko, ActivityFlags::FiveHiddenFirst)));

// A form whose one name box (item 7) takes the name and, for a person, the birth date.
constexpr CatalogRow KatalogNazwy[] = {{1, 1, "Nip", Source::Text}, {7, 7, "Nazwisko, imię, data urodzenia", Source::Text}};
constexpr CompanyFieldRow KartaNazwy[] = {{7, CompanyField::NazwaZDataUrodzenia}, {18, CompanyField::Ulica}};
constexpr Generation GNazwa = [] {
    Generation g = G10;
    g.catalogue = KatalogNazwy;
    g.companyFields = KartaNazwy;
    return g;
}();
constexpr FormVersion VNazwa = [] {
    FormVersion v = zFlagami(GNazwa, ActivityFlags::FiveHiddenFirst);
    v.features.addressSection = false;
    return v;
}();
static_assert(engineSupports(VNazwa));

class Vat7Taxpayer : public test::Vat7Test {
protected:
    void karta(Byte rodzaj, const std::string& nazwa, Long urodzony) {
        host::db::execParams("UPDATE HYK.Firma SET FRM_RodzajPodatnika = ?, FRM_Nazwa = ?, FRM_DataUrodzenia = ?",
                             {std::int64_t{rodzaj}, nazwa, std::int64_t{urodzony}});
    }
    void forma(const FormVersion& v) {
        wersja = &v;
        f = std::make_unique<FormData>(v, rok, miesiac);
        nowa();
    }
};

// A person's company name by the split rule: at the first comma or the first blank; without the
// separator the surname stays empty and the whole name is the first name, whichever the rule.
TEST_F(Vat7Taxpayer, PersonNameSplitByTheRecordsRule) {
    struct Przypadek {
        const FormVersion* v;
        const char *nazwa, *nazwisko, *imie;
    };
    const Przypadek przypadki[] = {
        {&VSpacja, "Jan Kowalski", "Jan", "Kowalski"},
        {&VSpacja, "Kowalski Jan Maria", "Kowalski", "Jan Maria"},
        {&VSpacja, "Kowalski", "", "Kowalski"},
        {&VSpacja, "Kowalski ", "", "Kowalski"},  // the card keeps no trailing blank
        {&VSpacja, "Kowalski, Jan", "Kowalski,", "Jan"},
        {&VPrzecinek, "Kowalski, Jan", "Kowalski", "Jan"},
        {&VPrzecinek, "Jan Kowalski", "", "Jan Kowalski"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.nazwa) + (c.v == &VSpacja ? " / blank" : " / comma"));
        karta(2, c.nazwa, host::dayNumber(1970, 3, 3));
        forma(*c.v);
        ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
        EXPECT_EQ(host::CLIP(f->Tekst[157]), c.nazwisko);
        EXPECT_EQ(host::CLIP(f->Tekst[158]), c.imie);
        EXPECT_EQ(f->Tekst[159], std::to_string(host::dayNumber(1970, 3, 3)));
    }
    // The stored name of the person is composed from the split.
    karta(2, "Jan Kowalski", host::dayNumber(1970, 3, 3));
    forma(VSpacja);
    ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
    EXPECT_EQ(elementy(zapisz())[7].first, "Jan Kowalski   1970-03-03");
}

// The one name box: the company's name, for a person with ", " and the birth date; a person
// without a birth date gets the name alone. The box is stored as filled.
TEST_F(Vat7Taxpayer, OneNameBoxTakesNameAndBirthDate) {
    struct Przypadek {
        Byte rodzaj;
        Long urodzony;
        const char* pole7;
    };
    const Przypadek przypadki[] = {{2, host::dayNumber(1970, 3, 3), "Kowalski Jan, 1970-03-03"},
                                   {2, 0, "Kowalski Jan"},
                                   {1, host::dayNumber(1970, 3, 3), "Kowalski Jan"}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.pole7);
        karta(c.rodzaj, "Kowalski Jan", c.urodzony);
        forma(VNazwa);
        ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
        EXPECT_EQ(host::CLIP(f->Tekst[7]), c.pole7);
        const auto zapisane = elementy(zapisz());
        EXPECT_EQ(zapisane.size(), 2u);
        EXPECT_EQ(zapisane.at(7).first, c.pole7);
    }
}

// Item 141 written and read with the generation's digits: five on G10 (the first one shown by no
// box, or every one with its box), six on G12. A longer stored text loads only the digits the form
// stores; a shorter one leaves the missing digits 0.
TEST_F(Vat7Taxpayer, ActivityFlagsWithTheGenerationsDigits) {
    struct Przypadek {
        const FormVersion* v;
        std::vector<std::size_t> zaznaczone;  // check boxes ticked, by the box's digit
        const char* zapisane;
    };
    const Przypadek przypadki[] = {
        {&VUkryta, {3}, "00100"},      // "64." alone
        {&VJawne, {2, 5}, "01001"},    // boxes 2 and 5
        {&VJawne, {1}, "10000"},
        {&V12, {6}, "000001"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.zapisane);
        forma(*c.v);
        for (std::size_t d : c.zaznaczone) {
            bool maPole = false;
            for (const auto& b : c.v->generation->activityBoxes) maPole = maPole || b.digit == d;
            EXPECT_TRUE(maPole) << d;
            f->Flagi[d - 1] = 1;
        }
        const Long id = zapisz();
        EXPECT_EQ(elementy(id)[141].first, c.zapisane);
        auto g = otworz(id);
        EXPECT_EQ(g->Flagi, f->Flagi);
        EXPECT_FALSE(g->Zmieniony());
    }
    // A stored six-digit text on a five-digit form, and a three-digit one.
    for (const auto& [tekst, oczekiwane] : {std::pair{"110011", std::array<Byte, 6>{1, 1, 0, 0, 1, 0}},
                                           std::pair{"011", std::array<Byte, 6>{0, 1, 1, 0, 0, 0}}}) {
        forma(VUkryta);
        const Long id = zapisz();
        host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDLp = 141 AND POE_GIDNumer = ?",
                             {std::string(tekst), std::int64_t{id}});
        auto g = otworz(id);
        EXPECT_EQ(g->Flagi, oczekiwane) << tekst;
        EXPECT_EQ(g->ZapiszFormularz(), Step::GoOn);
        EXPECT_EQ(elementy(id)[141].first, std::string(tekst) == "011" ? "01100" : "11001");
    }
}

// The oldest layout (L4) takes sections B.1 to B.3 from the card: names, REGON, the register, the
// older contact lines and the two dates as their digits, which the save stores day-month-year
// (a one-digit day gets its 0, a card without the date leaves "--").
TEST_F(Vat7Taxpayer, OldestLayoutTakesTheRegistrationFromTheCard) {
    static constexpr FormVersion V4Karta = [] {
        FormVersion v = V12;
        v.generation = &L4;
        return v;
    }();
    host::db::execRaw(
        "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 1, FRM_Nazwa = 'Hurtownia Alfa Sp. z o.o.', FRM_Akronim = 'ALFA', "
        "FRM_Regon = '012345678', FRM_DataRozpoczecia = 7032004, FRM_OrganRejestrowy = 'Sąd Rejonowy w Kielcach', "
        "FRM_NazwaRejestru = 'Rejestr handlowy', FRM_DataRejestracji = 15042004, FRM_NrRejestru = 'RHB 1234', "
        "FRM_SkrytkaPocztowa = '17', FRM_Telefon = '41 111 11 11', FRM_Teleks = '612345', FRM_Faks = '41 222 22 22'");
    forma(V4Karta);
    ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
    const std::map<int, std::string> oczekiwane = {
        {7, "Hurtownia Alfa Sp. z o.o."}, {8, "ALFA"}, {9, "012345678"}, {10, "7032004"},
        {11, "Sąd Rejonowy w Kielcach"}, {12, "Rejestr handlowy"}, {13, "15042004"}, {14, "RHB 1234"},
        {24, "17"}, {25, "41 111 11 11"}, {26, "612345"}, {27, "41 222 22 22"}};
    for (const auto& [pole, tekst] : oczekiwane) EXPECT_EQ(host::CLIP(f->Tekst[std::size_t(pole)]), tekst) << pole;
    const auto zapisane = elementy(zapisz());
    EXPECT_EQ(zapisane.at(10).first, "07-03-2004");
    EXPECT_EQ(zapisane.at(13).first, "15-04-2004");

    host::db::execRaw("UPDATE HYK.Firma SET FRM_DataRozpoczecia = 0");
    forma(V4Karta);
    ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
    EXPECT_EQ(host::CLIP(f->Tekst[10]), "");
    EXPECT_EQ(elementy(zapisz()).at(10).first, "--");
}

}  // namespace
