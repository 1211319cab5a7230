// Lexer, recursive-descent parser and evaluator of the expression language (grammar in expr.h).
// A text is parsed whole, its names are resolved against the binding table, then it is
// evaluated; so a syntax error is found before an unknown name, and an unknown name in a branch
// CHOOSE does not take is still an error.
#include <fmt/format.h>

#include <functional>

#include "host/rt/expr/builtins.h"
#include "host/rt/expr/expr.h"
#include "host/rt/text.h"

namespace host::expr {
namespace {

// --- lexer ----------------------------------------------------------------------------------

enum class Tok { Number, String, Name, Op, End };

struct Token {
    Tok kind = Tok::End;
    std::string text;      // the name as written, the operator, the string's value, the digits
    std::size_t pos = 0;   // 1-based character position
};

bool isPolishLetter(char32_t c) {
    switch (c) {
    case U'ą': case U'ć': case U'ę': case U'ł': case U'ń': case U'ó': case U'ś': case U'ź': case U'ż':
    case U'Ą': case U'Ć': case U'Ę': case U'Ł': case U'Ń': case U'Ó': case U'Ś': case U'Ź': case U'Ż':
        return true;
    default:
        return false;
    }
}

class Lexer {
public:
    explicit Lexer(std::string_view t) : text_(t) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        for (;;) {
            skipBlanks();
            Token t;
            t.pos = charPos_;
            if (i_ >= text_.size()) {
                out.push_back(t);
                return out;
            }
            char c = text_[i_];
            if (c >= '0' && c <= '9') number(t);
            else if (c == '\'') string(t);
            else if (letterAt(i_)) name(t);
            else op(t);
            out.push_back(std::move(t));
        }
    }

private:
    // Code point at byte i and its byte length (0 for invalid UTF-8).
    std::pair<char32_t, std::size_t> decode(std::size_t i) const {
        unsigned char c = static_cast<unsigned char>(text_[i]);
        if (c < 0x80) return {c, 1};
        std::size_t n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || i + n > text_.size()) return {0, 0};
        char32_t cp = c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(text_[i + k]);
            if ((d & 0xC0) != 0x80) return {0, 0};
            cp = (cp << 6) | (d & 0x3F);
        }
        return {cp, n};
    }
    bool letterAt(std::size_t i) const {
        if (i >= text_.size()) return false;
        auto [cp, n] = decode(i);
        return n > 0 && ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || isPolishLetter(cp));
    }
    bool nameCharAt(std::size_t i) const {
        if (i >= text_.size()) return false;
        char c = text_[i];
        return letterAt(i) || (c >= '0' && c <= '9') || c == '_';
    }
    void advance() {
        auto [cp, n] = decode(i_);
        (void)cp;
        i_ += n == 0 ? 1 : n;
        ++charPos_;
    }
    void skipBlanks() {
        while (i_ < text_.size() && (text_[i_] == ' ' || text_[i_] == '\t' || text_[i_] == '\r' || text_[i_] == '\n'))
            advance();
    }
    [[noreturn]] void fail(std::string what, std::size_t pos) const {
        throw EvalError(ExprSyntax, fmt::format("błąd składni: {} (znak {})", what, pos), pos);
    }

    void number(Token& t) {
        t.kind = Tok::Number;
        std::size_t start = i_;
        while (i_ < text_.size() && text_[i_] >= '0' && text_[i_] <= '9') advance();
        if (i_ < text_.size() && text_[i_] == '.') {
            advance();
            std::size_t frac = i_;
            while (i_ < text_.size() && text_[i_] >= '0' && text_[i_] <= '9') advance();
            if (i_ == frac) fail("niepełna liczba", t.pos);
        }
        t.text = std::string(text_.substr(start, i_ - start));
        if (letterAt(i_)) fail("niepełna liczba", t.pos);
    }
    void string(Token& t) {
        t.kind = Tok::String;
        advance();
        for (;;) {
            if (i_ >= text_.size()) fail("niezakończony tekst", t.pos);
            if (text_[i_] == '\'') {
                if (i_ + 1 < text_.size() && text_[i_ + 1] == '\'') {
                    t.text += '\'';
                    advance();
                    advance();
                    continue;
                }
                advance();
                return;
            }
            std::size_t from = i_;
            advance();
            t.text += text_.substr(from, i_ - from);
        }
    }
    void name(Token& t) {
        t.kind = Tok::Name;
        std::size_t start = i_;
        while (nameCharAt(i_)) advance();
        if (i_ < text_.size() && text_[i_] == ':') {
            if (!letterAt(i_ + 1)) fail("oczekiwano nazwy pola po ':'", charPos_ + 1);
            advance();
            while (nameCharAt(i_)) advance();
        }
        t.text = std::string(text_.substr(start, i_ - start));
    }
    void op(Token& t) {
        t.kind = Tok::Op;
        static constexpr std::string_view two[] = {"<>", "~=", "<=", ">="};
        for (auto o : two)
            if (text_.substr(i_, 2) == o) {
                t.text = std::string(o);
                advance();
                advance();
                return;
            }
        char c = text_[i_];
        if (std::string_view("+-*/%&=<>~(),").find(c) == std::string_view::npos) {
            auto [cp, n] = decode(i_);
            (void)cp;
            fail(n == 0 ? std::string("niepoprawny znak") : fmt::format("niedozwolony znak '{}'", text_.substr(i_, n)), t.pos);
        }
        t.text = std::string(1, c);
        advance();
    }

    std::string_view text_;
    std::size_t i_ = 0;
    std::size_t charPos_ = 1;
};

