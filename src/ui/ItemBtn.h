#pragma once

#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <memory>
#include <string>

namespace zelt {

/// The square icon button of an item: a tap opens the item's info popup over the screen that takes input.
class ItemBtn : public Sprite {
public:
    static std::shared_ptr<ItemBtn> createInst(int quality, std::string icon, int count, int itemId, int infoMode);

    void setSize(float factor);
    /// What a tap does: stores the popup mode, looks the item up and opens its popup.
    void onTap();

    MenuItem* item() const { return m_item.get(); }
    int count() const { return m_count; }

private:
    bool init(int quality, std::string icon, int count, int itemId, int infoMode);

    int m_quality = 1;
    std::string m_icon;
    int m_count = 0;
    int m_itemId = 0;
    int m_infoMode = -1;
    std::shared_ptr<MenuItemImage> m_item;
    SpritePtr m_iconSprite;
};

} // namespace zelt
