// The declaration header: priming, numbering under the write lock, the provisional header, the
// search for the declaration of a period, the status routine and the taxpayer data.
#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "forms/summary/header.h"

#include "engine/okna/urzad.h"
#include "engine/vatcalc/ZapisanaDeklaracja.h"
#include "engine/vatlist/Dispatcher.h"
#include "forms/summary/form_data.h"
#include "forms/summary/registry.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/schema/company.h"
#include "host/db/schema/data_urodzenia.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/db/view.h"
#include "host/erp/pesel.h"
#include "host/rt/gid.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/history.h"
#include "host/svc/messages.h"

namespace summary {

using host::db::buf;

bool okresZamkniety(const SummaryVersion& v, Short typPodatku, const PodNag& p, Byte effect) {
    const auto& r = v.period;
    if (r.validity != Validity::ClosedAfter2016 || (r.closedEffects & effect) == 0) return false;
    const bool kwartalna = typPodatku == v.id.quarterlyKind;
    if (!kwartalna && (typPodatku != v.id.monthlyKind || (r.closedQuarterOnly & effect))) return false;
    return poOkresieWaznosci(kwartalna, p.Rok, p.Miesiac);
}

bool zapisWOkresieZamknietym(const SummaryVersion& v, Short typPodatku, const PodNag& p, bool nowa) {
    if (!okresZamkniety(v, typPodatku, p, ClosedSaveRefused)) return false;
    return nowa || p.Status == 1 || p.Status == 2 || okresZamkniety(v, typPodatku, p, ClosedChangeRefused);
}

bool odmowaOkresuSprzedPliku(const SummaryVersion& v, const PodNag& p) {
    const Short od = v.period.fileFirstYear;
    if (p.Rok >= od) return false;
    host::HYKERR(2862, fmt::format("{} obejmuje okresy od {} roku: deklaracji za {} rok nie można zapisać.",
                                   v.id.title, od, p.Rok));
    return true;
}

bool SummaryData::okresZamkniety(Byte effect) const { return summary::okresZamkniety(*v_, TypPodatku, buf<PodNag>(), effect); }

bool poOkresieWaznosci(bool kwartalna, Short rok, Short okres) {
    if (kwartalna) return rok > 2016;
    return rok > 2017 || (rok == 2017 && okres > 6);
}

bool SummaryData::wstawiana() const {
    return NaglowekTymczasowy != 0 && NaglowekTymczasowy == buf<PodNag>().GIDNumer;
}

namespace {

// The last year of the version's own periods: the year before the first one of the next version of
// its form (the first year after its own that a registered version's file takes); 0 for the newest.
// The VAT-27K's later versions are the VAT-27's, which file a correction in the declaration's form.
Short ostatniRokWersji(const SummaryVersion& v) {
    const Short od = v.period.fileFirstYear != 0 ? v.period.fileFirstYear : v.period.firstYear;
    if (od == 0) return 0;
    auto tenFormularz = [&](const SummaryVersion& n) {
        return n.id.gidTyp == v.id.gidTyp || (v.id.family == Family::Vat27K && n.id.family == Family::Vat27);
    };
    Short nastepna = 0;
    for (const SummaryVersion* n : registeredVersions())
        if (tenFormularz(*n) && n->period.fileFirstYear > od &&
            (nastepna == 0 || n->period.fileFirstYear < nastepna))
            nastepna = n->period.fileFirstYear;
    return nastepna != 0 ? Short(nastepna - 1) : Short(0);
}

Short pierwszyRok(const SummaryVersion& v) {
    return v.period.fileFirstYear != 0 ? v.period.fileFirstYear : v.period.firstYear;
}

// A new declaration of this kind is one the record's form makes (as SummaryData::obslugiwanyRodzaj
// says; the VAT-27 forms serve both kinds).
bool przyjmujeRodzaj(const SummaryVersion& v, Short typPodatku) {
    if (v.id.family == Family::Vat27 || v.period.kind == PeriodKind::QuarterOrMonth) return true;
    return typPodatku == (v.period.kind == PeriodKind::Quarterly ? v.id.quarterlyKind : v.id.monthlyKind);
}

// "Informacja VAT-UE (5)" names the form VAT-UE (5).
std::string_view nazwaFormularza(const SummaryVersion& v) {
    std::string_view t = v.id.title;
    if (t.starts_with("Informacja ")) t.remove_prefix(11);
    return t;
}

}  // namespace

WersjaOkresu wersjaOkresu(const SummaryVersion& v, Short typPodatku, Short rok, Short okres) {
    const Short od = pierwszyRok(v);
    if (od == 0 || rok == 0) return {};
    const bool kwartal = (v.period.kind != PeriodKind::Monthly || v.period.proposalByKind) && typPodatku == v.id.quarterlyKind;
    const Short ostatni = ostatniRokWersji(v);
    const bool przed = rok < od;
    const bool po = v.period.validity == Validity::ClosedAfter2016 ? poOkresieWaznosci(kwartal, rok, okres)
                                                                    : ostatni != 0 && rok > ostatni;
    if (!przed && !po) return {};
    const bool grupowana = v.groupKey == GroupKey::Nip;
    const SummaryVersion* n = nullptr;
    for (const SummaryVersion* w : registeredVersions()) {
        // The VAT-27K's later periods are corrected in the VAT-27's form.
        const bool tenFormularz = w->id.gidTyp == v.id.gidTyp ||
                                  (v.id.family == Family::Vat27K && w->id.family == Family::Vat27 && w->correction != Correction::None);
        if (w == &v || !tenFormularz || pierwszyRok(*w) == 0 || pierwszyRok(*w) > rok) continue;
        if ((v.id.family == Family::Vat27 || v.id.family == Family::Vat27K) && (w->groupKey == GroupKey::Nip) != grupowana)
            continue;
        if (!n || pierwszyRok(*w) > pierwszyRok(*n) || (pierwszyRok(*w) == pierwszyRok(*n) && w->id.ponWersja > n->id.ponWersja))
            n = w;
    }
    if (!n || pierwszyRok(*n) == od) return {};
    if (n->id.gidTyp == v.id.gidTyp && przyjmujeRodzaj(*n, typPodatku)) return {n, {}};
    // The bound the typed period passes: the first year, the last year, or the closed forms' last
    // quarter or month.
    const std::string granica = przed ? fmt::format("od {} roku", od)
                                : v.period.validity == Validity::ClosedAfter2016
                                    ? std::string(kwartal ? "do IV kwartału 2016 roku" : "do czerwca 2017 roku")
                                    : fmt::format("do {} roku", ostatni);
    const std::string jak = n->id.gidTyp != v.id.gidTyp
                                ? fmt::format("korektę składa się na formularzu {} (korekta)", nazwaFormularza(*n))
                                : fmt::format("informację składa się na formularzu {} za miesiąc", nazwaFormularza(*n));
    return {nullptr, fmt::format("{} obejmuje okresy {}: za okres {:02}/{:04} {}.", v.id.title, granica, okres, rok, jak)};
}

void proponowanyOkres(const SummaryVersion& v, bool kwartalna, Short& rok, Short& okres) {
    // The period being filed now, as the VAT-7 family proposes it: the month just ended, or its quarter.
    const vatlist::OkresNowejDeklaracji o = vatlist::ProponowanyOkres(host::TODAY());
    rok = o.rok;
    okres = o.miesiac;
    const bool kwartal = (v.period.kind != PeriodKind::Monthly || v.period.proposalByKind) && kwartalna;
    if (kwartal) okres = o.kwartal;
    // Decision: an older version proposes the last period of its own years, not today's: today's
    // period is filed in a newer version, whose declaration there would close the window (8450)
    // before the user could type the period meant. The forms closed after 2016 serve quarters up
    // to 2016 and months up to June 2017.
    if (v.period.validity == Validity::ClosedAfter2016) {
        if (poOkresieWaznosci(kwartal, rok, okres)) {
            rok = kwartal ? 2016 : 2017;
            okres = kwartal ? 4 : 6;
        }
    } else if (const Short ostatni = ostatniRokWersji(v); ostatni != 0 && rok > ostatni) {
        rok = ostatni;
        okres = kwartal ? 4 : 12;
    }
    const PeriodFloor& f = v.period.proposalFloor;
    if (f.year == 0 || rok > f.year) return;
    const Short najnizszy = kwartal ? f.quarter : f.month;
    if (rok < f.year) {
        rok = f.year;
        okres = najnizszy;
    }
    okres = std::max(okres, najnizszy);
}

void SummaryData::ProponujOkres(Short& rok, Short& okres) const { proponowanyOkres(*v_, kwartalna(), rok, okres); }

void zapiszHistorie(const SummaryVersion& v, Short kod) {
    if (!v.features.history) return;
    const auto& p = buf<PodNag>();
    (void)host::ZAPISZHISTORIEOPERACJI(kod, Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, 0});
}

