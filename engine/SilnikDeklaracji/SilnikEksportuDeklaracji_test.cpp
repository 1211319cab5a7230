// The exporter of user-defined declarations runs this engine over the stored declaration.
#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "engine/exports/CITXmle.h"
#include "engine/exports/SilnikEksportu.h"

using namespace host;
using namespace silnik::test;

namespace {

DefPodElem element(Long id, Byte typ, std::string nazwa, std::string wyrazenie, Byte oblicz, std::string tag,
                   std::string rodzic, std::string pomin = {}) {
    DefPodElem e = pole(id, id, 0, typ, std::move(nazwa), std::move(wyrazenie), oblicz);
    e.XMLLp = Byte(id);
    e.XMLTagNazwa = std::move(tag);
    e.XMLParTagNazwa = std::move(rodzic);
    e.Czcionka = std::move(pomin);
    return e;
}

Decimal zapisana(Long pon, Long lp) {
    db::Statement s("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer=? AND POE_GIDLp=?");
    s.bind(1, std::int64_t(pon));
    s.bind(2, std::int64_t(lp));
    return s.step() ? valueDecimal(s.column(0)).value_or(Decimal{}).round(2) : Decimal::of("-1");
}

}  // namespace

TEST_F(SilnikTest, TheExporterEvaluatesTagsAndSkipConditionsOnTheStoredDeclaration) {
    DefPodNag n = naglowek("EKS-TEST");
    n.XMLTagNazwa = "Deklaracja";
    n.XMLTagAtrybuty = "'rok=\"' & PON:Rok & '\"'";
    Long dpn = dodajDefinicje(
        n, {element(1, TypLiczba, "Kwota", "", 0, "Kwota", "Deklaracja"),
            element(2, TypZmienna, "Numer pola", "12", 1, "", ""),
            element(3, TypTekst, "Opis", "", 0, "'P_' & p2", "Deklaracja"),
            element(4, TypXMLTag, "Dodatkowe", "", 0, "Dodatkowe", "Deklaracja", "p1>100"),
            element(5, TypTekst, "Uwagi", "", 0, "Uwagi", "Dodatkowe")});
    DefPodNag z = naglowek("EKS-ZAL");
    z.Nadrzedna = "EKS-TEST";
    z.WersjaNadrzednej = 1;
    z.Zalacznik = 1;
    Long dpnZal = dodajDefinicje(z, {pole(1, 1, 1, TypLiczba, "Kwota załącznika", "7", 3)});

    Long pon = dodajDeklaracje(dpn, 2026, 11);
    dodajWartosc(pon, 1, "", "150");
    dodajWartosc(pon, 3, "abc", "0");
    dodajWartosc(pon, 5, "uwagi", "0");
    db::execRaw("UPDATE HYK.PodElem SET POE_KwotaM=1");
    Long zal = dodajDeklaracje(dpnZal, 2026, 11, 1, 0, pon);
    dodajWartosc(zal, 1, "", "5");

    // The caller's header record is its own again after the export.
    db::buf<PodNag>() = PodNag{};
    db::buf<PodNag>().GIDNumer = 4242;
    std::string t = PONGeneracjaXML(pon, 0, 1, 0);
    EXPECT_EQ(db::buf<PodNag>().GIDNumer, 4242);
    // Header fields, a value computed at the start and a stored value drive the tags; the stored
    // value makes the skip condition true.
    EXPECT_NE(t.find("<Deklaracja rok=\"2026\"><Kwota>150.00</Kwota><P_12>abc</P_12></Deklaracja>"), std::string::npos) << t;
    EXPECT_EQ(t.find("Uwagi"), std::string::npos) << t;
    db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL=100 WHERE POE_GIDNumer=" + std::to_string(pon) + " AND POE_GIDLp=1");
    t = PONGeneracjaXML(pon, 0, 1, 0);
    EXPECT_NE(t.find("<Dodatkowe><Uwagi>uwagi</Uwagi></Dodatkowe>"), std::string::npos) << t;

    // An export only reads: the attachment keeps its stored value, which the editor's computation
    // would replace with its formula's.
    EXPECT_EQ(zapisana(zal, 1), Decimal::of("5"));
    Queue<QTDEFINICJADEKLARACJI> q;
    auto edytor = std::make_unique<SilnikDeklaracjiClass>();
    ASSERT_EQ(edytor->Init(dpn, pon, 0, q), 1);
    edytor->UstawOkres(2026, 11, 0);
    edytor->ObliczStart(0);
    EXPECT_EQ(zapisana(zal, 1), Decimal::of("7"));
}

TEST_F(SilnikTest, TheExportersEngineSplitsNumbersAndReportsAFormulaThatFails) {
    auto s = UtworzSilnikEksportu();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->PodajSkladnikNumeru(2, 12000004, 0), 12);
    EXPECT_EQ(s->PodajSkladnikNumeru(2, 12000004, 2), 4);
    EXPECT_EQ(s->Init(999999, 0, 0), 0);
    // A formula that cannot be evaluated is reported and its text stands.
    ASSERT_EQ(s->Init(1, dodajDeklaracje(1, 2026, 11), 0), 1);
    s->BindujZmienne();
    EXPECT_EQ(s->PrzeliczWyrazenie("p2+1"), "1");
    EXPECT_EQ(s->PrzeliczWyrazenie("'a' & p999"), "'a' & p999");
    EXPECT_TRUE(pokazano(2861, "p999"));
    s->Kill();
}

// The export computes only what the declaration does not store, from what it stores: a
// multi-value variable's query runs only when a position left to compute reads it (a failing
// query shows where it runs).
TEST_F(SilnikTest, TheExporterRunsAVariablesQueryOnlyForAPositionNotStored) {
    const struct {
        const char* nazwa;
        bool zapisana;
        bool blad;
    } przypadki[] = {{"the reading position stored", true, false}, {"the reading position not stored", false, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        DefPodNag n = naglowek(std::string("EKS-ZM-") + (p.zapisana ? "1" : "2"));
        n.XMLTagNazwa = "Deklaracja";
        Long dpn = dodajDefinicje(
            n, {element(1, TypZmiennaWielowart, "Sumy", "SELECT x FROM HYK.BrakTakiejTabeli", 3, "", ""),
                element(2, TypLiczba, "Suma", "PoleZmiennej(1,'x','0')", 3, "Suma", "Deklaracja")});
        Long pon = dodajDeklaracje(dpn, 2026, 11);
        if (p.zapisana) dodajWartosc(pon, 2, "", "42");
        svc::clearShownMessages();
        std::string t = PONGeneracjaXML(pon, 0, 1, 0);
        if (p.zapisana) {
            EXPECT_NE(t.find("<Suma>42.00</Suma>"), std::string::npos) << t;
        }
        EXPECT_EQ(pokazano(2861, "zmienna wielowartościowa o ID=(1)"), p.blad);
    }
}
