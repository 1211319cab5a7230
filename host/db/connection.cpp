#include "host/db/connection.h"
#include "host/db/checkpoint.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

#include "host/db/change_stamp.h"
#include "host/db/kept_statement.h"
#include "host/db/sql.h"
#include "host/db/table.h"
#include "host/db/transaction.h"

namespace host::db {

void registerSqlFunctions(sqlite3* db);  // sql_functions.cpp

namespace {

// How long a statement waits for another program's write lock before it fails with "database is
// locked": 10 s, or the milliseconds HYK_BUSY_MS names (a whole number up to 10 minutes), so that
// a test that provokes the failure on purpose need not wait out the 10 s. Anything else keeps 10 s.
int busyTimeoutMs() {
    static const int ms = [] {
        const char* text = std::getenv("HYK_BUSY_MS");
        if (!text || !*text || std::strlen(text) > 6) return 10000;
        int value = 0;
        for (const char* c = text; *c; ++c) {
            if (!std::isdigit(static_cast<unsigned char>(*c))) return 10000;
            value = value * 10 + (*c - '0');
        }
        return value <= 600000 ? value : 10000;
    }();
    return ms;
}

struct DatabaseChoice {
    std::mutex m;
    std::string path;
    NewDatabase whenNew = NewDatabase::Refuse;
    std::string tempFile;  // removed when replaced
    std::atomic<long> generation{0};
    std::set<std::string> migrated;  // paths whose schema is up to date in this process
    std::atomic<bool> readOnly{false};
    std::function<bool(const std::string&)> writable;  // empty: the access check
};
DatabaseChoice& choice() {
    static DatabaseChoice c;
    return c;
}

struct Seed {
    int order;
    std::string name;
    SeedSql sql;
    SeedPart part;
};
std::mutex seedMutex;
std::vector<Seed>& seeds() {
    static std::vector<Seed> v;
    return v;
}
std::vector<std::function<void(sqlite3*)>>& openingSteps() {
    static std::vector<std::function<void(sqlite3*)>> v;
    return v;
}

// A savepoint (each unit of work inside a transaction) keeps the pages it changes in a
// sub-journal, which SQLite writes to a temporary file once it passes 64 KiB: an import that saves
// every record in a unit of its own wrote each record's pages to disk twice. Sub-journals stay in
// memory. A larger threshold is no way out: SQLite copies the memory journal to the file in blocks
// of the threshold's size, and its file layer writes at most 128 KiB at once, so any threshold past
// that fails the first spill as "database or disk is full". Memory then grows with the pages one
// statement or savepoint changes. Set when the library loads, before any connection or thread exists.
const bool subJournalsInMemory = [] { return sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1) == SQLITE_OK; }();
// SQLite's count of its own memory takes a process-wide lock at every allocation and release (a
// statement's step makes several, a trigger's frame among them): nothing here reads that count.
const bool noMemoryStatistics = [] { return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK; }();

struct ThreadConnection {
    sqlite3* db = nullptr;
    long generation = -1;
    long long serial = 0;   // numbers every opening in the process, so stamps of two openings differ
    KeptStatements kept;    // statements kept for this opening, while not lent
    ~ThreadConnection() { close(); }
    void close() {
        // Finalized first: an unfinalized statement would keep the closed connection alive.
        kept.clear();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }
};
// Texts with spliced values would otherwise pile up; past this size the store keeps only the lent.
constexpr std::size_t MaxKeptStatements = 256;
ThreadConnection& threadConnection() {
    thread_local ThreadConnection c;
    return c;
}

// The database's own words, except where they would not tell a user what happened: a write to a
// database that is open read-only says so.
std::string errorText(sqlite3* db, int rc, std::string text) {
    if ((rc & 0xff) == SQLITE_READONLY && db && sqlite3_db_readonly(db, "HYK") == 1) {
        const char* file = sqlite3_db_filename(db, "HYK");
        return "the database " + std::string(file ? file : "") +
               " is open read-only (its file is not writable for this user): changes cannot be saved";
    }
    return text;
}

void check(sqlite3* db, int rc, const std::string& what) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw DbError(rc, what + ": " + errorText(db, rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

struct TempCleanup {
    // The choice is built first, so it is destroyed after this object has used it.
    TempCleanup() { choice(); }
    ~TempCleanup() {
        auto& c = choice();
        if (!c.tempFile.empty()) {
            std::error_code ec;
            for (auto suffix : {"", "-wal", "-shm", "-lock"}) std::filesystem::remove(c.tempFile + suffix, ec);
        }
    }
} tempCleanup;

void runSeeds(sqlite3* db, NewDatabase kind) {
    if (kind != NewDatabase::Company && kind != NewDatabase::Sample) return;
    std::vector<Seed> list;
    {
        std::lock_guard lock(seedMutex);
        list = seeds();
    }
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& s : list)
        if (kind == NewDatabase::Sample || s.part == SeedPart::Company) execRaw(db, s.sql.text());
}

// The file as an SQLite URI (every byte outside the plain ones escaped), so that opening it can
// be told whether it may create the file and whether it may write.
std::string fileUri(const std::string& path, const std::string& mode) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char ch : std::filesystem::absolute(path).string()) {
        if (std::isalnum(ch) || std::strchr("/._-~", ch)) uri += char(ch);
        else {
            uri += '%';
            uri += hex[ch >> 4];
            uri += hex[ch & 15];
        }
    }
    return uri + "?mode=" + mode;
}

