/*
 * Defines the kinds of node that a layout can name, and the readers that apply an element's
 * attributes to a node. A reader asks LayoutAttributes for each value by name and calls the
 * matching setter only when a value came back, so an absent attribute leaves the node as it was
 * made. Malformed text is recorded in the attributes object instead of being returned, and the
 * reader carries on with the rest. The LayoutKinds constructor ties each element name to a
 * factory, and where needed to a reader, a tap hook and a holder; find then hands these out by
 * name.
 */
#include "engine/BitmapLabel.h"
#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/ControlButton.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutKind.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/ProgressBar.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableView.h"
#include "engine/TextureCache.h"

#include <fmt/format.h>

namespace zelt {
namespace {

/// What every node reads: identity, placement, look.
void readNode(Node& node, LayoutAttributes& in)
{
    if (auto name = in.text("name"))
        node.setName(std::move(*name));
    if (const auto tag = in.integer("tag"))
        node.setTag(*tag);
    // Sizes and positions may be percentages of the parent's content: "50%,100%" in a parent of
    // 480 by 320 gives 240 by 320. The anchor is read with pair, so a percentage there fails the
    // element.
    if (const auto size = in.placement("size"))
        node.setContentSize({size->x, size->y});
    if (const auto anchor = in.pair("anchor"))
        node.setAnchorPoint(*anchor);
    if (const auto position = in.placement("position"))
        node.setPosition(*position);
    // One number scales both axes alike, two scale them separately.
    if (const auto scale = in.factors("scale"))
        node.setScale(scale->x, scale->y);
    if (const auto rotation = in.number("rotation"))
        node.setRotation(*rotation);
    if (const auto visible = in.flag("visible"))
        node.setVisible(*visible);
    if (const auto color = in.color("color"))
        node.setColor(*color);
    if (const auto opacity = in.integer("opacity")) {
        // The range is checked before the cast, because a uint8_t would wrap: 256 would become 0
        // and make the node invisible instead of reporting the mistake.
        if (*opacity < 0 || *opacity > 255)
            in.fail(fmt::format("opacity=\"{}\" is not from 0 to 255", *opacity));
        else
            node.setOpacity(static_cast<uint8_t>(*opacity));
    }
    if (const auto cascade = in.flag("cascadeColor"))
        node.setCascadeColorEnabled(*cascade);
    if (const auto cascade = in.flag("cascadeOpacity"))
        node.setCascadeOpacityEnabled(*cascade);
}

/// A picture by name: a frame of a loaded sheet first, else a file. Null, reported by the caches, when neither.
SpriteFramePtr picture(std::string_view name)
{
    if (SpriteFramePtr frame = SpriteFrameCache::shared().frame(name))
        return frame;
    // The whole texture is wrapped as a frame, so callers deal with one type wherever the picture
    // came from.
    if (const TexturePtr texture = TextureCache::shared().texture(name))
        return SpriteFrame::whole(texture);
    return nullptr;
}

void readSprite(Sprite& sprite, LayoutAttributes& in)
{
    if (const auto name = in.text("picture")) {
        // A picture that is not found leaves the sprite's present frame alone and does not fail
        // the element.
        if (SpriteFramePtr frame = picture(*name))
            sprite.setSpriteFrame(std::move(frame));
    }
    if (const auto flip = in.flag("flipX"))
        sprite.setFlippedX(*flip);
    if (const auto flip = in.flag("flipY"))
        sprite.setFlippedY(*flip);
}

void readNineSlice(NineSliceSprite& sprite, LayoutAttributes& in)
{
    if (const auto name = in.text("picture")) {
        if (SpriteFramePtr frame = picture(*name))
            sprite.setSpriteFrame(std::move(frame));
    }
    // The rect serves only to carry four numbers, which are passed on in the order written:
    // "1,2,3,4" calls setInsets(1, 2, 3, 4).
    if (const auto insets = in.rect("insets"))
        sprite.setInsets(insets->origin.x, insets->origin.y, insets->size.width, insets->size.height);
    // Applied after the insets, so with both attributes present this is the later call.
    if (const auto centre = in.rect("centre"))
        sprite.setCentre(*centre);
}

void readProgressBar(ProgressBar& bar, LayoutAttributes& in)
{
    if (const auto name = in.text("picture")) {
        // The bar draws through a sprite of its own, so a new one is made around the frame; when
        // no picture is found, the sprite from the factory stays.
        if (SpriteFramePtr frame = picture(*name))
            bar.setSprite(Sprite::createWithFrame(std::move(frame)));
    }
    // The index is cast straight to the enum, so these names must stay in the order of
    // ProgressBar::Direction. Reordering either side would silently change what existing layouts
    // mean.
    if (const auto direction =
            in.choice("direction", {"left-to-right", "right-to-left", "bottom-to-top", "top-to-bottom"}))
        bar.setDirection(static_cast<ProgressBar::Direction>(*direction));
    if (const auto percentage = in.number("percentage"))
        bar.setPercentage(*percentage);
}

void readClip(ClipNode& clip, LayoutAttributes& in)
{
    if (const auto clipping = in.flag("clipping"))
        clip.setClippingEnabled(*clipping);
}

// Shared by both label kinds so that they accept the same words. The list must follow the order of
// TextAlign, since "center" is index 1 and becomes the enum's value 1.
std::optional<TextAlign> align(LayoutAttributes& in)
{
    const auto index = in.choice("align", {"left", "center", "right"});
    return index ? std::optional(static_cast<TextAlign>(*index)) : std::nullopt;
}

void readLabel(Label& label, LayoutAttributes& in)
{
    if (auto text = in.text("text"))
        label.setString(std::move(*text));
    if (auto font = in.text("font"))
        label.setFontName(std::move(*font));
    if (const auto size = in.number("fontSize"))
        label.setFontSize(*size);
    // The text box is a placement, so it too can be given as a percentage of the parent's content.
    if (const auto box = in.placement("box"))
        label.setDimensions({box->x, box->y});
    if (const auto horizontal = align(in))
        label.setHorizontalAlignment(*horizontal);
    // Has names of its own and must match the order of TextVAlign.
    if (const auto vertical = in.choice("valign", {"top", "center", "bottom"}))
        label.setVerticalAlignment(static_cast<TextVAlign>(*vertical));
    // Both values are read before the test, so both are marked used. Either one alone turns the
    // outline on: outlineWidth="2" gives a black outline of 2, and a colour alone gives a width of
    // 1.
    const auto outline = in.color("outline");
    const auto width = in.number("outlineWidth");
    if (outline || width)
        label.enableOutline(outline.value_or(Color3B{0, 0, 0}), width.value_or(1));
}

void readBitmapLabel(BitmapLabel& label, LayoutAttributes& in)
{
    if (const auto font = in.text("font"))
        label.setFontFile(*font);
    if (auto text = in.text("text"))
        label.setString(std::move(*text));
    if (const auto horizontal = align(in))
        label.setAlignment(*horizontal);
}

/// A picture that stretches to what it backs, such as a button's or an edit box's background.
NodePtr background(std::string_view name)
{
    // The name is looked up as for a sprite, but a missing picture gives null instead of keeping
    // what was there, and the readers below pass that null on to the setter.
    SpriteFramePtr frame = picture(name);
    return frame ? NineSliceSprite::createWithFrame(std::move(frame)) : nullptr;
}

// The counterpart of background for menu item images: the picture becomes a plain sprite, not a
// nine-slice one.
NodePtr image(std::string_view name)
{
    SpriteFramePtr frame = picture(name);
    return frame ? Sprite::createWithFrame(std::move(frame)) : nullptr;
}

void readMenu(Menu& menu, LayoutAttributes& in)
{
    // Any int is accepted, negative ones included; unlike opacity, no range is checked here.
    if (const auto priority = in.integer("priority"))
        menu.setTouchPriority(*priority);
    if (const auto swallows = in.flag("swallows"))
        menu.setSwallowsTouches(*swallows);
    if (const auto enabled = in.flag("enabled"))
        menu.setEnabled(*enabled);
}

void readMenuItem(MenuItemImage& item, LayoutAttributes& in)
{
    // Each state has its own attribute, and a state that the layout does not mention keeps its
    // image untouched.
    if (const auto name = in.text("normal"))
        item.setNormalImage(image(*name));
    if (const auto name = in.text("selected"))
        item.setSelectedImage(image(*name));
    if (const auto name = in.text("disabled"))
        item.setDisabledImage(image(*name));
    if (const auto enabled = in.flag("enabled"))
        item.setEnabled(*enabled);
}

void readControlButton(ControlButton& button, LayoutAttributes& in)
{
    if (auto title = in.text("title"))
        button.setTitle(ControlState::Normal, std::move(*title));
    const auto font = in.text("font");
    const auto size = in.number("fontSize");
    // The title font is set by one call that takes both name and size, so the one the layout
    // leaves out is taken from the present title label, or is Lato or 24 without a label. With
    // fontSize="30" alone, the label's font name is kept.
    if (font || size) {
        const Label* label = button.titleLabel();
        button.setTitleFont(font.value_or(label ? label->fontName() : "Lato"),
                            size.value_or(label ? label->fontSize() : 24));
    }
    if (const auto color = in.color("titleColor"))
        button.setTitleColor(ControlState::Normal, *color);
    // The three backgrounds are set for separate control states, each from its own attribute; only
    // the title and its colour are limited to the normal state here.
    if (const auto name = in.text("background"))
        button.setBackground(ControlState::Normal, background(*name));
    if (const auto name = in.text("highlighted"))
        button.setBackground(ControlState::Highlighted, background(*name));
    if (const auto name = in.text("disabledBackground"))
        button.setBackground(ControlState::Disabled, background(*name));
    if (const auto preferred = in.placement("preferredSize"))
        button.setPreferredSize({preferred->x, preferred->y});
    if (const auto zoom = in.flag("zoom"))
        button.setZoomOnTouchDown(*zoom);
    if (const auto enabled = in.flag("enabled"))
        button.setEnabled(*enabled);
    if (const auto priority = in.integer("priority"))
        button.setTouchPriority(*priority);
}

void readScrollView(ScrollView& view, LayoutAttributes& in)
{
    // viewSize is a separate attribute from the size that readNode handles, and each goes to its
    // own setter.
    if (const auto size = in.placement("viewSize"))
        view.setViewSize({size->x, size->y});
    // The names must follow the order of ScrollDirection, as the index is cast to it: "vertical"
    // is index 2.
    if (const auto direction = in.choice("direction", {"none", "horizontal", "vertical", "both"}))
        view.setDirection(static_cast<ScrollDirection>(*direction));
    if (const auto bounce = in.flag("bounce"))
        view.setBounceable(*bounce);
    if (const auto priority = in.integer("priority"))
        view.setTouchPriority(*priority);
}

// Reads only what a table adds. The scrolling attributes come from readScrollView, because the
// table is registered with "ScrollView" as its base.
void readTableView(TableView& table, LayoutAttributes& in)
{
    if (const auto order = in.choice("fillOrder", {"top-down", "bottom-up"}))
        table.setVerticalFillOrder(static_cast<TableView::FillOrder>(*order));
}

void readEditBox(EditBox& box, LayoutAttributes& in)
{
    if (const auto name = in.text("background"))
        box.setBackground(background(*name));
    if (auto text = in.text("placeholder"))
        box.setPlaceholder(std::move(*text));
    const auto font = in.text("font");
    const auto size = in.number("fontSize");
    // One pair of attributes sets the font of both the text and the placeholder. A missing half
    // falls back to Lato or 24, not to the box's present font as for a button title: fontSize="18"
    // alone gives Lato at 18 for both.
    if (font || size) {
        box.setFont(font.value_or("Lato"), size.value_or(24));
        box.setPlaceholderFont(font.value_or("Lato"), size.value_or(24));
    }
    if (const auto color = in.color("fontColor"))
        box.setFontColor(*color);
    if (const auto color = in.color("placeholderColor"))
        box.setPlaceholderFontColor(*color);
    if (const auto length = in.integer("maxLength"))
        box.setMaxLength(*length);
    // This list and the one for returnKey are cast by index, so a new name has to go at the place
    // its enum value has.
    if (const auto flag = in.choice("input", {"normal", "password", "sensitive"}))
        box.setInputFlag(static_cast<EditBox::InputFlag>(*flag));
    if (const auto type = in.choice("returnKey", {"default", "done", "send", "search", "go"}))
        box.setReturnType(static_cast<EditBox::ReturnType>(*type));
    if (const auto priority = in.integer("priority"))
        box.setTouchPriority(*priority);
    // The text comes last, when the length limit and input mode from the same element have already
    // been set.
    if (auto text = in.text("text"))
        box.setText(std::move(*text));
}

Node& scrolledContent(ScrollView& view)
{
    // A view without a container holds the nodes itself, so the caller gets a usable node either
    // way.
    Node* container = view.container();
    return container ? *container : view;
}

} // namespace

LayoutKinds& LayoutKinds::shared()
{
    // Built on the first call and shared from then on; the constructor has registered the built-in
    // kinds before anyone gets the reference.
    static LayoutKinds kinds;
    return kinds;
}

LayoutKinds::LayoutKinds()
{
    // The root of the base chain, hence the empty base name. The other kinds lead back to it, as
    // ColorLayer does through Layer.
    add(LayoutKind::of<Node>(
        "Node", "", [] { return Node::create(); }, readNode));
    // Layer and ColorLayer have no reader, which leaves read empty in the kind, so code that uses
    // it must test it before calling.
    add(LayoutKind::of<Layer>("Layer", "Node", [] { return Layer::create(); }));
    add(LayoutKind::of<ColorLayer>("ColorLayer", "Layer", [] { return ColorLayer::create({0, 0, 0, 255}); }));
    add(LayoutKind::of<Sprite>(
        "Sprite", "Node", [] { return Sprite::create(); }, readSprite));
    // Starts with no frame and an empty rect; the picture attribute supplies the frame afterwards.
    add(LayoutKind::of<NineSliceSprite>(
        "NineSlice", "Node", [] { return std::make_shared<NineSliceSprite>(nullptr, Rect{}); }, readNineSlice));
    // The bar is given an empty sprite to begin with, which readProgressBar replaces when a
    // picture is named.
    add(LayoutKind::of<ProgressBar>(
        "ProgressBar", "Node", [] { return std::make_shared<ProgressBar>(Sprite::create()); }, readProgressBar));
    add(LayoutKind::of<ClipNode>(
        "Clip", "Node", [] { return ClipNode::create({}); }, readClip));
    add(LayoutKind::of<Label>(
        "Label", "Node", [] { return Label::create(); }, readLabel));
    add(LayoutKind::of<BitmapLabel>(
        "BitmapLabel", "Node", [] { return std::make_shared<BitmapLabel>(); }, readBitmapLabel));
    add(LayoutKind::of<Menu>(
        "Menu", "Node", [] { return Menu::create(); }, readMenu));
    add(LayoutKind::of<MenuItemImage>(
        "MenuItem", "Node", [] { return std::make_shared<MenuItemImage>(); }, readMenuItem,
        [](MenuItemImage& item, LayoutKind::TapCallback callback) {
            // Adapts the item's callback, which gets a reference, to the common form that takes a
            // Node pointer, so a binder can treat menu items and buttons alike.
            item.setCallback([callback = std::move(callback)](MenuItem& sender) { callback(&sender); });
        }));
    add(LayoutKind::of<ControlButton>(
        "ControlButton", "Node", [] { return ControlButton::create(); }, readControlButton,
        [](ControlButton& button, LayoutKind::TapCallback callback) {
            // Only a touch released inside the button counts as a tap; the event argument is
            // dropped, as the common callback has no place for it.
            button.addTarget(
                ControlEvent::TouchUpInside,
                [callback = std::move(callback)](ControlButton& sender, ControlEvent) { callback(&sender); });
        }));
    LayoutKind scroll = LayoutKind::of<ScrollView>(
        "ScrollView", "Node", [] { return ScrollView::create(); }, readScrollView);
    // LayoutKind::of takes no holder, so it is set afterwards. Nodes written inside the element
    // then go into the scrolled container and not beside it.
    scroll.holder = [](Node& view) -> Node& { return scrolledContent(static_cast<ScrollView&>(view)); };
    LayoutKind table = LayoutKind::of<TableView>(
        "TableView", "ScrollView", [] { return TableView::create({}, {}); }, readTableView);
    // Copied before scroll is moved into the registry below, since a moved-from holder could not
    // be relied on. The cast inside it suits tables because a TableView is a ScrollView.
    table.holder = scroll.holder;
    add(std::move(scroll));
    add(std::move(table));
    add(LayoutKind::of<EditBox>(
        "EditBox", "Node", [] { return EditBox::create({}); }, readEditBox));
}

void LayoutKinds::add(LayoutKind kind)
{
    for (LayoutKind& existing : m_kinds) {
        if (existing.name == kind.name) {
            // Assigned in place, so a pointer found earlier stays valid but now shows the new
            // definition. Names therefore stay unique, and the first match in find is the only
            // one.
            existing = std::move(kind);
            return;
        }
    }
    m_kinds.push_back(std::move(kind));
}

// Compares names exactly, case included. The pointer refers to the registry's own entry, so the
// caller must not delete it.
const LayoutKind* LayoutKinds::find(std::string_view name) const
{
    for (const LayoutKind& kind : m_kinds) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

} // namespace zelt
