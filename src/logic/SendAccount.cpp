/*
 * Turns login, account and hero actions into request packets. Methods that need a model object
 * check for it first, copy its position and guid into a packet on the stack, and pass that to
 * send, which looks up the connection for each call. Both line-up requests meet in sendLineUp,
 * with the goddess found through goddessHero. Missing input usually ends a method without a packet
 * or a word to the caller, while evolving and inheriting show a tip instead.
 */
#include "logic/SendLogicPacket.h"

#include "logic/LogicSupport.h"
#include "model/DataPool.h"
#include "model/LoginData.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "network/NetworkSystem.h"
#include "protocol/packets/Activity.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Login.h"
#include "protocol/packets/Vip.h"
#include "services/EventSystem.h"
#include "services/UtilTools.h"
#include "tables/Text.h"

#include <array>

namespace zelt {

namespace {

/// The longest tip text that `showTipsMessage` passes on.
constexpr size_t TIP_MOST = 255;

X_GUID guidOf(const Object& object)
{
    return X_GUID(object.GetGuid());
}

// Looks the goddess up again by her stored guid on every call, so no hero pointer is kept between
// calls. The result is null when the player data or the object manager is absent, or when the
// stored guid is EMPTY.
ObjectHero* goddessHero()
{
    const PlayerData* data = logic::playerData();
    ObjectManager* manager = logic::objects();
    if (!data || !manager || data->GetGoddessHeroGuid() == X_GUID::EMPTY)
        return nullptr;
    // static_cast makes no check at run time, so the type given to FindInstance must stay the hero
    // type for this cast to hold.
    return static_cast<ObjectHero*>(manager->FindInstance(OBJECT_TYPE_HERO, data->GetGoddessHeroGuid()));
}

/// Fills six line-up slots, then the goddess into the first empty one.
void sendLineUp(const std::array<const ObjectHero*, 6>& slots, const ObjectHero* goddess)
{
    CGSetMatrixObjectPacket packet;
    // Stays -1 until the first null slot is met, and later gaps do not change it. With heroes in
    // slots 0 and 2 only, it ends as 1, and the goddess goes there.
    int firstEmpty = -1;
    for (int slot = 0; slot < 6; ++slot) {
        if (slots[slot])
            packet.AddHero(slot, guidOf(*slots[slot]));
        else if (firstEmpty < 0)
            firstEmpty = slot;
    }
    // A full line-up of six has no gap, so the goddess is left out and the six are sent as they
    // are.
    if (goddess && firstEmpty >= 0)
        packet.AddHero(firstEmpty, guidOf(*goddess));
    SendLogicPacket::send(packet);
}

} // namespace

void showTipsMessage(int textId)
{
    std::string text = UtilTools::GET_TEXT_FROM_LANG(textId);
    // The limit counts bytes: a text of 255 stays whole, one of 300 loses its last 45.
    if (text.size() > TIP_MOST)
        text.resize(TIP_MOST);
    logic::push(GAME_EVENT_TIP_UPDATA, {text});
}

int SendLogicPacket::send(Packet& packet)
{
    // The system is fetched anew each time and may be null. A missing connection and a refused
    // packet both give 0, so callers cannot tell them apart.
    NetworkSystem* network = NetworkSystem::GetSingleton();
    return network && network->SendPacket(packet) ? 1 : 0;
}

void SendLogicPacket::askHumanDetail()
{
    // The request consists of the player's own guid, so there is nothing to ask for until the
    // player object exists.
    const ObjectSelf* player = logic::self();
    if (!player)
        return;
    CGAskHumanDetailAttrPacket packet;
    packet.m_guid = guidOf(*player);
    send(packet);
}

void SendLogicPacket::askHeros(EM_HERO_CONTAINER_TYPE type)
{
    // The check comes before the narrowing to one byte. After it, a value such as 257 would
    // already have become 1 and could pass for another container.
    if (type != EM_HERO_CONTAINER_ROSTER && type != EM_HERO_CONTAINER_SECOND)
        return;
    CGAskHeroListPacket packet;
    packet.m_containerType = static_cast<uint8_t>(type);
    send(packet);
}

void SendLogicPacket::askPacket(EM_ITEM_CONTAINER_TYPE type)
{
    // Only the common and equipment containers can be asked for here; other types are dropped
    // without a tip.
    if (type != EM_ITEM_CONTAINER_COMMON && type != EM_ITEM_CONTAINER_EQUIP)
        return;
    CGAskItemListPacket packet;
    packet.m_value = type;
    send(packet);
}

// True means only that the request was handed to the connection, not that the server has created
// the role. It needs the login data, which supplies both the user id and the role name.
bool SendLogicPacket::CreateRole(int giftHeroId)
{
    DataPool* data = logic::pool();
    LoginData* login = data ? data->getLoginData() : nullptr;
    if (!login)
        return false;
    CGCreateRolePacket packet;
    packet.m_playerId = 0;
    packet.m_userId.set(login->getUserId());
    packet.m_roleName.setWhole(login->getLoginName());
    packet.m_giftHeroId = giftHeroId;
    return send(packet) == 1;
}

void SendLogicPacket::HeartBeat()
{
    CGHeartBeatPacket packet;
    send(packet);
}

void SendLogicPacket::BuyActionPoint()
{
    CGBuyActionPointPacket packet;
    send(packet);
}

void SendLogicPacket::BuyBearPoint(int id)
{
    CGBuyBearPointPacket packet;
    packet.m_value = id;
    send(packet);
}

void SendLogicPacket::GetGiftPackCard(int type, const std::string& code)
{
    if (code.empty())
        return;
    CGGetGiftpackCardPacket packet;
    packet.m_type = type;
    packet.m_cardSerial.set(code);
    send(packet);
}

int SendLogicPacket::RockHer(int times)
{
    CGRockHeroPacket packet;
    // The count travels as a single char, so callers have to keep it within that range. The return
    // value is that of send, not the outcome of the draw.
    packet.SetRockTimes(static_cast<char>(times));
    return send(packet);
}

void SendLogicPacket::SarificeOper(EM_SACRIFICE_OPER_TYPE op, int id)
{
    CGSacrificePacket packet;
    packet.m_operType = op;
    packet.m_sacrificeId = id;
    send(packet);
}

void SendLogicPacket::ImproveHero(const ObjectHero* hero)
{
    if (!hero)
        return;
    CGImproveHeroPacket packet;
    packet.m_heroPos = hero->GetPos();
    packet.m_heroGuid = guidOf(*hero);
    send(packet);
}

// The hero counts only for BY_HERO. For another type, or a null hero, the position and guid keep
// the packet's defaults and the request is still sent.
void SendLogicPacket::RecruitHero(EM_RECRUIT_HERO_TYPE type, const ObjectHero* hero)
{
    CGRecruitHeroPacket packet;
    if (type == CGRecruitHeroPacket::BY_HERO && hero) {
        packet.m_heroPos = hero->GetPos();
        packet.m_heroGuid = guidOf(*hero);
    }
    packet.m_recruitType = type;
    send(packet);
}

void SendLogicPacket::ASKHeroCard(EM_RECRUIT_HERO_NEW_TYPE type)
{
    CGRecruitHeroNewPacket packet;
    packet.m_value = type;
    send(packet);
}

// The two lists are matched by index, so a null hero must keep its place for the later points to
// stay with their heroes.
void SendLogicPacket::DistribHeroBearpoint(const std::vector<ObjectHero*>& heroes, const std::vector<int>& points)
{
    if (heroes.empty())
        return;
    CGDistribHeroBearpointPacket packet;
    for (size_t i = 0; i < heroes.size(); ++i) {
        // For heroes {A, null, B} and points {3, 5}, A is added with 3, the null is skipped
        // together with its 5, and B is skipped because it has no entry at index 2.
        if (!heroes[i] || i >= points.size() || points[i] == 0)
            continue;
        packet.AddHero(heroes[i]->GetPos(), guidOf(*heroes[i]), points[i]);
    }
    send(packet);
}

// The index in the list is the slot number, so a null entry leaves a gap on purpose. Entries past
// the sixth are ignored, and a missing goddess is fine because sendLineUp accepts null.
void SendLogicPacket::SetMatrixHeros(const std::vector<const ObjectHero*>& heroes)
{
    // The empty braces set all six pointers to null, which is what marks the slots of a short list
    // as free.
    std::array<const ObjectHero*, 6> slots{};
    for (size_t slot = 0; slot < slots.size() && slot < heroes.size(); ++slot)
        slots[slot] = heroes[slot];
    sendLineUp(slots, goddessHero());
}

// Sends the line-up already stored in the player data again, this time to bring the goddess in.
// Unlike SetMatrixHeros, it sends nothing when there is no goddess.
void SendLogicPacket::SetGoddessMatrix()
{
    const ObjectHero* goddess = goddessHero();
    const PlayerData* data = logic::playerData();
    if (!goddess || !data)
        return;
    std::array<const ObjectHero*, 6> slots{};
    const auto& fight = *data->GetFightHero();
    for (size_t slot = 0; slot < slots.size() && slot < fight.size(); ++slot)
        slots[slot] = fight[slot];
    sendLineUp(slots, goddess);
}

void SendLogicPacket::SkillUpgrade(const ObjectHero* hero, int skillId, const std::vector<Item*>& items,
                                   const std::vector<int>& counts)
{
    if (!hero)
        return;
    CGAskSkillLevelUpPacket packet;
    packet.m_destGuid = guidOf(*hero);
    packet.m_skillId = skillId;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i])
            continue;
        // An item without a matching count adds nothing, the same as a count of 0.
        const int count = i < counts.size() ? counts[i] : 0;
        // The packet holds one entry for each unit, not an item with a number. With counts {3, 4},
        // the first item is added three times and the second twice; then the five places are taken
        // and the rest is left out.
        for (int n = 0; n < count && packet.m_items.size() < 5; ++n)
            packet.AddItem(guidOf(*items[i]));
    }
    send(packet);
}

