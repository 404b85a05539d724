#pragma once

#include "services/Activity.h"

#include <filesystem>
#include <functional>

namespace zelt {

/// Answers the game's calls to its activity on the desktop: the storage folder, the first-run copy of the built
/// content into it, a user id made once and kept, and purchases that are only logged.
class DesktopActivity final : public Activity {
public:
    /// How the copy reports; each is called on the caller's thread, in order.
    struct CopyListener {
        std::function<void(int percent)> progress;
        std::function<void()> finished;
    };

    /// `dataDir` holds phone/ (the storage path), tmpdir/ and the settings; `content` is the built game folder.
    DesktopActivity(std::filesystem::path dataDir, std::filesystem::path content, std::string userId,
                    CopyListener listener);

    std::optional<std::string> getSDPath() override;
    /// "ok" while the storage path holds no copy of the current content.
    std::optional<std::string> isFirstRun() override;
    bool copyFileToSDCard() override;
    bool setupAPK(const std::string& path) override;
    std::optional<std::string> getToken() override { return std::string(); }
    std::optional<std::string> getUserName() override { return std::string(); }
    std::optional<std::string> getUID() override { return m_userId; }
    bool buyGold(int amount, const std::string& product, const std::string& userId, int zone, int billNo,
                 int chargeId) override;

    std::filesystem::path phone() const { return m_dataDir / "phone"; }

    /// Empties the storage path when what it holds was copied from other content than the current one, so that
    /// a rebuilt content is never shadowed by a stale copy. The game then asks for the first-run copy again.
    void discardStaleCopy();

    /// The kept user id of this data folder, made on first use; `wanted`, when not empty, stands in for it
    /// in this run only.
    static std::string userId(const std::filesystem::path& dataDir, const std::string& wanted);

private:
    /// Names the content that a copy came from, so that a rebuilt content is copied again.
    std::string contentStamp() const;

    std::filesystem::path m_dataDir;
    std::filesystem::path m_content;
    std::string m_userId;
    CopyListener m_listener;
};

} // namespace zelt
