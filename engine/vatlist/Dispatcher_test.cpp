#include "engine/vatlist/Dispatcher.h"
#include "host/rt/form_versions.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/transaction.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/diagnostics.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

namespace vatlist {

namespace {

using host::db::buf;
using Rodzaj = vatlist::WyborFormularza::Rodzaj;

// One call of a form procedure, as the form saw it.
struct Wywolanie {
    std::string procedura;
    Short rok = -1, okres = -1;  // period forms
    Short typPodatku = -1;       // tax-kind forms
    Long zadanie = 0;            // the global request at the call
    bool operator==(const Wywolanie&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Wywolanie& w) {
    return os << w.procedura << "(rok " << w.rok << ", okres " << w.okres << ", typ " << w.typPodatku << ", zadanie "
              << w.zadanie << ")";
}

// Stands in for every form of the dispatch table and records the calls. `wynik` answers each call
// (by procedure and 0-based call number); 0 by default.
class Formularze {
public:
    using Wynik = std::function<Short(const std::string&, int)>;
    explicit Formularze(Wynik wynik = {}) : wynik_(std::move(wynik)) {
        std::set<std::string> nazwy;
        for (auto& f : vatlist::TabelaFormularzy()) {
            if (!f.procedura || !nazwy.insert(f.procedura).second) continue;
            std::string n = f.procedura;
            switch (f.argumenty) {
                case Argumenty::Okres:
                    zastepstwa_.push_back(std::make_shared<host::ExportOverride<vatlist::FormularzOkresowy>>(
                        n, [this, n](Short& rok, Short& okres) { return zapisz({n, rok, okres, -1, 0}); }));
                    break;
                case Argumenty::TypPodatku:
                    zastepstwa_.push_back(std::make_shared<host::ExportOverride<vatlist::FormularzTypuPodatku>>(
                        n, [this, n](Short typ) { return zapisz({n, -1, -1, typ, 0}); }));
                    break;
                case Argumenty::Brak:
                    zastepstwa_.push_back(std::make_shared<host::ExportOverride<vatlist::FormularzBezArgumentow>>(
                        n, [this, n]() { return zapisz({n, -1, -1, -1, 0}); }));
                    break;
            }
        }
    }
    std::vector<Wywolanie> wywolania;

private:
    Short zapisz(Wywolanie w) {
        w.zadanie = host::GLOBALREQUEST();
        int numer = int(wywolania.size());
        wywolania.push_back(w);
        return wynik_ ? wynik_(w.procedura, numer) : 0;
    }
    Wynik wynik_;
    std::vector<std::shared_ptr<void>> zastepstwa_;
};

std::vector<host::svc::ShownMessage> komunikaty(Long numer) {
    std::vector<host::svc::ShownMessage> r;
    for (auto& m : host::svc::shownMessages())
        if (m.number == numer) r.push_back(m);
    return r;
}

class DispatcherTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::setToday(host::dayNumber(2021, 1, 15));
        host::Grupa_konfiguracji().VAT27Grupowana = 0;
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
    }
    void TearDown() override {
        host::clearToday();
        host::Grupa_konfiguracji().VAT27Grupowana = 0;
        SeededDbTest::TearDown();
    }