void SummaryData::ZapiszHistorie(Short kod) { zapiszHistorie(*v_, kod); }

void SummaryData::ZapiszOczekujacaHistorie() {
    if (!HistoriaOczekuje) return;
    HistoriaOczekuje = false;
    ZapiszHistorie(12);
}

Step SummaryData::UstawDateWypelnienia() {
    DataWypelnienia = host::TODAY();
    return Step::GoOn;
}

void zalozNaglowek(const SummaryVersion& v, Short typPodatku, Short wersja, Short rok, Short okres) {
    auto& p = buf<PodNag>();
    const auto& k = host::Grupa_konfiguracji();
    p.GIDTyp = v.id.gidTyp;
    p.GIDFirma = k.Firma;
    p.TypPodatku = typPodatku;
    p.Wersja = wersja;
    p.Rok = rok;
    p.Miesiac = p.Kwartal = okres;
    p.TStamp = host::TIMESTAMP();
    ustawOperatora(p, Operator::Wprowadzil, k.Operator());
}

Step SummaryData::UstawZnacznikCzasu() {
    zalozNaglowek(*v_, TypPodatku, Wersja, Rok, Okres);
    return UstawDateWypelnienia();
}

int najwyzszyNumer(const SummaryVersion& v, Short typPodatku, Short rok, Short okres, Long& max, Long oprocz) {
    max = 0;
    // Every version's statement ends with its filter on the period.
    std::string sql(v.checks.maxNumber);
    std::vector<host::Value> parametry{std::int64_t(typPodatku), std::int64_t(rok), std::int64_t(okres)};
    if (oprocz > 0) {
        sql += " AND PON_GIDNumer <> ?";
        parametry.push_back(std::int64_t(oprocz));
    }
    return host::db::runSqlParams(sql, parametry,
                                  [&](const std::vector<host::Value>& r) {
                                      if (!r.empty() && !host::valueIsNull(r[0])) max = Long(host::valueInt(r[0]));
                                  });
}

