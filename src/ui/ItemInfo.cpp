/*
 * Builds the item popup and runs its touches until it closes. The factory stores the item before
 * initDialog reads it to lay out the parts around the background's centre. Entering and leaving
 * the scene add and remove the popup as a touch receiver. Its touch methods pass a touch on to the
 * menu only if the menu took it at the start, and a release on the close button plays the click
 * and removes the popup.
 */
#include "ui/ItemInfo.h"

#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "services/SoundSystem.h"
#include "ui/Grades.h"
#include "ui/ItemBtn.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/ModalDialogView.h"

#include <utility>

namespace zelt {
namespace {

constexpr uint8_t DIM = 100;
constexpr float TEXT_SIZE = 26;

} // namespace

std::shared_ptr<ItemInfo> ItemInfo::createItemInfo(const ItemLook& item)
{
    auto popup = std::make_shared<ItemInfo>();
    popup->m_item = item;
    popup->initDialog(true);
    return popup;
}

void ItemInfo::initDialog(bool)
{
    // The sheets must be in the frame cache before the pictures below are looked up by name.
    LoadPvrCczImage::GetSingleton()->loadSharedSheets();
    const Size window = kit::windowSize();
    auto dim = ColorLayer::create({0, 0, 0, DIM}, window);
    addChild(dim);
    SpritePtr background = kit::picture(BACKGROUND);
    // An empty sprite keeps the background pointer valid, since all positions below are taken from
    // it.
    if (!background)
        background = Sprite::create();
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background);
    const Vec2 b = background->position();
    const Size bs = background->contentSize();

    m_menu = Menu::create();
    addChild(m_menu);
    // The icon is a child of the popup and not of m_menu, so the touch methods below forward
    // nothing to it.
    if (auto icon = ItemBtn::createInst(m_item.grade, m_item.icon, m_item.count, m_item.tableId, -1)) {
        icon->setPosition(b.x - 0.35f * bs.width, b.y);
        addChild(icon);
    }
    auto name = Label::create(m_item.name, kit::BOLD_FONT, TEXT_SIZE);
    name->setColor(gradeColour(m_item.grade, kit::IVORY));
    name->setAnchorPoint({0, 0});
    name->setPosition(b.x - 0.21f * bs.width, b.y + 0.9f * name->contentSize().height);
    addChild(name);
    auto count = Label::create(std::to_string(m_item.count), kit::BOLD_FONT, TEXT_SIZE);
    count->setColor(kit::IVORY);
    count->setAnchorPoint({0, 0});
    count->setPosition(b.x + 0.37f * bs.width, b.y + 0.9f * count->contentSize().height);
    addChild(count);
    auto info = Label::create(m_item.description, kit::BOLD_FONT, TEXT_SIZE, {0.64f * bs.width, 0.42f * bs.height});
    info->setColor(kit::IVORY);
    info->setAnchorPoint({0, 0});
    // With the anchor at the bottom left, subtracting the height puts the text's top edge on the
    // background's centre line: a text 60 high runs from b.y - 60 up to b.y.
    info->setPosition(b.x - 0.21f * bs.width, b.y - info->contentSize().height);
    addChild(info);

    // The popup owns the menu, which holds the button and its callback, so a strong capture would
    // form a cycle.
    std::weak_ptr<Node> self = shared_from_this();
    auto close = MenuItemImage::create(CLOSE, CLOSE_PRESSED, {}, [self](MenuItem& sender) {
        if (const NodePtr popup = self.lock())
            static_cast<ItemInfo&>(*popup).closeCallback(&sender);
    });
    if (close) {
        close->setScale(kit::uiScale());
        close->setAnchorPoint({0.5f, 0.5f});
        close->setPosition(b.x + bs.width / 2 - close->contentSize().width / 2, b.y + bs.height / 2);
        m_menu->addItem(close);
    }
    m_menu->setPosition(0, 0);
}

void ItemInfo::closeView()
{
    // Removal may drop the last other reference, so this one keeps the object alive until the
    // method returns.
    const NodePtr hold = shared_from_this();
    removeFromParent(true);
}

void ItemInfo::closeCallback(Node*)
{
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_COMMON, false);
    closeView();
}

void ItemInfo::onEnter()
{
    BaseView::onEnter();
    TouchDispatcher::shared().add(std::static_pointer_cast<ItemInfo>(shared_from_this()),
                                  ModalDialogView::MODAL_PRIORITY, true);
}

void ItemInfo::onExit()
{
    BaseView::onExit();
    TouchDispatcher::shared().remove(this);
}

bool ItemInfo::touchBegan(const Touch& touch)
{
    // The result is true even when the menu declines, so a touch beside the button stays with the
    // popup.
    m_claimed = m_menu && m_menu->touchBegan(touch);
    return true;
}

void ItemInfo::touchMoved(const Touch& touch)
{
    if (m_claimed)
        m_menu->touchMoved(touch);
}

void ItemInfo::touchEnded(const Touch& touch)
{
    // The claim is cleared before the release, because touchEnded may run closeCallback and remove
    // the popup.
    if (!std::exchange(m_claimed, false))
        return;
    // The close button fires only when the finger is released on it.
    m_menu->touchMoved(touch);
    m_menu->touchEnded(touch);
}

} // namespace zelt