    // Puts an existing declaration into the buffer (not stored).
    static void deklaracja(Short gidTyp, Short wersja, Short rok = 2020, Short miesiac = 7, Short typPodatku = 11) {
        host::db::CLEAR<PodNag>();
        auto& p = buf<PodNag>();
        p.GIDTyp = gidTyp;
        p.GIDFirma = 1;
        p.GIDNumer = 500;
        p.Wersja = wersja;
        p.Rok = rok;
        p.Miesiac = miesiac;
        p.TypPodatku = typPodatku;
    }
    static void nowa(Short gidTyp, Short wersja, Short typPodatku = 0) {
        host::db::CLEAR<PodNag>();
        buf<PodNag>().GIDTyp = gidTyp;
        NowaDeklaracjaWersja() = wersja;
        NowaDeklaracjaTypPodatku() = typPodatku;
        host::GLOBALREQUEST() = host::request::Insert;
    }
};

// ---- the table as data --------------------------------------------------------------------------

// The dispatch table as the dispatcher is meant to open forms, written out row by row: type code,
// versions, the form procedure of each version, its arguments and whether the older list has it.
// Every version of every row opens that form in the newer list, and in the older one where the
// row says so (elsewhere 8089).
TEST(DispatchTable, EveryVersionOpensTheFormTheDispatchTableNames) {
    using A = Argumenty;
    struct Wiersz {
        std::vector<Short> gidTypy;
        Short od, doW;
        std::function<std::string(Short)> procedura;
        A argumenty;
        bool starsza;
    };
    auto stala = [](const char* n) { return [n](Short) { return std::string(n); }; };
    auto numer = [](const char* p, int przesuniecie) {
        return [p, przesuniecie](Short v) { return p + std::to_string(v + przesuniecie); };
    };
    const Wiersz tabela[] = {
        {{2768}, 4, 4, stala("VAT_7_4"), A::Okres, true},
        {{2768}, 6, 6, stala("VAT_7_6"), A::Okres, true},
        {{2768}, 7, 7, stala("VAT_7_6A"), A::Okres, true},
        {{2768}, 8, 8, stala("VAT_7_7"), A::Okres, true},
        {{2768}, 9, 9, stala("VAT_7_8"), A::Okres, true},
        {{2768}, 10, 10, stala("VAT_7_9"), A::Okres, true},
        {{2768}, 11, 18, numer("VAT_7_", -1), A::Okres, true},
        {{2768}, 19, 19, stala("VAT_7_18"), A::Okres, false},
        {{2768}, 20, 20, stala("VAT_7_19"), A::Okres, false},
        {{2768}, 21, 21, stala("VAT_7_20"), A::Okres, false},
        {{7686}, 1, 1, stala("VAT_UE"), A::Brak, true},
        {{7686}, 2, 2, stala("VAT_UE_2"), A::TypPodatku, true},
        {{7686}, 3, 4, stala("VAT_UE_3"), A::TypPodatku, true},
        {{7686}, 5, 5, stala("VAT_UE_3B"), A::TypPodatku, true},
        {{7686}, 6, 6, stala("VAT_UE_4"), A::TypPodatku, true},
        {{7686}, 7, 7, stala("VAT_UE_5"), A::TypPodatku, false},
        {{7687, 7688}, 0, 30, stala("VAT_UE"), A::Brak, true},
        {{7689}, 1, 1, stala("VAT_UEK"), A::Brak, true},
        {{7689}, 2, 2, stala("VAT_UEK_2"), A::TypPodatku, true},
        {{7689}, 3, 4, stala("VAT_UEK_3"), A::TypPodatku, true},
        {{7689}, 5, 5, stala("VAT_UEK_3B"), A::TypPodatku, true},
        {{7689}, 6, 6, stala("VAT_UEK_4"), A::TypPodatku, true},
        {{7689}, 7, 7, stala("VAT_UEK_5"), A::TypPodatku, false},
        {{7696}, 4, 4, stala("VAT_7K_3"), A::Okres, true},
        {{7696}, 5, 11, numer("VAT_7K_", 0), A::Okres, true},
        {{7696}, 12, 14, numer("VAT_7K_", 0), A::Okres, false},
        {{7712}, 1, 1, stala("VAT_7D"), A::Okres, true},
        {{7712}, 2, 8, numer("VAT_7D_", 0), A::Okres, true},
        {{7697}, 1, 1, stala("VAT_27_1"), A::TypPodatku, true},
        {{7697}, 2, 2, stala("VAT_27_1GRP"), A::TypPodatku, true},
        {{7697}, 3, 3, stala("VAT_27_2"), A::TypPodatku, true},
        {{7697}, 4, 4, stala("VAT_27_2GRP"), A::TypPodatku, true},
        {{7698}, 1, 1, stala("VAT_27K_1"), A::TypPodatku, true},
    };
    for (const auto& r : tabela)
        for (Short typ : r.gidTypy)
            for (Short v = r.od; v <= r.doW; ++v)
                for (Lista lista : {Lista::Nowsza, Lista::Starsza}) {
                    const bool starsza = lista == Lista::Starsza;
                    SCOPED_TRACE(std::to_string(typ) + " v" + std::to_string(v) + (starsza ? " older" : " newer"));
                    auto w = vatlist::WybierzFormularz(typ, v, lista, true);
                    if (starsza && !r.starsza) {
                        EXPECT_EQ(w.rodzaj, Rodzaj::NieobslugiwanaWersja);
                        continue;
                    }
                    ASSERT_EQ(w.rodzaj, Rodzaj::Formularz);
                    EXPECT_EQ(std::string(w.wiersz->procedura), r.procedura(v));
                    EXPECT_EQ(w.wiersz->argumenty, r.argumenty);
                }
    // The types that open nothing, whatever the version, in either list.
    for (Short typ : {7692, 7693, 7714, 0})
        for (Short v : {0, 1, 21})
            for (Lista lista : {Lista::Nowsza, Lista::Starsza})
                EXPECT_EQ(vatlist::WybierzFormularz(typ, v, lista, true).rodzaj, Rodzaj::Nic) << typ << " v" << v;
}

// Every form the table names is registered by the forms library with the signature the dispatcher
// calls it with, so no row of either list ends in "not available" (8090) in the program as built;
// and every VAT-7 family version of the form-version directory names a registered form too.
TEST(DispatchTable, EveryFormOfTheTableIsRegisteredWithItsSignature) {
    for (const auto& f : vatlist::TabelaFormularzy()) {
        if (!f.procedura) continue;
        SCOPED_TRACE(std::string(f.procedura) + " (" + std::to_string(f.gidTyp) + ")");
        switch (f.argumenty) {
        case Argumenty::Okres: EXPECT_TRUE(host::exportHas<FormularzOkresowy>(f.procedura)); break;
        case Argumenty::TypPodatku: EXPECT_TRUE(host::exportHas<FormularzTypuPodatku>(f.procedura)); break;
        case Argumenty::Brak: EXPECT_TRUE(host::exportHas<FormularzBezArgumentow>(f.procedura)); break;
        }
        EXPECT_EQ(host::exportLibrary(f.procedura), "HYK_DEKLA");
    }
    for (const auto& e : host::formVersions()) {
        if (!vatlist::DeklaracjaOkresowa(e.gidTyp)) continue;
        SCOPED_TRACE(e.procedura + " (" + std::to_string(e.gidTyp) + " v" + std::to_string(e.wersja) + ")");
        EXPECT_TRUE(host::exportHas<FormularzOkresowy>(e.procedura));
    }
}

TEST(DispatchTable, PinnedRowsOfBothColumns) {
    struct Przypadek {
        Short gidTyp, wersja;
        Lista lista;
        bool grupowana;
        Rodzaj rodzaj;
        const char* procedura;
    };
    const Przypadek przypadki[] = {
        {2768, 21, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_7_20"},
        {2768, 7, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_7_6A"},
        {2768, 12, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_7_11"},
        {2768, 18, Lista::Starsza, false, Rodzaj::Formularz, "VAT_7_17"},
        {2768, 19, Lista::Starsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {2768, 21, Lista::Starsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {2768, 5, Lista::Nowsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {2768, 3, Lista::Nowsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {7696, 4, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_7K_3"},
        {7696, 3, Lista::Nowsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {7696, 1, Lista::Nowsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {7696, 12, Lista::Starsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {7712, 1, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_7D"},
        {7712, 9, Lista::Nowsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {7686, 2, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_UE_2"},
        {7686, 3, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_UE_3"},
        {7686, 4, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_UE_3"},
        {7686, 5, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_UE_3B"},
        {7686, 7, Lista::Starsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {7686, 8, Lista::Nowsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {7688, 99, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_UE"},
        {7687, 0, Lista::Starsza, false, Rodzaj::Formularz, "VAT_UE"},
        {7689, 2, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_UEK_2"},
        {7689, 4, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_UEK_3"},
        {7689, 7, Lista::Starsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {7697, 2, Lista::Nowsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {7697, 2, Lista::Nowsza, true, Rodzaj::Formularz, "VAT_27_1GRP"},
        {7697, 2, Lista::Starsza, true, Rodzaj::Formularz, "VAT_27_1GRP"},
        {7697, 4, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_27_2GRP"},
        {7698, 1, Lista::Nowsza, false, Rodzaj::Formularz, "VAT_27K_1"},
        {7698, 2, Lista::Nowsza, false, Rodzaj::NieobslugiwanaWersja, nullptr},
        {7692, 1, Lista::Nowsza, false, Rodzaj::Nic, nullptr},
        {7693, 40, Lista::Starsza, false, Rodzaj::Nic, nullptr},
        {7714, 1, Lista::Nowsza, false, Rodzaj::Nic, nullptr},
        {0, 21, Lista::Nowsza, false, Rodzaj::Nic, nullptr},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.gidTyp) + " v" + std::to_string(p.wersja));
        auto w = vatlist::WybierzFormularz(p.gidTyp, p.wersja, p.lista, p.grupowana);
        EXPECT_EQ(w.rodzaj, p.rodzaj);
        if (p.procedura) {
            ASSERT_NE(w.wiersz, nullptr);
            EXPECT_STREQ(w.wiersz->procedura, p.procedura);
        }
    }
}

TEST(DispatchTable, DeclarationNamesOfMessage8089) {
    EXPECT_EQ(vatlist::NazwaDeklaracji(2768), "VAT-7");
    EXPECT_EQ(vatlist::NazwaDeklaracji(7696), "VAT-7K");
    EXPECT_EQ(vatlist::NazwaDeklaracji(7712), "VAT-7D");
    EXPECT_EQ(vatlist::NazwaDeklaracji(7686), "VAT-UE");
    EXPECT_EQ(vatlist::NazwaDeklaracji(7689), "VAT-UEK");
    EXPECT_EQ(vatlist::NazwaDeklaracji(7697), "VAT-27");
    EXPECT_EQ(vatlist::NazwaDeklaracji(7698), "VAT-27K");
    EXPECT_EQ(vatlist::NazwaDeklaracji(7714), "");
}

TEST(DispatchTable, PeriodProposals) {
    struct Przypadek {
        int r, m, d;
        Short rok, miesiac, kwartal;
    };
    const Przypadek przypadki[] = {
        {2021, 1, 15, 2020, 12, 4}, {2021, 4, 10, 2021, 3, 1}, {2021, 5, 31, 2021, 4, 2},
        {2021, 6, 1, 2021, 5, 2},   {2021, 7, 1, 2021, 6, 2},  {2021, 12, 31, 2021, 11, 4},
        {2021, 3, 1, 2021, 2, 1},   {2020, 3, 1, 2020, 2, 1},
    };
    for (auto& p : przypadki) {
        auto o = vatlist::ProponowanyOkres(host::dayNumber(p.r, p.m, p.d));
        EXPECT_EQ(o.rok, p.rok) << p.r << "-" << p.m << "-" << p.d;
        EXPECT_EQ(o.miesiac, p.miesiac) << p.r << "-" << p.m << "-" << p.d;
        EXPECT_EQ(o.kwartal, p.kwartal) << p.r << "-" << p.m << "-" << p.d;
    }
}

// ---- opening ----------------------------------------------------------------------------------------

// Every row of the newer column, with the form answering 0 and then answering a version: the form
// is called once with the declaration's values; a period form's answer reopens the same period in
// change mode after message 8325, other forms' answers are not used.
TEST_F(DispatcherTest, EveryRowOpensItsFormWithBothResults) {
    host::Grupa_konfiguracji().VAT27Grupowana = 1;
    for (auto& f : vatlist::TabelaFormularzy()) {
        if (!f.nowsza || !f.procedura) continue;
        const Short wersja = f.wersjaOd < 0 ? 3 : f.wersjaOd;
        const bool kwartalna = vatlist::DeklaracjaKwartalna(f.gidTyp);
        const Short miesiac = kwartalna ? 3 : 7;
        for (Short pierwszyWynik : {Short(0), Short(8)}) {
            SCOPED_TRACE(std::string(f.procedura) + " v" + std::to_string(wersja) + " result " +
                         std::to_string(pierwszyWynik));
            host::svc::clearShownMessages();
            deklaracja(f.gidTyp, wersja, 2020, miesiac, 17);
            host::GLOBALREQUEST() = host::request::Change;
            host::GLOBALRESPONSE() = 0;
            Formularze formularze([&](const std::string&, int n) { return n == 0 ? pierwszyWynik : Short(0); });
            VAT_7();

            ASSERT_FALSE(formularze.wywolania.empty());
            Wywolanie oczekiwane{f.procedura, -1, -1, -1, host::request::Change};
            if (f.argumenty == Argumenty::Okres) {
                oczekiwane.rok = 2020;
                oczekiwane.okres = miesiac;
            } else if (f.argumenty == Argumenty::TypPodatku) {
                oczekiwane.typPodatku = 17;
            }
            EXPECT_EQ(formularze.wywolania[0], oczekiwane);
            EXPECT_EQ(host::GLOBALRESPONSE(), f.odpowiedzZakonczona ? 1 : 2);
            if (pierwszyWynik == 0 || f.argumenty != Argumenty::Okres) {
                EXPECT_EQ(formularze.wywolania.size(), 1u);
                EXPECT_TRUE(host::svc::shownMessages().empty());
                continue;
            }
            // Version 8 of each period family: VAT_7_7, VAT_7K_8, VAT_7D_8.
            auto cel = vatlist::WybierzFormularz(f.gidTyp, 8, Lista::Nowsza, true);
            ASSERT_EQ(formularze.wywolania.size(), 2u);
            oczekiwane.procedura = cel.wiersz->procedura;
            EXPECT_EQ(formularze.wywolania[1], oczekiwane);
            auto m = komunikaty(8325);
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0].texts[0], kwartalna ? "0" : "7");
            EXPECT_EQ(host::svc::shownMessages().size(), 1u);
        }
    }
}

TEST_F(DispatcherTest, UnsupportedVersionsShow8089AndOpenNothing) {
    struct Przypadek {
        Short gidTyp, wersja;
        const char* nazwa;
    };
    const Przypadek przypadki[] = {{2768, 5, "VAT-7"}, {7696, 3, "VAT-7K"}, {7686, 8, "VAT-UE"}, {7697, 2, "VAT-27"}};
    Formularze formularze;
    for (auto& p : przypadki) {
        host::svc::clearShownMessages();
        deklaracja(p.gidTyp, p.wersja);
        host::GLOBALREQUEST() = host::request::Change;
        VAT_7();
        auto m = komunikaty(8089);
        ASSERT_EQ(m.size(), 1u) << p.nazwa;
        EXPECT_EQ(m[0].texts[0], p.nazwa);
        EXPECT_EQ(m[0].texts[1], std::to_string(p.wersja));
        EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    }
    EXPECT_TRUE(formularze.wywolania.empty());
}

TEST_F(DispatcherTest, GroupedVat27FollowsTheCompanySetting) {
    Formularze formularze;
    deklaracja(7697, 2, 2020, 7, 24);
    host::GLOBALREQUEST() = host::request::Change;
    host::Grupa_konfiguracji().VAT27Grupowana = 1;
    EXPECT_EQ(CZYVAT27GRUPOWANA(), 1);
    VAT_7();
    ASSERT_EQ(formularze.wywolania.size(), 1u);
    EXPECT_EQ(formularze.wywolania[0].procedura, "VAT_27_1GRP");
    EXPECT_EQ(formularze.wywolania[0].typPodatku, 24);
    EXPECT_TRUE(host::svc::shownMessages().empty());
}

// The types the table lists without a form open nothing without a word; a type it does not list
// (an attachment, a payroll or user-defined declaration) opens nothing and says so.
TEST_F(DispatcherTest, TypesWithoutFormOpenNothing) {
    Formularze formularze;
    for (Short t : {Short(7692), Short(7693), Short(1234)}) {
        host::svc::clearShownMessages();
        deklaracja(t, 1);
        host::GLOBALREQUEST() = host::request::Change;
        VAT_7();
        EXPECT_EQ(host::GLOBALRESPONSE(), 2) << t;
        const bool nieznany = t == 1234;
        ASSERT_EQ(host::svc::shownMessages().size(), nieznany ? 1u : 0u) << t;
        if (nieznany) {
            EXPECT_EQ(host::svc::shownMessages().front().number, 2861) << t;
        }
    }
    EXPECT_TRUE(formularze.wywolania.empty());
}

// A declaration that another window opens opens nothing here either, but the user is told which
// window opens it.
TEST_F(DispatcherTest, DeclarationsOfOtherWindowsOpenNothingAndNameTheirWindow) {
    Formularze formularze;
    const std::pair<Short, const char*> przypadki[] = {
        {7714, "VATZD_2"}, {2769, "ORD-ZU"}, {2770, "VAT-ZZ"}, {6272, "DEKLEDYCJA"}, {6402, "DEKLEDYCJA"}, {7691, "PONEDYCJA"}};
    for (const auto& [t, okno] : przypadki) {
        SCOPED_TRACE(t);
        host::svc::clearShownMessages();
        deklaracja(t, 1);
        host::GLOBALREQUEST() = host::request::Change;
        VAT_7();
        EXPECT_EQ(host::GLOBALRESPONSE(), 2);
        ASSERT_EQ(host::svc::shownMessages().size(), 1u);
        EXPECT_NE(host::svc::shownMessages()[0].text.find(okno), std::string::npos) << host::svc::shownMessages()[0].text;
    }
    EXPECT_TRUE(formularze.wywolania.empty());
}

TEST_F(DispatcherTest, NewDeclarationsGetTheProposedPeriod) {
    Formularze formularze;
    nowa(2768, 21);
    VAT_7();
    nowa(7696, 14);
    VAT_7();
    host::setToday(host::dayNumber(2021, 4, 10));
    nowa(7696, 14);
    VAT_7();
    nowa(7712, 8);
    VAT_7();
    nowa(7686, 7, 17);
    VAT_7();
    const std::vector<Wywolanie> oczekiwane{
        {"VAT_7_20", 2020, 12, -1, 1}, {"VAT_7K_14", 2020, 4, -1, 1}, {"VAT_7K_14", 2021, 1, -1, 1},
        // The VAT-7D proposes the last quarter it is filed for.
        {"VAT_7D_8", 2016, 4, -1, 1},  {"VAT_UE_5", -1, -1, 17, 1},
    };
    EXPECT_EQ(formularze.wywolania, oczekiwane);
}

TEST_F(DispatcherTest, ReopenLoopFollowsTheFormsAnswers) {
    // VAT_7_4 asks for version 8 (VAT_7_7), which gives up with 25: message 8325 with the month and
    // the reopen in change mode, then 8325 again and 8089 for 25, which has no form; the response is
    // completed after VAT_7_4.
    Formularze formularze([](const std::string& p, int) -> Short { return p == "VAT_7_4" ? 8 : 25; });
    deklaracja(2768, 4, 2020, 7);
    host::GLOBALREQUEST() = host::request::Change;
    VAT_7();
    const std::vector<Wywolanie> oczekiwane{{"VAT_7_4", 2020, 7, -1, 2}, {"VAT_7_7", 2020, 7, -1, 2}};
    EXPECT_EQ(formularze.wywolania, oczekiwane);
    const auto& m = host::svc::shownMessages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].number, 8325);
    EXPECT_EQ(m[0].texts[0], "7");
    EXPECT_EQ(m[1].number, 8325);
    EXPECT_EQ(m[2].number, 8089);
    EXPECT_EQ(m[2].texts[0], "VAT-7");
    EXPECT_EQ(m[2].texts[1], "25");
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
}

TEST_F(DispatcherTest, ReopenOfANewQuarterlyDeclarationKeepsItsPeriodAndNamesItsMonth) {
    Formularze formularze([](const std::string&, int n) -> Short { return n == 0 ? 13 : 0; });
    nowa(7696, 14);
    VAT_7();
    const std::vector<Wywolanie> oczekiwane{{"VAT_7K_14", 2020, 4, -1, 1}, {"VAT_7K_13", 2020, 4, -1, 2}};
    EXPECT_EQ(formularze.wywolania, oczekiwane);
    auto m = komunikaty(8325);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texts[0], "12");
}

TEST_F(DispatcherTest, ReopenLoopStopsAfterTenReopenings) {
    Formularze formularze([](const std::string&, int) -> Short { return 21; });
    deklaracja(2768, 21);
    host::GLOBALREQUEST() = host::request::Change;
    VAT_7();
    EXPECT_EQ(formularze.wywolania.size(), size_t(1 + vatlist::MaksymalnieOtwarc));
    EXPECT_EQ(komunikaty(8325).size(), size_t(vatlist::MaksymalnieOtwarc));
    auto m = komunikaty(8089);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texts[0], "VAT-7");
    EXPECT_EQ(m[0].texts[1], "21");
    EXPECT_EQ(host::svc::shownMessages().back().number, 8089);
}

TEST_F(DispatcherTest, AFormNotBuiltYetIsReportedAndCancelled) {
    // VAT-UEK (1): a row of the dispatcher's table whose form the binary is made not to hold (every
    // form of the table is built, so the test hides one).
    host::ExportHidden ukryta("VAT_UEK");
    ASSERT_FALSE(host::exportExists("VAT_UEK"));
    const std::string opis = "formularz deklaracji VAT-UEK, wersja 1";
    deklaracja(7689, 1);
    host::GLOBALREQUEST() = host::request::Change;
    VAT_7();
    auto m = komunikaty(vatlist::KomunikatBrakProcedury);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texts[0], opis);
    EXPECT_EQ(m[0].texts[1], "VAT_UEK");
    EXPECT_EQ(m[0].text, "Funkcja niedostępna: " + opis + " (brak procedury VAT_UEK).");
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    // (A form registered with another signature takes the same way: the dispatcher asks for the
    // name with its signature. The override mechanism refuses a second signature for a name the
    // binary registers, so that case is not staged here.)
}

TEST_F(DispatcherTest, RegistryRecordPointsAtTheDeclarationToOpen) {
    Formularze formularze;
    deklaracja(7696, 14, 2020, 2);
    buf<PodNag>().GIDNumer = 0;
    ASSERT_EQ(host::db::ADD<PodNag>(), 0);
    const std::string pozycja = host::db::POSITION<PodNag>();

    host::VTGTBufferType rekord;
    rekord.thread = Long(host::THREAD());
    rekord.procedure = "VAT_7";
    rekord.position = pozycja;
    host::OGLOBALTHREADS().AddRecord(rekord);

    deklaracja(2768, 21);  // what the caller left in the buffer does not count
    host::GLOBALREQUEST() = host::request::Change;
    VAT_7();
    const std::vector<Wywolanie> oczekiwane{{"VAT_7K_14", 2020, 2, -1, 2}};
    EXPECT_EQ(formularze.wywolania, oczekiwane);

    rekord.position = "999999";
    host::OGLOBALTHREADS().AddRecord(rekord);
    VAT_7();
    EXPECT_EQ(formularze.wywolania.size(), 1u);
    auto m = komunikaty(1010);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texts[0], "PodNag");
}

TEST_F(DispatcherTest, RefusedProcedureDoesNothing) {
    Formularze formularze;
    host::svc::denyProcedure("VAT_7");
    deklaracja(2768, 21);
    host::GLOBALREQUEST() = host::request::Change;
    host::GLOBALRESPONSE() = host::response::Completed;  // left by an earlier action
    VAT_7();
    EXPECT_TRUE(formularze.wywolania.empty());
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_TRUE(host::svc::shownMessages().empty());
}

TEST_F(DispatcherTest, BoundByNameFromTheFormsLibrary) {
    EXPECT_EQ(host::exportLibrary("VAT_7"), "HYK_DEKL");
    EXPECT_TRUE(host::exportHas<void()>("VAT_7"));
    EXPECT_TRUE(host::exportHas<Short()>("CZYVAT27GRUPOWANA"));
}

// ---- deleting -----------------------------------------------------------------------------------

class DeleteTest : public DispatcherTest {
protected:
    // The counts below are of this fixture's own declarations: the sample ones go first.
    void SetUp() override {
        DispatcherTest::SetUp();
        host::db::execRaw("DELETE FROM HYK.PodNag");
    }
    // Stores a declaration and answers it.
    static PodNag dodaj(Short gidTyp, Byte status = 0, Long glowna = 0) {
        host::db::CLEAR<PodNag>();
        auto& p = buf<PodNag>();
        p.GIDTyp = gidTyp;
        p.GIDFirma = 1;
        p.Status = status;
        p.Glowna = glowna;
        p.Rok = 2020;
        p.Miesiac = 7;
        p.Wersja = 21;
        EXPECT_EQ(host::db::ADD<PodNag>(), 0);
        PodNag r = p;
        // Items of the declaration.
        for (Short lp = 1; lp <= 2; ++lp) {
            host::db::CLEAR<PodElem>();
            auto& e = buf<PodElem>();
            e.GIDTyp = r.GIDTyp;
            e.GIDFirma = r.GIDFirma;
            e.GIDNumer = r.GIDNumer;
            e.GIDLp = lp;
            e.Pozycja = lp;
            EXPECT_EQ(host::db::ADD<PodElem>(), 0);
        }
        return r;
    }
    // A VAT-ZD position with two rate rows.
    static void pozycjaZD(Long ponNumer) {
        host::db::CLEAR<PodElemDok>();
        buf<PodElemDok>().PONNumer = ponNumer;
        buf<PodElemDok>().Lp = 1;
        EXPECT_EQ(host::db::ADD<PodElemDok>(), 0);
        for (Short lp = 1; lp <= 2; ++lp) {
            host::db::CLEAR<PodElemDokVat>();
            auto& v = buf<PodElemDokVat>();
            v.PONNumer = ponNumer;
            v.PEDLp = 1;
            v.Lp = lp;
            EXPECT_EQ(host::db::ADD<PodElemDokVat>(), 0);
        }
    }
    static void platnosc(const PodNag& p, Short lp) {
        host::db::CLEAR<TraPlat>();
        auto& t = buf<TraPlat>();
        t.GIDTyp = p.GIDTyp;
        t.GIDFirma = p.GIDFirma;
        t.GIDNumer = p.GIDNumer;
        t.GIDLp = lp;
        t.Kwota = host::Decimal::of("100.00");
        t.Pozostaje = t.Kwota;
        EXPECT_EQ(host::db::ADD<TraPlat>(), 0);
    }
    static long long ile(const std::string& sql) { return host::valueInt(host::db::scalar(sql)); }
    static long long liniePlatnosci(const PodNag& p) {
        return ile("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = " + std::to_string(p.GIDTyp) +
                   " AND TRP_GIDNumer = " + std::to_string(p.GIDNumer));
    }
    static long long wierszeDeklaracji(Long numer) {
        const std::string n = std::to_string(numer);
        return ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + n + " OR PON_Glowna = " + n) +
               ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer IN (SELECT PON_GIDNumer FROM HYK.PodNag) "
                   "OR POE_GIDNumer = " + n) +
               ile("SELECT COUNT(*) FROM HYK.PodElemDok") + ile("SELECT COUNT(*) FROM HYK.PodElemDokVat");
    }
    static void usun(const PodNag& p) {
        buf<PodNag>() = p;
        host::GLOBALREQUEST() = host::request::Delete;
        host::GLOBALRESPONSE() = 0;
        VAT_7();
    }
    static void zablokujUsuwanie(const std::string& warunek) {
        host::db::execRaw("CREATE TRIGGER HYK.test_blokada BEFORE DELETE ON \"PodNag\" WHEN " + warunek +
                          " BEGIN SELECT RAISE(ABORT, 'usuwanie zablokowane'); END");
    }
};

// Stands in for the payment service: records the GIDs and deletes the lines unless told to refuse.
struct Platnosci {
    explicit Platnosci(bool odmawia = false)
        : zastepstwo(vatlist::KasujPlatnosciNazwa, [this, odmawia](std::string gid) -> Short {
              auto g = host::gidFromText(gid);
              gidy.push_back(host::GID2NORM(g));
              if (odmawia) {
                  host::HYKERR(8322);
                  return 0;
              }
              host::db::execParams("DELETE FROM HYK.TraPlat WHERE TRP_GIDTyp = ? AND TRP_GIDNumer = ?",
                                   {std::int64_t(g.Typ), std::int64_t(g.Numer)});
              return 1;
          }) {}
    std::vector<std::string> gidy;
    host::ExportOverride<vatlist::KasujPlatnosci> zastepstwo;
};

TEST_F(DeleteTest, StatusOtherThanBufferRefusesWithoutAsking) {
    Platnosci platnosci;
    auto p = dodaj(2768, 1);
    usun(p);
    ASSERT_EQ(host::svc::shownMessages().size(), 1u);
    EXPECT_EQ(host::svc::shownMessages()[0].number, 8254);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), 1);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_TRUE(platnosci.gidy.empty());
}

TEST_F(DeleteTest, AcceptedVatZdAttachmentRefuses) {
    Platnosci platnosci;
    auto p = dodaj(2768);
    dodaj(7714, 1, p.GIDNumer);
    usun(p);
    auto m = komunikaty(2862);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texts[0], "Nie można usunąć dokumentu: deklaracja posiada zaakceptowany załącznik VAT-ZD. ");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), 2);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
}

TEST_F(DeleteTest, ConfirmedDeleteTakesAttachmentsItemsPositionsAndPaymentsInOneGo) {
    Platnosci platnosci;
    auto p = dodaj(7696);
    auto zd = dodaj(7714, 0, p.GIDNumer);
    pozycjaZD(zd.GIDNumer);
    platnosc(p, 1);
    platnosc(p, 2);
    auto inna = dodaj(2768);  // another declaration stays whole
    ASSERT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem"), 6);

    host::svc::pushAnswer(host::ButtonOk, 932);
    usun(p);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    EXPECT_EQ(platnosci.gidy, std::vector<std::string>{host::GID2NORM(Gid{7696, 1, p.GIDNumer, 0})});
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(inna.GIDNumer)), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem"), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(inna.GIDNumer)), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDokVat"), 0);
    EXPECT_EQ(liniePlatnosci(p), 0);
    ASSERT_EQ(host::svc::shownMessages().size(), 1u);  // the question only
    EXPECT_EQ(host::svc::shownMessages()[0].number, 932);
}

TEST_F(DeleteTest, DeclinedQuestionDeletesNothing) {
    Platnosci platnosci;
    auto p = dodaj(2768);
    dodaj(7714, 0, p.GIDNumer);
    host::svc::pushAnswer(host::ButtonCancel, 932);
    usun(p);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem"), 4);
    EXPECT_TRUE(platnosci.gidy.empty());
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
}

TEST_F(DeleteTest, VatUeNeverRunsTheVatZdCheck) {
    // Were the check run, the accepted attachment would refuse the delete.
    Platnosci platnosci;
    auto p = dodaj(7686);
    dodaj(7714, 1, p.GIDNumer);
    host::svc::pushAnswer(host::ButtonOk, 932);
    usun(p);
    EXPECT_TRUE(komunikaty(2862).empty());
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
}

TEST_F(DeleteTest, RefusedPaymentsKeepEverything) {
    Platnosci platnosci(true);
    auto p = dodaj(2768);
    auto zd = dodaj(7714, 0, p.GIDNumer);
    pozycjaZD(zd.GIDNumer);
    platnosc(p, 1);
    const long long przed = wierszeDeklaracji(p.GIDNumer);
    host::svc::pushAnswer(host::ButtonOk, 932);
    usun(p);
    EXPECT_EQ(platnosci.gidy.size(), 1u);
    EXPECT_EQ(wierszeDeklaracji(p.GIDNumer), przed);
    EXPECT_EQ(liniePlatnosci(p), 1);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(buf<PodNag>().GIDNumer, p.GIDNumer);
    EXPECT_EQ(host::svc::shownMessages().back().number, 8322);
}

TEST_F(DeleteTest, FailedHeaderDeleteRollsBackPaymentsAndAttachments) {
    Platnosci platnosci;
    auto p = dodaj(2768);
    auto zd = dodaj(7714, 0, p.GIDNumer);
    pozycjaZD(zd.GIDNumer);
    platnosc(p, 1);
    const long long przed = wierszeDeklaracji(p.GIDNumer);
    zablokujUsuwanie("old.PON_GIDNumer = " + std::to_string(p.GIDNumer));
    host::svc::pushAnswer(host::ButtonOk, 932);
    usun(p);
    EXPECT_EQ(platnosci.gidy.size(), 1u);
    EXPECT_EQ(wierszeDeklaracji(p.GIDNumer), przed);
    EXPECT_EQ(liniePlatnosci(p), 1);
    auto m = komunikaty(120);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texts[0], "PodNag");
    EXPECT_EQ(m[0].texts[1], host::GID2NORM(Gid{2768, 1, p.GIDNumer, 0}));
    EXPECT_EQ(m[0].texts[2].rfind("VAT_7 - Delete()  ", 0), 0u) << m[0].texts[2];
    EXPECT_NE(m[0].texts[2].find("usuwanie zablokowane"), std::string::npos) << m[0].texts[2];
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(buf<PodNag>().GIDNumer, p.GIDNumer);
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
}

TEST_F(DeleteTest, FailedAttachmentDeleteRollsBackAndKeepsTheHeader) {
    Platnosci platnosci;
    auto p = dodaj(2768);
    dodaj(7714, 0, p.GIDNumer);
    platnosc(p, 1);
    const long long przed = wierszeDeklaracji(p.GIDNumer);
    zablokujUsuwanie("old.PON_Glowna = " + std::to_string(p.GIDNumer));
    host::svc::pushAnswer(host::ButtonOk, 932);
    usun(p);
    EXPECT_EQ(wierszeDeklaracji(p.GIDNumer), przed);
    EXPECT_EQ(liniePlatnosci(p), 1);
    auto m = komunikaty(120);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].texts[2], "Usuń załączniki");
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(buf<PodNag>().GIDNumer, p.GIDNumer);
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
}

TEST_F(DeleteTest, ThePaymentServiceItselfDecidesOverTheLines) {
    // The engine library's own KASUJPLATNOSCIVAT7, nested in the delete's transaction.
    ASSERT_TRUE(host::exportHas<vatlist::KasujPlatnosci>(vatlist::KasujPlatnosciNazwa));
    auto rozliczona = dodaj(2768);
    platnosc(rozliczona, 1);
    platnosc(rozliczona, 2);
    host::db::execRaw("UPDATE HYK.TraPlat SET TRP_Pozostaje = 40 WHERE TRP_GIDLp = 2");
    auto wolna = dodaj(2768);
    platnosc(wolna, 1);

    host::svc::pushAnswer(host::ButtonOk, 932);
    usun(rozliczona);
    EXPECT_EQ(komunikaty(8322).size(), 1u);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(rozliczona.GIDNumer)), 1);
    EXPECT_EQ(liniePlatnosci(rozliczona), 2);

    host::svc::pushAnswer(host::ButtonOk, 932);
    usun(wolna);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(wolna.GIDNumer)), 0);
    EXPECT_EQ(liniePlatnosci(wolna), 0);
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
}

