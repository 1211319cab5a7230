// The differences of a correction against the declaration it corrects: the choice of that
// declaration, the arithmetic, the rows stored and read back (also under VAT-7 (17), which keeps
// them, and the older codes of the working amounts), the payment lines made from them, and the
// indexes the reads go through.
#include "forms/vat7/engine/correction.h"

#include <sqlite3.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/vatcalc/vat_queue.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/versions/vat7_17.h"
#include "host/rt/exports.h"
#include "host/svc/messages.h"
#include "host/test/statements.h"

namespace {

using host::db::buf;
using vat7::Step;
namespace correction = vat7::correction;

// A version of VAT-7 (17) that stores the differences (until the editions' own records exist).
constexpr vat7::FormVersion Edycja = [] {
    vat7::FormVersion v = vat7::V17;
    v.id.exportName = v.id.procedureName = "VAT_7_17_ROZNICE";
    v.generation = &vat7::G17E;
    v.features.differences = true;
    v.hooks.paymentLines = &correction::GenerujPlatnosciRoznic;
    v.window = nullptr;
    return v;
}();
static_assert(vat7::engineSupports(Edycja));
// The differences need the generation that stores them and the payments made from them.
static_assert(!vat7::engineSupports([] {
    auto v = Edycja;
    v.generation = &vat7::G17;
    return v;
}()));
static_assert(!vat7::engineSupports([] {
    auto v = Edycja;
    v.hooks.paymentLines = nullptr;
    return v;
}()));

constexpr Byte Bufor = 0, Zaakceptowana = 1, Zatwierdzona = 2, Anulowana = 3;

class Roznice : public vat7::test::Vat7Test {
protected:
    Roznice() {
        wersja = &Edycja;
        rok = 2017;
        miesiac = 11;
    }

    // A declaration of the period (or another month) saved with the given boxes, then given a status.
    Long zlozona(Byte status, const std::map<Short, int>& kwoty, Short mies = 11) {
        Short r = 2017, m = mies;
        vat7::FormData d(vat7::V17, r, m);
        host::db::CLEAR<PodNag>();
        d.ZadanieWejsciowe = d.Zadanie = 1;
        EXPECT_EQ(d.PrzygotujNaglowek(), Step::GoOn);
        d.Liczba[6] = Decimal(1);
        for (auto [item, kwota] : kwoty) d.Liczba[std::size_t(item)] = Decimal(kwota);
        EXPECT_EQ(d.ZapiszFormularz(), Step::GoOn);
        const Long id = buf<PodNag>().GIDNumer;
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = ? WHERE PON_GIDNumer = ?",
                             {std::int64_t{status}, std::int64_t{id}});
        return id;
    }
    // A new correction of the period in the form, with its boxes.
    void korekta(const std::map<Short, int>& kwoty = {}) {
        f = std::make_unique<vat7::FormData>(*wersja, rok, miesiac);
        nowa();
        f->Liczba[6] = Decimal(1);
        f->Liczba[137] = Decimal(1);
        for (auto [item, kwota] : kwoty) f->Liczba[std::size_t(item)] = Decimal(kwota);
    }
    static void wstawElement(Long id, Short kod, const char* kwotaL, int kwotaM) {
        ASSERT_EQ(host::db::execParams(
                      "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
                      "POE_Opis, POE_KwotaL, POE_KwotaM) SELECT PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, ?, ?, 'r', '', ?, ? "
                      "FROM HYK.PodNag WHERE PON_GIDNumer = ?",
                      {std::int64_t{kod}, std::int64_t{kod}, std::string(kwotaL), std::int64_t{kwotaM}, std::int64_t{id}}),
                  1);
    }
    static void usunElementy(Long id) {
        host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ?", {std::int64_t{id}});
    }
};

