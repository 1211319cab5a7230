// VAT-7 (17) and (18) in the situations their users meet: the refund annexes by reason and
// taxpayer kind and their numbers, the requested amounts following the refund boxes, numbering,
// payment dates across the year's end, the VAT-ZD dates, totals and buttons, what the window shows
// and writes when a declaration is only looked at or saved again, typed boxes that round and
// recompute, the posting controls and the way back to "Bufor", and what a computation leaves in
// box 172 and in the trace. VAT-7K (12) shares the annexes and the load with them, VAT-7 (15)
// these and the VAT-ZD tab, the refund reason and the way back to "Bufor".
#include <map>
#include <vector>

#include "forms/vat7/window/form_test.h"
#include "host/erp/posting.h"
#include "host/svc/diagnostics.h"

namespace {

using namespace vat7::test;
using host::db::buf;
using host::ui::Window;
using vat7::FormVersion;
using vat7::Step;
using vat7::v17;
using vat7::v18;

const FormVersion* const Rekordy17i18[] = {&v17, &v18};
// With the two editions of VAT-7 (17), whose VAT-ZD lists are VAT-7 (17)'s.
const FormVersion* const Rekordy17i18iEdycje[] = {&v17, &v18, &vat7::v17_2018b, &vat7::v17_2018};
// With VAT-7 (15), whose VAT-ZD tab and refund reason work as theirs.
const FormVersion* const Rekordy17i18iV15[] = {&v17, &v18, &vat7::v15};
// With VAT-7K (12) and VAT-7 (15), which write the refund annexes from their boxes and recalculate
// a loaded declaration as VAT-7 (18) does.
const FormVersion* const Rekordy17i18iK12[] = {&v17, &v18, &vat7k::v12, &vat7::v15};

class Scenariusze : public FormTest {
protected:
    // A new declaration of the record for the period, primed as the window primes an insert.
    void nowaWersji(const FormVersion& v, Short r, Short m) {
        wersja = &v;
        rok = r;
        miesiac = m;
        f = std::make_unique<vat7::FormData>(v, rok, miesiac);
        nowa();
    }
    // The items of the annex of a kind under a declaration: item -> ordinal.
    static std::map<Short, Long> pozycjeZalacznika(Long glowna, Short typ) {
        std::map<Short, Long> m;
        host::db::Statement st("SELECT POE_GIDLp, POE_Pozycja FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND "
                               "PON_GIDNumer = POE_GIDNumer WHERE PON_Glowna = ? AND PON_GIDTyp = ?");
        st.bindAll({std::int64_t{glowna}, std::int64_t{typ}});
        while (st.step()) m[Short(host::valueInt(st.column(0)))] = Long(host::valueInt(st.column(1)));
        return m;
    }
    static std::string kwotaZalacznika(Long glowna, Short typ, Short item) {
        return host::valueDecimal(host::db::scalar("SELECT POE_KwotaL FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = "
                                                   "POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_Glowna = " +
                                                   std::to_string(glowna) + " AND PON_GIDTyp = " + std::to_string(typ) +
                                                   " AND POE_GIDLp = " + std::to_string(item)))
            .value_or(Decimal{})
            .toString(2);
    }
    // A VAT-ZD position of a side with one line at 23 %.
    static void pozycjaVatZd(Long zd, Short lp, Byte strona, const char* netto = "100.00", const char* vat = "23.00") {
        const Long adres = Long(ile("SELECT min(KNA_GIDNumer) FROM HYK.KntAdresy"));
        host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_TRPNumer) "
                             "VALUES (?, ?, ?, ?, ?)",
                             {std::int64_t{zd}, std::int64_t{lp}, std::int64_t{strona}, std::int64_t{adres}, std::int64_t{lp}});
        host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, "
                             "PEV_Netto, PEV_Vat) VALUES (?, ?, 1, 23, 1, ?, ?)",
                             {std::int64_t{zd}, std::int64_t{lp}, Decimal::of(netto), Decimal::of(vat)});
    }
    static long numerZalacznika(Long glowna, Short typ) {
        return ile("SELECT ifnull(max(PON_Numer), 0) FROM HYK.PodNag WHERE PON_Glowna = " + std::to_string(glowna) +
                   " AND PON_GIDTyp = " + std::to_string(typ));
    }
};

