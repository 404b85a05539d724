#pragma once

#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/TableView.h"
#include "ui/GetGoodsListUIView.h"
#include "ui/Kit.h"

#include <ctime>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace zelt {

class Achieve;
class AchievementData;
class DataPool;
class GetGoods;
class Item;
class PlayerData;
class ScreenView;

/// What the activity centre, the store, the recharge and the achievement screens share: the model's parts they
/// read, the rewards as the popup shows them, and the pieces of their list rows.
namespace activity {

/// The caption on the grey button of an award that was claimed.
inline constexpr const char* CLAIMED_CAPTION = "QV_achieve_claimed.png";

DataPool* pool();
PlayerData* player();
AchievementData* achievements();
/// The goods of the item shop.
unsigned shopSize();
/// Null past the end.
Item* shopGood(unsigned index);
/// The server's calendar time, as the client's clock keeps it.
std::tm serverDate();

/// A reward record as the reward popup shows it.
RewardList rewardsOf(const GetGoods* goods);
/// What an achievement gives: its items (common items first, else equipment), its equipment sets with their
/// stages, its gold and its jewels. Lists that go in pairs stop at the shorter.
RewardList rewardsOf(const Achieve& achieve);
bool isEmpty(const RewardList& rewards);

/// A row's stretched background, `size` at `centre`.
NodePtr rowBackground(Size size, Vec2 centre);
/// A label left-anchored at `at`.
LabelPtr leftLabel(const std::string& text, float size, Color3B colour, Vec2 at, const char* font = kit::BODY_FONT);
/// "Progress: " with the times and the goal of a row; times beyond the goal read as the goal, since the server
/// keeps counting after a row is reached (the player's level against a feat of level 5).
std::string progressText(const Achieve& row);
/// A row's description, wrapped at `width` points of the window and scaled by `scale`, left-anchored at `at`: as
/// high as its lines, so that no line is cut off.
LabelPtr descriptionLabel(const std::string& text, float size, Color3B colour, Vec2 at, float width, float scale);
/// Shows the picture `name` on `sprite`, from its sheet frame or its file; nothing when it is missing.
void showPicture(Sprite* sprite, std::string_view name);
/// A picture at `at` and `scale`, or null.
SpritePtr pictureAt(std::string_view name, Vec2 at, float scale);

/// Shows `picture` as the button's picture when not pressed, under the caption that the button holds.
void setButtonPicture(MenuItemImage& button, std::string_view picture);
/// A button that can only say why it does not act (what it opens needs a higher level, or never opens) looks grey,
/// and its caption dim; it still answers a tap with its word. With `refusing` false it takes its usual picture back.
void showRefusing(MenuItemImage& button, Node* caption, bool refusing);

/// The page tabs of a view, by their names: the open page's tab gold, the others night blue. A tab is a button of
/// `TAB`, with its caption in ivory so that it reads on both.
inline constexpr const char* TAB = "QV_convoy_tab.png";
inline constexpr const char* OPEN_TAB = "QV_convoy_tab_open.png";
void showOpenTab(const ScreenView& view, std::initializer_list<std::string_view> tabs, std::string_view open);

/// A vertical list fed by `owner`, `size` at `at`, filled from the top.
template <class Owner>
std::shared_ptr<TableView> listFor(const std::shared_ptr<Owner>& owner, Size size, Vec2 at)
{
    auto table = TableViewExDelegate::tableFor(owner, size);
    table->setDirection(ScrollDirection::Vertical);
    table->setVerticalFillOrder(TableView::FillOrder::TopDown);
    table->setPosition(at);
    return table;
}

/// A button with two pictures that calls `method` of the view, held weakly.
template <class View>
std::shared_ptr<MenuItemImage> buttonFor(const std::shared_ptr<View>& view, std::string_view normal,
                                         std::string_view selected, void (View::*method)(Node*),
                                         std::string_view disabled = {})
{
    const std::weak_ptr<View> weak = view;
    return MenuItemImage::create(normal, selected, disabled, [weak, method](MenuItem& sender) {
        if (const auto strong = weak.lock())
            (strong.get()->*method)(&sender);
    });
}

} // namespace activity
} // namespace zelt
