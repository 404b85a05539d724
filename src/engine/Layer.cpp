/*
 * Sizes a new layer once, from the Director's visible size or else the default frame size.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace zelt {

Layer::Layer()
{
    const Director* director = Director::GetSingleton();
    setContentSize(director ? director->visibleSize() : DirectorOptions{}.frameSize);
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

} // namespace zelt
