/*
 * Builds the first hero's rig and checks that its animation graph compiled.
 */
#include <gtest/gtest.h>

#include "content/characters/Hero.h"

namespace Wavebreak {
namespace {

TEST(HeroClips, Build) {
    const HeroRig& rig = HeroRigOf(0);
    EXPECT_TRUE(rig.graph->Compiled());
}

}  // namespace
}  // namespace Wavebreak
