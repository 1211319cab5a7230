// The VAT-ZD (2) notification without its window: the lookup of its main declaration, the texts
// and rules of the link, positions by rate, default dates, generation and deletion.
#include "forms/vatzd/zawiadomienie.h"

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/rt/exports.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"

namespace {

using namespace vatzd;

class VatZD : public host::test::SeededDbTest {
protected:
    static Long naglowek(Short gidTyp, Short kind, Short rok, Short miesiac, Byte kwartal, Byte status, Long numer = 1, Long glowna = 0,
                         Short wersja = 21) {
        host::db::execParams(
            "INSERT INTO HYK.PodNag (PON_GIDNumer, PON_GIDTyp, PON_GIDFirma, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, "
            "PON_Status, PON_Numer, PON_Glowna, PON_Wersja) VALUES ((SELECT IFNULL(MAX(PON_GIDNumer), 0) + 1 FROM HYK.PodNag), "
            "?, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
            {std::int64_t{gidTyp}, std::int64_t{kind}, std::int64_t{rok}, std::int64_t{miesiac}, std::int64_t{kwartal},
             std::int64_t{status}, std::int64_t{numer}, std::int64_t{glowna}, std::int64_t{wersja}});
        return Long(host::valueInt(host::db::scalar("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag")));
    }
    static long ile(const std::string& sql) { return long(host::valueInt(host::db::scalar(sql))); }
    static bool pokazano(Long numer) {
        for (auto& m : host::svc::shownMessages())
            if (m.number == numer) return true;
        return false;
    }
};

TEST_F(VatZD, LookupOfTheMainDeclaration) {
    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Rok = 2020");
    const Long vat7 = naglowek(2768, 1, 2020, 5, 0, 0, 1);
    const Long vat7b = naglowek(2768, 1, 2020, 5, 0, 0, 2);          // a later filing: proposed first
    const Long vat7k = naglowek(7696, 15, 2020, 2, 1, 0, 1, 0, 14);  // quarterly Q2
    // Q3 as the VAT-7K form stores it: the quarter in the month, no quarter flag.
    const Long vat7kFormy = naglowek(7696, 15, 2020, 3, 0, 0, 1, 0, 14);
    naglowek(2768, 1, 2020, 6, 0, 1);                                // accepted: never proposed
    const Long zd = naglowek(7714, 23, 2020, 5, 0, 0, 1, vat7b, 2);  // this notification, attached to vat7b
    const Long inny = naglowek(7714, 23, 2020, 5, 0, 0, 2, vat7, 2); // another one, attached to vat7
    // The VAT-ZD annex a VAT-7's own save writes: without positions it holds options only.
    const Long zAneksem = naglowek(2768, 1, 2020, 7, 0, 0);
    naglowek(7714, 23, 2020, 7, 0, 0, 1, zAneksem, 1);
    const Long zPozycjami = naglowek(2768, 1, 2020, 8, 0, 0);
    const Long aneks = naglowek(7714, 23, 2020, 8, 0, 0, 1, zPozycjami, 1);
    host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) VALUES (?, 1, 0)", {std::int64_t{aneks}});
    struct {
        Long id;
        Short rok;
        Byte miesiac, kwartal;
        Long oczekiwany;
    } tab[] = {
        {zd, 2020, 5, 0, vat7b},  // its own attachment does not exclude the declaration
        {0, 2020, 5, 0, 0},       // both are taken by other notifications
        {inny, 2020, 5, 0, vat7},
        {0, 2020, 2, 1, vat7k},   // quarter flag: VAT-7K of the quarter
        {0, 2020, 2, 0, 0},
        {0, 2020, 3, 1, vat7kFormy},
        {0, 2020, 6, 0, 0},       // the accepted one is never proposed
        {0, 2020, 7, 0, zAneksem},  // its empty annex is no other VAT-ZD
        {0, 2020, 8, 0, 0},         // an annex with positions is
    };
    for (auto& c : tab) EXPECT_EQ(VATZD_PRZYLACZ(c.id, c.rok, c.miesiac, c.kwartal), c.oczekiwany) << c.id << " " << int(c.miesiac);
}