// The base is the newest accepted or approved declaration of the period: a cancelled one, a draft
// and one of another month never count. Without one the correction keeps its differences and
// PON_Korekta and is told so.
TEST_F(Roznice, TheNewestAcceptedOrApprovedDeclarationOfThePeriodIsTheBase) {
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<Byte, Short>> deklaracje;  // status, month
        int baza;                                         // index of the base; -1 none
    };
    const Przypadek przypadki[] = {
        {"dwie zatwierdzone: wyższy numer", {{Zatwierdzona, 11}, {Zatwierdzona, 11}}, 1},
        {"zaakceptowana i zatwierdzona", {{Zatwierdzona, 11}, {Zaakceptowana, 11}}, 1},
        {"anulowana nowsza od zaakceptowanej", {{Zaakceptowana, 11}, {Anulowana, 11}}, 0},
        {"bufor nowszy od zatwierdzonej", {{Zatwierdzona, 11}, {Bufor, 11}}, 0},
        {"inny miesiąc", {{Zaakceptowana, 11}, {Zaakceptowana, 10}}, 0},
        {"tylko bufor i anulowana", {{Bufor, 11}, {Anulowana, 11}}, -1},
        {"zaakceptowana z innego miesiąca", {{Zaakceptowana, 12}}, -1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        host::db::execRaw("DELETE FROM HYK.PodElem; DELETE FROM HYK.PodNag;");
        host::svc::clearShownMessages();
        std::vector<Long> id;
        for (auto [status, mies] : p.deklaracje) id.push_back(zlozona(status, {{58, 100}}, mies));
        korekta({{58, 130}});
        f->Roznice[58] = Decimal(7);
        buf<PodNag>().Korekta = 99;
        const bool znaleziona = correction::PoliczRozniceKorekty(*f);
        EXPECT_EQ(znaleziona, p.baza >= 0);
        EXPECT_EQ(pokazano(30415), p.baza < 0);
        if (p.baza >= 0) {
            EXPECT_EQ(buf<PodNag>().Korekta, id[std::size_t(p.baza)]);
            EXPECT_EQ(f->Roznice[58], Decimal(30));
        } else {
            EXPECT_EQ(buf<PodNag>().Korekta, 99);
            EXPECT_EQ(f->Roznice[58], Decimal(7));
            for (auto& m : host::svc::shownMessages()) {
                if (m.number == 30415) {
                    EXPECT_EQ(m.texts[0], "Nie znaleziono zaakceptowanej lub zatwierdzonej deklaracji za wskazany okres.");
                }
            }
        }
    }
}

