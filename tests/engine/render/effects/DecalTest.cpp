/*
 * Checks decals at two levels: the plain functions for opacity and surface placement, then the
 * Decal component and the DecalPool that reuses decals. The pool test carries one pool through
 * filling up, fading out and losing a decal, so its later counts depend on the earlier steps. The
 * component test ages a decal by calling Advance() itself, while the pool test lets
 * Runtime::Step() move time on.
 */
#include "engine/render/effects/Decal.h"

#include <gtest/gtest.h>

#include "engine/render/effects/DecalPool.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

TEST(Decal, FadesOverTheEndOfItsLifetime) {
    struct Case {
        float age, lifetime, fade, opacity;
    };
    // Opacity is the time left divided by the fade, held between 0 and 1: at 9 s of 10 with a fade
    // of 2 it is 1 / 2. A lifetime of 0 never fades, and a fade longer than the lifetime starts
    // below full, since 1 s of 2 fading over 4 gives 1 / 4.
    for (Case c : {Case{0, 10, 2, 1}, Case{8, 10, 2, 1}, Case{9, 10, 2, 0.5f}, Case{10, 10, 2, 0}, Case{3, 2, 0, 0},
                   Case{100, 0, 2, 1}, Case{1, 2, 4, 0.25f}})
        EXPECT_FLOAT_EQ(DecalOpacity(c.age, c.lifetime, c.fade), c.opacity)
            << c.age << " s of " << c.lifetime << " fading " << c.fade;
}

TEST(Decal, SitsOffTheSurfaceFacingAlongTheNormal) {
    for (Vec3 normal : {kUp, -kUp, kRight, Vec3{0, 0.6f, -0.8f}}) {
        SurfacePlacement placed = PlaceOnSurface({1, 2, 3}, normal, 0.01f, 40);
        EXPECT_NEAR(Distance(placed.position, Vec3{1, 2, 3} + normal * 0.01f), 0, 1e-5f);
        Vec3 forward = placed.rotation * kForward;
        EXPECT_NEAR(Dot(forward, normal), 1, 1e-4f);
    }
}

TEST(DecalPool, NeverHoldsMoreThanItsCapacity) {
    Runtime runtime;
    Object& holder = Scenes::Active().CreateObject("Decals");
    auto& pool = holder.Add<DecalPool>();
    pool.capacity = 3;
    DecalSpec spec;
    spec.lifetime = 1;
    spec.fadeDuration = 0.5f;
    std::vector<Object*> placed;
    for (int i = 0; i < 3; ++i) placed.push_back(&pool.Place(spec, {static_cast<float>(i), 0, 0}, kUp).Owner());
    EXPECT_EQ(pool.HeldCount(), 3);
    Object* fourth = &pool.Place(spec, {9, 0, 0}, kUp).Owner();
    EXPECT_EQ(fourth, placed[0]) << "the oldest is moved";
    EXPECT_EQ(pool.HeldCount(), 3);
    EXPECT_EQ(pool.ShownCount(), 3);

    // 25 steps of 0.05 s make 1.25 s, past the lifetime of 1 s. Faded decals stay held, ready for
    // reuse.
    for (int i = 0; i < 25; ++i) runtime.Step(0.05f);
    EXPECT_EQ(pool.ShownCount(), 0) << "faded decals are hidden";
    EXPECT_EQ(pool.HeldCount(), 3);

    // A decal stuck to an object goes with it, and the pool makes a new one in its place.
    Object& crate = Scenes::Active().CreateObject("Crate");
    pool.Place(spec, {0, 1, 0}, kUp, &crate);
    EXPECT_EQ(pool.ShownCount(), 1);
    Destroy(crate);
    runtime.Step(0.05f);
    EXPECT_EQ(pool.HeldCount(), 2);
    // Two decals are left and the capacity is 3, so these placements need both of them and a new
    // one.
    for (int i = 0; i < 3; ++i) pool.Place(spec, {0, 1, 0}, kUp);
    EXPECT_EQ(pool.HeldCount(), 3);
    EXPECT_EQ(pool.ShownCount(), 3);
}

TEST(Decal, DrawsOneQuadOfItsSizeWithFadedColour) {
    Runtime runtime;
    Object& object = Scenes::Active().CreateObject("Hole");
    auto& decal = object.Add<Decal>();
    decal.size = {0.4f, 0.2f};
    decal.lifetime = 2;
    decal.fadeDuration = 1;
    decal.Advance(1.5f);
    std::vector<DrawItem> items;
    decal.CollectDrawItems({}, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].mesh->Data().TriangleCount(), 2u);
    EXPECT_NEAR(items[0].bounds.Size().x, 0.4f, 1e-5f);
    EXPECT_NEAR(items[0].bounds.Size().y, 0.2f, 1e-5f);
    EXPECT_NEAR(items[0].material->color.a, 0.5f, 1e-5f);
    Ref<Object> held(object);
    // The age reaches 2.5 s of 2. The object is marked destroyed at once, but the reference is
    // checked after the next step.
    decal.Advance(1);
    EXPECT_TRUE(object.IsDestroyed());
    runtime.Step(0.01f);
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace Engine
