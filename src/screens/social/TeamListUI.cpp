/*
 * Shows the player's line-up as hero cards that can be dragged between places, with the sum of
 * their fight values. onLayoutLoaded puts an empty card on each place the layout has, and a full
 * onDataUpdate lays the hero cards over them. m_cards and m_heroes share one index for a card, and
 * m_places tells on which place that card now stands, or -1. A drop changes m_places at once and
 * sends the whole line-up; when an update then brings the same line-up, showsLineUp lets the cards
 * stay.
 */
#include "screens/social/TeamListUI.h"

#include "base/Format.h"
#include "logic/SendLogicPacket.h"
#include "model/ObjectHero.h"
#include "screens/social/SocialPlayer.h"
#include "screens/social/SocialScreens.h"
#include "services/SoundSystem.h"
#include "ui/HeroStrip.h"
#include "ui/Kit.h"

#include <algorithm>
#include <cmath>

namespace zelt {
namespace {

constexpr const char* EMPTY_CARD = "QV_HeroCardBG.png";
constexpr mHeroShowUIType ROSTER_FOR_LINE_UP = static_cast<mHeroShowUIType>(1);
constexpr mHeroInfoUIType DETAIL_FROM_LINE_UP = static_cast<mHeroInfoUIType>(0);
constexpr mMainNavgType NAVIGATION_LINE_UP = static_cast<mMainNavgType>(1);
// Added to a card's z-order on touch and taken off on release, so both hooks must use the same
// amount.
constexpr int RAISED = 10;

void cardSound()
{
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_SELECT);
}

/// A touch that moves a card less than this far is a tap.
float tapDistance()
{
    // Taking the shorter side makes the limit the same in portrait and landscape: 640 by 960 gives
    // 12.8 either way.
    const Size window = kit::windowSize();
    return std::min(window.width, window.height) / 50;
}

} // namespace

std::shared_ptr<TeamListUIView> TeamListUIView::create()
{
    auto view = std::make_shared<TeamListUIView>();
    view->m_scale = kit::uiScale();
    // The steps are added before the layout is loaded, so they name their nodes or look them up
    // later instead of holding them.
    view->addGuideSteps();
    return view;
}

void TeamListUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
    // The layout's names count from 1 and the array from 0, so mPos1 goes to m_pos[0].
    for (int i = 0; i < PLACES; ++i)
        layout.member(formatText("mPos%d", i + 1), m_pos[size_t(i)]);
    layout.member("fightnum", fightnum);
    layout.onTap("setteambtn", &TeamListUIView::onSetTeam);
}

void TeamListUIView::addGuideSteps()
{
    for (const int step : {19, 20, 21, 31, 38, 39, 40, 70})
        addGuideStep(step);
    // This is the name onLayoutLoaded gives the empty card with index 1; the step would miss it if
    // the two were built differently.
    addGuideStep(22, &TeamListUIView::onGuideRoster, formatText(EMPTY_NAME, 1));
    for (const int step : {25, 57, 71, 82})
        addGuideStep(step, &TeamListUIView::onGuideLevelList, std::string("nav-campaign"));
    // Card 1 does not exist yet and is replaced by each rebuild, so the step gets a function that
    // reads m_cards[1] when it is asked.
    for (const int step : CARD_STEPS)
        addGuideStep(step, &TeamListUIView::onGuideCard, [this] { return m_cards[1]; });
}

