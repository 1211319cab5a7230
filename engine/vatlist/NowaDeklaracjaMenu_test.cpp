#include "engine/vatlist/NowaDeklaracjaMenu.h"

#include <string>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/test/harness.h"

namespace vatlist {

namespace {

StanMenuNowejDeklaracji zakladkaVat7(Short kod, int r, int m, int d) {
    StanMenuNowejDeklaracji s;
    s.zakladkaVat7 = true;
    s.kodTypu = kod;
    s.dzis = host::dayNumber(r, m, d);
    return s;
}

StanMenuNowejDeklaracji podsumowanie(const char* okres, bool ue, bool uek, bool v27, int r = 2021, int m = 1,
                                     int d = 15, const char* grupowanie = "dowolne") {
    StanMenuNowejDeklaracji s;
    s.zakladkaVat7 = false;
    s.vatUE = ue;
    s.vatUEK = uek;
    s.vat27 = v27;
    s.typDeklaracjiUE = okres;
    s.grupowanieVat27 = grupowanie;
    s.dzis = host::dayNumber(r, m, d);
    return s;
}

std::vector<std::string> nazwy(const std::vector<PozycjaMenu>& menu) {
    std::vector<std::string> r;
    for (auto& p : menu) r.push_back(p.nazwa);
    return r;
}

std::vector<std::string> zablokowane(const std::vector<PozycjaMenu>& menu) {
    std::vector<std::string> r;
    for (auto& p : menu)
        if (!p.dostepna) r.push_back(p.nazwa);
    return r;
}

using Nazwy = std::vector<std::string>;

TEST(NewDeclarationMenu, Vat7TabOffersTheSeriesOfTheChosenKindNewestFirst) {
    auto menu = vatlist::PozycjeMenuNowejDeklaracji(zakladkaVat7(1, 2021, 1, 15));
    EXPECT_EQ(nazwy(menu), (Nazwy{"VAT720", "VAT719", "VAT718", "VAT717", "VAT716", "VAT715", "VAT714", "VAT713",
                                  "VAT712", "separatorMenuAdd"}));
    EXPECT_EQ(menu.front().tekst, "Deklaracja VAT-7 (20)");
    EXPECT_EQ(zablokowane(menu), Nazwy{"separatorMenuAdd"});

    menu = vatlist::PozycjeMenuNowejDeklaracji(zakladkaVat7(15, 2021, 1, 15));
    ASSERT_EQ(menu.size(), 11u);
    EXPECT_EQ(menu.front().nazwa, "VAT7K14");
    EXPECT_EQ(menu[9].nazwa, "VAT7K5");
    EXPECT_EQ(menu[9].tekst, "Deklaracja VAT-7K (5)");

    menu = vatlist::PozycjeMenuNowejDeklaracji(zakladkaVat7(16, 2021, 1, 15));
    EXPECT_EQ(nazwy(menu), (Nazwy{"VAT7D8", "VAT7D7", "VAT7D6", "VAT7D5", "VAT7D4", "VAT7D3", "VAT7D2",
                                  "separatorMenuAdd"}));

    EXPECT_EQ(nazwy(vatlist::PozycjeMenuNowejDeklaracji(zakladkaVat7(0, 2021, 1, 15))), Nazwy{"separatorMenuAdd"});
}

TEST(NewDeclarationMenu, SummaryTabFollowsCheckBoxesPeriodAndDate) {
    // Nothing ticked: only the disabled separator.
    auto menu = vatlist::PozycjeMenuNowejDeklaracji(podsumowanie("Kwartalna", false, false, false));
    EXPECT_EQ(nazwy(menu), Nazwy{"separatorMenuAdd"});
    EXPECT_EQ(zablokowane(menu), Nazwy{"separatorMenuAdd"});

    menu = vatlist::PozycjeMenuNowejDeklaracji(podsumowanie("Kwartalna", true, true, true));
    EXPECT_EQ(nazwy(menu), (Nazwy{"VATUE_3", "VATUEK_3b", "VATUE_2", "VATUEK_2", "VATUE", "VATUEK",
                                  "separatorMenuAdd", "VAT27_1"}));

    // The monthly VAT-UEK items follow the VAT-UE check box.
    EXPECT_EQ(nazwy(vatlist::PozycjeMenuNowejDeklaracji(podsumowanie("Miesięczna", false, true, false))),
              Nazwy{"separatorMenuAdd"});
    menu = vatlist::PozycjeMenuNowejDeklaracji(podsumowanie("Miesięczna", true, false, false, 2019, 12, 31));
    EXPECT_EQ(nazwy(menu), (Nazwy{"VATUE_5", "VATUEKm_5", "VATUE_4", "VATUEKm_4", "VATUEm_3", "VATUEKm_3b",
                                  "separatorMenuAdd"}));
    EXPECT_EQ(zablokowane(menu), (Nazwy{"VATUE_5", "VATUEKm_5", "separatorMenuAdd"}));
    menu = vatlist::PozycjeMenuNowejDeklaracji(podsumowanie("Miesięczna", true, false, false, 2016, 12, 31));
    EXPECT_EQ(zablokowane(menu), (Nazwy{"VATUE_5", "VATUEKm_5", "VATUE_4", "VATUEKm_4", "separatorMenuAdd"}));
    menu = vatlist::PozycjeMenuNowejDeklaracji(podsumowanie("Miesięczna", true, false, false, 2020, 1, 1));
    EXPECT_EQ(zablokowane(menu), Nazwy{"separatorMenuAdd"});

    // "Wszystkie" matches no period word.
    EXPECT_EQ(nazwy(vatlist::PozycjeMenuNowejDeklaracji(podsumowanie("Wszystkie", true, true, true))),
              Nazwy{"separatorMenuAdd"});
}

TEST(NewDeclarationMenu, Vat27ItemsFollowGroupingAndTheCompanySetting) {
    struct Przypadek {
        const char* okres;
        const char* grupowanie;
        bool grupowana;
        Nazwy oczekiwane;
        Nazwy zablokowane;
    };
    const Przypadek przypadki[] = {
        {"Kwartalna", "dowolne", false, {"separatorMenuAdd", "VAT27_1"}, {"separatorMenuAdd"}},
        {"Kwartalna", "dowolne", true, {"separatorMenuAdd", "VAT27_1", "VAT27_1Grp"}, {"separatorMenuAdd"}},
        {"Miesięczna", "dowolne", false, {"separatorMenuAdd", "VAT27m_1", "VAT27_2", "VAT27_2Grp"},
         {"separatorMenuAdd"}},
        {"Miesięczna", "wielu kart kontrahenta", false, {"separatorMenuAdd", "VAT27m_1", "VAT27_2", "VAT27_2Grp"},
         {"separatorMenuAdd", "VAT27m_1", "VAT27_2"}},
        {"Miesięczna", "jednej karty kontrahenta", true, {"separatorMenuAdd", "VAT27m_1", "VAT27_2", "VAT27_2Grp"},
         {"separatorMenuAdd", "VAT27m_1", "VAT27_2Grp"}},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.okres) + " / " + p.grupowanie);
        auto s = podsumowanie(p.okres, false, false, true, 2021, 1, 15, p.grupowanie);
        s.vat27Grupowana = p.grupowana;
        auto menu = vatlist::PozycjeMenuNowejDeklaracji(s);
        EXPECT_EQ(nazwy(menu), p.oczekiwane);
        EXPECT_EQ(zablokowane(menu), p.zablokowane);
    }
}

