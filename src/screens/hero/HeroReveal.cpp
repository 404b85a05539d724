// The recruit reveal of the hero detail screen: one card that grows, turns and opens onto the new hero, or ten
// cards that turn over one after another onto ten portraits and wait for a confirm.

#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionPath.h"
#include "engine/ActionTween.h"
#include "model/DataPool.h"
#include "model/ObjectHero.h"
#include "screens/hero/HeroInfoUI.h"
#include "services/SoundSystem.h"
#include "tables/rows/HeroAttr.h"
#include "ui/HeroCard.h"
#include "ui/Kit.h"
#include "ui/LayerColorEx.h"
#include "ui/LoadPvrCczImage.h"

namespace zelt {
namespace {

// Draw order of the reveal: the dark layer enters the view at BACKDROP_Z + 1 = 1, and the root at
// 101 stands above it. Inside the root the backdrop lies at 0 and the cards at 10.
constexpr int ROOT_Z = 101;
constexpr int CARD_Z = 10;
constexpr int BACKDROP_Z = 0;
constexpr int TEN_RECRUIT = 2;
constexpr int GENERAL_RECRUIT = 0;
constexpr const char* GENERAL_CARD = "QV_ZHAOMU_CARD1.png";
constexpr const char* ADVANCED_CARD = "QV_ZHAOMU_CARD.png";
constexpr const char* OPEN_CARD = "QV_CARD_OPEN.png";
constexpr const char* BACKDROP = "QV_ZHAOMU_SP.png";
constexpr const char* GLOW = "QV_ITEMBOX_EFF_YELLOW.png";
constexpr const char* STAR = "QV_EFF_XINGXING.png";
constexpr const char* LINE = "QV_ZhaoMu_WhiteLine.png";
constexpr const char* HERO_FRAME = "QV_HERO_CARD.png";
constexpr const char* MONSTER_FRAME = "QV_MONSTER_CARD.png";
constexpr const char* QUALITY_PICTURES[] = {"QV_One_Qua.png", "QV_Two_Qua.png", "QV_Thr_Qua.png", "QV_Four_Qua.png",
                                            "QV_Five_Qua.png"};
constexpr int CARD_SOUL = 1;
// Seconds for the dark layer to fade in, and again for it to fade out.
constexpr float DARKEN = 1.5f;
constexpr float STEP = 0.1f;
// Each scale is reached in one STEP, so growing takes 6 x 0.1 = 0.6 seconds. The leading 0 holds
// the card unseen for the first of them.
constexpr float GROW_STEPS[] = {0, 0.1f, 0.2f, 0.4f, 0.6f, 1.0f};
constexpr int TURNS = 5;
constexpr float GLOW_TURN = 30;
constexpr float STAR_FADE = 1;
constexpr Vec2 STARS[] = {{0.3f, 0.8f}, {0.5f, 0.9f}, {0.75f, 0.79f}};
constexpr int TEN_COLUMNS[] = {11, 29, 47, 65};
constexpr float TEN_WIDTH = 77;
constexpr float TEN_ROWS[] = {0.85f, 0.6f, 0.35f};
constexpr float TEN_CARD_SCALE = 0.491f;
constexpr float TEN_DELAY = 0.2f;
constexpr int TEN_TURNS = 6;
constexpr mShopShowUIType RECRUIT_PAGE{0};
constexpr int FROM_STORE = 3;
constexpr int FROM_BAG = 4;
/// Openers whose way back is their own: the reveal leaves their origin as it is.
constexpr int FROM_SOURCES = 5;
constexpr int FROM_TAVERN = 6;

SpritePtr sprite(std::string_view name)
{
    return LoadPvrCczImage::GetSingleton()->CreateSprite(name);
}

/// Where card `i` of the ten stands: four, four, then two at the outer columns.
Vec2 tenPlace(int i, Size window)
{
    // Card 5 gives row 1, column 1, which is 29 / 77 of the width and 0.6 of the height. Cards 8
    // and 9 take columns 0 and 3 of the last row. An index of 12 or more would run past TEN_ROWS,
    // so callers stay below TEN.
    const int row = i / 4;
    const int column = row < 2 ? i % 4 : (i == 8 ? 0 : 3);
    return {window.width * static_cast<float>(TEN_COLUMNS[column]) / TEN_WIDTH, window.height * TEN_ROWS[row]};
}

} // namespace

// Builds the dark layer, the root and the backdrop, then hands over to the ten-card or the
// one-card reveal. Both add their nodes to mEffectRoot, so it has to exist before either is
// called.
void HeroInfoUIView::startReveal()
{
    DataPool* data = DataPool::GetSingleton();
    data->SetisRuning(false);
    // The dark layer takes every touch under the reveal. Of two touch takers alike the one that came to the stage
    // last is asked first, so it comes before the reveal's root: the ten-card confirm, inside the root, is then
    // asked before it.
    mColorLayer = LayerColorEx::create({0, 0, 0, 0}, kit::windowSize());
    mColorLayer->setCascadeColorEnabled(true);
    mColorLayer->runAction(fadeTo(DARKEN, 255));
    addChild(mColorLayer, BACKDROP_Z + 1);
    mEffectRoot = Node::create();
    mEffectRoot->setName("reveal");
    addChild(mEffectRoot, ROOT_Z);
    if (SpritePtr backdrop = sprite(BACKDROP)) {
        backdrop->setAnchorPoint({0, 0});
        const Size window = kit::windowSize();
        const Size own = backdrop->contentSize();
        // Each axis is scaled on its own to fill the window. A picture without a size is left
        // unscaled, as its width or height would be a divisor of zero.
        if (own.width > 0 && own.height > 0)
            backdrop->setScale(window.width / own.width, window.height / own.height);
        mEffectRoot->addChild(backdrop, BACKDROP_Z);
    }
    if (data->GetZmindex() == TEN_RECRUIT) {
        // Used once: a later exchange or single recruit is not taken for a ten-recruit.
        data->SetZmindex(GENERAL_RECRUIT);
        addeffectTen();
    } else {
        addeffect();
    }
}

// Plays the closed card: 0.2 seconds of fades, 0.6 of growth and five turns of 0.1, so itemback
// opens it after about 1.3 seconds. The end of the reveal hangs on this chain: itemback starts the
// stars, the first star calls itemback1, and that leads to itemback2.
void HeroInfoUIView::addeffect()
{
    const DataPool* data = DataPool::GetSingleton();
    const Size window = kit::windowSize();
    mCardSprite = sprite(data->GetZmindex() == GENERAL_RECRUIT ? GENERAL_CARD : ADVANCED_CARD);
    if (!mCardSprite) {
        // With no card there is no action to carry the chain on, so the last step is called
        // directly to clear mBusy and release the touches.
        itemback2();
        return;
    }
    mCardSprite->setScale(0);
    mCardSprite->setPosition(window.width / 2, window.height * 0.7f);
    mCardSprite->setName("reveal-card");
    mEffectRoot->addChild(mCardSprite, CARD_Z);
    std::vector<ActionPtr> steps;
    steps.push_back(fadeOut(STEP));
    steps.push_back(fadeIn(STEP));
    for (const float scale : GROW_STEPS)
        steps.push_back(scaleTo(STEP, scale));
    for (int i = 0; i < TURNS; ++i)
        steps.push_back(turn(STEP, 0, 180));
    steps.push_back(turn(0, 0, 180));
    // The view holds the card and the card holds its actions, so a strong pointer in the callback
    // would keep the view alive through itself. The lock fails once the view is gone, and the step
    // is then skipped.
    const std::weak_ptr<Node> self = shared_from_this();
    steps.push_back(callWithNode([self](Node& card) {
        if (const NodePtr view = self.lock())
            static_cast<HeroInfoUIView&>(*view).itemback(card);
    }));
    mCardSprite->runAction(sequence(std::move(steps)));
}

void HeroInfoUIView::itemback(Node& node)
{
    auto& card = static_cast<Sprite&>(node);
    // Without the open picture the card keeps its closed one, and the rest of the reveal goes on.
    if (const auto texture = LoadPvrCczImage::GetSingleton()->getTexture2D(OPEN_CARD))
        card.setTexture(texture);
    card.stopAllActions();
    card.setScale(1);
    const Size window = kit::windowSize();
    // The card's own order, 10, splits the scene: glow and line go behind it at 9, frame and
    // quality picture beside it at 10, stars in front at 11.
    const int z = card.localZOrder();
    if (SpritePtr glow = sprite(GLOW)) {
        glow->setScale(1.2f);
        glow->setPosition(window.width * 0.5f, window.height * 0.75f);
        glow->runAction(repeatForever(rotateBy(1, GLOW_TURN)));
        mEffectRoot->addChild(glow, z - 1);
    }
    const ObjectHero* hero = mHero;
    const HeroAttrTable* row = hero ? hero->getTableData() : nullptr;
    if (row)
        if (SoundSystem* sound = SoundSystem::GetSingleton())
            sound->playEffect(row->revealSound(), false);
    if (hero)
        if (SpritePtr body = sprite(hero->GetBody())) {
            // The body is a child of the card, so it is centred by the card's content size and not
            // by the window.
            body->setScale(0.8f);
            body->setPosition(card.contentSize().width / 2, card.contentSize().height / 2);
            card.addChild(body, z + 1);
        }
    const bool monster = row && row->heroKey() == CARD_SOUL;
    if (SpritePtr frame = sprite(monster ? MONSTER_FRAME : HERO_FRAME)) {
        frame->setPosition(window.width / 2, window.height * 0.3f);
        if (hero) {
            auto name = kit::label(hero->GetName(), 30, kit::GOLD, kit::BOLD_FONT);
            name->setPosition(frame->contentSize().width / 2, frame->contentSize().height / 2);
            frame->addChild(name);
        }
        mEffectRoot->addChild(frame, z);
    }
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(monster ? CLICK_SKILL_UP_TOO : CLICK_HERO_EVOLVE_TOO, false);
    // Without a table row the quality is 0 and no picture is shown. Quality 3 takes index 2,
    // "QV_Thr_Qua.png".
    const int quality = row ? row->quality() : 0;
    if (quality >= 1 && quality <= 5)
        if (SpritePtr picture = sprite(QUALITY_PICTURES[quality - 1])) {
            picture->setPosition(window.width / 2, window.height * 0.15f);
            mEffectRoot->addChild(picture, z);
        }
    if (SpritePtr line = sprite(LINE)) {
        line->setPosition(window.width / 2, window.height * 0.12f);
        mEffectRoot->addChild(line, z - 1);
    }
    const std::weak_ptr<Node> self = shared_from_this();
    for (size_t i = 0; i < std::size(STARS); ++i) {
        SpritePtr star = sprite(STAR);
        if (!star)
            continue;
        star->setScale(0.7f);
        star->setPosition(window.width * STARS[i].x, window.height * STARS[i].y);
        mEffectRoot->addChild(star, z + 1);
        // The delay is part of the repeated cycle, so the stars have periods of 2.0, 2.1 and 2.2
        // seconds and drift apart instead of blinking together.
        std::vector<ActionPtr> cycle;
        cycle.push_back(delay(static_cast<float>(i) * STEP));
        cycle.push_back(fadeTo(STAR_FADE, 0));
        cycle.push_back(fadeTo(STAR_FADE, 255));
        // The first star is also the clock of the reveal: at the end of its first cycle, two
        // seconds after the card opened, it calls itemback1.
        if (i == 0)
            cycle.push_back(call([self] {
                if (const NodePtr view = self.lock())
                    static_cast<HeroInfoUIView&>(*view).itemback1();
            }));
        star->runAction(repeatForever(sequence(std::move(cycle))));
    }
}

void HeroInfoUIView::itemback1()
{
    // The first star repeats its cycle and calls again every two seconds. Without this guard the
    // fade of the dark layer would be started over.
    if (mFadeStarted)
        return;
    mFadeStarted = true;
    DataPool* data = DataPool::GetSingleton();
    const int from = data->getHeroInfoUIType();
    // An origin of 4, 5 or 6 is kept, while any other becomes 3, so an origin of 1 leaves here as
    // FROM_STORE.
    if (from != FROM_BAG && from != FROM_SOURCES && from != FROM_TAVERN)
        data->setHeroInfoUIType(mHeroInfoUIType{FROM_STORE});
    if (mEffectRoot) {
        mEffectRoot->runAction(fadeOut(DARKEN));
        mEffectRoot->setVisible(false);
    }
    const std::weak_ptr<Node> self = shared_from_this();
    // The root is already hidden, so the player sees the dark layer clear over the hero screen.
    // Only when its 1.5 seconds are over does itemback2 give the buttons back, about 4.8 seconds
    // after a one-card reveal began.
    if (mColorLayer)
        mColorLayer->runAction(sequence(fadeTo(DARKEN, 0), call([self] {
                                            if (const NodePtr view = self.lock())
                                                static_cast<HeroInfoUIView&>(*view).itemback2();
                                        })));
}

void HeroInfoUIView::itemback2()
{
    stopAllActions();
    DataPool* data = DataPool::GetSingleton();
    const UI* owner = screen();
    const int step = owner ? owner->getTipId() : -1;
    // The running flag is still false from startReveal here. It must be read before it is set
    // below, or the tutorial would never go on from its two reveal steps.
    if (!data->GetisRuning() && (step == STEP_REVEAL || step == STEP_REVEAL_BACK))
        guidFUNC();
    mBusy = false;
    data->SetisRuning(true);
    // The dark layer took every touch while the reveal ran; the screen's buttons are the player's again.
    if (mColorLayer)
        mColorLayer->removeFromParent();
    mColorLayer = nullptr;
}

// Lays out one turning card per hero with its portrait hidden on the same spot. Card i starts
// after i x 0.2 seconds and turns for 6 x 0.1, so card 3 is done at 1.2 seconds and a full set at
// 2.4. mTenHeroes borrows the heroes from the data pool and owns none.
void HeroInfoUIView::addeffectTen()
{
    DataPool* data = DataPool::GetSingleton();
    mTenHeroes.clear();
    if (const auto* heroes = data->GetSelectHeroList())
        for (const ObjectHero* hero : *heroes)
            if (hero && mTenHeroes.size() < TEN)
                mTenHeroes.push_back(hero);
    // The counter is shared by all views, so each reveal has to set it back before its first card
    // ends.
    sm_nextPortrait = 0;
    const Size window = kit::windowSize();
    const std::weak_ptr<Node> self = shared_from_this();
    // Only as many cards as heroes came.
    for (size_t i = 0; i < mTenHeroes.size(); ++i) {
        const Vec2 at = tenPlace(static_cast<int>(i), window);
        SpritePtr card = sprite(ADVANCED_CARD);
        if (!card)
            continue;
        card->setScale(mScale * TEN_CARD_SCALE);
        card->setPosition(at);
        mEffectRoot->addChild(card, CARD_Z);
        mTenCards[i] = card;
        if (auto icon = heroCard(*mTenHeroes[i], {}, 10)) {
            icon->setScale(mScale);
            icon->setPosition(at);
            icon->setVisible(false);
            icon->setName("reveal-hero" + std::to_string(i));
            mEffectRoot->addChild(icon, CARD_Z + 1);
            mTenIcons[i] = icon;
        }
        std::vector<ActionPtr> steps;
        steps.push_back(delay(static_cast<float>(i) * TEN_DELAY));
        for (int k = 0; k < TEN_TURNS; ++k)
            steps.push_back(turn(STEP, k % 2 == 0 ? 0 : -90, 90, mScale * TEN_CARD_SCALE));
        // The callback carries no index: cards end in the order they were started, and visibleHero
        // counts along with them.
        steps.push_back(call([self] {
            if (const NodePtr view = self.lock())
                static_cast<HeroInfoUIView&>(*view).visibleHero();
        }));
        card->runAction(sequence(std::move(steps)));
    }
    auto dialog = ModalDialogView::createDialog("", this, DIALOG_BARE_CONFIRM);
    if (dialog) {
        dialog->setTag(TEN_DIALOG_TAG);
        // As a child of the root the dialog disappears together with the cards when dialogDidClick
        // hides the root.
        mEffectRoot->addChild(dialog);
        mTenDialog = dialog;
    }
    // Both flags are released at once, without waiting for the cards. The dark layer stays up and
    // keeps the touches from the screen below until the dialog is answered.
    data->SetisRuning(true);
    mBusy = false;
}

void HeroInfoUIView::visibleHero()
{
    const int shown = sm_nextPortrait;
    // The third call reads 2, swaps card 2 for portrait 2 and leaves 3. After 9 the counter wraps
    // to 0, so it stays a valid index into both arrays.
    sm_nextPortrait = (sm_nextPortrait + 1) % TEN;
    if (shown < static_cast<int>(mTenHeroes.size())) {
        if (const NodePtr& card = mTenCards[static_cast<size_t>(shown)])
            card->setVisible(false);
        if (const NodePtr& icon = mTenIcons[static_cast<size_t>(shown)])
            icon->setVisible(true);
    }
}

// Ends the ten-card reveal whichever button was pressed: the cards are hidden, the dark layer
// gives up the touches, and the recruit page is shown again.
void HeroInfoUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (mEffectRoot)
        mEffectRoot->setVisible(false);
    if (mColorLayer)
        mColorLayer->removeFromParent();
    mColorLayer = nullptr;
    if (dialog)
        dialog->closeDialogView();
    DataPool* data = DataPool::GetSingleton();
    // The page is chosen before the event goes out, so that whoever handles the event finds it
    // set.
    data->setShopShowUI(RECRUIT_PAGE);
    kit::pushEvent(GAME_EVENT_SECRETSTORE_SHOW);
}

} // namespace zelt