// The refund request (VAT-ZZ) and the faster refund (VAT-ZT) carry the taxpayer's identity by kind
// at their own ordinals (the filling date at 109, where the justification of a correction has 77),
// then their own items: the reason in item 11 with its number as the amount, the long fourth
// reason split over items 11 and 12, the requested amount in item 13; the 25-day amount in item 11
// of VAT-ZT.
TEST_F(Scenariusze, RefundAnnexItemsByReasonAndTaxpayerKind) {
    using Pozycje = std::map<Short, Long>;
    const Pozycje wspolne{{1, 1}, {2, 101}, {10, 109}};
    const Pozycje firma{{3, 4}, {4, 5}, {5, 7}}, osoba{{6, 4}, {7, 5}, {8, 6}, {9, 7}};
    auto razem = [](std::initializer_list<const Pozycje*> czesci) {
        Pozycje r;
        for (const auto* c : czesci) r.insert(c->begin(), c->end());
        return r;
    };
    const Pozycje powod{{11, 8}, {13, 9}}, powod4{{11, 8}, {12, 18}, {13, 9}}, zt{{11, 10}};
    struct Przypadek {
        int rodzaj;
        Byte powodZwrotu;
        Pozycje vatZz, vatZt;
    };
    const Przypadek przypadki[] = {
        {1, 1, razem({&wspolne, &firma, &powod}), razem({&wspolne, &firma, &zt})},
        {2, 3, razem({&wspolne, &osoba, &powod}), razem({&wspolne, &osoba, &zt})},
        {0, 4, razem({&wspolne, &powod4}), razem({&wspolne, &zt})},
        {7, 2, razem({&wspolne, &powod}), razem({&wspolne, &zt})},
    };
    for (const FormVersion* v : Rekordy17i18iK12) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(v->id.exportName) + " rodzaj " + std::to_string(p.rodzaj) + " powód " +
                         std::to_string(p.powodZwrotu));
            nowaWersji(*v, 2019, 3);
            f->NieZaokraglajKwot = 1;
            f->Liczba[6] = Decimal(p.rodzaj);
            f->Tekst[7] = "Firma SA";
            f->Tekst[8] = "Firma";
            f->Tekst[9] = "123456785";
            f->Tekst[157] = "Kowalski";
            f->Tekst[158] = "Jan";
            f->Tekst[159] = std::to_string(host::dayNumber(1970, 5, 1));
            f->Tekst[160] = "70050112345";
            f->Liczba[29] = Decimal(1000);  // a surplus of 1000
            f->Liczba[98] = Decimal(400);
            f->Liczba[150] = Decimal(400);
            f->Liczba[121] = Decimal(1);
            f->Liczba[134] = Decimal(1);
            f->VATZZ.LPOWODZWROTU = p.powodZwrotu;
            ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
            const Long id = zapisz();
            EXPECT_EQ(pozycjeZalacznika(id, 2770), p.vatZz);
            EXPECT_EQ(pozycjeZalacznika(id, 2771), p.vatZt);
            EXPECT_EQ(kwotaZalacznika(id, 2770, 11), std::to_string(p.powodZwrotu) + ".00");
            EXPECT_EQ(kwotaZalacznika(id, 2770, 13), "400.00");
            EXPECT_EQ(kwotaZalacznika(id, 2771, 11), "400.00");
            if (p.rodzaj == 2) {
                EXPECT_EQ(tekst("SELECT POE_Opis FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDNumer = POE_GIDNumer WHERE "
                                "PON_Glowna = " + std::to_string(id) + " AND PON_GIDTyp = 2770 AND POE_GIDLp = 8"),
                          "1970-05-01");
            }
        }
    }
}

// Each annex is numbered within its kind and month (quarter of a VAT-7K): the second declaration
// of a period asking for the faster refund gets VAT-ZT number 2. The justification follows the
// purpose of the filing: a correction gets it at its first save and loses it when set back to a
// filing.
TEST_F(Scenariusze, AnnexesNumberedPerKindAndTheJustificationFollowsThePurpose) {
    for (const FormVersion* v : Rekordy17i18iK12) {
        SCOPED_TRACE(v->id.exportName);
        std::vector<Long> id;
        for (int i = 0; i < 2; ++i) {
            nowaWersji(*v, 2019, v == &v17 ? 4 : v == &v18 ? 5 : v == &vat7::v15 ? 6 : 3);
            f->NieZaokraglajKwot = 1;
            f->Liczba[6] = Decimal(1);
            f->Liczba[29] = Decimal(1000);
            f->Liczba[98] = Decimal(300);
            f->Liczba[150] = Decimal(300);
            f->Liczba[134] = Decimal(1);
            f->Liczba[137] = Decimal(i);  // the second one is a correction
            ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
            id.push_back(zapisz());
        }
        EXPECT_EQ(numerZalacznika(id[0], 2771), 1);
        EXPECT_EQ(numerZalacznika(id[1], 2771), 2);
        EXPECT_EQ(numerZalacznika(id[0], 2769), 0);
        EXPECT_EQ(numerZalacznika(id[1], 2769), 1);
        EXPECT_EQ(pozycjeZalacznika(id[1], 2769).at(10), 77);
        f->Liczba[137] = Decimal(0);
        ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
        EXPECT_TRUE(pozycjeZalacznika(id[1], 2769).empty());
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 2769 AND PON_Glowna = " + std::to_string(id[1])), 0);
    }
}

