#include <gtest/gtest.h>

#include "content/MenuScene.h"
#include "content/characters/HeroLooks.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "services/profile/Skin.h"

namespace Wavebreak {
namespace {

// Every skin has its model under the characters parent, in skin order, and the menu shows the selected one alone,
// skinned and animated.
TEST(MenuHeroes, ShowExactlyTheSelectedSkinsModel) {
    for (int selected : {0, 11, 26}) {
        MenuScene menu;
        menu.preferences.SetInt(PlayerUpdate::SELECTED_SKIN, selected);
        menu.Open({1280, 720});
        const Object* parent = Scenes::Find("Characters", true);
        ASSERT_NE(parent, nullptr);
        ASSERT_EQ(parent->ChildCount(), static_cast<size_t>(kSkinCount));
        for (int skin = 0; skin < kSkinCount; ++skin) {
            const Object& model = parent->Child(static_cast<size_t>(skin));
            EXPECT_EQ(model.name, HeroLooks()[static_cast<size_t>(skin)].name);
            EXPECT_EQ(model.ActiveInHierarchy(), skin == selected) << "selected " << selected << ", model " << skin;
        }
        const Object& shown = parent->Child(static_cast<size_t>(selected));
        EXPECT_NE(shown.Get<MeshRenderer>(), nullptr);
        EXPECT_NE(shown.Get<Animator>(), nullptr);
        menu.Close();
    }
}

}  // namespace
}  // namespace Wavebreak
