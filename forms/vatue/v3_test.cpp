// VAT-UE (3) and VAT-UEK (3) on the summary engine: the records against 3B, the correction in the
// version of what it corrects, the closed periods and the receipt (with the rows of version 2) (the rows a save writes and the
// XML export are rows of the version-4 tables).
#include <map>

#include "forms/summary/registry.h"
#include "forms/summary/summary_fixture.h"
#include "forms/vatue/v2.h"
#include "forms/vatue/v3.h"
#include "forms/vatue/v3b.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/svc/test_support.h"

namespace {

using summary::Step;
using summary::SummaryData;
using summary::SummaryVersion;
using summary::test::SummaryTest;
using summary::test::Oblicz2;
constexpr auto w2 = &summary::test::wiersz2;

// Both records keep the 3B catalogue row for row; PON_Wersja 4, opening 3 as well; sections of
// 999 positions from 1001, 2001, 3001 listed under their own numbers and storing the contractor
// only (the correction also its clearing byte); the correction's sheets of twelve list rows.
TEST(SummaryV3Records, CataloguesSectionsSheetsAndDirectory) {
    struct Case {
        const SummaryVersion* v3;
        const SummaryVersion* v3b;
        const char* eksport;
        Long id;
        const char* okno;
        Long listy[3];
    };
    const Case cases[] = {{&vatue::ue3, &vatue::ue3b, "VAT_UE_3", 8669, "P1$WINDOW", {54, 55, 56}},
                          {&vatue::uek3, &vatue::uek3b, "VAT_UEK_3", 8670, "P110$WINDOW", {94, 58, 95}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.eksport);
        const auto& v = *k.v3;
        EXPECT_TRUE(summary::engineSupports(v));
        ASSERT_EQ(v.header.size(), k.v3b->header.size());
        for (std::size_t i = 0; i < v.header.size(); ++i) {
            EXPECT_EQ(v.header[i].item, k.v3b->header[i].item) << i;
            EXPECT_EQ(v.header[i].ordinal, k.v3b->header[i].ordinal) << i;
            EXPECT_EQ(v.header[i].label, k.v3b->header[i].label) << i;
        }
        EXPECT_EQ(v.id.exportName, k.eksport);
        EXPECT_EQ(v.id.procedureName, k.eksport);
        EXPECT_EQ(v.id.saveTransaction, k.eksport);
        EXPECT_EQ(v.id.procedureId, k.id);
        EXPECT_EQ(v.id.window, k.okno);
        EXPECT_EQ(v.id.ponWersja, 4);
        EXPECT_EQ(v.adapter, summary::Adapter::VatUe201520);
        EXPECT_EQ(v.groupKey, summary::GroupKey::AsComputed);
        EXPECT_EQ(v.period.kind, summary::PeriodKind::QuarterOrMonth);
        EXPECT_TRUE(v.checks.laterOfWorkingVersion);
        const bool uek = v.id.family == summary::Family::VatUek;
        ASSERT_EQ(v.sections.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& s = v.sections[i];
            EXPECT_EQ(s.firstItem, Short(1001 + 1000 * i));
            EXPECT_EQ(s.lastItem, Short(1999 + 1000 * i));
            EXPECT_EQ(s.groupListId, k.listy[i]);
            EXPECT_TRUE(s.stored.contractor);
            EXPECT_FALSE(s.stored.address);
            EXPECT_EQ(s.stored.rowStatus, uek);
        }
        for (Short wersja : {3, 4}) {
            EXPECT_EQ(summary::findVersion(v.id.gidTyp, wersja), &v) << wersja;
            auto e = host::findFormVersion(v.id.gidTyp, wersja);
            ASSERT_TRUE(e.has_value()) << wersja;
            EXPECT_EQ(e->procedura, k.eksport);
            EXPECT_EQ(e->tytul, v.id.title);
        }
        EXPECT_TRUE(host::exportExists(k.eksport));
    }
    // The summary's sheets as 3B's; the correction's: one up to 12 list rows (an empty part too),
    // then one more every 12, headed "VAT-UEK/1" and "VAT-UEK/k" at rows 1, 14, 27.
    struct Arkusze {
        const SummaryVersion* v;
        std::size_t sekcja;
        Long n, arkuszy;
    };
    const Arkusze arkusze[] = {{&vatue::ue3, 0, 12, 0},  {&vatue::ue3, 0, 13, 1},  {&vatue::ue3, 1, 72, 2},
                               {&vatue::ue3, 2, 66, 1},  {&vatue::ue3, 2, 67, 2},  {&vatue::uek3, 0, 0, 1},
                               {&vatue::uek3, 0, 12, 1}, {&vatue::uek3, 1, 13, 2}, {&vatue::uek3, 2, 25, 3}};
    for (const auto& a : arkusze)
        EXPECT_EQ(a.v->sections[a.sekcja].sheetRule.sheets(a.n), a.arkuszy) << a.v->id.exportName << " " << a.n;
    const auto& r = vatue::uek3.sections[0].sheetRule;
    EXPECT_EQ(r.firstHeading, "VAT-UEK/1");
    EXPECT_EQ(r.nextHeading, "VAT-UEK/");
    EXPECT_EQ(r.headingRow(2), 14);
    EXPECT_EQ(r.headingRow(3), 27);
}

class SummaryV3 : public SummaryTest {
protected:
    summary::test::Wywolanie wywolanie;
    std::function<Oblicz2> usluga(std::vector<QTTRANSAKCJE2> dostawy) {
        return summary::test::usluga2(wywolanie, std::move(dostawy));
    }
    void SetUp() override {
        SummaryTest::SetUp();
        host::setToday(host::dayNumber(2015, 7, 20));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
    }
    // A stored declaration with supply positions (country, VAT number, amount, contractor).
    Long zlozona(Short typ, Short kind, Short okres, int status, Short wersja,
                 std::vector<std::tuple<const char*, const char*, const char*, Long>> pozycje) {
        const Long id = naglowek(typ, kind, 2015, okres, status, wersja);
        Short lp = 1001;
        for (const auto& [kraj, nip, kwota, knt] : pozycje)
            host::db::execParams(
                "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
                "POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 0, ?)",
                {std::int64_t(typ), std::int64_t(id), std::int64_t(lp), std::int64_t(lp), std::string(kraj),
                 std::string(nip), std::string(kwota), std::int64_t(knt)}),
                ++lp;
        return id;
    }
};

// The correction in the version of what it corrects. Filed: DE/1 100 (contractor 5), FR/2 50 (6),
// DE/8 20 (8); now DE/1 100, FR/22 50 (6 with another VAT number), IT/3 30 (7). Over a version-3
// summary the rows are keyed by country, VAT number and triangular flag: FR/22 and IT/3 new
// (their was side blank with the clearing byte), FR/2 and DE/8 gone with their own key and 0;
// stored as version 3 and asked for with 3. Over a version-4 one by contractor: 6 changed its
// number, 7 new, 8 gone to a blank is side with the clearing byte; version 4.
TEST_F(SummaryV3, CorrectionPairsByTheVersionOfItsBase) {
    struct Wiersz {
        std::string kraj, nip, kwota;
        long czysc;
    };
    struct Case {
        Short wersja;
        std::vector<Wiersz> rows;  // was, is, was, is ...
    };
    const Case cases[] = {
        {3,
         {{"", "", "0.00", 1}, {"FR", "22", "50.00", 0}, {"", "", "0.00", 1}, {"IT", "3", "30.00", 0},
          {"FR", "2", "50.00", 0}, {"FR", "2", "0.00", 0}, {"DE", "8", "20.00", 0}, {"DE", "8", "0.00", 0}}},
        {4,
         {{"FR", "2", "50.00", 0}, {"FR", "22", "50.00", 0}, {"", "", "0.00", 1}, {"IT", "3", "30.00", 0},
          {"DE", "8", "20.00", 0}, {"", "", "0.00", 1}}},
    };
    host::ExportOverride<Oblicz2> o("OBLICZ_VATUE_201520",
                                    usluga({w2("DE", "1", "100.00", 0, 5), w2("FR", "22", "50.00", 0, 6),
                                            w2("IT", "3", "30.00", 0, 7)}));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.wersja);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        zlozona(7686, 11, 2, 1, k.wersja, {{"DE", "1", "100.00", 5}, {"FR", "2", "50.00", 6}, {"DE", "8", "20.00", 8}});
        auto f = nowa(vatue::uek3, 2015, 2, 14);
        EXPECT_EQ(f->Wersja, 4);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        EXPECT_EQ(wywolanie.wersja, k.wersja);
        EXPECT_EQ(wywolanie.kwartalnie, 1);
        EXPECT_EQ(f->Wersja, k.wersja);
        const Long id = zapisz(*f);
        EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), k.wersja);
        std::vector<Wiersz> zapisane;
        host::db::runSqlParams(
            "SELECT POE_Nazwa, POE_Opis, POE_KwotaL, POE_StatusWiersza FROM HYK.PodElem WHERE POE_GIDNumer = ? AND "
            "POE_GIDLp BETWEEN 1001 AND 1999 ORDER BY POE_GIDLp",
            {std::int64_t(id)}, [&](const std::vector<host::Value>& r) {
                zapisane.push_back({host::valueText(r[0]), host::valueText(r[1]),
                                    host::valueDecimal(r[2]).value_or(Decimal{}).toString(2), long(host::valueInt(r[3]))});
            });
        ASSERT_EQ(zapisane.size(), k.rows.size());
        for (std::size_t i = 0; i < zapisane.size(); ++i)
            EXPECT_EQ(std::tie(zapisane[i].kraj, zapisane[i].nip, zapisane[i].kwota, zapisane[i].czysc),
                      std::tie(k.rows[i].kraj, k.rows[i].nip, k.rows[i].kwota, k.rows[i].czysc))
                << 1001 + i;
        // Opened again it works in its stored version and pairs alike.
        auto g = otworz(vatue::uek3, id);
        EXPECT_EQ(g->Wersja, k.wersja);
        EXPECT_EQ(g->OpcjePar->key, k.wersja == 3 ? summary::PairKey::CountryNipTriangular
                                                   : summary::PairKey::ContractorTriangular);
    }
}

