// Attachment declarations written by the save, the groups read back, the company card and the
// VAT-ZD store operations of the form.
#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/engine/kind_vat7d.h"

#include <sqlite3.h>

#include <memory>
#include <set>
#include <string_view>

namespace {

using host::db::buf;
using vat7::Step;
using vat7::test::Vat7Test;

class Vat7Annexes : public Vat7Test {
protected:
    static std::string w(Long id) { return std::to_string(id); }
    static std::set<Short> pozycje(Long id) {
        std::set<Short> s;
        for (auto& [k, v] : elementy(id)) s.insert(k);
        return s;
    }
    static Long dziecko(Long glowna, Short typ) {
        return Long(ile("SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_Glowna = " + w(glowna) +
                        " AND PON_GIDTyp = " + std::to_string(typ)));
    }
};

TEST_F(Vat7Annexes, OrdZuOnlyForACorrection) {
    nowa();
    f->Liczba[6] = Decimal(1);
    f->Liczba[137] = Decimal(1);
    f->ORDZU.TRESCUZASADNIENIA = "Korekta błędu w poz. 10";
    buf<PodNag>().Status = 1;
    // Another justification of the period already has number 1 of tax kind 19.
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                      "PON_Miesiac, PON_Numer) VALUES (2769, 1, 50000, 19, 2021, 3, 1)");
    const Long id = zapisz();
    const Long ordzu = dziecko(id, 2769);
    ASSERT_GT(ordzu, 0);
    EXPECT_EQ(f->ORDZU.GIDNUMER, ordzu);
    const std::string wiersz = " FROM HYK.PodNag WHERE PON_GIDNumer = " + w(ordzu);
    EXPECT_EQ(ile("SELECT PON_TypPodatku" + wiersz), 19);
    EXPECT_EQ(ile("SELECT PON_Wersja" + wiersz), 3);
    EXPECT_EQ(ile("SELECT PON_Numer" + wiersz), 2);
    EXPECT_EQ(ile("SELECT PON_Status" + wiersz), 1);
    EXPECT_EQ(tekst("SELECT PON_TrescUzasadnienia" + wiersz), "Korekta błędu w poz. 10");
    EXPECT_EQ(pozycje(ordzu), (std::set<Short>{1, 2, 3, 4, 5, 10}));
    EXPECT_EQ(elementy(ordzu)[2].first, "1");

    // Kinds: a person gets 6-9, any other kind only 1, 2 and 10.
    f->Liczba[6] = Decimal(2);
    f->Tekst[159] = std::to_string(host::dayNumber(1980, 1, 2));
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(pozycje(ordzu), (std::set<Short>{1, 2, 6, 7, 8, 9, 10}));
    EXPECT_EQ(elementy(ordzu)[8].first, "1980-01-02");
    f->Liczba[6] = Decimal(0);
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(pozycje(ordzu), (std::set<Short>{1, 2, 10}));
    EXPECT_EQ(ile("SELECT PON_Numer" + wiersz), 2);  // unchanged period: same number

    // Back to a filing: the child goes, with its items.
    f->Liczba[137] = Decimal(0);
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(dziecko(id, 2769), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + w(ordzu)), 0);
}

