#pragma once

#include "engine/Label.h"
#include "ui/BaseView.h"
#include "ui/UI.h"

#include <deque>
#include <string>
#include <vector>

namespace zelt {

/// A line of notice text that scrolls from right to left across the upper screen while the main page is on top.
class NoticeView : public BaseView {
public:
    static constexpr int Z_ORDER = 999999999;
    /// Points the text moves at each step, and the seconds between steps.
    static constexpr int STEP = 5;
    static constexpr float STEP_INTERVAL = 0.1f;
    static constexpr float HEIGHT = 0.82f;

    static std::shared_ptr<NoticeView> create();
    bool init();
    using BaseView::onDataUpdate;
    void onDataUpdate(const std::vector<std::string>& texts);
    void autoRoll(float);
    void stopRollNotice();
    bool getIsRolling() const { return m_rolling; }

    Label* label() const { return m_label.get(); }
    const std::deque<std::string>& queue() const { return m_queue; }

private:
    void showCurrent();

    LabelPtr m_label;
    std::string m_current;
    std::deque<std::string> m_queue;
    bool m_rolling = false;
};

/// The notice banner: fed by notice lines, kicked by the main page's show event. It takes no input.
class NoticeUi : public UI {
public:
    NoticeUi();
    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;

private:
    std::vector<std::string> m_params;
};

} // namespace zelt
