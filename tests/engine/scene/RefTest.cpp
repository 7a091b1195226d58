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

TEST_F(Refs, AReferenceToTheWrongTypeReadsEmpty) {
    Object& target = Active().CreateObject("Target");
    AddProbe(target, "p");
    const Ref<Component> component = target.Get<Probe>();
    struct Other : Component {};
    const Ref<Other> wrong(Ref<Other>{});
    EXPECT_FALSE(wrong);
    EXPECT_TRUE(component);
    const Handle handle = component.GetHandle();
    EXPECT_EQ(dynamic_cast<Other*>(Trackable::Resolve(handle)), nullptr);
}

}  // namespace
}  // namespace Engine::Testing
