/*
 * Builds the result popup anew on each full refresh: it clears what the last refresh added, dims
 * the window and then shows the win or the loss. A win takes its numbers from the data of whatever
 * started the battle, and a campaign stage adds stars and items. Decorations are held by weak
 * pointers while their parent nodes own them, so the next refresh can find and remove them. The
 * screen object at the end routes events to the view and refreshes it for tutorial steps.
 */
#include "screens/campaign/FightResultUI.h"

#include "base/Log.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "game/MainGame.h"
#include "model/BattleData.h"
#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/GameHelper.h"
#include "model/HandOver.h"
#include "model/QuJingData.h"
#include "model/SnatchData.h"
#include "model/SportsData.h"
#include "model/WoodsData.h"
#include "screens/campaign/AwardItems.h"
#include "services/EventSystem.h"
#include "services/GlobalData.h"
#include "services/SoundSystem.h"
#include "services/UtilTools.h"
#include "ui/Kit.h"

#include <algorithm>
#include <optional>

namespace zelt {

using kit::clickSound;
using kit::pushEvent;
namespace {

constexpr Color3B DIMMED{95, 95, 95};
constexpr const char* CLOSE_BUTTON = "result-close";
/// Between the dim layer and the result's panel.
constexpr int GLOW_Z = -2;
// About half of the full 255, so the battlefield stays visible behind the result.
constexpr uint8_t DIM_OPACITY = 127;
constexpr int SPARKLE_Z = 5;
constexpr int LEVEL_MARK_Z = 100;
constexpr float SPARKLE_SCALE = 0.7f;
constexpr float BANNER_SCALE = 0.9f;
constexpr float GLOW_DEGREES_PER_SECOND = 30;
constexpr const char* REPLAY_MUSIC = "gamein";

/// Where the three sparkles stand, fixed by the window at the first refresh.
const std::array<Vec2, 3>& sparklePositions()
{
    // Computed once per run and shared by every view, so a later change of the window size doesn't
    // move the sparkles.
    static std::optional<std::array<Vec2, 3>> positions;
    if (!positions)
        positions =
            std::array<Vec2, 3>{kit::atWindow(0.3f, 0.72f), kit::atWindow(0.5f, 0.78f), kit::atWindow(0.75f, 0.69f)};
    return *positions;
}

BattleData* battle()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->GetBattleData() : nullptr;
}

// Missing battle data counts as a loss, so the refresh and the close button both have an answer
// without a null check of their own.
bool battleWon()
{
    const BattleData* data = battle();
    return data && data->isWin();
}

} // namespace

// Gives null when init fails, so a caller never receives a half-prepared view.
std::shared_ptr<FightResultUIView> FightResultUIView::create()
{
    auto view = std::make_shared<FightResultUIView>();
    return view->init() ? view : nullptr;
}

bool FightResultUIView::init()
{
    // Must be set before any refresh, since the banner, stars and item icons are sized by it.
    mScale = kit::uiScale();
    // The steps point at the Close button itself.
    for (const int step : CLOSE_STEPS)
        addGuideStep(step, &FightResultUIView::onGuideBattleClose, [this]() -> NodePtr {
            // The button is looked up when the step asks for it, not here, because init runs
            // before the layout's nodes need exist. Until a child holds a node of that name the
            // step gets null.
            for (const NodePtr& child : children())
                if (Node* close = child->childByName(CLOSE_BUTTON))
                    return close->shared_from_this();
            return nullptr;
        });
    return true;
}

void FightResultUIView::bind(LayoutBinder& layout)
{
    layout.member("fightResultPoint", fightResultPoint);
    layout.member("mSuccessNode", mSuccessNode);
    for (size_t k = 0; k < AWARD_SLOTS; ++k) {
        // The layout counts its slots from 1 and the arrays from 0, so index 0 binds "mItemPos1",
        // "mName1" and "mNum1". Renaming a node in the layout needs the same change here.
        const std::string slot = std::to_string(k + 1);
        layout.member("mItemPos" + slot, mItemPos[k]);
        layout.member("mName" + slot, mName[k]);
        layout.member("mNum" + slot, mNum[k]);
    }
    layout.member("winAwardTxt", winAwardTxt);
    layout.member("mAwardText", mAwardText);
    layout.member("mAwardText1", mAwardText1);
    layout.member("mFailNode", mFailNode);
    layout.member("mFailAwardText", mFailAwardText);
    layout.member("mFailAwardText1", mFailAwardText1);
    layout.member("failAwardTxt", failAwardTxt);
    layout.member("awardRobTxt", awardRobTxt);
    layout.member("RobTxt", RobTxt);
    layout.onTap("onButtonClose", &FightResultUIView::onButtonClose);
    layout.onTap("onButtonReplay", &FightResultUIView::onButtonReplay);
}