// The amounts of the refund annexes follow the refund boxes when these change: box 57 (item 98)
// into the requested refund, the 25-day part (item 150) into VAT-ZT; an amount typed on the annex
// stays until its box changes again.
TEST_F(Scenariusze, RefundAnnexAmountsFollowTheirBoxes) {
    struct Krok {
        const char* opis;
        int n98, n150;
        const char* wpisanyZz;  // typed on the VAT-ZZ tab before the recalculation, or null
        const char* zz;
        const char* zt;
    };
    const Krok kroki[] = {
        {"bez zwrotu", 0, 0, nullptr, "0.00", "0.00"},
        {"zwrot 300", 300, 0, nullptr, "300.00", "0.00"},
        {"kwota wpisana w VAT-ZZ", 300, 0, "250.00", "250.00", "0.00"},
        {"25 dni", 300, 100, nullptr, "250.00", "100.00"},
        {"zwrot zmieniony", 350, 100, nullptr, "350.00", "100.00"},
    };
    for (const FormVersion* v : Rekordy17i18iK12) {
        SCOPED_TRACE(v->id.exportName);
        nowaWersji(*v, 2019, 3);
        f->NieZaokraglajKwot = 1;
        f->Liczba[29] = Decimal(1000);
        for (const auto& k : kroki) {
            f->Liczba[98] = Decimal(k.n98);
            f->Liczba[150] = Decimal(k.n150);
            if (k.wpisanyZz) f->VATZZ.WNIOSKOWANAKWOTAZW = Decimal::of(k.wpisanyZz);
            ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn) << k.opis;
            EXPECT_EQ(f->VATZZ.WNIOSKOWANAKWOTAZW.toString(2), k.zz) << k.opis;
            EXPECT_EQ(f->VATZT.KWOTAZWROTU25DNI.toString(2), k.zt) << k.opis;
        }
    }
}

// The next number is the highest of every declaration of tax kind 1 in the month, plus one.
TEST_F(Scenariusze, NextNumberOfTheMonth) {
    struct Przypadek {
        const FormVersion* wersja;
        Short rok, miesiac;
        std::vector<Long> numery;
        Long nastepny;
    };
    const Przypadek przypadki[] = {
        {&v17, 2017, 3, {1, 2, 5}, 6},
        {&v18, 2019, 3, {2, 3}, 4},
        {&v18, 2019, 4, {}, 1},
    };
    Long gid = 90000;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wersja->id.exportName) + " " + std::to_string(p.miesiac) + "/" + std::to_string(p.rok));
        for (Long n : p.numery)
            host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                                 "PON_Miesiac, PON_Numer, PON_Wersja) VALUES (2768, 1, ?, 1, ?, ?, ?, ?)",
                                 {std::int64_t{++gid}, std::int64_t{p.rok}, std::int64_t{p.miesiac}, std::int64_t{n},
                                  std::int64_t{p.wersja->id.ponWersja}});
        nowaWersji(*p.wersja, p.rok, p.miesiac);
        ASSERT_EQ(f->NastepnyNumer(), Step::GoOn);
        EXPECT_EQ(buf<PodNag>().Numer, p.nastepny);
    }
}

// The payment lines of a month (or a quarter): the tax on the 25th of the next month, the 60- and
// 180-day refunds 35 and 155 days after it, across the year's end and a leap February; a refund
// without a term makes no line.
TEST_F(Scenariusze, PaymentDatesOfAMonth) {
    struct Linia {
        Short lp;
        Byte typ;
        int kwota;
        Long termin;
    };
    struct Przypadek {
        const FormVersion* wersja;
        Short rok, miesiac;
        std::map<Short, int> kwoty;
        std::vector<Linia> linie;
    };
    using host::dayNumber;
    const Przypadek przypadki[] = {
        {&v18, 2019, 12, {{94, 100}}, {{1, 1, 100, dayNumber(2020, 1, 25)}}},
        {&v18, 2019, 12, {{98, 500}, {147, 300}, {140, 200}},
         {{1, 2, 300, dayNumber(2020, 2, 29)}, {2, 2, 200, dayNumber(2020, 6, 28)}}},
        {&v18, 2020, 6, {{98, 500}, {147, 300}, {140, 200}},
         {{1, 2, 300, dayNumber(2020, 8, 29)}, {2, 2, 200, dayNumber(2020, 12, 27)}}},
        {&v18, 2019, 12, {{98, 500}}, {}},
        {&v17, 2017, 12, {{94, 100}}, {{1, 1, 100, dayNumber(2018, 1, 25)}}},
        {&v17, 2017, 12, {{98, 500}, {150, 500}}, {{1, 2, 500, dayNumber(2018, 1, 25)}}},
        // A quarter (the fourth of 2019) pays as its last month does.
        {&vat7k::v13, 2019, 4, {{94, 100}}, {{1, 1, 100, dayNumber(2020, 1, 25)}}},
        {&vat7k::v13, 2019, 4, {{98, 500}, {147, 300}, {140, 200}},
         {{1, 2, 300, dayNumber(2020, 2, 29)}, {2, 2, 200, dayNumber(2020, 6, 28)}}},
        {&vat7k::v13, 2019, 4, {{98, 500}}, {}},
        {&vat7k::v12, 2018, 3, {{94, 700}}, {{1, 1, 700, dayNumber(2018, 10, 25)}}},
        {&vat7k::v12, 2018, 3, {{98, 500}}, {}},
        {&vat7k::v12, 2019, 4, {{98, 500}, {147, 300}, {140, 200}},
         {{1, 2, 300, dayNumber(2020, 2, 29)}, {2, 2, 200, dayNumber(2020, 6, 28)}}},
        {&vat7k::v10, 2016, 4, {{94, 1200}}, {{1, 1, 1200, dayNumber(2017, 1, 25)}}},
        {&vat7k::v10, 2016, 4, {{98, 900}, {150, 500}, {147, 400}},
         {{1, 2, 500, dayNumber(2017, 1, 25)}, {2, 2, 400, dayNumber(2017, 3, 1)}}},
        {&vat7k::v9, 2008, 1, {{98, 500}, {147, 300}, {140, 200}},
         {{1, 2, 300, dayNumber(2008, 5, 30)}, {2, 2, 200, dayNumber(2008, 9, 27)}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wersja->id.exportName) + " " + std::to_string(p.miesiac) + "/" + std::to_string(p.rok));
        nowaWersji(*p.wersja, p.rok, p.miesiac);
        for (auto [item, kwota] : p.kwoty) f->Liczba[std::size_t(item)] = Decimal(kwota);
        const auto linie = f->LiniePlatnosci();
        ASSERT_TRUE(linie.has_value());
        ASSERT_EQ(linie->size(), p.linie.size());
        for (std::size_t i = 0; i < p.linie.size(); ++i) {
            EXPECT_EQ((*linie)[i].lp, p.linie[i].lp);
            EXPECT_EQ((*linie)[i].typ, p.linie[i].typ);
            EXPECT_EQ((*linie)[i].kwota, Decimal(p.linie[i].kwota));
            EXPECT_EQ(host::formatIsoDate((*linie)[i].termin), host::formatIsoDate(p.linie[i].termin));
        }
    }
}

