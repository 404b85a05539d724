/*
 * Sends the requests for campaign, arena, chat, mail, tasks, activities, war tree, convoy, tower
 * and escort. Requests with no content or a single value go through small templates, and the
 * others fill their packet in place. Some methods also change the model: those that start a fight
 * record its stage or origin, which is state shared through the campaign manager and the data
 * pool. Lists that have already been fetched, or asked for, are not requested again.
 */
#include "logic/SendLogicPacket.h"

#include "logic/LogicSupport.h"
#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/EscortDataClient.h"
#include "model/HuoDongData.h"
#include "model/PlayerData.h"
#include "model/QuestData.h"
#include "protocol/packets/Activity.h"
#include "protocol/packets/Announcement.h"
#include "protocol/packets/Arena.h"
#include "protocol/packets/Campaign.h"
#include "protocol/packets/Charge.h"
#include "protocol/packets/Escort.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Journey.h"
#include "protocol/packets/Mail.h"
#include "protocol/packets/Mission.h"
#include "protocol/packets/Tower.h"
#include "protocol/packets/Vip.h"
#include "protocol/packets/WarTree.h"
#include "services/UtilTools.h"
#include "tables/Text.h"

#include <algorithm>
#include <array>

namespace zelt {

namespace {

/// Activity ids by what taking part in them sends.
constexpr int FIRST_CHEESE = 1;
constexpr int LAST_CHEESE = 3;
// EnjoyHuoDong tests these ids by their bounds, so each range must stay unbroken and must not
// overlap the other: 1 to 3 send the cheese request, 4 to 12 the stage request.
constexpr int FIRST_STAGE = 4;
constexpr int LAST_STAGE = 12;
/// The fight stage id of a fight that is no stage.
constexpr int NO_STAGE = -1;

// Works for any packet type with an m_value field. The result of send is returned, though many
// callers have no use for it.
template <class Request>
int sendValue(int32_t value)
{
    Request packet;
    packet.m_value = value;
    return SendLogicPacket::send(packet);
}

// For requests whose type alone says everything. The result of send is dropped, so a method that
// must react to failure cannot use this.
template <class Request>
void sendEmpty()
{
    Request packet;
    SendLogicPacket::send(packet);
}

template <class Request>
void sendSix(const X_GUID* heroes)
{
    Request packet;
    // The caller's array must hold at least as many guids as the packet's own, since a bare
    // pointer carries no length. A null pointer sends the packet's default entries.
    if (heroes)
        std::copy(heroes, heroes + packet.m_heroes.size(), packet.m_heroes.begin());
    SendLogicPacket::send(packet);
}

// The tower steps share one packet and differ in the operation. Callers pass 0 for the number
// their step does not use, and receive the result of send through the last argument.
void stairAsk(CGStairAskPacket::STAIROPT operation, int group, int plus, int& result)
{
    CGStairAskPacket packet;
    packet.m_optType = operation;
    packet.m_monsterGroup = group;
    packet.m_plusIndex = plus;
    result = SendLogicPacket::send(packet);
}

// Remembers which stage the coming fight belongs to. Without a campaign manager it does nothing.
void setFightStage(int stageId)
{
    if (CopySceneManager* map = logic::campaign())
        map->setFightSceneId(stageId);
}

} // namespace

void SendLogicPacket::askSceneList(int groupId, bool changeGroup)
{
    CopySceneManager* map = logic::campaign();
    CopySceneGroup* chapter = map ? map->getCopySceneGroupById(groupId) : nullptr;
    // Stored before the paths part, so the flag is up to date both for a chapter already loaded
    // and for one whose list is still to come.
    if (map)
        map->setChangeGroup(changeGroup);
    // A chapter can only have come from the map, so the map is known to exist inside this branch.
    // No request goes out; the event makes the screens refresh from the data already held.
    if (chapter && chapter->isAsked()) {
        if (changeGroup)
            map->setCurSceneGroup(chapter);
        logic::push(GAME_EVENT_LEVELLIST_UPDATA);
        return;
    }
    sendValue<CGAskCopySceneListPacket>(groupId);
}

void SendLogicPacket::Battle(unsigned long long target, bool flag, int copySceneId)
{
    CGAskFightPacket packet;
    // The flag is inverted on the way out: true sends 0, false sends 1.
    packet.m_objType = flag ? 0 : 1;
    packet.m_target = X_GUID(target);
    packet.m_copySceneId = copySceneId;
    // The stage is recorded only once the packet is out, so a failed send leaves the earlier value
    // in place.
    if (send(packet))
        setFightStage(copySceneId);
}

void SendLogicPacket::ASKWipeout(unsigned long long target, int copySceneId)
{
    CGVIPMopUpPacket packet;
    packet.m_target = X_GUID(target);
    packet.m_copySceneId = copySceneId;
    send(packet);
}

void SendLogicPacket::ASKBuyTimes(int copySceneId)
{
    CGVIPBuyCopyScenePacket packet;
    packet.m_first = copySceneId;
    send(packet);
}

void SendLogicPacket::EnterArena()
{
    sendEmpty<CGArenaAskEnterPacket>();
}

void SendLogicPacket::ChallengeArena(unsigned long long opponent)
{
    CGArenaChallengePacket packet;
    packet.m_guid = X_GUID(opponent);
    // Replaces the stage left over from an earlier campaign fight, which would otherwise still be
    // recorded during this one.
    if (send(packet))
        setFightStage(NO_STAGE);
}

void SendLogicPacket::AskArenaDetail(unsigned long long player)
{
    CGArenaAskDetailPacket packet;
    packet.m_guid = X_GUID(player);
    send(packet);
}

void SendLogicPacket::ASKBuyladdlerTimes()
{
    sendEmpty<CGVIPBuySkyLadderPacket>();
}

int SendLogicPacket::Chat(ENUM_CHAT_TYPE_SENT type, std::string text, unsigned long long target)
{
    if (text.empty()) {
        logic::tip(static_cast<int>(Text::ChatEmpty));
        return 0;
    }
    // Keeps at most one byte less than MAX_CHAT_SIZE. The cut comes before the filter, so the
    // filter works on just the part that is to be sent.
    if (text.size() > MAX_CHAT_SIZE - 1)
        text.resize(MAX_CHAT_SIZE - 1);
    UtilTools::FilterText(text);
    CGChatPacket packet;
    packet.m_line.m_chatType = type;
    packet.m_line.m_content.set(text);
    packet.m_line.m_guid = X_GUID(target);
    packet.m_line.m_faces.clear();
    return send(packet);
}

void SendLogicPacket::OpenMailBox()
{
    sendEmpty<CGMailAskOpenPacket>();
}

int SendLogicPacket::ReadMailByIndex(int index)
{
    CGMailReadPacket packet;
    packet.m_value = index;
    return send(packet);
}

void SendLogicPacket::DeleteMailByIndex(int index)
{
    sendValue<CGMailDelPacket>(index);
}

void SendLogicPacket::WriteMail(unsigned long long receiver, const std::string& title, const std::string& content)
{
    CGMailWritePacket packet;
    packet.m_destGuid = X_GUID(receiver);
    packet.m_title.setWhole(title);
    packet.m_content.setWhole(content);
    send(packet);
}

int SendLogicPacket::OpenMailAll(EM_TYPE_MAIL_CONTENT type)
{
    return sendValue<CGMailReadAllPacket>(type);
}

void SendLogicPacket::DelMailAll(EM_TYPE_MAIL_CONTENT type)
{
    sendValue<CGMailDelAllPacket>(type);
}

void SendLogicPacket::AskQuest()
{
    DataPool* pool = logic::pool();
    const QuestData* quests = pool ? pool->getQuestData() : nullptr;
    // The asked flag is raised when the mission list arrives, not here. Calls made before the
    // answer therefore each send a request, and later ones send none.
    if (quests && quests->isAsked())
        return;
    sendEmpty<CGAskMissionListPacket>();
}

void SendLogicPacket::SubmitQuest(int missionId)
{
    sendValue<CGSubmitMissionPacket>(missionId);
}

void SendLogicPacket::AskAchievement()
{
    sendEmpty<CGAskAchievementPacket>();
}

void SendLogicPacket::RequestAchievement(int achieveId, int dataType)
{
    CGGetAchievementAwardPacket packet;
    packet.m_achieveId = achieveId;
    packet.m_dataType = dataType;
    send(packet);
}

void SendLogicPacket::ClickGuideTip(int groupId)
{
    sendValue<CGFreshGuidePacket>(groupId);
}

void SendLogicPacket::ASKAnnouncement()
{
    sendEmpty<CGRequestAnnounSystemPacket>();
}

void SendLogicPacket::AskHuoDong()
{
    DataPool* pool = logic::pool();
    if (pool) {
        if (pool->m_isHuoDongAsked)
            return;
        // Raised before sending, unlike the quest flag, so a second call is dropped even while the
        // answer is still on its way. Without a data pool there is nowhere to remember this, and
        // each call sends.
        pool->m_isHuoDongAsked = true;
    }
    sendEmpty<CGAskHuoDongListPacket>();
}

void SendLogicPacket::EnjoyHuoDong(const HuoDong* activity)
{
    if (!activity)
        return;
    const int id = activity->getId();
    if (id >= FIRST_CHEESE && id <= LAST_CHEESE) {
        sendValue<CGEatCheesePacket>(id);
        return;
    }
    // Ids outside both ranges, such as 0 or 13, send nothing.
    if (id < FIRST_STAGE || id > LAST_STAGE)
        return;
    CGRefreshCopyScenePacket packet;
    packet.m_value = id;
    // The scene and the fight stage below change only if the request went out, so a failed send
    // leaves the campaign state as it was.
    if (!send(packet))
        return;
    CopySceneManager* map = logic::campaign();
    if (!map)
        return;
    if (CopySceneGroup* chapter = map->getCopySceneGroupById(CopySceneManager::ACTIVITY_CHAPTER))
        map->setCurScene(chapter->getCopySceneById(activity->getCopySceneId()));
    // Set even if the activity chapter was not found, since the stage id comes from the activity
    // itself.
    map->setFightSceneId(activity->getCopySceneId());
}

// Uses the same packet as AskHuoDong but names a stage, and neither reads nor raises the asked
// flag. It can therefore be called repeatedly.
void SendLogicPacket::ASKQiyuNum(int copySceneId)
{
    CGAskHuoDongListPacket packet;
    packet.m_copySceneId = copySceneId;
    send(packet);
}

void SendLogicPacket::Charge(int chargeId)
{
    sendValue<CGAskChargePacket>(chargeId);
}

void SendLogicPacket::ExChange(int exchangeId)
{
    sendValue<CGExchangeStonePacket>(exchangeId);
}

void SendLogicPacket::ASKGifBag(int achieveId, int packageLevel)
{
    CGVIPBuyVIPPackagePacket packet;
    // The packet's order is the reverse of the parameters: the package level goes first and the
    // achievement id second.
    packet.m_first = packageLevel;
    packet.m_second = achieveId;
    send(packet);
}

void SendLogicPacket::ASKVIPData()
{
    sendEmpty<CGSendVIPDataPacket>();
}

void SendLogicPacket::AskRobWood(int operation, int robNumber)
{
    CGWoodAskPacket packet;
    packet.m_optType = operation;
    // The number matters only when robbing, and -1 means that none was chosen. In the other cases
    // the field keeps its default.
    if (operation == CGWoodAskPacket::Rob && robNumber != -1)
        packet.m_robNum = robNumber;
    send(packet);
}

void SendLogicPacket::SetWoodMatrixHeros(const X_GUID* heroes)
{
    sendSix<CGWoodSetMatrixPacket>(heroes);
}

// Revenge travels in the same packet as AskRobWood, with the mail index in place of a rob number.
void SendLogicPacket::AskMessageRevengeWood(int mailIndex)
{
    CGWoodAskPacket packet;
    packet.m_optType = CGWoodAskPacket::Revenge;
    packet.m_mailIndex = mailIndex;
    send(packet);
}

void SendLogicPacket::AskQuJingData()
{
    sendEmpty<CGAskQuJingDataPacket>();
}

void SendLogicPacket::OpenQuJingUi()
{
    sendEmpty<CGOpenQuJingUIPacket>();
}

void SendLogicPacket::QuJingSetMatrixt(const X_GUID* heroes)
{
    sendSix<CGQuJingSetMatrixPacket>(heroes);
}

void SendLogicPacket::QuJingHuSong()
{
    sendEmpty<CGQuJingHuSongPacket>();
}

void SendLogicPacket::QuJingRob(unsigned long long target)
{
    // Noted before sending, so the origin of the battle is already in place when an answer
    // arrives.
    if (DataPool* pool = logic::pool())
        pool->m_battleFrom = BATTLE_FROM_QUJING_ROB;
    CGQuJingRobPacket packet;
    packet.m_guid = X_GUID(target);
    send(packet);
}

// The first argument is ignored, and only the type is sent, narrowed to one byte. Values above 255
// would not arrive unchanged.
void SendLogicPacket::QuJingSpeedUp(unsigned long long, int type)
{
    CGQuJingSpeedUpPacket packet;
    packet.m_type = static_cast<uint8_t>(type);
    send(packet);
}

void SendLogicPacket::QuJingRefreshShiZhe(bool flag)
{
    if (flag)
        sendEmpty<CGRefreshQuJingTangSengPacket>();
    else
        sendEmpty<CGRefreshQuJingShiZhePacket>();
}

void SendLogicPacket::StairEnterPacket()
{
    int result = 0;
    stairAsk(CGStairAskPacket::Enter, 0, 0, result);
}

void SendLogicPacket::StairStartPacket()
{
    int result = 0;
    stairAsk(CGStairAskPacket::Start, 0, 0, result);
}

// The only tower step that tells its caller whether the request went out.
int SendLogicPacket::StairMonsterPacket(int group)
{
    int result = 0;
    stairAsk(CGStairAskPacket::Fight, group, 0, result);
    return result;
}

void SendLogicPacket::StairAddBufferPacket(int index)
{
    int result = 0;
    stairAsk(CGStairAskPacket::AddPlus, 0, index, result);
}

void SendLogicPacket::StairShowMonsterPacket(int group)
{
    int result = 0;
    stairAsk(CGStairAskPacket::ShowMonsters, group, 0, result);
}

void SendLogicPacket::ASKEnterEscort()
{
    sendEmpty<CGSendEscortDataPacket>();
}

void SendLogicPacket::ASKEnterLootDate()
{
    sendEmpty<CGRequestEscortListPacket>();
}

void SendLogicPacket::ASKStartEscort()
{
    PlayerData* data = logic::playerData();
    const EscortDataClient* escort = data ? data->getEscortData() : nullptr;
    CGEscortPacket packet;
    // Without escort data the request is still sent, with the item, money and level at the
    // packet's defaults.
    if (escort) {
        packet.m_itemId = escort->getSpecialItemID();
        packet.m_escortMoney = escort->getEscrotMoney();
        packet.m_escortLevel = escort->getEscrotLvl();
    }
    send(packet);
}

void SendLogicPacket::ASKGetRewards()
{
    sendEmpty<CGReceiveEscortRewardPacket>();
}

// Asks to plunder an escort, whatever the name suggests. As with an arena challenge, the fight has
// no stage, and this is recorded only after a successful send.
void SendLogicPacket::SnatchArena(unsigned long long target)
{
    CGPlunderEscortPacket packet;
    packet.m_guid = X_GUID(target);
    if (send(packet))
        setFightStage(NO_STAGE);
}

} // namespace zelt
