#include "../ShotHost.h"
#include "content/Scenes.h"
#include "content/hud/Hud.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"

namespace Wavebreak {
namespace {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;

/// Hits from ahead, the right and behind on the left show three markers on the level HUD, each on its edge and
/// pointing at the centre. The picture goes to the folder named by HUD_SHOTS, else to the test's temporary folder.
TEST(HitMarkerShotTest, MarkersStandOnTheEdgesAndPointAtTheCentre) {
    auto host = ShotHost::Open({1280, 720});
    ASSERT_TRUE(host);
    RegisterScenes();
    Scenes::Load("HeroStage");
    host->Step(1.0f / 60);
    auto& hud = *AddLevelHud(Scenes::Active()).Get<Kit::UIManager>();
    hud.ActivateCharacterUI();
    Object& body = Scenes::Active().CreateObject("Target");
    auto& target = body.Add<Kit::Controller>();
    target.SetEnabled(false);
    target.UIManager = &hud;
    target.CameraController = &Scenes::Active().CreateObject("Eye", &body).Add<Kit::CharacterCamera>();
    for (const Vec3 from : {Vec3{0, 0, 1000}, Vec3{1000, 0, 0}, Vec3{-700, 0, -700}}) hud.CreateHitMarker(from);
    for (int i = 0; i < 30; ++i) host->Step(1.0f / 60);
    ASSERT_EQ(target.hitMarkers.size(), 3u);
    const std::optional<Pixels> shot = host->Shot();
    ASSERT_TRUE(shot && !shot->Empty());
    ShotHost::Save(*shot, "HUD_SHOTS", "hit-markers.png");
    // The top marker hangs from the edge with its head toward the centre; beside its tail there is only the scene.
    const Color head = shot->At(640, 720 - 48), beside = shot->At(640 + 30, 720 - 5);
    EXPECT_GT(head.r, 0.7f);
    EXPECT_LT(head.g, 0.5f);
    EXPECT_FALSE(beside.r > 0.7f && beside.g < 0.5f);
}

}  // namespace
}  // namespace Wavebreak
