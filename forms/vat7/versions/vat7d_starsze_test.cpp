// The older VAT-7D records through the family engine, one table row per record: identity and XML
// identity, the stored rows per taxpayer kind, rounding, the taxed-sales flag and the period
// refusal after 2016; VAT-7D (8) stands beside them where the older ones differ from it.
#include <map>
#include <tuple>

#include "engine/vatcalc/PlatnosciVat7.h"
#include "engine/vatlist/Dispatcher.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/kind_vat7d.h"
#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/rt/text.h"

namespace {

using host::db::buf;
using vat7::Step;

struct StarszyD {
    const vat7::FormVersion* rekord;
    vat7::test::Tozsamosc tozsamosc;
    const char* generacja;
    const char* kodXml;  // the writer's record: system code, schema version, namespace
    const char* schematXml;
    const char* przestrzenXml;  // or the old schema's file
    const char* ostatnie;  // the recent-objects text of the declaration 4711 of II/2016
    Long wiersze, firma, osoba;
    Long blokNadplaty, pole136, pole99;
    bool sprzedazZ124;
    bool obcina25i26;   // boxes 25 and 26 truncated outside the whole-unit mode (else kept)
    bool odmowaPo2016;  // every save of a period after 2016 refused
    enum class Pole117 { Brak, ZWczytanego, Pole } pole117;  // item 117: none, counted from a stored row, a box
    // The rows every taxpayer kind stores, in the order of the save: item and ordinal.
    std::vector<std::pair<Short, Long>> zawsze;
    // The annexes (ORD-ZU, VAT-ZZ, VAT-ZT, NAD-ZP) written; else box 136 is stored and no annex.
    bool zalaczniki = true;
    // Items 181-184 labelled as the sending service names them and the sending stamp 231 stored;
    // else 181-184 without labels and no 231.
    bool wysylkaZEtykietami = true;
};

const std::vector<StarszyD>& starsze() {
    // The rows of generations G12 and G11, whose catalogue is the same, with the kind's rows at the
    // same ordinals.
    static const std::vector<std::pair<Short, Long>> wierszeG12 = {
        {1, 1}, {4, 4}, {109, 5}, {5, 6}, {155, 155}, {137, 7}, {6, 8}, {15, 10}, {16, 11}, {122, 12}, {17, 13},
        {18, 14}, {19, 15}, {20, 16}, {21, 17}, {22, 18}, {23, 19}, {58, 20}, {144, 21}, {191, 22}, {61, 23},
        {145, 24}, {111, 25}, {112, 26}, {63, 27}, {64, 28}, {65, 29}, {66, 30}, {123, 31}, {59, 32}, {125, 33},
        {126, 34}, {148, 35}, {149, 36}, {127, 37}, {128, 38}, {192, 39}, {193, 40}, {138, 41}, {139, 42}, {116, 43},
        {129, 44}, {146, 45}, {70, 46}, {29, 47}, {117, 48}, {47, 49}, {48, 50}, {51, 51}, {52, 52}, {132, 53},
        {133, 54}, {73, 55}, {93, 56}, {118, 57}, {94, 58}, {171, 59}, {172, 60}, {173, 61}, {174, 62}, {151, 63},
        {175, 64}, {96, 65}, {97, 66}, {98, 67}, {150, 68}, {147, 69}, {140, 70}, {99, 71}, {141, 72}, {121, 77},
        {134, 78}, {136, 79}, {100, 80}, {101, 81}, {135, 83}, {102, 84}, {103, 82}, {181, 181}, {182, 182},
        {183, 183}, {184, 184}, {220, 220}, {221, 221}, {222, 222}, {223, 223}, {224, 224}, {225, 225}, {226, 226},
        {227, 227}, {228, 228}, {229, 229}, {230, 230}, {231, 231}, {232, 232}, {233, 233}, {201, 201}, {202, 202},
        {203, 203}, {204, 204}, {205, 205}, {206, 206}, {207, 207}, {208, 208}, {209, 209}, {210, 210}, {211, 211},
        {213, 213}, {212, 212}, {214, 214}, {165, 165}, {166, 166}, {176, 176}, {167, 167}, {168, 168}, {177, 177},
        {169, 169}, {170, 170}, {178, 178}, {179, 179}};
    static const std::vector<StarszyD> t = {
        {&vat7::kVat7D_7,
         {"VAT_7D_7", "Deklaracja VAT-7D (7)", 8679, 7712, 16, 7, 7, 16, {"VAT_7D_7_1", "VAT_7D_7_2", "VAT_7D_7_3"},
          {206, 207, 208, 209}, std::array<Short, 4>{2, 1, 5, 5}},
         "G16", "VAT-7D (7)", "1-0E", "/wzor/2016/01/19/3122/", "7712:4711:0:VAT-7D (7) II/2016:R_Deklaracje.ico",
         117, 119, 122, 53, 73, 65, true, true, true, StarszyD::Pole117::Brak,
         {{1, 1},     {4, 4},     {109, 5},   {5, 6},     {155, 155}, {137, 7},   {6, 8},     {58, 10},   {144, 11},
          {191, 12},  {61, 13},   {145, 14},  {111, 15},  {112, 16},  {63, 17},   {64, 18},   {65, 19},   {66, 20},
          {123, 21},  {59, 22},   {125, 23},  {126, 24},  {148, 25},  {149, 26},  {127, 27},  {128, 28},  {192, 29},
          {193, 30},  {80, 31},   {81, 32},   {82, 33},   {138, 34},  {139, 35},  {116, 36},  {122, 37},  {129, 38},
          {146, 39},  {70, 40},   {29, 41},   {47, 42},   {48, 43},   {51, 44},   {52, 45},   {132, 46},  {133, 47},
          {83, 48},   {73, 49},   {93, 50},   {118, 51},  {94, 52},   {171, 53},  {172, 54},  {173, 55},  {174, 56},
          {151, 57},  {175, 58},  {96, 59},   {97, 60},   {98, 61},   {150, 62},  {147, 63},  {140, 64},  {99, 65},
          {141, 66},  {194, 70},  {121, 71},  {134, 72},  {136, 73},  {195, 74},  {196, 75},  {100, 76},  {101, 77},
          {135, 79},  {102, 80},  {103, 78},  {181, 181}, {182, 182}, {183, 183}, {184, 184},  {220, 220}, {221, 221},
          {222, 222}, {223, 223}, {224, 224}, {225, 225}, {226, 226}, {227, 227}, {228, 228}, {229, 229}, {230, 230},
          {231, 231}, {232, 232}, {233, 233}, {201, 201}, {202, 202}, {203, 203}, {204, 204}, {205, 205}, {206, 206},
          {207, 207}, {208, 208}, {209, 209}, {210, 210}, {211, 211}, {213, 213}, {212, 212}, {214, 214}, {165, 165},
          {166, 166}, {176, 176}, {167, 167}, {168, 168}, {177, 177}, {169, 169}, {170, 170}, {178, 178}, {179, 179}}},
        {&vat7::kVat7D_6,
         {"VAT_7D_6", "Deklaracja VAT-7D (6)", 8675, 7712, 16, 6, 6, 16, {"VAT_7D_6_1", "VAT_7D_6_2", "VAT_7D_6_3"},
          {148, 184, 150, 193}, std::array<Short, 4>{2, 1, 5, 5}},
         "G15", "VAT-7D (6)", "1-0E", "/wzor/2015/07/09/2482/", "7712:4711:0:VAT-7D (6) II/2016:R_Deklaracje.ico",
         116, 118, 121, 52, 72, 64, true, true, false, StarszyD::Pole117::ZWczytanego,
         {{1, 1}, {4, 4}, {109, 5}, {5, 6}, {155, 155}, {137, 7}, {6, 8}, {58, 10}, {144, 11}, {191, 12},
          {61, 13}, {145, 14}, {111, 15}, {112, 16}, {63, 17}, {64, 18}, {65, 19}, {66, 20}, {123, 21}, {59, 22},
          {125, 23}, {126, 24}, {148, 25}, {149, 26}, {127, 27}, {128, 28}, {192, 29}, {193, 30}, {80, 31}, {81, 32},
          {82, 33}, {138, 34}, {139, 35}, {116, 36}, {129, 37}, {146, 38}, {70, 39}, {29, 40}, {47, 41}, {48, 42},
          {51, 43}, {52, 44}, {132, 45}, {133, 46}, {83, 47}, {73, 48}, {93, 49}, {118, 50}, {94, 51}, {171, 52},
          {172, 53}, {173, 54}, {174, 55}, {151, 56}, {175, 57}, {96, 58}, {97, 59}, {98, 60}, {150, 61}, {147, 62},
          {140, 63}, {99, 64}, {141, 65}, {194, 69}, {121, 70}, {134, 71}, {136, 72}, {195, 73}, {196, 74}, {100, 75},
          {101, 76}, {135, 78}, {102, 79}, {103, 77}, {181, 181}, {182, 182}, {183, 183}, {184, 184}, {220, 220}, {221, 221},
          {222, 222}, {223, 223}, {224, 224}, {225, 225}, {226, 226}, {227, 227}, {228, 228}, {229, 229}, {230, 230}, {231, 231},
          {232, 232}, {233, 233}, {201, 201}, {202, 202}, {203, 203}, {204, 204}, {205, 205}, {206, 206}, {207, 207}, {208, 208},
          {209, 209}, {210, 210}, {211, 211}, {213, 213}, {212, 212}, {214, 214}, {165, 165}, {166, 166}, {176, 176}, {167, 167},
          {168, 168}, {177, 177}, {169, 169}, {170, 170}, {178, 178}, {179, 179}}},
        {&vat7::kVat7D_5,
         {"VAT_7D_5", "Deklaracja VAT-7D (5)", 8667, 7712, 16, 5, 5, 0, {"VAT_7D_5_1", "VAT_7D_5_2", "VAT_7D_5_3"},
          {48, 84, 50, 93}, std::array<Short, 4>{2, 1, 5, 5}},
         "G14", "VAT-7D (5)", "1-0E", "/wzor/2013/04/09/1112/", "7712:4711:0:VAT-7D (5) II/2016:R_Deklaracje.ico",
         113, 115, 118, 49, 69, 61, false, false, false, StarszyD::Pole117::Pole,
         {{1, 1}, {4, 4}, {109, 5}, {5, 6}, {155, 155}, {137, 7}, {6, 8}, {58, 10}, {144, 11}, {191, 12},
          {61, 13}, {145, 14}, {111, 15}, {112, 16}, {63, 17}, {64, 18}, {65, 19}, {66, 20}, {123, 21}, {59, 22},
          {125, 23}, {126, 24}, {148, 25}, {149, 26}, {127, 27}, {128, 28}, {192, 29}, {193, 30}, {138, 31}, {139, 32},
          {116, 33}, {129, 34}, {146, 35}, {70, 36}, {29, 37}, {117, 38}, {47, 39}, {48, 40}, {51, 41}, {52, 42},
          {132, 43}, {133, 44}, {73, 45}, {93, 46}, {118, 47}, {94, 48}, {171, 49}, {172, 50}, {173, 51}, {174, 52},
          {151, 53}, {175, 54}, {96, 55}, {97, 56}, {98, 57}, {150, 58}, {147, 59}, {140, 60}, {99, 61}, {141, 62},
          {194, 66}, {121, 67}, {134, 68}, {136, 69}, {195, 70}, {196, 71}, {100, 72}, {101, 73}, {135, 75}, {102, 76},
          {103, 74}, {181, 181}, {182, 182}, {183, 183}, {184, 184}, {220, 220}, {221, 221}, {222, 222}, {223, 223}, {224, 224},
          {225, 225}, {226, 226}, {227, 227}, {228, 228}, {229, 229}, {230, 230}, {231, 231}, {232, 232}, {233, 233}, {201, 201},
          {202, 202}, {203, 203}, {204, 204}, {205, 205}, {206, 206}, {207, 207}, {208, 208}, {209, 209}, {210, 210}, {211, 211},
          {213, 213}, {212, 212}, {214, 214}, {165, 165}, {166, 166}, {176, 176}, {167, 167}, {168, 168}, {177, 177}, {169, 169},
          {170, 170}, {178, 178}, {179, 179}}},
        {&vat7::kVat7D_4,
         {"VAT_7D_4", "Deklaracja VAT-7D (4)", 8664, 7712, 16, 4, 4, 0, {"VAT_7D_4_1", "VAT_7D_4_2", "VAT_7D_4_3"},
          {90, 71, 41, 40}, std::array<Short, 4>{2, 1, 5, 5}},
         "G13", "VAT-7D (4)", "1-0E", "/wzor/2013/01/17/1083/", "7712:4711:0:VAT-7D (4) II/2016:R_Deklaracje.ico",
         123, 125, 128, 59, 79, 71, true, true, false, StarszyD::Pole117::Pole,
         {{1, 1}, {4, 4}, {109, 5}, {5, 6}, {155, 155}, {137, 7}, {6, 8}, {15, 10}, {16, 11}, {122, 12}, {17, 13},
          {18, 14}, {19, 15}, {20, 16}, {21, 17}, {22, 18}, {23, 19}, {58, 20}, {144, 21}, {191, 22}, {61, 23},
          {145, 24}, {111, 25}, {112, 26}, {63, 27}, {64, 28}, {65, 29}, {66, 30}, {123, 31}, {59, 32}, {125, 33},
          {126, 34}, {148, 35}, {149, 36}, {127, 37}, {128, 38}, {192, 39}, {193, 40}, {138, 41}, {139, 42}, {116, 43},
          {129, 44}, {146, 45}, {70, 46}, {29, 47}, {117, 48}, {47, 49}, {48, 50}, {51, 51}, {52, 52}, {132, 53},
          {133, 54}, {73, 55}, {93, 56}, {118, 57}, {94, 58}, {171, 59}, {172, 60}, {173, 61}, {174, 62}, {151, 63},
          {175, 64}, {96, 65}, {97, 66}, {98, 67}, {150, 68}, {147, 69}, {140, 70}, {99, 71}, {141, 72}, {194, 76},
          {121, 77}, {134, 78}, {136, 79}, {195, 80}, {196, 81}, {100, 82}, {101, 83}, {135, 85}, {102, 86}, {103, 84},
          {181, 181}, {182, 182}, {183, 183}, {184, 184}, {220, 220}, {221, 221}, {222, 222}, {223, 223}, {224, 224},
          {225, 225}, {226, 226}, {227, 227}, {228, 228}, {229, 229}, {230, 230}, {231, 231}, {232, 232}, {233, 233},
          {201, 201}, {202, 202}, {203, 203}, {204, 204}, {205, 205}, {206, 206}, {207, 207}, {208, 208}, {209, 209},
          {210, 210}, {211, 211}, {213, 213}, {212, 212}, {214, 214}, {165, 165}, {166, 166}, {176, 176}, {167, 167},
          {168, 168}, {177, 177}, {169, 169}, {170, 170}, {178, 178}, {179, 179}}},
        {&vat7::kVat7D_3,
         {"VAT_7D_3", "Deklaracja VAT-7D (3)", 8661, 7712, 16, 3, 3, 0, {"VAT_7D_3_1", "VAT_7D_3_2", {}},
          {85, 61, 0, 0}, std::array<Short, 4>{2, 0, 5, 5}},
         "G12", "VAT-7D (3)", "1-0", "/Repozytorium/Deklaracje/VAT/VAT-7D(3)_v1-0.xsd",
         "7712:4711:0:VAT-7D (3) II/2016:R_Deklaracje.ico", 120, 122, 125, 59, 79, 71, true, true, false,
         StarszyD::Pole117::Pole,
         wierszeG12},
        {&vat7::kVat7D_2,
         {"VAT_7D_2", "Deklaracja VAT-7D (2)", 8655, 7712, 16, 2, 2, 0, {"VAT_7D_2_1", "VAT_7D_2_2", {}},
          {78, 49, 0, 0}, std::array<Short, 4>{2, 0, 5, 5}},
         "G11K", "VAT-7D (2)", "", "/Repozytorium/Deklaracje/VAT/VAT-7D(2)_v1-0.xsd",
         "7712:4711:0:VAT-7D (2) II/2016:R_Deklaracje.ico", 120, 122, 125, 59, 79, 71, false, true, false,
         StarszyD::Pole117::Pole, wierszeG12},
        {&vat7::kVat7D_1,
         {"VAT_7D", "Deklaracja VAT-7D (1)", 8645, 7712, 16, 1, 1, 0, {"VAT_7D", {}, {}}, {69, 32, 0, 0},
          std::array<Short, 4>{0, 0, 0, 0}},
         "G10", nullptr, nullptr, nullptr, "7712:4711:0:VAT-7D (1) II/2016:R_Deklaracje.ico", 103, 105, 108, 56, 75, 68,
         false, true, false, StarszyD::Pole117::Pole,
         {{1, 1},     {4, 4},     {109, 5},   {5, 6},     {155, 155}, {137, 7},   {6, 8},     {15, 10},   {16, 11},
          {122, 12},  {17, 13},   {18, 14},   {19, 15},   {20, 16},   {21, 17},   {22, 18},   {23, 19},   {58, 20},
          {144, 21},  {61, 22},   {145, 23},  {111, 24},  {112, 25},  {63, 26},   {64, 27},   {65, 28},   {66, 29},
          {123, 30},  {59, 31},   {125, 32},  {126, 33},  {148, 34},  {149, 35},  {127, 36},  {128, 37},  {138, 38},
          {139, 39},  {116, 40},  {129, 41},  {146, 42},  {70, 43},   {29, 44},   {117, 45},  {47, 46},   {48, 47},
          {51, 48},   {52, 49},   {132, 50},  {133, 51},  {73, 52},   {93, 53},   {118, 54},  {94, 55},   {171, 56},
          {172, 57},  {173, 58},  {174, 59},  {151, 60},  {175, 61},  {96, 62},   {97, 63},   {98, 64},   {150, 65},
          {147, 66},  {140, 67},  {99, 68},   {141, 69},  {121, 73},  {134, 74},  {136, 75},  {100, 76},  {101, 77},
          {135, 79},  {102, 80},  {103, 78},  {181, 181}, {182, 182}, {183, 183}, {184, 184}, {201, 201}, {202, 202},
          {203, 203}, {204, 204}, {205, 205}, {206, 206}, {207, 207}, {208, 208}, {209, 209}, {210, 210}, {211, 211},
          {213, 213}, {212, 212}, {214, 214}, {165, 165}, {166, 166}, {176, 176}, {167, 167}, {168, 168}, {177, 177},
          {169, 169}, {170, 170}, {178, 178}, {179, 179}},
         false, false},
    };
    return t;
}

class Vat7DStarsze : public vat7::test::Vat7Test, public ::testing::WithParamInterface<StarszyD> {
protected:
    void SetUp() override {
        wersja = GetParam().rekord;
        rok = 2016;
        miesiac = 2;
        Vat7Test::SetUp();
        host::setToday(host::dayNumber(2016, 10, 12));
    }
    Decimal& L(int item) { return f->Liczba.at(std::size_t(item)); }
    const vat7::FormVersion& v() const { return *GetParam().rekord; }
};

void PrintTo(const StarszyD& c, std::ostream* os) { *os << c.rekord->id.exportName; }

std::string nazwaPrzypadku(const ::testing::TestParamInfo<StarszyD>& i) {
    std::string n(i.param.rekord->id.exportName);
    for (char& c : n)
        if (c == '_') c = 'x';
    return n;
}

// ---- the record --------------------------------------------------------------------------------

TEST_P(Vat7DStarsze, IdentityDirectoryAndXml) {
    const auto& c = GetParam();
    vat7::test::sprawdzTozsamosc(v(), c.tozsamosc);
    EXPECT_EQ(v().id.eSendingBase, 181);
    EXPECT_EQ(v().kindData.nadZpVersion, c.zalaczniki ? 2 : 0);
    EXPECT_EQ(v().features.nadZp, c.zalaczniki);
    EXPECT_EQ(v().generation->name, c.generacja);
    EXPECT_TRUE(vat7::engineSupports(v()));
    EXPECT_EQ(vat7::findVersion(7712, v().id.ponWersja), &v());
    const auto e = host::findFormVersion(7712, v().id.ponWersja);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, v().id.exportName);
    EXPECT_EQ(e->okres, host::FormPeriod::Quarterly);
    const auto p = vatlist::WybierzProcedureOkresowa(7712, v().id.ponWersja, vatlist::Lista::Nowsza);
    EXPECT_EQ(p.procedura, v().id.exportName);
    EXPECT_TRUE(p.zKatalogu);
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>(std::string(v().id.exportName))));
    EXPECT_EQ(vat7::recentObjectText(v(), 4711, 2016, 2), c.ostatnie);
    EXPECT_EQ(v().kindData.messageContext, "VAT_7K_3");
    EXPECT_EQ(v().kindData.settlementContext, "MenEdycja");
    const auto* xml = vatxml::wersje::wersjaDokumentu(7712, v().id.ponWersja);
    // A version without an XML writer (its export is refused by name).
    if (!c.kodXml) {
        EXPECT_EQ(xml, nullptr);
        return;
    }
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(std::string(xml->kodSystemowy), c.kodXml);
    // No schema version attribute: empty.
    EXPECT_EQ(std::string(xml->wersjaSchemy ? xml->wersjaSchemy : ""), c.schematXml);
    // The namespace of the form's own schema, or the file of the old schema repository.
    EXPECT_EQ(std::string(xml->przestrzen ? xml->przestrzen : xml->starySchemat), c.przestrzenXml);
}

