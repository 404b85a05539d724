#include "ui/GuidelinesLayer.h"

#include "base/Format.h"
#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "engine/BitmapLabel.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Raster.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "model/GuideData.h"
#include "ui/GameData.h"
#include "ui/Kit.h"
#include "ui/LogicTouchItem.h"
#include "ui/ModalDialogView.h"
#include "ui/UI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace zelt {
namespace {

constexpr uint8_t DIM_OPACITY = 128;
constexpr float NAME_SIZE = 24;
constexpr float NAME_SIDE = 0.26f;
constexpr float NAME_RISE = 0.38f;
constexpr float PICTURE_DROP = 1.0f / 12;
constexpr int ARROW_Z = 10;
constexpr float BOB_TIME = 0.5f;
/// How much wider and taller than the control its highlight is.
constexpr float CONTROL_MARGIN = 1.12f;
constexpr const char* FOLLOW_KEY = "follow-control";

/// Where the guide and the speech bubble stand for a step, as fractions of the window.
struct SpeechPlace {
    Vec2 figure;
    Vec2 bubble;
    bool mirrored = false;
};

SpeechPlace speechPlaceOf(int tipId)
{
    switch (tipId) {
    case 32:
    case 43:
    case 44:
    case 45:
    case 46:
    case 47:
    case 48:
    case 52: return {{0.7f, 0.3f}, {0.5f, 0.15f}};
    case 53: return {{0.7f, 0.58f}, {0.5f, 0.43f}};
    case 89: return {{0.7f, 0.65f}, {0.5f, 0.5f}};
    case guidelinesLayer::MIRRORED_TIP: return {{0.3f, 0.4f}, {0.5f, 0.25f}, true};
    default: return {{0.7f, 0.45f}, {0.5f, 0.3f}};
    }
}

/// Where the words go when their own place would cover the control: high, then low in the window.
constexpr SpeechPlace FREE_PLACES[] = {{{0.7f, 0.7f}, {0.5f, 0.55f}}, {{0.7f, 0.3f}, {0.5f, 0.15f}}};

/// The default place moved to the upper half when the step points into the lower one (the main page's big
/// buttons, the bottom bar), so that the words never cover what the step asks for; a place whose words would still
/// stand on the step's control takes the other half.
SpeechPlace speechPlaceFor(int tipId, Vec2 pointer, Size window)
{
    constexpr float CLEARANCE = 0.12f;
    const SpeechPlace low = speechPlaceOf(-1);
    const SpeechPlace high{{0.7f, 0.7f}, {0.5f, 0.55f}};
    SpeechPlace place = speechPlaceOf(tipId);
    const bool usual = place.figure == low.figure && place.bubble == low.bubble;
    if (usual && pointer.y < window.height * 0.55f)
        place = high;
    const float at = window.height > 0 ? pointer.y / window.height : 0;
    if (std::abs(place.bubble.y - at) >= CLEARANCE)
        return place;
    SpeechPlace other = std::abs(high.bubble.y - at) > std::abs(low.bubble.y - at) ? high : low;
    other.mirrored = place.mirrored;
    if (other.mirrored)
        other.figure.x = 1 - other.figure.x;
    return other;
}

/// True when the node and all that carries it are shown.
bool shown(const Node& node)
{
    for (const Node* at = &node; at; at = at->parent())
        if (!at->isVisible())
            return false;
    return node.parent() != nullptr;
}

/// The box of a picture's pixels that are not wholly clear, in its own space; the whole picture when its pixels
/// are not at hand.
Rect paintedPart(const Sprite& sprite)
{
    const Size size = sprite.contentSize();
    const Rect whole{0, 0, size.width, size.height};
    const TexturePtr& texture = sprite.texture();
    if (!texture)
        return whole;
    const raster::Picture pixels = texture->picture();
    const Rect part = sprite.textureRect();
    const int left = static_cast<int>(part.minX());
    const int top = static_cast<int>(part.minY());
    const int right = left + static_cast<int>(part.size.width);
    const int bottom = top + static_cast<int>(part.size.height);
    if (!pixels.pixels || left < 0 || top < 0 || right > pixels.width || bottom > pixels.height ||
        part.size.width != size.width || part.size.height != size.height)
        return whole;
    int minX = right, maxX = left - 1, minY = bottom, maxY = top - 1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if ((pixels.pixels[size_t(y) * size_t(pixels.pitch) + size_t(x)] >> 24) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < minX)
        return whole;
    // Rows count down from the top; the node's space counts up from the bottom.
    return Rect{float(minX - left), float(bottom - 1 - maxY), float(maxX - minX + 1), float(maxY - minY + 1)};
}

/// The arrow's turn and its far and near points about the step position, in arrow sizes.
struct ArrowPlace {
    float rotation;
    Vec2 far;
    Vec2 near;
};

std::optional<ArrowPlace> arrowPlaceOf(GUIDEDIRECTION direction)
{
    switch (direction) {
    case GUIDE_LEFT: return ArrowPlace{-90, {-1.2f, -0.005f}, {-1, -0.005f}};
    case GUIDE_ABOVE: return ArrowPlace{0, {0, 1}, {0, 0.85f}};
    case GUIDE_RIGHT: return ArrowPlace{90, {1.2f, -0.005f}, {1, -0.005f}};
    case GUIDE_BELOW: return ArrowPlace{180, {0, -1}, {0, -0.85f}};
    default: return std::nullopt;
    }
}

/// The way the arrow points from its side towards the step position.
Vec2 pointingOf(GUIDEDIRECTION direction)
{
    switch (direction) {
    case GUIDE_LEFT: return {-1, 0};
    case GUIDE_ABOVE: return {0, 1};
    case GUIDE_RIGHT: return {1, 0};
    default: return {0, -1};
    }
}

/// The box a node covers in the window.
Rect windowBoxOf(const Node& node)
{
    const Vec2 corner = node.convertToWorldSpace({0, 0});
    const Vec2 far = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
    return Rect{std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x),
                std::abs(far.y - corner.y)};
}