// --- syntax tree ----------------------------------------------------------------------------

enum class Kind { Literal, Variable, Call, Negate, Plus, Not, Binary };

struct Node {
    Kind kind = Kind::Literal;
    std::size_t pos = 0;
    ExprValue value;
    std::string name;    // as written (names, calls), or the operator
    std::vector<Node> kids;
    std::shared_ptr<const Binding> binding;
    const detail::Builtin* builtin = nullptr;
};

bool isKeyword(const Token& t, std::string_view kw) { return t.kind == Tok::Name && foldName(t.text) == kw; }

class Parser {
public:
    explicit Parser(std::vector<Token> toks) : t_(std::move(toks)) {}

    Node parse() {
        Node n = parseOr();
        if (cur().kind != Tok::End) fail(unexpected());
        return n;
    }

private:
    const Token& cur() const { return t_[k_]; }
    bool isOp(std::string_view o) const { return cur().kind == Tok::Op && cur().text == o; }
    [[noreturn]] void fail(const std::string& what) const {
        throw EvalError(ExprSyntax, fmt::format("błąd składni: {} (znak {})", what, cur().pos), cur().pos);
    }
    std::string unexpected() const {
        if (cur().kind == Tok::End) return "nieoczekiwany koniec wyrażenia";
        if (cur().kind == Tok::String) return "nieoczekiwany tekst";
        return fmt::format("nieoczekiwane '{}'", cur().text);
    }
    Node binary(std::string op, std::size_t pos, Node a, Node b) {
        Node n;
        n.kind = Kind::Binary;
        n.name = std::move(op);
        n.pos = pos;
        n.kids.push_back(std::move(a));
        n.kids.push_back(std::move(b));
        return n;
    }

    // One left-associative level: operands from `next`, operators while `op` names one.
    template <class Next, class Op>
    Node level(Next next, Op op) {
        Node n = (this->*next)();
        while (auto o = op()) {
            std::size_t pos = cur().pos;
            ++k_;
            n = binary(std::string(o), pos, std::move(n), (this->*next)());
        }
        return n;
    }
    const char* keyword(std::string_view kw) const { return isKeyword(cur(), kw) ? kw.data() : nullptr; }
    const char* oneOf(std::initializer_list<const char*> ops) const {
        for (auto o : ops)
            if (isOp(o)) return o;
        return nullptr;
    }

