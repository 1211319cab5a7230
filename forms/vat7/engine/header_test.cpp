// The declaration header: stamps of a save, numbering, the previous declaration, time texts.
#include "forms/vat7/engine/vat7_fixture.h"

#include "host/db/sql.h"
#include "host/svc/callbacks.h"
#include "host/svc/error_manager.h"

namespace {

using host::db::buf;
using vat7::Step;
using vat7::test::Vat7Test;

class Vat7Header : public Vat7Test {
protected:
    // A stored declaration header with its carried amount (item 99).
    static Long deklaracja(Short typ, Short typPodatku, Short r, Short m, Byte status, const char* kwota99,
                           Long numer = 1) {
        const Long id = Long(host::valueInt(host::db::scalar("SELECT ifnull(max(PON_GIDNumer), 0) + 1 FROM HYK.PodNag")));
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Status, PON_Numer, PON_Wersja) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 21)",
                             {std::int64_t{typ}, std::int64_t{id}, std::int64_t{typPodatku}, std::int64_t{r},
                              std::int64_t{m}, std::int64_t{status}, std::int64_t{numer}});
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_KwotaL, "
                             "POE_KwotaM) VALUES (?, 1, ?, 99, ?, 0)",
                             {std::int64_t{typ}, std::int64_t{id}, Decimal::of(kwota99)});
        return id;
    }
};