// Closed periods: neither form computes a quarter after 2016 or a month after June 2017; only a
// closed quarter refuses acceptance; the summary refuses the save of a new declaration of a
// closed quarter, the correction that of a closed quarter or month (the quarterly text for both).
TEST_F(SummaryV3, ClosedPeriods) {
    struct Case {
        const SummaryVersion* v;
        Short kind, rok, okres;
        bool liczy, akceptuje, zapisuje;
    };
    const Case cases[] = {
        {&vatue::ue3, 11, 2016, 4, true, true, true},    {&vatue::ue3, 11, 2017, 1, false, false, false},
        {&vatue::ue3, 17, 2017, 6, true, true, true},    {&vatue::ue3, 17, 2017, 7, false, true, true},
        {&vatue::uek3, 14, 2017, 1, false, false, false}, {&vatue::uek3, 18, 2017, 6, true, true, true},
        {&vatue::uek3, 18, 2017, 7, false, true, false},
    };
    host::ExportOverride<Oblicz2> o("OBLICZ_VATUE_201520", usluga({w2("DE", "1", "10.00", 0, 5)}));
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.v->id.exportName) + " " + std::to_string(k.okres) + "." + std::to_string(k.rok));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        if (k.v == &vatue::uek3) naglowek(7686, k.kind == 14 ? 11 : 17, k.rok, k.okres, 1, 4);
        auto f = nowa(*k.v, k.rok, k.okres, k.kind);
        EXPECT_EQ(!f->okresZamkniety(summary::ClosedStatusRefused), k.akceptuje);
        wywolanie.ile = 0;
        EXPECT_EQ(f->ObliczFormularz(), k.liczy ? Step::GoOn : Step::Refused);
        EXPECT_EQ(wywolanie.ile, k.liczy ? 1 : 0);
        host::svc::clearShownMessages();
        EXPECT_EQ(f->ZapiszFormularz(), k.zapisuje ? Step::GoOn : Step::Refused);
        const auto* m = pokazano(2862);
        ASSERT_EQ(m != nullptr, !k.zapisuje);
        if (m) {
            EXPECT_EQ(m->texts[0], std::string("Zapisanie deklaracji ") + (k.v == &vatue::ue3 ? "VAT-UE" : "VAT-UEK") +
                                       " za okres " + std::to_string(k.okres) + "." + std::to_string(k.rok) +
                                       " nie jest możliwe. Z dniem 01.01.2017 r. zniesiono rozliczenia kwartalne "
                                       "dla podatników innych niż tzw. „małe” przedsiębiorstwa.");
        }
    }
}

