#include "engine/vatcalc/ObliczVat7.h"
#include "engine/vatcalc/ObliczVat7PiecZapytan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/db/change_stamp.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/transaction.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

using host::db::execParams;

namespace {

// One VAT line with its document, as the register holds it. Customs types (3376, 3378, 3379, 3387
// and other 33xx) get a SadNag header, the others a TraNag header.
struct LiniaVat7 {
    Short typ = 2033;
    Byte vatTyp = 2;          // 1 purchase, 2 sales
    Byte expo = 1;            // E
    Byte rodzaj = 1;          // R
    Byte flaga = 1;           // F
    const char* stawka = "23";  // S
    Byte odliczenia = 0;      // D: TSV_OdliczeniaVat of a purchase, TRV_Struktura of a sale
    const char* netto = "100.00";
    const char* vat = "23.00";
    Short rok = 2020;
    Short miesiac = 3;
    Byte korekta = 0;         // TRN_VatKorekta
    Short trnTyp = 1;
    Byte korektaOdlicz = 0;
    Long rolnik = 0;
    Byte nalOd = 0;
    Byte mpp = 0;
    const char* zrodlowa = "0";
    Byte zaksiegowano = 1;
    Long firmaNaglowka = 1;   // SAN_GIDFirma / TRN_GIDFirma (the line is always of company 1)
};

struct Przypadek {
    const char* opis;
    LiniaVat7 linia;
    Byte poziom;
    std::vector<std::string> oczekiwane;
    int flagaVat2 = 0;
    int rodzaj23 = 0;
    int zakupyStawkaZero = 0;
};

bool celny(Short typ) { return typ / 100 == 33; }

class ObliczVat7Test : public host::test::DbTest {
protected:
    Long numer_ = 0;

    void dodaj(const LiniaVat7& l) {
        const Long nr = ++numer_;
        const bool zakup = l.vatTyp == 1;
        const std::string zero = "0";
        const std::string np = zakup ? l.netto : zero, vp = zakup ? l.vat : zero;
        const std::string nr_ = zakup ? zero : l.netto, vr = zakup ? zero : l.vat;
        if (celny(l.typ)) {
            execParams("INSERT INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDFirma, SAN_GIDNumer, SAN_VatTyp, SAN_VatRejestr, "
                       "SAN_VatRok, SAN_VatMiesiac, SAN_Zaksiegowano, SAN_Stan) VALUES (?, ?, ?, ?, 'SAD', ?, ?, ?, 3)",
                       {std::int64_t{l.typ}, std::int64_t{l.firmaNaglowka}, std::int64_t{nr}, std::int64_t{l.vatTyp},
                        std::int64_t{l.rok}, std::int64_t{l.miesiac}, std::int64_t{l.zaksiegowano}});
        } else {
            execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_VatTyp, "
                       "TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_VatKorekta, TRN_KorektaOdlicz, "
                       "TRN_RolnikRyczalt, TRN_MPP, TRN_Zaksiegowano, TRN_Stan) VALUES (?, ?, ?, ?, ?, 'REJ', ?, ?, ?, "
                       "?, ?, ?, ?, 3)",
                       {std::int64_t{l.typ}, std::int64_t{l.firmaNaglowka}, std::int64_t{nr}, std::int64_t{l.trnTyp},
                        std::int64_t{l.vatTyp}, std::int64_t{l.rok}, std::int64_t{l.miesiac},
                        std::int64_t{l.korekta}, std::int64_t{l.korektaOdlicz}, std::int64_t{l.rolnik},
                        std::int64_t{l.mpp}, std::int64_t{l.zaksiegowano}});
        }
        execParams("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, "
                   "TRV_FlagaVat, TRV_Zrodlowa, TRV_Struktura, TRV_VatNalOd, TRV_RodzajZakupu, TRV_OdliczeniaVat, "
                   "TRV_NettoP, TRV_VatP, TRV_NettoR, TRV_VatR, TRV_ExpoNorm, TRV_DeklRok, TRV_DeklMiesiac, "
                   "TRV_Rozliczac) VALUES (?, 1, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
                   {std::int64_t{l.typ}, std::int64_t{nr}, std::string(l.stawka), std::int64_t{l.flaga},
                    std::string(l.zrodlowa), std::int64_t{l.odliczenia}, std::int64_t{l.nalOd},
                    std::int64_t{l.rodzaj}, std::int64_t{l.odliczenia}, np, vp, nr_, vr, std::int64_t{l.expo},
                    std::int64_t{l.rok}, std::int64_t{l.miesiac}});
        execParams("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_DeklRok, "
                   "TSV_DeklMiesiac, TSV_RodzajZakupu, TSV_OdliczeniaVat, TSV_NettoP, TSV_VatP, TSV_NettoR, "
                   "TSV_VatR, TSV_Rozliczac) VALUES (?, 1, ?, 1, 1, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
                   {std::int64_t{l.typ}, std::int64_t{nr}, std::int64_t{l.rok}, std::int64_t{l.miesiac},
                    std::int64_t{l.rodzaj}, std::int64_t{l.odliczenia}, np, vp, nr_, vr});
    }

    void wyczysc() {
        for (const char* t : {"TraNag", "SadNag", "TraVat", "TraSVat"}) host::db::execRaw(std::string("DELETE FROM HYK.") + t);
    }

    void przelacznik(const char* nazwa, int wartosc) {
        execParams("INSERT INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, USU_Nazwa, USU_Wartosc) "
                   "VALUES ((SELECT ifnull(max(USU_ID), 0) + 1 FROM HYK.UstawieniaUzytkownika), 0, "
                   "'Grupa_konfiguracji', ?, ?)",
                   {std::string(nazwa), std::to_string(wartosc)});
    }

    VatQueue oblicz(Short rok, Byte p, Byte poziom = 0, Short typ = vat7::TypVat7) {
        host::db::buf<PodNag>().GIDTyp = typ;
        VatQueue q;
        EXPECT_EQ(host::bind<ObliczVat7Sig>("OBLICZVAT7")(rok, p, q, 0, poziom), 0);
        return q;
    }
};

std::string stawka(const Decimal& d) { return d.normalized().toString(); }

// The keys of a queue as "ID,F,S", with " netto/vat" when the amounts are not the line's own;
// the period keys 116, 117, 119 and 171 are left out.
std::vector<std::string> klucze(const VatQueue& q, const LiniaVat7& l) {
    std::vector<std::string> k;
    for (const auto& r : q) {
        if (r.ID == 116 || r.ID == 117 || r.ID == 119 || r.ID == 171) continue;
        std::string s = std::to_string(r.ID) + "," + std::to_string(r.FLAGAVAT) + "," + stawka(r.STAWKA);
        if (!(r.NETTO == Decimal::of(l.netto) && r.VAT == Decimal::of(l.vat)))
            s += " " + r.NETTO.toString(2) + "/" + r.VAT.toString(2);
        k.push_back(s);
    }
    return k;
}

const VatQueueRow* klucz(const VatQueue& q, Byte id, Byte flaga = 0, const char* s = "0") {
    return findVatKey(q, id, flaga, Decimal::of(s));
}

LiniaVat7 sprzedaz(Byte e, Byte r, Byte f, const char* s) {
    LiniaVat7 l;
    l.expo = e;
    l.rodzaj = r;
    l.flaga = f;
    l.stawka = s;
    return l;
}

// Each case: a register of one line, its keys under the case's rule level and switches.
class ObliczVat7Reguly : public ObliczVat7Test {
protected:
    void uruchom(const std::vector<Przypadek>& przypadki) {
        for (const auto& p : przypadki) {
            wyczysc();
            host::db::execRaw("DELETE FROM HYK.UstawieniaUzytkownika WHERE USU_Klucz = 'Grupa_konfiguracji'");
            przelacznik("FlagaVat2", p.flagaVat2);
            przelacznik("Rodzaj23", p.rodzaj23);
            przelacznik("ZakupyStawkaZero", p.zakupyStawkaZero);
            dodaj(p.linia);
            VatQueue q = oblicz(p.linia.rok, Byte(p.linia.miesiac), p.poziom);
            EXPECT_EQ(klucze(q, p.linia), p.oczekiwane) << p.opis;
        }
    }
};

TEST_F(ObliczVat7Test, EmptyPeriodGivesExactlyTheFourPeriodKeys) {
    for (Short typ : {vat7::TypVat7, vat7::TypVat7K, vat7::TypVat7D})
        for (Byte poziom : {0, 16, 17, 20}) {
            VatQueue q = oblicz(2020, 3, poziom, typ);
            ASSERT_EQ(q.records(), 4u) << typ << " " << int(poziom);
            const Byte ids[] = {116, 117, 119, 171};
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(q[i].ID, ids[i]);
                EXPECT_EQ(q[i].FLAGAVAT, 0);
                EXPECT_TRUE(q[i].STAWKA.isZero());
                EXPECT_TRUE(q[i].NETTO.isZero());
                EXPECT_TRUE(q[i].VAT.isZero());
                EXPECT_EQ(q[i].POZYCJA, 0);
                EXPECT_EQ(q[i].MIESIAC, 0);
            }
        }
}

