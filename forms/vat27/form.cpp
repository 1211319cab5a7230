// The VAT-27 form engine: new header and number, period, previous declaration, checks and
// computation. The save and the load are in storage.cpp.
#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "engine/declarations/RejestrOdPrzeliczenia.h"
#include "forms/vat27/form.h"

#include "engine/okna/urzad.h"

#include "forms/summary/checks.h"
#include "forms/summary/header.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vat27 {

using host::db::buf;

namespace {

Gid gid(const PodNag& p) { return Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp}; }

// The first value of a statement with its numbers bound. False when it failed or gave no value
// (the target then keeps what it held).
bool liczba(std::string_view sql, const std::vector<host::Value>& p, Long& out) {
    bool jest = false;
    Long v = 0;
    const int rc = host::db::runSqlParams(sql, p, [&](const std::vector<host::Value>& row) {
        if (!jest && !row.empty() && !std::holds_alternative<std::monostate>(row[0])) {
            v = Long(host::valueInt(row[0]));
            jest = true;
        }
    });
    if (rc != 0 || !jest) return false;
    out = v;
    return true;
}
host::Value wartoscN(Long x) { return host::Value{std::int64_t{x}}; }

}  // namespace

bool Formularz::korekta() const { return buf<PodNag>().Korekta != 0; }

std::string Formularz::tekstOkresu() const { return summary::tekstOkresu(TypPodatku == rec.id.monthlyKind, Rok, Okres); }

void Formularz::SprawdzUrzad() {
    std::string akronim;
    (void)okna::bezUrzeduGdyUsuniety(buf<PodNag>(), {akronim, &dane.sKodUrzedu});
}

// --- new declaration, period, numbers -------------------------------------------------------

void Formularz::UstawNowyNaglowek() {
    summary::zalozNaglowek(rec, TypPodatku, rec.id.ponWersja, Rok, Okres);
    dane.DataWypelnienia = host::TODAY();
}

Krok Formularz::PrzygotujRekord() {
    auto& p = buf<PodNag>();
    OdpowiedzFormularza = 2;
    if (host::CALLBACKBEFOREINIT(1, gid(p), rec.id.procedureId) == 0) return Krok::Dalej;
    // A new declaration handed on from another version's window comes with the period typed there
    // (a header of no declaration with its period); any other starts on the proposed period.
    const bool przekazany = p.GIDNumer == 0 && p.Rok != 0 && p.Miesiac != 0;
    // The template keeps what it carries except what makes it another declaration: a new one
    // starts in "Bufor", unposted, without a modifying, approving or posting operator.
    p.GIDNumer = 0;
    p.GIDFirma = host::Grupa_konfiguracji().Firma;
    p.Status = 0;
    p.DataOd = p.DataDo = 0;
    p.Zaksiegowano = 0;
    p.OpeModTyp = 0; p.OpeModFirma = 0; p.OpeModNumer = 0; p.OpeModLp = 0;
    p.OpeZatTyp = 0; p.OpeZatFirma = 0; p.OpeZatNumer = 0; p.OpeZatLp = 0;
    p.OpeKsiTyp = 0; p.OpeKsiFirma = 0; p.OpeKsiNumer = 0; p.OpeKsiLp = 0;

    if (przekazany) {
        Rok = p.Rok;
        Okres = p.Miesiac;
    } else {
        summary::proponowanyOkres(rec, TypPodatku == rec.id.quarterlyKind, Rok, Okres);
    }
    UstawNowyNaglowek();
    std::string blad;
    if (!summary::wstawNaglowek(rec, rec.id.saveTransaction, &BlokadaNowego, blad)) {
        host::CALLBACKAFTERINIT(1, gid(p), rec.id.procedureId, host::SAVEERRORCODE() ? host::SAVEERRORCODE() : 1);
        return Krok::Koniec;
    }
    NowyNaglowek = p.GIDNumer;
    KorektaList = p.Korekta;
    OdpowiedzFormularza = 1;
    host::CALLBACKAFTERINIT(1, gid(p), rec.id.procedureId, 0);
    return Krok::Dalej;
}

Short Formularz::NajnizszyOkres() const {
    const auto& podloga = rec.period.floor;
    if (buf<PodNag>().Rok > podloga.year) return 1;
    return std::max<Short>(1, TypPodatku == KindQuarterly ? podloga.quarter : podloga.month);
}

void Formularz::UstawZakresOkresu() {
    // A stored period is never moved on opening; only a new or edited period is lifted.
    if (Zadanie != 1) return;
    PodniesOkres();
}