bool writableByUs(const std::string& path) {
    std::function<bool(const std::string&)> check;
    {
        std::lock_guard lock(choice().m);
        check = choice().writable;
    }
    return check ? check(path) : ::access(path.c_str(), W_OK) == 0;
}

long long count(sqlite3* db, const std::string& sql) {
    Statement st(db, sql);
    return st.step() ? valueInt(st.column(0)) : 0;
}

std::string lowerAscii(std::string s) {
    for (auto& ch : s) ch = (char)std::tolower((unsigned char)ch);
    return s;
}

// The columns a table of the database has, lower case (none when the table is not there).
std::set<std::string> storedColumns(sqlite3* db, const std::string& table) {
    std::set<std::string> have;
    Statement st(db, "SELECT name FROM pragma_table_info(?, 'HYK')");
    st.bind(1, table);
    while (st.step()) have.insert(lowerAscii(valueText(st.column(0))));
    return have;
}

// True for `ALTER TABLE HYK."T" ADD COLUMN "C" ...` when table T already has column C.
bool addsStoredColumn(sqlite3* db, const std::string& sql) {
    static const std::string alter = "ALTER TABLE HYK.\"", add = "\" ADD COLUMN \"";
    if (sql.rfind(alter, 0) != 0) return false;
    const auto endTable = sql.find(add, alter.size());
    if (endTable == std::string::npos) return false;
    const auto startColumn = endTable + add.size(), endColumn = sql.find('"', startColumn);
    if (endColumn == std::string::npos) return false;
    return storedColumns(db, sql.substr(alter.size(), endTable - alter.size()))
        .count(lowerAscii(sql.substr(startColumn, endColumn - startColumn))) != 0;
}

void stamp(sqlite3* db) { execRaw(db, "PRAGMA HYK.user_version = " + std::to_string(schemaVersion())); }

// What the program's schema has and the database lacks: "Table" or "Table.Column" (only tables
// when `columnsToo` is false).
std::vector<std::string> missingParts(sqlite3* db, bool columnsToo) {
    std::vector<std::string> missing;
    if (!columnsToo) {
        // The tables alone: their names in one read of the schema, not a read of each one's columns.
        std::set<std::string> have;
        Statement st(db, "SELECT name FROM HYK.sqlite_master WHERE type = 'table'");
        while (st.step()) have.insert(lowerAscii(valueText(st.column(0))));
        for (auto* t : tables())
            if (!have.count(lowerAscii(t->name))) missing.push_back(t->name);
        return missing;
    }
    for (auto* t : tables()) {
        const auto have = storedColumns(db, t->name);
        if (have.empty()) missing.push_back(t->name);
        else if (columnsToo)
            for (auto& col : t->columns)
                if (!have.count(lowerAscii(col.column))) missing.push_back(t->name + "." + col.column);
    }
    return missing;
}

std::string listed(const std::vector<std::string>& names) {
    std::string s;
    for (size_t i = 0; i < names.size() && i < 5; ++i) s += (i ? ", " : "") + names[i];
    if (names.size() > 5) s += " and " + std::to_string(names.size() - 5) + " more";
    return s;
}

// The indexes the schema declares: those of the tables' keys and those their extra DDL creates
// (`CREATE [UNIQUE] INDEX IF NOT EXISTS HYK."NAME" ...`), each with its name and statement.
std::vector<std::pair<std::string, std::string>> declaredIndexes() {
    static constexpr std::string_view create = "CREATE ", unique = "UNIQUE ", head = "INDEX IF NOT EXISTS HYK.\"";
    std::vector<std::pair<std::string, std::string>> out;
    for (auto* t : tables()) {
        std::vector<std::string> sql = t->indexSql();
        sql.insert(sql.end(), t->extraDdl.begin(), t->extraDdl.end());
        for (auto& s : sql) {
            std::string_view v = s;
            if (!v.starts_with(create)) continue;
            v.remove_prefix(create.size());
            if (v.starts_with(unique)) v.remove_prefix(unique.size());
            if (!v.starts_with(head)) continue;
            v.remove_prefix(head.size());
            if (const auto end = v.find('"'); end != std::string_view::npos) out.emplace_back(v.substr(0, end), s);
        }
    }
    return out;
}

