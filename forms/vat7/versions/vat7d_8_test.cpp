// VAT-7D (8) through the family engine: the stored row set, the VAT-7D kind (previous VAT-7D,
// advances, overpayment and box 74, payment lines, the 2017 limit), its rounding and its annexes.
#include "engine/vatcalc/PlatnosciVat7.h"
#include "engine/vatlist/Dispatcher.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/kind_vat7d.h"
#include "forms/vat7/gen/g17.h"
#include "forms/vat7/engine/vat7_fixture.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"

#include <sstream>

namespace {

using host::db::buf;
using vat7::Step;
using vat7::kVat7D_8;

class Vat7D8 : public vat7::test::Vat7Test {
protected:
    void SetUp() override {
        wersja = &kVat7D_8;
        rok = 2016;
        miesiac = 3;
        Vat7Test::SetUp();
        host::setToday(host::dayNumber(2016, 10, 12));
    }
    Decimal& L(int item) { return f->Liczba.at(std::size_t(item)); }
    static std::string w(Long id) { return std::to_string(id); }
};

// ---- the record and its row set ---------------------------------------------------------------

TEST(Vat7D8Record, IdentityRegistryAndDirectory) {
    ASSERT_EQ(vat7::findVersion(7712, 8), &kVat7D_8);
    EXPECT_EQ(kVat7D_8.id.exportName, "VAT_7D_8");
    EXPECT_EQ(kVat7D_8.id.title, "Deklaracja VAT-7D (8)");
    EXPECT_EQ(kVat7D_8.id.procedureId, 8682);
    EXPECT_EQ(kVat7D_8.id.taxKind, 16);
    EXPECT_EQ(kVat7D_8.id.ruleLevel, 17);
    EXPECT_EQ(kVat7D_8.id.transactions[0], "VAT_7D_8_1");
    EXPECT_EQ(kVat7D_8.id.eSendingBase, 181);
    EXPECT_EQ(kVat7D_8.generation->name, "G17");
    EXPECT_TRUE(vat7::engineSupports(kVat7D_8));
    const auto e = host::findFormVersion(7712, 8);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7D_8");
    EXPECT_EQ(e->okres, host::FormPeriod::Quarterly);
    const auto p = vatlist::WybierzProcedureOkresowa(7712, 8, vatlist::Lista::Nowsza);
    EXPECT_EQ(p.procedura, "VAT_7D_8");
    EXPECT_TRUE(p.zKatalogu);
    // The generation without the kind: VAT-7 (17)'s shape.
    EXPECT_EQ(vat7::G17.catalogue.size(), 108u + 2u + 5u);
}

// The rows a save writes for a taxpayer of no stated kind, in order: code and ordinal.
TEST(Vat7D8Record, RowSetPinned) {
    const std::vector<std::pair<Short, Long>> oczekiwane = {
        {1, 1}, {4, 4}, {109, 5}, {5, 6}, {155, 155}, {137, 7}, {6, 8}, {58, 10}, {144, 11}, {191, 12}, {61, 13},
        {145, 14}, {111, 15}, {112, 16}, {63, 17}, {64, 18}, {65, 19}, {66, 20}, {123, 21}, {59, 22}, {125, 23},
        {126, 24}, {148, 25}, {149, 26}, {127, 27}, {128, 28}, {192, 29}, {193, 30}, {80, 31}, {81, 32}, {82, 33},
        {138, 34}, {139, 35}, {116, 36}, {122, 37}, {129, 38}, {130, 39}, {146, 40}, {70, 41}, {29, 42}, {47, 43},
        {48, 44}, {51, 45}, {52, 46}, {132, 47}, {133, 48}, {83, 49}, {84, 50}, {73, 51}, {93, 52}, {118, 53},
        {94, 54}, {171, 55}, {172, 56}, {173, 57}, {174, 58}, {151, 59}, {175, 60}, {96, 61}, {97, 62}, {98, 63},
        {150, 64}, {147, 65}, {140, 66}, {99, 67}, {141, 68}, {121, 72}, {134, 73}, {136, 74}, {195, 75}, {196, 76},
        {100, 77}, {101, 78}, {135, 80}, {102, 81}, {103, 79}, {181, 181}, {182, 182}, {183, 183}, {184, 184},
        {185, 185}, {220, 220}, {221, 221}, {222, 222}, {223, 223}, {224, 224}, {225, 225}, {226, 226}, {227, 227},
        {228, 228}, {229, 229}, {230, 230}, {231, 231}, {232, 232}, {233, 233}, {201, 201}, {202, 202}, {203, 203},
        {204, 204}, {205, 205}, {206, 206}, {207, 207}, {208, 208}, {209, 209}, {210, 210}, {251, 251}, {252, 252},
        {253, 253}, {254, 254}, {211, 211}, {213, 213}, {212, 212}, {214, 214}, {165, 165}, {166, 166}, {176, 176},
        {167, 167}, {168, 168}, {177, 177}, {169, 169}, {170, 170}, {178, 178}, {179, 179}};
    ASSERT_EQ(oczekiwane.size(), 123u);
    std::vector<std::pair<Short, Long>> zawsze, firma, osoba;
    for (const auto& r : kVat7D_8.generation->catalogue) {
        if (r.only == vat7::Only::Always) zawsze.emplace_back(r.item, r.ordinal);
        else (r.only == vat7::Only::Company ? firma : osoba).emplace_back(r.item, r.ordinal);
    }
    EXPECT_EQ(zawsze, oczekiwane);
    for (std::size_t i = 0; i < std::min(zawsze.size(), oczekiwane.size()); ++i)
        if (zawsze[i] != oczekiwane[i]) {
            ADD_FAILURE() << i << ": " << zawsze[i].first << "/" << zawsze[i].second << " expected "
                          << oczekiwane[i].first << "/" << oczekiwane[i].second;
            break;
        }
    EXPECT_EQ(firma, (std::vector<std::pair<Short, Long>>{{7, 9}, {9, 180}}));
    EXPECT_EQ(osoba, (std::vector<std::pair<Short, Long>>{{157, 157}, {158, 158}, {159, 159}, {7, 9}, {160, 160}}));
    EXPECT_EQ(kVat7D_8.generation->rowsCompany, 125);
    EXPECT_EQ(kVat7D_8.generation->rowsPerson, 128);
    EXPECT_EQ(kVat7D_8.generation->rowsOther, 123);
    // Value sources the kind relies on.
    auto zrodlo = [&](Short item) {
        for (const auto& r : kVat7D_8.generation->catalogue)
            if (r.item == item) return r.source;
        return vat7::Source::Empty;
    };
    for (Short i : {151, 136, 179, 121, 134, 195, 137, 6}) EXPECT_EQ(zrodlo(i), vat7::Source::NumberAsText) << i;
    for (Short i : {171, 172, 173, 174, 175, 165, 178}) EXPECT_EQ(zrodlo(i), vat7::Source::Amount) << i;
    for (Short i : {181, 182, 183, 184}) EXPECT_EQ(zrodlo(i), vat7::Source::ESend) << i;
    EXPECT_EQ(zrodlo(185), vat7::Source::NetBySetting);
}

// ---- storage ------------------------------------------------------------------------------

// Labels, the person's name with the birth date, the kind's items and the reload by source: items
// 171-173 are amounts (never the switches), 185 the ratio-on-net setting, 181-184 the e-sending.
TEST_F(Vat7D8, StoredRowsAndReload) {
    nowa();
    L(6) = Decimal(2);
    f->Tekst[157] = "Kowalski";
    f->Tekst[158] = "Jan";
    f->Tekst[159] = std::to_string(host::dayNumber(1970, 5, 17));
    f->Tekst[160] = "70051712345";
    L(171) = Decimal(1000);
    L(172) = Decimal(200);
    L(173) = Decimal(1);
    L(151) = Decimal(1);
    L(175) = Decimal(300);
    L(136) = Decimal(1);
    L(179) = Decimal(2);
    L(169) = Decimal(400);
    f->WyliczNettoWgStruktury = 1;
    f->RefIdWysylki = "ref-7d";
    f->TekstUPO = "<UPO/>";
    f->sStatus = vat7::StatusBufor;
    f->Tekst[4] = "3";
    f->Tekst[109] = "2016";
    const Long id = zapisz();
    ASSERT_GT(id, 0);
    auto e = elementy(id);
    EXPECT_EQ(e.size(), 128u);
    EXPECT_EQ(e[7].first, "Kowalski Jan   1970-05-17");
    EXPECT_EQ(e[151].first, "1");
    EXPECT_EQ(e[136].first, "1");
    EXPECT_EQ(e[179].first, "2");
    EXPECT_EQ(e[171].second, "1000.00");
    EXPECT_EQ(e[185].second, "1.00");
    EXPECT_EQ(e[181].first, "ref-7d");
    EXPECT_EQ(e.count(161), 0u);
    auto nazwa = [&](int item) {
        return tekst("SELECT POE_Nazwa FROM HYK.PodElem WHERE POE_GIDNumer = " + w(id) + " AND POE_GIDLp = " +
                     std::to_string(item));
    };
    EXPECT_EQ(nazwa(149), "Import towarót, Podatek");
    EXPECT_EQ(nazwa(141), "Podatnik wykonywał czyności, o których mowa w");
    EXPECT_EQ(nazwa(83), nazwa(84));
    EXPECT_EQ(nazwa(122), nazwa(129));
    EXPECT_EQ(nazwa(130), "Paliwa silnikowe");
    EXPECT_EQ(nazwa(4), "Miesiąc");
    EXPECT_EQ(nazwa(7), "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia");
    EXPECT_EQ(nazwa(231), "<TSWyslania>");

    auto g = otworz(id);
    EXPECT_EQ(g->Liczba[171], Decimal(1000));
    EXPECT_EQ(g->Liczba[173], Decimal(1));
    EXPECT_EQ(g->NieZaokraglajKwot, 0);
    EXPECT_EQ(g->NieZaokraglajWspolczynnika, 0);
    EXPECT_EQ(g->WyliczNettoWgStruktury, 1);
    EXPECT_EQ(g->Liczba[151], Decimal(1));
    EXPECT_EQ(g->Liczba[136], Decimal(1));
    EXPECT_EQ(g->Liczba[179], Decimal(2));
    EXPECT_EQ(g->RefIdWysylki, "ref-7d");
    EXPECT_EQ(g->PUPO.RefId, "ref-7d");
    EXPECT_EQ(g->TekstUPO, "<UPO/>");
    EXPECT_FALSE(g->Zmieniony());
    // A second save without changes stores the same rows.
    ASSERT_EQ(g->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(elementy(id), e);

    // No birth date: no date after the name.
    g->Tekst[159].clear();
    ASSERT_EQ(g->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(elementy(id)[7].first, "Kowalski Jan");
}

// ---- the previous declaration --------------------------------------------------------------

TEST_F(Vat7D8, PredecessorAndCarriedOverpayment) {
    struct Poprzednik {
        Short typ, typPodatku;
        const char* pole151;
        const char* kwota175;
    };
    struct Przypadek {
        const char* opis;
        std::vector<Poprzednik> poprzednie;
        const char* pole42;
        const char* pole56;
    };
    const Przypadek przypadki[] = {
        {"VAT-7D z zaliczeniem", {{7712, 16, "1", "300"}}, "1500", "300"},
        {"VAT-7D bez zaliczenia", {{7712, 16, "2", "300"}}, "1500", "0"},
        {"VAT-7K", {{7696, 15, "", ""}}, "1500", "55"},
        {"brak", {}, "0", "55"},
        {"VAT-7D przed VAT-7K i VAT-7", {{2768, 1, "", ""}, {7712, 16, "1", "120"}, {7696, 15, "", ""}}, "1500", "120"},
    };
    for (const auto& c : przypadki) {
        host::db::execRaw("DELETE FROM HYK.PodElem WHERE POE_GIDNumer >= 60000");
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer >= 60000");
        Long id = 60000;
        for (const auto& p : c.poprzednie) {
            ++id;
            const Short m = p.typPodatku == 1 ? 12 : 4;
            host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, "
                                 "PON_Rok, PON_Miesiac, PON_Status, PON_Numer) VALUES (?, 1, ?, ?, 2015, ?, 1, 1)",
                                 {std::int64_t{p.typ}, std::int64_t{id}, std::int64_t{p.typPodatku}, std::int64_t{m}});
            host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, "
                                 "POE_KwotaL, POE_KwotaM) VALUES (?, 1, ?, 99, '', 1500, 1), (?, 1, ?, 151, ?, 0, 1), "
                                 "(?, 1, ?, 175, '', ?, 1)",
                                 {std::int64_t{p.typ}, std::int64_t{id}, std::int64_t{p.typ}, std::int64_t{id},
                                  std::string(p.pole151), std::int64_t{p.typ}, std::int64_t{id},
                                  Decimal::of(*p.kwota175 ? p.kwota175 : "0")});
        }
        rok = 2016;
        miesiac = 1;
        nowa();
        L(172) = Decimal(55);
        ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn) << c.opis;
        EXPECT_EQ(L(29), Decimal::of(c.pole42)) << c.opis;
        EXPECT_EQ(L(172), Decimal::of(c.pole56)) << c.opis;
        EXPECT_EQ(buf<PodNag>().GIDTyp, 7712) << c.opis;
    }
}

