/*
 * Loads battle effect frames by sheet name and plays the battle's sounds. The frame lists sit in
 * one static map that outlives any single view; a list is handed out again only while the frame
 * cache still has its sheet, and forgetEffectFrames empties the map when the battle view exits.
 */
#include "screens/battle/BattleEffects.h"

#include "engine/SpriteFrameCache.h"
#include "model/BattleData.h"
#include "model/DataPool.h"
#include "services/SoundSystem.h"
#include "ui/LoadPvrCczImage.h"

#include <fmt/format.h>

#include <map>
#include <string>

namespace zelt {

namespace {

constexpr int MAX_EFFECT_FRAMES = 32;

/// The frame lists of the sheets met in this battle scene, kept while their sheet is loaded.
struct EffectFrames {
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, FrameList, std::less<>> lists;
};

EffectFrames& cache()
{
    static EffectFrames frames;
    return frames;
}

} // namespace

FrameList loadEffectFrames(std::string_view name)
{
    if (!namesSomething(name))
        return {};
    const std::string sheet = fmt::format("{}.plist", name);
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    auto& lists = cache().lists;
    if (const auto found = lists.find(name); found != lists.end()) {
        // A scene change releases the sheet; its frames are then read again.
        if (frames.hasSheet(sheet))
            return found->second;
        // Dropping the stale entry matters because emplace below would keep the old list for a key
        // already present.
        lists.erase(found);
    }
    LoadPvrCczImage& sheets = *LoadPvrCczImage::GetSingleton();
    if (!frames.hasSheet(sheet))
        sheets.loadPng(name, true);
    FrameList list;
    for (int index = 0; index < MAX_EFFECT_FRAMES; ++index) {
        SpriteFramePtr frame = sheets.getSpriteFrameByName(fmt::format("{}_{:05d}.png", name, index));
        if (!frame)
            break;
        list.push_back(std::move(frame));
    }
    // An empty list is stored too. If its sheet did not load, hasSheet is false on the next call,
    // so the load is tried again.
    return lists.emplace(std::string(name), std::move(list)).first->second;
}

void forgetEffectFrames()
{
    cache().lists.clear();
}

void loseOrWin()
{
    const DataPool* pool = DataPool::GetSingleton();
    const BattleData* data = pool ? pool->GetBattleData() : nullptr;
    SoundSystem* sound = SoundSystem::GetSingleton();
    if (!sound || !data)
        return;
    sound->pauseBackgroundMusic(true);
    sound->playEffect(data->isWin() ? battle_art::WIN_SOUND : battle_art::LOSE_SOUND, false);
}

void playBattleSound(std::string_view name)
{
    if (!namesSomething(name))
        return;
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playEffect(name, false);
}

} // namespace zelt