TEST_F(ObliczVat7Test, SixMonthWindowEndsWithThePeriodsLastMonth) {
    // One taxable sale per declaration month from 2019-07 to 2020-12, its net a power of two, so
    // that the sum names the months read.
    const std::vector<std::pair<Short, Short>> miesiace = [] {
        std::vector<std::pair<Short, Short>> m;
        for (int i = 0; i < 18; ++i) m.push_back({Short(2019 + (6 + i) / 12), Short((6 + i) % 12 + 1)});
        return m;
    }();
    auto bit = [&](Short rok, Short mies) {
        for (size_t i = 0; i < miesiace.size(); ++i)
            if (miesiace[i] == std::pair<Short, Short>{rok, mies}) return 1LL << i;
        return 0LL;
    };
    std::vector<std::string> kwoty;
    kwoty.reserve(miesiace.size());
    for (auto [rok, mies] : miesiace) {
        kwoty.push_back(std::to_string(bit(rok, mies)) + ".00");
        LiniaVat7 l;
        l.rok = rok;
        l.miesiac = mies;
        l.netto = kwoty.back().c_str();
        dodaj(l);
    }
    auto zakres = [&](Short r0, Short m0, Short r1, Short m1) {
        long long s = 0;
        for (auto [rok, mies] : miesiace)
            if (rok * 100 + mies >= r0 * 100 + m0 && rok * 100 + mies <= r1 * 100 + m1) s += bit(rok, mies);
        return Decimal(s);
    };
    struct Okno { Short typ; Byte p; Decimal oczekiwane; };
    const Okno okna[] = {
        {vat7::TypVat7, 3, zakres(2019, 10, 2020, 3)},  {vat7::TypVat7, 5, zakres(2019, 12, 2020, 5)},
        {vat7::TypVat7, 6, zakres(2020, 1, 2020, 6)},   {vat7::TypVat7K, 1, zakres(2019, 10, 2020, 3)},
        {vat7::TypVat7K, 2, zakres(2020, 1, 2020, 6)},  {vat7::TypVat7D, 4, zakres(2020, 7, 2020, 12)},
        {vat7::TypVat7, 1, zakres(2019, 8, 2020, 1)},   {vat7::TypVat7, 12, zakres(2020, 7, 2020, 12)},
        {vat7::TypVat7K, 3, zakres(2020, 4, 2020, 9)},  {vat7::TypVat7D, 1, zakres(2019, 10, 2020, 3)},
    };
    for (const auto& o : okna) {
        VatQueue q = oblicz(2020, o.p, 0, o.typ);
        ASSERT_TRUE(klucz(q, 117));
        EXPECT_EQ(klucz(q, 117)->NETTO, o.oczekiwane) << o.typ << " " << int(o.p);
        EXPECT_EQ(klucz(q, 116)->NETTO, o.oczekiwane) << o.typ << " " << int(o.p);
    }
    // The window as the texts state it.
    const vat7::Ustawienia u;
    EXPECT_NE(vat7::piecZapytan::zapytanieSprzedazSzesciuMiesiecy({2020, 3, false}, u).find("BETWEEN 201910 AND 202003"),
              std::string::npos);
    EXPECT_NE(vat7::piecZapytan::zapytanieSprzedazSzesciuMiesiecy({2020, 4, true}, u).find("BETWEEN 202007 AND 202012"),
              std::string::npos);
}

TEST_F(ObliczVat7Test, SixMonthTotalsCountFlagTwoOnlyWithTheSwitch) {
    LiniaVat7 opodatkowana;
    opodatkowana.netto = "1000.00";
    LiniaVat7 zwolniona = opodatkowana;
    zwolniona.flaga = 0;
    zwolniona.netto = "200.00";
    LiniaVat7 np = opodatkowana;
    np.flaga = 2;
    np.netto = "30.00";
    for (const auto& l : {opodatkowana, zwolniona, np}) dodaj(l);
    VatQueue q = oblicz(2020, 3);
    EXPECT_EQ(klucz(q, 116)->NETTO, Decimal::of("1000.00"));
    EXPECT_EQ(klucz(q, 117)->NETTO, Decimal::of("1200.00"));
    przelacznik("FlagaVat2", 1);
    q = oblicz(2020, 3);
    EXPECT_EQ(klucz(q, 116)->NETTO, Decimal::of("1000.00"));
    EXPECT_EQ(klucz(q, 117)->NETTO, Decimal::of("1230.00"));
}

TEST_F(ObliczVat7Test, QuarterReadsItsThreeMonthsInEveryPass) {
    for (Short m : {6, 7, 9, 10}) {
        LiniaVat7 s;
        s.miesiac = m;
        dodaj(s);
        LiniaVat7 zakup;
        zakup.typ = 1521;
        zakup.vatTyp = 1;
        zakup.odliczenia = 1;
        zakup.miesiac = m;
        dodaj(zakup);
        LiniaVat7 sad = zakup;
        sad.typ = 3376;
        sad.expo = 2;
        dodaj(sad);
        LiniaVat7 sadSprzedaz = s;
        sadSprzedaz.typ = 3379;
        sadSprzedaz.expo = 2;
        sadSprzedaz.rodzaj = 5;
        dodaj(sadSprzedaz);
    }
    VatQueue q = oblicz(2020, 3, 0, vat7::TypVat7K);
    EXPECT_EQ(klucz(q, 0, 1, "23")->NETTO, Decimal::of("200.00"));     // Q4: months 7 and 9
    EXPECT_EQ(klucz(q, 111)->NETTO, Decimal::of("400.00"));            // Q2 and Q3
    EXPECT_EQ(klucz(q, 127)->NETTO, Decimal::of("200.00"));            // Q5
    EXPECT_EQ(klucz(q, 119)->NETTO, Decimal::of("400.00"));
    q = oblicz(2020, 9, 0, vat7::TypVat7);
    EXPECT_EQ(klucz(q, 111)->NETTO, Decimal::of("200.00"));
}