// ---- computation and rounding ----------------------------------------------------------------

TEST_F(Vat7D8, ComputationRoundingByCompanyAndYear) {
    std::vector<std::tuple<Short, Byte, Byte, Byte>> obliczenia;
    std::vector<std::tuple<Long, Long, Short, Short>> zaliczki;
    std::string netto = "10.40";
    host::ExportOverride<ObliczVat7Sig> oblicz("OBLICZVAT7", [&](Short r, Byte m, VatQueue& q, Byte c, Byte p) -> Short {
        obliczenia.emplace_back(r, m, c, p);
        q.free();
        auto dodaj = [&](int id, int flaga, int stawka, const std::string& n, const std::string& v) {
            q.buf = VatQueueRow{};
            q.buf.ID = Byte(id);
            q.buf.FLAGAVAT = Byte(flaga);
            q.buf.STAWKA = Decimal(stawka);
            q.buf.NETTO = Decimal::of(n);
            q.buf.VAT = Decimal::of(v);
            q.add();
        };
        dodaj(0, 1, 23, netto, "0");
        dodaj(150, 0, 0, netto, netto);
        return 0;
    });
    host::ExportOverride<StrukturaSprzedazySig> struktura("STRUKTURASPRZEDAZY", [](Short, Byte b) {
        EXPECT_EQ(b, 0);
        return 100.0;
    });
    host::ExportOverride<ObliczZaliczkiVat7DSig> zal(
        "OBLICZZALICZKI_VAT7D", [&](Long k, Long r, Short s, Decimal& a, Decimal& b, Decimal& c, Decimal& d, Short v) -> Short {
            zaliczki.emplace_back(k, r, s, v);
            a = Decimal::of("100.40");
            b = Decimal::of("200.60");
            c = Decimal(0);
            d = Decimal(0);
            return 0;
        });
    // The switches of VAT-7 (20) mean nothing here.
    ustaw("KwotyBezZaokraglen", 1);
    struct Przypadek {
        const char* opis;
        Short rok;
        bool firma257;
        const char *netto, *pole19, *pole25, *pole165;
    };
    for (auto c : {Przypadek{"2016", 2016, false, "10.50", "11", "11", "100"},
                   Przypadek{"2016, ujemne", 2016, false, "-10.50", "-11", "-11", "100"},
                   Przypadek{"2005: obcinanie", 2005, false, "10.99", "10", "10", "100"},
                   Przypadek{"firma 257", 2016, true, "10.40", "10.40", "10", "100.40"},
                   Przypadek{"firma 257, 2005", 2005, true, "10.99", "10.99", "10", "100.40"}}) {
        ustaw("Firma", c.firma257 ? 257 : 1);
        netto = c.netto;
        rok = c.rok;
        miesiac = 2;
        nowa();
        obliczenia.clear();
        zaliczki.clear();
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn) << c.opis;
        EXPECT_EQ(L(65), Decimal::of(c.pole19)) << c.opis;
        EXPECT_EQ(L(148), Decimal::of(c.pole25)) << c.opis;
        EXPECT_EQ(L(165), Decimal::of(c.pole165)) << c.opis;
        EXPECT_EQ(f->NieZaokraglajKwot, 0) << c.opis;
        ASSERT_EQ(obliczenia.size(), 1u);
        EXPECT_EQ(obliczenia[0], std::make_tuple(c.rok, Byte(2), Byte(0), Byte(17)));
        ASSERT_EQ(zaliczki.size(), 1u);
        EXPECT_EQ(zaliczki[0], std::make_tuple(Long(2), Long(c.rok), Short(94), Short(8)));
    }
    ustaw("Firma", 1);
}

