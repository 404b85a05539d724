/*
 * Lists the offers of the charge table, preceded by a row for the first-recharge award as long as
 * that has not been claimed. A full update reads the offers into m_offers and makes a new list,
 * which then asks this view for the number, size and content of its cells. Each of those answers
 * looks the award up again through isRechage, because its row shifts the offers by one. Choosing
 * an offer opens a dialog whose answer sends the charge; claiming the award sends a request of its
 * own, and goods received are shown when the tips event arrives.
 */
#include "screens/activity/rechargeUI.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/Label.h"
#include "logic/SendLogicPacket.h"
#include "model/AchievementData.h"
#include "model/AwardRules.h"
#include "model/DataPool.h"
#include "screens/activity/ActivityKit.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/Charge.h"
#include "ui/GameData.h"
#include "ui/GetGoodsListUIView.h"
#include "ui/ItemLookup.h"
#include "ui/MenuEx.h"

#include <cstdlib>
#include <string>

namespace zelt {
namespace {

constexpr int FIRST_RECHARGE_GROUP = 2;
// Any status other than these two means that the award is still to be earned: its row is shown,
// but with the claim button greyed.
constexpr int CLAIMABLE = 1;
constexpr int CLAIMED = 2;
constexpr int JEWELS_TEXT = 517;
constexpr int GOLD_TEXT = 520;

/// A word the game also writes after a number (" jewels"), standing alone as a caption: no leading space, and a
/// capital first letter like the gold caption beside it.
std::string standingAlone(std::string word)
{
    // For a word of nothing but spaces the search gives npos, and the erase then empties it, which
    // is why the first letter is tested only after a check for empty. " jewels" becomes "Jewels".
    word.erase(0, word.find_first_not_of(' '));
    // Only the plain letters a to z are raised; a word starting with any other byte, such as a
    // Chinese one in UTF-8, stays as it is.
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z')
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}
constexpr int TEN_THOUSANDS_TEXT = 1100;
constexpr int HUNDRED_MILLIONS_TEXT = 1101;
constexpr int THOUSANDS_TEXT = 1102;
constexpr int NOT_CLAIMABLE_TEXT = 1104;
constexpr int BUY_QUESTION_TEXT = 2149;
constexpr int ROW_MENU_PRIORITY = 9;
constexpr Color3B WHITE{255, 255, 255};
constexpr float OFFER_TEXT = 26;
constexpr float NUMBER_TEXT = 22;
constexpr float CAPTION_TEXT = 24;

// A string_view need not end in a zero byte, but std::atoi reads until it finds something that is
// no digit. The copy gives it a proper end.
std::string textFrom(std::string_view cell)
{
    return std::string(cell);
}

} // namespace

const ScreenDescription rechargeUI::DESCRIPTION{.className = "rechargeUI",
                                                .group = 3,
                                                .layout = "Recharge.layout",
                                                .viewClass = "rechargeUIView",
                                                .show = GAME_EVENT_RECHARGE_SHOW,
                                                .close = GAME_EVENT_RECHARGE_CLOSE,
                                                .refresh = GAME_EVENT_RECHARGE_UPDATA,
                                                .tips = GAME_EVENT_RECHARGE_TIPS};

void rechargeUI::OnGameEvent(const tGameEventData* event)
{
    if (event->id() == GAME_EVENT_RECHARGE_TIPS) {
        // The popup is raised only if this screen is both the current handler and shown, so a
        // result meant for another screen does not open one here. The event counts as handled in
        // either case and does not reach the base class.
        if (isCurrentHandler() && IsShow() && view())
            view()->onTipResult();
        return;
    }
    Screen::OnGameEvent(event);
}

ScreenFactory rechargeScreen()
{
    return screenOfClass<rechargeUI>();
}

std::shared_ptr<rechargeUIView> rechargeUIView::create()
{
    auto view = std::make_shared<rechargeUIView>();
    return view->init() ? view : nullptr;
}

bool rechargeUIView::init()
{
    m_scale = kit::uiScale();
    return true;
}

void rechargeUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
    layout.member("mTopPanel", m_topPanel);
    layout.onTap("onButtonClose", &rechargeUIView::onButtonBack);
    // This one leads to the VIP privileges, not to a recharge.
    layout.onTap("rechargeQX", &rechargeUIView::onButtonJumpVIPPri);
}