// The rows a save writes, per taxpayer kind, with the kind's rows at the version's ordinals; no
// net-by-ratio setting (185) and no monthly e-sending items (161-164) on the older versions.
TEST_P(Vat7DStarsze, RowSetPerTaxpayerKind) {
    const auto& c = GetParam();
    std::vector<std::pair<Short, Long>> zawsze, firma, osoba;
    std::map<Short, Long> pozycja;
    for (const auto& r : v().generation->catalogue) {
        if (r.only == vat7::Only::Always) zawsze.emplace_back(r.item, r.ordinal);
        else (r.only == vat7::Only::Company ? firma : osoba).emplace_back(r.item, r.ordinal);
        pozycja[r.item] = r.ordinal;
    }
    EXPECT_EQ(zawsze, c.zawsze);
    for (std::size_t i = 0; i < std::min(zawsze.size(), c.zawsze.size()); ++i)
        if (zawsze[i] != c.zawsze[i]) {
            ADD_FAILURE() << "row " << i << ": " << zawsze[i].first << "/" << zawsze[i].second << " expected "
                          << c.zawsze[i].first << "/" << c.zawsze[i].second;
            break;
        }
    EXPECT_EQ(Long(zawsze.size()), c.wiersze);
    EXPECT_EQ(firma, (std::vector<std::pair<Short, Long>>{{7, 9}, {9, 180}}));
    EXPECT_EQ(Long(zawsze.size() + firma.size()), c.firma);
    EXPECT_EQ(Long(zawsze.size() + osoba.size()), c.osoba);
    EXPECT_EQ(std::make_tuple(v().generation->rowsOther, v().generation->rowsCompany, v().generation->rowsPerson),
              std::make_tuple(c.wiersze, c.firma, c.osoba));
    EXPECT_EQ(std::make_tuple(pozycja[171], pozycja[136], pozycja[99]), std::make_tuple(c.blokNadplaty, c.pole136, c.pole99));
    for (Short i : {161, 162, 163, 164, 185}) EXPECT_EQ(pozycja.count(i), 0u) << i;

    // Stored for a company and for a person, the labels byte for byte with their typos.
    nowa();
    f->sStatus = vat7::StatusBufor;
    L(6) = Decimal(1);
    const Long idFirmy = zapisz();
    EXPECT_EQ(Long(elementy(idFirmy).size()), c.firma);
    auto nazwa = [&](Long id, int item) {
        return tekst("SELECT POE_Nazwa FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) + " AND POE_GIDLp = " +
                     std::to_string(item));
    };
    const std::map<int, std::string> etykiety = {
        {4, "Miesiąc"},
        {116, "Kwota podatku należnego od towaów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy"},
        {149, "Import towarót, Podatek"},
        {141, "Podatnik wykonywał czyności, o których mowa w"},
        {171, "suma zaliczek na podatek wpłaconych w kwartale, którego deklaracja, dotyczy"},
        {136, "Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
        {9, "Regon"},
    };
    for (const auto& [i, e] : etykiety) EXPECT_EQ(nazwa(idFirmy, i), e) << i;
    const bool z = c.wysylkaZEtykietami;
    const std::map<int, std::string> wysylka = {{181, z ? "RefId" : ""}, {182, z ? "Status" : ""},
                                                {183, z ? "Opis Statusu" : ""}, {184, z ? "UPO" : ""}};
    for (const auto& [i, e] : wysylka) EXPECT_EQ(nazwa(idFirmy, i), e) << i;
    EXPECT_EQ(elementy(idFirmy).count(231), z ? 1u : 0u);
    if (z) {
        EXPECT_EQ(nazwa(idFirmy, 231), "<TSWyslania>");
    }
    rok = 2016;
    miesiac = 1;
    nowa();
    f->sStatus = vat7::StatusBufor;
    L(6) = Decimal(2);
    f->Tekst[157] = "Kowalski";
    EXPECT_EQ(Long(elementy(zapisz()).size()), c.osoba);
}

// ---- computation and recalculation -------------------------------------------------------------

// Whole units from 2006, truncation before, the company's cents never counting: boxes 25 and 26
// (148, 149) truncated outside the whole-unit mode where the version says so and kept otherwise,
// the overpayment boxes and the advances whole with company 257 too, which keeps its cents on
// VAT-7D (8) alone.
TEST_P(Vat7DStarsze, RoundingByYearWithCompany257Ignored) {
    std::vector<vat7::test::LiniaRejestru> linie;
    const auto oblicz = vat7::test::obliczZLinii(linie, [&](Short, Byte, Byte, Byte poziom) -> Short {
        EXPECT_EQ(poziom, v().id.ruleLevel);
        return 0;
    });
    host::ExportOverride<StrukturaSprzedazySig> struktura("STRUKTURASPRZEDAZY", [](Short, Byte) { return 100.0; });
    std::vector<Short> wersjeZaliczek;
    host::ExportOverride<ObliczZaliczkiVat7DSig> zal(
        "OBLICZZALICZKI_VAT7D", [&](Long, Long, Short, Decimal& a, Decimal& b, Decimal& c, Decimal& d, Short w) -> Short {
            wersjeZaliczek.push_back(w);
            a = Decimal::of("100.60");
            b = Decimal::of("200.40");
            c = d = Decimal(0);
            return 0;
        });
    struct Przypadek {
        const char* opis;
        Short rok, kwartal;
        bool firma257;
        const char *netto, *pole19, *pole25, *pole165, *pole171;
    };
    for (auto c : {Przypadek{"IV/2005: obcinanie", 2005, 4, false, "10.99", "10", "10", "100", "300"},
                   Przypadek{"I/2006: pełne złote", 2006, 1, false, "10.50", "11", "11", "101", "301"},
                   Przypadek{"firma 257 bez znaczenia", 2006, 1, true, "10.40", "10", "10", "101", "301"},
                   Przypadek{"firma 257, IV/2005", 2005, 4, true, "10.99", "10", "10", "100", "300"}}) {
        ustaw("Firma", c.firma257 ? 257 : 1);
        linie = {{0, 1, 22, c.netto, "0"}, {150, 0, 0, c.netto, c.netto}};
        rok = c.rok;
        miesiac = c.kwartal;
        nowa();
        wersjeZaliczek.clear();
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn) << c.opis;
        EXPECT_EQ(L(65), Decimal::of(c.pole19)) << c.opis;
        const bool zCentami = c.rok < 2006 && !GetParam().obcina25i26;
        EXPECT_EQ(L(148), Decimal::of(zCentami ? c.netto : c.pole25)) << c.opis;
        EXPECT_EQ(L(165), Decimal::of(c.pole165)) << c.opis;
        EXPECT_EQ(L(171), Decimal::of(c.pole171)) << c.opis;
        EXPECT_EQ(wersjeZaliczek, std::vector<Short>{v().id.ponWersja}) << c.opis;
    }
    ustaw("Firma", 1);
}

