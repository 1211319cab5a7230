#include "engine/exports/JPKWalidacja.h"

#include <iterator>

#include "engine/exports/SesjaLogu.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace {

using S = JPKWalidacjaClass::Sprawdzenie;

constexpr const char* ExecBrakPola = "exec hyk.JPK_Valid_BrakPola ";
constexpr const char* ExecBrakPolaZWarunkiem = "exec hyk.JPK_Valid_BrakPolaZWarunkiem ";
constexpr const char* ExecBrakPolaPrzyKwocie = "exec hyk.JPK_Valid_BrakPolaPrzyKwocie ";
constexpr const char* ExecIstnieniePol = "exec hyk.JPK_Valid_IstnieniePol ";
constexpr const char* ExecIstnieniePolZWartosciami = "exec hyk.JPK_Valid_IstnieniePolZWartosciami ";
constexpr const char* ExecIstnieniePozycji = "exec hyk.JPK_Valid_IstnieniePozycji ";
constexpr const char* ExecZgodnoscSum = "exec hyk.JPK_Valid_ZgodnoscSum ";
constexpr const char* ExecZgodnoscSumNagPoz = "exec HYK.JPK_Valid_ZgodnoscSumNagPoz ";
constexpr const char* ExecKolejnoscDat = "exec hyk.JPK_Valid_KolejnoscDat ";

constexpr const char* MAG1 = "Przyjęcie zewnętrzne o numerze %1 z %2 nie ma wskazanego Dostawcy";
constexpr const char* MAG2 = "Wydanie na zewnętrz o numerze %1 z %2 nie ma wskazanego Odbiorcy";
constexpr const char* MAG3 = "Dla dokumentu %1 brakuje powiązania z wierszem";
constexpr const char* MAG4 = "Niespójna wartość nagłówka dokumentu %1 z %2 z jej wierszami. %3 nie jest równa %4";
constexpr const char* WB1 = "W operacji o numerze %1 z dnia %2 jako podmiot operacji został umieszczony kontrahent nieokreślony";
constexpr const char* FA1 = "W dokumencie %1 z dnia %2 od %3 nie zostało uzupełnione pole %4";
constexpr const char* FA2 = "W dokumencie %1 z dnia %2 od %3 nie została uzupełniona przyczyna zwolnienia z podatku VAT";
constexpr const char* FA3 = "W dokumencie %1 z dnia %2 od %3 nie zostały podane dane organu egzekucyjnego lub komornika sądowego";
constexpr const char* FA4 = "W dokumencie %1 z dnia %2 od %3 nie zostały podane dane przedstawiciela podatkowego";
constexpr const char* FA5 = "W dokumencie %1 z dnia %2 od %3 nie została podana procedura marży";
constexpr const char* KR1 = "Lp zapisu %1 o numerze %2 ma nieuzupełnione pole %4";
constexpr const char* KR2 = "Dla zapisu o numerze %1 - Kwota winien %2 jest różna od Kwoty Ma %3";
constexpr const char* S1 = "Dokument sprzedaży ujęty pod numerem %1 z %2 nie ma uzupełnionego pola %4";
constexpr const char* Z1 = "Dokument zakupu ujęty pod numerem %1 od %2 nie ma uzupełnionego pola %4";
constexpr const char* Z2 = "Dokument zakupu ujęty pod numerem %1 od %2 ma datę zakupu (DataZakupu) %3 późniejszą niż data wpływu (DataWplywu) %4";

