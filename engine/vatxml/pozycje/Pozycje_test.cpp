#include "engine/vatxml/pozycje/Pozycje.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "host/rt/date.h"
#include "host/rt/text.h"
#include "host/svc/system_log.h"

namespace {

using namespace vatxml;
using namespace vatxml::pozycje;

// A context with a document whose PozycjeSzczegolowe is being filled.
struct Pozycje {
    KontekstEksportu k;
    explicit Pozycje(Short gidTyp = typ::VAT7) {
        k.Naglowek.GIDTyp = gidTyp;
        k.DokumentXML = host::CCCREATEINSTANCE<host::com::XmlDocument>(host::com::XmlDomProgId);
        k.WezelPozycje = k.DokumentXML->appendChild(k.DokumentXML->createElement("PozycjeSzczegolowe"));
    }
    void kwota(Short n, const char* v) { k.KwotyPozycji[std::size_t(n)] = Decimal::of(v); }
    // "P_10=58 P_11=144 ..." of the written elements.
    std::string zapisz(const Generacja& g) {
        ZapiszPozycje(k, g);
        std::string out;
        auto& d = *k.DokumentXML;
        for (auto n = d.firstElement(k.WezelPozycje); n; n = d.nextElement(n))
            out += (out.empty() ? "" : " ") + d.nodeName(n) + "=" + d.text(n);
        return out;
    }
};

}  // namespace