StanMenuNowejDeklaracji starsza(StanMenuNowejDeklaracji s) {
    s.lista = vatlist::Lista::Starsza;
    return s;
}

// Both lists: the older one's rules stop at its own editions.
TEST(NewDeclarationMenu, DefaultItemByDate) {
    struct Przypadek {
        StanMenuNowejDeklaracji stan;
        const char* domyslna;
    };
    const Przypadek przypadki[] = {
        {zakladkaVat7(1, 2019, 12, 15), "VAT720"},
        {zakladkaVat7(1, 2019, 11, 30), "VAT719"},
        {zakladkaVat7(1, 2013, 4, 30), "VAT713"},
        {zakladkaVat7(1, 2010, 12, 31), "VAT77"},
        {zakladkaVat7(15, 2020, 1, 1), "VAT7K14"},
        {zakladkaVat7(15, 2013, 6, 30), "VAT7K7"},
        {zakladkaVat7(16, 2021, 1, 15), "VAT7D8"},
        {zakladkaVat7(16, 2005, 1, 1), "VAT7D2"},
        {zakladkaVat7(0, 2021, 1, 15), "VAT77"},
        {podsumowanie("Kwartalna", true, false, false, 2013, 7, 1), "VATUE_3"},
        {podsumowanie("Kwartalna", true, false, false, 2013, 6, 30), "VATUE_2"},
        {podsumowanie("Kwartalna", true, false, false, 2009, 12, 31), "VATUE"},
        {podsumowanie("Miesięczna", true, false, false, 2020, 7, 1), "VATUE_5"},
        {podsumowanie("Miesięczna", true, false, false, 2020, 6, 30), "VATUE_4"},
        {podsumowanie("Miesięczna", true, false, false, 2016, 1, 1), "VATUEm_3"},
        {podsumowanie("Miesięczna", true, false, false, 2013, 1, 1), "VAT77"},
        {podsumowanie("Kwartalna", false, true, false, 2021, 1, 15), "VAT77"},
        {podsumowanie("Kwartalna", false, false, true, 2021, 1, 15), "VAT27_1"},
        {podsumowanie("Miesięczna", false, false, true, 2016, 12, 30, "dowolne"), "VAT27m_1"},
        {podsumowanie("Miesięczna", false, false, true, 2016, 12, 31, "dowolne"), "VAT77"},
        {podsumowanie("Miesięczna", false, false, true, 2021, 1, 15, "dowolne"), "VAT27_2Grp"},
        {podsumowanie("Miesięczna", false, false, true, 2021, 1, 15, "wielu kart kontrahenta"), "VAT27_2Grp"},
        {podsumowanie("Miesięczna", false, false, true, 2021, 1, 15, "jednej karty kontrahenta"), "VAT27_2"},
        {podsumowanie("Kwartalna", true, false, true, 2021, 1, 15), "VATUE_3"},
        {starsza(zakladkaVat7(1, 2021, 1, 15)), "VAT717"},
        {starsza(zakladkaVat7(1, 2015, 6, 30)), "VAT714"},
        {starsza(zakladkaVat7(1, 2010, 12, 31)), "VAT711"},
        {starsza(zakladkaVat7(1, 2009, 1, 1)), "VAT710"},
        {starsza(zakladkaVat7(1, 2008, 12, 31)), "VAT77"},
        {starsza(zakladkaVat7(15, 2021, 1, 15)), "VAT7K11"},
        {starsza(zakladkaVat7(15, 2010, 1, 1)), "VAT7K5"},
        {starsza(zakladkaVat7(15, 2009, 12, 31)), "VAT77"},
        {starsza(zakladkaVat7(16, 2005, 1, 1)), "VAT7D2"},
        {starsza(podsumowanie("Kwartalna", true, false, false, 2013, 7, 1)), "VATUE_3"},
        {starsza(podsumowanie("Miesięczna", true, false, false, 2021, 1, 15)), "VATUE_4"},
        {starsza(podsumowanie("Miesięczna", true, false, false, 2013, 7, 1)), "VATUEm_3"},
        {starsza(podsumowanie("Miesięczna", true, false, false, 2013, 6, 30)), "VATUEm_2"},
        {starsza(podsumowanie("Miesięczna", true, false, false, 2009, 12, 31)), "VAT77"},
        {starsza(podsumowanie("Miesięczna", false, false, true, 2016, 6, 1, "dowolne")), "VAT27m_1"},
        {starsza(podsumowanie("Miesięczna", false, false, true, 2021, 1, 15, "dowolne")), "VAT27_2"},
        {starsza(podsumowanie("Miesięczna", false, false, true, 2021, 1, 15, "jednej karty kontrahenta")), "VAT27_2"},
        {starsza(podsumowanie("Miesięczna", false, false, true, 2016, 6, 1, "jednej karty kontrahenta")), "VAT77"},
        {starsza(podsumowanie("Miesięczna", false, false, true, 2014, 7, 1, "wielu kart kontrahenta")), "VAT27_2Grp"},
        {starsza(podsumowanie("Miesięczna", false, false, true, 2014, 6, 30, "wielu kart kontrahenta")), "VAT77"},
    };
    for (auto& p : przypadki)
        EXPECT_EQ(vatlist::DomyslnaPozycjaMenu(p.stan), p.domyslna)
            << (p.stan.lista == vatlist::Lista::Starsza ? "older list, " : "")
            << (p.stan.zakladkaVat7 ? "VAT-7 tab, kind " + std::to_string(p.stan.kodTypu) : p.stan.typDeklaracjiUE)
            << " / " << p.stan.grupowanieVat27 << " on " << host::formatIsoDate(p.stan.dzis);
}

