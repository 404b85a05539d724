/*
 * Lists the adventures of a table, one row each with a button, and leads a tap to the right
 * screen. Loading the layout refreshes just the bars; a full update copies the table into `m_rows`
 * and builds a new list, whose callbacks supply the row count and the cells. Each button carries
 * its row's place counted from 1, and `menuActivity` picks the action by that number. The unlock
 * levels set the look of the rows and are checked again at the tap, because a grey button still
 * answers.
 */
#include "screens/activity/ActivityQiYuUI.h"

#include "engine/MenuItem.h"
#include "logic/SendLogicPacket.h"
#include "model/AdventureRules.h"
#include "model/DataPool.h"
#include "model/EscortDataClient.h"
#include "model/PlayerData.h"
#include "model/WoodsData.h"
#include "screens/activity/ActivityKit.h"
#include "screens/activity/AdventureScreens.h"
#include "screens/activity/AdventureTexts.h"
#include "screens/home/HomePlayer.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "tables/rows/NewSysTem.h"
#include "ui/BlinkingBadge.h"
#include "ui/Kit.h"
#include "ui/MenuEx.h"
#include "ui/StandardRow.h"

#include <algorithm>

namespace zelt {
namespace {

using namespace adventure;

// Shares of the window's size: the list spans 0.133 to 0.701 of the height, room for about four
// rows of 0.135.
constexpr float LIST_HEIGHT = 0.568f;
constexpr float LIST_Y = 0.133f;
constexpr float CELL_WIDTH = 0.98f;
constexpr float CELL_HEIGHT = 0.135f;
constexpr float LEVEL_FONT = 20;
constexpr Color3B WHITE{255, 255, 255};
constexpr Color3B LOCKED_RED{255, 0, 0};
constexpr const char* ENTER_CAPTION = "QV_enter_into.png";
constexpr const char* NEW_BADGE = "QV_NEW1.png";
/// The rows with a badge, by index.
constexpr int FIRST_BADGE_ROW = 2;
constexpr int LAST_BADGE_ROW = 4;

int featureLevel(int key)
{
    // A feature without a row gets level 0, so it counts as open from level 0 on.
    const auto row = findRow<NewSysTemTable>(key);
    return row ? row->level() : 0;
}

int playerLevel()
{
    const PlayerData* data = home::selfData();
    return data ? data->GetLevel() : 0;
}

/// Toasts the text and says no when the player is below the feature's level.
bool reached(int feature, AdventureText refusal)
{
    if (playerLevel() >= featureLevel(feature))
        return true;
    kit::showTip(kit::text(refusal));
    return false;
}

} // namespace

std::shared_ptr<ActivityQiYuUIView> ActivityQiYuUIView::create()
{
    auto view = std::make_shared<ActivityQiYuUIView>();
    return view->init() ? view : nullptr;
}

bool ActivityQiYuUIView::init()
{
    m_scale = kit::uiScale();
    return true;
}

void ActivityQiYuUIView::bind(LayoutBinder& layout)
{
    layout.member("mMainStatused", mMainStatused);
    bindStatusBar(layout, "mMainStatused");
    layout.member("mMainNavg", mMainNavg);
    layout.member("activeeBg", activeeBg);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
}

void ActivityQiYuUIView::onLayoutLoaded()
{
    // The backdrop covers the window whatever its shape.
    if (const auto backdrop = activeeBg.lock(); backdrop && backdrop->contentSize().width > 0) {
        const Size window = kit::windowSize();
        const Size own = backdrop->contentSize();
        // The larger ratio wins: a 500 by 500 picture in a 1000 by 600 window is scaled by 2, not
        // 1.2, and overflows the height instead of leaving bare sides.
        backdrop->setScale(std::max(window.width / own.width, window.height / own.height));
    }
    slideIn(mAction.lock().get(), mAction1.lock().get());
    onDataUpdate(false);
}

int ActivityQiYuUIView::unlockLevel(int index)
{
    // Ordered by row, from 0; the two bandit rows share one key, so indexes 0 and 1 give the same
    // level.
    constexpr int KEYS[] = {FEATURE_BANDITS, FEATURE_BANDITS, FEATURE_ESCORT, FEATURE_ARENA, FEATURE_WAR_TREE};
    return index >= 0 && index < int(std::size(KEYS)) ? featureLevel(KEYS[index]) : 0;
}

bool ActivityQiYuUIView::hasBadge(int index)
{
    const PlayerData* data = home::selfData();
    if (!data)
        return false;
    const EscortDataClient* escort = data->getEscortData();
    switch (index) {
    case 2: return escort->getEscortNum() > 0;
    // A positive ladder count alone is not enough: the player must also have reached the row's
    // level.
    case 3: return data->getLadderTimes() > 0 && data->GetLevel() >= unlockLevel(index);
    case 4: {
        const DataPool* pool = DataPool::GetSingleton();
        const SelfWoodData* tree = pool && pool->GetWoodData() ? pool->GetWoodData()->GetSelfWoodData() : nullptr;
        return tree && warTreeBadge(escort->getPlunderNum(), tree->GetRobCD(), data->GetLevel(), tree->getLevel());
    }
    default: return false;
    }
}

void ActivityQiYuUIView::onDataUpdate(bool full)
{
    for (const auto& weak : {mMainStatused, mMainNavg})
        if (const NodePtr bar = weak.lock()) {
            if (auto* status = dynamic_cast<StatusBarSlot*>(bar.get()))
                status->onDataUpdate(full);
            if (auto* navigation = dynamic_cast<NavigationBarSlot*>(bar.get()))
                navigation->setTouch(true);
        }
    if (!full)
        return;
    // Leaves before the rows are cleared, so without the table the list shown so far stays.
    if (!DataBaseSystem::GetSingleton() || !DataBaseSystem::GetSingleton()->GetDataBase(TableId::CopyMeeting))
        return;
    m_rows.clear();
    // The rows are copied by value, as cells are built later from `m_rows`. Their order carries
    // meaning: the place picks unlock level, badge and action, so the table must list the
    // adventures in the order of `Row`.
    for (const stDBC_FILE_COPYMEET row : rowsOf<CopyMeetingTable>())
        m_rows.push_back(row);
    if (m_list) {
        m_list->removeFromParent(true);
        m_list.reset();
    }
    const Size window = kit::windowSize();
    // The view holds the list and the list keeps these callbacks; a strong pointer in them would
    // form a cycle and keep the view alive.
    const std::weak_ptr<ActivityQiYuUIView> self = std::static_pointer_cast<ActivityQiYuUIView>(shared_from_this());
    m_list = TableList::create(
        {window.width, LIST_HEIGHT * window.height}, {CELL_WIDTH * window.width, CELL_HEIGHT * window.height},
        [self] {
            const auto view = self.lock();
            return view ? static_cast<unsigned>(view->m_rows.size()) : 0u;
        },
        [self](TableViewCell& cell, unsigned index) {
            if (const auto view = self.lock())
                view->buildCell(cell, index);
        });
    m_list->setPosition({0, LIST_Y * window.height});
    if (const auto action = mAction.lock())
        action->addChild(m_list);
    else
        addChild(m_list);
    m_list->reload();
}

void ActivityQiYuUIView::buildCell(TableViewCell& cell, unsigned index)
{
    if (index >= m_rows.size())
        return;
    const stDBC_FILE_COPYMEET& row = m_rows[index];
    const Size window = kit::windowSize();
    const float w = window.width;
    const float h = window.height;
    // 0.0675 is half of CELL_HEIGHT, so `c` is the middle of the cell; a change to one needs the
    // other changed.
    const Vec2 c{0.5f * w, 0.0675f * h};
    row::background(cell, c, {CELL_WIDTH * w, CELL_HEIGHT * h});

    const auto put = [&](std::string_view name, Vec2 at, Vec2 anchor) {
        if (SpritePtr picture = kit::picture(name)) {
            picture->setAnchorPoint(anchor);
            picture->setPosition(at);
            picture->setScale(m_scale);
            cell.addChild(picture, 1);
        }
    };
    put(row.icon(), c + Vec2{-0.38f * w, 0}, {0.5f, 0.5f});
    put(row.title(), c + Vec2{-0.28f * w, 0.03f * h}, {0, 0.5f});
    put(row.description(), c + Vec2{-0.28f * w, -0.03f * h}, {0, 0.5f});

    auto menu = MenuEx::create(MenuEx::CELL_PRIORITY);
    menu->setPosition({0, 0});
    cell.addChild(menu, 1);
    const Vec2 b = c + Vec2{0.35f * w, 0};
    // Counted from 1 because `menuActivity` takes 0 for a button without a number.
    const int value = static_cast<int>(index) + 1;
    const std::weak_ptr<ActivityQiYuUIView> self = std::static_pointer_cast<ActivityQiYuUIView>(shared_from_this());
    kit::CaptionedButton button = row::button(*menu, cell, b, ENTER_CAPTION, m_scale, [self](MenuItem& sender) {
        if (const auto view = self.lock())
            view->menuActivity(&sender);
    });
    if (!button.item)
        return;
    button.item->setTag(value);
    // Must be stored as an int: the tap reads it with `any_cast<int>`, which finds nothing under
    // another type, even unsigned.
    button.item->setUserData(value);
    button.item->setName("adventure-" + std::to_string(value));

    // The level caption and number stand above the button.
    const int level = unlockLevel(static_cast<int>(index));
    // Past the fifth row `unlockLevel` gives 0, which would read as open; the index test keeps
    // such rows refusing.
    const bool open = static_cast<int>(index) < LAST_BADGE_ROW + 1 && playerLevel() >= level;
    const float above = b.y + 0.5f * button.item->contentSize().height * m_scale + 0.012f * h;
    row::text(cell, kit::text(UnlockLevelCaption), {b.x - 30, above}, 0.5f, kit::IVORY, LEVEL_FONT);
    if (const auto number =
            row::text(cell, std::to_string(level), {b.x + 30, above}, 0.5f, open ? WHITE : LOCKED_RED, LEVEL_FONT))
        number->setName("adventure-level-" + std::to_string(value));
    // The row not open yet, and the row that never opens, only say why.
    activity::showRefusing(*button.item, button.caption.get(), !open || value == CLOSED);

    const int i = static_cast<int>(index);
    if (i >= FIRST_BADGE_ROW && i <= LAST_BADGE_ROW) {
        if (auto badge = BlinkingBadge::create(NEW_BADGE)) {
            const Size buttonSize = button.item->contentSize();
            const Size badgeSize = badge->contentSize();
            badge->setScale(m_scale);
            // Half the difference of the sizes lines up the top right corners of two centred
            // nodes: at scale 1, a 120 wide button and a 40 wide badge give a shift of 40, and
            // both end 60 right of the centre.
            badge->setPosition({b.x + (buttonSize.width - badgeSize.width) * m_scale / 2,
                                b.y + (buttonSize.height - badgeSize.height) * m_scale / 2});
            badge->setName("adventure-badge-" + std::to_string(value));
            cell.addChild(badge, 12);
            badge->setShown(hasBadge(i));
        }
    }
}

void ActivityQiYuUIView::menuActivity(Node* sender)
{
    if (!sender)
        return;
    // The pointer form yields null instead of throwing when the data is no int; that becomes 0 and
    // falls to the default.
    const int* value = std::any_cast<int>(&sender->userData());
    DataPool* pool = DataPool::GetSingleton();
    switch (value ? *value : 0) {
    case BANDITS_ONE:
    case BANDITS_TWO:
        // `reached` stands first so that the refusal is toasted even without a pool.
        if (reached(FEATURE_BANDITS, *value == BANDITS_ONE ? PlunderLocked : DefendLocked) && pool) {
            // The index must be set before the event, since the bandit screen reads it from the
            // pool to choose its adventure.
            pool->SetActiveIndex(*value);
            kit::pushEvent(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW);
        }
        break;
    case CLOSED: kit::showTip(kit::text(EscortFromLevelUp)); break;
    case ARENA:
        if (reached(FEATURE_ARENA, ArenaLocked)) {
            SendLogicPacket::EnterArena();
            kit::pushEvent(GAME_EVENT_RANKLIST_SHOW);
        }
        break;
    case WAR_TREE:
        if (reached(FEATURE_WAR_TREE, WarTreeLocked) && pool) {
            SendLogicPacket::AskRobWood(0, -1);
            pool->setTreeShowUI(static_cast<mTreeShowUIType>(0));
            kit::pushEvent(GAME_EVENT_WARTREE_SHOW);
        }
        break;
    default: break;
    }
    // Refused taps click as well; just a null sender stays silent.
    kit::clickSound();
}

ScreenFactory activityQiYuScreen()
{
    return screenOf<ActivityQiYuUIView>(ActivityQiYuUI::DESCRIPTION);
}

} // namespace zelt
