#include "engine/vatcalc/StrukturaSprzedazy.h"

#include <charconv>
#include <map>

#include "host/db/change_stamp.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/services.h"

namespace vat7 {

std::string zapytanieStruktury(Short rok) {
    // The host's text divides the two sums in SQL ("select 100*isnull(a.licznik,1)/isnull(case
    // a.mianownik when 0 then 1 else a.mianownik end,1) from (...) a"); here the derived table is
    // the same and the outer select hands both sums over, so that the ratio is taken on decimals.
    std::string s =
        "select a.licznik, a.mianownik from (select sum(case when trv_struktura=0 and trv_flagavat in(1,2) then "
        "trv_nettor else 0 end) licznik, sum(case when trv_struktura in(0,2) then trv_nettor else 0 end) mianownik "
        "from hyk.travat join hyk.tranag on trv_gidtyp=trn_gidtyp and trv_gidnumer=trn_gidnumer where trv_gidtyp "
        "not in(";
    const int wykluczone[] = {1600, 2001, 2009, 1489, 1497, 2034, 2042, 2005, 2013};
    for (size_t i = 0; i < std::size(wykluczone); ++i) s += (i ? "," : "") + std::to_string(wykluczone[i]);
    s += ") and ";
    s += "trv_rozliczac=1 and ";
    s += "trv_deklrok=" + std::to_string(rok);
    // The structure of 2004 counts from May.
    if (rok == 2004) s += " and trv_deklmiesiac>=5";
    s += " and TRN_Stan in (" + std::to_string(3) + ", " + std::to_string(4) + ", " + std::to_string(5) + "," +
         std::to_string(5) + ")) a";
    return s;
}

Decimal procentStruktury(const std::optional<Decimal>& licznik, const std::optional<Decimal>& mianownik) {
    // A missing sum (no lines) counts as 1 in both places, a zero denominator as 1.
    const Decimal l = licznik.value_or(Decimal(1));
    Decimal m = mianownik.value_or(Decimal(1));
    if (m.isZero()) m = Decimal(1);
    return (Decimal(100) * l).div(m, 5);
}

std::string zapytanieWskaznika(Short rok, Short miesiac, Byte kwartalny) {
    const int pierwszy = kwartalny == 1 ? 3 * miesiac - 2 : miesiac;
    // Konfig dates its rows in days from 1 January 1990.
    const Long dzien = host::dayNumber(rok, pierwszy, 1) - host::DayOf1990;
    return "SELECT top 1 Kon_Wartosc FROM HYK.Konfig WHERE Kon_Numer = 20110 AND Kon_Lp >= " + std::to_string(dzien) +
           " " + "ORDER BY Kon_Lp asc";
}

}  // namespace vat7

namespace {

// The two sums of a year as last read on this thread, with what the connection had seen of the
// register's lines of that year then. One computation asks for the same year more than once (the
// form, then the advances of each month), and the sums stand while no write has touched a line of
// that year (documents of the current year keep the previous year's sums).
struct SumyStruktury {
    std::optional<Decimal> licznik, mianownik;
};
struct OdczytanyRok {
    host::db::ChangeStamp stan;
    SumyStruktury sumy;
};
thread_local std::map<Short, OdczytanyRok> odczytane;

// The sums of the year: as read before when its register has not changed since, else from the
// register. Returns the query's result code.
int sumyStruktury(Short rok, SumyStruktury& sumy) {
    const std::string zapytanie = vat7::zapytanieStruktury(rok);
    const std::optional<host::db::ChangeStamp> stan = host::db::changeStamp(zapytanie, host::db::MonthRange::year(rok));
    if (auto it = odczytane.find(rok); it != odczytane.end()) {
        if (stan && it->second.stan == *stan) {
            sumy = it->second.sumy;
            return 0;
        }
        odczytane.erase(it);
    }
    const int rc = host::db::runSql(zapytanie, [&](const std::vector<host::Value>& r) {
        if (r.size() < 2) return;
        sumy.licznik = host::valueIsNull(r[0]) ? std::nullopt : host::valueDecimal(r[0]);
        sumy.mianownik = host::valueIsNull(r[1]) ? std::nullopt : host::valueDecimal(r[1]);
    });
    // Sums read under uncommitted writes of this connection are not kept: those may be rolled back.
    // A stamp taken before the read can only be older than what was read, which reads again later.
    if (rc == 0 && stan) {
        if (odczytane.size() >= 16) odczytane.clear();
        odczytane[rok] = {*stan, sumy};
    }
    return rc;
}

}  // namespace

double STRUKTURASPRZEDAZY(Short rok, Byte bezZaokraglen) {
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury("StrukturaSprzedazy");
    if (!pm.Inicjalizacja()) return StrukturaSprzedazyBlad;

    SumyStruktury sumy;
    const int rc = sumyStruktury(rok, sumy);
    double wynik = StrukturaSprzedazyBlad;
    if (rc != 0) {
        host::OGE().SystemLog().Dopisz(host::LogBlad, "Struktura sprzedaży za rok " + std::to_string(rok) +
                                              ": zapytanie nie powiodło się: " + host::FERROR());
    } else {
        const Decimal procent = vat7::procentStruktury(sumy.licznik, sumy.mianownik);
        Decimal r;
        if (bezZaokraglen) {
            r = procent.round(2);
        } else {
            // Up to the next whole percent whenever anything is left over.
            r = procent.round(0);
            if (r < procent) r += Decimal(1);
        }
        wynik = r.toDouble();
    }
    pm.Zakonczenie();
    return wynik;
}

Short VAT7_WSKAZNIKSTRSPRZEDAZY(Short rok, Short miesiac, Byte kwartalny, Byte& wynik) {
    wynik = 0;
    std::string wartosc = "   ";
    // A failed read leaves the caller's transaction as it is: the caller decides what a -1 means.
    if (host::db::EXECSQL_LONG(vat7::zapytanieWskaznika(rok, miesiac, kwartalny), wartosc) != 0) {
        host::OGE().SystemLog().Dopisz(host::LogBlad, "Wskaźnik struktury sprzedaży za " + std::to_string(miesiac) + "/" +
                                              std::to_string(rok) + ": zapytanie nie powiodło się: " + host::FERROR());
        return -1;
    }
    const std::string tekst = host::CLIP(host::cut(wartosc, 3));
    const char* p = tekst.data();
    while (p < tekst.data() + tekst.size() && *p == ' ') ++p;
    int liczba = 0;
    std::from_chars(p, tekst.data() + tekst.size(), liczba);
    wynik = Byte(liczba);
    return 0;
}

HOST_EXPORT(STRUKTURASPRZEDAZY, "rok", "bezZaokraglen")
HOST_EXPORT(VAT7_WSKAZNIKSTRSPRZEDAZY, "rok", "miesiac", "kwartalny", "wynik")
