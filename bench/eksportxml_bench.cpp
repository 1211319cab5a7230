// The official XML file of a VAT-UE (5) and of a VAT-UEK (5) of 1,000, 5,000 and 15,000 position
// rows (the three sections filled evenly, a third of the rows repeating an earlier contractor so
// that the summing merges them; the VAT-UEK in was/is pairs, every seventh pair replacing its
// contractor), EKSPORTXMLVAT7 in mode 1, next to a baseline measured in the same run: one SELECT
// of the declaration's PodElem rows (a VAT-UE's positions summed by it) streamed through libxml2's
// xmlTextWriter into memory, one element per row (see baseline below).
#include <benchmark/benchmark.h>
#include <libxml/xmlwriter.h>
#include <sqlite3.h>

#include <string>

#include "engine/vatxml/Eksport.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/system_log.h"

namespace {

constexpr Long IdUE = 1, IdUEK = 2;
long long zbudowane = -1;

// A fresh database holding both declarations with n position rows each.
void zbuduj(long long n) {
    if (zbudowane == n) return;
    host::enterHostThread();
    host::db::useFreshDatabase(true);
    host::reloadConfiguration();
    const long long naSekcje = n / 3;
    const std::string k = "WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < " +
                          std::to_string(naSekcje - 1) + "), s(s, od) AS (VALUES (0, 1001), (1, 6001), (2, 11001)) ";
    // The contractor of row i: every third row repeats the contractor of row i / 3.
    const std::string kontrahent = "(CASE WHEN i % 3 = 2 THEN i / 3 ELSE i END)";
    host::db::execRaw("BEGIN");
    // Both of a month the form's schema takes (its years end at 2030), filed with the seeded
    // company's tax office (code 1471, item 55 below): a declaration stored without its office
    // exports no office code, and its file is refused.
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                      "PON_Miesiac, PON_Wersja, PON_Status, PON_USTyp, PON_USNumer) VALUES (7686, 1, 1, 17, 2026, 3, 7, 1, "
                      "4304, 2), (7689, 1, 2, 18, 2026, 3, 7, 1, 4304, 2)");
    for (Long id : {IdUE, IdUEK}) {
        const std::string t = std::to_string(id == IdUE ? 7686 : 7689), g = std::to_string(id);
        host::db::execRaw("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, "
                          "POE_Opis, POE_KwotaL, POE_KwotaM) VALUES (" + t + ", 1, " + g + ", 1, '', '5260001246', 0, 0), (" +
                          t + ", 1, " + g + ", " + (id == IdUE ? "7" : "8") + ", '', '1', 0, 0), (" + t + ", 1, " + g + ", " +
                          (id == IdUE ? "8" : "9") + ", '', 'Firma', 0, 0), (" + t + ", 1, " + g + ", 55, '', '1471', 0, 0)");
    }
    host::db::execRaw(k + "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, "
                          "POE_Opis, POE_KwotaL, POE_KwotaM) SELECT 7686, 1, 1, od + i, "
                          "CASE " + kontrahent + " % 4 WHEN 0 THEN 'DE' WHEN 1 THEN 'FR' WHEN 2 THEN 'CZ' ELSE 'AT' END, "
                          "'N' || " + kontrahent + ", 100 + (i % 997) + 0.37, CASE WHEN s = 0 AND i % 5 = 0 THEN 1 ELSE 0 END "
                          "FROM k, s");
    // VAT-UEK: pair p of a section at items od + 2p (was) and od + 2p + 1 (is).
    const std::string p = "(i / 2)", kp = "(CASE WHEN (i / 2) % 3 = 2 THEN (i / 2) / 3 ELSE (i / 2) END)";
    host::db::execRaw(k + "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, "
                          "POE_Opis, POE_KwotaL, POE_KwotaM) SELECT 7689, 1, 2, od + i, "
                          "CASE " + kp + " % 4 WHEN 0 THEN 'DE' WHEN 1 THEN 'FR' WHEN 2 THEN 'CZ' ELSE 'AT' END, "
                          "CASE WHEN i % 2 = 1 AND " + p + " % 7 = 0 THEN 'M' ELSE 'N' END || " + kp + ", "
                          "100 + (" + p + " % 997) + 0.37 + 10 * (i % 2), 0 FROM k, s");
    host::db::execRaw("COMMIT");
    zbudowane = n;
}