/// True when the two boxes share more than an edge.
bool overlap(const Rect& a, const Rect& b)
{
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

/// True for what a player reads or presses: words, figures, buttons and the cards of lists.
bool readOrPressed(const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return !label->string().empty();
    if (const auto* figures = dynamic_cast<const BitmapLabel*>(&node))
        return !figures->string().empty();
    return dynamic_cast<const MenuItem*>(&node) || dynamic_cast<const ControlButton*>(&node) ||
           dynamic_cast<const LogicTouchItem*>(&node);
}

} // namespace

std::shared_ptr<guidelinesLayer> guidelinesLayer::createLayer(int tipId, const NodePtr& target, Callback callback,
                                                              const NodePtr& node, bool animate)
{
    if (tipId == -1)
        return nullptr;
    auto layer = std::make_shared<guidelinesLayer>();
    if (!layer->initGuideLayer(tipId, target, std::move(callback), node, animate))
        return nullptr;
    return layer;
}

std::shared_ptr<guidelinesLayer> guidelinesLayer::createLayer(int tipId, const NodePtr& target, bool animate)
{
    return createLayer(tipId, target, Callback{}, NodePtr{}, animate);
}

bool guidelinesLayer::initGuideLayer(int tipId, const NodePtr& target, Callback callback, const NodePtr& node,
                                     bool animate)
{
    m_release = false;
    m_tipId = tipId;
    setName(formatText(LAYER_NAME, tipId));
    m_target = target;
    m_callback = std::move(callback);
    m_node = node;
    m_animate = animate;
    // A step the tutorial table lacks is passed with a tap anywhere, so that the player is never held.
    const auto step = GuideData::getTableData(tipId);
    const Size window = kit::windowSize();
    m_position = step ? Vec2{window.width * step->x(), window.height * step->y()} : Vec2{};
    // A step that stands for a control points at the control itself, wherever the window's shape put it.
    placeOnControl();
    m_direction = step ? static_cast<GUIDEDIRECTION>(step->direction()) : GUIDE_ANYWHERE;
    initLayer(m_direction);
    schedule(FOLLOW_KEY, [this](float) { followControl(); });
    return true;
}

bool guidelinesLayer::placeOnControl()
{
    const NodePtr control = m_node.lock();
    if (!control || !control->parent())
        return false;
    const Size box = control->contentSize();
    const Vec2 centre = control->convertToWorldSpace({box.width / 2, box.height / 2});
    const Vec2 corner = control->convertToWorldSpace({0, 0});
    const Vec2 far = control->convertToWorldSpace({box.width, box.height});
    const Size size{std::abs(far.x - corner.x), std::abs(far.y - corner.y)};
    if (centre == m_position && size.width == m_controlSize.width && size.height == m_controlSize.height)
        return false;
    m_position = centre;
    m_controlSize = size;
    return true;
}

