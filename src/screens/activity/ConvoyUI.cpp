/*
 * Draws the escort screen in two pages, the player's own convoy and the list of convoys to
 * plunder, from records that server replies fill in. Taps mostly send a request and at most adjust
 * the button or page; the new state appears when a refresh event leads to onDataUpdate, which
 * redraws the page stored in DataPool. A one-second timer runs beside those redraws and writes the
 * countdown or the outcome text. Redraw and timer share the escort record, the clock fields and
 * the count and info containers, so a change to one has to be checked against the other. A claimed
 * reward comes back as a separate event and opens a popup.
 */
#include "screens/activity/ConvoyUI.h"

#include "base/Format.h"
#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "logic/SendLogicPacket.h"
#include "model/AdventureRules.h"
#include "model/DataPool.h"
#include "model/EscortDataClient.h"
#include "model/HandOver.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/PlayerData.h"
#include "model/SnatchData.h"
#include "screens/activity/ActivityKit.h"
#include "screens/activity/AdventureScreens.h"
#include "screens/activity/AdventureTexts.h"
#include "screens/home/HomePlayer.h"
#include "services/EventSystem.h"
#include "services/SystemTimer.h"
#include "ui/GameData.h"
#include "ui/GetGoodsListUIView.h"
#include "ui/Grades.h"
#include "ui/Kit.h"
#include "ui/OpponentRow.h"
#include "ui/StandardRow.h"