TEST_F(VatZD, TextsAndRulesOfTheLink) {
    PodNag g;
    g.TypPodatku = 1;
    g.Wersja = 21;
    g.Rok = 2020;
    g.Miesiac = 5;
    auto t = tekstyGlownej(g);
    EXPECT_EQ(t.rodzaj, "VAT-7(20)");
    EXPECT_EQ(t.okres, "2020.05");
    EXPECT_EQ(t.status, "Bufor");
    g.TypPodatku = 15;
    g.Wersja = 14;
    g.Status = 2;
    EXPECT_EQ(tekstyGlownej(g).rodzaj, "VAT-7K(14)");
    EXPECT_EQ(tekstyGlownej(g).status, "Zatwierdzona");

    struct {
        Byte status;
        const char* tekst;
    } tab[] = {{0, nullptr},
               {1, "Deklaracja nadrzędna została zaakceptowana nie można odłączyć załącznika."},
               {2, "Deklaracja nadrzędna została zatwierdzona nie można odłączyć załącznika."},
               {3, "Deklaracja nadrzędna została anulowana nie można odłączyć załącznika."}};
    for (auto& c : tab) {
        host::svc::clearShownMessages();
        g.Status = c.status;
        EXPECT_EQ(moznaOdlaczyc(g), c.tekst == nullptr);
        if (c.tekst) {
            ASSERT_NE(host::svc::lastShownMessage(), nullptr);
            EXPECT_EQ(host::svc::lastShownMessage()->number, 30522);
            EXPECT_EQ(host::svc::lastShownMessage()->texts[0], c.tekst);
        }
    }
    // Only a VAT-7 or VAT-7K may be picked as the main declaration.
    for (auto [kind, ok] : {std::pair{1, true}, std::pair{15, true}, std::pair{26, false}, std::pair{23, false}}) {
        g.TypPodatku = Short(kind);
        EXPECT_EQ(moznaPrzylaczyc(g), ok) << kind;
    }
    const Long id = naglowek(2768, 1, 2020, 5, 0, 1);
    auto p = czytajDeklaracje(id);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Status, 1);
    EXPECT_FALSE(czytajDeklaracje(999999).has_value());
}

TEST_F(VatZD, PositionsSumTheirLinesByRateAndFlag) {
    const Long zd = naglowek(7714, 23, 2026, 11, 0, 0, 1, 0, 2);
    host::db::execParams("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDFirma, KNA_GIDNumer, KNA_Akronim, KNA_Miasto, KNA_NipE) "
                         "VALUES (864, 1, 90001, 'ODBIORCA', 'Kraków', '6771234567')");
    auto pozycja = [&](Short lp, Byte strona, Long data) {
        host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPNumer, PED_TRPLp, PED_KnANumer, "
                             "PED_NrFaktury, PED_DataWystawienia, PED_StronaWD) VALUES (?, ?, 2033, ?, 1, 90001, ?, ?, ?)",
                             {std::int64_t{zd}, std::int64_t{lp}, std::int64_t{500 + lp}, "FS-" + std::to_string(lp),
                              std::int64_t{data}, std::int64_t{strona}});
    };
    auto stawka = [&](Short ped, Short lp, const char* st, int flaga, const char* netto, const char* vat) {
        host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, "
                             "PEV_Vat) VALUES (?, ?, ?, ?, ?, ?, ?)",
                             {std::int64_t{zd}, std::int64_t{ped}, std::int64_t{lp}, Decimal::of(st), std::int64_t{flaga},
                              Decimal::of(netto), Decimal::of(vat)});
    };
    pozycja(1, 0, host::dayNumber(2026, 10, 5));
    stawka(1, 1, "23", 1, "100.00", "23.00");
    stawka(1, 2, "8", 1, "50.00", "4.00");
    stawka(1, 3, "0", 0, "10.00", "0.00");
    pozycja(2, 0, host::dayNumber(2026, 9, 1));  // earlier issue date: listed first
    stawka(2, 1, "0", 2, "7.00", "0.00");
    stawka(2, 2, "0", 1, "3.00", "0.00");
    pozycja(3, 1, host::dayNumber(2026, 9, 1));  // the debtor's
    stawka(3, 1, "5", 1, "20.00", "1.00");

    PozycjeZD q;
    ASSERT_EQ(WczytajPozycjeVatZD(zd, 0, q), 0);
    ASSERT_EQ(q.records(), 2u);
    EXPECT_EQ(q[0].PEDLp, 2);
    EXPECT_EQ(q[0].NettoNP.toString(2), "7.00");
    EXPECT_EQ(q[0].Netto0.toString(2), "3.00");
    const auto& r = q[1];
    EXPECT_EQ(r.Netto.toString(2), "160.00");
    EXPECT_EQ(r.Vat.toString(2), "27.00");
    EXPECT_EQ(r.Netto23.toString(2), "100.00");
    EXPECT_EQ(r.Vat23.toString(2), "23.00");
    EXPECT_EQ(r.Netto8.toString(2), "50.00");
    EXPECT_EQ(r.Vat8.toString(2), "4.00");
    EXPECT_EQ(r.NettoZW.toString(2), "10.00");
    EXPECT_EQ(r.Netto0.toString(2), "0.00");
    EXPECT_EQ(r.PEVId, 1);
    EXPECT_EQ(r.Akronim, "ODBIORCA");
    EXPECT_EQ(r.Nip, "6771234567");
    EXPECT_EQ(r.NrFaktury, "FS-1");
    ASSERT_EQ(WczytajPozycjeVatZD(zd, 1, q), 0);
    ASSERT_EQ(q.records(), 1u);
    EXPECT_EQ(q[0].Vat5.toString(2), "1.00");

    // Deleting positions takes their rate rows with them, in one unit.
    ASSERT_TRUE(UsunPozycjeVatZD(zd, {1, 3}));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = " + std::to_string(zd)), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = " + std::to_string(zd)), 2);
}

