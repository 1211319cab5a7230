#pragma once
// A process-wide queue of rows that the host fills when the company is opened and windows copy:
// one mutex around the rows, a copy out and a whole replacement in. `wczytajWiersze` fills such a
// queue from a query and leaves it as it was when the query cannot be read.
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "host/db/sql.h"

namespace host {

template <class Row>
class WspolneWiersze {
public:
    std::vector<Row> kopia() const {
        std::lock_guard lock(m_);
        return wiersze_;
    }
    void ustaw(std::vector<Row> wiersze) {
        std::lock_guard lock(m_);
        wiersze_ = std::move(wiersze);
    }

private:
    mutable std::mutex m_;
    std::vector<Row> wiersze_;
};

// Makes a row of every result row by `wiersz` and hands them all to `ustaw`; false (and nothing
// handed over) when the query fails.
template <class Row, class MakeRow, class Store>
bool wczytajWiersze(std::string_view sql, const std::vector<Value>& params, MakeRow wiersz, Store ustaw) {
    std::vector<Row> wiersze;
    if (db::runSqlParams(sql, params, [&](const std::vector<Value>& r) { wiersze.push_back(wiersz(r)); }) != 0)
        return false;
    ustaw(std::move(wiersze));
    return true;
}

}  // namespace host
