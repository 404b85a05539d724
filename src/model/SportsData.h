#pragma once

#include "base/Saturate.h"
#include "protocol/packets/Arena.h"

#include <memory>
#include <string>
#include <vector>

namespace zelt {

/// One hero of another player's line-up: its table id and the two values shown with it.
struct CompetitorHero {
    int tableId = -1;
    int second = -1;
    int third = 1;
};

/// Another player of an arena list, kept as a copy of the server's record.
class Competitor {
public:
    void setData(const ArenaMember& member);
    void Release();

    uint64_t getGuid() const { return m_member.m_player.GetValue(); }
    /// From 1.
    int getRank() const { return saturatingAdd(m_member.m_rank, 1); }
    std::string getName() const { return std::string(m_member.m_name.view()); }
    int getLevel() const { return m_member.m_level; }
    int getVipLvl() const { return m_member.m_vipLevel; }
    int getSuccMoney() const { return m_member.m_winMoney; }
    int getSuccExp() const { return m_member.m_winExp; }
    int getFailMoney() const { return m_member.m_loseMoney; }
    int getFailExp() const { return m_member.m_loseExp; }
    /// The filled line-up positions, in order.
    const std::vector<CompetitorHero>& getHeros() const { return m_heroes; }

private:
    std::vector<CompetitorHero> m_heroes;
    ArenaMember m_member;
};

/// The player's arena standing, its two cool-downs, whom the player may challenge, the top of the ranking, and the
/// prize of the last challenge.
class SportsData {
public:
    using Competitors = std::vector<std::unique_ptr<Competitor>>;

    void Initial();
    void Release();
    void OnServerData(const GCArenaAskEnterRetPacket* packet);
    /// Lowers both cool-downs, never below 0.
    void Tick(unsigned elapsedMs);

    /// What the last challenge won, shown by the fight result.
    void SetPrizeExp(int exp) { m_prizeExp = exp; }
    void SetPrizeGold(int gold) { m_prizeGold = gold; }
    int GetPrizeExp() const { return m_prizeExp; }
    int GetPrizeGold() const { return m_prizeGold; }

    /// From 1; -1 before the first reply.
    int GetRank() const { return m_rank; }
    int GetGiftID() const { return m_giftId; }
    int GetWelfareCD() const { return m_welfareCd; }
    int GetFightCD() const { return m_fightCd; }
    int GetWinCount() const { return m_winCount; }
    int GetChallengeCountRemain() const { return m_challengesRemaining; }
    int GetChallengeMoney() const { return m_challengeMoney; }
    const Competitors& getCompetitor() const { return m_competitors; }
    const Competitors& getTop10() const { return m_top; }
    /// The rank gift's gold and jewels as a text; "" without a gift row.
    std::string GetAwards() const;

private:
    int m_prizeExp = 0;
    int m_prizeGold = 0;
    Competitors m_competitors;
    Competitors m_top;
    int m_rank = -1;
    int m_giftId = 0;
    int m_welfareCd = 0;
    int m_winCount = 0;
    int m_challengesRemaining = 0;
    int m_challengeMoney = 0;
    int m_fightCd = 0;
};

} // namespace zelt
