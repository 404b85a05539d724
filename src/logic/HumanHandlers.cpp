/*
 * Applies the server's updates of the player's attributes to PlayerData, field by field as the
 * mask tells, and pushes events to the screens concerned. Some fields go elsewhere: the goddess
 * also reaches a hero object through applyGoddess, the guide group goes to GuideData, and the
 * escort and plunder counts go to EscortDataClient. A field without its bit keeps its earlier
 * value, so one handler serves full and partial updates alike.
 */
#include "logic/PacketHandler.h"

#include "logic/LogicSupport.h"
#include "model/DataPool.h"
#include "model/EscortDataClient.h"
#include "model/GuideData.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/PlayerData.h"

#include <string>

namespace zelt {

namespace {

/// The presence bits of the player's attributes.
enum HumanBit : int {
    // These are bit positions in the mask, with gaps: 31, 32, 41 and 43 have no name and are
    // ignored when set. The highest is 45, so the mask has to hold at least 46 bits, more than one
    // 32-bit word.
    BIT_NAME = 0,
    BIT_LEVEL = 1,
    BIT_VIP_LEVEL = 2,
    BIT_EXP = 3,
    BIT_VIP_EXP = 4,
    BIT_STONE = 5,
    BIT_GOLD = 6,
    BIT_WOOD = 7,
    BIT_ACTION_POINT = 8,
    BIT_STATE_FLAG = 9,
    BIT_TODAY_ACTIVITY = 10,
    BIT_MONTH_ACTIVITY = 11,
    BIT_FIGHT_HEROES = 12,
    BIT_RECRUIT_REFRESH = 13,
    BIT_RECRUIT_FREE = 14,
    BIT_RECRUIT_REFRESH_SECOND = 15,
    BIT_RECRUIT_COUNT = 16,
    BIT_BEAR_POINT = 17,
    BIT_MAX_CHAPTER = 18,
    BIT_SACRIFICE_ID = 19,
    BIT_SACRIFICE_DAMAGE = 20,
    BIT_SACRIFICE_AWARDS = 21,
    BIT_BUY_BEAR_POINT = 22,
    BIT_FRESH_GUIDE = 23,
    BIT_BUY_ACTION_POINT = 24,
    BIT_TOTAL_PAY = 25,
    BIT_GODDESS_GUID = 26,
    BIT_GODDESS_ID = 27,
    BIT_ROCK = 28,
    BIT_ESCORT = 29,
    BIT_PLUNDER = 30,
    BIT_VIP_GOLD_DRAGON = 33,
    BIT_VIP_THIEF = 34,
    BIT_VIP_BEAST = 35,
    BIT_VIP_LADDER = 36,
    BIT_VIP_POWER = 37,
    BIT_VIP_SILVER_BOX = 38,
    BIT_VIP_GOLD_BOX = 39,
    BIT_VIP_MOP_UP = 40,
    BIT_VIP_HERO_BOX = 42,
    BIT_PAY_STONE = 44,
    BIT_COST_STONE = 45,
};

/// Sets the goddess hero; its table id only when the packet carries one, so that a hero's row is never wiped.
void applyGoddess(const GCRetHumanDetailAttrPacket& packet, PlayerData& data)
{
    // Stored ahead of the check for an empty guid, so an empty one replaces the goddess held
    // before; just the work on the hero object is skipped.
    data.SetGoddessHeroGuid(packet.m_goddessHeroGuid);
    if (packet.m_goddessHeroGuid.GetValue() == X_GUID::EMPTY)
        return;
    ObjectManager* manager = logic::objects();
    // The hero is created here and not merely looked up, so the goddess may arrive before a list
    // has brought her. The handler of GCHeroDetailAttrPacket refuses an unknown hero instead.
    auto* hero =
        manager ? static_cast<ObjectHero*>(manager->CreateObject(OBJECT_TYPE_HERO, packet.m_goddessHeroGuid.GetValue()))
                : nullptr;
    if (!hero)
        return;
    if (packet.m_mask.isSetBit(BIT_GODDESS_ID))
        hero->SetTableID(packet.m_goddessHeroId);
    hero->SetDataReady();
}

} // namespace

template <>
int PacketHandler<GCRetHumanDetailAttrPacket>::Execute(GCRetHumanDetailAttrPacket* packet, Player*)
{
    // Without player data nothing is applied and the packet counts as not handled.
    PlayerData* data = packet ? logic::playerData() : nullptr;
    if (!data)
        return 0;
    const GCRetHumanDetailAttrPacket& p = *packet;
    const auto has = [&p](int bit) { return p.m_mask.isSetBit(bit); };
    using logic::push;

    // The name is copied into a string of its own, so it does not depend on the packet's buffer.
    if (has(BIT_NAME))
        data->setName(std::string(p.m_name.view()));
    if (has(BIT_LEVEL))
        data->SetLevel(p.m_level);
    if (has(BIT_VIP_LEVEL))
        data->SetVipLevel(p.m_vipLevel);
    if (has(BIT_EXP))
        data->SetExp(static_cast<uint32_t>(p.m_exp));
    if (has(BIT_VIP_EXP))
        data->SetVipExp(static_cast<uint32_t>(p.m_vipExp));
    if (has(BIT_STONE)) {
        data->SetGem(static_cast<uint32_t>(p.m_stone));
        push(GAME_EVENT_SECRETSTORE_UPDATA);
        push(GAME_EVENT_RECHARGE_UPDATA);
    }
    // Gold concerns more screens than the stones above, which is why it pushes two further events.
    if (has(BIT_GOLD)) {
        data->SetGold(static_cast<uint32_t>(p.m_gold));
        push(GAME_EVENT_SECRETSTORE_UPDATA);
        push(GAME_EVENT_COLLECTION_ACTIVITY_UPDATA);
        push(GAME_EVENT_MESSAGE_UPDATA);
        push(GAME_EVENT_RECHARGE_UPDATA);
    }
    // This bit and the two after it push the same event, so a packet that carries all three pushes
    // it three times.
    if (has(BIT_VIP_GOLD_DRAGON)) {
        push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA);
        data->setLongTimes(p.m_vipGoldDragon);
    }
    if (has(BIT_VIP_THIEF)) {
        push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA);
        data->setTreasuryTimes(p.m_vipThief);
    }
    if (has(BIT_VIP_BEAST)) {
        push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA);
        data->setBeastTimes(p.m_vipBeast);
    }
    if (has(BIT_VIP_LADDER)) {
        push(GAME_EVENT_RANKLIST_UPDATA);
        data->setLadderTimes(p.m_vipLadder);
    }
    if (has(BIT_VIP_POWER))
        data->setPowerTimes(p.m_vipPhysical);
    if (has(BIT_VIP_SILVER_BOX)) {
        push(GAME_EVENT_SECRETSTORE_UPDATA);
        data->setSilverTimes(p.m_vipSilverTreasureBox);
    }
    if (has(BIT_VIP_GOLD_BOX)) {
        push(GAME_EVENT_SECRETSTORE_UPDATA);
        data->setGoldTimes(p.m_vipGoldTreasureBox);
    }
    if (has(BIT_VIP_MOP_UP)) {
        push(GAME_EVENT_LEVELLIST_UPDATA);
        data->setfreeWipeOutTimes(p.m_vipMopUp);
    }
    if (has(BIT_VIP_HERO_BOX)) {
        data->setFieldTimes(p.m_vipHeroBoxData);
        push(GAME_EVENT_HERO_OPERATE_UPDATA);
    }
    if (has(BIT_WOOD))
        data->SetWood(p.m_wood);
    if (has(BIT_ACTION_POINT)) {
        data->SetActionPoint(p.m_actionPoint);
        push(GAME_EVENT_USER_INFO_UPDATA);
    }
    if (has(BIT_STATE_FLAG))
        data->SetStateFlag(static_cast<uint32_t>(p.m_stateFlag));
    if (has(BIT_TODAY_ACTIVITY))
        data->SetTodayActivity(p.m_todayActivity);
    if (has(BIT_MONTH_ACTIVITY))
        data->SetMonthActivity(static_cast<uint32_t>(p.m_monthActivity));
    // BIT_GODDESS_ID is read inside applyGoddess, so a packet with that bit but without this one
    // leaves the goddess as she is.
    if (has(BIT_GODDESS_GUID))
        applyGoddess(p, *data);
    if (has(BIT_FIGHT_HEROES)) {
        data->SetFightHero(p.m_fightHeroes.data());
        push(GAME_EVENT_TEAMLIST_UPDATA);
    }
    if (has(BIT_RECRUIT_COUNT))
        data->SetRecruitHeroCount(p.m_recruitHeroCount);
    // Bits 15 and 13 carry two separate times into two setters; of the two, this one tells the
    // recruiting screen.
    if (has(BIT_RECRUIT_REFRESH_SECOND)) {
        push(GAME_EVENT_HERORECRUITNEW_UPDATA);
        data->SetRecruitRefreshLefttime_s(p.m_recruitRefreshLeftTimeSeconds);
    }
    if (has(BIT_RECRUIT_REFRESH))
        data->SetRecruitRefreshLefttime(p.m_recruitRefreshLeftTime);
    if (has(BIT_RECRUIT_FREE))
        data->SetFreeRefreshNum(p.m_recruitLeftFreeTimes);
    if (has(BIT_BEAR_POINT))
        data->SetBearPoint(p.m_bearPoint);
    if (has(BIT_MAX_CHAPTER))
        data->SetMaxCopySceneGroupID(p.m_maxCopySceneGroupId);
    if (has(BIT_SACRIFICE_ID))
        data->SetSacrificeID(p.m_sacrificeId);
    if (has(BIT_SACRIFICE_DAMAGE))
        data->SetSacrificeDamage(p.m_sacrificeDamage);
    // One bit covers the whole array: each award is written at its own index, zeros included, so
    // no entry of an earlier packet is left within that range.
    if (has(BIT_SACRIFICE_AWARDS))
        for (int i = 0; i < static_cast<int>(p.m_sacrificeAwards.size()); ++i)
            data->SetSacrificeAward(i, p.m_sacrificeAwards[static_cast<size_t>(i)]);
    if (has(BIT_BUY_BEAR_POINT))
        data->SetBuyBearPointCount(p.m_buyBearPointCount);
    if (has(BIT_FRESH_GUIDE)) {
        DataPool* pool = logic::pool();
        // Without guide data the group is dropped and the remaining fields are still applied.
        if (GuideData* guide = pool ? pool->getGuideData() : nullptr)
            guide->SetTipGroup(p.m_freshGuideGroup);
    }
    if (has(BIT_BUY_ACTION_POINT))
        data->SetBuyAcNum(p.m_buyActionPointCount);
    if (has(BIT_TOTAL_PAY))
        data->SetChargeMoney(p.m_totalPayMoney);
    if (has(BIT_ROCK))
        data->SetRockTimes(p.m_rockTimes);
    // copyEscort in ActivityHandlers.cpp stores the same count from GCSendEscortDataPacket, so the
    // later of the two packets wins.
    if (has(BIT_ESCORT))
        data->getEscortData()->setEscortNum(p.m_escortCount);
    if (has(BIT_PLUNDER))
        data->getEscortData()->setPlunderNum(p.m_plunderCount);
    if (has(BIT_PAY_STONE))
        data->setRechageGem(p.m_payStone);
    if (has(BIT_COST_STONE))
        data->setConsumeGem(p.m_costStone);
    // Pushed whatever the mask holds, so that fields without an event of their own, such as the
    // name, the level and the wood, still lead to a refresh.
    push(GAME_EVENT_MAINPAGE_UPDATA);
    return 1;
}

} // namespace zelt
