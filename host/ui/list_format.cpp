#include "host/ui/list_format.h"

#include "host/rt/picture.h"

#include <cctype>

namespace host::ui {
namespace {

bool isJustify(char c) { return c == 'L' || c == 'R' || c == 'C' || c == 'D'; }

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    std::optional<ListFormat> run(std::string* error) {
        ListFormat f;
        int pendingGroups = 0;
        while (pos_ < s_.size()) {
            if (s_[pos_] == '[') {
                ++pendingGroups;
                ++pos_;
                continue;
            }
            if (s_[pos_] == ']') {
                if (f.columns.empty()) return fail(error, "']' before any column");
                f.columns.back().groupClose += readGroupClose();
                continue;
            }
            ListColumn c;
            c.groupOpen = pendingGroups;
            pendingGroups = 0;
            if (!readColumn(c, error)) return std::nullopt;
            f.columns.push_back(std::move(c));
        }
        if (pendingGroups) return fail(error, "'[' without columns");
        return f;
    }

private:
    std::optional<ListFormat> fail(std::string* error, const std::string& why) {
        if (error) *error = why + " at " + std::to_string(pos_ + 1);
        return std::nullopt;
    }
    bool failB(std::string* error, const std::string& why) { fail(error, why); return false; }

    std::optional<int> readInt() {
        size_t start = pos_;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        if (start == pos_) return std::nullopt;
        return std::stoi(std::string(s_.substr(start, pos_ - start)));
    }
    // "(n)" right at the position.
    bool readParenInt(std::optional<int>& out) {
        if (pos_ >= s_.size() || s_[pos_] != '(') return true;
        ++pos_;
        auto n = readInt();
        if (!n || pos_ >= s_.size() || s_[pos_] != ')') return false;
        ++pos_;
        out = n;
        return true;
    }
    // A balanced "(...)" or a quoted '...' argument as written, or empty.
    std::string readArgument() {
        if (pos_ >= s_.size()) return {};
        size_t start = pos_;
        if (s_[pos_] == '(') {
            int depth = 0;
            while (pos_ < s_.size()) {
                if (s_[pos_] == '(') ++depth;
                else if (s_[pos_] == ')' && --depth == 0) { ++pos_; break; }
                ++pos_;
            }
        } else if (s_[pos_] == '\'') {
            ++pos_;
            while (pos_ < s_.size() && s_[pos_] != '\'') ++pos_;
            if (pos_ < s_.size()) ++pos_;
        }
        return std::string(s_.substr(start, pos_ - start));
    }
    std::string readGroupClose() {
        size_t start = pos_++;  // the ']'
        while (pos_ < s_.size() && !std::isdigit(static_cast<unsigned char>(s_[pos_])) && s_[pos_] != '[' &&
               s_[pos_] != ']') {
            char c = s_[pos_];
            if (c == '~') {
                ++pos_;
                while (pos_ < s_.size() && s_[pos_] != '~') ++pos_;
                if (pos_ < s_.size()) ++pos_;
            } else if (c == '(' || c == '\'') {
                readArgument();
            } else {
                ++pos_;
            }
        }
        return std::string(s_.substr(start, pos_ - start));
    }

    bool readColumn(ListColumn& c, std::string* error) {
        auto w = readInt();
        if (!w) return failB(error, "column width expected");
        c.width = *w;
        if (pos_ >= s_.size() || !isJustify(s_[pos_])) return failB(error, "justification L, R, C or D expected");
        c.justify = s_[pos_++];
        if (!readParenInt(c.indent)) return failB(error, "bad indent");
        while (pos_ < s_.size()) {
            char ch = s_[pos_];
            if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '[' || ch == ']') break;  // next column
            ++pos_;
            switch (ch) {
            case '|': c.rightBorder = true; break;
            case 'M': c.resizable = true; break;
            case '_': c.underline = true; break;
            case 'F': c.fixed = true; break;
            case '/': c.lineBreak = true; break;
            case '*': c.colors = true; break;
            case 'I': c.icon = true; break;
            case 'J': c.transparentIcon = true; break;
            case 'T': c.tree = true; c.treeFlags = readArgument(); break;
            case 'Y': c.style = true; break;
            case 'P': c.tip = true; break;
            case '?': c.locator = true; break;
            case '#': {
                auto n = readInt();
                if (!n || pos_ >= s_.size() || s_[pos_] != '#') return failB(error, "bad field number");
                ++pos_;
                c.fieldNumber = *n;
                break;
            }
            case '~': {
                size_t end = s_.find('~', pos_);
                if (end == std::string_view::npos) return failB(error, "header without closing '~'");
                c.hasHeader = true;
                c.header = std::string(s_.substr(pos_, end - pos_));
                pos_ = end + 1;
                if (pos_ < s_.size() && isJustify(s_[pos_])) {
                    c.headerJustify = s_[pos_++];
                    if (!readParenInt(c.headerIndent)) return failB(error, "bad header indent");
                }
                break;
            }
            case '@': {
                size_t end = s_.find('@', pos_);
                if (end == std::string_view::npos) return failB(error, "picture without closing '@'");
                c.picture = std::string(s_.substr(pos_, end - pos_));
                pos_ = end + 1;
                break;
            }
            default:
                if (std::isalpha(static_cast<unsigned char>(ch))) {
                    c.other += ch;
                    c.other += readArgument();
                } else {
                    return failB(error, std::string("unknown modifier '") + ch + "'");
                }
            }
        }
        return true;
    }

