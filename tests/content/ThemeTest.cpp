/*
 * Samples the drawing behind each listed sprite and fails when one is almost blank or paints the
 * border of its sheet. A loop walks a table of names and sprites, and a fixed grid of samples
 * reduces each drawing to two counts and a text picture. The counts decide the checks; the text is
 * printed only when the border check fails. Drawings are sampled directly, with no scene loaded or
 * stepped.
 */
#include <gtest/gtest.h>

#include "content/theme/Icons.h"
#include "content/theme/Pictures.h"
#include "engine/ui/paint/Drawing.h"

namespace Wavebreak {
namespace {

struct Ink {
    int inside = 0;       ///< Samples of the middle that are painted.
    // At most 96: the 25 by 25 grid less its 23 by 23 middle.
    int edge = 0;         ///< Samples of the outermost ring that are painted.
    std::string picture;  ///< The samples, top row first, for the failure message.
};

/// Samples a sprite's drawing on a grid; the outermost ring of samples is its edge.
Ink Measure(const Sprite& sprite) {
    constexpr int kSamples = 25;
    // The sprite must have a drawing, since the pointer is dereferenced unchecked; the test
    // asserts that before it calls here.
    const Engine::Drawing& drawing = *sprite.GetDrawing();
    const Vec2 size = drawing.Size();
    Ink ink;
    // Rows run from high y to low, so the text comes out top row first and the shape reads
    // upright.
    for (int y = kSamples - 1; y >= 0; --y) {
        for (int x = 0; x < kSamples; ++x) {
            // Samples sit at cell centres, measured from the middle of the sheet: x = 0 gives 0.5
            // / 25 - 0.5 = -0.48, x = 12 gives 0 and x = 24 gives 0.48.
            const Vec2 fraction{(x + 0.5f) / kSamples - 0.5f, (y + 0.5f) / kSamples - 0.5f};
            const bool painted = drawing.Sample(fraction * size, size.x / kSamples).a > 0.5f;
            const bool onEdge = x == 0 || y == 0 || x == kSamples - 1 || y == kSamples - 1;
            (onEdge ? ink.edge : ink.inside) += painted ? 1 : 0;
            ink.picture += painted ? '#' : '.';
        }
        ink.picture += '\n';
    }
    return ink;
}

// Every icon and picture shows something and keeps clear of its sheet's edge, where it would be cut off.
TEST(ThemeTest, IconsAndPicturesAreDrawnInsideTheirSheets) {
    const std::vector<std::pair<const char*, Sprite>> sprites{
        {"Back", Icons::Back()},
        {"Next", Icons::Next()},
        {"Close", Icons::Close()},
        {"Check", Icons::Check()},
        {"Plus", Icons::Plus()},
        {"Minus", Icons::Minus()},
        {"Play", Icons::Play()},
        {"Pause", Icons::Pause()},
        {"Home", Icons::Home()},
        {"Gear", Icons::Gear()},
        {"Lock", Icons::Lock()},
        {"Video", Icons::Video()},
        {"Star", Icons::Star()},
        {"Person", Icons::Person()},
        {"Calendar", Icons::Calendar()},
        {"Gift", Icons::Gift()},
        {"Cart", Icons::Cart()},
        {"Music", Icons::Music()},
        {"Speaker", Icons::Speaker()},
        {"Globe", Icons::Globe()},
        {"Display", Icons::Display()},
        {"Chat", Icons::Chat()},
        {"Info", Icons::Info()},
        {"Trophy", Icons::Trophy()},
        {"Clock", Icons::Clock()},
        {"LevelUp", Icons::LevelUp()},
        {"Spinner", Icons::Spinner()},
        {"Heart", Icons::Heart()},
        {"Medkit", Icons::Medkit()},
        {"Skull", Icons::Skull()},
        {"Crosshair", Icons::Crosshair()},
        {"Bullet", Icons::Bullet()},
        {"Ammo", Icons::Ammo()},
        {"Gun", Icons::Gun()},
        {"Grenade", Icons::Grenade()},
        {"Knife", Icons::Knife()},
        {"Reload", Icons::Reload()},
        {"Swap", Icons::Swap()},
        {"Jump", Icons::Jump()},
        {"Crouch", Icons::Crouch()},
        {"Run", Icons::Run()},
        {"Hand", Icons::Hand()},
        {"Camera", Icons::Camera()},
        {"Eye", Icons::Eye()},
        {"Bolt", Icons::Bolt()},
        {"Shield", Icons::Shield()},
        {"Burst", Icons::Burst()},
        {"Flag", Icons::Flag()},
        {"Arrow", Icons::Arrow()},
        {"Chip", Pictures::Chip()},
        {"ChipPile", Pictures::ChipPile(5)},
        {"Health", Pictures::Health()},
        {"Damage", Pictures::Damage()},
        {"Experience", Pictures::Experience()},
        {"Ticket", Pictures::Ticket()},
        {"Case", Pictures::Case(1)},
        {"GiftPicture", Pictures::Gift()},
    };
    for (const auto& [name, sprite] : sprites) {
        // A missing drawing ends the test here, so the sprites after it go unchecked; the two
        // checks below let the loop go on.
        ASSERT_TRUE(sprite.GetDrawing()) << name;
        const Ink ink = Measure(sprite);
        // Passing takes at least 21 of the 529 middle samples, about 4%.
        EXPECT_GT(ink.inside, 20) << name << " is nearly empty";
        EXPECT_EQ(ink.edge, 0) << name << " reaches the edge of its sheet:\n" << ink.picture;
    }
}

}  // namespace
}  // namespace Wavebreak
