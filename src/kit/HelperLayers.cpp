/*
 * Builds, tests and applies 32-bit layer masks. Callers pass masks as int, while the bit work runs
 * on uint32_t through Bits and Signed, so the top layer is an ordinary bit there. The camera
 * overloads that take a name make a one-layer mask and call the int version.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"

namespace Halvorn::Brask::Scripts::Helper {
namespace {

uint32_t SingleLayerMask(std::string_view name) {
    return Layers::Bit(Layers::FromName(name));
}

uint32_t KitSkippedLayers() {
    return SingleLayerMask(kCharacterLayer) | SingleLayerMask(kGrassLayer) | SingleLayerMask(kHeadLayer) |
           SingleLayerMask(kNoiseLayer) | SingleLayerMask(kSmokeLayer);
}

uint32_t Bits(int mask) {
    return static_cast<uint32_t>(mask);
}

int Signed(uint32_t mask) {
    return static_cast<int>(mask);
}

}  // namespace

// Built by inversion: every layer is in the mask except the five skipped ones, so a newly added
// layer is included without a change here.
int LayerMask() {
    return Signed(~KitSkippedLayers());
}

int MultiplayerLayerMask(bool isMultiplayerWeapon) {
    if (!isMultiplayerWeapon) return LayerMask();
    return Signed(~(KitSkippedLayers() | SingleLayerMask(kMultiplayerCharacterLayer)));
}

bool HasLayer(int layerMask, int layer) {
    return (Bits(layerMask) & Layers::Bit(layer)) != 0;
}

std::array<bool, 32> HasLayers(int layerMask) {
    std::array<bool, 32> layers{};
    for (int i = 0; i < 32; ++i) layers[i] = HasLayer(layerMask, i);
    return layers;
}

// Both early returns come before the loop over the children, so a head object met while applying
// the character layer keeps its whole subtree unchanged. With any other layer name the head is
// changed too.
void ChangeLayersRecursively(Transform& trans, std::string_view name) {
    Object& object = trans.Owner();
    // A character's head keeps its own layer so that first-person cameras can hide it.
    if (name == kCharacterLayer && object.layer == Layers::FromName(kHeadLayer)) return;
    const int layer = Layers::FromName(name);
    if (layer < 0) return;  // A layer the project does not have leaves the tree as it is.
    object.layer = layer;
    for (const auto& child : object.Children()) ChangeLayersRecursively(child->transform, name);
}

namespace CameraExtensions {

void LayerCullingShow(Camera& cam, int layerMask) {
    cam.cullingMask |= Bits(layerMask);
}
void LayerCullingShow(Camera& cam, std::string_view layer) {
    LayerCullingShow(cam, Signed(SingleLayerMask(layer)));
}
void LayerCullingHide(Camera& cam, int layerMask) {
    cam.cullingMask &= ~Bits(layerMask);
}
void LayerCullingHide(Camera& cam, std::string_view layer) {
    LayerCullingHide(cam, Signed(SingleLayerMask(layer)));
}
// Flips each layer of the mask by itself: if one of two is visible, they swap. Use the overload
// with isOn to ask for a given state.
void LayerCullingToggle(Camera& cam, int layerMask) {
    cam.cullingMask ^= Bits(layerMask);
}
void LayerCullingToggle(Camera& cam, std::string_view layer) {
    LayerCullingToggle(cam, Signed(SingleLayerMask(layer)));
}
bool LayerCullingIncludes(const Camera& cam, int layerMask) {
    // Compared as a signed number, as the masks are stored: only the top layer on its own reads as excluded.
    return Signed(Bits(layerMask) & cam.cullingMask) > 0;
}
bool LayerCullingIncludes(const Camera& cam, std::string_view layer) {
    return LayerCullingIncludes(cam, Signed(SingleLayerMask(layer)));
}
// Leaves the camera alone when it already counts as being in the wanted state. One visible layer
// is enough for LayerCullingIncludes, so a partly visible mask counts as shown.
void LayerCullingToggle(Camera& cam, int layerMask, bool isOn) {
    const bool included = LayerCullingIncludes(cam, layerMask);
    if (!included && isOn)
        LayerCullingShow(cam, layerMask);
    else if (included && !isOn)
        LayerCullingHide(cam, layerMask);
}
void LayerCullingToggle(Camera& cam, std::string_view layer, bool isOn) {
    LayerCullingToggle(cam, Signed(SingleLayerMask(layer)), isOn);
}

}  // namespace CameraExtensions
}  // namespace Halvorn::Brask::Scripts::Helper
