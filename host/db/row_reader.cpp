#include "host/db/row_reader.h"

#include <sqlite3.h>

#include "host/db/connection.h"
#include "host/rt/errors.h"

namespace host::db {

bool RowView::isNull(int i) const { return sqlite3_column_type(st_, i) == SQLITE_NULL; }

std::int64_t RowView::integer(int i) const {
    switch (sqlite3_column_type(st_, i)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(st_, i);
        case SQLITE_NULL: return 0;
        default: {
            const auto d = Decimal::parse(text(i));
            return d ? d->toInt64() : 0;
        }
    }
}

std::string_view RowView::text(int i) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    return p ? std::string_view(p, std::size_t(sqlite3_column_bytes(st_, i))) : std::string_view();
}

Decimal RowView::decimal(int i, int scale) const {
    switch (sqlite3_column_type(st_, i)) {
        case SQLITE_INTEGER: return Decimal((long long)sqlite3_column_int64(st_, i)).rescale(scale);
        case SQLITE_NULL: return Decimal{}.rescale(scale);
        case SQLITE_FLOAT: return Decimal::fromDouble(sqlite3_column_double(st_, i), 9).rescale(scale);
        default: return Decimal::parse(text(i)).value_or(Decimal{}).rescale(scale);
    }
}

void RowView::textInto(int i, std::string& out, int width) const {
    const std::string_view s = text(i);
    if (width <= 0) return (void)out.assign(s.data(), s.size());
    std::size_t bytes = 0;
    int znaki = 0;
    // Characters, not bytes: a UTF-8 sequence is never cut.
    while (bytes < s.size() && znaki < width) {
        const unsigned char c = static_cast<unsigned char>(s[bytes]);
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (bytes + len > s.size()) break;
        bytes += len;
        ++znaki;
    }
    while (bytes > 0 && (s[bytes - 1] == ' ' || s[bytes - 1] == '\0')) --bytes;
    out.assign(s.data(), bytes);
}

int readRows(std::string_view sql, const std::vector<Value>& params, const std::function<void(const RowView&)>& f) {
    try {
        Statement st(sql);
        st.bindAll(params);
        const RowView r(st.handle());
        while (st.step()) f(r);
        return 0;
    } catch (const DbError& e) {
        setFileError(ErrFileSystem, {}, std::to_string(e.code), e.what());
        return ErrFileSystem;
    }
}

}  // namespace host::db
