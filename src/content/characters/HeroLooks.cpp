/*
 * Holds the table of character looks and hands it out as a read-only view. Each row joins one of
 * five builds with a head kind, a set of gear flags and eleven colours, put together at compile
 * time by Look and Paint. A skin's number is its position in the table, so inserting or moving a
 * row renumbers the ones after it and upsets the pairing of 0 to 12 with 13 to 25. The head and
 * gear builders read the result: sizes and bulk stretch the parts, flags choose the gear, and
 * colours paint them.
 */
#include "content/characters/HeroLooks.h"

#include <array>

namespace Wavebreak {

using Engine::Color;

namespace {

/// A body and how heavily it is built.
struct Build {
    // The head size multiplies both the head's parts and their offsets on top of the height unit,
    // so a head keeps its proportions at any size.
    BodyProportions body;
    // Thickness factors, apart from the height: the limbs' factor sizes the shoulder and knee
    // pads, and the chest's factor the scarf. At 1 the gear keeps the sizes written in its
    // builder.
    BodyBulk bulk;
};

// Sets nothing, so it takes the default member values of both structs; changing those defaults
// changes the regular looks, and the members the other builds leave out.
constexpr Build kRegular{};
// Leg length is left out and stays at its default. The head size of 1.1 turns the loudspeaker's
// 0.33 m cabinet into 0.363 m before the height unit is applied.
constexpr Build kLarge{
    .body = {.height = 2.0f, .shoulderWidth = 0.6f, .hipWidth = 0.24f, .armLength = 1.02f, .headSize = 1.1f},
    .bulk = {.limbs = 1.35f, .chest = 1.25f, .waist = 1.3f, .hands = 1.15f}};
// Arm length is left out and stays at its default. The chest factor of 0.95 narrows the scarf's
// ring from 0.15 m to 0.1425 m, so it stays in keeping with the slimmer chest.
constexpr Build kWoman{
    .body = {.height = 1.7f, .shoulderWidth = 0.4f, .hipWidth = 0.22f, .legLength = 1.05f, .headSize = 0.95f},
    .bulk = {.limbs = 0.85f, .chest = 0.95f, .waist = 0.82f, .hands = 0.85f}};
// Broad above and short in the leg, with a small head: the game shows titans five times as large.
constexpr Build kTitan{.body = {.height = 1.9f,
                                .shoulderWidth = 0.82f,
                                .hipWidth = 0.26f,
                                .armLength = 1.12f,
                                .legLength = 0.9f,
                                .headSize = 0.85f},
                       .bulk = {.limbs = 1.7f, .chest = 1.45f, .waist = 1.05f, .hands = 1.3f}};
// Worn by the last row alone. Head size is left out, so the helm keeps the default. The limbs'
// factor of 1.2 makes its knee pads 0.132 m wide instead of 0.11.
constexpr Build kWarlord{
    .body = {.height = 1.95f, .shoulderWidth = 0.62f, .hipWidth = 0.22f, .armLength = 1.05f, .legLength = 1.02f},
    .bulk = {.limbs = 1.2f, .chest = 1.2f, .waist = 0.95f, .hands = 1.1f}};

/// Colours as 0xRRGGBB, in the order of `HeroColors`.
constexpr HeroColors Paint(uint32_t skin, uint32_t jacket, uint32_t jacketTrim, uint32_t trousers, uint32_t shoes,
                           uint32_t soles, uint32_t headBody, uint32_t headTrim, uint32_t lens, uint32_t light,
                           uint32_t gear) {
    // The values are matched by position, and all eleven parameters share one type, so two swapped
    // colours still compile and simply paint the wrong parts. A gear colour of 0 is black; the
    // rows that pass it wear only the zip or the plain overalls, which take their colours from the
    // trim and the trousers.
    return {Color::Hex(skin),  Color::Hex(jacket), Color::Hex(jacketTrim), Color::Hex(trousers),
            Color::Hex(shoes), Color::Hex(soles),  Color::Hex(headBody),   Color::Hex(headTrim),
            Color::Hex(lens),  Color::Hex(light),  Color::Hex(gear)};
}

// Copies the build into the look, so rows sharing a build stay independent of each other. The name
// is only a view, so it must point at text that lives as long as the table, as the string literals
// below do. The named members have to stay in the order HeroLook declares them, or this no longer
// compiles.
constexpr HeroLook Look(std::string_view name, const Build& build, HeadKind head, Gear gear, HeroColors colors) {
    return {.name = name, .body = build.body, .bulk = build.bulk, .head = head, .gear = gear, .colors = colors};
}

using enum HeadKind;
using enum Gear;

// Red 226, green 164, blue 124. Shared by many rows, so a change here recolours them together; the
// titans and the last row pass skin colours of their own.
constexpr uint32_t kTan = 0xE2A47C;
// Red 154, green 100, blue 64. Some pairs swap the two skins, as Cameraman is tan and Cameraman2
// brown, while others, such as TVman and TVman2, keep the same one.
constexpr uint32_t kBrown = 0x9A6440;

// Skins 13 to 25 wear the looks of 0 to 12 in a colour scheme of their own, with a piece of gear more.
constexpr std::array kLooks{
    Look("Cameraman", kRegular, VideoCamera, Zip,
         Paint(kTan, 0x2F5BD3, 0xFFB31F, 0x30343E, 0xF4F4F0, 0xFF6A2B, 0x3A3D46, 0xFFB31F, 0x54D8FF, 0xFF2F3A, 0)),
    Look("Speakerman", kRegular, Loudspeaker, Tie,
         Paint(kBrown, 0x6A3FC8, 0xF5F5F5, 0x3E2A78, 0x202024, 0xB8B8C0, 0x26262C, 0xFF8A1F, 0x45454F, 0xFFD23F,
               0xE8323C)),
    Look("TVman", kRegular, Television, Zip,
         Paint(kTan, 0x2DAA5A, 0xF2E14A, 0x2E3A2F, 0x8C5A2B, 0xF0E6D0, 0xC27A3A, 0x3A3A3A, 0x4BE0C8, 0xFFFFFF, 0)),
    Look("Plungerman", kRegular, Plunger, Overalls,
         Paint(kTan, 0xD9362B, 0xF6C542, 0x2D5FA8, 0x5A3A22, 0x2A2A2A, 0xD8232A, 0xC99155, 0x1E1E1E, 0x8A5A30, 0)),
    Look("LargeCameraman", kLarge, VideoCamera, Zip | KneePads,
         Paint(kBrown, 0xF07A1E, 0x1E2A3C, 0x263241, 0x202020, 0xF07A1E, 0xE8E8EC, 0xF07A1E, 0x3A6BFF, 0xFF2F3A,
               0x1E2A3C)),
    Look("LargeSpeakerman", kLarge, Loudspeaker, Bandolier,
         Paint(kTan, 0x1FA39A, 0xFFD23F, 0x20303A, 0xEDEDED, 0x1FA39A, 0xF2C230, 0x222228, 0x2B2B33, 0x3AF0FF,
               0x6B4A2A)),
    Look("LargeTVman", kLarge, Television, Zip | KneePads,
         Paint(kTan, 0x8E3FD0, 0x42E8B0, 0x2A2140, 0x101010, 0x42E8B0, 0xD23A3A, 0x1C1C1C, 0x9CFF5A, 0x0F3A12,
               0x42E8B0)),
    Look("CameraWoman", kWoman, VideoCamera, Skirt | Zip,
         Paint(kTan, 0xF0508C, 0xFFE066, 0x3A2A48, 0xF0508C, 0xFFFFFF, 0xF4F4F8, 0xF0508C, 0x7A4BFF, 0xFF2F3A,
               0x2E2A5A)),
    Look("Speakerwoman", kWoman, Loudspeaker, Skirt | Zip,
         Paint(kBrown, 0x2FC7E8, 0xFF6A3D, 0x22304A, 0xFFFFFF, 0x2FC7E8, 0xF6F0E6, 0x2FC7E8, 0x3A3F4A, 0xFF6A3D,
               0xFF6A3D)),
    Look("TVwoman", kWoman, Television, Skirt,
         Paint(kTan, 0xFFC21F, 0x3B2A8C, 0x3B2A8C, 0x3B2A8C, 0xFFC21F, 0x5A3FC0, 0xFFC21F, 0xFF7EB8, 0xFFFFFF,
               0xE83A6A)),
    Look("SpeakerTitan", kTitan, Loudspeaker, ShoulderPads | KneePads,
         Paint(0x23404E, 0x2F7F9A, 0xFF9A1F, 0x23323C, 0x1E2228, 0xFF9A1F, 0x1E2228, 0xFF9A1F, 0x555C68, 0xFF3B1F,
               0x1E4E62)),
    Look("TVTitan", kTitan, Television, ShoulderPads | Bandolier,
         Paint(0x3A3A3A, 0x2E6B3A, 0xE8D24A, 0x25352A, 0x1B1B1B, 0xE8D24A, 0x3C4048, 0xE8D24A, 0xFF3B3B, 0xFFE0E0,
               0x4A7B3A)),
    Look("CameraTitan", kTitan, VideoCamera, ShoulderPads | KneePads,
         Paint(0x5A6470, 0xB8C2D0, 0x2F6BFF, 0x3A4250, 0x202630, 0x2F6BFF, 0x23262E, 0x2F6BFF, 0x5AF0FF, 0xFF2F3A,
               0x2F6BFF)),
    Look("Cameraman2", kRegular, VideoCamera, Zip | Backpack,
         Paint(kBrown, 0x1E1E24, 0xFFC21F, 0x2A2A30, 0xFFC21F, 0x1E1E24, 0xD8A82A, 0x1E1E24, 0xFF3B5C, 0x3BFF7A,
               0x3A3A44)),
    Look("Speakerman2", kRegular, Loudspeaker, Tie | Bandolier,
         Paint(kTan, 0xE8322E, 0x1A1A1A, 0x1A1A1A, 0xF4F4F4, 0xE8322E, 0xF4F4F4, 0xE8322E, 0x1A1A1A, 0x3AF0FF,
               0x2A2A2A)),
    Look("TVman2", kRegular, Television, Zip | Scarf,
         Paint(kTan, 0x1E88E5, 0xFFFFFF, 0x1E88E5, 0xFF3D3D, 0xFFFFFF, 0xF4F4F4, 0x1E88E5, 0x5AFF8C, 0x0A3A1E,
               0xFF3D3D)),
    Look("Plungerman2", kRegular, Plunger, Overalls | Backpack,
         Paint(kBrown, 0x38B24A, 0xFFD23F, 0xF2A623, 0x3A2A1A, 0xFFD23F, 0x2A2A2E, 0xE8E0D0, 0xF2A623, 0xFF3B3B,
               0x8A8F98)),
    Look("LargeCameraman2", kLarge, VideoCamera, Zip | Cape | KneePads,
         Paint(kTan, 0x6A2FB8, 0x34E0A1, 0x241A3A, 0x34E0A1, 0x241A3A, 0x2A2A34, 0x34E0A1, 0xFF4FD8, 0xFFD23F,
               0x34E0A1)),
    Look("LargeSpeakerman2", kLarge, Loudspeaker, Bandolier | Scarf,
         Paint(kBrown, 0xFF6A1F, 0x1A1A1A, 0x3A2A20, 0xFFFFFF, 0xFF6A1F, 0x8B5A2B, 0xFFD23F, 0x1A1A1A, 0xFF3B1F,
               0x1A1A1A)),
    Look("LargeTVman2", kLarge, Television, Cape | KneePads,
         Paint(kTan, 0x22406E, 0x3AF0FF, 0x16243A, 0x3AF0FF, 0x16243A, 0x1A1F28, 0x3AF0FF, 0x1AE8FF, 0x0A1A2A,
               0x223A50)),
    Look("CameraWoman2", kWoman, VideoCamera, Skirt | Scarf,
         Paint(kBrown, 0x2AD17A, 0xFFFFFF, 0x1A2A3A, 0xFF4F8A, 0xFFFFFF, 0x2A2A30, 0x2AD17A, 0xFFB31F, 0xFF2F3A,
               0xFF4F8A)),
    Look("Speakerwoman2", kWoman, Loudspeaker, Skirt | Backpack,
         Paint(kTan, 0x9B3FE8, 0xFFD23F, 0x2A1A40, 0x9B3FE8, 0xFFD23F, 0x2A1A40, 0xFFD23F, 0x9B3FE8, 0xFFFFFF,
               0xFFD23F)),
    Look("TVwoman2", kWoman, Television, Skirt | Cape,
         Paint(kTan, 0xE83A3A, 0xFFFFFF, 0x2A2A2A, 0xFFFFFF, 0xE83A3A, 0xFFFFFF, 0xE83A3A, 0x3AB0FF, 0xFFFFFF,
               0x1A1A1A)),
    Look("SpeakerTitan2", kTitan, Loudspeaker, ShoulderPads | KneePads | Scarf,
         Paint(0x2A2A2A, 0x8C1E2A, 0xFFD23F, 0x3A1218, 0x1A1A1A, 0xFFD23F, 0xFFD23F, 0x8C1E2A, 0x2A2A2A, 0x3AF0FF,
               0xFFD23F)),
    Look("TVTitan2", kTitan, Television, ShoulderPads | Bandolier | Cape,
         Paint(0x3A3A4A, 0x2A2A3A, 0xB84FFF, 0x1A1A24, 0xB84FFF, 0x1A1A24, 0x1A1A24, 0xB84FFF, 0xD08CFF, 0x2A004A,
               0x6A2FA0)),
    Look("CameraTitan2", kTitan, VideoCamera, ShoulderPads | Scarf,
         Paint(0xF2F2F4, 0xD92B2B, 0xFFFFFF, 0x2A2E36, 0xF2F2F4, 0xD92B2B, 0xF2F2F4, 0xD92B2B, 0x5AF0FF, 0xFFD23F,
               0xF2F2F4)),
    Look("Vormak", kWarlord, WarHelm, ShoulderPads | Cape | KneePads,
         Paint(0x1A1422, 0x2A1F3A, 0xFFB31F, 0x1A1422, 0x2A1F3A, 0xFFB31F, 0x3A2A52, 0xFFB31F, 0xEDE3C8, 0xFF2A2A,
               0xC01E2E)),
};

}  // namespace

// The view covers the whole table in skin order, so a skin number can index it directly once
// checked against its size, which is 27: two sets of 13 and the warlord.
std::span<const HeroLook> HeroLooks() {
    // The table has static storage, so the view stays valid for the whole run and callers may keep
    // references to its rows.
    return kLooks;
}

}  // namespace Wavebreak
