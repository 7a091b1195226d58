/*
 * Evaluates keyed curves on keys kept in time order, which the binary search in `Evaluate` relies
 * on. The constructor sorts, the factories go through it, and `AddKey` inserts in place.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
bool Earlier(const Curve::Key& a, const Curve::Key& b) {
    return a.time < b.time;
}
}  // namespace

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {
    // Stable, so keys with equal times keep their given order. `this->` is needed because the
    // parameter of the same name has been moved from.
    std::stable_sort(this->keys.begin(), this->keys.end(), Earlier);
}

Curve Curve::Constant(float value, float start, float end) {
    return Curve({{start, value, 0, 0}, {end, value, 0, 0}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime != startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

// Flat tangents at both ends: a quarter of the way from 0 to 1 gives about 0.156.
Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

void Curve::AddKey(Key key) {
    keys.insert(std::upper_bound(keys.begin(), keys.end(), key, Earlier), key);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // A finite time is strictly between the first and last key here, so both `next - 1` and `next`
    // exist.
    const auto next = std::upper_bound(keys.begin(), keys.end(), Key{time}, Earlier);
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // An infinite tangent holds the value: a step.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per unit of time, but t runs 0 to 1, hence the factor `span`.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
