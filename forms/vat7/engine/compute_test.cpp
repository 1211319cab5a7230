// The computation from the register's key sums (a synthetic result queue) into the boxes.
#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/engine/kind.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "host/rt/exports.h"
#include "host/svc/diagnostics.h"
#include "host/svc/error_manager.h"

namespace {

using host::db::buf;
using vat7::Step;
using vat7::test::Vat7Test;

using Linia = vat7::test::LiniaRejestru;

class Vat7Compute : public Vat7Test {
protected:
    std::vector<Linia> linie;
    Short wynikObliczenia = 0;
    std::vector<std::tuple<Short, Byte, Byte, Byte>> wywolania;
    std::unique_ptr<host::ExportOverride<ObliczVat7Sig>> oblicz;
    std::unique_ptr<host::ExportOverride<StrukturaSprzedazySig>> struktura;
    double strukturaWynik = 100.0;

    void SetUp() override {
        Vat7Test::SetUp();
        oblicz = vat7::test::obliczZLinii(linie, [this](Short r, Byte m, Byte cichy, Byte poziom) {
            wywolania.emplace_back(r, m, cichy, poziom);
            return wynikObliczenia;
        });
        struktura = std::make_unique<host::ExportOverride<StrukturaSprzedazySig>>(
            "STRUKTURASPRZEDAZY", [this](Short, Byte) { return strukturaWynik; });
    }
    void TearDown() override {
        oblicz.reset();
        struktura.reset();
        Vat7Test::TearDown();
    }
    Decimal L(int item) const { return f->Liczba.at(std::size_t(item)); }
};

// The same for every version record on G20.
class Vat7ComputeAll : public vat7::test::ForEachVersion<Vat7Compute> {};
VAT7_FOR_G20_VERSIONS(Vat7ComputeAll);


class Vat7ComputeWersje : public vat7::test::ForEachVersion<Vat7Compute> {};

// The box table as the computation documents it, row by row: the keys of each box, the part (net
// or VAT) it takes, how it is rounded. Written out here, not read from the version's tables.
struct Klucz {
    int id, flaga, stawka;
};
enum class Czesc { N, V };
enum class Zaokr { RazemR, KazdyR, CaleTylkoWCalych, Bez };
struct WierszTabeli {
    int item;
    Czesc czesc;
    std::vector<Klucz> klucze;
    Zaokr zaokr = Zaokr::RazemR;
    std::vector<Klucz> flagaVat2 = {};   // with FlagaVat2 on, added before the rounding
    std::vector<Klucz> udzial = {};      // r% x V, rounded with the box's sum
    bool bramka = false;                 // 0 unless the month has taxed sales (kind 119)
};
const std::vector<Klucz> S151 = {{151, 2, 0}, {151, 0, 0}, {151, 1, 0}, {151, 1, 5},
                                 {151, 1, 7}, {151, 1, 8}, {151, 1, 22}, {151, 1, 23}};
std::vector<Klucz> plus(std::vector<Klucz> a, const std::vector<Klucz>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const std::vector<Klucz> K15 = {{0, 1, 5}, {154, 1, 5}, {113, 1, 5}};
const std::vector<Klucz> K17 = {{0, 1, 7}, {154, 1, 7}, {113, 1, 7}, {0, 1, 8}, {113, 1, 8}, {154, 1, 8}};
const std::vector<Klucz> K19 = {{0, 1, 22}, {154, 1, 22}, {113, 1, 22}, {0, 1, 23}, {154, 1, 23}, {113, 1, 23}};
const std::vector<Klucz> K34 = {{155, 0, 0}, {155, 1, 0}, {155, 1, 5}, {155, 1, 7}, {155, 1, 8}, {155, 1, 22}, {155, 1, 23}};
const std::vector<WierszTabeli> TabelaPol = {
    {58, Czesc::N, {{0, 0, 0}, {161, 0, 0}, {154, 0, 0}}, Zaokr::RazemR, {{0, 2, 0}, {161, 2, 0}}},
    {144, Czesc::N, plus({{160, 0, 0}, {143, 2, 0}, {159, 1, 0}}, S151), Zaokr::RazemR, {{160, 2, 0}}},
    {191, Czesc::N, S151},
    {61, Czesc::N, {{0, 1, 0}, {144, 1, 0}, {113, 1, 0}, {154, 1, 0}}},
    {145, Czesc::N, {{144, 1, 0}}},
    {111, Czesc::N, K15}, {112, Czesc::V, K15},
    {63, Czesc::N, K17}, {64, Czesc::V, K17},
    {65, Czesc::N, K19}, {66, Czesc::V, K19},
    {123, Czesc::N, {{124, 0, 0}}},
    {59, Czesc::N, {{100, 1, 0}, {114, 1, 0}}},
    {125, Czesc::N, {{126, 0, 0}, {128, 0, 0}}}, {126, Czesc::V, {{126, 0, 0}, {128, 0, 0}}},
    {127, Czesc::N, {{127, 0, 0}}}, {128, Czesc::V, {{127, 0, 0}}},
    {192, Czesc::N, {{152, 0, 0}}}, {193, Czesc::V, {{152, 0, 0}}},
    {83, Czesc::V, {{165, 0, 0}}, Zaokr::RazemR, {}, {{166, 0, 0}}},
    {84, Czesc::V, {{163, 0, 0}}, Zaokr::RazemR, {}, {{164, 0, 0}}},
    {138, Czesc::N, K34}, {139, Czesc::V, K34},
    {80, Czesc::N, {{156, 2, 0}}},
    {81, Czesc::N, {{157, 0, 0}}}, {82, Czesc::V, {{157, 0, 0}}},
    {116, Czesc::V, {{167, 0, 0}}},
    {122, Czesc::V, {{168, 0, 0}}},
    {129, Czesc::V, {{128, 0, 0}, {169, 0, 0}}, Zaokr::KazdyR},
    {130, Czesc::V, {{162, 0, 0}, {170, 0, 0}}, Zaokr::KazdyR},
    {156, Czesc::N, {{171, 0, 0}}, Zaokr::Bez},
    {148, Czesc::N, {{150, 0, 0}}, Zaokr::CaleTylkoWCalych}, {149, Czesc::V, {{150, 0, 0}}, Zaokr::CaleTylkoWCalych},
};

// G16's table: no boxes 84 and 130, boxes 36 and 37 typed, box 38 the tax of key 128 alone and
// box 48 the correction of key 158, each rounded once, and the nets of boxes 42 and 44. G15's:
// G16's with the keys of the 3 % rate in boxes 11, 12, 15, 16, 34 and 35. G14's: G15's without
// boxes 80 to 83, box 10 from key 115 in place of 161, box 11 without keys 160 and (159, 1, 0),
// boxes 27/28 also from key 152, and boxes 31/32 from (154, 2, 0) and 157, each key rounded. G13's:
// G14's without any key 154 (boxes 41/42 from keys 135 and 157, each rounded). G12's: G13's.
// G11's: G12's with only the not-subject sales of flag 2 in box 20 and boxes 49 and 51 from the
// purchase keys alone. G11K's: G11's with the flag-2 corrections back in box 20 and boxes 41/42
// from key 135 alone, rounded once. G10's: G11's without boxes 191-193 (art. 100 services, art.
// 18b purchases), the sales of key 153 in boxes 20 to 29, box 21 without key 143 and with the
// outside-the-country sales of three rates only, boxes 24-29 on the rates 3, 7 and 22 alone. G9's:
// G10's without the import of goods (148, 149) and boxes 36/37 from key 135 alone, rounded once.
// L8's: G9's without the sales outside the country (144, 145) and any key 153, box 20 with the
// flag-2 sales of keys 0 and 115, boxes 32/33 from key 127 alone, boxes 41 and 43 from every
// purchase group and correction but only in a month with taxed sales, and boxes 57 and 58 (items
// 142, 143) the tax of kinds 140 and 141 as it comes.
std::vector<WierszTabeli> tabelaPol(std::string_view g) {
    if (g == "L8") {
        std::vector<WierszTabeli> t;
        auto stawka = [](int s) { return std::vector<Klucz>{{0, 1, s}, {113, 1, s}}; };
        for (auto w : tabelaPol("G9")) {
            if (w.item == 144 || w.item == 145) continue;
            if (w.item == 58) w = {58, Czesc::N, {{0, 0, 0}, {115, 0, 0}}, Zaokr::RazemR, {{0, 2, 0}, {115, 2, 0}}};
            if (w.item == 61) w.klucze = {{0, 1, 0}, {113, 1, 0}};
            if (w.item == 111 || w.item == 112) w.klucze = stawka(3);
            if (w.item == 63 || w.item == 64) w.klucze = stawka(7);
            if (w.item == 65 || w.item == 66) w.klucze = stawka(22);
            if (w.item == 127 || w.item == 128) w.klucze = {{127, 0, 0}};
            if (w.item == 47) {
                w.klucze = {{120, 0, 0}, {121, 0, 0}, {109, 0, 0}, {110, 0, 0}, {105, 0, 0}, {106, 0, 0}, {142, 0, 0}};
                w.bramka = true;
            }
            if (w.item == 51) {
                w.klucze = {{122, 0, 0}, {123, 0, 0}, {111, 0, 0}, {112, 0, 0}, {107, 0, 0}, {108, 0, 0}};
                w.bramka = true;
            }
            t.push_back(w);
        }
        t.push_back({142, Czesc::V, {{140, 0, 0}}, Zaokr::Bez});
        t.push_back({143, Czesc::V, {{141, 0, 0}}, Zaokr::Bez});
        return t;
    }
    if (g == "G9") {
        std::vector<WierszTabeli> t;
        for (auto w : tabelaPol("G10")) {
            if (w.item == 148 || w.item == 149) continue;
            if (w.item == 138 || w.item == 139) w = {w.item, w.czesc, {{135, 0, 0}}};
            t.push_back(w);
        }
        return t;
    }
    if (g == "G10") {
        std::vector<WierszTabeli> t;
        auto stawka = [](int s) { return std::vector<Klucz>{{153, 1, s}, {0, 1, s}, {113, 1, s}}; };
        for (auto w : tabelaPol("G11")) {
            if (w.item >= 191 && w.item <= 193) continue;
            if (w.item == 58) w.klucze = {{0, 0, 0}, {115, 0, 0}, {153, 0, 0}};
            if (w.item == 144)
                w.klucze = {{151, 2, 0}, {151, 0, 0}, {151, 1, 0}, {151, 1, 3}, {151, 1, 7}, {151, 1, 22}, {153, 2, 0}};
            if (w.item == 61) w.klucze = {{153, 1, 0}, {0, 1, 0}, {144, 1, 0}, {113, 1, 0}};
            if (w.item == 111 || w.item == 112) w.klucze = stawka(3);
            if (w.item == 63 || w.item == 64) w.klucze = stawka(7);
            if (w.item == 65 || w.item == 66) w.klucze = stawka(22);
            t.push_back(w);
        }
        return t;
    }
    if (g == "G11K") {
        auto t = tabelaPol("G11");
        for (auto& w : t) {
            if (w.item == 58) w.flagaVat2 = {{0, 2, 0}, {115, 2, 0}};
            if (w.item == 138 || w.item == 139) w = {w.item, w.czesc, {{135, 0, 0}}};
        }
        return t;
    }
    if (g == "G11") {
        auto t = tabelaPol("G12");
        for (auto& w : t) {
            if (w.item == 58) w.flagaVat2 = {{0, 2, 0}};
            if (w.item == 47) w.klucze = {{109, 0, 0}, {110, 0, 0}, {142, 0, 0}};
            if (w.item == 51) w.klucze = {{111, 0, 0}, {112, 0, 0}};
        }
        return t;
    }
    if (g == "G12") return tabelaPol("G13");
    if (g == "G13") {
        std::vector<WierszTabeli> t;
        for (auto w : tabelaPol("G14")) {
            if (w.item == 58) w = {58, Czesc::N, {{0, 0, 0}, {115, 0, 0}}, Zaokr::RazemR, {{0, 2, 0}, {115, 2, 0}}};
            if (w.item == 61) w.klucze = {{0, 1, 0}, {144, 1, 0}, {113, 1, 0}};
            if (w.item == 111 || w.item == 112) w.klucze = {{0, 1, 3}, {113, 1, 3}, {0, 1, 5}, {113, 1, 5}};
            if (w.item == 63 || w.item == 64) w.klucze = {{0, 1, 7}, {113, 1, 7}, {0, 1, 8}, {113, 1, 8}};
            if (w.item == 65 || w.item == 66) w.klucze = {{0, 1, 22}, {113, 1, 22}, {0, 1, 23}, {113, 1, 23}};
            if (w.item == 138 || w.item == 139) w.klucze = {{135, 0, 0}, {157, 0, 0}};
            t.push_back(w);
        }
        return t;
    }
    if (g == "G14") {
        std::vector<WierszTabeli> t;
        for (auto w : tabelaPol("G15")) {
            if (w.item >= 80 && w.item <= 83) continue;
            if (w.item == 58) w = {58, Czesc::N, {{0, 0, 0}, {115, 0, 0}, {154, 0, 0}}, Zaokr::RazemR, {{0, 2, 0}, {115, 2, 0}}};
            if (w.item == 144) w = {144, Czesc::N, plus({{143, 2, 0}}, plus(S151, {{151, 1, 3}}))};
            if (w.item == 127 || w.item == 128) w.klucze = {{127, 0, 0}, {152, 0, 0}};
            if (w.item == 138 || w.item == 139) w = {w.item, w.czesc, {{154, 2, 0}, {157, 0, 0}}, Zaokr::KazdyR};
            t.push_back(w);
        }
        return t;
    }
    if (g != "G16" && g != "G15") return TabelaPol;
    const bool stawka3 = g == "G15";
    std::vector<WierszTabeli> t;
    for (auto w : TabelaPol) {
        if (w.item == 84 || w.item == 130 || w.item == 116 || w.item == 122 || w.item == 156) continue;
        if (stawka3 && (w.item == 144 || w.item == 191)) w.klucze.push_back({151, 1, 3});
        if (stawka3 && (w.item == 111 || w.item == 112)) w.klucze = plus({{0, 1, 3}, {154, 1, 3}, {113, 1, 3}}, w.klucze);
        if (stawka3 && (w.item == 138 || w.item == 139)) w.klucze.push_back({155, 1, 3});
        if (w.item == 129) t.push_back({129, Czesc::V, {{128, 0, 0}}});
        else if (w.item == 83) t.push_back({83, Czesc::V, {{158, 0, 0}}});
        else t.push_back(w);
    }
    t.push_back({47, Czesc::N, {{120, 0, 0}, {121, 0, 0}, {109, 0, 0}, {110, 0, 0}, {105, 0, 0}, {106, 0, 0}, {142, 0, 0}}});
    t.push_back({51, Czesc::N, {{122, 0, 0}, {123, 0, 0}, {111, 0, 0}, {112, 0, 0}, {107, 0, 0}, {108, 0, 0}}});
    return t;
}

// Every row of the box table with every one of its keys fed, in the three rounding modes (cents
// kept, whole units, truncation before December 2005) and with FlagaVat2 off and on. Each key
// has amounts of its own with cents that round up, down or at the half, some of them negative,
// and the ratio is 60 (r% = 0.6). Cents are kept by the switch of item 171, or by company 257
// where the version rounds with that exception; a version rounding by W alone keeps none, and one
// that truncates cuts in every mode. The runs with FlagaVat2 on also have taxed sales (kind 119),
// so that the rows counted only in such a month are seen both ways.
TEST_P(Vat7ComputeWersje, BoxTable) {
    auto TabelaPol = tabelaPol(wersja->generation->name);
    // VAT-7K (6) takes under the switch the not-subject sales alone into box 20 (item 58).
    if (wersja == &vat7k::v6)
        for (auto& w : TabelaPol)
            if (w.item == 58) w.flagaVat2 = {{0, 2, 0}};
    std::vector<Klucz> klucze;
    for (const auto& w : TabelaPol)
        for (const auto* lista : {&w.klucze, &w.flagaVat2, &w.udzial})
            for (const auto& k : *lista) {
                bool jest = false;
                for (const auto& j : klucze) jest = jest || (j.id == k.id && j.flaga == k.flaga && j.stawka == k.stawka);
                if (!jest) klucze.push_back(k);
            }
    const std::string_view pokolenie = wersja->generation->name;
    ASSERT_EQ(klucze.size(),
              pokolenie == "L8" ? 34u : pokolenie == "G9" ? 37u : pokolenie == "G10" ? 39u : pokolenie == "G11" || pokolenie == "G11K" ? 43u : wersja == &vat7k::v6 ? 51u : pokolenie == "G13" || pokolenie == "G12" ? 52u : pokolenie == "G14" ? 60u : pokolenie == "G15" ? 72u : pokolenie == "G16" ? 67u : 63u);
    std::map<std::tuple<int, int, int>, std::pair<Decimal, Decimal>> kwoty;
    for (std::size_t i = 0; i < klucze.size(); ++i) {
        const int n = int(i) + 1;
        const char* znak = n % 5 == 0 ? "-" : "";
        const auto netto = fmt::format("{}{}.{}", znak, n, std::array{"49", "50", "51"}[std::size_t(n % 3)]);
        const auto vat = fmt::format("{}{}.50", znak, 10 * n);
        const auto& k = klucze[i];
        linie.push_back({k.id, k.flaga, k.stawka, netto, vat});
        kwoty[{k.id, k.flaga, k.stawka}] = {Decimal::of(netto), Decimal::of(vat)};
    }
    auto kwota = [&](const Klucz& k, Czesc c) {
        const auto& p = kwoty.at({k.id, k.flaga, k.stawka});
        return c == Czesc::N ? p.first : p.second;
    };
    const std::size_t linieKluczy = linie.size();
    enum class Tryb { Grosze, Cale, Obcinanie };
    bool jest156 = false;
    for (const auto& b : wersja->generation->boxes) jest156 = jest156 || b.item == 156;
    const int firma = int(host::Grupa_konfiguracji().Firma);
    for (Tryb tryb : {Tryb::Obcinanie, Tryb::Grosze, Tryb::Cale}) {
        for (int flaga2 : {0, 1}) {
            const std::string opis = std::string(tryb == Tryb::Grosze ? "grosze" : tryb == Tryb::Cale ? "całe" : "obcinanie") +
                                     (flaga2 ? ", FlagaVat2" : "");
            ustaw("KwotyBezZaokraglen", tryb == Tryb::Grosze ? 1 : 0);
            const bool firma257 = wersja->policies.rounding == vat7::RoundingPolicy::W257;
            ustaw("Firma", tryb == Tryb::Grosze && firma257 ? 257 : firma);
            ustaw("FlagaVat2", flaga2);
            const bool opodatkowana = flaga2 == 1;
            linie.resize(linieKluczy);
            if (opodatkowana) linie.push_back({119, 0, 0, "100.00", "22.00"});
            rok = tryb == Tryb::Obcinanie ? 2005 : 2021;
            miesiac = tryb == Tryb::Obcinanie ? (wersja->period == vat7::PeriodKind::Monthly ? 11 : 4) : 3;
            // Under plain W nothing keeps its cents: the cents mode is the whole-unit mode.
            const bool tnie = wersja->policies.rounding == vat7::RoundingPolicy::T;
            const bool grosze = !tnie && tryb == Tryb::Grosze && wersja->policies.rounding != vat7::RoundingPolicy::W;
            const bool cale = !tnie && (tryb == Tryb::Cale || (tryb == Tryb::Grosze && !grosze));
            auto R = [&](Decimal x) { return grosze ? x : cale ? x.roundWhole() : x.truncateWhole(); };
            nowa();
            buf<PodNag>().Szacunkowy = 1;
            buf<PodNag>().StrukturaSprzedazy = Decimal(60);
            host::svc::clearDiagnosticTrace();
            ASSERT_EQ(f->ObliczFormularz(), Step::GoOn) << opis;
            for (const auto& w : TabelaPol) {
                Decimal suma;
                for (const auto& k : w.klucze) suma += w.zaokr == Zaokr::KazdyR ? R(kwota(k, w.czesc)) : kwota(k, w.czesc);
                if (flaga2)
                    for (const auto& k : w.flagaVat2) suma += kwota(k, w.czesc);
                for (const auto& k : w.udzial) suma += Decimal::of("0.6") * kwota(k, Czesc::V);
                switch (w.zaokr) {
                case Zaokr::RazemR: suma = R(suma); break;
                case Zaokr::CaleTylkoWCalych: suma = cale ? suma.roundWhole() : suma; break;
                case Zaokr::KazdyR: case Zaokr::Bez: break;
                }
                if (w.item == 156 && !jest156) suma = Decimal{};
                if (w.bramka && !opodatkowana) suma = Decimal{};
                EXPECT_EQ(L(w.item), suma) << "pole " << w.item << ", " << opis;
            }
            // The working ratio is traced once, while box 49 is filled (where a box takes a share).
            int slady = 0;
            for (auto& l : host::svc::diagnosticTrace()) slady += l == " q1   nStrukturaObl= 60.00";
            bool udzialy = false;
            for (const auto& w : TabelaPol) udzialy = udzialy || !w.udzial.empty();
            EXPECT_EQ(slady, udzialy ? 1 : 0) << opis;
        }
    }
    // The computation asked for the form's period, with the progress window and the version's rule
    // level (20 and 19: both "17 and above" to the service).
    ASSERT_FALSE(wywolania.empty());
    EXPECT_EQ(wywolania.back(), std::make_tuple(Short(2021), Byte(3), Byte(0), wersja->id.ruleLevel));
    EXPECT_NE(buf<PodNag>().DataObliczenia, 0);
}

INSTANTIATE_TEST_SUITE_P(Wersje, Vat7ComputeWersje, ::testing::ValuesIn(vat7::test::WszystkieWersje), vat7::test::nazwaWersji);

TEST_F(Vat7Compute, RoundingModes) {
    struct Przypadek {
        const char* opis;
        Short rok, miesiac;
        bool bezZaokraglen;
        const char *netto, *pole65;
        const char *import, *pole148;
    };
    const Przypadek przypadki[] = {
        {"całe złote", 2021, 3, false, "1234.50", "1235", "10.50", "11"},
        {"całe złote, ujemne", 2021, 3, false, "-1234.50", "-1235", "10.49", "10"},
        {"grudzień 2005: całe złote", 2005, 12, false, "1234.50", "1235", "10.50", "11"},
        {"listopad 2005: obcinanie", 2005, 11, false, "1234.99", "1234", "10.50", "10.50"},
        {"listopad 2005: obcinanie, ujemne", 2005, 11, false, "-1234.99", "-1234", "10.50", "10.50"},
        {"bez zaokrągleń", 2021, 3, true, "1234.99", "1234.99", "10.50", "10.50"},
    };
    for (auto& c : przypadki) {
        if (c.bezZaokraglen) ustaw("KwotyBezZaokraglen", 1);
        rok = c.rok;
        miesiac = c.miesiac;
        linie = {{0, 1, 23, c.netto, "0"}, {150, 0, 0, c.import, c.import}, {128, 0, 0, "0", "10.50"},
                 {169, 0, 0, "0", "10.50"}};
        nowa();
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn) << c.opis;
        EXPECT_EQ(L(65), Decimal::of(c.pole65)) << c.opis;
        EXPECT_EQ(L(148), Decimal::of(c.pole148)) << c.opis;
        EXPECT_EQ(L(149), Decimal::of(c.pole148)) << c.opis;
        if (!c.bezZaokraglen && c.rok > 2005) {
            EXPECT_EQ(L(129), Decimal(22)) << "each key rounded";
        }
    }
}

// Boxes 49 and 50 round the whole expression V + r% x V once: the share is not rounded to cents
// first. With a ratio of 4 a share of 12.38 is 0.4952, and of 24.88 is 0.9952.
TEST_F(Vat7Compute, SharesOfBoxes49And50RoundedOnceWithTheirBox) {
    // Description, period (year * 100 + month), cents kept, VAT of keys 166 and 164, boxes 49 and 50.
    const std::tuple<const char*, int, bool, const char*, const char*> przypadki[] = {
        {"całe złote: 0.4952 daje 0", 202103, false, "12.38", "0"},
        {"całe złote: 0.5004 daje 1", 202103, false, "12.51", "1"},
        {"obcinanie: 0.9952 daje 0", 200511, false, "24.88", "0"},
        {"grosze: 0.4952 daje 0.50", 202103, true, "12.38", "0.50"},
    };
    for (const auto& [opis, okres, bezZaokraglen, vat, pole] : przypadki) {
        ustaw("KwotyBezZaokraglen", bezZaokraglen ? 1 : 0);
        rok = Short(okres / 100);
        miesiac = Short(okres % 100);
        linie = {{166, 0, 0, "100", vat}, {164, 0, 0, "100", vat}};
        nowa();
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal(4);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn) << opis;
        EXPECT_EQ(L(83), Decimal::of(pole)) << "pole 49, " << opis;
        EXPECT_EQ(L(84), Decimal::of(pole)) << "pole 50, " << opis;
    }
}

