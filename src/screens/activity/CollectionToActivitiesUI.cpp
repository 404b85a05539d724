/*
 * Runs the activity centre, a screen that shows one of six pages (sign-in, cheese feasts, gift
 * bags, athletics, recharge and spending awards) inside one shared layout. A full data update
 * reads the chosen page from the data pool, rebuilds the title container and hands over to that
 * page's function, which fills the labels and passes its achievement rows to buildList. The table
 * view then calls back for cells, and the current page decides which row builder draws them. Row
 * buttons carry a pointer to their achievement, which the tap handlers read back before sending a
 * request. Dated pages also set a target time that a one-second timer counts down to.
 */
#include "screens/activity/CollectionToActivitiesUI.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/Menu.h"
#include "logic/SendLogicPacket.h"
#include "model/AchievementData.h"
#include "model/DataPool.h"
#include "model/HuoDongData.h"
#include "model/PlayerData.h"
#include "screens/activity/ActivityKit.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/AchieveGroup.h"
#include "ui/MenuEx.h"

#include <algorithm>

namespace zelt {
namespace {

using award_rules::Period;

constexpr int DAYS_TEXT = 852;
// Despite its name, this text appears once every period has ended or the countdown has reached
// zero, not during a last hour.
constexpr int LAST_HOUR_TEXT = 853;
// Takes four numbers in the order stampText passes them: year, month, day and hour.
constexpr int DATE_TEXT = 855;
constexpr int VIP_TOO_LOW_TEXT = 928;
constexpr int TOO_FEW_GEMS_TEXT = 929;
constexpr int PREVIEW_TITLE_TEXT = 1015;
constexpr int ROW_MENU_PRIORITY = 9;
// Popups are children of the view itself, and this order keeps them above the page content, which
// is added at 5 or lower.
constexpr int POPUP_Z = 100;
// A gift bag's VIP level is its achievement id modulo this number, so id 207 is the bag of level 7
// and an id that divides evenly gives level 0.
constexpr int GIFT_BAG_LEVELS = 20;
constexpr const char* TICK_KEY = "activity-countdown";
constexpr Color3B WHITE{255, 255, 255};
constexpr Color3B NAME_COLOUR{247, 206, 0};
constexpr Color3B PRICE_COLOUR{50, 220, 50};
constexpr Color3B FULL_PRICE_COLOUR{225, 0, 0};
constexpr float NAME_SIZE = 24;
constexpr float DESCRIPTION_SIZE = 22;

/// The page nodes by page, in the order of the panels.
constexpr std::array<int, 6> PAGES{0, 1, 2, 3, 7, 8};

// Turns a page number into its place in PAGES, because the numbers have a gap: page 3 gives 3,
// page 7 gives 4, and page 5 gives -1. Callers must test for -1 before they use the result as an
// index.
int pageIndex(int page)
{
    const auto found = std::find(PAGES.begin(), PAGES.end(), page);
    return found == PAGES.end() ? -1 : static_cast<int>(found - PAGES.begin());
}

// The default branch stands for a running period.
const char* stateImage(Period state)
{
    switch (state) {
    case Period::NotStarted: return "QV_achieve_DNS.png";
    case Period::Ended: return "QV_achieve_end.png";
    default: return "QV_achieve_runing.png";
    }
}

// Gives an empty list when there is no achievement data or the group is unknown, so the pages need
// to handle only one "nothing to show" case. The rows are filtered by withoutFirstRecharge, so a
// list may be shorter than its group.
std::vector<const Achieve*> membersOf(int group)
{
    AchievementData* data = activity::achievements();
    const AchievementData::Members* members = data ? data->getAchievesWithGroup(group) : nullptr;
    return members ? award_rules::withoutFirstRecharge(*members) : std::vector<const Achieve*>{};
}

std::string stampText(int stamp)
{
    // A stamp packs year, month, day and hour into one decimal number. 2015060812 splits into
    // 2015, 6, 8 and 12, and since the largest unit leads, two stamps can be compared as plain
    // integers.
    return formatText(kit::text(DATE_TEXT), stamp / 1000000, stamp / 10000 % 100, stamp / 100 % 100, stamp % 100);
}

const Achieve* rowOf(Node* sender)
{
    // The pointer form of any_cast gives null instead of throwing when the data is missing or of
    // another type. The type must match exactly, so the buttons have to store Achieve* and not
    // const Achieve*, which is why they cast the const away.
    Achieve* const* row = sender ? std::any_cast<Achieve*>(&sender->userData()) : nullptr;
    return row ? *row : nullptr;
}

} // namespace

// The tips event named here is also the one OnGameEvent tests for, so the two have to change
// together.
const ScreenDescription CollectionToActivitiesUI::DESCRIPTION{.className = "CollectionToActivitiesUI",
                                                              .name = "collectionActivity",
                                                              .group = 0,
                                                              .layout = "CollectionToActivities.layout",
                                                              .viewClass = "CollectionToActivitiesUIView",
                                                              .show = GAME_EVENT_COLLECTION_ACTIVITY_SHOW,
                                                              .close = GAME_EVENT_COLLECTION_ACTIVITY_CLOSE,
                                                              .refresh = GAME_EVENT_COLLECTION_ACTIVITY_UPDATA,
                                                              .tips = GAME_EVENT_COLLECTION_ACTIVITY_TIPS};

void CollectionToActivitiesUI::OnGameEvent(const tGameEventData* event)
{
    // The tips event is consumed here even when the screen is not in front or has no view; in that
    // case the result is dropped, not kept for later. All other events go to the base class.
    if (event->id() == GAME_EVENT_COLLECTION_ACTIVITY_TIPS) {
        if (isCurrentHandler() && IsShow() && view())
            view()->onTipResult();
        return;
    }
    Screen::OnGameEvent(event);
}

ScreenFactory activityCentreScreen()
{
    return screenOfClass<CollectionToActivitiesUI>();
}

std::shared_ptr<CollectionToActivitiesUIView> CollectionToActivitiesUIView::create()
{
    auto view = std::make_shared<CollectionToActivitiesUIView>();
    // The view must be held by a shared_ptr from the start, because later code calls
    // shared_from_this and weak_from_this. A failed init gives null, and the half-made view is
    // released.
    return view->init() ? view : nullptr;
}

bool CollectionToActivitiesUIView::init()
{
    m_scale = kit::uiScale();
    return true;
}

void CollectionToActivitiesUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mAction1", mAction1);
    // Each pair holds the address of the member, so the binder fills the member itself and not a
    // copy. The names are those used in the layout and need not equal the member names, as with
    // signInDays.
    for (const auto& [name, label] : {std::pair{"titleTipsMessage", &titleTipsMessage},
                                      std::pair{"signInDays", &mSignInDays}, std::pair{"athleticsTips", &athleticsTips},
                                      std::pair{"recActiTime", &recActiTime}, std::pair{"recTimeDown", &recTimeDown},
                                      std::pair{"recTotal", &recTotal}, std::pair{"costActiTime", &costActiTime},
                                      std::pair{"costTimeDown", &costTimeDown}, std::pair{"costTotal", &costTotal}})
        layout.member(name, *label);
    for (const auto& [name, node] :
         {std::pair{"signInNode", &signInNode}, std::pair{"eatCheese", &eatCheese}, std::pair{"rechage", &rechage},
          std::pair{"athleticsNode", &athleticsNode}, std::pair{"rechageAward", &rechageAward},
          std::pair{"consumeAward", &consumeAward}})
        layout.member(name, *node);
    // A panel's position here is its index in m_panels, which therefore needs room for seven
    // entries.
    constexpr std::array<const char*, 7> PANELS{"signInPanel",   "cheesePanel", "bagPanel",  "athleticsPanel",
                                                "rechargePanel", "spendPanel",  "closePanel"};
    for (size_t i = 0; i < PANELS.size(); ++i)
        layout.member(PANELS[i], m_panels[i]);
    layout.member("eatCheeseSprite", eatCheeseSprite);
    layout.member("eatChessePostOne", eatChessePostOne);
    layout.member("eatChessePostTwo", eatChessePostTwo);
    layout.member("drawAwardBtn", drawAwardBtn);
    layout.onTap("onButtonClose", &CollectionToActivitiesUIView::onButtonClose);
    layout.onTap("signInAwardBtn", &CollectionToActivitiesUIView::onButtonAward);
    layout.onTap("pullDown", &CollectionToActivitiesUIView::onButtonPullDown);
    // The three recharge buttons share one handler, since each leads to the same recharge screen.
    for (const char* name : {"rechageLevelForBtn", "rechageLevelForBtn1", "rechageLevelForBtn2"})
        layout.onTap(name, &CollectionToActivitiesUIView::onButtonLeaveFor);
    layout.onTap("vipPrivilege", &CollectionToActivitiesUIView::onButtonVipPrivilege);
}

