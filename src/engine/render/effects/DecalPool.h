#pragma once

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/effects/Decal.h"

namespace Engine {

/// How a placed decal looks and lasts.
struct DecalSpec {
    /// Null uses the bullet-hole default.
    std::shared_ptr<Material> material;
    Vec2 size{0.2f, 0.2f};
    Color color = kWhite;
    float lifetime = 30;
    float fadeDuration = 2;
    /// Metres off the surface, against flicker.
    float offset = 0.01f;
    /// Turns each decal by a random angle about the normal.
    bool randomSpin = true;
};

/// Keeps at most `capacity` decals alive, reusing hidden (faded) ones first and then the oldest, so impacts never
/// pile up. Decals are child objects of the pool's object, or of the object they were stuck to (they then go when
/// it goes).
class DecalPool : public Component {
public:
    int capacity = 64;

    /// A decal at a surface hit, facing out along `normal`.
    Decal& Place(const DecalSpec& spec, Vec3 point, Vec3 normal, Object* stuckTo = nullptr);
    /// Decals currently shown.
    int ShownCount() const;
    /// Decal objects the pool holds, shown or hidden.
    int HeldCount() const;

protected:
    void OnCreate() override;

private:
    Decal& Take(Object* stuckTo);

    std::vector<Ref<Decal>> decals;  ///< Least recently placed first.
    RandomSource random;
};

}  // namespace Engine
