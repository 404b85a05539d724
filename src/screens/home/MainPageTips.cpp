// The main page's tip marks and its chat line: both only read the model.

#include "base/Format.h"
#include "base/Log.h"
#include "base/Saturate.h"
#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "model/AchievementData.h"
#include "model/ChatData.h"
#include "model/DataPool.h"
#include "model/MailData.h"
#include "model/PlayerData.h"
#include "model/QuestData.h"
#include "model/WoodsData.h"
#include "screens/home/HomePlayer.h"
#include "screens/home/MainPageUI.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/AchieveGroup.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt {
namespace {

// One fade takes this long, so a full blink, out and in again, lasts four seconds.
constexpr float TIP_FADE_SECONDS = 2.0f;

// Achievement groups and states that the marks read.
constexpr int GROUP_SIGN_IN = 0;
constexpr int GROUP_VIP = 2;
constexpr int GROUP_CLEARANCE = 3;
constexpr int GROUP_REWARDS = 5;
constexpr int GROUP_MORE_REWARDS = 6;
constexpr int GROUP_RECHARGE = 7;
constexpr int NOT_REACHED = 0;
constexpr int CLAIMABLE = 1;
// An achievement id, not a group number. It belongs to the VIP group, where one mark skips it and
// another looks for it.
constexpr int GIFT_PACK = 1001;
constexpr int NO_ACHIEVEMENT = -1;
/// A VIP gift's achievement id is this plus the VIP level it needs.
constexpr int VIP_GIFT_BASE = 3000;
constexpr int TASK_CLAIMED = 2;

constexpr float CHAT_SIZE = 26;
constexpr int LINE_Z = 100;
constexpr int ELLIPSIS_Z = 101;
// Fractions of the chat background's size, not points.
constexpr float LINE_LEFT = 0.01f;
constexpr float LINE_WIDEST = 0.9f;
constexpr float LINE_HEIGHT = 0.43f;

AchievementData* achievements()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->getAchievementData() : nullptr;
}

/// The members of an achievement group, for a group named by the group table; null when its row is missing.
const AchievementData::Members* listedGroup(int group)
{
    AchievementData* data = achievements();
    const auto row = findRow<AchieveGroupTable>(group);
    return data && row ? data->getAchievesWithGroup(row->id()) : nullptr;
}

// Unlike listedGroup, this asks by number directly and needs no row in the group table.
const AchievementData::Members* group(int number)
{
    AchievementData* data = achievements();
    return data ? data->getAchievesWithGroup(number) : nullptr;
}

// A missing group and null entries count as no match, so the mark stays dark.
bool anyWithStatus(const AchievementData::Members* members, int status)
{
    return members && std::any_of(members->begin(), members->end(), [status](const Achieve* achieve) {
               return achieve && achieve->getStatus() == status;
           });
}

// Sets `known` to whether there is at least one message to judge by. With no mail data or an empty
// list it is false, and updateTips then leaves the mail mark as it was.
bool unreadMail(bool& known)
{
    const DataPool* pool = DataPool::GetSingleton();
    const MailData* mail = pool ? pool->getMailData() : nullptr;
    known = mail && !mail->getMail().empty();
    return known && std::any_of(mail->getMail().begin(), mail->getMail().end(), [](const Message* message) {
               return message && message->getStatus() == Message::STATUS_UNREAD;
           });
}

bool vipGiftWaiting(const PlayerData* player)
{
    const AchievementData::Members* members = listedGroup(GROUP_VIP);
    return player && members && std::any_of(members->begin(), members->end(), [player](const Achieve* achieve) {
               // The pack has to be skipped by id: 1001 - 3000 is -1999, which would pass the
               // level test at VIP level 0. A real gift such as 3005 needs level 5, since 3005 -
               // 3000 = 5.
               return achieve && achieve->getId() != GIFT_PACK && achieve->getStatus() == NOT_REACHED &&
                      saturatingSub(achieve->getId(), VIP_GIFT_BASE) <= player->GetVipLevel();
           });
}

// Waiting is the default answer: no group, an empty one, a null first entry or id -1 all give
// true. Just one case gives false, a first entry that is the pack with a status other than
// claimable. So 1001 with status 0 gives false, while 1001 with status 1 or a first entry 3001
// gives true.
bool giftPackWaiting()
{
    const AchievementData::Members* members = group(GROUP_VIP);
    if (!members || members->empty() || !members->front() || members->front()->getId() == NO_ACHIEVEMENT)
        return true;
    const Achieve* first = members->front();
    return !(first->getId() == GIFT_PACK && first->getStatus() != CLAIMABLE);
}

bool tasksWaiting()
{
    const DataPool* pool = DataPool::GetSingleton();
    const QuestData* quests = pool ? pool->getQuestData() : nullptr;
    return quests && std::any_of(quests->getQuest().begin(), quests->getQuest().end(),
                                 [](const auto& quest) { return quest && quest->getStatus() != TASK_CLAIMED; });
}

