#pragma once
// One SQLite connection per host thread. The database file is attached as schema HYK on every
// connection, so the module's texts `HYK.PodNag` and `hyk.PodNag` resolve as they stand; the
// connection carries the exact money functions, the T-SQL functions and the Polish collation.
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/rt/layout.h"

namespace host::db {

struct DbError : std::runtime_error {
    int code;
    DbError(int c, const std::string& what) : std::runtime_error(what), code(c) {}
};

// What opening a file that holds no database yet does.
enum class NewDatabase {
    Refuse,   // a user's file must exist: a mistyped name never becomes a database of its own
    Empty,    // the schema only
    Company,  // the schema and the company seed (offices, company, operators, configuration)
    Sample,   // the schema and the whole sample (the company with contractors, register, declarations)
};

// Process-wide choice of the database file. Threads reopen their connection on next use.
// A file that cannot be written by this process opens read-only: reads work, every write is
// refused with a message that says so. The first connection to a file checks its schema stamp:
// a database made by another schema gets the missing tables, columns and indexes; one of the
// program's own schema that lacks a table is damaged and is refused.
void useDatabase(const std::string& path, NewDatabase whenNew = NewDatabase::Refuse);
// A fresh database in a temporary file, removed when replaced or at exit (tests).
std::string useFreshDatabase(bool seed = true);
// The same, its file a copy of the database PATTERN (a sample made once and copied for each test,
// in a fraction of the seed's time); without a readable PATTERN, as useFreshDatabase(true).
std::string useFreshDatabaseFrom(const std::string& pattern);
// Forgets the thread's places, cursors and change watches in every table (record layer): they
// name rows of the connection being closed, and a row of another database may have the same id.
void forgetThreadPlaces();
const std::string& databasePath();
// Whether the chosen database is open read-only (known once a connection has opened it).
bool databaseReadOnly();
// Whether this process may write a file (the access check by default). Tests replace it; an
// empty function restores the default.
void setWritableCheck(std::function<bool(const std::string& path)> check);

// Makes an empty file that only its owner may read and write (mode 0600), for a database that
// SQLite fills next (SQLite gives its journal files the database file's mode). False when the
// file exists or cannot be made.
bool createPrivateFile(const std::string& path);

// The calling thread's connection (opened on first use). Throws DbError when it cannot open.
sqlite3* connection();
// A connection of the host reads a double-quoted name only as a name: SQLite's fallback that
// takes a name it cannot find for a text is off, so a misspelled column is an error, not a text.
// Called on every connection the host opens, before its first statement.
void strictNames(sqlite3* db);
void closeThreadConnection();

// Seed scripts (SQLite syntax), run in `order` when a database is created: the company part for
// every new database that gets a seed, the sample part only for a sample database.
enum class SeedPart { Company, Sample };
// A seed script's text, or what makes it when a database is first seeded (or its text is first
// asked for): most processes open a database and seed none, and a generated script takes a
// while to make.
class SeedSql {
public:
    SeedSql(std::string sql);
    SeedSql(const char* sql) : SeedSql(std::string(sql)) {}
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<std::string, F>>>
    SeedSql(F make) : SeedSql(std::function<std::string()>(std::move(make)), 0) {}
    const std::string& text() const;

private:
    SeedSql(std::function<std::string()> make, int);
    struct State;
    std::shared_ptr<State> s_;
};
void registerSeed(int order, std::string name, SeedSql sql, SeedPart part = SeedPart::Company);

// Steps run on the first writable connection of the process to a database, once its schema is
// ready: what an older database keeps that belongs elsewhere moves out. A step reports its own
// failures (it must not throw).
void registerOpeningStep(std::function<void(sqlite3* db)> step);

// The program's schema version: a digest of every declared table (columns, keys, extra DDL),
// stamped into each database it creates or upgrades.
int schemaVersion();
// A digest of the seed scripts (order, part and text): with the schema version it names what a
// new sample database holds.
std::uint64_t seedDigest();
// Adds missing tables, columns and indexes of every declared table (never drops anything).
void migrate(sqlite3* db);

// A prepared statement with bound values; rows stream through step().
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    explicit Statement(std::string_view sql) : Statement(connection(), sql) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& o) noexcept : st_(o.st_), db_(o.db_) { o.st_ = nullptr; }

    Statement& bind(int index, const Value& v);   // 1-based
    Statement& bindAll(const std::vector<Value>& values);
    // True when a row is ready; false at the end. Throws DbError on failure.
    bool step();
    int columnCount() const;
    std::string columnName(int i) const;
    Value column(int i) const;
    // The same value into `v`, whose text keeps its memory when it held one (a reader of many
    // rows that reuses its values allocates nothing for a text that fits).
    void columnInto(int i, Value& v) const;
    std::vector<Value> row() const;
    void reset();
    sqlite3_stmt* handle() const { return st_; }

private:
    sqlite3_stmt* st_ = nullptr;
    sqlite3* db_ = nullptr;
};

// Runs SQLite text (one or more statements) without results. Throws DbError.
void execRaw(sqlite3* db, const std::string& sql);
void execRaw(const std::string& sql);
// Runs one statement with parameters and returns the number of changed rows. Throws DbError.
int execParams(std::string_view sql, const std::vector<Value>& params = {});
// First column of the first row (null when no row). Throws DbError.
Value scalar(std::string_view sql, const std::vector<Value>& params = {});

}  // namespace host::db
