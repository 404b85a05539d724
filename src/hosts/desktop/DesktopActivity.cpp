#include "hosts/desktop/DesktopActivity.h"

#include "base/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace zelt {
namespace fs = std::filesystem;
namespace {

/// Written into the game folder after a complete copy, holding the stamp of the content copied.
constexpr const char* COPY_STAMP = ".copied-content";
/// The content's manifest as it was at the last copy: which files a rebuild changed.
constexpr const char* COPIED_MANIFEST = ".copied-manifest";
constexpr const char* MANIFEST = "manifest.txt";

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Writes a file that only its owner may read, from its first byte on.
bool writePrivateFile(const fs::path& path, const std::string& text)
{
    const fs::path temporary = path.string() + ".new";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    if (written && closed)
        fs::rename(temporary, path, error);
    else
        ::unlink(temporary.c_str());
    return written && closed && !error;
}

bool writeFile(const fs::path& path, const std::string& text)
{
    const fs::path temporary = path.string() + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!(file << text))
            return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

/// The digest of each file of a manifest, whose lines are "DIGEST NAME".
std::map<std::string, std::string> digests(const std::string& manifest)
{
    std::map<std::string, std::string> result;
    std::istringstream lines(manifest);
    for (std::string line; std::getline(lines, line);)
        if (const size_t space = line.find(' '); space != std::string::npos && space > 0)
            result[line.substr(space + 1)] = line.substr(0, space);
    return result;
}

} // namespace

DesktopActivity::DesktopActivity(fs::path dataDir, fs::path content, std::string userId, CopyListener listener)
    : m_dataDir(std::move(dataDir)), m_content(std::move(content)), m_userId(std::move(userId)),
      m_listener(std::move(listener))
{}

std::optional<std::string> DesktopActivity::getSDPath()
{
    std::error_code error;
    for (const fs::path& folder : {phone(), m_dataDir / "tmpdir", overrides(m_dataDir)})
        fs::create_directories(folder, error);
    return m_dataDir.string();
}

std::string DesktopActivity::contentStamp() const
{
    // The publishing step rewrites its manifest whenever any file changes.
    std::error_code error;
    const auto manifest = m_content / MANIFEST;
    const auto size = fs::file_size(manifest, error);
    if (error)
        return {};
    return fmt::format("{}:{}:{}", m_content.string(), size,
                       fs::last_write_time(manifest, error).time_since_epoch().count());
}

std::optional<std::string> DesktopActivity::isFirstRun()
{
    const std::string stamp = contentStamp();
    if (stamp.empty() || readFile(phone() / COPY_STAMP) != stamp)
        return std::string("ok");
    return std::string("no");
}

bool DesktopActivity::copyFileToSDCard()
{
    std::error_code error;
    const std::string manifest = readFile(m_content / MANIFEST);
    const auto now = digests(manifest);
    const auto before = digests(readFile(phone() / COPIED_MANIFEST));
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(m_content, error); !error && it != fs::end(it); it.increment(error))
        if (it->is_regular_file())
            files.push_back(it->path());
    size_t done = 0;
    int reported = -1;
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, m_content).generic_string();
        const fs::path target = phone() / name;
        const auto digest = now.find(name);
        const bool unchanged = digest != now.end() && before.contains(name) && before.at(name) == digest->second;
        if (!unchanged || !fs::exists(target, error)) {
            fs::create_directories(target.parent_path(), error);
            fs::copy_file(file, target, fs::copy_options::overwrite_existing, error);
            if (error)
                log::warning("could not copy {} to {}: {}", file.string(), target.string(), error.message());
        }
        const int percent = static_cast<int>(++done * 100 / files.size());
        if (percent != reported && m_listener.progress)
            m_listener.progress(reported = percent);
    }
    writeFile(phone() / COPIED_MANIFEST, manifest);
    writeFile(phone() / COPY_STAMP, contentStamp());
    if (m_listener.finished)
        m_listener.finished();
    return true;
}

bool DesktopActivity::setupAPK(const std::string& path)
{
    // A downloaded package is never run here: the player installs it.
    fmt::print("A new version of the game was downloaded to {}; install it to play on.\n", path);
    return true;
}

bool DesktopActivity::buyGold(int amount, const std::string& product, const std::string& /*userId*/, int zone,
                              int billNo, int chargeId)
{
    // No store takes payments here: the order is written where the player sees it, as a downloaded package is.
    // The user id stays out of it: it is the player's credential.
    fmt::print("Top-up offer {} ({} jewels for ${}) ordered on server {}, bill {}: the desktop takes no payment, so "
               "nothing is paid or added.\n",
               chargeId, product, amount, zone, billNo);
    std::fflush(stdout);
    return true;
}

std::string DesktopActivity::userId(const fs::path& dataDir, const std::string& wanted)
{
    // The user id is all the game server asks of a player: the folder made for it, and the file, are the
    // player's alone. A folder the player made keeps what the player gave it.
    const fs::path file = dataDir / "user-id";
    std::error_code error;
    if (fs::create_directories(dataDir, error))
        fs::permissions(dataDir, fs::perms::owner_all, fs::perm_options::replace, error);
    if (!wanted.empty())
        return wanted;
    std::string kept = readFile(file);
    if (!kept.empty()) {
        // As an earlier version may have left it.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
        return kept;
    }
    std::random_device device;
    kept = fmt::format("player-{:08x}{:08x}", device(), device());
    writePrivateFile(file, kept);
    return kept;
}

} // namespace zelt
