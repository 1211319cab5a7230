#pragma once
// The list-format string of a list box: one entry per column, written one after the other, e.g.
// "57L(2)|M~Data~@s20@*" or "40R(2)|MI~Nr w rejestrze~C@n6@*". A column is
//   width  justification (L R C D)  [(indent)]  modifiers...
// with the modifiers
//   |  right border          M  resizable          _  underline         F  fixed
//   /  line break            *  per-cell colours   I  icon              J  transparent icon
//   T  tree (may take "(flags)")                   Y  style             P  tip field
//   ?  locator               #n#  queue field number of the column (1-based)
//   ~header~ [justification [(indent)]]            @picture@
// and any other letter, with its parenthesised or quoted argument, kept as it stands.
// "[" and "]..." group columns; a group's own modifiers are kept as they stand.
//
// Queue fields: a column shows the next field of the row (or field #n#), and the columns that
// ask for them take the fields that follow it, in this order: four colours (NormalFG, NormalBG,
// SelectedFG, SelectedBG) with '*', the icon number with I or J, the tree level with T, the
// style with Y, the tip with P.
//
// `text()` writes the normal form, so two spellings of one format compare equal once parsed and
// written again: width, justification, (indent), then | M _ F / I J T Y P ? in that order, the
// other modifiers as written, #n#, ~header~ with its justification, @picture@, and '*' last.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::ui {

struct ListColumn {
    int width = 0;
    char justify = 'L';
    std::optional<int> indent;
    bool rightBorder = false, resizable = false, underline = false, fixed = false, lineBreak = false;
    bool colors = false, icon = false, transparentIcon = false, tree = false, style = false, tip = false;
    bool locator = false;
    std::string treeFlags;      // "(R)" etc., as written after T
    std::string other;          // other modifiers, as written
    int fieldNumber = 0;        // #n#, 0 when not given
    bool hasHeader = false;
    std::string header;
    char headerJustify = 0;     // 0: as the column
    std::optional<int> headerIndent;
    std::string picture;        // without the '@' delimiters: "s20", "n-21.2", "d17"
    int groupOpen = 0;          // '[' before this column
    std::string groupClose;     // "]" and the group's modifiers after this column, as written

    // Queue fields the column takes: its value and the extra fields its modifiers ask for.
    int fieldsUsed() const;
};

struct ListFormat {
    std::vector<ListColumn> columns;

    // nullopt when the text is not a format (the error text goes to `error` when given).
    static std::optional<ListFormat> parse(std::string_view text, std::string* error = nullptr);
    std::string text() const;

    // The 0-based index of the queue field a column (1-based) shows, and of its first extra
    // field; -1 for a column that does not exist.
    int valueField(int column) const;
    int colorField(int column) const;  // -1 also when the column has no colours
    int iconField(int column) const;
    int treeField(int column) const;
};

}  // namespace host::ui

namespace host {

// The format with the posting sides named the Polish way in its headers (group headers too):
// the words "debet" and "DT" become "Wn", "credit" and "CT" become "Ma" ("Konto debet" ->
// "Konto Wn", "Kwota CT" -> "Kwota Ma"), whole words in any letter case. The result is in the
// normal form; a text that is no format comes back as it was.
std::string POLSKIENAZWYSTRON(std::string_view format);

// The format with every amount picture ("@n...@") as the operator's number settings give it
// (`USTAWFORMAT`): what a list's format manager makes of the format it is handed. A text that is
// no format comes back as it was.
std::string FormatZUstawionymiKwotami(std::string_view format);

}  // namespace host
