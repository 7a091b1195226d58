/*
 * Drives footstep playback with a surface, a set index and a character type, then reads back the
 * clip left on the audio source. A clip is expected only when the surface was built with a
 * material and the index names a set that holds clips; every other case must leave the source
 * without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/StepSounds.h"
#include "kit/weapons/Surface.h"

namespace Halvorn::Brask::Scripts {
namespace {

ClipRef Clip(const char* name) {
    const std::vector<float> samples(64, 0.1f);
    return std::make_shared<AudioClip>(name, 1, 22050, samples);
}

TEST(StepSoundsTest, AStepPlaysAClipOfTheTaggedSetOnlyWhenTheSurfaceHasItsMaterialAndTheSetHasClips) {
    Runtime runtime;
    auto material = std::make_shared<SurfaceParameters>();
    // Each filled set holds a single clip, so whichever way a clip is picked from it the result is
    // known.
    const ClipRef step = Clip("Step"), growl = Clip("Growl");
    *material->CharacterFootstepsSounds = {{{step}}, {}};
    *material->EnemyFootstepsSounds = {{{growl}}};
    Object& ground = Scenes::Active().CreateObject("Ground");
    const Surface& surface = ground.Add<Surface>(material);
    ASSERT_EQ(surface.CharacterFootstepsSounds, material->CharacterFootstepsSounds) << "the material's own sets";
    Object& bare = Scenes::Active().CreateObject("Bare");
    // This surface has the clip sets but no material, so it shows that sets alone do not make a
    // sound.
    Surface& unset = bare.Add<Surface>();
    unset.CharacterFootstepsSounds = material->CharacterFootstepsSounds;
    struct Case {
        const Surface* surface;
        int tag;
        const char* type;
        ClipRef heard;
    };
    // Index 1 is a set that exists but is empty, 2 is one past the end and -1 is below the range.
    for (const Case& c : {Case{&surface, 0, "character", step}, Case{&surface, 0, "enemy", growl},
                          Case{&surface, 1, "character", nullptr}, Case{&surface, 2, "character", nullptr},
                          Case{&surface, -1, "character", nullptr}, Case{&unset, 0, "character", nullptr},
                          Case{nullptr, 0, "character", nullptr}}) {
        // A new source per case keeps a clip from an earlier case from being mistaken for this
        // one's result.
        AudioSource& source = Scenes::Active().CreateObject("Feet").Add<AudioSource>();
        CharacterHelper::PlayStepSound(c.surface, source, c.tag, 1.4f, c.type);
        EXPECT_EQ(source.clip, c.heard) << c.tag << " " << c.type;
        if (c.heard) {
            EXPECT_FLOAT_EQ(source.volume, 1) << "at most full volume";
        }
    }
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
