/*
 * Assembles the whole test range inside a scene the caller supplies. `BuildRange` is the entry
 * point: it lays the frame, light and ground, then the props, some built here and some by
 * functions in the other range files, and finishes with the HUD, the pages and the hero. Solid
 * props here go through `AddRangeBlock`, which ties mesh, collider and walking surface to one size
 * and returns the object so a caller can adjust it. The HUD has to exist before the pages, which
 * take its pause button, and the hero has to be spawned before it can be armed.
 */
#include "content/scenes/Range.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/heroes/PlayableHero.h"
#include "content/hud/Hud.h"
#include "content/levels/LevelFrame.h"
#include "content/levels/LevelPages.h"
#include "content/scenes/SceneLook.h"
#include "content/theme/Palette.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "kit/DamageZone.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/Skin.h"

namespace Wavebreak {

using namespace Engine;
using namespace RangeLayout;

namespace {

// These values are passed as plain ints to `AddRangeSurface`, so their order must match
// `kGrassKind`, `kStoneKind` and `kWoodKind` in the header.
enum Kind { kGrass, kStone, kWood };

// With its middle at z = -4 the ground covers z from -28 to 20, which takes in the portal at -21
// and the wall at 14.
constexpr Vec3 kGroundSize{40, 1, 48};
/// The ground runs further back than forward, behind the door and the portal.
constexpr float kGroundMiddleZ = -4;
constexpr float kFlatSmoothness = 0.1f;
constexpr float kWallHeight = 2.4f, kWallThickness = 0.4f;
constexpr float kRoofHeight = 1.35f;  ///< Lower than a standing hero, higher than a crouching one.
constexpr float kPostSize = 0.25f;

constexpr Color kGrassColor = Color::Hex(0x7DBE6A);
constexpr Color kStoneColor = Color::Hex(0xB9C3CF);
constexpr Color kWoodColor = Color::Hex(0xC9945A);
constexpr Color kBurnColor = Color::Hex(0xF2504B);

void AddLook(Scene& scene) {
    // Horizon and fog share one colour, so distant props fade into the sky without a visible edge.
    ApplyLook(scene, {.skyTop = Palette::kBlue,
                      .skyHorizon = Color::Hex(0xD6EEF8),
                      .skyGround = Palette::kSlate,
                      .fogColor = Color::Hex(0xD6EEF8),
                      .fogStart = 30,
                      .fogEnd = 90,
                      .sunTurn = {50, -35, 0},
                      .sunIntensity = 1.15f});
}

void AddStairs(Scene& scene) {
    for (int i = 0; i < kStepCount; ++i) {
        // Step 0 is 0.15 high and covers z 3.0 to 3.4; step 5 is 0.9 high and covers 5.0 to 5.4.
        const float height = kStepRise * float(i + 1);
        // Each step reaches down to the ground, so the stair reads as solid from the side.
        AddRangeBlock(scene, "Step" + std::to_string(i), {0, height / 2, kStairStart + kStepDepth * (float(i) + 0.5f)},
                      {kStairWidth, height, kStepDepth}, i % 2 ? kWoodColor : Palette::kGold, kWood);
    }
    // The landing begins where the last step ends: 3 + 0.4 * 6 + 1.5 puts its middle at z = 6.9.
    // Its height equals that of the top step, so there is no lip between them.
    const float landingZ = kStairStart + kStepDepth * kStepCount + kLandingDepth / 2;
    AddRangeBlock(scene, "Landing", {0, kLandingHeight / 2, landingZ}, {kStairWidth, kLandingHeight, kLandingDepth},
                  kStoneColor, kStone);
}

void AddSlopes(Scene& scene) {
    struct Slope {
        float x, degrees, length;
    };
    for (const Slope s : {Slope{-4, 12, 6}, Slope{-7, 24, 5}}) {
        // Half the height the tilted slab climbs: for 12 degrees and length 6 about 0.62. Raising
        // the middle by that much, less half the 0.2 thickness, brings the top of the low end
        // level with the ground, so the hero can walk on without a step.
        const float rise = s.length * std::sin(s.degrees * kDegToRad) / 2;
        AddRangeBlock(scene, "Slope", {s.x, rise - 0.1f, 4}, {2, 0.2f, s.length}, kStoneColor, kStone,
                      Euler(-s.degrees, 0, 0));
    }
}

void AddWallsAndRoof(Scene& scene) {
    AddRangeBlock(scene, "Wall", {7, kWallHeight / 2, 3}, {kWallThickness, kWallHeight, 12}, Palette::kSlate, kStone);
    AddRangeBlock(scene, "Wall", {0, kWallHeight / 2, 14}, {16, kWallHeight, kWallThickness}, Palette::kSlate, kStone);
    // A roof on four posts, low enough that only a crouching hero passes under it.
    const Vec3 roof{-4, kRoofHeight, -9};
    // The posts stand just inside the roof's edges and end at `kRoofHeight`. The roof's middle is
    // 0.1 higher, half its thickness, so its underside rests on them at exactly 1.35.
    for (const float dx : {-1.1f, 1.1f})
        for (const float dz : {-1.5f, 1.5f})
            AddRangeBlock(scene, "Post", {roof.x + dx, kRoofHeight / 2, roof.z + dz},
                          {kPostSize, kRoofHeight, kPostSize}, kWoodColor, kWood);
    AddRangeBlock(scene, "Roof", roof + Vec3{0, 0.1f, 0}, {2.6f, 0.2f, 3.4f}, Palette::kTeal, kWood);
}

void AddBurnPad(Scene& scene) {
    Object& pad = AddRangeBlock(scene, "Burn Pad", kBurnPad + Vec3{0, 0.02f, 0},
                                {kBurnPadSize.x, 0.04f, kBurnPadSize.z}, kBurnColor, kStone);
    // `AddRangeBlock` makes a new material per block, so this glow does not spread to other props.
    pad.Get<MeshRenderer>()->GetMaterial()->emission = kBurnColor.WithAlpha(0.35f);
    // The burning volume above the pad: a trigger the zone turns on at its first frame.
    Object& zone = scene.CreateObject("Damage Zone");
    // Raised by half its height, the volume stands on the ground and reaches from y = 0 to 1.6.
    zone.transform.SetPosition(kBurnPad + Vec3{0, kBurnPadSize.y / 2, 0});
    zone.Add<BoxCollider>(kBurnPadSize);
    zone.Add<Halvorn::Brask::Scripts::DamageZone>();
}

}  // namespace

// `position` is the middle of the box, so a prop standing on the ground needs y at half its
// height. The size goes into the mesh and the collider, not into the transform's scale, so both
// must get the same `size` to agree. The block has no rigidbody; a caller that wants it loose adds
// one to the returned object.
Object& AddRangeBlock(Scene& scene, std::string name, Vec3 position, Vec3 size, Color color, int kind, Quat turn) {
    Object& block = scene.CreateObject(std::move(name));
    block.transform.SetPosition(position);
    block.transform.SetRotation(turn);
    auto material = std::make_shared<Material>();
    material->smoothness = kFlatSmoothness;
    block.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(size, {.color = color})), std::move(material));
    block.Add<BoxCollider>(size);
    AddRangeSurface(block, kind);
    return block;
}