constexpr S MAG[] = {
    {"Sprawdzenie wypełnionych pól na dokumentach PZ", 1, ExecBrakPola, ",'NumerPZ','DataPZ','',28,'DostawcaPZ'", nullptr, MAG1, false},
    {"Sprawdzenie wypełnionych pól na dokumentach WZ", 1, ExecBrakPola, ",'jpk_NumerWZ','jpk_DataWZ','',28,'Jpk_OdbiorcaWZ'", nullptr, MAG2, false},
    {"Sprawdzenie powiązania między nagłówkiem a wierszem dokumentu PZ", 0, ExecIstnieniePozycji, ",'NumerPZ','',28,29,'NumerPZ','Numer2PZ'", nullptr, MAG3, false},
    {"Sprawdzenie powiązania między nagłówkiem a wierszem dokumentu WZ", 0, ExecIstnieniePozycji, ",'jpk_NumerWZ','',32,33,'jpk_NumerWZ','jpk_Numer2WZ'", nullptr, MAG3, false},
    {"Sprawdzenie powiązania między nagłówkiem a wierszem dokumentu RW", 0, ExecIstnieniePozycji, ",'jpk_NumerRW','',36,37,'jpk_NumerRW','jpk_Numer2RW'", nullptr, MAG3, false},
    {"Sprawdzenie powiązania między nagłówkiem a wierszem dokumentu MM", 0, ExecIstnieniePozycji, ",'jpk_NumerMM','',40,41,'jpk_NumerMM','jpk_Numer2MM'", nullptr, MAG3, false},
    {"Sprawdzenie wartości na dokumentach PZ", 0, ExecZgodnoscSumNagPoz, ",'NumerPZ', 'DataPZ', 28,29,'WartoscPZ','WartoscPozycjiPZ','NumerPZ','Numer2PZ'", nullptr, MAG4, false},
    {"Sprawdzenie wartości na dokumentach WZ", 0, ExecZgodnoscSumNagPoz, ",'jpk_NumerWZ', 'jpk_DataWZ', 32,33,'jpk_WartoscWZ','jpk_WartoscPozycjiWZ','jpk_NumerWZ','jpk_Numer2WZ'", nullptr, MAG4, false},
    {"Sprawdzenie wartości na dokumentach RW", 0, ExecZgodnoscSumNagPoz, ",'jpk_NumerRW', 'jpk_DataRW', 36,37,'jpk_WartoscRW','jpk_WartoscPozycjiRW','jpk_NumerRW','jpk_Numer2RW'", nullptr, MAG4, false},
    {"Sprawdzenie wartości na dokumentach MM", 0, ExecZgodnoscSumNagPoz, ",'jpk_NumerMM', 'jpk_DataMM', 40,41,'jpk_WartoscMM','jpk_WartoscPozycjiMM','jpk_NumerMM','jpk_Numer2MM'", nullptr, MAG4, false},
};

constexpr S WB[] = {
    {"Sprawdzenie kontrahentów", 0, ExecIstnieniePol, ", 0, 'Lp', 'DataOperacji', '', 30, 'Kontrahent', 'INNY', '@#@'", nullptr, WB1, false},
};

constexpr const char* FAKlucze = ", 'jpk_P_2A', 'jpk_P_1', 'jpk_P_3C', ";
constexpr S FA[] = {
    {"Sprawdzenie wypełnionych pól na dokumentach", 1, ExecBrakPola, FAKlucze, ", 'jpk_P_1','jpk_P_2A','jpk_P_3C','jpk_P_3D','jpk_P_15','jpk_RodzajFaktury'", FA1, false},
    {"Sprawdzenie wypełnionych pól dotyczących korekt", 1, ExecBrakPolaZWarunkiem, FAKlucze, ", 'jpk_PrzyczynaKorekty','jpk_NrFaKorygowanej','jpk_OkresFaKorygowanej','','','','','','','jpk_RodzajFaktury','Korekta'", FA1, false},
    {"Sprawdzenie towarów zwolnione", 0, ExecIstnieniePol, ", 0, 'jpk_P_2A', 'jpk_P_1', 'jpk_P_3C', ", ", 'jpk_P_19', 'true', 'jpk_P_19A','jpk_P_19B','jpk_P_19C'", FA2, false},
    {"Sprawdzenie faktur komornika", 0, ExecIstnieniePol, ", 1, 'jpk_P_2A', 'jpk_P_1', 'jpk_P_3C', ", ", 'jpk_P_20', 'true', 'jpk_P_20A','jpk_P_20B'", FA3, false},
    {"Sprawdzenie Przedstawicieli podatkowych", 0, ExecIstnieniePol, ", 1, 'jpk_P_2A', 'jpk_P_1', 'jpk_P_3C', ", ", 'jpk_P_21', 'true', 'jpk_P_21A','jpk_P_21B','jpk_P_21C'", FA4, false},
    {"Sprawdzenie Procedur marży", 0, ExecIstnieniePol, ", 1, 'jpk_P_2A', 'jpk_P_1', 'jpk_P_3C', ", ", 'jpk_P_106E_3', 'true', 'jpk_P_106E_3A'", FA5, false},
};

