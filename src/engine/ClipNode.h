#pragma once

#include "engine/Node.h"

namespace zelt {

/// Shows its children only inside its content box (or the upright box around it, when turned).
class ClipNode : public Node {
public:
    static std::shared_ptr<ClipNode> create(Size size);

    void setClippingEnabled(bool on)
    {
        m_clipping = on;
        markRedraw();
    }
    bool isClippingEnabled() const { return m_clipping; }
    /// The clip in world points.
    Rect clipRect() const;

    void visit(Renderer& renderer, const Transform& parentWorld, Color4B inherited) override;

private:
    bool m_clipping = true;
};

} // namespace zelt
