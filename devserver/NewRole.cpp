#include "devserver/NewRole.h"

#include "devserver/RoleItems.h"
#include "devserver/StageRules.h"
#include "devserver/Tutorial.h"

#include "tables/rows/CommonItem.h"
#include "tables/rows/CopyScene.h"
#include "tables/rows/CopySceneGroup.h"
#include "tables/rows/Equip.h"
#include "tables/rows/Equipbuquan.h"
#include "tables/rows/Guide.h"
#include "tables/rows/HeroAttr.h"
#include "tables/rows/HumanLevel.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

constexpr int32_t NEW_GOLD = 10000;
constexpr int32_t NEW_STONE = 100;
/// The action points of a role whose level has no row.
constexpr int32_t DEFAULT_ACTION_POINTS = 40;

constexpr int16_t VETERAN_LEVEL = 30;
constexpr int16_t CLIMBER_LEVEL = 9;
/// One level short of the highest feature that a level opens.
constexpr int16_t WAYFARER_LEVEL = 98;
constexpr int32_t VETERAN_GOLD = 500000;
constexpr int32_t VETERAN_STONE = 5000;
constexpr size_t VETERAN_HEROES = 8;
/// Grown far enough to rob, with wood for the shop and a growth.
constexpr int32_t VETERAN_TREE_LEVEL = 3;
constexpr int32_t VETERAN_WOOD = 8000;
constexpr size_t VETERAN_ITEM_KINDS = 8;
constexpr uint8_t VETERAN_ITEM_COUNT = 10;
/// The extra pieces of the lowest grade, to feed to others.
constexpr int VETERAN_FODDER = 2;
/// Items the bag can use: a hero card, gift bags and a stack of potions.
constexpr std::pair<int32_t, uint8_t> VETERAN_USABLE_ITEMS[] = {{12051030, 1}, {12051040, 3}, {12051050, 10}};
constexpr uint8_t FULL_STARS = 5;
/// A stage whose status is this is open to play.
constexpr uint8_t STAGE_OPEN = 1;
/// A stage won at least once.
constexpr uint8_t STAGE_PASSED = 2;
/// The veteran may sweep the stages it has cleared.
constexpr int16_t VETERAN_VIP = 1;
/// The veteran once bought the smallest offer of jewels, so its first-recharge award waits to be claimed.
constexpr int32_t VETERAN_RECHARGED_GEMS = 60;
/// The chapters behind the underdog: far enough for a hero of level 1 to lose the next.
constexpr int UNDERDOG_CHAPTERS = 2;
/// The hoarder's bag: full stacks of one hero's souls in every slot, and another's in the last, as the server's own
/// gifts fill a bag: a stack of an item is begun only when the others of it are full.
constexpr int32_t HOARDED_SOUL = 12050003;
constexpr int32_t LAST_HOARDED_SOUL = 12050016;
/// The one thing the hoarder could use, and whose contents find no room.
constexpr int32_t HOARDED_GIFT_BAG = 12051040;
/// The smith's worn weapon is refined this far: no feeding takes it further.
constexpr int SMITH_REFINE = 9;
/// The tutorial's weapons: one for the recruit's first slot, strengthened there, and two more of the same to feed it.
constexpr int32_t TUTORIAL_WEAPON = 10010001;
constexpr int TUTORIAL_WEAPONS = 3;
/// Where the apprentice stands: the tutorial's first seven groups behind it, as a new player leaves them.
constexpr int32_t APPRENTICE_GROUP = 7;
constexpr int16_t APPRENTICE_LEVEL = 4;
/// The ordinary recruit of the tutorial, levelled up with its tonic and evolved once, beside the starting hero.
constexpr int32_t APPRENTICE_RECRUIT_LEVEL = 10;
constexpr int32_t APPRENTICE_RECRUIT_GROW_RATE = 1;
constexpr int16_t APPRENTICE_RECRUIT_SLOT = 1;
/// The stages the tutorial's first three fights win.
constexpr int32_t APPRENTICE_STAGES_WON = 3;

} // namespace

