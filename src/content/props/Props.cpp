// The prop templates: what each is made of and how it behaves.
#include "content/props/Props.h"

#include <memory>
#include <string>

#include "content/props/PropModels.h"
#include "content/theme/Palette.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "kit/items/Door.h"
#include "kit/items/Portal.h"

namespace Wavebreak {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;
using PropModels::DoorSize;
using PropModels::PortalSize;

namespace {

constexpr float kBrassShine = 0.8f, kStoneShine = 0.15f, kPaintShine = 0.35f;
/// How far in front of and behind the door the player is felt, metres.
constexpr float kDoorReach = 1.5f;
constexpr float kDoorSpeed = 2.5f;
constexpr Color kPortalLight = Palette::kTeal;
// A sheet alpha below 1 is what sends Glowing down its transparent branch; the ring passes 1 and
// stays opaque.
constexpr float kGlowStrength = 1.4f, kSheetAlpha = 0.35f, kLightRange = 6, kLightIntensity = 1.5f;

// Each call makes a new material, so Glowing can change the one it gets without altering another
// part's.
std::shared_ptr<Material> Shiny(float smoothness) {
    auto material = std::make_shared<Material>();
    material->smoothness = smoothness;
    return material;
}

std::shared_ptr<Material> Glowing(float alpha) {
    auto material = Shiny(0);
    material->color = kPortalLight.WithAlpha(alpha);
    material->emission = kPortalLight * kGlowStrength;
    if (alpha < 1) {
        // The sheet blends over what lies behind it, so it leaves the depth buffer alone and does
        // not hide things drawn later. It is double-sided because the ring can be looked through
        // from front and back.
        material->blend = Material::Blend::Transparent;
        material->depthWrite = false;
        material->doubleSided = true;
        material->castsShadows = false;
    }
    return material;
}

// The part hangs under the root, so it moves with the prop. The reference is returned so that
// callers can add colliders or change the renderer.
Object& Part(Object& root, const char* name, MeshData mesh, std::shared_ptr<Material> material) {
    Object& part = root.OwnerScene().CreateObject(name, &root);
    part.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
    return part;
}

void BuildShell(Object& root, MeshData mesh) {
    auto shared = std::make_shared<Mesh>(std::move(mesh));
    // A case starts at its base, not its middle, so the collider needs the bounds' centre as well
    // as their size: the 25 mm brass case is centred 12.5 mm along z.
    const Bounds bounds = shared->LocalBounds();
    root.Add<MeshRenderer>(shared, Shiny(kBrassShine)).castShadows = false;
    root.Add<BoxCollider>(bounds.Size(), bounds.center);
}

void BuildDoor(Object& root) {
    using D = DoorSize;
    // The box on the root reaches kDoorReach past both faces, 0.35 + 2 * 1.5 = 3.35 m deep in all.
    // It is a trigger so that it feels the player without blocking the way; the solid boxes sit on
    // the frame and the leaf.
    auto& feel =
        root.Add<BoxCollider>(Vec3{D::kWidth, D::kHeight, D::kDepth + 2 * kDoorReach}, Vec3{0, D::kHeight * 0.5f, 0});
    feel.SetTrigger(true);
    Object& frame = Part(root, "Frame", PropModels::DoorFrame(), Shiny(kStoneShine));
    // These repeat the sums in PropModels::DoorFrame, and the colliders fit the drawn posts only
    // while both agree.
    const float postX = D::kWidth * 0.5f + D::kFrame * 0.5f, top = D::kHeight + D::kFrame;
    frame.Add<BoxCollider>(Vec3{D::kFrame, top, D::kDepth}, Vec3{-postX, top * 0.5f, 0});
    // The pocket's box is 1.85 m wide and centred at x = 1.725, so it runs from the opening's edge
    // at 0.8 to 2.65.
    frame.Add<BoxCollider>(Vec3{D::kWidth + D::kFrame, top, D::kDepth}, Vec3{postX + D::kWidth * 0.5f, top * 0.5f, 0});
    Object& leaf = Part(root, "Leaf", PropModels::DoorLeaf(), Shiny(kPaintShine));
    leaf.Add<BoxCollider>(Vec3{D::kWidth, D::kLeafHeight, D::kLeafDepth});
    // The leaf's mesh is centred on its origin, so it is raised by half its height above the sill:
    // 0.02 + 1.17 = 1.19 m, which leaves its top at 2.36, just under the 2.4 m lintel.
    const Vec3 closed{0, D::kLeafFoot + D::kLeafHeight * 0.5f, 0};
    leaf.transform.SetLocalPosition(closed);
    auto& door = root.Add<Kit::Door>();
    door.door = &leaf;
    door.closedPosition = closed;
    // The slide is 1.6 + 0.125 = 1.725 m, which centres the leaf in the pocket: it then spans
    // 0.925 to 2.525, clear of the opening.
    door.openedPosition = closed + Vec3{D::kWidth + D::kFrame * 0.5f, 0, 0};
    door.speed = kDoorSpeed;
    door.automaticallyClose = true;
}

void BuildPortal(Object& root) {
    using P = PortalSize;
    Part(root, "Ring", PropModels::PortalFrame(), Shiny(kStoneShine));
    // Glowing(1) leaves its material casting shadows, so the renderer's flag is what stops the
    // ring from doing so.
    Part(root, "Glow", PropModels::PortalGlow(), Glowing(1)).Get<MeshRenderer>()->castShadows = false;
    Part(root, "Sheet", PropModels::PortalSheet(), Glowing(kSheetAlpha)).Get<MeshRenderer>()->castShadows = false;
    Object& glow = root.OwnerScene().CreateObject("Light", &root);
    // The light stands 0.4 m forward of the ring's middle, beyond the stone's front face at 0.15,
    // so it falls on that face.
    glow.transform.SetLocalPosition({0, P::kCentreHeight, 0.4f});
    Light& light = glow.Add<Light>();
    light.type = Light::Type::Point;
    light.color = kPortalLight;
    light.range = kLightRange;
    light.intensity = kLightIntensity;
    // The clear width inside the stone is 2 * (1.3 - 0.22) = 2.16 m. The box takes that as its
    // height, from 0.52 to 2.68 m, and 0.8 of it as its width, about 1.73 m.
    const float inner = 2 * (P::kRadius - P::kThickness);
    root.Add<BoxCollider>(Vec3{inner * 0.8f, inner, P::kDepth}, Vec3{0, P::kCentreHeight, 0});
    root.Add<Kit::Portal>();
}

}  // namespace

void RegisterProps() {
    Resources::AddTemplate(
        {std::string(PropNames::kBrassShell), [](Object& root) { BuildShell(root, PropModels::BrassShell()); }});
    Resources::AddTemplate(
        {std::string(PropNames::kShotgunShell), [](Object& root) { BuildShell(root, PropModels::ShotgunShell()); }});
    Resources::AddTemplate({std::string(PropNames::kDoor), BuildDoor});
    Resources::AddTemplate({std::string(PropNames::kPortal), BuildPortal});
}

Object& AddShellTemplate(Scene& scene, std::string_view name, Object* parent) {
    // The template is looked up by name, so RegisterProps has to run first.
    Object& shell = scene.Instantiate(Resources::GetTemplate(name), {}, kIdentity, parent);
    shell.SetActive(false);
    return shell;
}

}  // namespace Wavebreak
