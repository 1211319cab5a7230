// The compute action over a double of the computation service: the sections are rebuilt only
// when it ran; a failure changes nothing and closes nothing; a correction carries the call-off
// stock positions of the corrected declaration over.
#include "forms/summary/registry.h"
#include "forms/summary/summary_fixture.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"

namespace {

using summary::Step;
using summary::test::SummaryTest;
using summary::test::wiersz;
using Wiersze = host::Queue<QTTRANSAKCJE3B>;
using Oblicz = Short(Short, Short, Wiersze&, Wiersze&, Wiersze&, Byte, Byte);

class SummaryCompute : public SummaryTest {
protected:
    summary::test::Wywolanie wywolanie;
    // The VAT-UE of March 2022 computed and saved with `pozycji` call-off stock positions
    // (16001 on), then accepted; its id.
    Long zaakceptowanaZCoS(int pozycji) {
        host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel(1));
        auto f = nowa(vatue::ue5, 2022, 3);
        EXPECT_EQ(f->ObliczFormularz(), Step::GoOn);
        const Long ue = zapisz(*f);
        summary::CallOffStockText t;
        t.kraj = "DE";
        t.nip = "123";
        t.akronim = "KLIENT";
        t.knaAkronim = "KLIENT-1";
        host::db::execParams(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_SubPozycja, "
            "POE_Nazwa, POE_Opis, POE_KwotaM, POE_KntNumer) SELECT 7686, 1, ?, 16001 + i, 16001 + i, 1, ?, '', 1, 1 FROM n",
            {std::int64_t(pozycji), std::int64_t(ue), t.packMain(vatue::ue5.callOffStock)});
        ustawStatus(ue, 1);
        return ue;
    }
    // Answers `wynik` and, when it is 1, the rows below.
    std::function<Oblicz> dubel(Short wynik) {
        return [this, wynik](Short rok, Short okres, Wiersze& d, Wiersze& n, Wiersze& u, Byte kw, Byte w) -> Short {
            wywolanie = {rok, okres, kw, w, wywolanie.ile + 1};
            d.free();
            n.free();
            u.free();
            if (wynik == 0) return 0;
            d.add(wiersz("DE", "123", "10.40", 0, 1, 10, 11));
            d.add(wiersz("DE", "123", "5.00", 1, 1, 10, 11));
            n.add(wiersz("FR", "9", "7.25", 0, 3, 30, 30));
            u.add(wiersz("AT", "U1", "99.99", 0, 4, 40, 40));
            return 1;
        };
    }
};

TEST_F(SummaryCompute, FillsTheSectionsAsAnEditNotAWrite) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel(1));
    auto f = nowa(vatue::ue5, 2022, 3);
    host::db::buf<PodNag>().TStamp = 1;
    const std::string przed = stanBazy();
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(wywolanie.rok, 2022);
    EXPECT_EQ(wywolanie.okres, 3);
    EXPECT_EQ(wywolanie.kwartalnie, 0);
    EXPECT_EQ(wywolanie.wersja, 7);
    EXPECT_EQ(f->sekcja('C').grupy.records(), 2u);
    EXPECT_EQ(f->sekcja('C').sumaN, Decimal(10));
    EXPECT_EQ(f->sekcja('D').sumaN, Decimal(7));
    EXPECT_EQ(f->sekcja('E').sumaN, Decimal(100));
    EXPECT_NE(host::db::buf<PodNag>().TStamp, 1);  // the date the lists show as the computation's
    EXPECT_FALSE(f->Niezmieniony);
    EXPECT_FALSE(f->ZapisanoPozaZapisem);
    EXPECT_EQ(stanBazy(), przed);  // computing writes nothing
    const Long id = zapisz(*f);
    auto e = elementy(id);
    EXPECT_EQ(e[6001].nazwa, "FR");
    EXPECT_EQ(e[11001].kwotaL, "99.99");
}