// The summary approves on a receipt of status 200 in the form; the next save stores it. The
// correction saves it at once.
TEST_F(SummaryV3, ReceiptApprovesTheSummaryInTheFormAndTheCorrectionAtOnce) {
    for (const auto* v : {&vatue::ue3, &vatue::uek3, &vatue::ue2, &vatue::uek2}) {
        SCOPED_TRACE(v->id.exportName);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        const Short wersja = v->id.ponWersja;
        zlozona(7686, 11, 2, 1, wersja, {});
        const bool ue = v->correction == summary::Correction::None;
        const Long id = ue ? zlozona(7686, 11, 1, 1, wersja, {}) : zlozona(7689, 14, 2, 1, wersja, {});
        auto f = otworz(*v, id);
        f->PUPO.RefId = "REF";
        f->PUPO.sStatus = "200";
        (void)f->PrzejmijUPO();
        EXPECT_EQ(f->ZatwierdzPoUPO(), Step::GoOn);
        EXPECT_EQ(f->sStatus, "Zatwierdzona");
        EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), ue ? 1 : 2);
    }
}

// A stored position longer than the list's 20 characters of country and VAT number is read cut,
// and the next save stores it as the list holds it.
TEST_F(SummaryV3, StoredCountryAndNumberAreReadCutTo20) {
    const Long id = zlozonaZDostawami(7686, 17, 2022, 3, 0, 4,
                                      {{"DE-KRAJ-ZBYT-DLUGI-123456", "1234567890123456789012345", "10.00"}});
    auto f = otworz(vatue::ue3, id);
    EXPECT_EQ(zapisz(*f), id);
    EXPECT_EQ(pozycjeTekstem(id), (std::vector<std::string>{"1001 DE-KRAJ-ZBYT-DLUGI-1|12345678901234567890 10.00 t0"}));
}

