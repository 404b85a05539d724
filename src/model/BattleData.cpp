/*
 * Plays back a finished fight from its record, one round at a time. PrepareData takes the record
 * over and has the pool line up the fighters; each tickRound then points them at their states and
 * gathers the round's attacks. Those pointers lead into m_record, so it must not change while they
 * are in use. Initial has to come first, since without a pool the other two do nothing.
 */
#include "model/BattleData.h"

#include <algorithm>

namespace zelt {

namespace {

constexpr int32_t ATTACKERS_WON = 1;

} // namespace

void BattleData::Initial()
{
    m_pool = std::make_unique<BattleObjectPool>();
    m_pool->Init();
}

void BattleData::Release()
{
    if (m_pool)
        m_pool->Release();
    m_pool.reset();
    m_roundAttacks.clear();
    m_record = cFightInfo();
    m_hasRecord = false;
}

void BattleData::PrepareData(cFightInfo&& record)
{
    if (!m_pool)
        return;
    // The old fighters and attack list point into m_record, so they are dropped before the move
    // overwrites it.
    m_pool->DestroyBattleData();
    m_roundAttacks.clear();
    m_record = std::move(record);
    m_hasRecord = true;
    m_currentRound = 0;
    m_pool->PrepareFighter(&m_record);
}

bool BattleData::tickRound()
{
    if (!m_hasRecord || !m_pool)
        return false;
    const int rounds = GetRound();
    // Whichever limit is lower ends the playback: with 130 recorded rounds, the 121st call answers
    // false.
    if (m_currentRound >= rounds || m_currentRound >= MAX_ROUNDS)
        return false;
    const cFightRoundInfo& round = m_record.m_rounds[static_cast<size_t>(m_currentRound)];
    const cFightRoundInfo* next =
        m_currentRound + 1 < rounds ? &m_record.m_rounds[static_cast<size_t>(m_currentRound + 1)] : nullptr;
    const auto hand = [&](const auto& states, const auto* nextStates, const std::vector<BattleObject*>& side) {
        for (size_t i = 0; i < states.size(); ++i) {
            const cFObjectInfo& state = states[i];
            const auto found = std::find_if(side.begin(), side.end(), [&](const BattleObject* fighter) {
                return fighter->GetId() == state.m_id.GetValue();
            });
            // A state whose id matches no fighter of its side is skipped.
            if (found == side.end())
                continue;
            // The following state is taken by position, so it belongs to the same fighter only
            // while both rounds list the side in the same order.
            const cFObjectInfo* following = nextStates && i < nextStates->size() ? &(*nextStates)[i] : nullptr;
            (*found)->SetRoundInfo(&state, following);
        }
    };
    hand(round.m_attackers, next ? &next->m_attackers : nullptr, *m_pool->getAttack());
    hand(round.m_defenders, next ? &next->m_defenders : nullptr, *m_pool->getDefense());
    m_roundAttacks.clear();
    for (const cAttackInfo& attack : round.m_attacks)
        m_roundAttacks.push_back(&attack);
    ++m_currentRound;
    return true;
}

const std::vector<BattleObject*>* BattleData::getAttack() const
{
    return m_pool ? m_pool->getAttack() : nullptr;
}

const std::vector<BattleObject*>* BattleData::getDefense() const
{
    return m_pool ? m_pool->getDefense() : nullptr;
}

BattleObject* BattleData::FindFighterByGUID(const X_GUID& guid) const
{
    return m_pool ? m_pool->FindFighterByGUID(guid) : nullptr;
}

int BattleData::GetRound() const
{
    return m_hasRecord ? static_cast<int>(m_record.m_rounds.size()) : 0;
}

int BattleData::GetMaxFightDistance() const
{
    return m_hasRecord ? m_record.m_maxFightDistance : 1;
}

bool BattleData::isWin() const
{
    return m_hasRecord && m_record.m_result == ATTACKERS_WON;
}

void BattleData::DestroyBattleData()
{
    // The record itself stays, so isWin and GetRound still answer for the fight afterwards.
    if (m_pool)
        m_pool->DestroyBattleData();
    m_roundAttacks.clear();
}

} // namespace zelt
