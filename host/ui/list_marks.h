#pragma once
// The marking of a list's rows, the same for every list that marks rows: the mark of a row, the
// icon its mark column shows, and the rows an action on the list takes.
//
// A list over a queue keeps the mark in a field of the row (`Window::setMarkField`: 0 when the row
// is loaded, Space toggles it) and, where its mark column shows an icon, the icon in the field the
// column's format gives it, kept in step with the mark by the window: `MarkIconOn` for a marked
// row, `MarkIconOff` for one that is not. A list that reads its rows a page at a time keeps its
// marks by the rows' identifiers (`erp::ZaznaczoneWiersze`, `MarkedList`).
//
// What an action takes: the marked rows, in the list's order (or in the order of marking where
// the list keeps it); while none is marked, the selected row alone, or nothing where the action
// acts on marks only (the payroll import).
#include <optional>
#include <string>
#include <vector>

#include "host/erp/marked_rows.h"
#include "host/rt/types.h"

namespace host::ui {

// The host's check icons of a mark column and their files.
inline constexpr Long MarkIconOn = 100, MarkIconOff = 101;
inline constexpr const char* MarkIconOnFile = "~check120.ico";
inline constexpr const char* MarkIconOffFile = "~check020.ico";
inline constexpr Long markIcon(bool marked) { return marked ? MarkIconOn : MarkIconOff; }

enum class WhenNoneMarked { TakeSelected, TakeNothing };

// The rows an action takes, from the marked ones and the selected one (none on an empty list).
template <class T>
std::vector<T> rowsToActOn(std::vector<T> marked, std::optional<T> selected, WhenNoneMarked none) {
    if (marked.empty() && selected && none == WhenNoneMarked::TakeSelected) marked.push_back(std::move(*selected));
    return marked;
}

// The same for a list that keeps its marks by identifier: the identifiers in the order of marking.
inline std::vector<std::string> idsToActOn(const Queue<erp::Zaznaczony>& marks, std::optional<std::string> selected,
                                           WhenNoneMarked none) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < marks.records(); ++i) ids.push_back(marks[i].Identyfikator);
    return rowsToActOn(std::move(ids), std::move(selected), none);
}

}  // namespace host::ui
