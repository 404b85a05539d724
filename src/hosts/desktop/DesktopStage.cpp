/*
 * Translates a play script's steps into input events posted to the director, and answers its
 * questions by walking the running scene's node tree. Positions cross this interface as fractions
 * of the design size: reach() divides by it and pointer() multiplies by it, so a centre that
 * reach() found can be handed straight to press(). Game services are looked up through their
 * singletons at each call, and one that does not exist yet counts as having nothing to report.
 * reach() first asks inputHeld(), because a touch means little while the game is still busy with
 * the one before.
 */
#include "hosts/desktop/DesktopStage.h"

#include "hosts/desktop/Stillness.h"

#include "base/Utf8.h"

#include "engine/BitmapLabel.h"
#include "engine/ClipNode.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "model/DataPool.h"
#include "network/NetworkSystem.h"
#include "services/EventSystem.h"
#include "ui/SceneManger.h"
#include "ui/UI.h"
#include "ui/UISystem.h"

#include <chrono>
#include <fmt/core.h>
#include <utility>

namespace zelt {
namespace {

/// Calls `visit` for every node that is shown: visible itself, and all its ancestors too.
template <class Visit>
void forEachShown(const Node& node, Visit&& visit)
{
    // A hidden node ends the walk for its whole subtree, which is why no ancestor needs checking.
    // Parents are visited before their children, and siblings in the order of children().
    if (!node.isVisible())
        return;
    visit(node);
    for (const NodePtr& child : node.children())
        forEachShown(*child, visit);
}

/// Whether the node or one of its ancestors is a button or menu that is switched off.
bool disabled(const Node& node)
{
    // Starts at the node itself and climbs, since a label or picture inside a switched-off button
    // is as dead to a touch as the button.
    for (const Node* at = &node; at; at = at->parent()) {
        if (const auto* item = dynamic_cast<const MenuItem*>(at); item && !item->isEnabled())
            return true;
        if (const auto* menu = dynamic_cast<const Menu*>(at); menu && !menu->isEnabled())
            return true;
        if (const auto* button = dynamic_cast<const ControlButton*>(at); button && !button->isEnabled())
            return true;
    }
    return false;
}

/// Whether a touch at `world` would get past every clipping ancestor of the node, such as a scroll view.
bool unclipped(const Node& node, Vec2 world)
{
    // Starts at the parent: a node's own clipping does not count against it, only that of the
    // nodes around it.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const auto* clip = dynamic_cast<const TouchClip*>(above); clip && !clip->admitsTouch(world))
            return false;
        // A clip node with clipping turned off lets everything through, so its rectangle counts
        // only while clipping is enabled.
        if (const auto* clip = dynamic_cast<const ClipNode*>(above);
            clip && clip->isClippingEnabled() && !clip->clipRect().contains(world))
            return false;
    }
    return true;
}

// Whether the node lies in the subtree of `root`; the root counts as within itself.
bool within(const Node& node, const Node& root)
{
    for (const Node* at = &node; at; at = at->parent())
        if (at == &root)
            return true;
    return false;
}

} // namespace

// Posts one pointer event. `x` and `y` are fractions of the design size: on an 800 by 480 design,
// 0.5 and 0.25 become the point 400, 120. `kind` has to be a value of InputEvent::Kind, as it is
// cast unchecked.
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
    // Sent as pressed, so a move is always part of a drag and belongs between press() and
    // release().
    pointer(static_cast<int>(InputEvent::Kind::PointerMove), x, y, true);
}

void DesktopStage::release(double x, double y)
{
    pointer(static_cast<int>(InputEvent::Kind::PointerUp), x, y, false);
}

// The reason why a touch should wait, or an empty string when the input is free; reach() passes
// the reason on as its own.
std::string DesktopStage::inputHeld()
{
    const SceneManger* scenes = SceneManger::GetSingleton();
    if (scenes && scenes->busyOverlayShown())
        return "the busy overlay holds the input";
    // What the last touch set off goes through the events at the next game tick, a frame or two later: a request
    // sent raises the busy overlay only then, and a touch before would act on what the screen showed before.
    if (const EventSystem* events = EventSystem::GetSingleton(); events && events->queued() > 0)
        return fmt::format("the game has events still to handle ({})", events->queued());
    return {};
}

void DesktopStage::awaitServer(int ms)
{
    const SceneManger* scenes = SceneManger::GetSingleton();
    NetworkSystem* network = NetworkSystem::GetSingleton();
    HttpClient* http = HttpClient::GetSingleton();
    // The network comes first: the HTTP client is waited on only when neither the overlay nor a
    // connection attempt calls for the network. With none of these pending, the call returns at
    // once.
    if (network &&
        ((scenes && scenes->busyOverlayShown()) || network->GetNetworkState() == NetworkSystem::NET_CONNECTING))
        network->AwaitServer(ms);
    else if (http && http->pending() > 0)
        http->waitForAnswer(std::chrono::milliseconds(ms));
}

