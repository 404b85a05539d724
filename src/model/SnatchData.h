#pragma once

#include "protocol/packets/Escort.h"

#include <memory>
#include <string>
#include <vector>

namespace zelt {

/// One hero of a plunderable player's convoy: its table id and the two values the server sends with it.
struct SnatchCompetitorHero {
    int tableId = -1;
    int second = -1;
    int third = 1;
};

/// A player whose convoy may be plundered, kept as a copy of the server's record.
class SnatchCompetitor {
public:
    void setData(const EscortMember& member);
    void Release();

    uint64_t getGuid() const { return m_member.m_player.GetValue(); }
    std::string getName() const { return std::string(m_member.m_name.view()); }
    int getLevel() const { return m_member.m_level; }
    int getVipLvl() const { return m_member.m_vipLevel; }
    /// What plundering the convoy wins.
    int getSuccMoney() const { return m_member.m_plunderMoney; }
    int getSuccExp() const { return m_member.m_plunderExp; }
    /// The filled hero slots, in order.
    const std::vector<SnatchCompetitorHero>& getHeros() const { return m_heroes; }

private:
    std::vector<SnatchCompetitorHero> m_heroes;
    EscortMember m_member;
};

/// The convoys that may be plundered now, as the server last listed them, and the plunders left.
class SnatchData {
public:
    using Competitors = std::vector<std::unique_ptr<SnatchCompetitor>>;

    void Initial();
    void Release();
    void OnServerData(const GCRequestEscortListPacket* packet);

    const Competitors& getCompetitor() const { return m_competitors; }
    const Competitors& getTop10() const { return m_top; }
    int GetPlunderCount() const { return m_plunderCount; }
    void SetPlunderCount(int count) { m_plunderCount = count; }
    int GetMemberNum() const { return m_memberCount; }
    void SetMemberNum(int count) { m_memberCount = count; }

    /// What plundering a convoy wins, as its row of the list said.
    struct Prize {
        int money = 0;
        int exp = 0;
    };
    /// Remembers what the convoy of `guid` wins, for the fight's result to show; nothing for a convoy not listed.
    void choose(uint64_t guid);
    const Prize& chosenPrize() const { return m_chosen; }

private:
    Competitors m_competitors;
    Competitors m_top;
    int m_plunderCount = 0;
    int m_memberCount = 0;
    Prize m_chosen;
};

} // namespace zelt
