/*
 * Handles the taps, dialogs and tutorial steps of the stage list. A fight or sweep button carries
 * its stage as user data; the handler checks limits and costs, then sends a request or opens a
 * dialog whose tag decides what its click does. A sweep locks the sweep button until its answer
 * arrives, while a paid refresh remembers the stage by id between the dialog and its click. The
 * screen object at the end passes server tips to the view.
 */
#include "base/Format.h"
#include "base/Saturate.h"
#include "engine/Label.h"
#include "logic/SendLogicPacket.h"
#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "screens/campaign/CampaignTexts.h"
#include "screens/campaign/LevelListUI.h"
#include "services/EventSystem.h"
#include "services/SoundSystem.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt {

using kit::clickSound;
using kit::pushEvent;
namespace {

/// The store's hero recruit tab.
constexpr mShopShowUIType RECRUIT_TAB{0};

// Any missing link in the chain gives null, so callers test one pointer instead of four.
PlayerData* player()
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    return self ? self->playerData() : nullptr;
}

CopySceneManager* campaignMap()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->getCopySceneManager() : nullptr;
}

CopyScene* stageOf(const Node* sender)
{
    if (!sender)
        return nullptr;
    // The pointer form of any_cast gives null for empty data or another type, where the other form
    // would throw. The type must match exactly: a stage stored as a pointer to const wouldn't be
    // found.
    const auto* stage = std::any_cast<CopyScene*>(&sender->userData());
    return stage ? *stage : nullptr;
}

std::string text(CampaignText id)
{
    return kit::text(static_cast<int>(id));
}

} // namespace

// The tag is what dialogDidClick later switches on, so a new kind of dialog needs a tag and a case
// there. The stage may be null for dialogs that concern none.
void LevelListUIView::addDialog(const std::string& message, int tag, int z, CopyScene* stage)
{
    auto dialog = ModalDialogView::createDialog(message, this, DIALOG_CONFIRM_BACK);
    if (!dialog)
        return;
    dialog->setTag(tag);
    dialog->setDailogUserData(stage);
    addChild(dialog, z);
}

void LevelListUIView::requestFight(CopyScene& stage)
{
    // The current stage is set before the request goes out, so it is already in place when the
    // answer comes. Without a map the request is still sent.
    if (CopySceneManager* map = campaignMap())
        map->setCurScene(&stage);
    SendLogicPacket::Battle(static_cast<unsigned long long>(stage.getMonster()), true, stage.getID());
}

void LevelListUIView::rushCallBack(Node* sender)
{
    // A touch that dragged the list also ends on a button; m_bMoved keeps it from starting a
    // fight.
    if (!mStageScroll || mStageScroll->m_bMoved)
        return;
    clickSound();
    CopyScene* stage = stageOf(sender);
    PlayerData* data = player();
    if (!stage || !data)
        return;
    // Equality, as the server counts it: a limit that was raised meanwhile lets the fight through.
    if (stage->getChallengeNum() == stage->getMaxChallengeNum()) {
        // The id is kept instead of the pointer, and dialogDidClick looks the stage up again when
        // the player confirms.
        m_refreshStageId = stage->getID();
        // The cost is passed twice because the text has two places for it.
        const int cost = stage->getRefreshCost();
        return addDialog(formatText(text(CampaignText::RefreshChallenges), cost, cost), REFRESH_DIALOG, DIALOG_Z,
                         stage);
    }
    // Stores the points that would be left after the fight: 10 points and a cost of 6 give 4. The
    // saturating subtraction stops at the type's limit instead of wrapping around.
    if (DataPool* pool = DataPool::GetSingleton())
        pool->SetCurPointNum(saturatingSub(data->GetActionPoint(), stage->getActionCost()));
    if (data->GetActionPoint() < stage->getActionCost())
        return addDialog(text(CampaignText::NotEnoughActionPoints), ACTION_POINTS_DIALOG, DIALOG_Z, nullptr);
    requestFight(*stage);
}

