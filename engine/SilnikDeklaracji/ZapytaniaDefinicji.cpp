#include "engine/SilnikDeklaracji/ZapytaniaDefinicji.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "host/db/connection.h"
#include "host/db/tsql_adapter.h"
#include "host/rt/errors.h"
#include "host/svc/config.h"

using namespace host;

namespace {

// The one statement of a definition's text, or why there is not exactly one.
std::optional<db::AdaptedStatement> jednaInstrukcja(const std::string& tsql, std::string& blad) {
    std::vector<db::AdaptedStatement> st;
    try {
        st = db::adaptTsql(tsql, db::schemaTsqlContext());
    } catch (const std::exception& e) {
        blad = std::string("zapytanie niepoprawne: ") + e.what();
        return std::nullopt;
    }
    std::erase_if(st, [](const db::AdaptedStatement& a) { return a.kind == db::AdaptedStatement::Kind::Ignored; });
    if (st.size() != 1) {
        blad = "zapytanie musi być jedną instrukcją";
        return std::nullopt;
    }
    return st.front();
}

const char* nazwaAkcji(int akcja) {
    switch (akcja) {
    case SQLITE_ATTACH: return "ATTACH";
    case SQLITE_DETACH: return "DETACH";
    case SQLITE_PRAGMA: return "PRAGMA";
    case SQLITE_INSERT: return "INSERT";
    case SQLITE_UPDATE: return "UPDATE";
    case SQLITE_DELETE: return "DELETE";
    case SQLITE_TRANSACTION: return "transakcja";
    case SQLITE_SAVEPOINT: return "SAVEPOINT";
    case SQLITE_READ: return "odczyt spoza tabel modułu";
    case SQLITE_ALTER_TABLE: return "ALTER TABLE";
    case SQLITE_ANALYZE: return "ANALYZE";
    case SQLITE_REINDEX: return "REINDEX";
    default: return "zmiana schematu";
    }
}

// While a definition's statement is prepared: it may read the module's tables (schema HYK, not
// SQLite's own) and call functions, nothing else. ATTACH would create a file anywhere, DETACH HYK
// would cut the session off its database; both pass the read-only test SQLite offers.
struct TylkoOdczyt {
    sqlite3* db;
    std::string odmowa;  // the first action refused
    // A table of which no column is read (count(*)) comes by the name the statement wrote, with no
    // schema: it may be one of the statement's own common table expressions, whose names are known
    // only once the whole statement is prepared, so it is judged then.
    std::vector<std::string> bezKolumn;
    std::vector<std::string> wspolne;  // the statement's common table expressions
    explicit TylkoOdczyt(sqlite3* d) : db(d) { sqlite3_set_authorizer(db, &sprawdz, this); }
    ~TylkoOdczyt() { zdejmij(); }
    TylkoOdczyt(const TylkoOdczyt&) = delete;
    TylkoOdczyt& operator=(const TylkoOdczyt&) = delete;
    void zdejmij() { sqlite3_set_authorizer(db, nullptr, nullptr); }

    static void dopisz(std::vector<std::string>& v, const char* nazwa) {
        for (const auto& n : v)
            if (sqlite3_stricmp(n.c_str(), nazwa) == 0) return;
        v.emplace_back(nazwa);
    }

    static int sprawdz(void* p, int akcja, const char* a, const char* b, const char* baza, const char* zrodlo) {
        auto& t = *static_cast<TylkoOdczyt*>(p);
        // The body of a common table expression is authorised under its name.
        if (zrodlo) dopisz(t.wspolne, zrodlo);
        switch (akcja) {
        case SQLITE_SELECT:
        case SQLITE_FUNCTION:
        case SQLITE_RECURSIVE: return SQLITE_OK;
        case SQLITE_READ:
            if (baza && sqlite3_stricmp(baza, "HYK") == 0 && a && sqlite3_strnicmp(a, "sqlite_", 7) != 0) return SQLITE_OK;
            if (!baza && a && b && !*b) {
                dopisz(t.bezKolumn, a);
                return SQLITE_OK;
            }
            break;
        default: break;
        }
        if (t.odmowa.empty()) {
            t.odmowa = nazwaAkcji(akcja);
            if (akcja == SQLITE_READ && a) t.odmowa += std::string(" (") + (baza ? std::string(baza) + "." : "") + a + ")";
            else if (akcja == SQLITE_PRAGMA && a) t.odmowa += std::string(" ") + a;
        }
        return SQLITE_DENY;
    }

