#pragma once

#include <vector>

namespace Engine {

/// A float over time through keys with tangents, evaluated as cubic Hermite segments; clamped outside its keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value, float start = 0, float end = 1);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 with no keys.
    float Evaluate(float time) const;
    void AddKey(Key key);  ///< Kept sorted by time.
    const std::vector<Key>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }
    float Duration() const { return keys.empty() ? 0 : keys.back().time - keys.front().time; }

private:
    std::vector<Key> keys;
};

}  // namespace Engine
