/*
 * Builds heroes: bone objects, a skinned mesh and an animator on the hero graph. Skeleton, clips
 * and graph are costly to make, so they are kept per body shape and shared, while each hero gets a
 * mesh and material of its own. `SpawnHero` and `AddHeroModels` both end up in `DressHero`, which
 * takes the shared part from `HeroRigOf`.
 */
#include "content/characters/Hero.h"

#include <algorithm>
#include <map>

#include "content/characters/HeroGraph.h"
#include "content/characters/HeroLooks.h"
#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kModelSmoothness = 0.35f;

// Needs at least one look, or the range would be empty.
int ClampSkin(int skin) {
    return std::clamp(skin, 0, static_cast<int>(HeroLooks().size()) - 1);
}

/// The first skin built like this one: skins of one body share a rig.
int FirstOfBody(int skin) {
    // The search ends at `skin` itself at the latest, so `skin` must already be in range.
    const std::span<const HeroLook> looks = HeroLooks();
    const BodyProportions& body = looks[static_cast<size_t>(skin)].body;
    int first = 0;
    while (looks[static_cast<size_t>(first)].body != body) ++first;
    return first;
}

}  // namespace

const HeroRig& HeroRigOf(int skin) {
    // A map keeps its entries in place as it grows, so references handed out earlier stay valid
    // when another body's rig is added.
    static std::map<int, HeroRig> rigs;
    const int index = FirstOfBody(ClampSkin(skin));
    auto found = rigs.find(index);
    if (found != rigs.end()) return found->second;
    HeroRig rig;
    rig.skeleton = HumanoidSkeleton(HeroLooks()[static_cast<size_t>(index)].body, Fingers::Jointed);
    rig.clips = BuildHeroClips(*rig.skeleton);
    rig.graph = HeroAnimatorGraph(rig.clips);
    return rigs.emplace(index, std::move(rig)).first->second;
}

Object& SpawnHero(Scene& scene, int skin, Vec3 position) {
    Object& hero = scene.CreateObject("Hero");
    hero.transform.SetPosition(position);
    DressHero(hero, skin);
    return hero;
}

void DressHero(Object& hero, int skin) {
    const HeroRig& rig = HeroRigOf(skin);
    rig.skeleton->BuildObjects(hero);
    auto material = std::make_shared<Material>();
    material->smoothness = kModelSmoothness;
    // The mesh follows the skin's own look, even where its rig is shared with another skin.
    auto mesh = std::make_shared<Mesh>(BuildHeroMesh(HeroLooks()[static_cast<size_t>(ClampSkin(skin))], *rig.skeleton));
    MeshRenderer& renderer = hero.Add<MeshRenderer>(std::move(mesh), std::move(material));
    Animator& animator = hero.Add<Animator>(rig.graph, rig.skeleton);
    animator.AddSkin<&MeshRenderer::bones>(renderer);
}

void AddHeroModels(Scene& scene, Object& parent) {
    for (int skin = 0; skin < static_cast<int>(HeroLooks().size()); ++skin) {
        Object& hero = SpawnHero(scene, skin, Vec3{0});
        hero.name = HeroLooks()[static_cast<size_t>(skin)].name;
        hero.SetParent(&parent, false);
        hero.SetActive(false);
    }
}

}  // namespace Wavebreak
