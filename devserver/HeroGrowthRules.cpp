/*
 * Holds the rules of hero growth: evolution, rank-up, inheritance, decomposition, soul stone
 * trades and recruiting. Each of these checks the request against the role and the tables, changes
 * the role in place and returns 0, or returns a text id to refuse. The checks come before the
 * changes, except that a ten-recruit can fail between two draws, so a caller must not save after a
 * refusal. The walk functions turn an amount of experience into a new level or rank without
 * touching the role. Saving and telling the client are the caller's work.
 */
#include "devserver/HeroGrowthRules.h"

#include "devserver/ResultText.h"

#include "tables/rows/CommonItem.h"
#include "tables/rows/Config.h"
#include "tables/rows/HeroAttr.h"
#include "tables/rows/HeroColorItem.h"
#include "tables/rows/HeroColorToCost.h"
#include "tables/rows/HeroExp.h"
#include "tables/rows/Herojingjie.h"

#include <algorithm>
#include <map>
#include <set>

namespace zelt::devserver {
namespace {

constexpr int RANK_CAP_KEY = 15;
/// What the hero's own rank needs without a row.
constexpr int DEFAULT_RANK_NEED = 20;
// The part of the giver's experience that a general inheritance passes on; the other kind passes
// on all of it.
constexpr float GENERAL_SHARE = 0.6f;
constexpr int LOWEST_GRADE = 1;
constexpr int STONE_GRADES = 5;
/// Quality 1 in a table's key column 1 marks a card that is not an ordinary hero.
constexpr int NOT_A_HERO = 1;

/// The chance of each quality, in percent, by recruit kind.
using Odds = std::vector<std::pair<int, int>>;
// The chances of a list add up to 100, to match the roll from 1 to 100 in pickHero.
const Odds GOLD_ODDS{{1, 60}, {2, 30}, {3, 10}};
const Odds GEM_ODDS{{2, 40}, {3, 35}, {4, 20}, {5, 5}};
/// A ten-recruit gives at least one hero of this quality.
constexpr int RARE_QUALITY = 4;

// The pointer is good until the roster is rebuilt or replaced, as removeHeroes does.
PlacedHero* findHero(Role& role, X_GUID guid)
{
    for (size_t i = 0; i < role.m_heroes.size(); ++i)
        if (role.m_heroes[i].m_hero.m_guid == guid)
            return &role.m_heroes[i];
    return nullptr;
}

bool trained(const HeroAttrData& hero)
{
    return hero.m_trainAttack || hero.m_trainDefence || hero.m_trainHp || hero.m_trainMp;
}

// The fraction is cut off, not rounded: 101 gives 60 when general.
int share(int experience, bool general)
{
    return general ? static_cast<int>(static_cast<float>(experience) * GENERAL_SHARE) : experience;
}

/// The roster without the heroes of `gone`.
void removeHeroes(Role& role, const std::set<uint64_t>& gone)
{
    // The roster is rebuilt in its old order. Each hero keeps its own position number, so a
    // removal leaves a gap for freeHeroPosition to fill.
    decltype(role.m_heroes) kept;
    for (const PlacedHero& hero : role.m_heroes)
        if (!gone.contains(hero.m_hero.m_guid.GetValue()))
            kept.add(hero);
    role.m_heroes = std::move(kept);
}

// The lowest position no hero holds: with 0, 1 and 3 taken it is 2. It is -1 when the roster is
// full, which the callers rule out beforehand.
int16_t freeHeroPosition(const Role& role)
{
    for (int16_t pos = 0; pos < Role::ROSTER_SIZE; ++pos)
        if (std::ranges::none_of(role.m_heroes, [pos](const PlacedHero& hero) { return hero.m_pos == pos; }))
            return pos;
    return -1;
}

} // namespace

int HeroGrowthRules::levelCap(int32_t growRate) const
{
    const auto row = m_tables.find<HeroColorToCostTable>(growRate);
    return row ? row->levelCap() : DEFAULT_LEVEL_CAP;
}

int HeroGrowthRules::rankCap() const
{
    const auto row = m_tables.find<ConfigTable>(RANK_CAP_KEY);
    // A cap of zero in the table counts and stops all rank-ups; only a missing row or a negative
    // value falls back to the default.
    return row && row->value() >= 0 ? row->value() : DEFAULT_RANK_CAP;
}

int HeroGrowthRules::expOfLevel(int level) const
{
    const auto row = m_tables.find<HeroExpTable>(level);
    // A level without a row costs nothing, so walkLevels passes straight through it.
    return row ? row->exp() : 0;
}

// Empty for a rank without a row, which is not the same as a need of 0. The callers treat the gap
// differently: as the default need, as zero, or as the end of the walk.
std::optional<int> HeroGrowthRules::rankNeed(int rank) const
{
    const auto row = m_tables.find<HerojingjieTable>(rank);
    return row ? std::optional(row->exp()) : std::nullopt;
}

// All the experience the hero has taken in: the full cost of the levels below its own, plus what
// it has on this one. With costs of 100 and 200, level 3 with 40 gives 340.
int HeroGrowthRules::totalLevelExp(const HeroAttrData& hero) const
{
    int total = hero.m_exp;
    for (int level = 1; level < hero.m_level; ++level)
        total += expOfLevel(level);
    return std::max(total, 0);
}

int HeroGrowthRules::totalRankExp(const HeroAttrData& hero) const
{
    int total = hero.m_advancedExp;
    // Ranks count from 0, levels from 1, so a hero of rank 2 has paid for ranks 0 and 1.
    for (int rank = 0; rank < hero.m_advancedLevel; ++rank)
        total += rankNeed(rank).value_or(0);
    return std::max(total, 0);
}

// Returns the level and the experience on it after adding `amount`. With costs of 100, 200 and
// 300, level 1 with 40 and an amount of 300 needs 60 to fill level 1 and 200 for level 2, and ends
// at level 3 with 40.
std::pair<int, int> HeroGrowthRules::walkLevels(int level, int exp, int cap, int amount) const
{
    if (amount <= 0)
        return {level, exp};
    const int need = expOfLevel(level) - exp;
    // An amount that just fills the current level stays on it with a full bar; at later levels an
    // exact fill moves on to the next level with 0.
    if (amount <= need)
        return {level, exp + amount};
    int acc = need;
    for (int n = level + 1; n < cap; ++n) {
        acc += expOfLevel(n);
        if (acc > amount)
            return {n, amount - (acc - expOfLevel(n))};
    }
    // What is left over at the cap is dropped and the bar is shown full. A level already above the
    // cap is not lowered.
    const int top = std::max(cap, level);
    return {top, expOfLevel(top)};
}

// Used by inherit. Pays for rank after rank until the rest does not suffice or the table has no
// positive need; rankCap plays no part. With needs of 20, 30 and 40 from rank 2 on, rank 2 with 5
// and an amount of 50 ends at rank 4 with 5.
std::pair<int, int> HeroGrowthRules::walkRanks(int rank, int exp, int amount) const
{
    long long have = static_cast<long long>(exp) + amount;
    for (auto need = rankNeed(rank); need && *need > 0 && *need <= have; need = rankNeed(rank)) {
        have -= *need;
        ++rank;
    }
    return {rank, static_cast<int>(have)};
}

// Used by rankUp, and unlike walkRanks it stops at the cap. With needs of 20, 30 and 40 from rank
// 0 and a cap of 3, rank 0 with 5 and a total of 50 has passed two ranks at 45 and ends at rank 2
// with 5.
std::pair<int, int> HeroGrowthRules::walkRankUp(int rank, int exp, int total) const
{
    const int cap = rankCap();
    if (total <= 0)
        return {rank, exp};
    int needed = rankNeed(rank).value_or(DEFAULT_RANK_NEED) - exp;
    // An exact fill moves up here, in contrast to the first step of walkLevels.
    if (total < needed)
        return {rank, exp + total};
    for (int k = rank + 1; k < cap; ++k) {
        const auto row = rankNeed(k);
        // A rank without a row ends the walk there, and the rest of the total is lost.
        if (!row)
            return {k, 0};
        const int before = needed;
        needed += *row;
        if (total < needed)
            return {k, total - before};
    }
    const int top = std::max(cap, rank);
    return {top, rankNeed(top).value_or(0)};
}

int HeroGrowthRules::held(const Role& role, int32_t tableId)
{
    int count = 0;
    for (const PlacedItem& item : role.m_commonItems)
        if (item.m_item.m_tableId == tableId)
            count += item.m_item.m_count;
    return count;
}

bool HeroGrowthRules::takeItems(Role& role, int32_t tableId, int count)
{
    // Checked over all stacks first, so a refusal leaves the bag untouched.
    if (held(role, tableId) < count)
        return false;
    Role::Items kept;
    // Takes from the stacks in bag order and drops those that reach zero: 7 out of stacks of 5 and
    // 4 removes the first and leaves 2 in the second.
    for (PlacedItem item : role.m_commonItems) {
        if (item.m_item.m_tableId == tableId && count > 0) {
            const int taken = std::min<int>(count, item.m_item.m_count);
            item.m_item.m_count = uint8_t(item.m_item.m_count - taken);
            count -= taken;
        }
        if (item.m_item.m_count > 0)
            kept.add(item);
    }
    role.m_commonItems = std::move(kept);
    return true;
}

int HeroGrowthRules::lineUpIndex(const Role& role, X_GUID hero)
{
    const auto found = std::ranges::find(role.m_lineUp, hero);
    return found == role.m_lineUp.end() ? -1 : static_cast<int>(found - role.m_lineUp.begin());
}

bool HeroGrowthRules::wearsEquipment(const HeroAttrData& hero)
{
    return std::ranges::any_of(hero.m_equipment, [](const HeroEquipSlot& slot) { return slot.m_equip.IsValid(); });
}

// Raises the hero's grow rate by one. The materials are checked before the level, so a hero that
// lacks both is refused for its materials.
int32_t HeroGrowthRules::evolve(Role& role, X_GUID guid) const
{
    PlacedHero* placed = findHero(role, guid);
    if (!placed)
        return ResultText::NO_HERO;
    HeroAttrData& hero = placed->m_hero;
    const int32_t grade = hero.m_growRate;
    std::vector<std::pair<int32_t, int>> materials;
    const auto recipe = m_tables.find<HeroColorItemTable>(hero.m_tableId);
    if (recipe && grade >= 0 && grade < HeroColorItemTable::GROW_RATES) {
        const std::vector<int> ids = recipe->items(grade);
        const std::vector<int> counts = recipe->counts(grade);
        // A material unknown to the item table is left out of the recipe, and one without a count
        // asks for none.
        for (size_t i = 0; i < ids.size(); ++i)
            if (m_tables.find<CommonItemTable>(ids[i]))
                materials.emplace_back(ids[i], i < counts.size() ? counts[i] : 0);
    }
    for (const auto& [id, count] : materials)
        if (held(role, id) < count)
            return ResultText::NOT_ENOUGH_MATERIALS;
    const auto cost = m_tables.find<HeroColorToCostTable>(grade);
    // A required level of -1 bars the grade from evolving, and the next grade must have a row of
    // its own.
    if (!cost || cost->requireLevel() == -1 || hero.m_level < cost->requireLevel() ||
        !m_tables.find<HeroColorToCostTable>(grade + 1))
        return ResultText::CANNOT_EVOLVE;
    // The screen checks only the materials and the level, so they are all an evolution takes.
    for (const auto& [id, count] : materials)
        takeItems(role, id, count);
    hero.m_growRate = grade + 1;
    return 0;
}

// Adds up what the materials are worth, up to the cap, and spends only those that counted. Every
// material is checked before the role changes, even one that will not be needed.
int32_t HeroGrowthRules::rankUp(Role& role, X_GUID target, int32_t materialType,
                                std::span<const RankUpMaterial> materials, std::vector<PlacedHero>& consumed) const
{
    const PlacedHero* found = findHero(role, target);
    if (!found)
        return ResultText::NO_HERO;
    const HeroAttrData& hero = found->m_hero;
    const int cap = rankCap();
    if (hero.m_advancedLevel >= cap)
        return ResultText::AT_RANK_CAP;
    std::vector<int> exps;
    std::set<uint64_t> heroes;
    std::map<uint64_t, int> units;
    for (const RankUpMaterial& material : materials) {
        if (materialType == CGUpGrowRateHeroPacket::Heroes) {
            const PlacedHero* spent = findHero(role, material.m_guid);
            // A hero can't be spent on itself, while in the line-up, while wearing equipment, or
            // twice in one request; the set catches the repeat.
            if (!spent || material.m_guid == target || lineUpIndex(role, material.m_guid) >= 0 ||
                wearsEquipment(spent->m_hero) || !heroes.insert(material.m_guid.GetValue()).second)
                return ResultText::NOT_A_MATERIAL;
            const auto row = m_tables.find<HeroAttrTable>(spent->m_hero.m_tableId);
            exps.push_back(row ? row->rankExp() : 0);
        } else if (materialType == CGUpGrowRateHeroPacket::Items) {
            const auto item = std::ranges::find_if(
                role.m_commonItems, [&](const PlacedItem& placed) { return placed.m_item.m_guid == material.m_guid; });
            // Each entry stands for one stone, so a stack is named once per unit: a stack of 3 can
            // be named three times, and a fourth is refused.
            if (item == role.m_commonItems.end() || item->m_item.m_tableId < FIRST_SOUL_STONE ||
                item->m_item.m_tableId > LAST_SOUL_STONE || ++units[material.m_guid.GetValue()] > item->m_item.m_count)
                return ResultText::NOT_A_MATERIAL;
            const auto row = m_tables.find<CommonItemTable>(item->m_item.m_tableId);
            exps.push_back(row ? row->exp() : 0);
        } else {
            return ResultText::NOT_A_MATERIAL;
        }
    }
    // Only what the cap needs is used up, as the client trims what it sends.
    int toCap = rankNeed(hero.m_advancedLevel).value_or(DEFAULT_RANK_NEED) - hero.m_advancedExp;
    for (int k = hero.m_advancedLevel + 1; k < cap; ++k)
        toCap += rankNeed(k).value_or(0);
    size_t used = 0;
    int total = 0;
    while (used < exps.size() && total < toCap)
        total += exps[used++];
    // Also catches an empty list and materials that are worth nothing.
    if (total <= 0)
        return ResultText::NOT_ENOUGH_MATERIALS;

    const auto [rank, exp] = walkRankUp(hero.m_advancedLevel, hero.m_advancedExp, total);
    std::set<uint64_t> gone;
    // Each accepted material added exactly one entry to `exps`, so the first `used` materials are
    // those whose worth is in the total.
    for (size_t i = 0; i < used; ++i) {
        const RankUpMaterial& material = materials[i];
        if (materialType == CGUpGrowRateHeroPacket::Heroes) {
            consumed.push_back(*findHero(role, material.m_guid));
            gone.insert(material.m_guid.GetValue());
            continue;
        }
        // A stack that falls to zero stays in place for now; empty stacks are dropped in one go at
        // the end.
        for (size_t k = 0; k < role.m_commonItems.size(); ++k)
            if (role.m_commonItems[k].m_item.m_guid == material.m_guid) {
                PlacedItem item = role.m_commonItems[k];
                item.m_item.m_count = uint8_t(item.m_item.m_count - 1);
                role.m_commonItems[k] = item;
            }
    }
    // The rank is written before removeHeroes, which rebuilds the roster and would leave this
    // pointer stale.
    PlacedHero* ranked = findHero(role, target);
    ranked->m_hero.m_advancedLevel = rank;
    ranked->m_hero.m_advancedExp = exp;
    removeHeroes(role, gone);
    Role::Items kept;
    for (const PlacedItem& item : role.m_commonItems)
        if (item.m_item.m_count > 0)
            kept.add(item);
    role.m_commonItems = std::move(kept);
    return 0;
}

// Adds the giver's level and rank experience, whole or in part, to the receiver at the price of
// one pill. The giver stays in the roster, set back to its beginnings.
int32_t HeroGrowthRules::inherit(Role& role, X_GUID giverGuid, X_GUID receiverGuid, bool general) const
{
    PlacedHero* giver = findHero(role, giverGuid);
    PlacedHero* receiver = findHero(role, receiverGuid);
    if (!giver || !receiver)
        return ResultText::NO_HERO;
    if (giverGuid == receiverGuid)
        return ResultText::SAME_HERO;
    const int32_t pill = general ? GENERAL_PILL : PERFECT_PILL;
    if (held(role, pill) < 1)
        return general ? ResultText::NO_PILL : ResultText::NO_PERFECT_PILL;
    HeroAttrData& to = receiver->m_hero;
    HeroAttrData& from = giver->m_hero;
    // The cap follows the receiver's grow rate from before the inheritance, even if it takes over
    // a higher one below.
    const int cap = levelCap(to.m_growRate);
    if (to.m_level >= cap)
        return ResultText::AT_LEVEL_CAP;
    if (from.m_level < 2 || lineUpIndex(role, giverGuid) >= 0 || wearsEquipment(from))
        return ResultText::NOT_A_MATERIAL;

    // Both results are worked out before either hero is written, because resetting the giver wipes
    // the experience they are reckoned from.
    const auto [level, exp] = walkLevels(to.m_level, to.m_exp, cap, share(totalLevelExp(from), general));
    const auto [rank, rankExp] = walkRanks(to.m_advancedLevel, to.m_advancedExp, share(totalRankExp(from), general));
    to.m_level = level;
    to.m_exp = exp;
    to.m_advancedLevel = rank;
    to.m_advancedExp = rankExp;
    to.m_growRate = std::max(to.m_growRate, from.m_growRate);
    const auto row = m_tables.find<HeroAttrTable>(from.m_tableId);
    from.m_level = 1;
    from.m_exp = 0;
    from.m_advancedLevel = 0;
    from.m_advancedExp = 0;
    // Reset only after the receiver has taken the higher of the two grow rates.
    from.m_growRate = row ? row->growRate() : 0;
    takeItems(role, pill, 1);
    return 0;
}

// Accepts only heroes at level 1 without experience, training or equipment and outside the
// line-up. One unfit hero refuses the whole request, with nothing removed.
int32_t HeroGrowthRules::decompose(Role& role, std::span<const HeroRef> refs, Decomposed& gained) const
{
    if (refs.empty())
        return ResultText::NO_HERO;
    std::set<uint64_t> gone;
    std::map<int32_t, int> stones;
    int32_t gold = 0;
    for (const HeroRef& ref : refs) {
        const PlacedHero* placed = findHero(role, ref.m_guid);
        if (!placed)
            return ResultText::NO_HERO;
        const HeroAttrData& hero = placed->m_hero;
        if (hero.m_level != 1 || hero.m_exp != 0 || lineUpIndex(role, ref.m_guid) >= 0 || trained(hero) ||
            wearsEquipment(hero) || !gone.insert(ref.m_guid.GetValue()).second)
            return ResultText::NOT_DECOMPOSABLE;
        // Quality is held between 1 and 6, while there are five grades of stone: a hero of quality
        // 6 gives six times the base gold but stones of the fifth grade. Heroes that give the same
        // stone share one entry in the map.
        const int quality = std::clamp(hero.m_quality, LOWEST_GRADE, STONE_GRADES + 1);
        gold += DECOMPOSE_GOLD * quality;
        stones[FIRST_SOUL_STONE + std::min(quality, STONE_GRADES) - 1] += DECOMPOSE_STONES;
    }
    removeHeroes(role, gone);
    role.m_gold += gold;
    gained.gold = gold;
    for (const auto& [id, count] : stones)
        gained.items.push_back({id, count});
    return 0;
}

int HeroGrowthRules::tradeStock(int32_t stoneId)
{
    constexpr int FIRST_STOCK = 20;
    if (stoneId < FIRST_SOUL_STONE || stoneId > LAST_SOUL_STONE)
        return 0;
    // Doubles with each grade: 20 of the first stone, 40 of the second, 80 of the third. An id
    // that is no soul stone gives 0 above, which tradeSoulStones reads as a refusal.
    return FIRST_STOCK << (stoneId - FIRST_SOUL_STONE);
}

int32_t HeroGrowthRules::tradeSoulStones(Role& role, X_GUID stone, const Random& random, const MakeHero& make,
                                         int32_t& tableId) const
{
    const auto stack = std::ranges::find_if(role.m_commonItems,
                                            [stone](const PlacedItem& item) { return item.m_item.m_guid == stone; });
    const int32_t stoneId = stack == role.m_commonItems.end() ? 0 : stack->m_item.m_tableId;
    const int stock = tradeStock(stoneId);
    if (stock == 0)
        return ResultText::NOT_A_MATERIAL;
    // Counted over all stacks of that stone, so the named stack need not hold the whole stock
    // itself.
    if (held(role, stoneId) < stock)
        return ResultText::NOT_ENOUGH_MATERIALS;
    if (int(role.m_heroes.size()) >= Role::ROSTER_SIZE)
        return ResultText::ROSTER_FULL;
    // The green stone, the first, gives a hero of quality 2.
    const int quality = stoneId - FIRST_SOUL_STONE + 2;
    std::vector<int32_t> candidates;
    for (const HeroAttrTable row : m_tables.rows<HeroAttrTable>())
        if (row.quality() == quality && row.heroKey() != NOT_A_HERO)
            candidates.push_back(row.id());
    if (candidates.empty())
        return ResultText::NOT_A_MATERIAL;
    // The random source includes both bounds, hence the size less one.
    const int32_t id = candidates[size_t(random(0, int(candidates.size()) - 1))];
    const auto hero = make(id, freeHeroPosition(role));
    if (!hero || !role.m_heroes.add(*hero))
        return ResultText::STORE_FAILED;
    // Paid only once the hero is in the roster; the stock was checked above, so the taking
    // succeeds.
    takeItems(role, stoneId, stock);
    tableId = id;
    return 0;
}

int32_t HeroGrowthRules::freeRecruitWait(const Role& role, int64_t now)
{
    // Zero once the time has come; the difference is taken in 64 bits before it is narrowed.
    return static_cast<int32_t>(std::max<int64_t>(role.m_freeRecruitAt - now, 0));
}

int32_t HeroGrowthRules::recruitPrice(int32_t kind) const
{
    switch (kind) {
    case BY_GOLD: return GOLD_RECRUIT_PRICE;
    case BY_GEMS: return GEM_RECRUIT_PRICE;
    default: return TEN_RECRUIT_PRICE;
    }
}

// Draws a quality by the odds, then an ordinary hero of that quality with equal chances; -1 when
// the table has none.
int32_t HeroGrowthRules::pickHero(int32_t kind, int draw, bool needRare, const Random& random) const
{
    const Odds& odds = kind == BY_GOLD ? GOLD_ODDS : GEM_ODDS;
    // The roll is lowered by each chance it exceeds. By gold, 75 is over 60 and leaves 15, which
    // is within 30, so the quality is 2.
    int roll = random(1, 100);
    int quality = odds.back().first;
    for (const auto& [grade, chance] : odds) {
        if (roll <= chance) {
            quality = grade;
            break;
        }
        roll -= chance;
    }
    // Applies to the last of the ten draws, and only when recruit has seen no rare hero so far. A
    // better quality is kept.
    if (needRare && draw == TEN - 1)
        quality = std::max(quality, RARE_QUALITY);
    std::vector<int32_t> candidates;
    for (const HeroAttrTable row : m_tables.rows<HeroAttrTable>())
        if (row.quality() == quality && row.heroKey() != NOT_A_HERO)
            candidates.push_back(row.id());
    if (candidates.empty())
        return -1;
    return candidates[size_t(random(0, int(candidates.size()) - 1))];
}

// Recruits one hero or ten and takes the price at the end. A given `chosen` replaces the draw by
// chance.
int32_t HeroGrowthRules::recruit(Role& role, int32_t kind, int64_t now, const Random& random, const MakeHero& make,
                                 std::vector<int32_t>& recruited, std::optional<int32_t> chosen) const
{
    if (kind != BY_GOLD && kind != BY_GEMS && kind != TEN_AT_ONCE)
        return ResultText::NOT_A_MATERIAL;
    // A recruit by gold is free once the wait since the last free one has run out.
    const bool free = kind == BY_GOLD && now >= role.m_freeRecruitAt;
    const int32_t price = free ? 0 : recruitPrice(kind);
    if (kind == BY_GOLD ? role.m_gold < price : role.m_stone < price)
        return kind == BY_GOLD ? ResultText::NOT_ENOUGH_GOLD : ResultText::NOT_ENOUGH_STONE;
    const int count = kind == TEN_AT_ONCE ? TEN : 1;
    // Room for all the heroes is required up front, so a ten-recruit is not cut short by a full
    // roster.
    if (int(role.m_heroes.size()) + count > Role::ROSTER_SIZE)
        return ResultText::ROSTER_FULL;
    bool rare = false;
    for (int draw = 0; draw < count; ++draw) {
        const int32_t id = chosen ? *chosen : pickHero(kind, draw, kind == TEN_AT_ONCE && !rare, random);
        // The position is looked up anew for each draw, after the previous hero was added, so no
        // two get the same one.
        const auto hero = id < 0 ? std::nullopt : make(id, freeHeroPosition(role));
        if (!hero || !role.m_heroes.add(*hero))
            return ResultText::STORE_FAILED;
        rare = rare || hero->m_hero.m_quality >= RARE_QUALITY;
        recruited.push_back(id);
    }
    if (kind == BY_GOLD)
        role.m_gold -= price;
    else
        role.spendStone(price);
    // The new wait runs from this moment. A recruit paid with gold leaves the countdown as it is.
    if (free)
        role.m_freeRecruitAt = now + FREE_RECRUIT_WAIT;
    return 0;
}

} // namespace zelt::devserver
