/*
 * Feeds experience items to the selected hero and previews the level they would bring before
 * anything is sent. A full refresh rebuilds the content, splitting the bag's stacks into single
 * units, one to a grid cell. Taps and the batch button change mSelectUnits and mTotalExp;
 * getTotalExp turns the total into a preview level and experience, and expDeal draws them.
 * Confirming merges the picks back into stacks, sends them and raises mEffectPlaying, which blocks
 * further picks until the next full refresh. The screen object starts such a refresh on a tip as
 * well, if a request is pending.
 */
#include "screens/hero/HeroUpgradeUI.h"

#include "base/Format.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/GameHelper.h"
#include "model/HeroGrowth.h"
#include "model/HeroTraining.h"
#include "model/Item.h"
#include "model/ItemCommon.h"
#include "model/ObjectHero.h"
#include "model/SelfBagData.h"
#include "services/SoundSystem.h"
#include "tables/Text.h"
#include "tables/rows/CommonItem.h"
#include "ui/HeroCard.h"
#include "ui/ItemIcon.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr int LEVEL_CAP_TEXT = 563;
constexpr int DIALOG_Z = 10;
constexpr float PAGE_WIDTH = 0.96f;
constexpr float PAGE_HEIGHT = 0.25f;
constexpr float PAGE_X = 0.03f;
constexpr float PAGE_Y = 0.215f;
constexpr int GRID_PRIORITY = 8;
constexpr int CARD_PRIORITY = 10;
constexpr const char* EFFECT_SHEET = "levelup";
constexpr int EFFECT_FRAMES = 30;
constexpr float EFFECT_SCALE = 2.2f;
constexpr float EFFECT_FRAME_TIME = 0.03f;
constexpr int EFFECT_Z = 20;

DataPool* pool()
{
    return DataPool::GetSingleton();
}

void clickSound(GAME_CLICK_EFFECT kind)
{
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(kind, false);
}

} // namespace

bool HeroUpgradeUIView::_SortItemExperience(const Unit& a, const Unit& b)
{
    // Higher table ids first; a stack's units stay together.
    return a.tableId > b.tableId;
}

std::shared_ptr<HeroUpgradeUIView> HeroUpgradeUIView::create()
{
    auto view = std::make_shared<HeroUpgradeUIView>();
    view->mScale = kit::uiScale();
    return view;
}

void HeroUpgradeUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("heroUpgradeNode", heroUpgradeNode);
    layout.member("mAction1", mAction1);
    layout.member("mHeroInfo", mHeroInfo);
    layout.member("jinYanPage", jinYanPage);
    layout.member("mHeroIconPos", mHeroIconPos);
    layout.member("mProgressPos", mProgressPos);
    layout.member("heroLvlLimit", heroLvlLimit);
    layout.member("heroLvl", heroLvl);
    layout.member("heroFightNum", heroFightNum);
    layout.member("HeroExpNum", HeroExpNum);
    layout.onTap("onButtonBatch", &HeroUpgradeUIView::onButtonBatch);
    layout.onTap("onButtonConfirm", &HeroUpgradeUIView::onButtonConfirm);
    layout.onTap("onButtonCancel", &HeroUpgradeUIView::onButtonCancel);
}

void HeroUpgradeUIView::onLayoutLoaded()
{
    slideIn(heroUpgradeNode.lock().get(), mAction1.lock().get());
    addGuideSteps();
}

void HeroUpgradeUIView::addGuideSteps()
{
    addGuideStep(STEP_CONFIRM, &HeroUpgradeUIView::onButtonConfirm, std::string("upgrade-feed"));
    addGuideStep(STEP_CANCEL, &HeroUpgradeUIView::onButtonCancel, std::string("upgrade-back"));
    // The first cell is looked up when the guide asks for it, because each full rebuild replaces
    // the grid. Without a grid the step gets no node.
    addGuideStep(STEP_PICK, &HeroUpgradeUIView::itemInfoCallBack, [this]() -> NodePtr {
        Node* first = mGrid ? mGrid->cell(0) : nullptr;
        return first ? first->shared_from_this() : nullptr;
    });
}

const ObjectHero* HeroUpgradeUIView::hero() const
{
    // The hero is read afresh: the server may have removed it since the view last looked.
    const DataPool* data = pool();
    const ObjectHero* selected = data ? data->GetSelectHero() : nullptr;
    // Comparing guids also turns away a hero selected after the last rebuild. Callers take null as
    // a reason to stop, so a preview never mixes two heroes.
    return selected && selected->GetGuid() == mHeroGuid ? selected : nullptr;
}