namespace zelt {
namespace {

using namespace adventure;
using Status = EscortDataClient::ConvoyStatus;

constexpr const char* TIMER = "convoy";
constexpr const char* ITEM_FRAME = "QV_equip_white_bg.png";
constexpr const char* MONEY_ICON = "QV_chengjiujinbibiao.png";
constexpr const char* EXP_ICON = "QV_item_jingyantubiao.png";
constexpr const char* HEAD_FRAME = "QV_wupinkuang.png";
constexpr const char* START_CAPTION = "QV_kaishihusong_sprite.png";
constexpr const char* CLAIM_CAPTION = "QV_Txt_getAward.png";
constexpr const char* PLUNDER_CAPTION = "QV_Txt_lootBtn.png";
// Indexed by escort level minus one, so level 1 takes the first picture and level 3 the last.
constexpr const char* LEVEL_TITLES[] = {"QV_Txt_convoyD.png", "QV_Txt_convoyZ.png", "QV_Txt_convoyG.png"};
constexpr Color3B COUNT_GREEN{0, 255, 0};
constexpr Color3B ARRIVED_RED{255, 0, 0};
constexpr Color3B WHITE{255, 255, 255};
constexpr Color3B VALUE_GREY{220, 220, 220};
constexpr float CAPTION_SIZE = 22;
constexpr float TEXT_SIZE = 24;
constexpr int INFO_Z = 10;
constexpr int HEAD_Z = 10;
// Seconds for one fade; a full blink is a fade out and a fade in, so 4 seconds.
constexpr float BLINK = 2.0f;
// Height of one plunder row as a share of the window's height. The list's window is 0.56 high, so
// four rows fit before it has to scroll.
constexpr float ROW = 0.14f;
constexpr int SECONDS_AN_HOUR = 3600;

void showNode(const std::weak_ptr<Node>& weak, bool shown)
{
    if (const auto node = weak.lock())
        node->setVisible(shown);
}

// Accepts weak pointers to node subclasses. The explicit conversion to a Node pointer makes the
// inner call pick the plain overload above instead of this template again.
template <class Kind>
void showNode(const std::weak_ptr<Kind>& weak, bool shown)
{
    showNode(std::weak_ptr<Node>(weak), shown);
}

/// A label placed and added to `parent`.
LabelPtr addLabel(Node& parent, std::string text, Vec2 at, float size, Color3B colour, const char* font, int z = 0)
{
    auto label = kit::label(std::move(text), size, colour, font);
    label->setPosition(at);
    parent.addChild(label, z);
    return label;
}

/// A caption under a reward picture, no wider than the step between the pictures.
void fitCaption(const LabelPtr& caption, float scale)
{
    // With a step of 137 the room is about 130: a caption 200 wide at scale 1 is shrunk to about
    // 0.65, while one 100 wide keeps its scale.
    const float room = 0.95f * static_cast<float>(ConvoyUIView::sm_nItemXOffset);
    const float wide = caption->contentSize().width * scale;
    caption->setScale(wide > room ? scale * room / wide : scale);
}

/// A fresh node in place of `old`, added to `parent`.
std::shared_ptr<Node> replaced(std::shared_ptr<Node>& old, Node& parent, Vec2 at)
{
    // Removing the old container takes its whole content with it, so callers can redraw from
    // nothing without tracking single labels or pictures. The caller's member keeps the new node
    // alive, which is why callers may hold a plain reference to it.
    if (old)
        old->removeFromParent(true);
    old = Node::create();
    old->setPosition(at);
    parent.addChild(old);
    return old;
}

void blink(const std::weak_ptr<Sprite>& weak, bool shown)
{
    const auto badge = weak.lock();
    if (!badge)
        return;
    // Stopping first keeps repeated calls from stacking blinks, and the opacity is reset because a
    // fade may have been cut off halfway, which would leave the badge dim.
    badge->stopAllActions();
    badge->setOpacity(255);
    badge->setVisible(shown);
    if (shown)
        badge->runAction(repeatForever(sequence(fadeOut(BLINK), fadeIn(BLINK))));
}

} // namespace

ConvoyUIView::ConvoyUIView()
{
    // Truncated to whole units: a window 960 wide gives 137. The value is static, so every view
    // shares it and the newest one constructed sets it.
    sm_nItemXOffset = static_cast<int>(kit::windowSize().width / 7);
}

std::shared_ptr<ConvoyUIView> ConvoyUIView::create()
{
    auto view = std::make_shared<ConvoyUIView>();
    return view->init() ? view : nullptr;
}

bool ConvoyUIView::init()
{
    m_scale = kit::uiScale();
    // The timer starts before the layout is bound; onTimerUpdate returns early as long as the
    // convoy node is missing.
    schedule(
        TIMER, [this](float) { onTimerUpdate(); }, TIMER_INTERVAL);
    return true;
}

void ConvoyUIView::bind(LayoutBinder& layout)
{
    // The strings have to match the names in the layout. Members are held weakly, since the node
    // tree owns the nodes, so each use locks the pointer and copes with a missing node.
    layout.member("mMainStatus", mMainStatus);
    bindStatusBar(layout, "mMainStatus");
    layout.member("mConvoyNode", mConvoyNode);
    layout.member("ShowItem1", ShowItem1);
    layout.member("ShowItem2", ShowItem2);
    layout.member("mStartConvoy", mStartConvoy);
    layout.member("mSpriteStartConvoy", mSpriteStartConvoy);
    layout.member("m_pConvoyNum", m_pConvoyNum);
    layout.member("ConvoyLevel", ConvoyLevel);
    layout.member("mbjui", mbjui);
    layout.member("mbjui1", mbjui1);
    layout.member("mDuiwu", mDuiwu);
    layout.member("LootNode", LootNode);
    layout.member("mloottxt", mloottxt);
    layout.member("mAction1", mAction1);
    layout.member("tipsHuSong", tipsHuSong);
    layout.member("tipsRueDuo", tipsRueDuo);
    layout.member("m_Number", m_Number);
    layout.member("m_number", m_number);
    layout.onTap("onStartConvoyBtnClick", &ConvoyUIView::onStartConvoyBtnClick);
    layout.onTap("onLootBtnClick", &ConvoyUIView::onLootBtnClick);
    layout.onTap("onConvoyBtnClick", &ConvoyUIView::onConvoyBtnClick);
    layout.onTap("backBtn", &ConvoyUIView::onButtonBack);
    layout.onTap("mDuiwubtn", &ConvoyUIView::onDuiwuBtn);
}

void ConvoyUIView::onLayoutLoaded()
{
    UpdataTips();
    onDataUpdate(false);
}

// Null while there is no player data; callers check the result before touching the record.
EscortDataClient* ConvoyUIView::escort()
{
    PlayerData* data = home::selfData();
    return data ? data->getEscortData() : nullptr;
}

// The open page lives in DataPool, not in the view, so a handler has to store it there before it
// asks for a redraw. Without a pool the escort page is assumed.
int ConvoyUIView::page()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? static_cast<int>(pool->getConvoyPlunder()) : ESCORT_PAGE;
}

