/*
 * Gives the equipment screens short, null-tolerant access to the data pool, the bag, the event
 * queue, the sounds and common node updates. The lookups build on pool() and pass a missing link
 * on as null, an empty list or level 0, so a screen can call them before the player's data exists.
 */
#include "screens/equipment/EquipmentSupport.h"

#include "base/Format.h"
#include "model/DataPool.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"
#include "services/EventSystem.h"
#include "services/UtilTools.h"
#include "ui/LoadPvrCczImage.h"

namespace zelt::equip {

DataPool* pool()
{
    return DataPool::GetSingleton();
}

SelfBagData* bag()
{
    DataPool* data = pool();
    return data ? data->getBagData() : nullptr;
}

Item* itemOf(uint64_t guid)
{
    const DataPool* data = pool();
    const ObjectManager* objects = data ? data->getObjectManager() : nullptr;
    return objects ? objects->FindItem(guid) : nullptr;
}

ItemEquip* pieceOf(uint64_t guid)
{
    // An item that exists but is not equipment gives null here too.
    return dynamic_cast<ItemEquip*>(itemOf(guid));
}

std::vector<ItemEquip*> bagPieces()
{
    std::vector<ItemEquip*> pieces;
    const SelfBagData* items = bag();
    if (!items)
        return pieces;
    const unsigned size = items->GetBagSize(EM_ITEM_CONTAINER_EQUIP);
    pieces.reserve(size);
    // Empty slots and items of other kinds are skipped, so an index in the result is not a slot
    // number.
    for (unsigned slot = 0; slot < size; ++slot)
        if (auto* piece = dynamic_cast<ItemEquip*>(items->getItem(slot, EM_ITEM_CONTAINER_EQUIP)))
            pieces.push_back(piece);
    return pieces;
}

int playerLevel()
{
    const DataPool* data = pool();
    const ObjectManager* objects = data ? data->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    // Level 0 stands for missing player data. Limits computed from it are then 0 as well, so the
    // strengthening screen sends no request.
    return self && self->playerData() ? self->playerData()->GetLevel() : 0;
}

void push(GAME_EVENT_ID id)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(id);
}

void push(GAME_EVENT_ID id, std::string argument)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(id, {std::move(argument)});
}

void sound(GAME_CLICK_EFFECT kind)
{
    if (SoundSystem* sounds = SoundSystem::GetSingleton())
        sounds->playClickEffect(kind);
}

std::string text(int id)
{
    // The text goes through the formatter even without values, so format marks in it are handled
    // as in other texts.
    return formatText(UtilTools::GET_TEXT_FROM_LANG(id));
}

void setText(Label* label, const std::string& text)
{
    if (label)
        label->setString(text);
}

void setPicture(Sprite* sprite, const char* name)
{
    if (!sprite)
        return;
    // When no texture comes back the sprite keeps the picture it had.
    if (TexturePtr texture = LoadPvrCczImage::GetSingleton()->addImage(name))
        sprite->setTexture(std::move(texture));
}

void setShown(Node* node, bool shown)
{
    if (node)
        node->setVisible(shown);
}

} // namespace zelt::equip
