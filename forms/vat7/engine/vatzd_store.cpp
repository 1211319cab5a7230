// VAT-ZD store operations of the form: deleting positions at a save or a cancellation, box 196
// from the creditor positions, the counts of correction documents, the correction documents of the
// linked notifications (and of the replaced filing's, for a correction) at acceptance, and the
// default dates.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/okna/podwojna_ulga.h"
#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/vatzd_query.h"
#include "host/db/record.h"
#include "host/erp/numbers.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"

namespace vat7 {

using host::db::buf;

namespace {
// An annex of the form's own (not a notification) without positions and correction documents: it
// holds only generation options.
constexpr const char* PustyZalacznikVatZD =
    " AND PON_GIDTyp = 7714 AND PON_Wersja <> 2 AND NOT EXISTS (SELECT 1 FROM HYK.PodElemDok WHERE PED_PONNumer = "
    "PON_GIDNumer) AND NOT EXISTS (SELECT 1 FROM HYK.TraNag WHERE TRN_VATZDPeDNumer = PON_GIDNumer)";
}  // namespace

int UsunPusteZalacznikiVatZD(Long glowna) {
    return host::db::runSqlParams(std::string("DELETE FROM HYK.PodNag WHERE PON_Glowna = ?") + PustyZalacznikVatZD,
                                  {std::int64_t{glowna}});
}

int UsunZalacznikVatZDGdyPusty(Long id) {
    return host::db::runSqlParams(std::string("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?") + PustyZalacznikVatZD,
                                  {std::int64_t{id}});
}

Step FormData::UsunPozycjeVatZD() {
    // A linked notification's positions are its own form's to delete.
    if (VATZD.GIDNUMER == 0 || ZawiadomienieVatZD) return Step::GoOn;
    std::string sql = "DELETE FROM HYK.PodElemDok WHERE PED_PONNumer= " + std::to_string(VATZD.GIDNUMER);
    // Box 195 other than "1. tak" (0, or a 2 stored by another form) is "nie": the creditor side goes.
    // The tab still lists the positions "Generuj pozycje" made, so the user is told they are gone.
    Long utracone = 0;
    if (sStatus == tekstStatusu(StatusAnulowana)) {
    } else if (Liczba[195] != Decimal(1)) {
        sql += " AND PED_StronaWD= 0";
        (void)host::db::EXECSQL_LONG("SELECT count(*) FROM HYK.PodElemDok WHERE PED_StronaWD = 0 AND PED_PONNumer = " +
                                         std::to_string(VATZD.GIDNUMER),
                                     utracone);
    } else {
        return Step::GoOn;
    }
    // Rate rows go with their positions (the schema's cascade). A delete that fails inside the
    // save fails the save: the positions would stay beside a declaration stored as without them.
    if (host::db::EXECSQL(sql) != 0 && host::db::OTRANS().Aktywna()) {
        const std::string blad = bladOperacji();
        (void)niepowodzenieZapisu();
        host::HYKERR(1010, "PodElemDok", blad);
        return Step::Refused;
    }
    if (utracone > 0)
        host::HYKERR(8099, std::to_string(utracone));
    return Step::GoOn;
}

Step FormData::PoliczPozycjeVatZD() {
    if (Liczba[195] != Decimal(1)) {
        Liczba[196] = Decimal{};
        return Step::GoOn;
    }
    const std::string sql = "select count(*) from " + pozycjeVatZDSql(VATZD.GIDNUMER, 0);
    Long n = 0;
    // A count that cannot be read leaves the box as it was (not 0: the attachments are still there).
    if (host::db::EXECSQL_LONG(sql, n) != 0) return Step::GoOn;
    Liczba[196] = (Decimal(long(n - 1)).div(Decimal(8), 6) + Decimal(1)).truncateWhole().rescale(2);
    return Step::GoOn;
}

Step FormData::PoliczKorektyVatZD() {
    // No VAT-ZD row yet: no document can point at it (the documents of no row are not its own).
    if (VATZD.GIDNUMER == 0) {
        LiczbaKorektW = LiczbaKorektD = 0;
        return Step::GoOn;
    }
    auto policz = [&](int typ) {
        Long n = 0;
        (void)host::db::EXECSQL_LONG("select count(*) from HYK.TraNag where TRN_VATZDPeDNumer= " +
                                         std::to_string(VATZD.GIDNUMER) + " AND TRN_TRNTyp = " + std::to_string(typ),
                                     n);
        return n;
    };
    LiczbaKorektW = policz(35);
    LiczbaKorektD = policz(34);
    return Step::GoOn;
}

namespace {

// The correction documents `N` of the VAT-ZD whose id is `zd` (an SQL expression) that the
// declaration's register holds: the lines it settles in its year and months (the three
// parameters). Conditions follow with AND.
std::string dokumentyWRejestrze(std::string_view zd = "Z.PON_GIDNumer") {
    return "HYK.TraNag N JOIN HYK.TraSVat S ON S.TSV_GIDTyp = N.TRN_GIDTyp AND S.TSV_GIDNumer = N.TRN_GIDNumer AND "
           "S.TSV_Rozliczac = 1 AND S.TSV_DeklRok = ? AND S.TSV_DeklMiesiac BETWEEN ? AND ? AND N.TRN_VATZDPeDNumer = " +
           std::string(zd) + " AND N.TRN_VatRejestr <> ''";
}

// The rows of a query of whole numbers; nullopt when it could not be read (told with the table).
std::optional<std::vector<std::vector<Long>>> wiersze(std::string_view sql, const std::vector<host::Value>& parametry,
                                                      std::string_view tabela) {
    std::vector<std::vector<Long>> w;
    const int rc = host::db::runSqlParams(sql, parametry, [&](const std::vector<host::Value>& r) {
        std::vector<Long> wiersz;
        for (const auto& v : r) wiersz.push_back(Long(host::valueInt(v)));
        w.push_back(std::move(wiersz));
    });
    if (rc == 0) return w;
    host::HYKERR(120, std::string(tabela), host::db::POBIERZBLADADO());
    return std::nullopt;
}

// The rows of `przed` + the register's documents `N` + `po`, for the declaration `p` of kind
// `okres`: the register's three parameters (its year and months) come before `dalsze`.
std::optional<std::vector<std::vector<Long>>> wierszeRejestru(PeriodKind okres, const PodNag& p, std::string_view przed,
                                                              std::string_view po, std::vector<host::Value> dalsze,
                                                              std::string_view tabela) {
    const auto [od, doMiesiaca] = periodMonths(okres, p.Miesiac);
    std::vector<host::Value> parametry{std::int64_t{p.Rok}, std::int64_t{od}, std::int64_t{doMiesiaca}};
    parametry.insert(parametry.end(), dalsze.begin(), dalsze.end());
    return wiersze(std::string(przed) + dokumentyWRejestrze() + std::string(po), parametry, tabela);
}

// A notification named in a question: by its number, or by its period (a month or a quarter) when it
// has none (one stored before notifications were numbered).
std::string nazwaZawiadomienia(Long numer, Long rok, Long miesiac, Long kwartal) {
    if (numer > 0) return fmt::format("numer {}", numer);
    return "za okres " + periodText(kwartal == 1 ? PeriodKind::Quarterly : PeriodKind::Monthly, Short(rok), Short(miesiac));
}

// Each question asked in turn (30468, default no): the acceptance goes on only when every one is
// answered yes.
Step zaakceptowacMimo(const std::vector<std::string>& pytania) {
    for (const auto& tekst : pytania)
        if (host::HYKERR(30468, tekst) != host::ButtonYes) return Step::Refused;
    return Step::GoOn;
}

}  // namespace

Step FormData::SprawdzKorektyZawiadomienia() const {
    const auto& p = buf<PodNag>();
    if (p.GIDNumer <= 0) return Step::GoOn;
    // The VAT-ZD the file reports: the linked notifications, or the form's own annex while box 195
    // says yes. A creditor position's relief is in the declaration's register (the lines it settles
    // in its months) through a creditor correction document of its payment: its own, its VAT-ZD's
    // collective one, or one another VAT-ZD of the same payment made (a correction reporting again
    // the invoices of the notification its filing was made with).
    const Long wlasny = !ZawiadomienieVatZD && Liczba[195] == Decimal(1) ? VATZD.GIDNUMER : 0;
    const auto [od, doMiesiaca] = periodMonths(v_->period, p.Miesiac);
    const auto zawiadomienia = wiersze(
        "SELECT Z.PON_Numer, COUNT(*), SUM(CASE WHEN EXISTS (SELECT 1 FROM HYK.PodElemDok D2 JOIN " +
            dokumentyWRejestrze("D2.PED_PONNumer") +
            " AND N.TRN_VATZDPeDLp IN (0, D2.PED_Lp) AND N.TRN_TrNTyp = 35 WHERE D2.PED_StronaWD = 0 AND D2.PED_TRPTyp = "
            "D.PED_TRPTyp AND D2.PED_TRPNumer = D.PED_TRPNumer AND D2.PED_TRPLp = D.PED_TRPLp) THEN 0 ELSE 1 END), "
            "Z.PON_Status, Z.PON_Rok, Z.PON_Miesiac, Z.PON_Kwartal, Z.PON_Wersja FROM HYK.PodNag Z JOIN "
            "HYK.PodElemDok D ON D.PED_PONNumer = Z.PON_GIDNumer AND D.PED_StronaWD = 0 WHERE Z.PON_GIDTyp = 7714 AND "
            "((Z.PON_Wersja = 2 AND Z.PON_Glowna = ?) OR Z.PON_GIDNumer = ?) GROUP BY Z.PON_GIDNumer, Z.PON_Numer, "
            "Z.PON_Status, Z.PON_Rok, Z.PON_Miesiac, Z.PON_Kwartal, Z.PON_Wersja ORDER BY Z.PON_GIDNumer",
        {std::int64_t{p.Rok}, std::int64_t{od}, std::int64_t{doMiesiaca}, std::int64_t{p.GIDNumer}, std::int64_t{wlasny}},
        "PodElemDok");
    if (!zawiadomienia) return Step::Refused;
    std::vector<std::string> pytania;
    const std::string okres = periodText(v_->period, p.Rok, p.Miesiac);
    for (const auto& z : *zawiadomienia) {
        // numer, positions, positions without a document in the register, status, year, month,
        // quarter flag, version (2: a notification)
        if (z[2] <= 0) continue;
        if (z[7] != 2) {
            // The form's own annex: its documents are made on the declaration's own VAT-ZD tab, once
            // its stored VAT-ZD status is "Zaakceptowana".
            // Where the button stays closed under "Zbiorczo", the question names the type that opens it.
            const std::string przycisk = std::string("przycisk \"Generuj korektę VAT\"") +
                                         (v_->kindData.zdCollectiveCorrectionClosed
                                              ? " (przy typie korekty \"Pojedynczo\")"
                                              : "");
            const std::string krok =
                z[3] == 1 ? "Na zakładce VAT-ZD " + przycisk +
                                " tworzy dokumenty z datą korekty w tym okresie, po nich trzeba przeliczyć deklarację."
                          : "Najpierw ustaw status VAT-ZD \"Zaakceptowana\" na zakładce VAT-ZD i zapisz deklarację: "
                            "dopiero wtedy " + przycisk +
                                " tworzy dokumenty z datą korekty w tym okresie, po nich trzeba przeliczyć deklarację.";
            pytania.push_back(fmt::format(
                "Załącznik VAT-ZD deklaracji ma {} z {} pozycji wierzyciela bez dokumentów korekt w rejestrze VAT za okres "
                "{}: ich ulgi nie ma w polach deklaracji, choć plik zgłasza zawiadomienie. {} Czy mimo "
                "to zaakceptować deklarację?",
                z[2], z[1], okres, krok));
            continue;
        }
        const std::string nazwa = nazwaZawiadomienia(z[0], z[4], z[5], z[6]);
        // What is still to be done: an accepted notification only needs its documents made.
        const std::string krok =
            z[3] == 1 || z[3] == 2
                ? "Zawiadomienie jest już zaakceptowane: jego przycisk \"Korekta VAT\" (na jego formularzu: zakładka "
                  "VAT-7 starszej listy deklaracji, lista zawiadomień VAT-ZD) tworzy dokumenty z datą korekty w tym "
                  "okresie, po nich trzeba przeliczyć deklarację."
                : "Najpierw zaakceptuj zawiadomienie (status \"Zaakceptowana\" na jego formularzu: zakładka VAT-7 "
                  "starszej listy deklaracji, lista zawiadomień VAT-ZD): dopiero wtedy jego przycisk \"Korekta VAT\" "
                  "tworzy dokumenty z datą korekty w tym okresie, po nich trzeba przeliczyć deklarację.";
        pytania.push_back(fmt::format(
            "Zawiadomienie VAT-ZD {} ma {} z {} pozycji bez dokumentów korekt w rejestrze VAT za okres {}: ich ulgi "
            "nie ma w polach deklaracji, choć plik zgłasza zawiadomienie. {} Czy mimo to zaakceptować deklarację?",
            nazwa, z[2], z[1], okres, krok));
    }
    return zaakceptowacMimo(pytania);
}

Step FormData::SprawdzZawiadomienieKorekty() const {
    const auto& p = buf<PodNag>();
    if (Liczba[137] != Decimal(1) || Liczba[195] == Decimal(1) || p.GIDNumer <= 0) return Step::GoOn;
    // A notification filed with the declaration this correction replaces, whose correction documents
    // are in the correction's register: their relief is in its boxes, its file would carry none (a
    // notification linked to the correction itself marks box 195).
    const auto zawiadomienia = wierszeRejestru(
        v_->period, p,
        "SELECT Z.PON_Numer, G.PON_Numer, COUNT(DISTINCT N.TRN_GIDNumer) FROM HYK.PodNag G JOIN HYK.PodNag Z ON "
        "Z.PON_Glowna = G.PON_GIDNumer AND Z.PON_GIDTyp = 7714 JOIN ",
        " AND N.TRN_TrNTyp IN (34, 35) WHERE G.PON_GIDTyp = ? AND G.PON_Rok = ? AND G.PON_Miesiac = ? AND "
        "G.PON_Status IN (1, 2) AND G.PON_GIDNumer <> ? GROUP BY Z.PON_GIDNumer, Z.PON_Numer, G.PON_Numer ORDER BY "
        "Z.PON_GIDNumer",
        {std::int64_t{p.GIDTyp}, std::int64_t{p.Rok}, std::int64_t{p.Miesiac}, std::int64_t{p.GIDNumer}}, "PodNag");
    if (!zawiadomienia) return Step::Refused;
    std::vector<std::string> pytania;
    for (const auto& z : *zawiadomienia)  // notification, declaration, documents
        pytania.push_back(fmt::format(
            "Deklaracja jest korektą deklaracji numer {}, złożonej z zawiadomieniem VAT-ZD numer {}, a nie zgłasza "
            "zawiadomienia (poz. 70 \"2. nie\"): rejestr VAT za okres {} ma {} dokument(y) korekt tego zawiadomienia, ich "
            "ulga jest w polach korekty, a plik korekty, który zastąpi tamtą deklarację, wyjdzie bez zawiadomienia. "
            "Zawiadomienie zgłasza się w korekcie: poz. 70 \"1. tak\" na stronie 3 i \"Generuj pozycje\" na zakładce "
            "VAT-ZD. Czy mimo to zaakceptować deklarację?",
            z[1], z[0], periodText(v_->period, p.Rok, p.Miesiac), z[2]));
    return zaakceptowacMimo(pytania);
}

Step FormData::SprawdzUlgeBezZawiadomienia() const {
    const auto& p = buf<PodNag>();
    if (p.GIDNumer <= 0) return Step::GoOn;
    // The creditor's correction documents in the declaration's register (its relief, boxes of the
    // output tax) of a notification its file does not report: the one the file reports is the
    // form's VAT-ZD while box 195 says yes. A notification filed with another declaration of the
    // period is the replaced filing's (its own question, above).
    const Long zgloszone = Liczba[195] == Decimal(1) ? VATZD.GIDNUMER : 0;
    const auto zawiadomienia = wierszeRejestru(
        v_->period, p, "SELECT Z.PON_Numer, COUNT(DISTINCT N.TRN_GIDNumer), Z.PON_Rok, Z.PON_Miesiac, Z.PON_Kwartal FROM "
                       "HYK.PodNag Z JOIN ",
        " AND N.TRN_TrNTyp = 35 WHERE Z.PON_GIDTyp = 7714 AND Z.PON_GIDNumer <> ? AND NOT EXISTS (SELECT 1 FROM HYK.PodNag "
        "G WHERE G.PON_GIDNumer = Z.PON_Glowna AND G.PON_GIDNumer <> ? AND G.PON_GIDTyp = ? AND G.PON_Rok = ? AND "
        "G.PON_Miesiac = ?) GROUP BY Z.PON_GIDNumer, Z.PON_Numer, Z.PON_Rok, Z.PON_Miesiac, Z.PON_Kwartal ORDER BY "
        "Z.PON_GIDNumer",
        {std::int64_t{zgloszone}, std::int64_t{p.GIDNumer}, std::int64_t{p.GIDTyp}, std::int64_t{p.Rok},
         std::int64_t{p.Miesiac}},
        "TraNag");
    if (!zawiadomienia) return Step::Refused;
    std::vector<std::string> pytania;
    for (const auto& z : *zawiadomienia) {  // numer, documents, year, month, quarter flag
        const std::string nazwa = nazwaZawiadomienia(z[0], z[2], z[3], z[4]);
        pytania.push_back(fmt::format(
            "Rejestr VAT za okres {} ma {} dokument(y) korekt wierzyciela zawiadomienia VAT-ZD {}: ich ulga wchodzi do pól "
            "deklaracji, a plik deklaracji tego zawiadomienia nie zgłasza, a ulga przysługuje tylko razem z nim. Powiąż "
            "zawiadomienie z deklaracją (\"Powiąż z deklaracją\" na jego formularzu: zakładka VAT-7 starszej listy "
            "deklaracji, lista zawiadomień VAT-ZD) i przelicz deklarację. Czy mimo to zaakceptować deklarację?",
            periodText(v_->period, p.Rok, p.Miesiac), z[1], nazwa));
    }
    return zaakceptowacMimo(pytania);
}

Step FormData::SprawdzPodwojnaUlge() const {
    const auto& p = buf<PodNag>();
    if (p.GIDNumer <= 0) return Step::GoOn;
    const auto [od, doMiesiaca] = periodMonths(v_->period, p.Miesiac);
    return okna::AkceptacjaMimoPodwojnejUlgi(p.Rok, Short(od), Short(doMiesiaca), periodText(v_->period, p.Rok, p.Miesiac))
               ? Step::GoOn
               : Step::Refused;
}

Step FormData::SprawdzPozycjeWgRejestru() const {
    const auto& p = buf<PodNag>();
    if (p.GIDNumer <= 0) return Step::GoOn;
    // The annexes the file reports: the form's own while box 195 says yes, and the linked
    // notifications; each position held against its invoice as the register has it now.
    const Long wlasny = !ZawiadomienieVatZD && Liczba[195] == Decimal(1) ? VATZD.GIDNUMER : 0;
    const auto zalaczniki = wiersze("SELECT PON_GIDNumer, PON_Numer, PON_Rok, PON_Miesiac, PON_Kwartal, CASE WHEN "
                                    "PON_GIDNumer = ? THEN 1 ELSE 0 END FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND "
                                    "((PON_Wersja = 2 AND PON_Glowna = ?) OR PON_GIDNumer = ?) ORDER BY PON_GIDNumer",
                                    {std::int64_t{wlasny}, std::int64_t{p.GIDNumer}, std::int64_t{wlasny}}, "PodNag");
    if (!zalaczniki) return Step::Refused;
    using Nieaktualne = Short(Long, Byte, Long, std::string*);
    const bool jestRegula = host::exportHas<Nieaktualne>("VAT7_ZD_POZYCJENIEAKTUALNE");
    std::vector<std::string> pytania;
    const std::string okres = periodText(v_->period, p.Rok, p.Miesiac);
    for (const auto& z : *zalaczniki) {  // id, number, year, month, quarter, the form's own
        const std::string nazwa = z[5] ? std::string("Załącznik VAT-ZD deklaracji") : "Zawiadomienie VAT-ZD " +
                                                                                          nazwaZawiadomienia(z[1], z[2], z[3], z[4]);
        for (const Byte strona : {Byte(0), Byte(1)}) {
            if (!jestRegula) break;
            // The form's own positions count as of the tab's day, a notification's as of now.
            const Long dzien = z[5] ? (strona == 0 ? StronaW.dDataPozycji : StronaD.dDataPozycji) : host::TODAY();
            std::string opis;
            const Short ile = host::bind<Nieaktualne>("VAT7_ZD_POZYCJENIEAKTUALNE")(z[0], strona, dzien, &opis);
            if (ile < 0) return Step::Refused;
            if (ile == 0) continue;
            pytania.push_back(fmt::format(
                "{} ma pozycje {}, których faktura jest dziś inna niż przy generowaniu pozycji: {}. Plik zgłosi ulgę, "
                "której rejestr VAT już nie daje. Wygeneruj pozycje ponownie (\"Generuj pozycje\" na zakładce VAT-ZD) i "
                "przelicz deklarację. Czy mimo to zaakceptować deklarację?",
                nazwa, strona == 0 ? "wierzyciela" : "dłużnika", opis));
        }
        if (!z[5]) continue;
        // A correction reporting its own annex: the reliefs of the period's register made from the
        // replaced filing's VAT-ZD are in its boxes; an invoice of theirs its annex leaves out would be
        // relieved in the boxes and missing from the file.
        const auto [od, doMiesiaca] = periodMonths(v_->period, p.Miesiac);
        std::vector<std::string> faktury;
        const int rc = host::db::runSqlParams(
            "SELECT DISTINCT D.PED_NrFaktury, D.PED_TRPLp FROM HYK.PodElemDok D JOIN " +
                dokumentyWRejestrze("D.PED_PONNumer") +
                " AND N.TRN_VATZDPeDLp IN (0, D.PED_Lp) AND N.TRN_TrNTyp = CASE WHEN D.PED_StronaWD = 1 THEN 34 ELSE 35 "
                "END WHERE D.PED_PONNumer <> ? AND D.PED_PONNumer > 0 AND NOT EXISTS (SELECT 1 FROM HYK.PodElemDok E WHERE "
                "E.PED_PONNumer = ? AND E.PED_StronaWD = D.PED_StronaWD AND E.PED_TRPTyp = D.PED_TRPTyp AND E.PED_TRPNumer "
                "= D.PED_TRPNumer AND E.PED_TRPLp = D.PED_TRPLp) ORDER BY 1, 2",
            {std::int64_t{p.Rok}, std::int64_t{od}, std::int64_t{doMiesiaca}, std::int64_t{z[0]}, std::int64_t{z[0]}},
            [&](const std::vector<host::Value>& r) {
                faktury.push_back(fmt::format("{}/{}", host::CLIP(host::valueText(r[0])), host::valueInt(r[1])));
            });
        if (rc != 0) {
            host::HYKERR(120, "PodElemDok", host::db::POBIERZBLADADO());
            return Step::Refused;
        }
        if (faktury.empty()) continue;
        std::string lista;
        for (const auto& f : faktury) lista += (lista.empty() ? "" : ", ") + f;
        pytania.push_back(fmt::format(
            "Rejestr VAT za okres {} ma dokumenty korekt ulgi na złe długi faktur, których załącznik VAT-ZD deklaracji "
            "nie zgłasza: {}. Ich ulga jest w polach deklaracji, a plik jej nie zgłosi. Wygeneruj pozycje załącznika "
            "ponownie z dniem, na który te faktury były niezapłacone, i przelicz deklarację. Czy mimo to zaakceptować "
            "deklarację?",
            okres, lista));
    }
    return zaakceptowacMimo(pytania);
}

Step FormData::SprawdzPoleZawiadomienia() const {
    const auto& p = buf<PodNag>();
    if (p.GIDNumer <= 0 || ZawiadomienieVatZD || Liczba[195] != Decimal(1)) return Step::GoOn;
    // Box 70 reports the creditor's notification (art. 89a): a VAT-ZD of the debtor's positions
    // alone (art. 89b) is no notification, and a file saying yes would announce one it lacks.
    const auto ile = wiersze("SELECT coalesce(SUM(CASE WHEN D.PED_StronaWD = 0 THEN 1 ELSE 0 END), 0), COUNT(*) FROM "
                             "HYK.PodElemDok D WHERE D.PED_PONNumer = ? OR D.PED_PONNumer IN (SELECT Z.PON_GIDNumer FROM "
                             "HYK.PodNag Z WHERE Z.PON_GIDTyp = 7714 AND Z.PON_Wersja = 2 AND Z.PON_Glowna = ?)",
                             {std::int64_t{VATZD.GIDNUMER}, std::int64_t{p.GIDNumer}}, "PodElemDok");
    if (!ile) return Step::Refused;
    // Only the debtor's positions: the creditor's notification the box announces has nothing.
    if (ile->empty() || (*ile)[0][0] > 0 || (*ile)[0][1] == 0) return Step::GoOn;
    host::HYKERR(2861, "Poz. 70 \"1. tak\" zgłasza zawiadomienie VAT-ZD wierzyciela (art. 89a ust. 1a), a załącznik VAT-ZD "
                       "deklaracji nie ma pozycji wierzyciela: korekta dłużnika (art. 89b) nie wymaga zawiadomienia. Ustaw "
                       "poz. 70 \"2. nie\" albo wygeneruj pozycje wierzyciela.",
                 "Deklaracja nie zostanie zaakceptowana.");
    return Step::Refused;
}

Step FormData::SprawdzZwiekszenieDluznika(bool jestPole) const {
    const auto& p = buf<PodNag>();
    if (!jestPole || p.GIDNumer <= 0 || Liczba[194] == Decimal(1)) return Step::GoOn;
    // The debtor's increases after payment (a relief document taken back) settled in the period:
    // the box of art. 89b ust. 4 says whether the period has one.
    const auto [od, doMiesiaca] = periodMonths(v_->period, p.Miesiac);
    std::vector<std::string> dokumenty;
    const int rc = host::db::runSqlParams(
        "SELECT DISTINCT N.TRN_GIDTyp, N.TRN_SpiTyp, N.TRN_TrNTyp, N.TRN_TrNNumer, N.TRN_TrNRok, N.TRN_TrNSeria, "
        "N.TRN_TrNMiesiac FROM HYK.TraNag N JOIN HYK.TraSVat S ON S.TSV_GIDTyp = N.TRN_GIDTyp AND S.TSV_GIDNumer = "
        "N.TRN_GIDNumer AND S.TSV_Rozliczac = 1 AND S.TSV_DeklRok = ? AND S.TSV_DeklMiesiac BETWEEN ? AND ? WHERE "
        "N.TRN_TrNTyp = 34 AND N.TRN_ZwrNumer <> 0 AND N.TRN_VATZDPeDNumer = 0 AND N.TRN_VatRejestr <> '' ORDER BY 4",
        {std::int64_t{p.Rok}, std::int64_t{od}, std::int64_t{doMiesiaca}}, [&](const std::vector<host::Value>& r) {
            dokumenty.push_back(numerDokumentu(Short(host::valueInt(r[0])), Short(host::valueInt(r[1])),
                                               Short(host::valueInt(r[2])), Long(host::valueInt(r[3])),
                                               Short(host::valueInt(r[4])), host::valueText(r[5]),
                                               Short(host::valueInt(r[6]))));
        });
    if (rc != 0) {
        host::HYKERR(120, "TraNag", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    if (dokumenty.empty()) return Step::GoOn;
    std::string lista;
    for (const auto& d : dokumenty) lista += (lista.empty() ? "" : ", ") + d;
    return zaakceptowacMimo({fmt::format(
        "Rejestr VAT za okres {} ma dokumenty zwiększenia podatku naliczonego po zapłacie (art. 89b ust. 4): {}, a pole "
        "\"Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89b ust. 4\" nie mówi \"tak\". "
        "Ustaw w nim \"1. tak\". Czy mimo to zaakceptować deklarację?",
        periodText(v_->period, p.Rok, p.Miesiac), lista)});
}

Step FormData::UstawDatyOkresu() {
    const Long ostatni = lastDayOfPeriod(v_->period, rok(), miesiac());
    // Decision: on every form of the family the correction document is dated the period's last day
    // (it corrects the declaration's period, and a period change moves it there too) and the
    // positions are read as of today; the two dates are never the other way round.
    // An empty date takes the window's default; where none was stored either, the default is no
    // change the user made (closing does not ask about it, a save alone does not write it).
    auto domyslna = [](Long& pole, Long& zapisane, Long wartosc) {
        if (pole != 0) return;
        if (zapisane == 0) zapisane = wartosc;
        pole = wartosc;
    };
    domyslna(StronaW.dDataKorekty, Zapisane.stronaW.dDataKorekty, ostatni);
    domyslna(StronaD.dDataKorekty, Zapisane.stronaD.dDataKorekty, ostatni);
    domyslna(StronaW.dDataPozycji, Zapisane.stronaW.dDataPozycji, host::TODAY());
    domyslna(StronaD.dDataPozycji, Zapisane.stronaD.dDataPozycji, host::TODAY());
    const auto& s = StronaDluznika ? StronaD : StronaW;
    dZDNaDzien_Kor = s.dDataKorekty;
    dZDNaDzien = s.dDataPozycji;
    return Step::GoOn;
}

void FormData::DomyslnyRejestrZD(bool dluznik, const std::string& symbol) {
    StronaVatZd& s = dluznik ? StronaD : StronaW;
    StronaVatZd& z = dluznik ? Zapisane.stronaD : Zapisane.stronaW;
    if (!host::CLIP(s.sRejestr).empty()) return;
    if (host::CLIP(z.sRejestr).empty()) z.sRejestr = symbol;
    s.sRejestr = symbol;
}

}  // namespace vat7
