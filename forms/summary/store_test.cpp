// The stored layout of VAT-UE (5) and VAT-UEK (5): every row a save writes, by taxpayer kind,
// read back; the call-off stock rows are never touched by a save; a failed save leaves nothing.
#include "forms/summary/summary_fixture.h"
#include "forms/vatue/v1.h"
#include "forms/vatue/v2.h"
#include "forms/vatue/v3b.h"
#include "forms/vatue/v4.h"
#include "forms/summary/two_connections.h"
#include "host/db/transaction.h"
#include "host/rt/form_versions.h"

namespace {

using summary::Step;
using summary::test::SummaryTest;
using summary::test::wiersz;

class SummaryStore : public SummaryTest {};

TEST(SummaryLayout, HeaderCataloguesOfBothForms) {
    struct Row {
        Short item;
        Long ordinal;
        const char* label;
    };
    // In the order a save writes them.
    const Row ue[] = {{1, 1, "Nip"}, {59, 4, "Miesiąc"}, {5, 5, "Rok"}, {6, 6, "Urzad Skarbowy"},
                      {55, 55, "Kod Urzędu Skarbowego"}, {7, 7, "Rodzaj podatnika"}, {56, 56, "REGON"},
                      {8, 8, "Nazwa pełna"}, {52, 52, "Nazwisko"}, {53, 53, "Imie Pierwsze"}, {54, 54, "Data Urodzenia"},
                      {19, 17, "VAT-UE/A"}, {20, 18, "VAT-UE/B"}, {58, 19, "VAT-UE/C"}, {21, 9, "Imię"},
                      {22, 10, "Nazwisko"}, {23, 11, "Telefon kontaktowy"}, {24, 12, "Data wypełnienia"}};
    const Row uek[] = {{1, 1, "Nip"}, {58, 4, "Miesiąc"}, {5, 5, "Rok"}, {7, 6, "Urząd Skarbowy"},
                       {55, 55, "Kod Urzędu Skarbowego"}, {8, 7, "Rodzaj podatnika"}, {56, 56, "REGON"},
                       {9, 8, "Nazwa pełna"}, {52, 52, "Nazwisko"}, {53, 53, "Imie Pierwsze"}, {54, 54, "Data Urodzenia"},
                       {20, 9, "Imię"}, {21, 10, "Nazwisko"}, {22, 11, "Telefon kontaktowy"}, {23, 12, "Data wypełnienia"}};
    auto check = [](const summary::SummaryVersion& v, std::span<const Row> want) {
        std::vector<const summary::HeaderItem*> written;
        for (auto& h : v.header)
            if (h.written) written.push_back(&h);
        ASSERT_EQ(written.size(), want.size()) << v.id.exportName;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(written[i]->item, want[i].item) << i;
            EXPECT_EQ(written[i]->ordinal, want[i].ordinal) << i;
            EXPECT_EQ(written[i]->label, want[i].label) << i;
        }
    };
    // Version 3B: item 4 "Kwartał" after the month, the items from the year on one box further,
    // the sheet counts in boxes 10-12; the correction writes item 6 "Ilość korekt".
    const Row ue3b[] = {{1, 1, "Nip"}, {59, 4, "Miesiąc"}, {5, 6, "Rok"}, {6, 7, "Urzad Skarbowy"},
                        {55, 55, "Kod Urzędu Skarbowego"}, {7, 8, "Rodzaj podatnika"}, {56, 56, "REGON"},
                        {8, 9, "Nazwa pełna"}, {52, 52, "Nazwisko"}, {53, 53, "Imie Pierwsze"}, {54, 54, "Data Urodzenia"},
                        {19, 10, "VAT-UE/A"}, {20, 11, "VAT-UE/B"}, {58, 12, "VAT-UE/C"}, {21, 13, "Imię"},
                        {22, 14, "Nazwisko"}, {23, 15, "Telefon kontaktowy"}, {24, 16, "Data wypełnienia"},
                        {4, 5, "Kwartał"}};
    const Row uek3b[] = {{1, 1, "Nip"}, {58, 4, "Miesiąc"}, {5, 6, "Rok"}, {7, 8, "Urząd Skarbowy"},
                         {55, 55, "Kod Urzędu Skarbowego"}, {8, 9, "Rodzaj podatnika"}, {56, 56, "REGON"},
                         {9, 10, "Nazwa pełna"}, {52, 52, "Nazwisko"}, {53, 53, "Imie Pierwsze"}, {54, 54, "Data Urodzenia"},
                         {20, 11, "Imię"}, {21, 12, "Nazwisko"}, {22, 13, "Telefon kontaktowy"}, {23, 14, "Data wypełnienia"},
                         {4, 5, "Kwartał"}, {6, 7, "Ilość korekt"}};
    check(vatue::ue5, ue);
    check(vatue::uek5, uek);
    check(vatue::ue3b, ue3b);
    check(vatue::uek3b, uek3b);
    EXPECT_EQ(summary::headerItem(vatue::uek3b, 21)->width, 30);
    EXPECT_EQ(summary::headerItem(vatue::uek5, 21)->width, 30);
    EXPECT_EQ(summary::headerItem(vatue::ue5, 22)->width, 81);
    // Both records are in the form-version directory under their type and PON_Wersja.
    for (const auto* v : {&vatue::ue5, &vatue::uek5, &vatue::ue3b, &vatue::uek3b}) {
        auto e = host::findFormVersion(v->id.gidTyp, v->id.ponWersja);
        ASSERT_TRUE(e.has_value()) << v->id.gidTyp;
        EXPECT_EQ(e->procedura, v->id.exportName);
        EXPECT_EQ(e->tytul, v->id.title);
    }
    // VAT-UEK item 6 is read, never written.
    ASSERT_NE(summary::headerItem(vatue::uek5, 6), nullptr);
    EXPECT_FALSE(summary::headerItem(vatue::uek5, 6)->written);
}

