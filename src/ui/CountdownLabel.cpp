/*
 * Shows a prefix and the time left, asked anew from the given function at each tick instead of
 * counted down here, so a late tick adds no error. The tick is scheduled on entering the stage and
 * dropped on leaving it.
 */
#include "ui/CountdownLabel.h"

#include "services/UtilTools.h"

namespace zelt {
namespace {
constexpr const char* TICK = "countdown";
}

std::shared_ptr<CountdownLabel> CountdownLabel::create(std::string prefix, Remaining remaining, const char* font,
                                                       float size)
{
    auto label = std::make_shared<CountdownLabel>();
    label->setFontName(font);
    label->setFontSize(size);
    label->m_prefix = std::move(prefix);
    label->m_remaining = std::move(remaining);
    label->setAnchorPoint({0.5f, 0.5f});
    label->refresh();
    return label;
}

void CountdownLabel::refresh()
{
    // The function returns milliseconds; without one the time shown is that of 0.
    setString(m_prefix + UtilTools::ConvertMillisecondToTimeString(m_remaining ? m_remaining() : 0));
}

void CountdownLabel::onEnter()
{
    Label::onEnter();
    schedule(
        TICK, [this](float) { refresh(); }, INTERVAL);
}

void CountdownLabel::onExit()
{
    unschedule(TICK);
    Label::onExit();
}

} // namespace zelt