uint64_t guidelinesLayer::changesAround() const
{
    // Every change under the overlay is counted on the overlay and on each node above it alike, so what the root
    // counts beyond the overlay's own count happened elsewhere in the window.
    const Node* root = this;
    while (root->parent())
        root = root->parent();
    return root->changeCount() - changeCount();
}

bool guidelinesLayer::surveyAround()
{
    std::vector<Rect> words = wordsAndButtons();
    std::vector<Rect> values = valueBoxes();
    const bool changed = !m_surveyed || words != m_words || values != m_values;
    m_words = std::move(words);
    m_values = std::move(values);
    m_surveyed = true;
    return changed;
}

void guidelinesLayer::followControl()
{
    if (m_release)
        return;
    // Where nothing of the window but the overlay itself changed, the pieces stand where they were placed.
    const uint64_t changes = changesAround();
    if (changes == m_changesSeen)
        return;
    m_changesSeen = changes;
    const bool moved = placeOnControl();
    // What the window shows round the control comes and goes as well: a list that fills in, a price written.
    if (!surveyAround() && !moved)
        return;
    if (moved)
        if (const NodePtr mask = m_mask.lock()) {
            mask->setPosition(m_position);
            if (const Size mark = mask->contentSize(); m_controlSize.width > 0 && mark.width > 0 && mark.height > 0)
                mask->setScale(m_controlSize.width * CONTROL_MARGIN / mark.width,
                               m_controlSize.height * CONTROL_MARGIN / mark.height);
        }
    placeArrow();
    placeSpeech();
}

void guidelinesLayer::initLayer(GUIDEDIRECTION direction)
{
    surveyAround();
    m_scale = kit::uiScale();
    const Size window = kit::windowSize();
    setContentSize(window);
    constexpr int dimZ = 0;
    m_dim = ColorLayer::create({0, 0, 0, DIM_OPACITY}, window);
    m_dim->setPosition(0, 0);
    m_dim->setVisible(false);
    addChild(m_dim, dimZ);

    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    addChild(m_menu, dimZ + 1);

    if (direction == GUIDE_ANYWHERE) {
        m_anywhere = true;
    } else {
        std::weak_ptr<Node> self = shared_from_this();
        auto mask = MenuItemImage::create(MASK, MASK, {}, [self](MenuItem& sender) {
            if (const NodePtr layer = self.lock())
                static_cast<guidelinesLayer*>(layer.get())->guideMenuItemCallback(&sender);
        });
        if (mask) {
            mask->setName(MASK_NAME);
            mask->setAnchorPoint({0.5f, 0.5f});
            mask->setPosition(m_position);
            mask->setScale(m_scale);
            // Round the whole control, a little wider than it.
            if (const Size mark = mask->contentSize(); m_controlSize.width > 0 && mark.width > 0 && mark.height > 0)
                mask->setScale(m_controlSize.width * CONTROL_MARGIN / mark.width,
                               m_controlSize.height * CONTROL_MARGIN / mark.height);
            m_menu->addItem(mask);
            m_mask = mask;
        }
    }

    // The arrow first, so that the words are placed where they leave it in sight.
    if (direction == GUIDE_ANYWHERE)
        m_dim->setVisible(true);
    else
        glDirection(direction);

    const auto step = GuideData::getTableData(m_tipId);
    if (step && step->speech() != "-1")
        addSpeech(step->speaker() == PLAYER_SPEAKS, dimZ);
}

void guidelinesLayer::addSpeech(bool playerSpeaks, int dimZ)
{
    int speechZ = dimZ + 1;
    if (!playerSpeaks) {
        if (SpritePtr figure = kit::picture(FIGURE)) {
            figure->setScale(m_scale);
            m_figurePainted = paintedPart(*figure);
            addChild(figure, dimZ + 1);
            m_figure = figure;
            speechZ = dimZ + 2;
        }
    }
    const SpritePtr bubble = kit::picture(BUBBLE);
    if (!bubble)
        return;
    bubble->setScale(m_scale);
    m_playerSpeaks = playerSpeaks;
    auto name = kit::label(playerSpeaks ? GameData::shared().name() : kit::text(GUIDE_NAME_TEXT), NAME_SIZE, kit::GOLD);
    name->setScale(m_scale);
    addChild(name);
    m_name = name;
    addChild(bubble, speechZ);
    m_bubble = bubble;
    if (SpritePtr picture = kit::picture(formatText(STEP_PICTURE, m_tipId))) {
        picture->setScale(m_scale);
        addChild(picture, speechZ);
        m_stepPicture = picture;
    }
    name->setLocalZOrder(speechZ + 1);
    placeSpeech();
}

