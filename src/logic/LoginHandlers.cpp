/*
 * Walks the client from the role list into the game, each answer triggering the next request. A
 * valid role identifier leads to the user-data request, the ready answer to the scene request, and
 * a successful entry to the first load of game data and the main page. Without a valid identifier
 * the introduction is shown instead.
 */
#include "logic/PacketHandler.h"

#include "base/Log.h"
#include "logic/GameFlow.h"
#include "logic/LogicSupport.h"
#include "logic/SendLogicPacket.h"
#include "model/ObjectManager.h"
#include "network/NetworkSystem.h"
#include "services/SdkHandler.h"

#include <string>

namespace zelt {

namespace {

/// The line that starts the login road's log lines.
const std::string LOG_RULE(27, '-');

/// The only scene the client enters.
constexpr int32_t FIRST_SCENE = 1;

// Without a network system the request is dropped silently, and the login chain waits for an
// answer that was not asked for.
void sendRequest(Packet& packet)
{
    if (NetworkSystem* network = NetworkSystem::GetSingleton())
        network->SendPacket(packet);
}

void enter(GameFlow::RunState state)
{
    if (GameFlow* flow = GameFlow::GetSingleton())
        flow->enterRunState(state);
}

} // namespace

template <>
int PacketHandler<GCRetRolelistPacket>::Execute(GCRetRolelistPacket* packet, Player*)
{
    log::debug("{}GCRetRolelistPacketHandler::Execute", LOG_RULE);
    if (!packet)
        return 0;
    logic::push(GAME_EVENT_LOGIN_CLOSE);
    if (packet->m_guid.IsValid()) {
        // The player's own object is created before the request goes out, so that it exists when
        // the answer comes.
        if (ObjectManager* manager = logic::objects())
            manager->CreateObject(OBJECT_TYPE_SELF, packet->m_guid.GetValue());
        CGAskUserDataPacket request;
        request.m_guid = packet->m_guid;
        request.m_playerId = 0;
        sendRequest(request);
        log::debug("{}GCRetRolelistPacketHandler   CGAskUserDataPacket", LOG_RULE);
        return 1;
    }
    // No request is sent on this path, so the chain pauses here.
    logic::push(GAME_EVNET_USER_LOGIN_CLOSE);
    if (GameFlow* flow = GameFlow::GetSingleton())
        flow->playIntroMusic();
    logic::push(GAME_EVENT_GAME_INTRODUCE_SHOW);
    logic::push(GAME_EVENT_GAME_INTRODUCE_UPDATA);
    log::debug("{}GCRetRolelistPacketHandler   RUING_IN_SELECTPLAYER", LOG_RULE);
    return 1;
}

template <>
int PacketHandler<GCRetUserDataReadyPacket>::Execute(GCRetUserDataReadyPacket* packet, Player*)
{
    // The packet serves as a signal only; none of its fields is read.
    if (!packet)
        return 0;
    CGAskEnterScenePacket request;
    request.m_value = FIRST_SCENE;
    sendRequest(request);
    return 1;
}

template <>
int PacketHandler<GCRetEnterScenePacket>::Execute(GCRetEnterScenePacket* packet, Player*)
{
    log::debug("{}GCRetEnterScenePacketHandler", LOG_RULE);
    if (!packet)
        return 0;
    // Any result but 0 is a refusal: the packet counts as handled, but nothing is requested and
    // the run state stays.
    if (packet->m_result != 0)
        return 1;
    log::debug("{}GCRetEnterScenePacketHandler   EM_ENTER_SCENE_SUCCESS", LOG_RULE);
    // These requests wait for a successful entry. They are issued before the main page opens,
    // without waiting for their answers.
    SendLogicPacket::askHumanDetail();
    SendLogicPacket::askPacket(EM_ITEM_CONTAINER_COMMON);
    SendLogicPacket::askPacket(EM_ITEM_CONTAINER_EQUIP);
    SendLogicPacket::askHeros(EM_HERO_CONTAINER_ROSTER);
    SendLogicPacket::askHeros(EM_HERO_CONTAINER_SECOND);
    SendLogicPacket::AskAchievement();
    SendLogicPacket::OpenMailBox();
    SendLogicPacket::AskQuJingData();
    SendLogicPacket::EnterArena();
    SendLogicPacket::AskHuoDong();
    SendLogicPacket::AskRobWood(CGWoodAskPacket::Enter, -1);
    enter(GameFlow::MAIN_PAGE);
    SdkHandler::inGameShowToolBar();
    SdkHandler::requestShopInfo();
    logic::push(GAME_EVENT_PLACARD_SHOW);
    return 1;
}

} // namespace zelt