TEST_F(Vat7Annexes, VatZdChildAtEverySaveOfANonCancelledDeclaration) {
    nowa();
    f->Liczba[6] = Decimal(7);
    f->StronaW = {host::dayNumber(2021, 3, 31), host::dayNumber(2021, 4, 12), 1, "SPRZ"};
    f->StronaD = {host::dayNumber(2021, 3, 30), host::dayNumber(2021, 4, 11), 0, "ZAK"};
    const Long id = zapisz();
    const Long zd = dziecko(id, 7714);
    ASSERT_GT(zd, 0);
    const std::string wiersz = " FROM HYK.PodNag WHERE PON_GIDNumer = " + w(zd);
    EXPECT_EQ(ile("SELECT PON_TypPodatku" + wiersz), 23);
    EXPECT_EQ(ile("SELECT PON_Wersja" + wiersz), 1);
    EXPECT_EQ(ile("SELECT PON_Status" + wiersz), 0);
    EXPECT_EQ(pozycje(zd), (std::set<Short>{1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    auto e = elementy(zd);
    EXPECT_EQ(e[12].second, std::to_string(host::dayNumber(2021, 3, 31)) + ".00");
    EXPECT_EQ(e[14].first, "SPRZ");
    EXPECT_EQ(e[18].first, "ZAK");

    // Its own status; the side settings come back with the declaration.
    f->sZDStatus = vat7::StatusZaakceptowana;
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(ile("SELECT PON_Status" + wiersz), 1);
    auto g = otworz(id);
    EXPECT_EQ(g->VATZD.GIDNUMER, zd);
    EXPECT_EQ(g->VATZD.STATUS, 1);
    EXPECT_EQ(g->StronaW.dDataKorekty, host::dayNumber(2021, 3, 31));
    EXPECT_EQ(g->StronaW.bTypKorekt, 1);
    EXPECT_EQ(g->StronaD.sRejestr, "ZAK");
    const Long numer = ile("SELECT PON_Numer" + wiersz);

    // Cancelled: the child goes with its positions; saved again later it is a new child.
    host::db::execRaw("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) VALUES (" + w(zd) + ", 1, 1)");
    f->sStatus = vat7::StatusAnulowana;
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(dziecko(id, 7714), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = " + w(zd)), 0);
    f->sStatus = vat7::StatusBufor;
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    const Long nowy = dziecko(id, 7714);
    EXPECT_GT(nowy, 0);
    // Numbered afresh: MAX + 1 of its kind and period (the removed child no longer counts).
    EXPECT_EQ(ile("SELECT PON_Numer FROM HYK.PodNag WHERE PON_GIDNumer = " + w(nowy)), numer);
}

// Every version of the family with a VAT-ZD annex, as the registry holds them (VAT-7D too): the
// annex a save in "Bufor" writes goes with the accepting save while it holds no position, and the
// form no longer names it; one with a position stays, accepted with its return.
TEST_F(Vat7Annexes, AcceptedWithoutPositionsKeepsNoVatZdAnnexInEveryVersion) {
    int wersje = 0;
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        if (v->features.vatZd == vat7::VatZdMode::None) continue;
        ++wersje;
        for (const bool zPozycja : {false, true}) {
            SCOPED_TRACE(std::string(v->id.exportName) + (zPozycja ? " with a position" : " without positions"));
            // VAT-7D is filed for the years before 2017 only.
            nowaNaOkres(*v, v->id.gidTyp == vat7::vat7d::TypVat7D ? 2016 : 2021, 3);
            const Long id = zapisz();
            const Long zd = dziecko(id, 7714);
            ASSERT_GT(zd, 0);
            if (zPozycja)
                host::db::execRaw("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) VALUES (" + w(zd) + ", 1, 1)");
            f->sStatus = vat7::StatusZaakceptowana;
            buf<PodNag>().Status = 1;
            ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
            EXPECT_EQ(dziecko(id, 7714), zPozycja ? zd : 0);
            EXPECT_EQ(f->VATZD.GIDNUMER, zPozycja ? zd : 0);
            if (zPozycja) {
                EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + w(zd)), 1);
            }
            host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = " + w(id) + " OR PON_Glowna = " + w(id));
        }
    }
    EXPECT_GT(wersje, 0);
}

TEST_F(Vat7Annexes, PeriodChangeRenumbersTheChild) {
    nowa();
    const Long id = zapisz();
    const Long zd = dziecko(id, 7714);
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                      "PON_Miesiac, PON_Numer) VALUES (7714, 1, 50001, 23, 2021, 4, 4)");
    miesiac = 4;
    buf<PodNag>().Miesiac = 4;
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(dziecko(id, 7714), zd);
    EXPECT_EQ(ile("SELECT PON_Numer FROM HYK.PodNag WHERE PON_GIDNumer = " + w(zd)), 5);
    EXPECT_EQ(ile("SELECT PON_Miesiac FROM HYK.PodNag WHERE PON_GIDNumer = " + w(zd)), 4);
}

