#include "engine/exports/JPKWalidacja.h"

#include "engine/exports/eksport_fixture.h"
#include "host/rt/exports.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"

using namespace eksport_test;

class JPKWalidacjaTest : public EksportTest {
protected:
    // The lines of the last reviewed log, each prefixed with its kind ("E " or "W ").
    std::vector<std::string> linie() const {
        std::vector<std::string> out;
        if (host::svc::reviewedLogs().empty()) return out;
        const auto& root = host::svc::reviewedLogs().back().root;
        std::function<void(const host::LogEntry&)> zbierz = [&](const host::LogEntry& e) {
            for (const auto& c : e.children) {
                if (c.level)
                    zbierz(c);
                else
                    out.push_back(std::string(c.kind == host::LogBlad ? "E " : "W ") + c.text);
            }
        };
        zbierz(root);
        return out;
    }
};

TEST_F(JPKWalidacjaTest, CheckSetsAndTheirCallTexts) {
    JPKWalidacjaClass w;
    w.PonNumer = 12;
    struct Case {
        Short typ, wersja;
        std::size_t ile;
    };
    const Case cases[] = {{601, 1, 3}, {602, 1, 4}, {602, 3, 12}, {603, 2, 6}, {603, 3, 6}, {604, 1, 10}, {605, 1, 1}, {606, 1, 13}, {700, 1, 0}};
    for (const auto& c : cases) {
        w.UstawTypPodatku(c.typ);
        w.Wersja = c.wersja;
        EXPECT_EQ(w.ZestawSprawdzen().size(), c.ile) << c.typ << " v" << c.wersja;
    }
    w.UstawTypPodatku(604);
    EXPECT_EQ(w.NazwaDeklaracji, "MAG");
    EXPECT_EQ(w.TekstSQL(*w.ZestawSprawdzen()[0]), "exec hyk.JPK_Valid_BrakPola 12,'NumerPZ','DataPZ','',28,'DostawcaPZ'");
    EXPECT_EQ(w.TekstSQL(*w.ZestawSprawdzen()[6]),
              "exec HYK.JPK_Valid_ZgodnoscSumNagPoz 12,'NumerPZ', 'DataPZ', 28,29,'WartoscPZ','WartoscPozycjiPZ','NumerPZ','Numer2PZ'");
    w.UstawTypPodatku(606);
    EXPECT_EQ(w.TekstSQL(*w.ZestawSprawdzen()[1]),
              "declare @TVP hyk.NumerTableType;insert into @TVP select 2039 union all select 2047;"
              "exec hyk.JPK_Valid_IstnieniePolZWartosciami 12,'LpSprzedazy','DataWystawienia','',1004,'NrKontrahenta','BRAK',@TVP");
    EXPECT_EQ(w.TekstSQL(*w.ZestawSprawdzen()[6]),
              "exec hyk.JPK_Valid_BrakPolaPrzyKwocie 12,'LpSprzedazy','DataWystawienia','',1004,'K_21','KodKrajuNadaniaTIN'");
    EXPECT_EQ(w.TekstSQL(*w.ZestawSprawdzen()[8]),
              "exec hyk.JPK_Valid_IstnieniePolZWartosciami 12,'LpZakupu','NazwaDostawcy','',1009,'NrDostawcy','BRAK'");
    w.UstawTypPodatku(603);
    w.Wersja = 2;
    EXPECT_EQ(w.TekstSQL(*w.ZestawSprawdzen()[0]),
              "exec hyk.JPK_Valid_BrakPola 12, 'jpk_P_2A', 'jpk_P_1', 'jpk_P_3C', 27, "
              "'jpk_P_1','jpk_P_2A','jpk_P_3C','jpk_P_3D','jpk_P_15','jpk_RodzajFaktury'");
    w.Wersja = 3;
    for (const auto* s : w.ZestawSprawdzen()) EXPECT_NE(w.TekstSQL(*s).find("'jpk_P_3C', 25, "), std::string::npos);
    w.UstawTypPodatku(605);
    EXPECT_EQ(w.TekstSQL(*w.ZestawSprawdzen()[0]),
              "exec hyk.JPK_Valid_IstnieniePol 12, 0, 'Lp', 'DataOperacji', '', 30, 'Kontrahent', 'INNY', '@#@'");
}