TEST_F(VatZD, DefaultCorrectionDate) {
    EXPECT_EQ(domyslnaDataKorekty(2026, 12, 0), host::dayNumber(2026, 12, 31));
    EXPECT_EQ(domyslnaDataKorekty(2024, 2, 0), host::dayNumber(2024, 2, 29));
    EXPECT_EQ(domyslnaDataKorekty(2023, 2, 0), host::dayNumber(2023, 2, 28));
    EXPECT_EQ(domyslnaDataKorekty(2026, 2, 1), host::dayNumber(2026, 6, 30));  // quarter 2
}

TEST_F(VatZD, GenerationFollowsTheServiceContract) {
    struct Wywolanie {
        Long id;
        Byte strona;
        bool platnosc;
        Byte tryb;
        Long glownaWBazie;
    };
    std::vector<Wywolanie> wywolania;
    std::vector<Short> wyniki;
    using Usluga = Short(Long&, Byte, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>, std::optional<Byte>,
                         std::optional<Byte>, std::string*);
    host::ExportOverride<Usluga> usluga("VAT7_ZD_GENERUJPOZYCJE",
                                        [&](Long& id, Byte strona, Long, std::optional<Gid> p, Byte tryb, Short, std::optional<Byte>,
                                            std::optional<Byte>, std::optional<Byte>, std::string*) -> Short {
                                            const Long glowna = ile("SELECT PON_Glowna FROM HYK.PodNag WHERE PON_GIDNumer = " +
                                                                    std::to_string(id));
                                            wywolania.push_back({id, strona, p.has_value(), tryb, glowna});
                                            if (wyniki.empty()) return 0;
                                            Short r = wyniki.front();
                                            wyniki.erase(wyniki.begin());
                                            return r;
                                        });
    const Long vat7 = naglowek(2768, 1, 2026, 11, 0, 0);
    const Long zdId = naglowek(7714, 23, 2026, 11, 0, 0, 1, 0, 2);
    PodNag zd = *czytajDeklaracje(zdId);

    // Nothing ticked: nothing. No link: nothing, and 2862 says so.
    Generacja g;
    EXPECT_EQ(GenerujPozycjeVatZD(zd, g).wywolan, 0);
    g.wierzyciel = g.dluznik = true;
    EXPECT_EQ(GenerujPozycjeVatZD(zd, g).wywolan, 0);
    EXPECT_TRUE(pokazano(2862));

    // All payments, both sides: the link made in the window is in the database when the service runs.
    zd.Glowna = vat7;
    auto w = GenerujPozycjeVatZD(zd, g);
    ASSERT_EQ(w.wywolan, 2);
    EXPECT_EQ(wywolania[0].strona, 0);
    EXPECT_EQ(wywolania[1].strona, 1);
    for (auto& c : wywolania) {
        EXPECT_FALSE(c.platnosc);
        EXPECT_EQ(c.tryb, 0);
        EXPECT_EQ(c.glownaWBazie, vat7);
    }

    // Picked payments, creditor only: each with its GID and the form's log; "not taken" goes on.
    wywolania.clear();
    g.dluznik = false;
    g.wybrane = true;
    g.platnosci = {Gid{2033, 1, 10, 1}, Gid{2033, 1, 11, 1}, Gid{2033, 1, 12, 1}};
    wyniki = {1, 0, 0};
    w = GenerujPozycjeVatZD(zd, g);
    EXPECT_EQ(w.wywolan, 3);
    EXPECT_EQ(w.pominietych, 1);
    EXPECT_EQ(w.blad, 0);
    for (auto& c : wywolania) {
        EXPECT_TRUE(c.platnosc);
        EXPECT_EQ(c.tryb, 1);
    }

    // Any other result stops the loop, is reported, and the link write goes back with the rest.
    wywolania.clear();
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Glowna = 0 WHERE PON_GIDNumer = " + std::to_string(zdId));
    host::svc::clearShownMessages();
    wyniki = {1012};
    w = GenerujPozycjeVatZD(zd, g);
    EXPECT_EQ(w.wywolan, 1);
    EXPECT_EQ(w.blad, 1012);
    EXPECT_TRUE(pokazano(2862));
    EXPECT_EQ(ile("SELECT PON_Glowna FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(zdId)), 0);
}

}  // namespace
