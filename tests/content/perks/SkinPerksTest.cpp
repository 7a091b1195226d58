// Which perks the heroes carry: at most one on each HUD button, and every perk on some hero.
#include <gtest/gtest.h>

#include <set>

#include "content/perks/SkinPerks.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "perks/Perk.h"
#include "services/profile/Skin.h"

namespace Wavebreak {
namespace {

using namespace Engine;

// Builds one hero per skin and gathers what its perks claim. A second perk on a taken button makes
// the insert fail, and the size check also catches a listed perk that was not added.
TEST(SkinPerksTest, EveryPerkIsOnSomeHeroAndNoHeroHasTwoOnOneButton) {
    Runtime runtime;
    Scenes::Register(92, "SkinPerks", [](Scene&) {});
    Scenes::Load("SkinPerks");
    runtime.Step(1.0f / 60);
    // Holds views, not copies, so a perk's name must outlive the hero destroyed at the end of its
    // round.
    std::set<std::string_view> carried;
    for (int skin = 0; skin < kSkinCount; ++skin) {
        Object& hero = Scenes::Active().CreateObject("Hero");
        hero.SetActive(false);
        AddSkinPerks(hero, skin);
        std::set<PerkButton> buttons;
        // The hero is inactive, so the search has to include inactive objects.
        for (const Perk* perk : hero.GetAllInChildren<Perk>(true)) {
            EXPECT_TRUE(buttons.insert(perk->Claims()).second) << "skin " << skin << ": " << perk->Name();
            EXPECT_TRUE(static_cast<bool>(perk->spriteForBtn)) << perk->Name() << " has an icon";
            carried.insert(perk->Name());
        }
        EXPECT_EQ(buttons.size(), PerksOfSkin(skin).size()) << "skin " << skin;
        Destroy(hero);
    }
    EXPECT_EQ(carried.size(), static_cast<size_t>(kPerkKindCount));
}

}  // namespace
}  // namespace Wavebreak
