/*
 * Shows the VIP standing and a pager with one card of privileges for each level on offer. A full
 * onDataUpdate() works out the progress, fills the bar and the texts, and builds the pager with
 * this view as its delegate. The pager's callbacks then fill the pages and, after a turn, set the
 * arrows and the tab strip. Page i stands for level m_firstLevel + i, so the first level and the
 * page count must be stored before the pager is made.
 */
#include "screens/social/VIPPrivilegeUI.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "model/VipPages.h"
#include "screens/social/SocialPlayer.h"
#include "screens/social/SocialScreens.h"
#include "screens/social/SocialTexts.h"
#include "services/DataBaseSystem.h"
#include "services/UtilTools.h"
#include "tables/rows/VIP.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/OpponentRow.h"

namespace zelt {
namespace {

using social::SocialText;
constexpr const char* CARD = "QV_AllBg_Seven.png";
constexpr const char* TAB_NORMAL = "QV_VIP_label_normal.png";
constexpr const char* TAB_NEXT = "QV_VIP_label_next.png";
constexpr const char* TAB_OTHER = "QV_VIP_label_other.png";
constexpr Color3B PRIVILEGE_COLOUR{255, 128, 0};
constexpr float BAR_HEIGHT = 25;
// Pictures exist for levels 0 to 15; levelFrame() and showLevel() both keep to this range.
constexpr int HIGHEST_PICTURE = 15;

/// The level picture of a level; null for a level that has none.
SpriteFramePtr levelFrame(int level)
{
    if (level < 0 || level > HIGHEST_PICTURE)
        return nullptr;
    return LoadPvrCczImage::GetSingleton()->getSpriteFrameByName(vipMark(level));
}

// Looks for the picture as a sprite frame first, then as a texture under the same name. If neither
// is found for a level from 0 to 15, the sprite keeps the picture it had.
void showLevel(const std::shared_ptr<Sprite>& sprite, int level)
{
    if (!sprite)
        return;
    SpriteFramePtr frame = levelFrame(level);
    if (frame)
        sprite->setSpriteFrame(std::move(frame));
    else if (TexturePtr texture = level >= 0 && level <= HIGHEST_PICTURE
                                      ? LoadPvrCczImage::GetSingleton()->addImage(vipMark(level))
                                      : nullptr)
        sprite->setTexture(std::move(texture));
    // A level with no picture (below 0, past the pictures) leaves its tab without one.
    sprite->setVisible(level >= 0 && level <= HIGHEST_PICTURE);
}

} // namespace

std::shared_ptr<VIPPrivilegeUIView> VIPPrivilegeUIView::create()
{
    auto view = std::make_shared<VIPPrivilegeUIView>();
    view->m_scale = kit::uiScale();
    return view;
}

void VIPPrivilegeUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("NowVip", NowVip);
    layout.member("NextVip", NextVip);
    // Both lists run in the same order, so index i gives the background and the level picture of
    // the same tab.
    constexpr const char* TAB_BACKGROUNDS[] = {"vipLabel1", "vipLabel2", "vipLabel3"};
    constexpr const char* TAB_LEVELS[] = {"vipFontLabel1", "vipFontLabel2", "vipFontLabel3"};
    for (size_t tab = 0; tab < 3; ++tab) {
        layout.member(TAB_BACKGROUNDS[tab], m_tabs[tab]);
        layout.member(TAB_LEVELS[tab], m_tabLevels[tab]);
    }
    layout.member("leftA", leftA);
    layout.member("rightA", rightA);
    layout.member("tipsMessage", tipsMessage);
    layout.member("progressTxt", progressTxt);
    layout.member("progressBar", progressBar);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
    layout.onTap("VIPPBack", &VIPPrivilegeUIView::onBackButon);
    layout.onTap("forLeaveBtn", &VIPPrivilegeUIView::onForLeaveButton);
}

void VIPPrivilegeUIView::onLayoutLoaded()
{
    slideIn(mAction.get(), mAction1.get());
    onDataUpdate(false);
}