    std::string_view s_;
    size_t pos_ = 0;
};

}  // namespace

int ListColumn::fieldsUsed() const {
    return 1 + (colors ? 4 : 0) + ((icon || transparentIcon) ? 1 : 0) + (tree ? 1 : 0) + (style ? 1 : 0) +
           (tip ? 1 : 0);
}

std::optional<ListFormat> ListFormat::parse(std::string_view text, std::string* error) {
    return Parser(text).run(error);
}

std::string ListFormat::text() const {
    std::string out;
    for (auto& c : columns) {
        out.append(size_t(c.groupOpen), '[');
        out += std::to_string(c.width);
        out += c.justify;
        if (c.indent) out += "(" + std::to_string(*c.indent) + ")";
        if (c.rightBorder) out += '|';
        if (c.resizable) out += 'M';
        if (c.underline) out += '_';
        if (c.fixed) out += 'F';
        if (c.lineBreak) out += '/';
        if (c.icon) out += 'I';
        if (c.transparentIcon) out += 'J';
        if (c.tree) out += "T" + c.treeFlags;
        if (c.style) out += 'Y';
        if (c.tip) out += 'P';
        if (c.locator) out += '?';
        out += c.other;
        if (c.fieldNumber) out += "#" + std::to_string(c.fieldNumber) + "#";
        if (c.hasHeader) {
            out += "~" + c.header + "~";
            if (c.headerJustify) {
                out += c.headerJustify;
                if (c.headerIndent) out += "(" + std::to_string(*c.headerIndent) + ")";
            }
        }
        out += "@" + c.picture + "@";
        if (c.colors) out += '*';
        out += c.groupClose;
    }
    return out;
}

namespace {
// Start field (0-based) of each column.
std::vector<int> startFields(const ListFormat& f) {
    std::vector<int> starts;
    int next = 0;
    for (auto& c : f.columns) {
        int start = c.fieldNumber > 0 ? c.fieldNumber - 1 : next;
        starts.push_back(start);
        next = start + c.fieldsUsed();
    }
    return starts;
}
}  // namespace

int ListFormat::valueField(int column) const {
    if (column < 1 || column > int(columns.size())) return -1;
    return startFields(*this)[size_t(column - 1)];
}
int ListFormat::colorField(int column) const {
    int v = valueField(column);
    return v < 0 || !columns[size_t(column - 1)].colors ? -1 : v + 1;
}
int ListFormat::iconField(int column) const {
    int v = valueField(column);
    if (v < 0) return -1;
    auto& c = columns[size_t(column - 1)];
    return (c.icon || c.transparentIcon) ? v + 1 + (c.colors ? 4 : 0) : -1;
}
int ListFormat::treeField(int column) const {
    int v = valueField(column);
    if (v < 0) return -1;
    auto& c = columns[size_t(column - 1)];
    return c.tree ? v + 1 + (c.colors ? 4 : 0) + ((c.icon || c.transparentIcon) ? 1 : 0) : -1;
}

}  // namespace host::ui

namespace host {
namespace {

bool isWordByte(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

// A header text with the side words replaced.
std::string polishSides(std::string_view text) {
    struct Side {
        std::string_view word, polish;
    };
    static constexpr Side sides[] = {{"debet", "Wn"}, {"dt", "Wn"}, {"credit", "Ma"}, {"ct", "Ma"}};
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (!isWordByte(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && isWordByte(text[end])) ++end;
        std::string word(text.substr(i, end - i));
        for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
        std::string_view replaced = text.substr(i, end - i);
        for (const Side& s : sides)
            if (word == s.word) replaced = s.polish;
        out += replaced;
        i = end;
    }
    return out;
}

// The headers inside a group's closing text ("]|M~Kwota debet~R(2)"); arguments stay as written.
std::string polishGroupClose(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '~') {
            const size_t end = text.find('~', i + 1);
            if (end == std::string_view::npos) break;
            out += '~' + polishSides(text.substr(i + 1, end - i - 1)) + '~';
            i = end + 1;
        } else if (c == '(' || c == '\'') {
            const size_t end = text.find(c == '(' ? ')' : '\'', i + 1);
            if (end == std::string_view::npos) break;
            out += text.substr(i, end + 1 - i);
            i = end + 1;
        } else {
            out += c;
            ++i;
        }
    }
    out += text.substr(i);
    return out;
}

}  // namespace

std::string POLSKIENAZWYSTRON(std::string_view format) {
    auto f = ui::ListFormat::parse(format);
    if (!f) return std::string(format);
    for (ui::ListColumn& c : f->columns) {
        if (c.hasHeader) c.header = polishSides(c.header);
        c.groupClose = polishGroupClose(c.groupClose);
    }
    return f->text();
}

std::string FormatZUstawionymiKwotami(std::string_view format) {
    auto f = ui::ListFormat::parse(format);
    if (!f) return std::string(format);
    for (auto& k : f->columns)
        if (!k.picture.empty() && k.picture[0] == 'n') {
            const std::string p = USTAWFORMAT("@" + k.picture + "@");
            if (p.size() >= 2 && p.front() == '@' && p.back() == '@') k.picture = p.substr(1, p.size() - 2);
        }
    return f->text();
}

}  // namespace host
