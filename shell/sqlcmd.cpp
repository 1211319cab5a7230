#include "shell/sqlcmd.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/vatxml/PozycjeWysylki.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/db/tsql_adapter.h"
#include "host/rt/exports.h"
#include "host/rt/types.h"
#include "host/svc/messages.h"

namespace hyk::shell {
namespace {

// A text as it is printed in a row: as it stands, unless it could be taken for something else
// (NULL, a quoted text, a value with a tab or a line break in it); then as a T-SQL literal.
std::string textCell(const std::string& s) {
    bool misread = s.find_first_of("\t\r\n") != std::string::npos || (!s.empty() && s[0] == '\'');
    if (s.size() == 4) {
        std::string u = s;
        for (auto& c : u) c = char(std::toupper(static_cast<unsigned char>(c)));
        misread = misread || u == "NULL";
    }
    if (!misread) return s;
    std::string r = "'";
    for (char c : s) {
        if (c == '\'') r += "''";
        else if (c == '\t') r += "\\t";
        else if (c == '\n') r += "\\n";
        else if (c == '\r') r += "\\r";
        else r += c;
    }
    return r + "'";
}

// Numbers print as the database holds them: a REAL in its shortest round-trip form (so binary
// noise would show), without a trailing ".0". NULL prints as NULL, which no text prints as.
std::string cell(const host::Value& v) {
    if (auto d = std::get_if<double>(&v)) {
        char buf[64];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, *d);
        std::string s(buf, p);
        if (s == "-0") s = "0";
        return s;
    }
    if (std::holds_alternative<std::monostate>(v)) return "NULL";
    if (auto t = std::get_if<std::string>(&v)) return textCell(*t);
    return host::valueText(v);
}

void printRow(const std::vector<std::string>& cells, std::ostream& out) {
    for (size_t i = 0; i < cells.size(); ++i) out << (i ? "\t" : "") << cells[i];
    out << "\n";
}

}  // namespace

int runSqlCommand(const std::string& statement, std::ostream& out, std::ostream& err) {
    // One statement, as the user asked for one: a second one (`select 1; delete ...`) is refused
    // before anything runs. A batch the adapter turns into one statement (IF EXISTS ... SELECT
    // ... ELSE SELECT ..., SET NOCOUNT around a statement) is one statement.
    size_t statements = 0;
    try {
        for (const auto& st : host::db::adaptTsql(statement, host::db::schemaTsqlContext()))
            if (st.kind != host::db::AdaptedStatement::Kind::Ignored && !st.continues) ++statements;
    } catch (const std::exception&) {
        statements = 1;  // the adapter refuses it: running it reports why
    }
    if (statements != 1) {
        err << "hyk: sql runs exactly one statement; this text holds " << statements << ", nothing was run\n";
        return 1;
    }
    std::vector<std::string> columns;
    bool header = false;
    auto printHeader = [&] {
        if (header || columns.empty()) return;
        header = true;
        printRow(columns, out);
    };
    int rc = host::db::runSql(
        statement,
        [&](const std::vector<host::Value>& row) {
            printHeader();
            std::vector<std::string> cells;
            for (const auto& v : row) cells.push_back(cell(v));
            printRow(cells, out);
        },
        &columns);
    if (rc) {
        err << "hyk: error " << rc << ": " << host::FERROR() << "\n";
        return 1;
    }
    printHeader();  // a query without rows still names its columns
    return 0;
}

int runSqlFileCommand(const std::string& path, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        err << "hyk: sql --file: no file " << path << "\n";
        return 1;
    }
    std::ifstream in(path, std::ios::binary);
    std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        err << "hyk: sql --file: " << path << " cannot be read\n";
        return 1;
    }
    if (script.rfind("\xEF\xBB\xBF", 0) == 0) script.erase(0, 3);  // a UTF-8 byte order mark
    int rc = host::db::runSqlScript(
        script, [&](const std::vector<std::string>& columns) { printRow(columns, out); },
        [&](const std::vector<host::Value>& row) {
            std::vector<std::string> cells;
            for (const auto& v : row) cells.push_back(cell(v));
            printRow(cells, out);
        });
    if (rc) {
        err << "hyk: error " << rc << ": " << host::FERROR() << " (the script changed nothing)\n";
        return 1;
    }
    return 0;
}

namespace {

void printTable(const host::ExportTable& t, std::ostream& out) {
    out << t.name << ": " << t.count << (t.count == 1 ? " row" : " rows") << "\n";
    if (t.columns.empty()) return;  // a row type without a layout: only its count
    printRow(t.columns, out);
    for (const auto& row : t.rows) {
        std::vector<std::string> cells;
        for (const auto& c : row) cells.push_back(textCell(c));
        printRow(cells, out);
    }
}

}  // namespace

