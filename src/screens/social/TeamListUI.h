#pragma once

#include "engine/BitmapLabel.h"
#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/Sprite.h"
#include "ui/LogicTouchItem.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <array>
#include <memory>

namespace zelt {

class ObjectHero;

/// The battle line-up: six places, the hero in each and their summed fight value. A hero card dragged onto another
/// place moves there (swapping with the hero there) and the whole line-up is sent; a tap opens the hero's detail,
/// and an empty place, or the button, opens the roster to choose heroes.
class TeamListUIView : public ScreenView {
public:
    static constexpr int PLACES = 6;
    static constexpr int CARD_PRIORITY = 10;
    static constexpr int EMPTY_PRIORITY = 20;
    /// The empty card of a place, by its index: the tutorial's step for a free place stands on it.
    static constexpr const char* EMPTY_NAME = "team-empty-%d";
    /// The steps whose overlay stands on the card in place 1 (made only when a hero stands there).
    static constexpr std::array<int, 4> CARD_STEPS = {32, 41, 65, 75};

    /// Whether the entry animation plays: set by the navigation bar's line-up button, cleared once it played.
    static inline bool isFirst = true;
    static void setIsfirst(bool first) { isFirst = first; }

    static std::shared_ptr<TeamListUIView> create();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    /// The heroes standing in the line-up and its power: the line-up's steps speak of them.
    std::vector<NodePtr> guideValues() override;
    void heroNullTouchBeginHook(LogicTouchItem& card);
    void heroNullTouchMoveHook(LogicTouchItem& card);
    void heroNullTouchEndHook(LogicTouchItem& card);
    void heroItemTouchBeginHook(LogicTouchItem& card);
    void heroItemTouchMoveHook(LogicTouchItem& card);
    void heroItemTouchEndHook(LogicTouchItem& card);
    void onGuideLevelList(Node* sender);
    void onGuideRoster(Node* sender);
    void onGuideCard(Node* sender);
    void onSetTeam(Node* sender);

    LogicTouchItem* card(int index) const { return m_cards[size_t(index)].get(); }
    int cardPlace(int index) const { return m_places[size_t(index)]; }
    Sprite* place(int index) const { return m_pos[size_t(index)].get(); }

private:
    void addGuideSteps();
    void openRoster();
    /// Whether the cards stand as `lineUp` has its heroes, place by place.
    bool showsLineUp(const std::array<ObjectHero*, PLACES>& lineUp) const;

    std::array<std::shared_ptr<Sprite>, PLACES> m_pos;
    std::shared_ptr<BitmapLabel> fightnum;
    std::shared_ptr<Layer> mAction;
    std::shared_ptr<Layer> mAction1;
    std::array<std::shared_ptr<LogicTouchItem>, PLACES> m_cards;
    std::array<int, PLACES> m_places{-1, -1, -1, -1, -1, -1};
    std::array<const ObjectHero*, PLACES> m_heroes{};
    bool m_dragging = false;
    Vec2 m_dragStart;
    float m_scale = 1;
};

using TeamListUIViewLoader = ViewLoader<TeamListUIView>;

/// The line-up's screen object: shown, rebuilt and closed by its events, and told its tutorial steps by name.
class TeamListUI : public Screen<TeamListUIView> {
public:
    static const ScreenDescription DESCRIPTION;
    TeamListUI() : Screen(DESCRIPTION) {}
};

} // namespace zelt
