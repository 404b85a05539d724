#pragma once

#include "protocol/BoundedList.h"
#include "protocol/FixedText.h"
#include "protocol/OpaqueRecord.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

// Between the game server and the operators' management tool. The client neither sends nor reads these.

using ArenaRankInfo = OpaqueRecord<36>;
using BanInfo = OpaqueRecord<156, 0, 8>;
using GMUser = OpaqueRecord<140>;
using LoginInfo = OpaqueRecord<20>;
using OnlineDayInfo = OpaqueRecord<12>;
using OnlineTimeInfo = OpaqueRecord<8>;
using PayDayInfo = OpaqueRecord<56>;
using PlayerBaseInfo = OpaqueRecord<114, 40, 8>;
using RegStayInfo = OpaqueRecord<44, 0, 4>;
using ServerProfileInfo = OpaqueRecord<32, 0, 4>;
using ItemRecord = OpaqueRecord<40>;

/// A hero as the server stores it.
struct HeroDB {
    X_GUID m_guid;
    int32_t m_first = 0;
    X_GUID m_owner;
    std::array<int32_t, 7> m_values{};
    int32_t m_quality = 1;
    int32_t m_fourth = 0;
    std::array<int32_t, 2> m_skills{-1, -1};
    std::array<X_GUID, 6> m_equipment{};
    std::array<int32_t, 10> m_rest{};

    void fields(Wire& wire)
    {
        wire(m_guid, m_first, m_owner, m_values, m_quality, m_fourth, m_skills, m_equipment, m_rest);
    }
    bool operator==(const HeroDB&) const = default;
};

/// One operation of an operator. Its six values and its data always travel whole, whatever its count.
struct GMLogInfo {
    int32_t m_kind = 0;
    FixedText<40> m_userId;
    int32_t m_first = 0;
    int32_t m_second = 0;
    FixedText<64> m_title;
    FixedText<256> m_text;
    int16_t m_valueCount = 0;
    std::array<int32_t, 6> m_values{};
    std::array<uint8_t, 3200> m_data{};

    void fields(Wire& wire)
    {
        wire(m_kind, m_userId, m_first, m_second, m_title, m_text, m_valueCount, m_values, m_data);
    }
    bool operator==(const GMLogInfo&) const = default;
};

/// The tool's question; its query type says which parts follow.
struct MGAskDataPacket : PacketOf<MGAskDataPacket, 300> {
    int32_t m_local = -1; // never sent
    int32_t m_queryType = -1;
    int32_t m_first = -1;
    int32_t m_second = -1;
    std::array<uint8_t, 76> m_block76{};
    FixedText<64> m_shortText;
    FixedText<256> m_longText;
    BoundedList<OpaqueRecord<32>, 100> m_entries;
    std::array<uint8_t, 24> m_block24{};
    std::array<uint8_t, 124> m_block124{};
    int32_t m_userValue = 0;
    GMUser m_user;
    int32_t m_banValue = 0;
    BanInfo m_ban;
    int32_t m_guidValue = 0;
    X_GUID m_guid;

    void fields(Wire& wire)
    {
        wire(m_queryType, m_first, m_second);
        switch (m_queryType) {
        case 6: return wire(m_block76);
        case 3:
        case 7:
        case 8: return wire(m_longText);
        case 20: return wire(m_entries);
        case 4:
        case 5:
        case 27: return wire(m_shortText, m_longText, m_block24, m_entries);
        case 9:
        case 12:
        case 15: return wire(m_block124);
        case 14: return wire(m_block124, m_block24);
        case 10:
        case 11:
        case 17:
        case 22:
        case 23:
        case 24:
        case 25: return wire(m_block124, m_shortText, m_guid);
        case 18: return wire(m_longText, m_shortText);
        case 16: return wire(m_userValue, m_user);
        case 19: return wire(m_banValue, m_ban, m_guidValue);
        case 21: return wire(m_shortText);
        default: return;
        }
    }
};

/// A reply led by an int32, then one record.
template <int16_t Id, class Record>
struct GmRecordPacket : PacketOf<GmRecordPacket<Id, Record>, Id> {
    int32_t m_lead = -1;
    Record m_record;

    void fields(Wire& wire) { wire(m_lead, m_record); }
};

using GMServerProfilePacket = GmRecordPacket<301, ServerProfileInfo>;
using GMServerDayInfoPacket = GmRecordPacket<302, OpaqueRecord<1488>>;

/// A reply led by an int32, then a counted list of records.
template <int16_t Id, class Record, size_t Capacity>
struct GmListPacket : PacketOf<GmListPacket<Id, Record, Capacity>, Id> {
    int32_t m_lead = -1;
    BoundedList<Record, Capacity> m_records;

    void fields(Wire& wire) { wire(m_lead, m_records); }
};

using GMPlayerBaseInfoPacket = GmListPacket<303, PlayerBaseInfo, 1024>;
using GMLoginInfoPacket = GmListPacket<304, LoginInfo, 31>;
using GMOnlineDayInfoPacket = GmListPacket<305, OnlineDayInfo, 31>;
using GMOnlineTimeInfoPacket = GmListPacket<306, OnlineTimeInfo, 288>;
using GMSendMailFailedPacket = GmListPacket<307, OpaqueRecord<32>, 100>;
using GMRegStayInfoPacket = GmListPacket<308, RegStayInfo, 31>;
using GMPayDayInfoPacket = GmListPacket<309, PayDayInfo, 512>;
using GMAuditInfoPacket = GmListPacket<310, OpaqueRecord<104>, 1024>;
using GMPlayerHeroInfoPacket = GmListPacket<311, HeroDB, 128>;
using GMPlayerEquipInfoPacket = GmListPacket<312, ItemRecord, 512>;
using GMGMLogInfoPacket = GmListPacket<315, GMLogInfo, 512>;
using GMArenaRankInfoPacket = GmListPacket<318, ArenaRankInfo, 500>;

/// A reply led by two int32, then one record.
struct GMUserLoginPacket : PacketOf<GMUserLoginPacket, 313> {
    int32_t m_lead = -1;
    int32_t m_second = -1;
    GMUser m_user;

    void fields(Wire& wire) { wire(m_lead, m_second, m_user); }
};

/// A reply led by two int32, then a counted list of records.
template <int16_t Id, class Record, size_t Capacity>
struct GmPairListPacket : PacketOf<GmPairListPacket<Id, Record, Capacity>, Id> {
    int32_t m_lead = -1;
    int32_t m_second = -1;
    BoundedList<Record, Capacity> m_records;

    void fields(Wire& wire) { wire(m_lead, m_second, m_records); }
};

using GMGMOptPacket = GmPairListPacket<314, GMUser, 32>;
using GMBanInfoPacket = GmPairListPacket<316, BanInfo, 256>;

/// User ids found, and the names that went with them; the ids travel first.
struct GMRetUserIDPacket : PacketOf<GMRetUserIDPacket, 317> {
    int32_t m_lead = -1;
    BoundedList<OpaqueRecord<32>, 100> m_names;
    BoundedList<OpaqueRecord<40>, 100> m_userIds;

    void fields(Wire& wire) { wire(m_lead, m_userIds, m_names); }
};

} // namespace zelt