TEST(NewDeclarationMenu, PopupTextAndChosenNumbers) {
    auto menu = vatlist::PozycjeMenuNowejDeklaracji(podsumowanie("Miesięczna", true, false, true, 2019, 12, 31));
    EXPECT_EQ(vatlist::TekstMenuPopup(menu),
              "~Informacja VAT-UE (5)|~Informacja VAT-UEK (5)|Informacja VAT-UE (4)|Informacja VAT-UEK (4)|"
              "Informacja VAT-UE (3)|Informacja VAT-UEK (3)|-|Informacja VAT-27 (1)|Informacja VAT-27 (2)|"
              "Informacja VAT-27gr (2)");
    // Separators are not counted; a disabled item cannot be the choice.
    EXPECT_EQ(vatlist::NazwaWybranejPozycji(menu, 3), "VATUE_4");
    EXPECT_EQ(vatlist::NazwaWybranejPozycji(menu, 8), "VAT27_2");
    EXPECT_EQ(vatlist::NazwaWybranejPozycji(menu, 1), "");
    EXPECT_EQ(vatlist::NazwaWybranejPozycji(menu, 0), "");
    EXPECT_EQ(vatlist::NazwaWybranejPozycji(menu, 10), "");
}

TEST(NewDeclarationMenu, ChoiceTable) {
    struct Przypadek {
        const char* nazwa;
        Short gidTyp, wersja, typPodatku;  // -1: unchanged
    };
    const Przypadek przypadki[] = {
        {"VAT720", 2768, 21, -1},    {"VAT712", 2768, 13, -1},  {"VAT7K14", 7696, 14, -1}, {"VAT7K8", 7696, 8, -1},
        {"VAT7K5", 7696, 5, -1},     {"VAT7D8", 7712, 8, -1},   {"VAT7D2", 7712, 2, -1},   {"VATUE_3", 7686, 5, 11},
        {"VATUE_2", 7686, 2, 11},    {"VATUEK_2", 7689, 2, 14}, {"VATUE", 7686, 1, -1},    {"VATUEK", 7689, 1, -1},
        {"VATUE_5", 7686, 7, 17},    {"VATUEKm_5", 7689, 7, 18}, {"VATUE_4", 7686, 6, 17}, {"VATUEKm_4", 7689, 6, 18},
        {"VATUEm_3", 7686, 5, 17},   {"VAT27_1", 7697, 1, 24},  {"VAT27m_1", 7697, 1, 26}, {"VAT27_2", 7697, 3, 26},
        {"VAT27_1Grp", 7697, 2, 24}, {"VAT27_2Grp", 7697, 4, 26}, {"  VAT719  ", 2768, 20, -1},
    };
    for (auto& p : przypadki) {
        auto w = vatlist::WyborPozycjiMenu(p.nazwa);
        ASSERT_TRUE(w) << p.nazwa;
        EXPECT_EQ(w->gidTyp, p.gidTyp) << p.nazwa;
        EXPECT_EQ(w->wersja, p.wersja) << p.nazwa;
        EXPECT_EQ(w->typPodatku.value_or(-1), p.typPodatku) << p.nazwa;
        EXPECT_EQ(w->sprawdzenie, vatlist::WyborNowejDeklaracji::Sprawdzenie::Brak) << p.nazwa;
    }
    for (const char* obca : {"VAT77", "VAT721", "VAT711", "VAT7K4", "VAT7K15", "VAT7D1", "VAT7D08", "VAT7", "",
                             "separatorMenuAdd", "vat720"})
        EXPECT_FALSE(vatlist::WyborPozycjiMenu(obca)) << obca;
    using S = vatlist::WyborNowejDeklaracji::Sprawdzenie;
    EXPECT_EQ(vatlist::WyborPozycjiMenu("VATUEK_3b")->sprawdzenie, S::UEKKwartalna);
    EXPECT_EQ(vatlist::WyborPozycjiMenu("VATUEKm_3b")->sprawdzenie, S::UEKMiesieczna);
}

