/*
 * Builds the campaign map's widgets from the model and answers taps on chapters and stages. A full
 * update discards both scroll views, reads the current chapter and stage from the map again, and
 * lays out the chapter strip and then the stage list, so nothing is patched in place. Each button
 * carries a raw model pointer as its user data, which the tap handlers cast back to the same type.
 * A tap changes the selection in the map first and then asks for new data or pushes an event, and
 * the next full update draws the result. Sizes are shares of the window, and art is stretched from
 * a 768 by 1024 design.
 */
#include "screens/campaign/LevelListUI.h"

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "logic/SendLogicPacket.h"
#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/HandOver.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "screens/campaign/AwardItems.h"
#include "screens/campaign/CampaignTexts.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/SoundSystem.h"
#include "services/UtilTools.h"
#include "tables/rows/Equip.h"
#include "ui/EquipBtn.h"
#include "ui/Kit.h"
#include "ui/MenuEx.h"

#include "base/Format.h"

#include <algorithm>
#include <initializer_list>

namespace zelt {

using kit::clickSound;
namespace {

// Height of one row slot, as a share of the window's height. In a window 1000 points high the row
// centres stand 134 points apart.
constexpr float ROW = 0.134f;
// Distance from the content's top to the middle of the first row, again as a share of the window's
// height. It is a little over half of ROW (0.067), which leaves a thin margin above the first row.
constexpr float FIRST_ROW = 0.07102f;
/// The stage list and the chapter's description above it, as shares of the window's height.
constexpr float LIST_BOTTOM = 0.138f;
constexpr float LIST_HEIGHT = 0.462f;
// The description starts 0.005 above the list's top edge, at 0.138 + 0.462 + 0.005 = 0.605 of the
// window's height, and so reaches up to 0.695.
constexpr float DESCRIPTION_HEIGHT = 0.09f;
/// The rows an open detail panel takes beyond its own.
constexpr float PANEL_ROWS = 2.35f;
/// Between a sweep's price and its gold coin, as a share of the window's width.
constexpr float SWEEP_COST_GAP = 0.008f;
/// The room left below the lowest thing the stage list holds, as a share of the window's height.
constexpr float LIST_END_ROOM = 0.01f;
constexpr int CHAPTER_PRIORITY = 9;
constexpr int LIST_PRIORITY = 10;
// The layers inside a scroll view's content: the panel's background lies at 9, frames, plates and
// captions at 10, and icons at 11. The button menu goes above them at 20, and the pictures of
// words on its buttons at 21, since they are children of the content and not of the buttons.
constexpr int PART_Z = 10;
constexpr int ICON_Z = 11;
constexpr int PANEL_Z = 9;
constexpr int BUTTON_MENU_Z = 20;
constexpr Color3B CHAPTER_NAME{255, 255, 0};
constexpr Color3B GREYED{95, 95, 95};
/// The dark edge that keeps a chapter's name readable on its gold button.
constexpr Color3B NAME_RIM{24, 28, 51};
constexpr const char* BUTTON = "QV_ComTwoBtn_Nor.png";
constexpr const char* BUTTON_PRESSED = "QV_ComTwoBtn_Sel.png";
constexpr const char* BUTTON_GREY = "QV_ComTwoBtn_Gray.png";
/// The chapter strip's tabs: the chapter shown in gold, the other open ones in night blue.
constexpr const char* TAB = "QV_ComTab_n.png";
constexpr const char* TAB_SHOWN = "QV_ComTab_s.png";
constexpr const char* CHAPTER_ARROWS_TIMER = "chapter-arrows";
/// The name of a stage row's stars.
constexpr const char* STAR_NAME = "stage-star";

// Null until the data pool exists, so callers test the result before they use it.
CopySceneManager* campaignMap()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->getCopySceneManager() : nullptr;
}

/// Descriptions grow a little on larger screens.
float descriptionSize(float scale)
{
    return scale > 1 ? 26.0f : scale < 1 ? 22.0f : 24.0f;
}

/// The lowest edge of what the holders show, in their own points, or `from` when that is lower.
float lowestEdge(std::initializer_list<const Node*> holders, float from)
{
    // Starting from `from` means that empty holders give `from` back. Only direct children are
    // measured, and each box is in its own holder's space, so the holders must end up with a
    // common origin for the result to hold. buildStageList sees to that by moving the content's
    // children and both menus by the same amount.
    float lowest = from;
    for (const Node* holder : holders)
        for (const NodePtr& child : holder->children())
            if (child->isVisible() && !child->contentSize().empty())
                lowest = std::min(lowest, child->boundingBox().minY());
    return lowest;
}

// Adds a node at a point in the parent's space and passes over a null one, so a picture that could
// not be made leaves its spot empty and the rest of the layout goes on.
void place(const NodePtr& node, Node& parent, Vec2 at, int z)
{
    if (!node)
        return;
    node->setPosition(at);
    parent.addChild(node, z);
}

} // namespace

// The view has to be owned by a shared_ptr before anything is built, because the builders call
// shared_from_this to give the button handlers a weak reference.
std::shared_ptr<LevelListUIView> LevelListUIView::create()
{
    auto view = std::make_shared<LevelListUIView>();
    return view->init() ? view : nullptr;
}

