/*
 * Builds the pieces of a list row on nodes that the caller passes in. No state is kept between
 * calls, so the functions can be used in any order. Positions count in the parent node's own
 * coordinates. A missing picture drops only its own piece: the caller gets null for it, or the
 * rest is placed without it.
 */
#include "ui/StandardRow.h"

#include "engine/MenuItem.h"
#include "ui/Pictures.h"

namespace zelt::row {
namespace {

constexpr int BADGE_FONT_SIZE = 22;
constexpr const char* BADGE_FONT = "SimHei";

} // namespace

std::shared_ptr<NineSliceSprite> background(Node& layer, Vec2 centre, Size size, int z)
{
    auto back = kit::stretched(BACKGROUND, kit::FRAME_INSETS);
    if (!back)
        return nullptr;
    back->setContentSize(size);
    back->setPosition(centre);
    layer.addChild(back, z);
    return back;
}

kit::CaptionedButton button(Menu& menu, Node& layer, Vec2 at, std::string_view caption, float scale,
                            MenuItem::Callback callback)
{
    kit::CaptionedButton made;
    made.item = MenuItemImage::create(Picture::ButtonNormal, Picture::ButtonPressed, {}, std::move(callback));
    if (!made.item)
        return made;
    made.item->setAnchorPoint({0.5f, 0.5f});
    made.item->setPosition(at);
    made.item->setScale(scale);
    menu.addItem(made.item);
    // The caption is a child of `layer`, not of the button, so it takes the same point and scale
    // by itself, and menu and layer must share an origin for the two to line up. Moving or hiding
    // the button later leaves the caption as it was.
    made.caption = kit::picture(caption);
    if (made.caption) {
        made.caption->setPosition(at);
        made.caption->setScale(scale);
        layer.addChild(made.caption, CAPTION_Z);
    }
    return made;
}

LabelPtr text(Node& layer, std::string words, Vec2 at, float anchorX, Color3B colour, float size, const char* font,
              int z)
{
    auto label = kit::label(std::move(words), size, colour, font);
    label->setAnchorPoint({anchorX, 0.5f});
    label->setPosition(at);
    layer.addChild(label, z);
    return label;
}

SpritePtr framedIcon(Node& layer, std::string_view icon, std::string_view frame, Vec2 at, float scale, int z)
{
    if (SpritePtr frameSprite = kit::picture(frame)) {
        frameSprite->setPosition(at);
        frameSprite->setScale(scale);
        layer.addChild(frameSprite, z);
    }
    SpritePtr iconSprite = icon.empty() ? nullptr : kit::picture(icon);
    if (!iconSprite)
        return nullptr;
    iconSprite->setPosition(at);
    iconSprite->setScale(scale);
    layer.addChild(iconSprite, z + 1);
    return iconSprite;
}

void countBadge(Node& picture, const std::string& count, float frameWidth)
{
    SpritePtr badge = kit::picture(COUNT_BADGE);
    const float width = frameWidth > 0 ? frameWidth : picture.contentSize().width;
    const float scale = kit::uiScale();
    if (badge) {
        badge->setAnchorPoint({1, 0});
        badge->setPosition({width, 0});
        picture.addChild(badge, 1);
    }
    // The count is centred on the badge: with a width of 100 and a badge 40 wide, the badge spans
    // x 60 to 100 and the count stands at x 80. Without the badge picture the size is zero and the
    // count is centred on the corner itself.
    const Size badgeSize = badge ? badge->contentSize() : Size{};
    auto label = kit::label(count, BADGE_FONT_SIZE, {255, 255, 255}, BADGE_FONT);
    label->setPosition({width - badgeSize.width / 2, badgeSize.height * scale / 2});
    picture.addChild(label, 2);
}

} // namespace zelt::row
