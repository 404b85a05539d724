#pragma once

#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "ui/ScreenView.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zelt::testing {

/// The first node of a kind under `node`, itself included, depth first: what a layout put somewhere in a view.
template <typename Kind>
Kind* firstOfKind(Node& node)
{
    if (auto* found = dynamic_cast<Kind*>(&node))
        return found;
    for (const auto& child : node.children())
        if (Kind* found = firstOfKind<Kind>(*child))
            return found;
    return nullptr;
}

/// The box a node covers on the window.
inline Rect windowBox(const Node& node)
{
    const Vec2 a = node.convertToWorldSpace({0, 0});
    const Vec2 b = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// The picture a button of `view` called `name` shows while not pressed: a sheet's frame or a file.
inline std::string pictureOf(const ScreenView& view, const std::string& name)
{
    const auto button = std::dynamic_pointer_cast<MenuItemImage>(view.namedNode(name));
    const auto* sprite = button ? dynamic_cast<const Sprite*>(button->normalImage()) : nullptr;
    if (!sprite)
        return {};
    if (sprite->spriteFrame())
        return sprite->spriteFrame()->name;
    return sprite->texture() ? sprite->texture()->name() : std::string();
}

} // namespace zelt::testing