int HeroUpgradeUIView::levelCap() const
{
    const ObjectHero* shown = hero();
    // Without a hero the cap is 0, which reads as no levels left; pickUnit and onButtonBatch
    // therefore check hero() before they compare with it.
    return shown ? shown->getHeroMaxLevel(0) : 0;
}

int HeroUpgradeUIView::unitExp(size_t unit) const
{
    return unit < mExpUnits.size() ? mExpUnits[unit].exp : 0;
}

void HeroUpgradeUIView::onDataUpdate(bool full)
{
    refreshBars();
    setNavigationTouch(false);
    if (!full)
        return;
    // A full refresh ends the wait for the server, whether it was accepted or refused. The effect
    // is a child of the view and not of mContent, so rebuilding the content below would not remove
    // it.
    if (mEffectPlaying) {
        if (const auto effect = mLevelUpEffect.lock())
            effect->stopAnimation();
        mLevelUpEffect.reset();
        mEffectPlaying = false;
    }
    const UI* owner = screen();
    const int tip = owner ? owner->getTipId() : -1;
    // At the confirm step the guide needs the units picked in the step before. Going on would
    // clear mSelectUnits, and onButtonConfirm would then find nothing to send.
    if (tip == STEP_CONFIRM) {
        guidFUNC();
        return;
    }
    const NodePtr holder = heroUpgradeNode.lock();
    if (mContent)
        mContent->removeFromParent();
    // The bar, the grid and the card all hang under this one node, so removing it clears the whole
    // previous build.
    mContent = Node::create();
    if (holder)
        holder->addChild(mContent);
    // These are dropped before the early returns below: with no hero or no units, mGrid stays null
    // and both pickUnit and onButtonBatch do nothing.
    mExpBar = nullptr;
    mGrid = nullptr;
    mHeroIcon = nullptr;
    mExpUnits.clear();
    mSelectUnits.clear();
    mTotalExp = 0;

    const DataPool* data = pool();
    const ObjectHero* shown = data ? data->GetSelectHero() : nullptr;
    if (!shown)
        return;
    // This has to come before levelCap() and showCard(), which reach the hero through hero() and
    // would get null while the old guid is still held.
    mHeroGuid = shown->GetGuid();
    const int level = shown->GetLevel();
    mPreviewLevel = level;
    mPreviewExp = shown->GetExp();

    if (const auto place = mProgressPos.lock()) {
        // The placeholder's scaled width sets the bar's width, and half of it is taken off x to
        // find the left end. A placeholder 400 wide at scale 0.5 and x 300 gives a bar 200 wide
        // placed at x 200.
        mExpBar = ExperienceBar::create(place->contentSize().width * place->scaleX());
        mExpBar->setPosition(place->position().x - place->contentSize().width * place->scaleX() / 2,
                             place->position().y);
        mExpBar->show(level, shown->GetExp(), shown->GetMaxExpWithLevel(level));
        mExpBar->setName("exp-bar");
        place->setVisible(false);
        mContent->addChild(mExpBar);
    }
    if (const LabelPtr label = HeroExpNum.lock())
        label->setString(formatText("%d/%d", shown->GetExp(), shown->GetMaxExpWithLevel(level)));
    if (const LabelPtr label = heroLvlLimit.lock())
        label->setString(formatText(kit::text(Text::HeroLevelCap), levelCap()));
    showCard(level);
    if (const LabelPtr label = mHeroInfo.lock())
        label->setString(shown->GetName());
    if (const LabelPtr label = heroLvl.lock())
        label->setString(formatText(kit::text(Text::HeroLevel), level));
    if (const LabelPtr label = heroFightNum.lock())
        label->setString(std::to_string(shown->getHeroFightValue(-1)));

    if (const SelfBagData* bag = data->getBagData())
        for (unsigned slot = 0; slot < bag->GetBagSize(EM_ITEM_CONTAINER_COMMON); ++slot) {
            const Item* item = bag->getItem(slot, EM_ITEM_CONTAINER_COMMON);
            if (!item || item->GetTableType() != EXPERIENCE_ITEMS)
                continue;
            // An item without a table row is still listed, but counts for 0 experience and gets
            // quality 1.
            const auto row = findRow<CommonItemTable>(static_cast<int>(item->GetTableID()));
            const Unit unit{item, item->GetGuid(), static_cast<int>(item->GetTableID()), row ? row->exp() : 0,
                            row ? row->quality() : 1};
            // A stack of 5 becomes five equal units that share one item pointer and one guid;
            // onButtonConfirm uses the guid to put them together again.
            mExpUnits.insert(mExpUnits.end(), item->GetCount(), unit);
        }
    // Sorting must be finished before the grid exists, since a unit's position here is its cell
    // index and also what mSelectUnits stores. Reordering later would make the ticks point at
    // other items.
    std::ranges::stable_sort(mExpUnits, _SortItemExperience);

    if (mExpUnits.empty())
        return;
    const Size window = kit::windowSize();
    // The grid belongs to the view and keeps these callbacks, so a shared pointer in them would
    // form a cycle and the view would never be freed.
    const std::weak_ptr<HeroUpgradeUIView> self = std::static_pointer_cast<HeroUpgradeUIView>(shared_from_this());
    mGrid = PickGrid::create({.columns = COLUMNS,
                              .rows = ROWS,
                              .pageSize = {window.width * PAGE_WIDTH, window.height * PAGE_HEIGHT},
                              .priority = GRID_PRIORITY},
                             unitCount(), [self](int index) -> NodePtr {
                                 const auto view = self.lock();
                                 return view ? view->buildCell(index) : nullptr;
                             });
    mGrid->setPosition(window.width * PAGE_X, window.height * PAGE_Y);
    mGrid->setName("unit-grid");
    mGrid->onTap = [self](int index) {
        if (const auto view = self.lock())
            view->pickUnit(index);
    };
    mGrid->setPageLabel(jinYanPage.lock());
    mContent->addChild(mGrid);
    guidFUNC();
}

