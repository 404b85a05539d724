#pragma once

#include "engine/Label.h"

#include <functional>
#include <memory>
#include <string>

namespace zelt {

/// A label that shows a fixed text followed by the time a function reports, as hours, minutes and seconds, and
/// reads it again five times a second while it is on stage. At 0 it shows zeros.
class CountdownLabel : public Label {
public:
    static constexpr float INTERVAL = 0.2f;
    using Remaining = std::function<unsigned()>;

    /// `remaining` gives milliseconds.
    static std::shared_ptr<CountdownLabel> create(std::string prefix, Remaining remaining, const char* font,
                                                  float size);

    /// Reads the time again now.
    void refresh();

    void onEnter() override;
    void onExit() override;

private:
    std::string m_prefix;
    Remaining m_remaining;
};

} // namespace zelt