void Formularz::PodniesOkres() {
    auto& p = buf<PodNag>();
    if (p.Rok < rec.period.firstYear) p.Rok = rec.period.firstYear;
    const Short dolna = NajnizszyOkres();
    if (p.Miesiac < dolna) p.Miesiac = dolna;
}

void Formularz::NastepnyNumer() {
    auto& p = buf<PodNag>();
    Long max = 0;
    // A period without declarations starts at 1; a number that cannot be read is not proposed. The
    // declaration's own stored header is not one of those before it.
    if (summary::najwyzszyNumer(rec, p.TypPodatku, Rok, p.Miesiac, max, p.GIDNumer) == 0) p.Numer = max + 1;
}

Krok Formularz::ZmienOkres() {
    // The period typed, of a new or a stored declaration.
    PodniesOkres();
    auto& p = buf<PodNag>();
    Okres = p.Miesiac;
    Rok = p.Rok;
    NastepnyNumer();
    OkresZmieniony = 1;
    Zmieniony = true;
    return Krok::Dalej;
}

void Formularz::WyczyscPozycje() {
    for (auto* q : {&QDostawy, &QUslugi, &QDostawyBylo, &QUslugiBylo}) q->free();
    for (auto* q : {&QDostawyByloB, &QUslugiByloB}) q->free();
    for (auto* g : {&GDostawy, &GUslugi}) {
        g->pozycje.free();
        g->grupy.free();
        g->szczegoly.free();
    }
    sumy = {};
    dane.IloscKorekt = 0;
    dane.wyczyscWysylke();
    OkresZmieniony = 0;
    KorektaList = 0;
    Zmieniony = false;
}

bool Formularz::UsunNowyNaglowek() {
    if (!summary::usunNaglowekTymczasowy(rec.id.gidTyp, NowyNaglowek)) return false;
    BlokadaNowego.zwolnij();
    return true;
}

void Formularz::DaneFirmy(bool biezaca) {
    auto& p = buf<PodNag>();
    auto& d = dane;
    // The current unit with the declaration's NIP, or the first one while it has none; without
    // such a unit the taxpayer fields stay as they are.
    summary::DaneJednostki dj;
    bool jest = false;
    if (!(biezaca ? summary::wczytajJednostkeBiezaca(d.NIP, dj, jest) : summary::wczytajJednostke(d.NIP, dj, jest)) ||
        !jest)
        return;
    const auto& k = dj.karta;
    const auto& u = dj.urzad;
    if (biezaca || host::CLIP(d.NIP).empty()) d.NIP = host::cut(k.Nip, 20);
    if (k.RodzajPodatnika == 2) {
        d.sDataUrodzenia = k.DataUrodzenia != 0 ? std::to_string(k.DataUrodzenia) : std::string();
        d.NazwaPelna.clear();
        d.sRegon.clear();
        // "Surname, First-name[, ...]": one blank after the comma is skipped (whatever blanks the
        // surname holds, so that item 53 never starts with a blank), and what follows a
        // second comma is dropped. Without a comma the whole name is the surname.
        const auto c = k.Nazwa.find(',');
        if (c == std::string::npos) {
            d.sNazwisko = host::cut(k.Nazwa, 81);
            d.sImie.clear();
        } else {
            auto od = c + 1;
            if (od < k.Nazwa.size() && k.Nazwa[od] == ' ') ++od;
            const auto doP = k.Nazwa.find(',', od);
            d.sNazwisko = host::cut(k.Nazwa.substr(0, c), 81);
            d.sImie = host::cut(k.Nazwa.substr(od, doP == std::string::npos ? std::string::npos : doP - od), 30);
        }
    } else {
        d.NazwaPelna = k.Nazwa;
        d.sDataUrodzenia.clear();
        d.sImie.clear();
        d.sNazwisko.clear();
        d.sRegon = host::cut(k.Regon, 20);
    }
    // A new declaration is addressed to the unit's VAT office, and so is one computed again (unless
    // an office was picked in the window since it was loaded); a stored one otherwise keeps its own.
    std::string akronim;
    (void)okna::urzadZKartyFirmy(u, (biezaca && okna::urzadJakZapisany(p)) || Zadanie == 1, p,
                                 {akronim, &d.sKodUrzedu, &d.UrzadSkarbowy}, rec.office);
    d.RodzajPodatnika = k.RodzajPodatnika == 2 ? 2 : 1;
    d.Imie = host::cut(k.OsobaImie, 30);
    d.Nazwisko = host::cut(k.OsobaNazwisko, 81);
    d.TelefonKontaktowy = host::cut(k.OsobaTelefon, 20);
}

// --- previous declaration and checks --------------------------------------------------------