void CollectionToActivitiesUIView::onLayoutLoaded()
{
    for (const auto& panel : m_panels)
        if (const auto node = panel.lock())
            node->setScale(m_scale);
    const DataPool* data = activity::pool();
    const int index = pageIndex(data ? static_cast<int>(data->getActivityShowUI()) : -1);
    // This array has to keep the order of PAGES, because an index found there is used here: page 7
    // has index 4 and so picks rechageAward. buildList repeats the same array, so a new page must
    // be added in all three places.
    const std::weak_ptr<Node>* pages[] = {&signInNode,    &eatCheese,    &rechage,
                                          &athleticsNode, &rechageAward, &consumeAward};
    // The index is tested first, as -1 would read outside PAGES. With no page chosen yet nothing
    // slides in, and the cheese page is left out on purpose of the condition.
    if (index >= 0 && PAGES[static_cast<size_t>(index)] != CHEESE)
        slideIn(pages[index]->lock().get(), mAction1.lock().get());
    // The timer callback holds the view only weakly, so the timer does not keep it alive, and the
    // raw this pointer is used only after the lock has shown that the view still exists.
    const std::weak_ptr<Node> weak = weak_from_this();
    schedule(
        TICK_KEY,
        [this, weak](float dt) {
            if (weak.lock())
                tick(dt);
        },
        1.0f);
    // False refreshes the bars only. The title, the labels and the list wait for a full update.
    onDataUpdate(false);
}