// A person without a birth date: the full name ends with the first name, never with a date of day
// 0 or a blank; with one, the date follows.
TEST_F(SummaryStore, FullNameOfAPersonWithAndWithoutBirthDate) {
    const struct {
        const summary::SummaryVersion* v;
        Short rok, miesiac;
        Short typ = 0;  // the form's kind (0: its monthly one)
    } wersje[] = {{&vatue::ue5, 2022, 3}, {&vatue::ue4, 2018, 8}, {&vatue::ue1, 2007, 2, 11}};
    for (const auto& [v, rok, miesiac, typ] : wersje) {
        for (Long urodzony : {Long(0), host::dayNumber(1975, 3, 7)}) {
            SCOPED_TRACE(std::string(v->id.exportName) + " " + std::to_string(urodzony));
            host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Rok = " + std::to_string(rok));
            auto f = nowa(*v, rok, miesiac, typ);
            f->RodzajPodatnika = 2;
            f->Nazwisko = "Kowal ";
            f->Imie = "Jan";
            f->DataUrodzenia = urodzony;
            auto e = elementy(zapisz(*f));
            EXPECT_EQ(e[8].opis, urodzony ? "Kowal Jan 1975-03-07" : "Kowal Jan");
        }
    }
}

TEST_F(SummaryStore, RowsByTaxpayerKindAndRoundTrip) {
    auto f = nowa(vatue::ue5, 2022, 3);
    f->Nip = "5252498634";
    f->Nazwisko = "Kowalski";
    f->Imie = "Jan";
    f->DataUrodzenia = host::dayNumber(1980, 3, 5);
    f->NazwaPelna = "HYKOR SP. Z O.O.";
    f->Regon = "012345678";
    f->ImieSkladajacego = "Anna";
    f->NazwiskoSkladajacego = "Nowak";
    f->Telefon = "22 123 45 67";
    f->RefId = "ref-1";
    f->StatusKod = "200";
    f->PUPO.sNazPodmPrzyjmujacego = "Ministerstwo Finansów";
    f->PUPO.sKodFormularza = "VAT-UE";
    f->ZnacznikWyslania = Decimal(987654321);
    f->NieZaokraglaj = 1;
    auto& c = f->sekcja('C');
    c.wyniki.add(wiersz("DE", "123", "10.40", 0, 5, 50, 51));
    c.wyniki.add(wiersz("DE", "123", "0.20", 0, 5, 50, 52));
    f->GrupujPozycjeSekcji(c);
    struct Case {
        Short kind;
        std::vector<Short> present, absent;
        const char* item8;
    };
    const Case cases[] = {
        {1, {56, 8}, {52, 53, 54}, "HYKOR SP. Z O.O."},
        {2, {8, 52, 53, 54}, {56}, "Kowalski Jan 1980-03-05"},
        {0, {}, {56, 8, 52, 53, 54}, nullptr},
    };
    Long id = 0;
    for (const auto& k : cases) {
        f->RodzajPodatnika = k.kind;
        id = zapisz(*f);
        auto e = elementy(id);
        for (Short i : k.present) EXPECT_TRUE(e.count(i)) << k.kind << " item " << i;
        for (Short i : k.absent) EXPECT_FALSE(e.count(i)) << k.kind << " item " << i;
        if (k.item8) {
            EXPECT_EQ(e[8].opis, k.item8);
        }
        if (k.kind == 2) {
            EXPECT_EQ(e[54].opis, std::to_string(host::dayNumber(1980, 3, 5)));
        }
        // Header rows carry 0 in POE_KwotaM, the service rows 1, also when never sent.
        for (Short i : {1, 59, 5, 6, 55, 7, 19, 20, 58, 21, 22, 23, 24}) EXPECT_EQ(e[i].kwotaM, "0") << i;
        for (Short i = 161; i <= 164; ++i) EXPECT_EQ(e[i].kwotaM, "1") << i;
        for (Short i = 220; i <= 233; ++i) EXPECT_EQ(e[i].kwotaM, "1") << i;
    }
    auto e = elementy(id);
    EXPECT_EQ(e[59].pozycja, 4);
    EXPECT_EQ(e[59].opis, "3");
    EXPECT_EQ(e[5].opis, "2022");
    EXPECT_EQ(e[24].opis, "12-04-2022");
    EXPECT_EQ(e[19].nazwa, "VAT-UE/A");
    EXPECT_EQ(e[220].nazwa, "<NazwaPodmiotuPrzyjmujacego>");
    EXPECT_EQ(e[220].opis, "Ministerstwo Finansów");
    EXPECT_EQ(e[231].nazwa, "<TSWyslania>");
    EXPECT_EQ(e[231].kwotaL, "987654321.00");
    EXPECT_EQ(e[171].nazwa, "Nie zaokrąglaj kwot na deklaracjach VAT-7, VAT-UE");
    EXPECT_EQ(e[171].kwotaL, "1.00");
    EXPECT_FALSE(e.count(172));
    // Section C: one row per contractor row, item = POE_Pozycja = 1001 + i, cents kept.
    ASSERT_TRUE(e.count(1001) && e.count(1002));
    EXPECT_FALSE(e.count(1003));
    EXPECT_EQ(e[1001].pozycja, 1001);
    EXPECT_EQ(e[1001].nazwa, "DE");
    EXPECT_EQ(e[1001].opis, "123");
    EXPECT_EQ(e[1001].kwotaL, "10.40");
    EXPECT_EQ(e[1002].kwotaL, "0.20");
    // One declaration all along.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Rok = 2022"), 1);

    auto g = otworz(vatue::ue5, id);
    EXPECT_EQ(g->Nip, "5252498634");
    EXPECT_EQ(g->ImieSkladajacego, "Anna");
    EXPECT_EQ(g->NazwiskoSkladajacego, "Nowak");
    EXPECT_EQ(g->Telefon, "22 123 45 67");
    EXPECT_EQ(g->DataWypelnienia, host::dayNumber(2022, 4, 12));
    EXPECT_EQ(g->RefId, "ref-1");
    EXPECT_EQ(g->PUPO.RefId, "ref-1");
    EXPECT_EQ(g->PUPO.sKodFormularza, "VAT-UE");
    EXPECT_EQ(g->ZnacznikWyslania, Decimal(987654321));
    EXPECT_EQ(g->NieZaokraglaj, 1);
    auto& gc = g->sekcja('C');
    ASSERT_EQ(gc.grupy.records(), 1u);
    EXPECT_EQ(gc.grupy[0].Wartosc, Decimal::of("10.60"));
    EXPECT_EQ(gc.detale.records(), 2u);
    EXPECT_EQ(gc.sumaN, Decimal::of("10.60"));
}

