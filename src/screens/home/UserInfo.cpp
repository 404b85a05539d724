/*
 * Shows the player's values and runs the page's dialogs for buying action points, going to
 * recharge and entering a gift code. Each dialog gets a tag in openDialog, and dialogDidClick
 * picks the packet or event by that tag. Events from outside arrive at userInfoUI, which keeps the
 * last gift id and calls the view; onTipResult then reads the id back from its screen and shows
 * the rewards or a refusal.
 */
#include "screens/home/UserInfo.h"

#include "base/Format.h"
#include "base/Saturate.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/SportsData.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/SoundSystem.h"
#include "services/UtilTools.h"
#include "tables/rows/BuyActionPoint.h"
#include "tables/rows/GiftPack.h"
#include "ui/GameData.h"
#include "ui/GiftExchangeView.h"
#include "ui/Kit.h"

#include <string>

namespace zelt {

using kit::clickSound;
using kit::pushEvent;
namespace {

// Follows the chain from the pool to the player and gives null as soon as one link is missing, so
// callers have a single pointer to test.
const PlayerData* localPlayer()
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    return self ? self->playerData() : nullptr;
}

/// A tip of a language text, only when the text has words.
void tipIfWritten(int textId)
{
    const std::string text = kit::text(textId);
    if (!text.empty())
        kit::showTip(text);
}

// Passes over a null label, so onDataUpdate can write its labels without testing each one.
void write(Label* label, const std::string& text)
{
    if (!label)
        return;
    label->setFontName(kit::BODY_FONT);
    label->setString(text);
}

} // namespace

std::shared_ptr<userInfoUIView> userInfoUIView::create()
{
    auto view = std::make_shared<userInfoUIView>();
    if (!view->init())
        return nullptr;
    return view;
}

void userInfoUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mUserName", mUserName);
    layout.member("mUserLvl", mUserLvl);
    layout.member("mUserLvMax", mUserLvMax);
    layout.member("mUserEquipMax", mUserEquipMax);
    layout.member("mUserCoin", mUserCoin);
    layout.member("mUserRank", mUserRank);
    layout.member("mAction1", mAction1);
    layout.member("useInfoNode", useInfoNode);
    layout.onTap("onButtonClose", &userInfoUIView::onButtonClose);
    layout.onTap("onButtonOK", &userInfoUIView::onButtonOK);
    layout.onTap("onButtonPur", &userInfoUIView::onButtonPur);
    layout.onTap("LiBaoBtn", &userInfoUIView::onButtonGift);
    layout.onTap("liBao", &userInfoUIView::onButtonGift2);
}

void userInfoUIView::onLayoutLoaded()
{
    slideIn(useInfoNode.get(), mAction1.get());
    onDataUpdate(false);
}

void userInfoUIView::onDataUpdate(bool full)
{
    refreshBars();
    if (!full)
        return;
    // Missing data does not stop the refresh: without a player the name is empty and level and
    // coins read 0, and without arena data the rank reads as unranked.
    const PlayerData* player = localPlayer();
    const DataPool* pool = DataPool::GetSingleton();
    const SportsData* arena = pool ? pool->getSportsData() : nullptr;
    // Written twice below: at level 30 both mUserLvl and mUserEquipMax read 30.
    const std::string level = player ? std::to_string(player->GetLevel()) : std::string("0");
    write(mUserName.get(), player ? player->getName() : std::string());
    write(mUserLvl.get(), level);
    write(mUserLvMax.get(), std::to_string(LEVEL_CAP));
    write(mUserEquipMax.get(), level);
    // The coin label shows the player's gold, past the largest int as that.
    write(mUserCoin.get(), player ? std::to_string(clampedCast<int>(player->GetGold())) : std::string("0"));
    // Real ranks start at 1. Zero, which also stands for missing arena data, shows the UNRANKED
    // text.
    const int rank = arena ? arena->GetRank() : 0;
    write(mUserRank.get(), rank > 0 ? std::to_string(rank) : kit::text(UNRANKED));
}

void userInfoUIView::onButtonClose()
{
    pushEvent(GAME_EVENT_USER_INFO_CLOSE);
    clickSound();
}

void userInfoUIView::onButtonOK()
{
    pushEvent(GAME_EVENT_SETTING_SHOW);
    clickSound();
}

void userInfoUIView::onButtonGift()
{
    pushEvent(GAME_EVENT_VIP_PRIVILEGE_SHOW);
    clickSound();
}

void userInfoUIView::onButtonGift2()
{
    openDialog(GiftExchangeView::createDialog(this), GIFT_CODE);
}

// Checks the purchase count, the table row, the level and the gems in that order and stops at the
// first obstacle. After 2 purchases, row 3 gives the price and points for the question. The
// purchase packet is sent only from dialogDidClick, once the dialog reports back.
void userInfoUIView::onButtonPur()
{
    clickSound();
    const PlayerData* player = localPlayer();
    if (!player)
        return;
    const int purchases = player->GetBuyAcNum();
    if (purchases >= MOST_PURCHASES)
        return tipIfWritten(NO_MORE_PURCHASES);
    const auto offer = findRow<BuyActionPointTable>(purchases + 1);
    if (!offer)
        return;
    if (player->GetLevel() < offer->requiredLevel())
        return tipIfWritten(LEVEL_TOO_LOW);
    // A negative price counts as 0; turned straight into unsigned it would be more than the player
    // could hold.
    if (player->GetGem() < static_cast<unsigned>(std::max(offer->gemPrice(), 0)))
        return tipIfWritten(TOO_FEW_GEMS);
    ask(formatText(kit::text(BUY_QUESTION), offer->gemPrice(), offer->actionPoints()), BUY_ACTION_POINTS);
}

