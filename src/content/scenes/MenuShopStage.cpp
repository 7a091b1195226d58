#include "content/characters/Hero.h"
#include "content/guns/GunModels.h"
#include "content/scenes/MenuBuild.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "services/profile/Skin.h"

namespace Wavebreak::MenuBuild {
namespace {

/// Where the shops look: the water in front of the menu's own view, with the island behind.
constexpr Vec3 kStageCamera{0, 1.5f, -19};
constexpr float kStagePitch = 8;
constexpr float kFieldOfView = 40;
constexpr Vec3 kHeroSpot{0, -1.45f, 4.2f};
/// Turned three quarters towards the camera, so the head's device shows.
constexpr float kHeroTurn = 155;
constexpr Vec3 kGunSpot{0, -0.15f, 1.9f};
constexpr float kGunTurn = -90;
constexpr float kGunTilt = -8;

Object& AddCamera(Scene& scene, const char* name) {
    Object& camera = scene.CreateObject(name);
    camera.transform.SetPosition(kStageCamera);
    camera.transform.SetRotation(Euler(kStagePitch, 0, 0));
    camera.Add<Camera>().fieldOfView = kFieldOfView;
    camera.SetActive(false);
    // Child 0: the models follow in children 1 and 2.
    scene.CreateObject("Stage", &camera);
    return camera;
}

}  // namespace

ShopStages AddShopStages(Scene& scene) {
    ShopStages stages;
    Object& skins = AddCamera(scene, "SkinsCamera");
    Object& heroes = scene.CreateObject("Heroes", &skins);
    for (int skin = 0; skin < kSkinCount; ++skin) {
        Object& hero = SpawnHero(scene, skin, {0, 0, 0});
        hero.SetParent(&heroes, false);
        hero.transform.SetLocalPosition(kHeroSpot);
        hero.transform.SetLocalRotation(Euler(-kStagePitch, kHeroTurn, 0));
        hero.SetActive(false);
    }
    stages.skins = skins;

    Object& guns = AddCamera(scene, "GunsCamera");
    scene.CreateObject("Heroes", &guns);
    Object& models = scene.CreateObject("Guns", &guns);
    for (int kind = 0; kind < kGunKinds; ++kind) {
        GunModel model = BuildGunModel(static_cast<GunKind>(kind));
        Object& gun = scene.CreateObject(std::string(model.name), &models);
        gun.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(model.mesh)), std::make_shared<Material>());
        // The barrel across the view, its middle on the stand.
        gun.transform.SetLocalPosition(kGunSpot + Vec3{model.length / 2, 0, 0});
        gun.transform.SetLocalRotation(Euler(-kStagePitch, kGunTurn, kGunTilt));
        gun.SetActive(false);
    }
    stages.guns = guns;
    return stages;
}

}  // namespace Wavebreak::MenuBuild
