#pragma once

#include "devserver/GameTables.h"
#include "devserver/Role.h"
#include "protocol/packets/Item.h"

#include <functional>
#include <span>

namespace zelt::devserver {

/// What the game allows a role to do to raise one hero: feeding it experience items and training its attributes.
/// Each answer is 0 when the role was changed, else the text of the refusal, with the role left as it was;
/// telling the client is the caller's. The level walk and the training gates follow what the client previews
/// from the same tables.
class HeroTrainingRules {
public:
    static constexpr int32_t TRAINING_PILL = 12045001;
    /// The sub-type of experience items: (table id mod 1 000 000) / 10 000.
    static constexpr int EXPERIENCE_ITEMS = 2;
    static constexpr int KEEP = 4;
    static constexpr int MODES = 4;

    /// What one training costs: modes 0 and 1 are paid in gold by the hero's level, 2 and 3 in gems.
    struct Cost {
        int pills = 0;
        int32_t gold = 0;
        int32_t gems = 0;
    };
    static Cost trainingCost(int mode, int heroLevel);
    /// The lowest and highest change a mode rolls for each attribute.
    struct Roll {
        int low = 0;
        int high = 0;
    };
    static Roll trainingRoll(int mode);

    /// Numbers from `low` to `high`, both included.
    using Random = std::function<int(int low, int high)>;

    explicit HeroTrainingRules(const GameTables& tables) : m_tables(tables) {}

    /// Feeds `hero` the experience of the item units named, never past its level cap; every unit named is used.
    int32_t feed(Role& role, X_GUID hero, std::span<const ItemAmount> items) const;
    /// Rolls new trained bonuses from the kept ones (modes 0 to 3), or keeps the last roll (mode 4), which changes
    /// nothing when the roll equals what was kept.
    int32_t train(Role& role, X_GUID hero, int mode, const Random& random) const;

    /// What training may still add to a hero: (level − 1) × growth coefficient less the bonuses kept.
    static int potential(const HeroAttrData& hero, int growth);
    int experienceOf(int32_t tableId) const;

private:
    PlacedHero* heroOf(Role& role, X_GUID guid) const;
    int growthOf(const HeroAttrData& hero) const;

    const GameTables& m_tables;
};

} // namespace zelt::devserver
