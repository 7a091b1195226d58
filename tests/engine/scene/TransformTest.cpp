/*
 * Checks the arithmetic of the transform hierarchy and what changing a parent does to pose,
 * activity and sibling order. World values are derived from the local ones through the parent
 * chain, so the tests write on one side and read the other. The steps within a test build on each
 * other: a moved parent or a new order is the starting point of the next check.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"

namespace Engine::Testing {
namespace {

constexpr float kTolerance = 1e-4f;

// The distance between the two points is compared, so one tolerance covers the three axes
// together. The actual vector is printed because the distance alone does not show which axis is
// off.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(Distance(actual, expected), 0, kTolerance) << actual.x << " " << actual.y << " " << actual.z;
}

using Transforms = SceneTest;

TEST_F(Transforms, WorldValuesFollowTheParentChain) {
    Object& parent = Active().CreateObject("Parent");
    Object& child = Active().CreateObject("Child", &parent);
    parent.transform.SetPosition({10, 0, 0});
    parent.transform.SetRotation(Euler(0, 90, 0));
    parent.transform.SetLocalScale({2, 2, 2});
    child.transform.SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the 90
    // degree yaw turns it to (2, 0, 0), and the parent's position makes it (12, 0, 0).
    ExpectNear(child.transform.Position(), {12, 0, 0});
    ExpectNear(child.transform.Forward(), {1, 0, 0});
    ExpectNear(child.transform.LossyScale(), {2, 2, 2});
    ExpectNear(child.transform.InverseTransformPoint({12, 0, 0}), {0, 0, 0});
    ExpectNear(parent.transform.TransformDirection(kForward), kRight);
    ExpectNear(parent.transform.TransformVector(kForward), kRight * 2.0f);

    child.transform.SetPosition({10, 5, 0});
    // The offset from the parent is (0, 5, 0); the yaw leaves it alone and dividing by the scale
    // of 2 gives 2.5.
    ExpectNear(child.transform.LocalPosition(), {0, 2.5f, 0});

    const uint64_t before = child.transform.ChangeStamp();
    parent.transform.Translate({0, 1, 0}, true);
    EXPECT_GT(child.transform.ChangeStamp(), before) << "a parent's move reaches the child";
    ExpectNear(child.transform.Position(), {10, 6, 0});

    parent.transform.LookAt({10, 1, -5});
    ExpectNear(parent.transform.Forward(), {0, 0, -1});
    parent.transform.RotateAround({0, 0, 0}, kUp, 90);
    // The yaw about the origin turns right into back, so (10, 1, 0) becomes (0, 1, -10).
    ExpectNear(parent.transform.Position(), {0, 1, -10});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Object& a = Active().CreateObject("A");
    Object& b = Active().CreateObject("B");
    Object& item = Active().CreateObject("Item");
    a.transform.SetPositionAndRotation({1, 2, 3}, Euler(0, 45, 0));
    a.transform.SetLocalScale({2, 1, 1});
    b.transform.SetPositionAndRotation({-4, 0, 0}, Euler(30, 0, 0));
    item.transform.SetPositionAndRotation({5, 5, 5}, Euler(10, 20, 30));

    item.SetParent(&a);
    ExpectNear(item.transform.Position(), {5, 5, 5});
    EXPECT_NEAR(Angle(item.transform.Rotation(), Euler(10, 20, 30)), 0, 1e-2f);
    item.SetParent(&b);
    ExpectNear(item.transform.Position(), {5, 5, 5});
    EXPECT_NEAR(Angle(item.transform.Rotation(), Euler(10, 20, 30)), 0, 1e-2f);
    // B has unit scale, so the item must be back at scale 1 after its stay under A, which is
    // stretched along one axis.
    ExpectNear(item.transform.LossyScale(), {1, 1, 1});
    EXPECT_EQ(item.Parent(), &b);
    EXPECT_EQ(b.ChildCount(), 1u);
    EXPECT_EQ(a.ChildCount(), 0u);

    const Vec3 local = item.transform.LocalPosition();
    // With false the local pose is kept and the world pose may change, the reverse of the default
    // used above.
    item.SetParent(&a, false);
    ExpectNear(item.transform.LocalPosition(), local);

    item.SetParent(nullptr);
    EXPECT_EQ(Active().Roots().back(), &item);
    ExpectNear(item.transform.LocalPosition(), item.transform.Position());

    a.SetParent(&item);
    item.SetParent(&a);  // a cycle: refused
    // The refused call leaves both links as they were: the item stays a root with A below it.
    EXPECT_EQ(item.Parent(), nullptr);
    EXPECT_EQ(a.Parent(), &item);
}

TEST_F(Transforms, ReparentingUnderAHiddenObjectHidesAndOrderIsKept) {
    Object& hidden = Active().CreateObject("Hidden");
    hidden.SetActive(false);
    Object& item = Active().CreateObject("Item");
    AddProbe(item, "item");
    item.SetParent(&hidden);
    // The probe is told within SetParent(), with no Step() in between.
    EXPECT_EQ(journal.back(), "item:Disable");
    item.SetParent(nullptr);
    EXPECT_EQ(journal.back(), "item:Enable");

    Object& list = Active().CreateObject("List");
    for (const char* name : {"a", "b", "c"}) Active().CreateObject(name, &list);
    // "abc" becomes "cab" when the last child goes first; moving "a" from index 1 to 2 then gives
    // "cba".
    list.Child(2).SetAsFirstSibling();
    list.Child(1).SetSiblingIndex(2);
    EXPECT_EQ(list.Child(0).name + list.Child(1).name + list.Child(2).name, "cba");
    EXPECT_EQ(list.Child(1).SiblingIndex(), 1);
    EXPECT_TRUE(list.Child(1).IsChildOf(list));
    EXPECT_FALSE(list.IsChildOf(list.Child(1)));
}

}  // namespace
}  // namespace Engine::Testing