// ---- the older list ----------------------------------------------------------------------------

TEST(NewDeclarationMenu, OlderListOffersItsOwnEditions) {
    auto menu = vatlist::PozycjeMenuNowejDeklaracji(starsza(zakladkaVat7(1, 2021, 1, 15)));
    EXPECT_EQ(nazwy(menu), (Nazwy{"VAT717", "VAT716", "VAT715", "VAT714", "VAT713", "VAT712", "VAT711", "VAT710",
                                  "separatorMenuAdd"}));
    EXPECT_EQ(menu[7].tekst, "Deklaracja VAT-7 (10)");
    EXPECT_EQ(nazwy(vatlist::PozycjeMenuNowejDeklaracji(starsza(zakladkaVat7(15, 2021, 1, 15)))),
              (Nazwy{"VAT7K11", "VAT7K10", "VAT7K9", "VAT7K8", "VAT7K7", "VAT7K6", "VAT7K5", "separatorMenuAdd"}));
    EXPECT_EQ(nazwy(vatlist::PozycjeMenuNowejDeklaracji(starsza(zakladkaVat7(16, 2021, 1, 15)))),
              (Nazwy{"VAT7D8", "VAT7D7", "VAT7D6", "VAT7D5", "VAT7D4", "VAT7D3", "VAT7D2", "separatorMenuAdd"}));

    // The quarterly items are the newer list's; the monthly ones stop at edition 4 and add edition 2
    // under the VAT-UEK box.
    EXPECT_EQ(nazwy(vatlist::PozycjeMenuNowejDeklaracji(starsza(podsumowanie("Kwartalna", true, true, true)))),
              (Nazwy{"VATUE_3", "VATUEK_3b", "VATUE_2", "VATUEK_2", "VATUE", "VATUEK", "separatorMenuAdd",
                     "VAT27_1"}));
    menu = vatlist::PozycjeMenuNowejDeklaracji(starsza(podsumowanie("Miesięczna", true, true, true, 2016, 12, 31)));
    EXPECT_EQ(nazwy(menu), (Nazwy{"VATUE_4", "VATUEKm_4", "VATUEm_3", "VATUEKm_3b", "VATUEm_2", "VATUEKm_2",
                                  "separatorMenuAdd", "VAT27m_1", "VAT27_2", "VAT27_2Grp"}));
    EXPECT_EQ(zablokowane(menu), (Nazwy{"VATUE_4", "VATUEKm_4", "separatorMenuAdd"}));
    EXPECT_EQ(vatlist::TekstMenuPopup(menu),
              "~Informacja VAT-UE (4)|~Informacja VAT-UEK (4)|Informacja VAT-UE (3)|Informacja VAT-UEK (3)|"
              "Informacja VAT-UE (2)|Informacja VAT-UEK (2)|-|Informacja VAT-27 (1)|Informacja VAT-27 (2)|"
              "Informacja VAT-27gr (2)");
    EXPECT_EQ(nazwy(vatlist::PozycjeMenuNowejDeklaracji(starsza(podsumowanie("Miesięczna", false, true, false)))),
              (Nazwy{"VATUEm_2", "VATUEKm_2", "separatorMenuAdd"}));
}

