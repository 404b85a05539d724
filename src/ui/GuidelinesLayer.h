#pragma once

#include "engine/ColorLayer.h"
#include "engine/Menu.h"
#include "engine/Touch.h"
#include "ui/BaseView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zelt {

/// Where a tutorial step's arrow stands, and whether the step waits for a tap on its mask picture.
enum GUIDEDIRECTION : int {
    /// No arrow and no mask: the window is dimmed and lifting a finger anywhere ends the step.
    GUIDE_ANYWHERE = -1,
    GUIDE_LEFT = 1,
    GUIDE_ABOVE = 2,
    GUIDE_RIGHT = 3,
    GUIDE_BELOW = 4,
};

/// One step of the new player's tutorial over a screen: it swallows every touch, leaves the step's control
/// reachable through a mask picture with a bobbing arrow, and may show the guide with a speech bubble. A tap on
/// the mask runs the control's own handler, ends the step and lets the tutorial announce the next one.
class guidelinesLayer : public BaseView, public TouchReceiver {
public:
    /// What a tap runs: the handler of the control the step stands for, with the node concerned.
    using Callback = std::function<void(Node* sender)>;

    static constexpr int Z_ORDER = 999999;
    /// Served before every menu of the screens beneath, their dialogs too (the evolve's drop dialog takes -130),
    /// so that a mask over a dialog's button ends the step rather than leaving it to the button.
    static constexpr int TOUCH_PRIORITY = -131;
    static constexpr int NOT_INITIALISED = -100;
    static constexpr int NO_SPEECH = -1;
    static constexpr int PLAYER_SPEAKS = 1;
    /// The step whose guide stands on the left, with the bubble mirrored.
    static constexpr int MIRRORED_TIP = 101;
    static constexpr int GUIDE_NAME_TEXT = 1531;

    static constexpr const char* MASK = "QV_guide_mask.png";
    static constexpr const char* FIGURE = "QV_guide_human.png";
    static constexpr const char* BUBBLE = "QV_guide_text_bg.png";
    static constexpr const char* ARROW = "QV_guide_direction.png";
    static constexpr const char* STEP_PICTURE = "QV_guide_model_%d.png";
    /// The mask's node name, by which journeys tap it.
    static constexpr const char* MASK_NAME = "guide-mask";
    /// The overlay's own node name, with its step: a journey taps it to pass a step that only explains.
    static constexpr const char* LAYER_NAME = "guide-step-%d";

    /// Null for tip -1. `target` is the view whose handler the tap runs; it is held weakly, as is `node`.
    static std::shared_ptr<guidelinesLayer> createLayer(int tipId, const NodePtr& target, Callback callback,
                                                        const NodePtr& node, bool animate);
    /// A step that only explains: the tap ends it and runs no handler.
    static std::shared_ptr<guidelinesLayer> createLayer(int tipId, const NodePtr& target, bool animate);

    /// A step standing for `method` of `view`, called with `node` as its sender.
    template <class View>
    static std::shared_ptr<guidelinesLayer> createLayer(int tipId, const std::shared_ptr<View>& view,
                                                        void (View::*method)(Node*), const NodePtr& node, bool animate)
    {
        std::weak_ptr<View> weak = view;
        return createLayer(
            tipId, view,
            [weak, method](Node* sender) {
                if (const auto strong = weak.lock())
                    (strong.get()->*method)(sender);
            },
            node, animate);
    }

    bool initGuideLayer(int tipId, const NodePtr& target, Callback callback, const NodePtr& node, bool animate);
    virtual void initLayer(GUIDEDIRECTION direction);
    void glDirection(GUIDEDIRECTION direction);
    void guideMenuItemCallback(Node* sender);

    /// The values the step is about (a popup's levels, a hero's figures): the guide and the words stand where they
    /// leave them in sight, as they leave the control free. Held weakly.
    void keepInSight(const std::vector<NodePtr>& nodes);

    bool isRelease() const { return m_release; }
    void setRelease() { m_release = true; }

    int tipId() const { return m_tipId; }
    Vec2 stepPosition() const { return m_position; }
    bool tapsAnywhere() const { return m_anywhere; }
    ColorLayer* dimLayer() const { return m_dim.get(); }
    Menu* menu() const { return m_menu.get(); }
    /// The pieces by picture, null when the step has none.
    Node* mask() const { return m_mask.lock().get(); }
    Node* arrow() const { return m_arrow.lock().get(); }
    Node* figure() const { return m_figure.lock().get(); }
    Node* bubble() const { return m_bubble.lock().get(); }
    Node* stepPicture() const { return m_stepPicture.lock().get(); }
    Node* nameLabel() const { return m_name.lock().get(); }
    /// What the guide and the words cover of the window: the bubble's box, and the painted part of the figure
    /// when it is shown.
    std::vector<Rect> speechBoxes() const;

    /// Run every frame: keeps the mask and the arrow on a control that moves after the step was built (a panel that
    /// slides in, a list that scrolls to it), and the pieces clear of what comes and goes round it.
    void followControl();

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void addSpeech(bool playerSpeaks, int dimZ);
    /// Takes the place and size of the control the step stands for, as the window shows it now; true when they
    /// changed.
    bool placeOnControl();
    /// Puts the guide and the words where they leave the step position free, and the words and buttons round it
    /// in sight as far as the window's room allows.
    void placeSpeech();
    /// Turns and places the arrow on the side of the control where it stays in the window and crosses nothing
    /// else.
    void placeArrow();
    /// Takes the boxes of what the window shows round the control, as `wordsAndButtons` and `valueBoxes` give
    /// them; true when they changed.
    bool surveyAround();
    /// The changes the window has seen outside the overlay (`Node::changeCount`).
    uint64_t changesAround() const;
    /// The boxes, in the window, of the words, figures and buttons shown under the overlay, but for the step's
    /// control and what holds it.
    std::vector<Rect> wordsAndButtons() const;
    /// The boxes of the values the step is about that are shown.
    std::vector<Rect> valueBoxes() const;

    std::shared_ptr<ColorLayer> m_dim;
    std::shared_ptr<Menu> m_menu;
    bool m_menuClaimed = false;
    int m_tipId = NOT_INITIALISED;
    std::weak_ptr<Node> m_target;
    bool m_anywhere = false;
    Callback m_callback;
    std::weak_ptr<Node> m_node;
    Vec2 m_position;
    /// The size, in the window, of the control the step stands for; zero for none.
    Size m_controlSize{};
    bool m_animate = false;
    GUIDEDIRECTION m_direction = GUIDE_ANYWHERE;
    bool m_playerSpeaks = false;
    bool m_release = true;
    float m_scale = 1;

    std::weak_ptr<Node> m_mask;
    std::weak_ptr<Node> m_arrow;
    std::weak_ptr<Node> m_figure;
    std::weak_ptr<Node> m_bubble;
    std::weak_ptr<Node> m_stepPicture;
    std::weak_ptr<Node> m_name;
    std::vector<std::weak_ptr<Node>> m_inSight;
    /// What the arrow and the words were last placed round: the words and buttons, and the values in sight.
    std::vector<Rect> m_words;
    std::vector<Rect> m_values;
    /// `changesAround` when they were taken.
    uint64_t m_changesSeen = UINT64_MAX;
    bool m_surveyed = false;
    /// The painted part of the guide's picture, in its own space, found once.
    Rect m_figurePainted;
    /// The arrow's turn, size, far and near points as last placed.
    std::array<float, 6> m_arrowStand{};
};

using GuidelinesLayerPtr = std::shared_ptr<guidelinesLayer>;

} // namespace zelt