void ConvoyUIView::UpdataTips()
{
    const EscortDataClient* record = escort();
    blink(tipsHuSong, record && record->getEscortNum() >= 1);
    blink(tipsRueDuo, record && record->getPlunderNum() >= 1);
}

void ConvoyUIView::onDataUpdate(bool full)
{
    // The bar is bound as a plain node, so the cast finds its slot interface; a node without that
    // interface is left alone.
    if (const NodePtr bar = mMainStatus.lock())
        if (auto* status = dynamic_cast<StatusBarSlot*>(bar.get()))
            status->onDataUpdate(full);
    showOpenTab(page());
    switch (page()) {
    case ESCORT_PAGE: onConvoy(); break;
    case PLUNDER_PAGE: LootShow(true); break;
    default: break;
    }
    if (const auto action = mAction1.lock()) {
        action->setVisible(true);
        action->setPosition({0, 0});
    }
}

void ConvoyUIView::setStartCaption(const char* picture)
{
    // The picture is looked up as a sprite frame first, and loaded as a texture of its own when no
    // such frame exists.
    if (const auto caption = mSpriteStartConvoy.lock())
        if (!caption->setSpriteFrame(picture))
            if (TexturePtr texture = LoadPvrCczImage::GetSingleton()->addImage(picture))
                caption->setTexture(std::move(texture));
}

void ConvoyUIView::showOpenTab(int open)
{
    constexpr const char* TABS[] = {"escort-page", "plunder-page"};
    // The range is tested before TABS is indexed, so a page number other than these two cannot
    // read past the array.
    activity::showOpenTab(*this, {TABS[ESCORT_PAGE], TABS[PLUNDER_PAGE]},
                          open == ESCORT_PAGE || open == PLUNDER_PAGE ? TABS[open] : "");
}

// Redraws the escort page and then settles which clock the timer runs: the convoy's remaining time
// or the wait for a refill. The rewards and the count are drawn first because the end of this
// method may hide the count again.
void ConvoyUIView::onConvoy()
{
    const Size window = kit::windowSize();
    showNode(LootNode, false);
    kit::clickSound();
    showAllItem();
    for (const auto& panel : {mbjui, mbjui1})
        if (const auto sprite = panel.lock()) {
            sprite->setVisible(true);
            sprite->setLocalZOrder(-2);
        }
    if (const auto lineUp = mDuiwu.lock())
        lineUp->setLocalZOrder(6);
    if (const auto node = mConvoyNode.lock()) {
        node->setPosition({0, 0});
        node->setVisible(true);
    }
    EscortDataClient* record = escort();
    if (!record)
        return;
    const int level = record->getEscrotLvl();
    if (const auto title = ConvoyLevel.lock()) {
        // A level outside 1 to 3 keeps the picture already shown.
        if (level >= 1 && level <= 3)
            if (TexturePtr texture = LoadPvrCczImage::GetSingleton()->addImage(LEVEL_TITLES[level - 1]))
                title->setTexture(std::move(texture));
        title->setScale(1.1f * m_scale);
        title->setPosition({0.5f * window.width, 0.695f * window.height});
    }
    // An idle convoy can set out while escorts are left; at 0 the button stays grey.
    if (record->getConvoyUIViewStatus() == Status::CONVOY_IDLE) {
        setStartCaption(START_CAPTION);
        if (const auto start = mStartConvoy.lock())
            start->setEnabled(record->getEscortNum() != 0);
    }
    // Until the escort's own data has come, Set out has nothing to act on: it stays grey rather than swallow a tap.
    if (record->getConvoyUIViewStatus() == Status::CONVOY_NOTHING_RECEIVED)
        if (const auto start = mStartConvoy.lock())
            start->setEnabled(false);
    // The remaining time is taken over once per server packet. Clearing the received flag keeps
    // later redraws from setting the clock back to the packet's value while the timer is counting
    // it down. For example, 125 seconds become 2 minutes and 5 seconds.
    if (record->getEscrotMark() == 0 && record->isRecvGCSendEscortDataPacket()) {
        record->setRecvGCSendEscortDataPacket(0);
        m_remaining = record->getRemainingTime();
        // A negative time means there is nothing to count, so the record's time is zeroed and the
        // timer's countdown is switched off.
        if (m_remaining < 0) {
            record->setRemainingTime(0);
            record->setCountDown(0);
        } else {
            m_minutes = m_remaining / 60;
            m_seconds = m_remaining % 60;
            record->setCountDown(1);
        }
    }
    // With no escorts left the text for the refill wait takes the place of the count, so the count
    // is hidden before the countdown is switched on. The timer recognises this case by a status
    // other than running and an escort number of 0.
    if (record->getEscortNum() == 0 && record->getEscrotMark() == 1 &&
        record->getConvoyUIViewStatus() != Status::CONVOY_NOTHING_RECEIVED) {
        if (m_countContainer)
            m_countContainer->setVisible(false);
        startRefillCountdown();
        record->setCountDown(1);
    }
}

