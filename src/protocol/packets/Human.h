/*
 * Describes the messages around the player: the masked attribute update, the battle line-up, chat,
 * and requests for shopping, crafting, skills, sacrifices and gifts. Senders fill the members, in
 * places through a helper that adds to a bounded list, and fields() then fixes the order on the
 * wire. Chat is built in layers: ChatContent limits the text, ChatLine joins it with faces and an
 * identifier, and the two chat packets wrap that line, the received one adding a name.
 */
#pragma once

#include "protocol/BitFlag.h"
#include "protocol/BoundedList.h"
#include "protocol/FixedText.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

using CGAskHumanDetailAttrPacket = GuidPacket<60>;

/// The player's attributes; the mask says which follow. Bit 15 travels before bits 13 and 14, and bit 41 carries
/// nothing.
struct GCRetHumanDetailAttrPacket : PacketOf<GCRetHumanDetailAttrPacket, 61> {
    X_GUID m_guid;
    // Bit numbers reach 45, so a 32-bit mask would not hold them. A field's value says nothing
    // about whether it was sent; its bit does.
    BitFlag64 m_mask;
    FixedText<32> m_name;
    int16_t m_level = 0;
    int16_t m_vipLevel = 0;
    int32_t m_exp = 0;
    int32_t m_vipExp = 0;
    int32_t m_stone = 0;
    int32_t m_gold = 0;
    int32_t m_wood = 0;
    int32_t m_actionPoint = 0;
    int32_t m_stateFlag = 0;
    int16_t m_todayActivity = 0;
    int32_t m_monthActivity = 0;
    // One bit covers the six identifiers, so a change in one slot sends them all.
    std::array<X_GUID, 6> m_fightHeroes{}; // the battle line-up
    int32_t m_recruitRefreshLeftTimeSeconds = 0;
    int32_t m_recruitRefreshLeftTime = -1;
    int32_t m_recruitLeftFreeTimes = 0;
    int32_t m_recruitHeroCount = 0;
    int32_t m_bearPoint = 0;
    int32_t m_maxCopySceneGroupId = -1;
    int32_t m_sacrificeId = -1;
    int32_t m_sacrificeDamage = 0;
    // Each -1 is spelled out because {-1} alone would set the first element and leave the other
    // two at 0.
    std::array<int32_t, 3> m_sacrificeAwards{-1, -1, -1};
    int32_t m_buyBearPointCount = 0;
    int32_t m_freshGuideGroup = -1;
    int32_t m_buyActionPointCount = 0;
    int32_t m_totalPayMoney = 0;
    X_GUID m_goddessHeroGuid;
    int32_t m_goddessHeroId = -1;
    int32_t m_rockTimes = 0;
    int32_t m_escortCount = 0;
    int32_t m_plunderCount = 0;
    int32_t m_unused31 = 0;
    int32_t m_unused32 = 0;
    int32_t m_vipGoldDragon = 0;
    int32_t m_vipThief = 0;
    int32_t m_vipBeast = 0;
    int32_t m_vipLadder = 0;
    int32_t m_vipPhysical = 0;
    int32_t m_vipSilverTreasureBox = 0;
    int32_t m_vipGoldTreasureBox = 0;
    int32_t m_vipMopUp = 0;
    int32_t m_vipHeroBoxData = 0;
    int32_t m_unused43 = 0;
    int32_t m_payStone = 0;
    int32_t m_costStone = 0;