// Difference n is box n minus the base's item n taken with its divisor when that is above 0; the
// base's items from 201 on take no part; every difference is set to 0 first, so a box the base
// does not store, and every box of a base without items, differs by 0.
TEST_F(Roznice, DifferenceIsTheBoxMinusTheStoredAmount) {
    struct Przypadek {
        const char* opis;
        std::vector<std::tuple<Short, const char*, int>> elementy;  // base item, POE_KwotaL, POE_KwotaM
        std::map<Short, const char*> oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"dzielnik 4", {{58, "100.00", 4}}, {{58, "5.00"}}},
        {"dzielnik 0", {{58, "100.00", 0}}, {{58, "-70.00"}}},
        {"dzielnik 1", {{58, "100.00", 1}}, {{58, "-70.00"}}},
        {"dzielnik ujemny", {{58, "100.00", -2}}, {{58, "-70.00"}}},
        {"dzielnik 3 zaokrąglony do groszy", {{58, "100.00", 3}}, {{58, "-3.33"}}},
        {"pole bez wiersza w bazie", {{144, "20.00", 1}}, {{58, "0.00"}, {144, "-20.00"}}},
        {"wiersze od 201 pominięte", {{58, "10.00", 1}, {220, "5.00", 1}, {299, "5.00", 1}}, {{58, "20.00"}}},
        {"tylko wiersz 220: wszystkie 0", {{220, "5.00", 1}}, {{58, "0.00"}, {144, "0.00"}}},
        {"baza bez wierszy: wszystkie 0", {}, {{58, "0.00"}, {144, "0.00"}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        host::db::execRaw("DELETE FROM HYK.PodElem; DELETE FROM HYK.PodNag;");
        const Long baza = zlozona(Zaakceptowana, {});
        usunElementy(baza);
        for (auto [kod, kwotaL, kwotaM] : p.elementy) wstawElement(baza, kod, kwotaL, kwotaM);
        korekta({{58, 30}, {144, 0}});
        f->Roznice.fill(Decimal(9));  // left from an earlier comparison
        ASSERT_TRUE(correction::PoliczRozniceKorekty(*f));
        EXPECT_EQ(buf<PodNag>().Korekta, baza);
        for (auto [item, kwota] : p.oczekiwane) EXPECT_EQ(f->Roznice[std::size_t(item)], Decimal::of(kwota)) << item;
        EXPECT_EQ(f->Roznice[200], Decimal(0));
    }
}

// The comparison runs as the last step of computing a correction; a filing is not compared, and a
// correction without a base keeps its computed boxes but the action is refused (the window stays).
TEST_F(Roznice, ComputingACorrectionComparesIt) {
    host::ExportOverride<ObliczVat7Sig> oblicz("OBLICZVAT7", [](Short, Byte, VatQueue& q, Byte, Byte) -> Short {
        q.free();
        return 0;
    });
    korekta({{58, 30}});
    EXPECT_EQ(f->ObliczFormularz(), Step::Refused);
    EXPECT_TRUE(pokazano(30415));
    EXPECT_EQ(f->Liczba[58], Decimal(0));  // computed all the same
    EXPECT_EQ(buf<PodNag>().Korekta, 0);

    const Long baza = zlozona(Zaakceptowana, {{58, 100}, {94, 40}});
    korekta();
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(buf<PodNag>().Korekta, baza);
    EXPECT_EQ(f->Roznice[58], Decimal(-100));
    EXPECT_EQ(f->Roznice[94], Decimal(-40));

    korekta();
    f->Liczba[137] = Decimal(0);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(buf<PodNag>().Korekta, 0);
    EXPECT_EQ(f->Roznice[58], Decimal(0));
}

// A save writes each box's difference as item n + 300 beside the box; a load reads them back
// (with their divisor, as boxes are read) after clearing what the form held. VAT-7 (17) keeps the
// differences through its own save, and the edition reads them again after it.
TEST_F(Roznice, DifferencesAreSavedReadBackAndKeptByVersion17) {
    const Long baza = zlozona(Zaakceptowana, {{58, 100}, {94, 50}, {99, 20}, {29, 5}});
    korekta({{58, 130}, {94, 10}, {99, 20}, {29, 8}});
    ASSERT_TRUE(correction::PoliczRozniceKorekty(*f));
    const Long id = zapisz();
    ASSERT_EQ(buf<PodNag>().Korekta, baza);
    auto e = elementy(id);
    EXPECT_EQ(e.size(), 162u);
    const std::map<Short, std::string> kwoty{{58, "130.00"}, {358, "30.00"}, {394, "-40.00"}, {399, "0.00"}, {329, "3.00"}};
    for (const auto& [item, kwota] : kwoty) EXPECT_EQ(e[item].second, kwota) << item;
    EXPECT_EQ(tekst("SELECT POE_Nazwa || '|' || POE_Pozycja FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                    " AND POE_GIDLp = 358"),
              "Dostawa towarów oraz świadczenie usług na terytorium kraju, zwolniona od podatku|310");

    auto g = otworz(id);
    EXPECT_EQ(g->Roznice[58], Decimal(30));
    EXPECT_EQ(g->Roznice[94], Decimal(-40));
    EXPECT_EQ(g->Roznice[29], Decimal(3));
    EXPECT_EQ(buf<PodNag>().Korekta, baza);

    // A stored difference is read with its divisor, and a new load starts from no differences.
    host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = 10, POE_KwotaM = 4 WHERE POE_GIDNumer = ? AND POE_GIDLp = 358",
                         {std::int64_t{id}});
    host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ? AND POE_GIDLp = 394", {std::int64_t{id}});
    ASSERT_EQ(g->WczytajElementy(), Step::GoOn);
    EXPECT_EQ(g->Roznice[58], Decimal::of("2.50"));
    EXPECT_EQ(g->Roznice[94], Decimal(0));

    // Opened and saved where the period's list opens it, VAT-7 (17): its 110 rows rewritten, the
    // 52 differences kept.
    wersja = &vat7::v17;
    auto h = otworz(id);
    ASSERT_EQ(h->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) + " AND POE_GIDLp > 300"),
              51);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 161);
    wersja = &Edycja;
    auto k = otworz(id);
    EXPECT_EQ(k->Roznice[58], Decimal::of("2.50"));
    EXPECT_EQ(k->Roznice[29], Decimal(3));
    EXPECT_EQ(buf<PodNag>().Korekta, baza);
}

