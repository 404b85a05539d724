// The hero book over the published content and a logged-in role with no server behind it: what it marks, where
// Back leads, and that it follows a roster that arrives while it is shown.
#include "../HeadlessGame.h"

#include "model/DataPool.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "network/NetworkSystem.h"
#include "protocol/packets/Hero.h"
#include "screens/hero/HeroBookUI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelt {
namespace {

// Creates the player's own object, feeds it a roster packet by calling the packet's handler
// directly, then opens the hero book by event and reads its labels and cards. The roster names its
// owner by this id, so the object has to exist before the packet runs. The view is looked up again
// through the list of shown screens at each use, which also shows when the book has closed.
constexpr uint64_t SELF = 0x100000001;
constexpr int BRAM = 5;
constexpr int LYSA = 44;

class HeroBookScreenTest : public ::testing::Test {
protected:
    HeroBookScreenTest()
    {
        DataPool::GetSingleton()->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, SELF);
        receiveRoster({BRAM});
    }

    // Heroes take positions 0, 1 and so on, with ids counted up from one base. A second call with
    // a longer list therefore repeats the first heroes under the same ids and positions and adds
    // the rest after them.
    void receiveRoster(const std::vector<int>& ids)
    {
        GCNewHeroListPacket roster;
        roster.m_owner = X_GUID(SELF);
        roster.m_containerType = EM_HERO_CONTAINER_ROSTER;
        roster.m_containerSize = 8;
        for (size_t k = 0; k < ids.size(); ++k) {
            PlacedHero hero;
            hero.m_pos = int16_t(k);
            hero.m_hero.m_guid = X_GUID(0x300000001 + k);
            hero.m_hero.m_tableId = ids[k];
            roster.m_heroes.add(hero);
        }
        roster.Execute(NetworkSystem::GetSingleton()->GetPacketHandlers());
    }

    // Gives null when the book is not among the shown screens, which is how a test sees that Back
    // has closed it.
    HeroBookUIView* book() const
    {
        for (UI* screen : UISystem::GetSingleton()->showList())
            if (screen->GetClassName() == "HeroBookUI")
                return dynamic_cast<HeroBookUIView*>(screen->GetWindow());
        return nullptr;
    }

    /// The card of a hero, built with its page.
    LogicTouchItem* cardOf(int tableId) const
    {
        // An entry's index is also its card's index. The book must be shown, since the view is
        // used without a check; a hero that has no entry gives null.
        const auto& entries = book()->entries();
        const auto found = std::ranges::find(entries, tableId, &HeroBookEntry::tableId);
        return found == entries.end() ? nullptr : book()->card(size_t(found - entries.begin()));
    }

    testing::HeadlessGame game{{640, 960}};
};

TEST_F(HeroBookScreenTest, TicksTheHeldHeroesDimsTheOthersAndBackUncoversTheStore)
{
    // The store is opened first so that the book has a screen beneath it for Back to uncover.
    game.raise(GAME_EVENT_SECRETSTORE_SHOW);
    game.frames(2);
    game.raise(GAME_EVENT_HEROBOOK_SHOW);
    game.frames(2);
    ASSERT_NE(book(), nullptr);
    EXPECT_EQ(UISystem::GetSingleton()->getCurrentHanlerUi()->GetClassName(), "HeroBookUI");
    ASSERT_NE(book()->countLabel(), nullptr);
    EXPECT_EQ(book()->countLabel()->string(), "Heroes held: 1/24");
    ASSERT_NE(book()->pages(), nullptr);
    EXPECT_EQ(book()->pages()->pageCount(), 4);
    ASSERT_TRUE(cardOf(BRAM) && cardOf(LYSA));
    // A card's name carries both its held state and its hero's table id, so one string checks the
    // two together.
    EXPECT_EQ(cardOf(BRAM)->name(), "book-held-5");
    EXPECT_EQ(cardOf(BRAM)->color(), (Color3B{255, 255, 255}));
    EXPECT_EQ(cardOf(LYSA)->name(), "book-unheld-44");
    EXPECT_NE(cardOf(LYSA)->color(), (Color3B{255, 255, 255}));

    book()->onButtonBack(nullptr);
    game.frames(2);
    EXPECT_EQ(book(), nullptr);
    EXPECT_EQ(UISystem::GetSingleton()->getCurrentHanlerUi()->GetClassName(), "SecretStoreUI");
    EXPECT_EQ(game.missing, 0);
}

TEST_F(HeroBookScreenTest, FollowsTheRosterThatArrivesWhileItIsShown)
{
    game.raise(GAME_EVENT_HEROBOOK_SHOW);
    game.frames(2);
    ASSERT_NE(book(), nullptr);
    // Nothing reopens the book after this packet, so the new count and the changed card can only
    // come from the view following the roster.
    receiveRoster({BRAM, LYSA});
    game.frames(2);
    ASSERT_NE(book()->countLabel(), nullptr);
    EXPECT_EQ(book()->countLabel()->string(), "Heroes held: 2/24");
    ASSERT_NE(cardOf(LYSA), nullptr);
    EXPECT_EQ(cardOf(LYSA)->name(), "book-held-44");
}

} // namespace
} // namespace zelt