std::optional<PlacedHero> makeHero(GameWorld& world, int32_t heroId, int16_t pos, int32_t level)
{
    const auto row = world.tables.find<HeroAttrTable>(heroId);
    const X_GUID guid = world.roles.newGuid();
    if (!row || !guid.IsValid())
        return std::nullopt;
    PlacedHero placed;
    placed.m_pos = pos;
    HeroAttrData& hero = placed.m_hero;
    hero.m_guid = guid;
    hero.m_tableId = heroId;
    hero.m_level = level;
    hero.m_quality = row->quality();
    hero.m_growRate = row->growRate();
    hero.m_bearPoint = row->bearPoint();
    hero.m_physicAttack = row->physicAttack();
    hero.m_magicAttack = row->magicAttack();
    hero.m_physicDefence = row->physicDefence();
    hero.m_magicDefence = row->magicDefence();
    hero.m_hp = hero.m_maxHp = row->hp();
    hero.m_mp = hero.m_maxMp = row->mp();
    hero.m_hit = row->hit();
    hero.m_dodge = row->dodge();
    for (const int skill : {row->firstSkill(), row->secondSkill()})
        if (skill > 0)
            hero.m_skills.add(skill);
    return placed;
}

namespace {

/// A role starts full: with the action points of its level.
int32_t startingActionPoints(const GameTables& tables, int16_t level)
{
    const auto row = tables.find<HumanLevelTable>(level);
    return row ? row->maxActionPoints() : DEFAULT_ACTION_POINTS;
}

/// Stands `hero` in the line-up's first empty place while it holds fewer heroes than a player may pick; else the
/// hero waits in the roster.
void seatInLineUp(Role& role, X_GUID hero)
{
    const auto seated = std::ranges::count_if(role.m_lineUp, [](X_GUID guid) { return guid.IsValid(); });
    const auto empty = std::ranges::find_if(role.m_lineUp, [](X_GUID guid) { return !guid.IsValid(); });
    if (size_t(seated) < Role::LINE_UP_PICKS && empty != role.m_lineUp.end())
        *empty = hero;
}

Role startRole(X_GUID guid, std::string_view name, const GameTables& tables)
{
    Role role;
    role.m_guid = guid;
    role.m_name.setWhole(name);
    const auto chapters = tables.rows<CopySceneGroupTable>();
    role.m_maxChapter = chapters.empty() ? -1 : (*chapters.begin()).id();
    return role;
}

/// The first stage of each chapter up to the role's furthest is open.
void openFirstStages(Role& role, const GameTables& tables)
{
    for (const CopySceneGroupTable chapter : tables.rows<CopySceneGroupTable>()) {
        const std::vector<int> stages = chapter.stages();
        if (!stages.empty() && !role.stage(stages.front()))
            role.m_stages.add({stages.front(), STAGE_OPEN, 0, 0});
        if (chapter.id() == role.m_maxChapter)
            return;
    }
}

/// Every group of the tutorial is behind the role.
void finishTutorial(Role& role, const GameTables& tables)
{
    for (const GuideTable tip : tables.rows<GuideTable>())
        role.m_freshGuideGroup = std::max(role.m_freshGuideGroup, tip.group());
}

/// The first `count` chapters are cleared with full stars, and the next one is open.
void clearChapters(Role& role, const GameTables& tables, int count)
{
    const auto chapters = tables.rows<CopySceneGroupTable>();
    auto chapter = chapters.begin();
    for (int cleared = 0; cleared < count && chapter != chapters.end(); ++cleared, ++chapter) {
        for (const int stage : (*chapter).stages())
            role.m_stages.add({stage, STAGE_PASSED, FULL_STARS, 0});
        auto next = chapter;
        role.m_maxChapter = ++next == chapters.end() ? (*chapter).id() : (*next).id();
    }
    openFirstStages(role, tables);
}

/// What the tutorial's later steps use: the weapons to wear, strengthen and feed.
void stockTutorialLate(GameWorld& world, Role& role)
{
    if (!world.tables.find<EquipTable>(TUTORIAL_WEAPON))
        return;
    for (int k = 0; k < TUTORIAL_WEAPONS; ++k) {
        PlacedItem item;
        item.m_pos = Role::freePosition(role.m_equipment);
        item.m_item.m_tableId = TUTORIAL_WEAPON;
        item.m_item.m_guid = world.roles.newGuid();
        item.m_item.m_equip.m_owner = role.m_guid;
        if (item.m_pos >= 0 && item.m_item.m_guid.IsValid())
            role.m_equipment.add(item);
    }
}

} // namespace

