#pragma once

#include "engine/Node.h"

#include <functional>
#include <memory>
#include <string_view>

namespace zelt {

/// A tappable entry of a `Menu`: the menu selects it while a finger is on it and activates it on release.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    static std::shared_ptr<MenuItem> create(Callback callback = {});

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    /// Runs the callback of an enabled item; the item stays alive until it returns, even if it removes itself.
    virtual void activate();

    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }

    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// Whether a world point lies on the item.
    bool contains(Vec2 world) const { return hitTest(world); }

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;

/// An item shown by one of three pictures, for its normal, selected and disabled states; it takes the size of the
/// normal one. Absent selected or disabled pictures fall back to the normal one.
class MenuItemImage : public MenuItem {
public:
    /// Pictures by name, sheet frames first, then files; null when the normal picture cannot be had.
    static std::shared_ptr<MenuItemImage> create(std::string_view normal, std::string_view selected = {},
                                                 std::string_view disabled = {}, Callback callback = {});
    /// The same from ready nodes (sprites, nine-slices, labels); null without a normal one.
    static std::shared_ptr<MenuItemImage> create(NodePtr normal, NodePtr selected = nullptr, NodePtr disabled = nullptr,
                                                 Callback callback = {});

    void setNormalImage(NodePtr image);
    void setSelectedImage(NodePtr image);
    void setDisabledImage(NodePtr image);
    Node* normalImage() const { return m_normal.get(); }
    Node* selectedImage() const { return m_selectedImage.get(); }
    Node* disabledImage() const { return m_disabled.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    static constexpr int PICTURE_Z_ORDER = -1;

    void replace(NodePtr& slot, NodePtr image);
    void show();

    NodePtr m_normal;
    NodePtr m_selectedImage;
    NodePtr m_disabled;
};

} // namespace zelt