// A VAT-ZD side without a correction date of its own corrects on the last day of the declaration's
// month or quarter (29 February in a leap year, 31 December at the year's end); a date already
// chosen stays.
TEST_F(Scenariusze, VatZdCorrectionDatesAtTheEndOfTheMonth) {
    struct Przypadek {
        const FormVersion* wersja;
        Short rok, miesiac;
        Long koniec;
    };
    const Przypadek przypadki[] = {
        {&v18, 2020, 2, host::dayNumber(2020, 2, 29)},
        {&v18, 2019, 2, host::dayNumber(2019, 2, 28)},
        {&v17, 2016, 2, host::dayNumber(2016, 2, 29)},
        {&v17, 2017, 12, host::dayNumber(2017, 12, 31)},
        {&vat7k::v12, 2018, 3, host::dayNumber(2018, 9, 30)},  // a quarter: its last day
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wersja->id.exportName) + " " + std::to_string(p.miesiac) + "/" + std::to_string(p.rok));
        nowaWersji(*p.wersja, p.rok, p.miesiac);
        f->StronaW.dDataKorekty = 0;
        f->StronaD.dDataKorekty = 0;
        f->StronaDluznika = false;
        ASSERT_EQ(f->UstawDatyOkresu(), Step::GoOn);
        EXPECT_EQ(host::formatIsoDate(f->StronaW.dDataKorekty), host::formatIsoDate(p.koniec));
        EXPECT_EQ(host::formatIsoDate(f->StronaD.dDataKorekty), host::formatIsoDate(p.koniec));
        f->StronaW.dDataKorekty = host::dayNumber(p.rok, p.miesiac, 10);
        ASSERT_EQ(f->UstawDatyOkresu(), Step::GoOn);
        EXPECT_EQ(f->StronaW.dDataKorekty, host::dayNumber(p.rok, p.miesiac, 10));
    }
}

// A declaration opened and closed unchanged asks nothing and writes nothing, whatever its status
// (the load's recalculation is no change); opened for viewing it cannot be saved nor its status
// changed.
TEST_F(Scenariusze, OpenedAndClosedUnchangedWritesNothing) {
    for (const FormVersion* v : Rekordy17i18iK12) {
        for (Byte status : {0, 1, 3}) {
            for (Long zadanie : {2, 6}) {
                SCOPED_TRACE(std::string(v->id.exportName) + " status " + std::to_string(status) + " żądanie " +
                             std::to_string(zadanie));
                const Long id = zapisanaWersji(*v, 2019, 3, [](vat7::FormData& d) {
                    d.Liczba[195] = Decimal{};
                    d.Liczba[29] = Decimal(1000);
                    d.Liczba[98] = Decimal(300);
                    d.Liczba[147] = Decimal(300);
                    EXPECT_EQ(d.PrzeliczFormularz(), Step::GoOn);
                });
                host::db::execParams("UPDATE HYK.PodNag SET PON_Status = ? WHERE PON_GIDNumer = ?",
                                     {std::int64_t{status}, std::int64_t{id}});
                const std::string przed = stanBazy();
                host::svc::clearShownMessages();
                otworzWersje(
                    *v, id,
                    [&](host::test::UiScript& s) {
                        s.check([&](Window& w) {
                            EXPECT_EQ(w.text("?VAT7:Liczba_98"), "300.00");
                            if (zadanie == 6) {
                                EXPECT_FALSE(w.enabled("?sStatus"));
                                EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
                            }
                        });
                        s.close();
                    },
                    zadanie);
                EXPECT_EQ(stanBazy(), przed);
                EXPECT_TRUE(host::svc::shownMessages().empty());
            }
        }
    }
}

