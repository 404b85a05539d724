#pragma once

#include "base/Log.h"

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace zelt::devserver {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

/// A value bound to a statement's next parameter; never pasted into the statement.
inline void bindParameter(sqlite3_stmt* statement, int index, std::string_view text)
{
    sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}
inline void bindParameter(sqlite3_stmt* statement, int index, std::span<const uint8_t> bytes)
{
    sqlite3_bind_blob(statement, index, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
}

/// `sql` with its values bound in order; null, logged, when it cannot be prepared.
template <class... Values>
Statement prepare(sqlite3* database, const char* sql, const Values&... values)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &raw, nullptr) != SQLITE_OK) {
        log::warning("store: {}", sqlite3_errmsg(database));
        return nullptr;
    }
    Statement statement(raw);
    int index = 0;
    (bindParameter(raw, ++index, values), ...);
    return statement;
}

} // namespace zelt::devserver