// ---- recalculation -----------------------------------------------------------------------------

// The cases of the recalculation as one table: tax due (box 41 from item 112), input (box 42
// typed), what the user typed, and the boxes that follow.
TEST_F(Vat7D8, RecalculationCases) {
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<Short, const char*>> wpisane;
        std::vector<std::pair<Short, const char*>> wynik;
        Byte pole74;
    };
    const Przypadek przypadki[] = {
        {"41 = 51", {{112, "500"}, {29, "500"}, {96, "30"}},
         {{93, "0"}, {118, "0"}, {94, "0"}, {97, "30"}, {98, "0"}}, 0},
        {"nadwyżka mniejsza od zwrotu", {{112, "100"}, {29, "500"}, {98, "900"}, {147, "300"}, {140, "200"}, {150, "50"}},
         {{97, "400"}, {98, "400"}, {147, "300"}, {140, "100"}, {150, "0"}, {99, "0"}}, 0},
        {"zwrot ponad nadwyżkę", {{112, "100"}, {29, "500"}, {98, "1000"}}, {{98, "400"}, {99, "0"}}, 0},
        {"części ponad zwrot", {{112, "100"}, {29, "500"}, {98, "100"}, {147, "60"}, {140, "50"}, {150, "40"}},
         {{147, "60"}, {140, "40"}, {150, "0"}, {99, "300"}}, 0},
        {"bez nadwyżki: zwrot zerowany, 61 bez zmian", {{112, "500"}, {29, "100"}, {96, "30"}, {98, "50"}, {147, "50"}},
         {{94, "400"}, {96, "30"}, {97, "0"}, {98, "0"}, {147, "0"}, {99, "0"}}, 0},
        {"zaliczki ponad wpłatę, zaliczenie", {{112, "1000"}, {169, "700"}, {170, "600"}, {179, "2"}, {151, "1"}},
         {{94, "1000"}, {171, "1300"}, {173, "0"}, {174, "300"}, {175, "300"}, {178, "1300"}}, 1},
        {"zaliczki ponad wpłatę, bez zaliczenia", {{112, "1000"}, {169, "700"}, {170, "600"}, {179, "2"}, {151, "2"}},
         {{174, "300"}, {175, "0"}}, 2},
        {"do zapłaty po zaliczkach", {{112, "1000"}, {165, "300"}, {166, "200"}, {179, "0"}, {172, "100"}},
         {{169, "300"}, {170, "200"}, {176, "500"}, {171, "500"}, {173, "400"}, {174, "0"}}, 0},
        {"zaliczki z kwartału", {{112, "1000"}, {167, "300.40"}, {168, "0"}, {179, "1"}, {170, "-5"}},
         {{169, "300"}, {170, "0"}, {177, "300"}, {171, "300"}, {173, "700"}}, 0},
        {"zaliczenie ponad nadpłatę", {{112, "100"}, {169, "300"}, {179, "2"}, {151, "1"}, {175, "900"}},
         {{174, "200"}, {175, "200"}}, 1},
    };
    for (const auto& c : przypadki) {
        nowa();
        f->Liczba.fill(Decimal{});
        f->Dodatkowe.fill(Decimal{});
        f->sStatus = vat7::StatusBufor;
        ASSERT_EQ(f->UstawZaokraglanie(), Step::GoOn);
        for (auto [i, v] : c.wpisane) L(i) = Decimal::of(v);
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn) << c.opis;
        for (auto [i, v] : c.wynik) EXPECT_EQ(L(i).toString(2), Decimal::of(v).toString(2)) << c.opis << ": " << i;
        EXPECT_EQ(L(136), Decimal(int(c.pole74))) << c.opis;
        EXPECT_EQ(f->ZakladkaNadZP, c.pole74 == 1) << c.opis;
    }
    // Box 61 is disabled without an excess, enabled again with one.
    nowa();
    ASSERT_EQ(f->UstawZaokraglanie(), Step::GoOn);
    L(112) = Decimal(500);
    L(29) = Decimal(100);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_FALSE(f->Wlaczone96);
    L(29) = Decimal(600);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_TRUE(f->Wlaczone96);
}

