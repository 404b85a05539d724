/*
 * Keeps the state of the escort journey: the travellers on the map, the player's line-up and the
 * heroes that qualify. Server records come in through `SetQujingData` and `upDataQujingData`;
 * `Tick` then counts each traveller down locally and frees its slot on arrival. Slots are emptied
 * and reused rather than erased, so a traveller keeps its index for as long as it is listed. The
 * hero checks compare the player's heroes with the ids from `SetHeroTableID`, so those ids have to
 * be set first.
 */
#include "model/QuJingData.h"

#include "model/DataPool.h"
#include "model/GameHelper.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/Requests.h"
#include "services/DataBaseSystem.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr int MS_PER_SECOND = 1000;
/// Heroes above this id are not collected.
constexpr int HIGHEST_COLLECTED_HERO = 1000;

// Null while the pool, its object manager or the player is absent, so each caller checks the
// result before using it.
ObjectSelf* self()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool && pool->getObjectManager() ? pool->getObjectManager()->getSelf() : nullptr;
}

} // namespace

void QuJingPlayerData::set(const QuJingPackData& record)
{
    m_guid = record.m_player;
    m_name = std::string(record.m_playerName.view());
    // The order is fixed by `VALUE_JOURNEY` (1) and `VALUE_SECONDS` (2), which index this array
    // here and in `getPerCent`.
    m_values = {record.m_first,   record.m_journeyId, record.m_remainingSeconds, record.m_rest[0],
                record.m_rest[1], record.m_rest[2],   record.m_rest[3],          record.m_rest[4]};
    const int seconds = m_values[VALUE_SECONDS];
    // The seconds are capped before the multiplication, which would otherwise overflow an int:
    // 3000000 s is cut to 2147483 s and stored as 2147483000 ms. Zero or negative seconds give 0.
    m_remaining = seconds > 0 ? std::min(seconds, INT32_MAX / MS_PER_SECOND) * MS_PER_SECOND : 0;
}

void QuJingPlayerData::Tick(unsigned elapsedMs)
{
    // The subtraction needs signed 64 bits, because mixing int and unsigned would wrap: 500 ms
    // less 800 ms is -300 here and ends as 0.
    m_remaining = static_cast<int>(std::max<int64_t>(0, int64_t{m_remaining} - int64_t{elapsedMs}));
}

float QuJingPlayerData::getPerCent() const
{
    const auto journey = QuJingData::getTableDataById(m_values[VALUE_JOURNEY]);
    if (!journey || journey->seconds() <= 0)
        return 1.0F;
    // Milliseconds become seconds before the division: 90000 ms left of a 120 s journey gives 90 /
    // 120 = 0.75.
    return static_cast<float>(m_remaining) * 0.001F / static_cast<float>(journey->seconds());
}

void QuJingData::Initial()
{
    m_currentId = -1;
    m_escortTimes = 0;
    m_robTimes = 0;
    m_robCd = 0;
    m_lineUp.fill(X_GUID(0));
    m_day = 0;
    m_travellers.clear();
    m_qualifyingIds.fill(0);
    m_ownHeroes.clear();
    m_lineUpSet = false;
    m_totalWood = 0;
    m_allHeroes = false;
    m_canEscort = false;
}

void QuJingData::Release()
{
    m_travellers.clear();
    m_ownHeroes.clear();
}

void QuJingData::Tick(unsigned elapsedMs)
{
    for (auto& traveller : m_travellers) {
        if (!traveller)
            continue;
        traveller->Tick(elapsedMs);
        // A record that arrived with no time left also goes here, on the first tick after it was
        // filed. Resetting the pointer instead of erasing the element keeps the loop valid and the
        // other indexes unchanged.
        if (traveller->getRemaining() < 1)
            traveller.reset();
    }
}

void QuJingData::SetHeroTableID(const int* ids)
{
    // `ids` must point to at least six ints; null keeps the ids already held.
    if (ids)
        std::copy_n(ids, LINE_UP, m_qualifyingIds.begin());
}

void QuJingData::SetHeroGuid(const X_GUID* six)
{
    // Cleared before the null check, so null marks the line-up as not set while the old guids stay
    // in `m_lineUp`.
    m_lineUpSet = false;
    if (!six)
        return;
    std::copy_n(six, LINE_UP, m_lineUp.begin());
    m_lineUpSet = m_lineUp[0].IsValid();
}

void QuJingData::SetQujingData(const GCOpenQuJingUIPacket* packet)
{
    if (!packet)
        return;
    for (const QuJingPackData& record : packet->m_convoys)
        file(record);
}

void QuJingData::upDataQujingData(const GCQuJingHuSongBroadPacket* packet)
{
    if (!packet)
        return;
    switch (packet->m_type) {
    case GCQuJingHuSongBroadPacket::Added: file(packet->m_convoy); break;
    case GCQuJingHuSongBroadPacket::Changed:
        // A change for a traveller that is not listed is dropped. A listed one is updated in
        // place, so pointers to it and its slot stay valid.
        if (QuJingPlayerData* traveller = findPlayerDataByData(packet->m_convoy.m_player.GetValue()))
            traveller->set(packet->m_convoy);
        break;
    case GCQuJingHuSongBroadPacket::Left: RemovePlayerDataByData(packet->m_player.GetValue()); break;
    default: break;
    }
}

void QuJingData::file(const QuJingPackData& record)
{
    auto traveller = std::make_unique<QuJingPlayerData>(record);
    // A traveller already listed is replaced in its own slot: one found in slot 3 goes back into
    // slot 3. Only when none was found is a free slot looked for.
    int slot = RemovePlayerDataByData(record.m_player.GetValue());
    if (slot == -1)
        slot = getCanUseIndex();
    m_travellers[static_cast<size_t>(slot)] = std::move(traveller);
}

