/*
 * Turns file names into paths by trying folders in order, and remembers the hits. Both read and
 * fullPath end up in the private find, which tests the disk while fullPath holds the mutex. That
 * mutex guards the folders, the writable path and the remembered hits. Each change to the search
 * order clears the hits, because another folder may then win.
 */
#include "engine/Files.h"

#include "base/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zelt {
namespace fs = std::filesystem;

namespace {

fs::path defaultWritablePath()
{
    // An empty variable counts as unset, so the next choice is tried. With only HOME=/home/a set,
    // the result is /home/a/.local/share/zelt.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "zelt";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "zelt";
    return fs::temp_directory_path() / "zelt";
}

bool isRegularFile(const fs::path& path)
{
    // The error_code overload reports a missing or unreachable path as false instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

Files& Files::shared()
{
    static Files instance;
    return instance;
}

void Files::addSearchPath(const fs::path& folder)
{
    const std::lock_guard lock(m_mutex);
    m_searchPaths.push_back(folder);
    m_found.clear();
}

void Files::setSearchPaths(std::vector<fs::path> folders)
{
    const std::lock_guard lock(m_mutex);
    m_searchPaths = std::move(folders);
    m_found.clear();
}

void Files::setFirstFolder(const fs::path& folder)
{
    const std::lock_guard lock(m_mutex);
    m_firstFolder = folder;
    m_found.clear();
}

std::vector<fs::path> Files::searchPaths() const
{
    const std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

std::string Files::fullPath(std::string_view name) const
{
    if (name.empty())
        return {};
    const std::lock_guard lock(m_mutex);
    // A hit is returned without looking at the disk again, so a deleted file keeps its path until
    // the hits are cleared.
    if (const auto found = m_found.find(std::string(name)); found != m_found.end())
        return found->second;
    std::string path = find(name);
    // Only hits are remembered, so a file that appears later is still found.
    if (!path.empty())
        m_found.emplace(name, path);
    return path;
}

// Takes no lock itself: fullPath already holds m_mutex, which is not recursive.
std::string Files::find(std::string_view name) const
{
    const fs::path relative(name);
    // Handled before the joins below, since joining a folder with an absolute path drops the
    // folder.
    if (relative.is_absolute())
        return isRegularFile(relative) ? relative.string() : std::string();
    if (!m_firstFolder.empty())
        if (const fs::path candidate = m_firstFolder / relative; isRegularFile(candidate))
            return candidate.string();
    for (const fs::path& folder : m_searchPaths) {
        const fs::path candidate = folder / relative;
        if (isRegularFile(candidate))
            return candidate.string();
    }
    return {};
}

std::optional<std::string> Files::read(std::string_view name) const
{
    const std::string path = fullPath(name);
    if (path.empty())
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    // A failed open is caught here. An empty file passes and gives an empty string, not nullopt.
    if (!file.good() && !file.eof()) {
        log::debug("cannot read {}", path);
        return std::nullopt;
    }
    return std::move(contents).str();
}

void Files::purgeCachedPaths()
{
    const std::lock_guard lock(m_mutex);
    m_found.clear();
}

std::string Files::writablePath() const
{
    fs::path folder;
    {
        const std::lock_guard lock(m_mutex);
        // The lock covers only the choice of folder; the disk work below runs without it.
        folder = m_writablePath.empty() ? defaultWritablePath() : m_writablePath;
    }
    std::error_code error;
    // A failure is only logged and the path is still returned, so callers learn of it when they
    // write.
    fs::create_directories(folder, error);
    if (error)
        log::debug("cannot create {}: {}", folder.string(), error.message());
    return folder.string();
}

void Files::setWritablePath(const fs::path& folder)
{
    const std::lock_guard lock(m_mutex);
    m_writablePath = folder;
}

} // namespace zelt
