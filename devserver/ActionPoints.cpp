/*
 * Sells action points for jewels: one handler checks the role against a table row, then takes the
 * price, credits the points, counts the purchase, saves and tells the client.
 */
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"

#include "protocol/packets/Activity.h"
#include "tables/rows/BuyActionPoint.h"

namespace zelt::devserver {
namespace {

/// The next purchase of the day, priced by its row; the count of purchases never resets on this server.
void buyActionPoints(GameSession& session, Role& role, CGBuyActionPointPacket&)
{
    // Rows are numbered by purchase: after two purchases row 3 is the offer, and a missing row
    // ends the sales.
    const auto offer = session.world().tables.find<BuyActionPointTable>(role.m_buyActionPointCount + 1);
    if (!offer)
        return session.refuse(ResultText::NO_MORE_PURCHASES);
    if (role.m_level < offer->requiredLevel())
        return session.refuse(ResultText::LEVEL_TOO_LOW);
    if (role.m_stone < offer->gemPrice())
        return session.refuse(ResultText::NOT_ENOUGH_STONE);
    // The refusals all lie above this point, so a refused purchase leaves the role as it was.
    role.spendStone(offer->gemPrice());
    role.m_actionPoint += offer->actionPoints();
    ++role.m_buyActionPointCount;
    // When the save fails, the client is not told of new values.
    if (session.save())
        tellAttributes(session,
                       {AttributeBit::STONE, AttributeBit::ACTION_POINT, AttributeBit::BUY_ACTION_POINT_COUNT});
}

} // namespace

void fileActionPoints(GameRequests& requests)
{
    requests.onPlaying<CGBuyActionPointPacket>(buyActionPoints);
}

} // namespace zelt::devserver