// Reckoned from the server's clock, so a wrong clock on the device does not shift the wait.
// Without a timer service the time of day counts as 0:00:00. A wait of 7385 seconds is split into
// 2 hours, 3 minutes and 5 seconds; these fields are shared with the running convoy's countdown.
void ConvoyUIView::startRefillCountdown()
{
    const SystemTimer* timer = SystemTimer::GetSingleton();
    const std::tm now = timer ? timer->GetServerDate() : std::tm{};
    m_refillLeft = secondsToNextRefill(now.tm_hour, now.tm_min, now.tm_sec);
    m_hours = m_refillLeft / SECONDS_AN_HOUR;
    m_minutes = m_refillLeft % SECONDS_AN_HOUR / 60;
    m_seconds = m_refillLeft % 60;
}

void ConvoyUIView::showAItem(const char* frame, const std::string& icon, int value, Vec2 point, bool fromSheet,
                             Node& parent)
{
    // A reward worth 0 or without an icon leaves its place empty, frame included.
    if (icon.empty() || value == 0)
        return;
    SpritePtr frameSprite = kit::picture(frame);
    if (frameSprite) {
        frameSprite->setPosition(point);
        frameSprite->setScale(m_scale);
        parent.addChild(frameSprite);
    }
    // The icon is either a frame of a loaded sheet or a picture file of its own, and the caller
    // has to say which. If it cannot be found, the frame and the number are still drawn.
    SpritePtr iconSprite = fromSheet ? kit::picture(icon) : nullptr;
    if (!fromSheet)
        if (TexturePtr texture = LoadPvrCczImage::GetSingleton()->addImage(icon))
            iconSprite = Sprite::createWithTexture(std::move(texture));
    if (iconSprite) {
        iconSprite->setPosition(point);
        iconSprite->setScale(m_scale);
        parent.addChild(iconSprite);
    }
    // Without a frame the size is zero and the number falls on the centre point itself.
    const Size frameSize = frameSprite ? frameSprite->contentSize() : Size{};
    auto number = addLabel(parent, formatText("%5d", value),
                           {point.x + frameSize.width * m_scale / 10, point.y - frameSize.height * m_scale / 3.5f},
                           TEXT_SIZE, VALUE_GREY, kit::BODY_FONT, 1);
    number->setScale(m_scale);
}

