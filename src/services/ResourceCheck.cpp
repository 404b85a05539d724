/*
 * Runs the update as a chain of steps around one UpdateManager. A check records in m_needUpdate
 * and m_status what it found, startDownload acts only on a needed update, Tick pumps the manager,
 * and its reports come back through onError, onProgress and onSuccess. Initial must come first,
 * since it supplies the environment, the hooks and the download folder that the other steps use.
 */
#include "services/ResourceCheck.h"

#include "base/Log.h"

#include <algorithm>
#include <filesystem>

namespace zelt {
namespace {

constexpr unsigned CONNECTION_TIMEOUT_SECONDS = 5;

// Hooks are optional: calling an empty std::function would throw.
void call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

} // namespace

void ResourceCheck::Initial(const std::string& storageRoot, UpdateEnvironment environment, Hooks hooks)
{
    m_storageRoot = storageRoot;
    m_environment = std::move(environment);
    m_hooks = std::move(hooks);
    // Dropping the old manager makes the next use build one with the new environment.
    m_manager.reset();
    m_needUpdate = false;
    m_done = false;
    m_progress = 0;
    createDownloadedDir();
    m_status = CHECKING;
}

void ResourceCheck::Release()
{
    m_manager.reset();
}

void ResourceCheck::Tick()
{
    if (m_manager)
        m_manager->pump();
}

void ResourceCheck::createDownloadedDir()
{
    m_pathToSave = m_storageRoot + "tmpdir";
    log::debug("============>m_pathToSave:{}", m_storageRoot);
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directory(m_pathToSave, error);
    if (error)
        log::debug("can not create directory {}: {}", m_pathToSave, error.message());
}

// Creates the manager on first use, so Tick has nothing to pump until then. The addresses and the
// storage path are set by runCheck and startDownload just before the work they are for.
UpdateManager& ResourceCheck::manager()
{
    if (!m_manager) {
        m_manager = std::make_unique<UpdateManager>("", "", "", m_environment);
        m_manager->setDelegate(this);
        m_manager->setConnectionTimeout(CONNECTION_TIMEOUT_SECONDS);
    }
    return *m_manager;
}

// True means that an update is needed or that the check failed, so a caller must read getErrCode
// to tell these apart.
bool ResourceCheck::runCheck(const std::string& url, bool (UpdateManager::*check)(), Status found)
{
    m_status = CHECKING;
    m_done = false;
    UpdateManager& updates = manager();
    m_needUpdate = false;
    updates.setVersionFileUrl(url);
    if ((updates.*check)())
        m_needUpdate = true;
    if (updates.state() == UpdateManager::FAILED) {
        m_status = NETWORK_ERROR;
        return true; // the update screen retries
    }
    // Set even when nothing needs updating; then only the return value says so.
    m_status = found;
    log::debug("update check: need update {}", m_needUpdate);
    return m_needUpdate;
}

// With a recorded version of 1.0.2 the file asked for is "version-1.0.2.txt" under the base
// address.
bool ResourceCheck::checkVersion(const std::string& baseUrl)
{
    return runCheck(baseUrl + "version-" + m_environment.read(VersionKey::CURRENT) + ".txt",
                    &UpdateManager::checkUpdate, DOWNLOAD_RESOURCES);
}

bool ResourceCheck::checkBinVersion(const std::string& baseUrl)
{
    return runCheck(baseUrl + "version.txt", &UpdateManager::checkBinUpdate, DOWNLOAD_APPLICATION);
}

void ResourceCheck::startDownload(const std::string& packageUrl, void (UpdateManager::*start)(), Status status)
{
    if (!m_needUpdate)
        return;
    // A failure of the last attempt is over once the next one starts.
    m_status = status;
    UpdateManager& updates = manager();
    updates.setStoragePath(m_pathToSave);
    updates.setPackageUrl(packageUrl);
    (updates.*start)();
}

// From version 1.0.2 the package is "1.0.2--2N.zip"; with none recorded, getVersion makes it
// "0.0.0--2N.zip".
void ResourceCheck::updateRes(const std::string& baseUrl)
{
    // The package is named after the version it upgrades from.
    startDownload(baseUrl + getVersion() + "--2N" + ".zip", &UpdateManager::update, DOWNLOAD_RESOURCES);
}

void ResourceCheck::updateBinRes(const std::string& baseUrl)
{
    std::string version = manager().getNewBinVersion();
    if (version.empty())
        version = "0.0.0";
    startDownload(baseUrl + version + "--p" + ".apk", &UpdateManager::updateBin, DOWNLOAD_APPLICATION);
}

bool ResourceCheck::firstRes()
{
    // Marks an update as needed without asking a server, so that startDownload does not turn a
    // following updateRes away.
    m_needUpdate = true;
    m_status = FIRST_RUN;
    return true;
}

void ResourceCheck::firstInit()
{
    call(m_hooks.copyFirstRunFiles);
}

std::string ResourceCheck::getVersion()
{
    std::string version = manager().getVersion();
    return version.empty() ? "0.0.0" : version;
}

void ResourceCheck::reset()
{
    std::error_code error;
    // A failed removal does not stop the reset. The folder is made again at once because later
    // downloads are saved there, and the cached paths go before the tables load, so that the
    // reload looks files up afresh.
    std::filesystem::remove_all(m_pathToSave, error);
    createDownloadedDir();
    call(m_hooks.forgetCachedPaths);
    call(m_hooks.reloadTables);
}

void ResourceCheck::onError(int code)
{
    // The manager's codes are stored as they come, which works because Status takes its error
    // values from the same constants.
    m_status = code;
    log::debug("----------------------------------------ResourceCheck::onError {}", code);
    if (code == NO_NEW_VERSION) {
        call(m_hooks.enterLogin);
        return;
    }
    if (code == NETWORK || code == UNCOMPRESS) {
        // The next attempt downloads anew.
        m_environment.write(VersionKey::DOWNLOADED, "");
        std::error_code error;
        // Without a storage path startDownload has not run on this manager, so there is no package
        // to remove.
        if (!manager().getStoragePath().empty())
            std::filesystem::remove(manager().packagePath(), error);
    }
}

void ResourceCheck::onProgress(int percent)
{
    m_progress = std::clamp(percent, 0, 100);
}

void ResourceCheck::onSuccess()
{
    log::debug("----------------------------------------ResourceCheck::onSuccess");
    m_status = DOWNLOAD_RESOURCES;
    call(m_hooks.forgetCachedPaths);
    call(m_hooks.reloadTables);
    // Packages can follow one another: the check runs again after each install, and a further
    // package starts another download. Only when the check finds nothing, or no check is
    // installed, is the process marked done. The status is set before this, as the check may
    // replace it.
    if (m_hooks.checkVersion && m_hooks.checkVersion())
        call(m_hooks.checkUpData);
    else
        m_done = true;
}

} // namespace zelt
