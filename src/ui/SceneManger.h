#pragma once

#include "base/Singleton.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zelt {

class Director;

/// The scene side of the screen system: the design resolution and layout scale, the search paths, the three
/// scenes and their music, and the layering of screen windows with the touch root among them.
class SceneManger : public Singleton<SceneManger> {
public:
    enum SCENE_STATUS : int { SCENE_NONE = -1, SCENE_START = 0, SCENE_HOME = 1, SCENE_BATTLE = 2 };

    /// Windows added on top stand at this z-order.
    static constexpr int TOP_Z = 999999;
    /// The tag of the busy overlay, which takes the input while shown without entering the window list.
    static constexpr int BUSY_OVERLAY_TAG = 8796;

    static SceneManger* GetSingleton() { return Singleton::GetSingleton(); }

    /// The resolution type and design size for a frame height.
    struct Resolution {
        int type;
        Size design;
    };
    static Resolution resolutionFor(float frameHeight);

    /// The storage path under which the game folder "phone" lies; set before `Initial`.
    void setStoragePath(std::string path) { m_storage = std::move(path); }
    /// The two sizes are not consulted: the director's frame decides.
    void Initial(unsigned width, unsigned height);
    void Tick(unsigned) {}
    void Release();

    Director* GetDirector() const { return m_director; }
    SCENE_STATUS GetSceneStatus() const { return m_status; }
    int getResolutionType() const { return m_resolutionType; }
    ScenePtr GetScene(SCENE_STATUS status) const;
    ScenePtr GetCurrentScene() const { return GetScene(m_status); }

    void EnterScene(SCENE_STATUS status);
    void AddChildToScene(const NodePtr& node, bool isHandler, bool onTop);
    void RemoveChildFormScene(Node* node, bool cleanup);
    void FrontChild(Node* node, bool makeRoot);
    void replaceSceneReleaseChild();
    void playGameIntroduce();
    void EndGame();
    bool ScreenShoot();
    std::string getScreenShoot() const;

    /// The window whose descendants alone take one-touch events; null when none.
    NodePtr getHandlerUIRoot() const { return m_root.lock(); }
    void setHandlerUIRoot(const NodePtr& node) { m_root = node; }
    /// The node that never leaves the scene through `RemoveChildFormScene`.
    void setMarquee(const NodePtr& node) { m_marquee = node; }

    /// Whether the busy overlay stands in the scene, holding the input.
    bool busyOverlayShown() const;

private:
    void installTouchFilter();

    Director* m_director = nullptr;
    std::array<std::weak_ptr<Scene>, 3> m_scenes;
    SCENE_STATUS m_status = SCENE_NONE;
    int m_resolutionType = 2;
    int m_topZ = 0;
    std::vector<std::weak_ptr<Node>> m_handlerWindows;
    std::weak_ptr<Node> m_root;
    std::weak_ptr<Node> m_busy;
    std::weak_ptr<Node> m_marquee;
    bool m_firstEnter = true;
    std::string m_storage;
};

/// True when the node and, unless `selfOnly`, all its ancestors are visible.
bool isVisibleTransfer(const Node& node, bool selfOnly);
/// True when `root` is a strict ancestor of the node.
bool isChildTransfer(const Node& node, const Node* root);

} // namespace zelt
