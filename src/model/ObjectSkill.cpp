/*
 * Ties a skill to its table row; an unknown id keeps the old level.
 */
#include "model/ObjectSkill.h"

#include "services/DataBaseSystem.h"

namespace zelt {

bool ObjectSkill::SetTableId(int id)
{
    m_tableId = id;
    m_row = findRow<SkillTable>(id);
    if (!m_row)
        return false;
    m_level = m_row->level();
    return true;
}

} // namespace zelt