TEST_F(ObliczVat7Reguly, SalesRules) {
    auto T = [](LiniaVat7 l, Short typ) { l.typ = typ; return l; };
    auto Kor = [](LiniaVat7 l) { l.korekta = 1; return l; };
    auto D = [](LiniaVat7 l, Byte d) { l.odliczenia = d; return l; };
    auto Nal = [](LiniaVat7 l, Byte n) { l.nalOd = n; return l; };
    auto Zr = [](LiniaVat7 l) { l.zrodlowa = "8"; return l; };
    uruchom({
        {"internal document, VAT of kind 2 at level 17: VAT only", Nal(T(sprzedaz(1, 1, 1, "23"), 2044), 2), 17,
         {"168,0,0 0.00/23.00"}},
        {"internal document, kind 4 at level 20", Nal(T(sprzedaz(1, 1, 1, "23"), 2036), 4), 20, {"170,0,0 0.00/23.00"}},
        {"internal document, kind 2 at level 16: general rules", Nal(T(sprzedaz(1, 1, 1, "23"), 2044), 2), 16, {"0,1,23"}},
        {"kind of VAT on a trade document: general rules", Nal(sprzedaz(1, 1, 1, "23"), 2), 17, {"0,1,23"}},
        {"internal document, kind 5 at level 17: general rules", Nal(T(sprzedaz(1, 1, 1, "23"), 2036), 5), 17, {"0,1,23"}},
        {"E15 F2 internal: ignored", T(sprzedaz(15, 1, 2, "0"), 2036), 0, {}},
        {"E14 internal goods", T(sprzedaz(14, 1, 1, "23"), 2036), 0, {"150,0,0"}},
        {"E14 internal services go on to the EU rules", T(sprzedaz(14, 5, 1, "23"), 2036), 0, {"127,0,0"}},
        {"E14 F2 internal goes on to the EU rules: no key", T(sprzedaz(14, 1, 2, "0"), 2036), 17, {}},
        {"E14 R7 internal: goods, no means-of-transport key", T(sprzedaz(14, 7, 1, "23"), 2036), 0, {"150,0,0"}},
        {"E10 R7 trade document: no means-of-transport key", sprzedaz(10, 7, 1, "23"), 0, {"126,0,0"}},
        {"customs E2 goods", T(sprzedaz(2, 1, 1, "23"), 3379), 0, {"150,0,0"}},
        {"customs E2 F2: ignored", T(sprzedaz(2, 1, 2, "0"), 3387), 0, {}},
        {"customs E2 services: import of services", T(sprzedaz(2, 5, 1, "23"), 3379), 0, {"127,0,0"}},
        {"customs E12 means of transport: 162 and its regular key", T(sprzedaz(12, 7, 1, "23"), 3379), 0,
         {"126,0,0", "162,0,0"}},
        {"E20 trade document", sprzedaz(20, 1, 1, "23"), 0, {"135,0,0", "154,1,23", "156,1,23"}},
        {"E20 internal document", T(sprzedaz(20, 1, 1, "23"), 2036), 0, {"135,0,0", "154,2,0", "155,1,23"}},
        {"E20 customs document", T(sprzedaz(20, 5, 1, "8"), 3387), 0, {"135,0,0", "154,2,0", "155,1,8"}},
        {"E21 R8 rate 4 is not kept", sprzedaz(21, 8, 1, "4"), 0, {"151,1,0"}},
        {"E21 R8 rate 23 kept", sprzedaz(21, 8, 1, "23"), 0, {"151,1,23"}},
        {"E21 R1 F2", sprzedaz(21, 1, 2, "0"), 0, {"143,2,0", "153,2,0"}},
        {"E21 R5 F0", sprzedaz(21, 5, 0, "0"), 0, {"115,0,0", "160,0,0"}},
        {"E21 R1 F1 S0 at level 16", sprzedaz(21, 1, 1, "0"), 16, {"159,1,0"}},
        {"E21 R1 F1 S0 below 16", sprzedaz(21, 1, 1, "0"), 0, {"0,1,0"}},
        {"E21 R5 F1 S8", sprzedaz(21, 5, 1, "8"), 0, {"0,1,8"}},
        {"E21 R1 F1 S4: nothing", sprzedaz(21, 1, 1, "4"), 0, {}},
        {"E21 R3: nothing", sprzedaz(21, 3, 1, "23"), 0, {}},
        {"E22 S0", sprzedaz(22, 1, 1, "0"), 0, {"144,1,0"}},
        {"E22 S8", sprzedaz(22, 1, 1, "8"), 0, {"0,1,8"}},
        {"E22 F0: nothing", sprzedaz(22, 1, 0, "0"), 0, {}},
        {"E23 taxable zero rate, switch off", sprzedaz(23, 1, 1, "0"), 0, {"143,2,0", "153,1,0"}},
        {"E23 taxable zero rate, switch on", sprzedaz(23, 1, 1, "0"), 0, {"0,1,0", "153,1,0"}, 0, 1},
        {"E23 R5 S23", sprzedaz(23, 5, 1, "23"), 0, {"143,2,0", "153,1,23"}},
        {"E23 R3", sprzedaz(23, 3, 1, "0"), 0, {"143,2,0"}},
        {"E23 F0 R1", sprzedaz(23, 1, 0, "0"), 0, {"143,2,0", "153,0,0"}},
        {"E23 R8 F1 S4: rate not kept, no second key", sprzedaz(23, 8, 1, "4"), 0, {"143,2,0"}},
        {"E10 goods", sprzedaz(10, 1, 1, "23"), 0, {"126,0,0"}},
        {"E24 goods", sprzedaz(24, 1, 1, "23"), 0, {"157,0,0"}},
        {"E25 S0 internal", T(sprzedaz(25, 1, 1, "0"), 2044), 0, {"157,0,0"}},
        {"E10 R8 outside G4: skipped", sprzedaz(10, 8, 1, "23"), 0, {}},
        {"E11 R6 S0 outside G4: nothing", sprzedaz(11, 6, 0, "0"), 0, {}},
        {"E10 services outside G4: skipped", sprzedaz(10, 5, 1, "23"), 0, {}},
        {"E10 services internal", T(sprzedaz(10, 5, 1, "23"), 2036), 0, {"127,0,0"}},
        {"E11 R8 internal", T(sprzedaz(11, 8, 1, "23"), 2044), 0, {"152,0,0"}},
        {"E11 R6", sprzedaz(11, 6, 1, "23"), 0, {"128,0,0"}},
        {"E10 S0 outside G4: nothing", sprzedaz(10, 1, 1, "0"), 0, {}},
        {"E10 S0 internal", T(sprzedaz(10, 1, 1, "0"), 2036), 0, {"126,0,0"}},
        {"E13 F2 internal at level 17", T(sprzedaz(13, 1, 2, "0"), 2036), 17, {"126,0,0"}},
        {"E13 F2 internal at level 16", T(sprzedaz(13, 1, 2, "0"), 2036), 16, {}},
        {"E12 F2 customs at level 17", T(sprzedaz(12, 1, 2, "0"), 3379), 17, {"126,0,0"}},
        {"E12 F2 internal at level 17: nothing", T(sprzedaz(12, 1, 2, "0"), 2036), 17, {}},
        {"E13 F2 customs at level 17: nothing", T(sprzedaz(13, 1, 2, "0"), 3387), 17, {}},
        {"E13 F2 internal R5 at level 17: nothing", T(sprzedaz(13, 5, 2, "0"), 2044), 17, {}},
        {"E6 goods S0", sprzedaz(6, 1, 1, "0"), 0, {"124,0,0"}},
        {"E8 goods S0", sprzedaz(8, 1, 1, "0"), 0, {"124,0,0", "125,0,0"}},
        {"E6 goods S23", sprzedaz(6, 1, 1, "23"), 0, {"0,1,23"}},
        {"E6 R8 S0", sprzedaz(6, 8, 1, "0"), 0, {"151,1,0"}},
        {"E6 R8 S23", sprzedaz(6, 8, 1, "23"), 0, {"151,1,23"}},
        {"E9 services F0", sprzedaz(9, 5, 0, "0"), 0, {"0,0,0", "125,0,0"}},
        {"E16 goods F0 S23", sprzedaz(16, 1, 0, "23"), 0, {"0,0,0"}},
        {"E16 services F0", sprzedaz(16, 5, 0, "0"), 0, {"0,0,0"}},
        {"E17 services F1 S0", sprzedaz(17, 5, 1, "0"), 0, {"0,1,0"}},
        {"E7 goods F2", sprzedaz(7, 1, 2, "0"), 0, {"143,2,0"}},
        {"correction F1 S23", Kor(sprzedaz(1, 1, 1, "23")), 0, {"113,1,23"}},
        {"correction F1 S0 E2", Kor(sprzedaz(2, 1, 1, "0")), 0, {"114,1,0"}},
        {"correction F1 S0 E4", Kor(sprzedaz(4, 5, 1, "0")), 0, {"114,1,0"}},
        {"correction F1 E18 R1 S23", Kor(sprzedaz(18, 1, 1, "23")), 0, {"113,1,23"}},
        {"correction F1 E18 R8", Kor(sprzedaz(18, 8, 1, "23")), 0, {"151,1,23"}},
        {"correction F1 E19 R1 S0", Kor(sprzedaz(19, 1, 1, "0")), 0, {"124,0,0"}},
        {"correction F0 at level 16", Kor(sprzedaz(1, 1, 0, "0")), 16, {"161,0,0"}},
        {"correction F0 below 16", Kor(sprzedaz(1, 5, 0, "0")), 0, {"115,0,0"}},
        {"correction F0 R3", Kor(sprzedaz(1, 3, 0, "0")), 0, {"255,0,0"}},
        {"correction F2 switch off", Kor(sprzedaz(1, 1, 2, "0")), 0, {"255,2,0"}},
        {"correction F2 switch on D0", Kor(sprzedaz(1, 1, 2, "0")), 0, {"113,1,0"}, 1},
        {"correction F2 switch on D2 level 17", D(Kor(sprzedaz(1, 5, 2, "0")), 2), 17, {"161,0,0"}, 1},
        {"correction F2 switch on D1", D(Kor(sprzedaz(1, 1, 2, "0")), 1), 0, {"255,2,0"}, 1},
        {"correction F2 switch on D2 below 16", D(Kor(sprzedaz(1, 1, 2, "0")), 2), 0, {"115,0,0"}, 1},
        {"correction F2 switch on D0 E18 R1: taxable now", Kor(sprzedaz(18, 1, 2, "0")), 0, {"113,1,0"}, 1},
        {"correction F2 switch on D2 E19 R8", D(Kor(sprzedaz(19, 8, 2, "0")), 2), 0, {"151,2,0", "255,2,0"}, 1},
        {"correction F2 E18 R1", Kor(sprzedaz(18, 1, 2, "0")), 0, {"143,2,0", "255,2,0"}},
        {"correction F0 E19 R8", Kor(sprzedaz(19, 8, 0, "5")), 0, {"151,0,5", "255,0,0"}},
        {"sale F1 S0 E2", sprzedaz(2, 1, 1, "0"), 0, {"100,1,0"}},
        {"sale with a source rate", Zr(sprzedaz(1, 1, 1, "23")), 0, {"118,1,23"}},
        {"sale F1 S0 E4 with a source rate", Zr(sprzedaz(4, 1, 1, "0")), 0, {"100,1,0"}},
        {"sale F0 with a source rate", Zr(sprzedaz(1, 1, 0, "0")), 0, {"0,0,0"}},
        {"sale F2 switch off", sprzedaz(1, 1, 2, "0"), 0, {"255,2,0"}},
        {"sale F2 switch on D0", sprzedaz(1, 1, 2, "0"), 0, {"0,1,0"}, 1},
        {"sale F2 switch on D2", D(sprzedaz(1, 1, 2, "0"), 2), 0, {"0,2,0"}, 1},
        {"sale F2 switch on D1", D(sprzedaz(1, 1, 2, "0"), 1), 0, {"255,2,0"}, 1},
        {"sale F1 S23", sprzedaz(1, 1, 1, "23"), 0, {"0,1,23"}},
        {"sale F1 S4 keeps its rate", sprzedaz(1, 1, 1, "4"), 0, {"0,1,4"}},
        {"sale F0", sprzedaz(1, 1, 0, "0"), 0, {"0,0,0"}},
    });
}

