/*
 * Shows the achievements of one group at a time, lets the player claim the finished ones and pops
 * up the reward. The tabs only set the group and push the refresh event; onDataUpdate then copies
 * the group's row pointers and builds a new table, which calls back for its cells. A claim goes
 * out as a request, and its result comes back as the tips event, which AchievementNewUI passes to
 * the view. Tutorial steps are woven through this path, so the order of rebuilding and guiding
 * matters.
 */
#include "screens/activity/AchievementNewUI.h"

#include "base/Log.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "engine/Label.h"
#include "logic/SendLogicPacket.h"
#include "model/AchievementData.h"
#include "model/DataPool.h"
#include "model/GuideData.h"
#include "screens/activity/ActivityKit.h"
#include "ui/MenuEx.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr int ROW_MENU_PRIORITY = 9;
constexpr float BLINK_SECONDS = 2.0f;
constexpr Color3B NAME_COLOUR{247, 206, 0};
constexpr Color3B DESCRIPTION_COLOUR{166, 196, 23};
constexpr Color3B WHITE{255, 255, 255};
constexpr float TEXT_SIZE = 24;
constexpr const char* NORMAL_TAB = "feats-normal";
constexpr const char* DAILY_TAB = "feats-daily";

// Only STATUS_DONE counts, so a group whose rewards are all claimed gives false. Missing data, an
// unknown group and null entries also give false instead of failing.
bool anyClaimable(int group)
{
    AchievementData* data = activity::achievements();
    const AchievementData::Members* members = data ? data->getAchievesWithGroup(group) : nullptr;
    return members && std::any_of(members->begin(), members->end(),
                                  [](const Achieve* a) { return a && a->getStatus() == Achieve::STATUS_DONE; });
}

} // namespace

const ScreenDescription AchievementNewUI::DESCRIPTION{.className = "AchievementNewUI",
                                                      .name = "Achievement",
                                                      .group = 2,
                                                      .layout = "AchievementNew.layout",
                                                      .viewClass = "achievementNewUI",
                                                      .show = GAME_EVENT_ACHIEVEMENTVIEW_SHOW,
                                                      .close = GAME_EVENT_ACHIEVEMENTVIEW_CLOSE,
                                                      .refresh = GAME_EVENT_ACHIEVEMENTVIEW_UPDATA,
                                                      .tips = GAME_EVENT_ACHIEVEMENTVIEW_TIPS,
                                                      .guide = true};

// The tips event is consumed here even when the popup can't be shown, so the base class doesn't
// see it. A reward arriving while the screen is hidden or isn't the current handler opens nothing.
void AchievementNewUI::OnGameEvent(const tGameEventData* event)
{
    if (event->id() == GAME_EVENT_ACHIEVEMENTVIEW_TIPS) {
        if (isCurrentHandler() && IsShow() && view())
            view()->onTipResult();
        return;
    }
    Screen::OnGameEvent(event);
}

ScreenFactory achievementScreen()
{
    return screenOfClass<AchievementNewUI>();
}

// The object must already be owned by a shared_ptr before its other methods run, since they call
// shared_from_this; hence make_shared first and init second.
std::shared_ptr<AchievementNewUIView> AchievementNewUIView::create()
{
    auto view = std::make_shared<AchievementNewUIView>();
    return view->init() ? view : nullptr;
}

bool AchievementNewUIView::init()
{
    m_scale = kit::uiScale();
    // The confirm step points at a button by name, and that button exists only once the reward
    // popup is open. STEP_CLAIM isn't registered here, because its button sits in a table row and
    // buildCell guides to it directly.
    addGuideStep(STEP_CONFIRM, &AchievementNewUIView::onButtonGuidEnsure,
                 std::string(GetGoodsListUIView::CONFIRM_NAME));
    addGuideStep(STEP_HOME, &AchievementNewUIView::onButtonJumpMainPage, std::string("nav-home"));
    return true;
}

