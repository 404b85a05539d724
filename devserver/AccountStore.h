#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace zelt::devserver {

/// The accounts of the account service, in an SQLite file: each name with its user id and the upper-case
/// hexadecimal SHA-1 digest of its password, which is all the service ever sees of it.
class AccountStore {
public:
    struct Account {
        long long userId = 0;
        std::string passwordDigest;
    };

    /// Opens or creates the file; check `isOpen`.
    explicit AccountStore(const std::string& path);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    bool isOpen() const { return m_database != nullptr; }
    /// The new account's user id; nothing when the name is taken or the file cannot be written.
    std::optional<long long> add(const std::string& name, const std::string& passwordDigest);
    std::optional<Account> find(const std::string& name);

private:
    /// Requests arrive on several threads; an id is read right after its insert.
    std::mutex m_mutex;
    sqlite3* m_database = nullptr;
};

} // namespace zelt::devserver
