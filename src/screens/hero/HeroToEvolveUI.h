#pragma once

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "ui/LogicTouchItem.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <array>
#include <memory>
#include <vector>

namespace zelt {

class CopyScene;
class CopySceneGroup;
class Item;
class ObjectHero;

/// The evolve screen: the selected hero in its present grade and the next, the level caps and fight values before
/// and after, the level the evolution needs, and five material slots. A short material with a stage behind it
/// opens the drop-source dialog, from which the stage's battle starts; the battle's end comes back here.
class HeroToEvolveUIView : public ScreenView, public ModalDialogDelegate {
public:
    static constexpr int SLOTS = 5;
    /// The marker of the dialog's confirm: start the stage at once.
    static constexpr int START_AT_ONCE = 0xffff;
    /// The marker of a stage whose chapter is not open.
    static constexpr int CHAPTER_CLOSED = 101;
    static constexpr int DIALOG_Z = 100;
    static constexpr int EFFECT_Z = 101;
    /// The kinds of a material's source.
    enum Source : int { NO_SOURCE = -1, NOT_A_STAGE = 0, OPEN_STAGE = 1, LOCKED_STAGE = 2, STAGE_TO_LOAD = 3 };

    static std::shared_ptr<HeroToEvolveUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    std::vector<NodePtr> guideValues() override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void onEnsureButton(Node* sender);
    void onBackButton(Node* sender);
    void onButtonSelect_1(Node*) { onButtonEvent(1); }
    void onButtonSelect_2(Node*) { onButtonEvent(2); }
    void onButtonSelect_3(Node*) { onButtonEvent(3); }
    void onButtonSelect_4(Node*) { onButtonEvent(4); }
    void onButtonSelect_5(Node*) { onButtonEvent(5); }
    void onButtonEvent(int slot);
    void onButtonDialogEnsure(Node* sender);
    void onButtonDialogItem(Node* sender) { onButtonDialogEnsure(sender); }
    void onButtonDialogBack(Node* sender);
    void onButtonGuidEnsure(Node* sender);
    void onButtonBackMainPage(Node* sender);
    void onButtonGuidEnsureScene(Node* sender);
    void enterIntoSceneList(float dt);

    /// The level the evolution needs; -1 when the grade has none.
    int getRequireLevel() const;
    /// The fight value the hero would have with these base values; a negative one leaves its attribute out.
    int getHeroFightValue(int hp, int mp, int attack, int defence) const;
    /// The kind of a material's source, remembering the stage of a stage source.
    int getSource(int itemId);

    /// What the last refresh built, for those who look.
    const ObjectHero* hero() const { return mHero; }
    bool allMaterialsEnough() const { return mAllMaterialsEnough; }
    /// The fight value the screen shows for the hero once evolved.
    std::string fightAfter() const
    {
        const auto label = fightDsc.lock();
        return label ? label->string() : std::string();
    }
    bool materialEnough(int slot) const { return slot >= 0 && slot < SLOTS && mMaterialEnough[slot]; }
    int materialId(int slot) const { return slot >= 0 && slot < SLOTS ? mMaterialIds[slot] : -1; }
    bool dialogShown() const;
    int dialogMarker() const { return m_marker; }
    Node* effect() const { return mEffectNode.get(); }
    Node* content() const { return mContentNode.get(); }

private:
    void buildCards();
    void buildStats();
    void buildMaterials();
    void addSlot(int slot, Vec2 at, int z, float frameScale);
    void onButtonGetEquip(Item& item);
    void GetEquip(Item& item, int dropType, int dropId);
    void initDailog(const Item& item, int status, bool startable);
    void addEffect();
    void addGuideSteps();
    int tipId() const;

    std::weak_ptr<Node> heroEvolveNode;
    std::weak_ptr<Layer> mAction1;
    std::weak_ptr<Label> heroText_1;
    std::weak_ptr<Node> phoneIcon_1;
    std::weak_ptr<Node> phoneIcon_2;
    std::weak_ptr<Label> dqLvl;
    std::weak_ptr<Label> requreLvl;
    std::weak_ptr<Label> heroLvlUpSrc;
    std::weak_ptr<Label> heroLvlUpDsc;
    std::weak_ptr<Label> fightSrc;
    std::weak_ptr<Label> fightDsc;
    std::weak_ptr<Menu> menuButton;
    std::array<std::weak_ptr<MenuItem>, SLOTS> mater{};
    std::weak_ptr<Node> dialogNode;
    std::weak_ptr<Sprite> itemIcon;
    std::weak_ptr<Label> dialogItemName;
    std::weak_ptr<Label> materialText;
    std::weak_ptr<Label> openCopyText;
    std::weak_ptr<Sprite> menuEnsureText;
    std::weak_ptr<MenuItem> menuEnsureBtn;

    const ObjectHero* mHero = nullptr;
    std::shared_ptr<Node> mContentNode;
    std::shared_ptr<Node> mEffectNode;
    std::weak_ptr<ModalDialogView> mEffectDialog;
    std::weak_ptr<Node> m_dialogIcon;
    std::array<int, SLOTS> mMaterialIds{-1, -1, -1, -1, -1};
    std::array<bool, SLOTS> mMaterialEnough{};
    bool mAllMaterialsEnough = true;
    /// The stage of the last drop-source lookup, by id, so that a map rebuilt meanwhile is never read through it.
    int m_sourceStage = -1;
    int m_marker = START_AT_ONCE;
    float mScale = 1;
};

using HeroToEvolveUIViewLoader = ViewLoader<HeroToEvolveUIView>;

ScreenFactory heroEvolveScreen();

} // namespace zelt
