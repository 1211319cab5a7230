#pragma once
// In-memory list of rows of one layout with a current-row buffer, read and written by position or
// looked up by key. Positions are 1-based as the module counts them.
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "host/rt/layout.h"

namespace host {

template <class Row>
class Queue {
public:
    Row buf{};  // the current-row buffer

    size_t records() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    // Position of the row last read, written or added (0 when none).
    size_t pointer() const { return ptr_; }

    void add() { rows_.push_back(buf); ptr_ = rows_.size(); }
    void add(const Row& r) { buf = r; add(); }
    // Insert before position pos (1-based); pos beyond the end appends.
    void addAt(size_t pos) {
        if (pos < 1) pos = 1;
        if (pos > rows_.size()) return add();
        rows_.insert(rows_.begin() + (pos - 1), buf);
        ptr_ = pos;
    }
    void addTop() { addAt(1); }
    // Insert in ascending order of the given members, after rows with equal keys.
    template <class... M>
    void addSorted(M Row::*... keys) {
        auto key = [&](const Row& r) { return std::tie(r.*keys...); };
        auto it = std::upper_bound(rows_.begin(), rows_.end(), buf,
                                   [&](const Row& a, const Row& b) { return key(a) < key(b); });
        ptr_ = size_t(it - rows_.begin()) + 1;
        rows_.insert(it, buf);
    }

    // Fetch the row at pos into the buffer; false when out of range.
    bool get(size_t pos) {
        if (pos < 1 || pos > rows_.size()) return false;
        buf = rows_[pos - 1];
        ptr_ = pos;
        return true;
    }
    // Fetch the first row equal to the buffer on the given members; false when none.
    template <class... M>
    bool getBy(M Row::*... keys) {
        for (size_t i = 0; i < rows_.size(); ++i)
            if (std::tie(rows_[i].*keys...) == std::tie(buf.*keys...)) {
                buf = rows_[i];
                ptr_ = i + 1;
                return true;
            }
        return false;
    }
    // Position of the first row matching a predicate (0 when none), without touching the buffer.
    size_t find(const std::function<bool(const Row&)>& pred) const {
        for (size_t i = 0; i < rows_.size(); ++i)
            if (pred(rows_[i])) return i + 1;
        return 0;
    }

    // Rewrite the row at the pointer from the buffer.
    bool put() {
        if (ptr_ < 1 || ptr_ > rows_.size()) return false;
        rows_[ptr_ - 1] = buf;
        return true;
    }
    // Delete the row at the pointer.
    bool del() {
        if (ptr_ < 1 || ptr_ > rows_.size()) return false;
        rows_.erase(rows_.begin() + (ptr_ - 1));
        if (ptr_ > rows_.size()) ptr_ = rows_.size();
        return true;
    }

    template <class... M>
    void sort(M Row::*... keys) {
        std::stable_sort(rows_.begin(), rows_.end(),
                         [&](const Row& a, const Row& b) { return std::tie(a.*keys...) < std::tie(b.*keys...); });
    }
    template <class... M>
    void sortDesc(M Row::*... keys) {
        std::stable_sort(rows_.begin(), rows_.end(),
                         [&](const Row& a, const Row& b) { return std::tie(b.*keys...) < std::tie(a.*keys...); });
    }
    void sortBy(const std::function<bool(const Row&, const Row&)>& less) {
        std::stable_sort(rows_.begin(), rows_.end(), less);
    }

    void free() { rows_.clear(); ptr_ = 0; }

    // Fill the buffer's first values.size() fields by position, from a result row (needs Row::layout()).
    void fillBuffer(const std::vector<Value>& values) { Row::layout().fill(buf, values); }

    const Row& operator[](size_t i) const { return rows_[i]; }  // 0-based, for iteration
    Row& operator[](size_t i) { return rows_[i]; }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<Row> rows_;
    size_t ptr_ = 0;
};

}  // namespace host