// Rebuilds the rewards, the line-up and the number of escorts left, each in its own container so
// that one can be replaced without the others. It needs the record, the convoy node and both
// placeholders, and draws nothing if one is missing.
void ConvoyUIView::showAllItem()
{
    EscortDataClient* record = escort();
    const auto convoy = mConvoyNode.lock();
    const auto first = ShowItem1.lock();
    const auto second = ShowItem2.lock();
    if (!record || !convoy || !first || !second)
        return;
    // The two placeholders are never shown; they mark where the reward row and the line-up row
    // begin.
    first->setVisible(false);
    second->setVisible(false);
    const Vec2 p1 = first->position();
    const Vec2 p2 = second->position();
    const auto d = static_cast<float>(sm_nItemXOffset);

    // Every rebuild replaces the pictures and captions of the one before.
    Node& rewards = *replaced(m_rewardContainer, *convoy, {0, 0});
    // The default is written into the record, not just drawn, so later reads see it too. The
    // special item below is treated the same way.
    if (record->getEscrotMoney() == 0)
        record->setEscrotMoney(DEFAULT_MONEY);
    showAItem(ITEM_FRAME, MONEY_ICON, record->getEscrotMoney(), p1, false, rewards);
    const LabelPtr money =
        addLabel(rewards, kit::text(MoneyCaption), {p1.x, 0.87f * p1.y}, CAPTION_SIZE, kit::IVORY, kit::BODY_FONT);
    money->setVisible(record->getEscrotMoney() > 0);
    fitCaption(money, m_scale);
    showAItem(ITEM_FRAME, EXP_ICON, record->getExp(), {p1.x + d, p1.y}, true, rewards);
    const LabelPtr exp = addLabel(rewards, kit::text(ExperienceCaption), {p1.x + 0.95f * d, 0.87f * p1.y}, CAPTION_SIZE,
                                  kit::IVORY, kit::BODY_FONT);
    exp->setVisible(record->getExp() > 0);
    fitCaption(exp, m_scale);
    if (record->getSpecialItemID() == 0)
        record->setSpecialItemID(DEFAULT_SPECIAL_ITEM);
    if (record->getSpecialItemComm()) {
        const auto look = GameData::shared().findCommonItem(record->getSpecialItemID());
        if (look) {
            showAItem(ITEM_FRAME, look->icon, 1, {p1.x + 2 * d, p1.y}, true, rewards);
            // A long name takes two lines under its picture.
            const LabelPtr name = addLabel(rewards, look->name, {p1.x + 2 * d, 0.875f * p1.y}, CAPTION_SIZE,
                                           gradeColour(look->grade, kit::IVORY), kit::BODY_FONT);
            // The label is scaled afterwards, so the wrapping width is divided by the scale: at
            // scale 0.5 and a step of 137 it is about 260 units, which appear as about 130.
            name->setDimensions({0.95f * d / m_scale, 0});
            name->setHorizontalAlignment(TextAlign::Center);
            // Anchored at the top and raised by half a line, so that a second line grows downwards
            // and not into the picture.
            name->setAnchorPoint({0.5f, 1});
            name->setPosition({p1.x + 2 * d, 0.875f * p1.y + CAPTION_SIZE * m_scale / 2});
            name->setScale(m_scale);
        }
    }

    Node& lineUp = *replaced(m_lineUpContainer, *convoy, {0, 0});
    if (const PlayerData* data = home::selfData()) {
        int i = 0;
        // The first empty slot ends the line-up; heroes behind a gap are not drawn. Hero number i,
        // counted from 0, stands i steps to the right of the placeholder.
        for (const ObjectHero* hero : *data->GetFightHero()) {
            if (!hero)
                break;
            const Vec2 at{p2.x + static_cast<float>(i) * d, p2.y - 7};
            row::framedIcon(lineUp, ObjectHero::getIconById(hero->GetTableID()), HEAD_FRAME, at, m_scale, HEAD_Z - 1);
            ++i;
        }
    }

    const int status = record->getConvoyUIViewStatus();
    // While a convoy is under way or waits to be claimed, the count is not rebuilt; the timer
    // hides the old label and writes its own text in that place.
    if (status == Status::CONVOY_RUNNING || status == Status::CONVOY_OVER_PLUNDERED || status == Status::CONVOY_OVER) {
        showNode(m_pConvoyNum, false);
        return;
    }
    const Size window = kit::windowSize();
    // A fresh container and label are visible again even if the timer or onConvoy had hidden the
    // ones before.
    Node& count = *replaced(m_countContainer, *convoy, {0.62f * window.width, 0.2f * window.height});
    m_countLabel =
        addLabel(count, formatText("%d/%d", record->getEscortNum(), ESCORTS_PER_REFILL),
                 {0.005f * window.width - 7, 0.01f * window.height + 2}, TEXT_SIZE, COUNT_GREEN, kit::BODY_FONT);
    showNode(m_pConvoyNum, record->getEscortNum() != 0);
    // The escorts left take the place of the last convoy's word ("arrived", "plundered"), which the timer would
    // otherwise leave over them until its next second.
    if (record->getEscortNum() != 0 && m_infoContainer)
        m_infoContainer->removeAllChildren();
}

