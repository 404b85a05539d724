#pragma once

#include "base/Singleton.h"
#include "engine/Audio.h"

#include <memory>
#include <string_view>

namespace zelt {

/// The sound a kind of button makes.
enum GAME_CLICK_EFFECT : int {
    CLICK_COMMON = 0,
    CLICK_LINE = 1,
    CLICK_EQUIP = 2,
    CLICK_ALTAR = 3,
    CLICK_BUY_BEAR = 4,
    CLICK_HERO_EVOLVE = 5,
    CLICK_HERO_UP = 6,
    CLICK_SKILL_UP = 7,
    CLICK_CHEESE = 8,
    CLICK_SELECT = 9,
    CLICK_SILENT = 10,
    CLICK_SILENT_TOO = 11,
    CLICK_CHEESE_TOO = 12,
    CLICK_HERO_EVOLVE_TOO = 13,
    CLICK_SKILL_UP_TOO = 14,
    CLICK_BUY_BEAR_TOO = 15,
};

/// The background music and the sound effects, as the "Sound" and "Audio" settings allow. The name "-1" stands
/// for no sound, so that tables can mark an entry without one. Engine thread only.
class SoundSystem : public Singleton<SoundSystem> {
public:
    static constexpr std::string_view NO_SOUND = "-1";

    explicit SoundSystem(Audio::Output output = Audio::Output::Device, const Files& files = Files::shared());
    ~SoundSystem() override;

    static SoundSystem* GetSingleton() { return Singleton::GetSingleton(); }

    /// Reads the current volumes.
    void Initial();
    /// Ends the audio output; later requests do nothing.
    void Release();

    void playBackgroundMusic(std::string_view file, bool loop);
    /// Resumes only while "Sound" is on.
    void pauseBackgroundMusic(bool pause);
    void playEffect(std::string_view file, bool loop);
    /// Resumes only while "Audio" is on.
    void pauseAllEffects(bool pause);
    /// Loads an effect ahead of use, whatever "Audio" says.
    void preloadEffect(std::string_view file);
    void unloadEffect(std::string_view file);
    void playClickEffect(GAME_CLICK_EFFECT kind, bool loop = false);

    void setVolume(float volume, bool music);
    void addVolume(bool music);
    void loseVolume(bool music);
    /// Sets the music's volume for now, without remembering it.
    void setBackgroundMusicVolume(float volume);

    float musicVolume() const { return m_musicVolume; }
    float effectsVolume() const { return m_effectsVolume; }
    /// The audio output, or null once released.
    Audio* audio() const { return m_audio.get(); }

private:
    std::unique_ptr<Audio> m_audio;
    float m_musicVolume = 0;
    float m_effectsVolume = 0;
};

} // namespace zelt