// A box typed with cents is rounded to whole units and the declaration recalculated at once: the
// output tax total of box 41 takes the tax of box 36 (stock taking) and leaves out the taxes of
// boxes 38 and 39 (means of transport and fuel acquired within the Union, paid on their own).
TEST_F(Scenariusze, TypedTaxBoxesAreRoundedAndRecalculated) {
    struct Przypadek {
        const char* pole;
        const char* wpisane;
        const char* pokazane;
        int doBox41;
    };
    const Przypadek przypadki[] = {
        {"?VAT7:Liczba_129", "10.60", "11.00", -11},
        {"?VAT7:Liczba_130", "10.40", "10.00", -10},
        {"?VAT7:Liczba_116", "1234.56", "1235.00", 1235},
    };
    for (const FormVersion* v : Rekordy17i18) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(v->id.exportName) + " " + p.pole);
            const Long id = zapisanaWersji(*v, 2019, 3, [](vat7::FormData& d) {
                d.NieZaokraglajKwot = 0;
                d.Liczba[195] = Decimal{};
            });
            Decimal przed;
            otworzWersje(*v, id, [&](host::test::UiScript& s) {
                // Boxes 36 to 39 stand on the first page of VAT-7 (17), on the second of VAT-7 (18).
                s.check([&](Window& w) { przed = Decimal::of(w.text("?VAT7:Liczba_70")); })
                    .select("?CurrentTab", v == &v18 ? 3 : 2)
                    .type(p.pole, p.wpisane)
                    .check([&](Window& w) {
                        EXPECT_EQ(w.text(p.pole), p.pokazane);
                        EXPECT_EQ(w.text("?VAT7:Liczba_70"), (przed + Decimal(p.doBox41)).toString(2));
                    })
                    .close();
                host::svc::pushAnswer(host::ButtonNo, 1213);
            });
            host::svc::scriptedAnswers().clear();
        }
    }
}

// The rounded totals of the VAT-ZD creditor positions keep their cents when the declaration keeps
// cents, and are whole units otherwise; the unrounded totals are the sums as they are. The editions
// too (edition 2018 only shows and edits the positions another form wrote).
TEST_F(Scenariusze, VatZdTotalsRoundedByTheDeclarationsSwitch) {
    for (const FormVersion* v : Rekordy17i18iEdycje) {
        for (Byte bezZaokraglen : {0, 1}) {
            SCOPED_TRACE(std::string(v->id.exportName) + (bezZaokraglen ? " bez zaokrągleń" : " zaokrąglone"));
            const Long id = zapisanaWersji(*v, 2019, 3, [&](vat7::FormData& d) {
                d.NieZaokraglajKwot = bezZaokraglen;
                d.Liczba[195] = Decimal(1);
            });
            const Long zd = f->VATZD.GIDNUMER;
            ASSERT_GT(zd, 0);
            pozycjaVatZd(zd, 1, 0, "1234.56", "283.95");
            otworzWersje(*v, id, [&](host::test::UiScript& s) {
                s.press("?VatZDTab").check([&](Window& w) {
                    const auto* l = w.list("?bqWierzycielSumy");
                    ASSERT_EQ(l->rows(), 1u);
                    auto kwota = [&](const char* pole) {
                        return host::valueDecimal(l->cell(1, std::size_t(l->fieldIndex(pole)))).value_or(Decimal{}).toString(2);
                    };
                    EXPECT_EQ(kwota("NETTOZ"), bezZaokraglen ? "1234.56" : "1235.00");
                    EXPECT_EQ(kwota("VATZ"), bezZaokraglen ? "283.95" : "284.00");
                    EXPECT_EQ(kwota("NETTONZ"), "1234.56");
                    EXPECT_EQ(kwota("VATNZ"), "283.95");
                });
                s.close();
            });
        }
    }
}

// Answering the refund request "1. tak" shows the VAT-ZZ tab with the first reason when no valid
// reason is stored, and a stored reason outside 1 to 4 shows the first one too.
TEST_F(Scenariusze, RefundReasonShownWhenTheRequestIsMade) {
    struct Przypadek {
        const char* opis;
        bool zapisanyWniosek;  // box 121 stored "1. tak", its annex with the third reason
        int zapisanyPowod;     // the reason's number as it is found on the annex
        Long pokazany;
    };
    const Przypadek przypadki[] = {
        {"wniosek wybrany", false, 0, 1},
        {"powód 7 zapisany", true, 7, 1},
        {"powód 3 zapisany", true, 3, 3},
    };
    for (const FormVersion* v : Rekordy17i18iV15) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(v->id.exportName) + " " + p.opis);
            const Long id = zapisanaWersji(*v, 2019, 3, [&](vat7::FormData& d) {
                d.Liczba[195] = Decimal{};
                d.Liczba[121] = Decimal(p.zapisanyWniosek ? 1 : 0);
                d.VATZZ.LPOWODZWROTU = 3;
                d.VATZZ.SPOWODZWROTU = std::string(vat7::PowodyZwrotu[2]);
            });
            if (p.zapisanyWniosek)
                host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = ? WHERE POE_GIDLp = 11 AND POE_GIDTyp = 2770",
                                     {std::int64_t{p.zapisanyPowod}});
            otworzWersje(*v, id, [&](host::test::UiScript& s) {
                if (!p.zapisanyWniosek) {
                    s.check([](Window& w) { EXPECT_TRUE(w.hidden("?VatZZTab")); })
                        .select("?CurrentTab", v == &v18 ? 4 : 3)
                        .press("?Option69:Radio1");
                    host::svc::pushAnswer(host::ButtonNo, 1213);
                }
                s.check([&](Window& w) {
                    EXPECT_FALSE(w.hidden("?VatZZTab"));
                    EXPECT_EQ(w.text("?VatZZ:sPowodZwrotu"), vat7::PowodyZwrotu[std::size_t(p.pokazany - 1)]);
                });
                s.close();
            });
            host::svc::scriptedAnswers().clear();
        }
    }
}

