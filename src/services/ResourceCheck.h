#pragma once

#include "base/Singleton.h"
#include "services/UpdateDownloader.h"

#include <functional>
#include <memory>
#include <string>

namespace zelt {

/// Keeps the application and its resources current before login: checks the update server's version files, has
/// packages downloaded and installed, and keeps the progress and the status that the update screen polls.
class ResourceCheck : public Singleton<ResourceCheck>, public UpdateManagerDelegate {
public:
    /// The status codes of `getErrCode`, by which the update screen chooses what to do.
    enum Status {
        CHECKING = -2,
        DOWNLOAD_RESOURCES = -1, ///< start or go on with the resource download
        DOWNLOAD_APPLICATION = -4,
        FIRST_RUN = -3, ///< start the first-run copy
        CANNOT_CREATE_FILE = CREATE_FILE,
        NETWORK_ERROR = NETWORK, ///< the screen retries
        UP_TO_DATE = NO_NEW_VERSION,
        UNPACK_FAILED = UNCOMPRESS, ///< the screen retries the download
    };

    /// What `Game` does for the update process.
    struct Hooks {
        /// Loads every table and the data pool again, after new resources were installed.
        std::function<void()> reloadTables;
        /// Runs the resource check against the selected server; true when a package is to be downloaded.
        std::function<bool()> checkVersion;
        /// Starts the resource download from the selected server.
        std::function<void()> checkUpData;
        /// Enters the login run state.
        std::function<void()> enterLogin;
        /// Makes the file lookup forget the full paths it found, so that new files are seen.
        std::function<void()> forgetCachedPaths;
        /// Asks the platform to copy the data packed in the application to external storage.
        std::function<void()> copyFirstRunFiles;
    };

    /// `storageRoot` is the external-storage path, which ends with "/"; packages are downloaded to its "tmpdir".
    void Initial(const std::string& storageRoot, UpdateEnvironment environment, Hooks hooks);
    void Release();
    /// Handles one message of a running download; called every frame.
    void Tick();

    bool checkVersion(const std::string& baseUrl);
    bool checkBinVersion(const std::string& baseUrl);
    void updateRes(const std::string& baseUrl);
    void updateBinRes(const std::string& baseUrl);
    bool firstRes();
    void firstInit();
    /// The installed resource version, "0.0.0" when none is recorded.
    std::string getVersion();
    /// Empties the download folder and reloads the tables.
    void reset();
    void createDownloadedDir();

    int getProgress() const { return m_progress; }
    bool isDoned() const { return m_done; }
    int getErrCode() const { return m_status; }
    const std::string& getResPath() const { return m_pathToSave; }

    void onError(int code) override;
    void onProgress(int percent) override;
    void onSuccess() override;

private:
    UpdateManager& manager();
    /// Runs one version check: `check` is the manager's fetch, `found` the status when it completes.
    bool runCheck(const std::string& url, bool (UpdateManager::*check)(), Status found);
    void startDownload(const std::string& packageUrl, void (UpdateManager::*start)(), Status status);

    std::string m_storageRoot;
    std::string m_pathToSave;
    UpdateEnvironment m_environment;
    Hooks m_hooks;
    std::unique_ptr<UpdateManager> m_manager;
    bool m_needUpdate = false;
    bool m_done = false;
    int m_status = CHECKING;
    int m_progress = 0;
};

} // namespace zelt
