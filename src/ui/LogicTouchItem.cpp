/*
 * Makes a sprite or a text label take touches itself, with no menu around it. The factories build
 * the node and store its callbacks, movability and priority; entering the scene registers the node
 * with the shared touch dispatcher, and leaving removes it. A touch that begins inside the centred
 * box is claimed, and its moves and end then drive the stored callbacks. The priority is read on
 * entry, so it must be set before the node is added.
 */
#include "ui/LogicTouchItem.h"

#include "ui/LoadPvrCczImage.h"

namespace zelt {
namespace {

// Built around the origin because it is tested against a point taken relative to the node's
// anchor: a 100 by 60 node spans x -50 to 50 and y -30 to 30.
Rect centredBox(Size size)
{
    return {-size.width / 2, -size.height / 2, size.width, size.height};
}

} // namespace

std::shared_ptr<LogicTouchItem> LogicTouchItem::createWithFile(std::string_view file, Callbacks callbacks, bool movable,
                                                               int priority)
{
    auto item = std::make_shared<LogicTouchItem>();
    if (!item->show(file))
        return nullptr;
    item->setUp(std::move(callbacks), movable, priority);
    return item;
}

// A loaded sheet frame wins over a picture file of the same name; the file is asked for only when
// no frame matches. With neither, the sprite is left as it was.
bool LogicTouchItem::show(std::string_view file)
{
    if (SpriteFramePtr frame = LoadPvrCczImage::GetSingleton()->getSpriteFrameByName(file)) {
        setSpriteFrame(std::move(frame));
        return true;
    }
    const TexturePtr texture = LoadPvrCczImage::GetSingleton()->addImage(file);
    if (!texture)
        return false;
    setTexture(texture);
    return true;
}

void LogicTouchItem::setUp(Callbacks callbacks, bool movable, int priority)
{
    m_callbacks = std::move(callbacks);
    m_movable = movable;
    m_priority = priority;
    m_touchable = true;
}

Rect LogicTouchItem::getRect() const
{
    return centredBox(contentSize());
}

bool LogicTouchItem::containsTouchLocation(const Touch& touch) const
{
    return getRect().contains(convertToNodeSpaceAR(touch.location));
}

void LogicTouchItem::onEnter()
{
    Sprite::onEnter();
    TouchDispatcher::shared().add(std::static_pointer_cast<LogicTouchItem>(shared_from_this()), m_priority, true);
}

void LogicTouchItem::onExit()
{
    TouchDispatcher::shared().remove(this);
    Sprite::onExit();
}

bool LogicTouchItem::touchBegan(const Touch& touch)
{
    if (!m_touchable || !containsTouchLocation(touch))
        return false;
    if (m_callbacks.began)
        m_callbacks.began(*this);
    return true;
}

void LogicTouchItem::touchMoved(const Touch& touch)
{
    if (!m_touchable)
        return;
    // Adding the finger's step rather than its place keeps the grip: a move from (100, 50) to
    // (108, 47) shifts the item by (8, -3).
    if (m_movable)
        setPosition(position() + (touch.location - touch.previous));
    if (m_callbacks.moved)
        m_callbacks.moved(*this);
}

void LogicTouchItem::touchEnded(const Touch& touch)
{
    // A release outside the box reports nothing, so a began may have no matching ended.
    if (m_touchable && containsTouchLocation(touch) && m_callbacks.ended)
        m_callbacks.ended(*this);
}

std::shared_ptr<LogicTouchLabel> LogicTouchLabel::createWithString(std::string text, std::string font, float size,
                                                                   Callbacks callbacks, bool movable, int priority)
{
    auto label = std::make_shared<LogicTouchLabel>();
    label->setString(std::move(text));
    label->setFontName(std::move(font));
    label->setFontSize(size);
    label->m_callbacks = std::move(callbacks);
    label->m_movable = movable;
    label->m_priority = priority;
    return label;
}

Rect LogicTouchLabel::getRect() const
{
    return centredBox(contentSize());
}

void LogicTouchLabel::onEnter()
{
    TouchDispatcher::shared().add(std::static_pointer_cast<LogicTouchLabel>(shared_from_this()), m_priority, true);
    Label::onEnter();
}

void LogicTouchLabel::onExit()
{
    TouchDispatcher::shared().remove(this);
    Label::onExit();
}

bool LogicTouchLabel::touchBegan(const Touch& touch)
{
    if (!m_touchable || !getRect().contains(convertToNodeSpaceAR(touch.location)))
        return false;
    if (m_callbacks.began)
        m_callbacks.began(*this);
    return true;
}

void LogicTouchLabel::touchMoved(const Touch& touch)
{
    if (!m_touchable)
        return;
    // Unlike the picture item, a movable label follows the finger without reporting moved; only a
    // fixed one reports it.
    if (m_movable)
        setPosition(position() + (touch.location - touch.previous));
    else if (m_callbacks.moved)
        m_callbacks.moved(*this);
}

void LogicTouchLabel::touchEnded(const Touch&)
{
    if (m_touchable && m_callbacks.ended)
        m_callbacks.ended(*this);
}

} // namespace zelt