void FightResultUIView::onLayoutLoaded()
{
    // A partial update returns at once in onDataUpdate, so loading the layout builds nothing; the
    // result appears with the first full refresh.
    onDataUpdate(false);
}

void FightResultUIView::onExit()
{
    stopAllActions();
    ScreenView::onExit();
}

size_t FightResultUIView::sparkleCount() const
{
    // Counts the sparkles whose nodes still exist; an entry whose node has been destroyed expires
    // by itself and is left out.
    return static_cast<size_t>(
        std::count_if(m_sparkles.begin(), m_sparkles.end(), [](const auto& sparkle) { return !sparkle.expired(); }));
}

void FightResultUIView::setText(const std::shared_ptr<Label>& label, int value)
{
    // A label the layout didn't supply is skipped, so the callers needn't test each member.
    if (label)
        label->setString(std::to_string(value));
}

void FightResultUIView::setVisible(const std::shared_ptr<Node>& node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

void FightResultUIView::onDataUpdate(bool full)
{
    if (!full)
        return;
    // Clearing comes first because it also creates the effect node that the win and loss paths add
    // to without a null check.
    clearEarlierRefresh();
    guidFUNC();
    sparklePositions();

    const Size window = kit::windowSize();
    auto dim = ColorLayer::create({0, 0, 0, DIM_OPACITY}, window);
    dim->setPosition(0, 0);
    // Five below the success panel: with the panel at 0, or absent, the layer gets -5 and lies
    // under the glow at -2.
    addChild(dim, (mSuccessNode ? mSuccessNode->localZOrder() : 0) - 5);
    m_dim = dim;

    if (battleWon())
        showWin();
    else
        showLoss();
    // The step came before what the battle brought was shown; its words now leave that in sight.
    keepGuideValuesInSight();
}

std::vector<NodePtr> FightResultUIView::guideValues()
{
    // Members may be null here when the layout lacks them; they are removed in one go before the
    // list is returned.
    std::vector<NodePtr> values{mAwardText, mAwardText1, mFailAwardText, mFailAwardText1, awardRobTxt};
    for (size_t k = 0; k < AWARD_SLOTS; ++k)
        values.insert(values.end(), {mItemPos[k], mName[k], mNum[k]});
    // m_stars holds the empty stars alone. Each won star stands on top of an empty one, so these
    // cover the whole row whatever the score.
    for (const auto& star : m_stars)
        if (const auto shown = star.lock())
            values.push_back(shown);
    if (const auto banner = m_banner.lock())
        values.push_back(banner);
    std::erase(values, nullptr);
    return values;
}

/// A refresh replaces everything an earlier one added, so the view holds one dim layer, one set of sparkles and one
/// effect node, however often it is refreshed.
void FightResultUIView::clearEarlierRefresh()
{
    // Removing the effect node takes its children along: the banner, the stars and the loss star.
    // The dim layer, glow and sparkles hang on the view itself and the item icons on the success
    // panel, so those are removed one by one below.
    if (mEffectNode)
        mEffectNode->removeFromParent();
    // The wood of a rob is hidden on every refresh and shown again only by the rob case of
    // showWin.
    setVisible(awardRobTxt, false);
    setVisible(RobTxt, false);
    mEffectNode = Node::create();
    addChild(mEffectNode);
    // The nodes went with the old effect node, so forgetting the pointers is enough.
    m_stars.clear();
    if (const auto glow = m_glow.lock())
        glow->removeFromParent();
    if (const auto dim = m_dim.lock())
        dim->removeFromParent();
    for (const auto& sparkle : m_sparkles)
        if (const auto node = sparkle.lock())
            node->removeFromParent();
    m_sparkles.clear();
    for (const auto& icon : m_icons)
        if (const auto node = icon.lock())
            node->removeFromParent();
    // Level badges are in this list too, so they leave together with the icons they mark.
    m_icons.clear();
    // Only the slots of items won are shown.
    for (size_t slot = 0; slot < AWARD_SLOTS; ++slot)
        showSlot(slot, false);
}

void FightResultUIView::showSlot(size_t slot, bool shown)
{
    setVisible(mItemPos[slot], shown);
    setVisible(mName[slot], shown);
    setVisible(mNum[slot], shown);
}

void FightResultUIView::addSparkles(bool lit)
{
    const auto& positions = sparklePositions();
    for (size_t i = 0; i < positions.size(); ++i) {
        SpritePtr sparkle = kit::picture(SPARKLE);
        // A picture that can't be made is left out, and the other sparkles still appear.
        if (!sparkle)
            continue;
        sparkle->setScale(SPARKLE_SCALE);
        sparkle->setPosition(positions[i]);
        // The delay lies inside the repeated sequence, so it counts in each round: the rounds last
        // 3.0, 3.2 and 3.4 seconds, and the three sparkles drift out of step instead of blinking
        // together.
        if (lit)
            sparkle->runAction(
                repeatForever(sequence(delay(static_cast<float>(i) * 0.2f), fadeTo(1.5f, 0), fadeTo(1.5f, 255))));
        else
            sparkle->setColor(DIMMED);
        addChild(sparkle, SPARKLE_Z);
        m_sparkles.push_back(sparkle);
    }
}

void FightResultUIView::addGlowAndBanner(bool won)
{
    if (SpritePtr glow = kit::picture(GLOW)) {
        glow->setPosition(kit::atWindow(0.5f, 0.68f));
        // One action turns the glow by 30 degrees in a second, so a full circle takes 12 seconds.
        // A loss shows it still and grey.
        if (won)
            glow->runAction(repeatForever(rotateBy(1, GLOW_DEGREES_PER_SECOND)));
        else
            glow->setColor(DIMMED);
        // Behind the panel, so that its rays never cross the panel's border or the stars on it.
        addChild(glow, GLOW_Z);
        m_glow = glow;
    }
    if (SpritePtr banner = kit::picture(won ? WIN_BANNER : LOSS_BANNER)) {
        banner->setScale(mScale * BANNER_SCALE);
        banner->setPosition(kit::atWindow(0.5f, 0.63f));
        banner->setName("result-banner");
        // As a child of the effect node the banner needs no removal of its own; m_banner only lets
        // guideValues find it.
        mEffectNode->addChild(banner, 1);
        m_banner = banner;
    }
}

// Shows the panel and its decorations for any win, then fills in the rewards by where the battle
// came from. The cases for other origins return early, so the stage rewards at the end are reached
// only through the default case.
void FightResultUIView::showWin()
{
    setVisible(mSuccessNode, true);
    setVisible(mFailNode, false);
    log::debug("win");
    addSparkles(true);
    addGlowAndBanner(true);

    const DataPool* pool = DataPool::GetSingleton();
    // Without a pool the origin is the campaign, which has no case of its own. The cases below can
    // therefore use the pool without testing it.
    const int origin = pool ? pool->m_battleFrom : BATTLE_FROM_CAMPAIGN;
    switch (origin) {
    case BATTLE_FROM_ARENA:
        if (const SportsData* arena = pool->getSportsData()) {
            setText(mAwardText, arena->GetPrizeExp());
            setText(mAwardText1, arena->GetPrizeGold());
        }
        return;
    case BATTLE_FROM_WOOD_ROB:
    case BATTLE_FROM_MAIL_REVENGE:
        // The list names its element type because the members point to different node classes,
        // which a plain braced list couldn't unify.
        for (const NodePtr& node : std::initializer_list<NodePtr>{failAwardTxt, mFailAwardText1, mFailAwardText,
                                                                  winAwardTxt, mAwardText, mAwardText1})
            setVisible(node, false);
        setVisible(awardRobTxt, true);
        setVisible(RobTxt, true);
        if (const WoodsData* wood = pool->GetWoodData())
            setText(awardRobTxt, wood->GetPriceWood());
        return;
    case BATTLE_FROM_QUJING_ROB:
        if (const QuJingData* journey = pool->GetQuJingData()) {
            setText(mAwardText, journey->GetTotalExp());
            // A journey rob brings experience only, so the gold is written as 0 to replace the
            // number from an earlier result.
            setText(mAwardText1, 0);
        }
        return;
    case BATTLE_FROM_CONVOY_PLUNDER:
        // A plunder wins no stage, so the rewards of the last stage fought are not its own: it wins what the
        // plundered convoy's row said.
        if (const SnatchData* candidates = pool->getLootData()) {
            setText(mAwardText, candidates->chosenPrize().exp);
            setText(mAwardText1, candidates->chosenPrize().money);
        }
        return;
    default: break;
    }
    // Only the stage this battle fought has rewards to show; an earlier stage's stay where they were.
    const CopySceneManager* map = pool ? pool->getCopySceneManager() : nullptr;
    const CopyScene* stage = map ? map->getAwardScene() : nullptr;
    // The two are compared by address: they must be the very same stage object, not merely stages
    // with equal contents.
    if (stage && stage == map->getFightScene())
        showCampaignRewards(*stage);
}

// Swaps the panels, adds the grey decorations and shows reward numbers only for the arena, which
// pays a prize for a loss as well.
void FightResultUIView::showLoss()
{
    log::debug("lose");
    setVisible(mSuccessNode, false);
    setVisible(mFailNode, true);
    // The fail panel is moved to the place the layout marks with fightResultPoint; if either is
    // missing it stays where it is.
    if (mFailNode && fightResultPoint)
        mFailNode->setPosition(fightResultPoint->position());
    addSparkles(false);
    addGlowAndBanner(false);
    if (SpritePtr star = kit::picture(LOSS_STAR)) {
        star->setScale(mScale);
        star->setPosition(kit::atWindow(0.5f, 0.54f));
        mEffectNode->addChild(star);
    }
    const DataPool* pool = DataPool::GetSingleton();
    const bool arena = pool && pool->m_battleFrom == BATTLE_FROM_ARENA;
    for (const NodePtr& node : std::initializer_list<NodePtr>{failAwardTxt, mFailAwardText1, mFailAwardText})
        setVisible(node, arena);
    // arena is true only when the pool exists, so the pool needs no second test here.
    if (arena)
        if (const SportsData* sports = pool->getSportsData()) {
            setText(mFailAwardText, sports->GetPrizeExp());
            setText(mFailAwardText1, sports->GetPrizeGold());
        }
}

void FightResultUIView::showCampaignRewards(const CopyScene& stage)
{
    showStars(stage.getStar());
    setText(mAwardText, stage.GetAwardHumanExp());
    setText(mAwardText1, stage.GetAwardGold());
    // Limits the items to the slots there are: a stage with 7 items shows the first 5, and one
    // with 2 leaves the other three slots hidden, as clearEarlierRefresh left them.
    const int items = std::min(stage.GetItemCount(), AWARD_SLOTS);
    for (int i = 0; i < items; ++i)
        showAwardItem(stage, i);
}

void FightResultUIView::showStars(int stars)
{
    for (int j = 0; j < STARS; ++j) {
        // The stars stand 0.08 of the window's width apart, from 0.35 for the first to 0.67 for
        // the fifth.
        const Vec2 at = kit::atWindow(0.35f + 0.08f * static_cast<float>(j), 0.54f);
        if (SpritePtr empty = kit::picture(EMPTY_STAR)) {
            empty->setScale(mScale);
            empty->setPosition(at);
            mEffectNode->addChild(empty);
            m_stars.push_back(empty);
        }
        // With 3 stars, places 0 to 2 get a won star and 3 and 4 stay empty. A number of 0 or less
        // leaves all five empty, and one above 5 simply fills them all.
        if (j >= stars)
            continue;
        SpritePtr star = kit::picture(STAR);
        if (!star)
            continue;
        star->setScale(mScale);
        star->setPosition(at);
        // The stars pop in one after another, and settle at their natural size.
        star->runAction(sequence(fadeOut(0), delay(static_cast<float>(j) * 0.2f), fadeIn(0), scaleTo(0, 5),
                                 scaleTo(0.12f, 0.95f), scaleTo(0.08f, 1.03f), scaleTo(0.08f, 1.0f)));
        mEffectNode->addChild(star, 1);
    }
}

// Fills one slot: frame, count and name first, then the icon and its level badge. The index must
// be below AWARD_SLOTS, which showCampaignRewards ensures.
void FightResultUIView::showAwardItem(const CopyScene& stage, int index)
{
    const auto slot = static_cast<size_t>(index);
    showSlot(slot, true);
    std::string name, icon, colour;
    int count = 0, level = 0, itemId = -1;
    // Two overloads are needed: this one gives the words, picture and level and tells whether the
    // item is known, the next one gives the table id from which the grade is worked out.
    const bool known = stage.GetAwardItem(index, name, icon, colour, count, level);
    stage.GetAwardItem(index, itemId, count);
    const int grade = award::gradeOf(itemId);

    if (mItemPos[slot])
        mItemPos[slot]->setSpriteFrame(award::frameOf(grade));
    if (mNum[slot])
        mNum[slot]->setString(std::to_string(count));
    if (mName[slot]) {
        // An unknown item gets an empty name, so the slot doesn't keep the name from an earlier
        // result. Its frame and count are still set.
        mName[slot]->setString(known ? name : std::string());
        award::colourName(*mName[slot], grade);
    }
    if (!known || !mSuccessNode || !mItemPos[slot])
        return;
    SpritePtr picture = kit::picture(icon);
    if (!picture)
        return;
    picture->setScale(mScale);
    picture->setPosition(mItemPos[slot]->position());
    // The icon goes one above its frame and the count one above the icon: with the frame at 0 they
    // get 1 and 2, so the icon never covers the number. The badge uses a fixed, much higher order.
    mSuccessNode->addChild(picture, mItemPos[slot]->localZOrder() + 1);
    // The icon belongs to the success panel, which outlives a refresh, so it must be listed here
    // or it would remain under the next result's icon.
    m_icons.push_back(picture);
    if (mNum[slot])
        mNum[slot]->setLocalZOrder(picture->localZOrder() + 1);
    // A level without a mark gives an empty result, and the item is shown without a badge.
    if (const auto mark = GameHelper::getSpriteLevel(level)) {
        if (SpritePtr badge = kit::picture(mark->picture)) {
            badge->setScale(picture->scaleX());
            badge->setPosition(picture->position());
            mSuccessNode->addChild(badge, LEVEL_MARK_Z);
            m_icons.push_back(badge);
        }
    }
}

void FightResultUIView::onButtonClose(Node*)
{
    // The home scene's status is set before the battle is ended, and the outcome handed to
    // EndBattle is read again from the battle data.
    setSceneStatus(SceneManger::SCENE_HOME, false);
    if (MainGame* game = MainGame::GetSingleton())
        game->EndBattle(battleWon());
    clickSound();
}

void FightResultUIView::onGuideBattleClose(Node* sender)
{
    onButtonClose(sender);
}

void FightResultUIView::onButtonReplay(Node*)
{
    // The round is reset before the events are pushed, so the battlefield is asked to show a
    // battle that stands at its start. Both close events precede the show event; keep that order
    // when adding one.
    if (BattleData* data = battle())
        data->ResetRound();
    pushEvent(GAME_EVENT_FIGHTRESULT_CLOSE);
    pushEvent(GAME_EVENT_BATTLEFIELD_CLOSE);
    pushEvent(GAME_EVENT_BATTLEFIELD_SHOW);
    clickSound();
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playBackgroundMusic(REPLAY_MUSIC, true);
}

const ScreenDescription FightResultUI::DESCRIPTION = {
    .className = "FightResultUI",
    .name = "battleresult",
    .group = 7,
    .layout = "FightResult.layout",
    .viewClass = "FightResultUIView",
    .show = GAME_EVENT_FIGHTRESULT_SHOW,
    .close = GAME_EVENT_FIGHTRESULT_CLOSE,
    .refresh = GAME_EVENT_FIGHTRESULT_UPDATA,
    .guide = true,
};

void FightResultUI::CareEvent()
{
    // Show, refresh and close must match the events named in DESCRIPTION; the guide event is the
    // extra one that OnGameEvent handles itself.
    for (const GAME_EVENT_ID id : {GAME_EVENT_FIGHTRESULT_SHOW, GAME_EVENT_FIGHTRESULT_UPDATA,
                                   GAME_EVENT_FIGHTRESULT_CLOSE, GAME_EVNET_GUIDE_SHOW})
        careAbout(id);
}

void FightResultUI::OnGameEvent(const tGameEventData* event)
{
    if (!event || !event->definition)
        return;
    // Everything but the guide event goes to the base class. A guide event carries the addressed
    // screen's name as its first argument, and one without arguments or for another screen is
    // ignored.
    if (event->id() != GAME_EVNET_GUIDE_SHOW)
        return Screen::OnGameEvent(event);
    // A step for the result refreshes it while it is shown, and never shows it.
    if (event->arguments.empty() || event->arguments[0] != GetName())
        return;
    // The tip is stored even while the result is hidden, and before UpData, so that the refresh
    // works with the new step.
    setTipId(tutorialStep());
    if (IsShow())
        UpData();
}

ScreenFactory fightResultScreen()
{
    return [] { return std::make_unique<FightResultUI>(); };
}

} // namespace zelt