// The boxes of the overpayment block stay whole with company 257 on the older versions; VAT-7D (8)
// keeps the cents there.
TEST_P(Vat7DStarsze, OverpaymentBlockWholeUnlessTheVersionKeepsCents) {
    ustaw("Firma", 257);
    for (const vat7::FormVersion* r : {GetParam().rekord, &vat7::kVat7D_8}) {
        Short r2016 = 2016, k2 = 2;
        vat7::FormData d{*r, r2016, k2};
        d.Liczba[94] = Decimal::of("100.60");
        d.Liczba[169] = Decimal::of("300.50");
        d.Liczba[179] = Decimal(2);
        vat7::vat7d::przeliczZaliczki(d);
        const bool grosze = r == &vat7::kVat7D_8;
        EXPECT_EQ(d.Liczba[178], Decimal::of(grosze ? "300.50" : "301")) << r->id.exportName;
        EXPECT_EQ(d.Liczba[174], Decimal::of(grosze ? "199.90" : "200")) << r->id.exportName;
    }
    ustaw("Firma", 1);
}

// A stored item 124 alone makes the sales taxed where the version counts it: the additional input
// tax (item 209) then goes into the purchases.
TEST_P(Vat7DStarsze, TaxedSalesFlagCountsAStoredItem124) {
    for (const vat7::FormVersion* r : {GetParam().rekord, &vat7::kVat7D_8}) {
        f = std::make_unique<vat7::FormData>(*r, rok, miesiac);
        nowa();
        ASSERT_EQ(f->UstawZaokraglanie(), Step::GoOn);
        L(124) = Decimal(500);
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        const bool liczy = r == GetParam().rekord ? GetParam().sprzedazZ124 : false;
        EXPECT_EQ(f->SprzedazOpodatkowana, liczy ? 1 : 0) << r->id.exportName;
    }
}