void guidelinesLayer::keepInSight(const std::vector<NodePtr>& nodes)
{
    m_inSight.assign(nodes.begin(), nodes.end());
    surveyAround();
    placeArrow();
    placeSpeech();
}

void guidelinesLayer::placeSpeech()
{
    const Size window = kit::windowSize();
    SpeechPlace place = speechPlaceFor(m_tipId, m_position, window);
    const auto bubble = std::dynamic_pointer_cast<Sprite>(m_bubble.lock());
    if (!bubble)
        return;
    const Size bubbleSize{bubble->contentSize().width * m_scale, bubble->contentSize().height * m_scale};
    const Rect control{m_position.x - m_controlSize.width / 2, m_position.y - m_controlSize.height / 2,
                       m_controlSize.width, m_controlSize.height};
    // The control with the arrow that points at it, which should stay in sight as well.
    Rect pointed = control;
    if (const NodePtr arrow = m_arrow.lock()) {
        const Rect reach = arrow->boundingBox();
        const float left = std::min(control.minX(), reach.minX());
        const float bottom = std::min(control.minY(), reach.minY());
        pointed = Rect{left, bottom, std::max(control.maxX(), reach.maxX()) - left,
                       std::max(control.maxY(), reach.maxY()) - bottom};
    }
    const NodePtr figureNode = m_figure.lock();
    // The part of the guide's picture that is painted, about its centre: the clear margin round the figure hides
    // nothing.
    const Rect figurePainted = [&] {
        const Size whole = figureNode ? figureNode->contentSize() : Size{};
        const Rect& painted = m_figurePainted;
        return Rect{(painted.minX() - whole.width / 2) * m_scale, (painted.minY() - whole.height / 2) * m_scale,
                    painted.size.width * m_scale, painted.size.height * m_scale};
    }();
    const auto boxAt = [](Vec2 centre, Size size) {
        return Rect{centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    };
    // What the guide and the words stand on at a place: the bubble, and the figure above it when it is shown.
    const auto boxesOf = [&](const SpeechPlace& at, bool withFigure) {
        std::vector<Rect> boxes{boxAt(kit::atWindow(at.bubble.x, at.bubble.y), bubbleSize)};
        if (withFigure)
            boxes.push_back(Rect{figurePainted.origin + kit::atWindow(at.figure.x, at.figure.y), figurePainted.size});
        return boxes;
    };
    // The values in sight, by the boxes the window shows them in, and what else the window shows to be read or
    // pressed, which the guide and the words leave free as well where the window has room for them.
    const std::vector<Rect>& values = m_values;
    const std::vector<Rect>& words = m_words;
    const auto covers = [&](const std::vector<Rect>& boxes, const Rect& what) {
        return std::ranges::any_of(boxes, [&](const Rect& box) { return box.intersects(what); });
    };
    const auto inWindow = [&](const std::vector<Rect>& boxes) {
        return std::ranges::all_of(boxes,
                                   [&](const Rect& box) { return box.minY() >= 0 && box.maxY() <= window.height; });
    };
    // What a place hides, the less the better: first the values it covers, then the arrow, then the other words
    // and buttons; none for a place that would stand on the control itself.
    struct Hidden {
        long values = 0;
        bool arrow = false;
        long words = 0;
        auto operator<=>(const Hidden&) const = default;
        bool none() const { return values == 0 && !arrow && words == 0; }
    };
    const auto hiddenAt = [&](const SpeechPlace& at, bool withFigure) -> std::optional<Hidden> {
        const std::vector<Rect> boxes = boxesOf(at, withFigure);
        if (!m_anywhere && covers(boxes, control))
            return std::nullopt;
        // A value only touched at its edge is still wholly in sight.
        const auto overlaps = [&](const Rect& value) {
            return std::ranges::any_of(boxes, [&](const Rect& box) {
                return box.minX() < value.maxX() && value.minX() < box.maxX() && box.minY() < value.maxY() &&
                       value.minY() < box.maxY();
            });
        };
        const long hiddenValues = std::ranges::count_if(values, overlaps);
        const long hiddenWords = std::ranges::count_if(
            words, [&](const Rect& word) { return overlaps(word) && std::ranges::find(values, word) == values.end(); });
        return Hidden{hiddenValues, !m_anywhere && covers(boxes, pointed), hiddenWords};
    };
    // The step's own place when it hides nothing; else the nearest height, up or down, that hides the least.
    struct Choice {
        SpeechPlace place;
        Hidden hidden;
    };
    const auto search = [&](bool withFigure) {
        std::optional<Choice> best;
        if (const auto hidden = hiddenAt(place, withFigure))
            best = Choice{place, *hidden};
        constexpr float STEP = 0.01f;
        constexpr int STEPS = 90;
        for (int k = 1; k <= STEPS && (!best || !best->hidden.none()); ++k)
            for (const float sign : {1.0f, -1.0f}) {
                const float rise = sign * STEP * float(k);
                const SpeechPlace at{
                    {place.figure.x, place.figure.y + rise}, {place.bubble.x, place.bubble.y + rise}, place.mirrored};
                if (!inWindow(boxesOf(at, withFigure)))
                    continue;
                if (const auto hidden = hiddenAt(at, withFigure); hidden && (!best || *hidden < best->hidden))
                    best = Choice{at, *hidden};
            }
        return best;
    };
    std::optional<Choice> best = search(figureNode != nullptr);
    // Where the guide and the words together cannot leave every value, the arrow and the words round them in
    // sight, the words stand alone: the guide steps back rather than hide what the step speaks of.
    bool figureShown = figureNode != nullptr;
    if (figureNode && (!best || !best->hidden.none()))
        if (const std::optional<Choice> alone = search(false); alone && (!best || alone->hidden < best->hidden)) {
            best = alone;
            figureShown = false;
        }
    if (!best && !m_anywhere)
        for (const SpeechPlace& other : FREE_PLACES)
            if (!covers(boxesOf(other, figureShown), control)) {
                best = Choice{SpeechPlace{other.figure, other.bubble, place.mirrored}, {}};
                break;
            }
    if (best)
        place = best->place;
    if (figureNode)
        figureNode->setVisible(figureShown);
    if (figureNode)
        figureNode->setPosition(kit::atWindow(place.figure.x, place.figure.y));
    bubble->setPosition(kit::atWindow(place.bubble.x, place.bubble.y));
    bubble->setFlippedX(place.mirrored || m_playerSpeaks);
    if (const NodePtr name = m_name.lock()) {
        const float side = m_playerSpeaks || m_tipId == MIRRORED_TIP ? -NAME_SIDE : NAME_SIDE;
        name->setPosition(bubble->position() + Vec2{side * bubbleSize.width, NAME_RISE * bubbleSize.height});
    }
    if (const NodePtr picture = m_stepPicture.lock())
        picture->setPosition(bubble->position() + Vec2{0, -bubbleSize.height * PICTURE_DROP});
}

std::vector<Rect> guidelinesLayer::wordsAndButtons() const
{
    const Node* root = parent() ? static_cast<const Node*>(this) : m_target.lock().get();
    if (!root)
        return {};
    while (root->parent())
        root = root->parent();
    const NodePtr control = m_node.lock();
    // What holds the control, which stands for it: a row, the panel of a list.
    std::vector<const Node*> holders;
    if (control)
        for (const Node* at = control->parent(); at; at = at->parent())
            holders.push_back(at);
    const Size window = kit::windowSize();
    const Rect shownPart{0, 0, window.width, window.height};
    const Rect held{m_position.x - m_controlSize.width / 2, m_position.y - m_controlSize.height / 2,
                    m_controlSize.width, m_controlSize.height};
    // One pass down the tree, each node's place in the window taken from its parent's.
    struct Open {
        const Node* node;
        Transform world;
        bool inControl;
    };
    std::vector<Rect> boxes;
    std::vector<Open> open{{root, root->nodeToParentTransform(), root == control.get()}};
    while (!open.empty()) {
        const Open at = open.back();
        open.pop_back();
        const Node& node = *at.node;
        if (&node == this || !node.isVisible())
            continue;
        for (const NodePtr& child : node.children())
            open.push_back({child.get(), at.world * child->nodeToParentTransform(), at.inControl || child == control});
        if (at.inControl || !readOrPressed(node) || std::ranges::find(holders, &node) != holders.end())
            continue;
        const Vec2 corner = at.world.apply({0, 0});
        const Vec2 far = at.world.apply({node.contentSize().width, node.contentSize().height});
        const Rect box{std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x),
                       std::abs(far.y - corner.y)};
        // What holds the control in it (a panel that takes touches) is its ground, not another control.
        const bool holdsControl = m_controlSize.width > 0 && box.minX() <= held.minX() && box.minY() <= held.minY() &&
                                  box.maxX() >= held.maxX() && box.maxY() >= held.maxY();
        if (box.size.width > 0 && box.size.height > 0 && !holdsControl && overlap(box, shownPart))
            boxes.push_back(box);
    }
    return boxes;
}