// Ties layout names to members and handlers. The strings must match those in the layout, so
// renaming a method here is harmless but changing a string is not.
void AchievementNewUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mAction1", mAction1);
    layout.member("mTopPanel", m_topPanel);
    layout.member("achievementNode", m_achievementNode);
    layout.member("tipsPuTong", m_tipsPuTong);
    layout.member("tipsMeiRi", m_tipsMeiRi);
    layout.onTap("PTchengJiuBtn", &AchievementNewUIView::pageOneFunction);
    layout.onTap("meiRiChengJiu", &AchievementNewUIView::pageTwoFunction);
    layout.onTap("onButtonClose", &AchievementNewUIView::onButtonClose);
}

void AchievementNewUIView::onLayoutLoaded()
{
    if (const auto panel = m_topPanel.lock())
        panel->setScale(kit::uiScale());
    slideIn(m_achievementNode.lock().get(), mAction1.lock().get());
    tipsUpdate();
}

// Gives -1 without a screen, which equals none of the STEP constants, so callers can compare
// without a null check.
int AchievementNewUIView::tipId() const
{
    const UI* owner = screen();
    return owner ? owner->getTipId() : -1;
}

void AchievementNewUIView::tipsUpdate()
{
    for (const auto& [badge, group] : {std::pair{m_tipsPuTong, NORMAL_GROUP}, std::pair{m_tipsMeiRi, DAILY_GROUP}}) {
        if (!badge)
            continue;
        const bool shown = anyClaimable(group);
        badge->setVisible(shown);
        // One blink fades out for 2 seconds and back in for 2, so it repeats every 4. Each call
        // starts another endless action on the badge.
        if (shown)
            badge->runAction(repeatForever(sequence(fadeTo(BLINK_SECONDS, 0), fadeTo(BLINK_SECONDS, 255))));
    }
}

void AchievementNewUIView::onDataUpdate(bool full)
{
    refreshBars();
    activity::showOpenTab(*this, {NORMAL_TAB, DAILY_TAB}, m_group == DAILY_GROUP ? DAILY_TAB : NORMAL_TAB);
    // A partial update stops after the bars and tabs, and leaves the list and its rows as they
    // were.
    if (!full || !screen())
        return;
    // The old table goes before the rows change, because its callbacks read m_rows by index.
    if (m_list) {
        m_list->removeFromParent();
        m_list.reset();
    }
    // The rows are borrowed pointers; the achievement data owns the objects, and they must outlive
    // the table built from them. An empty group leaves no table at all and returns before the
    // guide call.
    m_rows.clear();
    if (AchievementData* data = activity::achievements())
        if (const AchievementData::Members* members = data->getAchievesWithGroup(m_group))
            m_rows = *members;
    if (m_rows.empty())
        return;
    const Size window = kit::windowSize();
    const auto self = std::static_pointer_cast<AchievementNewUIView>(shared_from_this());
    m_list = activity::listFor(self, {0.98f * window.width, 0.565f * window.height},
                               {0.01f * window.width, 0.1385f * window.height});
    m_list->setName("achievement-list");
    if (const auto holder = m_achievementNode.lock())
        holder->addChild(m_list);
    // Rows must be in place by now, as reloading asks this view for the count and the cells.
    // During STEP_CLAIM the guide is placed by buildCell, so guidFUNC is left out below.
    m_list->reloadData();
    if (tipId() != STEP_CLAIM)
        guidFUNC();
}

Size AchievementNewUIView::tableCellSizeForIndex(TableView&, unsigned)
{
    // The list is 0.565 of the window high and a row 0.135, so about 4.2 rows are visible at once.
    const Size window = kit::windowSize();
    return {0.98f * window.width, 0.135f * window.height};
}

unsigned AchievementNewUIView::numberOfCellsInTableView(TableView&)
{
    return static_cast<unsigned>(m_rows.size());
}

void AchievementNewUIView::tableCellTouched(TableView&, TableViewCell& cell)
{
    log::debug("cell touched at index: {}", cell.index());
}