void eksport(benchmark::State& state, Long id) {
    zbuduj(state.range(0));
    std::size_t dlugosc = 0;
    for (auto _ : state) {
        host::SystemLogClass log;
        const std::string t = EKSPORTXMLVAT7(id, 1, nullptr, &log);
        if (t.empty()) {
            state.SkipWithError("the export failed");
            break;
        }
        dlugosc = t.size();
        benchmark::DoNotOptimize(t.data());
    }
    state.counters["rows"] = double(state.range(0));
    state.counters["bytes"] = double(dlugosc);
}

// The floor, into memory through libxml2's text writer, the declaration's rows read by one
// SELECT. A VAT-UE's file holds a section's rows summed per contractor (country, VAT number without
// blanks and hyphens, triangular flag), in that key's order, sums of zero left out: the plainest
// work giving those positions is one GROUP BY of the sections' items beside the plain read of the
// other items, one element a row. A VAT-UEK's file pairs each section's was/is rows, which no plain
// statement does: its floor is one element per stored row in item order, the read and write of
// every row its file is made from.
void baseline(benchmark::State& state, Long id) {
    zbuduj(state.range(0));
    const std::string t = id == IdUE ? "7686" : "7689", g = std::to_string(id);
    const std::string zapytanie =
        id == IdUE
            ? "SELECT 0, POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = " + t +
                  " AND POE_GIDFirma = 1 AND POE_GIDNumer = " + g + " AND POE_GIDLp NOT BETWEEN 1001 AND 21000 UNION ALL "
                  "SELECT (POE_GIDLp - 1) / 5000, 0, trim(POE_Nazwa) k, replace(replace(trim(POE_Opis), ' ', ''), '-', '') "
                  "n, SUM(POE_KwotaL), POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = " + t + " AND POE_GIDFirma = 1 AND "
                  "POE_GIDNumer = " + g + " AND POE_GIDLp BETWEEN 1001 AND 16000 GROUP BY 1, k, n, POE_KwotaM HAVING "
                  "SUM(POE_KwotaL) <> 0 ORDER BY 1, 2, 3, 4, 6"
            : "SELECT 0, POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = " + t +
                  " AND POE_GIDFirma = 1 AND POE_GIDNumer = " + g + " ORDER BY POE_GIDLp";
    for (auto _ : state) {
        xmlBufferPtr b = xmlBufferCreate();
        xmlTextWriterPtr w = xmlNewTextWriterMemory(b, 0);
        xmlTextWriterSetIndent(w, 1);
        xmlTextWriterStartDocument(w, nullptr, "UTF-8", nullptr);
        xmlTextWriterStartElement(w, BAD_CAST "Deklaracja");
        host::db::Statement st(zapytanie);
        sqlite3_stmt* z = st.handle();
        auto tekst = [&](int i) {
            const unsigned char* v = sqlite3_column_text(z, i);
            return v ? v : BAD_CAST "";
        };
        while (st.step()) {
            xmlTextWriterStartElement(w, BAD_CAST "Wiersz");
            xmlTextWriterWriteAttribute(w, BAD_CAST "kraj", tekst(2));
            xmlTextWriterWriteAttribute(w, BAD_CAST "nip", tekst(3));
            xmlTextWriterWriteString(w, tekst(4));
            xmlTextWriterEndElement(w);
        }
        xmlTextWriterEndDocument(w);
        xmlFreeTextWriter(w);
        benchmark::DoNotOptimize(xmlBufferContent(b));
        xmlBufferFree(b);
    }
    state.counters["rows"] = double(state.range(0));
}

// Named apart from the VAT-UE form's own benchmarks, so that a filter picks these alone.
void xmlVatUe(benchmark::State& s) { eksport(s, IdUE); }
void xmlBaselineUe(benchmark::State& s) { baseline(s, IdUE); }
void xmlVatUek(benchmark::State& s) { eksport(s, IdUEK); }
void xmlBaselineUek(benchmark::State& s) { baseline(s, IdUEK); }

}  // namespace

// Per size (the database is built once a size): each form's export, then its baseline over the same rows.
BENCHMARK(xmlVatUe)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(xmlBaselineUe)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(xmlVatUek)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(xmlBaselineUek)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(xmlVatUe)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(xmlBaselineUe)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(xmlVatUek)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(xmlBaselineUek)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(xmlVatUe)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(xmlBaselineUe)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(xmlVatUek)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(xmlBaselineUek)->Arg(15000)->Unit(benchmark::kMillisecond);