LiniaVat7 zakup(Byte r, Byte d, Short typ = 1521) {
    LiniaVat7 l;
    l.typ = typ;
    l.vatTyp = 1;
    l.rodzaj = r;
    l.odliczenia = d;
    return l;
}

TEST_F(ObliczVat7Reguly, PurchaseRules) {
    auto Trn34 = [](LiniaVat7 l, const char* netto, const char* vat) {
        l.trnTyp = 34;
        l.netto = netto;
        l.vat = vat;
        return l;
    };
    auto KorOdl = [](LiniaVat7 l) { l.korektaOdlicz = 1; return l; };
    auto E = [](LiniaVat7 l, Byte e) { l.expo = e; return l; };
    auto Rolnik = [](LiniaVat7 l) { l.rolnik = 1; return l; };
    auto S = [](LiniaVat7 l, const char* s) { l.stawka = s; return l; };
    uruchom({
        {"type 34 negative net at level 17", Trn34(zakup(1, 3), "-100.00", "-23.00"), 17, {"166,0,0"}},
        {"type 34 positive net at level 17", Trn34(zakup(1, 3), "100.00", "23.00"), 17, {"164,0,0"}},
        {"type 34 negative net, D1", Trn34(zakup(1, 1, 1529), "-100.00", "-23.00"), 18, {"165,0,0"}},
        {"type 34 positive net, D1", Trn34(zakup(1, 1), "100.00", "23.00"), 17, {"163,0,0"}},
        {"type 34 D2 at level 17: nothing", Trn34(zakup(1, 2), "100.00", "23.00"), 17, {}},
        {"type 34 zero net falls to the general rules", Trn34(zakup(1, 3), "0.00", "23.00"), 17, {"112,0,0"}},
        {"type 34 with deduction correction at level 16", KorOdl(Trn34(zakup(1, 3), "100.00", "23.00")), 16, {"158,0,0"}},
        {"type 34 at level 16 without it: general rules", Trn34(zakup(1, 3), "100.00", "23.00"), 16, {"112,0,0"}},
        {"type 34 at level 0: general rules", Trn34(zakup(1, 1), "-100.00", "-23.00"), 0, {"111,0,0"}},
        {"type 34 with deduction correction at level 17: by sign", KorOdl(Trn34(zakup(1, 1), "100.00", "23.00")), 17,
         {"163,0,0"}},
        {"type 34 outside GP with deduction correction: general rules", KorOdl(Trn34(zakup(1, 3, 2033), "100.00", "23.00")),
         16, {"112,0,0"}},
        {"deduction correction, fixed assets D1", KorOdl(zakup(3, 1)), 0, {"131,0,0"}},
        {"deduction correction, fixed assets D3", KorOdl(zakup(4, 3)), 0, {"132,0,0"}},
        {"deduction correction, goods D1", KorOdl(zakup(1, 1)), 0, {"133,0,0"}},
        {"deduction correction, services D3", KorOdl(zakup(5, 3)), 0, {"134,0,0"}},
        {"deduction correction D2: nothing", KorOdl(zakup(1, 2)), 0, {}},
        {"acquisition E8 R6", E(zakup(6, 1), 8), 0, {"109,0,0", "128,0,0"}},
        {"acquisition E9 goods", E(zakup(1, 1), 9), 0, {"111,0,0", "126,0,0"}},
        {"acquisition E8 R6 D2", E(zakup(6, 2), 8), 0, {"128,0,0", "141,0,0"}},
        {"acquisition E9 R9", E(zakup(9, 1), 9), 0, {"126,0,0"}},
        {"fixed assets D1", zakup(3, 1), 0, {"109,0,0"}},
        {"R6 D2", zakup(6, 2), 0, {"141,0,0"}},
        {"R6 D3", zakup(6, 3), 0, {"142,0,0"}},
        {"R4 D3", zakup(4, 3), 0, {"110,0,0"}},
        {"R3 D2: nothing", zakup(3, 2), 0, {}},
        {"services internal document", zakup(5, 1, 2036), 0, {"111,0,0", "127,0,0"}},
        {"services abroad internal document", zakup(8, 3, 2044), 0, {"112,0,0", "152,0,0"}},
        {"services trade document", zakup(5, 1), 0, {"111,0,0"}},
        {"services abroad trade document", zakup(8, 1), 0, {"111,0,0"}},
        {"R7 D2", zakup(7, 2), 0, {"140,0,0"}},
        {"flat-rate farmer D1", Rolnik(zakup(1, 1)), 0, {"111,0,0", "129,0,0"}},
        {"flat-rate farmer D3", Rolnik(zakup(2, 3)), 0, {"112,0,0", "130,0,0"}},
        {"flat-rate farmer R7 D2", Rolnik(zakup(7, 2)), 0, {"140,0,0"}},
        {"flat-rate farmer, fixed assets: no farmer key", Rolnik(zakup(3, 1)), 0, {"109,0,0"}},
        {"R9: nothing", zakup(9, 1), 0, {}},
        {"rate 0 without the switch is not read", S(zakup(1, 1), "0"), 0, {}},
        {"rate 0 with the switch", S(zakup(1, 1), "0"), 0, {"111,0,0"}, 0, 0, 1},
        {"flag 0 is never read", [] { LiniaVat7 l = zakup(1, 1); l.flaga = 0; return l; }(), 0, {}},
    });
}

TEST_F(ObliczVat7Reguly, CustomsPurchaseRules) {
    auto E = [](LiniaVat7 l, Byte e) { l.expo = e; return l; };
    uruchom({
        {"customs document goods", E(zakup(1, 1, 3376), 2), 0, {"111,0,0"}},
        {"customs document 3378 fixed assets D3", E(zakup(6, 3, 3378), 2), 0, {"142,0,0"}},
        {"other customs type, import of goods: skipped", E(zakup(1, 1, 3380), 2), 0, {}},
        {"other customs type, services", E(zakup(5, 1, 3380), 2), 0, {"111,0,0"}},
        {"customs R7 D2", zakup(7, 2, 3376), 0, {"140,0,0"}},
        {"customs R4 D1", zakup(4, 1, 3376), 0, {"109,0,0"}},
        {"customs D3", zakup(2, 3, 3376), 0, {"112,0,0"}},
        {"customs R6 D2", zakup(6, 2, 3376), 0, {"141,0,0"}},
        {"customs R3 D2: nothing", zakup(3, 2, 3376), 0, {}},
        {"customs R9 D1: deducted as goods", zakup(9, 1, 3376), 0, {"111,0,0"}},
        {"customs document 3378, fixed assets D3", zakup(3, 3, 3378), 0, {"110,0,0"}},
    });
}

TEST_F(ObliczVat7Test, RunningSalesTotalAndItsKey) {
    LiniaVat7 srodek = sprzedaz(12, 7, 1, "23");
    srodek.typ = 3379;
    srodek.netto = "50.00";
    dodaj(srodek);                        // into the total twice
    LiniaVat7 zwykla = sprzedaz(1, 1, 1, "23");
    dodaj(zwykla);
    LiniaVat7 pominieta = sprzedaz(15, 1, 2, "0");
    pominieta.typ = 2036;
    pominieta.netto = "1000.00";
    dodaj(pominieta);                     // ignored entirely
    LiniaVat7 tylkoVat = sprzedaz(1, 1, 1, "23");
    tylkoVat.typ = 2044;
    tylkoVat.nalOd = 2;
    tylkoVat.netto = "7000.00";
    dodaj(tylkoVat);                      // VAT only at level 17, not in the total
    VatQueue q = oblicz(2020, 3, 17);
    EXPECT_EQ(klucz(q, 119)->NETTO, Decimal::of("200.00"));
    EXPECT_EQ(klucz(q, 162)->NETTO, Decimal::of("50.00"));
    EXPECT_EQ(klucz(q, 168)->NETTO, Decimal::of("0.00"));
    EXPECT_EQ(klucz(q, 168)->VAT, Decimal::of("23.00"));
}

