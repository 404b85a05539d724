// Reads any bytes as a screen's layout, with every kind of engine node and an include at hand, and draws what it
// makes once. A layout that does not read gives no node; one that reads gives a tree no deeper than the bound.
#include "engine/Layout.h"
#include "base/Missing.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace zelt;

struct Stage {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zelt-fuzz-layout-" + std::to_string(::getpid()));
    std::unique_ptr<Director> director;
    Files files;

    Stage()
    {
        observeMissing([] {});
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Part.layout") << "<layout>\n  <Node name=\"part\" size=\"50%,10\">\n"
                                                 "    <Sprite picture=\"none.png\"/>\n  </Node>\n</layout>\n";
        files.addSearchPath(folder);
        DirectorOptions options;
        options.frameSize = {64, 48};
        options.headless = true;
        director = Director::create(options);
        if (!director)
            std::abort();
    }
    ~Stage() { std::filesystem::remove_all(folder); }
};

int depth(const Node& node)
{
    int deepest = 0;
    for (const NodePtr& child : node.children())
        deepest = std::max(deepest, depth(*child));
    return 1 + deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Stage stage;
    std::ofstream(stage.folder / "Fuzz.layout", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    stage.files.purgeCachedPaths();
    const NodePtr root = Layout::read("Fuzz.layout", {}, stage.files);
    if (!root)
        return 0;
    // However the text nests, the tree it reads into stays within the reader's bound.
    if (depth(*root) > 64)
        std::abort();
    const ScenePtr scene = Scene::create();
    scene->addChild(root);
    stage.director->runScene(scene);
    stage.director->frame();
    return 0;
}