TEST_F(Vat7Annexes, ReadOnlyAnnexesLoadTheirGroups) {
    nowa();
    const Long id = zapisz();
    auto dodaj = [&](Short typ, Long nr, const std::string& tresc) {
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Glowna, PON_TrescUzasadnienia) VALUES (?, 1, ?, 20, 2021, 3, ?, ?)",
                             {std::int64_t{typ}, std::int64_t{nr}, std::int64_t{id}, tresc});
    };
    auto element = [&](Short typ, Long nr, Short lp, const std::string& opis, const char* kwota) {
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, "
                             "POE_KwotaL, POE_KwotaM) VALUES (?, 1, ?, ?, ?, ?, 1)",
                             {std::int64_t{typ}, std::int64_t{nr}, std::int64_t{lp}, opis, Decimal::of(kwota)});
    };
    dodaj(2770, 60000, "uzasadnienie ZZ");
    element(2770, 60000, 12, " podatku, wynikającą z tej deklaracji", "4");
    element(2770, 60000, 11, "Zwrot różnicy", "4");
    element(2770, 60000, 13, "", "1234.56");
    element(2770, 60000, 5, "pominięta", "0");
    dodaj(2771, 60001, "uzasadnienie ZT");
    element(2771, 60001, 11, "", "99.99");
    auto g = otworz(id);
    EXPECT_EQ(g->VATZZ.GIDNUMER, 60000);
    EXPECT_EQ(g->VATZZ.SPOWODZWROTU, "Zwrot różnicy podatku, wynikającą z tej deklaracji");
    EXPECT_EQ(g->VATZZ.LPOWODZWROTU, 4);
    EXPECT_EQ(g->VATZZ.WNIOSKOWANAKWOTAZW, Decimal::of("1234.56"));
    EXPECT_EQ(g->VATZZ.TRESCUZASADNIENIA, "uzasadnienie ZZ");
    EXPECT_EQ(g->VATZT.GIDNUMER, 60001);
    EXPECT_EQ(g->VATZT.KWOTAZWROTU25DNI, Decimal::of("99.99"));
    // The form never writes them.
    ASSERT_EQ(g->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(elementy(60000).size(), 4u);
    // A stored reason longer than its box is read cut to 299 characters.
    std::string dlugi;
    for (int i = 0; i < 280; ++i) dlugi += "ż";
    host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDNumer = 60000 AND POE_GIDLp = 11", {dlugi});
    g = otworz(id);
    EXPECT_EQ(g->VATZZ.SPOWODZWROTU, dlugi + " podatku, wynikając");
}

TEST_F(Vat7Annexes, CompanyCard) {
    nowa();
    ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
    EXPECT_EQ(f->Tekst[1], "525-249-86-34");
    EXPECT_EQ(f->Tekst[5], "Urząd Skarbowy Warszawa-Śródmieście");
    EXPECT_EQ(f->Liczba[6], Decimal(1));
    EXPECT_EQ(f->Tekst[7], "HYKOR SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ");
    EXPECT_EQ(f->Tekst[9], "146893016");
    EXPECT_EQ(f->Tekst[8], "HYKOR");
    EXPECT_EQ(f->Tekst[100], "Anna");
    EXPECT_EQ(f->Tekst[101], "Nowak");
    EXPECT_EQ(f->Tekst[104], "a.nowak@hykor.pl");
    EXPECT_EQ(f->Tekst[135], "22 555 01 12");
    // The declaration had no tax office: it takes the company's VAT office.
    EXPECT_EQ(buf<PodNag>().USNumer, 1);
    EXPECT_EQ(f->Tekst[155], "1438");

    // A card of another NIP is ignored.
    nowa();
    f->Tekst[1] = "111-111-11-11";
    f->Tekst[7] = "bez zmian";
    ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
    EXPECT_EQ(f->Tekst[7], "bez zmian");
    EXPECT_EQ(f->Tekst[1], "111-111-11-11");
    EXPECT_EQ(buf<PodNag>().USNumer, 0);
}

