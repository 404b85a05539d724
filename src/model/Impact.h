#pragma once

#include <string>

namespace zelt {

/// A buff, debuff or damage over time: how it shows, read from its Impact row. Each getter exists for an id and
/// for the impact a fighter holds. A missing row answers empty texts, zeros and false.
class Impact {
public:
    explicit Impact(int id) : m_id(id) {}

    int GetId() const { return m_id; }

    static std::string GetIcon(int id);
    static std::string GetName(int id);
    static std::string GetDesc(int id);
    static std::string GetEffect(int id);
    static std::string GetHitEffect(int id);
    static void GetEffectParam(int id, float& a, float& b, float& c);
    static std::string GetEffectSound(int id);
    static void GetHitEffectParam(int id, float& a, float& b, float& c);
    static std::string GetHitEffectSound(int id);
    static float GetEffectPlaySpeed(int id);
    static float GetHitEffectPlaySpeed(int id);
    static int GetType(int id);
    /// The effect plays once instead of looping.
    static bool isPlayOnce(int id);

    std::string GetIcon() const { return GetIcon(m_id); }
    std::string GetName() const { return GetName(m_id); }
    std::string GetDesc() const { return GetDesc(m_id); }
    std::string GetEffect() const { return GetEffect(m_id); }
    std::string GetHitEffect() const { return GetHitEffect(m_id); }
    void GetEffectParam(float& a, float& b, float& c) const { GetEffectParam(m_id, a, b, c); }
    std::string GetEffectSound() const { return GetEffectSound(m_id); }
    void GetHitEffectParam(float& a, float& b, float& c) const { GetHitEffectParam(m_id, a, b, c); }
    std::string GetHitEffectSound() const { return GetHitEffectSound(m_id); }
    float GetEffectPlaySpeed() const { return GetEffectPlaySpeed(m_id); }
    float GetHitEffectPlaySpeed() const { return GetHitEffectPlaySpeed(m_id); }
    int GetType() const { return GetType(m_id); }
    bool isPlayOnce() const { return isPlayOnce(m_id); }

private:
    int m_id;
};

} // namespace zelt