TEST_F(ObliczVat7Test, SplitPaymentMarkComesFromTradeSalesOnly) {
    LiniaVat7 l = sprzedaz(1, 1, 1, "23");
    dodaj(l);
    EXPECT_EQ(klucz(oblicz(2020, 3), 171)->NETTO, Decimal(0));
    l.mpp = 1;
    dodaj(l);
    const VatQueue q = oblicz(2020, 3);
    EXPECT_EQ(klucz(q, 171)->NETTO, Decimal(1));
    EXPECT_EQ(klucz(q, 171)->VAT, Decimal(0));
}

TEST_F(ObliczVat7Test, KeysStayInKeyOrderAndSharedKeysAddUp) {
    LiniaVat7 nabycie = zakup(1, 1);
    nabycie.expo = 9;
    dodaj(nabycie);                       // purchases: 126 and 111
    LiniaVat7 wdt = sprzedaz(10, 1, 1, "23");
    wdt.netto = "40.00";
    wdt.vat = "9.20";
    dodaj(wdt);                           // sales: 126 again
    dodaj(sprzedaz(1, 1, 1, "8"));
    dodaj(sprzedaz(1, 1, 1, "5"));
    const VatQueue q = oblicz(2020, 3);
    EXPECT_EQ(klucz(q, 126)->NETTO, Decimal::of("140.00"));
    EXPECT_EQ(klucz(q, 126)->VAT, Decimal::of("32.20"));
    for (size_t i = 1; i < q.records(); ++i)
        EXPECT_LT(std::tie(q[i - 1].ID, q[i - 1].FLAGAVAT, q[i - 1].STAWKA), std::tie(q[i].ID, q[i].FLAGAVAT, q[i].STAWKA));
}

TEST_F(ObliczVat7Test, CompanyIdentifier110339ReadsPostedDocumentsOnly) {
    for (Byte posted : {0, 1}) {
        LiniaVat7 s = sprzedaz(1, 1, 1, "23");
        s.zaksiegowano = posted;
        dodaj(s);
        LiniaVat7 z = zakup(1, 1);
        z.zaksiegowano = posted;
        dodaj(z);
        LiniaVat7 sad = zakup(1, 1, 3376);
        sad.zaksiegowano = posted;
        dodaj(sad);
        LiniaVat7 sadS = sprzedaz(2, 5, 1, "23");
        sadS.typ = 3379;
        sadS.zaksiegowano = posted;
        dodaj(sadS);
    }
    VatQueue wszystkie = oblicz(2020, 3);
    EXPECT_EQ(klucz(wszystkie, 0, 1, "23")->NETTO, Decimal::of("200.00"));
    EXPECT_EQ(klucz(wszystkie, 111)->NETTO, Decimal::of("400.00"));
    EXPECT_EQ(klucz(wszystkie, 127)->NETTO, Decimal::of("200.00"));
    EXPECT_EQ(klucz(wszystkie, 117)->NETTO, Decimal::of("200.00"));

    host::Grupa_konfiguracji().IdentyfikatorFirmy = 110339;
    VatQueue zaksiegowane = oblicz(2020, 3);
    EXPECT_EQ(klucz(zaksiegowane, 0, 1, "23")->NETTO, Decimal::of("100.00"));
    EXPECT_EQ(klucz(zaksiegowane, 111)->NETTO, Decimal::of("200.00"));
    EXPECT_EQ(klucz(zaksiegowane, 127)->NETTO, Decimal::of("100.00"));
    EXPECT_EQ(klucz(zaksiegowane, 117)->NETTO, Decimal::of("100.00"));
    vat7::Ustawienia u = vat7::ustawieniaZKonfiguracji(0);
    EXPECT_TRUE(u.tylkoZaksiegowane);
    const vat7::Okres o{2020, 3, false};
    for (const std::string& sql : {vat7::piecZapytan::zapytanieSprzedazSzesciuMiesiecy(o, u), vat7::piecZapytan::zapytanieZakupy(o, u),
                                   vat7::piecZapytan::zapytanieSprzedaz(o, u)})
        EXPECT_NE(sql.find(" AND B.TRN_Zaksiegowano = 1 "), std::string::npos) << sql;
    for (const std::string& sql : {vat7::piecZapytan::zapytanieZakupySAD(o, u), vat7::piecZapytan::zapytanieSprzedazSAD(o, u)})
        EXPECT_NE(sql.find(" AND SAN_Zaksiegowano = 1 "), std::string::npos) << sql;
}

TEST_F(ObliczVat7Test, From17The110339PurchaseQuerySplitsTransactionType34BySign) {
    LiniaVat7 plus = zakup(1, 3);
    plus.trnTyp = 34;
    plus.netto = "300.00";
    plus.vat = "69.00";
    LiniaVat7 minus = plus;
    minus.netto = "-100.00";
    minus.vat = "-23.00";
    dodaj(plus);
    dodaj(minus);
    // Grouped together the pair nets to +200.
    VatQueue q = oblicz(2020, 3, 17);
    EXPECT_EQ(klucz(q, 164)->NETTO, Decimal::of("200.00"));
    EXPECT_FALSE(klucz(q, 166));

    host::Grupa_konfiguracji().IdentyfikatorFirmy = 110339;
    q = oblicz(2020, 3, 17);
    EXPECT_EQ(klucz(q, 164)->NETTO, Decimal::of("300.00"));
    EXPECT_EQ(klucz(q, 166)->NETTO, Decimal::of("-100.00"));

    vat7::Ustawienia u = vat7::ustawieniaZKonfiguracji(17);
    const vat7::Okres o{2020, 3, false};
    EXPECT_EQ(vat7::piecZapytan::zapytanieZakupy(o, u).substr(vat7::piecZapytan::zapytanieZakupy(o, u).find(" GROUP BY")),
              " GROUP BY TRV_GIDTyp, TRV_StawkaPod, TRV_FlagaVAT, TSV_DeklRok, TSV_DeklMiesiac, TSV_RodzajZakupu, "
              "TSV_OdliczeniaVat, B.TRN_VatRok, B.TRN_VatMiesiac,B.TRN_VatKorekta,TRV_ExpoNorm,B.TRN_RolnikRyczalt,"
              "B.TRN_KorektaOdlicz,TRN_TRNTyp, case when B.TrN_TrNTyp = 34 then case when TSV_NettoP >= 0 and "
              "TSV_NettoR >= 0 then 1 else 0 end else 0 end");
    u.poziom = 16;
    EXPECT_EQ(vat7::piecZapytan::zapytanieZakupy(o, u).find("case when B.TrN_TrNTyp"), std::string::npos);
}

TEST_F(ObliczVat7Test, ZeroRatePurchasesSwitchDropsTheRateCondition) {
    const vat7::Okres o{2020, 3, false};
    vat7::Ustawienia u;
    EXPECT_NE(vat7::piecZapytan::zapytanieZakupy(o, u).find(" AND TRV_StawkaPod<>0"), std::string::npos);
    EXPECT_NE(vat7::piecZapytan::zapytanieZakupySAD(o, u).find(" AND TRV_StawkaPod<>0"), std::string::npos);
    przelacznik("ZakupyStawkaZero", 1);
    u = vat7::ustawieniaZKonfiguracji(0);
    EXPECT_EQ(vat7::piecZapytan::zapytanieZakupy(o, u).find("TRV_StawkaPod<>0"), std::string::npos);
    EXPECT_EQ(vat7::piecZapytan::zapytanieZakupySAD(o, u).find("TRV_StawkaPod<>0"), std::string::npos);
}

TEST_F(ObliczVat7Test, CustomsSalesJoinTheirHeaderOnTheFullKey) {
    LiniaVat7 obca = sprzedaz(2, 5, 1, "23");
    obca.typ = 3379;
    obca.firmaNaglowka = 2;   // a header of another company with the same type and number
    dodaj(obca);
    VatQueue q = oblicz(2020, 3);
    EXPECT_FALSE(klucz(q, 127));
    EXPECT_EQ(q.records(), 4u);
}

TEST_F(ObliczVat7Test, SumsAreDecimalExact) {
    for (const char* n : {"0.10", "0.20", "-0.30"}) {
        LiniaVat7 l = sprzedaz(1, 1, 1, "23");
        l.netto = n;
        l.vat = n;
        dodaj(l);
    }
    VatQueue q = oblicz(2020, 3);
    EXPECT_EQ(klucz(q, 0, 1, "23")->NETTO.toString(), "0.00");
    EXPECT_EQ(klucz(q, 0, 1, "23")->VAT.toString(), "0.00");
    wyczysc();
    for (const char* n : {"4999999999999.49", "4999999999999.49", "0.01"}) {
        LiniaVat7 l = sprzedaz(1, 1, 1, "8");
        l.netto = n;
        l.vat = "0.01";
        dodaj(l);
    }
    for (int i = 0; i < 300; ++i) {
        LiniaVat7 l = zakup(1, 1);
        l.netto = "0.07";
        l.vat = "0.01";
        dodaj(l);
    }
    q = oblicz(2020, 3);
    EXPECT_EQ(klucz(q, 0, 1, "8")->NETTO.toString(), "9999999999998.99");
    EXPECT_EQ(klucz(q, 0, 1, "8")->VAT.toString(), "0.03");
    EXPECT_EQ(klucz(q, 111)->NETTO.toString(), "21.00");
    EXPECT_EQ(klucz(q, 111)->VAT.toString(), "3.00");
}

