/*
 * Keeps the heroes of the player, and of another player whose list was asked for, in step with the
 * server. A list packet creates heroes and places them in their owner's container; a detail packet
 * then changes a hero that already exists, field by field; deletions and moves act on the player's
 * own containers. Breaking heroes up ties two handlers together: it asks for the roster again and
 * sets a resolve flag, and the next roster list sees the flag and clears the old heroes first.
 */
#include "logic/PacketHandler.h"

#include "logic/LogicSupport.h"
#include "logic/RewardSummary.h"
#include "logic/SendLogicPacket.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"

namespace zelt {

namespace {

/// The presence bits of a hero's attributes.
enum HeroBit : int {
    // The values are bit positions in the packet's mask, so they follow the protocol and not the
    // order of the checks in the handler. HumanHandlers.cpp uses some of these names with other
    // numbers (BIT_LEVEL is 3 here and 1 there). The unnamed namespaces keep them apart only while
    // the two files are compiled separately.
    BIT_TABLE_ID = 0,
    BIT_CONTAINER = 1,
    BIT_POS = 2,
    BIT_LEVEL = 3,
    BIT_EXP = 4,
    BIT_GROW_RATE = 5,
    BIT_BEAR_POINT = 6,
    BIT_QUALITY = 7,
    BIT_STATUS = 8,
    BIT_PHYSIC_ATTACK = 9,
    BIT_MAGIC_ATTACK = 10,
    BIT_PHYSIC_DEFENCE = 11,
    BIT_MAGIC_DEFENCE = 12,
    BIT_HP = 13,
    BIT_MAX_HP = 14,
    BIT_MP = 15,
    BIT_MAX_MP = 16,
    BIT_HIT = 17,
    BIT_DODGE = 18,
    BIT_SKILLS = 19,
    BIT_EQUIPMENT = 20,
    BIT_COLOR = 21,
    BIT_HP_BEFORE = 22,
    BIT_MP_BEFORE = 23,
    BIT_ATTACK_BEFORE = 24,
    BIT_DEFENCE_BEFORE = 25,
    BIT_TRAIN_HP = 26,
    BIT_TRAIN_MP = 27,
    BIT_TRAIN_ATTACK = 28,
    BIT_TRAIN_DEFENCE = 29,
    BIT_ADVANCED_LEVEL = 30,
    BIT_ADVANCED_EXP = 31,
};

// The byte is carried over unchanged, so the protocol and EM_HERO_CONTAINER_TYPE have to share one
// numbering.
EM_HERO_CONTAINER_TYPE containerOf(uint8_t type)
{
    return static_cast<EM_HERO_CONTAINER_TYPE>(type);
}

// Gives the player's own object when the guid is theirs, and otherwise asks the manager for a
// player object with that guid. Without a manager isSelf is left untouched, so the caller has to
// initialise it.
ObjectPlayer* ownerOf(const X_GUID& guid, bool& isSelf)
{
    ObjectManager* manager = logic::objects();
    if (!manager)
        return nullptr;
    ObjectSelf* self = manager->getSelf();
    isSelf = self && self->GetGuid() == guid.GetValue();
    if (isSelf)
        return self;
    // The clean-up comes before the creation, so the object returned is one obtained after it.
    manager->cleanPlayerMap();
    return static_cast<ObjectPlayer*>(manager->CreateObject(OBJECT_TYPE_PLAYER, guid.GetValue()));
}

} // namespace

template <>
int PacketHandler<GCNewHeroListPacket>::Execute(GCNewHeroListPacket* packet, Player*)
{
    if (!packet)
        return 0;
    bool isSelf = false;
    ObjectPlayer* owner = ownerOf(packet->m_owner, isSelf);
    ObjectManager* manager = logic::objects();
    if (!owner || !manager)
        return 0;
    const EM_HERO_CONTAINER_TYPE container = containerOf(packet->m_containerType);
    // The flag is set by the handler of GCDecomposeHeroPacket. A list for another container leaves
    // it standing, so that it waits for the roster it was meant for.
    if (container == EM_HERO_CONTAINER_ROSTER && owner->getResolve()) {
        owner->clearHeroVector();
        owner->setResolve(false);
    }
    // Sized before the loop, since the heroes are placed by position and not appended.
    owner->SetHeroVectorSize(static_cast<unsigned>(packet->m_containerSize), container);
    for (const PlacedHero& placed : packet->m_heroes) {
        auto* hero = static_cast<ObjectHero*>(manager->CreateObject(OBJECT_TYPE_HERO, placed.m_hero.m_guid.GetValue()));
        // A hero that cannot be had is passed over; the others in the list are still placed.
        if (!hero)
            continue;
        hero->setServerData(&placed.m_hero, isSelf, !isSelf);
        owner->Add_Hero(placed.m_pos, container, hero, false);
    }
    // The first three events go out for another player's roster too, while the hero book is
    // refreshed just for the player's own.
    if (container == EM_HERO_CONTAINER_ROSTER) {
        logic::push(GAME_EVENT_MAINPAGE_UPDATA);
        logic::push(GAME_EVENT_HERO_OPERATE_UPDATA);
        logic::push(GAME_EVENT_HERORTOJINJIE_UPDATA);
        if (isSelf)
            logic::push(GAME_EVENT_HEROBOOK_UPDATA);
    }
    if (!isSelf) {
        // Set before the event, so that the screen it opens finds whose heroes to show. The
        // selection changes even when that screen is not opened.
        if (DataPool* pool = logic::pool())
            pool->setSelectPlayer(owner);
        // Another player's heroes are asked for from the arena's ladder; an answer that comes after the player
        // left it opens nothing.
        if (logic::screenShown({"RankListUI"}))
            logic::push(GAME_EVENT_OTHERHEROINFO_SHOW);
    }
    return 1;
}

template <>
int PacketHandler<GCHeroDetailAttrPacket>::Execute(GCHeroDetailAttrPacket* packet, Player*)
{
    ObjectManager* manager = packet ? logic::objects() : nullptr;
    // The hero is looked up and not created: attributes for an unknown hero are refused with 0, as
    // a partial packet could leave a new one half filled.
    auto* hero = manager ? static_cast<ObjectHero*>(manager->FindInstance(OBJECT_TYPE_HERO, packet->m_guid.GetValue()))
                         : nullptr;
    if (!hero)
        return 0;
    const GCHeroDetailAttrPacket& p = *packet;
    const auto has = [&p](int bit) { return p.m_mask.isSetBit(bit); };
    using logic::push;

    if (has(BIT_TABLE_ID))
        hero->SetTableID(p.m_tableId);
    if (has(BIT_CONTAINER))
        hero->SetContainerType(containerOf(p.m_containerType));
    if (has(BIT_POS))
        hero->SetPos(p.m_pos);
    if (has(BIT_LEVEL))
        hero->SetLevel(p.m_level);
    if (has(BIT_EXP))
        hero->SetExp(p.m_exp);
    if (has(BIT_GROW_RATE))
        hero->SetGrowRate(p.m_growRate);
    if (has(BIT_BEAR_POINT))
        hero->SetBearPoint(p.m_bearPoint);
    if (has(BIT_QUALITY)) {
        hero->SetQuality(static_cast<EM_HERO_QUALITY_TYPE>(p.m_quality));
        push(GAME_EVENT_HERORTOJINJIE_UPDATA);
    }
    if (has(BIT_STATUS))
        hero->SetStatus(static_cast<unsigned>(p.m_status));
    if (has(BIT_PHYSIC_ATTACK))
        hero->SetPhysicAttack(p.m_physicAttack);
    if (has(BIT_MAGIC_ATTACK))
        hero->SetMagicAttack(p.m_magicAttack);
    if (has(BIT_PHYSIC_DEFENCE))
        hero->SetPhysicDefence(p.m_physicDefence);
    if (has(BIT_MAGIC_DEFENCE))
        hero->SetMagicDefence(p.m_magicDefence);
    if (has(BIT_HP))
        hero->SetHP(p.m_hp);
    if (has(BIT_MAX_HP))
        hero->SetMaxHP(p.m_maxHp);
    if (has(BIT_MP))
        hero->SetMP(p.m_mp);
    if (has(BIT_MAX_MP))
        hero->SetMaxMP(p.m_maxMp);
    if (has(BIT_HIT))
        hero->SetHit(p.m_hit);
    if (has(BIT_DODGE))
        hero->SetDodge(p.m_dodge);
    if (has(BIT_ADVANCED_LEVEL)) {
        push(GAME_EVENT_HERORTOJINJIE_UPDATA);
        hero->SetAdvancedLevel(p.m_advancedLevel);
    }
    if (has(BIT_ADVANCED_EXP))
        hero->SetAdvancedExp(p.m_advancedExp);
    if (has(BIT_SKILLS)) {
        // The count is set before the skills, which are then written by index from 0.
        hero->SetSkillCount(static_cast<int>(p.m_skills.size()));
        for (size_t i = 0; i < p.m_skills.size(); ++i)
            hero->SetSkill(static_cast<int>(i), p.m_skills[i]);
    }
    if (has(BIT_EQUIPMENT)) {
        hero->setShowUpdata();
        // The slot is the index in the packet, and one bit stands for the whole set, so SetEquip
        // is also called for a slot whose guid is empty.
        for (size_t slot = 0; slot < p.m_equipment.size(); ++slot)
            hero->SetEquip(static_cast<int>(slot), p.m_equipment[slot].GetValue(), true);
        // The hero's detail comes back with the new pieces, but only to a player still on the screens where pieces
        // are changed (the detail, a piece's information, the picker): an answer held back until the player went
        // elsewhere opens nothing.
        if (logic::screenShown({"HeroInfoUI", "EquipmenToInfoUI", "EquipmentAdronUI"})) {
            // Closing comes before showing, so the detail is opened afresh with the new pieces.
            // With the order turned round it would end up closed.
            push(GAME_EVENT_EQUIP_INFO_CLOSE);
            push(GAME_EVENT_HEROINFO_CLOSE);
            push(GAME_EVENT_HEROINFO_SHOW);
        }
    }
    if (has(BIT_COLOR))
        hero->SetColor(static_cast<EM_HERO_COLOR_TYPE>(p.m_color));
    if (has(BIT_ATTACK_BEFORE))
        hero->SetTrainBeforeAtt(p.m_attackBeforeTraining);
    if (has(BIT_DEFENCE_BEFORE))
        hero->SetTrainBeforeDef(p.m_defenceBeforeTraining);
    if (has(BIT_HP_BEFORE))
        hero->SetTrainBeforeHP(p.m_hpBeforeTraining);
    if (has(BIT_MP_BEFORE))
        hero->SetTrainBeforeMP(p.m_mpBeforeTraining);
    if (has(BIT_TRAIN_ATTACK))
        hero->SetTrainAtt(p.m_trainAttack);
    if (has(BIT_TRAIN_DEFENCE))
        hero->SetTrainDef(p.m_trainDefence);
    if (has(BIT_TRAIN_HP))
        hero->SetTrainHP(p.m_trainHp);
    if (has(BIT_TRAIN_MP))
        hero->SetTrainMP(p.m_trainMp);
    // Set once the fields of this packet are in, and even when its mask is empty.
    hero->SetDataReady();

    push(GAME_EVENT_MAINPAGE_UPDATA);
    push(GAME_EVENT_HEROUPGRADE_UPDATA);
    push(GAME_EVENT_HEROINFO_UPDATA);
    push(GAME_EVENT_HERO_TRAIN_PROPERTY_UPDATA);
    push(GAME_EVENT_HERO_TRAIN_UPDATA);
    push(GAME_EVENT_HERO_EVOLVE_UPDATA);
    // The hero chosen for inheritance is dropped before that screen is told to update, so it does
    // not redraw with the old choice. This happens whichever bits the packet carries.
    if (DataPool* pool = logic::pool())
        pool->setInheritHero(nullptr);
    push(GAME_EVENT_INHERIT_UPDATA);
    push(GAME_EVENT_HERORTOJINJIE_UPDATA);
    push(GAME_EVENT_HERO_TRAIN_PROPERTY_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCHeroDeletePacket>::Execute(GCHeroDeletePacket* packet, Player*)
{
    if (!packet)
        return 0;
    // The packet's positions are applied to the player's own heroes; no owner is read from it. The
    // event below goes out even without a self object.
    if (ObjectSelf* self = logic::self())
        for (const HeroPosition& removed : packet->m_heroes)
            self->Del_Hero(removed.m_pos, containerOf(packet->m_containerType), true);
    logic::push(GAME_EVENT_HERORTOJINJIE_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCHeroPosChangePacket>::Execute(GCHeroPosChangePacket* packet, Player*)
{
    if (!packet)
        return 0;
    // The moves are applied one after another to the same object, so their order in the packet
    // matters: a later move starts from the layout the earlier ones left.
    if (ObjectSelf* self = logic::self())
        for (const HeroMove& move : packet->m_moves)
            self->SwapHero(move.m_sourcePos, containerOf(packet->m_sourceContainerType), move.m_destPos,
                           containerOf(packet->m_destContainerType));
    logic::push(GAME_EVENT_MAINPAGE_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCDecomposeHeroPacket>::Execute(GCDecomposeHeroPacket* packet, Player*)
{
    if (!packet)
        return 0;
    RewardSummary summary;
    // An item that addCommonItem turns down gets no tip either, so the tip and the goods name the
    // same things.
    for (const auto& gain : packet->m_items)
        if (summary.addCommonItem(gain.m_itemId, gain.m_itemCount))
            summary.mergeTip(gain.m_itemId, gain.m_itemCount);
    summary.goods().setGold(packet->m_gold);
    summary.publish(true);
    logic::push(GAME_EVENT_HERO_OPERATE_TIPS);
    // The heroes are not removed one by one here; a new roster is asked for instead. The flag set
    // next makes the handler of GCNewHeroListPacket clear the old heroes when that roster arrives.
    // Without it the new list would be laid over the old one.
    SendLogicPacket::askHeros(EM_HERO_CONTAINER_ROSTER);
    if (ObjectSelf* self = logic::self())
        self->setResolve(true);
    logic::push(GAME_EVENT_HERO_OPERATE_UPDATA);
    logic::push(GAME_EVENT_HERORTOJINJIE_UPDATA);
    return 1;
}

} // namespace zelt
