/*
 * Creates a colour layer and registers it for touches at the modal dialogs' priority while it is
 * in the scene. Without a given size, it keeps the one its constructor set.
 */
#include "ui/LayerColorEx.h"

#include "ui/ModalDialogView.h"

namespace zelt {

std::shared_ptr<LayerColorEx> LayerColorEx::create(Color4B colour, std::optional<Size> size)
{
    auto layer = std::make_shared<LayerColorEx>(colour);
    if (size)
        layer->setContentSize(*size);
    return layer;
}

void LayerColorEx::onEnter()
{
    ColorLayer::onEnter();
    TouchDispatcher::shared().add(std::static_pointer_cast<LayerColorEx>(shared_from_this()),
                                  ModalDialogView::MODAL_PRIORITY, true);
}

void LayerColorEx::onExit()
{
    ColorLayer::onExit();
    TouchDispatcher::shared().remove(this);
}

} // namespace zelt
