#pragma once

#include "model/EscortDataClient.h"
#include "model/SnatchData.h"
#include "tables/rows/VIP.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zelt {

class ObjectHero;
class X_GUID;

/// The account values the server reports for a player, and the battle line-up.
class PlayerData {
public:
    static constexpr int FIGHT_HEROES = 6;
    static constexpr int NAME_BYTES = 32;
    static constexpr int SACRIFICE_AWARDS = 3;
    static constexpr int MAX_ACTION_POINT = 40;
    static constexpr int DEFAULT_ROSTER_CAPACITY = 80;

    PlayerData() = default;

    /// Every value as a new player has it.
    void Initial()
    {
        *this = PlayerData();
        m_escort.Initial();
        m_snatch.Initial();
    }
    /// Empties the line-up.
    void Release();

    /// Keeps at most 31 bytes of the name.
    void setName(const std::string& name);
    std::string getName() const;
    /// Every level after the first that arrives since `Initial` counts as a level-up, whatever its value.
    void SetLevel(int16_t level);
    int16_t GetLevel() const { return m_level; }
    bool IsLevelUp() const { return m_levelUp; }
    /// Whether the server's account of the player has come since `Initial`: until then every value is a default.
    bool hasArrived() const { return m_levelKnown; }
    void resetLevelUp() { m_levelUp = false; }
    void SetExp(uint32_t exp) { m_exp = exp; }
    uint32_t GetExp() const { return m_exp; }
    void SetVipExp(uint32_t exp) { m_vipExp = exp; }
    uint32_t GetVipExp() const { return m_vipExp; }
    /// Also keeps the level's privileges.
    void SetVipLevel(int16_t level);
    int16_t GetVipLevel() const { return m_vipLevel; }
    const VIPTable* getVipRow() const { return m_vipRow ? &*m_vipRow : nullptr; }
    void setLongTimes(int times) { m_longTimes = times; }
    void setTreasuryTimes(int times) { m_treasuryTimes = times; }
    void setBeastTimes(int times) { m_beastTimes = times; }
    void setLadderTimes(int times) { m_ladderTimes = times; }
    int getLadderTimes() const { return m_ladderTimes; }
    void setPowerTimes(int times) { m_powerTimes = times; }
    void setSilverTimes(int times) { m_silverTimes = times; }
    void setGoldTimes(int times) { m_goldTimes = times; }
    void setfreeWipeOutTimes(int times) { m_freeWipeOutTimes = times; }
    int getfreeWipeOutTimes() const { return m_freeWipeOutTimes; }
    int getFieldNum() const { return m_fieldNum; }
    void setFieldTimes(uint32_t times) { m_fieldTimes = times; }
    uint32_t getFieldTimes() const { return m_fieldTimes; }
    void SetGold(uint32_t gold) { m_gold = gold; }
    uint32_t GetGold() const { return m_gold; }
    void SetWood(int wood) { m_wood = wood; }
    int GetWood() const { return m_wood; }
    void SetGem(uint32_t gem) { m_gem = gem; }
    uint32_t GetGem() const { return m_gem; }
    void SetTodayActivity(int16_t points) { m_todayActivity = points; }
    int16_t GetTodayActivity() const { return m_todayActivity; }
    void SetMonthActivity(uint32_t points) { m_monthActivity = points; }
    uint32_t GetMonthActivity() const { return m_monthActivity; }
    void SetStateFlag(uint32_t flag) { m_stateFlag = flag; }
    uint32_t GetStateFlag() const { return m_stateFlag; }
    void SetActionPoint(int points) { m_actionPoint = points; }
    int GetActionPoint() const { return m_actionPoint; }
    static int GetMaxActionPoint() { return MAX_ACTION_POINT; }
    void SetRecruitHeroCount(int count) { m_recruitCount = count; }
    int GetRecruitHeroCount() const { return m_recruitCount; }
    /// Milliseconds; a negative value is stored as 0.
    void SetRecruitRefreshLefttime(int ms) { m_recruitRefresh = ms < 0 ? 0 : ms; }
    int GetRecruitRefreshLefttime() const { return m_recruitRefresh; }
    void SetFreeRefreshNum(int count) { m_freeRefreshes = count; }
    int GetFreeRefreshNum() const { return m_freeRefreshes; }
    void SetRecruitRefreshLefttime_s(int time) { m_secondRecruitRefresh = time < 0 ? 0 : time; }
    int GetRecruitRefreshLefttime_s() const { return m_secondRecruitRefresh; }
    /// The line-up from six GUIDs; an invalid one leaves its position empty. Null changes nothing.
    void SetFightHero(const X_GUID* six);
    const std::array<ObjectHero*, FIGHT_HEROES>* GetFightHero() const { return &m_fightHeroes; }
    int GetMatrixHeroNum() const { return m_matrixHeroNum; }
    /// Empties the line-up positions that hold `hero`, which is about to be destroyed.
    void forgetHero(const ObjectHero* hero);
    void SetBearPoint(int points) { m_bearPoint = points; }
    int GetBearPoint() const { return m_bearPoint; }
    /// The first report since `Initial` also asks for that chapter's stages.
    void SetMaxCopySceneGroupID(int id);
    int GetMaxCopySceneGroupID() const { return m_maxChapter; }
    void SetSacrificeID(int id) { m_sacrificeId = id; }
    int GetSacrificeID() const { return m_sacrificeId; }
    void SetSacrificeDamage(int damage) { m_sacrificeDamage = damage; }
    int GetSacrificeDamage() const { return m_sacrificeDamage; }
    /// False for an index outside 0 to 2.
    bool SetSacrificeAward(int index, int value);
    /// -1 outside 0 to 2.
    int GetSacrificeAward(int index) const;
    void SetBuyBearPointCount(int count) { m_buyBearPointCount = count; }
    int GetBuyBearPointCount() const { return m_buyBearPointCount; }
    void SetBuyAcNum(int count) { m_buyActionPointCount = count; }
    int GetBuyAcNum() const { return m_buyActionPointCount; }
    void SetChargeMoney(int money) { m_chargeMoney = money; }
    int GetChargeMoney() const { return m_chargeMoney; }
    void SetGoddessHeroGuid(const X_GUID& guid);
    uint64_t GetGoddessHeroGuid() const { return m_goddessHero; }
    void SetRockTimes(int times) { m_rockTimes = times; }
    int GetRockTimes() const { return m_rockTimes; }
    void setRechageGem(int gems) { m_rechargedGems = gems; }
    int getRechageGem() const { return m_rechargedGems; }
    void setConsumeGem(int gems) { m_consumedGems = gems; }
    int getConsumeGem() const { return m_consumedGems; }

