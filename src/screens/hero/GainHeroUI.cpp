/*
 * Lists the ways to gain a hero and carries out the one tapped. A full onDataUpdate copies the
 * table rows into mSourceRows and puts up a new table view, which then asks the delegate methods
 * for the row count, the row size and the cells. Each cell's button carries its row number,
 * counted from 1, and that number alone decides what setButtonstatus allows and what menuActivity
 * does. Reordering the table rows therefore changes what the buttons do. Opening, closing and
 * refreshing go through the events named in the screen description.
 */
#include "screens/hero/GainHeroUI.h"

#include "base/Log.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/SelfBagData.h"
#include "screens/hero/GrowthKit.h"
#include "services/DataBaseSystem.h"
#include "ui/Grades.h"
#include "ui/Kit.h"
#include "ui/MenuEx.h"

#include <array>

namespace zelt {
namespace {

constexpr float ROW_WIDTH = 0.98f;
constexpr float ROW_HEIGHT = 0.135f;
constexpr int ROW_PRIORITY = 9;
/// The stock each trade needs, from the first.
constexpr std::array<int, 5> TRADE_STOCK = {20, 40, 80, 160, 320};
constexpr mShopShowUIType RECRUIT_TAB{0};
constexpr mMainNavgType STORE_ENTRY{4};
constexpr mMainNavgType CAMPAIGN_ENTRY{2};
/// The hero detail screen's origin for the hero a trade gives: its close leads back here.
constexpr mHeroInfoUIType FROM_SOURCES{5};
constexpr const char* ROW_BACK = "QV_CommonOneBg.png";
// Indexed directly by a row's kind, so the order here has to follow the numeric values of
// GetHeroTable::USE and GO_TO.
constexpr const char* CAPTIONS[] = {"QV_TXT_Use.png", "QV_TXT_GoTo.png"};
constexpr Color3B COUNT_RIM{24, 28, 51};

} // namespace

std::shared_ptr<GainHeroUIView> GainHeroUIView::create()
{
    auto view = std::make_shared<GainHeroUIView>();
    return view->init() ? view : nullptr;
}

bool GainHeroUIView::init()
{
    mScale = kit::uiScale();
    return true;
}

void GainHeroUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
    layout.onTap("backbtn", &GainHeroUIView::onButtonClose);
}

void GainHeroUIView::onLayoutLoaded()
{
    slideIn(mAction.lock().get(), mAction1.lock().get());
}

void GainHeroUIView::onDataUpdate(bool full)
{
    refreshBars();
    setNavigationTouch(false);
    if (!full)
        return;
    // Emptied before the table is looked up, so a missing table leaves no rows rather than those
    // of an earlier refresh.
    mSourceRows.clear();
    if (!tableOf<GetHeroTable>())
        return;
    for (const GetHeroTable row : rowsOf<GetHeroTable>())
        mSourceRows.push_back(row);
    // The earlier list leaves its parent first; otherwise each full refresh would lay another list
    // over the last.
    if (mTableView)
        mTableView->removeFromParent();
    const Size window = kit::windowSize();
    // shared_from_this needs the view to be owned by a shared_ptr already, which create() sees to
    // with make_shared.
    mTableView = TableViewExDelegate::tableFor(std::static_pointer_cast<GainHeroUIView>(shared_from_this()),
                                               {ROW_WIDTH * window.width, 0.57f * window.height});
    mTableView->setDirection(ScrollDirection::Vertical);
    mTableView->setVerticalFillOrder(TableView::FillOrder::TopDown);
    mTableView->setPosition(0.01f * window.width, 0.2f * window.height);
    mTableView->setName("sources");
    // The parent is held weakly. If it is gone, the new list stays in mTableView but is not on
    // display.
    if (const auto parent = mAction.lock())
        parent->addChild(mTableView, 1);
    mTableView->reloadData();
}

Size GainHeroUIView::tableCellSizeForIndex(TableView&, unsigned)
{
    const Size window = kit::windowSize();
    return {ROW_WIDTH * window.width, ROW_HEIGHT * window.height};
}

unsigned GainHeroUIView::numberOfCellsInTableView(TableView&)
{
    return static_cast<unsigned>(mSourceRows.size());
}

void GainHeroUIView::tableCellTouched(TableView&, TableViewCell& cell)
{
    log::debug("cell touched at index: {}", cell.index());
}