void TeamListUIView::onLayoutLoaded()
{
    const std::weak_ptr<TeamListUIView> self = std::static_pointer_cast<TeamListUIView>(shared_from_this());
    // Ties a method to a weak pointer: a touch after the view is gone does nothing, and the cards
    // do not keep the view alive.
    const auto hook = [self](void (TeamListUIView::*method)(LogicTouchItem&)) {
        return [self, method](LogicTouchItem& card) {
            if (const auto view = self.lock())
                ((*view).*method)(card);
        };
    };
    for (int i = 0; i < PLACES; ++i) {
        const auto& pos = m_pos[size_t(i)];
        // A place that is not in the layout or has no parent gets no empty card; onDataUpdate
        // passes it over by the same test.
        if (!pos || !pos->parent())
            continue;
        LogicTouchItem::Callbacks hooks{hook(&TeamListUIView::heroNullTouchBeginHook),
                                        hook(&TeamListUIView::heroNullTouchMoveHook),
                                        hook(&TeamListUIView::heroNullTouchEndHook)};
        if (auto empty = LogicTouchItem::createWithFile(EMPTY_CARD, std::move(hooks), false, EMPTY_PRIORITY)) {
            empty->setPosition(pos->position());
            empty->setTag(i);
            empty->setScale(m_scale);
            empty->setName(formatText(EMPTY_NAME, i));
            pos->parent()->addChild(empty, pos->localZOrder());
        }
        pos->setScale(m_scale);
    }
    // The flag is read before it is cleared below, so the load that clears it can still slide in.
    if (isFirst)
        slideIn(mAction.get(), mAction1.get());
    const DataPool* pool = DataPool::GetSingleton();
    if (pool && pool->getMainNavgShowUI() == NAVIGATION_LINE_UP)
        isFirst = false;
    // With false this refreshes the bars and returns; the hero cards wait for a full update.
    onDataUpdate(false);
}

std::vector<NodePtr> TeamListUIView::guideValues()
{
    std::vector<NodePtr> values;
    // Slots without a card are left out, so a position in the result is not a card index. The
    // total comes last.
    for (size_t k = 0; k < PLACES; ++k)
        if (m_heroes[k] && m_cards[k])
            values.push_back(m_cards[k]);
    if (fightnum)
        values.push_back(fightnum);
    return values;
}

void TeamListUIView::onDataUpdate(bool full)
{
    refreshBars();
    if (!full)
        return;
    const UI* owner = screen();
    // Without a screen the tip is -1, the value that lets unchanged cards stay.
    const int tip = owner ? owner->getTipId() : -1;
    const PlayerData* me = social::player();
    const std::weak_ptr<TeamListUIView> self = std::static_pointer_cast<TeamListUIView>(shared_from_this());
    const auto hook = [self](void (TeamListUIView::*method)(LogicTouchItem&)) {
        return [self, method](LogicTouchItem& card) {
            if (const auto view = self.lock())
                ((*view).*method)(card);
        };
    };
    int sum = 0;
    const bool cardStep = std::ranges::find(CARD_STEPS, tip) != CARD_STEPS.end();
    // The cards already show what the server kept (the answer to a drop): they stay, so that a touch on one is
    // not lost to a rebuild under the finger.
    if (me && tip == -1 && showsLineUp(*me->GetFightHero())) {
        for (const ObjectHero* hero : m_heroes)
            sum += hero ? hero->getHeroFightValue(-1) : 0;
        if (fightnum)
            fightnum->setString(formatText("%d", std::max(sum, 0)));
        return;
    }
    for (int i = 0; i < PLACES; ++i) {
        auto& card = m_cards[size_t(i)];
        if (card)
            card->removeFromParent();
        // Card, hero and place are cleared together before a test can skip the slot, so an empty
        // place is left with null, null and -1 and not with the data of the previous line-up.
        card.reset();
        m_heroes[size_t(i)] = nullptr;
        m_places[size_t(i)] = -1;
        const ObjectHero* hero = me ? (*me->GetFightHero())[size_t(i)] : nullptr;
        const auto& pos = m_pos[size_t(i)];
        // A hero whose data is not ready gets no card and adds nothing to the sum; showsLineUp
        // counts it as an empty place too.
        if (!hero || !hero->IsDataReady() || !pos || !pos->parent())
            continue;
        m_heroes[size_t(i)] = hero;
        // After a rebuild a card's index equals its place; drags then make the two differ.
        m_places[size_t(i)] = i;
        const StripHero look = stripHeroOf(hero);
        LogicTouchItem::Callbacks hooks{hook(&TeamListUIView::heroItemTouchBeginHook),
                                        hook(&TeamListUIView::heroItemTouchMoveHook),
                                        hook(&TeamListUIView::heroItemTouchEndHook)};
        card = HeroHeadIcon::createWithFile(look.head, std::move(hooks), look.grade, true, CARD_PRIORITY, look.level,
                                            &look.look, false);
        // Hero and place stay set without a card, which makes showsLineUp answer false, so the
        // next full update tries to make the card again.
        if (!card)
            continue;
        card->setPosition(pos->position());
        card->setTag(i);
        card->setScale(m_scale);
        card->setName(formatText("team-card-%d", i));
        // One level above the empty card on the same place, which the hero card thus covers.
        pos->parent()->addChild(card, pos->localZOrder() + 1);
        sum += hero->getHeroFightValue(-1);
        // The card steps point at card 1, so the guide runs once that card is in place, and not at
        // all in this update if there is none. For other steps it runs after the loop.
        if (i == 1 && cardStep)
            guidFUNC();
    }
    if (fightnum)
        fightnum->setString(formatText("%d", std::max(sum, 0)));
    if (!cardStep)
        guidFUNC();
}

