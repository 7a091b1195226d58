#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Engine {
class AudioClip;
}

namespace Halvorn::Brask::Scripts {

/// A surface kind shared by any number of surfaces: impact effects, shell and footstep sounds, and how bullets
/// behave on it (percent chance that a grazing shot ricochets, thickness in metres a shot passes through).
struct SurfaceParameters {
    using Sounds = std::vector<std::shared_ptr<const AudioClip>>;
    struct FootstepsSounds {
        Sounds FootstepsAudios;
    };

    Ref<Object> Sparks;
    Ref<Object> Hit;
    std::shared_ptr<const AudioClip> HitAudio;
    std::shared_ptr<Sounds> ShellDropSounds;
    std::shared_ptr<std::vector<FootstepsSounds>> CharacterFootstepsSounds =
        std::make_shared<std::vector<FootstepsSounds>>();
    std::shared_ptr<std::vector<FootstepsSounds>> EnemyFootstepsSounds =
        std::make_shared<std::vector<FootstepsSounds>>();
    int currentCharacterTag = 0, currentEnemyTag = 0, tagsCount = 0, inspectorTab = 0, stepsTab = 0;
    int ricochetChance = 50;
    float penetrationWidth = 1;
    bool stepsForAllEnemies = false;
};

/// Marks level geometry with a surface kind. With `Material` set, its effects and sounds are taken from the shared
/// asset when the component is created (the lists stay the asset's own); without it the surface keeps its own
/// values, and bullets leave no effect on it and never ricochet or pass through.
class Surface : public Copyable<Surface> {
public:
    Surface() = default;
    /// A surface of a shared kind, filled from it when created.
    explicit Surface(std::shared_ptr<const SurfaceParameters> material) : Material(std::move(material)) {}

    std::shared_ptr<const SurfaceParameters> Material;
    Ref<Object> Sparks;
    Ref<Object> Hit;
    std::shared_ptr<const AudioClip> HitAudio;
    std::shared_ptr<SurfaceParameters::Sounds> ShellDropSounds;
    std::shared_ptr<std::vector<SurfaceParameters::FootstepsSounds>> CharacterFootstepsSounds;
    std::shared_ptr<std::vector<SurfaceParameters::FootstepsSounds>> EnemyFootstepsSounds;
    Ref<Object> Shadow;

protected:
    void OnCreate() override;
};

}  // namespace Halvorn::Brask::Scripts