std::vector<Rect> guidelinesLayer::valueBoxes() const
{
    std::vector<Rect> values;
    for (const auto& weak : m_inSight)
        if (const NodePtr node = weak.lock(); node && shown(*node))
            values.push_back(windowBoxOf(*node));
    return values;
}

std::vector<Rect> guidelinesLayer::speechBoxes() const
{
    std::vector<Rect> boxes;
    if (const NodePtr bubble = m_bubble.lock(); bubble && bubble->isVisible())
        boxes.push_back(bubble->boundingBox());
    if (const auto figure = std::dynamic_pointer_cast<Sprite>(m_figure.lock()); figure && figure->isVisible()) {
        const Rect painted = paintedPart(*figure);
        const Vec2 corner = figure->convertToWorldSpace(painted.origin);
        const Vec2 far = figure->convertToWorldSpace({painted.maxX(), painted.maxY()});
        boxes.push_back(Rect{std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x),
                             std::abs(far.y - corner.y)});
    }
    return boxes;
}

void guidelinesLayer::glDirection(GUIDEDIRECTION direction)
{
    const SpritePtr arrow = kit::picture(ARROW);
    if (!arrow)
        return;
    arrow->setScale(m_scale);
    addChild(arrow, ARROW_Z);
    m_arrow = arrow;
    if (!arrowPlaceOf(direction))
        return; // an unknown direction leaves the arrow unturned where it was made
    placeArrow();
}

