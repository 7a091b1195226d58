/*
 * Checks the arsenal in two forms, as live weapon objects and as model geometry. The first test
 * instantiates the template of each kind inside a Runtime, reads the weapon and pickup components,
 * and passes the attack with its design to a helper that demands the parts this type of attack
 * uses. The other two create no Runtime: they lay a model out and ask whether a block holds a
 * given point, or how far the parts spread in side view.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/characters/HeroLooks.h"
#include "content/guns/GunParts.h"
#include "content/guns/KitArsenal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/items/PickupItem.h"
#include "kit/weapons/WeaponController.h"

namespace Wavebreak {
namespace {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;
using Type = Kit::WeaponsHelper::TypeOfAttack;

/// What each kind of attack must carry to do anything when it fires.
void ExpectReadyToFire(const Kit::WeaponsHelper::Attack& attack, const ArsenalDesign& design) {
    // There is no default case, so a design with an attack type not listed here passes without a
    // check of its parts.
    switch (design.attack) {
        case Type::Bullets:
        case Type::Minigun:
            EXPECT_TRUE(attack.MuzzleFlash && attack.Shell && attack.ShellPoint);
            // The equality works both ways: a design without flyingBullets also fails if its
            // attack carries a bulletPrefab.
            EXPECT_EQ(design.flyingBullets, static_cast<bool>(attack.bulletPrefab)) << "a dart for bullet objects only";
            break;
        case Type::Rockets:
        case Type::GrenadeLauncher: EXPECT_TRUE(attack.magazine && attack.Explosion); break;
        case Type::Flame:
            // Calling front() on an empty list is undefined, so this check must end the helper. It
            // returns from the helper only, and the caller still goes on to the pickup checks.
            ASSERT_FALSE(attack.attackEffects.empty());
            EXPECT_TRUE(attack.attackEffects.front() && attack.AttackCollider);
            break;
        case Type::Melee:
            EXPECT_TRUE(attack.AttackCollider);
            EXPECT_TRUE(attack.fpAttacks.front() && attack.tpAttacks.front() && attack.tdAttacks.front());
            break;
        case Type::Grenade:
            EXPECT_TRUE(attack.Explosion);
            // Unlike melee, a grenade is not asked for a clip in tdAttacks.
            EXPECT_TRUE(attack.tpAttacks.front() && attack.fpAttacks.front()) << "the throw lasts its clip";
            break;
    }
}

TEST(KitArsenal, EveryKindIsAWeaponOfItsAttackReadyToBeTakenAndFired) {
    Runtime runtime;
    for (int index = 0; index < kArsenalKinds; ++index) {
        const auto kind = static_cast<ArsenalKind>(index);
        // The design is looked up by the kind's number, so the table must keep the order of the
        // ArsenalKind values.
        const ArsenalDesign& design = ArsenalDesigns()[static_cast<size_t>(index)];
        SCOPED_TRACE(std::string(design.name));
        Object& root = Scenes::Active().Instantiate(ArsenalTemplate(kind));
        const auto* weapon = root.Get<Kit::WeaponController>();
        // A failed ASSERT ends the whole test, leaving the later kinds unchecked, while a failed
        // EXPECT lets the loop go on.
        ASSERT_NE(weapon, nullptr);
        EXPECT_FALSE(weapon->Enabled()) << "off until a hero takes it";
        const Kit::WeaponsHelper::Attack& attack = weapon->A();
        EXPECT_EQ(attack.AttackType, design.attack);
        EXPECT_GT(attack.curAmmo, 0);
        EXPECT_TRUE(attack.AttackAudio && attack.AttackSpawnPoint);
        EXPECT_TRUE(weapon->weaponImage) << "the HUD and the wheel show its picture";
        EXPECT_EQ(weapon->WeaponInfos.size(), HeroLooks().size()) << "one pose slot per hero skin";
        ExpectReadyToFire(attack, design);
        const auto* pickUp = root.Get<Kit::PickupItem>();
        ASSERT_NE(pickUp, nullptr);
        EXPECT_EQ(pickUp->type, Kit::PickupItem::TypeOfPickUp::Weapon);
        EXPECT_EQ(pickUp->inventorySlot, ArsenalSlot(kind));
        // Comparing with the kind checks both directions: the named grenade must set its flag and
        // the other kinds must leave it unset.
        EXPECT_EQ(attack.flashExplosion, kind == ArsenalKind::FlashGrenade);
        EXPECT_EQ(attack.StickToObject, kind == ArsenalKind::StickyGrenade);
    }
}

/// True when some block part of the layout holds `point`.
bool BlockHolds(const GunLayout& layout, Vec3 point) {
    // Needs a to be the lower corner and b the upper one on each axis. Points on a face count as
    // inside, and parts of other shapes are skipped even if they surround the point.
    return std::any_of(layout.parts.begin(), layout.parts.end(), [&](const GunPart& part) {
        return part.shape == PartShape::Block && point.x >= part.a.x && point.x <= part.b.x && point.y >= part.a.y &&
               point.y <= part.b.y && point.z >= part.a.z && point.z <= part.b.z;
    });
}

TEST(KitArsenal, TheHandsCloseOnTheModelWhereTheGunItIsHeldLikeHasItsGripAndForeEnd) {
    for (int index = 0; index < kArsenalKinds; ++index) {
        const ArsenalDesign& design = ArsenalDesigns()[static_cast<size_t>(index)];
        SCOPED_TRACE(std::string(design.name));
        const GunLayout layout = LayOutArsenal(static_cast<ArsenalKind>(index));
        const GunHold held = BuildGunModel(design.holdLike).hold;
        // The pose slots are those of the gun held alike, so its grip and fore-end points must be this model's.
        EXPECT_EQ(layout.hold.support, held.support);
        EXPECT_EQ(layout.hold.oneHanded, held.oneHanded);
        if (!held.oneHanded) {
            EXPECT_TRUE(BlockHolds(layout, held.support)) << "the left hand would close on air";
        }
        if (design.hasGrip) {
            const GunPart& grip = GripParts(design.grip).front();
            // This compares addresses, not points: the first part must use the very outline that
            // GripParts gives, and an equal copy stored elsewhere would fail.
            EXPECT_EQ(layout.parts.front().outline.data(), grip.outline.data()) << "the right hand's grip comes first";
        }
    }
}

TEST(KitArsenal, TheKnifeIsAStraightBladeOnAHandleInTheFist) {
    const GunLayout layout = LayOutArsenal(ArsenalKind::Knife);
    EXPECT_TRUE(BlockHolds(layout, Vec3{0})) << "the fist closes on the handle";
    // The extremes start far beyond a model's size, so the first part replaces all four.
    float low = 1e9f, high = -1e9f, back = 1e9f, front = -1e9f;
    for (const GunPart& part : layout.parts) {
        const Bounds2 side = SideBounds(part);
        low = std::min(low, side.min.y), high = std::max(high, side.max.y);
        back = std::min(back, side.min.z), front = std::max(front, side.max.z);
    }
    // A gun's grip hanging below the blade made the knife's picture read as a pistol.
    EXPECT_GT(front - back, 4 * (high - low));
}

}  // namespace
}  // namespace Wavebreak
