#pragma once

#include <span>
#include <string_view>

namespace Engine {
class Object;
}

namespace Wavebreak {

/// The sixteen perks a hero can carry.
enum class PerkKind {
    CameraTitan,
    SpeakerTitan,
    TVtitan,
    Telekinesis,
    TVman,
    LargeTVman,
    TVwoman,
    SpeakerMan,
    SpeakerWoman,
    PlungerMan,
    CameraWoman,
    FastRunning,
    Flight,
    Invisible,
    Teleport,
    DeathRun,
};
inline constexpr int kPerkKindCount = static_cast<int>(PerkKind::DeathRun) + 1;

/// The perks of a skin's hero, at most one a HUD button; empty for a skin without perks or out of range. They are
/// the ones the skins shop describes under each skin's perk text.
std::span<const PerkKind> PerksOfSkin(int skin);

/// The perk's class name, as its component reports it.
std::string_view PerkName(PerkKind kind);

/// Gives a hero template's root the skin's perks, each on a child object of its own with its icon, sound, effects
/// and sphere.
void AddSkinPerks(Engine::Object& hero, int skin);

}  // namespace Wavebreak