// A database of the program's own schema that lost an index (dropped by hand, or by a tool that
// rebuilt a table) gets it again: without it a key would no longer be kept unique and the hot
// queries would scan. A unique index that cannot be made because the table now holds rows the
// key forbids leaves the database refused as damaged, with the reason. A read-only file is used
// as it stands.
void restoreIndexes(sqlite3* db, const std::string& path, bool readOnly) {
    std::set<std::string> have;
    {
        Statement st(db, "SELECT name FROM HYK.sqlite_master WHERE type = 'index'");
        while (st.step()) have.insert(lowerAscii(valueText(st.column(0))));
    }
    std::vector<std::pair<std::string, std::string>> missing;
    for (auto& i : declaredIndexes())
        if (!have.count(lowerAscii(i.first))) missing.push_back(std::move(i));
    if (missing.empty() || readOnly) return;
    execRaw(db, "BEGIN IMMEDIATE");
    try {
        for (auto& [name, sql] : missing) {
            try {
                execRaw(db, sql);
            } catch (const DbError& e) {
                if ((e.code & 0xff) != SQLITE_CONSTRAINT) throw;
                throw DbError(SQLITE_CORRUPT, "the database " + path + " is damaged: its unique index " + name +
                                                  " is missing and cannot be made again, because rows of its table "
                                                  "repeat the index's key (" +
                                                  sqlite3_errmsg(db) + "); remove the repeated rows or restore a copy");
            }
        }
        execRaw(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Brings the database of a first connection to the program's schema: creates a new one (when
// allowed), upgrades one of another schema stamp, refuses a damaged one.
void prepareSchema(sqlite3* db, const std::string& path, NewDatabase whenNew, bool readOnly) {
    const bool empty = count(db, "SELECT count(*) FROM HYK.sqlite_master") == 0;
    const long long stamped = count(db, "PRAGMA HYK.user_version");
    if (empty && stamped == 0) {
        if (whenNew == NewDatabase::Refuse || readOnly) throw DbError(SQLITE_CANTOPEN, "no database " + path);
        // The schema, its stamp and the seed in one transaction: a file is a whole database or
        // none at all.
        execRaw(db, "BEGIN IMMEDIATE");
        try {
            migrate(db);
            stamp(db);
            runSeeds(db, whenNew);
            execRaw(db, "COMMIT");
        } catch (...) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        return;
    }
    if (stamped == schemaVersion()) {
        // Nothing is added to a database of the program's own schema: a table that is not there
        // was lost, and an empty one in its place would show believable but wrong results.
        auto missing = missingParts(db, false);
        if (!missing.empty())
            throw DbError(SQLITE_CORRUPT, "the database " + path + " is damaged: its table" +
                                              (missing.size() > 1 ? "s " : " ") + listed(missing) +
                                              (missing.size() > 1 ? " are" : " is") + " missing");
        restoreIndexes(db, path, readOnly);
        return;
    }
    if (readOnly) {
        // Another schema: readable as it stands when it has everything the program reads.
        auto missing = missingParts(db, true);
        if (!missing.empty())
            throw DbError(SQLITE_READONLY, "the database " + path +
                                               " is open read-only (its file is not writable for this user) and "
                                               "lacks what this program needs: " +
                                               listed(missing) + "; open it once with write access to upgrade it");
        return;
    }
    execRaw(db, "BEGIN IMMEDIATE");
    try {
        migrate(db);
        stamp(db);
        execRaw(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace

void useDatabase(const std::string& path, NewDatabase whenNew) {
    auto& c = choice();
    std::lock_guard lock(c.m);
    if (!c.tempFile.empty() && c.tempFile != path) {
        std::error_code ec;
        for (auto suffix : {"", "-wal", "-shm", "-lock"}) std::filesystem::remove(c.tempFile + suffix, ec);
        c.migrated.erase(c.tempFile);
        c.tempFile.clear();
    }
    c.path = path;
    c.whenNew = whenNew;
    c.migrated.erase(path);
    c.readOnly = false;
    ++c.generation;
}

namespace {
// A new file of a name of its own in the temporary folder, for a test's database.
std::string temporaryDatabaseFile() {
    auto dir = std::filesystem::temp_directory_path();
    std::string pattern = (dir / "hyk-XXXXXX.db").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    int fd = mkstemps(buf.data(), 3);
    if (fd < 0) throw DbError(SQLITE_CANTOPEN, "cannot create a temporary database");
    ::close(fd);
    return buf.data();
}
}  // namespace

std::string useFreshDatabase(bool seed) {
    std::string path = temporaryDatabaseFile();
    std::filesystem::remove(path);  // created by the first connection, with the seed
    useDatabase(path, seed ? NewDatabase::Sample : NewDatabase::Empty);
    std::lock_guard lock(choice().m);
    choice().tempFile = path;
    return path;
}

std::string useFreshDatabaseFrom(const std::string& pattern) {
    std::string path = temporaryDatabaseFile();
    std::error_code ec;
    if (!std::filesystem::copy_file(pattern, path, std::filesystem::copy_options::overwrite_existing, ec)) {
        std::filesystem::remove(path, ec);
        return useFreshDatabase(true);
    }
    useDatabase(path, NewDatabase::Sample);
    std::lock_guard lock(choice().m);
    choice().tempFile = path;
    return path;
}

const std::string& databasePath() { return choice().path; }

bool databaseReadOnly() { return choice().readOnly; }

void setWritableCheck(std::function<bool(const std::string& path)> check) {
    std::lock_guard lock(choice().m);
    choice().writable = std::move(check);
}

struct SeedSql::State {
    std::function<std::string()> make;
    std::once_flag once;
    std::string text;
};
SeedSql::SeedSql(std::string sql) : s_(std::make_shared<State>()) {
    s_->text = std::move(sql);
    std::call_once(s_->once, [] {});
}
SeedSql::SeedSql(std::function<std::string()> make, int) : s_(std::make_shared<State>()) { s_->make = std::move(make); }
const std::string& SeedSql::text() const {
    std::call_once(s_->once, [this] { s_->text = s_->make(); });
    return s_->text;
}

void registerSeed(int order, std::string name, SeedSql sql, SeedPart part) {
    std::lock_guard lock(seedMutex);
    seeds().push_back({order, std::move(name), std::move(sql), part});
}

void registerOpeningStep(std::function<void(sqlite3* db)> step) {
    std::lock_guard lock(seedMutex);
    openingSteps().push_back(std::move(step));
}

namespace {
// FNV-1a over a run of texts, each closed by a byte no text holds.
template <class T, T Basis, T Prime>
struct Fnv {
    T h = Basis;
    void add(const std::string& text) {
        for (unsigned char ch : text) {
            h ^= ch;
            h *= Prime;
        }
        h ^= 0xff;
        h *= Prime;
    }
};
}  // namespace

std::uint64_t seedDigest() {
    std::lock_guard lock(seedMutex);
    Fnv<std::uint64_t, 14695981039346656037ull, 1099511628211ull> f;
    for (const auto& s : seeds()) {
        f.add(std::to_string(s.order) + (s.part == SeedPart::Company ? "C" : "S") + s.name);
        f.add(s.sql.text());
    }
    return f.h;
}

int schemaVersion() {
    // FNV-1a over the DDL of every declared table, in name order (registration order depends on
    // the link order of the libraries).
    std::vector<const TableInfo*> list = tables();
    std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->name < b->name; });
    Fnv<std::uint32_t, 2166136261u, 16777619u> f;
    for (auto* t : list) {
        f.add(t->createSql());
        for (auto& s : t->indexSql()) f.add(s);
        for (auto& s : t->extraDdl) f.add(s);
    }
    // A positive 31-bit number; 0 is left to databases made before they were stamped.
    int v = int(f.h & 0x7fffffff);
    return v == 0 ? 1 : v;
}

void migrate(sqlite3* db) {
    for (auto* t : tables()) {
        execRaw(db, t->createSql());
        const auto have = storedColumns(db, t->name);
        for (auto& col : t->columns)
            if (!have.count(lowerAscii(col.column)))
                execRaw(db, "ALTER TABLE HYK.\"" + t->name + "\" ADD COLUMN " + t->columnDdl(col));
        // A key whose columns changed gets its index again (IF NOT EXISTS would keep the old one).
        for (auto& k : t->keys) {
            std::string index = t->prefix + "_" + k.name;
            std::vector<std::string> cols;
            Statement st(db, "SELECT name FROM pragma_index_info(?, 'HYK') ORDER BY seqno");
            st.bind(1, index);
            while (st.step()) cols.push_back(valueText(st.column(0)));
            std::vector<std::string> want;
            for (auto& f : k.fields) want.push_back(t->column(f));
            bool same = cols.size() == want.size();
            for (size_t i = 0; same && i < cols.size(); ++i) same = iequals(cols[i], want[i]);
            if (!cols.empty() && !same) execRaw(db, "DROP INDEX HYK.\"" + index + "\"");
        }
        for (auto& s : t->indexSql()) execRaw(db, s);
    }
    // Triggers and the statements that fill what a new table derives may read any table: they run
    // once every table is there. A column the extra DDL adds to a table of its own is added once.
    for (auto* t : tables())
        for (auto& s : t->extraDdl)
            if (!addsStoredColumn(db, s)) execRaw(db, s);
}

bool createPrivateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

void strictNames(sqlite3* db) {
    for (int option : {SQLITE_DBCONFIG_DQS_DML, SQLITE_DBCONFIG_DQS_DDL})
        if (sqlite3_db_config(db, option, 0, nullptr) != SQLITE_OK)
            throw DbError(sqlite3_errcode(db), "cannot turn off quoted texts as names");
}

sqlite3* connection() {
    auto& c = choice();
    auto& tc = threadConnection();
    long gen = c.generation.load();
    if (tc.db && tc.generation == gen) return tc.db;
    if (tc.db) {
        OTRANS().connectionClosed();
        forgetThreadPlaces();
    }
    tc.close();
    std::string path;
    NewDatabase whenNew;
    {
        std::lock_guard lock(c.m);
        path = c.path;
        whenNew = c.whenNew;
    }
    if (path.empty()) throw DbError(SQLITE_CANTOPEN, "no database chosen");
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (!exists && whenNew == NewDatabase::Refuse) throw DbError(SQLITE_CANTOPEN, "no database " + path);
    if (exists && std::filesystem::is_directory(path, ec))
        throw DbError(SQLITE_CANTOPEN, path + " is a folder, not a database");
    // A file this process cannot write is opened read-only rather than not at all.
    const bool readOnly = exists && !writableByUs(path);
    const char* mode = readOnly ? "ro" : whenNew == NewDatabase::Refuse ? "rw" : "rwc";
    // A new database is its owner's alone. A link to nothing under the name is refused: the
    // private file is not made through it, and the library would follow it and make a file
    // anyone may read. (Any other failure, a missing folder, is the library's to report.)
    if (!exists && whenNew != NewDatabase::Refuse && !createPrivateFile(path)) {
        std::error_code lec;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, lec)))
            throw DbError(SQLITE_CANTOPEN, "cannot create the database " + path + ": the name is a link to nothing");
    }
    sqlite3* db = nullptr;
    // A connection never leaves its thread (it is the thread's own): the library's lock around every
    // call of it would only cost time on each row read.
    int rc = sqlite3_open_v2(":memory:", &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw DbError(rc, "cannot open a connection");
    }
    try {
        strictNames(db);
        sqlite3_busy_timeout(db, busyTimeoutMs());
        registerSqlFunctions(db);
        applyScalarFunctions(db);
        auto attach = [&](const std::string& uriMode) {
            Statement st(db, "ATTACH DATABASE ? AS HYK");
            st.bind(1, fileUri(path, uriMode));
            st.step();
        };
        try {
            try {
                attach(mode);
            } catch (const DbError&) {
                // A read-only WAL database needs its shared-memory file, which a user who may not
                // write the folder cannot create: read the file as it stands instead.
                if (!readOnly) throw;
                attach("ro&immutable=1");
            }
        } catch (const DbError&) {
            throw DbError(sqlite3_errcode(db), "cannot open the database " + path + ": " + sqlite3_errmsg(db));
        }
        // A read-only connection leaves the journal mode as the file has it.
        if (!readOnly) execRaw(db, "PRAGMA HYK.journal_mode=WAL");
        execRaw(db, "PRAGMA HYK.synchronous=NORMAL; PRAGMA foreign_keys=ON; PRAGMA recursive_triggers=ON");
        // Pages are read from the file mapped into memory, not copied by a system call each: a pass
        // over a large range reads many more pages than the cache holds.
        execRaw(db, "PRAGMA HYK.mmap_size=268435456");
        // A checkpoint copies the log back and waits for the disk twice; at SQLite's 1,000 pages an
        // import that commits every declaration paid that about thirty times per thousand of them.
        if (!readOnly) execRaw(db, "PRAGMA HYK.wal_autocheckpoint=10000");
        std::lock_guard lock(c.m);
        if (!c.migrated.count(path)) {
            // A function the schema's statements call (a trigger's, while the seed writes) reads
            // through this connection: it is the thread's from here on.
            tc.db = db;
            tc.generation = gen;
            prepareSchema(db, path, whenNew, readOnly);
            if (!readOnly) {
                std::vector<std::function<void(sqlite3*)>> steps;
                {
                    std::lock_guard seedLock(seedMutex);
                    steps = openingSteps();
                }
                for (auto& step : steps) step(db);
            }
            c.migrated.insert(path);
        }
        c.readOnly = readOnly;
    } catch (...) {
        tc.kept.clear();
        tc.db = nullptr;
        sqlite3_close_v2(db);
        throw;
    }
    static std::atomic<long long> openings{0};
    tc.db = db;
    tc.generation = gen;
    tc.serial = ++openings;
    return db;
}

CheckpointAtEnd::CheckpointAtEnd(int pages) {
    try {
        sqlite3* db = connection();
        if (databaseReadOnly()) return;
        Statement now(db, "PRAGMA wal_autocheckpoint");
        previous_ = now.step() ? valueInt(now.column(0)) : 0;
        execRaw(db, "PRAGMA wal_autocheckpoint=" + std::to_string(pages));
        connection_ = threadConnection().serial;
    } catch (const DbError&) {
        // The batch runs at the usual threshold.
    }
}

CheckpointAtEnd::~CheckpointAtEnd() {
    auto& tc = threadConnection();
    // A connection closed or reopened meanwhile starts at the usual threshold anyway.
    if (!connection_ || !tc.db || tc.serial != connection_) return;
    try {
        execRaw(tc.db, "PRAGMA wal_autocheckpoint=" + std::to_string(previous_));
    } catch (const DbError&) {
    }
    // A copy-back that a reader keeps from finishing now is finished by a later commit.
    sqlite3_wal_checkpoint_v2(tc.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

KeptStatement::KeptStatement(std::string_view sql) {
    sqlite3* db = connection();
    auto& tc = threadConnection();
    connection_ = tc.serial;
    auto it = tc.kept.find(sql);
    if (it == tc.kept.end()) {
        // Prepared before it enters the store, so a text that fails to prepare leaves nothing.
        auto st = std::make_unique<Statement>(db, sql);
        if (tc.kept.size() >= MaxKeptStatements) std::erase_if(tc.kept, [](const auto& e) { return !e.second.lent; });
        it = tc.kept.emplace(std::string(sql), KeptEntry{std::move(st)}).first;
    } else if (it->second.lent) {
        own_ = std::make_unique<Statement>(db, sql);
        st_ = own_.get();
        return;
    }
    it->second.lent = true;
    lent_ = &it->second.lent;
    st_ = it->second.st.get();
}

KeptStatement::~KeptStatement() {
    auto& tc = threadConnection();
    // Closing the connection finalized the kept statements (and dropped their entries).
    if (!lent_ || !tc.db || tc.serial != connection_) return;
    st_->reset();
    *lent_ = false;
}

std::optional<ChangeStamp> changeStamp() {
    try {
        sqlite3* db = connection();
        if (sqlite3_txn_state(db, "HYK") == SQLITE_TXN_WRITE) return std::nullopt;
        auto pragma = [&](const char* sql) {
            Statement st(db, sql);
            return st.step() ? valueInt(st.column(0)) : -1;
        };
        return ChangeStamp{threadConnection().serial, pragma("PRAGMA HYK.data_version"),
                           pragma("PRAGMA HYK.schema_version"), sqlite3_total_changes64(db), false,
                           threadConnection().generation};
    } catch (const DbError&) {
        return std::nullopt;  // the read that follows fails and says why
    }
}

namespace {

// The triggers that count a table's changes, by the event they count.
constexpr const char* CountedEvents[][2] = {{"Dodanie", "INSERT"}, {"Zmiana", "UPDATE"}, {"Usuniecie", "DELETE"}};

// Inserts of this thread that its writer counts itself (InsertsCountedByWriter).
const bool insertsCountedFunction = InsertsCountedByWriter::registerFunction("WstawieniaLiczyPiszacy");

// A counting trigger, made again whenever the schema is brought up to date (a database of an older
// schema has its insert triggers without the writer's hold). An insert counts unless its writer
// counts its inserts itself.
std::string counterTrigger(const std::string& name, std::string_view event, const std::string& table,
                           const std::string& body) {
    return "DROP TRIGGER IF EXISTS HYK.\"" + name + "\";\nCREATE TRIGGER HYK.\"" + name + "\" AFTER " +
           std::string(event) + " ON \"" + table + "\"" +
           (event == "INSERT" ? "\nWHEN NOT WstawieniaLiczyPiszacy()" : "") + "\nBEGIN\n  " + body + "\nEND";
}

// The tables of the database one adapted statement reads, as the connection names them while it
// prepares the statement. Nothing when it reads anything else (a temporary table, the schema) or
// does more than read.
std::optional<std::set<std::string>> tablesRead(sqlite3* db, const std::string& sql) {
    struct Seen {
        std::set<std::string> tables;
        bool other = false;
    } seen;
    auto note = [](void* p, int action, const char* a, const char*, const char* base, const char*) {
        auto& s = *static_cast<Seen*>(p);
        if (action == SQLITE_READ && a && base && std::strcmp(base, "HYK") == 0) s.tables.insert(a);
        else if (action != SQLITE_SELECT && action != SQLITE_FUNCTION) s.other = true;
        return SQLITE_OK;
    };
    sqlite3_set_authorizer(db, note, &seen);
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &st, nullptr);
    sqlite3_set_authorizer(db, nullptr, nullptr);
    sqlite3_finalize(st);
    if (rc != SQLITE_OK || seen.other || seen.tables.empty()) return std::nullopt;
    return seen.tables;
}

// Whether the table has every trigger that counts its changes ("ZMT", by table, or "ZMM", by month):
// a database of an older schema, open read-only, may lack them.
bool countsChanges(sqlite3* db, const std::string& table, const char* prefix = "ZMT") {
    Statement st(db, "SELECT count(DISTINCT lower(name)) FROM HYK.sqlite_master WHERE type = 'trigger' AND "
                     "lower(tbl_name) = lower(?1) AND lower(name) IN (lower(?5 || '_' || ?2 || '_' || ?1), "
                     "lower(?5 || '_' || ?3 || '_' || ?1), lower(?5 || '_' || ?4 || '_' || ?1))");
    st.bind(1, table);
    for (int i = 0; i < 3; ++i) st.bind(i + 2, std::string(CountedEvents[i][0]));
    st.bind(5, std::string(prefix));
    return st.step() && valueInt(st.column(0)) == 3;
}

// The counted tables a query reads, found once per text for an opening and a schema.
struct QueryTables {
    long long connection = 0, schemaVersion = 0;
    std::optional<std::vector<std::string>> counted;  // nothing: not every table it reads is counted
    bool byMonth = false;                             // every table it reads counts its changes by month
};

const QueryTables& queryTables(sqlite3* db, std::string_view query, long long schemaVersion) {
    thread_local std::unordered_map<std::string, QueryTables> known;
    const long long serial = threadConnection().serial;
    auto it = known.find(std::string(query));
    if (it != known.end() && it->second.connection == serial && it->second.schemaVersion == schemaVersion)
        return it->second;
    QueryTables q{serial, schemaVersion, std::vector<std::string>{}};
    std::set<std::string> all;
    for (const auto& a : adaptTsql(query, schemaTsqlContext())) {
        if (a.kind == AdaptedStatement::Kind::Ignored) continue;
        std::optional<std::set<std::string>> t;
        if (a.kind == AdaptedStatement::Kind::Sql) t = tablesRead(db, a.sql);
        if (!t) {
            q.counted.reset();
            break;
        }
        all.insert(t->begin(), t->end());
    }
    if (q.counted && all.empty()) q.counted.reset();
    for (const auto& t : all) {
        if (!q.counted) break;
        if (countsChanges(db, t)) q.counted->push_back(t);
        else q.counted.reset();
    }
    q.byMonth = q.counted && std::all_of(all.begin(), all.end(), [&](const auto& t) { return countsChanges(db, t, "ZMM"); });
    if (known.size() >= 64) known.clear();
    return known.insert_or_assign(std::string(query), std::move(q)).first->second;
}

}  // namespace

std::vector<std::string> changeCounterDdl(const std::string& table) {
    std::vector<std::string> ddl;
    for (const auto& [name, event] : CountedEvents)
        ddl.push_back(counterTrigger("ZMT_" + std::string(name) + "_" + table, event, table,
                                     "INSERT INTO \"ZmianyTabel\" (\"ZMT_Tabela\", \"ZMT_Licznik\") VALUES ('" + table +
                                         "', 1)\n    ON CONFLICT (\"ZMT_Tabela\") DO UPDATE SET \"ZMT_Licznik\" = "
                                         "\"ZMT_Licznik\" + 1;"));
    return ddl;
}

void countInsertedRows(const std::string& table, long long afterRowid) {
    // The statement's text names the table: one kept per table the writer counts.
    KeptStatement st("INSERT INTO HYK.\"ZmianyTabel\" (\"ZMT_Tabela\", \"ZMT_Licznik\") SELECT ?1, n FROM (SELECT "
                     "count(*) AS n FROM HYK.\"" + table + "\" WHERE rowid > ?2) WHERE n > 0 ON CONFLICT "
                     "(\"ZMT_Tabela\") DO UPDATE SET \"ZMT_Licznik\" = \"ZMT_Licznik\" + excluded.\"ZMT_Licznik\"");
    st->bind(1, table);
    st->bind(2, std::int64_t{afterRowid});
    st->step();
}

std::vector<std::string> monthCounterDdl(const std::string& table,
                                         const std::function<std::string(const std::string& row)>& monthsOf) {
    std::vector<std::string> ddl;
    for (const auto& [name, event] : CountedEvents) {
        const std::string_view e = event;
        const std::string months = e == "INSERT"   ? monthsOf("NEW")
                                   : e == "DELETE" ? monthsOf("OLD")
                                                   : monthsOf("OLD") + " UNION " + monthsOf("NEW");
        // A month of no number (a damaged line) is one no read selects: it is not counted.
        ddl.push_back(counterTrigger("ZMM_" + std::string(name) + "_" + table, event, table,
                                     "INSERT INTO \"ZmianyMiesiecy\" (\"ZMM_Rok\", \"ZMM_Miesiac\", \"ZMM_Licznik\")\n"
                                     "    SELECT r, m, 1 FROM (" + months +
                                         ") WHERE r IS NOT NULL AND m IS NOT NULL\n    ON CONFLICT (\"ZMM_Rok\", "
                                         "\"ZMM_Miesiac\") DO UPDATE SET \"ZMM_Licznik\" = \"ZMM_Licznik\" + 1;"));
    }
    return ddl;
}

namespace {

// The schema version of a connection whose reads may be stamped: none under its uncommitted writes.
std::optional<long long> stampableSchema(sqlite3* db) {
    if (sqlite3_txn_state(db, "HYK") == SQLITE_TXN_WRITE) return std::nullopt;
    Statement st(db, "PRAGMA HYK.schema_version");
    return st.step() ? valueInt(st.column(0)) : -1;
}

}  // namespace

std::optional<ChangeStamp> changeStamp(std::string_view query, const MonthRange& months) {
    try {
        sqlite3* db = connection();
        const std::optional<long long> schemaVersion = stampableSchema(db);
        if (!schemaVersion) return std::nullopt;
        if (!queryTables(db, query, *schemaVersion).byMonth) return changeStamp(query);
        // Each month's count only grows, as a table's does, so equal sums mean equal counts.
        KeptStatement st("SELECT coalesce(sum(ZMM_Licznik), 0) FROM HYK.ZmianyMiesiecy WHERE (ZMM_Rok > ?1 OR "
                         "ZMM_Rok = ?1 AND ZMM_Miesiac >= ?2) AND (ZMM_Rok < ?3 OR ZMM_Rok = ?3 AND ZMM_Miesiac <= ?4)");
        st->bind(1, std::int64_t{months.fromYear});
        st->bind(2, std::int64_t{months.fromMonth});
        st->bind(3, std::int64_t{months.toYear});
        st->bind(4, std::int64_t{months.toMonth});
        if (!st->step()) return std::nullopt;
        return ChangeStamp{threadConnection().serial, 0, *schemaVersion, valueInt(st->column(0)), true,
                           threadConnection().generation, months};
    } catch (const std::exception&) {
        return std::nullopt;  // the read that follows fails and says why
    }
}

std::optional<ChangeStamp> changeStamp(std::string_view query) {
    try {
        sqlite3* db = connection();
        const std::optional<long long> schemaVersion = stampableSchema(db);
        if (!schemaVersion) return std::nullopt;
        const QueryTables& q = queryTables(db, query, *schemaVersion);
        if (!q.counted) return changeStamp();
        // Each count only grows (a rolled-back write takes its count back with it, and nothing is
        // kept under uncommitted writes), so equal sums mean equal counts.
        std::string sql = "SELECT coalesce(sum(ZMT_Licznik), 0) FROM HYK.ZmianyTabel WHERE ZMT_Tabela IN (";
        for (size_t i = 0; i < q.counted->size(); ++i) sql += i ? ", ?" : "?";
        sql += ")";
        const std::vector<std::string> tables = *q.counted;
        KeptStatement st(sql);
        for (size_t i = 0; i < tables.size(); ++i) st->bind(int(i + 1), tables[i]);
        if (!st->step()) return std::nullopt;
        return ChangeStamp{threadConnection().serial, 0, *schemaVersion, valueInt(st->column(0)), true,
                           threadConnection().generation};
    } catch (const std::exception&) {
        return std::nullopt;  // the read that follows fails and says why
    }
}

void closeThreadConnection() {
    auto& tc = threadConnection();
    if (tc.db) {
        OTRANS().connectionClosed();
        forgetThreadPlaces();
    }
    tc.close();
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    int rc = sqlite3_prepare_v2(db, sql.data(), (int)sql.size(), &st_, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_finalize(st_);
        st_ = nullptr;
        throw DbError(rc, msg + " in: " + std::string(sql));
    }
}

Statement::~Statement() {
    if (st_) sqlite3_finalize(st_);
}

Statement& Statement::bind(int i, const Value& v) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::monostate>(v)) rc = sqlite3_bind_null(st_, i);
    else if (auto n = std::get_if<std::int64_t>(&v)) rc = sqlite3_bind_int64(st_, i, *n);
    else if (auto d = std::get_if<double>(&v)) rc = sqlite3_bind_double(st_, i, *d);
    else if (auto s = std::get_if<std::string>(&v)) rc = sqlite3_bind_text(st_, i, s->data(), (int)s->size(), SQLITE_TRANSIENT);
    else if (auto dec = std::get_if<Decimal>(&v)) {
        // Whole values go in as integers (exact); others as the nearest double, which reads back
        // to the same decimal at its scale.
        if (dec->normalized().scale() == 0 && dec->fitsInt64()) rc = sqlite3_bind_int64(st_, i, dec->toInt64());
        else rc = sqlite3_bind_double(st_, i, dec->toDouble());
    }
    check(db_, rc, "bind");
    return *this;
}