TEST(NewDeclarationMenu, OlderListChoiceTable) {
    using vatlist::Lista;
    struct Przypadek {
        const char* nazwa;
        Short gidTyp, wersja, typPodatku;  // -1: unchanged
    };
    const Przypadek przypadki[] = {
        {"VAT717", 2768, 18, -1},  {"VAT710", 2768, 11, -1},  {"VAT7K11", 7696, 11, -1},  {"VAT7K5", 7696, 5, -1},
        {"VAT7D8", 7712, 8, -1},   {"VATUEm_2", 7686, 2, 17}, {"VATUEKm_2", 7689, 2, 18}, {"VATUE_4", 7686, 6, 17},
        {"VAT27_2Grp", 7697, 4, 26},
    };
    for (auto& p : przypadki) {
        auto w = vatlist::WyborPozycjiMenu(p.nazwa, Lista::Starsza);
        ASSERT_TRUE(w) << p.nazwa;
        EXPECT_EQ(w->gidTyp, p.gidTyp) << p.nazwa;
        EXPECT_EQ(w->wersja, p.wersja) << p.nazwa;
        EXPECT_EQ(w->typPodatku.value_or(-1), p.typPodatku) << p.nazwa;
    }
    // Each list knows only its own editions.
    for (const char* obca : {"VAT720", "VAT718", "VAT7K12", "VAT7K14", "VATUE_5", "VATUEKm_5", "VAT79"})
        EXPECT_FALSE(vatlist::WyborPozycjiMenu(obca, Lista::Starsza)) << obca;
    for (const char* obca : {"VAT711", "VAT710", "VATUEm_2", "VATUEKm_2"})
        EXPECT_FALSE(vatlist::WyborPozycjiMenu(obca, Lista::Nowsza)) << obca;
}

