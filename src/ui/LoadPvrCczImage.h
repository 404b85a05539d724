#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelt {

/// The one place that loads and releases sprite sheets and makes sprites by picture name: sheet frames first,
/// then picture files. It also keeps the sheets loaded for one scene only, and runs the entry slide of a screen's
/// two panels.
class LoadPvrCczImage {
public:
    /// The sheets every scene shares, loaded once when the home scene is first entered.
    static constexpr const char* SHARED_SHEETS[] = {"heroIcon_zhf", "AA_itemIcon", "public_Icon"};

    static LoadPvrCczImage* GetSingleton();

    void Initial();
    /// Loads the shared sheets not loaded yet: for the dialogs, which may open before the home scene.
    void loadSharedSheets();
    /// With `remember`, the sheet's frames go at the next scene switch.
    void loadPvrCcz(std::string_view name, bool remember);
    void loadPng(std::string_view name, bool remember);
    void setRemoveSpriteFrame(std::string_view name);
    void removePvrCcz(std::string_view name);
    void releaseSpreiteFrame();
    const std::vector<std::string>& releaseList() const { return m_release; }

    SpriteFramePtr getSpriteFrameByName(std::string_view name) const;
    /// Null for a name too short to be a file name with its extension.
    SpritePtr CreateSprite(std::string_view name) const;
    TexturePtr addImage(std::string_view file) const;
    TexturePtr getTexture2D(std::string_view file) const { return addImage(file); }
    /// Drops the pictures nothing shows, and starts the count of view exits again.
    void removeUnUsedTextureCache();
    /// Counts a view's exit: every second exit since the last purge purges. A view that leaves with its scene
    /// starts the count again.
    void viewExited(bool withItsScene);
    /// Views exited since the last purge (0 or 1).
    int exitsSincePurge() const { return m_exitsSincePurge; }
    /// Kept for the screens that call it on closing; there is no loading animation to stop.
    void loadingCartoon(Node*) {}

    void setLoadNewFrame(bool on) { m_loadNewFrame = on; }
    bool isLoadNewFrame() const { return m_loadNewFrame; }
    void setFristLoad(bool on) { m_firstLoad = on; }
    bool isFristLoad() const { return m_firstLoad; }

    /// Panel 1 flies in from the left, panel 2 from the right; each overshoots and springs back. Null is skipped.
    void enTerSceneAction(Node* left, Node* right);

private:
    void load(std::string_view name, std::string_view textureSuffix, bool remember);

    std::vector<std::string> m_release;
    int m_exitsSincePurge = 0;
    bool m_loadNewFrame = false;
    bool m_firstLoad = false;
};

} // namespace zelt
