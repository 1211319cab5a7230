// The stored layout of a VAT-27 declaration: header, e-sending and receipt items, positions with
// their sheets and marks, for the three forms; the save and the load as inverse operations.
#include <initializer_list>
#include <vector>

#include "forms/vat27/vat27_fixture.h"
#include "host/rt/exports.h"
#include "host/svc/system_log.h"
#include "host/svc/test_support.h"

namespace {

using namespace vat27;
using vat27::test::Vat27Test;
using host::db::buf;

class Vat27Zapis : public Vat27Test {
protected:
    std::unique_ptr<Formularz> nowy(const Record& r, Short kind = KindMonthly) {
        host::db::CLEAR<PodNag>();
        auto f = std::make_unique<Formularz>(r, kind);
        EXPECT_EQ(f->PrzygotujRekord(), Krok::Dalej);
        EXPECT_EQ(f->OdpowiedzFormularza, 1);
        auto& d = f->dane;
        d.NIP = "5252498634";
        d.UrzadSkarbowy = "Urząd Skarbowy Warszawa-Śródmieście";
        d.sKodUrzedu = "1438";
        d.sRegon = "012345678";
        d.NazwaPelna = "HYKOR SP. Z O.O.   ";
        d.sNazwisko = "Kowalski";
        d.sImie = "Jan";
        d.Imie = "Anna";
        d.Nazwisko = "Nowak";
        d.TelefonKontaktowy = "221234567";
        d.DataWypelnienia = host::dayNumber(2017, 5, 31);
        d.RefId = "ref-1";
        d.StatusKod = "200";
        *d.PUPO.field(224) = "2017-06-01T10:11:12.345";
        d.ZnacznikWyslania = Decimal::of("12345.00");
        return f;
    }
    // A grouped correction of the stored previous declaration with these supplies, its sections
    // grouped and totalled as the computation leaves them.
    std::unique_ptr<Formularz> korektaGrupowana(std::initializer_list<QTTRANSVAT27B> dostawy) {
        auto f = nowy(v2grp);
        buf<PodNag>().Korekta = 1;
        EXPECT_EQ(f->SprawdzPodstaweKorekty(), Krok::Dalej);
        EXPECT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Krok::Dalej);
        for (const auto& r : dostawy) f->GDostawy.pozycje.add(r);
        PrzygotujSekcje(f->GDostawy, true, f->QDostawyByloB);
        PrzygotujSekcje(f->GUslugi, true, f->QUslugiByloB);
        f->Sumuj();
        return f;
    }
    // A supply of contractor `knt` at its address `kna` of the group `grupa`.
    static QTTRANSVAT27B dostawa(std::string nip, std::string nazwa, const char* kwota, Long knt, Long kna, Long grupa,
                                 Byte znaczniki = 0) {
        return QTTRANSVAT27B{"", std::move(nip), std::move(nazwa), Decimal::of(kwota), 0, knt, kna, grupa, znaczniki, 0, {}, 0, 0};
    }
};