// Runs once a second and rebuilds the info text from nothing, so a return before a label is added
// leaves that place empty. A finished convoy gets its outcome and an enabled claim button;
// otherwise the text is the running countdown or the wait for a refill, and both of those need the
// record's countdown switched on.
void ConvoyUIView::onTimerUpdate()
{
    EscortDataClient* record = escort();
    const auto convoy = mConvoyNode.lock();
    if (!record || !convoy)
        return;
    const Size window = kit::windowSize();
    Node& info = *replaced(m_infoContainer, *convoy, {0.62f * window.width, 0.2f * window.height});
    const auto lineUp = mDuiwu.lock();
    const Vec2 anchor = lineUp ? lineUp->position() : Vec2{};
    const int status = record->getConvoyUIViewStatus();
    Color3B colour = WHITE;
    if (status == Status::CONVOY_OVER_PLUNDERED || status == Status::CONVOY_OVER) {
        const bool plundered = status == Status::CONVOY_OVER_PLUNDERED;
        setStartCaption(CLAIM_CAPTION);
        if (const auto start = mStartConvoy.lock())
            start->setEnabled(true);
        if (plundered)
            kit::clickSound();
        colour = plundered ? COUNT_GREEN : ARRIVED_RED;
        const std::string words =
            plundered ? kit::text(EscortPlundered) : formatText(kit::text(EscortArrived), std::string());
        addLabel(info, words, {anchor.x - 80, anchor.y}, TEXT_SIZE, colour, kit::BOLD_FONT, INFO_Z);
        if (m_countContainer && m_countLabel)
            m_countLabel->setVisible(false);
        showNode(m_pConvoyNum, false);
    }
    if (!record->isCountDown())
        return;
    std::string words;
    if (status == Status::CONVOY_RUNNING) {
        if (m_countContainer && m_countLabel)
            m_countLabel->setVisible(false);
        if (const auto start = mStartConvoy.lock(); start && start->isEnabled())
            start->setEnabled(false);
        // Borrows a minute when the seconds run out: 1:00 becomes 0:59. From 0:00 the minutes drop
        // to -1, which marks the end below.
        if (--m_seconds < 0) {
            --m_minutes;
            if (m_minutes >= 0)
                m_seconds = 59;
        }
        if (m_minutes < 0) {
            m_minutes = 0;
            m_seconds = 0;
            // The record's remaining time is still the value the packet brought, as the countdown
            // works on the view's own fields. If it was not 0, the server is asked for the
            // convoy's new state.
            if (record->getRemainingTime() != 0)
                SendLogicPacket::ASKEnterEscort();
            if (const auto start = mStartConvoy.lock())
                start->setEnabled(true);
            // Switching the countdown off makes the next ticks return early, so the request above
            // is sent once and not every second.
            record->setCountDown(0);
        }
        words = formatText(kit::text(EscortRunning), m_minutes, m_seconds);
    } else {
        // While escorts are left, the count drawn by showAllItem occupies this spot and no wait is
        // shown.
        if (record->getEscortNum() > 0)
            return;
        if (m_countContainer)
            m_countContainer->setVisible(false);
        // The wait runs to the next of noon, evening and midnight, when the escorts fill up again.
        if (--m_refillLeft <= 0) {
            SendLogicPacket::ASKEnterEscort();
            // Starting the next wait at once keeps the value from staying at or below 0, which
            // would send a request on every tick.
            startRefillCountdown();
        } else {
            m_hours = m_refillLeft / SECONDS_AN_HOUR;
            m_minutes = m_refillLeft % SECONDS_AN_HOUR / 60;
            m_seconds = m_refillLeft % 60;
        }
        words = formatText(kit::text(EscortRefill), m_hours, m_minutes, m_seconds);
    }
    addLabel(info, words, {anchor.x - 100, anchor.y}, TEXT_SIZE, colour, kit::BODY_FONT, INFO_Z);
    showNode(m_pConvoyNum, false);
}

