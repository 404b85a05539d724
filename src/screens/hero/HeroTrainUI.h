#pragma once

#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace zelt {

class ObjectHero;

/// Training a hero: its card, attributes without equipment, the potential left and the draughts owned, and four
/// ways to train. A way the draughts and gems allow sends the request and opens the result at once.
class HeroTrainUIView : public ScreenView {
public:
    static constexpr int MODES = 4;

    static std::shared_ptr<HeroTrainUIView> create();
    void bind(LayoutBinder& layout);
    void onDataUpdate(bool full) override;

    /// A training button; its tag is the mode.
    void onButton1(Node* sender);
    void onButtonCancel(Node* sender);
    /// Reads the gems and draughts the buttons go by.
    void Check();
    /// The mode of a button's tag, -1 for none.
    static int selectType(int tag);

    static int potentialShown() { return tolNum; }
    int pills() const { return mPillNum; }
    int gems() const { return mGemNum; }
    Node* heroCard() const { return mHeroIcon.get(); }

private:
    const ObjectHero* hero() const;

    static inline int tolNum = 0;

    std::weak_ptr<Label> mHerName, mHerHp, mHerMp, mHerAttack, mHerdefece, qianliNum, danyaoNum;
    std::array<std::weak_ptr<Label>, MODES> mCosts;
    float mScale = 1;
    uint64_t mHeroGuid = 0;
    int mGemNum = 0;
    int mPillNum = 0;
    NodePtr mHeroIcon;
};

using HeroTrainUIViewLoader = ViewLoader<HeroTrainUIView>;

/// The argument of the result screen's show event that says a request has just gone out.
inline constexpr std::string_view TRAINING_SENT = "sent";

extern const ScreenDescription HERO_TRAIN_SCREEN;
ScreenFactory heroTrainScreen();

} // namespace zelt