TEST_F(Vat27Zapis, HeaderItemsOfTheThreeFormsAndBothTaxpayerKinds) {
    struct Przypadek {
        const Record* r;
        Byte rodzaj;
        size_t wierszy;  // header items + 4 e-sending + 14 receipt
        std::map<Short, std::string> oczekiwane;
        const char* urodzony = "";  // the form's birth date text
    } tab[] = {
        {&v2, 1, 15 + 18,
         {{1, "1|0|Nip|5252498634|0.00|0|0"}, {59, "4|0|Miesiąc|3|0.00|0|0"}, {6, "6|0|Urzad Skarbowy|Urząd Skarbowy Warszawa-Śródmieście|0.00|0|0"},
          {9, "9|0|Nazwa pełna|HYKOR SP. Z O.O.|0.00|0|0"}, {56, "56|0|REGON|012345678|0.00|0|0"},
          {24, "15|0|Data wypełnienia|31-05-2017|0.00|0|0"}, {161, "161|0|RefId|ref-1|0.00|1|0"},
          {224, "224|0|<DataWplyniecia>|2017-06-01T10:11:12.345|0.00|1|0"}, {231, "231|0|<TSWyslania>||12345.00|1|0"}}},
        // Without a birth date the full name has no date and no trailing blank.
        {&v2grp, 2, 17 + 18,
         {{9, "9|0|Nazwa pełna|Kowalski Jan|0.00|0|0"}, {52, "52|0|Nazwisko|Kowalski|0.00|0|0"}, {53, "53|0|Imie Pierwsze|Jan|0.00|0|0"}}},
        {&v2, 2, 17 + 18, {{9, "9|0|Nazwa pełna|Kowalski Jan 1975-03-07|0.00|0|0"}, {54, "54|0|Data Urodzenia|63621|0.00|0|0"}},
         "63621"},
        {&v1grp, 1, 16 + 18,
         {{59, "4|0|Miesiąc/Kwartał|3|0.00|0|0"}, {5, "6|0|Ilość korekt|0|0.00|0|0"}, {6, "7|0|Urzad Skarbowy|Urząd Skarbowy Warszawa-Śródmieście|0.00|0|0"},
          {9, "10|0|Nazwa pełna|HYKOR SP. Z O.O.|0.00|0|0"}, {24, "16|0|Data wypełnienia|31-05-2017|0.00|0|0"}}},
        {&v1, 1, 16 + 18,
         {{59, "4|0|Miesiąc/Kwartał|3|0.00|0|0"}, {5, "6|0|Ilość korekt|0|0.00|0|0"}, {7, "8|0|Cel złożenia formularza|0|0.00|0|0"},
          {9, "10|0|Nazwa pełna|HYKOR SP. Z O.O.|0.00|0|0"}, {11, "11|0|Suma dostaw||0.00|0|0"}, {24, "16|0|Data wypełnienia|31-05-2017|0.00|0|0"}}},
        {&v2, 0, 13 + 18, {}},
    };
    for (auto& c : tab) {
        SCOPED_TRACE(std::string(c.r->id.exportName) + " kind " + std::to_string(c.rodzaj));
        auto f = nowy(*c.r);
        f->dane.RodzajPodatnika = c.rodzaj;
        f->dane.sDataUrodzenia = c.urodzony;
        ASSERT_EQ(f->ZapiszFormularz(), Krok::Dalej);
        const Long id = buf<PodNag>().GIDNumer;
        auto e = elementy(id);
        EXPECT_EQ(e.size(), c.wierszy);
        for (auto& [item, s] : c.oczekiwane) EXPECT_EQ(e[item], s) << item;
        EXPECT_EQ(e.count(5), summary::headerOf(*c.r, summary::Source::CorrectionCount) ? 1u : 0u);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                      " AND (POE_GIDLp < 100 AND POE_KwotaM <> 0 OR POE_GIDLp > 100 AND POE_KwotaM <> 1)"),
                  0);
        EXPECT_EQ(buf<PodNag>().Wersja, c.r->id.ponWersja);
    }
}

// The load reads every header item the record's catalogue holds, so a declaration loaded and
// saved again keeps every row, the older form's correction count (item 5) included.
TEST_F(Vat27Zapis, LoadedAndSavedAgainKeepsEveryHeaderRow) {
    for (const Record* r : {&v2, &v2grp, &v1grp, &v1}) {
        for (Byte rodzaj : {Byte(1), Byte(2)}) {
            SCOPED_TRACE(std::string(r->id.exportName) + " kind " + std::to_string(rodzaj));
            auto f = nowy(*r);
            f->dane.RodzajPodatnika = rodzaj;
            f->dane.sDataUrodzenia = "63621";  // 7 March 1975, the day number the date field holds
            f->dane.IloscKorekt = 2;
            ASSERT_EQ(f->ZapiszFormularz(), Krok::Dalej);
            const Long id = buf<PodNag>().GIDNumer;
            const auto e = elementy(id);
            if (summary::headerOf(*r, summary::Source::CorrectionCount)) {
                EXPECT_EQ(e.at(5), "6|0|Ilość korekt|0|0.00|2|0");
            }
            auto g = otworz(*r, id);
            ASSERT_EQ(g->ZapiszFormularz(), Krok::Dalej);
            EXPECT_EQ(elementy(id), e);
        }
    }
}

