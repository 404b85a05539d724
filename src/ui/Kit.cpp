/*
 * Gives screens their common building blocks: window measures, pictures, labels, buttons, dialog
 * shades, tips and events. Sizes come from the director and the global layout scale, pictures from
 * the sheet loader, and both have fallbacks for when a source is not there. The dialog shade is
 * tied together by name: shadeBehind adds a named layer, and dialogShown searches the running
 * scene for it.
 */
#include "ui/Kit.h"

#include "base/Format.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "services/EventSystem.h"
#include "services/GlobalData.h"
#include "services/SoundSystem.h"
#include "services/UtilTools.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/Pictures.h"
#include "ui/Screen.h"

#include <limits>

namespace zelt::kit {

Size windowSize()
{
    const Director* director = Director::GetSingleton();
    return director ? director->visibleSize() : Size{};
}

float uiScale()
{
    const float scale = GlobalData::GetSingleton()->getScale();
    // A scale of zero or less would make nodes vanish or flip, so 1 stands in for it.
    return scale > 0 ? scale : 1.0f;
}

Vec2 atWindow(float fx, float fy)
{
    const Size window = windowSize();
    return {window.width * fx, window.height * fy};
}

void placeAt(Node& node, float fx, float fy)
{
    node.setPosition(atWindow(fx, fy));
}

SpritePtr picture(std::string_view name)
{
    return LoadPvrCczImage::GetSingleton()->CreateSprite(name);
}

std::shared_ptr<NineSliceSprite> stretched(std::string_view name, Insets insets)
{
    // The fractions become a rectangle in the picture's own size: PANEL_INSETS on an 80x40 picture
    // give a centre at (20, 10) that measures 40x20.
    const auto centre = [insets](Size size) {
        return Rect{size.width * insets.x, size.height * insets.y, size.width * insets.width,
                    size.height * insets.height};
    };
    std::shared_ptr<NineSliceSprite> sprite;
    // A sheet frame wins over a file of the same name.
    if (SpriteFramePtr frame = LoadPvrCczImage::GetSingleton()->getSpriteFrameByName(name))
        sprite = NineSliceSprite::createWithFrame(std::move(frame));
    else
        sprite = NineSliceSprite::create(name);
    if (sprite)
        sprite->setCentre(centre(sprite->originalSize()));
    if (sprite)
        sprite->setAnchorPoint({0.5f, 0.5f});
    return sprite;
}

LabelPtr label(std::string text, float size, Color3B colour, const char* font)
{
    auto made = Label::create(std::move(text), font, size);
    made->setColor(colour);
    made->setAnchorPoint({0.5f, 0.5f});
    return made;
}

std::string progressText(int done, int goal)
{
    // The goal is raised to 0 first because std::clamp needs its lower bound not to exceed the
    // upper. Thus 7 of 5 reads "5/5", and 3 of -1 reads "0/0".
    goal = std::max(goal, 0);
    return formatText("%d/%d", std::clamp(done, 0, goal), goal);
}

void fitInto(Node& node, Size room, float fullScale)
{
    const Size size = node.contentSize();
    // Each call starts again from fullScale and not from the node's current scale, so repeated
    // calls do not shrink it further. For a 200x50 node in a 100x20 room, the width gives 0.5; the
    // height would still be 25, so the scale drops to 0.4. A zero-sized node never reaches a
    // division.
    float scale = fullScale;
    if (room.width > 0 && size.width * scale > room.width)
        scale = room.width / size.width;
    if (room.height > 0 && size.height * scale > room.height)
        scale = room.height / size.height;
    node.setScale(scale);
}

CaptionedButton captionedButton(std::string_view caption, MenuItem::Callback callback)
{
    CaptionedButton button;
    button.item = MenuItemImage::create(Picture::ButtonNormal, Picture::ButtonPressed, {}, std::move(callback));
    if (!button.item)
        return button;
    button.item->setAnchorPoint({0.5f, 0.5f});
    button.item->setScale(uiScale());
    button.caption = picture(caption);
    // The caption can be null although the button exists, so callers must check both.
    if (button.caption)
        button.caption->setScale(uiScale());
    return button;
}

namespace {

constexpr const char* SHADE_NAME = "dialog-shade";

bool holdsShownShade(const Node& node)
{
    // A hidden node ends the search of its whole branch, so a shade inside a hidden dialog does
    // not count.
    if (!node.isVisible())
        return false;
    if (node.name() == SHADE_NAME)
        return true;
    for (const NodePtr& child : node.children())
        if (holdsShownShade(*child))
            return true;
    return false;
}

} // namespace

void shadeBehind(Node& dialog)
{
    auto shade = ColorLayer::create({0, 0, 0, DIALOG_SHADE}, windowSize());
    shade->setPosition(0, 0);
    shade->setName(SHADE_NAME);
    // Half the smallest int lies far below ordinary child orders, which keeps the shade under the
    // dialog's other children.
    dialog.addChild(shade, std::numeric_limits<int>::min() / 2);
}

bool dialogShown()
{
    const Director* director = Director::GetSingleton();
    const ScenePtr scene = director ? director->runningScene() : nullptr;
    return scene && holdsShownShade(*scene);
}

void showTip(const std::string& text)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_TIP_UPDATA, {text});
}

void showTip(Text id)
{
    // The cast picks the int overload, which looks the text up and passes the string on to the
    // event queue.
    showTip(static_cast<int>(id));
}

void showTip(int textId)
{
    showTip(text(textId));
}

void clickSound()
{
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_COMMON);
}

void pushEvent(GAME_EVENT_ID id)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(id);
}

void pushClose(GAME_EVENT_ID show)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(show, {std::string(CLOSE_ARGUMENT)});
}

std::string text(int id)
{
    return UtilTools::GET_TEXT_FROM_LANG(id);
}

} // namespace zelt::kit
