#pragma once
// The SQL that a definition carries (list, drop-down list and multi-value positions, list
// rebuilds) runs read-only: one statement that only reads the module's tables, or an EXEC of a
// registered procedure. Anything else (a write, ATTACH, DETACH, PRAGMA, transaction control) is
// refused before anything runs. A statement runs within the host database's query time-out (the
// user's setting LimitCzasuZapytan under Software\HYK\ZIDAR\BazaDanych, ms, default 30000) and
// is cancelled past it; the connection stays usable.
#include <functional>
#include <string>
#include <vector>

#include "host/db/sql.h"

inline constexpr const char* KluczLimituCzasu = "Software\\HYK\\ZIDAR\\BazaDanych";
inline constexpr const char* NazwaLimituCzasu = "LimitCzasuZapytan";

// How many definition statements the time limit has cut on this thread so far: a computation
// runs a cut statement no more (it would only wait the limit out again).
Long LiczbaPrzerwanychZapytan();

// An empty text when the SQL may run; otherwise why it may not.
std::string SprawdzZapytanieDefinicji(const std::string& tsql);

// Checks and runs; `blad` receives the refusal, the time-out or the driver's error text. 0 on
// success.
int WykonajZapytanieDefinicji(const std::string& tsql, host::db::ResultSet& wynik, std::string& blad);
// The same passing each row to `wiersz` as it is read (rows before a failure have been passed).
int WykonajZapytanieDefinicji(const std::string& tsql, const std::function<void(const std::vector<host::Value>&)>& wiersz,
                              std::string& blad, std::vector<std::string>* kolumny = nullptr);
