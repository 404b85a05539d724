#include "engine/Audio.h"

#include "base/Missing.h"
#include "engine/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace zelt {
namespace {

using testing::TempFolder;

/// A short silent mono 16-bit PCM sound in a WAV container.
std::string silentWave()
{
    const std::uint32_t samples = 800;
    const std::uint32_t dataSize = samples * 2;
    std::string wave;
    auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    wave += "RIFF";
    put(36 + dataSize, 4);
    wave += "WAVEfmt ";
    put(16, 4);
    put(1, 2);     // PCM
    put(1, 2);     // mono
    put(8000, 4);  // samples a second
    put(16000, 4); // bytes a second
    put(2, 2);     // bytes a frame
    put(16, 2);    // bits a sample
    wave += "data";
    put(dataSize, 4);
    wave.append(dataSize, '\0');
    return wave;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest()
    {
        m_folder.write("music/login.mp3", silentWave()); // decoded by content, whatever the extension
        m_folder.write("ge_btn_common.mp3", silentWave());
        m_folder.write("hit.wav", silentWave());
        m_folder.write("broken.wav", "not a sound");
        m_files.addSearchPath(m_folder.path());
        observeMissing([this] { ++m_missing; });
    }
    ~AudioTest() override { observeMissing({}); }

    TempFolder m_folder;
    Files m_files;
    int m_missing = 0;
};

TEST_F(AudioTest, SilentAudioKeepsTheStateAndFindsTheFiles)
{
    Audio audio(Audio::Output::Silent, m_files);
    EXPECT_FALSE(audio.hasDevice());

    EXPECT_TRUE(audio.playMusic("music/login.mp3", true));
    EXPECT_EQ(audio.music(), "music/login.mp3");
    audio.pauseMusic();
    EXPECT_TRUE(audio.musicPaused());
    audio.resumeMusic();
    EXPECT_FALSE(audio.musicPaused());

    EXPECT_TRUE(audio.preloadEffect("ge_btn_common")); // the name without extension is tried with ".mp3"
    EXPECT_TRUE(audio.effectLoaded("ge_btn_common"));
    audio.unloadEffect("ge_btn_common");
    EXPECT_FALSE(audio.effectLoaded("ge_btn_common"));
    EXPECT_EQ(m_missing, 0);

    EXPECT_FALSE(audio.playMusic("absent.mp3", false));
    EXPECT_EQ(audio.music(), "");
    EXPECT_EQ(audio.playEffect("absent", false), 0);
    EXPECT_FALSE(audio.preloadEffect("Hit.wav")); // names are exact
    EXPECT_EQ(m_missing, 3);
}

TEST_F(AudioTest, VolumesStayBetweenNoneAndFull)
{
    Audio audio(Audio::Output::Silent, m_files);
    const std::pair<float, float> cases[] = {{0.5F, 0.5F}, {1.3F, 1.0F}, {-0.1F, 0.0F}};
    for (const auto& [asked, kept] : cases) {
        audio.setMusicVolume(asked);
        audio.setEffectsVolume(asked);
        EXPECT_EQ(audio.musicVolume(), kept);
        EXPECT_EQ(audio.effectsVolume(), kept);
    }
}

TEST_F(AudioTest, ADevicePlaysMusicAndEffectsAndRefusesWhatItCannotDecode)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(Audio::Output::Device, m_files);
    ASSERT_TRUE(audio.hasDevice());

    EXPECT_TRUE(audio.playMusic("music/login.mp3", false));
    const int effect = audio.playEffect("hit.wav", true);
    EXPECT_GT(effect, 0);
    audio.pauseEffects();
    EXPECT_TRUE(audio.effectsPaused());
    EXPECT_GT(audio.playEffect("ge_btn_common", false), 0);
    audio.resumeEffects();
    audio.stopEffect(effect);
    EXPECT_EQ(m_missing, 0);

    // A sound that does not decode is damaged, named once, and the game plays on without it: no run ends on it.
    EXPECT_EQ(audio.playEffect("broken.wav", false), 0);
    EXPECT_FALSE(audio.effectLoaded("broken.wav"));
    EXPECT_FALSE(audio.playMusic("broken.wav", true));
    EXPECT_EQ(m_missing, 0);
    // The list is the run's: other tests in this process may have added theirs.
    const auto damaged = damagedFiles();
    const auto broken = std::count_if(damaged.begin(), damaged.end(), [](const DamagedFile& file) {
        return file.kind == "sound" && file.file == "broken.wav";
    });
    EXPECT_EQ(broken, 1);
}

} // namespace
} // namespace zelt
