#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/Namespace.h"

namespace Engine {
class AudioSource;
}

namespace Halvorn::Brask::Scripts {

/// What one kind of level surface sounds and looks like when it is hit or walked on, shared by every surface of that
/// kind.
struct SurfaceParameters {
    /// One footstep set: a clip is drawn at random from it at every step.
    struct FootstepsSounds {
        std::vector<ClipRef> FootstepsAudios;
    };

    Ref<Object> Sparks;  ///< Impact sparks template.
    Ref<Object> Hit;     ///< Hit decal template.
    ClipRef HitAudio;
    std::vector<ClipRef> ShellDropSounds;
    /// Indexed by the character's footstep tag and by the enemy's type.
    std::vector<FootstepsSounds> CharacterFootstepsSounds;
    std::vector<FootstepsSounds> EnemyFootstepsSounds;
    int currentCharacterTag = 0, currentEnemyTag = 0, tagsCount = 0, inspectorTab = 0, stepsTab = 0;  ///< Not read.
    int ricochetChance = 50;          ///< Percent chance that a grazing bullet glances off.
    float penetrationWidth = 1;       ///< Thickness a bullet passes through.
    bool stepsForAllEnemies = false;  ///< Not read.
};

/// Marks level geometry with a surface kind. Readers take its own fields, which the shared `Material` fills when
/// the component is created; without `Material` the fields stay as set, and footsteps on it play nothing.
class Surface : public Copyable<Surface> {
public:
    Surface() = default;
    explicit Surface(std::shared_ptr<const SurfaceParameters> material) : Material(std::move(material)) {}

    std::shared_ptr<const SurfaceParameters> Material;
    Ref<Object> Sparks;
    Ref<Object> Hit;
    ClipRef HitAudio;
    std::vector<ClipRef> ShellDropSounds;
    std::vector<SurfaceParameters::FootstepsSounds> CharacterFootstepsSounds;
    std::vector<SurfaceParameters::FootstepsSounds> EnemyFootstepsSounds;
    Ref<Object> Shadow;  ///< Not read.

protected:
    void OnCreate() override;
};

namespace CharacterHelper {

/// Plays one clip drawn from the surface's footstep set `tagIndex` on `source`, at `volume` (at most 1): the
/// character sets when `type` is "character", else the enemy sets. Nothing plays without the surface's `Material`
/// or when the set is missing or empty.
void PlayStepSound(const Surface* surface, AudioSource& source, int tagIndex, float volume, std::string_view type);

}  // namespace CharacterHelper
}  // namespace Halvorn::Brask::Scripts