// Whether the amounts keep their grosze is one answer for every rounding family: the switch of
// item 171 under S, the company that keeps cents under W257, never under W. Boxes rounded once
// keep the cents, round to whole units or are cut as the period says; boxes 25/26 are rounded
// only in the whole-unit mode, and never when the amounts keep their grosze.
TEST_F(Vat7Compute, AmountsKeepTheirGroszeByTheRoundingFamily) {
    using vat7::RoundingPolicy;
    struct Przypadek {
        RoundingPolicy zaokraglenie;
        int przelacznik171, firma;
        bool grosze;
    };
    const Przypadek przypadki[] = {
        {RoundingPolicy::S, 0, 257, false}, {RoundingPolicy::S, 1, 1, true},
        {RoundingPolicy::W, 1, 257, false}, {RoundingPolicy::W, 0, 1, false},
        {RoundingPolicy::W257, 0, 257, true}, {RoundingPolicy::W257, 1, 1, false},
    };
    for (const auto& c : przypadki) {
        vat7::FormVersion v = vat7::v20;
        v.policies.rounding = c.zaokraglenie;
        v.policies.boxes25and26 = vat7::OutsideWholeMode::KeepCents;
        ASSERT_TRUE(vat7::engineSupports(v));
        ustaw("KwotyBezZaokraglen", c.przelacznik171);
        ustaw("Firma", c.firma);
        for (bool calosci : {true, false}) {
            const std::string opis = fmt::format("{} 171={} firma {} {}", int(c.zaokraglenie), c.przelacznik171, c.firma,
                                                 calosci ? "2016" : "11/2005");
            rok = calosci ? 2016 : 2005;
            miesiac = calosci ? 3 : 11;
            f = std::make_unique<vat7::FormData>(v, rok, miesiac);
            linie = {{0, 1, 23, "1234.50", "0"}, {150, 0, 0, "10.40", "10.40"}};
            nowa();
            ASSERT_EQ(f->ObliczFormularz(), Step::GoOn) << opis;
            EXPECT_EQ(f->KwotyZGroszami(), c.grosze) << opis;
            const char* pole65 = c.grosze ? "1234.50" : calosci ? "1235" : "1234";
            const char* pole148 = c.grosze || !calosci ? "10.40" : "10";
            EXPECT_EQ(L(65), Decimal::of(pole65)) << opis;
            EXPECT_EQ(L(148), Decimal::of(pole148)) << opis;
            EXPECT_EQ(L(149), Decimal::of(pole148)) << opis;
        }
    }
}

