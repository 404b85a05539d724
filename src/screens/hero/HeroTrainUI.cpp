/*
 * Offers four ways to train the selected hero and sends the chosen one to the server. A full
 * refresh records the hero's guid and the pills and gems owned, then draws the card, the
 * attributes and the costs. A button tap works from those recorded numbers and goes through
 * hero(), so it stops if the selection has changed since. After sending, it opens the result
 * screen with TRAINING_SENT and raises the training flag in DataPool, which that screen clears.
 */
#include "screens/hero/HeroTrainUI.h"

#include "base/Format.h"
#include "base/Saturate.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/HeroTraining.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"
#include "services/EventSystem.h"
#include "services/SoundSystem.h"
#include "tables/Text.h"
#include "ui/HeroCard.h"
#include "ui/Kit.h"

namespace zelt {
namespace {

constexpr int TOO_FEW_PILLS = 866;
constexpr int TOO_FEW_GEMS = 867;
constexpr float CARD_X = 0.215f;
constexpr float CARD_Y = 0.81f;
constexpr int CARD_PRIORITY = 10;
constexpr int CARD_Z = 5;

const ObjectSelf* self()
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    return objects ? objects->getSelf() : nullptr;
}

} // namespace

std::shared_ptr<HeroTrainUIView> HeroTrainUIView::create()
{
    auto view = std::make_shared<HeroTrainUIView>();
    view->mScale = kit::uiScale();
    return view;
}

void HeroTrainUIView::bind(LayoutBinder& layout)
{
    layout.member("mHerName", mHerName);
    layout.member("mHerHp", mHerHp);
    layout.member("mHerMp", mHerMp);
    layout.member("mHerAttack", mHerAttack);
    layout.member("mHerdefece", mHerdefece);
    layout.member("qianliNum", qianliNum);
    layout.member("danyaoNum", danyaoNum);
    // The layout names trainCost0 to trainCost3 follow the modes, so the index in mCosts is the
    // mode.
    for (int i = 0; i < MODES; ++i)
        layout.member("trainCost" + std::to_string(i), mCosts[static_cast<size_t>(i)]);
    for (const char* button : {"Button1", "Button2", "Button3", "Button4"})
        layout.onTap(button, &HeroTrainUIView::onButton1);
    layout.onTap("backButton", &HeroTrainUIView::onButtonCancel);
}

const ObjectHero* HeroTrainUIView::hero() const
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectHero* selected = pool ? pool->GetSelectHero() : nullptr;
    // Null when another hero has been selected since the last full refresh, so a tap cannot train
    // a hero other than the one on the card.
    return selected && selected->GetGuid() == mHeroGuid ? selected : nullptr;
}

void HeroTrainUIView::Check()
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectSelf* me = self();
    const PlayerData* player = me ? me->playerData() : nullptr;
    // Missing player data or a missing bag counts as nothing owned. The numbers are a snapshot
    // that the buttons judge by until this runs again.
    mGemNum = player ? static_cast<int>(player->GetGem()) : 0;
    const SelfBagData* bag = pool ? pool->getBagData() : nullptr;
    mPillNum = bag ? bag->getItemNumByTableId(heroes::TRAINING_PILL) : 0;
}

