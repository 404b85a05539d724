/*
 * Drives menus through simulated touches: a test builds items, puts their menu in the stage's
 * scene, and sends taps or single touch phases to the dispatcher. Each item's callback raises a
 * counter owned by the test, so a result is read as how often an item was activated. Touches reach
 * a menu only while it is in the scene, so adding it has to come before the tap. The other tests
 * ask the items directly about their pictures and drawing order.
 */
#include "engine/Menu.h"

#include "WidgetStage.h"
#include "engine/ColorLayer.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

/// A plain item of 20 x 10 points centred at `at`, counting its activations.
MenuItemPtr item(Vec2 at, int& activations)
{
    // The callback keeps a reference to the caller's counter, so the counter must outlive the
    // item.
    auto entry = MenuItem::create([&activations](MenuItem&) { ++activations; });
    entry->setContentSize({20, 10});
    // An item at {20, 20} covers x from 10 to 30 and y from 15 to 25; the touch points in the
    // tests are chosen against such boxes.
    entry->setPosition(at);
    return entry;
}

/// Claims every touch it is asked about, behind the menus.
struct Floor : TouchReceiver {
    int began = 0;
    // The comma counts the touch first and then answers true, which claims it.
    bool touchBegan(const Touch&) override { return ++began, true; }
};

class MenuTest : public testing::WidgetStage {};

TEST_F(MenuTest, ActivatesTheItemUnderTheFingerOnRelease)
{
    int first = 0, second = 0;
    auto menu = Menu::create({item({20, 20}, first), item({50, 20}, second)});
    scene->addChild(menu);

    tap({21, 22});
    EXPECT_EQ(first, 1);

    // The selection follows the finger; leaving every item and lifting activates nothing.
    touches().began(0, {20, 20});
    EXPECT_TRUE(menu->selectedItem());
    touches().moved(0, {50, 20});
    EXPECT_EQ(menu->selectedItem(), menu->children()[1].get());
    // The items span x 10 to 30 and 40 to 60, both at y 15 to 25, so {35, 40} lies in the gap and
    // above them.
    touches().moved(0, {35, 40});
    EXPECT_EQ(menu->selectedItem(), nullptr);
    touches().ended(0, {35, 40});
    // Coming back onto an item before lifting activates it, however far the finger went.
    touches().began(0, {20, 20});
    touches().moved(0, {60, 45});
    touches().moved(0, {49, 19});
    touches().ended(0, {49, 19});
    // The last touch began on the first item but was lifted on the second, so only the second
    // counts it.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // A cancelled touch activates nothing.
    touches().began(0, {20, 20});
    touches().cancelled(0);
    EXPECT_EQ(first, 1);
}

TEST_F(MenuTest, ClaimsOnlyTouchesOnAnEnabledVisibleItemAndSwallowsThem)
{
    auto floor = std::make_shared<Floor>();
    // Being asked after the menu, the floor counts just those touches the menu did not claim.
    touches().add(floor, 100, true);
    int count = 0;
    auto panel = Node::create();
    auto menu = Menu::create({item({20, 20}, count)});
    panel->addChild(menu);
    scene->addChild(panel);

    tap({20, 20}); // swallowed by the menu
    EXPECT_EQ(floor->began, 0);
    EXPECT_EQ(count, 1);
    tap({5, 45}); // empty space goes on to the floor
    EXPECT_EQ(floor->began, 1);

    menu->children()[0]->setVisible(false);
    tap({20, 20});
    menu->children()[0]->setVisible(true);
    static_cast<MenuItem*>(menu->children()[0].get())->setEnabled(false);
    tap({20, 20});
    static_cast<MenuItem*>(menu->children()[0].get())->setEnabled(true);
    panel->setVisible(false); // a hidden panel hides the menu in it
    tap({20, 20});
    panel->setVisible(true);
    menu->setEnabled(false);
    tap({20, 20});
    EXPECT_EQ(count, 1);
    // One tap on empty space and four refused ones (hidden item, disabled item, hidden panel,
    // disabled menu) make five.
    EXPECT_EQ(floor->began, 5);

    menu->setEnabled(true);
    tap({20, 20});
    EXPECT_EQ(count, 2);
}

