/*
 * Builds the requests for using, moving, selling, buying and making items. An owned item is
 * described by its container, position and guid, which the small helpers read from it just before
 * sending. The methods leave the local bag as it is, since they only ask. EquipMakerFrom alone
 * compares the player's stock with the recipe first, and shows a tip when something is short.
 */
#include "logic/SendLogicPacket.h"

#include "logic/LogicSupport.h"
#include "model/DataPool.h"
#include "model/EquipMaker.h"
#include "model/ItemEquip.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "services/DataBaseSystem.h"
#include "tables/Text.h"
#include "tables/rows/EquipManufacture.h"

namespace zelt {

namespace {

// The unnamed namespace keeps this helper local to the source, so the one of the same name beside
// the hero requests does not clash with it at link time.
X_GUID guidOf(const Object& object)
{
    return X_GUID(object.GetGuid());
}

uint8_t containerOf(const Item& item)
{
    return static_cast<uint8_t>(item.GetItemVectorType());
}

int32_t positionOf(const Item& item)
{
    return static_cast<int32_t>(item.GetItemVectorPos());
}

} // namespace

void SendLogicPacket::UseItem(const Item* item, const ObjectHero* hero)
{
    if (!item)
        return;
    CGUseItemPacket packet;
    // Without a hero, the target guid keeps the packet's default.
    if (hero)
        packet.m_targetGuid = guidOf(*hero);
    packet.AddItem(positionOf(*item), guidOf(*item), 1);
    packet.m_containerType = containerOf(*item);
    send(packet);
}

void SendLogicPacket::UseItem(const std::vector<const Item*>& items, const std::vector<int>& counts,
                              const ObjectHero* hero)
{
    // A hero alone is enough to send: the request is dropped only when there are neither items nor
    // a hero.
    if (items.empty() && !hero)
        return;
    CGUseItemPacket packet;
    uint8_t container = EM_ITEM_CONTAINER_EQUIP;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i])
            continue;
        // The packet has one container field for all its items, so the last non-null item decides
        // it. Callers should pass items from a single container. The equipment container set above
        // remains only if no item was added.
        container = containerOf(*items[i]);
        packet.AddItem(positionOf(*items[i]), guidOf(*items[i]), i < counts.size() ? counts[i] : 0);
    }
    packet.m_containerType = container;
    if (hero)
        packet.m_targetGuid = guidOf(*hero);
    send(packet);
}

void SendLogicPacket::MoveItem(const Item* source, const Item* target)
{
    if (!source)
        return;
    CGMoveItemPacket packet;
    packet.m_sourceContainerType = containerOf(*source);
    packet.m_sourcePos = static_cast<int16_t>(positionOf(*source));
    packet.m_sourceGuid = guidOf(*source);
    // A null target leaves all three destination fields at their defaults, and the move is still
    // requested.
    if (target) {
        packet.m_destContainerType = containerOf(*target);
        packet.m_destPos = static_cast<int16_t>(positionOf(*target));
        packet.m_destGuid = guidOf(*target);
    }
    send(packet);
}

void SendLogicPacket::DropItem(const Item* item)
{
    if (!item)
        return;
    CGDropItemPacket packet;
    packet.m_sourceContainerType = containerOf(*item);
    packet.m_sourcePos = static_cast<int16_t>(positionOf(*item));
    packet.m_sourceGuid = guidOf(*item);
    send(packet);
}

// Sends the same packet type as DropItem, but with no source item filled in.
void SendLogicPacket::PickDropBox()
{
    CGDropItemPacket packet;
    send(packet);
}

void SendLogicPacket::SaleEquip(const std::vector<const Item*>& items)
{
    if (items.empty())
        return;
    CGSellItemPacket packet;
    uint8_t container = EM_ITEM_CONTAINER_EQUIP;
    for (const Item* item : items) {
        // Items whose sell rule is 0 are left out one by one, so a mixed selection still sells the
        // rest.
        if (!item || item->Rule(RULE_SELL) == 0)
            continue;
        container = containerOf(*item);
        packet.AddItem(positionOf(*item), guidOf(*item), 1);
    }
    packet.m_container = container;
    send(packet);
}