bool TeamListUIView::showsLineUp(const std::array<ObjectHero*, PLACES>& lineUp) const
{
    // Turns the map from card to place round into one from place to hero. If hero A on card 0 and
    // hero B on card 1 were swapped by a drag, m_places begins 1, 0 and shown begins B, A.
    std::array<const ObjectHero*, PLACES> shown{};
    for (int k = 0; k < PLACES; ++k) {
        if (m_places[size_t(k)] >= 0 && !m_cards[size_t(k)])
            return false;
        if (m_places[size_t(k)] >= 0)
            shown[size_t(m_places[size_t(k)])] = m_heroes[size_t(k)];
    }
    for (int p = 0; p < PLACES; ++p) {
        const ObjectHero* hero = lineUp[size_t(p)];
        // Heroes are compared by address, so another object for the same hero counts as a change.
        if ((hero && hero->IsDataReady() ? hero : nullptr) != shown[size_t(p)])
            return false;
    }
    // A line-up without a single card does not count as shown and goes through the rebuild.
    return std::ranges::any_of(m_cards, [](const auto& card) { return card != nullptr; });
}

void TeamListUIView::heroNullTouchBeginHook(LogicTouchItem&) {}

void TeamListUIView::heroNullTouchMoveHook(LogicTouchItem&) {}

void TeamListUIView::heroNullTouchEndHook(LogicTouchItem&)
{
    openRoster();
    cardSound();
}

void TeamListUIView::onSetTeam(Node*)
{
    openRoster();
    cardSound();
}

void TeamListUIView::openRoster()
{
    // The mode is set before the event is pushed, since the event does not carry it.
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setShowHeroUI(ROSTER_FOR_LINE_UP);
    kit::pushEvent(GAME_EVENT_HERO_OPERATE_SHOW);
}

void TeamListUIView::heroItemTouchBeginHook(LogicTouchItem& card)
{
    card.setLocalZOrder(card.localZOrder() + RAISED);
    // Kept for the release, which measures from here how far the card was moved.
    m_dragStart = card.position();
    m_dragging = false;
}

void TeamListUIView::heroItemTouchMoveHook(LogicTouchItem&)
{
    m_dragging = true;
}

