/*
 * Builds a vertical list with its content layer and button menu in place from the start. The
 * lowest container offset shows the top of the content, and offset 0 its bottom.
 */
#include "ui/ScrollList.h"

#include "engine/Layer.h"
#include "ui/MenuEx.h"

#include <algorithm>

namespace zelt {

std::shared_ptr<ScrollList> ScrollList::create(Size viewSize, float contentHeight)
{
    auto list = std::make_shared<ScrollList>();
    list->setViewSize(viewSize);
    auto content = Layer::create();
    content->setAnchorPoint({0, 0});
    content->setPosition({0, 0});
    list->setContainer(content);
    list->setContentSize({viewSize.width, std::max(contentHeight, viewSize.height)});
    list->setDirection(ScrollDirection::Vertical);
    list->m_menu = MenuEx::create(ROW_PRIORITY);
    list->m_menu->setPosition({0, 0});
    content->addChild(list->m_menu, MENU_Z);
    list->showTop();
    return list;
}

MenuItem::Callback ScrollList::guarded(MenuItem::Callback callback)
{
    // Held weakly because the list owns the menu whose buttons keep this callback; a shared
    // pointer would close a cycle.
    const std::weak_ptr<ScrollList> self = std::static_pointer_cast<ScrollList>(shared_from_this());
    return [self, callback = std::move(callback)](MenuItem& sender) {
        const auto list = self.lock();
        if (!list || list->m_bMoved || !callback)
            return;
        callback(sender);
    };
}

void ScrollList::showTop()
{
    setContentOffset(minContainerOffset(), false);
}

void ScrollList::showAt(float y, float fromBottom)
{
    const Vec2 low = minContainerOffset();
    // With a lowest offset of -600, y 500 and fromBottom 300 give -200; y 100 would give 200 and
    // is held at 0.
    setContentOffset({0, std::clamp(fromBottom - y, low.y, 0.0f)}, false);
}

} // namespace zelt