// VAT-27 (1) stored: a quarter keeps it in PON_Kwartal, a month its quarter (the newer form the
// month); positions from 1001 and 16001; the XML through the landed writer.
TEST_F(Vat27Zapis, Version1StoresItsPeriodAndExportsToXml) {
    struct {
        const Record* r;
        Short kind, rok, okres, kwartal;
    } tab[] = {{&v1, KindQuarterly, 2015, 3, 3}, {&v1, KindMonthly, 2016, 5, 2}, {&v2, KindMonthly, 2017, 5, 5}};
    for (auto& c : tab) {
        SCOPED_TRACE(std::string(c.r->id.exportName) + " " + std::to_string(c.kind));
        auto f = nowy(*c.r, c.kind);
        auto& p = buf<PodNag>();
        p.Rok = c.rok;
        p.Miesiac = c.okres;
        // Addressed to an office: a code without its office is never filed.
        p.USTyp = 4304, p.USFirma = 1, p.USNumer = 1;
        f->ZmienOkres();
        f->OkresZmieniony = 0;  // as the computation leaves it
        f->QDostawy.add(QTTRANSVAT27{"PL", "5260250274", "Alfa", Decimal::of("1200.00"), 0, 1, {}, 0});
        f->QUslugi.add(QTTRANSVAT27{"PL", "1234563218", "Beta", Decimal::of("300.00"), 0, 2, {}, 0});
        f->Sumuj();
        ASSERT_EQ(f->ZapiszFormularz(), Krok::Dalej);
        const Long id = p.GIDNumer;
        EXPECT_EQ(p.Kwartal, c.kwartal);
        EXPECT_EQ(p.Wersja, c.r->id.ponWersja);
        auto e = elementy(id);
        EXPECT_EQ(e[1001], "1001|1|5260250274|Alfa|1200.00|0|1");
        EXPECT_EQ(e[16001], "16001|1|1234563218|Beta|300.00|0|2");
        host::SystemLogClass log;
        log.Start();
        const std::string xml =
            host::bind<std::string(Long, Byte, Long*, host::SystemLogClass*)>("EKSPORTXMLVAT7")(id, 1, nullptr, &log);
        EXPECT_FALSE(xml.empty()) << host::svc::renderLog(log);
        EXPECT_NE(xml.find("5260250274"), std::string::npos) << xml;
    }
}

TEST_F(Vat27Zapis, SheetsNumbersAndRoundTripOfThePlainForm) {
    auto f = nowy(v2);
    for (int i = 1; i <= 31; ++i)
        f->QDostawy.add(QTTRANSVAT27{"PL", std::to_string(1000000 + i), "Nabywca " + std::to_string(i), Decimal(i), 0, i, {}, Byte(i == 2 ? 7 : 0)});
    for (int i = 1; i <= 11; ++i)
        f->QUslugi.add(QTTRANSVAT27{"PL", std::to_string(2000000 + i), "Usługobiorca", Decimal::of("0.10"), 0, 100 + i, {}, 0});
    f->Sumuj();
    ASSERT_EQ(f->ZapiszFormularz(), Krok::Dalej);
    const Long id = buf<PodNag>().GIDNumer;
    auto e = elementy(id);
    EXPECT_EQ(e[1030], "1030|1|1000030|Nabywca 30|30.00|0|30");
    EXPECT_EQ(e[1031], "1031|2|1000031|Nabywca 31|31.00|0|31");
    EXPECT_EQ(e[1002], "1002|1|1000002|Nabywca 2|2.00|7|2");
    EXPECT_EQ(e[16010].substr(0, 8), "16010|1|");
    EXPECT_EQ(e[16011].substr(0, 8), "16011|2|");
    EXPECT_EQ(e[11], "10|0|Suma dostaw||496.00|0|0");
    EXPECT_EQ(e[12], "11|0|Suma usług||1.10|0|0");

    // Loading gives the same form; a second save gives the same rows.
    auto g = otworz(v2, id);
    EXPECT_EQ(g->QDostawy.records(), 31u);
    EXPECT_EQ(g->QUslugi.records(), 11u);
    EXPECT_EQ(g->QDostawy[1].ZmianaDanych, 7);
    EXPECT_EQ(g->dane.NazwaPelna, "HYKOR SP. Z O.O.");
    EXPECT_EQ(g->dane.DataWypelnienia, host::dayNumber(2017, 5, 31));
    EXPECT_EQ(g->dane.DataRejestracjiTekst, "2017-06-01 10:11:12");
    EXPECT_EQ(g->sumy.dostawy.jest.toString(2), "496.00");
    ASSERT_EQ(g->ZapiszFormularz(), Krok::Dalej);
    auto e2 = elementy(id);
    EXPECT_EQ(e2, e);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7697"), 1);
}

