#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class AudioClip;
class Object;
class Scene;
}  // namespace Engine

namespace Wavebreak {

/// The names of the prop templates scenes instantiate: spent cases a gun throws out (its attack's shell), a door
/// that slides open for the player, and a portal with a glowing ring.
namespace PropNames {
inline constexpr std::string_view kBrassShell = "Brass Shell";
inline constexpr std::string_view kShotgunShell = "Shotgun Shell";
inline constexpr std::string_view kDoor = "Sliding Door";
inline constexpr std::string_view kPortal = "Portal";
}  // namespace PropNames

/// Registers the prop templates with the resources. The door and the portal face +z and stand on their origin; a
/// scene gives the portal its exit (`Portal::destination`). A case lies along +z with its base at the origin.
void RegisterProps();

/// A hidden copy of a case template, for a gun's attack to copy from; kept under `parent` when one is given.
Engine::Object& AddShellTemplate(Engine::Scene& scene, std::string_view name, Engine::Object* parent = nullptr);

/// The clinks of a case landing, for a surface's `ShellDropSounds`; made once and shared.
std::shared_ptr<std::vector<std::shared_ptr<const Engine::AudioClip>>> ShellDropSounds();

}  // namespace Wavebreak
