/*
 * Applies three kinds of server packet to the client: one sets the system timer's clock, one hands
 * a purchase to the SDK, and one rebuilds the achievement data. Each handler answers 0 for a null
 * packet and 1 otherwise, even when the charge row or the data pool is absent.
 */
#include "logic/PacketHandler.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "logic/LogicSupport.h"
#include "model/AchievementData.h"
#include "model/DataPool.h"
#include "services/DataBaseSystem.h"
#include "services/SdkHandler.h"
#include "services/SystemTimer.h"
#include "services/UtilTools.h"
#include "tables/rows/Charge.h"

#include <string>

namespace zelt {
namespace {

/// "The order stands", with the jewels the offer brings, bonus included.
constexpr int ORDER_PLACED_TEXT = 2900;

} // namespace

template <>
int PacketHandler<GCTimePacket>::Execute(GCTimePacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (SystemTimer* timer = SystemTimer::GetSingleton())
        timer->SetServerTime(packet->m_time);
    return 1;
}

template <>
int PacketHandler<GCRetChargePacket>::Execute(GCRetChargePacket* packet, Player*)
{
    if (!packet)
        return 0;
    const std::string userId(packet->m_userId.view());
    const auto offer = findRow<ChargeTable>(packet->m_chargeId);
    if (!offer)
        return 1;
    SdkHandler::buyGold(offer->amount(), std::string(offer->product()), userId, packet->m_groupId, packet->m_billNo,
                        packet->m_chargeId);
    // The payment itself is the platform's; the player is told that the order stands and what it brings.
    const char* placed = UtilTools::GET_TEXT_FROM_LANG(ORDER_PLACED_TEXT);
    // The product text does double duty: it went to the SDK as a string, and here it is parsed
    // into the number the tip shows. Without a text the tip is skipped, but the order has already
    // gone out.
    if (placed && *placed)
        logic::push(GAME_EVENT_TIP_UPDATA, {formatText(placed, parseInt(offer->product()))});
    return 1;
}

template <>
int PacketHandler<GCRetAchievementPacket>::Execute(GCRetAchievementPacket* packet, Player*)
{
    if (!packet)
        return 0;
    DataPool* pool = logic::pool();
    if (AchievementData* achievements = pool ? pool->getAchievementData() : nullptr) {
        // The packet replaces the whole list. Reset keeps the group ids, which AddData needs to
        // file the new records.
        achievements->Reset();
        for (const AchieveData& record : packet->m_achievements)
            achievements->AddData(&record);
        // AddData orders the group lists only, so the full list is sorted once, after the last
        // record.
        achievements->Sort();
    }
    logic::push(GAME_EVENT_ACHIEVEMENTVIEW_UPDATA);
    logic::push(GAME_EVENT_COLLECTION_ACTIVITY_UPDATA);
    return 1;
}

} // namespace zelt