    // Once the statement is prepared (and the rule taken off): each table read without a column
    // is one of the statement's common table expressions or a table of the module, and names
    // nothing of SQLite's own or of the connection's other schemas. The first that is not, or empty.
    std::string spozaModulu() const {
        auto jest = [&](const char* sql, const std::string& nazwa) {
            db::Statement st(db, sql);
            st.bind(1, nazwa);
            return st.step();
        };
        for (const auto& n : bezKolumn) {
            const bool obca =
                sqlite3_strnicmp(n.c_str(), "sqlite_", 7) == 0 ||
                jest("SELECT 1 FROM temp.sqlite_master WHERE name = ?1 COLLATE NOCASE UNION ALL "
                     "SELECT 1 FROM main.sqlite_master WHERE name = ?1 COLLATE NOCASE",
                     n);
            bool wspolna = false;
            for (const auto& w : wspolne) wspolna = wspolna || sqlite3_stricmp(w.c_str(), n.c_str()) == 0;
            if (obca || !(wspolna || jest("SELECT 1 FROM HYK.sqlite_master WHERE type IN ('table', 'view') AND "
                                          "name = ?1 COLLATE NOCASE",
                                          n)))
                return std::string(nazwaAkcji(SQLITE_READ)) + " (" + n + ")";
        }
        return {};
    }
};

// The statement prepared under the read-only rule; nothing with `blad` when it breaks it.
std::optional<db::Statement> przygotuj(sqlite3* db, const std::string& sql, std::string& blad) {
    TylkoOdczyt straz(db);
    std::optional<db::Statement> st;
    try {
        st.emplace(db, sql);
    } catch (const db::DbError& e) {
        blad = straz.odmowa.empty() ? std::string("zapytanie niepoprawne: ") + e.what()
                                    : "zapytanie może tylko czytać tabele modułu, niedozwolone: " + straz.odmowa;
        return std::nullopt;
    }
    straz.zdejmij();
    if (const std::string odmowa = straz.spozaModulu(); !odmowa.empty()) {
        blad = "zapytanie może tylko czytać tabele modułu, niedozwolone: " + odmowa;
        return std::nullopt;
    }
    return st;
}

constexpr Long DomyslnyLimitMs = 30000;

Long& przerwaneWatku() {
    thread_local Long n = 0;
    return n;
}

// The host database's query time-out (ms); unset, broken or not above 0: the default.
Long limitMs() {
    const std::string t = GETFROMREGISTRY(HKEY_CURRENT_USER, KluczLimituCzasu, NazwaLimituCzasu);
    char* koniec = nullptr;
    const long v = std::strtol(t.c_str(), &koniec, 10);
    return !t.empty() && *koniec == '\0' && v > 0 && v <= 86400000 ? Long(v) : DomyslnyLimitMs;
}

// The time limit of a definition's statement, checked while SQLite works on it. Only its own
// steps are cut: the caller's work between rows (which may write) never is.
class LimitCzasu {
public:
    explicit LimitCzasu(sqlite3* db) : db_(db), ms_(limitMs()) {
        koniec_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms_);
    }
    bool krok(db::Statement& st) {
        sqlite3_progress_handler(db_, 1000, &postep, this);
        struct Wylacz {
            sqlite3* db;
            ~Wylacz() { sqlite3_progress_handler(db, 0, nullptr, nullptr); }
        } wylacz{db_};
        return st.step();
    }
    bool przekroczony() const { return przekroczony_; }
    Long ms() const { return ms_; }

private:
    static int postep(void* p) {
        auto& l = *static_cast<LimitCzasu*>(p);
        if (std::chrono::steady_clock::now() < l.koniec_) return 0;
        l.przekroczony_ = true;
        return 1;
    }
    sqlite3* db_;
    Long ms_;
    std::chrono::steady_clock::time_point koniec_;
    bool przekroczony_ = false;
};

}  // namespace

Long LiczbaPrzerwanychZapytan() { return przerwaneWatku(); }

std::string SprawdzZapytanieDefinicji(const std::string& tsql) {
    std::string blad;
    const auto s = jednaInstrukcja(tsql, blad);
    if (!s) return blad;
    if (s->kind == db::AdaptedStatement::Kind::Exec)
        return !db::procedureExists(s->procedure) ? "nieznana procedura " + s->procedure
               // A definition's statement reads: a procedure that writes is not one it may call.
               : !db::procedureReadsOnly(s->procedure) ? "zapytanie może tylko czytać, procedura " + s->procedure + " zmienia dane"
                                                       : "";
    if (s->kind != db::AdaptedStatement::Kind::Sql) return "zapytanie musi zwracać wiersze";
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db::connection(), s->sql.c_str(), int(s->sql.size()), &stmt, &tail);
    if (rc != SQLITE_OK || !stmt) blad = std::string("zapytanie niepoprawne: ") + sqlite3_errmsg(db::connection());
    else if (!sqlite3_stmt_readonly(stmt)) blad = "zapytanie zmienia dane";
    else {
        for (const char* p = tail; p && *p; ++p)
            if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != ';') {
                blad = "zapytanie musi być jedną instrukcją";
                break;
            }
    }
    sqlite3_finalize(stmt);
    if (blad.empty()) (void)przygotuj(db::connection(), s->sql, blad);
    return blad;
}

int WykonajZapytanieDefinicji(const std::string& tsql, const std::function<void(const std::vector<Value>&)>& wiersz,
                              std::string& blad, std::vector<std::string>* kolumny) {
    blad = SprawdzZapytanieDefinicji(tsql);
    if (!blad.empty()) return ErrFileSystem;
    const auto s = jednaInstrukcja(tsql, blad);
    if (s->kind == db::AdaptedStatement::Kind::Exec) {
        // A procedure of the host database: its own statements are the system's.
        int rc = db::runSql(tsql, wiersz, kolumny);
        if (rc != 0) blad = FERROR().empty() ? ERROR() : FERROR();
        return rc;
    }
    sqlite3* db = db::connection();
    auto st = przygotuj(db, s->sql, blad);
    if (!st) return ErrFileSystem;
    if (kolumny) {
        kolumny->clear();
        for (int i = 0; i < st->columnCount(); ++i) kolumny->push_back(st->columnName(i));
    }
    LimitCzasu limit(db);
    try {
        while (limit.krok(*st))
            if (wiersz) wiersz(st->row());
    } catch (const db::DbError& e) {
        if (limit.przekroczony()) ++przerwaneWatku();
        blad = limit.przekroczony() ? "zapytanie przerwano: przekroczyło limit czasu " + std::to_string(limit.ms()) +
                                          " ms (" + NazwaLimituCzasu + ")"
                                    : e.what();
        return ErrFileSystem;
    }
    return 0;
}

int WykonajZapytanieDefinicji(const std::string& tsql, db::ResultSet& wynik, std::string& blad) {
    wynik = {};
    return WykonajZapytanieDefinicji(
        tsql, [&](const std::vector<Value>& row) { wynik.rows.push_back(row); }, blad, &wynik.columns);
}
