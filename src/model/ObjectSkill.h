#pragma once

#include "base/Saturate.h"
#include "model/Object.h"
#include "tables/rows/Skill.h"

#include <optional>
#include <string>

namespace zelt {

/// One skill of a hero, at its Skill row's level.
class ObjectSkill : public Object {
public:
    using Factory = FactoryOf<ObjectSkill, OBJECT_TYPE_SKILL>;
    static ObjectFactory* __getFactory() { return Factory::instance(); }

    explicit ObjectSkill(uint64_t guid) : Object(guid) {}
    ~ObjectSkill() override { m_userData = nullptr; }

    /// True when the skill has a row; its level comes from it.
    bool SetTableId(int id);
    int GetTableId() const { return m_tableId; }
    const SkillTable* GetTableData() const { return m_row ? &*m_row : nullptr; }
    int GetLevel() const { return m_level; }
    std::string GetIcon() const { return m_row ? std::string(m_row->icon()) : std::string(); }
    std::string GetName() const { return m_row ? std::string(m_row->name()) : std::string(); }
    std::string GetDesc() const { return m_row ? std::string(m_row->desc()) : std::string(); }
    bool IsTop() const { return m_row && m_row->level() == SkillTable::TOP_LEVEL; }
    /// The mana it costs a hero of `heroLevel`: its base cost and a tenth of its growth for each level above the
    /// first, truncated; 0 without its row.
    int GetManaCost(int heroLevel) const
    {
        return m_row ? clampedCast<int>(m_row->mpCost() + (int64_t{heroLevel} - 1) * m_row->mpGrowth() / 10) : 0;
    }
    int getSucessRate() const { return 100; }
    void SetSkillIndex(uint32_t index) { m_skillIndex = index; }
    uint32_t GetSkillIndex() const { return m_skillIndex; }
    /// The hero that holds the skill.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

private:
    int m_tableId = 0;
    int m_level = 1;
    std::optional<SkillTable> m_row;
    uint32_t m_skillIndex = ~0u;
    void* m_userData = nullptr;
};

} // namespace zelt