void SendLogicPacket::ASKHeroTrain(int pos, X_GUID guid, EM_TRAIN_HERO_VALUE type)
{
    CGTrainHeroPacket packet;
    packet.m_heroPos = pos;
    packet.m_heroGuid = guid;
    packet.m_trainType = type;
    send(packet);
}

void SendLogicPacket::ASKHeroEvolve(ObjectHero*& hero)
{
    if (!hero)
        return showTipsMessage(static_cast<int>(Text::NoHeroChosen));
    CGUpgrateHeroPacket packet;
    packet.m_heroGuid = guidOf(*hero);
    packet.m_heroPos = hero->GetPos();
    send(packet);
}

void SendLogicPacket::ASKHeroInherit(ObjectHero* source, ObjectHero* target, EM_INHERITANCE_HERO_VALUE type)
{
    if (!source || !target)
        return showTipsMessage(static_cast<int>(Text::NoHeroChosen));
    // Comparing guids rather than pointers also catches two objects that stand for the same hero.
    if (source->GetGuid() == target->GetGuid())
        return showTipsMessage(static_cast<int>(Text::SameHeroTwice));
    CGInheritanceHeroPacket packet;
    packet.m_type = type;
    packet.m_srcHeroGuid = guidOf(*source);
    packet.m_srcHeroPos = source->GetPos();
    packet.m_desHeroGuid = guidOf(*target);
    packet.m_desHeroPos = target->GetPos();
    send(packet);
}