// A VAT-7D of the previous quarter asking for its tax to be spread (item 151 = 1, item 175) hands
// nothing to these forms: box 172 is not shown, and item 172 stores the form's own switch of the
// purchase net by the sales ratio. The computation traces only the working ratio.
TEST_F(Scenariusze, AVat7DBeforeLeavesBox172AloneAndOnlyTheRatioIsTraced) {
    for (const FormVersion* v : Rekordy17i18) {
        SCOPED_TRACE(v->id.exportName);
        const Short r = v == &v18 ? 2019 : 2017;
        const Long vat7d = Long(ile("SELECT ifnull(max(PON_GIDNumer), 0) + 1 FROM HYK.PodNag"));
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Numer, PON_Wersja) VALUES (7712, 1, ?, 16, ?, 1, 1, 8)",
                             {std::int64_t{vat7d}, std::int64_t{r}});
        for (auto [item, kwota] : {std::pair{151, "1"}, {175, "300"}, {172, "300"}, {99, "0"}})
            host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, "
                                 "POE_KwotaL, POE_KwotaM) VALUES (7712, 1, ?, ?, ?, ?, 1)",
                                 {std::int64_t{vat7d}, std::int64_t{item}, std::string(kwota), Decimal::of(kwota)});
        host::svc::clearDiagnosticTrace();
        const Long id = zapisanaWersji(*v, r, 4, [](vat7::FormData& d) {
            d.WyliczNettoWgStruktury = 1;
            EXPECT_EQ(d.PrzeliczFormularz(), Step::GoOn);
        });
        EXPECT_NE(f->Liczba[172], Decimal(300));
        EXPECT_EQ(elementy(id)[172].second, "1.00");
        const auto& slady = host::svc::diagnosticTrace();
        ASSERT_EQ(slady.size(), 1u);
        EXPECT_EQ(slady[0].rfind(" q1   nStrukturaObl= ", 0), 0u) << slady[0];
    }
}

// "Nie księguj" ticked and cleared again on an accepted declaration not yet posted: VAT-7 (18)
// opens the scheme and journal choices and, with a scheme, the posting controls, unless saving is
// locked, when they stay as the tick left them; the loose gate of VAT-7 (17) and VAT-7K (12) opens
// them whatever the lock, the journal and the scheme.
TEST_F(Scenariusze, PostingControlsAfterNieKsiegujIsCleared) {
    struct Przypadek {
        const FormVersion* wersja;
        const char* opis;
        bool schemat, blokada;
        bool wybor, przyciski;  // the scheme and journal choices; the button, Insert, Change, DeleteGroup
    };
    const Przypadek przypadki[] = {
        {&v18, "bez schematu", false, false, true, false},
        {&v18, "schemat", true, false, true, true},
        {&v18, "schemat, zapis zablokowany", true, true, false, false},
        {&v17, "bez dziennika, zapis zablokowany", false, true, true, true},
        {&vat7k::v12, "bez schematu, zapis zablokowany", false, true, true, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wersja->id.exportName) + " " + p.opis);
        const Long id = zapisanaWersji(*p.wersja, 2019, 3, [](vat7::FormData& d) { d.Liczba[195] = Decimal{}; });
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1, PON_Dziennik = '', PON_SchematTyp = ?, PON_SchematNumer = ? "
                             "WHERE PON_GIDNumer = ?",
                             {std::int64_t{p.schemat ? 2768 : 0}, std::int64_t{p.schemat ? 7 : 0}, std::int64_t{id}});
        otworzWersje(*p.wersja, id, [&](host::test::UiScript& s) {
            if (p.blokada) s.press("?ReadOnlyMode");
            s.select("?CurrentTab", p.wersja == &v17 ? 5 : 6)
                .press("?PON:NieKsiegowac")
                .check([](Window& w) {
                    for (auto c : {"?sSchemat", "?PON:Dziennik", "?KsiegujButton", "?Insert", "?Change", "?DeleteGroup"})
                        EXPECT_FALSE(w.enabled(c)) << c;
                })
                .press("?PON:NieKsiegowac")
                .check([&](Window& w) {
                    for (auto c : {"?sSchemat", "?PON:Dziennik"}) EXPECT_EQ(w.enabled(c), p.wybor) << c;
                    for (auto c : {"?KsiegujButton", "?Insert", "?Change", "?DeleteGroup"}) EXPECT_EQ(w.enabled(c), p.przyciski) << c;
                });
            if (p.blokada) s.press("?ReadOnlyMode");
            s.close();
            host::svc::pushAnswer(host::ButtonNo, 1213);
        });
        host::svc::scriptedAnswers().clear();
    }
}

