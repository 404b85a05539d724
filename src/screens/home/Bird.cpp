/*
 * Builds a small sprite that runs two endless actions side by side: a wing animation and a flight
 * along a curve, followed by a pause. creatBird makes the object first and then calls initt, which
 * needs a shared owner to exist already, and hands back null if the first picture is missing.
 */
#include "screens/home/Bird.h"

#include "base/Format.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionPath.h"
#include "engine/Animation.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

#include <array>
#include <utility>

namespace zelt {
namespace {

constexpr float BIRD_SCALE = 0.2f;
constexpr int WING_FRAMES = 4;
constexpr float SECONDS_PER_WING_FRAME = 0.3f;

/// The flight path after its starting point: (window width x k / 77, window height x f).
constexpr std::array<std::pair<int, float>, 21> FLIGHT{{
    {4, 0.04f},  {6, 0.08f},  {8, 0.14f},  {10, 0.19f}, {12, 0.24f}, {15, 0.29f}, {18, 0.34f},
    {21, 0.39f}, {24, 0.44f}, {27, 0.47f}, {30, 0.49f}, {35, 0.51f}, {40, 0.53f}, {45, 0.55f},
    {50, 0.57f}, {55, 0.59f}, {60, 0.61f}, {65, 0.63f}, {70, 0.65f}, {77, 0.67f}, {90, 0.69f},
}};
// Column 77 is the right edge: in a window 770 points wide, k = 4 lies at x 40 and the last point,
// k = 90, at x 900, so the bird rests outside.
constexpr float FLIGHT_COLUMNS = 77;

std::vector<Vec2> flightPath()
{
    const Size window = kit::windowSize();
    std::vector<Vec2> points{{0, 0}};
    for (const auto& [k, f] : FLIGHT)
        points.push_back({window.width * static_cast<float>(k) / FLIGHT_COLUMNS, window.height * f});
    return points;
}

} // namespace

std::shared_ptr<Bird> Bird::creatBird()
{
    auto bird = std::make_shared<Bird>();
    return bird->initt() ? bird : nullptr;
}

bool Bird::initt()
{
    const LoadPvrCczImage* pictures = LoadPvrCczImage::GetSingleton();
    m_sprite = kit::picture("QV_Bird_0.png");
    if (!m_sprite)
        return false;
    m_sprite->setScale(BIRD_SCALE);
    m_sprite->setPosition(0, 0);
    addChild(m_sprite);

    Animation wings;
    wings.delayPerFrame = SECONDS_PER_WING_FRAME;
    wings.restoreOriginalFrame = true;
    // Missing frames are skipped; with none at all the bird glides without flapping. All four give
    // a wing beat of 1.2 seconds.
    for (int k = 0; k < WING_FRAMES; ++k)
        if (SpriteFramePtr frame = pictures->getSpriteFrameByName(formatText("QV_Bird_%d%s", k, ".png")))
            wings.frames.push_back(std::move(frame));
    if (!wings.frames.empty())
        m_sprite->runAction(repeatForever(animate(std::move(wings))));

    // The sprite's action holds this callback and the bird holds the sprite, so a strong pointer
    // here would keep the bird alive for good.
    std::weak_ptr<Node> self = shared_from_this();
    m_sprite->runAction(repeatForever(
        sequence(splineTo(LAP_SECONDS, flightPath(), 0), delay(REST_SECONDS), callWithNode([self](Node& node) {
                     if (const auto bird = std::static_pointer_cast<Bird>(self.lock()))
                         bird->itemback(&node);
                 }))));
    return true;
}

// Only initt starts the actions, so a bird that has left does not fly again when it is put back.
void Bird::onExit()
{
    stopAllActions();
    if (m_sprite)
        m_sprite->stopAllActions();
    Layer::onExit();
}

} // namespace zelt