// The advance block at this edition's boxes (52 = item 94, 53-58 = 171-175 with 57 the option 151,
// 73 = item 136) as one table: what is paid against the tax, the overpayment and its credit, the
// proposals taken as whole units, a negative advance.
TEST_P(Vat7DStarsze, AdvanceBlockCases) {
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<Short, const char*>> wpisane;
        std::vector<std::pair<Short, const char*>> wynik;
        int pole136;
    };
    const Przypadek przypadki[] = {
        {"wpłacone 400 + 300 na 1000", {{94, "1000"}, {179, "2"}, {169, "400"}, {170, "300"}},
         {{171, "700"}, {173, "300"}, {174, "0"}}, 0},
        {"nadpłata zaliczona", {{94, "500"}, {179, "2"}, {169, "700"}, {172, "100"}, {151, "1"}},
         {{174, "300"}, {175, "300"}, {173, "0"}}, 1},
        {"nadpłata bez zaliczenia", {{94, "500"}, {179, "2"}, {169, "700"}, {172, "100"}, {151, "0"}},
         {{174, "300"}, {175, "0"}}, 2},
        {"propozycje w pełnych złotych", {{94, "1000"}, {179, "0"}, {165, "120.40"}, {166, "130.60"}},
         {{169, "120"}, {170, "131"}, {178, "251"}, {171, "251"}, {173, "749"}}, 0},
        {"ujemna zaliczka", {{94, "100"}, {179, "2"}, {169, "-50"}}, {{169, "0"}, {178, "0"}, {173, "100"}}, 0},
    };
    for (const auto& c : przypadki) {
        nowa();
        f->sStatus = vat7::StatusBufor;
        ASSERT_EQ(f->UstawZaokraglanie(), Step::GoOn);
        f->Liczba.fill(Decimal{});
        for (auto [i, w] : c.wpisane) L(i) = Decimal::of(w);
        vat7::vat7d::przeliczZaliczki(*f);
        for (auto [i, w] : c.wynik) EXPECT_EQ(L(i).toString(2), Decimal::of(w).toString(2)) << c.opis << ": " << i;
        EXPECT_EQ(L(136), Decimal(c.pole136)) << c.opis;
        EXPECT_EQ(f->ZakladkaNadZP, c.pole136 == 1) << c.opis;
    }
}

