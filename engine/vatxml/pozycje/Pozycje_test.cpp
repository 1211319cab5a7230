#include "engine/vatxml/pozycje/Pozycje.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "forms/vat7/gen/g20.h"
#include "host/rt/date.h"
#include "host/rt/text.h"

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
        for (void* n = first(k.WezelPozycje); n; n = next(n)) out += (out.empty() ? "" : " ") + napis(n);
        return out;
    }
    static void* first(host::com::XmlElement e);
    static void* next(void* n);
    static std::string napis(void* n);
};

}  // namespace

// The written elements are read back from the serialised text (the document has no reader API).
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

void* Pozycje::first(host::com::XmlElement e) { return xmlFirstElementChild(static_cast<xmlNodePtr>(e.handle())); }
void* Pozycje::next(void* n) { return xmlNextElementSibling(static_cast<xmlNodePtr>(n)); }
std::string Pozycje::napis(void* n) {
    auto* node = static_cast<xmlNodePtr>(n);
    xmlChar* t = xmlNodeGetContent(node);
    std::string s = reinterpret_cast<const char*>(node->name) + std::string("=") + reinterpret_cast<const char*>(t);
    xmlFree(t);
    return s;
}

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
        std::set<std::string> zawsze;
        std::istringstream pusta(Pozycje().zapisz(*c.g));
        for (std::string e; pusta >> e;) zawsze.insert(e);
        Pozycje p;
        for (auto [n, v] : c.kwoty) p.kwota(n, v);
        std::string wynik;
        std::istringstream s(p.zapisz(*c.g));
        for (std::string e; s >> e;)
            if (!zawsze.count(e)) wynik += (wynik.empty() ? "" : " ") + e;
        EXPECT_EQ(wynik, c.oczekiwane) << c.g->nazwa << " " << c.oczekiwane;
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

// Where an element's number is the form's box number, its item is the one the form stores there.
TEST(PozycjeGeneracji, NewestTableAgreesWithTheFormsCatalogue) {
    int sprawdzone = 0;
    for (const Wiersz* w : wiersze(VAT7_20)) {
        const int box = std::stoi(std::string(w->element + 2));
        if (w->zrodlo != Zrodlo::Pozycja || box > 57) continue;
        bool jest = false;
        for (const auto& row : vat7::g20::Catalogue)
            if (row.ordinal == box) {
                EXPECT_EQ(row.item, w->numer) << w->element;
                jest = true;
            }
        EXPECT_TRUE(jest) << w->element;
        ++sprawdzone;
    }
    EXPECT_EQ(sprawdzone, 48);
}

}  // namespace