TEST_F(ObliczVat7Test, SilentModeIsMonthlyAndRestoresTheCallersType) {
    LiniaVat7 l = sprzedaz(1, 1, 1, "23");
    l.miesiac = 2;
    dodaj(l);
    LiniaVat7 inny = l;
    inny.miesiac = 3;
    dodaj(inny);
    host::db::buf<PodNag>().GIDTyp = vat7::TypVat7K;
    VatQueue q;
    EXPECT_EQ(host::bind<ObliczVat7Sig>("OBLICZVAT7")(2020, 2, q, 1, 0), 0);
    EXPECT_EQ(klucz(q, 0, 1, "23")->NETTO, Decimal::of("100.00"));
    EXPECT_EQ(host::db::buf<PodNag>().GIDTyp, vat7::TypVat7K);
    // Not silent, the same buffer means quarter 2 (months 4 to 6): nothing there.
    EXPECT_EQ(host::bind<ObliczVat7Sig>("OBLICZVAT7")(2020, 2, q, 0, 0), 0);
    EXPECT_FALSE(klucz(q, 0, 1, "23"));
}

// The register is read at once: a table or column that any pass reads missing fails the read, and
// the computation fails with one log line naming the read and the period; nothing half-computed
// is left in the queue (not even the six-month keys). Never an empty success.
TEST_F(ObliczVat7Test, FailedReadIsAFailureWithALogLineAndAnEmptyQueue) {
    const char* const zmiany[] = {"ALTER TABLE HYK.TraSVat DROP COLUMN TSV_Rozliczac",
                                  "ALTER TABLE HYK.TraNag DROP COLUMN TRN_RolnikRyczalt", "DROP TABLE HYK.SadNag",
                                  "ALTER TABLE HYK.TraNag DROP COLUMN TRN_MPP"};
    for (const char* zmiana : zmiany) {
        SCOPED_TRACE(zmiana);
        host::db::closeThreadConnection();
        host::db::useFreshDatabase(false);
        host::OGE().SystemLog().Czysc();
        dodaj(zakup(1, 1));
        dodaj(sprzedaz(1, 1, 1, "23"));
        host::db::execRaw(zmiana);
        host::db::buf<PodNag>().GIDTyp = vat7::TypVat7;
        VatQueue q;
        q.buf.ID = 42;
        q.add();
        EXPECT_NE(host::bind<ObliczVat7Sig>("OBLICZVAT7")(2020, 3, q, 0, 0), 0);
        EXPECT_EQ(q.records(), 0u);
        auto linie = host::svc::linesOfKind(host::OGE().SystemLog().root(), 4);
        ASSERT_EQ(linie.size(), 1u);
        EXPECT_NE(linie[0].find("odczyt rejestru VAT"), std::string::npos) << linie[0];
        EXPECT_NE(linie[0].find("3/2020"), std::string::npos) << linie[0];
    }
}

TEST_F(ObliczVat7Test, RefusedComputationLeavesTheQueueAndFails) {
    host::svc::denyProcedure("ObliczVAT7");
    VatQueue q;
    q.buf.ID = 42;
    q.add();
    host::db::buf<PodNag>().GIDTyp = vat7::TypVat7;
    EXPECT_NE(host::bind<ObliczVat7Sig>("OBLICZVAT7")(2020, 3, q, 0, 0), 0);
    ASSERT_EQ(q.records(), 1u);
    EXPECT_EQ(q[0].ID, 42);
}

TEST_F(ObliczVat7Test, UnknownDeclarationTypeIsRefusedBeforeTheQueueIsTouched) {
    VatQueue q;
    q.buf.ID = 7;
    q.add();
    host::db::buf<PodNag>().GIDTyp = 1234;
    EXPECT_NE(host::bind<ObliczVat7Sig>("OBLICZVAT7")(2020, 3, q, 0, 0), 0);
    EXPECT_EQ(q.records(), 1u);
    EXPECT_EQ(host::svc::linesOfKind(host::OGE().SystemLog().root(), 4).size(), 1u);
}

class ObliczVat7Seed : public host::test::SeededDbTest {};

TEST_F(ObliczVat7Seed, SeedRegisterOfJuly) {
    host::db::buf<PodNag>().GIDTyp = vat7::TypVat7;
    VatQueue q;
    ASSERT_EQ(host::bind<ObliczVat7Sig>("OBLICZVAT7")(2026, 7, q, 0, 21), 0);
    // July: S5 7850 + S7 correction -1500 at 23 %, the exempt S6 3000, the service abroad S8 9600,
    // the internal document W1 of an acquisition (18400) and W2 of an imported service (2400).
    EXPECT_EQ(klucz(q, 0, 1, "23")->NETTO, Decimal::of("7850.00"));
    EXPECT_EQ(klucz(q, 113, 1, "23")->NETTO, Decimal::of("-1500.00"));
    EXPECT_EQ(klucz(q, 0, 0, "0")->NETTO, Decimal::of("3000.00"));
    EXPECT_EQ(klucz(q, 151, 2, "0")->NETTO, Decimal::of("9600.00"));
    ASSERT_TRUE(klucz(q, 126));
    ASSERT_TRUE(klucz(q, 152));
    EXPECT_EQ(klucz(q, 152)->NETTO, Decimal::of("2400.00"));
}

// ---- the one read against the five queries -----------------------------------------------------


