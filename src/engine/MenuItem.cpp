/*
 * Runs an item's callback and keeps the right one of up to three pictures visible. The pictures
 * are ordinary children of the item, also remembered in three slots; replace changes a slot, and
 * show picks the visible one from the enabled and selected flags. Whatever changes a slot or a
 * flag therefore has to end in show.
 */
#include "engine/MenuItem.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace zelt {

std::shared_ptr<MenuItem> MenuItem::create(Callback callback)
{
    auto item = std::make_shared<MenuItem>();
    item->setAnchorPoint({0.5f, 0.5f});
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::activate()
{
    if (!m_enabled || !m_callback)
        return;
    const auto keep = shared_from_this();
    const Callback callback = m_callback; // the callback may replace itself
    callback(*this);
}

std::shared_ptr<MenuItemImage> MenuItemImage::create(NodePtr normal, NodePtr selected, NodePtr disabled,
                                                     Callback callback)
{
    if (!normal)
        return nullptr;
    auto item = std::make_shared<MenuItemImage>();
    item->setAnchorPoint({0.5f, 0.5f});
    item->setCallback(std::move(callback));
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selected));
    item->setDisabledImage(std::move(disabled));
    return item;
}

namespace {

/// A picture by name: a frame of a loaded sheet, else a file; null when neither exists.
NodePtr picture(std::string_view name)
{
    // Omitted names become absent pictures here, without a lookup.
    if (name.empty())
        return nullptr;
    if (auto frame = SpriteFrameCache::shared().frame(name))
        return Sprite::createWithFrame(std::move(frame));
    return Sprite::create(name);
}

} // namespace

std::shared_ptr<MenuItemImage> MenuItemImage::create(std::string_view normal, std::string_view selected,
                                                     std::string_view disabled, Callback callback)
{
    return create(picture(normal), picture(selected), picture(disabled), std::move(callback));
}

void MenuItemImage::replace(NodePtr& slot, NodePtr image)
{
    if (slot == image)
        return;
    // The old picture leaves with the default cleanup of removeChild, so its actions and timers
    // stop.
    if (slot)
        removeChild(slot.get());
    slot = std::move(image);
    if (slot) {
        // Anchored at its lower-left corner, the picture starts at the corner of the item's
        // content box.
        slot->setAnchorPoint({0, 0});
        slot->setPosition(0, 0);
        // Beneath whatever else the item holds (a caption, a badge), also when it replaces a picture later.
        addChild(slot, PICTURE_Z_ORDER);
    }
    show();
}

void MenuItemImage::setNormalImage(NodePtr image)
{
    replace(m_normal, std::move(image));
    // Clearing the normal picture leaves the item the size it had.
    if (m_normal)
        setContentSize(m_normal->contentSize());
}

void MenuItemImage::setSelectedImage(NodePtr image)
{
    replace(m_selectedImage, std::move(image));
}

void MenuItemImage::setDisabledImage(NodePtr image)
{
    replace(m_disabled, std::move(image));
}

void MenuItemImage::show()
{
    // A disabled item without a disabled picture shows the normal one even while selected; the
    // selected picture needs an enabled item.
    Node* shown = m_normal.get();
    if (!isEnabled() && m_disabled)
        shown = m_disabled.get();
    else if (isEnabled() && isSelected() && m_selectedImage)
        shown = m_selectedImage.get();
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
        if (image)
            image->setVisible(image == shown);
}

void MenuItemImage::selected()
{
    // The base call comes first because show reads the flag it sets.
    MenuItem::selected();
    show();
}

void MenuItemImage::unselected()
{
    MenuItem::unselected();
    show();
}

void MenuItemImage::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    show();
}

} // namespace zelt
