#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/bosses/ShooterBossTemplates.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/Slider.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/bosses/CamouflageLeet.h"
#include "world/bosses/GiantGMan.h"
#include "world/bosses/GlimmoProjectileScript.h"
#include "world/bosses/Skull.h"
#include "world/player/BossTargets.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;

/// Whether the shot's voice beside a system sounds.
bool Sounds(const Ref<ParticleSystem>& system) {
    const AudioSource* voice = system ? system->Get<AudioSource>() : nullptr;
    return voice && voice->IsPlaying();
}

/// Live particles of a boss's shot systems.
int Particles(std::initializer_list<Ref<ParticleSystem>> systems) {
    int count = 0;
    for (const Ref<ParticleSystem>& system : systems) count += system ? system->ParticleCount() : 0;
    return count;
}

class ShooterBossTemplates : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        PlayerUpdate::ClearProfile();
        Scenes::Register(91, "Boss Floor", [](Scene&) {});
        Scenes::Load("Boss Floor");
        Frames(1);
    }
    void TearDown() override {
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kFrame);
    }
    /// A hero far down +z, out of every boss's reach, so that shots are still in flight when looked at.
    Player& Hero() {
        Object& body = Scenes::Active().CreateObject("Hero");
        body.transform.SetPosition({0, 0, 40});
        body.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
        return body.Add<Player>();
    }

    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    MemoryPreferences store;
};

// Each boss is laid out as the base expects (particles, reward text, health bar, the boss layer), and its attack
// clip, played through the animator's "State", raises the events that fire its own shots, with their sounds.
TEST_F(ShooterBossTemplates, AttackClipsFireEachBosssShots) {
    struct Case {
        std::string name;
        Template made;
        int attackState;
        std::function<bool(Object&)> fired;
    };
    const std::vector<Case> cases{
        {"Skull", SkullTemplate(), static_cast<int>(GuardedBoss::eState::Attack),
         [](Object&) { return Scenes::Active().FindAnyOf<GlimmoProjectileScript>() != nullptr; }},
        {"GiantGMan", GiantGManTemplate(), static_cast<int>(GuardedBoss::eState::Attack),
         [](Object& boss) {
             const GiantGMan& giant = *boss.Get<GiantGMan>();
             return Particles({giant._leftParticle, giant._rightParticle}) > 0 &&
                    Particles({giant._leftGunParticle, giant._rightGunParticle}) == 2 && Sounds(giant._leftParticle) &&
                    Sounds(giant._rightGunParticle);
         }},
        {"CamouflageLeet", CamouflageLeetTemplate(), static_cast<int>(CamouflageLeet::eState::Shoot),
         [](Object& boss) {
             const CamouflageLeet& leet = *boss.Get<CamouflageLeet>();
             return Particles({leet._leftParticle, leet._rightParticle}) == 2 && Sounds(leet._leftParticle);
         }},
    };
    Player& hero = Hero();
    for (const Case& c : cases) {
        Object& root = Scenes::Active().Instantiate(c.made);
        Boss& boss = *root.Get<Boss>();
        EXPECT_EQ(root.layer, BossTargets::kBossLayer) << c.name;
        EXPECT_TRUE(boss.hitEffect && boss.deathEffect && boss.moneyTextUI && boss.healthSlider) << c.name;
        EXPECT_EQ(boss.healthSlider->Max(), static_cast<float>(boss._maxHealth)) << c.name;
        boss.player = &hero;
        Frames(10);
        EXPECT_FALSE(c.fired(root)) << c.name << " fired before attacking";
        boss.UpdateState(c.attackState);
        // The clips last a second; every shot event falls before its end.
        Frames(55);
        EXPECT_TRUE(c.fired(root)) << c.name;
        DestroyImmediate(root);
        Frames(1);
    }
}

}  // namespace
}  // namespace Wavebreak
