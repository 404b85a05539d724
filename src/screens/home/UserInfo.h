#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "ui/GetGoodsListUIView.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <memory>

namespace zelt {

/// The player's information: name, level, level cap and arena rank, with the ways to the settings and the VIP
/// privileges, the gift-code prompt and the purchase of action points.
class userInfoUIView : public ScreenView, public ModalDialogDelegate {
public:
    /// The tags of the view's dialogs, which tell their confirms apart.
    enum DialogTag : int { BUY_ACTION_POINTS = 1000, GO_TO_RECHARGE = 1001, GIFT_CODE = 1002, INVALID_GIFT = 1003 };
    static constexpr int DIALOG_Z = 10;
    static constexpr int LEVEL_CAP = 120;
    static constexpr int MOST_PURCHASES = 100;
    static constexpr int GIFT_CODE_KIND = 1;

    enum TextId : int {
        TOO_FEW_GEMS = 2,
        UNRANKED = 542,
        BUY_QUESTION = 543,
        NO_MORE_PURCHASES = 587,
        LEVEL_TOO_LOW = 588,
        RECHARGE_QUESTION = 595,
        INVALID_GIFT_TEXT = 732,
    };

    static std::shared_ptr<userInfoUIView> create();
    bool init() { return true; }
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;
    void onPlayerChanged() override { onDataUpdate(true); }
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void onButtonClose();
    void onButtonOK();
    void onButtonPur();
    void onButtonGift();
    void onButtonGift2();
    /// The server asks for more gems than the player has: offers the recharge screen.
    void buyAction();
    /// Shows what the gift code granted, or that it was not valid.
    void onTipResult();

    /// The rewards of a gift pack; an id that is neither item kind, or that has no count, is left out.
    static RewardList giftRewards(int giftId);

private:
    void openDialog(const std::shared_ptr<ModalDialogView>& dialog, int tag);
    void ask(const std::string& question, int tag);

    std::shared_ptr<Label> mUserName;
    std::shared_ptr<Label> mUserLvl;
    std::shared_ptr<Label> mUserLvMax;
    std::shared_ptr<Label> mUserEquipMax;
    std::shared_ptr<Label> mUserCoin;
    std::shared_ptr<Label> mUserRank;
    std::shared_ptr<Layer> mAction1;
    std::shared_ptr<Node> useInfoNode;
};

using userInfoUIViewLoader = ViewLoader<userInfoUIView>;

/// The player info screen; it also keeps the gift id the server answered a code with.
class userInfoUI : public Screen<userInfoUIView> {
public:
    static constexpr ScreenDescription DESCRIPTION{.className = "userInfoUI",
                                                   .group = 1,
                                                   .layout = "UserInfo.layout",
                                                   .viewClass = "userInfoUIView",
                                                   .show = GAME_EVENT_USER_INFO_SHOW,
                                                   .close = GAME_EVENT_USER_INFO_CLOSE,
                                                   .refresh = GAME_EVENT_USER_INFO_UPDATA};

    userInfoUI() : Screen(DESCRIPTION) {}
    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void getTip();
    int giftId() const { return m_giftId; }

private:
    int m_giftId = -1;
};

} // namespace zelt
