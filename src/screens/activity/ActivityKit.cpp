/*
 * Supplies the activity screens with null-tolerant readers of the model, the conversion of rewards
 * into the popup's list, and the small pieces their rows and tabs are drawn from. The readers of
 * player, achievements and shop start at the data pool and hand a missing link on as null or zero,
 * so callers test one result instead of a chain. Both reward conversions pass their items through
 * one lookup that decides between common item and equipment. No state is kept here: the model is
 * read anew at each call.
 */
#include "screens/activity/ActivityKit.h"

#include "model/AchievementData.h"
#include "model/DataPool.h"
#include "model/GetGoods.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/ShopData.h"
#include "services/SystemTimer.h"
#include "ui/GameData.h"
#include "ui/Pictures.h"
#include "ui/ScreenView.h"

#include <algorithm>

namespace zelt::activity {
namespace {

/// Adds `count` of an item found as a common item, else as equipment; an id neither knows is left out.
void addItem(RewardList& rewards, int tableId, int count, bool equipmentFirst, int completionLevel)
{
    if (tableId < 0 || count < 1)
        return;
    const GameData& data = GameData::shared();
    // The flag decides which look wins when both tables know the id; with it set, the common items
    // are asked further down, after the equipment lookup failed.
    std::optional<ItemLook> look = equipmentFirst ? std::nullopt : data.findCommonItem(tableId);
    int container = RewardList::COMMON;
    if (!look) {
        look = data.findEquipment(tableId);
        container = RewardList::EQUIPMENT;
    }
    if (!look && equipmentFirst) {
        look = data.findCommonItem(tableId);
        container = RewardList::COMMON;
    }
    if (!look)
        return;
    // The level is kept for equipment alone, so a stage passed with an id that resolved to a
    // common item is dropped.
    rewards.items.push_back({.item = *look,
                             .container = container,
                             .count = count,
                             .completionLevel = container == RewardList::EQUIPMENT ? completionLevel : 0});
}

/// How dim the caption of a refusing button is.
constexpr Color3B REFUSING_CAPTION{150, 150, 150};
constexpr Color3B USUAL_CAPTION{255, 255, 255};

} // namespace

void setButtonPicture(MenuItemImage& button, std::string_view picture)
{
    SpritePtr image = kit::picture(picture);
    if (!image)
        return;
    button.setNormalImage(std::move(image));
}

void showRefusing(MenuItemImage& button, Node* caption, bool refusing)
{
    // Only the looks change: the button is not disabled, so its tap handler must check the
    // condition itself.
    setButtonPicture(button, refusing ? Picture::ButtonGrey : Picture::ButtonNormal);
    if (caption)
        caption->setColor(refusing ? REFUSING_CAPTION : USUAL_CAPTION);
}

void showOpenTab(const ScreenView& view, std::initializer_list<std::string_view> tabs, std::string_view open)
{
    // Names the view lacks, or that are no image buttons, are skipped; an `open` outside the list
    // leaves each tab closed.
    for (const std::string_view tab : tabs)
        if (const auto button = std::dynamic_pointer_cast<MenuItemImage>(view.namedNode(tab)))
            setButtonPicture(*button, tab == open ? OPEN_TAB : TAB);
}

DataPool* pool()
{
    return DataPool::GetSingleton();
}

PlayerData* player()
{
    const DataPool* data = pool();
    const ObjectManager* objects = data ? data->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    return self ? self->playerData() : nullptr;
}

AchievementData* achievements()
{
    const DataPool* data = pool();
    return data ? data->getAchievementData() : nullptr;
}

unsigned shopSize()
{
    const DataPool* data = pool();
    const ShopData* shop = data ? data->getShopData() : nullptr;
    return shop ? shop->GetShopSize(EM_SHOP_NEW) : 0;
}

Item* shopGood(unsigned index)
{
    const DataPool* data = pool();
    const ShopData* shop = data ? data->getShopData() : nullptr;
    return shop ? shop->getItem(EM_SHOP_NEW, index) : nullptr;
}

std::tm serverDate()
{
    const SystemTimer* timer = SystemTimer::GetSingleton();
    // Without a timer every field is zero, which reads as day 0 of January 1900; a month's days
    // start at 1, so `tm_mday` tells this case apart.
    return timer ? timer->GetServerDate() : std::tm{};
}

RewardList rewardsOf(const GetGoods* goods)
{
    RewardList rewards;
    if (!goods)
        return rewards;
    rewards.gold = goods->getGold();
    rewards.gems = goods->getJewel();
    rewards.exp = goods->getEXP();
    for (int i = 0; i < goods->getItemNum(); ++i) {
        const mResolveItem entry = goods->getResolveItem(i);
        addItem(rewards, entry.tableId, entry.count, entry.container == EM_ITEM_CONTAINER_EQUIP, 0);
    }
    return rewards;
}

RewardList rewardsOf(const Achieve& achieve)
{
    RewardList rewards;
    std::vector<int> ids, counts, stages;
    achieve.getItemId(ids);
    achieve.getItemNum(counts);
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i)
        addItem(rewards, ids[i], counts[i], false, 0);
    // The two vectors are used again for the equipment, so the common items must be added before
    // this point.
    achieve.getEquipGroupID(ids);
    achieve.getEquipGroupNum(counts);
    achieve.getEquipGroupStage(stages);
    // A missing stage counts as 0 and drops nothing: three ids, three counts and the single stage
    // 2 give equipment the stages 2, 0 and 0.
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i)
        addItem(rewards, ids[i], counts[i], false, i < stages.size() ? stages[i] : 0);
    rewards.gold = std::max(0, achieve.getGold());
    rewards.gems = std::max(0, achieve.getJewel());
    return rewards;
}

