/*
 * Draws a round map that keeps the hero in the middle and turns with the camera. The first update
 * that finds hero, finish, camera and images samples the ground into a picture; later updates only
 * scale, turn and shift that picture. `OnScreen` maps world offsets to the screen for picture,
 * flag and dots alike, with one scale and one angle per update, which keeps them lined up. The
 * route is worked out anew only every `kRouteFrames` updates and kept in `way`, while the dots
 * along it are placed afresh each time.
 */
#include "content/hud/LevelMinimap.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "world/Finish.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

// Rays start at this height and go down, so a surface above it is not seen.
constexpr float kRayTop = 400;
/// Ground this far above the hero's feet, off the walkable mesh, is a building or a rock.
constexpr float kSolidHeight = 2;
constexpr int kRouteFrames = 30;
constexpr float kTiny = 0.0001f;
constexpr Color kWay{0.80f, 0.82f, 0.86f, 1};
constexpr Color kSolid{0.20f, 0.24f, 0.32f, 1};
constexpr Color kOpen{0.74f, 0.66f, 0.50f, 1};
constexpr Color kNothing{0.12f, 0.14f, 0.18f, 1};

float Yaw(Engine::Vec3 direction) {
    return std::atan2(direction.x, direction.z) * Engine::kRadToDeg;
}

Engine::Vec2 Turned(Engine::Vec2 v, float degrees) {
    const float r = degrees * Engine::kDegToRad;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// Height is tested before the mesh: with the feet at 1, a hit at 5 is 4 above them and counts as
// solid, walkable or not. Lower ground passes this test however deep it lies.
Color GroundAt(float x, float z, float feet, float cell) {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast({x, kRayTop, z}, {0, -1, 0}, hit, Engine::Physics::kNoLimit,
                                  Engine::Layers::kDefaultQueryMask, Engine::QueryTriggers::Ignore))
        return kNothing;
    // Roofs may carry walkable mesh of their own, which no one walking reaches.
    if (hit.point.y - feet > kSolidHeight) return kSolid;
    // The search reaches one cell around the hit, so it can find mesh on another level; the height
    // check below accepts only mesh less than 1 above or below the hit.
    const auto walkable = Engine::NavMesh::SamplePosition(hit.point, cell, Engine::NavArea::kAllAreas);
    return walkable && std::abs(walkable->position.y - hit.point.y) < 1 ? kWay : kOpen;
}

/// The object `seen` held while it is still live and active, as a search of the scenes would find it; else the
/// search's answer, kept for the next frame. Searching every frame walked the whole city, crowd and all.
template <class T>
T* StillFound(Engine::Ref<T>& seen) {
    T* held = seen.Get();
    if (held && held->Owner().ActiveInHierarchy()) return held;
    held = Engine::Scenes::FindAnyOf<T>();
    // A failed search stores null, so the next call searches again until something turns up.
    seen = held;
    return held;
}

}  // namespace

bool LevelMinimap::Paint(Engine::Vec3 hero, Engine::Vec3 finish) {
    Engine::Image* shown = picture.Get();
    if (!shown) return false;
    pictureCentre = (hero + finish) / 2.0f;
    pictureCentre.y = 0;
    // The picture is a square over the wider of the two gaps. For a hero at (0, 0), a finish at
    // (100, 40) and a margin of 20, it is 140 wide around (50, 20).
    pictureMetres = std::max(std::abs(hero.x - finish.x), std::abs(hero.z - finish.z)) + 2 * margin;
    const float cell = pictureMetres / static_cast<float>(pictureSide);
    Engine::Pixels pixels = Engine::Pixels::Filled(pictureSide, pictureSide, kNothing);
    const float left = pictureCentre.x - pictureMetres / 2, bottom = pictureCentre.z - pictureMetres / 2;
    for (int row = 0; row < pictureSide; ++row)
        for (int column = 0; column < pictureSide; ++column)
            pixels.Set(column, row,
                       GroundAt(left + (static_cast<float>(column) + 0.5f) * cell,
                                bottom + (static_cast<float>(row) + 0.5f) * cell, hero.y, cell));
    shown->sprite = Engine::Sprite(Engine::Texture::FromPixels(std::move(pixels)));
    return true;
}