// The ratio of the previous year under the dated indicator alone is rounded up whatever the
// company's switch 173 says; under the switch rule the switch decides.
TEST_F(Vat7Compute, RatioUnderTheIndicatorAloneIgnoresSwitch173) {
    ustaw("NieZaokraglajWspolczynnika", 1);
    for (auto regula : {vat7::RatioRule::PreviousYearSwitch, vat7::RatioRule::PreviousYearIndicator}) {
        vat7::FormVersion v = vat7::v20;
        v.policies.ratio = regula;
        ASSERT_TRUE(vat7::engineSupports(v));
        f = std::make_unique<vat7::FormData>(v, rok, miesiac);
        nowa();
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal::of("87.25");
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        EXPECT_EQ(f->Wspolczynnik, Decimal::of(regula == vat7::RatioRule::PreviousYearSwitch ? "87.25" : "88")) << int(regula);
    }
}

// The computation service gets the record's rule level as it stands, 0 too.
TEST_F(Vat7Compute, RuleLevelReachesTheComputationServiceAsTheRecordHasIt) {
    for (Byte poziom : {vat7::v20.id.ruleLevel, Byte(0)}) {
        vat7::FormVersion v = vat7::v20;
        v.id.ruleLevel = poziom;
        f = std::make_unique<vat7::FormData>(v, rok, miesiac);
        nowa();
        wywolania.clear();
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        ASSERT_EQ(wywolania.size(), 1u);
        EXPECT_EQ(std::get<3>(wywolania[0]), poziom);
    }
}

