/*
 * Connects received packets to the logic layer: for each type in its list, fileLogicHandlers
 * stores a function in PacketHandlers that passes the packet on to that type's Execute.
 */
#include "logic/PacketHandler.h"

#include "protocol/PacketHandlers.h"

namespace zelt {

namespace {

// The fold makes one set call per type, in the order of the list. Execute gets a null Player, so a
// handler filed this way must not use that argument; its result is handed back to the caller.
template <class... Received>
void fileAll(PacketHandlers& handlers)
{
    (handlers.set<Received>([](Received& packet) { return PacketHandler<Received>::Execute(&packet, nullptr); }), ...);
}

} // namespace

void fileLogicHandlers(PacketHandlers& handlers)
{
    // Writing an Execute for a new packet is not enough: this call files just the types named
    // here.
    fileAll<GCRetRolelistPacket, GCRetUserDataReadyPacket, GCRetEnterScenePacket, GCRetHumanDetailAttrPacket,
            GCGameResultPacket, GCFightInfoPacket, GCRetCopySceneListPacket, GCUpdateCopyScenePacket,
            GCNewHeroListPacket, GCHeroDetailAttrPacket, GCHeroDeletePacket, GCHeroPosChangePacket,
            GCDecomposeHeroPacket, GCNewItemListPacket, GCItemPosChangePacket, GCSwapItemPacket, GCItemInfoPacket,
            GCItemDeletePacket, GCItemListNotifyPacket, GCBoxItemOpenPacket, GCEquipManufactureListPacket, GCChatPacket,
            GCMailNotifyPacket, GCMailOpenPacket, GCArenaAskEnterRetPacket, GCArenaChallengePrizePacket,
            GCMissionListPacket, GCAcceptMissionPacket, GCUpdateMissionPacket, GCGameAnnouncementPacket,
            GCHuoDongListPacket, GCHuoDongStateChangePacket, GCWoodRetEnterPacket, GCWoodRetRobObjPacket,
            GCWoodRobPrizePacket, GCStairRetEnterPacket, GCStairMonsterGroupPacket, GCStairPrizePacket,
            GCStairPlusPacket, GCRetQuJingDataPacket, GCOpenQuJingUIPacket, GCQuJingHuSongBroadPacket,
            GCQuJingPrizePacket, GCSendEscortDataPacket, GCRequestEscortListPacket, GCTimePacket,
            GCRetAchievementPacket, GCRetChargePacket>(handlers);
}

} // namespace zelt
