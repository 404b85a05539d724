/*
 * Plays small battle widgets (tips, a status bar, effect animations, a line and a bullet) on a
 * live scene and checks how long each lasts and how it looks meanwhile. A test hands a widget to
 * the shared layer through add, then advances the scene with step or stepUntil. Removal is
 * observed from outside: holds looks for the widget's address among the layer's children. Expected
 * times allow for a frame or so, because the clock moves in steps of FRAME.
 */
#include "BattleStage.h"

#include "engine/BitmapLabel.h"
#include "screens/battle/FightTips.h"
#include "screens/battle/SkillAnimation.h"
#include "ui/EffectAnimation.h"

namespace zelt {
namespace {

/// The battle's self-running widgets on the running scene, stepped in frames of 0.05 s.
class BattleWidgetsTest : public testing::BattleStage {
protected:
    void SetUp() override
    {
        BattleStage::SetUp();
        addBattlePictures();
        // Widgets hang under a layer of their own, so the scene's other children cannot be
        // mistaken for them in holds.
        layer = Node::create();
        scenes->GetCurrentScene()->addChild(layer);
    }

    template <class Widget>
    Widget* add(std::shared_ptr<Widget> widget)
    {
        // The pointer is taken before the move empties the shared pointer. From then on the layer
        // owns the widget, so once it has left the layer the returned pointer may dangle and is
        // fit for holds alone.
        Widget* raw = widget.get();
        layer->addChild(std::move(widget));
        return raw;
    }

    bool holds(const Node* node) const
    {
        // Compares addresses without following them, so it may be asked about a widget that has
        // already been destroyed.
        return std::any_of(layer->children().begin(), layer->children().end(),
                           [node](const NodePtr& child) { return child.get() == node; });
    }

    /// Steps until `done` or `limit` seconds; the seconds it took.
    float stepUntil(const std::function<bool()>& done, float limit = 20)
    {
        float time = 0;
        // The condition is tested before each step, so one that already holds costs 0 s. Running
        // into the limit is not reported here: the caller's check of the returned time has to
        // notice it.
        while (!done() && time < limit) {
            step(FRAME);
            time += FRAME;
        }
        return time;
    }

