/*
 * Hands out decals for impacts from a limited, reused set. `Place` gets one from `Take`,
 * overwrites its look and position, restarts its age and shows it. `Take` moves whatever it picks
 * to the back of `decals`, which keeps the list in order of placing.
 */
#include "engine/render/effects/DecalPool.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

constexpr float kFullTurn = 360;

}  // namespace

void DecalPool::OnCreate() {
    // A generator of its own, so decals leave the game's sequence alone.
    random.Seed(Random::Source().Next());
}

Decal& DecalPool::Place(const DecalSpec& spec, Vec3 point, Vec3 normal, Object* stuckTo) {
    Decal& decal = Take(stuckTo);
    // A value of 0.25 turns the decal by 90 degrees; without spin no number is drawn.
    float spin = spec.randomSpin ? random.Value01() * kFullTurn : 0;
    SurfacePlacement placement = PlaceOnSurface(point, normal, spec.offset, spin);
    Object& object = decal.Owner();
    object.transform.SetPositionAndRotation(placement.position, placement.rotation);
    decal.material = spec.material;
    decal.size = spec.size;
    decal.color = spec.color;
    decal.lifetime = spec.lifetime;
    decal.fadeDuration = spec.fadeDuration;
    // A reused decal may be past its lifetime and would otherwise be hidden again at its next
    // update.
    decal.Restart();
    object.SetActive(true);
    return decal;
}

Decal& DecalPool::Take(Object* stuckTo) {
    // Decals can die with the object they were stuck to. They must go first, as the search below
    // follows each reference unchecked.
    std::erase_if(decals, [](const Ref<Decal>& decal) { return !decal || decal->Owner().IsDestroyed(); });
    auto hidden = std::find_if(decals.begin(), decals.end(),
                               [](const Ref<Decal>& decal) { return !decal->Owner().ActiveSelf(); });
    Decal* chosen = nullptr;
    if (hidden != decals.end()) {
        chosen = hidden->Get();
        decals.erase(hidden);
    } else if (static_cast<int>(decals.size()) < std::max(capacity, 1)) {
        Object& object = Owner().OwnerScene().CreateObject("Decal", &Owner());
        object.SetActive(false);
        chosen = &object.Add<Decal>();
        // Makes an expired decal hide itself, which is how the search above finds it for reuse.
        chosen->destroyWhenFaded = false;
    } else {
        // The list cannot be empty here, since it holds at least max(capacity, 1) decals. Lowering
        // `capacity` later removes none; it only stops new ones.
        chosen = decals.front().Get();
        decals.erase(decals.begin());
    }
    decals.emplace_back(chosen);
    chosen->Owner().SetParent(stuckTo ? stuckTo : &Owner(), false);
    return *chosen;
}

int DecalPool::ShownCount() const {
    return static_cast<int>(std::count_if(decals.begin(), decals.end(), [](const Ref<Decal>& decal) {
        return decal && !decal->Owner().IsDestroyed() && decal->Owner().ActiveSelf();
    }));
}

// Skips dead entries itself, because they stay in the list until the next `Take`.
int DecalPool::HeldCount() const {
    return static_cast<int>(std::count_if(
        decals.begin(), decals.end(), [](const Ref<Decal>& decal) { return decal && !decal->Owner().IsDestroyed(); }));
}

}  // namespace Engine