// The ratio: the 98/2 limits under the indicator, then up to a whole percent (no switch on VAT-7D);
// an estimated ratio is written back adjusted.
TEST_F(Vat7D8, RatioRule) {
    struct Przypadek {
        const char* wpisany;
        Byte wskaznik;
        const char* wynik;
    };
    for (auto c : {Przypadek{"98.4", 1, "100"}, Przypadek{"98.0", 1, "98"}, Przypadek{"2.0", 1, "0"},
                   Przypadek{"2.3", 1, "3"}, Przypadek{"1.5", 0, "2"}, Przypadek{"99.2", 0, "100"},
                   Przypadek{"97.01", 0, "98"}}) {
        nowa();
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal::of(c.wpisany);
        f->WskaznikStruktury = c.wskaznik;
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        EXPECT_EQ(f->Wspolczynnik, Decimal::of(c.wynik)) << c.wpisany << " " << int(c.wskaznik);
        EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal::of(c.wynik)) << c.wpisany;
    }
}

// Company 257 keeps the cents of boxes 55-58 and 60; the others round them whatever the year.
TEST_F(Vat7D8, AdvancesRoundingByCompany) {
    for (bool firma257 : {false, true}) {
        ustaw("Firma", firma257 ? 257 : 1);
        rok = 2005;
        nowa();
        ASSERT_EQ(f->UstawZaokraglanie(), Step::GoOn);
        L(112) = Decimal::of("100.60");
        L(169) = Decimal::of("300.50");
        L(179) = Decimal(2);
        L(151) = Decimal(1);
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        EXPECT_EQ(L(171), Decimal::of(firma257 ? "300.50" : "301")) << firma257;
        EXPECT_EQ(L(70), Decimal::of("100.60"));
        EXPECT_EQ(L(174), Decimal::of(firma257 ? "199.90" : "200")) << firma257;
        EXPECT_EQ(L(175), L(174)) << firma257;
    }
    ustaw("Firma", 1);
}

