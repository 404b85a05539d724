#pragma once

#include "ui/BaseView.h"
#include "ui/Screen.h"

#include <memory>

namespace zelt {

/// What a gift pack holds: its gold, its cheese and its gems, each with its icon; or, without a pack, that it
/// failed. Both carry a confirm button that closes the popup.
class giftDetailUIView : public BaseView {
public:
    static constexpr const char* PANEL = "QV_Txt_dialog_bg.png";
    static constexpr const char* TITLE = "QV_Txt_LiBao.png";
    static constexpr const char* GOLD_ICON = "QV_GOLD_ICON.png";
    static constexpr const char* CHEESE_ICON = "cheese.png";
    static constexpr const char* GEMS_ICON = "QV_GOLD_ICON.png";
    static constexpr const char* BUTTON_NORMAL = "QV_ComTwoBtn_Sel.png";
    static constexpr const char* BUTTON_PRESSED = "QV_ComTwoBtn_Gray.png";
    static constexpr float TEXT_SIZE = 24;

    enum TextId : int { GOLD = 520, CHEESE = 591, GEMS = 644, HEADING = 731, FAILED = 732 };

    static std::shared_ptr<giftDetailUIView> create();
    bool init() { return true; }
    /// Builds the popup for its screen's pack, whatever the flag; it adds new pieces each time.
    void onDataUpdate(bool full) override;
    void onButtonOK(Node* sender);

private:
    void updataDetail(int packId);
    void updataFailed();
    /// The confirm button below a panel of `panelHeight` at the window's middle.
    void addConfirm(float panelHeight);
};

/// The gift-pack popup: the show event with a pack id opens it on that pack, with "close" closes it.
class giftDetailUI : public Screen<giftDetailUIView> {
public:
    static constexpr ScreenDescription DESCRIPTION{
        .className = "giftDetailUI", .group = 6, .show = GAME_EVENT_GIFTDETAIL_SHOW};

    giftDetailUI() : Screen(DESCRIPTION) {}
    void OnGameEvent(const tGameEventData* event) override;
    int packId() const { return m_packId; }

private:
    int m_packId = -1;
};

} // namespace zelt
