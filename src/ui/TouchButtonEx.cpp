/*
 * Makes a sprite that listens for touches itself, without a menu: it joins the touch dispatcher on
 * entering the scene and leaves it on exit, so both overrides must stay paired.
 */
#include "ui/TouchButtonEx.h"

#include "ui/LoadPvrCczImage.h"

namespace zelt {

std::shared_ptr<TouchButtonEx> TouchButtonEx::create(std::string_view file, Callback callback)
{
    const SpritePtr look = LoadPvrCczImage::GetSingleton()->CreateSprite(file);
    if (!look)
        return nullptr;
    auto button = std::make_shared<TouchButtonEx>();
    // A picture of a sheet comes as a frame, a picture of its own as a whole texture.
    if (const auto frame = look->spriteFrame())
        button->setSpriteFrame(frame);
    else
        button->setTexture(look->texture());
    button->m_callback = std::move(callback);
    return button;
}

Rect TouchButtonEx::getRect() const
{
    const Size size = contentSize();
    // The box is centred on the origin: a picture of 80 by 40 gives x from -40 to 40 and y from
    // -20 to 20. `touchBegan` tests a point measured from the anchor, so the two agree when the
    // anchor is the picture's middle.
    return {-size.width / 2, -size.height / 2, size.width, size.height};
}

void TouchButtonEx::onEnter()
{
    TouchDispatcher::shared().add(std::static_pointer_cast<TouchButtonEx>(shared_from_this()), 0, true);
    Sprite::onEnter();
}

void TouchButtonEx::onExit()
{
    TouchDispatcher::shared().remove(this);
    Sprite::onExit();
}

bool TouchButtonEx::touchBegan(const Touch& touch)
{
    if (!isVisible())
        return false;
    return getRect().contains(convertToNodeSpaceAR(touch.location));
}

void TouchButtonEx::touchEnded(const Touch&)
{
    if (m_callback)
        m_callback(*this);
}

} // namespace zelt
