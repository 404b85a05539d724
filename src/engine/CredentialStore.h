#pragma once

#include "engine/KeyValueStore.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace zelt {

/// Secrets such as a remembered password, kept encrypted in a folder of their own. The key is made at random on
/// first use and kept in that folder, readable by the owner only, like the encrypted values; no value is ever
/// written in the clear. Engine thread only.
class CredentialStore {
public:
    explicit CredentialStore(const std::filesystem::path& folder);
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    /// The stored secret, or "" when there is none or it cannot be decrypted.
    std::string get(std::string_view name) const;
    /// Stores the secret; an empty one clears the entry. False when it could not be written.
    bool set(std::string_view name, std::string_view secret);
    bool remove(std::string_view name);

    /// Whether a usable key was loaded or made; without one nothing is stored.
    bool usable() const { return m_usable; }

private:
    static constexpr std::size_t keySize = 32;

    bool loadKey(const std::filesystem::path& file);

    std::array<unsigned char, keySize> m_key{};
    bool m_usable = false;
    KeyValueStore m_values;
};

} // namespace zelt
