#pragma once

#include "model/Object.h"
#include "tables/HeroValues.h"
#include "tables/rows/HeroAttr.h"

#include <array>
#include <optional>
#include <string>

namespace zelt {

class ItemEquip;
class ObjectSkill;
struct HeroAttrData;

/// The containers a player holds heroes in.
enum EM_HERO_CONTAINER_TYPE : int32_t {
    EM_HERO_CONTAINER_ROSTER = 0, ///< 128 positions
    EM_HERO_CONTAINER_SECOND = 1, ///< 3 positions, the local player's only
};

/// The six grades of heroes and items.
enum EM_HERO_COLOR_TYPE : int32_t {
    EM_HERO_COLOR_WHITE = 1,
    EM_HERO_COLOR_GREEN = 2,
    EM_HERO_COLOR_BLUE = 3,
    EM_HERO_COLOR_PURPLE = 4,
    EM_HERO_COLOR_ORANGE = 5,
    EM_HERO_COLOR_RED = 6,
};

enum EM_HERO_QUALITY_TYPE : int32_t {
    EM_HERO_QUALITY_LOWEST = 1,
    EM_HERO_QUALITY_TOP = 5,
    EM_HERO_QUALITY_HIGHEST = 6,
};

/// One hero: its definition, the server's values, two skills, six equipment slots, and what follows from them.
class ObjectHero : public Object {
public:
    using Factory = FactoryOf<ObjectHero, OBJECT_TYPE_HERO>;
    static ObjectFactory* __getFactory() { return Factory::instance(); }

    static constexpr int EQUIP_SLOTS = 6;
    static constexpr int SKILL_SLOTS = 2;
    /// Status bits.
    static constexpr int STATUS_RECRUITABLE = 0;
    static constexpr int STATUS_SPRITE = 1;

    explicit ObjectHero(uint64_t guid);
    ~ObjectHero() override;

    void Initial();
    /// Destroys the items it wears and frees its skills.
    void Release() override;

    /// Loads the definition; false without a row.
    bool SetTableID(int id);
    /// Sets HP, MP, attack and defence to what the game server holds for this hero: its base at its level and grade
    /// raised by its rank, plus its worn pieces and kept training. A display hero, which only has its table row,
    /// takes this so that its values are those its fight value is reckoned from.
    void takeReckonedValues();
    int GetTableID() const { return m_tableId; }
    const HeroAttrTable* getTableData() const { return m_row ? &*m_row : nullptr; }
    /// Applies the server's record. `find` looks the equipment up by GUID, else makes display copies from table
    /// ids; `withStar` applies each slot's star.
    void setServerData(const HeroAttrData* data, bool find, bool withStar);

    EM_HERO_CONTAINER_TYPE GetContainerType() const { return static_cast<EM_HERO_CONTAINER_TYPE>(m_containerType); }
    void SetContainerType(EM_HERO_CONTAINER_TYPE type) { m_containerType = static_cast<uint8_t>(type); }
    int GetPos() const { return m_pos; }
    void SetPos(int pos) { m_pos = pos; }
    int GetLevel() const { return m_level; }
    void SetLevel(int level);
    int GetExp() const { return m_exp; }
    void SetExp(int exp) { m_exp = exp; }
    int GetGrowRate() const { return m_growRate; }
    void SetGrowRate(int rate) { m_growRate = rate; }
    int GetBearPoint() const { return m_bearPoint; }
    void SetBearPoint(int points) { m_bearPoint = points; }
    int GetMaxBearPoint() const { return m_maxBearPoint; }
    int GetGrowxishu() const { return m_growthCoefficient; }
    void SetGrowxishu(int coefficient) { m_growthCoefficient = coefficient; }
    EM_HERO_QUALITY_TYPE GetQuality() const;
    void SetQuality(EM_HERO_QUALITY_TYPE quality);
    EM_HERO_COLOR_TYPE GetColor() const;
    void SetColor(EM_HERO_COLOR_TYPE color) { m_color = color; }
    std::string getHeroColor() const;
    unsigned GetStatus() const { return m_status; }
    void SetStatus(unsigned status) { m_status = status; }
    bool HeroCanRecruit() const;
    bool HeroIsSprite() const;