TEST_F(Vat7D8, RefundSplitCheck) {
    struct Przypadek {
        const char *p63, *p64, *p65, *p66;
        bool zgodny;
    };
    for (auto c : {Przypadek{"100", "0", "60", "30", false}, Przypadek{"100", "0", "60", "40", true},
                   Przypadek{"0", "0", "0", "0", true}, Przypadek{"100", "100", "0", "0", true}}) {
        L(98) = Decimal::of(c.p63);
        L(150) = Decimal::of(c.p64);
        L(147) = Decimal::of(c.p65);
        L(140) = Decimal::of(c.p66);
        EXPECT_EQ(vat7::vat7d::podzialZwrotuZgodny(*f), c.zgodny) << c.p63 << " " << c.p64 << "+" << c.p65 << "+" << c.p66;
    }
}

// ---- payment lines ---------------------------------------------------------------------------

TEST_F(Vat7D8, PaymentLines) {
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
    const Przypadek przypadki[] = {
        {"do zapłaty", 2016, 2, {{173, "1200"}}, {{1, "1200", host::dayNumber(2016, 7, 25), 0}}},
        {"zwrot 500/400", 2016, 4, {{98, "900"}, {150, "500"}, {147, "400"}},
         {{2, "500", host::dayNumber(2017, 1, 25), 0}, {2, "400", host::dayNumber(2017, 3, 1), 0}}},
        {"zwrot 180 dni", 2016, 1, {{98, "100"}, {140, "100"}}, {{2, "100", host::dayNumber(2016, 9, 27), 0}}},
        {"nadpłata zaliczona w całości", 2016, 3, {{174, "300"}, {151, "1"}, {175, "300"}}, {}},
        {"nadpłata zaliczona w części", 2016, 3, {{174, "300"}, {151, "1"}, {175, "100"}},
         {{2, "200", host::dayNumber(2016, 10, 25), 1}}},
        {"nadpłata bez zaliczenia", 2016, 3, {{174, "300"}, {151, "0"}}, {{2, "300", host::dayNumber(2016, 10, 25), 1}}},
        {"nadpłata, inna wartość 59", 2016, 3, {{174, "300"}, {151, "2"}}, {}},
        {"zapłata i nadpłata", 2016, 3, {{173, "50"}, {98, "10"}, {150, "10"}, {174, "20"}},
         {{1, "50", host::dayNumber(2016, 10, 25), 0}, {2, "20", host::dayNumber(2016, 10, 25), 1}}},
    };
    for (const auto& c : przypadki) {
        f->Liczba.fill(Decimal{});
        for (auto [i, v] : c.pola) L(i) = Decimal::of(v);
        const auto linie = vat7::vat7d::liniePlatnosci(*f, c.rok, c.kwartal);
        ASSERT_EQ(linie.size(), c.linie.size()) << c.opis;
        for (std::size_t i = 0; i < linie.size(); ++i) {
            EXPECT_EQ(linie[i].lp, Short(i + 1)) << c.opis;
            EXPECT_EQ(linie[i].typ, c.linie[i].typ) << c.opis;
            EXPECT_EQ(linie[i].kwota, Decimal::of(c.linie[i].kwota)) << c.opis;
            EXPECT_EQ(linie[i].termin, c.linie[i].termin) << c.opis;
            EXPECT_EQ(linie[i].flagaVat7D, c.linie[i].flaga) << c.opis;
            EXPECT_EQ(linie[i].opis, c.linie[i].flaga ? vat7::vat7d::OpisNadplaty : "") << c.opis;
        }
    }
    // Through the service: in order, the first failure ends it.
    std::vector<std::tuple<Decimal, Short, Long, Short, Byte>> wywolania;
    Short odpowiedz = 1;
    host::ExportOverride<GenerujPlatnosciVat7Sig> generuj(
        "GENERUJPLATNOSCIVAT7", [&](std::string, std::string, Decimal& k, Short t, Long d, Short lp, Byte fl) -> Short {
            wywolania.emplace_back(k, t, d, lp, fl);
            return wywolania.size() == 2 ? odpowiedz : 1;
        });
    f->Liczba.fill(Decimal{});
    L(98) = Decimal(900);
    L(150) = Decimal(500);
    L(147) = Decimal(400);
    L(174) = Decimal(20);
    EXPECT_EQ(vat7::vat7d::generujPlatnosci(*f, 2016, 4, "d", "u"), 1);
    ASSERT_EQ(wywolania.size(), 3u);
    EXPECT_EQ(wywolania[2], std::make_tuple(Decimal(20), Short(2), Long(host::dayNumber(2017, 1, 25)), Short(3), Byte(1)));
    wywolania.clear();
    odpowiedz = 0;
    EXPECT_EQ(vat7::vat7d::generujPlatnosci(*f, 2016, 4, "d", "u"), 0);
    EXPECT_EQ(wywolania.size(), 2u);
}

