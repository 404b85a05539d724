/*
 * Owns the client's data models and the pointers by which its users share a selected hero, item,
 * skill or player. Initial creates the object manager first, then the models, then the display
 * objects; Tick passes the elapsed time on only once all that is done. The selections do not own
 * what they point to, so Forget has to be told of an object before it is deleted. Release takes
 * the models down before the object manager and clears the selections last.
 */
#include "model/DataPool.h"

#include "model/AchievementData.h"
#include "model/AwardRules.h"
#include "model/BattleData.h"
#include "model/BloodData.h"
#include "model/ChatData.h"
#include "model/CopySceneManager.h"
#include "model/EquipMaker.h"
#include "model/EscortDataClient.h"
#include "model/GetGoods.h"
#include "model/GuideData.h"
#include "model/HeartBeatData.h"
#include "model/HeroAltarData.h"
#include "model/HeroUpgrade.h"
#include "model/HuoDongData.h"
#include "model/ItemCommon.h"
#include "model/ItemEquip.h"
#include "model/LoginData.h"
#include "model/MailData.h"
#include "model/NoticeData.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectPlayer.h"
#include "model/ObjectSelf.h"
#include "model/ObjectSkill.h"
#include "model/PlayerData.h"
#include "model/QuJingData.h"
#include "model/QuestData.h"
#include "model/SelfBagData.h"
#include "model/ShopData.h"
#include "model/SnatchData.h"
#include "model/SportsData.h"
#include "model/WalkMapData.h"
#include "model/WoodsData.h"
#include "services/DataBaseSystem.h"
#include "services/UtilTools.h"
#include "tables/Text.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/Equip.h"
#include "tables/rows/HeroAttr.h"

#include <algorithm>

