#pragma once

#include "devserver/Role.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace zelt::devserver {

/// The roles of the game server in an SQLite file, by user id, and the counter that identifiers are drawn from.
class RoleStore {
public:
    /// Brings the values a role derives from its others up to date: it runs on every role read and before every
    /// role written, so that no change can leave them behind.
    using Settle = std::function<void(Role&)>;

    /// Opens or creates the file; check `isOpen`.
    explicit RoleStore(const std::string& path, Settle settle = {});
    ~RoleStore();
    RoleStore(const RoleStore&) = delete;
    RoleStore& operator=(const RoleStore&) = delete;

    bool isOpen() const { return m_database != nullptr; }
    std::optional<Role> find(const std::string& userId);
    /// The user whose role has this identifier.
    std::optional<std::string> userOf(X_GUID guid);
    /// Settles the role and writes it through to the file; false when it could not be written.
    bool save(const std::string& userId, Role& role);
    /// Whether another user's role already has this name.
    bool nameTaken(std::string_view name, const std::string& userId);
    /// A new identifier whose low 32 bits no other identifier shares; empty when the file cannot be written.
    X_GUID newGuid();

private:
    std::mutex m_mutex;
    sqlite3* m_database = nullptr;
    Settle m_settle;
};

} // namespace zelt::devserver