constexpr S KR[] = {
    {"Sprawdzenie wypełnionych pól na zapisach", 1, ExecBrakPola, ",'LpZapisu','NrZapisu','',28,'KwotaWinien','KwotaMa'", nullptr, KR1, false},
    {"Sprawdzenie wypełnionych pól na dziennikach", 1, ExecBrakPola, ",'LpZapisuDziennika','NrZapisuDziennika','',29", nullptr, KR1, false},
    {"Sprawdzenie bilansowania zapisów", 0, ExecZgodnoscSum, ",'NrZapisu',28,'KwotaWinien','KwotaMa'", nullptr, KR2, false},
};

constexpr S SprawdzeniaV7[] = {
    {"Sprawdzenie wypełnionych pól na dokumentach sprzedaży", 1, ExecBrakPola, ",'LpSprzedazy','DataWystawienia','',1004,'NrKontrahenta','NazwaKontrahenta','AdresKontrahenta','DowodSprzedazy','DataWystawienia','DataSprzedazy'", nullptr, S1, false},
    {"Sprawdzenie wypełnienia Numeru kontrahenta na dokumentach sprzedaży", 0, ExecIstnieniePolZWartosciami, ",'LpSprzedazy','DataWystawienia','',1004,'NrKontrahenta','BRAK',@TVP", nullptr, S1, true},
    {"Sprawdzenie wypełnienia Nazwy kontrahenta na dokumentach sprzedaży", 0, ExecIstnieniePolZWartosciami, ",'LpSprzedazy','DataWystawienia','',1004,'NazwaKontrahenta','brak',@TVP", nullptr, S1, true},
    {"Sprawdzenie wypełnienia Adresu kontrahenta na dokumentach sprzedaży (1)", 0, ExecIstnieniePolZWartosciami, ",'LpSprzedazy','DataWystawienia','',1004,'AdresKontrahenta','00-000'", nullptr, S1, false},
    {"Sprawdzenie wypełnienia Adresu kontrahenta na dokumentach sprzedaży (2)", 0, ExecIstnieniePolZWartosciami, ",'LpSprzedazy','DataWystawienia','',1004,'AdresKontrahenta','brak',@TVP", nullptr, S1, true},
    {"Sprawdzenie wypełnienia dowodu sprzedaży na dokumentach sprzedaży", 0, ExecIstnieniePolZWartosciami, ",'LpSprzedazy','DataWystawienia','',1004,'DowodSprzedazy','brak'", nullptr, S1, false},
    // An intra-EU supply names its buyer by the EU VAT number with its country code, as the VAT-UE
    // of the same supply needs it (the card's NIP prefix).
    {"Sprawdzenie kodu kraju nabywcy wewnątrzwspólnotowej dostawy towarów", 1, ExecBrakPolaPrzyKwocie, ",'LpSprzedazy','DataWystawienia','',1004,'K_21','KodKrajuNadaniaTIN'", nullptr, S1, false},
    {"Sprawdzenie wypełnionych pól na dokumentach zakupu", 1, ExecBrakPola, ",'LpZakupu','NazwaDostawcy','',1009,'NrDostawcy','NazwaDostawcy','AdresDostawcy','DowodZakupu','DataZakupu','DataWplywu'", nullptr, Z1, false},
    {"Sprawdzenie wypełnienia Numeru dostawcy na dokumentach zakupu", 0, ExecIstnieniePolZWartosciami, ",'LpZakupu','NazwaDostawcy','',1009,'NrDostawcy','BRAK'", nullptr, Z1, false},
    {"Sprawdzenie wypełnienia Adresu dostawcy na dokumentach zakupu (1)", 0, ExecIstnieniePolZWartosciami, ",'LpZakupu','NazwaDostawcy','',1009,'AdresDostawcy','00-000'", nullptr, Z1, false},
    {"Sprawdzenie wypełnienia Adresu dostawcy na dokumentach zakupu (2)", 0, ExecIstnieniePolZWartosciami, ",'LpZakupu','NazwaDostawcy','',1009,'AdresDostawcy','brak'", nullptr, Z1, false},
    {"Sprawdzenie wypełnienia dowodu zakupu na dokumentach zakupu", 0, ExecIstnieniePolZWartosciami, ",'LpZakupu','NazwaDostawcy','',1009,'DowodZakupu','brak'", nullptr, Z1, false},
    {"Sprawdzenie kolejności dat na dokumentach zakupu", 0, ExecKolejnoscDat, ",'LpZakupu','NazwaDostawcy','',1009,'DataZakupu','DataWplywu'", nullptr, Z2, false},
};

