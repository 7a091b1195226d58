#include "content/loot/FinishGroup.h"

#include <memory>
#include <utility>

#include "content/loot/LootModels.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "world/Finish.h"

namespace Wavebreak {

using namespace Engine;
using LootModels::kCageHeight;
using LootModels::kCageWidth;

namespace {

constexpr int kBarsASide = 7;
constexpr float kWall = 0.1f;
/// The zone stands in front of the cage, metres: far enough that the boss, placed 5 m to either side of the zone
/// along the world's z, never stands inside the cage, whichever way the group is turned.
constexpr Vec3 kZoneOffset{0, 0, 7.5f};
constexpr Vec3 kZoneSize{4, 3, 4};

void AddModel(Object& root, MeshData mesh) {
    auto material = std::make_shared<Material>();
    material->smoothness = 0.3f;
    root.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
}

MeshData Bars() {
    MeshData mesh = LootModels::CageFrame();
    const float half = kCageWidth * 0.5f, step = kCageWidth / (kBarsASide + 1);
    for (int i = 1; i <= kBarsASide; ++i) {
        const float along = -half + step * static_cast<float>(i);
        for (const Vec3 at : {Vec3{along, 0, -half}, Vec3{along, 0, half}, Vec3{-half, 0, along}, Vec3{half, 0, along}})
            mesh.Append(LootModels::CageBar(), TRS(at, kIdentity, Vec3{1}));
    }
    return mesh;
}

void BuildCage(Object& cage) {
    AddModel(cage, Bars());
    const float half = kCageWidth * 0.5f, mid = kCageHeight * 0.5f;
    // The floor comes first and stays solid; the four walls and the roof open on a win.
    cage.Add<BoxCollider>(Vec3{kCageWidth, kWall, kCageWidth}, Vec3{0, kWall * 0.5f, 0});
    cage.Add<BoxCollider>(Vec3{kCageWidth, kCageHeight, kWall}, Vec3{0, mid, half});
    cage.Add<BoxCollider>(Vec3{kCageWidth, kCageHeight, kWall}, Vec3{0, mid, -half});
    cage.Add<BoxCollider>(Vec3{kWall, kCageHeight, kCageWidth}, Vec3{half, mid, 0});
    cage.Add<BoxCollider>(Vec3{kWall, kCageHeight, kCageWidth}, Vec3{-half, mid, 0});
    cage.Add<BoxCollider>(Vec3{kCageWidth, kWall, kCageWidth}, Vec3{0, kCageHeight, 0});
}

}  // namespace

Template FinishGroupTemplate(std::vector<Template> bosses) {
    return {"Finish Group", [bosses = std::move(bosses)](Object& root) {
                Scene& scene = root.OwnerScene();
                BuildCage(scene.CreateObject("Jail", &root));
                Object& prisoner = scene.CreateObject("Prisoner", &root);
                AddModel(prisoner, LootModels::Prisoner());
                prisoner.Add<CapsuleCollider>(0.35f, 1.75f, Axis::Y, Vec3{0, 0.875f, 0});
                Object& zone = scene.CreateObject("Finish", &root);
                zone.transform.SetLocalPosition(kZoneOffset);
                zone.layer = Layers::kIgnoreRaycast;
                zone.Add<BoxCollider>(kZoneSize, Vec3{0, kZoneSize.y * 0.5f, 0}).SetTrigger(true);
                zone.Add<Finish>()._bossTemplates = bosses;
            }};
}

}  // namespace Wavebreak
