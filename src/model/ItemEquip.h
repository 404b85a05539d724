#pragma once

#include "base/Saturate.h"
#include "model/Item.h"
#include "tables/rows/Equip.h"

#include <vector>

namespace zelt {

/// The key of an AttributeData row: an additional attribute of equipment.
enum EM_ATTRIBUTE : int32_t {
    ATTRIBUTE_SPEED = 3,
};

/// A piece of equipment: its table values, the server's star and refine state, and the bonuses they give.
class ItemEquip : public Item {
public:
    struct Attr {
        EM_ATTRIBUTE m_id;
        int m_value;
    };
    /// The stat a bonus is asked for.
    enum EEquipAddType : int32_t { ADD_HP = 0, ADD_MP = 1, ADD_ATTACK = 2, ADD_DEFENCE = 3 };
    /// What `GetSubClass` answers.
    enum SubClass : int32_t { SUB_CLASS_NORMAL = 0, SUB_CLASS_MATERIAL = 1, SUB_CLASS_JINJIE = 2 };

    using Item::Item;

    void SetItemData(const ItemData* data) override;
    void SetTableId(int id) override;
    std::string GetIcon() const override;
    std::string GetName() const override;
    std::string GetColor() const override;
    std::string GetType() const override { return {}; }
    std::string GetInfo() const override;
    /// The equipment level; 0 without a row.
    int GetLevel() const override { return m_row ? m_row->level() : 0; }
    int GetMaxCount() const override { return 1; }
    int GetSalePrice() const override { return m_row ? m_row->salePrice() : 0; }
    virtual int GetStart() const { return m_star; }
    virtual int GetStrengAttackNum() const { return m_strengthenAttack; }
    virtual int GetStrengDefNum() const { return m_strengthenDefence; }
    virtual int GetStrengHpNum() const { return m_strengthenHp; }
    virtual int GetStrengMpNum() const { return m_strengthenMp; }
    /// The quality.
    virtual int GetstrengPinNum() const { return m_quality; }
    virtual int GetstrengPayNum() const { return m_pay; }

    const EquipTable* getTableData() const { return m_row ? &*m_row : nullptr; }
    void SetStar(uint8_t star) { m_star = star; }
    void SetEquiped(int equipped) { m_equipped = equipped; }
    bool isEquiped() const { return m_equipped == 1; }
    /// How many copies a list stands for.
    void SetCounterNum(int count) { m_counter = count; }
    int GetCounterNum() const { return m_counter; }
    void SetCompletionLvl(int level) { m_completionLevel = level; }
    int GetCompletionLvl() const { return m_completionLevel; }
    void SetCompletionExp(int exp) { m_completionExp = exp; }
    int GetCompletionExp() const { return m_completionExp; }
    int getTabAttack() const { return m_attack; }
    int getTabDefense() const { return m_defence; }
    int getTabHp() const { return m_hp; }
    int getTabMp() const { return m_mp; }
    /// The hero bear points it takes; 0 without a row.
    int getLoadCost() const { return m_loadCost; }
    int getNeedLevel() const { return m_row ? m_row->needLevel() : -1; }
    /// The hero slot 1 to 6 it goes to; -1 without a row.
    int getEquipPoint() const { return m_row ? m_row->equipPoint() : -1; }
    bool operator<(const ItemEquip* other) const;
    bool CanLevelUp() const { return m_row && m_row->levelUp() != -1; }
    bool isMaterial() const { return GetSubClass() == SUB_CLASS_MATERIAL; }
    int GetSubClass() const;
    /// The value of the first additional attribute `id`, 0 when it has none.
    int getAddAttr(EM_ATTRIBUTE id) const;
    /// Its base stats and additional attributes as display lines.
    std::vector<std::string> getAddAttr() const;
    const std::vector<Attr>& getAttrs() const { return m_attrs; }
    /// Whether it raises a stat for the hero of that key (a HeroAttr hero key).
    bool isAdditionForHero(int heroKey) const;
    /// The bonus percent of a refine level at a quality.
    int getEquipProperty(int completionLevel, int quality) const;
    /// The bonus of its own refine level and quality, in percent.
    int refinePercent() const;
    void getDropInfo(DROP_TYPE& type, int& source) const;
    /// The hero of the local roster that wears an item whose GUID's low 32 bits are `lowGuid`.
    const ObjectHero* getEquipIsHero(int lowGuid) const;
    /// All the refine exp the item took, its current level's included.
    int getEquipAddCommondExp() const;

    /// The strengthening value of `type` scaled by the refine bonus, in hundredths.
    float getSAddNum(int type) const;
    /// The star part of the bonus of `type`.
    int getSEquipP(int type) const;
    /// The base part of the bonus of `type`.
    int getBEquipP(int type) const;
    int getTEquipP(int type) const { return saturatingAdd(getSEquipP(type), getBEquipP(type)); }

    float getSAddAttNum() const { return getSAddNum(ADD_ATTACK); }
    float getSAddDefNum() const { return getSAddNum(ADD_DEFENCE); }
    float getSAddHpNum() const { return getSAddNum(ADD_HP); }
    float getSAddMpNum() const { return getSAddNum(ADD_MP); }
    int getSAttackP() const { return getSEquipP(ADD_ATTACK); }
    int getSDefenseP() const { return getSEquipP(ADD_DEFENCE); }
    int getSHpP() const { return getSEquipP(ADD_HP); }
    int getSMpP() const { return getSEquipP(ADD_MP); }
    int getBAttackP() const { return getBEquipP(ADD_ATTACK); }
    int getBDefenseP() const { return getBEquipP(ADD_DEFENCE); }
    int getBHpP() const { return getBEquipP(ADD_HP); }
    int getBMpP() const { return getBEquipP(ADD_MP); }
    int getTAttackP() const { return getTEquipP(ADD_ATTACK); }
    int getTDefenseP() const { return getTEquipP(ADD_DEFENCE); }
    int getTHpP() const { return getTEquipP(ADD_HP); }
    int getTMpP() const { return getTEquipP(ADD_MP); }

private:
    /// 1 + the refine bonus percent / 100.
    float refineFactor() const;
    int strengthenOf(int type) const;
    int baseOf(int type) const;

    std::optional<EquipTable> m_row;
    int m_attack = 0;
    int m_defence = 0;
    int m_hp = 0;
    int m_mp = 0;
    int m_loadCost = 0;
    int m_strengthenAttack = 0;
    int m_strengthenDefence = 0;
    int m_strengthenHp = 0;
    int m_strengthenMp = 0;
    int m_quality = 0;
    int m_pay = 0;
    std::vector<Attr> m_attrs;
    uint8_t m_star = 0;
    int m_equipped = 0;
    int m_counter = 0;
    int m_completionLevel = 0;
    int m_completionExp = 0;
};

} // namespace zelt
