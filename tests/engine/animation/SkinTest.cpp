/*
 * Poses an arm, lets the animator fill a renderer's bone matrices, and checks that a bind-pose
 * point at the hand lands where the hand bone now is. The check runs on the character and then on
 * an instantiated copy, whose renderer has to follow its own bones.
 */
#include <gtest/gtest.h>

#include "Rig.h"
#include "engine/render/MeshRenderer.h"

namespace Engine::Testing {
namespace {

using Skinning = AnimatorTest;

TEST_F(Skinning, MatricesTakeBindPoseVerticesToWhereTheBonesAreAlsoInACopy) {
    auto clip = MarkerClip("wave", 0);
    BoneTrack arm;
    arm.bone = "LeftUpperArm";
    arm.rotations = {{0, AngleAxis(-45, kForward)}};
    clip->tracks.push_back(arm);
    auto graph = std::make_shared<AnimatorController>();
    LayerDef base;
    base.states = {State("Wave", clip)};
    graph->layers = {base};
    Animator& animator = Animate(graph);
    MeshRenderer& renderer = character.Add<MeshRenderer>();
    // The template argument names the renderer's field that receives the matrices.
    animator.AddSkin<&MeshRenderer::bones>(renderer);
    // Off the origin, so the check also covers the object's own placement in the matrices.
    character.transform.SetPosition({3, 0, 1});

    const int hand = rig->Find(HumanBone::LeftHand);
    // The fourth column holds the translation, here {-0.8, 1.6, 0}.
    const Vec3 bindHand = Vec3(rig->BindMatrices()[static_cast<size_t>(hand)][3]);  // in the object's space
    const auto check = [&](const MeshRenderer& skinned, const Object& owner) {
        // A failed ASSERT leaves only this lambda, not the whole test.
        ASSERT_EQ(skinned.bones.size(), rig->bones.size());
        const Vec3 placed = Vec3(skinned.bones[static_cast<size_t>(hand)] * Vec4(bindHand, 1));
        const Transform* handBone = owner.Get<Animator>()->GetBoneTransform(HumanBone::LeftHand);
        EXPECT_NEAR(Distance(placed, handBone->Position()), 0, 1e-4f);
        // Matrices left in the bind pose would put the point at exactly this sum, as neither
        // object is rotated.
        EXPECT_GT(Distance(placed, bindHand + owner.transform.Position()), 0.1f);  // the arm did move
    };
    Step();
    check(renderer, character);

    Object& copy = Active().Instantiate(character, Vec3{-2, 0, 0}, kIdentity);
    Step();
    check(*copy.Get<MeshRenderer>(), copy);
}

}  // namespace
}  // namespace Engine::Testing
