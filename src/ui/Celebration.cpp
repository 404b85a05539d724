/*
 * Builds a veil, an optional caption with its stars, a turning glow and the celebrated piece as
 * children of one overlay, layered by z-order from 0 to 10. An overlay made by show ends through
 * finish, reached from a tap or from the timer, whichever comes first. Touches are claimed on
 * entering the stage and given up on leaving it, except that a kept overlay never claims them.
 */
#include "ui/Celebration.h"

#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "engine/ColorLayer.h"
#include "ui/Kit.h"
#include "ui/LayerColorEx.h"
#include "ui/ModalDialogView.h"

namespace zelt {
namespace {

constexpr const char* TIMEOUT = "celebration-end";
constexpr const char* CAPTION_GLOW = "QV_EFF_PURPLE.png";
constexpr const char* STAR = "QV_EFF_XINGXING.png";
constexpr float STAR_SCALE = 0.7f;
constexpr float TWINKLE = 1.5f;

} // namespace

std::shared_ptr<Celebration> Celebration::create(NodePtr piece, std::function<void()> ended, const Options& options)
{
    auto overlay = std::make_shared<Celebration>();
    overlay->setName("celebration");
    overlay->m_ended = std::move(ended);
    overlay->m_kept = options.kept;
    const Size window = kit::windowSize();
    if (options.kept) {
        overlay->setContentSize(window);
        overlay->addChild(LayerColorEx::create(options.veil, window), 0);
    } else if (options.fadeIn > 0) {
        // The veil starts with alpha 0 and darkens to its own alpha; with a fadeIn of 0 the branch
        // below shows it at full strength at once.
        auto dim = ColorLayer::create({options.veil.r, options.veil.g, options.veil.b, 0}, window);
        dim->runAction(fadeTo(options.fadeIn, options.veil.a));
        overlay->addChild(dim, 0);
    } else {
        overlay->addChild(ColorLayer::create(options.veil, window), 0);
    }
    const auto turning = [&](std::string_view name, Vec2 at, float scale, int z) -> SpritePtr {
        SpritePtr glow = kit::picture(name);
        if (glow) {
            glow->setPosition(at);
            glow->setScale(scale);
            // One turn action lasts a second, so repeating it makes the angle a speed in degrees a
            // second.
            glow->runAction(repeatForever(rotateBy(1, options.turn)));
            overlay->addChild(glow, z);
        }
        return glow;
    };
    if (!options.caption.empty()) {
        const Vec2 top = kit::atWindow(0.5f, options.captionY);
        turning(CAPTION_GLOW, top, kit::uiScale(), 1);
        if (SpritePtr caption = kit::picture(options.caption)) {
            caption->setPosition(top);
            caption->setScale(kit::uiScale());
            overlay->addChild(caption, 2);
            const Size raw = caption->contentSize();
            const Size size{raw.width * kit::uiScale(), raw.height * kit::uiScale()};
            // Offsets from the caption's centre, taken from its scaled size: a caption shown at
            // 350 by 100 gets stars 192.5 to either side, and four more at 100 across and 70 up or
            // down.
            const Vec2 around[] = {{-size.width * 0.55f, 0},
                                   {-size.width / 3.5f, size.height * 0.7f},
                                   {size.width / 3.5f, size.height * 0.7f},
                                   {size.width * 0.55f, 0},
                                   {size.width / 3.5f, -size.height * 0.7f},
                                   {-size.width / 3.5f, -size.height * 0.7f}};
            for (size_t i = 0; i < std::size(around); ++i)
                if (SpritePtr star = kit::picture(STAR)) {
                    star->setPosition(top + around[i]);
                    star->setScale(STAR_SCALE);
                    // The delays grow by 0.2 seconds a star, from 0 for the first to 1 second for
                    // the sixth.
                    star->runAction(sequence(delay(0.2f * static_cast<float>(i)),
                                             repeatForever(sequence(fadeTo(TWINKLE, 0), fadeTo(TWINKLE, 255)))));
                    overlay->addChild(star, 5);
                }
        }
    }
    const Vec2 at = kit::atWindow(options.x, options.y);
    overlay->m_glow = turning(GLOW, at, kit::uiScale() * options.glowScale, 3);
    if (piece) {
        piece->setPosition(at);
        overlay->addChild(piece, 10);
        overlay->m_piece = std::move(piece);
    }
    return overlay;
}

std::shared_ptr<Celebration> Celebration::show(Node& over, NodePtr piece, std::function<void()> ended, Options options,
                                               int z)
{
    auto overlay = create(std::move(piece), std::move(ended), options);
    over.addChild(overlay, z);
    if (options.seconds > 0) {
        // The timer holds the overlay weakly, so a pending timeout neither keeps a removed overlay
        // alive nor calls into a destroyed one.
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
    // A tap and the timeout can both arrive, and the ended function may itself call finish; the
    // flag lets only the first call through.
    if (m_finished)
        return;
    m_finished = true;
    // The ended function may drop the last other reference to the overlay, which must live until
    // removeFromParent returns.
    const NodePtr keep = shared_from_this();
    if (auto ended = std::move(m_ended))
        ended();
    removeFromParent();
}

void Celebration::onEnter()
{
    Layer::onEnter();
    if (!m_kept)
        TouchDispatcher::shared().add(std::static_pointer_cast<Celebration>(shared_from_this()),
                                      ModalDialogView::MODAL_PRIORITY, true);
}

void Celebration::onExit()
{
    Layer::onExit();
    TouchDispatcher::shared().remove(this);
}

} // namespace zelt
