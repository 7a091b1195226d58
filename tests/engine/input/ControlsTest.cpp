/*
 * Checks the name tables for keys and pad axes in both directions, along with the lookup that
 * turns older numeric key codes into names.
 */
#include <gtest/gtest.h>

#include "engine/input/Controls.h"

namespace Engine {
namespace {

TEST(ControlsTest, KeysReadBackByTheWindowLayersNamesInAnyCase) {
    const std::pair<std::string_view, Key> cases[] = {
        {"W", Key::W},
        {"w", Key::W},
        {"Left Shift", Key::LeftShift},
        {"left shift", Key::LeftShift},
        {"Space", Key::Space},
        {"Escape", Key::Escape},
        {"Left Alt", Key::LeftAlt},
        {"1", Key::Alpha1},
        {"F1", Key::F1},
        {"Return", Key::Return},
        {"Enter", Key::Return},
        {"MouseLeft", Key::MouseLeft},
        {"MouseRight", Key::MouseRight},
        {"Pad A", Key::PadA},
        {"Up", Key::Up},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
    // Only whole names count: a missing space, a bare prefix or a key outside the table gives
    // None.
    for (const std::string_view unknown : {"", "LeftShift", "Pad", "F13", "Keypad 1"})
        EXPECT_EQ(KeyFromName(unknown), Key::None) << unknown;
    // Going through every key but value 0 also proves the names unique, as two keys sharing a name
    // could not both read back as themselves.
    for (int i = 1; i < kKeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
}

TEST(ControlsTest, LegacyCodesNameTheirKeysAndPadButtons) {
    // Letters use their lower-case codes, so 97 is A while 65 has no name. Codes 331 and 351 both
    // mean Pad B, and 294, just past F12 at 293, gives an empty name.
    const std::pair<int, std::string_view> cases[] = {
        {282, "F1"},          {293, "F12"}, {351, "Pad B"}, {352, "Pad X"},      {350, "Pad A"},    {331, "Pad B"},
        {357, "Pad Start"},   {97, "A"},    {122, "Z"},     {48, "0"},           {27, "Escape"},    {32, "Space"},
        {13, "Return"},       {273, "Up"},  {276, "Left"},  {304, "Left Shift"}, {308, "Left Alt"}, {323, "MouseLeft"},
        {325, "MouseMiddle"}, {0, ""},      {65, ""},       {294, ""},           {360, ""},         {370, ""},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(LegacyKeyName(code), name) << code;
}

TEST(ControlsTest, PadAxesByName) {
    EXPECT_EQ(PadAxisFromName("LeftX"), PadAxis::LeftX);
    EXPECT_EQ(PadAxisFromName("righttrigger"), PadAxis::RightTrigger);
    // An unknown axis name gives kCount, so callers must check for it before using the result as
    // an index. "A" names a pad button, not an axis.
    EXPECT_EQ(PadAxisFromName("A"), PadAxis::kCount);
    EXPECT_EQ(PadAxisName(PadAxis::RightY), "RightY");
}

}  // namespace
}  // namespace Engine