bool LevelListUIView::init()
{
    mScale = kit::uiScale();
    addGuideSteps();
    return true;
}

// Ties two layout nodes to the members that hold the built parts: mAction1 takes the chapter strip
// and its arrows, mAction the stage list and the chapter's description. Both are weak, so each
// builder locks its holder before adding to it.
void LevelListUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mAction1", mAction1);
    layout.member("mAction", mAction);
}

void LevelListUIView::onLayoutLoaded()
{
    slideIn(mAction1.lock().get(), mAction.lock().get());
    // Not a full update, so this fills in the bars alone. The strip and the list appear with the
    // first full update.
    onDataUpdate(false);
}

// The index counts the chapter buttons made, not the rows of the chapter table, because skipped
// chapters add no entry. An index past the end gives null, as does a button whose mark picture
// could not be made.
Node* LevelListUIView::allStarsMark(size_t chapter) const
{
    return chapter < m_allStarMarks.size() ? m_allStarMarks[chapter].lock().get() : nullptr;
}

Node* LevelListUIView::stageContent() const
{
    return mStageScroll ? mStageScroll->container() : nullptr;
}

// Without `full`, only the bars are refreshed. A full update tears the old widgets down before it
// looks at the map, so when there is no map or no current chapter the view is left without a strip
// and a list. The description and the arrows are not cleared here: the functions that build them
// replace them.
void LevelListUIView::onDataUpdate(bool full)
{
    refreshBars();
    if (!full)
        return;
    DataPool* pool = DataPool::GetSingleton();
    if (pool)
        pool->m_battleFrom = BATTLE_FROM_CAMPAIGN;
    for (auto* scroll : {&mChapterScroll, &mStageScroll})
        if (*scroll) {
            (*scroll)->removeFromParent();
            scroll->reset();
        }
    // These lists hold shared pointers, so they would keep the old buttons alive and hand them out
    // through the accessors if they were not emptied along with the scroll views.
    m_chapterButtons.clear();
    m_allStarMarks.clear();
    m_rows.clear();
    m_fightButtons.clear();
    m_sweepButton.reset();

    CopySceneManager* map = campaignMap();
    if (!map)
        return;
    // Both are raw pointers into the map's data and are read afresh at each full update. A null
    // stage is normal and means that no detail panel is open.
    mCurChapter = map->getCurSceneGroup();
    mCurStage = map->getCurScene();
    if (!mCurChapter)
        return;
    // With no screen the step is -1, which is not among FIGHT_STEPS, so the list is built without
    // a guide target.
    const int tipId = screen() ? screen()->getTipId() : -1;
    std::vector<CopyScene*> newestFirst;
    for (const auto& stage : mCurChapter->getScenes())
        newestFirst.push_back(stage.get());
    std::reverse(newestFirst.begin(), newestFirst.end());

    buildChapterStrip(map->getSceneGroups());
    // The newest open stage doubles as the test for a list: buildStageList reads its ID without
    // checking, so a chapter with none open must not get that far.
    if (mCurChapter->getMaxEnable())
        buildStageList(newestFirst, tipId);
}