    /// The player's own convoy, and the plunders left.
    EscortDataClient* getEscortData() { return &m_escort; }
    const EscortDataClient* getEscortData() const { return &m_escort; }
    SnatchData* getSnatchData() { return &m_snatch; }
    /// Takes the escort's state from another player's, or from the data pool's.
    void setEscortData(const EscortDataClient* escort);
    /// Takes the plunder count and the member count.
    void setSnatchData(const SnatchData* snatch);

    /// The exp of a player level, -1 for the current one; at least 1.
    int GetMaxExpWithLevel(int level) const;
    /// The price of buying hero places.
    int getBuyFieldMoney() const;

private:
    std::array<char, NAME_BYTES> m_name{};
    int16_t m_level = 1;
    uint32_t m_exp = 0;
    uint32_t m_vipExp = 0;
    int16_t m_vipLevel = 0;
    int m_longTimes = 0;
    int m_treasuryTimes = 0;
    int m_beastTimes = 0;
    int m_ladderTimes = 0;
    int m_powerTimes = 0;
    int m_silverTimes = 0;
    int m_goldTimes = 0;
    int m_freeWipeOutTimes = 0;
    int m_fieldNum = DEFAULT_ROSTER_CAPACITY;
    uint32_t m_fieldTimes = 0;
    std::optional<VIPTable> m_vipRow;
    uint32_t m_gold = 0;
    int m_wood = 0;
    uint32_t m_gem = 0;
    int16_t m_todayActivity = 0;
    uint32_t m_monthActivity = 0;
    uint32_t m_stateFlag = 0;
    int m_actionPoint = 0;
    int m_recruitCount = 0;
    int m_recruitRefresh = 0;
    int m_freeRefreshes = 0;
    int m_secondRecruitRefresh = 0;
    std::array<ObjectHero*, FIGHT_HEROES> m_fightHeroes{};
    int m_matrixHeroNum = 0;
    int m_bearPoint = 0;
    int m_maxChapter = -1;
    int m_sacrificeId = 0;
    int m_sacrificeDamage = 0;
    std::array<int, SACRIFICE_AWARDS> m_sacrificeAwards{};
    int m_buyBearPointCount = 0;
    /// A level has arrived since `Initial`: the next one is a level-up.
    bool m_levelKnown = false;
    bool m_levelUp = false;
    int m_buyActionPointCount = 0;
    int m_chargeMoney = 0;
    uint64_t m_goddessHero = ~uint64_t{0};
    int m_rockTimes = 0;
    int m_rechargedGems = 0;
    int m_consumedGems = 0;
    EscortDataClient m_escort;
    SnatchData m_snatch;
};

} // namespace zelt
