/*
 * Keeps one hero's state and reckons the figures drawn from it: base values, equipment totals,
 * fight value, experience and level caps. Server data enters through setServerData, which first
 * lays down the table row's values with SetTableID and then writes the server's over them;
 * takeReckonedValues can afterwards replace health, mana, attack and defence with locally reckoned
 * ones. Worn items sit in m_equip by slot, while m_sortedEquip is a second view by equip point,
 * rebuilt on demand when m_sortStale is set. Skills and items are made and removed through the
 * object manager, so Release has to run before the hero is deleted; the destructor does not do its
 * work.
 */
#include "model/ObjectHero.h"

#include "base/Saturate.h"
#include "base/XStdio.h"
#include "model/DataPool.h"
#include "model/GameHelper.h"
#include "model/HeroTraining.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"
#include "model/ObjectSkill.h"
#include "protocol/HeroAttrData.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/HeroColorToCost.h"
#include "tables/rows/HeroExp.h"
#include "tables/rows/Herojingjie.h"

#include <algorithm>

namespace zelt {

namespace {

/// One past the largest key of a table. A level past the table's last row adds nothing, so a count of levels up
/// to one the server sends ends there.
template <class R>
int pastLastKey()
{
    // Starting from 0 makes an empty table give 1, so a loop from level 1 does not run at all. The
    // saturating add keeps the largest possible key from wrapping to a negative bound.
    int last = 0;
    for (const R& row : rowsOf<R>())
        last = std::max(last, row.id());
    return saturatingAdd(last, 1);
}

// Null when there is no data pool; callers have to check.
ObjectManager* objects()
{
    DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->getObjectManager() : nullptr;
}

/// The level cap when the grow rates are not known.
constexpr int UNKNOWN_LEVEL_CAP = 30;
// Used when the table has rows but none for the hero's grow rate.
constexpr int MISSING_GROW_RATE_CAP = 60;
/// Skill levels of a master school.
constexpr int MASTER_SCHOOL_ABOVE = 3;
// The lower bound is exclusive and this one inclusive, so levels 4, 5 and 6 count.
constexpr int MASTER_SCHOOL_UP_TO = 6;

/// Pictures are named by a prefix and the hero's picture base.
constexpr std::string_view ICON_PREFIX = "zhfx_";
constexpr std::string_view HEAD_PREFIX = "zhf_";
constexpr std::string_view BODY_PREFIX = "zhp_";
constexpr std::string_view PICTURE_EXTENSION = "png";

// Overwrites the last three characters instead of appending, so the dot must already be there:
// "zhp_a.jpg" becomes "zhp_a.png". Names shorter than three characters come back unchanged.
std::string withPngExtension(std::string name)
{
    if (name.size() >= PICTURE_EXTENSION.size())
        name.replace(name.size() - PICTURE_EXTENSION.size(), PICTURE_EXTENSION.size(), PICTURE_EXTENSION);
    return name;
}

} // namespace

ObjectHero::ObjectHero(uint64_t guid) : Object(guid)
{
    Initial();
}

ObjectHero::~ObjectHero() = default;

// Resets the plain fields and the sorted view, but leaves m_equip and m_skills alone; Release is
// what empties those.
void ObjectHero::Initial()
{
    m_color = EM_HERO_COLOR_WHITE;
    m_level = 1;
    m_quality = EM_HERO_QUALITY_LOWEST;
    m_maxBearPoint = 0;
    m_advancedLevel = 0;
    // Negative means that no fight value is stored, which makes getHeroFightValue reckon one.
    m_fightValue = -1;
    m_skillCount = SKILL_SLOTS;
    m_sortedEquip.fill(nullptr);
    m_sortStale = true;
    m_dataReady = false;
}

// Without an object manager the pointers are only dropped and nothing is destroyed. The table row
// goes too, so the getters that read it return empty text until a row is looked up again.
void ObjectHero::Release()
{
    ObjectManager* manager = objects();
    for (ItemEquip*& worn : m_equip) {
        // A copy is needed: worn refers into m_equip, and forgetEquip sets that entry to null
        // before DestroyItem gets the pointer.
        ItemEquip* item = worn;
        if (!item)
            continue;
        forgetEquip(item); // a GUID sent for two slots must not be destroyed twice
        if (manager)
            manager->DestroyItem(item);
    }
    for (ObjectSkill*& skill : m_skills) {
        // Detach hands over ownership, so discarding its result deletes the skill here.
        if (skill && manager)
            manager->Detach(skill);
        skill = nullptr;
    }
    m_equip.fill(nullptr);
    m_sortedEquip.fill(nullptr);
    m_sortStale = true;
    m_row.reset();
    m_dataReady = false;
}

// Loads the row and takes its values as the hero's starting ones. The id is stored even when no
// row is found, which lets baseValues try the lookup again later; in that case the other fields
// keep what they had.
bool ObjectHero::SetTableID(int id)
{
    m_row.reset();
    m_tableId = id;
    m_row = GameHelper::getHeroAttrTable(id);
    if (!m_row)
        return false;
    const HeroAttrTable row = *m_row;
    SetLevel(row.level());
    SetExp(row.exp());
    SetQuality(static_cast<EM_HERO_QUALITY_TYPE>(row.quality()));
    SetPhysicAttack(row.physicAttack());
    SetMagicAttack(row.magicAttack());
    SetPhysicDefence(row.physicDefence());
    SetMagicDefence(row.magicDefence());
    SetHP(row.hp());
    SetMaxHP(row.hp());
    SetMP(row.mp());
    SetMaxMP(row.mp());
    SetHit(row.hit());
    SetDodge(row.dodge());
    SetGrowRate(row.growRate());
    SetBearPoint(row.bearPoint());
    // Has to come before the two SetSkill calls, which ignore an index at or above the current
    // skill count.
    SetSkillCount(SKILL_SLOTS);
    SetSkill(0, row.firstSkill());
    SetSkill(1, row.secondSkill());
    SetGrowxishu(row.growthCoefficient());
    return true;
}

// Attack and defence each fill both the physical and the magic field, and current health and mana
// are set to their maximum. Values set earlier by setServerData are overwritten, so call this
// after it. Without a table row nothing changes.
void ObjectHero::takeReckonedValues()
{
    if (!m_row)
        return;
    const auto rank = findRow<HerojingjieTable>(std::max(m_advancedLevel, 0));
    const hero_values::Values trained{.hp = GetTrainBeforeHP(),
                                      .mp = GetTrainBeforeMP(),
                                      .attack = GetTrainBeforeAtt(),
                                      .defence = GetTrainBeforeDef()};
    // Level 0 asks baseValues for the hero's own level.
    const hero_values::Values values =
        hero_values::heroValues(baseValues(0), rank ? rank->fightBonusPercent() : 0, equipTotals(), trained);
    SetHP(values.hp);
    SetMaxHP(values.hp);
    SetMP(values.mp);
    SetMaxMP(values.mp);
    SetPhysicAttack(values.attack);
    SetMagicAttack(values.attack);
    SetPhysicDefence(values.defence);
    SetMagicDefence(values.defence);
}

// With `find`, equipment values are GUIDs of items the manager already has; without it they are
// table ids from which display copies are made. `withStar` also applies the sent star to each
// piece. Null data leaves the hero untouched.
void ObjectHero::setServerData(const HeroAttrData* data, bool find, bool withStar)
{
    if (!data)
        return;
    // Must stay first, because it writes table defaults into many of the fields set below. Its
    // result is not needed: with an unknown id the server's values are still taken.
    SetTableID(data->m_tableId);
    SetLevel(data->m_level);
    SetExp(data->m_exp);
    SetGrowRate(data->m_growRate);
    SetBearPoint(data->m_bearPoint);
    SetQuality(static_cast<EM_HERO_QUALITY_TYPE>(data->m_quality));
    SetStatus(static_cast<unsigned>(data->m_status));
    SetPhysicAttack(data->m_physicAttack);
    SetMagicAttack(data->m_magicAttack);
    SetPhysicDefence(data->m_physicDefence);
    SetMagicDefence(data->m_magicDefence);
    SetHP(data->m_hp);
    SetMaxHP(data->m_maxHp);
    SetMP(data->m_mp);
    SetMaxMP(data->m_maxMp);
    SetHit(data->m_hit);
    SetDodge(data->m_dodge);
    // Set before the skill loop below, since SetSkill checks each index against this count.
    SetSkillCount(static_cast<int>(data->m_skills.size()));
    // Only raises the level: a smaller value from the server is ignored.
    SetAdvancedLevel(data->m_advancedLevel);
    SetAdvancedExp(data->m_advancedExp);
    SetTrainAtt(data->m_trainAttack);
    SetTrainDef(data->m_trainDefence);
    SetTrainHP(data->m_trainHp);
    SetTrainMP(data->m_trainMp);
    SetTrainBeforeAtt(data->m_attackBeforeTraining);
    SetTrainBeforeDef(data->m_defenceBeforeTraining);
    SetTrainBeforeHP(data->m_hpBeforeTraining);
    SetTrainBeforeMP(data->m_mpBeforeTraining);
    for (size_t index = 0; index < data->m_skills.size(); ++index)
        SetSkill(static_cast<int>(index), data->m_skills[index]);
    // Every slot is written, so one whose value is NO_GUID loses the piece it held before.
    for (int slot = 0; slot < EQUIP_SLOTS; ++slot) {
        const HeroEquipSlot& worn = data->m_equipment[static_cast<size_t>(slot)];
        if (withStar)
            SetEquip(slot, worn.m_equip.GetValue(), worn.m_star, find);
        else
            SetEquip(slot, worn.m_equip.GetValue(), find);
    }
    SetColor(static_cast<EM_HERO_COLOR_TYPE>(data->m_color));
    SetDataReady();
}

// The bear point limit depends on level and quality together, so both setters refresh it. When
// both change, the limit is right only after the second call.
void ObjectHero::SetLevel(int level)
{
    m_level = level;
    updateMaxBearPoint();
}

// The field keeps whatever value was set, even one outside the enum; it is mapped to the lowest
// quality only on reading. updateMaxBearPoint looks at the raw field and gives such a hero a limit
// of 0.
EM_HERO_QUALITY_TYPE ObjectHero::GetQuality() const
{
    const bool known = m_quality >= EM_HERO_QUALITY_LOWEST && m_quality <= EM_HERO_QUALITY_HIGHEST;
    return static_cast<EM_HERO_QUALITY_TYPE>(known ? m_quality : EM_HERO_QUALITY_LOWEST);
}

void ObjectHero::SetQuality(EM_HERO_QUALITY_TYPE quality)
{
    m_quality = quality;
    updateMaxBearPoint();
}

EM_HERO_COLOR_TYPE ObjectHero::GetColor() const
{
    const bool known = m_color >= EM_HERO_COLOR_WHITE && m_color <= EM_HERO_COLOR_RED;
    return known ? m_color : EM_HERO_COLOR_WHITE;
}

std::string ObjectHero::getHeroColor() const
{
    return GameHelper::GetHeroColorById(m_color);
}

bool ObjectHero::HeroCanRecruit() const
{
    return IsUpdateFlagSet(m_status, STATUS_RECRUITABLE);
}

bool ObjectHero::HeroIsSprite() const
{
    return IsUpdateFlagSet(m_status, STATUS_SPRITE);
}

// A hero at 5 stays at 5 when 3 is passed. Initial puts the level back to 0, so negative values
// never get in here.
void ObjectHero::SetAdvancedLevel(int level)
{
    if (level >= m_advancedLevel)
        m_advancedLevel = level;
}

// Id 1000 still belongs to the roster; 1001 is the first that does not. Without a row the answer
// is false.
bool ObjectHero::isWoodHero() const
{
    constexpr int HIGHEST_ROSTER_HERO = 1000;
    return m_row && m_row->id() > HIGHEST_ROSTER_HERO;
}

// One skill within the level range is enough. Empty slots are skipped.
bool ObjectHero::IsSkillMasterSchool() const
{
    for (int index = 0; index < m_skillCount && index < SKILL_SLOTS; ++index) {
        const ObjectSkill* skill = m_skills[static_cast<size_t>(index)];
        if (skill && skill->GetLevel() > MASTER_SCHOOL_ABOVE && skill->GetLevel() <= MASTER_SCHOOL_UP_TO)
            return true;
    }
    return false;
}

int ObjectHero::GetEquipUsedBearPoint() const
{
    int used = 0;
    for (const ItemEquip* item : m_equip)
        if (item)
            used = saturatingAdd(used, item->getLoadCost());
    return used;
}

// Both bounds are checked because the count can come from the length of the server's list, while
// the array ends at SKILL_SLOTS.
ObjectSkill* ObjectHero::GetSkill(int index) const
{
    return index >= 0 && index < m_skillCount && index < SKILL_SLOTS ? m_skills[static_cast<size_t>(index)] : nullptr;
}

// Replaces the skill in a slot. If the new id has no usable skill the slot ends up empty; the old
// skill is not put back.
void ObjectHero::SetSkill(int index, int skillId)
{
    if (index < 0 || index >= m_skillCount || index >= SKILL_SLOTS)
        return;
    ObjectManager* manager = objects();
    if (!manager)
        return;
    // Not null here, since objects() just got the manager from this same pool.
    DataPool* pool = DataPool::GetSingleton();
    ObjectSkill*& slot = m_skills[static_cast<size_t>(index)];
    // Must be read before the slot is cleared, as the old pointer is what the selection is
    // compared with.
    const bool wasSelected = slot && pool->GetSelectSkill() == slot;
    // The replaced skill is ours alone: it goes when this call ends.
    const std::unique_ptr<Object> replaced = slot ? manager->Detach(slot) : nullptr;
    slot = nullptr;

    // The cast relies on the manager making an ObjectSkill for this kind.
    auto* skill = static_cast<ObjectSkill*>(manager->CreateObject(OBJECT_TYPE_SKILL, NO_GUID));
    if (skill) {
        skill->setUserData(this);
        if (skill->SetTableId(skillId))
            slot = skill;
        else
            manager->Detach(skill);
    }
    // The replaced skill is still alive at this point, so the pool is moved off it before it is
    // deleted. When the new skill was refused, the selection becomes null.
    if (wasSelected)
        pool->SetSelectSkill(slot);
}

// NO_GUID, a failed lookup and an item that is not equipment all empty the slot.
void ObjectHero::SetEquip(int slot, uint64_t value, bool find)
{
    if (slot < 0 || slot >= EQUIP_SLOTS)
        return;
    ObjectManager* manager = objects();
    ItemEquip* item = nullptr;
    if (value != NO_GUID && manager) {
        if (find) {
            // An item of another class is merely not worn; it stays with the manager.
            item = dynamic_cast<ItemEquip*>(manager->FindItem(value));
        } else {
            // The table id is the low 32 bits of the value: 0x100002710 gives 0x2710, which is
            // 10000.
            Item* copy = manager->CreateItem(static_cast<int>(static_cast<uint32_t>(value)), NO_GUID);
            item = dynamic_cast<ItemEquip*>(copy);
            if (!item)
                manager->DestroyItem(copy); // a table id of another class
        }
    }
    placeEquip(slot, item);
}

// The star is written to the item itself, so with `find` it changes for everyone who holds that
// item. The cast keeps eight bits, so only 0 to 255 pass unchanged.
void ObjectHero::SetEquip(int slot, uint64_t value, int star, bool find)
{
    SetEquip(slot, value, find);
    if (ItemEquip* item = GetEquip(slot, false))
        item->SetStar(static_cast<uint8_t>(star));
}

// The slot must already be checked by the caller. The new item is stored before the old one is
// judged, so ISEquiped then finds the old one only if another slot still wears it, and a piece in
// two slots is kept until the last lets go.
void ObjectHero::placeEquip(int slot, ItemEquip* item)
{
    ItemEquip*& worn = m_equip[static_cast<size_t>(slot)];
    ItemEquip* previous = worn;
    worn = item;
    m_sortStale = true;
    // A display copy made for this hero goes with its slot; owned items stay their owner's.
    if (previous && previous != item && !previous->IsOwned() && !ISEquiped(previous))
        if (ObjectManager* manager = objects())
            manager->DestroyItem(previous);
}

// The meaning of `slot` depends on `sorted`: unsorted it is the server's slot, sorted it is the
// equip point less one.
ItemEquip* ObjectHero::GetEquip(int slot, bool sorted) const
{
    if (slot < 0 || slot >= EQUIP_SLOTS)
        return nullptr;
    if (!sorted)
        return m_equip[static_cast<size_t>(slot)];
    sortEquipList();
    return m_sortedEquip[static_cast<size_t>(slot)];
}

// An item with equip point 3 lands at index 2. If two items share a point, the one in the later
// slot wins. Items without table data or with a point outside 1 to EQUIP_SLOTS do not appear in
// the sorted view, though they are still worn.
void ObjectHero::sortEquipList() const
{
    if (!m_sortStale)
        return;
    m_sortedEquip.fill(nullptr);
    for (ItemEquip* item : m_equip) {
        if (!item || !item->getTableData())
            continue;
        const int point = item->getEquipPoint();
        if (point >= 1 && point <= EQUIP_SLOTS)
            m_sortedEquip[static_cast<size_t>(point - 1)] = item;
    }
    m_sortStale = false;
}

bool ObjectHero::ISEquiped(const ItemEquip* item) const
{
    return item && std::find(m_equip.begin(), m_equip.end(), item) != m_equip.end();
}

bool ObjectHero::ISEquiped() const
{
    return std::any_of(m_equip.begin(), m_equip.end(), [](const ItemEquip* item) { return item != nullptr; });
}

// Compares table ids, so another copy of the same piece counts; ISEquiped asks for the very same
// object.
bool ObjectHero::ISEquipedByTableID(const ItemEquip* item) const
{
    return item && std::any_of(m_equip.begin(), m_equip.end(),
                               [&](const ItemEquip* worn) { return worn && worn->GetTableID() == item->GetTableID(); });
}

// Drops the pointers without destroying the item. The sorted view is cleaned at once as well, so
// it holds no pointer to an item about to be destroyed.
void ObjectHero::forgetEquip(const ItemEquip* item)
{
    for (ItemEquip*& worn : m_equip)
        if (worn == item) {
            worn = nullptr;
            m_sortStale = true;
        }
    for (ItemEquip*& sorted : m_sortedEquip)
        if (sorted == item)
            sorted = nullptr;
}

void ObjectHero::updateMaxBearPoint()
{
    m_maxBearPoint = 0;
    // Checked on the raw value, because the quality picks which of the row's limits is read. The
    // limit then stays 0, as it does when the level has no row.
    if (m_quality < EM_HERO_QUALITY_LOWEST || m_quality > EM_HERO_QUALITY_HIGHEST)
        return;
    if (const auto row = findRow<HeroExpTable>(m_level))
        m_maxBearPoint = row->maxBearPoint(m_quality);
}

// A level of -1 stands for the hero's own. The result is at least 1, even without a row, so it can
// be used as a divisor.
int ObjectHero::GetMaxExpWithLevel(int level) const
{
    const auto row = findRow<HeroExpTable>(level == -1 ? m_level : level);
    if (!row)
        return 1;
    return row->exp() < 1 ? 1 : row->exp();
}

std::string ObjectHero::getIconById(int id)
{
    const auto row = findRow<HeroAttrTable>(id);
    return row ? std::string(ICON_PREFIX) + std::string(row->picture()) : std::string();
}

std::string ObjectHero::GetHeadIcon() const
{
    return m_row ? std::string(HEAD_PREFIX) + std::string(m_row->picture()) : std::string();
}

std::string ObjectHero::GetBody() const
{
    return m_row ? withPngExtension(std::string(BODY_PREFIX) + std::string(m_row->picture())) : std::string();
}

std::string ObjectHero::GetName() const
{
    return m_row ? std::string(m_row->name()) : std::string();
}

// The hero key also serves as a key into the common item table; what comes back is that item's
// icon, or empty text if either row is absent.
std::string ObjectHero::getHeroSoul() const
{
    if (!m_row)
        return {};
    const auto soul = findRow<CommonItemTable>(m_row->heroKey());
    return soul ? std::string(soul->icon()) : std::string();
}

// Worked out afresh on each call, so changes to worn items show at once. Code that needs several
// of the totals should call this once, as fightValueAt does, rather than the single getters below.
hero_values::Values ObjectHero::equipTotals() const
{
    std::vector<hero_values::Piece> pieces;
    for (const ItemEquip* item : m_equip)
        if (item && item->getTableData())
            pieces.push_back({*item->getTableData(), item->GetStart(), item->refinePercent()});
    return hero_values::equipmentOf(pieces, m_row ? m_row->heroKey() : -1);
}

int ObjectHero::getEquipAddAttack() const
{
    return equipTotals().attack;
}

int ObjectHero::getEquipAddDefense() const
{
    return equipTotals().defence;
}

int ObjectHero::getEquipAddMP() const
{
    return equipTotals().mp;
}

int ObjectHero::getEquipAddHP() const
{
    return equipTotals().hp;
}

int ObjectHero::getEquipAddSpeed() const
{
    return equipTotals().speed;
}

// A level of 0 or less means the hero's own: for a level 12 hero, 0 reckons level 12 and 20
// reckons level 20. The row is looked up again here if an earlier attempt failed or Release
// dropped it.
hero_values::Values ObjectHero::baseValues(int level) const
{
    if (!m_row)
        m_row = GameHelper::getHeroAttrTable(m_tableId);
    if (!m_row)
        return {};
    const auto cost = GameHelper::getHeroColorCostTable(m_growRate);
    return hero_values::baseValues(*m_row, level > 0 ? level : m_level, cost ? cost->statFactor() : 0);
}

int ObjectHero::getBaseAttack(int level) const
{
    return baseValues(level).attack;
}

int ObjectHero::getBaseDefense(int level) const
{
    return baseValues(level).defence;
}

int ObjectHero::getBaseMP(int level) const
{
    return baseValues(level).mp;
}

int ObjectHero::getBaseHP(int level) const
{
    return baseValues(level).hp;
}

// A non-zero `next` asks for the cap one grow rate higher. If that rate has no row, twice the
// hero's own cap is used, so 40 gives 80; if the own rate has none either, the fixed cap applies.
int ObjectHero::getHeroMaxLevel(int next) const
{
    const DataBase* costs = tableOf<HeroColorToCostTable>();
    if (!costs || costs->GetRecordsNum() == 0)
        return UNKNOWN_LEVEL_CAP;
    if (const auto row = costs->find<HeroColorToCostTable>(next ? saturatingAdd(m_growRate, 1) : m_growRate))
        return row->levelCap();
    if (next)
        if (const auto own = costs->find<HeroColorToCostTable>(m_growRate))
            return saturatingMul(2, own->levelCap());
    return MISSING_GROW_RATE_CAP;
}

// A stored value, 0 included, is returned as it is, and the minimum then has no effect. Otherwise
// the higher rank counts: rank 3 with a minimum of 5 is reckoned at 5.
int ObjectHero::getHeroFightValue(int minimumAdvancedLevel) const
{
    if (m_fightValue >= 0)
        return m_fightValue;
    return fightValueAt(0, std::max(GetAdvancedLevel(), minimumAdvancedLevel));
}

// Only the base values follow `level`; equipment and training count as they are now. A negative or
// unknown rank gives no bonus.
int ObjectHero::fightValueAt(int level, int advancedLevel) const
{
    const auto rank = advancedLevel >= 0 ? findRow<HerojingjieTable>(advancedLevel) : std::nullopt;
    const hero_values::Values equip = equipTotals();
    const hero_values::Values base = baseValues(level);
    return heroes::fightValue({.baseHp = base.hp,
                               .baseMp = base.mp,
                               .baseAttack = base.attack,
                               .baseDefence = base.defence,
                               .equipHp = equip.hp,
                               .equipMp = equip.mp,
                               .equipAttack = equip.attack,
                               .equipDefence = equip.defence,
                               .equipSpeed = equip.speed,
                               .trainedHp = GetTrainHP(),
                               .trainedMp = GetTrainMP(),
                               .trainedAttack = GetTrainAtt(),
                               .trainedDefence = GetTrainDef(),
                               .speed = m_row ? m_row->speed() : 0,
                               .rankBonusPercent = rank ? rank->fightBonusPercent() : 0});
}

// Adds the cost of the levels already passed to the experience within the current one: a level 4
// hero with 50 gets levels 1, 2 and 3 plus 50. Sums stop at the integer limit, and a negative
// total becomes 0.
int ObjectHero::getHeroTotalLevelExp() const
{
    int total = m_exp;
    for (int level = 1; level < std::min(m_level, pastLastKey<HeroExpTable>()); ++level)
        total = saturatingAdd(total, GameHelper::GetHeroExpByLevel(level));
    return total < 0 ? 0 : total;
}

// Ranks count from 0, unlike levels, so rank 3 adds rows 0, 1 and 2. Ranks without a row add
// nothing.
int ObjectHero::getHeroTotalJinJieExp() const
{
    int total = m_advancedExp;
    for (int level = 0; level < std::min(m_advancedLevel, pastLastKey<HerojingjieTable>()); ++level)
        if (const auto row = findRow<HerojingjieTable>(level))
            total = saturatingAdd(total, row->exp());
    return total < 0 ? 0 : total;
}

// A negative setting counts as not configured and gives the default; 0 is taken as a real limit.
int ObjectHero::getAdvancedLevelMax()
{
    constexpr int DEFAULT_HIGHEST = 30;
    const int highest = GameHelper::getConfigValue(CONFIG_ADVANCED_LEVEL_MAX);
    return highest < 0 ? DEFAULT_HIGHEST : highest;
}

} // namespace zelt
