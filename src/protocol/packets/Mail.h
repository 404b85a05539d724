#pragma once

#include "protocol/BoundedList.h"
#include "protocol/FixedText.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

/// One mail of the mail box.
struct Mail {
    enum Type : int32_t { System = 1, SystemNotice = 2, CombatReport = 3 };

    int32_t m_index = 0; // names the mail in read and delete requests
    int32_t m_type = -1;
    int32_t m_status = -1; // 0 unread, 1 opened
    X_GUID m_sender;
    FixedText<32> m_senderName;
    int32_t m_date = 0; // decimal digits: year, month, day
    int32_t m_time = 0; // decimal digits: hour, minute, second
    FixedText<64> m_title;
    FixedText<256> m_content;
    int32_t m_extraKind = 0;     // a system mail's sub-type, or a combat report's revenge flag
    uint32_t m_attackerHigh = 0; // a combat report's attacker
    uint32_t m_attackerLow = 0;
    std::array<int32_t, 3> m_extra{};

    void fields(Wire& wire)
    {
        wire(m_index, m_type, m_status, m_sender, m_senderName, m_date, m_time, m_title, m_content, m_extraKind,
             m_attackerHigh, m_attackerLow, m_extra);
    }
    bool operator==(const Mail&) const = default;
};

struct MailBoxData {
    X_GUID m_guid;
    BoundedList<Mail, 100> m_mails;

    void fields(Wire& wire) { wire(m_guid, m_mails); }
};

using GCMailNotifyPacket = EmptyPacket<120, -1, 0>; // new mail arrived
using CGMailAskOpenPacket = EmptyPacket<121>;

struct GCMailOpenPacket : PacketOf<GCMailOpenPacket, 122> {
    static constexpr int THROWN = 0;

    MailBoxData m_mailBox;

    void fields(Wire& wire) { wire(m_mailBox); }
};

using CGMailReadPacket = ValuePacket<123, 0>; // the mail's index

struct CGMailWritePacket : PacketOf<CGMailWritePacket, 124> {
    X_GUID m_destGuid;
    FixedText<64> m_title;
    FixedText<256> m_content;

    void fields(Wire& wire) { wire(m_destGuid, m_title, m_content); }
};

using CGMailDelPacket = ValuePacket<125, 0>;     // the mail's index
using CGMailReadAllPacket = ValuePacket<126, 0>; // the kind of mail
using CGMailDelAllPacket = ValuePacket<127, 0>;  // the kind of mail

} // namespace zelt
