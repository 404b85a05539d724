/*
 * Resets the convoy values and resolves the two reward item ids to display items supplied by the
 * object manager. The items are held as plain pointers, so forget() has to run before one is
 * destroyed. cleanUp() drops both pointers itself.
 */
#include "model/EscortDataClient.h"

#include "model/DataPool.h"
#include "model/ItemCommon.h"
#include "model/ObjectManager.h"

namespace zelt {
namespace {

Item* displayItem(int id)
{
    const DataPool* pool = DataPool::GetSingleton();
    // The resets store -1 for no item; a negative id stops here, before the cast to unsigned turns
    // it into a huge one.
    if (!pool || !pool->getObjectManager() || id < 0)
        return nullptr;
    return pool->getObjectManager()->FindFakeItem(static_cast<unsigned>(id), ObjectManager::FAKE_COMMON);
}

} // namespace

void EscortDataClient::Initial()
{
    m_mark = 0;
    m_level = 0;
    m_startTime = 0;
    m_escortCount = 0;
    m_plunderCount = 0;
    m_plunderWins = 0;
    m_itemId = -1;
    m_itemCount = 0;
    m_specialItemId = -1;
    m_tableId = -1;
    m_money = 0;
    m_exp = 0;
    m_plundered = 0;
    m_received = 0;
}

void EscortDataClient::cleanUp()
{
    m_mark = 0;
    m_startTime = 0;
    m_money = 0;
    m_exp = 0;
    m_plundered = 0;
    m_item = nullptr;
    m_specialItem = nullptr;
    m_itemId = -1;
    m_specialItemId = -1;
    m_tableId = -1;
    m_itemCount = 0;
}

void EscortDataClient::setItemID(int id)
{
    m_itemId = id;
    if (Item* item = displayItem(id))
        m_item = item;
}

void EscortDataClient::setSpecialItemID(int id)
{
    m_specialItemId = id;
    // The cast also gives null for an item of another class, and m_specialItem then keeps its
    // former value.
    if (auto* item = dynamic_cast<ItemCommon*>(displayItem(id)))
        m_specialItem = item;
}

void EscortDataClient::forget(const Item* item)
{
    if (m_item == item)
        m_item = nullptr;
    if (m_specialItem == item)
        m_specialItem = nullptr;
}

} // namespace zelt
