#include "screens/hero/GrowthKit.h"

#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "model/DataPool.h"
#include "model/Item.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/SelfBagData.h"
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
    sprite.setTexture(texture);
    sprite.setTextureRect({{0, 0}, texture->size()});
    return true;
}

std::shared_ptr<Node> celebration(std::string_view title, const ObjectHero& hero, bool nextGrade)
{
    constexpr uint8_t VEIL = 220;
    constexpr float TURN_SECONDS = 3;
    constexpr float TURN_DEGREES = 45;
    constexpr float STAR_SCALE = 0.7f;
    constexpr float RING_SCALE = 0.7f;
    constexpr float FADE = 1.5f;
    const Size window = kit::windowSize();
    auto overlay = Node::create();
    overlay->setContentSize(window);
    overlay->addChild(LayerColorEx::create({0, 0, 0, VEIL}, window), 0);
    const Vec2 top{window.width / 2, 0.7f * window.height};
    const auto turning = [&](std::string_view name, Vec2 at, float scale, int z) {
        if (SpritePtr glow = kit::picture(name)) {
            glow->setPosition(at);
            glow->setScale(scale);
            glow->runAction(repeatForever(rotateBy(TURN_SECONDS, TURN_DEGREES)));
            overlay->addChild(glow, z);
        }
    };
    turning("QV_EFF_PURPLE.png", top, kit::uiScale(), 1);
    if (SpritePtr caption = kit::picture(title)) {
        caption->setPosition(top);
        caption->setScale(kit::uiScale());
        overlay->addChild(caption, 2);
        const Size raw = caption->contentSize();
        const Size size{raw.width * kit::uiScale(), raw.height * kit::uiScale()};
        const Vec2 around[] = {{-size.width * 0.55f, 0},
                               {-size.width / 3.5f, size.height * 0.7f},
                               {size.width / 3.5f, size.height * 0.7f},
                               {size.width * 0.55f, 0},
                               {size.width / 3.5f, -size.height * 0.7f},
                               {-size.width / 3.5f, -size.height * 0.7f}};
        for (size_t i = 0; i < std::size(around); ++i)
            if (SpritePtr star = kit::picture("QV_EFF_XINGXING.png")) {
                star->setPosition(top + around[i]);
                star->setScale(STAR_SCALE);
                star->runAction(sequence(delay(0.2f * static_cast<float>(i)),
                                         repeatForever(sequence(fadeTo(FADE, 0), fadeTo(FADE, 255)))));
                overlay->addChild(star, 5);
            }
    }
    const Vec2 middle{window.width / 2, 0.35f * window.height};
    turning("QV_ITEMBOX_EFF_YELLOW.png", middle, RING_SCALE, 3);
    if (auto card = heroCard(hero, {}, 0, nextGrade)) {
        card->setTouchable(false);
        card->setPosition(middle);
        card->setScale(kit::uiScale());
        overlay->addChild(card, 10);
    }
    return overlay;
}

} // namespace zelt::growthKit
