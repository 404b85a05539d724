#pragma once

#include "devserver/GameRequests.h"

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
void fileEquipment(GameRequests& requests);

/// Every feature's answers, in the order above: a later feature may replace an earlier one's answer.
void fileGameFeatures(GameRequests& requests);

} // namespace zelt::devserver