TEST_F(Vat7Annexes, PersonNameSplit) {
    struct Przypadek {
        const char *nazwa, *nazwisko, *imie;
    };
    // At the first comma (surname, first names) or, on the records that split so, at the first
    // blank (the text before it into 157, the rest into 158).
    const std::vector<Przypadek> przecinek = {{"Kowalski, Jan Maria", "Kowalski", "Jan Maria"}, {"Kowalski,Jan", "Kowalski", "Jan"},
                                              {"Kowalski,  Jan", "Kowalski", " Jan"}, {"Kowalski, Jan, PHU", "Kowalski", "Jan"},
                                              {"Kowalski", "", "Kowalski"}};
    const std::vector<Przypadek> spacja = {{"Jan Kowalski", "Jan", "Kowalski"}, {"Kowalski, Jan Maria", "Kowalski,", "Jan Maria"},
                                           {"Kowalski", "", "Kowalski"}};
    // The company card fills the person alike on every built version of the same split.
    for (const vat7::FormVersion* v : vat7::test::Wersje) {
        for (auto c : v->policies.nameSplit == vat7::NameSplit::FirstBlank ? spacja : przecinek) {
            SCOPED_TRACE(v->id.exportName);
            f = std::make_unique<vat7::FormData>(*v, rok, miesiac);
            host::db::execParams("UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = ?, FRM_Pesel = '80010112340', "
                                 "FRM_DataUrodzenia = ?",
                                 {std::string(c.nazwa), std::int64_t{host::dayNumber(1980, 1, 1)}});
            nowa();
            ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
            EXPECT_EQ(f->Tekst[157], c.nazwisko) << c.nazwa;
            EXPECT_EQ(f->Tekst[158], c.imie) << c.nazwa;
            EXPECT_EQ(f->Tekst[160], "80010112340");
            EXPECT_EQ(f->Tekst[159], std::to_string(host::dayNumber(1980, 1, 1)));
            EXPECT_EQ(f->Liczba[6], Decimal(2));
        }
    }
}

class Vat7ZdStore : public Vat7Annexes {
protected:
    Long zd = 0;
    void SetUp() override {
        Vat7Annexes::SetUp();
        nowa();
        zapisz();
        zd = f->VATZD.GIDNUMER;
        ASSERT_GT(zd, 0);
    }
    void pozycja(Short lp, Byte strona) {
        const Long adres = Long(ile("SELECT min(KNA_GIDNumer) FROM HYK.KntAdresy"));
        host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_TRPNumer) "
                             "VALUES (?, ?, ?, ?, ?)",
                             {std::int64_t{zd}, std::int64_t{lp}, std::int64_t{strona}, std::int64_t{adres}, std::int64_t{lp}});
        host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, "
                             "PEV_Netto, PEV_Vat) VALUES (?, ?, 1, 23, 1, 100, 23)",
                             {std::int64_t{zd}, std::int64_t{lp}});
    }
};

TEST_F(Vat7ZdStore, Box196CountsCreditorPositionsByEight) {
    f->Liczba[195] = Decimal(1);
    Short lp = 0;
    for (auto [razem, wynik] : {std::pair{0, 0}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}}) {
        while (lp < razem) pozycja(++lp, 0);
        ASSERT_EQ(f->PoliczPozycjeVatZD(), Step::GoOn);
        EXPECT_EQ(f->Liczba[196], Decimal(wynik)) << razem;
    }
    pozycja(100, 1);  // the debtor side does not count
    ASSERT_EQ(f->PoliczPozycjeVatZD(), Step::GoOn);
    EXPECT_EQ(f->Liczba[196], Decimal(3));
    f->Liczba[195] = Decimal(0);
    ASSERT_EQ(f->PoliczPozycjeVatZD(), Step::GoOn);
    EXPECT_EQ(f->Liczba[196], Decimal(0));
}

