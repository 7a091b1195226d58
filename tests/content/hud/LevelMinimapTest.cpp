#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "content/hud/LevelMinimap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/Finish.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;

/// The ordinary desert played for a second: its hero, its finish far up the route, and the level's minimap.
class LevelMinimapTest : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        RegisterScenes();
        store.SetInt(PlayerUpdate::NEED_TUTORIAL, 0);
        ASSERT_TRUE(Scenes::Load(2));
        for (int i = 0; i < 60; ++i) runtime.Step(kFrame);
        map = Scenes::FindAnyOf<LevelMinimap>();
        hero = Scenes::FindAnyOf<Player>();
        finish = Scenes::FindAnyOf<Finish>();
        ASSERT_TRUE(map && hero && finish);
        ASSERT_TRUE(map->frame && map->picture && map->flag);
    }
    void TearDown() override {
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
    }
    Vec2 Middle() const { return map->frame->Area().ScreenPosition(); }
    float Rim() const { return map->frame->Area().ScreenRect().Size().x / 2; }

    MemoryPreferences store;
    Runtime runtime;
    PhysicsWorld world;
    LevelMinimap* map = nullptr;
    Player* hero = nullptr;
    Finish* finish = nullptr;
};

// The far finish's flag waits on the rim, and the way's dots lie inside the frame between the hero's arrow in the
// middle and the flag: the map shows the way there.
TEST_F(LevelMinimapTest, TheFarFinishWaitsOnTheRimWithTheWayDottedTowardsIt) {
    ASSERT_GT(Distance(hero->GetTransform().Position(), finish->GetTransform().Position()), 2 * map->viewRadius);
    const Vec2 flag = map->flag->Area().ScreenPosition() - Middle();
    EXPECT_NEAR(Length(flag), Rim() * 0.85f, 1.0f);
    int shown = 0;
    for (const Ref<Image>& dot : map->dots) {
        if (!dot->Owner().ActiveSelf()) continue;
        ++shown;
        const Vec2 at = dot->Area().ScreenPosition() - Middle();
        EXPECT_LE(Length(at), Rim() + 0.5f);
        EXPECT_GT(Dot(at, flag), 0) << "a dot leads away from the flag";
    }
    EXPECT_GT(shown, 2);
}

// The picture is painted once from the colliders, without drawing: the route down the middle is open ground,
// lighter than the dunes that close it in at the sides.
TEST_F(LevelMinimapTest, TheGroundIsPaintedFromAboveWithoutDrawing) {
    const Sprite& sprite = map->picture->sprite;
    ASSERT_TRUE(sprite);
    const std::shared_ptr<Texture>& texture = sprite.GetTexture();
    ASSERT_TRUE(texture && texture->CpuPixels());
    const Pixels& pixels = *texture->CpuPixels();
    ASSERT_EQ(pixels.width, map->pictureSide);
    const auto brightness = [&](int x, int y) {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(pixels.width) + static_cast<size_t>(x)) * 4;
        return pixels.rgba[at] + pixels.rgba[at + 1] + pixels.rgba[at + 2];
    };
    const int middle = pixels.width / 2;
    EXPECT_GT(brightness(middle, middle), brightness(0, middle));
    EXPECT_GT(brightness(middle, middle), brightness(pixels.width - 1, middle));
}

}  // namespace
}  // namespace Wavebreak
