/*
 * Shows the news board and closes it through the same event that opens it. The first
 * GAME_EVENT_PLACARD_SHOW without arguments makes placardUI open the view, whose init builds
 * backdrop, panel, list and buttons in code. Both buttons end in closeCallFunc, which pushes that
 * event with an argument and so leaves the closing to the screen. Confirm shrinks the panel first;
 * sign-in closes at once.
 */
#include "screens/home/Placard.h"

#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "engine/ColorLayer.h"
#include "engine/MenuItem.h"
#include "model/DataPool.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/SoundSystem.h"
#include "tables/rows/Placard.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/MenuEx.h"
#include "ui/Pictures.h"

namespace zelt {
namespace {

// Positions, gaps and the list's size are fractions of the window, but CONFIRM_RISE and
// SIGN_IN_RISE are fractions of their button's height and SIGN_IN_SIDE of the panel's width.
constexpr Vec2 PANEL_AT{0.5f, 0.55f};
constexpr float CONFIRM_RISE = 5.0f / 8;
constexpr float SIGN_IN_SIDE = 0.45f;
constexpr float SIGN_IN_RISE = 0.8f;
constexpr float ROW_GAP = 0.03f;
constexpr float FIRST_ROW = 0.025f;
constexpr float ROW_X = 0.42f;
constexpr Size LIST_VIEW{0.89f, 0.39f};
constexpr Vec2 LIST_AT{0.08f, 0.37f};
constexpr mActivityShowUIType SIGN_IN_PAGE{0};

} // namespace

std::shared_ptr<placardUIView> placardUIView::create()
{
    auto view = std::make_shared<placardUIView>();
    if (!view->init())
        return nullptr;
    return view;
}

bool placardUIView::init()
{
    if (m_scroll)
        m_scroll->removeFromParent(true);
    if (m_panel)
        m_panel->removeFromParent(true);
    // Set before addList and addButtons, which size their pictures with it.
    m_scale = kit::uiScale();
    const Size window = kit::windowSize();
    LoadPvrCczImage::GetSingleton()->loadSharedSheets();
    addChild(ColorLayer::create({0, 0, 0, BACKDROP_OPACITY}, window));
    m_panel = Layer::create();
    addChild(m_panel);

    const Vec2 panelAt = kit::atWindow(PANEL_AT.x, PANEL_AT.y);
    Size panelSize;
    if (SpritePtr panel = kit::picture(PANEL)) {
        panel->setPosition(panelAt);
        panel->setScale(m_scale);
        panelSize = {panel->contentSize().width * m_scale, panel->contentSize().height * m_scale};
        m_panel->addChild(panel);
    }
    // The list goes in before the buttons, so that a tall window's list never covers them.
    addList();
    addButtons(panelAt, panelSize);

    // The panel jumps from 0.1 to 0.5, overshoots to 1.1, dips to 0.9 and settles at 1.0 after
    // 0.44 seconds. The backdrop is not a child of the panel layer, so it does not scale along.
    m_panel->setScale(0.1f);
    m_panel->runAction(sequence(scaleTo(0, 0.5f), scaleTo(0.12f, 1.1f), scaleTo(0.16f, 0.9f), scaleTo(0.16f, 1.0f)));
    return true;
}

void placardUIView::addButtons(Vec2 panelAt, Size panelSize)
{
    auto menu = MenuEx::create(MenuEx::CELL_PRIORITY);
    menu->setPosition(0, 0);
    m_panel->addChild(menu, 0);
    // The taps hold the view weakly: a strong pointer would make the view own, through its menu,
    // closures that own it back, and it would not be freed. This needs a view already held by a
    // shared_ptr, as create ensures.
    std::weak_ptr<Node> self = shared_from_this();
    const auto tap = [self](void (placardUIView::*method)(Node*)) {
        return [self, method](MenuItem& sender) {
            if (const NodePtr view = self.lock())
                (static_cast<placardUIView*>(view.get())->*method)(&sender);
        };
    };
    const kit::CaptionedButton confirm = kit::captionedButton(Picture::Confirm, tap(&placardUIView::closeInfoCallBack));
    if (confirm.item) {
        const float height = confirm.item->contentSize().height * m_scale;
        // Measured from the panel's bottom edge: a button 80 high is placed 50 above it.
        confirm.item->setPosition(panelAt + Vec2{0, -0.5f * panelSize.height + CONFIRM_RISE * height});
        confirm.item->setName("news-confirm");
        menu->addItem(confirm.item);
        if (confirm.caption) {
            // The caption is a sibling of the menu, not a child of the button. Copying the
            // position works because the menu itself sits at 0, 0.
            confirm.caption->setPosition(confirm.item->position());
            m_panel->addChild(confirm.caption, 1);
        }
    }
    auto signIn = MenuItemImage::create(SIGN_IN, SIGN_IN, {}, tap(&placardUIView::signInInfoCallBack));
    if (signIn) {
        signIn->setName("news-sign-in");
        signIn->setAnchorPoint({0.5f, 0.5f});
        signIn->setScale(m_scale);
        const float height = signIn->contentSize().height * m_scale;
        // The height term comes to 0.4 of the button above the panel's bottom edge, so a button
        // 100 high is placed 40 above it.
        signIn->setPosition(panelAt +
                            Vec2{SIGN_IN_SIDE * panelSize.width, -0.5f * (panelSize.height - SIGN_IN_RISE * height)});
        menu->addItem(signIn);
    }
}

void placardUIView::addList()
{
    const Size window = kit::windowSize();
    auto container = Layer::create();
    int rows = 0;
    float stacked = 0;
    // Pictures stack upward, so the table's last row ends up on top. Each is anchored at its top
    // edge, which is why its height joins the sum before it is placed. In a window 1000 high, two
    // pictures of 200 have their tops at 225 and 455, with 30 between them, in a container 460
    // high.
    for (const PlacardTable row : rowsOf<PlacardTable>()) {
        SpritePtr news = kit::picture(row.picture());
        // Counted before the picture is tested, so a row without one still takes up its gap,
        // though no height.
        const int index = rows++;
        if (!news)
            continue;
        news->setScale(m_scale);
        stacked += news->contentSize().height * m_scale;
        news->setAnchorPoint({0.5f, 1});
        news->setPosition(ROW_X * window.width, window.height * (ROW_GAP * index + FIRST_ROW) + stacked);
        container->addChild(news);
    }
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    container->setContentSize({LIST_VIEW.width * window.width, ROW_GAP * window.height * rows + stacked});

    m_scroll = ScrollViewEx::create({LIST_VIEW.width * window.width, LIST_VIEW.height * window.height});
    m_scroll->setContainer(container);
    m_scroll->setDirection(ScrollDirection::Vertical);
    m_scroll->setPosition(kit::atWindow(LIST_AT.x, LIST_AT.y));
    // Set after the container, because the smallest offset depends on the container's size.
    m_scroll->setContentOffset(m_scroll->minContainerOffset(), false);
    m_panel->addChild(m_scroll);
}

void placardUIView::closeInfoCallBack(Node*)
{
    std::weak_ptr<Node> self = shared_from_this();
    // The opening pop may still be running, and two scale sequences would pull at the panel
    // together.
    m_panel->stopAllActions();
    // The closing event goes out as the last step, once the panel has shrunk to nothing. The view
    // may be gone by then, so it is held weakly.
    m_panel->runAction(sequence(scaleTo(0.12f, 1.05f), scaleTo(0.16f, 0.95f), scaleTo(0.16f, 0), call([self] {
                                    if (const NodePtr view = self.lock())
                                        static_cast<placardUIView*>(view.get())->closeCallFunc();
                                })));
}

void placardUIView::signInInfoCallBack(Node*)
{
    // Stored before the event is pushed, so that its handler can already read which page to open.
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setActivityShowUI(SIGN_IN_PAGE);
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_COLLECTION_ACTIVITY_SHOW);
    closeCallFunc();
}

void placardUIView::closeCallFunc()
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_PLACARD_SHOW, {CLOSE_ARGUMENT});
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_COMMON, false);
}

void placardUI::OnGameEvent(const tGameEventData* event)
{
    if (event->id() != GAME_EVENT_PLACARD_SHOW)
        return;
    // Any argument closes the board; its text is not compared.
    if (!event->arguments.empty()) {
        Show(0);
        return;
    }
    // The flag is cleared in the same step that reads it, so the first opening event passes and
    // later ones stop here, even on another placardUI object, since the flag is static.
    if (!std::exchange(fristShow, false))
        return;
    Show(1);
}

} // namespace zelt
