#pragma once

#include "tables/rows/Guide.h"

#include <map>
#include <optional>
#include <vector>

namespace zelt {

/// The new player's tutorial: the tip shown now, the one handled last, and the tips of each group. Finishing a tip
/// moves to the next id; finishing a group's last tip tells the server.
class GuideData {
public:
    /// Tutorials run up to this player level.
    static constexpr int HIGHEST_LEVEL = 6;

    void Initial();
    void Release();

    int GetCurrentTipId() const { return m_currentTip; }
    int GetLastTipId() const { return m_lastTip; }
    int GetTipGroup() const { return m_tipGroup; }
    static std::optional<GuideTable> getTableData(int tipId);

    /// Starts the group after the one the server says the player finished.
    void SetTipGroup(int finishedGroup);
    /// Finishes a tip, -1 for the current one, and shows the next.
    void HandleTip(int tipId);

private:
    int m_tipGroup = -1;
    int m_currentTip = -1;
    int m_lastTip = -1;
    std::map<int, std::vector<int>> m_groups;
};

} // namespace zelt