void CollectionToActivitiesUIView::onDataUpdate(bool full)
{
    refreshBars();
    if (!full)
        return;
    // The container holds what belongs to one showing of a page, such as a title picture, so
    // dropping it clears all of that at once. It is kept through a weak pointer, because its
    // parent is its owner.
    if (const auto old = m_pageContainer.lock())
        old->removeFromParent();
    auto container = Node::create();
    if (const auto holder = mAction1.lock())
        holder->addChild(container, 5);
    m_pageContainer = container;
    // Stops the timer from writing to a label of the new page with the old page's target. Only a
    // running period found by getDiffDays switches it on again.
    m_countdown = false;
    DataPool* data = activity::pool();
    int page = data ? static_cast<int>(data->getActivityShowUI()) : -1;
    // Opened before any page was chosen, the centre shows the sign-in page.
    if (page < 0) {
        page = SIGN_IN;
        // The fallback is written back to the pool, so later readers of the chosen page see the
        // one that is really shown.
        if (data)
            data->setActivityShowUI(static_cast<mActivityShowUIType>(page));
    }
    selectUI(page);
}

void CollectionToActivitiesUIView::selectUI(int page)
{
    // Set before the page function runs, because buildList, timeLabel and tableCellAtIndex all
    // look at m_page to decide what to work on.
    m_page = page;
    for (const auto* node : {&signInNode, &eatCheese, &rechage, &athleticsNode, &rechageAward, &consumeAward})
        if (const auto shown = node->lock())
            shown->setVisible(false);
    // Without the group table the function ends with all six page nodes hidden.
    if (!tableOf<AchieveGroupTable>())
        return;
    switch (page) {
    case SIGN_IN: signInFunction(); break;
    case CHEESE: eatCheeseFunc(); break;
    case GIFT_BAGS: rechageFunction(); break;
    case ATHLETICS: thleticsFunction(); break;
    case RECHARGE_AWARDS: rechageAwardFunction(); break;
    case SPENDING_AWARDS: consumeAwardFunction(); break;
    default: break;
    }
}

void CollectionToActivitiesUIView::drawTitle(int page, bool scaled)
{
    const auto row = findRow<AchieveGroupTable>(page);
    const auto container = m_pageContainer.lock();
    if (!row || !container || !titleTipsMessage)
        return;
    // A title that loads as a picture replaces the label and takes over its position. If there is
    // no such picture, the row's title is shown as plain text in the label, which may have been
    // hidden by an earlier page and so is made visible again.
    if (SpritePtr title = kit::picture(row->title())) {
        title->setTag(TITLE_TAG);
        title->setPosition(titleTipsMessage->position());
        title->setScale(scaled ? m_scale : 1);
        titleTipsMessage->setVisible(false);
        container->addChild(title);
    } else {
        titleTipsMessage->setVisible(true);
        titleTipsMessage->setString(std::string(row->title()));
    }
}

// The counterpart to the hiding loop in selectUI. It also moves the node to the origin, so an
// offset left on it does not carry over.
static void showPageNode(const std::weak_ptr<Node>& page)
{
    if (const auto node = page.lock()) {
        node->setPosition(0, 0);
        node->setVisible(true);
    }
}

void CollectionToActivitiesUIView::buildList(const std::vector<const Achieve*>& rows)
{
    // The list hangs on the page node and not on m_pageContainer, so removing the container does
    // not remove it. Without this step the old list would stay beside the new one.
    if (m_list) {
        m_list->removeFromParent();
        m_list.reset();
    }
    // The rows must be in place before reloadData, because the table callbacks read m_rows. An
    // empty set ends here with no list at all.
    m_rows = rows;
    if (m_rows.empty())
        return;
    const Size window = kit::windowSize();
    // shared_from_this yields a pointer to the base type, hence the cast back to this class.
    const auto self = std::static_pointer_cast<CollectionToActivitiesUIView>(shared_from_this());
    m_list = activity::listFor(self, {0.98f * window.width, 0.455f * window.height},
                               {0.01f * window.width, 0.135f * window.height});
    m_list->setName("activity-list");
    const std::weak_ptr<Node>* pages[] = {&signInNode,    &eatCheese,    &rechage,
                                          &athleticsNode, &rechageAward, &consumeAward};
    const int index = pageIndex(m_page);
    // A page that is not in PAGES has no holder, and its list is then not attached to any node.
    if (const auto holder = index >= 0 ? pages[index]->lock() : nullptr)
        holder->addChild(m_list, 5);
    m_list->reloadData();
}

// The pages.

void CollectionToActivitiesUIView::signInFunction()
{
    if (!findRow<AchieveGroupTable>(SIGN_IN))
        return;
    drawTitle(SIGN_IN, false);
    showPageNode(signInNode);
    const std::vector<const Achieve*> rows = membersOf(SIGN_IN);
    if (rows.empty()) {
        buildList(rows);
        return;
    }
    // The days signed in are the most that any row of the group has counted, in view or not.
    m_signInDays = 1;
    // The count starts at 1, so rows that have counted 0, 3 and 2 give 3, while rows that have all
    // counted 0 still give 1.
    for (const Achieve* row : rows)
        m_signInDays = std::max(m_signInDays, row->getTimes());
    buildList(rows);
    if (mSignInDays)
        mSignInDays->setString(std::to_string(m_signInDays));
}

