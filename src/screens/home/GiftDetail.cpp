/*
 * Shows a popup for one gift pack, or a failure text when there is no pack id. OnGameEvent stores
 * the id from the show event and opens the screen; the view's onDataUpdate reads it back through
 * packId() and chooses between updataDetail and updataFailed. Both place their pieces around the
 * window's middle and finish with addConfirm, whose button closes the popup by way of the same
 * event.
 */
#include "screens/home/GiftDetail.h"

#include "engine/ColorLayer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "services/DataBaseSystem.h"
#include "services/SoundSystem.h"
#include "services/UtilTools.h"
#include "tables/rows/GiftPack.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/Pictures.h"

#include <string>

namespace zelt {
namespace {

constexpr Color3B PALE{220, 220, 220};
constexpr uint8_t DIM_OPACITY = 175;
constexpr float DETAIL_SCALE = 0.9f;
constexpr float TITLE_RISE = 0.4f;
constexpr float FAILED_TITLE_RISE = 0.45f;
constexpr float BUTTON_RISE = 0.6f;

} // namespace

std::shared_ptr<giftDetailUIView> giftDetailUIView::create()
{
    auto view = std::make_shared<giftDetailUIView>();
    if (!view->init())
        return nullptr;
    return view;
}

void giftDetailUIView::onDataUpdate(bool)
{
    // Comes first because the pieces below look their pictures up by name.
    LoadPvrCczImage::GetSingleton()->loadSharedSheets();
    const auto* owner = dynamic_cast<const giftDetailUI*>(screen());
    // An id of -1 stands for no pack, and a view without a gift screen behind it is treated the
    // same way.
    const int packId = owner ? owner->packId() : -1;
    if (packId == -1)
        updataFailed();
    else
        updataDetail(packId);
}

void giftDetailUIView::updataDetail(int packId)
{
    const Vec2 middle = kit::atWindow(0.5f, 0.5f);
    float panelHeight = 0;
    if (SpritePtr panel = kit::picture(PANEL)) {
        panel->setPosition(middle);
        panel->setScale(DETAIL_SCALE);
        panelHeight = panel->contentSize().height;
        addChild(panel);
        if (SpritePtr title = kit::picture(TITLE)) {
            // Measured on the unscaled panel: at a height of 400 the title sits 160 above the
            // middle, while the panel, drawn at 0.9, reaches up to 180.
            title->setPosition(middle + Vec2{0, TITLE_RISE * panelHeight});
            addChild(title);
        }
    }
    auto heading = kit::label(kit::text(HEADING), TEXT_SIZE, kit::GOLD, kit::BOLD_FONT);
    heading->setPosition(middle);
    addChild(heading);

    // An id without a row in the table leaves just the panel, heading and button, with no amounts
    // and no failure text.
    if (const auto pack = findRow<GiftPackTable>(packId)) {
        struct Amount {
            const char* icon;
            Vec2 iconAt;
            Vec2 labelAt;
            int text;
            int value;
        };
        for (const Amount& line : {Amount{GOLD_ICON, {0.17f, 0.55f}, {0.21f, 0.55f}, GOLD, pack->rewardGold()},
                                   Amount{CHEESE_ICON, {0.57f, 0.55f}, {0.61f, 0.55f}, CHEESE, pack->cheese()},
                                   Amount{GEMS_ICON, {0.17f, 0.49f}, {0.21f, 0.49f}, GEMS, pack->gems()}}) {
            if (SpritePtr icon = kit::picture(line.icon)) {
                kit::placeAt(*icon, line.iconAt.x, line.iconAt.y);
                addChild(icon);
            }
            auto label = kit::label(kit::text(line.text) + " : " + std::to_string(line.value), TEXT_SIZE, kit::IVORY,
                                    kit::BOLD_FONT);
            // Anchored at the left, so each amount starts at its own fixed spot however many
            // digits it has.
            label->setAnchorPoint({0, 0.5f});
            kit::placeAt(*label, line.labelAt.x, line.labelAt.y);
            addChild(label);
        }
    }
    // The detail has no control of its own to close it; it gets the failure's confirm button.
    addConfirm(panelHeight * DETAIL_SCALE);
}

void giftDetailUIView::updataFailed()
{
    const Size window = kit::windowSize();
    // Added before the rest so that it lies beneath the panel and the texts.
    addChild(ColorLayer::create({0, 0, 0, DIM_OPACITY}, window));
    const Vec2 middle = kit::atWindow(0.5f, 0.5f);
    const float scale = kit::uiScale();
    float panelHeight = 0;
    if (SpritePtr panel = kit::picture(PANEL)) {
        panel->setPosition(middle);
        panel->setScale(scale);
        // Unlike in updataDetail, this height is already scaled, so it goes to addConfirm as it
        // is.
        panelHeight = panel->contentSize().height * scale;
        addChild(panel);
    }
    if (SpritePtr title = kit::picture(TITLE)) {
        title->setPosition(middle +
                           Vec2{0, FAILED_TITLE_RISE * panelHeight - BUTTON_RISE * title->contentSize().height});
        addChild(title);
    }
    auto text = kit::label(kit::text(FAILED), TEXT_SIZE, PALE, kit::BOLD_FONT);
    text->setPosition(middle);
    addChild(text);
    addConfirm(panelHeight);
}

// Expects the height as drawn, scale included. With 400 and a button 60 tall, the button's centre
// lies 180 - 36 = 144 below the middle. A missing panel gives 0, which puts the button 36 above
// the middle.
void giftDetailUIView::addConfirm(float panelHeight)
{
    const Vec2 middle = kit::atWindow(0.5f, 0.5f);
    // The view owns the menu and so this callback; a weak pointer avoids a cycle that would keep
    // the view alive.
    std::weak_ptr<Node> self = shared_from_this();
    auto item = MenuItemImage::create(
        Sprite::createWithFrame(LoadPvrCczImage::GetSingleton()->getSpriteFrameByName(BUTTON_NORMAL)),
        Sprite::createWithFrame(LoadPvrCczImage::GetSingleton()->getSpriteFrameByName(BUTTON_PRESSED)), nullptr,
        [self](MenuItem& sender) {
            if (const NodePtr view = self.lock())
                static_cast<giftDetailUIView*>(view.get())->onButtonOK(&sender);
        });
    if (!item)
        return;
    item->setName("gift-confirm");
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(middle + Vec2{0, -FAILED_TITLE_RISE * panelHeight + BUTTON_RISE * item->contentSize().height});
    addChild(Menu::create({item}));
    // The caption is a separate picture at a higher z-order, so it stays on top of the button in
    // both its states.
    if (SpritePtr caption = kit::picture(Picture::Confirm)) {
        caption->setPosition(item->position());
        addChild(caption, 1);
    }
}

void giftDetailUIView::onButtonOK(Node*)
{
    kit::pushClose(GAME_EVENT_GIFTDETAIL_SHOW);
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_COMMON, false);
}

void giftDetailUI::OnGameEvent(const tGameEventData* event)
{
    // Other events are ignored. A show event without arguments reopens the popup on the last id,
    // or on the failure text if none was ever set.
    if (event->id() != GAME_EVENT_GIFTDETAIL_SHOW)
        return;
    if (!event->arguments.empty()) {
        if (event->arguments[0] == CLOSE_ARGUMENT) {
            Show(0);
            return;
        }
        // Stored before Show(1), since the view takes the id from this screen when it builds.
        m_packId = UtilTools::StringToInt(event->arguments[0]);
    }
    Show(1);
}

} // namespace zelt
