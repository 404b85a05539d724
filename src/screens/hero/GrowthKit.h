#pragma once

#include "engine/Sprite.h"
#include "model/HeroGrowth.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zelt {

class Item;
class ObjectHero;
class ObjectSelf;
class PlayerData;
class SelfBagData;

/// What the hero growth screens read of the data pool, each null when the pool does not have it yet.
namespace growthKit {

ObjectSelf* self();
PlayerData* player();
SelfBagData* bag();
/// The heroes of the roster, in position order, without the empty positions.
std::vector<ObjectHero*> roster();
/// The common items of the bag, in slot order, without the empty slots.
std::vector<Item*> commonItems();
/// The same items as stacks for the growth rules.
std::vector<growth::Stack> stacksOf(const std::vector<Item*>& items);

/// Shows the picture `name` on `sprite`, from a sheet frame or a file; leaves it unchanged when there is none.
bool showPicture(Sprite& sprite, std::string_view name);

/// The overlay of a success: a dark veil that keeps the touches from the screen, `title` over a turning glow with
/// six twinkling stars about it, and the hero's card on a turning ring (in its next grade's frame when asked).
std::shared_ptr<Node> celebration(std::string_view title, const ObjectHero& hero, bool nextGrade);

/// Pictures these screens share.
inline constexpr const char* CHECK_MARK = "QV_DuiHaoBg.png";
inline constexpr const char* PAGE_DOT = "n_page_selected.png";
inline constexpr const char* PAGE_DOT_OFF = "n_page_unselect.png";

} // namespace growthKit

} // namespace zelt
