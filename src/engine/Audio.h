#pragma once

#include "engine/Files.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;
struct _Mix_Music;

namespace zelt {

/// One music track and any number of sound effects. Without a sound device, or when made silent (headless runs),
/// it keeps the same state and finds the same files but plays nothing. A name without an extension is also tried
/// with ".mp3". A file that is absent or cannot be decoded is reported missing and nothing plays.
class Audio {
public:
    enum class Output { Device, Silent };

    explicit Audio(Output output = Output::Device, const Files& files = Files::shared());
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool hasDevice() const { return m_device; }

    /// Replaces the current track; false when the file is absent or unusable (the old track then stops too).
    bool playMusic(std::string_view name, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The name the current track was started with, "" when none.
    const std::string& music() const { return m_musicName; }
    bool musicPaused() const { return m_musicPaused; }

    /// Starts an effect, loading it first when it was not preloaded. The result names the playing effect for
    /// `stopEffect`; 0 when nothing plays.
    int playEffect(std::string_view name, bool loop);
    void stopEffect(int effect);
    void stopEffects();
    void pauseEffects();
    void resumeEffects();
    bool effectsPaused() const { return m_effectsPaused; }

    /// Loads an effect ahead of its first use; false when it cannot be.
    bool preloadEffect(std::string_view name);
    void unloadEffect(std::string_view name);
    bool effectLoaded(std::string_view name) const;

    /// Volumes run from 0 to 1; others are clamped.
    float musicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using Music = std::unique_ptr<_Mix_Music, MusicDeleter>;

    std::string resolve(std::string_view name) const;
    /// The loaded effect of that name; null on failure, and also without a device, where `loaded` tells success.
    Mix_Chunk* effect(std::string_view name, bool& loaded);

    const Files& m_files;
    bool m_device = false;
    std::string m_musicName;
    Music m_music;
    bool m_musicPaused = false;
    bool m_effectsPaused = false;
    float m_musicVolume = 1.0F;
    float m_effectsVolume = 1.0F;
    std::map<std::string, Chunk, std::less<>> m_effects;
};

} // namespace zelt
