/*
 * Makes one random prop for each road waypoint it is handed. OnStart creates the container object,
 * so it has to run before Spawn for the props to be grouped; without a container they are still
 * made, just left unparented. With no templates Spawn makes nothing, and warns only if there were
 * waypoints to serve.
 */
#include "world/loot/EnviroumentSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneManager.h"

namespace Wavebreak {
namespace {

constexpr const char* kContainer = "Enviroument";
/// Shifts on x and z, upper bound excluded.
constexpr int kShiftMin = -5;
// The whole-number shifts therefore run from -5 to 4.
constexpr int kShiftMax = 5;
constexpr int kFullTurn = 360;

}  // namespace

void EnviroumentSpawner::OnStart() {
    container = &Owner().OwnerScene().CreateObject(kContainer);
}

void EnviroumentSpawner::Spawn(const std::vector<Ref<Object>>& waypoints) {
    if (_enviroumentTemplates.empty()) {
        if (!waypoints.empty()) Log::Warning("no prop templates; the roads stay bare");
        return;
    }
    for (const Ref<Object>& waypoint : waypoints) {
        const Template& source = _enviroumentTemplates[static_cast<size_t>(
            Random::Range(0, static_cast<int>(_enviroumentTemplates.size())))];
        Object& prop = Instantiate(source);
        const Quat own = prop.transform.Rotation();
        const auto dx = static_cast<float>(Random::Range(kShiftMin, kShiftMax));
        const auto dz = static_cast<float>(Random::Range(kShiftMin, kShiftMax));
        if (const Object* at = waypoint.Get()) prop.transform.SetPosition(at->transform.Position() + Vec3{dx, 0, dz});
        const auto turn = static_cast<float>(Random::Range(0, kFullTurn));
        // Multiplying on the right turns the prop about its own up axis, on top of the rotation
        // its template gave it.
        prop.transform.SetRotation(own * AngleAxis(turn, kUp));
        if (Object* under = container.Get()) prop.SetParent(under, true);
    }
}

}  // namespace Wavebreak
