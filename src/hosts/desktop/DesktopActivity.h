#pragma once

#include "services/Activity.h"

#include <filesystem>
#include <functional>

namespace zelt {

/// Answers the game's calls to its activity on the desktop: the storage path (the data folder), the first-run copy of
/// the built content into its phone/, a user id made once and kept, and purchases that are only logged.
///
/// The data folder holds phone/ (the game folder: the copy of the content, and the updates unpacked over it),
/// tmpdir/ (downloads), overrides/ (the player's own tables, pictures, sounds and layouts, searched before all
/// others, which nothing of the game writes or empties), the settings and the user id.
class DesktopActivity final : public Activity {
public:
    /// How the copy reports; each is called on the caller's thread, in order.
    struct CopyListener {
        std::function<void(int percent)> progress;
        std::function<void()> finished;
    };

    /// `dataDir` is the storage path; `content` is the built game folder.
    DesktopActivity(std::filesystem::path dataDir, std::filesystem::path content, std::string userId,
                    CopyListener listener);

    std::optional<std::string> getSDPath() override;
    /// "ok" while the game folder holds no copy of the current content.
    std::optional<std::string> isFirstRun() override;
    /// Copies the content's files into the game folder: on a first run all of them, after a rebuild only those that
    /// changed since the last copy, so that an update unpacked over a file the rebuild left alone stays.
    bool copyFileToSDCard() override;
    bool setupAPK(const std::string& path) override;
    std::optional<std::string> getToken() override { return std::string(); }
    std::optional<std::string> getUserName() override { return std::string(); }
    std::optional<std::string> getUID() override { return m_userId; }
    bool buyGold(int amount, const std::string& product, const std::string& userId, int zone, int billNo,
                 int chargeId) override;

    std::filesystem::path phone() const { return m_dataDir / "phone"; }
    /// The player's own files.
    static std::filesystem::path overrides(const std::filesystem::path& dataDir) { return dataDir / "overrides"; }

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
