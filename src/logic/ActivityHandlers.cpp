/*
 * Files the server's packets about activities, journeys, escorts, the tower and the woods in the
 * models reached through DataPool or PlayerData, and pushes events where a screen has to follow. A
 * handler returns 0 for a null packet. Where its model is missing it skips the filing and still
 * returns 1, except for GCSendEscortDataPacket, which gives 0 without player data. That handler
 * also depends on earlier packets: the view status kept in EscortDataClient decides whether the
 * same packet starts a countdown, ends the escort or hands out the reward.
 */
#include "logic/PacketHandler.h"

#include "logic/LogicSupport.h"
#include "logic/RewardSummary.h"
#include "model/BloodData.h"
#include "model/DataPool.h"
#include "model/EscortDataClient.h"
#include "model/HuoDongData.h"
#include "model/ItemCommon.h"
#include "model/PlayerData.h"
#include "model/QuJingData.h"
#include "model/SnatchData.h"
#include "model/WoodsData.h"

#include <algorithm>
#include <limits>

namespace zelt {

namespace {

/// An activity data value holds the encounter count in units of this.
constexpr int32_t ENCOUNTER_UNIT = 100000;
/// The activity data value that leaves the encounter count alone.
constexpr int32_t ENCOUNTER_UNCHANGED = -1;
/// How long an escort runs, in the server's time unit.
constexpr int ESCORT_DURATION = 11;
constexpr int MS_PER_SECOND = 1000;

/// The escort screen's states, as far as the escort data moves them.
enum ConvoyState : int {
    // The status is a plain number shared with EscortDataClient. The value 3 has no name here;
    // like CONVOY_OVER_PLUNDERED and CONVOY_OVER it reaches the default branch of the escort
    // handler.
    CONVOY_NONE = -1,
    CONVOY_IDLE = 0,
    CONVOY_RUNNING = 1,
    CONVOY_OVER_PLUNDERED = 2,
    CONVOY_OVER = 4,
    CONVOY_CLAIMED = 5,
};

/// A cool-down in seconds as milliseconds; a server's value too large for them waits as long as they can.
int milliseconds(int32_t seconds)
{
    // The product is formed in 64 bits, since an int overflows past 2147483 seconds: 3000000
    // seconds make 3000000000 ms, which the clamp brings down to 2147483647.
    const int64_t ms = int64_t{seconds} * MS_PER_SECOND;
    return static_cast<int>(std::clamp<int64_t>(ms, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Fetches a model through a DataPool getter given as a member pointer, so that one null check in
// the handler covers both a missing pool and a missing model. The getter has to be a const member
// without arguments.
template <class Model>
Model* model(Model* (DataPool::*getter)() const)
{
    DataPool* pool = logic::pool();
    return pool ? (pool->*getter)() : nullptr;
}

void copyEscort(const GCSendEscortDataPacket& p, EscortDataClient& escort)
{
    // Zero or less keeps the amount held before, so a later packet without gold, experience or a
    // special item does not wipe what handOutEscortReward is to pay. The remaining fields are
    // overwritten as they come, zeros included.
    if (p.m_gold > 0)
        escort.setEscrotMoney(p.m_gold);
    if (p.m_exp > 0)
        escort.setExp(p.m_exp);
    escort.setEscrotLvl(p.m_escortLevel);
    escort.setItemID(p.m_itemId);
    if (p.m_specialItemId > 0)
        escort.setSpecialItemID(p.m_specialItemId);
    escort.setItemCount(p.m_itemCount);
    escort.setEscortNum(p.m_escortCount);
    escort.setEscrotMark(p.m_escortMark);
    escort.setEscrotTime(static_cast<uint32_t>(p.m_escortTime));
    escort.setisPlunder(p.m_isPlundered);
    escort.setCurrTime(static_cast<uint32_t>(p.m_currentTime));
    escort.setRecvGCSendEscortDataPacket(1);
}

// Builds the reward from the values held in the escort and not from the packet, so copyEscort has
// to run first.
void handOutEscortReward(EscortDataClient& escort)
{
    RewardSummary summary;
    summary.goods().setGold(escort.getEscrotMoney());
    summary.goods().setEXP(escort.getExp());
    // When the lookup gives null, the item is left out of the tip and of the goods alike, while
    // the gold and experience are still published. The special item below follows the same rule,
    // with a count of 1.
    if (Item* item = escort.getItemComm()) {
        summary.appendTip(escort.getItemID(), escort.getItemCount());
        summary.goods().addResolveItem(item, escort.getItemCount(), EM_ITEM_CONTAINER_COMMON);
    }
    if (ItemCommon* special = escort.getSpecialItemComm()) {
        summary.appendTip(escort.getSpecialItemID(), 1);
        summary.goods().addResolveItem(special, 1, EM_ITEM_CONTAINER_COMMON);
    }
    summary.publish(true);
    logic::push(GAME_EVENT_TIPITEM_SHOW);
    logic::push(GAME_EVENT_CONVOY_UPDATE);
    // Leaving CONVOY_CLAIMED makes the payout happen once: the next packet finds the idle status
    // and is read as an ordinary update.
    escort.setConvoyUIViewStatus(CONVOY_IDLE);
}

} // namespace

template <>
int PacketHandler<GCHuoDongListPacket>::Execute(GCHuoDongListPacket* packet, Player*)
{
    if (!packet)
        return 0;
    DataPool* pool = logic::pool();
    const int32_t value = packet->m_huoDongData;
    // Whole units are counted: 350000 gives 3, while 100000 itself and anything below it give 0,
    // apart from the -1 that changes nothing.
    if (pool && value != ENCOUNTER_UNCHANGED)
        pool->SetQiyuNum(value <= ENCOUNTER_UNIT ? 0 : value / ENCOUNTER_UNIT);
    if (HuoDongData* activities = model(&DataPool::getHuoDongData)) {
        // Released before it is refilled, so the list replaces what was held.
        // GCHuoDongStateChangePacket, by contrast, alters one activity and leaves the others
        // alone.
        activities->Release();
        for (const HuoDongState& activity : packet->m_huoDongs)
            activities->setHuoDong(activity.m_id, activity.m_state, activity.m_param);
    }
    logic::push(GAME_EVENT_COLLECTION_ACTIVITY_UPDATA);
    logic::push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCHuoDongStateChangePacket>::Execute(GCHuoDongStateChangePacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (HuoDongData* activities = model(&DataPool::getHuoDongData))
        activities->setHuoDongState(packet->m_huoDong.m_id, packet->m_huoDong.m_state, packet->m_huoDong.m_param);
    logic::push(GAME_EVENT_COLLECTION_ACTIVITY_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCRetQuJingDataPacket>::Execute(GCRetQuJingDataPacket* packet, Player*)
{
    if (!packet)
        return 0;
    // Without the journey model there is nowhere to put the fields, yet the packet counts as
    // handled.
    QuJingData* journey = model(&DataPool::GetQuJingData);
    if (!journey)
        return 1;
    const GCRetQuJingDataPacket& p = *packet;
    // A clear bit means the field was not sent. Copying it all the same would replace the model's
    // value with whatever the packet object holds there.
    const auto has = [&p](int bit) { return p.m_mask.isSetBit(bit); };
    if (has(GCRetQuJingDataPacket::CurrentHuSong))
        journey->SetCurrentHuSongID(p.m_currentHuSongId);
    if (has(GCRetQuJingDataPacket::HuSongTimes))
        journey->SetHuSongTimes(p.m_huSongTimes);
    if (has(GCRetQuJingDataPacket::RobTimes))
        journey->SetRobTimes(p.m_robTimes);
    if (has(GCRetQuJingDataPacket::RobCdTime))
        journey->SetRobCDTime(p.m_robCdTime);
    if (has(GCRetQuJingDataPacket::Heroes))
        journey->SetHeroGuid(p.m_heroes.data());
    if (has(GCRetQuJingDataPacket::HeroTableIds))
        journey->SetHeroTableID(p.m_heroTableIds.data());
    if (has(GCRetQuJingDataPacket::LeftTime))
        journey->SetLeftTime(p.m_leftTime);
    return 1;
}

template <>
int PacketHandler<GCOpenQuJingUIPacket>::Execute(GCOpenQuJingUIPacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (QuJingData* journey = model(&DataPool::GetQuJingData))
        journey->SetQujingData(packet);
    return 1;
}

template <>
int PacketHandler<GCQuJingHuSongBroadPacket>::Execute(GCQuJingHuSongBroadPacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (QuJingData* journey = model(&DataPool::GetQuJingData))
        journey->upDataQujingData(packet);
    return 1;
}

template <>
int PacketHandler<GCQuJingPrizePacket>::Execute(GCQuJingPrizePacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (QuJingData* journey = model(&DataPool::GetQuJingData)) {
        journey->SetType(packet->m_type);
        // The same value that GCRetQuJingDataPacket sets under its CurrentHuSong bit, written here
        // without a mask, so the packet that comes last wins.
        journey->SetCurrentHuSongID(packet->m_huSongId);
        journey->SetTotalWood(packet->m_totalWood);
        journey->SetTotalExp(packet->m_totalExp);
        journey->SetQuJingDay(packet->m_day);
    }
    return 1;
}

template <>
int PacketHandler<GCRequestEscortListPacket>::Execute(GCRequestEscortListPacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (SnatchData* loot = model(&DataPool::getLootData))
        loot->OnServerData(packet);
    // Pushed even when there is no loot model to fill. The escort handler below uses the same
    // event, so one refresh serves both kinds of data.
    logic::push(GAME_EVENT_CONVOY_UPDATE);
    return 1;
}

template <>
int PacketHandler<GCSendEscortDataPacket>::Execute(GCSendEscortDataPacket* packet, Player*)
{
    PlayerData* data = packet ? logic::playerData() : nullptr;
    if (!data)
        return 0;
    EscortDataClient& escort = *data->getEscortData();
    // Stored before the switch, whose branches read the mark, the times and the reward back from
    // the escort.
    copyEscort(*packet, escort);
    switch (escort.getConvoyUIViewStatus()) {
    case CONVOY_NONE:
        // The first escort data may already tell of an escort on its way or arrived: it is read as any other.
        escort.setConvoyUIViewStatus(CONVOY_IDLE);
        [[fallthrough]];
    case CONVOY_IDLE:
    case CONVOY_RUNNING:
        // A mark other than 0 leaves the countdown and the status as they are; the event below
        // still goes out, because copyEscort has changed the data.
        if (escort.getEscrotMark() == 0) {
            // The server's times are taken as they come, so the difference is reckoned wide and kept in range. A
            // start ahead of the current time is an escort longer than the units counted: its time left is counted
            // whole, not cut to the units, or the countdown would run out and start again until the escort arrives.
            const long long elapsed = static_cast<long long>(escort.getCurrTime()) - escort.getEscrotTime();
            // With a start of 995 and a current time of 1000, 5 units have passed and 6 remain, so
            // the escort runs. A start of 989 leaves 0 and the escort is over. A start of 1003
            // gives -3 passed and 14 remaining.
            const int remaining = static_cast<int>(std::clamp<long long>(
                ESCORT_DURATION - elapsed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            escort.setRemainingTime(remaining);
            if (remaining > 0)
                escort.setConvoyUIViewStatus(CONVOY_RUNNING);
            else
                escort.setConvoyUIViewStatus(escort.isPlunder() ? CONVOY_OVER_PLUNDERED : CONVOY_OVER);
        }
        logic::push(GAME_EVENT_CONVOY_UPDATE);
        break;
    case CONVOY_CLAIMED: handOutEscortReward(escort); break;
    // An escort that is already over takes the new data without an event, and its status and
    // countdown stay as they are.
    default: break;
    }
    return 1;
}

template <>
int PacketHandler<GCStairRetEnterPacket>::Execute(GCStairRetEnterPacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (BloodData* tower = model(&DataPool::GetBloodData))
        tower->handleStairEnterPacket(packet);
    return 1;
}

template <>
int PacketHandler<GCStairMonsterGroupPacket>::Execute(GCStairMonsterGroupPacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (BloodData* tower = model(&DataPool::GetBloodData))
        tower->handleMonsterPacket(packet);
    return 1;
}

template <>
int PacketHandler<GCStairPrizePacket>::Execute(GCStairPrizePacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (BloodData* tower = model(&DataPool::GetBloodData)) {
        tower->SetExp(packet->m_exp);
        tower->SetItemID(packet->m_itemId);
        tower->SetStar(packet->m_star);
    }
    return 1;
}

template <>
int PacketHandler<GCStairPlusPacket>::Execute(GCStairPlusPacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (BloodData* tower = model(&DataPool::GetBloodData))
        tower->handleStairPlusPacket(packet);
    return 1;
}

template <>
int PacketHandler<GCWoodRetEnterPacket>::Execute(GCWoodRetEnterPacket* packet, Player*)
{
    if (!packet)
        return 0;
    WoodsData* woods = model(&DataPool::GetWoodData);
    // Without the woods model own is null as well, so the single condition covers both steps. The
    // event below is pushed in either case.
    if (SelfWoodData* own = woods ? woods->GetSelfWoodData() : nullptr) {
        own->HandleData(&packet->m_myWood);
        // The packet brings seconds and the model is given milliseconds; the conversion also caps
        // values too large for an int.
        own->SetRobCD(milliseconds(packet->m_robCd));
        own->SetSafeCD(milliseconds(packet->m_safeCd));
    }
    logic::push(GAME_EVENT_WARTREE_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCWoodRetRobObjPacket>::Execute(GCWoodRetRobObjPacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (WoodsData* woods = model(&DataPool::GetWoodData)) {
        // Cleared first, so that the list holds the targets of this answer alone and not those of
        // an earlier one.
        woods->clearRobWoodList();
        // The count comes from the server and is held to the size of the array too: a count above
        // TARGETS stops at TARGETS, and a negative one adds nothing.
        for (int32_t i = 0; i < packet->m_robCount && i < GCWoodRetRobObjPacket::TARGETS; ++i)
            woods->HandleRobData(packet->m_targets[static_cast<size_t>(i)], true);
    }
    logic::push(GAME_EVENT_WARTREE_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCWoodRobPrizePacket>::Execute(GCWoodRobPrizePacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (WoodsData* woods = model(&DataPool::GetWoodData))
        woods->SetPriceWood(packet->m_woodNum);
    return 1;
}

} // namespace zelt