// A register drawn at random over every attribute the passes select or group by: every document
// type of the rules (and a few others), both VAT kinds on trade and customs headers, every E, R,
// F, D and structure value, kept and other rates, corrections, transaction type 34 with both signs
// and zero, deduction corrections, farmers, internal kinds, split payment, source rates, posted and
// unposted, empty registers, settled and unsettled lines, headers of another company, lines
// without a header, trade headers of customs types (and customs headers with the same number),
// lines split over several declaration months, and amounts with more than two decimals.
void losowyRejestr(unsigned ziarno, int dokumenty) {
    std::mt19937 rng(ziarno);
    auto los = [&](int n) { return int(rng() % unsigned(n)); };
    auto z = [&](std::initializer_list<int> v) { return std::int64_t(*(v.begin() + los(int(v.size())))); };
    auto kwota = [&]() -> host::Value {
        switch (los(8)) {
            case 0: return 0.0;
            case 1: case 2: return -double(1 + los(100000)) / 100;
            case 3: return double(1 + los(100000)) / 1000;   // a third decimal
            default: return double(1 + los(10000000)) / 100;
        }
    };
    host::db::execRaw("BEGIN");
    host::db::Statement tra(
        "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_VatTyp, TRN_VatRejestr, "
        "TRN_VatRok, TRN_VatMiesiac, TRN_VatKorekta, TRN_KorektaOdlicz, TRN_RolnikRyczalt, TRN_MPP, TRN_Zaksiegowano, "
        "TRN_Stan) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 3)");
    host::db::Statement sad(
        "INSERT INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDFirma, SAN_GIDNumer, SAN_VatTyp, SAN_VatRejestr, SAN_VatRok, "
        "SAN_VatMiesiac, SAN_Zaksiegowano, SAN_Stan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 3)");
    host::db::Statement trv(
        "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat, "
        "TRV_Zrodlowa, TRV_Struktura, TRV_VatNalOd, TRV_ExpoNorm, TRV_Rozliczac) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 1)");
    host::db::Statement tsv(
        "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_DeklRok, "
        "TSV_DeklMiesiac, TSV_RodzajZakupu, TSV_OdliczeniaVat, TSV_NettoP, TSV_VatP, TSV_NettoR, TSV_VatR, "
        "TSV_Rozliczac) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    auto miesiac = [&](std::int64_t& rok, std::int64_t& mies) {
        const int m = los(10) == 0 ? 7 + los(18) : 9 + los(15);   // 2019-08 .. 2021-01, mostly 2019-10 .. 2020-12
        rok = 2019 + m / 12;
        mies = m % 12 + 1;
    };
    for (int d = 1; d <= dokumenty; ++d) {
        const std::int64_t typ = z({2033, 2041, 2036, 2044, 1521, 1529, 2001, 3376, 3378, 3379, 3387, 3380});
        const bool celny = typ / 100 == 33;
        const std::int64_t vatTyp = los(10) == 0 ? z({0, 1, 2}) : (typ == 1521 || typ == 1529 || typ == 3376 ||
                                                                    typ == 3378 || typ == 3380) ? 1 : 2;
        const std::string rejestr = los(15) == 0 ? "" : "REJ";
        std::int64_t rok, mies;
        miesiac(rok, mies);
        const std::int64_t zaksiegowano = los(4) != 0;
        auto naglowekHandlowy = [&](std::int64_t trnTyp) {
            tra.reset();
            tra.bindAll({typ, std::int64_t{d}, trnTyp, vatTyp, rejestr, rok, mies, std::int64_t{los(5) == 0},
                         std::int64_t{los(6) == 0}, std::int64_t{los(8) == 0 ? 1 + los(3) : 0}, std::int64_t{los(6) == 0},
                         zaksiegowano});
            tra.step();
        };
        auto naglowekCelny = [&] {
            sad.reset();
            sad.bindAll({typ, std::int64_t{los(12) == 0 ? 2 : 1}, std::int64_t{d}, vatTyp, rejestr, rok, mies, zaksiegowano});
            sad.step();
        };
        // Mostly the header of the document's kind; now and then none, the other kind's, or both.
        switch (los(40)) {
            case 0: break;
            case 1: naglowekHandlowy(1), naglowekCelny(); break;
            case 2: celny ? naglowekHandlowy(z({1, 34})) : naglowekCelny(); break;
            default: celny ? naglowekCelny() : naglowekHandlowy(z({1, 1, 1, 34, 34, 7}));
        }
        // Now and then a document whose lines share every attribute and differ in their amounts
        // (and signs), so that groups of many lines occur.
        const bool jednolity = los(6) == 0;
        const int linie = jednolity ? 2 + los(7) : 1 + los(4);
        std::vector<host::Value> cechy, cechyTsv;
        for (int lp = 1; lp <= linie; ++lp) {
            if (lp == 1 || !jednolity) {
                const std::int64_t flaga = z({0, 1, 1, 1, 2});
                const double stawka = flaga == 1 || los(4) == 0 ? double(z({0, 0, 3, 4, 5, 7, 8, 22, 23, 23})) : 0.0;
                cechy = {stawka, flaga, los(8) == 0 ? 8.0 : 0.0, z({0, 0, 1, 2}), z({0, 0, 0, 0, 1, 2, 3, 4, 5}),
                         z({1, 1, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})};
                cechyTsv = {z({1, 1, 2, 3, 4, 5, 6, 7, 8, 9}), z({0, 1, 1, 2, 3})};
            }
            trv.reset();
            trv.bindAll({typ, std::int64_t{d}, std::int64_t{lp}, cechy[0], cechy[1], cechy[2], cechy[3], cechy[4], cechy[5]});
            trv.step();
            // Usually one declaration month; sometimes the line is split over two or three.
            const int czesci = los(6) == 0 ? 2 + los(2) : 1;
            for (int c = 1; c <= czesci; ++c) {
                if (c > 1 && !jednolity) miesiac(rok, mies);
                const bool zakup = vatTyp == 1;
                const host::Value netto = kwota(), vat = los(5) == 0 ? kwota() : host::Value(0.23 * std::get<double>(netto));
                const host::Value zero = 0.0;
                tsv.reset();
                tsv.bindAll({typ, std::int64_t{d}, std::int64_t{lp}, std::int64_t{c}, rok, mies, cechyTsv[0], cechyTsv[1],
                             zakup ? netto : zero, zakup ? vat : zero, zakup ? zero : netto, zakup ? zero : vat,
                             std::int64_t{los(12) != 0}});
                tsv.step();
            }
        }
    }
    host::db::execRaw("COMMIT");
}

std::vector<std::string> wierszeKolejki(const VatQueue& q) {
    std::vector<std::string> w;
    for (const auto& r : q)
        w.push_back(std::to_string(r.POZYCJA) + " " + std::to_string(r.ID) + "," + std::to_string(r.FLAGAVAT) + "," +
                    r.STAWKA.toString() + " " + r.NETTO.toString() + "/" + r.VAT.toString() + " " + std::to_string(r.MIESIAC));
    return w;
}

// A pass's rows as texts, in order (the two reads order their groups differently).
std::vector<std::string> wierszePrzebiegu(const host::Queue<vat7::WierszVat>& q) {
    std::vector<std::string> w;
    for (const auto& r : q) {
        std::string s;
        for (const auto& f : vat7::WierszVat::layout().fields) s += host::valueText(f.get(r)) + "|";
        w.push_back(s);
    }
    std::sort(w.begin(), w.end());
    return w;
}


// The passes of the one read are row for row those of the five queries, and so is the queue they
// give, under every rule level, period kind and switch; the computation itself (the export) gives
// that queue too.
TEST_F(ObliczVat7Test, OneReadGivesThePassesAndTheQueueOfTheFiveQueries) {
    losowyRejestr(2, 1500);
    struct Okres { Short typ; Byte p; };
    const Okres okresy[] = {{vat7::TypVat7, 1}, {vat7::TypVat7, 6}, {vat7::TypVat7, 12}, {vat7::TypVat7K, 1},
                            {vat7::TypVat7K, 3}, {vat7::TypVat7D, 4}};
    const Byte poziomy[] = {0, 15, 16, 17, 18, 20};
    std::set<int> kody;
    int porownane = 0;
    for (int przelaczniki = 0; przelaczniki < 16; ++przelaczniki) {
        host::db::execRaw("DELETE FROM HYK.UstawieniaUzytkownika WHERE USU_Klucz = 'Grupa_konfiguracji'");
        przelacznik("FlagaVat2", przelaczniki & 1);
        przelacznik("ZakupyStawkaZero", przelaczniki & 2 ? 1 : 2);
        przelacznik("Rodzaj23", przelaczniki & 4 ? 3 : 0);
        host::Grupa_konfiguracji().IdentyfikatorFirmy = przelaczniki & 8 ? 110339 : 1;
        for (const auto& o : okresy) {
            const vat7::Okres okres{2020, o.p, o.typ != vat7::TypVat7};
            // What is read depends on the level only through the purchases' sign split (17 up).
            vat7::Przebiegi jeden[2], piec[2];
            for (int od17 : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << "switches " << przelaczniki << ", level 17 up " << od17 << ", type "
                                                  << o.typ << ", period " << int(o.p));
                const vat7::Ustawienia u = vat7::ustawieniaZKonfiguracji(od17 ? 17 : 16);
                ASSERT_EQ(vat7::czytajPrzebiegi(okres, u, jeden[od17]), 0);
                ASSERT_EQ(vat7::piecZapytan::czytajPrzebiegi(okres, u, piec[od17]), 0);
                for (auto przebieg : {&vat7::Przebiegi::szesciuMiesiecy, &vat7::Przebiegi::zakupy,
                                      &vat7::Przebiegi::zakupySAD, &vat7::Przebiegi::sprzedaz,
                                      &vat7::Przebiegi::sprzedazSAD}) {
                    EXPECT_GT((jeden[od17].*przebieg).records(), 0u);
                    EXPECT_EQ(wierszePrzebiegu(jeden[od17].*przebieg), wierszePrzebiegu(piec[od17].*przebieg));
                }
            }
            for (Byte poziom : poziomy) {
                SCOPED_TRACE(::testing::Message() << "switches " << przelaczniki << ", level " << int(poziom) << ", type "
                                                  << o.typ << ", period " << int(o.p));
                const vat7::Ustawienia u = vat7::ustawieniaZKonfiguracji(poziom);
                VatQueue nowa, stara;
                vat7::klasyfikujPrzebiegi(jeden[poziom >= 17], u, nowa);
                vat7::klasyfikujPrzebiegi(piec[poziom >= 17], u, stara);
                EXPECT_EQ(wierszeKolejki(nowa), wierszeKolejki(stara));
                // The export at one level per period, each level in turn.
                if (poziom == poziomy[size_t(&o - okresy + przelaczniki) % std::size(poziomy)]) {
                    EXPECT_EQ(wierszeKolejki(oblicz(2020, o.p, poziom, o.typ)), wierszeKolejki(stara));
                }
                for (const auto& r : nowa) kody.insert(r.ID);
                ++porownane;
            }
        }
    }
    EXPECT_EQ(porownane, 16 * 6 * 6);
    // The register reached every box-group code of every pass.
    for (int kod : {0,   100, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 124, 125, 126, 127, 128, 129,
                    130, 131, 132, 133, 134, 135, 140, 141, 142, 143, 144, 150, 151, 152, 153, 154, 155, 156, 157,
                    158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 255})
        EXPECT_TRUE(kody.count(kod)) << kod;
}