// JPK_VAT (3): version 1 runs the first two of each table, later versions the others.
constexpr S VATSprzedaz[] = {
    {"Sprawdzenie numeru dokumentu na dokumentach sprzedaży", 1, ExecBrakPola, ",'LpSprzedazy','DataWystawienia','',27,'NrDokumentu'", nullptr, S1, false},
    {"Sprawdzenie wypełnienia dowodu sprzedaży na dokumentach sprzedaży", 0, ExecIstnieniePolZWartosciami, ",'LpSprzedazy','DataWystawienia','',27,'DowodSprzedazy','brak'", nullptr, S1, false},
    {"Sprawdzenie wypełnionych pól na dokumentach sprzedaży", 1, ExecBrakPola, ",'LpSprzedazy','DataWystawienia','',27,'NrKontrahenta','NazwaKontrahenta','AdresKontrahenta','DowodSprzedazy','DataWystawienia','DataSprzedazy'", nullptr, S1, false},
    {"Sprawdzenie wypełnienia Numeru kontrahenta na dokumentach sprzedaży", 0, ExecIstnieniePolZWartosciami, ",'LpSprzedazy','DataWystawienia','',27,'NrKontrahenta','BRAK',@TVP", nullptr, S1, true},
    {"Sprawdzenie wypełnienia Nazwy kontrahenta na dokumentach sprzedaży", 0, ExecIstnieniePolZWartosciami, ",'LpSprzedazy','DataWystawienia','',27,'NazwaKontrahenta','brak',@TVP", nullptr, S1, true},
    {"Sprawdzenie wypełnienia Adresu kontrahenta na dokumentach sprzedaży (1)", 0, ExecIstnieniePolZWartosciami, ",'LpSprzedazy','DataWystawienia','',27,'AdresKontrahenta','00-000'", nullptr, S1, false},
    {"Sprawdzenie wypełnienia Adresu kontrahenta na dokumentach sprzedaży (2)", 0, ExecIstnieniePolZWartosciami, ",'LpSprzedazy','DataWystawienia','',27,'AdresKontrahenta','brak',@TVP", nullptr, S1, true},
    {"Sprawdzenie wypełnienia dowodu sprzedaży na dokumentach sprzedaży", 0, ExecIstnieniePolZWartosciami, ",'LpSprzedazy','DataWystawienia','',27,'DowodSprzedazy','brak'", nullptr, S1, false},
};
constexpr S VATZakup[] = {
    {"Sprawdzenie wypełnionych pól na dokumentach zakupu", 1, ExecBrakPola, ",'LpZakupu','NazwaWystawcy','',30,'NazwaWystawcy','AdresWystawcy','NrIdWystawcy','NrFaktury'", nullptr, Z1, false},
    {"Sprawdzenie wypełnienia dowodu zakupu na dokumentach zakupu", 0, ExecIstnieniePolZWartosciami, ",'LpZakupu','NazwaDostawcy','',30,'NrFaktury','brak'", nullptr, Z1, false},
    {"Sprawdzenie wypełnionych pól na dokumentach zakupu", 1, ExecBrakPola, ",'LpZakupu','NazwaDostawcy','',30,'NrDostawcy','NazwaDostawcy','AdresDostawcy','DowodZakupu','DataZakupu','DataWplywu'", nullptr, Z1, false},
    {"Sprawdzenie wypełnienia Numeru dostawcy na dokumentach zakupu", 0, ExecIstnieniePolZWartosciami, ",'LpZakupu','NazwaDostawcy','',30,'NrDostawcy','BRAK'", nullptr, Z1, false},
    {"Sprawdzenie wypełnienia Adresu dostawcy na dokumentach zakupu (1)", 0, ExecIstnieniePolZWartosciami, ",'LpZakupu','NazwaDostawcy','',30,'AdresDostawcy','00-000'", nullptr, Z1, false},
    {"Sprawdzenie wypełnienia Adresu dostawcy na dokumentach zakupu (2)", 0, ExecIstnieniePolZWartosciami, ",'LpZakupu','NazwaDostawcy','',30,'AdresDostawcy','brak'", nullptr, Z1, false},
    {"Sprawdzenie wypełnienia dowodu zakupu na dokumentach zakupu", 0, ExecIstnieniePolZWartosciami, ",'LpZakupu','NazwaDostawcy','',30,'DowodZakupu','brak'", nullptr, Z1, false},
    {"Sprawdzenie kolejności dat na dokumentach zakupu", 0, ExecKolejnoscDat, ",'LpZakupu','NazwaDostawcy','',30,'DataZakupu','DataWplywu'", nullptr, Z2, false},
};