void LevelListUIView::onButtonWipeOut(Node* sender)
{
    // While a sweep is unanswered further taps do nothing, so one sweep can't be requested twice.
    if (stageScrollDragged() || mSweepPending)
        return;
    const PlayerData* data = player();
    CopyScene* stage = stageOf(sender);
    // The button's tag holds the stage's stars; no sender counts as no stars, which leads to the
    // tip below.
    const int stars = sender ? sender->tag() : 0;
    const int vip = data ? data->GetVipLevel() : 0;
    if (stars == SWEEP_STARS && vip > 0 && stage && data) {
        if (data->GetActionPoint() < stage->getActionCost()) {
            addDialog(text(CampaignText::NotEnoughActionPoints), ACTION_POINTS_DIALOG, DIALOG_Z, nullptr);
        } else {
            SendLogicPacket::ASKWipeout(static_cast<unsigned long long>(stage->getMonster()), stage->getID());
            // Set only once a request has been sent, since the answer to it is what clears the
            // flag in onTipResult.
            mSweepPending = true;
        }
    } else {
        // The stars are judged first: 5 stars at VIP level 0 ask for VIP, while 3 stars at level 0
        // ask for five stars.
        const bool needsVip = stars > SWEEP_STARS - 1 && vip <= 0;
        kit::showTip(text(needsVip ? CampaignText::SweepNeedsVip : CampaignText::SweepNeedsFiveStars));
    }
    clickSound();
}

// Which button was clicked is ignored; the dialog's tag alone selects the action. The dialog is
// closed at the end in each case, also when the stage or player is gone.
void LevelListUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (!dialog)
        return;
    switch (dialog->tag()) {
    case ACTION_POINTS_DIALOG: pushEvent(GAME_EVENT_USER_INFO_SHOW); break;
    case GOLD_DIALOG: pushEvent(GAME_EVENT_RECHARGE_SHOW); break;
    case REFRESH_DIALOG: {
        CopySceneManager* map = campaignMap();
        CopyScene* stage = map ? map->findCopySceneByID(m_refreshStageId) : nullptr;
        // Gold is compared as unsigned, so a negative cost is raised to 0 first; a cost of -1
        // would otherwise turn into a huge number and always ask for a recharge.
        const PlayerData* data = player();
        if (!stage || !data)
            break;
        // The refresh is paid for and fought at once, whatever the action points.
        if (data->GetGold() < static_cast<unsigned>(std::max(stage->getRefreshCost(), 0)))
            addDialog(text(CampaignText::RechargeForGold), GOLD_DIALOG, GOLD_DIALOG_Z, nullptr);
        else
            requestFight(*stage);
        break;
    }
    default: break;
    }
    dialog->closeDialogView();
}

void LevelListUIView::onTipResult()
{
    // Cleared before the early return, so the sweep button works again even when there is no
    // result to show.
    mSweepPending = false;
    const CopySceneManager* map = campaignMap();
    const CopyScene* stage = map ? map->getAwardScene() : nullptr;
    // The award stage may come from an ordinary fight; a sweep mark of 0 means there is no sweep
    // to sum up.
    if (!stage || stage->getWipeOutBack() == 0)
        return;
    std::string summary = text(CampaignText::SweepResults) + "\n";
    summary += formatText(text(CampaignText::SweepRewards), stage->GetAwardHumanExp(), stage->GetAwardGold()) + "\n";
    // Lists five items at most, which keeps the dialog's length bounded.
    const int items = std::min(stage->GetItemCount(), 5);
    for (int i = 0; i < items; ++i) {
        std::string name, icon, colour;
        int count = 0, level = 0;
        stage->GetAwardItem(i, name, icon, colour, count, level);
        // Name and count are joined without a space, so three of "Iron" read "Iron3".
        summary += name + std::to_string(count) + "\n";
    }
    if (auto dialog = ModalDialogView::createDialog(summary, this, DIALOG_CONFIRM))
        addChild(dialog, DIALOG_Z);
}

