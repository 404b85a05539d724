/*
 * Stacks a stretched track, a progress view and an outlined text, and drives the progress from
 * what heroes::barRun works out. The level last shown is kept as the starting point of the next
 * run, so show should set it before the first runTo; otherwise the run starts from level 0.
 */
#include "ui/ExperienceBar.h"

#include "base/Format.h"
#include "model/HeroTraining.h"
#include "ui/Kit.h"

namespace zelt {
namespace {

constexpr float TEXT_SIZE = 20;
constexpr Color3B TEXT_RIM{24, 28, 51};
constexpr int TEXT_Z = 2;

} // namespace

std::shared_ptr<ExperienceBar> ExperienceBar::create(float width, std::string_view bar, std::string_view track)
{
    auto node = std::make_shared<ExperienceBar>();
    node->setAnchorPoint({0, 0.5f});
    // The height grows to the taller of track and bar; without a track picture the bar alone
    // decides it.
    float height = 0;
    if (auto under = kit::stretched(track, kit::ROW_INSETS)) {
        height = under->contentSize().height;
        under->setContentSize({width, height});
        under->setPosition(width / 2, height / 2);
        node->addChild(under);
    }
    node->m_progress = ProgressView::createProgress(bar);
    node->m_progress->stretchTo(width);
    if (const ProgressBar* inner = node->m_progress->bar())
        height = std::max(height, inner->contentSize().height);
    node->m_progress->setAnchorPoint({0, 0});
    node->m_progress->setContentSize({width, height});
    node->m_progress->setPosition(0, height / 2);
    node->addChild(node->m_progress, 1);
    node->m_text = kit::label("", TEXT_SIZE);
    node->m_text->enableOutline(TEXT_RIM, 2);
    node->m_text->setPosition(width / 2, height / 2);
    node->addChild(node->m_text, TEXT_Z);
    node->setContentSize({width, height});
    return node;
}

void ExperienceBar::show(int level, int exp, int need)
{
    m_level = level;
    // Passing the same level as start and end leaves no level to cross, and the last argument
    // turns the animation off.
    m_progress->setProgressValue(heroes::barRun(level, level, exp, need).percent, 0, PROGRESS_GROW, false);
    write(exp, need);
}

void ExperienceBar::runTo(int level, int exp, int need)
{
    // The run is worked out before m_level changes: from 3 to 5 it must still see 3, or the
    // crossed levels would be lost.
    const heroes::BarRun run = heroes::barRun(m_level, level, exp, need);
    m_progress->setProgressValue(run.percent, run.wraps, run.down ? PROGRESS_SHRINK : PROGRESS_GROW, true);
    m_level = level;
    write(exp, need);
}

void ExperienceBar::write(int exp, int need)
{
    m_text->setString(formatText("%d/%d", exp, need));
}

} // namespace zelt