void CollectionToActivitiesUIView::eatCheeseFunc()
{
    if (const auto container = m_pageContainer.lock())
        if (SpritePtr title = kit::picture("QV_Txt_eat_cheese.png")) {
            title->setTag(TITLE_TAG);
            if (titleTipsMessage) {
                title->setPosition(titleTipsMessage->position());
                titleTipsMessage->setVisible(false);
            }
            container->addChild(title);
        }
    showPageNode(eatCheese);
    // The feasts are drawn on two fixed posts, so this call only takes down a list left by another
    // page.
    buildList({});
    const DataPool* data = activity::pool();
    HuoDongData* activities = data ? data->getHuoDongData() : nullptr;
    // Cleared before the scan, so a feast that was open on an earlier visit does not keep the
    // button enabled.
    m_cheeseClaimable = false;
    if (activities) {
        activities->ShakeReady(0);
        Sprite* posts[] = {eatChessePostOne.get(), eatChessePostTwo.get()};
        size_t shown = 0;
        for (const auto& activity : activities->getHuoDong()) {
            if (shown == 2)
                break;
            if (!activity || activity->GetType() != HuoDong::KIND_CHEESE)
                continue;
            // Posts are filled in the order of the activity list, and a feast uses up its post
            // whatever its state. The loop stops after two, so a third feast is not drawn.
            Sprite* post = posts[shown++];
            const char* picture = nullptr;
            switch (activity->getState()) {
            case HuoDong::STATE_OPEN:
                picture = "QV_Txt_post.png";
                // The button remembers the feast that onButtonPullDown will send. If both feasts
                // are open, the later one in the list overwrites the earlier.
                if (drawAwardBtn)
                    drawAwardBtn->setUserData(activity.get());
                m_cheeseClaimable = true;
                break;
            case HuoDong::STATE_PASSED: picture = "QV_Txt_pass.png"; break;
            case HuoDong::STATE_DONE: picture = "QV_Txt_posted.png"; break;
            case HuoDong::STATE_NONE:
            case HuoDong::STATE_CLOSED:
                // Past its end of the day a feast is over; before it, it is still to come.
                picture = activity->isUnderway() ? "QV_Txt_pass.png" : "QV_Txt_cheese_unk.png";
                break;
            default: break;
            }
            // A state outside the cases above leaves the post with the picture it already had.
            if (picture)
                activity::showPicture(post, picture);
        }
    }
    if (eatCheeseSprite)
        eatCheeseSprite->setVisible(m_cheeseClaimable);
    if (drawAwardBtn)
        drawAwardBtn->setEnabled(m_cheeseClaimable);
}

void CollectionToActivitiesUIView::rechageFunction()
{
    if (!findRow<AchieveGroupTable>(GIFT_BAGS))
        return;
    drawTitle(GIFT_BAGS, true);
    showPageNode(rechage);
    buildList(membersOf(GIFT_BAGS));
}

void CollectionToActivitiesUIView::thleticsFunction()
{
    if (!findRow<AchieveGroupTable>(ATHLETICS))
        return;
    drawTitle(ATHLETICS, true);
    showPageNode(athleticsNode);
    const std::vector<const Achieve*> rows = membersOf(ATHLETICS);
    if (rows.empty())
        return buildList(rows);
    // reckonPeriods works on m_rows, so the rows are stored before buildList would do it. That way
    // the time label is set before the cells are drawn.
    m_rows = rows;
    reckonPeriods();
    buildList(rows);
}

void CollectionToActivitiesUIView::awardFunction(int page)
{
    // Any page other than the recharge one is treated as the spending page; the two differ only in
    // their node, their labels and the player's total.
    const bool recharge = page == RECHARGE_AWARDS;
    drawTitle(page, true);
    showPageNode(recharge ? rechageAward : consumeAward);
    const PlayerData* player = activity::player();
    Label* total = (recharge ? recTotal : costTotal).get();
    // The total is written before the checks for the group and its rows, so it shows even when
    // there are no awards to list. Without player data it reads 0.
    if (total)
        total->setString(std::to_string(player ? (recharge ? player->getRechageGem() : player->getConsumeGem()) : 0));
    if (!findRow<AchieveGroupTable>(page))
        return;
    const std::vector<const Achieve*> rows = membersOf(page);
    if (rows.empty())
        return buildList(rows);
    m_rows = rows;
    reckonPeriods();
    buildList(rows);
    // Has to follow reckonPeriods, which fills m_period. The label shows the span over all rows,
    // while timeLabel shows the time to the nearest change.
    if (Label* period = (recharge ? recActiTime : costActiTime).get()) {
        period->setString(formatText("%s/%s", stampText(m_period.start), stampText(m_period.end)));
        period->setScale(m_scale);
    }
}

// Worked out from the server date on each call, so the result can change while the page is open. A
// row without table data is tested with 0 for both start and end.
award_rules::Period CollectionToActivitiesUIView::stateOf(const Achieve& row) const
{
    const auto& table = row.getTableData();
    const int start = table ? table->start() : 0;
    const int end = table ? table->end() : 0;
    return award_rules::periodAt(start, end, award_rules::hourStamp(activity::serverDate()));
}

void CollectionToActivitiesUIView::reckonPeriods()
{
    // Every row counts, not only those the list has built: the period spans them all, and the time label counts
    // to the end of the running period that ends first, else shows when the next one opens, else that all ended.
    std::vector<award_rules::Span> spans;
    int soonestEnd = 0, nextStart = 0;
    for (const Achieve* row : m_rows) {
        const auto& table = row ? row->getTableData() : std::nullopt;
        if (!table)
            continue;
        spans.push_back({table->start(), table->end()});
        const Period state = stateOf(*row);
        // Zero means that nothing has been found yet. With running rows that end at 2015060812 and
        // 2015061000, the first becomes the target; rows that have not started matter only if no
        // row is running.
        if (state == Period::Running && (soonestEnd == 0 || table->end() < soonestEnd))
            soonestEnd = table->end();
        if (state == Period::NotStarted && (nextStart == 0 || table->start() < nextStart))
            nextStart = table->start();
    }
    m_period = award_rules::spanOf(spans);
    Period state = Period::Ended;
    if (soonestEnd != 0) {
        m_target = soonestEnd;
        state = Period::Running;
    } else if (nextStart != 0) {
        m_target = nextStart;
        state = Period::NotStarted;
    }
    // If every period has ended, m_target keeps its earlier value, which does no harm because
    // getDiffDays ignores the target in that state.
    const std::string text = getDiffDays(m_target, state);
    if (Label* label = timeLabel(); label && !text.empty())
        label->setString(text);
}

