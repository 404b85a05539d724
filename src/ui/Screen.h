#pragma once

#include "engine/Layout.h"
#include "services/EventSystem.h"
#include "ui/BaseView.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/UI.h"
#include "ui/UISystem.h"

#include <functional>
#include <memory>
#include <string_view>

namespace zelt {

/// What a screen object is, in a few words: the registry entry, the layout its view is read from, and the events
/// that show, close and refresh it.
struct ScreenDescription {
    static constexpr int NONE = -1;

    const char* className;
    const char* name = "";
    int group = 0;
    /// The layout file; null when the view builds itself in code.
    const char* layout = nullptr;
    /// The view's class as the layout names it.
    const char* viewClass = nullptr;
    int show = NONE;
    int close = NONE;
    int refresh = NONE;
    /// A hint that refreshes the screen while it takes input.
    int tips = NONE;
    /// Answers the tutorial event addressed to its name.
    bool guide = false;
    /// The show event with the first argument "close" hides the screen.
    bool closeArgumentHides = false;
    /// Refreshes only while shown.
    bool refreshWhileShown = false;
    /// A popup that nothing else comes over while it is up (`UI::holdsOthers`); asked to show while another such
    /// popup is up, it waits for that one to close.
    bool holdsOthers = false;
    bool handler = true;
};

/// The pieces that layouts of many screens include (the two bars), registered once by the screens layer.
LayoutLibrary& sharedLayoutPieces();

/// The tutorial's current step, when a test answers it instead of the tutorial model.
inline std::function<int()> currentTutorialStep;
/// The tutorial's current step: the tutorial model's, or -1 without one.
int tutorialStep();

/// The first argument that asks a show event to hide its screen.
inline constexpr std::string_view CLOSE_ARGUMENT = "close";

/// A screen object made from its description, whose window is a `View`, read from the layout or built by
/// `View::create()`. Screens with behaviour of their own derive from it and override what differs.
template <class View>
class Screen : public UI {
public:
    explicit Screen(const ScreenDescription& description)
        : UI(description.className, description.name, description.group, description.handler),
          m_description(description)
    {}

    void CareEvent() override
    {
        for (const int id : {m_description.show, m_description.close, m_description.refresh, m_description.tips})
            if (id != ScreenDescription::NONE)
                careAbout(static_cast<GAME_EVENT_ID>(id));
        if (m_description.guide)
            careAbout(GAME_EVNET_GUIDE_SHOW);
    }

    void OnGameEvent(const tGameEventData* event) override
    {
        const int id = event->id();
        const auto& arguments = event->arguments;
        if (id == m_description.show) {
            const bool hide = m_description.closeArgumentHides && !arguments.empty() && arguments[0] == CLOSE_ARGUMENT;
            if (!hide && m_description.holdsOthers && !IsShow() && heldByPopup())
                return holdUntilPopupCloses(event->id(), arguments);
            Show(hide ? 0 : 1);
        } else if (id == m_description.close) {
            Show(0);
        } else if (id == m_description.refresh) {
            if (!m_description.refreshWhileShown || IsShow())
                UpData();
        } else if (id == m_description.tips) {
            if (isCurrentHandler())
                UpData();
        } else if (id == GAME_EVNET_GUIDE_SHOW && m_description.guide) {
            onGuide(arguments);
        }
    }

    void OnCreate() override
    {
        if (GetWindow())
            return;
        setWindow(build());
    }

    void UpData() override
    {
        UISystem* system = UISystem::GetSingleton();
        if (IsShow() && GetWindow() && system && system->isCanUpdate(this))
            GetWindow()->onDataUpdate(true);
    }

    bool holdsOthers() const override { return m_description.holdsOthers; }

    View* view() const { return static_cast<View*>(GetWindow()); }
    const ScreenDescription& description() const { return m_description; }

protected:
    /// The window: the layout when there is one, else `View::create()`. Layouts draw from the shared sheets,
    /// which must be there before the first view has entered the home scene.
    virtual std::shared_ptr<BaseView> build()
    {
        if (!m_description.layout)
            return View::create();
        LoadPvrCczImage::GetSingleton()->loadSharedSheets();
        LayoutLibrary library = sharedLayoutPieces();
        library.add<View>(m_description.viewClass ? m_description.viewClass : m_description.className);
        return Layout::read<View>(m_description.layout, library);
    }

    bool isCurrentHandler() const
    {
        const UISystem* system = UISystem::GetSingleton();
        return system && system->getCurrentHanlerUi() == this;
    }

    void onGuide(const std::vector<std::string>& arguments)
    {
        if (arguments.empty() || arguments[0] != GetName())
            return;
        setTipId(tutorialStep());
        if (!IsShow()) {
            // A step that comes while a popup is up, such as the news board after logging in, waits for it to
            // close: opened now, this screen would bury the popup where no touch reaches it.
            if (heldByPopup())
                return holdUntilPopupCloses(GAME_EVNET_GUIDE_SHOW, arguments);
            Show(1);
            return;
        }
        // A screen under another input screen, such as the news board, keeps the step until that one closes and
        // this one is shown again on top; raising it now would bury the other where no touch reaches it.
        if (isCurrentHandler())
            UpData();
    }

private:
    const ScreenDescription& m_description;
};

/// The registry entry of a screen that needs nothing beyond its description.
template <class View>
ScreenFactory screenOf(const ScreenDescription& description)
{
    return [&description] { return std::make_unique<Screen<View>>(description); };
}

/// The registry entry of a screen class of its own, made by its default constructor.
template <class ScreenClass>
ScreenFactory screenOfClass()
{
    return [] { return std::make_unique<ScreenClass>(); };
}

} // namespace zelt
