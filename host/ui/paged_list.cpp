#include "host/ui/paged_list.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "host/db/connection.h"
#include "host/db/table.h"
#include "host/svc/error_manager.h"

namespace host::ui {

using host::db::TableInfo;

namespace {

std::string trimSpace(std::string_view s) {
    while (!s.empty() && std::isspace((unsigned char)s.front())) s.remove_prefix(1);
    while (!s.empty() && std::isspace((unsigned char)s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::string upper(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = (char)std::toupper((unsigned char)c);
    return r;
}

bool isIdent(std::string_view s) {
    if (s.empty() || !(std::isalpha((unsigned char)s[0]) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum((unsigned char)c) || c == '_')) return false;
    return true;
}

std::vector<std::string> splitTop(std::string_view s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        auto at = s.find(sep, start);
        parts.push_back(trimSpace(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

ListCheck refused(std::string message) {
    setError(ErrBadExpression, message);
    return ListCheck{ErrBadExpression, std::move(message), {}};
}

// Words that end a table reference and so can never be an alias.
bool isReserved(std::string_view w) {
    static const char* const words[] = {
        "ABORT", "ACTION", "ADD", "ALL", "ALTER", "ANALYZE", "AND", "AS", "ASC", "ATTACH", "BEGIN", "BETWEEN", "BY",
        "CASCADE", "CASE", "CAST", "CHECK", "COLLATE", "COLUMN", "COMMIT", "CONSTRAINT", "CREATE", "CROSS",
        "CURRENT", "DATABASE", "DECLARE", "DEFAULT", "DELETE", "DESC", "DETACH", "DISTINCT", "DROP", "ELSE",
        "END", "ESCAPE", "EXCEPT", "EXEC", "EXECUTE", "EXISTS", "FOR", "FROM", "FULL", "GLOB", "GRANT", "GROUP",
        "HAVING", "IF", "IN", "INDEX", "INNER", "INSERT", "INTERSECT", "INTO", "IS", "ISNULL", "JOIN", "KEY",
        "LEFT", "LIKE", "LIMIT", "MATCH", "MERGE", "NATURAL", "NOT", "NOTNULL", "NULL", "OF", "OFFSET", "ON",
        "OR", "ORDER", "OUTER", "OVER", "PRAGMA", "PRIMARY", "RECURSIVE", "REGEXP", "REINDEX", "RELEASE",
        "RENAME", "REPLACE", "RETURNING", "RIGHT", "ROLLBACK", "SAVEPOINT", "SELECT", "SET", "TABLE", "THEN",
        "TO", "TOP", "TRANSACTION", "TRIGGER", "TRUNCATE", "UNION", "UPDATE", "USING", "VACUUM", "VALUES", "VIEW",
        "WHEN", "WHERE", "WINDOW", "WITH"};
    auto u = upper(w);
    for (auto* x : words)
        if (u == x) return true;
    return false;
}

const TableInfo* findDeclaredTable(std::string_view name) {
    std::string n = trimSpace(name);
    auto dot = n.find('.');
    if (dot != std::string::npos) {
        if (!iequals(n.substr(0, dot), "hyk")) return nullptr;
        n = n.substr(dot + 1);
    }
    if (!isIdent(n)) return nullptr;
    return host::db::findTable(n);
}

// ---- the condition checker ----------------------------------------------------------------------

struct CheckFail {
    std::string message;
};

class ConditionChecker {
public:
    ConditionChecker(std::string_view text, const std::vector<ListTableRef>& tables) : text_(text) {
        Scope outer;
        for (auto& t : tables)
            if (t.table) outer.push_back({t.alias, t.table});
        scopes_.push_back(std::move(outer));
        for (auto& t : tables)
            if (t.table) allowed_.push_back(t.table);
    }

    std::string run() {
        if (text_.size() > MaxLength) fail("the condition is longer than " + std::to_string(MaxLength) + " characters");
        tokenize();
        if (toks_.size() == 1) fail("the condition is empty");
        expr();
        if (peek().kind != Tok::End) fail("unexpected '" + peek().text + "'");
        return out_;
    }

private:
    static constexpr size_t MaxLength = 65534;
    // A level of parentheses costs three units (condition, NOT, sign): 64 levels.
    static constexpr int MaxDepth = 3 * 64;

    struct Tok {
        enum Kind { Ident, Number, String, Op, End } kind;
        std::string text;
    };
    struct ScopeTable {
        std::string alias;
        const TableInfo* table;
    };
    using Scope = std::vector<ScopeTable>;

    [[noreturn]] static void fail(std::string m) { throw CheckFail{std::move(m)}; }

    void tokenize() {
        size_t i = 0, n = text_.size();
        auto at = [&](size_t k) { return k < n ? text_[k] : '\0'; };
        while (i < n) {
            char c = text_[i];
            if (std::isspace((unsigned char)c)) {
                ++i;
            } else if (c == '-' && at(i + 1) == '-') {
                fail("comments are not allowed");
            } else if (c == '/' && at(i + 1) == '*') {
                fail("comments are not allowed");
            } else if (c == ';') {
                fail("';' is not allowed: the filter is one condition");
            } else if (c == '\'' || ((c == 'N' || c == 'n') && at(i + 1) == '\'')) {
                if (c != '\'') ++i;
                std::string s;
                for (++i;; ++i) {
                    if (i >= n) fail("a text in quotes is not closed");
                    if (text_[i] == '\'') {
                        if (at(i + 1) == '\'') {
                            s += '\'';
                            ++i;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    s += text_[i];
                }
                toks_.push_back({Tok::String, s});
            } else if (std::isdigit((unsigned char)c) || (c == '.' && std::isdigit((unsigned char)at(i + 1)))) {
                size_t s = i;
                bool dot = false;
                while (i < n && (std::isdigit((unsigned char)text_[i]) || (text_[i] == '.' && !dot))) {
                    if (text_[i] == '.') dot = true;
                    ++i;
                }
                if (i < n && (std::isalpha((unsigned char)text_[i]) || text_[i] == '_' || text_[i] == '.'))
                    fail("malformed number '" + std::string(text_.substr(s, i - s + 1)) + "'");
                toks_.push_back({Tok::Number, std::string(text_.substr(s, i - s))});
            } else if (std::isalpha((unsigned char)c) || c == '_') {
                size_t s = i;
                while (i < n && (std::isalnum((unsigned char)text_[i]) || text_[i] == '_')) ++i;
                toks_.push_back({Tok::Ident, std::string(text_.substr(s, i - s))});
            } else {
                static const char* const two[] = {"<>", "!=", "<=", ">="};
                bool done = false;
                for (auto* op : two)
                    if (c == op[0] && at(i + 1) == op[1]) {
                        toks_.push_back({Tok::Op, op});
                        i += 2;
                        done = true;
                        break;
                    }
                if (done) continue;
                if (std::string_view("=<>+-*/%(),.").find(c) == std::string_view::npos) {
                    if ((unsigned char)c >= 0x80) fail("unexpected character outside quotes");
                    fail(std::string("character '") + c + "' is not allowed");
                }
                toks_.push_back({Tok::Op, std::string(1, c)});
                ++i;
            }
        }
        toks_.push_back({Tok::End, ""});
    }

    const Tok& peek(size_t ahead = 0) const { return toks_[std::min(pos_ + ahead, toks_.size() - 1)]; }
    bool isKw(const char* kw, size_t ahead = 0) const {
        return peek(ahead).kind == Tok::Ident && iequals(peek(ahead).text, kw);
    }
    bool isOp(const char* op, size_t ahead = 0) const { return peek(ahead).kind == Tok::Op && peek(ahead).text == op; }
    void emit(std::string_view s) {
        if (!out_.empty() && out_.back() != '(' && s != ")" && s != ",") out_ += ' ';
        out_ += s;
    }
    void takeKw(const char* kw) {
        if (!isKw(kw)) fail(std::string("'") + kw + "' expected" + near());
        ++pos_;
        emit(kw);
    }
    void takeOp(const char* op) {
        if (!isOp(op)) fail(std::string("'") + op + "' expected" + near());
        ++pos_;
        emit(op);
    }
    std::string near() const { return peek().kind == Tok::End ? " at the end" : " before '" + peek().text + "'"; }

    struct Depth {
        int& d;
        explicit Depth(int& x) : d(x) {
            if (++d > MaxDepth) fail("the condition is nested too deeply");
        }
        ~Depth() { --d; }
    };

    void expr() {
        Depth g(depth_);
        andExpr();
        while (isKw("OR")) {
            takeKw("OR");
            andExpr();
        }
    }
    void andExpr() {
        notExpr();
        while (isKw("AND")) {
            takeKw("AND");
            notExpr();
        }
    }
    void notExpr() {
        Depth g(depth_);
        if (isKw("NOT")) {
            takeKw("NOT");
            notExpr();
            return;
        }
        predicate();
    }
    void predicate() {
        if (isKw("EXISTS")) {
            takeKw("EXISTS");
            takeOp("(");
            subquery();
            takeOp(")");
            return;
        }
        additive();
        static const char* const cmp[] = {"=", "<>", "!=", "<", "<=", ">", ">="};
        for (auto* op : cmp)
            if (isOp(op)) {
                takeOp(op);
                additive();
                return;
            }
        bool negated = false;
        if (isKw("NOT") && (isKw("IN", 1) || isKw("BETWEEN", 1) || isKw("LIKE", 1))) {
            takeKw("NOT");
            negated = true;
        }
        if (isKw("IN")) {
            takeKw("IN");
            takeOp("(");
            if (isKw("SELECT")) {
                subquery();
            } else {
                additive();
                while (isOp(",")) {
                    takeOp(",");
                    additive();
                }
            }
            takeOp(")");
        } else if (isKw("BETWEEN")) {
            takeKw("BETWEEN");
            additive();
            takeKw("AND");
            additive();
        } else if (isKw("LIKE")) {
            takeKw("LIKE");
            additive();
            if (isKw("ESCAPE")) {
                takeKw("ESCAPE");
                additive();
            }
        } else if (isKw("IS")) {
            takeKw("IS");
            if (isKw("NOT")) takeKw("NOT");
            takeKw("NULL");
        } else if (negated) {
            fail("'IN', 'BETWEEN' or 'LIKE' expected after NOT");
        }
    }
    void additive() {
        multiplicative();
        while (isOp("+") || isOp("-")) {
            takeOp(peek().text.c_str());
            multiplicative();
        }
    }
    void multiplicative() {
        unary();
        while (isOp("*") || isOp("/") || isOp("%")) {
            takeOp(peek().text.c_str());
            unary();
        }
    }
    void unary() {
        Depth g(depth_);
        if (isOp("-") || isOp("+")) {
            takeOp(peek().text.c_str());
            unary();
            return;
        }
        primary();
    }
    void primary() {
        const Tok& t = peek();
        switch (t.kind) {
            case Tok::Number:
                emit(t.text);
                ++pos_;
                return;
            case Tok::String: {
                std::string q = "'";
                for (char c : t.text) q += c == '\'' ? std::string("''") : std::string(1, c);
                emit(q + "'");
                ++pos_;
                return;
            }
            case Tok::Op:
                if (t.text == "(") {
                    takeOp("(");
                    if (isKw("SELECT")) subquery();
                    else expr();
                    takeOp(")");
                    return;
                }
                fail("unexpected '" + t.text + "'");
            case Tok::End:
                fail("the condition ends too early");
            case Tok::Ident:
                break;
        }
        if (isKw("NULL")) {
            takeKw("NULL");
            return;
        }
        if (isKw("CASE")) return caseExpr();
        if (isOp("(", 1)) return call();
        column();
    }
    void caseExpr() {
        takeKw("CASE");
        if (!isKw("WHEN")) additive();
        do {
            takeKw("WHEN");
            expr();
            takeKw("THEN");
            expr();
        } while (isKw("WHEN"));
        if (isKw("ELSE")) {
            takeKw("ELSE");
            expr();
        }
        takeKw("END");
    }
    void call() {
        static const std::pair<const char*, const char*> scalar[] = {
            {"ISNULL", "ifnull"}, {"IFNULL", "ifnull"}, {"COALESCE", "coalesce"}, {"NULLIF", "nullif"},
            {"ABS", "abs"}, {"ROUND", "round"}, {"UPPER", "upper"}, {"LOWER", "lower"}, {"LEN", "len"},
            {"LENGTH", "length"}, {"YEAR", "year"}, {"MONTH", "month"}, {"DAY", "day"},
            {"CHARINDEX", "charindex"}, {"LEFT", "tsql_left"}, {"RIGHT", "tsql_right"},
            {"SUBSTRING", "tsql_substring"}, {"GETDATE", "getdate"}};
        static const char* const aggregate[] = {"COUNT", "MIN", "MAX", "SUM", "AVG"};
        std::string name = upper(peek().text), mapped;
        for (auto& [from, to] : scalar)
            if (name == from) mapped = to;
        bool isAggregate = false;
        for (auto* a : aggregate)
            if (name == a) isAggregate = true;
        if (isAggregate && selectItems_) mapped = name;
        if (mapped.empty())
            fail("function " + peek().text + (isAggregate ? " is only allowed in a subquery's select list" : " is not allowed"));
        ++pos_;
        emit(mapped);
        takeOp("(");
        if (isAggregate && name == "COUNT" && isOp("*")) {
            takeOp("*");
        } else if (!isOp(")")) {
            bool inner = selectItems_;
            selectItems_ = false;  // no aggregate inside an aggregate
            expr();
            while (isOp(",")) {
                takeOp(",");
                expr();
            }
            selectItems_ = inner;
        }
        takeOp(")");
    }
    void column() {
        std::string first = peek().text;
        ++pos_;
        if (isOp(".")) {
            ++pos_;
            if (peek().kind != Tok::Ident) fail("a column name expected after '" + first + ".'");
            std::string col = peek().text;
            ++pos_;
            if (isOp(".")) fail("names of more than two parts are not allowed: " + first + "." + col);
            for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
                for (auto& t : *s)
                    if (iequals(t.alias, first) || (t.alias.empty() && iequals(t.table->name, first))) {
                        auto* c = t.table->findColumn(col);
                        if (!c) fail(first + " has no column " + col);
                        emit(first + "." + c->column);
                        return;
                    }
            fail("unknown table or alias " + first);
        }
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s) {
            const host::db::ColumnInfo* found = nullptr;
            int hits = 0;
            for (auto& t : *s)
                if (auto* c = t.table->findColumn(first)) {
                    found = c;
                    ++hits;
                }
            if (hits > 1) fail("column " + first + " is ambiguous: name its table");
            if (found) {
                emit(found->column);
                return;
            }
        }
        fail("unknown column or word '" + first + "'");
    }
    // SELECT items FROM [hyk.]table [[AS] alias] [WHERE condition], over one of the list's tables.
    void subquery() {
        Depth g(depth_);
        if (!isKw("SELECT")) fail("SELECT expected");
        ++pos_;
        size_t itemsAt = pos_, fromAt = pos_;
        for (int level = 0;; ++fromAt) {
            const Tok& t = toks_[fromAt];
            if (t.kind == Tok::End) fail("a subquery needs FROM");
            if (t.kind == Tok::Op && t.text == "(") ++level;
            if (t.kind == Tok::Op && t.text == ")") {
                if (level == 0) fail("a subquery needs FROM");
                --level;
            }
            if (level == 0 && t.kind == Tok::Ident && iequals(t.text, "FROM")) break;
        }
        // The table reference.
        pos_ = fromAt + 1;
        if (peek().kind != Tok::Ident) fail("a table name expected after FROM");
        std::string schema, table = peek().text;
        ++pos_;
        if (isOp(".")) {
            ++pos_;
            if (peek().kind != Tok::Ident) fail("a table name expected after '" + table + ".'");
            schema = table;
            table = peek().text;
            ++pos_;
        }
        if (!schema.empty() && !iequals(schema, "hyk")) fail("unknown schema " + schema);
        const TableInfo* info = nullptr;
        for (auto* a : allowed_)
            if (iequals(a->name, table)) info = a;
        if (!info) fail("table " + table + " is not one of the list's tables");
        std::string alias;
        if (isKw("AS")) {
            ++pos_;
            if (peek().kind != Tok::Ident || isReserved(peek().text)) fail("an alias expected after AS");
        }
        if (peek().kind == Tok::Ident && !isReserved(peek().text)) {
            alias = peek().text;
            ++pos_;
        }
        size_t afterFrom = pos_;
        // The items, with the subquery's table in scope.
        scopes_.push_back({{alias, info}});
        emit("SELECT");
        pos_ = itemsAt;
        bool inner = selectItems_;
        selectItems_ = true;
        for (;;) {
            if (isOp("*")) takeOp("*");
            else expr();
            if (!isOp(",")) break;
            takeOp(",");
        }
        selectItems_ = inner;
        if (pos_ != fromAt) fail("unexpected '" + peek().text + "' in a subquery's select list");
        emit("FROM HYK.\"" + info->name + "\"" + (alias.empty() ? "" : " " + alias));
        pos_ = afterFrom;
        if (isKw("WHERE")) {
            takeKw("WHERE");
            expr();
        }
        scopes_.pop_back();
        if (!isOp(")")) fail("unexpected '" + peek().text + "' in a subquery: only WHERE may follow its table");
    }

    std::string_view text_;
    std::vector<Tok> toks_;
    size_t pos_ = 0;
    std::vector<Scope> scopes_;
    std::vector<const TableInfo*> allowed_;
    std::string out_;
    int depth_ = 0;
    bool selectItems_ = false;
};

std::string signatureOf(const std::vector<ListKeyColumn>& key) {
    std::uint64_t h = 1469598103934665603ull;
    for (auto& k : key) {
        for (char c : k.sql + (k.descending ? "-" : "+") + ";") {
            h ^= (unsigned char)std::tolower((unsigned char)c);
            h *= 1099511628211ull;
        }
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
    return buf;
}

}  // namespace

// ---- small public helpers -----------------------------------------------------------------------

std::string escapeLike(std::string_view text) {
    std::string r;
    for (char c : text) {
        if (c == '\\' || c == '%' || c == '_' || c == '[') r += '\\';
        r += c;
    }
    return r;
}

std::optional<ListScroll> listScrollOf(int event) {
    switch (event) {
        case EVENT::ScrollUp: return ListScroll::Up;
        case EVENT::ScrollDown: return ListScroll::Down;
        case EVENT::PageUp: return ListScroll::PageUp;
        case EVENT::PageDown: return ListScroll::PageDown;
        case EVENT::ScrollTop: return ListScroll::Top;
        case EVENT::ScrollBottom: return ListScroll::Bottom;
        case EVENT::ScrollDrag: return ListScroll::Drag;
        default: return std::nullopt;
    }
}

std::string logSkippedRow(const RowKey& key, std::string_view reason) {
    std::string values;
    for (auto& v : key.values) values += (values.empty() ? "" : ", ") + (valueIsNull(v) ? "NULL" : valueText(v));
    std::string text = "Pominięto wiersz listy (" + values + "): 22008 " + std::string(reason);
    OGE().SystemLog().Dopisz(LogOstrzezenie, text);
    return text;
}

ListFilter ListFilter::where(std::string column, Op op, std::vector<Value> values) {
    ListFilter f;
    f.op_ = op;
    f.column_ = std::move(column);
    f.values_ = std::move(values);
    return f;
}
ListFilter ListFilter::all(std::vector<ListFilter> items) {
    ListFilter f;
    f.op_ = Op::All;
    f.items_ = std::move(items);
    return f;
}
ListFilter ListFilter::any(std::vector<ListFilter> items) {
    ListFilter f;
    f.op_ = Op::Any;
    f.items_ = std::move(items);
    return f;
}
ListFilter ListFilter::negate(ListFilter item) {
    ListFilter f;
    f.op_ = Op::Not;
    f.items_.push_back(std::move(item));
    return f;
}

// ---- row keys -----------------------------------------------------------------------------------

std::string RowKey::text() const {
    std::string s = order + "|";
    for (auto& v : values) {
        if (std::holds_alternative<std::monostate>(v)) {
            s += "N;";
        } else if (auto i = std::get_if<std::int64_t>(&v)) {
            s += "I" + std::to_string(*i) + ";";
        } else if (auto d = std::get_if<double>(&v)) {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.17g", *d);
            s += std::string("R") + buf + ";";
        } else if (auto t = std::get_if<std::string>(&v)) {
            s += "S" + std::to_string(t->size()) + ":" + *t + ";";
        } else if (auto dec = std::get_if<Decimal>(&v)) {
            s += "D" + dec->toString() + ";";
        }
    }
    return s;
}

std::optional<RowKey> RowKey::parse(std::string_view text) {
    RowKey k;
    auto bar = text.find('|');
    if (bar == std::string_view::npos || bar == 0) return std::nullopt;
    k.order = std::string(text.substr(0, bar));
    for (char c : k.order)
        if (!std::isxdigit((unsigned char)c)) return std::nullopt;
    size_t i = bar + 1;
    while (i < text.size()) {
        char kind = text[i++];
        if (kind == 'S') {
            auto colon = text.find(':', i);
            if (colon == std::string_view::npos || colon == i) return std::nullopt;
            if (colon - i > 9) return std::nullopt;
            size_t len = 0;
            for (size_t j = i; j < colon; ++j) {
                if (!std::isdigit((unsigned char)text[j])) return std::nullopt;
                len = len * 10 + size_t(text[j] - '0');
            }
            size_t start = colon + 1;
            if (len >= text.size() || start + len >= text.size() || text[start + len] != ';') return std::nullopt;
            k.values.emplace_back(std::string(text.substr(start, len)));
            i = start + len + 1;
            continue;
        }
        auto semi = text.find(';', i);
        if (semi == std::string_view::npos) return std::nullopt;
        std::string body(text.substr(i, semi - i));
        i = semi + 1;
        if (kind == 'N' && body.empty()) {
            k.values.emplace_back(std::monostate{});
        } else if (kind == 'I' && !body.empty()) {
            char* end = nullptr;
            long long v = std::strtoll(body.c_str(), &end, 10);
            if (*end) return std::nullopt;
            k.values.emplace_back(std::int64_t(v));
        } else if (kind == 'R' && !body.empty()) {
            char* end = nullptr;
            double v = std::strtod(body.c_str(), &end);
            if (*end) return std::nullopt;
            k.values.emplace_back(v);
        } else if (kind == 'D') {
            auto d = Decimal::parse(body);
            if (!d) return std::nullopt;
            k.values.emplace_back(*d);
        } else {
            return std::nullopt;
        }
    }
    if (k.values.empty()) return std::nullopt;
    return k;
}

// ---- the checker --------------------------------------------------------------------------------

ListCheck checkListCondition(std::string_view text, const std::vector<ListTableRef>& tables) {
    try {
        ConditionChecker c(text, tables);
        ListCheck r;
        r.sql = c.run();
        return r;
    } catch (const CheckFail& f) {
        return refused("Refused condition: " + f.message);
    }
}

// ---- the query ----------------------------------------------------------------------------------

ListCheck PagedQuery::addTable(std::string_view table, std::string_view alias, ListTableRef::Join join,
                               std::string_view on) {
    const TableInfo* info = findDeclaredTable(table);
    if (!info) return refused("unknown table " + std::string(table));
    std::string a = trimSpace(alias);
    if (!isIdent(a) || isReserved(a)) return refused("bad alias '" + a + "' of " + info->name);
    if (join != ListTableRef::Join::Base)
        for (auto& t : tables_)
            if (iequals(t.alias, a)) return refused("alias " + a + " is used twice");
    ListTableRef ref{info, a, join, {}};
    if (join == ListTableRef::Join::Base) {
        tables_.clear();
        tables_.push_back(ref);
        order_.clear();
        unique_.clear();
        uniqueSet_ = false;
        conditionsSql_.clear();
        conditionsParams_.clear();
        filterSql_.clear();
        locatorSql_.clear();
        locatorParams_.clear();
        open_ = false;
    } else {
        if (tables_.empty()) return refused("a join needs the base table first");
        auto scope = tables_;
        scope.push_back(ref);
        auto c = checkListCondition(on, scope);
        if (!c) return c;
        ref.on = c.sql;
        tables_.push_back(ref);
    }
    rebuildKey();
    return {};
}

ListCheck PagedQuery::from(std::string_view table, std::string_view alias) {
    return addTable(table, alias, ListTableRef::Join::Base, {});
}
ListCheck PagedQuery::join(std::string_view table, std::string_view alias, std::string_view on) {
    return addTable(table, alias, ListTableRef::Join::Inner, on);
}
ListCheck PagedQuery::leftJoin(std::string_view table, std::string_view alias, std::string_view on) {
    return addTable(table, alias, ListTableRef::Join::Left, on);
}

std::optional<PagedQuery::Resolved> PagedQuery::resolve(std::string_view name, std::string* why) const {
    std::string n = trimSpace(name);
    for (auto& c : n)
        if (c == ':') c = '_';  // "PON:Rok" names the column PON_Rok
    std::string qualifier, col = n;
    auto dot = n.find('.');
    if (dot != std::string::npos) {
        qualifier = n.substr(0, dot);
        col = n.substr(dot + 1);
    }
    if (!isIdent(col) || (dot != std::string::npos && !isIdent(qualifier))) {
        if (why) *why = "'" + std::string(name) + "' is not a column name";
        return std::nullopt;
    }
    std::optional<Resolved> found;
    for (auto& t : tables_) {
        if (!qualifier.empty() && !iequals(t.alias, qualifier) && !iequals(t.table->name, qualifier)) continue;
        auto* c = t.table->findColumn(col);
        if (!c) continue;
        if (found) {
            if (why) *why = "column " + col + " is ambiguous: name its table";
            return std::nullopt;
        }
        found = Resolved{t.alias + "." + c->column, c->column, c->spec.type == FieldType::String,
                         t.join == ListTableRef::Join::Left};
    }
    if (!found && why) *why = "'" + std::string(name) + "' is not a column of the list";
    return found;
}

void PagedQuery::rebuildKey() {
    key_.clear();
    auto add = [&](const Resolved& r, bool desc) {
        for (auto& k : key_)
            if (iequals(k.sql, r.sql)) return;
        key_.push_back({r.sql, r.column, desc, r.text, r.nullable});
    };
    for (auto& [r, desc] : order_) add(r, desc);
    if (!uniqueSet_ && !tables_.empty()) {
        unique_.clear();
        auto& base = tables_.front();
        for (auto& f : base.table->primary().fields)
            if (auto r = resolve(base.alias + "." + base.table->column(f), nullptr)) unique_.push_back(*r);
    }
    for (auto& r : unique_) add(r, false);
    signature_ = signatureOf(key_);
}

ListCheck PagedQuery::setOrder(std::string_view order) {
    std::vector<std::pair<Resolved, bool>> parsed;
    for (auto& part : splitTop(order, ',')) {
        if (part.empty()) continue;
        std::string p = part;
        bool desc = false;
        if (p[0] == '-' || p[0] == '+') {
            desc = p[0] == '-';
            p = trimSpace(p.substr(1));
        }
        auto sp = p.find_first_of(" \t");
        if (sp != std::string::npos) {
            std::string dir = trimSpace(p.substr(sp));
            if (iequals(dir, "DESC")) desc = true;
            else if (!iequals(dir, "ASC")) return refused("bad order '" + part + "'");
            p = p.substr(0, sp);
        }
        std::string why;
        auto r = resolve(p, &why);
        if (!r) return refused("bad order: " + why);
        parsed.push_back({*r, desc});
    }
    order_ = std::move(parsed);
    rebuildKey();
    return {};
}

ListCheck PagedQuery::setUniqueKey(std::string_view columns) {
    std::vector<Resolved> parsed;
    for (auto& part : splitTop(columns, ',')) {
        if (part.empty()) continue;
        std::string why;
        auto r = resolve(part, &why);
        if (!r) return refused("bad unique key: " + why);
        parsed.push_back(*r);
    }
    if (parsed.empty()) return refused("the unique key names no column");
    unique_ = std::move(parsed);
    uniqueSet_ = true;
    rebuildKey();
    return {};
}

namespace {

struct FilterSql {
    const std::function<std::optional<std::string>(const std::string&, std::string*)>& column;
    std::vector<Value> params;

    std::string build(const ListFilter& f) {
        using Op = ListFilter::Op;
        switch (f.op()) {
            case Op::None: return "1";
            case Op::All:
            case Op::Any: {
                if (f.items().empty()) return f.op() == Op::All ? "1" : "0";
                std::string s = "(";
                for (size_t i = 0; i < f.items().size(); ++i)
                    s += (i ? (f.op() == Op::All ? " AND " : " OR ") : "") + build(f.items()[i]);
                return s + ")";
            }
            case Op::Not:
                if (f.items().size() != 1) throw CheckFail{"NOT takes one condition"};
                return "NOT (" + build(f.items()[0]) + ")";
            default: break;
        }
        std::string why;
        auto c = column(f.column(), &why);
        if (!c) throw CheckFail{why};
        auto& v = f.values();
        auto need = [&](size_t n) {
            if (v.size() != n) throw CheckFail{"wrong number of values for " + f.column()};
        };
        auto one = [&](const char* op) {
            need(1);
            params.push_back(v[0]);
            return *c + " " + op + " ?";
        };
        switch (f.op()) {
            case Op::Eq:
                if (v.size() == 1 && valueIsNull(v[0])) return *c + " IS NULL";
                return one("=");
            case Op::Ne:
                if (v.size() == 1 && valueIsNull(v[0])) return *c + " IS NOT NULL";
                return one("<>");
            case Op::Lt: return one("<");
            case Op::Le: return one("<=");
            case Op::Gt: return one(">");
            case Op::Ge: return one(">=");
            case Op::In:
            case Op::NotIn: {
                if (v.empty()) return f.op() == Op::In ? "0" : "1";
                std::string s = *c + (f.op() == Op::In ? " IN (" : " NOT IN (");
                for (size_t i = 0; i < v.size(); ++i) {
                    s += i ? ", ?" : "?";
                    params.push_back(v[i]);
                }
                return s + ")";
            }
            case Op::Between:
                need(2);
                params.push_back(v[0]);
                params.push_back(v[1]);
                return *c + " BETWEEN ? AND ?";
            case Op::Like:
                need(1);
                params.push_back(valueText(v[0]));
                return *c + " LIKE ? ESCAPE '\\'";
            case Op::Contains:
            case Op::StartsWith:
                need(1);
                params.push_back((f.op() == Op::Contains ? "%" : "") + escapeLike(valueText(v[0])) + "%");
                return *c + " LIKE ? ESCAPE '\\'";
            case Op::IsNull: return *c + " IS NULL";
            case Op::NotNull: return *c + " IS NOT NULL";
            default: throw CheckFail{"unknown operator"};
        }
    }
};

}  // namespace

ListCheck PagedQuery::setConditions(const ListFilter& filter) {
    if (filter.empty()) {
        conditionsSql_.clear();
        conditionsParams_.clear();
        return {};
    }
    std::function<std::optional<std::string>(const std::string&, std::string*)> column =
        [this](const std::string& name, std::string* why) -> std::optional<std::string> {
        auto r = resolve(name, why);
        if (!r) return std::nullopt;
        return r->sql;
    };
    FilterSql b{column, {}};
    try {
        std::string sql = b.build(filter);
        conditionsSql_ = "(" + sql + ")";
        conditionsParams_ = std::move(b.params);
        return {};
    } catch (const CheckFail& f) {
        return refused("Refused condition: " + f.message);
    }
}

ListCheck PagedQuery::setFilterText(std::string_view condition) {
    if (trimSpace(condition).empty()) {
        filterSql_.clear();
        return {};
    }
    auto c = check(condition);
    if (c) filterSql_ = "(" + c.sql + ")";
    return c;
}

ListCheck PagedQuery::setLocator(std::string_view text, std::string_view columns) {
    std::string t(text);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t.empty()) {
        locatorSql_.clear();
        locatorParams_.clear();
        return {};
    }
    std::string sql;
    std::vector<Value> params;
    for (auto& part : splitTop(columns, ',')) {
        if (part.empty()) continue;
        std::string why;
        auto r = resolve(part, &why);
        if (!r) return refused("bad locator column: " + why);
        sql += (sql.empty() ? "" : " OR ") + r->sql + " LIKE ? ESCAPE '\\'";
        params.push_back("%" + escapeLike(t) + "%");
    }
    if (sql.empty()) return refused("the locator names no column");
    locatorSql_ = "(" + sql + ")";
    locatorParams_ = std::move(params);
    return {};
}

std::string PagedQuery::fromSql() const {
    std::string s;
    for (auto& t : tables_) {
        if (t.join == ListTableRef::Join::Inner) s += " JOIN ";
        else if (t.join == ListTableRef::Join::Left) s += " LEFT JOIN ";
        else s += " ";
        s += "HYK.\"" + t.table->name + "\" " + t.alias;
        if (t.join != ListTableRef::Join::Base) s += " ON (" + t.on + ")";
    }
    return s;
}

std::string PagedQuery::whereSql(std::vector<Value>& params) const {
    std::string w;
    auto add = [&](const std::string& part) {
        if (!part.empty()) w += (w.empty() ? "" : " AND ") + part;
    };
    add(conditionsSql_);
    params.insert(params.end(), conditionsParams_.begin(), conditionsParams_.end());
    add(filterSql_);
    add(locatorSql_);
    params.insert(params.end(), locatorParams_.begin(), locatorParams_.end());
    return w;
}

std::string PagedQuery::selectSql() const {
    // Without a select list the base table's declared columns are named one by one, in the order
    // the record is filled from: a table brought up to date has its added columns at the end, so
    // "A.*" would not be in that order.
    std::string s;
    if (!trimSpace(select_).empty()) {
        s = select_;
    } else if (const auto* t = tables_.front().table) {
        for (auto& c : t->columns) s += (s.empty() ? "" : ", ") + tables_.front().alias + "." + c.column;
    } else {
        s = tables_.front().alias + ".*";
    }
    for (auto& k : key_) s += ", " + k.sql;
    return s;
}

std::string PagedQuery::orderSql(bool backward) const {
    std::string s;
    for (auto& k : key_)
        s += (s.empty() ? "" : ", ") + k.sql + (k.text ? " COLLATE PL" : "") + (k.descending != backward ? " DESC" : " ASC");
    return s;
}

// Rows after (or, inclusive, at or after) the key values in the direction of reading: a
// row-value comparison per run of columns that go the same way; a column that may be NULL, or
// whose value is NULL, gets terms of its own (NULL sorts first).
std::string PagedQuery::keyCondition(const std::vector<Value>& values, bool backward, bool inclusive,
                                     std::vector<Value>& params) const {
    size_t n = values.size();
    auto colSql = [&](size_t i) { return key_[i].sql + (key_[i].text ? " COLLATE PL" : ""); };
    auto larger = [&](size_t i) { return key_[i].descending == backward; };
    auto single = [&](size_t i) { return key_[i].nullable || valueIsNull(values[i]); };
    std::function<std::string(size_t)> gen = [&](size_t i) -> std::string {
        if (single(i)) {
            bool isNull = valueIsNull(values[i]);
            std::string c = colSql(i), gt, eq;
            if (larger(i)) {
                gt = isNull ? c + " IS NOT NULL" : c + " > ?";
            } else {
                gt = isNull ? "0" : "(" + c + " IS NULL OR " + c + " < ?)";
            }
            eq = isNull ? c + " IS NULL" : c + " = ?";
            // Parameters go in the order of the marks: the ">" term's, then the "=" term's.
            bool withEq = i + 1 < n || inclusive;
            if (!isNull) {
                if (gt != "0") params.push_back(values[i]);
                if (withEq) params.push_back(values[i]);
            }
            if (i + 1 == n) return inclusive ? "(" + gt + " OR " + eq + ")" : gt;
            return "(" + gt + " OR (" + eq + " AND " + gen(i + 1) + "))";
        }
        size_t j = i + 1;
        while (j < n && !single(j) && larger(j) == larger(i)) ++j;
        std::string cols, marks;
        for (size_t k = i; k < j; ++k) {
            cols += (k > i ? ", " : "") + colSql(k);
            marks += k > i ? ", ?" : "?";
        }
        if (j - i > 1) {
            cols = "(" + cols + ")";
            marks = "(" + marks + ")";
        }
        const char* op = larger(i) ? " > " : " < ";
        const char* ope = larger(i) ? " >= " : " <= ";
        auto pushValues = [&] {
            for (size_t k = i; k < j; ++k) params.push_back(values[k]);
        };
        if (j == n) {
            pushValues();
            return cols + (inclusive ? ope : op) + marks;
        }
        // The first run bounds the range (an index can seek on it); the rest decides on ties.
        pushValues();
        pushValues();
        std::string head = cols + ope + marks + " AND (" + cols + op + marks + " OR ";
        return "(" + head + gen(j) + "))";
    };
    return n ? gen(0) : std::string();
}

int PagedQuery::notOpen() const {
    setError(ErrNotOpen, "Lista nie jest otwarta");
    return ErrNotOpen;
}

int PagedQuery::open() {
    open_ = false;
    if (tables_.empty()) {
        refused("the list has no table");
        return ErrBadExpression;
    }
    try {
        std::vector<Value> params;
        std::string where = whereSql(params);
        lastSql_ = "SELECT " + selectSql() + " FROM" + fromSql() + (where.empty() ? "" : " WHERE " + where) +
                   " ORDER BY " + orderSql(false) + " LIMIT 1";
        host::db::Statement st(lastSql_);
    } catch (const std::exception& e) {
        setFileError(ErrFileSystem, {}, "", e.what());
        return ErrFileSystem;
    }
    open_ = true;
    clearError();
    return 0;
}

int PagedQuery::keyFromText(std::string_view text, RowKey& out) const {
    auto k = RowKey::parse(text);
    if (!k) {
        setError(ErrNotFound, "Niepoprawna pozycja wiersza");
        return ErrNotFound;
    }
    if (k->order != signature_ || k->values.size() != key_.size()) {
        setError(ErrReopenView);
        return ErrReopenView;
    }
    out = std::move(*k);
    return 0;
}

int PagedQuery::run(const std::string& sql, const std::vector<Value>& params, size_t limit,
                    std::vector<FetchedRow>& out) const {
    lastSql_ = sql;
    try {
        host::db::Statement st(sql);
        st.bindAll(params);
        size_t keys = key_.size();
        while (out.size() < limit && st.step()) {
            auto row = st.row();
            FetchedRow fr;
            size_t split = row.size() - keys;
            fr.values.assign(row.begin(), row.begin() + std::ptrdiff_t(split));
            fr.key.order = signature_;
            fr.key.values.assign(row.begin() + std::ptrdiff_t(split), row.end());
            out.push_back(std::move(fr));
        }
    } catch (const std::exception& e) {
        out.clear();
        setFileError(ErrFileSystem, {}, "", e.what());
        return ErrFileSystem;
    }
    return 0;
}

int PagedQuery::fetch(const RowKey* from, ListDirection dir, bool inclusive, size_t limit,
                      std::vector<FetchedRow>& out, bool* more) const {
    out.clear();
    if (more) *more = false;
    if (!open_) return notOpen();
    if (from && (from->order != signature_ || from->values.size() != key_.size())) {
        setError(ErrReopenView);
        return ErrReopenView;
    }
    bool backward = dir == ListDirection::Backward;
    std::vector<Value> params;
    std::string where = whereSql(params);
    if (from) where += (where.empty() ? "" : " AND ") + keyCondition(from->values, backward, inclusive, params);
    return readLimited(where, params, backward, limit, out, more);
}

// One more row than asked for tells whether rows remain beyond the last one read.
int PagedQuery::readLimited(const std::string& where, std::vector<Value>& params, bool backward, size_t limit,
                            std::vector<FetchedRow>& out, bool* more) const {
    std::string sql = "SELECT " + selectSql() + " FROM" + fromSql() + (where.empty() ? "" : " WHERE " + where) +
                      " ORDER BY " + orderSql(backward) + " LIMIT ?";
    params.push_back(std::int64_t(limit) + 1);
    int rc = run(sql, params, limit + 1, out);
    if (rc) return rc;
    if (out.size() > limit) {
        out.pop_back();
        if (more) *more = true;
    }
    clearError();
    return 0;
}

int PagedQuery::page(const RowKey* from, ListDirection dir, size_t limit, std::vector<FetchedRow>& out) const {
    int rc = fetch(from, dir, false, limit, out);
    if (rc) return rc;
    if (dir == ListDirection::Backward) std::reverse(out.begin(), out.end());
    if (out.empty()) {
        setError(ErrNoRecords);
        return ErrNoRecords;
    }
    return 0;
}

int PagedQuery::fetchFromPrefix(const std::vector<Value>& prefix, size_t limit, std::vector<FetchedRow>& out,
                                bool* more) const {
    out.clear();
    if (more) *more = false;
    if (!open_) return notOpen();
    if (prefix.size() > key_.size()) {
        refused("more values than the order has columns");
        return ErrBadExpression;
    }
    std::vector<Value> params;
    std::string where = whereSql(params);
    if (!prefix.empty()) where += (where.empty() ? "" : " AND ") + keyCondition(prefix, false, true, params);
    return readLimited(where, params, false, limit, out, more);
}

int PagedQuery::fetchOne(const RowKey& key, FetchedRow& out) const {
    if (!open_) return notOpen();
    if (key.order != signature_ || key.values.size() != key_.size()) {
        setError(ErrReopenView);
        return ErrReopenView;
    }
    std::vector<Value> params;
    std::string where = whereSql(params);
    for (size_t i = 0; i < key_.size(); ++i) {
        std::string c = key_[i].sql + (key_[i].text ? " COLLATE PL" : "");
        where += (where.empty() ? "" : " AND ");
        if (valueIsNull(key.values[i])) {
            where += c + " IS NULL";
        } else {
            where += c + " = ?";
            params.push_back(key.values[i]);
        }
    }
    std::vector<FetchedRow> rows;
    int rc = run("SELECT " + selectSql() + " FROM" + fromSql() + " WHERE " + where + " LIMIT 1", params, 1, rows);
    if (rc) return rc;
    if (rows.empty()) {
        setError(ErrNotFound);
        return ErrNotFound;
    }
    out = std::move(rows.front());
    clearError();
    return 0;
}

long PagedQuery::count() const {
    if (!open_) {
        notOpen();
        return -1;
    }
    std::vector<Value> params;
    std::string where = whereSql(params);
    lastSql_ = "SELECT count(*) FROM" + fromSql() + (where.empty() ? "" : " WHERE " + where);
    try {
        return long(valueInt(host::db::scalar(lastSql_, params)));
    } catch (const std::exception& e) {
        setFileError(ErrFileSystem, {}, "", e.what());
        return -1;
    }
}

}  // namespace host::ui
