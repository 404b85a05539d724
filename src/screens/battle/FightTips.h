#pragma once

#include "engine/Node.h"

#include <memory>

namespace zelt {

/// The floating battle text: a number popping up over a fighter that loses or gains hit points or mana, or a word
/// picture (critical, dodge, double attack, counter-attack) rising from it. It shows after its delay and takes
/// itself away 0.8 s later; the caller only places and adds it.
class FightTips : public Node {
public:
    enum Kind : int {
        HP_CHANGE = 0,
        MP_CHANGE = 1,
        CRITICAL = 2,
        DODGE = 3,
        DOUBLE_ATTACK = 4,
        COUNTER_ATTACK = 5,
    };

    /// `value` is the amount lost (negative: gained), shown with its sign turned; `emphasis` stresses a number.
    static std::shared_ptr<FightTips> createWith(int kind, int value, float delay, bool emphasis);

    /// The room the tip takes about its position over its life: its number at the size it settles to, or its
    /// word picture and the way it rises.
    Rect reach() const { return m_reach; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    float m_showDelay = 0;
    float m_life = 0;
    Rect m_reach;
};

/// A fighter's hit-point or mana bar, which glides toward a new length. Its position is the bar's left end,
/// vertically centred; the bar shortens toward that end.
class StatusBar : public Node {
public:
    /// A bar of the picture `file`, full.
    static std::shared_ptr<StatusBar> createWith(std::string_view file);

    /// Turns the bar toward `fraction` of its full length (clamped to 0..1), from where it stands.
    void setUpdateLen(float fraction);
    float targetFraction() const { return m_target; }
    /// The length now drawn.
    float currentLength() const;
    Size fullSize() const { return m_full; }

    void update(float dt) override;
    void onExit() override;

private:
    float m_target = 1.0f;
    std::weak_ptr<Node> m_bar;
    Size m_full;
};

} // namespace zelt
