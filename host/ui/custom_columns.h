#pragma once
// User-defined columns of a list (`VTCustomListBoxColumnsClass`).
//
// A user adds columns of their own to a list: per procedure, context and list number (table
// `KolumnyListy`), each column has a field name ("VT_" and letters, digits or '_'), a header, a
// width and an SQL expression. The list declares its row source (`SetSource`): the tables an
// expression may name and the FROM its values are read from. An expression is outside text: it
// is checked as one read-only expression over the source's tables (`checkListCondition`) when it
// is defined and again when the list loads it; a refused definition is not stored, and a stored
// one that no longer passes is left out of the list with a warning in the system log.
//
// The values of a row: `FillNewQueueFields` takes the condition that names the row in the
// source (the list builds it from the row's keys) and reads every column of the row in one
// statement; each value is text of at most 100 characters, "" for NULL or no row. A page of
// rows is read by a few statements: the rows whose conditions are equalities of the source's
// base columns to numbers in chunks (those that differ only in the last number together, each
// result row given to the condition its keys meet, the first one as a row's own statement reads
// it), the others one by one. A chunk leaves out the joins that no column names (see
// CustomSourceJoin).
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/paged_list.h"
#include "host/ui/window.h"

namespace host {

// One user-defined column as the list uses it.
struct CustomColumn {
    FieldSpec spec;          // name "VT_...", text of 100 characters
    std::string header;
    std::string expression;  // as it runs (checked)
    Short width = 60;
};

// A column as the user defines it.
struct CustomColumnDefinition {
    Long procedureId = 0, context = 0, listNumber = 0;
    Short position = 0;      // order in the list, from 1
    std::string name, header, expression;
    Short width = 60;
};

// A join of the source's FROM that the values of a page may leave out when no column names its
// table: its text (from its leading blank), the table's reference among the source's tables (its
// alias, else its name) and the references its condition names besides the base's.
struct CustomSourceJoin {
    std::string sql;
    std::string table;
    std::vector<std::string> needs;
};

// Text width of a user column's value.
inline constexpr int CustomColumnWidth = 100;

class VTCustomListBoxColumnsClass {
public:
    virtual ~VTCustomListBoxColumnsClass() = default;
    void Init(Long procedureId, Long context, Long listNumber);
    void AddColumnsToQueue(std::string_view name, std::string_view type = {}, Long size = 0);
    // The list's row source: the tables an expression may name and the FROM its values are read
    // from. A list without a source has no user columns.
    void SetSource(std::vector<ui::ListTableRef> tables, std::string from);
    // The same with the FROM as its base (the table the row conditions name) and its joins.
    void SetSource(std::vector<ui::ListTableRef> tables, std::string base, std::vector<CustomSourceJoin> joins);
    // Loads the columns of the procedure, context and list number; their number.
    Long GenerateQueue();
    // Switches to another context and loads its columns.
    void ChangeContext(Long context);
    bool IsCustomDefinition() const { return !columns_.empty(); }
    virtual Long GetContext(Long flag = 0) { (void)flag; return CONTEXT; }
    // The header of the n-th user column (from 1); "" beyond them.
    std::string GetFieldHeader(Long n) const;
    const std::vector<CustomColumn>& columns() const { return columns_; }
    // The values of the row that `rowCondition` names in the source, one per column.
    std::vector<std::string> FillNewQueueFields(std::string_view rowCondition, Long flag = 0) const;
    // The values of several rows, one list per condition, each as the call for that row alone
    // gives it.
    std::vector<std::vector<std::string>> FillNewQueueFields(const std::vector<std::string>& rowConditions) const;
    // The row's buffer without the user fields: they live beside the row's own fields.
    void FillOriginalBuffer() {}
    // Changes with every load of another set of columns (a list re-lays its columns on a change).
    long version() const { return version_; }

    // Checks a definition against the source (name, header, width, expression).
    ui::ListCheck Check(const CustomColumnDefinition& d) const;
    // Stores a checked definition (replacing the column at its position); a refused one changes
    // nothing. The object's own procedure and list number are used.
    ui::ListCheck Define(CustomColumnDefinition d);
    // Removes the column at a position of a context.
    bool Remove(Long context, Short position);

    void ModifyPopup(std::string& menuText) { (void)menuText; }
    Long DispatchChoice(Long choice) { (void)choice; return 0; }
    Long PROCEDUREID = 0, CONTEXT = 0, LISTNUMBER = 0;
    std::vector<std::string> fields;     // the fields passed, in order
    // 1: a stored column that no longer passes is left out without a warning (another object of
    // the same list reports it).
    Byte QUIET = 0;

private:
    std::vector<ui::ListTableRef> tables_;
    std::string from_;
    std::string base_;                       // with joins_: the FROM is base_ and every join
    std::vector<CustomSourceJoin> joins_;
    std::string fromStrony_;                 // the FROM of a page's chunks: the joins the columns need
    std::vector<CustomColumn> columns_;
    std::string select_;  // the column list of the values' statement
    long version_ = 0;
    mutable bool failureLogged_ = false;  // one warning per load of the columns, not one per row
};

// A list box over a queue whose rows carry their user columns' values in a member
// (`values`): the row's own fields, then one text field per user column of `columns`.
template <class Row>
class CustomColumnsBinding : public ui::ListBinding {
public:
    CustomColumnsBinding(Queue<Row>& q, const VTCustomListBoxColumnsClass& columns,
                         std::vector<std::string> Row::*values)
        : base_(q), q_(q), c_(columns), v_(values) {}
    size_t rows() const override { return base_.rows(); }
    size_t fields() const override { return base_.fields() + c_.columns().size(); }
    const FieldSpec& fieldSpec(size_t f) const override {
        return f < base_.fields() ? base_.fieldSpec(f) : c_.columns().at(f - base_.fields()).spec;
    }
    Value cell(size_t row, size_t f) const override {
        if (f < base_.fields()) return base_.cell(row, f);
        if (row < 1 || row > q_.records()) return {};
        return userValue(q_[row - 1], f - base_.fields());
    }
    void setCell(size_t row, size_t f, const Value& v) override {
        if (f < base_.fields()) base_.setCell(row, f, v);
    }
    bool fetch(size_t row) override { return base_.fetch(row); }
    void insertRow(size_t row) override { base_.insertRow(row); }
    void deleteRow(size_t row) override { base_.deleteRow(row); }
    void clear() override { base_.clear(); }
    void sort(const std::vector<std::pair<int, bool>>& keys) override {
        const auto& fs = Row::layout().fields;
        auto value = [&](const Row& r, size_t f) { return f < fs.size() ? fs[f].get(r) : userValue(r, f - fs.size()); };
        q_.sortBy([&](const Row& a, const Row& b) {
            for (auto [f, desc] : keys) {
                int c = ui::compareValues(value(a, size_t(f)), value(b, size_t(f)));
                if (c != 0) return desc ? c > 0 : c < 0;
            }
            return false;
        });
    }

private:
    Value userValue(const Row& r, size_t n) const {
        const auto& v = r.*v_;
        return n < v.size() ? Value(v[n]) : Value(std::string());
    }
    ui::QueueBinding<Row> base_;
    Queue<Row>& q_;
    const VTCustomListBoxColumnsClass& c_;
    std::vector<std::string> Row::*v_;
};

// The list format with the user columns of `columns` after the list's own columns: the
// columns of an earlier call (those showing fields beyond `ownFields`) are replaced. Each shows
// its field by number, with its header and width.
std::string formatWithCustomColumns(std::string_view format, size_t ownFields,
                                    const VTCustomListBoxColumnsClass& columns);

}  // namespace host
