// The element storage of a VAT-7 (20): what a save writes, what a load reads back, and a save
// that fails leaving nothing behind.
#include <string_view>

#include "forms/vat7/engine/vat7_fixture.h"

namespace {

using vat7::Step;
using vat7::test::Vat7Test;
using host::db::buf;

class Vat7Storage : public Vat7Test {};

class Vat7StorageWersje : public vat7::test::Vat7Wersje {};

TEST_P(Vat7StorageWersje, RowsByTaxpayerKindAllWithDivisorOne) {
    const auto& gen = *wersja->generation;
    // Item 7 of a person: the name alone on VAT-7 (20); with the birth date and the company's
    // label from VAT-7 (19) down (the generations that store item 159).
    // VAT-7 (9) stores neither a company's REGON (9) nor a person's PESEL (160). VAT-7 (8) has one
    // name box for every taxpayer: item 7 as typed, no surname and first name of their own (157, 158).
    bool zDataUrodzenia = false, zRegonem = false, zPeselem = false, zNazwiskiem = false;
    for (const auto& r : gen.catalogue) {
        zNazwiskiem = zNazwiskiem || r.item == 157;
        zDataUrodzenia = zDataUrodzenia || r.item == 159;
        zRegonem = zRegonem || r.item == 9;
        zPeselem = zPeselem || r.item == 160;
    }
    nowa();
    f->Tekst[7] = "Firma SA";
    f->Tekst[9] = "123456785";
    f->Tekst[157] = "Kowalski";
    f->Tekst[158] = "Jan";
    f->Tekst[159] = std::to_string(host::dayNumber(1980, 3, 5));
    f->Tekst[160] = "80010112345";
    struct Przypadek {
        int rodzaj;
        long wierszy;
        bool regon, pesel;
    };
    Long id = 0;
    for (auto p : {Przypadek{1, gen.rowsCompany, true, false}, Przypadek{2, gen.rowsPerson, false, true},
                   Przypadek{0, gen.rowsOther, false, false}}) {
        f->Liczba[6] = Decimal(p.rodzaj);
        id = zapisz();
        const std::string w = " FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id);
        EXPECT_EQ(ile("SELECT COUNT(*)" + w), p.wierszy) << p.rodzaj;
        EXPECT_EQ(ile("SELECT COUNT(*)" + w + " AND POE_KwotaM <> 1"), 0) << p.rodzaj;
        EXPECT_EQ(ile("SELECT COUNT(*)" + w + " AND POE_GIDLp = 9"), p.regon && zRegonem ? 1 : 0) << p.rodzaj;
        EXPECT_EQ(ile("SELECT COUNT(*)" + w + " AND POE_GIDLp = 160"), p.pesel && zPeselem ? 1 : 0) << p.rodzaj;
        EXPECT_EQ(ile("SELECT COUNT(*)" + w + " AND POE_GIDLp = 159"), p.pesel && zDataUrodzenia ? 1 : 0) << p.rodzaj;
        EXPECT_EQ(ile("SELECT COUNT(*)" + w + " AND POE_GIDLp = 7"), p.rodzaj != 0 || !zNazwiskiem ? 1 : 0) << p.rodzaj;
        if (p.rodzaj == 2 && !zNazwiskiem) {
            EXPECT_EQ(tekst("SELECT POE_Opis" + w + " AND POE_GIDLp = 7"), "Firma SA");
            EXPECT_EQ(tekst("SELECT POE_Nazwa" + w + " AND POE_GIDLp = 7"),
                      "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia");
        } else if (p.rodzaj == 2) {
            EXPECT_EQ(tekst("SELECT POE_Opis" + w + " AND POE_GIDLp = 7"),
                      zDataUrodzenia ? "Kowalski Jan   1980-03-05" : "Kowalski Jan");
            EXPECT_EQ(tekst("SELECT POE_Nazwa" + w + " AND POE_GIDLp = 7"),
                      zDataUrodzenia ? "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"
                                     : "Nazwa pełna / Nazwisko, pierwsze imię");
        }
    }
    const std::map<std::string_view, long> inni{{"G20", 112}, {"G19", 111}, {"G18", 113}, {"G17", 108}, {"G17E", 160},
                                                {"G16", 100}, {"G15", 99}, {"G14", 96}, {"G13", 106}, {"G12", 103},
                                                {"G11", 103}, {"G11K", 103}, {"G10", 86}, {"G9", 83}, {"L8", 77}};
    EXPECT_EQ(gen.rowsOther, inni.at(gen.name));
    // A person's own rows: surname, first name and the name composed of them in item 7, the birth
    // date and the PESEL, each where the generation has it.
    EXPECT_EQ(gen.rowsPerson - gen.rowsOther, (zNazwiskiem ? 3 : 0) + int(zDataUrodzenia) + int(zPeselem));
    // One declaration all along: every save replaced its own rows.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku = " + std::to_string(wersja->id.taxKind) +
                  " AND PON_Rok = 2021"),
              1);
    EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), wersja->id.ponWersja);
}