TableViewCellPtr AchievementNewUIView::tableCellAtIndex(TableView& table, unsigned index)
{
    TableViewCellPtr cell = table.dequeueCell();
    if (!cell)
        cell = TableViewCell::create();
    // A reused cell still carries the pictures and button of the row it showed before, so it is
    // emptied first. An index past the end or a null row gives a blank cell.
    cell->removeAllChildren();
    if (index < m_rows.size() && m_rows[index])
        buildCell(*cell, *m_rows[index]);
    return cell;
}

void AchievementNewUIView::buildCell(TableViewCell& cell, const Achieve& row)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height, s = m_scale;
    // The centre of the row, from which everything else is offset. In a 640 by 960 window it is
    // (313.6, 60): the icon is centred at x 64, the name starts at 134.4, the progress text ends
    // at 441.6 and the button is centred at 531.2.
    const Vec2 c{0.49f * W, 0.0625f * H};
    if (NodePtr background = activity::rowBackground({0.98f * W, 0.135f * H}, c))
        cell.addChild(background, 0);
    if (SpritePtr frame = activity::pictureAt("QV_wupinkuang.png", c + Vec2{-0.39f * W, 0}, s))
        cell.addChild(frame, 1);
    if (SpritePtr icon = activity::pictureAt(row.getIcon(), c + Vec2{-0.39f * W, 0}, s))
        cell.addChild(icon, 2);

    auto name = activity::leftLabel(row.getName(), TEXT_SIZE, NAME_COLOUR, c + Vec2{-0.28f * W, 0.03f * H});
    name->setScale(s);
    cell.addChild(name, 2);
    cell.addChild(activity::descriptionLabel(row.getDesc(), TEXT_SIZE, DESCRIPTION_COLOUR,
                                             c + Vec2{-0.28f * W, -0.025f * H}, 0.5f * W, s),
                  0);
    auto progress = kit::label(activity::progressText(row), TEXT_SIZE, WHITE);
    // Right of the name and clear of the button, however long the count.
    progress->setAnchorPoint({1, 0.5f});
    progress->setScale(s);
    progress->setPosition(c.x + 0.34f * W - 0.14f * W, name->position().y);
    cell.addChild(progress, 0);

    auto menu = MenuEx::create(ROW_MENU_PRIORITY);
    // With the menu at the origin, the button's position is also valid in the cell, which is what
    // lets the caption, a child of the cell, reuse it below.
    menu->setPosition(0, 0);
    const auto self = std::static_pointer_cast<AchievementNewUIView>(shared_from_this());
    auto button = activity::buttonFor(self, "QV_ComTwoBtn_Nor.png", "QV_ComTwoBtn_Sel.png",
                                      &AchievementNewUIView::itemInfoCallBack, "QV_ComTwoBtn_Gray.png");
    if (button) {
        button->setPosition(c + Vec2{0.34f * W, 0});
        button->setScale(s);
        // The const is cast away because itemInfoCallBack asks the std::any for exactly Achieve*;
        // a stored const Achieve* would not match, and the tap would send nothing.
        button->setUserData(const_cast<Achieve*>(&row));
        button->setName("claim-" + std::to_string(row.getId()));
        menu->addItem(button);
        const bool claimable = row.getStatus() == Achieve::STATUS_DONE;
        button->setEnabled(claimable);
        const bool claimed = row.getStatus() == Achieve::STATUS_CLAIMED;
        // A finished row gets the claim caption at full scale and order 10; claimed and running
        // rows get theirs at 0.9 of the scale and order 1. Both orders lie above the menu's 0, so
        // the caption is drawn over the button.
        const char* picture = claimable ? "QV_TXT_LingQu.png"
                              : claimed ? activity::CLAIMED_CAPTION
                                        : "QV_achieve_runing.png";
        if (SpritePtr caption = activity::pictureAt(picture, button->position(), claimable ? s : 0.9f * s))
            cell.addChild(caption, claimable ? 10 : 1);
        if (claimable && row.getId() == TUTORIAL_ACHIEVEMENT && tipId() == STEP_CLAIM) {
            // Rows are rebuilt on each full update, so an overlay from an earlier build may still
            // point at a button that is gone. It is marked released and removed before the new one
            // is shown.
            if (const auto old = guide(); old && !old->isRelease()) {
                old->setRelease();
                old->removeFromParent(true);
            }
            showGuide(
                guidelinesLayer::createLayer(STEP_CLAIM, self, &AchievementNewUIView::itemInfoCallBack, button, true));
        }
    }
    cell.addChild(menu, 0);
}