// Makes a button, a name and a five-star mark for each chapter, then wraps them in a horizontal
// scroll view and restores the strip's offset. The loop tests i + 1 < size rather than i < size -
// 1, so an empty table does not wrap around to a huge unsigned count.
void LevelListUIView::buildChapterStrip(const std::vector<std::unique_ptr<CopySceneGroup>>& chapters)
{
    const Size window = kit::windowSize();
    mChapterScroll = ScrollViewEx::create();
    auto content = Layer::create();
    auto menu = MenuEx::create(CHAPTER_PRIORITY);
    float width = 0;
    // The handlers hold the view weakly. The view owns the buttons and the buttons own their
    // handlers, so a shared pointer here would close a ring and keep the view alive for good.
    const std::weak_ptr<LevelListUIView> self = std::static_pointer_cast<LevelListUIView>(shared_from_this());

    // The last row of the chapter table never gets a button, nor do the timed activities' stages.
    for (size_t i = 0; i + 1 < chapters.size(); ++i) {
        CopySceneGroup& chapter = *chapters[i];
        if (chapter.getGroupID() == CopySceneManager::ACTIVITY_CHAPTER)
            continue;
        const bool current = chapter.isEnable() && mCurChapter && chapter.getGroupID() == mCurChapter->getGroupID();
        const char* normal = !chapter.isEnable() ? BUTTON_GREY : current ? TAB_SHOWN : TAB;
        auto button = MenuItemImage::create(normal, TAB_SHOWN, {}, [self](MenuItem& sender) {
            if (const auto view = self.lock())
                view->titleCallBack(&sender);
        });
        if (!button)
            continue;
        // The place follows from the table index, with a quarter of the window between neighbours:
        // in a window 1000 points wide, index 0 stands at 120, index 1 at 370 and index 4 at 1120.
        // A chapter passed over above leaves its slot unused.
        const Vec2 at{window.width * (0.12f + 0.25f * static_cast<float>(i)), 0.052f * window.height};
        button->setPosition(at);
        button->setScale(window.width / 768 * 0.94f, window.height / 1024 * 0.94f);
        // Stored as a plain CopySceneGroup pointer because titleCallBack asks for exactly that
        // type. An any_cast to a type that differs even by a const gives null, and the tap would
        // then do nothing.
        button->setUserData(&chapter);
        button->setName("chapter-" + std::to_string(chapter.getGroupID()));
        menu->addItem(button);
        m_chapterButtons.push_back(button);

        auto name = kit::label(chapter.getName(), 22, CHAPTER_NAME);
        name->enableOutline(NAME_RIM, 2);
        // A long name is drawn smaller rather than past its button's edges.
        const float room = button->contentSize().width * button->scaleX() * 0.9f;
        if (const float wide = name->contentSize().width; wide > room)
            name->setScale(room / wide);
        place(name, *content, at, PART_Z);

        SpritePtr mark = kit::picture("QV_allStarClear.png");
        if (mark) {
            // A chapter won with five stars everywhere wears its laurel at the button's upper right corner, clear
            // of the name.
            mark->setScale(mScale * 0.6f);
            const auto& stages = chapter.getScenes();
            // The mark is hidden rather than left out, so it can still be looked up. For a chapter
            // without stages all_of is true, and the mark shows.
            mark->setVisible(std::all_of(stages.begin(), stages.end(),
                                         [](const auto& stage) { return stage->getStar() > SWEEP_STARS - 1; }));
            const Size box = button->contentSize();
            place(mark, *content, at + Vec2{box.width * button->scaleX() * 0.42f, box.height * button->scaleY() * 0.3f},
                  PART_Z + 1);
        }
        // Pushed even when the picture is null, which keeps this list in step with
        // m_chapterButtons.
        m_allStarMarks.push_back(mark);

        if (!chapter.isEnable()) {
            button->setEnabled(false);
            button->setColor(GREYED);
            button->setCascadeColorEnabled(true);
            name->setColor(GREYED);
        } else if (current && !mChapterOffsetSet) {
            // The first time, the current chapter's button comes to the middle, with its neighbours beside it.
            mChapterOffsetSet = true;
            // The view is 0.98 of the window wide, so 0.49 is its middle. In a window 1000 points
            // wide, the button at 1120 needs an offset of 490 - 1120 = -630. The clamp below then
            // cuts this back if the strip does not reach that far. Later rebuilds use the offset
            // that titleCallBack saved.
            mChapterOffset = {0.49f * window.width - at.x, 0};
        }
        // Leaves 0.13 of the window's width from the last button's middle to the content's end,
        // close to the 0.12 before the first button's middle.
        width = std::max(width, at.x + 0.13f * window.width);
    }
    // The content is as tall as the view, so that a drag never moves it up or down out of sight.
    const Size view{0.98f * window.width, 0.085f * window.height};
    content->setAnchorPoint({0, 0});
    content->setPosition(0, 0);
    content->setContentSize({width, view.height});
    menu->setPosition(0, 0);
    content->addChild(menu);

    mChapterScroll->setViewSize(view);
    mChapterScroll->setContainer(content);
    mChapterScroll->setContentSize({width, view.height});
    mChapterScroll->setDirection(ScrollDirection::Horizontal);
    mChapterScroll->setPosition(0.005f * window.width, 0.76f * window.height);
    if (const auto holder = mAction1.lock())
        holder->addChild(mChapterScroll);
    // Asked for after the view and content sizes are set, because the furthest offset follows from
    // both. Zero is the other end, with the first chapter at the left edge.
    const float lowest = mChapterScroll->minContainerOffset().x;
    mChapterOffset.x = std::clamp(mChapterOffset.x, lowest, 0.0f);
    mChapterScroll->setContentOffset(mChapterOffset, false);
    addChapterArrows(view);
}

// Puts an arrow over each end of the strip. The arrows are children of the holder and not of the
// strip, so they stay still while it scrolls. For the same reason they do not go away with the old
// strip and are removed here before new ones are made.
void LevelListUIView::addChapterArrows(Size view)
{
    const auto holder = mAction1.lock();
    if (!holder || !mChapterScroll)
        return;
    for (auto& arrow : m_chapterArrows)
        if (const NodePtr old = arrow.lock())
            old->removeFromParent();
    const Size window = kit::windowSize();
    const Vec2 origin = mChapterScroll->position();
    const float y = origin.y + view.height / 2;
    const float inset = 0.018f * window.width;
    const char* glyphs[] = {"\u2039", "\u203a"};
    for (size_t side = 0; side < 2; ++side) {
        auto arrow = kit::label(glyphs[side], 44 * mScale, kit::GOLD, kit::BOLD_FONT);
        arrow->enableOutline(NAME_RIM, 2);
        // In a window 1000 points wide the strip runs from 5 to 985 and the inset is 18, so the
        // arrows stand at 23 and 967.
        arrow->setPosition(side == 0 ? origin.x + inset : origin.x + view.width - inset, y);
        holder->addChild(arrow, BUTTON_MENU_Z);
        m_chapterArrows[side] = arrow;
    }
    // Each arrow shows while there are chapters past its edge.
    const std::weak_ptr<ScrollViewEx> scroll = mChapterScroll;
    // The strip is held weakly, so a call that comes after the strip has been dropped returns
    // without touching the arrows.
    const auto show = [this, scroll](float) {
        const auto strip = scroll.lock();
        if (!strip)
            return;
        const float x = strip->contentOffset().x;
        const float lowest = strip->minContainerOffset().x;
        // The offset is 0 at the first chapter and falls as the strip moves on. If the lowest is
        // -520, an offset of 0 shows the right arrow alone, -300 shows both and -520 the left
        // alone. One point of slack on each side keeps rounding from showing an arrow at the very
        // end.
        if (const NodePtr left = m_chapterArrows[0].lock())
            left->setVisible(x < -1);
        if (const NodePtr right = m_chapterArrows[1].lock())
            right->setVisible(x > lowest + 1);
    };
    // Run once by hand so that the arrows are right before the timer first fires.
    show(0);
    schedule(CHAPTER_ARROWS_TIMER, show);
}

