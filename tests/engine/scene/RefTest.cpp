/*
 * Checks when a Ref stops resolving after its target is destroyed. Each test takes references
 * first and destroys the target next, then reads only the references, because a plain C++
 * reference to the target dangles once the frame that ends it has run.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/scene/Scene.h"

namespace Engine::Testing {
namespace {

using Refs = SceneTest;

TEST_F(Refs, ReadEmptyOnceTheTargetIsGoneAndSlotReuseDoesNotResurrectThem) {
    Object& target = Active().CreateObject("Target");
    Probe& probe = AddProbe(target, "p");
    const Ref<Object> toObject = target;
    const Ref<Probe> toProbe = probe;
    const Ref<Component> asBase = toProbe;
    EXPECT_EQ(toObject.Get(), &target);
    EXPECT_EQ(asBase.Get(), &probe);
    EXPECT_EQ(Ref<Object>(toProbe.Get() ? &probe.Owner() : nullptr), toObject);

    Destroy(target);
    EXPECT_TRUE(toObject) << "resolves until the frame ends";
    // Destroy() only marks the target. The end of this frame frees it and its probe, which empties
    // the object reference and the component reference together.
    Step();
    EXPECT_FALSE(toObject);
    EXPECT_FALSE(toProbe);
    EXPECT_EQ(toObject, Ref<Object>{}) << "a dead reference equals an empty one";
    EXPECT_EQ(toObject.Get(), nullptr);

    // The freed slots are handed out again, with a new generation.
    for (int i = 0; i < 8; ++i) AddProbe(Active().CreateObject("New"), "n");
    EXPECT_FALSE(toObject);
    EXPECT_FALSE(toProbe);
    EXPECT_EQ(Trackable::Resolve(toObject.GetHandle()), nullptr);
}

TEST_F(Refs, AComponentGoesAloneAndAnImmediateDestructionEmptiesAtOnce) {
    Object& holder = Active().CreateObject("Holder");
    Probe& probe = AddProbe(holder, "p");
    const Ref<Probe> toProbe = probe;
    const Ref<Object> toHolder = holder;
    Destroy(probe);
    EXPECT_EQ(holder.Get<Probe>(), nullptr) << "reads as gone at once";
    EXPECT_TRUE(toProbe) << "but resolves until the frame ends";
    Step();
    EXPECT_FALSE(toProbe);
    EXPECT_TRUE(toHolder);

    // No Step() follows here: DestroyImmediate() has to empty the references before it returns,
    // and the child goes down with its parent.
    Object& child = Active().CreateObject("Child", &holder);
    const Ref<Object> toChild = child;
    DestroyImmediate(holder);
    EXPECT_FALSE(toHolder);
    EXPECT_FALSE(toChild);
    EXPECT_EQ(Active().Find("Holder", true), nullptr);
}

}  // namespace
}  // namespace Engine::Testing
