/*
 * Draws the hero portraits from simple shapes and gathers the pictures that prizes show. A
 * portrait is painted from its row in a constant table the first time its tile is asked for, then
 * kept in a static array for later calls. The prize set is likewise built once, and takes its hero
 * pictures through HeroPortrait, so they come from the same stored portraits as the shop tiles.
 */
#include <algorithm>
#include <array>

#include "content/guns/GunPictures.h"
#include "content/scenes/MenuPageParts.h"
#include "engine/ui/paint/Drawing.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr Vec2 kSheet{128, 128};
constexpr Color kShadow = Palette::kInk.WithAlpha(0.45f);

/// What a hero wears on its shoulders, which names it.
enum class Head { Camera, Speaker, Tv, Plunger };

/// A hero's portrait: its head and jacket colours. Skins 0 to 12, then Vormak.
struct Portrait {
    Head head;
    // Both colours are written as 0xRRGGBB and turned into a Color by Color::Hex when the portrait
    // is drawn.
    uint32_t jacket;
    uint32_t device;
    // Widens the body from 80 to 96; the head keeps its size either way.
    bool large;
};

// clang-format off
constexpr std::array<Portrait, 14> kPortraits{{
    {Head::Camera, 0x55A0F0, 0x2E3440, false},
    {Head::Speaker, 0x3F8CF0, 0x3A3F4A, false}, {Head::Tv, 0x55CC45, 0x6B5A4A, false},
    {Head::Plunger, 0xF2504B, 0xB8683A, false}, {Head::Camera, 0x2AC0C4, 0x2E3440, true},
    {Head::Speaker, 0xFFA20F, 0x2E3440, true}, {Head::Tv, 0xA25DF2, 0x4A4F5A, true},
    {Head::Camera, 0xFF6F91, 0x3A3F4A, false}, {Head::Speaker, 0xFFD645, 0x4A4F5A, false},
    {Head::Tv, 0x7FD8FF, 0x6B5A4A, false}, {Head::Speaker, 0x5B79A8, 0x1C2130, true},
    {Head::Tv, 0x8A4BD8, 0x1C2130, true}, {Head::Camera, 0xD8323A, 0x1C2130, true},
    {Head::Camera, 0x1D3566, 0xFFD645, true},
}};
// clang-format on

Shape HeadShape(Head head) {
    switch (head) {
        case Head::Camera: return Shape::Box({0, 24}, {62, 40}, 8) + Shape::Box({36, 24}, {18, 24}, 4);
        case Head::Speaker: return Shape::Box({0, 26}, {50, 56}, 8);
        case Head::Tv: return Shape::Box({0, 24}, {70, 50}, 10) + Shape::Line({{-14, 50}, {-24, 62}}, 4);
        case Head::Plunger: return Shape::Circle({0, 16}, 22) + Shape::Box({0, 44}, {8, 40}, 3);
    }
    // Reached only by a value outside the enumerators, since each named head returns above.
    return Shape::Circle({0, 24}, 28);
}

Shape FaceShape(Head head) {
    switch (head) {
        case Head::Camera: return Shape::Circle({0, 24}, 13);
        case Head::Speaker: return Shape::Circle({0, 20}, 15) + Shape::Circle({0, 44}, 6);
        case Head::Tv: return Shape::Box({-4, 24}, {46, 34}, 6);
        case Head::Plunger: return Shape::Circle({0, 16}, 10);
    }
    return Shape::Circle({0, 24}, 10);
}

Sprite DrawPortrait(const Portrait& portrait) {
    const float width = portrait.large ? 96 : 80;
    const Shape body = Shape::Box({0, -36}, {width, 64}, 24);
    const Color jacket = Color::Hex(portrait.jacket), device = Color::Hex(portrait.device);
    Drawing drawing(kSheet);
    // Layers are painted in call order, so a later shape covers what lies under it: body shadow,
    // body, neck patch, head shadow, head, face. The shadows are the same shapes moved down by 5
    // and 4 and blurred, so they must come before the shapes that cast them.
    drawing.Blur(body.Moved({0, -5}), kShadow, 6)
        .Fill(body, jacket.Shaded(1.15f), jacket.Shaded(0.75f))
        .Fill(Shape::Box({0, -16}, {22, 20}, 4), Color::Hex(0xF0C8A0))
        .Blur(HeadShape(portrait.head).Moved({0, -4}), kShadow, 5)
        .Fill(HeadShape(portrait.head), device.Shaded(1.3f), device)
        .Fill(FaceShape(portrait.head), Color::Hex(0x9FE8FF), Color::Hex(0x2F74E0));
    return Sprite(drawing);
}

}  // namespace

Sprite HeroPortrait(int tile) {
    static std::array<Sprite, kPortraits.size()> portraits;
    // Tiles out of range fall back to the nearest end: -1 gives portrait 0 and 20 gives portrait
    // 13.
    const size_t index = static_cast<size_t>(std::clamp(tile, 0, static_cast<int>(kPortraits.size()) - 1));
    if (!portraits[index]) portraits[index] = DrawPortrait(kPortraits[index]);
    return portraits[index];
}

PrizeSprites PrizePictures() {
    static const PrizeSprites sprites = [] {
        PrizeSprites made;
        made.items = {Pictures::Health(), Pictures::Damage(), Pictures::Chip(), Pictures::Experience()};
        // Guns follow the enum from Uzi on, so entry 0 is the Uzi and entry 2 the second kind
        // after it; the kinds must stay consecutive.
        for (size_t i = 0; i < made.weapons.size(); ++i)
            made.weapons[i] = GunPicture(static_cast<GunKind>(static_cast<int>(GunKind::Uzi) + static_cast<int>(i)));
        // The prizes start at the second hero.
        for (size_t i = 0; i < made.skins.size(); ++i) made.skins[i] = HeroPortrait(static_cast<int>(i) + 1);
        return made;
    }();
    return sprites;
}

}  // namespace Wavebreak::MenuBuild
