#include <gtest/gtest.h>

#include <algorithm>

#include "content/Scenes.h"
#include "content/theme/Palette.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ContrastBrightness.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "kit/controller/CharacterPeers.h"
#include "kit/controller/Controller.h"
#include "services/overlays/Loading.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/city/TrelmWaypointsContainer.h"
#include "world/enemies/EnemySpawner.h"
#include "world/flow/PlayerSpawner.h"
#include "world/pages/TutorialManager.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;

/// A level scene loaded by build index as the menu loads it, with the loading picture up as the menu leaves it.
class MapStarters : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        RegisterScenes();
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
    }
    Scene& Load(int buildIndex, int skin, bool tutorial) {
        store.SetInt(PlayerUpdate::SELECTED_SKIN, skin);
        store.SetInt(PlayerUpdate::NEED_TUTORIAL, tutorial ? 1 : 0);
        EXPECT_TRUE(Scenes::Load(buildIndex));
        // The load, then the first frame, where the starter takes its first step.
        runtime.Step(kFrame);
        runtime.Step(kFrame);
        if (Loading* loading = Loading::Instance.Get()) loading->Owner().SetActive(true);
        return Scenes::Active();
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) runtime.Step(kFrame);
    }
    /// Where a point lies on the ground plane; the hero settles onto the ground below its point.
    static Vec2 Ground(Vec3 at) { return {at.x, at.z}; }
    static bool LoadingShown() {
        const Loading* loading = Loading::Instance.Get();
        return loading && loading->Owner().ActiveSelf();
    }
    static bool TutorialShown() {
        const TutorialManager* tutorial = TutorialManager::Instance.Get();
        return tutorial && tutorial->Owner().ActiveSelf();
    }

    MemoryPreferences store;
    Runtime runtime;
    PhysicsWorld world;
};

// The spawn points reach the waves before the hero exists, the hero stands on the start point with the waves on it,
// and the loading picture stays until the last step at 0.8 s, which opens the tutorial while it is still wanted.
TEST_F(MapStarters, TheDesertsSpawnTheHeroBehindTheLoadingPictureAndThenOpenTheTutorial) {
    struct Case {
        int buildIndex, skin;
        bool tutorial;
        float contrast, brightness, farClip;
    };
    for (const Case c : {Case{2, 0, true, 0.83f, 1.4f, 200}, Case{3, 10, false, 0.73f, 1.3f, 1000}}) {
        Scene& desert = Load(c.buildIndex, c.skin, c.tutorial);
        SCOPED_TRACE(desert.Name());
        const auto* waves = desert.FindAnyOf<EnemySpawner>();
        const auto* spawner = desert.FindAnyOf<PlayerSpawner>();
        ASSERT_TRUE(waves && spawner);
        EXPECT_EQ(waves->waypoints.size(), desert.FindAllWithTag("Respawn").size());
        EXPECT_FALSE(waves->waypoints.empty());
        EXPECT_EQ(spawner->Player(), nullptr) << "the hero comes two steps later";
        Seconds(0.45f);
        ASSERT_NE(spawner->Player(), nullptr);
        EXPECT_EQ(Ground(spawner->Player()->GetTransform().Position()),
                  Ground(spawner->Owner().Child(0).transform.Position()));
        EXPECT_EQ(waves->player.Get(), spawner->Player());
        EXPECT_EQ(spawner->Player()->selectedSkinId, c.skin);
        Seconds(0.25f);
        EXPECT_TRUE(LoadingShown()) << "still behind the picture at 0.7 s";
        EXPECT_FALSE(TutorialShown());
        Seconds(0.15f);
        EXPECT_FALSE(LoadingShown());
        EXPECT_EQ(TutorialShown(), c.tutorial);
        EXPECT_EQ(Time::TimeScale(), c.tutorial ? 0.0f : 1.0f) << "the tutorial holds the game";
        Time::SetTimeScale(1);
        // The desert's look, set on the hero's camera after its own set-up.
        const Object& camera = spawner->Player()->Controller->CameraController->Owner();
        const auto* grade = camera.Get<ContrastBrightness>();
        ASSERT_NE(grade, nullptr);
        EXPECT_FLOAT_EQ(grade->contrast, c.contrast);
        EXPECT_FLOAT_EQ(grade->brightness, c.brightness);
        EXPECT_EQ(camera.Get<Camera>()->farClip, c.farClip);
    }
}

