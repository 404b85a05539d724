/*
 * Builds a hidden panel of tagged buttons and reports the tag of a pressed one through the owner's
 * callback. The filter buttons and the close button share one handler, so the callback tells them
 * apart by the tag alone. Choosing does not hide the panel here: the owner calls close itself.
 */
#include "ui/QualityFilter.h"

#include "engine/MenuItem.h"
#include "ui/Kit.h"
#include "ui/MenuEx.h"

#include <string>

namespace zelt {
namespace {

constexpr const char* PANEL = "QV_filter_panel.png";
constexpr const char* TITLE = "QV_filter_title.png";
constexpr const char* CLOSE_NORMAL = "QV_equip_info_close_1.png";
constexpr const char* CLOSE_PRESSED = "QV_equip_info_close_2.png";
/// The panel's size, as fractions of the window.
constexpr float WIDTH = 0.8f;
constexpr float HEIGHT = 0.42f;
constexpr int COLUMNS = 2;
constexpr int CAPTION_Z = 2;

/// The caption picture of a filter value.
std::string captionOf(int value)
{
    return "QV_filter_" + std::to_string(value) + ".png";
}

} // namespace

std::shared_ptr<QualityFilter> QualityFilter::create(Choice onChoice)
{
    auto panel = std::make_shared<QualityFilter>();
    panel->m_onChoice = std::move(onChoice);
    // build asks for a shared pointer to the panel, so it must run after make_shared and not in a
    // constructor.
    if (!panel->build())
        return nullptr;
    panel->setVisible(false);
    return panel;
}

bool QualityFilter::build()
{
    const Size window = kit::windowSize();
    const Size box{WIDTH * window.width, HEIGHT * window.height};
    setContentSize(box);
    setAnchorPoint({0.5f, 0.5f});
    auto back = kit::stretched(PANEL, kit::PANEL_INSETS);
    if (!back)
        return false;
    back->setContentSize(box);
    back->setPosition(box.width / 2, box.height / 2);
    addChild(back, 0);
    if (SpritePtr title = kit::picture(TITLE)) {
        title->setScale(kit::uiScale());
        title->setPosition(box.width / 2, 0.88f * box.height);
        addChild(title, CAPTION_Z);
    }

    // The panel owns the menu and its buttons, so a strong pointer in their handler would form a
    // cycle that keeps the panel alive.
    const std::weak_ptr<QualityFilter> self = std::static_pointer_cast<QualityFilter>(shared_from_this());
    const auto choose = [self](MenuItem& sender) {
        // The locked pointer holds the panel until the callback returns, even if the owner drops
        // it inside.
        if (const auto panel = self.lock(); panel && panel->m_onChoice)
            panel->m_onChoice(sender.tag());
    };
    auto menu = MenuEx::create(TOUCH_PRIORITY);
    menu->setPosition(0, 0);
    // Rounds up: 6 values in 2 columns give 7 / 2 = 3 rows.
    const int rows = static_cast<int>(VALUES.size() + COLUMNS - 1) / COLUMNS;
    for (size_t i = 0; i < VALUES.size(); ++i) {
        kit::CaptionedButton button = kit::captionedButton(captionOf(VALUES[i]), choose);
        // One missing button fails the whole panel, while a missing title or close button is just
        // left out.
        if (!button.item)
            return false;
        const int column = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        // Columns stand at 0.27 and 0.73 of the width; with 3 rows the heights are 0.68, about
        // 0.51 and about 0.35.
        const Vec2 at{box.width * (0.27f + 0.46f * static_cast<float>(column)),
                      box.height * (0.68f - 0.5f * static_cast<float>(row) / static_cast<float>(rows))};
        button.item->setPosition(at);
        button.item->setTag(VALUES[i]);
        button.item->setName("filter-" + std::to_string(VALUES[i]));
        menu->addItem(button.item);
        if (button.caption) {
            button.caption->setPosition(at);
            addChild(button.caption, CAPTION_Z + 1);
        }
    }
    auto closer = MenuItemImage::create(CLOSE_NORMAL, CLOSE_PRESSED, {}, choose);
    if (closer) {
        closer->setScale(kit::uiScale());
        closer->setPosition(0.93f * box.width, 0.9f * box.height);
        closer->setTag(CLOSE_TAG);
        closer->setName("filter-close");
        menu->addItem(closer);
    }
    addChild(menu, CAPTION_Z);
    return true;
}

void QualityFilter::open()
{
    const Size window = kit::windowSize();
    setPosition(window.width / 2, window.height / 2);
    setVisible(true);
}

void QualityFilter::close()
{
    setVisible(false);
}

} // namespace zelt