namespace {

// Every item holds its own number (so a wrong source shows), refund kind 1, flags 101011, an
// e-mail address with leading blanks, a telephone and the date of filling.
void kazdaInna(Pozycje& p) {
    for (Short n = 1; n <= 200; ++n) p.k.KwotyPozycji[std::size_t(n)] = Decimal(int(n));
    p.kwota(154, "1");
    p.k.FlagiCzynnosci = {1, 0, 1, 0, 1, 1};
    p.k.TekstyPozycji[104] = "  biuro@firma.pl";
    p.k.TekstyPozycji[135] = "600 100 200";
    p.k.TekstyPozycji[102] = "10-12-2026";
    p.k.KwotyPozycji[102] = Decimal(int(host::dayNumber(2026, 12, 10)));
}

// The sequences below are written by hand from the generations' tables.
constexpr const char* Wspolne10do38 =
    "P_10=58 P_11=144 P_12=191 P_13=61 P_14=145 P_15=111 P_16=112 P_17=63 P_18=64 P_19=65 P_20=66 P_21=123 "
    "P_22=59 P_23=125 P_24=126 P_25=148 P_26=149 P_27=127 P_28=128 P_29=192 P_30=193 P_31=80 P_32=81 P_33=82 "
    "P_34=138 P_35=139 P_36=116 P_37=122 P_38=129";
constexpr const char* Wspolne39do56 =
    " P_39=130 P_40=146 P_41=70 P_42=29 P_43=47 P_44=48 P_45=51 P_46=52 P_47=132 P_48=133 P_49=83 P_50=84 "
    "P_51=73 P_52=93 P_53=118 P_54=94 P_55=96 P_56=97";

TEST(PozycjeGeneracji, EveryItemDistinctAndEmpty) {
    const std::string do56 = std::string(Wspolne10do38) + Wspolne39do56;
    struct { const Generacja* g; std::string kazda; const char* pusta; } przypadki[] = {
        {&VAT7_20,
         do56 + " P_57=98 P_58=151 P_68=153 P_62=99 P_63=1 P_65=1 P_67=152 P_69=156 P_70=1 P_73=biuro@firma.pl "
                "P_74=600 100 200 P_75=2026-12-10",
         "P_40=0 P_41=0 P_54=0 P_70=2"},
        {&VAT7_19,
         do56 + " P_57=98 P_58=151 P_68=153 P_62=99 P_63=1 P_65=1 P_67=152 P_69=1 P_72=biuro@firma.pl "
                "P_73=600 100 200 P_74=2026-12-10",
         "P_40=0 P_41=0 P_54=0 P_69=2"},
        {&VAT7_18,
         do56 + " P_57=98 P_58=151 P_68=153 P_69=121 P_62=99 P_63=1 P_65=1 P_67=152 P_71=1 P_74=biuro@firma.pl "
                "P_75=600 100 200 P_76=2026-12-10",
         "P_40=0 P_41=0 P_54=0 P_71=2"},
        {&VAT7_17,
         do56 + " P_57=98 P_58=150 P_59=147 P_60=140 P_61=99 P_62=1 P_64=1 P_66=121 P_67=134 P_68=1 P_69=1 "
                "P_73=600 100 200 P_74=2026-12-10",
         "P_40=0 P_41=0 P_54=0 P_57=0 P_68=2"},
        {&VAT7_16,
         std::string(Wspolne10do38) +
             " P_39=146 P_40=70 P_41=29 P_42=47 P_43=48 P_44=51 P_45=52 P_46=132 P_47=133 P_48=83 P_49=73 P_50=93 "
             "P_51=118 P_52=94 P_53=96 P_54=97 P_55=98 P_56=150 P_57=147 P_58=140 P_59=99 P_60=1 P_62=1 P_64=1 "
             "P_65=121 P_66=134 P_67=1 P_68=1 P_72=600 100 200 P_73=2026-12-10",
         "P_39=0 P_40=0 P_52=0 P_55=0 P_64=2 P_67=2"},
    };
    for (auto& c : przypadki) {
        Pozycje kazda;
        kazdaInna(kazda);
        EXPECT_EQ(kazda.zapisz(*c.g), c.kazda) << c.g->nazwa;
        Pozycje pusta;
        EXPECT_EQ(pusta.zapisz(*c.g), c.pusta) << c.g->nazwa;
        EXPECT_EQ(pusta.k.BladEksportu, 0);
    }
}

// What a generation writes for these amounts besides what it writes for an empty declaration.
std::string poPustej(const Generacja& g, const std::vector<std::pair<Short, const char*>>& kwoty,
                     Short gidTyp = typ::VAT7) {
    std::set<std::string> zawsze;
    std::istringstream pusta(Pozycje(gidTyp).zapisz(g));
    for (std::string e; pusta >> e;) zawsze.insert(e);
    Pozycje p(gidTyp);
    for (auto [n, v] : kwoty) p.kwota(n, v);
    std::string wynik;
    std::istringstream s(p.zapisz(g));
    for (std::string e; s >> e;)
        if (!zawsze.count(e)) wynik += (wynik.empty() ? "" : " ") + e;
    return wynik;
}

// The refund choice, pairs, skipped rows, codes, texts and dates, generation by generation.
TEST(PozycjeGeneracji, RulesCaseTable) {
    struct Pozycja { Short n; const char* v; };
    struct Przypadek {
        const Generacja* g;
        std::vector<Pozycja> kwoty;
        std::string oczekiwane;   // besides what the generation writes for an empty declaration
    };
    const Przypadek przypadki[] = {
        // A pair with one zero is written whole; amounts as stored, no rounding.
        {&VAT7_20, {{111, "0"}, {112, "15"}}, "P_15=0 P_16=15"},
        {&VAT7_20, {{58, "1500.00"}, {144, "1500.5"}, {191, "-20.00"}, {61, "0.07"}}, "P_10=1500 P_11=1500.5 P_12=-20 P_13=0.07"},
        // v20: nothing of the refund without a positive P_57, whatever the kind.
        {&VAT7_20, {{98, "0"}, {154, "1"}, {151, "5"}, {99, "7"}}, "P_62=7"},
        {&VAT7_20, {{98, "-3"}, {154, "2"}, {150, "5"}}, ""},
        {&VAT7_20, {{98, "10"}, {154, "1"}, {151, "0"}, {150, "4"}}, "P_57=10"},
        {&VAT7_20, {{98, "10"}, {154, "1"}, {151, "10"}, {153, "0"}}, "P_57=10 P_58=10 P_68=0"},
        {&VAT7_20, {{98, "10"}, {154, "3"}, {147, "10"}, {151, "9"}, {150, "8"}}, "P_57=10 P_60=10"},
        {&VAT7_20, {{98, "10"}, {154, "4"}, {140, "10"}}, "P_57=10 P_61=10"},
        {&VAT7_20, {{98, "10"}, {154, "5"}, {140, "10"}}, "P_57=10"},
        // v19: the same refund rules, P_69 is the VAT-ZD answer.
        {&VAT7_19, {{98, "10"}, {154, "2"}, {150, "10"}, {156, "1"}, {195, "1"}}, "P_57=10 P_59=10 P_69=1"},
        // v18: the 25-day refund needs item 134; P_70 answers it whenever the kind is 2.
        {&VAT7_18, {{98, "5"}, {154, "2"}, {150, "5"}, {134, "0"}}, "P_57=5 P_70=2 P_69=2"},
        {&VAT7_18, {{98, "5"}, {154, "2"}, {150, "5"}, {134, "1"}}, "P_57=5 P_59=5 P_70=1 P_69=2"},
        {&VAT7_18, {{98, "5"}, {154, "1"}, {151, "5"}, {153, "1"}, {121, "1"}}, "P_57=5 P_58=5 P_68=1 P_69=1"},
        {&VAT7_18, {{98, "0"}, {154, "2"}, {150, "5"}, {134, "1"}, {121, "1"}, {99, "3"}}, "P_62=3"},
        // v17: the answers follow their amounts.
        {&VAT7_17, {{98, "0"}, {121, "1"}}, "P_66=1"},
        {&VAT7_17, {{98, "0"}, {121, "2"}}, ""},
        {&VAT7_17, {{98, "-1"}, {121, "1"}}, "P_57=-1"},
        {&VAT7_17, {{98, "500"}, {121, "0"}}, "P_57=500 P_66=2"},
        {&VAT7_17, {{150, "0"}, {134, "1"}}, "P_67=1"},
        {&VAT7_17, {{150, "20"}, {134, "0"}}, "P_58=20 P_67=2"},
        {&VAT7_17, {{195, "0"}}, ""},
        {&VAT7_17, {{195, "1"}}, "P_68=1 P_69=1"},
        // v16: 194 is always answered, the answers one number lower.
        {&VAT7_16, {{194, "1"}, {98, "0"}, {121, "1"}, {195, "2"}}, "P_64=1 P_65=1 P_67=1 P_68=1"},
    };
    for (const auto& c : przypadki) {
        std::vector<std::pair<Short, const char*>> kwoty;
        for (auto [n, v] : c.kwoty) kwoty.push_back({n, v});
        EXPECT_EQ(poPustej(*c.g, kwoty), c.oczekiwane) << c.g->nazwa << " " << c.oczekiwane;
    }
}

TEST(PozycjeGeneracji, FlagsTextsAndDates) {
    const struct { const Generacja* g; const char* element; } flaga2[] = {
        {&VAT7_20, "P_64=1"}, {&VAT7_17, "P_63=1"}, {&VAT7_16, "P_61=1"}};
    for (auto [g, element] : flaga2) {
        Pozycje p;
        p.k.FlagiCzynnosci = {0, 1, 0, 0, 0, 0};
        std::string w = p.zapisz(*g);
        EXPECT_NE(w.find(element), std::string::npos) << g->nazwa << ": " << w;
        EXPECT_EQ(w.find("=1"), w.find(element) + std::string(element).size() - 2) << w;   // no other flag
    }
    // 60 characters with two leading blanks: characters 3 to 42, trailing blanks cut.
    const std::string tel = "  " + std::string(38, 'x') + "  " + std::string(18, 'y');
    EXPECT_EQ(tekst40(tel), std::string(38, 'x'));
    EXPECT_EQ(tekst40("  abc" + std::string(60, 'd')), "abc" + std::string(37, 'd'));
    Pozycje p;
    p.k.TekstyPozycji[104] = "     ";                    // blanks only: nothing
    p.k.TekstyPozycji[135] = "  " + std::string(58, '7');
    p.k.KwotyPozycji[102] = Decimal(80000);              // a day without a text: no date
    std::string w = p.zapisz(VAT7_20);
    EXPECT_EQ(w, "P_40=0 P_41=0 P_54=0 P_70=2 P_74=" + std::string(40, '7'));
    EXPECT_EQ(host::formatIsoDate(0), "1800-12-28");   // day 0 of the stored dates
}

TEST(PozycjeGeneracji, VAT7DStopsAfterTheSharedPart) {
    for (auto [g, ostatni] : {std::pair{&VAT7_17, "P_53=118"}, std::pair{&VAT7_16, "P_51=118"}}) {
        Pozycje p(typ::VAT7D);
        kazdaInna(p);
        std::string w = p.zapisz(*g);
        EXPECT_EQ(w.substr(w.size() - std::string(ostatni).size()), ostatni) << w;
    }
    // A zero last element still ends the part.
    Pozycje p(typ::VAT7D);
    p.kwota(94, "3");
    EXPECT_EQ(p.zapisz(VAT7_17), "P_40=0 P_41=0");
}

TEST(PozycjeGeneracji, RefusedElementStopsTheWriter) {
    Pozycje p;
    kazdaInna(p);
    p.k.BladEksportu = 0;
    host::com::FailureInjection f;
    f.failFor("createElement", "P_20");
    EXPECT_EQ(p.zapisz(VAT7_20),
              "P_10=58 P_11=144 P_12=191 P_13=61 P_14=145 P_15=111 P_16=112 P_17=63 P_18=64 P_19=65");
    EXPECT_EQ(p.k.BladEksportu, 1);
}

// The table of VAT-7 (20) and VAT-7K (14), written by hand row by row: each row alone against an
// empty declaration (which writes P_40, P_41, P_54 as 0 and P_70 as 2), so each element shows its
// own source item and its own condition. A negative amount tells "written when not zero" from
// "written when above zero"; one amount of a pair writes both.
TEST(PozycjeGeneracji, NewestTableRowByRow) {
    const std::pair<const char*, Short> niezerowe[] = {
        {"P_10", 58},  {"P_11", 144}, {"P_12", 191}, {"P_13", 61},  {"P_14", 145}, {"P_21", 123}, {"P_22", 59},
        {"P_31", 80},  {"P_36", 116}, {"P_37", 122}, {"P_38", 129}, {"P_39", 130}, {"P_42", 29},  {"P_47", 132},
        {"P_48", 133}, {"P_49", 83},  {"P_50", 84},  {"P_51", 73},  {"P_52", 93},  {"P_53", 118}, {"P_55", 96},
        {"P_56", 97},  {"P_62", 99},  {"P_67", 152}, {"P_69", 156},
    };
    for (auto [element, item] : niezerowe) {
        EXPECT_EQ(poPustej(VAT7_20, {{item, "-3.5"}}), std::string(element) + "=-3.5") << element;
        EXPECT_EQ(poPustej(VAT7_20, {{item, "0"}}), "") << element;
    }
    struct Para { const char* pierwszy; Short a; const char* drugi; Short b; };
    const Para pary[] = {
        {"P_15", 111, "P_16", 112}, {"P_17", 63, "P_18", 64},   {"P_19", 65, "P_20", 66},   {"P_23", 125, "P_24", 126},
        {"P_25", 148, "P_26", 149}, {"P_27", 127, "P_28", 128}, {"P_29", 192, "P_30", 193}, {"P_32", 81, "P_33", 82},
        {"P_34", 138, "P_35", 139}, {"P_43", 47, "P_44", 48},   {"P_45", 51, "P_46", 52},
    };
    for (const auto& p : pary) {
        const std::string a = p.pierwszy, b = p.drugi;
        EXPECT_EQ(poPustej(VAT7_20, {{p.a, "-2"}}), a + "=-2 " + b + "=0") << a;
        EXPECT_EQ(poPustej(VAT7_20, {{p.b, "7"}}), a + "=0 " + b + "=7") << b;
    }
    // Always written: the value in place of the empty declaration's 0.
    for (auto [element, item] : {std::pair{"P_40", Short(146)}, {"P_41", Short(70)}, {"P_54", Short(94)}})
        EXPECT_EQ(poPustej(VAT7_20, {{item, "-4"}}), std::string(element) + "=-4") << element;
    // Above zero only, and the refund of the kind of item 154 under it.
    EXPECT_EQ(poPustej(VAT7_20, {{98, "-1"}}), "");
    EXPECT_EQ(poPustej(VAT7_20, {{98, "5"}}), "P_57=5");
    const struct { Short rodzaj, item; const char* oczekiwane; } zwroty[] = {
        {1, 151, "P_57=5 P_58=9 P_68=0"}, {2, 150, "P_57=5 P_59=9"}, {3, 147, "P_57=5 P_60=9"}, {4, 140, "P_57=5 P_61=9"}};
    for (const auto& z : zwroty) {
        const std::string rodzaj = std::to_string(z.rodzaj);
        EXPECT_EQ(poPustej(VAT7_20, {{98, "5"}, {154, rodzaj.c_str()}, {z.item, "9"}}), z.oczekiwane) << z.rodzaj;
    }
    EXPECT_EQ(poPustej(VAT7_20, {{98, "5"}, {154, "1"}, {151, "9"}, {153, "-6"}}), "P_57=5 P_58=9 P_68=-6");
    // The answer about the VAT-ZD notification: 1 for any amount but zero.
    EXPECT_EQ(poPustej(VAT7_20, {{195, "-1"}}), "P_70=1");
    // The activity flags: element by flag.
    for (auto [flaga, element] : {std::pair{5, "P_63=1"}, {1, "P_64=1"}, {2, "P_65=1"}, {3, "P_66=1"}}) {
        Pozycje p;
        p.k.FlagiCzynnosci[std::size_t(flaga)] = 1;
        EXPECT_EQ(p.zapisz(VAT7_20), std::string("P_40=0 P_41=0 P_54=0 ") + element + " P_70=2") << element;
    }
    // The texts and the date: e-mail address, telephone, date of filling.
    Pozycje t;
    t.k.TekstyPozycji[104] = "a@b.pl";
    t.k.TekstyPozycji[135] = "22 100";
    t.k.TekstyPozycji[102] = "x";
    t.k.KwotyPozycji[102] = Decimal(int(host::dayNumber(2020, 2, 29)));
    EXPECT_EQ(t.zapisz(VAT7_20), "P_40=0 P_41=0 P_54=0 P_70=2 P_73=a@b.pl P_74=22 100 P_75=2020-02-29");
}

}  // namespace

