/*
 * Builds the fallback materials for decals, particles and ribbons on request and shares each
 * through a static weak pointer. All start from one unlit, transparent, shadowless base, and a
 * decal then turns lighting and shadow receiving back on. The cache itself keeps nothing alive, so
 * a caller must hold the returned pointer for as long as it draws with the material.
 */
#include "engine/render/effects/EffectMaterials.h"

#include "engine/render/effects/EffectTextures.h"

namespace Engine::EffectMaterials {

namespace {

/// Depth steps a decal is pulled toward the camera, on top of its small lift off the surface, so that it never
/// flickers through what it lies on.
constexpr float kDecalDepthBias = 2;

Material Unshadowed() {
    Material material;
    material.shading = Material::Shading::Unlit;
    material.blend = Material::Blend::Transparent;
    material.castsShadows = false;
    material.receivesShadows = false;
    material.depthWrite = false;
    material.doubleSided = true;
    return material;
}

// Runs `make` only when the slot is empty or its material has died; otherwise the caller joins the
// existing owners.
std::shared_ptr<Material> Cached(std::weak_ptr<Material>& slot, Material (*make)()) {
    if (auto held = slot.lock()) return held;
    auto made = std::make_shared<Material>(make());
    slot = made;
    return made;
}

Material MakeParticle() {
    Material material = Unshadowed();
    material.texture = EffectTextures::Get(EffectTextures::Kind::SoftRound);
    return material;
}

}  // namespace

std::shared_ptr<Material> Decal(EffectTextures::Kind kind) {
    static std::weak_ptr<Material> slots[EffectTextures::kKindCount];
    // The enumerator's value is the index, so `kKindCount` must grow with `Kind` or a new kind
    // would reach past the array.
    std::weak_ptr<Material>& slot = slots[static_cast<size_t>(kind)];
    if (auto held = slot.lock()) return held;
    Material material = Unshadowed();
    material.shading = Material::Shading::Lit;
    material.receivesShadows = true;
    material.doubleSided = false;
    material.depthBias = kDecalDepthBias;
    material.texture = EffectTextures::Get(kind);
    auto made = std::make_shared<Material>(std::move(material));
    slot = made;
    return made;
}

std::shared_ptr<Material> Particle() {
    static std::weak_ptr<Material> slot;
    return Cached(slot, MakeParticle);
}

std::shared_ptr<Material> Ribbon() {
    static std::weak_ptr<Material> slot;
    return Cached(slot, Unshadowed);
}

}  // namespace Engine::EffectMaterials
