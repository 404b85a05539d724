/*
 * Checks that a scene at rest is redrawn where it changed, and only there. The fixture runs a
 * headless director on a clock it advances itself, builds a nested scene and lets it settle until
 * a frame draws no pixels. A test then changes one thing and runs single frames, reading the
 * renderer's pixel and mismatch counts or the number of draw calls one node received. The
 * comparison of kept commands with fresh ones visits every node, so the test that counts visits
 * turns it off.
 */
#include "engine/ActionInstant.h"
#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TextureCanvas.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace zelt {
namespace {

/// A node that counts the times it is drawn.
class Counted : public ColorLayer {
public:
    // Counts the visit and then draws as its base does, so the node takes part in the frame like
    // any other.
    void draw(Renderer& renderer, const Transform& world) override
    {
        ++draws;
        ColorLayer::draw(renderer, world);
    }
    int draws = 0;
};

/// A scene that has stood still for frames gives its commands again without its nodes being visited; what changes
/// deep inside it must be drawn all the same. Every frame is gathered afresh aside and compared with the one made of
/// what the nodes kept (`setCheckChanges`), so a change that leaves its node unmarked shows as a mismatch.
class Redraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        DirectorOptions options;
        options.frameSize = {320, 240};
        options.headless = true;
        // Time moves only when a test advances this clock, so the frames do not depend on the
        // speed of the machine.
        options.clock = clock;
        options.frameInterval = 1.0 / 30;
        director = Director::create(options);
        ASSERT_TRUE(director);
        director->renderer().setCheckChanges(true);
    }

    void TearDown() override
    {
        // The order matters: touches and nodes go first, as the canvas among the nodes was made
        // with the director's renderer, and the director follows. Emptying the shared cache keeps
        // textures from reaching the next test.
        TouchDispatcher::shared().cancelAll();
        nodes = {};
        director.reset();
        TextureCache::shared().removeAll();
    }

    void frames(int count)
    {
        // Each frame gets exactly one interval of time.
        for (int k = 0; k < count; ++k) {
            clock->advance(director->frameInterval());
            director->frame();
        }
    }

    // Noise from a fixed seed: the same seed gives the same picture on each run, and different
    // seeds give pictures whose exchange shows in the pixels.
    static TexturePtr speckled(int w, int h, unsigned seed)
    {
        std::mt19937 random(seed);
        // The cast comes first so that the product is worked out in size_t; each pixel takes four
        // bytes.
        std::vector<uint8_t> rgba(size_t(w) * h * 4);
        for (uint8_t& byte : rgba)
            byte = static_cast<uint8_t>(random());
        return Texture::fromPixels(w, h, rgba.data(), "speckled");
    }

    /// A backdrop, and under it panels nested three deep holding a picture, a label, a list in a scroll view and a
    /// clip; run until a frame draws nothing.
    void build()
    {
        // May run several times in one test: the new scene and nodes replace those of the round
        // before.
        Nodes& n = nodes;
        n.scene = Scene::create();
        director->runScene(n.scene);
        n.scene->addChild(ColorLayer::create({30, 40, 90, 255}, Size{320, 240}));
        n.panel = Node::create();
        // Cascading is off until asked for, and one of the changes colours this panel.
        n.panel->setCascadeColorEnabled(true);
        n.scene->addChild(n.panel);
        auto row = Node::create();
        row->setPosition(10, 10);
        n.panel->addChild(row);
        n.picture = Sprite::createWithTexture(speckled(24, 20, 1));
        n.picture->setPosition(40, 40);
        row->addChild(n.picture);
        n.other = Sprite::createWithTexture(speckled(24, 20, 2));
        // Lies 8 to the right of the first picture and 4 above it. Both are 24 x 20, so they
        // overlap by 16 x 16, and swapping their order changes pixels.
        n.other->setPosition(48, 44);
        row->addChild(n.other);
        n.label = Label::create("still", "Lato-Bold", 20);
        n.label->setPosition(150, 200);
        row->addChild(n.label);
        n.counted = std::make_shared<Counted>();
        n.counted->setContentSize({20, 20});
        n.counted->setPosition(280, 200);
        n.scene->addChild(n.counted);

        auto list = Node::create();
        for (int k = 0; k < 10; ++k) {
            // The red value goes from 40 to 220 over the ten strips and stays within a byte.
            // Neighbours differ, so scrolling shows.
            auto strip = ColorLayer::create({uint8_t(40 + 20 * k), 90, 60, 255}, Size{80, 18});
            strip->setPosition(0, 20.0f * k);
            list->addChild(strip);
        }
        list->setContentSize({80, 200});
        // The view shows 60 of the list's 200 units of height, which leaves room to scroll.
        n.scroll = ScrollView::create({80, 60}, list);
        n.scroll->setPosition(200, 20);
        row->addChild(n.scroll);

        n.clip = ClipNode::create({40, 30});
        n.clip->setPosition(100, 120);
        // At 60 x 60 it is larger than the 40 x 30 clip, so a grown clip uncovers more of it.
        n.inside = ColorLayer::create({200, 60, 60, 255}, Size{60, 60});
        n.clip->addChild(n.inside);
        row->addChild(n.clip);

        n.canvas = TextureCanvas::create(director->renderer(), 16, 16);
        // An assertion here ends only build(), not the test that called it; the same holds for the
        // one at its end.
        ASSERT_TRUE(n.canvas);
        auto blue = ColorLayer::create({20, 20, 200, 255}, Size{16, 16});
        n.canvas->render(*blue);
        n.drawn = Sprite::createWithTexture(n.canvas->texture());
        n.drawn->setPosition(20, 150);
        row->addChild(n.drawn);

        frames(3);
        // Changes are measured from this point: pixels drawn later come from the change and not
        // from the scene still settling.
        ASSERT_EQ(director->renderer().pixelsDrawn(), 0U) << "the scene stands still";
    }

    // Handles to the parts the tests change, since most of them sit several levels deep in the
    // tree.
    struct Nodes {
        ScenePtr scene;
        NodePtr panel;
        std::shared_ptr<Sprite> picture, other, drawn;
        std::shared_ptr<Label> label;
        std::shared_ptr<ScrollView> scroll;
        std::shared_ptr<ClipNode> clip;
        std::shared_ptr<ColorLayer> inside;
        std::shared_ptr<Counted> counted;
        std::unique_ptr<TextureCanvas> canvas;
    };

    // Shared with the director through its options, so advancing it here is what the director
    // sees.
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::unique_ptr<Director> director;
    // Declared after the director, so that the nodes would also be destroyed before it.
    Nodes nodes;
};