namespace {

// "P_n=v ..." with every number n moved by `o`.
std::string przesun(const std::string& s, int o) {
    std::istringstream in(s);
    std::string out;
    for (std::string e; in >> e;) {
        const auto rowna = e.find('=');
        if (e.rfind("P_", 0) == 0 && rowna != std::string::npos)
            e = "P_" + std::to_string(std::stoi(e.substr(2, rowna - 2)) + o) + e.substr(rowna);
        out += (out.empty() ? "" : " ") + e;
    }
    return out;
}

// The common part of VAT-7D (2) to (4), written by hand from its table.
constexpr const char* WspolnaD =
    "P_20=58 P_21=144 P_22=191 P_23=61 P_24=145 P_25=111 P_26=112 P_27=63 P_28=64 P_29=65 P_30=66 P_31=123 "
    "P_32=59 P_33=125 P_34=126 P_35=148 P_36=149 P_37=127 P_38=128 P_39=192 P_40=193 P_41=138 P_42=139 P_43=116 "
    "P_44=129 P_45=146 P_46=70 P_47=29 P_48=117 P_49=47 P_50=48 P_51=51 P_52=52 P_53=132 P_54=133 P_55=73 P_56=93 "
    "P_57=118 P_58=94 P_59=171 P_60=172 P_61=173 P_62=174 P_63=1 P_64=175 P_65=96 P_66=97 P_67=98 P_68=150 "
    "P_69=147 P_70=140 P_71=99 P_72=1 P_74=1";

TEST(PozycjeGeneracji, VAT7DEveryItemDistinctAndEmpty) {
    const std::string wspolna = WspolnaD;
    const std::string do53 = std::string(Wspolne10do38) +
        " P_39=130 P_40=146 P_41=70 P_42=29 P_43=47 P_44=48 P_45=51 P_46=52 P_47=132 P_48=133 P_49=83 P_50=84 "
        "P_51=73 P_52=93 P_53=118";
    const std::string do51 = std::string(Wspolne10do38) +
        " P_39=146 P_40=70 P_41=29 P_42=47 P_43=48 P_44=51 P_45=52 P_46=132 P_47=133 P_48=83 P_49=73 P_50=93 P_51=118";
    struct { const Generacja* g; std::string kazda; const char* pusta; } przypadki[] = {
        {&VAT7D_8,
         do53 + " P_54=94 P_55=171 P_56=172 P_57=173 P_58=174 P_59=1 P_60=175 P_61=96 P_62=97 P_63=98 P_64=150 "
                "P_65=147 P_66=140 P_67=99 P_68=1 P_70=1 P_72=121 P_73=134 P_75=1 P_76=1 P_80=600 100 200 "
                "P_81=2026-12-10",
         "P_40=0 P_41=0 P_57=0 P_63=0 P_75=2"},
        {&VAT7D_7,
         do51 + " P_52=94 P_53=171 P_54=172 P_55=173 P_56=174 P_57=1 P_58=175 P_59=96 P_60=97 P_61=98 P_62=150 "
                "P_63=147 P_64=140 P_65=99 P_66=1 P_68=1 P_70=1 P_71=121 P_72=134 P_74=1 P_75=1 P_79=600 100 200 "
                "P_80=2026-12-10",
         "P_39=0 P_40=0 P_55=0 P_61=0 P_70=2 P_74=2"},
        {&VAT7D_2, wspolna + " P_76=1 P_77=121 P_78=134", "P_45=0 P_46=0 P_58=0 P_59=0 P_61=0"},
        {&VAT7D_3, wspolna + " P_76=121 P_77=134", "P_45=0 P_46=0 P_58=0 P_59=0 P_61=0"},
        {&VAT7D_4, wspolna + " P_76=1 P_77=121 P_78=134 P_80=1 P_81=196",
         "P_45=0 P_46=0 P_55=0 P_58=0 P_59=0 P_61=0 P_66=0 P_67=0 P_71=0 P_76=2"},
        {&VAT7D_5, przesun(wspolna, -10) + " P_66=1 P_67=121 P_68=134 P_70=1 P_75=600 100 200 P_76=2026-12-10",
         "P_35=0 P_36=0 P_45=0 P_48=0 P_49=0 P_51=0 P_56=0 P_57=0 P_61=0 P_66=2"},
    };
    for (auto& c : przypadki) {
        Pozycje kazda(typ::VAT7D);
        kazdaInna(kazda);
        EXPECT_EQ(kazda.zapisz(*c.g), c.kazda) << c.g->nazwa;
        EXPECT_EQ(kazda.k.BladEksportu, 0) << c.g->nazwa;
        Pozycje pusta(typ::VAT7D);
        EXPECT_EQ(pusta.zapisz(*c.g), c.pusta) << c.g->nazwa;
    }
}

TEST(PozycjeGeneracji, VAT7DRulesCaseTable) {
    struct Przypadek {
        const Generacja* g;
        std::vector<std::pair<Short, const char*>> kwoty;
        std::string oczekiwane;   // besides what the generation writes for an empty declaration
    };
    const std::string tel50(50, '5');
    const Przypadek przypadki[] = {
        // Overpayment: shown when it, its crediting or the credited amount is set.
        {&VAT7D_8, {{174, "0"}, {151, "0"}, {175, "0"}}, ""},
        {&VAT7D_8, {{151, "1"}}, "P_58=0 P_59=1"},
        {&VAT7D_8, {{174, "300"}, {151, "1"}, {175, "300"}}, "P_58=300 P_59=1 P_60=300"},
        {&VAT7D_5, {{174, "0"}, {151, "1"}, {175, "5"}}, ""},
        {&VAT7D_5, {{174, "10"}, {151, "1"}}, "P_52=10 P_53=1 P_54=0"},
        // Applications: none without a refund unless asked for; a refund answers 2 by default.
        {&VAT7D_8, {{98, "0"}, {121, "2"}}, ""},
        {&VAT7D_8, {{98, "100"}, {121, "0"}}, "P_63=100 P_72=2"},
        {&VAT7D_4, {{98, "100"}, {121, "0"}}, "P_67=100 P_77=2"},
        {&VAT7D_8, {{136, "2"}, {151, "0"}}, "P_74=2"},
        {&VAT7D_8, {{136, "2"}, {151, "1"}}, "P_58=0 P_59=1"},
        // The VAT-ZD attachments: a constant, the count of item 196, or the flag alone.
        {&VAT7D_8, {{195, "1"}, {196, "3"}}, "P_75=1 P_76=1"},
        {&VAT7D_4, {{195, "1"}, {196, "3"}}, "P_80=1 P_81=3"},
        {&VAT7D_5, {{195, "1"}, {196, "3"}}, "P_70=1"},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(poPustej(*c.g, c.kwoty, typ::VAT7D), c.oczekiwane) << c.g->nazwa << " " << c.oczekiwane;
    // A telephone of 50 characters: 40 in (8), whole in (5).
    Pozycje d8(typ::VAT7D), d5(typ::VAT7D);
    d8.k.TekstyPozycji[135] = d5.k.TekstyPozycji[135] = tel50;
    const std::string w8 = d8.zapisz(VAT7D_8);
    EXPECT_NE(w8.find("P_80=" + std::string(40, '5')), std::string::npos);
    EXPECT_EQ(w8.find("P_80=" + std::string(41, '5')), std::string::npos);
    EXPECT_NE(d5.zapisz(VAT7D_5).find("P_75=" + tel50), std::string::npos);
    // Flags 1 and 5 only in (2).
    for (const Generacja* g : {&VAT7D_2, &VAT7D_3, &VAT7D_4, &VAT7D_5, &VAT7D_7, &VAT7D_8}) {
        Pozycje p(typ::VAT7D);
        p.k.FlagiCzynnosci = {1, 0, 0, 0, 1, 0};
        const std::string w = p.zapisz(*g);
        EXPECT_EQ(w.find("=1") != std::string::npos, g == &VAT7D_2) << g->nazwa << ": " << w;
    }
}

// VAT-7D (5) writes the date of filling always: without one the export fails, never 1800-12-28.
TEST(PozycjeGeneracji, VAT7D5RequiresTheDateOfFilling) {
    host::SystemLogClass log;
    log.Start();
    Pozycje p(typ::VAT7D);
    p.k.Log = &log;
    const std::string w = p.zapisz(VAT7D_5);
    EXPECT_EQ(w.find("P_76"), std::string::npos);
    EXPECT_EQ(p.k.BladEksportu, 1);
    EXPECT_EQ(host::svc::linesOfKind(log.root(), host::LogBlad), (std::vector<std::string>{"Nie dodano znacznika P_76.|0"}));
    Pozycje z(typ::VAT7D);
    z.k.KwotyPozycji[102] = Decimal(82527);
    EXPECT_NE(z.zapisz(VAT7D_5).find("P_76=2026-12-10"), std::string::npos);
    EXPECT_EQ(z.k.BladEksportu, 0);
}

}  // namespace

namespace {

// The older generations (one column each of the cross table).
TEST(PozycjeGeneracji, OlderGenerationsFromTheCrossTable) {
    Pozycje kazda;
    kazdaInna(kazda);
    EXPECT_EQ(kazda.zapisz(VAT7_15),
              "P_10=58 P_11=144 P_12=191 P_13=61 P_14=145 P_15=111 P_16=112 P_17=63 P_18=64 P_19=65 P_20=66 "
              "P_21=123 P_22=59 P_23=125 P_24=126 P_25=148 P_26=149 P_27=127 P_28=128 P_29=192 P_30=193 P_31=80 "
              "P_32=81 P_33=82 P_34=138 P_35=139 P_36=116 P_37=129 P_38=146 P_39=70 P_40=29 P_41=47 P_42=48 P_43=51 "
              "P_44=52 P_45=132 P_46=133 P_47=83 P_48=73 P_49=93 P_50=118 P_51=94 P_52=96 P_53=97 P_54=98 P_55=150 "
              "P_56=147 P_57=140 P_58=99 P_59=1 P_61=1 P_63=1 P_64=121 P_65=134 P_66=1 P_67=1 "
              "P_71=600 100 200 P_72=2026-12-10");
    // An empty declaration, generation by generation.
    const std::pair<const Generacja*, const char*> puste[] = {
        {&VAT7_15, "P_38=0 P_39=0 P_51=0 P_54=0 P_63=2 P_66=2"},
        {&VAT7_13, "P_45=0 P_46=0 P_55=0 P_58=0 P_60=0 P_61=0 P_65=0 P_70=2"},
        {&VAT7_12, "P_45=0 P_46=0 P_58=0"},
        {&VAT7_11, "P_45=0 P_46=0 P_58=0"},
        {&VAT7_10, "P_42=0 P_43=0 P_55=0"},
        {&VAT7_9, "P_40=0 P_41=0 P_53=0"},
    };
    for (auto [g, oczekiwane] : puste) EXPECT_EQ(Pozycje().zapisz(*g), oczekiwane) << g->nazwa;

    // VAT-7 (14), VAT-7K (8): the date of filling is always written; without one the export fails.
    host::SystemLogClass log;
    log.Start();
    Pozycje p14;
    p14.k.Log = &log;
    EXPECT_EQ(p14.zapisz(VAT7_14), "P_35=0 P_36=0 P_45=0 P_48=0 P_50=0 P_51=0 P_55=0 P_60=2");
    EXPECT_EQ(p14.k.BladEksportu, 1);
    EXPECT_EQ(host::svc::linesOfKind(log.root(), host::LogBlad), (std::vector<std::string>{"Nie dodano znacznika P_69.|0"}));

    struct Przypadek {
        const Generacja* g;
        std::vector<std::pair<Short, const char*>> kwoty;
        std::string oczekiwane;
    };
    const Przypadek przypadki[] = {
        {&VAT7_15, {{111, "0"}, {112, "15"}}, "P_15=0 P_16=15"},
        {&VAT7_11, {{111, "0"}, {112, "15"}}, "P_25=0 P_26=15"},
        {&VAT7_15, {{98, "0"}, {121, "1"}}, "P_64=1"},
        {&VAT7_15, {{98, "0"}, {121, "2"}}, ""},
        {&VAT7_15, {{98, "500"}, {121, "0"}}, "P_54=500 P_64=2"},
        {&VAT7_11, {{98, "500"}, {121, "0"}}, "P_61=500 P_71=2"},
        {&VAT7_12, {{98, "500"}, {121, "1"}}, "P_61=500 P_70=1"},
        {&VAT7_15, {{195, "1"}, {196, "4"}}, "P_66=1 P_67=1"},
        {&VAT7_13, {{195, "1"}, {196, "4"}}, "P_73=1 P_74=4"},
        {&VAT7_14, {{195, "1"}, {196, "4"}, {102, "82527"}}, "P_63=1 P_69=2026-12-10"},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(poPustej(*c.g, c.kwoty), c.oczekiwane) << c.g->nazwa << " " << c.oczekiwane;

    // Flags 2 and 5.
    const std::pair<const Generacja*, const char*> flagi[] = {
        {&VAT7_15, "P_60=1"}, {&VAT7_11, "P_67=1 P_70=1"}, {&VAT7_10, "P_63=1 P_66=1"}};
    for (auto [g, oczekiwane] : flagi) {
        Pozycje p;
        p.k.FlagiCzynnosci = {0, 1, 0, 0, 1, 0};
        std::string w, e;
        std::istringstream s(p.zapisz(*g));
        while (s >> e)
            if (e.size() > 2 && e.substr(e.size() - 2) == "=1") w += (w.empty() ? "" : " ") + e;
        EXPECT_EQ(w, oczekiwane) << g->nazwa;
    }
    // A telephone of 60 characters with two leading blanks: characters 3 to 42 in (15), as stored in (14).
    const std::string tel = "  " + std::string(58, '8');
    Pozycje t15, t14;
    t15.k.TekstyPozycji[135] = t14.k.TekstyPozycji[135] = tel;
    t14.k.KwotyPozycji[102] = Decimal(82527);
    EXPECT_NE(t15.zapisz(VAT7_15).find("P_71=" + std::string(40, '8')), std::string::npos);
    t14.zapisz(VAT7_14);
    EXPECT_NE(t14.k.DokumentXML->xml().find("<P_68>" + tel + "</P_68>"), std::string::npos);
    // A VAT-7D through (15) ends after P_50; VAT-7D (6) goes on with its own rows one number below (7).
    Pozycje d(typ::VAT7D);
    kazdaInna(d);
    std::string w = d.zapisz(VAT7_15);
    EXPECT_EQ(w.substr(w.size() - 8), "P_50=118");
    Pozycje d6(typ::VAT7D);
    EXPECT_EQ(d6.zapisz(VAT7D_6), "P_38=0 P_39=0 P_54=0 P_60=0 P_69=2 P_73=2");
}

}  // namespace
