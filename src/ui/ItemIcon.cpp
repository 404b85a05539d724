/*
 * Builds an item icon as a small sprite tree. The quality frame is the root, and the picture and
 * count are placed in its unscaled coordinates, so the one scale set at the end sizes them
 * together.
 */
#include "ui/ItemIcon.h"

#include "ui/ItemLookup.h"
#include "ui/Kit.h"

#include <string>

namespace zelt {
namespace {

/// The icon fills this much of the frame.
constexpr float ICON_SHARE = 0.78f;
constexpr float COUNT_SIZE = 22;
constexpr Color3B COUNT_RIM{24, 28, 51};
constexpr float COUNT_INSET = 0.08f;

} // namespace

SpritePtr itemIcon(int quality, std::string_view icon, int count)
{
    SpritePtr frame = kit::picture(qualityFrame(quality));
    if (!frame)
        return nullptr;
    const Size size = frame->contentSize();
    if (SpritePtr picture = kit::picture(icon)) {
        const Size own = picture->contentSize();
        // The smaller ratio keeps the whole picture inside the frame, and the check avoids a
        // division by zero. A 200x100 picture in a 100x100 frame gets 0.5 * 0.78 = 0.39.
        if (own.width > 0 && own.height > 0)
            picture->setScale(std::min(size.width / own.width, size.height / own.height) * ICON_SHARE);
        picture->setPosition(size.width / 2, size.height / 2);
        picture->setName("item-icon");
        frame->addChild(picture, 1);
    }
    if (count > 1) {
        auto number = kit::label(std::to_string(count), COUNT_SIZE, kit::IVORY, kit::BOLD_FONT);
        number->enableOutline(COUNT_RIM, 2);
        // Anchored at its right edge, a longer number grows leftwards and stays in the frame.
        number->setAnchorPoint({1, 0});
        number->setPosition(size.width * (1 - COUNT_INSET), size.height * COUNT_INSET);
        number->setName("item-count");
        frame->addChild(number, 2);
    }
    frame->setScale(kit::uiScale());
    return frame;
}

} // namespace zelt
