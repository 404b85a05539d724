/*
 * Checks a version file against a recorded version, then lets a worker thread download a package
 * and, for resources, unpack it. The check blocks its caller and leaves the fetched text in
 * m_version, which start copies into the worker's job, so a check belongs before update or
 * updateBin. The worker changes no settings and calls no delegate: it queues messages, and pump
 * acts on them one at a time. Both kinds of package use the same file path and the same worker
 * slot, so one runs at a time.
 */
#include "services/UpdateDownloader.h"

#include "base/Log.h"
#include "services/PackageUnpacker.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace zelt {
namespace {

using Message = UpdateManager::Message;

/// Everything a worker needs, copied, so that it shares no text or handle with the engine thread.
struct Job {
    bool resource = true;
    std::string packageUrl;
    std::string packagePath;
    std::string gameFolder;
    std::string version;
    std::string downloadedVersion;
    TransferLimits limits;
};

/// The game folder "phone" beside the storage folder, found by name rather than through "..", which would
/// follow a linked storage folder elsewhere.
std::string gameFolder(const std::string& storagePath)
{
    // The path has to end in "/", as setStoragePath sees to: "/a/b/storage/" loses its slash in
    // the first step and its last folder in the second, giving "/a/b/phone/". Without the slash
    // the result would lie one folder higher.
    return (std::filesystem::path(storagePath).parent_path().parent_path() / "phone").string() + "/";
}

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// Runs one job and then ends. It holds references to the manager's queue and flags, so the manager
// must outlive it, which the join in the manager's destructor ensures.
class Worker {
public:
    Worker(Job job, UpdateManager::MessagePump& pump, std::atomic<bool>& running, const std::atomic<bool>& stopping)
        : m_job(std::move(job)), m_pump(pump), m_running(running), m_stopping(stopping)
    {}

    void run()
    {
        const std::optional<Message> last = m_job.resource ? updateResources() : downloadApplication();
        // Cleared first, so that whoever handles the last message may start the next worker at once.
        m_running = false;
        if (last)
            m_pump.sendMessage(*last);
    }

private:
    std::optional<Message> updateResources()
    {
        // A package already recorded as downloaded for this version goes straight to unpacking.
        // The record is made through the message below, before unpacking starts, so a later update
        // for the same version can unpack the file on disk without fetching it again.
        if (m_job.downloadedVersion != m_job.version) {
            if (auto failure = downLoad())
                return failure;
            m_pump.sendMessage({Message::PACKAGE_DOWNLOADED, 0, m_job.version});
        }
        if (!unpackPackage(m_job.packagePath, m_job.gameFolder))
            return Message{Message::ERROR, UpdateManagerDelegate::UNCOMPRESS, {}};
        return Message{Message::UPDATE_SUCCEEDED, 0, m_job.version};
    }

    std::optional<Message> downloadApplication()
    {
        if (auto failure = downLoad())
            return failure;
        return Message{Message::APPLICATION_DOWNLOADED, 0, m_job.version};
    }

    /// Downloads the package to its file; the error message when that fails.
    std::optional<Message> downLoad()
    {
        // The deleter only matters when an exception leaves the method; the normal path closes the
        // file by hand below to learn whether that worked.
        std::unique_ptr<FILE, FileCloser> file(std::fopen(m_job.packagePath.c_str(), "wb"));
        if (!file) {
            log::debug("can not create file {}", m_job.packagePath);
            return Message{Message::ERROR, UpdateManagerDelegate::CREATE_FILE, {}};
        }
        bool written = true;
        const auto sink = [&](std::string_view block) {
            written = std::fwrite(block.data(), 1, block.size(), file.get()) == block.size();
            return written;
        };
        const auto progress = [this](int64_t received, int64_t total) { return reportProgress(received, total); };
        const TransferResult result = transfer(m_job.packageUrl, m_job.limits, sink, progress);
        // Buffered bytes may reach the disk only now, so a full disk can show up first in the
        // result of fclose. The call stands before the && so that the file is closed even after a
        // failed write, and release keeps the deleter from closing it twice.
        written = std::fclose(file.release()) == 0 && written;
        // Tested before the transfer's result, because a failed write also makes the transfer fail
        // and would otherwise be reported as a network error.
        if (!written) {
            log::debug("can not write file {}", m_job.packagePath);
            return Message{Message::ERROR, UpdateManagerDelegate::CREATE_FILE, {}};
        }
        if (!result.ok()) {
            log::debug("error when download package {}: code {}, status {}", m_job.packageUrl, result.code,
                       result.status);
            return Message{Message::ERROR, UpdateManagerDelegate::NETWORK, {}};
        }
        log::debug("succeed downloading package {}", m_job.packageUrl);
        return std::nullopt;
    }