template <std::size_t N>
void dodaj(std::vector<const S*>& out, const S (&t)[N], std::size_t od = 0, std::size_t ile = N) {
    for (std::size_t i = od; i < N && i < od + ile; ++i) out.push_back(&t[i]);
}


}  // namespace

void JPKWalidacjaClass::UstawTypPodatku(Short typ) {
    TypPodatku = typ;
    switch (typ) {
    case 601: NazwaDeklaracji = "KR"; break;
    case 602: NazwaDeklaracji = "VAT"; break;
    case 603: NazwaDeklaracji = "FA"; break;
    case 604: NazwaDeklaracji = "MAG"; break;
    case 605: NazwaDeklaracji = "WB"; break;
    case 606: NazwaDeklaracji = "V7"; break;
    default: NazwaDeklaracji.clear();
    }
}

std::vector<const JPKWalidacjaClass::Sprawdzenie*> JPKWalidacjaClass::ZestawSprawdzen() const {
    std::vector<const S*> out;
    switch (TypPodatku) {
    case 601: dodaj(out, KR); break;
    case 602:
        if (Wersja == 1) {
            dodaj(out, VATSprzedaz, 0, 2);
            dodaj(out, VATZakup, 0, 2);
        } else {
            dodaj(out, VATSprzedaz, 2);
            dodaj(out, VATZakup, 2);
        }
        break;
    case 603: dodaj(out, FA); break;
    case 604: dodaj(out, MAG); break;
    case 605: dodaj(out, WB); break;
    case 606: dodaj(out, SprawdzeniaV7); break;
    default: break;
    }
    return out;
}