bool isEmpty(const RewardList& rewards)
{
    return rewards.gold <= 0 && rewards.gems <= 0 && rewards.exp <= 0 && rewards.items.empty();
}

NodePtr rowBackground(Size size, Vec2 centre)
{
    auto background = kit::stretched("QV_CommonOneBg.png", kit::FRAME_INSETS);
    if (!background)
        return nullptr;
    background->setContentSize(size);
    background->setPosition(centre);
    return background;
}

LabelPtr leftLabel(const std::string& text, float size, Color3B colour, Vec2 at, const char* font)
{
    auto label = kit::label(text, size, colour, font);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    return label;
}

std::string progressText(const Achieve& row)
{
    constexpr int PROGRESS_TEXT = 584;
    const int goal = row.getAllTimes();
    // With a goal of 5, 8 times read 5/5. A goal of 0 sets no cap, since the cap would turn 3
    // times into 0: it reads 3/0.
    const int times = goal > 0 ? std::min(row.getTimes(), goal) : row.getTimes();
    return kit::text(PROGRESS_TEXT) + std::to_string(times) + "/" + std::to_string(goal);
}

LabelPtr descriptionLabel(const std::string& text, float size, Color3B colour, Vec2 at, float width, float scale)
{
    auto label = leftLabel(text, size, colour, at);
    // The wrap width is in unscaled units: 300 points at scale 0.5 wrap at 600 and are drawn 300
    // wide, so `scale` must not be 0.
    label->setDimensions({width / scale, 0});
    label->setHorizontalAlignment(TextAlign::Left);
    label->setScale(scale);
    return label;
}

void showPicture(Sprite* sprite, std::string_view name)
{
    const SpritePtr picture = sprite ? kit::picture(name) : nullptr;
    if (!picture)
        return;
    // A sheet picture shares its texture with others, so the frame has to be taken; the texture
    // alone would not say which part of the sheet to show.
    if (picture->spriteFrame())
        sprite->setSpriteFrame(picture->spriteFrame());
    else
        sprite->setTexture(picture->texture());
}

SpritePtr pictureAt(std::string_view name, Vec2 at, float scale)
{
    SpritePtr sprite = kit::picture(name);
    if (sprite) {
        sprite->setPosition(at);
        sprite->setScale(scale);
    }
    return sprite;
}

} // namespace zelt::activity
