#pragma once

#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "ui/LogicTouchItem.h"
#include "ui/ModalDialogView.h"
#include "ui/PageControll.h"
#include "ui/ProgressView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/ScrollViewPage.h"

#include <memory>
#include <vector>

namespace zelt {

class Item;
class ObjectHero;

/// The rank-up screen: the selected hero now and as the chosen material would leave it, its rank experience bar,
/// and pages of material below, spare heroes or single soul-stone units, switched by two tabs.
class HeroToJinJieUIView : public ScreenView, public ScrollViewPageDelegate, public ModalDialogDelegate {
public:
    enum Material : int { HEROES = 0, SOUL_STONES = 1 };
    static constexpr int HEROES_PER_PAGE = 6;
    static constexpr int UNITS_PER_PAGE = 18;
    static constexpr int MOST_PAGES = 8;
    static constexpr int CONFIRM_DIALOG = 1201;
    static constexpr int DIALOG_Z = 100;
    static constexpr int EFFECT_Z = 101;
    /// Heroes above this quality ask before they are used up.
    static constexpr int ASK_ABOVE_QUALITY = 3;

    /// The material kind, kept across openings until the program ends.
    static inline int emater = HEROES;

    static std::shared_ptr<HeroToJinJieUIView> create();
    bool init();
    void bind(LayoutBinder& layout);

    void onDataUpdate(bool full) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void scrollViewDidScroll(ScrollView&) override { mScrolled = true; }
    void scrollViewDidZoom(ScrollView&) override {}
    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewClick(Vec2 offset, Vec2 touch, Node* page, int index) override;
    void scrollViewScrollEnd(Node* page, int index) override;

    void HeroClose(Node* sender);
    void onButtonMaterial(Node* sender);
    void HeroAskJinJie(Node* sender);
    void onButtonMaterialBatch(Node* sender);
    void onButtonGetMaterial(Node* sender);
    /// A tap on a candidate, whose user data is its index.
    void heroItemTouchEndHook(Node& candidate);

    /// What the last refresh built, for those who look.
    const ObjectHero* target() const { return mHero; }
    size_t candidateCount() const { return mMaterial == HEROES ? mHeroes.size() : mUnits.size(); }
    size_t selectedCount() const { return mMaterial == HEROES ? mChosenHeroes.size() : mChosenUnits.size(); }
    int selectedExp() const { return mSelectedExp; }
    int previewLevel() const { return mPreview.level; }
    /// The rank bar and the track the layout gives it.
    const ProgressView* rankBar() const { return mBar.get(); }
    const Node* rankTrack() const { return mProgressPos.lock().get(); }
    int previewExp() const { return mPreview.exp; }
    Node* candidate(size_t index) const;
    ScrollViewPage* pages() const { return mPageView.get(); }
    Node* celebration() const { return mEffect.get(); }

private:
    void buildCards();
    void getHeroList();
    void getItemCommonList();
    void createNavItem();
    void loadCardUI(Node& page, int p);
    void loadYHUI(Node& page, int p);
    bool select(size_t index);
    /// Shows or hides the tick of candidate `index`, and darkens a ticked soul unit.
    void setMarked(size_t index, bool marked);
    void recompute();
    void setCurLevelAttr(int level, bool preview);
    void setExpProgress(int exp, int level);
    void setExp(bool down);
    void writeExpText(int exp, int need);
    int expOf(size_t index) const;
    void send();
    void addEffect();
    int need(int rank) const;

    std::weak_ptr<Node> jinJieNode;
    std::weak_ptr<Label> curJinjieLvl;
    std::weak_ptr<Node> heroCardIcon;
    std::weak_ptr<Label> heroFightText;
    std::weak_ptr<Label> heroLevelText;
    std::weak_ptr<Label> heroAddJie;
    std::weak_ptr<Node> heroCardIcon1;
    std::weak_ptr<Label> heroFightText1;
    std::weak_ptr<Label> heroLevelText1;
    std::weak_ptr<Label> heroAddJie1;
    std::weak_ptr<NineSliceSprite> mProgressPos;
    std::weak_ptr<Label> progressExp;
    std::weak_ptr<MenuItem> leftMidBtn;
    std::weak_ptr<MenuItem> rightMidBtn;
    std::weak_ptr<Sprite> getMaterial;

    const ObjectHero* mHero = nullptr;
    int mMaterial = HEROES;
    std::shared_ptr<Node> mContent;
    std::shared_ptr<ScrollViewPage> mPageView;
    std::shared_ptr<PageControll> mPageControl;
    std::shared_ptr<ProgressView> mBar;
    std::shared_ptr<Label> mExpText;
    std::shared_ptr<Node> mEffect;
    std::vector<ObjectHero*> mHeroes;
    std::vector<Item*> mUnits;
    std::vector<ObjectHero*> mChosenHeroes;
    std::vector<Item*> mChosenUnits;
    std::vector<std::shared_ptr<Node>> mCandidates;
    std::vector<std::shared_ptr<Sprite>> mMarks;
    int mSelectedExp = 0;
    struct {
        int level = 0;
        int exp = 0;
    } mPreview;
    int mShownLevel = 0;
    int mCurrentPage = 0;
    bool mScrolled = false;
    float mScale = 1;
};

using HeroToJinJieUIViewLoader = ViewLoader<HeroToJinJieUIView>;

ScreenFactory heroRankUpScreen();

} // namespace zelt