// Lays the rows out downwards from a generous height, opens the panel under the current stage,
// then measures what was placed and cuts off the unused room. The caller makes sure that the
// current chapter has an open stage. Both menus must exist before the loop, because addStageRow
// and addDetailPanel add their buttons to them.
void LevelListUIView::buildStageList(const std::vector<CopyScene*>& stages, int tipId)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height;
    mStageScroll = ScrollViewEx::create();
    auto content = Layer::create();
    m_rowMenu = MenuEx::create(LIST_PRIORITY);
    m_buttonMenu = MenuEx::create(LIST_PRIORITY);

    // Stages are filtered by ID and not by position, which relies on IDs rising in the order in
    // which stages open.
    const int lastOpen = mCurChapter->getMaxEnable()->getID();
    std::vector<CopyScene*> shown;
    std::copy_if(stages.begin(), stages.end(), std::back_inserter(shown),
                 [lastOpen](const CopyScene* stage) { return stage->getID() <= lastOpen; });
    const auto n = static_cast<float>(shown.size());
    // A first estimate with room to spare: one extra row, or three when a stage is open, which is
    // more than the panel's 2.35. With four rows, one of them open, and a window 1000 points high,
    // this gives 134 * 7 = 938. The surplus comes off below.
    float height = ROW * H * (n + (mCurStage ? 3.0f : 1.0f));
    addChapterDescription();

    float r = 0;
    float target = 0;
    bool panelOpen = false;
    for (size_t k = 0; k < shown.size(); ++k) {
        const CopyScene& stage = *shown[k];
        // `r` counts row slots from the top, with the panel's share included. With a height of 938
        // in a window 1000 points high, the first row's middle is at 867. If that row is open, the
        // next has r = 3.35 and stands at about 418; if not, r = 1 and it stands at 733.
        const Vec2 row{0.49f * W, height - H * (FIRST_ROW + ROW * r)};
        const std::weak_ptr<LevelListUIView> self = std::static_pointer_cast<LevelListUIView>(shared_from_this());
        auto fight = MenuItemImage::create(BUTTON, BUTTON_PRESSED, {}, [self](MenuItem& sender) {
            if (const auto view = self.lock())
                view->rushCallBack(&sender);
        });
        // A button that could not be made counts as having no width, so the name plate may use its
        // room.
        const float fightHalf = fight ? fight->contentSize().width * mScale / 2 : 0;
        const float fightX = addStageRow(*content, stage, row, fightHalf);
        const bool open = mCurStage && stage.getID() == mCurStage->getID();
        if (open) {
            addDetailPanel(*content, stage, row);
            // The distance from the content's top to this row's slot. Added to the offset that
            // shows the top of the list, it brings the open row to the top of the view.
            target = r * ROW * H;
            panelOpen = true;
        }
        // The fight button joins its menu after the detail panel, so that the panel's sweep button is added first.
        if (fight) {
            fight->setScale(mScale);
            fight->setPosition(row + Vec2{fightX, 0});
            fight->setUserData(shown[k]);
            fight->setName("fight-" + std::to_string(shown[k]->getID()));
            m_buttonMenu->addItem(fight);
            m_fightButtons.push_back(fight);
            // The words are a picture in the content, not a child of the button, so they take
            // their own scale and need a layer above the button menu's to be seen.
            if (SpritePtr caption = kit::picture("QV_bat_cha_text.png")) {
                caption->setScale(mScale * 0.8f);
                place(caption, *content, fight->position(), BUTTON_MENU_Z + 1);
            }
            if (open && std::find(FIGHT_STEPS.begin(), FIGHT_STEPS.end(), tipId) != FIGHT_STEPS.end())
                guidFUNC(static_cast<int>(k), fight);
        }
        r += open ? 1 + PANEL_ROWS : 1;
    }
    if (!panelOpen)
        for (size_t k = shown.size(); k-- > 1;)
            if (shown[k]->getStar() <= SWEEP_STARS - 1) {
                target = static_cast<float>(k + 1) * ROW * H;
                break;
            }

    // The rows stand from the top down. The list ends just below the lowest of them or the open panel, so that a
    // finger that drags it past its last stage lets it spring back to that stage, not to empty room below it.
    const float spare =
        std::max(0.0f, lowestEdge({content.get(), m_rowMenu.get(), m_buttonMenu.get()}, height) - LIST_END_ROOM * H);
    // Buttons are children of the menus, not of the content, so this loop does not reach them and
    // the menus are moved by the same amount below. The menus join the content after the loop.
    // With a lowest edge at 60 and 10 points of end room, everything drops by 50 and a height of
    // 938 becomes 888.
    for (const NodePtr& child : content->children())
        child->setPosition(child->position() - Vec2{0, spare});
    height -= spare;
    content->setAnchorPoint({0, 0});
    content->setPosition(0, 0);
    content->setContentSize({0.98f * W, height});
    m_rowMenu->setPosition(0, -spare);
    m_buttonMenu->setPosition(0, -spare);
    content->addChild(m_rowMenu, 0);
    content->addChild(m_buttonMenu, BUTTON_MENU_Z);
    mStageScroll->setViewSize({0.98f * W, LIST_HEIGHT * H});
    mStageScroll->setContainer(content);
    mStageScroll->setContentSize({0.98f * W, height});
    mStageScroll->setDirection(ScrollDirection::Vertical);
    mStageScroll->setPosition(0.01f * W, LIST_BOTTOM * H);
    // The row comes as near the top as the content allows, never leaving the list's end in view.
    const Vec2 lowest = mStageScroll->minContainerOffset();
    // The lowest offset shows the list's top and 0 shows its end. If the lowest is -426, a target
    // of 134 gives -292, while a target of 536 would give 110 and is held at 0.
    mStageScroll->setContentOffset({lowest.x, std::min(lowest.y + target, 0.0f)}, false);

    // With any other step, no row has been handed to guidFUNC in this pass, so it is called with
    // no row and no node.
    if (std::find(FIGHT_STEPS.begin(), FIGHT_STEPS.end(), tipId) == FIGHT_STEPS.end())
        guidFUNC(-1, nullptr);
    if (const auto holder = mAction.lock())
        holder->addChild(mStageScroll);
}

