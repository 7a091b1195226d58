/*
 * Checks the minimap from its plain arithmetic up to blips living in a running scene. The first
 * tests call pure functions for size, height arrows, edge holding, map rotation and screen
 * targets, and need no runtime. The fixture tests build a HUD with a map frame, create blip images
 * below that frame and follow them through placing, recolouring and removal. Blip creation depends
 * on the frame and on the registered arrow textures, so SetUp provides both before a test body
 * runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/items/PickupItem.h"
#include "kit/minimap/Blip.h"
#include "kit/minimap/MinimapImages.h"
#include "kit/minimap/MinimapMath.h"
#include "kit/weapons/DestroyObject.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

// The side is 30 times the scale, and with shrinking on, each unit beyond the visible distance of
// 100 takes half a unit off the 30 before scaling. At 110 that leaves 25, or 75 at scale 3; at 160
// the 60 units beyond use up all 30. With shrinking off, distance has no effect, so scale 2 at 500
// stays 60.
TEST(Minimap, BlipsShrinkHalfAScaleUnitPerUnitBeyondTheVisibleDistanceAndNeverBelowNothing) {
    struct Case {
        float scale, distance;
        bool shrink;
        float side;
    };
    for (const Case& c : {Case{2, 500, false, 60}, Case{1, 80, true, 30}, Case{1, 110, true, 25}, Case{1, 160, true, 0},
                          Case{3, 110, true, 75}})
        EXPECT_FLOAT_EQ(Minimap::BlipSize(c.scale, c.distance, 100, c.shrink), c.side)
            << c.scale << " at " << c.distance;
}

// The limit itself is excluded: a difference of exactly 1 gives no arrow, 1.01 gives up (1) and
// -1.5 gives down (-1).
TEST(Minimap, HeightArrowsShowOnlyBeyondOneUnit) {
    EXPECT_EQ(Minimap::HeightArrow(11, 10), 0);
    EXPECT_EQ(Minimap::HeightArrow(11.01f, 10), 1);
    EXPECT_EQ(Minimap::HeightArrow(8.5f, 10), -1);
}

// The frame's centre is (100, 100) and the circle's radius 100. The circle keeps the direction and
// shortens the offset, while the rectangle clamps each axis by itself, so (50, 260) keeps its x
// and becomes (50, 200). The point (150, 60) is about 64 from the centre and is left alone.
TEST(Minimap, FarBlipsSitOnTheCirclesRimOrTheRectanglesNearestEdge) {
    const Rect frame{{0, 0}, {200, 200}};
    const Vec2 far{400, 300};
    const Vec2 rim = Minimap::HoldAtEdge(far, frame, MiniMapType::Circle);
    EXPECT_NEAR(Length(rim - Vec2{100, 100}), 100, 1e-3f);
    const Vec2 along = Normalized(far - Vec2{100, 100});
    EXPECT_NEAR(Dot(Normalized(rim - Vec2{100, 100}), along), 1, 1e-5f) << "in the owner's direction";
    EXPECT_EQ(Minimap::HoldAtEdge(far, frame, MiniMapType::Rectangle), Vec2(200, 200));
    EXPECT_EQ(Minimap::HoldAtEdge({50, 260}, frame, MiniMapType::Rectangle), Vec2(50, 200));
    EXPECT_EQ(Minimap::HoldAtEdge({150, 60}, frame, MiniMapType::Circle), Vec2(150, 60)) << "inside stays";
}

// World z maps to map y, and the last argument is the scale: one unit north becomes 50 upwards.
// Near comparisons absorb the rounding of the sine and cosine.
TEST(Minimap, MapOffsetsTurnWithTheMap) {
    const Vec2 north = Minimap::MapOffset({0, 0, 1}, 0, 50);
    EXPECT_NEAR(north.y, 50, 1e-4f);
    const Vec2 turned = Minimap::MapOffset({0, 0, 1}, 90, 50);
    EXPECT_NEAR(turned.x, -50, 1e-4f) << "a quarter turn counter-clockwise takes north to the left";
    EXPECT_EQ(Minimap::MapOffset({0, 0, 0}, 30, 50), Vec2(0, 0));
}

TEST(ScreenGeometry, EdgeTargetsMirrorBehindTheViewerAndScalesFollowTheirMatch) {
    float angle = 0;
    const Vec3 centre{640, 360, 10}, bounds{600, 300, 0};
    // The offset from the centre is stretched until it meets the bounds: (260, 0) reaches 640 +
    // 600 = 1240. A depth of 5 against the centre's 10 counts as behind and flips the offset,
    // giving 640 - 600 = 40. The steep offset (10, 540) meets the vertical bound first, at 360 +
    // 300 = 660.
    const Vec3 ahead = GetScreenTarget({900, 360, 20}, angle, centre, bounds);
    EXPECT_NEAR(ahead.x, 1240, 1e-3f);
    const Vec3 behind = GetScreenTarget({900, 360, 5}, angle, centre, bounds);
    EXPECT_NEAR(behind.x, 40, 1e-3f) << "right of the centre but behind lands on the left edge";
    const Vec3 steep = GetScreenTarget({650, 900, 20}, angle, centre, bounds);
    EXPECT_NEAR(steep.y, 660, 1e-3f);
    // The last argument picks the side to match: 0 takes the width ratio, 1920 / 1280 = 1.5, and 1
    // takes the height ratio, 720 / 720 = 1.
    EXPECT_FLOAT_EQ(GetScale(1920, 720, {1280, 720}, 0), 1.5f);
    EXPECT_FLOAT_EQ(GetScale(1920, 720, {1280, 720}, 1), 1);
}

/// A HUD root with a map frame, and the arrow pictures the blips load.
class BlipImagesTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::Add<Texture>("UpBlipArrow", picture);
        Resources::Add<Texture>("DownBlipArrow", picture);
        // The root stays off while it is assembled, so mapMask is already set when the HUD first
        // becomes active.
        root.SetActive(false);
        hud = &root.Add<UIManager>();
        Object& mask = Scenes::Active().CreateObject("Mask", &root);
        mask.Add<UiRect>();
        hud->CharacterUI.mapMask = &mask.Add<Image>();
        root.SetActive(true);
    }
    static const UiRect& Area(const Ref<Image>& image) { return image->Area(); }

    Runtime runtime;
    Object& root = Scenes::Active().CreateObject("Hud");
    UIManager* hud = nullptr;
    std::shared_ptr<Texture> picture = Texture::FromPixels(Pixels::Filled(4, 4, kWhite));
};

TEST_F(BlipImagesTest, ABlipIsOpaqueUnderTheFrameWithItsArrowsBesideIt) {
    Ref<Image> slot;
    // The new image is written to the slot and also returned in the record, so both must name the
    // same object. The arrows are children of the blip and move with it; their x of 15 is half the
    // blip's side of 30.
    const MinimapImage pickUp = CreateNewBlip(*hud, slot, picture, Color{1, 0, 0, 0.2f}, "Pick-up Item Blip", true);
    ASSERT_TRUE(pickUp.image);
    EXPECT_EQ(pickUp.image, slot);
    EXPECT_TRUE(pickUp.isBlipComponent);
    EXPECT_EQ(pickUp.image->color, Color(1, 0, 0, 1)) << "alpha is forced to 1";
    EXPECT_EQ(pickUp.image->Owner().Parent(), &hud->CharacterUI.mapMask->Owner());
    EXPECT_EQ(Area(pickUp.image).size, Vec2(30, 30));
    for (const Ref<Image>& arrow : {pickUp.upArrow, pickUp.downArrow}) {
        ASSERT_TRUE(arrow);
        EXPECT_EQ(Area(arrow).size, Vec2(10, 10));
        EXPECT_EQ(Area(arrow).position, Vec2(15, 0));
        EXPECT_EQ(arrow->Owner().Parent(), &pickUp.image->Owner());
    }
    Ref<Image> enemySlot;
    const MinimapImage enemy = CreateNewBlip(*hud, enemySlot, picture, kWhite, "AI Blip", false);
    EXPECT_TRUE(enemy.image);
    EXPECT_FALSE(enemy.upArrow) << "an enemy blip has no arrows";
    Ref<Image> emptySlot;
    EXPECT_FALSE(CreateNewBlip(*hud, emptySlot, nullptr, kWhite, "Blip Item", true).image) << "no texture, no blip";
}

TEST_F(BlipImagesTest, ACharactersOwnBlipIsListedUnderTheFrameAndTakesTheDeathPicture) {
    Object& body = Scenes::Active().CreateObject("Player");
    Controller& character = body.Add<Controller>();
    character.SetEnabled(false);
    CharacterHud& peer = *hud;  // as the character sees its HUD
    Object* own = peer.NewBlip(character, picture, false);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->name, "Character Cursor");
    EXPECT_EQ(own->Parent(), &hud->CharacterUI.mapMask->Owner());
    const Image* image = own->Get<Image>();
    EXPECT_EQ(image->Area().size, Vec2(30, 30));
    EXPECT_FLOAT_EQ(image->color.a, 1);
    ASSERT_EQ(hud->allMinimapImages.size(), 1u);
    EXPECT_EQ(hud->allMinimapImages[0].controller.Get(), &character);
    EXPECT_EQ(hud->allMinimapImages[0].image.Get(), image);
    // The last argument marks a remote character: its blip is still created, but with alpha 0.
    // SetBlipPicture later raises the alpha to 1, so the death picture shows even for a blip that
    // was unseen.
    Object* remote = peer.NewBlip(character, picture, true);
    ASSERT_TRUE(remote);
    EXPECT_FLOAT_EQ(remote->Get<Image>()->color.a, 0) << "another player's blip is unseen";
    const auto death = Texture::FromPixels(Pixels::Filled(2, 2, kWhite));
    peer.SetBlipPicture(*remote, death);
    EXPECT_FLOAT_EQ(remote->Get<Image>()->color.a, 1);
    EXPECT_EQ(remote->Get<Image>()->sprite.GetTexture(), death);
    hud->CharacterUI.mapMask = nullptr;
    EXPECT_FALSE(peer.NewBlip(character, picture, false)) << "no frame, no blip";
}

TEST_F(BlipImagesTest, ScopeFillsStartHiddenAndFadeWithoutChangingColour) {
    Ref<UiRect> fill;
    Ref<Image> image;
    CreateScopeFill("Left Scope Fill", root, fill, image);
    ASSERT_TRUE(fill && image);
    EXPECT_FALSE(image->Owner().ActiveSelf());
    EXPECT_EQ(image->Owner().layer, Helper::kInterfaceLayer);
    image->color = Color{0.2f, 0.3f, 0.4f, 1};
    SetFillColor(image.Get(), 0.25f);
    EXPECT_EQ(image->color, Color(0.2f, 0.3f, 0.4f, 0.25f));
    // A null image must be tolerated; the call passes if it returns without touching anything.
    SetFillColor(nullptr, 0.5f);
}

TEST_F(BlipImagesTest, WithoutASessionManagerBlipsHideAndTheFrameStaysHidden) {
    Ref<Image> slot;
    const MinimapImage blip = CreateNewBlip(*hud, slot, picture, kWhite, "Blip Item", true);
    hud->allMinimapImages.push_back(blip);
    Object& owner = Scenes::Active().CreateObject("Crate");
    // With no map north, SetBlip leaves the blip's own active flag on. It is unseen because its
    // parent, the frame, is inactive, which is why the own flag and the hierarchy flag are checked
    // apart.
    hud->SetBlip(owner.transform, "positionOnly", &blip, nullptr);
    EXPECT_FALSE(hud->CharacterUI.mapMask->Owner().ActiveSelf()) << "hidden at the HUD root's creation";
    EXPECT_TRUE(blip.image->Owner().ActiveSelf());
    EXPECT_FALSE(blip.image->Owner().ActiveInHierarchy()) << "the blip exists but cannot show";
    EXPECT_FALSE(hud->convertDirectionObject) << "no map north without a session manager";
}

TEST_F(BlipImagesTest, APickUpKeepsItsBlipPlacedEveryFrame) {
    Object& item = Scenes::Active().CreateObject("Health Pack");
    auto& pickUp = item.Add<PickupItem>();
    pickUp.type = PickupItem::TypeOfPickUp::Health;
    pickUp.blipTexture = picture;
    // Given a map north, the blip does get placed, and its own flag goes off, unlike in the test
    // above. That change is the proof that the pick-up updates its blip on the second frame.
    hud->convertDirectionObject = &Scenes::Active().CreateObject("North");
    runtime.Step(1.0f / 60);
    ASSERT_TRUE(pickUp.minimapImage.image) << "made on the first frame";
    // Without a session manager's minimap settings, placing a blip hides it: so it is hidden only once placed.
    runtime.Step(1.0f / 60);
    EXPECT_FALSE(pickUp.minimapImage.image->Owner().ActiveSelf());
}

TEST_F(BlipImagesTest, AnObjectRemovedOnTimeTakesItsBlipWithIt) {
    Object& crate = Scenes::Active().CreateObject("Crate");
    crate.Add<Blip>().icon = picture;
    crate.Add<DestroyObject>().destroyTime = 0.1f;
    runtime.Step(1.0f / 60);
    // The reference is copied out while the crate still exists, since the crate's component cannot
    // be asked once the object is gone. It turns false when the image is destroyed.
    const Ref<Image> blip = crate.Get<Blip>()->blipImage.image;
    ASSERT_TRUE(blip);
    // Twelve more frames add 0.2 seconds, well past the 0.1 second lifetime.
    for (int frame = 0; frame < 12; ++frame) runtime.Step(1.0f / 60);
    EXPECT_FALSE(blip) << "the blip under the HUD goes with the object";
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts::UIHelper