// The hero is handed the HUD's health slider, whose fill it tints through the slider's child layout, and the
// weapon panel, hidden until a gun is taken; a hit moves the bar.
TEST_F(MapStarters, TheHeroGetsTheHudHealthBarAndWeaponPanel) {
    Scene& desert = Load(2, 0, false);
    Seconds(0.45f);
    const auto* spawner = desert.FindAnyOf<PlayerSpawner>();
    ASSERT_TRUE(spawner && spawner->Player());
    Player& hero = *spawner->Player();
    const Slider* bar = hero.healthSlider.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Max(), static_cast<float>(hero.MaxHealth));
    EXPECT_EQ(bar->Value(), static_cast<float>(hero.Health()));
    ASSERT_GT(bar->Owner().ChildCount(), 1U);
    ASSERT_GT(bar->Owner().Child(1).ChildCount(), 0U);
    const Image* fill = bar->Owner().Child(1).Child(0).Get<Image>();
    ASSERT_NE(fill, nullptr) << "the fill the hero tints";
    const Color unarmed = fill->color;
    hero.GetDamage(10, desert.CreateObject("Hitter"));
    EXPECT_EQ(bar->Value(), static_cast<float>(hero.MaxHealth - 10));

    const WeaponUiData& panel = hero.weaponUiData;
    ASSERT_TRUE(panel.gunInfoObject && panel.gunImage && panel.gunName && panel.bullets);
    ASSERT_TRUE(panel.fireRate && panel.reloadTime && panel.damage);
    EXPECT_FALSE(panel.gunInfoObject->ActiveSelf());
    ASSERT_EQ(panel.gunSprites.size(), static_cast<size_t>(kWeaponTypeCount));
    hero.UpdateWeaponInfo(WeaponType::Uzi, 0.1f, 1.5f, 20, 30, 30);
    EXPECT_TRUE(panel.gunInfoObject->ActiveSelf());
    EXPECT_FALSE(panel.gunName->Text().empty());
    EXPECT_EQ(panel.gunImage->sprite, panel.gunSprites[static_cast<size_t>(WeaponType::Uzi)]);
    EXPECT_EQ(panel.fireRate->Text(), "100");
    EXPECT_EQ(panel.bullets->Text(), "30<size=35> / 0</size>");
    EXPECT_NE(fill->color, Palette::kGreen) << "tinted by the hero";
    EXPECT_EQ(fill->color, unarmed) << "the same colour before the first gun as with it";
}

TEST_F(MapStarters, TheOrdinaryDesertShowsOneOfItsTwoStartLayouts) {
    bool sawFirst = false, sawSecond = false;
    for (int run = 0; run < 16; ++run) {
        Scene& desert = Load(2, 0, false);
        const Object* first = desert.Find("Start1", true);
        const Object* second = desert.Find("Start2", true);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first->ActiveSelf(), second->ActiveSelf());
        sawFirst |= first->ActiveSelf();
        sawSecond |= second->ActiveSelf();
    }
    EXPECT_TRUE(sawFirst && sawSecond);
}

// The waves' spawn points are every waypoint of every road the generator laid; the hero takes a corner, and the
// loading picture goes after 1 s.
TEST_F(MapStarters, TheCityHandsEveryRoadWaypointToTheWavesAndSpawnsTheHeroOnACorner) {
    Scene& game = Load(1, 0, false);
    size_t roadPoints = 0;
    for (const auto* road : game.FindAllOf<TrelmWaypointsContainer>()) roadPoints += road->waypoints.size();
    const auto* waves = game.FindAnyOf<EnemySpawner>();
    ASSERT_NE(waves, nullptr);
    EXPECT_GT(roadPoints, 0u);
    EXPECT_EQ(waves->waypoints.size(), roadPoints);
    Seconds(0.65f);
    const auto* spawner = game.FindAnyOf<PlayerSpawner>();
    ASSERT_TRUE(spawner && spawner->Player());
    const Object& corners = spawner->Owner().Child(0);
    const Vec3 at = spawner->Player()->GetTransform().Position();
    EXPECT_TRUE(std::any_of(corners.Children().begin(), corners.Children().end(),
                            [at](const auto& point) { return Ground(point->transform.Position()) == Ground(at); }));
    EXPECT_TRUE(LoadingShown());
    Seconds(0.45f);
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(TutorialShown()) << "the tutorial is off";
}

}  // namespace
}  // namespace Wavebreak
