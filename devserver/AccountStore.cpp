/*
 * Keeps names and password digests behind one SQLite connection that all callers share. The
 * constructor opens it and creates the table, and a failure leaves a null handle for isOpen to
 * report. After that, add and find each run one statement at a time under the mutex.
 */
#include "devserver/AccountStore.h"

#include "devserver/SqlStatement.h"

namespace zelt::devserver {
namespace {

// User ids have at least five digits, as the client requires of them.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS accounts ("
                               " user_id INTEGER PRIMARY KEY AUTOINCREMENT,"
                               " name TEXT NOT NULL UNIQUE,"
                               " password_digest TEXT NOT NULL);"
                               "INSERT INTO sqlite_sequence (name, seq)"
                               " SELECT 'accounts', 10000 WHERE NOT EXISTS"
                               " (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts');";

} // namespace

AccountStore::AccountStore(const std::string& path)
{
    // The order inside the schema matters: creating an AUTOINCREMENT table is what makes SQLite
    // create sqlite_sequence. The seed of 10000 makes the first id 10001.
    if (sqlite3_open(path.c_str(), &m_database) != SQLITE_OK ||
        sqlite3_exec(m_database, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
        log::warning("cannot open the account store {}: {}", path, sqlite3_errmsg(m_database));
        // sqlite3_open can leave a handle even when it fails, so it is closed here, after its
        // message has been read.
        sqlite3_close(m_database);
        m_database = nullptr;
    }
}

AccountStore::~AccountStore()
{
    sqlite3_close(m_database);
}

std::optional<long long> AccountStore::add(const std::string& name, const std::string& passwordDigest)
{
    const std::lock_guard lock(m_mutex);
    const Statement statement =
        prepare(m_database, "INSERT INTO accounts (name, password_digest) VALUES (?, ?)", name, passwordDigest);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_DONE) {
        log::debug("account {} not added: {}", name, sqlite3_errmsg(m_database));
        return std::nullopt;
    }
    // The lock is still held, so no other thread's insert can come between and change this rowid.
    return sqlite3_last_insert_rowid(m_database);
}

std::optional<AccountStore::Account> AccountStore::find(const std::string& name)
{
    const std::lock_guard lock(m_mutex);
    const Statement statement =
        prepare(m_database, "SELECT user_id, password_digest FROM accounts WHERE name = ?", name);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW)
        return std::nullopt;
    const auto* digest = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
    // The digest is copied into the account while the statement still owns its text.
    return Account{sqlite3_column_int64(statement.get(), 0), digest ? digest : ""};
}

} // namespace zelt::devserver
