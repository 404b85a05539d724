#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "model/AwardRules.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/TableViewExDelegate.h"

#include <memory>
#include <vector>

namespace zelt {

class Achieve;
struct AchieveGroupTable;
/// A row of the achievement groups, which are the pages' lists.
using stDBC_FILE_ACHIEVE_GROUP = AchieveGroupTable;

/// The activity centre: one page at a time, as its opener chose: the daily sign-in awards, the feasts' cheese, the
/// VIP gift bags, and the athletics, recharge and spending awards that are open for a period. The server owns
/// every state; the page is rebuilt whenever it says that something changed.
class CollectionToActivitiesUIView : public ScreenView, public TableViewExDelegate, public ModalDialogDelegate {
public:
    enum mACTIVITY_ENUM : int {
        SIGN_IN = 0,
        CHEESE = 1,
        GIFT_BAGS = 2,
        ATHLETICS = 3,
        RECHARGE_AWARDS = 7,
        SPENDING_AWARDS = 8,
    };
    /// The data type of a claim from the activity centre.
    static constexpr int CLAIM_TYPE = 3;
    static constexpr int TITLE_TAG = 1089;
    /// The countdown's target before any period set it: an hour long past.
    static constexpr int FIRST_TARGET = 2014030620;
    /// Where a timed row's period stands.
    using mPROCESS_ENUM = award_rules::Period;
    /// Whole hours from one hour stamp to another; 0 when the second is not later.
    static long long GetDiffDays(int from, int to) { return award_rules::hoursBetween(from, to); }

    static std::shared_ptr<CollectionToActivitiesUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    void onTipResult();
    void onButtonClose(Node*);
    void onButtonAward(Node*);
    void onButtonAwardClose(Node*);
    void onButtonPullDown(Node* sender);
    void onButtonLeaveFor(Node*);
    void onButtonVipPrivilege(Node*);
    void onButtonGiftIcon(Node* sender);
    void onButtonGiftBag(Node* sender);
    void itemCallBack(Node* sender);
    void dialogDidClick(int button, ModalDialogView* dialog) override;
    /// The countdown's tick.
    void tick(float);

    Size tableCellSizeForIndex(TableView& table, unsigned index) override;
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override;
    unsigned numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    int page() const { return m_page; }
    TableView* list() const { return m_list.get(); }
    int signInDays() const { return m_signInDays; }
    bool countdownRunning() const { return m_countdown; }
    int countdownTarget() const { return m_target; }
    award_rules::Span period() const { return m_period; }
    bool cheeseClaimable() const { return m_cheeseClaimable; }

private:
    void selectUI(int page);
    void drawTitle(int page, bool scaled);
    void buildList(const std::vector<const Achieve*>& rows);
    void signInFunction();
    void eatCheeseFunc();
    void rechageFunction();
    void thleticsFunction();
    void rechageAwardFunction() { awardFunction(RECHARGE_AWARDS); }
    void consumeAwardFunction() { awardFunction(SPENDING_AWARDS); }
    void awardFunction(int page);
    /// Where the timed rows stand: the period of them all, and what the time label counts to.
    void reckonPeriods();
    std::string getDiffDays(int target, award_rules::Period state);
    Label* timeLabel() const;

    void rowBase(TableViewCell& cell, const Achieve& row, Vec2 c, Menu& menu, bool giftIcon);
    void GetRewardsBtn(TableViewCell& cell, const Achieve& row, Vec2 c, Menu& menu, award_rules::Period state);
    void addActivity(TableViewCell& cell, const Achieve& row, Vec2 c, bool withProgress);
    void awardSignInItem(TableViewCell& cell, const Achieve& row);
    void awardRechageItem(TableViewCell& cell, const Achieve& row);
    void awardThleticsItem(TableViewCell& cell, const Achieve& row);
    void awardRechageCell(TableViewCell& cell, const Achieve& row);
    void awardConsumCell(TableViewCell& cell, const Achieve& row) { awardRechageCell(cell, row); }
    award_rules::Period stateOf(const Achieve& row) const;

    int m_page = -1;
    std::vector<const Achieve*> m_rows;
    std::shared_ptr<TableView> m_list;
    std::weak_ptr<Node> m_pageContainer;
    std::weak_ptr<Node> m_tipPopup;
    bool m_popupOpen = false;
    int m_signInDays = 1;
    bool m_cheeseClaimable = false;
    bool m_countdown = false;
    int m_target = FIRST_TARGET;
    award_rules::Span m_period;
    float m_scale = 1;

    std::weak_ptr<Layer> mAction1;
    std::shared_ptr<Label> titleTipsMessage, mSignInDays, athleticsTips, recActiTime, recTimeDown, recTotal,
        costActiTime, costTimeDown, costTotal;
    std::weak_ptr<Node> signInNode, eatCheese, rechage, athleticsNode, rechageAward, consumeAward;
    std::weak_ptr<Node> m_panels[7];
    std::shared_ptr<Sprite> eatCheeseSprite, eatChessePostOne, eatChessePostTwo;
    std::shared_ptr<MenuItem> drawAwardBtn;
};

using CollectionToActivitiesUIViewLoader = ViewLoader<CollectionToActivitiesUIView>;

/// The activity centre's screen object: its events, and the reward popup while it takes input.
class CollectionToActivitiesUI : public Screen<CollectionToActivitiesUIView> {
public:
    static const ScreenDescription DESCRIPTION;

    CollectionToActivitiesUI() : Screen(DESCRIPTION) {}
    void OnGameEvent(const tGameEventData* event) override;
};

ScreenFactory activityCentreScreen();

} // namespace zelt
