/*
 * Holds one fighter of a playback: SetData fixes its identity and picture name, and SetRoundInfo
 * moves it on to another round. Health, magic and speed are not copied but read through the
 * pointer to the current state, so that state must outlive its use here. Before a round is handed
 * over, the getters answer fixed defaults.
 */
#include "model/BattleObject.h"

#include "protocol/FightInfo.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/FightMonster.h"
#include "tables/rows/HeroAttr.h"

namespace zelt {

namespace {

constexpr std::string_view BODY_PREFIX = "zhp_";
constexpr std::string_view SMALL_ICON_PREFIX = "zht_";
constexpr std::string_view HEAD_PREFIX = "zhf_";
constexpr std::string_view PICTURE_EXTENSION = "png";

constexpr uint8_t NO_PROFESSION = 255;

std::string withPngExtension(std::string_view prefix, const std::string& name)
{
    std::string picture = std::string(prefix) + name;
    // Overwrites the last three characters, so "zhp_" and "wolf.jpg" give "zhp_wolf.png". The
    // four-character prefixes keep the start position from going below zero when the name is
    // empty.
    picture.replace(picture.size() - PICTURE_EXTENSION.size(), PICTURE_EXTENSION.size(), PICTURE_EXTENSION);
    return picture;
}

} // namespace

void BattleObject::CleanUp()
{
    // The constructor runs this too, so these values, not the member initialisers, are what a new
    // fighter starts with; its profession is 255, for example, not 0.
    m_id = ~uint64_t{0};
    m_isKilled = false;
    m_current = nullptr;
    m_next = nullptr;
    m_impacts.clear();
    m_impactHurts.clear();
    m_magicDeltas.clear();
    m_tableId = -1;
    m_profession = NO_PROFESSION;
    m_level = -1;
    m_position = -1;
    m_isFree = true;
    m_isMonster = false;
    m_isAttacker = true;
    m_resourceName.clear();
    m_index = -1;
    m_quality = 0;
    m_color = 0;
}

void BattleObject::SetData(const cFObjectData& data, bool isMonster)
{
    m_id = data.m_id.GetValue();
    m_tableId = data.m_tableId;
    m_profession = data.m_profession;
    m_level = data.m_level;
    m_position = data.m_pos;
    m_quality = data.m_quality;
    m_color = data.m_color;
    m_isMonster = isMonster;
    // Cleared first, so that a missing row leaves the name empty instead of keeping the previous
    // one.
    m_resourceName.clear();
    if (isMonster) {
        if (const auto row = findRow<FightMonsterTable>(m_tableId))
            m_resourceName = row->picture();
    } else if (const auto row = findRow<HeroAttrTable>(m_tableId)) {
        m_resourceName = row->picture();
    }
}

void BattleObject::SetRoundInfo(const cFObjectInfo* current, const cFObjectInfo* next)
{
    m_current = current;
    m_next = next ? next : current;
    if (!current)
        return;
    m_impacts.clear();
    m_impactHurts.clear();
    m_magicDeltas.clear();
    for (const ActiveImpact& impact : current->m_impacts) {
        m_impacts.emplace_back(impact.m_id);
        // Zero amounts are left out, so the lists do not run in parallel: impacts with hurts 0, 50
        // and 0 give three impacts but one hurt.
        if (impact.m_hurt != 0)
            m_impactHurts.push_back(impact.m_hurt);
        if (impact.m_magicDelta != 0)
            m_magicDeltas.push_back(impact.m_magicDelta);
    }
}

int BattleObject::GetHP() const
{
    return m_current ? m_current->m_hp : 0;
}

int BattleObject::GetMaxHP() const
{
    return m_current ? m_current->m_maxHp : 0;
}

int BattleObject::GetMP() const
{
    return m_current ? m_current->m_mp : 0;
}

int BattleObject::GetMaxMP() const
{
    return m_current ? m_current->m_maxMp : 0;
}

int BattleObject::GetFightDistance() const
{
    // Without a state this and the speed are both 1, which makes GetNextFightDistance answer 2.
    return m_current ? m_current->m_fightDistance : 1;
}

int BattleObject::GetAttackSpeed() const
{
    return m_current ? m_current->m_attackSpeed : 1;
}

std::string BattleObject::GetBody() const
{
    return withPngExtension(BODY_PREFIX, m_resourceName);
}

std::string BattleObject::GetSmallIcon() const
{
    return withPngExtension(SMALL_ICON_PREFIX, m_resourceName);
}

std::string BattleObject::GetHeadIcon() const
{
    // The name keeps its own ending here: "wolf.jpg" becomes "zhf_wolf.jpg".
    return std::string(HEAD_PREFIX) + m_resourceName;
}

} // namespace zelt
