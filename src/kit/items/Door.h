#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// A door whose leaf slides between two local positions. It opens while a collider tagged "Player" stands in the
/// trigger on the door's object, at `speed` metres a second; with `automaticallyClose` it closes again 3 s after
/// the player has left, otherwise it stays as it is. With `saveStatus` an opened door is remembered under its
/// object's name in the preferences and starts open in every later run; the key is never removed.
class Door : public Copyable<Door> {
public:
    Ref<Object> door;  ///< The moving leaf.
    Vec3 openedPosition{0, 0, 0};
    Vec3 closedPosition{0, 0, 0};
    bool saveStatus = false;
    bool automaticallyClose = false;
    float speed = 0;
    bool openDoor = false;
    /// Seconds since the player left, while closing is pending.
    float timeout = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Slide(Vec3 toward, float frameTime);
};

}  // namespace Halvorn::Brask::Scripts
