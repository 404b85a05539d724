#pragma once

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/BaseView.h"
#include "ui/UI.h"

#include <deque>
#include <string>
#include <vector>

namespace zelt {

/// A short text that pops up, grows, drifts up and goes; or, with the second argument "1", the connecting image.
class TipView : public BaseView {
public:
    static constexpr int Z_ORDER = 99999;

    static std::shared_ptr<TipView> create();
    bool init();
    using BaseView::onDataUpdate;
    void onDataUpdate(const std::vector<std::string>& params);
    /// Runs the tip queued last.
    void showTip();

    Label* label() const { return m_label.get(); }
    Node* background() const { return m_background.get(); }
    Sprite* connecting() const { return m_connecting.get(); }

    /// Only the layer's own leaving: a tip releases no screen.
    void onExit() override { Layer::onExit(); }

private:
    ActionPtr leave();
    void fitText(const std::string& text);

    LabelPtr m_label;
    NodePtr m_background;
    Size m_pictureSize{};
    std::deque<std::string> m_texts;
    std::deque<bool> m_connectingFlags;
    SpritePtr m_connecting;
};

/// The floating tip: every tip event with a text gets a fresh view over the screen. It takes no input.
class TipUi : public UI {
public:
    static constexpr const char* CONNECTING_FLAG = "1";

    TipUi();
    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    /// Shows `text` as a tip without raising the tip event, which screens waiting on an answer take for a refusal.
    void showText(const std::string& text);

private:
    std::vector<std::string> m_params;
};

} // namespace zelt