script::Stage::Reach DesktopStage::reach(const std::string& name)
{
    Reach reach;
    const ScenePtr& scene = m_director.runningScene();
    if (!scene) {
        reach.blocked = "no scene is running";
        return reach;
    }
    // The initialiser stores the answer and the condition tests it, so `blocked` is empty again
    // when the search goes on.
    if (reach.blocked = inputHeld(); !reach.blocked.empty())
        return reach;
    const SceneManger* scenes = SceneManger::GetSingleton();
    const NodePtr root = scenes ? scenes->getHandlerUIRoot() : nullptr;
    // Of the shown nodes of that name, the first that a touch would reach; else why the first does not.
    std::string firstReason = fmt::format("no shown node is named {}", name);
    // Set once a shown node of this name has been turned down, so that later ones do not replace
    // the first reason.
    bool seen = false;
    const Size design = m_director.designSize();
    forEachShown(*scene, [&](const Node& node) {
        // The walk cannot be stopped early, so once a centre is found the remaining nodes are
        // passed over here.
        if (reach.centre || node.name() != name)
            return;
        std::string reason;
        if (!root)
            reason = "no window takes the input";
        else if (!within(node, *root))
            reason = fmt::format("{} is outside the window that takes the input", name);
        else if (disabled(node))
            reason = fmt::format("{} is disabled", name);
        // The centre is taken in the node's own coordinates and then converted, so the position
        // and scale of its ancestors are accounted for.
        const Vec2 middle = node.convertToWorldSpace({node.contentSize().width / 2, node.contentSize().height / 2});
        // Checked only when nothing else ruled the node out. A centre exactly on the edge of the
        // design area still counts as inside.
        if (reason.empty() && (middle.x < 0 || middle.y < 0 || middle.x > design.width || middle.y > design.height ||
                               !unclipped(node, middle)))
            reason = fmt::format("{} is out of sight: its centre lies outside the window or what clips it", name);
        if (reason.empty()) {
            // The inverse of pointer()'s scaling: a centre at 400, 120 on an 800 by 480 design
            // gives 0.5 and 0.25.
            reach.centre = std::pair{middle.x / design.width, middle.y / design.height};
            reach.pose = poseOf(node);
            reach.settling = settling(node);
        } else if (!std::exchange(seen, true)) {
            firstReason = reason;
        }
    });
    // Still the "no shown node" text if the name never turned up.
    if (!reach.centre)
        reach.blocked = firstReason;
    return reach;
}

void DesktopStage::type(const std::string& text)
{
    // A keyboard gives one text event a key, as the window's own typing does: one character each.
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view before = rest;
        // Takes one character off the front of `rest`; the difference in length is the number of
        // bytes it used. "é!" thus gives two events, of two bytes and one. The loop ends only
        // because each call shortens `rest`.
        decodeUtf8(rest);
        InputEvent event;
        event.kind = InputEvent::Kind::Text;
        event.text = std::string(before.substr(0, before.size() - rest.size()));
        m_director.postInput(event);
    }
}

void DesktopStage::key(const std::string& name)
{
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    // Names other than "return" and "backspace" are posted as Key::Unknown, not refused.
    event.key = name == "return" ? Key::Return : name == "backspace" ? Key::Backspace : Key::Unknown;
    m_director.postInput(event);
}

// Queues the event for the game instead of handling it here, so inputHeld() reports it until the
// queue is empty. Without an event system the call does nothing.
void DesktopStage::raiseEvent(int id)
{
    if (auto* events = EventSystem::GetSingleton())
        events->PushEvent(static_cast<GAME_EVENT_ID>(id));
}

void DesktopStage::chooseActivityPage(int page)
{
    if (auto* pool = DataPool::GetSingleton())
        pool->setActivityShowUI(static_cast<mActivityShowUIType>(page));
}

bool DesktopStage::screenshot(const std::string& file)
{
    return m_director.screenshot(file);
}

// The class names of the screens in the show list that also say they are shown, in that list's
// order.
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
        // Empty labels are left out here, while textsOf() keeps them, so that a script can tell an
        // empty label from a missing one.
        if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->string().empty())
            texts.push_back(label->string());
        else if (const auto* bitmap = dynamic_cast<const BitmapLabel*>(&node); bitmap && !bitmap->string().empty())
            texts.push_back(bitmap->string());
    });
    return texts;
}

std::vector<std::string> DesktopStage::textsOf(const std::string& name)
{
    std::vector<std::string> texts;
    const ScenePtr& scene = m_director.runningScene();
    if (!scene)
        return texts;
    forEachShown(*scene, [&](const Node& node) {
        // Several shown nodes may share the name, and each label among them adds its text. Nodes
        // of other kinds add nothing.
        if (node.name() != name)
            return;
        if (const auto* label = dynamic_cast<const Label*>(&node))
            texts.push_back(label->string());
        else if (const auto* bitmap = dynamic_cast<const BitmapLabel*>(&node))
            texts.push_back(bitmap->string());
    });
    return texts;
}

// The count kept by the first screen of that class name; 0 when there is none or the UI system
// does not exist.
int DesktopStage::timesShown(const std::string& screen)
{
    if (const UISystem* screens = UISystem::GetSingleton())
        for (const auto& shown : screens->screens())
            if (shown->GetClassName() == screen)
                return shown->timesShown();
    return 0;
}

} // namespace zelt