// Replaces the chapter's description box. The box hangs on mAction beside the scroll view, so
// removing the old list does not remove it and it has to be taken out here. The current chapter
// must be set.
void LevelListUIView::addChapterDescription()
{
    const auto holder = mAction.lock();
    if (!holder)
        return;
    if (const NodePtr old = m_description.lock())
        old->removeFromParent();
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height;
    // Above the stages and apart from them, so that it shows whole however the list is scrolled.
    auto box = Node::create();
    box->setContentSize({0.98f * W, DESCRIPTION_HEIGHT * H});
    box->setPosition(0.01f * W, (LIST_BOTTOM + LIST_HEIGHT + 0.005f) * H);
    if (auto panel = kit::stretched("QV_CommonBg.png", kit::FRAME_INSETS)) {
        panel->setContentSize(box->contentSize());
        panel->setPosition(box->contentSize().width / 2, box->contentSize().height / 2);
        box->addChild(panel, 0);
    }
    auto info = kit::label(mCurChapter->getInfo(), descriptionSize(mScale), kit::LIME);
    const Size room{0.9f * W, 0.8f * DESCRIPTION_HEIGHT * H};
    // A height of 0 leaves the text free to wrap to as many lines as it needs, so the size read
    // next is its true height. In a window 1000 points high the room is 72 points, and text 90
    // points tall is drawn at 0.8.
    info->setDimensions({room.width, 0});
    info->setHorizontalAlignment(TextAlign::Center);
    // A long description is drawn smaller rather than past the box.
    if (const float tall = info->contentSize().height; tall > room.height)
        info->setScale(room.height / tall);
    info->setPosition(box->contentSize().width / 2, box->contentSize().height / 2);
    box->addChild(info, 1);
    box->setName("chapter-description");
    holder->addChild(box);
    m_description = box;
}