    Node parseOr() { return level(&Parser::parseAnd, [&] { return keyword("OR"); }); }
    Node parseAnd() { return level(&Parser::parseNot, [&] { return keyword("AND"); }); }
    Node parseNot() {
        if (isKeyword(cur(), "NOT") || isOp("~")) {
            Node n;
            n.kind = Kind::Not;
            n.pos = cur().pos;
            ++k_;
            n.kids.push_back(parseCmp());
            return n;
        }
        return parseCmp();
    }
    Node parseCmp() {
        Node n = parseCat();
        for (std::string_view o : {"=", "<>", "~=", "<", "<=", ">", ">="})
            if (isOp(o)) {
                std::size_t pos = cur().pos;
                ++k_;
                return binary(std::string(o), pos, std::move(n), parseCat());
            }
        return n;
    }
    Node parseCat() { return level(&Parser::parseSum, [&] { return oneOf({"&"}); }); }
    Node parseSum() { return level(&Parser::parseTerm, [&] { return oneOf({"+", "-"}); }); }
    Node parseTerm() { return level(&Parser::parseUnary, [&] { return oneOf({"*", "/", "%"}); }); }
    Node parseUnary() {
        if (isOp("-") || isOp("+")) {
            Node n;
            n.kind = isOp("-") ? Kind::Negate : Kind::Plus;
            n.pos = cur().pos;
            ++k_;
            n.kids.push_back(parsePrimary());
            return n;
        }
        return parsePrimary();
    }
    void enter(std::size_t pos) {
        if (++depth_ > MaxDepth)
            throw EvalError(ExprLimit, fmt::format("przekroczony limit: zagnieżdżenie ponad {} (znak {})", MaxDepth, pos), pos);
    }
    Node parsePrimary() {
        const Token& t = cur();
        Node n;
        n.pos = t.pos;
        switch (t.kind) {
        case Tok::Number:
            try {
                n.value = ExprValue(parseNumberText(t.text).value_or(Decimal{}));
            } catch (const RangeError&) {
                throw EvalError(ExprLimit, fmt::format("przekroczony limit: liczba poza zakresem (znak {})", t.pos), t.pos);
            }
            ++k_;
            return n;
        case Tok::String:
            n.value = ExprValue::text(t.text);
            ++k_;
            return n;
        case Tok::Name:
            if (isKeyword(t, "AND") || isKeyword(t, "OR") || isKeyword(t, "NOT")) fail(unexpected());
            n.name = t.text;
            ++k_;
            if (!isOp("(")) {
                n.kind = Kind::Variable;
                return n;
            }
            n.kind = Kind::Call;
            enter(cur().pos);
            ++k_;
            if (!isOp(")")) {
                for (;;) {
                    if (int(n.kids.size()) == MaxArguments)
                        throw EvalError(ExprLimit,
                                        fmt::format("przekroczony limit: ponad {} argumentów (znak {})", MaxArguments, cur().pos),
                                        cur().pos);
                    n.kids.push_back(parseOr());
                    if (isOp(",")) {
                        ++k_;
                        continue;
                    }
                    break;
                }
            }
            if (!isOp(")")) fail(cur().kind == Tok::End ? "brak ')'" : unexpected());
            ++k_;
            --depth_;
            return n;
        case Tok::Op:
            if (t.text == "(") {
                enter(t.pos);
                ++k_;
                n = parseOr();
                if (!isOp(")")) fail(cur().kind == Tok::End ? "brak ')'" : unexpected());
                ++k_;
                --depth_;
                return n;
            }
            fail(unexpected());
        case Tok::End:
            fail(unexpected());
        }
        fail(unexpected());
    }

    std::vector<Token> t_;
    std::size_t k_ = 0;
    int depth_ = 0;
};

// --- resolution -----------------------------------------------------------------------------

[[noreturn]] void unknownName(const Node& n) {
    throw EvalError(ExprUnknownName, fmt::format("nieznana nazwa '{}' (znak {})", n.name, n.pos), n.pos);
}

void resolve(Node& n) {
    for (auto& k : n.kids) resolve(k);
    if (n.kind == Kind::Variable) {
        n.binding = lookup(n.name);
        if (!n.binding || n.binding->isFunction) unknownName(n);
    } else if (n.kind == Kind::Call) {
        int argc = int(n.kids.size());
        auto b = lookup(n.name);
        int lo, hi;
        if (b && b->isFunction) {
            n.binding = b;
            lo = b->minArgs;
            hi = b->maxArgs;
        } else if (auto* builtin = detail::findBuiltin(foldName(n.name))) {
            n.builtin = builtin;
            lo = builtin->minArgs;
            hi = builtin->maxArgs < 0 ? MaxArguments : builtin->maxArgs;
        } else {
            throw EvalError(ExprUnknownName, fmt::format("nieznana funkcja '{}' (znak {})", n.name, n.pos), n.pos);
        }
        if (argc < lo || argc > hi)
            throw EvalError(ExprArgumentCount,
                            fmt::format("zła liczba argumentów funkcji '{}': {} (znak {})", n.name, argc, n.pos), n.pos);
    }
}

// --- evaluation -----------------------------------------------------------------------------

[[noreturn]] void rangeFailure(std::size_t pos) {
    throw EvalError(ExprLimit, fmt::format("przekroczony limit: liczba poza zakresem (znak {})", pos), pos);
}

ExprValue eval(const Node& n);

ExprValue callFunction(const Node& n) {
    if (n.builtin) {
        if (std::string_view(n.builtin->name) == "CHOOSE") {
            std::size_t chosen = 0;
            try {
                chosen = detail::chooseIndex(eval(n.kids[0]), n.kids.size() - 1);
            } catch (const RangeError&) {
                rangeFailure(n.pos);  // a selector text beyond the range
            }
            return eval(n.kids[chosen + 1]);
        }
        std::vector<ExprValue> args;
        args.reserve(n.kids.size());
        for (auto& k : n.kids) args.push_back(eval(k));
        try {
            return n.builtin->fn(args);
        } catch (const RangeError&) {
            rangeFailure(n.pos);
        }
    }
    std::vector<std::string> args;
    for (auto& k : n.kids) args.push_back(eval(k).str());
    args.resize(std::size_t(std::max(n.binding->maxArgs, int(args.size()))));
    std::string result;
    try {
        result = n.binding->function(args);
    } catch (const std::exception& e) {
        std::string why = e.what();
        throw EvalError(ExprFunctionFailed,
                        fmt::format("błąd funkcji '{}'{}{} (znak {})", n.name, why.empty() ? "" : ": ", why, n.pos), n.pos);
    } catch (...) {
        throw EvalError(ExprFunctionFailed, fmt::format("błąd funkcji '{}' (znak {})", n.name, n.pos), n.pos);
    }
    if (n.binding->kind == ResultKind::Long) {
        try {
            return ExprValue(parseNumberText(result).value_or(Decimal{}));
        } catch (const RangeError&) {
            rangeFailure(n.pos);
        }
    }
    return ExprValue::text(std::move(result));
}

