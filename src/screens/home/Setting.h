#pragma once

#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/Sprite.h"
#include "services/SettingData.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <memory>
#include <string_view>

namespace zelt {

/// The settings: background music, sound effects and what the game does in the background, each switched and
/// stored at once, and the store platform's user centre.
class SettingUIView : public ScreenView {
public:
    /// A switch: its setting and the pictures of its two values.
    struct Switch {
        /// Names the switch's picture with its state ("music-on"), which journeys look for.
        const char* name;
        std::string_view key;
        const char* on;
        const char* off;
    };
    static constexpr Switch MUSIC{"music", SettingData::SOUND, "QV_Txt_openEnd.png", "QV_Txt_closeEnd.png"};
    static constexpr Switch EFFECTS{"effects", SettingData::AUDIO, "QV_Txt_openEnd.png", "QV_Txt_closeEnd.png"};
    static constexpr Switch BACKGROUND{"background", SettingData::BACKGROUND, "QV_Txt_run_background.png",
                                       "QV_Txt_reconnet.png"};

    static std::shared_ptr<SettingUIView> create();
    bool init() { return true; }
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;

    void onButtonSettingMusic();
    void onButtonSettingAudio();
    void onButtonSettingAppReConn();
    void onButtonSettingPPCenter();
    void backButton();

    Sprite* musicSwitch() const { return mSettingMusic.get(); }
    Sprite* effectsSwitch() const { return mSettingAudio.get(); }
    Sprite* backgroundSwitch() const { return mSettingReconn.get(); }

private:
    /// Stores the opposite of the switch's setting and shows it.
    void flip(const Switch& which, Sprite* picture);
    static void show(const Switch& which, Sprite* picture);

    std::shared_ptr<Sprite> mSettingMusic;
    std::shared_ptr<Sprite> mSettingAudio;
    std::shared_ptr<Sprite> mSettingReconn;
    std::shared_ptr<Node> mAction;
    std::shared_ptr<Layer> mAction1;
};

inline constexpr ScreenDescription SETTING_SCREEN{.className = "SettingUI",
                                                  .group = 2,
                                                  .layout = "Setting.layout",
                                                  .viewClass = "SettingUIView",
                                                  .show = GAME_EVENT_SETTING_SHOW,
                                                  .close = GAME_EVENT_SETTING_CLOSE,
                                                  .refresh = GAME_EVENT_SETTING_UPDATA};

using SettingUI = Screen<SettingUIView>;
using SettingUIViewLoader = ViewLoader<SettingUIView>;

} // namespace zelt
