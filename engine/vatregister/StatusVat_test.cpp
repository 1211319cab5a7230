#include "engine/vatregister/StatusVat.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "host/db/connection.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/gid.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/system_log.h"
#include "host/test/harness.h"
#include "host/test/standin/RejestrVatStandIn.h"
#include "host/test/ui_script.h"

namespace vatregister {

namespace {

using host::dayNumber;
using host::ui::Window;

long long liczbaZSql(const std::string& sql) { return host::valueInt(host::db::scalar(sql)); }
std::string tekstZSql(const std::string& sql) { return host::valueText(host::db::scalar(sql)); }

void sql(const std::string& s) { ASSERT_EQ(host::db::EXECSQL(s), 0) << s; }

// Valid NIPs (check digit right) and one whose check digit is wrong.
const char* const NipCzynny = "525-249-86-34";
const char* const NipZwolniony = "1234563218";
const char* const NipNieznany = "7740001454";
const char* const NipBledny = "1234567891";

class StatusVatTest : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        host::setToday(dayNumber(2026, 11, 20));
        rejestr_.dodaj("5252498634", {"Czynny Sp. z o.o.", "Czynny", "2015-03-01", "", "", ""});
        rejestr_.dodaj("1234563218", {"Zwolniony", "Zwolniony", "2018-01-10", "", "", ""});
        host::Grupa_konfiguracji().AdresRejestruVat = rejestr_.adres();
        // Cards with one address each: 1 active, 2 exempt, 3 unknown to the register, 4 a NIP the
        // register refuses, 5 German, 6 Polish by its second country code, 7 a NIP of a wrong shape.
        const struct {
            int n;
            const char *akronim, *nip, *prefiks, *kraj;
        } karty[] = {{1, "CZYNNY", NipCzynny, "PL", "PL"},  {2, "ZWOLNIONY", NipZwolniony, "", "PL"},
                     {3, "NIEZNANY", NipNieznany, "", "PL"}, {4, "BLEDNY", NipBledny, "", "PL"},
                     {5, "NIEMIEC", "1234563218", "DE", "PL"}, {6, "DRUGIKOD", "5252498634", "", "PL"},
                     {7, "ZLYKSZTALT", "0123456789", "", "PL"}};
        for (auto& k : karty) {
            sql(sformatuj("INSERT INTO HYK.KntKarty (KNT_GIDTyp, KNT_GIDFirma, KNT_GIDNumer, KNT_Akronim, KNT_Nip, KNT_KnANumer) "
                    "VALUES (32, 1, {0}, '{1}', '{2}', {3})",
                    k.n, k.akronim, k.nip, 100 + k.n));
            sql(sformatuj("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDFirma, KNA_GIDNumer, KNA_KntTyp, KNA_KntNumer, "
                    "KNA_Akronim, KNA_Nip, KNA_NipPrefiks, KNA_Kraj) VALUES (864, 1, {3}, 32, {0}, '{1}', '{2}', '{4}', "
                    "'{5}')",
                    k.n, k.akronim, k.nip, 100 + k.n, k.prefiks, k.kraj));
        }
    }
    void TearDown() override {
        host::clearToday();
        host::reloadConfiguration();
        DbTest::TearDown();
    }
    template <class... A>
    static std::string sformatuj(const char* f, A&&... a) {
        return fmt::format(fmt::runtime(f), std::forward<A>(a)...);
    }
    // A purchase document of the address on a day; its identifier as the list marks it.
    static std::string dokument(Long numer, Long adres, Long dzien) {
        sql(sformatuj("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_KnATyp, TRN_KnANumer, TRN_Data2, "
                "TRN_VatTyp) VALUES (1521, 1, {}, 864, {}, {}, 1)",
                numer, adres, dzien));
        return host::gidToText(host::Gid{1521, 1, numer, 0});
    }
    host::LogEntry sprawdz(Byte tryb, const std::vector<std::string>& zaznaczone) {
        host::svc::clearReviewedLogs();
        SprawdzStatusVat(tryb, zaznaczone, 1);
        const auto& l = host::svc::reviewedLogs();
        return l.empty() ? host::LogEntry{} : l.back().root;
    }
    // "level: line" for every checked counterparty, in order.
    static std::vector<std::string> wyniki(const host::LogEntry& e) {
        std::vector<std::string> out;
        for (const auto& c : e.children) {
            if (c.level && c.text.rfind("Weryfikacja", 0) == 0 && !c.children.empty())
                out.push_back(c.text + ": " + c.children[0].text);
            for (auto& w : wyniki(c)) out.push_back(w);
        }
        return out;
    }

