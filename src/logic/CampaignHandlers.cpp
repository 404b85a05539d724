/*
 * Turns the server's fight records, chapter lists and stage updates into campaign state and screen
 * events. A fight record goes into BattleData and starts the battle, and a list fills a chapter of
 * CopySceneManager. An update either reports rewards alone or changes one stage, depending on its
 * return type. Changing a stage needs a chapter the map already knows: when getCopySceneGroupById
 * finds none, the handler returns 0 and pushes nothing.
 */
#include "logic/PacketHandler.h"

#include "logic/GameFlow.h"
#include "logic/LogicSupport.h"
#include "logic/RewardSummary.h"
#include "model/BattleData.h"
#include "model/CopySceneManager.h"
#include "model/PlayerData.h"
#include "services/UtilTools.h"

#include <string>

namespace zelt {

namespace {

/// What a stage update reports.
enum ReturnType : int32_t {
    RETURN_SWEEP = 1,
    RETURN_REWARD = 2,
    RETURN_REWARD_OTHER = 3,
    RETURN_SWEEP_SUMMARY = 4,
};

/// The status of a stage whose rewards are to be shown.
constexpr int STATUS_AWARD = 2;

std::string text(Text id)
{
    return UtilTools::GET_TEXT_FROM_LANG(id);
}

// Reports a single amount, the first positive one in the order gold, points, stones. No gold, 30
// points and 5 stones give a tip of 30 points; with none of them positive no event is pushed.
void sweepSummary(const GCUpdateCopyScenePacket& packet)
{
    const auto line = [](int amount, Text unit) {
        return text(Text::SweepGained) + " " + std::to_string(amount) + " " + text(unit);
    };
    std::string tip;
    if (packet.m_awardGold >= 1)
        tip = line(packet.m_awardGold, Text::SweepGold);
    else if (packet.m_point > 0)
        tip = line(packet.m_point, Text::SweepPoints);
    else if (packet.m_awardStone > 0)
        tip = line(packet.m_awardStone, Text::ArenaGiftJewels);
    else
        return;
    logic::push(GAME_EVENT_TIP_UPDATA, {tip});
}

void rewardNotice(const GCUpdateCopyScenePacket& packet)
{
    RewardSummary summary;
    if (packet.m_awardGold > 0)
        summary.goods().setGold(packet.m_awardGold);
    if (packet.m_awardStone > 0)
        summary.goods().setJewel(packet.m_awardStone);
    for (const auto& award : packet.m_awardItems)
        summary.addItem(award.m_itemId, award.m_count);
    // Published before the events, so that the summary is in place when the screens they address
    // react.
    summary.publish(false);
    logic::push(GAME_EVENT_RECHARGE_TIPS);
    logic::push(GAME_EVENT_ACHIEVEMENTVIEW_TIPS);
    logic::push(GAME_EVENT_COLLECTION_ACTIVITY_TIPS);
}

} // namespace

template <>
int PacketHandler<GCFightInfoPacket>::Execute(GCFightInfoPacket* packet, Player*)
{
    if (!packet)
        return 0;
    // The record plays only for a player still where the fight was asked for: one that comes after the player
    // went elsewhere opens nothing, and leaves a fight being played as it is.
    if (!logic::screenShown(
            {"LevelListUI", "HeroToEvolveUI", "ActivityQiYuZeiUI", "RankListUI", "WarTreeUI", "ConvoyUI", "MessageUI"}))
        return 1;
    DataPool* pool = logic::pool();
    // The record is moved out of the packet, so m_fight must not be read after this. It is
    // prepared before the run state changes and the event goes out, because both lead into the
    // battle that plays it.
    if (BattleData* battle = pool ? pool->GetBattleData() : nullptr)
        battle->PrepareData(std::move(packet->m_fight));
    if (GameFlow* flow = GameFlow::GetSingleton())
        flow->enterRunState(GameFlow::BATTLE);
    logic::push(GAME_EVENT_BATTLEFIELD_SHOW);
    return 1;
}

template <>
int PacketHandler<GCRetCopySceneListPacket>::Execute(GCRetCopySceneListPacket* packet, Player*)
{
    CopySceneManager* map = packet ? logic::campaign() : nullptr;
    CopySceneGroup* chapter = map ? map->getCopySceneGroupById(packet->m_groupId) : nullptr;
    if (!chapter)
        return 0;
    // Marked even when the list of stages is empty, since the server has answered for this
    // chapter.
    chapter->setAsked(true);
    for (const StageState& stage : packet->m_stages)
        map->SetCopyScene(chapter, stage.m_copySceneId, stage.m_status, stage.m_star, stage.m_challengeCount);
    // Without this flag the list is filed quietly and the current chapter stays where it was.
    if (map->getChangeGroup())
        map->setCurSceneGroup(chapter);
    logic::push(GAME_EVENT_LEVELLIST_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCUpdateCopyScenePacket>::Execute(GCUpdateCopyScenePacket* packet, Player*)
{
    if (!packet)
        return 0;
    const GCUpdateCopyScenePacket& p = *packet;
    // The reward reports return before the chapter is looked up, so they work for a group the map
    // does not know.
    if (p.m_returnType == RETURN_SWEEP_SUMMARY) {
        sweepSummary(p);
        return 1;
    }
    // These two only tell of rewards: the map is left alone.
    if (p.m_returnType == RETURN_REWARD || p.m_returnType == RETURN_REWARD_OTHER) {
        rewardNotice(p);
        return 1;
    }
    CopySceneManager* map = logic::campaign();
    CopySceneGroup* chapter = map ? map->getCopySceneGroupById(p.m_groupId) : nullptr;
    if (!chapter)
        return 0;
    chapter->setAsked(true);
    map->SetCopyScene(chapter, p.m_copySceneId, p.m_status, p.m_star, p.m_challengeCount);
    // If the chapter has no such stage, the awards and the current stage are skipped, but the
    // events below still go out.
    if (CopyScene* stage = chapter->getCopySceneById(p.m_copySceneId)) {
        if (p.m_returnType == RETURN_SWEEP)
            stage->setWipeOut(1);
        stage->SetAwardGold(p.m_awardGold);
        stage->SetAwardStone(p.m_awardStone);
        stage->SetAwardHumanExp(p.m_awardHumanExp);
        // The count goes in before the items, which are then placed by index: three items give a
        // count of 3 and the indexes 0 to 2.
        stage->SetCount(static_cast<int>(p.m_awardItems.size()));
        for (size_t i = 0; i < p.m_awardItems.size(); ++i)
            stage->AddAwardItem(static_cast<int>(i), p.m_awardItems[i].m_itemId, p.m_awardItems[i].m_count);
        // A stage of the activity chapter does not become the current one, so the player's place
        // on the map is kept. It can still become the award stage below.
        if (p.m_groupId != CopySceneManager::ACTIVITY_CHAPTER) {
            map->setCurScene(stage);
            map->setCurSceneGroup(chapter);
        }
        if (p.m_status == STATUS_AWARD)
            map->setAwardScene(stage);
    }
    logic::push(GAME_EVENT_LEVELLIST_UPDATA);
    if (p.m_returnType == RETURN_SWEEP) {
        logic::push(GAME_EVENT_LEVELLIST_TIPS);
        PlayerData* data = logic::playerData();
        if (data && data->IsLevelUp()) {
            // Resetting the flag uses it up, so the next sweep does not show the same level-up
            // again.
            data->resetLevelUp();
            logic::push(GAME_EVNET_LVL_UPGRADE_SHOW);
        }
    }
    return 1;
}

} // namespace zelt
