#include "host/erp/settlements.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/erp/numbers.h"
#include "host/erp/test_dialogs.h"
#include "host/rt/exports.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"

namespace {

using namespace host;

using KasaKontrahenta = Long(Gid, Short, std::string, Long, std::string, std::string, Gid);
using RozliczajSig = Long(Gid, Gid, std::string, Decimal&, Long, Long, Long);
using RozliczajCzesciowoSig = Long(Gid, Gid, std::string, Long);
using RozliczWiele = Long(Gid, Gid, std::string);
using KasujRozliczenie = Long(Long, Long, std::string);

const Gid Urzad{4304, 1, 1, 0};
const Gid Wplata{2768, 1, 900, 1};   // our VAT payment to the office, 800.00
const Gid Zwrot{2768, 1, 901, 1};    // a refund from the office, 200.00
Gid zapis(Long n) { return Gid{784, 1, n, 0}; }

class SettlementsTest : public test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        erp::resetSettlements();
        platnosc(Wplata, 1, "800.00");
        platnosc(Zwrot, 2, "200.00");
    }
    static void platnosc(const Gid& g, Short strona, const char* kwota) {
        db::execParams("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, "
                       "TRP_KntNumer, TRP_Waluta, TRP_KursL, TRP_KursM, TRP_Typ, TRP_Termin, TRP_FormaNazwa, TRP_Kwota, "
                       "TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys) VALUES (?, ?, ?, ?, 4304, 1, 1, 'PLN', 1, 1, ?, "
                       "82542, 'Przelew', ?, ?, ?, ?)",
                       {std::int64_t(g.Typ), std::int64_t(g.Firma), std::int64_t(g.Numer), std::int64_t(g.Lp),
                        std::int64_t(strona), Decimal::of(kwota), Decimal::of(kwota), Decimal::of(kwota), Decimal::of(kwota)});
    }
    static std::string pozostaje(const Gid& g) {
        Value v = g.Typ == 784 ? db::scalar("SELECT KAZ_Pozostaje FROM HYK.Zapisy WHERE KAZ_GIDNumer = ?", {std::int64_t(g.Numer)})
                               : db::scalar("SELECT TRP_Pozostaje || '/' || TRP_PozostajeSys FROM HYK.TraPlat WHERE "
                                            "TRP_GIDNumer = ? AND TRP_GIDLp = ?",
                                            {std::int64_t(g.Numer), std::int64_t(g.Lp)});
        if (g.Typ == 784) return valueDecimal(v).value_or(Decimal{}).toString(2);
        return valueText(v);
    }
    static std::int64_t rozrachunki() { return valueInt(db::scalar("SELECT count(*) FROM HYK.Rozrachunki")); }
};

TEST_F(SettlementsTest, AnUpdateOfTheAmountDerivesTheSystemCurrencyAmounts) {
    struct Przypadek {
        const char *kwota, *pozostaje, *kursL, *kursM, *kwotaSys, *pozostajeSys;
    };
    const Przypadek przypadki[] = {
        {"100.00", "40.00", "1", "1", "100.00", "40.00"},
        {"100.00", "40.00", "4", "1", "400.00", "160.00"},
        {"10.01", "10.01", "431", "100", "43.14", "43.14"},
        {"55.00", "0.00", "0", "0", "55.00", "0.00"},  // no rate: the amounts themselves
    };
    for (const auto& p : przypadki) {
        db::execParams("UPDATE HYK.TraPlat SET TRP_Kwota = ?, TRP_Pozostaje = ?, TRP_KursL = ?, TRP_KursM = ?, "
                       "TRP_KwotaSys = -1, TRP_PozostajeSys = -1 WHERE TRP_GIDNumer = 900",
                       {Decimal::of(p.kwota), Decimal::of(p.pozostaje), Decimal::of(p.kursL), Decimal::of(p.kursM)});
        // The module's no-op update, as it writes it.
        db::execRaw("update hyk.traplat set trp_kwota=trp_kwota where trp_gidtyp=2768 and trp_gidnumer=900 and trp_gidlp=1");
        db::Statement st("SELECT TRP_KwotaSys, TRP_PozostajeSys FROM HYK.TraPlat WHERE TRP_GIDNumer = 900");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(valueDecimal(st.column(0))->toString(2), p.kwotaSys) << p.kwota << " x " << p.kursL;
        EXPECT_EQ(valueDecimal(st.column(1))->toString(2), p.pozostajeSys) << p.pozostaje << " x " << p.kursL;
    }
}