void TeamListUIView::heroItemTouchEndHook(LogicTouchItem& card)
{
    cardSound();
    card.setLocalZOrder(card.localZOrder() - RAISED);
    const Vec2 at = card.position();
    // A small slip of the finger still counts as a tap. With a limit of 12.8, an offset of 6 by 8
    // is 10 long and taps, while 9 by 12 is 15 long and drags.
    if (m_dragging && std::hypot(at.x - m_dragStart.x, at.y - m_dragStart.y) < tapDistance())
        m_dragging = false;
    // The tag is the card's index, given when it was made and unchanged by swaps; where the card
    // stands is in m_places.
    const int k = card.tag();
    if (k < 0 || k >= PLACES || !m_cards[size_t(k)])
        return;
    if (m_dragging) {
        // A card always stands on a place.
        const int from = m_places[size_t(k)];
        if (from < 0)
            return;
        // The card's own position, not the finger's, must lie in a place. Its present place is
        // passed over, so a drop there ends like a drop outside all places: the card goes back and
        // nothing is sent.
        int target = -1;
        for (int p = 0; p < PLACES && target < 0; ++p)
            if (p != from && m_pos[size_t(p)] && m_pos[size_t(p)]->boundingBox().contains(at))
                target = p;
        if (target < 0) {
            card.setPosition(m_pos[size_t(from)]->position());
            return;
        }
        card.setPosition(m_pos[size_t(target)]->position());
        card.setName(formatText("team-card-%d", target));
        // A card already on the target moves to the place left behind, which makes the drop a
        // swap. With an empty target no card matches and the old place becomes empty.
        for (int j = 0; j < PLACES; ++j)
            if (j != k && m_cards[size_t(j)] && m_places[size_t(j)] == target) {
                m_cards[size_t(j)]->setPosition(m_pos[size_t(from)]->position());
                m_cards[size_t(j)]->setName(formatText("team-card-%d", from));
                m_places[size_t(j)] = from;
            }
        m_places[size_t(k)] = target;
        // One entry for each place, null where no card stands, ordered by place and not by card:
        // after cards 0 and 1 swap, entry 0 is m_heroes[1].
        std::vector<const ObjectHero*> lineUp(PLACES, nullptr);
        for (int m = 0; m < PLACES; ++m)
            if (m_places[size_t(m)] >= 0)
                lineUp[size_t(m_places[size_t(m)])] = m_heroes[size_t(m)];
        SendLogicPacket::SetMatrixHeros(lineUp);
        return;
    }
    const ObjectHero* hero = m_heroes[size_t(k)];
    const PlayerData* me = social::player();
    DataPool* pool = DataPool::GetSingleton();
    if (!hero || !pool)
        return;
    // A tap on the goddess hero leads to the roster instead of the hero's details.
    if (me && hero->GetGuid() == me->GetGoddessHeroGuid())
        return openRoster();
    // The hero and the kind of detail view go into the pool before the event that opens it.
    pool->SetSelectHero(hero);
    pool->setHeroInfoUIType(DETAIL_FROM_LINE_UP);
    kit::pushEvent(GAME_EVENT_HEROINFO_SHOW);
}

void TeamListUIView::onGuideLevelList(Node*)
{
    kit::pushEvent(GAME_EVENT_LEVELLIST_SHOW);
    kit::clickSound();
}

void TeamListUIView::onGuideRoster(Node*)
{
    openRoster();
    cardSound();
}

void TeamListUIView::onGuideCard(Node*)
{
    // The guide's tap takes the same path as a finger's release, and does nothing when there is no
    // card 1.
    if (m_cards[1])
        heroItemTouchEndHook(*m_cards[1]);
}

const ScreenDescription TeamListUI::DESCRIPTION = {
    .className = "TeamListUI",
    .name = "teamList",
    .group = 0,
    .layout = "Team.layout",
    .viewClass = "TeamListUIView",
    .show = GAME_EVENT_TEAMLIST_SHOW,
    .close = GAME_EVENT_TEAMLIST_CLOSE,
    .refresh = GAME_EVENT_TEAMLIST_UPDATA,
    .guide = true,
};

ScreenFactory teamListScreen()
{
    return screenOfClass<TeamListUI>();
}

} // namespace zelt
