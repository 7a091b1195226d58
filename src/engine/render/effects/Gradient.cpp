/*
 * Sorts colour keys by time and blends between the two neighbours of a requested time.
 */
#include "engine/render/effects/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

bool Earlier(const Gradient::Key& a, const Gradient::Key& b) {
    return a.time < b.time;
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Gradient::Gradient(std::vector<Key> source) : keys(std::move(source)) {
    std::stable_sort(keys.begin(), keys.end(), Earlier);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    if (time <= keys.front().time) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;
    auto after = std::upper_bound(keys.begin(), keys.end(), Key{time, kWhite}, Earlier);
    // A number that passes both checks above lies strictly between the first and last key, so
    // `after` is neither the beginning nor the end. With keys at 0.2 and 0.6, time 0.3 blends a
    // quarter of the way.
    const Key& next = *after;
    const Key& previous = *(after - 1);
    float span = next.time - previous.time;
    return span > 0 ? Mix(previous.color, next.color, (time - previous.time) / span) : next.color;
}

void Gradient::SetKey(float time, Color color) {
    for (Key& key : keys)
        if (key.time == time) {
            key.color = color;
            return;
        }
    // Inserting before the first later key keeps the order that `Evaluate` searches by.
    keys.insert(std::upper_bound(keys.begin(), keys.end(), Key{time, color}, Earlier), Key{time, color});
}

}  // namespace Engine
