// The payroll DTS import: declarations and values staged by the payroll program's transfer, any
// values their columns can hold, imported into the sample database. A run whose log has an error
// stores no declaration and leaves every staged row waiting.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "forms/payroll/ImportujDeklDTS.h"
#include "fuzz/support.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/system_log.h"

namespace {

long long liczba(const std::string& sql) { return host::valueInt(host::db::scalar(sql)); }

// A value of a column as another program may stage it: usually a number of the column's kind,
// now and then a fraction, a text, a huge number or NULL.
host::Value wartosc(FuzzedDataProvider& d, bool kwota) {
    switch (d.ConsumeIntegralInRange(0, 9)) {
    case 0: return std::monostate{};
    case 1: return d.ConsumeFloatingPoint<double>();
    case 2: return d.ConsumeRandomLengthString(24);
    case 3: return d.ConsumeIntegral<std::int64_t>();
    default:
        if (kwota) return std::string(std::to_string(d.ConsumeIntegralInRange<std::int64_t>(-10000000, 10000000)) + "." +
                                      std::to_string(d.ConsumeIntegralInRange(0, 99)));
        return std::int64_t(d.ConsumeIntegralInRange<std::int64_t>(0, 1000));
    }
}

// A declaration type of the payroll program (PIT-4, PIT-8AR, DRA, RCA, PPK...) or any other.
std::int64_t typ(FuzzedDataProvider& d) {
    static const std::int64_t typy[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 120, 121, 122, 500, 501};
    if (d.ConsumeBool()) return d.ConsumeIntegral<std::int16_t>();
    return typy[d.ConsumeIntegralInRange<std::size_t>(0, std::size(typy) - 1)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::freshSample();
    fuzz::resetServices();
    host::reloadConfiguration();
    host::svc::clearReviewedLogs();
    FuzzedDataProvider d(data, size);
    host::Queue<host::erp::Identyfikator> q;
    const int deklaracji = d.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < deklaracji; ++i) {
        const std::int64_t id = 1000 + i;
        const std::int64_t rok = d.ConsumeIntegralInRange(1990, 2040), miesiac = d.ConsumeIntegralInRange(0, 13);
        const host::Value okres = d.ConsumeIntegralInRange(0, 9) == 0 ? wartosc(d, false) : host::Value{rok * 100 + miesiac};
        host::db::runSqlParams(
            "INSERT INTO HYK.DtsDeklaracjeNag (DDN_Id, DDN_VT, DDN_DkNid, DDN_TypDeklar, DDN_Okres, DDN_Identyfikator, "
            "DDN_Wersja, DDN_ProgramId) VALUES (?, 0, ?, ?, ?, ?, ?, 2)",
            {id, wartosc(d, false), typ(d), okres, wartosc(d, false), std::int64_t(d.ConsumeIntegralInRange(0, 9))});
        const int wartosci = d.ConsumeIntegralInRange(0, 6);
        for (int j = 0; j < wartosci; ++j)
            host::db::runSqlParams(
                "INSERT INTO HYK.DtsDeklaracjeElem (DDE_DDNID, DDE_Pozycja, DDE_Kwota, DDE_Ilosc, DDE_Nazwa, DDE_Opis) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                {id, std::int64_t(d.ConsumeIntegralInRange(0, 40)), wartosc(d, true), wartosc(d, false),
                 d.ConsumeRandomLengthString(40), d.ConsumeRandomLengthString(40)});
        q.add(host::erp::Identyfikator{d.ConsumeIntegralInRange(0, 15) == 0 ? d.ConsumeRandomLengthString(12)
                                                                           : std::to_string(id)});
    }
    const long long przed = liczba("SELECT count(*) FROM HYK.PodNag");
    host::bind<ImportujDeklDTSSig>("ImportujDeklDTS")(q);
    const auto& logi = host::svc::reviewedLogs();
    if (logi.empty()) fuzz::fault("the import showed no log");
    const bool blad = !host::svc::linesOfKind(logi.back().root, host::LogBlad).empty();
    if (blad && liczba("SELECT count(*) FROM HYK.PodNag") != przed) fuzz::fault("a run with an error stored declarations");
    if (blad && liczba("SELECT count(*) FROM HYK.DtsDeklaracjeNag WHERE DDN_VT <> 0") != 0)
        fuzz::fault("a run with an error left staged rows marked");
    host::db::closeThreadConnection();
    return 0;
}
