#pragma once

#include "protocol/packets/Journey.h"
#include "tables/rows/QuJing.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelt {

class ObjectHero;

/// Another player travelling the journey map, whose time to arrival counts down here.
class QuJingPlayerData {
public:
    static constexpr int VALUES = 8;
    /// The positions of the record's values.
    static constexpr int VALUE_JOURNEY = 1; ///< the QuJing id of the journey
    static constexpr int VALUE_SECONDS = 2; ///< the time left when the record was sent

    QuJingPlayerData() = default;
    explicit QuJingPlayerData(const QuJingPackData& record) { set(record); }

    /// Takes the record's player, name and values, and its time left.
    void set(const QuJingPackData& record);
    /// Lowers the time left, never below 0.
    void Tick(unsigned elapsedMs);
    /// The share of the journey still ahead; 1 when its length is unknown.
    float getPerCent() const;

    int getRemaining() const { return m_remaining; }
    const X_GUID& getGuid() const { return m_guid; }
    const std::string& getName() const { return m_name; }
    const std::array<int, VALUES>& getValues() const { return m_values; }

private:
    int m_remaining = 0; // ms
    X_GUID m_guid;
    std::string m_name;
    std::array<int, VALUES> m_values{};
};

/// The escort journey: the player's own counters and line-up, the heroes that may go, and the other players on
/// the map.
class QuJingData {
public:
    static constexpr int LINE_UP = 6;
    /// Only the first five of the six qualifying ids count.
    static constexpr int QUALIFYING_COUNTED = 5;

    void Initial();
    void Release();
    /// Counts every traveller down; one that arrived leaves its slot empty.
    void Tick(unsigned elapsedMs);

    void SetCurrentHuSongID(int id) { m_currentId = id; }
    int GetCurrentHuSongID() const { return m_currentId; }
    void SetHuSongTimes(int times) { m_escortTimes = times; }
    int GetHuSongTimes() const { return m_escortTimes; }
    void SetRobTimes(int times) { m_robTimes = times; }
    int GetRobTimes() const { return m_robTimes; }
    void SetRobCDTime(int time) { m_robCd = time; }
    int GetRobCDTime() const { return m_robCd; }
    void SetLeftTime(int time) { m_leftTime = time; }
    int GetLeftTime() const { return m_leftTime; }
    void SetTotalWood(int wood) { m_totalWood = wood; }
    int GetTotalWood() const { return m_totalWood; }
    void SetTotalExp(int exp) { m_totalExp = exp; }
    int GetTotalExp() const { return m_totalExp; }
    void SetQuJingDay(int day) { m_day = day; }
    int GetQuJingDay() const { return m_day; }
    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }
    void SetHeroTableID(const int* ids);
    const std::array<int, LINE_UP>& GetHeroTableID() const { return m_qualifyingIds; }
    /// The line-up counts as set when its first hero is valid.
    void SetHeroGuid(const X_GUID* six);
    const std::array<X_GUID, LINE_UP>& GetHeroGuid() const { return m_lineUp; }
    bool hasLineUp() const { return m_lineUpSet; }

    /// Adds or replaces the travellers of the open-map reply; the others stay.
    void SetQujingData(const GCOpenQuJingUIPacket* packet);
    /// A traveller came, changed or arrived.
    void upDataQujingData(const GCQuJingHuSongBroadPacket* packet);

    static std::optional<QuJingTable> getTableDataById(int id);
    const std::vector<std::unique_ptr<QuJingPlayerData>>& getPlayers() const { return m_travellers; }
    QuJingPlayerData* findPlayerDataByData(uint64_t guid) const;
    /// The slot it left, or -1.
    int RemovePlayerDataByData(uint64_t guid);
    int getCanUseIndex();
    bool getPlayerSprite(const QuJingPlayerData* traveller, int& slot) const;

    bool isInQuJingHeroTable(int tableId) const;
    /// Collects the player's qualifying heroes; whether there is any.
    bool isQuJingHeroGet();
    const std::vector<ObjectHero*>& getQuJingHeros() const { return m_ownHeroes; }
    /// Sends a line-up of the first six qualifying heroes when the server holds none.
    void autoHeroMatrix();
    /// A new qualifying hero makes the next `autoHeroMatrix` send the line-up again.
    void HandlerNewHero(const ObjectHero* hero);
    bool IsGetAllHeros();
    bool IsCanQujingForLevel(int& needLevel) const;
    bool IsCanQujing();

    /// Forgets a hero about to be destroyed.
    void forget(const ObjectHero* hero);

private:
    void file(const QuJingPackData& record);

    int m_currentId = -1;
    int m_escortTimes = 0;
    int m_robTimes = 0;
    int m_robCd = 0;
    std::array<X_GUID, LINE_UP> m_lineUp{};
    int m_leftTime = 0;
    int m_day = 0;
    std::vector<std::unique_ptr<QuJingPlayerData>> m_travellers; // a slot may be empty
    std::array<int, LINE_UP> m_qualifyingIds{};
    std::vector<ObjectHero*> m_ownHeroes;
    bool m_lineUpSet = false;
    int m_totalWood = 0;
    int m_totalExp = 0;
    int m_type = 0;
    bool m_allHeroes = false;
    bool m_canEscort = false;
};

} // namespace zelt