TEST_F(Redraw, AChangeInsideAStillSceneIsDrawn)
{
    struct Case {
        const char* change;
        std::function<void(Nodes&)> make;
    };
    // Each row makes one change to a freshly built scene. Rows differ in where the change starts:
    // on the node itself, on a node above it, in a texture it shows, or in an action that runs
    // during the frame.
    const Case cases[] = {
        {"moved", [](Nodes& n) { n.picture->setPosition(70, 50); }},
        {"hidden", [](Nodes& n) { n.picture->setVisible(false); }},
        {"re-textured", [](Nodes& n) { n.picture->setTexture(speckled(24, 20, 3)); }},
        {"a part of its picture",
         [](Nodes& n) {
             n.picture->setTextureRect({{2, 2}, {10, 10}});
         }},
        {"mirrored", [](Nodes& n) { n.picture->setFlippedX(true); }},
        {"recoloured",
         [](Nodes& n) {
             n.picture->setColor({255, 0, 0});
         }},
        {"faded", [](Nodes& n) { n.picture->setOpacity(90); }},
        {"a colour cascaded from above",
         [](Nodes& n) {
             n.panel->setColor({0, 255, 0});
         }},
        {"text", [](Nodes& n) { n.label->setString("moved on"); }},
        {"reordered", [](Nodes& n) { n.picture->setLocalZOrder(5); }},
        {"scrolled",
         [](Nodes& n) {
             n.scroll->setContentOffset({0, -30});
         }},
        {"a clip grown",
         [](Nodes& n) {
             n.clip->setContentSize({60, 50});
         }},
        {"a picture drawn into",
         [](Nodes& n) {
             // Touches no node of the scene: only the content of the texture changes, and the
             // sprite showing it must be drawn again all the same.
             n.canvas->render(*ColorLayer::create({250, 200, 20, 255}, Size{16, 16}));
         }},
        {"added inside a callback",
         [](Nodes& n) {
             // The child is added while the frame runs its actions, not before the frame starts,
             // and must still appear in that frame.
             n.picture->runAction(call([&n] {
                 auto late = ColorLayer::create({244, 236, 216, 255}, Size{30, 20});
                 late->setPosition(5, 5);
                 n.picture->addChild(late);
             }));
         }},
        {"removed inside a callback", [](Nodes& n) { n.other->runAction(removeSelf()); }},
        {"moved to another parent",
         [](Nodes& n) {
             // Leaves one parent and joins another between two frames: the old place has to be
             // cleared and the new one drawn inside the clip.
             const NodePtr keep = n.other;
             n.other->removeFromParent(false);
             n.clip->addChild(keep);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        director->renderer().setCheckChanges(true);
        build();
        c.make(nodes);
        frames(1);
        // Guards the comparison below: a change with no visible effect would give matching frames
        // and prove nothing.
        EXPECT_GT(director->renderer().pixelsChanged(), 0U) << "the change is drawn";
        EXPECT_EQ(director->renderer().mismatchedFrames(), 0);
        // A second frame, with no new change, checks what the nodes kept from the frame that drew
        // the change.
        frames(1);
        EXPECT_EQ(director->renderer().mismatchedFrames(), 0);
    }
}

TEST_F(Redraw, WhatDidNotChangeIsNotVisited)
{
    // The check gathers every frame afresh, visiting every node.
    director->renderer().setCheckChanges(false);
    build();
    // Building already drew the node, so only the difference from here counts.
    const int before = nodes.counted->draws;
    // Both changes are to nodes in the row, while the counted node hangs directly from the scene.
    nodes.picture->setPosition(60, 60);
    nodes.label->setString("again");
    frames(2);
    EXPECT_EQ(nodes.counted->draws, before) << "a node beside the change is not drawn again";
    nodes.counted->setOpacity(128);
    frames(1);
    // Exactly one more: the node is visited for its own change, and once in that frame.
    EXPECT_EQ(nodes.counted->draws, before + 1) << "drawn again once changed";
}

} // namespace
} // namespace zelt