// The VAT-ZD annex accepted: correction documents are generated for the side one by one, and not
// once every listed position has its document; VAT-7 (17) and (18) generate no collective
// correction from the tab, the older forms (VAT-7 (16) to (13), VAT-7K (10) to (7), VAT-7D (7) to
// (4)) generate the side's collective correction while it has none.
TEST_F(Scenariusze, VatZdCorrectionButtonByTypeAndDocuments) {
    struct Przypadek {
        const char* opis;
        Byte typ;  // of the creditor's corrections: 0 "Zbiorczo", 1 "Pojedynczo"
        int dokumenty;
        bool generuj;         // VAT-7 (17) and (18)
        bool generujStarsze;  // the older forms
    };
    const Przypadek przypadki[] = {
        {"zbiorczo", 0, 0, false, true},
        {"zbiorczo, dokument", 0, 1, false, false},
        {"pojedynczo", 1, 0, true, true},
        {"pojedynczo, dokument każdej pozycji", 1, 2, false, false},
    };
    struct Wersja {
        const FormVersion* v;
        Short rok;
        bool starsza;
    };
    const Wersja wersje[] = {
        {&v17, 2019, false},          {&v18, 2019, false},          {&vat7::v15, 2019, true},
        {&vat7::v16, 2016, true},     {&vat7::v14, 2015, true},     {&vat7::v13, 2015, true},
        {&vat7k::v10, 2016, true},    {&vat7k::v9, 2015, true},     {&vat7k::v8, 2015, true},
        {&vat7k::v7, 2015, true},     {&vat7::kVat7D_7, 2016, true}, {&vat7::kVat7D_6, 2015, true},
        {&vat7::kVat7D_5, 2015, true}, {&vat7::kVat7D_4, 2015, true},
    };
    for (const auto& wersja : wersje) {
        const FormVersion* v = wersja.v;
        const bool starsza = wersja.starsza;
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(v->id.exportName) + " " + p.opis);
            const Long id = zapisanaWersji(*v, wersja.rok, 3, [&](vat7::FormData& d) {
                d.Liczba[195] = Decimal(1);
                d.StronaW.bTypKorekt = p.typ;
            });
            const Long zd = f->VATZD.GIDNUMER;
            ASSERT_GT(zd, 0);
            for (Short lp : {1, 2}) pozycjaVatZd(zd, lp, 0);
            for (int i = 0; i < p.dokumenty; ++i)
                host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, "
                                     "TRN_VATZDPeDNumer) VALUES (2041, 1, ?, 35, ?)",
                                     {std::int64_t{zd * 10 + i}, std::int64_t{zd}});
            host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{zd}});
            otworzWersje(*v, id, [&](host::test::UiScript& s) {
                s.press("?VatZDTab").check([&](Window& w) {
                    EXPECT_EQ(w.list("?bqWierzyciel")->rows(), 2u);
                    EXPECT_EQ(w.selection("?ListZDTypKor"), p.typ + 1);
                    EXPECT_EQ(w.enabled("?btnWZDGenerujKorVat"), starsza ? p.generujStarsze : p.generuj);
                });
                s.close();
                host::svc::pushAnswer(host::ButtonNo, 1213);
            });
            host::svc::scriptedAnswers().clear();
        }
    }
}

// Answering "2. nie" to the VAT-ZD notice of a draft clears the count of VAT-ZD attachments, and
// the save drops the creditor's positions (the debtor's stay).
TEST_F(Scenariusze, NoVatZdNoticeClearsTheCountAndTheCreditorsPositions) {
    for (const FormVersion* v : Rekordy17i18iV15) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaWersji(*v, 2019, 3, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
        const Long zd = f->VATZD.GIDNUMER;
        ASSERT_GT(zd, 0);
        for (Short lp = 1; lp <= 10; ++lp) pozycjaVatZd(zd, lp, lp == 10 ? 1 : 0);
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.select("?CurrentTab", v == &v18 ? 4 : 3)
                .press("?Option71:Radio2")
                .press("?Cli_Zapisz");
        });
        EXPECT_EQ(elementy(id)[195].first, "0");
        EXPECT_EQ(elementy(id)[196].second, "0.00");
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_StronaWD = 0 AND PED_PONNumer = " + std::to_string(zd)), 0);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_StronaWD = 1 AND PED_PONNumer = " + std::to_string(zd)), 1);
    }
}