std::optional<QuJingTable> QuJingData::getTableDataById(int id)
{
    return findRow<QuJingTable>(id);
}

QuJingPlayerData* QuJingData::findPlayerDataByData(uint64_t guid) const
{
    if (guid == X_GUID::EMPTY)
        return nullptr;
    for (const auto& traveller : m_travellers)
        if (traveller && traveller->getGuid().GetValue() == guid)
            return traveller.get();
    return nullptr;
}

int QuJingData::RemovePlayerDataByData(uint64_t guid)
{
    if (guid == X_GUID::EMPTY)
        return -1;
    for (size_t slot = 0; slot < m_travellers.size(); ++slot)
        if (m_travellers[slot] && m_travellers[slot]->getGuid().GetValue() == guid) {
            m_travellers[slot].reset();
            return static_cast<int>(slot);
        }
    return -1;
}

int QuJingData::getCanUseIndex()
{
    // The first gap wins: with slots taken, empty, taken the answer is 1. Nothing is reserved, so
    // a second call before the slot is filled gives the same index.
    const auto empty = std::ranges::find_if(m_travellers, [](const auto& slot) { return !slot; });
    if (empty != m_travellers.end())
        return static_cast<int>(empty - m_travellers.begin());
    m_travellers.emplace_back();
    return static_cast<int>(m_travellers.size()) - 1;
}

bool QuJingData::getPlayerSprite(const QuJingPlayerData* traveller, int& slot) const
{
    slot = -1;
    // Null has to be refused here, because it would compare equal to an empty slot.
    if (!traveller)
        return false;
    // Only addresses are compared; `traveller` itself is not read.
    const auto found =
        std::ranges::find_if(m_travellers, [traveller](const auto& listed) { return listed.get() == traveller; });
    if (found == m_travellers.end())
        return false;
    slot = static_cast<int>(found - m_travellers.begin());
    return true;
}

bool QuJingData::isInQuJingHeroTable(int tableId) const
{
    // Zero is refused first because `Initial` fills the ids with zeros, which would otherwise
    // match it.
    return tableId > 0 && std::find(m_qualifyingIds.begin(), m_qualifyingIds.begin() + QUALIFYING_COUNTED, tableId) !=
                              m_qualifyingIds.begin() + QUALIFYING_COUNTED;
}

bool QuJingData::isQuJingHeroGet()
{
    // The list is rebuilt on each call and holds borrowed pointers, so `forget` must be called
    // before a hero in it is destroyed.
    m_ownHeroes.clear();
    const ObjectSelf* player = self();
    if (!player)
        return false;
    for (unsigned position = 0; position < player->GetHeroVectorSize(EM_HERO_CONTAINER_ROSTER); ++position)
        if (ObjectHero* hero = player->getHero(position, EM_HERO_CONTAINER_ROSTER);
            hero && isInQuJingHeroTable(hero->GetTableID()))
            m_ownHeroes.push_back(hero);
    return !m_ownHeroes.empty();
}

void QuJingData::autoHeroMatrix()
{
    if (m_lineUpSet || !isQuJingHeroGet())
        return;
    // With fewer than six qualifying heroes the remaining positions keep their default guid.
    std::array<X_GUID, LINE_UP> six{};
    for (size_t position = 0; position < six.size() && position < m_ownHeroes.size(); ++position)
        six[position] = X_GUID(m_ownHeroes[position]->GetGuid());
    // `m_lineUpSet` stays false after sending; only `SetHeroGuid` sets it, so another call before
    // then sends again.
    if (Requests* requests = Requests::GetSingleton())
        requests->QuJingSetMatrixt(six);
}

void QuJingData::HandlerNewHero(const ObjectHero* hero)
{
    if (m_lineUpSet && hero && isInQuJingHeroTable(hero->GetTableID()))
        m_lineUpSet = false;
}

bool QuJingData::IsGetAllHeros()
{
    // Once true, the answer holds until `Initial`, and the table is not walked again.
    if (m_allHeroes)
        return true;
    const ObjectSelf* player = self();
    if (!player)
        return false;
    for (const HeroAttrTable row : rowsOf<HeroAttrTable>())
        if (row.id() <= HIGHEST_COLLECTED_HERO && !player->getHeroWithTableid(row.id()))
            return false;
    m_allHeroes = true;
    return true;
}

bool QuJingData::IsCanQujingForLevel(int& needLevel) const
{
    needLevel = 0;
    const ObjectSelf* player = self();
    if (!player || !player->playerData())
        return false;
    const int level = GameHelper::getConfigValue(CONFIG_QUJING_LEVEL);
    // A required level of 30 is reported in `needLevel` whether or not the player reaches it. A
    // negative setting lets each player through and leaves `needLevel` at 0.
    if (level > 0)
        needLevel = level;
    return level < 0 || player->playerData()->GetLevel() >= level;
}

bool QuJingData::IsCanQujing()
{
    if (m_canEscort)
        return true;
    const ObjectSelf* player = self();
    if (!player || !player->playerData())
        return false;
    // Asks the player directly instead of reading `m_ownHeroes`, so it does not depend on an
    // earlier `isQuJingHeroGet`. The first hero found settles the answer until `Initial`.
    for (int index = 0; index < QUALIFYING_COUNTED; ++index)
        if (player->getHeroWithTableid(m_qualifyingIds[static_cast<size_t>(index)])) {
            m_canEscort = true;
            return true;
        }
    return false;
}

void QuJingData::forget(const ObjectHero* hero)
{
    std::erase(m_ownHeroes, hero);
}

} // namespace zelt
