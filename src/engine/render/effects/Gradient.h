#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace Engine {

/// A colour over a parameter in [0, 1] (a particle's age, a place along a line or trail), through keys kept sorted
/// by time and blended linearly between them; clamped outside its keys. White when it has no keys, as it starts.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color = kWhite;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);
    static Gradient Constant(Color color) { return Gradient({{0, color}}); }
    static Gradient Between(Color start, Color end) { return Gradient({{0, start}, {1, end}}); }

    Color Evaluate(float time) const;
    /// Replaces the key at `time` or inserts one there.
    void SetKey(float time, Color color);
    const std::vector<Key>& Keys() const { return keys; }

    /// The colour at 0 and at 1; setting them puts a key there.
    Color Start() const { return Evaluate(0); }
    Color End() const { return Evaluate(1); }
    void SetStart(Color color) { SetKey(0, color); }
    void SetEnd(Color color) { SetKey(1, color); }

private:
    std::vector<Key> keys{{0, kWhite}, {1, kWhite}};
};

}  // namespace Engine
