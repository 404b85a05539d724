/*
 * Builds a tappable item button and carries out its tap. Creation stores the item's values and
 * lays an icon button over the sprite, whose callback leads to onTap. That hands the popup mode
 * and the selection to the shared game data, then adds the popup to the UI root that the scene
 * manager names.
 */
#include "ui/ItemBtn.h"

#include "ui/EquipBtn.h"
#include "ui/GameData.h"
#include "ui/ItemInfo.h"
#include "ui/Kit.h"
#include "ui/SceneManger.h"

namespace zelt {
namespace {

/// The popup modes the data pool knows.
bool knownInfoMode(int mode)
{
    return mode == -1 || (mode >= 0 && mode <= 2);
}

} // namespace

std::shared_ptr<ItemBtn> ItemBtn::createInst(int quality, std::string icon, int count, int itemId, int infoMode)
{
    auto button = std::make_shared<ItemBtn>();
    if (!button->init(quality, std::move(icon), count, itemId, infoMode))
        return nullptr;
    return button;
}

bool ItemBtn::init(int quality, std::string icon, int count, int itemId, int infoMode)
{
    m_quality = quality;
    m_icon = std::move(icon);
    m_count = count;
    m_itemId = itemId;
    m_infoMode = infoMode;
    // The callback is kept by m_item, which this object owns, so a strong pointer in it would keep
    // the button alive for good. shared_from_this also needs a shared owner, hence make_shared
    // before init.
    std::weak_ptr<Node> self = shared_from_this();
    m_item = iconButtonItem(
        *this, quality, m_icon,
        [self](MenuItem&) {
            if (const NodePtr strong = self.lock())
                static_cast<ItemBtn&>(*strong).onTap();
        },
        &m_iconSprite);
    if (!m_item)
        return false;
    setSize(1);
    return true;
}

void ItemBtn::setSize(float factor)
{
    setScale(kit::uiScale() * factor);
}

void ItemBtn::onTap()
{
    GameData& data = GameData::shared();
    if (knownInfoMode(m_infoMode) && data.setItemInfoMode)
        data.setItemInfoMode(m_infoMode);
    std::optional<ItemLook> item = data.findCommonItem(m_itemId);
    if (!item)
        return;
    // The look is a local copy, so this count reaches the popup without changing the table's
    // entry.
    item->count = m_count;
    if (data.selectCommonItem)
        data.selectCommonItem(m_itemId, m_count);
    auto popup = ItemInfo::createItemInfo(*item);
    const SceneManger* scenes = SceneManger::GetSingleton();
    if (const NodePtr root = scenes ? scenes->getHandlerUIRoot() : nullptr; popup && root)
        root->addChild(popup);
}

} // namespace zelt