bool wstawNaglowek(const SummaryVersion& v, std::string_view nazwa, host::db::BlokadaRekordu* blokada, std::string& blad) {
    auto& p = buf<PodNag>();
    const PodNag kopia = p;
    for (;;) {
        host::db::Transaction tx(nazwa);
        Long max = 0;
        int rc = tx.begun() ? najwyzszyNumer(v, kopia.TypPodatku, kopia.Rok, kopia.Miesiac, max) : host::ErrFileSystem;
        const bool zapytanieNieudane = tx.begun() && rc != 0;
        if (rc == 0) {
            p = kopia;
            p.GIDNumer = 0;
            p.Numer = std::max<Long>(max, 0) + 1;
            rc = host::db::ADD<PodNag>();
            // Locked before others can see it.
            if (rc == 0 && blokada) (void)blokada->zaloz(p.GIDTyp, p.GIDNumer);
            if (rc == 0 && tx.commit()) return true;
        }
        blad = host::db::POBIERZBLADADO();
        if (blad.empty()) blad = host::FERROR();
        const bool kod40001 = rc == host::ErrDuplicateKey || host::FERRORCODE() == "40001";
        tx.rollback();
        if (blokada) blokada->zwolnij();
        p = kopia;
        // The versions differ only in which refused insert may be tried again (the record says; a
        // write lock not taken counts as a refused insert other than 40001); a highest number that
        // cannot be read ends the numbering in every one.
        const auto ponow = v.checks.numberingRetry;
        if (zapytanieNieudane || ponow == NumberingRetry::Never ||
            (ponow == NumberingRetry::Except40001) == kod40001)
            return false;
        if (host::STANDARDWARNING(25, "PodNag") != host::ButtonRetry) return false;
    }
}