// ---- the 2017 limit -------------------------------------------------------------------------

TEST_F(Vat7D8, PeriodClosedFrom2017) {
    EXPECT_FALSE(vat7::vat7d::okresZamkniety(2016));
    EXPECT_TRUE(vat7::vat7d::okresZamkniety(2017));
    rok = 2017;
    miesiac = 1;
    nowa();
    const std::string przed = stanBazy();
    host::svc::clearShownMessages();
    EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
    EXPECT_EQ(stanBazy(), przed);
    ASSERT_EQ(host::svc::shownMessages().size(), 1u);
    EXPECT_EQ(host::svc::shownMessages()[0].number, 2862);
    EXPECT_EQ(host::svc::shownMessages()[0].texts[0],
              "Zapisanie deklaracji VAT-7D za okres 1.2017 nie jest możliwe. Z dniem 01.01.2017 r. zniesiono "
              "rozliczenia kwartalne dla podatników innych niż tzw. „małe” przedsiębiorstwa.");
    // A stored declaration of 2017 saves in "Bufor", not once accepted or approved.
    f->ZadanieWejsciowe = 2;
    f->sStatus = vat7::StatusBufor;
    EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn);
    for (const char* s : {vat7::StatusZaakceptowana, vat7::StatusZatwierdzona}) {
        f->sStatus = s;
        EXPECT_EQ(f->ZapiszFormularz(), Step::Refused) << s;
    }
    f->sStatus = vat7::StatusAnulowana;
    EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn);
    // 2016 saves in any status.
    rok = 2016;
    miesiac = 4;
    nowa();
    f->sStatus = vat7::StatusZaakceptowana;
    EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn);
}

