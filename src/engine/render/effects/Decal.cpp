/*
 * Places, ages and draws quads that lie on surfaces. Each update advances the age, from which the
 * opacity is worked out at drawing time; at the end of its lifetime the object is destroyed or
 * hidden. Decals share one quad mesh, but each draws with its own tinted copy of a material.
 */
#include "engine/render/effects/Decal.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/effects/EffectMaterials.h"
#include "engine/render/effects/EffectTextures.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

/// A unit square in the xy plane, seen from +z: corners clockwise from the viewer's bottom left.
MeshData UnitQuad() {
    MeshData quad;
    quad.positions = {{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}};
    quad.normals.assign(4, kForward);
    quad.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    return quad;
}

std::shared_ptr<Mesh> SharedQuad() {
    // Weak, so the mesh lives only as long as some decal holds it and is made anew after that.
    static std::weak_ptr<Mesh> slot;
    if (auto held = slot.lock()) return held;
    auto made = std::make_shared<Mesh>(UnitQuad());
    slot = made;
    return made;
}

}  // namespace

SurfacePlacement PlaceOnSurface(Vec3 point, Vec3 normal, float offset, float spinDegrees) {
    Vec3 out = Normalized(normal);
    if (IsUnset(out)) out = kUp;
    // An up direction nearly parallel to the facing leaves the turn undefined, so within about 8
    // degrees of vertical another axis is used.
    Vec3 up = std::fabs(Dot(out, kUp)) > 0.99f ? kForward : kUp;
    Quat facing = LookRotation(out, up);
    return {point + out * offset, AngleAxis(spinDegrees, out) * facing};
}

float DecalOpacity(float age, float lifetime, float fadeDuration) {
    if (lifetime <= 0) return 1;
    // With lifetime 30 and fade 2, age 28 still gives 1, 29 gives 0.5 and 30 gives 0. A fade of 0
    // skips the division and cuts off at the end.
    if (age >= lifetime) return 0;
    float left = lifetime - age;
    return fadeDuration > 0 && left < fadeDuration ? left / fadeDuration : 1;
}

void Decal::OnUpdate() {
    Advance(Time::DeltaTime());
}

void Decal::Advance(float deltaTime) {
    age += deltaTime;
    if (lifetime <= 0 || age < lifetime) return;
    if (destroyWhenFaded)
        Destroy(Owner());
    else
        Owner().SetActive(false);
}

void Decal::CollectDrawItems(const ViewInfo& /*view*/, std::vector<DrawItem>& items) {
    float opacity = Opacity();
    if (opacity <= 0) return;
    if (!quad) quad = SharedQuad();
    if (!material && !fallbackMaterial) fallbackMaterial = EffectMaterials::Decal(EffectTextures::Kind::BulletHole);
    // A copy, so fading leaves the shared material alone; a member, because the draw item keeps a
    // pointer to it after this returns.
    drawn = material ? *material : *fallbackMaterial;
    Color tint = drawn.color * color;
    drawn.color = tint.WithAlpha(tint.a * opacity);
    const Transform& transform = GetTransform();
    Mat4 world = TRS(transform.Position(), transform.Rotation(), Vec3{size.x, size.y, 1});
    items.push_back({quad.get(), &drawn, world, quad->LocalBounds().Transformed(world), nullptr});
}

}  // namespace Engine