// One button with two uses, chosen by the convoy's status: set out when idle, claim when finished.
// In the other statuses a tap does nothing.
void ConvoyUIView::onStartConvoyBtnClick()
{
    EscortDataClient* record = escort();
    if (!record)
        return;
    switch (record->getConvoyUIViewStatus()) {
    case Status::CONVOY_IDLE:
        kit::clickSound();
        SendLogicPacket::ASKStartEscort();
        setStartCaption(CLAIM_CAPTION);
        // Greyed at once, so a second tap cannot send another start before the server answers.
        if (const auto start = mStartConvoy.lock())
            start->setEnabled(false);
        break;
    case Status::CONVOY_OVER_PLUNDERED:
    case Status::CONVOY_OVER:
        // The status changes before the requests go out, so a repeated tap falls to the default
        // case and does not claim twice. The reward is asked for first, then the escort's state.
        record->setConvoyUIViewStatus(Status::CONVOY_COLLECTING);
        SendLogicPacket::ASKGetRewards();
        SendLogicPacket::ASKEnterEscort();
        break;
    default: break;
    }
}

void ConvoyUIView::onConvoyBtnClick()
{
    showNode(LootNode, false);
    showNode(mConvoyNode, true);
    SendLogicPacket::ASKEnterEscort();
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setConvoyPlunder(static_cast<ConvoyPlunderType>(ESCORT_PAGE));
    // Has to follow the page change above, since the redraw asks the pool which page is open. It
    // shows the record at hand until the server's reply brings a newer one.
    onDataUpdate(true);
    kit::clickSound();
}

// Switches the page without building the list: the rivals are requested here, and LootShow draws
// them when the next data update finds the plunder page open.
void ConvoyUIView::onLootBtnClick()
{
    SendLogicPacket::ASKEnterLootDate();
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setConvoyPlunder(static_cast<ConvoyPlunderType>(PLUNDER_PAGE));
    showOpenTab(PLUNDER_PAGE);
    kit::clickSound();
    if (const auto loot = LootNode.lock())
        loot->setPosition({0, 0});
    showNode(mConvoyNode, false);
    showNode(LootNode, true);
}

void ConvoyUIView::onButtonBack()
{
    kit::pushEvent(GAME_EVENT_ACTIVITY_QIYU_SHOW);
    kit::clickSound();
}

void ConvoyUIView::onDuiwuBtn()
{
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setShowHeroUI(static_cast<mHeroShowUIType>(1));
    kit::pushEvent(GAME_EVENT_HERO_OPERATE_SHOW);
}

