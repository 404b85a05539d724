#pragma once

#include "engine/Label.h"
#include "engine/Node.h"
#include "ui/ProgressView.h"

#include <memory>
#include <string_view>

namespace zelt {

/// A hero's experience bar with "experience/need" on it. Shown at once, or run to a new level and experience: the
/// bar turns once fully for every level it crosses, up or down, before it settles. A need of 0 is a full bar.
class ExperienceBar : public Node {
public:
    static constexpr const char* BAR = "QV_BarOne_BGUp.png";
    static constexpr const char* TRACK = "QV_BarOne_BGDown.png";

    /// A bar `width` points wide, anchored at its left middle.
    static std::shared_ptr<ExperienceBar> create(float width, std::string_view bar = BAR,
                                                 std::string_view track = TRACK);

    /// Shows `exp` of `need` at `level` without running.
    void show(int level, int exp, int need);
    /// Runs from the level shown to `exp` of `need` at `level`.
    void runTo(int level, int exp, int need);

    int shownLevel() const { return m_level; }
    ProgressView* progress() const { return m_progress.get(); }
    Label* text() const { return m_text.get(); }

private:
    void write(int exp, int need);

    std::shared_ptr<ProgressView> m_progress;
    LabelPtr m_text;
    int m_level = 0;
};

} // namespace zelt