TableViewCellPtr GainHeroUIView::tableCellAtIndex(TableView& table, unsigned index)
{
    TableViewCellPtr cell = table.dequeueCell();
    // A reused cell still holds the icon, count and button of the row it showed before, so they
    // are stripped before the new row is drawn.
    if (cell)
        cell->removeAllChildren(true);
    else
        cell = TableViewCell::create();
    // Keeps the read below inside mSourceRows; an index past the end gets a blank cell.
    if (index >= mSourceRows.size())
        return cell;
    const GetHeroTable& row = mSourceRows[index];
    const Size window = kit::windowSize();
    const float w = window.width;
    const float h = window.height;
    // Offsets from this point are fractions of the window, not of the row. In a window 1000 wide
    // the icon is centred at x 120, the words begin at 220 and the button is centred at 850.
    const Vec2 centre{w / 2, ROW_HEIGHT * h / 2};
    auto menu = MenuEx::create(ROW_PRIORITY);
    menu->setPosition(0, 0);
    constexpr int BACK_Z = 0;
    if (auto back = kit::stretched(ROW_BACK, kit::FRAME_INSETS)) {
        back->setContentSize({ROW_WIDTH * w, ROW_HEIGHT * h});
        back->setPosition(centre);
        cell->addChild(back, BACK_Z);
    }
    const Vec2 iconAt = centre + Vec2{-0.38f * w, 0};
    const LoadPvrCczImage& images = *LoadPvrCczImage::GetSingleton();
    // Declared outside the test because the held count further down is placed by the frame's
    // width.
    SpritePtr frame = images.CreateSprite(gradeFrame(row.frameColour()));
    if (frame) {
        frame->setPosition(iconAt);
        frame->setScale(mScale);
        cell->addChild(frame, BACK_Z + 1);
    }
    if (SpritePtr icon = images.CreateSprite(row.icon())) {
        icon->setPosition(iconAt);
        icon->setScale(mScale);
        cell->addChild(icon, BACK_Z + 2);
    }
    if (row.kind() == GetHeroTable::USE) {
        const SelfBagData* bag = growthKit::bag();
        // No bag and none held are treated alike: the row gets no number.
        if (const int held = bag ? bag->getItemNumByTableId(row.item()) : 0; held != 0) {
            auto count = kit::label(std::to_string(held), 22, kit::IVORY, kit::BOLD_FONT);
            count->enableOutline(COUNT_RIM, 2);
            count->setAnchorPoint({1, 0});
            // The label is anchored at its lower right corner, so longer numbers grow to the left,
            // into the icon. With a frame 100 wide at scale 1 that corner lies 46 right of and 46
            // below the icon's centre, just inside the frame. Without a frame it falls on the
            // centre itself.
            const float half = frame ? frame->contentSize().width * mScale * 0.46f : 0;
            count->setPosition(iconAt + Vec2{half, -half});
            count->setName("source-count-" + std::to_string(index + 1));
            cell->addChild(count, BACK_Z + 7);
        }
    }
    // Places one picture with its left edge on a shared line, so title and description align
    // whatever their widths; dy is in window heights. A picture that cannot be found is left out
    // and the rest of the row is still built.
    const auto words = [&](std::string_view file, float dy) {
        if (SpritePtr picture = kit::picture(file)) {
            picture->setScale(mScale);
            picture->setAnchorPoint({0, 0.5f});
            picture->setPosition(centre + Vec2{-0.28f * w, dy * h});
            cell->addChild(picture, BACK_Z + 1);
        }
    };
    words(row.title(), 0.03f);
    words(row.description(), -0.03f);

    // Turns the index into an Action: index 0 becomes STORE, index 2 becomes FIRST_TRADE.
    const int action = static_cast<int>(index) + 1;
    // The view holds the table, which holds the cells and their buttons. A strong pointer in the
    // button's callback would close that ring and keep the view alive for good.
    const std::weak_ptr<GainHeroUIView> self = std::static_pointer_cast<GainHeroUIView>(shared_from_this());
    auto button = MenuItemImage::create("QV_ComTwoBtn_Nor.png", "QV_ComTwoBtn_Sel.png", "QV_ComTwoBtn_Gray.png",
                                        [self](MenuItem& sender) {
                                            if (const auto view = self.lock())
                                                view->menuActivity(sender);
                                        });
    if (button) {
        button->setAnchorPoint({0.5f, 0.5f});
        button->setScale(mScale);
        // Settled when the cell is built. A bag that changes later shows on the button only once
        // the cell is built again.
        button->setEnabled(setButtonstatus(action));
        button->setPosition(centre + Vec2{0.35f * w, 0});
        // Stored as an int because menuActivity casts to exactly that type; an unsigned index
        // would fail the cast.
        button->setUserData(action);
        button->setTag(action);
        button->setName("source-" + std::to_string(action));
        // This z orders the button within its menu only. In the cell the menu stands at 11 and the
        // caption at 12, so the caption is drawn over the button.
        menu->addItem(button, BACK_Z + 10);
        SpritePtr caption = kit::picture("QV_enter_into.png");
        if (caption) {
            caption->setScale(mScale);
            caption->setPosition(button->position());
            // The test also keeps the index within CAPTIONS. A row of another kind, or one whose
            // caption picture is not found, keeps the picture the sprite was created with.
            if (row.kind() == GetHeroTable::USE || row.kind() == GetHeroTable::GO_TO)
                growthKit::showPicture(*caption, CAPTIONS[row.kind()]);
            cell->addChild(caption, BACK_Z + 12);
        }
    }
    cell->addChild(menu, BACK_Z + 11);
    return cell;
}

