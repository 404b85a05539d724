/*
 * Tells the client the attributes of the session's role, with a mask that names the ones a caller
 * asks for. The values are filled in whatever the mask holds, and the session remembers the last
 * level told, so that an unchanged level is not marked again.
 */
#include "devserver/RoleAttributes.h"

#include "devserver/GameSession.h"

#include "protocol/packets/Human.h"

#include <algorithm>
#include <chrono>

namespace zelt::devserver {

void tellAttributes(GameSession& session, std::initializer_list<int> bits)
{
    const Role* role = session.role();
    if (!role)
        return;
    GCRetHumanDetailAttrPacket attributes;
    attributes.m_guid = role->m_guid;
    for (const int bit : bits) {
        // A level already told is left out of the mask even when asked for, so callers may pass
        // the bit freely.
        if (bit != AttributeBit::LEVEL || role->m_level != session.toldLevel())
            attributes.m_mask.setBit(bit);
        // The recharged and spent totals go along with the jewels, so callers need to name only
        // STONE.
        if (bit == AttributeBit::STONE) {
            attributes.m_mask.setBit(AttributeBit::PAY_STONE);
            attributes.m_mask.setBit(AttributeBit::COST_STONE);
        }
    }
    attributes.m_name = role->m_name;
    attributes.m_level = role->m_level;
    attributes.m_vipLevel = role->m_vipLevel;
    attributes.m_vipMopUp = role->m_freeSweeps;
    attributes.m_exp = role->m_exp;
    attributes.m_stone = role->m_stone;
    attributes.m_payStone = role->m_activity.m_rechargedGems;
    attributes.m_costStone = role->m_activity.m_spentGems;
    attributes.m_gold = role->m_gold;
    attributes.m_wood = role->m_adventure.m_wood;
    // The counts as they stand now, though the role was last changed in an earlier period.
    AdventureState counts = role->m_adventure;
    // Works on the copy, so telling the attributes never changes the role itself.
    adventure_rules::startPeriod(counts, adventure_rules::secondsOf(session.world().now()));
    attributes.m_escortCount = counts.m_escortsLeft;
    attributes.m_plunderCount = counts.m_plundersLeft;
    attributes.m_actionPoint = role->m_actionPoint;
    attributes.m_fightHeroes = role->m_lineUp;
    attributes.m_maxCopySceneGroupId = role->m_maxChapter;
    attributes.m_freshGuideGroup = role->m_freshGuideGroup;
    attributes.m_buyActionPointCount = role->m_buyActionPointCount;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(session.world().now().time_since_epoch());
    // A moment already past gives 0, not a negative wait: free at 1000, it tells 100 at second 900
    // and 0 at second 1200.
    attributes.m_recruitRefreshLeftTimeSeconds =
        static_cast<int32_t>(std::max<int64_t>(role->m_freeRecruitAt - now.count(), 0));
    // Noted only when the level is really marked in this packet; otherwise a later request for it
    // would be dropped though the client had not been told.
    if (attributes.m_mask.isSetBit(AttributeBit::LEVEL))
        session.toldLevel() = role->m_level;
    session.send(attributes);
}

void tellAllAttributes(GameSession& session)
{
    using namespace AttributeBit;
    tellAttributes(session, {NAME, LEVEL, VIP_LEVEL, EXP, VIP_EXP, STONE, GOLD, WOOD, ACTION_POINT, LINE_UP,
                             ESCORT_COUNT, PLUNDER_COUNT, MAX_CHAPTER, FRESH_GUIDE_GROUP, BUY_ACTION_POINT_COUNT,
                             FREE_SWEEPS, FREE_RECRUIT_SECONDS});
}

} // namespace zelt::devserver
