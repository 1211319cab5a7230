// The period change of a new declaration: which ratio inputs it fetches again (by the record's
// period-change rule) and the one recalculation at its end, after the new period's carried amount.
#include "forms/vat7/window/form_test.h"

namespace {

using host::db::buf;
using host::ui::Window;
using vat7::test::FormTest;

class Vat7PeriodChange : public FormTest {
protected:
    int struktury = 0, wskazniki = 0;
    std::unique_ptr<host::ExportOverride<StrukturaSprzedazySig>> struktura;
    std::unique_ptr<host::ExportOverride<Vat7WskaznikStrSprzedazySig>> wskaznik;

    void SetUp() override {
        FormTest::SetUp();
        struktura = std::make_unique<host::ExportOverride<StrukturaSprzedazySig>>("STRUKTURASPRZEDAZY", [this](Short, Byte) {
            ++struktury;
            return 80.0;
        });
        wskaznik = std::make_unique<host::ExportOverride<Vat7WskaznikStrSprzedazySig>>(
            "VAT7_WSKAZNIKSTRSPRZEDAZY", [this](Short, Short, Byte, Byte& w) -> Short {
                ++wskazniki;
                w = 0;
                return 0;
            });
    }
    void TearDown() override {
        wskaznik.reset();
        struktura.reset();
        FormTest::TearDown();
    }
};

// A typed estimate survives a change of the month only where the record fetches the structure on
// a year change alone; the year change replaces it under both rules, and the indicator is fetched
// at every change. Moving into the month after a declaration carrying 400 brings box 42 and then
// the surplus and the carried amount of the new period (one recalculation at the end).
TEST_F(Vat7PeriodChange, StructureByTheRecordsRuleAndOneRecalculationAfterTheCarry) {
    using vat7::PeriodChangeRatio;
    (void)zapisanaWersji(vat7::v20, 2021, 2, [](vat7::FormData& d) { d.Liczba[99] = Decimal(400); });
    for (auto regula : {PeriodChangeRatio::EveryChange, PeriodChangeRatio::YearChange}) {
        const std::string nazwa = regula == PeriodChangeRatio::EveryChange ? "every change" : "year change";
        vat7::FormVersion v = vat7::v20;
        v.policies.periodChangeRatio = regula;
        host::db::CLEAR<PodNag>();
        rok = 2021;
        miesiac = 1;
        host::GLOBALREQUEST() = 1;
        host::test::UiScript s;
        auto pole = [](Window& w, Short item) { return w.text("?VAT7:Liczba_" + std::to_string(item)); };
        s.in("VAT_7_20")
            .select("?PON:Szacunkowy", 2)
            .type("?PON:StrukturaSprzedazy", "57")
            .check([&](Window&) {
                EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal(57)) << nazwa;
                struktury = wskazniki = 0;
            })
            .type("?PON:Miesiac", "3")
            .check([&](Window& w) {
                const bool kazda = regula == PeriodChangeRatio::EveryChange;
                EXPECT_EQ(struktury, kazda ? 1 : 0) << nazwa;
                EXPECT_GE(wskazniki, 1) << nazwa;  // the new declaration's set-up fetches it too
                EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal(kazda ? 80 : 57)) << nazwa;
                for (Short item : {29, 73, 97, 99}) EXPECT_EQ(pole(w, item), "400.00") << nazwa << " item " << item;
                EXPECT_EQ(pole(w, 94), "0.00") << nazwa;
                struktury = wskazniki = 0;
            })
            .type("?PON:Rok", "2020")
            .check([&](Window& w) {
                EXPECT_EQ(struktury, 1) << nazwa;
                EXPECT_GE(wskazniki, 1) << nazwa;  // the new declaration's set-up fetches it too
                EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal(80)) << nazwa;
                // March 2020 has no predecessor: nothing carried, nothing to refund.
                for (Short item : {29, 97, 99}) EXPECT_EQ(pole(w, item), "0.00") << nazwa << " item " << item;
            })
            .close();
        host::svc::pushAnswer(host::ButtonNo, 1213);
        vat7::Vat7Form forma{v, rok, miesiac};
        EXPECT_EQ(forma.run(), 0) << nazwa;
        host::svc::scriptedAnswers().clear();
        EXPECT_EQ(s.pending(), 0u) << nazwa;
    }
}

// The records' own rules: the estimate typed into a new declaration is fetched again on a change
// of the period within the year only by the records that fetch on every change (VAT-7 (14),
// VAT-7K (8)); a change of the year replaces it under every record, and the indicator is fetched
// at each change. The year typed is another of the version's own years (a year outside them
// reopens the declaration in the version that files it); a version filed in one year only
// (VAT-7 (11), VAT-7K (5)) has no year to change to (0).
TEST_F(Vat7PeriodChange, EachRecordFetchesTheStructureByItsRule) {
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
        bool kazdaZmiana;
        Short rokZmiany;
    };
    const Przypadek przypadki[] = {
        {&vat7::v14, 2014, 9, true, 2013},  {&vat7::v13, 2013, 3, false, 2014}, {&vat7::v12, 2012, 12, false, 2011},
        {&vat7k::v8, 2014, 3, true, 2013},  {&vat7k::v7, 2013, 2, false, 2014}, {&vat7k::v6, 2012, 4, false, 2011},
        {&vat7::v11, 2010, 11, false, 0}, {&vat7k::v5, 2010, 4, false, 0}, {&vat7::v10, 2009, 11, false, 2008},
        {&vat7k::v3, 2009, 3, false, 2010}, {&vat7::v9, 2008, 11, false, 2009},
        {&vat7::v8, 2005, 11, false, 2006},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.v->id.exportName);
        host::db::CLEAR<PodNag>();
        rok = c.rok;
        miesiac = c.okres;
        host::GLOBALREQUEST() = 1;
        host::test::UiScript s;
        s.in(std::string(c.v->id.procedureName))
            .select("?PON:Szacunkowy", 2)
            .type("?PON:StrukturaSprzedazy", "57")
            .check([&](Window&) {
                EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal(57));
                struktury = wskazniki = 0;
            })
            .type("?PON:Miesiac", std::to_string(c.okres - 1))
            .check([&](Window&) {
                EXPECT_EQ(buf<PodNag>().Miesiac, c.okres - 1);
                EXPECT_EQ(struktury, c.kazdaZmiana ? 1 : 0);
                EXPECT_GE(wskazniki, 1);
                EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal(c.kazdaZmiana ? 80 : 57));
                struktury = wskazniki = 0;
            });
        if (c.rokZmiany != 0)
            s.type("?PON:Rok", std::to_string(c.rokZmiany)).check([&](Window&) {
                EXPECT_EQ(buf<PodNag>().Rok, c.rokZmiany);
                EXPECT_EQ(struktury, 1);
                EXPECT_GE(wskazniki, 1);
                EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal(80));
            });
        s.close();
        host::svc::pushAnswer(host::ButtonNo, 1213);
        vat7::Vat7Form forma{*c.v, rok, miesiac};
        EXPECT_EQ(forma.run(), 0);
        host::svc::scriptedAnswers().clear();
        EXPECT_EQ(s.pending(), 0u);
    }
}

}  // namespace
