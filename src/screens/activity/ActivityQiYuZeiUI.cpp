/*
 * Shows one of two bandit adventures and starts the fight of the difficulty that is tapped. `init`
 * looks up the chapter's stages once and keeps plain pointers that it does not own; a full update
 * paints the page for the adventure chosen in the data pool. A dare turns the button's tag into a
 * difficulty, finds its stage, checks level and action points, and sends the battle. The chosen
 * adventure is read from the pool at each use, so the hub must set it before this page is painted.
 */
#include "screens/activity/ActivityQiYuZeiUI.h"

#include "base/Format.h"
#include "engine/MenuItem.h"
#include "logic/SendLogicPacket.h"
#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/HandOver.h"
#include "model/PlayerData.h"
#include "screens/activity/ActivityKit.h"
#include "screens/activity/AdventureScreens.h"
#include "screens/activity/AdventureTexts.h"
#include "screens/home/HomePlayer.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "tables/rows/BuyActionPoint.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

namespace zelt {
namespace {

using namespace adventure;

struct AdventureLook {
    const char* description;
    const char* title;
    std::array<const char*, 3> difficulties;
};
constexpr AdventureLook LOOKS[] = {
    {"QV_CM_longT.png", "QV_TXT_Long.png", {"QV_Long0.png", "QV_Long1.png", "QV_Long2.png"}},
    {"QV_CM_addictedT.png", "QV_title_addicted.png", {"QV_TreeWorld0.png", "QV_TreeWorld1.png", "QV_TreeWorld2.png"}},
};

int activeAdventure()
{
    const DataPool* pool = DataPool::GetSingleton();
    const int index = pool ? pool->GetActiveIndex() : 1;
    // Anything but 2 becomes 1, which keeps the indexes into LOOKS and the icons within range.
    return index == 2 ? 2 : 1;
}

void tipIfAny(AdventureText id)
{
    if (const std::string words = kit::text(id); !words.empty())
        kit::showTip(words);
}

void setPicture(const std::weak_ptr<Sprite>& weak, const char* name)
{
    const auto sprite = weak.lock();
    if (!sprite)
        return;
    if (TexturePtr texture = LoadPvrCczImage::GetSingleton()->addImage(name))
        sprite->setTexture(std::move(texture));
}

} // namespace

std::shared_ptr<ActivityQiYuZeiUIView> ActivityQiYuZeiUIView::create()
{
    auto view = std::make_shared<ActivityQiYuZeiUIView>();
    return view->init() ? view : nullptr;
}

bool ActivityQiYuZeiUIView::init()
{
    const DataPool* pool = DataPool::GetSingleton();
    const CopySceneManager* map = pool ? pool->getCopySceneManager() : nullptr;
    m_group = map ? map->getCopySceneGroupById(CopySceneManager::ACTIVITY_CHAPTER) : nullptr;
    // Missing stages are kept as null so that a place stays the id less FIRST_STAGE: nine entries,
    // for 300001 to 300009.
    for (int id = FIRST_STAGE; id < STAGES_END; ++id)
        m_stages.push_back(m_group ? m_group->getCopySceneById(id) : nullptr);
    return true;
}

void ActivityQiYuZeiUIView::bind(LayoutBinder& layout)
{
    layout.member("qiyustatus", qiyustatus);
    bindStatusBar(layout, "qiyustatus");
    for (int i = 0; i < DIFFICULTIES; ++i) {
        layout.member(formatText("useLvl%d", i + 1), m_levelCaptions[i]);
        layout.member(formatText("qiyuIcon%d", i + 1), m_icons[i]);
    }
    // The first title is the adventure's, the other three the difficulties', as the full update
    // fills them.
    for (size_t i = 0; i < m_titles.size(); ++i)
        layout.member(formatText("qiyuTitle%d", int(i) + 1), m_titles[i]);
    layout.member("qiyuDesc", qiyuDesc);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
    layout.onTap("backBtn", &ActivityQiYuZeiUIView::backButton);
    layout.onTap("buyTimes", &ActivityQiYuZeiUIView::buyButton);
    for (const char* dare : {"oneTiao", "twoTiao", "thrBtn"})
        layout.onTap(dare, &ActivityQiYuZeiUIView::dareButton);
}

void ActivityQiYuZeiUIView::onLayoutLoaded()
{
    slideIn(mAction.lock().get(), mAction1.lock().get());
    onDataUpdate(false);
}

CopyScene* ActivityQiYuZeiUIView::stageFor(int a, int k) const
{
    // Adventure 2 with `k` 1 gives (2 - 1) * 3 + 1 = 4, stage 300005. A negative result wraps to a
    // huge size_t and fails the bound. `k` needs its own test, or adventure 1 with `k` 3 would
    // land on adventure 2's first stage.
    const size_t index = static_cast<size_t>((a - 1) * DIFFICULTIES + k);
    return k >= 0 && k < DIFFICULTIES && index < m_stages.size() ? m_stages[index] : nullptr;
}

void ActivityQiYuZeiUIView::onDataUpdate(bool full)
{
    if (const NodePtr bar = qiyustatus.lock())
        if (auto* status = dynamic_cast<StatusBarSlot*>(bar.get()))
            status->onDataUpdate(full);
    if (!full)
        return;
    // Without the bandits' chapter there is nothing to dare.
    for (const auto& weak : {mAction, mAction1})
        if (const NodePtr panel = weak.lock())
            panel->setVisible(m_group != nullptr);
    if (!m_group)
        return;
    const AdventureLook& look = LOOKS[activeAdventure() - 1];
    setPicture(qiyuDesc, look.description);
    // If the adventure's own title fails to load, the difficulties keep their old titles too.
    if (LoadPvrCczImage::GetSingleton()->addImage(look.title)) {
        setPicture(m_titles[0], look.title);
        for (int k = 0; k < DIFFICULTIES; ++k)
            setPicture(m_titles[k + 1], look.difficulties[k]);
    }
    for (int k = 0; k < DIFFICULTIES; ++k)
        setPicture(m_icons[k], QiYuZeiItemsIcon[(activeAdventure() - 1) * DIFFICULTIES + k]);
    // The dare of a difficulty above the player's level only says so.
    const PlayerData* data = home::selfData();
    // Without player data all three dares look refused. The look decides nothing: `dareButton`
    // compares the level again.
    for (int k = 0; k < DIFFICULTIES; ++k)
        if (const auto dare = std::dynamic_pointer_cast<MenuItemImage>(namedNode(formatText("dare-%d", k + 1))))
            activity::showRefusing(*dare, dare->childByName("caption"), !data || data->GetLevel() < LEVELS[k]);
    if (DataPool* pool = DataPool::GetSingleton())
        pool->m_battleFrom = BATTLE_FROM_BANDIT;
}

void ActivityQiYuZeiUIView::dareButton(Node* sender)
{
    if (!sender || !m_group)
        return;
    // Tags count from 1. A tag outside 1 to 3 yields no stage, so LEVELS is read below with `k`
    // from 0 to 2.
    const int k = sender->tag() - 1;
    CopyScene* stage = stageFor(activeAdventure(), k);
    const PlayerData* data = home::selfData();
    if (!stage || !data)
        return;
    // Remembered before the checks, so `selectedStage` also names a stage whose fight was refused.
    m_selected = stage;
    if (data->GetLevel() < LEVELS[k]) {
        kit::showTip(kit::text(DifficultyLocked));
        return;
    }
    if (data->GetActionPoint() < stage->getActionCost()) {
        kit::showTip(kit::text(NotEnoughActionPoints));
    } else {
        if (DataPool* pool = DataPool::GetSingleton())
            pool->getCopySceneManager()->setCurScene(stage);
        SendLogicPacket::Battle(static_cast<unsigned long long>(static_cast<int64_t>(stage->getMonster())), true,
                                stage->getID());
    }
    kit::clickSound();
}

void ActivityQiYuZeiUIView::buyButton()
{
    const PlayerData* data = home::selfData();
    if (!data)
        return;
    const int made = data->GetBuyAcNum();
    if (made >= MOST_PURCHASES)
        return tipIfAny(NoMorePurchases);
    // The table is keyed by the purchase's number: after 0 purchases row 1 is offered, after 99
    // row 100. A missing row ends the tap without a word.
    const auto offer = findRow<BuyActionPointTable>(made + 1);
    if (!offer)
        return;
    if (data->GetLevel() < offer->requiredLevel())
        return tipIfAny(LevelTooLowToBuy);
    // The price is raised to at least 0 before the cast, as -1 would become 4294967295 and be out
    // of reach.
    if (data->GetGem() < static_cast<uint32_t>(std::max(offer->gemPrice(), 0)))
        return tipIfAny(NotEnoughGems);
    // Nothing is bought here: the dialog just asks. The question's text must take two values, the
    // price first, then the points.
    EventSystem::GetSingleton()->PushEvent(
        GAME_EVENT_MODAL_DIALOG_SHOW,
        {formatText(kit::text(BuyActionPointsQuestion), offer->gemPrice(), offer->actionPoints())});
}

void ActivityQiYuZeiUIView::backButton()
{
    kit::pushEvent(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_CLOSE);
}

ScreenFactory activityQiYuZeiScreen()
{
    return screenOf<ActivityQiYuZeiUIView>(ActivityQiYuZeiUI::DESCRIPTION);
}

} // namespace zelt
