/*
 * Passes sound requests on to one Audio object after checking that it still exists, that a named
 * file is not NO_SOUND and, for playing or resuming, that the setting allows it. Click sounds take
 * a longer way: the kind picks a name from a table, and playEffect then applies the same checks.
 * The two volume fields are copies kept beside the output's own volumes, filled by Initial and
 * updated by setVolume.
 */
#include "services/SoundSystem.h"

#include "services/SettingData.h"

#include <array>
#include <string>

namespace zelt {
namespace {

constexpr float VOLUME_STEP = 0.1F;

/// The file of each click sound, by kind; "" plays nothing.
constexpr std::array<std::string_view, 16> CLICK_SOUNDS = {
    "ge_btn_common",
    "ge_line",
    "ge_equip_com",
    "ge_altar",
    "ge_btn_buyBear",
    "ge_btn_heroEvolve",
    "ge_btn_heroUp",
    "ge_btn_skillUp",
    "ge_btn_cheese",
    "ge_btn_sel",
    "",
    "",
    "ge_btn_cheese",
    "ge_btn_heroEvolve",
    "ge_btn_skillUp",
    "ge_btn_buyBear",
};

} // namespace

SoundSystem::SoundSystem(Audio::Output output, const Files& files) : m_audio(std::make_unique<Audio>(output, files)) {}

SoundSystem::~SoundSystem() = default;

void SoundSystem::Initial()
{
    if (!m_audio)
        return;
    m_musicVolume = m_audio->musicVolume();
    m_effectsVolume = m_audio->effectsVolume();
}

void SoundSystem::Release()
{
    m_audio.reset();
}

void SoundSystem::playBackgroundMusic(std::string_view file, bool loop)
{
    if (m_audio && file != NO_SOUND && SettingData::Get(SettingData::SOUND))
        m_audio->playMusic(file, loop);
}

void SoundSystem::pauseBackgroundMusic(bool pause)
{
    if (!m_audio)
        return;
    // Pausing ignores the setting, so music begun while it was on can still be paused after it is
    // turned off.
    if (pause)
        m_audio->pauseMusic();
    else if (SettingData::Get(SettingData::SOUND))
        m_audio->resumeMusic();
}

void SoundSystem::playEffect(std::string_view file, bool loop)
{
    if (m_audio && file != NO_SOUND && SettingData::Get(SettingData::AUDIO))
        m_audio->playEffect(file, loop);
}

void SoundSystem::pauseAllEffects(bool pause)
{
    if (!m_audio)
        return;
    if (pause)
        m_audio->pauseEffects();
    else if (SettingData::Get(SettingData::AUDIO))
        m_audio->resumeEffects();
}

void SoundSystem::preloadEffect(std::string_view file)
{
    if (m_audio && file != NO_SOUND)
        m_audio->preloadEffect(file);
}

void SoundSystem::unloadEffect(std::string_view file)
{
    if (m_audio && file != NO_SOUND)
        m_audio->unloadEffect(file);
}

void SoundSystem::playClickEffect(GAME_CLICK_EFFECT kind, bool loop)
{
    // The enum is an int underneath, so a number outside 0 to 15 can arrive by a cast; it plays
    // nothing instead of reading past the table. Kind 1 finds "ge_line" and so plays
    // "ge_line.mp3".
    if (kind < 0 || static_cast<std::size_t>(kind) >= CLICK_SOUNDS.size())
        return;
    const std::string_view name = CLICK_SOUNDS[static_cast<std::size_t>(kind)];
    if (!name.empty())
        playEffect(std::string(name) + ".mp3", loop);
}

void SoundSystem::setVolume(float volume, bool music)
{
    if (!m_audio)
        return;
    if (music) {
        m_musicVolume = volume;
        m_audio->setMusicVolume(volume);
    } else {
        m_effectsVolume = volume;
        m_audio->setEffectsVolume(volume);
    }
}

// Steps from the volume the output reports, not from the remembered copy: a reported 0.5 becomes
// 0.6, which setVolume then sends and remembers.
void SoundSystem::addVolume(bool music)
{
    if (m_audio)
        setVolume((music ? m_audio->musicVolume() : m_audio->effectsVolume()) + VOLUME_STEP, music);
}

void SoundSystem::loseVolume(bool music)
{
    if (m_audio)
        setVolume((music ? m_audio->musicVolume() : m_audio->effectsVolume()) - VOLUME_STEP, music);
}

void SoundSystem::setBackgroundMusicVolume(float volume)
{
    if (m_audio)
        m_audio->setMusicVolume(volume);
}

} // namespace zelt