// Another user accepts the declaration, or its VAT-ZD attachment, while the delete question stands
// open: the answer "yes" deletes nothing, not even the payment lines.
TEST_F(DeleteTest, AcceptedWhileTheQuestionStoodOpenIsNotDeleted) {
    struct Przypadek {
        bool zalacznik;  // the attachment is accepted, else the declaration itself
        Long komunikat;
    };
    for (auto przypadek : {Przypadek{false, 8254}, Przypadek{true, 2862}}) {
        SCOPED_TRACE(przypadek.zalacznik ? "attachment" : "declaration");
        host::db::execRaw("DELETE FROM HYK.PodNag");
        host::db::execRaw("DELETE FROM HYK.TraPlat");
        host::svc::clearShownMessages();
        Platnosci platnosci;
        auto p = dodaj(2768);
        auto zd = dodaj(7714, 0, p.GIDNumer);
        platnosc(p, 1);
        const Long akceptowana = przypadek.zalacznik ? zd.GIDNumer : p.GIDNumer;
        host::svc::setUnscriptedQuestionHandler([akceptowana](const host::svc::ShownMessage& m) -> Short {
            if (m.number != 932) return m.defaultButton;
            host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " +
                              std::to_string(akceptowana));
            return host::ButtonOk;
        });
        usun(p);
        EXPECT_EQ(komunikaty(932).size(), 1u);
        EXPECT_EQ(komunikaty(przypadek.komunikat).size(), 1u);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), 2);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem"), 4);
        EXPECT_EQ(liniePlatnosci(p), 1);
        EXPECT_TRUE(platnosci.gidy.empty());
        EXPECT_EQ(host::GLOBALRESPONSE(), 2);
        EXPECT_EQ(buf<PodNag>().GIDNumer, p.GIDNumer);
        EXPECT_EQ(host::db::OTRANS().depth(), 0);
    }
}

