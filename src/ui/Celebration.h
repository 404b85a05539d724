#pragma once

#include "engine/Layer.h"
#include "engine/Touch.h"

#include <functional>
#include <memory>
#include <string_view>

namespace zelt {

/// A moment of success over a screen: the screen dims, a glow turns slowly behind the piece celebrated (a hero
/// card), optionally under a caption picture on a glow of its own with six twinkling stars about it. By default a
/// tap anywhere ends it, as does the end of `seconds` when that is above 0: the overlay then takes every touch while
/// it stands and removes itself when it ends, and whoever keeps it holds it weakly. A kept overlay instead stands
/// until its owner removes it: its veil keeps the touches from the screen and what the owner puts on it (a dialog)
/// takes them.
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
        /// Degrees a second the glows turn.
        float turn = GLOW_TURN;
        Color4B veil{24, 28, 51, DIM};
        /// Seconds the veil takes to darken.
        float fadeIn = 0.3f;
        /// The caption picture (none when empty) and its height, in fractions of the window.
        std::string_view caption;
        float captionY = 0.7f;
        bool kept = false;
    };

    /// Makes the overlay for its owner to place (a kept one).
    static std::shared_ptr<Celebration> create(NodePtr piece, std::function<void()> ended, const Options& options);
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
    bool touchBegan(const Touch&) override { return !m_kept; }
    void touchEnded(const Touch&) override { finish(); }

private:
    NodePtr m_glow;
    NodePtr m_piece;
    std::function<void()> m_ended;
    bool m_finished = false;
    bool m_kept = false;
};

} // namespace zelt