TEST_P(Vat7StorageWersje, EveryItemKindRoundTrips) {
    nowa();
    f->Tekst[4] = "3";
    f->Tekst[109] = "2021";
    f->Tekst[1] = "5252498634";
    f->Tekst[5] = "Urząd Skarbowy Warszawa-Śródmieście";
    f->Tekst[155] = "1438";
    f->Liczba[6] = Decimal(1);
    f->Liczba[137] = Decimal(0);
    f->Tekst[7] = "HYKOR SP. Z O.O.";
    f->Tekst[100] = "Anna";
    f->Liczba[58] = Decimal::of("1234.00");
    f->Liczba[99] = Decimal::of("-15.50");
    f->Liczba[195] = Decimal(1);
    f->Flagi = {1, 0, 0, 1, 0, 0};
    f->RefIdWysylki = "abc-123";
    f->StatusWysylki = "200";
    f->OpisStatusuWysylki = "Przyjęto";
    f->TekstUPO = "<UPO/>";
    f->NieZaokraglajKwot = 1;
    f->WyliczNettoWgStruktury = 1;
    f->NieZaokraglajWspolczynnika = 1;
    for (Short i = 201; i <= 214; ++i) f->dodatkowa(i) = Decimal::of("10.25") + Decimal(int(i));
    for (Short i = 251; i <= 254; ++i) f->dodatkowa(i) = Decimal::of("0.01") * Decimal(int(i));
    f->PUPO.sNazPodmPrzyjmujacego = "Ministerstwo Finansów";
    f->PUPO.sDataWplyniecia = "2021-04-20T10:11:12.123+02:00";
    f->PUPO.sKodFormularza = "VAT-7";
    f->ZnacznikWyslania = Decimal(987654321);
    const Long id = zapisz();

    auto e = elementy(id);
    // A form that recalculates on loading keeps every stored box of a declaration past "Bufor" and
    // works out only the rounded totals 212 and 214 again (here 0: no tax due, no input tax).
    const bool przelicza = wersja->features.recalculateOnLoad;
    if (przelicza) {
        ASSERT_EQ(host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{id}}), 1);
    }
    // The computation switches, the purchase nets and the VAT-ZD notice are stored where the
    // generation has their items; the filling date's amount is its day number where the
    // generation keeps one.
    auto ma = [&](Short item) {
        for (const auto& r : wersja->generation->catalogue)
            if (r.item == item) return true;
        return false;
    };
    bool dzien = false;
    for (const auto& r : wersja->generation->catalogue) dzien = dzien || (r.item == 102 && r.source == vat7::Source::DateText);
    // Item 141 holds as many digits as the generation has activity flags (five on G10).
    EXPECT_EQ(e[141].first, std::string("100100").substr(0, wersja->generation->activityDigits));
    EXPECT_EQ(e[6].first, "1");
    EXPECT_EQ(e[137].first, "0");
    EXPECT_EQ(e.count(195) ? e[195].first : "-", ma(195) ? "1" : "-");
    EXPECT_EQ(e[102].first, "12-04-2021");
    EXPECT_EQ(e[102].second, dzien ? std::to_string(host::dayNumber(2021, 4, 12)) + ".00" : "0.00");
    // The send stamp (231) and the official receipt (224 its arrival) where the generation stores
    // them; G10 stores neither.
    const bool stempel = ma(231), odbior = ma(224);
    if (stempel) {
        EXPECT_EQ(e[231].second, "987654321.00");
        EXPECT_EQ(e[231].first, "");
    }
    if (odbior) {
        EXPECT_EQ(e[224].first, "2021-04-20T10:11:12.123+02:00");
    }
    EXPECT_EQ(e.count(231) + e.count(224), std::size_t(stempel) + std::size_t(odbior));
    EXPECT_EQ(e.count(172) ? e[172].second : "", ma(172) ? "1.00" : "");

    auto g = otworz(id);
    // VAT-7 (8) stores no office code (155) and no e-sending items (161-164): they come back empty.
    for (Short i : {1, 5, 155, 7, 100}) EXPECT_EQ(g->Tekst[i], ma(i) ? f->Tekst[i] : "") << i;
    for (Short i : {6, 58, 99}) EXPECT_EQ(g->Liczba[i], f->Liczba[i]) << i;
    EXPECT_EQ(g->Liczba[195], ma(195) ? f->Liczba[195] : Decimal{});
    EXPECT_EQ(g->Flagi, f->Flagi);
    EXPECT_EQ(g->RefIdWysylki, ma(161) ? "abc-123" : "");
    EXPECT_EQ(g->PUPO.RefId, ma(161) ? "abc-123" : "");
    EXPECT_EQ(g->StatusWysylki, ma(162) ? "200" : "");
    EXPECT_EQ(g->OpisStatusuWysylki, ma(163) ? "Przyjęto" : "");
    EXPECT_EQ(g->TekstUPO, ma(164) ? "<UPO/>" : "");
    EXPECT_EQ(g->NieZaokraglajKwot, ma(171) ? 1 : 0);
    EXPECT_EQ(g->WyliczNettoWgStruktury, ma(172) ? 1 : 0);
    EXPECT_EQ(g->NieZaokraglajWspolczynnika, ma(173) ? 1 : 0);
    auto dodatkowe = f->Dodatkowe;
    for (Short i = 251; i <= 254; ++i)
        if (!ma(i)) dodatkowe.at(std::size_t(i - 200)) = Decimal{};
    if (przelicza) {
        dodatkowe.at(12) = dodatkowe.at(14) = Decimal{};
        e[212].second = e[214].second = "0.00";
    }
    EXPECT_EQ(g->Dodatkowe, dodatkowe);
    EXPECT_EQ(g->PUPO.sNazPodmPrzyjmujacego, odbior ? "Ministerstwo Finansów" : "");
    EXPECT_EQ(g->PUPO.sKodFormularza, odbior ? "VAT-7" : "");
    EXPECT_EQ(g->DataWplynieciaTekst, odbior ? "2021-04-20T10:11:12." : "");
    EXPECT_EQ(g->ZnacznikWyslania, stempel ? Decimal(987654321) : Decimal{});
    EXPECT_EQ(g->Tekst[4], "3");
    EXPECT_EQ(g->Tekst[109], "2021");
    EXPECT_FALSE(g->Zmieniony());
    // Saving the loaded declaration again stores the same rows.
    EXPECT_EQ(g->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(elementy(id), e);
}

