/*
 * Describes the whole protocol to the compiler: one tuple type lists an entry per packet class,
 * and each entry says whether the client keeps a factory for that class and how long a body it
 * takes. PacketFactoryManager::Init is where this turns into objects: it walks the list through
 * forEachPacket and files a PacketFactoryOf for each entry that has one. The entries carry no id;
 * that comes from the packet class itself, so two received classes sharing an id show up only when
 * Init runs and returns false. No tuple object is ever made, and nothing here holds state.
 */
#pragma once

#include "protocol/packets/Activity.h"
#include "protocol/packets/Announcement.h"
#include "protocol/packets/Arena.h"
#include "protocol/packets/Campaign.h"
#include "protocol/packets/Charge.h"
#include "protocol/packets/Chess.h"
#include "protocol/packets/Escort.h"
#include "protocol/packets/GmTool.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Journey.h"
#include "protocol/packets/Login.h"
#include "protocol/packets/Mail.h"
#include "protocol/packets/Mission.h"
#include "protocol/packets/Server.h"
#include "protocol/packets/Tower.h"
#include "protocol/packets/Vip.h"
#include "protocol/packets/WarTree.h"

#include <tuple>

namespace zelt {

/// A packet the client receives: it has a factory, which accepts bodies up to MaxSize bytes.
template <class Packet, uint32_t MaxSize>
struct Received {
    using Type = Packet;
    // A compile-time constant, because Init tests it with `if constexpr`: for an entry where it is
    // false, the factory template is not even instantiated. True here means the id gets a slot in
    // the factory table, so CheckPacketID accepts it and the decoder tries to read the body.
    static constexpr bool HAS_FACTORY = true;
    // Counts the body alone, without the seven header bytes, and the limit itself is still
    // accepted: GCTimePacket with 4 reads a declared length of 4, while a length of 5 is skipped
    // before any field is read. A packet that gains a field needs a larger number here, or its
    // longest bodies are dropped. The input must also have room for the largest entry:
    // GCFightInfoPacket makes a frame of 7138452 + 7 = 7138459 bytes, which the decoder takes only
    // if the input's maximum is at least 7138460.
    static constexpr uint32_t MAX_SIZE = MaxSize;
};

/// A packet the client sends, one that travels only between the servers and their tools, or one it never reads.
template <class Packet>
struct Unfiled {
    using Type = Packet;
    // Leaves the id's slot in the factory table empty, so a frame that arrives with it is consumed
    // whole and reported as skipped. The entry decides this, not the prefix of the class name:
    // GCChessOpenRetPacket and GCEquipStrenPacket are filed here too, and their frames are
    // therefore never read.
    static constexpr bool HAS_FACTORY = false;
    // Present so that both kinds of entry offer the same members to a visitor; Init never reads
    // it, as it looks at HAS_FACTORY first. A zero does not by itself mark a packet without a
    // factory: GCRetUserDataReadyPacket is received with a limit of 0, which means that only an
    // empty body is accepted.
    static constexpr uint32_t MAX_SIZE = 0;
};

/// Every packet class of the protocol, by id.
using PacketCatalogue = std::tuple<
    Unfiled<CGHeartBeatPacket>, Received<GCTimePacket, 4>, Unfiled<SSConnectPacket>, Unfiled<SSNotifyUserPacket>,
    Received<GCGameResultPacket, 48>, Unfiled<SSAuditPacket>, Unfiled<SSItemLogPacket>, Unfiled<SSGMLogPacket>,
    Unfiled<CGPerformanceTestPacket>, Unfiled<CGAskItemListPacket>, Received<GCNewItemListPacket, 21524>,
    Unfiled<CGMoveItemPacket>, Received<GCItemPosChangePacket, 16>, Received<GCSwapItemPacket, 24>,
    Received<GCItemInfoPacket, 60>, Unfiled<CGDropItemPacket>, Received<GCItemDeletePacket, 5128>,
    Unfiled<CGUseItemPacket>, Received<GCItemListNotifyPacket, 6148>, Unfiled<CGBoxItemOpenPacket>,
    Received<GCBoxItemOpenPacket, 4100>, Unfiled<CGAskRolelistPacket>, Received<GCRetRolelistPacket, 8>,
    Unfiled<CGCreateRolePacket>, Unfiled<CGAskUserDataPacket>, Received<GCRetUserDataReadyPacket, 0>,
    Unfiled<CGAskEnterScenePacket>, Received<GCRetEnterScenePacket, 24>, Unfiled<CGAskClosePacket>,
    Unfiled<CGAskHumanDetailAttrPacket>, Received<GCRetHumanDetailAttrPacket, 280>, Unfiled<CGSetMatrixObjectPacket>,
    Unfiled<CGChatPacket>, Received<GCChatPacket, 196>, Unfiled<CGBuyShopItemPacket>, Unfiled<CGEquipManufacturePacket>,
    Unfiled<CGEquipManufactureBuyPacket>, Received<GCEquipManufactureListPacket, 2052>,
    Unfiled<CGAskSkillLevelUpPacket>, Unfiled<CGSacrificePacket>, Unfiled<CGSellItemPacket>, Unfiled<CGRockHeroPacket>,
    Unfiled<CGGetGiftpackCardPacket>, Unfiled<CGAskHeroListPacket>, Received<GCNewHeroListPacket, 27412>,
    Received<GCHeroDetailAttrPacket, 208>, Received<GCHeroDeletePacket, 1156>, Received<GCHeroPosChangePacket, 40>,
    Unfiled<CGRecruitHeroPacket>, Unfiled<CGRecruitHeroNewPacket>, Unfiled<CGImproveHeroPacket>,
    Unfiled<CGDistribHeroBearpointPacket>, Unfiled<CGUpgrateHeroPacket>, Unfiled<CGInheritanceHeroPacket>,
    Unfiled<CGTrainHeroPacket>, Unfiled<CGDecomposeHeroPacket>, Received<GCDecomposeHeroPacket, 4104>,
    Unfiled<CGUpGrowRateHeroPacket>, Received<GCFightInfoPacket, 7138452>, Unfiled<CGAskFightPacket>,
    Unfiled<CGAskCopySceneListPacket>, Received<GCRetCopySceneListPacket, 360>, Received<GCUpdateCopyScenePacket, 4132>,
    Unfiled<SSAskFightDataPacket>, Unfiled<SSRetFightDataPacket>, Unfiled<SSAskFightCellCalcPacket>,
    Unfiled<SSRetFightCellCalcPacket>, Received<GCMailNotifyPacket, 12>, Unfiled<CGMailAskOpenPacket>,
    Received<GCMailOpenPacket, 40424>, Unfiled<CGMailReadPacket>, Unfiled<CGMailWritePacket>, Unfiled<CGMailDelPacket>,
    Unfiled<CGMailReadAllPacket>, Unfiled<CGMailDelAllPacket>, Unfiled<CGChessOpenAskPacket>,
    Unfiled<GCChessOpenRetPacket>, Unfiled<CGChessDiceStartPacket>, Unfiled<GCChessDiceRetPacket>,
    Unfiled<CGChessDiceStartRollPacket>, Unfiled<CGChessMoveEndPacket>, Unfiled<GCChessMoveRetPacket>,
    Unfiled<CGArenaAskEnterPacket>, Received<GCArenaAskEnterRetPacket, 2848>, Unfiled<CGArenaChallengePacket>,
    Received<GCArenaChallengePrizePacket, 20>, Unfiled<CGArenaAskDetailPacket>, Unfiled<SSArenaAskDetailPacket>,
    Unfiled<SSArenaRetDetailPacket>, Unfiled<CGBuyActionPointPacket>, Unfiled<CGExchangeStonePacket>,
    Unfiled<CGAskHuoDongListPacket>, Received<GCHuoDongListPacket, 1564>, Received<GCHuoDongStateChangePacket, 12>,
    Unfiled<CGEatCheesePacket>, Unfiled<CGRefreshCopyScenePacket>, Unfiled<CGBuyBearPointPacket>,
    Unfiled<CGAskAchievementPacket>, Received<GCRetAchievementPacket, 6148>, Unfiled<CGGetAchievementAwardPacket>,
    Unfiled<CGFreshGuidePacket>, Unfiled<CGAskMissionListPacket>, Received<GCMissionListPacket, 7172>,
    Received<GCAcceptMissionPacket, 28>, Received<GCUpdateMissionPacket, 28>, Unfiled<CGSubmitMissionPacket>,
    Unfiled<MGAskDataPacket>, Unfiled<GMServerProfilePacket>, Unfiled<GMServerDayInfoPacket>,
    Unfiled<GMPlayerBaseInfoPacket>, Unfiled<GMLoginInfoPacket>, Unfiled<GMOnlineDayInfoPacket>,
    Unfiled<GMOnlineTimeInfoPacket>, Unfiled<GMSendMailFailedPacket>, Unfiled<GMRegStayInfoPacket>,
    Unfiled<GMPayDayInfoPacket>, Unfiled<GMAuditInfoPacket>, Unfiled<GMPlayerHeroInfoPacket>,
    Unfiled<GMPlayerEquipInfoPacket>, Unfiled<GMUserLoginPacket>, Unfiled<GMGMOptPacket>, Unfiled<GMGMLogInfoPacket>,
    Unfiled<GMBanInfoPacket>, Unfiled<GMRetUserIDPacket>, Unfiled<GMArenaRankInfoPacket>, Unfiled<CGAskChargePacket>,
    Received<GCRetChargePacket, 64>, Unfiled<PGFreshChargePacket>, Unfiled<SSFreshChargePacket>,
    Unfiled<CGWoodAskPacket>, Received<GCWoodRetEnterPacket, 68>, Received<GCWoodRetRobObjPacket, 780>,
    Received<GCWoodRobPrizePacket, 16>, Unfiled<CGWoodSetMatrixPacket>, Unfiled<CGStairAskPacket>,
    Received<GCStairRetEnterPacket, 32>, Received<GCStairMonsterGroupPacket, 216>, Received<GCStairPrizePacket, 24>,
    Received<GCStairPlusPacket, 52>, Unfiled<CGAskQuJingDataPacket>, Received<GCRetQuJingDataPacket, 96>,
    Unfiled<CGOpenQuJingUIPacket>, Received<GCOpenQuJingUIPacket, 36868>, Unfiled<CGRefreshQuJingShiZhePacket>,
    Unfiled<CGQuJingSetMatrixPacket>, Unfiled<CGQuJingHuSongPacket>, Received<GCQuJingHuSongBroadPacket, 96>,
    Received<GCQuJingPrizePacket, 20>, Unfiled<CGQuJingRobPacket>, Unfiled<CGQuJingSpeedUpPacket>,
    Unfiled<CGRefreshQuJingTangSengPacket>, Unfiled<CGEquipStrenPacket>, Unfiled<GCEquipStrenPacket>,
    Unfiled<CGVIPBuyHeroBoxPacket>, Unfiled<CGVIPBuyGoldDragonPacket>, Unfiled<CGVIPBuyThiefPacket>,
    Unfiled<CGVIPBuyBeastPacket>, Unfiled<CGVIPBuyCopyScenePacket>, Unfiled<CGSendVIPDataPacket>,
    Unfiled<CGVIPBuyVIPPackagePacket>, Unfiled<CGVIPMopUpPacket>, Unfiled<CGVIPBuySkyLadderPacket>,
    Unfiled<CGEquipCompoundPacket>, Received<GCGameAnnouncementPacket, 84>, Unfiled<CGEscortPacket>,
    Unfiled<CGPlunderEscortPacket>, Unfiled<CGSendEscortDataPacket>, Received<GCSendEscortDataPacket, 48>,
    Unfiled<CGReceiveEscortRewardPacket>, Unfiled<CGRequestEscortListPacket>, Received<GCRequestEscortListPacket, 1328>,
    Unfiled<CGRequestAnnounSystemPacket>>;

/// Calls `visit.template operator()<Entry>()` for every entry of the catalogue, in order.
template <class Visit>
void forEachPacket(Visit&& visit)
{
    // The null pointer is there only for its type: the compiler deduces Entries from it, and
    // nothing is dereferenced or constructed. The comma fold runs the calls from left to right, so
    // of two received entries with the same id the earlier one would keep the slot. It also
    // discards what each call returns, so a visitor cannot stop the walk and has to gather its
    // result in a captured variable, as Init does with `filed`. The entry is passed as an explicit
    // template argument because the call has no parameter to deduce it from.
    [&]<class... Entries>(std::tuple<Entries...>*) {
        (visit.template operator()<Entries>(), ...);
    }(static_cast<PacketCatalogue*>(nullptr));
}

} // namespace zelt
