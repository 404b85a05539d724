#pragma once

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace zelt {

/// The square icon button of a piece of equipment: a frame in its grade's colour, the icon, and badges for merge
/// level, strengthening, being worn and being chosen. A tap goes to the callback the screen sets.
class EquipBtn : public Sprite {
public:
    using Callback = std::function<void(EquipBtn& sender)>;

    static constexpr int MAX_MERGE_LEVEL = 9;
    static constexpr int STRENGTH_TEXT = 741;
    static constexpr int STRENGTH_CAPPED_TEXT = 1558;

    static std::shared_ptr<EquipBtn> createInst(int quality, std::string icon, int mergeLevel);

    void setSelector(Callback callback) { m_callback = std::move(callback); }
    /// Scale: the layout scale times `factor`.
    void setSize(float factor);
    void addAdornImg();
    void addStrengLevel(int level);
    void addChoiceImg();
    void showChoiceImg(bool shown);
    /// Whether the tick is there and shown.
    bool choiceImgVisible() const;
    void refreshMergeLevel(int level);
    static SpritePtr getMergeImg(int level, int quality);
    Color3B getEquipNameColor() const;

    MenuItem* item() const { return m_item.get(); }
    Sprite* mergeBadge() const { return m_merge.get(); }
    Label* strengthLabel() const { return m_strengthLabel.get(); }
    Sprite* strengthArrow() const { return m_strengthArrow.get(); }
    Sprite* strengthBadge() const { return m_strengthBadge.get(); }
    Sprite* wornMark() const { return m_worn.get(); }
    Sprite* tick() const { return m_tick.get(); }

private:
    bool init(int quality, std::string icon, int mergeLevel);
    void placeMerge(int z);
    void placeTick();

    int m_quality = 1;
    std::string m_icon;
    int m_mergeLevel = 0;
    std::shared_ptr<MenuItemImage> m_item;
    SpritePtr m_iconSprite;
    SpritePtr m_merge;
    SpritePtr m_worn;
    SpritePtr m_strengthBadge;
    SpritePtr m_strengthArrow;
    LabelPtr m_strengthLabel;
    SpritePtr m_tick;
    Callback m_callback;
};

/// Builds the frame item of an icon button in a menu of priority 9 on `button`, with the icon on it.
std::shared_ptr<MenuItemImage> iconButtonItem(Sprite& button, int quality, const std::string& icon,
                                              MenuItem::Callback callback, SpritePtr* iconSprite);

} // namespace zelt