// Places everything by offsets from the row's middle, working inwards from both ends: the picture
// and the fight button get their places first, and the name plate and stars share what is left.
// The returned offset lets the caller put the fight button where this room was kept for it.
float LevelListUIView::addStageRow(Node& content, const CopyScene& stage, Vec2 row, float fightHalf)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height;
    const std::weak_ptr<LevelListUIView> self = std::static_pointer_cast<LevelListUIView>(shared_from_this());
    const std::string background = stage.getItemBg();
    if (auto button = MenuItemImage::create(background, background, {}, [self](MenuItem& sender) {
            if (const auto view = self.lock())
                view->listCallBack(&sender);
        })) {
        button->setPosition(row);
        button->setScale(W / 768 * 0.995f, H / 1024);
        // The const is cast away because listCallBack looks for a plain CopyScene pointer, and
        // any_cast matches the stored type exactly.
        button->setUserData(const_cast<CopyScene*>(&stage));
        button->setName("stage-" + std::to_string(stage.getID()));
        m_rowMenu->addItem(button);
        m_rows.push_back(button);
    }
    // The stage's picture stands inside the row's frame, at its left end, and the fight button at its right end.
    const float rowHalf = m_rows.empty() ? 0.4f * W : m_rows.back()->contentSize().width * m_rows.back()->scaleX() / 2;
    // The button stands at 0.3 of the window's width unless the row is too short for it. In a
    // window 768 points wide with a button half of 80, a row half of 370 allows 267, so 230.4 is
    // used. A row half of 300 allows only 197, and the button moves in to there.
    const float fightX = std::min(0.3f * W, rowHalf - fightHalf - 0.03f * W);
    const Vec2 iconAt = row + Vec2{std::max(-0.35f * W, -rowHalf + 0.08f * W), 0};
    float iconRight = iconAt.x - row.x + 0.05f * W;
    if (SpritePtr icon = kit::picture(stage.getIcon())) {
        if (const float w = icon->contentSize().width; w > 0)
            icon->setScale(0.1f * W / w);
        place(icon, content, iconAt, ICON_Z);
    }
    if (SpritePtr frame = kit::picture("QV_wupinkuang.png")) {
        frame->setScale(mScale);
        // The frame may be wider than the picture inside it, so the wider of the two decides where
        // the name plate may begin.
        iconRight = std::max(iconRight, iconAt.x - row.x + frame->contentSize().width * mScale / 2);
        frame->setName("stage-frame-" + std::to_string(stage.getID()));
        place(frame, content, iconAt, PART_Z);
    }
    // The name plate and the stars stand between the picture and the fight button, clear of both: on a narrow
    // row the plate moves right of the picture and shrinks to the room left of the button.
    const float gap = 0.01f * W;
    const float left = iconRight + gap;
    const float right = fightX - fightHalf - gap;
    const float room = std::max(right - left, 0.0f);
    float plateWidth = 0;
    Vec2 plateAt = row + Vec2{-0.06f * W, -0.025f * H};
    if (SpritePtr plate = kit::picture("QV_ComName_BG.png")) {
        plateWidth = plate->contentSize().width * W / 768;
        // If the room runs from -180 to 120, a plate 340 points wide is squeezed by 300 / 340 and
        // its middle is forced to -30, which fills the room exactly. A plate that fits keeps its
        // usual place or slides just far enough to clear its neighbours. When there is no room at
        // all, the width becomes 0 and both ends of the clamp meet at `left`.
        const float scaleX = plateWidth > room && plateWidth > 0 ? W / 768 * room / plateWidth : W / 768;
        plateWidth = std::min(plateWidth, room);
        plateAt.x =
            row.x + std::clamp(plateAt.x - row.x, left + plateWidth / 2, std::max(left, right - plateWidth / 2));
        plate->setScale(scaleX, H / 1024);
        place(plate, content, plateAt, PART_Z);
    }
    const LabelPtr name = kit::label(stage.getName(), 24, kit::AMBER);
    // Fitted to the plate's width after squeezing, so a narrow row shrinks the name as well.
    // Without a plate the name keeps its full size.
    if (const float wide = name->contentSize().width; plateWidth > 0 && wide > 0.92f * plateWidth)
        name->setScale(0.92f * plateWidth / wide);
    name->setName("stage-name-" + std::to_string(stage.getID()));
    place(name, content, plateAt, PART_Z + 1);

    const int stars = stage.getStar();
    // A stage without stars shows no star row at all. From one star on, all five slots are drawn:
    // three stars give three full and two empty ones.
    if (stars <= 0)
        return fightX;
    for (int j = 0; j < STAR_SLOTS; ++j) {
        SpritePtr star = kit::picture(j < stars ? "QV_star.png" : "QV_star_null.png");
        if (!star)
            continue;
        star->setScale(mScale);
        const float step = star->contentSize().width * mScale;
        // The first star moves right if its left half would otherwise reach into the picture. The
        // others follow one star's width apart.
        const float first = std::max(-0.21f * W, left + step / 2);
        star->setName(STAR_NAME);
        place(star, content, row + Vec2{first + static_cast<float>(j) * step, 0.023f * H}, PART_Z);
    }
    return fightX;
}

