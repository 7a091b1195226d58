#include "content/perks/SkinPerks.h"

#include <array>
#include <vector>

#include "content/perks/PerkParts.h"
#include "services/profile/Skin.h"

// Which skin carries which perks. Each skin's shop text names what it does: the first versions carry their own
// screen, sound, plunger or camera perk, the second versions a movement perk, and the last skin three at once.
namespace Wavebreak {

namespace {

using enum PerkKind;

const std::array<std::vector<PerkKind>, kSkinCount>& SkinTable() {
    static const std::array<std::vector<PerkKind>, kSkinCount> table{{
        {},                                 // Cameraman
        {},                                 // Speakerman
        {TVman},                            // TVman
        {PlungerMan},                       // Plungerman
        {},                                 // LargeCameraman
        {SpeakerMan},                       // LargeSpeakerman
        {LargeTVman},                       // LargeTVman
        {CameraWoman},                      // CameraWoman
        {SpeakerWoman},                     // Speakerwoman
        {TVwoman},                          // TVwoman
        {SpeakerTitan},                     // SpeakerTitan
        {TVtitan},                          // TVTitan
        {CameraTitan},                      // CameraTitan
        {FastRunning},                      // Cameraman2
        {DeathRun},                         // Speakerman2
        {FastRunning},                      // TVman2
        {Flight},                           // Plungerman2
        {Flight},                           // LargeCameraman2
        {FastRunning},                      // LargeSpeakerman2
        {Invisible},                        // LargeTVman2
        {FastRunning},                      // CameraWoman2
        {Flight},                           // Speakerwoman2
        {Flight},                           // TVwoman2
        {Flight},                           // SpeakerTitan2
        {Invisible},                        // TVTitan2
        {Flight},                           // CameraTitan2
        {Telekinesis, Teleport, DeathRun},  // Vormak
    }};
    return table;
}

constexpr std::array<std::string_view, kPerkKindCount> kNames{
    "PerkCameraTitan", "PerkSpeakerTitan", "PerkTVtitan",      "PerkTelekinesis", "PerkTVman",       "PerkLargeTVman",
    "PerkTVwoman",     "PerkSpeakerMan",   "PerkSpeakerWoman", "PerkPlungerMan",  "PerkCameraWoman", "PerkFastRunning",
    "PerkFlight",      "PerkInvisible",    "PerkTeleport",     "PerkDeathRun"};

}  // namespace

std::span<const PerkKind> PerksOfSkin(int skin) {
    if (skin < 0 || skin >= kSkinCount) return {};
    return SkinTable()[static_cast<size_t>(skin)];
}

std::string_view PerkName(PerkKind kind) {
    return kNames[static_cast<size_t>(kind)];
}

void AddSkinPerks(Engine::Object& hero, int skin) {
    for (const PerkKind kind : PerksOfSkin(skin)) PerkParts::AddPerk(hero, kind, skin);
}

}  // namespace Wavebreak