    void fields(Wire& wire)
    {
        wire(m_guid, m_mask);
        auto& mask = m_mask;
        mask.optional(wire, 0, m_name);
        mask.optional(wire, 1, m_level);
        mask.optional(wire, 2, m_vipLevel);
        mask.optional(wire, 3, m_exp);
        mask.optional(wire, 4, m_vipExp);
        mask.optional(wire, 5, m_stone);
        mask.optional(wire, 6, m_gold);
        mask.optional(wire, 7, m_wood);
        mask.optional(wire, 8, m_actionPoint);
        mask.optional(wire, 9, m_stateFlag);
        mask.optional(wire, 10, m_todayActivity);
        mask.optional(wire, 11, m_monthActivity);
        mask.optional(wire, 12, m_fightHeroes);
        // The order of these lines is the order on the wire, whatever the bit numbers say. With
        // mask 0xA000, bits 13 and 15, the seconds come first and m_recruitRefreshLeftTime second.
        // Sorting the lines by bit would swap the two values.
        mask.optional(wire, 15, m_recruitRefreshLeftTimeSeconds);
        mask.optional(wire, 13, m_recruitRefreshLeftTime);
        mask.optional(wire, 14, m_recruitLeftFreeTimes);
        mask.optional(wire, 16, m_recruitHeroCount);
        mask.optional(wire, 17, m_bearPoint);
        mask.optional(wire, 18, m_maxCopySceneGroupId);
        mask.optional(wire, 19, m_sacrificeId);
        mask.optional(wire, 20, m_sacrificeDamage);
        mask.optional(wire, 21, m_sacrificeAwards);
        mask.optional(wire, 22, m_buyBearPointCount);
        mask.optional(wire, 23, m_freshGuideGroup);
        mask.optional(wire, 24, m_buyActionPointCount);
        mask.optional(wire, 25, m_totalPayMoney);
        mask.optional(wire, 26, m_goddessHeroGuid);
        mask.optional(wire, 27, m_goddessHeroId);
        mask.optional(wire, 28, m_rockTimes);
        mask.optional(wire, 29, m_escortCount);
        mask.optional(wire, 30, m_plunderCount);
        // This and bits 32 and 43 keep their place in the layout. Without the line, a packet with
        // the bit set would have this value taken for the next field.
        mask.optional(wire, 31, m_unused31);
        mask.optional(wire, 32, m_unused32);
        mask.optional(wire, 33, m_vipGoldDragon);
        mask.optional(wire, 34, m_vipThief);
        mask.optional(wire, 35, m_vipBeast);
        mask.optional(wire, 36, m_vipLadder);
        mask.optional(wire, 37, m_vipPhysical);
        mask.optional(wire, 38, m_vipSilverTreasureBox);
        mask.optional(wire, 39, m_vipGoldTreasureBox);
        mask.optional(wire, 40, m_vipMopUp);
        // Follows bit 40 directly. The bits are written out as numbers, since a running counter
        // would give this field 41.
        mask.optional(wire, 42, m_vipHeroBoxData);
        mask.optional(wire, 43, m_unused43);
        mask.optional(wire, 44, m_payStone);
        mask.optional(wire, 45, m_costStone);
    }
};

/// A hero in a slot of the battle line-up.
struct LineUpEntry {
    int32_t m_slot = -1;
    X_GUID m_guid;

    void fields(Wire& wire) { wire(m_slot, m_guid); }
    bool operator==(const LineUpEntry&) const = default;
};

struct CGSetMatrixObjectPacket : PacketOf<CGSetMatrixObjectPacket, 62> {
    // Slots travel as pairs of number and identifier, so a slot can be left out. Picking the slot
    // numbers and keeping them distinct is up to the caller.
    BoundedList<LineUpEntry, 6> m_heroes;

    bool AddHero(int32_t slot, X_GUID guid) { return m_heroes.add({slot, guid}); }

    void fields(Wire& wire) { wire(m_heroes); }
};

inline constexpr size_t MAX_CHAT_SIZE = 128;

/// The words of a chat line: a length byte, then only that many bytes.
class ChatContent {
public:
    /// Keeps at most 127 characters; an empty text changes nothing.
    void set(std::string_view text)
    {
        // Returning before the clear keeps the earlier text, so a line is emptied by assigning a
        // fresh ChatContent, not by setting an empty text.
        if (text.empty())
            return;
        m_text.clear();
        // The cut is made in char units: of 200, the first 127 stay. The list holds the same 127,
        // so after the clear there is room for each add.
        for (char c : text.substr(0, MAX_CHAT_SIZE - 1))
            m_text.add(c);
    }