    bool reportProgress(int64_t received, int64_t total)
    {
        // While the total is unknown this stays 0 and avoids a division by zero; 3000 of 12000
        // bytes give 25.
        const int percent = total > 0 ? int(received * 100 / total) : 0;
        // One message per step: the engine thread takes one a frame, so a message per block would hold back the end.
        if (percent != m_percent) {
            m_percent = percent;
            log::debug("downloading... {}%", percent);
            m_pump.sendMessage({Message::PROGRESS, percent, {}});
        }
        // This is where a stop request takes effect, by aborting the transfer. A worker that is
        // already unpacking does not look at the flag and finishes first.
        return !m_stopping;
    }

    Job m_job;
    UpdateManager::MessagePump& m_pump;
    std::atomic<bool>& m_running;
    const std::atomic<bool>& m_stopping;
    // Starts at -1 so that the first report, even of 0 percent, differs and is sent.
    int m_percent = -1;
};

} // namespace

void UpdateManager::MessagePump::sendMessage(Message message)
{
    const std::lock_guard lock(m_mutex);
    m_messages.push_back(std::move(message));
}

// Moves the message out under the lock and lets the caller handle it after the lock is gone, so a
// handler may queue another message without a deadlock.
std::optional<Message> UpdateManager::MessagePump::take()
{
    const std::lock_guard lock(m_mutex);
    if (m_messages.empty())
        return std::nullopt;
    Message message = std::move(m_messages.front());
    m_messages.pop_front();
    return message;
}

UpdateManager::UpdateManager(std::string packageUrl, std::string versionFileUrl, std::string storagePath,
                             UpdateEnvironment environment)
    : m_packageUrl(std::move(packageUrl)), m_versionFileUrl(std::move(versionFileUrl)),
      m_environment(std::move(environment))
{
    setStoragePath(std::move(storagePath));
}

// A std::thread destroyed while joinable ends the program, so the join is needed even when the
// worker has long finished.
UpdateManager::~UpdateManager()
{
    m_stopping = true;
    if (m_worker.joinable())
        m_worker.join();
}

void UpdateManager::setStoragePath(std::string path)
{
    m_storagePath = std::move(path);
    if (!m_storagePath.empty() && !m_storagePath.ends_with('/'))
        m_storagePath += '/';
}

// Accepts "1.2.3" but refuses "1..2" and "a/b". Empty text passes too, so a caller that needs a
// version must test for that itself.
bool UpdateManager::isUsableVersion(std::string_view version)
{
    return version.size() <= MAX_VERSION_LENGTH && version.find_first_of("/?#") == std::string_view::npos &&
           version.find("..") == std::string_view::npos;
}

bool UpdateManager::checkUpdate()
{
    return fetchVersion(VersionKey::CURRENT, true);
}

bool UpdateManager::checkBinUpdate()
{
    return fetchVersion(VersionKey::APPLICATION, false);
}