std::optional<Role> makeNewRole(GameWorld& world, std::string_view name, int32_t heroId)
{
    if (std::ranges::find(STARTER_HEROES, heroId) == STARTER_HEROES.end())
        return std::nullopt;
    auto hero = makeHero(world, heroId, 0, 1);
    const X_GUID guid = world.roles.newGuid();
    if (!hero || !guid.IsValid())
        return std::nullopt;
    Role role = startRole(guid, name, world.tables);
    role.m_gold = NEW_GOLD;
    role.m_stone = NEW_STONE;
    role.m_actionPoint = startingActionPoints(world.tables, role.m_level);
    role.m_lineUp[0] = hero->m_hero.m_guid;
    role.m_heroes.add(*hero);
    openFirstStages(role, world.tables);
    stockTutorial(world, role);
    stockTutorialLate(world, role);
    return role;
}

std::optional<Role> makeVeteranRole(GameWorld& world)
{
    const X_GUID guid = world.roles.newGuid();
    if (!guid.IsValid())
        return std::nullopt;
    Role role = startRole(guid, "Veteran", world.tables);
    role.m_level = VETERAN_LEVEL;
    role.m_vipLevel = VETERAN_VIP;
    role.m_freeSweeps = StageRules::freeSweepsOf(world.tables, VETERAN_VIP);
    role.m_gold = VETERAN_GOLD;
    role.m_stone = VETERAN_STONE;
    role.m_activity.m_rechargedGems = VETERAN_RECHARGED_GEMS;
    role.m_actionPoint = startingActionPoints(world.tables, role.m_level);
    role.m_adventure.m_treeLevel = VETERAN_TREE_LEVEL;
    role.m_adventure.m_wood = VETERAN_WOOD;
    finishTutorial(role, world.tables);

    for (const HeroAttrTable row : world.tables.rows<HeroAttrTable>()) {
        if (role.m_heroes.size() == VETERAN_HEROES)
            break;
        if (auto hero = makeHero(world, row.id(), int16_t(role.m_heroes.size()), VETERAN_LEVEL)) {
            seatInLineUp(role, hero->m_hero.m_guid);
            role.m_heroes.add(*hero);
        }
    }
    // One piece of every row of the equipment table, so that every slot and grade is there; the first hero wears
    // the first piece of each slot, and the pieces of the lowest grade come more than once, to be fed to others.
    std::array<bool, MAX_EQUIP_NUM_PER_HERO> worn{};
    for (const EquipTable row : world.tables.rows<EquipTable>()) {
        const int slot = row.equipPoint() - 1;
        if (slot < 0 || slot >= int(worn.size()))
            continue;
        const int copies = row.quality() == 1 ? 1 + VETERAN_FODDER : 1;
        for (int copy = 0; copy < copies; ++copy) {
            PlacedItem item;
            item.m_pos = int16_t(role.m_equipment.size());
            item.m_item.m_tableId = row.id();
            item.m_item.m_guid = world.roles.newGuid();
            item.m_item.m_equip.m_owner = guid;
            if (!worn[slot] && !role.m_heroes.empty()) {
                worn[slot] = true;
                item.m_item.m_equip.m_inUse = 1;
                PlacedHero first = role.m_heroes[0];
                first.m_hero.m_equipment[slot].m_equip = item.m_item.m_guid;
                role.m_heroes[0] = first;
            }
            role.m_equipment.add(item);
        }
    }
    for (const CommonItemTable row : world.tables.rows<CommonItemTable>()) {
        if (role.m_commonItems.size() == VETERAN_ITEM_KINDS)
            break;
        PlacedItem item;
        item.m_pos = int16_t(role.m_commonItems.size());
        item.m_item.m_tableId = row.id();
        item.m_item.m_guid = world.roles.newGuid();
        item.m_item.m_count = VETERAN_ITEM_COUNT;
        role.m_commonItems.add(item);
    }
    stockVeteranGrowth(world, role);
    stockVeteranTraining(world, role);
    for (const auto& [id, count] : VETERAN_USABLE_ITEMS) {
        if (!world.tables.find<CommonItemTable>(id))
            continue;
        PlacedItem item;
        item.m_pos = int16_t(role.m_commonItems.size());
        item.m_item.m_tableId = id;
        item.m_item.m_guid = world.roles.newGuid();
        item.m_item.m_count = count;
        role.m_commonItems.add(item);
    }
    clearChapters(role, world.tables, 1);
    return role;
}