// Back to "Bufor" from an accepted declaration whose payments cannot be deleted: the status change
// is undone as one unit, so the pre-posting scheme reset before the payments comes back, the window
// shows it again, and a save keeps the declaration as it was.
TEST_F(Scenariusze, BackToBufferRefusedByThePaymentsKeepsStatusAndScheme) {
    for (const FormVersion* v : Rekordy17i18iV15) {
        SCOPED_TRACE(v->id.exportName);
        host::erp::resetPosting();
        const Long id = zapisanaWersji(*v, 2019, 3, [](vat7::FormData& d) { d.Liczba[195] = Decimal{}; });
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
        int kasowania = 0;
        std::string schemat;
        host::ExportOverride<Short(std::string)> kasuj("KASUJPLATNOSCIVAT7", [&](std::string) -> Short {
            ++kasowania;
            return 0;
        });
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.press("?KsiegowoscTab")
                .select("?sSchemat", 2)
                .check([&](Window& w) {
                    schemat = w.text("?sSchemat");
                    EXPECT_NE(schemat, host::erp::BrakSchematu);
                })
                .press("?OgolneTab")
                .select("?sStatus", 1)
                .check([&](Window& w) {
                    EXPECT_EQ(kasowania, 1);
                    EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
                    EXPECT_EQ(w.text("?sSchemat"), schemat);
                })
                .press("?Cli_Zapisz");
        });
        EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
        EXPECT_NE(ile("SELECT PON_SchematNumer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
    }
}

// A stored declaration opened and saved again: the rounded totals of output and input tax (items
// 212 and 214) are those the load's recalculation worked out, not the stored ones; a filling date
// stored for another period gives way to today.
TEST_F(Scenariusze, SavedAgainAfterLoadingRewritesTheTotalsAndTheFillingDate) {
    struct Przypadek {
        Byte status;
        const char* n212;
        const char* n214;
    };
    // Items 212 and 214 are never read back, but worked out again: a cancelled declaration saved
    // again keeps them too.
    const Przypadek przypadki[] = {{0, "1000.00", "300.00"}, {1, "1000.00", "300.00"}, {3, "1000.00", "300.00"}};
    for (const FormVersion* v : Rekordy17i18iK12) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(v->id.exportName) + " status " + std::to_string(p.status));
            nowaWersji(*v, 2019, 3);
            f->NieZaokraglajKwot = 1;
            f->Liczba[112] = Decimal(1000);  // box 41 through box 16
            f->Liczba[29] = Decimal(400);    // box 51 through box 42 (carried: not input tax of the month)
            f->Liczba[83] = Decimal(300);    // and through a correction of the input tax
            ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
            const Long id = zapisz();
            host::db::execParams("UPDATE HYK.PodNag SET PON_Status = ? WHERE PON_GIDNumer = ?",
                                 {std::int64_t{p.status}, std::int64_t{id}});
            host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = 999 WHERE POE_GIDLp IN (212, 214) AND POE_GIDNumer = ?",
                                 {std::int64_t{id}});
            host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = '01-01-2018', POE_Rok = 2018, POE_Miesiac = 1 "
                                 "WHERE POE_GIDLp = 102 AND POE_GIDNumer = ?",
                                 {std::int64_t{id}});
            auto g = Vat7Test::otworz(id);
            EXPECT_EQ(g->Tekst[102], "12-04-2021");
            ASSERT_EQ(g->ZapiszFormularz(), Step::GoOn);
            auto e = elementy(id);
            EXPECT_EQ(e[212].second, p.n212);
            EXPECT_EQ(e[214].second, p.n214);
            EXPECT_EQ(e[102].first, "12-04-2021");
        }
    }
}

// VAT-7 (17), whose refund has no kind to split by: a term typed so that the three terms no longer
// add up to the refund (box 57, item 98) sends the focus back to the 60-day term; a term that
// completes the split lets the user go on, and one typed above what the terms before it leave is
// refused as typed, so it neither changes the split nor sends the focus back.
TEST_F(Scenariusze, RefundTermTypedOutOfStepTakesTheFocusBack) {
    struct Przypadek {
        std::map<Short, std::string> zapisane;
        const char* pole;
        const char* wpisane;
        bool przyjete;  // within the term's typing limit
        bool wraca;     // the focus back on box 147
    };
    const Przypadek przypadki[] = {
        {{{147, "100"}}, "?VAT7:Liczba_147", "60", true, true},
        {{{147, "60"}}, "?VAT7:Liczba_150", "40", true, false},
        {{{147, "60"}}, "?VAT7:Liczba_140", "90", false, false},  // above the 40 left
        {{{147, "60"}, {150, "40"}}, "?VAT7:Liczba_150", "10", true, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.pole) + " " + p.wpisane);
        const Long id = zapisanaWersji(v17, 2019, 3, [&](vat7::FormData& d) {
            d.NieZaokraglajKwot = 1;
            d.Liczba[195] = Decimal{};
            d.Liczba[29] = Decimal(1000);
            d.Liczba[98] = Decimal(100);
            for (auto& [item, kwota] : p.zapisane) d.Liczba[std::size_t(item)] = Decimal::of(kwota);
        });
        otworzWersje(v17, id, [&](host::test::UiScript& s) {
            s.select("?CurrentTab", 3)
                .check([&](Window& w) {
                    bool wziete = false;
                    EXPECT_TRUE(w.userType(p.pole, p.wpisane, &wziete));
                    EXPECT_EQ(wziete, p.przyjete);
                })
                .check([&](Window& w) { EXPECT_EQ(w.focus() == w.id("?VAT7:Liczba_147"), p.wraca) << w.focus(); });
            s.close();
            host::svc::pushAnswer(host::ButtonNo, 1213);
        });
        host::svc::scriptedAnswers().clear();
    }
}

}  // namespace