TEST_F(MenuTest, OverlappingItemsGiveTheTouchToTheOneDrawnOnTop)
{
    int above = 0, below = 0;
    auto menu = Menu::create();
    menu->addItem(item({20, 20}, above), 1);
    menu->addItem(item({22, 20}, below), 0); // newer, but lower in z-order
    scene->addChild(menu);
    // The items cover x 10 to 30 and 12 to 32, so 21 is in both and only the z-order can decide.
    tap({21, 20});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
}

TEST_F(MenuTest, RegistersWhileInTheSceneAtItsPriority)
{
    int count = 0;
    auto menu = Menu::create({item({20, 20}, count)});
    EXPECT_FALSE(touches().contains(menu.get()));
    scene->addChild(menu);
    EXPECT_EQ(touches().priorityOf(menu.get()), Menu::defaultPriority);
    // The menu is already registered here, so the new priority has to reach the dispatcher at
    // once.
    menu->setTouchPriority(9);
    EXPECT_EQ(touches().priorityOf(menu.get()), 9);
    menu->removeFromParent();
    EXPECT_FALSE(touches().contains(menu.get()));
    tap({20, 20});
    EXPECT_EQ(count, 0);
}

TEST_F(MenuTest, AnItemMayRemoveItsMenuFromItsCallback)
{
    auto panel = Node::create();
    std::weak_ptr<Node> watch = panel;
    // The callback holds a raw pointer because the panel owns the menu, which owns this item; a
    // shared pointer here would close a ring and the panel would never expire.
    auto entry = MenuItem::create([&, raw = panel.get()](MenuItem&) { scene->removeChild(raw); });
    entry->setContentSize({20, 10});
    entry->setPosition({20, 20});
    panel->addChild(Menu::create({entry}));
    scene->addChild(panel);
    // With the test's own references gone, the scene's hold on the panel is the one that the
    // callback ends.
    panel.reset();
    entry.reset();
    tap({20, 20});
    EXPECT_TRUE(watch.expired());
    // A second tap at the same place must not reach the menu that is gone.
    tap({20, 20});
}

TEST_F(MenuTest, ImageItemsShowThePictureOfTheirState)
{
    auto normal = ColorLayer::create({255, 0, 0, 255}, Size{30, 12});
    auto selected = ColorLayer::create({0, 255, 0, 255}, Size{30, 12});
    auto disabled = ColorLayer::create({0, 0, 255, 255}, Size{30, 12});
    int count = 0;
    auto entry = MenuItemImage::create(normal, selected, disabled, [&](MenuItem&) { ++count; });
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->contentSize(), (Size{30, 12}));
    // Joins the names of all visible pictures, so two shown at once would give "normalselected"
    // and fail the comparison.
    const auto shown = [&] {
        return std::string(normal->isVisible() ? "normal" : "") + (selected->isVisible() ? "selected" : "") +
               (disabled->isVisible() ? "disabled" : "");
    };
    EXPECT_EQ(shown(), "normal");
    entry->selected();
    EXPECT_EQ(shown(), "selected");
    entry->unselected();
    entry->setEnabled(false);
    EXPECT_EQ(shown(), "disabled");
    entry->activate();
    EXPECT_EQ(count, 0);

    // Without a usable normal picture no item is made at all, whether the picture is null or its
    // file is not found.
    EXPECT_EQ(MenuItemImage::create(NodePtr{}), nullptr);
    EXPECT_EQ(MenuItemImage::create("no-such-picture.png"), nullptr);
}

TEST_F(MenuTest, APictureGivenLaterStandsBeneathTheItemsCaption)
{
    auto entry = MenuItemImage::create(ColorLayer::create({255, 0, 0, 255}, Size{30, 12}));
    ASSERT_TRUE(entry);
    auto caption = ColorLayer::create({255, 255, 255, 255}, Size{10, 4});
    entry->addChild(caption);
    // Each new picture arrives after the caption; ordered by arrival alone it would cover it.
    for (NodePtr picture :
         {ColorLayer::create({0, 0, 255, 255}, Size{30, 12}), ColorLayer::create({0, 255, 0, 255}, Size{30, 12})}) {
        entry->setNormalImage(picture);
        const std::vector<NodePtr>& drawn = entry->sortedChildren();
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back(), caption) << "the caption is drawn last, above every picture";
    }
}

} // namespace
} // namespace zelt