namespace {

/// The veteran's role named `name` at `levelNow`, with the experience of that level all but full.
std::optional<Role> oneWinShortOfLevel(GameWorld& world, const char* name, int16_t levelNow)
{
    auto role = makeVeteranRole(world);
    if (!role)
        return std::nullopt;
    role->m_name.setWhole(name);
    role->m_level = levelNow;
    const auto level = world.tables.find<HumanLevelTable>(levelNow);
    role->m_exp = level ? std::max(0, level->exp() - 1) : 0;
    role->m_actionPoint = startingActionPoints(world.tables, role->m_level);
    return role;
}

} // namespace

std::optional<Role> makeClimberRole(GameWorld& world)
{
    return oneWinShortOfLevel(world, "Climber", CLIMBER_LEVEL);
}

std::optional<Role> makeWayfarerRole(GameWorld& world)
{
    return oneWinShortOfLevel(world, "Wayfarer", WAYFARER_LEVEL);
}

std::optional<Role> makeHoarderRole(GameWorld& world)
{
    auto role = makeVeteranRole(world);
    if (!role || !world.tables.find<CommonItemTable>(HOARDED_SOUL) ||
        !world.tables.find<CommonItemTable>(LAST_HOARDED_SOUL))
        return std::nullopt;
    role->m_name.setWhole("Hoarder");
    role->m_commonItems.clear();
    for (int32_t pos = 0; pos < Role::ITEM_CONTAINER_SIZE; ++pos) {
        PlacedItem item;
        item.m_pos = int16_t(pos);
        item.m_item.m_tableId = pos == 0 && world.tables.find<CommonItemTable>(HOARDED_GIFT_BAG) ? HOARDED_GIFT_BAG
                                : pos + 1 == Role::ITEM_CONTAINER_SIZE                           ? LAST_HOARDED_SOUL
                                                                                                 : HOARDED_SOUL;
        item.m_item.m_guid = world.roles.newGuid();
        const bool gift = item.m_item.m_tableId == HOARDED_GIFT_BAG;
        item.m_item.m_count = uint8_t(gift ? 1 : stackSizeOf(world.tables, item.m_item.m_tableId));
        role->m_commonItems.add(item);
    }
    return role;
}

std::optional<Role> makeSmithRole(GameWorld& world)
{
    auto role = makeVeteranRole(world);
    if (!role || role->m_heroes.empty())
        return std::nullopt;
    role->m_name.setWhole("Smith");
    // Every hero of the tables, so that a hero card has none left to call.
    for (const HeroAttrTable row : world.tables.rows<HeroAttrTable>()) {
        if (role->m_heroes.size() >= size_t(Role::ROSTER_SIZE))
            break;
        if (std::ranges::any_of(role->m_heroes, [&](const PlacedHero& h) { return h.m_hero.m_tableId == row.id(); }))
            continue;
        if (auto hero = makeHero(world, row.id(), int16_t(role->m_heroes.size()), VETERAN_LEVEL))
            role->m_heroes.add(*hero);
    }
    int32_t topExp = 0;
    for (const EquipbuquanTable row : world.tables.rows<EquipbuquanTable>())
        if (row.level() == SMITH_REFINE)
            topExp = row.levelExp();
    const X_GUID weapon = role->m_heroes[0].m_hero.m_equipment[0].m_equip;
    for (size_t i = 0; i < role->m_equipment.size(); ++i) {
        PlacedItem piece = role->m_equipment[i];
        if (piece.m_item.m_guid != weapon)
            continue;
        piece.m_item.m_equip.m_strengthenLevel = role->m_level;
        piece.m_item.m_equip.m_compoundLevel = SMITH_REFINE;
        piece.m_item.m_equip.m_compoundExp = topExp;
        role->m_equipment[i] = piece;
    }
    return role;
}