TEST_F(Vat7Header, StampsOfASave) {
    nowa();
    const Long id = zapisz();
    auto& p = buf<PodNag>();
    EXPECT_NE(p.TStamp, 0);
    EXPECT_EQ(p.Wersja, 21);
    EXPECT_EQ(p.OpeWprNumer, 1);
    EXPECT_EQ(p.OpeModNumer, 1);
    EXPECT_EQ(ile("SELECT PON_OpeWprNumer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);

    // Approver by status: (status at load, status saved, approver before) -> approver after.
    struct Przypadek {
        Byte przyWczytaniu, status;
        Long przed, po;
    };
    for (auto c : {Przypadek{1, 2, 0, 1}, Przypadek{2, 2, 77, 77}, Przypadek{0, 0, 77, 0}, Przypadek{1, 1, 77, 77},
                   Przypadek{3, 3, 77, 77}}) {
        auto g = otworz(id);
        g->StatusPrzyWczytaniu = c.przyWczytaniu;
        buf<PodNag>().Status = c.status;
        buf<PodNag>().OpeZatNumer = c.przed;
        ASSERT_EQ(g->ZapiszFormularz(), Step::GoOn);
        EXPECT_EQ(ile("SELECT PON_OpeZatNumer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), c.po)
            << int(c.przyWczytaniu) << "->" << int(c.status);
        // A change never makes the operator the creator again.
        EXPECT_EQ(buf<PodNag>().OpeWprNumer, 1);
    }
}

TEST_F(Vat7Header, Numbering) {
    nowa();
    f->PrzygotujNowa = true;
    ASSERT_EQ(f->PrzygotujNowaDeklaracje(), Step::GoOn);
    EXPECT_EQ(buf<PodNag>().Numer, 1);  // first of the period
    const Long pierwsza = zapisz();
    // Every declaration of tax kind 1 in the period counts, whatever its status or type.
    deklaracja(2768, 1, 2021, 3, 3, "0", 5);
    deklaracja(7714, 1, 2021, 3, 0, "0", 6);
    deklaracja(2768, 15, 2021, 3, 0, "0", 9);
    ASSERT_EQ(f->NastepnyNumer(), Step::GoOn);
    EXPECT_EQ(buf<PodNag>().Numer, 7);

    // A number another declaration took meanwhile is replaced at the save, and the user told.
    nowa();
    buf<PodNag>().Numer = 1;
    host::svc::clearShownMessages();
    const Long druga = zapisz();
    EXPECT_NE(druga, pierwsza);
    EXPECT_EQ(buf<PodNag>().Numer, 7);
    ASSERT_EQ(host::svc::shownMessages().size(), 1u);
    EXPECT_EQ(host::svc::shownMessages()[0].number, 8048);
    // Its own number stays at the next save.
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(buf<PodNag>().Numer, 7);

    // A failed query leaves the number as it was.
    host::db::execRaw("ALTER TABLE HYK.PodNag RENAME COLUMN PON_Numer TO PON_NumerX");
    buf<PodNag>().Numer = 42;
    EXPECT_EQ(f->NastepnyNumer(), Step::GoOn);
    EXPECT_EQ(buf<PodNag>().Numer, 42);
    EXPECT_FALSE(vat7::najwyzszyNumer(1, 2021, 3).has_value());
    host::db::execRaw("ALTER TABLE HYK.PodNag RENAME COLUMN PON_NumerX TO PON_Numer");
    EXPECT_EQ(vat7::najwyzszyNumer(1, 2030, 1), 0);
}

struct Poprzednik {
    const char* opis;
    Short miesiac;
    Short typ, typPodatku, rokP, miesiacP;
    Byte status;
    bool wlasna;
    const char* pole29;
    bool blokada;
};

class Vat7Predecessor : public Vat7Header,
                        public ::testing::WithParamInterface<std::tuple<Poprzednik, const vat7::FormVersion*>> {
protected:
    void SetUp() override {
        wersja = std::get<1>(GetParam());
        Vat7Header::SetUp();
    }
};

// Every built version finds its predecessor alike: a cancelled declaration is none.
TEST_P(Vat7Predecessor, CarriesItem99IntoBox29) {
    const auto& c = std::get<0>(GetParam());
    rok = 2021;
    miesiac = c.miesiac;
    const Long id = deklaracja(c.typ, c.typPodatku, c.rokP, c.miesiacP, c.status, "1500.00");
    // With output tax of its own the previous declaration carries its item 99 under VAT-7 (8)'s rule
    // too (without it that rule takes the previous item 29).
    host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_KwotaL, "
                         "POE_KwotaM) VALUES (?, 1, ?, 70, 800, 0)",
                         {std::int64_t{c.typ}, std::int64_t{id}});
    nowa();
    if (c.wlasna) buf<PodNag>().GIDNumer = id;
    f->Liczba[29] = Decimal(9);
    ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
    // The monthly-only rules (VAT-7 (9), (8)) take a VAT-7 alone, never a quarterly declaration.
    const auto regula = wersja->policies.predecessor;
    const bool pominieta =
        (regula == vat7::PredecessorRule::MonthlyOnly || regula == vat7::PredecessorRule::V8) && c.typ != 2768;
    EXPECT_EQ(f->Liczba[29], Decimal::of(pominieta ? "0" : c.pole29)) << c.opis;
    EXPECT_EQ(f->Pole29Zablokowane, !pominieta && c.blokada) << c.opis;
    // The header buffer is as it was.
    EXPECT_EQ(buf<PodNag>().Rok, 2021);
    EXPECT_EQ(buf<PodNag>().Miesiac, c.miesiac);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Vat7Predecessor,
    ::testing::Combine(::testing::Values(Poprzednik{"styczeń: VAT-7K IV kw.", 1, 7696, 15, 2020, 4, 1, false, "1500", true},
                      Poprzednik{"styczeń: VAT-7D IV kw.", 1, 7712, 16, 2020, 4, 2, false, "1500", true},
                      Poprzednik{"styczeń: VAT-7 grudnia", 1, 2768, 1, 2020, 12, 0, false, "1500", true},
                      Poprzednik{"styczeń: VAT-7K III kw.", 1, 7696, 15, 2020, 3, 1, false, "0", false},
                      Poprzednik{"luty: tylko VAT-7 listopada", 2, 2768, 1, 2020, 11, 1, false, "0", false},
                      Poprzednik{"luty: VAT-7 stycznia", 2, 2768, 1, 2021, 1, 1, false, "1500", true},
                      Poprzednik{"luty: anulowana", 2, 2768, 1, 2021, 1, 3, false, "0", false},
                      Poprzednik{"luty: własna", 2, 2768, 1, 2021, 1, 1, true, "0", false}),
                       ::testing::ValuesIn(vat7::test::Wersje)));

TEST_F(Vat7Header, TimeStampTexts) {
    struct Przypadek {
        const char *wejscie, *wynik;
    };
    for (auto c : {Przypadek{"2020-05-25T10:11:12.123+02:00", "2020-05-25 10:11:12"},
                   Przypadek{"2020-05-25", "2020-05-25"}, Przypadek{"2020-05-25 10:11", "2020-05-25"},
                   Przypadek{"", ""}}) {
        f->PUPO.sDataWplyniecia = c.wejscie;
        f->PUPO.sSigningTime = c.wejscie;
        ASSERT_EQ(f->TekstZnacznikaCzasu(), Step::GoOn);
        EXPECT_EQ(f->DataWplynieciaTekst, c.wynik) << c.wejscie;
        EXPECT_EQ(f->CzasPodpisuTekst, c.wynik) << c.wejscie;
    }
    ASSERT_EQ(f->DataJakoTekst(), Step::GoOn);
    EXPECT_EQ(f->Tekst[102], "12-04-2021");
}

}  // namespace

namespace {

// Preparing the buffer of an existing declaration: its position, the extension's word, the watch.
TEST_F(Vat7Header, PrzygotujRekordPositionsHooksAndWatches) {
    nowa();
    const Long id = zapisz();
    const std::string pozycja = host::db::POSITION<PodNag>();
    auto g = otworz(id);
    // The buffer stands on another declaration (the list moved on).
    buf<PodNag>() = PodNag{};
    buf<PodNag>().GIDTyp = 2768;
    buf<PodNag>().GIDNumer = 9001;
    ASSERT_EQ(host::db::GET<PodNag>(), 0);
    std::vector<std::pair<Long, Long>> wywolania;
    host::svc::CallbackHooks zgoda, odmowa;
    zgoda.beforeInit = [&](Long akcja, const Gid&, Long proc, const void*) -> Long {
        wywolania.emplace_back(akcja, proc);
        return 1;
    };
    odmowa.beforeInit = [](Long, const Gid&, Long, const void*) -> Long { return 0; };
    {
        host::svc::ScopedCallbackHooks hooks(zgoda);
        g->Zadanie = 2;
        EXPECT_EQ(g->PrzygotujRekord(pozycja, 0), Step::GoOn);
        EXPECT_EQ(buf<PodNag>().GIDNumer, id);
    }
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0], std::make_pair(Long(2), Long(30824)));
    {
        host::svc::ScopedCallbackHooks hooks(odmowa);
        EXPECT_EQ(g->PrzygotujRekord(pozycja, 0), Step::Leave);
    }
    // The row is gone: nothing to watch, the window is to close.
    host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    EXPECT_EQ(g->PrzygotujRekord(pozycja, 0), Step::Leave);
    // The thread's watch outlives the test's database: disarmed so that later tests start without it.
    buf<PodNag>() = PodNag{};
    (void)host::db::GET<PodNag>();
    host::db::WATCH<PodNag>();
}

}  // namespace
