#include "host/db/view.h"

#include "host/db/connection.h"
#include "host/db/kept_statement.h"
#include "host/db/sql.h"

namespace host::db {
namespace {

std::string trim(std::string_view s) {
    while (!s.empty() && std::isspace((unsigned char)s.front())) s.remove_prefix(1);
    while (!s.empty() && std::isspace((unsigned char)s.back())) s.remove_suffix(1);
    return std::string(s);
}

// "PON:Rok" -> "PON_Rok"
std::string columnName(std::string_view s) {
    std::string r = trim(s);
    for (auto& c : r)
        if (c == ':') c = '_';
    return r;
}

std::string adapt(const std::string& sql) {
    const auto st = adaptedOnce(sql);
    if (st->size() != 1 || (*st)[0].kind != AdaptedStatement::Kind::Sql) throw DbError(SQLITE_ERROR, "bad view: " + sql);
    return (*st)[0].sql;
}

int failView(const std::exception& e) {
    setFileError(ErrFileSystem, {}, "", e.what());
    return ErrFileSystem;
}

}  // namespace

void ViewBase::SetKey(std::string_view key) {
    order_.clear();
    auto& k = detail::keyOf(base_, key);
    for (auto& f : k.fields) order_.push_back({base_.column(f), false});
}

void ViewBase::SetOrder(std::string_view order) {
    order_.clear();
    size_t start = 0;
    std::string text(order);
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        auto part = trim(std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        bool desc = false;
        if (!part.empty() && part[0] == '-') {
            desc = true;
            part = trim(part.substr(1));
        }
        auto sp = part.find(' ');
        if (sp != std::string::npos) {
            auto dir = trim(part.substr(sp));
            desc = desc || iequals(dir, "desc");
            part = part.substr(0, sp);
        }
        if (!part.empty()) order_.push_back({columnName(part), desc});
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

void ViewBase::SetRange(std::string_view field) {
    range_.clear();
    auto col = columnName(field);
    if (order_.empty()) SetKey({});
    auto values = values_();
    for (auto& [c, desc] : order_) {
        (void)desc;
        auto info = base_.findColumn(c);
        if (!info) break;
        size_t idx = size_t(info - base_.columns.data());
        range_.push_back({c, values[idx]});
        if (iequals(c, col)) break;
    }
}

std::string ViewBase::fromClause() const {
    std::string s = "SELECT b.rowid";
    for (auto& c : base_.columns) s += ", b." + c.column;
    for (size_t j = 0; j < joins_.size(); ++j) {
        auto alias = "j" + std::to_string(j);
        s += ", " + alias + ".rowid";
        for (auto& c : joins_[j].table->columns) s += ", " + alias + "." + c.column;
    }
    s += " FROM HYK." + base_.name + " b";
    for (size_t j = 0; j < joins_.size(); ++j) {
        auto alias = "j" + std::to_string(j);
        s += " LEFT JOIN HYK." + joins_[j].table->name + " " + alias + " ON ";
        for (size_t i = 0; i < joins_[j].on.size(); ++i) {
            if (i) s += " AND ";
            s += alias + "." + columnName(joins_[j].on[i].first) + " = b." + columnName(joins_[j].on[i].second);
        }
    }
    return s;
}

std::string ViewBase::whereClause(std::vector<Value>& params) const {
    std::string w;
    for (auto& [c, v] : range_) {
        w += (w.empty() ? "" : " AND ") + ("b." + c) + " = ?";
        params.push_back(v);
    }
    if (!trim(filter_).empty()) w += (w.empty() ? "(" : " AND (") + filter_ + ")";
    return w;
}

int ViewBase::Open() {
    if (order_.empty()) SetKey({});
    open_ = true;
    started_ = false;
    rowid_ = 0;
    clearError();
    return 0;
}

void ViewBase::Close() {
    open_ = false;
    started_ = false;
}

int ViewBase::fetch(bool forward) {
    if (!open_) {
        setError(ErrNotOpen);
        return ErrNotOpen;
    }
    try {
        std::vector<Value> params;
        std::string where = whereClause(params);
        if (started_) {
            // Keyset continuation: rows after (or before) the last one in the order, rowid last.
            std::string ks, eq;
            std::vector<std::pair<std::string, bool>> cols = order_;
            cols.push_back({"rowid", false});
            std::vector<Value> vals = lastOrder_;
            vals.emplace_back(rowid_);  // in place: a converted temporary trips g++ 12's uninitialised-read warning
            for (size_t i = 0; i < cols.size(); ++i) {
                bool greater = forward != cols[i].second;
                std::string col = "b." + cols[i].first;
                std::string term = eq + (eq.empty() ? "" : " AND ") + col + (greater ? " > ?" : " < ?");
                for (size_t k = 0; k < i; ++k) params.push_back(vals[k]);
                params.push_back(vals[i]);
                ks += (ks.empty() ? "" : " OR ") + ("(" + term + ")");
                eq += (eq.empty() ? "" : " AND ") + col + " = ?";
            }
            where += (where.empty() ? "(" : " AND (") + ks + ")";
        }
        std::string order;
        for (auto& [c, desc] : order_) order += "b." + c + ((desc == !forward) ? " ASC, " : " DESC, ");
        order += forward ? "b.rowid ASC" : "b.rowid DESC";
        std::string sql = fromClause() + (where.empty() ? "" : " WHERE " + where) + " ORDER BY " + order + " LIMIT 1";
        // Every row after the first reads by the same text: prepared once, it is kept for the
        // next row (and goes back reset, so no read stays open between rows).
        KeptStatement st(adapt(sql));
        st->bindAll(params);
        if (!st->step()) {
            setError(ErrNoRecords);
            return ErrNoRecords;
        }
        auto row = st->row();
        size_t at = 0;
        rowid_ = valueInt(row[at++]);
        std::vector<Value> baseVals(row.begin() + at, row.begin() + at + base_.columns.size());
        at += base_.columns.size();
        load_(baseVals);
        for (auto& j : joins_) {
            bool present = !valueIsNull(row[at++]);
            std::vector<Value> jv(row.begin() + at, row.begin() + at + j.table->columns.size());
            at += j.table->columns.size();
            j.load(present ? &jv : nullptr);
        }
        lastOrder_.clear();
        for (auto& [c, desc] : order_) {
            (void)desc;
            auto info = base_.findColumn(c);
            lastOrder_.push_back(info ? baseVals[size_t(info - base_.columns.data())] : Value{});
        }
        started_ = true;
        clearError();
        return 0;
    } catch (const std::exception& e) {
        return failView(e);
    }
}

int ViewBase::Next() { return fetch(true); }
int ViewBase::Previous() { return fetch(false); }

int ViewBase::Reset(const std::string& pos) {
    try {
        std::string cols;
        for (auto& [c, desc] : order_) {
            (void)desc;
            cols += ", " + c;
        }
        Statement st("SELECT rowid" + cols + " FROM HYK." + base_.name + " WHERE rowid = ?");
        st.bind(1, (std::int64_t)std::atoll(pos.c_str()));
        if (!st.step()) {
            setError(ErrNotFound);
            return ErrNotFound;
        }
        auto row = st.row();
        rowid_ = valueInt(row[0]);
        lastOrder_.assign(row.begin() + 1, row.end());
        open_ = started_ = true;
        clearError();
        return 0;
    } catch (const std::exception& e) {
        return failView(e);
    }
}

int ViewBase::ViewDelete() {
    if (!started_) return 0;
    try {
        execParams("DELETE FROM HYK." + base_.name + " WHERE rowid = ?", {rowid_});
        clearError();
        return 1;
    } catch (const std::exception& e) {
        failView(e);
        return 0;
    }
}

int ViewBase::ViewDeleteAll() {
    try {
        std::vector<Value> params;
        std::string where = whereClause(params);
        std::string sql = "DELETE FROM HYK." + base_.name + " WHERE rowid IN (SELECT b.rowid FROM HYK." + base_.name +
                          " b" + (where.empty() ? "" : " WHERE " + where) + ")";
        Statement st(adapt(sql));
        st.bindAll(params);
        while (st.step()) {
        }
        clearError();
        return 1;
    } catch (const std::exception& e) {
        failView(e);
        return 0;
    }
}

long ViewBase::Count() {
    try {
        std::vector<Value> params;
        std::string where = whereClause(params);
        Statement st(adapt("SELECT count(*) FROM HYK." + base_.name + " b" + (where.empty() ? "" : " WHERE " + where)));
        st.bindAll(params);
        return st.step() ? (long)valueInt(st.column(0)) : 0;
    } catch (const std::exception& e) {
        failView(e);
        return -1;
    }
}

}  // namespace host::db
