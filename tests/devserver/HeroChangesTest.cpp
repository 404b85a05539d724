/*
 * Checks the change packet built from two states of one hero: the mask must name exactly the
 * fields that differ, while the values carried are those of the later state. A single table of
 * cases drives it, each editing a copy of the same starting hero.
 */
#include "devserver/HeroChanges.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelt::devserver {
namespace {

TEST(HeroChanges, CarryOnlyWhatDiffersUnderItsOwnBit)
{
    Role role;
    role.m_guid = X_GUID(1, 1);
    PlacedHero before;
    before.m_pos = 0;
    before.m_hero.m_guid = X_GUID(1, 2);
    before.m_hero.m_tableId = 5;
    before.m_hero.m_level = 3;
    before.m_hero.m_equipment[2].m_equip = X_GUID(1, 9);

    // Masks are written as bit positions: level is bit 3 and experience bit 4, so both together
    // make 24. The piece in slot 2 has bit 20, which follows the identifier worn there and not its
    // stars.
    const struct {
        const char* what;
        std::function<void(PlacedHero&)> change;
        uint32_t mask;
    } cases[] = {
        {"nothing", [](PlacedHero&) {}, 0},
        {"the level", [](PlacedHero& hero) { hero.m_hero.m_level = 4; }, 1U << 3},
        {"the level and experience", [](PlacedHero& hero) { hero.m_hero.m_level = 4, hero.m_hero.m_exp = 7; },
         1U << 3 | 1U << 4},
        {"a piece taken off", [](PlacedHero& hero) { hero.m_hero.m_equipment[2].m_equip = X_GUID(); }, 1U << 20},
        {"only a worn piece's stars", [](PlacedHero& hero) { hero.m_hero.m_equipment[2].m_star = 2; }, 0},
        {"the position", [](PlacedHero& hero) { hero.m_pos = 4; }, 1U << 2},
        {"the rank", [](PlacedHero& hero) { hero.m_hero.m_advancedLevel = 1; }, 1U << 30},
    };
    // The level and the piece are compared even in cases whose mask leaves them out.
    for (const auto& [what, change, mask] : cases) {
        PlacedHero after = before;
        change(after);
        const GCHeroDetailAttrPacket detail = heroChanges(role, before, after);
        EXPECT_EQ(detail.m_mask.word(), mask) << what;
        EXPECT_EQ(detail.m_guid, before.m_hero.m_guid) << what;
        EXPECT_EQ(detail.m_owner, role.m_guid) << what;
        EXPECT_EQ(detail.m_level, after.m_hero.m_level) << what;
        EXPECT_EQ(detail.m_equipment[2], after.m_hero.m_equipment[2].m_equip) << what;
    }
}

} // namespace
} // namespace zelt::devserver
