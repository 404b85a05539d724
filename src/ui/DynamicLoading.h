#pragma once

#include "engine/ColorLayer.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "ui/BaseView.h"
#include "ui/UI.h"

#include <memory>

namespace zelt {

/// The busy overlay: the window darkened with a loading picture turning in its middle, over everything and taking
/// every touch, from a request until data arrives or ten seconds pass.
class DynamicLoading : public BaseView, public TouchReceiver {
public:
    static constexpr const char* SPINNER = "QV_loading.png";
    static constexpr float TIME_OUT = 10.0f;
    static constexpr uint8_t SHADE_OPACITY = 128;
    /// A turn of 45 degrees every tenth of a second.
    static constexpr float TURN_DEGREES = 45;
    static constexpr float TURN_TIME = 0.1f;

    /// Null when it cannot be made. `node` is kept and not used.
    static std::shared_ptr<DynamicLoading> createDynamicLoading(const NodePtr& node);

    void initDynamicLoading();
    /// The time-out: asks for the overlay to close while it is still counted as shown.
    void linkServer(float);
    void closeDynamicLoading();
    int getCount() const { return m_count; }
    void setCount() { m_count = 0; }

    Sprite* spinner() const { return m_spinner.get(); }
    ColorLayer* shade() const { return m_shade.get(); }

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    int m_count = 0;
    SpritePtr m_spinner;
    std::shared_ptr<ColorLayer> m_shade;
    std::weak_ptr<Node> m_node;
};

/// The busy overlay's screen: shown by the request event and closed by the data event, outside the show list and
/// the exclusion rules. It holds its overlay weakly: the scene owns it, and one that left with a replaced scene is
/// only forgotten.
class DynamicLoadingUI : public UI {
public:
    DynamicLoadingUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    /// Replaces `UI::Show`: 1 puts a new overlay on the scene unless one is up, 0 takes it off.
    void Show(int show);
    void OnCreate() override;
    void UpData() override {}

    /// The overlay on the scene, if any.
    DynamicLoading* overlay() const { return m_overlay.lock().get(); }

private:
    std::weak_ptr<DynamicLoading> m_overlay;
    /// The overlay made but not yet on the scene.
    std::shared_ptr<DynamicLoading> m_made;
};

} // namespace zelt