void HeroTrainUIView::onDataUpdate(bool full)
{
    if (!full)
        return;
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectHero* shown = pool ? pool->GetSelectHero() : nullptr;
    if (!shown || !self())
        return;
    mHeroGuid = shown->GetGuid();
    Check();
    if (mHeroIcon)
        mHeroIcon->removeFromParent();
    mHeroIcon = ::zelt::heroCard(*shown, {}, CARD_PRIORITY, false, false);
    if (mHeroIcon) {
        mHeroIcon->setPosition(kit::atWindow(CARD_X, CARD_Y));
        mHeroIcon->setScale(mScale);
        mHeroIcon->setName("train-hero");
        addChild(mHeroIcon, CARD_Z);
    }
    const std::array kept{shown->GetTrainBeforeHP(), shown->GetTrainBeforeMP(), shown->GetTrainBeforeAtt(),
                          shown->GetTrainBeforeDef()};
    // The four kept bonuses go in as HP, MP, attack and defence. The result is static, so
    // potentialShown() keeps the last value after the view is gone.
    tolNum = heroes::trainingPotential(shown->GetLevel(), shown->GetGrowxishu(), kept);
    const auto write = [](const std::weak_ptr<Label>& label, const std::string& text) {
        if (const LabelPtr strong = label.lock())
            strong->setString(text);
    };
    write(qianliNum, std::to_string(tolNum));
    write(danyaoNum, std::to_string(mPillNum));
    write(mHerName, shown->GetName());
    // Equipment's share is taken off the total: 1200 HP with 200 from equipment shows as 1000.
    write(mHerHp, std::to_string(saturatingSub(shown->GetHP(), shown->getEquipAddHP())));
    write(mHerMp, std::to_string(saturatingSub(shown->GetMP(), shown->getEquipAddMP())));
    write(mHerAttack, std::to_string(saturatingSub(shown->GetPhysicAttack(), shown->getEquipAddAttack())));
    write(mHerdefece, std::to_string(saturatingSub(shown->GetPhysicDefence(), shown->getEquipAddDefense())));
    for (int mode = 0; mode < MODES; ++mode) {
        const heroes::TrainingCost cost = heroes::trainingCost(mode, shown->GetLevel());
        // A cost with gold above zero is worded in gold; otherwise the gem wording is used, even
        // when the gem cost is zero.
        write(mCosts[static_cast<size_t>(mode)],
              cost.gold > 0 ? formatText(kit::text(Text::TrainingCostGold), cost.pills, cost.gold)
                            : formatText(kit::text(Text::TrainingCostJewels), cost.pills, cost.gems));
    }
}

int HeroTrainUIView::selectType(int tag)
{
    // With four modes, tag 3 gives 3, while 4 and -1 both give -1.
    return tag >= 0 && tag < MODES ? tag : -1;
}

void HeroTrainUIView::onButton1(Node* sender)
{
    const ObjectHero* shown = hero();
    if (!sender || !shown)
        return;
    const int mode = selectType(sender->tag());
    switch (heroes::trainingRefusal(mode, mPillNum, mGemNum)) {
    case heroes::TrainingRefusal::Pills: return kit::showTip(TOO_FEW_PILLS);
    case heroes::TrainingRefusal::Gems: return kit::showTip(TOO_FEW_GEMS);
    case heroes::TrainingRefusal::None: break;
    }
    // A tag outside the modes ends here even when no refusal was given, so -1 is never sent as a
    // mode.
    if (mode < 0)
        return;
    SendLogicPacket::ASKHeroTrain(shown->GetPos(), X_GUID(shown->GetGuid()), mode);
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_SELECT, false);
    // The argument makes the result screen wait, so that a refusal arriving as a tip can close it;
    // without it the title would announce new values at once.
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_HERO_TRAIN_PROPERTY_SHOW, {std::string(TRAINING_SENT)});
    DataPool::GetSingleton()->SetTrainbool(true);
}

void HeroTrainUIView::onButtonCancel(Node*)
{
    kit::pushEvent(GAME_EVENT_HERO_TRAIN_CLOSE);
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_SELECT, false);
}

// The header's extern declaration gives this constant external linkage, which a namespace-scope
// const lacks by default.
const ScreenDescription HERO_TRAIN_SCREEN{.className = "HeroTrainUI",
                                          .group = 2,
                                          .layout = "HeroTrain.layout",
                                          .viewClass = "HeroTrainUIView",
                                          .show = GAME_EVENT_HERO_TRAIN_SHOW,
                                          .close = GAME_EVENT_HERO_TRAIN_CLOSE,
                                          .refresh = GAME_EVENT_HERO_TRAIN_UPDATA};

ScreenFactory heroTrainScreen()
{
    return screenOf<HeroTrainUIView>(HERO_TRAIN_SCREEN);
}

} // namespace zelt
