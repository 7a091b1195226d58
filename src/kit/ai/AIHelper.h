#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "kit/Namespace.h"

namespace Engine {
class Object;
}  // namespace Engine

/// The records of the kit's enemy AI that the rest of the kit shares.
namespace Halvorn::Brask::Scripts::AIHelper {

enum class OpponentsDetectionType { Vision, Hearing, CloseRange, All };
enum class AttackTypes { Bullets, Rockets, Fire, Melee };

/// One hit zone of an enemy described by hand: a collider and its damage factor, in place of the bone table.
struct GenericCollider {
    std::string name;
    Ref<Object> collider;  ///< The object that carries the collider.
    float damageMultiplier = 1;
};

}  // namespace Halvorn::Brask::Scripts::AIHelper
