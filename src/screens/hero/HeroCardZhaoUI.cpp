/*
 * Counts down to the next free recruit and sends the player's recruit requests. A full
 * onDataUpdate takes the seconds left from the player data and splits them into hours, minutes and
 * seconds, which the schedule started in init then lowers once a second. When they run out,
 * showFree swaps the countdown and the price for a label and sets mCountdownDone, which keeps
 * later ticks idle until a refresh brings a new wait. The recruit buttons note the kind and origin
 * in the data pool before they send.
 */
#include "screens/hero/HeroCardZhaoUI.h"

#include "base/Format.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/PlayerData.h"
#include "screens/hero/GrowthKit.h"
#include "ui/Kit.h"

namespace zelt {
namespace {

constexpr int FREE_TEXT = 758;
/// The hero detail screen's origin for a recruit made here: its way back leads to the tavern.
constexpr mHeroInfoUIType FROM_TAVERN{6};
constexpr const char* TICK = "recruit-countdown";
constexpr Color3B FREE_COLOUR{220, 220, 220};
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_MINUTE = 60;

} // namespace

std::shared_ptr<HeroCardZhaoUIView> HeroCardZhaoUIView::create()
{
    auto view = std::make_shared<HeroCardZhaoUIView>();
    return view->init() ? view : nullptr;
}

bool HeroCardZhaoUIView::init()
{
    // The callback holds a bare this, so it must not outlast the view; onExit removes it by the
    // same key.
    schedule(
        TICK, [this](float dt) { countdown(dt); }, 1.0f);
    addGuideSteps();
    return true;
}

void HeroCardZhaoUIView::addGuideSteps()
{
    // These steps are registered without a handler. Step 14 recruits by gold, step 16 goes back to
    // the main page, and 15 is not registered.
    for (int step = 8; step <= 13; ++step)
        addGuideStep(step);
    addGuideStep(14, &HeroCardZhaoUIView::zhaoBtn1);
    addGuideStep(16, &HeroCardZhaoUIView::onButtonBackMain);
}

void HeroCardZhaoUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("allowRecruit", allowRecruit);
    layout.member("JiuGuanPayMoney", JiuGuanPayMoney);
    layout.onTap("ChongZhiBtn", &HeroCardZhaoUIView::onButtonRechage);
    layout.onTap("btn1", &HeroCardZhaoUIView::zhaoBtn1);
    layout.onTap("btn2", &HeroCardZhaoUIView::zhaoBtn2);
}

void HeroCardZhaoUIView::onExit()
{
    unschedule(TICK);
    ScreenView::onExit();
}

void HeroCardZhaoUIView::onDataUpdate(bool full)
{
    refreshBars();
    if (!full)
        return;
    removeChildByTag(FREE_LABEL);
    const PlayerData* data = growthKit::player();
    // A missing player and a negative time both count as 0, which means the recruit is free.
    const int seconds = data ? std::max(data->GetRecruitRefreshLefttime_s(), 0) : 0;
    const auto text = allowRecruit.lock();
    const auto price = JiuGuanPayMoney.lock();
    if (seconds == 0) {
        showFree();
    } else {
        // showFree hides both nodes, so a new wait has to bring them back.
        for (const NodePtr& node : {NodePtr(text), NodePtr(price)})
            if (node)
                node->setVisible(true);
        // Has to be cleared before the call to countdown below, which does nothing while it is
        // set.
        mCountdownDone = false;
        mHours = seconds / SECONDS_PER_HOUR;
        mMinutes = seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
        mSeconds = seconds % SECONDS_PER_MINUTE;
        // Draws the time at once instead of a second later, and takes one second off first: 3725
        // seconds are split into 1, 2 and 5 and appear as 1:02:04.
        countdown(0);
    }
    guidFUNC();
}

void HeroCardZhaoUIView::showFree()
{
    mCountdownDone = true;
    const auto text = allowRecruit.lock();
    for (const NodePtr& node : {NodePtr(text), NodePtr(JiuGuanPayMoney.lock())})
        if (node)
            node->setVisible(false);
    // Also called when the countdown runs out, so any label already there goes first and there are
    // never two with this tag.
    removeChildByTag(FREE_LABEL);
    auto free = kit::label(kit::text(FREE_TEXT), 24, FREE_COLOUR);
    free->setPosition(text ? text->position() : kit::atWindow(0.5f, 0.5f));
    // The label is added to the screen itself while the countdown text may sit inside another
    // node, where its position means something else; world coordinates bridge the two.
    if (text && text->parent() && text->parent() != this)
        free->setPosition(text->parent()->convertToWorldSpace(text->position()));
    addChild(free, 5, FREE_LABEL);
}

void HeroCardZhaoUIView::countdown(float)
{
    if (mCountdownDone)
        return;
    // Borrows from the next larger unit: 1:00:00 becomes 0:59:59. At 0:00:00 the hours drop below
    // zero as well, and the recruit turns free.
    if (--mSeconds == -1) {
        if (--mMinutes == -1) {
            if (--mHours == -1) {
                showFree();
                return;
            }
            mMinutes = 59;
        }
        mSeconds = 59;
    }
    if (const auto text = allowRecruit.lock()) {
        text->setString(formatText("%d:%02d:%02d", mHours, mMinutes, mSeconds));
        text->setVisible(true);
    }
}

void HeroCardZhaoUIView::zhaoBtn1(Node*)
{
    kit::clickSound();
    if (DataPool* pool = DataPool::GetSingleton()) {
        // Kind and origin are noted before the request goes out, so they are in place when the
        // hero is revealed. Without a pool the request is still sent.
        pool->SetZmindex(RECORDED_GOLD);
        pool->setHeroInfoUIType(FROM_TAVERN);
    }
    SendLogicPacket::ASKHeroCard(ASK_GOLD);
}

void HeroCardZhaoUIView::zhaoBtn2(Node*)
{
    kit::clickSound();
    if (DataPool* pool = DataPool::GetSingleton()) {
        // Recorded and requested kinds are numbered apart: gems are recorded as 1 but asked for as
        // 2, so the two constants cannot stand in for each other.
        pool->SetZmindex(RECORDED_GEMS);
        pool->setHeroInfoUIType(FROM_TAVERN);
    }
    SendLogicPacket::ASKHeroCard(ASK_GEMS);
}

void HeroCardZhaoUIView::onButtonRechage(Node*)
{
    kit::clickSound();
    kit::pushEvent(GAME_EVENT_RECHARGE_SHOW);
}

// No button is bound to this in bind; it is the handler of guide step 16.
void HeroCardZhaoUIView::onButtonBackMain(Node*)
{
    kit::clickSound();
    kit::pushEvent(GAME_EVENT_MAINPAGE_SHOW);
}

namespace {

const ScreenDescription RECRUIT = {
    .className = "HeroCardZhaoUI",
    .name = "HeroCardZhao",
    .group = 0,
    .layout = "HeroCardZhao.layout",
    .viewClass = "heroCardZhao",
    .show = GAME_EVENT_HERORECRUITNEW_SHOW,
    .close = GAME_EVENT_HERORECRUITNEW_CLOSE,
    .refresh = GAME_EVENT_HERORECRUITNEW_UPDATA,
    .guide = true,
};

} // namespace

ScreenFactory heroRecruitScreen()
{
    return screenOf<HeroCardZhaoUIView>(RECRUIT);
}

} // namespace zelt
