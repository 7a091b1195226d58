#pragma once

#include <memory>

#include "engine/render/Renderable.h"

namespace Engine {

/// Where a decal goes on a surface: lifted `offset` metres off it along `normal`, facing out along the normal, and
/// turned `spinDegrees` about it.
struct SurfacePlacement {
    Vec3 position;
    Quat rotation;
};
SurfacePlacement PlaceOnSurface(Vec3 point, Vec3 normal, float offset, float spinDegrees = 0);

/// Opacity in [0, 1] at `age` seconds: 1 until the last `fadeDuration` seconds of `lifetime`, then down to 0. A
/// lifetime of 0 or less never fades.
float DecalOpacity(float age, float lifetime, float fadeDuration);

/// A textured quad lying on a surface: bullet holes, blood, scorch marks. The quad spans `size` metres in the
/// object's xy plane and faces along its forward axis (the surface normal, see `PlaceOnSurface`); the object's
/// scale is ignored. It ages in game time, fades at the end of its lifetime, and then destroys its object, or
/// hides it when pooled.
class Decal : public Copyable<Decal, Renderable> {
public:
    /// Null uses the bullet-hole default.
    std::shared_ptr<Material> material;
    Vec2 size{0.2f, 0.2f};
    /// Multiplies the material's colour.
    Color color = kWhite;
    float lifetime = 30;
    float fadeDuration = 2;
    /// Otherwise the object is hidden at the end, for a pool to reuse.
    bool destroyWhenFaded = true;

    float Age() const { return age; }
    float Opacity() const { return DecalOpacity(age, lifetime, fadeDuration); }
    /// Starts the lifetime again.
    void Restart() { age = 0; }
    /// Ages by `deltaTime` game seconds, as a frame would.
    void Advance(float deltaTime);

    void CollectDrawItems(const ViewInfo& view, std::vector<DrawItem>& items) override;

protected:
    void OnUpdate() override;

private:
    float age = 0;
    std::shared_ptr<Mesh> quad;
    std::shared_ptr<Material> fallbackMaterial;
    Material drawn;
};

}  // namespace Engine