// Besides making the text, this switches the timer: m_countdown becomes true only while time is
// left in a running period, and false when it has ended. The branch for a period not yet started
// leaves the flag alone and relies on onDataUpdate having cleared it.
std::string CollectionToActivitiesUIView::getDiffDays(int target, Period state)
{
    switch (state) {
    case Period::NotStarted: return stampText(target);
    case Period::Ended: m_countdown = false; return kit::text(LAST_HOUR_TEXT);
    case Period::Running: {
        const long long left = award_rules::secondsLeft(target, activity::serverDate());
        if (left <= 0) {
            m_countdown = false;
            return kit::text(LAST_HOUR_TEXT);
        }
        m_countdown = true;
        // With 93784 seconds left the parts are 1 day, 2 hours, 3 minutes and 4 seconds, shown as
        // 1, the day text and 02:03:04.
        return formatText("%d%s %02d:%02d:%02d", static_cast<int>(left / 86400), kit::text(DAYS_TEXT),
                          static_cast<int>(left % 86400 / 3600), static_cast<int>(left % 3600 / 60),
                          static_cast<int>(left % 60));
    }
    }
    return {};
}

// Gives null for the pages without a countdown, so callers must test the result.
Label* CollectionToActivitiesUIView::timeLabel() const
{
    switch (m_page) {
    case ATHLETICS: return athleticsTips.get();
    case RECHARGE_AWARDS: return recTimeDown.get();
    case SPENDING_AWARDS: return costTimeDown.get();
    default: return nullptr;
    }
}

void CollectionToActivitiesUIView::tick(float)
{
    if (!m_countdown)
        return;
    // The time left is taken from the server date again at every tick and not counted down
    // locally, so late or missed ticks add no error. On reaching zero getDiffDays clears
    // m_countdown, and the next tick returns early.
    const std::string text = getDiffDays(m_target, Period::Running);
    if (Label* label = timeLabel(); label && !text.empty())
        label->setString(text);
}

// The list.

unsigned CollectionToActivitiesUIView::numberOfCellsInTableView(TableView&)
{
    return static_cast<unsigned>(m_rows.size());
}

Size CollectionToActivitiesUIView::tableCellSizeForIndex(TableView&, unsigned)
{
    const Size window = kit::windowSize();
    // Must agree with the background size in rowBase and with the centre the row builders use. The
    // list is 0.455 of the window high, so about 3.4 rows are in view.
    return {0.98f * window.width, 0.135f * window.height};
}

// Touching a row itself only writes a log line; what a player can do sits on the buttons inside
// it.
void CollectionToActivitiesUIView::tableCellTouched(TableView&, TableViewCell& cell)
{
    log::debug("cell touched at index: {}", cell.index());
}

TableViewCellPtr CollectionToActivitiesUIView::tableCellAtIndex(TableView& table, unsigned index)
{
    TableViewCellPtr cell = table.dequeueCell();
    if (!cell)
        cell = TableViewCell::create();
    // A reused cell still holds the nodes of the row it showed before, so it is emptied before it
    // is filled again. An index with no row then returns an empty cell instead of null.
    cell->removeAllChildren();
    const Achieve* row = index < m_rows.size() ? m_rows[index] : nullptr;
    if (!row)
        return cell;
    switch (m_page) {
    case SIGN_IN: awardSignInItem(*cell, *row); break;
    case GIFT_BAGS: awardRechageItem(*cell, *row); break;
    case ATHLETICS: awardThleticsItem(*cell, *row); break;
    case RECHARGE_AWARDS: awardRechageCell(*cell, *row); break;
    case SPENDING_AWARDS: awardConsumCell(*cell, *row); break;
    default: break;
    }
    return cell;
}

// Draws what the row kinds share. The point c is the middle of the cell, 0.49 by 0.0675 of the
// window, which is half the cell size of 0.98 by 0.135. With giftIcon false only the background is
// drawn, and the caller adds its own picture.
void CollectionToActivitiesUIView::rowBase(TableViewCell& cell, const Achieve& row, Vec2 c, Menu& menu, bool giftIcon)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height, s = m_scale;
    if (NodePtr background = activity::rowBackground({0.98f * W, 0.135f * H}, c))
        cell.addChild(background, 0);
    if (!giftIcon)
        return;
    const auto self = std::static_pointer_cast<CollectionToActivitiesUIView>(shared_from_this());
    if (auto icon = activity::buttonFor(self, "QV_wupinkuang.png", "QV_wupinkuang.png",
                                        &CollectionToActivitiesUIView::onButtonGiftIcon)) {
        // The button keeps a bare pointer, so the achievement has to outlive the cell. The cast is
        // there for rowOf, which looks for exactly Achieve*.
        icon->setUserData(const_cast<Achieve*>(&row));
        icon->setScale(s);
        icon->setPosition(c + Vec2{-0.39f * W, 0});
        icon->setName("gift-" + std::to_string(row.getId()));
        menu.addItem(icon, 1);
    }
    if (SpritePtr picture = activity::pictureAt(row.getIcon(), c + Vec2{-0.39f * W, 0}, s))
        cell.addChild(picture, 2);
}

