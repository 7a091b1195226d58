/*
 * Checks what Instantiate does with a tree of objects: which components are copied, where
 * references in the copies point, and which life cycle callbacks the copies run. References to
 * something inside the copied tree are moved to its counterpart in the copy, and references to
 * anything outside are kept. The journal, which the probes write to, shows which callbacks ran.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/scene/Scene.h"

namespace Engine::Testing {
namespace {

/// Holds references inside and outside its tree, the way a gun holds its muzzle and its owner's target.
class Holder : public Copyable<Holder> {
public:
    Ref<Object> muzzle;
    Ref<Probe> sight;
    Ref<Object> outside;
    std::vector<Ref<Object>> parts;
    int value = 0;
};

// Derives from Component alone, without Copyable, so Instantiate leaves it out of the copy.
class NotCopyable : public Component {};

using DeepCopy = SceneTest;

TEST_F(DeepCopy, InnerReferencesMoveToTheCopiesAndOuterOnesStay) {
    Object& world = Active().CreateObject("World");
    Object& gun = Active().CreateObject("Gun");
    Object& muzzle = Active().CreateObject("Muzzle", &gun);
    Object& scope = Active().CreateObject("Scope", &gun);
    // Hidden so that neither the original sight nor its copy runs any callback, which the empty
    // journal below depends on.
    scope.SetActive(false);
    Probe& sight = AddProbe(scope, "sight");
    Holder& holder = gun.Add<Holder>();
    holder.muzzle = muzzle;
    holder.sight = sight;
    holder.outside = world;
    // Mixes inner and outer targets, so references inside a vector must be moved one by one as
    // well.
    holder.parts = {muzzle, scope, world};
    holder.value = 7;
    gun.Add<NotCopyable>();
    gun.tag = "Weapon";
    gun.layer = 3;
    muzzle.transform.SetLocalPosition({0, 0, 1});

    journal.clear();
    Object& copy = Active().Instantiate(gun, {5, 0, 0}, kIdentity);
    EXPECT_EQ(copy.name, "Gun(Clone)");
    EXPECT_EQ(copy.tag, "Weapon");
    EXPECT_EQ(copy.layer, 3);
    ASSERT_EQ(copy.ChildCount(), 2u);
    EXPECT_EQ(copy.Child(0).name, "Muzzle") << "only the root is renamed";
    EXPECT_FALSE(copy.Child(1).ActiveSelf());
    EXPECT_EQ(copy.Get<NotCopyable>(), nullptr);
    // The muzzle keeps its local offset: the new root at (5, 0, 0) plus (0, 0, 1).
    EXPECT_EQ(copy.Child(0).transform.Position(), Vec3(5, 0, 1));

    const Holder& copied = *copy.Get<Holder>();
    EXPECT_EQ(copied.value, 7);
    EXPECT_EQ(copied.muzzle.Get(), &copy.Child(0));
    // A reference to a component follows the same rule as one to an object.
    EXPECT_EQ(copied.sight.Get(), copy.Child(1).Get<Probe>());
    EXPECT_NE(copied.sight.Get(), &sight);
    EXPECT_EQ(copied.outside.Get(), &world);
    ASSERT_EQ(copied.parts.size(), 3u);
    EXPECT_EQ(copied.parts[0].Get(), &copy.Child(0));
    EXPECT_EQ(copied.parts[1].Get(), &copy.Child(1));
    EXPECT_EQ(copied.parts[2].Get(), &world);
    EXPECT_EQ(holder.muzzle.Get(), &muzzle) << "the original is untouched";
    EXPECT_TRUE(journal.empty()) << "the copied sight sits on a hidden object";

    // References made later, outside a copy, are plain copies.
    const Ref<Object> later = holder.muzzle;
    EXPECT_EQ(later.Get(), &muzzle);
}

TEST_F(DeepCopy, ACopyStartsItsOwnLifeAndCanGoInsideTheOriginal) {
    Object& original = Active().CreateObject("Crate");
    AddProbe(original, "crate");
    journal.clear();
    // The copy becomes a child of the object it is made from. It must end up with no children, so
    // it may not find itself while the tree is being copied.
    Object& copy = Active().Instantiate(original, &original);
    EXPECT_EQ(journal, (Journal{"crate:Create", "crate:Enable"}));
    EXPECT_EQ(copy.Parent(), &original);
    EXPECT_EQ(copy.ChildCount(), 0u);
    // Hides and shows the original with its copy inside, so the change passes through both.
    original.SetActive(false);
    original.SetActive(true);
    Object& hidden = Active().CreateObject("Hidden");
    hidden.SetActive(false);
    EXPECT_FALSE(Active().Instantiate(hidden).ActiveSelf()) << "a hidden original gives a hidden copy";
}

}  // namespace
}  // namespace Engine::Testing
