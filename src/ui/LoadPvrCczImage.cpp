/*
 * Loads sprite sheets, finds pictures in them and decides when sheets and textures are let go.
 * Sheets loaded with remember set are listed by name, and releaseSpreiteFrame later removes them
 * together. Textures go by another path: viewExited counts closed views and purges the unused ones
 * at intervals. enTerSceneAction only animates two panels.
 */
#include "ui/LoadPvrCczImage.h"

#include "base/Format.h"
#include "engine/ActionEase.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <algorithm>

namespace zelt {
namespace {

/// A file name needs at least one character before a four-character extension.
constexpr size_t SHORTEST_NAME = 5;

constexpr float SLIDE_IN = 0.35f;
constexpr float SPRING_BACK = 0.5f;
constexpr float START_OFFSET = 1.5f;
constexpr float OVERSHOOT = 0.05f;
constexpr float ELASTIC_PERIOD = 0.6f;

void slide(Node* panel, float side, float width)
{
    if (!panel)
        return;
    // With side 1 and a width of 1000, the panel starts at x = -1500, eases to 50 in 0.35 seconds
    // and springs back to 0 in another 0.5. Side -1 mirrors this from the right.
    panel->setPosition(-side * START_OFFSET * width, 0);
    panel->runAction(sequence(easeIn(moveTo(SLIDE_IN, {side * OVERSHOOT * width, 0}), 1.0f),
                              elasticOut(moveTo(SPRING_BACK, {0, 0}), ELASTIC_PERIOD)));
}

} // namespace

LoadPvrCczImage* LoadPvrCczImage::GetSingleton()
{
    static LoadPvrCczImage instance;
    return &instance;
}

void LoadPvrCczImage::Initial()
{
    loadSharedSheets();
}

void LoadPvrCczImage::loadSharedSheets()
{
    // Sheets already in the cache are skipped, so repeated calls load nothing twice. Passing false
    // keeps them off the release list, so releaseSpreiteFrame leaves them loaded.
    for (const char* sheet : SHARED_SHEETS)
        if (!SpriteFrameCache::shared().hasSheet(std::string(sheet) + ".plist"))
            loadPvrCcz(sheet, false);
}

void LoadPvrCczImage::load(std::string_view name, std::string_view textureSuffix, bool remember)
{
    const std::string sheet = std::string(name) + ".plist";
    const std::string texture = std::string(name) + std::string(textureSuffix);
    SpriteFrameCache::shared().addSheet(sheet, texture);
    if (remember)
        setRemoveSpriteFrame(name);
}

void LoadPvrCczImage::loadPvrCcz(std::string_view name, bool remember)
{
    load(name, ".pvr.ccz", remember);
}

void LoadPvrCczImage::loadPng(std::string_view name, bool remember)
{
    load(name, ".png", remember);
}

void LoadPvrCczImage::setRemoveSpriteFrame(std::string_view name)
{
    // A sheet loaded several times is listed once and so removed once.
    if (std::find(m_release.begin(), m_release.end(), name) == m_release.end())
        m_release.emplace_back(name);
}

void LoadPvrCczImage::removePvrCcz(std::string_view name)
{
    SpriteFrameCache::shared().removeSheet(std::string(name) + ".plist");
}

void LoadPvrCczImage::releaseSpreiteFrame()
{
    for (const std::string& name : m_release)
        removePvrCcz(name);
    m_release.clear();
}

SpriteFramePtr LoadPvrCczImage::getSpriteFrameByName(std::string_view name) const
{
    return SpriteFrameCache::shared().frame(name);
}

SpritePtr LoadPvrCczImage::CreateSprite(std::string_view name) const
{
    // "a.png" has five characters and passes; anything shorter gives null before a lookup.
    if (name.size() < SHORTEST_NAME)
        return nullptr;
    if (SpriteFramePtr frame = getSpriteFrameByName(name))
        return Sprite::createWithFrame(std::move(frame));
    return Sprite::create(name);
}

TexturePtr LoadPvrCczImage::addImage(std::string_view file) const
{
    return TextureCache::shared().texture(file);
}

void LoadPvrCczImage::removeUnUsedTextureCache()
{
    TextureCache::shared().removeUnused();
    m_exitsSincePurge = 0;
}

void LoadPvrCczImage::viewExited(bool withItsScene)
{
    // An exit that comes with its scene restarts the count at 1, so several of those in a row
    // never purge. The next exit without its scene makes it 2 and purges, which sets the count
    // back to 0.
    if (withItsScene)
        m_exitsSincePurge = 0;
    if (++m_exitsSincePurge == 2)
        removeUnUsedTextureCache();
}

void LoadPvrCczImage::enTerSceneAction(Node* left, Node* right)
{
    const Director* director = Director::GetSingleton();
    // Without a director the width is 0, and both panels simply stay at the origin.
    const float width = director ? director->visibleSize().width : 0;
    slide(left, 1, width);
    slide(right, -1, width);
}

} // namespace zelt