Krok Formularz::ZnajdzPoprzedniaDeklaracje() {
    const auto& p = buf<PodNag>();
    const Short rodzaj = TypPodatku == KindQuarterly ? KindQuarterly : KindMonthly;
    Long id = 0;
    if (!liczba("select PON_GIDNumer from hyk.PodNag where PON_Status in (1,2) and PON_TypPodatku = ? AND PON_Rok = ? "
                "AND PON_Miesiac = ? AND PON_Numer = (select max(PON_Numer) from hyk.PodNag where PON_Status in (1,2) "
                "and PON_TypPodatku = ? AND PON_Rok = ? AND PON_Miesiac = ? AND PON_Numer < ?)",
                {wartoscN(rodzaj), wartoscN(Rok), wartoscN(Okres), wartoscN(rodzaj), wartoscN(Rok), wartoscN(Okres), wartoscN(p.Numer)}, id))
        id = 0;
    // Read in item order (a server's order is none): the pairs and the "Było" side follow the stored
    // positions.
    auto czytaj = [&](auto& q, const char* warunek, bool grupowane) {
        q.free();
        if (id == 0) return 0;
        const std::string sql = grupowane
            ? std::string("select 'PL', POE_Nazwa, POE_Opis, POE_KwotaL, 0, POE_KntNumer, POE_KNAId, POE_KNAIdGrupy, POE_KwotaM, 0 "
                          "from hyk.PodElem where POE_GIDTyp = ? AND POE_GIDNumer = ? ") + warunek + " ORDER BY POE_GIDLp"
            : std::string("select 'PL', POE_Nazwa, POE_Opis, POE_KwotaL, 0, POE_KntNumer, 0, POE_KwotaM "
                          "from hyk.PodElem where POE_GIDTyp = ? AND POE_GIDNumer = ? ") + warunek + " ORDER BY POE_GIDLp";
        return host::db::runSqlParams(sql, {wartoscN(GidTyp), wartoscN(id)}, [&](const std::vector<host::Value>& row) {
            q.buf = {};
            q.fillBuffer(row);
            q.add();
        });
    };
    const char* wDostawy = "AND POE_GIDLp >= 1000 AND POE_GIDLp < 16000";
    const char* wUslugi = "AND POE_GIDLp >= 16000";
    int rc = grupowany() ? czytaj(QDostawyByloB, wDostawy, true) | czytaj(QUslugiByloB, wUslugi, true)
                         : czytaj(QDostawyBylo, wDostawy, false) | czytaj(QUslugiBylo, wUslugi, false);
    if (rc != 0) {
        // Without the previous rows every contractor would read as new: stop instead.
        host::HYKERR(120, "PodElem", host::GID2NORM(Gid{GidTyp, p.GIDFirma, id, 0}), "SELECT");
        return Krok::Odmowa;
    }
    return Krok::Dalej;
}

Krok Formularz::SprawdzDeklaracjeOkresu() {
    ZapisOdrzucony = false;
    if (summary::sprawdzDeklaracjeOkresu(rec, buf<PodNag>(), TypPodatku, Okres) == summary::Step::GoOn) return Krok::Dalej;
    ZapisOdrzucony = true;
    return Krok::Odmowa;
}

Krok Formularz::SprawdzPodstaweKorekty() {
    bool odrzucona = false;
    const summary::Step s = summary::sprawdzPodstaweKorekty(rec, buf<PodNag>(), Rok, Okres, odrzucona);
    KorektaOdrzucona = odrzucona ? 1 : 0;
    return s == summary::Step::GoOn ? Krok::Dalej : Krok::Odmowa;
}

Krok Formularz::UstalNumerKorekty() {
    auto& p = buf<PodNag>();
    if (p.Status != 0) return Krok::Dalej;
    bool pozniejsza = false;
    if (summary::pozniejszaDeklaracja(rec, p, Rok, Okres, pozniejsza) != summary::Step::GoOn) return Krok::Odmowa;
    if (!pozniejsza) return Krok::Dalej;
    const Long byl = p.Numer;
    NastepnyNumer();
    const Krok k = SprawdzPodstaweKorekty();
    if (KorektaOdrzucona == 1) p.Numer = byl;
    return k;
}

Krok Formularz::SprawdzPozniejszaKorekte() {
    const bool ok = summary::sprawdzPozniejszaKorekte(rec, buf<PodNag>()) == summary::Step::GoOn;
    KorektaIstnieje = ok ? 0 : 1;
    return ok ? Krok::Dalej : Krok::Odmowa;
}

