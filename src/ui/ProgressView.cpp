/*
 * Shows a value on a bar either at once or by moving it a step each frame. setProgressValue stores
 * the target, the wraps and the direction, and when animating it schedules update, which reads
 * them until the target is reached and then unschedules itself.
 */
#include "ui/ProgressView.h"

#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

namespace zelt {
namespace {

constexpr const char* STEP = "progress";
constexpr float FULL = 100;

} // namespace

std::shared_ptr<ProgressView> ProgressView::createProgress(std::string_view image)
{
    auto view = std::make_shared<ProgressView>();
    view->m_bar = ProgressBar::create(LoadPvrCczImage::GetSingleton()->CreateSprite(image));
    if (view->m_bar) {
        view->m_bar->setDirection(ProgressBar::Direction::LeftToRight);
        view->m_bar->setPercentage(0);
        view->m_bar->setAnchorPoint({0, 0.5f});
        view->addChild(view->m_bar);
    }
    return view;
}

void ProgressView::stretchTo(float width)
{
    if (!m_bar)
        return;
    const Size size = m_bar->contentSize();
    if (size.width > 0)
        m_bar->setScale(width / size.width, 1);
}

void ProgressView::setProgressValue(float target, int wraps, ProgressIdenType direction, bool animate)
{
    m_target = target;
    m_wraps = wraps;
    m_direction = direction;
    if (!m_bar)
        return;
    if (!animate) {
        unschedule(STEP);
        m_animating = false;
        m_bar->setPercentage(target);
        return;
    }
    m_animating = true;
    schedule(STEP, [this](float dt) { update(dt); });
}

void ProgressView::update(float dt)
{
    if (!m_bar)
        return;
    float p = m_bar->percentage();
    // In a window 768 wide this is 0.3 * 768 = 230.4 percentage points a second.
    const float step = SPEED * kit::windowSize().width * dt;
    bool done = false;
    if (m_direction == PROGRESS_GROW) {
        // From 80 with one wrap and a target of 30, the bar fills to 100, restarts at 0 with no
        // wraps left and then stops at 30.
        if (p >= FULL && m_wraps > 0) {
            --m_wraps;
            p = 0;
        }
        p += step;
        done = m_target <= p && m_wraps == 0;
    } else if (m_direction == PROGRESS_SHRINK) {
        if (p <= 0 && m_wraps > 0) {
            --m_wraps;
            p = FULL;
        }
        p -= step;
        done = m_target >= p && m_wraps == 0;
    }
    if (done) {
        // The last step may pass the target, so the value is set exactly.
        p = m_target;
        unschedule(STEP);
        m_animating = false;
    }
    m_bar->setPercentage(p);
}

} // namespace zelt
