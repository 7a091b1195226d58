/*
 * Checks what a hero's first frame settles from the stored skin and the scene's name: the titan
 * flag, the scale, the far plane of its follow camera and the skin number it keeps. Start stores
 * the skin before the hero exists and adds the hidden camera before the hero, so the step that
 * runs the hero's first frame finds both.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/player/Player.h"
#include "world/player/VirtualCamera.h"

namespace Wavebreak {
namespace {

/// A hero of the stored skin on its first frame in a scene of the given name, with a hidden follow camera whose
/// template far plane is 300.
class PlayerStart : public testing::Test {
protected:
    void SetUp() override { InstallPreferences(&store); }
    void TearDown() override {
        // The store is a member of the fixture and dies with it, so the installed pointer must be
        // cleared here.
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
    }
    Player& Start(const std::string& scene, int skin) {
        store.SetInt(PlayerUpdate::SELECTED_SKIN, skin);
        Scenes::Register(80, scene, [](Scene&) {});
        Scenes::Load(scene);
        runtime.Step(kStep);
        Object& follow = Scenes::Active().CreateObject("Follow");
        follow.SetActive(false);
        follow.Add<VirtualCamera>().farClipPlane = 300;
        Player& hero = Scenes::Active().CreateObject("Hero").Add<Player>();
        runtime.Step(kStep);
        return hero;
    }

    static constexpr float kStep = 1.0f / 60;
    Runtime runtime;
    MemoryPreferences store;
};

TEST_F(PlayerStart, ATitanStandsFiveTimesTallerAndOnlyTheDesertsMoveTheFarPlane) {
    struct Case {
        const char* scene;
        int skin;
        bool titan;
        float farPlane;
    };
    // DesertTitan gives 1000 to a hero who is no titan, and Game leaves a titan at the template's
    // 300, so the far plane follows the scene and not the skin.
    for (const Case c : {Case{"Game", 10, true, 300}, Case{"DesertScene", 25, true, 200},
                         Case{"DesertTitan", 26, false, 1000}, Case{"Game", 99, false, 300}}) {
        Player& hero = Start(c.scene, c.skin);
        EXPECT_EQ(hero.isTitan, c.titan) << c.skin;
        EXPECT_FLOAT_EQ(hero.GetTransform().LocalScale().x, c.titan ? 5.0f : 1.0f) << c.skin;
        ASSERT_TRUE(hero.VirtualCamera) << c.scene;
        EXPECT_FLOAT_EQ(hero.VirtualCamera->farClipPlane, c.farPlane) << c.scene;
        EXPECT_EQ(hero.selectedSkinId, c.skin == 99 ? 0 : c.skin) << "a stored skin out of range is 0";
    }
}

}  // namespace
}  // namespace Wavebreak
