/*
 * Keeps roles as binary images in SQLite, one row per user, with the name in a column of its own
 * for the name search. The lookups, the save and the identifier counter share one connection and
 * hold one mutex while they use it. Roles pass through the settle function, if there is one, in
 * `find` and `save`, but not while `userOf` scans.
 */
#include "devserver/RoleStore.h"

#include "devserver/SqlStatement.h"

namespace zelt::devserver {
namespace {

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS roles ("
                               " user_id TEXT PRIMARY KEY,"
                               " name TEXT NOT NULL,"
                               " role BLOB NOT NULL);"
                               "CREATE TABLE IF NOT EXISTS identifiers ("
                               " id INTEGER PRIMARY KEY AUTOINCREMENT);";

/// Identifiers share this high word; the low word is the store's counter, so no two share their low 32 bits.
constexpr uint32_t GUID_HIGH = 1;

} // namespace

RoleStore::RoleStore(const std::string& path, Settle settle) : m_settle(std::move(settle))
{
    if (sqlite3_open(path.c_str(), &m_database) != SQLITE_OK ||
        sqlite3_exec(m_database, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // SQLite can hand out a connection even when opening fails, so its message is read first
        // and the connection then closed; the null left behind is what `isOpen` tests.
        log::warning("cannot open the role store {}: {}", path, sqlite3_errmsg(m_database));
        sqlite3_close(m_database);
        m_database = nullptr;
    }
}

RoleStore::~RoleStore()
{
    sqlite3_close(m_database);
}

std::optional<Role> RoleStore::find(const std::string& userId)
{
    // Declared before the statement, the lock outlasts it. It is still held when `m_settle` runs
    // below, so that function must not call back into the store: the mutex is not recursive.
    const std::lock_guard lock(m_mutex);
    const Statement statement = prepare(m_database, "SELECT role FROM roles WHERE user_id = ?", userId);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW)
        return std::nullopt;
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement.get(), 0));
    const auto size = static_cast<size_t>(sqlite3_column_bytes(statement.get(), 0));
    auto role = Role::fromImage({bytes, size});
    if (!role)
        log::warning("the stored role of {} does not read", userId);
    else if (m_settle)
        m_settle(*role);
    return role;
}

std::optional<std::string> RoleStore::userOf(X_GUID guid)
{
    // The identifier is stored only inside the image, so rows are decoded one by one until one
    // matches; an image that does not read is passed over.
    const std::lock_guard lock(m_mutex);
    const Statement statement = prepare(m_database, "SELECT user_id, role FROM roles");
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement.get(), 1));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(statement.get(), 1));
        if (const auto role = Role::fromImage({bytes, size}); role && role->m_guid == guid)
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
    }
    return std::nullopt;
}

bool RoleStore::save(const std::string& userId, Role& role)
{
    // Settling comes before the image is taken, so the derived values are in the bytes written,
    // and the caller's role has them too.
    if (m_settle)
        m_settle(role);
    const std::vector<uint8_t> image = role.image();
    const std::lock_guard lock(m_mutex);
    const Statement statement =
        prepare(m_database, "INSERT OR REPLACE INTO roles (user_id, name, role) VALUES (?, ?, ?)", userId,
                role.m_name.view(), std::span<const uint8_t>(image));
    if (!statement || sqlite3_step(statement.get()) != SQLITE_DONE) {
        log::warning("the role of {} was not saved: {}", userId, sqlite3_errmsg(m_database));
        return false;
    }
    return true;
}

bool RoleStore::nameTaken(std::string_view name, const std::string& userId)
{
    const std::lock_guard lock(m_mutex);
    const Statement statement =
        prepare(m_database, "SELECT 1 FROM roles WHERE name = ? AND user_id <> ?", name, userId);
    return statement && sqlite3_step(statement.get()) == SQLITE_ROW;
}

X_GUID RoleStore::newGuid()
{
    // The lock spans the insert and the read of its row id, which SQLite keeps per connection:
    // another insert in between would change it. AUTOINCREMENT does not hand out a used id again;
    // row 7 gives high word 1 and low word 7.
    const std::lock_guard lock(m_mutex);
    const Statement statement = prepare(m_database, "INSERT INTO identifiers DEFAULT VALUES");
    if (!statement || sqlite3_step(statement.get()) != SQLITE_DONE)
        return {};
    return X_GUID(GUID_HIGH, static_cast<uint32_t>(sqlite3_last_insert_rowid(m_database)));
}

} // namespace zelt::devserver
