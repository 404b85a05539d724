#pragma once

#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "ui/LogicTouchItem.h"
#include "ui/ModalDialogView.h"
#include "ui/PageControll.h"
#include "ui/QualityFilter.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/ScrollViewPage.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zelt {

class ObjectHero;

/// The hero roster: every hero as a card, six to a page, in one of three modes. In the first a card opens the
/// hero's detail; in the second the player picks the line-up; in the third the heroes to decompose.
class HeroToAllOperateUIView : public ScreenView, public ScrollViewPageDelegate, public ModalDialogDelegate {
public:
    enum Mode : int { ALL_HEROES = 0, FORMATION = 1, DECOMPOSE = 2 };
    static constexpr int CARDS_PER_PAGE = 6;
    static constexpr int COLUMNS = 3;
    /// The line-up holds this many heroes picked here (the goddess takes the sixth place).
    static constexpr int MOST_PICKED = 5;
    static constexpr int CARD_PRIORITY = 10;
    static constexpr int DECOMPOSE_DIALOG = 1001;
    static constexpr int BUY_PLACES_DIALOG = 1201;
    static constexpr int DIALOG_Z = 100;
    /// The tutorial's formation lesson: the second card, then the confirm button.
    static constexpr int PICK_STEP = 23;
    static constexpr int CONFIRM_STEP = 24;

    static std::shared_ptr<HeroToAllOperateUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    /// The ticked heroes, with their names and levels: the line-up steps speak of them.
    std::vector<NodePtr> guideValues() override;
    void onTipResult();
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void scrollViewDidScroll(ScrollView&) override {}
    void scrollViewDidZoom(ScrollView&) override {}
    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewClick(Vec2 offset, Vec2 touch, Node* page, int index) override;
    void scrollViewScrollEnd(Node* page, int index) override;

    void onButtonHeroAll(Node* sender);
    void onButtonHeroGoBattle(Node* sender);
    void onButtonHeroResolve(Node* sender);
    void onButtonFiltrate(Node* sender);
    void onButtonHeroShowDialog(int tag);
    void onButtonEnsure(Node* sender);
    void onButtonHeroGoBattleEnsure(Node* sender);
    void onButtonClose(Node* sender);
    /// The tap on the card the tutorial points at.
    void heroSelectGoBattle(Node* card);

    void heroItemTouchBeginHook(LogicTouchItem& card);
    void heroItemTouchMoveHook(LogicTouchItem& card);
    void heroItemTouchEndHook(LogicTouchItem& card);

    /// What the last refresh built, for those who look.
    int mode() const { return mOperateType; }
    int qualityFilter() const { return mQualityFilter; }
    const std::vector<ObjectHero*>& heroes() const { return mHeroList; }
    /// The chosen heroes, by GUID, in the order chosen.
    const std::vector<uint64_t>& selection() const { return m_selection; }
    LogicTouchItem* card(size_t index) const;
    Sprite* checkMark(size_t index) const;
    ScrollViewPage* pages() const { return mPageView.get(); }
    QualityFilter* filterPanel() const { return m_filter.get(); }
    Label* countLabel() const { return mCountLabel.get(); }
    int battleCount() const { return mBattleCount; }

private:
    void buildList();
    void getAllHeroList();
    void getGoBattleHeroList();
    void getResolveHeroList();
    void createNavItem();
    void switchMode(Mode mode);
    void onButtonHeroResolveEnsure();
    void sendDecompose();
    bool selected(const ObjectHero& hero) const;
    void unselect(const ObjectHero& hero);
    MenuItem* tabOf(int mode) const;
    std::vector<const ObjectHero*> selectedHeroes() const;
    void addGuideSteps();

    std::weak_ptr<Node> heroOperateNode;
    std::weak_ptr<Label> notTipsMessage;
    std::weak_ptr<Sprite> selectTips;
    std::weak_ptr<Sprite> rightBtnTxt;
    std::weak_ptr<MenuItem> heroResolveBtn;
    std::weak_ptr<MenuItem> heroAllBtn;
    std::weak_ptr<MenuItem> heroGoBattleBtn;
    std::weak_ptr<Layer> mAction1;

    std::shared_ptr<ScrollViewPage> mPageView;
    std::shared_ptr<PageControll> mPageControl;
    std::shared_ptr<QualityFilter> m_filter;
    std::shared_ptr<Label> mCountLabel;
    int mOperateType = -1;
    std::vector<ObjectHero*> mHeroList;
    std::vector<std::shared_ptr<Sprite>> mCheckMarks;
    std::vector<std::shared_ptr<LogicTouchItem>> mHeroItems;
    bool mTouchMoved = false;
    int mQualityFilter = 0;
    int mBattleCount = 0;
    float mScale = 1;
    /// The selection of the formation and decompose modes, by GUID, so that a hero the server removed meanwhile
    /// is never reached through it.
    std::vector<uint64_t> m_selection;
    std::weak_ptr<Node> m_guideCard;
};

using HeroToAllOperateUIViewLoader = ViewLoader<HeroToAllOperateUIView>;

/// The roster's screen object: shown, refreshed and closed by its events, and told of a decomposition's rewards.
class HeroToAllOperateUI : public Screen<HeroToAllOperateUIView> {
public:
    static const ScreenDescription DESCRIPTION;

    HeroToAllOperateUI() : Screen(DESCRIPTION) {}
    void OnGameEvent(const tGameEventData* event) override;
    /// The decomposition's rewards, while the roster is shown.
    void getTip();
};

ScreenFactory heroRosterScreen();

} // namespace zelt