NodePtr HeroUpgradeUIView::buildCell(int index)
{
    if (index < 0 || index >= unitCount())
        return nullptr;
    const Unit& unit = mExpUnits[static_cast<size_t>(index)];
    SpritePtr icon = itemIcon(unit.quality, unit.item->GetIcon());
    if (!icon)
        return nullptr;
    icon->setName("unit" + std::to_string(index));
    // The index must be stored as an int, because itemInfoCallBack reads it back with
    // any_cast<int> and ignores any other type.
    icon->setUserData(index);
    return icon;
}

void HeroUpgradeUIView::showCard(int level)
{
    if (mHeroIcon)
        mHeroIcon->removeFromParent();
    // The level is fixed when a card is created, so a new preview level needs a new card. If the
    // hero or the placeholder is missing, the old card is gone and none replaces it.
    mHeroIcon = nullptr;
    const ObjectHero* shown = hero();
    const SpritePtr place = mHeroIconPos.lock();
    if (!shown || !place)
        return;
    const HeroLook look = heroLook(*shown);
    mHeroIcon = HeroHeadIcon::createWithFile(shown->GetHeadIcon(), {}, shown->GetColor(), false, CARD_PRIORITY, level,
                                             &look, false);
    if (!mHeroIcon)
        return;
    mHeroIcon->setScale(mScale);
    mHeroIcon->setPosition(place->position());
    mHeroIcon->setName("upgrade-hero");
    mContent->addChild(mHeroIcon, 1);
}

void HeroUpgradeUIView::itemInfoCallBack(Node* sender)
{
    const int* index = sender ? std::any_cast<int>(&sender->userData()) : nullptr;
    if (index)
        pickUnit(*index);
}

void HeroUpgradeUIView::pickUnit(int index)
{
    clickSound(CLICK_SELECT);
    // While the request is out the picks stand as they were sent.
    if (!mGrid || mEffectPlaying || index < 0 || index >= unitCount() || !hero())
        return;
    const bool ticked = mGrid->isTicked(index);
    // The cap stops new picks only. With a cap of 30 and a preview at 30, tapping an unticked unit
    // opens the dialog, while a ticked one can still be taken back.
    if (std::max(0, levelCap() - mPreviewLevel) == 0 && !ticked)
        return capDialog();
    const auto unit = static_cast<size_t>(index);
    if (!ticked) {
        mGrid->setTicked(index, true);
        mSelectUnits.push_back(unit);
        mTotalExp += unitExp(unit);
    } else {
        mGrid->setTicked(index, false);
        if (const auto found = std::ranges::find(mSelectUnits, unit); found != mSelectUnits.end()) {
            mSelectUnits.erase(found);
            mTotalExp -= unitExp(unit);
        }
    }
    // The preview is worked out again from the hero's real level and the whole total, not from the
    // last preview, so taking a unit back lowers it with no separate path.
    getTotalExp(mTotalExp, mPreviewLevel, mPreviewExp);
    expDeal(ticked ? 1 : 0);
}

