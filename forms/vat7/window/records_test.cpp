// What the shell does for every record of the family from the record's own data: the activity
// boxes of section F are their digits of item 141 both ways, and the recent-objects text names the
// record's kind, version and period.
#include <string>
#include <utility>
#include <vector>

#include "forms/vat7/window/form_test.h"
#include "host/rt/text.h"

namespace {

using namespace vat7;
using host::ui::Window;

// A record with a period its form computes and saves, and the day the test runs on.
struct RekordOkna {
    const FormVersion* v;
    Short rok, okres;
    Long dzis;
    bool piecCyfr = false;  // item 141 of five digits, boxes on 2-5 (G10), not six
};
const RekordOkna RekordyOkna[] = {
    {&v20, 2021, 3, host::dayNumber(2021, 4, 12)},
    {&v19, 2019, 5, host::dayNumber(2019, 6, 12)},
    {&vat7k::v14, 2021, 1, host::dayNumber(2021, 4, 12)},
    {&kVat7D_8, 2016, 3, host::dayNumber(2016, 10, 12)},
    // Generation G12: the same four digits (2 art. 120, 3 art. 122, 4 art. 136, 6 art. 119), which
    // the XML writer of VAT-7 (12) reads.
    {&vat7::v12, 2012, 12, host::dayNumber(2013, 1, 12)},
    {&vat7k::v6, 2012, 4, host::dayNumber(2013, 1, 12)},
    // Generation G11: the same four and a fifth box (5 art. 136; SectionFHasFiveBoxesOfSixDigits).
    {&vat7::v11, 2010, 11, host::dayNumber(2010, 12, 12)},
    {&vat7k::v5, 2010, 4, host::dayNumber(2011, 1, 12)},
    {&kVat7D_2, 2010, 4, host::dayNumber(2011, 1, 12)},
    // Generation G10: five digits, the boxes "63."-"66." on digits 2-5, digit 1 without a box.
    {&vat7::v10, 2009, 11, host::dayNumber(2009, 12, 12), true},
    {&vat7k::v3, 2009, 3, host::dayNumber(2009, 10, 12), true},
    {&kVat7D_1, 2009, 2, host::dayNumber(2009, 7, 12), true},
    // Generation G9: the same five digits, the boxes "60."-"63.".
    {&vat7::v9, 2008, 11, host::dayNumber(2008, 12, 12), true},
};
// The section F boxes the test ticks, each with its digit of item 141.
std::vector<std::pair<const char*, std::size_t>> polaSekcjiF(const RekordOkna& r) {
    if (r.piecCyfr) return {{"?f562", 2}, {"?f563", 3}, {"?f564", 4}, {"?f565", 5}};
    return {{"?f567", 6}, {"?f562", 2}, {"?f563", 3}, {"?f564", 4}};
}

class RekordyRodziny : public test::FormTest {
protected:
    // A declaration of the record's period computed and saved headless by the engine; its id.
    Long zapisana(const RekordOkna& r) {
        host::setToday(r.dzis);
        wersja = r.v;
        rok = r.rok;
        miesiac = r.okres;
        f = std::make_unique<FormData>(*r.v, rok, miesiac);
        nowa();
        f->PrzygotujNowa = true;
        EXPECT_EQ(f->PrzygotujNowaDeklaracje(), Step::GoOn);
        EXPECT_EQ(f->ObliczFormularz(), Step::GoOn);
        return zapisz();
    }
    // The stored declaration opened in its record's window with the request; the script's steps played.
    void otworz(const RekordOkna& r, Long id, Long zadanie, const std::function<void(host::test::UiScript&)>& kroki) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = r.v->id.gidTyp;
        p.GIDNumer = id;
        ASSERT_EQ(host::db::GET<PodNag>(), 0);
        rok = p.Rok;
        miesiac = p.Miesiac;
        host::GLOBALREQUEST() = zadanie;
        const std::string procedura(r.v->id.procedureName);
        host::test::UiScript s;
        s.in(procedura);
        kroki(s);
        EXPECT_EQ(host::bind<Short(Short&, Short&)>(procedura)(rok, miesiac), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
    static void flagi(Long id, const std::string& cyfry) {
        host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDLp = 141 AND POE_GIDNumer = ?",
                             {cyfry, std::int64_t{id}});
    }
};

// Each box ticked and saved stores its digit (the digits without a box, 1 and on six digits 5, stay
// as loaded), and the declaration reopened shows that box ticked and the others not.
TEST_F(RekordyRodziny, ActivityBoxesAreTheirDigitsOfItem141) {
    for (const auto& r : RekordyOkna) {
        const Long id = zapisana(r);
        const auto Pola = polaSekcjiF(r);
        const std::string zapisane = r.piecCyfr ? "10000" : "100010";
        for (auto [pole, cyfra] : Pola) {
            SCOPED_TRACE(std::string(r.v->id.exportName) + " " + pole);
            flagi(id, zapisane);
            otworz(r, id, host::request::Change, [&](host::test::UiScript& s) {
                s.check([&](Window& w) {
                    for (auto [inne, c] : Pola) EXPECT_EQ(host::valueInt(w.value(inne)), 0) << inne;
                });
                s.press("?Tab2").press(pole).press("?Cli_Zapisz");
            });
            std::string oczekiwane = zapisane;
            oczekiwane[cyfra - 1] = '1';
            EXPECT_EQ(elementy(id)[141].first, oczekiwane);
            otworz(r, id, host::request::View, [&](host::test::UiScript& s) {
                s.check([&](Window& w) {
                    for (auto [inne, c] : Pola) EXPECT_EQ(host::valueInt(w.value(inne)), c == cyfra ? 1 : 0) << inne;
                });
            });
        }
    }
}

// A new declaration with two boxes ticked stores both digits at its first save.
TEST_F(RekordyRodziny, ANewDeclarationStoresItsTickedBoxes) {
    host::db::CLEAR<PodNag>();
    rok = 2021;
    miesiac = 3;
    host::GLOBALREQUEST() = host::request::Insert;
    Long id = 0;
    host::test::UiScript s;
    s.in("VAT_7_20").press("?Tab2").press("?f567").press("?f563").check([&](Window&) {
        id = host::db::buf<PodNag>().GIDNumer;
    }).press("?Cli_Zapisz");
    EXPECT_EQ(uruchom(), 0);
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_GT(id, 0);
    EXPECT_EQ(elementy(id)[141].first, "001001");
}

// A tick is a change of the declaration: leaving asks whether to save it; ticked and unticked
// again it is none.
TEST_F(RekordyRodziny, ATickedActivityBoxIsAChangeOfTheForm) {
    for (const auto& r : RekordyOkna) {
        SCOPED_TRACE(std::string(r.v->id.exportName));
        const Long id = zapisana(r);
        for (int klikniecia : {1, 2}) {
            host::svc::clearShownMessages();
            host::svc::pushAnswer(host::ButtonNo, 1213);
            otworz(r, id, host::request::Change, [&](host::test::UiScript& s) {
                s.press("?Tab2");
                for (int i = 0; i < klikniecia; ++i) s.press("?f563");
                s.close();
            });
            EXPECT_EQ(pokazano(1213), klikniecia == 1) << klikniecia;
            host::svc::scriptedAnswers().clear();
            EXPECT_EQ(elementy(id)[141].first, r.piecCyfr ? "00000" : "000000");
        }
    }
}

// PON_TStamp, the time the declaration lists show, as each record stamps it: VAT-7 (9) at every
// save, VAT-7 (20), VAT-7K (3) and VAT-7D (8) and (2) at every computation (their save only while
// the header has none), the others only while the header has none; a computation stamps its own
// PON_DataObliczenia in every record.
TEST_F(RekordyRodziny, TheHeaderStampOfASaveAndOfAComputation) {
    const struct {
        const FormVersion* v;
        bool zapis, obliczenie;
    } Przypadki[] = {{&vat7::v9, true, false},  {&vat7k::v3, false, true},  {&vat7::v10, false, false},
                     {&v20, false, true},       {&kVat7D_8, false, true}, {&kVat7D_2, false, true},
                     {&kVat7D_1, false, false}};
    for (const auto& c : Przypadki) {
        const RekordOkna* r = nullptr;
        for (const auto& k : RekordyOkna)
            if (k.v == c.v) r = &k;
        ASSERT_TRUE(r);
        const Long id = zapisana(*r);
        const std::string gdzie = " WHERE PON_GIDNumer = " + std::to_string(id), wiersz = " FROM HYK.PodNag" + gdzie;
        for (bool licz : {false, true}) {
            SCOPED_TRACE(std::string(c.v->id.exportName) + (licz ? " computed and saved" : " saved"));
            host::db::execRaw("UPDATE HYK.PodNag SET PON_TStamp = 1000, PON_DataObliczenia = 0" + gdzie);
            otworz(*r, id, host::request::Change, [&](host::test::UiScript& s) {
                if (licz) s.press("?PrzeliczButton");
                s.press("?Tab2").press("?f563").press("?Cli_Zapisz");  // a change, so that the save writes
            });
            EXPECT_EQ(ile("SELECT PON_TStamp" + wiersz) != 1000, c.zapis || (licz && c.obliczenie));
            EXPECT_EQ(ile("SELECT PON_DataObliczenia" + wiersz) != 0, licz);
        }
    }
}

// A person's company card whose name has no separator of the record's split (a blank or a
// comma): a new declaration typed in the window leaves the surname (157) empty and takes the whole
// name as the first name (158), and stores them so; a name with the separator is split at it.
TEST_F(RekordyRodziny, APersonsNameWithoutItsSeparatorIsTheFirstName) {
    const struct {
        const FormVersion* v;
        const char *nazwa, *nazwisko, *imie;
    } Przypadki[] = {{&vat7::v9, "Kowalski", "", "Kowalski"},      {&vat7k::v3, "Kowalski", "", "Kowalski"},
                     {&vat7::v9, "Kowalski Jan", "Kowalski", "Jan"}, {&v20, "Kowalski Jan", "", "Kowalski Jan"},
                     {&v20, "Kowalski, Jan", "Kowalski", "Jan"}};
    for (const auto& c : Przypadki) {
        SCOPED_TRACE(std::string(c.v->id.exportName) + " " + c.nazwa);
        const RekordOkna* r = nullptr;
        for (const auto& k : RekordyOkna)
            if (k.v == c.v) r = &k;
        ASSERT_TRUE(r);
        host::setToday(r->dzis);
        host::db::execParams("UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = ?, FRM_DataUrodzenia = ?",
                             {std::string(c.nazwa), std::int64_t{host::dayNumber(1970, 3, 5)}});
        host::db::CLEAR<PodNag>();
        rok = r->rok;
        miesiac = r->okres;
        host::GLOBALREQUEST() = host::request::Insert;
        Long id = 0;
        host::test::UiScript s;
        s.in(std::string(c.v->id.procedureName)).check([&](Window& w) {
            EXPECT_EQ(host::CLIP(w.text("?VAT7:Tekst_157")), c.nazwisko);
            EXPECT_EQ(host::CLIP(w.text("?VAT7:Tekst_158")), c.imie);
            id = host::db::buf<PodNag>().GIDNumer;
        }).press("?Cli_Zapisz");
        EXPECT_EQ(uruchom(*c.v), 0);
        EXPECT_EQ(s.pending(), 0u);
        ASSERT_GT(id, 0);
        auto e = elementy(id);
        EXPECT_EQ(std::make_pair(e[157].first, e[158].first), std::make_pair(std::string(c.nazwisko), std::string(c.imie)));
    }
}

// The record opened from the list announces itself under its kind, its shown version and its
// period: the month in two digits, the quarter as a Roman numeral.
TEST_F(RekordyRodziny, RecentObjectsTextNamesTheRecordAndItsPeriod) {
    const char* const Nazwy[] = {"VAT-7 (20) 03/2021", "VAT-7 (19) 05/2019", "VAT-7K (14) I/2021", "VAT-7D (8) III/2016",
                                 "VAT-7 (12) 12/2012", "VAT-7K (6) IV/2012", "VAT-7 (11) 11/2010", "VAT-7K (5) IV/2010",
                                 "VAT-7D (2) IV/2010",  "VAT-7 (10) 11/2009", "VAT-7K (3) III/2009", "VAT-7D (1) II/2009",
                                 "VAT-7 (9) 11/2008"};
    for (std::size_t i = 0; i < std::size(RekordyOkna); ++i) {
        const auto& r = RekordyOkna[i];
        const Long id = zapisana(r);
        host::clearRecentObjects();
        otworz(r, id, host::request::View, [](host::test::UiScript&) {});
        host::waitForStartedThreads();
        const auto lista = host::OSTATNIEOBIEKTY(host::Grupa_konfiguracji().OperatorNumer);
        ASSERT_EQ(lista.size(), 1u) << r.v->id.exportName;
        EXPECT_EQ(lista[0], std::to_string(r.v->id.gidTyp) + ":" + std::to_string(id) + ":0:" + Nazwy[i] + ":R_Deklaracje.ico");
    }
    // Any quarter outside 1 to 3 is the fourth.
    PodNag p;
    p.GIDTyp = 7696;
    p.GIDNumer = 877;
    p.Rok = 2020;
    const std::pair<Short, const char*> Kwartaly[] = {{1, "I"}, {2, "II"}, {3, "III"}, {4, "IV"}, {0, "IV"}, {5, "IV"}};
    for (auto [kwartal, rzymski] : Kwartaly) {
        p.Miesiac = kwartal;
        EXPECT_EQ(tekstIstotnegoObiektu(vat7k::v14, p), std::string("7696:877:0:VAT-7K (14) ") + rzymski + "/2020:R_Deklaracje.ico");
    }
    // Version 10 of the quarterly form names itself by its stored version.
    const vat7::FormVersion* k10 = vat7::findVersion(7696, 10);
    ASSERT_TRUE(k10);
    p.Rok = 2016;
    p.Miesiac = 2;
    EXPECT_EQ(tekstIstotnegoObiektu(*k10, p), "7696:877:0:VAT-7K (10) II/2016:R_Deklaracje.ico");
}

}  // namespace
