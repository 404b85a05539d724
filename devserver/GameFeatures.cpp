/*
 * Fills the table of request answers by running the features in a fixed sequence, which matters
 * because `on` overwrites the entry of an id already filed and `onPlayingWhen` leaves the requests
 * it does not pick to the earlier answer.
 */
#include "devserver/GameFeatures.h"

namespace zelt::devserver {

void fileGameFeatures(GameRequests& requests)
{
    fileLoginRoad(requests);
    fileRoleData(requests);
    fileFeatureOpenings(requests);
    fileServerTime(requests);
    fileStageLists(requests);
    fileLineUp(requests);
    fileTutorial(requests);
    fileActionPoints(requests);
    fileGiftCodes(requests);
    fileAnnouncements(requests);
    fileStageFights(requests);
    fileHeroGrowth(requests);
    fileArena(requests);
    fileChat(requests);
    fileMail(requests);
    fileQuests(requests);
    fileActivities(requests);
    fileStore(requests);
    fileHeroTraining(requests);
    fileEscorts(requests);
    fileWarTrees(requests);
    fileBandits(requests);
    fileEquipment(requests);
    fileItemUses(requests);
}

} // namespace zelt::devserver
