/*
 * Declares the one template through which received packets reach the model. Each packet type has
 * its own specialization of the static `Execute`, defined in the source file of its group, and an
 * alias that gives it a handler name. Handlers hold no state of their own: what they change lives
 * in the model, reached through the `logic` accessors. `fileLogicHandlers` enters them in a
 * `PacketHandlers` registry. A new packet therefore needs its protocol header, a specialization,
 * an alias if it is to be named like the others, and an entry in that registration.
 */
#pragma once

#include "protocol/packets/Activity.h"
#include "protocol/packets/Announcement.h"
#include "protocol/packets/Arena.h"
#include "protocol/packets/Campaign.h"
#include "protocol/packets/Charge.h"
#include "protocol/packets/Escort.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Journey.h"
#include "protocol/packets/Login.h"
#include "protocol/packets/Mail.h"
#include "protocol/packets/Mission.h"
#include "protocol/packets/Tower.h"
#include "protocol/packets/WarTree.h"

namespace zelt {

/// Shared with the server's code; the client always passes null.
class Player;
// A forward declaration is enough, since the registry is only taken by reference here; a source
// file that calls its members must include its definition.
class PacketHandlers;

/// Applies one received packet to the model and announces the change. `Execute` answers 0 for a null packet or a
/// missing target, 1 once applied. Each packet's `Execute` is defined in its group's file.
template <class Received>
struct PacketHandler {
    // There is no general body, so a packet type without a specialization still compiles here and
    // fails at link time once its `Execute` is used. Each specialization may be defined only once
    // in the program, which is why they stand in source files and not in this header. An answer of
    // 1 also covers packets that leave nothing to change, such as a refused scene entry or a
    // manufacture list without usable ids. The item and login handlers read the packet without
    // freeing it, so its lifetime stays with the caller.
    static int Execute(Received* packet, Player* player);
};

using GCRetRolelistPacketHandler = PacketHandler<GCRetRolelistPacket>;
using GCRetUserDataReadyPacketHandler = PacketHandler<GCRetUserDataReadyPacket>;
using GCRetEnterScenePacketHandler = PacketHandler<GCRetEnterScenePacket>;
using GCRetHumanDetailAttrPacketHandler = PacketHandler<GCRetHumanDetailAttrPacket>;
using GCGameResultPacketHandler = PacketHandler<GCGameResultPacket>;
using GCFightInfoPacketHandler = PacketHandler<GCFightInfoPacket>;
using GCRetCopySceneListPacketHandler = PacketHandler<GCRetCopySceneListPacket>;
using GCUpdateCopyScenePacketHandler = PacketHandler<GCUpdateCopyScenePacket>;
using GCNewHeroListPacketHandler = PacketHandler<GCNewHeroListPacket>;
using GCHeroDetailAttrPacketHandler = PacketHandler<GCHeroDetailAttrPacket>;
using GCHeroDeletePacketHandler = PacketHandler<GCHeroDeletePacket>;
using GCHeroPosChangePacketHandler = PacketHandler<GCHeroPosChangePacket>;
using GCDecomposeHeroPacketHandler = PacketHandler<GCDecomposeHeroPacket>;
using GCNewItemListPacketHandler = PacketHandler<GCNewItemListPacket>;
using GCItemPosChangePacketHandler = PacketHandler<GCItemPosChangePacket>;
using GCSwapItemPacketHandler = PacketHandler<GCSwapItemPacket>;
using GCItemInfoPacketHandler = PacketHandler<GCItemInfoPacket>;
using GCItemDeletePacketHandler = PacketHandler<GCItemDeletePacket>;
using GCItemListNotifyPacketHandler = PacketHandler<GCItemListNotifyPacket>;
using GCBoxItemOpenPacketHandler = PacketHandler<GCBoxItemOpenPacket>;
using GCEquipManufactureListPacketHandler = PacketHandler<GCEquipManufactureListPacket>;
using GCChatPacketHandler = PacketHandler<GCChatPacket>;
using GCMailNotifyPacketHandler = PacketHandler<GCMailNotifyPacket>;
using GCMailOpenPacketHandler = PacketHandler<GCMailOpenPacket>;
using GCArenaAskEnterRetPacketHandler = PacketHandler<GCArenaAskEnterRetPacket>;
using GCArenaChallengePrizePacketHandler = PacketHandler<GCArenaChallengePrizePacket>;
using GCMissionListPacketHandler = PacketHandler<GCMissionListPacket>;
using GCAcceptMissionPacketHandler = PacketHandler<GCAcceptMissionPacket>;
using GCUpdateMissionPacketHandler = PacketHandler<GCUpdateMissionPacket>;
using GCGameAnnouncementPacketHandler = PacketHandler<GCGameAnnouncementPacket>;
using GCHuoDongListPacketHandler = PacketHandler<GCHuoDongListPacket>;
using GCHuoDongStateChangePacketHandler = PacketHandler<GCHuoDongStateChangePacket>;
using GCWoodRetEnterPacketHandler = PacketHandler<GCWoodRetEnterPacket>;
using GCWoodRetRobObjPacketHandler = PacketHandler<GCWoodRetRobObjPacket>;
using GCWoodRobPrizePacketHandler = PacketHandler<GCWoodRobPrizePacket>;
using GCStairRetEnterPacketHandler = PacketHandler<GCStairRetEnterPacket>;
using GCStairMonsterGroupPacketHandler = PacketHandler<GCStairMonsterGroupPacket>;
using GCStairPrizePacketHandler = PacketHandler<GCStairPrizePacket>;
using GCStairPlusPacketHandler = PacketHandler<GCStairPlusPacket>;
using GCRetQuJingDataPacketHandler = PacketHandler<GCRetQuJingDataPacket>;
using GCOpenQuJingUIPacketHandler = PacketHandler<GCOpenQuJingUIPacket>;
using GCQuJingHuSongBroadPacketHandler = PacketHandler<GCQuJingHuSongBroadPacket>;
using GCQuJingPrizePacketHandler = PacketHandler<GCQuJingPrizePacket>;
using GCSendEscortDataPacketHandler = PacketHandler<GCSendEscortDataPacket>;
using GCRequestEscortListPacketHandler = PacketHandler<GCRequestEscortListPacket>;
using GCTimePacketHandler = PacketHandler<GCTimePacket>;
using GCRetAchievementPacketHandler = PacketHandler<GCRetAchievementPacket>;
using GCRetChargePacketHandler = PacketHandler<GCRetChargePacket>;

/// Files the handler of every packet the client receives.
void fileLogicHandlers(PacketHandlers& handlers);

} // namespace zelt
