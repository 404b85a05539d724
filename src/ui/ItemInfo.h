#pragma once

#include "engine/Menu.h"
#include "engine/Touch.h"
#include "ui/BaseView.h"
#include "ui/GameData.h"

#include <memory>

namespace zelt {

/// The small modal popup that describes one item: its button, its name in its grade's colour, the count, the
/// description and a close button, over a dimmed window. It swallows every touch until it is closed.
class ItemInfo : public BaseView, public TouchReceiver {
public:
    static constexpr const char* BACKGROUND = "QV_ItemInfo_bg.png";
    static constexpr const char* CLOSE = "QV_equip_info_close_1.png";
    static constexpr const char* CLOSE_PRESSED = "QV_equip_info_close_2.png";

    static std::shared_ptr<ItemInfo> createItemInfo(const ItemLook& item);

    void initDialog(bool);
    void closeView();
    void closeCallback(Node*);

    Menu* menu() const { return m_menu.get(); }

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    ItemLook m_item;
    bool m_claimed = false;
    std::shared_ptr<Menu> m_menu;
};

} // namespace zelt
