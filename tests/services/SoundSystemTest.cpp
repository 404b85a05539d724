/*
 * Drives SoundSystem with a silent output and checks the Audio object behind it, which still
 * records music, loaded effects, pauses and volumes. The settings come from a SettingsRig, and
 * changing one acts on the running sound without a further call.
 */
#include "services/SoundSystem.h"

#include "services/SettingsRig.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::SettingsRig;

class SoundSystemTest : public ::testing::Test {
protected:
    SoundSystemTest()
    {
        // The contents are no real sound. With the silent output, effectLoaded tells only which
        // file was asked for, and that is what the tests need.
        for (const std::string_view name : {"ge_btn_buyBear.mp3", "ge_btn_common.mp3", "back.mp3", "hit.wav"})
            rig.folder.write(name, "not decoded without a device");
        // Writes the defaults, with music and effects switched on, before the sound system starts.
        SettingData::Init("", {});
        sound.Initial();
    }

    Audio& audio() { return *sound.audio(); }

    // Must stay above sound, which is built with the rig's files and has to be destroyed before
    // them.
    SettingsRig rig;
    SoundSystem sound{Audio::Output::Silent, rig.files};
};

TEST_F(SoundSystemTest, PlaysEachButtonsSound)
{
    sound.playClickEffect(CLICK_SILENT);
    sound.playClickEffect(CLICK_SILENT_TOO);
    sound.playClickEffect(GAME_CLICK_EFFECT(16));
    // A number without a sound of its own must not fall back to the common click.
    EXPECT_FALSE(audio().effectLoaded("ge_btn_common.mp3"));
    sound.playClickEffect(CLICK_BUY_BEAR);
    EXPECT_TRUE(audio().effectLoaded("ge_btn_buyBear.mp3"));
    sound.playClickEffect(CLICK_COMMON);
    EXPECT_TRUE(audio().effectLoaded("ge_btn_common.mp3"));
}

TEST_F(SoundSystemTest, TheSettingsSwitchMusicAndEffects)
{
    sound.playBackgroundMusic("back.mp3", true);
    EXPECT_EQ(audio().music(), "back.mp3");
    // NO_SOUND leaves the current music alone; it does not stop it.
    sound.playBackgroundMusic(SoundSystem::NO_SOUND, true);
    EXPECT_EQ(audio().music(), "back.mp3");

    SettingData::Set(SettingData::SOUND, false);
    EXPECT_TRUE(audio().musicPaused());
    // Asking to resume does not override the switched-off setting; only the setting brings the
    // music back.
    sound.pauseBackgroundMusic(false);
    EXPECT_TRUE(audio().musicPaused());
    SettingData::Set(SettingData::SOUND, true);
    EXPECT_FALSE(audio().musicPaused());

    SettingData::Set(SettingData::AUDIO, false);
    EXPECT_TRUE(audio().effectsPaused());
    sound.playEffect("hit.wav", false);
    EXPECT_FALSE(audio().effectLoaded("hit.wav"));
    // Preloading works while effects are off, whereas playEffect above did not even load the file.
    sound.preloadEffect("hit.wav");
    EXPECT_TRUE(audio().effectLoaded("hit.wav"));
    sound.pauseAllEffects(false);
    EXPECT_TRUE(audio().effectsPaused());
    SettingData::Set(SettingData::AUDIO, true);
    EXPECT_FALSE(audio().effectsPaused());
}

TEST_F(SoundSystemTest, StepsTheVolumesAndStopsWhenReleased)
{
    sound.setVolume(0.5F, true);
    // One step is 0.1, so 0.5 becomes 0.4. The flag chooses music when true and effects when
    // false.
    sound.loseVolume(true);
    EXPECT_FLOAT_EQ(sound.musicVolume(), 0.4F);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4F);
    sound.addVolume(false);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 1.0F); // the output holds volumes to 0 ... 1
    sound.setBackgroundMusicVolume(0.2F);
    // Setting the background volume directly does not change the value that musicVolume reports.
    EXPECT_FLOAT_EQ(sound.musicVolume(), 0.4F);

    sound.Release();
    EXPECT_EQ(sound.audio(), nullptr);
    // After Release there is no audio object, and these calls must return without using one.
    sound.playBackgroundMusic("back.mp3", true);
    sound.playClickEffect(CLICK_COMMON);
}

} // namespace
} // namespace zelt