void LevelMinimap::OnUpdate() {
    const Player* hero = StillFound(heroSeen);
    const Finish* finish = StillFound(finishSeen);
    const Engine::Camera* camera = Engine::Camera::Main();
    Engine::Image* round = frame.Get();
    Engine::Image* shown = picture.Get();
    if (!hero || !finish || !camera || !round || !shown) return;
    const Engine::Vec3 at = hero->Owner().transform.Position();
    const Engine::Vec3 goal = finish->Owner().transform.Position();
    // Painting casts one ray per pixel, so it is done once. Solid ground is therefore judged from
    // the hero's height at that moment.
    if (!painted) painted = Paint(at, goal);
    // The camera's heading points up on the map.
    const float turn = Yaw(camera->GetTransform().Forward());
    const Engine::UiRect& area = round->Area();
    const float screenPerUnit = area.ScreenRect().Size().x / std::max(kTiny, area.LocalRect().Size().x);
    const float screenPerMetre = area.ScreenRect().Size().x / 2 / viewRadius;
    Engine::UiRect& sheet = shown->Area();
    // Metres become pixels, then canvas units. A 300-unit frame drawn 600 pixels wide has 2 pixels
    // per unit; with a view radius of 50 it shows 6 pixels per metre, so a 200-metre picture is
    // 600 units wide.
    sheet.size = Engine::Vec2{pictureMetres * screenPerMetre / std::max(kTiny, screenPerUnit)};
    shown->GetTransform().SetLocalEulerAngles({0, 0, turn});
    const Engine::Vec2 middle = area.ScreenPosition();
    // The picture's offset is turned by the same angle as the picture itself; without both turns
    // the hero's spot would drift from the middle.
    sheet.SetScreenPosition(middle + OnScreen(pictureCentre - at, screenPerMetre, turn));
    if (Engine::Image* marker = flag.Get()) {
        Engine::Vec2 offset = OnScreen(goal - at, screenPerMetre, turn);
        const float rim = area.ScreenRect().Size().x / 2 * 0.85f;
        // A flag beyond the rim keeps its direction: with a rim of 255, an offset of (510, 0)
        // becomes (255, 0).
        if (Length(offset) > rim) offset *= rim / Length(offset);
        marker->Area().SetScreenPosition(middle + offset);
    }
    PlaceDots(at, goal, screenPerMetre, turn);
}

// Height is dropped. With the camera facing +x the turn is 90, so an offset of (1, 0) on the
// ground becomes (0, 1), straight up.
Engine::Vec2 LevelMinimap::OnScreen(Engine::Vec3 offset, float screenPerMetre, float turn) const {
    return Turned({offset.x * screenPerMetre, offset.z * screenPerMetre}, turn);
}

void LevelMinimap::PlaceDots(Engine::Vec3 hero, Engine::Vec3 goal, float screenPerMetre, float turn) {
    if (--framesToRoute <= 0) {
        framesToRoute = kRouteFrames;
        Engine::NavMeshPath found;
        way.clear();
        if (Engine::NavMesh::CalculatePath(hero, goal, Engine::NavArea::kAllAreas, found)) way = found.corners;
        // Open ground without a mesh is crossed straight.
        if (way.size() < 2) way = {hero, goal};
    }
    const Engine::Image* round = frame.Get();
    if (!round) return;
    const Engine::Vec2 middle = round->Area().ScreenPosition();
    const float rim = round->Area().ScreenRect().Size().x / 2;
    size_t next = 0;
    // Dots at even steps along the way's corners, from the hero onwards, while they fall inside the frame.
    float carried = dotSpacing;
    for (size_t corner = 1; corner < way.size() && next < dots.size(); ++corner) {
        const Engine::Vec3 from = way[corner - 1], to = way[corner];
        const float length = Distance(from, to);
        for (float along = carried; along < length && next < dots.size(); along += dotSpacing) {
            const Engine::Vec3 point = from + (to - from) * (along / length);
            const Engine::Vec2 offset = OnScreen(point - hero, screenPerMetre, turn);
            if (Length(offset) > rim) {
                // The `break` leaves only the inner loop; this ends the outer one too, so a way
                // that bends back into the frame gets no more dots.
                corner = way.size();
                break;
            }
            if (Engine::Image* dot = dots[next++].Get()) {
                dot->Owner().SetActive(true);
                dot->Area().SetScreenPosition(middle + offset);
            }
        }
        carried = dotSpacing - std::fmod(std::max(0.0f, length - carried), dotSpacing);
    }
    // Dots keep their state between updates, so those not used this time must be switched off.
    for (; next < dots.size(); ++next)
        if (Engine::Image* dot = dots[next].Get()) dot->Owner().SetActive(false);
}

}  // namespace Wavebreak