std::string JPKWalidacjaClass::TekstSQL(const Sprawdzenie& s) const {
    std::string sql;
    if (s.tvp) sql = "declare @TVP hyk.NumerTableType;insert into @TVP select 2039 union all select 2047;";
    sql += s.wywolanie + std::to_string(PonNumer) + s.ogon;
    if (s.ogon2) sql += std::to_string(Wersja < 3 ? 27 : 25) + s.ogon2;
    return sql;
}

std::vector<JPKWalidacjaClass::Wynik> JPKWalidacjaClass::Wyniki(const Sprawdzenie& s) const {
    std::vector<Wynik> out;
    std::vector<std::vector<host::Value>> wiersze;
    int rc = host::db::runSql(TekstSQL(s), [&](const std::vector<host::Value>& r) { wiersze.push_back(r); });
    if (rc != 0) {
        // A check that cannot run says so instead of looking like a clean result.
        const std::string tekst = host::FERROR().empty() ? host::ERROR() : host::FERROR();
        out.push_back({host::LogBlad, host::cut("Nie wykonano sprawdzenia: " + tekst, 300)});
        return out;
    }
    for (const auto& r : wiersze) {
        std::string linia = host::CLIP(host::OTLUMACZ().TlumaczTekst(s.komunikat));
        for (std::size_t i = 0; i < 4; ++i) {
            std::string v = i < r.size() ? host::cut(host::valueText(r[i]), 49) : std::string();
            linia = host::SSTRINGREPLACE(linia, "%" + std::to_string(i + 1), v);
        }
        out.push_back({s.blad ? host::LogBlad : host::LogOstrzezenie, host::cut(host::CLIP(linia), 300)});
    }
    return out;
}

void JPKWalidacjaClass::WykonajSprawdzenie(const Sprawdzenie& s) {
    host::SystemLogClass& log = host::OGE().SystemLog();
    log.OtworzPoziom(host::OTLUMACZ().TlumaczTekst(s.tytul));
    for (const auto& w : Wyniki(s)) log.Dopisz(w.rodzaj, w.tekst);
    log.ZamknijPoziom();
}

std::vector<std::string> JPKWalidacjaClass::Bledy(Long ponNumer, Short typPodatku, Short wersja) {
    PonNumer = ponNumer;
    Wersja = wersja;
    UstawTypPodatku(typPodatku);
    std::vector<std::string> out;
    for (const S* s : ZestawSprawdzen())
        for (auto& w : Wyniki(*s))
            if (w.rodzaj == host::LogBlad) out.push_back(std::move(w.tekst));
    return out;
}

void JPKWalidacjaClass::Waliduj(Long ponNumer, Short typPodatku, Short wersja) {
    PonNumer = ponNumer;
    Wersja = wersja;
    UstawTypPodatku(typPodatku);
    // The exports' one log frame: it starts the log only when none is capturing yet, so checks run
    // inside another operation's log add their levels there and leave stopping it to that operation.
    const std::string tytul = host::OTLUMACZ().TlumaczTekst("Walidacja danych JPK") + " " + NazwaDeklaracji;
    SesjaLogu sesja(tytul, tytul);
    for (const S* s : ZestawSprawdzen()) WykonajSprawdzenie(*s);
}

void JPKWalidacja(Long PonNumer) {
    Short typ = 0, wersja = 0;
    bool jest = false;
    try {
        host::db::Statement s("SELECT PON_TypPodatku, PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer=?");
        s.bind(1, std::int64_t(PonNumer));
        if (s.step()) {
            jest = true;
            typ = Short(host::valueInt(s.column(0)));
            wersja = Short(host::valueInt(s.column(1)));
        }
    } catch (const host::db::DbError& e) {
        host::HYKERR(1010, "PodNag", e.what());
        return;
    }
    if (!jest) {
        host::HYKERR(1010, "PodNag", "Brak deklaracji o identyfikatorze " + std::to_string(PonNumer));
        return;
    }
    JPKWalidacjaClass w;
    w.Waliduj(PonNumer, typ, wersja);
}

HOST_EXPORT(JPKWalidacja, "PonNumer")
