#pragma once

#include "devserver/GameRequests.h"

#include <string_view>

namespace zelt::devserver {

// Each feature of the game server is a file that files the answers to its own requests; `fileGameFeatures` calls
// them all. A request filed by no feature is answered with the server's time.
void fileLoginRoad(GameRequests& requests);
void fileRoleData(GameRequests& requests);
void fileFeatureOpenings(GameRequests& requests);
void fileServerTime(GameRequests& requests);
void fileStageLists(GameRequests& requests);
void fileLineUp(GameRequests& requests);
void fileTutorial(GameRequests& requests);
void fileActionPoints(GameRequests& requests);
void fileGiftCodes(GameRequests& requests);
void fileAnnouncements(GameRequests& requests);
void fileStageFights(GameRequests& requests);
void fileHeroGrowth(GameRequests& requests);
void fileArena(GameRequests& requests);
void fileChat(GameRequests& requests);
void fileMail(GameRequests& requests);
void fileQuests(GameRequests& requests);

class GameSession;
class GameTables;
struct GameWorld;
struct Role;
/// Makes the arena ladder and its rivals' roles, once.
void seedArena(GameWorld& world);
/// The chat's last lines, for a player who has just come into the game.
void tellRecentChat(GameSession& session);
/// Whether the user id is one of the arena's seeded rivals ("arena-rival-1" and on).
bool isArenaRival(std::string_view userId);
/// Tells the quests of a stage that the player broke it once more, by a won fight or a sweep; `passedBefore` says
/// whether the stage had been passed before this break.
void noteStageWin(GameSession& session, const Role& role, int32_t stageId, bool passedBefore);
/// Tells the achievements again after a level-up, so that those of the new level can be claimed at once.
void noteLevelReached(GameSession& session, const Role& role);
void fileActivities(GameRequests& requests);
void fileStore(GameRequests& requests);
void fileHeroTraining(GameRequests& requests);
void fileEscorts(GameRequests& requests);
void fileWarTrees(GameRequests& requests);
/// The wood a robbery takes from the war tree of `target`.
int32_t woodRobbedFrom(const GameTables& tables, const Role& target);
void fileBandits(GameRequests& requests);
void fileEquipment(GameRequests& requests);
/// The one answer to using items: feeding, soul-stone trades, wearing and the bag's usable items.
void fileItemUses(GameRequests& requests);

/// Every feature's answers, in the order above: a later feature may replace an earlier one's answer.
void fileGameFeatures(GameRequests& requests);

} // namespace zelt::devserver
