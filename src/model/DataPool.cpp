#include "model/DataPool.h"

#include "model/BattleData.h"
#include "model/ItemCommon.h"
#include "model/ItemEquip.h"
#include "model/LoginData.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectPlayer.h"
#include "model/ObjectSkill.h"
#include "model/WalkMapData.h"
#include "services/DataBaseSystem.h"
#include "services/UtilTools.h"
#include "tables/Text.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/Equip.h"
#include "tables/rows/HeroAttr.h"

#include <algorithm>
#include <array>

namespace zelt {

namespace {

/// Heroes above this id belong to the war tree and get no display-only hero.
constexpr int HIGHEST_SHOWN_HERO = 999;

struct NumberUnit {
    int from;
    int divisor;
    float realDivisor;
    Text unit;
};

constexpr std::array NUMBER_UNITS{
    NumberUnit{100000000, 100000000, 100000000.0f, Text::HundredMillions},
    NumberUnit{10000, 10000, 10000.0f, Text::TenThousands},
    NumberUnit{1000, 1000, 1000.0f, Text::Thousands},
};

template <class T>
void forgetIn(T*& held, const Object* object)
{
    if (held && static_cast<const Object*>(held) == object)
        held = nullptr;
}

template <class T>
void forgetIn(std::vector<T*>& list, const Object* object)
{
    std::erase_if(list, [&](const T* held) { return static_cast<const Object*>(held) == object; });
}

} // namespace

DataPool::DataPool() = default;

DataPool::~DataPool() = default;

void DataPool::Initial()
{
    m_isReady = false;
    m_objectManager = std::make_unique<ObjectManager>();
    m_objectManager->Initial();
    m_loginData = std::make_unique<LoginData>();
    m_battleData = std::make_unique<BattleData>();
    m_battleData->Initial();
    m_walkMapData = std::make_unique<WalkMapData>();
    m_walkMapData->Initial();
    buildDisplayObjects();
    resetHandOver();
    m_isReady = true;
}

void DataPool::buildDisplayObjects()
{
    for (const HeroAttrTable row : rowsOf<HeroAttrTable>())
        if (row.id() <= HIGHEST_SHOWN_HERO)
            m_objectManager->CreateFakeHero(static_cast<unsigned>(row.id()));
    for (const EquipTable row : rowsOf<EquipTable>())
        m_objectManager->CreateFakeItem(static_cast<unsigned>(row.id()), ObjectManager::FAKE_EQUIP);
    for (const CommonItemTable row : rowsOf<CommonItemTable>())
        m_objectManager->CreateFakeItem(static_cast<unsigned>(row.id()), ObjectManager::FAKE_COMMON);
}

void DataPool::resetHandOver()
{
    m_selectHeroList.clear();
    m_selectEquip.clear();
    m_clearLockIds.clear();
    m_selectSkill = nullptr;
    m_selectPlayer = nullptr;
    m_selectHero = nullptr;
    m_selectItem = nullptr;
    m_itemEquip = nullptr;
    m_roleCreate = false;
    m_isHuoDongAsked = false;
    m_inherit = INHERIT_NONE;
    m_comfromWhere = EQUIP_INFO_NONE;
    m_heroInfoUIType = HERO_INFO_NONE;
    m_shopShowUI = SHOP_SHOW_NONE;
    m_equipShowUI = EQUIP_SHOW_NONE;
    m_activityShowUI = ACTIVITY_SHOW_NONE;
}

void DataPool::Tick(unsigned int ms)
{
    if (!m_isReady)
        return;
    if (m_objectManager)
        m_objectManager->Tick(ms);
}

void DataPool::Release()
{
    m_isReady = false;
    if (m_walkMapData)
        m_walkMapData->Release();
    m_walkMapData.reset();
    if (m_battleData)
        m_battleData->Release();
    m_battleData.reset();
    m_loginData.reset();
    if (m_objectManager)
        m_objectManager->Release();
    m_objectManager.reset();

    m_isHuoDongAsked = false;
    m_roleCreate = false;
    m_selectHeroList.clear();
    m_selectSkill = nullptr;
    m_selectPlayer = nullptr;
    // Every object is gone: no selection may outlive it.
    m_selectHero = nullptr;
    m_selectItem = nullptr;
    m_itemEquip = nullptr;
    m_itemCommon = nullptr;
    m_selectAdornEquip = nullptr;
    m_inheritHero = nullptr;
    m_selectEquip.clear();
}

void DataPool::Forget(const Object* object)
{
    if (!object)
        return;
    forgetIn(m_selectHero, object);
    forgetIn(m_selectItem, object);
    forgetIn(m_selectSkill, object);
    forgetIn(m_selectPlayer, object);
    forgetIn(m_selectHeroList, object);
    forgetIn(m_itemEquip, object);
    forgetIn(m_itemCommon, object);
    forgetIn(m_selectAdornEquip, object);
    forgetIn(m_inheritHero, object);
    forgetIn(m_selectEquip, object);
}

void DataPool::SetSelectHeroList(const ObjectHero* hero, bool clear)
{
    if (clear)
        m_selectHeroList.clear();
    if (hero)
        m_selectHeroList.push_back(hero);
}

void DataPool::getNumber(std::string& out, int value)
{
    out.clear();
    if (value < 0) {
        out = "0";
        return;
    }
    for (const NumberUnit& unit : NUMBER_UNITS) {
        if (value < unit.from)
            continue;
        out = value % unit.divisor == 0 ? UtilTools::IntToString(value / unit.divisor)
                                        : UtilTools::FloatToString(static_cast<float>(value) / unit.realDivisor);
        out += UtilTools::GET_TEXT_FROM_LANG(unit.unit);
        return;
    }
    out = UtilTools::IntToString(value);
}

} // namespace zelt