// Null entries are skipped one by one, but only an empty list stops the request.
void SendLogicPacket::ASKHeroResolve(std::vector<const ObjectHero*> heroes)
{
    if (heroes.empty())
        return;
    CGDecomposeHeroPacket packet;
    for (const ObjectHero* hero : heroes)
        if (hero)
            packet.AddHero(hero->GetPos(), guidOf(*hero));
    send(packet);
}

// The material type decides which list is read, and the other is ignored. A type that is neither
// heroes nor items sends the target with no materials at all.
void SendLogicPacket::ASKHeroJinJie(int pos, X_GUID guid, int materialType, std::vector<const ObjectHero*> heroes,
                                    std::vector<const Item*> items)
{
    CGUpGrowRateHeroPacket packet;
    packet.m_targetPos = pos;
    packet.m_targetGuid = guid;
    packet.m_materialType = materialType;
    if (materialType == UPGROW_RATE_MATERIAL_HEROES) {
        for (const ObjectHero* hero : heroes)
            if (hero)
                packet.AddMaterial(hero->GetPos(), guidOf(*hero));
    } else if (materialType == UPGROW_RATE_MATERIAL_ITEMS) {
        for (const Item* item : items)
            if (item)
                packet.AddMaterial(static_cast<int32_t>(item->GetItemVectorPos()), guidOf(*item), 1);
    }
    // Counted from the packet after filling, since null entries were skipped: three heroes with
    // one null give 2, not 3.
    packet.m_materialNum = static_cast<int32_t>(packet.m_materials.size());
    send(packet);
}

void SendLogicPacket::ASKBuyBoxNum()
{
    CGVIPBuyHeroBoxPacket packet;
    send(packet);
}

} // namespace zelt