void SendLogicPacket::BuyItem(EM_SHOP_IDTYPE shop, const Item* item, int count)
{
    if (!item || count < 1)
        return;
    CGBuyShopItemPacket packet;
    packet.m_itemCount = count;
    // Goods are named by their table id, not by a guid, because the purchase is of a kind of item
    // and not of one the player holds.
    packet.m_itemId = item->GetTableID();
    packet.m_shopId = shop;
    send(packet);
}

void SendLogicPacket::ASKItemBox(EM_ITEM_BOX_OPEN_TYPE type, int tenTimes)
{
    CGBoxItemOpenPacket packet;
    packet.m_boxType = type;
    // Any non-zero argument is sent as 1. It is a switch, so passing 10 does not send 10.
    if (tenTimes != 0)
        packet.m_tenTimes = 1;
    send(packet);
}

void SendLogicPacket::ASKEquipStreng(X_GUID equipment, unsigned short count)
{
    CGEquipStrenPacket packet;
    packet.m_guid = equipment;
    packet.m_addStren = count;
    send(packet);
}

void SendLogicPacket::ASKEquipCompound(unsigned short pos, X_GUID guid, std::vector<const ItemEquip*> materials)
{
    CGEquipCompoundPacket packet;
    packet.m_targetPos = pos;
    packet.m_targetGuid = guid;
    for (const ItemEquip* material : materials)
        if (material)
            packet.AddMaterial(positionOf(*material), guidOf(*material), 1);
    send(packet);
}

void SendLogicPacket::EquipMaker(const Item* product)
{
    if (!product)
        return;
    CGEquipManufacturePacket packet;
    // Before a double colon, name lookup considers types and namespaces but no functions, so
    // EquipMaker means the class here, although this method has the same name.
    packet.m_prescriptionId = EquipMaker::__FindEquipWithId(product->GetTableID());
    send(packet);
}

// Returns 1 only when the request was sent. A 0 covers an unknown recipe, a shortage that has
// already been shown as a tip, and a failed send.
int SendLogicPacket::EquipMakerFrom(const Item* material)
{
    if (!material)
        return 0;
    const int recipeId = EquipMaker::__FindEquipWithMaterialId(material->GetTableID());
    const auto recipe = findRow<EquipManufactureTable>(recipeId);
    if (!recipe)
        return 0;
    const PlayerData* data = logic::playerData();
    // A recipe that costs no wood skips this check and so does not need the player data. With a
    // cost of 100, holding 99 is refused and 100 is enough.
    if (recipe->woodCost() > 0 && (!data || data->GetWood() < recipe->woodCost())) {
        logic::tip(static_cast<int>(Text::NotEnoughWood));
        return 0;
    }
    DataPool* pool = logic::pool();
    const SelfBagData* bag = pool ? pool->getBagData() : nullptr;
    for (int slot = 0; slot < EquipManufactureTable::SLOTS; ++slot) {
        const int id = recipe->material(slot);
        // A material id of -1 marks an unused slot. Without bag data, every used slot counts as
        // missing.
        if (id != -1 && (!bag || bag->getItemNumByTableId(id) < 1)) {
            logic::tip(static_cast<int>(Text::MaterialMissing));
            return 0;
        }
    }
    CGEquipManufacturePacket packet;
    packet.m_prescriptionId = recipeId;
    return send(packet);
}

void SendLogicPacket::ASKEquipMaterial(int id)
{
    // Only negative ids are turned away; 0 is sent.
    if (id < 0)
        return;
    CGEquipManufactureBuyPacket packet;
    packet.m_value = id;
    send(packet);
}

} // namespace zelt