void LevelListUIView::addDetailPanel(Node& content, const CopyScene& stage, Vec2 row)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height;
    if (auto panel = kit::stretched("QV_FightCountBg.png", kit::FRAME_INSETS)) {
        panel->setContentSize({0.98f * W, 0.31f * H});
        place(panel, content, row + Vec2{0, -0.225f * H}, PANEL_Z);
    }
    auto info = kit::label(stage.getInfo(), descriptionSize(mScale), kit::AMBER, kit::BOLD_FONT);
    info->setDimensions({0.882f * W, 0.108f * H});
    info->setHorizontalAlignment(TextAlign::Left);
    info->setVerticalAlignment(TextVAlign::Center);
    place(info, content, row + Vec2{0, -0.153f * H}, PART_Z);
    // assign, not push_back: this starts the list anew and drops the entries of the panel built
    // before.
    m_detailValues.assign({info});

    struct Figure {
        const char* icon;
        CampaignText caption;
        float y;
        std::string value;
    };
    const Figure figures[] = {
        {"QV_com_physical_power.png", CampaignText::CaptionActionPoints, -0.211f,
         std::to_string(stage.getActionCost())},
        {"QV_com_suggest_level.png", CampaignText::CaptionSuggestedLevel, -0.246f,
         std::to_string(stage.getRecommendLevel())},
        {"QV_max_challenge_times.png", CampaignText::CaptionChallengesToday, -0.281f,
         std::to_string(stage.getChallengeNum()) + "/" + std::to_string(stage.getMaxChallengeNum())},
    };
    // Each figure: its icon, what it counts, and the number.
    for (const Figure& figure : figures) {
        // `right` is where the next piece starts. It moves past the icon when there is one, and
        // without an icon the caption begins at the left margin.
        float right = -0.34f * W;
        if (SpritePtr icon = kit::picture(figure.icon)) {
            icon->setAnchorPoint({0, 0.5f});
            icon->setScale(mScale);
            place(icon, content, row + Vec2{right, figure.y * H}, PART_Z);
            right += icon->contentSize().width * mScale + 0.012f * W;
        }
        auto caption = kit::label(kit::text(static_cast<int>(figure.caption)), 20 * mScale);
        caption->setAnchorPoint({0, 0.5f});
        place(caption, content, row + Vec2{right, figure.y * H}, PART_Z);
        auto value = BitmapLabel::create(figure.value, "n_white40.fnt");
        value->setAnchorPoint({0, 0.5f});
        value->setScale(0.8f);
        // The numbers start at a fixed column rather than after their captions, so they line up
        // whatever the captions' lengths.
        place(value, content, row + Vec2{-0.02f * W, figure.y * H}, PART_Z);
        m_detailValues.insert(m_detailValues.end(), {caption, value});
    }

    const Vec2 q = row + Vec2{0.25f * W, -0.246f * H};
    const std::weak_ptr<LevelListUIView> self = std::static_pointer_cast<LevelListUIView>(shared_from_this());
    // A stage that cannot be swept shows a grey button, which still says why when tapped.
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    const PlayerData* player = objects && objects->getSelf() ? objects->getSelf()->playerData() : nullptr;
    // Needs five stars and a VIP level above 0, the same two conditions that addSweepCaption
    // explains in words. A missing player counts as not sweepable. Free sweeps and gold have no
    // say in the button's colour.
    const bool sweepable = stage.getStar() > SWEEP_STARS - 1 && player && player->GetVipLevel() > 0;
    m_sweepButton =
        MenuItemImage::create(sweepable ? BUTTON : BUTTON_GREY, BUTTON_PRESSED, {}, [self](MenuItem& sender) {
            if (const auto view = self.lock())
                view->onButtonWipeOut(&sender);
        });
    if (m_sweepButton) {
        m_sweepButton->setPosition(q);
        m_sweepButton->setScale(mScale);
        m_sweepButton->setTag(stage.getStar());
        m_sweepButton->setUserData(const_cast<CopyScene*>(&stage));
        m_sweepButton->setName("sweep");
        m_buttonMenu->addItem(m_sweepButton);
        if (SpritePtr caption = kit::picture("QV_txt_saodang.png")) {
            caption->setScale(mScale * 0.8f);
            place(caption, content, q, BUTTON_MENU_Z + 1);
        }
        // One whole button height below the button's middle, which is half a height below its
        // lower edge. For a button 60 points tall the words stand 30 points under it.
        addSweepCaption(content, stage, q - Vec2{0, m_sweepButton->contentSize().height * mScale});
    }

    if (SpritePtr drops = kit::picture("QV_com_odds_gain.png")) {
        drops->setAnchorPoint({0, 0.5f});
        drops->setScale(W / 768, H / 1024);
        place(drops, content, row + Vec2{-0.34f * W, -0.316f * H}, PART_Z);
        m_detailValues.push_back(drops);
    }
    addDrops(content, stage, row);
}

// Writes one of four things under the sweep button, and the first that applies wins: stars
// missing, VIP level missing, the price of a sweep, or the number of free sweeps left. A stage
// with three stars therefore asks for five stars even when the VIP level is missing too.
void LevelListUIView::addSweepCaption(Node& content, const CopyScene& stage, Vec2 at)
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    const PlayerData* player = self ? self->playerData() : nullptr;
    if (!player)
        return;
    auto caption = kit::label("", 22, kit::LIME);
    place(caption, content, at, PART_Z);
    m_detailValues.push_back(caption);
    // What keeps the stage from a sweep goes on two lines if need be, clear of the drops on its left.
    const auto reason = [&](CampaignText text) {
        const float W = kit::windowSize().width;
        // The words wrap within 0.26 of the window's width and are shifted right by 0.07. As the
        // button stands 0.25 right of the row's middle, they cover 0.19 to 0.45, inside the
        // panel's half width of 0.49.
        caption->setDimensions({0.26f * W, 0});
        caption->setHorizontalAlignment(TextAlign::Center);
        caption->setPosition(at + Vec2{0.07f * W, 0});
        caption->setString(kit::text(static_cast<int>(text)));
    };
    if (stage.getStar() <= SWEEP_STARS - 1) {
        reason(CampaignText::CaptionFiveStarsToSweep);
    } else if (player->GetVipLevel() <= 0) {
        reason(CampaignText::CaptionVipToSweep);
    } else if (player->getfreeWipeOutTimes() <= 0) {
        caption->setString(formatText(kit::text(static_cast<int>(CampaignText::CaptionSweepCost)), 1));
        caption->setName("sweep-cost");
        if (SpritePtr gold = kit::picture("QV_vip_raw_money_icon.png")) {
            gold->setScaleX(mScale);
            gold->setName("sweep-cost-gold");
            // The coin stands just right of the number it prices, on the panel, rather than a whole caption's
            // width further on, past the panel's edge.
            const float words = caption->contentSize().width * caption->scaleX();
            const float coin = gold->contentSize().width * gold->scaleX();
            const float gap = SWEEP_COST_GAP * kit::windowSize().width;
            place(gold, content, at + Vec2{words / 2 + gap + coin / 2, 0}, PART_Z);
        }
    } else {
        caption->setString(kit::text(static_cast<int>(CampaignText::FreeSweepsLeft)));
        auto count = kit::label(std::to_string(player->getfreeWipeOutTimes()), 22, kit::LIME);
        // The caption ends half its width from its middle, so 0.65 puts the count's middle 0.15 of
        // that width past the end: 15 points for a caption of 100.
        place(count, content, at + Vec2{caption->contentSize().width * caption->scaleX() * 0.65f, 0}, PART_Z);
    }
}