    // Points into the stored list without copying and has no terminator. Use it while this object
    // lives, and fetch it again after set().
    std::string_view view() const { return {m_text.begin(), m_text.end()}; }

    void fields(Wire& wire) { wire(m_text); }

    bool operator==(const ChatContent&) const = default;

private:
    // The uint8_t makes the count a single byte, which 127 fits.
    BoundedList<char, MAX_CHAT_SIZE - 1, uint8_t> m_text;
};

/// One face drawn in a chat line, from each of the two face lists.
struct ChatFace {
    uint8_t m_first = 0;
    uint8_t m_second = 0;

    void fields(Wire& wire) { wire(m_first, m_second); }
    bool operator==(const ChatFace&) const = default;
};

/// What both directions of chat carry.
struct ChatLine {
    int32_t m_chatType = -1;
    ChatContent m_content;
    BoundedList<ChatFace, 10, uint8_t> m_faces;
    X_GUID m_guid; // the target of a sent line, the sender of a received one

    void fields(Wire& wire) { wire(m_chatType, m_content, m_faces, m_guid); }
};

struct CGChatPacket : PacketOf<CGChatPacket, 63> {
    ChatLine m_line;

    void fields(Wire& wire) { wire(m_line); }
};

struct GCChatPacket : PacketOf<GCChatPacket, 64> {
    // The identifier inside names the sender here, and m_sourceName, travelling after the whole
    // line, gives the name to go with it.
    ChatLine m_line;
    FixedText<32> m_sourceName;

    void fields(Wire& wire) { wire(m_line, m_sourceName); }
};

struct CGBuyShopItemPacket : PacketOf<CGBuyShopItemPacket, 65> {
    int32_t m_shopId = -1;
    int32_t m_itemId = -1;
    int32_t m_itemCount = -1;

    void fields(Wire& wire) { wire(m_shopId, m_itemId, m_itemCount); }
};

struct CGEquipManufacturePacket : PacketOf<CGEquipManufacturePacket, 66> {
    int32_t m_prescriptionId = -1;
    BoundedList<X_GUID, 5> m_materials; // the client sends none

    void fields(Wire& wire) { wire(m_prescriptionId, m_materials); }
};

using CGEquipManufactureBuyPacket = ValuePacket<67, -1>;

struct GCEquipManufactureListPacket : PacketOf<GCEquipManufactureListPacket, 68> {
    BoundedList<int32_t, 512> m_manufactureIds;

    void fields(Wire& wire) { wire(m_manufactureIds); }
};

struct CGAskSkillLevelUpPacket : PacketOf<CGAskSkillLevelUpPacket, 69> {
    X_GUID m_destGuid; // the hero
    int32_t m_skillId = -1;
    // Three pieces of one material and two of another fill the five places.
    BoundedList<X_GUID, 5> m_items; // one entry per material item used, repeated for each one of it

    /// Drops a sixth material.
    void AddItem(X_GUID guid) { m_items.add(guid); }

    void fields(Wire& wire) { wire(m_destGuid, m_skillId, m_items); }
};

struct CGSacrificePacket : PacketOf<CGSacrificePacket, 70> {
    int32_t m_operType = -1;
    int32_t m_sacrificeId = -1;

    void fields(Wire& wire) { wire(m_operType, m_sacrificeId); }
};

struct CGRockHeroPacket : PacketOf<CGRockHeroPacket, 72> {
    // Whether char has a sign depends on the platform. Where it has one, a count of 200 is held as
    // -56; going through uint8_t first brings back 200 before it widens to 32 bits.
    int32_t m_rockTimes = 0;

    /// The count is one byte, sent widened without sign.
    void SetRockTimes(char times) { m_rockTimes = static_cast<uint8_t>(times); }

    void fields(Wire& wire) { wire(m_rockTimes); }
};

struct CGGetGiftpackCardPacket : PacketOf<CGGetGiftpackCardPacket, 73> {
    int32_t m_type = 0;
    FixedText<32> m_cardSerial;
    int32_t m_unused = -1;

    void fields(Wire& wire) { wire(m_type, m_cardSerial, m_unused); }
};

} // namespace zelt
