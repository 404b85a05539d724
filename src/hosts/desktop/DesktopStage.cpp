#include "hosts/desktop/DesktopStage.h"

#include "engine/BitmapLabel.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "services/EventSystem.h"
#include "ui/UI.h"
#include "ui/UISystem.h"

namespace zelt {
namespace {

/// Calls `visit` for every node that is shown: visible itself, and all its ancestors too.
template <class Visit>
void forEachShown(const Node& node, Visit&& visit)
{
    if (!node.isVisible())
        return;
    visit(node);
    for (const NodePtr& child : node.children())
        forEachShown(*child, visit);
}

} // namespace

void DesktopStage::pointer(int kind, double x, double y, bool pressed)
{
    InputEvent event;
    event.kind = static_cast<InputEvent::Kind>(kind);
    const Size design = m_director.designSize();
    event.point = {static_cast<float>(x * design.width), static_cast<float>(y * design.height)};
    event.pressed = pressed;
    m_director.postInput(event);
}

void DesktopStage::press(double x, double y)
{
    pointer(static_cast<int>(InputEvent::Kind::PointerDown), x, y, true);
}

void DesktopStage::move(double x, double y)
{
    pointer(static_cast<int>(InputEvent::Kind::PointerMove), x, y, true);
}

void DesktopStage::release(double x, double y)
{
    pointer(static_cast<int>(InputEvent::Kind::PointerUp), x, y, false);
}

std::optional<std::pair<double, double>> DesktopStage::centreOf(const std::string& name)
{
    const ScenePtr& scene = m_director.runningScene();
    if (!scene)
        return std::nullopt;
    std::optional<std::pair<double, double>> centre;
    const Size design = m_director.designSize();
    forEachShown(*scene, [&](const Node& node) {
        if (centre || node.name() != name)
            return;
        const Vec2 middle = node.convertToWorldSpace({node.contentSize().width / 2, node.contentSize().height / 2});
        centre = std::pair{middle.x / design.width, middle.y / design.height};
    });
    return centre;
}

void DesktopStage::type(const std::string& text)
{
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    event.text = text;
    m_director.postInput(event);
}

void DesktopStage::key(const std::string& name)
{
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.key = name == "return" ? Key::Return : name == "backspace" ? Key::Backspace : Key::Unknown;
    m_director.postInput(event);
}

void DesktopStage::raiseEvent(int id)
{
    if (auto* events = EventSystem::GetSingleton())
        events->PushEvent(static_cast<GAME_EVENT_ID>(id));
}

bool DesktopStage::screenshot(const std::string& file)
{
    return m_director.screenshot(file);
}

std::vector<std::string> DesktopStage::shownScreens()
{
    std::vector<std::string> shown;
    if (const UISystem* screens = UISystem::GetSingleton())
        for (const UI* screen : screens->showList())
            if (screen->IsShow())
                shown.push_back(screen->GetClassName());
    return shown;
}

std::vector<std::string> DesktopStage::visibleTexts()
{
    std::vector<std::string> texts;
    const ScenePtr& scene = m_director.runningScene();
    if (!scene)
        return texts;
    forEachShown(*scene, [&](const Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->string().empty())
            texts.push_back(label->string());
        else if (const auto* bitmap = dynamic_cast<const BitmapLabel*>(&node); bitmap && !bitmap->string().empty())
            texts.push_back(bitmap->string());
    });
    return texts;
}

} // namespace zelt