// The computation stamps its time into PON_DataObliczenia, and in the records whose computation
// stamps the header's time (PON_TStamp, the date the declaration lists show) into that too: VAT-7
// (20) and the versions written as it plus changes down to VAT-7 (12) and VAT-7K (10), VAT-7K (5)
// and (3); the others (VAT-7 (11) and older, VAT-7K (9) to (6)) leave PON_TStamp, the creation
// stamp the annexes copy, as it was, also through the save. VAT-7 (9) and VAT-7 (8) stamp it at
// every save.
TEST_P(Vat7ComputeWersje, TheComputeStampsOnlyTheComputationTime) {
    const std::string_view nazwa = GetParam()->id.exportName;
    static const std::set<std::string_view> stemplujace{
        "VAT_7_20", "VAT_7_19", "VAT_7_18", "VAT_7_17", "VAT_7_17_2018B", "VAT_7_17_2018", "VAT_7_16",
        "VAT_7_15", "VAT_7_14", "VAT_7_13", "VAT_7_12", "VAT_7K_14", "VAT_7K_13", "VAT_7K_12", "VAT_7K_11",
        "VAT_7K_10", "VAT_7K_5", "VAT_7K_3"};
    const bool obliczenieStempluje = stemplujace.contains(nazwa);
    const bool zapisStempluje = nazwa == "VAT_7_9" || nazwa == "VAT_7_8";
    nowa();
    auto& p = buf<PodNag>();
    p.TStamp = 4242;
    p.DataObliczenia = 0;
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(p.TStamp != 4242, obliczenieStempluje);
    EXPECT_NE(p.DataObliczenia, 0);
    const Long obliczono = p.DataObliczenia;
    const Long id = zapisz();
    EXPECT_EQ(ile("SELECT PON_TStamp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)) != 4242,
              obliczenieStempluje || zapisStempluje);
    EXPECT_EQ(ile("SELECT PON_DataObliczenia FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), obliczono);
}

TEST_P(Vat7ComputeAll, FlagaVat2Switch) {
    linie = {{0, 2, 0, "1", "0"}, {161, 2, 0, "10", "0"}, {160, 2, 0, "100", "0"}, {143, 2, 0, "1000", "0"},
             {151, 2, 0, "10000", "0"}, {156, 2, 0, "100000", "0"}};
    nowa();
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(58), Decimal(0));
    EXPECT_EQ(L(144), Decimal(11000));
    EXPECT_EQ(L(191), Decimal(10000));
    EXPECT_EQ(L(80), Decimal(100000));
    ustaw("FlagaVat2", 1);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(58), Decimal(11));
    EXPECT_EQ(L(144), Decimal(11100));
}

TEST_F(Vat7Compute, RatioRule) {
    struct Przypadek {
        const char* wpisany;
        Byte bezZaokraglenia, wskaznik;
        const char* wynik;
    };
    for (auto c : {Przypadek{"87.25", 0, 0, "88"}, Przypadek{"87.25", 1, 0, "87.25"}, Przypadek{"87.00", 0, 0, "87"},
                   Przypadek{"98.01", 0, 1, "100"}, Przypadek{"98.00", 0, 1, "98"}, Przypadek{"2.01", 0, 1, "3"},
                   Przypadek{"1.20", 0, 1, "0"}, Przypadek{"98.40", 1, 1, "100"}, Przypadek{"2.40", 1, 1, "2.40"},
                   Przypadek{"2.00", 1, 1, "0"}, Przypadek{"99.50", 0, 0, "100"}, Przypadek{"1.20", 0, 0, "2"}}) {
        nowa();
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal::of(c.wpisany);
        f->NieZaokraglajWspolczynnika = c.bezZaokraglenia;
        f->WskaznikStruktury = c.wskaznik;
        ASSERT_EQ(f->ObliczWspolczynnik(), Step::GoOn);
        EXPECT_EQ(f->Wspolczynnik, Decimal::of(c.wynik)) << c.wpisany << " " << int(c.bezZaokraglenia) << " " << int(c.wskaznik);
    }
}

// The working amounts of the input-tax section and the two unrounded control totals, each term as
// the computation documents it, every key fed with an amount of its own; the ratio 50 makes every
// share a half cent, summed exact and the total rounded to cents once (shares rounded one by one
// would move it by a grosz or more). Item 213 with the sales counted as taxed by the register
// (key 119: the additional corrections count) and without.
TEST_P(Vat7ComputeAll, WorkingAmountsAndUnroundedTotals) {
    // Working amount: item, net or VAT, keys.
    struct Robocza {
        int item;
        Czesc czesc;
        std::vector<Klucz> klucze;
    };
    const std::vector<Robocza> robocze = {
        {251, Czesc::N, {{120, 0, 0}, {109, 0, 0}, {105, 0, 0}}},
        {201, Czesc::V, {{120, 0, 0}, {109, 0, 0}, {105, 0, 0}}},
        {252, Czesc::N, {{121, 0, 0}, {110, 0, 0}, {106, 0, 0}, {142, 0, 0}}},
        {202, Czesc::V, {{121, 0, 0}, {110, 0, 0}, {106, 0, 0}, {142, 0, 0}}},
        {253, Czesc::N, {{122, 0, 0}, {111, 0, 0}, {107, 0, 0}}},
        {203, Czesc::V, {{122, 0, 0}, {111, 0, 0}, {107, 0, 0}}},
        {254, Czesc::N, {{123, 0, 0}, {112, 0, 0}, {108, 0, 0}}},
        {204, Czesc::V, {{123, 0, 0}, {112, 0, 0}, {108, 0, 0}}},
        {205, Czesc::V, {{131, 0, 0}}},
        {206, Czesc::V, {{132, 0, 0}}},
        {207, Czesc::V, {{133, 0, 0}}},
        {208, Czesc::V, {{134, 0, 0}}},
        {209, Czesc::V, {{136, 0, 0}, {137, 0, 0}}},
        {210, Czesc::V, {{138, 0, 0}, {139, 0, 0}}},
    };
    // Item 211: the 34 terms, the last two subtracted.
    std::vector<Klucz> nalezny = {{113, 0, 0}};
    for (int st : {5, 7, 8, 22, 23}) nalezny.insert(nalezny.end(), {{0, 1, st}, {113, 1, st}});
    nalezny.insert(nalezny.end(), {{126, 0, 0}, {128, 0, 0}, {127, 0, 0}, {152, 0, 0}, {154, 0, 0}});
    for (int st : {23, 22, 8, 7, 5, 0}) nalezny.push_back({154, 1, st});
    nalezny.push_back({155, 0, 0});
    for (int st : {0, 5, 7, 8, 22, 23}) nalezny.push_back({155, 1, st});
    nalezny.insert(nalezny.end(), {{156, 2, 0}, {150, 0, 0}, {157, 0, 0}});
    const std::vector<Klucz> odjete = {{162, 0, 0}, {128, 0, 0}};
    ASSERT_EQ(nalezny.size() + odjete.size(), 34u);

    std::map<std::tuple<int, int, int>, std::pair<Decimal, Decimal>> kwoty;
    int n = 0;
    auto dodaj = [&](const Klucz& k) {
        if (kwoty.count({k.id, k.flaga, k.stawka})) return;
        ++n;
        const auto netto = fmt::format("{}.{:02}", 100 * n, n), vat = fmt::format("{}.{:02}", n, (2 * n + 1) % 100);  // odd cents
        linie.push_back({k.id, k.flaga, k.stawka, netto, vat});
        kwoty[{k.id, k.flaga, k.stawka}] = {Decimal::of(netto), Decimal::of(vat)};
    };
    for (const auto& r : robocze)
        for (const auto& k : r.klucze) dodaj(k);
    for (const auto& k : nalezny) dodaj(k);
    for (const auto& k : odjete) dodaj(k);
    for (const auto& k : {Klucz{165, 0, 0}, Klucz{166, 0, 0}, Klucz{163, 0, 0}, Klucz{164, 0, 0}}) dodaj(k);
    auto N = [&](const Klucz& k) { return kwoty.at({k.id, k.flaga, k.stawka}).first; };
    auto V = [&](const Klucz& k) { return kwoty.at({k.id, k.flaga, k.stawka}).second; };

    ustaw("KwotyBezZaokraglen", 1);
    for (bool opodatkowana : {true, false}) {
        if (opodatkowana) linie.push_back({119, 0, 0, "1", "0"});
        else linie.pop_back();
        nowa();
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal(50);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        std::map<int, Decimal> w;
        for (const auto& r : robocze) {
            Decimal s;
            for (const auto& k : r.klucze) s += r.czesc == Czesc::N ? N(k) : V(k);
            w[r.item] = s;
            EXPECT_EQ(f->dodatkowa(Short(r.item)), s) << r.item;
        }
        Decimal d211;
        for (const auto& k : nalezny) d211 += V(k);
        for (const auto& k : odjete) d211 -= V(k);
        EXPECT_EQ(f->dodatkowa(211), d211);
        auto pol = [](const Decimal& x) { return Decimal::of("0.5") * x; };
        Decimal d213 = w[201] + pol(w[202]) + w[203] + pol(w[204]);
        if (opodatkowana) d213 += w[209] + w[205] + pol(w[206]) + w[210] + w[207] + pol(w[208]);
        else d213 += w[205] + pol(w[206]) + w[207] + pol(w[208]);
        d213 += V({165, 0, 0}) + pol(V({166, 0, 0})) + V({163, 0, 0}) + pol(V({164, 0, 0}));
        EXPECT_EQ(f->dodatkowa(213), d213.round(2)) << (opodatkowana ? "opodatkowana" : "nieopodatkowana");
    }
}

TEST_P(Vat7ComputeAll, EmptyRegisterAndRecomputationOverwriteTypedAmounts) {
    nowa();
    for (auto& b : f->generation().boxes) f->Liczba.at(std::size_t(b.item)) = Decimal(77);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    for (auto& b : f->generation().boxes) EXPECT_EQ(L(b.item), Decimal(0)) << b.item;
    EXPECT_EQ(f->dodatkowa(211), Decimal(0));
    EXPECT_EQ(f->dodatkowa(213), Decimal(0));
}

// A computation that fails changes nothing and the form stays open with its edits.
TEST_P(Vat7ComputeWersje, FailedComputationChangesNothing) {
    linie = {{0, 0, 0, "500", "0"}};
    nowa();
    f->Liczba[58] = Decimal(12);
    f->Liczba[29] = Decimal(34);
    f->dodatkowa(251) = Decimal(56);
    f->nStrukturaSprzedazy = Decimal(70);
    buf<PodNag>().StrukturaSprzedazy = Decimal(70);
    strukturaWynik = 40.0;
    const auto liczby = f->Liczba;
    const auto dodatkowe = f->Dodatkowe;
    const PodNag naglowek = buf<PodNag>();
    wynikObliczenia = 2;
    host::svc::resetErrorManagerForThread();
    host::svc::clearShownMessages();
    EXPECT_EQ(f->ObliczFormularz(), Step::Refused);
    EXPECT_EQ(f->Liczba, liczby);
    EXPECT_EQ(f->Dodatkowe, dodatkowe);
    EXPECT_EQ(f->nStrukturaSprzedazy, Decimal(70));
    EXPECT_FALSE(f->OkresZablokowany);
    EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal(70));
    EXPECT_EQ(buf<PodNag>().DataObliczenia, naglowek.DataObliczenia);
    EXPECT_TRUE(pokazano(2861));
    auto bledy = host::svc::linesOfKind(host::OGE().SystemLog().root(), host::LogBlad);
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].find(vat7::periodText(wersja->period, 2021, 3)), std::string::npos) << bledy[0];
    wynikObliczenia = 0;
    EXPECT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(58), Decimal(500));
    EXPECT_EQ(f->nStrukturaSprzedazy, Decimal(40));
}

// A structure that cannot be read keeps the ratio in force, with a log line.
TEST_F(Vat7Compute, FailedSalesStructureKeepsTheRatio) {
    nowa();
    f->nStrukturaSprzedazy = Decimal(70);
    buf<PodNag>().StrukturaSprzedazy = Decimal(70);
    strukturaWynik = StrukturaSprzedazyBlad;
    host::svc::resetErrorManagerForThread();
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(f->Wspolczynnik, Decimal(70));
    EXPECT_EQ(host::OGE().SystemLog().IloscZdarzen(host::LogOstrzezenie), 1);
    strukturaWynik = 87.25;
    ASSERT_EQ(f->ObliczStruktureSprzedazy(), Step::GoOn);
    EXPECT_EQ(f->nStrukturaSprzedazy, Decimal::of("87.25"));
    EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal::of("87.25"));
}

}  // namespace