TEST_F(JPKWalidacjaTest, MagazineWarehouseAndLedgerChecksOnHandMadeRows) {
    zaladuj("jpk_kontrole.sql");
    JPKWalidacja(700);
    EXPECT_EQ(linie(), (std::vector<std::string>{
                           "E Przyjęcie zewnętrzne o numerze PZ/1 z 2026-11-02 nie ma wskazanego Dostawcy",
                           "W Dla dokumentu PZ/2 brakuje powiązania z wierszem",
                           "W Dla dokumentu PZ/3 brakuje powiązania z wierszem",
                           "W Niespójna wartość nagłówka dokumentu PZ/2 z 2026-11-03 z jej wierszami. 50.00 nie jest równa 0.00",
                           "W Niespójna wartość nagłówka dokumentu PZ/3 z 2026-11-04 z jej wierszami. 12.50 nie jest równa 0.00",
                       }));
    EXPECT_EQ(host::svc::reviewedLogs().back().title, "Walidacja danych JPK MAG");
    JPKWalidacja(701);
    EXPECT_EQ(linie(), (std::vector<std::string>{
                           "W W operacji o numerze 2 z dnia 2026-11-06 jako podmiot operacji został umieszczony kontrahent nieokreślony",
                           "W W operacji o numerze 3 z dnia 2026-11-07 jako podmiot operacji został umieszczony kontrahent nieokreślony",
                       }));
    JPKWalidacja(702);
    EXPECT_EQ(linie(), (std::vector<std::string>{
                           "E Lp zapisu 3 o numerze Z/2 ma nieuzupełnione pole KwotaMa",
                           "W Dla zapisu o numerze Z/2 - Kwota winien 75.50 jest różna od Kwoty Ma 0.00",
                       }));
}

// The log title, the check titles and the message patterns pass the translator; the kind's short
// name and the row values do not.
TEST_F(JPKWalidacjaTest, TitlesAndPatternsAreTranslated) {
    zaladuj("jpk_kontrole.sql");
    host::svc::PrefixingTranslator tlumacz;
    JPKWalidacja(700);
    const auto& log = host::svc::reviewedLogs().back();
    EXPECT_EQ(log.title, "[T]Walidacja danych JPK MAG");
    ASSERT_FALSE(log.root.children.empty());
    const host::LogEntry& tytul = log.root.children.front();
    EXPECT_EQ(tytul.text, "[T]Walidacja danych JPK MAG");
    ASSERT_FALSE(tytul.children.empty());
    for (const auto& sprawdzenie : tytul.children) EXPECT_TRUE(sprawdzenie.text.starts_with("[T]")) << sprawdzenie.text;
    EXPECT_EQ(linie().front(), "E [T]Przyjęcie zewnętrzne o numerze PZ/1 z 2026-11-02 nie ma wskazanego Dostawcy");
}