TEST_F(Vat27Zapis, GroupedCorrectionWritesTheJestRowsWithGroupSheetsAndMarks) {
    const Long poprzednia = naglowek(KindMonthly, 2017, 3, 1, 1, 0, 4);
    pozycja(poprzednia, 1001, "111", "Alfa", "100.00", 1, 11, 1);
    pozycja(poprzednia, 1002, "222", "Beta", "50.00", 2, 21, 2);
    pozycja(poprzednia, 1003, "333", "Gamma", "30.00", 3, 31, 3);
    auto f = korektaGrupowana({dostawa("111", "Alfa", "120.00", 1, 11, 1), dostawa("222", "Beta", "50.00", 2, 21, 2, eNazwaGrupy),
                               dostawa("", "Bez NIP", "5.00", 4, 41, 4)});
    // Four pairs: 111, 222, the row without NIP, and 333 gone.
    ASSERT_EQ(f->GDostawy.szczegoly.records(), 8u);
    ASSERT_EQ(f->ZapiszFormularz(), Krok::Dalej);
    const Long id = buf<PodNag>().GIDNumer;
    auto e = elementy(id);
    // Only the "Jest" rows with a NIP, numbered without gaps; marks: group bits and the row's 16.
    EXPECT_EQ(e[1001], "1001|1|111|Alfa|120.00|1|1");
    EXPECT_EQ(e[1002], "1002|1|222|Beta|50.00|16|2");
    EXPECT_EQ(e.count(1003), 0u);
    EXPECT_EQ(tekst("SELECT POE_KNAId || '/' || POE_KNAIdGrupy FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                    " AND POE_GIDLp = 1001"),
              "11/1");
}

// A grouped correction lists first the pairs whose contractor kept its NIP, then those whose NIP
// changed, each "Było" before "Jest", and the save numbers the positions in that order: here the
// contractor listed second (same NIP) is stored first.
TEST_F(Vat27Zapis, GroupedCorrectionNumbersThePairsThatKeptTheirNipFirst) {
    const Long poprzednia = naglowek(KindMonthly, 2017, 3, 1, 1, 0, 4);
    pozycja(poprzednia, 1001, "999", "Alfa", "100.00", 1, 11, 1);
    pozycja(poprzednia, 1002, "222", "Beta", "50.00", 2, 21, 2);
    auto f = korektaGrupowana({dostawa("111", "Alfa", "120.00", 1, 11, 1), dostawa("222", "Beta", "60.00", 2, 21, 2)});
    const auto& det = f->GDostawy.szczegoly;
    ASSERT_EQ(det.records(), 4u);
    std::vector<std::string> kolejnosc;
    for (const auto& r : det) kolejnosc.push_back(r.Nip + (r.Jest ? "/J" : "/B"));
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"222/B", "222/J", "999/B", "111/J"}));
    ASSERT_EQ(f->ZapiszFormularz(), Krok::Dalej);
    auto e = elementy(buf<PodNag>().GIDNumer);
    EXPECT_EQ(e[1001], "1001|1|222|Beta|60.00|1|2");
    EXPECT_EQ(e[1002], "1002|1|111|Alfa|120.00|5|1");
    EXPECT_EQ(e.count(1003), 0u);
}