    int GetPhysicAttack() const { return m_physicAttack; }
    void SetPhysicAttack(int value) { m_physicAttack = value; }
    int GetMagicAttack() const { return m_magicAttack; }
    void SetMagicAttack(int value) { m_magicAttack = value; }
    int GetPhysicDefence() const { return m_physicDefence; }
    void SetPhysicDefence(int value) { m_physicDefence = value; }
    int GetMagicDefence() const { return m_magicDefence; }
    void SetMagicDefence(int value) { m_magicDefence = value; }
    int GetHP() const { return m_hp; }
    void SetHP(int value) { m_hp = value; }
    int GetMaxHP() const { return m_maxHp; }
    void SetMaxHP(int value) { m_maxHp = value; }
    int GetMP() const { return m_mp; }
    void SetMP(int value) { m_mp = value; }
    int GetMaxMP() const { return m_maxMp; }
    void SetMaxMP(int value) { m_maxMp = value; }
    int GetHit() const { return m_hit; }
    void SetHit(int value) { m_hit = value; }
    int GetDodge() const { return m_dodge; }
    void SetDodge(int value) { m_dodge = value; }
    int GetSkillCount() const { return m_skillCount; }
    /// A hero always has two skill slots.
    void SetSkillCount(int) { m_skillCount = SKILL_SLOTS; }
    int GetAdvancedLevel() const { return m_advancedLevel < 0 ? 0 : m_advancedLevel; }
    /// Only raises it.
    void SetAdvancedLevel(int level);
    int GetAdvancedExp() const { return m_advancedExp; }
    void SetAdvancedExp(int exp) { m_advancedExp = exp; }
    int GetTrainAtt() const { return notNegative(m_trainAttack); }
    void SetTrainAtt(int value) { m_trainAttack = value; }
    int GetTrainDef() const { return notNegative(m_trainDefence); }
    void SetTrainDef(int value) { m_trainDefence = value; }
    int GetTrainHP() const { return notNegative(m_trainHp); }
    void SetTrainHP(int value) { m_trainHp = value; }
    int GetTrainMP() const { return notNegative(m_trainMp); }
    void SetTrainMP(int value) { m_trainMp = value; }
    int GetTrainBeforeAtt() const { return notNegative(m_trainBeforeAttack); }
    void SetTrainBeforeAtt(int value) { m_trainBeforeAttack = value; }
    int GetTrainBeforeDef() const { return notNegative(m_trainBeforeDefence); }
    void SetTrainBeforeDef(int value) { m_trainBeforeDefence = value; }
    int GetTrainBeforeHP() const { return notNegative(m_trainBeforeHp); }
    void SetTrainBeforeHP(int value) { m_trainBeforeHp = value; }
    int GetTrainBeforeMP() const { return notNegative(m_trainBeforeMp); }
    void SetTrainBeforeMP(int value) { m_trainBeforeMp = value; }
    bool IsDataReady() const { return m_dataReady; }
    void SetDataReady() { m_dataReady = true; }
    /// A fight value that, when not negative, `getHeroFightValue` answers as it is.
    void setHeroFightValue(int value) { m_fightValue = value; }
    int getNewHeroFightValue() const { return m_newFightValue; }
    void setNewHeroFightValue(int value) { m_newFightValue = value; }
    bool IsTop() const { return m_quality == EM_HERO_QUALITY_TOP; }
    /// A hero of the war tree: its id is above 1000.
    bool isWoodHero() const;
    bool IsSkillMasterSchool() const;
    int GetEquipUsedBearPoint() const;

    /// Skill `index` 0 to 1; null outside or when the slot is empty.
    ObjectSkill* GetSkill(int index) const;
    /// Replaces skill slot `index` with a new skill of that Skill id; a skill id without a row empties the slot.
    void SetSkill(int index, int skillId);

