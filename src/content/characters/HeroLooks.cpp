#include "content/characters/HeroLooks.h"

#include <array>

namespace Wavebreak {

using Engine::Color;

namespace {

constexpr std::array kLooks{
    HeroLook{.name = "Cameraman",
             .body = {},
             .head = HeadKind::VideoCamera,
             .skin = Color::Hex(0xE2A47C),
             .jacket = Color::Hex(0x2F5BD3),
             .jacketTrim = Color::Hex(0xFFB31F),
             .trousers = Color::Hex(0x30343E),
             .shoes = Color::Hex(0xF4F4F0),
             .soles = Color::Hex(0xFF6A2B),
             .headBody = Color::Hex(0x3A3D46),
             .headTrim = Color::Hex(0xFFB31F),
             .lens = Color::Hex(0x54D8FF),
             .light = Color::Hex(0xFF2F3A)},
};

}  // namespace

std::span<const HeroLook> HeroLooks() {
    return kLooks;
}

}  // namespace Wavebreak
