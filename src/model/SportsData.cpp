/*
 * Keeps the arena state of the last server reply and runs its two cool-downs down between replies.
 * A reply rebuilds both competitor lists and overwrites the standing, turning seconds into
 * milliseconds so that Tick can subtract elapsed time directly. The prize fields are set
 * separately, and no reply touches them.
 */
#include "model/SportsData.h"

#include "base/Saturate.h"
#include "services/DataBaseSystem.h"
#include "services/UtilTools.h"
#include "tables/rows/GiftPack.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr int MS_PER_SECOND = 1000;

// Clamping before the multiplication keeps the product within int: 90 gives 90000, a negative
// value gives 0, and anything above 2147483 seconds stops at 2147483000.
int toMilliseconds(int seconds)
{
    return std::clamp(seconds, 0, INT32_MAX / MS_PER_SECOND) * MS_PER_SECOND;
}

int lowered(int countdown, unsigned elapsedMs)
{
    // Both operands are widened first, since int minus unsigned would wrap: 500 less 800 gives 0
    // here, not a huge number.
    return static_cast<int>(std::max<int64_t>(0, int64_t{countdown} - int64_t{elapsedMs}));
}

template <size_t Capacity>
void fill(SportsData::Competitors& list, const BoundedList<ArenaMember, Capacity>& members)
{
    for (const ArenaMember& member : members) {
        list.push_back(std::make_unique<Competitor>());
        list.back()->setData(member);
    }
}

} // namespace

void Competitor::setData(const ArenaMember& member)
{
    m_member = member;
    m_heroes.clear();
    for (size_t position = 0; position < member.m_heroIds.size(); ++position)
        if (member.m_heroIds[position] != -1)
            m_heroes.push_back(
                {member.m_heroIds[position], member.m_heroSeconds[position], member.m_heroThirds[position]});
}

void Competitor::Release()
{
    m_heroes.clear();
    m_member = ArenaMember{};
}

void SportsData::Initial()
{
    m_competitors.clear();
    m_top.clear();
    m_rank = -1;
    m_welfareCd = 0;
}

void SportsData::Release()
{
    m_competitors.clear();
    m_top.clear();
}

void SportsData::OnServerData(const GCArenaAskEnterRetPacket* packet)
{
    if (!packet)
        return;
    // fill only appends, so the old rows must go first or each reply would lengthen the lists.
    Release();
    fill(m_top, packet->m_rankMembers);
    fill(m_competitors, packet->m_members);
    // The packet counts ranks from 0, so its 0 becomes 1.
    m_rank = saturatingAdd(packet->m_rank, 1);
    m_giftId = packet->m_giftId;
    m_welfareCd = toMilliseconds(packet->m_welfareCd);
    // Counts below 0 mean none.
    m_winCount = std::max(0, packet->m_winCount);
    m_challengesRemaining = std::max(0, packet->m_challengesRemaining);
    m_challengeMoney = packet->m_challengeMoney;
    m_fightCd = toMilliseconds(packet->m_fightCd);
}

void SportsData::Tick(unsigned elapsedMs)
{
    m_welfareCd = lowered(m_welfareCd, elapsedMs);
    m_fightCd = lowered(m_fightCd, elapsedMs);
}

std::string SportsData::GetAwards() const
{
    // The row is looked up at each call, so the text follows the gift id of the latest reply.
    const auto gift = findRow<GiftPackTable>(m_giftId);
    if (!gift)
        return "";
    return std::string(UtilTools::GET_TEXT_FROM_LANG(Text::ArenaGiftGold)) + UtilTools::IntToString(gift->gems()) +
           UtilTools::GET_TEXT_FROM_LANG(Text::ArenaGiftJewels) + "," + UtilTools::IntToString(gift->prizeGold()) +
           UtilTools::GET_TEXT_FROM_LANG(Text::ArenaGiftEnd);
}

} // namespace zelt