TEST_F(Vat7ZdStore, DeletingPositions) {
    auto liczba = [&](const char* strona) {
        return ile(std::string("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = ") + w(zd) + strona);
    };
    pozycja(1, 0);
    pozycja(2, 1);
    f->Liczba[195] = Decimal(1);
    ASSERT_EQ(f->UsunPozycjeVatZD(), Step::GoOn);
    EXPECT_EQ(liczba(""), 2);
    f->Liczba[195] = Decimal(0);
    ASSERT_EQ(f->UsunPozycjeVatZD(), Step::GoOn);
    EXPECT_EQ(liczba(" AND PED_StronaWD = 0"), 0);
    EXPECT_EQ(liczba(" AND PED_StronaWD = 1"), 1);
    // Rate rows go with their position.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = " + w(zd)), 1);
    f->Liczba[195] = Decimal(1);
    f->sStatus = vat7::StatusAnulowana;
    ASSERT_EQ(f->UsunPozycjeVatZD(), Step::GoOn);
    EXPECT_EQ(liczba(""), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = " + w(zd)), 0);
}

// Box 195 other than "1. tak" (0, or a 2 another form stored for "2. nie") is "nie" for the count
// and the clean-up in every record: box 196 is 0 and the save removes the creditor positions; "tak"
// with nine of them counts 2 and keeps them. The debtor side is never touched.
TEST_F(Vat7Annexes, Box195OtherThanYesIsNoForTheCountAndTheCleanUp) {
    struct Rekord {
        const vat7::FormVersion* v;
        Short rok, okres;
    };
    const Long adres = Long(ile("SELECT min(KNA_GIDNumer) FROM HYK.KntAdresy"));
    for (const auto& r : {Rekord{&vat7::v20, 2021, 3}, Rekord{&vat7::v15, 2015, 11}, Rekord{&vat7k::v11, 2018, 4}}) {
        for (int pole195 : {2, 0, 1}) {
            const std::string opis = std::string(r.v->id.exportName) + " box 195 = " + std::to_string(pole195);
            rok = r.rok;
            miesiac = r.okres;
            f = std::make_unique<vat7::FormData>(*r.v, rok, miesiac);
            nowa();
            const Long id = zapisz();
            const Long zd = f->VATZD.GIDNUMER;
            ASSERT_GT(zd, 0) << opis;
            for (Short lp = 1; lp <= 10; ++lp) {
                host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_TRPNumer) "
                                     "VALUES (?, ?, ?, ?, ?)",
                                     {std::int64_t{zd}, std::int64_t{lp}, std::int64_t{lp == 10 ? 1 : 0}, std::int64_t{adres},
                                      std::int64_t{lp}});
                host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, "
                                     "PEV_FlagaVat, PEV_Netto, PEV_Vat) VALUES (?, ?, 1, 23, 1, 100, 23)",
                                     {std::int64_t{zd}, std::int64_t{lp}});
            }
            f->Liczba[195] = Decimal(pole195);
            ASSERT_EQ(f->PoliczPozycjeVatZD(), Step::GoOn) << opis;
            EXPECT_EQ(f->Liczba[196], Decimal(pole195 == 1 ? 2 : 0)) << opis;
            ASSERT_EQ(zapisz(), id) << opis;
            auto strona = [&](int s) {
                return ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = " + w(zd) +
                           " AND PED_StronaWD = " + std::to_string(s));
            };
            EXPECT_EQ(strona(0), pole195 == 1 ? 9 : 0) << opis;
            EXPECT_EQ(strona(1), 1) << opis;
        }
    }
}

// A declaration without a VAT-ZD row yet has no correction documents: documents that point at no
// VAT-ZD row (0) are not its own, and would otherwise keep its status list from "Anulowana".
TEST_F(Vat7Annexes, NoVatZdRowCountsNoCorrectionDocuments) {
    host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_VATZDPeDNumer) "
                         "VALUES (2041, 1, 70101, 35, 0), (2041, 1, 70102, 34, 0)");
    nowa();
    ASSERT_EQ(f->VATZD.GIDNUMER, 0);
    ASSERT_EQ(f->PoliczKorektyVatZD(), Step::GoOn);
    EXPECT_EQ(f->LiczbaKorektW, 0);
    EXPECT_EQ(f->LiczbaKorektD, 0);
}

TEST_F(Vat7ZdStore, CorrectionDocumentsAndDefaultDates) {
    host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_VATZDPeDNumer) "
                         "VALUES (2041, 1, 70001, 35, ?), (2041, 1, 70002, 35, ?), (2041, 1, 70003, 34, ?)",
                         {std::int64_t{zd}, std::int64_t{zd}, std::int64_t{zd}});
    ASSERT_EQ(f->PoliczKorektyVatZD(), Step::GoOn);
    EXPECT_EQ(f->LiczbaKorektW, 2);
    EXPECT_EQ(f->LiczbaKorektD, 1);

    rok = 2020;
    miesiac = 12;
    f->StronaW.dDataKorekty = 0;
    f->StronaD.dDataKorekty = host::dayNumber(2020, 12, 15);
    f->StronaW.dDataPozycji = 0;
    f->StronaD.dDataPozycji = 0;
    f->StronaDluznika = true;
    ASSERT_EQ(f->UstawDatyOkresu(), Step::GoOn);
    EXPECT_EQ(f->StronaW.dDataKorekty, host::dayNumber(2020, 12, 31));
    EXPECT_EQ(f->StronaD.dDataKorekty, host::dayNumber(2020, 12, 15));
    EXPECT_EQ(f->StronaW.dDataPozycji, host::TODAY());
    EXPECT_EQ(f->dZDNaDzien_Kor, host::dayNumber(2020, 12, 15));
    EXPECT_EQ(f->dZDNaDzien, host::TODAY());
}

}  // namespace