Statement& Statement::bindAll(const std::vector<Value>& values) {
    for (size_t i = 0; i < values.size(); ++i) bind(int(i + 1), values[i]);
    return *this;
}

bool Statement::step() {
    int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DbError(rc, errorText(db_, rc, sqlite3_errmsg(db_)) + " in: " + sqlite3_sql(st_));
}

int Statement::columnCount() const { return sqlite3_column_count(st_); }

std::string Statement::columnName(int i) const {
    auto n = sqlite3_column_name(st_, i);
    return n ? n : "";
}

Value Statement::column(int i) const {
    Value v;
    columnInto(i, v);
    return v;
}

void Statement::columnInto(int i, Value& v) const {
    switch (sqlite3_column_type(st_, i)) {
        case SQLITE_INTEGER: v = (std::int64_t)sqlite3_column_int64(st_, i); return;
        case SQLITE_FLOAT: v = sqlite3_column_double(st_, i); return;
        case SQLITE_NULL: v = std::monostate{}; return;
        default: {
            // A text's bytes as they are (UTF-8: the connection's main database is, and an attached
            // file must match it). Asked for as text, a value read from a row would first be copied
            // to end it with a NUL: a page of a list reads tens of thousands of texts.
            auto p = static_cast<const char*>(sqlite3_column_blob(st_, i));
            const std::size_t n = p ? std::size_t(sqlite3_column_bytes(st_, i)) : 0;
            if (auto* t = std::get_if<std::string>(&v)) t->assign(p ? p : "", n);
            else v = p ? std::string(p, n) : std::string();
        }
    }
}

std::vector<Value> Statement::row() const {
    std::vector<Value> r;
    int n = columnCount();
    r.reserve(n);
    for (int i = 0; i < n; ++i) r.push_back(column(i));
    return r;
}

void Statement::reset() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

void execRaw(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string msg = errorText(db, rc, err ? err : sqlite3_errstr(rc));
        sqlite3_free(err);
        throw DbError(rc, msg + " in: " + sql.substr(0, 200));
    }
}

void execRaw(const std::string& sql) { execRaw(connection(), sql); }

int execParams(std::string_view sql, const std::vector<Value>& params) {
    KeptStatement st(sql);
    st->bindAll(params);
    while (st->step()) {
    }
    return sqlite3_changes(sqlite3_db_handle(st->handle()));
}

Value scalar(std::string_view sql, const std::vector<Value>& params) {
    KeptStatement st(sql);
    st->bindAll(params);
    return st->step() ? st->column(0) : Value{};
}

}  // namespace host::db
