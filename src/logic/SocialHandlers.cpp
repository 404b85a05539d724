/*
 * Takes in the server's chat, mail, arena, mission and announcement packets, writes them to the
 * models in the data pool and then tells the screens through events. Every handler returns 0 for a
 * null packet and 1 otherwise, even when the model it would update is absent. Where a handler
 * pushes an update event for its screen, it does so after the model has changed, because listeners
 * read the new state from there. The Player argument is not used.
 */
#include "logic/PacketHandler.h"

#include "logic/GameFlow.h"
#include "logic/LogicSupport.h"
#include "model/ChatData.h"
#include "model/DataPool.h"
#include "model/MailData.h"
#include "model/NoticeData.h"
#include "model/QuestData.h"
#include "model/SportsData.h"
#include "services/UtilTools.h"

#include <memory>
#include <string>

namespace zelt {

template <>
int PacketHandler<GCChatPacket>::Execute(GCChatPacket* packet, Player*)
{
    if (!packet)
        return 0;
    DataPool* pool = logic::pool();
    if (ChatData* chat = pool ? pool->GetChatData() : nullptr) {
        Record record;
        record.type = static_cast<ENUM_CHAT_TYPE>(packet->m_line.m_chatType);
        record.text = std::string(packet->m_line.m_content.view());
        // System and notice lines take their sender name from the language table, so it follows
        // the client's language; other lines show the name sent in the packet.
        const bool fromSystem = record.type == CHAT_TYPE_SYSTEM || record.type == CHAT_TYPE_NOTICE;
        record.senderName = fromSystem ? std::string(UtilTools::GET_TEXT_FROM_LANG(Text::SystemChatSender))
                                       : std::string(packet->m_sourceName.view());
        record.senderHigh = packet->m_line.m_guid.high();
        record.senderLow = packet->m_line.m_guid.low();
        chat->AddChatMsg(record);
        // Reads the notice channel back after the new line was added. The check runs for every
        // chat line, whatever its type, and an empty text means there is nothing to announce.
        Record newest;
        chat->GetChatMsg(ChatData::NOTICE_CHANNEL, newest, -1);
        if (!newest.text.empty())
            logic::push(GAME_EVENT_NOTICE_UPDATA, {newest.text});
    }
    logic::push(GAME_EVENT_CHATMESSAGE_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCMailNotifyPacket>::Execute(GCMailNotifyPacket* packet, Player*)
{
    if (!packet)
        return 0;
    DataPool* pool = logic::pool();
    // This packet only says that mail is there. The mailbox itself arrives with GCMailOpenPacket.
    if (MailData* mail = pool ? pool->getMailData() : nullptr)
        mail->setNotifyMail(true);
    logic::push(GAME_EVENT_MAINPAGE_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCMailOpenPacket>::Execute(GCMailOpenPacket* packet, Player*)
{
    if (!packet)
        return 0;
    DataPool* pool = logic::pool();
    if (MailData* mail = pool ? pool->getMailData() : nullptr)
        mail->setServerData(&packet->m_mailBox);
    logic::push(GAME_EVENT_MAINPAGE_UPDATA);
    logic::push(GAME_EVENT_MESSAGE_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCArenaAskEnterRetPacket>::Execute(GCArenaAskEnterRetPacket* packet, Player*)
{
    if (!packet)
        return 0;
    DataPool* pool = logic::pool();
    if (SportsData* arena = pool ? pool->getSportsData() : nullptr)
        arena->OnServerData(packet);
    logic::push(GAME_EVENT_HEROINFO_UPDATA);
    logic::push(GAME_EVENT_RANKLIST_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCArenaChallengePrizePacket>::Execute(GCArenaChallengePrizePacket* packet, Player*)
{
    if (!packet)
        return 0;
    DataPool* pool = logic::pool();
    if (SportsData* arena = pool ? pool->getSportsData() : nullptr) {
        // Only stores the prize. No event is pushed, so a screen has to read these values when it
        // needs them.
        arena->SetPrizeExp(packet->m_exp);
        arena->SetPrizeGold(packet->m_gold);
    }
    return 1;
}

namespace {

// Shared by the three mission handlers; null when there is no pool or it has no quest data.
QuestData* quests()
{
    DataPool* pool = logic::pool();
    return pool ? pool->getQuestData() : nullptr;
}

} // namespace

template <>
int PacketHandler<GCMissionListPacket>::Execute(GCMissionListPacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (QuestData* tasks = quests()) {
        // Release has to come before the loop, as the packet brings the whole list anew. Sorting
        // once after the last record is enough.
        tasks->Release();
        for (const MissionData& record : packet->m_missions)
            tasks->setServerData(&record);
        // From here on AskQuest sends no further request, so it must follow a list that has really
        // been received.
        tasks->setAsked();
        tasks->sortData();
    }
    logic::push(GAME_EVENT_TASKINFO_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCAcceptMissionPacket>::Execute(GCAcceptMissionPacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (QuestData* tasks = quests()) {
        // Adds a single record to the current list, so there is no Release here. The new flag is
        // what sets this apart from an ordinary update.
        tasks->setServerData(&packet->m_mission);
        tasks->setNewFlag(true);
        tasks->sortData();
    }
    logic::push(GAME_EVENT_TASKINFO_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCUpdateMissionPacket>::Execute(GCUpdateMissionPacket* packet, Player*)
{
    if (!packet)
        return 0;
    if (QuestData* tasks = quests()) {
        tasks->setServerData(&packet->m_mission);
        tasks->sortData();
    }
    logic::push(GAME_EVENT_TASKINFO_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCGameAnnouncementPacket>::Execute(GCGameAnnouncementPacket* packet, Player*)
{
    if (!packet)
        return 0;
    DataPool* pool = logic::pool();
    NoticeData* notices = pool ? pool->GetNoticeData() : nullptr;
    // Notices being non-null also proves that the pool exists, which the code below relies on.
    if (!notices)
        return 1;
    // The pool and the notice list are handed the same object, so shared ownership lets either let
    // go of it without harming the other.
    auto notice = std::make_shared<Notice>();
    notice->setDate(packet);
    pool->addNotice(notice);
    notices->pushTonoticeArr(notice);
    // Started last, when the new notice is already stored.
    if (GameFlow* flow = GameFlow::GetSingleton())
        flow->playMarquee();
    return 1;
}

} // namespace zelt