void rechargeUIView::onLayoutLoaded()
{
    if (const auto panel = m_topPanel.lock())
        panel->setScale(kit::uiScale());
    slideIn(mAction.lock().get(), mAction1.lock().get());
    // Refreshes the bars only; the list waits for a full update.
    onDataUpdate(false);
}

// Hands over the unit words from the smallest to the largest: thousands, ten thousands, hundred
// millions.
std::string rechargeUIView::getNumber(int amount)
{
    return award_rules::shortAmount(amount, kit::text(THOUSANDS_TEXT), kit::text(TEN_THOUSANDS_TEXT),
                                    kit::text(HUNDRED_MILLIONS_TEXT));
}

// Finds the award and answers one of two questions. With claimNow it tells whether the award can
// be claimed at once, without it whether its row is to be shown. Status 1 gives yes to both,
// status 2 no to both, any other status a row without a claim. As a side effect m_first is set
// anew, to null if there is no such award, so a yes also means that m_first can be used.
bool rechargeUIView::isRechage(bool claimNow)
{
    // Found by its id: the group is ordered by status, so the award need not come first; and looked for anew each
    // time, so that no pointer outlives the list it came from.
    m_first = nullptr;
    AchievementData* data = activity::achievements();
    if (const AchievementData::Members* members = data ? data->getAchievesWithGroup(FIRST_RECHARGE_GROUP) : nullptr)
        m_first = award_rules::firstRecharge(*members);
    if (!m_first)
        return false;
    return claimNow ? m_first->getStatus() == CLAIMABLE : m_first->getStatus() != CLAIMED;
}

void rechargeUIView::onDataUpdate(bool full)
{
    refreshBars();
    if (!full)
        return;
    m_offers.clear();
    for (const ChargeTable row : rowsOf<ChargeTable>())
        m_offers.push_back({.chargeId = row.id(),
                            .price = row.amount(),
                            .gems = std::atoi(textFrom(row.product()).c_str()),
                            .bonusGems = std::atoi(textFrom(row.bonusGems()).c_str()),
                            .extra = row.extra()});
    // An empty table ends the update here, before a new list is made, so no row for the award is
    // added either.
    if (m_offers.empty())
        return;
    if (m_list) {
        // The old list must leave its parent before m_list takes the new one, or both would be
        // drawn.
        m_list->removeFromParent();
        m_list.reset();
    }
    isRechage(false);
    const Size window = kit::windowSize();
    const auto self = std::static_pointer_cast<rechargeUIView>(shared_from_this());
    m_list =
        activity::listFor(self, {window.width, 0.57f * window.height}, {0.01f * window.width, 0.135f * window.height});
    m_list->setName("recharge-list");
    if (const auto holder = mAction.lock())
        holder->addChild(m_list);
    m_list->reloadData();
}

unsigned rechargeUIView::numberOfCellsInTableView(TableView&)
{
    // Six offers make seven cells while the award is unclaimed, and six afterwards.
    return static_cast<unsigned>(m_offers.size()) + (isRechage(false) ? 1 : 0);
}

Size rechargeUIView::tableCellSizeForIndex(TableView&, unsigned index)
{
    const Size window = kit::windowSize();
    // Only the award's row is tall. firstAward and offerRow place their content around 0.15 and
    // 0.06 of the window's height, half of these two sizes, so the numbers have to change
    // together.
    const bool first = index == 0 && isRechage(false);
    return {0.98f * window.width, (first ? 0.3f : 0.12f) * window.height};
}

void rechargeUIView::tableCellTouched(TableView&, TableViewCell& cell)
{
    // Touching a row does nothing but leave a trace in the log; the actions belong to the buttons
    // inside it.
    log::debug("cell touched at index: {}", cell.index());
}