TEST_F(Vat27Zapis, PlainCorrectionLoadsWithItsPreviousDeclaration) {
    const Long poprzednia = naglowek(KindMonthly, 2017, 3, 1, 2, 0);
    pozycja(poprzednia, 1001, "111", "Alfa", "100.00", 1);
    pozycja(poprzednia, 1002, "222", "Beta", "40.00", 2);
    const Long kor = naglowek(KindMonthly, 2017, 3, 2, 0, 1);
    pozycja(kor, 1001, "111", "Alfa", "120.00", 1, 0, 0, 1);
    auto f = otworz(v2, kor);
    ASSERT_EQ(f->QDostawy.records(), 2u);
    EXPECT_EQ(f->QDostawy[0].WartoscBylo.toString(2), "100.00");
    EXPECT_EQ(f->QDostawy[1].KntNumer, 2);
    EXPECT_EQ(f->QDostawy[1].Wartosc.toString(2), "0.00");
    EXPECT_EQ(f->sumy.dostawy.roznica.toString(2), "-20.00");
    // Without a previous declaration every line is new and "Było" is 0.
    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(poprzednia));
    auto g = otworz(v2, kor);
    ASSERT_EQ(g->QDostawy.records(), 1u);
    EXPECT_EQ(g->QDostawy[0].ZmianaDanych, ZmNowy);
    EXPECT_EQ(g->sumy.dostawy.bylo.toString(2), "0.00");
}

TEST_F(Vat27Zapis, ChangedPeriodAndTooManyPositionsAreRefusedWithNothingWritten) {
    auto f = nowy(v2);
    const Long id = buf<PodNag>().GIDNumer;
    buf<PodNag>().Miesiac = 4;
    ASSERT_EQ(f->ZmienOkres(), Krok::Dalej);
    EXPECT_EQ(f->ZapiszFormularz(), Krok::Odmowa);
    EXPECT_TRUE(pokazano(2862));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 0);
    f->OkresZmieniony = 0;
    for (int i = 0; i < 15000; ++i) f->QDostawy.add(QTTRANSVAT27{"PL", "1", "N", Decimal(1), 0, i, {}, 0});
    EXPECT_EQ(f->ZapiszFormularz(), Krok::Odmowa);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 0);
}

}  // namespace

namespace {

using namespace vat27;
using vat27::test::Vat27Test;
using host::db::buf;

class Vat27Odmowa : public Vat27Test {};

// A correction the period does not allow is refused at save, and its header stays while the
// window is open (the user may still switch it back to a filing).
TEST_F(Vat27Odmowa, RefusedCorrectionKeepsItsHeader) {
    auto& p = buf<PodNag>();
    p = PodNag{};
    p.Korekta = 1;
    Formularz f(v2, KindMonthly);
    ASSERT_EQ(f.PrzygotujRekord(), Krok::Dalej);
    const Long id = p.GIDNumer;
    EXPECT_EQ(f.ZapiszFormularz(), Krok::Odmowa);
    EXPECT_TRUE(pokazano(30415));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 0);
    EXPECT_EQ(f.LiczbaZapisow, 0);
    // As a filing it saves.
    p.Korekta = 0;
    EXPECT_EQ(f.ZapiszFormularz(), Krok::Dalej);
    EXPECT_EQ(f.LiczbaZapisow, 1);
    EXPECT_EQ(f.NowyNaglowek, 0);
}

// Positions that cannot be read are reported and the form ends: shown empty, the declaration's
// next save would delete the stored positions.
TEST_F(Vat27Odmowa, UnreadablePositionsAreReportedAndNothingIsLost) {
    const Long id = naglowek(KindMonthly, 2017, 3, 1, 0, 0);
    pozycja(id, 1001, "111", "Alfa", "100.00", 1);
    host::db::execRaw("ALTER TABLE HYK.KntAdresy RENAME TO KntAdresyNiedostepne");
    wczytajNaglowek(id);
    Formularz f(v2, KindMonthly);
    f.Zadanie = 2;
    EXPECT_EQ(f.WczytajElementy(), Krok::Koniec);
    EXPECT_TRUE(pokazano(1010));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 1);
}

