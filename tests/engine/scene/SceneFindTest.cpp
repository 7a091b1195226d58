/*
 * Covers lookups in the scene tree, scene changes, and the registries for resources, templates and
 * layers. Lookups skip inactive objects unless told otherwise. A scene is registered with a
 * builder function and requested with Load(), and the tests run a Step() before they look at the
 * result. Failed lookups give a null pointer, an index of -1 or a false result, so callers have to
 * check for them.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

namespace Engine::Testing {
namespace {

using Scenes_ = SceneTest;

TEST_F(Scenes_, FindByNamePathTagAndTypeWithOrWithoutInactive) {
    Object& canvas = Active().CreateObject("Canvas");
    Object& panel = Active().CreateObject("Panel", &canvas);
    Object& button = Active().CreateObject("Button", &panel);
    Object& off = Active().CreateObject("Off", &canvas);
    // "Off" carries the same tag and component type as "Button", so the counts of 1 below show
    // that the inactive object is left out, and the 2 that it can be asked for.
    off.SetActive(false);
    off.tag = "Enemy";
    button.tag = "Enemy";
    AddProbe(off, "off");
    AddProbe(button, "button");

    EXPECT_EQ(Active().Find("Button"), &button);
    EXPECT_EQ(Active().Find("Canvas/Panel/Button"), &button);
    // A path may begin at any depth, while a leading slash ties it to a root: "/Panel" finds
    // nothing because the panel lies under the canvas.
    EXPECT_EQ(Active().Find("Panel/Button"), &button);
    EXPECT_EQ(Active().Find("/Canvas/Panel"), &panel);
    EXPECT_EQ(Active().Find("/Panel"), nullptr);
    EXPECT_EQ(Active().Find("Off"), nullptr);
    EXPECT_EQ(Active().Find("Off", true), &off);
    EXPECT_EQ(canvas.Find("Panel/Button"), &button);
    EXPECT_EQ(canvas.Find("Panel/Nothing"), nullptr);
    EXPECT_EQ(Active().FindWithTag("Enemy"), &button);
    EXPECT_EQ(Active().FindAllWithTag("Enemy").size(), 1u);
    EXPECT_EQ(Active().FindAllOf<Probe>().size(), 1u);
    EXPECT_EQ(Active().FindAllOf<Probe>(true).size(), 2u);
    EXPECT_EQ(canvas.GetInChildren<Probe>()->label, "button");
    // The search upwards begins with the object itself, so the button finds its own probe.
    EXPECT_EQ(button.GetInParent<Probe>()->label, "button");
    EXPECT_EQ(Scenes::Find("Canvas/Panel"), &panel);
}

TEST_F(Scenes_, LoadingReplacesTheActiveSceneAndKeepsTheKeptObjects) {
    int built = 0;
    Scenes::Register(0, "Menu", [&](Scene& scene) {
        ++built;
        AddProbe(scene.CreateObject("MenuRoot"), "menu");
    });
    Scenes::Register(1, "Level", [&](Scene& scene) { AddProbe(scene.CreateObject("LevelRoot"), "level"); });
    EXPECT_TRUE(Scenes::Exists("Level"));
    EXPECT_EQ(Scenes::IndexOf("Level"), 1);
    EXPECT_EQ(Scenes::IndexOf("Nowhere"), -1);
    EXPECT_FALSE(Scenes::Load("Nowhere"));
    EXPECT_FALSE(Scenes::Load(7));

    ASSERT_TRUE(Scenes::Load(0));
    Step();
    EXPECT_EQ(built, 1);
    Object& music = Active().CreateObject("Music");
    AddProbe(music, "music");
    // Keeping an object moves it out of the active scene into one with build index -1, which the
    // next load does not replace.
    Scenes::KeepAcrossLoads(music);
    EXPECT_EQ(music.OwnerScene().BuildIndex(), -1);

    journal.clear();
    ASSERT_TRUE(Scenes::Load("Level"));
    Step();
    EXPECT_EQ(Scenes::Active().Name(), "Level");
    EXPECT_EQ(Scenes::Active().BuildIndex(), 1);
    EXPECT_EQ(Scenes::Find("MenuRoot"), nullptr);
    // The object is now outside the active scene, so this also shows that Scenes::Find() looks
    // beyond Active(). The same address means it was kept, not built again.
    EXPECT_EQ(Scenes::Find("Music"), &music);
    EXPECT_NE(Scenes::Find("LevelRoot"), nullptr);
    EXPECT_EQ(Only(journal, "Destroy"), Journal{"menu:Destroy"});
    EXPECT_EQ(Scenes::FindAllOf<Probe>().size(), 2u);
}

TEST_F(Scenes_, ResourcesAndLayersByName) {
    Resources::Add<std::string>("greeting", std::make_shared<std::string>("hello"));
    EXPECT_EQ(*Resources::Load<std::string>("greeting"), "hello");
    EXPECT_EQ(Resources::Load<int>("greeting"), nullptr) << "names are per type";
    EXPECT_EQ(Resources::Share<std::string>("missing"), nullptr);

    Resources::AddTemplate({"Coin", [](Object& root) { root.tag = "Loot"; }});
    EXPECT_TRUE(Resources::GetTemplate("Coin"));
    EXPECT_FALSE(Resources::GetTemplate("Gem"));
    // Instantiating runs the template's function on the new root, which is where the tag comes
    // from.
    EXPECT_EQ(Instantiate(Resources::GetTemplate("Coin")).tag, "Loot");

    Layers::Define(8, "Enemies");
    EXPECT_EQ(Layers::FromName("Enemies"), 8);
    EXPECT_EQ(Layers::FromName("Nope"), -1);
    // An unknown name adds no bit: "Enemies" gives 1 << 8 = 256, "Default" is layer 0 and gives 1,
    // so the mask is 257.
    EXPECT_EQ(Layers::Mask({"Enemies", "Nope", "Default"}), (1u << 8) | 1u);
    EXPECT_EQ(Layers::Name(2), "Ignore Raycast");
    EXPECT_EQ(Layers::kDefaultQueryMask & Layers::Bit(2), 0u);
}

}  // namespace
}  // namespace Engine::Testing