    host::standin::RejestrVatStandIn rejestr_;
};

TEST(StatusVatNip, ShapeOfTheWholeNip) {
    const std::pair<const char*, bool> przypadki[] = {
        {"1234567890", true}, {"525-249-86-34", true}, {"2013456789", true}, {"0123456789", false},
        {"1003456789", false}, {"12345678901", false}, {"123456789", false}, {"12345a7890", false},
        {"PL1234567890", false}, {"", false},
    };
    for (auto& [nip, ok] : przypadki) EXPECT_EQ(KsztaltNipu(nip), ok) << nip;
}

// The status from the address's VAT dates, or from the history where they do not decide.
TEST_F(StatusVatTest, StatusFromTheDatesOrTheHistory) {
    const Long d1 = dayNumber(2020, 1, 1), d2 = dayNumber(2021, 1, 1), d3 = dayNumber(2022, 1, 1),
               d4 = dayNumber(2023, 1, 1);
    // History of address 200: exempt from 2021, active again from 2023.
    sql(sformatuj("INSERT INTO HYK.KntVat (KNV_KNATyp, KNV_KNANumer, KNV_Data, KNV_VatWynik) VALUES (864, 200, {}, 2), "
            "(864, 200, {}, 1), (864, 200, {}, 4)",
            d2, d4, d3));
    struct Przypadek {
        const char* opis;
        Long a, c, d, t;
        Byte status;
    } przypadki[] = {
        {"no registration date: history (first row on or after the day, VIES rows ignored)", 0, 0, 0, d1, 2},
        {"no registration date, nothing on or after the day", 0, 0, 0, d4 + 1, 0},
        {"before the registration", d2, 0, 0, d1, 0},
        {"restored later, not removed, before the restoration", d1, d3, 0, d2, 0},
        {"after the removal, never restored", d1, 0, d2, d3, 0},
        {"after the removal, before the restoration", d1, d4, d2, d3, 0},
        {"after the removal and the restoration: history", d1, d2, d2 - 10, d3, 1},
        {"between registration and removal", d1, 0, d3, d2, 1},
        {"registered, no end: history", d1, 0, 0, d2, 2},
    };
    for (auto& p : przypadki) {
        KntAdresy a;
        a.GIDNumer = 200;
        a.DataRejestracjiVat = p.a;
        a.DataPrzywroceniaVat = p.c;
        a.DataWykresleniaVat = p.d;
        EXPECT_EQ(StatusKontrahenta(a, p.t), p.status) << p.opis;
    }
}

// Each counterparty once per date, Polish addresses with a NIP of the shape only.
TEST_F(StatusVatTest, ListsFromTheMarkedRows) {
    const Long dz1 = dayNumber(2026, 10, 1), dz2 = dayNumber(2026, 10, 15);
    const std::vector<std::string> z = {dokument(11, 101, dz2), dokument(12, 101, dz1), dokument(13, 105, dz1),
                                        dokument(14, 106, dz1), dokument(15, 107, dz1)};
    ListyStatusuVat biezacy = PrzygotujListeKontrahentow(z, StatusBiezacy, 0, 1);
    ASSERT_EQ(biezacy.kontrahenci.size(), 2u);  // CZYNNY once, DRUGIKOD; not the German or the bad NIP
    EXPECT_TRUE(biezacy.podatnicy.empty());
    EXPECT_EQ(biezacy.kontrahenci[0].KNAAKRONIM, "CZYNNY");
    EXPECT_EQ(biezacy.kontrahenci[0].KNANIP, "5252498634");
    EXPECT_EQ(biezacy.kontrahenci[1].KNAAKRONIM, "DRUGIKOD");

    ListyStatusuVat naDzien = PrzygotujListeKontrahentow(z, StatusNaDzienDokumentu, 0, 1);
    ASSERT_EQ(naDzien.kontrahenci.size(), 3u);  // CZYNNY on both days; sorted by day, then NIP
    EXPECT_EQ(naDzien.kontrahenci[0].DATANADZIEN, dz1);
    EXPECT_EQ(naDzien.kontrahenci[2].DATANADZIEN, dz2);
    EXPECT_EQ(naDzien.podatnicy.size(), 3u);

    // An identifier whose document is gone: 1010 with the table, and the rest goes on.
    host::svc::clearShownMessages();
    ListyStatusuVat zBrakiem =
        PrzygotujListeKontrahentow({host::gidToText(host::Gid{1521, 1, 99, 0}), z[0]}, StatusBiezacy, 0, 1);
    EXPECT_EQ(zBrakiem.kontrahenci.size(), 1u);
    ASSERT_FALSE(host::svc::shownMessages().empty());
    EXPECT_EQ(host::svc::shownMessages().back().number, 1010);
}

