/*
 * Fills the level-up popup from the player's data and leads on to what the new level opens.
 * Nothing is drawn until onDataUpdate(true), which clears what an earlier showing left, writes the
 * numbers, and decides whether the go button appears. It keeps the level in m_level, and
 * onLingGem() later picks its destination from that, so the button follows the level on show. The
 * same level constants steer upgradeFeatureLine() and onLingGem(): a level given a feature row but
 * no case in the second would lead to the achievements.
 */
#include "screens/social/UserUpgradeUI.h"

#include "base/Format.h"
#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "logic/SendLogicPacket.h"
#include "screens/social/SocialPlayer.h"
#include "screens/social/SocialScreens.h"
#include "screens/social/SocialTexts.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/NewSysTem.h"

namespace zelt {
namespace {

using social::SocialText;
constexpr const char* BANNER = "QV_UPGRADE.png";
constexpr const char* GLITTER = "QV_EFF_XINGXING.png";
constexpr const char* GLOW = "QV_ITEMBOX_EFF_YELLOW.png";
constexpr float GLITTER_SCALE = 0.7f;
constexpr float FADE_SECONDS = 1.5f;
constexpr float GLOW_DEGREES_A_SECOND = 30;
// Above the decoration, which is added to the same view at order 1.
constexpr int GLITTER_Z = 5;
constexpr mMainNavgType NAVIGATION_ADVENTURES = static_cast<mMainNavgType>(3);
constexpr int LEVEL_ADVENTURES = 10;
constexpr int LEVEL_ARENA = 16;
constexpr int LEVEL_WAR_TREE = 22;
constexpr int LEVEL_ESCORT = 99;
constexpr int EVERY_FIFTH = 5;

/// Where the bursts of light stand, as fractions of the window.
constexpr std::array<Vec2, 3> GLITTER_PLACES = {Vec2{0.3f, 0.82f}, Vec2{0.5f, 0.9f}, Vec2{0.75f, 0.79f}};

// Does nothing for a label that was not bound, so callers can set each number without testing
// first.
void setNumber(const std::shared_ptr<BitmapLabel>& label, int value)
{
    if (label)
        label->setString(formatText("%d", value));
}

} // namespace

// The result is a position for rowAt(), so reordering the table means changing these numbers.
// Callers must rule out -1 before the lookup.
int upgradeFeatureLine(int level)
{
    switch (level) {
    case LEVEL_ARENA: return 0;
    case LEVEL_ADVENTURES: return 1;
    case LEVEL_WAR_TREE: return 5;
    case LEVEL_ESCORT: return 4;
    default: return -1;
    }
}

// Level 15 passes as a fifth level and level 22 only through its row: without the row, 22 % 5 is 2
// and the button stays hidden.
bool upgradeOffersGo(int level, bool featureRow)
{
    return featureRow || level % EVERY_FIFTH == 0;
}

std::shared_ptr<UserUpgradeUIView> UserUpgradeUIView::create()
{
    auto view = std::make_shared<UserUpgradeUIView>();
    // The steps stand on the close button, wherever the window's shape puts it.
    for (const int step : CLOSE_STEPS)
        view->addGuideStep(step, &UserUpgradeUIView::onclose, std::string(CLOSE_NAME));
    return view;
}

void UserUpgradeUIView::bind(LayoutBinder& layout)
{
    layout.member("mUserLvl", mUserLvl);
    layout.member("mlvbefore", mlvbefore);
    layout.member("mequlv", mequlv);
    layout.member("mequbefore", mequbefore);
    layout.member("mheroTl", mheroTl);
    layout.member("mheroTlbefore", mheroTlbefore);
    layout.member("mIcon", mIcon);
    layout.member("mDec", mDec);
    layout.member("lingsp", lingsp);
    layout.member("closesp", closesp);
    layout.member("lingbtn", lingbtn);
    layout.member("closebtn", closebtn);
    layout.onTap("onbutton", &UserUpgradeUIView::onLingGem);
    layout.onTap("onbutton1", &UserUpgradeUIView::onclose);
}

// The view keeps only weak pointers to the glitter, so a burst counts only while it is alive and
// still attached to a parent.
size_t UserUpgradeUIView::glitterCount() const
{
    size_t count = 0;
    for (const auto& glitter : m_glitters)
        count += glitter.lock() && glitter.lock()->parent() ? 1 : 0;
    return count;
}

std::vector<NodePtr> UserUpgradeUIView::guideValues()
{
    std::vector<NodePtr> values{mlvbefore, mUserLvl, mheroTlbefore, mheroTl, mequbefore, mequlv, mDec, mIcon};
    if (const NodePtr title = m_banner.lock())
        values.push_back(title);
    // Nodes the layout did not bind are null here; they are dropped so that the caller receives
    // none.
    std::erase(values, nullptr);
    return values;
}

void UserUpgradeUIView::onDataUpdate(bool full)
{
    // The call from onLayoutLoaded() passes false and ends here.
    if (!full)
        return;
    const Size window = kit::windowSize();
    // The banner and the glow hang under this one node, so removing it clears both before they are
    // made again. The glitter is attached to the view itself and needs its own removal below.
    if (m_decoration)
        m_decoration->removeFromParent();
    m_decoration = std::make_shared<Node>();
    addChild(m_decoration, 1);
    // The icon and the text go back to their plain state first, because an earlier showing may
    // have set them for a level with a feature.
    if (mIcon)
        mIcon->setVisible(false);
    if (mDec)
        mDec->setString(social::text(SocialText::LevelUpReward));

    SpritePtr banner = kit::picture(BANNER);
    if (banner) {
        banner->setPosition(kit::atWindow(0.5f, 0.7f));
        m_decoration->addChild(banner, 2);
    }
    m_banner = banner;
    // Each showing replaces the glitter of the last rather than piling more on.
    for (const auto& old : m_glitters)
        if (const auto glitter = old.lock())
            glitter->removeFromParent();
    m_glitters.clear();
    for (size_t i = 0; i < GLITTER_PLACES.size(); ++i) {
        SpritePtr glitter = kit::picture(GLITTER);
        if (!glitter)
            continue;
        glitter->setScale(GLITTER_SCALE);
        glitter->setPosition(kit::atWindow(GLITTER_PLACES[i].x, GLITTER_PLACES[i].y));
        // The delay is inside the repeated sequence, so it returns in every round: the three
        // bursts take 3.0, 3.2 and 3.4 seconds a round and drift out of step.
        glitter->runAction(repeatForever(
            sequence(delay(0.2f * static_cast<float>(i)), fadeTo(FADE_SECONDS, 0), fadeTo(FADE_SECONDS, 255))));
        addChild(glitter, GLITTER_Z);
        m_glitters.push_back(glitter);
    }
    if (SpritePtr glow = kit::picture(GLOW)) {
        glow->setPosition({window.width / 2, 0.77f * window.height});
        // Each round turns the glow by 30 degrees in one second, so a full circle takes 12
        // seconds.
        glow->runAction(repeatForever(rotateBy(1, GLOW_DEGREES_A_SECOND)));
        m_decoration->addChild(glow, 1);
    }

    const PlayerData* me = social::player();
    m_level = me ? me->GetLevel() : 0;
    setNumber(mUserLvl, m_level);
    // The gear pair is filled from the player's level too. The value before is reckoned as one
    // less, not remembered: at level 16 both pairs read 15 and 16.
    setNumber(mequlv, m_level);
    setNumber(mlvbefore, m_level - 1);
    setNumber(mequbefore, m_level - 1);
    setNumber(mheroTl, me ? me->GetActionPoint() : 0);
    // The action points after come from the player, those before from the count held in DataPool.
    const DataPool* pool = DataPool::GetSingleton();
    setNumber(mheroTlbefore, pool ? pool->GetCurPointNum() : 0);

    const int line = upgradeFeatureLine(m_level);
    // A known line can still have no row; the level is then handled like one that opens nothing.
    const auto feature = line >= 0 ? rowAt<NewSysTemTable>(line) : std::nullopt;
    const bool go = upgradeOffersGo(m_level, feature.has_value());
    // The casts give the button and its sprite one common type, which the braced list needs; a
    // null pointer stays null and is skipped.
    for (const auto& node : {std::static_pointer_cast<Node>(lingbtn), std::static_pointer_cast<Node>(lingsp)})
        if (node)
            node->setVisible(go);
    // The close button makes room for the go button or stands alone in the middle: on a window 640
    // wide, x is 480 or 320. Its height stays as the layout set it.
    const float closeX = (go ? 0.75f : 0.5f) * window.width;
    for (const auto& node : {std::static_pointer_cast<Node>(closebtn), std::static_pointer_cast<Node>(closesp)})
        if (node)
            node->setPosition({closeX, node->position().y});
    if (feature) {
        if (mDec)
            mDec->setString(std::string(feature->description()));
        if (mIcon)
            mIcon->setVisible(true);
    }
    // Comes last, when the close button, on which the guide steps stand, has its final place.
    guidFUNC();
}

// Each case stores its choices in DataPool before pushing the event, so they are already there
// when the target screen handles it. The popup is not closed from here.
void UserUpgradeUIView::onLingGem(Node*)
{
    kit::clickSound();
    DataPool* pool = DataPool::GetSingleton();
    switch (m_level) {
    case LEVEL_ADVENTURES:
        if (pool)
            pool->setMainNavgShowUI(NAVIGATION_ADVENTURES);
        return kit::pushEvent(GAME_EVENT_ACTIVITY_QIYU_SHOW);
    case LEVEL_ARENA:
        SendLogicPacket::EnterArena();
        if (pool)
            pool->setMainNavgShowUI(NAVIGATION_ADVENTURES);
        return kit::pushEvent(GAME_EVENT_RANKLIST_SHOW);
    case LEVEL_WAR_TREE:
        SendLogicPacket::AskRobWood(0, -1);
        if (pool) {
            pool->setTreeShowUI(static_cast<mTreeShowUIType>(0));
            pool->setMainNavgShowUI(NAVIGATION_ADVENTURES);
        }
        return kit::pushEvent(GAME_EVENT_WARTREE_SHOW);
    case LEVEL_ESCORT:
        SendLogicPacket::ASKEnterEscort();
        if (pool) {
            pool->setConvoyPlunder(static_cast<ConvoyPlunderType>(0));
            pool->setMainNavgShowUI(NAVIGATION_ADVENTURES);
        }
        return kit::pushEvent(GAME_EVENT_CONVOY_SHOW);
    // These two levels lead nowhere, and upgradeOffersGo() shows no button for them: they have no
    // feature row and are not fifth levels.
    case 1:
    case 2: return;
    default: return kit::pushEvent(GAME_EVENT_ACHIEVEMENTVIEW_SHOW);
    }
}

void UserUpgradeUIView::onclose(Node*)
{
    kit::pushEvent(GAME_EVNET_LVL_UPGRADE_CLOSE);
    kit::clickSound();
}

const ScreenDescription UserUpgradeUI::DESCRIPTION = {
    .className = "UserUpgradeUI",
    .name = "userUpgrade",
    .group = 6,
    .layout = "UserUpgrade.layout",
    .viewClass = "UserUpgradeUIView",
    .show = GAME_EVNET_LVL_UPGRADE_SHOW,
    .close = GAME_EVNET_LVL_UPGRADE_CLOSE,
    .refresh = GAME_EVNET_LVL_UPGRADE_UPDATA,
    .guide = true,
    .holdsOthers = true,
};

ScreenFactory userUpgradeScreen()
{
    return screenOfClass<UserUpgradeUI>();
}

} // namespace zelt
