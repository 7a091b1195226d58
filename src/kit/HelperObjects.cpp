/*
 * Builds the objects the kit needs at run time, such as markers, cameras, interface elements, path
 * lines and noise triggers, and sets how materials blend. Most builders start from NewChild, which
 * creates the object in its parent's scene, and then add components and a layer. NewMaterial goes
 * through ChangeRenderMode, so marker materials can fade.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRect.h"
#include "kit/Helper.h"

namespace Halvorn::Brask::Scripts::Helper {
namespace {

/// Marker sizes are given in hundredths of a metre.
constexpr float kMarkerScale = 0.01f;
constexpr float kLayerCameraNearClip = 0.01f;
constexpr float kLayerCameraDepth = 1;
constexpr float kPathWidth = 0.1f;
constexpr int kPathPoints = 50;

// The local pose is reset so that the child sits exactly on its parent; the scale is left to the
// caller.
Object& NewChild(Transform& parent, std::string_view name) {
    Object& object = parent.Owner().OwnerScene().CreateObject(std::string(name), &parent.Owner());
    object.transform.SetLocalPosition(Vec3{0});
    object.transform.SetLocalRotation(kIdentity);
    return object;
}

MeshData PrimitiveMesh(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return MeshBuilder::Sphere(0.5f);
        case PrimitiveType::Capsule: return MeshBuilder::Capsule(0.5f, 2);
        case PrimitiveType::Cylinder: return MeshBuilder::Cylinder(0.5f, 2);
        case PrimitiveType::Plane: return MeshBuilder::Plane(Vec2{10, 10});
        case PrimitiveType::Quad: return MeshBuilder::Plane(Vec2{1, 1});
        // Cube shares the final return with any value outside the enumeration.
        case PrimitiveType::Cube: break;
    }
    return MeshBuilder::Box(Vec3{1});
}

}  // namespace

// The marker starts hidden in two ways, with alpha 0 and a disabled renderer, so both must change
// before it shows. A size of 5 gives a local scale of 0.05. The CubeSolid argument has no effect.
Transform& NewObject(Transform& parent, std::string_view name, PrimitiveType type, Color color, float size, CubeSolid) {
    Object& object = NewChild(parent, name);
    auto& renderer = object.Add<MeshRenderer>(std::make_shared<Mesh>(PrimitiveMesh(type)),
                                              NewMaterial(Color{color.r, color.g, color.b, 0}));
    renderer.SetEnabled(false);
    object.transform.SetLocalScale(Vec3{size * kMarkerScale});
    // LayerMask() leaves the character layer out, so whatever filters with that mask passes over
    // the marker.
    ChangeLayersRecursively(object.transform, kCharacterLayer);
    return object.transform;
}

Transform& NewObject(Transform& parent, std::string_view name) {
    Object& object = NewChild(parent, name);
    ChangeLayersRecursively(object.transform, kCharacterLayer);
    return object.transform;
}

// Each call makes a separate material, so recolouring one marker doesn't recolour others.
std::shared_ptr<Material> NewMaterial(Color color) {
    auto material = std::make_shared<Material>();
    material->color = color;
    ChangeShaderMode::ChangeRenderMode(*material, ChangeShaderMode::BlendMode::Fade);
    return material;
}

// Any type but "GameManager" gives an overlay camera: it sees a single layer and clears only
// depth, which keeps the picture already drawn behind it.
Camera& NewCamera(std::string_view name, Transform& parent, std::string_view type) {
    Object& object = NewChild(parent, name);
    auto& camera = object.Add<Camera>();
    if (type != "GameManager") {
        camera.cullingMask = Layers::Bit(kLayerCameraLayer);
        camera.depth = kLayerCameraDepth;
        camera.clear = Camera::Clear::DepthOnly;
        camera.nearClip = kLayerCameraNearClip;
    }
    return camera;
}

// Position, size and scale are written after parenting, so that attaching to the parent can't
// alter them.
Object& NewUIElement(std::string_view name, Transform& parent, Vec2 position, Vec2 size, Vec3 scale) {
    Object& object = parent.Owner().OwnerScene().CreateObject(std::string(name));
    object.SetParent(&parent.Owner(), true);
    auto& rect = object.Add<UiRect>();
    rect.position = position;
    rect.size = size;
    object.transform.SetLocalScale(scale);
    object.layer = kInterfaceLayer;
    return object;
}

// The line comes back disabled, with its 50 points still to be placed by the caller. The width
// curve times the multiplier makes it grow from 0.05 to 0.1 along its length.
LineRenderer& SetLineRenderer(Object& parent, std::shared_ptr<Material> trailMaterial) {
    auto& line = parent.Add<LineRenderer>();
    line.SetEnabled(false);
    line.widthMultiplier = kPathWidth;
    line.material = std::move(trailMaterial);
    line.SetPositionCount(kPathPoints);
    line.textureMode = RibbonTexture::Stretch;
    line.widthCurve = Curve::Linear(0, 0.5f, 1, 1);
    return line;
}

// The body is kinematic and free of gravity so that the trigger stays with its parent instead of
// falling. The radius is not set here.
SphereCollider& CreateNoiseCollider(Transform& parent) {
    Object& object = NewChild(parent, "Noise Collider");
    object.transform.SetLocalEulerAngles(Vec3{0});
    object.layer = kNoiseSphereLayer;
    auto& body = object.Add<Rigidbody>();
    body.useGravity = false;
    body.isKinematic = true;
    auto& sphere = object.Add<SphereCollider>();
    sphere.SetTrigger(true);
    return sphere;
}

// Begins with the object itself and climbs to the root, since an inactive ancestor would keep it
// hidden. Siblings on the way are untouched.
void EnableAllParents(Object& childObject) {
    for (Object* at = &childObject; at; at = at->Parent()) at->SetActive(true);
}

namespace ChangeShaderMode {

// For a value outside the enumeration this returns false without writing settings, and
// ChangeRenderMode then leaves the material alone.
bool SettingsOf(BlendMode blendMode, BlendSettings& settings) {
    switch (blendMode) {
        case BlendMode::Opaque: settings = {1, 0, 1, false, false, false, -1}; return true;
        case BlendMode::Cutout: settings = {1, 0, 1, true, false, false, 2450}; return true;
        case BlendMode::Fade: settings = {5, 10, 0, false, true, false, 3000}; return true;
        case BlendMode::Transparent: settings = {1, 10, 0, false, false, true, 3000}; return true;
    }
    return false;
}

// Fade and Transparent both end as the Transparent blend in queue 3000; the blend factors and the
// difference between alphaBlend and alphaPremultiply are not carried over to the material.
void ChangeRenderMode(Material& standardShaderMaterial, BlendMode blendMode) {
    BlendSettings settings{};
    if (!SettingsOf(blendMode, settings)) return;
    standardShaderMaterial.depthWrite = settings.zWrite != 0;
    if (settings.alphaTest)
        standardShaderMaterial.blend = Material::Blend::Cutout;
    else if (settings.alphaBlend || settings.alphaPremultiply)
        standardShaderMaterial.blend = Material::Blend::Transparent;
    else
        standardShaderMaterial.blend = Material::Blend::Opaque;
    // -1 asks for the shading's own queue, which is the engine's default.
    standardShaderMaterial.renderQueue = settings.renderQueue < 0 ? 0 : settings.renderQueue;
}

}  // namespace ChangeShaderMode
}  // namespace Halvorn::Brask::Scripts::Helper