// ---- annexes ------------------------------------------------------------------------------------

TEST_F(Vat7D8, RequestAnnexesFromTheirBoxes) {
    nowa();
    f->sStatus = vat7::StatusBufor;
    L(6) = Decimal(1);
    L(121) = Decimal(1);
    L(134) = Decimal(1);
    L(136) = Decimal(1);
    f->VATZZ.LPOWODZWROTU = 4;
    f->VATZZ.WNIOSKOWANAKWOTAZW = Decimal(900);
    f->VATZT.KWOTAZWROTU25DNI = Decimal(500);
    f->NADZP.KWOTANADPLAT = Decimal(300);
    f->NADZP.TRESCUZASADNIENIA = "Zaliczenie nadpłaty";
    const Long id = zapisz();
    const std::string zal = "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_Glowna = " + w(id) + " AND PON_GIDTyp = ";
    const Long zz = Long(ile(zal + "2770")), zt = Long(ile(zal + "2771")), nad = Long(ile(zal + "7713"));
    ASSERT_GT(zz, 0);
    ASSERT_GT(zt, 0);
    ASSERT_GT(nad, 0);
    auto wiersz = [&](Long z) { return " FROM HYK.PodNag WHERE PON_GIDNumer = " + w(z); };
    EXPECT_EQ(ile("SELECT PON_TypPodatku" + wiersz(zz)), 20);
    EXPECT_EQ(ile("SELECT PON_Wersja" + wiersz(zz)), 5);
    EXPECT_EQ(ile("SELECT PON_Wersja" + wiersz(zt)), 5);
    EXPECT_EQ(ile("SELECT PON_TypPodatku" + wiersz(nad)), 22);
    EXPECT_EQ(ile("SELECT PON_Wersja" + wiersz(nad)), 2);
    EXPECT_EQ(tekst("SELECT PON_TrescUzasadnienia" + wiersz(nad)), "Zaliczenie nadpłaty");
    const long stempel = ile("SELECT PON_TStamp" + wiersz(id));
    for (Long z : {zz, zt, nad}) EXPECT_EQ(ile("SELECT PON_TStamp" + wiersz(z)), stempel) << z;
    auto ez = elementy(zz);
    EXPECT_EQ(ez[11].first, vat7::Powod4Czesc1);
    EXPECT_EQ(ez[12].first, vat7::Powod4Czesc2);
    EXPECT_EQ(ez[11].second, "4.00");
    EXPECT_EQ(ez[13].second, "900.00");
    EXPECT_EQ(ile("SELECT POE_Pozycja FROM HYK.PodElem WHERE POE_GIDNumer = " + w(zz) + " AND POE_GIDLp = 12"), 18);
    EXPECT_EQ(ile("SELECT POE_Pozycja FROM HYK.PodElem WHERE POE_GIDNumer = " + w(zz) + " AND POE_GIDLp = 10"), 109);
    EXPECT_EQ(elementy(zt)[11].second, "500.00");
    EXPECT_EQ(elementy(nad)[11].second, "300.00");

    // Read back: reason 4 whole (287 characters) whichever item comes first.
    auto g = otworz(id);
    EXPECT_EQ(g->VATZZ.SPOWODZWROTU, vat7::PowodyZwrotu[3]);
    EXPECT_EQ(g->VATZZ.LPOWODZWROTU, 4);
    EXPECT_EQ(g->NADZP.KWOTANADPLAT, Decimal(300));
    EXPECT_EQ(g->NADZP.GIDNUMER, nad);
    host::db::execRaw("UPDATE HYK.PodElem SET POE_GIDLp = 99 WHERE POE_GIDNumer = " + w(zz) + " AND POE_GIDLp = 11");
    host::db::execRaw("UPDATE HYK.PodElem SET POE_GIDLp = 11 WHERE POE_GIDNumer = " + w(zz) + " AND POE_GIDLp = 12");
    host::db::execRaw("UPDATE HYK.PodElem SET POE_GIDLp = 12 WHERE POE_GIDNumer = " + w(zz) + " AND POE_GIDLp = 99");
    g = otworz(id);
    EXPECT_EQ(g->VATZZ.SPOWODZWROTU.size(), vat7::PowodyZwrotu[3].size());

    // Box 74 off: the NAD-ZP annex goes with its items, the others stay.
    f->Liczba[136] = Decimal(2);
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(ile(zal + "7713"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + w(nad)), 0);
    EXPECT_EQ(ile(zal + "2771"), zt);
    // A reason other than 4 in item 11 alone.
    f->VATZZ.LPOWODZWROTU = 2;
    f->VATZZ.SPOWODZWROTU = std::string(vat7::PowodyZwrotu[1]);
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    ez = elementy(zz);
    EXPECT_EQ(ez[11].first, vat7::PowodyZwrotu[1]);
    EXPECT_EQ(ez.count(12), 0u);
}

}  // namespace

