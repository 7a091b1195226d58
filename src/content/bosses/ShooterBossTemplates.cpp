/*
 * Defines how each shooting boss is put together when its template is spawned. A template's
 * function dresses the root with the shared rig and mesh, adds the boss component, then hangs
 * muzzle points on the bones and gives the component what it fires from them. The body has to come
 * first, because mount points look up their bones by name among the root's descendants.
 */
#include "content/bosses/ShooterBossTemplates.h"

#include "content/bosses/BossRig.h"
#include "content/bosses/ShooterBossEffects.h"
#include "content/bosses/ShooterBossRig.h"
#include "world/bosses/CamouflageLeet.h"
#include "world/bosses/GiantGMan.h"
#include "world/bosses/Skull.h"

namespace Wavebreak {

using namespace Engine;

namespace {

// The turret boss's stats before the game level scales them.
constexpr int kLeetHealth = 400;
constexpr int kLeetDamage = 70;

/// The bone of that name below `root`, or `root` itself when there is none.
Object& Bone(Object& root, std::string_view name) {
    // The search goes depth first and the first match wins.
    for (const auto& child : root.Children()) {
        if (child->name == name) return *child;
        Object& found = Bone(*child, name);
        // Getting the child itself back means that its branch holds no match, so the search moves
        // on to the next child.
        if (&found != child.get()) return found;
    }
    return root;
}

/// An empty object on `bone` at a point given in metres of the default 1.8 m body, grown with the boss's height.
Object& Mount(Object& root, ShooterBoss boss, std::string_view bone, const char* name, Vec3 at) {
    // GiantGMan is 3.6 m tall, so `grow` is 2 and a gun given at x 0.3, y 0.36, z 0.38 ends up at
    // 0.6, 0.72, 0.76 from the chest bone.
    const float grow = ShooterBossLookOf(boss).body.height / 1.8f;
    Object& mount = root.OwnerScene().CreateObject(name, &Bone(root, bone));
    mount.transform.SetLocalPosition(at * grow);
    return mount;
}

void DressShooterBoss(Object& root, ShooterBoss boss) {
    const ShooterBossRig& made = ShooterBossRigOf(boss);
    BuildBossBody(root, ShooterBossLookOf(boss), made.rig, made.mesh);
}

}  // namespace

Template SkullTemplate() {
    return {"Skull", [](Object& root) {
                DressShooterBoss(root, ShooterBoss::Skull);
                Skull& skull = root.Add<Skull>();
                // The spawn point sits midway between the eyes at their height, 0.14, and ahead of
                // the face. The shot itself is handed over as a template, not as an object in the
                // scene.
                skull._spawnPoint = &Mount(root, ShooterBoss::Skull, "Head", "Eyes", {0, 0.14f, 0.3f});
                skull._particleObj = ShooterBossEffects::EyeShotTemplate();
            }};
}

Template GiantGManTemplate() {
    return {"GiantGMan", [](Object& root) {
                constexpr ShooterBoss kBoss = ShooterBoss::GiantGMan;
                DressShooterBoss(root, kBoss);
                GiantGMan& giant = root.Add<GiantGMan>();
                const Color red = Color::Hex(0xFF1744), hot = Color::Hex(0xFFFFFF);
                const Color brass = Color::Hex(0xFFC23D), flash = Color::Hex(0xFFF6D0);
                // Each beam and gun gets its own mount and particle system, so the component can
                // fire them separately. They hang below this root's bones and follow the animated
                // head and chest.
                giant._leftParticle = &ShooterBossEffects::EyeBeam(
                    Mount(root, kBoss, "Head", "Left Eye", {-0.05f, 0.14f, 0.16f}), hot, red);
                giant._rightParticle = &ShooterBossEffects::EyeBeam(
                    Mount(root, kBoss, "Head", "Right Eye", {0.05f, 0.14f, 0.16f}), hot, red);
                giant._leftGunParticle = &ShooterBossEffects::TurretStream(
                    Mount(root, kBoss, "Chest", "Left Gun", {-0.3f, 0.36f, 0.38f}), flash, brass);
                giant._rightGunParticle = &ShooterBossEffects::TurretStream(
                    Mount(root, kBoss, "Chest", "Right Gun", {0.3f, 0.36f, 0.38f}), flash, brass);
            }};
}

Template CamouflageLeetTemplate() {
    return {"CamouflageLeet", [](Object& root) {
                constexpr ShooterBoss kBoss = ShooterBoss::CamouflageLeet;
                DressShooterBoss(root, kBoss);
                CamouflageLeet& leet = root.Add<CamouflageLeet>();
                // Only this boss has its base stats set here; the other two templates leave their
                // components' values alone.
                leet._maxHealth = kLeetHealth;
                leet._damage = kLeetDamage;
                const Color core = Color::Hex(0xFFFFFF), glow = Color::Hex(0xFFB300);
                leet._leftParticle = &ShooterBossEffects::TurretStream(
                    Mount(root, kBoss, "Chest", "Left Turret", {-0.2f, 0.44f, 0.34f}), core, glow);
                leet._rightParticle = &ShooterBossEffects::TurretStream(
                    Mount(root, kBoss, "Chest", "Right Turret", {0.2f, 0.44f, 0.34f}), core, glow);
            }};
}

}  // namespace Wavebreak
