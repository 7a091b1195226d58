#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "platform/Namespace.h"

namespace Engine {
class Animator;
class CharacterController;
class Image;
class UiRect;
}  // namespace Engine

namespace Wavebreak {

class OrbitalFollow;
class VirtualCamera;

/// A full-screen touch surface for twin-stick play: a floating move stick on the left half of the screen, a
/// floating aim-and-fire stick in the lower right quarter and a look pad in the upper right quarter. A press puts
/// the pad under the finger and dragging sets its input. Every physics step the hero walks relative to the camera's
/// heading, turns toward the aim stick and fires (`Player::Fire`) once it faces the aimed way within
/// `kFireDegrees`; the look pad turns the hero's virtual camera about the hero.
///
/// Each hold belongs to the finger that began it, and only that finger's release ends it, wherever it lifts: a
/// finger that crosses the screen's middle still lets go of its own stick. A second finger in a held area, and any
/// right-half press while the look pad is held, is ignored.
///
/// Layout: the surface's children "AnalogLeft", "AnalogRight" and "LookDirection" are the pads, each an image
/// whose first child is its knob image. The hero's virtual camera carries an `OrbitalFollow`. The work lies in
/// topic files: set-up, the pointer handlers, and the physics step.
class PlayerController : public Copyable<PlayerController>, public PointerHandler, public DragHandler {
public:
    static constexpr float kDefaultSpeed = 10;
    /// The hero fires once it is this close to the aimed heading, in degrees.
    static constexpr float kFireDegrees = 3;
    /// Two headings this alike count as the same, whatever the angle reads.
    static constexpr float kSameRotationDot = 0.999999f;
    /// The turn toward the aim covers this share of the way per second.
    static constexpr float kTurnRate = 5;
    /// The walk blend values fall toward rest at this share per second.
    static constexpr float kBlendRestRate = 2;
    /// A knob travels this fraction of its pad's size from the middle.
    static constexpr float kKnobTravel = 1.0f / 3;
    /// Degrees the camera turns for a full deflection of the look pad.
    static constexpr float kLookDegrees = 180;
    static constexpr float kShortest = 0.00001f;

    /// The three areas of the screen, one pad each.
    enum class Pad { Move, Aim, Look };

    bool touchLeftAnalog = false, touchRightAnalog = false, touchLook = false;
    Ref<Object> leftAnalogStick, rightAnalogStick, lookDirection;
    /// The hero; set by the scene.
    Ref<Object> player;
    Ref<Object> camLook;
    /// Kept at the camera's heading, with no pitch or roll.
    Ref<Object> cameraForward;
    Ref<Animator> animator;
    Ref<Image> leftImgAnalog, rightImgAnalog, imgLook;
    Ref<Image> leftJoystickImgAnalog, rightJoystickImgAnalog, joystickImgLook;
    /// Stick inputs: x across, y always 0, z up the screen; at most 1 long.
    Vec3 leftInputVectorAnalog{0}, rightInputVectorAnalog{0}, inputVectorLook{0};
    float speed = kDefaultSpeed;
    Ref<UiRect> rectTransform;
    /// x: the camera's pitch, y: the yaw the sticks are measured from, in degrees.
    Vec2 baseRotation{0, 0};
    /// Looked up at start; the walk moves the hero's transform, not the capsule.
    Ref<CharacterController> charController;
    /// A pad's opacity while no finger holds it.
    float restingOpacity = 0;

    Wavebreak::VirtualCamera* virtualCamera() const;
    void SetVirtualCamera(Wavebreak::VirtualCamera* camera);

    /// The pad a press at this point of the surface takes, in pixels from the surface's lower left corner; the
    /// halves are the screen's pixel size divided by 2 in whole numbers.
    static Pad PadAt(Vec2 pixel, int screenWidth, int screenHeight);
    /// A stick's input for a point `p` of its pad's rectangle (about the pad's pivot) of size `rect`; `size` is the
    /// pad's own size. The pad's left or bottom edge reads -1 and its right or top edge +1 for a middle pivot.
    static Vec3 StickInput(Vec2 p, Vec2 rect, Vec2 size);
    /// Whether a hero turned to `hero` faces `target` closely enough to fire.
    static bool FacesAim(const Quat& hero, const Quat& target);

    void OnDrag(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    // Set-up.
    void FindPads();
    // Pointers.
    /// What belongs to one pad: its hold, its object, its knob and its input.
    struct PadParts {
        bool& held;
        Ref<Object>& pad;
        Ref<Image>& knob;
        Vec3& input;
    };
    PadParts Parts(Pad pad);
    /// The press in this surface's rectangle, in pixels from its lower left corner; false when it cannot be read.
    bool SurfacePixel(Vec2 screen, Vec2& pixel) const;
    void Release(const PointerEvent& event);
    void ShowPad(Pad pad, bool shown);
    // The physics step.
    void KeepCameraHeading();
    void TurnAndFire(float step);
    void Look();
    Vec3 MoveDirection() const;
    void BlendWalk(Vec3 direction, float step);
    void Walk(Vec3 direction, float step);
    Transform* CameraTransform() const;

    Ref<Wavebreak::VirtualCamera> virtualCameraStore;
    Ref<OrbitalFollow> orbit;
    /// Which pad each finger began holding; its release lets go of that pad alone.
    std::map<int, Pad> fingers;
};

}  // namespace Wavebreak
