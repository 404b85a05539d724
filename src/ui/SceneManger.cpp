/*
 * Switches between scenes, adds and removes the windows on them, and decides which window gets the
 * touches. Initial sets the search paths, screen size and touch filter and must come before
 * EnterScene, which does nothing without a director. The filter passes touches to nodes below
 * m_root, which handler windows, the busy overlay and FrontChild can set. Scenes and windows are
 * held weakly here, so they live as long as the scene tree or others keep them. Release drops the
 * filter and these links.
 */
#include "ui/SceneManger.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/TextureCanvas.h"
#include "engine/Touch.h"
#include "services/GlobalData.h"
#include "services/ResourceCheck.h"
#include "services/SoundSystem.h"
#include "ui/BaseView.h"
#include "ui/LoadPvrCczImage.h"

#include <algorithm>
#include <utility>

namespace zelt {
namespace {

constexpr double FRAME_INTERVAL = 1.0 / 45;
constexpr float DESIGN_WIDTH = 768;
constexpr float DESIGN_HEIGHT = 1024;
constexpr const char* SHOOT_FILE = "shoot.png";
constexpr const char* MUSIC_SUFFIX = ".mp3";

/// The game folders under the storage path, searched after the update folder.
constexpr const char* STORAGE_FOLDERS[] = {
    "phone",
    "phone/config",
    "phone/music",
    "phone/Published-iOS",
    "phone/Published-iOS/ccbResources",
    "phone/Published-iOS/resources-iphonehd",
};

std::string storagePath(const std::string& root, const char* folder)
{
    if (root.empty() || root.back() == '/')
        return root + folder;
    return root + "/" + folder;
}

} // namespace

bool isVisibleTransfer(const Node& node, bool selfOnly)
{
    if (!node.isVisible())
        return false;
    return !node.parent() || selfOnly || isVisibleTransfer(*node.parent(), false);
}

bool isChildTransfer(const Node& node, const Node* root)
{
    if (!root)
        return false;
    // Starts at the parent, so the root does not count as its own child.
    for (const Node* parent = node.parent(); parent; parent = parent->parent())
        if (parent == root)
            return true;
    return false;
}

SceneManger::Resolution SceneManger::resolutionFor(float frameHeight)
{
    // This exact match comes first, because 1136 would also pass the test for heights over 1024. A
    // height of 2048 gives type 4, 1024 type 3 and 960 type 2.
    if (frameHeight == 1136)
        return {1, {640, 1136}};
    if (frameHeight > 1024)
        return {4, {768, 1024}};
    if (frameHeight > 960)
        return {3, {768, 1024}};
    return {2, {640, 960}};
}

void SceneManger::Initial(unsigned, unsigned)
{
    m_topZ = 0;
    m_director = Director::GetSingleton();
    if (m_director)
        m_director->setFrameInterval(FRAME_INTERVAL);

    // Updates first, then the game folder of the storage; the paths the host gave stay behind them.
    std::vector<std::filesystem::path> paths;
    if (const ResourceCheck* updates = ResourceCheck::GetSingleton(); updates && !updates->getResPath().empty())
        paths.emplace_back(updates->getResPath());
    for (const char* folder : STORAGE_FOLDERS)
        paths.emplace_back(storagePath(m_storage, folder));
    for (const auto& path : paths)
        log::debug("========>path={}", path.string());
    // Keeps the paths that were already set but skips those listed above, so calling this again
    // does not list a folder twice.
    for (const auto& kept : Files::shared().searchPaths())
        if (std::find(paths.begin(), paths.end(), kept) == paths.end())
            paths.push_back(kept);
    Files::shared().setSearchPaths(std::move(paths));

    if (m_director) {
        const Resolution resolution = resolutionFor(m_director->frameSize().height);
        m_resolutionType = resolution.type;
        m_director->setDesignSize(resolution.design);
        const Size window = m_director->visibleSize();
        // The smaller ratio lets the layout fit both ways: a window of 640 by 960 gives min(0.833,
        // 0.9375) = 0.833.
        GlobalData::GetSingleton()->setScale(std::min(window.width / DESIGN_WIDTH, window.height / DESIGN_HEIGHT));
    }
    m_handlerWindows.clear();
    installTouchFilter();
    LoadPvrCczImage::GetSingleton()->setFristLoad(true);
}

void SceneManger::installTouchFilter()
{
    TouchDispatcher::shared().setFilter([this](const Node& node) {
        // With no live root nothing passes, so touches stay blocked until something becomes the
        // root.
        const NodePtr root = m_root.lock();
        return root && isVisibleTransfer(node, false) && isChildTransfer(node, root.get());
    });
}

void SceneManger::Release()
{
    // The filter captures this object, so it must be cleared before the object goes away.
    TouchDispatcher::shared().clearFilter();
    m_handlerWindows.clear();
    m_root.reset();
    for (auto& scene : m_scenes)
        scene.reset();
    m_director = nullptr;
}

ScenePtr SceneManger::GetScene(SCENE_STATUS status) const
{
    if (status < SCENE_START || status > SCENE_BATTLE)
        return nullptr;
    return m_scenes[static_cast<size_t>(status)].lock();
}

void SceneManger::EnterScene(SCENE_STATUS status)
{
    if (status < SCENE_START || status > SCENE_BATTLE || !m_director)
        return;
    ScenePtr scene = Scene::create();
    m_scenes[static_cast<size_t>(status)] = scene;
    m_topZ = 0;
    LoadPvrCczImage& sheets = *LoadPvrCczImage::GetSingleton();
    sheets.setLoadNewFrame(true);
    if (std::exchange(m_firstEnter, false)) {
        sheets.removeUnUsedTextureCache();
    } else {
        // Windows go first, then the sprite frames, then the textures, so that the last step can
        // free what the earlier ones let go.
        replaceSceneReleaseChild();
        sheets.releaseSpreiteFrame();
        sheets.removeUnUsedTextureCache();
    }
    m_director->runScene(std::move(scene));
    // The windows and the busy overlay of the old scene leave with it: the next window shown takes the input.
    m_busy.reset();
    m_root.reset();
    m_status = status;
    if (SoundSystem* sound = SoundSystem::GetSingleton()) {
        if (status == SCENE_HOME)
            sound->playBackgroundMusic(std::string("back") + MUSIC_SUFFIX, true);
        else if (status == SCENE_BATTLE)
            sound->playBackgroundMusic(std::string("battle") + MUSIC_SUFFIX, true);
    }
}

void SceneManger::replaceSceneReleaseChild()
{
    // Moves the list out before the loop, so a window that changes m_handlerWindows while being
    // removed cannot disturb the iteration.
    const auto windows = std::exchange(m_handlerWindows, {});
    for (const auto& weak : windows)
        if (const NodePtr window = weak.lock(); window && window->parent())
            window->removeFromParent(true);
}

bool SceneManger::busyOverlayShown() const
{
    const NodePtr busy = m_busy.lock();
    return busy && busy->parent();
}

void SceneManger::AddChildToScene(const NodePtr& node, bool isHandler, bool onTop)
{
    const ScenePtr scene = GetCurrentScene();
    if (!node || !scene)
        return;
    if (auto* view = dynamic_cast<BaseView*>(node.get()))
        view->setSceneStatus(m_status, true);
    scene->addChild(node, node->localZOrder());
    if (onTop)
        node->setLocalZOrder(TOP_Z);
    if (!isHandler)
        return;
    if (node->tag() == BUSY_OVERLAY_TAG) {
        // The overlay takes the input but stays out of m_handlerWindows, whose last entry is the
        // window to return to.
        m_busy = node;
        m_root = node;
        return;
    }
    // Showing a window again moves it to the end of the list instead of adding a second entry.
    std::erase_if(m_handlerWindows, [&](const auto& weak) { return weak.expired() || weak.lock() == node; });
    m_handlerWindows.push_back(node);
    // A window shown under the busy overlay waits for it to close before it takes the input.
    if (!busyOverlayShown())
        m_root = node;
}

void SceneManger::RemoveChildFormScene(Node* node, bool cleanup)
{
    if (!node || !node->parent())
        return;
    if (const NodePtr marquee = m_marquee.lock(); marquee.get() == node)
        return;
    // Keeps the node alive through the removal, when its parent may hold the last other reference.
    const NodePtr hold = node->shared_from_this();
    std::erase_if(m_handlerWindows, [&](const auto& weak) { return weak.expired() || weak.lock() == hold; });
    if (node->tag() == BUSY_OVERLAY_TAG) {
        m_busy.reset();
        // Input goes to the latest window still listed, which may be one shown while the overlay
        // was up.
        m_root = m_handlerWindows.empty() ? std::weak_ptr<Node>() : m_handlerWindows.back();
    }
    node->removeFromParent(cleanup);
}

void SceneManger::FrontChild(Node* node, bool makeRoot)
{
    if (!node || !node->parent())
        return;
    // EnterScene resets m_topZ to 0, so windows brought forward in a new scene get 1, 2, 3 and so
    // on, each above the one before.
    node->setLocalZOrder(++m_topZ);
    if (makeRoot)
        m_root = node->shared_from_this();
}

void SceneManger::playGameIntroduce()
{
    if (SoundSystem* sound = SoundSystem::GetSingleton()) {
        sound->pauseBackgroundMusic(true);
        sound->playBackgroundMusic(std::string("gamein") + MUSIC_SUFFIX, true);
    }
}

void SceneManger::EndGame()
{
    if (m_director)
        m_director->end();
}

bool SceneManger::ScreenShoot()
{
    const std::string file = getScreenShoot();
    // Without a director the result is false and no shot is attempted.
    const bool saved = m_director && m_director->screenshot(file);
    log::debug("ScreenShoot {} {}   ", file, saved ? 1 : 0);
    return saved;
}

std::string SceneManger::getScreenShoot() const
{
    return (std::filesystem::path(Files::shared().writablePath()) / SHOOT_FILE).string();
}

} // namespace zelt