// The current status of each counterparty, asked one by one; a NIP the register refuses is 9.
TEST_F(StatusVatTest, CurrentStatusAgainstTheRegister) {
    const Long d = dayNumber(2026, 10, 1);
    const auto log = sprawdz(StatusBiezacy, {dokument(11, 101, d), dokument(12, 102, d), dokument(13, 103, d),
                                             dokument(14, 104, d)});
    const std::string dzis = "20.11.2026";
    EXPECT_EQ(wyniki(log), (std::vector<std::string>{
                               "Weryfikacja statusu kontrahenta: ZWOLNIONY (1234563218) na dzień " + dzis +
                                   ": Podatnik VAT zwolniony",
                               "Weryfikacja statusu kontrahenta: BLEDNY (1234567891) na dzień " + dzis +
                                   ": Numer NIP jest niepoprawny",
                               "Weryfikacja statusu kontrahenta: CZYNNY (5252498634) na dzień " + dzis +
                                   ": Podatnik VAT czynny",
                               "Weryfikacja statusu kontrahenta: NIEZNANY (7740001454) na dzień " + dzis +
                                   ": Podmiot nie jest zarejestrowany w VAT",
                           }));
    EXPECT_EQ(tekstZSql("SELECT group_concat(KNV_KNANumer || ':' || KNV_VatWynik, ' ') FROM (SELECT * FROM HYK.KntVat "
                    "ORDER BY KNV_KNANumer)"),
              "101:1 102:2 103:0 104:9");
    EXPECT_EQ(liczbaZSql("SELECT count(*) FROM HYK.KntVat WHERE KNV_Data <> " + std::to_string(dayNumber(2026, 11, 20))), 0);
    for (auto& z : rejestr_.zapytania()) EXPECT_EQ(z.find("/api/search/nip/"), 0u) << z;
}

// On a chosen day: one refresh of all NIPs (refused as a batch, then one at a time), the dates
// copied to the cards, the status of each on the day from the dates.
TEST_F(StatusVatTest, OnAChosenDayRefreshesCopiesAndDerives) {
    rejestr_.dodaj("7740001454", {"Wykreslony", "Niezarejestrowany", "2010-01-01", "", "", "2019-06-30"});
    host::test::UiScript s;
    s.in("SprawdzStatusVatParam").press("?BUTTONData").calendar("2016-05-04").press("?AcceptButton");
    const Long d = dayNumber(2026, 10, 1);
    const auto log = sprawdz(StatusNaDzien, {dokument(11, 101, d), dokument(12, 102, d), dokument(13, 103, d),
                                             dokument(14, 104, d)});
    EXPECT_EQ(wyniki(log), (std::vector<std::string>{
                               "Weryfikacja statusu kontrahenta: ZWOLNIONY (1234563218) na dzień 04.05.2016: "
                               "Podmiot nie jest zarejestrowany w VAT",  // registered in 2018
                               "Weryfikacja statusu kontrahenta: BLEDNY (1234567891) na dzień 04.05.2016: "
                               "Numer NIP jest niepoprawny",  // no dates: the history written by the refresh
                               "Weryfikacja statusu kontrahenta: CZYNNY (525-249-86-34) na dzień 04.05.2016: "
                               "Podatnik VAT czynny",  // from the history written today
                               "Weryfikacja statusu kontrahenta: NIEZNANY (7740001454) na dzień 04.05.2016: "
                               "Podatnik VAT czynny",  // between registration and removal
                           }));
    EXPECT_EQ(tekstZSql("SELECT KNT_DataRejestracjiVat || '|' || KNT_DataWykresleniaVat FROM HYK.KntKarty WHERE "
                    "KNT_GIDNumer = 3"),
              std::to_string(dayNumber(2010, 1, 1)) + "|" + std::to_string(dayNumber(2019, 6, 30)));
    EXPECT_EQ(liczbaZSql("SELECT KNV_VatWynik FROM HYK.KntVat WHERE KNV_KNANumer = 104"), 9);
    const auto z = rejestr_.zapytania();
    ASSERT_GE(z.size(), 5u);
    EXPECT_EQ(z[0].rfind("/api/search/nips/", 0), 0u);  // the batch, refused for the bad NIP
    EXPECT_EQ(z[1].rfind("/api/search/nip/", 0), 0u);
    EXPECT_NE(z[0].find("?date=2026-11-20"), std::string::npos);
}