    /// Fills equipment slot 0 to 5: the item of that GUID (`find`), or a new display copy of the table id in its
    /// low 32 bits; all ones empties the slot.
    void SetEquip(int slot, uint64_t value, bool find);
    void SetEquip(int slot, uint64_t value, int star, bool find);
    /// The slots as set, or (`sorted`) by equipment point, entry i holding point i + 1.
    ItemEquip* GetEquip(int slot, bool sorted) const;
    /// The equipment changed: sort it again when asked.
    void setShowUpdata() { m_sortStale = true; }
    void sortEquipList() const;
    bool ISEquiped(const ItemEquip* item) const;
    bool ISEquiped() const;
    bool ISEquipedByTableID(const ItemEquip* item) const;
    /// Empties every slot that holds `item`, which is about to be destroyed.
    void forgetEquip(const ItemEquip* item);

    /// The exp of a level, -1 for the current one; at least 1.
    int GetMaxExpWithLevel(int level) const;
    static std::string getIconById(int id);
    std::string GetHeadIcon() const;
    std::string GetBody() const;
    std::string GetRecruitIcon() const { return GetBody(); }
    std::string GetName() const;
    std::string GetDesc() const { return GetName(); }
    std::string getHeroSoul() const;

    int getEquipAddAttack() const;
    int getEquipAddDefense() const;
    int getEquipAddMP() const;
    int getEquipAddHP() const;
    int getEquipAddSpeed() const;

    /// The base stat at a level, the current one for 0 or less; 0 for a hero without a definition.
    int getBaseAttack(int level) const;
    int getBaseDefense(int level) const;
    int getBaseMP(int level) const;
    int getBaseHP(int level) const;
    /// The level cap of the grow rate, or (`next` not 0) of the next one.
    int getHeroMaxLevel(int next) const;
    /// At least at `minimumAdvancedLevel`.
    int getHeroFightValue(int minimumAdvancedLevel) const;
    /// The fight value the hero would have at `level` (0 or less: its own) and rank-up level `advancedLevel`,
    /// from its attributes, whatever value the server sent.
    int fightValueAt(int level, int advancedLevel) const;
    int getHeroTotalLevelExp() const;
    int getHeroTotalJinJieExp() const;
    static int getAdvancedLevelMax();

private:
    static int notNegative(int value) { return value < 0 ? 0 : value; }
    void updateMaxBearPoint();
    hero_values::Values equipTotals() const;
    /// The base attributes at `level` (0 or less: its own) and its grade; all 0 without its row.
    hero_values::Values baseValues(int level) const;
    void placeEquip(int slot, ItemEquip* item);

    EM_HERO_COLOR_TYPE m_color = EM_HERO_COLOR_WHITE;
    int m_tableId = 0;
    uint8_t m_containerType = 0;
    int m_pos = 0;
    int m_level = 1;
    int m_exp = 0;
    int m_growRate = 0;
    int m_bearPoint = 0;
    int m_quality = EM_HERO_QUALITY_LOWEST;
    unsigned m_status = 0;
    int m_physicAttack = 0;
    int m_magicAttack = 0;
    int m_physicDefence = 0;
    int m_magicDefence = 0;
    int m_hp = 0;
    int m_maxHp = 0;
    int m_mp = 0;
    int m_maxMp = 0;
    int m_hit = 0;
    int m_dodge = 0;
    int m_skillCount = SKILL_SLOTS;
    int m_growthCoefficient = 0;
    int m_maxBearPoint = 0;
    int m_advancedLevel = 0;
    int m_advancedExp = 0;
    int m_fightValue = -1;
    int m_newFightValue = 0;
    std::array<ObjectSkill*, SKILL_SLOTS> m_skills{};
    std::array<ItemEquip*, EQUIP_SLOTS> m_equip{};
    mutable std::array<ItemEquip*, EQUIP_SLOTS> m_sortedEquip{};
    mutable bool m_sortStale = true;
    mutable std::optional<HeroAttrTable> m_row;
    int m_trainBeforeAttack = 0;
    int m_trainBeforeDefence = 0;
    int m_trainBeforeHp = 0;
    int m_trainBeforeMp = 0;
    int m_trainAttack = 0;
    int m_trainDefence = 0;
    int m_trainHp = 0;
    int m_trainMp = 0;
    bool m_dataReady = false;
};

} // namespace zelt
