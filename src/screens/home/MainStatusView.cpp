/*
 * Fills the bar from the player's data and turns taps on it into events for other screens. The
 * create and init pair prepares the shared sheets, bind ties layout nodes to members, and
 * onLayoutLoaded sets the starting look; the values come with a full onDataUpdate, which hands
 * experience and action points to their own show methods. A bound node that is null is passed
 * over. The static mpercent outlives each view, so a bar built for another screen animates from
 * the ratio last drawn.
 */
#include "screens/home/MainStatusView.h"

#include "base/Format.h"
#include "base/Saturate.h"
#include "engine/ActionTween.h"
#include "model/DataPool.h"
#include "model/PlayerData.h"
#include "screens/home/HomePlayer.h"
#include "screens/home/HomeTexts.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "tables/rows/BuyActionPoint.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

#include <algorithm>

namespace zelt {
namespace {

// Offers are numbered from 1: with 99 purchases made, row 100 is still looked up; with 100 made,
// onButtonUserInfo refuses before looking for a row.
constexpr int MOST_PURCHASES = 100;
constexpr float NAME_SIZE = 24;
// The bar's width at a ratio of 1; the experience text is fitted into the same width.
constexpr float FULL_EXPERIENCE_WIDTH = 195;
constexpr float EXPERIENCE_HEIGHT = 22;
/// The thinnest bar that still shows some experience.
constexpr float LEAST_EXPERIENCE = 0.05f;
constexpr float ACTION_POINT_FILL_SECONDS = 0.5f;
constexpr int ABOVE_BAR = 999;
/// The width between the coin and gem pictures and the right ends of their numbers.
constexpr float COIN_ROOM = 134;
constexpr float GEM_ROOM = 110;

// A text id without words pushes nothing, so no blank tip appears.
void toast(int textId)
{
    const std::string text = kit::text(textId);
    if (!text.empty())
        if (EventSystem* events = EventSystem::GetSingleton())
            events->PushEvent(GAME_EVENT_TIP_UPDATA, {text});
}

} // namespace

std::shared_ptr<MainStatusView> MainStatusView::create()
{
    auto bar = std::make_shared<MainStatusView>();
    return bar->init() ? bar : nullptr;
}

bool MainStatusView::init()
{
    // The bar draws from the shared sheets, which the home scene loads only once its first view has entered.
    LoadPvrCczImage::GetSingleton()->loadSharedSheets();
    // Every screen with a status bar starts without chosen equipment.
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setSelectEquip();
    return true;
}

// The strings are the layout's own names and must match it letter for letter. The tap
// "mainSetting" is the one that differs from its method's name.
void MainStatusView::bind(LayoutBinder& layout)
{
    layout.member("mPanel", mPanel);
    layout.member("mTitle", mTitle);
    layout.member("mLevel", mLevel);
    layout.member("mProcessExpText", mProcessExpText);
    layout.member("mProcessBar2", mProcessBar2);
    layout.member("mProcessText", mProcessText);
    layout.member("mtilisprite", mtilisprite);
    layout.member("mCoinNum", mCoinNum);
    layout.member("mGemNum", mGemNum);
    layout.member("vipicon", vipicon);
    layout.member("msp", msp);
    layout.member("mAchieveN", mAchieveN);
    layout.member("mAchieveIcon", mAchieveIcon);
    layout.onTap("onChart", &MainStatusView::onChart);
    layout.onTap("onButtonAchieveShow", &MainStatusView::onButtonAchieveShow);
    layout.onTap("onButtonChongShow", &MainStatusView::onButtonChongShow);
    layout.onTap("onButtonUserInfo", &MainStatusView::onButtonUserInfo);
    layout.onTap("mainSetting", &MainStatusView::onButtonSetting);
}

void MainStatusView::onLayoutLoaded()
{
    // The panel is drawn for the 768-point-wide design.
    if (mPanel)
        mPanel->setScale(kit::uiScale());
    // The layout's VIP picture is only a placeholder: the icon shows once the player's data tells the level.
    if (vipicon)
        vipicon->setVisible(false);
    // With false the call returns at once, so the texts stay as the layout made them until a full
    // refresh.
    onDataUpdate(false);
}

void MainStatusView::onExit()
{
    // Callbacks go before the layer leaves, so that none fires on a bar that is off the scene.
    unscheduleAllCallbacks();
    Layer::onExit();
}

void MainStatusView::onDataUpdate(bool full)
{
    if (!full)
        return;
    const PlayerData* player = home::selfData();
    // Before the player's data comes the bar keeps what it shows (nothing, on a new bar), not the defaults.
    if (!player || !player->hasArrived())
        return;
    if (mLevel)
        mLevel->setString(formatText("%d", player->GetLevel()));
    if (mTitle) {
        mTitle->setString(player->getName());
        mTitle->setFontName(kit::BODY_FONT);
        mTitle->setFontSize(NAME_SIZE);
    }
    // A null frame hides the icon. Level 0 gives null without a lookup; level 3 looks up
    // "QV_vip_3.png".
    if (vipicon) {
        const int vip = player->GetVipLevel();
        SpriteFramePtr frame =
            vip < 1
                ? nullptr
                : LoadPvrCczImage::GetSingleton()->getSpriteFrameByName(formatText("%s%d%s", "QV_vip_", vip, ".png"));
        vipicon->setVisible(frame != nullptr);
        if (frame)
            vipicon->setSpriteFrame(std::move(frame));
    }
    // Amounts past the largest int show as that, drawn smaller so that they stay on their pill.
    const auto amount = [](BitmapLabel* label, uint32_t value, float room) {
        if (!label)
            return;
        label->setString(formatText("%d", clampedCast<int>(value)));
        kit::fitInto(*label, {room, 0});
    };
    amount(mCoinNum.get(), player->GetGold(), COIN_ROOM);
    amount(mGemNum.get(), player->GetGem(), GEM_ROOM);
    // Both numbers become float so that the division in showExperience keeps its fraction; the
    // text below turns them back into clamped ints.
    const auto exp = static_cast<float>(player->GetExp());
    const auto needed = static_cast<float>(player->GetMaxExpWithLevel(-1));
    showExperience(exp, needed);
    if (mProcessExpText) {
        mProcessExpText->setString(formatText("%d/%d", clampedCast<int>(exp), clampedCast<int>(needed)));
        kit::fitInto(*mProcessExpText, {FULL_EXPERIENCE_WIDTH, 0});
    }
    showActionPoints(player->GetActionPoint(), PlayerData::GetMaxActionPoint());
    // A fresh action-point bar may just have been added, so the number and msp are raised to be
    // drawn in front of it.
    if (mProcessText)
        mProcessText->setLocalZOrder(ABOVE_BAR);
    if (msp)
        msp->setLocalZOrder(ABOVE_BAR);
    // Puts the experience numbers one step in front of their bar, whatever order the layout gave
    // it. The next refresh adds the action-point bar at this same order.
    if (mProcessExpText && mProcessBar2)
        mProcessExpText->setLocalZOrder(mProcessBar2->localZOrder() + 1);
}

// Progress is shown by the bar's width. 50 of 200 gives 0.25 and a width of 48.75; 1 of 200 gives
// 0.005, raised to 0.05 and a width of 9.75; more than needed stops at 195.
void MainStatusView::showExperience(float exp, float needed)
{
    if (!mProcessBar2)
        return;
    // A need of zero or less is never used as a divisor; it gives the ratio 0, which hides the
    // bar.
    float ratio = needed > 0 ? exp / needed : 0;
    if (ratio <= 0) {
        mProcessBar2->setVisible(false);
        return;
    }
    mProcessBar2->setVisible(true);
    ratio = std::clamp(ratio, LEAST_EXPERIENCE, 1.0f);
    // Anchored at the middle of its left edge, the bar grows to the right while its left end stays
    // put.
    mProcessBar2->setAnchorPoint({0, 0.5f});
    mProcessBar2->setInsets(36, 5, 5, 5);
    mProcessBar2->setContentSize({ratio * FULL_EXPERIENCE_WIDTH, EXPERIENCE_HEIGHT});
}

// Rebuilds the bar on each call. The layout's sprite is only a template for picture, place and
// scale, and a new ProgressBar stands in for it under the same parent. With 30 of 120 points after
// a ratio of 0.5, the bar runs from 50 to 25 percent.
void MainStatusView::showActionPoints(int points, int most)
{
    const auto ratio = most > 0 ? static_cast<float>(points) / static_cast<float>(most) : 0.0f;
    if (mProcessText)
        mProcessText->setString(formatText("%d/%d", points, most));
    if (!mtilisprite)
        return;
    // Hidden before any return below, or the template's whole picture would show when there are
    // zero points.
    mtilisprite->setVisible(false);
    if (const auto old = m_actionPointBar.lock())
        old->removeFromParent(true);
    // The old bar is already gone here, so zero points leave none. The ratio in mpercent stays
    // that of the last bar, from which the next one starts.
    if (points == 0)
        return;
    // The bar draws the sprite's own picture, filling from the bottom edge.
    SpritePtr picture = mtilisprite->spriteFrame()
                            ? Sprite::createWithFrame(mtilisprite->spriteFrame())
                            : Sprite::createWithTexture(mtilisprite->texture(), mtilisprite->textureRect());
    auto bar = ProgressBar::create(std::move(picture));
    Node* parent = mtilisprite->parent();
    if (!bar || !parent)
        return;
    bar->setDirection(ProgressBar::Direction::BottomToTop);
    bar->setPosition(mtilisprite->position());
    bar->setScale(mtilisprite->scaleX(), mtilisprite->scaleY());
    parent->addChild(bar, mProcessExpText ? mProcessExpText->localZOrder() : 0);
    // An unchanged ratio sets the percentage directly, so a refresh that brings no new points does
    // not replay the fill.
    if (mpercent != ratio) {
        bar->setPercentage(mpercent * 100);
        bar->runAction(progressFromTo(ACTION_POINT_FILL_SECONDS, mpercent * 100, ratio * 100));
    } else {
        bar->setPercentage(ratio * 100);
    }
    mpercent = ratio;
    // Held weakly: the parent keeps the bar alive, and once the parent lets go this member finds
    // nothing to remove.
    m_actionPointBar = bar;
}

void MainStatusView::onChart(Node*)
{
    if (mPanel)
        if (Node* mark = mPanel->childByTag(MAIL_MARK_TAG)) {
            // The mark is hidden rather than removed, so it can be shown again; its actions are
            // stopped because a running one could go on changing it.
            mark->setVisible(false);
            mark->stopAllActions();
        }
    home::push(GAME_EVENT_MESSAGE_SHOW);
    home::playClick();
}

void MainStatusView::onButtonAchieveShow(Node*)
{
    home::push(GAME_EVENT_COLLECTION_ACTIVITY_SHOW);
    home::playClick();
}

void MainStatusView::onButtonChongShow(Node*)
{
    home::push(GAME_EVENT_RECHARGE_SHOW);
    home::playClick();
}

// Opens the player's information, not the settings; those are one tap further, behind
// userInfoUIView::onButtonOK.
void MainStatusView::onButtonSetting(Node*)
{
    home::push(GAME_EVENT_USER_INFO_SHOW);
    home::playClick();
}

// Offers the next purchase of action points, but buys nothing: it only asks for a dialog with the
// question. The count, the table row, the level and the gems are checked in that order. The first
// obstacle ends the method, with a tip or, for a missing player or row, silently. After 3
// purchases, row 4 sets the price.
void MainStatusView::onButtonUserInfo(Node*)
{
    const PlayerData* player = home::selfData();
    if (!player)
        return;
    const int purchases = player->GetBuyAcNum();
    if (purchases >= MOST_PURCHASES)
        return toast(home::ActionPointPurchasesUsedUp);
    const auto offer = findRow<BuyActionPointTable>(purchases + 1);
    if (!offer)
        return;
    if (player->GetLevel() < offer->requiredLevel())
        return toast(home::LevelTooLowToBuyActionPoints);
    // Gems are unsigned, so a negative price is first raised to 0; cast as it is, -5 would become
    // 4294967291.
    if (player->GetGem() < static_cast<unsigned>(std::max(0, offer->gemPrice())))
        return toast(home::NotEnoughGems);
    // The language text is the format string, so it must take the price first and the points
    // second, both as ints.
    const std::string question =
        formatText(kit::text(home::BuyActionPointsQuestion), offer->gemPrice(), offer->actionPoints());
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_MODAL_DIALOG_SHOW, {question});
}

} // namespace zelt