// A declaration never compared stores 0 as every difference. Earlier forms kept the working
// amounts under 501 to 516: a load puts them where 201 to 214 and 251 to 254 go (over the newer
// codes, which come first in the key order); a form without the differences ignores them.
TEST_F(Roznice, OlderCodesOfTheWorkingAmountsAreRead) {
    korekta();
    const Long id = zapisz();
    // Never compared: every difference row holds 0.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                  " AND POE_GIDLp BETWEEN 301 AND 500 AND POE_KwotaL = 0"),
              52);
    const std::pair<Short, Short> mapa[] = {{501, 201}, {505, 205}, {510, 210}, {511, 211}, {512, 213},
                                            {513, 251}, {514, 252}, {515, 253}, {516, 254}};
    int kwota = 1;
    for (auto [kod, pole] : mapa) {
        wstawElement(id, kod, std::to_string(kwota++).c_str(), 1);
        (void)pole;
    }
    auto g = otworz(id);
    kwota = 1;
    for (auto [kod, pole] : mapa) EXPECT_EQ(g->dodatkowa(pole), Decimal(kwota++)) << kod;
    EXPECT_EQ(g->dodatkowa(212), Decimal(0));

    wersja = &vat7::v17;
    auto h = otworz(id);
    EXPECT_EQ(h->dodatkowa(201), Decimal(0));
}

// A declaration without the purchase amounts 251 to 254: VAT-7 (17) takes 251 and 253 from boxes
// 47 and 51 when loading it; the editions leave them 0.
TEST_F(Roznice, PurchaseAmountsAreNotTakenFromTheBoxesByTheEditions) {
    korekta({{47, 1000}, {51, 400}});
    const Long id = zapisz();
    host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ? AND POE_GIDLp BETWEEN 251 AND 254",
                         {std::int64_t{id}});
    for (const vat7::FormVersion* v : {&Edycja, &vat7::v17}) {
        wersja = v;
        auto g = otworz(id);
        const int oczekiwane = v == &Edycja ? 0 : 1;
        EXPECT_EQ(std::make_tuple(g->dodatkowa(251), g->dodatkowa(253)),
                  std::make_tuple(Decimal(1000 * oczekiwane), Decimal(400 * oczekiwane)))
            << v->id.exportName;
    }
}

