#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"

#include "protocol/packets/Human.h"
#include "tables/rows/GiftPack.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

/// The kind of card request that carries a code typed by the player.
constexpr int32_t TYPED_CODE = 1;

void redeem(GameSession& session, Role& role, CGGetGiftpackCardPacket& request)
{
    if (request.m_type != TYPED_CODE)
        return session.sendTime();
    const std::string_view code = request.m_cardSerial.view();
    const auto found = session.world().giftCodes.find(code);
    const auto pack = found == session.world().giftCodes.end()
                          ? std::nullopt
                          : session.world().tables.find<GiftPackTable>(found->second);
    if (!pack)
        return session.refuse(ResultText::GIFT_CODE_UNKNOWN);
    if (std::ranges::any_of(role.m_giftCodes, [&](const FixedText<32>& used) { return used.view() == code; }))
        return session.refuse(ResultText::GIFT_CODE_USED);
    if (!role.m_giftCodes.add(FixedText<32>(code)))
        return session.refuse(ResultText::GIFT_CODE_USED);
    role.m_gold += pack->rewardGold();
    role.m_stone += pack->gems();
    if (!session.save())
        return;
    tellAttributes(session, {AttributeBit::STONE, AttributeBit::GOLD});
    session.confirm(ResultText::GIFT_RECEIVED);
}

} // namespace

void fileGiftCodes(GameRequests& requests)
{
    requests.onPlaying<CGGetGiftpackCardPacket>(redeem);
}

} // namespace zelt::devserver
