#pragma once

#include "engine/Sprite.h"
#include "ui/BaseView.h"

#include <memory>

namespace zelt {

/// One decorative bird that flaps its wings and flies from the lower left out of the upper right of the window,
/// once every ten seconds, for as long as it stands in the scene.
class Bird : public BaseView {
public:
    static constexpr float LAP_SECONDS = 7.0f;
    static constexpr float REST_SECONDS = 3.0f;

    static std::shared_ptr<Bird> creatBird();
    bool initt();
    /// Stops the flight, then leaves as a plain layer: a bird is no screen's window.
    void onExit() override;
    void itemback(Node*) {}

    Sprite* sprite() const { return m_sprite.get(); }

private:
    SpritePtr m_sprite;
};

} // namespace zelt