// The previous quarter's VAT-7D carries its credited overpayment into the box of item 172: option
// 1 with 300 gives 300, option 0 gives 0, a VAT-7D without a row of the option gives 0 (nothing
// read from a row that is not there), a VAT-7 of the quarter's last month leaves it.
TEST_P(Vat7DStarsze, CarriedOverpaymentFromThePreviousQuarter) {
    struct Przypadek {
        Short typ, typPodatku, miesiac;
        const char *opcja, *wynik;  // opcja null: no row of item 151
    };
    for (auto c : {Przypadek{7712, 16, 4, "1", "300"}, Przypadek{7712, 16, 4, "0", "0"}, Przypadek{7712, 16, 4, nullptr, "0"},
                   Przypadek{2768, 1, 12, "1", "55"}}) {
        const std::string opis = std::to_string(c.typ) + " " + (c.opcja ? c.opcja : "bez 151");
        host::db::execRaw("DELETE FROM HYK.PodElem WHERE POE_GIDNumer >= 60000");
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer >= 60000");
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Status, PON_Numer) VALUES (?, 1, 60001, ?, 2015, ?, 1, 1)",
                             {std::int64_t{c.typ}, std::int64_t{c.typPodatku}, std::int64_t{c.miesiac}});
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, POE_KwotaL, "
                             "POE_KwotaM) VALUES (?, 1, 60001, 175, '', 300, 1)",
                             {std::int64_t{c.typ}});
        if (c.opcja)
            host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, "
                                 "POE_KwotaL, POE_KwotaM) VALUES (?, 1, 60001, 151, ?, 0, 1)",
                                 {std::int64_t{c.typ}, std::string(c.opcja)});
        rok = 2016;
        miesiac = 1;
        nowa();
        L(172) = Decimal(55);
        ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn) << opis;
        EXPECT_EQ(L(172), Decimal::of(c.wynik)) << opis;
    }
}

