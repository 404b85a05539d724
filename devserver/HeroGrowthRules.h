#pragma once

#include "devserver/GameTables.h"
#include "devserver/Role.h"
#include "protocol/RecruitPrices.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zelt::devserver {

/// What the game allows a role to do with its heroes and what comes of it: evolving, ranking up, passing one
/// hero's growth on to another, decomposing and recruiting. Each answer is 0 when the role was changed, else the
/// text of the refusal, with the role left as it was; telling the client is the caller's. The walks follow the
/// previews the client shows from the same tables.
class HeroGrowthRules {
public:
    /// Soul stones: what heroes decompose into, the exchange's currency and rank-up material.
    static constexpr int32_t FIRST_SOUL_STONE = 12051166;
    static constexpr int32_t LAST_SOUL_STONE = 12051170;
    static constexpr int32_t GENERAL_PILL = 12051004;
    static constexpr int32_t PERFECT_PILL = 12051005;
    /// The rank cap without its configuration row.
    static constexpr int DEFAULT_RANK_CAP = 30;
    /// The level cap of a grow rate without its row.
    static constexpr int DEFAULT_LEVEL_CAP = 60;
    /// What a recruit costs, by its kind: the prices the store shows.
    static constexpr int32_t GOLD_RECRUIT_PRICE = RecruitPrices::GOLD;
    static constexpr int32_t GEM_RECRUIT_PRICE = RecruitPrices::GEMS;
    static constexpr int32_t TEN_RECRUIT_PRICE = RecruitPrices::TEN_FOR_GEMS;
    /// The wait between two free recruits by gold, in seconds.
    static constexpr int64_t FREE_RECRUIT_WAIT = 4 * 3600;
    enum RecruitKind : int32_t { BY_GOLD = 0, BY_GEMS = 2, TEN_AT_ONCE = 3 };
    static constexpr int TEN = 10;
    /// What decomposing one hero of quality q gives: q times this gold, and this many of the soul stone of its
    /// grade.
    static constexpr int32_t DECOMPOSE_GOLD = 200;
    static constexpr int DECOMPOSE_STONES = 2;

    /// Numbers from `low` to `high`, both included.
    using Random = std::function<int(int low, int high)>;
    /// A new hero of a table id at a roster position, level 1; nothing when it cannot be made.
    using MakeHero = std::function<std::optional<PlacedHero>(int32_t tableId, int16_t pos)>;

    struct Gain {
        int32_t tableId = 0;
        int count = 0;
        bool operator==(const Gain&) const = default;
    };
    struct Decomposed {
        int32_t gold = 0;
        std::vector<Gain> items;
    };

    explicit HeroGrowthRules(const GameTables& tables) : m_tables(tables) {}

    /// Raises the hero's grow rate by one for its materials and gold, once it has the level its grade needs.
    int32_t evolve(Role& role, X_GUID hero) const;
    /// Feeds `target` the rank experience of other heroes (consumed) or of single soul-stone units, as far as the
    /// rank cap needs; `consumed` receives the heroes that were used up.
    int32_t rankUp(Role& role, X_GUID target, int32_t materialType, std::span<const RankUpMaterial> materials,
                   std::vector<PlacedHero>& consumed) const;
    /// Passes the giver's level and rank experience (60 % of it for the general kind) and the better grow rate on
    /// to the receiver, for one pill; the giver starts again at level 1.
    int32_t inherit(Role& role, X_GUID giver, X_GUID receiver, bool general) const;
    /// Turns untouched heroes of level 1 outside the line-up into gold and soul stones.
    int32_t decompose(Role& role, std::span<const HeroRef> heroes, Decomposed& gained) const;
    /// Recruits one hero (by gold, free once the wait since the last free one has run out, or by gems) or ten at
    /// once (by gems), at `now` in seconds; `recruited` receives their table ids. A `chosen` hero is found in
    /// place of a drawn one.
    int32_t recruit(Role& role, int32_t kind, int64_t now, const Random& random, const MakeHero& make,
                    std::vector<int32_t>& recruited, std::optional<int32_t> chosen = std::nullopt) const;
    /// The seconds until the role's next free recruit.
    static int32_t freeRecruitWait(const Role& role, int64_t now);

    /// Trades a stock of one soul stone, named by the GUID of one of its stacks, for a hero of the stone's grade:
    /// 20 green stones give a green hero, 40 blue a blue one, up to 320 red; `tableId` receives the hero's.
    int32_t tradeSoulStones(Role& role, X_GUID stone, const Random& random, const MakeHero& make,
                            int32_t& tableId) const;
    /// The stock a trade takes of a soul stone; 0 for another item.
    static int tradeStock(int32_t stoneId);

    /// The numbers the walks read.
    int levelCap(int32_t growRate) const;
    int rankCap() const;
    int expOfLevel(int level) const;
    std::optional<int> rankNeed(int rank) const;
    int totalLevelExp(const HeroAttrData& hero) const;
    int totalRankExp(const HeroAttrData& hero) const;
    /// The level and exp that `amount` more experience gives a hero, never past `cap`.
    std::pair<int, int> walkLevels(int level, int exp, int cap, int amount) const;
    /// The rank and the experience left within it after `amount` more rank experience, stopping only at a rank
    /// without a row.
    std::pair<int, int> walkRanks(int rank, int exp, int amount) const;
    /// The rank and experience that `total` rank experience gives a hero below the cap, never past it.
    std::pair<int, int> walkRankUp(int rank, int exp, int total) const;
    /// What the role holds of a common item.
    static int held(const Role& role, int32_t tableId);

private:
    static bool takeItems(Role& role, int32_t tableId, int count);
    static int lineUpIndex(const Role& role, X_GUID hero);
    static bool wearsEquipment(const HeroAttrData& hero);
    int32_t recruitPrice(int32_t kind) const;
    int32_t pickHero(int32_t kind, int draw, bool needRare, const Random& random) const;

    const GameTables& m_tables;
};

} // namespace zelt::devserver