namespace {

// The host program's demo: the 2016 register once, the third quarter accepted with its payment
// lines, the fourth computed; a rerun recomputes the fourth and adds nothing else.
TEST_F(Vat7D8, DemoOf2016) {
    using DemoSig = Short(Short, Short, std::string&);
    std::string pierwszy, drugi;
    host::svc::clearShownMessages();
    ASSERT_EQ(host::bind<DemoSig>("VAT7D_8_DEMO")(2026, 11, pierwszy), 0) << pierwszy;
    for (auto& m : host::svc::shownMessages()) ADD_FAILURE() << m.number << " " << m.text;
    ASSERT_EQ(host::bind<DemoSig>("VAT7D_8_DEMO")(2026, 11, drugi), 0) << drugi;
    EXPECT_NE(pierwszy.find("2016.III: number 1, accepted"), std::string::npos) << pierwszy;
    EXPECT_NE(pierwszy.find("2016.IV (new)"), std::string::npos) << pierwszy;
    EXPECT_NE(drugi.find("2016.IV (recomputed)"), std::string::npos) << drugi;
    EXPECT_EQ(drugi.find("2016.III"), std::string::npos) << drugi;
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Rok = 2016"), 2);
    EXPECT_GT(ile("SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_VatRok = 2016"), 0);
    // The register's kinds reach their boxes of the third quarter: sales at 23, 8 and 5 %, the
    // intra-community supply, the export, fixed assets and the other purchases.
    auto pozycja = [&](int lp) {
        return ile("SELECT CAST(E.POE_KwotaL AS INTEGER) FROM HYK.PodElem E JOIN HYK.PodNag P ON P.PON_GIDTyp = "
                   "E.POE_GIDTyp AND P.PON_GIDNumer = E.POE_GIDNumer WHERE P.PON_GIDTyp = 7712 AND P.PON_Rok = 2016 "
                   "AND P.PON_Miesiac = 3 AND E.POE_GIDLp = " + std::to_string(lp));
    };
    const std::pair<int, long> pola[] = {{65, 39500}, {63, 5000}, {111, 2000}, {123, 15000},
                                         {59, 12000}, {47, 30000}, {51, 11000}, {94, 305}};
    for (auto [lp, kwota] : pola) EXPECT_EQ(pozycja(lp), kwota) << "item " << lp;
    const long linie = ile("SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_VatRok = 2016");
    std::string trzeci;
    ASSERT_EQ(host::bind<DemoSig>("VAT7D_8_DEMO")(2026, 11, trzeci), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_VatRok = 2016"), linie);
}

}  // namespace