void VIPPrivilegeUIView::onDataUpdate(bool full)
{
    // The bars are refreshed on each call, even a partial one; the cards need a full update and a
    // table with rows.
    refreshBars();
    const int rows = static_cast<int>(rowsOf<VIPTable>().size());
    if (!full || rows == 0)
        return;
    const Size window = kit::windowSize();
    const PlayerData* me = social::player();
    const int level = me ? me->GetVipLevel() : 0;
    const unsigned exp = me ? me->GetVipExp() : 0;
    // The player's attributes may arrive after the screen opened: it is built again when the VIP standing they
    // bring differs from the one shown, and left alone (on the page the player turned to) otherwise.
    if (m_cards && m_shown == std::pair{level, exp})
        return;
    m_shown = {level, exp};
    // The highest level has no row after it, so vipProgress() is then given no experience to
    // reach.
    const auto nextRow = findRow<VIPTable>(level + 1);
    const VipProgress progress = vipProgress(level, exp, rows, nextRow ? std::optional(nextRow->exp()) : std::nullopt);
    // Stored before createContainer(), because scrollViewInitPage() and scrollViewScrollEnd() work
    // from these two.
    m_firstLevel = progress.firstLevel;
    m_pages = progress.pages;
    showLevel(NowVip, level);
    showLevel(NextVip, level + 1);
    if (progressBar) {
        // The width never falls below one point: a fill of 0.5 gives 203.5, while 0.001 would give
        // 0.407 and is raised to 1. At 0 the bar is hidden instead.
        progressBar->setContentSize({std::max(progress.fill * BAR_LENGTH, 1.0f), BAR_HEIGHT});
        progressBar->setVisible(progress.fill > 0);
    }
    if (progressTxt)
        progressTxt->setString(formatText("%d/%d", exp, progress.next));
    if (tipsMessage)
        tipsMessage->setString(formatText(social::text(SocialText::NextVipLevel), progress.stillNeeded));

    // The old pager is a child of this node and leaves the screen with it.
    if (m_cards)
        m_cards->removeFromParent();
    m_cards = std::make_shared<Node>();
    if (mAction)
        mAction->addChild(m_cards, 1);
    const Size page{0.75f * window.width, 0.4f * window.height};
    m_pager = ScrollViewPage::create();
    m_pager->setViewSize(page);
    // This pointer shares the view's own reference count while pointing at its delegate side. A
    // shared_ptr made from the bare address would start a second count and delete the view twice.
    const std::shared_ptr<ScrollViewPageDelegate> self(shared_from_this(), static_cast<ScrollViewPageDelegate*>(this));
    m_pager->createContainer(self, m_pages, page);
    m_pager->setContentOffset({0, 0}, false);
    m_pager->setDirection(ScrollDirection::Horizontal);
    // A page 0.75 of the window wide leaves 0.25 over, and 0.125 puts half of that on the left.
    m_pager->setPosition({0.125f * window.width, 0.115f * window.height});
    m_pager->setName("vip-pages");
    m_cards->addChild(m_pager);
    // One above the cards' order, so that the pager, though added later, does not cover arrows
    // under the same parent.
    for (const auto& arrow : {rightA, leftA})
        if (arrow)
            arrow->setLocalZOrder(m_cards->localZOrder() + 1);
    if (leftA)
        leftA->setVisible(false);
    // Sets the right arrow and the strip for page 0 without waiting for the player to turn a page.
    scrollViewScrollEnd(nullptr, 0);
}