// The window's months before the period are kept between computations while nothing changes: a
// line added there, one of the caller's uncommitted transaction (and its rollback) and one of
// another connection each give the six-month sums of the register as it now stands.
TEST_F(ObliczVat7Test, MonthsBeforeThePeriodAreReadAgainWhenTheRegisterMayHaveChanged) {
    const vat7::Okres kwartal{2020, 2, true};
    const vat7::Ustawienia u = vat7::ustawieniaZKonfiguracji(17);
    auto sprzedazWMiesiacu = [&](Short miesiac, const char* netto) {
        LiniaVat7 l = sprzedaz(1, 1, 1, "23");
        l.miesiac = miesiac;
        l.netto = netto;
        dodaj(l);
    };
    // The six-month pass of the one read, checked against the five queries (which read afresh).
    auto szescMiesiecy = [&] {
        vat7::Przebiegi jeden, piec;
        EXPECT_EQ(vat7::czytajPrzebiegi(kwartal, u, jeden), 0);
        EXPECT_EQ(vat7::piecZapytan::czytajPrzebiegi(kwartal, u, piec), 0);
        EXPECT_EQ(wierszePrzebiegu(jeden.szesciuMiesiecy), wierszePrzebiegu(piec.szesciuMiesiecy));
        return wierszePrzebiegu(jeden.szesciuMiesiecy);
    };
    sprzedazWMiesiacu(2, "100.00");
    sprzedazWMiesiacu(5, "50.00");
    const auto poczatek = szescMiesiecy();
    ASSERT_EQ(poczatek.size(), 2u);
    EXPECT_EQ(szescMiesiecy(), poczatek) << "computed again, nothing changed";

    sprzedazWMiesiacu(1, "7.00");
    const auto poDodaniu = szescMiesiecy();
    EXPECT_EQ(poDodaniu.size(), 3u) << "a line added before the period";
    {
        host::db::Transaction tx("okno");
        sprzedazWMiesiacu(3, "1.00");
        EXPECT_EQ(szescMiesiecy().size(), 4u) << "an uncommitted line of the caller";
        EXPECT_EQ(szescMiesiecy().size(), 4u);
    }
    EXPECT_EQ(szescMiesiecy(), poDodaniu) << "the line rolled back";
    std::thread([&] {
        sprzedazWMiesiacu(3, "2.00");
        host::db::closeThreadConnection();
    }).join();
    EXPECT_EQ(szescMiesiecy().size(), 4u) << "a line of another connection";

    // Lines (numbers 1 to 3 and 5; 4 was rolled back) changed and deleted, and a header changed.
    const char* zmiany[] = {
        "UPDATE HYK.TraSVat SET TSV_NettoR = 8 WHERE TSV_GIDNumer = 3",
        "UPDATE HYK.TraNag SET TRN_VatTyp = 1 WHERE TRN_GIDNumer = 1",
        "DELETE FROM HYK.TraSVat WHERE TSV_GIDNumer = 5",
    };
    for (const char* zmiana : zmiany) {
        const auto przed = szescMiesiecy();
        host::db::execRaw(zmiana);
        EXPECT_NE(szescMiesiecy(), przed) << zmiana;
    }
    // A line's period moved from the quarter to a month before it, and back.
    for (const char* zmiana : {"UPDATE HYK.TraSVat SET TSV_DeklMiesiac = 1 WHERE TSV_GIDNumer = 2",
                               "UPDATE HYK.TraSVat SET TSV_DeklMiesiac = 5 WHERE TSV_GIDNumer = 2"}) {
        const auto przed = szescMiesiecy();
        host::db::execRaw(zmiana);
        EXPECT_NE(szescMiesiecy(), przed) << zmiana;
    }
    // A document of the quarter written keeps what was read of the months before it; one of those
    // months written, by another connection too, does not.
    const std::string odczyt = vat7::zapytanieOkresu(kwartal, u);
    const host::db::MonthRange przedKwartalem{2020, 1, 2020, 3};
    {
        const auto stan = host::db::changeStamp(odczyt, przedKwartalem);
        ASSERT_TRUE(stan);
        sprzedazWMiesiacu(6, "3.00");
        host::db::execRaw("UPDATE HYK.TraNag SET TRN_Stan = 4 WHERE TRN_GIDNumer = 2");
        EXPECT_EQ(host::db::changeStamp(odczyt, przedKwartalem), stan);
        EXPECT_EQ(szescMiesiecy().size(), 3u);
        std::thread([&] {
            host::db::execRaw("UPDATE HYK.TraNag SET TRN_Stan = 4 WHERE TRN_GIDNumer = 3");
            host::db::closeThreadConnection();
        }).join();
        EXPECT_NE(host::db::changeStamp(odczyt, przedKwartalem), stan);
        EXPECT_EQ(szescMiesiecy().size(), 3u);
    }
    // A write to a table the read does not read (a declaration saved) keeps what was read.
    const auto stan = host::db::changeStamp(odczyt);
    ASSERT_TRUE(stan);
    EXPECT_TRUE(stan->counted) << "every table of the register read counts its changes";
    const auto przed = szescMiesiecy();
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDNumer, PON_Rok, PON_Miesiac) VALUES (7696, 900001, 2020, 2)");
    EXPECT_EQ(host::db::changeStamp(odczyt), stan);
    EXPECT_EQ(szescMiesiecy(), przed);
}

// Values that only damaged data holds: a text or a fraction in an integer column, rates that differ
// beyond the stored scale. The one read groups them as the database groups them, so the passes and
// the queue stay those of the five queries; an amount that is no number fails both reads.
TEST_F(ObliczVat7Test, OneReadGroupsDamagedValuesAsTheDatabaseDoes) {
    for (int i = 0; i < 8; ++i) {
        LiniaVat7 l = sprzedaz(1, 1, 1, "23");
        l.netto = i % 2 ? "10.00" : "-3.00";
        dodaj(l);
        LiniaVat7 z = zakup(1, 1);
        z.trnTyp = 34;
        z.netto = i % 2 ? "10.00" : "-30.00";
        dodaj(z);
    }
    // Odd numbers are sales, even ones purchases of transaction type 34 (-30 and +10 in turn), whose
    // keys follow the sign of their group: two groups wrongly merged would show.
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_ExpoNorm = 'x' WHERE TRV_GIDNumer IN (1, 2, 3)");
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_ExpoNorm = 'y' WHERE TRV_GIDNumer = 4");
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_FlagaVat = 1.5 WHERE TRV_GIDNumer IN (5, 6)");
    host::db::execRaw("UPDATE HYK.TraVat SET TRV_StawkaPod = 23.000000000000004 WHERE TRV_GIDNumer IN (7, 8)");
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_RodzajZakupu = X'01' WHERE TSV_GIDNumer = 10");
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_OdliczeniaVat = '1' WHERE TSV_GIDNumer = 12");
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_OdliczeniaVat = ' 1' WHERE TSV_GIDNumer = 14");
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_NettoR = '12.3456789' WHERE TSV_GIDNumer = 11");
    for (Byte poziom : {16, 17})
        for (Long firma : {1, 110339}) {
            SCOPED_TRACE(::testing::Message() << "level " << int(poziom) << ", company " << firma);
            host::Grupa_konfiguracji().IdentyfikatorFirmy = firma;
            const vat7::Ustawienia u = vat7::ustawieniaZKonfiguracji(poziom);
            const vat7::Okres okres{2020, 3, false};
            vat7::Przebiegi jeden, piec;
            ASSERT_EQ(vat7::czytajPrzebiegi(okres, u, jeden), 0);
            ASSERT_EQ(vat7::piecZapytan::czytajPrzebiegi(okres, u, piec), 0);
            EXPECT_EQ(wierszePrzebiegu(jeden.zakupy), wierszePrzebiegu(piec.zakupy));
            EXPECT_EQ(wierszePrzebiegu(jeden.sprzedaz), wierszePrzebiegu(piec.sprzedaz));
            EXPECT_EQ(wierszePrzebiegu(jeden.szesciuMiesiecy), wierszePrzebiegu(piec.szesciuMiesiecy));
            VatQueue stara;
            vat7::klasyfikujPrzebiegi(piec, u, stara);
            EXPECT_EQ(wierszeKolejki(oblicz(2020, 3, poziom)), wierszeKolejki(stara));
        }
    host::db::execRaw("UPDATE HYK.TraSVat SET TSV_NettoR = 'abc' WHERE TSV_GIDNumer = 11");
    const vat7::Ustawienia u = vat7::ustawieniaZKonfiguracji(17);
    vat7::Przebiegi jeden, piec;
    EXPECT_NE(vat7::czytajPrzebiegi({2020, 3, false}, u, jeden), 0);
    EXPECT_NE(vat7::piecZapytan::czytajPrzebiegi({2020, 3, false}, u, piec), 0);
    EXPECT_EQ(jeden.sprzedaz.records(), 0u);
    EXPECT_NE(host::FERROR().find("abc"), std::string::npos) << host::FERROR();
}

}  // namespace