// Every item the menu can show has a row in the choice table, and every row's version opens a form.
// Both lists: the older one's items reach the older dispatcher's forms.
TEST(NewDeclarationMenu, EveryOfferedItemReachesAForm) {
    for (auto lista : {vatlist::Lista::Nowsza, vatlist::Lista::Starsza}) {
        std::vector<StanMenuNowejDeklaracji> stany = {zakladkaVat7(1, 2021, 1, 1), zakladkaVat7(15, 2021, 1, 1),
                                                      zakladkaVat7(16, 2021, 1, 1)};
        for (const char* okres : {"Kwartalna", "Miesięczna"}) {
            auto s = podsumowanie(okres, true, true, true);
            s.vat27Grupowana = true;
            stany.push_back(s);
        }
        for (auto& s : stany) {
            s.lista = lista;
            for (auto& p : vatlist::PozycjeMenuNowejDeklaracji(s)) {
                if (p.separator()) continue;
                auto w = vatlist::WyborPozycjiMenu(p.nazwa, lista);
                ASSERT_TRUE(w) << p.nazwa;
                for (Short wersja : w->sprawdzenie == vatlist::WyborNowejDeklaracji::Sprawdzenie::Brak
                                        ? std::vector<Short>{w->wersja}
                                        : std::vector<Short>{4, 5})
                    EXPECT_EQ(vatlist::WybierzFormularz(w->gidTyp, wersja, lista, true).rodzaj,
                              vatlist::WyborFormularza::Rodzaj::Formularz)
                        << p.nazwa << (lista == vatlist::Lista::Starsza ? " (older list)" : "");
            }
        }
    }
}

class NewDeclarationChoice : public host::test::SeededDbTest {
protected:
    void TearDown() override {
        host::clearToday();
        host::Grupa_konfiguracji().VAT27Grupowana = 0;
        SeededDbTest::TearDown();
    }
    // A VAT-UE (or VAT-UEK) of a version and period, with or without value rows.
    static void deklaracjaUE(Short gidTyp, Short wersja, Short rok, Short miesiac, Byte status, bool wartosci) {
        host::db::CLEAR<PodNag>();
        auto& p = host::db::buf<PodNag>();
        p.GIDTyp = gidTyp;
        p.GIDFirma = 1;
        p.Wersja = wersja;
        p.Rok = rok;
        p.Miesiac = miesiac;
        p.Status = status;
        ASSERT_EQ(host::db::ADD<PodNag>(), 0);
        if (!wartosci) return;
        host::db::CLEAR<PodElem>();
        auto& e = host::db::buf<PodElem>();
        e.GIDTyp = p.GIDTyp;
        e.GIDFirma = 1;
        e.GIDNumer = p.GIDNumer;
        e.GIDLp = 1;
        ASSERT_EQ(host::db::ADD<PodElem>(), 0);
    }
};

TEST_F(NewDeclarationChoice, FixedItemsSetTheVersionAndKeepOrSetTheTaxKind) {
    NowaDeklaracjaTypPodatku() = 26;
    EXPECT_EQ(vatlist::ZastosujWyborPozycji("VAT720", host::dayNumber(2021, 1, 15)), Short(2768));
    EXPECT_EQ(NowaDeklaracjaWersja(), 21);
    EXPECT_EQ(NowaDeklaracjaTypPodatku(), 26);
    EXPECT_EQ(vatlist::ZastosujWyborPozycji("VATUE_5", host::dayNumber(2021, 1, 15)), Short(7686));
    EXPECT_EQ(NowaDeklaracjaWersja(), 7);
    EXPECT_EQ(NowaDeklaracjaTypPodatku(), 17);
    // "VATUE" leaves the tax kind of the previous choice.
    EXPECT_EQ(vatlist::ZastosujWyborPozycji("VATUE", host::dayNumber(2021, 1, 15)), Short(7686));
    EXPECT_EQ(NowaDeklaracjaWersja(), 1);
    EXPECT_EQ(NowaDeklaracjaTypPodatku(), 17);
    // A name outside the table changes nothing.
    EXPECT_FALSE(vatlist::ZastosujWyborPozycji("VAT77", host::dayNumber(2021, 1, 15)));
    EXPECT_EQ(NowaDeklaracjaWersja(), 1);
}