void BuildRange(Scene& scene) {
    LevelBuild::AddLevelFrame(scene);
    AddLook(scene);
    AddRangeBlock(scene, "Ground", {0, -kGroundSize.y / 2, kGroundMiddleZ}, kGroundSize, kGrassColor, kGrass);
    AddStairs(scene);
    AddSlopes(scene);
    AddWallsAndRoof(scene);
    AddBurnPad(scene);
    AddRangeArsenal(scene);
    AddRangeTargets(scene);
    AddRangeDoorAndPortals(scene);
    Object& hud = AddLevelHud(scene);
    // The path must match the object names inside the HUD. If nothing is found there, the pages
    // are built with a null button.
    Object* pause = hud.Find("GameButtons/PauseBtn");
    LevelBuild::AddLevelPages(scene, pause ? pause->Get<Button>() : nullptr);
    // The clamp keeps a stored skin number within the existing skins: -1 becomes 0, and a number
    // past the end becomes the last skin. The hero starts 0.02 above the ground's top, which lies
    // at y = 0.
    const PlayableHero hero =
        SpawnPlayableHero(scene, std::clamp(PlayerUpdate::SelectedSkin(), 0, kSkinCount - 1), {0, 0.02f, 0});
    ArmRangeHero(hero);
}

}  // namespace Wavebreak