// A new declaration's numbering: a failed insert asks warning 25 ("PodNag") and Retry numbers
// again; a failed maximum query ends it at once with no question, no header and the window
// cancelled, in the VAT-27 forms of both versions.
TEST_F(Vat27Odmowa, NewDeclarationNumberingFailures) {
    struct Case {
        const Record* r;
        bool zapytanieNieudane;
        std::vector<Short> odpowiedzi;  // the answers to warning 25, in order
    };
    std::vector<Record> zepsute{v2, v2grp, v1grp, v1};
    for (auto& r : zepsute) r.checks.maxNumber = "SELECT MAX(PON_Brak) FROM HYK.PodNag WHERE ? + ? + ? > 0";
    const Case cases[] = {
        {&v2, false, {host::ButtonRetry, host::ButtonCancel}},
        {&v1grp, false, {host::ButtonCancel}},
        {&zepsute[0], true, {}},
        {&zepsute[1], true, {}},
        {&zepsute[2], true, {}},
        {&zepsute[3], true, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.r->id.exportName) + (k.zapytanieNieudane ? " query" : " insert"));
        host::db::execRaw("DROP TRIGGER IF EXISTS HYK.bez_naglowka");
        if (!k.zapytanieNieudane)
            host::db::execRaw("CREATE TRIGGER HYK.bez_naglowka BEFORE INSERT ON PodNag BEGIN SELECT RAISE(ABORT, 'zablokowane'); END");
        host::svc::clearShownMessages();
        for (Short a : k.odpowiedzi) host::svc::pushWarningAnswer(a, 25);
        const long przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
        buf<PodNag>() = PodNag{};
        Formularz f(*k.r, KindMonthly);
        EXPECT_EQ(f.PrzygotujRekord(), Krok::Koniec);
        EXPECT_EQ(f.OdpowiedzFormularza, 2);
        std::size_t pytan = 0;
        for (const auto& m : host::svc::shownMessages())
            if (m.origin == host::svc::MessageOrigin::StandardWarning && m.number == 25 && m.texts[0] == "PodNag") ++pytan;
        EXPECT_EQ(pytan, k.odpowiedzi.size());
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);
        EXPECT_EQ(f.NowyNaglowek, 0);
    }
    host::db::execRaw("DROP TRIGGER IF EXISTS HYK.bez_naglowka");
}

// A period typed into a stored declaration proposes the period's next number; when the highest
// number cannot be read the declaration keeps its own.
TEST_F(Vat27Odmowa, PeriodChangeProposesTheNextNumber) {
    Record zepsuty = v2;
    zepsuty.checks.maxNumber = "SELECT MAX(PON_Brak) FROM HYK.PodNag WHERE ? + ? + ? > 0";
    (void)naglowek(KindMonthly, 2017, 4, 2, 1, 0);
    const struct {
        const Record* r;
        Long numer;
    } cases[] = {{&v2, 3}, {&zepsuty, 4}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.numer);
        const Long id = naglowek(KindMonthly, 2017, 3, 4, 0, 0);
        wczytajNaglowek(id);
        Formularz f(*k.r, KindMonthly);
        f.Zadanie = 2;
        buf<PodNag>().Miesiac = 4;
        EXPECT_EQ(f.ZmienOkres(), Krok::Dalej);
        EXPECT_EQ(buf<PodNag>().Numer, k.numer);
        EXPECT_EQ(f.OkresZmieniony, 1);
    }
}

// A stored declaration of a year before the form's first is shown as stored; only a new or edited
// period is lifted.
TEST_F(Vat27Odmowa, StoredPeriodIsNotMovedOnOpening) {
    auto& p = buf<PodNag>();
    p = PodNag{};
    p.Rok = 2016;
    p.Miesiac = 5;
    Formularz f(v2, KindMonthly);
    f.Zadanie = 2;
    f.UstawZakresOkresu();
    EXPECT_EQ(p.Rok, 2016);
    f.Zadanie = 1;
    f.UstawZakresOkresu();
    EXPECT_EQ(p.Rok, 2017);
    Formularz g(v1grp, KindQuarterly);
    p.Rok = 2014;
    p.Miesiac = 1;
    g.UstawZakresOkresu();
    EXPECT_EQ(p.Rok, 2015);
    EXPECT_EQ(p.Miesiac, 3);
}

}  // namespace