// A save keeps the call-off stock rows (written by their own editors); VAT-UE (4), without that
// section, rewrites every row of the declaration, so nothing stale stays.
TEST_F(SummaryStore, SecondSaveKeepsCallOffStockRowsOnlyWhereTheRecordHasThem) {
    for (const auto* v : {&vatue::ue5, &vatue::ue4}) {
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Rok = 2022");
        auto f = nowa(*v, 2022, 3);
        const Long id = zapisz(*f);
        host::db::execParams(
            "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa) "
            "VALUES (7686, 1, ?, 16001, 16001, 'DE')",
            {std::int64_t(id)});
        f->sekcja('D').wyniki.add(wiersz("FR", "9", "7.00"));
        f->GrupujPozycjeSekcji(f->sekcja('D'));
        zapisz(*f);
        auto e = elementy(id);
        EXPECT_EQ(e.count(16001), v->features.callOffStock ? 1u : 0u);
        EXPECT_EQ(e[6001].nazwa, "FR");
        const long wierszy = long(elementy(id).size());
        zapisz(*f);
        EXPECT_EQ(long(elementy(id).size()), wierszy);
    }
}

// A stored declaration in "Bufor" moved to another period takes that period's next number and
// its second period column follows the month; one saved in its own period keeps its number.
TEST_F(SummaryStore, DeclarationMovedToAnotherPeriodIsRenumbered) {
    for (const auto* v : {&vatue::ue5, &vatue::uek5, &vatue::ue4, &vatue::uek4, &vatue::ue2, &vatue::uek2}) {
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Rok = 2022");
        const bool uek = v->correction != summary::Correction::None;
        if (uek) {
            naglowek(7686, 17, 2022, 3, 1, v->id.ponWersja);
            naglowek(7686, 17, 2022, 4, 1, v->id.ponWersja);
        }
        naglowek(v->id.gidTyp, v->id.monthlyKind, 2022, 4, 3, 7, 4);  // cancelled, number 4
        auto f = nowa(*v, 2022, 3);
        const Long id = zapisz(*f);
        auto& p = host::db::buf<PodNag>();
        const Long numer = p.Numer;
        zapisz(*f);
        EXPECT_EQ(p.Numer, numer);
        p.Miesiac = 4;
        zapisz(*f);
        const auto w = [&](const char* kol) {
            return ile(std::string("SELECT ") + kol + " FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id));
        };
        EXPECT_EQ(w("PON_Numer"), 5) << v->id.exportName;
        EXPECT_EQ(w("PON_Kwartal"), 4);
        EXPECT_EQ(w("PON_Miesiac"), 4);
    }
}

TEST_F(SummaryStore, SectionBeyondItsItemRangeAndQuarterlyKindAreRefused) {
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    const std::string przed = stanBazy();
    // 5001 positions would run past item 16000 into the call-off stock section.
    auto& e = f->sekcja('E');
    for (int i = 0; i < 5001; ++i) e.wyniki.add(wiersz("AT", std::to_string(i), "1.00"));
    f->GrupujPozycjeSekcji(e);
    EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
    const auto* m = pokazano(2861);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->texts[0], std::string(summary::TekstPelnejSekcji) + " Sekcja E: 5001 pozycji, mieści 5000.");
    EXPECT_EQ(stanBazy(), przed);
    e.wyniki.free();
    f->GrupujPozycjeSekcji(e);
    f->TypPodatku = 11;
    EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);
}

