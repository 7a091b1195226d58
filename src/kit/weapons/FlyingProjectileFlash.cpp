// The flash grenade's blinding, apart from the flight: it reaches the camera's post effects and the HUD.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/MotionBlur.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/FlyingProjectile.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts {
namespace {

// Measured from the projectile's own position.
constexpr float kFlashReach = 20;
constexpr float kBlurShutter = 360;
constexpr int kBlurSamples = 10;
constexpr float kBlurBlending = 1;

Camera* CharacterCameraOf(const Controller& character) {
    return character.thisCamera ? character.thisCamera->Get<Camera>() : nullptr;
}

}  // namespace

// Calls AIController::SeeFlash before it looks for characters. A character is blinded only when
// its own camera can see the projectile, so facing away spares it, and so does having no camera or
// no inventory manager.
void FlyingProjectile::Flash() {
    AIController::SeeFlash(GetTransform());
    for (Collider* collider : Physics::OverlapSphere(GetTransform().Position(), kFlashReach)) {
        auto* character = collider->Get<Controller>();
        if (!character || !character->inventoryManager) continue;
        const Camera* camera = CharacterCameraOf(*character);
        if (camera && Helper::canSeeObject(Owner(), *camera)) FlashEffect(*collider);
    }
}

// Looks for the character on the collider's root, so a collider on a child object works too.
// Remote characters are left alone. The timeout, the blur and the HUD are handled separately: a
// character that lacks one still gets the others.
void FlyingProjectile::FlashEffect(Collider& obj) {
    auto* character = obj.Owner().Root().Get<Controller>();
    if (!character || character->isRemoteCharacter) return;
    if (auto* inventory = dynamic_cast<WeaponInventory*>(character->inventoryManager.Get()))
        inventory->ResetFlashTimeout();
    if (character->thisCamera) {
        auto& blur = character->thisCamera->Require<MotionBlur>();
        // Fixed values, not increments, so a second flash does not build up a stronger blur.
        blur.shutterAngle = kBlurShutter;
        blur.samples = kBlurSamples;
        blur.frameBlending = kBlurBlending;
    }
    if (auto* hud = dynamic_cast<WeaponHud*>(character->UIManager.Get())) hud->ShowFlash();
}

}  // namespace Halvorn::Brask::Scripts