// Item 117 in the input tax (box of item 73): where the version has it as a box it is typed and
// stored; where it counts only from a stored row the form never writes it, yet a row of it that an
// older declaration stored adds to the input tax; elsewhere such a row is ignored. Either way it
// stays out of the rounded input tax (item 214).
TEST_P(Vat7DStarsze, Item117InTheInputTax) {
    using P = StarszyD::Pole117;
    const P pole = GetParam().pole117;
    nowa();
    f->sStatus = vat7::StatusBufor;
    ASSERT_EQ(f->UstawZaokraglanie(), Step::GoOn);
    L(29) = Decimal(100);
    if (pole == P::Pole) L(117) = Decimal(50);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(73), Decimal(pole == P::Pole ? 150 : 100));
    const Long id = zapisz();
    EXPECT_EQ(elementy(id).count(117), pole == P::Pole ? 1u : 0u);
    if (pole != P::Pole)
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, "
                             "POE_KwotaL, POE_KwotaM) VALUES (7712, 1, ?, 117, '', 50, 1)",
                             {std::int64_t{id}});
    auto g = otworz(id);
    EXPECT_EQ(g->Liczba[117], Decimal(50));
    ASSERT_EQ(g->UstawZaokraglanie(), Step::GoOn);
    ASSERT_EQ(g->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(g->Liczba[73], Decimal(pole == P::Brak ? 100 : 150));
    EXPECT_EQ(g->dodatkowa(214), Decimal(0));
}

