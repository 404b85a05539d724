#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"

#include "protocol/packets/Login.h"

namespace zelt::devserver {

void fileServerTime(GameRequests& requests)
{
    // The keep-alive raises no busy overlay on the client, which expects no answer: it only has to be understood.
    requests.on<CGHeartBeatPacket>([](GameSession&, CGHeartBeatPacket&) { return true; });
}

} // namespace zelt::devserver