Step SummaryData::UtworzNaglowek() {
    auto& p = buf<PodNag>();
    p.GIDFirma = host::Grupa_konfiguracji().Firma;
    p.NieKsiegowac = 0;
    p.DataOd = p.DataDo = 0;
    // Every new header has its stamp and the operator who entered it, also where the period search
    // rebuilds the buffer (VAT-UE/UEK (4)) and a later save would not set the operator.
    (void)UstawZnacznikCzasu();
    if (correction() && v_->period.correctionWithoutQuarter) p.Kwartal = 0;
    if (!wstawNaglowek(*v_, "UtworzNaglowek", &BlokadaNaglowka, blad_)) return Step::Leave;
    NaglowekTymczasowy = p.GIDNumer;
    (void)host::db::OPODNAG().ArmWatch();  // the new row, not one deleted before it
    host::clearError();
    return Step::GoOn;
}

int usunNaglowek(Short gidTyp, Long gidNumer) {
    return host::db::runSqlParams("DELETE FROM HYK.PodNag WHERE PON_GIDTyp=? AND PON_GIDNumer=?",
                                  {std::int64_t(gidTyp), std::int64_t(gidNumer)});
}

// A provisional header that cannot be deleted is said and stays remembered, so that leaving the
// window tries again: ignored, it would stay in the list as an empty declaration of the period.
bool usunNaglowekTymczasowy(Short gidTyp, Long& gidNumer) {
    if (gidNumer == 0) return true;
    if (usunNaglowek(gidTyp, gidNumer) != 0) {
        host::HYKERR(1013, "PodNag", host::db::POBIERZBLADADO());
        return false;
    }
    gidNumer = 0;
    return true;
}

Step SummaryData::UsunNaglowek() {
    if (NaglowekTymczasowy == 0) return Step::GoOn;
    if (!usunNaglowekTymczasowy(v_->id.gidTyp, NaglowekTymczasowy)) return Step::Refused;
    BlokadaNaglowka.zwolnij();
    return Step::GoOn;
}

