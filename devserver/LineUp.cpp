#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"

#include "protocol/packets/Human.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

/// The line-up that `request` asks for; nothing when it names a slot twice, a hero twice, a hero the role does not
/// own, or no hero at all.
std::optional<std::array<X_GUID, 6>> lineUpOf(const Role& role, const CGSetMatrixObjectPacket& request)
{
    std::array<X_GUID, 6> lineUp{};
    for (const LineUpEntry& entry : request.m_heroes) {
        if (entry.m_slot < 0 || entry.m_slot >= int32_t(lineUp.size()) || !role.ownsHero(entry.m_guid))
            return std::nullopt;
        X_GUID& slot = lineUp[size_t(entry.m_slot)];
        if (slot.IsValid() || std::ranges::find(lineUp, entry.m_guid) != lineUp.end())
            return std::nullopt;
        slot = entry.m_guid;
    }
    if (std::ranges::none_of(lineUp, [](X_GUID guid) { return guid.IsValid(); }))
        return std::nullopt;
    return lineUp;
}

void setLineUp(GameSession& session, Role& role, CGSetMatrixObjectPacket& request)
{
    const auto lineUp = lineUpOf(role, request);
    if (!lineUp)
        return session.refuse(ResultText::LINE_UP_INVALID);
    role.m_lineUp = *lineUp;
    if (session.save())
        tellAttributes(session, {AttributeBit::LINE_UP});
}

} // namespace

void fileLineUp(GameRequests& requests)
{
    requests.onPlaying<CGSetMatrixObjectPacket>(setLineUp);
}

} // namespace zelt::devserver