bool GainHeroUIView::setButtonstatus(int action)
{
    // Actions outside the trades need no stock, so their buttons are always enabled.
    if (action < FIRST_TRADE || action > LAST_TRADE)
        return true;
    const SelfBagData* bag = growthKit::bag();
    const int held = bag ? bag->getItemNumByTableId(FIRST_SOUL_STONE + action - FIRST_TRADE) : 0;
    // Stones and stocks run in step with the actions: action 3 counts item 12051166 and needs 20,
    // action 7 counts item 12051170 and needs 320. Without a bag the count is 0 and every trade is
    // disabled.
    return held >= TRADE_STOCK[size_t(action - FIRST_TRADE)];
}

void GainHeroUIView::menuActivity(MenuItem& button)
{
    // The pointer form of any_cast gives null on a wrong type instead of throwing. The action is
    // then 0, which matches no branch, and only the click is heard.
    const int* found = std::any_cast<int>(&button.userData());
    const int action = found ? *found : 0;
    DataPool* pool = DataPool::GetSingleton();
    if (action == STORE) {
        kit::pushEvent(GAME_EVENT_SECRETSTORE_SHOW);
        if (pool) {
            pool->setShopShowUI(RECRUIT_TAB);
            pool->setMainNavgShowUI(STORE_ENTRY);
        }
    } else if (action == CAMPAIGN) {
        kit::pushEvent(GAME_EVENT_LEVELLIST_SHOW);
        if (pool)
            pool->setMainNavgShowUI(CAMPAIGN_ENTRY);
    } else if (action >= FIRST_TRADE && action <= LAST_TRADE && pool && pool->getObjectManager()) {
        // One stone item is looked up by table id; when there is none, nothing is sent. The stock
        // is not counted here, since the button's enabled state stands for that check.
        if (const Item* stone = pool->getObjectManager()->GetItemByTableId(FIRST_SOUL_STONE + action - FIRST_TRADE)) {
            // Set before the item is used, so the origin is in place for whatever the answer
            // opens.
            pool->setHeroInfoUIType(FROM_SOURCES);
            SendLogicPacket::UseItem(stone, nullptr);
        }
    }
    kit::clickSound();
}

void GainHeroUIView::onButtonClose(Node*)
{
    kit::clickSound();
    // The same event as .close in the description below; the two have to stay the same for this
    // button to close the screen.
    kit::pushEvent(GAME_EVENT_HERO_GAIN_CLOSE);
}

namespace {

const ScreenDescription SOURCES = {
    .className = "GainHeroUI",
    .name = "gainHero",
    .group = 4,
    .layout = "GainHero.layout",
    .viewClass = "GainHeroUIView",
    .show = GAME_EVENT_HERO_GAIN_SHOW,
    .close = GAME_EVENT_HERO_GAIN_CLOSE,
    .refresh = GAME_EVENT_HERO_GAIN_UPDATA,
};

} // namespace

ScreenFactory heroSourcesScreen()
{
    return screenOf<GainHeroUIView>(SOURCES);
}

} // namespace zelt
