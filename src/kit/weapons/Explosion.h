#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Engine {
class Collider;
class Texture;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

class AIController;
class Controller;

/// The blast of a detonating rocket or grenade, added to the copy of its explosion template. On its first frame it
/// damages every kit character and kit enemy touching `radius` once each with the flat `damage`, pushes loose rigid
/// bodies, sets off other projectiles in reach and shows the owner a marker when their own blast hurts them; then
/// the object goes (after 5 s, unless its particle system removes it). A blast owned by a kit enemy spares kit
/// enemies; one with no owner damages nothing.
class Explosion : public Copyable<Explosion> {
public:
    float radius = 2;
    /// Rigid bodies receive 50 times this.
    float force = 100;
    float time = 1;  ///< Not read.
    float damage = 0;
    /// The projectile that made this blast; it is not set off again.
    int instanceId = 0;
    std::string ownerName;
    bool applyForce = false;
    Ref<Controller> characterOwner;
    Ref<AIController> aiOwner;
    Vec3 startPosition{0, 0, 0};
    std::shared_ptr<Texture> weaponImage;

protected:
    void OnStart() override;

private:
    void ExplosionProcess();
    void HitEnemy(Object& root);
    void Push(Collider& collider, Object& root, Vec3 center);
    void HitCharacter(Collider& collider, Object& root, Vec3 center);
    void Chain(Collider& collider);
    void ScheduleRemoval();

    std::vector<int> charactersIds;
    std::vector<int> enemiesIds;
};

}  // namespace Halvorn::Brask::Scripts
