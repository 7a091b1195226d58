/*
 * Turns the draws of LootDraw into objects in the level. FindPoints fills `points`, Spawn then
 * walks them, and SpawnAt makes, settles, parents and scales one item; SpawnNearPlayer places its
 * weapon by a path of its own. OnStart creates the parent object, so it must come first for the
 * items to be grouped under it. An item's id is its index in `loot`, which ties the order of that
 * list to the constants in LootDraw.
 */
#include "world/loot/LootSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "kit/items/PickupItem.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/Skin.h"
#include "world/loot/CasePickup.h"
#include "world/loot/LootDraw.h"
#include "world/loot/Medkit.h"

namespace Wavebreak {
namespace {

constexpr const char* kLootParent = "Loot";
constexpr int kNearMin = 3;
constexpr int kNearMax = 5;
/// The near weapon's ray starts this high, whatever the hero's height.
constexpr float kNearRayHeight = 2;
constexpr Vec3 kDown{0, -1, 0};

bool TitanSkin() {
    return IsTitan(PlayerUpdate::SelectedSkin());
}

// A kinematic body is not moved by gravity or contacts, so the item stays at the height it was
// given.
void MakeKinematic(Object& item) {
    if (auto* body = item.GetInChildren<Rigidbody>(true)) body->isKinematic = true;
}

std::vector<int> OwnedWeapons() {
    return LootDraw::OwnedWeapons(PlayerUpdate::HaveGun.value_or(""));
}

}  // namespace

void LootSpawner::OnStart() {
    parent = &Owner().OwnerScene().CreateObject(kLootParent);
}

void LootSpawner::FindPoints() {
    for (Object* point : Scenes::FindAllWithTag(TAG)) points.emplace_back(point);
}

const Template* LootSpawner::TemplateFor(int id) const {
    if (id >= 0 && id < static_cast<int>(loot.size()) && loot[static_cast<size_t>(id)])
        return &loot[static_cast<size_t>(id)];
    Log::Warning("no loot template for item {}; the point stays empty", id);
    return nullptr;
}

void LootSpawner::Spawn() {
    std::vector<int> drawList = OwnedWeapons();
    // The medkit joins the weapons as one more entry, so the draw list is never empty; a hero who
    // owns no weapon finds medkits on the points without a case.
    drawList.push_back(LootDraw::kMedkitId);
    const int pointCount = static_cast<int>(points.size());
    const std::vector<int> casePoints =
        LootDraw::CasePoints(pointCount, LootDraw::CaseCount(Owner().OwnerScene().Name()));
    for (int index = 0; index < pointCount; ++index) {
        Object* point = points[static_cast<size_t>(index)].Get();
        // A lost point is skipped but keeps its index, so the case indices still match the list; a
        // case drawn for it is not moved elsewhere.
        if (!point) continue;
        // The point itself is moved, not just the item: ground at y 3 puts it at y 3.5. When the
        // ray hits nothing it stays where the map has it.
        if (RaycastHit hit; Physics::Raycast(point->transform.Position(), kDown, hit))
            point->transform.SetPosition(hit.point + Vec3{0, kAboveGround, 0});
        int id = LootDraw::DrawItem(drawList);
        // A case replaces the item drawn above; -1 from DrawCase leaves that item in place.
        if (std::find(casePoints.begin(), casePoints.end(), index) != casePoints.end())
            if (const int caseId = LootDraw::DrawCase(static_cast<int>(loot.size())); caseId >= 0) id = caseId;
        SpawnAt(*point, id);
    }
}

Object* LootSpawner::SpawnAt(Object& point, int id) {
    const Template* source = TemplateFor(id);
    if (!source) return nullptr;
    Object& item = Instantiate(*source, point.transform.Position());
    Settle(item, id);
    PlaceUnderParent(item);
    // Multiplies the template's own scale, so 1.5 becomes 3 for a titan.
    if (TitanSkin()) item.transform.SetLocalScale(item.transform.LocalScale() * kTitanScale);
    return &item;
}

// Branches on the id: 7 is the medkit, 8 and up a case, anything lower a weapon. Medkit and case
// are handed the effect they show when taken.
void LootSpawner::Settle(Object& item, int id) {
    if (id == LootDraw::kMedkitId) {
        if (auto* medkit = item.Get<Medkit>()) medkit->SetHealthEffect(_healthParticle);
    } else if (id >= LootDraw::kFirstCaseId) {
        if (auto* pickup = item.Get<CasePickup>()) pickup->SetDestroyEffect(_caseParticle);
    } else {
        // The weapon lies where it is put, without its solid box.
        if (item.ChildCount() > 1)
            if (auto* box = item.Child(1).Get<BoxCollider>()) box->SetEnabled(false);
        MakeKinematic(item);
    }
}

void LootSpawner::PlaceUnderParent(Object& item) {
    if (Object* under = parent.Get()) item.SetParent(under, true);
}

void LootSpawner::SpawnNearPlayer(Vec3 playerPos) {
    const std::vector<int> owned = OwnedWeapons();
    if (owned.empty()) {
        Log::Warning("the hero owns no weapon; none is put beside them");
        return;
    }
    const int id = owned[static_cast<size_t>(Random::Range(0, static_cast<int>(owned.size())))];
    // Each axis gets its own shift of 3, 4 or 5: a hero at x 10, z 20 with shifts 3 and 5 gives x
    // 13, z 25. If the ray below finds no ground, the weapon stays at height 2.
    const auto dx = static_cast<float>(Random::Range(kNearMin, kNearMax + 1));
    const auto dz = static_cast<float>(Random::Range(kNearMin, kNearMax + 1));
    Vec3 at{playerPos.x + dx, kNearRayHeight, playerPos.z + dz};
    if (RaycastHit hit; Physics::Raycast(at, kDown, hit)) at = hit.point + Vec3{0, kAboveGround, 0};
    const Template* source = TemplateFor(id);
    if (!source) return;
    Object& item = Instantiate(*source, at);
    MakeKinematic(item);
    if (auto* pickup = item.GetInChildren<Halvorn::Brask::Scripts::PickupItem>(true))
        pickup->rotationSpeed = kSpinSpeed;
    PlaceUnderParent(item);
    if (TitanSkin()) item.transform.SetLocalScale(Vec3{kTitanScale});
}

}  // namespace Wavebreak
