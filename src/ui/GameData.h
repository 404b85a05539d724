#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zelt {

/// What a widget shows of one item.
struct ItemLook {
    int tableId = 0;
    std::string icon;
    std::string name;
    std::string description;
    /// 1 white to 6 red.
    int grade = 1;
    int count = 0;
    unsigned price = 0;
};

/// What the widgets read and leave of the player and the items: the data pool's answers by default, in one place
/// so that a test can answer instead.
struct GameData {
    std::function<unsigned()> gems;
    std::function<unsigned()> gold;
    /// The war tree's currency.
    std::function<unsigned()> wood;
    std::function<int()> playerLevel;
    std::function<std::string()> playerName;
    /// The display-only common item of a table id.
    std::function<std::optional<ItemLook>(int tableId)> commonItem;
    /// The display-only equipment of a table id.
    std::function<std::optional<ItemLook>(int tableId)> equipment;
    /// Makes the display-only item of a table id, with `count`, the data pool's current common item.
    std::function<void(int tableId, int count)> selectCommonItem;
    /// Remembers how the item popup was opened (0, 1, 2 or -1).
    std::function<void(int mode)> setItemInfoMode;
    /// Completes the tutorial's current tip.
    std::function<void()> completeTip;

    static GameData& shared();
    /// Back to the data pool's answers.
    static void reset();

    unsigned playerGems() const { return gems ? gems() : 0; }
    unsigned playerGold() const { return gold ? gold() : 0; }
    unsigned playerWood() const { return wood ? wood() : 0; }
    int level() const { return playerLevel ? playerLevel() : 0; }
    std::string name() const { return playerName ? playerName() : std::string(); }
    void finishTip() const
    {
        if (completeTip)
            completeTip();
    }
    std::optional<ItemLook> findCommonItem(int tableId) const
    {
        return commonItem ? commonItem(tableId) : std::nullopt;
    }
    std::optional<ItemLook> findEquipment(int tableId) const { return equipment ? equipment(tableId) : std::nullopt; }
};

} // namespace zelt