void HeroUpgradeUIView::onButtonBatch(Node*)
{
    if (!mGrid || mEffectPlaying || !hero())
        return;
    // Pages count from 0, so page 1 starts at unit PER_PAGE. The last page may be partly filled,
    // which is why the loop also stops at unitCount().
    const int start = mGrid->currentPage() * PER_PAGE;
    if (start < 0 || start > unitCount())
        return;
    if (std::max(0, levelCap() - mPreviewLevel) == 0)
        return capDialog();
    for (int k = start; k < start + PER_PAGE && k < unitCount(); ++k) {
        // Tested again for each unit because getTotalExp moves the preview inside the loop. The
        // unit that reaches the cap is still taken; the next one is not.
        if (std::max(0, levelCap() - mPreviewLevel) == 0)
            break;
        if (mGrid->isTicked(k))
            continue;
        mGrid->setTicked(k, true);
        mSelectUnits.push_back(static_cast<size_t>(k));
        mTotalExp += unitExp(static_cast<size_t>(k));
        getTotalExp(mTotalExp, mPreviewLevel, mPreviewExp);
    }
    // Drawing waits until the loop is over, so the bar runs once to the final value and the card
    // is built once.
    if (mTotalExp > 0)
        expDeal(0);
}

void HeroUpgradeUIView::getTotalExp(int total, int& level, int& exp) const
{
    const ObjectHero* shown = hero();
    if (!shown)
        return;
    // The walk starts at the hero's current level and experience and is bounded by the level cap.
    // The callback is the function expDeal also uses for the amount a level needs, so the bar and
    // the walk agree. Without a hero, level and exp are left as they were.
    const growth::LevelExp walked = growth::levelWalk({shown->GetLevel(), shown->GetExp()}, shown->getHeroMaxLevel(0),
                                                      total, [](int n) { return GameHelper::GetHeroExpByLevel(n); });
    level = walked.level;
    exp = walked.exp;
}

int HeroUpgradeUIView::previewFightValue(int level) const
{
    const ObjectHero* shown = hero();
    // The rank stays as it is now; feeding changes the level alone.
    return shown ? shown->fightValueAt(level, shown->GetAdvancedLevel()) : 0;
}

void HeroUpgradeUIView::expDeal(int direction)
{
    // 0 stands for units added and 1 for a unit taken back; both are drawn alike, straight from
    // mPreviewLevel and mPreviewExp. Call getTotalExp first, or the old preview is drawn again.
    if (direction != 0 && direction != 1)
        return;
    const int need = GameHelper::GetHeroExpByLevel(mPreviewLevel);
    if (mExpBar)
        mExpBar->runTo(mPreviewLevel, mPreviewExp, need);
    if (const LabelPtr label = HeroExpNum.lock())
        label->setString(formatText("%d/%d", mPreviewExp, need));
    showCard(mPreviewLevel);
    if (const LabelPtr label = heroLvl.lock())
        label->setString(formatText(kit::text(Text::HeroLevel), mPreviewLevel));
    if (const LabelPtr label = heroFightNum.lock())
        label->setString(std::to_string(previewFightValue(mPreviewLevel)));
}

