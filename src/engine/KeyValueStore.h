#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zelt {

/// Named values kept in one file across runs. Values are text underneath; the typed accessors read a value that is
/// absent or not of their kind as the default they are given.
///
/// The file is replaced as a whole by writing a temporary file and renaming it over the old one, so a kill at any
/// moment leaves either the old or the new values. A file that cannot be read as a store is set aside under a new
/// name, never overwritten, and the store starts empty. Engine thread only.
class KeyValueStore {
public:
    enum class Access { Shared, OwnerOnly };

    explicit KeyValueStore(std::filesystem::path file, Access access = Access::Shared);
    /// Writes what is not yet written.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool has(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0.0) const;

    void setString(std::string_view key, std::string_view value);
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setDouble(std::string_view key, double value);
    void remove(std::string_view key);

    /// Writes the values to the file now when they changed; false when that failed (the old file then stands).
    bool flush();

    const std::filesystem::path& file() const { return m_file; }

private:
    void load();
    bool write() const;
    bool setAside() const;

    std::filesystem::path m_file;
    Access m_access;
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_dirty = false;
    bool m_unwritable = false;
};

} // namespace zelt
