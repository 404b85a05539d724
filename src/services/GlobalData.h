#pragma once

#include <ctime>

namespace zelt {

/// The layout scale that the scene manager works out from the window once at start, by which screens multiply
/// their offsets. Engine thread only.
class GlobalData {
public:
    /// The one instance, which lives as long as the process.
    static GlobalData* GetSingleton();

    void setScale(float scale) { m_scale = scale; }
    float getScale() const { return m_scale; }

    /// The device's local calendar time now.
    static std::tm GetTime();

private:
    float m_scale = 0.0F;
};

} // namespace zelt
