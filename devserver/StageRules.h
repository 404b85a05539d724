#pragma once

#include "devserver/GameTables.h"
#include "devserver/Role.h"

#include "protocol/packets/Campaign.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace zelt::devserver {

/// What the campaign allows a role and what it gives: locks, action points, the day's challenges and their
/// refresh, stars, drops, experience and levels, the next stage and chapter, and sweeps. It changes only the role;
/// telling the client is the caller's.
class StageRules {
public:
    static constexpr uint8_t OPEN = 1;
    static constexpr uint8_t PASSED = 2;
    static constexpr uint8_t FULL_STARS = 5;
    /// The gold a sweep costs once the day's free sweeps are spent.
    static constexpr int32_t SWEEP_GOLD = 1;
    /// The VIP privilege whose value is the day's free sweeps.
    static constexpr int FREE_SWEEPS_PRIVILEGE = 2163;
    static constexpr int32_t PERCENT = 100;

    /// Numbers from `low` to `high`, both included.
    using Random = std::function<int(int low, int high)>;
    /// A new identifier for an item.
    using NewGuid = std::function<X_GUID()>;

    /// What a stage gave, as the stage update tells it.
    struct Reward {
        uint8_t stars = 0;
        int32_t gold = 0;
        int32_t exp = 0;
        std::vector<GCUpdateCopyScenePacket::Award> items;
        bool levelUp = false;
        /// Stages this win opened, with their chapters.
        std::vector<std::pair<int32_t, int32_t>> opened;
        bool chapterOpened = false;
    };

    explicit StageRules(const GameTables& tables) : m_tables(tables) {}

    /// The day's challenges and free sweeps start again when `day` is not the role's.
    static void startDay(const GameTables& tables, Role& role, int32_t day);
    /// The free sweeps a day of a VIP level, as its privileges in the VIP table tell the player; 0 without them.
    static int32_t freeSweepsOf(const GameTables& tables, int vipLevel);
    /// The days since the epoch at `now`, on the server's clock.
    static int32_t dayOf(std::chrono::system_clock::time_point now);

    /// 0 when the role may fight the stage (paying for a refresh when the day's challenges are spent), else the
    /// text of the refusal.
    int32_t mayFight(const Role& role, int32_t stageId) const;
    /// Takes the stage's action points and counts the challenge, refreshing the day's challenges for gold first
    /// when they are spent. Call only once `mayFight` said yes.
    void enter(Role& role, int32_t stageId) const;
    /// A won fight in which `fallen` heroes died: stars, rewards and what opens next.
    Reward win(Role& role, int32_t stageId, int fallen, const Random& random, const NewGuid& newGuid) const;

    /// 0 when the role may sweep the stage, else the text of the refusal.
    int32_t maySweep(const Role& role, int32_t stageId) const;
    /// Pays and counts the sweep, and gives the stage's rewards again.
    Reward sweep(Role& role, int32_t stageId, const Random& random, const NewGuid& newGuid) const;

    /// The chapter that holds a stage, or -1.
    int32_t chapterOf(int32_t stageId) const;
    /// Adds experience and the levels it makes, a new level filling the action points up to its own; true when a
    /// level was gained.
    bool gainExp(Role& role, int32_t exp) const;

private:
    Reward rewards(Role& role, int32_t stageId, const Random& random, const NewGuid& newGuid) const;
    void openAfter(Role& role, int32_t stageId, Reward& reward) const;

    const GameTables& m_tables;
};

/// Stars for a win: all five when no hero fell, four for one, three for more.
uint8_t starsFor(int fallen);

} // namespace zelt::devserver