void VIPPrivilegeUIView::scrollViewInitPage(Node& page, int index)
{
    // The level serves as a line number here, so the table must keep level n on line n.
    const auto row = rowAt<VIPTable>(m_firstLevel + index);
    if (!row)
        return;
    const std::vector<int> ids = row->privilegeTexts();
    std::vector<std::string> values;
    UtilTools::ConvertStringToVector(std::string(row->privilegeValues()).c_str(), values, "|");
    // Texts and values are paired by position. Three texts with the values "5|10" would leave the
    // third without one, so a page whose counts differ stays empty.
    if (ids.size() != values.size())
        return;
    const Size window = kit::windowSize();
    // Half of the 0.75 by 0.4 page size set in onDataUpdate(); the two must change together.
    const Vec2 at{0.375f * window.width, 0.2f * window.height};
    if (auto card = kit::stretched(CARD, kit::FRAME_INSETS)) {
        card->setContentSize({0.7f * window.width, 0.35f * window.height});
        card->setPosition(at);
        page.addChild(card, 0);
    }
    std::string text;
    // Entries are numbered from 1. countForm() gets the value as a number, while the finished text
    // shows it exactly as the table writes it.
    for (size_t k = 0; k < ids.size(); ++k)
        text += std::to_string(k + 1) + ". " +
                formatText(countForm(kit::text(ids[k]), parseInt(values[k])), values[k]) + "\n";
    auto label = Label::create(text, kit::BOLD_FONT, 30);
    label->setDimensions({0.62f * window.width, 0});
    label->setHorizontalAlignment(TextAlign::Left);
    label->setAnchorPoint({0, 0.5f});
    // With the anchor on its left edge, the text begins at 0.375 - 0.3 = 0.075 of the window's
    // width from the page's origin.
    label->setPosition(at + Vec2{-0.3f * window.width, 0.01f * window.height});
    label->setScale(m_scale);
    label->setColor(PRIVILEGE_COLOUR);
    page.addChild(label, 1);
}

void VIPPrivilegeUIView::scrollViewScrollEnd(Node*, int index)
{
    if (leftA)
        leftA->setVisible(index != 0);
    // With 3 pages the right arrow shows on pages 0 and 1 and goes on page 2, as 2 + 1 is no
    // longer below 3.
    if (rightA)
        rightA->setVisible(index + 1 < m_pages);
    // drawStrip() reads lastStripPage as the page turned from, so the new page is stored only
    // afterwards; the other way round both would be equal.
    drawStrip(index);
    lastStripPage = index;
}

void VIPPrivilegeUIView::drawStrip(int page)
{
    const auto strip = vipStrip(lastStripPage, page, m_pages);
    // Without a result from vipStrip() the strip stays as it was last drawn.
    if (!strip)
        return;
    for (int tab = 0; tab < 3; ++tab) {
        const char* background = tab == strip->current ? TAB_NORMAL : tab == strip->next ? TAB_NEXT : TAB_OTHER;
        if (const auto& sprite = m_tabs[size_t(tab)]) {
            if (TexturePtr texture = LoadPvrCczImage::GetSingleton()->addImage(background))
                sprite->setTexture(std::move(texture));
            sprite->setScale(m_scale);
        }
        // The offset is counted from the page on show: with first level 3, page 2 and offset 1 the
        // tab names level 6. showLevel() hides the picture for a level outside the range.
        showLevel(m_tabLevels[size_t(tab)], m_firstLevel + page + strip->offsets[tab]);
        if (const auto& sprite = m_tabLevels[size_t(tab)])
            sprite->setScale(m_scale);
    }
}

void VIPPrivilegeUIView::onBackButon(Node*)
{
    kit::pushEvent(GAME_EVENT_VIP_PRIVILEGE_CLOSE);
    kit::clickSound();
}

void VIPPrivilegeUIView::onForLeaveButton(Node*)
{
    kit::pushEvent(GAME_EVENT_RECHARGE_SHOW);
    kit::clickSound();
}

// The refresh event is the main page's and also reaches this screen while it is shown; the
// comparison with m_shown keeps it from rebuilding the pager when the VIP standing has not
// changed.
const ScreenDescription VIPPrivilegeUI::DESCRIPTION = {
    .className = "VIPPrivilegeUI",
    .name = "vipPrivilege",
    .group = 2,
    .layout = "VipTeQuanView.layout",
    .viewClass = "VIPPrivilegeUIView",
    .show = GAME_EVENT_VIP_PRIVILEGE_SHOW,
    .close = GAME_EVENT_VIP_PRIVILEGE_CLOSE,
    .refresh = GAME_EVENT_MAINPAGE_UPDATA,
    .refreshWhileShown = true,
};

ScreenFactory vipPrivilegeScreen()
{
    return screenOfClass<VIPPrivilegeUI>();
}

} // namespace zelt
