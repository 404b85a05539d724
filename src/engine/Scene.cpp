/*
 * Gives a scene the director's design size, or the default frame size while no director exists.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace zelt {

Scene::Scene()
{
    const Director* director = Director::GetSingleton();
    setContentSize(director ? director->designSize() : DirectorOptions{}.frameSize);
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

} // namespace zelt
