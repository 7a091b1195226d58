#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Engine {
class AudioSource;
class BoxCollider;
class Rigidbody;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

/// A spent case thrown out of a firing weapon. On its first frame it leaves its parent and flies off along the
/// forward axis of `ShellPoint` (the weapon's ejection point) at 1 to 3 metres a second, tumbled a little. A
/// trigger five times its size feels the ground: on the first `Surface` it meets it plays one of the surface's
/// drop sounds, settles for half a second, then lies still and is removed 10 s after landing. A shell that never
/// meets a surface is left alone.
class ShellControll : public Copyable<ShellControll> {
public:
    Ref<AudioSource> _audio;
    Ref<Rigidbody> _rigidbody;
    float ShellSpeed = 0;  ///< Not read: the throw speed is drawn.
    Ref<Object> ShellPoint;

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void AddParts();
    void Throw();
    Routine RigidbodyTimeout();

    Ref<BoxCollider> feeler;
    bool landed = false;
};

}  // namespace Halvorn::Brask::Scripts
