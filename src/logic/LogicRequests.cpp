/*
 * Forwards each request of the model unchanged to the static sender of the same name, keeping no
 * state.
 */
#include "logic/LogicRequests.h"

#include "logic/SendLogicPacket.h"

namespace zelt {

void LogicRequests::HeartBeat()
{
    SendLogicPacket::HeartBeat();
}

void LogicRequests::askSceneList(int chapterId, bool changeChapter)
{
    SendLogicPacket::askSceneList(chapterId, changeChapter);
}

void LogicRequests::ClickGuideTip(int groupId)
{
    SendLogicPacket::ClickGuideTip(groupId);
}

bool LogicRequests::ReadMailByIndex(int index)
{
    // The sender's integer answer becomes true for anything but zero.
    return SendLogicPacket::ReadMailByIndex(index) != 0;
}

void LogicRequests::DeleteMailByIndex(int index)
{
    SendLogicPacket::DeleteMailByIndex(index);
}

void LogicRequests::WriteMail(uint64_t destination, const std::string& title, const std::string& body)
{
    SendLogicPacket::WriteMail(destination, title, body);
}

void LogicRequests::QuJingSetMatrixt(const std::array<X_GUID, 6>& six)
{
    // Only a pointer is passed, without a length; the array type guarantees six identifiers behind
    // it.
    SendLogicPacket::QuJingSetMatrixt(six.data());
}

} // namespace zelt
