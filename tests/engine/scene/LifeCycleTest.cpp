/*
 * Checks when components are created, enabled, started, updated, disabled and destroyed, mostly
 * through a journal in which probes write entries such as "a:Create". Create and Enable run as
 * soon as an object is active in the hierarchy, Start waits for a later step, and destruction is
 * marked at once but carried out at the end of the frame. Callbacks may hide or destroy their own
 * object, and several tests check what its other components still get to run.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace Engine::Testing {
namespace {

using LifeCycle = SceneTest;

TEST_F(LifeCycle, AddingToALiveObjectCreatesAndEnablesAtOnceThenStartsBeforeTheFirstUpdate) {
    Object& object = Active().CreateObject("Hero");
    AddProbe(object, "a");
    // No step has run yet, so both callbacks came from adding the component.
    EXPECT_EQ(journal, (Journal{"a:Create", "a:Enable"}));
    Step();
    EXPECT_EQ(journal, (Journal{"a:Create", "a:Enable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifeCycle, ASceneCreatesEverythingBeforeAnythingStarts) {
    Scenes::Register(1, "Arena", [this](Scene& scene) {
        Object& first = scene.CreateObject("First");
        // Set after the probe is added, which is early enough because creation callbacks wait
        // until the builder has returned.
        AddProbe(first, "first").onCreate = [](Probe& self) {
            // Creation callbacks run once the whole scene is there.
            EXPECT_NE(Scenes::Find("Second"), nullptr);
            EXPECT_EQ(&Scenes::Active(), &self.Owner().OwnerScene());
        };
        AddProbe(scene.CreateObject("Child", &first), "child");
        AddProbe(scene.CreateObject("Second"), "second");
        EXPECT_TRUE(journal.empty()) << "nothing runs while the scene is built";
    });
    ASSERT_TRUE(Scenes::Load("Arena"));
    // Load only files a request. The scene changes within the next Step.
    EXPECT_TRUE(Scenes::LoadPending());
    Step();
    EXPECT_EQ(Scenes::Active().Name(), "Arena");
    // Parents come before children and siblings in the order they were made. The step that loads
    // the scene starts and updates nothing in it.
    EXPECT_EQ(journal, (Journal{"first:Create", "first:Enable", "child:Create", "child:Enable", "second:Create",
                                "second:Enable"}));
    journal.clear();
    Step();
    EXPECT_EQ(Only(journal, "Start"), (Journal{"first:Start", "child:Start", "second:Start"}));
    EXPECT_EQ(Only(journal, "Update"), (Journal{"first:Update", "child:Update", "second:Update"}));
}

TEST_F(LifeCycle, ShowingAndHidingCascadesToChildrenAndCreatesOnFirstActivation) {
    Object& root = Active().CreateObject("Root");
    Object& child = Active().CreateObject("Child", &root);
    Object& hiddenChild = Active().CreateObject("Hidden", &root);
    hiddenChild.SetActive(false);
    AddProbe(root, "root");
    AddProbe(child, "child");
    AddProbe(hiddenChild, "hidden");
    // The hidden child gets no Create at all until it is first shown.
    EXPECT_EQ(journal, (Journal{"root:Create", "root:Enable", "child:Create", "child:Enable"}));

    journal.clear();
    root.SetActive(false);
    EXPECT_EQ(journal, (Journal{"root:Disable", "child:Disable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Hiding a parent leaves the child's own flag set, and that flag brings the child back with
    // its parent.
    EXPECT_TRUE(child.ActiveSelf());

    journal.clear();
    hiddenChild.SetActive(true);  // under a hidden parent: nothing yet
    EXPECT_TRUE(journal.empty());
    root.SetActive(true);
    // Objects shown before get just Enable, since Create runs once in a life. The hidden child
    // gets both now, as both flags on its path are finally set.
    EXPECT_EQ(journal, (Journal{"root:Enable", "child:Enable", "hidden:Create", "hidden:Enable"}));

    journal.clear();
    Probe& probe = *child.Get<Probe>();
    // Disabled before its first step, so Start is put off until it is enabled again rather than
    // lost.
    probe.SetEnabled(false);
    Step();
    EXPECT_EQ(Only(journal, "Disable"), Journal{"child:Disable"});
    EXPECT_EQ(Only(journal, "Update"), (Journal{"root:Update", "hidden:Update"}));
    EXPECT_EQ(Only(journal, "Start"), (Journal{"root:Start", "hidden:Start"})) << "no start while disabled";
    journal.clear();
    probe.SetEnabled(true);
    Step();
    EXPECT_EQ(Only(journal, "Start"), Journal{"child:Start"});
}

TEST_F(LifeCycle, AnInactiveTemplateTreeComesAliveOnlyWhenActivated) {
    // The builder runs while the root is inactive, so probes added here stay silent and the whole
    // tree is complete before the first callback.
    const Template enemy{"Enemy", [this](Object& root) {
                             AddProbe(root, "enemy");
                             AddProbe(root.OwnerScene().CreateObject("Gun", &root), "gun");
                             EXPECT_TRUE(journal.empty());
                         }};
    Object& made = Active().Instantiate(enemy, {1, 2, 3});
    EXPECT_EQ(made.name, "Enemy(Clone)");
    EXPECT_EQ(made.transform.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(journal, (Journal{"enemy:Create", "enemy:Enable", "gun:Create", "gun:Enable"}));
}

TEST_F(LifeCycle, ACallbackMayHideOrDestroyItsOwnObject) {
    Object& hider = Active().CreateObject("Hider");
    Probe& first = AddProbe(hider, "first");
    AddProbe(hider, "second");
    first.onUpdate = [](Probe& self) { self.Owner().SetActive(false); };
    Object& doomed = Active().CreateObject("Doomed");
    AddProbe(doomed, "doomed").onUpdate = [](Probe& self) { Destroy(self.Owner()); };
    AddProbe(doomed, "after");
    // Needed because the object is gone after the step, and a plain reference couldn't be asked.
    const Ref<Object> doomedRef = doomed;

    journal.clear();
    Step();
    EXPECT_EQ(Only(journal, "Update"), (Journal{"first:Update", "doomed:Update"}))
        << "the second components no longer update once their objects go";
    // Components that missed their update still get Disable, as they were enabled before. The
    // hidden object stays in the scene, so Destroy runs just for the other one.
    EXPECT_EQ(Only(journal, "Disable"),
              (Journal{"first:Disable", "second:Disable", "doomed:Disable", "after:Disable"}));
    EXPECT_EQ(Only(journal, "Destroy"), (Journal{"doomed:Destroy", "after:Destroy"}));
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(Active().Find("Doomed"), nullptr);
}

TEST_F(LifeCycle, EnableMayHideItsObjectAndCreationMayDestroyIt) {
    Object& object = Active().CreateObject("Shy");
    object.SetActive(false);
    // Hides the object in the middle of its own activation. The rest of that pass must notice, so
    // "other" is neither created nor enabled.
    AddProbe(object, "shy").onEnable = [](Probe& self) { self.Owner().SetActive(false); };
    AddProbe(object, "other");
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"shy:Create", "shy:Enable", "shy:Disable"})) << "the object was hidden again";
    EXPECT_FALSE(object.ActiveSelf());

    journal.clear();
    Object& brief = Active().CreateObject("Brief");
    brief.SetActive(false);
    AddProbe(brief, "brief").onCreate = [](Probe& self) { Destroy(self.Owner()); };
    AddProbe(brief, "sibling");
    brief.SetActive(true);
    // Unlike hiding, destroying during creation lets the sibling's Create run, but nothing is
    // enabled.
    EXPECT_EQ(journal, (Journal{"brief:Create", "sibling:Create"})) << "nothing enables on a destroyed object";
    Step();
    // Destroy pairs with Create, so both get it. There is no Disable, because neither was enabled.
    EXPECT_EQ(journal, (Journal{"brief:Create", "sibling:Create", "brief:Destroy", "sibling:Destroy"}));
}

TEST_F(LifeCycle, DestructionRunsDisableThenDestroyForTheWholeTreeAtTheEndOfTheFrame) {
    Object& root = Active().CreateObject("Root");
    Object& child = Active().CreateObject("Child", &root);
    AddProbe(root, "root");
    AddProbe(child, "child");
    Object& unborn = Active().CreateObject("Unborn", &root);
    // Hidden before it has a component, so its probe is never created and owes no Destroy
    // callback.
    unborn.SetActive(false);
    AddProbe(unborn, "unborn");
    Step();
    journal.clear();
    // Marks the whole tree at once, which stops its updates, while the objects stay findable until
    // the frame ends.
    Destroy(root);
    EXPECT_TRUE(root.IsDestroyed());
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(Active().Find("Root"), &root) << "still there until the frame ends";
    Step();
    EXPECT_EQ(Only(journal, "Update"), Journal{}) << "no updates once destroyed";
    // The tree is disabled as a whole before the first Destroy, so no Destroy callback runs while
    // a sibling or child is still enabled.
    EXPECT_EQ(journal, (Journal{"root:Disable", "child:Disable", "root:Destroy", "child:Destroy"}))
        << "no destroy callback for what was never created";
    EXPECT_EQ(Active().Find("Root", true), nullptr);
}

TEST_F(LifeCycle, TimedAndComponentDestruction) {
    Object& object = Active().CreateObject("Bomb");
    Probe& fuse = AddProbe(object, "fuse");
    AddProbe(object, "shell");
    Destroy(fuse);
    // Get passes over the marked component straight away, but the component list shrinks only
    // after the step.
    EXPECT_EQ(object.Get<Probe>()->label, "shell") << "a destroyed component is not found";
    Step();
    EXPECT_EQ(object.Components().size(), 1u);
    EXPECT_EQ(Only(journal, "Destroy"), Journal{"fuse:Destroy"});

    // The delay runs in scaled time. 20 frames make 0.4 s, the next 20 at scale zero add nothing,
    // and the last 6 reach 0.52 s, past the 0.5 s asked for.
    Destroy(object, 0.5f);
    for (int frame = 0; frame < 20; ++frame) Step(0.02f);
    EXPECT_FALSE(object.IsDestroyed()) << "0.4 s in";
    Time::SetTimeScale(0);
    for (int frame = 0; frame < 20; ++frame) Step(0.02f);
    EXPECT_FALSE(object.IsDestroyed()) << "scaled time stood still";
    Time::SetTimeScale(1);
    // Taken while the object still exists, since it will be destroyed within the loop.
    const Ref<Object> ref = object;
    for (int frame = 0; frame < 6; ++frame) Step(0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LifeCycle, ComponentsAddedDuringAnUpdateStartNextFrame) {
    Object& spawner = Active().CreateObject("Spawner");
    AddProbe(spawner, "spawner").onUpdate = [this](Probe& self) {
        // Limited to the first update so that later frames don't spawn more.
        if (self.updates == 1) AddProbe(Active().CreateObject("Spawned"), "spawned");
    };
    Step();
    // The new object's probe is created and enabled during this frame, but the updates already
    // under way don't pick it up.
    EXPECT_EQ(Only(journal, "Update"), Journal{"spawner:Update"});
    EXPECT_EQ(Only(journal, "LateUpdate"), Journal{"spawner:LateUpdate"}) << "not started yet";
    journal.clear();
    Step();
    EXPECT_EQ(Only(journal, "Start"), Journal{"spawned:Start"});
    EXPECT_EQ(Only(journal, "Update"), (Journal{"spawner:Update", "spawned:Update"}));
}

TEST_F(LifeCycle, MessagesReachEveryLiveComponent) {
    struct Listener : Component {
        std::string* heard;
        explicit Listener(std::string* heard) : heard(heard) {}
        bool OnMessage(const Message& message) override {
            *heard += std::string(message.name) + std::to_string(message.integer);
            // Claims "Hit" and declines anything else. The return value says whether the message
            // was taken and doesn't stop it from going on to the next listener.
            return message.name == "Hit";
        }
    };
    std::string heard;
    Object& object = Active().CreateObject("Target");
    object.Add<Listener>(&heard);
    // The disabled one in the middle hears nothing, so three listeners leave two entries for each
    // message.
    object.Add<Listener>(&heard).SetEnabled(false);
    object.Add<Listener>(&heard);
    EXPECT_TRUE(object.SendMessage({.name = "Hit", .integer = 3}));
    EXPECT_FALSE(object.SendMessage({.name = "Miss"}));
    // The second message set no integer, so the field's default of 0 is written.
    EXPECT_EQ(heard, "Hit3Hit3Miss0Miss0");
}

TEST(RuntimeEnd, RunsTheLastCallbacksOfEveryObjectLeft) {
    // Declared outside the block, so it outlives the Runtime, whose destructor makes the last
    // callbacks write into it.
    Journal journal;
    {
        Runtime runtime;
        Object& kept = Scenes::Active().CreateObject("Kept");
        kept.Add<Probe>("kept", journal);
        // Moves the object out of the normal scene's fate, which is why it ends after "plain"
        // although it was created first.
        Scenes::KeepAcrossLoads(kept);
        Scenes::Active().CreateObject("Plain").Add<Probe>("plain", journal);
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"plain:Disable", "plain:Destroy", "kept:Disable", "kept:Destroy"}));
    // The end of the block destroyed the Runtime, and no current one may be left behind.
    EXPECT_FALSE(Runtime::Exists());
}

}  // namespace
}  // namespace Engine::Testing
