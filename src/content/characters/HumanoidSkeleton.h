#pragma once

#include <memory>

#include "engine/animation/Skeleton.h"

namespace Wavebreak {

/// The body measures a humanoid skeleton is built from. Lengths in metres; the factors scale a part of the default
/// body. A titan is the default body scaled by its transform, not by these.
struct BodyProportions {
    float height = 1.8f;         ///< Sole to crown, standing.
    float shoulderWidth = 0.5f;  ///< Between the shoulder joints.
    float hipWidth = 0.2f;       ///< Between the hip joints.
    float armLength = 1;         ///< Factor on the default arm.
    float legLength = 1;         ///< Factor on the default leg.
    float headSize = 1;          ///< Factor on the default head.

    bool operator==(const BodyProportions&) const = default;
};

/// Whether the hands carry finger bones. Heroes hold their guns with them; enemies, whose models have none, save the
/// thirty bones.
enum class Fingers { None, Jointed };

/// The one skeleton of every hero and humanoid enemy: hips, spine, chest, neck, head, shoulders, arms, hands
/// (with `Fingers::Jointed`, three joints to each of the five fingers), legs, feet and toes, named and mapped as
/// their humanoid bones. The bind pose stands upright facing +z with the arms hanging down, the palms facing in,
/// and the soles at y = 0 of the character's own space. Each finger bone's x axis is the one it curls about:
/// positive degrees close the hand.
std::shared_ptr<const Engine::Skeleton> HumanoidSkeleton(const BodyProportions& body = {},
                                                         Fingers fingers = Fingers::None);

/// The height of the ankle joint above the sole in the bind pose, for a body.
float AnkleHeight(const BodyProportions& body);

}  // namespace Wavebreak
