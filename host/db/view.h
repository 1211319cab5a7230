#pragma once
// A view: a filtered, ordered cursor over a table and the tables outer-joined to it, read row by row
// into the record buffers (no table is ever loaded whole). The order is a key of the base table or
// an order text; the range fixes the leading key components to the buffer's values; the filter is
// an SQL condition of the module's own text (never user input).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/record.h"

namespace host::db {

class ViewBase {
public:
    virtual ~ViewBase() = default;

    // Order by a key of the base table ("PON:KeyMiesiac", "KeyGlowna", "" = primary).
    void SetKey(std::string_view key);
    // Order by a text of columns ("PON:TypPodatku,PON:Rok" or " FRM_Pozycja "); "-" before a column
    // (or DESC after it) reverses it.
    void SetOrder(std::string_view order);
    void SetFilter(std::string_view filter) { filter_ = std::string(filter); }
    // Fix the key components up to and including `field` ("POE_GIDNumer", "POE:GIDNumer") to the
    // base buffer's current values.
    void SetRange(std::string_view field);
    void ClearRange() { range_.clear(); }

    // 0 on success, else the error code (slots set).
    int Open();
    int Next();
    int Previous();
    void Close();
    // Re-position so that Next reads the row after `pos` (a Position() text).
    int Reset(const std::string& pos);
    std::string Position() const { return std::to_string(rowid_); }

    // Deletes the current row / every row of the view (range and filter); non-zero on success.
    int ViewDelete();
    int ViewDeleteAll();
    // Rows of the view (range and filter).
    long Count();

protected:
    struct Join {
        const TableInfo* table;
        std::vector<std::pair<std::string, std::string>> on;  // (joined column, base column)
        std::function<void(const std::vector<Value>*)> load;  // nullptr clears the buffer
    };
    ViewBase(const TableInfo& base, std::function<std::vector<Value>()> values,
             std::function<void(const std::vector<Value>&)> load)
        : base_(base), values_(std::move(values)), load_(std::move(load)) {}
    void addJoin(Join j) { joins_.push_back(std::move(j)); }

private:
    std::string fromClause() const;
    std::string whereClause(std::vector<Value>& params) const;
    int fetch(bool forward);

    const TableInfo& base_;
    std::function<std::vector<Value>()> values_;
    std::function<void(const std::vector<Value>&)> load_;
    std::vector<Join> joins_;
    std::vector<std::pair<std::string, bool>> order_;  // column, descending
    std::vector<std::pair<std::string, Value>> range_;  // fixed columns
    std::string filter_;
    bool open_ = false;
    bool started_ = false;
    std::vector<Value> lastOrder_;
    std::int64_t rowid_ = 0;
};

template <class T>
class ViewBrowser : public ViewBase {
public:
    ViewBrowser()
        : ViewBase(T::table(), [] { return detail::values(buf<T>()); },
                   [](const std::vector<Value>& v) { detail::load(buf<T>(), v); }) {}
    // The host's Init: the view over the table in a key's order.
    void Init(std::string_view key = {}) { SetKey(key); }
    // Outer-joins table J on (J's column, base column) pairs; a fetch fills J's buffer too (cleared
    // when no row joins).
    template <class J>
    void JoinOuter(std::vector<std::pair<std::string, std::string>> on) {
        addJoin({&J::table(), std::move(on), [](const std::vector<Value>* v) {
                     if (v) detail::load(buf<J>(), *v);
                     else buf<J>() = J{};
                 }});
    }
};

}  // namespace host::db