TEST_F(SummaryStore, FailedSaveLeavesRowsAndValues) {
    auto f = nowa(vatue::ue5, 2022, 3);
    f->Nip = "111";
    const Long id = zapisz(*f);
    const std::string przed = stanBazy();
    f->Nip = "222";
    // A second live VAT-UE of the same month refuses the save inside its transaction.
    host::db::execParams(
        "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
        "PON_Wersja, PON_Numer) VALUES (7686, 1, 99001, 17, 2022, 3, 6, 9)");
    const std::string zKonfliktem = stanBazy();
    EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
    EXPECT_NE(pokazano(8450), nullptr);
    EXPECT_EQ(stanBazy(), zKonfliktem);
    EXPECT_EQ(f->Nip, "222");
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);
    EXPECT_NE(przed, zKonfliktem);
}

// A save whose transaction cannot begin (the unit around it has failed) is refused and reported
// (1012): nothing is written and the header buffer stays as it was.
TEST_F(SummaryStore, SaveWhoseTransactionCannotBeginIsReported) {
    auto f = nowa(vatue::ue5, 2022, 3);
    zapisz(*f);
    f->Nip = "222";
    const std::string przed = stanBazy();
    const PodNag naglowek = host::db::buf<PodNag>();
    host::db::Transaction zewnetrzna("Zewnetrzna");
    {
        host::db::Transaction wewnetrzna("Wewnetrzna");
        wewnetrzna.rollback();
    }
    host::svc::clearShownMessages();
    EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
    EXPECT_NE(pokazano(1012), nullptr);
    zewnetrzna.rollback();
    EXPECT_EQ(stanBazy(), przed);
    EXPECT_EQ(host::db::buf<PodNag>().TStamp, naglowek.TStamp);
    EXPECT_EQ(host::db::buf<PodNag>().OpeModNumer, naglowek.OpeModNumer);
}

