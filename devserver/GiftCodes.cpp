#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"
#include "devserver/RoleData.h"
#include "devserver/RoleItems.h"

#include "protocol/packets/Human.h"
#include "tables/rows/GiftPack.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

/// The kind of card request that carries a code typed by the player.
constexpr int32_t TYPED_CODE = 1;

/// Puts the pack's items in the bag; the containers it changed, or nothing when the bag has no room. An id the
/// tables do not know, or one without a count, is left out.
std::optional<std::set<Role::Container>> giveItems(GameWorld& world, Role& role, const GiftPackTable& pack)
{
    const std::vector<int> items = pack.itemIds();
    const std::vector<int> counts = pack.itemCounts();
    std::set<Role::Container> changed;
    for (size_t index = 0; index < std::min(items.size(), counts.size()); ++index) {
        const auto given = giveItem(world, role, items[index], counts[index]);
        if (!given)
            return std::nullopt;
        changed.insert(given->begin(), given->end());
    }
    return changed;
}

void redeem(GameSession& session, Role& role, CGGetGiftpackCardPacket& request)
{
    if (request.m_type != TYPED_CODE)
        return session.sendTime();
    GameWorld& world = session.world();
    const std::string_view code = request.m_cardSerial.view();
    const auto found = world.giftCodes.find(code);
    const auto pack = found == world.giftCodes.end() ? std::nullopt : world.tables.find<GiftPackTable>(found->second);
    const bool used =
        std::ranges::any_of(role.m_giftCodes, [&](const FixedText<32>& taken) { return taken.view() == code; });
    if (!pack || used || !role.m_giftCodes.add(FixedText<32>(code)))
        return session.refuse(ResultText::GIFT_CODE_REFUSED);
    const auto changed = giveItems(world, role, *pack);
    if (!changed)
        return session.refuse(ResultText::BAG_FULL);
    role.m_gold += std::max(pack->rewardGold(), 0);
    role.m_stone += std::max(pack->gems(), 0);
    if (!session.save())
        return;
    // The client shows the pack from its own tables; the items it names must be in the bag by then.
    for (const Role::Container container : *changed)
        tellItems(session, role, container);
    tellAttributes(session, {AttributeBit::STONE, AttributeBit::GOLD});
    session.confirm(ResultText::GIFT_RECEIVED, found->second);
}

} // namespace

void fileGiftCodes(GameRequests& requests)
{
    requests.onPlaying<CGGetGiftpackCardPacket>(redeem);
}

} // namespace zelt::devserver