void ConvoyUIView::LootShow(bool show)
{
    const auto loot = LootNode.lock();
    if (!show || !loot)
        return;
    // Dropped before the candidates are looked up, so missing data leaves no list behind instead
    // of an outdated one.
    if (m_plunderList) {
        m_plunderList->removeFromParent(true);
        m_plunderList.reset();
    }
    if (DataPool* pool = DataPool::GetSingleton())
        pool->m_battleFrom = BATTLE_FROM_CONVOY_PLUNDER;
    const DataPool* pool = DataPool::GetSingleton();
    const SnatchData* candidates = pool ? pool->getLootData() : nullptr;
    if (!candidates)
        return;
    const Size window = kit::windowSize();
    const float w = window.width;
    const float h = window.height;
    // The list is as tall as the rows it draws.
    const size_t rows = candidates->GetMemberNum() > 0 ? candidates->getTop10().size() : 0;
    // On a window 640 high, five rows make a content height of 448, while about 358 of it shows at
    // a time.
    const float height = ROW * static_cast<float>(rows) * h;
    m_plunderList = ScrollList::create({w, 0.56f * h}, height);
    const float top = m_plunderList->contentHeight();
    // Held weakly because the view owns the list and the list's buttons hold the callback; a
    // strong pointer would keep the view alive in a circle. The call needs the view to be owned by
    // a shared pointer, as create makes it.
    const std::weak_ptr<ConvoyUIView> self = std::static_pointer_cast<ConvoyUIView>(shared_from_this());
    for (size_t i = 0; i < rows; ++i) {
        const SnatchCompetitor& rival = *candidates->getTop10()[i];
        Opponent who{
            .guid = rival.getGuid(), .name = rival.getName(), .level = rival.getLevel(), .vipLevel = rival.getVipLvl()};
        for (const SnatchCompetitorHero& hero : rival.getHeros())
            who.heroIds.push_back(hero.tableId);
        // Rows are placed downwards from the top of the content: the first centre lies half a row,
        // 0.07 of the height, below it, and each further one 0.14 lower.
        const Vec2 centre{0.5f * w, (-0.07f - ROW * static_cast<float>(i)) * h + top};
        addOpponentRow(m_plunderList->content(), m_plunderList->menu(), centre, who, OpponentRowOptions{});
        // A convoy without an owner's identifier cannot be plundered.
        if (rival.getGuid() == 0)
            continue;
        const kit::CaptionedButton plunder =
            row::button(m_plunderList->menu(), m_plunderList->content(), centre + Vec2{0.36f * w, 0}, PLUNDER_CAPTION,
                        0.9f * m_scale, m_plunderList->guarded([self](MenuItem& sender) {
                            if (const auto view = self.lock())
                                view->itemCallBack(&sender);
                        }));
        if (plunder.item) {
            // itemCallBack reads this back as uint64_t exactly; a value stored under another type
            // would make the tap do nothing.
            plunder.item->setUserData(rival.getGuid());
            plunder.item->setName("plunder-" + std::to_string(i));
        }
        if (plunder.caption)
            plunder.caption->setScale(0.7f * m_scale);
    }
    m_plunderList->setPosition({0, 0.155f * h});
    m_plunderList->showTop();

    // The count of plunders left replaces the one of the last redraw.
    if (m_plunderCount)
        m_plunderCount->removeFromParent(true);
    if (const auto caption = mloottxt.lock()) {
        caption->setPosition({0.475f * w, 0.135f * h});
        // Placed 30 units past the caption's right edge, so it follows the caption's width.
        m_plunderCount = addLabel(*loot, formatText("%2d", candidates->GetPlunderCount()),
                                  {caption->position().x + caption->contentSize().width / 2 + 30, 0.135f * h}, 30,
                                  kit::GOLD, kit::BOLD_FONT);
        m_plunderCount->setScale(m_scale);
    }
    loot->addChild(m_plunderList);
    loot->setPosition({0, 0});
}

void ConvoyUIView::itemCallBack(Node* sender)
{
    const DataPool* pool = DataPool::GetSingleton();
    SnatchData* candidates = pool ? pool->getLootData() : nullptr;
    // The pointer form of any_cast gives null on a wrong or empty value instead of throwing, so a
    // sender without an identifier is ignored.
    const uint64_t* guid = sender ? std::any_cast<uint64_t>(&sender->userData()) : nullptr;
    if (!candidates || !guid)
        return;
    // The choice is recorded before the fight is requested. With no plunders left, nothing is sent
    // and the player gets a tip instead.
    if (candidates->GetPlunderCount() != 0) {
        // The fight's result shows what the row said the plunder wins.
        candidates->choose(*guid);
        SendLogicPacket::SnatchArena(*guid);
        return;
    }
    kit::showTip(kit::text(NoPlundersLeft));
    kit::clickSound();
}

// Last step of a claim: the goods are read from the pool and listed in a popup above the page.
// Without goods, or if the popup cannot be made, nothing opens.
void ConvoyUIView::onTipResult()
{
    const DataPool* pool = DataPool::GetSingleton();
    const GetGoods* goods = pool ? pool->getGetGoods() : nullptr;
    if (!goods)
        return;
    if (auto popup = GetGoodsListUIView::createGoodsList(RewardList::of(*goods), nullptr))
        addChild(popup, GetGoodsListUIView::Z_ORDER);
}

void ConvoyUI::CareEvent()
{
    // The base class registers its own events first; the reward event is added to them, and
    // leaving out the base call would drop those.
    Screen::CareEvent();
    careAbout(GAME_EVENT_TIPITEM_SHOW);
}

void ConvoyUI::OnGameEvent(const tGameEventData* event)
{
    // Handled here completely and not passed on; other events go to the base class.
    if (event->id() == GAME_EVENT_TIPITEM_SHOW)
        return getTip();
    Screen::OnGameEvent(event);
}

void ConvoyUI::getTip()
{
    // The reward event may arrive while the screen is hidden or has no view, and is then ignored.
    if (IsShow() && view())
        view()->onTipResult();
}

ScreenFactory convoyScreen()
{
    return screenOfClass<ConvoyUI>();
}

} // namespace zelt
