/*
 * Builds small street props as templates, each from a name and a shape function. CityPropTemplates
 * turns the rows of kProps into templates whose builders call BuildProp. The first time a prop is
 * built, BuildProp runs its shape function and keeps the mesh, so later copies share it. The
 * object then gets a renderer and a collider sized from that mesh. Shapes are laid out in the
 * prop's own space with the ground at y 0.
 */
#include "content/city/CityProps.h"

#include "content/city/CityMaterials.h"
#include "content/city/CityShapes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace Wavebreak {

using namespace Engine;
using CityMaterials::kPlainWall;
using CityShapes::PlainBox;
using CityShapes::PlainCylinder;

namespace {

// The shape function appends to an empty mesh and has to add geometry, because the collider is
// measured from the result.
struct Prop {
    const char* name;
    void (*shape)(MeshData&);
};

void Bench(MeshData& mesh) {
    const Color wood = Color::Hex(0xC8864B), iron = Color::Hex(0x3C4654);
    PlainBox(mesh, {0, 0.45f, 0}, {1.8f, 0.08f, 0.5f}, wood, kPlainWall);
    PlainBox(mesh, {0, 0.8f, -0.22f}, {1.8f, 0.35f, 0.06f}, wood, kPlainWall);
    for (const float x : {-0.75f, 0.75f}) PlainBox(mesh, {x, 0.22f, 0}, {0.08f, 0.45f, 0.45f}, iron, kPlainWall);
}

void Bin(MeshData& mesh) {
    PlainCylinder(mesh, {0, 0, 0}, 0.3f, 0.9f, 8, Color::Hex(0x2E8B57));
    PlainCylinder(mesh, {0, 0.9f, 0}, 0.33f, 0.08f, 8, Color::Hex(0x24704A));
}

void Barrels(MeshData& mesh) {
    const Color colours[] = {Color::Hex(0xE8453C), Color::Hex(0x3F8CF0), Color::Hex(0xF2C14E)};
    // The closest pair stands about 0.67 apart, more than the 0.6 of two radii, so the barrels do
    // not cut into each other.
    const Vec3 spots[] = {{0, 0, 0}, {0.65f, 0, 0.2f}, {0.3f, 0, -0.6f}};
    for (int i = 0; i < 3; ++i) PlainCylinder(mesh, spots[i], 0.3f, 0.9f, 8, colours[i]);
}

void Cones(MeshData& mesh) {
    for (const float x : {-0.8f, 0.0f, 0.8f}) {
        PlainBox(mesh, {x, 0.03f, 0}, {0.42f, 0.06f, 0.42f}, Color::Hex(0xFF7A1A), kPlainWall);
        PlainCylinder(mesh, {x, 0.06f, 0}, 0.13f, 0.6f, 6, Color::Hex(0xFF8C2A));
        PlainCylinder(mesh, {x, 0.36f, 0}, 0.1f, 0.1f, 6, kWhite);
    }
}

void Crates(MeshData& mesh) {
    const Color wood = Color::Hex(0xB8864B);
    PlainBox(mesh, {0, 0.5f, 0}, {1, 1, 1}, wood, kPlainWall);
    PlainBox(mesh, {1.05f, 0.4f, 0.1f}, {0.8f, 0.8f, 0.8f}, Color::Hex(0xA0733E), kPlainWall);
    // Rests on the first crate: its centre at 1.35 less half its height of 0.7 gives 1.0, the top
    // of the crate below.
    PlainBox(mesh, {0.2f, 1.35f, 0.05f}, {0.7f, 0.7f, 0.7f}, wood, kPlainWall);
}

void Hydrant(MeshData& mesh) {
    const Color red = Color::Hex(0xE23B32);
    PlainCylinder(mesh, {0, 0, 0}, 0.16f, 0.7f, 8, red);
    PlainCylinder(mesh, {0, 0.7f, 0}, 0.12f, 0.15f, 8, Color::Hex(0xF2C14E));
    PlainBox(mesh, {0, 0.45f, 0}, {0.5f, 0.1f, 0.1f}, red, kPlainWall);
}

void Barrier(MeshData& mesh) {
    for (const float x : {-1.1f, 1.1f}) PlainBox(mesh, {x, 0.5f, 0}, {0.1f, 1, 0.3f}, Color::Hex(0x3C4654), kPlainWall);
    // Stripes are spaced by their own width, so they join into one board from -1.125 to 1.125 that
    // covers the posts. Even stripes are red, which puts red at both ends.
    for (int stripe = 0; stripe < 5; ++stripe)
        PlainBox(mesh, {-0.9f + 0.45f * static_cast<float>(stripe), 0.8f, 0}, {0.45f, 0.3f, 0.06f},
                 stripe % 2 ? kWhite : Color::Hex(0xE8453C), kPlainWall);
}

void Skip(MeshData& mesh) {
    PlainBox(mesh, {0, 0.65f, 0}, {2.2f, 1.2f, 1.3f}, Color::Hex(0x2F6EBA), kPlainWall);
    PlainBox(mesh, {0, 1.27f, 0}, {2.25f, 0.06f, 1.35f}, Color::Hex(0x25599A), kPlainWall);
    for (const float x : {-0.9f, 0.9f})
        PlainBox(mesh, {x, 0.05f, 0}, {0.2f, 0.1f, 1.2f}, Color::Hex(0x1E1F24), kPlainWall);
}

void RedCar(MeshData& mesh) {
    CityShapes::Car(mesh, {0, 0, 0}, 0, Color::Hex(0xE8453C));
}

void YellowCar(MeshData& mesh) {
    CityShapes::Car(mesh, {0, 0, 0}, 0, Color::Hex(0xF2C14E));
}

void WhiteCar(MeshData& mesh) {
    CityShapes::Car(mesh, {0, 0, 0}, 0, Color::Hex(0xF4F4F4));
}

constexpr Prop kProps[] = {{"Bench", Bench},         {"Bin", Bin},          {"Barrels", Barrels},
                           {"Cones", Cones},         {"Crates", Crates},    {"Hydrant", Hydrant},
                           {"Barrier", Barrier},     {"Skip", Skip},        {"RedCar", RedCar},
                           {"YellowCar", YellowCar}, {"WhiteCar", WhiteCar}};

void BuildProp(Object& root, const Prop& prop) {
    static std::shared_ptr<Mesh> meshes[std::size(kProps)];
    // The row's position in kProps picks its cache slot, so `prop` must refer to an element of
    // that array; a copy of a row would give a meaningless index.
    std::shared_ptr<Mesh>& mesh = meshes[&prop - kProps];
    if (!mesh) {
        MeshData data;
        prop.shape(data);
        mesh = std::make_shared<Mesh>(std::move(data));
    }
    root.Add<MeshRenderer>(mesh, CityMaterials::Facade());
    const Bounds box = mesh->LocalBounds();
    // One box spans the whole mesh, so gaps between cones or barrels are solid as well.
    root.Add<BoxCollider>(box.Size(), box.center);
}

}  // namespace

std::vector<Template> CityPropTemplates() {
    std::vector<Template> templates;
    // The lambda keeps a reference to the row, which stays valid after this function returns
    // because kProps has static storage.
    for (const Prop& prop : kProps) templates.push_back({prop.name, [&prop](Object& root) { BuildProp(root, prop); }});
    return templates;
}

}  // namespace Wavebreak
