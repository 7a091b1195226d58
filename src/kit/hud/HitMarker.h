#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Engine {
class Image;
}

namespace Halvorn::Brask::Scripts {

class Controller;

/// A damage-direction marker on the HUD: a copy of one of the HUD's marker pictures that stands on the screen's
/// edge (or on a circle about the centre) on the side a hit came from, seen from where the camera looks, and
/// points at the centre. Hits within 50 degrees of a live marker refresh that marker instead of adding one. It
/// appears 0.1 s after it is made, stays 2.5 s after its last refresh, then fades and is destroyed. It is destroyed
/// at once when its character is gone, has no camera rig or is dead, and leaves the character's `hitMarkers`
/// whenever it is destroyed. Made by `CharacterHelper::CreateHitMarker`.
class HitMarker : public Component {
public:
    /// The world point the hit came from.
    Vec3 targetPosition{0, 0, 0};
    Ref<Controller> player;
    /// The attacker when known; its distance sizes the marker.
    Ref<Object> enemy;
    Ref<Engine::Image> image;
    /// Screen centre, pixels.
    Vec2 center{0, 0};
    float halfHeightScreen = 0;
    float halfWeightScreen = 0;
    /// Degrees in (-180, 180]: 0 straight ahead of the camera, positive to the right.
    float angleBetweenEnemyAndPlayer = 0;
    /// Pixels at 1080 lines, or -1 to run along the screen's edge.
    int circleRadius = -1;
    /// Registered with the character and sized.
    bool setPosition = false;

    /// Shows the marker fully again and restarts its time.
    void Restart();
    /// Scales the marker by the attacker's distance; nothing without an attacker.
    void CalculateSize();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool PlayerLost() const;
    void PointAtCentre();
    float HitAngle() const;
    /// False when a marker of about the same direction took the hit, and this one is going.
    bool Register();
    void Place();
    void SetAlpha(float alpha);
    float Alpha() const;
    Routine DestroyTimeout();
    Routine EnableColor();
    Routine Destroy();
};

/// Where hit markers stand, as plain functions of the screen (pixels, origin bottom left).
namespace HitMarkerPlacement {
/// The distance from the centre to the screen's edge along `angle` (0 up, 90 right), for a screen of those half
/// sizes.
float EdgeDistance(float angle, float halfWidth, float halfHeight);
/// The point `distance` from the centre along `angle`, held inside the screen.
Vec2 Position(Vec2 center, float angle, float distance, Vec2 screen);
}  // namespace HitMarkerPlacement

}  // namespace Halvorn::Brask::Scripts

namespace Halvorn::Brask::Scripts::CharacterHelper {
/// Shows a marker on the character's HUD pointing toward `targetPosition`, from a copy of a marker template drawn
/// at random; nothing when the HUD has no templates. `enemy` is the attacker, or null.
void CreateHitMarker(Controller& controller, Object* enemy, Vec3 targetPosition);
}  // namespace Halvorn::Brask::Scripts::CharacterHelper
