#include "ui/Celebration.h"

#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "engine/ColorLayer.h"
#include "ui/Kit.h"
#include "ui/ModalDialogView.h"

namespace zelt {
namespace {

constexpr const char* TIMEOUT = "celebration-end";
constexpr float FADE_IN = 0.3f;
constexpr Color3B NIGHT{24, 28, 51};

} // namespace

std::shared_ptr<Celebration> Celebration::show(Node& over, NodePtr piece, std::function<void()> ended, Options options,
                                               int z)
{
    auto overlay = std::make_shared<Celebration>();
    overlay->setName("celebration");
    overlay->m_ended = std::move(ended);
    auto dim = ColorLayer::create({NIGHT.r, NIGHT.g, NIGHT.b, 0}, kit::windowSize());
    dim->runAction(fadeTo(FADE_IN, DIM));
    overlay->addChild(dim);
    const Vec2 at = kit::atWindow(options.x, options.y);
    if (SpritePtr glow = kit::picture(GLOW)) {
        glow->setPosition(at);
        glow->setScale(kit::uiScale() * options.glowScale);
        glow->runAction(repeatForever(rotateBy(1, GLOW_TURN)));
        overlay->addChild(glow, 1);
        overlay->m_glow = glow;
    }
    if (piece) {
        piece->setPosition(at);
        overlay->addChild(piece, 2);
        overlay->m_piece = std::move(piece);
    }
    over.addChild(overlay, z);
    if (options.seconds > 0) {
        std::weak_ptr<Node> weak = overlay;
        overlay->scheduleOnce(
            TIMEOUT,
            [weak](float) {
                if (const NodePtr strong = weak.lock())
                    static_cast<Celebration&>(*strong).finish();
            },
            options.seconds);
    }
    return overlay;
}

void Celebration::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    const NodePtr keep = shared_from_this();
    if (auto ended = std::move(m_ended))
        ended();
    removeFromParent();
}

void Celebration::onEnter()
{
    Layer::onEnter();
    TouchDispatcher::shared().add(std::static_pointer_cast<Celebration>(shared_from_this()),
                                  ModalDialogView::MODAL_PRIORITY, true);
}

void Celebration::onExit()
{
    Layer::onExit();
    TouchDispatcher::shared().remove(this);
}

} // namespace zelt
