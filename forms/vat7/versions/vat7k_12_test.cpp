// VAT-7K (12) on the family engine and its window: the record against VAT-7K (14), the rows it
// stores, box 56 under the surplus rule Zwn, the taxed-sales flag, the control registry in the
// window's order and the dispatch of the refund requests and the VAT-ZD notice.
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/gen/g18.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/handlers.h"

namespace {

using namespace vat7::test;
using host::ui::Window;
using vat7::Step;
using vat7k::v12;
using vat7k::v14;

class Vat7K12Test : public FormTest {
protected:
    void SetUp() override {
        wersja = &v12;
        rok = 2018;
        miesiac = 1;
        FormTest::SetUp();
    }
};

// Every slot against VAT-7K (14): its identity and lists, G18, Zwn with R18, the taxed-sales flag
// without item 124, the refund annexes written, the recalculation at load, the view disabling the
// status list, its VAT-ZD log title, boxes 58 and 59 as stored; the rest as VAT-7K (14) (the
// directory and the dispatcher: the registry's tests). The XML writer of the same type and version
// writes "VAT-7K (12)".
TEST(Vat7K12, RecordWithItsIdentity) {
    const vat7::FormVersion& v = v12;
    EXPECT_EQ(vat7::findVersion(7696, 12), &v);
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7K_12")));
    EXPECT_TRUE(vat7::engineSupports(v));
    EXPECT_EQ(v.id.exportName, "VAT_7K_12");
    EXPECT_EQ(v.id.procedureName, "VAT_7K_12");
    EXPECT_EQ(v.id.title, "Deklaracja VAT-7K (12)");
    EXPECT_EQ(v.id.procedureId, 30775);
    EXPECT_EQ(std::make_tuple(v.id.gidTyp, v.id.taxKind, v.id.ponWersja, v.id.shownVersion, v.id.ruleLevel),
              std::make_tuple(Short(7696), Short(15), Short(12), Short(12), Byte(17)));
    EXPECT_EQ(v.id.transactions, v14.id.transactions);
    EXPECT_EQ((std::array<Long, 4>{v.id.listPayments, v.id.listZdPositions, v.id.listZdSums, v.id.listPrePostings}),
              (std::array<Long, 4>{292, 290, 291, 289}));
    EXPECT_EQ(std::make_tuple(v.id.ordZuVersion, v.id.vatZdVersion, v.kindData.vatZzVersion, v.kindData.vatZtVersion),
              std::make_tuple(Short(3), Short(1), Short(5), Short(5)));
    EXPECT_EQ(v.generation, &vat7::G18);
    EXPECT_EQ(v.labels.data(), v14.labels.data());
    EXPECT_TRUE(v.captions.empty());
    EXPECT_EQ(std::make_tuple(v.listFormats.payments, v.listFormats.zdPositions, v.listFormats.zdSums,
                              v.listFormats.prePostings, v.listFormats.value),
              std::make_tuple(Long(0), Long(0), Long(0), Long(13), Long(32867)));
    EXPECT_EQ(v.kind, vat7::FormKind::Vat7K);
    EXPECT_EQ(v.period, vat7::PeriodKind::Quarterly);

    const auto& p = v.policies;
    EXPECT_EQ(p.surplus, vat7::SurplusRule::Zwn);
    EXPECT_EQ(p.refund, vat7::RefundRule::R18);
    EXPECT_FALSE(p.taxedSalesFlagCountsItem124);
    auto reszta = [](const vat7::Policies& q) {
        return std::make_tuple(q.rounding, q.boxes25and26, q.ratio, q.predecessor, q.carry7D, q.statusList, q.postingGate,
                               q.backToBuffer, q.lifeCycle, q.nameSplit, q.activityFlags, q.validity, q.drillRefusal);
    };
    EXPECT_EQ(reszta(p), reszta(v14.policies));
    EXPECT_EQ(p.postingGate, vat7::PostingGate::Loose);
    EXPECT_TRUE(p.availabilityPostingGate == vat7::PostingGate::Scheme);

    const auto& f = v.features;
    EXPECT_EQ(f.zzZt, vat7::ZzZtMode::Written);
    EXPECT_TRUE(f.recalculateOnLoad);
    auto cechy = [](const vat7::Features& g) {
        return std::make_tuple(g.payments, g.afw, g.drill, g.files, g.advances, g.differences, g.addressSection,
                               g.nieKsieguj, g.nadZp, g.ordZu, g.vatZd, g.receipt, g.eSending, g.zdSavedBeforeGenerating,
                               g.ksiegujDeklFlags, g.operationHistory);
    };
    EXPECT_EQ(cechy(f), cechy(v14.features));

    const auto& k = v.kindData;
    EXPECT_TRUE(k.viewDisablesStatus);
    EXPECT_FALSE(v14.kindData.viewDisablesStatus);
    EXPECT_EQ(k.zdLogTitle, "Generacja pozycji VAT-ZD;");
    EXPECT_EQ(v14.kindData.zdLogTitle, "Generacja pozycji VAT-ZD");
    auto teksty = [](const vat7::KindData& d) {
        return std::make_tuple(d.shortName, d.zdStatusWidth, d.translatedTexts, d.annexNumberingTrace, d.messageContext,
                               d.prePostingList, d.printZdVariable, d.printZdVariableFlag, d.compensationAlwaysListed,
                               d.refreshWord, d.availabilityRunsPostingStep, d.personStepTogglesPesel,
                               d.zdLockDisablesBox195, d.zdStatusAnyNonZeroAccepted, d.statusTextsTranslated);
    };
    EXPECT_EQ(teksty(k), teksty(v14.kindData));

    const auto* xml = vatxml::wersje::wersjaDokumentu(7696, 12);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(std::string(xml->kodSystemowy), "VAT-7K (12)");
    EXPECT_EQ(std::string(xml->wersjaSchemy), "1-2E");
    EXPECT_EQ(std::string(xml->przestrzen), "/wzor/2018/08/28/5663/");

    EXPECT_EQ(vat7::recentObjectText(v, 4711, 2018, 1), "7696:4711:0:VAT-7K (12) I/2018:R_Deklaracje.ico");
}

// The catalogue in the order of writing: element, position and label of every row the form
// stores for itself (G18 with the quarterly labels), boxes 58 and 59 shown as stored.
TEST(Vat7K12, CatalogueRowsLabelsAndOrdinals) {
    struct Wiersz {
        Short item;
        Long pozycja;
        std::string_view etykieta;
    };
    const Wiersz oczekiwane[] = {
        {1, 1, "Nip"},
        {4, 4, "Miesiąc"},
        {109, 5, "Rok"},
        {5, 6, "Urząd skarbowy, do którego adresowana jest deklaracja"},
        {155, 155, "Kod urzędu skarbowego"},
        {137, 7, "Cel złożenia formularza"},
        {6, 8, "Rodzaj podatnika"},
        {7, 9, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"},
        {9, 170, "Regon"},
        {157, 157, "Nazwisko"},
        {158, 158, "Pierwsze imię "},
        {159, 159, "Data urodzenia"},
        {7, 9, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"},
        {160, 160, "Pesel"},
        {58, 10, "Dostawa towarów oraz świadczenie usług na terytorium kraju, zwolniona od podatku"},
        {144, 11, "Dostawa towarów oraz świadczenie usług poza terytorium kraju"},
        {191, 12, "w tym świadczenie usług, o których mowa w art. 100 ust. 1 pkt 4 ustawy"},
        {61, 13, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 0%"},
        {145, 14, "w tym dostawa towarów, o której mowa w art. 129 ustawy"},
        {111, 15, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Netto"},
        {112, 16, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Podatek"},
        {63, 17, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 7%, Netto"},
        {64, 18, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 7%, Podatek"},
        {65, 19, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 22%, Netto"},
        {66, 20, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 22%, Podatek"},
        {123, 21, "Wewnątrzwspólnotowa dostawa towarów"},
        {59, 22, "Eksport towarów"},
        {125, 23, "Wewnątrzwspólnotowe nabycie towarów, Netto"},
        {126, 24, "Wewnątrzwspólnotowe nabycie towarów, Podatek"},
        {148, 25, "Import towarów, Netto"},
        {149, 26, "Import towarót, Podatek"},
        {127, 27, "Import usług, Netto"},
        {128, 28, "Import usług, Podatek"},
        {192, 29, "w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się art. 18b ustawy, Netto"},
        {193, 30, "w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się art. 18b ustawy, Podatek"},
        {80, 31, "Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie z art. 17 ust.1 pkt 7 lub 8 ustawy (wypełnia nabywca)"},
        {81, 32, "Dostawa towarów, dla których podatnikiem jest nabywca, o którym mowa w art. 17 ust.1 pkt 5 ustawy (wypełnia nabywca)"},
        {82, 33, "Dostawa towarów, dla których podatnikiem jest nabywca, o którym mowa w art. 17 ust.1 pkt 5 ustawy (wypełnia nabywca) - vat"},
        {138, 34, "Dostawa towarów, dla której podatnikiem jest nabywca, Netto"},
        {139, 35, "Dostawa towarów, dla której podatnikiem jest nabywca, Podatek"},
        {116, 36, "Kwota podatku należnego od towaów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy"},
        {122, 37, "Zwrot odliczonej lub zwróconej kwoty na zakup kas rejestrujących"},
        {129, 38, "Podatek należny od wewnątrzwspólnotowego nabycia środków transportu"},
        {130, 39, "Nabycie paliw silnikowych"},
        {146, 40, "Podstawa opodatkowania"},
        {70, 41, "Razem podatek należny"},
        {29, 42, "Kwota nadwyżki z poprzedniej deklaracji"},
        {47, 43, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Netto"},
        {48, 44, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Podatek"},
        {51, 45, "Nabycie towarów i usług pozostałych, Netto"},
        {52, 46, "Nabycie towarów i usług pozostałych, Podatek"},
        {132, 47, "Korekta podatku naliczonego od nabycia środków trwałych"},
        {133, 48, "Korekta podatku naliczonego od pozostałych nabyć"},
        {83, 49, "Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy"},
        {84, 50, "Korekta podatku naliczonego, o której mowa w art. 89b ust. 4 ustawy"},
        {73, 51, "Razem kwota podatku naliczonego do odliczenia"},
        {93, 52, "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym okresie rozliczeniowym"},
        {118, 53, "Kwota objęta zaniechaniem poboru"},
        {94, 54, "Kwota podatku podlegającego wpłacie do urzędu skarbowego"},
        {96, 55, "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu w danym okresie rozliczeniowym"},
        {97, 56, "Nadwyżka podatku naliczonego nad należnym"},
        {98, 57, "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika"},
        {150, 58, "Kwota do zwrotu w terminie 25 dni"},
        {151, 59, "Kwota do zwrotu na rachunek VAT"},
        {154, 198, "Rodzaj zwrotu kwoty do zwrotu"},
        {147, 60, "Kwota do zwrotu w terminie 60 dni"},
        {140, 61, "Kwota do zwrotu w terminie 180 dni"},
        {99, 62, "Kwota do przeniesienia na następny okres rozliczeniowy"},
        {141, 63, "Podatnik wykonywał czyności, o których mowa w"},
        {152, 67, "Podatnik korzysta z obniżenia zobow. podatk. na podst. art. 108d ustawy"},
        {153, 68, "Podatnik wnioskuje o zwrot podatku na rachunek VAT (wykazany w poz. 58)"},
        {121, 69, "Wniosek o zwrot podatku"},
        {134, 70, "Wniosek o przyspieszenie terminu zwrotu podatku"},
        {195, 71, "Zawiadomienie VAT-ZD"},
        {196, 199, "Liczba załączników VAT-ZD"},
        {100, 72, "Imię"},
        {101, 73, "Nazwisko"},
        {104, 74, "Adres e-mail"},
        {135, 75, "Telefon kontaktowy"},
        {102, 76, "Data wypełnienia formularza"},
        {103, 77, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika"},
        {161, 161, "RefId"},
        {162, 162, "Status"},
        {163, 163, "Opis Statusu"},
        {164, 164, "UPO"},
        {171, 171, "Nie zaokrąglaj kwot na deklaracjach VAT-7, VAT-UE"},
        {172, 172, "Wylicz kwoty netto dla nabyć wg wsp. struktury sprzedaży na deklaracji VAT-7"},
        {173, 173, "Nie zaokrąglaj współczynnika struktury sprzedaży"},
        {211, 211, "Podatek należny bez zaokrąglenia"},
        {213, 213, "Podatek naliczony bez zaokrąglenia"},
        {212, 212, "Podatek należny po zaokrągleniu"},
        {214, 214, "Podatek naliczony po zaokrągleniu"},
    };
    std::vector<std::tuple<Short, Long, std::string_view>> zapisywane;
    for (const auto& r : v12.generation->catalogue) {
        const bool pomocnicze = (r.item >= 201 && r.item <= 210) || (r.item >= 220 && r.item <= 233) ||
                                (r.item >= 251 && r.item <= 254);
        if (!pomocnicze) zapisywane.emplace_back(r.item, r.ordinal, vat7::labelOf(v12, r));
    }
    std::vector<std::tuple<Short, Long, std::string_view>> wzor;
    for (const auto& w : oczekiwane) wzor.emplace_back(w.item, w.pozycja, w.etykieta);
    EXPECT_EQ(zapisywane, wzor);
    for (const auto& r : v12.generation->catalogue)
        if (r.item == 150 || r.item == 151) {
            EXPECT_EQ(vat7::shownNumber(v12, r), r.ordinal) << r.item;
            EXPECT_NE(vat7::shownNumber(v14, r), r.ordinal) << r.item;  // VAT-7K (14) swaps them
        }
}

// A save of each taxpayer kind: the refund requests as number texts at 69 and 70, the VAT-ZD
// notice and the signature block at 71 to 76, the 25-day refund at 58.
TEST_F(Vat7K12Test, StoredRefundRequestsAndTheBoxesAfterThem) {
    nowa();
    f->NieZaokraglajKwot = 1;
    f->Liczba[29] = Decimal(1000);
    f->Liczba[98] = Decimal(400);
    f->Liczba[150] = Decimal(400);
    f->Liczba[121] = Decimal(1);
    f->Liczba[134] = Decimal(1);
    f->Tekst[100] = "Anna";
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    for (int rodzaj : {1, 2}) {
        f->Liczba[6] = Decimal(rodzaj);
        const Long id = zapisz();
        std::map<Short, std::string> m;
        host::db::Statement st("SELECT POE_GIDLp, POE_Pozycja, POE_Opis, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = ? AND "
                               "POE_GIDLp IN (121, 134, 195, 100, 102, 150, 151)");
        st.bind(1, std::int64_t{id});
        while (st.step())
            m[Short(host::valueInt(st.column(0)))] = host::valueText(st.column(1)) + "|" + host::valueText(st.column(2)) + "|" +
                                                     host::valueDecimal(st.column(3)).value_or(Decimal{}).toString(2);
        EXPECT_EQ(m, (std::map<Short, std::string>{{121, "69|1|0.00"},
                                                   {134, "70|1|0.00"},
                                                   {195, "71|0|0.00"},
                                                   {100, "72|Anna|0.00"},
                                                   {102, "76|12-04-2021|" + std::to_string(host::dayNumber(2021, 4, 12)) + ".00"},
                                                   {150, "58||400.00"},
                                                   {151, "59||0.00"}}))
            << rodzaj;
        EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 12);
    }
}

// Box 56 under Zwn: the surplus with box 55 while box 51 − box 41 is not below 0 (box 55 open),
// else 0 with box 55 closed and kept; VAT-7K (14) (S20) clears box 55 beside a tax to pay.
TEST_F(Vat7K12Test, SurplusOfBox56ByRule) {
    struct Przypadek {
        const vat7::FormVersion* wersja;
        int n41, n51, n55;
        const char *n54, *n55po, *n56;
        bool otwarte55;
    };
    const Przypadek przypadki[] = {
        {&v12, 1000, 700, 50, "300.00", "50.00", "0.00", false},
        {&v12, 1000, 1200, 50, "0.00", "50.00", "250.00", true},
        {&v12, 1000, 1000, 50, "0.00", "50.00", "50.00", true},
        {&v12, 1000, 1000, 0, "0.00", "0.00", "0.00", true},
        {&v14, 1000, 700, 50, "300.00", "0.00", "0.00", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wersja->id.exportName) + " 41=" + std::to_string(p.n41) + " 51=" + std::to_string(p.n51));
        f = std::make_unique<vat7::FormData>(*p.wersja, rok, miesiac);
        nowa();
        f->NieZaokraglajKwot = 1;
        f->Liczba[112] = Decimal(p.n41);  // box 16 into box 41
        f->Liczba[29] = Decimal(p.n51);   // box 42 into box 51
        f->Liczba[96] = Decimal(p.n55);
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        EXPECT_EQ(f->Liczba[70], Decimal(p.n41));
        EXPECT_EQ(f->Liczba[73], Decimal(p.n51));
        EXPECT_EQ(f->Liczba[94].toString(2), p.n54);
        EXPECT_EQ(f->Liczba[96].toString(2), p.n55po);
        EXPECT_EQ(f->Liczba[97].toString(2), p.n56);
        EXPECT_EQ(f->Wlaczone96, p.otwarte55);
    }
}

// The taxed-sales flag reads boxes 22, 13, 15, 17, 19 and 21 only: a loaded item 124 alone leaves
// the purchases for taxed sales (209, 210) out of boxes 47 and 48 on VAT-7K (12), (10), (8), (5) and
// (3) and VAT-7 (14), (11), (10) and (9), not on VAT-7K (14), (9), (7) and (6) nor VAT-7 (16), (13) and
// (12); untaxed sales alone leave them out everywhere. VAT-7K (5) takes no such purchases into
// boxes 47 and 48 even while its sales are taxed; VAT-7K (3), on VAT-7 (10)'s generation, takes
// them as VAT-7 (10) does.
TEST_F(Vat7K12Test, TaxedSalesFlagWithoutItem124) {
    struct Przypadek {
        const vat7::FormVersion* wersja;
        Short pole;
        long flaga;
        const char *n47, *n48;
    };
    const Przypadek przypadki[] = {
        {&v12, 124, 0, "0.00", "0.00"},     {&v14, 124, 1, "500.00", "115.00"},
        {&vat7k::v10, 124, 0, "0.00", "0.00"}, {&vat7::v16, 124, 1, "500.00", "115.00"},
        {&vat7k::v9, 124, 1, "500.00", "115.00"},  {&vat7k::v8, 124, 0, "0.00", "0.00"},
        {&vat7::v14, 124, 0, "0.00", "0.00"},   {&vat7::v13, 124, 1, "500.00", "115.00"},
        {&vat7k::v7, 124, 1, "500.00", "115.00"},  {&vat7::v12, 124, 1, "500.00", "115.00"},
        {&vat7k::v6, 124, 1, "500.00", "115.00"},
        {&vat7::v11, 124, 0, "0.00", "0.00"},   {&vat7k::v5, 124, 0, "0.00", "0.00"},
        {&vat7::v11, 123, 1, "500.00", "115.00"}, {&vat7k::v5, 123, 1, "0.00", "0.00"},
        {&vat7::v10, 124, 0, "0.00", "0.00"},   {&vat7k::v3, 124, 0, "0.00", "0.00"},
        {&vat7::v10, 123, 1, "500.00", "115.00"}, {&vat7k::v3, 123, 1, "500.00", "115.00"},
        {&vat7::v9, 124, 0, "0.00", "0.00"},    {&vat7::v9, 123, 1, "500.00", "115.00"},
        {&v12, 123, 1, "500.00", "115.00"}, {&v12, 61, 1, "500.00", "115.00"},
        // Untaxed sales alone (box 20) count for none of them.
        {&vat7::v12, 58, 0, "0.00", "0.00"},  {&vat7k::v6, 58, 0, "0.00", "0.00"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wersja->id.exportName) + " " + std::to_string(p.pole));
        f = std::make_unique<vat7::FormData>(*p.wersja, rok, miesiac);
        nowa();
        f->NieZaokraglajKwot = 1;
        f->Liczba[std::size_t(p.pole)] = Decimal(100);
        f->dodatkowa(209) = Decimal(500);
        f->dodatkowa(210) = Decimal(115);
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        EXPECT_EQ(f->SprzedazOpodatkowana, p.flaga);
        EXPECT_EQ(f->Liczba[132].toString(2), p.n47);
        EXPECT_EQ(f->Liczba[133].toString(2), p.n48);
    }
}

// The window: "Deklaracja VAT-7K (12)", 388 controls numbered without a gap in the window's
// order and the two arrows of the attachment list; the refund requests on page 3 before the
// VAT-ZD notice, captioned 69, 70 and 71; opened for viewing, the status list is disabled.
TEST_F(Vat7K12Test, ControlRegistryInTheWindowsOrder) {
    const Long id = zapisanaWersji(v12, 2018, 1);
    KolejkaKontrolek rejestr;
    otworzWersje(
        v12, id,
        [](host::test::UiScript& s) {
            s.check([](Window& w) {
                 EXPECT_EQ(w.title(), "Deklaracja VAT-7K (12)");
                 EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7K_12");
                 EXPECT_EQ(w.prop(Long(0), "Nazwa"), "");
                 EXPECT_EQ(w.text("?PON:Miesiac"), "1");
                 EXPECT_EQ(w.parent("?VAT7:Liczba_121"), w.id("?Tab3"));
                 EXPECT_EQ(w.parent("?Option69:Radio2:2"), w.id("?VAT7:Liczba_134"));
                 EXPECT_EQ(w.text("?VAT7:Liczba_121"), "69. Wniosek o zwrot podatku (VAT-ZZ)");
                 EXPECT_EQ(w.text("?VAT7:Liczba_134"), "70. Wniosek o przyspieszenie terminu zwrotu podatku (VAT-ZT)");
                 EXPECT_EQ(w.text("?VAT7:Liczba_195"), "71. Zawiadomienie VAT-ZD");
                 EXPECT_FALSE(w.enabled("?sStatus"));
             }).close();
        },
        6);
    const std::vector<std::string> nazwy = {
        "?TOOLBAR1",
        // Toolbar
        "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton", "?GraphPopupCheck",
        "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton", "?VatButton", "?PobierzUPO",
        "?Pinezka",
        // The sheet
        "?CurrentTab",
        // General tab
        "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt", "?PON:Miesiac", "?NumerPrompt", "?PON:Numer",
        "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy", "?PON:Szacunkowy:Radio1",
        "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy", "?PON:NrProtokolu:Prompt",
        "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155", "?WprowadzilPrompt",
        "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt", "?sZatwierdzil",
        "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt", "?RefId", "?DataWyslaniaUPOPrompt",
        "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO",
        // Tab of form page 1
        "?Tab1", "?Prompt1", "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4",
        "?VAT7:Tekst_109", "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3",
        "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2",
        "?String101", "?String100", "?VAT7:Tekst_160", "?VAT7:Tekst_9", "?String7", "?VAT7:Tekst_7", "?String28",
        "?String30", "?String31", "?VAT7:Tekst_157", "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?Prompt51a", "?Prompt63a",
        "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8", "?Prompt120",
        "?Prompt121", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a", "?Prompt64:10b",
        "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212", "?VAT7:Liczba_191",
        "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9", "?Prompt64:9b",
        "?Prompt213", "?Prompt214", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192", "?VAT7:Liczba_193", "?Prompt217",
        "?Prompt217a", "?Prompt217c", "?VAT7:Liczba_80", "?Prompt218", "?Prompt218a", "?Prompt218b", "?Prompt218c",
        "?Prompt218d", "?VAT7:Liczba_81", "?VAT7:Liczba_82", "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13",
        "?VAT7:Liczba_149", "?VAT7:Liczba_148", "?VAT7:Liczba_128", "?Prompt92:23", "?VAT7:Liczba_61",
        "?VAT7:Liczba_63", "?VAT7:Liczba_64", "?VAT7:Liczba_65", "?VAT7:Liczba_66", "?VAT7:Liczba_111",
        "?VAT7:Liczba_112", "?Prompt92:15", "?VAT7:Liczba_138", "?Prompt92:16", "?Prompt92", "?Prompt92:2",
        "?Prompt92:3", "?Prompt92:4", "?Prompt92:14", "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b",
        "?Prompt92:11", "?Prompt64:4a", "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5",
        "?VAT7:Liczba_139", "?VAT7:Liczba_123", "?Prompt92:6", "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a",
        "?Prompt64:6b", "?Prompt258:6b", "?Prompt92:7",
        // Tab of form page 2
        "?Tab2", "?Prompt158", "?Prompt92:24", "?VAT7:Liczba_116", "?Prompt160", "?Prompt160:2", "?Prompt161",
        "?VAT7:Liczba_122", "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt158:2a:2",
        "?Prompt92:21", "?VAT7:Liczba_130", "?Prompt159", "?Prompt92:26", "?Prompt92:25", "?VAT7:Liczba_70",
        "?VAT7:Liczba_146", "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:22", "?VAT7:Liczba_29", "?Prompt58a",
        "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133",
        "?Prompt111", "?Prompt111a", "?VAT7:Liczba_83", "?Prompt111:2", "?Prompt111b", "?VAT7:Liczba_84",
        "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b",
        "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82",
        "?VAT7:Liczba_94", "?Prompt83", "?PROMPT5", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76", "?VAT7:Liczba_97",
        "?Prompt78", "?VAT7:Liczba_98", "?Prompt86", "?Prompt96", "?Prompt101", "?Prompt97", "?VAT7:Liczba_151",
        "?Prompt79:2", "?Prompt86:2", "?VAT7:Liczba_150", "?Prompt124", "?Prompt125", "?VAT7:Liczba_147",
        "?Prompt79:3", "?Prompt87:2", "?VAT7:Liczba_140", "?VAT7:Liczba_154", "?OPTION1:RADIO3", "?OPTION1:RADIO4",
        "?OPTION1:RADIO5", "?OPTION1:RADIO6", "?ChkVAT7Liczba154", "?Prompt79", "?Prompt87", "?VAT7:Liczba_99",
        "?PromptF:2", "?Group3", "?f567", "?f562", "?f563", "?f564", "?VAT7:Liczba_152", "?VAT7:Liczba_153",
        // Tab of form page 3
        "?Tab3", "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2",
        "?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2", "?VAT7:Liczba_195", "?Option195:Radio1",
        "?Option195:Radio2", "?Prompt88a", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101",
        "?Prompt95", "?VAT7:Tekst_104", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt91", "?VAT7:Tekst_102",
        // Payments tab
        "?PlatnosciTab", "?BrowseQueue", "?Platnosc:Change", "?Platnosc:Delete", "?PopupButton", "?PopupCheck",
        // Accounting tab
        "?KsiegowoscTab", "?IdKsiegowePrompt", "?DZKIdentyfikator", "?List", "?SchematPrompt", "?sSchemat",
        "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?BRW7::TotalWorking", "?Insert", "?Change",
        "?DeleteGroup", "?Delete", "?PON:NieKsiegowac",
        // ORD-ZU tab
        "?OrdZUTab", "?OrdZUTabPrompt1", "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia",
        // VAT-ZZ tab
        "?VatZZTab", "?VatZZTabPrompt1", "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3",
        "?VatZZ:WnioskowanaKwotaZw", "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia",
        // VAT-ZT tab
        "?VatZTTab", "?VatZTTabPrompt1", "?VatZTTabPrompt2", "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3",
        "?VatZT:TrescUzasadnienia",
        // VAT-ZD tab, with its inner sheet and its creditor and debtor tabs
        "?VatZDTab", "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr",
        "?RejestrWierz", "?PromptZDKorektaTypDok", "?ListZDTypKor", "?btnWZDGenerujKorVat", "?dZDNaDzien",
        "?bWZDSuma", "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc",
        "?btnWZDPodgladPlat", "?btnWZDDelete", "?PromptPodsumowanie", "?bqWierzyciel", "?bqWierzycielSumy",
        "?BrowseQueueEIPRegion", "?InsertEIP", "?ChangeEIP", "?DeleteEIP", "?CurrentTabZD", "?WierzycielTab",
        "?VatZDTabPrompt1a", "?VatZDTabPrompt1b", "?DluznikTab", "?VatZDTabPrompt2a", "?VatZDTabPrompt2b",
        "?PromptZDStatus", "?sZDStatus",
        // Attachments tab
        "?TabZalaczniki", "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage", "?ExportImage",
        "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage",
        // Window buttons and shutters
        "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1", "?Przeslona:2",
        "?Przeslona:3",
        "DownButtonDaneBinarneFEQ:18", "UpButtonDaneBinarneFEQ:18",
    };
    ASSERT_EQ(nazwy.size(), 390u);
    ASSERT_EQ(rejestr.wpisy.size(), 390u);
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        EXPECT_EQ(rejestr.wpisy[i].first, nazwy[i]) << i + 1;
        if (i < 388) {
            EXPECT_EQ(rejestr.wpisy[i].second, Long(i + 1)) << nazwy[i];
        }
    }
}

// Against the quarterly dispatch: every event of box 70 runs the availability, box 71 answers as
// on the monthly form, box 69 has no handler; the typed rounding boxes keep the quarterly rows
// (rounded and recalculated).
TEST(Vat7K12, DispatchOfTheRefundRequestsAndTheVatZdNotice) {
    const auto dyspozycja = vat7::dispatchOf(*v12.window);
    const auto kwartalna = vat7::dispatchOf(*v14.window);
    auto wiersze = [](const std::vector<vat7::DispatchRow>& d, std::string_view etykieta) {
        std::vector<vat7::DispatchRow> r;
        for (const auto& w : d)
            if (w.label == etykieta) r.push_back(w);
        return r;
    };
    const auto n70 = wiersze(dyspozycja, "?VAT7:Liczba_134");
    ASSERT_EQ(n70.size(), 1u);
    for (Byte z : {vat7::zdarzenie::Akceptacja, vat7::zdarzenie::NowyWybor, vat7::zdarzenie::Klawisz})
        EXPECT_TRUE(n70[0].events & z) << int(z);
    EXPECT_FALSE(n70[0].skipInPass);
    EXPECT_EQ(n70[0].handler, &vat7::obsluga::dostepnosc);
    const auto n71 = wiersze(dyspozycja, "?VAT7:Liczba_195");
    ASSERT_EQ(n71.size(), 1u);
    EXPECT_EQ(n71[0].events, vat7::zdarzenie::Akceptacja);
    EXPECT_TRUE(n71[0].skipInPass);
    EXPECT_EQ(n71[0].handler, &vat7::obsluga::poleVatZD);
    EXPECT_TRUE(wiersze(dyspozycja, "?VAT7:Liczba_121").empty());
    EXPECT_TRUE(wiersze(kwartalna, "?VAT7:Liczba_195").empty());
    for (const char* pole : {"?VAT7:Liczba_129", "?VAT7:Liczba_130", "?VAT7:Liczba_29", "?VAT7:Liczba_93",
                             "?VAT7:Liczba_118", "?VAT7:Liczba_98", "?VAT7:Liczba_97", "?VAT7:Liczba_96"}) {
        const auto a = wiersze(dyspozycja, pole);
        const auto b = wiersze(kwartalna, pole);
        ASSERT_EQ(a.size(), b.size()) << pole;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].events, b[i].events) << pole;
            EXPECT_EQ(a[i].handler, b[i].handler) << pole;
        }
    }
}

// An acceptance refused by a failing AFW service leaves nothing behind: once the service works,
// the second acceptance in the same window goes through (the flag is cleared before each try)
// and the declaration is saved accepted.
TEST_F(Vat7K12Test, SecondAcceptanceAfterAFailedAfwSucceeds) {
    const Long id = zapisanaWersji(v12, 2018, 1);
    int wywolania = 0;
    host::ExportOverride<Vat7GenerujAfwSig> afw(
        "VAT7_GENERUJAFW", [&](Long, Byte, Byte, WartosciDoAfwQueue&, Long&) -> Short { return ++wywolania == 1 ? 1 : 0; });
    otworzWersje(v12, id, [](host::test::UiScript& s) {
        s.select("?sStatus", 2)
            .check([](Window& w) { EXPECT_EQ(w.text("?sStatus"), "Bufor"); })
            .select("?sStatus", 2)
            .check([](Window& w) { EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana"); })
            .press("?Cli_Zapisz");
    });
    EXPECT_EQ(wywolania, 2);
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
}

// The host program's demo: the first quarter of 2018 on the demo's register with its sale at 8 %,
// saved once in "Bufor" with the 115 rows of a company and recomputed by a second run; more input
// tax (a fixed asset) than output tax leaves a surplus carried forward.
TEST_F(Vat7K12Test, DemoSavesTheQuarterOnceAndRecomputesOnRerun) {
    using DemoSig = Short(Short, Short, std::string&);
    std::string pierwszy, drugi;
    ASSERT_EQ(host::bind<DemoSig>("VAT7K_13_12_11_DEMO")(2026, 11, pierwszy), 0) << pierwszy;
    ASSERT_EQ(host::bind<DemoSig>("VAT7K_13_12_11_DEMO")(2026, 11, drugi), 0) << drugi;
    EXPECT_NE(pierwszy.find("Deklaracja VAT-7K (12) for 2018.I (new), number 1"), std::string::npos) << pierwszy;
    EXPECT_NE(drugi.find("Deklaracja VAT-7K (12) for 2018.I (recomputed), number 1"), std::string::npos) << drugi;
    const std::string w = " FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 12";
    EXPECT_EQ(tekst("SELECT PON_Rok || '.' || PON_Miesiac || ' ' || PON_Status || ' ' || COUNT(*)" + w), "2018.1 0 1");
    const auto e = elementy(Long(ile("SELECT PON_GIDNumer" + w)));
    EXPECT_EQ(e.size(), 115u);
    std::vector<std::string> pola;
    for (Short item : {64, 70, 73, 94, 97, 99}) pola.push_back(e.at(item).second);
    EXPECT_EQ(pola, (std::vector<std::string>{"360.00", "13750.00", "18790.00", "0.00", "5040.00", "5040.00"}));
}

}  // namespace