void CollectionToActivitiesUIView::GetRewardsBtn(TableViewCell& cell, const Achieve& row, Vec2 c, Menu& menu,
                                                 Period state)
{
    const Size window = kit::windowSize();
    const float s = m_scale;
    const auto self = std::static_pointer_cast<CollectionToActivitiesUIView>(shared_from_this());
    auto button = activity::buttonFor(self, "QV_ComTwoBtn_Sel.png", "QV_ComTwoBtn_Gray.png",
                                      &CollectionToActivitiesUIView::itemCallBack, "QV_ComTwoBtn_Gray.png");
    if (!button)
        return;
    const Vec2 at = c + Vec2{0.34f * window.width, 0};
    button->setPosition(at);
    button->setScale(0.9f * s);
    button->setUserData(const_cast<Achieve*>(&row));
    button->setName("claim-" + std::to_string(row.getId()));
    menu.addItem(button);
    // Claiming needs both a running period and a finished award. In every other case the button is
    // disabled and a picture over it gives the reason.
    if (state == Period::Running && row.getStatus() == Achieve::STATUS_DONE) {
        if (SpritePtr caption = activity::pictureAt("QV_Txt_LingQu.png", at, s))
            cell.addChild(caption, 6);
        return;
    }
    button->setEnabled(false);
    // A claimed award says so, whatever its period: "in progress" would tell the player it is still to come.
    const char* caption = row.getStatus() == Achieve::STATUS_CLAIMED ? activity::CLAIMED_CAPTION : stateImage(state);
    SpritePtr image = activity::pictureAt(caption, at, 0.9f * s);
    // Stands in when the chosen caption picture cannot be made, so that the disabled button is not
    // left blank.
    if (!image)
        image = activity::pictureAt("QV_achieve_past.png", at, 0.8f * s);
    if (!image)
        return;
    if (row.getStatus() == Achieve::STATUS_CLAIMED)
        image->setName("claimed-" + std::to_string(row.getId()));
    cell.addChild(image, 6);
}

void CollectionToActivitiesUIView::addActivity(TableViewCell& cell, const Achieve& row, Vec2 c, bool withProgress)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height, s = m_scale;
    cell.addChild(activity::descriptionLabel(row.getDesc(), DESCRIPTION_SIZE, WHITE, c + Vec2{-0.28f * W, -0.025f * H},
                                             0.5f * W, s),
                  2);
    auto name = activity::leftLabel(row.getName(), NAME_SIZE, NAME_COLOUR, c + Vec2{-0.28f * W, 0.03f * H});
    name->setScale(s);
    cell.addChild(name, 2);
    if (withProgress) {
        // Anchored at its right edge, so the text grows to the left as the numbers get longer. It
        // takes its height from the name label to stay on the same line.
        auto progress = kit::label(activity::progressText(row), NAME_SIZE, WHITE);
        progress->setAnchorPoint({1, 0.5f});
        progress->setScale(s);
        progress->setPosition(c.x + 0.2f * W, name->position().y);
        cell.addChild(progress, 2);
    }
}

void CollectionToActivitiesUIView::awardSignInItem(TableViewCell& cell, const Achieve& row)
{
    const Size window = kit::windowSize();
    const Vec2 c{0.49f * window.width, 0.0675f * window.height};
    auto menu = MenuEx::create(ROW_MENU_PRIORITY);
    menu->setPosition(0, 0);
    rowBase(cell, row, c, *menu, true);
    // Sign-in rows are judged by their status alone, so the period is passed as running and the
    // table's dates are not consulted.
    GetRewardsBtn(cell, row, c, *menu, Period::Running);
    addActivity(cell, row, c, true);
    cell.addChild(menu, 1);
}

