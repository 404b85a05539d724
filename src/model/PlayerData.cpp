/*
 * Stores the account values that arrive for a player and looks up table rows that depend on them.
 * The line-up borrows its heroes from the object manager, so SetFightHero and forgetHero keep the
 * array and its count in step. Two setters also depend on whether a value came before: SetLevel to
 * decide on a level-up, SetMaxCopySceneGroupID to decide on a request.
 */
#include "model/PlayerData.h"

#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/Requests.h"
#include "protocol/Guid.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/HumanLevel.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace zelt {

namespace {

constexpr int DEFAULT_HERO_PLACE_PRICE = 1000;

} // namespace

void PlayerData::Release()
{
    m_fightHeroes.fill(nullptr);
}

void PlayerData::setName(const std::string& name)
{
    m_name.fill('\0');
    // Copying at most 31 bytes leaves the last of the 32 at zero, which getName relies on to find
    // the end.
    std::memcpy(m_name.data(), name.data(), std::min(name.size(), m_name.size() - 1));
}

std::string PlayerData::getName() const
{
    return std::string(m_name.data());
}

void PlayerData::SetLevel(int16_t level)
{
    // Tested before m_levelKnown is set; the other way round, the first level received would count
    // as a level-up.
    if (m_levelKnown)
        m_levelUp = true;
    m_level = level;
    m_levelKnown = true;
}

void PlayerData::SetVipLevel(int16_t level)
{
    m_vipLevel = level;
    m_vipRow = findRow<VIPTable>(level);
}

void PlayerData::SetFightHero(const X_GUID* six)
{
    if (!six)
        return;
    // Cleared before the object manager is looked up, so without one the line-up ends empty
    // instead of keeping old heroes.
    m_matrixHeroNum = 0;
    m_fightHeroes.fill(nullptr);
    DataPool* pool = DataPool::GetSingleton();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    if (!objects)
        return;
    for (size_t pos = 0; pos < m_fightHeroes.size(); ++pos) {
        if (!six[pos].IsValid())
            continue;
        m_fightHeroes[pos] = static_cast<ObjectHero*>(objects->CreateObject(OBJECT_TYPE_HERO, six[pos].GetValue()));
        if (m_fightHeroes[pos])
            ++m_matrixHeroNum;
    }
}

void PlayerData::forgetHero(const ObjectHero* hero)
{
    // The hero must not be null: empty positions would match it and lower the count.
    for (ObjectHero*& fighter : m_fightHeroes)
        if (fighter == hero) {
            fighter = nullptr;
            --m_matrixHeroNum;
        }
}

void PlayerData::SetMaxCopySceneGroupID(int id)
{
    // Here -1 means no chapter is stored yet, so the test must come before the assignment below.
    // Later reports update the chapter without asking again.
    if (m_maxChapter == -1)
        if (Requests* requests = Requests::GetSingleton())
            requests->askSceneList(id, true);
    m_maxChapter = id;
    const DataPool* pool = DataPool::GetSingleton();
    if (CopySceneManager* campaign = pool ? pool->getCopySceneManager() : nullptr)
        campaign->setPlayerEnableMaxGroup(id);
}

void PlayerData::setEscortData(const EscortDataClient* escort)
{
    if (!escort)
        return;
    m_escort.setEscrotMark(escort->getEscrotMark());
    m_escort.setEscrotLvl(escort->getEscrotLvl());
    m_escort.setEscrotTime(escort->getEscrotTime());
    m_escort.setEscortNum(escort->getEscortNum());
    m_escort.setPlunderNum(escort->getPlunderNum());
    m_escort.setPlunderWinNum(escort->getPlunderWinNum());
    m_escort.setItemID(escort->getItemID());
    m_escort.setEscrotTable(escort->getEscrotTable());
    m_escort.setEscrotMoney(escort->getEscrotMoney());
    m_escort.setisPlunder(escort->isPlunder());
}

void PlayerData::setSnatchData(const SnatchData* snatch)
{
    if (!snatch)
        return;
    m_snatch.SetPlunderCount(snatch->GetPlunderCount());
    m_snatch.SetMemberNum(snatch->GetMemberNum());
}

bool PlayerData::SetSacrificeAward(int index, int value)
{
    if (index < 0 || index >= SACRIFICE_AWARDS)
        return false;
    m_sacrificeAwards[static_cast<size_t>(index)] = value;
    return true;
}

int PlayerData::GetSacrificeAward(int index) const
{
    return index >= 0 && index < SACRIFICE_AWARDS ? m_sacrificeAwards[static_cast<size_t>(index)] : -1;
}

void PlayerData::SetGoddessHeroGuid(const X_GUID& guid)
{
    m_goddessHero = guid.GetValue();
}

int PlayerData::GetMaxExpWithLevel(int level) const
{
    const auto row = findRow<HumanLevelTable>(level == -1 ? m_level : level);
    if (!row)
        return 1;
    // An unknown level and a row with exp below 1 both yield 1, so the result can serve as a
    // divisor.
    return row->exp() < 1 ? 1 : row->exp();
}

int PlayerData::getBuyFieldMoney() const
{
    const DataBase* vip = tableOf<VIPTable>();
    // Compares by value even if the two types differ in sign. A count beyond the table gets the
    // default: with 15 records, 16 gives 1000, while 15 is looked up as a row id.
    if (!vip || std::cmp_greater(m_fieldTimes, vip->GetRecordsNum()))
        return DEFAULT_HERO_PLACE_PRICE;
    const auto row = vip->find<VIPTable>(static_cast<int>(m_fieldTimes));
    return row ? row->heroPlacePrice() : DEFAULT_HERO_PLACE_PRICE;
}

} // namespace zelt
