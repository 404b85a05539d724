/*
 * Plays one music track and overlapping effects through SDL_mixer, and keeps the same bookkeeping
 * when no device is open. m_device turns true only once the constructor has opened everything, and
 * the other methods consult it before they play or load. Names are resolved to paths first;
 * effects are then cached under the name asked for, while music is loaded afresh each time. An
 * effect's handle is its channel number plus one, which leaves 0 for "nothing plays".
 */
#include "engine/Audio.h"

#include "base/Log.h"
#include "base/Missing.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

namespace zelt {
namespace {

constexpr int mixFrequency = 44100;
constexpr int mixChannels = 2;
constexpr int mixChunkSize = 1024;
constexpr int effectChannels = 16;

// Adding a half rounds to the nearest step of the mixer's scale of 128: 0.7 gives 89.6 and so 90.
int mixVolume(float volume)
{
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5F);
}

} // namespace

void Audio::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

void Audio::MusicDeleter::operator()(_Mix_Music* music) const
{
    Mix_FreeMusic(music);
}

Audio::Audio(Output output, const Files& files) : m_files(files)
{
    if (output == Output::Silent)
        return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::debug("no sound: {}", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(mixFrequency, MIX_DEFAULT_FORMAT, mixChannels, mixChunkSize) != 0) {
        log::debug("no sound device: {}", Mix_GetError());
        // Undone here because the destructor does nothing while m_device is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The limit on effects heard at once; when all channels are busy, playEffect returns 0.
    Mix_AllocateChannels(effectChannels);
    m_device = true;
}

Audio::~Audio()
{
    if (!m_device)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Chunks and music must be freed while the mixer is still open. Left to the members' own
    // destructors, they would go after Mix_CloseAudio.
    m_effects.clear();
    m_music.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string Audio::resolve(std::string_view name) const
{
    std::string path = m_files.fullPath(name);
    // Only a name without an extension gets the second try: "click" may find "click.mp3", but
    // "click.wav" is looked up just as it stands.
    if (path.empty() && std::filesystem::path(name).extension().empty())
        path = m_files.fullPath(std::string(name) + ".mp3");
    if (path.empty())
        reportMissing("sound", name);
    return path;
}

bool Audio::playMusic(std::string_view name, bool loop)
{
    // Comes before the lookup, so that after a failure the name is empty and the paused flag is
    // off.
    stopMusic();
    const std::string path = resolve(name);
    if (path.empty())
        return false;
    if (m_device) {
        // Decoded by content, as some sounds are published under another extension than their format's.
        m_music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), 1));
        if (!m_music) {
            // The game plays on without it, so a damaged sound is a warning only.
            reportDamaged("sound", path, Mix_GetError());
            return false;
        }
        Mix_VolumeMusic(mixVolume(m_musicVolume));
        // For music -1 repeats without end and 1 plays once.
        if (Mix_PlayMusic(m_music.get(), loop ? -1 : 1) != 0) {
            log::debug("cannot play {}: {}", path, Mix_GetError());
            m_music.reset();
            return false;
        }
    }
    // Set without a device too, so music() answers the same in a silent run.
    m_musicName = name;
    return true;
}

void Audio::stopMusic()
{
    if (m_device)
        Mix_HaltMusic();
    m_music.reset();
    m_musicName.clear();
    m_musicPaused = false;
}

void Audio::pauseMusic()
{
    if (m_device)
        Mix_PauseMusic();
    // With no track there is nothing to pause, and the flag stays false.
    m_musicPaused = !m_musicName.empty();
}

void Audio::resumeMusic()
{
    if (m_device)
        Mix_ResumeMusic();
    m_musicPaused = false;
}

Mix_Chunk* Audio::effect(std::string_view name, bool& loaded)
{
    loaded = false;
    if (const auto found = m_effects.find(name); found != m_effects.end()) {
        loaded = true;
        return found->second.get();
    }
    // A failure is not cached, so the next call looks for the file and reports it again.
    const std::string path = resolve(name);
    if (path.empty())
        return nullptr;
    Chunk chunk;
    if (m_device) {
        // The mixer does not close a stream that it fails to decode, so the stream stays ours.
        SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
        if (stream) {
            chunk.reset(Mix_LoadWAV_RW(stream, 0));
            SDL_RWclose(stream);
        }
        if (!chunk) {
            reportDamaged("sound", path, Mix_GetError());
            return nullptr;
        }
    }
    loaded = true;
    // Without a device an empty chunk is stored, so the effect still counts as loaded. This is why
    // a null result alone does not mean failure.
    return m_effects.emplace(name, std::move(chunk)).first->second.get();
}

int Audio::playEffect(std::string_view name, bool loop)
{
    bool loaded = false;
    Mix_Chunk* chunk = effect(name, loaded);
    if (!loaded)
        return 0;
    // Checked after loading, so a silent run still reports absent effects.
    if (!m_device)
        return 0;
    // The last argument counts extra repeats, so here 0 plays once, unlike the 1 for music.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        log::debug("no free channel for {}", name);
        return 0;
    }
    // An effect started during a pause takes its channel but waits for resumeEffects.
    if (m_effectsPaused)
        Mix_Pause(channel);
    return channel + 1;
}

void Audio::stopEffect(int effect)
{
    // Handle 0 must be kept out: it would become channel -1, which stands for all channels.
    if (m_device && effect > 0)
        Mix_HaltChannel(effect - 1);
}

void Audio::stopEffects()
{
    if (m_device)
        Mix_HaltChannel(-1);
}

void Audio::pauseEffects()
{
    if (m_device)
        Mix_Pause(-1);
    m_effectsPaused = true;
}

void Audio::resumeEffects()
{
    if (m_device)
        Mix_Resume(-1);
    m_effectsPaused = false;
}

bool Audio::preloadEffect(std::string_view name)
{
    bool loaded = false;
    effect(name, loaded);
    return loaded;
}

void Audio::unloadEffect(std::string_view name)
{
    if (const auto found = m_effects.find(name); found != m_effects.end())
        m_effects.erase(found); // Freeing a chunk first halts the channels that play it.
}

bool Audio::effectLoaded(std::string_view name) const
{
    return m_effects.find(name) != m_effects.end();
}

void Audio::setMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.0F, 1.0F);
    if (m_device)
        Mix_VolumeMusic(mixVolume(m_musicVolume));
}

void Audio::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.0F, 1.0F);
    // Sets every channel, and the channels keep it for effects started later.
    if (m_device)
        Mix_Volume(-1, mixVolume(m_effectsVolume));
}

} // namespace zelt
