#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "ui/BaseView.h"

#include <memory>
#include <vector>

namespace zelt {

/// The one-line marquee of server announcements, at 72.5% of the window's height above every screen but the
/// login: it asks for announcements every five minutes, scrolls the queued ones one after another, each as a row
/// of coloured pieces entering from beyond the right edge, and copies each into the chat.
class Announcement : public BaseView {
public:
    static constexpr float HEIGHT = 0.725f;
    /// Points the line moves each frame.
    static constexpr float STEP = 1.5f;
    static constexpr float ASK_INTERVAL = 300;
    static constexpr float TEXT_SIZE = 26;

    /// Makes the one marquee, which its caller keeps for the whole run (the screen registry does).
    static std::shared_ptr<Announcement> create();
    /// The marquee, or null while nobody keeps one.
    static Announcement* GetSingleton();

    /// Moves the line every frame and asks for announcements every five minutes, the first time five minutes on.
    void startRun();
    void reqMesg(float);
    /// Starts the oldest queued announcement unless one is on its way.
    void playMessage();

    void Initial();
    void setMessageLayer(int x, int y);
    void addTxtLab(const LabelPtr& label);
    void update(float) override;
    /// Builds the pieces of the oldest queued announcement and takes it off the queue.
    void update(char*);

    /// Only the layer's own leaving: the marquee is no screen's window.
    void onExit() override { Layer::onExit(); }

    bool isStarted() const { return m_started != 0; }
    bool isBusy() const { return m_busy != 0; }
    Layer* messageLayer() const { return m_messageLayer.get(); }
    const std::vector<LabelPtr>& labels() const { return m_labels; }

    /// Back to a marquee that has never run, for tests.
    void reset();

private:
    static std::weak_ptr<Announcement> mAnnouncement;

    std::shared_ptr<Layer> m_messageLayer;
    LabelPtr m_spacer;
    int m_started = 0;
    int m_busy = 0;
    /// The pieces of the current announcement, leftmost first.
    std::vector<LabelPtr> m_labels;
};

} // namespace zelt