    static constexpr float FRAME = 0.05f;
    NodePtr layer;
};

TEST_F(BattleWidgetsTest, ANumberPicksItsFontBySignAndStressAndWordsIgnoreTheValue)
{
    struct Case {
        int kind, value;
        bool emphasis;
        const char *font, *text;
    };
    // The sign is turned round in the text: a value of 35 is a loss shown as "-35", and -35 is a
    // gain shown as "+35". For kind 0 stress matters to a loss, yellow against red; kind 1 stays
    // blue either way.
    for (const Case c : {Case{0, 35, false, "n_largeYellow.fnt", "-35"}, Case{0, 35, true, "n_red.fnt", "-35"},
                         Case{0, -35, true, "n_green.fnt", "+35"}, Case{1, 12, true, "n_blue.fnt", "-12"},
                         Case{1, -8, false, "n_blue.fnt", "+8"}}) {
        auto tips = FightTips::createWith(c.kind, c.value, 0, c.emphasis);
        ASSERT_EQ(tips->children().size(), 1u);
        const auto* label = dynamic_cast<const BitmapLabel*>(tips->children()[0].get());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->fontFile(), c.font) << c.value;
        EXPECT_EQ(label->string(), c.text);
    }
    // These kinds show a sprite in place of a label, so the value 999 has nowhere to appear.
    for (int kind = 2; kind <= 5; ++kind) {
        auto tips = FightTips::createWith(kind, 999, 0, true);
        ASSERT_EQ(tips->children().size(), 1u);
        EXPECT_TRUE(dynamic_cast<const Sprite*>(tips->children()[0].get())) << kind;
    }
    // An unknown kind still yields a tip, but one without children.
    EXPECT_TRUE(FightTips::createWith(9, 1, 0, false)->children().empty());
}

TEST_F(BattleWidgetsTest, ATipShowsAfterItsDelayAndLeavesEightTenthsLater)
{
    FightTips* tips = add(FightTips::createWith(FightTips::HP_CHANGE, 20, 0.5f, false));
    EXPECT_FALSE(tips->isVisible());
    const float shown = stepUntil([&] { return tips->isVisible(); });
    // The range 0.495 to 0.555 admits the tenth and the eleventh frame, since summed steps of 0.05
    // may fall just under the delay of 0.5.
    EXPECT_NEAR(shown, 0.525f, 0.03f);
    // stepUntil counts from zero on each call, so the first wait is added to get the time since
    // the tip was made: 0.5 + 0.8 = 1.3 s, or one frame later.
    const float gone = shown + stepUntil([&] { return !holds(tips); });
    EXPECT_NEAR(gone, 1.325f, 0.04f);
}

TEST_F(BattleWidgetsTest, ABarGlidesAtAShareOfTheWindowAndClampsItsTarget)
{
    StatusBar* bar = add(StatusBar::createWith("QV_HP.png"));
    EXPECT_FLOAT_EQ(bar->currentLength(), 98);
    bar->setUpdateLen(-0.2f);
    EXPECT_EQ(bar->targetFraction(), 0);
    // 8 % of 640 points a second: 98 points take about 1.9 s.
    const float emptied = stepUntil([&] { return bar->currentLength() == 0; });
    EXPECT_NEAR(emptied, 98 / (0.08f * 640), 0.1f);
    // Reaching the target ends the bar's own update; setting a new target below has to start it
    // again.
    EXPECT_FALSE(bar->isScheduled("update"));

    bar->setUpdateLen(1.7f);
    EXPECT_EQ(bar->targetFraction(), 1);
    // A frame moves the bar by at most 51.2 * 0.05 = 2.56 points, so after two it is still far
    // from 98 and the next target catches it in mid-glide.
    step(FRAME);
    step(FRAME);
    const float midway = bar->currentLength();
    bar->setUpdateLen(0);
    step(FRAME);
    EXPECT_LT(bar->currentLength(), midway); // turned from where it stood
    // A target equal to the present length leaves nothing to glide, and one frame is enough to end
    // the update.
    bar->setUpdateLen(bar->currentLength() / 98);
    step(FRAME);
    EXPECT_FALSE(bar->isScheduled("update"));
}

TEST_F(BattleWidgetsTest, AnAnimationEndsAfterItsFramesAndHidesWhenKept)
{
    addEffect("eff_test", 5);
    const FrameList& frames = loadEffectFrames("eff_test");
    ASSERT_EQ(frames.size(), 5u);
    // The three differ in their flags: the first is removed at its end, the second is kept but
    // hidden, the third loops.
    SkillAnimation* removed = add(SkillAnimation::createWith(frames, 1, 0.2f, false, false, 0));
    SkillAnimation* kept = add(SkillAnimation::createWith(frames, 1, 0.2f, false, true, 0.5f));
    SkillAnimation* looping = add(SkillAnimation::createWith(frames, 1, 0.2f, true, false, 0));
    for (auto* animation : {removed, kept, looping})
        animation->playAnimation();
    // Five frames of 0.2 s make 1.0 s. The 0.5 passed to the kept one does not count toward its
    // play time.
    EXPECT_FLOAT_EQ(removed->getPlayTime(), 1.0f);
    EXPECT_FLOAT_EQ(kept->getPlayTime(), 1.0f);
    EXPECT_NEAR(stepUntil([&] { return !holds(removed); }), 1.0f, 0.06f);
    stepUntil([&] { return !kept->isVisible(); });
    EXPECT_TRUE(holds(kept));
    // Five more seconds are five whole passes of the looping animation.
    step(5);
    EXPECT_TRUE(holds(looping) && looping->isVisible());
    EXPECT_FALSE(SkillAnimation::createWith({}, 1, 0.2f, false, false, 0)); // a missing sheet shows nothing
}

TEST_F(BattleWidgetsTest, ALineStretchesAlongItsLongerSideAndTurnsTowardItsEnd)
{
    struct Case {
        Vec2 end;
        float rotation;
    };
    // Both ends are 300 points from the start at {100, 100}. The image is 100 high, so it is
    // scaled by 300 / 100 = 3 along its height. Straight up needs no turn, and to the right is 90
    // degrees.
    for (const Case c : {Case{{100, 400}, 0}, Case{{400, 100}, 90}}) {
        auto image = Node::create();
        image->setContentSize({30, 100});
        image->setAnchorPoint({0.5f, 0.5f});
        Node* raw = image.get();
        SkillLine* line = add(SkillLine::createWith({100, 100}, c.end, std::move(image), 0.3f, 1.5707964f));
        EXPECT_FLOAT_EQ(raw->scaleY(), 3.0f);
        EXPECT_NEAR(raw->rotation(), c.rotation, 1e-3f);
        EXPECT_NEAR(stepUntil([&] { return !holds(line); }), 0.3f, 0.06f);
    }
}

TEST_F(BattleWidgetsTest, ABulletStopsShortOfItsTargetAndNeverPassesIt)
{
    writeTable("Skill.tab",
               testing::TableText(testing::skillTypes()).row(7, {{testing::skill_column::STOP_SHORT, "0.1"}}).text());
    auto image = Node::create();
    Node* raw = image.get();
    // 400 points to go, 96 of them short (0.1 of 960), at 304 points a second: one second.
    SkillBullet* bullet = add(SkillBullet::createWith({100, 100}, {100, 500}, 304, std::move(image), 1.5707964f, 7));
    EXPECT_FLOAT_EQ(bullet->getPlayTime(), 1.0f);
    float highest = 0;
    const float flight = stepUntil([&] {
        // This test must come before the position is read: the image belongs to the bullet, so raw
        // may dangle once the bullet has left the layer.
        if (!holds(bullet))
            return true;
        highest = std::max(highest, raw->position().y);
        return false;
    });
    EXPECT_NEAR(flight, 1.0f, 0.06f);
    // The start at 100 plus the 304 points of flight.
    EXPECT_LE(highest, 404);

    for (const float speed : {0.0f, 300.0f}) {
        // The near target is 50 points away, less than the 96 to stop short, so no way is left to
        // fly. Either case gives a play time that is not positive, and the bullet goes on its
        // first step.
        const Vec2 target = speed > 0 ? Vec2{100, 150} : Vec2{100, 500}; // within the stop-short distance, or no speed
        SkillBullet* still = add(SkillBullet::createWith({100, 100}, target, speed, Node::create(), 0, 7));
        EXPECT_LE(still->getPlayTime(), 0);
        step(FRAME);
        EXPECT_FALSE(holds(still)) << speed;
    }
}

TEST_F(BattleWidgetsTest, AnEffectTakesNumberedFramesUpToTheFirstGapAndStopsWhenAsked)
{
    // Registers frames as sheet, index and ".png", such as "gap4.png". They share one 16 by 16
    // texture, whose buffer needs 4 bytes a pixel.
    const auto addFrames = [](const std::string& sheet, std::initializer_list<int> indices) {
        const std::vector<uint8_t> rgba(16 * 16 * 4, 90);
        const auto texture = Texture::fromPixels(16, 16, rgba.data(), sheet);
        for (const int k : indices)
            SpriteFrameCache::shared().add(sheet + std::to_string(k) + ".png",
                                           std::make_shared<const SpriteFrame>(SpriteFrame{texture, {0, 0, 16, 16}}));
    };
    addFrames("levelup", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
    addFrames("gap", {0, 1, 2, 3, 4, 6, 7, 8, 9});
    // The second argument caps the count: 23 frames exist below 30, and a cap of 10 cuts them to
    // 10. In "gap" number 5 is missing, so 0 to 4 are taken and 6 to 9 are never reached.
    EXPECT_EQ(EffectAnimation::getAnimationFramesArray("levelup", 30).size(), 23u);
    EXPECT_EQ(EffectAnimation::getAnimationFramesArray("levelup", 10).size(), 10u);
    EXPECT_EQ(EffectAnimation::getAnimationFramesArray("gap", 30).size(), 5u);
    // Without a first frame there is no animation, and the result is null.
    EXPECT_FALSE(EffectAnimation::createWith("absent", 30, 1, 0.03f, false, false, 0));

    auto made = EffectAnimation::createWith("levelup", 30, 2.2f, 0.03f, true, true, 0);
    ASSERT_TRUE(made);
    // The 23 frames found are what counts, not the 30 asked for: 23 * 0.03 = 0.69 s.
    EXPECT_NEAR(made->getPlayTime(), 0.69f, 1e-4f);
    EffectAnimation* looping = add(std::move(made));
    looping->playAnimation();
    step(2); // well past its first pass
    EXPECT_TRUE(holds(looping));
    looping->stopAnimation();
    // One frame is stepped before looking, so the test does not require the removal to happen
    // inside stopAnimation itself.
    step(FRAME);
    EXPECT_FALSE(holds(looping));
}

} // namespace
} // namespace zelt
