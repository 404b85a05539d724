/*
 * Defines the records that servers pass among themselves and get from the payment side: audit and
 * log lines, fight data and calculations, and charge notices. Each struct derives from PacketOf
 * with its own type and number, and its fields method hands the members to a Wire one after
 * another. That order is the format, so both ends must agree on it. Only the two fight calculation
 * packets vary their list, with the kind deciding whether more values follow.
 */
#pragma once

#include "protocol/BoundedList.h"
#include "protocol/FightInfo.h"
#include "protocol/FixedText.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

// What travels between the servers, and from the payment side. The client neither sends nor reads these.

/// Counted values that travel only as far as their count says.
using AuditValues = BoundedList<int32_t, 6, int16_t>;

struct SSAuditPacket : PacketOf<SSAuditPacket, 6> {
    static constexpr int UNHANDLED = 1;

    int32_t m_first = -1;
    int32_t m_second = -1;
    X_GUID m_guid;
    FixedText<40> m_userId;
    FixedText<32> m_name;
    int32_t m_third = 0;
    int32_t m_fourth = 0;
    AuditValues m_values;

    void fields(Wire& wire) { wire(m_first, m_second, m_guid, m_userId, m_name, m_third, m_fourth, m_values); }
};

/// The item half of an item log line.
struct BASE_ITEM_LOGPARAM {
    X_GUID m_player;
    FixedText<40> m_userId;
    FixedText<32> m_name;
    std::array<int32_t, 3> m_ids{-1, -1, -1};
    int32_t m_value = 0;
    X_GUID m_item;
    int32_t m_itemTableId = -1;
    int8_t m_containerType = -1;
    int16_t m_pos = -1;
    int8_t m_destContainerType = -1;
    int16_t m_destPos = -1;
    X_GUID m_other;
    int8_t m_flag = 0;

    // The order here sets the order on the wire, so a new member has to be added at the same place
    // on both ends. SSItemLogPacket nests this whole list after its own three members.
    void fields(Wire& wire)
    {
        wire(m_player, m_userId, m_name, m_ids, m_value, m_item, m_itemTableId, m_containerType, m_pos,
             m_destContainerType, m_destPos, m_other, m_flag);
    }
    bool operator==(const BASE_ITEM_LOGPARAM&) const = default;
};

struct SSItemLogPacket : PacketOf<SSItemLogPacket, 7> {
    int32_t m_kind = -1;
    std::array<int16_t, 6> m_shorts{};
    int32_t m_value = 0;
    BASE_ITEM_LOGPARAM m_item;

    void fields(Wire& wire) { wire(m_kind, m_shorts, m_value, m_item); }
};

struct SSGMLogPacket : PacketOf<SSGMLogPacket, 8> {
    static constexpr int UNHANDLED = 1;

    int32_t m_kind = -1;
    FixedText<40> m_userId;
    int32_t m_first = 0;
    int32_t m_second = 0;
    FixedText<64> m_title;
    FixedText<256> m_text;
    AuditValues m_values;
    // A fixed array with no count beside it, unlike m_values, so every instance holds all 3200
    // bytes however few are filled.
    std::array<uint8_t, 3200> m_data{};

    void fields(Wire& wire) { wire(m_kind, m_userId, m_first, m_second, m_title, m_text, m_values, m_data); }
};

using SSAskFightDataPacket = GuidPairPacket<105>;
using SSRetFightDataPacket = GuidPairPacket<106>;

/// The fight-calculating kind whose packets carry more.
inline constexpr int32_t FIGHT_CALC_WITH_VALUES = 2;

struct SSAskFightCellCalcPacket : PacketOf<SSAskFightCellCalcPacket, 107> {
    X_GUID m_first;
    X_GUID m_second;
    int32_t m_kind = -1;
    // Travels only when m_kind is FIGHT_CALC_WITH_VALUES; with another kind a fresh packet keeps
    // -1 here.
    int32_t m_value = -1;

    void fields(Wire& wire)
    {
        // The kind has to pass through the wire before the test below, because a reader learns
        // from it whether another value follows. Kind 2 adds one int32_t; kind 1 ends the packet
        // here.
        wire(m_first, m_second, m_kind);
        if (m_kind == FIGHT_CALC_WITH_VALUES)
            wire(m_value);
    }
};

struct SSRetFightCellCalcPacket : PacketOf<SSRetFightCellCalcPacket, 108> {
    X_GUID m_first;
    X_GUID m_second;
    int32_t m_value = 0;
    cFightInfo m_fight;
    int32_t m_kind = -1;
    int32_t m_third = -1;
    int32_t m_fourth = 0;

    void fields(Wire& wire)
    {
        // The kind comes after the fight result here, but still ahead of the two optional values
        // that depend on it. With kind 2 both follow; otherwise m_third and m_fourth are left
        // untouched.
        wire(m_first, m_second, m_value, m_fight, m_kind);
        if (m_kind == FIGHT_CALC_WITH_VALUES)
            wire(m_third, m_fourth);
    }
};

using SSArenaAskDetailPacket = GuidPairPacket<155>;
using SSArenaRetDetailPacket = GuidPairPacket<156>;

struct PGFreshChargePacket : PacketOf<PGFreshChargePacket, 322> {
    static constexpr int UNHANDLED = 1;

    FixedText<40> m_userId;
    int32_t m_value = -1;

    void fields(Wire& wire) { wire(m_userId, m_value); }
};

struct SSFreshChargePacket : PacketOf<SSFreshChargePacket, 323> {
    static constexpr int UNHANDLED = 1;

    X_GUID m_player;
    int32_t m_first = 0;
    int32_t m_second = 0;
    int32_t m_third = -1;

    void fields(Wire& wire) { wire(m_player, m_first, m_second, m_third); }
};

} // namespace zelt
