#pragma once

#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/Sprite.h"
#include "tables/rows/CopyMeeting.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/TableList.h"

#include <memory>
#include <vector>

namespace zelt {

using stDBC_FILE_COPYMEET = CopyMeetingTable;

/// The adventure hub: one row per adventure of the table, with its pictures, the level that opens it and a button
/// that leads to the bandits, the arena or the war tree.
class ActivityQiYuUIView : public ScreenView {
public:
    /// The rows' buttons by their place: the two bandit adventures, the closed one, the arena, the war tree.
    enum Row : int { BANDITS_ONE = 1, BANDITS_TWO = 2, CLOSED = 3, ARENA = 4, WAR_TREE = 5 };
    /// The unlock table's keys.
    enum Feature : int { FEATURE_ARENA = 1, FEATURE_BANDITS = 2, FEATURE_ESCORT = 5, FEATURE_WAR_TREE = 6 };

    static std::shared_ptr<ActivityQiYuUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;
    void menuActivity(Node* sender);

    /// The level that opens the row at `index` (from 0); 0 for rows past the fifth.
    static int unlockLevel(int index);
    /// Whether the row at `index` has something to do.
    static bool hasBadge(int index);

    TableList* list() const { return m_list.get(); }
    size_t rowCount() const { return m_rows.size(); }

private:
    void buildCell(TableViewCell& cell, unsigned index);

    std::shared_ptr<TableList> m_list;
    std::weak_ptr<Node> mMainStatused;
    std::weak_ptr<Node> mMainNavg;
    std::weak_ptr<Sprite> activeeBg;
    std::weak_ptr<Layer> mAction;
    std::weak_ptr<Layer> mAction1;
    std::vector<stDBC_FILE_COPYMEET> m_rows;
    float m_scale = 1;
};

using ActivityQiYuUIViewLoader = ViewLoader<ActivityQiYuUIView>;

/// The hub's screen object: shown by its event, which the navigation bar's adventure button and the adventures'
/// back buttons push.
class ActivityQiYuUI : public Screen<ActivityQiYuUIView> {
public:
    static constexpr ScreenDescription DESCRIPTION{.className = "ActivityQiYuUI",
                                                   .name = "activityQiYuUi",
                                                   .group = 0,
                                                   .layout = "ActivityQiYu.layout",
                                                   .viewClass = "ActicityQiYu",
                                                   .show = GAME_EVENT_ACTIVITY_QIYU_SHOW,
                                                   .close = GAME_EVENT_ACTIVITY_QIYU_CLOSE,
                                                   .refresh = GAME_EVENT_ACTIVITY_QIYU_UPDATA};

    ActivityQiYuUI() : Screen(DESCRIPTION) {}
};

} // namespace zelt
