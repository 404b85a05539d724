// Opens every screen of the registry by the events it answers, at each window size the game supports, and
// fails on any picture, text, layout member or table cell that is missing. A new screen is walked without new
// test code. With ZELT_SCREENSHOTS set to a folder, each screen's first shown frame is saved there.
#include "HeadlessGame.h"

#include "screens/home/MainNavgView.h"
#include "services/EventSystem.h"
#include "ui/BaseView.h"
#include "ui/UI.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace zelt {
namespace {

/// Long enough for a screen's entry animations to end.
constexpr int ENTRY_FRAMES = 60;

class RegistryWalk : public ::testing::TestWithParam<Size> {};

/// The navigation bar's button lit on each screen a button stands for; every other screen lights none.
const std::map<std::string, int> LIT_ENTRY{{"MainPageUI", MainNavgView::HOME},
                                           {"TeamListUI", MainNavgView::TEAM},
                                           {"LevelListUI", MainNavgView::CAMPAIGN},
                                           {"ActivityQiYuUI", MainNavgView::ADVENTURE},
                                           {"SecretStoreUI", MainNavgView::STORE}};

const MainNavgView* navigationBarIn(const Node& node)
{
    for (const auto& child : node.children()) {
        if (const auto* bar = dynamic_cast<const MainNavgView*>(child.get()))
            return bar;
        if (const MainNavgView* inside = navigationBarIn(*child))
            return inside;
    }
    return nullptr;
}

std::string sizeName(Size size)
{
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

TEST_P(RegistryWalk, EveryScreenOpensWithNothingMissing)
{
    testing::HeadlessGame game(GetParam());
    ASSERT_EQ(game.missing, 0);
    const char* shots = std::getenv("ZELT_SCREENSHOTS");
    const std::filesystem::path folder = shots ? std::filesystem::path(shots) / sizeName(GetParam()) : "";
    if (shots)
        std::filesystem::create_directories(folder);

    const auto& screens = UISystem::GetSingleton()->screens();
    ASSERT_FALSE(screens.empty());
    std::set<std::string> opened;
    for (const auto& screen : screens) {
        const std::string name = screen->GetClassName();
        for (const GAME_EVENT_ID id : std::vector(screen->caredEvents())) {
            // The tutorial event is addressed by name; the others come without arguments.
            std::vector<std::string> arguments;
            if (id == GAME_EVNET_GUIDE_SHOW)
                arguments.push_back(screen->GetName());
            const int before = game.missing;
            game.raise(id, arguments);
            // Read at once: a screen may close itself within the next frames (the update screen does when the
            // update check fails, which happens in real time).
            const bool shown = screen->IsShow();
            game.frames(3);
            EXPECT_EQ(game.missing, before) << name << " after event " << id;
            if (!shown || opened.contains(name))
                continue;
            opened.insert(name);
            game.frames(ENTRY_FRAMES);
            EXPECT_EQ(game.missing, before) << name << " while it enters";
            if (shots)
                game.director->screenshot((folder / (name + ".png")).string());
            if (const Node* window = screen->GetWindow())
                if (const MainNavgView* bar = navigationBarIn(*window)) {
                    const auto lit = LIT_ENTRY.find(name);
                    EXPECT_EQ(bar->highlighted(), lit == LIT_ENTRY.end() ? 0 : lit->second) << name;
                }
        }
        game.hideAll();
        game.frames(2);
    }
    // Every screen that takes input opens on one of its own events.
    for (const auto& screen : screens)
        if (screen->IsHandler())
            EXPECT_TRUE(opened.contains(screen->GetClassName())) << screen->GetClassName() << " never opened";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, RegistryWalk, ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& info) { return sizeName(info.param); });

} // namespace
} // namespace zelt
