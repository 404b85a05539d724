/*
 * Keeps the latest tower packets for later reading. The enter packet fills plain counters, while
 * the other two write the current floor, which layer() creates on first use. A monster packet
 * rebuilds that floor from scratch; a plus packet changes only its number and stars. Null packets
 * are ignored.
 */
#include "model/BloodData.h"

namespace zelt {

void BattleLayer::CleanUp()
{
    layer = accStar = curStar = layersToNextPlus = plusAttack = plusDefence = plusHp = -1;
    groups.fill(StairMonster{});
    maxTotalStar = maxPassLayers = -1;
}

void BloodData::Initial()
{
    m_begin = 0;
    m_starChoices.fill(0);
    m_plusChoices.fill(0);
    m_plusCount = 0;
}

void BloodData::handleStairEnterPacket(const GCStairRetEnterPacket* packet)
{
    if (!packet)
        return;
    m_times = packet->m_times;
    m_leftTimes = packet->m_leftTimes;
    m_layerNumber = packet->m_layer;
    m_maxTotalStar = packet->m_maxTotalStar;
    m_maxPassLayers = packet->m_maxPassLayers;
}

// If no monster packet came before, the floor's bonuses and totals keep the -1 that CleanUp gave
// them. m_plusCount counts the offers since the last Initial.
void BloodData::handleStairPlusPacket(const GCStairPlusPacket* packet)
{
    if (!packet)
        return;
    m_begin = packet->m_begin;
    m_starChoices = packet->m_stars;
    m_plusChoices = packet->m_pluses;
    BattleLayer& current = layer();
    current.layer = packet->m_layer;
    current.accStar = packet->m_accStar;
    current.curStar = packet->m_curStar;
    ++m_plusCount;
}

// CleanUp runs first so that no value of the previous floor survives. With three groups, packet
// slot 2 goes to groups[0], slot 1 stays in the middle and slot 0 goes to groups[2].
void BloodData::handleMonsterPacket(const GCStairMonsterGroupPacket* packet)
{
    if (!packet)
        return;
    BattleLayer& current = layer();
    current.CleanUp();
    current.layer = packet->m_layer;
    current.accStar = packet->m_accStar;
    current.curStar = packet->m_curStar;
    current.layersToNextPlus = packet->m_nextPlusLayers;
    current.plusAttack = packet->m_plusAtt;
    current.plusDefence = packet->m_plusDef;
    current.plusHp = packet->m_plusHp;
    current.maxTotalStar = packet->m_maxTotalStar;
    current.maxPassLayers = packet->m_maxPassLayers;
    // The server lists the groups the other way round.
    for (int group = 0; group < BattleLayer::GROUPS; ++group)
        current.groups[static_cast<size_t>(group)] =
            packet->m_groups[static_cast<size_t>(BattleLayer::GROUPS - 1 - group)];
}

BattleLayer& BloodData::layer()
{
    if (!m_layer)
        m_layer = std::make_unique<BattleLayer>();
    return *m_layer;
}

} // namespace zelt