// The payment lines of an accepted declaration: a correction compared with its base pays the
// differences; a filing, and a correction never compared, pay from their boxes.
TEST_F(Roznice, PaymentLinesOfACorrectionComeFromItsDifferences) {
    struct Przypadek {
        const char* opis;
        int cel;         // box 7
        Long korekta;    // PON_Korekta
        std::map<Short, int> pola, roznice;
        std::vector<vat7::test::Linia> linie;
    };
    const Przypadek przypadki[] = {
        {"złożenie: podatek z pola", 0, 0, {{94, 1234}}, {}, {{1, 1, 1234, 0}}},
        {"złożenie z zapisaną bazą", 0, 5, {{94, 1234}}, {{94, -300}}, {{1, 1, 1234, 0}}},
        {"korekta bez bazy: z pól", 1, 0, {{94, 500}}, {{94, -300}}, {{1, 1, 500, 0}}},
        {"podatek obniżony", 1, 5, {{94, 1000}}, {{94, -300}}, {{1, 2, 300, 0}}},
        {"podatek podwyższony, zwrot obok pominięty", 1, 5, {}, {{94, 100}, {98, 50}, {150, 50}}, {{1, 1, 100, 0}}},
        {"tylko zwrot 25 dni podwyższony", 1, 5, {}, {{98, 200}, {150, 200}}, {{1, 2, 200, 0}}},
        {"zwrot 25 dni obniżony", 1, 5, {}, {{98, -150}, {150, -150}}, {{1, 1, 150, 0}}},
        {"terminy numerowane po kolei", 1, 5, {}, {{98, 300}, {147, 100}, {140, 200}}, {{1, 2, 100, 35}, {2, 2, 200, 155}}},
        {"zwrot bez zmiany terminów", 1, 5, {}, {{98, 100}}, {}},
        {"różnice terminów bez różnicy zwrotu", 1, 5, {}, {{150, 100}}, {}},
        {"wszystko bez zmian", 1, 5, {{94, 1234}}, {}, {}},
    };
    const Long termin25 = vat7::paymentTerms(vat7::PeriodKind::Monthly, 2017, 11).base;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        korekta(p.pola);
        f->Liczba[137] = Decimal(p.cel);
        buf<PodNag>().Korekta = p.korekta;
        for (auto [item, kwota] : p.roznice) f->Roznice[std::size_t(item)] = Decimal(kwota);
        const auto linie = f->LiniePlatnosci();
        ASSERT_TRUE(linie.has_value());
        vat7::test::sprawdzLinie(*linie, p.linie, termin25);
    }
}

// Lines made from the differences are already the change against the period's accepted
// declaration: its payment lines are not subtracted from them once more.
TEST_F(Roznice, DifferenceLinesAreNotNettedAgainstThePeriodsEarlierPayments) {
    const Long baza = zlozona(Zaakceptowana, {{94, 1000}});
    ASSERT_EQ(host::db::execParams("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, "
                                   "TRP_Kwota, TRP_Pozostaje) SELECT PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, 1, 1, 1000, 1000 "
                                   "FROM HYK.PodNag WHERE PON_GIDNumer = ?",
                                   {std::int64_t{baza}}),
              1);
    korekta({{94, 1200}});
    ASSERT_TRUE(correction::PoliczRozniceKorekty(*f));
    const auto linie = f->LiniePlatnosci();
    ASSERT_TRUE(linie.has_value());
    ASSERT_EQ(linie->size(), 1u);
    EXPECT_EQ(std::make_tuple((*linie)[0].typ, (*linie)[0].kwota), std::make_tuple(Byte(1), Decimal(200)));
}

// Opening a declaration, finding a correction's base and reading the base's items each go
// through an index of PodNag or PodElem: no statement of them scans either table.
TEST_F(Roznice, LoadAndComparisonReadThroughIndexes) {
    const Long baza = zlozona(Zaakceptowana, {{58, 100}});
    korekta({{58, 130}});
    const Long id = zapisz();
    std::unique_ptr<vat7::FormData> g;
    bool policzono = false;
    const auto zapytania = host::test::statementsDuring([&] {
        g = otworz(id);
        policzono = correction::PoliczRozniceKorekty(*g);
    });
    ASSERT_TRUE(policzono);
    ASSERT_EQ(buf<PodNag>().Korekta, baza);

    auto jest = [&](const std::string& fragment) {
        for (auto& z : zapytania)
            if (z.find(fragment) != std::string::npos) return z;
        return std::string();
    };
    const std::string odczyty[] = {jest("ORDER BY POE_GIDLp"), jest("PON_Status IN (1, 2)"), jest("POE_GIDLp < ?")};
    for (const auto& sql : odczyty) {
        ASSERT_FALSE(sql.empty()) << [&] {
            std::string s;
            for (auto& z : zapytania) s += z + "\n";
            return s;
        }();
        std::string plan;
        host::db::Statement st("EXPLAIN QUERY PLAN " + sql);
        while (st.step()) plan += host::valueText(st.column(3)) + "\n";
        SCOPED_TRACE(sql + "\n" + plan);
        EXPECT_EQ(plan.find("SCAN"), std::string::npos);
        EXPECT_NE(plan.find("USING "), std::string::npos);
    }
}

}  // namespace
