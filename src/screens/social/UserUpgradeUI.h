#pragma once

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <array>
#include <memory>
#include <vector>

namespace zelt {

/// The feature row of NewSysTem.tab a new level describes (by line), or -1: 16 the arena, 10 the adventures, 22 the
/// war tree, 99 the escort.
int upgradeFeatureLine(int level);
/// Whether the popup offers its go button at a level: every fifth level and every level that opens a feature.
bool upgradeOffersGo(int level, bool featureRow);

/// The popup of a new player level: the new and the previous level, the action points before and after, a burst
/// of light, and at some levels what the level opens with a button that goes there.
class UserUpgradeUIView : public ScreenView {
public:
    static constexpr std::array<int, 4> CLOSE_STEPS = {6, 28, 51, 62};
    /// The close button's node name in the layout.
    static constexpr const char* CLOSE_NAME = "upgrade-close";
    static constexpr int GLITTERS = 3;

    static std::shared_ptr<UserUpgradeUIView> create();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded() { onDataUpdate(false); }

    void onDataUpdate(bool full) override;
    /// The title, the levels, action points and gear levels before and after, and what the new level brings.
    std::vector<NodePtr> guideValues() override;
    void onLingGem(Node* sender);
    void onclose(Node* sender);

    int level() const { return m_level; }
    size_t glitterCount() const;
    MenuItem* goButton() const { return lingbtn.get(); }
    MenuItem* closeButton() const { return closebtn.get(); }
    Label* description() const { return mDec.get(); }

private:
    std::shared_ptr<BitmapLabel> mUserLvl;
    std::shared_ptr<BitmapLabel> mlvbefore;
    std::shared_ptr<BitmapLabel> mequlv;
    std::shared_ptr<BitmapLabel> mequbefore;
    std::shared_ptr<BitmapLabel> mheroTl;
    std::shared_ptr<BitmapLabel> mheroTlbefore;
    std::shared_ptr<Sprite> mIcon;
    std::shared_ptr<Label> mDec;
    std::shared_ptr<Sprite> lingsp;
    std::shared_ptr<Sprite> closesp;
    std::shared_ptr<MenuItem> lingbtn;
    std::shared_ptr<MenuItem> closebtn;
    std::shared_ptr<Node> m_decoration;
    /// The popup's title.
    std::weak_ptr<Node> m_banner;
    std::vector<std::weak_ptr<Node>> m_glitters;
    int m_level = 0;
};

using UserUpgradeUIViewLoader = ViewLoader<UserUpgradeUIView>;

/// The level-up popup's screen object: shown after a fight or a level update that raised the level.
class UserUpgradeUI : public Screen<UserUpgradeUIView> {
public:
    static const ScreenDescription DESCRIPTION;
    UserUpgradeUI() : Screen(DESCRIPTION) {}
};

} // namespace zelt
