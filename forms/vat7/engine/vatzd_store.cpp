// VAT-ZD store operations of the form: deleting positions at a save or a cancellation, box 196
// from the creditor positions, the counts of correction documents, the linked notifications'
// correction documents at acceptance, and the default dates.
#include <fmt/format.h>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/vatzd_query.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"

namespace vat7 {

using host::db::buf;

Step FormData::UsunPozycjeVatZD() {
    // A linked notification's positions are its own form's to delete.
    if (VATZD.GIDNUMER == 0 || ZawiadomienieVatZD) return Step::GoOn;
    std::string sql = "DELETE FROM HYK.PodElemDok WHERE PED_PONNumer= " + std::to_string(VATZD.GIDNUMER);
    // Box 195 other than "1. tak" (0, or a 2 stored by another form) is "nie": the creditor side goes.
    if (sStatus == tekstStatusu(StatusAnulowana)) {
    } else if (Liczba[195] != Decimal(1)) {
        sql += " AND PED_StronaWD= 0";
    } else {
        return Step::GoOn;
    }
    // Rate rows go with their positions (the schema's cascade).
    if (host::db::EXECSQL(sql) != 0 && host::db::OTRANS().Aktywna()) {
        const std::string blad = bladOperacji();
        (void)niepowodzenieZapisu();
        host::HYKERR(1010, "PodElemDok", blad);
        return Step::Refused;
    }
    return Step::GoOn;
}

Step FormData::PoliczPozycjeVatZD() {
    if (Liczba[195] != Decimal(1)) {
        Liczba[196] = Decimal{};
        return Step::GoOn;
    }
    const std::string sql = "select count(*) from " + pozycjeVatZDSql(VATZD.GIDNUMER, 0);
    Long n = 0;
    // A count that cannot be read leaves the box as it was.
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
        return Byte(n);
    };
    LiczbaKorektW = policz(35);
    LiczbaKorektD = policz(34);
    return Step::GoOn;
}

Step FormData::SprawdzKorektyZawiadomienia() const {
    const auto& p = buf<PodNag>();
    if (p.GIDNumer <= 0) return Step::GoOn;
    // The declaration's register: the lines it settles in its months. A creditor position is in it
    // through its own correction document or the notification's collective one.
    const auto [od, doMiesiaca] = periodMonths(v_->period, p.Miesiac);
    struct Zawiadomienie {
        Long numer = 0, pozycji = 0, pozaRejestrem = 0;
    };
    std::vector<Zawiadomienie> brakujace;
    const int rc = host::db::runSqlParams(
        "SELECT Z.PON_Numer, COUNT(*), SUM(CASE WHEN EXISTS (SELECT 1 FROM HYK.TraNag N JOIN HYK.TraSVat S ON "
        "S.TSV_GIDTyp = N.TRN_GIDTyp AND S.TSV_GIDNumer = N.TRN_GIDNumer WHERE N.TRN_VATZDPeDNumer = Z.PON_GIDNumer AND "
        "N.TRN_VATZDPeDLp IN (0, D.PED_Lp) AND N.TRN_TrNTyp = 35 AND N.TRN_VatRejestr <> '' AND S.TSV_Rozliczac = 1 AND "
        "S.TSV_DeklRok = ? AND S.TSV_DeklMiesiac BETWEEN ? AND ?) THEN 0 ELSE 1 END) FROM HYK.PodNag Z JOIN "
        "HYK.PodElemDok D ON D.PED_PONNumer = Z.PON_GIDNumer AND D.PED_StronaWD = 0 WHERE Z.PON_GIDTyp = 7714 AND "
        "Z.PON_Wersja = 2 AND Z.PON_Glowna = ? GROUP BY Z.PON_GIDNumer, Z.PON_Numer ORDER BY Z.PON_GIDNumer",
        {std::int64_t{p.Rok}, std::int64_t{od}, std::int64_t{doMiesiaca}, std::int64_t{p.GIDNumer}},
        [&](const std::vector<host::Value>& r) {
            Zawiadomienie z{Long(host::valueInt(r[0])), Long(host::valueInt(r[1])), Long(host::valueInt(r[2]))};
            if (z.pozaRejestrem > 0) brakujace.push_back(z);
        });
    if (rc != 0) {
        host::HYKERR(120, "PodElemDok", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    for (const auto& z : brakujace) {
        const std::string tekst = fmt::format(
            "Zawiadomienie VAT-ZD numer {} ma {} z {} pozycji bez dokumentów korekt w rejestrze VAT za okres {}: ich ulgi "
            "nie ma w polach deklaracji, choć plik zgłasza zawiadomienie. Dokumenty tworzy \"Korekta VAT\" z datą korekty "
            "w tym okresie, po nich trzeba przeliczyć deklarację. Czy mimo to zaakceptować deklarację?",
            z.numer, z.pozaRejestrem, z.pozycji, periodText(v_->period, p.Rok, p.Miesiac));
        if (host::HYKERR(30468, tekst) != host::ButtonYes) return Step::Refused;
    }
    return Step::GoOn;
}

Step FormData::UstawDatyOkresu() {
    const Long ostatni = lastDayOfPeriod(v_->period, rok(), miesiac());
    if (StronaW.dDataKorekty == 0) StronaW.dDataKorekty = ostatni;
    if (StronaD.dDataKorekty == 0) StronaD.dDataKorekty = ostatni;
    if (StronaW.dDataPozycji == 0) StronaW.dDataPozycji = host::TODAY();
    if (StronaD.dDataPozycji == 0) StronaD.dDataPozycji = host::TODAY();
    const auto& s = StronaDluznika ? StronaD : StronaW;
    dZDNaDzien_Kor = s.dDataKorekty;
    dZDNaDzien = s.dDataPozycji;
    return Step::GoOn;
}

}  // namespace vat7
