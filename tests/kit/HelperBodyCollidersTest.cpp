/*
 * Checks how Helper::ManageBodyColliders puts damage zones on an enemy's bones, and how the button
 * and canvas helpers behave. One overload works from the enemy's fixed bone slots and its damage
 * factors, the other from a hand-made list with its own factors. Both leave their zones on the
 * bones and in the enemy's allBodyColliders, which the cases read back. The fixture builds a new
 * enemy with bones for each case, so zones from one do not reach the next.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using BodyPart = BodyPartCollider::BodyPart;

// An enemy with distinct damage factors and ragdoll bones on all slots but the legs.
class HelperBodyCollidersTest : public testing::Test {
protected:
    void SetUp() override {
        enemy = &Scenes::Active().CreateObject("Enemy").Add<AIController>();
        // The four factors differ, so a zone that took the wrong one shows up in its damage value.
        enemy->headMultiplier = 4;
        enemy->bodyMultiplier = 1;
        enemy->handsMultiplier = 0.5f;
        enemy->legsMultiplier = 0.75f;
        for (int i = 0; i < AIController::kBodyPartCount; ++i) {
            // Slots 3 to 6 stay empty, which leaves seven bones and so the seven zones that the
            // table case expects.
            if (i >= 3 && i <= 6) continue;
            Object& bone = Scenes::Active().CreateObject("Bone" + std::to_string(i), &enemy->Owner());
            bone.Add<Rigidbody>();
            enemy->BodyParts[i] = &bone;
        }
    }
    static BodyPartCollider* ZoneOn(const Ref<Object>& bone) { return bone->Get<BodyPartCollider>(); }

    Runtime runtime;
    AIController* enemy = nullptr;
};

TEST_F(HelperBodyCollidersTest, BonesGetZonesByTheTableAndEmptySlotsAreSkipped) {
    Helper::ManageBodyColliders(enemy->BodyParts, *enemy);
    ASSERT_EQ(enemy->allBodyColliders.size(), 7u);
    const std::tuple<int, BodyPart, float> expected[] = {
        {0, BodyPart::Body, 1},     {1, BodyPart::Body, 1},      {2, BodyPart::Head, 4},
        {7, BodyPart::Hands, 0.5f}, {10, BodyPart::Hands, 0.5f},
    };
    for (const auto& [slot, part, multiplier] : expected) {
        BodyPartCollider* zone = ZoneOn(enemy->BodyParts[slot]);
        ASSERT_NE(zone, nullptr) << slot;
        EXPECT_EQ(zone->bodyPart, part) << slot;
        EXPECT_FLOAT_EQ(zone->damageMultiplayer, multiplier) << slot;
        EXPECT_EQ(zone->aiController.Get(), enemy);
        // Slot 0 alone checks colliders; the other zones only carry their part and factor.
        EXPECT_EQ(zone->checkColliders, slot == 0) << slot;
        // The bodies were added with default settings, so it is the slot overload that makes them
        // kinematic. The hand-made overload leaves them dynamic.
        EXPECT_TRUE(enemy->BodyParts[slot]->Get<Rigidbody>()->isKinematic) << slot;
    }
}

TEST_F(HelperBodyCollidersTest, HandMadeZonesKeepTheirBodiesAndOnlyTheFirstChecksAttackers) {
    // The middle entry has no object and is skipped, so three entries give two zones. The skull's
    // factor of 3 comes from its entry, not from headMultiplier, which is 4.
    const std::vector<AIHelper::GenericCollider> colliders{
        {"Torso", enemy->BodyParts[0], 1.5f}, {"Missing", {}, 9}, {"Skull", enemy->BodyParts[2], 3}};
    Helper::ManageBodyColliders(colliders, *enemy);
    ASSERT_EQ(enemy->allBodyColliders.size(), 2u);
    EXPECT_TRUE(ZoneOn(enemy->BodyParts[0])->checkColliders);
    EXPECT_FALSE(ZoneOn(enemy->BodyParts[2])->checkColliders);
    EXPECT_FLOAT_EQ(ZoneOn(enemy->BodyParts[2])->damageMultiplayer, 3);
    // The torso's zone reads Head: in a hand-made zone, bodyPart does not follow the entry's name,
    // so code that needs the real part cannot rely on it here.
    EXPECT_EQ(ZoneOn(enemy->BodyParts[0])->bodyPart, BodyPart::Head);
    EXPECT_FALSE(enemy->BodyParts[0]->Get<Rigidbody>()->isKinematic);
}

TEST_F(HelperBodyCollidersTest, ButtonColoursFollowTheirTransition) {
    Object& object = Scenes::Active().CreateObject("Slot");
    auto& image = object.Add<Image>();
    auto& button = object.Add<Button>();
    button.transition = Control::Transition::ColorTint;
    Helper::ChangeButtonColor(button, kRed, nullptr);
    EXPECT_EQ(button.colors.normal, kRed);
    // The pressed tint is a shade of white whatever colour is passed in; only the normal tint
    // takes the argument.
    EXPECT_EQ(button.colors.pressed, kWhite.Shaded(0.78f));

    button.transition = Control::Transition::SpriteSwap;
    const Sprite picture(Texture::FromPixels(Pixels::Filled(4, 4, kWhite)));
    Helper::ChangeButtonColor(button, kBlue, nullptr);
    // Under SpriteSwap a null sprite leaves the image empty, and the colour argument is ignored:
    // the normal tint is still the red set under ColorTint.
    EXPECT_FALSE(image.sprite);
    Helper::ChangeButtonColor(button, kBlue, &picture);
    EXPECT_TRUE(image.sprite);
    EXPECT_EQ(button.colors.normal, kRed);

    // The overload without a size makes a canvas in the world; the one with a size makes a screen
    // canvas and uses that size as its reference.
    Canvas& map = Helper::NewCanvas("Map Placeholder", object.transform);
    EXPECT_TRUE(map.inWorld);
    EXPECT_EQ(map.Owner().Parent(), &object);
    Canvas& screen = Helper::NewCanvas("Overlay", {1280, 720}, object.transform);
    EXPECT_FALSE(screen.inWorld);
    EXPECT_EQ(screen.referenceSize, Vec2(1280, 720));
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