void CollectionToActivitiesUIView::awardRechageItem(TableViewCell& cell, const Achieve& row)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height, s = m_scale;
    const Vec2 c{0.49f * W, 0.0675f * H};
    // The level picks the badge picture, is compared with the player's VIP level and travels as
    // the button's tag to the purchase request.
    const int level = row.getId() % GIFT_BAG_LEVELS;
    const auto& table = row.getTableData();
    auto menu = MenuEx::create(ROW_MENU_PRIORITY);
    menu->setPosition(0, 0);
    rowBase(cell, row, c, *menu, true);
    if (SpritePtr badge =
            activity::pictureAt(formatText("%s%d%s", "QV_vip_", level, ".png"), c + Vec2{-0.3f * W, 0.03f * H}, s)) {
        badge->setAnchorPoint({0, 0.5f});
        cell.addChild(badge, 1);
        if (SpritePtr label = activity::pictureAt(
                "QV_TXT_ZXLiBao.png", badge->position() + Vec2{badge->contentSize().width * 1.2f * s, 0}, s)) {
            label->setAnchorPoint({0, 0.5f});
            cell.addChild(label, 2);
        }
    }
    // Lays out a price from left to right: the caption, a gem half a caption's width further on,
    // then the amount just past the gem. Each part is placed from the one before, so if a picture
    // is missing the rest of the line is left out.
    const auto priceLine = [&](const char* caption, Vec2 at, int amount, Color3B colour, bool struck) {
        SpritePtr label = activity::pictureAt(caption, at, s);
        if (!label)
            return;
        cell.addChild(label, 1);
        SpritePtr gem = activity::pictureAt("QV_Gem.png", at + Vec2{label->contentSize().width * 0.5f * s, 0}, s);
        if (!gem)
            return;
        gem->setAnchorPoint({0, 0.5f});
        cell.addChild(gem, 1);
        auto number =
            activity::leftLabel(std::to_string(amount), 24, colour,
                                gem->position() + Vec2{gem->contentSize().width * 1.05f * s, 0}, kit::BOLD_FONT);
        cell.addChild(number, 1);
        // The strike picture starts at the right edge of the gem, so it lies over the number and
        // marks the full price as no longer asked.
        if (struck)
            if (SpritePtr strike = activity::pictureAt("QV_Txt_dislodge.png",
                                                       gem->position() + Vec2{gem->contentSize().width * s, 0}, s))
                cell.addChild(strike, 2);
    };
    priceLine("QV_Txt_VIP_SPY_PRICE.png", c + Vec2{0.05f * W, -0.035f * H}, table ? table->price() : 0, PRICE_COLOUR,
              false);
    priceLine("QV_Txt_VIP_RAW_PRICE.png", c + Vec2{-0.22f * W, -0.035f * H}, table ? table->fullPrice() : 0,
              FULL_PRICE_COLOUR, true);
    const auto self = std::static_pointer_cast<CollectionToActivitiesUIView>(shared_from_this());
    if (auto buy = activity::buttonFor(self, "QV_ComTwoBtn_Nor.png", "QV_ComTwoBtn_Sel.png",
                                       &CollectionToActivitiesUIView::onButtonGiftBag)) {
        buy->setUserData(const_cast<Achieve*>(&row));
        buy->setTag(level);
        buy->setScale(0.9f * s);
        buy->setPosition(c + Vec2{0.35f * W, 0});
        buy->setName("gift-bag-" + std::to_string(row.getId()));
        menu->addItem(buy);
        SpritePtr caption = activity::pictureAt("QV_Txt_GouMai.png", buy->position(), s);
        if (caption)
            cell.addChild(caption, 6);
        // A bag bought today, or one the player cannot buy yet, only says why: its button looks grey.
        const PlayerData* player = activity::player();
        // The level and price tests repeat those in onButtonGiftBag. If one place changes without
        // the other, a button may look open and then refuse, or look grey and still buy.
        const bool refusing = row.getStatus() == Achieve::STATUS_CLAIMED ||
                              (player && (player->GetVipLevel() < level ||
                                          (table && table->price() > static_cast<int>(player->GetGem()))));
        if (refusing)
            activity::showRefusing(*buy, caption.get(), true);
    }
    cell.addChild(menu, 1);
}

void CollectionToActivitiesUIView::awardThleticsItem(TableViewCell& cell, const Achieve& row)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height, s = m_scale;
    const Vec2 c{0.49f * W, 0.0675f * H};
    auto menu = MenuEx::create(ROW_MENU_PRIORITY);
    menu->setPosition(0, 0);
    // No gift button is wanted here, so the frame and icon below are plain pictures and a tap on
    // them opens no preview.
    rowBase(cell, row, c, *menu, false);
    GetRewardsBtn(cell, row, c, *menu, stateOf(row));
    if (SpritePtr frame = activity::pictureAt("QV_wupinkuang.png", c + Vec2{-0.38f * W, 0}, s))
        cell.addChild(frame, 1);
    if (SpritePtr icon = activity::pictureAt(row.getIcon(), c + Vec2{-0.38f * W, 0}, s))
        cell.addChild(icon, 2);
    if (SpritePtr jewel = activity::pictureAt("QV_Gem.png", c + Vec2{0.12f * W, 0.03f * H}, s)) {
        cell.addChild(jewel, 1);
        cell.addChild(activity::leftLabel(std::to_string(row.getJewel()), 24, WHITE,
                                          jewel->position() + Vec2{jewel->contentSize().width * 0.75f * s, 0},
                                          kit::BOLD_FONT),
                      1);
    }
    addActivity(cell, row, c, false);
    cell.addChild(menu, 1);
}

void CollectionToActivitiesUIView::awardRechageCell(TableViewCell& cell, const Achieve& row)
{
    const Size window = kit::windowSize();
    const Vec2 c{0.49f * window.width, 0.0675f * window.height};
    auto menu = MenuEx::create(ROW_MENU_PRIORITY);
    menu->setPosition(0, 0);
    rowBase(cell, row, c, *menu, true);
    GetRewardsBtn(cell, row, c, *menu, stateOf(row));
    addActivity(cell, row, c, false);
    cell.addChild(menu, 1);
}

// The buttons.

void CollectionToActivitiesUIView::itemCallBack(Node* sender)
{
    // Claims are ignored while the sign-in rule is open, as its popup lies over rows whose buttons
    // still exist.
    if (m_popupOpen)
        return;
    if (const Achieve* row = rowOf(sender)) {
        log::debug("CollectionToActivitiesUIView::{}", row->getDesc());
        // Only sends the request. The row's status is not touched here, so the button keeps its
        // look until the cell is built again.
        SendLogicPacket::RequestAchievement(row->getId(), CLAIM_TYPE);
    }
    kit::clickSound();
}