namespace {

// The annexes made unreadable at one step: while armed, the next save (after its items) or load
// (after its items) finds every read of the parent link refused by the database.
bool blokujZalaczniki = false;
int odmowaOdczytuGlownej(void*, int kod, const char* tabela, const char* kolumna, const char*, const char*) {
    return kod == SQLITE_READ && tabela && kolumna && std::string_view(tabela) == "PodNag" &&
                   std::string_view(kolumna) == "PON_Glowna"
               ? SQLITE_DENY
               : SQLITE_OK;
}
void zablokujOdczyt(vat7::FormData&) {
    if (blokujZalaczniki) sqlite3_set_authorizer(host::db::connection(), odmowaOdczytuGlownej, nullptr);
}
const vat7::FormVersion ZBlokowanymOdczytem = [] {
    vat7::FormVersion v = vat7::v20;
    v.hooks.extraItems = zablokujOdczyt;
    v.hooks.afterLoad = zablokujOdczyt;
    return v;
}();
struct Odblokuj {
    ~Odblokuj() {
        blokujZalaczniki = false;
        sqlite3_set_authorizer(host::db::connection(), nullptr, nullptr);
    }
};

class Vat7UnreadAnnexes : public Vat7Annexes {
protected:
    void SetUp() override {
        wersja = &ZBlokowanymOdczytem;
        Vat7Annexes::SetUp();
    }
    // A stored declaration of a company with its ORD-ZU justification.
    Long zOrdZu() {
        nowa();
        f->Liczba[6] = Decimal(1);
        f->Liczba[137] = Decimal(1);
        f->ORDZU.TRESCUZASADNIENIA = "Korekta błędu w poz. 10";
        return zapisz();
    }
    static long ordZu(Long id) {
        return ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 2769 AND PON_Glowna = " + w(id));
    }
    static void sprawdz120() {
        bool jest = false;
        for (const auto& m : host::svc::shownMessages()) jest = jest || (m.number == 120 && m.texts.at(0) == "PodNag");
        EXPECT_TRUE(jest);
    }
};

// The stored annexes cannot be read when the save comes to them: message 120 with the table, the
// save refused and rolled back whole; no second ORD-ZU beside the stored one. Readable again, the
// same save goes through and keeps the one annex.
TEST_F(Vat7UnreadAnnexes, ASaveThatCannotReadTheAnnexesWritesNone) {
    const Long id = zOrdZu();
    ASSERT_EQ(ordZu(id), 1);
    const std::string przed = stanBazy();
    f->ORDZU.TRESCUZASADNIENIA = "Druga treść";
    host::svc::clearShownMessages();
    {
        Odblokuj odblokuj;
        blokujZalaczniki = true;
        EXPECT_EQ(f->ZapiszFormularz(), Step::Refused);
    }
    sprawdz120();
    EXPECT_EQ(stanBazy(), przed);
    EXPECT_EQ(ordZu(id), 1);
    EXPECT_EQ(buf<PodNag>().GIDNumer, id);

    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(ordZu(id), 1);
    EXPECT_EQ(tekst("SELECT PON_TrescUzasadnienia FROM HYK.PodNag WHERE PON_GIDTyp = 2769 AND PON_Glowna = " + w(id)),
              "Druga treść");
}

// The annexes cannot be read while the declaration loads: message 120, and the window's saves
// refused, so that the stored justification is not overwritten with the blank of an unread one.
TEST_F(Vat7UnreadAnnexes, ALoadThatCannotReadTheAnnexesRefusesTheSave) {
    const Long id = zOrdZu();
    const std::string przed = stanBazy();
    host::svc::clearShownMessages();
    std::unique_ptr<vat7::FormData> g;
    {
        Odblokuj odblokuj;
        blokujZalaczniki = true;
        g = otworz(id);
    }
    sprawdz120();
    EXPECT_EQ(g->ORDZU.TRESCUZASADNIENIA, "");
    host::svc::clearShownMessages();
    EXPECT_EQ(g->ZapiszFormularz(), Step::Refused);
    sprawdz120();
    EXPECT_EQ(stanBazy(), przed);
    // Read again, it saves as before.
    auto h = otworz(id);
    EXPECT_EQ(h->ORDZU.TRESCUZASADNIENIA, "Korekta błędu w poz. 10");
    EXPECT_EQ(h->ZapiszFormularz(), Step::GoOn);
    EXPECT_EQ(ordZu(id), 1);
}

}  // namespace
