#pragma once
// A fresh seeded database with one VAT-7 family form over a period (VAT-7 (20) unless a test
// names another version record, or runs over every built version), and the reads the tests check.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/versions/registry.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/transaction.h"
#include "host/rt/exports.h"
#include "host/rt/date.h"
#include "host/svc/config.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

namespace vat7::test {

class Vat7Test : public host::test::SeededDbTest {
protected:
    Short rok = 2021, miesiac = 3;
    const FormVersion* wersja = &v20;
    std::unique_ptr<FormData> f;

    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::setToday(host::dayNumber(2021, 4, 12));
        f = std::make_unique<FormData>(*wersja, rok, miesiac);
    }
    void TearDown() override {
        host::clearToday();
        SeededDbTest::TearDown();
    }

    // A new declaration of the form's period, primed as the window does for an insert.
    void nowa() {
        host::db::CLEAR<PodNag>();
        f->ZadanieWejsciowe = f->Zadanie = 1;
        ASSERT_EQ(f->PrzygotujNaglowek(), Step::GoOn);
    }
    // A new declaration of version `v` for the period, the fixture's form replaced by that version's.
    void nowaNaOkres(const FormVersion& v, Short r, Short m) {
        wersja = &v;
        rok = r;
        miesiac = m;
        f = std::make_unique<FormData>(v, rok, miesiac);
        nowa();
    }
    // Saves and answers the id of the declaration.
    Long zapisz() {
        EXPECT_EQ(f->ZapiszFormularz(), Step::GoOn);
        return host::db::buf<PodNag>().GIDNumer;
    }
    // A new form over a stored declaration, loaded as the window loads it.
    std::unique_ptr<FormData> otworz(Long id) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = wersja->id.gidTyp;
        p.GIDNumer = id;
        EXPECT_EQ(host::db::GET<PodNag>(), 0);
        rok = p.Rok;
        miesiac = p.Miesiac;
        auto g = std::make_unique<FormData>(*wersja, rok, miesiac);
        g->ZadanieWejsciowe = g->Zadanie = 2;
        g->StatusPrzyWczytaniu = p.Status;
        EXPECT_EQ(g->WczytajElementy(), Step::GoOn);
        return g;
    }

    // A switch of the configuration group, as the company settings hold it.
    static void ustaw(const char* nazwa, int wartosc) {
        ASSERT_EQ(host::db::execParams("UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = ? WHERE USU_OpeNumer = 0 AND "
                                       "USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = ?",
                                       {std::to_string(wartosc), std::string(nazwa)}),
                  1);
        host::reloadConfiguration();
    }
    static long ile(const std::string& sql) { return long(host::valueInt(host::db::scalar(sql))); }
    static std::string tekst(const std::string& sql) { return host::valueText(host::db::scalar(sql)); }
    // A stored row of a declaration: value text and amount by item.
    static std::map<Short, std::pair<std::string, std::string>> elementy(Long id) {
        std::map<Short, std::pair<std::string, std::string>> m;
        host::db::Statement st("SELECT POE_GIDLp, POE_Opis, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = ?");
        st.bind(1, std::int64_t{id});
        while (st.step())
            m[Short(host::valueInt(st.column(0)))] = {host::valueText(st.column(1)),
                                                      host::valueDecimal(st.column(2)).value_or(Decimal{}).toString(2)};
        return m;
    }
    // The whole declaration tables as text, to compare before and after a failed save.
    static std::string stanBazy() {
        std::string s;
        for (const char* sql : {"SELECT * FROM HYK.PodNag ORDER BY PON_GIDNumer", "SELECT * FROM HYK.PodElem ORDER BY POE_GIDNumer, POE_GIDLp",
                                "SELECT * FROM HYK.PodElemDok ORDER BY PED_PONNumer, PED_Lp"}) {
            host::db::Statement st(sql);
            while (st.step()) {
                for (auto& v : st.row()) s += host::valueText(v) + "|";
                s += "\n";
            }
        }
        return s;
    }
    static bool pokazano(Long numer) {
        for (auto& m : host::svc::shownMessages())
            if (m.number == numer) return true;
        return false;
    }
};

