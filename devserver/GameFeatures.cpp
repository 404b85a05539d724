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
    fileEquipment(requests);
}

} // namespace zelt::devserver