bool wczytajJednostke(std::string_view nip, DaneJednostki& d, bool& jest) {
    jest = false;
    auto& karta = d.karta;
    auto& urzad = d.urzad;
    const std::string szukany = host::CLIP(std::string(nip));
    int rc = host::db::runSql(
        "SELECT FRM_Nip, FRM_Nazwa, FRM_Regon, FRM_RodzajPodatnika, FRM_DataUrodzenia, FRM_OsobaImie, "
        "FRM_OsobaNazwisko, FRM_OsobaTelefon, URZ_GIDTyp, URZ_GIDFirma, URZ_GIDNumer, URZ_GIDLp, URZ_Nazwa, "
        "URZ_Nazwa1, URZ_Kod, FRM_Pesel, FRM_Kraj, FRM_Wojewodztwo, FRM_Powiat, FRM_Gmina, FRM_Ulica, FRM_NrDomu, "
        "FRM_NrLokalu, FRM_Miejscowosc, FRM_KodPocztowy, FRM_Poczta FROM HYK.Firma LEFT JOIN HYK.Urzedy ON "
        "URZ_GIDNumer = FRM_UrzNumerVAT "
        "WHERE FRM_DataArc=0 ORDER BY FRM_Pozycja",
        [&](const std::vector<host::Value>& r) {
            if (jest || (!szukany.empty() && host::CLIP(host::valueText(r[0])) != szukany)) return;
            jest = true;
            karta.Nip = host::valueText(r[0]);
            karta.Nazwa = host::valueText(r[1]);
            karta.Regon = host::valueText(r[2]);
            karta.RodzajPodatnika = Byte(host::valueInt(r[3]));
            karta.DataUrodzenia = dataUrodzeniaKarty(Long(host::valueInt(r[4])));
            karta.OsobaImie = host::valueText(r[5]);
            karta.OsobaNazwisko = host::valueText(r[6]);
            karta.OsobaTelefon = host::valueText(r[7]);
            urzad.GIDTyp = Short(host::valueInt(r[8]));
            urzad.GIDFirma = Long(host::valueInt(r[9]));
            urzad.GIDNumer = Long(host::valueInt(r[10]));
            urzad.GIDLp = Short(host::valueInt(r[11]));
            urzad.Nazwa = host::valueText(r[12]);
            urzad.Nazwa1 = host::valueText(r[13]);
            urzad.Kod = host::valueText(r[14]);
            karta.Pesel = host::valueText(r[15]);
            std::string* adres[AddressParts] = {&karta.Kraj,  &karta.Wojewodztwo, &karta.Powiat,      &karta.Gmina,
                                                &karta.Ulica, &karta.NrDomu,      &karta.NrLokalu,    &karta.Miejscowosc,
                                                &karta.KodPocztowy, &karta.Poczta};
            for (std::size_t i = 0; i < AddressParts; ++i) *adres[i] = host::valueText(r[16 + i]);
        });
    if (rc != 0) {
        host::HYKERR(1010, "Firma", host::db::POBIERZBLADADO());
        return false;
    }
    return true;
}

bool wczytajJednostkeBiezaca(std::string_view nip, DaneJednostki& d, bool& jest) {
    if (!wczytajJednostke(nip, d, jest)) return false;
    return jest || host::CLIP(std::string(nip)).empty() || wczytajJednostke({}, d, jest);
}

std::string nazwaPelnaOsoby(std::string_view nazwisko, std::string_view imie, Long dataUrodzenia) {
    std::string w = host::CLIP(std::string(nazwisko)) + " " + host::CLIP(std::string(imie));
    // No birth date: no date (day 0 would be stored as 1800-12-28).
    if (dataUrodzenia != 0) {
        const auto d = host::calendarDate(dataUrodzenia);
        w += fmt::format(" {:04}-{:02}-{:02}", d.year, d.month, d.day);
    }
    return w;
}