namespace zelt {

namespace {

/// Heroes above this id belong to the war tree and get no display-only hero.
constexpr int HIGHEST_SHOWN_HERO = 999;

// Both pointers are compared as Object, so the held type must be complete here and derive from
// Object.
template <class T>
void forgetIn(T*& held, const Object* object)
{
    if (held && static_cast<const Object*>(held) == object)
        held = nullptr;
}

// Removes each occurrence, since SetSelectHeroList can add the same hero more than once.
template <class T>
void forgetIn(std::vector<T*>& list, const Object* object)
{
    std::erase_if(list, [&](const T* held) { return static_cast<const Object*>(held) == object; });
}

/// Creates a model and starts it.
template <class Model>
void make(std::unique_ptr<Model>& model)
{
    // The member is set before Initial runs, so code that looks into the pool from there already
    // finds the model.
    model = std::make_unique<Model>();
    model->Initial();
}

/// Releases a model and deletes it.
template <class Model>
void release(std::unique_ptr<Model>& model)
{
    // The member stays set while the model's Release runs and is emptied afterwards. A null model
    // is skipped, so releasing twice does no harm.
    if (model)
        model->Release();
    model.reset();
}

} // namespace

DataPool::DataPool() = default;

// Defined here because deleting the unique_ptr members needs the complete model types, which the
// includes above provide. Destruction alone does not call the models' Release functions;
// DataPool::Release does.
DataPool::~DataPool() = default;

void DataPool::Initial()
{
    // Stays false until the last step, so a Tick that arrives during the build does nothing.
    m_isReady = false;
    m_objectManager = std::make_unique<ObjectManager>();
    m_objectManager->Initial();
    m_loginData = std::make_unique<LoginData>();
    make(m_bagData);
    make(m_shopData);
    make(m_heartBeatData);
    make(m_battleData);
    make(m_chatData);
    make(m_copySceneManager);
    make(m_mailData);
    make(m_lootData);
    make(m_sportsData);
    make(m_escortData);
    make(m_heroAltarData);
    make(m_walkMapData);
    make(m_huoDongData);
    make(m_achievementData);
    make(m_guideData);
    make(m_questData);
    make(m_woodsData);
    make(m_quJingData);
    make(m_bloodData);
    make(m_noticeData);
    buildDisplayObjects();
    resetHandOver();
    m_isReady = true;
}

// Needs the object manager, and reads whole tables, so it runs once per Initial and not on demand.
// The hero limit is inclusive: id 999 gets a display hero, id 1000 does not.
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

// Puts the values one screen leaves for another back to their "none" state. Release calls only
// forgetSelections, so the modes set here are not reset until the next Initial.
void DataPool::resetHandOver()
{
    forgetSelections();
    m_noticeList.clear();
    m_clearLockIds.clear();
    m_inherit = INHERIT_NONE;
    m_comfromWhere = EQUIP_INFO_NONE;
    m_heroInfoUIType = HERO_INFO_NONE;
    m_shopShowUI = SHOP_SHOW_NONE;
    m_equipShowUI = EQUIP_SHOW_NONE;
    m_activityShowUI = ACTIVITY_SHOW_NONE;
    m_mailShowUI = MAIL_SHOW_NONE;
}

// Only the models that keep time are listed. A new model with a timer has to be added here, or its
// clock stands still.
void DataPool::Tick(unsigned int ms)
{
    if (!m_isReady)
        return;
    if (m_objectManager)
        m_objectManager->Tick(ms);
    if (m_heartBeatData)
        m_heartBeatData->Tick(ms);
    if (m_sportsData)
        m_sportsData->Tick(ms);
    if (m_woodsData)
        m_woodsData->Tick(ms);
    if (m_quJingData)
        m_quJingData->Tick(ms);
    if (m_huoDongData)
        m_huoDongData->Tick(ms);
}

void DataPool::Release()
{
    // Cleared first, so that Tick stops before the first model goes.
    m_isReady = false;
    release(m_bloodData);
    release(m_quJingData);
    release(m_woodsData);
    release(m_questData);
    release(m_heartBeatData);
    release(m_guideData);
    release(m_achievementData);
    release(m_huoDongData);
    release(m_walkMapData);
    release(m_heroAltarData);
    // This model, like the shop, bag and login data below, is deleted without a Release call; its
    // destructor does the clean-up.
    m_escortData.reset();
    release(m_sportsData);
    release(m_lootData);
    release(m_mailData);
    release(m_copySceneManager);
    release(m_chatData);
    release(m_battleData);
    release(m_noticeData);
    m_shopData.reset();
    m_bagData.reset();
    m_loginData.reset();
    // Their display items go while the object manager that made them still exists.
    EquipMaker::Release();
    HeroUpgrade::Release();
    if (m_objectManager)
        m_objectManager->Release();
    m_objectManager.reset();

    // Every object is gone: no selection may outlive it.
    forgetSelections();
    setGetGoods(nullptr);
}

// Shared by Initial and Release. Setting the pointers to null deletes no object, as the pool does
// not own what they refer to.
void DataPool::forgetSelections()
{
    m_isHuoDongAsked = false;
    m_roleCreate = false;
    m_selectHeroList.clear();
    m_selectEquip.clear();
    m_tipItems.clear();
    m_selectSkill = nullptr;
    m_selectPlayer = nullptr;
    m_selectHero = nullptr;
    m_selectItem = nullptr;
    m_itemEquip = nullptr;
    m_itemCommon = nullptr;
    m_selectAdornEquip = nullptr;
    m_inheritHero = nullptr;
}

// Takes ownership of the new goods. The old ones get their Release call before the assignment
// deletes them, and passing null just drops them.
void DataPool::setGetGoods(std::unique_ptr<GetGoods> goods)
{
    if (m_getGoods)
        m_getGoods->Release();
    m_getGoods = std::move(goods);
}

// Call this while the object is still whole. The casts below read its real type, and inside the
// destructor of Object that type is already plain Object, so both would give null and the models
// would keep their pointers.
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
    if (const auto* item = dynamic_cast<const Item*>(object)) {
        forgetItem(item);
    } else if (const auto* hero = dynamic_cast<const ObjectHero*>(object)) {
        // The models are tested for null because an object may go while the pool is only partly
        // built or already being released.
        if (m_woodsData)
            m_woodsData->forget(hero);
        if (m_quJingData)
            m_quJingData->forget(hero);
    }
}

// Passes the item to the holders outside the pool's own selections. A new class that keeps item
// pointers has to be added here, or it is left with a pointer to a deleted item.
void DataPool::forgetItem(const Item* item)
{
    if (m_bagData)
        m_bagData->forget(item);
    if (m_shopData)
        m_shopData->forget(item);
    if (m_getGoods)
        m_getGoods->forget(item);
    if (m_escortData)
        m_escortData->forget(item);
    // The player's own data holds escort data separate from m_escortData, so it has to be told as
    // well.
    const ObjectSelf* self = m_objectManager ? m_objectManager->getSelf() : nullptr;
    if (self && self->playerData())
        self->playerData()->getEscortData()->forget(item);
    EquipMaker::forget(item);
    HeroUpgrade::forget(item);
}

// The two arguments combine: a hero with clear leaves just that hero, a hero without clear is
// appended even if already listed, and null with clear empties the list.
void DataPool::SetSelectHeroList(const ObjectHero* hero, bool clear)
{
    if (clear)
        m_selectHeroList.clear();
    if (hero)
        m_selectHeroList.push_back(hero);
}

// Replaces the content of out. The three unit words come from the language table and are passed in
// rising order, so swapping them would label amounts with the wrong unit.
void DataPool::getNumber(std::string& out, int value)
{
    out = award_rules::shortAmount(value, UtilTools::GET_TEXT_FROM_LANG(Text::Thousands),
                                   UtilTools::GET_TEXT_FROM_LANG(Text::TenThousands),
                                   UtilTools::GET_TEXT_FROM_LANG(Text::HundredMillions));
}

} // namespace zelt
