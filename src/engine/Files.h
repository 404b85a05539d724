#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelt {

/// Finds the game's files: a name is looked up in each search folder in the order they were added, and the first
/// folder that holds it wins. Names are matched exactly, since two assets may differ only in case.
class Files {
public:
    /// The instance the engine's loaders use.
    static Files& shared();

    void addSearchPath(const std::filesystem::path& folder);
    void setSearchPaths(std::vector<std::filesystem::path> folders);
    std::vector<std::filesystem::path> searchPaths() const;
    /// A folder searched before all the search folders, whatever they become: the player's own files, which stand
    /// in for the game's own of the same name. Empty for none.
    void setFirstFolder(const std::filesystem::path& folder);

    /// The path of the first file of that name, or "" when no search folder holds one. An absolute name is its own
    /// path when the file exists.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }

    /// The whole file, or nothing when it is absent or cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    /// Forgets the paths found so far, for when files have been added or removed under the search folders.
    void purgeCachedPaths();

    /// The folder where the game keeps what it writes (settings, downloads); created on first use.
    std::string writablePath() const;
    void setWritablePath(const std::filesystem::path& folder);

private:
    std::string find(std::string_view name) const;

    mutable std::mutex m_mutex;
    std::vector<std::filesystem::path> m_searchPaths;
    std::filesystem::path m_firstFolder;
    std::filesystem::path m_writablePath;
    mutable std::unordered_map<std::string, std::string> m_found;
};

} // namespace zelt