INSTANTIATE_TEST_SUITE_P(Wersje, Vat7StorageWersje, ::testing::ValuesIn(vat7::test::WszystkieWersje), vat7::test::nazwaWersji);

TEST_F(Vat7Storage, LoadRules) {
    nowa();
    const Long id = zapisz();
    auto wstaw = [&](Short item, const std::string& opis, const std::string& kwota, const std::string& m, Short rokE = 2021,
                     Short miesiacE = 3) {
        host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ? AND POE_GIDLp = ?",
                             {std::int64_t{id}, std::int64_t{item}});
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Rok, "
                             "POE_Miesiac, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES (2768, 1, ?, ?, ?, ?, ?, ?, ?)",
                             {std::int64_t{id}, std::int64_t{item}, std::int64_t{rokE}, std::int64_t{miesiacE}, opis,
                              Decimal::of(kwota), Decimal::of(m)});
    };
    wstaw(84, "", "100.00", "4");
    wstaw(83, "", "100.00", "0");
    wstaw(102, "01-01-2020", "0", "1", 2020, 1);
    for (Short i : {6, 121, 134, 137, 194, 195}) wstaw(i, "2", "0", "1");
    wstaw(29, "", "700.00", "1");
    wstaw(47, "", "300.00", "1");
    wstaw(51, "", "400.00", "1");
    wstaw(251, "", "0", "1");
    wstaw(252, "", "0", "1");
    wstaw(253, "", "0", "1");
    wstaw(254, "", "5.00", "1");
    wstaw(300, "x", "9", "1");
    wstaw(154, "", "2", "1");

    auto g = otworz(id);
    EXPECT_EQ(g->Liczba[84], Decimal(25));
    EXPECT_EQ(g->Liczba[83], Decimal(100));
    EXPECT_EQ(g->Tekst[102], "12-04-2021");
    for (Short i : {6, 121, 134, 137, 194, 195}) EXPECT_EQ(g->Liczba[i], Decimal(2)) << i;
    EXPECT_EQ(g->Liczba[29], Decimal(700));
    EXPECT_EQ(g->dodatkowa(251), Decimal(300));  // box 43 stands for the fixed-asset net
    EXPECT_EQ(g->dodatkowa(253), Decimal(0));    // 254 is there: no fallback
    EXPECT_TRUE(g->RodzajZwrotu);

    // Box 29 carried from the predecessor is not overwritten by the stored value.
    Short r = 2021, m = 3;
    vat7::FormData h(vat7::v20, r, m);
    h.Liczba[29] = Decimal(50);
    h.Pole29Zablokowane = true;
    ASSERT_EQ(h.WczytajElementy(), Step::GoOn);
    EXPECT_EQ(h.Liczba[29], Decimal(50));
}

