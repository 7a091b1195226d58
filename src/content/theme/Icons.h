#pragma once

#include "engine/ui/Sprite.h"
#include "platform/Namespace.h"

/// White icons, to be tinted by the image that shows them. To add one, declare it here and give its shape in
/// `Icons.cpp`; full-colour art is in `Pictures.h`.
namespace Wavebreak::Icons {

/// A white icon from a shape on the icon grid: -50 to 50 both ways, y up.
Sprite FromShape(const Shape& shape);

// Pages
Sprite Back();
Sprite Next();
Sprite Close();
Sprite Check();
Sprite Plus();
Sprite Minus();
Sprite Play();
Sprite Pause();
Sprite Home();
Sprite Gear();
Sprite Lock();
Sprite Video();
Sprite Star();
Sprite Person();
Sprite Calendar();
Sprite Gift();
Sprite Cart();
Sprite Music();
Sprite Speaker();
Sprite Globe();
Sprite Display();
Sprite Chat();
Sprite Info();
Sprite Trophy();
Sprite Clock();
Sprite LevelUp();
Sprite Spinner();

// Play
Sprite Heart();
Sprite Medkit();
Sprite Skull();
Sprite Crosshair();
Sprite Bullet();
Sprite Ammo();
Sprite Gun();
Sprite Grenade();
Sprite Knife();
Sprite Reload();
Sprite Swap();
Sprite Jump();
Sprite Crouch();
Sprite Run();
Sprite Hand();
Sprite Camera();
Sprite Eye();
Sprite Bolt();
Sprite Shield();
Sprite Burst();
Sprite Flag();
Sprite Arrow();     ///< Points up.
Sprite HitArrow();  ///< The arrow pointing right.

}  // namespace Wavebreak::Icons