// Buys nothing itself: it asks whether to go to recharge. The call comes from userInfoUI on
// GAME_EVENT_USER_INFO_BUY_ACTION.
void userInfoUIView::buyAction()
{
    ask(kit::text(RECHARGE_QUESTION), GO_TO_RECHARGE);
}

void userInfoUIView::ask(const std::string& question, int tag)
{
    openDialog(ModalDialogView::createDialog(question, this, DIALOG_CONFIRM_BACK), tag);
}

// The one way this view puts up a dialog. The tag has to be set here because dialogDidClick tells
// the dialogs apart by nothing else; a null dialog is dropped.
void userInfoUIView::openDialog(const std::shared_ptr<ModalDialogView>& dialog, int tag)
{
    if (!dialog)
        return;
    dialog->setTag(tag);
    addChild(dialog, DIALOG_Z);
}

void userInfoUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    // Keeps the dialog alive to the end of the method, since the work below or the closing may
    // drop its last other owner.
    const NodePtr hold = dialog->shared_from_this();
    switch (dialog->tag()) {
    case BUY_ACTION_POINTS: SendLogicPacket::BuyActionPoint(); break;
    case GO_TO_RECHARGE: pushEvent(GAME_EVENT_RECHARGE_SHOW); break;
    case GIFT_CODE:
        // Only a GiftExchangeView has a code to read. For another type the cast gives null, no
        // packet is sent, and the dialog still closes.
        if (auto* prompt = dynamic_cast<GiftExchangeView*>(dialog))
            SendLogicPacket::GetGiftPackCard(GIFT_CODE_KIND, prompt->getText());
        break;
    // The INVALID_GIFT dialog ends up here: it has nothing to carry out and is only closed.
    default: break;
    }
    dialog->closeDialogView();
}

void userInfoUIView::onTipResult()
{
    const UI* owner = screen();
    // An id of -1 means no gift, either for want of a screen or because the event brought no
    // argument. The static cast relies on this view's screen being a userInfoUI.
    const int giftId = owner ? static_cast<const userInfoUI*>(owner)->giftId() : -1;
    if (giftId == -1) {
        openDialog(ModalDialogView::createDialog(kit::text(INVALID_GIFT_TEXT), this, DIALOG_CONFIRM), INVALID_GIFT);
        return;
    }
    // An id the table does not know ends here without a message; giftRewards would only give an
    // empty list for it.
    if (!findRow<GiftPackTable>(giftId))
        return;
    const auto self = std::static_pointer_cast<BaseView>(shared_from_this());
    if (auto popup = GetGoodsListUIView::createGoodsList(giftRewards(giftId), self))
        addChild(popup, GetGoodsListUIView::Z_ORDER);
}

// Turns a table row into the list the popup shows, with negative gold or gems counted as 0. An
// unknown id gives an empty list.
RewardList userInfoUIView::giftRewards(int giftId)
{
    RewardList rewards;
    const auto pack = findRow<GiftPackTable>(giftId);
    if (!pack)
        return rewards;
    rewards.gold = std::max(pack->rewardGold(), 0);
    rewards.gems = std::max(pack->gems(), 0);
    const std::vector<int> ids = pack->itemIds();
    const std::vector<int> counts = pack->itemCounts();
    const GameData& data = GameData::shared();
    // Ids and counts belong together by position, and the shorter list ends the loop: 3 ids with 2
    // counts give at most 2 items.
    for (size_t k = 0; k < ids.size() && k < counts.size(); ++k) {
        // Common items are searched first, so an id found in both places counts as common; one
        // found in neither is left out.
        if (auto common = data.findCommonItem(ids[k]))
            rewards.items.push_back({.item = *common, .container = RewardList::COMMON, .count = counts[k]});
        else if (auto equipment = data.findEquipment(ids[k]))
            rewards.items.push_back({.item = *equipment, .container = RewardList::EQUIPMENT, .count = counts[k]});
    }
    return rewards;
}

// A new case in OnGameEvent needs its event id in this list too.
void userInfoUI::CareEvent()
{
    for (const GAME_EVENT_ID id : {GAME_EVENT_USER_INFO_CLOSE, GAME_EVENT_USER_INFO_UPDATA, GAME_EVENT_USER_INFO_SHOW,
                                   GAME_EVENT_USER_INFO_BUY_ACTION, GAME_EVENT_USER_INFO_TIPS})
        careAbout(id);
}

void userInfoUI::OnGameEvent(const tGameEventData* event)
{
    switch (event->id()) {
    case GAME_EVENT_USER_INFO_BUY_ACTION:
        if (IsShow() && view())
            view()->buyAction();
        return;
    case GAME_EVENT_USER_INFO_TIPS:
        // A hidden screen, or one that is not the current handler, drops the tip before m_giftId
        // changes.
        if (!IsShow() || !isCurrentHandler())
            return;
        // Stored before getTip, because the view fetches the id back through its screen. An event
        // without arguments gives -1 and so leads to the refusal dialog.
        m_giftId = event->arguments.empty() ? -1 : UtilTools::StringToInt(event->arguments[0]);
        getTip();
        return;
    default: Screen::OnGameEvent(event);
    }
}

void userInfoUI::getTip()
{
    if (IsShow() && view())
        view()->onTipResult();
}

} // namespace zelt