TEST_F(SettlementsTest, TheCounterpartysEntriesOfTheSettlingDirectionArePicked) {
    test::DialogAnswers d;
    d.answer("2").answer(std::nullopt).answer("1");
    auto kasa = bind<KasaKontrahenta>("KASAKONTRAHENTA");
    // Our payment: money paid out to the office (101, 102, 104), not the receipt 103 nor office 3's 105.
    EXPECT_EQ(kasa(Urzad, 1, "PLN", 0, "800.00", "VAT-7-1/11/2026", Wplata), 1);
    EXPECT_EQ(db::buf<Zapisy>().GIDNumer, 102);
    EXPECT_EQ(FORMATUJNUMERZAPISU(), "BNK-42/2026");
    ASSERT_EQ(d.asked.size(), 1u);
    EXPECT_NE(d.asked[0].title.find("1. BNK-41/2026"), std::string::npos) << d.asked[0].title;
    EXPECT_NE(d.asked[0].title.find("3. KAS-7/2026"), std::string::npos) << d.asked[0].title;
    EXPECT_EQ(d.asked[0].title.find("BNK-43"), std::string::npos) << d.asked[0].title;
    EXPECT_EQ(d.asked[0].title.find("BNK-44"), std::string::npos) << d.asked[0].title;
    // Cancelled: nothing chosen. A refund is settled by a receipt.
    EXPECT_EQ(kasa(Urzad, 1, "PLN", 0, "800.00", "", Wplata), 0);
    EXPECT_EQ(kasa(Urzad, 2, "PLN", 0, "200.00", "", Zwrot), 1);
    EXPECT_EQ(db::buf<Zapisy>().GIDNumer, 103);
    EXPECT_EQ(erp::settlementCalls().size(), 3u);
}

TEST_F(SettlementsTest, ASettlementLowersBothSidesAndItsDeletionGivesTheAmountBack) {
    Decimal kwota;
    EXPECT_EQ(bind<RozliczajSig>("Rozliczaj")(Wplata, zapis(101), "", kwota, 0, 1, 0), 0);
    EXPECT_EQ(kwota.toString(2), "500.00") << "the smaller remaining amount";
    EXPECT_EQ(pozostaje(Wplata), "300.0/300.0");
    EXPECT_EQ(pozostaje(zapis(101)), "0.00");
    // The rest by a second entry: the payment is settled.
    kwota = Decimal{};
    EXPECT_EQ(bind<RozliczajSig>("Rozliczaj")(Wplata, zapis(102), "", kwota, 0, 1, 0), 0);
    EXPECT_EQ(pozostaje(Wplata), "0.0/0.0");
    EXPECT_EQ(pozostaje(zapis(102)), "0.00");
    EXPECT_EQ(valueInt(db::scalar("SELECT TRP_Rozliczona FROM HYK.TraPlat WHERE TRP_GIDNumer = 900")), 1);
    ASSERT_EQ(rozrachunki(), 2);

    // Deleting the first settlement (its GID in the buffer) gives 500.00 back to both.
    db::Statement st("SELECT ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp FROM HYK.Rozrachunki WHERE ROZ_DokNumer = 101");
    ASSERT_TRUE(st.step());
    auto& r = db::buf<Rozrachunki>();
    r = Rozrachunki{};
    r.GIDTyp = Short(valueInt(st.column(0)));
    r.GIDFirma = Long(valueInt(st.column(1)));
    r.GIDNumer = Long(valueInt(st.column(2)));
    r.GIDLp = Short(valueInt(st.column(3)));
    EXPECT_EQ(r.GIDTyp, erp::TypRozrachunku);
    EXPECT_EQ(bind<KasujRozliczenie>("KASUJROZLICZENIE")(0, 0, ""), 0);
    EXPECT_EQ(pozostaje(Wplata), "500.0/500.0");
    EXPECT_EQ(pozostaje(zapis(101)), "500.00");
    EXPECT_EQ(valueInt(db::scalar("SELECT TRP_Rozliczona FROM HYK.TraPlat WHERE TRP_GIDNumer = 900")), 0);
    EXPECT_EQ(rozrachunki(), 1);
    // Deleting it again: not found, nothing changes.
    svc::clearShownMessages();
    EXPECT_EQ(bind<KasujRozliczenie>("KASUJROZLICZENIE")(0, 0, ""), erp::rozliczenie::BrakObiektu);
    EXPECT_EQ(pozostaje(zapis(101)), "500.00");
    ASSERT_NE(svc::lastShownMessage(), nullptr);
    EXPECT_EQ(svc::lastShownMessage()->number, 2861);
}