Step SummaryData::WczytajOddzialyFirmy(bool biezaca) {
    // The first current company (in its order) whose tax number is the form's, or the first one
    // when the form has none yet; its VAT office beside it. A new header made on a change of
    // period still looks the company up by the form's tax number: taking the first company there
    // would put one company's data beside another's tax number.
    DaneJednostki dj;
    bool jest = false;
    if (!(biezaca ? wczytajJednostkeBiezaca(Nip, dj, jest) : wczytajJednostke(Nip, dj, jest))) return Step::Refused;
    const auto& karta = dj.karta;
    const auto& urzad = dj.urzad;
    if (!jest) return Step::GoOn;
    if (biezaca || host::CLIP(Nip).empty()) Nip = karta.Nip;
    RodzajPodatnika = karta.RodzajPodatnika;
    if (karta.RodzajPodatnika == 2 && !v_->features.personFromCompany) {
        NazwaPelna.clear();
    } else if (karta.RodzajPodatnika == 2) {
        DataUrodzenia = karta.DataUrodzenia;
        NazwaPelna.clear();
        if (v_->features.nameSplit == NameSplit::FirstBlank) {
            // "Surname First names": the VAT-7 family's split at the first blank.
            auto [nazwisko, imie] = vat7::podzielNazwe(karta.Nazwa, vat7::NameSplit::FirstBlank);
            Nazwisko = przytnij(nazwisko);
            Imie = std::move(imie);
        } else {
            // "Surname, First names": both parts trimmed (a blank after the comma is no part of the
            // first name, however many there are); without a comma all of it is the surname, or the
            // first name where the record says so, never both.
            const auto c = karta.Nazwa.find(',');
            Nazwisko = przytnij(karta.Nazwa.substr(0, c));
            if (c == std::string::npos) {
                Imie.clear();
                if (v_->features.nameSplit == NameSplit::CommaElseFirstName) std::swap(Nazwisko, Imie);
            } else {
                const auto d = karta.Nazwa.find(',', c + 1);
                Imie = przytnij(karta.Nazwa.substr(c + 1, d == std::string::npos ? std::string::npos : d - c - 1));
            }
        }
    } else {
        NazwaPelna = karta.Nazwa;
        Nazwisko.clear();
        Imie.clear();
        DataUrodzenia = 0;
    }
    // A correction keeps the company's name for a person as well: the entry is closed for a person
    // and the stored name is composed from its parts, so the name is only there again when the kind
    // is switched back to a company.
    if (correction()) NazwaPelna = karta.Nazwa;
    // A natural person has no REGON: a kind switched back to 1 starts from an empty one.
    Regon = karta.RodzajPodatnika == 2 ? std::string() : karta.Regon;
    // The card's PESEL only where it is one (the person's full name carries it into the file).
    Pesel = karta.RodzajPodatnika == 2 ? host::erp::peselKarty(karta.Pesel) : std::string();
    Adres = {karta.Kraj,  karta.Wojewodztwo, karta.Powiat,   karta.Gmina,       karta.Ulica,
             karta.NrDomu, karta.NrLokalu,   karta.Miejscowosc, karta.KodPocztowy, karta.Poczta};
    ImieSkladajacego = karta.OsobaImie;
    NazwiskoSkladajacego = karta.OsobaNazwisko;
    Telefon = karta.OsobaTelefon;
    // A declaration without an office is addressed to the company's VAT office, and so is one
    // computed again (unless an office was picked in the window since it was loaded); the office's
    // code and name are those of the office it is addressed to.
    std::string akronim;
    const bool doKarty = (biezaca && okna::urzadJakZapisany(buf<PodNag>())) || buf<PodNag>().USNumer == 0;
    (void)okna::urzadZKartyFirmy(urzad, doKarty, buf<PodNag>(), {akronim, &UrzadKod, &UrzadTekst}, v_->office);
    return Step::GoOn;
}

bool numerWOkresieZapisu(const SummaryVersion& v, PodNag& p, bool& przeniesiona, std::string& blad) {
    przeniesiona = false;
    Short rok = p.Rok, miesiac = p.Miesiac;
    int rc = host::db::runSqlParams("SELECT PON_Rok, PON_Miesiac FROM HYK.PodNag WHERE PON_GIDTyp=? AND PON_GIDNumer=?",
                                    {std::int64_t(p.GIDTyp), std::int64_t(p.GIDNumer)},
                                    [&](const std::vector<host::Value>& r) {
                                        rok = Short(host::valueInt(r[0]));
                                        miesiac = Short(host::valueInt(r[1]));
                                    });
    Long max = 0;
    if (rc == 0 && (rok != p.Rok || miesiac != p.Miesiac))
        rc = najwyzszyNumer(v, p.TypPodatku, p.Rok, p.Miesiac, max);
    else if (rc == 0)
        return true;
    if (rc != 0) {
        blad = host::db::POBIERZBLADADO();
        host::HYKERR(120, "PodNag", blad, "NumerPrzeniesionej");
        return false;
    }
    p.Numer = max + 1;
    przeniesiona = true;
    return true;
}