namespace {

// Procedures that work on the declaration in the thread's PodNag buffer take its id here: the row
// is read into the buffer first, as the lists do. `POBIERZUPO ID` also reads the reference id
// from the declaration's sending item and passes both. "" when the call may go on, else why not.
std::string positionDeclaration(const std::string& name, std::vector<std::string>& args) {
    const bool wysylanie = name == "Wysylanie_eDeklaracji", upo = name == "POBIERZUPO";
    if ((!wysylanie && !upo) || args.size() != 1) return {};
    host::Long id = 0;
    auto [p, ec] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), id);
    if (ec != std::errc() || p != args[0].data() + args[0].size()) return "takes a declaration id, not \"" + args[0] + "\"";
    host::db::CLEAR<PodNag>();
    host::db::buf<PodNag>().GIDNumer = id;
    if (host::db::GET<PodNag>("PrimaryNoType") != 0) return "no declaration " + args[0];
    if (!upo) return {};
    const PodNag& n = host::db::buf<PodNag>();
    const host::Short item = vatxml::pozycjeWysylki(n.GIDTyp).refId;
    host::db::BufferGuard<PodElem> keep;
    host::db::CLEAR<PodElem>();
    host::db::buf<PodElem>().GIDNumer = id;
    host::db::buf<PodElem>().GIDLp = item;
    if (host::db::GET<PodElem>("PrimaryNoType") != 0 || host::db::buf<PodElem>().Opis.empty())
        return "declaration " + args[0] + " was not sent (no reference id in item " + std::to_string(item) + ")";
    args = {host::db::buf<PodElem>().Opis, args[0]};
    return {};
}

}  // namespace

std::string exportSignature(const std::string& name) {
    auto shape = host::exportShape(name);
    if (!shape) return name;
    std::string r = name + "(";
    for (size_t i = 0; i < shape->params.size(); ++i) {
        const auto& p = shape->params[i];
        r += (i ? ", " : "") + p.type + (p.byReference ? "& " : " ") + p.name;
        if (p.byDefault) r += " = " + *p.byDefault;
    }
    r += ")";
    if (!shape->result.empty()) r += " -> " + shape->result;
    return r;
}

int listExports(std::ostream& out) {
    for (const auto& name : host::exportNames()) {
        std::string library = host::exportLibrary(name);
        out << exportSignature(name) << (library.empty() ? "" : "  [" + library + "]") << "\n";
    }
    return 0;
}

int callExport(const std::string& name, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto shape = host::exportShape(name);
    if (!shape) {
        err << "hyk: no such export: " << name << " (hyk --list names them)\n";
        return 1;
    }
    std::vector<std::string> argumenty = args;
    if (std::string why = positionDeclaration(name, argumenty); !why.empty()) {
        err << "hyk: export " << name << ": " << why << "\n";
        return 1;
    }
    // A mistyped argument must not run the procedure with a zero in its place: every argument
    // is converted before the call, and one that does not fit stops it.
    host::ExportCallResult r;
    const std::size_t shownBefore = host::svc::shownMessages().size();
    const std::size_t failedBefore = host::svc::failedOperationCount();
    try {
        r = shape->call(argumenty);
    } catch (const host::ExportArgumentError& e) {
        err << "hyk: export " << name << ": " << e.what() << "\n"
            << "     " << exportSignature(name) << "\n";
        return 1;
    }
    // A text of several lines (a whole document) is printed as it stands, fenced so that a
    // reader knows where it ends and the log begins.
    if (r.returnsValue && r.result.find('\n') != std::string::npos)
        out << "result:\n" << r.result << (r.result.ends_with('\n') ? "" : "\n") << "end of result\n";
    else if (r.returnsValue) out << "result: " << r.result << "\n";
    // A value of several lines (a receipt group) starts on a line of its own.
    for (const auto& [param, value] : r.byReference)
        out << param << (value.find('\n') != std::string::npos ? ":\n" : " = ") << value << "\n";
    for (const auto& t : r.queues) printTable(t, out);
    // The receipt download says with message 1002 why it stored nothing (an answer refused, a
    // confirmed receipt kept, a failed write), or with 904 that the receipt's file name was
    // refused: the command has failed then.
    if (name == "POBIERZUPO") {
        const auto& shown = host::svc::shownMessages();
        for (std::size_t i = shownBefore; i < shown.size(); ++i)
            if (shown[i].number == 1002 || shown[i].number == 904) return 1;
    }
    // An export or generation that ended without its file or text has failed, whatever it printed.
    const auto sameName = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
               });
    };
    if (host::svc::failedOperationCount() > failedBefore && sameName(host::svc::lastFailedProcedure(), name)) {
        err << "hyk: export " << name << " failed: " << host::svc::lastFailedOperation() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace hyk::shell