// One key sum of the register (kind code, VAT flag, rate, net, VAT) as the computation service
// hands it to the form.
struct LiniaRejestru {
    int id, flaga, stawka;
    std::string netto, vat;
};
// The computation service replaced while it lives: each call fills the form's queue with `linie`
// as they are then and answers what `wynik` says (0 without it); `wynik` also sees the call's
// year, month, silent flag and rule level.
inline std::unique_ptr<host::ExportOverride<ObliczVat7Sig>> obliczZLinii(
    const std::vector<LiniaRejestru>& linie, std::function<Short(Short, Byte, Byte, Byte)> wynik = {}) {
    return std::make_unique<host::ExportOverride<ObliczVat7Sig>>(
        "OBLICZVAT7", [&linie, wynik](Short r, Byte m, VatQueue& q, Byte cichy, Byte poziom) -> Short {
            q.free();
            for (auto& l : linie) {
                q.buf = VatQueueRow{};
                q.buf.ID = Byte(l.id);
                q.buf.FLAGAVAT = Byte(l.flaga);
                q.buf.STAWKA = Decimal(l.stawka);
                q.buf.NETTO = Decimal::of(l.netto);
                q.buf.VAT = Decimal::of(l.vat);
                q.add();
            }
            return wynik ? wynik(r, m, cichy, poziom) : Short(0);
        });
}

// An expected payment line: its number, kind, amount and the days after the 25th of the month
// after the period; `sprawdzLinie` compares what a declaration makes with a list of them.
struct Linia {
    Short lp;
    Byte typ;
    int kwota;
    Long poTerminie;
};
inline void sprawdzLinie(const std::vector<LiniaPlatnosci>& linie, const std::vector<Linia>& oczekiwane, Long termin25) {
    ASSERT_EQ(linie.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i)
        EXPECT_EQ(std::make_tuple(linie[i].lp, linie[i].typ, linie[i].kwota, linie[i].termin - termin25),
                  std::make_tuple(oczekiwane[i].lp, oczekiwane[i].typ, Decimal(oczekiwane[i].kwota), oczekiwane[i].poTerminie))
            << i;
}

// A fixture run once per version record of one shape: the tests of VAT-7 (20) that hold for
// every version on generation G20 run for VAT-7K (14) as well.
template <class Base>
class ForEachVersion : public Base, public ::testing::WithParamInterface<const FormVersion*> {
protected:
    void SetUp() override {
        this->wersja = this->GetParam();
        Base::SetUp();
    }
};
inline std::string versionName(const ::testing::TestParamInfo<const FormVersion*>& i) {
    return std::string(i.param->id.exportName);
}
#define VAT7_FOR_G20_VERSIONS(suite) \
    INSTANTIATE_TEST_SUITE_P(G20, suite, ::testing::Values(&::vat7::v20, &::vat7k::v14), ::vat7::test::versionName)

// The same test for every built version of the family: the version is the parameter.
class Vat7Wersje : public ForEachVersion<Vat7Test> {};
inline const FormVersion* const Wersje[] = {&v20, &v19, &v18, &v17, &v17_2018b, &v17_2018, &v16, &v15, &v14, &v13, &v12, &v11, &v10, &v9, &v8};
// Every built version of the monthly and quarterly kinds on generations G20 to G9 and layout L8.
inline const FormVersion* const WszystkieWersje[] = {&v20, &v19, &v18, &v17, &v17_2018b, &v17_2018, &v16, &v15, &v14,
                                                     &vat7k::v14, &vat7k::v13, &vat7k::v12, &vat7k::v11, &vat7k::v10,
                                                     &vat7k::v9, &vat7k::v8, &v13, &vat7k::v7, &v12, &vat7k::v6,
                                                     &v11, &vat7k::v5, &v10, &vat7k::v3, &v9, &v8};
inline constexpr auto nazwaWersji = versionName;

}  // namespace vat7::test
