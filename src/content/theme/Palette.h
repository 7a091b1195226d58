#pragma once

#include "engine/math/Color.h"
#include "platform/Namespace.h"

/// The colours of every page and HUD.
namespace Wavebreak::Palette {

using Engine::kWhite;
inline constexpr Color kMuted = Color::Hex(0xA4BAD4);  ///< Secondary text.
inline constexpr Color kInk = Color::Hex(0x0A1224);    ///< Outlines and shadows.

inline constexpr Color kBackdrop = Color::Hex(0x1D3566);
inline constexpr Color kPanel = Color::Hex(0x24406F);
inline constexpr Color kCard = Color::Hex(0x33588F);
inline constexpr Color kWell = Color::Hex(0x111F3B);    ///< Tracks and sunken areas.
inline constexpr Color kGlass = kInk.WithAlpha(0.55f);  ///< HUD plates over the scene.
inline constexpr Color kVeil = kInk.WithAlpha(0.74f);   ///< Dims what lies behind a dialog.

inline constexpr Color kTeal = Color::Hex(0x2AC0C4);
inline constexpr Color kOrange = Color::Hex(0xFFA20F);
inline constexpr Color kGreen = Color::Hex(0x55CC45);
inline constexpr Color kRed = Color::Hex(0xF2504B);
inline constexpr Color kBlue = Color::Hex(0x3F8CF0);
inline constexpr Color kPurple = Color::Hex(0xA25DF2);
inline constexpr Color kGold = Color::Hex(0xFFD645);
inline constexpr Color kSlate = Color::Hex(0x5B79A8);

}  // namespace Wavebreak::Palette