// Every annex row of a save takes the main row's stamp: the ORD-ZU justification of a correction
// and the NAD-ZP request of a credited overpayment.
TEST_P(Vat7DStarsze, AnnexesTakeTheMainRowsStamp) {
    nowa();
    f->sStatus = vat7::StatusBufor;
    L(6) = Decimal(1);
    L(137) = Decimal(1);
    f->ORDZU.TRESCUZASADNIENIA = "Korekta błędu w poz. 10";
    L(151) = Decimal(1);
    L(174) = L(175) = Decimal(300);
    L(136) = Decimal(1);
    f->NADZP.TRESCUZASADNIENIA = "Nadpłata zaliczek";
    const Long id = zapisz();
    const std::string glowny = tekst("SELECT PON_TStamp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id));
    ASSERT_FALSE(glowny.empty());
    // A version without annexes writes none for the correction nor for the credited overpayment,
    // whose request it stores.
    if (!GetParam().zalaczniki) {
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = " + std::to_string(id)), 0);
        EXPECT_EQ(elementy(id)[136].first, "1");
        return;
    }
    for (Short typ : {2769, 7713}) {
        const std::string zalacznik = "FROM HYK.PodNag WHERE PON_GIDTyp = " + std::to_string(typ) + " AND PON_Glowna = " +
                                      std::to_string(id);
        ASSERT_EQ(ile("SELECT COUNT(*) " + zalacznik), 1) << typ;
        EXPECT_EQ(tekst("SELECT PON_TStamp " + zalacznik), glowny) << typ;
    }
}

// A declaration whose request for the overpayment's credit (item 136) is "tak" writes the NAD-ZP
// annex with the credited amount, and reads its annexes when it is opened, though none of the
// correction and the refund requests asks for them.
TEST_P(Vat7DStarsze, AnnexesReadForTheOverpaymentRequestAlone) {
    if (!GetParam().zalaczniki) GTEST_SKIP() << "no annexes on this form";
    nowa();
    f->sStatus = vat7::StatusBufor;
    ASSERT_EQ(f->UstawZaokraglanie(), Step::GoOn);
    // Advances of 300 paid on no tax, credited whole: the recalculation asks for the credit.
    L(179) = Decimal(2);
    L(169) = Decimal(300);
    L(151) = Decimal(1);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    ASSERT_EQ(std::make_tuple(L(174), L(175), L(136)), std::make_tuple(Decimal(300), Decimal(300), Decimal(1)));
    f->NADZP.TRESCUZASADNIENIA = "Nadpłata zaliczek";
    const Long id = zapisz();
    ASSERT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7713 AND PON_Glowna = " + std::to_string(id)), 1);
    // The annex's own amount at position 8 after the taxpayer's items, the last of them at 109.
    const std::string wiersz = "FROM HYK.PodElem E JOIN HYK.PodNag P ON P.PON_GIDTyp = E.POE_GIDTyp AND P.PON_GIDNumer = "
                               "E.POE_GIDNumer WHERE P.PON_GIDTyp = 7713 AND P.PON_Glowna = " + std::to_string(id);
    EXPECT_EQ(tekst("SELECT POE_Pozycja || ' ' || POE_Nazwa || ' ' || printf('%.2f', POE_KwotaL) " + wiersz +
                    " AND E.POE_GIDLp = 11"),
              "8 Kwota nadpłaty 300.00");
    EXPECT_EQ(ile("SELECT POE_Pozycja " + wiersz + " AND E.POE_GIDLp = 10"), 109);
    for (int i : {137, 121, 134}) EXPECT_EQ(L(i), Decimal(0)) << i;
    auto g = otworz(id);
    EXPECT_GT(g->NADZP.GIDNUMER, 0);
    EXPECT_EQ(host::CLIP(g->NADZP.TRESCUZASADNIENIA), "Nadpłata zaliczek");
}

// The payment lines of an accepted declaration: the tax left after the advances, else the refund
// terms counted from the 25th of the month after the quarter (the 60th and the 180th day of that
// month), then the overpayment not credited, numbered over the lines made; the tax before the
// advances is never paid.
TEST_P(Vat7DStarsze, PaymentLinesOfTheQuarter) {
    struct Linia {
        Byte typ;
        const char* kwota;
        Long termin;
        Byte flaga;
    };
    struct Przypadek {
        const char* opis;
        Short rok, kwartal;
        std::vector<std::pair<Short, const char*>> pola;
        std::vector<Linia> linie;
    };
    const auto d = [](int r, int m, int dzien) { return Long(host::dayNumber(r, m, dzien)); };
    const Przypadek przypadki[] = {
        {"po zaliczkach", 2011, 1, {{94, "3000"}, {171, "2200"}, {173, "800"}}, {{1, "800", d(2011, 4, 25), 0}}},
        {"terminy I/2011", 2011, 1, {{98, "600"}, {150, "100"}, {147, "200"}, {140, "300"}},
         {{2, "100", d(2011, 4, 25), 0}, {2, "200", d(2011, 5, 30), 0}, {2, "300", d(2011, 9, 27), 0}}},
        {"terminy IV/2011", 2011, 4, {{98, "600"}, {150, "100"}, {147, "200"}, {140, "300"}},
         {{2, "100", d(2012, 1, 25), 0}, {2, "200", d(2012, 2, 29), 0}, {2, "300", d(2012, 6, 28), 0}}},
        {"nadpłata bez zaliczenia", 2011, 1, {{174, "1500"}, {151, "0"}}, {{2, "1500", d(2011, 4, 25), 1}}},
        {"nadpłata zaliczona w całości", 2011, 1, {{174, "1500"}, {151, "1"}, {175, "1500"}}, {}},
        {"nadpłata zaliczona w części", 2011, 1, {{174, "1500"}, {151, "1"}, {175, "1000"}},
         {{2, "500", d(2011, 4, 25), 1}}},
        {"zwrot i nadpłata", 2011, 1, {{98, "2000"}, {150, "2000"}, {174, "300"}, {151, "0"}},
         {{2, "2000", d(2011, 4, 25), 0}, {2, "300", d(2011, 4, 25), 1}}},
        {"zwrot bez terminów", 2011, 1, {{98, "2000"}}, {}},
    };
    for (const auto& c : przypadki) {
        f->Liczba.fill(Decimal{});
        for (auto [i, w] : c.pola) L(i) = Decimal::of(w);
        const auto linie = vat7::vat7d::liniePlatnosci(*f, c.rok, c.kwartal);
        ASSERT_EQ(linie.size(), c.linie.size()) << c.opis;
        for (std::size_t i = 0; i < linie.size(); ++i) {
            EXPECT_EQ(std::make_tuple(linie[i].lp, linie[i].typ, linie[i].kwota, linie[i].termin, linie[i].flagaVat7D),
                      std::make_tuple(Short(i + 1), c.linie[i].typ, Decimal::of(c.linie[i].kwota), c.linie[i].termin,
                                      c.linie[i].flaga))
                << c.opis << " " << i;
        }
    }
}

// ---- the period after 2016 ---------------------------------------------------------------------

// Where the version limits the period, every save of a period after 2016 is refused with 2862, in
// any status and request, nothing being written, while the computation still runs; a period of
// 2016 saves. The older versions save any period.
TEST_P(Vat7DStarsze, SaveOfAPeriodAfter2016) {
    const bool odmowa = GetParam().odmowaPo2016;
    rok = 2017;
    miesiac = 1;
    nowa();
    EXPECT_EQ(f->ObliczFormularz(), Step::GoOn);
    const std::string przed = stanBazy();
    for (Short zadanie : {1, 2}) {
        for (const char* s : {vat7::StatusBufor, vat7::StatusZaakceptowana, vat7::StatusZatwierdzona, vat7::StatusAnulowana}) {
            host::svc::clearShownMessages();
            f->ZadanieWejsciowe = zadanie;
            f->sStatus = s;
            if (!odmowa) {
                EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn) << s << " " << zadanie;
                for (const auto& m : host::svc::shownMessages()) EXPECT_NE(m.number, 2862) << s;
                continue;
            }
            EXPECT_EQ(f->ZapiszFormularz(), Step::Refused) << s << " " << zadanie;
            EXPECT_EQ(stanBazy(), przed) << s;
            ASSERT_EQ(host::svc::shownMessages().size(), 1u) << s;
            EXPECT_EQ(host::svc::shownMessages()[0].number, 2862);
            EXPECT_EQ(host::svc::shownMessages()[0].texts[0], vat7::vat7d::komunikatOkresu(2017, 1));
        }
    }
    if (!odmowa) {
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Rok = 2017"), 1);
        return;
    }
    EXPECT_NE(vat7::vat7d::komunikatOkresu(2017, 1).find("okres 1.2017 nie"), std::string::npos);
    rok = 2016;
    miesiac = 4;
    nowa();
    f->sStatus = vat7::StatusZaakceptowana;
    EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn);
}

INSTANTIATE_TEST_SUITE_P(Records, Vat7DStarsze, ::testing::ValuesIn(starsze()), nazwaPrzypadku);

}  // namespace