// Ties tutorial steps to the same handlers the buttons use. The fight steps find their node
// through a weak pointer, which gives null once the list has been rebuilt without it; the steps
// given as strings find theirs by name.
void LevelListUIView::addGuideSteps()
{
    for (const int step : FIGHT_STEPS)
        addGuideStep(step, &LevelListUIView::rushCallBack, [this] { return m_guideNode.lock(); });
    for (const int step : {7, 29, 63})
        addGuideStep(step);
    addGuideStep(8, &LevelListUIView::onButtonZhaoMu, std::string("nav-store"));
    for (const int step : {30, 64, 74})
        addGuideStep(step, &LevelListUIView::onButtonTeamList, std::string("nav-team"));
    addGuideStep(87, &LevelListUIView::onButtonMainPage, std::string("nav-home"));
}

// Gathers the nodes the tutorial's words should leave in sight. Values whose nodes are gone are
// skipped, and of the description's children only the labels count.
std::vector<NodePtr> LevelListUIView::guideValues()
{
    std::vector<NodePtr> values;
    for (const auto& weak : m_detailValues)
        if (NodePtr value = weak.lock())
            values.push_back(std::move(value));
    // The chapter's words over its stages, where the first fight's road starts.
    if (const NodePtr description = m_description.lock())
        for (const NodePtr& child : description->children())
            if (dynamic_cast<const Label*>(child.get()))
                values.push_back(child);
    return values;
}

void LevelListUIView::guidFUNC(int, const NodePtr& node)
{
    // The node is stored before the base class runs the step, because the fight steps read it
    // through m_guideNode.
    m_guideNode = node;
    ScreenView::guidFUNC();
}

void LevelListUIView::onButtonZhaoMu(Node*)
{
    // The tab is chosen before the store's show event is pushed, so the store can open on it.
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setShopShowUI(RECRUIT_TAB);
    pushEvent(GAME_EVENT_SECRETSTORE_SHOW);
    clickSound();
}

void LevelListUIView::onButtonTeamList(Node*)
{
    // The list's own show event: the shown list is hidden and shown again, which rebuilds it.
    pushEvent(GAME_EVENT_LEVELLIST_SHOW);
    clickSound();
}

void LevelListUIView::onButtonMainPage(Node*)
{
    pushEvent(GAME_EVENT_MAINPAGE_SHOW);
    clickSound();
}

const ScreenDescription LevelListUI::DESCRIPTION = {
    .className = "LevelListUI",
    .name = "copyscene",
    .group = 0,
    .layout = "LevelList.layout",
    .viewClass = "LevelListUIView",
    .show = GAME_EVENT_LEVELLIST_SHOW,
    .refresh = GAME_EVENT_LEVELLIST_UPDATA,
    .guide = true,
};

void LevelListUI::CareEvent()
{
    // The first three are the show, refresh and guide events; the two tip events serve the sweep
    // and are handled in OnGameEvent without reaching the base class.
    for (const GAME_EVENT_ID id : {GAME_EVENT_LEVELLIST_SHOW, GAME_EVENT_LEVELLIST_UPDATA, GAME_EVNET_GUIDE_SHOW,
                                   GAME_EVENT_LEVELLIST_TIPS, GAME_EVENT_TIP_UPDATA})
        careAbout(id);
}

void LevelListUI::OnGameEvent(const tGameEventData* event)
{
    if (!event || !event->definition)
        return;
    // A sweep's result and a server tip go straight to the view, and only while the list is shown;
    // the other events take the base class's usual path.
    switch (event->id()) {
    case GAME_EVENT_LEVELLIST_TIPS: return getTip();
    case GAME_EVENT_TIP_UPDATA:
        // The server refuses a sweep with a tip; the sweep buttons must not wait for an answer that never comes.
        if (IsShow() && view())
            view()->onRefusal();
        return;
    default: return Screen::OnGameEvent(event);
    }
}

void LevelListUI::getTip()
{
    // Both tests are needed: the view is used through its pointer, and a hidden list must not open
    // a result dialog.
    if (IsShow() && view())
        view()->onTipResult();
}

ScreenFactory levelListScreen()
{
    return [] { return std::make_unique<LevelListUI>(); };
}

} // namespace zelt