// Remaining escorts, plunders or ladder tries settle the answer before the tree is looked at, so
// missing woods data matters only once these are used up.
bool adventureWaiting(PlayerData* player)
{
    if (!player)
        return false;
    const EscortDataClient* escort = player->getEscortData();
    if (escort->getEscortNum() > 0 || escort->getPlunderNum() > 0 || player->getLadderTimes() > 0)
        return true;
    const DataPool* pool = DataPool::GetSingleton();
    const WoodsData* woods = pool ? pool->GetWoodData() : nullptr;
    const SelfWoodData* tree = woods ? woods->GetSelfWoodData() : nullptr;
    if (!tree)
        return false;
    // The cooldown holds back the snatches but not the level test. With two snatches left and a
    // cooldown of 30 the mark still lights if the player is level 12 and the tree level 11.
    return (player->getSnatchData()->GetPlunderCount() > 0 && tree->GetRobCD() <= 0) ||
           player->GetLevel() > tree->getLevel();
}

Color3B chatColour(ENUM_CHAT_TYPE type, Color3B fallback)
{
    switch (type) {
    case CHAT_TYPE_PRIVATE:
    case CHAT_TYPE_WORLD: return {0, 255, 0};
    case CHAT_TYPE_SYSTEM:
    case CHAT_TYPE_NOTICE: return {255, 0, 0};
    default: return fallback;
    }
}

} // namespace

// The blink repeats without end, so hiding has to stop it as well as make the mark invisible.
// Showing adds a blink without stopping an earlier one, so a mark should be hidden before it is
// shown again.
void MainPageUIView::runTipsAction(Node* mark, bool show)
{
    if (!mark)
        return;
    if (show) {
        mark->setVisible(true);
        mark->runAction(repeatForever(sequence(fadeOut(TIP_FADE_SECONDS), fadeIn(TIP_FADE_SECONDS))));
    } else {
        mark->stopAllActions();
        mark->setVisible(false);
    }
}

// An index outside the marks is ignored, and so is a mark the layout does not have, because
// runTipsAction accepts null.
void MainPageUIView::showorHideTips(int index, bool show)
{
    if (index >= 0 && index < TIP_MARKS)
        runTipsAction(m_tips[static_cast<size_t>(index)].get(), show);
}

// The hall, item and equipment marks are not decided here; they keep the hidden state that
// onLayoutLoaded gives them.
void MainPageUIView::updateTips()
{
    PlayerData* player = home::selfData();
    bool mailKnown = false;
    const bool unread = unreadMail(mailKnown);
    if (mailKnown)
        showorHideTips(MARK_MAIL, unread);
    showorHideTips(MARK_VIP, vipGiftWaiting(player));
    showorHideTips(MARK_REWARDS, anyWithStatus(group(GROUP_REWARDS), CLAIMABLE) ||
                                     anyWithStatus(group(GROUP_MORE_REWARDS), CLAIMABLE));
    showorHideTips(MARK_SIGN_IN, anyWithStatus(listedGroup(GROUP_SIGN_IN), CLAIMABLE));
    showorHideTips(MARK_RECHARGE, anyWithStatus(listedGroup(GROUP_RECHARGE), CLAIMABLE));
    showorHideTips(MARK_CLEARANCE, anyWithStatus(listedGroup(GROUP_CLEARANCE), CLAIMABLE));
    showorHideTips(MARK_GIFT_PACK, giftPackWaiting());
    showorHideTips(MARK_TASKS, tasksWaiting());
    showorHideTips(MARK_ADVENTURE, adventureWaiting(player));
}

void MainPageUIView::updateChatMessageInfo()
{
    const DataPool* pool = DataPool::GetSingleton();
    const ChatData* chat = pool ? pool->GetChatData() : nullptr;
    const int count = chat ? chat->GetMsgNumber(ChatData::ALL_CHANNEL) : 0;
    if (count == 0 || !mMessage)
        return;
    Record record;
    // Messages count from 0, so with 12 of them the newest is number 11. The early return on a
    // count of 0 keeps this index from becoming -1.
    chat->GetChatMsg(ChatData::ALL_CHANNEL, record, count - 1);
    const std::string line = record.senderName + ":" + record.text;
    log::debug("{}-{}-{}", kit::windowSize().width / 18, count, line);

    const Size box = mMessage->contentSize();
    if (!m_chatLine || !m_chatEllipsis) {
        m_chatLine = Label::create({}, kit::BOLD_FONT, CHAT_SIZE);
        m_chatLine->setColor(chatColour(record.type, m_chatLine->color()));
        m_chatLine->setAnchorPoint({0, 0.5f});
        m_chatLine->setPosition(LINE_LEFT * box.width, 0.5f * box.height);
        m_chatEllipsis = Label::create("...", kit::BOLD_FONT, CHAT_SIZE);
        m_chatEllipsis->setColor(m_chatLine->color());
        m_chatEllipsis->setAnchorPoint({0, 0.5f});
        mMessage->addChild(m_chatLine, LINE_Z);
        mMessage->addChild(m_chatEllipsis, ELLIPSIS_Z);
    }
    m_chatLine->setString(line);
    // In a box 600 wide the limit is 540: a line measuring 700 is confined to 540 and the dots
    // appear.
    if (m_chatLine->contentSize().width >= LINE_WIDEST * box.width) {
        m_chatLine->setDimensions({LINE_WIDEST * box.width, LINE_HEIGHT * box.height});
        m_chatEllipsis->setVisible(true);
    } else {
        m_chatEllipsis->setVisible(false);
    }
    // Placed last because the line's width may just have changed. Both labels are anchored at
    // their left edge, so in that box the dots start at 6 + 540 + 1 = 547.
    m_chatEllipsis->setPosition(LINE_LEFT * box.width + m_chatLine->contentSize().width + 1, 0.5f * box.height);
}

} // namespace zelt
