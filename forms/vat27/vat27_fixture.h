#pragma once
// A fresh seeded database with VAT-27 forms over it, stored declarations made by SQL, and the
// reads the tests check.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "forms/vat27/form.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/rt/date.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/ui/window_manager.h"

namespace vat27::test {

class Vat27Test : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        // A new declaration proposes the month before today: March 2017.
        host::setToday(host::dayNumber(2017, 4, 10));
    }
    void TearDown() override {
        host::clearToday();
        SeededDbTest::TearDown();
    }

    // A stored VAT-27 header; answers its id.
    static Long naglowek(Short kind, Short rok, Short okres, Long numer, Byte status, Long korekta, Short wersja = 3) {
        host::db::execParams(
            "INSERT INTO HYK.PodNag (PON_GIDNumer, PON_GIDTyp, PON_GIDFirma, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, "
            "PON_Numer, PON_Status, PON_Korekta, PON_Wersja) VALUES ((SELECT IFNULL(MAX(PON_GIDNumer), 0) + 1 FROM HYK.PodNag), "
            "7697, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
            {std::int64_t{kind}, std::int64_t{rok}, std::int64_t{okres}, std::int64_t{okres}, std::int64_t{numer}, std::int64_t{status},
             std::int64_t{korekta}, std::int64_t{wersja}});
        return Long(host::valueInt(host::db::scalar("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag")));
    }
    // A stored position item of a declaration.
    static void pozycja(Long id, Short item, const std::string& nip, const std::string& nazwa, const char* kwota, Long knt,
                        Long kna = 0, Long knaGrupy = 0, int znaczniki = 0) {
        host::db::execParams(
            "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, POE_Opis, POE_KwotaL, "
            "POE_KwotaM, POE_KntNumer, POE_KNAId, POE_KNAIdGrupy) VALUES (7697, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {std::int64_t{id}, std::int64_t{item}, std::int64_t{item}, nip, nazwa, Decimal::of(kwota), std::int64_t{znaczniki},
             std::int64_t{knt}, std::int64_t{kna}, std::int64_t{knaGrupy}});
    }
    // Puts a stored header into the thread's buffer, as the list does before opening a form.
    static void wczytajNaglowek(Long id) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = GidTyp;
        p.GIDNumer = id;
        ASSERT_EQ(host::db::GET<PodNag>(), 0);
    }
    // A form over a stored declaration, loaded.
    static std::unique_ptr<Formularz> otworz(const Record& r, Long id) {
        wczytajNaglowek(id);
        auto f = std::make_unique<Formularz>(r, host::db::buf<PodNag>().TypPodatku);
        f->Zadanie = 2;
        f->StatusPrzyOtwarciu = host::db::buf<PodNag>().Status;
        EXPECT_EQ(f->WczytajElementy(), Krok::Dalej);
        return f;
    }

    static long ile(const std::string& sql) { return long(host::valueInt(host::db::scalar(sql))); }
    static std::string tekst(const std::string& sql) { return host::valueText(host::db::scalar(sql)); }
    // Every stored item of a declaration as "item|box|sheet|label|value|amount|count|knt".
    static std::map<Short, std::string> elementy(Long id) {
        std::map<Short, std::string> m;
        host::db::Statement st(
            "SELECT POE_GIDLp, POE_Pozycja, POE_SubPozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer "
            "FROM HYK.PodElem WHERE POE_GIDNumer = ? ORDER BY POE_GIDLp");
        st.bind(1, std::int64_t{id});
        while (st.step()) {
            std::string s;
            for (int i = 1; i < 8; ++i)
                s += (i > 1 ? "|" : "") + (i == 5 ? host::valueDecimal(st.column(i)).value_or(Decimal{}).toString(2) : host::valueText(st.column(i)));
            m[Short(host::valueInt(st.column(0)))] = s;
        }
        return m;
    }
    static bool pokazano(Long numer) {
        for (auto& m : host::svc::shownMessages())
            if (m.number == numer) return true;
        return false;
    }
};

// The windows' tool-bar buttons pressed where they stand: no ribbon tab takes their place.
class Vat27BezWstegiTest : public Vat27Test {
protected:
    void SetUp() override {
        Vat27Test::SetUp();
        host::G_DONTUSERIBBON = 1;
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        Vat27Test::TearDown();
    }
};

}  // namespace vat27::test
