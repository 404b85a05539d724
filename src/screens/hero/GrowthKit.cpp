/*
 * Gives the hero growth screens their shared way into the data pool, and two shared helpers for
 * pictures. The lookups go step by step from the pool to the player's own object or the bag and
 * stop with null at the first missing link; the list builders turn that null into an empty list.
 * The pointers handed out are plain ones, and nothing here owns or frees what they point to.
 */
#include "screens/hero/GrowthKit.h"

#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "model/DataPool.h"
#include "model/Item.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/SelfBagData.h"
#include "ui/Celebration.h"
#include "ui/HeroCard.h"
#include "ui/Kit.h"
#include "ui/LayerColorEx.h"
#include "ui/LoadPvrCczImage.h"

namespace zelt::growthKit {

ObjectSelf* self()
{
    const DataPool* pool = DataPool::GetSingleton();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    return objects ? objects->getSelf() : nullptr;
}

PlayerData* player()
{
    ObjectSelf* me = self();
    return me ? me->playerData() : nullptr;
}

SelfBagData* bag()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->getBagData() : nullptr;
}

std::vector<ObjectHero*> roster()
{
    std::vector<ObjectHero*> heroes;
    const ObjectSelf* me = self();
    if (!me)
        return heroes;
    const unsigned size = me->GetHeroVectorSize(EM_HERO_CONTAINER_ROSTER);
    // The size counts positions, empty ones included. With three positions and the middle one
    // empty the result has two heroes, so an index into it is not a roster position.
    for (unsigned i = 0; i < size; ++i)
        if (ObjectHero* hero = me->getHero(i, EM_HERO_CONTAINER_ROSTER))
            heroes.push_back(hero);
    return heroes;
}

std::vector<Item*> commonItems()
{
    std::vector<Item*> items;
    const SelfBagData* data = bag();
    if (!data)
        return items;
    const unsigned size = data->GetBagSize(EM_ITEM_CONTAINER_COMMON);
    for (unsigned i = 0; i < size; ++i)
        if (Item* item = data->getItem(i, EM_ITEM_CONTAINER_COMMON))
            items.push_back(item);
    return items;
}

std::vector<growth::Stack> stacksOf(const std::vector<Item*>& items)
{
    std::vector<growth::Stack> stacks;
    stacks.reserve(items.size());
    // Makes one stack per item in the same order, without merging equal table ids. The pointers
    // must not be null, which holds for a list from commonItems.
    for (const Item* item : items)
        stacks.push_back({item->GetTableID(), static_cast<int>(item->GetCount())});
    return stacks;
}

bool showPicture(Sprite& sprite, std::string_view name)
{
    if (sprite.setSpriteFrame(name))
        return true;
    const TexturePtr texture = LoadPvrCczImage::GetSingleton()->addImage(name);
    if (!texture)
        return false;
    // A whole file replaces the sheet frame, so the rectangle has to be set with it; the sprite
    // would otherwise go on cutting out its former area.
    sprite.setTexture(texture);
    sprite.setTextureRect({{0, 0}, texture->size()});
    return true;
}

std::shared_ptr<Node> celebration(std::string_view title, const ObjectHero& hero, bool nextGrade)
{
    // The card is multiplied by the UI scale while the glow's scale is this value divided by it:
    // at a UI scale of 1.4 the glow is given 0.5.
    constexpr float RING_SCALE = 0.7f;
    auto card = heroCard(hero, {}, 0, nextGrade);
    // Without a card the overlay is still created, with its veil and title.
    if (card) {
        card->setTouchable(false);
        card->setScale(kit::uiScale());
    }
    // The screen puts the overlay on itself and a dialog on the overlay.
    return Celebration::create(card, nullptr,
                               {.y = 0.35f,
                                .glowScale = RING_SCALE / kit::uiScale(),
                                .turn = 15,
                                .veil = {0, 0, 0, 220},
                                .fadeIn = 0,
                                .caption = title,
                                .kept = true});
}

} // namespace zelt::growthKit