TEST_F(SummaryCompute, FailedComputationChangesNothing) {
    auto f = nowa(vatue::ue5, 2022, 3);
    f->sekcja('C').wyniki.add(wiersz("DE", "1", "3.00"));
    f->GrupujPozycjeSekcji(f->sekcja('C'));
    f->SumujSekcje();
    const PodNag naglowek = host::db::buf<PodNag>();
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel(0));
    EXPECT_EQ(f->ObliczFormularz(), Step::Refused);
    const auto* m = pokazano(2861);
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->texts[0].find("03/2022"), std::string::npos);
    EXPECT_EQ(f->sekcja('C').grupy.records(), 1u);
    EXPECT_EQ(f->sekcja('C').sumaN, Decimal(3));
    EXPECT_EQ(host::db::buf<PodNag>().TStamp, naglowek.TStamp);
}

TEST_F(SummaryCompute, QuarterlyKindsAndViewAreNotComputed) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel(1));
    auto f = nowa(vatue::ue5, 2022, 3);
    f->TypPodatku = 11;
    EXPECT_EQ(f->ObliczFormularz(), Step::Refused);
    f->TypPodatku = 17;
    f->Zadanie = 6;
    EXPECT_EQ(f->ObliczFormularz(), Step::Refused);
    EXPECT_EQ(wywolanie.ile, 0);
}

TEST_F(SummaryCompute, CorrectionAgainstTheAcceptedDeclarationCarriesCallOffStockOver) {
    // The VAT-UE of March: computed and saved with one call-off stock position, then accepted.
    const Long ue = zaakceptowanaZCoS(1);
    // Now the supplies of DE/123 are 12.40 instead of 10.40.
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", [](Short, Short, Wiersze& d, Wiersze& n, Wiersze& u, Byte,
                                                              Byte) -> Short {
        d.free();
        n.free();
        u.free();
        d.add(wiersz("DE", "123", "12.40", 0, 1, 10, 11));
        d.add(wiersz("DE", "123", "5.00", 1, 1, 10, 11));
        n.add(wiersz("FR", "9", "7.25", 0, 3, 30, 30));
        u.add(wiersz("AT", "U1", "99.99", 0, 4, 40, 40));
        return Short(1);
    });
    auto k = nowa(vatue::uek5, 2022, 3);
    ASSERT_EQ(k->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(k->IdPoprzedniej, ue);
    auto& c = k->sekcja('C');
    ASSERT_EQ(c.pary.records(), 2u);
    EXPECT_EQ(c.pary[0].WartoscB, Decimal(10));
    EXPECT_EQ(c.pary[0].WartoscJ, Decimal(12));
    EXPECT_EQ(c.pary[0].StatusWierszaJ, 4);
    EXPECT_EQ(c.korektaN, Decimal(2));
    EXPECT_EQ(k->ArkuszeOkresu, 1);
    // The call-off stock position came over as a pair, written at once: was 16001, is 16002.
    EXPECT_TRUE(k->ZapisanoPozaZapisem);
    const Long id = host::db::buf<PodNag>().GIDNumer;
    auto e = elementy(id);
    ASSERT_TRUE(e.count(16001) && e.count(16002));
    EXPECT_EQ(host::cut(e[16001].nazwa, 2), "DE");
    EXPECT_EQ(e[16001].kwotaM, "1");
    EXPECT_EQ(e[16002].nazwa, "");
    ASSERT_EQ(k->paryCoS.records(), 1u);
    EXPECT_EQ(k->paryCoS[0].B.tekst.knaAkronim, "KLIENT-1");
    // The save keeps them and the pairs load back.
    zapisz(*k);
    auto g = otworz(vatue::uek5, id);
    ASSERT_EQ(g->paryCoS.records(), 1u);
    EXPECT_EQ(g->paryCoS[0].B.GidLp, 16001);
    EXPECT_EQ(g->paryCoS[0].J.GidLp, 16002);
    EXPECT_EQ(g->sekcja('C').korektaN, Decimal(2));
}

