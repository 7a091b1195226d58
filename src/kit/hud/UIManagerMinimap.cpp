// The kit minimap: the map picture moves and turns under its frame so that the controlled character stays at the
// frame's centre, and blips are placed, turned, shrunk and held at the frame's edge by their owners' positions.
// Map north is the forward direction of the hidden object "correct direction" at the map's centre.
#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/Helper.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/minimap/MinimapMath.h"
#include "kit/session/GameManager.h"

namespace Halvorn::Brask::Scripts {
namespace {

namespace Minimap = UIHelper::Minimap;

/// The frame itself only clips: it is all but transparent.
constexpr float kMaskAlpha = 1.0f / 255;
// Lengths at or below this count as zero, which keeps the divisions below finite.
constexpr float kVanishing = 0.00001f;

// Drops the height, so that map distances are measured along the ground.
Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

Vec2 At(const UiRect& area) {
    return area.ScreenPosition();
}

// Touches the object only when its own state differs, since the callers run repeatedly.
void Show(Object& object, bool show) {
    if (object.ActiveSelf() != show) object.SetActive(show);
}

void Resize(Image* picture, float side) {
    if (picture) picture->Area().size = {side, side};
}

/// The example rectangle's corners in the world: bottom left, top left, top right, bottom right of its own plane.
std::array<Vec3, 4> WorldCorners(const Image& example) {
    const UiRect& area = example.Area();
    // Offsets from the pivot: with the pivot at (0.5, 0.5) and a size of 100 by 100, `low` is
    // (-50, -50) and `high` is (50, 50).
    const Vec2 low = -area.pivot * area.size, high = (Vec2{1, 1} - area.pivot) * area.size;
    const Transform& t = example.GetTransform();
    return {t.TransformPoint({low.x, low.y, 0}), t.TransformPoint({low.x, high.y, 0}),
            t.TransformPoint({high.x, high.y, 0}), t.TransformPoint({high.x, low.y, 0})};
}

}  // namespace

const Helper::MinimapParameters* UIManager::Minimap() const {
    return gameManager ? &gameManager->minimapParameters : nullptr;
}

// Builds what the other minimap methods rest on: the map picture under the mask, the world
// reference points and the north object. Without a session manager it stops after the picture,
// leaving `convertDirectionObject` null, and that null makes placing and blip updates return
// early.
void UIManager::SetUpMinimap() {
    Image* mask = CharacterUI.mapMask.Get();
    if (!mask) return;
    mask->color = Color{1, 1, 1, kMaskAlpha};
    Object& holder = Helper::NewUIElement("Map Placeholder", mask->GetTransform(), {0, 0}, {0, 0}, {1, 1, 1});
    Image& map = holder.Add<Image>();
    map.Area().size = {Minimap::kMapSize, Minimap::kMapSize};
    CharacterUI.mapPlaceholder = &map;
    const Helper::MinimapParameters* parameters = Minimap();
    if (!parameters) {
        mask->Owner().SetActive(false);
        return;
    }
    if (parameters->mapTexture) map.sprite = Sprite(parameters->mapTexture);
    std::array<Vec3, 4> corners{};
    if (const Image* example = parameters->mapExample.Get()) {
        mapCenterPosition = example->GetTransform().Position();
        corners = WorldCorners(*example);
    }
    // Flattened after the corners are read, so an example hung at some height or slightly tilted
    // still gives points on one plane.
    mapCenterPosition = Flat(mapCenterPosition);
    for (Vec3& corner : corners) corner = Flat(corner);
    // The bottom left corner sets the map's scale, through its distance to the centre; the middle
    // of the top edge, between corners 1 and 2, sets north. Without an example the corners are
    // zero.
    mapCornerPosition = corners[0];
    if (parameters->mapExample) mapMiddleCenterPosition = (corners[1] + corners[2]) / 2.0f;
    Object& north = Owner().OwnerScene().CreateObject("correct direction");
    north.transform.SetPosition(mapCenterPosition);
    // Looking at its own position would give no direction, so the object then keeps its default
    // rotation.
    if (mapMiddleCenterPosition != mapCenterPosition) north.transform.LookAt(mapMiddleCenterPosition, kUp);
    convertDirectionObject = &north;
}

// Placing the map is what refreshes `deltaAngle`, `characterHeight` and `mapDistanceScale`, which
// blips read. When it returns early, blips are worked out from the values of the last placement.
void UIManager::UpdateMinimap() {
    if (!gameManager || gameManager->controllers.empty()) return;
    const Helper::MinimapParameters& parameters = gameManager->minimapParameters;
    if (!parameters.useMinimap) {
        if (Image* mask = CharacterUI.mapMask.Get()) Show(mask->Owner(), false);
        return;
    }
    // A negative index is read as the first character. The rig is taken at the same index, so
    // `cameraController` has to run parallel to `controllers`.
    const size_t current = size_t(std::max(0, gameManager->CurrentCharacter));
    if (current >= gameManager->controllers.size()) return;
    const Controller* character = gameManager->controllers[current].Get();
    const CameraController* rig = gameManager->cameraController[current].Get();
    if (character && rig)
        PlaceAndRotateMinimap(rig->GetTransform(), character->GetTransform(), parameters.mapScale,
                              parameters.rotateMinimap);
}

// Steps build on one another: the turn and the size are set first, then the scale is worked out
// from that size, and the position last from both. Moving the resize below the scale would use the
// previous size.
void UIManager::PlaceAndRotateMinimap(const Transform& camera, const Transform& character, float scale, bool rotate) {
    Image* map = CharacterUI.mapPlaceholder.Get();
    Image* mask = CharacterUI.mapMask.Get();
    if (!map || !map->sprite || !mask || !convertDirectionObject) return;
    Transform& mapTransform = map->GetTransform();
    if (rotate) {
        deltaAngle = DeltaAngle(camera.EulerAngles().y, convertDirectionObject->transform.EulerAngles().y);
        mapTransform.SetLocalEulerAngles({0, 0, -deltaAngle});
    }
    Resize(map, Minimap::kMapSize * scale);
    characterHeight = character.Position().y;
    // Interface units per world unit: the map picture's half diagonal on screen over the map's in the world.
    const Rect maskRect = mask->Area().ScreenRect();
    // Screen pixels per interface unit: a mask 200 units wide that covers 300 pixels gives 1.5.
    // The floor keeps a mask of zero width from dividing by zero.
    const float screenPerUnit = maskRect.Size().x / std::max(kVanishing, mask->Area().LocalRect().Size().x);
    const float worldHalfDiagonal = Length(mapCenterPosition - mapCornerPosition);
    const float halfDiagonal = screenPerUnit * Length(map->Area().size) / 2;
    // Take 1.5 pixels per unit, a picture 1000 units square and a world corner 50 by 50 from the
    // centre: 1.5 * 1414.2 / 2 = 1060.7 over 70.71 gives 15 pixels per world unit. With no example
    // the world length is zero and so is the scale, which collapses all offsets.
    mapDistanceScale = worldHalfDiagonal > kVanishing ? halfDiagonal / worldHalfDiagonal : 0;
    // Runs from the character to the map's centre, the reverse of `GetUIPosition`: shifting the
    // picture by it brings the character's spot under the middle of the frame.
    const Vec3 offset = Flat(mapCenterPosition - character.Position());
    const float length = Length(offset);
    // A character standing on the map's centre has no direction; the zero vector avoids dividing
    // by its length.
    const Vec3 direction = length > kVanishing ? offset / length : Vec3{0};
    const Vec3 local = convertDirectionObject->transform.InverseTransformDirection(direction);
    // Read back from the transform, so a map that is not turned with the camera is handled by the
    // same formula.
    const float turn = mapTransform.LocalEulerAngles().z;
    map->Area().SetScreenPosition(At(mask->Area()) + Minimap::MapOffset(local, turn, length * mapDistanceScale));
}

// Measures from where the map picture stands now, so it is right for this frame only after
// `PlaceAndRotateMinimap`. The result is a screen position with z zero; without a map or a north
// object it is the zero vector.
Vec3 UIManager::GetUIPosition(const Transform& owner) const {
    const Image* map = CharacterUI.mapPlaceholder.Get();
    if (!map || !convertDirectionObject) return Vec3{0};
    const Vec3 offset = Flat(owner.Position() - mapCenterPosition);
    const Vec3 local = convertDirectionObject->transform.InverseTransformDirection(offset);
    const float turn = map->GetTransform().LocalEulerAngles().z;
    const Vec2 at = At(map->Area()) + Minimap::MapOffset(local, turn, Length(offset) * mapDistanceScale);
    return {at.x, at.y, 0};
}

void UIManager::SetBlipRotation(const Transform& owner, Image& picture) const {
    const float north = convertDirectionObject ? convertDirectionObject->transform.EulerAngles().y : 0;
    // Yaw grows clockwise seen from above while z grows anticlockwise on screen, hence the minus.
    // With north at 0, a yaw of 30 and a `deltaAngle` of 20 the blip stands at -50; taking off
    // `deltaAngle` turns it along with the map.
    picture.GetTransform().SetLocalEulerAngles({0, 0, north - owner.EulerAngles().y - deltaAngle});
}

void UIManager::SetBlip(const Transform& owner, std::string_view type, const UIHelper::MinimapImage* record,
                        Image* picture) {
    if (!convertDirectionObject) return;
    // A record's own image replaces the `picture` argument, even when that image is null.
    if (record) picture = record->image.Get();
    if (!picture) return;
    const Helper::MinimapParameters* parameters = Minimap();
    if (!parameters || !parameters->useMinimap) {
        Show(picture->Owner(), false);
        return;
    }
    picture->GetTransform().SetLocalScale({1, 1, 1});
    Image* up = record ? record->upArrow.Get() : nullptr;
    Image* down = record ? record->downArrow.Get() : nullptr;
    // The arrows compare the owner's height with that of the controlled character; a record
    // lacking one of them shows no change in either.
    if (up && down) {
        const int arrow = Minimap::HeightArrow(owner.Position().y, characterHeight);
        Show(up->Owner(), arrow > 0);
        Show(down->Owner(), arrow < 0);
    }
    const bool own = type == "rotationOnly";
    const bool turns = !own && type != "positionOnly" && parameters->rotateBlips;
    if (turns)
        SetBlipRotation(owner, *picture);
    else if (!own)
        picture->GetTransform().SetLocalEulerAngles(Vec3{0});
    const float full = Minimap::kBlipSize * parameters->blipsScale;
    // The own blip sits at its parent's origin, which is the frame's centre as long as it stays a
    // child of the mask; it returns before `SetBlipPosition`, which could move it out. When the
    // map turns, the blip stays upright; when the map is fixed, the blip turns instead.
    if (own) {
        picture->Area().SetLocalPosition({0, 0});
        Resize(picture, full);
        if (parameters->rotateMinimap)
            picture->GetTransform().SetLocalEulerAngles(Vec3{0});
        else
            SetBlipRotation(owner, *picture);
        return;
    }
    const Vec3 at = GetUIPosition(owner);
    const Image* mask = CharacterUI.mapMask.Get();
    // Shrinking by distance applies just to blips held at the edge, as the others are clipped away
    // by the frame.
    const bool shrink = parameters->blipsAreAlwaysVisible && parameters->scaleBlipsByDistance && mask;
    const float distance = mask ? Length(Vec2{at.x, at.y} - At(mask->Area())) : 0;
    // The distance is in screen pixels, so the visible distance is brought to pixels as well: 20
    // world units at 15 pixels each become 300.
    const float side = Minimap::BlipSize(parameters->blipsScale, distance,
                                         parameters->blipsVisibleDistance * mapDistanceScale, shrink);
    Resize(picture, side);
    Resize(up, side / 2);
    Resize(down, side / 2);
    SetBlipPosition(*picture, at, parameters->blipsAreAlwaysVisible);
}

void UIManager::SetBlipPosition(Image& picture, Vec3 position, bool alwaysVisible) {
    Image* mask = CharacterUI.mapMask.Get();
    if (!mask) return;
    Object* frame = &mask->Owner();
    // Children of the mask are clipped by it, so a blip that must stay visible at the edge is
    // moved up to the mask's parent, and back under the mask when that choice is off.
    Object* outside = frame->Parent();
    Vec2 at{position.x, position.y};
    Object* home = frame;
    if (alwaysVisible) {
        at = Minimap::HoldAtEdge(at, mask->Area().ScreenRect(), CharacterUI.currentMiniMapType);
        home = outside;
    }
    if (home && picture.Owner().Parent() != home) picture.Owner().SetParent(home, true);
    // Set after the change of parent, so the final place does not depend on what that change did
    // to the position.
    picture.Area().SetScreenPosition(at);
}

void UIManager::DisableAllBlips() {
    for (const UIHelper::MinimapImage& blip : allMinimapImages)
        if (blip.image) blip.image->Owner().SetActive(false);
}

void UIManager::EnableAllBlips() {
    for (const UIHelper::MinimapImage& blip : allMinimapImages)
        if (blip.image) blip.image->Owner().SetActive(true);
}

void UIManager::ResetMinimap() {
    // Records marked `isBlipComponent` are kept whatever their character's state. For the rest, a
    // vanished controller casts to null and is dropped like one with health at zero or below.
    // `erase_if` runs the test once per record, so each picture is destroyed once, before its
    // record goes.
    std::erase_if(allMinimapImages, [](const UIHelper::MinimapImage& blip) {
        if (blip.isBlipComponent) return false;
        const auto* character = dynamic_cast<const Controller*>(blip.controller.Get());
        if (character && character->health > 0) return false;
        if (blip.image) Destroy(blip.image->Owner());
        return true;
    });
}

}  // namespace Halvorn::Brask::Scripts