// The numbering of a new header: a failed insert other than a duplicate asks warning 25
// ("PodNag"), Retry numbers again; a failed maximum query ends the numbering at once (in every
// summary form), with no header and no question.
TEST_F(SummaryV3, NumberingFailures) {
    struct Case {
        const SummaryVersion* v;
        bool zapytanieNieudane;
        std::vector<Short> odpowiedzi;  // the answers to warning 25, in order
    };
    SummaryVersion ue3Zapytanie = vatue::ue3, uek3Zapytanie = vatue::uek3, ue3bZapytanie = vatue::ue3b,
                   uek3bZapytanie = vatue::uek3b;
    for (auto* v : {&ue3Zapytanie, &uek3Zapytanie, &ue3bZapytanie, &uek3bZapytanie})
        v->checks.maxNumber = "SELECT MAX(PON_Brak) FROM HYK.PodNag WHERE ? + ? + ? > 0";
    const Case cases[] = {
        {&vatue::ue3, false, {host::ButtonRetry, host::ButtonCancel}},
        {&vatue::uek3, false, {host::ButtonCancel}},
        {&ue3Zapytanie, true, {}},
        {&uek3Zapytanie, true, {}},
        {&vatue::ue3b, false, {host::ButtonRetry, host::ButtonCancel}},
        {&vatue::uek3b, false, {host::ButtonCancel}},
        {&ue3bZapytanie, true, {}},
        {&uek3bZapytanie, true, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.v->id.exportName) + (k.zapytanieNieudane ? " query" : " insert"));
        host::db::execRaw("DROP TRIGGER IF EXISTS HYK.bez_naglowka");
        if (!k.zapytanieNieudane)
            host::db::execRaw("CREATE TRIGGER HYK.bez_naglowka BEFORE INSERT ON PodNag BEGIN SELECT RAISE(ABORT, 'zablokowane'); END");
        host::svc::clearShownMessages();
        for (Short a : k.odpowiedzi) host::svc::pushWarningAnswer(a, 25);
        SummaryData f(*k.v, k.v->id.monthlyKind);
        host::db::CLEAR<PodNag>();
        f.Rok = 2022;
        f.Okres = 5;
        EXPECT_EQ(f.UtworzNaglowek(), Step::Leave);
        std::size_t pytan = 0;
        for (const auto& m : host::svc::shownMessages())
            if (m.origin == host::svc::MessageOrigin::StandardWarning && m.number == 25 && m.texts[0] == "PodNag") ++pytan;
        EXPECT_EQ(pytan, k.odpowiedzi.size());
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Rok = 2022 AND PON_Miesiac = 5"), 0);
        EXPECT_EQ(f.NaglowekTymczasowy, 0);
    }
    host::db::execRaw("DROP TRIGGER IF EXISTS HYK.bez_naglowka");
}

}  // namespace
