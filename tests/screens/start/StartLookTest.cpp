// The start-up screens over the published content at each window size the game supports: what the code places
// by window fractions and what it places by the sizes of pictures must still fit together.
#include "screens/HeadlessGame.h"

#include "screens/start/RoleCreationScreen.h"
#include "screens/start/StartPictures.h"
#include "services/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zelt {
namespace {

std::string sizeName(Size size)
{
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

/// The shown nodes of that name under `root`, depth first.
void collect(const Node& root, std::string_view name, std::vector<const Node*>& found)
{
    if (!root.isVisible())
        return;
    if (root.name() == name)
        found.push_back(&root);
    for (const NodePtr& child : root.children())
        collect(*child, name, found);
}

const Node* shownNode(const testing::HeadlessGame& game, std::string_view name)
{
    std::vector<const Node*> found;
    collect(*game.director->runningScene(), name, found);
    return found.empty() ? nullptr : found.front();
}

/// The box a node covers in the window.
Rect windowBox(const Node& node)
{
    const Vec2 a = node.convertToWorldSpace({0, 0});
    const Vec2 b = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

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
        game.hideAll();
        game.raise(screen);
        game.frames(2);
        const Node* backdrop = shownNode(game, BACKDROP_NAME);
        ASSERT_TRUE(backdrop) << "screen event " << screen;
        EXPECT_FLOAT_EQ(backdrop->scaleX(), backdrop->scaleY()) << "screen event " << screen;
        EXPECT_TRUE(inside({0, 0, window.width, window.height}, windowBox(*backdrop)))
            << "screen event " << screen << ": " << describe(windowBox(*backdrop));
    }
}

TEST_P(StartLook, TheRoleStageHoldsTheCardsAndTheNameRowAndLeavesTheStartButtonBelowIt)
{
    testing::HeadlessGame game(GetParam());
    game.raise(GAME_EVENT_SELECTROLE_SHOW);
    game.frames(2);
    const Node* stage = shownNode(game, selectRoleView::STAGE_NAME);
    ASSERT_TRUE(stage);
    const Rect stageBox = windowBox(*stage);
    for (const char* held : {"card-0", "card-1", "card-2", "name-box", "random-name"}) {
        const Node* node = shownNode(game, held);
        ASSERT_TRUE(node) << held;
        EXPECT_TRUE(inside(windowBox(*node), stageBox))
            << held << " at " << describe(windowBox(*node)) << " on a stage at " << describe(stageBox);
    }
    const Node* start = shownNode(game, "enter-game");
    ASSERT_TRUE(start);
    EXPECT_LT(windowBox(*start).maxY(), stageBox.minY()) << describe(windowBox(*start));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, StartLook, ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& info) { return sizeName(info.param); });

} // namespace
} // namespace zelt