Step SummaryData::NumerPrzeniesionej() {
    auto& p = buf<PodNag>();
    bool przeniesiona = false;
    if (!numerWOkresieZapisu(*v_, p, przeniesiona, blad_)) return Step::Refused;
    if (przeniesiona) p.Kwartal = p.Miesiac;
    return Step::GoOn;
}

bool SummaryData::wersjaFormularza(Short w) const {
    // A correction working in the version of what it corrects takes a draft of any of them.
    if (correction() && v_->hooks.workingVersion) return w >= v_->period.minWersja && w <= v_->period.maxWersja;
    return w == Wersja;
}

// A stored declaration whose rows could not be read (reported by the load) ends the form: shown
// without its positions, its next save would delete them.
static Step zaladowana(Step s) { return s == Step::Refused ? Step::Leave : s; }

Step SummaryData::WczytajFormularz() {
    // The search is a new declaration's window's. A declaration opened to change (or shown from
    // the list) is loaded as it is, also where its period holds a declaration of another version
    // or another draft: that one is refused by the period check of the save and the computation.
    if (!NowaDeklaracja) return Step::GoOn;
    auto& p = buf<PodNag>();
    const Long biezaca = p.GIDNumer;
    // A quarterly form's period is its quarter, whose months a monthly declaration may cover.
    const bool kwartaly = kwartalami();
    const Short kwartal = kwartaly && kwartalna() ? Okres : Short((Okres - 1) / 3 + 1);
    const auto& id = v_->id;
    std::optional<PodNag> przejmij;
    bool biezacaZnaleziona = false;
    std::optional<PodNag> konflikt;
    if (correction() && !v_->checks.newerSummary.empty()) {
        // A summary of the next version already serves the period: this version corrects nothing of it.
        long nowsze = 0;
        const int rc = host::db::runSqlParams(v_->checks.newerSummary,
                                              {std::int64_t(Wersja + 1), std::int64_t(Rok), std::int64_t(Okres)},
                                              [&](const std::vector<host::Value>& r) {
                                                  if (!r.empty()) nowsze = long(host::valueInt(r[0]));
                                              });
        if (rc != 0 || nowsze > 0) {
            (void)UsunNaglowek();
            if (rc != 0) host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO(), "SprawdzOkres");
            else host::HYKERR(8450, fmt::format("kwartale {:02} {:04}", Okres, Rok), std::to_string(Wersja));
            return Step::Leave;
        }
    }
    {
        host::db::BufferGuard<PodNag> g;
        host::db::ViewBrowser<PodNag> v;
        v.Init("PON:KeyMiesiac");
        v.SetFilter(correction() ? fmt::format("PON_TypPodatku={}", TypPodatku)
                                 : fmt::format(" (PON_TypPodatku = {} OR PON_TypPodatku = {})", id.quarterlyKind,
                                               id.monthlyKind));
        if (v.Open() == 0) {
            while (v.Next() == 0) {
                const PodNag h = buf<PodNag>();
                // The header this window made for the new declaration is no stored draft: taking it
                // over would turn the insert into a change, and a cancel would leave it behind.
                if (NaglowekTymczasowy != 0 && h.GIDNumer == NaglowekTymczasowy) continue;
                bool kandydat;
                if (correction()) {
                    kandydat = h.Rok == Rok && h.Miesiac == Okres && h.Status == 0;
                } else {
                    const bool miesiac =
                        !kwartalna() ? h.Miesiac == Okres
                        : kwartaly ? h.Miesiac >= 3 * kwartal - 2 && h.Miesiac <= 3 * kwartal
                                     : h.Miesiac >= 0 && h.Miesiac <= Okres;
                    kandydat = h.Rok == Rok && h.Status != 3 &&
                               ((h.TypPodatku == id.quarterlyKind && h.Miesiac == kwartal) ||
                                (h.TypPodatku == id.monthlyKind && miesiac));
                }
                if (!kandydat) continue;
                if (wersjaFormularza(h.Wersja) && h.TypPodatku == TypPodatku) {
                    if (!correction() && h.GIDNumer == biezaca) {
                        biezacaZnaleziona = true;
                        continue;
                    }
                    przejmij = h;
                    break;
                }
                konflikt = h;
                break;
            }
            v.Close();
        }
    }
    if (konflikt) {
        (void)UsunNaglowek();
        host::HYKERR(8450, fmt::format("kwartale {:02} {:04}", correction() ? Okres : kwartal, Rok),
                     std::to_string(konflikt->Wersja));
        return Step::Leave;
    }
    if (przejmij || biezacaZnaleziona) {
        const Long cel = przejmij ? przejmij->GIDNumer : biezaca;
        if (cel != NaglowekTymczasowy) (void)UsunNaglowek();
        p = PodNag{};
        p.GIDTyp = id.gidTyp;
        p.GIDNumer = cel;
        if (host::db::GET<PodNag>() != 0) return Step::Leave;
        // Taken over, it is opened: an amount its form cannot hold is refused as at any opening.
        if (!vatcalc::zapisana::doOtwarcia(p)) return Step::Leave;
        Wersja = p.Wersja;  // a draft taken over keeps the version it was made in
        WersjaOkresu = 0;
        if (v_->hooks.workingVersion) v_->hooks.workingVersion(*this);
        Zadanie = 2;
        NowaDeklaracja = false;
        OkresZmieniony = false;  // the rows it loads are its own
        (void)WczytajOddzialyFirmy();
        return zaladowana(WczytajElementy());
    }
    // A new declaration of the period: a provisional header with the next number. It stays an
    // insert even where the search met a declaration of this version in another period: counted
    // as a change, it would pass by the rules of a new declaration (the closed-quarter save).
    if (NaglowekTymczasowy && UsunNaglowek() != Step::GoOn) return Step::Refused;
    p = PodNag{};
    (void)WczytajOddzialyFirmy();
    if (stops(UtworzNaglowek())) return Step::Leave;
    // Positions computed before the period was changed are another period's: the save waits for a
    // computation in this one, as that of a stored declaration moved to another period does.
    OkresZmieniony = std::any_of(sekcje.begin(), sekcje.end(), [](const Section& s) { return !s.detale.empty(); });
    return Step::GoOn;
}

