#pragma once

#include "engine/Layer.h"
#include "engine/Touch.h"

#include <functional>
#include <memory>

namespace zelt {

/// A moment of success over a screen: the screen dims, a glow turns slowly behind the piece celebrated (a hero
/// card, a caption), and a tap anywhere ends it, as does the end of `seconds` when that is above 0. The overlay
/// takes every touch while it stands and removes itself when it ends; whoever keeps it holds it weakly.
class Celebration : public Layer, public TouchReceiver {
public:
    static constexpr const char* GLOW = "QV_ITEMBOX_EFF_YELLOW.png";
    /// Degrees a second.
    static constexpr float GLOW_TURN = 30;
    static constexpr uint8_t DIM = 200;

    struct Options {
        /// Where the piece and the glow stand, in fractions of the window.
        float x = 0.5f, y = 0.55f;
        float seconds = 0;
        float glowScale = 1.2f;
    };

    /// Adds the overlay to `over` at z-order `z`, with `piece` in the middle of the glow; `ended` runs once when
    /// it goes.
    static std::shared_ptr<Celebration> show(Node& over, NodePtr piece, std::function<void()> ended, Options options,
                                             int z = 1000);

    /// Ends it now: runs `ended` and removes the overlay.
    void finish();
    Node* glow() const { return m_glow.get(); }
    Node* piece() const { return m_piece.get(); }

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch&) override { return true; }
    void touchEnded(const Touch&) override { finish(); }

private:
    NodePtr m_glow;
    NodePtr m_piece;
    std::function<void()> m_ended;
    bool m_finished = false;
};

} // namespace zelt
