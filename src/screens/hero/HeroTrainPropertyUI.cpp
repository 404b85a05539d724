/*
 * Shows what a training rolled for the selected hero and lets the player keep it or drop it. The
 * screen object follows events and holds one flag, m_waiting, which the view reads through
 * waiting() to pick its title. The show event raises the flag when it carries TRAINING_SENT, the
 * refresh event lowers it, and a tip that arrives meanwhile closes the screen. Both buttons end by
 * pushing the close event and clearing the training flag in DataPool, which the training screen
 * raised when it sent the request.
 */
#include "screens/hero/HeroTrainPropertyUI.h"

#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/HeroTraining.h"
#include "model/ObjectHero.h"
#include "screens/hero/HeroTrainUI.h"
#include "tables/Text.h"
#include "ui/HeroCard.h"
#include "ui/Kit.h"

namespace zelt {
namespace {

constexpr float CARD_X = 0.21f;
constexpr float CARD_Y = 0.81f;
constexpr int CARD_PRIORITY = 10;
constexpr int CARD_Z = 5;

// A label that was not bound, or is already destroyed, leaves the weak pointer empty and is
// skipped.
void write(const std::weak_ptr<Label>& label, int value)
{
    if (const LabelPtr strong = label.lock())
        strong->setString(std::to_string(value));
}

} // namespace

std::shared_ptr<HeroTrainPropertyUIView> HeroTrainPropertyUIView::create()
{
    auto view = std::make_shared<HeroTrainPropertyUIView>();
    view->mScale = kit::uiScale();
    return view;
}

void HeroTrainPropertyUIView::bind(LayoutBinder& layout)
{
    layout.member("nHeroName", nHeroName);
    layout.member("heroInfoHp", heroInfoHp);
    layout.member("heroInfoMp", heroInfoMp);
    layout.member("heroAttackTxt", heroAttackTxt);
    layout.member("heroDefTxt", heroDefTxt);
    layout.member("nHeroIcon", nHeroIcon);
    // Both name lists run HP, MP, attack, defence, the order of the value arrays in onDataUpdate;
    // changing one alone would put a number under the wrong attribute.
    const char* kept[] = {"nHeroHp", "nHeroMp", "nHeroAtt", "nHeroDef"};
    const char* fresh[] = {"nNewHp", "nNewMp", "nNewAtt", "nNewDef"};
    for (size_t i = 0; i < mKept.size(); ++i) {
        layout.member(kept[i], mKept[i]);
        layout.member(fresh[i], mNew[i]);
    }
    layout.member("mNewTitle", mNewTitle);
    layout.onTap("okButton", &HeroTrainPropertyUIView::onButton1);
    layout.onTap("cancelButton", &HeroTrainPropertyUIView::onButtonCancel);
    // This layout name matches the keeping handler, yet its tap drops the result; okButton is the
    // one that keeps it.
    layout.onTap("onButton1", &HeroTrainPropertyUIView::onButtonCancel);
}

void HeroTrainPropertyUIView::onDataUpdate(bool full)
{
    for (const auto& label : mNew)
        if (const LabelPtr strong = label.lock())
            strong->setColor(SAME);
    if (!full)
        return;
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectHero* hero = pool ? pool->GetSelectHero() : nullptr;
    if (!hero)
        return;
    // Until the server's roll comes, the new column says it is on its way.
    const auto* owner = dynamic_cast<const HeroTrainPropertyUI*>(screen());
    if (const LabelPtr title = mNewTitle.lock())
        title->setString(kit::text(owner && owner->waiting() ? Text::TrainingRolling : Text::TrainingNewValues));
    // The card is built anew on each full refresh, so the old one has to leave the view first or
    // the two would overlap.
    if (mHeroIcon)
        mHeroIcon->removeFromParent();
    mHeroIcon = ::zelt::heroCard(*hero, {}, CARD_PRIORITY, false, false);
    if (mHeroIcon) {
        mHeroIcon->setPosition(kit::atWindow(CARD_X, CARD_Y));
        mHeroIcon->setScale(mScale);
        mHeroIcon->setName("trained-hero");
        addChild(mHeroIcon, CARD_Z);
    }
    if (const LabelPtr name = nHeroName.lock())
        name->setString(hero->GetName());
    const std::weak_ptr<Label> totals[] = {heroInfoHp, heroInfoMp, heroAttackTxt, heroDefTxt};
    const int values[] = {hero->GetHP(), hero->GetMP(), hero->GetPhysicAttack(), hero->GetPhysicDefence()};
    for (size_t i = 0; i < std::size(totals); ++i) {
        if (const LabelPtr label = totals[i].lock())
            label->setAnchorPoint({0, 0.5f});
        write(totals[i], values[i]);
    }
    curEquipHP = hero->GetTrainBeforeHP();
    curEquipMP = hero->GetTrainBeforeMP();
    curEquipAttc = hero->GetTrainBeforeAtt();
    curEquipDef = hero->GetTrainBeforeDef();
    const int kept[] = {curEquipHP, curEquipMP, curEquipAttc, curEquipDef};
    const int fresh[] = {hero->GetTrainHP(), hero->GetTrainMP(), hero->GetTrainAtt(), hero->GetTrainDef()};
    for (size_t i = 0; i < mKept.size(); ++i) {
        write(mKept[i], kept[i]);
        if (const LabelPtr label = mNew[i].lock()) {
            // The sign of the change picks the colour: -3 gives LOWER, 5 gives HIGHER and 0 gives
            // SAME.
            const int change = heroes::trainedChange(kept[i], fresh[i]);
            label->setColor(change < 0 ? LOWER : change > 0 ? HIGHER : SAME);
        }
        write(mNew[i], fresh[i]);
    }
}

void HeroTrainPropertyUIView::onButton1(Node*)
{
    // A hero the server removed meanwhile has nothing to keep; the result is closed all the same.
    const DataPool* pool = DataPool::GetSingleton();
    // KEEP_TRAINING goes in the argument that carries the mode when the training screen sends this
    // same request.
    if (const ObjectHero* hero = pool ? pool->GetSelectHero() : nullptr)
        SendLogicPacket::ASKHeroTrain(hero->GetPos(), X_GUID(hero->GetGuid()), heroes::KEEP_TRAINING);
    kit::pushEvent(GAME_EVENT_HERO_TRAIN_PROPERTY_CLOSE);
    DataPool::GetSingleton()->SetTrainbool(false);
}

// Sends nothing to the server; closing alone leaves the new values unkept.
void HeroTrainPropertyUIView::onButtonCancel(Node*)
{
    kit::pushEvent(GAME_EVENT_HERO_TRAIN_PROPERTY_CLOSE);
    DataPool::GetSingleton()->SetTrainbool(false);
}

const ScreenDescription HeroTrainPropertyUI::DESCRIPTION{.className = "HeroTrainPropertyUI",
                                                         .group = 3,
                                                         .layout = "HeroToTrain.layout",
                                                         .viewClass = "HeroTrainPropertyUIView",
                                                         .show = GAME_EVENT_HERO_TRAIN_PROPERTY_SHOW,
                                                         .close = GAME_EVENT_HERO_TRAIN_PROPERTY_CLOSE,
                                                         .refresh = GAME_EVENT_HERO_TRAIN_PROPERTY_UPDATA};

void HeroTrainPropertyUI::CareEvent()
{
    Screen::CareEvent();
    // The refusal branch of OnGameEvent depends on this subscription.
    careAbout(GAME_EVENT_TIP_UPDATA);
}

void HeroTrainPropertyUI::OnGameEvent(const tGameEventData* event)
{
    if (!event)
        return;
    const int id = event->id();
    if (id == GAME_EVENT_TIP_UPDATA) {
        // A refusal is a tip alone: the result this screen waits for will not come.
        if (IsShow() && m_waiting) {
            // A tip that finds the screen hidden or not waiting changes nothing, so a result
            // already on show stays open.
            m_waiting = false;
            if (DataPool* pool = DataPool::GetSingleton())
                pool->SetTrainbool(false);
            Show(0);
        }
        return;
    }
    if (id == GAME_EVENT_HERO_TRAIN_PROPERTY_SHOW) {
        // The flag is settled before the base class handles the event, so a refresh it starts
        // picks the right title. Opening without the argument lowers the flag, which clears a wait
        // left from an earlier opening.
        m_waiting = !event->arguments.empty() && event->arguments[0] == TRAINING_SENT;
    } else if (id == GAME_EVENT_HERO_TRAIN_PROPERTY_UPDATA) {
        m_waiting = false;
    }
    Screen::OnGameEvent(event);
}

ScreenFactory heroTrainPropertyScreen()
{
    return screenOfClass<HeroTrainPropertyUI>();
}

} // namespace zelt
