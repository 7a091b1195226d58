/*
 * Fills a surface's effects and sounds from its shared material on creation; later changes to the
 * material's pointers are not picked up.
 */
#include "kit/weapons/Surface.h"

namespace Halvorn::Brask::Scripts {

void Surface::OnCreate() {
    if (!Material) return;
    Sparks = Material->Sparks;
    Hit = Material->Hit;
    HitAudio = Material->HitAudio;
    ShellDropSounds = Material->ShellDropSounds;
    CharacterFootstepsSounds = Material->CharacterFootstepsSounds;
    EnemyFootstepsSounds = Material->EnemyFootstepsSounds;
}

}  // namespace Halvorn::Brask::Scripts