TEST_F(SettlementsTest, ThePaymentsViewBringsTheCashEntryOfEachSettlement) {
    auto rozlicz = [](const Gid& druga, const char* kwota) {
        Decimal k = Decimal::of(kwota);
        ASSERT_EQ(bind<RozliczajSig>("Rozliczaj")(Wplata, druga, "", k, 0, 1, 0), 0);
    };
    rozlicz(zapis(101), "400.00");
    rozlicz(zapis(102), "200.00");
    ASSERT_EQ(bind<RozliczWiele>("ROZLICZWIELE")(Wplata, Zwrot, ""), 0);
    // Entries whose numbers are those of the two payment lines: a compensation's other side is a
    // payment line, never an entry of the same number.
    for (Long n : {Wplata.Numer, Zwrot.Numer})
        db::execRaw("INSERT INTO HYK.Zapisy (KAZ_GIDTyp, KAZ_GIDFirma, KAZ_GIDNumer, KAZ_Rejestr, KAZ_Numer, KAZ_Rok, "
                    "KAZ_RP) VALUES (784, 1, " + std::to_string(n) + ", 'XXX', 1, 2026, 2)");
    // An entry deleted behind the settlement's back: the row stays, without its entry.
    db::execRaw("DELETE FROM HYK.Zapisy WHERE KAZ_GIDNumer = 102");

    struct Wiersz {
        Gid druga;
        std::optional<std::string> numer;
        Long data = 0;
        Byte rp = 0;
    };
    auto widok = [](const Gid& d) {
        std::vector<Wiersz> w;
        for (const auto& v : erp::widokPlatnosci(d))
            w.push_back({v.drugaStrona, v.zapis ? std::optional(v.zapis->numer) : std::nullopt,
                         v.zapis ? v.zapis->data : 0, v.zapis ? v.zapis->rp : Byte(0)});
        return w;
    };
    const auto nasza = widok(Gid{Wplata.Typ, Wplata.Firma, Wplata.Numer, 0});
    ASSERT_EQ(nasza.size(), 3u);
    EXPECT_EQ(nasza[0].druga, zapis(101));
    EXPECT_EQ(nasza[0].numer, "BNK-41/2026");
    EXPECT_EQ(nasza[0].data, 82537);
    EXPECT_EQ(nasza[0].rp, 2);
    EXPECT_EQ(nasza[1].druga.Numer, 102);
    EXPECT_EQ(nasza[1].numer, std::nullopt) << "the entry is gone";
    EXPECT_EQ(nasza[2].druga, Zwrot);
    EXPECT_EQ(nasza[2].numer, std::nullopt) << "a payment line, not entry " << Zwrot.Numer;
    // The compensation from the refund's side: its other side is our payment (the settlement's Trp side).
    const auto zwrot = widok(Gid{Zwrot.Typ, Zwrot.Firma, Zwrot.Numer, 0});
    ASSERT_EQ(zwrot.size(), 1u);
    EXPECT_EQ(zwrot[0].druga, Wplata);
    EXPECT_EQ(zwrot[0].numer, std::nullopt);
}

TEST_F(SettlementsTest, RefusedSettlementsChangeNothing) {
    struct Przypadek {
        Gid druga;
        const char* kwota;
        Long wynik;
    };
    const Przypadek przypadki[] = {
        {zapis(101), "500.01", erp::rozliczenie::ZlaKwota},          // above the entry's remaining amount
        {zapis(101), "-5.00", erp::rozliczenie::ZlaKwota},
        {zapis(103), "0", erp::rozliczenie::NiezgodneStrony},       // a receipt cannot settle our payment
        {zapis(105), "0", erp::rozliczenie::NiezgodneStrony},       // another office's entry
        {zapis(106), "0", erp::rozliczenie::NiezgodneStrony},       // another currency
        {zapis(999), "0", erp::rozliczenie::BrakObiektu},
        {Gid{2768, 1, 900, 1}, "0", erp::rozliczenie::NiezgodneStrony},  // the payment with itself
    };
    db::execRaw("INSERT INTO HYK.Zapisy (KAZ_GIDTyp, KAZ_GIDFirma, KAZ_GIDNumer, KAZ_RP, KAZ_Kwota, KAZ_Pozostaje, "
                "KAZ_Waluta, KAZ_KntTyp, KAZ_KntFirma, KAZ_KntNumer) VALUES (784, 1, 106, 2, 100, 100, 'EUR', 4304, 1, 1)");
    for (const auto& p : przypadki) {
        svc::clearShownMessages();
        Decimal kwota = Decimal::of(p.kwota);
        EXPECT_EQ(bind<RozliczajSig>("Rozliczaj")(Wplata, p.druga, "", kwota, 0, 1, 0), p.wynik) << GID2NORM(p.druga);
        ASSERT_NE(svc::lastShownMessage(), nullptr);
        EXPECT_EQ(svc::lastShownMessage()->number, 2861);
    }
    EXPECT_EQ(pozostaje(Wplata), "800.0/800.0");
    EXPECT_EQ(pozostaje(zapis(101)), "500.00");
    EXPECT_EQ(rozrachunki(), 0);

    // A database failure half-way rolls the whole settlement back.
    db::execRaw("CREATE TEMP TRIGGER odmowa BEFORE INSERT ON Rozrachunki BEGIN SELECT RAISE(ABORT, 'odmowa'); END");
    Decimal kwota;
    EXPECT_EQ(bind<RozliczajSig>("Rozliczaj")(Wplata, zapis(101), "", kwota, 0, 1, 0), erp::rozliczenie::BladZapisu);
    EXPECT_EQ(pozostaje(Wplata), "800.0/800.0");
    EXPECT_EQ(pozostaje(zapis(101)), "500.00");
}

