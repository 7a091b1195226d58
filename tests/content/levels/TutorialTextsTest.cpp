#include <gtest/gtest.h>

#include <string>

#include "content/levels/TutorialTexts.h"

namespace Wavebreak::LevelBuild {
namespace {

/// The guns fire by themselves while the hero aims at an enemy: a controls page must say so, in both languages and
/// on both kinds of controls, and must not send the player looking for a trigger.
TEST(TutorialTexts, TheControlsPagesTeachAimingAndNoTrigger) {
    struct Case {
        bool phone;
        size_t page;
        const char* firesByItself;
        const char* trigger;
    };
    const Case cases[] = {
        {false, 0, "само стреляет", "огонь"},
        {false, 2, "fires by itself", "left fires"},
        {true, 0, "само стреляет", "огонь"},
        {true, 2, "fires by itself", "fire,"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.phone ? "phone " : "desktop ") + std::to_string(each.page));
        const auto pages = TutorialPages(each.phone);
        std::string text;
        for (std::string_view line : pages[each.page].lines) text += std::string(line) + '\n';
        EXPECT_NE(text.find(each.firesByItself), std::string::npos) << text;
        EXPECT_EQ(text.find(each.trigger), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace Wavebreak::LevelBuild