// Returns true only for a fetched text that differs from the record; "older" and "newer" are not
// told apart. A failure or, if asked for, an equal version is queued as an error message, so the
// delegate hears of it from a later pump and not during this call. An empty URL returns false
// without a message. Both checks store into m_version, so it belongs to whichever succeeded last.
bool UpdateManager::fetchVersion(std::string_view key, bool postNoNewVersion)
{
    m_state = IDLE;
    if (m_versionFileUrl.empty())
        return false;
    log::debug("-------updata-------_versionFileUrl={}", m_versionFileUrl);

    std::string body;
    bool bounded = true;
    const TransferResult result = transfer(m_versionFileUrl, m_limits, [&](std::string_view block) {
        // Refusing a block ends the transfer, so an oversized answer is neither stored nor read to
        // its end.
        bounded = body.size() + block.size() <= MAX_VERSION_LENGTH;
        if (bounded)
            body += block;
        return bounded;
    });
    const bool usable = bounded && isUsableVersion(body);
    if (!result.ok() || !usable) {
        // A refused block fails the transfer as well, so the text is looked at before the network
        // code to log the real cause.
        if (result.noHandle)
            log::debug("-------updata-------can not init curl");
        else if (!usable)
            log::debug("-------updata-------unusable version text");
        else
            log::debug("-------updata-------can not get version file content, error code is {}, status {}", result.code,
                       result.status);
        m_state = FAILED;
        sendErrorMessage(UpdateManagerDelegate::NETWORK);
        return false;
    }

    m_version = std::move(body);
    log::debug("-------updata-------_version={}", m_version);
    const std::string recorded = m_environment.read(key);
    log::debug("-------updata-------recordedVersion={}", recorded);
    // Byte for byte: the file holds the bare version text.
    if (m_version != recorded) {
        log::debug("-------updata-------there is a new version: {}", m_version);
        return true;
    }
    log::debug("-------updata-------there is not new version");
    if (postNoNewVersion)
        sendErrorMessage(UpdateManagerDelegate::NO_NEW_VERSION);
    setSearchPath();
    return false;
}

void UpdateManager::update()
{
    start(true);
}

void UpdateManager::updateBin()
{
    start(false);
}

// Does nothing while a worker runs. The settings are read here, on the caller's thread, and
// everything the worker needs is copied, so later changes to URLs or limits affect only the next
// job. The storage path should stay the same until the last message is handled, because the
// handlers work out the package path afresh.
void UpdateManager::start(bool resource)
{
    if (m_running)
        return;
    // Assigning to a thread object that is still joinable would end the program.
    if (m_worker.joinable())
        m_worker.join(); // it has cleared its flag and is ending
    Job job{
        .resource = resource,
        .packageUrl = m_packageUrl,
        .packagePath = packagePath(),
        .gameFolder = gameFolder(m_storagePath),
        .version = m_version,
        .downloadedVersion = resource ? m_environment.read(VersionKey::DOWNLOADED) : std::string(),
        .limits = m_limits,
    };
    // Set before the thread exists, so a second call right after this one already sees a running
    // worker, and the worker's own clearing of the flag cannot be overwritten.
    m_running = true;
    m_worker =
        std::thread([worker = Worker(std::move(job), m_pump, m_running, m_stopping)]() mutable { worker.run(); });
}

void UpdateManager::setSearchPath()
{
    if (m_environment.searchFirst)
        m_environment.searchFirst(m_storagePath);
}

void UpdateManager::pump()
{
    const std::optional<Message> message = m_pump.take();
    if (!message)
        return;
    switch (message->kind) {
    case Message::UPDATE_SUCCEEDED: handleUpdateSucceed(*message); break;
    // Written on the thread that calls pump, which keeps the worker away from the settings.
    case Message::PACKAGE_DOWNLOADED: m_environment.write(VersionKey::DOWNLOADED, message->version); break;
    case Message::PROGRESS:
        if (m_delegate)
            m_delegate->onProgress(message->value);
        break;
    case Message::ERROR:
        if (m_delegate)
            m_delegate->onError(message->value);
        break;
    case Message::APPLICATION_DOWNLOADED:
        if (m_environment.installApplication)
            m_environment.installApplication(packagePath());
        break;
    }
}

// The new version is recorded before the download record is cleared. In the other order, an exit
// between the two writes would leave neither, and the package would be fetched again. The delegate
// comes last, so it finds the version recorded and the search path in place; a package file that
// cannot be removed is logged and does not undo the success.
void UpdateManager::handleUpdateSucceed(const Message& message)
{
    m_environment.write(VersionKey::CURRENT, message.version);
    m_environment.write(VersionKey::DOWNLOADED, "");
    setSearchPath();
    if (std::remove(packagePath().c_str()) != 0)
        log::debug("can not remove downloaded zip file {}", packagePath());
    if (m_delegate)
        m_delegate->onSuccess();
}

} // namespace zelt