TEST_F(SettlementsTest, APartialSettlementAsksTheAmountProposingTheSmallerRemainder) {
    test::DialogAnswers d;
    d.answer("120,50").answer(std::nullopt).answer("abc");
    auto czesciowo = bind<RozliczajCzesciowoSig>("RozliczajCzesciowo");
    EXPECT_EQ(czesciowo(Wplata, zapis(101), "", 1), 0);
    ASSERT_EQ(d.asked.size(), 1u);
    EXPECT_EQ(d.asked[0].initial, "500.00");
    EXPECT_EQ(pozostaje(Wplata), "679.5/679.5");
    EXPECT_EQ(pozostaje(zapis(101)), "379.50");
    svc::clearShownMessages();
    EXPECT_EQ(czesciowo(Wplata, zapis(101), "", 1), erp::rozliczenie::Anulowane);
    EXPECT_EQ(svc::lastShownMessage(), nullptr) << "a cancel is no error";
    EXPECT_EQ(czesciowo(Wplata, zapis(101), "", 1), erp::rozliczenie::ZlaKwota);
    EXPECT_EQ(d.asked[1].initial, "379.50");
    EXPECT_EQ(pozostaje(zapis(101)), "379.50");
    EXPECT_EQ(rozrachunki(), 1);
}

TEST_F(SettlementsTest, APartialSettlementsAmountWithAThirdDecimalIsRefusedNotRounded) {
    test::DialogAnswers d;
    d.answer("120,505").answer("99.999");
    auto czesciowo = bind<RozliczajCzesciowoSig>("RozliczajCzesciowo");
    for (const char* wpisana : {"120,505", "99.999"}) {
        svc::clearShownMessages();
        EXPECT_EQ(czesciowo(Wplata, zapis(101), "", 1), erp::rozliczenie::ZlaKwota) << wpisana;
        ASSERT_NE(svc::lastShownMessage(), nullptr);
        EXPECT_NE(svc::lastShownMessage()->text.find(std::string("kwota \"") + wpisana + "\" ma więcej niż dwa miejsca po przecinku"),
                  std::string::npos) << svc::lastShownMessage()->text;
    }
    EXPECT_EQ(pozostaje(zapis(101)), "500.00");
    EXPECT_EQ(rozrachunki(), 0);
}

TEST_F(SettlementsTest, ACompensationPicksAnOpenPaymentOfTheOtherSide) {
    test::DialogAnswers d;
    d.answer("1").answer(std::nullopt);
    // The caller's buffer: our payment with its side swapped; the text of the thread record.
    auto& b = db::buf<TraPlat>();
    b = TraPlat{};
    b.GIDTyp = Wplata.Typ;
    b.GIDFirma = Wplata.Firma;
    b.GIDNumer = Wplata.Numer;
    b.GIDLp = Wplata.Lp;
    ASSERT_EQ(db::GET<TraPlat>(), 0);
    b.Typ = 3 - b.Typ;
    GLOBALTHREADS().objectText = "PLNVAT-7-1/11/2026";
    GLOBALREQUEST() = 103;
    bind<void()>("LISTAPLATNOSCIKONTRAHENTA_CALL")();
    EXPECT_EQ(GLOBALRESPONSE(), response::Completed);
    EXPECT_EQ(b.GIDNumer, Zwrot.Numer);
    EXPECT_NE(d.asked[0].title.find("1. Przelew 2026-12-25 200.00"), std::string::npos) << "only the refund line (no document: its form name): " << d.asked[0].title;
    EXPECT_EQ(d.asked[0].title.find("2. "), std::string::npos) << d.asked[0].title;
    EXPECT_EQ(bind<RozliczWiele>("ROZLICZWIELE")(Wplata, Zwrot, ""), 0);
    EXPECT_EQ(pozostaje(Wplata), "600.0/600.0");
    EXPECT_EQ(pozostaje(Zwrot), "0.0/0.0");
    // Cancelled: response 2 and the buffer as it was handed over.
    b.GIDNumer = Wplata.Numer;
    b.Typ = 2;
    bind<void()>("LISTAPLATNOSCIKONTRAHENTA_CALL")();
    EXPECT_EQ(GLOBALRESPONSE(), response::Cancelled);
    EXPECT_EQ(b.GIDNumer, Wplata.Numer);
    EXPECT_EQ(erp::settlementCalls().back().values[0], "103");
}

}  // namespace
