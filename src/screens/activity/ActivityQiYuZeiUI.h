#pragma once

#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <array>
#include <memory>
#include <vector>

namespace zelt {

class CopyScene;
class CopySceneGroup;

/// The pictures of the difficulties' items: three for each adventure.
inline constexpr std::array<const char*, 6> QiYuZeiItemsIcon = {
    "QV_CM_long1.png", "QV_CM_long2.png", "QV_CM_long3.png", "QV_CM_xiong.png", "QV_CM_xiong1.png", "QV_CM_xiong2.png",
};

/// One of the two bandit adventures with its three difficulties: a dare starts the difficulty's fight, and the
/// player may buy action points for more.
class ActivityQiYuZeiUIView : public ScreenView {
public:
    static constexpr int DIFFICULTIES = 3;
    static constexpr int FIRST_STAGE = 300001;
    static constexpr int STAGES_END = 300010;
    static constexpr int MOST_PURCHASES = 100;
    /// The player level each difficulty needs.
    static constexpr std::array<int, DIFFICULTIES> LEVELS = {10, 35, 70};

    static std::shared_ptr<ActivityQiYuZeiUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;

    void dareButton(Node* sender);
    void buyButton();
    void backButton();

    /// The stage a dare of difficulty `k` (0 to 2) of adventure `a` (1 or 2) fights; null when the chapter lacks it.
    CopyScene* stageFor(int a, int k) const;
    CopyScene* selectedStage() const { return m_selected; }

private:
    std::weak_ptr<Node> qiyustatus;
    std::array<std::weak_ptr<Label>, DIFFICULTIES> m_levelCaptions;
    std::weak_ptr<Sprite> qiyuDesc;
    std::array<std::weak_ptr<Sprite>, 4> m_titles;
    std::array<std::weak_ptr<Sprite>, DIFFICULTIES> m_icons;
    std::weak_ptr<Node> mAction;
    std::weak_ptr<Node> mAction1;
    std::weak_ptr<Node> m_panels;
    CopySceneGroup* m_group = nullptr;
    std::vector<CopyScene*> m_stages;
    CopyScene* m_selected = nullptr;
};

using ActivityQiYuZeiUIViewLoader = ViewLoader<ActivityQiYuZeiUIView>;

/// The bandit adventure's screen object, shown by the hub after it chose the adventure.
class ActivityQiYuZeiUI : public Screen<ActivityQiYuZeiUIView> {
public:
    static constexpr ScreenDescription DESCRIPTION{.className = "ActivityQiYuZeiUI",
                                                   .name = "ActivityQiYuZei",
                                                   .group = 1,
                                                   .layout = "ActivityQiYuZi.layout",
                                                   .viewClass = "ActivityDaoZei",
                                                   .show = GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW,
                                                   .close = GAME_EVENT_ACTIVITY_QIYU_DAOZEI_CLOSE,
                                                   .refresh = GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA};

    ActivityQiYuZeiUI() : Screen(DESCRIPTION) {}
};

} // namespace zelt