TableViewCellPtr rechargeUIView::tableCellAtIndex(TableView& table, unsigned index)
{
    TableViewCellPtr cell = table.dequeueCell();
    if (!cell)
        cell = TableViewCell::create();
    // A reused cell may have held the tall award row or another offer, so its old children go
    // before anything is added.
    cell->removeAllChildren();
    // Asked once for the whole cell, so that the choice of row and the shift below agree. It also
    // sets m_first, which firstAward draws from.
    const bool withFirst = isRechage(false);
    if (withFirst && index == 0) {
        firstAward(*cell);
        return cell;
    }
    const unsigned offer = withFirst ? index - 1 : index;
    // The award may have been claimed since the list asked for its count. With six offers and
    // seven cells announced, index 6 then means offer 6, which does not exist, and the cell stays
    // empty.
    if (offer < m_offers.size())
        offerRow(*cell, m_offers[offer], offer);
    return cell;
}

void rechargeUIView::offerRow(TableViewCell& cell, const rechageInfo& offer, unsigned index)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height, s = m_scale;
    const Vec2 c{0.49f * W, 0.06f * H};
    if (NodePtr background = activity::rowBackground({0.98f * W, 0.12f * H}, c))
        cell.addChild(background);
    // Draws a picture with a text to its right and returns the picture, so that others can be
    // placed by it. If the picture is missing, the text is dropped too and null comes back.
    const auto addAfter = [&](std::string_view picture, Vec2 at, const std::string& text, float widthShare) {
        SpritePtr sprite = activity::pictureAt(picture, at, s);
        if (!sprite)
            return sprite;
        cell.addChild(sprite, 1);
        if (!text.empty()) {
            // The share is measured from the picture's middle, so 0.6 starts the text a tenth of
            // the width past the right edge: 60 from the middle of a picture 100 wide, whose edge
            // is at 50.
            const float width = sprite->contentSize().width * s;
            auto label = activity::leftLabel(text, OFFER_TEXT, WHITE, at + Vec2{width * widthShare, 0}, "SimHei");
            label->setScale(s);
            cell.addChild(label, 1);
        }
        return sprite;
    };
    addAfter("QV_ICON_RMB.png", c + Vec2{-0.375f * W, 0}, std::to_string(offer.price), 0.6f);
    if (SpritePtr word = addAfter("QV_Txt_ZuanShi.png", c + Vec2{-0.175f * W, 0}, std::to_string(offer.gems), 0.6f))
        if (SpritePtr equals = activity::pictureAt("QV_equal_sign.png",
                                                   word->position() - Vec2{0.6f * word->contentSize().width * s, 0}, s))
            cell.addChild(equals, 1);
    addAfter("QV_Txt_presenter.png", c + Vec2{0.025f * W, 0}, std::to_string(offer.bonusGems), 0.6f);

    auto menu = MenuEx::create(ROW_MENU_PRIORITY);
    menu->setPosition(0, 0);
    const auto self = std::static_pointer_cast<rechargeUIView>(shared_from_this());
    if (auto button = activity::buttonFor(self, "QV_ComTwoBtn_Sel.png", "QV_ComTwoBtn_Gray.png",
                                          &rechargeUIView::onButtonRecharge)) {
        button->setPosition(c + Vec2{0.3f * W, 0});
        button->setScale(s);
        // This is the place in m_offers, not the row in the list, so the award's row does not
        // disturb it. onButtonRecharge casts to int, which the stored type has to match.
        button->setUserData(static_cast<int>(index));
        button->setName("recharge-" + std::to_string(offer.chargeId));
        menu->addItem(button);
        // A child of the cell rather than of the button, drawn above the menu by its 6 against 5.
        // It can use the button's position as it is because the menu lies at the cell's origin.
        if (SpritePtr caption = activity::pictureAt("QV_Txt_ChongZhi.png", button->position(), s))
            cell.addChild(caption, 6);
    }
    cell.addChild(menu, 5);
}