void guidelinesLayer::placeArrow()
{
    const NodePtr arrow = m_arrow.lock();
    const std::optional<ArrowPlace> own = arrowPlaceOf(m_direction);
    if (!arrow || !own)
        return;
    const Size picture = arrow->contentSize();
    const Size window = kit::windowSize();
    // Where an arrow stands over its bob, from its far point to its near one.
    struct Stand {
        GUIDEDIRECTION direction;
        float rotation;
        float size; // of the picture, by the overlay's scale
        Vec2 far;
        Vec2 near;
    };
    const auto reachOf = [&](const Stand& at) {
        const bool across = at.direction == GUIDE_LEFT || at.direction == GUIDE_RIGHT;
        const float w = (across ? picture.height : picture.width) * m_scale * at.size;
        const float h = (across ? picture.width : picture.height) * m_scale * at.size;
        const float left = std::min(at.far.x, at.near.x) - w / 2;
        const float bottom = std::min(at.far.y, at.near.y) - h / 2;
        return Rect{left, bottom, std::abs(at.far.x - at.near.x) + w, std::abs(at.far.y - at.near.y) + h};
    };
    const Vec2 size{picture.width * m_scale, picture.height * m_scale};
    const auto offset = [&](Vec2 by) { return m_position + Vec2{by.x * size.x, by.y * size.y}; };
    const Stand usual{m_direction, own->rotation, 1, offset(own->far), offset(own->near)};
    // The arrow crosses no words, figures or buttons beside the control, and no value the step speaks of: where
    // its own place would, it stands shorter, or on another side of the control, with its point on the
    // highlight's edge.
    std::vector<Rect> others = m_words;
    for (const Rect& value : m_values)
        if (std::ranges::find(others, value) == others.end())
            others.push_back(value);
    // How much of the others the arrow covers: where every stand crosses something, the least is taken.
    const auto crossed = [&](const Stand& at) {
        const Rect reach = reachOf(at);
        float covered = 0;
        for (const Rect& other : others)
            if (overlap(reach, other))
                covered += (std::min(reach.maxX(), other.maxX()) - std::max(reach.minX(), other.minX())) *
                           (std::min(reach.maxY(), other.maxY()) - std::max(reach.minY(), other.minY()));
        return covered;
    };
    const auto inWindow = [&](const Stand& at) {
        const Rect reach = reachOf(at);
        return reach.minX() >= 0 && reach.minY() >= 0 && reach.maxX() <= window.width && reach.maxY() <= window.height;
    };
    // An arrow that would stand out of the window, over a control at its edge, takes any place inside it.
    Stand best = usual;
    float fewest = inWindow(usual) ? crossed(usual) : std::numeric_limits<float>::infinity();
    if (fewest > 0) {
        std::vector<GUIDEDIRECTION> sides{m_direction};
        for (const GUIDEDIRECTION side : {GUIDE_LEFT, GUIDE_RIGHT, GUIDE_ABOVE, GUIDE_BELOW})
            if (side != m_direction)
                sides.push_back(side);
        // The largest arrow that crosses nothing, on the step's own side where it fits there.
        constexpr float SIZES[] = {1, 0.85f, 0.7f, 0.6f, 0.5f, 0.4f, 0.35f, 0.3f};
        constexpr float BOB = 0.15f;
        for (const float by : SIZES) {
            for (const GUIDEDIRECTION side : sides) {
                const Vec2 way = pointingOf(side);
                const float edge = (way.x != 0 ? m_controlSize.width : m_controlSize.height) * CONTROL_MARGIN / 2;
                const float length = picture.height * m_scale * by;
                const Vec2 near = m_position + way * (edge + length / 2);
                const Stand at{side, arrowPlaceOf(side)->rotation, by, near + way * (BOB * length), near};
                if (!inWindow(at))
                    continue;
                if (const float count = crossed(at); count < fewest) {
                    best = at;
                    fewest = count;
                }
                if (fewest == 0)
                    break;
            }
            if (fewest == 0)
                break;
        }
    }
    // The same place again keeps the bob running.
    const std::array<float, 6> stand{best.rotation, best.size, best.far.x, best.far.y, best.near.x, best.near.y};
    if (stand == m_arrowStand)
        return;
    m_arrowStand = stand;
    arrow->stopAllActions();
    arrow->setScale(m_scale * best.size);
    arrow->setRotation(best.rotation);
    if (!m_animate) {
        arrow->setPosition(best.near);
        return;
    }
    arrow->setPosition(best.far);
    arrow->runAction(repeatForever(sequence(moveTo(BOB_TIME, best.near), moveTo(BOB_TIME, best.far))));
}

