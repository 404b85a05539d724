#pragma once

#include "engine/Color.h"
#include "ui/GameData.h"
#include "ui/GetGoodsListUIView.h"

#include <optional>
#include <string>

namespace zelt {

class GetGoods;

/// What any screen shows of an item table id (a reward, a mail attachment, a shop good): the common item of that
/// id, else the piece of equipment of that id; nothing when neither table knows it.
std::optional<ItemLook> lookUpItem(int tableId);

/// The colour of a quality 1 (white) to 6 (red), as item names and frames show it; white for any other value.
Color3B qualityColour(int quality);
/// The square frame picture of a quality; the white one for any value outside 2 to 6.
std::string qualityFrame(int quality);

/// What the reward popup lists of a reward summary: its gold, gems and experience, and each entry looked up by its
/// table id (an entry whose item neither table knows is kept, marked as such).
RewardList rewardListOf(const GetGoods& goods);

} // namespace zelt
