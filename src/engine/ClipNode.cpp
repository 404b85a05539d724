/*
 * Brackets a node's ordinary visit with a clip rectangle pushed on the renderer, so that whatever
 * the subtree draws in between falls under it.
 */
#include "engine/ClipNode.h"

#include "engine/Renderer.h"

namespace zelt {

std::shared_ptr<ClipNode> ClipNode::create(Size size)
{
    auto node = std::make_shared<ClipNode>();
    node->setContentSize(size);
    return node;
}

Rect ClipNode::clipRect() const
{
    return nodeToWorldTransform().applyToBox({{0, 0}, contentSize()});
}

void ClipNode::visit(Renderer& renderer, const Transform& parentWorld, Color4B inherited)
{
    // Returning before the push keeps pushes and pops paired.
    if (!m_clipping || !isVisible())
        return Node::visit(renderer, parentWorld, inherited);
    renderer.pushClip((parentWorld * nodeToParentTransform()).applyToBox({{0, 0}, contentSize()}));
    Node::visit(renderer, parentWorld, inherited);
    renderer.popClip();
}

} // namespace zelt
