#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A light at its object's place. A directional light shines along the object's forward axis (the sun); a point
/// light reaches `range` metres and fades to nothing there. Only a few point lights touch any one draw, the nearest
/// first.
class Light : public Copyable<Light> {
public:
    enum class Type : uint8_t { Directional, Point };

    Type type = Type::Directional;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;              ///< Metres, point lights only.
    bool shadows = true;           ///< The sun's shadows; point lights cast none.
    float shadowStrength = 0.85f;  ///< 0 leaves shadowed places fully lit, 1 leaves them to the ambient light.

    Light() = default;
    Light(const Light&) = default;
    ~Light() override;

    /// Live lights in the order they were enabled.
    static const std::vector<Light*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
