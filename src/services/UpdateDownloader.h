#pragma once

#include "services/Transfer.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace zelt {

/// The setting keys of the versions that the update process keeps.
namespace VersionKey {
/// The resource version installed.
inline constexpr std::string_view CURRENT = "current-version-code";
/// The resource version whose package was downloaded but is not unpacked yet.
inline constexpr std::string_view DOWNLOADED = "downloaded-version-code";
/// The application version installed.
inline constexpr std::string_view APPLICATION = "BinVersion";
} // namespace VersionKey

/// Receives the update manager's results, on the engine thread.
class UpdateManagerDelegate {
public:
    enum ErrorCode {
        CREATE_FILE = 0, ///< the package file cannot be created
        NETWORK = 1,     ///< a version file or package could not be fetched
        NO_NEW_VERSION = 2,
        UNCOMPRESS = 3, ///< the package cannot be unpacked
    };

    virtual ~UpdateManagerDelegate() = default;
    virtual void onError(int code) = 0;
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
};

/// What the update manager needs of the game around it; `Game` installs these.
struct UpdateEnvironment {
    /// A setting of the key-value store, empty when unset.
    std::function<std::string(std::string_view key)> setting;
    /// Changes a setting and writes the store through.
    std::function<void(std::string_view key, const std::string& value)> setSetting;
    /// Puts a folder in front of the file search paths.
    std::function<void(const std::string& folder)> searchFirst;
    /// Hands a downloaded application package to the platform's installer.
    std::function<void(const std::string& path)> installApplication;

    /// The setting, or empty while no store is installed.
    std::string read(std::string_view key) const { return setting ? setting(key) : std::string(); }
    void write(std::string_view key, const std::string& value) const
    {
        if (setSetting)
            setSetting(key, value);
    }
};

/// Fetches version files, and downloads and unpacks packages on a worker thread whose results reach the engine
/// thread, one a frame, through `pump`.
class UpdateManager {
public:
    /// -2 idle or checking, 1 the last transfer failed on the network.
    enum State { IDLE = -2, FAILED = 1 };
    /// A version text goes into URLs, so it is bounded.
    static constexpr size_t MAX_VERSION_LENGTH = 64;

    /// What the worker tells the engine thread.
    struct Message {
        enum Kind { UPDATE_SUCCEEDED = 0, PACKAGE_DOWNLOADED = 1, PROGRESS = 2, ERROR = 3, APPLICATION_DOWNLOADED = 4 };
        Kind kind;
        /// The percent of a progress message, the code of an error.
        int value = 0;
        /// The version that a downloaded or unpacked package brings.
        std::string version;
    };

    /// The list of messages from the worker; any thread may send, the engine thread takes them.
    class MessagePump {
    public:
        void sendMessage(Message message);
        std::optional<Message> take();

    private:
        std::mutex m_mutex;
        std::deque<Message> m_messages;
    };

    UpdateManager(std::string packageUrl, std::string versionFileUrl, std::string storagePath,
                  UpdateEnvironment environment);
    /// Stops a running transfer and waits for the worker to end.
    ~UpdateManager();
    UpdateManager(const UpdateManager&) = delete;
    UpdateManager& operator=(const UpdateManager&) = delete;

    /// Fetches the resource version file on this thread; true when it names another version than the installed one.
    bool checkUpdate();
    /// The same for the application version file.
    bool checkBinUpdate();
    /// Starts downloading and unpacking the resource package, unless a worker runs.
    void update();
    /// Starts downloading the application package, unless a worker runs.
    void updateBin();

    /// Handles the oldest message, if any; the engine calls it every frame.
    void pump();

    /// Puts the storage folder in front of the file search paths.
    void setSearchPath();
    std::string getVersion() const { return m_environment.read(VersionKey::CURRENT); }
    void deleteVersion() { m_environment.write(VersionKey::CURRENT, ""); }
    const std::string& getNewBinVersion() const { return m_version; }
    void sendErrorMessage(int code) { m_pump.sendMessage({Message::ERROR, code, {}}); }
    /// The file that packages are downloaded to.
    std::string packagePath() const { return m_storagePath + PACKAGE_FILE; }
    bool isRunning() const { return m_running; }
    int state() const { return m_state; }

    void setDelegate(UpdateManagerDelegate* delegate) { m_delegate = delegate; }
    void setConnectionTimeout(unsigned seconds) { m_limits.connectSeconds = long(seconds); }
    unsigned getConnectionTimeout() const { return unsigned(m_limits.connectSeconds); }
    void setStallTimeout(unsigned seconds) { m_limits.stallSeconds = long(seconds); }
    void setPackageUrl(std::string url) { m_packageUrl = std::move(url); }
    const std::string& getPackageUrl() const { return m_packageUrl; }
    void setStoragePath(std::string path);
    const std::string& getStoragePath() const { return m_storagePath; }
    void setVersionFileUrl(std::string url) { m_versionFileUrl = std::move(url); }
    const std::string& getVersionFileUrl() const { return m_versionFileUrl; }

    /// Whether a fetched version may go into a URL: bounded, and free of "/", "?", "#" and "..".
    static bool isUsableVersion(std::string_view version);

private:
    static constexpr const char* PACKAGE_FILE = "update-package.zip";

    /// Fetches the version file and compares it with the setting `key`; `postNoNewVersion` reports an equal one.
    bool fetchVersion(std::string_view key, bool postNoNewVersion);
    void start(bool resource);
    void handleUpdateSucceed(const Message& message);

    std::string m_packageUrl;
    std::string m_versionFileUrl;
    std::string m_storagePath;
    std::string m_version;
    UpdateEnvironment m_environment;
    TransferLimits m_limits;
    UpdateManagerDelegate* m_delegate = nullptr;
    int m_state = IDLE;

    MessagePump m_pump;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_stopping = false;
    std::thread m_worker;
};

} // namespace zelt