// Draws the award that isRechage found last, so that has to run first, as tableCellAtIndex does.
// Without an award nothing is drawn.
void rechargeUIView::firstAward(TableViewCell& cell)
{
    if (!m_first)
        return;
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height, s = m_scale;
    const Vec2 c{0.49f * W, 0.15f * H};
    if (auto background = kit::stretched("QV_FightCountBg.png", kit::FRAME_INSETS)) {
        background->setContentSize({0.98f * W, 0.29f * H});
        background->setPosition(c);
        cell.addChild(background);
    }
    float barHeight = 0;
    if (SpritePtr bar = kit::picture("QV_hero_operateTipsBg.png")) {
        barHeight = bar->contentSize().height;
        bar->setScale(s);
        // The background's upper edge is 0.145 of the window's height above the middle. Going down
        // 0.6 of the bar's height from there leaves a gap of a tenth: a bar 100 high has its
        // middle 60 below the edge and its top 10 below it.
        bar->setPosition(c + Vec2{0, 0.145f * H - 0.6f * barHeight * s});
        cell.addChild(bar, 1);
        if (SpritePtr title =
                activity::pictureAt("QV_Txt_frist_rechage.png", bar->position() + Vec2{0, 0.1f * barHeight * s}, s))
            cell.addChild(title, 2);
    }
    const auto self = std::static_pointer_cast<rechargeUIView>(shared_from_this());
    auto menu = MenuEx::create(ROW_MENU_PRIORITY);
    menu->setPosition(0, 0);
    if (auto claim = activity::buttonFor(self, "QV_ComTwoBtn_Nor.png", "QV_ComTwoBtn_Sel.png",
                                         &rechargeUIView::onButtonPullDown, "QV_ComTwoBtn_Gray.png")) {
        claim->setScale(s);
        // The button's middle lies one bar height above the background's lower edge. If the bar's
        // picture is missing, barHeight is 0 and the middle falls on the edge itself.
        claim->setPosition(c + Vec2{0, -0.145f * H + barHeight * s});
        claim->setName("first-recharge-claim");
        claim->setEnabled(isRechage(true));
        menu->addItem(claim);
        if (SpritePtr caption = activity::pictureAt("QV_Txt_LingQu.png", claim->position(), s))
            cell.addChild(caption, 6);
    }
    cell.addChild(menu, 5);

    // Jewels, gold, then each item, with its amount at the frame's lower right and its name under it.
    const auto reward = [&](std::string_view frameName, std::string_view iconName, Vec2 at, const std::string& name,
                            const std::string& amount) {
        SpritePtr frame = activity::pictureAt(frameName, at, s);
        if (!frame)
            return;
        const Size size{frame->contentSize().width * s, frame->contentSize().height * s};
        // Raised by two sevenths of its height to make room for the name below: a frame 140 high
        // at scale 1 moves up by 40. Icon, amount and name are all placed by this raised position.
        frame->setPosition(at + Vec2{0, 2.0f / 7 * frame->contentSize().height * s});
        cell.addChild(frame, 1);
        if (SpritePtr icon = activity::pictureAt(iconName, frame->position(), 0.9f * s))
            cell.addChild(icon, 2);
        if (!amount.empty()) {
            const Vec2 corner = frame->position() + Vec2{size.width / 2, -size.height / 2};
            if (SpritePtr back = activity::pictureAt("QV_Txt_Num_BG.png", corner, s)) {
                // Anchored at its lower right corner, like the number on it, so a longer amount
                // grows to the left and stays within the frame.
                back->setAnchorPoint({1, 0});
                cell.addChild(back, 3);
                auto number = kit::label(amount, NUMBER_TEXT, WHITE, "SimHei");
                number->setAnchorPoint({1, 0});
                // Subtracting {4, -2} moves the number 4 to the left and 2 up from the corner.
                number->setPosition(corner - Vec2{4, -2});
                cell.addChild(number, 4);
            }
        }
        auto caption = kit::label(name, CAPTION_TEXT, WHITE);
        caption->setAnchorPoint({0.5f, 1});
        caption->setScale(0.9f * s);
        caption->setPosition(frame->position() - Vec2{0, size.height / 2 + 2});
        // Rewards stand 0.2 of the window's width apart, so a name held to 0.19 does not run into
        // its neighbour. In a window 640 wide that is 121.6; a name 200 wide is 180 at scale 0.9
        // and is therefore reduced to a scale of 0.608.
        const float room = 0.19f * W;
        if (caption->contentSize().width * caption->scaleX() > room)
            caption->setScale(room / caption->contentSize().width);
        cell.addChild(caption, 2);
    };
    reward("QV_wupinkuang.png", "charge_gem_2300.png", c + Vec2{-0.3f * W, 0}, standingAlone(kit::text(JEWELS_TEXT)),
           getNumber(m_first->getJewel()));
    reward("QV_wupinkuang.png", "QV_chengjiujinbibiao.png", c + Vec2{-0.1f * W, 0}, kit::text(GOLD_TEXT),
           getNumber(m_first->getGold()));
    std::vector<int> ids, counts;
    m_first->getItemId(ids);
    m_first->getItemNum(counts);
    // Counts the items drawn, while i counts the entries, so a skipped entry leaves no gap. With
    // ids 5, -1 and 7, item 7 takes the second place, at 0.3 right of the middle.
    int shown = 0;
    // The ids and counts are two separate lists; the walk ends with the shorter one.
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        if (ids[i] < 0 || counts[i] < 0)
            continue;
        std::string icon, frameName, name;
        getAward(icon, frameName, name, ids[i]);
        // A single piece is shown without a number: the empty text makes reward leave out the
        // plate as well.
        reward(frameName, icon, c + Vec2{(0.2f * static_cast<float>(shown) + 0.1f) * W, 0}, name,
               counts[i] > 1 ? std::to_string(counts[i]) : "");
        ++shown;
    }
}

