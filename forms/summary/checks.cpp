// The SQL checks of a summary declaration: one live declaration per period, and the period
// checks of the forms that file and correct in one form.
#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "forms/okna/pozniejsza_korekta.h"
#include "forms/summary/checks.h"
#include "forms/summary/form_data.h"
#include "host/db/transaction.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

namespace summary {

using host::db::buf;

namespace {

// The declaration of the period that stands in the way of a save: its kind, year, period,
// version, number and status.
struct Zajmujaca {
    Short typ = 0, rok = 0, okres = 0, wersja = 0;
    Long numer = 0, status = 0;
};

const char* nazwaStatusu(Long s) {
    return s == 1 ? StatusZaakceptowana : s == 2 ? StatusZatwierdzona : s == 3 ? StatusAnulowana : StatusBufor;
}

std::string_view nazwaDeklaracji(Family f) {
    switch (f) {
    case Family::VatUe: return "VAT-UE";
    case Family::VatUek: return "VAT-UEK";
    case Family::Vat27: return "VAT-27";
    case Family::Vat27K: return "VAT-27K";
    }
    return "";
}

// Refuses the save (or the computation) with what stands in the way. One of the form's version
// `wersja` is named as the list shows it, so that the user can find it: 8450 says that the period
// has a declaration of another form version, which for this one would be untrue. `korektaZmian`: the other declaration is changed by a
// correction made in this form.
void okresZajety(const SummaryVersion& v, Short wersja, const Zajmujaca& z, bool korektaZmian) {
    if (z.wersja != wersja) {
        host::HYKERR(8450);
        return;
    }
    const bool zlozona = z.status == 1 || z.status == 2;
    host::HYKERR(2861, fmt::format("W {} {} już deklarację {} (numer {}, status \"{}\"). {}",
                                   tekstOkresu(z.typ == v.id.monthlyKind, z.rok, z.okres), zlozona ? "złożono" : "zapisano",
                                   nazwaDeklaracji(v.id.family), z.numer, nazwaStatusu(z.status),
                                   korektaZmian ? "Drugiej deklaracji za ten okres nie można złożyć: zmiany składa się "
                                                  "korektą (cel złożenia \"korekta informacji\")."
                                                : "Drugiej deklaracji za ten okres nie można zapisać."));
}

}  // namespace

Step SummaryData::SprawdzOkres() {
    const auto& p = buf<PodNag>();
    const auto& id = v_->id;
    // The period the save writes: a stored declaration moved to another period is checked in it.
    const Short okres = p.Miesiac;
    // A form that serves quarters: its own quarter, or the quarter of its month; the months of a
    // quarter (the record's text takes them as a range).
    const bool kwartaly = kwartalami();
    const Short q = kwartaly && kwartalna() ? okres : Short((okres - 1) / 3 + 1);
    std::vector<host::Value> par{std::int64_t(id.quarterlyKind), std::int64_t(p.Rok), std::int64_t(q),
                                 std::int64_t(id.monthlyKind), std::int64_t(p.Rok)};
    if (!kwartaly) par.push_back(std::int64_t(okres));
    else if (kwartalna()) par.insert(par.end(), {std::int64_t(3 * q - 2), std::int64_t(3 * q)});
    else par.insert(par.end(), {std::int64_t(okres), std::int64_t(okres)});
    Long odmowa = 0;  // the first declaration in the way
    int rc = host::db::runSqlParams(
        v_->checks.periodConflict, par,
        [&](const std::vector<host::Value>& r) {
            const Long gid = Long(host::valueInt(r[0]));
            const Short typ = Short(host::valueInt(r[1]));
            const int status = int(host::valueInt(r[2]));
            // Several corrections of one kind may exist for a period, never a quarterly and a monthly one.
            if (odmowa == 0 && gid != p.GIDNumer && status != 3 && (!correction() || typ != p.TypPodatku)) odmowa = gid;
        });
    Zajmujaca z;
    if (rc == 0 && odmowa != 0)
        rc = host::db::runSqlParams(
            "SELECT PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Numer, PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = ?",
            {std::int64_t(odmowa)}, [&](const std::vector<host::Value>& r) {
                z = {Short(host::valueInt(r[0])), Short(host::valueInt(r[1])), Short(host::valueInt(r[2])),
                     Short(host::valueInt(r[3])), Long(host::valueInt(r[4])), Long(host::valueInt(r[5]))};
            });
    if (rc != 0) {
        blad_ = host::db::POBIERZBLADADO();
        host::HYKERR(120, "PodNag", blad_, "SprawdzOkres");
        return Step::Refused;
    }
    if (odmowa != 0) {
        okresZajety(*v_, Wersja ? Wersja : v_->id.ponWersja, z, false);
        return Step::Refused;
    }
    return Step::GoOn;
}

// The code is read from the address the position's documents name (an imported document names
// its card's address), not from the card's own column: the hint names that address.
constexpr const char* KodKrajuWAdresie =
    "kod kraju (prefiks NIP) w adresie kontrahenta, który wskazują jego dokumenty (KnA_NipPrefiks w "
    "HYK.KntAdresy, nie tylko na karcie), i przelicz informację";

bool SummaryData::PozycjeMajaKraj(bool akceptacja) const {
    // The VAT-27 forms' positions are domestic buyers: no country code.
    if (v_->id.family != Family::VatUe && v_->id.family != Family::VatUek) return true;
    const auto& p = buf<PodNag>();
    std::vector<std::string> nipy, opisy;
    for (const auto& s : sekcje) {
        if (!s.def || s.def->stored.labelValue != LabelValue::CountryNip) continue;
        for (const auto& d : s.detale) {
            // A correction's was rows are what was filed; an emptied is row (a contractor gone) names nobody.
            if (correction() && d.Jest != 1) continue;
            const std::string nip = host::CLIP(d.Nip);
            if (!host::CLIP(d.Kraj).empty() || (nip.empty() && d.Wartosc.isZero())) continue;
            if (std::find(nipy.begin(), nipy.end(), nip) != nipy.end()) continue;
            nipy.push_back(nip);
            std::string dokumenty;
            try {
                dokumenty = host::bind<std::string(Short, Short, Byte, std::string, std::string)>(
                    "DOKUMENTYPOZYCJIUE")(p.Rok, p.Miesiac, kwartalnieObliczenia(), host::CLIP(d.Kraj), nip);
            } catch (const std::exception&) {
                dokumenty.clear();
            }
            const std::string akronim = host::CLIP(d.Akronim);
            if (dokumenty.empty() || dokumenty == "?")
                dokumenty = (akronim.empty() ? fmt::format("kontrahent nr {}", d.KntNumer) : akronim) +
                            (dokumenty.empty() ? "" : ": dokumenty nieodczytane");
            opisy.push_back(fmt::format("{} ({})", nip.empty() ? std::string("bez NIP") : "NIP " + nip, dokumenty));
        }
    }
    if (opisy.empty()) return true;
    std::string lista;
    for (const auto& o : opisy) lista += (lista.empty() ? "" : "; ") + o;
    const std::string_view forma = nazwaDeklaracji(v_->id.family);
    host::HYKERR(2861,
                 fmt::format("Informacja {}: pozycje bez kodu kraju kontrahenta: {}.", forma, lista),
                 akceptacja ? fmt::format("Informacji {} bez kodu kraju nie można zaakceptować: podaj {}.", forma,
                                          KodKrajuWAdresie)
                            : fmt::format("Podaj {}; bez niego informacji nie można zaakceptować.", KodKrajuWAdresie));
    return false;
}

bool SummaryData::KorygujePozycje() const {
    using Pozycja = std::tuple<std::string, std::string, Decimal, Long>;
    for (const auto& s : sekcje) {
        if (!s.def) continue;
        std::vector<Pozycja> bylo, jest;
        for (const auto& d : s.detale)
            (d.Jest == 1 ? jest : bylo).emplace_back(host::CLIP(d.Kraj), host::CLIP(d.Nip), d.Wartosc, d.Trojstronne);
        std::sort(bylo.begin(), bylo.end());
        std::sort(jest.begin(), jest.end());
        if (bylo != jest) return true;
    }
    for (const auto& p : paryCoS)
        if (!(p.B.tekst == p.J.tekst) || p.B.PowrotnePrzem != p.J.PowrotnePrzem) return true;
    return false;
}

bool SummaryData::PotwierdzAkceptacje(bool ponownie) {
    if (ponownie) AkceptacjaPotwierdzona = false;
    if (AkceptacjaPotwierdzona) return true;
    const bool ue = v_->id.family == Family::VatUe, uek = v_->id.family == Family::VatUek;
    std::string pytanie;
    if (ue && !correction()) {
        std::string ujemne;
        for (const auto& s : sekcje) {
            if (!s.def) continue;
            for (const auto& d : s.detale)
                if (d.Wartosc < Decimal{})
                    ujemne += fmt::format("{}{}{} {} ({})", ujemne.empty() ? "" : "; ", host::CLIP(d.Kraj),
                                          host::CLIP(d.Nip), host::CLIP(d.Akronim), d.Wartosc.toString(2));
        }
        if (!ujemne.empty())
            pytanie = fmt::format(
                "Informacja VAT-UE ma pozycje z ujemną kwotą: {}. Korekta transakcji z wcześniejszego okresu należy "
                "do korekty informacji (VAT-UEK) tamtego okresu: trafia tam dokument korygujący, który wskazuje "
                "korygowany dokument tego samego kontrahenta (w pliku rejestru pole 7 BRV:SKOREKTA_DO z jego "
                "numerem), a deklaracja VAT i JPK ujmują go w okresie jego daty VAT; dokument, który go nie "
                "wskazuje, zostaje w informacji okresu swojej daty VAT. Czy mimo to zaakceptować informację?",
                ujemne);
    } else if (uek && !KorygujePozycje()) {
        pytanie = "Korekta informacji VAT-UEK nie koryguje żadnej pozycji (przed korektą i po niej to samo): "
                  "dokument korygujący transakcję tego okresu trafia do niej, gdy wskazuje korygowany dokument tego "
                  "samego kontrahenta (w pliku rejestru pole 7 BRV:SKOREKTA_DO z jego numerem); dokument, który go "
                  "nie wskazuje, zostaje w informacji okresu swojej daty VAT. Czy mimo to zaakceptować korektę?";
    }
    AkceptacjaPotwierdzona = pytanie.empty() || host::HYKERR(30468, pytanie) == host::ButtonYes;
    return AkceptacjaPotwierdzona;
}

bool pozycjeMajaNipNabywcy(std::string_view forma, const std::vector<std::string>& bezNip, bool akceptacja) {
    if (bezNip.empty()) return true;
    std::string lista;
    for (const auto& o : bezNip) lista += (lista.empty() ? "" : "; ") + o;
    host::HYKERR(2861, fmt::format("Informacja {}: pozycje bez NIP nabywcy: {}.", forma, lista),
                 akceptacja ? fmt::format("Informacji {} bez NIP nabywcy nie można zaakceptować: podaj NIP na karcie "
                                          "kontrahenta i przelicz informację.",
                                          forma)
                            : std::string("Podaj NIP na karcie kontrahenta i przelicz informację; bez niego informacji "
                                          "nie można zaakceptować."));
    return false;
}

std::string opisBezNip(const std::string& akronim, const std::string& nazwa, Long kntNumer, const Decimal& wartosc) {
    const std::string a = host::CLIP(akronim), n = host::CLIP(nazwa);
    return fmt::format("{} ({})", !a.empty() ? a : !n.empty() ? n : fmt::format("kontrahent nr {}", kntNumer),
                       wartosc.toString(2));
}

bool SummaryData::PozycjeMajaNip(bool akceptacja) const {
    std::vector<std::string> bezNip;
    for (const auto& s : sekcje)
        for (const auto& d : s.detale) {
            // A correction's was rows are what was filed; a withdrawn buyer's row carries no amount.
            if (correction() && d.Jest != 1) continue;
            if (host::CLIP(d.Nip).empty() && !d.Wartosc.isZero())
                bezNip.push_back(opisBezNip(d.Akronim, d.Nazwa, d.KntNumer, d.Wartosc));
        }
    return pozycjeMajaNipNabywcy(nazwaDeklaracji(v_->id.family), bezNip, akceptacja);
}

std::pair<Short, Short> SummaryData::wersjePozniejszychKorekt() const {
    const auto& c = v_->checks;
    // A correction that follows the version of what it corrects is refused by its own version's ones.
    return c.laterOfWorkingVersion ? std::pair{Wersja, Wersja} : std::pair{c.laterFrom, c.laterTo};
}

// ---- the checks of the forms that file and correct in one form ------------------------------------

namespace {

host::Value liczbaSql(Long x) { return host::Value{std::int64_t{x}}; }

// The first value of a statement (0 when it gives none); false when it failed.
bool pierwsza(std::string_view sql, const std::vector<host::Value>& p, Long& out) {
    out = 0;
    return host::db::runSqlParams(sql, p, [&](const std::vector<host::Value>& r) {
               if (!r.empty() && !host::valueIsNull(r[0])) out = Long(host::valueInt(r[0]));
           }) == 0;
}

// A refused save leaves nothing: the open transaction goes back before anything else happens.
void wycofajOtwarta() {
    if (host::db::OTRANS().Aktywna()) host::db::OTRANS().Rollback();
}

}  // namespace

std::string tekstOkresu(bool miesiecznie, Short rok, Short okres) {
    return miesiecznie ? fmt::format("miesiącu {:04}/{:02}", rok, okres) : fmt::format("kwartale {:04}/{}", rok, okres);
}

// The period's sentence is the message's first and its second text alike, as the forms have always
// passed it (an extension that reads the texts finds it in both); this host's message prints its
// texts in turn, so the user reads it twice.
void brakPodstawy(const SummaryVersion& v, const std::string& okres) {
    const std::string t = fmt::format(fmt::runtime(v.checks.noBaseText), okres);
    host::HYKERR(30415, t, t, std::string(v.checks.noBaseHint));
}

Step sprawdzDeklaracjeOkresu(const SummaryVersion& v, const PodNag& p, Short typ, Short okres) {
    if (p.Status == 0 || p.Status == 3) return Step::GoOn;
    const auto& id = v.id;
    // Bound: quarterly kind, year, quarter, monthly kind, year, first and last month.
    std::vector<host::Value> arg;
    if (typ == id.quarterlyKind)
        arg = {liczbaSql(id.quarterlyKind), liczbaSql(p.Rok), liczbaSql(okres), liczbaSql(id.monthlyKind), liczbaSql(p.Rok),
               liczbaSql(3 * okres - 2), liczbaSql(3 * okres)};
    else
        arg = {liczbaSql(id.quarterlyKind), liczbaSql(p.Rok), liczbaSql((okres - 1) / 3 + 1), liczbaSql(id.monthlyKind),
               liczbaSql(p.Rok), liczbaSql(okres), liczbaSql(okres)};
    struct Wiersz {
        Long id, korekta;
        Zajmujaca z;
    };
    std::vector<Wiersz> w;
    const int rc = host::db::runSqlParams(v.checks.periodDeclarations, arg, [&](const std::vector<host::Value>& r) {
        auto n = [&](int i) { return Long(host::valueInt(r[std::size_t(i)])); };
        w.push_back({n(0), n(1), {Short(n(4)), p.Rok, Short(n(5)), Short(n(6)), n(2), n(3)}});
    });
    if (rc != 0) {
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        wycofajOtwarta();
        return Step::Refused;
    }
    for (const auto& r : w) {
        if (r.id == p.GIDNumer) continue;
        if (p.Korekta == 0 && r.korekta == 0 && r.z.status != 0 && r.z.status != 3) {
            wycofajOtwarta();
            // The filing of the form's own kind is changed by a correction in this form.
            okresZajety(v, v.id.ponWersja, r.z, r.z.typ == typ);
            return Step::Refused;
        }
        if (p.Korekta > 0 && r.korekta > 0 && r.z.status == 0 && r.z.numer < p.Numer) {
            wycofajOtwarta();
            brakPodstawy(v, tekstOkresu(typ == id.monthlyKind, p.Rok, okres));
            return Step::Refused;
        }
    }
    return Step::GoOn;
}

Step sprawdzPodstaweKorekty(const SummaryVersion& v, const PodNag& p, Short rok, Short okres, bool& odrzucona) {
    odrzucona = false;
    const auto& id = v.id;
    // An accepted filing of the other kind covering the period counts as one of an earlier
    // correction: its kind and its first and last period.
    Long inny = 0, od = 0, doo = 0;
    if (p.TypPodatku == id.quarterlyKind) std::tie(inny, od, doo) = std::tuple{Long(id.monthlyKind), Long(3 * okres - 2), Long(3 * okres)};
    else if (p.TypPodatku == id.monthlyKind) std::tie(inny, od, doo) = std::tuple{Long(id.quarterlyKind), Long((okres + 2) / 3), Long((okres + 2) / 3)};
    else return Step::GoOn;
    // Bound: year, id, period, number, kind, other kind, its first and last period, version; year,
    // period, id, kind, version.
    const std::vector<host::Value> arg = {liczbaSql(rok),    liczbaSql(p.GIDNumer),  liczbaSql(okres), liczbaSql(p.Numer),
                                          liczbaSql(p.TypPodatku), liczbaSql(inny), liczbaSql(od),    liczbaSql(doo),
                                          liczbaSql(p.Wersja), liczbaSql(rok),     liczbaSql(okres), liczbaSql(p.GIDNumer),
                                          liczbaSql(p.TypPodatku), liczbaSql(p.Wersja)};
    Long wynik = 0;
    if (!pierwsza(v.checks.correctionBase, arg, wynik)) {
        // A check that cannot run cannot allow the correction.
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        odrzucona = true;
        return Step::Refused;
    }
    if (wynik == 1) {
        odrzucona = true;
        brakPodstawy(v, tekstOkresu(p.TypPodatku == id.monthlyKind, rok, okres));
        return Step::Refused;
    }
    return Step::GoOn;
}

Step pozniejszaDeklaracja(const SummaryVersion& v, const PodNag& p, Short rok, Short okres, bool& jest) {
    Long w = 0;
    // Bound: year, period, id, number, kind.
    if (!pierwsza(v.checks.laterDeclaration,
                  {liczbaSql(rok), liczbaSql(okres), liczbaSql(p.GIDNumer), liczbaSql(p.Numer), liczbaSql(p.TypPodatku)}, w)) {
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    jest = w != 0;
    return Step::GoOn;
}

Step sprawdzPozniejszaKorekte(const SummaryVersion& v, const PodNag& p) {
    // Bound: kind, year, month, version, number.
    return okna::odmowaPrzyKorekcie(
        v.checks.laterCorrection,
        {liczbaSql(p.TypPodatku), liczbaSql(p.Rok), liczbaSql(p.Miesiac), liczbaSql(v.id.ponWersja), liczbaSql(p.Numer)},
        30415, v.checks.laterCorrectionText) ? Step::Refused : Step::GoOn;
}

}  // namespace summary
