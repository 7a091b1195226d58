#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "world/city/CityGenerator.h"

namespace Wavebreak {

using namespace Engine;

float CityGenerator::GetWith(const Template* source) {
    return Measure(source).x;
}

float CityGenerator::GetHeight(const Template* source) {
    return Measure(source).y;
}

Vec2 CityGenerator::Measure(const Template* source) {
    if (!source || !*source) return Vec2{0};
    for (const Footprint& known : footprints)
        if (known.source == source) return known.size;
    // The template is built once, hidden, only to read its floor.
    Object& probe = TheScene().CreateObject(source->name);
    probe.SetActive(false);
    source->build(probe);
    Vec2 size{0};
    const MeshRenderer* floor = probe.Get<MeshRenderer>();
    if (floor && floor->mesh) {
        const Vec3 extent = floor->mesh->LocalBounds().Size();
        size = {extent.x, extent.z};
    } else {
        Log::Error(
            "The building template {} has no mesh at its root: its root must be the floor mesh, with the "
            "building placed inside it",
            source->name);
    }
    DestroyImmediate(probe);
    footprints.push_back({source, size});
    return size;
}

}  // namespace Wavebreak
