#pragma once

#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/Menu.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/ScrollViewEx.h"

#include <array>
#include <memory>
#include <vector>

namespace zelt {

class CopyScene;
class CopySceneGroup;
class MenuItem;

/// The campaign map: a strip of chapter buttons, and below it the open stages of the current chapter, newest first,
/// each with a fight button; a tapped stage opens its detail panel with its costs, the sweep button and its drops.
/// The view also gates fights and sweeps with their dialogs, and shows a sweep's summary.
class LevelListUIView : public ScreenView, public ModalDialogDelegate {
public:
    /// Dialog tags.
    static constexpr int REFRESH_DIALOG = 200;
    static constexpr int ACTION_POINTS_DIALOG = 201;
    static constexpr int GOLD_DIALOG = 202;
    static constexpr int DIALOG_Z = 10;
    static constexpr int GOLD_DIALOG_Z = 11;
    /// A sweep needs all five stars.
    static constexpr int SWEEP_STARS = 5;
    static constexpr int STAR_SLOTS = 5;
    /// The names of an open panel's drop frames and of the words under its sweep button.
    static constexpr const char* DROP_NAME = "stage-drop";
    static constexpr const char* SWEEP_CAPTION_NAME = "sweep-caption";
    /// The steps whose overlay stands on the open row's fight button.
    static constexpr std::array<int, 8> FIGHT_STEPS = {4, 26, 58, 60, 72, 83, 85, 110};

    static std::shared_ptr<LevelListUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    void titleCallBack(Node* sender);
    void listCallBack(Node* sender);

    void rushCallBack(Node* sender);
    void onButtonWipeOut(Node* sender);
    void dialogDidClick(int button, ModalDialogView* dialog) override;
    void onTipResult();
    /// A refusal from the server ends the wait for a sweep's answer as its summary would.
    void onRefusal() { mSweepPending = false; }
    void guidFUNC(int row, const NodePtr& node);
    /// What the open stage's panel tells, which the fight steps leave in sight.
    std::vector<NodePtr> guideValues() override;
    void onButtonZhaoMu(Node* sender);
    void onButtonTeamList(Node* sender);
    void onButtonMainPage(Node* sender);

    /// What the last rebuild made, for those who look.
    ScrollViewEx* chapterScroll() const { return mChapterScroll.get(); }
    ScrollViewEx* stageScroll() const { return mStageScroll.get(); }
    const std::vector<std::shared_ptr<MenuItem>>& chapterButtons() const { return m_chapterButtons; }
    const std::vector<std::shared_ptr<MenuItem>>& stageRows() const { return m_rows; }
    const std::vector<std::shared_ptr<MenuItem>>& fightButtons() const { return m_fightButtons; }
    MenuItem* sweepButton() const { return m_sweepButton.get(); }
    Node* allStarsMark(size_t chapter) const;
    Node* stageContent() const;
    bool sweepPending() const { return mSweepPending; }
    CopyScene* openStage() const { return mCurStage; }

private:
    void buildChapterStrip(const std::vector<std::unique_ptr<CopySceneGroup>>& chapters);
    void addChapterArrows(Size view);
    void buildStageList(const std::vector<CopyScene*>& stages, int tipId);
    void addChapterDescription();
    /// Builds a stage row; gives the fight button's offset from the row's middle, for a button half as wide as
    /// `fightHalf`.
    float addStageRow(Node& content, const CopyScene& stage, Vec2 row, float fightHalf);
    void addDetailPanel(Node& content, const CopyScene& stage, Vec2 row);
    /// Gives the left edge of what it wrote, in the content's space; the drops keep left of it.
    float addSweepCaption(Node& content, const CopyScene& stage, Vec2 below);
    /// The drops in a row from the drops' caption, drawn smaller when there are too many to keep left of `right`.
    void addDrops(Node& content, const CopyScene& stage, Vec2 row, float right);
    void addDialog(const std::string& text, int tag, int z, CopyScene* stage);
    void requestFight(CopyScene& stage);
    void addGuideSteps();
    bool stageScrollDragged() const { return mStageScroll && mStageScroll->m_bMoved; }

    std::weak_ptr<Layer> mAction1;
    std::weak_ptr<Layer> mAction;

    std::shared_ptr<ScrollViewEx> mChapterScroll;
    std::shared_ptr<ScrollViewEx> mStageScroll;
    std::shared_ptr<Menu> m_rowMenu;
    std::shared_ptr<Menu> m_buttonMenu;
    CopySceneGroup* mCurChapter = nullptr;
    CopyScene* mCurStage = nullptr;
    Vec2 mChapterOffset{0, 0};
    bool mChapterOffsetSet = false;
    bool mSweepPending = false;
    float mScale = 1;

    std::vector<std::shared_ptr<MenuItem>> m_chapterButtons;
    /// The marks at the strip's two ends that say more chapters lie past them.
    std::array<std::weak_ptr<Node>, 2> m_chapterArrows;
    std::weak_ptr<Node> m_description;
    std::vector<std::weak_ptr<Node>> m_allStarMarks;
    std::vector<std::shared_ptr<MenuItem>> m_rows;
    std::vector<std::shared_ptr<MenuItem>> m_fightButtons;
    std::shared_ptr<MenuItem> m_sweepButton;
    /// The stage a refresh dialog asks about, by id, so that a map rebuilt meanwhile is never read through a stale
    /// pointer.
    int m_refreshStageId = -1;
    /// The fight button the fight steps point at.
    std::weak_ptr<Node> m_guideNode;
    /// What the open stage's panel tells: its foes, the figures of its fights, why it cannot be swept, its drops.
    std::vector<std::weak_ptr<Node>> m_detailValues;
};

using LevelListUIViewLoader = ViewLoader<LevelListUIView>;

/// The level list's screen object: shown by its own event, rebuilt by the map's updates, and told of a sweep's
/// result.
class LevelListUI : public Screen<LevelListUIView> {
public:
    static const ScreenDescription DESCRIPTION;

    LevelListUI() : Screen(DESCRIPTION) {}
    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    /// The sweep summary, while the list is shown.
    void getTip();
};

ScreenFactory levelListScreen();

} // namespace zelt
