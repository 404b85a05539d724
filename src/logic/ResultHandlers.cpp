#include "logic/PacketHandler.h"

#include "logic/LogicSupport.h"
#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "services/DataBaseSystem.h"
#include "services/SdkHandler.h"
#include "services/UtilTools.h"
#include "tables/rows/HeroAttr.h"

#include <algorithm>
#include <string>

namespace zelt {

namespace {

/// Result codes with an effect beyond their tip.
enum ResultCode : int32_t {
    RESULT_VERSION = 12,
    RESULT_EVOLVED = 45,
    RESULT_ROLE_FIRST = 51,
    RESULT_ROLE_LAST = 55,
    RESULT_RECRUITED = 85,
    RESULT_RANKED_UP = 91,
    RESULT_NO_ACTION_POINTS = 120,
    RESULT_USER_TIP = 204,
    RESULT_USER_TIP_NONE = 206,
    RESULT_USER_TIP_OTHER = 207,
};

/// The recruit kind that gains ten heroes at once.
constexpr int RECRUIT_TEN = 2;
/// The recruit kind of the single reveal with the plain card.
constexpr int RECRUIT_GENERAL = 0;
/// Where the hero-info screen was opened from: a recruit.
constexpr mHeroInfoUIType HERO_INFO_FROM_RECRUIT{3};

ObjectHero* recruitedHero(int tableId)
{
    ObjectManager* manager = logic::objects();
    if (!manager || tableId < 0)
        return nullptr;
    if (ObjectHero* hero = manager->FindFakeHero(static_cast<unsigned>(tableId)))
        return hero;
    return manager->getSelf() ? manager->getSelf()->getHeroWithTableid(tableId) : nullptr;
}

void showRecruited(DataPool& pool, const ObjectHero* hero)
{
    pool.SetZhaomu(true);
    pool.SetSelectHero(hero);
    logic::push(GAME_EVENT_HEROINFO_SHOW);
    logic::push(GAME_EVENT_HEROINFO_UPDATA);
}

void recruitResult(const GCGameResultPacket& packet)
{
    DataPool* pool = logic::pool();
    if (!pool)
        return;
    // The new heroes come in their own list; the reveal is only for a player still where the recruit was made,
    // and no later one takes this recruit's kind.
    if (!logic::screenShown({"HeroCardZhaoUI", "SecretStoreUI", "BagOwnUI", "GainHeroUI"})) {
        pool->SetZmindex(RECRUIT_GENERAL);
        return;
    }
    // The ten-recruit's kind outlives a ten-recruit the server refused: a later result that brings one hero (a
    // soul-stone trade, an item) is no ten-recruit and plays the single reveal.
    const bool ten = std::ranges::count_if(packet.m_heroIds, [](int32_t id) { return id > 0; }) > 1;
    if (pool->GetZmindex() == RECRUIT_TEN && !ten)
        pool->SetZmindex(RECRUIT_GENERAL);
    if (pool->GetZmindex() == RECRUIT_TEN) {
        pool->SetSelectHeroList(nullptr, true);
        for (int32_t id : packet.m_heroIds) {
            const ObjectHero* hero = recruitedHero(id);
            if (!hero)
                continue;
            pool->SetSelectHeroList(hero, false);
            pool->setHeroInfoUIType(HERO_INFO_FROM_RECRUIT);
            showRecruited(*pool, hero);
        }
        return;
    }
    if (!tableOf<HeroAttrTable>())
        return;
    if (const ObjectHero* hero = recruitedHero(packet.m_param))
        showRecruited(*pool, hero);
}

} // namespace

template <>
int PacketHandler<GCGameResultPacket>::Execute(GCGameResultPacket* packet, Player*)
{
    if (!packet)
        return 0;
    const int32_t code = packet->m_resultId;
    if (code == RESULT_NO_ACTION_POINTS) {
        logic::push(GAME_EVENT_USER_INFO_BUY_ACTION);
        return 1;
    }
    const std::string text = UtilTools::GET_TEXT_FROM_LANG(code);
    if (!text.empty() && !(code == RESULT_VERSION && packet->m_param == 1))
        logic::push(GAME_EVENT_TIP_UPDATA, {text});
    DataPool* pool = logic::pool();
    switch (code) {
    case RESULT_VERSION: SdkHandler::onGameVersionError(packet->m_param == 1); break;
    case RESULT_EVOLVED:
        if (pool)
            pool->SetEvolev(true);
        logic::push(GAME_EVENT_HERO_EVOLVE_UPDATA);
        break;
    case RESULT_RECRUITED: recruitResult(*packet); break;
    case RESULT_RANKED_UP:
        if (pool)
            pool->SetJinjie(true);
        logic::push(GAME_EVENT_HERORTOJINJIE_UPDATA);
        break;
    case RESULT_USER_TIP:
    case RESULT_USER_TIP_OTHER: logic::push(GAME_EVENT_USER_INFO_TIPS, {std::to_string(packet->m_param)}); break;
    case RESULT_USER_TIP_NONE: logic::push(GAME_EVENT_USER_INFO_TIPS, {"-1"}); break;
    default:
        if (code >= RESULT_ROLE_FIRST && code <= RESULT_ROLE_LAST && pool)
            pool->setRoleCreate(false);
        break;
    }
    return 1;
}

} // namespace zelt