void AchievementNewUIView::itemInfoCallBack(Node* sender)
{
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a sender
    // without a row only plays the sound. Nothing in the row changes here; the reward is shown
    // when onTipResult runs.
    const auto* row = sender ? std::any_cast<Achieve*>(&sender->userData()) : nullptr;
    if (row && *row)
        SendLogicPacket::RequestAchievement((*row)->getId(), CLAIM_TYPE);
    kit::clickSound();
}

void AchievementNewUIView::onTipResult()
{
    const DataPool* data = activity::pool();
    const auto self = std::static_pointer_cast<BaseView>(shared_from_this());
    auto popup = GetGoodsListUIView::createGoodsList(activity::rewardsOf(data ? data->getGetGoods() : nullptr), self);
    if (!popup)
        return;
    addChild(popup, GetGoodsListUIView::Z_ORDER);
    // Kept as a weak pointer, since the popup lives as a child node and may close by itself before
    // onButtonGuidEnsure looks for it.
    m_popup = popup;
    // The confirm step may have come before the reward: it is built again to stand on the popup's Confirm.
    if (tipId() == STEP_CONFIRM)
        guidFUNC();
    if (tipId() == STEP_AFTER_REWARD) {
        // The delayed call holds the view weakly, so the half second wait neither keeps a closed
        // view alive nor touches a destroyed one.
        const std::weak_ptr<AchievementNewUIView> weak = std::static_pointer_cast<AchievementNewUIView>(self);
        runAction(sequence(delay(0.5f), call([weak] {
                               if (const auto view = weak.lock())
                                   view->guidFUNC();
                           })));
    }
}

void AchievementNewUIView::pageOneFunction(Node*)
{
    // The group is set before the event is pushed, because onDataUpdate reads it to choose both
    // the open tab and the rows.
    m_group = NORMAL_GROUP;
    kit::pushEvent(GAME_EVENT_ACHIEVEMENTVIEW_UPDATA);
    kit::clickSound();
}

void AchievementNewUIView::pageTwoFunction(Node*)
{
    m_group = DAILY_GROUP;
    kit::pushEvent(GAME_EVENT_ACHIEVEMENTVIEW_UPDATA);
    kit::clickSound();
}

void AchievementNewUIView::onButtonClose(Node*)
{
    // The close event is pushed ahead of the main page's show event, so this screen is asked to go
    // before the other is asked to appear.
    kit::pushEvent(GAME_EVENT_ACHIEVEMENTVIEW_CLOSE);
    kit::clickSound();
    kit::pushEvent(GAME_EVENT_MAINPAGE_SHOW);
}

void AchievementNewUIView::onButtonGuidEnsure(Node*)
{
    // If the popup has already gone, the refresh event and the sound still follow.
    if (const auto popup = m_popup.lock())
        popup->closeGoodsListView();
    kit::pushEvent(GAME_EVENT_ACHIEVEMENTVIEW_UPDATA);
    kit::clickSound();
}

void AchievementNewUIView::onButtonJumpMainPage(Node*)
{
    kit::pushEvent(GAME_EVENT_MAINPAGE_SHOW);
    kit::clickSound();
}

void AchievementNewUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    // The tutorial is told only if a live overlay was removed and the step is STEP_DIALOG. The
    // dialog itself is closed in every case, whichever button was pressed.
    if (const auto overlay = guide(); overlay && !overlay->isRelease()) {
        overlay->setRelease();
        overlay->removeFromParent(true);
        if (tipId() == STEP_DIALOG)
            if (DataPool* data = activity::pool())
                if (GuideData* tutorial = data->getGuideData())
                    tutorial->HandleTip(-1);
    }
    if (dialog)
        dialog->closeDialogView();
}

} // namespace zelt