TEST_F(SummaryStore, CorrectionStoresPairsAndStatusesAndLoadsThemBack) {
    auto f = nowa(vatue::uek5, 2026, 7);  // the sample holds an accepted VAT-UE of the month
    // Pairs as a computation left them: 1001 was, 1002 is, with the row status.
    auto& c = f->sekcja('C');
    f->NieZaokraglaj = f->NieZaokraglajBylo = 1;
    c.listaPar = {wiersz("DE", "1", "100.00", 0, 1, 1), wiersz("DE", "1", "120.00", 0, 1, 1),
                  wiersz("", "", "0", 0, 2, 2), wiersz("FR", "2", "30.00", 0, 2, 2),
                  wiersz("CZ", "3", "5.00", 0, 3, 3), wiersz("", "", "0", 0, 3, 3)};
    for (int i = 0; i < 6; ++i) c.listaPar[std::size_t(i)].CzyscKnt = i < 2 ? 4 : i < 4 ? 1 : 3;
    f->GrupujParyKorekty(c);
    const Long id = zapisz(*f);
    auto e = elementy(id);
    EXPECT_TRUE(e.count(172));
    EXPECT_EQ(e[172].nazwa, "Nie zaokrąglaj kwot na deklaracjach VAT-7, VAT-UE - BYŁO");
    EXPECT_EQ(e[7].nazwa, "Urząd Skarbowy");
    EXPECT_FALSE(e.count(6));
    EXPECT_FALSE(e.count(19));
    for (Short i = 1001; i <= 1006; ++i) EXPECT_TRUE(e.count(i)) << i;
    EXPECT_EQ(ile("SELECT POE_StatusWiersza FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                  " AND POE_GIDLp = 1003"),
              1);
    auto g = otworz(vatue::uek5, id);
    auto& gc = g->sekcja('C');
    ASSERT_EQ(gc.detale.records(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(gc.detale[i].Jest, Long(i % 2)) << i;
    ASSERT_EQ(gc.pary.records(), c.pary.records());
    for (std::size_t i = 0; i < gc.pary.records(); ++i) {
        EXPECT_EQ(gc.pary[i].IdGrupyNip, c.pary[i].IdGrupyNip);
        EXPECT_EQ(gc.pary[i].WartoscJ, c.pary[i].WartoscJ);
        EXPECT_EQ(gc.pary[i].StatusWierszaB, c.pary[i].StatusWierszaB);
    }
}

// Another station's change made while the form is open: the save over it is refused with 1012 and
// stores nothing, and stays refused (the watch is still on the row as this form read it).
TEST_F(SummaryStore, SaveOverAnotherStationsChangeIsRefused) {
    for (const auto* v : {&vatue::ue5, &vatue::uek5}) {
        host::db::execRaw("DELETE FROM HYK.PodNag");
        host::db::execRaw("DELETE FROM HYK.PodElem");
        if (v == &vatue::uek5) naglowek(7686, 17, 2022, 3, 1);  // the corrected VAT-UE
        auto f = nowa(*v, 2022, 3);
        const Long id = zapisz(*f);
        auto g = otworz(*v, id);
        summary::test::naInnejStacji([&] { ustawStatus(id, 1); });
        const std::string poZmianie = stanBazy();
        host::svc::clearShownMessages();
        for (int proba = 0; proba < 2; ++proba) {
            g->Nip = "999";
            EXPECT_EQ(g->ZapiszFormularz(), Step::Refused) << v->id.exportName << proba;
            const auto* m = pokazano(1012);
            ASSERT_NE(m, nullptr) << v->id.exportName;
            EXPECT_EQ(m->texts[1], "Rekord został zmieniony przez innego użytkownika");
            EXPECT_EQ(stanBazy(), poZmianie) << v->id.exportName << proba;
        }
    }
}

}  // namespace

namespace {

// A stored declaration whose rows cannot be read is reported and its form ends, before it could
// show the declaration without its positions and a save wipe them; a taken-over draft the same.
TEST_F(SummaryStore, UnreadableRowsEndTheFormAndLoseNothing) {
    const Long id = zlozonaZDostawami(7686, 11, 2012, 2, 0, 2, {{"DE", "1", "100.00"}, {"FR", "2", "50.00"}});
    host::db::execRaw("ALTER TABLE HYK.KntAdresy RENAME TO KntAdresyNiedostepne");
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = 7686;
    p.GIDNumer = id;
    ASSERT_EQ(host::db::GET<PodNag>(), 0);
    summary::SummaryData f(vatue::ue2, 11);
    f.ZadanieWejsciowe = f.Zadanie = 2;
    EXPECT_EQ(f.UstawStatus(), Step::Leave);
    EXPECT_NE(pokazano(1010), nullptr);
    // A new declaration of the period takes the draft over: its load fails the same way.
    summary::SummaryData g(vatue::ue2, 11);
    EXPECT_EQ(otworzNowa(g, 2012, 2), Step::Leave);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDLp > 1000 AND POE_GIDNumer = " + std::to_string(id)), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Rok = 2012"), 1);
}

}  // namespace