// More carried-over call-off stock positions than the range holds as pairs (16001-21000: 2,500)
// are refused as a full section is, before anything is written; 2,500 are stored whole.
TEST_F(SummaryCompute, CallOffStockPairsPastTheRangeAreRefusedBeforeAnythingIsWritten) {
    for (const int ile : {2500, 2501}) {
        SCOPED_TRACE(ile);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Rok = 2022");
        zaakceptowanaZCoS(ile);
        host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel(1));
        auto k = nowa(vatue::uek5, 2022, 3);
        host::svc::clearShownMessages();
        const Step s = k->ObliczFormularz();
        const Long id = host::db::buf<PodNag>().GIDNumer;
        const long zapisane = long(host::valueInt(host::db::scalar(
            "SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = 7689 AND POE_GIDLp BETWEEN 16001 AND 21000 AND POE_GIDNumer = " +
            std::to_string(id))));
        if (ile == 2500) {
            EXPECT_EQ(s, Step::GoOn);
            EXPECT_EQ(zapisane, 5000);
            EXPECT_EQ(pokazano(2861), nullptr);
        } else {
            EXPECT_EQ(s, Step::Refused);
            EXPECT_EQ(zapisane, 0);
            auto* m = pokazano(2861);
            ASSERT_NE(m, nullptr);
            EXPECT_NE(m->text.find("Osiągnięto maksymalną liczbę pozycji w seksji."), std::string::npos) << m->text;
            EXPECT_NE(m->text.find("2501 par pozycji, mieści 2500"), std::string::npos) << m->text;
            // The pairs stay owed: the save after the refusal is refused with the same message
            // and writes nothing, until they fit; then they are stored with the declaration.
            EXPECT_EQ(k->paryCoS.records(), 2501u);
            host::svc::clearShownMessages();
            EXPECT_EQ(k->ZapiszFormularz(), Step::Refused);
            m = pokazano(2861);
            ASSERT_NE(m, nullptr);
            EXPECT_NE(m->text.find("2501 par pozycji, mieści 2500"), std::string::npos) << m->text;
            EXPECT_EQ(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = 7689 AND "
                                                      "POE_GIDNumer = " + std::to_string(id))), 0);
            ASSERT_TRUE(k->paryCoS.get(k->paryCoS.records()));
            k->paryCoS.del();
            EXPECT_EQ(k->ZapiszFormularz(), Step::GoOn);
            EXPECT_EQ(host::valueInt(host::db::scalar(
                          "SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = 7689 AND POE_GIDLp BETWEEN 16001 AND "
                          "21000 AND POE_GIDNumer = " + std::to_string(host::db::buf<PodNag>().GIDNumer))), 5000);
        }
    }
}

// A carried-over pair that cannot be written (here a row refused by the database) stops the
// computation: the message names the pair's side, and nothing of the pairs is stored.
TEST_F(SummaryCompute, ACallOffStockPairThatCannotBeWrittenNamesItsSide) {
    const std::pair<int, const char*> przypadki[] = {{16003, "PodElem-BYŁO"}, {16004, "PodElem-JEST"}};
    for (const auto& [odrzucony, nazwa] : przypadki) {
        SCOPED_TRACE(nazwa);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Rok = 2022");
        host::db::execRaw("DROP TRIGGER IF EXISTS HYK.odrzuc_wiersz");
        zaakceptowanaZCoS(2);
        host::db::execRaw("CREATE TRIGGER HYK.odrzuc_wiersz BEFORE INSERT ON PodElem WHEN NEW.POE_GIDTyp = 7689 AND "
                          "NEW.POE_GIDLp = " + std::to_string(odrzucony) + " BEGIN SELECT RAISE(ABORT, 'odrzucony'); END");
        host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel(1));
        auto k = nowa(vatue::uek5, 2022, 3);
        host::svc::clearShownMessages();
        EXPECT_EQ(k->ObliczFormularz(), Step::Refused);
        const auto* m = pokazano(1011);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->texts[0], nazwa);
        const Long id = host::db::buf<PodNag>().GIDNumer;
        EXPECT_EQ(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDLp >= 16001 AND "
                                                  "POE_GIDTyp = 7689 AND POE_GIDNumer = " + std::to_string(id))),
                  0);
        EXPECT_EQ(k->paryCoS.records(), 0u);
    }
    host::db::execRaw("DROP TRIGGER IF EXISTS HYK.odrzuc_wiersz");
}

