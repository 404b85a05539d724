#pragma once

#include "engine/LayoutKind.h"
#include "engine/Node.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zelt {

/// The nodes of a layout that one custom class may bind: those below it that carry a member name or a tap
/// selector, up to the next custom class, which binds its own.
struct LayoutScope {
    struct Entry {
        std::weak_ptr<Node> node;
        const LayoutKind* kind = nullptr;
        /// The node's custom class, or its kind's name.
        std::string what;
        std::string file;
        int line = 0;
        bool claimed = false;
    };

    std::string ownerClass;
    /// Where the owner's element stands, for what it asks of the layout in vain.
    std::string ownerFile;
    int ownerLine = 0;
    std::map<std::string, Entry, std::less<>> members;
    std::map<std::string, std::vector<Entry>, std::less<>> taps;
};

/// Hands a custom class the nodes its layout names. A member that is absent or of another kind than asked, and a
/// selector that no node carries, log one line naming the layout file and node, are reported missing, and leave
/// the field null.
class LayoutBinder {
public:
    LayoutBinder(LayoutScope& scope, NodePtr owner) : m_scope(scope), m_owner(std::move(owner)) {}

    template <class Kind>
    bool member(std::string_view name, std::shared_ptr<Kind>& field)
    {
        field = std::dynamic_pointer_cast<Kind>(claim(name, typeid(Kind), &isA<Kind>));
        return field != nullptr;
    }

    template <class Kind>
    bool member(std::string_view name, std::weak_ptr<Kind>& field)
    {
        std::shared_ptr<Kind> node;
        const bool found = member(name, node);
        field = node;
        return found;
    }

    /// Calls `method` of the owner when a node with the selector `name` is tapped; the owner is held weakly.
    template <class Owner>
    bool onTap(std::string_view name, void (Owner::*method)(Node* sender))
    {
        if (!ownerIs(typeid(Owner), dynamic_cast<Owner*>(m_owner.get()) != nullptr))
            return false;
        std::weak_ptr<Node> owner = m_owner;
        return connect(name, [owner, method](Node* sender) {
            if (const NodePtr strong = owner.lock())
                (static_cast<Owner*>(strong.get())->*method)(sender);
        });
    }

    template <class Owner>
    bool onTap(std::string_view name, void (Owner::*method)())
    {
        if (!ownerIs(typeid(Owner), dynamic_cast<Owner*>(m_owner.get()) != nullptr))
            return false;
        std::weak_ptr<Node> owner = m_owner;
        return connect(name, [owner, method](Node*) {
            if (const NodePtr strong = owner.lock())
                (static_cast<Owner*>(strong.get())->*method)();
        });
    }

private:
    template <class Kind>
    static bool isA(const Node& node)
    {
        return dynamic_cast<const Kind*>(&node) != nullptr;
    }

    NodePtr claim(std::string_view name, const std::type_info& type, bool (*isKind)(const Node&));
    bool connect(std::string_view name, const LayoutKind::TapCallback& callback);
    bool ownerIs(const std::type_info& type, bool is) const;

    LayoutScope& m_scope;
    NodePtr m_owner;
};

} // namespace zelt
