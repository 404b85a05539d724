#pragma once

#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/Sprite.h"
#include "ui/GetGoodsListUIView.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/TableViewExDelegate.h"

#include <memory>
#include <vector>

namespace zelt {

class Achieve;

/// The achievements: one page of normal and one of daily achievements, each row with its progress and a claim
/// button that the server's "reached" enables; the server's reward arrives as a popup.
class AchievementNewUIView : public ScreenView, public TableViewExDelegate, public ModalDialogDelegate {
public:
    static constexpr int NORMAL_GROUP = 5;
    static constexpr int DAILY_GROUP = 6;
    /// The data type a claim from this screen carries.
    static constexpr int CLAIM_TYPE = 2;
    /// Tutorial steps: claim the first achievement, confirm its reward, go home; and the one that waits for the
    /// reward popup.
    static constexpr int STEP_CLAIM = 90;
    static constexpr int STEP_CONFIRM = 91;
    static constexpr int STEP_HOME = 92;
    static constexpr int STEP_AFTER_REWARD = 56;
    static constexpr int STEP_DIALOG = 58;
    static constexpr int TUTORIAL_ACHIEVEMENT = 5001;

    static std::shared_ptr<AchievementNewUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    void onTipResult();
    std::vector<NodePtr> guideValues() override;
    void pageOneFunction(Node*);
    void pageTwoFunction(Node*);
    void onButtonClose(Node*);
    void itemInfoCallBack(Node* sender);
    void onButtonGuidEnsure(Node*);
    void onButtonJumpMainPage(Node*);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    Size tableCellSizeForIndex(TableView& table, unsigned index) override;
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override;
    unsigned numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    int shownGroup() const { return m_group; }
    TableView* list() const { return m_list.get(); }
    Sprite* normalBadge() const { return m_tipsPuTong.get(); }
    Sprite* dailyBadge() const { return m_tipsMeiRi.get(); }

private:
    void tipsUpdate();
    void buildCell(TableViewCell& cell, const Achieve& row);
    int tipId() const;

    int m_group = NORMAL_GROUP;
    std::vector<const Achieve*> m_rows;
    std::shared_ptr<TableView> m_list;
    std::weak_ptr<GetGoodsListUIView> m_popup;
    float m_scale = 1;
    std::weak_ptr<Layer> mAction1;
    std::weak_ptr<Node> m_topPanel;
    std::weak_ptr<Node> m_achievementNode;
    std::shared_ptr<Sprite> m_tipsPuTong;
    std::shared_ptr<Sprite> m_tipsMeiRi;
};

using AchievementNewUIViewLoader = ViewLoader<AchievementNewUIView>;

/// The achievements' screen object: its events, and the reward popup while it takes input.
class AchievementNewUI : public Screen<AchievementNewUIView> {
public:
    static const ScreenDescription DESCRIPTION;

    AchievementNewUI() : Screen(DESCRIPTION) {}
    void OnGameEvent(const tGameEventData* event) override;
};

ScreenFactory achievementScreen();

} // namespace zelt