Long Formularz::SumujKorektyOkresu() const {
    const auto& p = buf<PodNag>();
    Long suma = 0;
    if (!liczba("SELECT ISNULL(SUM(POE_KwotaL),0) FROM HYK.PodElem INNER JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp and "
                "PON_GIDNumer = POE_GIDNumer WHERE PON_TypPodatku = ? AND PON_Rok = ? AND PON_Miesiac = ? AND POE_GIDLp = 6 "
                "AND PON_Numer <> ? AND PON_Status <> 3",
                {wartoscN(p.TypPodatku), wartoscN(Rok), wartoscN(Okres), wartoscN(p.Numer)}, suma))
        suma = 0;
    return suma;
}

// --- computation ----------------------------------------------------------------------------

bool Formularz::okresObliczalny() const {
    const auto& p = buf<PodNag>();
    if (rec.period.validity == summary::Validity::FromFirstYear) return p.Rok >= rec.period.firstYear;
    // The older form limits its own two kinds only.
    const bool kwartalna = TypPodatku == rec.id.quarterlyKind;
    if (!kwartalna && TypPodatku != rec.id.monthlyKind) return true;
    return !summary::poOkresieWaznosci(kwartalna, p.Rok, p.Miesiac);
}

Krok Formularz::Przelicz() {
    // Only a declaration in "Bufor" of a period the form serves is computed.
    if (buf<PodNag>().Status != 0 || !okresObliczalny()) return Krok::Dalej;
    return korekta() ? ObliczFormularz() : ObliczZlozenie();
}

Krok Formularz::ObliczZlozenie() { return oblicz(false); }
Krok Formularz::ObliczFormularz() { return oblicz(true); }

Krok Formularz::oblicz(bool kor) {
    auto& p = buf<PodNag>();
    if (kor) {
        OkresZmieniony = 0;
        if (SprawdzPodstaweKorekty() != Krok::Dalej) return Krok::Odmowa;
        if (ZnajdzPoprzedniaDeklaracje() != Krok::Dalej) return Krok::Odmowa;
    }
    if (SprawdzDeklaracjeOkresu() != Krok::Dalej) return Krok::Odmowa;
    const Byte kwartalnie = TypPodatku == KindQuarterly ? 1 : 0;
    // Into fresh queues: a failed computation leaves the form as it was.
    Long wynik = 0;
    Pozycje d, u;
    PozycjeB dB, uB;
    // The register's state as the service reads it, noted under the computation's stamp below.
    const std::optional<long long> stanRejestru = deklaracje::stanRejestru(deklaracje::miesiaceDeklaracji(p));
    if (grupowany())
        wynik = host::bind<Short(Short, Short, PozycjeB&, PozycjeB&, Byte, Byte)>("OBLICZ_VAT27_GRP")(p.Rok, p.Miesiac, dB, uB,
                                                                                                      kwartalnie, Byte(rec.id.ponWersja));
    else
        wynik = host::bind<Short(Short, Short, Pozycje&, Pozycje&, Byte, Byte)>("OBLICZ_VAT27")(p.Rok, p.Miesiac, d, u, kwartalnie,
                                                                                               Byte(rec.id.ponWersja));
    if (wynik == 0) {
        host::HYKERR(2862, "Nie udało się obliczyć informacji VAT-27 za okres " + std::to_string(p.Rok) + "/" +
                               std::to_string(p.Miesiac) + ". Pozycje deklaracji nie zostały zmienione.");
        return Krok::Odmowa;
    }
    dane.DataWypelnienia = host::TODAY();
    if (grupowany()) {
        GDostawy.pozycje = std::move(dB);
        GUslugi.pozycje = std::move(uB);
        PrzygotujSekcje(GDostawy, kor, QDostawyByloB);
        PrzygotujSekcje(GUslugi, kor, QUslugiByloB);
        if (kor && summary::headerOf(rec, summary::Source::CorrectionCount)) dane.IloscKorekt = SumujKorektyOkresu();
    } else {
        QDostawy = std::move(d);
        QUslugi = std::move(u);
        if (kor) {
            ZbudujKorekte(QDostawy, QDostawyBylo);
            ZbudujKorekte(QUslugi, QUslugiBylo);
        }
    }
    Sumuj();
    // A position without its buyer's NIP is computed and shown, and named, so that the user mends
    // the card before the acceptance, which refuses it.
    (void)PozycjeMajaNip(false);
    KorektaList = p.Korekta;
    if (!kor) {
        p.TStamp = host::TIMESTAMP();
        deklaracje::zapamietajStanRejestru(p, p.TStamp, stanRejestru);
        OkresZmieniony = 0;
    }
    Zmieniony = true;
    return Krok::Dalej;
}

void Formularz::Sumuj() {
    sumy = grupowany() ? SumujGrupy(GDostawy.grupy, GUslugi.grupy, korekta()) : SumujPozycje(QDostawy, QUslugi);
}

}  // namespace vat27