TEST_F(SummaryCompute, ConfirmedReceiptApprovesWhereTheWindowMaySave) {
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    ustawStatus(id, 1);
    struct Case {
        Short zadanie;
        bool blokada;
        const char* kod;
        int status;  // stored afterwards
    };
    const Case cases[] = {{6, false, "200", 1}, {2, true, "200", 1}, {2, false, "350", 1}, {2, false, "200", 2}};
    for (const auto& k : cases) {
        auto g = otworz(vatue::ue5, id);
        EXPECT_EQ(g->sStatus, "Zaakceptowana");
        g->Zadanie = k.zadanie;
        g->BlokadaZapisu = k.blokada;
        g->PUPO.RefId = "REF";
        g->PUPO.sStatus = k.kod;
        (void)g->PrzejmijUPO();
        EXPECT_EQ(g->ZatwierdzPoUPO(), Step::GoOn);
        EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), k.status) << k.kod;
    }
    EXPECT_EQ(ile("SELECT PON_OpeZatNumer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)),
              host::Grupa_konfiguracji().OperatorNumer);
}

}  // namespace

namespace {

// Every VAT-UE and VAT-UEK version: a position (of a correction, an is row) with a VAT number but
// no country code refuses the acceptance with its NIP and the documents the register gives for it;
// with its code, or as a correction's emptied row, it passes. The VAT-27 forms' positions are
// domestic and need none.
TEST_F(SummaryCompute, APositionWithoutItsCountryIsRefusedInEveryEuVersion) {
    using Dokumenty = std::string(Short, Short, Byte, std::string, std::string);
    std::vector<std::string> zapytane;
    host::ExportOverride<Dokumenty> o("DOKUMENTYPOZYCJIUE", [&](Short, Short, Byte, std::string kraj, std::string nip) {
        EXPECT_EQ(kraj, "");
        zapytane.push_back(nip);
        return std::string("ŁĄCZNIK: WNT 1/10/2026");
    });
    int sprawdzone = 0;
    for (const summary::SummaryVersion* v : summary::registeredVersions()) {
        SCOPED_TRACE(std::string(v->id.exportName));
        const bool ue = v->id.family == summary::Family::VatUe || v->id.family == summary::Family::VatUek;
        auto f = std::make_unique<summary::SummaryData>(*v, v->id.monthlyKind);
        host::db::CLEAR<PodNag>();
        host::db::buf<PodNag>().Rok = 2026;
        host::db::buf<PodNag>().Miesiac = 10;
        auto pozycja = [&](std::string kraj, std::string nip, const char* kwota) {
            for (auto& s : f->sekcje) {
                if (!s.def) continue;
                s.detale.free();
                summary::WierszSekcji w;
                w.Kraj = kraj;
                w.Nip = nip;
                w.Wartosc = *Decimal::parse(kwota);
                w.Jest = 1;
                s.detale.add(w);
            }
        };
        struct Przypadek {
            const char* kraj;
            const char* nip;
            const char* kwota;
            bool przyjeta;
        };
        const Przypadek przypadki[] = {{"", "7251804372", "100", !ue}, {"DE", "7251804372", "100", true},
                                       {"", "", "0", true}, {"", "", "5", !ue}};
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(p.kraj) + "|" + p.nip + "|" + p.kwota);
            pozycja(p.kraj, p.nip, p.kwota);
            host::svc::clearShownMessages();
            zapytane.clear();
            EXPECT_EQ(f->PozycjeMajaKraj(true), p.przyjeta);
            const auto* m = pokazano(2861);
            ASSERT_EQ(m != nullptr, !p.przyjeta);
            if (!m) continue;
            EXPECT_EQ(zapytane, std::vector<std::string>{p.nip});
            EXPECT_NE(m->texts[0].find("ŁĄCZNIK: WNT 1/10/2026"), std::string::npos) << m->texts[0];
            EXPECT_NE(m->texts[1].find("nie można zaakceptować"), std::string::npos) << m->texts[1];
        }
        if (ue) ++sprawdzone;
    }
    EXPECT_GT(sprawdzone, 0);
}

}  // namespace
