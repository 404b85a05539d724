/*
 * Builds a sprite from a sheet frame or, failing that, a separate image, and blinks it with one
 * endless action that setShown replaces on each call.
 */
#include "ui/BlinkingBadge.h"

#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "ui/LoadPvrCczImage.h"

namespace zelt {

std::shared_ptr<BlinkingBadge> BlinkingBadge::create(std::string_view picture)
{
    auto badge = std::make_shared<BlinkingBadge>();
    LoadPvrCczImage* images = LoadPvrCczImage::GetSingleton();
    if (SpriteFramePtr frame = images->getSpriteFrameByName(picture))
        badge->setSpriteFrame(std::move(frame));
    else if (TexturePtr texture = images->addImage(picture))
        badge->setTexture(std::move(texture));
    else
        return nullptr;
    badge->setShown(true);
    return badge;
}

void BlinkingBadge::setShown(bool shown)
{
    stopAllActions();
    // A fade stopped midway leaves the badge half transparent, so full opacity is restored first.
    setOpacity(255);
    setVisible(shown);
    if (shown)
        runAction(repeatForever(sequence(fadeOut(FADE), fadeIn(FADE))));
}

} // namespace zelt