std::optional<Role> makeRivalRole(GameWorld& world, std::string_view name, int16_t level, size_t heroes,
                                  size_t firstHero)
{
    const X_GUID guid = world.roles.newGuid();
    if (!guid.IsValid())
        return std::nullopt;
    Role role = startRole(guid, name, world.tables);
    role.m_level = level;
    finishTutorial(role, world.tables);
    const auto rows = world.tables.rows<HeroAttrTable>();
    std::vector<int32_t> ids;
    for (const HeroAttrTable row : rows)
        ids.push_back(row.id());
    for (size_t k = 0; k < heroes && !ids.empty(); ++k) {
        const int32_t id = ids[(firstHero + k) % ids.size()];
        if (auto hero = makeHero(world, id, int16_t(role.m_heroes.size()), level)) {
            seatInLineUp(role, hero->m_hero.m_guid);
            role.m_heroes.add(*hero);
        }
    }
    std::array<bool, MAX_EQUIP_NUM_PER_HERO> worn{};
    for (const EquipTable row : world.tables.rows<EquipTable>()) {
        const int slot = row.equipPoint() - 1;
        if (slot < 0 || slot >= int(worn.size()) || worn[size_t(slot)] || role.m_heroes.empty())
            continue;
        worn[size_t(slot)] = true;
        PlacedItem item;
        item.m_pos = int16_t(role.m_equipment.size());
        item.m_item.m_tableId = row.id();
        item.m_item.m_guid = world.roles.newGuid();
        item.m_item.m_equip.m_owner = guid;
        item.m_item.m_equip.m_inUse = 1;
        PlacedHero first = role.m_heroes[0];
        first.m_hero.m_equipment[size_t(slot)].m_equip = item.m_item.m_guid;
        role.m_heroes[0] = first;
        role.m_equipment.add(item);
    }
    return role;
}

std::optional<Role> makeUnderdogRole(GameWorld& world)
{
    const X_GUID guid = world.roles.newGuid();
    auto hero = makeHero(world, STARTER_HEROES.front(), 0, 1);
    if (!guid.IsValid() || !hero)
        return std::nullopt;
    Role role = startRole(guid, "Underdog", world.tables);
    role.m_gold = NEW_GOLD;
    role.m_stone = NEW_STONE;
    role.m_actionPoint = startingActionPoints(world.tables, role.m_level);
    finishTutorial(role, world.tables);
    role.m_lineUp[0] = hero->m_hero.m_guid;
    role.m_heroes.add(*hero);
    clearChapters(role, world.tables, UNDERDOG_CHAPTERS);
    stockUnderdogTraining(world, role);
    return role;
}

std::optional<Role> makeApprenticeRole(GameWorld& world)
{
    auto role = makeNewRole(world, "Apprentice", STARTER_HEROES.front());
    auto recruit = makeHero(world, TutorialLessons::RECRUITED_HERO, APPRENTICE_RECRUIT_SLOT, APPRENTICE_RECRUIT_LEVEL);
    if (!role || !recruit)
        return std::nullopt;
    role->m_freshGuideGroup = APPRENTICE_GROUP;
    role->m_level = APPRENTICE_LEVEL;
    role->m_exp = 0;
    // The tonic and the evolution's material are used up.
    role->m_commonItems.clear();
    // The last level-up filled the action points again.
    role->m_actionPoint = startingActionPoints(world.tables, role->m_level);
    recruit->m_hero.m_growRate = APPRENTICE_RECRUIT_GROW_RATE;
    role->m_lineUp[size_t(APPRENTICE_RECRUIT_SLOT)] = recruit->m_hero.m_guid;
    role->m_heroes.add(*recruit);

    // The first stages are won, each with its gold, and the next one is open.
    const auto chapters = world.tables.rows<CopySceneGroupTable>();
    if (chapters.begin() == chapters.end())
        return role;
    const std::vector<int> stages = (*chapters.begin()).stages();
    for (size_t k = 0; k < stages.size() && k <= size_t(APPRENTICE_STAGES_WON); ++k) {
        const bool won = k < size_t(APPRENTICE_STAGES_WON);
        const StageState state{stages[k], won ? STAGE_PASSED : STAGE_OPEN, uint8_t(won ? FULL_STARS : 0), 0};
        if (StageState* known = role->stage(stages[k]))
            *known = state;
        else
            role->m_stages.add(state);
        if (const auto stage = world.tables.find<CopySceneTable>(stages[k]); stage && won)
            role->m_gold += stage->money();
    }
    return role;
}

} // namespace zelt::devserver