ExprValue binaryOp(const Node& n) {
    ExprValue a = eval(n.kids[0]);
    ExprValue b = eval(n.kids[1]);
    const std::string& op = n.name;
    try {
        if (op == "&") return ExprValue::text(a.str() + b.str());
        if (op == "AND") return ExprValue(a.truthy() && b.truthy() ? 1 : 0);
        if (op == "OR") return ExprValue(a.truthy() || b.truthy() ? 1 : 0);
        if (op == "+") return ExprValue(a.number() + b.number());
        if (op == "-") return ExprValue(a.number() - b.number());
        if (op == "*") return ExprValue(a.number() * b.number());
        if (op == "/") return ExprValue(divide(a.number(), b.number()));
        if (op == "%") return ExprValue(remainder(a.number(), b.number()));
        int c = compareValues(a, b);
        bool r = op == "=" ? c == 0
               : (op == "<>" || op == "~=") ? c != 0
               : op == "<" ? c < 0
               : op == "<=" ? c <= 0
               : op == ">" ? c > 0
               : c >= 0;
        return ExprValue(r ? 1 : 0);
    } catch (const RangeError&) {
        rangeFailure(n.pos);
    } catch (const std::overflow_error&) {
        rangeFailure(n.pos);
    } catch (const DivisionByZero&) {
        throw EvalError(ExprDivisionByZero, fmt::format("dzielenie przez zero (znak {})", n.pos), n.pos);
    }
}

ExprValue eval(const Node& n) {
    switch (n.kind) {
    case Kind::Literal:
        return n.value;
    case Kind::Variable:
        try {
            return n.binding->read();
        } catch (const RangeError&) {
            rangeFailure(n.pos);
        }
    case Kind::Call:
        return callFunction(n);
    case Kind::Negate:
        try {
            return ExprValue(-eval(n.kids[0]).number());
        } catch (const RangeError&) {
            rangeFailure(n.pos);
        }
    case Kind::Plus:
        try {
            return ExprValue(eval(n.kids[0]).number());
        } catch (const RangeError&) {
            rangeFailure(n.pos);
        }
    case Kind::Not:
        try {
            return ExprValue(eval(n.kids[0]).truthy() ? 0 : 1);
        } catch (const RangeError&) {
            rangeFailure(n.pos);
        }
    case Kind::Binary:
        return binaryOp(n);
    }
    return {};
}

}  // namespace

namespace {
Node parseText(std::string_view text) {
    std::size_t chars = charLength(text);
    if (chars > MaxTextChars)
        throw EvalError(ExprLimit, fmt::format("przekroczony limit: wyrażenie dłuższe niż {} znaków (znak {})", MaxTextChars,
                                               MaxTextChars + 1),
                        MaxTextChars + 1);
    return Parser(Lexer(text).run()).parse();
}

void checkNames(const Node& n, const std::function<bool(std::string_view)>& known) {
    for (const auto& k : n.kids) checkNames(k, known);
    if (n.kind == Kind::Variable && !known(n.name)) unknownName(n);
}
}  // namespace

ExprValue evaluate(std::string_view text) {
    Node root = parseText(text);
    resolve(root);
    return eval(root);
}

Long check(std::string_view text, const std::function<bool(std::string_view)>& known, std::string& error) {
    try {
        checkNames(parseText(text), known);
        return ExprOk;
    } catch (const EvalError& e) {
        error = e.what();
        return e.code;
    }
}

}  // namespace host::expr

namespace host {

Long OBLICZWYRAZENIE(std::string_view text, std::string& wynik, std::size_t max, Long, Long) {
    try {
        expr::ExprValue v = expr::evaluate(text);
        wynik = cut(v.str(), max);
        return expr::ExprOk;
    } catch (const expr::EvalError& e) {
        wynik = e.what();
        return e.code;
    } catch (const std::exception& e) {
        wynik = std::string("błąd obliczania wyrażenia: ") + e.what();
        return expr::ExprFunctionFailed;
    } catch (...) {
        wynik = "błąd obliczania wyrażenia";
        return expr::ExprFunctionFailed;
    }
}

}  // namespace host
