#include "host/db/tsql_adapter.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "host/db/sql_functions.h"

namespace host::db {
namespace {

// ---- tokens and the tree --------------------------------------------------------------------

enum class K { Word, QIdent, Str, Num, Var, Op, Comma, Dot, Param, LP, RP, Semi, Group, Case };
enum class Ty { Unknown, Num, Str, Date };

// The declared numeric type of an expression, as far as the text tells it (T-SQL's rules): an
// integer type, a decimal (precision, scale) or float. `frac` marks a value that is not an integer
// (a decimal with scale, float) even when its precision is not known.
struct Num {
    bool known = false;  // p and s hold
    bool integer = false;
    bool floating = false;
    bool frac = false;
    int p = 0, s = 0;

    static Num integral(int p) { return {true, true, false, false, p, 0}; }
    static Num decimal(int p, int s) {
        p = std::min(std::max(p, s), 38);
        return {true, false, false, s > 0, p, s};
    }
    static Num floatType() { return {false, false, true, true, 0, 0}; }
    static Num fraction() { return {false, false, false, true, 0, 0}; }
};

struct Node {
    K kind = K::Word;
    std::string text;        // SQLite text of a token
    std::string value;       // Word: upper case; Str: the content; QIdent: the name
    bool sp = false;         // blank before it in the source
    std::vector<Node> kids;  // Group: inside the parentheses; Case: between CASE and END
    Ty ty = Ty::Unknown;     // result type of a rewritten call (on its name)
    int scale = -1;          // decimal scale of a rewritten call (on its name)
    Num num;                 // numeric type of a rewritten call (on its name)
};
using Nodes = std::vector<Node>;

std::string upper(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = (char)std::toupper((unsigned char)c);
    return r;
}
std::string lowerCase(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = (char)std::tolower((unsigned char)c);
    return r;
}

bool isWord(const Node& n, std::string_view w) {
    return n.kind == K::Word && n.value == w;
}
bool isOp(const Node& n, std::string_view o) {
    return n.kind == K::Op && n.text == o;
}
bool isName(const Node& n) {
    return n.kind == K::Word || n.kind == K::QIdent;
}
std::string nameOf(const Node& n) {
    return n.kind == K::QIdent ? n.value : n.text;
}

Node word(std::string text, bool sp = true) {
    Node n;
    n.kind = K::Word;
    n.value = upper(text);
    n.text = std::move(text);
    n.sp = sp;
    return n;
}
Node str(std::string value, bool sp = true) {
    Node n;
    n.kind = K::Str;
    n.value = value;
    std::string t = "'";
    for (char c : value) {
        if (c == '\'') t += '\'';
        t += c;
    }
    n.text = t + "'";
    n.sp = sp;
    return n;
}
Node num(std::string text, bool sp = true) {
    Node n;
    n.kind = K::Num;
    n.text = std::move(text);
    n.sp = sp;
    return n;
}
Node comma() {
    Node n;
    n.kind = K::Comma;
    n.text = ",";
    return n;
}
Node group(Nodes kids, bool sp = true) {
    Node n;
    n.kind = K::Group;
    n.text = "(";
    if (!kids.empty()) kids.front().sp = false;
    n.kids = std::move(kids);
    n.sp = sp;
    return n;
}

bool identStart(unsigned char c) {
    return std::isalpha(c) || c == '_' || c == '#' || c >= 0x80;
}
bool identChar(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '#' || c == '$' || c == '@' || c >= 0x80;
}

Nodes tokenize(std::string_view s) {
    Nodes out;
    bool sp = false;
    size_t i = 0, n = s.size();
    auto at = [&](size_t k) -> char { return k < n ? s[k] : '\0'; };
    while (i < n) {
        unsigned char c = (unsigned char)s[i];
        if (std::isspace(c)) {
            sp = true;
            ++i;
            continue;
        }
        if (c == '-' && at(i + 1) == '-') {
            while (i < n && s[i] != '\n') ++i;
            sp = true;
            continue;
        }
        if (c == '/' && at(i + 1) == '*') {
            int depth = 0;
            do {
                if (s[i] == '/' && at(i + 1) == '*')
                    ++depth, i += 2;
                else if (s[i] == '*' && at(i + 1) == '/')
                    --depth, i += 2;
                else
                    ++i;
            } while (depth > 0 && i < n);
            if (depth > 0) throw TsqlError("T-SQL: unterminated /* comment");
            sp = true;
            continue;
        }
        Node t;
        t.sp = sp;
        sp = false;
        if ((c == 'N' || c == 'n') && at(i + 1) == '\'') {
            ++i;
            c = '\'';
        }
        if (c == '\'') {
            std::string v;
            ++i;
            for (;;) {
                if (i >= n) throw TsqlError("T-SQL: unterminated string literal");
                if (s[i] == '\'') {
                    if (at(i + 1) == '\'') {
                        v += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                v += s[i++];
            }
            Node lit = str(v, t.sp);
            out.push_back(std::move(lit));
            continue;
        }
        if (c == '[' || c == '"') {
            char close = c == '[' ? ']' : '"';
            std::string v;
            ++i;
            for (;;) {
                if (i >= n) throw TsqlError("T-SQL: unterminated quoted name");
                if (s[i] == close) {
                    if (at(i + 1) == close) {
                        v += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                v += s[i++];
            }
            t.kind = K::QIdent;
            t.value = v;
            t.text = "\"";
            for (char ch : v) {
                if (ch == '"') t.text += '"';
                t.text += ch;
            }
            t.text += '"';
            out.push_back(std::move(t));
            continue;
        }
        if (std::isdigit(c) || (c == '.' && std::isdigit((unsigned char)at(i + 1)))) {
            size_t b = i;
            while (i < n && std::isdigit((unsigned char)s[i])) ++i;
            if (at(i) == '.') {
                ++i;
                while (i < n && std::isdigit((unsigned char)s[i])) ++i;
            }
            if ((at(i) == 'e' || at(i) == 'E') &&
                (std::isdigit((unsigned char)at(i + 1)) ||
                 ((at(i + 1) == '+' || at(i + 1) == '-') && std::isdigit((unsigned char)at(i + 2))))) {
                i += 2;
                while (i < n && std::isdigit((unsigned char)s[i])) ++i;
            }
            t.kind = K::Num;
            t.text = std::string(s.substr(b, i - b));
            out.push_back(std::move(t));
            continue;
        }
        if (c == '@') {
            size_t b = i++;
            while (i < n && identChar((unsigned char)s[i])) ++i;
            t.kind = K::Var;
            t.text = std::string(s.substr(b, i - b));
            t.value = upper(t.text);
            out.push_back(std::move(t));
            continue;
        }
        // A name, or $action of a MERGE's OUTPUT.
        if (identStart(c) || (c == '$' && identStart((unsigned char)at(i + 1)) && at(i + 1) != '#')) {
            size_t b = i;
            while (i < n && identChar((unsigned char)s[i])) ++i;
            t.kind = K::Word;
            t.text = std::string(s.substr(b, i - b));
            t.value = upper(t.text);
            out.push_back(std::move(t));
            continue;
        }
        if (c == '?' || (c == ':' && identStart((unsigned char)at(i + 1)))) {
            size_t b = i++;
            while (i < n && identChar((unsigned char)s[i])) ++i;
            t.kind = K::Param;
            t.text = std::string(s.substr(b, i - b));
            out.push_back(std::move(t));
            continue;
        }
        if (c == '$' && at(i + 1) == '$')
            throw TsqlError("T-SQL construct not supported: a DO $$ ... $$ block (not T-SQL)");
        switch (c) {
            case '(':
                t.kind = K::LP;
                t.text = "(";
                ++i;
                out.push_back(std::move(t));
                continue;
            case ')':
                t.kind = K::RP;
                t.text = ")";
                ++i;
                out.push_back(std::move(t));
                continue;
            case ',':
                t.kind = K::Comma;
                t.text = ",";
                ++i;
                out.push_back(std::move(t));
                continue;
            case '.':
                t.kind = K::Dot;
                t.text = ".";
                ++i;
                out.push_back(std::move(t));
                continue;
            case ';':
                t.kind = K::Semi;
                t.text = ";";
                ++i;
                out.push_back(std::move(t));
                continue;
            default: break;
        }
        static const char* twoChar[] = {"<>", "!=", "<=", ">=", "!<", "!>", "||"};
        t.kind = K::Op;
        bool two = false;
        for (const char* tc : twoChar)
            if (c == (unsigned char)tc[0] && at(i + 1) == tc[1]) {
                t.text = tc;
                two = true;
            }
        if (two) {
            if (t.text == "!<") t.text = ">=";
            if (t.text == "!>") t.text = "<=";
            i += 2;
            out.push_back(std::move(t));
            continue;
        }
        if (std::string_view("+-*/%=<>&|^~").find((char)c) != std::string_view::npos) {
            t.text = std::string(1, (char)c);
            ++i;
            out.push_back(std::move(t));
            continue;
        }
        throw TsqlError(std::string("T-SQL: unexpected character '") + (char)c + "'");
    }
    return out;
}

// Parentheses into groups, then CASE ... END into case nodes, at every level. Every later pass
// walks the tree recursively, so its depth is limited here, as the host database limits it: a
// deeper statement is refused before anything recurses into it (SQLite's own parser stops at
// about 100 parentheses, so the limit stays below that).
constexpr int MaxNesting = 64;

void checkNesting(int depth) {
    if (depth > MaxNesting)
        throw TsqlError("T-SQL: some part of the statement is nested too deeply (more than " +
                        std::to_string(MaxNesting) + " levels of parentheses and CASE)");
}

Nodes groupCase(Nodes level, int depth);

Nodes buildTree(const Nodes& flat, size_t& i, int depth) {
    Nodes out;
    while (i < flat.size()) {
        const Node& t = flat[i];
        if (t.kind == K::LP) {
            checkNesting(depth + 1);
            Node g;
            g.kind = K::Group;
            g.text = "(";
            g.sp = t.sp;
            ++i;
            g.kids = buildTree(flat, i, depth + 1);
            out.push_back(std::move(g));
            continue;
        }
        if (t.kind == K::RP) {
            if (depth == 0) throw TsqlError("T-SQL: unbalanced parentheses (an extra ')')");
            ++i;
            return groupCase(std::move(out), depth);
        }
        out.push_back(t);
        ++i;
    }
    if (depth > 0) throw TsqlError("T-SQL: unbalanced parentheses (a '(' is not closed)");
    return groupCase(std::move(out), depth);
}

Nodes groupCase(Nodes level, int depth) {
    std::vector<Nodes> stack(1);
    std::vector<Node> heads;
    for (auto& n : level) {
        if (isWord(n, "CASE")) {
            checkNesting(depth + int(stack.size()));
            heads.push_back(n);
            stack.emplace_back();
            continue;
        }
        if (isWord(n, "END") && stack.size() > 1) {
            Node c = std::move(heads.back());
            heads.pop_back();
            c.kind = K::Case;
            c.value = n.text;  // END as written
            c.kids = std::move(stack.back());
            stack.pop_back();
            stack.back().push_back(std::move(c));
            continue;
        }
        stack.back().push_back(std::move(n));
    }
    if (stack.size() > 1) throw TsqlError("T-SQL: CASE without END");
    return std::move(stack.front());
}

bool wordChar(char c) {
    return std::isalnum((unsigned char)c) || c == '_' || c == '\'' || c == '"' || c == '#' || c == '@' || c == '$' ||
           (unsigned char)c >= 0x80;
}

void renderInto(std::string& out, const Nodes& level);

std::string render(const Nodes& level) {
    std::string s;
    renderInto(s, level);
    return s;
}

void renderInto(std::string& out, const Nodes& level) {
    for (const Node& n : level) {
        std::string piece;
        if (n.kind == K::Group)
            piece = "(" + render(n.kids) + ")";
        else if (n.kind == K::Case)
            piece = n.text + " " + render(n.kids) + " " + n.value;
        else
            piece = n.text;
        if (piece.empty()) continue;
        if (!out.empty()) {
            char a = out.back(), b = piece.front();
            bool hazard = (wordChar(a) && wordChar(b)) || (a == '-' && b == '-') || (a == '/' && b == '*') ||
                          (a == '|' && b == '|');
            if ((n.sp && a != '(') || hazard) out += ' ';
        }
        out += piece;
    }
}

// A SQL fragment with holes: every '?' takes the next of `holes`, in reading order.
void fillHoles(Nodes& level, std::vector<Nodes>& holes, size_t& next) {
    Nodes out;
    for (auto& n : level) {
        if (n.kind == K::Param && n.text == "?") {
            Nodes h = holes.at(next++);
            if (!h.empty()) h.front().sp = n.sp;
            for (auto& x : h) out.push_back(std::move(x));
            continue;
        }
        if (n.kind == K::Group || n.kind == K::Case) fillHoles(n.kids, holes, next);
        out.push_back(std::move(n));
    }
    level = std::move(out);
}

Nodes fragment(std::string_view text, std::vector<Nodes> holes = {}) {
    Nodes flat = tokenize(text);
    size_t i = 0;
    Nodes tree = buildTree(flat, i, 0);
    size_t next = 0;
    fillHoles(tree, holes, next);
    return tree;
}

Nodes slice(const Nodes& lv, size_t b, size_t e) {
    return Nodes(lv.begin() + (long)b, lv.begin() + (long)e);
}

// Index of the first top-level keyword `w` at or after `from` (size() when none).
size_t findWord(const Nodes& lv, std::string_view w, size_t from = 0) {
    for (size_t i = from; i < lv.size(); ++i)
        if (isWord(lv[i], w)) return i;
    return lv.size();
}

std::vector<Nodes> splitCommas(const Nodes& lv) {
    std::vector<Nodes> parts(1);
    for (const auto& n : lv) {
        if (n.kind == K::Comma)
            parts.emplace_back();
        else
            parts.back().push_back(n);
    }
    if (parts.size() == 1 && parts[0].empty()) parts.clear();
    return parts;
}

Nodes joinCommas(const std::vector<Nodes>& parts) {
    Nodes out;
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k) out.push_back(comma());
        out.insert(out.end(), parts[k].begin(), parts[k].end());
    }
    return out;
}

// Name parts a.b.c starting at i: the index after them (i when there is no name).
size_t nameEnd(const Nodes& lv, size_t i) {
    if (i >= lv.size() || !isName(lv[i])) return i;
    size_t j = i + 1;
    while (j + 1 < lv.size() && lv[j].kind == K::Dot && isName(lv[j + 1])) j += 2;
    return j;
}

// ---- vocabulary -------------------------------------------------------------------------

const std::set<std::string>& nonPrimaryWords() {
    static const std::set<std::string> s = {
        "ADD",   "ALL",     "ALTER",  "AND",       "ANY",       "AS",        "ASC",     "BETWEEN",   "BY",     "CASE",
        "CHECK", "COLLATE", "CREATE", "CROSS",     "DEFAULT",   "DELETE",    "DESC",    "DISTINCT",  "DROP",   "ELSE",
        "END",   "ESCAPE",  "EXCEPT", "EXISTS",    "FOR",       "FROM",      "FULL",    "GROUP",     "HAVING", "IF",
        "IN",    "INNER",   "INSERT", "INTERSECT", "INTO",      "IS",        "JOIN",    "LEFT",      "LIKE",   "LIMIT",
        "NOT",   "OFFSET",  "ON",     "OR",        "ORDER",     "OUTER",     "OVER",    "PARTITION", "RIGHT",  "SELECT",
        "SET",   "TABLE",   "THEN",   "TOP",       "UNION",     "UPDATE",    "USING",   "VALUES",    "WHEN",   "WHERE",
        "WITH",  "ROWS",    "RANGE",  "PRECEDING", "FOLLOWING", "UNBOUNDED", "CURRENT", "ROW"};
    return s;
}

const std::set<std::string>& textFunctions() {
    static const std::set<std::string> s = {
        "LEFT",    "RIGHT",     "SUBSTRING",      "SUBSTR",      "LTRIM", "RTRIM", "TRIM",   "UPPER", "LOWER",
        "REPLACE", "REPLICATE", "SPACE",          "STR",         "CHAR",  "NCHAR", "CONCAT", "STUFF", "REVERSE",
        "FORMAT",  "QUOTENAME", "NUMERDOKUMENTU", "GROUP_CONCAT"};
    return s;
}

const std::set<std::string>& numberFunctions() {
    static const std::set<std::string> s = {"LEN",  "CHARINDEX", "COUNT",     "SUM",        "AVG",      "TOTAL",
                                            "YEAR", "MONTH",     "DAY",       "DATEDIFF",   "DATEPART", "ROUND",
                                            "ABS",  "FLOOR",     "CEILING",   "ROW_NUMBER", "RANK",     "DENSE_RANK",
                                            "SIGN", "POWER",     "DATALENGTH"};
    return s;
}

const std::set<std::string>& hintWords() {
    static const std::set<std::string> s = {
        "NOLOCK",         "READUNCOMMITTED", "UPDLOCK",  "HOLDLOCK",  "ROWLOCK",   "PAGLOCK",
        "TABLOCK",        "TABLOCKX",        "XLOCK",    "READPAST",  "NOWAIT",    "READCOMMITTED",
        "REPEATABLEREAD", "SERIALIZABLE",    "NOEXPAND", "FORCESEEK", "FORCESCAN", "READCOMMITTEDLOCK"};
    return s;
}

const std::set<std::string>& datePartWords() {
    static const std::set<std::string> s = {
        "YEAR", "YY",     "YYYY", "QUARTER", "QQ",     "Q",  "MONTH", "MM",          "M",  "DAYOFYEAR", "DY",
        "Y",    "DAY",    "DD",   "D",       "WEEK",   "WK", "WW",    "WEEKDAY",     "DW", "W",         "HOUR",
        "HH",   "MINUTE", "MI",   "N",       "SECOND", "SS", "S",     "MILLISECOND", "MS"};
    return s;
}

// Statement starts and words whose constructs the adapter refuses, with the name it gives them.
const std::map<std::string, std::string>& refusedWords() {
    static const std::map<std::string, std::string> m = {{"CURSOR", "cursors"},
                                                         {"FETCH", "cursors (FETCH)"},
                                                         {"DEALLOCATE", "cursors (DEALLOCATE)"},
                                                         {"MERGE", "MERGE"},
                                                         {"PIVOT", "PIVOT"},
                                                         {"UNPIVOT", "UNPIVOT"},
                                                         {"APPLY", "CROSS/OUTER APPLY"},
                                                         {"OPENQUERY", "OPENQUERY"},
                                                         {"OPENROWSET", "OPENROWSET"},
                                                         {"OPENXML", "OPENXML"},
                                                         {"WAITFOR", "WAITFOR"},
                                                         {"RAISERROR", "RAISERROR"},
                                                         {"GOTO", "GOTO"},
                                                         {"GO", "GO (a script with batch separators)"},
                                                         {"OBJECT_ID", "OBJECT_ID"},
                                                         {"DATENAME", "DATENAME"},
                                                         {"WHILE", "WHILE loops"},
                                                         {"GRANT", "GRANT"},
                                                         {"DENY", "DENY"},
                                                         {"REVOKE", "REVOKE"},
                                                         {"BEGIN", "BEGIN ... END blocks and BEGIN TRAN"}};
    return m;
}

const std::map<std::string, std::string>& refusedStarts() {
    static const std::map<std::string, std::string> m = {
        {"RETURN", "RETURN"},       {"PRINT", "PRINT"},           {"THROW", "THROW"},  {"USE", "USE"},
        {"OPEN", "cursors (OPEN)"}, {"CLOSE", "cursors (CLOSE)"}, {"DO", "DO blocks"}, {"COMMIT", "COMMIT"},
        {"ROLLBACK", "ROLLBACK"},   {"SAVE", "SAVE TRAN"},        {"BREAK", "BREAK"},  {"CONTINUE", "CONTINUE"}};
    return m;
}

struct TypeInfo {
    std::string norm;  // 'decimal(15,2)'
    Ty ty = Ty::Unknown;
    int scale = -1;  // decimal targets
    bool character = false;
    Num num;
};

// ---- the adapter ----------------------------------------------------------------------------

class Adapter {
public:
    explicit Adapter(const TsqlContext& ctx) : ctx_(ctx) {}

    std::vector<AdaptedStatement> run(std::string_view tsql) {
        if (ctx_.script) return script(tsql);
        Nodes flat = tokenize(tsql);
        std::vector<AdaptedStatement> out;
        // Statements end at top-level ';'.
        std::vector<Nodes> statements(1);
        int depth = 0;
        for (auto& t : flat) {
            if (t.kind == K::LP) ++depth;
            if (t.kind == K::RP) --depth;
            if (t.kind == K::Semi && depth == 0) {
                statements.emplace_back();
                continue;
            }
            statements.back().push_back(std::move(t));
        }
        for (auto& st : statements) {
            if (st.empty()) continue;
            size_t i = 0;
            Nodes tree = buildTree(st, i, 0);
            for (auto& piece : splitNoCount(std::move(tree))) {
                if (piece.empty()) continue;
                snippet_ = render(piece).substr(0, 160);
                if (isWord(piece.front(), "MERGE")) {
                    merge(piece, out);
                    continue;
                }
                if (auto a = statement(std::move(piece))) out.push_back(std::move(*a));
            }
        }
        return out;
    }

private:
    const TsqlContext& ctx_;
    std::string snippet_;
    std::map<std::string, std::vector<std::string>> tableVars_;  // upper-case name -> rows

    static AdaptedStatement only(AdaptedStatement::Kind k) {
        AdaptedStatement a;
        a.kind = k;
        return a;
    }

    [[noreturn]] void refuse(const std::string& what) const {
        throw TsqlError("T-SQL construct not supported: " + what + " (in: " + snippet_ + ")");
    }

    // SET NOCOUNT ON|OFF stands alone wherever it is, with or without ';' around it.
    static std::vector<Nodes> splitNoCount(Nodes tree) {
        std::vector<Nodes> out(1);
        for (size_t i = 0; i < tree.size(); ++i) {
            if (isWord(tree[i], "SET") && i + 2 < tree.size() + 0 && isWord(tree[i + 1], "NOCOUNT") &&
                (isWord(tree[i + 2], "ON") || isWord(tree[i + 2], "OFF"))) {
                out.push_back(slice(tree, i, i + 3));
                out.emplace_back();
                i += 2;
                continue;
            }
            out.back().push_back(std::move(tree[i]));
        }
        return out;
    }

    void prescan(const Nodes& lv) const {
        for (const auto& n : lv) {
            if (n.kind == K::Word) {
                if (auto it = refusedWords().find(n.value); it != refusedWords().end()) refuse(it->second);
                if (n.text[0] == '#') refuse("temporary table " + n.text);
                if (n.text[0] == '$') refuse(n.text + " outside a MERGE's OUTPUT");
            }
            if (n.kind == K::Var && n.text.rfind("@@", 0) == 0) refuse("system variable " + n.text);
            if (n.kind == K::Group || n.kind == K::Case) prescan(n.kids);
        }
    }

    std::optional<AdaptedStatement> statement(Nodes st) {
        prescan(st);
        const std::string kw = st.front().kind == K::Word ? st.front().value : std::string();
        if (auto it = refusedStarts().find(kw); it != refusedStarts().end()) refuse(it->second);
        if (kw == "SET") {
            if (st.size() == 3 && isWord(st[1], "NOCOUNT"))
                return only(AdaptedStatement::Kind::Ignored);
            refuse("SET " + (st.size() > 1 ? st[1].text : std::string()));
        }
        if (kw == "EXEC" || kw == "EXECUTE") return exec(st);
        if (kw == "DECLARE") {
            declare(st);
            return std::nullopt;
        }
        if (kw == "INSERT") {
            size_t t = st.size() > 1 && isWord(st[1], "INTO") ? 2 : 1;
            if (t < st.size() && st[t].kind == K::Var) {
                insertIntoTableVar(st, t);
                return std::nullopt;
            }
            if (t == 1 && nameEnd(st, 1) > 1) st.insert(st.begin() + 1, word("INTO"));
            numberIdentity(st);
        }
        if (kw == "IF") st = ifToSelect(st);
        if (kw == "TRUNCATE") {
            if (st.size() < 3 || !isWord(st[1], "TABLE")) refuse("TRUNCATE");
            Nodes d = {word("DELETE", false), word("FROM")};
            d.insert(d.end(), st.begin() + 2, st.end());
            st = std::move(d);
        }
        if (kw == "DELETE") deleteForm(st);
        if (kw == "UPDATE" || kw == "WITH") updateFrom(st);
        rewriteLevel(st);
        AdaptedStatement a;
        a.kind = AdaptedStatement::Kind::Sql;
        a.sql = render(st);
        if (a.sql.empty()) return std::nullopt;  // nothing left (a lone table hint)
        return a;
    }

    // ---- scripts: statements without ';', blocks, variables, temporary tables -------------

    std::map<std::string, int> scalars_;  // declared scalar variables (upper case, with '@')
    std::set<std::string> tables_;        // declared TABLE variables (upper case, with '@')

    // A word that always begins a statement of a script (ELSE and END end the one before).
    static bool alwaysStarts(const Node& n) {
        static const std::set<std::string> w = {"DECLARE", "IF",   "ELSE",   "BEGIN", "END",      "RETURN",
                                                "RAISERROR", "DROP", "MERGE", "EXEC", "EXECUTE", "TRUNCATE",
                                                "PRINT",   "INSERT", "DELETE", "WHILE", "GOTO",    "THROW",
                                                "COMMIT",  "ROLLBACK", "USE", "UPDATE"};
        return n.kind == K::Word && w.count(n.value);
    }

    // Whether the statement's text (the top level from b) ends before e: at a ';' or where the
    // next statement starts. T-SQL needs no ';' between statements; a MERGE ends only at its ';'.
    static size_t statementEnd(const Nodes& lv, size_t b) {
        std::string kind = lv[b].kind == K::Word ? lv[b].value : "";
        if (kind == "MERGE") {
            size_t e = b;
            while (e < lv.size() && lv[e].kind != K::Semi) ++e;
            return e;
        }
        bool cte = kind == "WITH", set = false, values = false, selected = kind == "SELECT";
        for (size_t j = b + 1; j < lv.size(); ++j) {
            const Node& n = lv[j];
            if (n.kind == K::Semi) return j;
            if (n.kind != K::Word) continue;
            const Node& prev = lv[j - 1];
            const bool compound = isWord(prev, "UNION") || isWord(prev, "ALL") || isWord(prev, "EXCEPT") ||
                                  isWord(prev, "INTERSECT");
            if (cte && (n.value == "SELECT" || n.value == "INSERT" || n.value == "UPDATE" || n.value == "DELETE")) {
                cte = false;  // the statement the common table expressions belong to
                kind = n.value;
                selected = kind == "SELECT";
                continue;
            }
            if (n.value == "VALUES") values = true;
            if (n.value == "SELECT") {
                if (compound) continue;
                if (kind == "INSERT" && !values && !selected) {
                    selected = true;
                    continue;
                }
                return j;
            }
            if (n.value == "SET") {
                if (kind == "UPDATE" && !set) {
                    set = true;
                    continue;
                }
                return j;
            }
            if (n.value == "WITH" && j + 1 < lv.size() && isName(lv[j + 1])) return j;
            if (alwaysStarts(n)) return j;
        }
        return lv.size();
    }

    // Where the condition of an IF ends: the first word that begins its statement.
    static bool startsStatement(const Nodes& lv, size_t j) {
        const Node& n = lv[j];
        if (alwaysStarts(n) || isWord(n, "SELECT") || isWord(n, "SET")) return true;
        return isWord(n, "WITH") && j + 1 < lv.size() && isName(lv[j + 1]);
    }

    std::vector<AdaptedStatement> script(std::string_view tsql) {
        Nodes flat = tokenize(tsql);
        size_t i = 0;
        Nodes tree = buildTree(flat, i, 0);
        std::vector<AdaptedStatement> out;
        size_t p = 0;
        while (p < tree.size()) scriptStatement(tree, p, out);
        return out;
    }

    void scriptStatement(const Nodes& lv, size_t& p, std::vector<AdaptedStatement>& out) {
        const Node& n = lv[p];
        if (n.kind == K::Semi) {
            ++p;
            return;
        }
        snippet_ = render(slice(lv, p, std::min(lv.size(), p + 40))).substr(0, 160);
        if (isWord(n, "BEGIN")) {
            if (p + 1 < lv.size() && lv[p + 1].kind == K::Word &&
                std::set<std::string>{"TRAN", "TRANSACTION", "TRY", "CATCH", "DISTRIBUTED"}.count(lv[p + 1].value))
                refuse("BEGIN " + lv[p + 1].text);
            ++p;
            while (p < lv.size() && !isWord(lv[p], "END")) scriptStatement(lv, p, out);
            if (p == lv.size()) refuse("BEGIN without END");
            ++p;
            return;
        }
        if (isWord(n, "END")) refuse("END without BEGIN");
        if (isWord(n, "ELSE")) refuse("ELSE without IF");
        if (isWord(n, "IF")) {
            size_t e = p + 1;
            while (e < lv.size() && !startsStatement(lv, e)) ++e;
            if (e == p + 1) refuse("IF without a condition");
            if (e == lv.size() || isWord(lv[e], "ELSE") || isWord(lv[e], "END")) refuse("IF without a statement");
            AdaptedStatement a;
            a.kind = AdaptedStatement::Kind::If;
            a.sql = finish(fragment("SELECT CASE WHEN ? THEN 1 ELSE 0 END", {slice(lv, p + 1, e)}));
            const size_t at = out.size();
            out.push_back(std::move(a));
            p = e;
            scriptStatement(lv, p, out);
            if (p < lv.size() && isWord(lv[p], "ELSE")) {
                const size_t skok = out.size();
                out.push_back(only(AdaptedStatement::Kind::Jump));
                out[at].jump = out.size();
                if (++p == lv.size() || isWord(lv[p], "END") || isWord(lv[p], "ELSE")) refuse("ELSE without a statement");
                scriptStatement(lv, p, out);
                out[skok].jump = out.size();
            } else {
                out[at].jump = out.size();
            }
            return;
        }
        const size_t e = statementEnd(lv, p);
        Nodes st = slice(lv, p, e);
        p = e;
        snippet_ = render(st).substr(0, 160);
        simpleScriptStatement(std::move(st), out);
    }

    // A statement's text for SQLite: its names bound, then every rewrite of a statement.
    std::string finish(Nodes st) {
        bindNames(st);
        prescan(st);
        rewriteLevel(st);
        return render(st);
    }

    static Node tempName(const std::string& name, bool sp) {
        Node w = word("temp", sp);
        w.value = upper(name);
        std::string q = "\"";
        for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
        w.text = "temp." + q + "\"";
        return w;
    }

    static Node quotedName(const std::string& name) {
        Node q;
        q.kind = K::QIdent;
        q.value = name;
        q.text = "\"";
        for (char c : name) q.text += c == '"' ? std::string("\"\"") : std::string(1, c);
        q.text += "\"";
        q.sp = true;
        return q;
    }

    static bool plainVariable(const std::string& name) {
        if (name.size() < 2 || name[0] != '@') return false;
        return std::all_of(name.begin() + 1, name.end(), [](char c) { return std::isalnum((unsigned char)c) || c == '_'; });
    }

    // Variables become bound parameters (@NAME) or their table variable's table, temporary tables
    // temp."#t", OBJECT_ID of a temporary table a query of the temporary schema.
    void bindNames(Nodes& lv) {
        for (size_t i = 0; i < lv.size(); ++i) {
            Node& n = lv[i];
            if (n.kind == K::Group || n.kind == K::Case) {
                bindNames(n.kids);
                continue;
            }
            // A MERGE is several statements: one list of placeholders would not bind them all.
            if (n.kind == K::Param && n.text[0] != '@') refuse("parameters (" + n.text + ") in a script or a MERGE");
            if (n.kind == K::Var && n.text.rfind("@@", 0) != 0) {
                if (scalars_.count(n.value)) {
                    n.kind = K::Param;
                    n.text = n.value;
                } else if (tables_.count(n.value)) {
                    n = tempName(n.value, n.sp);
                } else if (!tableVars_.count(n.value)) {
                    refuse("variable " + n.text + ", not declared in the batch");
                }
                continue;
            }
            if (!ctx_.script) continue;
            if (n.kind == K::Word && n.text[0] == '#' && n.value != "#") {
                n = tempName(n.text, n.sp);
                continue;
            }
            if (isWord(n, "OBJECT_ID") && i + 1 < lv.size() && lv[i + 1].kind == K::Group) {
                const Nodes& arg = lv[i + 1].kids;
                const std::string name = arg.size() == 1 && arg[0].kind == K::Str ? arg[0].value : std::string();
                static const std::string temp = "TEMPDB..#";
                if (upper(name).rfind(temp, 0) != 0) refuse("OBJECT_ID of anything but a temporary table (tempdb..#t)");
                Nodes q = fragment("(SELECT 1 FROM temp.sqlite_master WHERE type = 'table' AND lower(name) = lower(?))",
                                   {{str(name.substr(temp.size() - 1))}});
                q.front().sp = n.sp;
                lv[i] = std::move(q.front());
                lv.erase(lv.begin() + (long)i + 1);
            }
        }
    }

    void simpleScriptStatement(Nodes st, std::vector<AdaptedStatement>& out) {
        using Kind = AdaptedStatement::Kind;
        const std::string kw = st.front().kind == K::Word ? st.front().value : std::string();
        if (kw == "DECLARE") return scriptDeclare(st, out);
        if (kw == "RETURN") {
            if (st.size() > 1) refuse("RETURN with a value");
            out.push_back(only(Kind::Return));
            return;
        }
        if (kw == "RAISERROR") return raiserror(st, out);
        if (kw == "MERGE") return merge(st, out);
        if (kw == "DROP") return dropTable(st, out);
        if (kw == "SET" && st.size() > 1 && st[1].kind == K::Var) {
            if (st.size() < 4 || !isOp(st[2], "=")) refuse("SET " + st[1].text + " other than SET @v = value");
            AdaptedStatement a;
            a.kind = Kind::Assign;
            a.variables = {scalar(st[1])};
            Nodes q = {word("SELECT", false)};
            q.insert(q.end(), st.begin() + 3, st.end());
            a.sql = finish(std::move(q));
            out.push_back(std::move(a));
            return;
        }
        if (kw == "SELECT") {
            size_t t = 1;
            if (t < st.size() && isWord(st[t], "TOP")) t += 2;
            if (t + 1 < st.size() && st[t].kind == K::Var && isOp(st[t + 1], "=")) return selectAssign(st, t, out);
            const size_t into = findWord(st, "INTO");
            if (into != st.size()) return selectInto(st, into, out);
        }
        if (kw == "EXEC" || kw == "EXECUTE") {
            // A procedure's named arguments (@p = x) are not variables.
            if (auto a = statement(std::move(st))) out.push_back(std::move(*a));
            return;
        }
        bindNames(st);
        if (auto a = statement(std::move(st))) out.push_back(std::move(*a));
    }

    std::string scalar(const Node& v) {
        if (!scalars_.count(v.value)) refuse("variable " + v.text + ", not declared in the batch");
        return v.value;
    }

    // DECLARE @a INT [= x], @t TABLE (...): a typed table variable handed to a procedure (one name
    // of a database type) goes the way it does outside a script.
    void scriptDeclare(const Nodes& st, std::vector<AdaptedStatement>& out) {
        static const std::set<std::string> scalarTypes = {
            "INT",      "INTEGER", "BIGINT", "SMALLINT", "TINYINT", "BIT",      "DECIMAL",  "NUMERIC",
            "MONEY",    "FLOAT",   "REAL",   "VARCHAR",  "NVARCHAR", "CHAR",    "NCHAR",    "DATE",
            "DATETIME", "DATETIME2", "SYSNAME", "SMALLDATETIME", "TIME"};
        auto items = splitCommas(slice(st, 1, st.size()));
        if (items.size() == 1 && items[0].size() >= 2 && items[0][0].kind == K::Var && !isWord(items[0][1], "TABLE") &&
            !(items[0][1].kind == K::Word && scalarTypes.count(items[0][1].value)))
            return declare(st);
        for (auto& it : items) {
            if (it.size() < 2 || it[0].kind != K::Var || !plainVariable(it[0].text)) refuse("DECLARE");
            const std::string name = it[0].value;
            if (scalars_.count(name) || tables_.count(name) || tableVars_.count(name))
                refuse("variable " + it[0].text + " declared twice");
            size_t t = isWord(it[1], "AS") ? 2 : 1;
            if (t < it.size() && isWord(it[t], "TABLE")) {
                if (t + 2 != it.size() || it[t + 1].kind != K::Group) refuse("DECLARE " + it[0].text + " TABLE");
                tables_.insert(name);
                AdaptedStatement a;
                a.sql = "CREATE TABLE " + tempName(name, false).text + " (" + tableColumns(it[t + 1].kids) + ")";
                a.batchTable = tempName(name, false).text;
                out.push_back(std::move(a));
                continue;
            }
            if (t >= it.size() || it[t].kind != K::Word || !scalarTypes.count(it[t].value))
                refuse("DECLARE " + it[0].text + " of another type");
            ++t;
            if (t < it.size() && it[t].kind == K::Group) ++t;  // VARCHAR(20), DECIMAL(15,2)
            scalars_[name] = 1;
            if (t == it.size()) continue;
            if (!isOp(it[t], "=") || t + 1 == it.size()) refuse("DECLARE " + it[0].text);
            AdaptedStatement a;
            a.kind = AdaptedStatement::Kind::Assign;
            a.variables = {name};
            Nodes q = {word("SELECT", false)};
            q.insert(q.end(), it.begin() + (long)t + 1, it.end());
            a.sql = finish(std::move(q));
            out.push_back(std::move(a));
        }
    }

    // A table variable's columns: a name and a type (with its size) each, NULL or NOT NULL.
    std::string tableColumns(const Nodes& kids) {
        std::vector<std::string> cols;
        for (auto& c : splitCommas(kids)) {
            if (c.size() < 2 || !isName(c[0]) || c[1].kind != K::Word) refuse("a table variable's column");
            size_t k = 2;
            if (k < c.size() && c[k].kind == K::Group) {
                for (auto& x : c[k].kids)
                    if (x.kind != K::Num && x.kind != K::Comma) refuse("a table variable's column");
                ++k;
            }
            if (k < c.size() && isWord(c[k], "NOT")) ++k;
            if (k < c.size() && isWord(c[k], "NULL")) ++k;
            if (k != c.size()) refuse("a table variable's column with " + c[k].text);
            Nodes rest = slice(c, 1, c.size());
            cols.push_back(quotedName(nameOf(c[0])).text + " " + render(rest));
        }
        if (cols.empty()) refuse("a table variable without columns");
        std::string r;
        for (auto& c : cols) r += (r.empty() ? "" : ", ") + c;
        return r;
    }

    // SELECT [TOP n] @a = x, @b = y [FROM ...]: every item assigns.
    void selectAssign(const Nodes& st, size_t t, std::vector<AdaptedStatement>& out) {
        static const std::set<std::string> clauses = {"FROM", "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "EXCEPT", "INTERSECT"};
        size_t e = t;
        while (e < st.size() && !(st[e].kind == K::Word && clauses.count(st[e].value))) ++e;
        AdaptedStatement a;
        a.kind = AdaptedStatement::Kind::Assign;
        std::vector<Nodes> values;
        for (auto& item : splitCommas(slice(st, t, e))) {
            if (item.size() < 3 || item[0].kind != K::Var || !isOp(item[1], "="))
                refuse("SELECT that both assigns variables and returns values");
            a.variables.push_back(scalar(item[0]));
            values.push_back(slice(item, 2, item.size()));
            values.back().front().sp = true;
        }
        Nodes q = slice(st, 0, t);
        Nodes v = joinCommas(values);
        q.insert(q.end(), v.begin(), v.end());
        q.insert(q.end(), st.begin() + (long)e, st.end());
        a.sql = finish(std::move(q));
        out.push_back(std::move(a));
    }

    // SELECT ... INTO #t FROM ... -> CREATE TABLE temp."#t" AS SELECT ... FROM ...
    void selectInto(const Nodes& st, size_t into, std::vector<AdaptedStatement>& out) {
        if (into + 1 >= st.size() || st[into + 1].kind != K::Word || st[into + 1].text[0] != '#' ||
            (into + 2 < st.size() && st[into + 2].kind == K::Dot))
            refuse("SELECT ... INTO a table of the database");
        const std::string table = tempName(st[into + 1].text, false).text;
        Nodes q = slice(st, 0, into);
        q.insert(q.end(), st.begin() + (long)into + 2, st.end());
        AdaptedStatement a;
        a.sql = "CREATE TABLE " + table + " AS " + finish(std::move(q));
        out.push_back(std::move(a));
    }

    // DROP TABLE [IF EXISTS] #t | @t: only the script's own tables.
    void dropTable(const Nodes& st, std::vector<AdaptedStatement>& out) {
        size_t i = 1;
        if (i >= st.size() || !isWord(st[i], "TABLE")) refuse("DROP of anything but a temporary table");
        ++i;
        const bool ifExists = i + 1 < st.size() && isWord(st[i], "IF") && isWord(st[i + 1], "EXISTS");
        if (ifExists) i += 2;
        auto names = splitCommas(slice(st, i, st.size()));
        if (names.empty()) refuse("DROP TABLE without a table");
        for (auto& n : names) {
            if (n.size() != 1 || n[0].kind != K::Word || n[0].text[0] != '#')
                refuse("DROP TABLE of a table of the database");
            AdaptedStatement a;
            a.sql = std::string("DROP TABLE ") + (ifExists ? "IF EXISTS " : "") + tempName(n[0].text, false).text;
            out.push_back(std::move(a));
        }
    }

    // RAISERROR('text', severity, state): an error (severity 11 or more) fails the run with its text.
    void raiserror(const Nodes& st, std::vector<AdaptedStatement>& out) {
        if (st.size() != 2 || st[1].kind != K::Group) refuse("RAISERROR with options");
        auto args = splitCommas(st[1].kids);
        if (args.size() != 3) refuse("RAISERROR with arguments to substitute");
        if (args[0].size() != 1 || args[0][0].kind != K::Str) refuse("RAISERROR of anything but a text");
        if (args[1].size() != 1 || args[1][0].kind != K::Num || args[2].size() != 1 || args[2][0].kind != K::Num)
            refuse("RAISERROR with a severity or state that is not a number");
        const int severity = std::atoi(args[1][0].text.c_str());
        if (severity < 11) refuse("RAISERROR of severity " + args[1][0].text + " (a message, not an error)");
        AdaptedStatement a;
        a.kind = AdaptedStatement::Kind::Check;
        a.sql = "SELECT 1";
        a.message = args[0][0].value;
        out.push_back(std::move(a));
    }

    // INSERT INTO t (columns) VALUES ... | SELECT ...: where the columns leave out t's identity,
    // each row takes the next number.
    void numberIdentity(Nodes& st) const {
        if (!ctx_.identityColumn || st.size() < 4 || !isWord(st[1], "INTO")) return;
        const size_t e = nameEnd(st, 2);
        if (e == 2 || e + 1 >= st.size() || st[e].kind != K::Group) return;
        if (!(isWord(st[e + 1], "VALUES") || isWord(st[e + 1], "SELECT") || isWord(st[e + 1], "WITH"))) return;
        const std::string identity = ctx_.identityColumn(nameOf(st[e - 1]));
        if (identity.empty()) return;
        for (const auto& c : splitCommas(st[e].kids))
            if (c.size() == 1 && isName(c[0]) && upper(nameOf(c[0])) == upper(identity)) return;
        const Nodes table = slice(st, 2, e);
        Nodes cols = st[e].kids;
        cols.push_back(comma());
        cols.push_back(quotedName(identity));
        Nodes out = slice(st, 0, 2);
        out.insert(out.end(), table.begin(), table.end());
        Nodes rest = fragment("? SELECT *, (SELECT ifnull(max(?), 0) FROM ?) + row_number() OVER () FROM ?",
                              {{group(cols)}, {quotedName(identity)}, table, {group(slice(st, e + 1, st.size()))}});
        out.insert(out.end(), rest.begin(), rest.end());
        st = std::move(out);
    }

    // ---- MERGE ------------------------------------------------------------------------------

    struct MergeClause {
        bool matched = false;
        Nodes condition;          // after AND, empty when none
        std::string action;       // UPDATE, DELETE, INSERT
        Nodes body;               // UPDATE: the assignments; INSERT: the column list group (or empty)
        Nodes values;             // INSERT: the values' group
    };

    void merge(const Nodes& st, std::vector<AdaptedStatement>& out) {
        size_t i = 1;
        if (i < st.size() && isWord(st[i], "TOP")) refuse("MERGE TOP");
        if (i < st.size() && isWord(st[i], "INTO")) ++i;
        const size_t te = nameEnd(st, i);
        if (te == i) refuse("MERGE without a target table");
        Nodes target = slice(st, i, te);
        i = te;
        if (i < st.size() && isWord(st[i], "AS")) ++i;
        std::string talias = nameOf(target.back());
        if (i < st.size() && isName(st[i]) && !isWord(st[i], "USING")) talias = nameOf(st[i++]);
        if (i >= st.size() || !isWord(st[i], "USING")) refuse("MERGE without USING");
        ++i;
        Nodes source;  // the source as a query
        std::string salias;
        if (i < st.size() && st[i].kind == K::Group) {
            source = st[i].kids;
            if (source.empty() || !(isWord(source[0], "VALUES") || isWord(source[0], "SELECT")))
                refuse("MERGE USING a derived table that is not VALUES or SELECT");
            ++i;
        } else {
            const size_t se = nameEnd(st, i);
            if (se == i) refuse("MERGE USING without a source");
            source = fragment("SELECT * FROM ?", {slice(st, i, se)});
            salias = nameOf(st[se - 1]);
            i = se;
        }
        if (i < st.size() && isWord(st[i], "AS")) ++i;
        if (i < st.size() && isName(st[i]) && !isWord(st[i], "ON")) salias = nameOf(st[i++]);
        if (salias.empty()) refuse("MERGE USING a derived table without its name");
        Nodes columns;
        if (i < st.size() && st[i].kind == K::Group) columns = {st[i++]};
        if (isWord(source[0], "VALUES") && columns.empty()) refuse("MERGE USING (VALUES ...) without column names");
        if (i >= st.size() || !isWord(st[i], "ON")) refuse("MERGE without ON");
        const size_t ob = ++i;
        while (i < st.size() && !isWord(st[i], "WHEN") && !isWord(st[i], "OUTPUT")) ++i;
        if (i == ob) refuse("MERGE without a join condition");
        const Nodes on = slice(st, ob, i);
        std::vector<MergeClause> clauses;
        while (i < st.size() && isWord(st[i], "WHEN")) {
            MergeClause c;
            size_t k = i + 1;
            if (k < st.size() && isWord(st[k], "NOT")) ++k;
            else c.matched = true;
            if (k >= st.size() || !isWord(st[k], "MATCHED")) refuse("MERGE ... WHEN without MATCHED");
            ++k;
            if (!c.matched && k + 1 < st.size() && isWord(st[k], "BY")) {
                if (isWord(st[k + 1], "SOURCE")) refuse("MERGE ... WHEN NOT MATCHED BY SOURCE");
                if (!isWord(st[k + 1], "TARGET")) refuse("MERGE ... WHEN NOT MATCHED BY " + st[k + 1].text);
                k += 2;
            }
            const size_t then = findWord(st, "THEN", k);
            if (then == st.size()) refuse("MERGE ... WHEN without THEN");
            if (then != k) {
                if (!isWord(st[k], "AND") || then == k + 1) refuse("MERGE ... WHEN with " + st[k].text);
                c.condition = slice(st, k + 1, then);
            }
            size_t e = then + 1;
            while (e < st.size() && !isWord(st[e], "WHEN") && !isWord(st[e], "OUTPUT")) ++e;
            Nodes body = slice(st, then + 1, e);
            if (body.empty()) refuse("MERGE ... THEN without an action");
            c.action = body[0].kind == K::Word ? body[0].value : "";
            if (c.matched && c.action == "UPDATE") {
                if (body.size() < 3 || !isWord(body[1], "SET")) refuse("MERGE ... THEN UPDATE without SET");
                c.body = slice(body, 2, body.size());
            } else if (c.matched && c.action == "DELETE") {
                if (body.size() != 1) refuse("MERGE ... THEN DELETE with " + body[1].text);
            } else if (!c.matched && c.action == "INSERT") {
                size_t v = 1;
                if (v < body.size() && body[v].kind == K::Group) c.body = {body[v++]};
                if (v + 2 != body.size() || !isWord(body[v], "VALUES") || body[v + 1].kind != K::Group)
                    refuse("MERGE ... THEN INSERT other than INSERT [(columns)] VALUES (...)");
                c.values = {body[v + 1]};
            } else {
                refuse("MERGE ... THEN " + body[0].text);
            }
            clauses.push_back(std::move(c));
            i = e;
        }
        if (clauses.empty()) refuse("MERGE without WHEN");
        const auto count = [&](bool m) {
            return std::count_if(clauses.begin(), clauses.end(), [&](const MergeClause& c) { return c.matched == m; });
        };
        if (count(true) > 1) refuse("MERGE with two WHEN MATCHED clauses");
        if (count(false) > 1) refuse("MERGE with two WHEN NOT MATCHED clauses");
        // OUTPUT items ... [INTO target [(columns)]]
        std::vector<Nodes> output;
        std::string outputInsert;
        if (i < st.size() && isWord(st[i], "OUTPUT")) {
            const size_t into = findWord(st, "INTO", i + 1);
            output = splitCommas(slice(st, i + 1, into));
            if (output.empty()) refuse("MERGE ... OUTPUT without columns");
            if (into != st.size()) {
                // The rows go into the table by the script's runner.
                if (!ctx_.script) refuse("MERGE ... OUTPUT ... INTO outside a script");
                Nodes t = slice(st, into + 1, st.size());
                if (t.empty()) refuse("MERGE ... OUTPUT ... INTO without a table");
                std::string cols;
                if (t.back().kind == K::Group) {
                    cols = " " + render({t.back()});
                    t.pop_back();
                }
                if (nameEnd(t, 0) != t.size() && !(t.size() == 1 && t[0].kind == K::Var))
                    refuse("MERGE ... OUTPUT ... INTO " + render(t));
                bindNames(t);
                std::string marks;
                for (size_t k = 0; k < output.size(); ++k) marks += k ? ", ?" : "?";
                outputInsert = "INSERT INTO " + render(t) + cols + " VALUES (" + marks + ")";
            }
            i = st.size();
        }
        if (i != st.size()) refuse("MERGE with " + st[i].text);

        // The source with whether each row matches the target as it was.
        const Node copy = tempName("hyk$merge", true);
        const Nodes ta = {quotedName(talias)}, sa = {quotedName(salias)};
        Nodes cte = sa;
        if (!columns.empty()) cte.push_back(columns[0]);
        std::vector<AdaptedStatement> parts;
        auto add = [&](std::string sql) {
            AdaptedStatement a;
            a.sql = std::move(sql);
            parts.push_back(std::move(a));
        };
        add("DROP TABLE IF EXISTS " + copy.text);
        add("CREATE TABLE " + copy.text + " AS " +
            finish(fragment("WITH ? AS ? SELECT ?.*, EXISTS (SELECT 1 FROM ? AS ? WHERE ?) AS \"hyk$matched\" FROM ?",
                            {cte, {group(source)}, sa, target, ta, on, sa})));
        const MergeClause* matched = nullptr;
        const MergeClause* inserting = nullptr;
        for (const auto& c : clauses) (c.matched ? matched : inserting) = &c;
        auto when = [&](const MergeClause& c, Nodes cond) {
            if (!c.condition.empty()) {
                Nodes w = fragment("? AND ?", {{group(cond)}, {group(c.condition)}});
                return w;
            }
            return cond;
        };
        auto returning = [&](const std::string& action) -> std::string {
            if (output.empty()) return "";
            std::vector<Nodes> items;
            for (const auto& o : output) {
                // $action or inserted.x / deleted.x, then [AS] name
                const size_t xl = isWord(o[0], "$ACTION") ? 1 : o.size() >= 3 && o[1].kind == K::Dot ? 3 : 0;
                const bool named = xl && ((o.size() == xl + 1 && isName(o[xl])) ||
                                          (o.size() == xl + 2 && isWord(o[xl], "AS") && isName(o[xl + 1])));
                if (!xl || (o.size() != xl && !named))
                    refuse("MERGE ... OUTPUT of " + render(o) + " (only $action, inserted.x and deleted.x)");
                Nodes alias;
                if (named) alias = {word("AS"), o.back()};
                Nodes v;
                if (xl == 1) {
                    v = {str(action)};
                } else if ((isWord(o[0], "INSERTED") || isWord(o[0], "DELETED")) && isName(o[2])) {
                    const bool inserted = isWord(o[0], "INSERTED");
                    if (!inserted && action == "UPDATE") refuse("MERGE ... OUTPUT deleted." + o[2].text + " of an update");
                    if (inserted == (action != "DELETE")) v = {o[2]};
                    else v = {word("NULL")};
                } else {
                    refuse("MERGE ... OUTPUT of " + render(o) + " (only $action, inserted.x and deleted.x)");
                }
                v.insert(v.end(), alias.begin(), alias.end());
                items.push_back(std::move(v));
            }
            return " RETURNING " + render(joinCommas(items));
        };
        auto withOutput = [&](std::string sql, const std::string& action) {
            add(sql + returning(action));
            parts.back().outputInsert = outputInsert;
        };
        if (matched) {
            Nodes cond = when(*matched, on);
            // T-SQL refuses to change a target row that two source rows match.
            AdaptedStatement check;
            check.kind = AdaptedStatement::Kind::Check;
            check.sql = finish(fragment("SELECT 1 FROM ? AS ? JOIN ? AS ? ON ? GROUP BY ?.rowid HAVING count(*) > 1",
                                        {target, ta, {copy}, sa, cond, ta}));
            check.message = "MERGE: a row of " + render(target) +
                            " matches more than one row of the source, and a row is updated or deleted only once.";
            parts.push_back(std::move(check));
            if (matched->action == "UPDATE") {
                auto assignments = splitCommas(matched->body);
                for (auto& a : assignments) {
                    size_t ne = nameEnd(a, 0);
                    if (ne < 1 || ne >= a.size() || !isOp(a[ne], "=")) refuse("MERGE ... UPDATE SET " + render(a));
                    if (ne == 3 && upper(nameOf(a[0])) != upper(talias)) refuse("MERGE ... UPDATE SET of another table's column");
                    if (ne > 3) refuse("MERGE ... UPDATE SET " + render(a));
                    a.erase(a.begin(), a.begin() + (long)(ne - 1));
                    a.front().sp = true;
                }
                withOutput(finish(fragment("UPDATE ? AS ? SET ? FROM ? AS ? WHERE ?",
                                           {target, ta, joinCommas(assignments), {copy}, sa, cond})),
                           "UPDATE");
            } else {
                withOutput(finish(fragment("DELETE FROM ? AS ? WHERE EXISTS (SELECT 1 FROM ? AS ? WHERE ?)",
                                           {target, ta, {copy}, sa, cond})),
                           "DELETE");
            }
        }
        if (inserting) {
            Nodes cond = when(*inserting, fragment("NOT ?.\"hyk$matched\"", {sa}));
            Nodes ins = fragment("INSERT INTO ? ? SELECT ? FROM ? AS ? WHERE ?",
                                 {target, inserting->body, inserting->values[0].kids, {copy}, sa, cond});
            numberIdentity(ins);
            withOutput(finish(std::move(ins)), "INSERT");
        }
        add("DROP TABLE " + copy.text);
        for (size_t k = 1; k < parts.size(); ++k) parts[k].continues = true;
        for (auto& a : parts) out.push_back(std::move(a));
    }

    // ---- EXEC ----------------------------------------------------------------------------

    AdaptedStatement exec(const Nodes& st) {
        AdaptedStatement a;
        a.kind = AdaptedStatement::Kind::Exec;
        size_t i = 1;
        if (i < st.size() && st[i].kind == K::Var) refuse("EXEC with a return value " + st[i].text + " =");
        if (i < st.size() && st[i].kind == K::Group) refuse("dynamic SQL EXEC(...)");
        size_t e = nameEnd(st, i);
        if (e == i) refuse("EXEC without a procedure name");
        a.procedure = nameOf(st[e - 1]);
        for (auto& arg : splitCommas(slice(st, e, st.size()))) {
            if (arg.empty()) refuse("an empty EXEC argument");
            ProcArg p;
            size_t v = 0;
            if (arg.size() >= 2 && arg[0].kind == K::Var && isOp(arg[1], "=")) {
                p.name = arg[0].text.substr(1);
                v = 2;
            }
            Nodes val = slice(arg, v, arg.size());
            if (!val.empty() && (isWord(val.back(), "OUTPUT") || isWord(val.back(), "OUT")))
                refuse("OUTPUT parameters");
            if (val.size() == 1 && val[0].kind == K::Str) {
                p.text = val[0].value;
                p.quoted = true;
            } else if (val.size() == 1 && (val[0].kind == K::Num || val[0].kind == K::Word)) {
                p.text = val[0].text;
            } else if (val.size() == 2 && (isOp(val[0], "-") || isOp(val[0], "+")) && val[1].kind == K::Num) {
                p.text = (val[0].text == "-" ? "-" : "") + val[1].text;
            } else if (val.size() == 1 && val[0].kind == K::Var) {
                auto it = tableVars_.find(val[0].value);
                if (it == tableVars_.end()) refuse("variable " + val[0].text + " as an EXEC argument");
                p.text = val[0].text;
                p.table = true;
                p.rows = it->second;
            } else {
                refuse("an EXEC argument that is an expression (" + render(val) + ")");
            }
            a.args.push_back(std::move(p));
        }
        return a;
    }

    // DECLARE @t HYK.SomeTableType: a table variable handed to a procedure of the same batch.
    void declare(const Nodes& st) {
        if (st.size() < 3 || st[1].kind != K::Var) refuse("DECLARE");
        if (isWord(st[2], "CURSOR") || (st.size() > 3 && isWord(st[3], "CURSOR"))) refuse("cursors");
        size_t t = isWord(st[2], "AS") ? 3 : 2;
        size_t e = nameEnd(st, t);
        static const std::set<std::string> scalarTypes = {"INT",         "INTEGER",
                                                          "BIGINT",      "SMALLINT",
                                                          "TINYINT",     "BIT",
                                                          "DECIMAL",     "NUMERIC",
                                                          "MONEY",       "FLOAT",
                                                          "REAL",        "VARCHAR",
                                                          "NVARCHAR",    "CHAR",
                                                          "NCHAR",       "TEXT",
                                                          "NTEXT",       "DATE",
                                                          "DATETIME",    "DATETIME2",
                                                          "SYSNAME",     "UNIQUEIDENTIFIER",
                                                          "VARBINARY",   "BINARY",
                                                          "XML",         "TABLE",
                                                          "SQL_VARIANT", "SMALLDATETIME",
                                                          "TIME"};
        if (e == t || e != st.size() || (e - t == 1 && st[t].kind == K::Word && scalarTypes.count(st[t].value)))
            refuse("variables (DECLARE " + st[1].text + " ...)");
        tableVars_[st[1].value] = {};
    }

    // INSERT INTO @t SELECT 1 UNION ALL SELECT 2 | VALUES (1), (2)
    void insertIntoTableVar(const Nodes& st, size_t t) {
        auto it = tableVars_.find(st[t].value);
        if (it == tableVars_.end()) refuse("variable " + st[t].text);
        auto literal = [&](const Nodes& v) -> std::string {
            if (v.size() == 1 && v[0].kind == K::Str) return v[0].value;
            if (v.size() == 1 && v[0].kind == K::Num) return v[0].text;
            if (v.size() == 2 && isOp(v[0], "-") && v[1].kind == K::Num) return "-" + v[1].text;
            refuse("INSERT INTO a table variable of anything but constants");
        };
        size_t i = t + 1;
        if (i < st.size() && st[i].kind == K::Group) ++i;  // column list
        if (i < st.size() && isWord(st[i], "VALUES")) {
            for (auto& row : splitCommas(slice(st, i + 1, st.size()))) {
                if (row.size() != 1 || row[0].kind != K::Group) refuse("INSERT INTO a table variable");
                it->second.push_back(literal(row[0].kids));
            }
            return;
        }
        while (i < st.size()) {
            if (!isWord(st[i], "SELECT")) refuse("INSERT INTO a table variable");
            size_t e = i + 1;
            while (e < st.size() && !isWord(st[e], "UNION")) ++e;
            it->second.push_back(literal(slice(st, i + 1, e)));
            i = e;
            if (i < st.size()) {
                ++i;
                if (i < st.size() && isWord(st[i], "ALL")) ++i;
            }
        }
    }

    // ---- statement forms -------------------------------------------------------------------

    // IF c1 SELECT a [ELSE IF c2 SELECT b]... [ELSE SELECT z]  ->  SELECT CASE WHEN ... END
    Nodes ifToSelect(const Nodes& st) {
        std::vector<std::pair<Nodes, Nodes>> branches;
        Nodes elseExpr;
        bool hasElse = false;
        Nodes lastBranch;
        size_t i = 0;
        for (;;) {
            ++i;  // IF
            size_t s = findWord(st, "SELECT", i);
            if (s == st.size()) refuse("IF without a SELECT branch (IF ... BEGIN, UPDATE, RETURN ...)");
            size_t e = findWord(st, "ELSE", s + 1);
            Nodes cond = slice(st, i, s);
            if (cond.empty()) refuse("IF without a condition");
            lastBranch = slice(st, s, e);
            branches.push_back({std::move(cond), branchExpr(lastBranch)});
            if (e == st.size()) break;
            i = e + 1;
            if (i < st.size() && isWord(st[i], "IF")) continue;
            if (i < st.size() && isWord(st[i], "SELECT")) {
                elseExpr = branchExpr(slice(st, i, st.size()));
                hasElse = true;
                break;
            }
            refuse("IF ... ELSE followed by something other than SELECT");
        }
        if (!hasElse && branches.size() == 1)
            return fragment("SELECT * FROM ? WHERE ?", {{group(lastBranch)}, branches[0].first});
        Node c = word("CASE", false);
        c.kind = K::Case;
        c.value = "END";
        for (auto& [cond, expr] : branches) {
            c.kids.push_back(word("WHEN", c.kids.empty() ? false : true));
            c.kids.insert(c.kids.end(), cond.begin(), cond.end());
            c.kids.push_back(word("THEN"));
            c.kids.insert(c.kids.end(), expr.begin(), expr.end());
        }
        if (hasElse) {
            c.kids.push_back(word("ELSE"));
            c.kids.insert(c.kids.end(), elseExpr.begin(), elseExpr.end());
        }
        return {word("SELECT", false), c};
    }

    // A SELECT branch as one value: the expression itself, or the query as a scalar subquery.
    Nodes branchExpr(const Nodes& sel) {
        Nodes rest = slice(sel, 1, sel.size());
        for (const auto& n : rest)
            if (n.kind == K::Comma) refuse("IF ... SELECT of several columns");
        static const char* clauses[] = {"FROM", "WHERE", "GROUP", "ORDER", "UNION", "TOP", "DISTINCT", "HAVING"};
        for (const char* c : clauses)
            if (findWord(rest, c) != rest.size()) return {group(sel)};
        size_t as = findWord(rest, "AS");
        if (as != rest.size()) rest.resize(as);
        if (rest.empty()) refuse("IF ... SELECT without a value");
        rest.front().sp = true;
        return rest;
    }

    // DELETE t WHERE ... -> DELETE FROM t WHERE ...; a delete through a join is refused.
    void deleteForm(Nodes& st) {
        if (st.size() > 1 && isWord(st[1], "TOP")) refuse("DELETE TOP");
        size_t from = findWord(st, "FROM");
        if (from == st.size()) {
            if (nameEnd(st, 1) > 1) st.insert(st.begin() + 1, word("FROM"));
        } else if (from != 1 || findWord(st, "FROM", from + 1) != st.size()) {
            refuse("DELETE through a join (DELETE ... FROM ... JOIN)");
        }
    }

    struct FromItem {
        Nodes join;               // "," or the join keywords; empty for the first item
        Nodes table;              // name parts or a derived table, with the alias
        std::string alias, name;  // upper case
        Nodes on;                 // join condition
        bool outer = false;
    };

    static bool joinStart(const Nodes& lv, size_t i) {
        static const std::set<std::string> w = {"JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS"};
        return i < lv.size() && lv[i].kind == K::Word && w.count(lv[i].value);
    }

    std::vector<FromItem> parseFrom(const Nodes& lv) {
        std::vector<FromItem> items;
        size_t i = 0;
        while (i < lv.size()) {
            FromItem it;
            if (!items.empty()) {
                if (lv[i].kind == K::Comma) {
                    it.join.push_back(lv[i++]);
                } else {
                    while (i < lv.size() && !isWord(lv[i], "JOIN")) {
                        if (!joinStart(lv, i) && !isWord(lv[i], "OUTER")) refuse("UPDATE ... FROM with " + lv[i].text);
                        if (isWord(lv[i], "LEFT") || isWord(lv[i], "RIGHT") || isWord(lv[i], "FULL")) it.outer = true;
                        it.join.push_back(lv[i++]);
                    }
                    if (i == lv.size()) refuse("UPDATE ... FROM with a malformed join");
                    it.join.push_back(lv[i++]);
                }
            }
            size_t b = i;
            if (i < lv.size() && lv[i].kind == K::Group)
                ++i;
            else {
                size_t e = nameEnd(lv, i);
                if (e == i) refuse("UPDATE ... FROM with a malformed table");
                it.name = upper(nameOf(lv[e - 1]));
                i = e;
            }
            if (i < lv.size() && isWord(lv[i], "AS")) ++i;
            if (i < lv.size() && isName(lv[i]) && !isWord(lv[i], "ON") && !joinStart(lv, i)) {
                it.alias = upper(nameOf(lv[i]));
                ++i;
            }
            it.table = slice(lv, b, i);
            if (i < lv.size() && isWord(lv[i], "ON")) {
                size_t c = ++i;
                while (i < lv.size() && lv[i].kind != K::Comma && !joinStart(lv, i)) ++i;
                it.on = slice(lv, c, i);
            }
            items.push_back(std::move(it));
        }
        return items;
    }

    // UPDATE x SET ... FROM ... (x an alias or a table of the FROM list) -> SQLite's UPDATE FROM.
    void updateFrom(Nodes& st) {
        size_t u = 0;
        if (isWord(st[0], "WITH")) {
            u = findWord(st, "UPDATE");
            if (u == st.size()) return;
        }
        if (u + 1 < st.size() && isWord(st[u + 1], "TOP")) refuse("UPDATE TOP");
        size_t te = nameEnd(st, u + 1);
        if (te == u + 1 || te >= st.size() || !isWord(st[te], "SET")) return;
        size_t from = findWord(st, "FROM", te + 1);
        size_t where = findWord(st, "WHERE", te + 1);
        size_t setEnd = std::min(from, where);
        // SQLite takes no table prefix on the assigned columns.
        auto assignments = splitCommas(slice(st, te + 1, setEnd));
        for (auto& a : assignments) {
            size_t ne = nameEnd(a, 0);
            if (ne > 1 && ne < a.size() && isOp(a[ne], "=")) a.erase(a.begin(), a.begin() + (long)(ne - 1));
        }
        Nodes head = slice(st, 0, te);
        Nodes tail = slice(st, setEnd, st.size());
        const Node setKw = st[te];
        if (from == st.size()) {
            st = head;
            st.push_back(setKw);
            Nodes as = joinCommas(assignments);
            st.insert(st.end(), as.begin(), as.end());
            st.insert(st.end(), tail.begin(), tail.end());
            return;
        }
        if (where != st.size() && where < from) refuse("UPDATE with WHERE before FROM");
        std::string target = upper(nameOf(st[te - 1]));
        bool qualified = te - (u + 1) > 1;
        auto items = parseFrom(slice(st, from + 1, where));
        size_t m = items.size();
        for (size_t k = 0; k < items.size(); ++k) {
            if ((!qualified && items[k].alias == target) || (items[k].alias.empty() && items[k].name == target)) {
                m = k;
                break;
            }
        }
        Nodes out = slice(st, 0, u + 1);
        if (m == items.size()) {  // the target is not in the FROM list: SQLite reads it the same way
            out.insert(out.end(), st.begin() + (long)(u + 1), st.begin() + (long)te);
            out.push_back(setKw);
            Nodes as = joinCommas(assignments);
            out.insert(out.end(), as.begin(), as.end());
            out.insert(out.end(), st.begin() + (long)from, st.end());
            st = std::move(out);
            return;
        }
        if (items[m].outer || (m + 1 < items.size() && items[m + 1].outer && m == 0))
            refuse("UPDATE ... FROM with the updated table in an outer join");
        if (items[m].table.front().kind == K::Group) refuse("UPDATE of a derived table");
        // UPDATE <table> AS <alias>
        Nodes tbl = items[m].table;
        if (!items[m].alias.empty()) {
            if (tbl.size() >= 2 && isWord(tbl[tbl.size() - 2], "AS")) tbl.erase(tbl.end() - 2);
            tbl.insert(tbl.end() - 1, word("AS"));
        }
        tbl.front().sp = true;
        out.insert(out.end(), tbl.begin(), tbl.end());
        out.push_back(setKw);
        Nodes as = joinCommas(assignments);
        out.insert(out.end(), as.begin(), as.end());

        std::vector<Nodes> conds;
        if (!items[m].on.empty()) conds.push_back(items[m].on);
        std::vector<FromItem> rest;
        for (size_t k = 0; k < items.size(); ++k)
            if (k != m) rest.push_back(items[k]);
        bool allInner = std::none_of(rest.begin(), rest.end(), [](const FromItem& f) { return f.outer; });
        // The FROM list cannot name the updated table in its ON clauses: inner joins become a
        // plain list with their conditions in WHERE.
        for (size_t k = 0; k < rest.size(); ++k) {
            if ((k == 0 || allInner) && !rest[k].on.empty()) {
                conds.push_back(rest[k].on);
                rest[k].on.clear();
                rest[k].join = k == 0 ? Nodes{} : Nodes{comma()};
            }
            if (k == 0) rest[k].join.clear();
        }
        if (!rest.empty()) {
            out.push_back(word("FROM"));
            for (auto& f : rest) {
                out.insert(out.end(), f.join.begin(), f.join.end());
                Nodes t = f.table;
                t.front().sp = true;
                out.insert(out.end(), t.begin(), t.end());
                if (!f.on.empty()) {
                    out.push_back(word("ON"));
                    out.insert(out.end(), f.on.begin(), f.on.end());
                }
            }
        }
        if (where != st.size()) conds.push_back(slice(st, where + 1, st.size()));
        if (!conds.empty()) {
            out.push_back(word("WHERE"));
            for (size_t k = 0; k < conds.size(); ++k) {
                if (k) out.push_back(word("AND"));
                out.push_back(group(conds[k]));
            }
        }
        st = std::move(out);
    }

    // ---- expressions, level by level ------------------------------------------------------

    void rewriteLevel(Nodes& lv) {
        for (auto& n : lv)
            if (n.kind == K::Group || n.kind == K::Case) rewriteLevel(n.kids);
        checkLevel(lv);
        removeHints(lv);
        schemaTableStar(lv);
        rewriteCalls(lv);
        rewriteTop(lv);
        rewriteExpressions(lv);
        rewriteForXml(lv);
    }

    void checkLevel(const Nodes& lv) const {
        for (size_t i = 0; i < lv.size(); ++i) {
            const Node& n = lv[i];
            if (n.kind == K::Var) refuse("variables (" + n.text + ")");
            if (isWord(n, "INTO") && (i == 0 || !isWord(lv[i - 1], "INSERT"))) refuse("SELECT ... INTO");
            if (isWord(n, "OPTION") && i + 1 < lv.size() && lv[i + 1].kind == K::Group) refuse("OPTION (query hints)");
            if (isWord(n, "COLLATE")) refuse("COLLATE");
            if (isWord(n, "OUTPUT") && i + 1 < lv.size() &&
                (isWord(lv[i + 1], "INSERTED") || isWord(lv[i + 1], "DELETED")))
                refuse("OUTPUT clauses");
            if (isWord(n, "FOR") && !(i + 1 < lv.size() && isWord(lv[i + 1], "XML")))
                refuse("FOR " + (i + 1 < lv.size() ? lv[i + 1].text : std::string()));
        }
    }

    // HYK.TraPlat.* -> TraPlat.* (SQLite names a table's columns by the table alone).
    static void schemaTableStar(Nodes& lv) {
        for (size_t i = 0; i + 4 < lv.size(); ++i) {
            if (isName(lv[i]) && lv[i + 1].kind == K::Dot && isName(lv[i + 2]) && lv[i + 3].kind == K::Dot &&
                isOp(lv[i + 4], "*") && !(i > 0 && lv[i - 1].kind == K::Dot)) {
                bool sp = lv[i].sp;
                lv.erase(lv.begin() + (long)i, lv.begin() + (long)i + 2);
                lv[i].sp = sp;
            }
        }
    }

    static bool isHintList(const Nodes& kids, bool bare) {
        if (kids.empty()) return false;
        auto parts = splitCommas(kids);
        if (bare && parts.size() != 1) return false;
        for (auto& p : parts) {
            if (p.size() == 1 && p[0].kind == K::Word && hintWords().count(p[0].value)) continue;
            if (!bare && !p.empty() && isWord(p[0], "INDEX")) continue;
            return false;
        }
        return true;
    }

    static void removeHints(Nodes& lv) {
        for (size_t i = 0; i < lv.size(); ++i) {
            if (isWord(lv[i], "WITH") && i + 1 < lv.size() && lv[i + 1].kind == K::Group &&
                isHintList(lv[i + 1].kids, false)) {
                lv.erase(lv.begin() + (long)i, lv.begin() + (long)i + 2);
                --i;
            } else if (lv[i].kind == K::Group && i > 0 && isName(lv[i - 1]) && isHintList(lv[i].kids, true)) {
                lv.erase(lv.begin() + (long)i);
                --i;
            }
        }
    }

    TypeInfo typeOf(const Nodes& t) const {
        if (t.empty() || t[0].kind != K::Word) refuse("CONVERT/CAST without a type");
        std::string name = lowerCase(t[0].text);
        std::vector<std::string> args;
        if (t.size() > 2) refuse("CONVERT/CAST to type " + render(t));
        if (t.size() == 2) {
            if (t[1].kind != K::Group) refuse("CONVERT/CAST to type " + render(t));
            for (auto& a : splitCommas(t[1].kids)) {
                if (a.size() != 1 || !(a[0].kind == K::Num || isWord(a[0], "MAX")))
                    refuse("CONVERT/CAST to type " + render(t));
                args.push_back(lowerCase(a[0].text));
            }
        }
        TypeInfo ti;
        static const std::set<std::string> ints = {"int", "integer", "bigint", "smallint", "tinyint", "bit"};
        static const std::set<std::string> decs = {"decimal", "numeric", "dec", "money", "smallmoney"};
        static const std::set<std::string> chars = {"varchar", "nvarchar", "char", "nchar", "text", "ntext", "sysname"};
        static const std::set<std::string> dates = {"datetime", "datetime2", "smalldatetime", "date"};
        if (ints.count(name) || name == "float" || name == "real") {
            if (!args.empty() && name != "float") refuse("CONVERT/CAST to type " + render(t));
            ti.norm = name;
            ti.ty = Ty::Num;
            if (name != "float" && name != "real") ti.scale = 0;
            static const std::map<std::string, int> digits = {{"int", 10},     {"integer", 10}, {"bigint", 19},
                                                              {"smallint", 5}, {"tinyint", 3},  {"bit", 1}};
            auto d = digits.find(name);
            ti.num = d == digits.end() ? Num::floatType() : Num::integral(d->second);
        } else if (decs.count(name)) {
            if (args.size() > 2 || ((name == "money" || name == "smallmoney") && !args.empty()))
                refuse("CONVERT/CAST to type " + render(t));
            ti.norm = name;
            if (!args.empty()) {
                ti.norm += "(" + args[0] + (args.size() > 1 ? "," + args[1] : std::string()) + ")";
            }
            ti.ty = Ty::Num;
            ti.scale = args.size() > 1 ? std::atoi(args[1].c_str()) : (name == "money" || name == "smallmoney") ? 4 : 0;
            int precision = !args.empty() ? std::atoi(args[0].c_str()) : name == "money" ? 19 : name == "smallmoney" ? 10 : 18;
            ti.num = Num::decimal(precision, ti.scale);
        } else if (chars.count(name)) {
            if (args.size() > 1) refuse("CONVERT/CAST to type " + render(t));
            // Without a length CAST and CONVERT give 30 characters.
            ti.norm = name + "(" +
                      (args.empty() ? std::string(name == "text" || name == "ntext" ? "max" : "30") : args[0]) + ")";
            ti.ty = Ty::Str;
            ti.character = true;
        } else if (dates.count(name)) {
            ti.norm = name;
            ti.ty = Ty::Date;
        } else {
            refuse("CONVERT/CAST to type " + render(t));
        }
        return ti;
    }

    // The decimal scale of an expression when it is plain enough to tell (-1 otherwise).
    int scaleOf(const Nodes& e) const {
        if (e.empty()) return -1;
        size_t ne = nameEnd(e, 0);
        if (ne == e.size() && ne > 0 && !isWord(e[0], "NULL")) {
            if (!ctx_.decimalScale) return -1;
            return ctx_.decimalScale(nameOf(e[ne - 1]));
        }
        if (e.size() == 1 && e[0].kind == K::Num) {
            const std::string& t = e[0].text;
            if (t.find_first_of("eE") != std::string::npos) return -1;
            auto dot = t.find('.');
            return dot == std::string::npos ? 0 : (int)(t.size() - dot - 1);
        }
        if (e.size() == 2 && e[0].kind == K::Word && e[1].kind == K::Group) {
            if (e[0].scale >= 0) return e[0].scale;
            static const std::set<std::string> keep = {"ISNULL", "IFNULL", "COALESCE", "SUM", "MAX", "MIN", "ABS"};
            if (keep.count(e[0].value)) {
                auto args = splitCommas(e[1].kids);
                return args.empty() ? -1 : scaleOf(args[0]);
            }
        }
        return -1;
    }

    void convertCall(Node& name, Node& g, const Nodes& typeNodes, const Nodes& expr, const Nodes* style) {
        if (expr.empty()) refuse("CONVERT/CAST without a value");
        TypeInfo ti = typeOf(typeNodes);
        Nodes kids;
        kids.push_back(str(ti.norm, false));
        kids.push_back(comma());
        Nodes e = expr;
        e.front().sp = true;
        kids.insert(kids.end(), e.begin(), e.end());
        int srcScale = ti.character ? scaleOf(expr) : -1;
        if (style || srcScale >= 0) {
            kids.push_back(comma());
            if (style) {
                Nodes s = *style;
                s.front().sp = true;
                kids.insert(kids.end(), s.begin(), s.end());
            } else {
                kids.push_back(word("NULL"));
            }
        }
        if (srcScale >= 0) {
            kids.push_back(comma());
            kids.push_back(num(std::to_string(srcScale)));
        }
        name.text = "tsql_convert";
        name.ty = ti.ty;
        name.scale = ti.ty == Ty::Num ? ti.scale : -1;
        name.num = ti.num;
        g.kids = std::move(kids);
    }

    void rewriteCalls(Nodes& lv) {
        for (size_t i = 0; i < lv.size(); ++i) {
            Node& n = lv[i];
            if (n.kind != K::Word) continue;
            if (n.value == "CURRENT_TIMESTAMP" && !(i + 1 < lv.size() && lv[i + 1].kind == K::Group)) {
                n.text = "getdate";
                n.ty = Ty::Date;
                lv.insert(lv.begin() + (long)i + 1, group({}, false));
                continue;
            }
            // Schema-qualified calls of the database's functions: HYK.NumerDokumentu(...)
            if (i + 3 < lv.size() && lv[i + 1].kind == K::Dot && lv[i + 2].kind == K::Word &&
                lv[i + 3].kind == K::Group) {
                static const std::set<std::string> tableContext = {"INTO",   "TABLE",      "FROM", "JOIN",
                                                                   "UPDATE", "REFERENCES", "EXEC", "EXECUTE"};
                bool table = i > 0 && lv[i - 1].kind == K::Word && tableContext.count(lv[i - 1].value);
                if (!table) {
                    bool sp = n.sp;
                    lv.erase(lv.begin() + (long)i, lv.begin() + (long)i + 2);
                    lv[i].sp = sp;
                    if (lv[i].value == "NUMERDOKUMENTU") lv[i].ty = Ty::Str;
                    if (lv[i].value == "YMD") lv[i].ty = Ty::Date;
                }
            }
            if (i + 1 >= lv.size() || lv[i + 1].kind != K::Group) continue;
            if (i > 0 && lv[i - 1].kind == K::Dot) continue;  // a qualified name's later part
            Node& name = lv[i];
            Node& g = lv[i + 1];
            const std::string& f = name.value;
            auto args = splitCommas(g.kids);
            auto need = [&](size_t lo, size_t hi) {
                if (args.size() < lo || args.size() > hi)
                    refuse(name.text + " with " + std::to_string(args.size()) + " arguments");
            };
            if (f == "ISNULL") {
                need(2, 2);
                name.text = "ifnull";
            } else if (f == "CONVERT") {
                need(2, 3);
                convertCall(name, g, args[0], args[1], args.size() > 2 ? &args[2] : nullptr);
            } else if (f == "CAST") {
                size_t as = g.kids.size();
                for (size_t k = 0; k < g.kids.size(); ++k)
                    if (isWord(g.kids[k], "AS")) as = k;
                if (as == g.kids.size()) refuse("CAST without AS");
                convertCall(name, g, slice(g.kids, as + 1, g.kids.size()), slice(g.kids, 0, as), nullptr);
            } else if (f == "SUBSTRING") {
                need(3, 3);
                name.text = "tsql_substring";
                name.value = "TSQL_SUBSTRING";
                name.ty = Ty::Str;
            } else if (f == "LEFT" || f == "RIGHT") {
                need(2, 2);
                name.text = f == "LEFT" ? "tsql_left" : "tsql_right";
                name.value = upper(name.text);  // LEFT and RIGHT are join keywords, tsql_left is not
                name.ty = Ty::Str;
            } else if (f == "DATEADD" || f == "DATEDIFF" || f == "DATEPART") {
                need(f == "DATEPART" ? 2 : 3, f == "DATEPART" ? 2 : 3);
                Nodes& part = args[0];
                if (part.size() != 1 || !(part[0].kind == K::Word || part[0].kind == K::Str))
                    refuse(name.text + " with a date part that is not a keyword");
                std::string p = part[0].kind == K::Word ? part[0].value : upper(part[0].value);
                if (!datePartWords().count(p)) refuse(name.text + " with the date part " + p);
                part = {str(lowerCase(p), false)};
                g.kids = joinCommas(args);
                name.text = lowerCase(f);
                if (f == "DATEADD") name.ty = Ty::Date;
            } else if (f == "GETDATE" || f == "SYSDATETIME") {
                need(0, 0);
                name.text = "getdate";
                name.ty = Ty::Date;
            } else if (f == "GETUTCDATE" || f == "SYSUTCDATETIME") {
                refuse(name.text);
            }
        }
    }

    // ---- TOP -> LIMIT ----------------------------------------------------------------------

    void rewriteTop(Nodes& lv) {
        bool any = false;
        for (size_t i = 0; i < lv.size(); ++i)
            if (isWord(lv[i], "TOP")) any = true;
        if (!any) return;
        if (findWord(lv, "FOR") != lv.size()) refuse("TOP with FOR XML");
        size_t first = findWord(lv, "SELECT");
        if (first == lv.size()) refuse("TOP outside a SELECT");
        // Members of a compound select: [start, end) each beginning with SELECT.
        std::vector<std::pair<size_t, size_t>> members;
        size_t start = first;
        for (size_t i = first; i < lv.size(); ++i) {
            if (isWord(lv[i], "UNION") || isWord(lv[i], "EXCEPT") || isWord(lv[i], "INTERSECT")) {
                members.push_back({start, i});
                size_t s = i + 1;
                if (s < lv.size() && (isWord(lv[s], "ALL") || isWord(lv[s], "DISTINCT"))) ++s;
                start = s;
            }
        }
        size_t lastEnd = lv.size();
        bool compound = !members.empty();
        if (compound) {
            size_t order = findWord(lv, "ORDER", start);  // the compound's ORDER BY
            lastEnd = order;
        }
        members.push_back({start, lastEnd});
        for (size_t k = members.size(); k-- > 0;) {
            auto [b, e] = members[k];
            if (b >= lv.size() || !isWord(lv[b], "SELECT")) continue;
            size_t t = b + 1;
            if (t < lv.size() && (isWord(lv[t], "DISTINCT") || isWord(lv[t], "ALL"))) ++t;
            if (t >= e || !isWord(lv[t], "TOP")) continue;
            if (t + 1 >= e) refuse("TOP without a number");
            std::string n;
            const Node& c = lv[t + 1];
            if (c.kind == K::Num)
                n = c.text;
            else if (c.kind == K::Group && c.kids.size() == 1 && c.kids[0].kind == K::Num)
                n = c.kids[0].text;
            else
                refuse("TOP with an expression (" + render({c}) + ")");
            if (n.find_first_of(".eE") != std::string::npos) refuse("TOP with a fraction");
            if (t + 2 < e && isWord(lv[t + 2], "PERCENT")) refuse("TOP ... PERCENT");
            if (t + 3 < e && isWord(lv[t + 2], "WITH") && isWord(lv[t + 3], "TIES")) refuse("TOP ... WITH TIES");
            lv.erase(lv.begin() + (long)t, lv.begin() + (long)t + 2);
            e -= 2;
            Nodes limit = {word("LIMIT"), num(n)};
            if (!compound) {
                lv.insert(lv.begin() + (long)e, limit.begin(), limit.end());
            } else {
                Nodes body = slice(lv, b, e);
                rewriteExpressions(body);  // its level is done before it moves into a subquery
                body.insert(body.end(), limit.begin(), limit.end());
                Nodes wrapped = fragment("SELECT * FROM ?", {{group(body)}});
                wrapped.front().sp = lv[b].sp;
                lv.erase(lv.begin() + (long)b, lv.begin() + (long)e);
                lv.insert(lv.begin() + (long)b, wrapped.begin(), wrapped.end());
            }
        }
    }

    // ---- string + ---------------------------------------------------------------------------

    struct Term {
        size_t b = 0, e = 0;
        bool simple = true;
        Ty ty = Ty::Unknown;
    };

    bool textColumn(const std::string& name) const { return ctx_.isTextColumn && ctx_.isTextColumn(name); }

    static Ty merge(Ty a, Ty b) {
        if (a == Ty::Str || b == Ty::Str) return Ty::Str;
        if (a == Ty::Date || b == Ty::Date) return Ty::Date;
        if (a == Ty::Num || b == Ty::Num) return Ty::Num;
        return Ty::Unknown;
    }

    Ty callType(const Node& name, const Node& g) const {
        if (name.ty != Ty::Unknown) return name.ty;
        const std::string& f = name.value;
        if (textFunctions().count(f)) return Ty::Str;
        if (numberFunctions().count(f)) return Ty::Num;
        static const std::set<std::string> passArgs = {"ISNULL", "IFNULL", "COALESCE", "NULLIF", "MAX", "MIN", "IIF"};
        if (passArgs.count(f)) {
            auto args = splitCommas(g.kids);
            Ty t = Ty::Unknown;
            for (size_t k = f == "IIF" ? 1 : 0; k < args.size(); ++k) t = merge(t, exprType(args[k]));
            return t;
        }
        return Ty::Unknown;
    }

    // A scalar subquery's value is its first column.
    static size_t pastSelect(const Nodes& lv, size_t from) {
        if (from < lv.size() && isWord(lv[from], "SELECT")) {
            ++from;
            if (from < lv.size() && (isWord(lv[from], "DISTINCT") || isWord(lv[from], "ALL"))) ++from;
        }
        return from;
    }

    Ty exprType(const Nodes& lv, size_t from = 0) const {
        std::vector<Term> terms;
        std::vector<size_t> ops;
        if (!parseChain(lv, pastSelect(lv, from), terms, ops)) return Ty::Unknown;
        Ty acc = terms[0].ty;
        for (size_t k = 0; k < ops.size(); ++k) {
            Ty r = terms[k + 1].ty;
            if (lv[ops[k]].text == "||" || (lv[ops[k]].text == "+" && (acc == Ty::Str || r == Ty::Str)))
                acc = Ty::Str;
            else
                acc = (acc == Ty::Num || r == Ty::Num) ? Ty::Num : Ty::Unknown;
        }
        return acc;
    }

    Ty caseType(const Node& c) const {
        Ty t = Ty::Unknown;
        bool allNum = true, any = false;
        for (size_t k = 0; k < c.kids.size(); ++k) {
            if (isWord(c.kids[k], "THEN") || isWord(c.kids[k], "ELSE")) {
                Ty r = exprType(c.kids, k + 1);
                any = true;
                if (r != Ty::Num) allNum = false;
                if (r == Ty::Str || r == Ty::Date) t = merge(t, r);
            }
        }
        if (t != Ty::Unknown) return t;
        return any && allNum ? Ty::Num : Ty::Unknown;
    }

    static bool primaryStart(const Node& n) {
        switch (n.kind) {
            case K::Str:
            case K::Num:
            case K::Var:
            case K::Param:
            case K::QIdent:
            case K::Group:
            case K::Case: return true;
            case K::Word: return !nonPrimaryWords().count(n.value);
            default: return false;
        }
    }

    // One operand at i (with unary signs); false when none starts there.
    bool parsePrimary(const Nodes& lv, size_t i, Term& t) const {
        t = Term{};
        t.b = i;
        while (i < lv.size() && (isOp(lv[i], "-") || isOp(lv[i], "+") || isOp(lv[i], "~"))) {
            t.simple = false;
            ++i;
        }
        if (i >= lv.size() || !primaryStart(lv[i])) return false;
        const Node& n = lv[i];
        switch (n.kind) {
            case K::Str:
                t.ty = Ty::Str;
                t.e = i + 1;
                return true;
            case K::Num:
                t.ty = Ty::Num;
                t.e = i + 1;
                return true;
            case K::Group:
                t.ty = exprType(n.kids);
                t.e = i + 1;
                return true;
            case K::Case:
                t.ty = caseType(n);
                t.e = i + 1;
                return true;
            case K::Var:
            case K::Param: t.e = i + 1; return true;
            default: break;
        }
        size_t j = nameEnd(lv, i);
        const Node& last = lv[j - 1];
        if (j < lv.size() && lv[j].kind == K::Group && last.kind == K::Word) {
            t.ty = callType(last, lv[j]);
            ++j;
            if (j + 1 < lv.size() && isWord(lv[j], "OVER") && lv[j + 1].kind == K::Group) j += 2;
            t.e = j;
            return true;
        }
        t.e = j;
        if (j == i + 1 && isWord(n, "NULL")) return true;
        t.ty = textColumn(nameOf(last)) ? Ty::Str : Ty::Unknown;
        return true;
    }

    bool parseTerm(const Nodes& lv, size_t i, Term& t) const {
        if (!parsePrimary(lv, i, t)) return false;
        while (t.e + 1 < lv.size() && (isOp(lv[t.e], "*") || isOp(lv[t.e], "/") || isOp(lv[t.e], "%"))) {
            Term r;
            if (!parsePrimary(lv, t.e + 1, r)) break;
            t.e = r.e;
            t.simple = false;
            t.ty = Ty::Num;
        }
        return true;
    }

    bool parseChain(const Nodes& lv, size_t i, std::vector<Term>& terms, std::vector<size_t>& ops) const {
        Term t;
        if (!parseTerm(lv, i, t)) return false;
        terms.push_back(t);
        while (terms.back().e < lv.size()) {
            size_t o = terms.back().e;
            if (!(isOp(lv[o], "+") || isOp(lv[o], "-") || isOp(lv[o], "||"))) break;
            Term r;
            if (!parseTerm(lv, o + 1, r)) break;
            ops.push_back(o);
            terms.push_back(r);
        }
        return true;
    }

    // Walks the operand chains of a level left to right; `visit` gets each one and returns where
    // the walk goes on (past the chain as it left it or rewrote it).
    template <class Visit>
    void eachChain(Nodes& lv, Visit visit) const {
        size_t i = 0;
        while (i < lv.size()) {
            std::vector<Term> terms;
            std::vector<size_t> ops;
            if (!parseChain(lv, i, terms, ops)) {
                ++i;
                continue;
            }
            i = std::max(visit(terms, ops), i + 1);
        }
    }

    void rewriteConcat(Nodes& lv) {
        eachChain(lv, [&](const std::vector<Term>& terms, const std::vector<size_t>& ops) -> size_t {
            size_t end = terms.back().e;
            if (ops.empty()) return end;
            std::vector<bool> concat(ops.size());
            bool anyConcat = false;
            Ty acc = terms[0].ty;
            for (size_t k = 0; k < ops.size(); ++k) {
                const std::string& o = lv[ops[k]].text;
                Ty r = terms[k + 1].ty;
                if (o == "||" || (o == "+" && (acc == Ty::Str || r == Ty::Str))) {
                    concat[k] = true;
                    anyConcat = anyConcat || o == "+";
                    acc = Ty::Str;
                } else {
                    if (acc == Ty::Date || r == Ty::Date) refuse("datetime arithmetic with + or - (use DATEADD)");
                    acc = (acc == Ty::Num || r == Ty::Num) ? Ty::Num : Ty::Unknown;
                }
            }
            if (!anyConcat) return end;
            // SQLite's || binds tighter than * and +: operands that are not single values get
            // parentheses, and so does a left side that holds arithmetic.
            Nodes out = slice(lv, terms[0].b, terms[0].e);
            bool accComplex = !terms[0].simple;
            for (size_t k = 0; k < ops.size(); ++k) {
                Nodes rhs = slice(lv, terms[k + 1].b, terms[k + 1].e);
                Node o = lv[ops[k]];
                if (concat[k]) {
                    if (accComplex) {
                        bool sp = out.front().sp;
                        out = {group(out, sp)};
                    }
                    o.text = "||";
                    o.sp = true;
                    if (!terms[k + 1].simple)
                        rhs = {group(rhs, true)};
                    else
                        rhs.front().sp = true;
                    accComplex = false;
                } else {
                    accComplex = true;
                }
                out.push_back(o);
                out.insert(out.end(), rhs.begin(), rhs.end());
            }
            lv.erase(lv.begin() + (long)terms[0].b, lv.begin() + (long)end);
            lv.insert(lv.begin() + (long)terms[0].b, out.begin(), out.end());
            return terms[0].b + out.size();
        });
    }

    void rewriteExpressions(Nodes& lv) {
        rewriteConcat(lv);
        rewriteArithmetic(lv);
        rewriteCollation(lv);
    }

    // ---- exact arithmetic -------------------------------------------------------------------

    // Numeric arithmetic over values that are not integers runs on exact decimals (tsql_add,
    // tsql_sub, tsql_mul); every division and modulo goes through tsql_div / tsql_mod, which
    // divide integers as integers, decimals to T-SQL's result scale, and refuse a zero divisor.
    // Integer and untyped arithmetic (a period index 100*Rok+Miesiac) stays SQLite's own.

    Num literalNum(const std::string& t) const {
        if (t.find_first_of("eE") != std::string::npos) return Num::floatType();
        auto dot = t.find('.');
        std::string whole = t.substr(0, dot);
        size_t lead = whole.find_first_not_of('0');
        int intDigits = lead == std::string::npos ? 0 : (int)(whole.size() - lead);
        if (dot == std::string::npos) return Num::integral(std::max(intDigits, 1));
        int fracDigits = (int)(t.size() - dot - 1);
        return Num::decimal(std::max(intDigits + fracDigits, 1), fracDigits);
    }

    static Num reduced(DecimalType t) { return Num::decimal(t.p, t.s); }

    // T-SQL's result type of `a op b` (precision and scale of decimal arithmetic).
    static Num arith(const Num& a, const std::string& op, const Num& b) {
        if (a.floating || b.floating) return Num::floatType();
        if (!a.known || !b.known) return a.frac || b.frac ? Num::fraction() : Num{};
        if (a.integer && b.integer) return Num::integral(10);
        if (op == "+" || op == "-") {
            int s = std::max(a.s, b.s);
            return Num::decimal(std::max(a.p - a.s, b.p - b.s) + s + 1, s);
        }
        if (op == "*") return reduced(tsqlReducedType(a.p + b.p + 1, a.s + b.s));
        if (op == "/") return reduced(tsqlDivisionType({a.p, a.s}, {b.p, b.s}));
        int s = std::max(a.s, b.s);  // %
        return Num::decimal(std::min(a.p - a.s, b.p - b.s) + s, s);
    }

    static Num mergeBranches(const std::vector<Num>& v) {
        bool allKnown = !v.empty(), allInt = true, frac = false;
        int integral = 0, s = 0;
        for (const Num& n : v) {
            if (n.floating) return Num::floatType();
            frac = frac || n.frac;
            if (!n.known) {
                allKnown = false;
                continue;
            }
            allInt = allInt && n.integer;
            integral = std::max(integral, n.p - n.s);
            s = std::max(s, n.s);
        }
        if (!allKnown) return frac ? Num::fraction() : Num{};
        if (allInt) return Num::integral(10);
        return Num::decimal(integral + s, s);
    }

    Num callNum(const Node& name, const Node& g) const {
        if (name.num.known || name.num.frac) return name.num;
        static const std::set<std::string> ints = {"COUNT",    "LEN",        "CHARINDEX", "YEAR",       "MONTH",
                                                   "DAY",      "DATEDIFF",   "DATEPART",  "ROW_NUMBER", "RANK",
                                                   "DENSE_RANK", "DATALENGTH"};
        static const std::set<std::string> firstArg = {"MAX", "MIN", "ABS", "ROUND", "ISNULL", "IFNULL", "NULLIF", "SIGN"};
        const std::string& f = name.value;
        if (ints.count(f)) return Num::integral(10);
        auto args = splitCommas(g.kids);
        if (args.empty()) return {};
        if (firstArg.count(f)) return exprNum(args[0]);
        if (f == "SUM" || f == "AVG") {
            Num a = exprNum(args[0]);
            if (!a.known || a.integer) return a;
            return Num::decimal(38, f == "AVG" ? std::max(a.s, 6) : a.s);
        }
        if (f == "FLOOR" || f == "CEILING") {
            Num a = exprNum(args[0]);
            return a.known && !a.integer ? Num::decimal(a.p, 0) : a;
        }
        if (f == "COALESCE" || f == "IIF") {
            std::vector<Num> v;
            for (size_t k = f == "IIF" ? 1 : 0; k < args.size(); ++k) v.push_back(exprNum(args[k]));
            return mergeBranches(v);
        }
        return {};
    }

    // The type of the operand at [b, e) (unary signs included).
    Num primaryNum(const Nodes& lv, size_t b, size_t e) const {
        size_t i = b;
        while (i < e && (isOp(lv[i], "-") || isOp(lv[i], "+") || isOp(lv[i], "~"))) ++i;
        if (i >= e) return {};
        const Node& n = lv[i];
        switch (n.kind) {
            case K::Num: return literalNum(n.text);
            case K::Group: return exprNum(n.kids);
            case K::Case: {
                std::vector<Num> v;
                for (size_t k = 0; k < n.kids.size(); ++k)
                    if (isWord(n.kids[k], "THEN") || isWord(n.kids[k], "ELSE")) v.push_back(exprNum(n.kids, k + 1));
                return mergeBranches(v);
            }
            case K::Word:
            case K::QIdent: break;
            default: return {};
        }
        if (isWord(n, "NULL")) return {};
        size_t j = nameEnd(lv, i);
        const Node& last = lv[j - 1];
        if (j < e && lv[j].kind == K::Group && last.kind == K::Word) return callNum(last, lv[j]);
        std::string col = nameOf(last);
        int scale = ctx_.decimalScale ? ctx_.decimalScale(col) : -1;
        if (scale < 0) return {};
        int precision = ctx_.decimalPrecision ? ctx_.decimalPrecision(col) : 38;
        return Num::decimal(precision > 0 ? precision : 38, scale);
    }

    Num termNum(const Nodes& lv, const Term& t) const {
        Term p;
        if (!parsePrimary(lv, t.b, p)) return {};
        Num acc = primaryNum(lv, p.b, p.e);
        while (p.e < t.e) {
            const std::string& op = lv[p.e].text;
            Term q;
            if (!parsePrimary(lv, p.e + 1, q)) break;
            acc = arith(acc, op, primaryNum(lv, q.b, q.e));
            p = q;
        }
        return acc;
    }

    // The numeric type of the expression starting at `from`.
    Num exprNum(const Nodes& lv, size_t from = 0) const {
        std::vector<Term> terms;
        std::vector<size_t> ops;
        if (!parseChain(lv, pastSelect(lv, from), terms, ops)) return {};
        Num acc = termNum(lv, terms[0]);
        for (size_t k = 0; k < ops.size(); ++k) {
            if (lv[ops[k]].text == "||") return {};
            acc = arith(acc, lv[ops[k]].text, termNum(lv, terms[k + 1]));
        }
        return acc;
    }

    struct Operand {
        Nodes nodes;
        Num num;
    };

    // What tsql_div / tsql_mod are told of an operand's declared type (see sql_functions.cpp).
    static std::string typeCode(const Num& n) {
        if (!n.known) return "-1";
        return std::to_string((n.integer ? 10000 : 0) + 100 * std::min(n.p, 38) + std::min(n.s, 38));
    }

    Operand combine(Operand a, const Node& op, Operand b, bool& changed) const {
        const std::string& o = op.text;
        Num r = arith(a.num, o, b.num);
        bool divide = o == "/" || o == "%";
        bool exact = divide || ((a.num.frac || b.num.frac) && !a.num.floating && !b.num.floating);
        if (!exact) {
            a.nodes.push_back(op);
            a.nodes.insert(a.nodes.end(), b.nodes.begin(), b.nodes.end());
            return {std::move(a.nodes), r};
        }
        changed = true;
        const char* fn = o == "+" ? "tsql_add" : o == "-" ? "tsql_sub" : o == "*" ? "tsql_mul" : o == "/" ? "tsql_div" : "tsql_mod";
        Node name = word(fn, a.nodes.front().sp);
        name.ty = Ty::Num;
        name.num = r;
        Nodes kids = std::move(a.nodes);
        kids.push_back(comma());
        b.nodes.front().sp = true;
        kids.insert(kids.end(), b.nodes.begin(), b.nodes.end());
        if (divide) {
            for (const Num* n : {&a.num, &b.num}) {
                kids.push_back(comma());
                kids.push_back(num(typeCode(*n)));
            }
        }
        return {{name, group(std::move(kids), false)}, r};
    }

    Operand termOperand(const Nodes& lv, const Term& t, bool& changed) const {
        Term p;
        parsePrimary(lv, t.b, p);
        Operand acc{slice(lv, p.b, p.e), primaryNum(lv, p.b, p.e)};
        while (p.e < t.e) {
            const Node& op = lv[p.e];
            Term q;
            if (!parsePrimary(lv, p.e + 1, q)) break;
            acc = combine(std::move(acc), op, {slice(lv, q.b, q.e), primaryNum(lv, q.b, q.e)}, changed);
            p = q;
        }
        return acc;
    }

    void rewriteArithmetic(Nodes& lv) {
        eachChain(lv, [&](const std::vector<Term>& terms, const std::vector<size_t>& ops) -> size_t {
            size_t end = terms.back().e;
            bool text = std::any_of(ops.begin(), ops.end(), [&](size_t o) { return lv[o].text == "||"; });
            if (text || (ops.empty() && terms[0].simple)) return end;
            bool changed = false;
            Operand acc = termOperand(lv, terms[0], changed);
            for (size_t k = 0; k < ops.size(); ++k)
                acc = combine(std::move(acc), lv[ops[k]], termOperand(lv, terms[k + 1], changed), changed);
            if (!changed) return end;
            acc.nodes.front().sp = lv[terms[0].b].sp;
            lv.erase(lv.begin() + (long)terms[0].b, lv.begin() + (long)end);
            lv.insert(lv.begin() + (long)terms[0].b, acc.nodes.begin(), acc.nodes.end());
            return terms[0].b + acc.nodes.size();
        });
    }

    // ---- Polish collation of text expressions -------------------------------------------------

    // A bare text column compares and sorts by its declared collation (PL); an expression over
    // it (a concatenation, UPPER(x), a literal) would fall back to byte order and a case-sensitive
    // '='. A text comparison, IN or BETWEEN with no bare column on either side, and an ORDER BY,
    // GROUP BY or PARTITION BY key that is a text expression get COLLATE PL. Bare columns are left
    // alone, so their indexes serve as before.

    struct Chain {
        size_t b = 0, e = 0;
        bool bare = false;    // a column name alone
        bool single = false;  // one operand: COLLATE binds to it without parentheses
        Ty ty = Ty::Unknown;
    };

    bool chainAt(const Nodes& lv, size_t i, Chain& c) const {
        std::vector<Term> terms;
        std::vector<size_t> ops;
        if (!parseChain(lv, i, terms, ops)) return false;
        c.b = i;
        c.e = terms.back().e;
        Term p;
        parsePrimary(lv, i, p);
        c.single = ops.empty() && p.e == c.e;
        c.bare = c.single && terms[0].simple && isName(lv[i]) && nameEnd(lv, i) == c.e && !isWord(lv[i], "NULL");
        c.ty = exprType(lv, i);
        return true;
    }

    static bool isComparison(const Node& n) {
        static const std::set<std::string> ops = {"=", "<>", "!=", "<", ">", "<=", ">="};
        return n.kind == K::Op && ops.count(n.text);
    }

    struct SelectItem {
        bool textExpr = false;  // a text expression that is not a bare column
        std::string alias;      // upper case
    };

    // The result columns of the SELECT of this level; empty when they cannot be told (SELECT *).
    std::vector<SelectItem> selectItems(const Nodes& lv) const {
        size_t sel = findWord(lv, "SELECT");
        if (sel == lv.size()) return {};
        size_t b = sel + 1;
        if (b < lv.size() && (isWord(lv[b], "DISTINCT") || isWord(lv[b], "ALL"))) ++b;
        static const std::set<std::string> ends = {"FROM",  "WHERE",  "GROUP",     "ORDER", "HAVING",
                                                   "UNION", "EXCEPT", "INTERSECT", "LIMIT", "FOR"};
        size_t e = b;
        while (e < lv.size() && !(lv[e].kind == K::Word && ends.count(lv[e].value))) ++e;
        std::vector<SelectItem> out;
        for (const Nodes& item : splitCommas(slice(lv, b, e))) {
            Chain c;
            if (item.empty() || !chainAt(item, 0, c)) return {};
            SelectItem si;
            si.textExpr = !c.bare && c.ty == Ty::Str;
            size_t k = c.e;
            if (k < item.size() && isWord(item[k], "AS")) ++k;
            if (k + 1 == item.size() && isName(item[k])) si.alias = upper(nameOf(item[k]));
            if (k + 1 == item.size() && item[k].kind == K::Str) si.alias = upper(item[k].value);
            out.push_back(std::move(si));
        }
        return out;
    }

    void rewriteCollation(Nodes& lv) {
        std::vector<Chain> collate;
        // Comparisons, IN and BETWEEN.
        std::optional<Chain> prev;
        for (size_t i = 0; i < lv.size();) {
            Chain c;
            if (!chainAt(lv, i, c)) {
                if (!(prev && i == prev->e && isComparison(lv[i]))) prev.reset();
                ++i;
                continue;
            }
            if (prev && prev->e + 1 == c.b && isComparison(lv[prev->e]) && !prev->bare && !c.bare &&
                (prev->ty == Ty::Str || c.ty == Ty::Str))
                collate.push_back(*prev);
            size_t k = c.e;
            if (k < lv.size() && isWord(lv[k], "NOT")) ++k;
            if (k < lv.size() && (isWord(lv[k], "IN") || isWord(lv[k], "BETWEEN")) && !c.bare && c.ty == Ty::Str)
                collate.push_back(c);
            prev = c;
            i = std::max(c.e, i + 1);
        }
        // ORDER BY, GROUP BY and PARTITION BY keys.
        static const std::set<std::string> keyEnds = {"LIMIT",  "OFFSET", "FOR",   "UNION", "EXCEPT", "INTERSECT",
                                                      "HAVING", "ORDER",  "GROUP", "ROWS",  "RANGE",  "WINDOW"};
        std::optional<std::vector<SelectItem>> items;
        for (size_t w = 0; w + 1 < lv.size(); ++w) {
            if (!(isWord(lv[w], "ORDER") || isWord(lv[w], "GROUP") || isWord(lv[w], "PARTITION")) ||
                !isWord(lv[w + 1], "BY"))
                continue;
            bool order = isWord(lv[w], "ORDER");
            size_t kb = w + 2;
            while (kb < lv.size()) {
                size_t ke = kb;
                while (ke < lv.size() && lv[ke].kind != K::Comma && !(lv[ke].kind == K::Word && keyEnds.count(lv[ke].value)))
                    ++ke;
                size_t next = ke;
                if (ke > kb && (isWord(lv[ke - 1], "ASC") || isWord(lv[ke - 1], "DESC"))) --ke;
                Chain c;
                if (ke > kb && chainAt(lv, kb, c) && c.e == ke) {
                    if (order && ke == kb + 1 && (lv[kb].kind == K::Num || c.bare)) {
                        // A result column by position or alias: its expression decides.
                        if (!items) items = selectItems(lv);
                        const SelectItem* it = nullptr;
                        if (lv[kb].kind == K::Num) {
                            size_t n = (size_t)std::atoi(lv[kb].text.c_str());
                            if (n >= 1 && n <= items->size()) it = &(*items)[n - 1];
                        } else {
                            for (const auto& x : *items)
                                if (!x.alias.empty() && x.alias == upper(nameOf(lv[kb]))) it = &x;
                        }
                        if (it && it->textExpr) collate.push_back(c);
                    } else if (!c.bare && c.ty == Ty::Str) {
                        collate.push_back(c);
                    }
                }
                if (next >= lv.size() || lv[next].kind != K::Comma) break;
                kb = next + 1;
            }
        }
        std::sort(collate.begin(), collate.end(), [](const Chain& a, const Chain& b) { return a.b > b.b; });
        size_t done = lv.size() + 1;
        for (const Chain& c : collate) {
            if (c.b == done) continue;
            done = c.b;
            Nodes tail = {word("COLLATE"), word("PL")};
            if (!c.single) {
                bool sp = lv[c.b].sp;
                Node g = group(slice(lv, c.b, c.e), sp);
                lv.erase(lv.begin() + (long)c.b, lv.begin() + (long)c.e);
                lv.insert(lv.begin() + (long)c.b, g);
                lv.insert(lv.begin() + (long)c.b + 1, tail.begin(), tail.end());
            } else {
                lv.insert(lv.begin() + (long)c.e, tail.begin(), tail.end());
            }
        }
    }

    // ---- FOR XML PATH('') ------------------------------------------------------------------

    void rewriteForXml(Nodes& lv) {
        size_t f = findWord(lv, "FOR");
        if (f == lv.size()) return;
        if (!(f + 3 < lv.size() + 0 && isWord(lv[f + 1], "XML") && isWord(lv[f + 2], "PATH") &&
              lv[f + 3].kind == K::Group && lv[f + 3].kids.size() == 1 && lv[f + 3].kids[0].kind == K::Str &&
              lv[f + 3].kids[0].value.empty()))
            refuse("FOR XML other than PATH('')");
        if (f + 4 != lv.size()) refuse("FOR XML PATH('') with TYPE, ROOT or other options");
        if (lv.empty() || !isWord(lv[0], "SELECT")) refuse("FOR XML PATH('') outside a SELECT");
        if (lv.size() > 1 && (isWord(lv[1], "DISTINCT") || isWord(lv[1], "ALL")))
            refuse("FOR XML PATH('') with DISTINCT");
        size_t from = findWord(lv, "FROM");
        if (from > f) from = f;
        Nodes item = slice(lv, 1, from);
        for (auto& n : item)
            if (n.kind == K::Comma) refuse("FOR XML PATH('') with several columns");
        bool textAlias = !item.empty() && item.back().kind == K::QIdent && item.back().value == "text()";
        if (textAlias) {
            item.pop_back();
            if (!item.empty() && isWord(item.back(), "AS")) item.pop_back();
        }
        if (item.empty()) refuse("FOR XML PATH('') without a value");
        if (findWord(item, "AS") != item.size())
            refuse("FOR XML PATH('') with a named column (it writes XML elements)");
        if (!textAlias && nameEnd(item, 0) == item.size())
            refuse("FOR XML PATH('') of a named column (it writes XML elements)");
        Nodes body = slice(lv, from, f);
        bool ordered = findWord(body, "ORDER") != body.size() || findWord(body, "GROUP") != body.size();
        // Rows concatenated; no row gives NULL, as on the host database.
        if (!ordered) {
            lv = fragment("SELECT CASE WHEN count(*) > 0 THEN coalesce(group_concat(tsql_xml_text(?), ''), '') END",
                          {item});
            lv.insert(lv.end(), body.begin(), body.end());
        } else {
            Nodes inner = {word("SELECT", false)};
            item.front().sp = true;
            inner.insert(inner.end(), item.begin(), item.end());
            inner.push_back(word("AS"));
            inner.push_back(word("hyk_xml_item"));
            inner.insert(inner.end(), body.begin(), body.end());
            lv = fragment(
                "SELECT CASE WHEN count(*) > 0 THEN coalesce(group_concat(tsql_xml_text(hyk_xml_item), ''), '') END "
                "FROM ?",
                {{group(inner)}});
        }
    }
};

}  // namespace

std::vector<AdaptedStatement> adaptTsql(std::string_view tsql, const TsqlContext& ctx) {
    Adapter a(ctx);
    return a.run(tsql);
}

std::vector<std::string_view> splitBatches(std::string_view s) {
    enum class In { Text, Literal, Bracket, Quoted, Comment } in = In::Text;
    int depth = 0;  // of nested /* */
    std::vector<std::string_view> out;
    std::size_t batch = 0, i = 0;
    const std::size_t n = s.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < n) {
        std::size_t eol = s.find('\n', i);
        if (eol == std::string_view::npos) eol = n;
        const std::size_t next = eol < n ? eol + 1 : n;
        if (in == In::Text) {
            std::size_t a = i;
            while (a < eol && blank(s[a])) ++a;
            if (a + 2 <= eol && std::toupper((unsigned char)s[a]) == 'G' && std::toupper((unsigned char)s[a + 1]) == 'O' &&
                (a + 2 == eol || !identChar((unsigned char)s[a + 2]))) {
                std::size_t b = a + 2;
                while (b < eol && blank(s[b])) ++b;
                if (b == eol || (b + 1 < eol && s[b] == '-' && s[b + 1] == '-')) {
                    out.push_back(s.substr(batch, i - batch));
                    batch = i = next;
                    continue;
                }
                if (std::isdigit((unsigned char)s[b])) throw TsqlError("T-SQL construct not supported: GO with a count");
            }
        }
        for (std::size_t k = i; k < eol; ++k) {
            const char c = s[k], d = k + 1 < n ? s[k + 1] : '\0';
            if (in == In::Text) {
                if (c == '-' && d == '-') break;
                if (c == '/' && d == '*') in = In::Comment, depth = 1, ++k;
                else if (c == '\'') in = In::Literal;
                else if (c == '[') in = In::Bracket;
                else if (c == '"') in = In::Quoted;
            } else if (in == In::Comment) {
                if (c == '/' && d == '*') ++depth, ++k;
                else if (c == '*' && d == '/' && (++k, --depth == 0)) in = In::Text;
            } else {
                const char close = in == In::Literal ? '\'' : in == In::Bracket ? ']' : '"';
                if (c == close) {
                    if (d == close) ++k;
                    else in = In::Text;
                }
            }
        }
        i = next;
    }
    if (in == In::Literal) throw TsqlError("T-SQL: unterminated string literal");
    if (in == In::Comment) throw TsqlError("T-SQL: unterminated /* comment");
    if (in != In::Text) throw TsqlError("T-SQL: unterminated quoted name");
    out.push_back(s.substr(batch));
    return out;
}

}  // namespace host::db