TEST_F(NewDeclarationChoice, VatUekCorrectionFollowsTheSummaryOfTheProposedPeriod) {
    // Made in June: the correction is proposed for May, the period being filed, and its quarter.
    const Long dzis = host::dayNumber(2016, 6, 20);
    // Nothing of version 3 or 4 with values in Q2 2016 (or in May): the correction gets version 5.
    deklaracjaUE(7686, 3, 2016, 5, 0, false);      // no values
    deklaracjaUE(7686, 4, 2016, 5, 3, true);       // cancelled
    deklaracjaUE(7686, 5, 2016, 5, 0, true);       // another version
    deklaracjaUE(7686, 3, 2016, 3, 0, true);       // another quarter
    deklaracjaUE(7686, 3, 2015, 5, 0, true);       // another year
    EXPECT_EQ(vatlist::ZastosujWyborPozycji("VATUEK_3b", dzis), Short(7689));
    EXPECT_EQ(NowaDeklaracjaWersja(), 5);
    EXPECT_EQ(NowaDeklaracjaTypPodatku(), 14);
    EXPECT_EQ(vatlist::ZastosujWyborPozycji("VATUEKm_3b", dzis), Short(7689));
    EXPECT_EQ(NowaDeklaracjaWersja(), 5);
    EXPECT_EQ(NowaDeklaracjaTypPodatku(), 18);

    // A version-4 VAT-UEK with values in June: the quarter has one, May does not.
    deklaracjaUE(7689, 4, 2016, 6, 1, true);
    EXPECT_EQ(vatlist::WersjaNowejVATUEK(true, dzis), 4);
    EXPECT_EQ(vatlist::WersjaNowejVATUEK(false, dzis), 5);
    deklaracjaUE(7686, 3, 2016, 5, 2, true);
    EXPECT_EQ(vatlist::ZastosujWyborPozycji("VATUEKm_3b", dzis), Short(7689));
    EXPECT_EQ(NowaDeklaracjaWersja(), 4);
}

// In January the correction is proposed for December of the year before, and so is looked up there.
TEST_F(NewDeclarationChoice, VatUekCorrectionInJanuaryLooksAtDecember) {
    const Long dzis = host::dayNumber(2017, 1, 3);
    deklaracjaUE(7686, 3, 2017, 1, 0, true);  // today's month: not the correction's
    EXPECT_EQ(vatlist::WersjaNowejVATUEK(false, dzis), 5);
    EXPECT_EQ(vatlist::WersjaNowejVATUEK(true, dzis), 5);
    deklaracjaUE(7686, 3, 2016, 12, 0, true);
    EXPECT_EQ(vatlist::WersjaNowejVATUEK(false, dzis), 4);
    EXPECT_EQ(vatlist::WersjaNowejVATUEK(true, dzis), 4);
}

}  // namespace

namespace {

TEST_F(NewDeclarationChoice, StateOfTheWindowTakesTodayAndTheCompanySetting) {
    host::setToday(host::dayNumber(2019, 12, 15));
    host::Grupa_konfiguracji().VAT27Grupowana = 1;
    auto s = vatlist::stanMenu(true, 1, false, false, false, "Miesięczna", "dowolne");
    EXPECT_EQ(s.dzis, host::dayNumber(2019, 12, 15));
    EXPECT_TRUE(s.vat27Grupowana);
    EXPECT_EQ(vatlist::DomyslnaPozycjaMenu(s), "VAT720");
}

// The chosen item, as the list's new-declaration routine hands it on, reaches the form with the
// proposed period.
TEST_F(NewDeclarationChoice, ChosenItemOpensItsFormForTheProposedPeriod) {
    host::setToday(host::dayNumber(2021, 1, 15));
    std::vector<std::pair<Short, Short>> okresy;
    host::ExportOverride<vatlist::FormularzOkresowy> vat720("VAT_7_20", [&](Short& rok, Short& miesiac) -> Short {
        okresy.emplace_back(rok, miesiac);
        return 0;
    });
    auto typ = vatlist::ZastosujWyborPozycji("VAT720", host::TODAY());
    ASSERT_TRUE(typ);
    host::db::CLEAR<PodNag>();
    host::db::buf<PodNag>().GIDTyp = *typ;
    host::GLOBALREQUEST() = host::request::Insert;
    VAT_7();
    EXPECT_EQ(okresy, (std::vector<std::pair<Short, Short>>{{2020, 12}}));
}

}  // namespace

}  // namespace vatlist
