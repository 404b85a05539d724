/*
 * Turns a requested file name into the bytes to send back. The folder on disk is tried first, so a
 * file placed there overrides the built-in version answers, and it is read anew for each request.
 */
#include "devserver/UpdateFolder.h"

#include "base/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zelt::devserver {
namespace {

constexpr std::string_view VERSION_PREFIX = "version-";
constexpr std::string_view VERSION_SUFFIX = ".txt";
constexpr std::string_view APPLICATION_VERSION_FILE = "version.txt";
constexpr std::string_view APPLICATION_VERSION = ZELT_APPLICATION_VERSION;

} // namespace

std::optional<std::string> UpdateFolder::answer(std::string_view name) const
{
    // Only plain names of the folder itself: no hidden files, no way up.
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string_view::npos)
        return std::nullopt;
    if (auto file = read(name))
        return file;
    if (name == APPLICATION_VERSION_FILE)
        return std::string(APPLICATION_VERSION);
    // The name version-1.2.txt answers 1.2: 15 characters less 8 for the prefix and 4 for the
    // suffix leave 3.
    if (name.starts_with(VERSION_PREFIX) && name.ends_with(VERSION_SUFFIX))
        return std::string(
            name.substr(VERSION_PREFIX.size(), name.size() - VERSION_PREFIX.size() - VERSION_SUFFIX.size()));
    return std::nullopt;
}

std::optional<std::string> UpdateFolder::read(std::string_view name) const
{
    const std::string path = m_folder + "/" + std::string(name);
    std::error_code error;
    // With the error code, a path that cannot be examined counts as absent instead of throwing.
    // Directories are refused as well.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    // Binary mode keeps packages byte for byte, without line-ending changes.
    std::ifstream file(path, std::ios::binary);
    log::debug("serving update file {}", name);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace zelt::devserver