// The checker never guesses: no register, an HTTP error or an answer of another shape is an error
// entry, and nothing is written.
TEST_F(StatusVatTest, AFailingRegisterWritesNothing) {
    const Long d = dayNumber(2026, 10, 1);
    const std::vector<std::string> z = {dokument(11, 101, d), dokument(12, 102, d)};
    struct Przypadek {
        const char* opis;
        int status;
        const char* tresc;
        const char* blad;
    } przypadki[] = {
        {"server error", 500, "{}", "rejestr VAT odpowiedział kodem HTTP 500"},
        {"another shape", 200, "{\"wynik\":[]}", "odpowiedź rejestru VAT nie ma opisanej postaci"},
        {"a date of another shape", 200,
         "{\"result\":{\"subjects\":[{\"nip\":\"5252498634\",\"statusVat\":\"Czynny\",\"registrationLegalDate\":\"1.1.2020\"}]}}",
         "odpowiedź rejestru VAT nie ma opisanej postaci"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        rejestr_.psuj(p.status, p.tresc);
        host::test::UiScript s;
        s.in("SprawdzStatusVatParam").press("?AcceptButton");
        const auto log = sprawdz(StatusNaDzien, z);
        const auto bledy = host::svc::linesOfKind(log, host::LogBlad);
        ASSERT_FALSE(bledy.empty());
        EXPECT_NE(bledy[0].find(p.blad), std::string::npos) << bledy[0];
        EXPECT_EQ(liczbaZSql("SELECT count(*) FROM HYK.KntVat"), 0);
        EXPECT_EQ(liczbaZSql("SELECT count(*) FROM HYK.KntKarty WHERE KNT_DataRejestracjiVat <> 0"), 0);
        EXPECT_EQ(liczbaZSql("SELECT count(*) FROM HYK.KntAdresy WHERE KNA_DataRejestracjiVat <> 0"), 0);
    }
    // Unreachable: the address of a port nothing listens on.
    rejestr_.psuj(0);
    host::Grupa_konfiguracji().AdresRejestruVat = "http://127.0.0.1:9";
    const auto log = sprawdz(StatusBiezacy, z);
    const auto bledy = host::svc::linesOfKind(log, host::LogBlad);
    ASSERT_EQ(bledy.size(), 1u);  // the first failure ends the run: the next one would fail alike
    EXPECT_NE(bledy[0].find("brak połączenia z rejestrem VAT"), std::string::npos) << bledy[0];
    EXPECT_EQ(liczbaZSql("SELECT count(*) FROM HYK.KntVat"), 0);
}

// The window "Data": today first, the calendar's day on acceptance; cancel gives 0 and 2, and
// then nothing is checked; no marked rows means nothing after the date either.
TEST_F(StatusVatTest, DateWindowAndNothingMarked) {
    {
        host::test::UiScript s;
        s.in("SprawdzStatusVatParam")
            .check([](Window& w) { EXPECT_EQ(w.text("?dataParam"), "20.11.2026"); })
            .press("?BUTTONData")
            .calendar("2026-01-31")
            .press("?AcceptButton");
        EXPECT_EQ(SPRAWDZSTATUSVATPARAM(), dayNumber(2026, 1, 31));
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    }
    for (const char* jak : {"press ?Cancel", "close"}) {
        host::test::UiScript s;
        s.in("SprawdzStatusVatParam").command(jak);
        EXPECT_EQ(SPRAWDZSTATUSVATPARAM(), 0) << jak;
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    }
    const Long d = dayNumber(2026, 10, 1);
    {
        host::test::UiScript s;
        s.in("SprawdzStatusVatParam").press("?Cancel");
        EXPECT_TRUE(sprawdz(StatusNaDzien, {dokument(11, 101, d)}).children.empty());
    }
    {
        host::test::UiScript s;
        s.in("SprawdzStatusVatParam").press("?AcceptButton");
        EXPECT_TRUE(sprawdz(StatusNaDzien, {}).children.empty());
    }
    EXPECT_TRUE(rejestr_.zapytania().empty());
}

}  // namespace

}  // namespace vatregister