// An id that is not found gives an empty icon and name and the frame of grade 1, so the reward
// keeps its place in the row.
void rechargeUIView::getAward(std::string& icon, std::string& frame, std::string& name, int itemId)
{
    const std::optional<ItemLook> look = lookUpItem(itemId);
    icon = look ? look->icon : "";
    name = look ? look->name : "";
    frame = qualityFrame(look ? look->grade : 1);
}

void rechargeUIView::onButtonPullDown(Node*)
{
    // The status is checked again at the tap, since it may have changed after the button was
    // drawn. A yes also guarantees that m_first is set, which the next line relies on.
    if (isRechage(true))
        SendLogicPacket::RequestAchievement(m_first->getId(), CLAIM_TYPE);
    else
        kit::showTip(NOT_CLAIMABLE_TEXT);
    kit::clickSound();
}

void rechargeUIView::onButtonRecharge(Node* sender)
{
    kit::clickSound();
    const int* index = sender ? std::any_cast<int>(&sender->userData()) : nullptr;
    // The offers may have been read anew since the button was made, so its index is checked
    // against the present ones.
    if (!index || *index < 0 || static_cast<size_t>(*index) >= m_offers.size())
        return;
    const rechageInfo& offer = m_offers[static_cast<size_t>(*index)];
    auto dialog = ModalDialogView::createDialog(formatText(kit::text(BUY_QUESTION_TEXT), offer.gems, offer.price), this,
                                                DIALOG_CONFIRM_BACK);
    if (!dialog)
        return;
    dialog->setTag(BUY_DIALOG);
    dialog->setDailogUserData(const_cast<rechageInfo*>(&offer));
    addChild(dialog, DIALOG_Z);
}

void rechargeUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (!dialog)
        return;
    if (const auto* offer = static_cast<const rechageInfo*>(dialog->getDailogUserData()))
        SendLogicPacket::Charge(offer->chargeId);
    // Closing comes last, after the offer has been read from the dialog, and it happens whether or
    // not there was one.
    dialog->closeDialogView();
}

// Called for the tips event, which serves only as the signal: the goods to show are taken from the
// data pool. Where no popup comes back, nothing is added.
void rechargeUIView::onTipResult()
{
    const DataPool* data = activity::pool();
    if (auto popup =
            GetGoodsListUIView::createGoodsList(activity::rewardsOf(data ? data->getGetGoods() : nullptr), nullptr))
        addChild(popup, GetGoodsListUIView::Z_ORDER);
}

void rechargeUIView::onButtonBack(Node*)
{
    kit::pushEvent(GAME_EVENT_RECHARGE_CLOSE);
    kit::clickSound();
}

void rechargeUIView::onButtonJumpVIPPri(Node*)
{
    // No close event is sent for this screen here, unlike in onButtonBack.
    kit::pushEvent(GAME_EVENT_VIP_PRIVILEGE_SHOW);
    kit::clickSound();
}

} // namespace zelt
