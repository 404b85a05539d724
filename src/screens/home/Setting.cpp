/*
 * Shows three stored settings as pictures and flips one on each tap. A tap handler gives its
 * Switch and sprite to flip, which stores the opposite value and has show draw it from storage, so
 * the picture follows what SettingData holds. Loading the layout only starts the slide and
 * refreshes the bars; the switches wait for a full onDataUpdate.
 */
#include "screens/home/Setting.h"

#include "services/EventSystem.h"
#include "services/SdkHandler.h"
#include "services/SettingData.h"
#include "services/SoundSystem.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

namespace zelt {

using kit::clickSound;
namespace {} // namespace

std::shared_ptr<SettingUIView> SettingUIView::create()
{
    auto view = std::make_shared<SettingUIView>();
    if (!view->init())
        return nullptr;
    return view;
}

void SettingUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mSettingMusic", mSettingMusic);
    layout.member("mSettingAudio", mSettingAudio);
    layout.member("mSettingReconn", mSettingReconn);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
    layout.onTap("onButtonSettingMusic", &SettingUIView::onButtonSettingMusic);
    layout.onTap("onButtonSettingAudio", &SettingUIView::onButtonSettingAudio);
    // The layout's name for this tap lacks the "Button" of the method's name and must stay as the
    // layout spells it.
    layout.onTap("onSettingPPCenter", &SettingUIView::onButtonSettingPPCenter);
    layout.onTap("onButtonSettingAppReConn", &SettingUIView::onButtonSettingAppReConn);
    layout.onTap("onButtonClose", &SettingUIView::backButton);
}

void SettingUIView::onLayoutLoaded()
{
    slideIn(mAction.get(), mAction1.get());
    onDataUpdate(false);
}

void SettingUIView::onDataUpdate(bool full)
{
    refreshBars();
    if (!full)
        return;
    show(MUSIC, mSettingMusic.get());
    show(EFFECTS, mSettingAudio.get());
    show(BACKGROUND, mSettingReconn.get());
}

void SettingUIView::show(const Switch& which, Sprite* picture)
{
    if (!picture)
        return;
    const bool on = SettingData::Get(which.key);
    // Without a texture the sprite keeps its old picture, while the name set below still tells the
    // stored state, such as "music-on".
    if (TexturePtr texture = LoadPvrCczImage::GetSingleton()->addImage(on ? which.on : which.off))
        picture->setTexture(std::move(texture));
    picture->setName(std::string(which.name) + (on ? "-on" : "-off"));
}

void SettingUIView::flip(const Switch& which, Sprite* picture)
{
    // Stored before show runs, because show reads the value back instead of being given it.
    SettingData::Set(which.key, !SettingData::Get(which.key));
    show(which, picture);
    clickSound();
}

void SettingUIView::onButtonSettingMusic()
{
    flip(MUSIC, mSettingMusic.get());
}

void SettingUIView::onButtonSettingAudio()
{
    flip(EFFECTS, mSettingAudio.get());
}

void SettingUIView::onButtonSettingAppReConn()
{
    flip(BACKGROUND, mSettingReconn.get());
}

void SettingUIView::onButtonSettingPPCenter()
{
    SdkHandler::onGameCenter();
    clickSound();
}

void SettingUIView::backButton()
{
    // Only asks for closing: SETTING_SCREEN names this event as the screen's close event.
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_SETTING_CLOSE);
}

} // namespace zelt