Step SummaryData::UstawStatus() {
    auto& p = buf<PodNag>();
    if (!NowaDeklaracja && p.GIDNumer != 0) {
        // A stored declaration is read by its key: its save writes, and its watch guards, its own
        // row, whatever row the caller read last on this thread. One that is gone (another user
        // deleted it) cannot be watched: the window closes, with no message of the form's own.
        const PodNag podany = p;
        if (host::db::GET<PodNag>() != 0) {
            p = podany;
            return Step::Leave;
        }
    }
    // A new declaration's proposed year is lifted to the first year of the form; a stored one
    // keeps its period (lifted on opening, a filed declaration would be saved into another year).
    if (NowaDeklaracja && p.Rok < v_->period.firstYear) p.Rok = v_->period.firstYear;
    Rok = p.Rok;
    Okres = p.Miesiac;
    if (p.Wersja) Wersja = p.Wersja;
    WersjaOkresu = 0;
    if (v_->hooks.workingVersion) v_->hooks.workingVersion(*this);
    if (NowaDeklaracja) {
        if (Step s = WczytajFormularz(); stops(s)) return s;
    } else {
        (void)WczytajOddzialyFirmy();
        if (Step s = zaladowana(WczytajElementy()); stops(s)) return s;
    }
    StatusPrzyWczytaniu = buf<PodNag>().Status;
    // The row is watched from here on: a save over another station's change is refused (1012).
    if (buf<PodNag>().GIDNumer != 0) (void)host::db::OPODNAG().ArmWatch();
    static constexpr const char* nazwy[] = {StatusBufor, StatusZaakceptowana, StatusZatwierdzona, StatusAnulowana};
    sStatus = nazwy[std::min<int>(StatusPrzyWczytaniu, 3)];
    return Step::GoOn;
}

}  // namespace summary