// A failure anywhere in the save leaves the database as before, says so, and keeps the snapshot.
class Vat7Rollback : public Vat7Test,
                     public ::testing::WithParamInterface<std::tuple<std::pair<const char*, Long>, const vat7::FormVersion*>> {
protected:
    void SetUp() override {
        wersja = std::get<1>(GetParam());
        Vat7Test::SetUp();
    }
    const std::pair<const char*, Long>& awaria() const { return std::get<0>(GetParam()); }
};

TEST_P(Vat7Rollback, FailedSaveLeavesEverythingAsBefore) {
    nowa();
    f->Liczba[6] = Decimal(1);
    f->Liczba[58] = Decimal(100);
    f->Liczba[137] = Decimal(1);
    const Long id = zapisz();
    f->Liczba[58] = Decimal(200);
    f->ORDZU.TRESCUZASADNIENIA = "nowe uzasadnienie";
    const std::string przed = stanBazy();
    const auto snapshot = f->Zapisane.Liczba;
    host::db::execRaw(awaria().first);
    host::svc::clearShownMessages();
    // A form without the VAT-ZD annex, or without ORD-ZU, never reaches the failure placed on that
    // annex's row: the save goes through and writes no annex of that kind.
    const std::string_view miejsce(awaria().first);
    const char* bezZalacznika = wersja->features.vatZd == vat7::VatZdMode::None && miejsce.find("7714") != miejsce.npos ? "7714"
                                : !wersja->features.ordZu && miejsce.find("2769") != miejsce.npos                 ? "2769"
                                                                                                                  : nullptr;
    if (bezZalacznika) {
        EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn);
        EXPECT_EQ(elementy(id)[58].second, "200.00");
        EXPECT_EQ(ile(std::string("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = ") + bezZalacznika +
                      " AND PON_Glowna = " + std::to_string(id)),
                  0);
        return;
    }
    EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
    EXPECT_TRUE(pokazano(awaria().second));
    EXPECT_EQ(stanBazy(), przed);
    EXPECT_EQ(f->Zapisane.Liczba, snapshot);
    EXPECT_EQ(buf<PodNag>().GIDNumer, id);
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
    // Once the cause is gone the same save goes through.
    host::db::execRaw("DROP TRIGGER HYK.awaria");
    EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(elementy(id)[58].second, "200.00");
}

INSTANTIATE_TEST_SUITE_P(
    Miejsca, Vat7Rollback,
    ::testing::Combine(::testing::Values(
        std::make_pair("CREATE TRIGGER HYK.awaria BEFORE INSERT ON PodElem WHEN NEW.POE_GIDLp = 58 AND NEW.POE_GIDTyp = 2768 "
                       "BEGIN SELECT RAISE(ABORT, 'awaria pozycji 58'); END",
                       Long(1011)),
        std::make_pair("CREATE TRIGGER HYK.awaria BEFORE UPDATE ON PodNag WHEN NEW.PON_GIDTyp = 2768 "
                       "BEGIN SELECT RAISE(ABORT, 'awaria nagłówka'); END",
                       Long(1012)),
        std::make_pair("CREATE TRIGGER HYK.awaria BEFORE UPDATE ON PodNag WHEN NEW.PON_GIDTyp = 7714 "
                       "BEGIN SELECT RAISE(ABORT, 'awaria załącznika'); END",
                       Long(1012)),
        std::make_pair("CREATE TRIGGER HYK.awaria BEFORE INSERT ON PodElem WHEN NEW.POE_GIDTyp = 2769 AND NEW.POE_GIDLp = 10 "
                       "BEGIN SELECT RAISE(ABORT, 'awaria pozycji ORD-ZU'); END",
                       Long(1011))),
                       ::testing::ValuesIn(vat7::test::Wersje)));

TEST_F(Vat7Storage, FailedFirstSaveOfANewDeclarationWritesNothing) {
    for (const char* awaria :
         {"CREATE TRIGGER HYK.awaria BEFORE INSERT ON PodElem WHEN NEW.POE_GIDLp = 58 BEGIN SELECT RAISE(ABORT, 'x'); END",
          "CREATE TRIGGER HYK.awaria BEFORE INSERT ON PodNag WHEN NEW.PON_GIDTyp = 7714 BEGIN SELECT RAISE(ABORT, 'x'); END"}) {
        nowa();
        host::db::execRaw(awaria);
        const std::string przed = stanBazy();
        host::svc::clearShownMessages();
        EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
        EXPECT_TRUE(pokazano(1011) || pokazano(1010));
        EXPECT_EQ(stanBazy(), przed);
        EXPECT_EQ(buf<PodNag>().GIDNumer, 0);
        host::db::execRaw("DROP TRIGGER HYK.awaria");
    }
}

}  // namespace