void HeroUpgradeUIView::onButtonConfirm(Node*)
{
    const ObjectHero* shown = hero();
    if (mSelectUnits.empty() || mEffectPlaying || !shown)
        return;
    // One entry a stack: picks of two stacks of one item stay two entries, each with its own count.
    std::vector<uint64_t> stacks;
    stacks.reserve(mSelectUnits.size());
    for (const size_t unit : mSelectUnits)
        stacks.push_back(mExpUnits[unit].guid);
    std::vector<const Item*> items;
    std::vector<int> counts;
    for (const heroes::UnitPick& entry : heroes::mergePicks(stacks)) {
        // The guids were taken from mExpUnits, so the search finds the stack's first unit, whose
        // item pointer serves for the whole stack.
        const auto unit = std::ranges::find(mExpUnits, entry.guid, &Unit::guid);
        items.push_back(unit->item);
        counts.push_back(entry.count);
    }
    // The two lists run in parallel: picks from stacks A, B and A go out as items A, B with counts
    // 2, 1.
    SendLogicPacket::UseItem(items, counts, shown);
    mTotalExp = 0;
    if (const SpritePtr place = mHeroIconPos.lock()) {
        if (auto effect = EffectAnimation::createWith(EFFECT_SHEET, EFFECT_FRAMES, EFFECT_SCALE, EFFECT_FRAME_TIME,
                                                      true, false, 0)) {
            effect->setPosition(place->position());
            effect->setName("levelup-effect");
            addChild(effect, EFFECT_Z);
            effect->playAnimation();
            // The view's child list keeps the effect alive; this member is locked before use, so
            // an effect that has already gone is simply skipped on refresh.
            mLevelUpEffect = effect;
        }
    }
    clickSound(CLICK_HERO_UP);
    // Raised even when no effect could be made, since it marks the request under way and not just
    // the animation. Without it a second tap would send the same picks again.
    mEffectPlaying = true;
}

void HeroUpgradeUIView::onButtonCancel(Node*)
{
    kit::pushEvent(GAME_EVENT_HEROUPGRADE_CLOSE);
    kit::pushEvent(GAME_EVENT_HEROINFO_SHOW);
    clickSound(CLICK_COMMON);
}

void HeroUpgradeUIView::capDialog()
{
    auto dialog = ModalDialogView::createDialog(kit::text(LEVEL_CAP_TEXT), this, DIALOG_CONFIRM_BACK);
    if (!dialog)
        return;
    // The dialog gets just the address of the marker and reads it after this function has
    // returned, so the marker has to be static.
    static int capMarker = CAP_DIALOG;
    dialog->setDailogUserData(&capMarker);
    dialog->setName("cap-dialog");
    addChild(dialog, DIALOG_Z);
}

void HeroUpgradeUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (!dialog)
        return;
    const auto* marker = static_cast<const int*>(dialog->getDailogUserData());
    // Other dialogs are closed with no further action. For the cap dialog the button is not looked
    // at: the hero is selected and the evolve screen opened, unless the hero has gone meanwhile.
    if (marker && *marker == CAP_DIALOG) {
        if (const ObjectHero* shown = hero()) {
            pool()->SetSelectHero(shown);
            kit::pushEvent(GAME_EVENT_HERO_EVOLVE_SHOW);
        }
    }
    dialog->closeDialogView();
}

// The screen object.

const ScreenDescription HeroUpgradeUI::DESCRIPTION{.className = "HeroUpgradeUI",
                                                   .name = "heroUpgrade",
                                                   .group = 2,
                                                   .layout = "HeroUpgrade.layout",
                                                   .viewClass = "HeroUpgradeUIView",
                                                   .show = GAME_EVENT_HEROUPGRADE_SHOW,
                                                   .close = GAME_EVENT_HEROUPGRADE_CLOSE,
                                                   .refresh = GAME_EVENT_HEROUPGRADE_UPDATA,
                                                   .guide = true};

void HeroUpgradeUI::OnGameEvent(const tGameEventData* event)
{
    if (!event)
        return;
    if (event->id() == GAME_EVNET_GUIDE_SHOW) {
        // The guide event names the screen it is meant for; one for another screen is dropped here
        // and does not reach the base class.
        if (event->arguments.empty() || event->arguments[0] != GetName())
            return;
        // The step is stored before the refresh because onDataUpdate reads it through getTipId()
        // to decide whether to keep the picks.
        setTipId(tutorialStep());
        UpData();
        return;
    }
    // A refusal comes as a tip alone: the request is over, so the effect stops and the picks are free again.
    if (event->id() == GAME_EVENT_TIP_UPDATA) {
        // Tips that come while nothing is pending are ignored; refreshing on them would wipe the
        // units the player has ticked.
        if (const HeroUpgradeUIView* shown = IsShow() ? view() : nullptr; shown && shown->pending())
            UpData();
        return;
    }
    Screen::OnGameEvent(event);
}

void HeroUpgradeUI::CareEvent()
{
    Screen::CareEvent();
    // Without this subscription a refused request would leave mEffectPlaying raised and the grid
    // blocked until some other full refresh.
    careAbout(GAME_EVENT_TIP_UPDATA);
}

ScreenFactory heroUpgradeScreen()
{
    return screenOfClass<HeroUpgradeUI>();
}

} // namespace zelt