TEST_F(DeleteTest, TheStoredStatusCountsNotTheListsCopy) {
    Platnosci platnosci;
    auto p = dodaj(2768, 2);
    p.Status = 0;  // the list read it before it was accepted
    usun(p);
    EXPECT_EQ(komunikaty(8254).size(), 1u);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), 1);
}


// ---- the older list's dispatcher ----------------------------------------------------------------

TEST_F(DispatcherTest, OlderTwinStopsAtItsLastVersionsAndTracesVat717) {
    struct Przypadek {
        Short gidTyp, wersja;
        const char* forma;  // nullptr: 8089 with the declaration name and the version
        const char* nazwa;
    };
    const Przypadek przypadki[] = {
        {2768, 18, "VAT_7_17", "VAT-7"}, {2768, 19, nullptr, "VAT-7"},   {2768, 21, nullptr, "VAT-7"},
        {7696, 11, "VAT_7K_11", "VAT-7K"}, {7696, 12, nullptr, "VAT-7K"}, {7686, 6, "VAT_UE_4", "VAT-UE"},
        {7686, 7, nullptr, "VAT-UE"},     {7689, 6, "VAT_UEK_4", "VAT-UEK"}, {7689, 7, nullptr, "VAT-UEK"},
        {7712, 8, "VAT_7D_8", "VAT-7D"},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.nazwa) + " v" + std::to_string(p.wersja));
        Formularze formularze;
        host::svc::clearShownMessages();
        host::svc::clearDiagnosticTrace();
        host::svc::clearProcedureEvents();
        deklaracja(p.gidTyp, p.wersja);
        host::GLOBALREQUEST() = host::request::Change;
        VAT_7_NOWA_VAT7KOR();
        ASSERT_FALSE(host::svc::procedureEvents().empty());
        EXPECT_EQ(host::svc::procedureEvents().front().name, "VAT_7_Nowa_VAT7Kor");
        if (!p.forma) {
            EXPECT_TRUE(formularze.wywolania.empty());
            auto m = komunikaty(8089);
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0].texts[0], p.nazwa);
            EXPECT_EQ(m[0].texts[1], std::to_string(p.wersja));
            continue;
        }
        ASSERT_EQ(formularze.wywolania.size(), 1u);
        EXPECT_EQ(formularze.wywolania[0].procedura, p.forma);
        const std::vector<std::string> slad = std::string_view(p.forma) == "VAT_7_17"
                                                  ? std::vector<std::string>{"vat7  3", "vat7  4", "vat7  5"}
                                                  : std::vector<std::string>{};
        EXPECT_EQ(host::svc::diagnosticTrace(), slad);
    }
    // The newer dispatcher opens version 21 and traces nothing.
    Formularze formularze;
    host::svc::clearDiagnosticTrace();
    deklaracja(2768, 18);
    host::GLOBALREQUEST() = host::request::Change;
    VAT_7();
    EXPECT_TRUE(host::svc::diagnosticTrace().empty());
}

TEST_F(DispatcherTest, OlderTwinDeletesAsTheNewerOne) {
    host::db::CLEAR<PodNag>();
    auto& p = buf<PodNag>();
    p.GIDTyp = 2768;
    p.GIDFirma = 1;
    p.Wersja = 18;
    p.Rok = 2020;
    p.Miesiac = 7;
    p.Status = 1;
    ASSERT_EQ(host::db::ADD<PodNag>(), 0);
    host::GLOBALREQUEST() = host::request::Delete;
    VAT_7_NOWA_VAT7KOR();
    ASSERT_EQ(komunikaty(8254).size(), 1u);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
}

}  // namespace

}  // namespace vatlist
