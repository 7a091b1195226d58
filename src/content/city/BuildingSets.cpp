/*
 * Holds the building tables of the city and turns them into templates for the generator. Each
 * template keeps a reference to its row; when it runs on a root object, it fetches the row's
 * shared model and adds meshes, colliders and loot points to that object. Filling the sets
 * therefore builds no geometry, as the first use of a row does that. The tables must keep their
 * addresses for the whole run, since both the templates and the model cache refer to rows by
 * address.
 */
#include "content/city/BuildingSets.h"

#include <span>

#include "content/city/BuildingModel.h"
#include "content/city/CityMaterials.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "world/city/CityGenerator.h"

namespace Wavebreak {

using namespace Engine;
using enum BuildingShape;

namespace {

// Corner lots are 36 x 36; corner buildings are at least 20 on a side and line buildings at most 18 deep, so that the
// lines that fill a corner lot never reach into its corner building.
constexpr BuildingRow kEB[] = {
    {"EB-Corner-Coral", 24, 24, 5, Shop, 0xE86A5C, 0xF2C14E},
    {"EB-Corner-Teal", 30, 30, 6, Block, 0x3FB8AF, 0},
    {"EB-Corner-Mustard", 26, 22, 4, Shop, 0xF2C14E, 0x3F8CF0},
    {"EB-Corner-Sky", 32, 34, 7, Block, 0x5DA9E9, 0},
    {"EB-Corner-Brick", 22, 26, 5, Block, 0xC8553D, 0},
    {"EB-Corner-Mint", 28, 28, 3, Shop, 0x7ED6A0, 0xE86A5C},
    {"EB-Corner-Peach", 34, 24, 8, Tower, 0xF7A072, 0xF4E9CD},
    {"EB-Corner-Lilac", 20, 20, 4, Block, 0x9B8CE0, 0},
    {"EB-Corner-Cream", 36, 36, 6, Shop, 0xF4E9CD, 0xC8553D},
    {"EB-Slope-Stone", 30, 30, 5, Block, 0xD9A26A, 0, true},
    {"EB-Slope-Sage", 24, 24, 4, Shop, 0xA7C957, 0xE86A5C, true},
};
// These corner buildings have 10 to 22 floors, against 3 to 8 in kEB. Glass rows use the wall
// colour for the glass and the accent for lobby and crown; Tower rows use the accent for the upper
// part.
constexpr BuildingRow kEC[] = {
    {"EC-Glass-Blue", 32, 32, 22, Glass, 0x7FC8F0, 0x41658A},
    {"EC-Glass-Green", 30, 30, 18, Glass, 0x9FE0C8, 0x2F6E5E},
    {"EC-Tower-Sand", 34, 34, 16, Tower, 0xE8D3A9, 0xC8553D},
    {"EC-Tower-Slate", 28, 26, 14, Tower, 0x8FA3BF, 0xF4E9CD},
    {"EC-Glass-Gold", 26, 24, 12, Glass, 0xF5D78E, 0x6E5A3A},
    {"EC-Shop-Red", 24, 24, 10, Shop, 0xD9534F, 0xF2C14E},
    {"EC-Tower-Coral", 36, 36, 20, Tower, 0xF08A7E, 0xF4E9CD},
    {"EC-Slope-Glass", 30, 30, 14, Glass, 0xA8D8F0, 0x41658A, true},
};
constexpr BuildingRow kBB[] = {
    {"BB-Walkup-Coral", 10, 14, 4, Block, 0xF08A7E, 0},       {"BB-Walkup-Teal", 12, 16, 5, Block, 0x4CC3B5, 0},
    {"BB-Shop-Yellow", 14, 15, 3, Shop, 0xF6D36B, 0x3F8CF0},  {"BB-Shop-Blue", 16, 16, 4, Shop, 0x6BA8E8, 0xF2504B},
    {"BB-Walkup-Brick", 8, 14, 3, Block, 0xB9583F, 0},        {"BB-Walkup-Lilac", 11, 13, 5, Block, 0xA99BE8, 0},
    {"BB-Shop-Mint", 13, 16, 2, Shop, 0x8EDDB0, 0xE86A5C},    {"BB-Walkup-Peach", 9, 12, 4, Block, 0xF9B48A, 0},
    {"BB-Office-Grey", 18, 18, 7, Tower, 0xB8C4D0, 0x5B79A8}, {"BB-Shop-Orange", 12, 14, 3, Shop, 0xFFA94D, 0x2AC0C4},
    {"BB-Walkup-Olive", 15, 16, 6, Block, 0xB5C96A, 0},       {"BB-Walkup-Rose", 10, 15, 4, Block, 0xF2A7C3, 0},
};
// A Shop row needs at least two floors, as one of them is the shop itself: BC-Shop-Teal has a shop
// and seven floors above it.
constexpr BuildingRow kBC[] = {
    {"BC-Glass-Cyan", 18, 18, 14, Glass, 0x8FD6F0, 0x2F4E6E},
    {"BC-Tower-White", 16, 18, 12, Tower, 0xF0EEE8, 0x5DA9E9},
    {"BC-Shop-Red", 14, 17, 9, Shop, 0xE8625A, 0xF6D36B},
    {"BC-Glass-Violet", 20, 18, 16, Glass, 0xC4B8F0, 0x4A3F7A},
    {"BC-Tower-Sand", 22, 18, 10, Tower, 0xE6C79A, 0x8A5A3C},
    {"BC-Shop-Teal", 12, 16, 8, Shop, 0x3FB8AF, 0xF2C14E},
    {"BC-Glass-Amber", 16, 18, 18, Glass, 0xF5C97E, 0x6E4A2A},
};
// The accent colours the roof. The front 2.4 to 2.88 of the depth goes to the garden, so
// BR-House-Pink, 14 deep, keeps 10.82 to 11.3 for the house.
constexpr BuildingRow kBR[] = {
    {"BR-House-Red", 10, 15, 2, House, 0xF4E9CD, 0xC8553D},   {"BR-House-Blue", 12, 16, 2, House, 0xBFE0F5, 0x41658A},
    {"BR-House-Yellow", 9, 14, 2, House, 0xF6E08B, 0x8C4A3A}, {"BR-House-Green", 11, 15, 3, House, 0xC8E6B0, 0x5B4636},
    {"BR-House-Pink", 8, 14, 2, House, 0xF7C6D0, 0x6E6A70},   {"BR-House-White", 13, 16, 3, House, 0xFFFFFF, 0x3F8CF0},
};
constexpr BuildingRow kDC[] = {
    {"DC-Office-Slab", 72, 30, 8, Tower, 0xD7E3EE, 0x41658A},
    {"DC-Shop-Row", 72, 24, 4, Shop, 0xF4E9CD, 0xE86A5C},
    {"DC-Glass-Hall", 72, 36, 10, Glass, 0x9FD2EE, 0x2F4E6E},
    {"DC-Block-Long", 72, 28, 6, Block, 0xF7A072, 0},
};
// These rows are 72 deep and centred along z, while those of kDC are 72 wide with their front at z
// = 0.
constexpr BuildingRow kMB[] = {
    {"MB-Block-Teal", 20, 72, 5, Block, 0x4CC3B5, 0},
    {"MB-Shop-Coral", 16, 72, 4, Shop, 0xF08A7E, 0xF6D36B},
    {"MB-Tower-Blue", 28, 72, 9, Tower, 0x8FB8E8, 0xF4E9CD},
    {"MB-Block-Mustard", 24, 72, 6, Block, 0xF2C14E, 0},
    {"MB-Pocket-Park", 18, 72, 0, Park, 0, 0},
};
constexpr BuildingRow kBK[] = {
    {"BK-Park", 72, 72, 0, Park, 0, 0},
    {"BK-Plaza", 72, 72, 0, Plaza, 0, 0xF2C14E},
    {"BK-Parking", 72, 72, 0, Parking, 0, 0x3F8CF0},
    {"BK-Mall-Cream", 72, 72, 2, Mall, 0xF4E2C0, 0xE86A5C},
    {"BK-Mall-Teal", 72, 72, 3, Mall, 0x7FD3C8, 0xF2C14E},
};
constexpr BuildingRow kSB[] = {
    {"SB-Stadium", 162, 162, 0, Stadium, 0xE8453C, 0},
    {"SB-Central-Park", 162, 162, 0, Park, 0, 0},
    {"SB-Shopping-Centre", 162, 162, 3, Mall, 0xF4B860, 0x3F8CF0},
};
constexpr BuildingRow kBBS[] = {
    {"BBS-Walkup-Sand", 12, 14, 4, Block, 0xE8C38A, 0, true},
    {"BBS-Shop-Teal", 14, 15, 3, Shop, 0x5CC8BA, 0xF2C14E, true},
    {"BBS-Walkup-Rose", 10, 14, 3, Block, 0xF2A7C3, 0, true},
};
constexpr BuildingRow kBCS[] = {
    {"BCS-Tower-White", 16, 18, 10, Tower, 0xF0EEE8, 0x5DA9E9, true},
    {"BCS-Glass-Cyan", 18, 18, 12, Glass, 0x8FD6F0, 0x2F4E6E, true},
};

void AddPart(Object& root, const char* name, const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material) {
    // A null mesh means that the shape has no such part, like the glass of a house, so no empty
    // object is made.
    if (!mesh) return;
    Object& part = root.OwnerScene().CreateObject(name, &root);
    part.Add<MeshRenderer>(mesh, std::move(material));
}

void BuildFromRow(Object& root, const BuildingRow& row, bool centred) {
    const BuildingModel& model = ModelOf(row, centred);
    // The floor mesh sits on the root itself, because the generator measures the root's mesh; the
    // other meshes go on children.
    root.Add<MeshRenderer>(model.floor, CityMaterials::Facade());
    AddPart(root, "Walls", model.facade, CityMaterials::Facade());
    AddPart(root, "Glass", model.glass, CityMaterials::Glass());
    // The wall solids become colliders of the root, not of the children that show the walls.
    for (const Bounds& solid : model.solids) root.Add<BoxCollider>(solid.Size(), solid.center);
    if (model.plinth) {
        Object& plinth = root.OwnerScene().CreateObject("Base-Corner-0-Collider", &root);
        plinth.Add<MeshRenderer>(model.plinth, CityMaterials::Facade());
        plinth.Add<BoxCollider>(model.plinthSolid.Size(), model.plinthSolid.center);
    }
    for (const Vec3 point : model.lootPoints) {
        Object& loot = root.OwnerScene().CreateObject("LootPoint", &root);
        loot.tag = "LootPoint";
        loot.transform.SetLocalPosition(point);
    }
}

std::vector<Template> TemplatesOf(std::span<const BuildingRow> rows, bool centred = false) {
    std::vector<Template> templates;
    // The capture refers to the table's row, not to the span, which ends with this call.
    for (const BuildingRow& row : rows)
        templates.push_back({row.name, [&row, centred](Object& root) { BuildFromRow(root, row, centred); }});
    return templates;
}

}  // namespace

void FillBuildingSets(CityGenerator& generator) {
    generator.EB = TemplatesOf(kEB);
    generator.EC = TemplatesOf(kEC);
    generator.BB = TemplatesOf(kBB);
    generator.BC = TemplatesOf(kBC);
    generator.BR = TemplatesOf(kBR);
    generator.DC = TemplatesOf(kDC);
    // These three sets are built around the middle of the lot; the others stand with their front
    // at z = 0.
    generator.MB = TemplatesOf(kMB, true);
    generator.BK = TemplatesOf(kBK, true);
    generator.SB = TemplatesOf(kSB, true);
    generator.BBS = TemplatesOf(kBBS);
    generator.BCS = TemplatesOf(kBCS);
}

}  // namespace Wavebreak