void CollectionToActivitiesUIView::onButtonGiftIcon(Node* sender)
{
    kit::clickSound();
    const Achieve* row = rowOf(sender);
    if (!row)
        return;
    const RewardList rewards = activity::rewardsOf(*row);
    // An award with nothing to list opens no popup.
    if (activity::isEmpty(rewards))
        return;
    if (auto popup = GetGoodsListUIView::createGoodsList(rewards, nullptr)) {
        popup->setTitleText(kit::text(PREVIEW_TITLE_TEXT).c_str());
        addChild(popup, POPUP_Z);
    }
}

void CollectionToActivitiesUIView::onButtonGiftBag(Node* sender)
{
    kit::clickSound();
    const Achieve* row = rowOf(sender);
    const PlayerData* player = activity::player();
    // rowOf gives null for a null sender, so this check also covers the use of sender further
    // down.
    if (!row || !player)
        return;
    const int level = sender->tag();
    const auto& table = row->getTableData();
    if (player->GetVipLevel() < level)
        kit::showTip(VIP_TOO_LOW_TEXT);
    else if (table && table->price() > static_cast<int>(player->GetGem()))
        kit::showTip(TOO_FEW_GEMS_TEXT);
    else
        SendLogicPacket::ASKGifBag(row->getId(), level);
    kit::clickSound();
}

void CollectionToActivitiesUIView::onButtonPullDown(Node* sender)
{
    kit::clickSound();
    HuoDong* const* activity = sender ? std::any_cast<HuoDong*>(&sender->userData()) : nullptr;
    // The button keeps its feast from an earlier visit even when none is open now, so the flag is
    // tested as well as the pointer.
    if (activity && *activity && m_cheeseClaimable)
        SendLogicPacket::EnjoyHuoDong(*activity);
}

void CollectionToActivitiesUIView::onButtonAward(Node*)
{
    if (m_popupOpen)
        return;
    kit::clickSound();
    // Removes a popup that is still attached, so there are never two of them.
    if (const auto old = m_tipPopup.lock())
        old->removeFromParent();
    const Size window = kit::windowSize();
    auto popup = Node::create();
    addChild(popup, POPUP_Z);
    m_tipPopup = popup;
    // The page beneath ignores its buttons while the rule is open, and looks it.
    kit::shadeBehind(*popup);
    SpritePtr picture =
        activity::pictureAt("QV_Txt_everyDay_tip.png", {window.width / 2, 0.45f * window.height}, m_scale);
    if (picture)
        popup->addChild(picture);
    auto menu = MenuEx::create(ROW_MENU_PRIORITY);
    menu->setPosition(0, 0);
    const auto self = std::static_pointer_cast<CollectionToActivitiesUIView>(shared_from_this());
    if (auto close = activity::buttonFor(self, "QV_equip_info_close_2.png", "QV_equip_info_close_1.png",
                                         &CollectionToActivitiesUIView::onButtonAwardClose)) {
        close->setScale(m_scale);
        close->setName("sign-in-tip-close");
        if (picture) {
            const Size p = picture->contentSize(), b = close->contentSize();
            // Places the button at the picture's upper right corner, half the picture minus a
            // quarter of the button away from its middle. For a 400 by 300 picture and a 40 by 40
            // button at scale 1, the offset is 190 and 140, so the button juts out a little.
            close->setPosition(picture->position() + Vec2{p.width * m_scale / 2 - b.width * m_scale / 4,
                                                          p.height * m_scale / 2 - b.height * m_scale / 4});
        }
        menu->addItem(close);
    }
    popup->addChild(menu, 1);
    // While this is set, claiming, leaving the screen and opening the rule again are all ignored,
    // so whatever closes the popup has to clear it.
    m_popupOpen = true;
}

void CollectionToActivitiesUIView::onButtonAwardClose(Node*)
{
    kit::clickSound();
    // Cleared before the popup is looked up, so the page's buttons work again even if the popup
    // has already gone.
    m_popupOpen = false;
    // The local shared pointer keeps the popup alive until the end of this block, although the
    // button that was tapped is inside it.
    if (const auto popup = m_tipPopup.lock())
        popup->removeFromParent();
    m_tipPopup.reset();
}

void CollectionToActivitiesUIView::onButtonClose(Node*)
{
    if (m_popupOpen)
        return;
    // Leaving is done by asking for the main page; the view does not remove itself here.
    kit::pushEvent(GAME_EVENT_MAINPAGE_SHOW);
    kit::clickSound();
}

void CollectionToActivitiesUIView::onButtonLeaveFor(Node*)
{
    kit::pushEvent(GAME_EVENT_RECHARGE_SHOW);
    kit::clickSound();
}

void CollectionToActivitiesUIView::onButtonVipPrivilege(Node*)
{
    kit::pushEvent(GAME_EVENT_VIP_PRIVILEGE_SHOW);
    kit::clickSound();
}

void CollectionToActivitiesUIView::onTipResult()
{
    const DataPool* data = activity::pool();
    // Shows the goods last received, as kept in the data pool. Without a pool the reward list is
    // made from a null pointer, and no popup is added if none is created.
    if (auto popup =
            GetGoodsListUIView::createGoodsList(activity::rewardsOf(data ? data->getGetGoods() : nullptr), nullptr))
        addChild(popup, POPUP_Z);
}

// Any button of the dialog closes it, as the index is not looked at.
void CollectionToActivitiesUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (dialog)
        dialog->closeDialogView();
}

} // namespace zelt
