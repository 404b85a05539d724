#pragma once

#include "engine/LayoutAttributes.h"
#include "engine/Node.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zelt {

/// What a layout file can say about one kind of node: the element name that makes it, how to make one, the
/// attributes it reads beyond those every node has, and, for buttons, how to call back on a tap.
struct LayoutKind {
    using TapCallback = std::function<void(Node* sender)>;

    std::string name;
    /// The kind whose attributes also apply (every kind has those of "Node").
    std::string base;
    std::function<NodePtr()> create;
    /// Whether a node, perhaps of a custom class, is of this kind.
    std::function<bool(const Node&)> holds;
    std::function<void(Node&, LayoutAttributes&)> read;
    /// Makes a tap on the node call `callback`; empty for kinds that take no taps.
    std::function<void(Node&, TapCallback callback)> onTap;
    /// Where the nodes written inside this one go, when not into the node itself (a scroll view's container).
    std::function<Node&(Node&)> holder;

    /// The kind for the node class `Kind`, whose reader takes a `Kind&`.
    template <class Kind>
    static LayoutKind of(std::string name, std::string base, std::function<std::shared_ptr<Kind>()> create,
                         std::function<void(Kind&, LayoutAttributes&)> read = {},
                         std::function<void(Kind&, TapCallback)> onTap = {})
    {
        LayoutKind kind;
        kind.name = std::move(name);
        kind.base = std::move(base);
        kind.create = [create = std::move(create)]() -> NodePtr { return create(); };
        kind.holds = [](const Node& node) { return dynamic_cast<const Kind*>(&node) != nullptr; };
        if (read)
            kind.read = [read = std::move(read)](Node& node, LayoutAttributes& attributes) {
                read(static_cast<Kind&>(node), attributes);
            };
        if (onTap)
            kind.onTap = [onTap = std::move(onTap)](Node& node, TapCallback callback) {
                onTap(static_cast<Kind&>(node), std::move(callback));
            };
        return kind;
    }
};

/// The kinds that layout files can name. The engine's own are there from the start.
class LayoutKinds {
public:
    static LayoutKinds& shared();

    /// Adds a kind, or replaces the one of the same name.
    void add(LayoutKind kind);
    /// Null for a name no kind has.
    const LayoutKind* find(std::string_view name) const;

private:
    LayoutKinds();

    std::deque<LayoutKind> m_kinds; // a deque, so that kinds found stay put when others are added
};

} // namespace zelt
