#pragma once

#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/Sprite.h"
#include "ui/LogicTouchItem.h"
#include "ui/ModalDialogView.h"
#include "ui/PageControll.h"
#include "ui/QualityFilter.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/ScrollViewPage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zelt {

class ObjectHero;

/// The inheritance screen: the receiver in the first slot and the giver in the second, each chosen in the picker
/// above it, the preview of each kind of inheritance, and its two buttons.
class HeroToInheritUIView : public ScreenView, public ModalDialogDelegate {
public:
    static constexpr int GENERAL_PILL = 12051004;
    static constexpr int PERFECT_PILL = 12051005;

    static std::shared_ptr<HeroToInheritUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void onButtonInherit(Node* sender);
    void onButtonPerfect(Node* sender);
    void onButtonBack(Node* sender);
    void addInheritHero(Node* sender);
    /// The receiver's slot: opens the picker for it.
    void heroItemTouchEndHook(Node* sender);

    /// The preview of general (true) or perfect inheritance, four lines.
    std::string getInheritTips(bool general) const;
    /// The player's count of one pill: the first stack's.
    static int getPillNumber(int id);

    const ObjectHero* receiver() const { return mReceiver; }
    const ObjectHero* giver() const { return mGiver; }

private:
    void drawSlot(int slot, const ObjectHero* hero, Vec2 at);
    bool refused(bool general) const;
    void getevolveLvlString(std::string& now, std::string& after) const;

    std::weak_ptr<Node> heroInheritNode;
    std::weak_ptr<Node> heroInfoArea;
    std::weak_ptr<Sprite> heroIcon_1;
    std::weak_ptr<Sprite> heroIcon_2;
    std::weak_ptr<Sprite> herosp;
    std::weak_ptr<Sprite> herosp1;
    std::weak_ptr<Label> heroName_1;
    std::weak_ptr<Label> heroLevel_11;
    std::weak_ptr<Label> heroLevel_12;
    std::weak_ptr<Label> heroLevel_13;
    std::weak_ptr<Label> heroName_2;
    std::weak_ptr<Label> heroLevel_21;
    std::weak_ptr<Label> heroLevel_22;
    std::weak_ptr<Label> heroLevel_23;
    std::weak_ptr<Label> genPill;
    std::weak_ptr<Label> perPill;
    std::weak_ptr<Layer> mAction1;

    const ObjectHero* mReceiver = nullptr;
    const ObjectHero* mGiver = nullptr;
    std::shared_ptr<Node> mHolder;
    float mScale = 1;
};

/// The picker of the inheritance's receiver or giver: the heroes that may fill the slot, six to a page, narrowed
/// by the quality filter; a tap chooses one.
class HeroToInheritListUIView : public ScreenView, public ScrollViewPageDelegate {
public:
    static constexpr int CARDS_PER_PAGE = 6;
    static constexpr int CARD_PRIORITY = 10;
    static constexpr int EMPTY_TAG = 1201;

    static std::shared_ptr<HeroToInheritListUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    void scrollViewDidScroll(ScrollView&) override {}
    void scrollViewDidZoom(ScrollView&) override {}
    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewClick(Vec2 offset, Vec2 touch, Node* page, int index) override;
    void scrollViewScrollEnd(Node* page, int index) override;

    void onButtonClose(Node* sender);
    void onButtonHeroResolveFiltrate(Node* sender);
    void onButtonHeroShowDialog(int tag);
    void onButtonInherit(LogicTouchItem& card);

    const std::vector<ObjectHero*>& heroes() const { return mHeroes; }
    int pageCount() const { return mPageCount; }
    ScrollViewPage* pages() const { return mPageView.get(); }
    QualityFilter* filterPanel() const { return mFilter.get(); }

private:
    void setInheritList(const ObjectHero* other);
    void setInheritedList(const ObjectHero* other);
    bool screenHero(const ObjectHero& hero) const;

    std::weak_ptr<Sprite> inheritListUITitle;
    std::weak_ptr<Sprite> inheritListTips;
    std::weak_ptr<Label> notTipsMessage;
    std::weak_ptr<Label> mPageNum;

    std::vector<ObjectHero*> mHeroes;
    int mQualityFilter = 0;
    bool mMoved = false;
    bool mChosen = false;
    std::shared_ptr<ScrollViewPage> mPageView;
    std::shared_ptr<QualityFilter> mFilter;
    int mPageCount = 0;
    float mScale = 1;
};

using HeroToInheritUIViewLoader = ViewLoader<HeroToInheritUIView>;
using HeroToInheritListUIViewLoader = ViewLoader<HeroToInheritListUIView>;

ScreenFactory heroInheritScreen();
ScreenFactory heroInheritListScreen();

} // namespace zelt
