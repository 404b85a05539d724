#pragma once

#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zelt {

class ObjectHero;

/// A training's result: the kept and the new trained bonuses side by side, each new one coloured by whether it
/// went down, up or stayed, and the choice to keep the new ones or drop them.
class HeroTrainPropertyUIView : public ScreenView {
public:
    static constexpr Color3B SAME{255, 255, 255};
    static constexpr Color3B LOWER{255, 0, 50};
    static constexpr Color3B HIGHER{0, 255, 0};

    static std::shared_ptr<HeroTrainPropertyUIView> create();
    void bind(LayoutBinder& layout);
    void onDataUpdate(bool full) override;

    void onButton1(Node* sender);
    void onButtonCancel(Node* sender);

    Label* newValue(size_t index) const { return index < mNew.size() ? mNew[index].lock().get() : nullptr; }
    Node* heroCard() const { return mHeroIcon.get(); }

private:
    static inline int curEquipHP = 0;
    static inline int curEquipMP = 0;
    static inline int curEquipAttc = 0;
    static inline int curEquipDef = 0;

    std::weak_ptr<Label> nHeroName, heroInfoHp, heroInfoMp, heroAttackTxt, heroDefTxt;
    std::weak_ptr<Sprite> nHeroIcon;
    std::weak_ptr<Label> mNewTitle;
    std::array<std::weak_ptr<Label>, 4> mKept;
    std::array<std::weak_ptr<Label>, 4> mNew;
    float mScale = 1;
    NodePtr mHeroIcon;
};

using HeroTrainProUIViewLoader = ViewLoader<HeroTrainPropertyUIView>;

/// The result screen's object: it also closes itself, clearing the training flag, when the training it waits for
/// was refused, since then no result will come.
class HeroTrainPropertyUI : public Screen<HeroTrainPropertyUIView> {
public:
    static const ScreenDescription DESCRIPTION;

    HeroTrainPropertyUI() : Screen(DESCRIPTION) {}
    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    bool waiting() const { return m_waiting; }

private:
    bool m_waiting = false;
};

ScreenFactory heroTrainPropertyScreen();

} // namespace zelt
