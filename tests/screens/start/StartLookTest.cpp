// The start-up screens over the published content at each window size the game supports: what the code places
// by window fractions and what it places by the sizes of pictures must still fit together.
#include "screens/HeadlessGame.h"
#include "screens/NodeSearch.h"

#include "screens/start/RoleCreationScreen.h"
#include "screens/start/StartPictures.h"
#include "services/EventSystem.h"

#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zelt {
namespace {

// Turns 640 by 960 into "640x960". The name becomes part of a test's name, where GoogleTest takes
// only letters, digits and underscores, so the casts to int matter: a printed float would bring in
// a decimal point.
std::string sizeName(Size size)
{
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

/// The shown nodes of that name under `root`, depth first.
void collect(const Node& root, std::string_view name, std::vector<const Node*>& found)
{
    // A hidden node ends the descent, so a visible child of a hidden parent is not reported
    // either.
    if (!root.isVisible())
        return;
    if (root.name() == name)
        found.push_back(&root);
    for (const NodePtr& child : root.children())
        collect(*child, name, found);
}

// Gives the first match, a parent before its children, or null when nothing of that name is shown.
// The running scene owns the node, so the pointer must not be kept across a change of screen.
const Node* shownNode(const testing::HeadlessGame& game, std::string_view name)
{
    std::vector<const Node*> found;
    collect(*game.director->runningScene(), name, found);
    return found.empty() ? nullptr : found.front();
}

// Touching edges count as inside, so a box lies inside itself.
bool inside(const Rect& inner, const Rect& outer)
{
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

std::string describe(const Rect& box)
{
    return "(" + std::to_string(box.minX()) + ", " + std::to_string(box.minY()) + ") to (" +
           std::to_string(box.maxX()) + ", " + std::to_string(box.maxY()) + ")";
}

class StartLook : public ::testing::TestWithParam<Size> {};

TEST_P(StartLook, TheBackgroundsCoverTheWindowWithOneScale)
{
    testing::HeadlessGame game(GetParam());
    const Size window = GetParam();
    for (const GAME_EVENT_ID screen : {GAME_EVENT_LOGO_SHOW, GAME_EVENT_LOGIN_SHOW, GAME_EVENT_SELECTROLE_SHOW}) {
        // Screens left up from the previous round could own a backdrop too, and the search would
        // return whichever comes first in the scene.
        game.hideAll();
        game.raise(screen);
        game.frames(2);
        const Node* backdrop = shownNode(game, BACKDROP_NAME);
        ASSERT_TRUE(backdrop) << "screen event " << screen;
        EXPECT_FLOAT_EQ(backdrop->scaleX(), backdrop->scaleY()) << "screen event " << screen;
        // The window is the inner box here: the backdrop may overhang the window but must not
        // leave a strip of it bare.
        EXPECT_TRUE(inside({0, 0, window.width, window.height}, testing::windowBox(*backdrop)))
            << "screen event " << screen << ": " << describe(testing::windowBox(*backdrop));
    }
}

TEST_P(StartLook, TheRoleStageHoldsTheCardsAndTheNameRowAndLeavesTheStartButtonBelowIt)
{
    testing::HeadlessGame game(GetParam());
    game.raise(GAME_EVENT_SELECTROLE_SHOW);
    game.frames(2);
    const Node* stage = shownNode(game, selectRoleView::STAGE_NAME);
    ASSERT_TRUE(stage);
    const Rect stageBox = testing::windowBox(*stage);
    for (const char* held : {"card-0", "card-1", "card-2", "name-box", "random-name"}) {
        const Node* node = shownNode(game, held);
        ASSERT_TRUE(node) << held;
        EXPECT_TRUE(inside(testing::windowBox(*node), stageBox))
            << held << " at " << describe(testing::windowBox(*node)) << " on a stage at " << describe(stageBox);
    }
    const Node* start = shownNode(game, "enter-game");
    ASSERT_TRUE(start);
    // Window points grow upwards, so the button's top edge has to be lower than the stage's bottom
    // edge.
    EXPECT_LT(testing::windowBox(*start).maxY(), stageBox.minY()) << describe(testing::windowBox(*start));
}

/// The box in the window of what a picture draws: its pixels that are more than half opaque.
Rect drawnBox(Sprite& sprite)
{
    const TexturePtr& texture = sprite.texture();
    if (!texture)
        return {};
    const raster::Picture picture = texture->picture();
    const Rect rect = sprite.textureRect();
    // The box starts inside out and shrinks onto the pixels found. The far edges are exclusive: a
    // single pixel at (3, 4) gives x from 3 to 4 and y from 4 to 5. With no pixel found x1 stays
    // 0, and the empty box is returned.
    int x0 = picture.width, y0 = picture.height, x1 = 0, y1 = 0;
    for (int y = static_cast<int>(rect.minY()); y < static_cast<int>(rect.maxY()); ++y)
        for (int x = static_cast<int>(rect.minX()); x < static_cast<int>(rect.maxX()); ++x)
            if ((picture.pixels[y * picture.pitch + x] >> 24) > 128) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
    if (x1 <= x0)
        return {};
    // Picture rows run from the top; the node's points from the bottom.
    const float height = rect.size.height;
    // With a height of 40 and drawn rows 5 to 30, the lower corner is at 40 - 30 = 10 and the
    // upper one at 40 - 5 = 35.
    const Vec2 a = sprite.convertToWorldSpace({x0 - rect.minX(), height - (y1 - rect.minY())});
    const Vec2 b = sprite.convertToWorldSpace({x1 - rect.minX(), height - (y0 - rect.minY())});
    // Taking the minimum and the absolute difference keeps the size positive even if the node's
    // transform mirrors the picture.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

TEST_P(StartLook, TheSelectionFrameStandsEvenlyRoundEachCardItChooses)
{
    testing::HeadlessGame game(GetParam());
    game.raise(GAME_EVENT_SELECTROLE_SHOW);
    game.frames(2);
    const Node* stage = shownNode(game, selectRoleView::STAGE_NAME);
    ASSERT_TRUE(stage);
    // The frame and the card choice belong to the view, which is reached as the stage's direct
    // parent; another node put between them would make this cast null.
    auto* role = dynamic_cast<selectRoleView*>(stage->parent());
    ASSERT_TRUE(role);
    for (int card = 0; card < static_cast<int>(selectRoleView::HEROES.size()); ++card) {
        SCOPED_TRACE("card " + std::to_string(card));
        role->selectRole(card);
        game.frames(1);
        const Node* button = shownNode(game, "card-" + std::to_string(card));
        ASSERT_TRUE(button);
        auto* face = dynamic_cast<Sprite*>(static_cast<const MenuItemImage*>(button)->normalImage());
        ASSERT_TRUE(face);
        const Rect body = drawnBox(*face);
        const Rect frame = drawnBox(*role->highlight());
        // An empty box means nothing was drawn, and comparing borders against it would say nothing
        // about the frame.
        ASSERT_FALSE(body.size.width == 0 || frame.size.width == 0);
        // Without this check a frame smaller than the card could pass, since borders that are
        // equally negative are even too.
        EXPECT_TRUE(inside(body, frame)) << describe(body) << " in a frame at " << describe(frame);
        // Even borders on either side, to the nearest pixel of the drawn pictures at this scale.
        EXPECT_NEAR(body.minX() - frame.minX(), frame.maxX() - body.maxX(), 2) << describe(body) << describe(frame);
        EXPECT_NEAR(body.minY() - frame.minY(), frame.maxY() - body.maxY(), 2) << describe(body) << describe(frame);
    }
}

// Each test above runs once per size. The heights are 1.5, 1.775 and about 1.33 times the widths,
// so a layout tuned to one shape is also tried on a taller and a squatter one.
INSTANTIATE_TEST_SUITE_P(WindowSizes, StartLook, ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& info) { return sizeName(info.param); });

} // namespace
} // namespace zelt