void guidelinesLayer::guideMenuItemCallback(Node*)
{
    const NodePtr hold = shared_from_this();
    const NodePtr target = m_target.lock();
    if (target && m_callback) {
        const NodePtr node = m_node.lock();
        m_callback(node.get());
    }
    if (auto* view = dynamic_cast<BaseView*>(target.get()))
        if (UI* owner = view->screen())
            owner->setTipId(-1);
    setRelease();
    stopAllActions();
    removeFromParent(true);
    GameData::shared().finishTip();
}

void guidelinesLayer::onEnter()
{
    BaseView::onEnter();
    TouchDispatcher::shared().add(std::static_pointer_cast<guidelinesLayer>(shared_from_this()), TOUCH_PRIORITY, true);
}

void guidelinesLayer::onExit()
{
    BaseView::onExit();
    TouchDispatcher::shared().remove(this);
}

bool guidelinesLayer::touchBegan(const Touch& touch)
{
    m_menuClaimed = m_menu && m_menu->touchBegan(touch);
    return true;
}

void guidelinesLayer::touchMoved(const Touch& touch)
{
    if (m_menuClaimed)
        m_menu->touchMoved(touch);
}

void guidelinesLayer::touchEnded(const Touch& touch)
{
    const NodePtr hold = shared_from_this();
    if (std::exchange(m_menuClaimed, false))
        m_menu->touchEnded(touch);
    if (std::exchange(m_anywhere, false))
        guideMenuItemCallback(nullptr);
}

void guidelinesLayer::touchCancelled(const Touch& touch)
{
    touchEnded(touch);
}

} // namespace zelt
