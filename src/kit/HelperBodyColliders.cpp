/*
 * Turns a character's bones or listed colliders into hit zones. Both ManageBodyColliders overloads
 * pass their entries to a ManageBodyCollider overload, and AddZone there adds the component, links
 * it to the controller and appends it to allBodyColliders. Each run appends again, so a character
 * should go through this once.
 */
#include <array>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "kit/BodyPartCollider.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"

namespace Halvorn::Brask::Scripts::Helper {
namespace {

using BodyPart = BodyPartCollider::BodyPart;

/// The body part of each of the eleven bone slots.
constexpr std::array<BodyPart, AIController::kBodyPartCount> kZones{
    BodyPart::Body, BodyPart::Body,  BodyPart::Head,  BodyPart::Legs,  BodyPart::Legs,  BodyPart::Legs,
    BodyPart::Legs, BodyPart::Hands, BodyPart::Hands, BodyPart::Hands, BodyPart::Hands,
};

// The multiplier is copied into the zone at set-up, so changing the controller's values later
// doesn't reach zones already made.
float MultiplierOf(const AIController& controller, BodyPart part) {
    switch (part) {
        case BodyPart::Head: return controller.headMultiplier;
        case BodyPart::Hands: return controller.handsMultiplier;
        case BodyPart::Legs: return controller.legsMultiplier;
        case BodyPart::Body: break;
    }
    return controller.bodyMultiplier;
}

BodyPartCollider& AddZone(Object& bone, AIController& controller, float multiplier) {
    auto& zone = bone.Add<BodyPartCollider>();
    controller.allBodyColliders.emplace_back(&zone);
    zone.aiController = &controller;
    zone.damageMultiplayer = multiplier;
    return zone;
}

}  // namespace

// The list's order decides the part: index 2 becomes the head whatever the bone is called. Bones
// past the eleventh get no zone, and an empty slot is skipped without shifting those after it.
void ManageBodyColliders(const std::vector<Ref<Object>>& BodyParts, AIController& controller) {
    for (size_t i = 0; i < kZones.size() && i < BodyParts.size(); ++i)
        ManageBodyCollider(BodyParts[i].Get(), controller, kZones[i], MultiplierOf(controller, kZones[i]));
    // Runs after the loop because the first bone's zone exists only then. If slot 0 is empty, the
    // flag doesn't pass to the next bone.
    if (BodyParts.empty() || !BodyParts[0]) return;
    if (auto* first = BodyParts[0]->Get<BodyPartCollider>()) first->checkColliders = true;
}

void ManageBodyCollider(Object* bodyPart, AIController& controller, BodyPartCollider::BodyPart bodyPartType,
                        float multiplier) {
    if (!bodyPart) return;
    AddZone(*bodyPart, controller, multiplier).bodyPart = bodyPartType;
    // Ragdoll bones carry their own bodies; alive, the animation moves them.
    if (auto* body = bodyPart->Get<Rigidbody>()) body->isKinematic = true;
}

void ManageBodyColliders(const std::vector<AIHelper::GenericCollider>& colliders, AIController& controller) {
    for (size_t i = 0; i < colliders.size(); ++i)
        ManageBodyCollider(colliders[i].collider.Get(), controller, colliders[i].damageMultiplier, i == 0);
}

// Unlike the bone version, this sets no bodyPart and leaves a Rigidbody on the object as it is.
void ManageBodyCollider(Object* collider, AIController& controller, float multiplier, bool firstCollider) {
    if (!collider) return;
    BodyPartCollider& zone = AddZone(*collider, controller, multiplier);
    if (firstCollider) zone.checkColliders = true;
}

}  // namespace Halvorn::Brask::Scripts::Helper
