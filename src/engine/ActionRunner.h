#pragma once

#include <memory>
#include <vector>

namespace zelt {

class Action;
class Node;

/// Runs the actions of every node. A stopped action is freed only after the step that stopped it, so an action
/// may stop itself or remove its node.
class ActionRunner {
public:
    ActionRunner();
    ~ActionRunner();
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;

    Action* add(Node& target, std::unique_ptr<Action> action);
    void remove(Node& target, const Action* action);
    void removeByTag(Node& target, int tag);
    void removeAll(Node& target);
    /// For a node that is going: its actions go with it.
    void forget(Node& target);
    Action* byTag(const Node& target, int tag) const;
    size_t count(const Node& target) const;
    size_t countEndless(const Node& target) const;

    void update(float dt);

private:
    /// A node that has actions. A node's actions live in the node, so stopping them costs no search.
    struct Slot {
        Node* node = nullptr;
        std::weak_ptr<Node> life;
        bool guarded = false;
        bool gone = false;
    };

    void stopAll(Node& target);
    /// Frees the node's stopped actions, unless a step is under way.
    void tidy(Node& target);
    void compact();

    std::vector<Slot> m_slots;
    bool m_updating = false;
    /// Whether an action stopped or a node went since the list was last tidied.
    bool m_anyStopped = false;
};

} // namespace zelt
