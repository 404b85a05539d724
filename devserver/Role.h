#pragma once

#include "devserver/ActivityRecord.h"
#include "devserver/AdventureState.h"

#include "protocol/BoundedList.h"
#include "protocol/FixedText.h"
#include "protocol/packets/Campaign.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Item.h"

#include <optional>
#include <span>
#include <vector>

namespace zelt::devserver {

/// Everything the game server keeps of one player. It is stored as its own wire image, so that the record lists its
/// fields once, like a packet.
struct Role {
    /// The two item containers and their sizes as the client is told them.
    enum Container : uint8_t { CommonItems = 0, Equipment = 1 };
    static constexpr int32_t ITEM_CONTAINER_SIZE = 256;
    static constexpr int32_t ROSTER_SIZE = MAX_HEROES_PER_CONTAINER;
    static constexpr int32_t SECOND_HERO_CONTAINER_SIZE = 3;
    static constexpr size_t MAX_STAGES = 256;
    static constexpr size_t MAX_GIFT_CODES = 64;
    /// The heroes a player puts into the line-up at most: the roster's line-up mode takes no more. The line-up
    /// itself has six places, as the request carries them, since the client may add its goddess hero to an empty
    /// place; so a request of six is taken, but no seeded role stands more heroes than a player could pick.
    static constexpr size_t LINE_UP_PICKS = 5;
    using Items = BoundedList<PlacedItem, ITEM_CONTAINER_SIZE>;

    X_GUID m_guid;
    FixedText<32> m_name;
    int16_t m_level = 1;
    int32_t m_exp = 0;
    int32_t m_stone = 0;
    int32_t m_gold = 0;
    int32_t m_actionPoint = 0;
    int32_t m_buyActionPointCount = 0;
    int32_t m_freshGuideGroup = 0; // the last tutorial group finished
    int32_t m_maxChapter = -1;
    std::array<X_GUID, 6> m_lineUp{};
    BoundedList<PlacedHero, MAX_HEROES_PER_CONTAINER> m_heroes;
    Items m_commonItems;
    Items m_equipment;
    BoundedList<StageState, MAX_STAGES> m_stages;
    BoundedList<FixedText<32>, MAX_GIFT_CODES> m_giftCodes; // redeemed
    int16_t m_vipLevel = 0;
    int32_t m_freeSweeps = 0; // left today
    int32_t m_stageDay = 0;   // the day the stages' challenges were last counted from 0
    ActivityRecord m_activity;
    AdventureState m_adventure;
    int64_t m_freeRecruitAt = 0; // when the next recruit by gold is free, in seconds since the epoch

    void fields(Wire& wire)
    {
        wire(m_guid, m_name, m_level, m_exp, m_stone, m_gold, m_actionPoint, m_buyActionPointCount, m_freshGuideGroup,
             m_maxChapter, m_lineUp, m_heroes, m_commonItems, m_equipment, m_stages, m_giftCodes, m_vipLevel,
             m_freeSweeps, m_stageDay, m_activity, m_adventure, m_freeRecruitAt);
    }

    std::vector<uint8_t> image();
    /// Nothing when `bytes` are not a whole role.
    static std::optional<Role> fromImage(std::span<const uint8_t> bytes);

    bool ownsHero(X_GUID guid) const;
    /// The first free position of the container, or -1.
    static int16_t freePosition(const Items& items);
    Items& items(Container container) { return container == Equipment ? m_equipment : m_commonItems; }
    StageState* stage(int32_t id);
    /// Takes jewels that the role spends, whatever on: the spending awards count them all.
    void spendStone(int32_t gems)
    {
        m_stone -= gems;
        m_activity.m_spentGems += gems;
    }
};

} // namespace zelt::devserver