TEST_F(JPKWalidacjaTest, V7ChecksLeaveReceiptsOut) {
    zaladuj("jpk_v7m.sql");
    auto jpk = host::bind<void(Long)>("JPKWalidacja");
    jpk(600);
    const std::vector<std::string> oczekiwane{
        "E Dokument sprzedaży ujęty pod numerem 1 z 2026-11-03 nie ma uzupełnionego pola DataSprzedazy",
        "E Dokument sprzedaży ujęty pod numerem 3 z 2026-11-30 nie ma uzupełnionego pola DataSprzedazy",
        "W Dokument sprzedaży ujęty pod numerem 3 z 2026-11-30 nie ma uzupełnionego pola NrKontrahenta",
        "E Dokument zakupu ujęty pod numerem 1 od Dostawca B nie ma uzupełnionego pola DataWplywu",
    };
    EXPECT_EQ(linie(), oczekiwane);
    EXPECT_EQ(host::svc::reviewedLogs().back().title, "Walidacja danych JPK V7");
    // "BRAK" is the lawful value on a receipt (document type 2039).
    host::db::execRaw("UPDATE HYK.PodElemNagListy SET PEN_ObiTyp=2039 WHERE PEN_PONNumer=600 AND PEN_POELp=1004 AND PEN_ID=3");
    jpk(600);
    auto bez = oczekiwane;
    bez.erase(bez.begin() + 2);
    EXPECT_EQ(linie(), bez);
}

TEST_F(JPKWalidacjaTest, LongValuesAndFailedQueries) {
    zaladuj("jpk_kontrole.sql");
    host::db::execRaw("UPDATE HYK.PodElemListy SET PEL_WartoscString='" + std::string(60, 'x') +
                      "' WHERE PEL_PONNumer=701 AND PEL_PENId=2 AND PEL_DPKId=1");
    JPKWalidacja(701);
    auto l = linie();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NE(l[0].find("numerze " + std::string(49, 'x') + " z dnia"), std::string::npos);
    // A check whose query fails says so with the driver's text.
    JPKWalidacjaClass w;
    w.PonNumer = 701;
    const JPKWalidacjaClass::Sprawdzenie zle{"Zła", 1, "exec hyk.JPK_Valid_Nieznana ", ",1", nullptr, "%1", false};
    host::SystemLogClass& log = host::OGE().SystemLog();
    log.Start(0, 0, "t");
    w.WykonajSprawdzenie(zle);
    auto bledy = host::svc::linesOfKind(log.root(), host::LogBlad);
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].find("Nie wykonano sprawdzenia"), std::string::npos);
    EXPECT_NE(bledy[0].find("JPK_Valid_Nieznana"), std::string::npos) << bledy[0];
    log.Stop();
    log.Czysc();
    // An unknown declaration.
    JPKWalidacja(4242);
    EXPECT_NE(wszystkieKomunikaty().find("4242"), std::string::npos);
}

// JPK_FA: the invoice list follows the version (25 from version 3, 27 before); the correction
// check looks only at corrections; the exemption check reports an invoice that gives none of its
// reasons, the bailiff's check one that gives not all of its data.
TEST_F(JPKWalidacjaTest, InvoiceChecksByVersionAndCondition) {
    zaladuj("jpk_kontrole_fa.sql");
    JPKWalidacja(703);
    EXPECT_EQ(host::svc::reviewedLogs().back().title, "Walidacja danych JPK FA");
    EXPECT_EQ(linie(), (std::vector<std::string>{
                           "E W dokumencie F/3 z dnia 2026-11-04 od Sprzedawca nie zostało uzupełnione pole jpk_P_15",
                           "E W dokumencie F/2 z dnia 2026-11-03 od Sprzedawca nie zostało uzupełnione pole jpk_NrFaKorygowanej",
                           "E W dokumencie F/2 z dnia 2026-11-03 od Sprzedawca nie zostało uzupełnione pole jpk_OkresFaKorygowanej",
                           "W W dokumencie F/1 z dnia 2026-11-02 od Sprzedawca nie została uzupełniona przyczyna zwolnienia z podatku VAT",
                           "W W dokumencie F/2 z dnia 2026-11-03 od Sprzedawca nie zostały podane dane organu egzekucyjnego lub komornika sądowego",
                       }));
    JPKWalidacja(704);
    EXPECT_EQ(linie(), (std::vector<std::string>{
                           "E W dokumencie F/9 z dnia 2026-11-05 od Sprzedawca nie zostało uzupełnione pole jpk_P_15",
                       }));
}