// Draws a frame and a picture for each item the stage can drop, from left to right. An item with
// no known data or no frame is passed over, but `j` still counts it, so the items after it keep
// their places.
void LevelListUIView::addDrops(Node& content, const CopyScene& stage, Vec2 row)
{
    const Size window = kit::windowSize();
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    if (!objects)
        return;
    const std::vector<int> drops = stage.GetDropItems();
    for (size_t j = 0; j < drops.size(); ++j) {
        const int id = drops[j];
        std::string name, colour, icon;
        int level = 0;
        if (!objects->getItemInfoById(id, name, colour, icon, level))
            continue;
        SpritePtr frame = kit::picture(award::frameOf(award::gradeOf(id)));
        if (!frame)
            continue;
        frame->setScale(mScale * 0.76f);
        // Frames as drawn, a little over one another.
        // Side by side, a little apart.
        const float step = frame->contentSize().width * frame->scaleX() * 1.05f;
        const Vec2 at = row + Vec2{-0.16f * window.width + static_cast<float>(j) * step, -0.331f * window.height};
        place(frame, content, at, PART_Z);
        m_detailValues.push_back(frame);

        NodePtr picture;
        // The cast gives null both for an item that was not found and for one that is not
        // equipment. The ID's class is tested as well, and whatever fails either test is drawn
        // with the plain icon.
        const auto* equip = dynamic_cast<const ItemEquip*>(objects->FindFakeItem(static_cast<unsigned>(id)));
        if (id / ITEM_CLASS_DIVISOR == ITEM_CLASS_EQUIP && equip) {
            // Equipment without a table row is drawn with quality 0.
            const int quality = equip->getTableData() ? equip->getTableData()->quality() : 0;
            picture = EquipBtn::createInst(quality, equip->GetIcon(), equip->GetCompletionLvl());
        } else {
            picture = kit::picture(icon);
        }
        if (!picture)
            continue;
        picture->setScale(mScale * 0.7f);
        place(picture, content, at, PART_Z + 1);
    }
}

// Switches to another chapter. A tap is ignored if the strip was dragged, if the chapter is
// closed, or if it is the one already shown. Nothing is redrawn here: the map takes the new
// chapter and its stages are asked for, and the next full update reads the chapter back from the
// map.
void LevelListUIView::titleCallBack(Node* sender)
{
    if (mChapterScroll && mChapterScroll->m_bMoved)
        return;
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so a sender
    // without a chapter ends at the test below.
    const auto* held = sender ? std::any_cast<CopySceneGroup*>(&sender->userData()) : nullptr;
    CopySceneGroup* chapter = held ? *held : nullptr;
    if (!chapter || !chapter->isEnable() || (mCurChapter && chapter->getGroupID() == mCurChapter->getGroupID()))
        return;
    if (CopySceneManager* map = campaignMap())
        map->setCurSceneGroup(chapter);
    mCurStage = nullptr;
    SendLogicPacket::askSceneList(chapter->getGroupID(), true);
    // The rebuild keeps the strip where the player left it.
    if (mChapterScroll)
        mChapterOffset = mChapterScroll->contentOffset();
    clickSound();
}

// Opens a stage's panel, or closes it if it was open.
void LevelListUIView::listCallBack(Node* sender)
{
    if (stageScrollDragged())
        return;
    const auto* held = sender ? std::any_cast<CopyScene*>(&sender->userData()) : nullptr;
    CopyScene* stage = held ? *held : nullptr;
    CopySceneManager* map = campaignMap();
    if (!stage || !map)
        return;
    // The map must hold the new choice before the event leads to a rebuild, because onDataUpdate
    // overwrites mCurStage with the map's current stage. Tapping the open stage stores null, and
    // the list then comes back with no panel.
    mCurStage = mCurStage == stage ? nullptr : stage;
    map->setCurScene(mCurStage);
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_LEVELLIST_UPDATA);
    clickSound();
}

} // namespace zelt
